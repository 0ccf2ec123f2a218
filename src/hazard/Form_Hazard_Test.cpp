/*
 * Shows a mock hazard test: a break that can be skipped, then clips with flags for the clicks,
 * pauses between them and a closing step. Key presses, clicks, timer ticks and the player's end
 * signal go to steps_, and carry_out turns the orders it returns into changes on screen and in the
 * player. carry_out then sets the five timers to what steps_.timers() asks for, so handlers do not
 * start timers themselves. Clips are written to the history in pause_over, the total on the Finish
 * order, after which the opener given to set_results_opener is called.
 */
#include "Form_Hazard_Test.h"
#include "access/AccessibleWidgets.h"

#include "Ctrl_EndHazardTest.h"

#include "content/MediaPlayers.h"
#include "content/QtMediaPlayer.h"
#include "content/extract_media.h"
#include "hazard/hazard_history.h"
#include "hazard/hazard_run.h"
#include "hazard/hazard_windows.h"
#include "profile/signed_in_profile.h"
#include "shell/UiHelpers.h"
#include "shell/final_test_flags.h"
#include "shell/twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {
// Held in a function so that it is built on first use, however early set_results_opener is called.
// It is shared by all windows of this class.
std::function<void()>& results_opener()
{
    static std::function<void()> open;
    return open;
}
} // namespace

// Replaces the opener set before. With an empty one the test ends without opening anything.
void Form_Hazard_Test::set_results_opener(std::function<void()> open)
{
    results_opener() = std::move(open);
}

