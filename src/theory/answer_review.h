#pragma once

#include <QString>
#include <QStringList>

struct QuestionBank;
struct QuestionRecord;
struct TheoryRun;

// What the question screen shows of a question record: prompt, text,
// pictures and, when reviewing incorrect answers, the correct answers.

// "Mark 1 answer", "Mark 3 answers".
QString answer_prompt(int correct_count);
// Square brackets in the bank stand for quotes.
QString question_display_text(const QString& text);
// " and click enter" after the prompt before a practice answer is entered.
QString practice_prompt(const QString& prompt);

// Picture answers replace the text answers when answer a is empty.
bool has_picture_answers(const QuestionRecord& q);

struct QuestionPictures {
    QString question;    // shown above the answers; empty for none
    QStringList answers; // picture answers a to d, in order; at most four
};
QuestionPictures question_pictures(const QuestionRecord& q);

// Resource name the screen asks extract_media for.
QString question_picture_resource(const QString& picture_name);

// The correct letters in upper case, as the review of incorrect answers stores
// them back into the record and names them.
QStringList reveal_correct_letters(QuestionRecord& q);
// The correct letters in upper case, leaving the record as it is (practice
// tests show them after a wrong answer).
QStringList correct_letters_of(const QuestionRecord& q);
// Answer cells 0 (a) to 5 (f) that hold a correct answer.
QList<int> correct_answer_cells(const QuestionRecord& q);
// "The correct answer was C", "The correct answers were C, D and  E".
QString correct_answer_sentence(const QStringList& letters);
// The explanation label in review mode: the sentence, then the explanation.
QString review_explanation(const QStringList& letters, const QString& explanation);

// The heading over a question: "Question 2 of 35"; in the review of
// incorrect answers, which wrong answer it is: "Incorrect 1 of 4".
QString question_heading(const QuestionBank& bank, TheoryRun& run, int slot);
// The screen's keys, once, for what the screen offers: a practice test is
// marked with Return, a random test flagged and reviewed, and a review of
// incorrect answers only moves.
QString question_keys_line(bool random_test, int review_mode);
// "Band 2 of 4: ..." for a question of the ADI random test; empty otherwise.
QString adi_band_line(bool adi_random_test, const QuestionRecord& q);
