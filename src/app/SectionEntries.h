#pragma once

struct App;
class Form_Showme;
class QWidget;

// Opening the sections from the home screen, each handed what it uses of
// `app`.

// Theory host on its question-count screen; any theory host and the menu go.
void open_theory_section(App& app, QWidget* menu);
// Theory host in sign checker mode, after every other window has gone.
void open_sign_checker(App& app);
// Loads the sign bank (the loader shows why on `from` when it cannot), then
// opens the sign checker. False, with the user left where they were, when
// the bank did not load.
bool start_sign_checker(App& app, QWidget* from);

// Hazard host on its training menu; the menu goes.
void open_hazard_section(App& app, QWidget* menu);
// "Show me, Tell me" on its guide's first page; `menu` (the main menu, or
// null) is unloaded. The home screen and the progress chart both come here.
Form_Showme* open_showme_section(App& app, QWidget* menu);
