/*
 * Plays the training video named in the run and offers back, play/pause and rewind by button or
 * key. playvideo() resets the state, extracts the file and starts it; show_problem() takes over
 * when that fails. The end is recognised in two steps: EndOfStream sets end_armed_, and the
 * Stopped state that follows marks the stage done and returns to the menu. Code that stops the
 * video for another reason must clear end_armed_ or block the player's signals first. paused_ and
 * rewinding_ hold the state of the controls.
 */
#include "Ctrl_Video.h"

#include "HazardHosts.h"
#include "content/MediaPlayers.h"
#include "content/extract_media.h"
#include "content/media_player.h"
#include "hazard/hazard_run.h"
#include "profile/profile_settings.h"
#include "profile/profile_store.h"
#include "profile/progress_flags.h"
#include "profile/signed_in_profile.h"
#include "shell/CaptionStrip.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
// Picture 352 x 288 at one and a half times, centred in the panel.
const QRect kPicture(60, 28, 528, 432);
constexpr int kButton = 60;
// The picture's last row is y 459, the caption strip takes 464 to 485 and the buttons start at
// 486, so moving one of them means moving the others.
constexpr int kButtonTop = 486;

enum class Symbol { Back, Play, Pause, Rewind };

// Draws an orange disc with a white symbol placed relative to the disc's centre c. The highlighted
// form has a lighter orange and a thicker white rim.
QPixmap control_picture(Symbol symbol, bool highlighted)
{
    QPixmap pixmap = drawing_surface(QSize(kButton, kButton));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(2, 2, kButton - 4, kButton - 4);
    QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
    const QColor base = highlighted ? QColor(255, 160, 40) : QColor(240, 118, 0);
    fill.setColorAt(0, base.lighter(125));
    fill.setColorAt(1, base.darker(120));
    p.setPen(QPen(highlighted ? Qt::white : base.darker(140), highlighted ? 2.5 : 1.2));
    p.setBrush(fill);
    p.drawEllipse(disc);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF c = disc.center();
    switch (symbol) {
    case Symbol::Play:
        p.drawPolygon(QPolygonF{{c.x() - 8, c.y() - 13}, {c.x() + 14, c.y()}, {c.x() - 8, c.y() + 13}});
        break;
    case Symbol::Pause:
        p.drawRoundedRect(QRectF(c.x() - 11, c.y() - 13, 8, 26), 2, 2);
        p.drawRoundedRect(QRectF(c.x() + 3, c.y() - 13, 8, 26), 2, 2);
        break;
    case Symbol::Rewind:
        p.drawPolygon(QPolygonF{{c.x() + 1, c.y() - 12}, {c.x() - 15, c.y()}, {c.x() + 1, c.y() + 12}});
        p.drawPolygon(QPolygonF{{c.x() + 16, c.y() - 12}, {c.x(), c.y()}, {c.x() + 16, c.y() + 12}});
        break;
    case Symbol::Back: {
        // A U-turn arrow: back to where the video was chosen.
        QPainterPath turn;
        turn.moveTo(c.x() + 12, c.y() + 12);
        turn.lineTo(c.x() + 12, c.y() - 2);
        // The arc starts at the right end of its square, exactly where the line above stopped, and
        // runs over the top to c.x() - 8. The arrow head drawn below has its tip under that point,
        // so the three parts meet.
        turn.arcTo(QRectF(c.x() - 8, c.y() - 12, 20, 20), 0, 180);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(turn);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{{c.x() - 16, c.y() - 2}, {c.x(), c.y() - 2}, {c.x() - 8, c.y() + 10}});
        break;
    }
    }
    return pixmap;
}
} // namespace

