/*
 * Tests the "show me" section in three layers: the paging rules on their own, the question texts
 * and pictures, and the real form driven by clicks and keys. The form tests put a profile into the
 * shared test_state(), open the section, press Start, reveal an answer and then call Timer1_Timer
 * themselves, since Next opens on a tick and not on the reveal. State and the profile folder are
 * reset before a test, and forms are unloaded after it, so the tests do not depend on their order.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "support/test_app.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// A progress string of 33 characters, all 'f'. The page two test expects the character at index 29
// to become 't' and the other 32 to stay.
const QString kFresh(33, QLatin1Char('f'));

// Deferred deletes are sent by type first, because processEvents called outside a running event
// loop can leave them queued. Without this, forms closed with deleteLater would still be found by
// the checks that follow.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Moves through the question pages as a user would: reveal, wait one tick, Next.
void reveal_and_tick(QuestionPaging& paging, bool& answer_visible)
{
    // The flag is passed by reference and tick may clear it: it comes back false where Next opened
    // and stays true on the last page. Callers check it afterwards and press Next themselves.
    answer_visible = true;
    paging.tick(answer_visible);
}
} // namespace

class TestShowme : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Fills in the profile before opening the section, so the form is built for the wanted test
    // type. A form that is not exposed in time gives a warning and the test goes on. The caller
    // does not delete the form; cleanup unloads it.
    static Form_Showme* open_form(const QString& type = QStringLiteral("Car"))
    {
        test_state().profile.profile_type = type;
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = kFresh;
        auto* form = open_showme_section(test_app(), nullptr);
        if (!QTest::qWaitForWindowExposed(form))
            qWarning("form not exposed");
        return form;
    }

    // Presses Start, which swaps the guide for the questions, and hands back the questions control
    // that belongs to the form.
    static Ctrl_showme* start(Form_Showme* form)
    {
        QTest::mouseClick(form->nav_button(1), Qt::LeftButton);
        return form->questions();
    }

    // Presses the Answer button of whichever page is current. Next stays closed until the
    // following tick, so callers run Timer1_Timer before they go on.
    static void reveal(Ctrl_showme* pages)
    {
        QTest::mouseClick(pages->page_widget(pages->current_page())->answer_button(), Qt::LeftButton);
    }

    // The closing '1' is added separately because "%11" in the pattern would be read as place
    // marker 11. Page 3 gives "Ctrl_Help_Show_me31".
    static QWidget* guide_page(Ctrl_ShowMeHelp* guide, int page)
    {
        return guide->findChild<QWidget*>(QStringLiteral("Ctrl_Help_Show_me%1").arg(page) + QLatin1Char('1'));
    }

    // isVisible is false as soon as a parent is hidden, so these two answers mean something only
    // while the control itself is on screen.
    static bool previous_shown(Ctrl_prev_next* buttons) { return buttons->previous_button()->isVisible(); }
    static bool next_shown(Ctrl_prev_next* buttons) { return buttons->next_button()->isVisible(); }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        // Must come before anything asks for a standard path, so that the run keeps to Qt's test
        // locations and leaves the user's own settings alone.
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
        // Home and the other ways between sections, as start-up ties them.
        app_ = std::make_unique<TestApp>();
    }

    // Qt Test runs this before each test function and again for each data row, so a row starts
    // with default values and no progress.
    void init()
    {
        test_state() = AppState{};
        // dir_ lasts for the whole run, so the folder written by an earlier test has to go.
        // Otherwise a saved progress string could satisfy a later check.
        QDir(dir_.filePath(QStringLiteral("home"))).removeRecursively();
        test_state().profile.profile_path = dir_.filePath(QStringLiteral("home/kerbo/orvan.ini"));
    }

    // Runs even when a check failed and left the test function early, which is why forms are
    // unloaded here and not at the end of the tests.
    void cleanup()
    {
        unload_all_forms();
        settle();
    }

    // --- rules, without a display ---

    void question_pages_open_one_at_a_time_data()
    {
        // The last row fixes the rule for types: "Bike" matches with its exact spelling, and
        // "bike" gets the 13 car pages.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("pages");
        QTest::newRow("Car") << "Car" << 13;
        QTest::newRow("ADI") << "ADI" << 13;
        QTest::newRow("Bike") << "Bike" << 10;
        QTest::newRow("bike spelt otherwise is a car") << "bike" << 13;
    }

    // Walks from page 1 to the last page, then takes one step back. For Bike the loop makes nine
    // moves and ends on page 10.
    void question_pages_open_one_at_a_time()
    {
        QFETCH(QString, type);
        QFETCH(int, pages);
        QuestionPaging paging;
        paging.restart(type);
        bool answer_visible = false;
        QCOMPARE(paging.last_page, pages);
        // Page numbers index the question list, so the last page and the size of the list have to
        // agree or the final page would have no question.
        QCOMPARE(showme_questions(type).size(), pages);
        for (int page = 1; page < pages; ++page) {
            QVERIFY(!paging.next()); // closed until the answer is seen
            // A tick without a revealed answer must report no change and leave Next closed.
            QVERIFY(!paging.tick(answer_visible));
            reveal_and_tick(paging, answer_visible);
            // Opening Next uses the reveal up. If the flag stayed true, the next page would open
            // without its answer being seen.
            QVERIFY(!answer_visible);
            QVERIFY(paging.next());
            QCOMPARE(paging.page, page + 1);
            QVERIFY(paging.previous_active);
        }
        // The last page: a reveal opens nothing and stays pending...
        reveal_and_tick(paging, answer_visible);
        QVERIFY(!paging.next_active);
        QVERIFY(answer_visible);
        // ...until a step back, where it opens Next without a new reveal.
        QVERIFY(paging.previous());
        QVERIFY(!paging.next_active);
        // The flag is still true from the last page, so one tick opens Next here. With 13 pages
        // this happens on page 12.
        QVERIFY(paging.tick(answer_visible));
        QVERIFY(paging.next_active);
        QCOMPARE(paging.page, pages - 1);
    }

    void home_and_end_keep_to_the_pages_already_opened_data()
    {
        // Trace of "rrrhe": three r moves go from page 1 to 4, h returns to 1, and e goes to 4
        // because that is the furthest page opened, not the last of the 13.
        QTest::addColumn<QString>("moves"); // r reveal + tick + next, p previous, h Home, e End
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("previous");
        QTest::newRow("End before any reveal stays") << "e" << 1 << false;
        QTest::newRow("End returns to the furthest") << "rrrhe" << 4 << true;
        QTest::newRow("Home goes back to 1") << "rrh" << 1 << false;
        QTest::newRow("End after stepping back") << "rrrpp"
                                                    "e"
                                                 << 4 << true;
    }

    // Plays the letters of a row on one paging object, then checks where it stands. A letter other
    // than r, p or h counts as End.
    void home_and_end_keep_to_the_pages_already_opened()
    {
        QFETCH(QString, moves);
        QFETCH(int, page);
        QFETCH(bool, previous);
        QuestionPaging paging;
        paging.restart(QStringLiteral("Car"));
        bool answer_visible = false;
        for (QChar m : moves) {
            if (m == 'r') {
                // Reveal and tick must come before next(), which refuses to move while the page's
                // answer is unseen.
                reveal_and_tick(paging, answer_visible);
                paging.next();
            } else if (m == 'p') {
                paging.previous();
            } else if (m == 'h') {
                paging.first();
            } else {
                paging.furthest_page();
            }
        }
        QCOMPARE(paging.page, page);
        QCOMPARE(paging.previous_active, previous);
        QVERIFY(!paging.next_active); // every arrival asks for the answer again
    }

    void every_page_is_written_and_pictured_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("page");
        // Gives one row per page, named like "Car 1" or "Bike 10", so a failure names the page at
        // fault.
        for (const QString& type : {QStringLiteral("Car"), QStringLiteral("Bike")})
            for (int page = 1; page <= showme_page_count(type); ++page)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(type).arg(page))) << type << page;
    }

    void every_page_is_written_and_pictured()
    {
        QFETCH(QString, type);
        QFETCH(int, page);
        // Pages count from 1 and the list from 0, hence the minus one.
        const ShowmeQuestion& q = showme_questions(type).at(page - 1);
        // A full stop followed by one space is accepted as an ending too.
        QVERIFY(q.question.endsWith(QLatin1Char('.')) || q.question.endsWith(QLatin1String(". ")));
        QVERIFY(q.answer.size() > 60);
        // The && binds tighter than the ?:, so Car page 1 must have two pictures and the other
        // pages in these rows one.
        QCOMPARE(q.pictures.size(), type == QLatin1String("Car") && page == 1 ? 2 : 1);
        for (const QString& name : q.pictures) {
            // A name that cannot be read becomes empty bytes, which decode to a null image, so a
            // missing picture and a damaged one fail at the same check, with the name in the
            // message.
            const QImage image = QImage::fromData(read_resource(name).value_or(QByteArray()));
            QVERIFY2(!image.isNull(), qPrintable(name));
            QVERIFY(image.width() <= 240 && image.height() <= 180);
        }
    }

    void a_missing_picture_leaves_the_answer_readable()
    {
        const ShowmeQuestion question{
            QStringLiteral("Tell me something."), QStringLiteral("This."), {QStringLiteral("NOSUCHPICTURE")}};
        // Also a check: Qt Test fails the function if this warning is not given. It has to be set
        // before the page is built or answered, or the message could come too early.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NOSUCHPICTURE")));
        ShowmeQuestionPage page(QStringLiteral("page"), 1, question);
        QSignalSpy answered(page.answer_control(), &Ctrl_Answer::answer_click);
        page.answer_click();
        QVERIFY(page.answer_shown());
        QCOMPARE(answered.count(), 1);
        // The page is never shown, so isVisible would be false for both labels. isHidden tells
        // whether the label itself was hidden.
        QVERIFY(!page.findChild<QLabel*>(QStringLiteral("Label_answer"))->isHidden());
        QVERIFY(page.findChild<QLabel*>(QStringLiteral("Image_answer(0)"))->isHidden());
    }

    // --- the form ---

    void opens_on_the_guide_and_pages_through_it()
    {
        auto* form = open_form();
        QCOMPARE(form->windowTitle(), QStringLiteral("Kerbo! with Orvan"));
        Ctrl_ShowMeHelp* guide = form->guide();
        QVERIFY(guide->isVisible());
        QVERIFY(!form->questions()->isVisible());
        QVERIFY(guide_page(guide, 1)->isVisible());
        QVERIFY(!previous_shown(guide->prev_next()));
        QVERIFY(next_shown(guide->prev_next()));

        // Three clicks lead from page 1 to page 4. The fourth round finds Next gone and does
        // nothing, which keeps the loop from clicking a hidden button.
        for (int i = 0; i < 4; ++i)
            if (next_shown(guide->prev_next()))
                QTest::mouseClick(guide->prev_next()->next_button(), Qt::LeftButton);
        QCOMPARE(guide->sequence().page(), 4);
        QVERIFY(!next_shown(guide->prev_next()));
        for (int page = 1; page <= 4; ++page)
            QCOMPARE(guide_page(guide, page)->isVisible(), page == 4);

        // The keyboard, with the focus left where the vanished Next put it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(guide->sequence().page(), 1);
        // From page 1, Page Down goes to 2 and Right to 3; Left then steps back to 2 and End goes
        // to 4.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(guide->sequence().page(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(guide->sequence().page(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(guide->sequence().page(), 4);

        // Help brings the guide back at its first page.
        start(form);
        // The questions are started first, so this shows both that Help takes their place and that
        // the guide forgets page 4, where End had left it.
        QTest::mouseClick(form->nav_button(2), Qt::LeftButton);
        QVERIFY(guide->isVisible());
        QVERIFY(!form->questions()->isVisible());
        QCOMPARE(guide->sequence().page(), 1);
    }

    // The guide's words fit the machine of the profile's test type.
    void the_guide_speaks_of_the_profiles_machine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("not_said");
        QTest::newRow("Car") << "Car"
                             << "bonnet"
                             << "rider";
        QTest::newRow("ADI") << "ADI"
                             << "bonnet"
                             << "rider";
        QTest::newRow("Bike") << "Bike"
                              << "drive chain"
                              << "car";
    }

    void the_guide_speaks_of_the_profiles_machine()
    {
        QFETCH(QString, type);
        QFETCH(QString, said);
        QFETCH(QString, not_said);
        auto* form = open_form(type);
        QString text;
        // Takes in labels of guide pages that are not showing as well, so an unfitting word on a
        // later page is found too.
        for (const QLabel* label : form->guide()->findChildren<QLabel*>())
            text += label->text() + QLatin1Char('\n');
        QVERIFY2(text.contains(said, Qt::CaseInsensitive), qPrintable(text));
        // The word boundaries matter: without them "car" would also be found inside words such as
        // "careful". The wanted phrase above is looked up as plain text.
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(not_said),
                                      QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!text.contains(word), qPrintable(text));
    }

    void next_opens_within_one_tick_of_the_answer()
    {
        auto* form = open_form();
        // If Start left this flag set, the first tick below would open Next before the learner has
        // seen the answer.
        form->questions()->set_answer_visible(true); // left over from elsewhere: Start clears it
        Ctrl_showme* pages = start(form);
        QVERIFY(pages->isVisible());
        QVERIFY(!form->guide()->isVisible());
        QVERIFY(pages->timer()->isActive());
        // The form ticks by itself every 100 ms. The test calls the tick directly so that it need
        // not wait for the timer.
        QCOMPARE(pages->timer()->interval(), 100);
        ShowmeQuestionPage* first = pages->page_widget(1);
        QCOMPARE(first->objectName(), QStringLiteral("Ctrl_Help_Show_me_car11"));
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("Label_caption"))->text(),
                 QStringLiteral("Question 1"));
        QVERIFY(!first->answer_shown());
        QVERIFY(!previous_shown(pages->prev_next()));
        QVERIFY(!next_shown(pages->prev_next()));
        pages->Timer1_Timer();
        QVERIFY(!next_shown(pages->prev_next()));

        // The answer by keyboard: the focus waits on the Answer button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(first->answer_shown());
        // The pictures count from 0, so this is the second of the two on the first car page.
        QVERIFY(first->findChild<QLabel*>(QStringLiteral("Image_answer(1)"))->isVisible());
        QVERIFY(!next_shown(pages->prev_next()));
        pages->Timer1_Timer();
        QVERIFY(next_shown(pages->prev_next()));
        // The tick that opened Next has taken the reveal back, so page 2 will ask for its own.
        QVERIFY(!pages->answer_visible());
    }

    void page_two_marks_the_section_and_asks_again()
    {
        auto* form = open_form();
        Ctrl_showme* pages = start(form);
        // Opening the questions on page 1 is not yet progress; the mark is made on reaching page
        // 2.
        QCOMPARE(test_state().profile.progress_string, kFresh);
        reveal(pages);
        pages->Timer1_Timer();
        QTest::mouseClick(pages->prev_next()->next_button(), Qt::LeftButton);
        QCOMPARE(pages->current_page(), 2);
        QVERIFY(pages->page_widget(2)->isVisible());
        QVERIFY(!pages->page_widget(1)->isVisible());

        QString marked = kFresh;
        marked[29] = QLatin1Char('t');
        QCOMPARE(test_state().profile.progress_string, marked);
        // The mark must reach the profile's file as well as memory. For the label "Learner" with
        // type Car, the key read here is "CLearner".
        QCOMPARE(read_ini_value(test_state().profile.profile_path, QStringLiteral("orvan"),
                                QStringLiteral("CLearner")),
                 marked);
        QVERIFY(!pages->page_widget(2)->answer_shown());
        QVERIFY(!next_shown(pages->prev_next()));

        // Back on page 1 the answer is hidden again and Next waits for it.
        QTest::mouseClick(pages->prev_next()->previous_button(), Qt::LeftButton);
        QCOMPARE(pages->current_page(), 1);
        QVERIFY(!pages->page_widget(1)->answer_shown());
        // This tick proves that going back cleared the earlier reveal; a flag left set would open
        // Next here.
        pages->Timer1_Timer();
        QVERIFY(!next_shown(pages->prev_next()));
        QVERIFY(!previous_shown(pages->prev_next()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        pages->Timer1_Timer();
        QVERIFY(next_shown(pages->prev_next()));
    }

    void bike_profiles_get_ten_motorcycle_pages()
    {
        auto* form = open_form(QStringLiteral("Bike"));
        Ctrl_showme* pages = start(form);
        QCOMPARE(pages->last_page(), 10);
        // Page 10 exists and 11 does not: asking past the last page gives null, so callers must
        // keep within last_page().
        QVERIFY(pages->page_widget(10));
        QVERIFY(!pages->page_widget(11));
        QCOMPARE(pages->page_widget(1)->objectName(), QStringLiteral("Ctrl_Help_Show_me_bike11"));
        // Nine rounds lead from page 1 to 10. The Right key acts as Next, so a round moves on only
        // if its tick has opened Next.
        for (int page = 1; page < 10; ++page) {
            reveal(pages);
            pages->Timer1_Timer();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        }
        QCOMPARE(pages->current_page(), 10);
        QVERIFY(pages->page_widget(10)->isVisible());
        QCOMPARE(pages->page_widget(10)->findChild<QLabel*>(QStringLiteral("Label_caption"))->text(),
                 QStringLiteral("Question 10"));
        reveal(pages);
        pages->Timer1_Timer();
        QVERIFY(!next_shown(pages->prev_next()));
        QVERIFY(test_state().profile.progress_string.at(29) == QLatin1Char('t'));

        // Start begins again at page 1.
        QTest::mouseClick(form->nav_button(1), Qt::LeftButton);
        // The reveal on page 10 was left pending, so Start has to clear both the page and the
        // flag.
        QCOMPARE(pages->current_page(), 1);
        QVERIFY(!pages->answer_visible());
    }

    void without_a_profile_only_quit_reacts()
    {
        auto* form = open_form();
        // Done after opening because open_form sets a label. An empty label is what counts as
        // having no profile here.
        test_state().profile.profile_label.clear();
        // These are Home, Start and Help. None of them may change the screen, and settle gives a
        // delayed change the chance to show itself before the check.
        for (int i : {0, 1, 2})
            QTest::mouseClick(form->nav_button(i), Qt::LeftButton);
        settle();
        QCOMPARE(loaded_forms(), QList<KForm*>{form});
        QVERIFY(form->guide()->isVisible());
        // Button 4 brings up the quit question, which works without a profile; cancelling it
        // returns to the guide.
        QTest::mouseClick(form->nav_button(4), Qt::LeftButton);
        auto* quit = form->findChild<QWidget*>(QStringLiteral("Ctrl_QuitYesNo1"));
        QVERIFY(quit->isVisible());
        QTest::mouseClick(quit->findChild<QWidget*>(QStringLiteral("Image_cancel(0)")), Qt::LeftButton);
        QVERIFY(!quit->isVisible());
        QVERIFY(form->guide()->isVisible());
    }

    void the_close_box_ends_the_program()
    {
        auto* form = open_form();
        auto* left_behind = new FormMenu2(test_app()); // a form still loaded in the background
        Q_UNUSED(left_behind);
        // close() answers false because the form does not accept the request itself; the forms are
        // unloaded instead and are gone after settle.
        QVERIFY(!form->close()); // the user's close request: every form goes
        settle();
        QVERIFY(loaded_forms().isEmpty());
    }

    void home_screen_opens_it_and_home_returns()
    {
        // The profile is set by hand since this test begins at the home screen and not through
        // open_form.
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = kFresh;
        auto* menu = load_form<FormMenu2>(test_app());
        menu->show();
        QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("Label_showme")), Qt::LeftButton);
        settle();
        auto* form = find_form<Form_Showme>();
        QVERIFY(form);
        // The list holds one form, so the menu must have been unloaded and not just covered.
        QCOMPARE(loaded_forms(), QList<KForm*>{form});
        QVERIFY(form->isVisible());

        QTest::mouseClick(form->nav_button(0), Qt::LeftButton);
        settle();
        QCOMPARE(loaded_forms().size(), 1);
        QVERIFY(find_form<FormMenu2>());
        QVERIFY(
            find_form<FormMenu2>()->findChild<QWidget*>(QStringLiteral("Ctrl_Driving_Wheel1"))->isVisible());
    }
};

// Supplies main with a widget application. The .moc include below is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestShowme)
#include "tst_showme.moc"
