/*
 * Checks the hazard scoring rules through the shared values(): reading a clip's windows from a
 * list, points for a play position, rhythm and click-count voids, the draw, the verdict and the
 * report. The scoring tests share one path: set_windows fills the windows, prepare_clip resets the
 * clip and its ClickRing, evaluate_points turns a position into points, register_click books them,
 * clip_is_void judges the clip and current_clip_record gathers the outcome. The tests of the list
 * reader compare against windows_now, so a value wrongly kept or overwritten shows there.
 */
#include "kerbo_core.h"
#include "support/rule_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <cmath>

namespace {
using Windows = QList<double>; // start 0, end 0, start 1, end 1

// Puts the two window arrays into one interleaved list that QCOMPARE can check at once. The arrays
// have a third slot, which is left out here.
Windows windows_now()
{
    const RuleValues& g = values();
    return {g.hazard.hazard_window_start[0], g.hazard.hazard_window_end[0], g.hazard.hazard_window_start[1],
            g.hazard.hazard_window_end[1]};
}

void set_windows(const Windows& w)
{
    // QList::value gives 0 past the end, so a short list means an absent second window. The third
    // slot is zeroed along with it.
    values().hazard.hazard_window_start = {w.value(0), w.value(2), 0};
    values().hazard.hazard_window_end = {w.value(1), w.value(3), 0};
}

// A list of three clips with the traps of the format: "1" among "10"..."19",
// a lone CR, blanks and a comma around a field, no end marker.
const QByteArray kTrapList = "10\r\n01:00\r\n02:00\r\n\r\n\r\n"
                             "1\r 13:22 \r\n22:17,junk\r\n\r\n\r\n"
                             "12\n03:00\n04:00\n05:00\n06:00";
} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. Qt Test calls init
// before every row, so the windows, clicks and scores left by one row do not reach the next.
class TestHazardCore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_content_resources(); }
    void init() { values() = RuleValues{}; }

    void frames_to_seconds_reads_seconds_and_frames_data();
    void frames_to_seconds_reads_seconds_and_frames();
    void windows_are_read_by_whole_line_data();
    void windows_are_read_by_whole_line();
    void a_clip_that_cannot_be_read_keeps_the_windows_before_data();
    void a_clip_that_cannot_be_read_keeps_the_windows_before();
    void the_list_passes_through_the_scratch_folder_and_is_removed();
    void points_follow_the_band_of_the_position_data();
    void points_follow_the_band_of_the_position();
    void the_first_scoring_click_of_each_window_counts_data();
    void the_first_scoring_click_of_each_window_counts();
    void rhythm_is_seen_over_the_last_clicks_of_the_ring_data();
    void rhythm_is_seen_over_the_last_clicks_of_the_ring();
    void too_many_clicks_void_with_the_drawn_r();
    void a_void_says_which_rule_fired();
    void the_draw_keeps_its_rules();
    void verdict_of_the_results_panel_data();
    void verdict_of_the_results_panel();
    void a_new_test_clears_the_last_report();
    void the_fuzz_seeds_end_cleanly();
};

// A time is seconds, a colon and frames at 25 to the second: 11:15 is 11 + 15 / 25 = 11.6. The
// frame part may exceed a second, so 2:50 comes to 4.0.
void TestHazardCore::frames_to_seconds_reads_seconds_and_frames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds"); // NaN: not a time
    QTest::newRow("11:15") << "11:15" << 11.6;
    QTest::newRow("3:22") << "3:22" << 3.88;
    QTest::newRow("60:23 past a minute") << "60:23" << 60.92;
    QTest::newRow("13:22 exact") << "13:22" << 13.88;
    QTest::newRow("22:17 exact") << "22:17" << 22.68;
    QTest::newRow("empty line") << "" << 0.0;
    QTest::newRow("00") << "00" << 0.0;
    // A short record runs into the number line of the next one, so a bare 6 has to read as 6.0
    // seconds. The short assessment records below depend on it.
    QTest::newRow("a next record's number") << "6" << 6.0;
    QTest::newRow("blanks around") << "  05:20 " << 5.8;
    QTest::newRow("half rounds to even") << "2:50" << 4.0;
    // From here on the text is refused as a whole. NaN tells such a line from an empty one, which
    // is a valid 0.
    QTest::newRow("letters") << "ab:cd" << qQNaN();
    QTest::newRow("sign") << "-1:00" << qQNaN();
    QTest::newRow("two colons") << "1:2:3" << qQNaN();
    QTest::newRow("colon only") << ":" << qQNaN();
    QTest::newRow("too long") << "12345678901:00" << qQNaN();
}

