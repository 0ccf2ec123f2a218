#pragma once

#include "FormRegistry.h"

// The main menu: navigation column and the home, login, help and progress
// panels.
class FormMenu2 : public KForm {
    Q_OBJECT
public:
    FormMenu2();
};
