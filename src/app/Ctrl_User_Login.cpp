/*
 * Lets the user sign in by picking a listed profile or by creating one of three types under a new
 * name. The constructor builds the widgets and fills the list once from the profile file. Picking
 * goes through List_names_DblClick; creating goes from a New User tile, which sets pending_type_
 * and opens the name box, to Text_Username_Enter, which checks, stores and lists the name. Both
 * paths fill the shared SignedInProfile and then call finish, in that order, because the menu
 * ignores Home while the profile label is empty.
 */
#include "Ctrl_User_Login.h"

#include "app/MenuHost.h"
#include "profile/ini_file.h"
#include "profile/profile_store.h"
#include "profile/signed_in_profile.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
// Indexed by tile number, so the order must match Image_new_Click's 0, 1, 2. The word also becomes
// the profile's type and goes into its key in the file, so changing one would cut existing
// profiles off from their entries.
constexpr const char* kTypeWords[] = {"Car", "Bike", "ADI"};
constexpr int kNameRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;

QLabel* text_label(QWidget* parent, const QString& name, const QString& text, double points, bool bold,
                   const QString& colour)
{
    return make_label(parent, name, text,
                      {arial(points, bold), QColor(colour), Qt::AlignLeft | Qt::AlignVCenter, true});
}
} // namespace

// The profile is held by reference and written on sign-in, so it must outlive the panel.
Ctrl_User_Login::Ctrl_User_Login(SignedInProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile)
{
    setObjectName(QStringLiteral("Ctrl_User_Login"));
    resize(twips_size(7920, 8235));
    paint_background(this, Qt::white);

    const QString blue = QStringLiteral("#104aa0");
    auto* heading =
        text_label(this, QStringLiteral("Label_heading"),
                   QStringLiteral("Select an existing profile or create a new one using the buttons below"),
                   11.25, true, blue);
    heading->setAlignment(Qt::AlignCenter);
    place(heading, 60, 90, 7800, 660);

    auto* existing = text_label(this, QStringLiteral("Label_existing"), QStringLiteral("Existing profiles"),
                                9.75, true, QStringLiteral("#303030"));
    place(existing, 960, 840, 6000, 300);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List_names"));
    list_->setFont(arial(10.5));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAccessibleName(QStringLiteral("Existing profiles"));
    list_->setStyleSheet(
        QStringLiteral("QListWidget { border: 2px solid #f07600; border-radius: 4px; padding: 2px; }"
                       "QListWidget::item { padding: 3px; }"
                       "QListWidget::item:selected { background: #104aa0; color: white; }"));
    place(list_, 960, 1140, 6000, 2460);
    // The filter turns Enter on the list into a sign-in; see eventFilter.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { List_names_DblClick(); });

    // A single click only highlights a name: say how to go on.
    hint_ = text_label(this, QStringLiteral("Label_hint"),
                       QStringLiteral("Double-click your name or press Enter to sign in."), 9, false, blue);
    hint_->setAlignment(Qt::AlignCenter);
    place(hint_, 480, 3630, 6960, 360);

    for (int i = 0; i < 3; ++i) {
        const QString type = QString::fromLatin1(kTypeWords[i]);
        auto* tile = new PictureButton(QStringLiteral("Image_new(%1)").arg(i),
                                       QStringLiteral("New User\n") + type, this);
        ButtonArt art;
        art.arrow = ArtArrow::None;
        art.font_points = 11;
        tile->set_art(art);
        tile->setAccessibleName(QStringLiteral("New User ") + type);
        // The tiles start at 960, 3120 and 5280 and are 1680 wide, so the last one ends at 6960,
        // level with the right edge of the list above (960 + 6000).
        place(tile, 960 + i * 2160, 4050, 1680, 840);
        // i is captured by value: each tile must keep its own number after the loop has moved on.
        connect(tile, &PictureButton::clicked, this, [this, i] { Image_new_Click(i); });
        new_tiles_[size_t(i)] = tile;
    }

    name_box_ = new QLineEdit(QStringLiteral("Enter your name here"), this);
    name_box_->setObjectName(QStringLiteral("Text_Username"));
    name_box_->setFont(arial(11.25));
    name_box_->setAccessibleName(QStringLiteral("Your name"));
    // Focus clears the box, so the hint also shows while it is empty.
    name_box_->setPlaceholderText(QStringLiteral("Enter your name here"));
    name_box_->setStyleSheet(
        QStringLiteral("QLineEdit { border: 2px solid #104aa0; border-radius: 4px; padding: 2px 6px; }"));
    place(name_box_, 1920, 5070, 4080, 420);
    // The filter empties the box when it gains focus, except on a return from another window or a
    // popup.
    name_box_->installEventFilter(this);
    connect(name_box_, &QLineEdit::returnPressed, this, &Ctrl_User_Login::Text_Username_Enter);
    name_box_->hide();

    prompts_[0] = text_label(this, QStringLiteral("Label2(0)"),
                             QStringLiteral("Type your name in the box above and press enter."), 9.75, false,
                             QStringLiteral("#303030"));
    // Left empty here; Image_new_Click fills it with the type being created.
    prompts_[1] = text_label(this, QStringLiteral("Label2(1)"), QString(), 9.75, true, blue);
    place(prompts_[0], 480, 5550, 6960, 300);
    place(prompts_[1], 480, 5850, 6960, 300);
    for (QLabel* prompt : prompts_) {
        prompt->setAlignment(Qt::AlignCenter);
        prompt->hide();
    }

    refusal_ =
        text_label(this, QStringLiteral("Label_refusal"), QString(), 9.75, true, QStringLiteral("#c01010"));
    refusal_->setAlignment(Qt::AlignCenter);
    // Sits just below the second prompt, which ends at 5850 + 300 = 6150.
    place(refusal_, 240, 6165, 7440, 450);
    refusal_->hide();

    const QString foot_colour = QStringLiteral("#505050");
    const char* foot[] = {
        "Learning to drive a car? Press New User Car.",
        "Learning to ride a motorcycle? Press New User Bike.",
        "Training as an ADI, or already qualified? Press New User ADI.",
        "ADI = Approved Driving instructor",
    };
    for (int i = 0; i < 4; ++i) {
        auto* line = text_label(this, QStringLiteral("Label_foot(%1)").arg(i), QString::fromLatin1(foot[i]),
                                8.25, i == 3, foot_colour);
        line->setAlignment(Qt::AlignCenter);
        place(line, 240, 6690 + i * 270, 7440, 270);
    }

    // Tab goes from the list through the tiles to the name box. Qt skips the box while it is
    // hidden, that is, until a tile has been pressed.
    setTabOrder(list_, new_tiles_[0]);
    setTabOrder(new_tiles_[0], new_tiles_[1]);
    setTabOrder(new_tiles_[1], new_tiles_[2]);
    setTabOrder(new_tiles_[2], name_box_);
    build_list();
}

