/*
 * Sends seeded random input to the program's windows and, as events return, checks for Qt
 * warnings, a malformed profile file and whatever the caller's own check reports. step() schedules
 * its successor before act() sends an event, so events can nest inside a handler that runs a loop
 * of its own; depth_ counts that nesting. After the last event drain() keeps time running until
 * waiting handlers return, then check_program() takes a final look. The ring of recent events, the
 * warnings and the fake players are shared by the whole process, so only one driver should exist
 * at a time.
 */
#include "StormDriver.h"

#include "FakeMediaPlayer.h"
#include "profile/ini_file.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStyleHints>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "content/MediaPlayers.h"

#include <array>
#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Some compilers announce the address sanitizer with a macro, others answer through __has_feature.
// The second test is nested because a compiler without __has_feature could not parse it.
#define KERBO_STORM_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KERBO_STORM_SANITIZED 1
#endif
#endif
#ifdef KERBO_STORM_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// The last events, kept where a crash handler can still print them.
constexpr size_t kRingSize = 50;
// g_ring_next is the slot the next event overwrites. g_ring_count is the number of events noted so
// far and is not capped at the ring's size.
std::array<std::string, kRingSize> g_ring;
size_t g_ring_next = 0;
size_t g_ring_count = 0;
std::string g_ring_title;

// Writes straight to standard error's descriptor, past any stdio buffer that might not be flushed
// when the process dies. write() may take only part of the text, so the loop goes on from where it
// stopped; an error ends it.
void write_err(const std::string& text)
{
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(2, data, left);
        if (n <= 0)
            return;
        data += n;
        left -= size_t(n);
    }
}

std::string ring_text()
{
    std::string out = g_ring_title + "\n";
    // Until the ring is full the oldest event is in slot 0. After 53 events, slots 0 to 2 hold the
    // newest three, and the oldest one kept is in slot 3, which is also g_ring_next.
    const size_t first = g_ring_count < kRingSize ? 0 : g_ring_next;
    for (size_t i = 0; i < std::min(g_ring_count, kRingSize); ++i)
        out += "  " + g_ring[(first + i) % kRingSize] + "\n";
    return out;
}

void print_ring_on_death()
{
    // One death can come through here twice: a fatal Qt message prints the ring, then the abort
    // that follows raises SIGABRT. An empty ring means no storm has noted anything, so there is
    // nothing to print.
    static bool printed = false;
    if (g_ring_count == 0 || printed)
        return;
    printed = true;
    write_err("\n*** storm: the program died; " + ring_text());
}

// Indexed by signal number, not by position in kFatalSignals.
struct sigaction g_previous[32];
const int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void on_fatal_signal(int sig)
{
    print_ring_on_death();
    // Puts the earlier handler back and raises the signal again, so the process still dies the way
    // it would have without the storm. The signal is blocked while this handler runs, so the
    // raised one arrives on return.
    sigaction(sig, &g_previous[sig], nullptr);
    raise(sig);
}

// Held inside a function so that the list exists as soon as the first message comes in.
QStringList& warnings()
{
    static QStringList list;
    return list;
}

QtMessageHandler g_previous_handler = nullptr;

// Notes of the offscreen platform about things it cannot do; they say
// nothing about the program.
bool harmless(const QString& text)
{
    static const char* const notes[] = {
        "This plugin does not support propagateSizeHints()",
        "This plugin does not support raise()",
        // A context menu (right click on a text box) grabs keyboard and mouse.
        "This plugin does not support grabbing the keyboard",
        "This plugin does not support grabbing the mouse",
        // The real players on a machine without a sound server (CI): the
        // sound fails and the screens say so themselves.
        "PulseAudioService: pa_context_connect() failed",
        "\"Failed to connect: Connection refused\"",
        // The video sink waits one second for the GUI thread to set up a
        // picture; deep in the harness's nested waits (a dozen and more, which
        // no user can reach) that second can lapse. The clip then shows its
        // next frame; the screens go on.
        "Failed to start video surface due to main thread blocked.",
    };
    for (const char* note : notes)
        if (text.contains(QLatin1String(note)))
            return true;
    return false;
}

