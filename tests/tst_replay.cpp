/*
 * Tests the replay of hazard clips: the timeline bar's pixel mapping, the replay window's seeking
 * and stops, captions, and the library of practice drives with its scores. Most tests hand a
 * FakeMediaPlayer to the code, move its clock by hand and call tick(), so that positions are exact
 * and no real time has to pass. Many share one fixture record, whose round numbers let the
 * expected pixels and points be worked out on paper. The last test is different: it uses real
 * players and waits in real time to save pictures, and it is skipped unless an environment
 * variable asks for it.
 */
#include "hazard/replay_bar.h"
#include "kerbo_ui.h"
#include "profile/profile_settings.h"
#include "profile/profile_store.h"
#include "replay/ClipLibrary.h"
#include "replay/LibraryDrive.h"
#include "replay/ReplayBar.h"
#include "replay/ReplayWindow.h"
#include "replay/clip_catalogue.h"
#include "replay/memory_clip_history.h"
#include "replay/replay_clips.h"
#include "shell/CaptionStrip.h"
#include "shell/caption_track.h"
#include "support/FakeMediaPlayer.h"
#include "support/test_app.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// A 40-second clip with two windows (10..20 s and 25..30 s) and three clicks:
// one too early, one in the first window's third band, one in the second
// window's second band.
HazardClipRecord fixture_attempt()
{
    // The click and window numbers are tied together. Each window is cut into five equal bands
    // worth 5 down to 1, so 14.5 falls in the 14..16 band of 10..20 and earns 3, and 26.2 falls in
    // the 26..27 band of 25..30 and earns 4. Changing a time means reworking the points, the total
    // and the pixel tables below.
    HazardClipRecord r;
    r.played = true;
    r.pool_entry = 1;
    r.clip_length = 40;
    r.window_start = {10.0, 25.0};
    r.window_end = {20.0, 30.0};
    r.click_times = {5.0, 14.5, 26.2};
    // These are indexes into click_times, one for each window: click 1 (14.5) scored in the first
    // window and click 2 (26.2) in the second. Click 0 scored nowhere.
    r.scoring_click = {1, 2};
    r.window_points = {3, 4};
    r.points = 7;
    r.max_points = 10;
    return r;
}

// The cues differ on purpose: the second has no identifier, a start time without hours, a cue
// setting after the end time and two lines of text, and it starts at the very moment the first one
// ends. The third ends before it starts.
const char* kFixtureVtt = "WEBVTT\n\n"
                          "1\n00:00:00.400 --> 00:00:02.500\nFirst words.\n\n"
                          "00:02.500 --> 00:00:04.000 align:center\nSecond words,\non two lines.\n\n"
                          "3\n00:00:05.000 --> 00:00:04.000\nRuns backwards: left out.\n\n"
                          "4\n00:00:06.000 --> 00:00:07.250\nLast words.\n";
} // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase first. A slot
// whose name ends in _data is not a test of its own: it fills the table of rows for the slot it is
// named after, which then runs once for each row.
class TestReplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at separate test locations, which keeps the user's own
        // settings and data out of the run. It has to be on before a test asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
    }

    void the_bar_places_bands_and_ticks_to_the_pixel_data();
    void the_bar_places_bands_and_ticks_to_the_pixel();
    void a_press_on_the_bar_asks_for_the_moment_under_it();
    void seeking_and_frame_steps_move_the_player();
    void the_replay_stops_where_a_window_opens_and_says_what_developed();
    void a_replay_leaves_the_attempt_as_it_was();
    void an_assessment_clip_is_watched_again_by_its_entry();
    void captions_give_the_cue_showing_at_each_moment_data();
    void captions_give_the_cue_showing_at_each_moment();
    void every_built_in_caption_file_reads();
    void the_caption_strip_follows_the_player_and_keeps_the_choice();
    void the_library_shows_the_best_score_and_filters();
    void a_library_drive_is_scored_recorded_and_tried_again();
    void pictures_for_the_eye();
};

