#include "app_state.h"

#include "content/random_between.h"
#include "profile/ini_file.h"
#include "profile/profile_path.h"

void initialise_app_state(AppState& state)
{
    state.profile.profile_path = default_profile_path();
    // A run killed while saving leaves its copy beside the profile.
    remove_stale_temp_copies(state.profile.profile_path);
    seed_random_from_time_of_day();
}