void storm_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only what is kept here can fail a storm. Harmless notes and debug output still reach the
    // previous handler below.
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !harmless(text)) {
        warnings().append(text);
        // Qt ends the process after a fatal message, so no later step would get to report it.
        if (type == QtFatalMsg)
            print_ring_on_death();
    }
    if (g_previous_handler)
        g_previous_handler(type, context, text);
}

QString widget_path(const QWidget* widget)
{
    QStringList parts;
    // Stops at the first window going up, so the path of a dialog does not run on into its parent:
    // a button "ok" in a dialog "Ask" gives "Ask/ok".
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(w->metaObject()->className());
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

bool interactive(const QWidget* w)
{
    // Taking focus or tracking the mouse is enough, so controls of a class not named here are
    // found too. pick_widget() favours the widgets this accepts.
    return qobject_cast<const PictureButton*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || w->focusPolicy() != Qt::NoFocus ||
           w->hasMouseTracking();
}

bool has_close_box(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type != Qt::SplashScreen && type != Qt::Popup && type != Qt::ToolTip &&
           !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The name is only for the event log; key and modifiers are what is sent.
struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
const KeyChoice kKeys[] = {
    {Qt::Key_Return, {}, "Return"},
    {Qt::Key_Enter, {}, "Enter"},
    {Qt::Key_Escape, {}, "Escape"},
    {Qt::Key_Tab, {}, "Tab"},
    {Qt::Key_Tab, Qt::ShiftModifier, "shift+Tab"},
    {Qt::Key_Space, {}, "Space"},
    {Qt::Key_Left, {}, "Left"},
    {Qt::Key_Right, {}, "Right"},
    {Qt::Key_Up, {}, "Up"},
    {Qt::Key_Down, {}, "Down"},
    {Qt::Key_Home, {}, "Home"},
    {Qt::Key_End, {}, "End"},
    {Qt::Key_PageUp, {}, "PgUp"},
    {Qt::Key_PageDown, {}, "PgDn"},
    {Qt::Key_Backspace, {}, "Backspace"},
    {Qt::Key_Delete, {}, "Delete"},
    {Qt::Key_F1, {}, "F1"},
    {Qt::Key_F4, Qt::AltModifier, "alt+F4"},
};
// Input goes through the window system layer directly, as a user's would:
// modal windows block it, the child under the pointer gets it. Unlike the
// QTest helpers nothing processes events afterwards, so the next storm event
// only lands inside a handler that itself lets events run.
int g_stamp = 1000;
// Buttons held at the moment. Kept between calls because each mouse event must report the full
// set, not just the button that changed.
Qt::MouseButtons g_buttons;

void send_mouse(const QPointer<QWindow>& handle, QEvent::Type type, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers, const QPoint& at)
{
    // A handler may have destroyed the window during an earlier event of the same click or drag.
    // The guarded pointer is then null and the event is not sent.
    if (!handle)
        return;
    // Updated before sending: a press reports its own button as already held, a release reports it
    // as no longer held, as Qt's mouse events do.
    if (type == QEvent::MouseButtonPress)
        g_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        g_buttons &= ~button;
    // Qt tells a double-click by these stamps, not by the clock. At 15 ms an event, two presses
    // with a release between them are 30 ms apart, close enough to count as one.
    g_stamp += 15;
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), g_buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers, g_stamp);
}

void send_click(const QPointer<QWindow>& handle, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                const QPoint& at)
{
    send_mouse(handle, QEvent::MouseButtonPress, button, modifiers, at);
    send_mouse(handle, QEvent::MouseButtonRelease, button, modifiers, at);
    // Far enough apart that two clicks do not make a double-click.
    g_stamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
}