void TestReplay::the_bar_places_bands_and_ticks_to_the_pixel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("edges"); // each band's left, then the last band's right, per window
    // One x for each click in the fixture. At 402 wide, 14.5 s gives 1 + 14.5 * 10 = 146; at 802
    // wide it gives 1 + 14.5 * 20 = 291.
    QTest::addColumn<QList<int>>("ticks");
    // 400 pixels of bar for 40 seconds: 10 pixels a second from x = 1.
    QTest::newRow("402 wide") << 402 << QList<int>{101, 121, 141, 161, 181, 201, 251, 261, 271, 281, 291, 301}
                              << QList<int>{51, 146, 263};
    // 800 pixels: 20 a second.
    QTest::newRow("802 wide") << 802 << QList<int>{201, 241, 281, 321, 361, 401, 501, 521, 541, 561, 581, 601}
                              << QList<int>{101, 291, 525};
}

void TestReplay::the_bar_places_bands_and_ticks_to_the_pixel()
{
    QFETCH(int, width);
    QFETCH(QList<int>, edges);
    QFETCH(QList<int>, ticks);
    const QVector<TimelineBand> bands = timeline_bands(fixture_attempt(), width);
    // Two windows with five bands each, listed window by window, so band k of window w is at w * 5
    // + k.
    QCOMPARE(bands.size(), 10);
    QList<int> got;
    for (int w = 0; w < 2; ++w) {
        for (int k = 0; k < 5; ++k) {
            const TimelineBand& b = bands.at(w * 5 + k);
            QCOMPARE(b.window, w);
            // The earliest band is worth the most: k = 0 gives 5 points and k = 4 gives 1.
            QCOMPARE(b.points, 5 - k);
            got << b.left;
            if (k > 0)
                QCOMPARE(b.left, bands.at(w * 5 + k - 1).right); // flush, no gap or overlap
        }
        // Five left edges and this closing right edge make six numbers for each window, twelve in
        // a row of the table.
        got << bands.at(w * 5 + 4).right;
    }
    QCOMPARE(got, edges);

    const QVector<TimelineTick> got_ticks = timeline_ticks(fixture_attempt(), width);
    QList<int> xs;
    for (const TimelineTick& t : got_ticks)
        xs << t.x;
    QCOMPARE(xs, ticks);
    // The click at 5.0 s is not named in scoring_click, while the other two are.
    QVERIFY(!got_ticks.at(0).scoring);
    QVERIFY(got_ticks.at(1).scoring && got_ticks.at(2).scoring);

    // The widget's playhead goes through the same mapping at its own width.
    ReplayBar bar;
    // The width is set before the playhead is read, since the pixel depends on it. The bar must
    // agree with the free functions that were just checked at the same width.
    bar.resize(width, 60);
    bar.set_record(fixture_attempt());
    bar.set_position(14.5);
    QCOMPARE(bar.playhead_x(), ticks.at(1));
    // The mapping has to work backwards too: at 402 wide, pixel 146 gives (146 - 1) / 10 = 14.5 s.
    QCOMPARE(timeline_seconds_at(bar.playhead_x(), 40, width), 14.5);
}

void TestReplay::a_press_on_the_bar_asks_for_the_moment_under_it()
{
    ReplayBar bar;
    bar.resize(402, 60);
    bar.set_record(fixture_attempt());
    QSignalSpy seeks(&bar, &ReplayBar::seek_requested);
    // Pixel 251 at 10 pixels a second, counted from x = 1, is (251 - 1) / 10 = 25 s, the start of
    // the second window.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(251, 30));
    QTest::mouseMove(&bar, QPoint(-40, 30)); // dragged off the left end
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(-40, 30));
    QVERIFY(seeks.size() >= 1);
    QCOMPARE(seeks.first().at(0).toDouble(), 25.0);
    // The press must ask for a seek, but the test leaves open whether the drag and release ask for
    // more. If they do, a point left of the bar has to be held at 0 and not give a negative time.
    if (seeks.size() > 1)
        QCOMPARE(seeks.last().at(0).toDouble(), 0.0);
}