void TestHazardCore::frames_to_seconds_reads_seconds_and_frames()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    const double got = frames_to_seconds(text);
    if (std::isnan(seconds))
        QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
    else
        QCOMPARE(got, seconds); // exact: the window edges decide scores
}

void TestHazardCore::windows_are_read_by_whole_line_data()
{
    QTest::addColumn<QString>("list"); // resource name, or "trap" for kTrapList
    QTest::addColumn<int>("clip");
    QTest::addColumn<Windows>("expected");
    QTest::newRow("hazard list 1") << "HAZARDLIST.TXT" << 1 << Windows{13.88, 22.68, 0, 0};
    // The resource name is matched without regard to case; these rows spell the same list in three
    // ways.
    QTest::newRow("hazard list 5, two windows") << "hazardlist.txt" << 5 << Windows{6.64, 14.84, 45.0, 51.24};
    QTest::newRow("hazard list 24, the last") << "Hazardlist.txt" << 24 << Windows{14.04, 22.44, 0, 0};
    QTest::newRow("assessment 4") << "alist.txt" << 4 << Windows{21.72, 28.0, 55.56, 60.92};
    // Record 5 has no second window, so the fourth value is taken from the number line of record
    // 6. That gives an end of 6 with a start of 0.
    QTest::newRow("assessment 5, short record") << "alist.txt" << 5 << Windows{14.8, 19.24, 0, 6};
    QTest::newRow("assessment 6, short record") << "alist.txt" << 6 << Windows{17.56, 24.44, 0, 7};
    // Clip 10 stands first in the trap list, so matching only the beginning of the line would
    // return its 1 and 2 here.
    QTest::newRow("1 is not 10") << "trap" << 1 << Windows{13.88, 22.68, 0, 0};
    QTest::newRow("10 itself") << "trap" << 10 << Windows{1, 2, 0, 0};
    QTest::newRow("no end marker") << "trap" << 12 << Windows{3, 4, 5, 6};
}

void TestHazardCore::windows_are_read_by_whole_line()
{
    QFETCH(QString, list);
    QFETCH(int, clip);
    QFETCH(Windows, expected);
    // The nines would survive a read that skipped a value, such as the absent second window, which
    // has to come back as 0.
    set_windows({9, 9, 9, 9});
    QString problem = QStringLiteral("stale");
    if (list == QLatin1String("trap"))
        read_hazard_windows(values().hazard, kTrapList, clip, &problem);
    else
        load_hazard_windows(values().hazard, list, clip, &problem);
    QCOMPARE(problem, QString());
    QCOMPARE(windows_now(), expected);
}

void TestHazardCore::a_clip_that_cannot_be_read_keeps_the_windows_before_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("clip");
    const QByteArray one = "1\r\n01:00\r\n02:00\r\n\r\n\r\n";
    QTest::newRow("missing clip") << one + "END OF LINE" << 2;
    // The end marker closes the list: the record of clip 2 below it is well formed, yet must not
    // be found.
    QTest::newRow("clip after the end marker") << one + "END OF LINE\r\n2\r\n01:00\r\n02:00\r\n\r\n\r\n" << 2;
    QTest::newRow("clip 0 never matches an empty line") << one << 0;
    QTest::newRow("negative clip") << QByteArray("-1\r\n01:00\r\n02:00\r\n\r\n\r\n") << -1;
    QTest::newRow("time not seconds and frames") << QByteArray("1\r\n01:x0\r\n02:00\r\n\r\n\r\n") << 1;
    QTest::newRow("empty list") << QByteArray() << 1;
    // The length is given because the first byte is zero and would end the string. Eight bytes
    // take in the literal's own terminator, so the last line is a 1 followed by a zero byte.
    QTest::newRow("binary") << QByteArray("\0\xff\x01:\r\n1", 8) << 1;
}

