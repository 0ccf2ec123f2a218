/*
 * Turns a profile type and a one-based topic or band number into names and counts. The profile
 * type picks one of two fixed tables, and the range check and the lookup both ask adi_profile(),
 * so a number that passes the check fits the table it indexes. A number outside its range gives an
 * empty string or 0, not an error.
 */
#include "topic_table.h"

#include "test_model.h"

#include <array>

namespace {
// The order is the topic number: entry 0 is topic 1. One name too few would still compile and
// leave a null pointer at the end.
constexpr std::array<const char*, kCarTopicCount> kCarTopics{"Alertness",
                                                             "Attitude",
                                                             "Safety and Your Vehicle",
                                                             "Safety Margins",
                                                             "Hazard Awareness",
                                                             "Vulnerable Road Users",
                                                             "Other Types of Vehicle",
                                                             "Vehicle Handling",
                                                             "Motorway Rules",
                                                             "Rules of the Road",
                                                             "Road and Traffic Signs",
                                                             "Documents",
                                                             "Accidents",
                                                             "Vehicle Loading"};

constexpr std::array<const char*, kAdiTopicCount> kAdiTopics{
    "Road Procedure", "Car Control", "Mechanical", "Pedestrians", "Signs",
    "Driving Test",   "Law",         "Mobility",   "Instruction", "Publications"};
} // namespace

int topic_count_for_profile(const QString& profile_type)
{
    return adi_profile(profile_type) ? kAdiTopicCount : kCarTopicCount;
}

QString topic_name_of(const QString& profile_type, int topic)
{
    // The upper limit follows the profile: topic 12 is "Documents" for Car and Bike, but gives an
    // empty name for ADI.
    if (topic < 1 || topic > topic_count_for_profile(profile_type))
        return {};
    return QString::fromLatin1(adi_profile(profile_type) ? kAdiTopics[size_t(topic - 1)]
                                                         : kCarTopics[size_t(topic - 1)]);
}

int adi_band_of_topic(int topic)
{
    if (topic < 1 || topic > kAdiTopicCount)
        return 0;
    // Tested from low to high, so each step needs only its upper edge: topic 6 fails <= 5, passes
    // <= 8 and lands in band 3.
    return topic == 1 ? 1 : topic <= 5 ? 2 : topic <= 8 ? 3 : 4;
}

QString adi_band_name(int band)
{
    // Topics 1; 2 to 5; 6 to 8; 9 and 10.
    static const char* const kBands[] = {
        "Road procedure",
        "Traffic signs and signals, car control, pedestrians, mechanical knowledge",
        "Driving test, disabilities, the law",
        "Publications, instructional techniques",
    };
    if (band < 1 || band > 4)
        return {};
    return QString::fromLatin1(kBands[band - 1]);
}
