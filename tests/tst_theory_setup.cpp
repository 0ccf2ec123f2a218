/*
 * Drives the theory host window with simulated clicks, keys and pointer moves, then checks which
 * panels are on show and what the shared state behind test_state() holds. Before each case init()
 * closes leftover forms, resets that state and loads the small car bank. The case then opens a
 * host with open_host() or open_choice() and walks through the screens by object name. State that
 * the host reads while opening has to be set before it opens, and values that opening or Take a
 * Test would reset have to be set afterwards. One TestApp, built once, serves all cases, so the
 * reset in init() is what keeps them independent.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "shell/ConfirmationCard.h"
#include "shell/HelpSequence.h"
#include "support/adi_bank_fixture.h"
#include "support/test_app.h"
#include "theory/Ctrl_Theory_Questions.h"
#include "theory/Ctrl_Theory_Review.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The theory host and the screens that set a test up: the choice, the topic
// list, the question count with its slider, and the navigation strip.
class TestTheorySetup : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Goes null by itself when the host is deleted, so a case can prove that the window has gone
    // by testing this pointer after settle().
    QPointer<FormTheoryTest2> host_;
    // Web addresses the program asked to open during the current case, collected by note_url() and
    // emptied by init().
    QList<QUrl> opened_;

    // Finishes pending deletions and events. processEvents() alone leaves deferred deletes from
    // deleteLater() waiting when it is called outside an event loop, so they are sent explicitly
    // first. Without that step a closed form could still exist when a case checks that it is gone.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Small banks whose counts the checks below rely on: 14 topics of 3
    // questions, and 10 sign questions.
    static bool load_bank(const QString& name)
    {
        // A name other than "small signs" selects the car bank. The parsed count is stored in the
        // bank too, because the code under test reads it from there, and a count of zero makes the
        // helper report failure.
        const auto bytes = name == QLatin1String("small signs") ? small_sign_bank() : small_car_bank();
        test_state().bank.question_count = parse_question_bank(test_state().bank, bytes);
        return test_state().bank.question_count > 0;
    }

    // Builds and shows a host from the state as it stands, so a case sets its profile, bank and
    // flags first. The wait for exposure lets later clicks and focus checks work on a window that
    // is really on screen.
    void open_host()
    {
        host_ = new FormTheoryTest2(test_app().theory_values());
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_));
    }

    // The host as a plain entry opens it, then Take a Test.
    void open_choice()
    {
        open_host();
        click(host_->nav_button(kNavTakeTest));
    }

    // Gives null when no widget has this name, which shown() then treats as not on show.
    QWidget* panel(const char* name) const { return child_named(host_, QLatin1String(name)); }
    // Asks whether the widget would be visible if the host were, so a hidden parent in between
    // counts but the state of the host's own window does not. A widget covered by another still
    // counts as shown. A null widget or a deleted host gives false.
    bool shown(QWidget* w) const { return w && host_ && w->isVisibleTo(host_); }
    bool shown(const char* name) const { return shown(panel(name)); }
    Ctrl_Num_Questions* count_screen() const
    {
        return child_named<Ctrl_Num_Questions>(host_, QStringLiteral("Ctrl_Num_Questions1"));
    }
    // Needs an open host, because the count screen is looked up afresh on each call and used
    // directly.
    Ctrl_Image_Slider* slider() const { return count_screen()->slider(); }
    // Takes an index from 0, while current_topic counts from 1: tile(4) selects topic 5.
    PictureButton* tile(int i) const
    {
        return child_named<PictureButton>(host_, QStringLiteral("Imgtestbytopic(%1)").arg(i));
    }

    // Clicks a widget as a user could, so one that is hidden fails the case instead of being
    // clicked regardless. The null check has to come first because the next message reads the
    // widget's name. A failed check returns from this helper alone; the calling case carries on
    // with the failure recorded.
    void click(QWidget* w)
    {
        QVERIFY2(w, "no such widget");
        QVERIFY2(shown(w), qPrintable(w->objectName() + " is not on show"));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void click(const QString& name) { click(child_named(host_, name)); }

    // The panels in the work area that are on show, by name.
    QStringList panels_on_show() const
    {
        // Names come out in the order of this list, not in the order the panels were opened or
        // stacked, so expected lists have to follow it. A panel that is not listed here goes
        // unnoticed, so a new one must be added for the comparisons to cover it.
        QStringList names;
        for (const char* name :
             {"Ctrl_Random", "Ctrl_Test_Topics1", "Ctrl_Num_Questions1", "Ctrl_theory", "Ctrl_Review",
              "Ctrl_Results1", "Ctrl_EndTest1", "Ctrl_QuitYesNo1", "Ctrl_Help_Theory_Information1",
              "Ctrl_Help_Theory_Training", "Ctrl_Help_Sign_Checker11", "Ctrl_ResultsH1"})
            if (shown(name))
                names << QLatin1String(name);
        return names;
    }

    // Lists the strip buttons by index in ascending order. An index for which the host returns no
    // button is passed over in the same way as a hidden one.
    QList<int> strip_on_show() const
    {
        QList<int> shown_buttons;
        for (int i = 0; i <= 6; ++i)
            if (PictureButton* b = host_->nav_button(i); b && b->isVisibleTo(host_))
                shown_buttons << i;
        return shown_buttons;
    }

    // A drag step: the pointer moves over the handle with the left button held.
    void drag_handle(int pointer_x_twips, Qt::MouseButtons held = Qt::LeftButton)
    {
        // The pointer position is given in the slider's coordinates, but a mouse event carries
        // coordinates local to its receiver, so it is mapped into the handle. The event goes
        // straight to the handle with no press before it, which leaves the held buttons as the
        // sole sign of a drag. The handle centres on the pointer, so a caller that wants its left
        // edge at 1200 passes 1200 plus half the handle width.
        QWidget* handle = child_named(slider(), QStringLiteral("Image_red"));
        const QPoint in_slider(twips(pointer_x_twips), handle->geometry().center().y());
        const QPointF local = handle->mapFrom(slider(), in_slider);
        QMouseEvent move(QEvent::MouseMove, local, handle->mapToGlobal(local), Qt::NoButton, held,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
    }

    // Reads the label's text whether or not it is on show; the name has to exist below root.
    QString label(QWidget* root, const char* name) const
    {
        return child_named<QLabel>(root, QLatin1String(name))->text();
    }

public slots:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay a
    // slot. It is public because Qt Test runs the private slots as test functions.
    void note_url(const QUrl& url) { opened_ << url; }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    // Runs once, before the first init(). The application object has to exist before a case asks
    // for test_app().
    void initTestCase()
    {
        // Sends standard paths to test locations, so the run does not touch the user's own
        // settings and data.
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
        // Home and the other ways between sections, as start-up ties them.
        app_ = std::make_unique<TestApp>();
        set_wait_time_scale(0);
        // Both schemes are routed to note_url(), so following a web link records the address
        // instead of starting a browser.
        QDesktopServices::setUrlHandler("https", this, "note_url");
        QDesktopServices::setUrlHandler("http", this, "note_url");
    }

    // The handlers point at this object, so they are removed before it is destroyed.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    // Runs before each test function and again before each data row. Old forms are closed and
    // really deleted before the state is replaced, so a window on its way out cannot alter the
    // fresh state. Profile and bank come after the reset because the reset wipes them.
    void init()
    {
        unload_all_forms();
        settle();
        test_state() = AppState{};
        // Cleared here so that a case which expects a problem to be reported cannot pass on one
        // left by an earlier case.
        clear_reported_problem();
        opened_.clear();
        test_state().profile.profile_path = dir_.filePath("orvan.ini");
        test_state().profile.profile_type = "Car";
        test_state().profile.profile_label = "Tester";
        test_state().profile.progress_string = QString(33, 'f');
        // A fixed seed makes the random draws of questions the same on each run.
        seed_random(4321);
        QVERIFY(load_bank("small car"));
    }

    // Qt Test calls this after a failed case as well, so windows that the case left open are
    // closed either way.
    void cleanup()
    {
        unload_all_forms();
        settle();
    }

    // --- opening the host -------------------------------------------------------

    void plain_entry_opens_on_the_test_information_alone_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("facts");
        QTest::addColumn<QString>("syllabus");
        QTest::newRow("Car") << "Car"
                             << "35 multiple-choice questions"
                             << "The Syllabus: Car and Motorcycle Theory Test Topics";
        QTest::newRow("Bike") << "Bike"
                              << "35 multiple-choice questions"
                              << "The Syllabus: Car and Motorcycle Theory Test Topics";
        QTest::newRow("ADI") << "ADI"
                             << "100 multiple-choice questions, in four bands of 25"
                             << "The Syllabus: ADI Theory Test Bands";
    }

    void plain_entry_opens_on_the_test_information_alone()
    {
        QFETCH(QString, profile);
        QFETCH(QString, facts);
        QFETCH(QString, syllabus);
        test_state().profile.profile_type = profile;
        // These leftovers are planted before the host opens, so the checks below prove that
        // opening clears them and do not merely find default values.
        test_state().theory.from_chart = true;
        test_state().theory.end_confirmed = true;
        test_state().theory.review_mode = 3;
        open_host();
        QCOMPARE(host_->windowTitle(), QStringLiteral("Kerbo! with Orvan Theory Questions"));
        // The value -1 matches no strip button, since their indexes start at 0 for Home.
        QCOMPARE(host_->navto, -1);
        QVERIFY(!test_state().theory.from_chart);
        QVERIFY(!test_state().theory.end_confirmed);
        QCOMPARE(test_state().theory.review_mode, 0);
        // One page at a time: the information, not the choice beneath it.
        QCOMPARE(panels_on_show(), (QStringList{"Ctrl_Help_Theory_Information1"}));
        // The strip has no button on show at index 5, so the list jumps from 4 to 6.
        QCOMPARE(strip_on_show(), (QList<int>{0, 1, 2, 3, 4, 6}));
        // Facts that hold for the profile's test, and the keys work on the page at once.
        QWidget* info = panel("Ctrl_Help_Theory_Information1");
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // focus check has to wait for activation.
        host_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host_));
        QCOMPARE(QApplication::focusWidget(), info);
        // Looks up the current page on each call, so the same lambda reads the first page now and
        // the second after the key press below.
        auto page_text = [&] {
            QStringList texts;
            for (QLabel* l : static_cast<HelpSequence*>(info)->current_page()->findChildren<QLabel*>())
                texts << l->text();
            return texts.join('\n');
        };
        QVERIFY2(page_text().contains(facts), qPrintable(page_text()));
        // The key goes to whatever holds the focus, not to the page directly, which also shows
        // that the focus is where a user's key press would land.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(static_cast<HelpSequence*>(info)->sequence().page(), 2);
        QVERIFY2(page_text().contains(syllabus), qPrintable(page_text()));
        // Quit at the foot, the web page just above it.
        QCOMPARE(host_->nav_button(4)->geometry().bottom(), host_->height() - 1);
        QVERIFY(host_->nav_button(6)->geometry().bottom() < host_->nav_button(4)->geometry().top());
        // Until a count is chosen, the test length stands at the size of the whole bank.
        QCOMPARE(test_state().theory.test_length, test_state().bank.question_count);
    }

    // A topic already in the state marks a return to the section, so the host opens on the choice
    // with no page over it.
    void returning_with_a_topic_skips_the_information()
    {
        test_state().theory.topic_name = "Attitude";
        test_state().theory.current_topic = 2;
        open_host();
        QCOMPARE(panels_on_show(), QStringList{"Ctrl_Random"});
    }

    void sign_checker_shows_only_home_quit_and_web_data()
    {
        QTest::addColumn<bool>("signs");
        QTest::newRow("sign checker") << true;
        QTest::newRow("hazard test on its own") << false;
    }

    void sign_checker_shows_only_home_quit_and_web()
    {
        QFETCH(bool, signs);
        if (signs) {
            // Mode and bank are both set before the host opens, because opening goes straight to
            // the count screen and sets the slider's range. The other row keeps the car bank that
            // init() loaded.
            test_state().theory.signs_mode = true;
            QVERIFY(load_bank("small signs"));
        } else {
            test_state().final_flags.hazard_only = true;
        }
        open_host();
        QCOMPARE(host_->windowTitle(), signs ? QStringLiteral("Kerbo! with Orvan Sign Checker")
                                             : QStringLiteral("Kerbo! with Orvan Theory Questions"));
        // Buttons 1, 2 and 3 drop out in both rows, and the lines numbered 2 to 4 are hidden with
        // them.
        QCOMPARE(strip_on_show(), (QList<int>{0, 4, 6}));
        for (int line = 2; line <= 4; ++line)
            QVERIFY(!child_named(host_, QStringLiteral("Line1(%1)").arg(line))->isVisibleTo(host_));
        QCOMPARE(panels_on_show(), (QStringList{"Ctrl_Num_Questions1", "Ctrl_Help_Sign_Checker11"}));
        QCOMPARE(test_state().theory.current_topic, 1);
        if (signs) {
            // Ten sign questions: the minimum of 10 meets the maximum.
            QCOMPARE(slider()->max, 10);
            QCOMPARE(slider()->val, 10);
            // Starting the test also has to take down the help page that was open beside the count
            // screen.
            click(child_named(count_screen(), QStringLiteral("Image_next")));
            QCOMPARE(test_state().theory.test_length, 10);
            QVERIFY(shown("Ctrl_theory"));
            QVERIFY(!shown("Ctrl_Help_Sign_Checker11"));
        }
    }

    // --- setting a test up ------------------------------------------------------

    void by_topic_for_a_car_profile()
    {
        open_choice();
        click("Image_topic");
        QVERIFY(!test_state().theory.random_test);
        QCOMPARE(panels_on_show(), QStringList{"Ctrl_Test_Topics1"});
        for (int i = 0; i < 14; ++i)
            QVERIFY(shown(tile(i)));
        QCOMPARE(tile(0)->caption(), QStringLiteral("Alertness"));
        QCOMPARE(tile(13)->caption(), QStringLiteral("Vehicle Loading"));
        // Two columns of seven, even tiles on the left.
        QCOMPARE(tile(2)->x(), tile(0)->x());
        QVERIFY(tile(1)->x() > tile(0)->x());
        QCOMPARE(tile(1)->y(), tile(0)->y());
        QVERIFY(tile(12)->y() > tile(10)->y());

        // The fifth tile, index 4, stands for topic 5.
        click(tile(4));
        QCOMPARE(test_state().theory.current_topic, 5);
        QCOMPARE(test_state().theory.topic_name, QStringLiteral("Hazard Awareness"));
        QVERIFY(shown("Ctrl_Num_Questions1"));
        QVERIFY(!shown("Ctrl_Test_Topics1"));
        auto* bytopic = count_screen()->bytopic();
        QVERIFY(shown(bytopic));
        QVERIFY(!shown(child_named(count_screen(), QStringLiteral("Ctrl_Help_Take_a_test_random1"))));
        QCOMPARE(bytopic->subject(), QStringLiteral("Hazard Awareness"));
        // Three questions in the topic: the range runs 3 to 3, not 10 down to 3.
        QCOMPARE(slider()->min, 3);
        QCOMPARE(slider()->max, 3);
        QCOMPARE(slider()->val, 3);
        QCOMPARE(label(slider(), "Label_red"), QStringLiteral("3"));

        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QCOMPARE(test_state().theory.requested_test_length, 3);
        QCOMPARE(test_state().theory.test_length, 3);
        QCOMPARE(test_state().theory.current_slot, 1);
        // Questions are numbered from 0 and slots from 1. With three questions to a topic, topic 5
        // starts at (5 - 1) * 3 = 12 and ends at 14. A set ignores the random order, and a
        // question drawn twice would leave it one short.
        QSet<int> drawn;
        for (int n = 1; n <= 3; ++n)
            drawn.insert(test_state().theory.test_slots[size_t(n)].question);
        QCOMPARE(drawn, (QSet<int>{12, 13, 14}));
        QCOMPARE(panels_on_show(), QStringList{"Ctrl_theory"});
    }

    void random_test_for_a_car_profile()
    {
        open_choice();
        click("Image_random");
        QVERIFY(test_state().theory.random_test);
        QCOMPARE(panels_on_show(), QStringList{"Ctrl_Num_Questions1"});
        QVERIFY(shown(child_named(count_screen(), QStringLiteral("Ctrl_Help_Take_a_test_random1"))));
        QVERIFY(!shown(count_screen()->bytopic()));
        QVERIFY(!shown(child_named(count_screen(), QStringLiteral("Ctrl_ADIRandom1"))));
        // The 42-question car bank: the slider offers no more than it holds.
        QCOMPARE(slider()->min, 10);
        QCOMPARE(slider()->max, 42);
        // The starting value is worked out from the layout's own starting position, so a change to
        // the layout carries over to this check.
        QCOMPARE(slider()->val,
                 slider_value(10, 42, slider()->layout(), slider()->layout().initial_handle_left));
        QVERIFY(slider()->val <= 42);
        QCOMPARE(label(slider(), "Label_left"), QStringLiteral("10"));
        QCOMPARE(label(slider(), "Label_right"), QStringLiteral("42"));

        // Half the handle width is added because the drag centres the handle on the pointer; its
        // left edge then sits at 1200, the position handed to slider_value() below.
        drag_handle(1200 + kSliderHandleWidth / 2);
        const int chosen = slider_value(10, 42, slider()->layout(), 1200);
        // Makes sure that the position chosen lies strictly between the ends, so a slider that
        // merely jumped to its minimum or maximum could not pass.
        QVERIFY(chosen > 10 && chosen < 42);
        QCOMPARE(slider()->val, chosen);
        QCOMPARE(label(slider(), "Label_red"), QString::number(chosen));
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QCOMPARE(test_state().theory.requested_test_length, chosen);
        QCOMPARE(test_state().theory.test_length, chosen);
        QVERIFY(shown("Ctrl_theory"));
        QVERIFY(!shown("Ctrl_Help_Theory_Information1"));
    }

    void the_slider_never_offers_more_than_the_bank_holds()
    {
        open_choice();
        click("Image_random");
        // Far beyond the right end of the travel, so the handle stops there and the value is the
        // maximum: 14 topics of 3 questions, 42.
        drag_handle(20000);
        QCOMPARE(slider()->val, 42);
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QCOMPARE(test_state().theory.requested_test_length, 42);
        QCOMPARE(test_state().theory.test_length, 42);
        // The result reads out of the number asked.
        QCOMPARE(test_state().theory.test_length, test_state().theory.requested_test_length);
    }

    // Real test conditions: 35 questions against a 40-minute clock that ends
    // the test by itself, with the real test's verdict beside the program's.
    void real_test_conditions_end_on_the_clock()
    {
        open_choice();
        click("Image_random");
        QCheckBox* real = count_screen()->real_conditions();
        QVERIFY(shown(real));
        QWidget* how_many = child_named(count_screen(), QStringLiteral("Label_howmany"));
        QWidget* summary = child_named(count_screen(), QStringLiteral("Label_real_summary"));
        // Both labels are checked before the box is ticked, so the reversed result afterwards
        // shows that ticking it caused the change.
        QVERIFY(shown(how_many) && !shown(summary));
        real->setChecked(true);
        // No question over an empty gap: what the real test is, in the slider's place.
        QVERIFY(!shown(slider()) && !shown(how_many));
        QVERIFY(shown(summary));
        QCOMPARE(summary->geometry().top(), slider()->geometry().top());
        QCOMPARE(
            label(count_screen(), "Label_real_summary"),
            QStringLiteral("The test will be 35 questions with 40 minutes on the clock. You need 30 right to "
                           "pass."));
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QVERIFY(test_state().theory.real_conditions);
        QCOMPARE(test_state().theory.test_length, 35);

        auto* questions = child_named<Ctrl_Theory_Questions>(host_, QStringLiteral("Ctrl_theory"));
        RealTestClock* clock = questions->clock();
        QVERIFY(shown(clock) && clock->running());
        QCOMPARE(clock->text(), QStringLiteral("Time left 40:00"));
        QCOMPARE(label(questions, "Label_qnum"), QStringLiteral("Question 1 of 35"));
        // Calling the tick directly takes one second off the clock without waiting for real time.
        clock->Timer_clock_Timer();
        QCOMPARE(clock->text(), QStringLiteral("Time left 39:59"));

        // 25 right (71%: the program's pass) but short of the real test's 30.
        // The answer on screen is saved when the time runs out.
        for (int n = 2; n <= 25; ++n)
            test_state().theory.test_slots[size_t(n)].selected[0] = true;
        test_state().theory.answer_selection[0] = true;
        // With one second left, the next tick brings the clock to zero and ends the test, so the
        // answers have to be in place before it.
        test_state().theory.real_seconds_left = 1;
        clock->Timer_clock_Timer();

        QVERIFY(!clock->running());
        QVERIFY(!shown("Ctrl_theory"));
        QVERIFY(shown("Ctrl_Results1"));
        QWidget* results = panel("Ctrl_Results1");
        QCOMPARE(label(results, "Label_score"), QStringLiteral("25"));
        QCOMPARE(label(results, "Label_qcount"), QStringLiteral("35"));
        QCOMPARE(label(results, "Label_Fail"), QStringLiteral("Pass"));
        QVERIFY(shown(child_named(results, QStringLiteral("Label_real"))));
        QCOMPARE(label(results, "Label_real"), QStringLiteral("Real test (30 of 35 to pass): Fail"));

        // Another random test starts without real conditions unless asked again.
        host_->Image_nav_Click(kNavTakeTest);
        click("Image_random");
        QVERIFY(!real->isChecked() && shown(slider()));
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QVERIFY(!test_state().theory.real_conditions);
        QVERIFY(!shown(clock));
    }

    void question_test_from_the_chart_has_ten_questions()
    {
        open_choice();
        // Set once the host is open and before the count is confirmed. The handle is dragged to
        // the far right, where an ordinary test would take 42 questions, so a length of 10 can
        // come only from this flag.
        test_state().theory.chart_question_test = true;
        click("Image_random");
        drag_handle(20000);
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QCOMPARE(test_state().theory.test_length, 10);
    }

    void adi_profile_has_ten_topics()
    {
        test_state().profile.profile_type = "ADI";
        // Replaces the car bank from init(), and has to happen before the host opens and shows its
        // topics.
        test_state().bank.question_count = parse_question_bank(test_state().bank, adi_bank_fixture());
        open_choice();
        click("Image_topic");
        for (int i = 0; i < 14; ++i)
            QCOMPARE(shown(tile(i)), i < 10);
        QCOMPARE(tile(9)->caption(), QStringLiteral("Publications"));
        click(tile(9));
        QCOMPARE(test_state().theory.current_topic, 10);
        QCOMPARE(test_state().theory.topic_name, QStringLiteral("Publications"));
        QCOMPARE(test_state().bank.topic_first[10], 814);
        QCOMPARE(test_state().bank.topic_last[10], 898);
        // Topic 10 runs from 814 to 898 with both ends included, which is 898 - 814 + 1 = 85
        // questions. That is more than 10, so the usual minimum applies here, unlike in the
        // three-question car topics.
        QCOMPARE(slider()->min, 10);
        QCOMPARE(slider()->max, 85);
        drag_handle(20000);
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QCOMPARE(test_state().theory.test_length, 85);
        for (int n = 1; n <= 85; ++n)
            QVERIFY(test_state().theory.test_slots[size_t(n)].question >= 814);
    }

    void adi_random_test_is_a_hundred_questions()
    {
        test_state().profile.profile_type = "ADI";
        test_state().bank.question_count = parse_question_bank(test_state().bank, adi_bank_fixture());
        open_choice();
        click("Image_random");
        QVERIFY(shown(child_named(count_screen(), QStringLiteral("Ctrl_ADIRandom1"))));
        QVERIFY(!shown(slider()));
        QVERIFY(!shown(child_named(count_screen(), QStringLiteral("Ctrl_Help_Take_a_test_random1"))));
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QCOMPARE(test_state().theory.requested_test_length, 100);
        QCOMPARE(test_state().theory.test_length, 100);
        // Slots are filled band by band, 25 to each. Integer division gives the band: slots 1 to
        // 25 give 1, slot 26 gives 25 / 25 + 1 = 2, and slot 100 gives 99 / 25 + 1 = 4.
        for (int n = 1; n <= 100; ++n)
            QCOMPARE(adi_band_of_topic(
                         test_state()
                             .bank.question_table[size_t(test_state().theory.test_slots[size_t(n)].question)]
                             .section),
                     (n - 1) / 25 + 1);
    }

    void empty_topic_stays_on_the_count_screen()
    {
        // A bank without section 14, where an older bank left a range behind.
        QStringList lines;
        // Twelve questions fill sections 1 to 4 with three each, since 1 + i / 3 runs from 1 at i
        // = 0 to 4 at i = 11.
        for (int i = 0; i < 12; ++i)
            lines += bank_question(i + 1, 1 + i / 3, i % 3 + 1);
        lines << "END OF LINE";
        // The stale range is planted before parsing and would cover all twelve new questions. If
        // the parser left it alone, the slider would offer 12 for topic 14 and not 0.
        test_state().bank.topic_first[14] = 0;
        test_state().bank.topic_last[14] = 11;
        test_state().bank.question_count = parse_question_bank(test_state().bank, bank_bytes(lines));
        open_choice();
        click("Image_topic");
        click(tile(13));
        QCOMPARE(slider()->max, 0);
        QCOMPARE(slider()->val, 0);
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        // With nothing to draw from, starting the test reports a problem and the user stays where
        // another choice can be made.
        QVERIFY(!last_reported_problem().isEmpty());
        QVERIFY(shown("Ctrl_Num_Questions1"));
        QVERIFY(!shown("Ctrl_theory"));
    }

    // --- the slider on screen ---------------------------------------------------

    void slider_moves_only_while_a_button_is_held()
    {
        open_choice();
        click("Image_random");
        const int start = slider()->handle_left();
        const int start_value = slider()->val;
        // The position is a valid one, so only the missing button can explain why handle and value
        // stay put.
        drag_handle(600, Qt::NoButton);
        QCOMPARE(slider()->handle_left(), start);
        QCOMPARE(slider()->val, start_value);
        // A pointer left of the travel stops the handle at left_stop, where the value is the
        // minimum.
        drag_handle(-500);
        QCOMPARE(slider()->handle_left(), slider()->layout().left_stop);
        QCOMPARE(slider()->val, 10);
        QCOMPARE(label(slider(), "Label_red"), QStringLiteral("10"));
        // The value label stays centred on the handle.
        QWidget* handle = child_named(slider(), QStringLiteral("Image_red"));
        QWidget* value = child_named(slider(), QStringLiteral("Label_red"));
        // One pixel of slack is allowed because QRect::center() works in whole pixels, so an odd
        // and an even width cannot always share a centre.
        QVERIFY(qAbs(handle->geometry().center().x() - value->geometry().center().x()) <= 1);
    }

    void slider_answers_the_keyboard()
    {
        open_choice();
        click("Image_random");
        slider()->setFocus();
        const int start = slider()->val;
        QTest::keyClick(slider(), Qt::Key_Right);
        QCOMPARE(slider()->val, start + 1);
        QTest::keyClick(slider(), Qt::Key_Left);
        // One step right and two steps left end one below the start: start + 1 - 2.
        QTest::keyClick(slider(), Qt::Key_Left);
        QCOMPARE(slider()->val, start - 1);
        QTest::keyClick(slider(), Qt::Key_End);
        QCOMPARE(slider()->val, 42);
        // A step beyond the maximum is ignored and does not wrap round.
        QTest::keyClick(slider(), Qt::Key_Right);
        QCOMPARE(slider()->val, 42);
        QTest::keyClick(slider(), Qt::Key_Home);
        QCOMPARE(slider()->val, 10);
    }

    void keyboard_sets_up_a_test()
    {
        open_host();
        host_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host_));
        // Each screen puts the focus on its first control.
        child_named(host_, QStringLiteral("Ctrl_Random"))->hide();
        child_named(host_, QStringLiteral("Ctrl_Random"))->show();
        QCOMPARE(QApplication::focusWidget(), child_named(host_, QStringLiteral("Image_random")));
        // Tab moves from the random picture to the topic picture, and Space presses it. The same
        // pattern follows on the next screens, with Tab from tile 0 to tile 1 giving topic 2, and
        // then from the slider to the next button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(shown("Ctrl_Test_Topics1"));
        QCOMPARE(QApplication::focusWidget(), tile(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(test_state().theory.current_topic, 2);
        QCOMPARE(QApplication::focusWidget(), slider());
        QTest::keyClick(slider(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child_named(count_screen(), QStringLiteral("Image_next")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(shown("Ctrl_theory"));
        QCOMPARE(test_state().theory.test_length, 3);
    }

    void shift_right_click_on_the_right_cap_rereads_the_maximum()
    {
        open_choice();
        click("Image_topic");
        click(tile(0));
        // The range belongs to the three-question topic at this point; the click below widens it
        // to the whole bank of 42 and brings back the minimum of 10.
        QCOMPARE(slider()->max, 3);
        QTest::mouseClick(child_named(slider(), QStringLiteral("Image_right")), Qt::RightButton,
                          Qt::ShiftModifier);
        QCOMPARE(slider()->max, 42);
        QCOMPARE(slider()->min, 10);
        // Comes to 22: 46 - 36 is 10, and 32.0 * 1370 / 3400 is about 12.89, which int() cuts to
        // 12. The 32 is the width of the range, 42 - 10.
        QCOMPARE(slider()->val, 46 - 36 + int(32.0 * 1370 / 3400));
    }

    // --- the navigation strip ---------------------------------------------------

    void strip_asks_before_leaving_a_running_test()
    {
        open_choice();
        click("Image_random");
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        QVERIFY(shown("Ctrl_theory"));
        for (int i = 0; i <= 3; ++i) {
            click(host_->nav_button(i));
            // The button pressed is remembered in navto while the question is open, and neither
            // the host nor the test behind the card is given up yet.
            QCOMPARE(host_->navto, i);
            QVERIFY(shown("Ctrl_EndTest1"));
            QVERIFY(shown("Ctrl_theory"));
            QVERIFY(host_);
            // The card is put away by hand, so that the next button has to bring it up again.
            child_named<QWidget>(host_, QStringLiteral("Ctrl_EndTest1"))->hide();
        }
        // Quit always asks its own question, and while it is up the strip rests.
        click(host_->nav_button(4));
        QVERIFY(shown("Ctrl_QuitYesNo1"));
        QVERIFY(!shown("Ctrl_EndTest1"));
        // The button is still on show, so the click does reach it and has to be ignored.
        click(host_->nav_button(3));
        QVERIFY(!shown("Ctrl_EndTest1"));
        QVERIFY(shown("Ctrl_theory"));
        QCOMPARE(panels_on_show(), (QStringList{"Ctrl_theory", "Ctrl_QuitYesNo1"}));
    }

    void strip_acts_at_once_without_a_running_test_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("test information") << 1 << QStringList{"Ctrl_Help_Theory_Information1"};
        QTest::newRow("training") << 2 << QStringList{"Ctrl_Help_Theory_Training"};
        QTest::newRow("take a test") << 3 << QStringList{"Ctrl_Random"};
        // Quit lays its card over the topic list and the web page leaves the list as it was, so
        // both rows keep that panel; the others replace it.
        QTest::newRow("quit") << 4 << QStringList{"Ctrl_Test_Topics1", "Ctrl_QuitYesNo1"};
        QTest::newRow("web page") << 6 << QStringList{"Ctrl_Test_Topics1"};
    }

    void strip_acts_at_once_without_a_running_test()
    {
        QFETCH(int, button);
        QFETCH(QStringList, after);
        test_state().theory.topic_name = "Attitude";
        open_choice();
        click("Image_topic");
        // Set after the choice has opened, so that it is still in place when the button is
        // clicked; Take a Test then has to put it back to 0.
        test_state().theory.review_mode = 2;
        click(host_->nav_button(button));
        QCOMPARE(panels_on_show(), after);
        // Only the web page button hands an address to the desktop services, and just once.
        QCOMPARE(opened_.size(), button == 6 ? 1 : 0);
        if (button == 3)
            QCOMPARE(test_state().theory.review_mode, 0);
    }

    void strip_leaves_a_review_of_incorrect_answers_at_once()
    {
        open_choice();
        click("Image_random");
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        // Mode 3 turns the running question screen into a review of incorrect answers, which has
        // no unfinished test to lose, so the strip goes to the choice without asking.
        test_state().theory.review_mode = 3;
        click(host_->nav_button(3));
        QCOMPARE(panels_on_show(), QStringList{"Ctrl_Random"});
    }

    void home_opens_the_main_menu()
    {
        open_host();
        // Set after the host has opened, so the check below shows that Home itself clears it.
        test_state().final_flags.final_test = true;
        click(host_->nav_button(0));
        // The old host may be deleted only through a deferred delete, so it is settled before the
        // pointer is expected to be null.
        settle();
        QVERIFY(!host_);
        QVERIFY(find_form<FormMenu2>());
        QVERIFY(!test_state().final_flags.final_test);
    }

    void strip_pictures_follow_the_pointer()
    {
        open_host();
        PictureButton* info = host_->nav_button(1);
        PictureButton* home = host_->nav_button(0);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), info->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(info, &enter);
        QVERIFY(info->highlighted());
        // No leave event is sent to the first button, so its highlight has to be taken away by the
        // second button's enter event.
        QCoreApplication::sendEvent(home, &enter);
        QVERIFY(home->highlighted());
        QVERIFY(!info->highlighted());
        // Moving over the background picture clears the highlight that is left, again without a
        // leave event sent to the button.
        QTest::mouseMove(child_named(host_, QStringLiteral("Image15")), QPoint(10, 300));
        QVERIFY(!home->highlighted());
    }

    // The close box during a test asks as Quit does; otherwise it ends the program.
    void closing_the_window_asks_during_a_test_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("asks");
        QTest::newRow("question screen") << "question" << true;
        QTest::newRow("review panel") << "review" << true;
        QTest::newRow("results") << "results" << false;
        QTest::newRow("review of incorrect answers") << "incorrect" << false;
    }

    void closing_the_window_asks_during_a_test()
    {
        QFETCH(QString, where);
        QFETCH(bool, asks);
        open_choice();
        click("Image_random");
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        if (where == "review") {
            QTest::keyClick(panel("Ctrl_theory"), Qt::Key_R);
        } else if (where != "question") {
            // One past the last slot means that the slots have run out. A random test then goes to
            // the review panel, and ending it from there leads to the results, where the review of
            // incorrect answers can be opened.
            test_state().theory.current_slot = test_state().theory.test_length + 1;
            host_->end_test();
            child_named<Ctrl_Theory_Review>(host_, QStringLiteral("Ctrl_Review"))->Image_endtest_Click();
            if (where == "incorrect")
                click(child_named(panel("Ctrl_Results1"), QStringLiteral("Image_review")));
        }
        // Taken as the baseline, so the same checks serve both the question screen and the review
        // panel, and Cancel can be shown to restore exactly what was there.
        const QStringList before = panels_on_show();
        QVERIFY(!before.contains("Ctrl_QuitYesNo1"));
        host_->close();
        settle();
        if (!asks) {
            QVERIFY(loaded_forms().isEmpty());
            return;
        }
        QVERIFY(host_);
        QCOMPARE(panels_on_show(), before + QStringList{"Ctrl_QuitYesNo1"});
        // Cancel keeps the test; Yes on the card ends the program as Quit does.
        auto* quit = child_named<ConfirmationCard>(host_, QStringLiteral("Ctrl_QuitYesNo1"));
        click(quit->cancel_button());
        QCOMPARE(panels_on_show(), before);
        // The same card is used for the second close, so Cancel has to hide it and not delete it.
        host_->close();
        click(quit->yes_button());
        settle();
        QVERIFY(loaded_forms().isEmpty());
    }

    // With just the information page open there is no test to lose, so closing ends the program
    // without a question.
    void closing_the_window_ends_the_program()
    {
        open_host();
        QVERIFY(find_form<FormTheoryTest2>());
        host_->close();
        settle();
        QVERIFY(loaded_forms().isEmpty());
    }

    // --- routing the end of the slots ---------------------------------------------

    void end_of_slots_goes_where_the_test_kind_says_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("panel");
        QTest::newRow("practice test: results") << false << 0 << "Ctrl_Results1";
        QTest::newRow("random test: review") << true << 0 << "Ctrl_Review";
        QTest::newRow("review of incorrect answers: results") << true << 3 << "Ctrl_Results1";
    }

    void end_of_slots_goes_where_the_test_kind_says()
    {
        QFETCH(bool, random);
        QFETCH(int, mode);
        QFETCH(QString, panel);
        open_choice();
        click(random ? "Image_random" : "Image_topic");
        if (!random)
            click(tile(0));
        click(child_named(count_screen(), QStringLiteral("Image_next")));
        // Set once the test is running, because starting from the choice would have reset it. The
        // third row therefore begins as an ordinary random test and differs from the second only
        // when it ends.
        test_state().theory.review_mode = mode;
        // Stepping past the last slot stands in for answering the whole test, so no answers are
        // stored.
        test_state().theory.current_slot = test_state().theory.test_length + 1;
        host_->end_test();
        QCOMPARE(panels_on_show(), QStringList{panel});
        if (!random) {
            // Nothing answered: scored as none right.
            QCOMPARE(test_state().theory.score_count, 0);
        }
    }

    // --- the home screen's entries --------------------------------------------------

    void home_screen_opens_a_fresh_host_on_the_count_screen_init()
    {
        auto* menu = load_form<FormMenu2>(test_app());
        // An older host is left in place beside the menu, to show that entering the section
        // replaces it and does not show it again.
        auto* old = new FormTheoryTest2(test_app().theory_values());
        QPointer<FormTheoryTest2> old_host(old);
        open_theory_section(test_app(), menu);
        settle();
        QVERIFY(!old_host);
        QVERIFY(!find_form<FormMenu2>());
        // Points the helpers at the new host, since panels_on_show() looks through host_.
        host_ = find_form<FormTheoryTest2>();
        QVERIFY(host_);
        QCOMPARE(panels_on_show(), QStringList{"Ctrl_Help_Theory_Information1"});
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The include after it
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTheorySetup)
#include "tst_theory_setup.moc"