// A failed read is all or nothing: the windows stay those of the clip loaded before, and problem
// tells the caller why.
void TestHazardCore::a_clip_that_cannot_be_read_keeps_the_windows_before()
{
    QFETCH(QByteArray, list);
    QFETCH(int, clip);
    // Entry 5 has two windows, so all four values are above zero and overwriting any one of them
    // shows.
    load_hazard_windows(values().hazard, QStringLiteral("hazardlist.txt"), 5);
    const Windows before = windows_now();
    QString problem;
    read_hazard_windows(values().hazard, list, clip, &problem);
    QCOMPARE(windows_now(), before);
    QVERIFY(!problem.isEmpty());

    // A list the program does not hold is told as well.
    load_hazard_windows(values().hazard, QStringLiteral("nolist.txt"), 1, &problem);
    QVERIFY(problem.contains(QLatin1String("nolist.txt")));
    QCOMPARE(windows_now(), before);
}

void TestHazardCore::the_list_passes_through_the_scratch_folder_and_is_removed()
{
    const QString scratch = scratch_dir() + QStringLiteral("/orvan.tmp");
    // A file left by an earlier run is cleared first, so the check below is about this load.
    QFile::remove(scratch);
    load_hazard_windows(values().hazard, QStringLiteral("hazardlist.txt"), 1);
    QVERIFY(!QFile::exists(scratch));
    QCOMPARE(windows_now(), (Windows{13.88, 22.68, 0, 0}));
}

// The window 13.88 to 22.68 is 8.8 s long and splits into five bands worth 5 down to 1, with inner
// edges at 15.64, 17.40, 19.16 and 20.92. A band includes its start and excludes its end.
void TestHazardCore::points_follow_the_band_of_the_position_data()
{
    QTest::addColumn<Windows>("windows");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("index");
    const Windows one{13.88, 22.68, 0, 0}; // bands of 1.76 s
    const Windows two{6.64, 14.84, 45.0, 51.24};
    QTest::newRow("start scores 5") << one << 13.88 << 5 << 0;
    QTest::newRow("just before start") << one << 13.87 << 0 << 0;
    QTest::newRow("15.70 scores 4") << one << 15.70 << 4 << 0;
    QTest::newRow("22.00 scores 1") << one << 22.00 << 1 << 0;
    QTest::newRow("end is outside") << one << 22.68 << 0 << 0;
    QTest::newRow("end from milliseconds") << one << 22680 / 1000.0 << 0 << 0;
    // Positions are cut to hundredths, not rounded. Further down, 15.6399 becomes 15.63 and keeps
    // 5 points, where rounding to 15.64 would give 4.
    QTest::newRow("14.999 reads 14.99") << one << 14.999 << 5 << 0;
    QTest::newRow("just inside the end") << one << 22.679 << 1 << 0;
    QTest::newRow("below an inner edge") << one << 15.6399 << 5 << 0;
    QTest::newRow("on an inner edge: later band") << one << 15.64 << 4 << 0;
    // The window index moves on once the position is past the end, not at it: 22.68 leaves it at 0
    // above, 30.0 makes it 1.
    QTest::newRow("one window, past its end") << one << 30.0 << 0 << 1;
    QTest::newRow("two windows, at end 0") << two << 14.84 << 0 << 0;
    QTest::newRow("two windows, between") << two << 14.85 << 0 << 1;
    QTest::newRow("two windows, second start") << two << 45.0 << 5 << 1;
    QTest::newRow("two windows, second last band") << two << 51.0 << 1 << 1;
    QTest::newRow("before the clip") << one << -1.0 << 0 << 0;
    QTest::newRow("not a number") << one << qQNaN() << 0 << 0;
    QTest::newRow("empty window") << Windows{0, 0, 0, 0} << 0.0 << 0 << 0;
}