void TestReplay::seeking_and_frame_steps_move_the_player()
{
    auto* player = new FakeMediaPlayer;
    player->default_duration = 40.0;
    ReplayWindow window({{QStringLiteral("0_001.MPG"), QStringLiteral("Clip 1"), fixture_attempt(), {}}}, 0,
                        player);
    window.resize(800, 700);
    // The window starts the clip by itself when it is built; the test has not called play.
    QCOMPARE(player->playState(), MediaPlayer::Playing);

    struct Step {
        int key;
        double expect;
    };
    // From 3.0 s: a second on, one back, a frame on, two frames back, the
    // ends, and no step past them.
    player->setCurrentPosition(3.0);
    // Each step starts from where the one before left the player, so the order of the rows
    // matters. A frame is 1/25 s, or 0.04 s: two steps back from 3.04 give 3.0 and then 2.96.
    const Step steps[] = {{Qt::Key_Right, 4.0},  {Qt::Key_Left, 3.0},   {Qt::Key_Period, 3.04},
                          {Qt::Key_Comma, 3.0},  {Qt::Key_Comma, 2.96}, {Qt::Key_End, 40.0},
                          {Qt::Key_Right, 40.0}, {Qt::Key_Home, 0.0},   {Qt::Key_Comma, 0.0},
                          {Qt::Key_Left, 0.0}};
    for (const Step& s : steps) {
        QTest::keyClick(&window, Qt::Key(s.key));
        // The fixed tolerance also works for the rows that expect 0.0, where QCOMPARE's relative
        // comparison of doubles would allow no error.
        QVERIFY2(qAbs(player->currentPosition() - s.expect) < 1e-9,
                 qPrintable(QStringLiteral("key %1: at %2, expected %3")
                                .arg(s.key)
                                .arg(player->currentPosition())
                                .arg(s.expect)));
        // The bar has to show the new position straight after the key, with no tick() in between.
        QCOMPARE(window.bar()->position(), player->currentPosition());
    }
    // A frame step holds the picture; Space sets it going again.
    QCOMPARE(player->playState(), MediaPlayer::Paused);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(player->playState(), MediaPlayer::Playing);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(player->playState(), MediaPlayer::Paused);

    // A frame step from a position read with binary noise keeps to the grid.
    QCOMPARE(replay_frame_step(22.68 - 1e-12, 1, 40), 22.72);
    // Stepping on goes to the next frame boundary, not to the nearest frame plus one. 22.679 s is
    // 566.975 frames, so one step on is frame 567, at 22.68 s. In the check above, 22.68 less a
    // tiny error must count as frame 567 already and go on to 568, at 22.72 s; plain rounding down
    // would have left it at 22.68.
    QCOMPARE(replay_frame_step(22.679, 1, 40), 22.68);
    QCOMPARE(replay_frame_step(22.68, -1, 40), 22.64);
}

