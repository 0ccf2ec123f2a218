// Plays the real content through the Qt Multimedia player, headless. Every
// medium plays in real time from its start, so they all run at once and the
// whole test takes about as long as the longest one. Nothing is judged by the
// clock: how fast the machine is changes no verdict.
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The GStreamer backend is the one this program ships with; it must be chosen
// before any multimedia object exists.
const bool backend_chosen = [] {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return true;
}();

struct Watch {
    QString name;
    std::unique_ptr<QWidget> host;
    QtMediaPlayer* player = nullptr;
    QList<int> states;
    int ends = 0;
    double first_position = -1; // first position seen once playing
    double end_position = -1;   // position when the end was reported
    double duration_at_end = 0;
    QList<double> positions; // positions seen while playing
};

void watch(Watch& w)
{
    QObject::connect(w.player, &MediaPlayer::PlayStateChange, w.player,
                     [&w](int state) { w.states << state; });
    QObject::connect(w.player, &MediaPlayer::EndOfStream, w.player, [&w](int) {
        ++w.ends;
        w.end_position = w.player->currentPosition();
        w.duration_at_end = w.player->duration();
    });
}

// The earliest presentation time stamp, in seconds, among the first packets
// of an MPEG-1 program stream; -1 when it holds none.
double first_time_stamp(const QByteArray& stream)
{
    const auto* b = reinterpret_cast<const uchar*>(stream.constData());
    const qsizetype n = stream.size();
    double earliest = -1;
    int seen = 0;
    for (qsizetype i = 0; i + 4 < n && seen < 64; ++i) {
        if (b[i] != 0 || b[i + 1] != 0 || b[i + 2] != 1 || b[i + 3] < 0xC0 || b[i + 3] > 0xEF)
            continue;
        qsizetype p = i + 6; // past the start code and the packet length
        while (p < n && b[p] == 0xFF)
            ++p; // stuffing
        if (p < n && (b[p] & 0xC0) == 0x40)
            p += 2; // buffer size
        if (p + 5 > n || (b[p] & 0xE0) != 0x20)
            continue; // no time stamp in this packet
        const qint64 pts = (qint64(b[p] >> 1) & 7) << 30 | qint64(b[p + 1]) << 22 |
                           qint64(b[p + 2] >> 1) << 15 | qint64(b[p + 3]) << 7 | qint64(b[p + 4] >> 1);
        const double seconds = pts / 90000.0;
        earliest = earliest < 0 ? seconds : std::min(earliest, seconds);
        ++seen;
    }
    return earliest;
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT

private:
    QString extract(const QString& name)
    {
        QString asked = name;
        return extract_media(asked);
    }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        QVERIFY(backend_chosen);
        QStandardPaths::setTestModeEnabled(true);
        // The end of a hazard test opens its results, as start-up ties them.
        app_ = std::make_unique<TestApp>();
    }

    void every_clip_video_and_voice_plays_to_its_end()
    {
        const QStringList names = {"08.MPG",
                                   "1_1_8VOX.MPG",
                                   "0_002.MPG",
                                   "HT0.WMV",
                                   "1_1.MP3",
                                   "A1.MP3",
                                   "A2.MP3",
                                   "END1.MP3",
                                   "INTRO1.MP3",
                                   "INTRO_1.MP3",
                                   "LETSWATCHAGAIN.MP3",
                                   "Q1.MP3",
                                   "Q2.MP3"};
        QObject owner;
        std::vector<std::unique_ptr<Watch>> runs;
        for (const QString& name : names) {
            auto w = std::make_unique<Watch>();
            w->name = name;
            if (name.endsWith(QLatin1String(".MPG")) || name.endsWith(QLatin1String(".WMV"))) {
                w->host = std::make_unique<QWidget>();
                w->host->resize(352, 288);
                w->player = new QtMediaPlayer(w->host.get());
                w->player->videoWidget()->setGeometry(0, 0, 352, 288);
                w->host->show();
            } else {
                w->player = new QtMediaPlayer(nullptr, &owner);
            }
            watch(*w);
            const QString path = extract(name);
            QVERIFY2(!path.isEmpty(), qPrintable(name));
            w->player->setURL(path);
            runs.push_back(std::move(w));
        }

        QTimer sampler;
        sampler.setInterval(20);
        connect(&sampler, &QTimer::timeout, this, [&runs] {
            for (auto& w : runs) {
                if (w->player->playState() != MediaPlayer::Playing)
                    continue;
                const double pos = w->player->currentPosition();
                if (w->first_position < 0)
                    w->first_position = pos;
                w->positions << pos;
            }
        });
        sampler.start();
        auto all_ended = [&runs] {
            for (const auto& w : runs)
                if (w->ends == 0 && w->player->errorText().isEmpty())
                    return false;
            return true;
        };
        // The training video is the longest, at a little over a minute.
        QTRY_VERIFY_WITH_TIMEOUT(all_ended(), 150000);
        sampler.stop();

        for (const auto& w : runs) {
            const QByteArray name = w->name.toLatin1();
            QVERIFY2(w->player->errorText().isEmpty(), name + ": " + w->player->errorText().toLatin1());
            QCOMPARE(w->ends, 1);
            QVERIFY2(w->duration_at_end > 0, name);
            // A clip muxed with a start delay reads about half a second ahead
            // all the way through, which would move every scoring window.
            QVERIFY2(qAbs(w->end_position - w->duration_at_end) < 0.2,
                     name + QByteArray(": ended at ") + QByteArray::number(w->end_position) + " of " +
                         QByteArray::number(w->duration_at_end));
            QVERIFY2(w->first_position >= 0, name);
            // It played through rather than jumping to the end.
            const double d = w->duration_at_end;
            const bool passed_middle = std::any_of(w->positions.begin(), w->positions.end(),
                                                   [d](double p) { return p > d * 0.4 && p < d * 0.6; });
            QVERIFY2(passed_middle, name);
            // The screens act on "stopped" at the end of a recording.
            QVERIFY2(w->states.size() >= 3, name);
            QCOMPARE(w->states.mid(w->states.size() - 2),
                     (QList<int>{MediaPlayer::MediaEnded, MediaPlayer::Stopped}));
            QVERIFY2(w->states.contains(MediaPlayer::Playing), name);
        }
    }

    // A clip muxed with the default half-second preload stamps its first
    // picture 0.5 s in, and the player's position then runs that far from
    // what is seen, which would move every scoring window. Read from the
    // clips' own time stamps, so no clock is involved.
    void every_clip_is_timed_from_its_start()
    {
        const QDir folder = QFileInfo(resource_path(QStringLiteral("08.MPG"))).dir();
        const QStringList clips = folder.entryList({QStringLiteral("*.MPG")}, QDir::Files);
        QVERIFY(clips.size() >= 3);
        for (const QString& clip : clips) {
            const std::optional<QByteArray> bytes = read_resource(clip);
            QVERIFY2(bytes, qPrintable(clip));
            const double start = first_time_stamp(*bytes);
            QVERIFY2(start >= 0 && start < 0.05,
                     qPrintable(clip + QStringLiteral(" starts at %1 s").arg(start)));
        }
    }

    void controls_and_notifications()
    {
        QWidget host;
        host.resize(352, 288);
        QtMediaPlayer player(&host);
        host.show();
        QList<int> states;
        connect(&player, &MediaPlayer::PlayStateChange, this, [&states](int s) { states << s; });

        QCOMPARE(player.status(), QStringLiteral("Ready"));
        QCOMPARE(player.duration(), 0.0);

        // Setting a file starts it; a seek asked for at once lands when it opens.
        player.setURL(extract(QStringLiteral("08.MPG")));
        player.setCurrentPosition(15.0);
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), QStringLiteral("Playing"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPosition() > 15.0, 10000);
        QVERIFY(player.duration() > 20.0);

        player.pause();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MediaPlayer::Paused, 5000);
        QCOMPARE(player.status(), QStringLiteral("Paused"));
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MediaPlayer::Playing, 5000);

        // Stop reports "stopped" once, as the help lesson expects.
        states.clear();
        player.stop();
        QCOMPARE(states, QList<int>{MediaPlayer::Stopped});
        QTest::qWait(300);
        QCOMPARE(states, QList<int>{MediaPlayer::Stopped});
        QVERIFY(player.currentPosition() < 0.5);

        // Unloading releases the media: no length, nothing playing.
        player.setURL(extract(QStringLiteral("Q1.MP3")));
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MediaPlayer::Playing, 10000);
        states.clear();
        player.setURL(QString());
        QCOMPARE(states, QList<int>{MediaPlayer::Stopped});
        QCOMPARE(player.status(), QStringLiteral("Ready"));
        QCOMPARE(player.duration(), 0.0);
        QCOMPARE(player.URL(), QString());
    }

    // The picture is painted from the sink's frames in a plain widget: a
    // frame of the clip shows in colour, neither black nor one flat tint.
    void the_picture_shows_the_clip_in_colour()
    {
        QWidget host;
        host.resize(352, 288);
        QtMediaPlayer player(&host);
        player.videoWidget()->setGeometry(host.rect());
        host.show();
        QVERIFY(!player.videoWidget()->grab().isNull());
        player.setURL(extract(QStringLiteral("08.MPG")));
        player.setCurrentPosition(5.0);
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPosition() > 6.0, 15000);
        const QImage shot = player.videoWidget()->grab().toImage();
        QSet<QRgb> colours;
        int dark = 0;
        for (int y = 0; y < shot.height(); y += 8)
            for (int x = 0; x < shot.width(); x += 8) {
                const QRgb c = shot.pixel(x, y);
                colours.insert(c & 0xF0F0F0);
                dark += qGray(c) < 16;
            }
        const int samples = (shot.height() / 8) * (shot.width() / 8);
        QVERIFY2(dark < samples / 2, "the picture is mostly black");
        QVERIFY2(colours.size() > 20, "the picture is one flat tint");
        bool has_colour = false;
        for (QRgb c : colours)
            has_colour = has_colour || qAbs(qRed(c) - qBlue(c)) > 40 || qAbs(qGreen(c) - qBlue(c)) > 40;
        QVERIFY2(has_colour, "the picture has no colour");
    }

    // A screen may go at any moment of its player's life, and the widget that
    // shows the picture may go before the player (a screen's children are
    // destroyed in the order they were made). The pipeline's threads must
    // not write into anything that went with it; under the sanitizers a
    // late frame into a freed sink stops the run.
    void a_screen_closes_while_its_player_is_in_any_state_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("picture_first");
        const struct {
            const char* clip;
            bool picture_first;
        } players[] = {{"08.MPG", true}, {"08.MPG", false}, {"HT0.WMV", true}, {"Q1.MP3", false}};
        for (const auto& p : players)
            for (const char* state : {"loading", "playing", "paused", "seeking", "stopped", "ended"})
                QTest::addRow("%s %s%s", p.clip, state, p.picture_first ? ", picture goes first" : "")
                    << QString::fromLatin1(p.clip) << QString::fromLatin1(state) << p.picture_first;
    }

    void a_screen_closes_while_its_player_is_in_any_state()
    {
        QFETCH(QString, clip);
        QFETCH(QString, state);
        QFETCH(bool, picture_first);
        const QString path = extract(clip);
        QVERIFY(!path.isEmpty());
        // The next screen's player is made and started while this one goes.
        QWidget next;
        next.resize(352, 288);
        auto* next_player = new QtMediaPlayer(&next);
        next_player->videoWidget()->setGeometry(next.rect());
        next.show();

        auto* screen = new QWidget;
        screen->resize(352, 288);
        QWidget* picture_parent = new QWidget(screen); // made before the player, so destroyed first
        picture_parent->setGeometry(screen->rect());
        const bool sound_only = clip.endsWith(QLatin1String(".MP3"));
        auto* player = new QtMediaPlayer(sound_only      ? nullptr
                                         : picture_first ? picture_parent
                                                         : screen,
                                         screen);
        if (!sound_only)
            player->videoWidget()->setGeometry(screen->rect());
        screen->show();
        player->setURL(path);
        const bool ends = state == QLatin1String("ended");
        if (state != QLatin1String("loading"))
            QTRY_COMPARE_WITH_TIMEOUT(player->playState(), MediaPlayer::Playing, 15000);
        if (state == QLatin1String("paused"))
            player->pause();
        else if (state == QLatin1String("seeking"))
            player->setCurrentPosition(3.0);
        else if (state == QLatin1String("stopped"))
            player->stop();
        if (ends) {
            bool ended = false;
            connect(player, &MediaPlayer::EndOfStream, this, [&ended](int) { ended = true; });
            QTRY_VERIFY_WITH_TIMEOUT(player->currentPosition() > 0.2, 15000);
            player->setCurrentPosition(player->duration() - 0.5);
            QTRY_VERIFY_WITH_TIMEOUT(ended || !player->errorText().isEmpty(), 30000);
        }
        next_player->setURL(extract(QStringLiteral("0_002.MPG")));
        delete screen;
        // The next screen's clip plays on (on a machine without a sound
        // device the sound may fail; that is said, not a hang).
        QTRY_VERIFY_WITH_TIMEOUT(next_player->currentPosition() > 1.0 || !next_player->errorText().isEmpty(),
                                 15000);
    }

    // Without the media framework's plugins the backend crashes while a
    // player is made. Checked before any player exists: every player says
    // which Debian package is missing, and nothing crashes. The framework
    // reads its plugins once per process, so a child process runs this.
    void without_media_plugins_every_player_says_so_data()
    {
        QTest::addColumn<QString>("kept");    // plugin files kept (none: an empty folder)
        QTest::addColumn<QString>("package"); // named in the sentence
        QTest::newRow("no plugins at all") << ""
                                           << "gstreamer1.0-plugins-base";
        QTest::newRow("core plugins, no decoders")
            << "libgstcoreelements.so,libgstplayback.so,libgsttypefindfunctions.so,libgstaudioconvert.so,"
               "libgstaudioresample.so,libgstvideoconvertscale.so,libgstautodetect.so,"
               "libgstpulseaudio.so,libgstvolume.so,libgstapp.so"
            << "gstreamer1.0-libav";
    }

    void without_media_plugins_every_player_says_so()
    {
        QFETCH(QString, kept);
        QFETCH(QString, package);
        QTemporaryDir plugins;
        const QString system_dir = QStringLiteral("/usr/lib/x86_64-linux-gnu/gstreamer-1.0");
        if (!QFileInfo::exists(system_dir + QStringLiteral("/libgstcoreelements.so")))
            QSKIP("the plugins are not where Debian keeps them");
        for (const QString& file : kept.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QVERIFY(QFile::link(system_dir + QLatin1Char('/') + file, plugins.filePath(file)));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KERBO_CHILD_WITHOUT_PLUGINS"), package);
        env.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), plugins.path());
        env.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH"), plugins.path());
        env.remove(QStringLiteral("GST_PLUGIN_PATH_1_0"));
        env.remove(QStringLiteral("GST_PLUGIN_PATH"));
        env.insert(QStringLiteral("GST_REGISTRY_1_0"), plugins.filePath(QStringLiteral("registry.bin")));
        env.insert(QStringLiteral("GST_REGISTRY_FORK"), QStringLiteral("no"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("in_a_child_without_plugins")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray said = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
        QVERIFY2(said.contains("PASS   : TestMediaPlayer::in_a_child_without_plugins()"), said.constData());
    }

    void in_a_child_without_plugins()
    {
        const QString package = qEnvironmentVariable("KERBO_CHILD_WITHOUT_PLUGINS");
        if (package.isEmpty())
            QSKIP("run by without_media_plugins_every_player_says_so");
        QWidget host;
        host.resize(352, 288);
        auto* clip = new QtMediaPlayer(&host);
        QtMediaPlayer sound;
        QList<int> states;
        QStringList failures;
        connect(&sound, &MediaPlayer::PlayStateChange, this, [&states](int s) { states << s; });
        connect(&sound, &MediaPlayer::Failed, this, [&failures](const QString& why) { failures << why; });
        clip->setURL(extract(QStringLiteral("08.MPG")));
        sound.setURL(extract(QStringLiteral("Q1.MP3")));
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(states, QList<int>{MediaPlayer::Stopped});
        for (MediaPlayer* player : {static_cast<MediaPlayer*>(clip), static_cast<MediaPlayer*>(&sound)}) {
            QCOMPARE(player->status(), QStringLiteral("Error"));
            QVERIFY2(player->errorText().contains(package), qPrintable(player->errorText()));
            QVERIFY(!player->errorText().contains(QLatin1Char('\n')));
        }
        // The training video's screen says it in its picture.
        test_state().hazard.video_name = QStringLiteral("HT0.WMV");
        Ctrl_Video video(test_state().profile, test_state().hazard);
        video.show();
        video.playvideo();
        QTRY_VERIFY(video.problem_text().contains(package));
        QTest::qWait(200);
        QCOMPARE(failures.size(), 1);
    }

    // A temporary folder that cannot be written: the screens name the folder
    // instead of calling the content missing, and a mock test whose clips
    // could not be played is not taken rather than failed. The scratch folder
    // is made once per process, so a child process runs this.
    void an_unwritable_temporary_folder_is_named()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("a-file"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), blocked + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("KERBO_CHILD_BLOCKED_TMP"), blocked + QStringLiteral("/tmp"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("in_a_child_with_a_blocked_tmp")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray said = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
        QVERIFY2(said.contains("PASS   : TestMediaPlayer::in_a_child_with_a_blocked_tmp()"),
                 said.constData());
    }

    void in_a_child_with_a_blocked_tmp()
    {
        const QString folder = qEnvironmentVariable("KERBO_CHILD_BLOCKED_TMP");
        if (folder.isEmpty())
            QSKIP("run by an_unwritable_temporary_folder_is_named");
        QStandardPaths::setTestModeEnabled(true);
        test_state().hazard.video_name = QStringLiteral("HT0.WMV");
        {
            Ctrl_Video video(test_state().profile, test_state().hazard);
            video.show();
            video.playvideo();
            QVERIFY2(video.problem_text().contains(folder), qPrintable(video.problem_text()));
            QVERIFY(video.problem_text().contains(QLatin1String("cannot be written")));
        }
        // The mock test on its own: every clip fails to be written.
        test_state().final_flags.hazard_only = true;
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Tester");
        test_state().profile.progress_string = QString(33, QLatin1Char('f'));
        QPointer<Form_Hazard_Test> test = start_hazard_test(test_app());
        QVERIFY(test);
        test->Image1_MouseDown();
        for (int i = 0; i < 100 && test && !test->is_unloading(); ++i)
            if (test->timer(3)->isActive())
                test->pause_over();
        QVERIFY(!test || test->is_unloading());
        FormTheoryTest2* host = find_form<FormTheoryTest2>();
        QVERIFY(host);
        QWidget* results = child_named(host, QStringLiteral("Ctrl_ResultsH1"));
        QVERIFY(results);
        const QString verdict = results->findChild<QLabel*>(QStringLiteral("Label_Fail"))->text();
        QCOMPARE(verdict, QStringLiteral("Not taken"));
        const QString why = results->findChild<QLabel*>(QStringLiteral("Label1(5)"))->text();
        QVERIFY2(why.contains(folder), qPrintable(why));
        QCOMPARE(test_state().profile.progress_string, QString(33, QLatin1Char('f')));
        unload_all_forms();
    }

    void a_file_that_cannot_be_played_is_an_error_not_a_hang()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.MPG"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QtMediaPlayer player;
        player.setURL(path);
        QTRY_VERIFY_WITH_TIMEOUT(!player.errorText().isEmpty(), 10000);
        QCOMPARE(player.status(), QStringLiteral("Error"));
        QCOMPARE(player.duration(), 0.0);
        QVERIFY(player.playState() != MediaPlayer::Playing);
    }
};

QTEST_MAIN(TestMediaPlayer)
#include "tst_media_player.moc"
