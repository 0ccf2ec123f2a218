#pragma once

#include "theory/theory_run.h"

#include <QList>

// What a press of Enter, Next or Previous (or the Return key) on the question screen does, as
// data: the screen shows the flashes in turn (each one waits while events
// keep flowing) and then carries out `then`, unless it was closed or moved
// on meanwhile.

// Return is the key, wherever the focus is: it marks the question while
// one is open to marking (as Enter), and otherwise leaves the key to the
// button that has the focus.
enum class QuestionPress { Enter, Next, Previous, Return };

// The prompt a flash shows: the screen's own "Mark n answers", or that
// prompt with the practice test's "and click enter".
enum class FlashText { Prompt, PracticePrompt };

enum class AfterPress {
    Stay,         // the question stays as it is
    ShowRight,    // marked right: the tick
    ShowWrong,    // marked wrong: the cross and the explanation
    ReopenEnter,  // the count was wrong: answers and Enter open again
    MoveNext,     // on to the next slot
    MovePrevious, // back to the previous slot, the selection cleared
    PassOn,       // not the screen's press: the focused button takes the key
};

struct PressPlan {
    QList<FlashText> flashes;
    AfterPress then = AfterPress::Stay;
    // Whether a practice question counts as entered afterwards.
    bool entered = false;
};

// Saves answer_selection into the current slot, sets nav_step and marks the
// slot as the press needs; returns what the screen does next. `entered`:
// Enter was already pressed on this practice question.
PressPlan plan_press(const QuestionBank& bank, TheoryRun& run, QuestionPress press, bool entered);
