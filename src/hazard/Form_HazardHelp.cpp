#include "Form_HazardHelp.h"

#include "Ctrl_HazardHelp.h"
#include "HazardEntries.h"
#include "NavColumn.h"
#include "shell/Ctrl_QuitYesNo.h"
#include "shell/HomeLink.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/WebLinks.h"
#include "shell/global_state.h"
#include "shell/twips.h"

#include <QTimer>

namespace {
constexpr int kColumnWidth = 2280;
} // namespace

Form_HazardHelp::Form_HazardHelp() : KForm(QStringLiteral("Form_HazardHelp"))
{
    fit_form(this);
    setWindowTitle(global_state.app_title);
    paint_background(this, Qt::white);
    set_quits_on_close(true);
    setMouseTracking(true);

    column_ = new NavColumn(QStringLiteral("Image4"), kColumnWidth, this);
    connect(column_, &NavColumn::moved, this, [this] { resetnav(); });
    const std::array<std::tuple<int, const char*, int>, 4> buttons{
        {{0, "Home", 1305}, {2, "Menu", 1935}, {3, "Orvan Online", -2}, {4, "Quit", -1}}};
    for (const auto& [index, caption, top] : buttons) {
        PictureButton* button = column_->add_button(QStringLiteral("Image_navbuttons(%1)").arg(index),
                                                    QString::fromLatin1(caption), top);
        connect(button, &PictureButton::clicked, this, [this, i = index] { Image_navbuttons_Click(i); });
        connect(button, &PictureButton::hovered, this, [this, i = index] { resetnav(i); });
        nav_[size_t(index)] = button;
    }

    lesson_ = new Ctrl_HazardHelp(this);
    lesson_->setObjectName(QStringLiteral("Ctrl_HazardHelp1"));
    place(lesson_, 2430, 525, 9315, 7845);

    auto* quit = new Ctrl_QuitYesNo(this);
    quit->setObjectName(QStringLiteral("Ctrl_QuitYesNo1"));
    quit->move(twips(2430) + (twips(9315) - quit->width()) / 2, (twips(7845) - quit->height()) / 2);
    quit->hide();
    quit_ = quit;

    connect(this, &KForm::unloaded, lesson_, &Ctrl_HazardHelp::mstop);
}

PictureButton* Form_HazardHelp::nav_button(int index) const
{
    return index >= 0 && index < int(nav_.size()) ? nav_[size_t(index)] : nullptr;
}

void Form_HazardHelp::showEvent(QShowEvent* event)
{
    KForm::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // The lesson starts once the window is up (its first recording waits).
    QTimer::singleShot(0, lesson_, [lesson = lesson_] {
        if (!lesson->started())
            lesson->start_lesson();
    });
}

void Form_HazardHelp::Image_navbuttons_Click(int index)
{
    if (!nav_button(index))
        return;
    lesson_->mstop();
    if (global_state.profile_label.isEmpty())
        return;
    switch (index) {
    case 0:
        go_home(this);
        break;
    case 2:
        open_hazard_host(this);
        break;
    case 3:
        open_web_page(this, WebPage::Brand);
        break;
    case 4:
        quit_->show();
        quit_->raise();
        break;
    default:
        break;
    }
}

void Form_HazardHelp::resetnav(int hovered)
{
    for (PictureButton* button : nav_)
        if (button)
            button->set_highlighted(false);
    if (PictureButton* button = nav_button(hovered))
        button->set_highlighted(true);
}

void Form_HazardHelp::mouseMoveEvent(QMouseEvent* event)
{
    resetnav();
    KForm::mouseMoveEvent(event);
}
