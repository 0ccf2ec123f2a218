#pragma once

#include "app/app_state.h"

// The program's owner as a test makes it: its own values and history
// recorder, tied to the sections as start-up ties them. One lives at a time;
// a test's helpers reach it through test_app().
class TestApp : public App {
public:
    TestApp();
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;
};

// The living TestApp; the run stops with a message when there is none.
App& test_app();
inline AppState& test_state()
{
    return test_app().state;
}
