#pragma once

#include <QString>

// The topics of the set-up screens: 14 for the Car and Bike banks, 10 for the
// ADI bank. A topic is a section of the loaded bank: its count and record range
// come from the loader, whatever the bank.

constexpr int kCarTopicCount = 14;
constexpr int kAdiTopicCount = 10;

// Topics a profile of this type offers.
int topic_count_for_profile(const QString& profile_type);
// Name of topic 1 to 14 (Car, Bike) or 1 to 10 (ADI); empty outside.
QString topic_name_of(const QString& profile_type, int topic);
// Band 1 to 4 of the ADI random test that ADI topic 1 to 10 belongs to
// (topics 1; 2 to 5; 6 to 8; 9 and 10); 0 for any other number.
int adi_band_of_topic(int topic);
// What band 1 to 4 of the ADI test covers, named after its topics; empty
// for any other number.
QString adi_band_name(int band);