void TestReplay::the_replay_stops_where_a_window_opens_and_says_what_developed()
{
    auto* player = new FakeMediaPlayer;
    player->default_duration = 40.0;
    // The two descriptions go with the two windows in order: the first is shown for the window at
    // 10 s and the second for the one at 25 s.
    ReplayClip clip{QStringLiteral("0_001.MPG"),
                    QStringLiteral("Clip 1"),
                    fixture_attempt(),
                    {QStringLiteral("A child runs out"), QStringLiteral("A van pulls out")}};
    ReplayWindow window({clip}, 0, player);
    auto* note = window.findChild<QLabel*>(QStringLiteral("Label_note"));
    QVERIFY(note);

    // Just short of the first window at 10 s there must be no text yet, since it would give the
    // hazard away.
    player->setCurrentPosition(9.9);
    window.tick();
    QVERIFY(note->text().isEmpty());
    player->advance(0.12); // 10.02: the first window has opened
    window.tick();
    QVERIFY(window.holding_at_window());
    QCOMPARE(player->playState(), MediaPlayer::Paused);
    QVERIFY2(note->text().contains(QStringLiteral("A child runs out")), qPrintable(note->text()));
    window.resume_after_window();
    QCOMPARE(player->playState(), MediaPlayer::Playing);

    // A seek past the second start does not stop there, and shows its hazard.
    window.seek_to(26.0);
    window.tick();
    QVERIFY(!window.holding_at_window());
    QVERIFY(note->text().contains(QStringLiteral("A van pulls out")));
}

void TestReplay::a_replay_leaves_the_attempt_as_it_was()
{
    // A void attempt: the reason shows, and moving through the clips changes
    // nothing of the records handed in.
    HazardClipRecord voided = fixture_attempt();
    voided.void_info = {HazardVoidReason::TooManyClicks, 23, 0};
    voided.points = 0;
    // Slot 0 is left unused here, and the other slots not filled in below stay unplayed.
    std::array<HazardClipRecord, 15> report{};
    report[1] = fixture_attempt();
    report[3] = voided;
    report[3].pool_entry = 5;
    const std::array<HazardClipRecord, 15> before = report;

    const QVector<ClipInfo> catalogue =
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray()));
    // Maps a report slot, less one, to its place in the list of clips, or to -1 when that slot was
    // not played. Slots 1 and 3 are filled, so the entries for them are 0 and 1, and the entry for
    // slot 2 is -1.
    std::array<int, 14> index_of{};
    const QVector<ReplayClip> clips = replay_clips_from_report(report, catalogue, &index_of);
    QCOMPARE(clips.size(), 2);
    QCOMPARE(index_of[0], 0);
    QCOMPARE(index_of[1], -1);
    QCOMPARE(index_of[2], 1);
    QCOMPARE(clips.at(0).clip, QStringLiteral("0_001.MPG"));
    // The clip is found from pool_entry and not from the report slot: the record sits in slot 3
    // but names entry 5.
    QCOMPARE(clips.at(1).clip, QStringLiteral("0_005.MPG"));
    QVERIFY(!clips.at(0).descriptions.isEmpty());

    auto* player = new FakeMediaPlayer;
    // Opened on the second of two clips, so there is a clip before it and none after it.
    ReplayWindow window(clips, 1, player);
    auto* note = window.findChild<QLabel*>(QStringLiteral("Label_note"));
    QVERIFY(note->text().startsWith(QStringLiteral("Void: 23 clicks")));
    auto* previous = window.findChild<QPushButton*>(QStringLiteral("Button_previous"));
    auto* next = window.findChild<QPushButton*>(QStringLiteral("Button_next"));
    QVERIFY(previous->isEnabled() && !next->isEnabled());
    previous->click();
    QCOMPARE(window.clip_index(), 0);
    QVERIFY(player->URL().endsWith(QStringLiteral("0_001.MPG"), Qt::CaseInsensitive));
    player->run_to_end();
    window.tick();
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(report[size_t(i)].points, before[size_t(i)].points);
        QCOMPARE(report[size_t(i)].click_times, before[size_t(i)].click_times);
    }
}

