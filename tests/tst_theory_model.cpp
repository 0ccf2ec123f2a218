/*
 * Checks the theory test rules by calling them directly on one shared set of values, with no
 * window involved. Most tests either parse a question bank and let draw_test fill the slots, or
 * lay out slots and records by hand with set_up_test, then answer slots, call a rule and compare
 * the values it returns or leaves behind. Everything passes through that shared state, so init
 * resets it and reseeds the random generator before each test and each data row. The order inside
 * a test matters: a bank must be loaded before a draw, and slots must exist before they are
 * answered, walked or scored. Slots are numbered from 1, while records in the question table are
 * numbered from 0.
 */
#include "kerbo_core.h"
#include "support/adi_bank_fixture.h"
#include "support/rule_values.h"

#include <QSet>
#include <QtTest>

// The rules of a theory test without any screen: drawing, navigation,
// marking, scoring, verdicts and the slider's mapping.
class TestTheoryModel : public QObject {
    Q_OBJECT

private:
    // The one set of values that every helper and test here reads and writes. It is a reference,
    // so a change made through g() is seen by the next rule called.
    static RuleValues& g() { return values(); }
    // Takes the slot number as the screens count it. Slot 1 is the first of a test and sits at
    // index 1, so there is no minus one here, unlike the record numbers used by question().
    static TestSlot& slot(int n) { return g().theory.test_slots[size_t(n)]; }
    // Takes a record index from 0. The index normally comes from a slot's question field, as in
    // question(slot(n).question).
    static QuestionRecord& question(int index) { return g().bank.question_table[size_t(index)]; }

    // A bank of the resources by name, or one of the small fixture banks.
    static bool load_bank(const QString& name)
    {
        // Reading a resource can fail, so the bytes are optional. A bank that cannot be read gives
        // false here and leaves the table as it was.
        std::optional<QByteArray> bytes;
        if (name == QLatin1String("small car"))
            bytes = small_car_bank();
        else if (name == QLatin1String("small signs"))
            bytes = small_sign_bank();
        else
            bytes = read_resource(name);
        if (!bytes)
            return false;
        // The parser fills the bank and returns how many records it read; the caller has to store
        // that count. A bank that parses to no records counts as a failed load.
        g().bank.question_count = parse_question_bank(g().bank, *bytes);
        return g().bank.question_count > 0;
    }

    // Sets the profile type along with the bank, because draw_test and score_test use bands only
    // when they are told the profile is ADI. Tests that need the full 899 records check the count
    // themselves.
    static void load_adi_fixture()
    {
        g().profile.profile_type = QStringLiteral("ADI");
        g().bank.question_count = parse_question_bank(g().bank, adi_bank_fixture());
    }

    // Slots filled with junk, so a draw must clear what it reuses.
    static void dirty_slots()
    {
        // Question 999 lies past the last record of every fixture bank, the largest having 899, so
        // a slot the draw failed to overwrite fails the range check instead of passing by luck.
        for (auto& s : g().theory.test_slots) {
            s.flagged = true;
            s.selected.fill(true);
            s.question = 999;
        }
    }

    // A test of `length` slots over records 0.. of the question table, each
    // slot on the record of its own number - 1.
    static void set_up_test(int length, int correct_count = 1)
    {
        // Builds the slots without a draw and leaves question_count alone, so rules tested this
        // way must work from the slots and the records they point to. correct_count can be at most
        // 5, the number of letters listed below.
        g().theory.test_length = length;
        for (int n = 1; n <= length; ++n) {
            slot(n) = TestSlot{};
            slot(n).question = n - 1;
            QuestionRecord& q = question(n - 1);
            // The record is replaced whole, so letters from an earlier set-up cannot remain beside
            // the new ones. With correct_count 3 the right answers are a, b and c.
            q = QuestionRecord{};
            q.correct_count = correct_count;
            const QStringList letters{"a", "b", "c", "d", "e"};
            for (int i = 0; i < correct_count; ++i)
                q.correct_letters[size_t(i)] = letters[i];
        }
    }

    static void answer_right(int n)
    {
        // Goes through the slot's own question number, so it works after a random draw as well as
        // after set_up_test.
        const QuestionRecord& q = question(slot(n).question);
        // Cleared first, so a slot answered wrongly before does not keep the extra choice and end
        // up with too many answers.
        slot(n).selected.fill(false);
        for (int i = 0; i < q.correct_count; ++i)
            slot(n).selected[size_t(answer_position(q.correct_letters[size_t(i)]))] = true;
    }

    static void answer_wrong(int n)
    {
        // Leaves exactly one choice. On a question wanting one answer the count is right and only
        // the choice is wrong; on one wanting more, the count is wrong as well.
        slot(n).selected.fill(false);
        slot(n).selected[5] = true; // f is never among the fixture's correct letters
    }

    // Walks a test as a host would: choose_slot moves current_slot to the next slot the mode
    // wants, the slot is noted, and nav_step moves on. With slots 3 and 7 flagged out of 10, a
    // walk from 1 notes 3, goes on from 4 to 7, and then runs off the end. current_slot is left
    // where the walk stopped, which some tests check.
    static QList<int> visits(int review_mode, int from = 1, int step = 1)
    {
        g().theory.review_mode = review_mode;
        g().theory.current_slot = from;
        g().theory.nav_step = step;
        QList<int> shown;
        // The size limit stops a walk that never ends. A rule stuck on one slot gives a list one
        // longer than the test, so the comparison fails instead of the run hanging.
        while (choose_slot(g().bank, g().theory) && shown.size() <= g().theory.test_length) {
            shown << g().theory.current_slot;
            g().theory.current_slot += g().theory.nav_step;
        }
        return shown;
    }

private slots:
    // Qt Test calls this before each test function and each data row, but not before the _data
    // functions. The fixed seed makes every draw repeatable from run to run.
    void init()
    {
        g() = RuleValues{};
        seed_random(20050101);
    }

    // --- drawing -----------------------------------------------------------

    void draw_takes_distinct_records_from_the_range_data()
    {
        // The first and last columns are record indexes, both included. The small car bank has 14
        // topics of 3 questions, so topic 5 starts at (5 - 1) * 3 = 12 and ends at 14, and topic
        // 14 covers 39 to 41.
        QTest::addColumn<QString>("bank");
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("signs");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("topic 5, 3 questions") << "small car" << false << false << 5 << 3 << 3 << 12 << 14;
        QTest::newRow("topic 14 asked for 10: capped at its 3")
            << "small car" << false << false << 14 << 10 << 3 << 39 << 41;
        QTest::newRow("random 10 of 42") << "small car" << true << false << 0 << 10 << 10 << 0 << 41;
        QTest::newRow("random 100 over 42: every question once")
            << "small car" << true << false << 0 << 100 << 42 << 0 << 41;
        QTest::newRow("sign checker 10 of 10") << "small signs" << false << true << 1 << 10 << 10 << 0 << 9;
        QTest::newRow("sign checker asked for 46")
            << "small signs" << false << true << 1 << 46 << 10 << 0 << 9;
        // The shipped banks: a full random test, and a topic test of 10.
        QVERIFY(load_bank(QStringLiteral("CAR.TXT")));
        // These ranges are read from the parsed bank, so the rows follow the shipped questions
        // when they change. They must be copied out here, because loading the sign bank below
        // overwrites the same bank.
        const int car_last = g().bank.question_count - 1;
        const int topic_first = g().bank.topic_first[9], topic_last = g().bank.topic_last[9];
        QTest::newRow("shipped car bank, random 100")
            << "CAR.TXT" << true << false << 0 << 100 << 100 << 0 << car_last;
        QTest::newRow("shipped car bank, topic 9 of 10")
            << "CAR.TXT" << false << false << 9 << 10 << 10 << topic_first << topic_last;
        QVERIFY(load_bank(QStringLiteral("SIGNS.TXT")));
        QTest::newRow("shipped sign bank, 46")
            << "SIGNS.TXT" << false << true << 1 << 46 << 46 << 0 << g().bank.question_count - 1;
        // Drops the banks loaded above, as no init call stands between this function and whatever
        // reads the values next.
        g() = RuleValues{};
    }

