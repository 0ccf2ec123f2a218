#pragma once

#include <QString>
#include <QStringList>

// The paged help sequences: which page is on show, which buttons are offered
// and which moves record a progress key word. The panels only show pages.

// ShowmeGuide: the guide to "Show me, Tell me", which records nothing (its
// question pages mark the section).
// AdiInformation: the test information of an ADI profile, a page of facts
// and one page for each of the four bands.
enum class HelpSequenceKind {
    Main,
    Guidelines,
    TheoryInformation,
    AdiInformation,
    TheoryTraining,
    HazardGuide,
    ShowmeGuide
};

struct HelpSequenceRules {
    int page_count = 0;
    QString key_word;
    // 0: the word is recorded on reaching the last page; otherwise on every
    // forward move onto a page after this one.
    int mark_after_page = 0;
    // objectNames of the page controls, in paging order.
    QStringList page_names;
};

HelpSequenceRules help_sequence_rules(HelpSequenceKind kind);

class PageSequence {
public:
    explicit PageSequence(HelpSequenceKind kind);

    // 0 until the first start, then 1..page_count().
    int page() const { return page_; }
    int page_count() const { return rules_.page_count; }
    bool previous_active() const { return previous_active_; }
    bool next_active() const { return next_active_; }
    // objectName of the page control on show; empty before the first start.
    QString page_name() const;
    const HelpSequenceRules& rules() const { return rules_; }

    // Each move returns the key word to record now, or an empty string.
    QString start();
    QString next();
    QString previous();
    // Jumps: Home behaves as Previous onto page 1, End as Next onto the last
    // page. Neither moves, nor records, when already there.
    QString first();
    QString last();

private:
    QString arrive_forward();

    HelpSequenceRules rules_;
    int page_ = 0;
    bool previous_active_ = false;
    bool next_active_ = true;
};
