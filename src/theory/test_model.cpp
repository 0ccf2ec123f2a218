#include "test_model.h"

#include "content/random_between.h"
#include "topic_table.h"

#include <QList>

#include <algorithm>

namespace {
RecordRange loaded_part(const QuestionBank& bank, RecordRange range)
{
    range.first = std::max(range.first, 0);
    range.last = std::min(range.last, std::min(bank.question_count, kQuestionCapacity) - 1);
    return range;
}

bool slot_index_valid(int slot)
{
    return slot >= 0 && slot < kQuestionCapacity;
}

const QuestionRecord& question_of(const QuestionBank& bank, const TheoryRun& run, int slot)
{
    const int q = std::clamp(run.test_slots[size_t(slot)].question, 0, kQuestionCapacity - 1);
    return bank.question_table[size_t(q)];
}
} // namespace

bool adi_profile(const QString& profile_type)
{
    return profile_type == QLatin1String("ADI");
}

bool adi_random_test(const QString& profile_type, const TheoryRun& run)
{
    return adi_profile(profile_type) && run.random_test;
}

RecordRange adi_band_range(const QuestionBank& bank, int band)
{
    RecordRange range{kQuestionCapacity, -1};
    for (int topic = 1; topic <= kAdiTopicCount; ++topic) {
        if (adi_band_of_topic(topic) != band || bank.topic_counts[size_t(topic)] <= 0)
            continue;
        range.first = std::min(range.first, bank.topic_first[size_t(topic)]);
        range.last = std::max(range.last, bank.topic_last[size_t(topic)]);
    }
    return range.last < 0 ? RecordRange{} : loaded_part(bank, range);
}

int adi_band_of_slot(int slot)
{
    return std::clamp((slot - 1) / kAdiSlotsPerBand + 1, 1, kAdiBandCount);
}

RecordRange draw_range(const QuestionBank& bank, const TheoryRun& run, const QString& profile_type, int slot)
{
    if (adi_random_test(profile_type, run))
        return loaded_part(bank, adi_band_range(bank, adi_band_of_slot(slot)));
    if (!run.random_test && !run.signs_mode) {
        const int topic = run.current_topic;
        // A topic the bank lacks keeps stale first/last entries from an earlier load.
        if (topic < 0 || topic >= kTopicCount || bank.topic_counts[size_t(topic)] <= 0)
            return {};
        return loaded_part(bank, {bank.topic_first[size_t(topic)], bank.topic_last[size_t(topic)]});
    }
    return loaded_part(bank, {0, bank.question_count - 1});
}

namespace {
// Picks one of the records of `pool` not used yet; -1 when all are used.
// Picking among the unused records directly gives the same uniform choice as
// drawing again on a repeat, and cannot run for ever.
int pick_unused(const QList<int>& pool, std::array<bool, kQuestionCapacity>& used)
{
    int unused = 0;
    for (int i : pool)
        unused += used[size_t(i)] ? 0 : 1;
    if (unused == 0)
        return -1;
    int pick = random_between(0, unused - 1);
    for (int i : pool) {
        if (used[size_t(i)])
            continue;
        if (pick-- == 0) {
            used[size_t(i)] = true;
            return i;
        }
    }
    return -1;
}

void fill_slot(TheoryRun& run, int n, int index)
{
    TestSlot& slot = run.test_slots[size_t(n)];
    slot.question = index;
    slot.flagged = false;
    slot.selected.fill(false);
}

// The ADI random test: 25 slots from each band in turn, each band the loaded
// questions of its topics wherever they stand in the bank.
int draw_adi_bands(const QuestionBank& bank, TheoryRun& run, int length,
                   std::array<bool, kQuestionCapacity>& used)
{
    std::array<QList<int>, kAdiBandCount + 1> pools;
    const int count = std::min(bank.question_count, kQuestionCapacity);
    for (int i = 0; i < count; ++i)
        pools[size_t(adi_band_of_topic(bank.question_table[size_t(i)].section))] << i;
    int n = 0;
    for (int band = 1; band <= kAdiBandCount; ++band) {
        run.section_scores[size_t(band)] = 0;
        for (int k = 0; k < kAdiSlotsPerBand && n < length; ++k) {
            const int index = pick_unused(pools[size_t(band)], used);
            if (index < 0)
                break; // the band holds fewer than 25: take all it has
            fill_slot(run, ++n, index);
        }
    }
    return n;
}
} // namespace

