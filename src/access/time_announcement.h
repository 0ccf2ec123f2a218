#pragma once

#include <QString>

// What the clock of a test under real conditions says aloud at
// `seconds_left`: the minutes left on every fifth minute and at the last
// minute; empty at any other second.
QString time_left_announcement(int seconds_left);
