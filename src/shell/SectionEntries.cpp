#include "SectionEntries.h"

#include <QWidget>

// The theory, hazard and Show me, Tell me windows join the program one at a
// time; until a section's window is built its entry opens nothing.

bool open_theory_section(QWidget*) { return false; }

bool open_sign_checker() { return false; }

bool open_hazard_section(QWidget*) { return false; }

bool open_showme_section(QWidget*) { return false; }