void TestHazardCore::points_follow_the_band_of_the_position()
{
    QFETCH(Windows, windows);
    QFETCH(double, position);
    QFETCH(int, points);
    QFETCH(int, index);
    set_windows(windows);
    ClickRing ring;
    prepare_clip(values().hazard, ring);
    // evaluate_points does more than return a number: it also moves hazard_window_index in the
    // shared state, so both are checked.
    QCOMPARE(evaluate_points(values().hazard, position), points);
    QCOMPARE(values().hazard.hazard_window_index, index);
}

void TestHazardCore::the_first_scoring_click_of_each_window_counts_data()
{
    QTest::addColumn<Windows>("windows");
    QTest::addColumn<QList<double>>("clicks"); // play positions
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("out_of");
    QTest::addColumn<QList<int>>("scoring_clicks"); // per window, -1 none
    const Windows one{13.88, 22.68, 0, 0};
    const Windows two{6.64, 14.84, 45.0, 51.24};
    // 14.0 lies in the first band for 5 and 18.0 in the third for 3. The first scoring click
    // closes the window, so the total stays 5.
    QTest::newRow("5 then 3 keeps 5") << one << QList<double>{14.0, 18.0} << 5 << 5 << QList<int>{0, -1};
    // With bands of 2 s, 15.0 is worth 3 and 10.5 is worth 5. The better click comes second, which
    // shows that the first one counts and not the best.
    QTest::newRow("3 then 5 keeps 3")
        << Windows{10, 20, 0, 0} << QList<double>{15.0, 10.5} << 3 << 5 << QList<int>{0, -1};
    // 5.0 comes before the window and earns nothing, so it does not use the window up. 20.0 then
    // scores 2 as click 1, counting from 0.
    QTest::newRow("a miss before a hit") << one << QList<double>{5.0, 20.0} << 2 << 5 << QList<int>{1, -1};
    // 9.0 is in the band 8.28 to 9.92 of the first window for 4, 30.0 falls between the windows,
    // and 48.8 is in the band 48.744 to 49.992 of the second for 2. That makes 6 out of 10.
    QTest::newRow("4 then 2 over two windows")
        << two << QList<double>{9.0, 30.0, 48.8} << 6 << 10 << QList<int>{0, 2};
    QTest::newRow("past one window scores nothing")
        << one << QList<double>{23.0, 40.0} << 0 << 5 << QList<int>{-1, -1};
}

void TestHazardCore::the_first_scoring_click_of_each_window_counts()
{
    QFETCH(Windows, windows);
    QFETCH(QList<double>, clicks);
    QFETCH(int, score);
    QFETCH(int, out_of);
    QFETCH(QList<int>, scoring_clicks);
    set_windows(windows);
    ClickRing ring;
    prepare_clip(values().hazard, ring);
    // The points argument is evaluated before the call, so evaluate_points has set the window
    // index by the time register_click books the click.
    for (double at : clicks)
        register_click(values().hazard, ring, evaluate_points(values().hazard, at), at, kRhythmClicksTest);
    QCOMPARE(values().hazard.clip_max_points, out_of);
    QVERIFY(!clip_is_void(values().hazard, 0));
    const HazardClipRecord record = current_clip_record(values().hazard);
    QCOMPARE(record.points, score);
    QCOMPARE(record.max_points, out_of);
    QCOMPARE(record.click_times, clicks);
    QCOMPARE((QList<int>{record.scoring_click[0], record.scoring_click[1]}), scoring_clicks);
    QCOMPARE(values().hazard.hazard_window_points[2], 0);
}

