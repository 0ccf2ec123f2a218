/*
 * Drives the theory test form through Qt Test, from the first question to the results, by sending
 * mouse clicks and key presses to its widgets and then reading back labels, visibility and the
 * shared AppState. The init slot rebuilds that state from a small in-memory question bank and
 * opens a fresh form before a test row; start_test then fills the numbered test slots directly and
 * asks the host to show the question. A prompt flash makes the screen's handler wait, so a
 * FlashDriver timer must be running to tick the flash to its end before a click can return.
 * Cleanup stops that driver, unloads the forms and delivers the pending deletions, so rows do not
 * share widgets.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "profile/ini_file.h"
#include "shell/ConfirmationCard.h"
#include "shell/Ctrl_prev_next.h"
#include "shell/PictureButton.h"
#include "support/bank_fixture.h"
#include "support/test_app.h"
#include "theory/Ctrl_ADI_result.h"
#include "theory/Ctrl_EndTest.h"
#include "theory/Ctrl_Results.h"
#include "theory/Ctrl_Theory_Questions.h"
#include "theory/Ctrl_Theory_Review.h"
#include "theory/FormTheoryTest2.h"
#include "theory/TheoryArt.h"
#include "theory/topic_table.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Indexes of the fixture bank's questions.
enum Fixture {
    // These values are positions in the parsed bank, so they must follow the order in which
    // fixture_bank writes its records: question 101 lands at 0, 102 at 1, and so on. A record
    // inserted before the simple ones shifts the numbers after it, kSimpleFirst included.
    kTwoAnswers = 0,     // a, c
    kOneAnswer = 1,      // b
    kThreeOfFive = 2,    // c, d, e of five answers
    kPictureAnswers = 3, // b, four pictures
    kTwoOfSix = 4,       // a, f of six answers
    kMissingPicture = 5, // a, names a picture the program does not hold
    kSimpleFirst = 6,    // 6 to 15: one answer, "a"
};
// Six special questions and these ten make a bank of 16. The heading "*S2(10)" and the limit of 16
// in random_test_started_from_the_set_up_screens are written out as literals, so they have to
// change along with this value.
constexpr int kSimpleCount = 10;

// Builds one bank record: the head, the answers, a blank line, the correct letters, the
// explanation and the picture line. The picture line is written even when there is no picture, so
// a question with four answers takes nine lines and one with six takes eleven.
QStringList lines_of(const QString& head, const QStringList& answers, const QString& letters,
                     const QString& explanation, const QString& picture)
{
    QStringList lines{head};
    lines << answers << QString() << letters << explanation << picture;
    return lines;
}

// Writes the whole bank as text, so that the tests go through the real parser instead of filling
// QuestionRecord by hand. Two topics are enough: the first holds the special cases, the second
// holds interchangeable questions whose answer is "a".
QByteArray fixture_bank()
{
    // The number in brackets matches the six records that follow under this heading, just as the
    // 10 of the second heading matches kSimpleCount.
    QStringList lines{"*S1(6)"};
    lines << lines_of("101/S1(1) a,c  Which TWO are [safe] to do?",
                      {"Slow down", "Speed up", "Look ahead", "Close your eyes"}, "a, c",
                      "Slowing down and looking ahead give you time.", QString());
    lines << lines_of("102/S1(2) b  Which ONE is right?", {"First", "Second", "Third", "Fourth"}, "b",
                      "The second is right.", QString());
    lines << lines_of("103/S1(3) c,d,e  Which THREE can wear tyres unevenly?",
                      {"Fresh air", "Music", "Worn suspension", "Poor wheel balance", "Wrong tyre pressure"},
                      "c, d, e", "Faults in the car wear tyres unevenly.", QString());
    // The four answer texts are empty because the answers are pictures: the last line names four
    // of them, joined by plus signs, one for each answer in order.
    lines << lines_of("104/S1(4) b  Which sign means no motor vehicles?", {"", "", "", ""}, "b",
                      "The red ring says what you must not do.", "TS4035C+TS4035F+TS4039+TS4035i");
    lines << lines_of("105/S1(5) a,f  Which TWO of these six?",
                      {"One", "Two", "Three", "Four", "Five", "Six"}, "a, f", "One and six.", QString());
    lines << lines_of("106/S1(6) a  What does this picture show?", {"A road", "A river", "A hill", "A field"},
                      "a", "It is a road.", "NOSUCHPIC");
    lines << "*S2(10)";
    // With i from 0 to 9 this writes question numbers 200 to 209. They follow the six special
    // records, so they are parsed into positions 6 to 15, which is the range several tests check
    // drawn questions against.
    for (int i = 0; i < kSimpleCount; ++i)
        lines << bank_question(200 + i, 2, i + 1, "a");
    lines << "END OF LINE";
    return bank_bytes(lines);
}

// Makes the object name of one member of a widget group: indexed("Image_q", 3) gives "Image_q(3)".
// The widgets carry the brackets in their names, so lookups have to spell them the same way.
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Runs the flash timer quickly while a handler waits, noting each flash's text.
class FlashDriver : public QObject {
public:
    // The timer starts here and runs for the driver's whole life. Its interval of zero lets it
    // fire on each pass of the event loop, including the loop that runs while a click handler
    // waits for a flash, and that is what lets the handler finish.
    explicit FlashDriver(Ctrl_Theory_Questions* screen) : screen_(screen)
    {
        prompt_ = screen->findChild<QLabel*>("Label_markanswer");
        timer_.setInterval(0);
        // Passing this as the context object ends the connection when the driver is destroyed, so
        // the lambda cannot run on a driver that cleanup has already reset.
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!screen_ || !screen_->flashing())
                return;
            // A tick count of zero means the flash has begun but has not been advanced yet. Noting
            // the text only then records a flash once, however many ticks it takes; a message that
            // flashes twice gives two entries.
            if (screen_->flash_ticks() == 0) {
                texts << prompt_->text();
                font_sizes << prompt_->font().pointSizeF();
                if (on_flash)
                    on_flash();
            }
            // The pointer is tested a second time because on_flash may have closed the form, as
            // closing_the_host_during_a_flash_touches_nothing does. Without this test the tick
            // could be sent to a deleted screen.
            if (screen_)
                screen_->Timer1_Timer();
        });
        timer_.start();
    }
    // The texts and the font sizes grow together, one entry of each per flash, and are not cleared
    // between questions. A test that counts flashes therefore counts from the creation of the
    // driver.
    QStringList texts;
    QList<double> font_sizes;
    // Runs at the start of a flash, after its text is noted and before its first tick, so the code
    // placed here acts while the pressed button's handler is still waiting. It is empty unless a
    // test sets it.
    std::function<void()> on_flash;

private:
    // These are guarded pointers, which turn null when the widget is deleted. The driver does not
    // own the screen or its prompt and may outlive both.
    QPointer<Ctrl_Theory_Questions> screen_;
    QPointer<QLabel> prompt_;
    QTimer timer_;
};
} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name. The helpers are therefore plain member functions, because as
// private slots they would be run as tests too.
class TestTheoryScreens : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The guarded pointer becomes null once the form is really deleted. Tests that close the form
    // rely on this: they call settle and then check that host_ is null.
    QPointer<FormTheoryTest2> host_;
    // Drives every flash of the test quickly and notes its text.
    std::unique_ptr<FlashDriver> flash_;

    // Finishes what closing a form leaves behind. Widgets released with deleteLater are deleted
    // when their DeferredDelete event is delivered, which processEvents alone does not promise
    // here, so those events are sent first and the remaining events are handled afterwards.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The widget is looked up again on each call instead of being kept in a member, because init
    // builds a new form for each row and a stored pointer would still name the old one.
    Ctrl_Theory_Questions* screen() const { return child_named<Ctrl_Theory_Questions>(host_, "Ctrl_theory"); }
    Ctrl_Results* results() const { return child_named<Ctrl_Results>(host_, "Ctrl_Results1"); }
    QWidget* panel(const char* name) const { return child_named(host_, QLatin1String(name)); }
    template <class T = QWidget> T* on_screen(const QString& name) const
    {
        return child_named<T>(screen(), name);
    }
    // Asks whether the widget would be visible with the host on show, so a hidden parent panel
    // counts as hidden too. A null pointer gives false, which means that a check for "not shown"
    // does not tell a missing widget from a hidden one.
    bool shown(QWidget* w) const { return w && w->isVisibleTo(host_); }
    bool shown_on_screen(const QString& name) const { return shown(on_screen(name)); }
    // The label must exist under root and be a QLabel, since the result of the lookup is used
    // without a check. A misspelt name here stops the test program instead of failing one
    // comparison.
    QString text_of(QWidget* root, const QString& name) const
    {
        return child_named<QLabel>(root, name)->text();
    }
    QString screen_text(const QString& name) const { return text_of(screen(), name); }

    // Refuses to click a widget that a user could not see, which a raw QTest::mouseClick would do
    // without complaint. A failed QVERIFY2 returns from this helper only: the failure is recorded,
    // but the calling test runs on.
    void click(QWidget* w)
    {
        QVERIFY2(w, "no such widget");
        QVERIFY2(shown(w), qPrintable(w->objectName() + " is not on show"));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void click_on_screen(const QString& name) { click(on_screen(name)); }
    // Answers are counted from zero, so click_answer(2) chooses answer c. The click goes to the
    // Image_click widget over the answer, the part that is disabled once answers are locked for a
    // review.
    void click_answer(int i) { click_on_screen(indexed("Image_click", i)); }

    // The form is created without a smart pointer because it leaves through the program's own
    // unloading, in cleanup or in the test itself. Waiting for exposure makes sure that the window
    // is really on screen before events are sent to it.
    void open_host()
    {
        host_ = new FormTheoryTest2(test_app().theory_values());
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_));
    }

    // A test of these questions in this order, shown from slot 1 as Review all
    // would show it.
    void start_test(bool random, const QList<int>& questions)
    {
        // The state is filled before the screen is shown, because goquestion reads it. Tests that
        // change the bank, the profile or the topic do so before they call this helper, for the
        // same reason.
        AppState& g = test_state();
        g.theory.random_test = random;
        g.theory.test_length = int(questions.size());
        // Slots are counted from 1 while the list is counted from 0, so questions[0] goes to slot
        // 1 and a list of three fills slots 1 to 3. Each slot starts unflagged and with no answer
        // chosen, which also wipes what an earlier test in the same form left there.
        for (int i = 0; i < questions.size(); ++i)
            g.theory.test_slots[size_t(i + 1)] = TestSlot{questions[i], false, {}};
        // A test started after a review of wrong answers would otherwise still be in review mode
        // 3, with its answers locked. later_test_takes_answers_again_after_a_review depends on
        // this.
        g.theory.review_mode = 0;
        // Hides the set-up panels that come before the questions on the normal route, since this
        // helper jumps over that route. A panel that is not found is passed over.
        for (const char* name : {"Ctrl_Random", "Ctrl_Help_Theory_Information1", "Ctrl_Num_Questions1"})
            if (QWidget* w = panel(name))
                w->hide();
        host_->hide_review();
        // The driver is made once per form. A second start_test in the same row keeps it, along
        // with its recorded texts and its on_flash hook.
        if (!flash_)
            flash_ = std::make_unique<FlashDriver>(screen());
        host_->goquestion();
        QVERIFY(shown(screen()));
    }

    // Gives an empty list when no driver exists. In tests that also have a local variable called
    // flashes, the call has to be written this->flashes() to reach this function.
    QStringList flashes() const { return flash_ ? flash_->texts : QStringList{}; }

    // The number line of the question screen for slot n of the current test.
    static QString qnum(int n)
    {
        return QStringLiteral("Question %1 of %2").arg(n).arg(test_state().theory.test_length);
    }

    // Copies the six answer flags of the question on screen. The list has six entries even for a
    // question with four answers, so expected values must spell out the trailing false ones.
    QList<bool> selection() const
    {
        QList<bool> s;
        for (int i = 0; i < 6; ++i)
            s << test_state().theory.answer_selection[size_t(i)];
        return s;
    }

    // Reads the progress string from the profile file rather than from memory, so that a test can
    // tell a saved result from one that was merely changed in the state.
    QString stored_progress() const
    {
        return read_ini_value(test_state().profile.profile_path, "orvan", "CTester");
    }

public slots:
    // QDesktopServices calls its handler by name, so this must be a slot that takes a QUrl. It is
    // public because Qt Test would take a private slot for a test function.
    void ignore_url(const QUrl&) {}

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    // Runs once, before the first test. What is set up here outlives the single rows; whatever a
    // test may change is rebuilt in init instead.
    void initTestCase()
    {
        // Test mode makes QStandardPaths return separate locations, which keeps the settings and
        // data of the person running the tests out of reach.
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
        // Home and the other ways between sections, as start-up ties them.
        app_ = std::make_unique<TestApp>();
        set_wait_time_scale(0);
        // Both web schemes are sent to the empty slot, so a page opened by the code under test
        // does not start a browser.
        QDesktopServices::setUrlHandler("https", this, "ignore_url");
        QDesktopServices::setUrlHandler("http", this, "ignore_url");
    }

    // Runs before each test and each data row. The order matters: old forms go first, then the
    // state is replaced, then the profile and the bank are filled, and the new form is opened last
    // so that it finds them ready.
    void init()
    {
        unload_all_forms();
        settle();
        // Replaces the whole state at once, so a field added to AppState later is reset here
        // without further work. It also clears the profile path, which is why the path is set
        // after it.
        test_state() = AppState{};
        clear_reported_problem();
        test_state().profile.profile_path = dir_.filePath("orvan.ini");
        // The temporary directory lives as long as the test object, so a file written by an
        // earlier row would still be there. Without this removal a failed test could read back the
        // progress saved by a passed one.
        QFile::remove(test_state().profile.profile_path);
        // "Car" is the default for the rows. The tests of the ADI bands overwrite it before they
        // show a question or the results.
        test_state().profile.profile_type = "Car";
        test_state().profile.profile_label = "Tester";
        // Thirty-three letters f stand for no progress so far. A pass changes a single letter to
        // t, so a comparison with the whole string also shows that the other letters were left
        // alone.
        test_state().profile.progress_string = QString(33, 'f');
        QString problem;
        // The parser returns the number of questions it read, here 6 + 10 = 16. A mistake in the
        // fixture text shows up at this point, before it can confuse the tests that rely on fixed
        // positions.
        QCOMPARE(parse_question_bank(test_state().bank, fixture_bank(), {}, &problem),
                 kSimpleFirst + kSimpleCount);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The count is stored by the caller, the way
        // car_bank_picture_question_fetches_its_pictures stores the parser's return value when it
        // loads another bank.
        test_state().bank.question_count = kSimpleFirst + kSimpleCount;
        open_host();
    }

    // The handlers point at this object, so they are taken away before it is destroyed.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    // Runs after a row even when the row failed. The driver is dropped first so that its timer no
    // longer ticks a screen that is about to be unloaded.
    void cleanup()
    {
        flash_.reset();
        unload_all_forms();
        settle();
    }

    // --- showing a question ---------------------------------------------

    void text_question_shows_its_answers_data()
    {
        QTest::addColumn<int>("question");
        // The number of answers the question has, and therefore how many answer cells must be on
        // show. The cells beyond that number must be hidden.
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("four answers, two to mark") << int(kTwoAnswers) << 4 << "Mark 2 answers";
        QTest::newRow("one to mark") << int(kOneAnswer) << 4 << "Mark 1 answer";
        QTest::newRow("five answers") << int(kThreeOfFive) << 5 << "Mark 3 answers";
        QTest::newRow("six answers") << int(kTwoOfSix) << 6 << "Mark 2 answers";
    }
    // Checks the layout of a text question in a random test: which cells, buttons and marks are on
    // show for four, five or six answers, and which belong to picture questions or to practice
    // tests and must stay hidden.
    void text_question_shows_its_answers()
    {
        QFETCH(int, question);
        QFETCH(int, cells);
        QFETCH(QString, prompt);
        start_test(true, {question, kSimpleFirst});
        const QuestionRecord& q = test_state().bank.question_table[size_t(question)];
        QCOMPARE(screen_text("Label_markanswer"), prompt);
        QCOMPARE(screen_text("Label_qnum"), qnum(1));
        // Square brackets in the bank text appear as single quotes on the screen, so "Which TWO
        // are [safe] to do?" is shown as "Which TWO are 'safe' to do?". The expected text is made
        // from the parsed record in the same way.
        QCOMPARE(screen_text("Label_question"), QString(q.text).replace('[', '\'').replace(']', '\''));
        // Runs over all six cells, not just those in use. With four answers, i = 4 and i = 5 check
        // that the last two cells are hidden.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(shown_on_screen(indexed("Image_q", i)), i < cells);
            QCOMPARE(shown_on_screen(indexed("Image_click", i)), i < cells);
            if (i < cells)
                QCOMPARE(screen_text(indexed("Label_q", i)), q.answers[size_t(i)]);
        }
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!shown_on_screen(indexed("Image_p", i)));
            QVERIFY(!shown_on_screen(indexed("Image_pic", i)));
        }
        QVERIFY(!shown_on_screen("Image_qpic"));
        // Slot 1 has no question before it, so Previous is hidden here;
        // random_next_warns_and_moves_on checks that it appears on slot 2.
        QVERIFY(!shown_on_screen("Image_previous"));
        QVERIFY(shown_on_screen("Image_flag") && shown_on_screen("Image_review") &&
                shown_on_screen("Image_next"));
        QVERIFY(!shown_on_screen("Image_enter"));
        QVERIFY(!shown_on_screen("Label_info") && !shown_on_screen("Image_right") &&
                !shown_on_screen("Image_wrong"));
        // A missing sixth answer cannot be chosen by clicking where it would be.
        if (cells < 6) {
            // The click is sent to the screen at the place of the hidden sixth cell. The click
            // helper cannot be used, because it refuses widgets that are not on show.
            QTest::mouseClick(screen(), Qt::LeftButton, {},
                              on_screen(indexed("Image_q", 5))->geometry().center());
            QVERIFY(!test_state().theory.answer_selection[5]);
        }
        QVERIFY(screen_text("Label_question").indexOf('[') < 0);
    }

    // A question with picture answers takes a single choice: picking another picture moves the
    // choice instead of adding to it. The two clicks go to Image_p and Image_pic in turn, because
    // either widget has to accept the choice.
    void picture_answers_choose_one()
    {
        start_test(true, {kPictureAnswers});
        QVERIFY(!shown_on_screen("Image_qpic"));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(shown_on_screen(indexed("Image_p", i)));
            QVERIFY(shown_on_screen(indexed("Image_pic", i)));
            QVERIFY(!shown_on_screen(indexed("Shape_q", i)));
            QVERIFY(!shown_on_screen(indexed("Image_q", i)));
        }
        click_on_screen("Image_p(1)");
        QCOMPARE(selection(), (QList<bool>{false, true, false, false, false, false}));
        // Shape_q marks the chosen picture, so it must follow the selection. After the second
        // click the mark has left picture 1 and is on picture 3.
        QVERIFY(shown_on_screen("Shape_q(1)"));
        click_on_screen("Image_pic(3)");
        QCOMPARE(selection(), (QList<bool>{false, false, false, true, false, false}));
        QVERIFY(!shown_on_screen("Shape_q(1)") && shown_on_screen("Shape_q(3)"));
    }

    // Loads the car bank from the program's resources in place of the fixture, to check that real
    // picture names lead to real pictures. After that the Fixture positions no longer apply, so
    // the questions are found by their picture line.
    void car_bank_picture_question_fetches_its_pictures()
    {
        const auto bank = read_resource("CAR.TXT");
        QVERIFY(bank.has_value());
        test_state().bank.question_count = parse_question_bank(test_state().bank, *bank);
        // Minus one means not found. The check after the loop stops the test there, before a
        // negative position could be used as a question number. If several questions share a
        // picture line, the last one is taken.
        int with_pictures = -1, with_question_picture = -1;
        for (int i = 0; i < test_state().bank.question_count; ++i) {
            const QuestionRecord& q = test_state().bank.question_table[size_t(i)];
            if (q.picture == QLatin1String("TS4035C+TS4035F+TS4039+TS4035i"))
                with_pictures = i;
            if (q.picture == QLatin1String("R8522"))
                with_question_picture = i;
        }
        QVERIFY(with_pictures >= 0 && with_question_picture >= 0);
        start_test(true, {with_pictures});
        const QStringList names{"TS4035C", "TS4035F", "TS4039", "TS4035i"};
        // Answer i takes the i-th name of the picture line. The resource is checked first, so a
        // missing file is reported by name instead of as an empty picture box.
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(resource_exists(names[i]), qPrintable(names[i]));
            auto* picture = on_screen<PictureBox>(indexed("Image_p", i));
            QVERIFY(shown(picture));
            QVERIFY(picture->has_picture());
        }
        QVERIFY(!shown_on_screen("Image_qpic"));

        start_test(true, {with_question_picture});
        auto* picture = on_screen<PictureBox>("Image_qpic");
        QVERIFY(shown(picture));
        // Shown at its own size above the answers, clear of the question text.
        QCOMPARE(picture->size(), picture->picture().deviceIndependentSize().toSize());
        // The answer's position is mapped to the screen's coordinates before the comparison,
        // because its own coordinates count from its parent widget and could not be set against
        // those of the picture.
        QVERIFY(picture->geometry().bottom() < on_screen("Image_q(1)")->mapTo(screen(), QPoint(0, 0)).y());
        QVERIFY(picture->geometry().left() > on_screen("Label_question")->geometry().right());
    }

    // A picture name that leads nowhere must cost the question nothing but its picture. The
    // practice form of the test is used so that Enter can mark the answer and prove that the
    // question still works to the end.
    void missing_picture_leaves_the_question_usable()
    {
        start_test(false, {kMissingPicture});
        QVERIFY(!shown_on_screen("Image_qpic"));
        QCOMPARE(screen_text("Label_markanswer"), QStringLiteral("Mark 1 answer"));
        click_answer(0);
        click_on_screen("Image_enter");
        QVERIFY(shown_on_screen("Image_right"));
    }

    // The extra labels appear on a right click with Shift held; a plain right click must leave
    // them hidden. The question used has "S1(3)" in its head, and the labels show those two
    // numbers.
    void shift_right_click_on_the_number_shows_the_diagnostics()
    {
        start_test(true, {kThreeOfFive});
        QWidget* number = on_screen("Label_qnum");
        QTest::mouseClick(number, Qt::RightButton);
        QVERIFY(!shown_on_screen("Label_s"));
        QTest::mouseClick(number, Qt::RightButton, Qt::ShiftModifier);
        for (const char* name : {"Label1", "Label_s", "Label2", "Label_qn"})
            QVERIFY2(shown_on_screen(name), name);
        QCOMPARE(screen_text("Label_s"), QStringLiteral("1"));
        QCOMPARE(screen_text("Label_qn"), QStringLiteral("3"));
    }

    void buttons_highlight_under_the_pointer()
    {
        start_test(true, {kSimpleFirst, kSimpleFirst + 1});
        auto* next = on_screen<PictureButton>("Image_next");
        auto* review = on_screen<PictureButton>("Image_review");
        auto* flag = on_screen<PictureButton>("Image_flag");
        // A point 40 pixels to the right of the prompt, chosen to lie on no button. If the layout
        // moves a button there, the checks that nothing is highlighted will fail.
        const QPoint background = on_screen("Label_markanswer")->geometry().topRight() + QPoint(40, 0);
        QTest::mouseMove(next);
        QVERIFY(next->highlighted());
        QTest::mouseMove(review);
        QVERIFY(review->highlighted() && !next->highlighted());
        // Over Flag: its flagged picture, only while the pointer is on it.
        QTest::mouseMove(flag);
        QVERIFY(flag->highlighted() && !review->highlighted());
        QTest::mouseMove(screen(), background);
        QVERIFY(!flag->highlighted() && !next->highlighted() && !review->highlighted());
        // A flagged question keeps its Flag button lit after the pointer has left, whereas on an
        // unflagged one the light follows the pointer. That is why the pointer is moved away once
        // more before the check.
        click(flag);
        QTest::mouseMove(screen(), background);
        QVERIFY(flag->highlighted());
        QCOMPARE(flag->caption(), QStringLiteral("Flagged"));
        // The next slot is not flagged.
        click(next);
        QVERIFY(!flag->highlighted());
        QCOMPARE(flag->caption(), QStringLiteral("Flag"));
    }

    // --- practice tests --------------------------------------------------

    void init_draws_a_practice_test_by_topic()
    {
        test_state().theory.random_test = false;
        test_state().theory.current_topic = 2;
        test_state().theory.requested_test_length = 4;
        panel("Ctrl_Random")->hide();
        host_->hide_review();
        screen()->init();
        QCOMPARE(test_state().theory.test_length, 4);
        // The questions of topic 2 sit at positions 6 to 15, so a draw that took in the first
        // topic could give a number below 6.
        const int q = test_state().theory.test_slots[1].question;
        QVERIFY(q >= kSimpleFirst && q < kSimpleFirst + kSimpleCount);
        QVERIFY(shown_on_screen("Image_enter"));
        for (const char* name : {"Image_flag", "Image_review", "Image_previous"})
            QVERIFY2(!shown_on_screen(name), name);
    }

    // In a practice test Next does not leave an unmarked question. The rows separate an answer
    // that is incomplete, which is told twice, from one that is complete but not yet entered,
    // which is told once.
    void next_before_enter_flashes_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("flashes");
        // This wording, with "and click enter", comes from Next in a practice test. Enter itself
        // and random tests flash the shorter prompt without that ending.
        const QString told = "Mark 2 answers and click enter";
        QTest::newRow("wrong count flashes twice") << QList<int>{0} << QStringList{told, told};
        QTest::newRow("nothing selected flashes twice") << QList<int>{} << QStringList{told, told};
        QTest::newRow("right count flashes once") << QList<int>{0, 1} << QStringList{told};
    }
    void next_before_enter_flashes()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, flashes);
        start_test(false, {kTwoAnswers, kOneAnswer});
        QLabel* prompt = on_screen<QLabel>("Label_markanswer");
        // Taken before the click, because the flash enlarges the prompt. A prompt of 10 points
        // would be recorded at 12 during the flash and must be back at 10 afterwards.
        const double size = prompt->font().pointSizeF();
        for (int a : answers)
            click_answer(a);
        click_on_screen("Image_next");
        QCOMPARE(this->flashes(), flashes);
        for (double flashed : flash_->font_sizes)
            QCOMPARE(flashed, size + 2);
        // The question stays until Enter, with its prompt back as it was.
        QCOMPARE(test_state().theory.current_slot, 1);
        QCOMPARE(screen_text("Label_qnum"), qnum(1));
        QCOMPARE(prompt->text(), QStringLiteral("Mark 2 answers"));
        QCOMPARE(prompt->font().pointSizeF(), size);
        QVERIFY(shown(prompt));
        QVERIFY(!screen()->flashing());
    }

    // Samples the prompt after each tick, which the shared driver does not do. One flash takes six
    // ticks: odd ones hide the prompt and even ones show it, so it ends visible.
    void flash_blinks_the_prompt_three_times()
    {
        start_test(false, {kTwoAnswers});
        // The shared driver has to go first. With two timers ticking the same flash, some ticks
        // would pass unseen and the recorded list would come out short.
        flash_.reset();
        QLabel* prompt = on_screen<QLabel>("Label_markanswer");
        QList<bool> visible;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (screen()->flashing()) {
                screen()->Timer1_Timer();
                visible << shown(prompt);
            }
        });
        ticker.start();
        // This call returns only when the flash is over, so the ticker must already be running.
        // The comparison after it then sees the complete list.
        screen()->flashwrong("Look");
        QCOMPARE(visible, (QList<bool>{false, true, false, true, false, true}));
        QCOMPARE(prompt->text(), QStringLiteral("Mark 2 answers"));
    }

    // The correct answers are a and c, positions 0 and 2. The first two rows give a full answer
    // and get a mark; the third gives one answer of two, so Enter flashes the prompt and leaves
    // the question open.
    void enter_marks_the_answer_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("cross");
        QTest::addColumn<int>("flashes");
        QTest::newRow("right") << QList<int>{0, 2} << true << false << 0;
        QTest::newRow("wrong") << QList<int>{0, 1} << false << true << 0;
        QTest::newRow("wrong count") << QList<int>{0} << false << false << 1;
    }
    // Follows Enter through both outcomes. A marked question locks its answers and lets Next pass;
    // an unmarked one stays open for more choices.
    void enter_marks_the_answer()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, tick);
        QFETCH(bool, cross);
        QFETCH(int, flashes);
        start_test(false, {kTwoAnswers, kOneAnswer});
        for (int a : answers)
            click_answer(a);
        click_on_screen("Image_enter");
        QCOMPARE(this->flashes().size(), flashes);
        if (flashes)
            QCOMPARE(this->flashes().first(), QStringLiteral("Mark 2 answers"));
        QCOMPARE(shown_on_screen("Image_right"), tick);
        QCOMPARE(shown_on_screen("Image_wrong"), cross);
        // The explanation only with the cross.
        QCOMPARE(shown_on_screen("Label_info"), cross);
        if (cross) {
            // As in the review of incorrect answers: the right answers in green
            // and named before the explanation.
            QCOMPARE(screen_text("Label_info"),
                     QStringLiteral("The correct answers were A and C. "
                                    "Slowing down and looking ahead give you time."));
            // Runs over the four answers and expects green on a and c alone. The cell of the
            // wrongly chosen b must not be in the Correct state.
            for (int i = 0; i < 4; ++i)
                QCOMPARE(on_screen<AnswerCell>(indexed("Image_q", i))->state() == AnswerCell::State::Correct,
                         i == 0 || i == 2);
            // The record keeps its letters as the bank wrote them.
            QCOMPARE(test_state().bank.question_table[kTwoAnswers].correct_letters[0], QStringLiteral("a"));
        }
        QCOMPARE(screen()->entered(), tick || cross);
        QCOMPARE(shown_on_screen("Image_enter"), !(tick || cross));

        // A copy taken before another answer is clicked. Answer 3 is not chosen in any of the
        // rows, so a click that got through would change the list.
        const QList<bool> before = selection();
        click_answer(3);
        if (tick || cross) {
            // Marked answers are locked; Next moves on without flashing.
            QCOMPARE(selection(), before);
            click_on_screen("Image_next");
            // Compares with the row's own number of flashes, so it proves that moving on after
            // marking added none.
            QCOMPARE(this->flashes().size(), flashes);
            QCOMPARE(test_state().theory.current_slot, 2);
            QCOMPARE(screen_text("Label_markanswer"), QStringLiteral("Mark 1 answer"));
            QVERIFY(!shown_on_screen("Image_wrong") && !shown_on_screen("Image_right"));
        } else {
            QVERIFY(selection()[3]);
        }
    }

    // Checks that a label makes its font smaller until wrapped text fits its box. The texts are
    // lengthened in the bank before the test starts, because the screen takes them from there when
    // it shows the question.
    void long_texts_fit_their_boxes()
    {
        QuestionRecord& q = test_state().bank.question_table[kOneAnswer];
        // Twenty repeats of a 33-character sentence give 660 characters, and the answer below gets
        // 130. These must be long enough to overflow at the normal size, or the test would prove
        // nothing.
        q.explanation = QString("A long explanation that goes on. ").repeated(20);
        q.answers[0] = QString("A long answer that wraps. ").repeated(5);
        start_test(false, {kOneAnswer});
        // Answer a is wrong for this question, where b is right. A wrong answer is needed because
        // the explanation is shown with the cross only.
        click_answer(0);
        click_on_screen("Image_enter");
        for (const char* name : {"Label_info", "Label_q(0)", "Label_q(1)"}) {
            auto* label = on_screen<QLabel>(name);
            QVERIFY(shown(label));
            // Measures the wrapped text with the font the label has ended up with, inside the
            // width it has. The height needed must not exceed the height available.
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->contentsRect().height(), name);
        }
        QVERIFY(on_screen<QLabel>("Label_info")->font().pointSizeF() < 10);
        // The short answer keeps 10 points although its neighbour has been given a long text, so
        // the size is chosen for each label and not for the group.
        QCOMPARE(on_screen<QLabel>("Label_q(1)")->font().pointSizeF(), 10.0);
    }

    // Answers b, a and c where b, a and a are right, so the score is 2 of 3, which counts as a
    // pass. A practice test goes from its last question straight to the results, without the
    // review panel.
    void practice_test_past_its_end_shows_the_results()
    {
        start_test(false, {kOneAnswer, kSimpleFirst, kSimpleFirst + 1});
        click_answer(1);
        click_on_screen("Image_enter");
        click_on_screen("Image_next");
        click_answer(0);
        click_on_screen("Image_enter");
        click_on_screen("Image_next");
        click_answer(2);
        click_on_screen("Image_enter");
        click_on_screen("Image_next");
        QVERIFY(!shown(screen()));
        QVERIFY(!shown(panel("Ctrl_Review")));
        QVERIFY(shown(results()));
        QCOMPARE(text_of(results(), "Label_score"), QStringLiteral("2"));
        QCOMPARE(text_of(results(), "Label_qcount"), QStringLiteral("3"));
        QCOMPARE(text_of(results(), "Label_Fail"), QStringLiteral("Pass"));
        // A wrong answer to go back to, and the topic to take again.
        QVERIFY(shown(child_named(results(), "Image_review")));
        QVERIFY(shown(child_named(results(), "Image_again")));
    }

    // --- random tests ----------------------------------------------------

    void random_next_warns_and_moves_on()
    {
        start_test(true, {kOneAnswer, kSimpleFirst});
        click_on_screen("Image_next");
        QCOMPARE(flashes(), QStringList{"Mark 1 answer"});
        QCOMPARE(test_state().theory.current_slot, 2);
        QVERIFY(shown_on_screen("Image_previous"));
        click_answer(0);
        click_on_screen("Image_previous");
        QCOMPARE(test_state().theory.current_slot, 1);
        // Leaving slot 2 has copied the choice from the screen into the slot. That copy is what
        // the screen restores when the question is shown again.
        QVERIFY(test_state().theory.test_slots[2].selected[0]);
        // Coming back shows what was chosen.
        click_on_screen("Image_next");
        QCOMPARE(on_screen<AnswerCell>("Image_q(0)")->state(), AnswerCell::State::Selected);
    }

    // Takes the user's own route through the navigation and the set-up panels instead of
    // start_test, so it also covers the hand-over from one panel to the next.
    void random_test_started_from_the_set_up_screens()
    {
        host_->Image_nav_Click(kNavTakeTest);
        click(child_named(panel("Ctrl_Random"), "Image_random"));
        QWidget* count = panel("Ctrl_Num_Questions1");
        QVERIFY(shown(count));
        click(child_named(count, "Image_next"));
        QVERIFY(shown(screen()));
        QVERIFY(!shown(count));
        QVERIFY(test_state().theory.random_test);
        // The fixture holds 16 questions: the test is as long as it can be.
        QCOMPARE(test_state().theory.test_length, std::min(test_state().theory.requested_test_length, 16));
        QCOMPARE(screen_text("Label_qnum"), qnum(1));
        for (const char* name : {"Image_flag", "Image_review", "Image_next"})
            QVERIFY2(shown_on_screen(name), name);
        QVERIFY(!shown_on_screen("Image_enter") && !shown_on_screen("Image_previous"));
        QTest::keyClick(screen(), Qt::Key_R);
        QVERIFY(shown(panel("Ctrl_Review")));
    }

    // Flags slot 2 and lets the review of flagged questions find it, passing over slot 1. It then
    // removes the flag and tries again, to cover a review that has nothing to visit.
    void flag_toggles_and_review_flagged_visits_it()
    {
        start_test(true, {kSimpleFirst, kSimpleFirst + 1, kSimpleFirst + 2});
        click_on_screen("Image_next");
        click_on_screen("Image_flag");
        QVERIFY(test_state().theory.test_slots[2].flagged);
        QCOMPARE(on_screen<PictureButton>("Image_flag")->caption(), QStringLiteral("Flagged"));
        click_on_screen("Image_review");
        QVERIFY(shown(panel("Ctrl_Review")));
        QVERIFY(!shown(screen()));
        click(child_named(panel("Ctrl_Review"), "Image_reviewflagged"));
        QVERIFY(shown(screen()));
        QCOMPARE(test_state().theory.current_slot, 2);
        click_on_screen("Image_flag");
        QVERIFY(!test_state().theory.test_slots[2].flagged);
        // No flagged slot is left: the review panel comes straight back.
        click_on_screen("Image_review");
        click(child_named(panel("Ctrl_Review"), "Image_reviewflagged"));
        QVERIFY(shown(panel("Ctrl_Review")));
    }

    // Answers a in slots 1 to 7 and b in slots 8 to 10, so exactly seven are right. In a random
    // test the last Next opens the review panel, and the score is shown after End test.
    void random_test_ended_from_the_review_panel_scores_seven_of_ten()
    {
        QList<int> questions;
        for (int i = 0; i < 10; ++i)
            questions << kSimpleFirst + i;
        start_test(true, questions);
        for (int slot = 1; slot <= 10; ++slot) {
            QCOMPARE(screen_text("Label_qnum"), qnum(slot));
            click_answer(slot <= 7 ? 0 : 1);
            click_on_screen("Image_next");
        }
        QVERIFY(flashes().isEmpty());
        QVERIFY(shown(panel("Ctrl_Review")));
        QVERIFY(!shown(screen()));
        click(child_named(panel("Ctrl_Review"), "Image_endtest"));
        QVERIFY(shown(results()));
        QVERIFY(!shown(panel("Ctrl_Review")));
        QCOMPARE(test_state().theory.score_count, 7);
        QCOMPARE(text_of(results(), "Label_score"), QStringLiteral("7"));
        QCOMPARE(text_of(results(), "Label_qcount"), QStringLiteral("10"));
        QCOMPARE(text_of(results(), "Label_Fail"), QStringLiteral("Pass"));
        QVERIFY(shown(child_named(results(), "Image_review")));
        // Neither an ordinary random test nor the car profile uses these two parts of the results:
        // the first belongs to the sign checker, the second to ADI tests.
        QVERIFY(!shown(child_named(results(), "Ctrl_prev_next1")));
        QVERIFY(!shown(child_named(results(), "Ctrl_ADI_result1")));
    }

    // Question 1 gets two of its three answers, so it counts as wrong and as incomplete. The other
    // two are right, which gives a score of 2 and a review with a single question in it.
    void review_of_incorrect_answers_names_the_correct_ones()
    {
        start_test(true, {kThreeOfFive, kOneAnswer, kSimpleFirst});
        click_answer(2);
        click_answer(3);
        click_on_screen("Image_next");
        click_answer(1);
        click_on_screen("Image_next");
        click_answer(0);
        click_on_screen("Image_next");
        // The first answer is incomplete: End test asks first.
        click(child_named(panel("Ctrl_Review"), "Image_endtest"));
        click(child_named<ConfirmationCard>(panel("Ctrl_Review"), "Ctrl_EndTestAsk")->yes_button());
        QCOMPARE(text_of(results(), "Label_score"), QStringLiteral("2"));

        click(child_named(results(), "Image_review"));
        QCOMPARE(test_state().theory.review_mode, 3);
        QVERIFY(!shown(results()));
        QVERIFY(shown(screen()));
        QCOMPARE(test_state().theory.current_slot, 1);
        // Answers c, d and e, positions 2 to 4, must be green whether or not they were chosen; a
        // and b stay plain. The click areas are disabled for the whole question.
        for (int i = 0; i < 5; ++i) {
            const auto want = i >= 2 ? AnswerCell::State::Correct : AnswerCell::State::Plain;
            QCOMPARE(on_screen<AnswerCell>(indexed("Image_q", i))->state(), want);
            QVERIFY(!on_screen(indexed("Image_click", i))->isEnabled());
        }
        // The expected text has two spaces before E. The comparison is exact, so they must be kept
        // as they stand.
        QCOMPARE(screen_text("Label_info"), QStringLiteral("The correct answers were C, D and  E. "
                                                           "Faults in the car wear tyres unevenly."));
        QVERIFY(shown_on_screen("Label_info") && shown_on_screen("Image_wrong"));
        QVERIFY(!shown_on_screen("Label_markanswer"));
        // The answers are locked.
        QTest::mouseClick(on_screen(indexed("Image_q", 0)), Qt::LeftButton);
        QVERIFY(!test_state().theory.answer_selection[0]);
        // After this review the record holds its letter in upper case, whereas marking with Enter
        // leaves it in lower case, as enter_marks_the_answer checks.
        QCOMPARE(test_state().bank.question_table[kThreeOfFive].correct_letters[0], QStringLiteral("C"));

        // No further wrong answer exists, so Next leads back to the results. The score read there
        // must be the one from before the review.
        click_on_screen("Image_next");
        QVERIFY(shown(results()));
        QVERIFY(!shown(screen()));
        QCOMPARE(text_of(results(), "Label_score"), QStringLiteral("2"));
    }

    // Slots 1, 3 and 4 are wrong and slot 2 is right. The review must go 1, 3, 4 forwards and from
    // 3 back to 1, without stopping at slot 2 in either direction.
    void review_of_incorrect_answers_steps_over_right_ones()
    {
        const int a = kSimpleFirst;
        start_test(true, {a, a + 1, a + 2, a + 3});
        for (int right : {false, true, false, false}) {
            click_answer(right ? 0 : 1);
            click_on_screen("Image_next");
        }
        click(child_named(panel("Ctrl_Review"), "Image_endtest"));
        click(child_named(results(), "Image_review"));
        QCOMPARE(test_state().theory.current_slot, 1);
        click_on_screen("Image_next");
        QCOMPARE(test_state().theory.current_slot, 3);
        click_on_screen("Image_previous");
        QCOMPARE(test_state().theory.current_slot, 1);
        click_on_screen("Image_next");
        QCOMPARE(test_state().theory.current_slot, 3);
        click_on_screen("Image_next");
        QCOMPARE(test_state().theory.current_slot, 4);
        click_on_screen("Image_next");
        QVERIFY(shown(results()));
    }

    // A review disables the click areas of its answers. This test starts another test in the same
    // form afterwards and checks that clicks are taken again, the sixth answer included.
    void later_test_takes_answers_again_after_a_review()
    {
        start_test(true, {kTwoOfSix});
        click_on_screen("Image_next");
        click(child_named(panel("Ctrl_Review"), "Image_endtest"));
        click(child_named<ConfirmationCard>(panel("Ctrl_Review"), "Ctrl_EndTestAsk")->yes_button());
        click(child_named(results(), "Image_review"));
        QVERIFY(!on_screen("Image_click(5)")->isEnabled());
        click_on_screen("Image_next");
        QVERIFY(shown(results()));

        start_test(true, {kTwoOfSix});
        click_answer(4);
        click_answer(5);
        QCOMPARE(selection(), (QList<bool>{false, false, false, false, true, true}));
        QVERIFY(!shown_on_screen("Image_wrong"));
        // The label holds the plain explanation again. The sentence naming the correct answers,
        // which the review had put in front of it, must not be carried into the new test.
        QCOMPARE(screen_text("Label_info"), QStringLiteral("One and six."));
    }

    // After the end, the review of incorrect answers counts only those and
    // drops what belongs to a running test; Review goes back to the results.
    void review_of_incorrect_answers_drops_the_running_test_data()
    {
        QTest::addColumn<bool>("random");
        QTest::newRow("random test") << true;
        QTest::newRow("topic test") << false;
    }
    void review_of_incorrect_answers_drops_the_running_test()
    {
        QFETCH(bool, random);
        const int a = kSimpleFirst;
        start_test(random, {a, a + 1, a + 2, a + 3});
        for (int right : {false, true, false, false}) {
            click_answer(right ? 0 : 1);
            // A practice question has to be marked with Enter before Next will leave it; a random
            // test has no Enter button.
            if (!random)
                click_on_screen("Image_enter");
            click_on_screen("Image_next");
        }
        // Only the random test passes through the review panel. The topic test is already on its
        // results after the last Next.
        if (random)
            click(child_named(panel("Ctrl_Review"), "Image_endtest"));
        QVERIFY(shown(results()));
        click(child_named(results(), "Image_review"));
        // The line counts wrong answers and not slots. Slots 1, 3 and 4 are wrong, so slot 1 is
        // "Incorrect 1 of 3" and slot 3 is "Incorrect 2 of 3".
        QCOMPARE(screen_text("Label_qnum"), QStringLiteral("Incorrect 1 of 3"));
        for (const char* gone : {"Image_flag", "Image_enter"})
            QVERIFY2(!shown_on_screen(gone), gone);
        QCOMPARE(on_screen<PictureButton>("Image_review")->caption(), QStringLiteral("Results"));
        // The explanation takes the band; the keys give way to it.
        QVERIFY(shown_on_screen("Label_info") && !shown_on_screen("Label_keys"));
        click_on_screen("Image_next");
        QCOMPARE(test_state().theory.current_slot, 3);
        QCOMPARE(screen_text("Label_qnum"), QStringLiteral("Incorrect 2 of 3"));
        QVERIFY(shown_on_screen("Image_previous"));
        // Return belongs to the button with the focus: nothing is marked again.
        QTest::keyClick(screen(), Qt::Key_Return);
        QCOMPARE(test_state().theory.current_slot, 3);
        click_on_screen("Image_review");
        QVERIFY(shown(results()));
        QCOMPARE(text_of(results(), "Label_score"), QStringLiteral("1"));
    }

    // A topic test's results offer the same topic again.
    void try_again_draws_the_topic_afresh()
    {
        // The topic and its range of positions have to be set by hand, because start_test fills
        // the slots without them while Try again draws from the topic. The range runs from 6 to
        // 15.
        test_state().theory.current_topic = 2;
        test_state().bank.topic_first[2] = kSimpleFirst;
        test_state().bank.topic_last[2] = kSimpleFirst + kSimpleCount - 1;
        test_state().theory.requested_test_length = 3;
        start_test(false, {kSimpleFirst, kSimpleFirst + 1, kSimpleFirst + 2});
        for (int slot = 1; slot <= 3; ++slot) {
            // Answer b is wrong for these questions, so the result is a fail. It also leaves
            // selected[1] set in the three slots, which the loop at the end expects to find
            // cleared.
            click_answer(1);
            click_on_screen("Image_enter");
            click_on_screen("Image_next");
        }
        QVERIFY(shown(results()));
        QCOMPARE(text_of(results(), "Label_Fail"), QStringLiteral("Fail"));
        click(child_named(results(), "Image_again"));
        QVERIFY(!shown(results()));
        QVERIFY(shown(screen()));
        QCOMPARE(test_state().theory.review_mode, 0);
        QCOMPARE(test_state().theory.test_length, 3);
        QCOMPARE(test_state().theory.current_slot, 1);
        QCOMPARE(screen_text("Label_qnum"), qnum(1));
        QVERIFY(shown_on_screen("Image_enter"));
        for (int n = 1; n <= 3; ++n) {
            const int q = test_state().theory.test_slots[size_t(n)].question;
            QVERIFY(q >= kSimpleFirst && q < kSimpleFirst + kSimpleCount);
            // The new draw may pick the same questions again, so the questions themselves cannot
            // prove a fresh start. The cleared choice does.
            QVERIFY(!test_state().theory.test_slots[size_t(n)].selected[1]);
        }
    }

    // End test asks first while questions are unanswered or flagged, and
    // says how many; the review panel shows the counts all along.
    void end_test_asks_while_questions_are_open_data()
    {
        // One character per slot: "a-a" answers slots 1 and 3 correctly and leaves slot 2 open.
        // The letter is also the answer to click, so a is right and b is wrong.
        QTest::addColumn<QString>("answers"); // per slot: a right, b wrong, - none
        QTest::addColumn<QList<int>>("flagged");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("tally");
        // One wrong answer does not make the test ask. Only unanswered, incomplete or flagged
        // questions count as open.
        QTest::newRow("all answered: ends at once")
            << "aba" << QList<int>{} << ""
            << "Unanswered or incomplete: 0 questions.  Flagged: 0 questions.";
        // Fixes the wording for a single question, "1 question is", in contrast to the plural in
        // the next row.
        QTest::newRow("one unanswered")
            << "a-a" << QList<int>{}
            << "1 question is unanswered or incomplete and 0 are flagged. End the test now?"
            << "Unanswered or incomplete: 1 question.  Flagged: 0 questions.";
        QTest::newRow("all answered, two flagged")
            << "aab" << QList<int>{1, 3}
            << "0 questions are unanswered or incomplete and 2 are flagged. End the test now?"
            << "Unanswered or incomplete: 0 questions.  Flagged: 2 questions.";
    }
    void end_test_asks_while_questions_are_open()
    {
        QFETCH(QString, answers);
        QFETCH(QList<int>, flagged);
        QFETCH(QString, question);
        QFETCH(QString, tally);
        start_test(true, {kSimpleFirst, kSimpleFirst + 1, kSimpleFirst + 2});
        for (int slot = 1; slot <= 3; ++slot) {
            // The string counts from 0 and the slots from 1. For "aba" and slot 2 this reads b,
            // and subtracting 'a' turns it into answer 1.
            const QChar c = answers[slot - 1];
            if (c != '-')
                click_answer(c.unicode() - 'a');
            if (flagged.contains(slot))
                click_on_screen("Image_flag");
            click_on_screen("Image_next");
        }
        QWidget* review = panel("Ctrl_Review");
        QVERIFY(shown(review));
        QCOMPARE(text_of(review, "Label_tally"), tally);
        click(child_named(review, "Image_endtest"));
        auto* ask = child_named<ConfirmationCard>(review, "Ctrl_EndTestAsk");
        QVERIFY(ask);
        // A row without a question text expects the results at once, so the test ends here; the
        // steps below need the card on show.
        if (question.isEmpty()) {
            QVERIFY(!shown(ask));
            QVERIFY(shown(results()));
            return;
        }
        QVERIFY(shown(ask));
        QCOMPARE(text_of(ask, "Label_ask"), question);
        QVERIFY(!shown(results()));
        // Cancel keeps the test as it was; Yes ends it.
        click(ask->cancel_button());
        QVERIFY(!shown(ask));
        QVERIFY(shown(review));
        click(child_named(review, "Image_endtest"));
        click(ask->yes_button());
        QVERIFY(shown(results()));
        QVERIFY(!shown(review));
        QCOMPARE(test_state().theory.score_count, int(answers.count('a')));
    }

    // Return marks a question open to marking, whichever of the screen's
    // buttons has the focus (as Next has after Tab, or after a click that
    // moved it there).
    void return_marks_whatever_has_the_focus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the screen") << "Ctrl_theory";
        QTest::newRow("Next") << "Image_next";
        QTest::newRow("Enter") << "Image_enter";
    }
    // Return sent to a focused button would normally press that button, so Next could flash its
    // message where the user meant to mark. The empty list of flashes shows that this did not
    // happen.
    void return_marks_whatever_has_the_focus()
    {
        QFETCH(QString, focus);
        // setFocus gives a widget the keyboard only in the active window, so the window is
        // activated and waited for before the test moves the focus.
        host_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host_));
        start_test(false, {kSimpleFirst, kSimpleFirst + 1, kSimpleFirst + 2});
        // The screen itself is handled apart, because a search among its children would not find
        // it. The cast gives both branches of the choice the same type.
        auto focus_on = [&] {
            QWidget* w = focus == "Ctrl_theory" ? static_cast<QWidget*>(screen()) : on_screen(focus);
            w->setFocus(Qt::TabFocusReason);
            return w;
        };
        for (int slot = 1; slot <= 2; ++slot) {
            QCOMPARE(test_state().theory.current_slot, slot);
            QTest::keyClick(screen(), Qt::Key_A);
            // The focus is set after the answer key has been sent, so that Return goes to the
            // widget named by the row and not to wherever the answer left the focus.
            QTest::keyClick(focus_on(), Qt::Key_Return);
            QVERIFY2(shown_on_screen("Image_right"), "Return did not mark the question");
            QCOMPARE(test_state().theory.current_slot, slot);
            QVERIFY(flashes().isEmpty());
            // Marked: the key now moves on through Next, from wherever it can.
            QTest::keyClick(screen(), Qt::Key_Right);
        }
        QCOMPARE(test_state().theory.current_slot, 3);
    }

    // The keys are shown once on the question screen, for what it offers.
    void question_screen_shows_its_keys_data()
    {
        // The rows list fragments that the line of keys must contain and fragments it must not
        // contain. Practice tests offer marking with Return; random tests offer flagging, review
        // and going back.
        QTest::addColumn<bool>("random");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("not_offered");
        QTest::newRow("practice") << false << QStringList{"A to F", "Return marks", "N or"}
                                  << QStringList{"flag", "R review", "previous"};
        QTest::newRow("random") << true << QStringList{"A to F", "N or", "P or", "F flag", "R review"}
                                << QStringList{"Return"};
    }
    void question_screen_shows_its_keys()
    {
        QFETCH(bool, random);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, not_offered);
        start_test(random, {kSimpleFirst, kSimpleFirst + 1});
        QVERIFY(shown_on_screen("Label_keys"));
        const QString line = screen_text("Label_keys");
        for (const QString& key : keys)
            QVERIFY2(line.contains(key), qPrintable(line));
        for (const QString& key : not_offered)
            QVERIFY2(!line.contains(key), qPrintable(line));
        QVERIFY(on_screen("Label_keys")->geometry().bottom() < screen()->height());
        // An explanation takes the band: the keys give way until the next question.
        if (!random) {
            // Answer b is wrong here, which brings up the explanation in the place of the keys.
            // The next question must swap them back.
            click_answer(1);
            QTest::keyClick(screen(), Qt::Key_Return);
            QVERIFY(shown_on_screen("Label_info") && !shown_on_screen("Label_keys"));
            QTest::keyClick(screen(), Qt::Key_Right);
            QVERIFY(!shown_on_screen("Label_info") && shown_on_screen("Label_keys"));
        }
    }

    // --- waits --------------------------------------------------------------

    void handlers_are_not_entered_again_during_a_flash()
    {
        start_test(true, {kOneAnswer, kSimpleFirst, kSimpleFirst + 1});
        flash_->on_flash = [&] {
            // Pressed again while the first press waits: nothing more happens.
            screen()->Image_next_Click();
            screen()->Image_review_Click();
            screen()->Image_previous_Click();
        };
        click_on_screen("Image_next");
        QCOMPARE(flashes().size(), 1);
        QCOMPARE(test_state().theory.current_slot, 2);
        QVERIFY(shown(screen()));
        QVERIFY(!shown(panel("Ctrl_Review")));
    }

    // Unlike the navigation buttons, an answer click that comes during a flash is not dropped: it
    // waits and is then carried out.
    void answer_click_during_a_flash_waits_for_it()
    {
        start_test(false, {kTwoAnswers});
        // Both start with the value that makes the test fail, so it also fails when the delayed
        // click does not run at all.
        bool taken = false, flashing_when_taken = true;
        flash_->on_flash = [&] {
            // The click is queued instead of called directly, so that the driver can go on
            // ticking. Called inside on_flash, it would wait for a flash that its own caller has
            // to advance.
            QTimer::singleShot(0, this, [&] {
                screen()->Image_click_Click(3);
                taken = test_state().theory.answer_selection[3];
                flashing_when_taken = screen()->flashing();
            });
        };
        click_answer(0);
        click_on_screen("Image_enter");
        // The click made during the flash was taken once it had ended.
        QVERIFY(taken);
        QVERIFY(!flashing_when_taken);
        QVERIFY(shown_on_screen("Image_enter"));
    }

    // Unloads the form while Next is still waiting inside it. The waiting handler must then return
    // without moving to another question, and the driver must notice that the screen has gone.
    void closing_the_host_during_a_flash_touches_nothing()
    {
        start_test(false, {kTwoAnswers});
        flash_->on_flash = [&] { host_->unload(); };
        click_on_screen("Image_next");
        QCOMPARE(flashes().size(), 1);
        // Delivers the deletion still pending from the unload; the check that host_ is null
        // depends on it.
        settle();
        QVERIFY(!host_);
        QCOMPARE(test_state().theory.current_slot, 1);
    }

    // --- change sections -----------------------------------------------

    void change_sections_asks_first_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("Cancel") << false;
    }
    // Both rows open the same card from slot 2 with an answer chosen. Yes leaves for the set-up
    // panel; Cancel must bring back the slot, the answer and the number line unchanged.
    void change_sections_asks_first()
    {
        QFETCH(bool, yes);
        start_test(true, {kSimpleFirst, kSimpleFirst + 1, kSimpleFirst + 2});
        click_on_screen("Image_next");
        click_answer(0);
        host_->Image_nav_Click(3);
        QWidget* confirmation = panel("Ctrl_EndTest1");
        QVERIFY(shown(confirmation));
        QCOMPARE(text_of(confirmation, "Label1"),
                 QStringLiteral("If you change sections now you'll lose your score! "));
        QCOMPARE(text_of(confirmation, "Label2"), QStringLiteral("Do you want to change sections?"));
        QVERIFY(shown(screen()));
        // The test waits behind it.
        click_on_screen("Image_next");
        QCOMPARE(test_state().theory.current_slot, 2);

        click(child_named(confirmation, yes ? "Image_yes(0)" : "Image_cancel(0)"));
        QVERIFY(!shown(confirmation));
        // The confirmation is used up in either case. Left set, it would let a later change of
        // section go through without asking.
        QVERIFY(!test_state().theory.end_confirmed);
        QCOMPARE(shown(screen()), !yes);
        QCOMPARE(shown(panel("Ctrl_Random")), yes);
        if (!yes) {
            QCOMPARE(test_state().theory.current_slot, 2);
            QVERIFY(test_state().theory.answer_selection[0]);
            QCOMPARE(screen_text("Label_qnum"), qnum(2));
        }
    }

    // --- results ----------------------------------------------------------

    void pass_writes_its_progress_letter_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("signs");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("right");
        // Counts from 1 within the 33 letters, so 3 means index 2. Zero marks a failed test, for
        // which nothing may change in the state or in the file.
        QTest::addColumn<int>("position"); // 0: nothing written
        QTest::newRow("random 7 of 10") << true << false << 0 << 7 << 3;
        QTest::newRow("random 6 of 10") << true << false << 0 << 6 << 0;
        QTest::newRow("topic 5, 7 of 10") << false << false << 5 << 7 << 8;
        QTest::newRow("sign checker 10 of 10") << false << true << 1 << 10 << 31;
    }
    // Fills the slots and ends the test directly, without showing questions, since only the
    // scoring and the saving matter here. The topic or the kind of test decides which letter is
    // set.
    void pass_writes_its_progress_letter()
    {
        QFETCH(bool, random);
        QFETCH(bool, signs);
        QFETCH(int, topic);
        QFETCH(int, right);
        QFETCH(int, position);
        AppState& g = test_state();
        g.theory.signs_mode = signs;
        g.theory.current_topic = topic;
        g.theory.random_test = random;
        g.theory.test_length = 10;
        for (int n = 1; n <= 10; ++n) {
            g.theory.test_slots[size_t(n)] = TestSlot{kSimpleFirst + n - 1, false, {}};
            // Slots up to the number of right answers choose a and the remaining ones choose b.
            // With 7 right, slots 1 to 7 score and 8 to 10 do not.
            g.theory.test_slots[size_t(n)].selected[n <= right ? 0 : 1] = true;
        }
        auto* review = child_named<Ctrl_Theory_Review>(host_, "Ctrl_Review");
        review->Image_endtest_Click();
        QVERIFY(shown(results()));
        QCOMPARE(text_of(results(), "Label_Fail"),
                 position ? QStringLiteral("Pass") : QStringLiteral("Fail"));
        QString want(33, 'f');
        if (position)
            want[position - 1] = 't';
        QCOMPARE(g.profile.progress_string, want);
        // The file must agree with the state after a pass. After a fail it holds no value, because
        // init has removed the file and nothing was written since.
        QCOMPARE(stored_progress(), position ? want : QString());
        QCOMPARE(shown(child_named(results(), "Ctrl_prev_next1")), signs);
        // The review of wrong answers needs at least one wrong answer and is not offered by the
        // sign checker; taking the topic again is offered after topic tests alone.
        QCOMPARE(shown(child_named(results(), "Image_review")), !signs && right < 10);
        QCOMPARE(shown(child_named(results(), "Image_again")), !random && !signs);
    }

    // In the sign checker the results carry a Next button that closes the form and opens the menu.
    // The form is really gone only after settle, so the checks come after that call.
    void sign_checker_next_goes_back_to_the_menu()
    {
        test_state().theory.signs_mode = true;
        start_test(false, {kSimpleFirst});
        click_answer(0);
        click_on_screen("Image_enter");
        click_on_screen("Image_next");
        QVERIFY(shown(results()));
        auto* prev_next = child_named<Ctrl_prev_next>(results(), "Ctrl_prev_next1");
        QVERIFY(shown(prev_next));
        QVERIFY(!shown(prev_next->previous_button()));
        // The same Next as on the question screen, not a grey one that reads as disabled.
        const ButtonArt mine = prev_next->next_button()->art();
        const ButtonArt theirs = on_screen<PictureButton>("Image_next")->art();
        // The styles are converted to int so that QCOMPARE can print both values when they differ.
        QCOMPARE(int(mine.style), int(theirs.style));
        QCOMPARE(int(mine.highlight_style), int(theirs.highlight_style));
        QCOMPARE(int(mine.arrow), int(theirs.arrow));
        QCOMPARE(mine.font_points, theirs.font_points);
        QCOMPARE(prev_next->next_button()->size(), on_screen("Image_next")->size());
        click(prev_next->next_button());
        settle();
        QVERIFY(!host_);
        QVERIFY(find_form("FormMenu2"));
        QVERIFY(!find_form("FormTheoryTest2"));
    }

    void adi_results_by_band_data()
    {
        QTest::addColumn<QList<int>>("bands");
        QTest::addColumn<QString>("verdict");
        // The sum is 89, more than the 86 that passes below, but one band has 19, so a weak band
        // fails the test whatever the total.
        QTest::newRow("a band below 20 fails") << QList<int>{25, 25, 20, 19} << "Fail";
        // Here no band is below 20 and the sum of 83 alone makes it a fail. The next row, with a
        // sum of 86, passes.
        QTest::newRow("83 percent fails") << QList<int>{20, 20, 21, 22} << "Fail";
        QTest::newRow("86 percent passes") << QList<int>{22, 22, 21, 21} << "Pass";
    }
    // Puts the scores into the state and calls init on the results directly, so no questions are
    // needed. It is called twice on the same panel, first with a full score, to show that the
    // verdict is worked out afresh.
    void adi_results_by_band()
    {
        QFETCH(QList<int>, bands);
        QFETCH(QString, verdict);
        AppState& g = test_state();
        g.profile.profile_type = "ADI";
        g.theory.random_test = true;
        g.theory.test_length = 100;
        // An earlier pass in the same host does not carry over.
        g.theory.score_count = 100;
        // The first entry is a filler: the bands are counted from 1 to 4, which is why the loop
        // below writes to b + 1.
        g.theory.section_scores = {0, 25, 25, 25, 25};
        results()->show();
        results()->init();
        QCOMPARE(text_of(results(), "Label_Fail"), QStringLiteral("Pass"));

        // The total is rebuilt from the four bands, so it cannot disagree with them.
        g.theory.score_count = 0;
        for (int b = 0; b < 4; ++b) {
            g.theory.section_scores[size_t(b + 1)] = bands[b];
            g.theory.score_count += bands[b];
        }
        results()->init();
        QCOMPARE(text_of(results(), "Label_Fail"), verdict);
        QWidget* adi = child_named(results(), "Ctrl_ADI_result1");
        QVERIFY(shown(adi));
        for (int b = 0; b < 4; ++b) {
            auto* label = child_named<QLabel>(adi, indexed("Label_score", b));
            QCOMPARE(label->text(), QString::number(bands[b]));
            // The colour changes at the pass mark of a band: 20 is shown in dark blue and 19 in
            // red.
            const QColor colour = bands[b] > 19 ? QColor(0, 0, 128) : QColor(255, 0, 0);
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            // Each band is named, so a weak one says what to practise.
            QCOMPARE(text_of(adi, indexed("Label_section", b)), QStringLiteral("Band %1").arg(b + 1));
            QCOMPARE(text_of(adi, indexed("Label_band", b)), adi_band_name(b + 1));
        }
    }

    // The ADI random test names the band of the question on screen; no
    // other test shows a band.
    void adi_question_shows_its_band_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("random");
        // The topic number given to the question. Several topics share a band, so topic 4 belongs
        // to band 2 and topic 10 to band 4.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("band");
        QTest::newRow("ADI random, topic 1") << "ADI" << true << 1 << "Band 1 of 4: Road procedure";
        QTest::newRow("ADI random, topic 4 is band 2")
            << "ADI" << true << 4
            << "Band 2 of 4: Traffic signs and signals, car control, pedestrians, mechanical knowledge";
        QTest::newRow("ADI random, topic 10 is band 4")
            << "ADI" << true << 10 << "Band 4 of 4: Publications, instructional techniques";
        QTest::newRow("ADI by topic") << "ADI" << false << 4 << "";
        QTest::newRow("Car random") << "Car" << true << 4 << "";
    }
    void adi_question_shows_its_band()
    {
        QFETCH(QString, profile);
        QFETCH(bool, random);
        QFETCH(int, section);
        QFETCH(QString, band);
        test_state().profile.profile_type = profile;
        // Changes the topic of the first question in the parsed bank before the test starts, which
        // saves a separate fixture for each band.
        test_state().bank.question_table[kSimpleFirst].section = section;
        start_test(random, {kSimpleFirst, kSimpleFirst + 1});
        QCOMPARE(shown_on_screen("Label_band"), !band.isEmpty());
        if (!band.isEmpty())
            QCOMPARE(screen_text("Label_band"), band);
        // The explanation keeps clear of the band line.
        QVERIFY(on_screen("Label_info")->geometry().top() >= on_screen("Label_band")->geometry().bottom() ||
                band.isEmpty());
    }

    // --- keyboard ---------------------------------------------------------

    void keyboard_drives_a_random_test()
    {
        start_test(true, {kTwoOfSix, kPictureAnswers, kSimpleFirst});
        Ctrl_Theory_Questions* s = screen();
        QTest::keyClick(s, Qt::Key_A);
        QTest::keyClick(s, Qt::Key_F);
        QCOMPARE(selection(), (QList<bool>{true, false, false, false, false, true}));
        // With a sixth answer on screen, Shift+F is the flag.
        QTest::keyClick(s, Qt::Key_F, Qt::ShiftModifier);
        QVERIFY(test_state().theory.test_slots[1].flagged);
        // The same key takes a choice back, so A is pressed again afterwards to restore the pair
        // that is compared later.
        QTest::keyClick(s, Qt::Key_A);
        QVERIFY(!test_state().theory.answer_selection[0]);
        QTest::keyClick(s, Qt::Key_A);

        QTest::keyClick(s, Qt::Key_Right);
        QCOMPARE(test_state().theory.current_slot, 2);
        QTest::keyClick(s, Qt::Key_B);
        QTest::keyClick(s, Qt::Key_D);
        // B was chosen first, but this question takes one picture, so D has replaced it and only
        // position 3 is set.
        QCOMPARE(selection(), (QList<bool>{false, false, false, true, false, false}));
        QTest::keyClick(s, Qt::Key_F);
        QVERIFY(test_state().theory.test_slots[2].flagged);
        QTest::keyClick(s, Qt::Key_N);
        QCOMPARE(test_state().theory.current_slot, 3);
        QTest::keyClick(s, Qt::Key_P);
        QCOMPARE(test_state().theory.current_slot, 2);
        QTest::keyClick(s, Qt::Key_Left);
        QCOMPARE(test_state().theory.current_slot, 1);
        QCOMPARE(selection(), (QList<bool>{true, false, false, false, false, true}));
        QTest::keyClick(s, Qt::Key_R);
        QVERIFY(shown(panel("Ctrl_Review")));
        QVERIFY(!shown(s));
    }

    // The keys are told where they act: on hover and to screen readers.
    void buttons_name_their_keys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Previous") << "Image_previous" << QStringList{"Left arrow", "P"};
        QTest::newRow("Flag") << "Image_flag" << QStringList{"F", "Shift+F", "answer F"};
        QTest::newRow("Enter") << "Image_enter" << QStringList{"Enter"};
        QTest::newRow("Review") << "Image_review" << QStringList{"R"};
        QTest::newRow("Next") << "Image_next" << QStringList{"Right arrow", "N"};
    }

    // The tooltip and the description for screen readers must be the same text, so checking the
    // keys in one of them covers both.
    void buttons_name_their_keys()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, keys);
        QWidget* b = on_screen(button);
        QVERIFY(b);
        QCOMPARE(b->accessibleDescription(), b->toolTip());
        for (const QString& key : keys)
            QVERIFY2(b->toolTip().contains(key), qPrintable(b->toolTip()));
    }

    // After Escape or Cancel the focus is back where it was, and the
    // question screen takes its keys again at once.
    void a_cancelled_confirmation_gives_the_keyboard_back_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("escape");
        QTest::newRow("change sections, Escape") << "Ctrl_EndTest1" << true;
        QTest::newRow("change sections, Cancel") << "Ctrl_EndTest1" << false;
        QTest::newRow("quit, Escape") << "Ctrl_QuitYesNo1" << true;
        QTest::newRow("quit, Cancel") << "Ctrl_QuitYesNo1" << false;
    }

    // The two cards are opened from different navigation buttons and closed by key. The focus is
    // compared before and after, and then an answer key and Right show that the question screen is
    // really listening.
    void a_cancelled_confirmation_gives_the_keyboard_back()
    {
        QFETCH(QString, card);
        QFETCH(bool, escape);
        host_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host_));
        start_test(true, {kSimpleFirst, kSimpleFirst + 1});
        screen()->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(screen()));
        host_->Image_nav_Click(card == "Ctrl_EndTest1" ? kNavTakeTest : kNavQuit);
        // qPrintable points into a temporary that lasts until the end of this statement, which is
        // long enough because the name is used during the call alone.
        QWidget* confirmation = panel(qPrintable(card));
        QVERIFY(shown(confirmation));
        // The card opens with the focus on Cancel, so a Space pressed at once keeps the test
        // instead of ending it.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image_cancel(0)"));
        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!shown(confirmation));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(screen()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QVERIFY(test_state().theory.answer_selection[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(test_state().theory.current_slot, 2);
    }

    // A keyboard-only random test: answers, a cancelled change of section
    // from the strip, the end of the test, and a review of the wrong answers.
    void keyboard_alone_takes_a_random_test_through_its_review()
    {
        host_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host_));
        start_test(true, {kSimpleFirst, kSimpleFirst + 1, kSimpleFirst + 2});
        screen()->setFocus();
        // Sends the key to whatever has the focus at that moment, as a real keyboard would. A
        // focus lost along the way therefore makes the test fail.
        auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        // Presses Tab until the named widget has the focus. The limit of 80 steps turns an
        // unreachable widget into a failed comparison instead of an endless loop.
        auto tab_to = [&](const QString& name) {
            for (int i = 0; i < 80 && QApplication::focusWidget()->objectName() != name; ++i)
                key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        };
        key(Qt::Key_A); // right
        key(Qt::Key_Right);
        key(Qt::Key_B); // wrong
        key(Qt::Key_Right);
        QCOMPARE(test_state().theory.current_slot, 3);

        // Take a Test from the strip asks first; Cancel keeps the test.
        tab_to(QStringLiteral("Image_nav(3)"));
        key(Qt::Key_Space);
        QVERIFY(shown(panel("Ctrl_EndTest1")));
        key(Qt::Key_Escape);
        QVERIFY(!shown(panel("Ctrl_EndTest1")));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image_nav(3)"));
        // The question screen's keys work from there too.
        key(Qt::Key_A);
        QVERIFY(test_state().theory.answer_selection[0]);
        key(Qt::Key_Right);
        QVERIFY(shown(panel("Ctrl_Review")));

        tab_to(QStringLiteral("Image_endtest"));
        key(Qt::Key_Return);
        QVERIFY(shown(results()));
        // Slots 1 and 3 were answered with a and slot 2 with b, so two are right and the review
        // that follows has slot 2 as its single stop.
        QCOMPARE(text_of(results(), "Label_score"), QStringLiteral("2"));
        // The results start on Review incorrect, not on Home.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image_review"));
        key(Qt::Key_Space);
        QVERIFY(shown(screen()));
        QCOMPARE(test_state().theory.current_slot, 2);
        key(Qt::Key_Right);
        QVERIFY(shown(results()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image_review"));
    }

    // Goes through a practice test by keys. C is a full but wrong answer, so Right flashes the
    // message once and stays; after Return has marked it, N moves on.
    void keyboard_drives_a_practice_test()
    {
        start_test(false, {kOneAnswer, kSimpleFirst});
        Ctrl_Theory_Questions* s = screen();
        QTest::keyClick(s, Qt::Key_C);
        QTest::keyClick(s, Qt::Key_Right);
        QCOMPARE(flashes(), QStringList{"Mark 1 answer and click enter"});
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY(shown_on_screen("Image_wrong"));
        // Keys that belong to random tests do nothing here.
        QTest::keyClick(s, Qt::Key_F);
        QTest::keyClick(s, Qt::Key_R);
        QVERIFY(!test_state().theory.test_slots[1].flagged);
        QVERIFY(shown(s));
        QTest::keyClick(s, Qt::Key_N);
        QCOMPARE(test_state().theory.current_slot, 2);
        QTest::keyClick(s, Qt::Key_A);
        // Key_Enter is the key on the number pad and Key_Return the main one. Both must mark the
        // answer, so the second question uses the other key.
        QTest::keyClick(s, Qt::Key_Enter);
        QVERIFY(shown_on_screen("Image_right"));
    }
};

// Supplies a main function that creates the QApplication and runs the slots. The generated moc
// source is included after it because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestTheoryScreens)
#include "tst_theory_screens.moc"
