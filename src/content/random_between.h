#pragma once

// Uniform whole number in [low, high] from the one generator of the run.
int random_between(int low, int high);

// The single seeding of the run, from the seconds since midnight.
void seed_random_from_time_of_day();
void seed_random(unsigned int seed);
