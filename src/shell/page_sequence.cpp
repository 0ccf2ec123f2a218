#include "page_sequence.h"

#include <QtGlobal>

namespace {
QStringList numbered(const QString& stem, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << stem + QString::number(i);
    return names;
}
} // namespace

HelpSequenceRules help_sequence_rules(HelpSequenceKind kind)
{
    switch (kind) {
    case HelpSequenceKind::Main:
        return {7, QStringLiteral("howtouse"), 0, numbered(QStringLiteral("Ctrl_Help_Main_Help"), 7)};
    case HelpSequenceKind::Guidelines:
        return {3, QStringLiteral("theoryguide"), 0,
                numbered(QStringLiteral("Ctrl_Help_Theory_Test_Guidelines"), 3)};
    case HelpSequenceKind::TheoryInformation:
        return {15, QStringLiteral("theoryinfo"), 3,
                numbered(QStringLiteral("Ctrl_Help_Theory_Information"), 15)};
    case HelpSequenceKind::AdiInformation:
        return {5, QStringLiteral("theoryinfo"), 3,
                numbered(QStringLiteral("Ctrl_Help_Theory_Information"), 5)};
    case HelpSequenceKind::TheoryTraining:
        // The general advice is the sixth control but comes first.
        return {5,
                QStringLiteral("theorytrain"),
                0,
                {QStringLiteral("Ctrl_Help_Theory_Training6"), QStringLiteral("Ctrl_Help_Theory_Training2"),
                 QStringLiteral("Ctrl_Help_Theory_Training3"), QStringLiteral("Ctrl_Help_Theory_Training4"),
                 QStringLiteral("Ctrl_Help_Theory_Training5")}};
    case HelpSequenceKind::HazardGuide:
        return {2, QStringLiteral("hazardguide"), 0,
                numbered(QStringLiteral("Ctrl_Help_Hazard_Guidelines"), 2)};
    case HelpSequenceKind::ShowmeGuide:
        return {4,
                QString(),
                0,
                {QStringLiteral("Ctrl_Help_Show_me11"), QStringLiteral("Ctrl_Help_Show_me21"),
                 QStringLiteral("Ctrl_Help_Show_me31"), QStringLiteral("Ctrl_Help_Show_me41")}};
    }
    return {};
}

PageSequence::PageSequence(HelpSequenceKind kind) : rules_(help_sequence_rules(kind)) {}

QString PageSequence::page_name() const
{
    return page_ >= 1 && page_ <= rules_.page_names.size() ? rules_.page_names.at(page_ - 1) : QString();
}

QString PageSequence::start()
{
    previous_active_ = false;
    next_active_ = true;
    page_ = 1;
    return {};
}

QString PageSequence::next()
{
    previous_active_ = true;
    page_ = qMin(page_ + 1, rules_.page_count);
    return arrive_forward();
}

QString PageSequence::previous()
{
    next_active_ = true;
    page_ = qMax(page_ - 1, 1);
    if (page_ == 1)
        previous_active_ = false;
    return {};
}

QString PageSequence::first()
{
    if (page_ == 1)
        return {};
    page_ = 2;
    return previous();
}

QString PageSequence::last()
{
    if (page_ == rules_.page_count)
        return {};
    previous_active_ = true;
    page_ = rules_.page_count;
    return arrive_forward();
}

QString PageSequence::arrive_forward()
{
    const bool on_last = page_ == rules_.page_count;
    if (on_last)
        next_active_ = false;
    if (rules_.mark_after_page > 0)
        return page_ > rules_.mark_after_page ? rules_.key_word : QString();
    return on_last ? rules_.key_word : QString();
}
