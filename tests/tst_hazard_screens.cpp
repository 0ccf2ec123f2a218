/*
 * Tests the hazard test form, its results panel and its report, mostly by calling the form's tick
 * and click methods by hand, so that break, countdown and clip pass at once. A scripted
 * FakeMediaPlayer supplies the play position. A run goes from the break to the countdown, the clip
 * and the pause; pause_over then books the clip in the report and starts the next countdown. Form,
 * list reader and tests share test_state(), which is reset before each test, and open forms are
 * unloaded after it. The last test plays a real clip on Qt Multimedia and has to wait for it.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "support/FakeMediaPlayer.h"
#include "support/bank_fixture.h"
#include "support/test_app.h"

#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
// Saves a picture of a screen when KERBO_SHOT_DIR names a folder.
void shoot(QWidget* widget, const QString& name)
{
    // With the variable unset nothing is written. The result of save is dropped, so a picture that
    // cannot be stored does not fail a test.
    const QString dir = qEnvironmentVariable("KERBO_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The same of the whole screen, video included, where the platform can.
void shoot_screen(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KERBO_SHOT_DIR");
    if (!dir.isEmpty() && widget->screen())
        widget->screen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A played clip with one window: 5.0 misses, 15.7 lies in the second band of 13.88 to 22.68 and
// scores 4, and 18.0 comes too late to count. Hence scoring_click is 1, the index of 15.7, and -1
// for the absent second window.
HazardClipRecord sample_record()
{
    HazardClipRecord r;
    r.played = true;
    r.clip_length = 55;
    r.window_start = {13.88, 0};
    r.window_end = {22.68, 0};
    r.click_times = {5.0, 15.7, 18.0};
    r.scoring_click = {1, -1};
    r.window_points = {4, 0};
    r.points = 4;
    r.max_points = 5;
    return r;
}

// A test form on the scripted player, the break skipped and the first clip's
// countdown run, so its clip is playing at 0.1 s.
struct RunningTest {
    // Raw pointers for the length of one test; cleanup unloads the form.
    Form_Hazard_Test* form = nullptr;
    FakeMediaPlayer* player = nullptr;
};

// Leaves the form hidden and in its break. Callers end the break with Image1_MouseDown and then
// use run_countdown to reach the clip. With opens false the player's length stays 0, as for a file
// that cannot be played.
RunningTest start_with_fake(bool opens = true)
{
    auto* player = new FakeMediaPlayer;
    player->default_duration = 55.0;
    player->opens_at_once = opens;
    auto* form = new Form_Hazard_Test(test_app().hazard_values(), test_state().final_flags, player);
    form->resize(800, 600);
    return {form, player};
}

void run_countdown(Form_Hazard_Test* form)
{
    // Five ticks show the digits 5 to 1 and the sixth starts the clip.
    for (int i = 0; i < 6; ++i)
        form->countdown_tick();
}

// Moves the clip on to `seconds`, evaluating as the 100 ms timer would.
void play_to(const RunningTest& t, double seconds)
{
    // advance takes a step, not a position, so it is given the distance from the present position.
    // The target must not lie behind that position.
    t.player->advance(seconds - t.player->currentPosition());
    t.form->evaluate_tick();
}

// Plays the clip to its watched end, then lets the pause run out.
void finish_clip(const RunningTest& t)
{
    // The watch ends a clip half a second before its length, so 54.6 of 55.0 is past that point
    // and one watch_tick is enough. The form is then in its pause, and the caller goes on with
    // pause_over.
    play_to(t, 54.6);
    t.form->watch_tick();
}

QLabel* label_of(QWidget* form, const QString& name)
{
    return form->findChild<QLabel*>(name);
}

// The windows of the clip now playing, from the list.
std::array<double, 4> windows_of(const Form_Hazard_Test* form)
{
    // The clips are drawn, so tests work out their click times from these windows instead of fixed
    // numbers. The load writes into the live state the form scores by, which is why the entry has
    // to be that of the clip now playing.
    const int entry = form->test_clips()[size_t(form->clip_number())].pool_entry;
    load_hazard_windows(test_state().hazard, kHazardListName, entry);
    const AppState& g = test_state();
    return {g.hazard.hazard_window_start[0], g.hazard.hazard_window_end[0], g.hazard.hazard_window_start[1],
            g.hazard.hazard_window_end[1]};
}
} // namespace

// The form's numbered timers tell its phase: 1 runs in the countdown, 3 in the pause after a clip
// and 5 in the break. Tests that check for visible labels show the form first, since a child of a
// hidden window does not count as visible.
class TestHazardScreens : public QObject {
    Q_OBJECT
private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        // Test mode redirects the standard folders, so it is set before TestApp is built and could
        // ask for one.
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
        app_ = std::make_unique<TestApp>();
        set_wait_time_scale(0);
    }
    // The state is assigned in place, so whatever TestApp tied to it goes on seeing the same
    // object.
    void init() { test_state() = AppState{}; }
    // Qt Test runs this after a failed test too. Such a test returns early and would otherwise
    // leave its form open for the next one.
    void cleanup() { unload_all_forms(); }

    void the_timeline_puts_each_click_where_it_fell();
    void the_break_ends_by_time_out_or_by_a_click_data();
    void the_break_ends_by_time_out_or_by_a_click();
    void the_countdown_shows_five_to_one_then_the_clip();
    void clicks_show_markers_that_go_at_clip_end();
    void a_scoring_click_reaches_the_report();
    void a_void_clip_says_why_and_scores_nothing();
    void a_clip_that_will_not_open_is_skipped_data();
    void a_clip_that_will_not_open_is_skipped();
    void x_ends_the_test_data();
    void x_ends_the_test();
    void the_final_test_hands_over_to_the_hazard_test();
    void a_test_started_without_a_player_takes_the_factorys();
    void the_results_panel_data();
    void the_results_panel();
    void the_report_shows_each_clip_of_this_test();
    void a_real_clip_plays_through_the_test_form();
};

void TestHazardScreens::the_timeline_puts_each_click_where_it_fell()
{
    HazardTimeline strip;
    // Less one pixel at each side, 552 leaves 550 pixels for the 55 s clip. A second is thus 10
    // pixels wide, and 15.7 s lies at x = 158.
    strip.resize(552, strip.sizeHint().height());
    HazardClipRecord r = sample_record();
    strip.set_record(r);
    shoot(&strip, QStringLiteral("timeline"));
    const QImage picture = strip.grab().toImage();
    // On a scaled display the picture has more pixels than the widget, so widget coordinates are
    // multiplied by this before a pixel is read.
    const double dpr = picture.devicePixelRatio();
    // The darkest pixel within a pixel of where that second lies.
    auto pixel_at = [&](double seconds, int y) {
        const double x = 1 + (strip.width() - 2) * seconds / 55.0;
        QColor darkest = Qt::white;
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c(picture.pixel(int(std::lround((x + dx) * dpr)), int(y * dpr)));
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
        return darkest;
    };
    // Below the bar only the ticks reach: the scoring one orange, the others dark.
    const int below = strip.height() - 3;
    QVERIFY(pixel_at(15.7, below).red() > 200 && pixel_at(15.7, below).blue() < 80);
    QVERIFY(pixel_at(5.0, below).lightness() < 80);
    // There is no click at 30.0, so the light background must show. Without this check a strip
    // painted dark all over would satisfy the one before it.
    QCOMPARE(pixel_at(30.0, below).lightness() > 200, true);

    // The tooltip gives the span to one decimal, so 1.38 must read as 1.4.
    r.void_info = {HazardVoidReason::Rhythm, 6, 1.38};
    r.points = 0;
    strip.set_record(r);
    QVERIFY(strip.toolTip().contains(QLatin1String("6 clicks within 1.4 seconds")));
    shoot(&strip, QStringLiteral("timeline_void"));
}

void TestHazardScreens::the_break_ends_by_time_out_or_by_a_click_data()
{
    QTest::addColumn<bool>("hazard_only");
    QTest::addColumn<bool>("by_click");
    QTest::newRow("alone, time-out") << true << false;
    QTest::newRow("after theory, click") << false << true;
}

void TestHazardScreens::the_break_ends_by_time_out_or_by_a_click()
{
    QFETCH(bool, hazard_only);
    QFETCH(bool, by_click);
    test_state().final_flags.hazard_only = hazard_only;
    RunningTest t = start_with_fake();
    QLabel* start = label_of(t.form, "Label_start");
    QLabel* time = label_of(t.form, "Label_time");
    // The form is shown before any label is judged. In a hidden form isVisible is false
    // throughout, and the checks after the break would pass for the wrong reason.
    t.form->show();
    QCOMPARE(t.form->windowTitle(), QStringLiteral("Kerbo! with Orvan Hazard Perception Test"));
    QCOMPARE(start->text().startsWith(QLatin1String("This is the Hazard Perception part")), hazard_only);
    QVERIFY(t.form->timer(5)->isActive());
    if (hazard_only)
        shoot(t.form, QStringLiteral("break"));

    if (by_click) {
        t.form->break_tick();
        QCOMPARE(time->text(), QStringLiteral("3:00"));
        t.form->Image1_MouseDown();
    } else {
        QStringList shown;
        // The first tick shows the full 3:00, so tick 180 shows 0:01. It takes a 181st to reach
        // 0:00 and end the break.
        for (int tick = 1; tick <= 180; ++tick) {
            t.form->break_tick();
            shown << time->text();
        }
        QCOMPARE(shown.first(), QStringLiteral("3:00"));
        QCOMPARE(shown.at(1), QStringLiteral("2:59"));
        QCOMPARE(shown.last(), QStringLiteral("0:01"));
        QVERIFY(start->isVisible()); // still the break
        t.form->break_tick();
        QCOMPARE(time->text(), QStringLiteral("0:00"));
    }
    QVERIFY(!start->isVisible());
    QVERIFY(!time->isVisible());
    QVERIFY(!t.form->timer(5)->isActive());
    QVERIFY(t.form->timer(1)->isActive());
    QCOMPARE(t.form->clip_number(), 1);
    // Clicks during the countdown change nothing.
    t.form->Image1_MouseDown();
    QCOMPARE(t.form->clip_number(), 1);
    // An index of -1 means that no marker is up, so a second click made while leaving the break
    // does not count against the first clip.
    QCOMPARE(t.form->flag_index(), -1);
    QCOMPARE(test_state().hazard.hazard_click_count, 0);
}

void TestHazardScreens::the_countdown_shows_five_to_one_then_the_clip()
{
    RunningTest t = start_with_fake();
    t.form->show();
    t.form->Image1_MouseDown();
    QLabel* digit = label_of(t.form, "Label1");
    QWidget* picture = t.form->findChild<QWidget*>("WindowsMediaPlayer1");
    QStringList digits;
    for (int i = 0; i < 5; ++i) {
        t.form->countdown_tick();
        digits << digit->text();
        if (i == 2)
            shoot(t.form, QStringLiteral("countdown"));
        // hazard_clip says that a clip is running. It has to stay false through all five digits
        // and turn true with the sixth tick, when the picture appears.
        QVERIFY(!test_state().hazard.hazard_clip);
        QVERIFY(!picture->isVisible());
    }
    QCOMPARE(digits, (QStringList{"5", "4", "3", "2", "1"}));
    // Opened but held still during the countdown: nothing is heard.
    QCOMPARE(t.player->playState(), MediaPlayer::Paused);
    t.form->countdown_tick();
    QVERIFY(!digit->isVisible());
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->y(), 0);
    QVERIFY(test_state().hazard.hazard_clip);
    QCOMPARE(t.player->playState(), MediaPlayer::Playing);
    QCOMPARE(t.player->currentPosition(), 0.1);
    QVERIFY(t.form->timer(4)->isActive());
    QVERIFY(!t.form->timer(1)->isActive());
}

void TestHazardScreens::clicks_show_markers_that_go_at_clip_end()
{
    RunningTest t = start_with_fake();
    t.form->show();
    t.form->Image1_MouseDown();
    run_countdown(t.form);
    play_to(t, 5.0);
    t.form->Image1_MouseDown();
    play_to(t, 9.0);
    QTest::keyClick(t.form, Qt::Key_Space); // the space bar clicks too
    auto* first = t.form->findChild<QLabel*>("Shape3(0)");
    auto* second = t.form->findChild<QLabel*>("Shape3(1)");
    QVERIFY(first && second);
    QVERIFY(first->isVisible() && second->isVisible());
    QCOMPARE(first->x(), 0);
    // The markers stand side by side in the order of the clicks, 480 twips apart; their place does
    // not depend on when the click fell.
    QCOMPARE(second->x() - first->x(), twips(480));
    QCOMPARE(first->y(), t.form->height() - twips(500) + twips(20));
    QCOMPARE(test_state().hazard.hazard_click_log, (QVector<double>{5.0, 9.0}));
    shoot(t.form, QStringLiteral("clip_with_markers"));

    finish_clip(t);
    QVERIFY(!first->isVisible());
    // Looked up afresh instead of through second, because the added marker is deleted at the end
    // of the clip. The first one is just hidden, so its pointer stays good.
    QVERIFY(!t.form->findChild<QLabel*>("Shape3(1)"));
    QCOMPARE(t.form->flag_index(), -1);
    QVERIFY(!test_state().hazard.hazard_click_log.isEmpty()); // kept for the report
    QVERIFY(t.form->timer(3)->isActive());
    // An empty URL shows that the form has let go of the clip for the length of the pause.
    QVERIFY(t.player->URL().isEmpty());
}

void TestHazardScreens::a_scoring_click_reaches_the_report()
{
    RunningTest t = start_with_fake();
    t.form->Image1_MouseDown();
    run_countdown(t.form);
    const std::array<double, 4> w = windows_of(t.form);
    // Halfway through the window is the middle of the third of five bands, worth 3. For a window
    // of 13.88 to 22.68 that is 18.28, between the edges 17.40 and 19.16.
    const double in_band_3 = w[0] + 2.5 * (w[1] - w[0]) / 5;
    play_to(t, in_band_3);
    QCOMPARE(t.form->current_points(), 3);
    t.form->Image1_MouseDown();
    play_to(t, w[1] - 0.05); // a later click in the same window changes nothing
    t.form->Image1_MouseDown();
    finish_clip(t);
    // The clip is booked in the report when the pause ends, so the report is read after this call.
    t.form->pause_over();

    const AppState& g = test_state();
    QCOMPARE(t.form->test_clips()[1].points, 3);
    QCOMPARE(g.hazard.hazard_report_scores[1], 3);
    // The drawn entry may have one window or two, at 5 points each.
    QCOMPARE(g.hazard.hazard_report_max[1], w[2] > 0 ? 10 : 5);
    const HazardClipRecord& record = g.hazard.hazard_report_clips[1];
    QVERIFY(record.played);
    QCOMPARE(record.click_times.size(), 2);
    QCOMPARE(record.scoring_click[0], 0);
    QCOMPARE(record.clip_length, 55.0);
    // On to the next clip's countdown.
    QCOMPARE(t.form->clip_number(), 2);
    QVERIFY(t.form->timer(1)->isActive());
    // The live count starts again for the next clip, while the two clicks of this one live on in
    // the report's record.
    QCOMPARE(g.hazard.hazard_click_count, 0);
}

void TestHazardScreens::a_void_clip_says_why_and_scores_nothing()
{
    RunningTest t = start_with_fake();
    t.form->show();
    t.form->Image1_MouseDown();
    run_countdown(t.form);
    const std::array<double, 4> w = windows_of(t.form);
    for (int i = 0; i < 6; ++i) {
        // Six clicks 0.2 s apart span 1.0 s, well within the rhythm limit of 2.0 s. The first lies
        // on the start of the window and takes 5 points before any rhythm can be seen.
        play_to(t, w[0] + 0.2 * i);
        t.form->Image1_MouseDown();
    }
    finish_clip(t);
    QLabel* message = label_of(t.form, "Label_error(0)");
    QLabel* red_x = label_of(t.form, "Label_error(1)");
    QVERIFY(message->isVisible() && red_x->isVisible());
    QVERIFY(message->text().startsWith(QLatin1String(
        "You failed to score in that clip because you either clicked rhythmically or too many times.")));
    QVERIFY2(message->text().contains(QLatin1String("6 clicks within 1.0 seconds")),
             qPrintable(message->text()));
    QCOMPARE(red_x->text(), QStringLiteral("X"));
    // The void wipes the points in the live state. The record checked further down still holds the
    // 5 in window_points, with its points at 0.
    QCOMPARE(test_state().hazard.hazard_window_points, (std::array<int, 3>{0, 0, 0}));
    shoot(t.form, QStringLiteral("void"));

    t.form->pause_over();
    QVERIFY(!message->isVisible() && !red_x->isVisible());
    QCOMPARE(test_state().hazard.hazard_report_scores[1], 0);
    const HazardClipRecord& record = test_state().hazard.hazard_report_clips[1];
    QCOMPARE(record.void_info.reason, HazardVoidReason::Rhythm);
    QCOMPARE(record.window_points[0], 5); // what the first click took before the void
    QCOMPARE(record.points, 0);
}

void TestHazardScreens::a_clip_that_will_not_open_is_skipped_data()
{
    QTest::addColumn<bool>("opens");
    QTest::newRow("length stays 0") << false;
    QTest::newRow("position stands still") << true;
}

void TestHazardScreens::a_clip_that_will_not_open_is_skipped()
{
    QFETCH(bool, opens);
    RunningTest t = start_with_fake(opens);
    t.form->show();
    t.form->Image1_MouseDown();
    run_countdown(t.form);
    // In the second row this takes the player to 3.0 s, where it stands still, since nothing
    // advances it during the watch ticks below.
    play_to(t, 3.0);
    // The form gives up after some ticks without progress. The bound of 60 keeps a form that fails
    // to do so from hanging the test; the check after the loop then reports it.
    for (int i = 0; i < 60 && test_state().hazard.hazard_clip; ++i)
        t.form->watch_tick();
    QVERIFY(!test_state().hazard.hazard_clip);
    QLabel* message = label_of(t.form, "Label_error(0)");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().startsWith(QLatin1String("Clip 1 could not be played")));
    // The red X goes with a void, which is the learner's doing. A clip that fails to play shows
    // the message alone.
    QVERIFY(!label_of(t.form, "Label_error(1)")->isVisible());
    t.form->pause_over();
    QCOMPARE(test_state().hazard.hazard_report_scores[1], 0);
    // The maximum is recorded although the clip was skipped, so it counts as 0 out of 5 or 10 and
    // not as absent.
    QVERIFY(test_state().hazard.hazard_report_max[1] >= 5);
    QVERIFY(!test_state().hazard.hazard_report_clips[1].problem.isEmpty());
    QCOMPARE(t.form->clip_number(), 2); // the test goes on
    QVERIFY(t.form->timer(1)->isActive());
}

void TestHazardScreens::x_ends_the_test_data()
{
    QTest::addColumn<QString>("when"); // "clip" or "pause"
    QTest::addColumn<QString>("how");  // "X", "Escape", "close"
    QTest::newRow("X during a clip") << "clip"
                                     << "X";
    QTest::newRow("X during the pause") << "pause"
                                        << "X";
    QTest::newRow("Escape during a clip") << "clip"
                                          << "Escape";
    QTest::newRow("window closed during the pause") << "pause"
                                                    << "close";
}

void TestHazardScreens::x_ends_the_test()
{
    QFETCH(QString, when);
    QFETCH(QString, how);
    test_state().final_flags.hazard_only = true;
    RunningTest t = start_with_fake();
    // The form is deleted some time after it closes. The QPointer turns null then, which the last
    // line of the test waits for.
    QPointer<Form_Hazard_Test> form(t.form);
    t.form->show();
    t.form->Image1_MouseDown();
    // Clip 1 finishes with 5 points.
    run_countdown(t.form);
    // A click on the very start of a window is worth 5, the most a window gives.
    play_to(t, windows_of(t.form)[0]);
    t.form->Image1_MouseDown();
    finish_clip(t);
    t.form->pause_over();
    QCOMPARE(t.form->test_clips()[1].points, 5);
    // Clip 2 scores too, but does not finish.
    run_countdown(t.form);
    play_to(t, windows_of(t.form)[0]);
    t.form->Image1_MouseDown();
    // Clip 2 may have ended here, but its points are not booked until the pause is over. Ending
    // the test in either phase must therefore give the 5 points of clip 1 alone, with clip 2
    // marked as not played.
    if (when == QLatin1String("pause")) {
        finish_clip(t);
        QVERIFY(t.form->timer(3)->isActive());
    }

    if (how == QLatin1String("X"))
        QTest::mouseClick(label_of(t.form, "Label2"), Qt::LeftButton);
    else if (how == QLatin1String("Escape")) {
        // Asked first, as Quit is: Cancel leaves the test running.
        QTest::keyClick(t.form, Qt::Key_Escape);
        auto* card = t.form->findChild<ConfirmationCard*>(QStringLiteral("Ctrl_EndHazardTest1"));
        QVERIFY(card && card->isVisible());
        QVERIFY(!t.form->is_unloading());
        card->Image_cancel_Click();
        QVERIFY(!card->isVisible());
        QVERIFY(!t.form->is_unloading());
        // Cancelling must leave the phase as it was: the pause timer runs on in a pause and is not
        // started during a clip.
        QCOMPARE(t.form->timer(3)->isActive(), when == QLatin1String("pause"));
        QTest::keyClick(t.form, Qt::Key_Escape);
        QVERIFY(card->isVisible());
        card->Image_yes_Click();
    } else
        t.form->close();

    // The form can still be asked here because its deletion waits for the event loop, which runs
    // inside QTRY_VERIFY at the end.
    QVERIFY(t.form->is_unloading());
    for (int n = 1; n <= 5; ++n)
        QVERIFY(!t.form->timer(n)->isActive());
    QCOMPARE(test_state().hazard.hazard_total, 5);
    QVERIFY(!test_state().hazard.hazard_clip);
    QVERIFY(!test_state().hazard.hazard_report_clips[2].played);
    FormTheoryTest2* host = theory_host();
    QVERIFY(host);
    QWidget* results = child_named(host, "Ctrl_ResultsH1");
    QVERIFY(results && !results->isHidden());
    QCOMPARE(label_of(results, "Label_hscore")->text(), QStringLiteral("5"));
    QTRY_VERIFY(!form); // gone once the handler has returned
}

void TestHazardScreens::the_final_test_hands_over_to_the_hazard_test()
{
    QStringList lines{QStringLiteral("*S1(10)")};
    for (int i = 1; i <= 10; ++i)
        lines += bank_question(i, 1, i);
    lines << QStringLiteral("END OF LINE") << QStringLiteral("01/01/05 XX");
    QString problem;
    QCOMPARE(parse_question_bank(test_state().bank, bank_bytes(lines), {}, &problem), 10);
    AppState& g = test_state();
    g.profile.profile_type = QStringLiteral("Car");
    g.theory.random_test = true;
    g.final_flags.final_test = true;
    g.theory.test_length = 10;
    for (int n = 1; n <= 10; ++n) {
        // Slots count from 1 and the questions of the bank from 0. Seven of the ten slots get
        // answer a, the right one, so the theory score comes to 7.
        g.theory.test_slots[size_t(n)].question = n - 1;
        g.theory.test_slots[size_t(n)].selected = {};
        if (n <= 7)
            g.theory.test_slots[size_t(n)].selected[size_t(answer_position("a"))] = true;
    }
    auto* host = new FormTheoryTest2(test_app().theory_values());
    // The old host may be gone by the time the results appear, and a new one could be given its
    // address. The QPointer is null by then, so the comparison below still means something.
    QPointer<FormTheoryTest2> old_host(host);
    host->show();
    child_named<Ctrl_Theory_Review>(host, "Ctrl_Review")->Image_endtest_Click();

    auto* test = find_form<Form_Hazard_Test>();
    QVERIFY(test);
    QCOMPARE(g.final_flags.final_theory_score, 7);
    QVERIFY(host->is_unloading());
    QVERIFY(
        label_of(test, "Label_start")->text().startsWith(QLatin1String("You have completed the question")));

    // Straight to the end: the results show the theory part beside the hazard.
    test->Label2_Click();
    FormTheoryTest2* results_host = theory_host();
    QVERIFY(results_host && results_host != old_host);
    QWidget* results = child_named(results_host, "Ctrl_ResultsH1");
    QVERIFY(!results->isHidden());
    QCOMPARE(label_of(results, "Label_score")->text(), QStringLiteral("7"));
    QCOMPARE(label_of(results, "Label_qcount")->text(), QStringLiteral("10"));
    // Theory passes with 7 of 10, so the Fail comes from the hazard part, where no clip was played
    // and the total is 0.
    QCOMPARE(label_of(results, "Label_Fail")->text(), QStringLiteral("Fail"));
}

// The chart and the final test start the test without a player; it must come
// from the one factory, or no test could ever script it.
void TestHazardScreens::a_test_started_without_a_player_takes_the_factorys()
{
    QList<QPointer<FakeMediaPlayer>> made;
    set_media_player_factory([&made](QWidget*, QObject* owner) -> MediaPlayer* {
        auto* player = new FakeMediaPlayer(owner);
        made.append(player);
        return player;
    });
    test_state().final_flags.hazard_only = true;
    Form_Hazard_Test* form = start_hazard_test(test_app());
    // Put back at once, before any check can return early. The lambda refers to the local list,
    // which dies with this test, and the last test needs the real player.
    set_media_player_factory({});
    QVERIFY(form);
    QCOMPARE(made.size(), 1);
    QCOMPARE(form->player(), made.constFirst().data());
    // Out of the break, the countdown plays the first clip on that player.
    form->Image1_MouseDown();
    run_countdown(form);
    QVERIFY(made.constFirst()->log.join(' ').contains(QLatin1String("url ")));
}

void TestHazardScreens::the_results_panel_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("hazard_only");
    QTest::addColumn<int>("theory");
    QTest::addColumn<int>("hazard");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("bands_shown");
    QTest::newRow("car alone") << "Car" << true << 0 << 44 << "Pass" << false;
    QTest::newRow("bike final") << "Bike" << false << 7 << 44 << "Pass" << false;
    QTest::newRow("car final, 6 of 10") << "Car" << false << 6 << 75 << "Fail" << false;
    QTest::newRow("adi final") << "ADI" << false << 90 << 60 << "Pass" << true;
    QTest::newRow("adi alone") << "ADI" << true << 0 << 30 << "Fail" << false;
    QTest::newRow("adi alone, 56 of the ADI 57") << "ADI" << true << 0 << 56 << "Fail" << false;
}

void TestHazardScreens::the_results_panel()
{
    QFETCH(QString, profile);
    QFETCH(bool, hazard_only);
    QFETCH(int, theory);
    QFETCH(int, hazard);
    QFETCH(QString, verdict);
    QFETCH(bool, bands_shown);
    AppState& g = test_state();
    g.profile.profile_type = profile;
    g.final_flags.hazard_only = hazard_only;
    g.theory.random_test = true;
    g.final_flags.final_theory_score = theory;
    // The bands add up to 90, the theory score of the ADI final row, and each is above 20. They
    // are set for every row, so the panel has to hide them by profile and kind of test, not
    // because they are empty.
    g.theory.section_scores = {0, 22, 22, 23, 23};
    g.hazard.hazard_total = hazard;
    show_hazard_results(test_app());
    FormTheoryTest2* host = theory_host();
    QWidget* panel = child_named(host, "Ctrl_ResultsH1");
    QVERIFY(panel->isVisible());
    QCOMPARE(label_of(panel, "Label_Fail")->text(), verdict);
    QCOMPARE(label_of(panel, "Label_hscore")->text(), QString::number(hazard));
    QCOMPARE(label_of(panel, "Label_htotal")->text(), QStringLiteral("75"));
    QCOMPARE(label_of(panel, "Label_score")->isVisible(), !hazard_only);
    QCOMPARE(label_of(panel, "Label_qcount")->text(),
             profile == "ADI" ? QStringLiteral("100") : QStringLiteral("10"));
    // Nothing in this test sets the length, so show_hazard_results must take it from the profile.
    QCOMPARE(g.theory.test_length, profile == "ADI" ? 100 : 10);
    QCOMPARE(panel->findChild<QWidget*>("Ctrl_ADI_result1")->isVisible(), bands_shown);
    QVERIFY(panel->findChild<QWidget*>("Command1")->isVisible());
    for (const char* other : {"Ctrl_Results1", "Ctrl_Random", "Ctrl_theory", "Ctrl_Num_Questions1"})
        QVERIFY2(child_named(host, QLatin1String(other))->isHidden(), other);
    // The row name is made into a file name: "car final, 6 of 10" gives results_car_final_6_of_10.
    shoot(host, QStringLiteral("results_") + QString(QTest::currentDataTag()).replace(' ', '_').remove(','));
}

void TestHazardScreens::the_report_shows_each_clip_of_this_test()
{
    AppState& g = test_state();
    // An earlier test's figures must not show as this test's.
    g.hazard.hazard_report_scores = {0, 9, 9, 9};
    g.hazard.hazard_report_max = {0, 9, 9, 9};
    // The clearing has to come before this test's clips are written. Without it the 9s would show
    // for clip 3, which is not played here.
    clear_hazard_report(test_state().hazard);
    HazardClipRecord first = sample_record();
    // Entry 1 of the list has the window used in sample_record, 13.88 to 22.68.
    first.pool_entry = 1;
    g.hazard.hazard_report_clips[1] = first;
    g.hazard.hazard_report_scores[1] = 4;
    g.hazard.hazard_report_max[1] = 5;
    HazardClipRecord second = first;
    second.click_times = {20.0, 20.2, 20.4, 20.6, 20.8, 21.0};
    second.scoring_click = {0, -1};
    second.window_points = {5, 0};
    // window_points keeps the 5 taken by the first click, while the void brings points to 0. The
    // report score of this clip stays at the 0 left by the clearing.
    second.points = 0;
    second.void_info = {HazardVoidReason::Rhythm, 6, 1.0};
    g.hazard.hazard_report_clips[2] = second;
    g.hazard.hazard_report_max[2] = 5;

    show_hazard_report(test_state().hazard);
    auto* report = find_form<Form_results>();
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("Hazard Report"));
    QCOMPARE(label_of(report, "Label1")->text(), QStringLiteral("Hazard Results"));
    // The labels count from 0 and the report arrays from 1, so label 13 is clip 14 and
    // Label_result(0) shows hazard_report_scores[1].
    QCOMPARE(label_of(report, "Label_video(13)")->text(), QStringLiteral("Clip 14"));
    QCOMPARE(label_of(report, "Label_result(0)")->text(), QStringLiteral("4/5"));
    QCOMPARE(label_of(report, "Label_result(1)")->text(), QStringLiteral("0/5"));
    // Clip 3 was not played and shows a dash, which keeps it apart from a played clip that earned
    // 0.
    QCOMPARE(label_of(report, "Label_result(2)")->text(), QStringLiteral("\u2013"));
    // Clips 1 to 7 on the left, 8 to 14 on the right.
    QVERIFY(label_of(report, "Label_video(7)")->x() > label_of(report, "Label_video(6)")->x());
    QCOMPARE(label_of(report, "Label_video(7)")->y(), label_of(report, "Label_video(0)")->y());
    auto* strip = report->findChild<HazardTimeline*>("Timeline(1)");
    QCOMPARE(strip->record().click_times, second.click_times);
    QVERIFY(strip->toolTip().contains(QLatin1String("6 clicks within 1.0 seconds")));
    report->show();
    // A played clip can be watched again, over the report; an unplayed one cannot.
    auto* again = report->findChild<QPushButton*>("Button_replay(0)");
    QVERIFY(again->isVisible());
    QVERIFY(!report->findChild<QPushButton*>("Button_replay(2)")->isVisible());
    again->click();
    // The replay window is found as a child of the report, so Qt deletes it along with the report.
    auto* replay = report->findChild<QWidget*>("ReplayWindow");
    QVERIFY(replay);
    QVERIFY(replay->isVisible());
    replay->close();
    shoot(report, QStringLiteral("report"));
    report->Command1_Click();
    QVERIFY(!find_form<Form_results>());
}

void TestHazardScreens::a_real_clip_plays_through_the_test_form()
{
    auto* form = new Form_Hazard_Test(test_app().hazard_values(),
                                      test_state().final_flags); // on Qt Multimedia
    form->resize(640, 480);
    form->show();
    form->Image1_MouseDown();
    run_countdown(form);
    MediaPlayer* player = form->player();
    // A real player opens its file in its own time, so the test waits for both a length and the
    // playing state before it reads anything else.
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 0 && player->status() == QLatin1String("Playing"), 15000);
    // Each pool entry plays its own drive, which runs on past its last window.
    const std::array<double, 4> w = windows_of(form);
    // The later end is taken because the second one is 0 where a clip has a single window. The
    // clip must run 3 s beyond it, with 0.1 s allowed for the length the player reports.
    QVERIFY(player->duration() >= std::max(w[1], w[3]) + 3.0 - 0.1);

    // Into the first band of the clip's window: the running evaluation finds it.
    player->setCurrentPosition(w[0] + 0.1);
    // Here the form's own timer does the evaluating, not a call from the test, so the points have
    // to be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(form->current_points(), 5, 5000);
    const double first_click = player->currentPosition();
    form->Image1_MouseDown();
    QCOMPARE(test_state().hazard.hazard_window_points[0], 5);
    // A second click once the clip has played on a little, and the picture
    // then moved on past it for the screenshot: waits on the clip, not the clock.
    QTRY_VERIFY_WITH_TIMEOUT(player->currentPosition() >= first_click + 0.4, 10000);
    const double second_click = player->currentPosition();
    form->Image1_MouseDown();
    QTRY_VERIFY_WITH_TIMEOUT(player->currentPosition() >= second_click + 0.3, 10000);
    shoot_screen(form, QStringLiteral("real_clip_with_markers"));

    // To the end: the watch ends the clip half a second early.
    player->setCurrentPosition(player->duration() - 2.0);
    // From 2 s before the end, about 1.5 s are left to play before the watch steps in. Timer 3 is
    // the pause, so its start shows that the clip has ended.
    QTRY_VERIFY_WITH_TIMEOUT(form->timer(3)->isActive(), 10000);
    QVERIFY(!test_state().hazard.hazard_clip);
    QVERIFY(player->URL().isEmpty());
    form->pause_over();
    // Still 5: the window was already scored by the first click, so the second added nothing.
    QCOMPARE(test_state().hazard.hazard_report_scores[1], 5);
    QVERIFY(test_state().hazard.hazard_report_clips[1].clip_length >= std::max(w[1], w[3]) + 3.0 - 0.1);
    form->Label2_Click();
}

// The forms are widgets and need a QApplication, which this macro creates when Qt Widgets is in
// use.
QTEST_MAIN(TestHazardScreens)
#include "tst_hazard_screens.moc"
