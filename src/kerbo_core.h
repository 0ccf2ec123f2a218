#pragma once

// The rules of the program, with no widgets: what tests and tools build on.
#include "content/question_bank.h"
#include "content/random_between.h"
#include "content/resource_store.h"
#include "content/text_codec.h"
#include "profile/profile_path.h"
#include "shell/global_state.h"
#include "shell/twips.h"