void send_key_event(const QPointer<QWindow>& handle, bool press, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text)
{
    if (handle)
        qt_handleKeyEvent(handle, press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
}

const char kTyped[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -='[].";
} // namespace

void install_storm_watch()
{
    // Call this once per process. A second call would record the storm's own handlers as the
    // previous ones, and passing a message on would then never end.
    g_previous_handler = qInstallMessageHandler(storm_message_handler);
    for (int sig : kFatalSignals) {
        struct sigaction action {};
        action.sa_handler = on_fatal_signal;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, &g_previous[sig]);
    }
#ifdef KERBO_STORM_SANITIZED
    // A sanitizer can end the process by its own route, without one of the signals above.
    __sanitizer_set_death_callback(print_ring_on_death);
#endif
}

QStringList take_storm_warnings()
{
    // The swap leaves the shared list empty, so a warning is reported once and does not count
    // against a later event.
    QStringList taken;
    taken.swap(warnings());
    return taken;
}

namespace {
bool g_real_players = false;
// Rounds of time a handler still waiting after the last event may take.
constexpr int kDrainTurns = 5000;
} // namespace

void use_real_players()
{
    // Call this before run(), which decides at its start whether to hold back the program's
    // timers. With the flag set, run_time() also waits in real milliseconds.
    g_real_players = true;
    set_media_player_factory({});
}

bool storm_uses_real_players()
{
    return g_real_players;
}

QList<QPointer<FakeMediaPlayer>>& fake_players()
{
    // The list does not own the players. An entry turns null when its player is deleted, and
    // run_time() sweeps such entries out.
    static QList<QPointer<FakeMediaPlayer>> players;
    return players;
}

void install_fake_players()
{
    set_media_player_factory([](QWidget*, QObject* owner) -> MediaPlayer* {
        auto* player = new FakeMediaPlayer(owner);
        fake_players().append(player);
        return player;
    });
}

QString check_profile_file(const QString& path, const QStringList& kept)
{
    // Returns the first thing wrong, or an empty string when the file is in order or does not
    // exist yet. After the section line, each line must be one of `kept`, which may have any form,
    // or a well-formed profile that occurs once.
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the profile file cannot be read");
    QList<QByteArray> lines = split_ini_lines(file.readAll());
    // Empty lines at the end are allowed; one between entries is reported below as not being a
    // profile.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return QStringLiteral("the profile file is empty");
    if (lines.constFirst() != "[orvan]")
        return QStringLiteral("the profile file starts with \"%1\"").arg(decode_ini_line(lines.constFirst()));
    QSet<QString> keys;
    QStringList missing = kept;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = decode_ini_line(lines[i]);
        // Takes out one occurrence only. A line listed once in `kept` but found twice passes the
        // first time and is checked as a profile the second.
        if (missing.removeOne(line))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        const QString where = QStringLiteral("profile line %1 \"%2\"").arg(i + 1).arg(line);
        // The shortest valid start is a type letter and one character, as in "Cx=", where eq is 2.
        // A line with no '=' gives -1 and stops here too, before line[0] is read, so an empty line
        // does no harm.
        if (eq < 2 || !QStringLiteral("CBA").contains(line[0]))
            return where + QStringLiteral(" is not a type letter and name = progress");
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (value.size() != 33 || !QRegularExpression(QStringLiteral("^[ft]+$")).match(value).hasMatch())
            return where + QStringLiteral(" does not hold 33 letters f or t");
        // Compared in lower case, so "CAnn" and "Cann" count as the same profile.
        if (keys.contains(key.toLower()))
            return where + QStringLiteral(" repeats a profile");
        keys.insert(key.toLower());
        // The file's raw text is not enough: the INI reader must also find the same value under
        // this key.
        const QString read = read_ini_value(path, QStringLiteral("orvan"), key);
        if (read != value)
            return where + QStringLiteral(" reads back as \"%1\"").arg(read);
    }
    // Whatever was not struck off in the loop has been lost or changed by the program.
    if (!missing.isEmpty())
        return QStringLiteral("the line \"%1\" the file started with is gone").arg(missing.constFirst());
    return {};
}