void TestReplay::an_assessment_clip_is_watched_again_by_its_entry()
{
    // open_assessment_replay takes no player, so the factory is what puts a fake one into the
    // window. The factory is shared by the whole process and is put back at the end of the test,
    // so that later tests get the usual players.
    set_media_player_factory([](QWidget*, QObject* owner) { return new FakeMediaPlayer(owner); });
    const QVector<ClipInfo> catalogue =
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray()));
    for (int entry = 1; entry <= 12; ++entry) {
        const ClipInfo* clip = find_entry(catalogue, QStringLiteral("ALIST.TXT"), entry);
        QVERIFY(clip);
        // A QPointer turns null if the window is deleted, so it cannot be left dangling after
        // close().
        QPointer<ReplayWindow> w = open_assessment_replay(nullptr, fixture_attempt(), entry);
        QVERIFY(w);
        QVERIFY(w->player()->URL().endsWith(clip->clip, Qt::CaseInsensitive));
        w->close();
    }
    // There is no replay for an entry past the twelfth, nor for a record whose clip was never
    // played. In both cases the caller gets null and has to check for it.
    QVERIFY(!open_assessment_replay(nullptr, fixture_attempt(), 13));
    HazardClipRecord unplayed;
    QVERIFY(!open_assessment_replay(nullptr, unplayed, 1));
    set_media_player_factory({});
}

void TestReplay::captions_give_the_cue_showing_at_each_moment_data()
{
    QTest::addColumn<double>("at");
    QTest::addColumn<QString>("text");
    QTest::newRow("before the first") << 0.399 << QString();
    QTest::newRow("first starts") << 0.4 << QStringLiteral("First words.");
    // A cue shows from its start up to but not including its end, so at 2.5 the second cue has
    // already taken over. For the same reason nothing shows at 7.25.
    QTest::newRow("hand-over") << 2.5 << QStringLiteral("Second words,\non two lines.");
    QTest::newRow("gap") << 4.5 << QString();
    // 4.9 lies between the backwards cue's end (4.0) and its start (5.0), so its text would turn
    // up here if the two times were swapped instead of the cue being dropped.
    QTest::newRow("backwards cue skipped") << 4.9 << QString();
    QTest::newRow("last") << 7.0 << QStringLiteral("Last words.");
    QTest::newRow("after the end") << 7.25 << QString();
}

void TestReplay::captions_give_the_cue_showing_at_each_moment()
{
    QFETCH(double, at);
    QFETCH(QString, text);
    // Starts with text in it to prove that a good parse clears the message and does not just leave
    // it alone.
    QString problem = QStringLiteral("stale");
    const CaptionTrack track = CaptionTrack::parse(kFixtureVtt, &problem);
    QVERIFY(problem.isEmpty());
    // Four cues are written and three are kept. The backwards one is dropped without being
    // reported as a problem, so one bad cue does not cost the whole track.
    QCOMPARE(track.cues().size(), 3);
    QCOMPARE(track.text_at(at), text);
    QCOMPARE(track.last_end(), 7.25);

    // A missing WEBVTT header does fail the whole file: the track is empty and the message is
    // filled in.
    QVERIFY(CaptionTrack::parse("1\n00:00:01.000 --> 00:00:02.000\nNo header\n", &problem).isEmpty());
    QVERIFY(!problem.isEmpty());
}

void TestReplay::every_built_in_caption_file_reads()
{
    // Each narration the screens play has captions that read and start at
    // or after 0.
    const QStringList media = {QStringLiteral("HT0.WMV"),      QStringLiteral("HT1.WMV"),
                               QStringLiteral("HT4.WMV"),      QStringLiteral("1_1_8VOX.MPG"),
                               QStringLiteral("2_5_126V.MPG"), QStringLiteral("A1.MP3"),
                               QStringLiteral("INTRO_3.MP3"),  QStringLiteral("END4.MP3")};
    for (const QString& m : media) {
        const auto bytes = read_resource(caption_resource_for(m));
        // Checked before the bytes are unpacked below; a narration with no caption file fails here
        // under its own name.
        QVERIFY2(bytes, qPrintable(m));
        QString problem;
        const CaptionTrack track = CaptionTrack::parse(*bytes, &problem);
        QVERIFY2(problem.isEmpty() && !track.isEmpty(), qPrintable(m));
        QVERIFY(track.cues().first().start >= 0);
    }
}

