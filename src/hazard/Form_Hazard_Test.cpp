#include "Form_Hazard_Test.h"

#include "Ctrl_EndHazardTest.h"

#include "content/MediaPlayers.h"
#include "content/QtMediaPlayer.h"
#include "content/extract_media.h"
#include "content/random_between.h"
#include "hazard/HazardTestEntry.h"
#include "hazard/hazard_windows.h"
#include "history/hazard_history.h"
#include "shell/UiHelpers.h"
#include "shell/global_state.h"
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
constexpr int kBarTwips = 500;
constexpr int kMarkerWidthTwips = 465;
constexpr int kMarkerHeightTwips = 405;
constexpr int kMarkerGapTwips = 15;
constexpr int kMarkerDropTwips = 20;
constexpr double kStartSeek = 0.1;
constexpr double kUnplayedTail = 0.5;
// End-of-clip watches (300 ms) a started clip may stay without a length
// before it counts as one that cannot be played.
constexpr int kSilentTicksAllowed = 20;
// Watches a playing clip's position may stand still before the clip counts as
// stuck (about ten seconds).
constexpr int kStillTicksAllowed = 34;

const QString kBreakOnOwn = QStringLiteral(
    "This is the Hazard Perception part of the Theory Test. You may take a break of up to 3 minutes before "
    "you start. To skip this, please click the mouse.");
const QString kBreakAfterTheory = QStringLiteral(
    "You have completed the question section of the theory test. You may take a break of up to 3 minutes "
    "before continuing to the hazard section. You can continue at any time by clicking the mouse.");
const QString kVoidMessage = QStringLiteral(
    "You failed to score in that clip because you either clicked rhythmically or too many times.");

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

Form_Hazard_Test::Form_Hazard_Test(MediaPlayer* player)
    : KForm(QStringLiteral("Form_Hazard_Test"), nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Kerbo! with Orvan Hazard Perception Test"));
    paint_background(this, Qt::black);
    setFocusPolicy(Qt::StrongFocus);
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
    connect(player_, &MediaPlayer::EndOfStream, this, [this] {
        // Should the media end before the watch sees its last half second,
        // the clip still ends.
        if (global_state.hazard_clip)
            clip_over();
    });
    build();

    // Load.
    GlobalState& g = global_state;
    label_start_->setText(g.hazard_only ? kBreakOnOwn : kBreakAfterTheory);
    break_minutes_ = 3;
    break_seconds_ = 0;
    g.hazard_clip = false;
    for (int e = 1; e <= kHazardPoolSize; ++e)
        pool_clip_names_[size_t(e)] = hazard_pool_clip(e);
    pool_used_.fill(false);
    countdown_ = 6;
    flag_index_ = -1;
    report_index_ = 1;
    clear_hazard_report();
    lay_out();
    draw_clips();
    clip_number_ = 0;
    timers_[5]->start();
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
    markers_.append(first_marker);

    label_start_ = screen_label(this, QStringLiteral("Label_start"), kBreakAfterTheory, arial(18), Qt::white);
    label_time_ =
        screen_label(this, QStringLiteral("Label_time"), QStringLiteral("3:00"), arial(36, true), Qt::white);
    label_time_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_ = screen_label(this, QStringLiteral("Label1"), QString(), arial(120, true), Qt::white);
    label1_->hide();
    label_error_[0] =
        screen_label(this, QStringLiteral("Label_error(0)"), kVoidMessage, arial(18), Qt::white);
    label_error_[1] = screen_label(this, QStringLiteral("Label_error(1)"), QStringLiteral("X"),
                                   arial(110, true), QColor(230, 20, 20));
    label_error_[0]->hide();
    label_error_[1]->hide();

    // The click area lies over everything but "X".
    click_area_ = new QWidget(this);
    click_area_->setObjectName(QStringLiteral("Image1"));
    click_area_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label2_ = screen_label(this, QStringLiteral("Label2"), QStringLiteral("X"), arial(20, true), Qt::white);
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

    const std::array<int, 6> intervals{0, 1000, 300, 5000, 100, 1000};
    for (int n = 1; n <= 5; ++n) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer%1").arg(n));
        timer->setInterval(intervals[size_t(n)]);
        timers_[size_t(n)] = timer;
    }
    connect(timers_[1], &QTimer::timeout, this, &Form_Hazard_Test::Timer1_Timer);
    connect(timers_[2], &QTimer::timeout, this, &Form_Hazard_Test::Timer2_Timer);
    connect(timers_[3], &QTimer::timeout, this, &Form_Hazard_Test::Timer3_Timer);
    connect(timers_[4], &QTimer::timeout, this, &Form_Hazard_Test::Timer4_Timer);
    connect(timers_[5], &QTimer::timeout, this, &Form_Hazard_Test::Timer5_Timer);
}