    void draw_takes_distinct_records_from_the_range()
    {
        QFETCH(QString, bank);
        QFETCH(bool, random);
        QFETCH(bool, signs);
        QFETCH(int, topic);
        QFETCH(int, requested);
        QFETCH(int, length);
        QFETCH(int, first);
        QFETCH(int, last);
        QVERIFY(load_bank(bank));
        // Any type other than ADI will do for these rows. With ADI a random draw would go by bands
        // rather than over the whole table.
        g().profile.profile_type = QStringLiteral("Car");
        g().theory.random_test = random;
        g().theory.signs_mode = signs;
        g().theory.current_topic = topic;
        g().theory.requested_test_length = requested;

        QSet<QList<int>> orders;
        // The rounds follow one another on a single random sequence. Three questions have only 6
        // possible orders, so repeats are expected in 30 rounds, and the check after the loop asks
        // only for more than one order.
        for (int round = 0; round < 30; ++round) {
            dirty_slots();
            // A leftover position from an earlier test. The draw must put it back to 1, or the new
            // test would open in the middle.
            g().theory.current_slot = 7;
            draw_test(g().bank, g().theory, g().profile.profile_type);
            QCOMPARE(g().theory.test_length, length);
            QCOMPARE(g().theory.current_slot, 1);
            QSet<int> seen;
            QList<int> order;
            for (int n = 1; n <= length; ++n) {
                const int q = slot(n).question;
                QVERIFY2(q >= first && q <= last,
                         qPrintable(QStringLiteral("slot %1 drew %2").arg(n).arg(q)));
                QVERIFY2(!seen.contains(q), qPrintable(QStringLiteral("record %1 twice").arg(q)));
                seen.insert(q);
                order << q;
                QVERIFY(!slot(n).flagged);
                QCOMPARE(std::count(slot(n).selected.begin(), slot(n).selected.end(), true), 0);
            }
            // When the test is as long as the range, each record must be used once: a topic on 12
            // to 14 has 14 - 12 + 1 = 3 records for its 3 slots.
            if (length == last - first + 1)
                QCOMPARE(seen.size(), last - first + 1);
            orders.insert(order);
        }
        // Nothing sorts the slots: the same records come in different orders.
        QVERIFY(orders.size() > 1);
    }

    void adi_random_test_takes_25_from_each_band()
    {
        load_adi_fixture();
        QCOMPARE(g().bank.question_count, 899);
        g().theory.random_test = true;
        g().theory.requested_test_length = kAdiRandomTestLength;
        // Leftover scores for the four bands. The draw itself has to clear them, as this test
        // never calls score_test.
        g().theory.section_scores = {0, 9, 9, 9, 9};
        dirty_slots();
        draw_test(g().bank, g().theory, g().profile.profile_type);

        QCOMPARE(g().theory.test_length, 100);
        // Entry 0 is a filler so that the band number can be used as the index. Each pair holds
        // the first and last record of the band.
        const std::array<std::pair<int, int>, 5> bands{
            {{0, 0}, {0, 301}, {302, 599}, {600, 770}, {771, 898}}};
        QSet<int> seen;
        for (int n = 1; n <= 100; ++n) {
            // Bands fill the slots in order, 25 at a time: slot 25 gives 24 / 25 + 1 = 1, slot 26
            // gives 2 and slot 100 gives 4.
            const int band = (n - 1) / 25 + 1;
            const int q = slot(n).question;
            QVERIFY2(q >= bands[size_t(band)].first && q <= bands[size_t(band)].second,
                     qPrintable(QStringLiteral("slot %1 (band %2) drew %3").arg(n).arg(band).arg(q)));
            QVERIFY(!seen.contains(q));
            seen.insert(q);
            // Checks the band a second way, from the topic stored in the record itself, so a range
            // that matched the wrong questions would still be caught.
            QCOMPARE(adi_band_of_topic(question(q).section), band);
        }
        for (int band = 1; band <= 4; ++band)
            QCOMPARE(g().theory.section_scores[size_t(band)], 0);
        // The draw leaves the topic ranges alone, so a topic test after it still
        // draws from its own topic.
        for (int t = 1; t <= 10; ++t)
            QCOMPARE(g().bank.topic_first[size_t(t)], kAdiFixtureTopicStarts[size_t(t - 1)]);
    }

    // Topic 10 holds records 814 to 898, which is 85 questions, so a request for 100 is cut to 85
    // and the draw must use each of them once.
    void adi_topic_draws_from_its_loaded_range()
    {
        load_adi_fixture();
        g().theory.current_topic = 10;
        g().theory.requested_test_length = 100;
        draw_test(g().bank, g().theory, g().profile.profile_type);
        QCOMPARE(g().theory.test_length, 85);
        QSet<int> seen;
        for (int n = 1; n <= 85; ++n) {
            QVERIFY(slot(n).question >= 814 && slot(n).question <= 898);
            seen.insert(slot(n).question);
        }
        QCOMPARE(seen.size(), 85);
    }

    // A bank unlike the full one: topics of other sizes, topic 4 missing, and
    // topic 7 placed before topic 6. Each band draws only its own topics and
    // takes all it has when that is fewer than 25.
    void adi_bands_follow_a_bank_that_differs()
    {
        // The counts add up to 92. Laid end to end, topic 1 takes records 0 to 29, topic 2 takes
        // 30 to 33, topic 3 34 to 38, topic 5 39 to 44, topic 7 45 to 54, topic 6 55 to 57, topic
        // 8 58 and 59, topic 9 60 to 71 and topic 10 72 to 91. The figures checked below all come
        // from this layout.
        g().profile.profile_type = QStringLiteral("ADI");
        const QList<std::pair<int, int>> layout{{1, 30}, {2, 4}, {3, 5},  {5, 6},  {7, 10},
                                                {6, 3},  {8, 2}, {9, 12}, {10, 20}};
        QStringList lines;
        int number = 1;
        // The order of this list is the order in the bank. number runs on through the whole bank,
        // while i starts again at 1 for each topic.
        for (const auto& [topic, count] : layout)
            for (int i = 1; i <= count; ++i, ++number)
                lines += bank_question(number, topic, i);
        lines << QStringLiteral("END OF LINE");
        g().bank.question_count = parse_question_bank(g().bank, bank_bytes(lines));
        QCOMPARE(g().bank.question_count, 92);
        QCOMPARE(g().bank.topic_counts[4], 0);
        QCOMPARE(g().bank.topic_first[2], 30);
        QCOMPARE(g().bank.topic_last[2], 33);
        QCOMPARE(g().bank.topic_first[6], 55);
        QCOMPARE(g().bank.topic_last[10], 91);
        // Band 2 covers topics 2 to 5, so it runs from the first record of topic 2 to the last of
        // topic 5. The missing topic 4 must not pull either end away, for instance down to 0.
        QCOMPARE(adi_band_range(g().bank, 2).first, 30);
        QCOMPARE(adi_band_range(g().bank, 2).last, 44);
        QCOMPARE(adi_band_range(g().bank, 4).first, 60);
        QCOMPARE(adi_band_range(g().bank, 4).last, 91);

        g().theory.random_test = true;
        g().theory.requested_test_length = kAdiRandomTestLength;
        draw_test(g().bank, g().theory, g().profile.profile_type);
        // 25 of topic 1; all 15 of topics 2 to 5; all 15 of 6 to 8; 25 of 9 and 10.
        QCOMPARE(g().theory.test_length, 80);
        // The last slot of each band, with a filler at 0. The bands give 25, 15, 15 and 25
        // questions, hence 25, 40, 55 and 80; the usual (n - 1) / 25 would not work here.
        const std::array<int, 5> ends{0, 25, 40, 55, 80};
        QSet<int> seen;
        for (int n = 1, band = 1; n <= 80; ++n) {
            // band carries over from slot to slot and only grows. Slot 26 is past 25 and moves on
            // to band 2. The last entry is 80, the highest n, so the index stays inside the array.
            while (n > ends[size_t(band)])
                ++band;
            const int q = slot(n).question;
            QCOMPARE(adi_band_of_topic(question(q).section), band);
            QVERIFY(!seen.contains(q));
            seen.insert(q);
        }
    }

