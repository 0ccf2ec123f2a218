#pragma once

#include <functional>

class QObject;

// Runs the event loop until `done` holds, `timeout_ms` passes (negative: no
// limit) or `owner` is destroyed. Returns false when the owner is gone, so the
// caller must not touch it any more.
bool wait_until(QObject* owner, const std::function<bool()>& done, int timeout_ms = -1);

// Waits `ms` milliseconds while events keep flowing.
bool wait_for(QObject* owner, int ms);

// Scales every wait; tests set 0 to run waits without sleeping.
void set_wait_time_scale(double scale);

// Keeps a handler that waits from being entered again while it waits.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~ReentryGuard()
    {
        if (entered_)
            busy_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    // False when the handler was already running; it must return at once.
    bool entered() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};
