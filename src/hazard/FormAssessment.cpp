/*
 * Runs one stage assessment by passing events to steps_ and carrying out the orders that come
 * back. Timer1 reports how far the sound and the clip are, Timer2 that the score has been shown,
 * Timer4 that the grace period is over, and load_clip what came of loading a clip. carry_out turns
 * the orders into sounds, pictures, scores and history entries, and may be entered again from
 * within itself through load_clip. The window and steps_ are handed the same run, whose
 * hazard_clip flag decides whether a press counts. The constructor only sets the step timer going;
 * the introduction begins with start_assessment.
 */
#include "FormAssessment.h"

#include "Ctrl_Hazard_Assessment.h"
#include "Ctrl_hazard_result.h"
#include "HazardEntries.h"
#include "HazardTimeline.h"
#include "access/AccessibleWidgets.h"
#include "content/MediaPlayers.h"
#include "content/extract_media.h"
#include "content/media_player.h"
#include "hazard/hazard_history.h"
#include "hazard/hazard_links.h"
#include "hazard/hazard_run.h"
#include "hazard/hazard_windows.h"
#include "profile/profile_settings.h"
#include "profile/profile_store.h"
#include "profile/progress_flags.h"
#include "profile/signed_in_profile.h"
#include "shell/CaptionStrip.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
// In twips: build_nav takes it as it is, while the click area converts it to pixels to begin at
// the column's right edge.
constexpr int kStripWidth = 2175;
// The clip, 352 x 288 scaled to the height of the area beside the column (in
// pixels at scale 1).
const QRect kDesignPicture(152, 24, 636, 520);