QTimer* Form_Hazard_Test::timer(int n) const
{
    return n >= 1 && n <= 5 ? timers_[size_t(n)] : nullptr;
}

void Form_Hazard_Test::lay_out()
{
    const int w = width();
    const int h = height();
    const int bar = twips(kBarTwips);
    if (global_state.hazard_clip || !picture_->isHidden())
        picture_->setGeometry(0, 0, w, h - bar);
    else
        picture_->setGeometry(0, h + twips(100), w, h - bar);
    bar_->setGeometry(0, h - bar, w, bar);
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
    label2_->raise();
}

void Form_Hazard_Test::resizeEvent(QResizeEvent* event)
{
    KForm::resizeEvent(event);
    lay_out();
}

void Form_Hazard_Test::draw_clips()
{
    const std::array<int, 15> entries = draw_hazard_test();
    for (int k = 1; k <= kHazardTestClips; ++k) {
        const int e = entries[size_t(k)];
        test_clips_[size_t(k)] = {e, e >= 1 ? pool_clip_names_[size_t(e)] : QString(), 0};
        if (e >= 1)
            pool_used_[size_t(e)] = true;
    }
}

void Form_Hazard_Test::Timer5_Timer()
{
    label_time_->setText(
        QStringLiteral("%1:%2").arg(break_minutes_).arg(break_seconds_, 2, 10, QLatin1Char('0')));
    break_seconds_ -= 1;
    if (break_seconds_ < 0) {
        break_minutes_ -= 1;
        if (break_minutes_ < 0)
            Image1_MouseDown();
        break_seconds_ = 59;
    }
}

void Form_Hazard_Test::move_pointer_to_bar(int x)
{
    // Keeps presses off the picture; some platforms ignore it, and nothing
    // depends on it.
    if (!isVisible())
        return;
    QCursor::setPos(mapToGlobal(QPoint(x, height() - twips(kBarTwips) / 2)));
}

void Form_Hazard_Test::Image1_MouseDown()
{
    if (ended_)
        return;
    timers_[5]->stop();
    move_pointer_to_bar(width() / 2);
    GlobalState& g = global_state;
    if (!g.hazard_clip) {
        if (!label_start_->isHidden()) {
            label_start_->hide();
            label_time_->hide();
            timers_[2]->start();
            next_clip();
        }
        return;
    }
    show_marker();
    register_click(ring_, current_points_, player_->currentPosition(), kRhythmClicksTest);
}

void Form_Hazard_Test::show_marker()
{
    flag_index_ += 1;
    if (flag_index_ > 0 && flag_index_ >= markers_.size()) {
        auto* marker = new QLabel(this);
        marker->setObjectName(QStringLiteral("Shape3(%1)").arg(flag_index_));
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->resize(markers_[0]->size());
        marker->setPixmap(markers_[0]->pixmap());
        markers_.append(marker);
    }
    QLabel* marker = markers_[flag_index_];
    marker->move(twips(kMarkerWidthTwips + kMarkerGapTwips) * flag_index_,
                 height() - twips(kBarTwips) + twips(kMarkerDropTwips));
    marker->show();
    marker->raise();
    label2_->raise();
}

void Form_Hazard_Test::remove_markers()
{
    while (markers_.size() > 1)
        delete markers_.takeLast();
    markers_[0]->hide();
    flag_index_ = -1;
}

