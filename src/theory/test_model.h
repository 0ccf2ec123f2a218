#pragma once

#include "theory/theory_run.h"

#include <QString>

// The slot model of a theory test: drawing, navigation and marking, on the
// test in progress and the loaded bank it draws from.

// Which slots navigation visits (review_mode).
enum ReviewMode : int {
    kReviewAll = 0,
    kReviewFlagged = 1,
    kReviewIncomplete = 2,
    kReviewIncorrect = 3,
    kReviewResume = 4,
};

constexpr int kAdiBandCount = 4;
constexpr int kAdiSlotsPerBand = 25;
constexpr int kAdiRandomTestLength = kAdiBandCount * kAdiSlotsPerBand;

// An inclusive range of question-table indexes; empty when last < first.
struct RecordRange {
    int first = 0;
    int last = -1;
    int size() const { return last >= first ? last - first + 1 : 0; }
    bool contains(int index) const { return index >= first && index <= last; }
};

bool adi_profile(const QString& profile_type);
// The ADI random test: 100 questions, 25 from each band (all a band holds
// when it has fewer).
bool adi_random_test(const QString& profile_type, const TheoryRun& run);
// The records of band 1 to 4 in the loaded ADI bank: from the first question of
// its first topic to the last question of its last topic (the bank holds its
// topics in order).
RecordRange adi_band_range(const QuestionBank& bank, int band);
// 1 to 4 for slots 1-25, 26-50, 51-75 and 76 onwards.
int adi_band_of_slot(int slot);

// The records slot `slot` of the test being drawn may come from, limited to
// the loaded questions.
RecordRange draw_range(const QuestionBank& bank, const TheoryRun& run, const QString& profile_type, int slot);

// Fills slots 1 to test_length from requested_test_length, random_test,
// signs_mode, current_topic, the profile type and the topic ranges. A record occurs
// at most once; the test stops short when its range runs out, so test_length
// may end up below the length asked for.
void draw_test(const QuestionBank& bank, TheoryRun& run, const QString& profile_type);

bool slot_in_test(const TheoryRun& run, int slot);
// Selected answers of a slot, all seven entries counted.
int selected_count(const TheoryRun& run, int slot);
// The number of answers selected matches the number the question wants.
bool slot_complete(const QuestionBank& bank, const TheoryRun& run, int slot);

// Answer position 0 (a) to 6 (g) of a stored letter, any case; -1 for anything else.
int answer_position(const QString& letter);

// Whether slot n is answered right; sets answer_count_mismatch. Changes nothing else.
bool mark_slot(const QuestionBank& bank, TheoryRun& run, int n);

// First step of showing a question: moves current_slot past the slots the
// review mode skips (a resume then drops back to mode 0). True when
// current_slot is a slot of the test; false when navigation ran off an end.
bool choose_slot(const QuestionBank& bank, TheoryRun& run);

// Navigation restart of goquestion: back to slot 1, except that a resume
// continues from the current slot unless it was at or past the last. Either
// way navigation then walks forwards.
void restart_navigation(TheoryRun& run);
