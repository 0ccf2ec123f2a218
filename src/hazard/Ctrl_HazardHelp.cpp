/*
 * Runs a spoken lesson of four pages, shown one at a time, with lesson_page as the position that
 * Next and Previous change. A step stops the current recording, shows the page at the new index
 * and, except on the closing page, starts that page's recording through play(). The end of a
 * recording, or one that cannot be played, leads to recording_ended(), where answer_audio decides
 * whether Next opens. play() waits while events run, so another play() or the deletion of the
 * widget can happen inside it; the methods here therefore call it last.
 */
#include "Ctrl_HazardHelp.h"

#include "HazardHelpPage.h"
#include "content/MediaPlayers.h"
#include "content/extract_media.h"
#include "content/media_player.h"
#include "hazard/hazard_run.h"
#include "profile/profile_settings.h"
#include "profile/profile_store.h"
#include "profile/progress_flags.h"
#include "profile/signed_in_profile.h"
#include "shell/CaptionStrip.h"
#include "shell/Ctrl_prev_next.h"
#include "shell/EventWait.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPointer>

namespace {
const QString kHeading = QStringLiteral("Frequently asked questions");
} // namespace

Ctrl_HazardHelp::Ctrl_HazardHelp(SignedInProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile)
{
    setObjectName(QStringLiteral("Ctrl_HazardHelp"));
    resize(twips_size(9315, 7845));
    paint_background(this, Qt::white);

    // The order is the lesson order: the index is the value of lesson_page and the case in
    // Ctrl_prev_next1_nclick(). The closing page is entry 3 although its object name continues the
    // question numbers.
    const std::array<HazardHelpPage::Content, 4> contents{{
        {QStringLiteral("Ctrl_Help_Hazard_Help_intro1"), kHeading, QString(),
         QStringLiteral("This lesson answers the questions asked most often about the hazard perception "
                        "part of the theory test. Use the arrows to move between the questions, and press "
                        "the Answer button to hear and read the explanation."),
         QString(), QString()},
        {QStringLiteral("Ctrl_Help_Hazard_Help_Question_1"), kHeading, QStringLiteral("Question 1"),
         QStringLiteral("How many developing hazards are there in the Hazard perception Test?"),
         QStringLiteral("The test has 14 clips, with 15 scoring developing hazards between them. So one of "
                        "the clips contains two scoring developing hazards, and you are not told which: "
                        "keep watching every clip to its end."),
         QStringLiteral("a1.mp3")},
        {QStringLiteral("Ctrl_Help_Hazard_Help_Question_2"), kHeading, QStringLiteral("Question 2"),
         QStringLiteral("Will there only be the 1 or 2 scoring developing hazards in each clip?"),
         QStringLiteral(
             "No. The clips show drives along busy roads, with other traffic and people about, so they "
             "contain many hazards. Only one or "
             "two hazards in each clip are scoring developing hazards. Responding to the other "
             "hazards will not lose you any points."),
         QStringLiteral("a2.mp3")},
        {QStringLiteral("Ctrl_Help_Hazard_Help_Question_3"), QString(), QString(),
         QStringLiteral("That is the end of the lesson. Choose Menu to go back to the hazard perception "
                        "section, or Previous to look at the questions again."),
         QString(), QString()},
    }};
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = new HazardHelpPage(contents[i], this, this);
        pages_[i]->move(0, 0);
        pages_[i]->hide();
    }

    prev_next_ = new Ctrl_prev_next(this, false, true);
    prev_next_->setObjectName(QStringLiteral("Ctrl_prev_next1"));
    place(prev_next_, 0, 6630, 6435, 1215);
    connect(prev_next_, &Ctrl_prev_next::nclick, this, &Ctrl_HazardHelp::Ctrl_prev_next1_nclick);
    connect(prev_next_, &Ctrl_prev_next::pclick, this, &Ctrl_HazardHelp::Ctrl_prev_next1_pclick);

    // Sound only: the recordings of the pages.
    player_ = create_media_player(nullptr, this);
    player_->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    player_->setVolume(50);
    connect(player_, &MediaPlayer::PlayStateChange, this,
            &Ctrl_HazardHelp::WindowsMediaPlayer1_PlayStateChange);

    // Said once, for the whole lesson, when a recording cannot be heard.
    sound_note_ = new QLabel(this);
    sound_note_->setObjectName(QStringLiteral("Label_sound"));
    sound_note_->setWordWrap(true);
    sound_note_->setFont(arial(10));
    sound_note_->setStyleSheet(QStringLiteral("color: #a04000; background: transparent;"));
    place(sound_note_, 6600, 6700, 2600, 1100);
    sound_note_->hide();
    connect(player_, &MediaPlayer::Failed, this, [this](const QString& why) { say_not_heard(why); });
    // Captions of the spoken lesson, above the page arrows.
    auto* caption_strip = new CaptionStrip(player_, this);
    caption_strip->setGeometry(twips_rect(300, 6180, 8715, 390));
    caption_strip->set_profile(default_profile_settings_path(),
                               profile_key(profile_.profile_type,
                                           profile_.profile_label)); // the signed-in profile
}

