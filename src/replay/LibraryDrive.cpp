/*
 * Plays one drive in a picture of fixed size and scores the mouse presses on it. play loads the
 * scoring windows and starts the clip and a 100 ms timer; each tick keeps the points for the
 * present position, and a press registers with them. At the end of the stream the run becomes a
 * record, which is stored if there is a history, then announced and shown with the end panel.
 * scoring_ marks an attempt under way: while it is false, ticks, presses and the end of the stream
 * change nothing.
 */
#include "LibraryDrive.h"

#include "content/MediaPlayers.h"
#include "content/extract_media.h"
#include "content/media_player.h"
#include "content/random_between.h"
#include "hazard/HazardTimeline.h"
#include "hazard/hazard_windows.h"
#include "replay/ReplayWindow.h"
#include "replay/replay_clips.h"
#include "shell/UiHelpers.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

LibraryDrive::LibraryDrive(ClipHistory* history, QString profile_key, MediaPlayer* player, QWidget* parent)
    : QWidget(parent), history_(history), profile_key_(std::move(profile_key))
{
    setObjectName(QStringLiteral("LibraryDrive"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("Label_drive"));
    title_->setFont(arial(15, true));
    title_->setStyleSheet(QStringLiteral("color: #10469f;"));
    head->addWidget(title_, 1);
    auto* library = new QPushButton(QStringLiteral("Back to the library"), this);
    library->setObjectName(QStringLiteral("Button_library"));
    library->setFont(arial(10, true));
    connect(library, &QPushButton::clicked, this, [this] {
        // Lowered before the player is emptied, so an end-of-stream signal raised by that records
        // no attempt. It also leaves hideEvent nothing to do when the page is turned.
        scoring_ = false;
        timer_->stop();
        player_->setURL(QString());
        emit back();
    });
    head->addWidget(library);
    layout->addLayout(head);

    screen_ = new QWidget(this);
    screen_->setObjectName(QStringLiteral("Picture"));
    screen_->setFixedSize(528, 432);
    screen_->setStyleSheet(QStringLiteral("background: black;"));
    screen_->setAccessibleName(QStringLiteral("Drive: click when a hazard develops"));
    screen_->installEventFilter(this);
    layout->addWidget(screen_, 0, Qt::AlignHCenter);
    player_ = fill_with_clip_player(screen_, player, this);
    connect(player_, &MediaPlayer::EndOfStream, this, [this](int) { clip_ended(); });
    // A failure gives the attempt up: nothing goes into the history, and the status line shows the
    // player's reason.
    connect(player_, &MediaPlayer::Failed, this, [this](const QString& why) {
        scoring_ = false;
        timer_->stop();
        status_->setText(QStringLiteral("This drive cannot be played: %1").arg(why));
    });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Label_status"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    status_->setFont(arial(10));
    layout->addWidget(status_);

    // Over the picture's place once the drive has ended.
    end_panel_ = new QWidget(this);
    end_panel_->setObjectName(QStringLiteral("Panel_end"));
    auto* end = new QHBoxLayout(end_panel_);
    score_ = new QLabel(end_panel_);
    score_->setObjectName(QStringLiteral("Label_score"));
    score_->setFont(arial(13, true));
    end->addWidget(score_, 1);
    const auto add_button = [this, end](const char* name, const QString& text) {
        auto* b = new QPushButton(text, end_panel_);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(text);
        b->setFont(arial(10, true));
        end->addWidget(b);
        return b;
    };
    connect(add_button("Button_watch", QStringLiteral("Watch again")), &QPushButton::clicked, this,
            &LibraryDrive::watch_again);
    // Here the argument of play is drive_ itself, so play must not clear drive_ before it has
    // copied the argument.
    connect(add_button("Button_try", QStringLiteral("Try again")), &QPushButton::clicked, this,
            [this] { play(drive_); });
    layout->addWidget(end_panel_);
    strip_ = new HazardTimeline(this);
    strip_->setObjectName(QStringLiteral("Timeline_attempt"));
    layout->addWidget(strip_);
    strip_->hide();
    layout->addStretch(1);
    end_panel_->hide();

    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &LibraryDrive::tick);
}

// The player is emptied here, while the labels and timer that its signals reach still exist; the
// child objects go only after this body.
LibraryDrive::~LibraryDrive()
{
    player_->setURL(QString());
}

