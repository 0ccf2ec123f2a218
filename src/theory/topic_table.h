#pragma once

#include <QString>

// The topics of the set-up screens: 14 for the Car and Bike banks, 10 with
// fixed record ranges for the ADI bank.

constexpr int kCarTopicCount = 14;
constexpr int kAdiTopicCount = 10;

struct AdiTopic {
    const char* name;
    int count;
    int first;
    int last;
};

// Topics the current profile offers.
int topic_count_for_profile();
// Name of topic 1 to 14 (Car, Bike) or 1 to 10 (ADI); empty outside.
QString topic_name_of(int topic);
const AdiTopic& adi_topic(int topic);
// Writes entries 1 to 10 of topic_counts, topic_first and topic_last.
void apply_adi_topic_table();
