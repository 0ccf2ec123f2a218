#pragma once

#include <QDateTime>
#include <QString>

// One marked theory answer.
struct AnswerRecord {
    QString bank;        // the bank's type word: "Car", "Bike", "ADI"
    qint64 question = 0; // question_key() of the question
    QString letters;     // the letters chosen, e.g. "ac"
    bool correct = false;
    QString test_kind; // see TestKind words below
    QDateTime when;
    // Kept once per question so the mistakes list can show it after the bank changes.
    QString topic;
    QString text;
    QString explanation;
    QString correct_text; // the right answers' texts, one per line
};

// The kinds of theory test as the history names them.
namespace test_kind {
inline const QString kPractice = QStringLiteral("practice"); // every question, marked one by one
inline const QString kTopic = QStringLiteral("topic");
inline const QString kMock = QStringLiteral("mock"); // a random test marked at its end
inline const QString kSigns = QStringLiteral("signs");
inline const QString kMistakes = QStringLiteral("mistakes"); // practising the questions due
} // namespace test_kind

// A theory test finished (marked) or left before its end.
struct TestRecord {
    QString bank;
    QString kind;
    QString topic; // topic name, or the ADI bands' scores "12/10/11/12"
    int score = 0;
    int length = 0;
    int pass_mark = 0; // questions needed to pass; 0 when there is no pass mark
    bool passed = false;
    bool finished = true; // false: abandoned
    int seconds = 0;      // time taken
    QDateTime when;       // when it ended
};

// A mock hazard test's total.
struct HazardTotalRecord {
    int total = 0;
    int maximum = 0;
    int pass_mark = 0;
    bool passed = false;
    QDateTime when;
};

// Accuracy in one topic.
struct TopicAccuracy {
    QString topic;
    int answered = 0;
    int right = 0;
    double percent() const { return answered > 0 ? 100.0 * right / answered : 0.0; }
};

// A question once answered wrong, as the mistakes list shows it.
struct MistakeEntry {
    qint64 question = 0;
    QString bank;
    QString topic;
    QString text;
    QString explanation;
    QString correct_text;
    QString letters; // what was chosen the last time it was wrong
    QDateTime when;  // the last time it was wrong
    int times_wrong = 0;
};