void TestReplay::the_caption_strip_follows_the_player_and_keeps_the_choice()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("profile-settings.ini"));
    QWidget screen;
    FakeMediaPlayer player;
    auto* strip = new CaptionStrip(&player, &screen);
    strip->resize(574, 22);
    strip->set_profile(settings, QStringLiteral("CSam"));
    QVERIFY(!strip->captions_on()); // off until asked for

    // The played copy of the first training section, one second in.
    player.setURL(dir.filePath(QStringLiteral("orvandemoHT1.WMV")));
    player.advance(1.0);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.activateWindow();
    screen.setFocus();
    // The key goes to the screen and not to the strip, so the strip has to answer keys pressed
    // while its parent has the focus.
    QTest::keyClick(&screen, Qt::Key_C);
    QVERIFY(strip->captions_on());
    strip->tick();
    QVERIFY2(strip->text().startsWith(QStringLiteral("Section one")), qPrintable(strip->text()));
    // Each check opens the settings file afresh, so it sees what the strip really stored and not
    // what the strip holds in memory.
    QVERIFY(ProfileSettings(settings, QStringLiteral("CSam")).flag(kSettingCaptions));
    // Another profile's choice is its own.
    QVERIFY(!ProfileSettings(settings, QStringLiteral("CAlex")).flag(kSettingCaptions));

    // A strip made later for the same profile starts with captions on.
    CaptionStrip again(&player, nullptr);
    again.set_profile(settings, QStringLiteral("CSam"));
    QVERIFY(again.captions_on());
    strip->findChild<QPushButton*>(QStringLiteral("Button_captions"))->click();
    QVERIFY(!strip->captions_on());
    // Turning captions off clears the text at once, without waiting for the next tick().
    QVERIFY(strip->text().isEmpty());
    QVERIFY(!ProfileSettings(settings, QStringLiteral("CSam")).flag(kSettingCaptions));
}

void TestReplay::the_library_shows_the_best_score_and_filters()
{
    const QVector<ClipInfo> drives = practice_drives(
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray())));
    QCOMPARE(drives.size(), 24);
    QCOMPARE(drives.first().clip, QStringLiteral("0_001.MPG"));
    for (const ClipInfo& d : drives) {
        // Each drive needs a picture on its card, and the frame it is taken from has to come
        // before the onset of every hazard in that drive.
        QVERIFY2(resource_exists(thumbnail_resource(d.clip)), qPrintable(d.clip));
        for (const ClipHazard& h : d.hazards)
            QVERIFY2(thumbnail_frame(d) < h.onset_frame, qPrintable(d.clip)); // no hazard given away
    }

    // A fixture history: two tries at drive 3 (the better counts), one by
    // another profile at drive 1.
    MemoryClipHistory history;
    ClipAttempt a;
    a.clip = QStringLiteral("0_003.MPG");
    a.context = ClipContext::Library;
    a.record.points = 2;
    // The same attempt is changed and recorded again, giving 2, 4 and 1 points in that order. The
    // best is neither the first nor the last, so showing either of those would fail.
    history.record_clip(QStringLiteral("CSam"), a);
    a.record.points = 4;
    history.record_clip(QStringLiteral("CSam"), a);
    a.record.points = 1;
    history.record_clip(QStringLiteral("CSam"), a);
    a.clip = QStringLiteral("0_001.MPG");
    a.record.points = 5;
    history.record_clip(QStringLiteral("BAlex"), a);

    ClipLibrary library(drives, &history, QStringLiteral("CSam"), new FakeMediaPlayer);
    QVERIFY(library.card_text(QStringLiteral("0_003.MPG")).endsWith(QStringLiteral("Best 4 of 5")));
    // The 5 points at this drive belong to the other profile and must not show on this one's card.
    QVERIFY(library.card_text(QStringLiteral("0_001.MPG")).endsWith(QStringLiteral("Not tried yet")));
    QCOMPARE(library.shown_clips().size(), 24);

    // Filters by road and by conditions, each alone and together.
    const ClipInfo& third = drives.at(2);
    library.set_filters(third.road, QString());
    QStringList expect;
    for (const ClipInfo& d : drives)
        if (d.road == third.road)
            expect << d.clip;
    // Compares the order as well as the names: a filtered list keeps the order of the catalogue.
    QCOMPARE(library.shown_clips(), expect);
    library.set_filters(third.road, third.conditions);
    // The drive the filters were taken from must be in the result, which also makes sure the loop
    // below has something to check.
    QVERIFY(library.shown_clips().contains(third.clip));
    for (const QString& clip : library.shown_clips())
        QCOMPARE(find_clip(drives, clip)->conditions, third.conditions);
    library.set_filters(QString(), QString());
    QCOMPARE(library.shown_clips().size(), 24);
}

