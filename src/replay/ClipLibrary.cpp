/*
 * Builds a window with two stacked pages: a scrolling grid of drive cards narrowed by two combo
 * boxes, and a page that plays one drive. The cards are made once, in the order of the drive list,
 * so a drive and its card share an index; filtering hides cards and lays the rest out again
 * without making new ones. Choosing a card finds the drive by clip name, turns the page and starts
 * it. When an attempt is recorded, or the playing page asks to go back, the card texts are written
 * again from the history.
 */
#include "ClipLibrary.h"

#include "content/resource_store.h"
#include "replay/LibraryDrive.h"
#include "shell/UiHelpers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {
constexpr int kColumns = 6;

// A drive with two or more hazards is marked out of 10. One hazard, or an empty hazard list, gives
// 5.
int max_points(const ClipInfo& c)
{
    return c.hazards.size() > 1 ? 10 : 5;
}
} // namespace

// Qt::Window keeps this a window of its own even with a parent, which then owns it and is held
// back by the modality set below.
ClipLibrary::ClipLibrary(QVector<ClipInfo> drives, ClipHistory* history, QString profile_key,
                         MediaPlayer* player, QWidget* parent)
    : QWidget(parent, Qt::Window), drives_(std::move(drives)), history_(history),
      profile_key_(std::move(profile_key))
{
    setObjectName(QStringLiteral("ClipLibrary"));
    setWindowTitle(QStringLiteral("Clip library"));
    // Closing deletes the window, so it has to be made with new, and a pointer kept by a caller is
    // dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The section waits while the library is open: one clip plays at a time.
    setWindowModality(Qt::WindowModal);
    paint_background(this, Qt::white);
    // Six drives a row where the screen allows; a smaller screen scrolls.
    QSize size(900, 740);
    // The limit comes from the parent's screen, or from the primary one without a parent.
    // boundedTo takes the smaller width and the smaller height: an available 1366 x 728 leaves
    // 1326 x 668, so the window becomes 900 x 668.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(40, 60));
    resize(size);

    auto* outer = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_);

    auto* list_page = new QWidget(pages_);
    auto* layout = new QVBoxLayout(list_page);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Clip library"), list_page);
    title->setObjectName(QStringLiteral("Label_title"));
    title->setFont(arial(18, true));
    title->setStyleSheet(QStringLiteral("color: #10469f;"));
    head->addWidget(title);
    head->addStretch();
    roads_ = new QComboBox(list_page);
    roads_->setObjectName(QStringLiteral("Combo_road"));
    roads_->setAccessibleName(QStringLiteral("Road"));
    // An item's data, not its label, is what apply_filters reads and set_filters searches. This
    // entry has to stay at index 0, where set_filters falls back.
    roads_->addItem(QStringLiteral("Any road"), QString());
    for (const QString& r : clip_roads(drives_))
        roads_->addItem(r, r);
    conditions_ = new QComboBox(list_page);
    conditions_->setObjectName(QStringLiteral("Combo_conditions"));
    conditions_->setAccessibleName(QStringLiteral("Conditions"));
    conditions_->addItem(QStringLiteral("Any conditions"), QString());
    for (const QString& c : clip_conditions(drives_))
        conditions_->addItem(c, c);
    head->addWidget(roads_);
    head->addWidget(conditions_);
    auto* close = new QPushButton(QStringLiteral("Close"), list_page);
    close->setObjectName(QStringLiteral("Button_close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    head->addWidget(close);
    layout->addLayout(head);
    auto* hint =
        new QLabel(QStringLiteral("Practise any drive on its own, as often as you like. Each is scored as in "
                                  "the test, and your best score shows under its picture."),
                   list_page);
    hint->setWordWrap(true);
    hint->setFont(arial(10));
    hint->setStyleSheet(QStringLiteral("color: #404040;"));
    layout->addWidget(hint);

    auto* scroll = new QScrollArea(list_page);
    // Tab goes through the drives themselves; the area follows the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* grid_host = new QWidget(scroll);
    grid_ = new QGridLayout(grid_host);
    grid_->setSpacing(8);
    // One card for each drive, appended in list order. The other methods pair cards_[i] with
    // drives_.at(i), so neither list may be sorted or shortened alone.
    for (const ClipInfo& c : drives_) {
        auto* card = new QToolButton(grid_host);
        card->setObjectName(QStringLiteral("Button_clip(%1)").arg(c.entry));
        card->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        card->setIconSize(QSize(112, 92));
        card->setAutoRaise(true);
        card->setFont(arial(8));
        card->setFixedWidth(134);
        QPixmap thumb;
        thumb.loadFromData(read_resource(thumbnail_resource(c.clip)).value_or(QByteArray()));
        // A picture that is missing or cannot be decoded leaves the pixmap null. A plain grey one
        // takes its place, so the card keeps its shape.
        if (thumb.isNull()) {
            thumb = QPixmap(176, 144);
            thumb.fill(QColor(200, 200, 200));
        }
        card->setIcon(QIcon(thumb));
        // The clip name is copied into the lambda, because the loop's c is gone long before a
        // click comes.
        connect(card, &QToolButton::clicked, this, [this, clip = c.clip] { choose(clip); });
        cards_.append(card);
    }
    empty_ = new QLabel(QStringLiteral("No drive has that road and those conditions."), grid_host);
    empty_->setObjectName(QStringLiteral("Label_empty"));
    scroll->setWidget(grid_host);
    layout->addWidget(scroll, 1);
    pages_->addWidget(list_page);

    drive_ = new LibraryDrive(history_, profile_key_, player, pages_);
    pages_->addWidget(drive_);
    connect(drive_, &LibraryDrive::back, this, [this] {
        refresh_scores();
        pages_->setCurrentIndex(0);
    });
    connect(drive_, &LibraryDrive::attempt_recorded, this, [this](const QString&) { refresh_scores(); });

    // Connected only after the boxes are filled: the first item added to an empty box changes its
    // current index, which would run apply_filters before the cards and the empty label exist.
    connect(roads_, &QComboBox::currentIndexChanged, this, [this](int) { apply_filters(); });
    connect(conditions_, &QComboBox::currentIndexChanged, this, [this](int) { apply_filters(); });
    refresh_scores();
    apply_filters();
}

// Writes the text of each card again, shown or hidden, so a later change of filter needs no new
// look at the history. Without a history, -1 is handed to best_score_text as the best score.
void ClipLibrary::refresh_scores()
{
    for (int i = 0; i < drives_.size(); ++i) {
        const ClipInfo& c = drives_.at(i);
        const int best = history_ ? history_->best_points(profile_key_, c.clip) : -1;
        // The entry number fills %1 first; the three strings then fill %2 to %4 in a single pass,
        // so a percent sign in a road name is not taken for a place marker.
        cards_[i]->setText(QStringLiteral("Drive %1\n%2\n%3\n%4")
                               .arg(c.entry)
                               .arg(c.road, c.conditions, best_score_text(best, max_points(c))));
        // text() returns a copy, so the commas go into the accessible name alone and the visible
        // text keeps its four lines.
        cards_[i]->setAccessibleName(cards_[i]->text().replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
}

// findData gives -1 for a value that is not in the box; max turns this into index 0, so an unknown
// road shows the "Any road" entry and not a blank box.
void ClipLibrary::set_filters(const QString& road, const QString& conditions)
{
    roads_->setCurrentIndex(std::max(0, roads_->findData(road)));
    conditions_->setCurrentIndex(std::max(0, conditions_->findData(conditions)));
    // The boxes signal only a real change of index. This call lays the grid out even when both
    // already stood at the wanted entries, and repeating it does no harm.
    apply_filters();
}

// Empties the grid and puts the matching cards back from the top left without gaps. With six
// columns the eighth match, n = 7, goes to row 1, column 1.
void ClipLibrary::apply_filters()
{
    const QString road = roads_->currentData().toString();
    const QString conditions = conditions_->currentData().toString();
    // removeWidget takes a card out of the layout only; it remains a child of the grid's host and
    // keeps its place in cards_.
    for (QToolButton* card : std::as_const(cards_))
        grid_->removeWidget(card);
    grid_->removeWidget(empty_);
    int n = 0;
    for (int i = 0; i < drives_.size(); ++i) {
        const bool shown = clip_matches(drives_.at(i), road, conditions);
        cards_[i]->setVisible(shown);
        if (shown) {
            grid_->addWidget(cards_[i], n / kColumns, n % kColumns, Qt::AlignTop | Qt::AlignLeft);
            ++n;
        }
    }
    empty_->setVisible(n == 0);
    if (n == 0)
        grid_->addWidget(empty_, 0, 0, 1, kColumns);
    // An empty stretching row below and column to the right take up the spare room, which keeps
    // the cards together at the top left.
    grid_->setRowStretch(grid_->rowCount(), 1);
    grid_->setColumnStretch(kColumns, 1);
}

// Asks isHidden and not isVisible: isVisible is also false for a matching card while the window is
// not yet shown or the playing page is in front.
QStringList ClipLibrary::shown_clips() const
{
    QStringList out;
    for (int i = 0; i < drives_.size(); ++i)
        if (!cards_[i]->isHidden())
            out.append(drives_.at(i).clip);
    return out;
}

QString ClipLibrary::card_text(const QString& clip) const
{
    for (int i = 0; i < drives_.size(); ++i)
        if (drives_.at(i).clip == clip)
            return cards_[i]->text();
    return {};
}

// A name that is not in the list is ignored and the page stays as it is.
void ClipLibrary::choose(const QString& clip)
{
    const ClipInfo* c = find_clip(drives_, clip);
    if (!c)
        return;
    // The page comes to the front first, since play starts the clip at once and moves the focus to
    // the picture.
    pages_->setCurrentWidget(drive_);
    drive_->play(*c);
}

// The parent is the top-level window around `from`, so the modality holds back that whole window.
// If the catalogue cannot be read, the parser gets an empty byte array.
ClipLibrary* open_clip_library(QWidget* from, ClipHistory* history, const QString& profile_key)
{
    const QVector<ClipInfo> drives = practice_drives(
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray())));
    auto* library = new ClipLibrary(drives, history, profile_key, nullptr, from ? from->window() : nullptr);
    library->show();
    library->raise();
    library->activateWindow();
    return library;
}
