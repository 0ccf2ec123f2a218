#include "test_model.h"

#include "content/random_between.h"
#include "shell/global_state.h"

#include <algorithm>

namespace {
constexpr std::array<RecordRange, kAdiBandCount + 1> kAdiBands{
    {{0, -1}, {0, 301}, {302, 599}, {600, 770}, {771, 898}}};

RecordRange loaded_part(RecordRange range)
{
    range.first = std::max(range.first, 0);
    range.last = std::min(range.last, std::min(global_state.question_count, kQuestionCapacity) - 1);
    return range;
}

bool slot_index_valid(int slot)
{
    return slot >= 0 && slot < kQuestionCapacity;
}

const QuestionRecord& question_of(int slot)
{
    const int q = std::clamp(global_state.test_slots[size_t(slot)].question, 0, kQuestionCapacity - 1);
    return global_state.question_table[size_t(q)];
}
} // namespace

bool adi_profile()
{
    return global_state.profile_type == QLatin1String("ADI");
}

bool adi_random_test()
{
    return adi_profile() && global_state.random_test;
}

RecordRange adi_band_range(int band)
{
    if (band < 1 || band > kAdiBandCount)
        return {};
    return kAdiBands[size_t(band)];
}

int adi_band_of_slot(int slot)
{
    return std::clamp((slot - 1) / kAdiSlotsPerBand + 1, 1, kAdiBandCount);
}

RecordRange draw_range(int slot)
{
    const GlobalState& g = global_state;
    if (adi_random_test())
        return loaded_part(adi_band_range(adi_band_of_slot(slot)));
    if (!g.random_test && !g.signs_mode) {
        const int topic = g.current_topic;
        // A topic the bank lacks keeps stale first/last entries from an earlier load.
        if (topic < 0 || topic >= kTopicCount || g.topic_counts[size_t(topic)] <= 0)
            return {};
        return loaded_part({g.topic_first[size_t(topic)], g.topic_last[size_t(topic)]});
    }
    return loaded_part({0, g.question_count - 1});
}

void draw_test()
{
    GlobalState& g = global_state;
    std::array<bool, kQuestionCapacity> used{};
    g.current_slot = 1;
    const int length = std::clamp(g.requested_test_length, 0, kQuestionCapacity - 1);

    if (adi_random_test()) {
        for (int band = 1; band <= kAdiBandCount; ++band) {
            g.section_scores[size_t(band)] = 0;
            g.topic_first[size_t(band)] = kAdiBands[size_t(band)].first;
            g.topic_last[size_t(band)] = kAdiBands[size_t(band)].last;
        }
    }

    int drawn = 0;
    for (int n = 1; n <= length; ++n) {
        const RecordRange range = draw_range(n);
        int unused = 0;
        for (int i = range.first; i <= range.last; ++i)
            unused += used[size_t(i)] ? 0 : 1;
        // The range is used up: the test is as long as the bank allows.
        if (unused == 0)
            break;
        // Picking among the unused records directly gives the same uniform choice
        // as drawing again on a repeat, and cannot run for ever.
        int pick = random_between(0, unused - 1);
        int index = range.first;
        for (;; ++index) {
            if (used[size_t(index)])
                continue;
            if (pick-- == 0)
                break;
        }
        used[size_t(index)] = true;
        TestSlot& slot = g.test_slots[size_t(n)];
        slot.question = index;
        slot.flagged = false;
        slot.selected.fill(false);
        drawn = n;
    }
    g.test_length = drawn;
}

bool slot_in_test(int slot)
{
    return slot >= 1 && slot <= global_state.test_length && slot < kQuestionCapacity;
}

int selected_count(int slot)
{
    if (!slot_index_valid(slot))
        return 0;
    const auto& selected = global_state.test_slots[size_t(slot)].selected;
    return int(std::count(selected.begin(), selected.end(), true));
}

bool slot_complete(int slot)
{
    return slot_index_valid(slot) && selected_count(slot) == question_of(slot).correct_count;
}

int answer_position(const QString& letter)
{
    if (letter.isEmpty())
        return -1;
    const int position = letter.at(0).toLower().unicode() - 'a';
    return position >= 0 && position < 7 ? position : -1;
}

bool mark_slot(int n)
{
    GlobalState& g = global_state;
    if (!slot_index_valid(n)) {
        g.answer_count_mismatch = true;
        return false;
    }
    const TestSlot& slot = g.test_slots[size_t(n)];
    const QuestionRecord& q = question_of(n);
    const int k = selected_count(n);
    if (k != q.correct_count) {
        g.answer_count_mismatch = true;
        return false;
    }
    g.answer_count_mismatch = false;
    int found = 0;
    for (int i = 0; i < std::min(k, int(q.correct_letters.size())); ++i) {
        const int position = answer_position(q.correct_letters[size_t(i)]);
        if (position >= 0 && slot.selected[size_t(position)])
            ++found;
    }
    return found == k;
}

bool choose_slot()
{
    GlobalState& g = global_state;
    // A step of 0 would never leave an unflagged slot.
    if (g.nav_step == 0)
        g.nav_step = 1;
    switch (g.review_mode) {
    case kReviewFlagged:
        while (slot_in_test(g.current_slot) && !g.test_slots[size_t(g.current_slot)].flagged)
            g.current_slot += g.nav_step;
        break;
    case kReviewIncomplete:
    case kReviewResume:
        while (slot_in_test(g.current_slot) && slot_complete(g.current_slot))
            g.current_slot += g.nav_step;
        if (g.review_mode == kReviewResume)
            g.review_mode = kReviewAll;
        break;
    case kReviewIncorrect:
        while (slot_in_test(g.current_slot) && mark_slot(g.current_slot))
            g.current_slot += g.nav_step;
        break;
    default:
        break;
    }
    return slot_in_test(g.current_slot);
}

void restart_navigation()
{
    GlobalState& g = global_state;
    // Every restart walks forwards, even straight after a Previous: a resume
    // walking back from the current slot would miss the questions after it.
    g.nav_step = 1;
    if (g.review_mode != kReviewResume || g.current_slot >= g.test_length)
        g.current_slot = 1;
}
