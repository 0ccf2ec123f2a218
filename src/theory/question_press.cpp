#include "question_press.h"

#include "test_model.h"

#include <algorithm>

namespace {
void save_selection(TheoryRun& run)
{
    const int slot = std::clamp(run.current_slot, 0, kQuestionCapacity - 1);
    run.test_slots[size_t(slot)].selected = run.answer_selection;
}
} // namespace

PressPlan plan_press(const QuestionBank& bank, TheoryRun& run, QuestionPress press, bool entered)
{
    PressPlan plan;
    plan.entered = entered;
    switch (press) {
    case QuestionPress::Enter:
        save_selection(run);
        if (mark_slot(bank, run, run.current_slot)) {
            plan.then = AfterPress::ShowRight;
            plan.entered = true;
        } else if (run.answer_count_mismatch) {
            plan.flashes = {FlashText::Prompt};
            plan.then = AfterPress::ReopenEnter;
            plan.entered = false;
        } else {
            plan.then = AfterPress::ShowWrong;
            plan.entered = true;
        }
        return plan;

    case QuestionPress::Next: {
        run.nav_step = 1;
        plan.then = AfterPress::MoveNext;
        // The answers of a review are locked: nothing to save or mark.
        if (run.review_mode == kReviewIncorrect)
            return plan;
        save_selection(run);
        const bool before_enter = !run.random_test && !entered;
        if ((run.random_test || before_enter) && !mark_slot(bank, run, run.current_slot) &&
            run.answer_count_mismatch)
            plan.flashes << (run.random_test ? FlashText::Prompt : FlashText::PracticePrompt);
        // A practice question is marked with Enter before moving on.
        if (before_enter) {
            plan.flashes << FlashText::PracticePrompt;
            plan.then = AfterPress::Stay;
        }
        return plan;
    }

    case QuestionPress::Return:
        // Open to marking: a practice question not yet entered. A review's
        // answers are locked and a random test is marked only at its end.
        if (!run.random_test && !entered && run.review_mode != kReviewIncorrect &&
            slot_in_test(run, run.current_slot))
            return plan_press(bank, run, QuestionPress::Enter, entered);
        plan.then = AfterPress::PassOn;
        return plan;

    case QuestionPress::Previous:
        run.nav_step = -1;
        save_selection(run);
        mark_slot(bank, run, run.current_slot);
        // Staying on the first slot keeps what is on screen, or a later Next
        // would save nothing.
        plan.then = run.current_slot < 2 ? AfterPress::Stay : AfterPress::MovePrevious;
        return plan;
    }
    return plan;
}