void TestReplay::a_library_drive_is_scored_recorded_and_tried_again()
{
    const QVector<ClipInfo> drives = practice_drives(
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray())));
    MemoryClipHistory history;
    auto* player = new FakeMediaPlayer;
    player->default_duration = 30.0;
    ClipLibrary library(drives, &history, QStringLiteral("CSam"), player);
    LibraryDrive* drive = library.drive_page();

    // A click late in the first window, then a try with a click at its start.
    const ClipInfo& first = drives.first();
    // Onsets are kept as frame numbers, at 25 frames a second; the player works in seconds.
    const double onset = first.hazards.first().onset_frame / 25.0;
    const struct {
        double at;
        int at_least;
    } tries[] = {{onset + 0.05, 5}, {onset - 3, 0}};
    for (const auto& t : tries) {
        // The value 5 also marks the first try, which is chosen from the library. The second goes
        // through the try again button, so both ways of starting a drive are covered.
        if (t.at_least == 5)
            library.choose(first.clip);
        else
            library.findChild<QPushButton*>(QStringLiteral("Button_try"))->click();
        QCOMPARE(player->playState(), MediaPlayer::Playing);
        player->advance(t.at);
        // The click is made after the clock has moved and the page has ticked. The clip then has
        // to run to its end before the score is read.
        drive->tick();
        drive->click();
        player->run_to_end();
        QCOMPARE(drive->last_record().points, t.at_least);
    }
    const QList<ClipAttempt> attempts = history.clip_attempts(QStringLiteral("CSam"), first.clip);
    QCOMPARE(attempts.size(), 2);
    QCOMPARE(attempts.first().context, ClipContext::Library);
    QCOMPARE(attempts.first().record.click_times.size(), 1);
    // The second try scored 0 and must not pull the best down from 5.
    QCOMPARE(history.best_points(QStringLiteral("CSam"), first.clip), 5);
    QVERIFY(library.card_text(first.clip).endsWith(QStringLiteral("Best 5 of 5")));
}

