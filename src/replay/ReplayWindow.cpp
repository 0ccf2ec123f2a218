/*
 * Plays recorded clips again above a strip with a playhead, and pauses by itself where a scoring
 * window starts. On each timer tick the player's position is compared with the last one, a hold
 * begins if a window has started in between, and strip, clock and note are updated. holding_ is
 * the window being waited at, or -1; user_paused_ records the learner's own pause. Buttons, keys
 * and strip act through play_pause, seek_to and show_clip, which all end a hold. The free
 * functions at the end gather the clips and open the window.
 */
#include "ReplayWindow.h"

#include "content/MediaPlayers.h"
#include "content/extract_media.h"
#include "content/media_player.h"
#include "content/resource_store.h"
#include "hazard/replay_bar.h"
#include "replay/ReplayBar.h"
#include "shell/UiHelpers.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Rounds to whole tenths before splitting, so a carry reaches the minutes: 59.96 s becomes 600
// tenths and shows as 1:00.0, not 0:60.0. Negative times show as 0:00.0.
QString clock_text(double seconds)
{
    const int tenths = int(std::lround(std::max(0.0, seconds) * 10));
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg(tenths / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QPushButton* control(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(text);
    b->setFont(arial(10, true));
    // A mouse click then leaves the focus where it was, so Space and the arrows go on reaching the
    // window's keyPressEvent after a button is used.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}
} // namespace

ReplayWindow::ReplayWindow(QVector<ReplayClip> clips, int index, MediaPlayer* player, QWidget* parent)
    : QWidget(parent, Qt::Window), clips_(std::move(clips))
{
    // The window it was opened from waits: one clip plays at a time.
    setWindowModality(Qt::WindowModal);
    setObjectName(QStringLiteral("ReplayWindow"));
    setWindowTitle(QStringLiteral("Watch again"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The keys are handled by the window itself, so it has to be able to hold the focus;
    // open_replay gives it the focus.
    setFocusPolicy(Qt::StrongFocus);
    paint_background(this, Qt::white);
    setMinimumWidth(800); // the strip wide enough to tell the bands apart

    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("Label_title"));
    title_->setFont(arial(14, true));
    title_->setStyleSheet(QStringLiteral("color: #10469f;"));
    layout->addWidget(title_);

    screen_ = new QWidget(this);
    screen_->setObjectName(QStringLiteral("Picture"));
    screen_->setMinimumSize(528, 432); // the clips' 352 x 288, half as large again
    screen_->setStyleSheet(QStringLiteral("background: black;"));
    layout->addWidget(screen_, 1, Qt::AlignHCenter);
    player_ = fill_with_clip_player(screen_, player, this);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Label_note"));
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);
    note_->setFont(arial(12, true));
    note_->setMinimumHeight(48);
    layout->addWidget(note_);

    bar_ = new ReplayBar(this);
    bar_->setMinimumHeight(bar_->sizeHint().height() + 6);
    layout->addWidget(bar_);
    connect(bar_, &ReplayBar::seek_requested, this, &ReplayWindow::seek_to);

    auto* row = new QHBoxLayout;
    previous_ = control(QStringLiteral("Button_previous"), QStringLiteral("Previous clip"), this);
    play_ = control(QStringLiteral("Button_play"), QStringLiteral("Pause"), this);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("Label_time"));
    time_->setFont(arial(10));
    next_ = control(QStringLiteral("Button_next"), QStringLiteral("Next clip"), this);
    auto* close = control(QStringLiteral("Button_close"), QStringLiteral("Close"), this);
    auto* keys = new QLabel(
        QStringLiteral("Space play/pause \u2022 \u2190 \u2192 one second \u2022 , . one frame"), this);
    keys->setFont(arial(8));
    keys->setStyleSheet(QStringLiteral("color: #606060;"));
    row->addWidget(previous_);
    row->addWidget(play_);
    row->addWidget(time_);
    row->addStretch();
    row->addWidget(keys);
    row->addStretch();
    row->addWidget(next_);
    row->addWidget(close);
    layout->addLayout(row);
    connect(play_, &QPushButton::clicked, this, &ReplayWindow::play_pause);
    // No check is needed here or for the next button, as show_clip refuses an index outside the
    // list.
    connect(previous_, &QPushButton::clicked, this, [this] { show_clip(index_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { show_clip(index_ + 1); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &ReplayWindow::tick);
    hold_timer_ = new QTimer(this);
    hold_timer_->setSingleShot(true);
    hold_timer_->setInterval(kWindowPauseMs);
    connect(hold_timer_, &QTimer::timeout, this, &ReplayWindow::resume_after_window);
    // The button follows the player's own signal, so a pause made by a hold changes its text just
    // as a click does.
    connect(player_, &MediaPlayer::PlayStateChange, this, [this](int) { update_play_button(); });

    // Comes last because it uses the player, the labels, the strip and both timers made above.
    show_clip(index);
}

ReplayWindow::~ReplayWindow()
{
    if (player_)
        player_->setURL(QString());
}

// The player's length counts once it is known, that is, above 0. Until then the span of the
// recorded timeline stands in, so seeking has a limit from the start. An empty list gives 0.
double ReplayWindow::duration() const
{
    const double d = player_->duration();
    return d > 0 ? d : clips_.isEmpty() ? 0 : timeline_span_seconds(clips_.at(index_).record);
}

// An index outside the list changes nothing, and the present clip goes on.
void ReplayWindow::show_clip(int index)
{
    if (clips_.isEmpty() || index < 0 || index >= clips_.size())
        return;
    index_ = index;
    const ReplayClip& c = clips_.at(index_);
    const int points = c.record.points;
    title_->setText(
        QStringLiteral("%1 \u2013 scored %2 of %3").arg(c.title).arg(points).arg(c.record.max_points));
    bar_->set_record(c.record);
    previous_->setVisible(clips_.size() > 1);
    next_->setVisible(clips_.size() > 1);
    previous_->setEnabled(index_ > 0);
    next_->setEnabled(index_ + 1 < clips_.size());
    // The state of the clip before is dropped, so a hold still pending cannot carry over. With
    // last_position_ at 0, windows are looked for from the beginning.
    hold_timer_->stop();
    holding_ = -1;
    user_paused_ = false;
    last_position_ = 0;
    QString name = c.clip;
    const QString path = extract_media(name);
    if (path.isEmpty()) {
        note_->setText(QStringLiteral("This clip cannot be shown: it is not in this program."));
        // Without this the next tick would call show_note and replace the message.
        timer_->stop();
        return;
    }
    player_->setURL(path);
    timer_->start();
    // Fills in the clock, strip and note at once, without waiting for the first interval.
    tick();
}

void ReplayWindow::play_pause()
{
    // Asked before the play state, because during a hold the player is paused too and the branch
    // below would leave the hold and its timer in place.
    if (holding_ != -1) {
        // Stopped at a window: the key lets it go on at once.
        hold_timer_->stop();
        holding_ = -1;
        user_paused_ = false;
        player_->play();
        return;
    }
    if (player_->playState() == MediaPlayer::Playing) {
        user_paused_ = true;
        player_->pause();
    } else {
        user_paused_ = false;
        // At the end, play begins again from 0. The 0.05 s of slack takes in a player that stops
        // just short: in a 60 s clip, one stopped at 59.97 s restarts, while one stopped at 30 s
        // goes on from there.
        if (player_->playState() == MediaPlayer::Stopped || player_->playState() == MediaPlayer::MediaEnded)
            if (player_->currentPosition() >= duration() - 0.05)
                player_->setCurrentPosition(0);
        player_->play();
    }
    update_play_button();
}

// Strip, arrow keys, frame steps, Home and End all come through here. A hold is dropped without
// starting the player, so a seek made while waiting at a window leaves the picture paused until
// play is pressed.
void ReplayWindow::seek_to(double seconds)
{
    const double to = replay_seek(seconds, 0, duration());
    hold_timer_->stop();
    holding_ = -1;
    player_->setCurrentPosition(to);
    // A seek never stops at a window it lands beyond.
    last_position_ = to;
    // Strip and note are updated here as well as in tick, so a drag shows its result at once.
    bar_->set_position(to);
    show_note(to);
}

void ReplayWindow::step_seconds(double delta)
{
    seek_to(replay_seek(player_->currentPosition(), delta, duration()));
}

// During a hold the player is paused already, so the branch below is skipped; seek_to ends the
// hold and the picture stays still in that case too.
void ReplayWindow::step_frames(int frames)
{
    // A frame step holds the picture still.
    if (player_->playState() == MediaPlayer::Playing) {
        user_paused_ = true;
        player_->pause();
    }
    seek_to(replay_frame_step(player_->currentPosition(), frames, duration()));
}

void ReplayWindow::tick()
{
    if (clips_.isEmpty())
        return;
    // A reference into clips_, not a copy, so a length corrected below is still there when the
    // learner comes back to this clip.
    ReplayClip& c = clips_[index_];
    // A length of 0 means that the player does not know it yet. The margin of 0.01 s avoids
    // needless changes: 60.004 s against a recorded 60 s leaves the strip alone.
    if (player_->duration() > 0 && std::abs(c.record.clip_length - player_->duration()) > 0.01) {
        // The strip spans the clip as the player has it, so the two keep step.
        c.record.clip_length = player_->duration();
        bar_->set_record(c.record);
    }
    const double position = player_->currentPosition();
    if (player_->playState() == MediaPlayer::Playing && holding_ == -1) {
        // Looks for a window that started since the last tick, so last_position_ may move on only
        // afterwards. With a first window at 12.30 s and ticks at 12.26 s and 12.31 s, w is 0:
        // holding_ becomes 0, the player pauses and the hold timer starts.
        const int w = replay_window_started(c.record, last_position_, position);
        if (w != -1) {
            holding_ = w;
            player_->pause();
            hold_timer_->start();
        }
    }
    last_position_ = position;
    bar_->set_position(position);
    time_->setText(clock_text(position) + QStringLiteral(" / ") + clock_text(duration()));
    // Comes after the hold is set, so the note says that the window opens on the very tick that
    // stops the clip.
    show_note(position);
}

void ReplayWindow::resume_after_window()
{
    // A key press or a seek may have ended the hold already; the player is then left as they put
    // it.
    if (holding_ == -1)
        return;
    holding_ = -1;
    if (!user_paused_)
        player_->play();
}

// Builds the note from the scoring window at this position and the reason for a void clip, if
// there is one. Outside both the note is empty.
void ReplayWindow::show_note(double position)
{
    const ReplayClip& c = clips_.at(index_);
    QString text;
    QString colour = QStringLiteral("#10469f");
    for (int w = 0; w < 2; ++w) {
        const double start = c.record.window_start[size_t(w)];
        const double end = c.record.window_end[size_t(w)];
        // The first window may start at 0, but a second one with a start of 0 counts as absent. A
        // window that does not end after its start is skipped too.
        if ((w == 1 && !(start > 0)) || !(end > start))
            continue;
        // The tiny margin lets in a position that rounding has put just below the start. The end
        // is left out: a window from 12 to 17 s covers 12.0 but not 17.0.
        if (position + 1e-6 >= start && position < end) {
            const QString what =
                w < c.descriptions.size() ? c.descriptions.at(w) : QStringLiteral("A hazard develops");
            // "opens" only while the replay waits at the window's start.
            text = (holding_ == w ? QStringLiteral("Scoring window opens: %1")
                                  : QStringLiteral("In the scoring window: %1"))
                       .arg(what);
            colour = QStringLiteral("#176b2c");
        }
    }
    const QString void_text = replay_void_text(c.record);
    if (!void_text.isEmpty()) {
        // The reason goes under the window's text and does not replace it, while its red wins over
        // the window's green.
        text = text.isEmpty() ? void_text : text + QStringLiteral("\n") + void_text;
        colour = QStringLiteral("#c81414");
    }
    note_->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    note_->setText(text);
}

void ReplayWindow::update_play_button()
{
    const bool playing = player_->playState() == MediaPlayer::Playing;
    play_->setText(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    play_->setAccessibleName(play_->text());
}

// Handled keys are accepted below, so they do not travel on to a parent. The default case returns
// before that, leaving the base class to decide about the key.
void ReplayWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        play_pause();
        break;
    case Qt::Key_Left:
        step_seconds(-1);
        break;
    case Qt::Key_Right:
        step_seconds(1);
        break;
    case Qt::Key_Comma:
        step_frames(-1);
        break;
    case Qt::Key_Period:
        step_frames(1);
        break;
    case Qt::Key_Home:
        seek_to(0);
        break;
    case Qt::Key_End:
        seek_to(duration());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Both timers stop before the player is paused; a hold timer left running would start the clip
// again out of sight.
void ReplayWindow::hideEvent(QHideEvent* event)
{
    timer_->stop();
    hold_timer_->stop();
    player_->pause();
    QWidget::hideEvent(event);
}

// The top-level window around `from` becomes the parent, so the modality holds it back until the
// replay closes. An index outside the list still opens the window, but with no clip loaded.
ReplayWindow* open_replay(QWidget* from, QVector<ReplayClip> clips, int index)
{
    auto* window = new ReplayWindow(std::move(clips), index, nullptr, from ? from->window() : nullptr);
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus();
    return window;
}

ReplayWindow* open_report_replay(QWidget* from, const std::array<HazardClipRecord, 15>& report, int row)
{
    const QVector<ClipInfo> catalogue =
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray()));
    std::array<int, 14> index_of{};
    QVector<ReplayClip> clips = replay_clips_from_report(report, catalogue, &index_of);
    // A report row is not a place in clips: index_of translates it, and a negative value means
    // that the row has nothing to replay. If index_of[5] is 3, row 5 opens clips[3]. The range is
    // tested first, so the array is not read outside its 14 places.
    if (row < 0 || row >= 14 || index_of[size_t(row)] < 0)
        return nullptr;
    return open_replay(from, std::move(clips), index_of[size_t(row)]);
}

// Opens nothing and returns null when the entry is not found in the list or the record is not
// marked as played, so callers have to check the result.
ReplayWindow* open_assessment_replay(QWidget* from, const HazardClipRecord& record, int entry)
{
    const QVector<ClipInfo> catalogue =
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray()));
    const ClipInfo* clip = find_entry(catalogue, QStringLiteral("ALIST.TXT"), entry);
    if (!clip || !record.played)
        return nullptr;
    return open_replay(
        from, {{clip->clip, QStringLiteral("Assessment clip"), record, hazard_descriptions(clip)}}, 0);
}