Ctrl_Video::Ctrl_Video(SignedInProfile& profile, HazardRun& run, QWidget* parent)
    : QWidget(parent), profile_(profile), run_(run)
{
    setObjectName(QStringLiteral("Ctrl_Video"));
    resize(twips_size(9735, 8550));
    paint_background(this, Qt::white);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    frame_ = new QWidget(this);
    frame_->setObjectName(QStringLiteral("Shape1"));
    frame_->setGeometry(design_rect(kPicture.adjusted(-4, -4, 4, 4)));
    paint_background(frame_, QColor(128, 128, 128));

    auto* screen = new QWidget(this);
    screen->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    screen->setGeometry(design_rect(kPicture));
    paint_background(screen, Qt::black);
    player_ = create_media_player(screen, this);
    player_->setVolume(10);
    set_clip_player_look(player_);
    if (QWidget* picture = media_picture(player_)) {
        picture->setGeometry(screen->rect());
        picture->show();
    }
    // Only arms the end. The Stopped state that comes after it does the recording.
    connect(player_, &MediaPlayer::EndOfStream, this, [this](int) { end_armed_ = true; });
    connect(player_, &MediaPlayer::PlayStateChange, this, &Ctrl_Video::WindowsMediaPlayer1_PlayStateChange);
    connect(player_, &MediaPlayer::Failed, this, [this](const QString& why) {
        show_problem(QStringLiteral("The video cannot be played. %1").arg(why));
    });

    problem_ = new QLabel(screen);
    problem_->setObjectName(QStringLiteral("Label_problem"));
    problem_->setGeometry(screen->rect().adjusted(30, 0, -30, 0));
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setWordWrap(true);
    problem_->setFont(arial(12, true));
    problem_->setStyleSheet(QStringLiteral("color: white;"));
    problem_->hide();

    pause_pictures_ = {control_picture(Symbol::Pause, false), control_picture(Symbol::Pause, true)};
    play_pictures_ = {control_picture(Symbol::Play, false), control_picture(Symbol::Play, true)};
    const std::array<QString, 3> captions{QStringLiteral("Back to the training menu"),
                                          QStringLiteral("Play or pause"), QStringLiteral("Rewind")};
    // Centres three buttons and two gaps of 28 under the picture: the width is 236 and the centre
    // 323, so they start at 205, 293 and 381.
    const int left = kPicture.center().x() - (3 * kButton + 2 * 28) / 2;
    for (int i = 0; i < 3; ++i) {
        auto* button =
            new PictureButton(QStringLiteral("Image_controls(%1)").arg(i), captions[size_t(i)], this);
        button->setGeometry(design_rect(QRect(left + i * (kButton + 28), kButtonTop, kButton, kButton)));
        button->setToolTip(captions[size_t(i)]);
        controls_[size_t(i)] = button;
        connect(button, &PictureButton::clicked, this, [this, i] { Image_controls_Click(i); });
    }
    controls_[0]->set_pictures(control_picture(Symbol::Back, false), control_picture(Symbol::Back, true));
    controls_[2]->set_pictures(control_picture(Symbol::Rewind, false), control_picture(Symbol::Rewind, true));
    controls_[2]->setToolTip(QStringLiteral("Rewind (hold down; the left arrow key steps back)"));
    controls_[1]->setToolTip(QStringLiteral("Play or pause (Space)"));
    show_play_pause(false);
    connect(controls_[2], &PictureButton::pressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers) {
                if (button == Qt::LeftButton)
                    Image_controls_MouseDown(2);
            });
    // The release is watched here because the pressed signal above only begins a rewind.
    controls_[2]->installEventFilter(this);

    // Captions of the narration, between the picture and the buttons.
    auto* caption_strip = new CaptionStrip(player_, this);
    caption_strip->setGeometry(
        design_rect(QRect(kPicture.left(), kPicture.bottom() + 5, kPicture.width() + 46, 22)));
    caption_strip->set_profile(default_profile_settings_path(),
                               profile_key(profile_.profile_type,
                                           profile_.profile_label)); // the signed-in profile

    rewind_timer_ = new QTimer(this);
    rewind_timer_->setObjectName(QStringLiteral("Timer_rewind"));
    rewind_timer_->setInterval(kRewindInterval);
    connect(rewind_timer_, &QTimer::timeout, this, &Ctrl_Video::rewind_step);
}

Ctrl_Video::~Ctrl_Video()
{
    // Quietly: the end of a video that is going away records nothing.
    player_->blockSignals(true);
    player_->stop();
}

// isHidden() asks about the label's own state, so the text is also returned while the whole panel
// is not on screen.
QString Ctrl_Video::problem_text() const
{
    return problem_->isHidden() ? QString() : problem_->text();
}

// Back stays enabled, so the user can still leave. playvideo() undoes the rest once a file is
// found.
void Ctrl_Video::show_problem(const QString& text)
{
    problem_->setText(text);
    problem_->show();
    problem_->raise();
    // Nothing to pause or rewind.
    controls_[1]->setEnabled(false);
    controls_[2]->setEnabled(false);
}

void Ctrl_Video::show_play_pause(bool highlighted)
{
    // Button 1 shows the pause symbol while the video plays, play while paused.
    const auto& pictures = paused_ ? play_pictures_ : pause_pictures_;
    controls_[1]->set_pictures(pictures[0], pictures[1]);
    controls_[1]->set_highlighted(highlighted);
}

