#pragma once

#include <QString>

// Whether the media framework on this machine can play the program's formats:
// MPEG-1 clips with MPEG audio, the ASF training video (WMV2 and WMA2) and the
// MP3 voice-overs. Asked once, before any player exists, because the backend
// crashes when a player is made without its core plugins. Empty when it can;
// otherwise one sentence naming the Debian packages to install.
QString media_plugins_problem();
