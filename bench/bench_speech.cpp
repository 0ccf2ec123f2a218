// Read aloud: the delay from the key to the engine's "speaking" state, beside
// the engine's own start-up. Needs a sound device (a null sink will do:
// `pulseaudio -D --exit-idle-time=-1`); without one it says why and stops.
#include "speech/QtSpeaker.h"
#include "shell/ReadAloudButton.h"
#include "speech/Speakers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {
// Runs events until `done` or `ms` pass; the time taken, or -1.
template <class F> double wait_for(F done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return clock.nsecsElapsed() / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    // The engine's own start-up in the voice program, as the program meets it
    // on the first press.
    auto* speaker = new QtSpeaker(&app);
    bool started = false;
    QObject::connect(speaker, &QtSpeaker::engine_started, [&] { started = true; });
    QElapsedTimer clock;
    clock.start();
    speaker->warm_up();
    if (wait_for([&] { return started; }, 20000) < 0) {
        std::printf("engine did not start within 20 s\n");
        return 1;
    }
    const double startup = clock.nsecsElapsed() / 1e6;
    if (!speaker->available()) {
        std::printf("no voice: %s\n", qPrintable(speaker->unavailable_reason()));
        return 1;
    }
    std::printf("engine %s, voice %s\n", qPrintable(speaker->engine_name()), qPrintable(speaker->voice_name()));
    std::printf("engine start-up (first in the process): %.1f ms\n", startup);
    set_speaker_factory([speaker] { return speaker; });

    // Key to speaking: F2 on a question screen, the engine started.
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* button = new ReadAloudButton(&screen);
    layout->addWidget(button);
    button->set_text(
        QStringLiteral("You are driving at 30 miles per hour. What should you do? A: Slow down."));
    const auto measure = [&](QtSpeaker* speaker) {
        bool speaking = false;
        const auto link = QObject::connect(speaker, &QtSpeaker::voice_started, [&] { speaking = true; });
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&screen, Qt::Key_F2);
        const double took = wait_for([&] { return speaking || !speaker->available(); }, 10000);
        QObject::disconnect(link);
        const double result = speaking ? clock.nsecsElapsed() / 1e6 : -1;
        QTest::keyClick(&screen, Qt::Key_F2); // stop
        wait_for([] { return false; }, 100);
        return took < 0 ? -1 : result;
    };

    screen.show();
    if (!QTest::qWaitForWindowActive(&screen)) {
        std::printf("window not active\n");
        return 1;
    }
    auto* shared = qobject_cast<QtSpeaker*>(shared_speaker());
    const double first = measure(shared);
    std::printf("key to speaking, first press: %.1f ms\n", first);
    QList<double> warm;
    for (int i = 0; i < runs; ++i)
        warm << measure(shared);
    if (std::count(warm.begin(), warm.end(), -1.0) > 0)
        std::printf("some presses never reached speaking: %s\n", qPrintable(shared->unavailable_reason()));
    // Each of these follows a stop 0.1 s before: the voice program that was
    // speaking has gone and a fresh one is still starting.
    std::printf("key to speaking, 0.1 s after a stop: median %.1f ms, worst %.1f ms (of %d)\n", median(warm),
                *std::max_element(warm.begin(), warm.end()), runs);
    return 0;
}
