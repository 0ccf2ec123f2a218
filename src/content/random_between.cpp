#include "random_between.h"

#include <QTime>

#include <cmath>
#include <random>

namespace {
std::mt19937& generator()
{
    static std::mt19937 engine(0);
    return engine;
}
} // namespace

void seed_random(unsigned int seed)
{
    generator().seed(seed);
}

void seed_random_from_time_of_day()
{
    seed_random(static_cast<unsigned int>(QTime::currentTime().msecsSinceStartOfDay()));
}

int random_between(int low, int high)
{
    if (high <= low)
        return low;
    // Double precision throughout: a float product can round r * n up to n.
    const double r = std::generate_canonical<double, 53>(generator());
    const double span = double(high) - double(low) + 1.0;
    int result = low + int(std::floor(r * span));
    return result > high ? high : result;
}
