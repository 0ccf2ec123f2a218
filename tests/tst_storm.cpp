// A seeded storm of random clicks, moves and keys over every window of the
// program, from the real start-up and from each window opened directly.
//
// KERBO_STORM_SEEDS   seeds to run: "1,2,3", "1-10" or "random" (default 11,22,33)
// KERBO_STORM_EVENTS  events per seed: a third from start-up, the rest shared
//                     by the windows opened directly (default 1500)
//
// A failure prints the seed, the last events and the command that replays it.
#include "kerbo_ui.h"
#include "profile/ini_file.h"
#include "support/FakeMediaPlayer.h"
#include "support/StormDriver.h"
#include "support/StormWindows.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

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

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid() && runtime_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.filePath("settings"));
        for (const char* scheme : {"https", "http", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "swallow_url");
        init_content_resources();
        set_wait_time_scale(0);
        install_fake_players();
        install_final_test_handover();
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
        const int each = qMax(50, total * 2 / 3 / int(windows.size()));
        for (quint32 seed : storm_seeds()) {
            QTest::addRow("seed %u: start-up", seed) << seed << QString() << qMax(50, total / 3);
            for (const StormWindow& window : windows)
                QTest::addRow("seed %u: %s", seed, qPrintable(window.name)) << seed << window.name << each;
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
        global_state = GlobalState{};
        initialise_global_state();
        const QString path = global_state.profile_path;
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

private:
    QTemporaryDir config_;
    QTemporaryDir runtime_;
    QStringList seen_;
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