// A clip is void for rhythm when the clicks filling the ring span no more than 2.0 s. The ring
// size sets how strict this is: 10.0 to 11.9 is 1.9 s, which voids where four clicks are enough
// and not where six are needed.
void TestHazardCore::rhythm_is_seen_over_the_last_clicks_of_the_ring_data()
{
    QTest::addColumn<int>("ring_size"); // K
    QTest::addColumn<QList<double>>("clicks");
    QTest::addColumn<bool>("rhythm");
    QTest::addColumn<QString>("text");
    const QList<double> four_close{10.0, 10.5, 11.0, 11.9};
    QTest::newRow("assessment: four within 2 s") << 4 << four_close << true << "4 clicks within 1.9 seconds";
    QTest::newRow("test: the same four") << 6 << four_close << false << "";
    QTest::newRow("test: six within 1.4 s")
        << 6 << QList<double>{10.0, 10.3, 10.6, 10.9, 11.2, 11.4} << true << "6 clicks within 1.4 seconds";
    QTest::newRow("test: six over 2.1 s")
        << 6 << QList<double>{10.0, 10.5, 11.0, 11.5, 12.0, 12.1} << false << "";
    QTest::newRow("test: exactly 2.0 s despite binary")
        << 6 << QList<double>{10.1, 10.5, 11.0, 11.5, 12.0, 12.1} << true << "6 clicks within 2.0 seconds";
    // Twelve clicks fill the ring of six twice. The slow first six are overwritten, and the last
    // six span 31.5 - 30.0 = 1.5 s.
    QTest::newRow("test: wrapped ring tests the last six")
        << 6 << QList<double>{1, 5, 9, 13, 17, 21, 30.0, 30.3, 30.6, 30.9, 31.2, 31.5} << true
        << "6 clicks within 1.5 seconds";
    QTest::newRow("test: wrapped ring, one slow click among them")
        << 6 << QList<double>{1, 5, 9, 13, 17, 21, 30.0, 30.3, 30.6, 33.0, 33.2, 33.4} << false << "";
    QTest::newRow("assessment: a fifth click is never tested")
        << 4 << QList<double>{1.0, 10.0, 20.0, 30.0, 30.2, 30.4} << false << "";
}

void TestHazardCore::rhythm_is_seen_over_the_last_clicks_of_the_ring()
{
    QFETCH(int, ring_size);
    QFETCH(QList<double>, clicks);
    QFETCH(bool, rhythm);
    QFETCH(QString, text);
    set_windows({13.88, 22.68, 0, 0});
    ClickRing ring;
    prepare_clip(values().hazard, ring);
    for (double at : clicks)
        register_click(values().hazard, ring, evaluate_points(values().hazard, at), at, ring_size);
    QCOMPARE(values().hazard.hazard_rhythm_detected, rhythm);
    // No row comes near the click limit, so the void here follows from the rhythm alone.
    QCOMPARE(clip_is_void(values().hazard, 0), rhythm);
    QCOMPARE(hazard_void_text(values().hazard.hazard_void), text);
    QCOMPARE(values().hazard.hazard_click_log.size(), clicks.size());

    // The next clip starts clean.
    prepare_clip(values().hazard, ring);
    QVERIFY(!values().hazard.hazard_rhythm_detected);
    QVERIFY(values().hazard.hazard_click_log.isEmpty());
    QCOMPARE(values().hazard.hazard_void.reason, HazardVoidReason::None);
}

void TestHazardCore::too_many_clicks_void_with_the_drawn_r()
{
    // Clicks far apart, so the rhythm test never fires: only the count voids.
    for (int clicks = 17; clicks <= 23; ++clicks) {
        int voided = 0;
        // Counts how many of the five values of r void the clip: 19 clicks give 2 and 22 give all
        // 5. Which values these are is left open.
        for (int r = 0; r <= 4; ++r) {
            values() = RuleValues{};
            ClickRing ring;
            prepare_clip(values().hazard, ring);
            for (int i = 0; i < clicks; ++i)
                register_click(values().hazard, ring, 0, 1.0 + 3.0 * i, kRhythmClicksTest);
            voided += clip_is_void(values().hazard, r) ? 1 : 0;
        }
        // 17 never, 18 to 21 for 1 to 4 of the five values of r, 22 on always.
        QCOMPARE(voided, qBound(0, clicks - 17, 5));
    }
}

void TestHazardCore::a_void_says_which_rule_fired()
{
    ClickRing ring;
    prepare_clip(values().hazard, ring);
    for (int i = 0; i < 23; ++i)
        register_click(values().hazard, ring, 0, 1.0 + 3.0 * i, kRhythmClicksTest);
    // The count rule depends on r, which is handed to clip_is_void, so this call comes before the
    // text and the record are read.
    QVERIFY(clip_is_void(values().hazard, 4));
    QCOMPARE(hazard_void_text(values().hazard.hazard_void), QStringLiteral("23 clicks in one clip"));
    const HazardClipRecord record = current_clip_record(values().hazard);
    QCOMPARE(record.void_info.reason, HazardVoidReason::TooManyClicks);
    QCOMPARE(record.click_times.size(), 23); // every click, not the six of the ring
    QCOMPARE(record.points, 0);
}