void draw_test(const QuestionBank& bank, TheoryRun& run, const QString& profile_type)
{
    std::array<bool, kQuestionCapacity> used{};
    run.current_slot = 1;
    const int length = std::clamp(run.requested_test_length, 0, kQuestionCapacity - 1);
    if (adi_random_test(profile_type, run)) {
        run.test_length = draw_adi_bands(bank, run, length, used);
        return;
    }

    int drawn = 0;
    for (int n = 1; n <= length; ++n) {
        const RecordRange range = draw_range(bank, run, profile_type, n);
        QList<int> pool;
        for (int i = range.first; i <= range.last; ++i)
            pool << i;
        const int index = pick_unused(pool, used);
        // The range is used up: the test is as long as the bank allows.
        if (index < 0)
            break;
        fill_slot(run, n, index);
        drawn = n;
    }
    run.test_length = drawn;
}

bool slot_in_test(const TheoryRun& run, int slot)
{
    return slot >= 1 && slot <= run.test_length && slot < kQuestionCapacity;
}

int selected_count(const TheoryRun& run, int slot)
{
    if (!slot_index_valid(slot))
        return 0;
    const auto& selected = run.test_slots[size_t(slot)].selected;
    return int(std::count(selected.begin(), selected.end(), true));
}

bool slot_complete(const QuestionBank& bank, const TheoryRun& run, int slot)
{
    return slot_index_valid(slot) && selected_count(run, slot) == question_of(bank, run, slot).correct_count;
}

int answer_position(const QString& letter)
{
    if (letter.isEmpty())
        return -1;
    const int position = letter.at(0).toLower().unicode() - 'a';
    return position >= 0 && position < 7 ? position : -1;
}

bool mark_slot(const QuestionBank& bank, TheoryRun& run, int n)
{
    if (!slot_index_valid(n)) {
        run.answer_count_mismatch = true;
        return false;
    }
    const TestSlot& slot = run.test_slots[size_t(n)];
    const QuestionRecord& q = question_of(bank, run, n);
    const int k = selected_count(run, n);
    if (k != q.correct_count) {
        run.answer_count_mismatch = true;
        return false;
    }
    run.answer_count_mismatch = false;
    int found = 0;
    for (int i = 0; i < std::min(k, int(q.correct_letters.size())); ++i) {
        const int position = answer_position(q.correct_letters[size_t(i)]);
        if (position >= 0 && slot.selected[size_t(position)])
            ++found;
    }
    return found == k;
}

bool choose_slot(const QuestionBank& bank, TheoryRun& run)
{
    // A step of 0 would never leave an unflagged slot.
    if (run.nav_step == 0)
        run.nav_step = 1;
    switch (run.review_mode) {
    case kReviewFlagged:
        while (slot_in_test(run, run.current_slot) && !run.test_slots[size_t(run.current_slot)].flagged)
            run.current_slot += run.nav_step;
        break;
    case kReviewIncomplete:
    case kReviewResume:
        while (slot_in_test(run, run.current_slot) && slot_complete(bank, run, run.current_slot))
            run.current_slot += run.nav_step;
        if (run.review_mode == kReviewResume)
            run.review_mode = kReviewAll;
        break;
    case kReviewIncorrect:
        while (slot_in_test(run, run.current_slot) && mark_slot(bank, run, run.current_slot))
            run.current_slot += run.nav_step;
        break;
    default:
        break;
    }
    return slot_in_test(run, run.current_slot);
}

void restart_navigation(TheoryRun& run)
{
    // Every restart walks forwards, even straight after a Previous: a resume
    // walking back from the current slot would miss the questions after it.
    run.nav_step = 1;
    if (run.review_mode != kReviewResume || run.current_slot >= run.test_length)
        run.current_slot = 1;
}
