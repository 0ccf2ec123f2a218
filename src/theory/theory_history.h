#pragma once

// How the sections hand what just happened to the history. Each takes the
// signed-in profile, the loaded bank and the theory test in progress.

#include "content/question_bank.h"
#include "history/history_recorder.h"
#include "profile/signed_in_profile.h"
#include "theory/test_model.h"
#include "theory/test_scoring.h"
#include "theory/theory_run.h"
#include "theory/topic_table.h"

#include <cmath>

// A theory test has started (its slots are drawn). A "Practise your
// mistakes" test puts the questions due into the slots.
inline void history_theory_test_started(HistoryRecorder& r, const QuestionBank& bank, TheoryRun& g)
{
    const QList<qint64> due = r.take_mistakes_to_practise();
    QList<int> numbers;
    if (!due.isEmpty() && !g.random_test)
        numbers = question_numbers_of(due, bank.question_table, bank.question_count);
    for (int n = 0; n < numbers.size() && n + 1 < int(g.test_slots.size()); ++n)
        g.test_slots[size_t(n + 1)] = {numbers.at(n), false, {}};
    if (!numbers.isEmpty()) {
        g.test_length = int(std::min<qsizetype>(numbers.size(), qsizetype(g.test_slots.size()) - 1));
        g.current_slot = 1;
    }
    r.theory_test_started(theory_test_kind(g.random_test, g.signs_mode, g.current_topic, !numbers.isEmpty()));
}

// The slot's answer has just been marked.
inline void history_answer_marked(HistoryRecorder& r, const SignedInProfile& p, const QuestionBank& bank,
                                  const TheoryRun& g, int slot, bool correct)
{
    if (slot < 1 || slot >= int(g.test_slots.size()))
        return;
    const auto& s = g.test_slots[size_t(slot)];
    if (s.question < 1 || s.question >= int(bank.question_table.size()))
        return;
    const auto& q = bank.question_table[size_t(s.question)];
    r.answer(history_profile(p), theory_answer(q, s.selected, correct, p.profile_type, r.theory_kind(),
                                               topic_name_of(p.profile_type, q.section)));
}

// The test is over: marked at its end (`finished`), or left before it.
inline void history_theory_test_ended(HistoryRecorder& r, const SignedInProfile& p, const QuestionBank& bank,
                                      TheoryRun& g, bool finished)
{
    if (g.test_length <= 0 || r.theory_kind().isEmpty())
        return;
    const bool adi = adi_random_test(p.profile_type, g);
    // A random test's answers are marked only now.
    if (finished && g.random_test)
        for (int n = 1; n <= g.test_length && n < int(g.test_slots.size()); ++n)
            history_answer_marked(r, p, bank, g, n, mark_slot(bank, g, n));
    TestRecord t;
    t.bank = p.profile_type;
    t.kind = r.theory_kind();
    t.topic = t.kind == test_kind::kTopic ? g.topic_name : QString();
    if (adi && finished)
        t.topic = QStringLiteral("%1/%2/%3/%4")
                      .arg(g.section_scores[1])
                      .arg(g.section_scores[2])
                      .arg(g.section_scores[3])
                      .arg(g.section_scores[4]);
    t.length = g.test_length;
    t.score = finished ? g.score_count : r.theory_right_answers();
    t.finished = finished;
    const double percent = adi ? kAdiPassPercent : kPassPercent;
    t.pass_mark = int(std::ceil(percent * t.length / 100.0 - 1e-9));
    t.passed = finished && theory_test_passed(t.score, t.length, adi, g.section_scores);
    r.test(history_profile(p), t);
    r.theory_test_over();
}
