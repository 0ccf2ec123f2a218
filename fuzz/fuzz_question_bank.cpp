// The bank parser over any bytes: it stops at its limits, and whatever it
// loads without a complaint can be marked.
#include "fuzz_check.h"
#include "kerbo_core.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QuestionBank bank; // too big for the stack of a fuzzing thread
    bank = QuestionBank{};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString problem;
    int shown = 0;
    const int count = parse_question_bank(
        bank, bytes, [&shown](int n) { shown = n; }, &problem);
    FUZZ_CHECK(count >= 0 && count <= kQuestionCapacity);
    FUZZ_CHECK(shown >= count);
    int in_sections = 0;
    for (int s = 0; s < kTopicCount; ++s) {
        const int n = bank.topic_counts[size_t(s)];
        // The question that was refused may have been counted; the loader
        // clears everything when there is a problem.
        FUZZ_CHECK(n >= 0 && n <= count + (problem.isEmpty() ? 0 : 1));
        in_sections += n;
        if (n > 0 && problem.isEmpty())
            FUZZ_CHECK(bank.topic_first[size_t(s)] <= bank.topic_last[size_t(s)]);
    }
    if (!problem.isEmpty())
        return 0;
    FUZZ_CHECK(in_sections == count);
    for (int i = 0; i < count; ++i) {
        const QuestionRecord& q = bank.question_table[size_t(i)];
        FUZZ_CHECK(q.correct_count >= 1 && q.correct_count <= 5);
        FUZZ_CHECK(q.section >= 0 && q.section < kTopicCount);
        // Every correct letter names an answer the question has, once.
        const bool pictures = std::all_of(q.answers.begin(), q.answers.begin() + 4,
                                          [](const QString& a) { return a.isEmpty(); });
        QList<int> seen;
        for (int k = 0; k < q.correct_count; ++k) {
            const int position = answer_position(q.correct_letters[size_t(k)]);
            FUZZ_CHECK(position >= 0 && position < 6);
            FUZZ_CHECK(pictures ? position < 4 : !q.answers[size_t(position)].isEmpty());
            FUZZ_CHECK(!seen.contains(position));
            seen << position;
        }
    }
    for (int i = count; i < kQuestionCapacity; ++i)
        FUZZ_CHECK(bank.question_table[size_t(i)].text.isEmpty());
    return 0;
}
