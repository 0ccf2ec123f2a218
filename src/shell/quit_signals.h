#pragma once

#include <functional>

// SIGTERM, SIGINT and SIGHUP end the program through `quit`, run from the
// event loop (never inside the signal handler), so it ends as after its own
// Quit: windows closed, scratch files removed. A second signal while the
// first is being handled ends it at once. Returns false when the handlers
// could not be installed.
bool quit_on_termination_signals(std::function<void()> quit);
