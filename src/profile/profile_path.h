#pragma once

#include <QString>

// $XDG_CONFIG_HOME/kerbo/orvan.ini (by default ~/.config/kerbo/orvan.ini).
QString default_profile_path();