StormDriver::StormDriver(quint32 seed, Starter restart)
    : random_(seed), seed_(seed), restart_(std::move(restart))
{
    // The ring is emptied so that a report names only this driver's seed and events. The seed
    // fixes the random choices, but a replay also depends on the program showing the same windows
    // at the same points.
    g_ring_title = "seed " + std::to_string(seed) + ", last events:";
    g_ring_next = 0;
    g_ring_count = 0;
}

StormDriver::~StormDriver()
{
    // With the count at 0, a death after the storm is not reported as the storm's.
    g_ring_count = 0;
}

QString StormDriver::replay_note() const
{
    // Read this before another driver is created, as its constructor empties the ring.
    return QString::fromStdString(ring_text());
}

void StormDriver::note(const QString& event)
{
    // "#12 d2" is the twelfth event, sent while an earlier one's handler was still waiting.
    // Callers note an event before sending it, so the one that kills the program is the last in
    // the list.
    const QString line = QStringLiteral("#%1 d%2 %3").arg(sent_).arg(depth_).arg(event);
    g_ring[g_ring_next] = line.toStdString();
    g_ring_next = (g_ring_next + 1) % kRingSize;
    ++g_ring_count;
}

void StormDriver::fail(const QString& why)
{
    // The first reason is kept, since later ones may only follow from it.
    if (failure_.isEmpty())
        failure_ = why;
    finished_ = true;
    loop_.quit();
}

bool StormDriver::run(int events)
{
    total_ = events;
    sent_ = 0;
    finished_ = false;
    failure_.clear();
    idle_turns_ = 0;
    // Scripted, the program's timers tick only when the storm runs time;
    // real players move on by the clock, and the timers with them.
    if (!g_real_players)
        qApp->installEventFilter(this);
    // Queued before the loop starts, so the first step runs inside loop_.
    QTimer::singleShot(0, this, &StormDriver::step);
    // Something may end the loops early (a quit of the program): go on.
    while (!finished_)
        loop_.exec();
    // loop_ can only return once the nested handlers have. A drain() still queued then finds the
    // flag down and does nothing.
    draining_ = false;
    qApp->removeEventFilter(this);
    if (failure_.isEmpty()) {
        // Catches warnings given while draining, when step() no longer collects them.
        const QStringList said = take_storm_warnings();
        if (!said.isEmpty())
            fail(QStringLiteral("Qt said: ") + said.join(QStringLiteral(" | ")));
    }
    if (failure_.isEmpty())
        check_program();
    return failure_.isEmpty();
}

// After the storm: the program still answers on a window of its own.
bool StormDriver::check_program()
{
    // Windows waiting on deleteLater() go first, asked for by name because processEvents() may
    // leave such deletions pending. What follows then concerns only the windows that remain.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (loaded_forms().isEmpty()) {
        note(QStringLiteral("the program had ended: started again"));
        ++depth_;
        restarting_ = true;
        restart_();
        restarting_ = false;
        --depth_;
        QCoreApplication::processEvents();
    }
    // A zero timer can fire only if events are still delivered. It gets five seconds to do so.
    bool answered = false;
    QTimer::singleShot(0, this, [&answered] { answered = true; });
    QElapsedTimer clock;
    clock.start();
    while (!answered && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    bool shown = false;
    for (KForm* form : loaded_forms())
        shown = shown || form->isVisible();
    if (!answered)
        fail(QStringLiteral("the event loop no longer runs"));
    else if (!shown)
        fail(QStringLiteral("no window of the program is on screen"));
    const QStringList said = take_storm_warnings();
    if (!said.isEmpty())
        fail(QStringLiteral("Qt said: ") + said.join(QStringLiteral(" | ")));
    return failure_.isEmpty();
}

