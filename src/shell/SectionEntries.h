#pragma once

class Form_Showme;
class QWidget;

// Opening the sections from the home screen.

// Theory host on its question-count screen; any theory host and the menu go.
void open_theory_section(QWidget* menu);
// Theory host in sign checker mode, after every other window has gone.
void open_sign_checker();

// Returns false, changing nothing, while this build has no window for the
// section. Hazard host; the menu goes.
bool open_hazard_section(QWidget* menu);
// "Show me, Tell me" on its guide's first page; `menu` (the main menu, or
// null) is unloaded. The home screen and the progress chart both come here.
Form_Showme* open_showme_section(QWidget* menu);
