// A seeded storm of random clicks, moves and keys over every window of the
// program, from the real start-up and from each window opened directly.
//
// KERBO_STORM_SEEDS   seeds to run: "1,2,3", "1-10" or "random" (default 11,22,33)
// KERBO_STORM_EVENTS  events per seed: a third from start-up, the rest shared
//                     by the windows opened directly (default 1500)
// KERBO_STORM_WINDOWS only the windows whose names begin so ("FormHazard,
//                     Form_Hazard_Test"); the start-up row is left out
// KERBO_STORM_PLAYERS "real": the program's own players on the real clips,
//                     with real waits, instead of scripted ones
// KERBO_WALK_RUNS     with real players, how often `walk` replays a new
//                     user's path: theory practice and mock tests, the sign
//                     checker, the introduction video to its end, the
//                     training menu and the stage 1 assessment (default 1)
//
// A failure prints the seed, the last events and the command that replays it.
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "profile/ini_file.h"
#include "support/FakeMediaPlayer.h"
#include "support/StormDriver.h"
#include "support/StormWindows.h"
#include "support/test_app.h"

#include "app/app_state.h"
#include "hazard/Ctrl_Video.h"
#include "hazard/FormHazard.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
QList<quint32> storm_seeds()
{
    const QString text = qEnvironmentVariable("KERBO_STORM_SEEDS", QStringLiteral("11,22,33")).trimmed();
    if (text == QLatin1String("random"))
        return {quint32(QDateTime::currentMSecsSinceEpoch() % 1000000)};
    QList<quint32> seeds;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.trimmed().split(QLatin1Char('-'));
        const quint32 first = range.constFirst().toUInt();
        const quint32 last = range.size() > 1 ? range[1].toUInt() : first;
        for (quint32 s = first; s <= last && s - first < 10000; ++s)
            seeds.append(s);
    }
    return seeds;
}

