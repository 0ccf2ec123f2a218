#pragma once

#include "history_store.h"
#include "profile/profile_store.h"
#include "question_key.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>

// What the sections tell the history as things happen. The store behind it
// opens on the first record or look, so start-up pays nothing for it.
class HistoryRecorder {
public:
    explicit HistoryRecorder(std::unique_ptr<HistoryStore> store = nullptr);
    ~HistoryRecorder();
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    HistoryStore& store();

    void answer(const QString& profile, const AnswerRecord& answer);
    void test(const QString& profile, TestRecord test);
    void clip(const QString& profile, const ClipAttempt& attempt);
    void hazard_total(const QString& profile, const HazardTotalRecord& total);

    // A theory test's clock and kind, for its record; the kind is empty when
    // no test is running.
    void theory_test_started(const QString& kind);
    void theory_test_over() { kind_.clear(); }
    const QString& theory_kind() const { return kind_; }
    int theory_test_seconds() const;
    // Right answers recorded since the test started.
    int theory_right_answers() const { return right_; }

    // The questions a "Practise your mistakes" test is to draw (keys, most
    // overdue first); empty for any other test. Taken once by the test.
    void set_mistakes_to_practise(const QList<qint64>& keys) { mistakes_ = keys; }
    QList<qint64> take_mistakes_to_practise() { return std::exchange(mistakes_, {}); }

private:
    std::unique_ptr<HistoryStore> store_;
    QElapsedTimer test_clock_;
    QString kind_;
    int right_ = 0;
    QList<qint64> mistakes_;
};

// The signed-in profile's key in the history; empty before anyone signs in.
// `State` is the program's shared state (its profile type and name are read).
template <typename State> QString history_profile(const State& g)
{
    return g.profile_label.isEmpty() ? QString() : profile_key(g.profile_type, g.profile_label);
}

// A marked question of the bank as the history keeps it. `Question` is the
// bank's question record (text, answers a to f, correct letters, explanation).
template <typename Question> QStringList correct_answer_texts(const Question& q)
{
    QStringList texts;
    for (int i = 0; i < q.correct_count && i < int(q.correct_letters.size()); ++i) {
        const QString& letter = q.correct_letters[size_t(i)];
        const int position = letter.isEmpty() ? -1 : letter.at(0).toLower().unicode() - 'a';
        if (position >= 0 && position < int(q.answers.size()))
            texts << q.answers[size_t(position)];
    }
    return texts;
}

template <typename Question> qint64 question_key_of(const Question& q)
{
    return question_key(q.text, correct_answer_texts(q));
}

template <typename Question>
AnswerRecord theory_answer(const Question& q, const std::array<bool, 7>& selected, bool correct,
                           const QString& bank, const QString& kind, const QString& topic)
{
    AnswerRecord a;
    a.bank = bank;
    const QStringList right = correct_answer_texts(q);
    a.question = question_key(q.text, right);
    for (int i = 0; i < int(selected.size()); ++i)
        if (selected[size_t(i)])
            a.letters += QChar(u'a' + i);
    a.correct = correct;
    a.test_kind = kind;
    a.when = QDateTime::currentDateTime();
    a.topic = topic;
    a.text = q.text;
    a.explanation = q.explanation;
    a.correct_text = right.join(QLatin1Char('\n'));
    return a;
}

// The kind of theory test from how it was set up.
QString theory_test_kind(bool random_test, bool signs_mode, int topic, bool practising_mistakes);

// The bank's question numbers (1..count) of the keys, in the keys' order;
// keys no longer in the bank are left out.
template <typename Table>
QList<int> question_numbers_of(const QList<qint64>& keys, const Table& table, int count)
{
    QHash<qint64, int> number_of;
    for (int n = 1; n <= count && n < int(table.size()); ++n)
        number_of.insert(question_key_of(table[size_t(n)]), n);
    QList<int> numbers;
    for (qint64 k : keys)
        if (const int n = number_of.value(k, 0))
            numbers << n;
    return numbers;
}