namespace {
constexpr int kBarTwips = 500;
constexpr int kMarkerWidthTwips = 465;
constexpr int kMarkerHeightTwips = 405;
constexpr int kMarkerGapTwips = 15;
constexpr int kMarkerDropTwips = 20;
constexpr double kStartSeek = 0.1;

const QString kBreakOnOwn = QStringLiteral("This is the Hazard Perception part of the Theory Test. You "
                                           "may take a break of up to 3 minutes before "
                                           "you start. To skip this, please click the mouse.");
const QString kBreakAfterTheory = QStringLiteral("You have completed the question section of the theory "
                                                 "test. You may take a break of up to 3 minutes "
                                                 "before continuing to the hazard section. You can continue "
                                                 "at any time by clicking the mouse.");

// Draws in fractions of the size, so the flag fits whatever the layout scale: at a width of 100
// the pole stands at x = 22 and the pennant runs from 25 to 92.
QPixmap flag_picture(const QSize& size)
{
    QPixmap pixmap = drawing_surface(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.drawLine(QPointF(w * 0.22, h * 0.08), QPointF(w * 0.22, h * 0.95));
    QPainterPath pennant;
    pennant.moveTo(w * 0.25, h * 0.1);
    pennant.lineTo(w * 0.92, h * 0.3);
    pennant.lineTo(w * 0.25, h * 0.55);
    pennant.closeSubpath();
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(220, 30, 30));
    p.drawPath(pennant);
    return pixmap;
}

// The text lets the mouse through, so a press on it still reaches the form as a click.
QLabel* screen_label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                     const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

// The clips are drawn here, once, so one window is one test. A player passed in without a parent
// becomes the window's child and is deleted with it; one that has a parent stays with its owner.
Form_Hazard_Test::Form_Hazard_Test(const HazardValues& values, const FinalTestFlags& final_flags,
                                   MediaPlayer* player)
    : KForm(QStringLiteral("Form_Hazard_Test"), nullptr, Qt::Window | Qt::FramelessWindowHint),
      profile_(values.profile), run_(values.run), history_(values.history), final_flags_(final_flags),
      steps_(values.run, draw_hazard_test())
{
    setWindowTitle(QStringLiteral("Kerbo! with Orvan Hazard Perception Test"));
    // The history opens now, before any clip plays: its first opening writes
    // to disk, which must not hold up the picture.
    history_.store().open();
    paint_background(this, Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    // With a player passed in, picture_ stays null and build supplies a plain black widget for it.
    if (player) {
        player_ = player;
        if (!player_->parent())
            player_->setParent(this);
    } else {
        // From the one factory, so tests can put a scripted player here.
        // Presses on the picture belong to the click area beneath.
        player_ = create_media_player(this, this);
        set_clip_player_look(player_);
        picture_ = media_picture(player_);
        if (auto* qt_player = qobject_cast<QtMediaPlayer*>(player_))
            connect(qt_player, &QtMediaPlayer::MouseMove, this, [this] { move_pointer_to_bar(100); });
    }
    player_->setVolume(50);
    // Should the media end before the watch sees its last half second, the
    // clip still ends.
    connect(player_, &MediaPlayer::EndOfStream, this,
            [this] { carry_out(steps_.media_ended(player_->duration())); });
    // Comes after the player is chosen, since build looks at picture_, and before the first use of
    // a label.
    build();

    label_start_->setText(final_flags_.hazard_only ? kBreakOnOwn : kBreakAfterTheory);
    // The run may hold the clips of an earlier test; the report starts empty.
    run_.hazard_clip = false;
    clear_hazard_report(run_);
    lay_out();
    // An empty list carries out nothing but still sets the timers, which starts those the opening
    // phase needs.
    carry_out({});
}

void Form_Hazard_Test::build()
{
    if (!picture_) {
        picture_ = new QWidget(this);
        paint_background(picture_, Qt::black);
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    picture_->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    picture_->hide();

    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("Shape2"));
    paint_background(bar_, vb_colour(0x808080));
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* first_marker = new QLabel(this);
    first_marker->setObjectName(QStringLiteral("Shape3(0)"));
    first_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    first_marker->resize(twips_size(kMarkerWidthTwips, kMarkerHeightTwips));
    first_marker->setPixmap(flag_picture(first_marker->size()));
    first_marker->hide();
    // The first marker is never deleted: later ones copy its size and picture, and remove_markers
    // only hides it.
    markers_.append(first_marker);

    label_start_ = screen_label(this, QStringLiteral("Label_start"), kBreakAfterTheory, arial(18), Qt::white);
    label_time_ =
        screen_label(this, QStringLiteral("Label_time"), QStringLiteral("3:00"), arial(36, true), Qt::white);
    label_time_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_ = screen_label(this, QStringLiteral("Label1"), QString(), arial(120, true), Qt::white);
    label1_->hide();
    label_error_[0] =
        screen_label(this, QStringLiteral("Label_error(0)"), mock_void_message(), arial(18), Qt::white);
    label_error_[1] = screen_label(this, QStringLiteral("Label_error(1)"), QStringLiteral("X"),
                                   arial(110, true), QColor(230, 20, 20));
    label_error_[0]->hide();
    label_error_[1]->hide();

    // The click area lies over everything but "X".
    click_area_ = new QWidget(this);
    click_area_->setObjectName(QStringLiteral("Image1"));
    // The press falls through to the form, where mousePressEvent takes it; the widget itself
    // serves as the target for spoken announcements.
    click_area_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label2_ = screen_label(this, QStringLiteral("Label2"), QStringLiteral("X"), arial(20, true), Qt::white);
    // Takes back what screen_label set: "X" must receive the mouse for its cursor, its tooltip and
    // its press.
    label2_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    label2_->setCursor(Qt::PointingHandCursor);
    label2_->setToolTip(QStringLiteral("End the test"));
    // The video draws in a window of its own, which would cover a plain
    // child; "X" gets its own window, on a black ground, to stay in front.
    label2_->setStyleSheet(QStringLiteral("color: white; background: black;"));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        label2_->setAttribute(Qt::WA_NativeWindow);
    label2_->installEventFilter(this);
    end_card_ = new Ctrl_EndHazardTest(this);
    end_card_->hide();

    // Milliseconds for countdown, watch, pause, evaluation and break, in that order. Slot 0 is a
    // filler so that the index equals the number in the timer's name.
    const std::array<int, 6> intervals{0, 1000, 300, 5000, 100, 1000};
    for (int n = 1; n <= 5; ++n) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer%1").arg(n));
        timer->setInterval(intervals[size_t(n)]);
        timers_[size_t(n)] = timer;
    }
    connect(timers_[1], &QTimer::timeout, this, &Form_Hazard_Test::countdown_tick);
    connect(timers_[2], &QTimer::timeout, this, &Form_Hazard_Test::watch_tick);
    connect(timers_[3], &QTimer::timeout, this, &Form_Hazard_Test::pause_over);
    connect(timers_[4], &QTimer::timeout, this, &Form_Hazard_Test::evaluate_tick);
    connect(timers_[5], &QTimer::timeout, this, &Form_Hazard_Test::break_tick);
}

// Null for a number outside 1 to 5.
QTimer* Form_Hazard_Test::timer(int n) const
{
    return n >= 1 && n <= 5 ? timers_[size_t(n)] : nullptr;
}

// Places everything for the present size, and may run at any moment of the test. Outside a clip
// the picture is put below the window's lower edge, unless it is showing.
void Form_Hazard_Test::lay_out()
{
    const int w = width();
    const int h = height();
    const int bar = twips(kBarTwips);
    if (steps_.phase() == MockTestSteps::Phase::Clip || !picture_->isHidden())
        picture_->setGeometry(0, 0, w, h - bar);
    else
        picture_->setGeometry(0, h + twips(100), w, h - bar);
    bar_->setGeometry(0, h - bar, w, bar);
    // Flags stand 465 + 15 = 480 twips apart, so the one with index 3 begins at 1440. show_marker
    // uses the same sum, and the two must agree or flags would jump on a resize.
    for (int i = 0; i < markers_.size(); ++i)
        markers_[i]->move(twips(kMarkerWidthTwips + kMarkerGapTwips) * i, h - bar + twips(kMarkerDropTwips));
    click_area_->setGeometry(rect());
    // In twips, so the texts keep their room at any layout scale.
    const int text_width = qMin(w - twips(600), twips(9600));
    label_start_->setGeometry((w - text_width) / 2, h / 2 - twips(1350), text_width, twips(2700));
    label_time_->setGeometry(twips(360), twips(240), twips(3600), twips(1050));
    label1_->setGeometry(0, h / 2 - twips(1800), w, twips(3600));
    label2_->setGeometry(w - twips(900), twips(120), twips(780), twips(720));
    label_error_[1]->setGeometry(0, h / 2 - twips(3300), w, twips(2700));
    label_error_[0]->setGeometry((w - text_width) / 2, h / 2 - twips(450), text_width, twips(1800));
    for (QLabel* marker : markers_)
        marker->raise();
    // Raised last, so that no flag or picture covers the way out.
    label2_->raise();
}

void Form_Hazard_Test::resizeEvent(QResizeEvent* event)
{
    KForm::resizeEvent(event);
    lay_out();
}

void Form_Hazard_Test::move_pointer_to_bar(int x)
{
    // Keeps presses off the picture; some platforms ignore it, and nothing
    // depends on it.
    if (!isVisible())
        return;
    QCursor::setPos(mapToGlobal(QPoint(x, height() - twips(kBarTwips) / 2)));
}

// Carries out the orders in sequence, then matches the timers to the phase. OpenClip reports back
// to steps_ and runs the resulting orders in a nested call before the next one here. The guarded
// pointer is checked before each order, as the one before may have closed the window.
void Form_Hazard_Test::carry_out(const MockActions& actions)
{
    QPointer<Form_Hazard_Test> self(this);
    for (const MockAction& action : actions) {
        if (!self || is_unloading())
            return;
        switch (action.order) {
        case MockOrder::PointerToBar:
            move_pointer_to_bar(width() / 2);
            break;
        case MockOrder::ShowBreakTime:
            label_time_->setText(action.text);
            break;
        case MockOrder::HideBreak:
            label_start_->hide();
            label_time_->hide();
            break;
        case MockOrder::OpenClip:
            open_clip(action.text);
            break;
        case MockOrder::ShowDigit:
            label1_->show();
            label1_->raise();
            label1_->setText(action.text);
            break;
        case MockOrder::HideDigit:
            label1_->hide();
            break;
        case MockOrder::StartClip:
            label1_->hide();
            // Position and picture are set before play, so the clip does not start while still out
            // of sight.
            player_->setCurrentPosition(kStartSeek);
            picture_->setGeometry(0, 0, width(), height() - twips(kBarTwips));
            picture_->show();
            label2_->raise();
            player_->play();
            announce(click_area_,
                     QStringLiteral("Clip %1 of %2 starting").arg(steps_.clip_number()).arg(kHazardTestClips),
                     false);
            break;
        case MockOrder::ShowMarker:
            show_marker(action.number);
            break;
        case MockOrder::RemoveMarkers:
            remove_markers();
            break;
        case MockOrder::StopMedia:
            // With the flag set, a player that has no media is left alone; without it, the player
            // is emptied and stopped regardless.
            if (!action.flag || !player_->URL().isEmpty()) {
                player_->setURL(QString());
                player_->stop();
            }
            break;
        case MockOrder::StopIfPlaying:
            // Judged by the position, not the play state: a clip opened and held at 0 is not
            // touched.
            if (player_->currentPosition() > 0)
                player_->stop();
            break;
        case MockOrder::HidePicture:
            picture_->hide();
            // Moved below the window as well as hidden, the same place lay_out gives it outside a
            // clip.
            picture_->move(0, height() + twips(100));
            break;
        case MockOrder::ShowMessage:
            show_message(action.text, action.flag);
            break;
        case MockOrder::HideMessage:
            label_error_[0]->hide();
            label_error_[1]->hide();
            break;
        case MockOrder::Finish:
            // The timers stop first, so no tick reaches steps_ while the test closes. The total is
            // written before the results open, and the window unloads last. The return skips the
            // timer update below, which could start them again.
            for (QTimer* timer : timers_)
                if (timer)
                    timer->stop();
            if (!player_->URL().isEmpty())
                player_->setURL(QString());
            history_.hazard_total(history_profile(profile_), mock_hazard_total(profile_, run_)); // History
            if (results_opener())
                results_opener()();
            unload();
            return;
        }
    }
    // The loop checks only before an order; the last one may have closed the window too.
    if (!self || is_unloading())
        return;
    // Each timer runs while the steps' phase needs it.
    const MockTestSteps::Timers want = steps_.timers();
    // Slot 0 pads the array here as well, so n picks the same timer in both.
    const std::array<bool, 6> running{false,      want.countdown, want.watch,
                                      want.pause, want.evaluate,  want.break_time};
    for (int n = 1; n <= 5; ++n) {
        QTimer* timer = timers_[size_t(n)];
        // A timer already running is left alone. Starting it again would begin its interval anew,
        // and each click or tick of another timer would put off the end of the 5 s pause.
        if (running[size_t(n)] && !timer->isActive())
            timer->start();
        else if (!running[size_t(n)] && timer->isActive())
            timer->stop();
    }
}

// Tells steps_ how the opening went: an empty text means the clip is ready, anything else is the
// reason it is not. That is why a failure without a reason gets a text of its own, or it would
// pass for success.
void Form_Hazard_Test::open_clip(const QString& file_name)
{
    QString name = file_name;
    const QString path = extract_media(name);
    if (path.isEmpty()) {
        const QString why = extract_media_problem();
        carry_out(
            steps_.clip_opened(why.isEmpty() ? QStringLiteral("its video is not in this program") : why));
        return;
    }
    player_->setURL(path);
    // Opened but held still: the clip is heard only once it is seen.
    player_->pause();
    carry_out(steps_.clip_opened(QString()));
}

void Form_Hazard_Test::break_tick()
{
    carry_out(steps_.break_tick(player_->currentPosition()));
}

// Reached from the mouse and the space bar. What a press means, such as ending the break or
// marking a hazard, is settled by steps_ from its phase.
void Form_Hazard_Test::Image1_MouseDown()
{
    carry_out(steps_.click(player_->currentPosition()));
}

// Makes one new label when the index is past the end, so indices are expected to rise by one from
// 0. The label is taken from the list within bounds, while the place follows the index itself:
// index 2 begins at 960 twips.
void Form_Hazard_Test::show_marker(int index)
{
    if (index > 0 && index >= markers_.size()) {
        auto* marker = new QLabel(this);
        marker->setObjectName(QStringLiteral("Shape3(%1)").arg(index));
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->resize(markers_[0]->size());
        marker->setPixmap(markers_[0]->pixmap());
        markers_.append(marker);
    }
    QLabel* marker = markers_[qMin(index, int(markers_.size()) - 1)];
    marker->move(twips(kMarkerWidthTwips + kMarkerGapTwips) * index,
                 height() - twips(kBarTwips) + twips(kMarkerDropTwips));
    marker->show();
    marker->raise();
    label2_->raise();
}

// Goes back to the single first marker, hidden and ready to be shown as index 0 for the next clip.
void Form_Hazard_Test::remove_markers()
{
    while (markers_.size() > 1)
        delete markers_.takeLast();
    markers_[0]->hide();
}

void Form_Hazard_Test::next_clip()
{
    carry_out(steps_.next_clip());
}

void Form_Hazard_Test::countdown_tick()
{
    carry_out(steps_.countdown_tick());
}

// Only feeds the position to steps_, every 100 ms while the phase asks for it; there are no orders
// to carry out.
void Form_Hazard_Test::evaluate_tick()
{
    steps_.evaluate(player_->currentPosition());
}

// Length, position and error are read together, so steps_ judges the end or failure of a clip from
// one moment. EndOfStream is the second way for a clip to end.
void Form_Hazard_Test::watch_tick()
{
    carry_out(steps_.watch_tick({player_->duration(), player_->currentPosition(), player_->errorText()}));
}

void Form_Hazard_Test::end_clip()
{
    carry_out(steps_.end_clip());
}

// Raises the text and then the cross, as the picture may have been raised over them; without red_x
// a cross from an earlier message is hidden.
void Form_Hazard_Test::show_message(const QString& text, bool red_x)
{
    label_error_[0]->setText(text);
    label_error_[0]->show();
    label_error_[0]->raise();
    label_error_[1]->setVisible(red_x);
    if (red_x)
        label_error_[1]->raise();
}

void Form_Hazard_Test::pause_over()
{
    // Both numbers are read before steps_.pause_over, which may move on to the next clip. If the
    // count rose, say from 2 to 3, the clip just ended was booked and its report is entry 3, since
    // the entries used here start at 1.
    const int booked = steps_.booked_clips();
    const int clip = steps_.clip_number();
    const MockActions actions = steps_.pause_over();
    if (steps_.booked_clips() > booked) // History
        history_.clip(history_profile(profile_),
                      {steps_.test_clips()[size_t(clip)].file_name, ClipContext::MockTest,
                       run_.hazard_report_clips[size_t(booked + 1)], QDateTime::currentDateTime()});
    // Left until the clip is in the history, because these orders may finish the test, which
    // writes the total and unloads the window.
    carry_out(actions);
}

// Used by "X" and by a request to close the window, so both end the test through steps_.
void Form_Hazard_Test::Label2_Click()
{
    carry_out(steps_.end_pressed());
}

void Form_Hazard_Test::mousePressEvent(QMouseEvent*)
{
    Image1_MouseDown();
}

bool Form_Hazard_Test::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label2_ && event->type() == QEvent::MouseButtonPress) {
        Label2_Click();
        // Taken here, the press does not travel on to the form, where it would count as a click on
        // the clip.
        return true;
    }
    return KForm::eventFilter(watched, event);
}

// Space repeats are swallowed, not passed to the base class. Escape brings up the end card as long
// as the test has not ended.
void Form_Hazard_Test::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // A held key repeats; only a real press is a click.
        if (!event->isAutoRepeat())
            Image1_MouseDown();
        return;
    case Qt::Key_Escape:
        // Asked first, as Quit is; the "X" ends it at once.
        if (!steps_.ended()) {
            // Centred each time it is shown, since lay_out does not place the card.
            end_card_->move((width() - end_card_->width()) / 2, (height() - end_card_->height()) / 2);
            end_card_->show();
            end_card_->raise();
        }
        return;
    default:
        KForm::keyPressEvent(event);
    }
}

// Ends the test as "X" does, so that closing goes through the orders of steps_ and does not bypass
// them.
void Form_Hazard_Test::close_requested_by_user()
{
    Label2_Click();
}
