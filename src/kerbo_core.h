#pragma once

// The rules of the program, with no widgets: what tests and tools build on.
#include "content/question_bank.h"
#include "content/random_between.h"
#include "content/resource_store.h"
#include "content/text_codec.h"
#include "profile/profile_path.h"
#include "shell/global_state.h"
#include "shell/twips.h"
#include "theory/slider_mapping.h"
#include "theory/test_model.h"
#include "theory/test_routing.h"
#include "theory/test_scoring.h"
#include "profile/ini_file.h"
#include "profile/profile_store.h"
#include "profile/progress_flags.h"
