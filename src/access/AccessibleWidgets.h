#pragma once

#include <QString>

class QWidget;

// The program's own widgets as assistive tools see them: picture buttons and
// clickable captions are buttons, answer tiles check boxes or radio buttons,
// results panels one named group, confirmation cards dialogs, the question
// slider a slider with its value, each chart light one object with its state.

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