QStringList storm_window_filter()
{
    return qEnvironmentVariable("KERBO_STORM_WINDOWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool window_wanted(const QString& name)
{
    const QStringList filter = storm_window_filter();
    if (filter.isEmpty())
        return true;
    for (const QString& prefix : filter)
        if (name.startsWith(prefix.trimmed()))
            return true;
    return false;
}

int storm_events()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("KERBO_STORM_EVENTS", &ok);
    return ok && events > 0 ? events : 1500;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
} // namespace

class TestStorm : public QObject {
    Q_OBJECT

public slots:
    void swallow_url(const QUrl&) {}

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid() && runtime_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        // Reports the storm saves land in the home folder: the run's own, or a
        // report left by an earlier run turns the next Save into a question.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.filePath("settings"));
        for (const char* scheme : {"https", "http", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "swallow_url");
        init_content_resources();
        if (qEnvironmentVariable("KERBO_STORM_PLAYERS") == QLatin1String("real")) {
            use_real_players();
            // Clips take their real time to open; the waits for them too.
            set_wait_time_scale(1);
        } else {
            set_wait_time_scale(0);
            install_fake_players();
        }
        app_ = std::make_unique<TestApp>();
        install_storm_watch();
    }

    void cleanupTestCase()
    {
        unload_all_forms();
        settle();
        for (const char* scheme : {"https", "http", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        qInfo("storm: windows on top during the run: %s", qPrintable(seen_.join(QStringLiteral(", "))));
    }

    void storm_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("events");
        const QList<StormWindow> windows = storm_windows();
        const int total = storm_events();
        const auto wanted = std::count_if(windows.begin(), windows.end(),
                                          [](const StormWindow& w) { return window_wanted(w.name); });
        const int each = qMax(50, total * 2 / 3 / int(qMax<qsizetype>(1, wanted)));
        for (quint32 seed : storm_seeds()) {
            if (storm_window_filter().isEmpty())
                QTest::addRow("seed %u: start-up", seed) << seed << QString() << qMax(50, total / 3);
            for (const StormWindow& window : windows)
                if (window_wanted(window.name))
                    QTest::addRow("seed %u: %s", seed, qPrintable(window.name))
                        << seed << window.name << each;
        }
    }

    void storm()
    {
        QFETCH(quint32, seed);
        QFETCH(QString, window);
        QFETCH(int, events);

        unload_all_forms();
        settle();
        fake_players().clear();
        take_storm_warnings();
        clear_reported_problem();

        const QList<StormWindow> windows = storm_windows();
        StormWindow opened;
        for (const StormWindow& w : windows)
            if (w.name == window)
                opened = w;

        // Each row its own stream, the same on every replay of that row.
        const quint32 row_seed = seed * 2654435761u ^ quint32(qHash(window));
        QRandomGenerator setup(row_seed);
        test_state() = AppState{};
        initialise_app_state(test_state());
        const QString path = test_state().profile.profile_path;
        const QStringList kept = seed_profile_file(path, setup);

        StormDriver* driver_ptr = nullptr;
        // When the program ends (Quit, a close box), it is started again: from
        // the splash, or on the window under test.
        auto restart = [&] {
            QRandomGenerator& r = driver_ptr->random();
            if (!opened.open || r.bounded(4) == 0 || !opened.open(r))
                start_program_from_splash(r);
        };
        StormDriver driver(row_seed, restart);
        driver_ptr = &driver;
        driver.watch_profile(path, kept);
        driver.watch_program(storm_program_check);
        if (opened.open) {
            if (!opened.open(driver.random()))
                QSKIP("this build has no such window");
        } else {
            start_program_from_splash(driver.random());
        }
        settle();

        QElapsedTimer clock;
        clock.start();
        const bool sound = driver.run(events);
        if (qEnvironmentVariableIsSet("KERBO_STORM_VERBOSE"))
            qInfo("%d events in %lld ms, %d restarts, waits nested %d deep; %s", events, clock.elapsed(),
                  driver.restarts(), driver.deepest_wait(), qPrintable(driver.replay_note()));
        for (const QString& name : driver.windows_seen())
            if (!seen_.contains(name))
                seen_.append(name);
        if (!sound) {
            const QString replay = QStringLiteral("replay: KERBO_STORM_SEEDS=%1 KERBO_STORM_EVENTS=%2 "
                                                  "tests/tst_storm 'storm:%3'")
                                       .arg(seed)
                                       .arg(storm_events())
                                       .arg(QString::fromUtf8(QTest::currentDataTag()));
            QFAIL(qPrintable(driver.failure() + QLatin1Char('\n') + driver.replay_note() + replay));
        }
        const QString profile = check_profile_file(path, kept);
        QVERIFY2(profile.isEmpty(), qPrintable(profile));

        // Unloading every window leaves nothing on screen.
        unload_all_forms();
        settle();
        QStringList left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                left << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName());
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("still on screen: ") + left.join(", ")));
        const QStringList said = take_storm_warnings();
        QVERIFY2(said.isEmpty(), qPrintable(said.join(" | ")));
    }

    // A new user's path, with the real players: each window opened while the
    // last one is still going (its players destroyed as the next ones are
    // made), a short storm on each, the introduction video to its end and
    // the stage 1 assessment a few seconds in.
    void walk()
    {
        if (!storm_uses_real_players())
            QSKIP("the walk replays with the real players (KERBO_STORM_PLAYERS=real)");
        bool ok = false;
        const int runs = qEnvironmentVariableIntValue("KERBO_WALK_RUNS", &ok);
        const QList<StormWindow> windows = storm_windows();
        auto opener = [&windows](const QString& name) {
            for (const StormWindow& w : windows)
                if (w.name == name)
                    return w.open;
            return std::function<bool(QRandomGenerator&)>();
        };
        const struct {
            const char* window;
            int events;
        } path[] = {{"FormTheoryTest2 practice test", 40}, {"FormTheoryTest2 mock test", 40},
                    {"FormTheoryTest2 sign checker", 30},  {"FormHazard introduction video", 0},
                    {"FormHazard training menu", 40},      {"FormAssessment", 25}};
        // KERBO_WALK_FIRST replays from that run on (its seed is 1000 + run).
        const int first = qMax(1, qEnvironmentVariableIntValue("KERBO_WALK_FIRST"));
        for (int run = first; run < first + (ok && runs > 0 ? runs : 1); ++run) {
            const quint32 seed = 1000u + quint32(run);
            test_state() = AppState{};
            initialise_app_state(test_state());
            const QString profile_path = test_state().profile.profile_path;
            QRandomGenerator setup(seed);
            const QStringList kept = seed_profile_file(profile_path, setup);
            StormDriver* driver_ptr = nullptr;
            auto restart = [&] { start_program_from_splash(driver_ptr->random()); };
            StormDriver driver(seed, restart);
            driver_ptr = &driver;
            driver.watch_profile(profile_path, kept);
            for (const auto& step : path) {
                const QString name = QString::fromLatin1(step.window);
                // The windows on screen go (deleted once this returns) as the
                // next one is made and starts its players.
                unload_all_forms();
                const auto open = opener(name);
                QVERIFY2(open, step.window);
                if (!open(driver.random()))
                    continue;
                if (name == QLatin1String("FormHazard introduction video")) {
                    auto* host = find_form<FormHazard>();
                    QVERIFY(host && host->video());
                    MediaPlayer* player = host->video()->player();
                    QTRY_VERIFY_WITH_TIMEOUT(
                        player->duration() > 0 || !host->video()->problem_text().isEmpty(), 20000);
                    QTest::qWait(1500);
                    // The rest of the video, quickly: it ends and counts.
                    QPointer<FormHazard> alive(host);
                    player->setCurrentPosition(player->duration() - 1.5);
                    QTRY_VERIFY_WITH_TIMEOUT(!alive || !alive->video()->isVisible(), 20000);
                } else if (name == QLatin1String("FormAssessment")) {
                    QTest::qWait(3000);
                }
                if (step.events > 0 && !driver.run(step.events))
                    QFAIL(qPrintable(QStringLiteral("walk run %1, %2: ").arg(run).arg(name) +
                                     driver.failure() + QLatin1Char('\n') + driver.replay_note()));
            }
            unload_all_forms();
            settle();
            const QString profile = check_profile_file(profile_path, kept);
            QVERIFY2(profile.isEmpty(), qPrintable(profile));
            const QStringList said = take_storm_warnings();
            QVERIFY2(said.isEmpty(), qPrintable(said.join(" | ")));
        }
    }

private:
    QTemporaryDir config_;
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QTemporaryDir data_;
    QStringList seen_;
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
