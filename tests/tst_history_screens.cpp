/*
 * Drives the progress screen and the practice tests it starts against a real question bank,
 * checking both what the screens show and what the history store keeps. Before each test, init
 * resets the shared program state, loads the Car bank and empties the store for the test's
 * profile, so a test starts with no answers. Tests then plant back-dated wrong answers or a
 * finished mock, open a screen and work it through its own handlers. Unloading and opening of
 * forms is followed by settle before the result is examined, and the store is read last to see
 * what was written.
 */
#include "app/HazardTestEntry.h"
#include "app/ProgressPractice.h"
#include "app/app_state.h"
#include "history/FormProgress.h"
#include "history/ProgressEntry.h"
#include "history/TopicBar.h"
#include "history/history_recorder.h"
#include "shell/Ctrl_QuitYesNo.h"
#include "shell/Dialog1.h"
#include "shell/FormRegistry.h"
#include "support/test_app.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/Ctrl_Theory_Questions.h"
#include "theory/FormTheoryTest2.h"
#include "theory/test_model.h"
#include "theory/test_routing.h"
#include "theory/topic_table.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// "Your progress" and the practice it leads to, on the program's own Car bank.
class TestHistoryScreens : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Names the profile in every store call. It is worked out afresh in init, once the profile
    // fields are filled in.
    QString key_;

    // Deferred deletions are sent by hand because processEvents alone leaves them queued when no
    // event loop has taken them up. Without this, a form released with deleteLater could still be
    // found by the checks that follow.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    HistoryStore& store() { return test_app().history.store(); }

    // One "Practise your mistakes" test, left before its end with one of its
    // two questions right.
    void kept_as_mistakes_test_left_early()
    {
        // A failed check here returns from this helper only, so the calling test carries on,
        // though Qt Test still marks it failed. The size is checked first because the lines below
        // index the first record.
        const QList<TestRecord> tests = store().tests(key_);
        QCOMPARE(tests.size(), 1);
        QCOMPARE(tests[0].kind, test_kind::kMistakes);
        QVERIFY(!tests[0].finished);
        QCOMPARE(tests[0].score, 1);
        QCOMPARE(tests[0].length, 2);
    }

    // A wrong answer to bank question `n`, `days` ago.
    void answer_wrong(int n, int days)
    {
        // No option is chosen and the answer is passed as not correct, so the record is wrong
        // whatever the question's right letters are. The number n indexes question_table directly
        // and must be below question_count.
        const auto& q = test_state().bank.question_table[size_t(n)];
        std::array<bool, 7> chosen{};
        AnswerRecord a = theory_answer(q, chosen, false, QStringLiteral("Car"), test_kind::kPractice,
                                       topic_name_of(test_state().profile.profile_type, q.section));
        // Back-dating is what makes an answer due: 3 days ago is due today, while 0 days ago is
        // not due until tomorrow.
        a.when = QDateTime::currentDateTime().addDays(-days);
        QVERIFY(store().record_answer(key_, a));
    }

    FormProgress* open_progress()
    {
        return open_your_progress(
            test_app().history.store(), nullptr,
            {key_, test_state().profile.profile_label, test_state().profile.profile_type});
    }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        // Before the recorder first opens: the history goes here.
        qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
        // Declared after dir_, so it is destroyed first and the temporary folder outlives the
        // recorder that writes there.
        app_ = std::make_unique<TestApp>();
    }

    void init()
    {
        // Forms left by an earlier test go before the state is replaced under them.
        unload_all_forms();
        settle();
        test_state() = AppState{};
        test_state().profile.profile_path = dir_.filePath(QStringLiteral("orvan.ini"));
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = QString(33, QLatin1Char('f'));
        test_state().bank.question_count =
            load_question_bank(test_state().bank, question_bank_name(test_state().profile.profile_type,
                                                                     test_state().theory.signs_mode));
        // Tests use fixed question numbers up to 40, so a bank that failed to load or came up
        // short stops here instead of being indexed out of range.
        QVERIFY(test_state().bank.question_count > 50);
        key_ = history_profile(test_state().profile);
        // The history folder is shared by the whole run, so without this the exact counts below
        // would include answers from earlier tests.
        QVERIFY(store().clear_profile(key_));
    }

    void cleanup()
    {
        unload_all_forms();
        settle();
    }

    void practise_mistakes_draws_the_questions_due()
    {
        answer_wrong(40, 3);
        answer_wrong(7, 2);
        answer_wrong(25, 0); // not due before tomorrow
        const QList<qint64> due = store().due_questions(key_, QStringLiteral("Car"), QDate::currentDate());
        QCOMPARE(due.size(), 2);
        QVERIFY(start_mistakes_practice(test_app(), due));
        settle();
        FormTheoryTest2* host = find_form<FormTheoryTest2>();
        QVERIFY(host);
        QCOMPARE(test_state().theory.test_length, 2);
        // Slots are read from 1, so the two questions of this test are in slots 1 and 2.
        QCOMPARE(test_state().theory.test_slots[1].question, 40); // the longest overdue first
        QCOMPARE(test_state().theory.test_slots[2].question, 7);

        // Answered right: kept as practice of mistakes, and no longer due tomorrow.
        const QuestionRecord& q = test_state().bank.question_table[40];
        test_state().theory.answer_selection.fill(false);
        // Each right letter is turned into its position in the selection, which was cleared first
        // so that nothing else is ticked.
        for (int i = 0; i < q.correct_count; ++i)
            test_state().theory.answer_selection[size_t(answer_position(q.correct_letters[size_t(i)]))] =
                true;
        auto* screen = child_named<Ctrl_Theory_Questions>(host, QStringLiteral("Ctrl_theory"));
        QVERIFY(screen);
        screen->Image_enter_Click();
        // Three planted wrong answers and the right one just entered.
        QCOMPARE(store().answer_count(key_), 4);
        // By tomorrow question 25 has become due and 40 has dropped out, leaving 7 and 25.
        QCOMPARE(store().due_questions(key_, QStringLiteral("Car"), QDate::currentDate().addDays(1)).size(),
                 2);
        // The count alone would also fit if the wrong question had dropped out, so the first one
        // drawn is looked for by its id.
        QVERIFY(!store()
                     .due_questions(key_, QStringLiteral("Car"), QDate::currentDate().addDays(1))
                     .contains(due.at(0)));

        // Left before the end: kept as a test left early.
        test_state().theory.end_confirmed = true;
        // One question of two has been answered by now, which gives the score of 1 and length of 2
        // checked below.
        host->Image_nav_Click(kNavHome);
        settle();
        kept_as_mistakes_test_left_early();
    }

    // Every way of ending the program during a test keeps the test as left
    // before its end, once.
    void test_left_by_quitting_is_kept_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("quit on the strip, then Yes") << 0;
        QTest::newRow("window's close box, then Yes") << 1;
        QTest::newRow("ended by the desktop") << 2;
    }

    void test_left_by_quitting_is_kept()
    {
        QFETCH(int, way);
        answer_wrong(40, 3);
        answer_wrong(7, 2);
        const QList<qint64> due = store().due_questions(key_, QStringLiteral("Car"), QDate::currentDate());
        QVERIFY(start_mistakes_practice(test_app(), due));
        settle();
        FormTheoryTest2* host = find_form<FormTheoryTest2>();
        QVERIFY(host);
        const QuestionRecord& q =
            test_state().bank.question_table[size_t(test_state().theory.test_slots[1].question)];
        test_state().theory.answer_selection.fill(false);
        for (int i = 0; i < q.correct_count; ++i)
            test_state().theory.answer_selection[size_t(answer_position(q.correct_letters[size_t(i)]))] =
                true;
        host->panels().question->Image_enter_Click();
        // Answering adds no test record; that comes only when the test is left.
        QVERIFY(store().tests(key_).isEmpty());

        switch (way) {
        case 0:
            test_state().theory.end_confirmed = true;
            host->Image_nav_Click(kNavQuit);
            // isVisibleTo asks whether the panel would show if the host did, so the check doesn't
            // depend on the host window being on screen.
            QVERIFY(host->panels().quit->isVisibleTo(host));
            QVERIFY(store().tests(key_).isEmpty()); // asked, not left yet
            host->panels().quit->Image_yes_Click();
            break;
        case 1:
            host->close();
            QVERIFY(host->panels().quit->isVisibleTo(host));
            QVERIFY(store().tests(key_).isEmpty());
            host->panels().quit->Image_yes_Click();
            break;
        default:
            // No question is put here: the forms are unloaded directly, and the record must still
            // be written.
            unload_all_forms();
            break;
        }
        settle();
        QVERIFY(loaded_forms().isEmpty());
        kept_as_mistakes_test_left_early();
    }

    void topic_bar_opens_a_practice_test_of_its_topic()
    {
        answer_wrong(7, 1);
        const QString topic =
            topic_name_of(test_state().profile.profile_type, test_state().bank.question_table[7].section);
        FormProgress* form = open_progress();
        settle();
        // The bar is found by an object name holding the topic's text, taken from question 7's own
        // section. One answer, and that one wrong, gives the 0 % looked for next.
        auto* bar = form->findChild<TopicBar*>(QStringLiteral("TopicBar(%1)").arg(topic));
        QVERIFY(bar);
        QVERIFY(bar->accessibleName().contains(QStringLiteral("0 %")));
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Return);
        settle();
        FormTheoryTest2* host = find_form<FormTheoryTest2>();
        QVERIFY(host);
        // The progress screen must have closed, not just been covered by the test.
        QVERIFY(!find_form<FormProgress>());
        QCOMPARE(test_state().theory.topic_name, topic);
        QCOMPARE(test_state().bank.question_table[7].section, test_state().theory.current_topic);
        auto* count = child_named<Ctrl_Num_Questions>(host, QStringLiteral("Ctrl_Num_Questions1"));
        QVERIFY(count && count->isVisible());
    }

    void report_and_clearing()
    {
        answer_wrong(3, 2);
        TestRecord mock;
        mock.bank = QStringLiteral("Car");
        mock.kind = test_kind::kMock;
        mock.length = 35;
        mock.score = 31;
        mock.pass_mark = 30;
        mock.passed = true;
        QVERIFY(store().record_test(key_, mock));
        // The mock is stored before the screen opens, so the summary has it to report.
        FormProgress* form = open_progress();
        settle();
        QVERIFY(form->view().summary.first().contains(QStringLiteral("mock theory test passed")));
        // Every control a keyboard reaches has a name a screen reader can say.
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus && qobject_cast<QAbstractButton*>(w))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

        const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
        QVERIFY(form->save_report(pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(!form->save_report(dir_.filePath(QStringLiteral("no/such/folder/report.pdf"))));

        form->findChild<QPushButton*>(QStringLiteral("Button_mistakes_list"))->click();
        // The same list pointer is read again after the clearing, which shows that the open screen
        // empties its list along with the store.
        auto* list = form->findChild<QListWidget*>(QStringLiteral("List_mistakes"));
        QCOMPARE(list->count(), 1);
        form->findChild<QPushButton*>(QStringLiteral("Button_back"))->click();

        form->findChild<QPushButton*>(QStringLiteral("Button_clear_history"))->click();
        QCOMPARE(store().answer_count(key_), 1); // nothing before the confirmation
        form->findChild<QPushButton*>(QStringLiteral("Button_clear_yes"))->click();
        QCOMPARE(store().answer_count(key_), 0);
        QVERIFY(store().tests(key_).isEmpty());
        QCOMPARE(list->count(), 0);
    }
};

// The moc output has to be included below because a class with Q_OBJECT is defined in this source
// file, not in a header.
QTEST_MAIN(TestHistoryScreens)
#include "tst_history_screens.moc"
