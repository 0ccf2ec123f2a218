#include "FormHazard.h"

#include "Ctrl_Driving_Wheel_Hazard_Training.h"
#include "Ctrl_Video.h"
#include "HazardEntries.h"
#include "NavColumn.h"
#include "assessment_steps.h"
#include "help/Ctrl_HazardGuide.h"
#include "profile/profile_store.h"
#include "replay/ClipLibrary.h"
#include "replay/memory_clip_history.h"
#include "shell/Ctrl_QuitYesNo.h"
#include "shell/FormMenu2.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/WebLinks.h"
#include "shell/global_state.h"
#include "shell/twips.h"

#include <QEvent>

namespace {
constexpr int kWorkWidth = 9735;
constexpr int kWorkHeight = 8550;
} // namespace

FormHazard::FormHazard() : KForm(QStringLiteral("FormHazard"))
{
    fit_form(this);
    setWindowTitle(global_state.app_title);
    paint_background(this, Qt::white);
    setMouseTracking(true);

    column_ = new NavColumn(QStringLiteral("Image_strip"), kStripWidth, this);
    connect(column_, &NavColumn::moved, this, [this] { resetnav(); });
    const std::array<std::pair<int, const char*>, 4> buttons{
        {{0, "Home"}, {1, "Hazard Menu"}, {2, "Quit"}, {4, "Orvan Online"}}};
    const std::array<int, 5> tops{1335, 2010, -1, 0, -2};
    for (const auto& [index, caption] : buttons) {
        PictureButton* button = column_->add_button(QStringLiteral("Image_nav(%1)").arg(index),
                                                    QString::fromLatin1(caption), tops[size_t(index)]);
        connect(button, &PictureButton::clicked, this, [this, i = index] { Image_nav_Click(i); });
        connect(button, &PictureButton::hovered, this, [this, i = index] { resetnav(i); });
        nav_[size_t(index)] = button;
    }
    // The clip library: each practice drive on its own.
    PictureButton* library =
        column_->add_button(QStringLiteral("Image_nav_library"), QStringLiteral("Clip Library"), 2685);
    connect(library, &PictureButton::clicked, this, [this] {
        open_clip_library(
            this, session_clip_history(),
            profile_key(global_state.profile_type,
                        global_state.profile_label)); // the signed-in profile, from global_state
    });
    setTabOrder(nav_[0], nav_[1]);
    setTabOrder(nav_[1], nav_[4]);
    setTabOrder(nav_[4], nav_[2]);

    menu_ = new Ctrl_Driving_Wheel_Hazard_Training(this);
    menu_->setObjectName(QStringLiteral("Ctrl_Driving_Wheel_Hazard_Training1"));
    menu_->set_host(this);
    place(menu_, kWorkLeft, 0, kWorkWidth, kWorkHeight);
    video_ = new Ctrl_Video(this);
    video_->setObjectName(QStringLiteral("Ctrl_Video1"));
    video_->set_host(this);
    place(video_, kWorkLeft, 0, kWorkWidth, kWorkHeight);
    auto* guide = new Ctrl_HazardGuide(this);
    guide->setObjectName(QStringLiteral("Ctrl_HazardGuide1"));
    paint_background(guide, Qt::white);
    place(guide, kWorkLeft, 0, kWorkWidth, kWorkHeight);
    guide->installEventFilter(this);
    // The pointer over the pages returns the back and quit buttons to normal.
    connect(guide, &HelpSequence::pointer_moved, this, [this] {
        for (int i : {1, 2})
            if (PictureButton* button = nav_button(i))
                button->set_highlighted(false);
    });
    guide_ = guide;

    auto* quit = new Ctrl_QuitYesNo(this);
    quit->setObjectName(QStringLiteral("Ctrl_QuitYesNo1"));
    quit->move(twips(kWorkLeft) + (twips(kWorkWidth) - quit->width()) / 2,
               (twips(kWorkHeight) - quit->height()) / 2);
    quit->hide();
    quit_ = quit;

    // Leaving the window by any way stops the video first.
    connect(this, &KForm::unloaded, this, [this] { stop_video_if_shown(); });
    show_training_menu();
}

PictureButton* FormHazard::nav_button(int index) const
{
    return index >= 0 && index < int(nav_.size()) ? nav_[size_t(index)] : nullptr;
}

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
    nav_[1]->hide();
    guide_->hide();
    menu_->show();
    menu_->reset_highlights();
}

void FormHazard::show_video_panel(bool back_button)
{
    nav_[1]->setVisible(back_button);
    menu_->hide();
    guide_->hide();
    video_->show();
}

void FormHazard::show_guidelines_panel(bool back_button)
{
    stop_video_if_shown();
    nav_[1]->setVisible(back_button);
    menu_->hide();
    guide_->show();
}

void FormHazard::Image_nav_Click(int index)
{
    if (!nav_button(index))
        return;
    nav_[1]->hide();
    if (index == 0 || index == 1)
        stop_video_if_shown();
    switch (index) {
    case 0: {
        FormMenu2* menu = load_form<FormMenu2>();
        unload();
        menu->show();
        break;
    }
    case 1:
        show_training_menu();
        break;
    case 2:
        quit_->show();
        quit_->raise();
        break;
    case 4:
        open_web_page(this, WebPage::Brand);
        break;
    default:
        break;
    }
}

void FormHazard::play_training_video(int stage)
{
    global_state.hazard_stage = stage;
    global_state.video_name = training_video_name(stage);
    show_video_panel(true);
    video_->playvideo();
}

void FormHazard::open_assessment(int stage)
{
    open_hazard_assessment(this, stage);
}

void FormHazard::show_guidelines()
{
    show_guidelines_panel(true);
}

void FormHazard::open_hazard_help()
{
    ::open_hazard_help(this);
}

void FormHazard::resetnav(int hovered)
{
    for (PictureButton* button : nav_)
        if (button)
            button->set_highlighted(false);
    if (PictureButton* button = nav_button(hovered))
        button->set_highlighted(true);
}

void FormHazard::mouseMoveEvent(QMouseEvent* event)
{
    resetnav();
    KForm::mouseMoveEvent(event);
}

bool FormHazard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == guide_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::Enter))
        resetnav();
    return KForm::eventFilter(watched, event);
}
