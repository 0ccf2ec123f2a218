#include "question_press.h"

#include "shell/global_state.h"
#include "test_model.h"

#include <algorithm>

namespace {
void save_selection()
{
    GlobalState& g = global_state;
    const int slot = std::clamp(g.theory.current_slot, 0, kQuestionCapacity - 1);
    g.theory.test_slots[size_t(slot)].selected = g.theory.answer_selection;
}
} // namespace

PressPlan plan_press(QuestionPress press, bool entered)
{
    GlobalState& g = global_state;
    PressPlan plan;
    plan.entered = entered;
    switch (press) {
    case QuestionPress::Enter:
        save_selection();
        if (mark_slot(g.theory.current_slot)) {
            plan.then = AfterPress::ShowRight;
            plan.entered = true;
        } else if (g.theory.answer_count_mismatch) {
            plan.flashes = {FlashText::Prompt};
            plan.then = AfterPress::ReopenEnter;
            plan.entered = false;
        } else {
            plan.then = AfterPress::ShowWrong;
            plan.entered = true;
        }
        return plan;

    case QuestionPress::Next: {
        g.theory.nav_step = 1;
        plan.then = AfterPress::MoveNext;
        // The answers of a review are locked: nothing to save or mark.
        if (g.theory.review_mode == kReviewIncorrect)
            return plan;
        save_selection();
        const bool before_enter = !g.theory.random_test && !entered;
        if ((g.theory.random_test || before_enter) && !mark_slot(g.theory.current_slot) &&
            g.theory.answer_count_mismatch)
            plan.flashes << (g.theory.random_test ? FlashText::Prompt : FlashText::PracticePrompt);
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
        if (!g.theory.random_test && !entered && g.theory.review_mode != kReviewIncorrect &&
            slot_in_test(g.theory.current_slot))
            return plan_press(QuestionPress::Enter, entered);
        plan.then = AfterPress::PassOn;
        return plan;

    case QuestionPress::Previous:
        g.theory.nav_step = -1;
        save_selection();
        mark_slot(g.theory.current_slot);
        // Staying on the first slot keeps what is on screen, or a later Next
        // would save nothing.
        plan.then = g.theory.current_slot < 2 ? AfterPress::Stay : AfterPress::MovePrevious;
        return plan;
    }
    return plan;
}
