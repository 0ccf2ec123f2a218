#pragma once

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>

class FakeMediaPlayer;
class QWidget;
class QWindow;

// A seeded storm of user input: clicks, presses, moves and keys sent through
// the window system to whatever window and child is on top, with pauses that
// run the program's timers and scripted players. Events arrive from the event
// loop as a user's would, so they also land while a handler waits. With the
// scripted players the program's time runs only in those pauses, and pauses
// are counted in turns of the event loop, so a seed replays exactly.
class StormDriver : public QObject {
    Q_OBJECT
public:
    using Starter = std::function<void()>;

    // `restart` brings the program back when it ended (Quit, a close box).
    StormDriver(quint32 seed, Starter restart);
    ~StormDriver() override;

    // Sends `events` events; false when a fault was seen (failure() says which).
    bool run(int events);

    QString failure() const { return failure_; }
    // The seed and the last events, for a replay.
    QString replay_note() const;
    int restarts() const { return restarts_; }
    // How many storm events were inside one another at most (handlers that
    // wait let the next event in).
    int deepest_wait() const { return max_depth_; }
    // objectNames of the windows the storm saw on top.
    QStringList windows_seen() const { return windows_seen_; }

    QRandomGenerator& random() { return random_; }
    // The profile file checked after every event, with the hand-edited lines
    // it started with.
    // A check of the program run after every event; it returns what is wrong.
    void watch_program(std::function<QString()> check) { program_check_ = std::move(check); }
    void watch_profile(const QString& path, const QStringList& kept)
    {
        profile_path_ = path;
        kept_lines_ = kept;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    void act();
    void drain();
    void fail(const QString& why);
    void note(const QString& event);
    bool check_program();

    QWidget* top_window();
    QWidget* pick_widget(QWidget* window);
    QPoint pick_point(QWidget* window, QString* what);

    void mouse(QWidget* window);
    void hover(QWidget* window);
    void key(QWidget* window);
    void send_key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers, char text);
    void type_text(QWidget* window);
    void run_time();
    void close_box(QWidget* window);

    QRandomGenerator random_;
    quint32 seed_;
    Starter restart_;
    QEventLoop loop_;
    int total_ = 0;
    int sent_ = 0;
    int depth_ = 0;
    int max_depth_ = 0;
    int restarts_ = 0;
    int blank_steps_ = 0;
    bool finished_ = false;
    // The splash runs posted events while it is shown (outside exec());
    // no event of ours lands in that, as no user could act on a window
    // still being shown.
    bool restarting_ = false;
    bool draining_ = false;
    int drain_turns_ = 0;
    int idle_turns_ = 0;        // turns of the event loop before the next event
    bool running_time_ = false; // the storm itself is firing the program's timers
    QString failure_;
    QStringList windows_seen_;
    QString profile_path_;
    QStringList kept_lines_;
    std::function<QString()> program_check_;
};

// Watches the whole test run: Qt warnings and criticals are recorded (a few
// proven-harmless platform notes aside) and a crash prints the storm's last
// events before the process goes.
void install_storm_watch();
// Messages recorded since the last call.
QStringList take_storm_warnings();

// The program's own players on the real clips instead of scripted ones: a
// pause in the storm then lets real time pass, so clips and voice-overs
// open, play and end while the storm goes on.
void use_real_players();
bool storm_uses_real_players();

// Scripted players the program made since the last reset; the storm moves
// the playing ones on. Installed as the program's player factory where the
// build has one.
void install_fake_players();
QList<QPointer<FakeMediaPlayer>>& fake_players();

// The profile file's layout: "[orvan]", then type letter + name "=" 33
// letters f or t, each read back unchanged. `kept` lines (hand-edited ones a
// run started with) must still be there as they were. Empty when sound.
QString check_profile_file(const QString& path, const QStringList& kept = {});