// Runs only from the constructor. A profile created later is added to the list by
// Text_Username_Enter, not by reading the file again.
void Ctrl_User_Login::build_list()
{
    list_->clear();
    for (const ProfileEntry& entry : read_profile_list(profile_.profile_path)) {
        // Passing list_ as parent appends the item and gives the list ownership, so clear() above
        // also deletes the old items.
        auto* item = new QListWidgetItem(entry.item_text(), list_);
        item->setData(kNameRole, entry.name);
        item->setData(kTypeRole, entry.type);
        // Listed so the user sees why a profile is missing, but not chosen.
        if (!entry.problem.isEmpty()) {
            // With no flags the item can be neither selected nor enabled, and List_names_DblClick
            // tests for both.
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(QStringLiteral("This profile cannot be used: ") + entry.problem +
                             QLatin1Char('.'));
        }
    }
}

// Reached from a double-click and from Enter on the list. The stored progress is looked up by type
// and name and put in the shared profile before finish hands over to the menu.
void Ctrl_User_Login::List_names_DblClick()
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // Enter can arrive with nothing selected, for instance on an empty list; then nothing is
    // signed in.
    if (selected.size() != 1 || !(selected.first()->flags() & Qt::ItemIsEnabled))
        return;
    // The name and type are kept with the item, so a name read from a
    // hand-edited file is looked up under its own key.
    const QString name = selected.first()->data(kNameRole).toString();
    const QString type = selected.first()->data(kTypeRole).toString();
    profile_.profile_type = type;
    profile_.profile_label = name;
    profile_.progress_string =
        complete_progress(read_ini_value(profile_.profile_path, kProfileSection, profile_key(type, name)));
    finish();
}

