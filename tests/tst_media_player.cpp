// Plays the real content through the Qt Multimedia player, headless. Every
// medium plays in real time from its start, so they all run at once and the
// whole test takes about as long as the longest one. Positions are judged
// against each player's own time played, so a loaded machine sampling late
// does not fail it.
#include "kerbo_ui.h"

#include <QElapsedTimer>
#include <QFile>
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
    double first_position = -1;  // first position seen once playing
    double first_lead = 0;       // how far that position ran ahead of the time played so far
    QElapsedTimer playing_since; // started when the player first reports Playing
    double end_position = -1;    // position when the end was reported
    double duration_at_end = 0;
    QList<double> positions; // positions seen while playing
};

void watch(Watch& w)
{
    QObject::connect(w.player, &MediaPlayer::PlayStateChange, w.player, [&w](int state) {
        w.states << state;
        if (state == MediaPlayer::Playing && !w.playing_since.isValid())
            w.playing_since.start();
    });
    QObject::connect(w.player, &MediaPlayer::EndOfStream, w.player, [&w](int) {
        ++w.ends;
        w.end_position = w.player->currentPosition();
        w.duration_at_end = w.player->duration();
    });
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

private slots:
    void initTestCase()
    {
        QVERIFY(backend_chosen);
        QStandardPaths::setTestModeEnabled(true);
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
                if (w->first_position < 0) {
                    w->first_position = pos;
                    // A busy machine samples late; the position may rightly
                    // have moved on by the time played since the start.
                    const double played =
                        w->playing_since.isValid() ? w->playing_since.elapsed() / 1000.0 : 0;
                    w->first_lead = pos - played;
                }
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
            // Playing starts at the start: the first position is not ahead of
            // the time played (a half-second preload would put it 0.5 s ahead).
            QVERIFY2(w->first_position >= 0 && w->first_lead < 0.3,
                     name + QByteArray(": first position ") + QByteArray::number(w->first_position) +
                         " leads the time played by " + QByteArray::number(w->first_lead));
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