    // Each row asks for 10 questions where there are none to give, and the draw must answer with a
    // test of length 0 rather than fall back on other questions.
    void draw_from_nothing_gives_an_empty_test_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("load");
        // Topic 15 is not in the car bank; its first/last hold an older bank's values.
        QTest::newRow("topic the bank lacks") << 15 << false << true;
        QTest::newRow("topic number out of range") << 40 << false << true;
        // Without a load the bank stays as init left it, so a random draw has no records to choose
        // from.
        QTest::newRow("random over an empty table") << 0 << true << false;
    }

    void draw_from_nothing_gives_an_empty_test()
    {
        QFETCH(int, topic);
        QFETCH(bool, random);
        QFETCH(bool, load);
        if (load)
            QVERIFY(load_bank(QStringLiteral("CAR.TXT")));
        // Plants a believable range of 18 records for a topic the bank does not have. It is
        // written after the load so that parsing cannot replace it. A draw that went by this range
        // alone would return 10 questions.
        g().bank.topic_first[15] = 3;
        g().bank.topic_last[15] = 20;
        g().theory.current_topic = topic;
        g().theory.random_test = random;
        g().theory.requested_test_length = 10;
        draw_test(g().bank, g().theory, g().profile.profile_type);
        QCOMPARE(g().theory.test_length, 0);
        // An empty test has no slot to show, so the walk must end at once instead of offering slot
        // 1.
        QVERIFY(!choose_slot(g().bank, g().theory));
    }

    void adi_bank_shorter_than_its_bands_stops_at_the_loaded_records()
    {
        // A bank of 400 questions: band 1 complete, band 2 holds only 98.
        g().profile.profile_type = QStringLiteral("ADI");
        // Band 2 would normally run from record 302 to 599. With 400 records it has only 302 to
        // 399, and bands 3 and 4 have none.
        g().bank.question_count = parse_question_bank(g().bank, adi_bank_fixture(400));
        g().theory.random_test = true;
        g().theory.requested_test_length = 100;
        draw_test(g().bank, g().theory, g().profile.profile_type);
        // 25 from band 1 and 25 from band 2. The bands without records add nothing, and their
        // share is not made up from the others.
        QCOMPARE(g().theory.test_length, 50);
        for (int n = 1; n <= 50; ++n)
            QVERIFY(slot(n).question < 400);
    }

    // --- which slot is shown -------------------------------------------------

    void review_flagged_visits_flagged_slots_only()
    {
        set_up_test(10);
        QCOMPARE(visits(kReviewFlagged), QList<int>{});
        QCOMPARE(g().theory.current_slot, 11); // ran off the end: the host shows the review panel again

        slot(3).flagged = true;
        slot(7).flagged = true;
        QCOMPARE(visits(kReviewFlagged), (QList<int>{3, 7}));
        // Walking backwards from slot 9 finds the same slots in reverse and stops below slot 1, at
        // position 0, just as a forward walk stops one past the last slot.
        QCOMPARE(visits(kReviewFlagged, 9, -1), (QList<int>{7, 3}));
        QCOMPARE(g().theory.current_slot, 0);
        // A step never set counts as forwards, and cannot stall on an unflagged slot.
        QCOMPARE(visits(kReviewFlagged, 4, 0), (QList<int>{7}));
    }

    // A slot is complete when the number of chosen answers equals the number the question wants.
    // Whether they are the right ones plays no part, so this review gives nothing away about the
    // marking.
    void review_incomplete_counts_selected_answers()
    {
        set_up_test(4, 3);
        slot(1).selected = {};                                              // nothing: incomplete
        slot(2).selected = {true, false, true, false, false, false, false}; // two of three
        slot(3).selected = {true, true, true, false, false, false, false};  // three, even if wrong: complete
        // a, b and the seventh entry make three choices, so the slot is complete although c is
        // missing.
        slot(4).selected = {true, true, false, false, false, false, true};  // the seventh entry counts too
        QCOMPARE(visits(kReviewIncomplete), (QList<int>{1, 2}));
        QCOMPARE(g().theory.review_mode, int(kReviewIncomplete));
        // slot_complete must agree with the walk above, which left out slots 3 and 4.
        QVERIFY(slot_complete(g().bank, g().theory, 3));
        QVERIFY(slot_complete(g().bank, g().theory, 4));
    }

    void resume_continues_from_the_current_slot()
    {
        set_up_test(10);
        for (int n = 1; n <= 10; ++n)
            answer_right(n);
        // Slot 6 is now the only one left open, so resuming at slot 4 has to pass the answered
        // slots 4 and 5 to reach it.
        slot(6).selected.fill(false);
        g().theory.review_mode = kReviewResume;
        g().theory.current_slot = 4;
        g().theory.nav_step = 1;
        // Only settles the starting slot and the direction; the search for an open slot is left to
        // choose_slot. Both calls are needed, in this order.
        restart_navigation(g().theory);
        QCOMPARE(g().theory.current_slot, 4);
        QVERIFY(choose_slot(g().bank, g().theory));
        QCOMPARE(g().theory.current_slot, 6);
        // Resume lasts only until the first open slot is found. choose_slot then switches to
        // kReviewAll, so later steps show every slot, answered or not.
        QCOMPARE(g().theory.review_mode, int(kReviewAll));
    }

    // Slots 1-5 answered, Previous back to slot 4, Review, Resume: the walk
    // must reach slot 6, not run backwards off the start.
    void resume_after_previous_reaches_the_unanswered_slots()
    {
        set_up_test(10);
        for (int n = 1; n <= 5; ++n)
            answer_right(n);
        g().theory.review_mode = kReviewResume;
        g().theory.current_slot = 4;
        // The direction left behind by Previous. If restart_navigation kept it, the search would
        // go from 4 down through answered slots and end without finding slot 6.
        g().theory.nav_step = -1;
        restart_navigation(g().theory);
        QVERIFY(choose_slot(g().bank, g().theory));
        QCOMPARE(g().theory.current_slot, 6);
        QCOMPARE(g().theory.nav_step, 1);
    }

    void goquestion_restart_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("slot_after");
        QTest::addColumn<int>("step_after");
        QTest::newRow("review all restarts at 1") << int(kReviewAll) << 6 << -1 << 1 << 1;
        QTest::newRow("flagged restarts at 1") << int(kReviewFlagged) << 11 << 1 << 1 << 1;
        QTest::newRow("incorrect restarts at 1") << int(kReviewIncorrect) << 0 << -1 << 1 << 1;
        QTest::newRow("resume after Previous keeps slot 4, walking forwards")
            << int(kReviewResume) << 4 << -1 << 4 << 1;
        // The test has 10 slots, so slot 10 has nothing after it to resume into, and the walk
        // starts again from slot 1.
        QTest::newRow("resume on the last slot restarts") << int(kReviewResume) << 10 << 1 << 1 << 1;
        QTest::newRow("resume past the end restarts") << int(kReviewResume) << 11 << 1 << 1 << 1;
    }

    void goquestion_restart()
    {
        QFETCH(int, mode);
        QFETCH(int, current);
        QFETCH(int, step);
        QFETCH(int, slot_after);
        QFETCH(int, step_after);
        set_up_test(10);
        // The mode, position and direction are given as the earlier screen would have left them.
        // Only restart_navigation runs, so the results show its work without any search by
        // choose_slot.
        g().theory.review_mode = mode;
        g().theory.current_slot = current;
        g().theory.nav_step = step;
        restart_navigation(g().theory);
        QCOMPARE(g().theory.current_slot, slot_after);
        QCOMPARE(g().theory.nav_step, step_after);
    }

    // The question screen's Enter, Next and Previous as data: the flashes,
    // what follows, and whether a practice question counts as entered.
    void press_rules_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("mode");
        // Whether this practice question was already marked before the press; entered_after is the
        // same state afterwards. A press that marks the question turns it true, while one that
        // only flashes a prompt leaves it false.
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("chosen"); // letters selected; the question wants "ab"
        QTest::addColumn<QList<int>>("flashes");
        QTest::addColumn<int>("then");
        QTest::addColumn<bool>("entered_after");
        const int enter = int(QuestionPress::Enter), next = int(QuestionPress::Next),
                  previous = int(QuestionPress::Previous), ret = int(QuestionPress::Return);
        const int prompt = int(FlashText::Prompt), practice = int(FlashText::PracticePrompt);
        using A = AfterPress;
        QTest::newRow("Enter, right")
            << enter << false << 0 << false << 2 << "ab" << QList<int>{} << int(A::ShowRight) << true;
        QTest::newRow("Enter, wrong")
            << enter << false << 0 << false << 2 << "ac" << QList<int>{} << int(A::ShowWrong) << true;
        QTest::newRow("Enter, too few: one flash, Enter again")
            << enter << false << 0 << false << 2 << "a" << QList<int>{prompt} << int(A::ReopenEnter) << false;
        QTest::newRow("practice Next before Enter, count right: one flash, stays")
            << next << false << 0 << false << 2 << "ab" << QList<int>{practice} << int(A::Stay) << false;
        QTest::newRow("practice Next before Enter, count wrong: two flashes, stays")
            << next << false << 0 << false << 2 << "a" << QList<int>{practice, practice} << int(A::Stay)
            << false;
        QTest::newRow("practice Next after Enter moves on")
            << next << false << 0 << true << 2 << "ac" << QList<int>{} << int(A::MoveNext) << true;
        QTest::newRow("random Next, count wrong: one flash, moves on")
            << next << true << 0 << false << 2 << "" << QList<int>{prompt} << int(A::MoveNext) << false;
        // c and d are both wrong, but two were asked for and two are chosen. The flash goes by the
        // count alone, so a random test does not reveal wrong answers along the way.
        QTest::newRow("random Next, wrong answers: no flash")
            << next << true << 0 << false << 2 << "cd" << QList<int>{} << int(A::MoveNext) << false;
        QTest::newRow("review of incorrect answers: Next just moves")
            << next << true << int(kReviewIncorrect) << false << 2 << "" << QList<int>{} << int(A::MoveNext)
            << false;
        // Return marks while the question is open to marking, wherever the focus sits.
        QTest::newRow("Return on a practice question marks it right")
            << ret << false << 0 << false << 2 << "ab" << QList<int>{} << int(A::ShowRight) << true;
        QTest::newRow("Return on a practice question marks it wrong")
            << ret << false << 0 << false << 2 << "ac" << QList<int>{} << int(A::ShowWrong) << true;
        QTest::newRow("Return, too few: one flash, Enter again")
            << ret << false << 0 << false << 2 << "a" << QList<int>{prompt} << int(A::ReopenEnter) << false;
        QTest::newRow("Return after marking is the focused button's")
            << ret << false << 0 << true << 2 << "ab" << QList<int>{} << int(A::PassOn) << true;
        QTest::newRow("Return in a random test is the focused button's")
            << ret << true << 0 << false << 2 << "ab" << QList<int>{} << int(A::PassOn) << false;
        QTest::newRow("Return in a review of incorrect answers is the focused button's")
            << ret << true << int(kReviewIncorrect) << false << 2 << "" << QList<int>{} << int(A::PassOn)
            << false;
        QTest::newRow("Previous from slot 2")
            << previous << true << 0 << false << 2 << "a" << QList<int>{} << int(A::MovePrevious) << false;
        QTest::newRow("Previous on slot 1 stays")
            << previous << true << 0 << false << 1 << "a" << QList<int>{} << int(A::Stay) << false;
    }

    void press_rules()
    {
        QFETCH(int, press);
        QFETCH(bool, random);
        QFETCH(int, mode);
        QFETCH(bool, entered);
        // This declares a local called slot that hides the slot() helper for the rest of the
        // function. That is why the check at the end reads test_slots directly.
        QFETCH(int, slot);
        const int current = slot;
        QFETCH(QString, chosen);
        QFETCH(QList<int>, flashes);
        QFETCH(int, then);
        QFETCH(bool, entered_after);
        // Three slots, each wanting a and b. Slot 2, used by most rows, therefore has a neighbour
        // on both sides, and slot 1 is the edge for Previous.
        set_up_test(3, 2);
        g().theory.random_test = random;
        g().theory.review_mode = mode;
        g().theory.current_slot = current;
        // answer_selection holds what is ticked on screen and is separate from the slot, whose own
        // choices are still blank. The last check can then show that plan_press copied the one
        // into the other.
        g().theory.answer_selection.fill(false);
        for (QChar c : chosen)
            g().theory.answer_selection[size_t(c.unicode() - 'a')] = true;
        const PressPlan plan = plan_press(g().bank, g().theory, QuestionPress(press), entered);
        QList<int> shown;
        for (FlashText f : plan.flashes)
            shown << int(f);
        QCOMPARE(shown, flashes);
        QCOMPARE(int(plan.then), then);
        QCOMPARE(plan.entered, entered_after);
        // Next and Previous set the direction even when the plan is to stay, as with Previous on
        // slot 1, which still leaves nav_step at -1. Enter and Return are not held to any
        // direction here.
        if (press == int(QuestionPress::Next) || press == int(QuestionPress::Previous))
            QCOMPARE(g().theory.nav_step, press == int(QuestionPress::Previous) ? -1 : 1);
        // What was on screen is kept in the slot, except in a review, where the answers are locked,
        // and when the key was left to a button.
        if (mode != kReviewIncorrect && then != int(AfterPress::PassOn))
            QCOMPARE(g().theory.test_slots[size_t(current)].selected, g().theory.answer_selection);
    }

    void review_incorrect_skips_right_answers()
    {
        set_up_test(6);
        for (int n = 1; n <= 6; ++n)
            answer_right(n);
        // Slots 2 and 5 hold one choice on a question wanting one, so they are wrong by letter and
        // not by count. Slot 4 below covers the other case.
        answer_wrong(2);
        answer_wrong(5);
        slot(4).selected.fill(false); // unanswered is wrong too
        QCOMPARE(visits(kReviewIncorrect), (QList<int>{2, 4, 5}));
        QCOMPARE(visits(kReviewIncorrect, 4, -1), (QList<int>{4, 2}));
        // Previous then Next from slot 4 goes on to the next wrong slot.
        QCOMPARE(visits(kReviewIncorrect, 5, 1), (QList<int>{5}));
    }

    void review_all_shows_every_slot()
    {
        set_up_test(3);
        // The flag is there to show that it makes no difference in this mode.
        slot(2).flagged = true;
        QCOMPARE(visits(kReviewAll), (QList<int>{1, 2, 3}));
        QCOMPARE(g().theory.current_slot, 4);
    }

    // --- marking ---------------------------------------------------------------

    void mark_slot_table_data()
    {
        // right needs the chosen set to equal the correct set, while mismatch only compares how
        // many there are. For a and c, choosing a and b is wrong without a mismatch, and choosing
        // a, b and c is wrong with one.
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("mismatch");
        const QStringList ac{"a", "c"};
        QTest::newRow("a c chosen") << ac << "ac" << true << false;
        QTest::newRow("a alone") << ac << "a" << false << true;
        QTest::newRow("a and b") << ac << "ab" << false << false;
        QTest::newRow("a b c") << ac << "abc" << false << true;
        QTest::newRow("nothing") << ac << "" << false << true;
        QTest::newRow("nothing, one answer") << QStringList{"d"} << "" << false << true;
        QTest::newRow("letters in upper case after a review")
            << QStringList{"A", "C"} << "ac" << true << false;
        QTest::newRow("letter with a trailing space") << QStringList{"c "} << "c" << true << false;
        QTest::newRow("three of three") << QStringList{"b", "d", "e"} << "bde" << true << false;
        QTest::newRow("two of three scores nothing") << QStringList{"b", "d", "e"} << "bd" << false << true;
        QTest::newRow("seventh entry counts") << QStringList{"a"} << "ag" << false << true;
        QTest::newRow("g as a letter") << QStringList{"g"} << "g" << true << false;
        // One letter is wanted and one is chosen, so the counts agree. z has no place among the
        // seven answers and can never be matched, so the slot is wrong.
        QTest::newRow("letter outside a-g never selected") << QStringList{"z"} << "a" << false << false;
    }

    void mark_slot_table()
    {
        QFETCH(QStringList, letters);
        QFETCH(QString, selected);
        QFETCH(bool, right);
        QFETCH(bool, mismatch);
        set_up_test(1);
        QuestionRecord& q = question(0);
        q.correct_count = int(letters.size());
        for (int i = 0; i < letters.size(); ++i)
            q.correct_letters[size_t(i)] = letters[i];
        for (QChar c : selected)
            slot(1).selected[size_t(c.unicode() - 'a')] = true;
        const TestSlot before = slot(1);

        // Set to the opposite of what is expected, so the check passes only if mark_slot really
        // writes the flag, whichever value it should have.
        g().theory.answer_count_mismatch = !mismatch;
        QCOMPARE(mark_slot(g().bank, g().theory, 1), right);
        QCOMPARE(g().theory.answer_count_mismatch, mismatch);
        // Marking changes nothing, so a second mark agrees.
        QCOMPARE(mark_slot(g().bank, g().theory, 1), right);
        QCOMPARE(g().theory.answer_count_mismatch, mismatch);
        // Marking must only read the slot. Scoring and the review of incorrect answers both depend
        // on the choices, so a change here would make them disagree.
        QCOMPARE(slot(1).selected, before.selected);
        QCOMPARE(slot(1).flagged, before.flagged);
    }

    void mark_slot_outside_the_slots_is_wrong()
    {
        QVERIFY(!mark_slot(g().bank, g().theory, -1));
        // A number that names no slot is reported as a count mismatch as well as wrong, the same
        // as a slot with nothing chosen.
        QVERIFY(g().theory.answer_count_mismatch);
        QVERIFY(!mark_slot(g().bank, g().theory, kQuestionCapacity));
    }

    // --- scoring and verdicts -----------------------------------------------------

    void score_counts_right_slots()
    {
        QVERIFY(load_bank(QStringLiteral("small car")));
        g().profile.profile_type = QStringLiteral("Car");
        g().theory.random_test = true;
        g().theory.requested_test_length = 10;
        draw_test(g().bank, g().theory, g().profile.profile_type);
        // Slots 1 to 7 are right and 8 to 10 wrong, giving the score of 7. The records were drawn
        // at random, so the helpers look up each slot's own question.
        for (int n = 1; n <= 10; ++n)
            n <= 7 ? answer_right(n) : answer_wrong(n);
        // Leftover band scores. A Car test has no bands, so scoring must clear these and leave all
        // five entries at 0.
        g().theory.section_scores = {0, 5, 5, 5, 5};
        score_test(g().bank, g().theory, g().profile.profile_type);
        QCOMPARE(g().theory.score_count, 7);
        QCOMPARE(g().theory.section_scores, (std::array<int, 5>{0, 0, 0, 0, 0}));
        QCOMPARE(scored_test_destination(g().final_flags), TheoryPanel::Results);

        g().final_flags.final_test = true;
        // A value no score can have, so any write to it would be noticed. Only
        // keep_final_theory_score may replace it.
        g().final_flags.final_theory_score = -1;
        QCOMPARE(scored_test_destination(g().final_flags), TheoryPanel::HazardTest);
        QCOMPARE(g().final_flags.final_theory_score, -1); // asking where to go writes nothing
        keep_final_theory_score(g().theory, g().final_flags);
        QCOMPARE(g().final_flags.final_theory_score, 7);
    }

    void adi_score_counts_per_band()
    {
        load_adi_fixture();
        g().theory.random_test = true;
        g().theory.requested_test_length = 100;
        draw_test(g().bank, g().theory, g().profile.profile_type);
        // Right: 25 in band 1, 20 in band 2, 19 in band 3, 24 in band 4.
        const std::array<int, 5> right{0, 25, 20, 19, 24};
        // (n - 1) % 25 is the place inside the band, from 0 to 24, so the first right[band] slots
        // of each band are answered correctly. In band 3, slots 51 to 69 are right and 70 to 75
        // wrong. The total is 25 + 20 + 19 + 24 = 88.
        for (int n = 1; n <= 100; ++n) {
            const int band = (n - 1) / 25 + 1;
            (n - 1) % 25 < right[size_t(band)] ? answer_right(n) : answer_wrong(n);
        }
        score_test(g().bank, g().theory, g().profile.profile_type);
        QCOMPARE(g().theory.score_count, 88);
        QCOMPARE(g().theory.section_scores, right);
        const TestResult r = current_test_result(g().theory, g().profile.profile_type);
        QVERIFY(r.show_bands);
        // 88 is above the 85% an ADI random test needs overall, so it is the 19 in band 3 that
        // fails it. A good total does not make up for a weak band.
        QCOMPARE(r.verdict, QStringLiteral("Fail"));
    }

    void verdict_data()
    {
        // Outside the ADI random test the pass mark is 66%: 33 of 50 passes exactly on it, 2 of 3
        // passes with 66.7%, and 6 of 10 fails. review is true when there are wrong answers to go
        // through, but never for the sign checker. The bands column lists bands 1 to 4.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("signs");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("bands");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("review");
        QTest::addColumn<QString>("word");
        const QList<int> none{0, 0, 0, 0};
        QTest::newRow("7 of 10 random")
            << "Car" << true << false << 7 << 10 << none << "Pass" << true << "random";
        QTest::newRow("6 of 10 random") << "Car" << true << false << 6 << 10 << none << "Fail" << true << "";
        QTest::newRow("2 of 3 by topic")
            << "Car" << false << false << 2 << 3 << none << "Pass" << true << "theory";
        QTest::newRow("3 of 3 by topic")
            << "Car" << false << false << 3 << 3 << none << "Pass" << false << "theory";
        QTest::newRow("10 of 10 random")
            << "Bike" << true << false << 10 << 10 << none << "Pass" << false << "random";
        QTest::newRow("33 of 50 is exactly 66%")
            << "Car" << true << false << 33 << 50 << none << "Pass" << true << "random";
        QTest::newRow("sign checker pass")
            << "Car" << false << true << 7 << 10 << none << "Pass" << false << "signs";
        QTest::newRow("sign checker fail")
            << "Car" << false << true << 6 << 10 << none << "Fail" << false << "";
        // With no questions there is no percentage to work out. The result must be a fail with
        // nothing to review, not a division by zero.
        QTest::newRow("nothing asked") << "Car" << true << false << 0 << 0 << none << "Fail" << false << "";
        // 89% in total, but 19 in the last band, so it fails on the band alone. The next row is
        // the reverse: no band is under 20, but the total of 83 is too low.
        QTest::newRow("ADI 25 25 20 19")
            << "ADI" << true << false << 89 << 100 << QList<int>{25, 25, 20, 19} << "Fail" << true << "";
        QTest::newRow("ADI 20 20 21 22 is 83%")
            << "ADI" << true << false << 83 << 100 << QList<int>{20, 20, 21, 22} << "Fail" << true << "";
        QTest::newRow("ADI 22 22 21 21 is 86%") << "ADI" << true << false << 86 << 100
                                                << QList<int>{22, 22, 21, 21} << "Pass" << true << "random";
        // 21 + 21 + 21 + 22 = 85, which is exactly the mark and therefore a pass.
        QTest::newRow("ADI exactly 85%") << "ADI" << true << false << 85 << 100 << QList<int>{21, 21, 21, 22}
                                         << "Pass" << true << "random";
        // A topic test uses the ordinary 66% mark even for ADI and ignores the bands, which are
        // all 0 here.
        QTest::newRow("ADI by topic: 66% only")
            << "ADI" << false << false << 2 << 3 << QList<int>{0, 0, 0, 0} << "Pass" << true << "theory";
    }

    // Before ending: what is still open, counted as Review incomplete and
    // Review flagged would visit it, and the question End test asks.
    void end_test_tally_data()
    {
        QTest::addColumn<QString>("chosen"); // per slot: letters chosen, "-" for none; one answer wanted
        QTest::addColumn<QList<int>>("flagged");
        QTest::addColumn<int>("seconds"); // real test's time left; 0: no clock
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("question");
        QTest::newRow("nothing open")
            << "a a b" << QList<int>{} << 0 << "Unanswered or incomplete: 0 questions.  Flagged: 0 questions."
            << "";
        // Incomplete means any count other than the one wanted. Slot 1 has no choice and slot 2
        // has two where one is asked for, so both are counted.
        QTest::newRow("none chosen and two chosen both count")
            << "- ab a" << QList<int>{} << 0
            << "Unanswered or incomplete: 2 questions.  Flagged: 0 questions."
            << "2 questions are unanswered or incomplete and 0 are flagged. End the test now?";
        QTest::newRow("a flagged answered question asks too")
            << "a a a" << QList<int>{2} << 0 << "Unanswered or incomplete: 0 questions.  Flagged: 1 question."
            << "0 questions are unanswered or incomplete and 1 is flagged. End the test now?";
        // 125 seconds is 2 minutes and 5 seconds, shown as 02:05. Slot 1 is both unanswered and
        // flagged and is counted under each heading. The wording has to switch between one
        // question and several.
        QTest::newRow("real test: the time left")
            << "- a a" << QList<int>{1, 3} << 125
            << "Unanswered or incomplete: 1 question.  Flagged: 2 questions.  Time left 02:05."
            << "1 question is unanswered or incomplete and 2 are flagged. End the test now?";
    }

    void end_test_tally()
    {
        QFETCH(QString, chosen);
        QFETCH(QList<int>, flagged);
        QFETCH(int, seconds);
        const QStringList per_slot = chosen.split(' ');
        // The number of words in the row decides the length of the test. The words are counted
        // from 0 and the slots from 1, hence per_slot[n - 1] in the loop.
        set_up_test(int(per_slot.size()));
        for (int n = 1; n <= per_slot.size(); ++n) {
            for (QChar c : per_slot[n - 1])
                if (c != '-')
                    slot(n).selected[size_t(c.unicode() - 'a')] = true;
            slot(n).flagged = flagged.contains(n);
        }
        const TestTally tally = test_tally(g().bank, g().theory);
        // QTEST compares with the named column of the current row directly, so summary and
        // question are not fetched above.
        QTEST(review_summary(tally, seconds > 0, seconds), "summary");
        QTEST(end_test_question(tally), "question");
    }

    // The heading counts the wrong answers in a review of them.
    void question_heading_in_a_review()
    {
        set_up_test(5);
        for (int n = 1; n <= 5; ++n)
            answer_right(n);
        answer_wrong(2);
        answer_wrong(4);
        // Every slot here has one choice where one is wanted, so marking any of them would set
        // this flag to false. Starting from true shows whether the heading, which has to mark
        // slots to count them, puts the flag back.
        g().theory.answer_count_mismatch = true;
        QCOMPARE(question_heading(g().bank, g().theory, 3), QStringLiteral("Question 3 of 5"));
        g().theory.review_mode = kReviewIncorrect;
        // In this review the number is the place among the wrong slots, not the slot number: slot
        // 2 is the first of two and slot 4 the second.
        QCOMPARE(question_heading(g().bank, g().theory, 2), QStringLiteral("Incorrect 1 of 2"));
        QCOMPARE(question_heading(g().bank, g().theory, 4), QStringLiteral("Incorrect 2 of 2"));
        // Counting leaves the flag of the slot on screen as it was.
        QVERIFY(g().theory.answer_count_mismatch);
    }

    void verdict()
    {
        QFETCH(QString, profile);
        QFETCH(bool, random);
        QFETCH(bool, signs);
        QFETCH(int, score);
        QFETCH(int, length);
        QFETCH(QList<int>, bands);
        QFETCH(QString, verdict);
        QFETCH(bool, review);
        QFETCH(QString, word);
        g().profile.profile_type = profile;
        g().theory.random_test = random;
        g().theory.signs_mode = signs;
        g().theory.score_count = score;
        g().theory.test_length = length;
        // The row lists the bands from 0, while section_scores keeps band 1 at index 1 and does
        // not use index 0 for a band.
        for (int b = 0; b < 4; ++b)
            g().theory.section_scores[size_t(b + 1)] = bands[b];
        const TestResult r = current_test_result(g().theory, g().profile.profile_type);
        QCOMPARE(r.verdict, verdict);
        QCOMPARE(r.pass, verdict == QLatin1String("Pass"));
        QCOMPARE(r.offer_review, review);
        // Only a topic test is offered again as it was.
        QCOMPARE(r.offer_retry, !random && !signs && length > 0);
        QCOMPARE(r.progress_word, word);
        QCOMPARE(r.show_bands, profile == QLatin1String("ADI") && random);
        double percent = 0;
        // The return value says whether there is a percentage at all. It is false for a test of no
        // questions, so a caller must check it before using the number.
        QCOMPARE(score_percentage(score, length, &percent), length > 0);
    }

    // --- where the host goes ----------------------------------------------------

    void end_test_route_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("signs");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("score");
        QTest::addColumn<int>("panel");
        // Practice tests and the sign checker are scored at once and go to the results. A random
        // test stops at the review panel first and is not scored yet. Leaving a review of
        // incorrect answers returns to results that were already scored, so it must not score
        // again.
        QTest::newRow("practice test ran past its end")
            << false << false << 0 << true << int(TheoryPanel::Results);
        QTest::newRow("sign checker") << false << true << 0 << true << int(TheoryPanel::Results);
        QTest::newRow("random test") << true << false << 0 << false << int(TheoryPanel::Review);
        QTest::newRow("random, flagged none") << true << false << 1 << false << int(TheoryPanel::Review);
        QTest::newRow("review of incorrect answers")
            << true << false << 3 << false << int(TheoryPanel::Results);
    }

    void end_test_route()
    {
        QFETCH(bool, random);
        QFETCH(bool, signs);
        QFETCH(int, mode);
        QFETCH(bool, score);
        QFETCH(int, panel);
        g().theory.random_test = random;
        g().theory.signs_mode = signs;
        g().theory.review_mode = mode;
        // The leading :: is needed because this test function has the same name as the rule and
        // would otherwise be the one found.
        const EndTestRoute route = ::end_test_route(g().theory);
        QCOMPARE(route.score_first, score);
        QCOMPARE(int(route.show), panel);
    }

    void strip_click_outcome_data()
    {
        // test, results and quit say what is on screen: a running test, its results, or the quit
        // confirmation. mode is the review mode, and confirmed means the question about leaving
        // the test was already answered with Yes.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("test");
        QTest::addColumn<bool>("results");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("outcome");
        const int ask = int(StripOutcome::AskToChangeSections), run = int(StripOutcome::Run),
                  ignore = int(StripOutcome::Ignored);
        // Buttons that would leave a running test must ask first. Buttons 4 and 6 run straight
        // away during a test, as the two rows further down show.
        QTest::newRow("home during a test") << 0 << true << false << false << 0 << false << ask;
        QTest::newRow("take a test during a test") << 3 << true << false << false << 0 << false << ask;
        QTest::newRow("quit during a test") << 4 << true << false << false << 0 << false << run;
        QTest::newRow("web page during a test") << 6 << true << false << false << 0 << false << run;
        QTest::newRow("after Yes") << 1 << true << false << false << 0 << true << run;
        QTest::newRow("reviewing incorrect answers") << 2 << true << false << false << 3 << false << run;
        QTest::newRow("results on show") << 0 << true << true << false << 0 << false << run;
        QTest::newRow("set-up screens") << 1 << false << false << false << 0 << false << run;
        QTest::newRow("quit confirmation up") << 3 << false << false << true << 0 << false << ignore;
        // The quit confirmation comes before everything else: the same click during a test would
        // ask, but while the confirmation is up it is ignored.
        QTest::newRow("quit confirmation over a test") << 0 << true << false << true << 0 << false << ignore;
    }

    void strip_click_outcome()
    {
        QFETCH(int, button);
        QFETCH(bool, test);
        QFETCH(bool, results);
        QFETCH(bool, quit);
        QFETCH(int, mode);
        QFETCH(bool, confirmed);
        QFETCH(int, outcome);
        g().theory.review_mode = mode;
        g().theory.end_confirmed = confirmed;
        QCOMPARE(int(::strip_click_outcome(g().theory, button, test, results, quit)), outcome);
    }

    // --- the question-count slider ----------------------------------------------

    void slider_layout_at_the_placed_width()
    {
        // All positions are in twips. The stops lie 4090 - 690 = 3400 apart, and that travel is
        // spread over the range of values. The handle starts at 2060, so for 10 to 100 it shows 10
        // + 90 * 1370 / 3400 = 46.26, cut to 46.
        const SliderLayout l = slider_layout(kSliderPlacedWidth);
        QCOMPARE(l.right_cap_left, 5050);
        QCOMPARE(l.right_stop, 4090);
        QCOMPARE(l.left_stop, 690);
        QCOMPARE(l.initial_handle_left, 2060);
        QCOMPARE(slider_value(10, 100, l, l.initial_handle_left), 46);
    }

    void slider_stops_and_clamping_data()
    {
        QTest::addColumn<int>("pointer");
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("value");
        // The pointer holds the centre of the handle, which is 480 from its left edge. A pointer
        // at 1170 therefore puts the left edge at 690, the left stop.
        QTest::newRow("left stop") << 690 + 480 << 690 << 10;
        QTest::newRow("right stop") << 4090 + 480 << 4090 << 100;
        QTest::newRow("dragged far left") << -3000 << 690 << 10;
        QTest::newRow("dragged far right") << 20000 << 4090 << 100;
        // The value is cut down, not rounded: 90 * 3399 / 3400 is 89.97, so 99 is shown and 100
        // appears only at the stop itself.
        QTest::newRow("one twip short of the right stop") << 4089 + 480 << 4089 << 99;
        // 3000 - 480 = 2520, which is 1830 from the left stop, and 10 + 90 * 1830 / 3400 = 58.4
        // gives 58.
        QTest::newRow("centre under the pointer") << 3000 << 2520 << 10 + int(90.0 * 1830 / 3400);
    }

    void slider_stops_and_clamping()
    {
        QFETCH(int, pointer);
        QFETCH(int, handle);
        QFETCH(int, value);
        const SliderLayout l = slider_layout(kSliderPlacedWidth);
        QCOMPARE(slider_handle_left(l, pointer), handle);
        QCOMPARE(slider_value(10, 100, l, slider_handle_left(l, pointer)), value);
    }

    void slider_steps_every_850_twips_on_ten_to_fourteen()
    {
        const SliderLayout l = slider_layout(kSliderPlacedWidth);
        for (int k = 1; k <= 4; ++k) {
            // The range 10 to 14 has four steps over 3400 twips, so 850 each. At 690 + 850 = 1540
            // the value becomes 11, and at 1539 it is still 10.
            const int boundary = l.left_stop + 850 * k;
            QCOMPARE(slider_value(10, 14, l, boundary - 1), 9 + k);
            QCOMPARE(slider_value(10, 14, l, boundary), 10 + k);
        }
        // The highest value is reached only at the right stop, so the last step has no width of
        // its own.
        QCOMPARE(boundary_of_fourteen(l), l.right_stop);
    }

    void slider_keyboard_steps_land_on_each_value()
    {
        const SliderLayout l = slider_layout(kSliderPlacedWidth);
        for (int v = 10; v <= 100; ++v) {
            // Must return the leftmost position that shows v, rounding up where the division is
            // not exact. For 11, 3400 / 90 is 37.8, so the handle goes to 690 + 38 = 728; at 727
            // it would still show 10.
            const int left = slider_handle_for_value(10, 100, l, v);
            QCOMPARE(slider_value(10, 100, l, left), v);
            // The lowest value sits on the left stop, where there is no position further left to
            // compare with.
            if (left > l.left_stop)
                QCOMPARE(slider_value(10, 100, l, left - 1), v - 1);
        }
    }

    void slider_bounds_never_run_backwards_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("capped_min");
        QTest::addColumn<int>("capped_max");
        // A topic with fewer questions than the usual minimum of 10 pulls the minimum down to its
        // own size. Otherwise the slider would run from 10 to 3 and its values would fall as the
        // handle moves right. A negative count is treated as 0.
        QTest::newRow("topic of 3") << 10 << 3 << 3 << 3;
        QTest::newRow("topic of 14") << 10 << 14 << 10 << 14;
        QTest::newRow("empty topic") << 10 << 0 << 0 << 0;
        QTest::newRow("negative count") << 10 << -4 << 0 << 0;
    }

    void slider_bounds_never_run_backwards()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, capped_min);
        QFETCH(int, capped_max);
        // Changes both bounds in place, so the checks below read the corrected values and not the
        // ones from the row.
        cap_slider_bounds(min, max);
        QCOMPARE(min, capped_min);
        QCOMPARE(max, capped_max);
        const SliderLayout l = slider_layout(kSliderPlacedWidth);
        // Checks both ends and the starting position. When the bounds are equal, as for a topic of
        // 3, every position must give that one value.
        for (int left : {l.left_stop, l.initial_handle_left, l.right_stop})
            QVERIFY(slider_value(min, max, l, left) >= min && slider_value(min, max, l, left) <= max);
    }

    // --- topics -----------------------------------------------------------------

    void adi_topics_and_bands_of_the_full_layout_data()
    {
        // The topics follow one another without gaps, so last is first + count - 1 and the next
        // topic starts one later. Topic 2 begins at 302 and ends at 302 + 110 - 1 = 411.
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("1") << 1 << "Road Procedure" << 302 << 0 << 301;
        QTest::newRow("2") << 2 << "Car Control" << 110 << 302 << 411;
        QTest::newRow("3") << 3 << "Mechanical" << 55 << 412 << 466;
        QTest::newRow("4") << 4 << "Pedestrians" << 40 << 467 << 506;
        QTest::newRow("5") << 5 << "Signs" << 93 << 507 << 599;
        QTest::newRow("6") << 6 << "Driving Test" << 38 << 600 << 637;
        QTest::newRow("7") << 7 << "Law" << 113 << 638 << 750;
        QTest::newRow("8") << 8 << "Mobility" << 20 << 751 << 770;
        QTest::newRow("9") << 9 << "Instruction" << 43 << 771 << 813;
        QTest::newRow("10") << 10 << "Publications" << 85 << 814 << 898;
    }

    // A bank laid out like the full 899-question ADI bank gives its topic
    // ranges and the bands 0-301, 302-599, 600-770 and 771-898.
    void adi_topics_and_bands_of_the_full_layout()
    {
        QFETCH(int, topic);
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        load_adi_fixture();
        QCOMPARE(topic_count_for_profile(g().profile.profile_type), 10);
        QCOMPARE(topic_name_of(g().profile.profile_type, topic), name);
        QCOMPARE(g().bank.topic_counts[size_t(topic)], count);
        QCOMPARE(g().bank.topic_first[size_t(topic)], first);
        QCOMPARE(g().bank.topic_last[size_t(topic)], last);
        const std::array<std::pair<int, int>, 4> bands{{{0, 301}, {302, 599}, {600, 770}, {771, 898}}};
        for (int band = 1; band <= 4; ++band) {
            QCOMPARE(adi_band_range(g().bank, band).first, bands[size_t(band - 1)].first);
            QCOMPARE(adi_band_range(g().bank, band).last, bands[size_t(band - 1)].second);
        }
        // Topic 1 is a band by itself, topics 2 to 5 make band 2, 6 to 8 band 3, and 9 and 10 band
        // 4.
        QCOMPARE(adi_band_of_topic(topic), topic == 1 ? 1 : topic <= 5 ? 2 : topic <= 8 ? 3 : 4);
    }

    void topic_names_by_profile()
    {
        g().profile.profile_type = QStringLiteral("ADI");
        QCOMPARE(topic_name_of(g().profile.profile_type, 11), QString());
        // Band 0 means no band. Topic numbers on either side of 1 to 10 must give it rather than
        // the nearest band.
        QCOMPARE(adi_band_of_topic(0), 0);
        QCOMPARE(adi_band_of_topic(11), 0);
        g().profile.profile_type = QStringLiteral("Car");
        // The same number means a different topic in another profile: topic 5 is Signs for ADI and
        // Hazard Awareness for Car.
        QCOMPARE(topic_name_of(g().profile.profile_type, 5), QStringLiteral("Hazard Awareness"));
        QCOMPARE(topic_name_of(g().profile.profile_type, 14), QStringLiteral("Vehicle Loading"));
    }

    // --- real test conditions -------------------------------------------------

    void real_conditions_are_offered_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("offered");
        // The offer needs a random test, a profile other than ADI, and none of the three special
        // kinds of test. Each refused row breaks just one of these conditions, so a failure points
        // to the condition that was lost.
        QTest::newRow("car random") << "Car" << true << "" << true;
        QTest::newRow("bike random") << "Bike" << true << "" << true;
        QTest::newRow("ADI random") << "ADI" << true << "" << false;
        QTest::newRow("car by topic") << "Car" << false << "" << false;
        QTest::newRow("sign checker") << "Car" << true << "signs" << false;
        QTest::newRow("final test") << "Car" << true << "final" << false;
        QTest::newRow("chart question test") << "Car" << true << "chart" << false;
    }

    void real_conditions_are_offered()
    {
        QFETCH(QString, profile);
        QFETCH(bool, random);
        QFETCH(QString, other);
        QFETCH(bool, offered);
        g().profile.profile_type = profile;
        g().theory.random_test = random;
        g().theory.signs_mode = other == QLatin1String("signs");
        g().final_flags.final_test = other == QLatin1String("final");
        g().theory.chart_question_test = other == QLatin1String("chart");
        QCOMPARE(real_conditions_offered(g().profile.profile_type, g().theory, g().final_flags), offered);
    }

    void real_clock_counts_down_to_the_end()
    {
        g().theory.real_conditions = true;
        start_real_clock(g().theory);
        QVERIFY(g().theory.real_clock_running);
        QCOMPARE(real_clock_text(g().theory.real_seconds_left), QStringLiteral("Time left 40:00"));
        // Starts at 1 because the tick that ends the loop returns true without running the body.
        // 2399 ticks return false and the 2400th brings the clock to zero.
        int ticks = 1;
        while (!tick_real_clock(g().theory))
            ++ticks;
        QCOMPARE(ticks, 40 * 60);
        QCOMPARE(real_clock_text(g().theory.real_seconds_left), QStringLiteral("Time left 00:00"));
        QVERIFY(tick_real_clock(g().theory)); // it stays up until someone stops the clock
        QCOMPARE(real_clock_text(-5), QStringLiteral("Time left 00:00"));
        QCOMPARE(real_clock_text(61), QStringLiteral("Time left 01:01"));

        // Scoring stops it; without real conditions it never runs.
        score_test(g().bank, g().theory, g().profile.profile_type);
        // A stopped clock no longer reports that time is up, even though the seconds are still at
        // zero. Otherwise the end of the test could be triggered again after scoring.
        QVERIFY(!g().theory.real_clock_running && !tick_real_clock(g().theory));
        g().theory.real_conditions = false;
        start_real_clock(g().theory);
        QVERIFY(!g().theory.real_clock_running);
    }

    void real_test_verdict_sits_beside_the_programs()
    {
        set_up_test(35);
        g().profile.profile_type = QStringLiteral("Car");
        g().theory.random_test = true;
        // 24 passes the ordinary 66% mark but is far below the real one. 29 and 30 lie on either
        // side of the real mark, which is 30 of 35.
        for (int score : {24, 29, 30}) {
            for (int n = 1; n <= 35; ++n)
                n <= score ? answer_right(n) : answer_wrong(n);
            score_test(g().bank, g().theory, g().profile.profile_type);
            // The same score is judged twice, first without real conditions and then with them.
            // Only the extra verdict may appear; the ordinary one stays as it is.
            g().theory.real_conditions = false;
            QVERIFY(current_test_result(g().theory, g().profile.profile_type).real_verdict.isEmpty());
            g().theory.real_conditions = true;
            const TestResult r = current_test_result(g().theory, g().profile.profile_type);
            QCOMPARE(r.verdict, QStringLiteral("Pass")); // 24 of 35 is 68%
            QCOMPARE(r.real_verdict, score >= 30 ? QStringLiteral("Pass") : QStringLiteral("Fail"));
        }
    }

    void shipped_banks_give_full_tests_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("topics");
        QTest::newRow("Car") << "Car" << 14;
        QTest::newRow("Bike") << "Bike" << 14;
        QTest::newRow("ADI") << "ADI" << 10;
    }

    // Every profile can take a topic test of 10 in every topic and a full
    // random test from its own bank.
    void shipped_banks_give_full_tests()
    {
        QFETCH(QString, profile);
        QFETCH(int, topics);
        // The name here is the profile's spelling, such as Car.txt, while other tests ask for
        // CAR.TXT, so read_resource has to find a bank whatever the case of its name.
        QVERIFY(load_bank(profile + QStringLiteral(".txt")));
        g().profile.profile_type = profile;
        for (int t = 1; t <= topics; ++t) {
            g().theory.current_topic = t;
            g().theory.requested_test_length = 10;
            draw_test(g().bank, g().theory, g().profile.profile_type);
            // Passes only if the topic holds at least 10 questions, since a draw is cut to what
            // the topic has.
            QCOMPARE(g().theory.test_length, 10);
            for (int n = 1; n <= 10; ++n)
                QCOMPARE(question(slot(n).question).section, t);
        }
        // Set only after the topic loop, because from here on the draw ignores current_topic,
        // which still holds the last topic.
        g().theory.random_test = true;
        g().theory.requested_test_length = 100;
        draw_test(g().bank, g().theory, g().profile.profile_type);
        QCOMPARE(g().theory.test_length, 100);
        if (profile == QLatin1String("ADI"))
            for (int n = 1; n <= 100; ++n)
                QCOMPARE(adi_band_of_topic(question(slot(n).question).section), (n - 1) / 25 + 1);
    }

private:
    // Moves one twip at a time from the left stop and returns the first position showing 14. The
    // search ends at the right stop at the latest, where the highest value is shown.
    static int boundary_of_fourteen(const SliderLayout& l)
    {
        int left = l.left_stop;
        while (slider_value(10, 14, l, left) < 14)
            ++left;
        return left;
    }
};

// Runs with a QCoreApplication, so no display is needed. A test added here that creates a widget
// would need a different main macro.
QTEST_GUILESS_MAIN(TestTheoryModel)
#include "tst_theory_model.moc"