void StormDriver::step()
{
    if (finished_)
        return;
    // While restart_() runs, a start that lets events through would otherwise receive input in
    // half-built windows. Such turns, like the idle ones, are passed over without counting as
    // events.
    if (restarting_ || idle_turns_ > 0) {
        if (!restarting_)
            --idle_turns_;
        QTimer::singleShot(0, this, &StormDriver::step);
        return;
    }
    if (sent_ >= total_) {
        finished_ = true;
        loop_.quit();
        // This step is then running inside a handler with an event loop of its own. The quit above
        // marks loop_ to end, but it cannot return before that handler does.
        if (depth_ > 0) {
            // A handler is still waiting; let time run until it returns.
            draining_ = true;
            drain_turns_ = 0;
            QTimer::singleShot(0, this, &StormDriver::drain);
        }
        return;
    }
    // Scheduled first, so the next event can land while this one's handler
    // waits, as a user's would. Now and then the user pauses for a while:
    // turns of the event loop, not milliseconds.
    if (random_.bounded(20) == 0)
        idle_turns_ = int(random_.bounded(5, 120));
    QTimer::singleShot(0, this, &StormDriver::step);
    // An event sent from the outer loop runs at depth 1; one that lands while a handler waits runs
    // at 2 or more.
    ++sent_;
    ++depth_;
    max_depth_ = qMax(max_depth_, depth_);
    act();
    --depth_;
    // A nested step may have ended the storm while act() was waiting. The outer steps then unwind
    // without further checks.
    if (finished_)
        return;
    const QStringList said = take_storm_warnings();
    if (!said.isEmpty()) {
        fail(QStringLiteral("Qt said: ") + said.join(QStringLiteral(" | ")));
        return;
    }
    // Nested events are checked too, so the file must be well formed even while an outer handler
    // is still waiting.
    const QString profile = check_profile_file(profile_path_, kept_lines_);
    if (!profile.isEmpty()) {
        fail(profile);
        return;
    }
    if (program_check_) {
        const QString wrong = program_check_();
        if (!wrong.isEmpty())
            fail(wrong);
    }
}

void StormDriver::drain()
{
    if (!draining_)
        return;
    // A question a dialog of Qt's own waits on ("replace the file?") is
    // answered as a user leaving would: with Cancel, so its loop returns.
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()); modal && modal->isVisible())
        modal->reject();
    // The limit turns a wait that would never end into a failed storm instead of a hung test run.
    if (++drain_turns_ > kDrainTurns) {
        draining_ = false;
        failure_ =
            QStringLiteral("a handler still waits %1 turns of time after the last event").arg(kDrainTurns);
        unload_all_forms();
        return;
    }
    // Queued before time runs, as in step(): a timer fired by run_time() may itself start a wait,
    // and draining has to go on inside it.
    QTimer::singleShot(0, this, &StormDriver::drain);
    run_time();
}

void StormDriver::act()
{
    // Only at depth 1. Deeper down, a handler of the program that ended has not returned yet, and
    // a new start would run on top of it.
    if (depth_ == 1 && loaded_forms().isEmpty()) {
        ++restarts_;
        note(QStringLiteral("the program ended: started again"));
        restarting_ = true;
        restart_();
        restarting_ = false;
        return;
    }
    QWidget* window = top_window();
    if (auto* files = qobject_cast<QFileDialog*>(window)) {
        // Qt's own file dialog is not ours to storm, and driven at random it
        // can climb out of the test's home and write anywhere: cancel it.
        note(QStringLiteral("file dialog: cancelled"));
        files->reject();
        return;
    }
    if (!window) {
        note(QStringLiteral("nothing on screen: time runs"));
        // Having no window for a moment is allowed. The count restarts whenever one is seen, so it
        // takes 51 blank steps at the outer level to fail.
        if (depth_ == 1 && ++blank_steps_ > 50)
            fail(QStringLiteral("the program is loaded but shows no window"));
        run_time();
        return;
    }
    blank_steps_ = 0;
    const QString name = window->objectName();
    if (!name.isEmpty() && !windows_seen_.contains(name))
        windows_seen_.append(name);
    if (depth_ > 12) {
        // Deep in waits: let them end rather than nest further.
        run_time();
        return;
    }
    // Out of 100: 34 mouse, 12 hover, 30 key, 8 typing, 15 time and 1 close box. Closing is rare
    // because it can end the program and bring on a restart.
    const quint32 roll = random_.bounded(100);
    if (roll < 34)
        mouse(window);
    else if (roll < 46)
        hover(window);
    else if (roll < 76)
        key(window);
    else if (roll < 84)
        type_text(window);
    else if (roll < 99)
        run_time();
    else
        close_box(window);
}

