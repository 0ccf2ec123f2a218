#include "test_routing.h"

#include "shell/global_state.h"
#include "test_model.h"

EndTestRoute end_test_route()
{
    const GlobalState& g = global_state;
    if (g.theory.signs_mode || (g.theory.review_mode != kReviewIncorrect && !g.theory.random_test))
        return {true, TheoryPanel::Results};
    if (g.theory.review_mode == kReviewIncorrect)
        return {false, TheoryPanel::Results};
    return {false, TheoryPanel::Review};
}

StripOutcome strip_click_outcome(int button, bool test_on_screen, bool results_visible, bool quit_visible)
{
    const GlobalState& g = global_state;
    if (test_on_screen && !results_visible && !quit_visible && button <= kNavTakeTest &&
        g.theory.review_mode != kReviewIncorrect && !g.theory.end_confirmed)
        return StripOutcome::AskToChangeSections;
    if (quit_visible)
        return StripOutcome::Ignored;
    return StripOutcome::Run;
}
