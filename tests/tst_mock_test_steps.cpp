/*
 * Plays the mock hazard test step by step without a window or a video player: clicks, timer ticks
 * and player readings go into MockTestSteps, and the list of actions it hands back is checked
 * together with its phase, timers and clip number. A clip passes from countdown to playing to a
 * pause, and pause_over() moves on to the next one; the first is preceded by a break. Scores and
 * the report land in the shared values().hazard, which init() resets before a test function or
 * data row runs. The Run helper carries a test to the phase it needs.
 */
#include "kerbo_core.h"
#include "support/rule_values.h"

#include <QtTest>

// QFETCH and addColumn pass values through QVariant, which needs the type declared here.
Q_DECLARE_METATYPE(MockPlayerNow)

namespace {
// Pool entries 1..14 in order: entry k is test clip k.
std::array<int, 15> first_entries()
{
    // Slot 0 stays 0 and is not a clip, so the clip number itself is the index: 14 clips need 15
    // slots.
    std::array<int, 15> entries{};
    for (int k = 1; k <= kHazardTestClips; ++k)
        entries[size_t(k)] = k;
    return entries;
}

QList<MockOrder> orders_of(const MockActions& actions)
{
    QList<MockOrder> orders;
    for (const MockAction& a : actions)
        orders << a.order;
    return orders;
}

// The first action of that kind, or nullptr. The pointer points into the list passed in, so the
// list must outlive it; a temporary would leave it dangling.
const MockAction* find(const MockActions& actions, MockOrder order)
{
    for (const MockAction& a : actions)
        if (a.order == order)
            return &a;
    return nullptr;
}

// Runs the test as the window would, every clip opening at once.
class Run {
public:
    // The lambda reads r through this when it is called, not when it is made. As steps is
    // declared, and so built, before r, the allowance may be asked for only once the constructor
    // is done; a copy of Run would still read the original's r.
    explicit Run(int void_r = 4) : steps(values().hazard, first_entries(), [this] { return r; }), r(void_r) {}

    MockTestSteps steps;
    int r;
    MockActions last;

    MockActions apply(const MockActions& actions)
    {
        // The loop runs over the actions passed in while last grows, so the answer to an opened
        // clip is appended without being scanned itself. The empty text given to clip_opened()
        // means no error; a_clip_that_cannot_play_is_skipped() passes a real one.
        last = actions;
        for (const MockAction& a : actions)
            if (a.order == MockOrder::OpenClip)
                last += steps.clip_opened(QString());
        return last;
    }
    // Out of the break and through the countdown: clip `clip_number` plays.
    void start_clip()
    {
        // Just the first clip has a break before it; later ones are already in their countdown
        // after pause_over().
        if (steps.phase() == MockTestSteps::Phase::Break)
            apply(steps.click(0));
        // Five ticks show the digits 5 to 1, the sixth starts the clip.
        for (int i = 0; i < 6; ++i)
            apply(steps.countdown_tick());
    }
    // The window of the clip now playing, from the list.
    std::array<double, 2> window() const
    {
        return {values().hazard.hazard_window_start[0], values().hazard.hazard_window_end[0]};
    }
    void click_at(double position)
    {
        steps.evaluate(position);
        apply(steps.click(position));
    }
    // The watch sees the clip's last half second; the pause begins.
    void play_out() { apply(steps.watch_tick({55.0, 54.6, QString()})); }
};
} // namespace

