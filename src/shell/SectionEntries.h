#pragma once

class QWidget;

// Opening the sections from the home screen. Each returns false, changing
// nothing, when this build has no window for that section.

// Theory host on its question-count screen; any theory host and the menu go.
bool open_theory_section(QWidget* menu);
// Theory host in sign checker mode, after every other window has gone.
bool open_sign_checker();
// Hazard host; the menu goes.
bool open_hazard_section(QWidget* menu);
// "Show me, Tell me"; the menu goes.
bool open_showme_section(QWidget* menu);