// Starts a fresh attempt, first or repeated. The old score, strip and record are cleared before
// anything can fail, so a drive that cannot be played does not show the result of the one before.
void LibraryDrive::play(const ClipInfo& drive)
{
    drive_ = drive;
    end_panel_->hide();
    strip_->hide();
    title_->setText(QStringLiteral("Drive %1: %2, %3").arg(drive.entry).arg(drive.road, drive.conditions));
    status_->setText(QStringLiteral("Click on the picture when you see a hazard developing."));
    record_ = HazardClipRecord{};
    points_now_ = 0;
    QString problem;
    load_hazard_windows(run_, drive.list, drive.entry, &problem);
    prepare_clip(run_, ring_);
    // extract_media gets a copy of the name, so whatever it does with it, drive_.clip stays as the
    // history and the replay need it.
    QString name = drive.clip;
    // A text in problem means the scoring windows did not load. The clip is then not extracted,
    // and the empty path leads both kinds of failure into the same branch.
    const QString path = problem.isEmpty() ? extract_media(name) : QString();
    if (path.isEmpty()) {
        scoring_ = false;
        status_->setText(QStringLiteral("This drive cannot be played: %1")
                             .arg(problem.isEmpty() ? QStringLiteral("it is not in this program") : problem));
        return;
    }
    // Raised before the player is touched, so a failure reported from within setURL or play can
    // lower it again without being overwritten.
    scoring_ = true;
    player_->setURL(path);
    player_->play();
    timer_->start();
    screen_->setFocus();
}

// Keeps points_now_ ready for the next press. While the player is not playing, the last figure
// stands.
void LibraryDrive::tick()
{
    if (scoring_ && player_->playState() == MediaPlayer::Playing)
        points_now_ = evaluate_points(run_, player_->currentPosition());
}

// Combines the points from the last tick, normally up to about 100 ms old, with the player's
// position at the press itself. Presses before the clip runs or after it has ended do not count.
void LibraryDrive::click()
{
    if (!scoring_ || player_->playState() != MediaPlayer::Playing)
        return;
    register_click(run_, ring_, points_now_, player_->currentPosition(), kRhythmClicksTest);
}

void LibraryDrive::clip_ended()
{
    if (!scoring_)
        return;
    // Lowered at once, so a second end signal finds no attempt and the history gets one entry for
    // each run.
    scoring_ = false;
    timer_->stop();
    // Called for its effect on run_, not for its result, so it has to come before the record is
    // taken from the run.
    clip_is_void(run_, random_between(0, 4));
    record_ = current_clip_record(run_);
    // Both fields are set before the record is stored or drawn, so the history, the strip and the
    // replay work from the same entry and length.
    record_.pool_entry = drive_.entry;
    record_.clip_length = player_->duration();
    if (history_)
        history_->record_clip(profile_key_,
                              {drive_.clip, ClipContext::Library, record_, QDateTime::currentDateTime()});
    // Sent after the history is written, because the library answers by reading the best scores
    // again.
    emit attempt_recorded(drive_.clip);
    show_end();
}

// An empty void text means that the attempt counts; otherwise the reason takes the place of the
// points.
void LibraryDrive::show_end()
{
    const QString void_text = replay_void_text(record_);
    score_->setText(void_text.isEmpty()
                        ? QStringLiteral("You scored %1 of %2").arg(record_.points).arg(record_.max_points)
                        : QStringLiteral("No score. %1").arg(void_text));
    status_->setText(QString());
    end_panel_->show();
    strip_->set_record(record_);
    strip_->show();
}

// Replays from record_, so the learner sees the attempt that has just ended. With a single clip in
// the list, the replay hides its previous and next buttons.
void LibraryDrive::watch_again()
{
    open_replay(
        this,
        {{drive_.clip, QStringLiteral("Drive %1").arg(drive_.entry), record_, hazard_descriptions(&drive_)}},
        0);
}

// Any mouse button counts. The press is noted and not swallowed: the base class's answer lets it
// go on to the picture.
bool LibraryDrive::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screen_ && event->type() == QEvent::MouseButtonPress)
        click();
    return QWidget::eventFilter(watched, event);
}

void LibraryDrive::hideEvent(QHideEvent* event)
{
    // A drive left half way is no attempt.
    if (scoring_) {
        scoring_ = false;
        timer_->stop();
        player_->setURL(QString());
    }
    QWidget::hideEvent(event);
}
