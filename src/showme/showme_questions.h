#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One "Show me, Tell me" question page: what the examiner asks, what a
// candidate should show or say, and the pictures that go with the answer.
struct ShowmeQuestion {
    QString question;
    QString answer;
    QStringList pictures; // content picture names
};

// The pages of a profile's test type, page 1 first: motorcycle checks for
// Bike profiles, car checks for Car and ADI profiles.
const QList<ShowmeQuestion>& showme_questions(const QString& profile_type);

// The four pages of the guide, for the machine of the profile's test type as
// the questions are: each a list of paragraphs; a paragraph that starts with
// "# " is a section title, one that starts with "- " a point under it.
QString showme_guide_heading();
QString showme_guide_sub_heading();
const QList<QStringList>& showme_guide_pages(const QString& profile_type);
