#pragma once

#include "shell/HelpSequence.h"

// "Test Information": the facts of the test and one page for each of the 14
// topics of the syllabus, or for an ADI profile one page for each of the
// test's four bands. Moving forward past page 3 records the section.
class Ctrl_Help_Theory_Information : public HelpSequence {
    Q_OBJECT
public:
    explicit Ctrl_Help_Theory_Information(QWidget* parent = nullptr);

private:
    void add_adi_pages();
};