void Ctrl_Video::playvideo()
{
    // Release the file the player may still hold before it is written again.
    player_->setURL(QString());
    // Drops what the previous video left behind: a pause, a held rewind, or an armed end that a
    // later stop would otherwise record for the new video.
    paused_ = false;
    rewinding_ = false;
    end_armed_ = false;
    rewind_timer_->stop();
    show_play_pause(false);
    QString name = run_.video_name;
    const QString path = extract_media(name);
    if (path.isEmpty()) {
        const QString why = extract_media_problem();
        show_problem(why.isEmpty() ? QStringLiteral("The video \"%1\" could not be played.").arg(name)
                                   : QStringLiteral("The video cannot be played: %1.").arg(why));
        return;
    }
    problem_->hide();
    controls_[1]->setEnabled(true);
    controls_[2]->setEnabled(true);
    player_->setURL(path);
    player_->play();
    // The keys handled in keyPressEvent() reach this panel only while it has the focus.
    setFocus();
}

void Ctrl_Video::stopvideo()
{
    rewind_timer_->stop();
    rewinding_ = false;
    // Cleared before stop(), so the Stopped notice it causes is not taken for the end of the
    // video.
    end_armed_ = false;
    player_->stop();
}

void Ctrl_Video::Image_controls_Click(int index)
{
    switch (index) {
    // Leaves by the same host call as a video that has played to its end, but without marking the
    // stage done.
    case 0:
        if (host_)
            host_->Image_nav_Click(1);
        break;
    case 1:
        if (paused_) {
            player_->play();
            paused_ = false;
        } else {
            player_->pause();
            paused_ = true;
        }
        // The space key comes here too, so the highlight follows the pointer's real place and not
        // the last click.
        show_play_pause(controls_[1]->underMouse());
        break;
    default:
        break;
    }
}

void Ctrl_Video::Image_controls_MouseDown(int index)
{
    // A second press during a rewind is ignored, so the extra step below is taken once per hold.
    if (index != 2 || rewinding_)
        return;
    rewinding_ = true;
    // The first step is taken at once, so even a short press goes back half a second. The timer
    // then repeats it every 100 ms, about 5 s of video for each second held, less what plays
    // meanwhile.
    rewind_step();
    rewind_timer_->start();
}

void Ctrl_Video::Image_controls_MouseUp(int index)
{
    if (index != 2)
        return;
    rewinding_ = false;
    rewind_timer_->stop();
}

void Ctrl_Video::rewind_step()
{
    // Stops at the start: from 0.3 s the step would give -0.2, which becomes 0. At 0 no seek is
    // made.
    const double position = player_->currentPosition();
    if (position > 0)
        player_->setCurrentPosition(qMax(0.0, position - kRewindStep));
}

void Ctrl_Video::WindowsMediaPlayer1_PlayStateChange(int new_state)
{
    // Only a video that played to its end counts; a stop by Back, by the
    // navigation or by leaving does not.
    if (new_state != MediaPlayer::Stopped || !end_armed_)
        return;
    // Disarmed before anything else runs, so one end is recorded once even if another Stopped
    // notice follows.
    end_armed_ = false;
    hide();
    // Recorded before the host is called, so whatever the host does next runs with the mark
    // already made.
    mark_done(profile_, QStringLiteral("hazardtrain"), run_.hazard_stage);
    if (host_)
        host_->Image_nav_Click(1);
}

void Ctrl_Video::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        Image_controls_Click(1);
        return;
    // Each key event is one step, including those repeated while the key is held; rewinding_ and
    // the timer are not involved.
    case Qt::Key_Left:
        rewind_step();
        return;
    case Qt::Key_Escape:
        Image_controls_Click(0);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool Ctrl_Video::eventFilter(QObject* watched, QEvent* event)
{
    // The release of any mouse button ends the rewind. The event is passed on, so the button still
    // handles its own release.
    if (watched == controls_[2] && event->type() == QEvent::MouseButtonRelease)
        Image_controls_MouseUp(2);
    return QWidget::eventFilter(watched, event);
}

void Ctrl_Video::hideEvent(QHideEvent* event)
{
    // If the panel is hidden while rewind is held, the release may not arrive; without this the
    // timer would go on stepping back.
    Image_controls_MouseUp(2);
    QWidget::hideEvent(event);
}
