#include "app_state.h"

#include "content/random_between.h"
#include "profile/ini_file.h"
#include "profile/profile_path.h"

AppState& app_state()
{
    // Made on first use and kept to the end; the bank is too big for a stack.
    static AppState state;
    return state;
}

void initialise_app_state()
{
    AppState& state = app_state();
    state.profile.profile_path = default_profile_path();
    // A run killed while saving leaves its copy beside the profile.
    remove_stale_temp_copies(state.profile.profile_path);
    seed_random_from_time_of_day();
}