// An index outside 0 to 3 gives a null pointer, which show_page() relies on to hide all the pages.
HazardHelpPage* Ctrl_HazardHelp::page(int index) const
{
    return index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
}

void Ctrl_HazardHelp::start_lesson()
{
    // Without a profile type nothing changes, and started() stays false.
    if (profile_.profile_type.isEmpty())
        return;
    started_ = true;
    answer_visible_ = false;
    lesson_page = 0;
    show_page(0);
    prev_next_->setPreviousActive(false);
    prev_next_->setNextActive(true);
    play(QStringLiteral("intro1.mp3"));
}

void Ctrl_HazardHelp::show_page(int index)
{
    // The loop variable hides the method of the same name, hence this->page(). With -1 the method
    // returns null, which equals none of the created pages, so each one is hidden.
    for (HazardHelpPage* page : pages_)
        page->setVisible(page == this->page(index));
}

void Ctrl_HazardHelp::play(const QString& name, const QString&)
{
    // Marks this call. If play("q1.mp3") has serial 2 and another play() comes during its wait,
    // the counter moves to 3; back in the first call 2 no longer matches, and it leaves
    // answer_audio alone.
    const int serial = ++play_serial_;
    QString file = name;
    const QString path = extract_media(file);
    if (path.isEmpty())
        say_not_heard(extract_media_problem());
    player_->setURL(path);
    answer_visible_ = false;
    // Stop notices of the recording before it are handled while the flag
    // still describes that one.
    QPointer<Ctrl_HazardHelp> self(this);
    // The widget can be deleted while events run in the wait, so self is tested before any member
    // is read again.
    if (!wait_for(this, kPlayWaitMs) || !self)
        return;
    // A later play during the wait owns the flag now.
    if (serial != play_serial_)
        return;
    // The letter A anywhere in the name marks an answer: "a1.mp3" has one, "q1.mp3" and
    // "intro1.mp3" have none. The extension counts too, so a question recording in a format such
    // as .wav would be taken for an answer.
    answer_audio = name.toUpper().contains(QLatin1Char('A'));
    // A recording that cannot play has ended: the page goes on without it.
    if (path.isEmpty() || !player_->errorText().isEmpty())
        recording_ended();
}

void Ctrl_HazardHelp::say_not_heard(const QString& why)
{
    // Nothing hides the note again, so the first reason stays. isHidden() also gives the right
    // answer while the lesson itself is not on screen, where isVisible() would be false.
    if (!sound_note_->isHidden() || why.isEmpty())
        return;
    sound_note_->setText(
        QStringLiteral("Nothing is heard: %1. Read each page instead; the lesson goes on.").arg(why));
    sound_note_->show();
}

void Ctrl_HazardHelp::mstop()
{
    player_->stop();
}

void Ctrl_HazardHelp::WindowsMediaPlayer1_PlayStateChange(int new_state)
{
    if (new_state == MediaPlayer::Stopped)
        recording_ended();
}

void Ctrl_HazardHelp::recording_ended()
{
    // Only the end of an answer opens Next. The flag is cleared here so that one answer opens it
    // once.
    if (answer_audio) {
        prev_next_->setNextActive(true);
        answer_audio = false;
    }
    // On a question page the end of the question or of its answer sets answer_visible_; on the
    // introduction, page 0, it stays false.
    if (lesson_page > 0 && !answer_audio)
        answer_visible_ = true;
}

void Ctrl_HazardHelp::Ctrl_prev_next1_nclick()
{
    lesson_page += 1;
    mstop();
    show_page(-1);
    // Comes after mstop(), because a stop notice handled there can switch Next on when an answer
    // was playing. Next is thus closed again on a question page, even one already answered.
    prev_next_->setNextActive(false);
    // Reached by going back to the introduction, which has no answer to wait for, so Next opens at
    // once.
    if (lesson_page <= 0) {
        prev_next_->setPreviousActive(false);
        prev_next_->setNextActive(true);
    } else {
        prev_next_->setPreviousActive(true);
    }
    switch (lesson_page) {
    case 0:
        show_page(0);
        play(QStringLiteral("intro1.mp3"));
        break;
    case 1:
        show_page(1);
        play(QStringLiteral("q1.mp3"));
        break;
    case 2:
        show_page(2);
        play(QStringLiteral("q2.mp3"));
        break;
    case 3:
        // The closing page has no recording, and Next stays off because no page follows. Reaching
        // it is what marks the lesson done.
        show_page(3);
        mark_done(profile_, QStringLiteral("hazardhelp"));
        break;
    default:
        break;
    }
}

void Ctrl_HazardHelp::Ctrl_prev_next1_pclick()
{
    if (lesson_page <= 0)
        return;
    // Goes back two because Ctrl_prev_next1_nclick() adds one: from page 3 to 1 and then 2, from
    // page 1 to -1 and then 0.
    lesson_page -= 2;
    Ctrl_prev_next1_nclick();
}
