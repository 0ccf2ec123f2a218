#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

// One question of the loaded bank.
struct QuestionRecord {
    QString text;
    std::array<QString, 6> answers; // a to f; empty = no such answer
    QString explanation;
    QString picture; // names joined by "+", no folder or extension
    std::array<QString, 5> correct_letters;
    int correct_count = 0;
    int number = 0;
    int section = 0;
    int number_in_section = 0;
};

constexpr int kQuestionCapacity = 1001;
constexpr int kTopicCount = 21;

// The loaded question bank: its records and where each topic's records lie.
struct QuestionBank {
    std::array<QuestionRecord, kQuestionCapacity> question_table{};
    std::array<int, kTopicCount> topic_counts{};
    std::array<int, kTopicCount> topic_first{};
    std::array<int, kTopicCount> topic_last{};
    int question_count = 0;
};

// Fills question_table and the topic arrays from a bank's bytes and returns
// the number of questions read. Reading stops at the terminator, at the end
// of the data and at the table's capacity; anything that breaks the format's
// limits is described in *problem (left empty when the bank is sound).
int parse_question_bank(QuestionBank& bank, const QByteArray& bytes,
                        const std::function<void(int)>& show_progress = {}, QString* problem = nullptr);

// Parses a head line into record `index`; returns the question text.
QString parse_question_head(QuestionBank& bank, const QString& line, int index);

// Resource name of the bank for the current mode ("signs.txt", "Car.txt", ...);
// empty when no test type is chosen.
QString question_bank_name(const QString& profile_type, bool signs_mode);

// Questions in a bank's bytes, counted by their head lines up to the
// terminator; leaves the question table alone.
int count_bank_questions(const QByteArray& bank);

// Questions in the bank of the profile's test type (0 when it has none).
int profile_bank_question_count(const QString& profile_type);

// What the home screen says of a bank of `count` questions: "Over N practice
// questions for the 2004-2005 Theory Test", N rounded down to a ten below the count.
QString practice_questions_text(int count);

constexpr int kMaxBankLinesPerQuestion = 101;
constexpr int kMaxCorrectLetters = 5;
constexpr int kLoadingProgressMax = 900;
