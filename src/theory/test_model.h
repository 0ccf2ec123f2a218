#pragma once

#include <QString>

// The slot model of a theory test: drawing, navigation and marking. Everything
// works on the test state in global_state.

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
constexpr int kAdiQuestionCount = 899;

// An inclusive range of question-table indexes; empty when last < first.
struct RecordRange {
    int first = 0;
    int last = -1;
    int size() const { return last >= first ? last - first + 1 : 0; }
    bool contains(int index) const { return index >= first && index <= last; }
};

bool adi_profile();
// The ADI random test: 100 questions, 25 from each band.
bool adi_random_test();
// Band 1 to 4 of the ADI bank.
RecordRange adi_band_range(int band);
// 1 to 4 for slots 1-25, 26-50, 51-75 and 76 onwards.
int adi_band_of_slot(int slot);

// The records slot `slot` of the test being drawn may come from, limited to
// the loaded questions.
RecordRange draw_range(int slot);

// Fills slots 1 to test_length from requested_test_length, random_test,
// signs_mode, current_topic, profile_type and the topic ranges. A record occurs
// at most once; the test stops short when its range runs out, so test_length
// may end up below the length asked for.
void draw_test();

bool slot_in_test(int slot);
// Selected answers of a slot, all seven entries counted.
int selected_count(int slot);
// The number of answers selected matches the number the question wants.
bool slot_complete(int slot);

// Answer position 0 (a) to 6 (g) of a stored letter, any case; -1 for anything else.
int answer_position(const QString& letter);

// Whether slot n is answered right; sets answer_count_mismatch. Changes nothing else.
bool mark_slot(int n);

// First step of showing a question: moves current_slot past the slots the
// review mode skips (a resume then drops back to mode 0). True when
// current_slot is a slot of the test; false when navigation ran off an end.
bool choose_slot();

// Navigation restart of goquestion: back to slot 1, except that a resume
// continues from the current slot unless it was at or past the last. Either
// way navigation then walks forwards.
void restart_navigation();
