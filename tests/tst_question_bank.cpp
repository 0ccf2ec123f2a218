/*
 * Checks how question banks are parsed into the shared table, how the loader replaces that table
 * or empties it on failure, and how loading is reported to the user. Many tests build a small bank
 * as lines of text, turn it into bytes and pass it to parse, which fills test_state().bank and
 * returns the number of questions kept; the record helper then reads single slots. Others run the
 * same parser on the banks that come with the program. Parser state is shared and partly survives
 * a new load, so init builds a new TestApp before every test row. A slot with empty text counts as
 * unused, and many checks rest on that.
 */
#include "kerbo_ui.h"
#include "support/bank_fixture.h"
#include "support/test_app.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QtTest>

class TestQuestionBank : public QObject {
    Q_OBJECT

private:
    // Gives a reference into the shared table, so what it shows changes with the next parse. The
    // index is the slot, counted from 0, and not the question number.
    static const QuestionRecord& record(int i) { return test_state().bank.question_table[size_t(i)]; }

    // Searches by question number and returns a copy that outlives the next parse. Slots with
    // empty text are passed over as unused, and an empty record comes back when nothing matches.
    static QuestionRecord find(int number)
    {
        for (const auto& r : test_state().bank.question_table)
            if (r.number == number && !r.text.isEmpty())
                return r;
        return {};
    }

    // Fills the shared bank without a progress callback. A caller that leaves out problem gets
    // only the count, and the message is dropped with the local string.
    static int parse(const QByteArray& bytes, QString* problem = nullptr)
    {
        QString local;
        return parse_question_bank(test_state().bank, bytes, {}, problem ? problem : &local);
    }

    std::unique_ptr<TestApp> app_;

private slots:
    void init()
    {
        // The old TestApp has to go first. Assignment alone would construct the new one while the
        // old one still existed, and only then destroy the old.
        app_.reset();
        app_ = std::make_unique<TestApp>();
        clear_reported_problem();
    }