void TestHazardCore::the_draw_keeps_its_rules()
{
    seed_random(20041);
    // These entries have two windows and can earn 10 points instead of 5, so the draw may take one
    // of them at most.
    const QList<int> two_window_entries{5, 6, 16, 17};
    QSet<int> seen;
    int eighteen_before_seventeen = 0;
    for (int run = 0; run < 3000; ++run) {
        const std::array<int, 15> test = draw_hazard_test();
        QCOMPARE(test[0], 0);
        QSet<int> entries;
        int two_windows = 0;
        int pos17 = 0, pos18 = 0;
        for (int k = 1; k <= kHazardTestClips; ++k) {
            const int e = test[size_t(k)];
            QVERIFY2(e >= 1 && e <= kHazardPoolSize, qPrintable(QString::number(e)));
            entries.insert(e);
            two_windows += two_window_entries.contains(e) ? 1 : 0;
            if (e == 17)
                pos17 = k;
            if (e == 18)
                pos18 = k;
        }
        // A set drops duplicates, so a full count means that no entry was drawn twice.
        QCOMPARE(entries.size(), kHazardTestClips);
        QVERIFY(two_windows <= 1);
        // Position 0 means not drawn. If 18 is missing, pos18 is 0 and cannot exceed pos17, so the
        // rule bites only when both are in the test.
        QVERIFY2(!(pos17 && pos18 > pos17), "18 after 17");
        if (pos17 && pos18 && pos18 < pos17)
            ++eighteen_before_seventeen;
        seen += entries;
    }
    // Over all the runs each entry must turn up, or part of the pool could not be reached.
    QCOMPARE(seen.size(), kHazardPoolSize);
    QVERIFY(eighteen_before_seventeen > 0); // 17 may follow 18
}

// The rows sit on both sides of the limits. Car and bike need 44 in hazard and, in a final test, 7
// of 10 in theory. ADI needs 57, at least 20 in each band, and a theory score that 86 meets and 83
// does not.
void TestHazardCore::verdict_of_the_results_panel_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("hazard_only");
    QTest::addColumn<int>("theory");
    QTest::addColumn<QList<int>>("bands");
    QTest::addColumn<int>("hazard");
    QTest::addColumn<QString>("verdict");
    const QList<int> none{0, 0, 0, 0};
    QTest::newRow("car alone 44 passes") << "Car" << false << true << 0 << none << 44 << "Pass";
    QTest::newRow("car alone 43 fails") << "Car" << false << true << 10 << none << 43 << "Fail";
    QTest::newRow("bike alone 75") << "Bike" << true << true << 0 << none << 75 << "Pass";
    QTest::newRow("final 6 of 10 with 75 fails") << "Car" << true << false << 6 << none << 75 << "Fail";
    QTest::newRow("final 7 of 10 with 44 passes") << "Car" << true << false << 7 << none << 44 << "Pass";
    QTest::newRow("final 7 of 10 with 43 fails") << "Bike" << true << false << 7 << none << 43 << "Fail";
    QTest::newRow("adi final, a band below 20")
        << "ADI" << true << false << 96 << QList<int>{25, 25, 19, 25} << 75 << "Fail";
    QTest::newRow("adi final, bands, 86 % and 57")
        << "ADI" << true << false << 86 << QList<int>{22, 22, 21, 21} << 57 << "Pass";
    QTest::newRow("adi final, bands, 86 % but 56")
        << "ADI" << true << false << 86 << QList<int>{22, 22, 21, 21} << 56 << "Fail";
    QTest::newRow("adi final, 44 is a car mark")
        << "ADI" << true << false << 90 << QList<int>{22, 22, 23, 23} << 44 << "Fail";
    // The bands 20, 20, 21 and 22 all pass on their own but add up to 83, so it is the overall
    // score that fails.
    QTest::newRow("adi final, bands but 83 %")
        << "ADI" << true << false << 83 << QList<int>{20, 20, 21, 22} << 75 << "Fail";
    QTest::newRow("adi final, hazard 4 is no pass")
        << "ADI" << true << false << 90 << QList<int>{22, 22, 23, 23} << 4 << "Fail";
    QTest::newRow("adi alone ignores the bands")
        << "ADI" << true << true << 0 << QList<int>{0, 0, 0, 0} << 57 << "Pass";
    QTest::newRow("adi alone 56 fails") << "ADI" << false << true << 0 << none << 56 << "Fail";
    QTest::newRow("bike alone 44 passes") << "Bike" << false << true << 0 << none << 44 << "Pass";
}