QWidget* StormDriver::top_window()
{
    // A modal window or a popup comes first, since it would keep input from the windows behind it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QList<QWidget*> shown;
    // Input is sent through the window handle, so a widget without one cannot be a target.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && w->windowType() != Qt::ToolTip &&
            w->windowType() != Qt::Desktop)
            shown.append(w);
    if (shown.isEmpty())
        return nullptr;
    QWidget* active = QApplication::activeWindow();
    if (active && shown.contains(active) && random_.bounded(10) < 8)
        return active;
    // Reached when no listed window is active, or in two draws out of ten when one is. Two times
    // in three it takes the last window in Qt's list, otherwise a random one.
    return random_.bounded(3) ? shown.constLast() : shown[int(random_.bounded(qsizetype(shown.size())))];
}

QWidget* StormDriver::pick_widget(QWidget* window)
{
    // A weighted draw. With the window (1), a label (1) and a button (4), the total is 6: a roll
    // of 0 takes the window, 1 the label and 2 to 5 the button. The window itself is in the list,
    // so there is always a choice.
    QList<QWidget*> choices{window};
    QList<int> weights{1};
    int total = 1;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren() also goes into child dialogs, whose widgets belong to another window and
        // cannot be reached through this one's handle.
        if (w->window() != window || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        const int weight = interactive(w) ? 4 : 1;
        choices.append(w);
        weights.append(weight);
        total += weight;
    }
    int roll = int(random_.bounded(total));
    for (int i = 0; i < choices.size(); ++i) {
        roll -= weights[i];
        if (roll < 0)
            return choices[i];
    }
    return window;
}

QPoint StormDriver::pick_point(QWidget* window, QString* what)
{
    // One time in ten any pixel will do, which also reaches the gaps between widgets.
    if (random_.bounded(10) == 0) {
        const QPoint p(int(random_.bounded(qMax(1, window->width()))),
                       int(random_.bounded(qMax(1, window->height()))));
        *what = QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
        return p;
    }
    QWidget* target = pick_widget(window);
    const QPoint local(int(random_.bounded(qMax(1, target->width()))),
                       int(random_.bounded(qMax(1, target->height()))));
    QPoint p = target->mapTo(window, local);
    // A child may stick out of its window. The point is moved to the nearest pixel inside, for a
    // width of 300 between 0 and 299.
    p.setX(qBound(0, p.x(), qMax(0, window->width() - 1)));
    p.setY(qBound(0, p.y(), qMax(0, window->height() - 1)));
    *what = QStringLiteral("(%1,%2) on %3").arg(p.x()).arg(p.y()).arg(widget_path(target));
    return p;
}