// Qt Test runs a slot once for each row of its _data twin, with init() before the row, so a row
// may not rely on what another left behind.
class TestMockTestSteps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
    }
    void init() { values() = RuleValues{}; }

    void the_break_counts_down_and_ends_by_click_or_time_out_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("then_click");
        QTest::addColumn<QString>("last_shown");
        QTest::newRow("click at once") << 0 << true << QString();
        // The first tick shows 3:00, so tick n shows 180 - (n - 1) seconds: tick 60 gives 121, or
        // 2:01.
        QTest::newRow("click after a minute") << 60 << true << "2:01";
        // 0:00 comes with tick 181, not 180, and this same tick ends the break, so no click
        // follows.
        QTest::newRow("time-out at 0:00") << 181 << false << "0:00";
    }
    void the_break_counts_down_and_ends_by_click_or_time_out()
    {
        QFETCH(int, ticks);
        QFETCH(bool, then_click);
        QFETCH(QString, last_shown);
        MockTestSteps steps(values().hazard, first_entries());
        QString shown;
        MockActions last;
        for (int i = 0; i < ticks; ++i) {
            QCOMPARE(steps.phase(), MockTestSteps::Phase::Break);
            last = steps.break_tick(0);
            shown = last.constFirst().text;
            if (i == 0)
                QCOMPARE(shown, QStringLiteral("3:00"));
            if (i == 1)
                QCOMPARE(shown, QStringLiteral("2:59"));
        }
        QCOMPARE(shown, last_shown);
        if (then_click)
            last = steps.click(0);
        QCOMPARE(steps.phase(), MockTestSteps::Phase::Countdown);
        QCOMPARE(steps.clip_number(), 1);
        const QList<MockOrder> orders = orders_of(last);
        QVERIFY(orders.contains(MockOrder::HideBreak));
        QVERIFY(orders.contains(MockOrder::PointerToBar));
        const MockAction* open = find(last, MockOrder::OpenClip);
        QVERIFY(open);
        QCOMPARE(open->text, hazard_pool_clip(1));
        QVERIFY(steps.timers().countdown && !steps.timers().break_time);
    }

    void each_phase_runs_its_own_timers_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QList<bool>>("running"); // break, countdown, evaluate, watch, pause
        QTest::newRow("break") << int(MockTestSteps::Phase::Break)
                               << QList<bool>{true, false, false, false, false};
        QTest::newRow("countdown") << int(MockTestSteps::Phase::Countdown)
                                   << QList<bool>{false, true, true, true, false};
        QTest::newRow("clip") << int(MockTestSteps::Phase::Clip)
                              << QList<bool>{false, false, true, true, false};
        QTest::newRow("pause") << int(MockTestSteps::Phase::Pause)
                               << QList<bool>{false, false, false, false, true};
        QTest::newRow("ended") << int(MockTestSteps::Phase::Ended)
                               << QList<bool>{false, false, false, false, false};
    }
    void each_phase_runs_its_own_timers()
    {
        QFETCH(int, phase);
        QFETCH(QList<bool>, running);
        Run run;
        const auto wanted = MockTestSteps::Phase(phase);
        if (wanted != MockTestSteps::Phase::Break)
            run.apply(run.steps.click(0));
        if (wanted == MockTestSteps::Phase::Clip || wanted == MockTestSteps::Phase::Pause)
            run.start_clip();
        if (wanted == MockTestSteps::Phase::Pause)
            run.play_out();
        if (wanted == MockTestSteps::Phase::Ended)
            run.apply(run.steps.end_pressed());
        QCOMPARE(int(run.steps.phase()), phase);
        const MockTestSteps::Timers t = run.steps.timers();
        QCOMPARE((QList<bool>{t.break_time, t.countdown, t.evaluate, t.watch, t.pause}), running);
        // hazard_clip is the mark of a clip really playing; the evaluate and watch timers are not,
        // as they run in the countdown too.
        QCOMPARE(values().hazard.hazard_clip, wanted == MockTestSteps::Phase::Clip);
    }

    void the_countdown_shows_five_to_one_then_starts_the_clip()
    {
        Run run;
        run.apply(run.steps.click(0));
        QStringList digits;
        for (int i = 0; i < 5; ++i) {
            digits << run.steps.countdown_tick().constFirst().text;
            QVERIFY(!values().hazard.hazard_clip);
        }
        QCOMPARE(digits, (QStringList{"5", "4", "3", "2", "1"}));
        const MockActions last = run.steps.countdown_tick();
        QVERIFY(orders_of(last).contains(MockOrder::StartClip));
        QVERIFY(values().hazard.hazard_clip);
        QCOMPARE(run.steps.phase(), MockTestSteps::Phase::Clip);
    }

    void clicks_count_only_while_a_clip_plays_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("marked");
        QTest::newRow("countdown") << "countdown" << false;
        QTest::newRow("clip") << "clip" << true;
        QTest::newRow("pause") << "pause" << false;
    }
    void clicks_count_only_while_a_clip_plays()
    {
        QFETCH(QString, when);
        QFETCH(bool, marked);
        Run run;
        run.apply(run.steps.click(0));
        if (when != QLatin1String("countdown"))
            run.start_clip();
        if (when == QLatin1String("pause"))
            run.play_out();
        // Markers are numbered from 0 in click order: 5.0 gives marker 0 and 9.0 marker 1. In the
        // countdown and the pause neither click may leave a marker or raise the count.
        const MockActions first = run.steps.click(5.0);
        const MockActions second = run.steps.click(9.0);
        QCOMPARE(find(first, MockOrder::ShowMarker) != nullptr, marked);
        if (marked) {
            QCOMPARE(find(first, MockOrder::ShowMarker)->number, 0);
            QCOMPARE(find(second, MockOrder::ShowMarker)->number, 1);
        }
        QCOMPARE(values().hazard.hazard_click_count, marked ? 2 : 0);
        QCOMPARE(run.steps.clip_number(), 1);
    }

    // The verdict comes with its reason; r is the random allowance of clicks.
    void the_void_verdict_is_decided_here_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<double>("gap");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("reason"); // empty: not void
        // Six clicks 0.2 apart span 5 * 0.2 = 1.0 seconds, which still counts as within one
        // second.
        QTest::newRow("six within a second") << 6 << 0.2 << 4 << "6 clicks within 1.0 seconds";
        // Six clicks over 12.5 seconds are below the limit on clicks in a clip even without an
        // allowance.
        QTest::newRow("six spread out") << 6 << 2.5 << 0 << QString();
        // This row and the next make the same clicks, 39.9 seconds from first to last, so r alone
        // decides.
        QTest::newRow("20 clicks, allowance 0") << 20 << 2.1 << 0 << "20 clicks in one clip";
        QTest::newRow("20 clicks, allowance 4") << 20 << 2.1 << 4 << QString();
    }
    void the_void_verdict_is_decided_here()
    {
        QFETCH(int, clicks);
        QFETCH(double, gap);
        QFETCH(int, r);
        QFETCH(QString, reason);
        Run run(r);
        run.start_clip();
        const double start = run.window()[0];
        for (int i = 0; i < clicks; ++i)
            run.click_at(start + gap * i);
        const MockActions ending = run.steps.end_clip();
        const MockAction* message = find(ending, MockOrder::ShowMessage);
        QCOMPARE(message != nullptr, !reason.isEmpty());
        if (message) {
            QVERIFY(message->flag); // the red "X"
            QVERIFY(message->text.startsWith(mock_void_message()));
            QVERIFY2(message->text.contains(reason), qPrintable(message->text));
        }
        run.apply(run.steps.pause_over());
        // A void clip gets 0 points although the first click, right at the window's start, earned
        // 5; the report keeps those 5 in window_points. A clip that is not void keeps a score
        // other than 0.
        QCOMPARE(run.steps.test_clips()[1].points == 0, !reason.isEmpty());
        QCOMPARE(values().hazard.hazard_report_clips[1].window_points[0], 5); // the first click's points
        QCOMPARE(run.steps.clip_number(), 2);
    }

    void a_clip_that_cannot_play_is_skipped_data()
    {
        QTest::addColumn<int>("pool_entry"); // of clip 1
        QTest::addColumn<QString>("opened"); // what the window reports
        QTest::addColumn<MockPlayerNow>("player");
        QTest::addColumn<int>("watches");
        QTest::addColumn<QString>("why");
        // A reading holds the clip's length, the position and the player's error text; watches is
        // how many of them are fed in.
        QTest::newRow("not in the list")
            << 99 << QString() << MockPlayerNow{} << 0 << "Clip 1 could not be played";
        QTest::newRow("cannot be written")
            << 1 << "the disk is full" << MockPlayerNow{} << 0 << "(the disk is full)";
        QTest::newRow("player error")
            << 1 << QString() << MockPlayerNow{55, 3, "no decoder"} << 1 << "(no decoder)";
        // With length 0 the clip is given up within 21 readings; with a length but the position
        // stuck at 3, within 36.
        QTest::newRow("no length") << 1 << QString() << MockPlayerNow{0, 0, {}} << 21 << "would not open";
        QTest::newRow("stands still") << 1 << QString() << MockPlayerNow{55, 3, {}} << 36 << "stopped";
    }
    void a_clip_that_cannot_play_is_skipped()
    {
        QFETCH(int, pool_entry);
        QFETCH(QString, opened);
        QFETCH(MockPlayerNow, player);
        QFETCH(int, watches);
        QFETCH(QString, why);
        std::array<int, 15> entries = first_entries();
        entries[1] = pool_entry;
        MockTestSteps steps(values().hazard, entries, [] { return 4; });
        MockActions actions = steps.click(0);
        if (find(actions, MockOrder::OpenClip))
            actions += steps.clip_opened(opened);
        // After a failed opening the phase is already the pause, and the message is in actions;
        // the player is watched only if the countdown began.
        if (steps.phase() == MockTestSteps::Phase::Countdown) {
            for (int i = 0; i < 6; ++i)
                steps.countdown_tick();
            for (int i = 0; i < watches; ++i)
                actions += steps.watch_tick(player);
        }
        QCOMPARE(steps.phase(), MockTestSteps::Phase::Pause);
        QVERIFY(!values().hazard.hazard_clip);
        const MockAction* message = find(actions, MockOrder::ShowMessage);
        QVERIFY(message);
        // Unlike a void clip, a skipped one is announced without the red "X".
        QVERIFY(!message->flag);
        QVERIFY2(message->text.contains(why), qPrintable(message->text));
        steps.pause_over();
        // A skipped clip is booked with 0 points and its reason, so the report can tell it from a
        // clip that scored nothing.
        QCOMPARE(values().hazard.hazard_report_scores[1], 0);
        QVERIFY(!values().hazard.hazard_report_clips[1].problem.isEmpty());
        QCOMPARE(steps.clip_number(), 2); // the test goes on
    }

    void the_end_counts_finished_clips_only_data()
    {
        QTest::addColumn<QString>("how"); // "X in a clip", "X in the pause", "all clips"
        QTest::addColumn<int>("total");
        // Each clip is clicked for 5 points. With two clips begun, clip 2 is not finished until
        // its pause is over, so only clip 1 counts: 5, not 10.
        QTest::newRow("X during clip 2") << "clip" << 5;
        QTest::newRow("X in the pause after clip 2") << "pause" << 5;
        QTest::newRow("all 14 clips") << "all" << 14 * 5;
    }
    void the_end_counts_finished_clips_only()
    {
        QFETCH(QString, how);
        QFETCH(int, total);
        Run run;
        const int clips = how == QLatin1String("all") ? kHazardTestClips : 2;
        for (int k = 1; k <= clips; ++k) {
            run.start_clip();
            run.click_at(run.window()[0]);
            if (k == clips && how == QLatin1String("clip"))
                break;
            run.play_out();
            if (k == clips && how == QLatin1String("pause"))
                break;
            run.apply(run.steps.pause_over());
        }
        // After the pause of clip 14 the test finishes by itself, without the X.
        if (how != QLatin1String("all"))
            run.apply(run.steps.end_pressed());
        QVERIFY(find(run.last, MockOrder::Finish));
        QVERIFY(run.steps.ended());
        QCOMPARE(values().hazard.hazard_total, total);
        QVERIFY(!values().hazard.hazard_clip);
        // Nothing moves once it has ended.
        QVERIFY(run.steps.click(1).isEmpty());
        QVERIFY(run.steps.pause_over().isEmpty());
        QVERIFY(run.steps.end_pressed().isEmpty());
    }

    void the_report_books_each_clip_with_what_it_could_score()
    {
        Run run;
        run.start_clip();
        const std::array<double, 2> w = run.window();
        // A click at the window's start scores 5; 2.5 fifths of the width further on is the middle
        // of the third band, away from its edges, and scores 3.
        run.click_at(w[0] + 2.5 * (w[1] - w[0]) / 5); // band 3
        run.play_out();
        QVERIFY(orders_of(run.last).contains(MockOrder::StopMedia));
        run.apply(run.steps.pause_over());
        const RuleValues& g = values();
        QCOMPARE(run.steps.test_clips()[1].points, 3);
        QCOMPARE(g.hazard.hazard_report_scores[1], 3);
        QCOMPARE(g.hazard.hazard_report_max[1], g.hazard.hazard_report_clips[1].max_points);
        QCOMPARE(g.hazard.hazard_report_clips[1].clip_length, 55.0);
        QCOMPARE(g.hazard.hazard_report_clips[1].pool_entry, 1);
    }
};

QTEST_MAIN(TestMockTestSteps)
#include "tst_mock_test_steps.moc"
