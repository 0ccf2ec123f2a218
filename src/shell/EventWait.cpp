#include "EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QVariant>
#include <QWidget>

namespace {
double g_scale = 1.0;

// Gone, or its window unloaded (deleted later, once the handler has returned).
bool owner_gone(QObject* owner, const QPointer<QObject>& guard)
{
    if (!owner)
        return false;
    if (!guard)
        return true;
    if (auto* widget = qobject_cast<QWidget*>(guard.data()))
        return widget->window()->property("kerbo_unloaded").toBool();
    return false;
}
} // namespace

void set_wait_time_scale(double scale)
{
    g_scale = scale < 0 ? 0 : scale;
}

bool wait_until(QObject* owner, const std::function<bool()>& done, int timeout_ms)
{
    QPointer<QObject> guard(owner);
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = timeout_ms < 0 ? -1 : qint64(timeout_ms * g_scale);
    while (true) {
        if (owner_gone(owner, guard))
            return false;
        if (done && done())
            return true;
        if (limit >= 0 && clock.elapsed() >= limit)
            return true;
        // One pass each turn, however long it takes: what runs between two
        // looks at `done` must not depend on the machine's speed.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (owner_gone(owner, guard))
            return false;
        QThread::msleep(1);
    }
}

bool wait_for(QObject* owner, int ms)
{
    return wait_until(owner, {}, ms);
}
