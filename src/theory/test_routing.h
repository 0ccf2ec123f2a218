#pragma once

// Where the theory host goes next, as data: the core decides, the host shows.

struct TheoryRun;

enum class TheoryPanel {
    None,
    Question,
    Review,
    Results,
    HazardTest,
};

// What the host does when navigation runs off the slots or Review is pressed.
struct EndTestRoute {
    bool score_first = false; // practice and sign-checker tests are scored now
    TheoryPanel show = TheoryPanel::Review;
};
EndTestRoute end_test_route(const TheoryRun& run);

// What a click on navigation-strip button `button` does.
enum class StripOutcome {
    AskToChangeSections, // a running test would be left: the confirmation first
    Ignored,             // the quit confirmation is up
    Run,
};
StripOutcome strip_click_outcome(const TheoryRun& run, int button, bool test_on_screen, bool results_visible,
                                 bool quit_visible);

// Strip button indexes.
constexpr int kNavHome = 0;
constexpr int kNavInformation = 1;
constexpr int kNavTraining = 2;
constexpr int kNavTakeTest = 3;
constexpr int kNavQuit = 4;
constexpr int kNavWebPage = 6;