void Form_Hazard_Test::next_clip()
{
    if (ended_)
        return;
    GlobalState& g = global_state;
    clip_number_ += 1;
    if (clip_number_ > kHazardTestClips) {
        finish_test();
        return;
    }
    picture_->hide();
    picture_->move(0, height() + twips(100));

    const TestClip& clip = test_clips_[size_t(clip_number_)];
    clip_problem_.clear();
    clip_length_ = 0;
    silent_ticks_ = 0;
    still_ticks_ = 0;
    last_position_ = -1;
    // Cleared first: a window the list cannot give must not be the last clip's.
    g.hazard_window_start = {};
    g.hazard_window_end = {};
    QString problem;
    load_hazard_windows(QStringLiteral("Hazardlist.txt"), clip.pool_entry, &problem);
    prepare_clip(ring_);
    g.hazard_report_max[size_t(report_index_)] = g.score_count;
    if (!problem.isEmpty()) {
        skip_clip(problem);
        return;
    }
    QString name = clip.file_name;
    const QString path = extract_media(name);
    if (path.isEmpty()) {
        const QString why = extract_media_problem();
        skip_clip(why.isEmpty() ? QStringLiteral("its video is not in this program") : why);
        return;
    }
    player_->setURL(g.media_path);
    // Opened but held still: the clip is heard only once it is seen.
    player_->pause();
    countdown_ = 6;
    timers_[1]->start();
    timers_[4]->start();
    timers_[2]->start();
}

void Form_Hazard_Test::Timer1_Timer()
{
    label1_->show();
    label1_->raise();
    countdown_ -= 1;
    label1_->setText(QString::number(countdown_));
    if (countdown_ > 0)
        return;
    timers_[1]->stop();
    label1_->hide();
    player_->setCurrentPosition(kStartSeek);
    picture_->setGeometry(0, 0, width(), height() - twips(kBarTwips));
    picture_->show();
    label2_->raise();
    player_->play();
    global_state.hazard_clip = true;
    timers_[4]->start();
}

void Form_Hazard_Test::Timer4_Timer()
{
    if (!global_state.hazard_clip)
        return;
    current_points_ = evaluate_points(player_->currentPosition());
}

void Form_Hazard_Test::Timer2_Timer()
{
    if (ended_)
        return;
    const double duration = player_->duration();
    if (global_state.hazard_clip) {
        if (!player_->errorText().isEmpty()) {
            skip_clip(player_->errorText());
            return;
        }
        if (duration <= 0 && ++silent_ticks_ > kSilentTicksAllowed) {
            skip_clip(QStringLiteral("its video would not open"));
            return;
        }
        const double position = player_->currentPosition();
        still_ticks_ = position == last_position_ ? still_ticks_ + 1 : 0;
        last_position_ = position;
        if (still_ticks_ > kStillTicksAllowed) {
            skip_clip(QStringLiteral("its video stopped"));
            return;
        }
    }
    if (duration > 0 && player_->currentPosition() >= duration - kUnplayedTail)
        clip_over();
}

void Form_Hazard_Test::clip_over()
{
    clip_length_ = player_->duration();
    player_->setURL(QString());
    player_->stop();
    timers_[2]->stop();
    end_clip();
}

void Form_Hazard_Test::end_clip()
{
    if (ended_)
        return;
    GlobalState& g = global_state;
    g.hazard_clip = false;
    timers_[4]->stop();
    timers_[1]->stop();
    remove_markers();
    const bool void_clip = clip_is_void(random_between(0, 4));
    pending_record_ = current_clip_record();
    if (void_clip) {
        g.hazard_window_points = {};
        show_message(kVoidMessage + QStringLiteral("\n(") + hazard_void_text(g.hazard_void) +
                         QStringLiteral(")"),
                     true);
    }
    picture_->hide();
    // The pause runs on as its own timer; the rest of the clip's ending is
    // Timer3's, so "X" meanwhile simply stops it.
    timers_[3]->start();
}