// Takes the presses (and the space bar) over the picture; draws nothing.
class ClickArea : public QWidget {
public:
    // Both callbacks are called without a test for empty, so both must be set.
    ClickArea(QWidget* parent, std::function<void()> on_press, std::function<void()> on_move)
        : QWidget(parent), on_press_(std::move(on_press)), on_move_(std::move(on_move))
    {
        setObjectName(QStringLiteral("Image_clickarea"));
        setAccessibleName(QStringLiteral("Click, or press Space, when you see a developing hazard"));
        // Without tracking, Qt sends move events only while a button is held, and plain hovering
        // would not reach on_move_.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
    }

protected:
    // Counts on the press, not the release, and for whichever button is used, so the clip position
    // read is that of the reaction itself.
    void mousePressEvent(QMouseEvent*) override { on_press_(); }
    void mouseMoveEvent(QMouseEvent*) override { on_move_(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A held space bar gives one press; its repeats go to QWidget like other keys, which
        // passes them on to the parent.
        if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
            on_press_();
        else
            QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> on_press_;
    std::function<void()> on_move_;
};
} // namespace

// The profile, run and history are kept as references, so they must outlive the window.
FormAssessment::FormAssessment(const HazardValues& values)
    : SectionWindow(QStringLiteral("FormAssessment")), profile_(values.profile), run_(values.run),
      history_(values.history), steps_(values.run)
{
    fit_form(this);
    setWindowTitle(app_look().app_title);
    // The history opens now, before any clip plays: its first opening writes
    // to disk, which must not hold up the picture.
    history_.store().open();
    paint_background(this, QColor(12, 12, 16));
    // The first number of an entry is the index that Image_nav_Click receives, so the order on
    // screen does not matter to it.
    build_nav({ColumnLook::Painted, QStringLiteral("Image_strip"), kStripWidth, QStringLiteral("Image_nav")},
              {{0, "Hazard Menu", 1335, [this] { leave(); }},
               {7, "Orvan Online", -2, [this] { open_brand_page(); }},
               {4, "Quit", -1, [this] { show_quit_card(); }}},
              [this](int index) { Image_nav_Click(index); });

    // Spoken parts: a player that is never seen.
    player_ = create_media_player(nullptr, this);
    player_->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    player_->setVolume(50);

    // 352 x 288 at a height of 520 is 352 * 520 / 288 = 635.6 wide, hence the design width of 636.
    const QRect picture = design_rect(kDesignPicture);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Label_stage"));
    caption_->setFont(arial(16, true));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setWordWrap(true);
    caption_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The caption lies over the click area; transparent to the mouse, it lets a press on the text
    // through.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->setGeometry(picture.left(), picture.top() + twips(600), picture.width(), twips(1350));

    // Said once: the steps go on by themselves when a sound cannot play.
    sound_note_ = new QLabel(this);
    sound_note_->setObjectName(QStringLiteral("Label_sound"));
    sound_note_->setFont(arial(11));
    sound_note_->setAlignment(Qt::AlignCenter);
    sound_note_->setWordWrap(true);
    sound_note_->setStyleSheet(QStringLiteral("color: #ffd27f; background: transparent;"));
    sound_note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sound_note_->setGeometry(picture.left(), picture.bottom() - twips(1350), picture.width(), twips(1200));
    sound_note_->hide();
    // Keeps the first reason and ignores later failures. isHidden asks about the note alone;
    // isVisible would also be false while the window itself is not up yet.
    connect(player_, &MediaPlayer::Failed, this, [this](const QString& why) {
        if (!sound_note_->isHidden())
            return;
        sound_note_->setText(QStringLiteral("Nothing is heard: %1. The assessment "
                                            "goes on without the spoken parts.")
                                 .arg(why));
        sound_note_->show();
    });

    clip_ = new Ctrl_Hazard_Assessment(run_, this);
    clip_->setObjectName(QStringLiteral("Ctrl_Hazard_Assessment1"));
    clip_->setGeometry(picture);
    // As its host, this window gives the panel access to start_grace.
    clip_->set_host(this);
    clip_->hide();

    // Captions of the spoken parts and the commentaries, under the picture.
    auto* caption_strip = new CaptionStrip(player_, this);
    // One strip serves both players, so clip_ has to exist before this point.
    caption_strip->follow(clip_->player());
    caption_strip->setGeometry(picture.left(), picture.bottom() + twips(15), picture.width(), twips(360));
    caption_strip->set_profile(default_profile_settings_path(),
                               profile_key(profile_.profile_type,
                                           profile_.profile_label)); // the signed-in profile

    result_ = new Ctrl_hazard_result(run_, this);
    result_->setObjectName(QStringLiteral("Ctrl_hazard_result1"));
    // Subtracting the panel's own centre turns the picture's centre into the panel's top left
    // corner.
    result_->move(picture.center() - result_->rect().center());
    result_->hide();
    // Watch the clip just scored again; the assessment waits meanwhile.
    auto* again = new QPushButton(QStringLiteral("Watch again"), result_);
    // A child of result_, so it comes and goes with the score; show_result decides whether it is
    // offered at all.
    replay_button_ = again;
    again->setObjectName(QStringLiteral("Button_replay"));
    again->setFont(arial(9, true));
    again->setGeometry(design_rect(QRect(456, 6, 116, 24)));
    // The score timer is held only if it was running, and starts again when the replay window is
    // destroyed, or at once if none was opened. It then runs its full 5 s, not the remainder. With
    // the timer as the connection's context, Qt drops the connection if the timer goes first, so
    // the lambda cannot reach a deleted timer.
    connect(again, &QPushButton::clicked, this, [this] {
        const bool waiting = timer2_->isActive();
        timer2_->stop();
        QWidget* replay = hazard_links().assessment_replay
                              ? hazard_links().assessment_replay(this, result_->timeline()->record(),
                                                                 run_.hazard_assess_clip)
                              : nullptr;
        if (replay && waiting)
            connect(replay, &QObject::destroyed, timer2_, [timer = timer2_] { timer->start(); });
        else if (waiting)
            timer2_->start();
    });

    clickarea_ = new ClickArea(
        this, [this] { Image_clickarea_MouseDown(); }, [this] { highlight_nav(); });
    clickarea_->setGeometry(twips(kStripWidth), 0, width() - twips(kStripWidth), height());
    // Lowered in this order, the column ends up at the bottom and the click area just above it,
    // with the caption, clip and result over both.
    clickarea_->lower();
    nav_column()->lower();

    QWidget* quit = add_quit_card();
    quit->move(picture.center() - QPoint(quit->width() / 2, quit->height() / 2));

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The players are polled, so a sound or clip that has ended is noticed at the next tick, up to
    // 750 ms later.
    timer1_->setInterval(750);
    connect(timer1_, &QTimer::timeout, this, &FormAssessment::Timer1_Timer);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    // Timer2 and Timer4 are repeating timers used as single shots: their handlers stop them first.
    timer2_->setInterval(5000);
    connect(timer2_, &QTimer::timeout, this, &FormAssessment::Timer2_Timer);
    timer4_ = new QTimer(this);
    timer4_->setObjectName(QStringLiteral("Timer4"));
    timer4_->setInterval(5000);
    connect(timer4_, &QTimer::timeout, this, &FormAssessment::Timer4_Timer);

    // However the window goes, nothing of it goes on playing or counting.
    connect(this, &KForm::unloaded, this, [this] { stop_everything(); });
    // Ticks begin before start_assessment is called, so the steps are put in the waiting state
    // before the first one.
    steps_.waiting = true;
    timer1_->start();
}

// The numbers follow the object names Timer1, Timer2 and Timer4; another number, 3 included, gives
// null.
QTimer* FormAssessment::timer(int number) const
{
    switch (number) {
    case 1:
        return timer1_;
    case 2:
        return timer2_;
    case 4:
        return timer4_;
    default:
        return nullptr;
    }
}

// The click area takes the focus so that the space bar works from the start. The caption is
// refreshed last, after the orders have been carried out.
void FormAssessment::start_assessment()
{
    setWindowTitle(app_look().app_title);
    clickarea_->setFocus();
    carry_out(steps_.start());
    show_progress();
}

// Call it after result_ has been given its score or message: the replay button is judged by the
// timeline's record as it is now. Replay needs a clip that played without a problem and a replay
// window to open.
void FormAssessment::show_result()
{
    const HazardClipRecord& scored = result_->timeline()->record();
    replay_button_->setVisible(scored.played && scored.problem.isEmpty() && hazard_links().assessment_replay);
    result_->show();
    result_->raise();
}

// Clip numbers run on through the stages, three to a stage, and are turned into a place within the
// stage: clip 5 in stage 2 is 5 - 6 + 3 = 2. The bounds hold the caption at a real clip before the
// first and after the last: clip 3 in stage 2 would give 0 and shows 1.
void FormAssessment::show_progress()
{
    const int stage = run_.hazard_stage;
    const int clip = qBound(1, run_.hazard_assess_clip - 3 * stage + 3, kAssessmentClipLimit);
    caption_->setText(
        QStringLiteral("Stage %1 assessment\nClip %2 of %3").arg(stage).arg(clip).arg(kAssessmentClipLimit));
}

// A sound that cannot be extracted does not stop the assessment: the player gets an empty path,
// the timers start all the same, and the steps go on from there.
void FormAssessment::playwav(const QString& name)
{
    player_->setURL(QString());
    QString file = name;
    const QString path = extract_media(file);
    if (path.isEmpty() && !extract_media_problem().isEmpty() && sound_note_->isHidden()) {
        sound_note_->setText(QStringLiteral("Nothing is heard: %1. The assessment goes on without the spoken "
                                            "parts.")
                                 .arg(extract_media_problem()));
        sound_note_->show();
    }
    player_->setURL(path);
    player_->play();
    timer1_->start();
    // The length may not be known this soon after play, so Timer4_Timer hands it over again 5 s
    // later.
    steps_.sound_started(player_->duration());
    timer4_->start();
}

// Starting a running QTimer begins its interval anew, so another call while one grace period runs
// gives a fresh 5 s.
void FormAssessment::start_grace()
{
    timer4_->start();
    steps_.waiting = true;
}

void FormAssessment::Timer1_Timer()
{
    SoundNow sound;
    sound.playing = player_->playState() == MediaPlayer::Playing;
    sound.position = player_->currentPosition();
    // An order may close and delete the window; the guarded pointer tells before a member is
    // touched again.
    QPointer<FormAssessment> self(this);
    carry_out(steps_.tick(sound, clip_->Getpos()));
    if (self && !is_unloading())
        show_progress();
}

void FormAssessment::Timer2_Timer()
{
    // Stopped before the orders run, so that a StartScoreTimer among them is not undone.
    timer2_->stop();
    carry_out(steps_.score_shown());
}

// Gives no orders of its own; what the steps make of the length shows at a later tick of Timer1.
void FormAssessment::Timer4_Timer()
{
    timer4_->stop();
    steps_.grace_over(player_->duration());
}

// Carries out the orders in sequence. LoadClip and LoadReview report back to the steps and run the
// orders they get in reply before the next one here, so a list can be nested in another. The
// window is checked before each order, as the one before may have closed it.
void FormAssessment::carry_out(const AssessmentActions& actions)
{
    QPointer<FormAssessment> self(this);
    for (const AssessmentAction& action : actions) {
        if (!self || is_unloading())
            return;
        switch (action.order) {
        case AssessmentOrder::PlaySound:
            playwav(action.name);
            break;
        case AssessmentOrder::LoadClip:
            load_clip(action.name, true);
            break;
        case AssessmentOrder::LoadReview:
            load_clip(action.name, false);
            break;
        case AssessmentOrder::ShowClip:
            clip_->show();
            clickarea_->setFocus();
            break;
        // From here until EndClip presses on the picture are registered.
        case AssessmentOrder::StartScoring:
            run_.hazard_clip = true;
            break;
        case AssessmentOrder::HideClip:
            clip_->hide();
            break;
        // Scoring is switched off before the score is worked out, and the score and the history
        // entry use the same clip length, kept since load_clip.
        case AssessmentOrder::EndClip:
            clip_->stopvideo();
            clip_->hide();
            run_.hazard_clip = false;
            result_->points(clip_length_);
            history_.clip(history_profile(profile_), assessment_attempt(run_, clip_length_)); // History
            show_result();
            break;
        // The order's name holds the message here, not a file, and no history entry is written.
        case AssessmentOrder::ShowMissing:
            clip_->hide();
            result_->show_message(action.name);
            show_result();
            break;
        case AssessmentOrder::HideResult:
            result_->hide();
            break;
        case AssessmentOrder::StartScoreTimer:
            timer2_->start();
            break;
        case AssessmentOrder::MarkDone:
            mark_done(profile_, QStringLiteral("hazardass"), run_.hazard_stage);
            break;
        // Returns at once: the window has handed over to the hazard section, and orders after this
        // one are dropped.
        case AssessmentOrder::Close:
            leave();
            return;
        }
    }
}

// A scored load first needs the clip's scoring windows. If they cannot be read, the steps get an
// empty length and the film is not opened. The commentary pass skips this, leaving the windows,
// the clicks and clip_length_ as they were.
void FormAssessment::load_clip(const QString& name, bool scored)
{
    if (scored) {
        QString problem;
        load_hazard_windows(run_, QStringLiteral("alist.txt"), run_.hazard_assess_clip, &problem);
        if (!problem.isEmpty()) {
            carry_out(steps_.clip_loaded(QString()));
            return;
        }
        prepare_clip(run_, ring_);
    }
    QPointer<FormAssessment> self(this);
    const QString length = clip_->loadmovie(name);
    // The window may have been closed while the clip loaded.
    if (!self || is_unloading())
        return;
    if (scored) {
        // A length that is not a number becomes 0, which the result panel takes as not known.
        clip_length_ = length.toDouble();
        // The line break becomes a pause for speech: "Stage 2 assessment. Clip 2 of 3 starting.
        // Click, or press Space, ..."
        announce(clickarea_,
                 QString(caption_->text()).replace(QLatin1Char('\n'), QStringLiteral(". ")) +
                     QStringLiteral(" starting. Click, or press Space, when you "
                                    "see a developing hazard"),
                 false);
    }
    carry_out(steps_.clip_loaded(length));
}

// Serves the mouse and the space bar alike. Outside scoring, hazard_clip is false and the press is
// dropped.
void FormAssessment::Image_clickarea_MouseDown()
{
    if (!run_.hazard_clip)
        return;
    register_click(run_, ring_, clip_->points(), clip_->Getpos(), kRhythmClicksAssessment);
}

// Called by leave and when the window unloads, so it can run twice and each step has to bear
// repeating. The timers go first, so that no tick asks the steps for more while the players are
// being emptied.
void FormAssessment::stop_everything()
{
    timer1_->stop();
    timer2_->stop();
    timer4_->stop();
    run_.hazard_clip = false;
    clip_->stopvideo();
    player_->setURL(QString());
}

// Stops everything before the section opens, so the two windows are not heard together.
void FormAssessment::leave()
{
    stop_everything();
    open_hazard_host(values(), this);
}

// The close box leads back to the hazard section like the Hazard Menu button; it does not end the
// program.
void FormAssessment::close_requested_by_user()
{
    leave();
}

void FormAssessment::Image_nav_Click(int index)
{
    run_nav_action(index);
}
