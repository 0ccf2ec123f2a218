#include "topic_table.h"

#include "shell/global_state.h"
#include "test_model.h"

#include <array>

namespace {
constexpr std::array<const char*, kCarTopicCount> kCarTopics{"Alertness",
                                                             "Attitude",
                                                             "Vehicle Defects",
                                                             "Safety Margins",
                                                             "Hazard Awareness",
                                                             "Vulnerable road users",
                                                             "Other types of vehicle",
                                                             "Vehicle handling",
                                                             "Motorway Rules",
                                                             "Rules of the road",
                                                             "Road and traffic signs",
                                                             "Documents",
                                                             "Accidents",
                                                             "Vehicle loading"};

constexpr std::array<AdiTopic, kAdiTopicCount> kAdiTopics{{
    {"Road procedure", 302, 0, 301},
    {"Car control", 110, 302, 411},
    {"Mechanical", 55, 412, 466},
    {"Pedestrians", 40, 467, 506},
    {"Signs", 93, 507, 599},
    {"Driving test", 38, 600, 637},
    {"Law", 113, 638, 750},
    {"Mobility", 20, 751, 770},
    {"Instruction", 43, 771, 813},
    {"Publications", 85, 814, 898},
}};
} // namespace

int topic_count_for_profile()
{
    return adi_profile() ? kAdiTopicCount : kCarTopicCount;
}

QString topic_name_of(int topic)
{
    if (topic < 1 || topic > topic_count_for_profile())
        return {};
    return QString::fromLatin1(adi_profile() ? kAdiTopics[size_t(topic - 1)].name
                                             : kCarTopics[size_t(topic - 1)]);
}

const AdiTopic& adi_topic(int topic)
{
    return kAdiTopics[size_t(qBound(1, topic, kAdiTopicCount) - 1)];
}

void apply_adi_topic_table()
{
    GlobalState& g = global_state;
    for (int t = 1; t <= kAdiTopicCount; ++t) {
        const AdiTopic& topic = kAdiTopics[size_t(t - 1)];
        g.topic_counts[size_t(t)] = topic.count;
        g.topic_first[size_t(t)] = topic.first;
        g.topic_last[size_t(t)] = topic.last;
    }
}