void StormDriver::mouse(QWidget* window)
{
    QPointer<QWindow> handle = window->windowHandle();
    QString where;
    const QPoint at = pick_point(window, &where);
    const quint32 roll = random_.bounded(100);
    const Qt::MouseButton button =
        roll < 90 ? Qt::LeftButton : (roll < 97 ? Qt::RightButton : Qt::MiddleButton);
    const Qt::KeyboardModifiers modifiers =
        random_.bounded(20) == 0 ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers();
    const char* button_name = button == Qt::LeftButton ? "L" : (button == Qt::RightButton ? "R" : "M");
    const quint32 kind = random_.bounded(100);
    if (kind < 75) {
        note(QStringLiteral("%1 click %2 %3").arg(widget_path(window), button_name, where));
        send_click(handle, button, modifiers, at);
    } else if (kind < 88) {
        note(QStringLiteral("%1 double-click %2 %3").arg(widget_path(window), button_name, where));
        send_mouse(handle, QEvent::MouseButtonPress, button, modifiers, at);
        send_mouse(handle, QEvent::MouseButtonRelease, button, modifiers, at);
        // The second click goes through send_click() for the gap it leaves afterwards, so the next
        // event's press does not join this double-click.
        send_click(handle, button, modifiers, at);
    } else {
        QString to_where;
        const QPoint to = pick_point(window, &to_where);
        note(QStringLiteral("%1 drag %2 %3 to %4").arg(widget_path(window), button_name, where, to_where));
        send_mouse(handle, QEvent::MouseButtonPress, button, modifiers, at);
        // The stop halfway gives the program a movement with the button held, not just a jump to
        // the end.
        send_mouse(handle, QEvent::MouseMove, button, modifiers, (at + to) / 2);
        send_mouse(handle, QEvent::MouseMove, button, modifiers, to);
        send_mouse(handle, QEvent::MouseButtonRelease, button, modifiers, to);
        // The same gap as after send_click(), which a drag does not use.
        g_stamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    }
}

void StormDriver::hover(QWidget* window)
{
    QPointer<QWindow> handle = window->windowHandle();
    const int moves = 1 + int(random_.bounded(4));
    QStringList path;
    QList<QPoint> points;
    for (int i = 0; i < moves; ++i) {
        QString where;
        points << pick_point(window, &where);
        path << where;
    }
    // All points are drawn before the first move goes out, so the log has the whole path even if a
    // handler destroys the window on the way.
    note(QStringLiteral("%1 move %2").arg(widget_path(window), path.join(QStringLiteral(" then "))));
    for (const QPoint& at : points)
        send_mouse(handle, QEvent::MouseMove, Qt::NoButton, {}, at);
}

void StormDriver::key(QWidget* window)
{
    // Used for the log only: the key is sent to the window, and Qt passes it to whatever has the
    // focus.
    const QWidget* focus = QApplication::focusWidget();
    const QString on = focus ? widget_path(focus) : QStringLiteral("no focus");
    if (random_.bounded(4) == 0) {
        // sizeof counts the terminating zero, which must not be drawn.
        const char c = kTyped[random_.bounded(qsizetype(sizeof kTyped - 1))];
        note(QStringLiteral("%1 key '%2' to %3").arg(widget_path(window)).arg(QLatin1Char(c)).arg(on));
        send_key(window, QTest::asciiToKey(c), {}, c);
        return;
    }
    const KeyChoice& k = kKeys[random_.bounded(qsizetype(std::size(kKeys)))];
    note(QStringLiteral("%1 key %2 to %3").arg(widget_path(window), QLatin1String(k.name), on));
    send_key(window, k.key, k.modifiers, 0);
}

// Press and release, each only while the window is still there (a handler
// may unload it between the two).
void StormDriver::send_key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers, char text)
{
    QPointer<QWindow> handle = window->windowHandle();
    const QString chars = text ? QString(QLatin1Char(text)) : QString();
    const std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                             {Qt::AltModifier, Qt::Key_Alt}};
    // What is held so far. Shift+Tab goes out as Shift down, Tab down, Tab up, Shift up; Tab
    // reports Shift as held, while Shift's own two events do not.
    Qt::KeyboardModifiers down;
    for (const auto& [modifier, modifier_key] : held) {
        if (modifiers.testFlag(modifier)) {
            send_key_event(handle, true, modifier_key, down, QString());
            down |= modifier;
        }
    }
    send_key_event(handle, true, key, modifiers, chars);
    send_key_event(handle, false, key, modifiers, chars);
    for (const auto& [modifier, modifier_key] : held) {
        if (modifiers.testFlag(modifier)) {
            down &= ~modifier;
            send_key_event(handle, false, modifier_key, down, QString());
        }
    }
}

