#include "test_routing.h"

#include "test_model.h"

EndTestRoute end_test_route(const TheoryRun& run)
{
    if (run.signs_mode || (run.review_mode != kReviewIncorrect && !run.random_test))
        return {true, TheoryPanel::Results};
    if (run.review_mode == kReviewIncorrect)
        return {false, TheoryPanel::Results};
    return {false, TheoryPanel::Review};
}

StripOutcome strip_click_outcome(const TheoryRun& run, int button, bool test_on_screen, bool results_visible,
                                 bool quit_visible)
{
    if (test_on_screen && !results_visible && !quit_visible && button <= kNavTakeTest &&
        run.review_mode != kReviewIncorrect && !run.end_confirmed)
        return StripOutcome::AskToChangeSections;
    if (quit_visible)
        return StripOutcome::Ignored;
    return StripOutcome::Run;
}
