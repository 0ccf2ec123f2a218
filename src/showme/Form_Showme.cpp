#include "Form_Showme.h"

#include "Ctrl_ShowMeHelp.h"
#include "Ctrl_showme.h"
#include "shell/Ctrl_QuitYesNo.h"
#include "shell/HomeLink.h"
#include "shell/PictureButton.h"
#include "shell/SplashArt.h"
#include "shell/UiHelpers.h"
#include "shell/WebLinks.h"
#include "shell/global_state.h"
#include "shell/twips.h"

#include <QEvent>
#include <QLabel>

namespace {
struct NavEntry {
    int index;
    const char* caption;
    int top; // twips; -1 and -2: counted up from the bottom in button heights
};

constexpr NavEntry kNav[] = {
    {0, "Home", 1305}, {1, "Start", 1935}, {2, "Help", 2565}, {3, "Orvan Online", -2}, {4, "Quit", -1},
};
constexpr int kNavHeight = 645;
constexpr int kColumnWidth = 2280;
const QColor kBarColour(16, 70, 160);
} // namespace

Form_Showme::Form_Showme() : KForm(QStringLiteral("Form_Showme"))
{
    fit_form(this);
    set_quits_on_close(true);
    setWindowTitle(global_state.app_title);
    paint_background(this, Qt::white);
    setMouseTracking(true);

    auto* bar_top = new QLabel(this);
    bar_top->setObjectName(QStringLiteral("Image4(0)"));
    place(bar_top, 0, 0, 12015, 420);
    paint_background(bar_top, kBarColour);
    auto* bar_left = new QLabel(this);
    bar_left->setObjectName(QStringLiteral("Image4(1)"));
    place(bar_left, 0, 420, kColumnWidth, 9000);
    paint_background(bar_left, kBarColour);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    place(logo, 0, 420, kColumnWidth, 825);
    logo->setPixmap(draw_brand_logo(twips_size(720, 720)));
    logo->setAlignment(Qt::AlignCenter);
    for (QLabel* picture : {bar_top, bar_left, logo}) {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }

    for (const NavEntry& entry : kNav) {
        auto* button = new PictureButton(QStringLiteral("Image_navbuttons(%1)").arg(entry.index),
                                         QString::fromLatin1(entry.caption), this);
        button->set_art(button_art(ArtStyle::Orange, ArtArrow::Right, 10.5));
        button->set_hover_swaps(false);
        if (entry.top >= 0)
            place(button, 0, entry.top, kColumnWidth, kNavHeight);
        const int index = entry.index;
        connect(button, &PictureButton::clicked, this, [this, index] { Image_navbuttons_Click(index); });
        connect(button, &PictureButton::hovered, this, [this, index] { navreset(index); });
        nav_[size_t(index)] = button;
    }
    for (size_t i = 0; i + 1 < std::size(kNav); ++i)
        setTabOrder(nav_[size_t(kNav[i].index)], nav_[size_t(kNav[i + 1].index)]);
    place_bottom_buttons();

    // Both page sets share the work area; the guide starts in front.
    questions_ = new Ctrl_showme(this);
    questions_->setObjectName(QStringLiteral("Ctrl_ShowMe1"));
    place(questions_, 2430, 525, 9435, 8025);
    guide_ = new Ctrl_ShowMeHelp(this);
    guide_->setObjectName(QStringLiteral("Ctrl_ShowMeHelp1"));
    place(guide_, 2430, 525, 9435, 8025);
    questions_->hide();
    connect(questions_, &Ctrl_showme::pointer_moved, this, [this] { navreset(); });
    connect(guide_, &Ctrl_ShowMeHelp::pointer_moved, this, [this] { navreset(); });

    auto* quit = new Ctrl_QuitYesNo(this);
    quit->setObjectName(QStringLiteral("Ctrl_QuitYesNo1"));
    place(quit, 4770, 3405, 4965, 2190);
    quit->hide();
    quit_ = quit;
}

PictureButton* Form_Showme::nav_button(int index) const
{
    return index >= 0 && index < kNavCount ? nav_[size_t(index)] : nullptr;
}

void Form_Showme::place_bottom_buttons()
{
    const int h = twips(kNavHeight);
    nav_[4]->setGeometry(0, height() - h, twips(kColumnWidth), h);
    nav_[3]->setGeometry(0, height() - 2 * h, twips(kColumnWidth), h);
}

void Form_Showme::showEvent(QShowEvent* event)
{
    KForm::showEvent(event);
    place_bottom_buttons();
    // The guide starts itself whenever it is shown; the keys go to it.
    if (!shown_before_) {
        shown_before_ = true;
        guide_->setFocus();
    }
}

void Form_Showme::Image_navbuttons_Click(int index)
{
    if (index == 4) {
        quit_->show();
        quit_->raise();
        return;
    }
    if (global_state.profile_label.isEmpty())
        return;
    switch (index) {
    case 0:
        go_home(this);
        break;
    case 1:
        guide_->hide();
        questions_->show();
        global_state.answer_visible = false;
        questions_->UserControl_EnterFocus();
        break;
    case 2:
        questions_->hide();
        guide_->show();
        guide_->start();
        guide_->setFocus();
        break;
    case 3:
        open_web_page(this, WebPage::Brand);
        break;
    default:
        break;
    }
}

void Form_Showme::navreset(int hovered)
{
    for (PictureButton* button : nav_)
        button->set_highlighted(false);
    if (PictureButton* button = nav_button(hovered))
        button->set_highlighted(true);
}

void Form_Showme::mouseMoveEvent(QMouseEvent* event)
{
    navreset();
    KForm::mouseMoveEvent(event);
}

bool Form_Showme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched->isWidgetType())
        navreset();
    return KForm::eventFilter(watched, event);
}
