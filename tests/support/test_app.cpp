/*
 * Keeps one pointer to the living TestApp: the constructor sets it, the destructor clears it, and
 * test_app() stops the run when it is null.
 */
#include "test_app.h"

#include "app/HazardTestEntry.h"

#include <QtGlobal>

namespace {
TestApp* living = nullptr;
} // namespace

TestApp::TestApp()
{
    if (living)
        qFatal("A test made a second TestApp while one still lives");
    living = this;
    connect_sections(*this);
}

TestApp::~TestApp()
{
    living = nullptr;
}

App& test_app()
{
    if (!living)
        qFatal("No TestApp lives: the test makes one before it opens a window");
    return *living;
}