    // The minimums are lower bounds, so a bank may grow without changing the test. For the first
    // three the bank minimum is sections times section minimum, such as 14 x 25 = 350 for the car.
    // The signs bank asks for 60 in all but only 1 in each section.
    void shipped_banks_load_whole_sections_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("last_section");
        QTest::addColumn<int>("section_minimum");
        QTest::addColumn<int>("bank_minimum");
        QTest::newRow("car") << "Car.txt" << 14 << 25 << 350;
        QTest::newRow("bike") << "Bike.txt" << 14 << 15 << 210;
        QTest::newRow("ADI") << "ADI.txt" << 10 << 20 << 200;
        QTest::newRow("signs") << "SIGNS.TXT" << 5 << 1 << 60;
    }

    // Every section is one run of records in rising order, so a test by topic
    // draws from exactly its own questions.
    void shipped_banks_load_whole_sections()
    {
        QFETCH(QString, name);
        QFETCH(int, last_section);
        QFETCH(int, section_minimum);
        QFETCH(int, bank_minimum);
        // The tests spell the car bank as Car.txt, car.txt and CAR.TXT, so they count on
        // read_resource accepting each of them.
        const auto bytes = read_resource(name);
        QVERIFY(bytes.has_value());
        QString problem;
        const int count = parse(*bytes, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(count >= bank_minimum, qPrintable(QString::number(count)));
        // The separate counter must agree with the parser on the same bytes.
        QCOMPARE(count_bank_questions(*bytes), count);
        QCOMPARE(test_state().bank.topic_counts[0], 0);
        // next is the slot where the coming section must begin. If section 1 holds 25 questions,
        // it spans 0 to 24 and section 2 must start at 25. A gap, an overlap or a section split in
        // two breaks one of the comparisons below.
        int next = 0;
        for (int s = 1; s <= 20; ++s) {
            const int n = test_state().bank.topic_counts[size_t(s)];
            // For a section the bank lacks, only the count is checked, because first and last have
            // no meaning when the count is 0.
            if (s > last_section) {
                QCOMPARE(n, 0);
                continue;
            }
            QVERIFY2(n >= section_minimum, qPrintable(QStringLiteral("section %1: %2").arg(s).arg(n)));
            QCOMPARE(test_state().bank.topic_first[size_t(s)], next);
            QCOMPARE(test_state().bank.topic_last[size_t(s)], next + n - 1);
            next += n;
        }
        // The sections together cover each loaded question, with none left outside a topic.
        QCOMPARE(next, count);
        for (int i = 0; i < count; ++i) {
            QVERIFY(!record(i).text.isEmpty());
            QVERIFY(!record(i).explanation.isEmpty());
            QVERIFY(record(i).correct_count >= 1 && record(i).correct_count <= 5);
            // A plus sign joins several picture names, as in the questions with pictures for
            // answers. A sign question must have exactly one picture.
            if (name == QStringLiteral("SIGNS.TXT"))
                QVERIFY(!record(i).picture.isEmpty() && !record(i).picture.contains(QLatin1Char('+')));
        }
        // The slot after the last question must be unused, which marks the end of the filled part
        // of the table.
        QVERIFY(record(count).text.isEmpty());
    }

    // The figure is the highest multiple of ten below the count: 383 gives 380, but 380 gives 370,
    // since "over 380" would be untrue. For 10 that rule would give 0, so the exact count is shown
    // without "Over", and with no bank the sentence has no figure.
    void home_screen_counts_the_bank_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("383") << 383 << "Over 380 practice questions for the 2004-2005 Theory Test";
        QTest::newRow("a round count stays true")
            << 380 << "Over 370 practice questions for the 2004-2005 Theory Test";
        QTest::newRow("11") << 11 << "Over 10 practice questions for the 2004-2005 Theory Test";
        QTest::newRow("10") << 10 << "10 practice questions for the 2004-2005 Theory Test";
        QTest::newRow("no bank") << 0 << "Practice questions for the 2004-2005 Theory Test";
    }

    void home_screen_counts_the_bank()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(practice_questions_text(count), text);
    }

    void car_bank_carries_the_special_questions()
    {
        const auto bytes = read_resource(QStringLiteral("car.txt"));
        const int count = parse(*bytes);
        QVERIFY(count > 0);

        // The head line whose compact letters are mistyped ("a,b.f"): the
        // letters come from the letters line and the text loses nothing.
        QString odd_head;
        for (const QByteArray& line : bytes->split('\n'))
            if (line.contains(") a,b.f  "))
                odd_head = decode_cp1252(line.trimmed());
        QVERIFY(!odd_head.isEmpty());
        // The question number is the part before the first slash. The expected text is everything
        // after the mistyped letters and their two spaces, so the check does not depend on the
        // wording in the bank.
        const QuestionRecord doc = find(odd_head.section(QLatin1Char('/'), 0, 0).toInt());
        QCOMPARE(doc.text, odd_head.section(QStringLiteral(" a,b.f  "), 1));
        QCOMPARE(doc.correct_count, 3);
        QCOMPARE(doc.correct_letters[0], QStringLiteral("a"));
        QCOMPARE(doc.correct_letters[1], QStringLiteral("b"));
        QCOMPARE(doc.correct_letters[2], QStringLiteral("f"));

        // Each flag stands for a rare form of question that the real bank must hold at least once.
        // The loop only collects them and the checks come after it, so their place in the bank
        // does not matter.
        bool picture_answers = false, r8522 = false, cde = false, five = false, six = false,
             no_picture = false;
        for (int i = 0; i < count; ++i) {
            const QuestionRecord& r = record(i);
            if (r.picture == QStringLiteral("TS4035C+TS4035F+TS4039+TS4035i")) {
                picture_answers = true;
                // When the answers are pictures, all six answer texts stay empty, yet the question
                // still has a correct letter.
                for (int a = 0; a < 6; ++a)
                    QVERIFY(r.answers[size_t(a)].isEmpty());
                QVERIFY(!r.correct_letters[0].isEmpty());
            }
            r8522 |= r.picture == QStringLiteral("R8522");
            // Three correct letters that do not begin with a, stored in the order written and
            // packed from slot 0.
            cde |= r.correct_count == 3 && r.correct_letters[0] == QStringLiteral("c") &&
                   r.correct_letters[1] == QStringLiteral("d") && r.correct_letters[2] == QStringLiteral("e");
            // Exactly five answers: the fifth slot is filled and the sixth is empty.
            five |= !r.answers[4].isEmpty() && r.answers[5].isEmpty();
            six |= !r.answers[5].isEmpty();
            no_picture |= r.picture.isEmpty();
        }
        QVERIFY(picture_answers);
        QVERIFY(r8522);
        QVERIFY(cde);
        QVERIFY(five);
        QVERIFY(six);
        QVERIFY(no_picture);
    }

    // Parts between commas are trimmed and an empty last part is dropped, so "a, c," gives two
    // letters. A line without a comma is kept as it stands, which is why "c " keeps its space.
    void letters_lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("comma and space") << "a, c" << QStringList{"a", "c"};
        QTest::newRow("comma alone") << "a,c" << QStringList{"a", "c"};
        QTest::newRow("spaces both sides") << "a , c" << QStringList{"a", "c"};
        QTest::newRow("four letters") << "a, b, c, d" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("trailing comma adds nothing") << "a, c," << QStringList{"a", "c"};
        QTest::newRow("single letter as written") << "c" << QStringList{"c"};
        QTest::newRow("single letter keeps its space") << "c " << QStringList{"c "};
    }

    void letters_lines()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, letters);
        // The letters line is the only thing that varies. The line after END OF LINE is a trailer
        // and must not affect the result.
        QStringList lines{QStringLiteral("*S1(1)")};
        lines << bank_question(1, 1, 1, line) << QStringLiteral("END OF LINE")
              << QStringLiteral("01/01/05 XX");
        QCOMPARE(parse(bank_bytes(lines)), 1);
        QCOMPARE(record(0).correct_count, letters.size());
        // value(i) gives an empty string beyond the end of the list, so this also checks that the
        // unused letter slots are empty.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(record(0).correct_letters[size_t(i)], letters.value(i));
    }

    void answer_counts_and_positions()
    {
        // A question is its head, the answers, a blank line, the letters, the explanation and an
        // optional picture. Question 7 has four blank answers, and the fifth blank line ends them.
        // Question 8 has no picture line at all, and question 9 has an empty one. The header says
        // 9 although five questions follow, so the number in it does not decide the count.
        const QStringList lines{QStringLiteral("*S3(9)"),
                                QStringLiteral("\f5/S3(1) a,e  Five answers?"),
                                QStringLiteral("A1"),
                                QStringLiteral("A2"),
                                QStringLiteral("A3"),
                                QStringLiteral("A4"),
                                QStringLiteral("A5"),
                                QString(),
                                QStringLiteral("a, e"),
                                QStringLiteral("Five explained."),
                                QStringLiteral("P0545"),
                                QStringLiteral("6/S3(2) f  Six answers?"),
                                QStringLiteral("B1"),
                                QStringLiteral("B2"),
                                QStringLiteral("B3"),
                                QStringLiteral("B4"),
                                QStringLiteral("B5"),
                                QStringLiteral("B6"),
                                QString(),
                                QStringLiteral("f"),
                                QStringLiteral("Six explained."),
                                QStringLiteral("J7503"),
                                QStringLiteral("7/S3(3) b  Pictures?"),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QStringLiteral("b"),
                                QString(),
                                QStringLiteral("TS4035C+TS4035F+TS4039+TS4035i"),
                                QStringLiteral("8/S3(4) c  No picture line?"),
                                QStringLiteral("C1"),
                                QStringLiteral("C2"),
                                QStringLiteral("C3"),
                                QStringLiteral("C4"),
                                QString(),
                                QStringLiteral("c"),
                                QStringLiteral("Explained, then the next head."),
                                QStringLiteral("9/S3(5) a  Last?"),
                                QStringLiteral("D1"),
                                QStringLiteral("D2"),
                                QStringLiteral("D3"),
                                QStringLiteral("D4"),
                                QString(),
                                QStringLiteral("a"),
                                QStringLiteral("Last one."),
                                QString(),
                                QStringLiteral("END OF LINE"),
                                QStringLiteral("trailer")};
        QString problem;
        QCOMPARE(parse(bank_bytes(lines), &problem), 5);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QCOMPARE(record(0).number, 5); // the form feed is dropped
        // Five answers fill slots 0 to 4 and leave the sixth empty. Reading a fixed number of
        // answer lines would shift the letters, explanation and picture that follow.
        QCOMPARE(record(0).answers[4], QStringLiteral("A5"));
        QVERIFY(record(0).answers[5].isEmpty());
        QCOMPARE(record(0).correct_count, 2);
        QCOMPARE(record(0).explanation, QStringLiteral("Five explained."));
        QCOMPARE(record(0).picture, QStringLiteral("P0545"));

        QCOMPARE(record(1).answers[5], QStringLiteral("B6"));
        QCOMPARE(record(1).correct_letters[0], QStringLiteral("f"));
        QCOMPARE(record(1).explanation, QStringLiteral("Six explained."));
        QCOMPARE(record(1).picture, QStringLiteral("J7503"));

        // Blank answer lines are counted as answers and not skipped, otherwise the letters line of
        // this question would be looked for in the wrong place.
        for (int a = 0; a < 6; ++a)
            QVERIFY(record(2).answers[size_t(a)].isEmpty());
        QCOMPARE(record(2).correct_letters[0], QStringLiteral("b"));
        QCOMPARE(record(2).picture, QStringLiteral("TS4035C+TS4035F+TS4039+TS4035i"));

        // The line after this explanation is already the head of question 9. It must be recognised
        // as a head and not stored as a picture, and question 9 must still be read in full.
        QCOMPARE(record(3).explanation, QStringLiteral("Explained, then the next head."));
        QVERIFY(record(3).picture.isEmpty());
        QCOMPARE(record(4).text, QStringLiteral("Last?"));
        // All five questions belong to section 3, so its range is slots 0 to 4, whatever their
        // printed numbers are.
        QCOMPARE(test_state().bank.topic_first[3], 0);
        QCOMPARE(test_state().bank.topic_last[3], 4);
    }

    // A head reads number, slash, S and section, the place within the section in brackets, the
    // letters and then the text. "800/S12(19)" is question 800, the 19th of section 12.
    void head_lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("in_section");
        QTest::addColumn<QString>("text");
        QTest::newRow("registration document")
            << "800/S12(19) a,b.f  Which THREE pieces of information are found on a vehicle registration "
               "document?"
            << 800 << 12 << 19
            << "Which THREE pieces of information are found on a vehicle registration document?";
        QTest::newRow("trailing space kept")
            << "25/S1(25) c  You are travelling along this narrow country road. When passing the cyclist you "
               "should go "
            << 25 << 1 << 25
            << "You are travelling along this narrow country road. When passing the cyclist you should go ";
        // Two characters are dropped after the letters without looking at what they are. With a
        // single space, the second one is the W of "Which".
        QTest::newRow("one space loses a letter") << "3/S2(4) a Which lane?" << 3 << 2 << 4 << "hich lane?";
        // The form feed before the number is ignored. Section 20 is the highest that is accepted;
        // 21 is refused in the malformed banks below.
        QTest::newRow("form feed") << "\f12/S20(1) b  Last section?" << 12 << 20 << 1 << "Last section?";
    }

    void head_lines()
    {
        QFETCH(QString, line);
        QFETCH(int, number);
        QFETCH(int, section);
        QFETCH(int, in_section);
        QFETCH(QString, text);
        // The head is parsed into slot 7, and the text is returned to the caller. The topic range
        // stores slots, so first and last both become 7 and not the question's number; the count
        // of 1 depends on the fresh bank that init provides.
        QCOMPARE(parse_question_head(test_state().bank, line, 7), text);
        QCOMPARE(record(7).number, number);
        QCOMPARE(record(7).section, section);
        QCOMPARE(record(7).number_in_section, in_section);
        QCOMPARE(test_state().bank.topic_counts[size_t(section)], 1);
        QCOMPARE(test_state().bank.topic_first[size_t(section)], 7);
        QCOMPARE(test_state().bank.topic_last[size_t(section)], 7);
    }

    void line_ends_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("lone CR") << QByteArray("\r");
        QTest::newRow("LF") << QByteArray("\n");
    }

    void line_ends()
    {
        QFETCH(QByteArray, end);
        QStringList lines{QStringLiteral("*S1(2)")};
        // Blank lines have a meaning in this format. A CR LF taken as two line ends would add
        // blank lines and shift the fields, and the second question's explanation would then be
        // wrong.
        lines << bank_question(1, 1, 1, QStringLiteral("a, b")) << bank_question(2, 1, 2)
              << QStringLiteral("END OF LINE");
        QCOMPARE(parse(bank_bytes(lines, end.constData())), 2);
        QCOMPARE(record(1).explanation, QStringLiteral("Because of 2."));
    }

    void windows_1252_text_displays()
    {
        QStringList lines{QStringLiteral("*S1(1)")};
        lines << bank_question(1, 1, 1) << QStringLiteral("END OF LINE");
        QByteArray bytes = bank_bytes(lines);
        // The literal is split after \xA3 because a hex escape takes in all the hex digits that
        // follow it, and would swallow the 100.
        bytes.replace("Because of 1.", "The fine is \xA3"
                                       "100 \x93up to\x94 now\x92s.");
        QCOMPARE(parse(bytes), 1);
        // In Windows-1252 these bytes are the pound sign, the curly double quotes and the
        // apostrophe. Read as Latin-1, the last three would come out as control characters.
        QCOMPARE(record(0).explanation, QString::fromUtf8("The fine is £100 “up to” now’s."));
    }

    // Every byte, the five without a character included, comes back as itself.
    void every_byte_survives_decoding_and_encoding()
    {
        QByteArray all;
        // The counter is an int because an 8-bit one would wrap round and never reach 256.
        for (int b = 0; b < 256; ++b)
            all += char(b);
        QCOMPARE(encode_cp1252(decode_cp1252(all)), all);
    }

    // count is the number of questions kept before the parser stopped, and problem_word is a piece
    // of the message it must give. Banks with an early fault keep 0, while a late fault keeps the
    // questions already completed.
    void malformed_banks_data()
    {
        QTest::addColumn<QByteArray>("bank");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("problem_word");

        QStringList good{QStringLiteral("*S1(2)")};
        good << bank_question(1, 1, 1) << bank_question(2, 1, 2);

        QTest::newRow("empty") << QByteArray() << 0 << "empty";
        // Both questions are complete, but only 1 is kept: without the terminator the last one is
        // not counted. A misspelt terminator, here in small letters, has the same effect.
        QTest::newRow("no terminator") << bank_bytes(good) << 1 << "END OF LINE";
        QTest::newRow("misspelt terminator")
            << bank_bytes(QStringList(good) << QStringLiteral("end of line")) << 1 << "END OF LINE";
        // With a trailing blank both questions are kept, but the terminator is still reported,
        // because it has to match exactly.
        QTest::newRow("terminator with a blank")
            << bank_bytes(QStringList(good) << QStringLiteral("END OF LINE ")) << 2 << "END OF LINE";
        QStringList cut{QStringLiteral("*S1(2)")};
        // Only the first three lines of the second question are there, so the bank breaks off
        // among its answers and the first question alone remains.
        cut << bank_question(1, 1, 1) << bank_question(2, 1, 2).mid(0, 3);
        QTest::newRow("ends mid-question") << bank_bytes(cut) << 1 << "middle";
        QStringList big_section{QStringLiteral("*S21(1)")};
        big_section << bank_question(1, 21, 1) << QStringLiteral("END OF LINE");
        QTest::newRow("section 21") << bank_bytes(big_section) << 0 << "section 21";
        QStringList negative{QStringLiteral("*S1(1)")};
        negative << bank_question(1, -1, 1) << QStringLiteral("END OF LINE");
        QTest::newRow("section -1") << bank_bytes(negative) << 0 << "section -1";
        QStringList words{QStringLiteral("*S1(1)"), QStringLiteral("x/S1(1) a  Words?")};
        // mid(1) drops the good head line, so the bad head above is followed by a question that is
        // correct in every other way. The later rows built like this have a single fault each for
        // the same reason.
        words << bank_question(1, 1, 1).mid(1) << QStringLiteral("END OF LINE");
        QTest::newRow("non-numeric number") << bank_bytes(words) << 0 << "not a number";
        QStringList section_word{QStringLiteral("*S1(1)"), QStringLiteral("1/Sone(1) a  Words?")};
        section_word << bank_question(1, 1, 1).mid(1) << QStringLiteral("END OF LINE");
        QTest::newRow("non-numeric section") << bank_bytes(section_word) << 0 << "not a number";
        // The tag missing after the slash: the question fell into no topic.
        QStringList no_tag{QStringLiteral("*S1(1)"), QStringLiteral("1/(S11Si a  Words?")};
        no_tag << bank_question(1, 1, 1).mid(1) << QStringLiteral("END OF LINE");
        QTest::newRow("no section tag after the slash") << bank_bytes(no_tag) << 0 << "section tag S";
        QStringList other_tag{QStringLiteral("*S1(1)"), QStringLiteral("1/T1(1) a  Words?")};
        other_tag << bank_question(1, 1, 1).mid(1) << QStringLiteral("END OF LINE");
        QTest::newRow("another letter for the tag") << bank_bytes(other_tag) << 0 << "section tag S";
        // A record holds at most five correct letters, so a sixth is refused rather than cut off.
        QTest::newRow("six letters") << bank_bytes(QStringList{QStringLiteral("*S1(1)")}
                                                   << bank_question(1, 1, 1, QStringLiteral("a,b,c,d,e,f"))
                                                   << QStringLiteral("END OF LINE"))
                                     << 0 << "five";
        QStringList long_question{QStringLiteral("*S1(1)")};
        long_question << bank_question(1, 1, 1);
        // The padding comes before the terminator and contains no head line, so it counts towards
        // the one question and takes it past the limit of 101 lines.
        for (int i = 0; i < 120; ++i)
            long_question << QStringLiteral("padding %1").arg(i);
        long_question << QStringLiteral("END OF LINE");
        QTest::newRow("over 101 lines") << bank_bytes(long_question) << 0 << "101";
        // Questions that can never be marked right.
        auto with_letters = [](const QString& letters) {
            return bank_bytes(QStringList{QStringLiteral("*S1(1)")} << bank_question(1, 1, 1, letters)
                                                                    << QStringLiteral("END OF LINE"));
        };
        QTest::newRow("letter e on a four-answer question") << with_letters("e") << 0 << "does not have";
        QTest::newRow("letters a, e on a four-answer question")
            << with_letters("a, e") << 0 << "does not have";
        QTest::newRow("a letter twice") << with_letters("a, a") << 0 << "twice";
        // The comma splits into empty parts only, leaving no letter at all. An entirely empty line
        // is reported differently, as something that is not an answer letter.
        QTest::newRow("a comma alone") << with_letters(",") << 0 << "names no answer";
        QTest::newRow("empty letters line") << with_letters("") << 0 << "not an answer letter";
        QTest::newRow("a word for a letter") << with_letters("ab, c") << 0 << "not an answer letter";
        QStringList picture_e{QStringLiteral("*S1(1)"), QStringLiteral("1/S1(1) e  Which sign?")};
        // Four blank answers and the blank line that ends them. The answers have no text but still
        // count as a to d, so e points to an answer that is not there.
        picture_e << QString() << QString() << QString() << QString() << QString() << QStringLiteral("e")
                  << QString() << QStringLiteral("TS1") << QStringLiteral("END OF LINE");
        QTest::newRow("letter e on picture answers") << bank_bytes(picture_e) << 0 << "does not have";
        // The header must be the very first line. With a blank above it, the header falls where a
        // question's head is expected and is refused as one.
        QStringList blank_first{QString(), QStringLiteral("*S1(1)")};
        blank_first << bank_question(1, 1, 1) << QStringLiteral("END OF LINE");
        QTest::newRow("blank line before the header") << bank_bytes(blank_first) << 0 << "question line";
        QStringList stray{QStringLiteral("*S1(1)"), QStringLiteral("A stray line")};
        stray << bank_question(1, 1, 1) << QStringLiteral("END OF LINE");
        QTest::newRow("stray line before the first question") << bank_bytes(stray) << 0 << "question line";
        // 1005 questions are offered and the first 1001 are kept, so a full table stops the parser
        // with a message and does not write past the end. The 1200 in the header plays no part.
        QStringList huge{QStringLiteral("*S1(1200)")};
        for (int i = 1; i <= 1005; ++i)
            huge << bank_question(i, 1, i);
        huge << QStringLiteral("END OF LINE");
        QTest::newRow("more than 1001 questions") << bank_bytes(huge) << 1001 << "1001";
    }

    void malformed_banks()
    {
        QFETCH(QByteArray, bank);
        QFETCH(int, count);
        QFETCH(QString, problem_word);
        QString problem;
        QCOMPARE(parse(bank, &problem), count);
        QVERIFY2(problem.contains(problem_word), qPrintable(problem));
        // Slots from count upwards must be empty, so a question that was refused halfway leaves no
        // text behind. When the table is full there may be nothing to check here.
        for (int i = count; i < kQuestionCapacity; ++i)
            QVERIFY(record(i).text.isEmpty());
        // Refused sections such as 21 and -1 must not have been used as an index, which would show
        // as a wild count.
        for (int s = 0; s < kTopicCount; ++s)
            QVERIFY(test_state().bank.topic_counts[size_t(s)] <= kQuestionCapacity);
    }

    void a_load_replaces_the_table()
    {
        QStringList two{QStringLiteral("*S1(2)")};
        // The second question is in section 2 and lands in slot 1, which is the value still found
        // in topic_first[2] at the end.
        two << bank_question(1, 1, 1) << bank_question(2, 2, 1) << QStringLiteral("END OF LINE");
        QCOMPARE(parse(bank_bytes(two)), 2);
        QStringList one{QStringLiteral("*S5(1)")};
        one << bank_question(9, 5, 1) << QStringLiteral("END OF LINE");
        QCOMPARE(parse(bank_bytes(one)), 1);
        QVERIFY(record(1).text.isEmpty());
        // The counts are cleared by each load but the ranges are not, so code that uses first and
        // last has to look at the count of that topic first.
        QCOMPARE(test_state().bank.topic_counts[1], 0);
        QCOMPARE(test_state().bank.topic_counts[5], 1);
        // First and last of a section the new bank lacks keep their old values.
        QCOMPARE(test_state().bank.topic_first[2], 1);
    }

    void progress_follows_the_questions()
    {
        QStringList lines{QStringLiteral("*S1(3)")};
        lines << bank_question(1, 1, 1) << bank_question(2, 1, 2) << bank_question(3, 1, 3)
              << QStringLiteral("END OF LINE");
        QList<int> seen;
        QString problem;
        // The callback runs once for each question, in rising order from 1, and the terminator
        // adds no further call.
        parse_question_bank(
            test_state().bank, bank_bytes(lines), [&](int n) { seen << n; }, &problem);
        QCOMPARE(seen, (QList<int>{1, 2, 3}));
    }

    void random_between_stays_in_range()
    {
        // A fixed seed makes the sequence repeatable, so the distribution check cannot fail on one
        // run and pass on the next.
        seed_random(12345);
        // Both limits are included, so a range of a single number is valid.
        QCOMPARE(random_between(5, 5), 5);
        QList<int> hits(10, 0);
        // 20000 draws over ten values give about 2000 each. The floor of 1500 leaves wide room for
        // chance but catches a limit, 0 or 9, that is drawn too rarely or not at all.
        for (int i = 0; i < 20000; ++i) {
            const int r = random_between(0, 9);
            QVERIFY(r >= 0 && r <= 9);
            hits[r] += 1;
        }
        for (int h : hits)
            QVERIFY(h > 1500);
        // A negative lower limit and a wide range are checked for their bounds only; 2000 draws
        // are too few to judge how evenly they fall.
        for (int i = 0; i < 2000; ++i) {
            const int r = random_between(-3, 30000);
            QVERIFY(r >= -3 && r <= 30000);
        }
    }

    // The first row has a type whose file does not exist, and the message must name that file. The
    // second has no type at all, and the message must ask for a choice instead of naming a file.
    void loader_reports_what_it_cannot_load_data()
    {
        QTest::addColumn<QString>("profile_type");
        QTest::addColumn<QString>("message_word");
        QTest::newRow("bank of an unknown test type") << "Lorry"
                                                      << "Lorry.txt";
        QTest::newRow("no profile chosen") << ""
                                           << "choose";
    }

    void loader_reports_what_it_cannot_load()
    {
        QFETCH(QString, profile_type);
        QFETCH(QString, message_word);
        QWidget screen;
        screen.show();
        test_state().profile.profile_type = profile_type;
        // A bank loaded before must not survive a failed load.
        test_state().bank.question_table[0].text = QStringLiteral("left from before");
        // The old bank is made up by hand in three places, the text, the total and a topic count,
        // because each must be cleared by itself. A leftover total would send readers into empty
        // slots.
        test_state().bank.question_count = 42;
        test_state().bank.topic_counts[1] = 3;
        QCOMPARE(load_question_bank(
                     test_state().bank,
                     question_bank_name(test_state().profile.profile_type, test_state().theory.signs_mode),
                     &screen),
                 0);
        QVERIFY(test_state().bank.question_table[0].text.isEmpty());
        QCOMPARE(test_state().bank.question_count, 0);
        QCOMPARE(test_state().bank.topic_counts[1], 0);
        QVERIFY2(last_reported_problem().contains(message_word), qPrintable(last_reported_problem()));
        // The message box is looked for under the screen passed to the loader, so it belongs to
        // that window and is deleted with it.
        QVERIFY(screen.findChild<QMessageBox*>(QStringLiteral("problem_message")));
        // The loading dialog must not stay open as a modal window after a failure, since it would
        // block the rest of the program. The message box itself may be the active one.
        QVERIFY(!QApplication::activeModalWidget() ||
                QApplication::activeModalWidget()->objectName() != "Dialog1");
    }

    void loader_reads_the_car_bank_through_a_private_scratch_file()
    {
        // The expected totals come from parsing the resources directly. They have to differ, or
        // the second load could not be told from the first.
        const int car_count = parse(*read_resource(QStringLiteral("CAR.TXT")));
        const int sign_count = parse(*read_resource(QStringLiteral("SIGNS.TXT")));
        QVERIFY(car_count != sign_count);
        test_state().profile.profile_type = QStringLiteral("Car");
        QCOMPARE(load_question_bank(test_state().bank, question_bank_name(test_state().profile.profile_type,
                                                                          test_state().theory.signs_mode)),
                 car_count);
        QVERIFY(last_reported_problem().isEmpty());
        // The scratch copy is gone once the bank is read.
        QVERIFY(!QFile::exists(scratch_dir() + QStringLiteral("/orvan.tmp")));
        // The comparison is exact: read, write and enter for the owner and nothing for group or
        // others, which is mode 700. Qt reports the rights of the owner and of the current user as
        // separate flags, so both sets are listed.
        QVERIFY(QFileInfo(scratch_dir()).permissions() ==
                (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                 QFile::ExeUser));

        // signs_mode takes precedence over the profile: the type is still Car, yet the signs bank
        // is loaded and replaces the car questions.
        test_state().theory.signs_mode = true;
        QCOMPARE(load_question_bank(test_state().bank, question_bank_name(test_state().profile.profile_type,
                                                                          test_state().theory.signs_mode)),
                 sign_count);
    }

    void loading_dialog_shape()
    {
        Dialog1 dialog;
        // The bar starts at 1 and ends at 900, a fixed scale that does not depend on the size of
        // the bank.
        QCOMPARE(dialog.ProgressBar1()->minimum(), 1);
        QCOMPARE(dialog.ProgressBar1()->maximum(), 900);
        dialog.show_loading_progress(1200); // past the maximum it stays full
        // QProgressBar ignores a value outside its range, so 1200 has to be limited to 900 before
        // it is set; otherwise the bar would stay where it was.
        QCOMPARE(dialog.ProgressBar1()->value(), 900);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Loading"));
        QVERIFY(dialog.findChild<QLabel*>()->text() == QStringLiteral("Loading Questions"));
    }
};

QTEST_MAIN(TestQuestionBank)
#include "tst_question_bank.moc"
