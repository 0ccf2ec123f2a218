/*
 * Drives the hazard section with fake media players and hand-called timers, so that videos,
 * voice-overs and assessments run to their end without real time passing. The program's shared
 * state is the link between the tests and the windows: tests set the profile and hazard values
 * there, act through click slots or sent events, then read the results back from that state, the
 * profile file and the fake players' logs. The player factory has to be installed before any
 * window is built, and the windows of one test have to be gone before the state is replaced for
 * the next.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "profile/ini_file.h"
#include "replay/ClipLibrary.h"
#include "shell/app_look.h"
#include "support/FakeMediaPlayer.h"
#include "support/test_app.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Gives null when the player is not a FakeMediaPlayer. Callers use the result unchecked, so the
// factory set in initTestCase must be in place before the player is made.
FakeMediaPlayer* fake(MediaPlayer* player)
{
    return qobject_cast<FakeMediaPlayer*>(player);
}

// Names of the files a player was given, in order ("orvandemo" taken off).
QStringList played(MediaPlayer* player)
{
    // The log holds other entries too, such as seeks, so only those starting with "url " are
    // taken. A bare "url " means the player let its file go and is left out by the size test. From
    // "url /tmp/orvandemoHT1.WMV", mid(4) takes off the tag, fileName() the folder and the last
    // mid() nine letters, leaving "HT1.WMV". The nine letters are cut by length without looking at
    // them.
    QStringList names;
    for (const QString& entry : fake(player)->log)
        if (entry.startsWith(QLatin1String("url ")) && entry.size() > 4)
            names << QFileInfo(entry.mid(4)).fileName().mid(int(qstrlen("orvandemo")));
    return names;
}

// Deletes windows that were closed with deleteLater(). processEvents() alone may leave such
// deletions waiting when no event loop has been entered, so they are sent by hand first.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Stands in for the hazard section window: notes what its panels ask of it.
class StubSectionHost : public HazardSectionHost {
public:
    QStringList asked;
    void Image_nav_Click(int index) override { asked << QStringLiteral("nav %1").arg(index); }
    void play_training_video(int stage) override { asked << QStringLiteral("video %1").arg(stage); }
    void open_assessment(int stage) override { asked << QStringLiteral("assessment %1").arg(stage); }
    void show_guidelines() override { asked << QStringLiteral("guidelines"); }
    void open_hazard_help() override { asked << QStringLiteral("help"); }
};

// Positions count from 1, so letter(20) reads index 19. The string must be at least that long;
// init() gives it 33 letters.
QChar letter(int position)
{
    return test_state().profile.progress_string.at(position - 1);
}

// Runs an assessment's timers as time would, each sound and clip playing to
// its end at once, until the form has gone or `rounds` have passed.
void run_assessment(QPointer<FormAssessment> form, int rounds = 300,
                    const std::function<bool()>& stop_when = {})
{
    // The QPointer turns null once the form is deleted, and is_unloading() covers the time between
    // closing and deletion. Both are needed, because a closed form still exists until its deletion
    // is delivered.
    for (int i = 0; i < rounds && form && !form->is_unloading(); ++i) {
        // Asked before anything is moved on, so a test that stops here finds the sound or clip of
        // that step still playing. Running out of rounds also returns quietly, so a caller that
        // depends on the condition has to check it again.
        if (stop_when && stop_when())
            return;
        // The sound ends before the timers run, so that the steps below find it finished.
        fake(form->sound_player())->run_to_end();
        // The slot is called directly, which would work on a stopped timer as well. The isActive()
        // test keeps the run to what a real timer would do.
        if (form->timer(4)->isActive())
            form->Timer4_Timer();
        // An empty URL means no clip has been given to the player yet, so there is nothing to run
        // to its end.
        if (FakeMediaPlayer* clip = fake(form->clip_panel()->player()); !clip->URL().isEmpty())
            clip->run_to_end();
        if (form->timer(2)->isActive())
            form->Timer2_Timer();
        // Checked afresh because the calls above can close the form. This is the step that moves
        // the assessment on, so it comes last, once sound, clip and waits are done.
        if (form && !form->is_unloading())
            form->Timer1_Timer();
    }
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the test of the same name. init() and cleanup() run around each row,
// so rows share nothing but app_, the temporary folder and what initTestCase set up.
class TestHazardTraining : public QObject {
    Q_OBJECT
public slots:
    // Takes a single QUrl, as QDesktopServices asks of a handler. It is a public slot because Qt
    // Test would run a private one as a test.
    void ignore_url(const QUrl&) {}

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        // Sends the standard locations to test folders, so a run does not touch the user's own
        // files. It comes before anything that might look a path up.
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
        // Home and the other ways between sections, as start-up ties them.
        app_ = std::make_unique<TestApp>();
        // Waits inside the program take no time from here on. The two tests that need something to
        // happen during a wait set the scale to 1, and cleanup() puts it back.
        set_wait_time_scale(0);
        // From here on new players are fakes owned by the object that asked for them, so they are
        // deleted along with it.
        set_media_player_factory([](QWidget*, QObject* owner) {
            auto* player = new FakeMediaPlayer(owner);
            // Sixty seconds for any file without a length of its own, which leaves room for the
            // positions of 10, 12 and 30 seconds used in the tests.
            player->default_duration = 60;
            return player;
        });
        // Web links opened through QDesktopServices end in ignore_url, so no browser starts during
        // a run.
        QDesktopServices::setUrlHandler("https", this, "ignore_url");
        QDesktopServices::setUrlHandler("http", this, "ignore_url");
    }

    void cleanupTestCase()
    {
        // The factory and the URL handlers are process-wide, so they are taken back here. The
        // handlers also point at this object, which is about to go.
        set_media_player_factory({});
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    // The training menu alone, on a stub host: each caption asks the host
    // for its one thing, and captions out of range ask for nothing.
    void the_training_menu_asks_its_host_data()
    {
        // The rows try the edges of both ranges: training captions run from 0 to 4, assessment
        // stages start at 1. For guidelines and help the index is not used.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("introduction") << "training" << 0 << QStringList{"video 0"};
        QTest::newRow("section 4") << "training" << 4 << QStringList{"video 4"};
        // Label 5 exists but is the heading "Training", as the highlight rows further down show,
        // so a click on it must ask for nothing.
        QTest::newRow("section 5 is none") << "training" << 5 << QStringList{};
        QTest::newRow("assessment one") << "assessment" << 1 << QStringList{"assessment 1"};
        QTest::newRow("assessment 0 is none") << "assessment" << 0 << QStringList{};
        QTest::newRow("guidelines") << "guidelines" << 0 << QStringList{"guidelines"};
        QTest::newRow("hazard help") << "help" << 0 << QStringList{"help"};
    }
    void the_training_menu_asks_its_host()
    {
        QFETCH(QString, caption);
        QFETCH(int, index);
        QFETCH(QStringList, asked);
        // Declared before the menu so that it is destroyed after it; the menu holds a bare pointer
        // to the host.
        StubSectionHost host;
        Ctrl_Driving_Wheel_Hazard_Training menu;
        menu.set_host(&host);
        if (caption == QLatin1String("training"))
            menu.Label_training_Click(index);
        else if (caption == QLatin1String("assessment"))
            menu.Label_Assessment_Click(index);
        else if (caption == QLatin1String("guidelines"))
            menu.Label_Guidelines_Click();
        else
            menu.Label_Help_Click();
        // Compares the whole list, so a second request from the same click would fail as well as a
        // wrong one.
        QCOMPARE(host.asked, asked);
        QVERIFY(loaded_forms().isEmpty()); // no window was opened behind the host's back
    }

    // The training player on a stub host: its back button and the end of a
    // video both lead back to the training menu through the host.
    void the_training_player_goes_back_through_its_host()
    {
        StubSectionHost host;
        Ctrl_Video video(test_state().profile, test_state().hazard);
        video.set_host(&host);
        // Set after the control was built: the file to play comes from the shared hazard values at
        // the time of playing, not from the constructor.
        test_state().hazard.video_name = training_video_name(1);
        video.show();
        video.playvideo();
        video.Image_controls_Click(0);
        // Index 1 is the same "back to the training menu" request that the real section window
        // answers in host_shows_one_panel.
        QCOMPARE(host.asked, QStringList{"nav 1"});
        video.stopvideo();
    }

    // Runs before each row. Windows are closed and deleted while the old state still stands;
    // replacing the state first would let a closing window write into the new one.
    void init()
    {
        unload_all_forms();
        settle();
        test_state() = AppState{};
        initialise_app_state(test_state());
        // The profile file lies in the temporary folder and is removed here, so a letter found in
        // it later was written by the current row.
        test_state().profile.profile_path = dir_.filePath("orvan.ini");
        QFile::remove(test_state().profile.profile_path);
        test_state().profile.profile_type = "Car";
        test_state().profile.profile_label = "Tester";
        // Thirty-three letters, all 'f' for not done. The tests watch for a 't' at 18 (hazard
        // help), 20 to 24 (introduction and sections 1 to 4) and 25 (stage one).
        test_state().profile.progress_string = QString(33, 'f');
    }

    // Also runs after a failed check, which leaves the test early. A time scale of 1 or an open
    // window therefore never reaches the next row.
    void cleanup()
    {
        set_wait_time_scale(0);
        unload_all_forms();
        settle();
    }

    // --- the hazard section window ---------------------------------------

    void host_shows_one_panel_data()
    {
        // An action is a list of steps parted by commas, carried out in order. The two "chart"
        // rows are different: they choose the panel the window opens with.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("back_button");
        QTest::newRow("opened") << ""
                                << "Ctrl_Driving_Wheel_Hazard_Training1" << false;
        QTest::newRow("Introduction") << "introduction"
                                      << "Ctrl_Video1" << true;
        QTest::newRow("Guidelines") << "guidelines"
                                    << "Ctrl_HazardGuide1" << true;
        QTest::newRow("back from the video") << "introduction,back"
                                             << "Ctrl_Driving_Wheel_Hazard_Training1" << false;
        QTest::newRow("back from the guidelines") << "guidelines,back"
                                                  << "Ctrl_Driving_Wheel_Hazard_Training1" << false;
        // Opened straight on a panel there is no training menu to return to, so the back button
        // stays hidden, unlike when the same panel is reached from the menu.
        QTest::newRow("chart: straight to the video") << "chart video"
                                                      << "Ctrl_Video1" << false;
        QTest::newRow("chart: straight to the guidelines") << "chart guidelines"
                                                           << "Ctrl_HazardGuide1" << false;
    }

    void host_shows_one_panel()
    {
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QFETCH(bool, back_button);
        HazardPanel start = HazardPanel::TrainingMenu;
        if (action == "chart video")
            start = HazardPanel::IntroductionVideo;
        else if (action == "chart guidelines")
            start = HazardPanel::Guidelines;
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr, start);
        // An empty action gives no steps, because empty parts are skipped. "chart video" comes out
        // as one step that matches none of the branches, so the window stays as it was opened.
        for (const QString& step : action.split(',', Qt::SkipEmptyParts)) {
            if (step == "introduction")
                host->training_menu()->Label_training_Click(0);
            else if (step == "guidelines")
                host->training_menu()->Label_Guidelines_Click();
            else if (step == "back")
                host->Image_nav_Click(1);
        }
        // isHidden() tells whether the panel itself was hidden, whatever its parents are doing.
        // Checking the three panels against one name proves that exactly one is on show.
        for (const char* name : {"Ctrl_Driving_Wheel_Hazard_Training1", "Ctrl_Video1", "Ctrl_HazardGuide1"})
            QCOMPARE(!child_named(host, name)->isHidden(), shown == QLatin1String(name));
        QCOMPARE(!host->nav_button(1)->isHidden(), back_button);
        // Only the video panel plays.
        QCOMPARE(fake(host->video()->player())->playState() == MediaPlayer::Playing, shown == "Ctrl_Video1");
    }

    void leaving_for_the_main_menu_stops_the_video()
    {
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        host->training_menu()->Label_training_Click(0);
        // Fetched before the window is left. It is read again afterwards but before settle(), so
        // this relies on the closed window being deleted later and not at once.
        FakeMediaPlayer* player = fake(host->video()->player());
        QCOMPARE(player->playState(), MediaPlayer::Playing);
        host->Image_nav_Click(0);
        QCOMPARE(player->playState(), MediaPlayer::Stopped);
        QVERIFY(find_form<FormMenu2>());
        QVERIFY(!find_form<FormHazard>());
    }

    void the_library_opens_over_the_section_with_the_video_stopped()
    {
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        host->training_menu()->Label_training_Click(0);
        FakeMediaPlayer* player = fake(host->video()->player());
        QCOMPARE(player->playState(), MediaPlayer::Playing);
        host->Image_nav_Click(5);
        // One clip at a time: the section's video stops and the library waits over it.
        QCOMPARE(player->playState(), MediaPlayer::Stopped);
        // Opening the library has also taken the section back from the video to its training menu,
        // so that is what the user finds on closing it.
        QVERIFY(!child_named(host, "Ctrl_Driving_Wheel_Hazard_Training1")->isHidden());
        auto* library = child_named<ClipLibrary>(host, "ClipLibrary");
        QVERIFY(library);
        QVERIFY(library->isVisible());
        // Window modality blocks the section underneath while the library is open, so a video
        // cannot be started there at the same time.
        QCOMPARE(library->windowModality(), Qt::WindowModal);
        QCOMPARE(library->shown_clips().size(), 24);
        // Closed by hand so that the modal library does not still lie over the section when
        // cleanup() unloads it.
        library->close();
    }

    void training_menu_highlights_data()
    {
        QTest::addColumn<QString>("hover");
        QTest::addColumn<QStringList>("highlighted");
        QTest::newRow("Section 2") << "Label_training(2)" << QStringList{"Label_training(2)"};
        // An empty list means that nothing may be lit, so moving onto the heading or the wheel has
        // to put out the caption lit before.
        QTest::newRow("heading Training") << "Label_training(5)" << QStringList{};
        QTest::newRow("stage Three") << "Label_Assessment(3)" << QStringList{"Label_Assessment(3)"};
        QTest::newRow("Hazard Help") << "Label_Help" << QStringList{"Label_Help"};
        QTest::newRow("the wheel") << "Image1" << QStringList{};
    }

    void training_menu_highlights()
    {
        QFETCH(QString, hover);
        QFETCH(QStringList, highlighted);
        Ctrl_Driving_Wheel_Hazard_Training menu;
        // With one caption already lit, a row passes only if the move both lights the new caption
        // and puts out the old one.
        menu.Label_training_MouseMove(0); // "Introduction" lit first
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() delivers at once and straight to the child, so neither the real mouse nor
        // the widget's place on the screen matters.
        QCoreApplication::sendEvent(child_named(&menu, hover), &move);
        const QString lit = vb_colour(app_look().theme_colours[1]).name();
        // Looks at the matching captions one by one: lit and listed must agree for each, which
        // catches one wrongly left lit as well as one not lit.
        for (QLabel* label :
             menu.findChildren<QLabel*>(QRegularExpression("^Label_(training|Assessment|Help|Guidelines)")))
            QCOMPARE(label->property("kerbo_colour").toString() == lit,
                     highlighted.contains(label->objectName()));
    }

    // Every training section plays its own video, and says what it teaches.
    void sections_play_their_videos_data()
    {
        QTest::addColumn<int>("section");
        for (int section = 1; section <= 4; ++section)
            QTest::newRow(qPrintable(QStringLiteral("Section %1").arg(section))) << section;
    }

    void sections_play_their_videos()
    {
        QFETCH(int, section);
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        host->training_menu()->Label_training_MouseMove(section);
        QVERIFY(host->training_menu()->hover_text().startsWith(QStringLiteral("Section %1: ").arg(section)));
        // A real click on the label, so the way from the label's event to the menu's slot is
        // covered, not just the slot.
        QTest::mouseClick(child_named(host, QStringLiteral("Label_training(%1)").arg(section)),
                          Qt::LeftButton);
        QVERIFY(host->training_menu()->isHidden());
        QVERIFY(!host->video()->isHidden());
        // The stage is left in the shared values, where the end of the video needs it to know
        // which letter to record.
        QCOMPARE(test_state().hazard.hazard_stage, section);
        QCOMPARE(played(host->video()->player()), QStringList{QStringLiteral("HT%1.WMV").arg(section)});
    }

    // A video that cannot be had says so plainly where it would play.
    void a_video_that_cannot_be_had_says_so()
    {
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        // The captions lead to HT0.WMV to HT4.WMV only, so the missing name is put into the shared
        // values by hand. The message must give this short name, without folder or prefix.
        test_state().hazard.video_name = QStringLiteral("HT9.WMV");
        host->show_video_panel(true);
        host->video()->playvideo();
        QCOMPARE(host->video()->problem_text(), QStringLiteral("The video \"HT9.WMV\" could not be played."));
    }

    void stage_one_and_hazard_help_leave_the_host_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        QTest::newRow("stage One") << "Label_Assessment(1)"
                                   << "FormAssessment";
        QTest::newRow("stage Four") << "Label_Assessment(4)"
                                    << "FormAssessment";
        QTest::newRow("Hazard Help") << "Label_Help"
                                     << "Form_HazardHelp";
    }

    void stage_one_and_hazard_help_leave_the_host()
    {
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        QTest::mouseClick(child_named(host, caption), Qt::LeftButton);
        // Read without settle(): the section window leaves the list of loaded forms when it is
        // closed, not when it is deleted.
        QCOMPARE(loaded_forms().size(), 1);
        QCOMPARE(loaded_forms().constFirst()->objectName(), opens);
        // Takes the digit out of the caption's name: "Label_Assessment(4)" ends in "4)", whose
        // first character gives stage 4.
        if (opens == "FormAssessment")
            QCOMPARE(test_state().hazard.hazard_stage, caption.right(2).left(1).toInt());
    }

    void home_screen_opens_the_hazard_section()
    {
        // Nothing in the test deletes this window. Going on to the hazard section unloads it,
        // which the last check confirms.
        auto* menu = new FormMenu2(test_app());
        menu->show();
        auto* wheel = child_named<Ctrl_Driving_Wheel>(menu, "Ctrl_Driving_Wheel1");
        wheel->Label_hazard_Click(0);
        QVERIFY(find_form<FormHazard>());
        QVERIFY(!find_form<FormMenu2>());
    }

    // --- the training video ----------------------------------------------

    void play_pause_swaps_the_picture()
    {
        // Opened directly on the video panel, the video is already playing, so the first symbol is
        // "pause": the picture shows what the next press will do, not the present state.
        FormHazard* host =
            open_hazard_host(test_app().hazard_values(), nullptr, HazardPanel::IntroductionVideo);
        Ctrl_Video* video = host->video();
        FakeMediaPlayer* player = fake(video->player());
        QCOMPARE(video->play_pause_symbol(), QString("pause"));
        video->Image_controls_Click(1);
        QCOMPARE(video->play_pause_symbol(), QString("play"));
        QCOMPARE(player->playState(), MediaPlayer::Paused);
        // The space bar goes through the control's key handling and must do the same as the button
        // with index 1.
        QTest::keyClick(video, Qt::Key_Space);
        QCOMPARE(video->play_pause_symbol(), QString("pause"));
        QCOMPARE(player->playState(), MediaPlayer::Playing);
    }

    void rewind_steps_back_half_seconds_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("to");
        // One step takes half a second off, so three steps from 10.0 give 8.5.
        QTest::newRow("playing at 10 s") << 10.0 << false << 3 << 8.5;
        QTest::newRow("paused at 10 s") << 10.0 << true << 2 << 9.0;
        // The position stops at the start: 0.7 goes to 0.2, then to 0.0, and the two steps left
        // over change nothing.
        QTest::newRow("runs out at 0") << 0.7 << false << 4 << 0.0;
        QTest::newRow("nothing at 0") << 0.0 << false << 3 << 0.0;
    }

    void rewind_steps_back_half_seconds()
    {
        QFETCH(double, from);
        QFETCH(bool, paused);
        QFETCH(int, steps);
        QFETCH(double, to);
        FormHazard* host =
            open_hazard_host(test_app().hazard_values(), nullptr, HazardPanel::IntroductionVideo);
        Ctrl_Video* video = host->video();
        FakeMediaPlayer* player = fake(video->player());
        player->advance(from);
        if (paused)
            video->Image_controls_Click(1);
        // Cleared after the move to the starting position and the pause, so that a seek found
        // later can only come from rewinding.
        player->log.clear();
        video->Image_controls_MouseDown(2); // the first step, at once
        QVERIFY(video->rewinding());
        // Starts at 1 because pressing the button has already taken the first step. For three
        // steps the timer's slot is called twice.
        for (int i = 1; i < steps; ++i)
            video->rewind_step(); // the held button's timer
        video->Image_controls_MouseUp(2);
        QVERIFY(!video->rewinding());
        QCOMPARE(player->currentPosition(), to);
        // Rewinding must leave playing or paused as it was before the button was pressed.
        QCOMPARE(player->playState(), paused ? MediaPlayer::Paused : MediaPlayer::Playing);
        // At the start of the video no seek is sent at all, rather than a seek to 0.
        if (from == 0.0)
            QVERIFY(player->log.filter("seek").isEmpty());
        // The left arrow takes one step.
        player->setCurrentPosition(3.0);
        // 3.0 less one half-second step gives 2.5; a key press needs no release to stop the
        // rewinding.
        QTest::keyClick(video, Qt::Key_Left);
        QCOMPARE(player->currentPosition(), 2.5);
    }

    void back_while_paused_then_introduction_starts_afresh()
    {
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        host->training_menu()->Label_training_Click(0);
        Ctrl_Video* video = host->video();
        FakeMediaPlayer* player = fake(video->player());
        // Twelve of the sixty seconds, so the video is left well before its end and letter 20 has
        // to stay 'f'.
        player->advance(12);
        video->Image_controls_Click(1);
        video->Image_controls_Click(0);
        QVERIFY(video->isHidden());
        QVERIFY(!host->training_menu()->isHidden());
        QCOMPARE(letter(20), QChar('f'));
        // Without this the first entry would still belong to the first showing, and the check on
        // the order below would prove nothing.
        player->log.clear();
        host->training_menu()->Label_training_Click(0);
        // The file the player held is let go before it is written again.
        QCOMPARE(player->log.first(), QString("url "));
        // One name only: played() passes over the bare "url " that let the old file go. The video
        // also starts at 0 again, not at the 12 seconds where it was left.
        QCOMPARE(played(player), QStringList{"HT0.WMV"});
        QCOMPARE(player->currentPosition(), 0.0);
        QCOMPARE(player->playState(), MediaPlayer::Playing);
        QCOMPARE(video->play_pause_symbol(), QString("pause"));
    }

    // Each section plays its own video and records its own letter at the end.
    void sections_play_their_own_videos_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("video");
        for (int n = 1; n <= 4; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Section %1").arg(n)))
                << n << QStringLiteral("HT%1.WMV").arg(n);
    }

    void sections_play_their_own_videos()
    {
        QFETCH(int, section);
        QFETCH(QString, video);
        FormHazard* host = open_hazard_host(test_app().hazard_values(), nullptr);
        host->training_menu()->Label_training_Click(section);
        FakeMediaPlayer* player = fake(host->video()->player());
        QCOMPARE(played(player), QStringList{video});
        QCOMPARE(test_state().hazard.hazard_stage, section);
        player->advance(30);
        player->run_to_end();
        // Section n owns letter 20 + n, and letter 20 belongs to the introduction. After section 3
        // only letter 23 may be 't'; going through the five stages shows that no neighbour was
        // changed.
        for (int stage = 0; stage <= 4; ++stage)
            QCOMPARE(letter(20 + stage), stage == section ? QChar('t') : QChar('f'));
        QVERIFY(!host->training_menu()->isHidden());
    }

    // "hazardtrain" is recorded when the video has played to its end, and
    // never when it is stopped on the way.
    void introduction_records_only_at_its_end_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QChar>("letter20");
        QTest::newRow("played to the end") << "end" << QChar('t');
        QTest::newRow("back button") << "back" << QChar('f');
        QTest::newRow("paused, then Home") << "pause home" << QChar('f');
        QTest::newRow("window closed") << "close" << QChar('f');
    }

    void introduction_records_only_at_its_end()
    {
        QFETCH(QString, how);
        QFETCH(QChar, letter20);
        QPointer<FormHazard> host = open_hazard_host(test_app().hazard_values(), nullptr);
        host->training_menu()->Label_training_Click(0);
        FakeMediaPlayer* player = fake(host->video()->player());
        // Half of the video has played when the three early ways out are taken, so they are told
        // apart from the end and not from a video that never started.
        player->advance(30);
        if (how == "end") {
            player->run_to_end();
            // The end of the video does by itself what the back button does: the menu returns and
            // the button goes.
            QVERIFY(!host->training_menu()->isHidden());
            QVERIFY(host->nav_button(1)->isHidden());
        } else if (how == "back") {
            host->video()->Image_controls_Click(0);
        } else if (how == "pause home") {
            host->video()->Image_controls_Click(1);
            host->Image_nav_Click(0);
        } else {
            host->close();
        }
        // The window is deleted before the letters are read, so a letter recorded as late as its
        // destruction would still be noticed.
        settle();
        QCOMPARE(letter(20), letter20);
        // mid(19, 1) is letter 20 counted from 0. Where nothing was recorded the file may not
        // exist, and mid() then gives an empty string where at() would go out of range.
        QCOMPARE(read_ini_value(test_state().profile.profile_path, "orvan", "CTester").mid(19, 1) == "t",
                 letter20 == 't');
    }

    // --- the stage assessment --------------------------------------------

    void stage_one_from_start_to_end()
    {
        QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
        // The form closes itself at the end of the stage, so it is held by a QPointer, which can
        // be tested after the run.
        QPointer<FormAssessment> form = find_form<FormAssessment>();
        QStringList results;
        bool result_shown = false;
        // The stop condition serves as an observer here: it looks at the form before each round
        // and never stops the run.
        run_assessment(form, 300, [&] {
            // Each showing of the score panel once.
            if (!form->result_panel()->isHidden() && !result_shown)
                results << form->result_panel()->text();
            // The panel stays up for several rounds. Remembering whether it was up last time lets
            // its text be taken once per showing.
            result_shown = !form->result_panel()->isHidden();
            // Nothing is recorded before the closing has been heard.
            if (form->steps().itempos != 0)
                [&] { QCOMPARE(letter(25), QChar('f')); }();
            // QCOMPARE leaves its function with a plain return on failure, which does not compile
            // in a lambda returning bool. That is why the check sits in a small void lambda of its
            // own.
            return false;
        });
        QVERIFY(!form || form->is_unloading());
        settle();
        QCOMPARE(letter(25), QChar('t'));
        FormHazard* host = find_form<FormHazard>();
        QVERIFY(host);
        QVERIFY(!host->training_menu()->isHidden());
        // No click is made during the run, so each of the stage's three clips scores 0 of its 5
        // points.
        const QString nothing = QStringLiteral("You have scored 0 out of 5 for that clip");
        QCOMPARE(results, (QStringList{nothing, nothing, nothing}));
    }

    void stage_one_plays_its_names_in_order()
    {
        QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
        QPointer<FormAssessment> form = find_form<FormAssessment>();
        MediaPlayer* sound = form->sound_player();
        MediaPlayer* clip = form->clip_panel()->player();
        QStringList sounds, clips;
        run_assessment(form, 300, [&] {
            // The lists are copied in each round because the players are deleted with the form and
            // can't be asked afterwards.
            sounds = played(sound);
            clips = played(clip);
            return false;
        });
        // The sound before a clip plays first, then "LetsWatchAgain" leads from the scored clip to
        // its commentary. The three clips go through the same pattern between the introduction and
        // the closing.
        QCOMPARE(sounds, (QStringList{"intro_1.mp3", "1_1.mp3", "LetsWatchAgain.mp3", "1-4-26.mp3",
                                      "LetsWatchAgain.mp3", "1-6-65.mp3", "LetsWatchAgain.mp3", "End1.mp3"}));
        // Names come in pairs, the scored clip followed by the same scene with commentary.
        QCOMPARE(clips, (QStringList{"08.MPG", "1_1_8VOX.MPG", "026.MPG", "1_4_26VO.MPG", "065.MPG",
                                     "1_6_65VO.MPG"}));
    }

    void stage_three_starts_at_clip_seven()
    {
        // The form is built directly here, so the test does what open_hazard_assessment does
        // elsewhere: it sets the stage first, then shows the form and starts it. The first clip is
        // worked out from the stage.
        test_state().hazard.hazard_stage = 3;
        QPointer<FormAssessment> form = new FormAssessment(test_app().hazard_values());
        form->show();
        form->start_assessment();
        // Three clips to a stage: stages one and two take clips 1 to 6, so stage three begins at 2
        // x 3 + 1 = 7.
        QCOMPARE(test_state().hazard.hazard_assess_clip, 7);
        run_assessment(form, 300, [&] { return !form->clip_panel()->isHidden(); });
        QCOMPARE(played(form->sound_player()), (QStringList{"intro_3.mp3", "3-1-94.mp3"}));
        QCOMPARE(played(form->clip_panel()->player()), QStringList{"094.MPG"});
        QCOMPARE(test_state().hazard.hazard_assess_clip, 7);
    }

    // A clip that will not open is skipped with a plain message in the
    // score's place, and the assessment goes on to the next clip.
    void a_clip_that_will_not_open_is_skipped_with_a_message()
    {
        QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
        QPointer<FormAssessment> form = find_form<FormAssessment>();
        // Set after the form has opened but before the first round, so clip 1 is the first one
        // affected.
        fake(form->clip_panel()->player())->opens_at_once = false;
        run_assessment(form, 300, [&] { return !form->result_panel()->isHidden(); });
        QCOMPARE(form->result_panel()->text(), missing_clip_text(1));
        QVERIFY(!form->result_panel()->text().contains(QLatin1String("edition")));
        // Put back before the run goes on, so that clip 1 alone is skipped and the next clip can
        // open.
        fake(form->clip_panel()->player())->opens_at_once = true;
        // The clip number reaching 2 while the form is still open shows that the stage went on and
        // did not end at the failure.
        run_assessment(form, 300, [&] { return test_state().hazard.hazard_assess_clip == 2; });
        QVERIFY(form && !form->is_unloading());
    }

    void closing_is_heard_whole_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("closes_after_grace");
        // The two lengths lie on either side of the five seconds played below: 3.0 is over by
        // then, 8.6 still has 3.6 seconds to go.
        QTest::newRow("shorter than the grace period") << 3.0 << true;
        QTest::newRow("longer than the grace period") << 8.6 << false;
    }

    void closing_is_heard_whole()
    {
        QFETCH(double, length);
        QFETCH(bool, closes_after_grace);
        QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
        QPointer<FormAssessment> form = find_form<FormAssessment>();
        FakeMediaPlayer* sound = fake(form->sound_player());
        // Must come before the run, as the length has to be known when the closing starts. The
        // name carries the prefix that played() takes off.
        sound->set_duration("orvandemoEnd1.mp3", length);
        // Step 6 is the closing. The condition is asked before the round would run the sound to
        // its end, so the closing is still playing when the run stops.
        run_assessment(form, 300, [&] { return form->steps().itempos == 6; });
        QCOMPARE(sound->playState(), MediaPlayer::Playing);
        sound->advance(qMin(length, 5.0));
        form->Timer1_Timer(); // in the grace period: nothing
        QVERIFY(!form->is_unloading());
        // Ends the grace period by hand. Only the step timer's next call may then close the form,
        // and only if the sound is over.
        form->Timer4_Timer();
        form->Timer1_Timer();
        QCOMPARE(!form || form->is_unloading(), closes_after_grace);
        if (!closes_after_grace) {
            sound->run_to_end();
            form->Timer1_Timer();
            QVERIFY(!form || form->is_unloading());
        }
        // Read from the shared state, because the form may already be gone. The stage counts in
        // both rows, whichever way the closing ended.
        QCOMPARE(letter(25), QChar('t'));
    }

    void clicks_count_only_in_the_scored_clip_data()
    {
        // itempos is the step the form is at. Step 3 alone takes clicks; 99 is the pause in which
        // the score is shown.
        QTest::addColumn<int>("itempos");
        QTest::addColumn<int>("counted");
        QTest::newRow("stage introduction") << 1 << 0;
        QTest::newRow("lead-in") << 2 << 0;
        QTest::newRow("scored clip") << 3 << 2;
        QTest::newRow("score on show") << 99 << 0;
        QTest::newRow("commentary clip") << 5 << 0;
    }

    void clicks_count_only_in_the_scored_clip()
    {
        QFETCH(int, itempos);
        QFETCH(int, counted);
        QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
        QPointer<FormAssessment> form = find_form<FormAssessment>();
        run_assessment(form, 300, [&] { return form->steps().itempos == itempos; });
        // Checked because run_assessment() also returns when its rounds run out or the form goes,
        // without the step having been reached.
        QCOMPARE(form->steps().itempos, itempos);
        // Clears whatever the steps on the way left in the count, so that only the two inputs
        // below are measured.
        test_state().hazard.hazard_click_count = 0;
        QWidget* area = child_named(form, "Image_clickarea");
        // Before its scored clip the click area says what to do; from then on
        // a screen reader has also heard which clip started.
        QCOMPARE(area->accessibleName().startsWith(QLatin1String("Stage 1 assessment. Clip 1 of ")),
                 itempos >= 3);
        QVERIFY(area->accessibleName().endsWith(QLatin1String("when you see a developing hazard")));
        // One mouse press and one space bar: both ways count alike, so the scored clip gives 2 and
        // the other steps 0.
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(200, 200));
        QTest::keyClick(area, Qt::Key_Space);
        QCOMPARE(test_state().hazard.hazard_click_count, counted);
    }

    void leaving_during_the_clip_records_nothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu button") << "menu";
        QTest::newRow("close box") << "close";
    }

    void leaving_during_the_clip_records_nothing()
    {
        QFETCH(QString, how);
        QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
        QPointer<FormAssessment> form = find_form<FormAssessment>();
        // The run stops before this step's clip is run to its end, so the form is left in the
        // middle of playing.
        run_assessment(form, 300, [&] { return form->steps().itempos == 3; });
        FakeMediaPlayer* clip = fake(form->clip_panel()->player());
        QCOMPARE(clip->playState(), MediaPlayer::Playing);
        if (how == "menu")
            form->Image_nav_Click(0);
        else
            form->close();
        settle();
        // The pointer is null only if the form was really deleted, not merely hidden or closed.
        QVERIFY(!form);
        QCOMPARE(letter(25), QChar('f'));
        // This flag marks a scored clip in progress. Left on, it would outlive the form, because
        // it belongs to the shared state.
        QVERIFY(!test_state().hazard.hazard_clip);
        FormHazard* host = find_form<FormHazard>();
        QVERIFY(host);
        QVERIFY(!host->training_menu()->isHidden());
    }

    // The window is closed while its clip loads: the step timer must not
    // start the clip again, and nothing may touch the closed window.
    void closing_while_a_clip_loads()
    {
        QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
        QPointer<FormAssessment> form = find_form<FormAssessment>();
        // Step 2 is the sound before the clip. Ending it and its wait by hand below makes the next
        // step the one that loads the clip.
        run_assessment(form, 300, [&] { return form->steps().itempos == 2; });
        fake(form->sound_player())->run_to_end();
        form->Timer4_Timer();
        // With a scale of 0 the wait for the clip would be over before the 20 ms timer below could
        // fire.
        set_wait_time_scale(1);
        fake(form->clip_panel()->player())->opens_at_once = false;
        int ticks_during_load = 0;
        QStringList clips_asked;
        // The form is the timer's context, so the shot is dropped if the form goes first. The
        // lambda may hold locals by reference because it fires inside the Timer1_Timer() call
        // below, while they still exist.
        QTimer::singleShot(20, form, [&] {
            form->Timer1_Timer(); // a tick in the middle of the load
            ++ticks_during_load;
            clips_asked = played(form->clip_panel()->player());
            form->Image_nav_Click(0);
        });
        // Asks for the clip and waits for it while events go on being handled. The shot above
        // therefore arrives in the middle of this call, runs the same slot a second time and then
        // closes the form.
        form->Timer1_Timer();
        // No event loop runs between that call and this line, so a count of 1 proves the tick came
        // during the load. The single clip name then shows that the tick did not ask for the clip
        // again.
        QCOMPARE(ticks_during_load, 1);
        QCOMPARE(clips_asked, QStringList{"08.MPG"});
        settle();
        QVERIFY(!form);
        QCOMPARE(letter(25), QChar('f'));
        QVERIFY(find_form<FormHazard>());
    }

    void score_line_data()
    {
        QTest::addColumn<int>("clip");
        QTest::addColumn<QList<double>>("clicks");
        QTest::addColumn<QString>("line");
        QTest::newRow("no scoring click")
            << 1 << QList<double>{3.0} << "You have scored 0 out of 5 for that clip";
        // 12.3 seconds falls in the second band of clip 1's window, which is worth 4 of the 5
        // points.
        QTest::newRow("click in the second band")
            << 1 << QList<double>{12.3} << "You have scored 4 out of 5 for that clip";
        // Each window is worth up to 5, so a clip with two of them is scored out of 10 even when
        // nothing was clicked.
        QTest::newRow("two windows: clip 4")
            << 4 << QList<double>{} << "You have scored 0 out of 10 for that clip";
        // The gaps are 0.3, 0.4 and 0.4 seconds, even enough to count as rhythm. The clip's score
        // is then replaced by a message, although 12.4 lies close to a click that scores 4 on its
        // own.
        QTest::newRow("four clicks in rhythm")
            << 1 << QList<double>{11.7, 12.0, 12.4, 12.8}
            << "You failed to score in that clip because you either clicked rhythmically or too many times.";
    }

    void score_line()
    {
        QFETCH(int, clip);
        QFETCH(QList<double>, clicks);
        QFETCH(QString, line);
        // The order matters: the clip's windows are loaded, then the score and the click ring are
        // made ready, and only then are clicks registered, as their points are worked out from
        // those windows.
        load_hazard_windows(test_state().hazard, "alist.txt", clip);
        ClickRing ring;
        prepare_clip(test_state().hazard, ring);
        // Set around the clicks as it is while a scored clip plays, and taken off again before the
        // result is worked out.
        test_state().hazard.hazard_clip = true;
        for (double t : clicks)
            register_click(test_state().hazard, ring, evaluate_points(test_state().hazard, t), t,
                           kRhythmClicksAssessment);
        test_state().hazard.hazard_clip = false;
        Ctrl_hazard_result result(test_state().hazard);
        result.points(20);
        QCOMPARE(result.text(), line);
        // The timeline keeps clicks that earned nothing as well: one for the click at 3.0, four
        // for the rhythm row.
        QCOMPARE(result.timeline()->record().click_times.size(), clicks.size());
    }

    // --- players that fail ------------------------------------------------

    // No decoder, no sound device, a file that does not open: the screen says
    // why once, and a page that waits for a sound goes on without it.
    void a_player_that_fails_is_said_and_passed_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("training video") << "video";
        QTest::newRow("assessment voice-overs") << "assessment";
        QTest::newRow("hazard help answer") << "help";
    }

    void a_player_that_fails_is_said_and_passed()
    {
        QFETCH(QString, screen);
        const QString why = QStringLiteral("no decoder for this format is installed");
        if (screen == QLatin1String("video")) {
            FormHazard* host =
                open_hazard_host(test_app().hazard_values(), nullptr, HazardPanel::IntroductionVideo);
            Ctrl_Video* video = host->video();
            // Empty before the failure, so the text found afterwards can only come from it.
            QVERIFY(video->problem_text().isEmpty());
            fake(video->player())->fail(why);
            QVERIFY2(video->problem_text().contains(why), qPrintable(video->problem_text()));
            return;
        }
        if (screen == QLatin1String("assessment")) {
            QVERIFY(open_hazard_assessment(test_app().hazard_values(), nullptr, 1));
            QPointer<FormAssessment> form = find_form<FormAssessment>();
            // Used in the loop only after the form has been found alive, because the player is
            // deleted with it.
            FakeMediaPlayer* sound = fake(form->sound_player());
            int failures = 0;
            // Every spoken part fails as it starts; the clip still plays.
            for (int i = 0; i < 300 && form && !form->is_unloading(); ++i) {
                // Fails a sound once only: a file must be loaded and no error set yet. The error
                // has to clear when the next file is given, or the count below would stay at 1.
                if (!sound->URL().isEmpty() && sound->errorText().isEmpty()) {
                    sound->fail(why);
                    ++failures;
                }
                if (form->timer(4)->isActive())
                    form->Timer4_Timer();
                if (FakeMediaPlayer* clip = fake(form->clip_panel()->player()); !clip->URL().isEmpty())
                    clip->run_to_end();
                if (form->timer(2)->isActive())
                    form->Timer2_Timer();
                if (form && !form->is_unloading())
                    form->Timer1_Timer();
                if (form && !form->is_unloading()) {
                    auto* note = form->findChild<QLabel*>(QStringLiteral("Label_sound"));
                    QVERIFY(note);
                    // Up to the first failure the note's look is left open; from then on it must
                    // be visible and give the reason.
                    if (failures > 0)
                        QVERIFY2(!note->isHidden() && note->text().contains(why), qPrintable(note->text()));
                    // Several sounds fail in one run, yet the phrase may stand there once: a new
                    // failure replaces the message and does not add to it.
                    QCOMPARE(note->text().count(QStringLiteral("Nothing is heard")), failures > 0 ? 1 : 0);
                }
            }
            // The assessment went through to its end without one sound.
            QVERIFY(failures >= 3);
            QVERIFY(!form || form->is_unloading());
            settle();
            // The stage is recorded although not one voice-over was heard, so a machine without
            // sound can still complete it.
            QCOMPARE(letter(25), QChar('t'));
            return;
        }
        Form_HazardHelp* help = open_hazard_help(test_app().hazard_values(), nullptr);
        Ctrl_HazardHelp* lesson = help->lesson();
        lesson->start_lesson();
        FakeMediaPlayer* player = fake(lesson->player());
        // Brings the lesson to the point where an answer can be asked for: the introduction ends,
        // Next opens page 1, its question ends, and the page's timer then shows the answer button.
        player->run_to_end();
        lesson->Ctrl_prev_next1_nclick();
        player->run_to_end();
        lesson->page(1)->Timer1_Timer();
        QVERIFY(!lesson->page(1)->answer_button()->isHidden());
        // The answer fails at once, while the lesson still waits for it to start.
        set_wait_time_scale(1);
        // Fires from the event loop that runs while the click below waits for the answer to start,
        // which needs the time scale of 1. The text is captured by value; the player is the
        // context, so the shot is dropped if it goes first.
        QTimer::singleShot(0, player, [player, why] { player->fail(why); });
        QTest::mouseClick(lesson->page(1)->answer_button()->button(), Qt::LeftButton);
        QCOMPARE(played(player).last(), QStringLiteral("a1.mp3"));
        // A failed answer counts as heard. Otherwise Next would stay off and the lesson could not
        // go on past this page.
        QVERIFY(lesson->prev_next()->NextActive());
        auto* note = lesson->findChild<QLabel*>(QStringLiteral("Label_sound"));
        QVERIFY(note && !note->isHidden() && note->text().contains(why));
    }

    // --- hazard help -------------------------------------------------------

    void help_gates_next_and_answer()
    {
        Form_HazardHelp* help = open_hazard_help(test_app().hazard_values(), nullptr);
        Ctrl_HazardHelp* lesson = help->lesson();
        lesson->start_lesson();
        FakeMediaPlayer* player = fake(lesson->player());
        Ctrl_prev_next* pn = lesson->prev_next();
        // The button appears through the page's own timer, so the timer's slot is called by hand
        // before looking. That also makes a "not shown" result mean that the page refused, not
        // that its timer had yet to run.
        auto answer_shown = [&](int page) {
            lesson->page(page)->Timer1_Timer();
            return !lesson->page(page)->answer_button()->isHidden();
        };
        // Intro: Next at once, no Previous.
        QCOMPARE(played(player), QStringList{"intro1.mp3"});
        QVERIFY(pn->NextActive());
        QVERIFY(!pn->PreviousActive());
        player->run_to_end();
        QVERIFY(pn->NextActive());

        // Both question pages follow the same gate: the answer button comes after the question has
        // been heard to its end, and Next after the answer has.
        for (int page : {1, 2}) {
            const QString q = QString("q%1.mp3").arg(page);
            const QString a = QString("a%1.mp3").arg(page);
            lesson->Ctrl_prev_next1_nclick();
            QCOMPARE(lesson->lesson_page, page);
            QCOMPARE(played(player).last(), q);
            QVERIFY(pn->PreviousActive());
            QVERIFY(!pn->NextActive());
            QVERIFY(!answer_shown(page)); // while the question is read
            player->run_to_end();
            // Hearing the question is not enough to go on; Next waits for the answer too.
            QVERIFY(!pn->NextActive());
            QVERIFY(answer_shown(page));
            QVERIFY(lesson->page(page)->answer_text()->isHidden());
            QTest::mouseClick(lesson->page(page)->answer_button()->button(), Qt::LeftButton);
            QCOMPARE(played(player).last(), a);
            QVERIFY(!lesson->page(page)->answer_text()->isHidden());
            QVERIFY(!pn->NextActive()); // while the answer is read
            player->run_to_end();
            QVERIFY(pn->NextActive());
        }
        // Both answers have been heard, but the help is recorded on reaching the last page, not
        // before.
        QCOMPARE(letter(18), QChar('f'));
        lesson->Ctrl_prev_next1_nclick();
        QCOMPARE(lesson->lesson_page, 3);
        QVERIFY(!pn->NextActive());
        QVERIFY(pn->PreviousActive());
        QCOMPARE(letter(18), QChar('t'));
        // Index 17 is letter 18 counted from 0. The letter has to be in the file as soon as page 3
        // opens, without the window being closed first.
        QCOMPARE(read_ini_value(test_state().profile.profile_path, "orvan", "CTester").at(17), QChar('t'));
    }

    void help_previous_replays_and_keeps_the_answer()
    {
        Form_HazardHelp* help = open_hazard_help(test_app().hazard_values(), nullptr);
        Ctrl_HazardHelp* lesson = help->lesson();
        lesson->start_lesson();
        FakeMediaPlayer* player = fake(lesson->player());
        lesson->Ctrl_prev_next1_nclick();
        player->run_to_end();
        lesson->page(1)->Timer1_Timer();
        // The slot is called directly here; help_gates_next_and_answer covers the real click.
        lesson->page(1)->answer_button()->Image_Answer_Click();
        player->run_to_end();
        lesson->Ctrl_prev_next1_nclick();
        QCOMPARE(lesson->lesson_page, 2);

        lesson->Ctrl_prev_next1_pclick();
        QCOMPARE(lesson->lesson_page, 1);
        // Going back reads the question again, although the page still shows the answer given
        // before.
        QCOMPARE(played(player).last(), QString("q1.mp3"));
        QVERIFY(!lesson->page(1)->isHidden());
        QVERIFY(lesson->page(2)->isHidden());
        QVERIFY(!lesson->page(1)->answer_text()->isHidden());
        QVERIFY(!lesson->page(1)->answer_button()->isHidden());
        // The page's gate starts over on a return, so the answer must be heard again before Next
        // comes on, even with its text already showing.
        QVERIFY(!lesson->prev_next()->NextActive());
        lesson->page(1)->answer_button()->Image_Answer_Click();
        player->run_to_end();
        QVERIFY(lesson->prev_next()->NextActive());
        // Back on the intro, Previous does nothing more.
        lesson->Ctrl_prev_next1_pclick();
        QCOMPARE(lesson->lesson_page, 0);
        // Page 0 is the lower end: a second Previous must leave the number at 0 and not make it
        // -1.
        lesson->Ctrl_prev_next1_pclick();
        QCOMPARE(lesson->lesson_page, 0);
        QVERIFY(lesson->prev_next()->NextActive());
    }

    void help_navigation_stops_the_recording_first_data()
    {
        // Home and Menu lead to another window. Quit stays in the help window, which asks its
        // question on a panel there.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("then");
        QTest::newRow("Home") << 0 << "FormMenu2";
        QTest::newRow("Menu") << 2 << "FormHazard";
        QTest::newRow("Quit") << 4 << "Form_HazardHelp";
    }

    void help_navigation_stops_the_recording_first()
    {
        QFETCH(int, index);
        QFETCH(QString, then);
        Form_HazardHelp* help = open_hazard_help(test_app().hazard_values(), nullptr);
        help->lesson()->start_lesson();
        FakeMediaPlayer* player = fake(help->lesson()->player());
        QCOMPARE(player->playState(), MediaPlayer::Playing);
        help->Image_navbuttons_Click(index);
        // Read before settle(), while the player of a window just left still exists. In the Quit
        // row the recording has stopped although the user has not yet confirmed.
        QCOMPARE(player->playState(), MediaPlayer::Stopped);
        // A single window is loaded, so the help has gone when another took its place, and Quit
        // has opened no second one.
        QCOMPARE(loaded_forms().size(), 1);
        QCOMPARE(loaded_forms().constFirst()->objectName(), then);
        if (index == 4)
            QVERIFY(!child_named(help, "Ctrl_QuitYesNo1")->isHidden());
    }

private:
    // Holds the profile file and is removed with its contents when the test object is destroyed.
    QTemporaryDir dir_;
};

// Supplies main() with an application object, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestHazardTraining)
#include "tst_hazard_training.moc"