// Pictures of the screens with the real players, when KERBO_SHOT_DIR names a
// folder (run under a display server that shows video).
void TestReplay::pictures_for_the_eye()
{
    const QString dir = qEnvironmentVariable("KERBO_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("set KERBO_SHOT_DIR to take the pictures");
    auto shoot = [&dir](QWidget* w, const QString& name) {
        // Window 0 means the whole screen that w is on, so anything else showing there ends up in
        // the picture too. Each window is moved to the corner before it is shot.
        w->screen()->grabWindow(0).save(dir + QStringLiteral("/replay_") + name + QStringLiteral(".png"));
    };
    const QVector<ClipInfo> drives = practice_drives(
        parse_clip_catalogue(read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray())));
    const auto app = std::make_unique<TestApp>();

    // A replay stopped where the window opens.
    {
        const ClipInfo& d = drives.at(6);
        HazardClipRecord r;
        r.played = true;
        r.pool_entry = d.entry;
        QString problem;
        // The order matters: the windows are loaded and the clip prepared before the record is
        // read, because the window times used below come from that record.
        load_hazard_windows(test_state().hazard, d.list, d.entry, &problem);
        ClickRing ring;
        prepare_clip(test_state().hazard, ring);
        r = current_clip_record(test_state().hazard);
        // Set again because the line above replaced the whole record.
        r.pool_entry = d.entry;
        const double start = r.window_start[0];
        // One click before the window, one that scores 1.9 s into it and one after that which does
        // not count. In scoring_click, 1 is the middle click and -1 stands for a window without
        // one.
        r.click_times = {start - 4.2, start + 1.9, start + 2.6};
        r.scoring_click = {1, -1};
        r.window_points = {evaluate_points(test_state().hazard, start + 1.9)};
        r.points = r.window_points[0];
        ReplayWindow* w =
            open_replay(nullptr, {{d.clip, QStringLiteral("Clip 5 of 14"), r, hazard_descriptions(&d)}}, 0);
        w->move(0, 0);
        // A real player learns the clip's length only some time after it is opened, so the test
        // waits for that before it seeks.
        QTRY_VERIFY_WITH_TIMEOUT(w->player()->duration() > 0, 10000);
        // Starts a second early and lets the clip play into the window, because a seek past the
        // start would not hold it there.
        w->seek_to(start - 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(w->holding_at_window(), 10000);
        QTest::qWait(300);
        shoot(w, QStringLiteral("paused_at_window"));
        w->close();
    }
    // The first training section, captioned.
    {
        QTemporaryDir settings_dir;
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Sam");
        qputenv("XDG_CONFIG_HOME", settings_dir.path().toUtf8());
        // The choice is stored before the host opens, since a caption strip takes up the stored
        // choice when it is given its profile.
        ProfileSettings(default_profile_settings_path(),
                        profile_key(QStringLiteral("Car"), QStringLiteral("Sam")))
            .set_flag(kSettingCaptions, true);
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        host->move(0, 0);
        host->play_training_video(1);
        // Long enough for the video to start and reach a spoken line; the picture is of whatever
        // caption is showing then.
        QTest::qWait(6500);
        shoot(host, QStringLiteral("captioned_training"));
        host->unload();
    }
    // A help lesson's answer, captioned.
    {
        Form_HazardHelp* help = open_hazard_help(test_app().hazard_values(), nullptr);
        help->move(0, 0);
        auto* lesson = help->findChild<Ctrl_HazardHelp*>();
        lesson->play(QStringLiteral("a1.mp3"));
        QTest::qWait(2500);
        shoot(help, QStringLiteral("captioned_help"));
        help->unload();
    }
    // The library, with a score.
    {
        // The library is given this object's address, so the history has to outlive it; the
        // library is closed before the block ends.
        MemoryClipHistory history;
        ClipAttempt a;
        a.clip = drives.at(1).clip;
        a.record.points = 4;
        history.record_clip(QStringLiteral("CSam"), a);
        ClipLibrary* library = open_clip_library(nullptr, &history, QStringLiteral("CSam"));
        library->move(0, 0);
        QTest::qWait(500);
        shoot(library, QStringLiteral("library"));
        library->choose(drives.at(1).clip);
        QTest::qWait(3000);
        shoot(library, QStringLiteral("library_drive"));
        library->drive_page()->tick();
        library->drive_page()->click();
        MediaPlayer* player = library->drive_page()->player();
        // Jumps to half a second before the end so that the clip finishes by itself, then waits
        // for the end panel instead of guessing how long that takes.
        player->setCurrentPosition(player->duration() - 0.5);
        QTRY_VERIFY_WITH_TIMEOUT(library->findChild<QWidget*>(QStringLiteral("Panel_end"))->isVisible(),
                                 10000);
        QTest::qWait(300);
        shoot(library, QStringLiteral("library_end"));
        library->close();
    }
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file, and without it the class's
// meta-object code would be missing at link time.
QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
