#pragma once

// Every window and panel, for the program, the GUI tests and tools.
#include "kerbo_core.h"

#include "content/Dialog1.h"
#include "shell/Artwork.h"
#include "shell/EventWait.h"
#include "shell/FormMenu2.h"
#include "shell/FormRegistry.h"
#include "shell/FormSplash1.h"
#include "shell/PictureButton.h"
#include "shell/SplashArt.h"
#include "shell/UiHelpers.h"
#include "shell/frmSplash.h"
#include "shell/ArtPicture.h"
#include "shell/Ctrl_QuitYesNo.h"
#include "shell/Ctrl_light.h"
#include "shell/Ctrl_prev_next.h"
#include "content/QtMediaPlayer.h"
