#pragma once

#include "shell/HelpSequence.h"

// "Test Information": the facts of the test and one page for each of the 14
// topics of the syllabus, or for an ADI profile one page for each of the
// test's four bands. Moving forward past page 3 records the section.
struct SignedInProfile;

class Ctrl_Help_Theory_Information : public HelpSequence {
    Q_OBJECT
public:
    // The pages of the profile's test type (the ADI pages for an ADI profile).
    explicit Ctrl_Help_Theory_Information(const SignedInProfile& profile, QWidget* parent = nullptr);

private:
    void add_adi_pages();
};
