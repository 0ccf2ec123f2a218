// The real players under ThreadSanitizer (scripts/tsan.sh): GStreamer's
// threads deliver frames, states and the end of the media while the screens'
// players are made, driven and destroyed on the main thread. Built from the
// player's own sources only, so the instrumented build stays small; plays
// the clips straight from the source tree.
#include "content/QtMediaPlayer.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {
QString asset(const char* name)
{
    return QDir(QStringLiteral(KERBO_ASSET_DIR)).filePath(QString::fromLatin1(name));
}

struct Screen {
    std::unique_ptr<QWidget> window;
    QtMediaPlayer* player = nullptr;
};

// A screen as the program makes them: the picture's parent made before the
// player, so it goes first when the screen goes.
Screen make_screen(bool picture)
{
    Screen s;
    s.window = std::make_unique<QWidget>();
    s.window->resize(352, 288);
    auto* frame = new QWidget(s.window.get());
    frame->setGeometry(s.window->rect());
    s.player = new QtMediaPlayer(picture ? frame : nullptr, s.window.get());
    if (picture)
        s.player->videoWidget()->setGeometry(frame->rect());
    s.window->show();
    return s;
}
} // namespace

class TestPlayerThreads : public QObject {
    Q_OBJECT
private slots:
    void screens_come_and_go_while_clips_play()
    {
        const char* media[] = {"clips/08.MPG", "clips/0_002.MPG", "clips/HT0.WMV", "voice/Q1.MP3",
                               "voice/LETSWATCHAGAIN.MP3"};
        QRandomGenerator random(7);
        std::vector<Screen> screens;
        bool ok = false;
        int total = qEnvironmentVariableIntValue("KERBO_THREAD_ROUNDS", &ok);
        if (!ok || total <= 0)
            total = 30;
        for (int round = 0; round < total; ++round) {
            const quint32 action = random.bounded(7);
            if (screens.size() < 3 || action == 0) {
                const char* name = media[random.bounded(int(std::size(media)))];
                Screen s = make_screen(!QByteArray(name).endsWith(".MP3"));
                s.player->setURL(asset(name));
                screens.push_back(std::move(s));
            } else {
                const size_t i = random.bounded(quint32(screens.size()));
                QtMediaPlayer* p = screens[i].player;
                switch (action) {
                case 1:
                    p->pause();
                    break;
                case 2:
                    p->play();
                    break;
                case 3:
                    p->setCurrentPosition(p->duration() > 1 ? p->duration() - 0.5 : 2.0);
                    break;
                case 4:
                    p->setURL(QString());
                    break;
                default:
                    // The screen goes, in whatever state its player is.
                    screens.erase(screens.begin() + qsizetype(i));
                    break;
                }
            }
            QTest::qWait(int(random.bounded(10, 400)));
        }
        screens.clear();
        QTest::qWait(200);
    }
};

QTEST_MAIN(TestPlayerThreads)
#include "tst_player_threads.moc"
