#include "SectionWindow.h"

#include "Ctrl_QuitYesNo.h"
#include "HomeLink.h"
#include "NavColumn.h"
#include "PictureButton.h"
#include "SplashArt.h"
#include "UiHelpers.h"
#include "WebLinks.h"
#include "layout.h"
#include "twips.h"

#include <QEvent>
#include <QLabel>

namespace {
const QColor kBarColour(16, 70, 160);
} // namespace

SectionWindow::SectionWindow(const QString& name) : KForm(name)
{
    setMouseTracking(true);
}

void SectionWindow::build_nav(const Column& column, const QVector<NavEntry>& entries,
                              const std::function<void(int)>& clicked)
{
    column_ = column;
    NavColumn* painted = nullptr;
    if (column.look == ColumnLook::Painted) {
        painted = new NavColumn(column.name, column.width, this);
        connect(painted, &NavColumn::moved, this, [this] { pointer_moved(-1); });
        column_widget_ = painted;
    } else {
        // Back to front, so that the logo ends up in front of the side bar.
        auto* bar_top = new QLabel(this);
        bar_top->setObjectName(QStringLiteral("Image4(0)"));
        place(bar_top, 0, 0, 12015, 420);
        paint_background(bar_top, kBarColour);
        auto* bar_left = new QLabel(this);
        bar_left->setObjectName(QStringLiteral("Image4(1)"));
        place(bar_left, 0, 420, column.width, 9000);
        paint_background(bar_left, kBarColour);
        column_widget_ = bar_left;
        auto* logo = new QLabel(this);
        logo->setObjectName(column.name);
        place(logo, 0, 420, column.width, 825);
        logo->setPixmap(draw_brand_logo(twips_size(720, 720)));
        logo->setAlignment(Qt::AlignCenter);
        for (QLabel* bar : {bar_top, bar_left, logo}) {
            watch_pointer(bar);
            bars_.append(bar);
        }
    }

    PictureButton* previous = nullptr;
    for (const NavEntry& entry : entries) {
        const QString name = QStringLiteral("%1(%2)").arg(column.button_name).arg(entry.index);
        const QString caption = QString::fromLatin1(entry.caption);
        PictureButton* button = nullptr;
        if (painted) {
            button = painted->add_button(name, caption, entry.top);
        } else {
            button = new PictureButton(name, caption, this);
            button->set_art(button_art(ArtStyle::Orange, ArtArrow::Right, 10.5));
            button->set_hover_swaps(false);
            if (entry.top >= 0)
                place(button, 0, entry.top, column.width, kButtonHeight);
            else
                foot_.append({button, -entry.top});
        }
        const int index = entry.index;
        connect(button, &PictureButton::clicked, this, [clicked, index] { clicked(index); });
        connect(button, &PictureButton::hovered, this, [this, index] { pointer_moved(index); });
        button->installEventFilter(this);
        buttons_.insert(index, button);
        actions_.insert(index, entry.action);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    place_foot_buttons();
}

PictureButton* SectionWindow::nav_button(int index) const
{
    return buttons_.value(index, nullptr);
}

void SectionWindow::highlight_nav(int hovered)
{
    for (PictureButton* button : buttons_)
        button->set_highlighted(false);
    if (PictureButton* button = nav_button(hovered))
        button->set_highlighted(true);
}

void SectionWindow::run_nav_action(int index)
{
    const std::function<void()> action = actions_.value(index);
    if (action)
        action();
}

QWidget* SectionWindow::add_quit_card()
{
    quit_ = new Ctrl_QuitYesNo(this);
    quit_->hide();
    return quit_;
}

void SectionWindow::show_quit_card()
{
    if (!quit_)
        return;
    quit_->show();
    quit_->raise();
}

void SectionWindow::go_home()
{
    ::go_home(this);
}

void SectionWindow::open_brand_page()
{
    open_web_page(this, WebPage::Brand);
}

void SectionWindow::pointer_moved(int hovered)
{
    highlight_nav(hovered);
}

void SectionWindow::watch_pointer(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void SectionWindow::place_foot_buttons()
{
    // At the foot of the column whatever the window's inner height.
    const int h = twips(kButtonHeight);
    for (const auto& [button, from_foot] : foot_)
        button->setGeometry(0, height() - from_foot * h, twips(column_.width), h);
}

void SectionWindow::showEvent(QShowEvent* event)
{
    KForm::showEvent(event);
    place_foot_buttons();
}

void SectionWindow::mouseMoveEvent(QMouseEvent* event)
{
    pointer_moved(-1);
    KForm::mouseMoveEvent(event);
}

bool SectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
            if (watched == it.value()) {
                pointer_moved(it.key());
                return true;
            }
        }
        if (bars_.contains(watched)) {
            pointer_moved(-1);
            return true;
        }
    }
    return KForm::eventFilter(watched, event);
}
