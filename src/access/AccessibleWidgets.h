#pragma once

#include <QString>

class QWidget;

// The program's own widgets as assistive tools see them: picture buttons and
// clickable captions are buttons, answer tiles check boxes or radio buttons,
// results panels one named group, confirmation cards dialogs, the question
// slider a slider with its value, each chart light one object with its state.
// Widgets of the sections describe themselves through the two interfaces at
// the end.

// Installs the one accessibility factory; call once QApplication exists.
void install_accessibility();

// Says `text` through the status object `status`: it takes the text as its
// name and, with `take_focus`, the focus, so a screen reader reads it at once;
// without, an alert is sent for it.
void announce(QWidget* status, const QString& text, bool take_focus);

// Tell assistive tools that a control's checked state, description or value
// changed.
void notify_checked_changed(QWidget* control);
void notify_description_changed(QWidget* control);
void notify_value_changed(QWidget* control, int value);

// Presses a control as a click does.
void press_control(QWidget* control);

// A widget drawing answer tiles among its children says here which children
// are tiles and what each is; they are then check boxes, or radio buttons
// when one answer is asked.
class AccessibleTiles {
public:
    struct Tile {
        bool is_tile = false;
        QString name;
        bool checked = false;
        bool single = false; // one answer asked: a radio button
        QString mark;        // once marked: "right", "wrong" or "the right answer"
    };
    virtual ~AccessibleTiles() = default;
    virtual Tile accessible_tile(const QWidget* child) const = 0;
};

// A slider drawn by hand says its value and range here; the arrow keys step it.
class AccessibleRange {
public:
    virtual ~AccessibleRange() = default;
    virtual int accessible_value() const = 0;
    virtual int accessible_minimum() const = 0;
    virtual int accessible_maximum() const = 0;
};
