/*
 * Drives the main menu's progress chart with simulated clicks and keys, then checks which lights
 * are lit, what each click opens and what the shared state holds afterwards. The screen tests
 * start in chart_menu, which writes a profile into test_state(), builds the menu and opens the
 * chart; click_light then presses one light by its control name. A light either shows a panel
 * inside the menu, or opens another form and leaves the menu unloading. The state and the loaded
 * forms are global, so init resets the first and cleanup takes down the second around every test
 * row.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "support/FakeMediaPlayer.h"
#include "support/test_app.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Builds the 33-letter progress string from 1-based positions: {1, 4} gives "tfft" followed by 29
// times "f". A position outside 1 to 33 would index outside the string, and the order or
// repetition of positions makes no difference.
QString progress_with(const QList<int>& positions)
{
    QString progress(33, QLatin1Char('f'));
    for (int p : positions)
        progress[p - 1] = QLatin1Char('t');
    return progress;
}

// Where Tab goes from `widget`.
QWidget* next_tab_stop(QWidget* widget)
{
    // The focus chain is a ring, so the walk ends when it comes back to the starting widget.
    // Hidden, disabled and click-only widgets are in the ring too and have to be stepped over, as
    // the Tab key does. The result is null when no other widget qualifies.
    for (QWidget* w = widget->nextInFocusChain(); w && w != widget; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

// Finishes pending work. Deferred deletions are sent by name because processEvents alone does not
// deliver the ones posted by deleteLater at this level; ordinary events, such as layout requests,
// follow once those widgets are gone.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. The helpers stay outside the slots section so that
// they are not run as tests.
class TestProgressChart : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The main menu of a chosen profile, on its progress chart.
    FormMenu2* chart_menu(const QString& type, const QList<int>& passed = {})
    {
        // The profile is in place before the menu is constructed, so the menu and its chart start
        // from these values and not from the blank ones that init leaves.
        test_state().profile.profile_type = type;
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = progress_with(passed);
        // The tests don't delete the menu. It stays usable through the returned pointer until
        // cleanup unloads the forms and settle runs the deletions.
        auto* menu = new FormMenu2(test_app());
        menu->show();
        // Navigation button 1 is the way to the chart; pressing it again later shows the chart
        // anew, which the locking test relies on.
        QTest::mouseClick(menu->nav_button(1), Qt::LeftButton);
        return menu;
    }

    static Ctrl_Progress_Chart* chart(FormMenu2* menu)
    {
        return menu->findChild<Ctrl_Progress_Chart*>(QStringLiteral("Ctrl_Progress_Chart1"));
    }

    static void click_light(FormMenu2* menu, const QString& name)
    {
        // A failed check returns from this helper only: the click is left out, but the calling
        // test carries on and is already marked as failed.
        Ctrl_light* light = chart(menu)->light(name);
        QVERIFY2(light && light->isVisible(), qPrintable(name));
        // The click goes to the light's focus target, the same widget that takes the keyboard
        // focus and carries the accessible name, and not to the light itself.
        QTest::mouseClick(light->focus_target(), Qt::LeftButton);
    }

    // A null root or an unknown name counts as not shown. A negated check therefore passes as well
    // when the panel has not been created, while a positive one needs the widget and its parents
    // to be visible.
    static bool shown(QWidget* root, const QString& name)
    {
        QWidget* widget = root ? root->findChild<QWidget*>(name) : nullptr;
        return widget && widget->isVisible();
    }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The settings path affects only QSettings objects made after this call, so it has to come
        // before the TestApp below. The temporary directory is removed together with the test
        // object.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("settings")));
        set_wait_time_scale(0);
        init_content_resources();
        // The widget argument is ignored. The fake player is built with the owner it is handed, so
        // no real media back end is needed for the forms that play video.
        set_media_player_factory([](QWidget*, QObject* owner) { return new FakeMediaPlayer(owner); });
        app_ = std::make_unique<TestApp>();
    }

    // An empty function takes the fake player's factory out again. app_ is still alive here and
    // goes with the test object.
    void cleanupTestCase() { set_media_player_factory({}); }

    void init()
    {
        // Assigning a fresh AppState clears the flags a former row may have set, such as
        // from_chart, signs_mode or final_test, which later tests expect to start out false.
        test_state() = AppState{};
        test_state().profile.profile_path = dir_.filePath(QStringLiteral("orvan.ini"));
        clear_reported_problem();
    }

    void cleanup()
    {
        // The forms are unloaded first, then settle carries out their deletion, so the next row
        // starts with no window left over. The scale returns to 1.0 last, or a row laid out at
        // 1.75 would pass its size on to the next test. This runs after a failed test too.
        unload_all_forms();
        settle();
        set_layout_scale(1.0);
    }

    // Letters 1 to 17 belong to Ctrl_Theory(0) to (16) and letters 18 to 28 to Ctrl_hazard(0) to
    // (10). Letter 4, for example, lights Ctrl_Theory(3), "Alertness". The single lights take 29
    // Help, 30 Show me, Tell me, 31 Sign Checker and 33 Guidelines.
    void lights_show_the_progress_letters_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("passed");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("letters 1, 4, 18, 29, 33")
            << "Car" << QList<int>{1, 4, 18, 29, 33}
            << QStringList{"Test Info", "Alertness", "Hazard Help", "Help", "Guidelines"};
        // Position 32 is part of the string but has no light, so marking it must not shift or
        // light a neighbour.
        QTest::newRow("letter 32 lights nothing") << "Car" << QList<int>{32} << QStringList{};
        QTest::newRow("the last of each array and the single lights")
            << "Bike" << QList<int>{17, 28, 30, 31}
            << QStringList{"Vehicle Loading", "Assessment 4", "Show me, Tell me", "Sign Checker"};
        QTest::newRow("ADI: letter 13 lights Publications")
            << "ADI" << QList<int>{13} << QStringList{"Publications"};
        // These four letters belong to Ctrl_Theory(13) to (16), which an ADI profile does not
        // show.
        QTest::newRow("ADI: letters 14 to 17 have no light")
            << "ADI" << QList<int>{14, 15, 16, 17} << QStringList{};
    }

    void lights_show_the_progress_letters()
    {
        QFETCH(QString, type);
        QFETCH(QList<int>, passed);
        QFETCH(QStringList, lit);
        FormMenu2* menu = chart_menu(type, passed);
        // Only lights that are both visible and lit are gathered. Both lists are sorted because
        // child order has nothing to do with the order in which a row names its lights.
        QStringList on;
        for (Ctrl_light* light : chart(menu)->findChildren<Ctrl_light*>())
            if (light->isVisible() && light->Light())
                on << light->Text();
        on.sort();
        lit.sort();
        QCOMPARE(on, lit);
        // Checked in every row, so the Car and Bike rows also prove that the topics hidden for ADI
        // are present for the other types.
        QCOMPARE(chart(menu)->light(QStringLiteral("Ctrl_Theory(13)"))->isVisible(), type != "ADI");
    }

    void adi_profiles_see_their_ten_topics()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("ADI"));
        QStringList captions;
        // Indexes 3 to 12 are the ten topic lights, letters 4 to 13. ADI gives them its own
        // captions, so index 3 reads "Road Procedure" where a Car profile has "Alertness".
        for (int i = 3; i <= 12; ++i)
            captions << chart(menu)->light(QStringLiteral("Ctrl_Theory(%1)").arg(i))->Text();
        QCOMPARE(captions, (QStringList{"Road Procedure", "Car Control", "Mechanical", "Pedestrians", "Signs",
                                        "Driving Test", "Law", "Mobility", "Instruction", "Publications"}));
        for (int i = 13; i <= 16; ++i)
            QVERIFY(!chart(menu)->light(QStringLiteral("Ctrl_Theory(%1)").arg(i))->isVisible());
    }

    void the_chart_names_the_user_and_reads_aloud()
    {
        // Only letter 4 is passed, so Ctrl_Theory(3) must read as passed and its neighbour
        // Ctrl_Theory(4), letter 5, as not passed. A slip of one position would swap the two.
        FormMenu2* menu = chart_menu(QStringLiteral("Car"), {4});
        QCOMPARE(menu->findChild<QLabel*>(QStringLiteral("Label_uname"))->text(),
                 QStringLiteral("Learner(Car)"));
        QCOMPARE(chart(menu)->light(QStringLiteral("Ctrl_Theory(3)"))->focus_target()->accessibleName(),
                 QStringLiteral("Alertness: passed"));
        QCOMPARE(chart(menu)->light(QStringLiteral("Ctrl_Theory(4)"))->focus_target()->accessibleName(),
                 QStringLiteral("Attitude: not passed yet"));
    }

    // The explanation under the lights ends inside the window and its text
    // fits its box at every size the window is laid out at.
    void explanation_fits_at_every_size_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("laid-out size") << 1.0;
        QTest::newRow("1280 x 800") << 1.25;
        QTest::newRow("1366 x 768") << 1.125;
        QTest::newRow("1920 x 1080") << 1.75;
    }

    void explanation_fits_at_every_size()
    {
        QFETCH(double, scale);
        // The scale is set before the menu is built, so the first check sees a form laid out at
        // that size from the start.
        set_layout_scale(scale);
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        // The label is looked up again on each call, so no pointer is held across the change of
        // scale. A failed check inside returns from the lambda only, and the second call still
        // runs.
        auto fits = [&] {
            settle();
            auto* explain = menu->findChild<QLabel*>(QStringLiteral("Label_explain"));
            QVERIFY(explain && explain->isVisible());
            const QRect in_window(explain->mapTo(menu, QPoint(0, 0)), explain->size());
            // QRect::bottom() is top + height - 1, hence the strict comparison. A label at 560
            // with height 40 ends at 599 and just fits a window 600 high.
            QVERIFY2(in_window.bottom() < menu->height(), qPrintable(QString::number(in_window.bottom())));
            const QRect box = explain->contentsRect();
            // With word wrap the text is broken at the width of the box, but the returned height
            // may exceed the box. That excess is what shows text being cut off.
            const QRect needed =
                QFontMetrics(explain->font()).boundingRect(box, Qt::TextWordWrap, explain->text());
            QVERIFY2(needed.height() <= box.height(),
                     qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(box.height())));
        };
        fits();
        // A step of the zoom keys refits it.
        change_window_scale(-1);
        fits();
    }

    void tab_walks_the_grid_then_the_tests()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        Ctrl_Progress_Chart* panel = chart(menu);
        QWidget* first = panel->light(QStringLiteral("Ctrl_Theory(0)"))->focus_target();
        QCOMPARE(first->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Two pairs of neighbours stand for the grid: 0 to 1 at its start and 6 to 7 further on.
        QCOMPARE(next_tab_stop(first), panel->light(QStringLiteral("Ctrl_Theory(1)"))->focus_target());
        QCOMPARE(next_tab_stop(panel->light(QStringLiteral("Ctrl_Theory(6)"))->focus_target()),
                 panel->light(QStringLiteral("Ctrl_Theory(7)"))->focus_target());
        QWidget* last_light = panel->light(QStringLiteral("Ctrl_sign"))->focus_target();
        // The sign light is the last light in the Tab order. After it come the test pictures,
        // Image_theory first and Image_hazard second.
        QCOMPARE(next_tab_stop(last_light)->objectName(), QStringLiteral("Image_theory"));
        QCOMPARE(next_tab_stop(next_tab_stop(last_light))->objectName(), QStringLiteral("Image_hazard"));

        // Enter on a focused light acts as a click.
        QTest::keyClick(panel->light(QStringLiteral("Ctrl_about"))->focus_target(), Qt::Key_Return);
        QVERIFY(shown(menu, QStringLiteral("Ctrl_Help_Main1")));
    }

    void next_step_follows_the_recommended_order_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("passed");
        QTest::addColumn<QString>("next");
        QList<int> everything;
        for (int p = 1; p <= 33; ++p)
            everything << p;
        // progress_with ignores the order of this list, but the "random" row below takes its first
        // four entries with mid(0, 4), so 29, 33, 1 and 2 must stay in front.
        QList<int> theory_done{29, 33, 1, 2, 3, 31};
        for (int p = 4; p <= 17; ++p)
            theory_done << p;
        // ADI has no lights for letters 14 to 17, so its theory part is complete at 13.
        QList<int> adi_done{29, 33, 1, 2, 3, 31};
        for (int p = 4; p <= 13; ++p)
            adi_done << p;
        QTest::newRow("a new user starts with Help") << "Car" << QList<int>{} << "Help";
        QTest::newRow("help pages read: the guidelines") << "Car" << QList<int>{29} << "Guidelines";
        QTest::newRow("then the test information") << "Car" << QList<int>{29, 33} << "Test Info";
        // Letter 3, Random, is still open here, yet the answer is the topic of letter 5: the
        // topics come before Random.
        QTest::newRow("topics in their order") << "Car" << QList<int>{29, 33, 1, 2, 4} << "Attitude";
        QTest::newRow("random after the topics")
            << "Bike"
            << (theory_done.mid(0, 4) + QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
            << "Random";
        // Letters 18 and 19 are both open, and the step named is Hazard Guidelines, letter 19, and
        // not Hazard Help, letter 18. The recommended order is not simply the order of the
        // letters.
        QTest::newRow("theory done: hazard guidelines") << "Car" << theory_done << "Hazard Guidelines";
        QTest::newRow("ADI: no topic after Publications") << "ADI" << adi_done << "Hazard Guidelines";
        // mid(0, 29) gives 1 to 29, so 30 and 32 are left open. Only 30 has a light, and it is the
        // one recommended.
        QTest::newRow("all but Show me, Tell me")
            << "Car" << everything.mid(0, 29) + QList<int>{31, 33} << "Show me, Tell me";
        // An empty name means there is no step left to recommend.
        QTest::newRow("everything passed") << "Car" << everything << "";
    }

    void next_step_follows_the_recommended_order()
    {
        QFETCH(QString, type);
        QFETCH(QList<int>, passed);
        test_state().profile.profile_type = type;
        test_state().profile.progress_string = progress_with(passed);
        // chart_next_step works from the profile alone, so these rows need no menu and set only
        // the two fields it is tested on.
        QTEST(chart_next_step(test_state().profile), "next");
    }

    void one_click_locks_the_chart_until_it_is_shown_again()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        Ctrl_Progress_Chart* panel = chart(menu);
        click_light(menu, QStringLiteral("Ctrl_about"));
        QVERIFY(shown(menu, QStringLiteral("Ctrl_Help_Main1")));
        QVERIFY(test_state().theory.from_chart);
        // The handlers are called directly, so it is the lock that stops them and not a covered or
        // hidden widget that fails to receive a mouse click.
        panel->Ctrl_guidelines_Click();
        panel->Image_final_Click();
        QVERIFY(shown(menu, QStringLiteral("Ctrl_Help_Main1")));
        QVERIFY(!shown(menu, QStringLiteral("Ctrl_Help_Guidelines")));
        // Image_final would have opened the theory form, so a list holding just the menu shows
        // that the second call did nothing either.
        QCOMPARE(loaded_forms(), QList<KForm*>{menu});

        // Showing the chart again clears from_chart, and with it the lock, so the light refused
        // above now opens its page.
        QTest::mouseClick(menu->nav_button(1), Qt::LeftButton);
        QVERIFY(!test_state().theory.from_chart);
        click_light(menu, QStringLiteral("Ctrl_guidelines"));
        QVERIFY(shown(menu, QStringLiteral("Ctrl_Help_Guidelines")));
    }

    void a_section_that_cannot_start_leaves_the_chart_usable()
    {
        // A hand-edited profile of a type with no question bank.
        FormMenu2* menu = chart_menu(QStringLiteral("Van"));
        // The section fails to load its questions, and the problem is reported in place of a new
        // form.
        click_light(menu, QStringLiteral("Ctrl_Theory(3)"));
        QVERIFY(!last_reported_problem().isEmpty());
        QCOMPARE(loaded_forms(), QList<KForm*>{menu});
        // The click must not leave the lock behind after a failed start, or the Help light pressed
        // next would do nothing.
        QVERIFY(!test_state().theory.from_chart);
        click_light(menu, QStringLiteral("Ctrl_about"));
        QVERIFY(shown(menu, QStringLiteral("Ctrl_Help_Main1")));
    }

    // A topic of 0 means the row has no topic to check. For topic lights the number is the light's
    // index less 2: Ctrl_Theory(7) is topic 5 and Ctrl_Theory(16) is topic 14. Random and topic
    // tests share the question-count panel, so the random column tells them apart.
    void theory_lights_open_their_screens_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("topic");
        QTest::newRow("Test Info") << "Ctrl_Theory(0)"
                                   << "Ctrl_Help_Theory_Information1" << false << 0;
        QTest::newRow("Training") << "Ctrl_Theory(1)"
                                  << "Ctrl_Help_Theory_Training" << false << 0;
        QTest::newRow("Random") << "Ctrl_Theory(2)"
                                << "Ctrl_Num_Questions1" << true << 0;
        QTest::newRow("Hazard Awareness") << "Ctrl_Theory(7)"
                                          << "Ctrl_Num_Questions1" << false << 5;
        QTest::newRow("Vehicle loading") << "Ctrl_Theory(16)"
                                         << "Ctrl_Num_Questions1" << false << 14;
    }

    void theory_lights_open_their_screens()
    {
        QFETCH(QString, light);
        QFETCH(QString, panel);
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        click_light(menu, light);
        auto* host = find_form<FormTheoryTest2>();
        QVERIFY(host && host->isVisible());
        // The menu is on its way out but not yet deleted, because settle has not run; its pointer
        // can still be asked.
        QVERIFY(menu->is_unloading());
        QVERIFY(child_named(host, panel)->isVisible());
        // These are other panels of the same form. They must stay hidden, so that the user lands
        // straight on the chosen screen.
        for (const char* other : {"Ctrl_Random", "Ctrl_Test_Topics1", "Ctrl_theory"})
            QVERIFY2(!child_named(host, QLatin1String(other))->isVisible(), other);
        QTEST(test_state().theory.random_test, "random");
        QFETCH(int, topic);
        if (topic > 0) {
            QCOMPARE(test_state().theory.current_topic, topic);
            QCOMPARE(test_state().theory.topic_name, topic_name_of(test_state().profile.profile_type, topic));
        }
        // The bank is loaded by the time the form is visible, and it is the driving bank, since
        // signs_mode is off.
        QVERIFY(test_state().bank.question_count > 0);
        QVERIFY(!test_state().theory.signs_mode);
    }

    void test_information_starts_on_its_first_page()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        click_light(menu, QStringLiteral("Ctrl_Theory(0)"));
        auto* pages = find_form<FormTheoryTest2>()->findChild<HelpSequence*>(
            QStringLiteral("Ctrl_Help_Theory_Information1"));
        QCOMPARE(pages->sequence().page(), 1);
        // On page 1 there is nothing to go back to, so Previous has to be inactive.
        QVERIFY(!pages->prev_next()->PreviousActive());
    }

    void sign_checker_light_starts_the_sign_checker()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        click_light(menu, QStringLiteral("Ctrl_sign"));
        auto* host = find_form<FormTheoryTest2>();
        QVERIFY(host && host->isVisible());
        // The sign checker uses the same form as the theory lights; signs_mode and the panel shown
        // are what set it apart.
        QVERIFY(test_state().theory.signs_mode);
        QVERIFY(child_named(host, QStringLiteral("Ctrl_Help_Sign_Checker11"))->isVisible());
        QVERIFY(menu->is_unloading());
    }

    // The picture skips the question-count panel that the Random light opens: the length is fixed
    // at 10 and the test already stands on its first question.
    void question_test_asks_ten_at_once()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("Image_theory")), Qt::LeftButton);
        auto* host = find_form<FormTheoryTest2>();
        QVERIFY(host && host->isVisible());
        QVERIFY(child_named(host, QStringLiteral("Ctrl_theory"))->isVisible());
        QVERIFY(!child_named(host, QStringLiteral("Ctrl_Num_Questions1"))->isVisible());
        QVERIFY(!child_named(host, QStringLiteral("Ctrl_Random"))->isVisible());
        QCOMPARE(test_state().theory.test_length, 10);
        QVERIFY(test_state().theory.random_test);
        QCOMPARE(test_state().theory.current_slot, 1);
        // Used up: a later random test from the strip asks for its length again.
        QVERIFY(!test_state().theory.chart_question_test);
        // The menu has left the list of loaded forms, so the theory form is the only one there.
        QCOMPARE(loaded_forms(), QList<KForm*>{host});
    }

    void question_test_for_adi_is_the_adi_random_test()
    {
        // A build may come without the ADI bank. The test is then skipped, since the form could
        // not start without questions.
        if (!resource_exists(QStringLiteral("ADI.TXT")))
            QSKIP("this build has no ADI question bank");
        FormMenu2* menu = chart_menu(QStringLiteral("ADI"));
        QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("Image_theory")), Qt::LeftButton);
        auto* host = find_form<FormTheoryTest2>();
        QVERIFY(host && host->isVisible());
        // Unlike the Car test, ADI does get the question-count panel, with its own random choice
        // inside it, and no question is shown yet.
        QWidget* count = child_named(host, QStringLiteral("Ctrl_Num_Questions1"));
        QVERIFY(count->isVisible());
        QVERIFY(count->findChild<QWidget*>(QStringLiteral("Ctrl_ADIRandom1"))->isVisible());
        QVERIFY(!child_named(host, QStringLiteral("Ctrl_theory"))->isVisible());
    }

    void final_test_starts_ten_questions_before_the_hazard_test()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("Image_final")), Qt::LeftButton);
        auto* host = find_form<FormTheoryTest2>();
        QVERIFY(host && host->isVisible());
        QVERIFY(child_named(host, QStringLiteral("Ctrl_theory"))->isVisible());
        QVERIFY(!child_named(host, QStringLiteral("Ctrl_Num_Questions1"))->isVisible());
        QCOMPARE(test_state().theory.test_length, 10);
        // final_test is what separates this start from the plain question test, which also sets a
        // length of 10 and random_test.
        QVERIFY(test_state().final_flags.final_test);
        QVERIFY(test_state().theory.random_test);
        QVERIFY(menu->is_unloading());
    }

    // An empty panel or a stage of -1 means that the row does not check it. The training lights
    // give index less 2, so Ctrl_hazard(4) is stage 2; the assessments give index less 6, so
    // Ctrl_hazard(10) is stage 4.
    void hazard_and_showme_lights_open_their_windows_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("stage");
        QTest::newRow("Hazard Help") << "Ctrl_hazard(0)"
                                     << "Form_HazardHelp"
                                     << "" << -1;
        QTest::newRow("Hazard Guidelines") << "Ctrl_hazard(1)"
                                           << "FormHazard"
                                           << "Ctrl_HazardGuide1" << -1;
        QTest::newRow("Introduction") << "Ctrl_hazard(2)"
                                      << "FormHazard"
                                      << "Ctrl_Video1" << 0;
        QTest::newRow("Training 2") << "Ctrl_hazard(4)"
                                    << "FormHazard"
                                    << "Ctrl_Video1" << 2;
        QTest::newRow("Training 4") << "Ctrl_hazard(6)"
                                    << "FormHazard"
                                    << "Ctrl_Video1" << 4;
        QTest::newRow("Assessment 1") << "Ctrl_hazard(7)"
                                      << "FormAssessment"
                                      << "" << 1;
        QTest::newRow("Assessment 4") << "Ctrl_hazard(10)"
                                      << "FormAssessment"
                                      << "" << 4;
        QTest::newRow("Show me, Tell me") << "Ctrl_showme"
                                          << "Form_Showme"
                                          << "" << -1;
    }

    void hazard_and_showme_lights_open_their_windows()
    {
        QFETCH(QString, light);
        QFETCH(QString, form);
        QFETCH(QString, panel);
        QFETCH(int, stage);
        // No row expects stage 3, so a light that forgot to set the stage could not pass by luck.
        test_state().hazard.hazard_stage = 3;
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        click_light(menu, light);
        KForm* opened = find_form(form);
        QVERIFY2(opened && opened->isVisible(), qPrintable(form));
        QVERIFY(menu->is_unloading());
        if (!panel.isEmpty())
            QVERIFY(shown(opened, panel));
        if (stage >= 0)
            QCOMPARE(test_state().hazard.hazard_stage, stage);
        if (light == QLatin1String("Ctrl_hazard(1)"))
            QCOMPARE(opened->findChild<HelpSequence*>(panel)->sequence().page(), 1);
    }

    void hazard_test_starts_on_its_own()
    {
        FormMenu2* menu = chart_menu(QStringLiteral("Car"));
        QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("Image_hazard")), Qt::LeftButton);
        auto* test = find_form<Form_Hazard_Test>();
        QVERIFY(test && test->isVisible());
        // hazard_only marks a hazard test started by itself, without the ten questions that the
        // final test puts before it.
        QVERIFY(test_state().final_flags.hazard_only);
        QVERIFY(menu->is_unloading());
    }
};

// The class is declared in a .cpp file, so the .moc include below has to stay after the class for
// the signal and slot tables to be built in.
QTEST_MAIN(TestProgressChart)
#include "tst_progress_chart.moc"
