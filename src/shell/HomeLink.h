#pragma once

#include <functional>

class KForm;

// The way back to the home screen from a section window. The home screen
// lives above the sections, so the app installs how it is loaded.
void set_home_loader(std::function<KForm*()> load);

// Loads the home screen, unloads `from` and shows the home screen.
void go_home(KForm* from);
