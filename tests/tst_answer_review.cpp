#include "kerbo_core.h"
#include "theory/answer_review.h"

#include <QtTest>

// What the question screen shows of a record, without a display.
class TestAnswerReview : public QObject {
    Q_OBJECT

private:
    static QuestionRecord record(const QStringList& answers, const QString& picture,
                                 const QStringList& letters = {QStringLiteral("a")})
    {
        QuestionRecord q;
        for (int i = 0; i < answers.size() && i < 6; ++i)
            q.answers[size_t(i)] = answers[i];
        q.picture = picture;
        for (int i = 0; i < letters.size() && i < 5; ++i)
            q.correct_letters[size_t(i)] = letters[i];
        q.correct_count = int(letters.size());
        return q;
    }

    static QStringList four_texts() { return {"One", "Two", "Three", "Four"}; }

private slots:
    void prompt_counts_the_answers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("one") << 1 << "Mark 1 answer";
        QTest::newRow("two") << 2 << "Mark 2 answers";
        QTest::newRow("three") << 3 << "Mark 3 answers";
    }
    void prompt_counts_the_answers()
    {
        QFETCH(int, count);
        QFETCH(QString, prompt);
        QCOMPARE(answer_prompt(count), prompt);
        QCOMPARE(practice_prompt(answer_prompt(count)), prompt + " and click enter");
    }

    void brackets_become_quotes()
    {
        QCOMPARE(question_display_text("What does [give way] mean? [a] or [b]"),
                 QStringLiteral("What does 'give way' mean? 'a' or 'b'"));
    }

    void pictures_of_a_question_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("picture_answers");
        const QStringList empty{"", "", "", ""};
        QTest::newRow("text answers, one picture") << four_texts() << "R8522"
                                                   << "R8522" << QStringList{};
        QTest::newRow("text answers, no picture") << four_texts() << ""
                                                  << "" << QStringList{};
        QTest::newRow("text answers, joined names are no one picture") << four_texts() << "R8022+R8024"
                                                                       << "" << QStringList{};
        QTest::newRow("four picture answers") << empty << "TS4035C+TS4035F+TS4039+TS4035i"
                                              << "" << QStringList{"TS4035C", "TS4035F", "TS4039", "TS4035i"};
        QTest::newRow("a fifth name is the question picture")
            << empty << "TS4035C+TS4035F+TS4039+TS4035i+R8522"
            << "R8522" << QStringList{"TS4035C", "TS4035F", "TS4039", "TS4035i"};
        // Five-character names exist among the pictures (J7503) and are shown.
        QTest::newRow("short last name kept") << empty << "TS4035C+TS4035F+TS4039+J7503"
                                              << "" << QStringList{"TS4035C", "TS4035F", "TS4039", "J7503"};
        QTest::newRow("names past the fifth are dropped")
            << empty << "A1111+B2222+C3333+D4444+E5555+F6666"
            << "E5555" << QStringList{"A1111", "B2222", "C3333", "D4444"};
    }
    void pictures_of_a_question()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, picture);
        QFETCH(QString, question);
        QFETCH(QStringList, picture_answers);
        const QuestionPictures pictures = question_pictures(record(answers, picture));
        QCOMPARE(pictures.question, question);
        QCOMPARE(pictures.answers, picture_answers);
    }

    void picture_resource_name_strips_to_the_picture()
    {
        QString name = question_picture_resource("TS4035i");
        QCOMPARE(name, QStringLiteral("theorypics\\TS4035i.jpg"));
    }

    void sentence_names_the_correct_letters_data()
    {
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("one") << QStringList{"c"} << "The correct answer was C";
        QTest::newRow("two") << QStringList{"a", "c"} << "The correct answers were A and C";
        QTest::newRow("three") << QStringList{"c", "d", "e"} << "The correct answers were C, D and  E";
        QTest::newRow("four") << QStringList{"b", "d", "e", "f"} << "The correct answers were B, D, E and  F";
        QTest::newRow("five") << QStringList{"a", "b", "c", "d", "e"}
                              << "The correct answers were A, B, C, D and  E";
        QTest::newRow("stored letter with a space") << QStringList{"c "} << "The correct answer was C";
    }
    void sentence_names_the_correct_letters()
    {
        QFETCH(QStringList, letters);
        QFETCH(QString, sentence);
        QuestionRecord q = record(four_texts(), "", letters);
        const QStringList shown = reveal_correct_letters(q);
        QCOMPARE(correct_answer_sentence(shown), sentence);
        QCOMPARE(review_explanation(shown, "Why."), sentence + ". Why.");
        // The record keeps the letters in upper case; marking ignores case.
        for (int i = 0; i < letters.size(); ++i)
            QCOMPARE(q.correct_letters[size_t(i)], letters[i].toUpper());
    }

    void explanation_alone_without_letters()
    {
        QCOMPARE(review_explanation({}, "Why."), QStringLiteral("Why."));
    }

    void correct_cells_from_letters_of_any_case()
    {
        QuestionRecord q = record(four_texts(), "", {"C", "d", "e"});
        QCOMPARE(correct_answer_cells(q), (QList<int>{2, 3, 4}));
        // A letter outside a to f names no cell.
        q = record(four_texts(), "", {"a", "g", "z"});
        QCOMPARE(correct_answer_cells(q), (QList<int>{0}));
    }
};

QTEST_GUILESS_MAIN(TestAnswerReview)
#include "tst_answer_review.moc"
