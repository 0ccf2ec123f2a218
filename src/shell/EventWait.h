#pragma once

#include <QPointer>

#include <functional>

// Runs the event loop until `done` holds, `timeout_ms` passes (negative: no
// limit) or `owner` is destroyed. Returns false when the owner is gone, so the
// caller must not touch it any more.
bool wait_until(QObject* owner, const std::function<bool()>& done, int timeout_ms = -1);

// Waits `ms` milliseconds while events keep flowing.
bool wait_for(QObject* owner, int ms);

// Scales every wait; tests set 0 to run waits without sleeping.
void set_wait_time_scale(double scale);

// Keeps a handler that waits from being entered again while it waits. The
// flag lives in `owner`, which may be destroyed during the wait: the guard
// then leaves it alone.
class ReentryGuard {
public:
    ReentryGuard(QObject* owner, bool& busy) : owner_(owner), busy_(&busy), entered_(!busy) { busy = true; }
    ~ReentryGuard()
    {
        if (entered_ && owner_)
            *busy_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    // False when the handler was already running; it must return at once.
    bool entered() const { return entered_; }

private:
    QPointer<QObject> owner_;
    bool* busy_;
    bool entered_;
};
