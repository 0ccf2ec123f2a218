#include "global_state.h"

#include "content/random_between.h"
#include "profile/ini_file.h"
#include "profile/profile_path.h"

GlobalState global_state;

void initialise_global_state()
{
    global_state.theme_colours[1] = kColourOrange;
    global_state.theme_colours[0] = kColourWhite;
    global_state.profile_path = default_profile_path();
    // A run killed while saving leaves its copy beside the profile.
    remove_stale_temp_copies(global_state.profile_path);
    global_state.app_title = QStringLiteral("Kerbo! with Orvan");
    seed_random_from_time_of_day();
}