void TestHazardCore::verdict_of_the_results_panel()
{
    QFETCH(QString, profile);
    QFETCH(bool, random);
    QFETCH(bool, hazard_only);
    QFETCH(int, theory);
    QFETCH(QList<int>, bands);
    QFETCH(int, hazard);
    QFETCH(QString, verdict);
    RuleValues& g = values();
    g.profile.profile_type = profile;
    g.theory.random_test = random;
    g.final_flags.hazard_only = hazard_only;
    g.final_flags.final_theory_score = theory;
    for (int i = 0; i < 4; ++i)
        g.theory.section_scores[size_t(i + 1)] = bands[i];
    g.hazard.hazard_total = hazard;
    QCOMPARE(
        hazard_verdict(values().profile.profile_type, values().theory, values().hazard, values().final_flags),
        verdict);
}

// Score, maximum, clip record and total are separate fields, so each is dirtied first. One left
// out of the clearing would show an earlier test's figure.
void TestHazardCore::a_new_test_clears_the_last_report()
{
    RuleValues& g = values();
    g.hazard.hazard_report_scores[3] = 4;
    g.hazard.hazard_report_max[3] = 5;
    g.hazard.hazard_report_clips[3].played = true;
    g.hazard.hazard_total = 30;
    clear_hazard_report(values().hazard);
    QCOMPARE(g.hazard.hazard_report_scores[3], 0);
    QCOMPARE(g.hazard.hazard_report_max[3], 0);
    QVERIFY(!g.hazard.hazard_report_clips[3].played);
    QCOMPARE(g.hazard.hazard_total, 0);
}

// Checks what must hold for whatever bytes a seed contains: the windows stay finite, a reported
// problem leaves them as they were, and the points stay between 0 and 5.
void TestHazardCore::the_fuzz_seeds_end_cleanly()
{
    // The fuzzer's seeds: first two bytes the clip number, then the list.
    const QString folder = QFINDTESTDATA("../fuzz/corpus/hazard_windows");
    QVERIFY(!folder.isEmpty());
    const QFileInfoList seeds = QDir(folder).entryInfoList(QDir::Files);
    // An empty folder would let the loop below pass without testing anything.
    QVERIFY(!seeds.isEmpty());
    for (const QFileInfo& seed : seeds) {
        QFile file(seed.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() >= 2);
        // Low byte first, as a signed 16-bit number: 05 00 is clip 5 and FF FF is clip -1. The
        // bytes go through quint8 because a plain char may be negative, and its sign would spread
        // over the high byte.
        const int clip = int(qint16(quint16(quint8(bytes[0])) | quint16(quint8(bytes[1])) << 8));
        values() = RuleValues{};
        // Four different values, so a failed read that changed or swapped any of them is caught
        // below.
        set_windows({1.5, 3.5, 2.5, 4.5});
        QString problem;
        read_hazard_windows(values().hazard, bytes.mid(2), clip, &problem);
        for (double t : windows_now())
            QVERIFY2(std::isfinite(t), qPrintable(seed.fileName()));
        if (!problem.isEmpty())
            QCOMPARE(windows_now(), (Windows{1.5, 3.5, 2.5, 4.5}));
        ClickRing ring;
        prepare_clip(values().hazard, ring);
        const int points = evaluate_points(values().hazard, windows_now()[0]);
        QVERIFY(points >= 0 && points <= 5);
    }
}

QTEST_GUILESS_MAIN(TestHazardCore)
#include "tst_hazard_core.moc"
