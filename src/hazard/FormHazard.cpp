/*
 * Switches the hazard section's window between three panels laid in the same place: training menu,
 * video and guidelines. The show_ methods keep just one of them visible and set the back button
 * (index 1), and a video on show is stopped before another panel takes over. The panels call back
 * through the host methods, which play a video, open an assessment or open the help lesson. All of
 * them work on the one profile, run and history given to the constructor, which must outlive the
 * window.
 */
#include "FormHazard.h"

#include "Ctrl_Driving_Wheel_Hazard_Training.h"
#include "Ctrl_Video.h"
#include "HazardEntries.h"
#include "assessment_steps.h"
#include "hazard/Ctrl_HazardGuide.h"
#include "hazard/hazard_links.h"
#include "hazard/hazard_run.h"
#include "profile/progress_flags.h"
#include "profile/signed_in_profile.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QEvent>

namespace {
// The clip library's entry in the column, after the section's own four.
constexpr int kNavLibrary = 5;
// Both are in twips, like kWorkLeft; place takes them as they are, the quit card's position
// converts them.
constexpr int kWorkWidth = 9735;
constexpr int kWorkHeight = 8550;
} // namespace

FormHazard::FormHazard(const HazardValues& values)
    : SectionWindow(QStringLiteral("FormHazard")), profile_(values.profile), run_(values.run),
      history_(values.history)
{
    fit_form(this);
    setWindowTitle(app_look().app_title);
    paint_background(this, Qt::white);
    build_nav({ColumnLook::Painted, QStringLiteral("Image_strip"), kStripWidth, QStringLiteral("Image_nav")},
              {{0, "Home", 1335, [this] { go_home(); }},
               {1, "Hazard Menu", 2010, [this] { show_training_menu(); }},
               {kNavLibrary, "Clip Library", 2685, [this] { open_clip_library(); }},
               {4, "Orvan Online", -2, [this] { open_brand_page(); }},
               {2, "Quit", -1, [this] { show_quit_card(); }}},
              [this](int index) { Image_nav_Click(index); });
    nav_button(kNavLibrary)->setObjectName(QStringLiteral("Image_nav_library"));
    // Without a clip library to open, the button stays hidden; open_clip_library relies on this.
    nav_button(kNavLibrary)->setVisible(bool(hazard_links().clip_library));

    menu_ = new Ctrl_Driving_Wheel_Hazard_Training(this);
    menu_->setObjectName(QStringLiteral("Ctrl_Driving_Wheel_Hazard_Training1"));
    menu_->set_host(this);
    place(menu_, kWorkLeft, 0, kWorkWidth, kWorkHeight);
    video_ = new Ctrl_Video(profile_, run_, this);
    video_->setObjectName(QStringLiteral("Ctrl_Video1"));
    video_->set_host(this);
    place(video_, kWorkLeft, 0, kWorkWidth, kWorkHeight);
    auto* guide = new Ctrl_HazardGuide(this);
    guide->setObjectName(QStringLiteral("Ctrl_HazardGuide1"));
    paint_background(guide, Qt::white);
    place(guide, kWorkLeft, 0, kWorkWidth, kWorkHeight);
    // Lets eventFilter see the focus or the pointer entering the guidelines.
    guide->installEventFilter(this);
    connect(guide, &HelpSequence::part_done, this,
            [this](const QString& key_word) { mark_done(profile_, key_word); });
    // The pointer over the pages returns the back and quit buttons to normal.
    connect(guide, &HelpSequence::pointer_moved, this, [this] {
        for (int i : {1, 2})
            nav_button(i)->set_highlighted(false);
    });
    guide_ = guide;

    QWidget* quit = add_quit_card();
    quit->move(twips(kWorkLeft) + (twips(kWorkWidth) - quit->width()) / 2,
               (twips(kWorkHeight) - quit->height()) / 2);

    // Leaving the window by any way stops the video first.
    connect(this, &KForm::unloaded, this, [this] { stop_video_if_shown(); });
    show_training_menu();
}

// Asks isHidden, not isVisible: once the window itself is down, isVisible is false for its
// children too, and a video still playing would be missed.
void FormHazard::stop_video_if_shown()
{
    if (!video_->isHidden()) {
        video_->hide();
        video_->stopvideo();
    }
}

void FormHazard::show_training_menu()
{
    stop_video_if_shown();
    nav_button(1)->hide();
    guide_->hide();
    menu_->show();
    menu_->reset_highlights();
}

// Only brings the panel forward; playback is started by the caller, as play_training_video does.
void FormHazard::show_video_panel(bool back_button)
{
    nav_button(1)->setVisible(back_button);
    menu_->hide();
    guide_->hide();
    video_->show();
}

void FormHazard::show_guidelines_panel(bool back_button)
{
    stop_video_if_shown();
    nav_button(1)->setVisible(back_button);
    menu_->hide();
    guide_->show();
}

// An index without a button is ignored. The library is sent on early because open_clip_library
// puts the menu back itself. For the others the back button goes, but only 0 and 1 stop the video:
// the quit card and the web page leave the section where it is.
void FormHazard::Image_nav_Click(int index)
{
    if (!nav_button(index))
        return;
    if (index == kNavLibrary) {
        run_nav_action(index);
        return;
    }
    nav_button(1)->hide();
    if (index == 0 || index == 1)
        stop_video_if_shown();
    run_nav_action(index);
}

// The stage and file name go into the run first, as video_ was built on the same run and playvideo
// is given no name.
void FormHazard::play_training_video(int stage)
{
    run_.hazard_stage = stage;
    run_.video_name = training_video_name(stage);
    show_video_panel(true);
    video_->playvideo();
}

void FormHazard::open_clip_library()
{
    // One clip at a time: the library plays its drives while this window waits.
    show_training_menu();
    hazard_links().clip_library(this);
}

void FormHazard::open_assessment(int stage)
{
    open_hazard_assessment(values(), this, stage);
}

void FormHazard::show_guidelines()
{
    show_guidelines_panel(true);
}

// The leading :: is needed: inside the class the plain name finds this method, which takes no
// arguments.
void FormHazard::open_hazard_help()
{
    ::open_hazard_help(values(), this);
}

// Only watches: the event still goes on to the base class, so the guide works as usual.
bool FormHazard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == guide_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::Enter))
        highlight_nav();
    return SectionWindow::eventFilter(watched, event);
}