void StormDriver::type_text(QWidget* window)
{
    QString text;
    const int length = 1 + int(random_.bounded(12));
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(kTyped[random_.bounded(qsizetype(sizeof kTyped - 1))]);
    const bool enter = random_.bounded(3) == 0;
    note(QStringLiteral("%1 types \"%2\"%3")
             .arg(widget_path(window), text, enter ? QStringLiteral(" + Return") : QString()));
    // A typed character may close and delete the window, so this is tested before each key that
    // follows.
    QPointer<QWidget> alive = window;
    for (QChar c : text) {
        if (!alive)
            return;
        send_key(window, QTest::asciiToKey(c.toLatin1()), {}, c.toLatin1());
    }
    if (enter && alive)
        send_key(window, Qt::Key_Return, {}, 0);
}

// A pause: every running timer of the program's windows fires, the scripted
// players move on, and posted events are delivered.
void StormDriver::run_time()
{
    const int rounds = 1 + int(random_.bounded(4));
    note(QStringLiteral("time runs (%1 rounds)").arg(rounds));
    for (int r = 0; r < rounds; ++r) {
        // Collected first and held by guarded pointers, because a tick may stop, delete or create
        // timers. Each one is tested again just before it fires.
        QList<QPointer<QTimer>> timers;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QTimer* timer : top->findChildren<QTimer*>())
                if (timer->isActive())
                    timers.append(timer);
        for (const QPointer<QTimer>& timer : timers) {
            if (!timer || !timer->isActive())
                continue;
            // A QTimer takes an event with its own id as a real tick, so it fires now, however
            // long its interval is.
            QTimerEvent tick(timer->timerId());
            // Restored, not cleared: a tick may wait and let another run_time() run inside it,
            // whose end must not mark this one as over.
            const bool outer = running_time_;
            running_time_ = true;
            QCoreApplication::sendEvent(timer, &tick);
            running_time_ = outer;
        }
        QList<QPointer<FakeMediaPlayer>>& players = fake_players();
        players.removeAll(nullptr);
        // A copy, since a player's signals may make the program create another, which would add to
        // the shared list during the loop.
        const QList<QPointer<FakeMediaPlayer>> playing = players;
        for (const QPointer<FakeMediaPlayer>& player : playing) {
            if (!player || player->playState() != MediaPlayer::Playing)
                continue;
            // One time in ten the clip runs to its end; otherwise it moves on by 0.1 to 4.0
            // seconds.
            if (random_.bounded(10) == 0)
                player->run_to_end();
            else
                player->advance(0.1 * (1 + random_.bounded(40)));
        }
    }
    if (g_real_players) {
        // Real players move on by the clock: open, play, reach an end.
        QElapsedTimer clock;
        clock.start();
        // One pause in eight is long, 800 to 2999 ms, so that short clips can reach their end; the
        // others take 20 to 399 ms. While draining, finished_ is already set and the wait is
        // skipped.
        const int ms =
            random_.bounded(8) == 0 ? int(random_.bounded(800, 3000)) : int(random_.bounded(20, 400));
        while (clock.elapsed() < ms && !finished_)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool StormDriver::eventFilter(QObject* watched, QEvent* event)
{
    // A tick of a window's timer that the clock, not the storm, brought.
    if (event->type() == QEvent::Timer && !running_time_ && qobject_cast<QTimer*>(watched)) {
        // Only timers with a widget somewhere above them are held back. Others tick by the clock
        // as usual.
        for (QObject* owner = watched->parent(); owner; owner = owner->parent())
            if (owner->isWidgetType())
                return true;
    }
    return QObject::eventFilter(watched, event);
}

void StormDriver::close_box(QWidget* window)
{
    // A window without a close box gets a key press instead, so the draw is not wasted.
    if (!has_close_box(window))
        return key(window);
    QPointer<QWindow> handle = window->windowHandle();
    note(QStringLiteral("%1 close box").arg(widget_path(window)));
    QCloseEvent close;
    // Sent to the window handle, as the window system would, so the program can still refuse to
    // close.
    QCoreApplication::sendEvent(handle, &close);
}