void Ctrl_User_Login::Image_new_Click(int index)
{
    // The index picks from kTypeWords, so a value outside 0 to 2 must stop here.
    if (index < 0 || index > 2)
        return;
    pending_type_ = QString::fromLatin1(kTypeWords[index]);
    // Shown before setFocus, because a hidden widget cannot take the keyboard yet.
    name_box_->show();
    // Needed as well as the clearing in eventFilter: if the box already has the focus, setFocus
    // sends no FocusIn event and the old text would stay.
    name_box_->clear();
    name_box_->setFocus(Qt::OtherFocusReason);
    prompts_[1]->setText(QStringLiteral("Creating new ") + pending_type_ + QStringLiteral(" profile"));
    for (QLabel* prompt : prompts_)
        prompt->show();
    // A refusal of an earlier name would otherwise stand beside the new, empty box.
    refusal_->hide();
}

void Ctrl_User_Login::Text_Username_Enter()
{
    const QString name = name_box_->text();
    // pending_type_ is set by Image_new_Click and never emptied again, so this stops a call made
    // before any tile was pressed.
    if (pending_type_.isEmpty())
        return;
    // Every refusal is the same inline line under the box, which keeps the
    // text for another try.
    const QString problem = profile_name_problem(name);
    if (!problem.isEmpty()) {
        show_refusal(problem);
        return;
    }
    const QString key = profile_key(pending_type_, name);
    // The test is on the whole key, made from type and name, and comes before the write, so that
    // an existing profile's progress is not replaced with a fresh string.
    if (ini_key_exists(profile_.profile_path, kProfileSection, key)) {
        show_refusal(QStringLiteral("That username already exists"));
        return;
    }

    name_box_->hide();
    refusal_->hide();
    // Appended at the end in the form "Sam - Car". The two roles hold name and type apart, so
    // List_names_DblClick need not split the text.
    auto* item = new QListWidgetItem(name + QStringLiteral(" - ") + pending_type_, list_);
    item->setData(kNameRole, name);
    item->setData(kTypeRole, pending_type_);
    // A new profile starts with 'f' in all kProgressLength positions.
    QString fresh(kProgressLength, QLatin1Char('f'));
    // A failed write is reported by the store; the profile is used anyway
    // and written again with the next completed section.
    save_progress(profile_.profile_path, key, fresh);
    for (QLabel* prompt : prompts_)
        prompt->hide();
    // The label must be set before finish: FormMenu2 returns early from a Home request while it is
    // empty.
    profile_.profile_type = pending_type_;
    profile_.profile_label = name;
    profile_.progress_string = fresh;
    finish();
}

void Ctrl_User_Login::show_refusal(const QString& text)
{
    refusal_->setText(text);
    refusal_->show();
}

// Hides the panel and asks for action 0, Home, on which the menu brings back its buttons and shows
// the home screen. In a window that is not a MenuHost, the panel just hides.
void Ctrl_User_Login::finish()
{
    // This panel is the menu's Ctrl_User_Login1.
    hide();
    if (MenuHost* host = menu_host(this))
        host->Image_navbuttons_Click(0);
}

void Ctrl_User_Login::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keyboard starts on the first profile, not on Quit: Enter signs in at once.
    hint_->setVisible(list_->count() > 0);
    // A selection the user already made is kept when the panel is shown again.
    if (list_->count() > 0 && list_->selectedItems().isEmpty())
        list_->setCurrentRow(0);
    list_->setFocus(Qt::OtherFocusReason);
}

bool Ctrl_User_Login::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == name_box_ && event->type() == QEvent::FocusIn) {
        // Coming back from another window (the message box) keeps the text.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other reason, such as Tab or a mouse click, empties the box so that typing starts
        // afresh.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            name_box_->clear();
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true ends the
        // event here, so the list does not handle the same press as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            List_names_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