void Form_Hazard_Test::skip_clip(const QString& why)
{
    GlobalState& g = global_state;
    g.hazard_clip = false;
    timers_[1]->stop();
    timers_[2]->stop();
    timers_[4]->stop();
    label1_->hide();
    if (!player_->URL().isEmpty()) {
        player_->setURL(QString());
        player_->stop();
    }
    remove_markers();
    clip_problem_ = why.isEmpty() ? QStringLiteral("it could not be played") : why;
    // It scores nothing; its clicks and windows do not count either.
    g.hazard_window_points = {};
    g.hazard_void = HazardVoid{};
    pending_record_ = current_clip_record();
    show_message(QStringLiteral("Clip %1 could not be played (%2), so it scores 0 of %3. The test goes on.")
                     .arg(clip_number_)
                     .arg(clip_problem_)
                     .arg(g.hazard_report_max[size_t(qBound(1, report_index_, kHazardTestClips))]),
                 false);
    picture_->hide();
    timers_[3]->start();
}

void Form_Hazard_Test::show_message(const QString& text, bool red_x)
{
    label_error_[0]->setText(text);
    label_error_[0]->show();
    label_error_[0]->raise();
    label_error_[1]->setVisible(red_x);
    if (red_x)
        label_error_[1]->raise();
}

void Form_Hazard_Test::Timer3_Timer()
{
    timers_[3]->stop();
    if (ended_)
        return;
    GlobalState& g = global_state;
    label_error_[0]->hide();
    label_error_[1]->hide();
    const int points = g.hazard_window_points[0] + g.hazard_window_points[1] + g.hazard_window_points[2];
    test_clips_[size_t(clip_number_)].points = points;
    countdown_ = 6;
    if (report_index_ >= 1 && report_index_ <= kHazardTestClips) {
        HazardClipRecord record = pending_record_;
        record.pool_entry = test_clips_[size_t(clip_number_)].pool_entry;
        record.clip_length = clip_length_;
        record.points = points;
        record.max_points = g.hazard_report_max[size_t(report_index_)];
        record.problem = clip_problem_;
        g.hazard_report_scores[size_t(report_index_)] = g.hazard_window_points[0] + g.hazard_window_points[1];
        g.hazard_report_clips[size_t(report_index_)] = record;
        history_recorder().clip(history_profile(g),
                                {test_clips_[size_t(clip_number_)].file_name, ClipContext::MockTest, record,
                                 QDateTime::currentDateTime()}); // History
        report_index_ += 1;
    }
    next_clip();
}

void Form_Hazard_Test::stop_all_timers()
{
    for (int n = 1; n <= 5; ++n)
        timers_[size_t(n)]->stop();
}

void Form_Hazard_Test::Label2_Click()
{
    if (ended_)
        return;
    if (player_->currentPosition() > 0)
        player_->stop();
    stop_all_timers();
    global_state.hazard_clip = false;
    clip_number_ = kHazardTestClips + 1;
    next_clip();
}

void Form_Hazard_Test::finish_test()
{
    ended_ = true;
    stop_all_timers();
    GlobalState& g = global_state;
    g.hazard_clip = false;
    if (!player_->URL().isEmpty())
        player_->setURL(QString());
    int total = 0;
    for (int k = 1; k <= kHazardTestClips; ++k)
        total += test_clips_[size_t(k)].points;
    g.hazard_total = total;
    history_recorder().hazard_total(history_profile(g), mock_hazard_total(g)); // History
    show_hazard_results();
    unload();
}

void Form_Hazard_Test::mousePressEvent(QMouseEvent*)
{
    Image1_MouseDown();
}

bool Form_Hazard_Test::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label2_ && event->type() == QEvent::MouseButtonPress) {
        Label2_Click();
        return true;
    }
    return KForm::eventFilter(watched, event);
}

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
        if (!ended_) {
            end_card_->move((width() - end_card_->width()) / 2, (height() - end_card_->height()) / 2);
            end_card_->show();
            end_card_->raise();
        }
        return;
    default:
        KForm::keyPressEvent(event);
    }
}

void Form_Hazard_Test::close_requested_by_user()
{
    Label2_Click();
}
