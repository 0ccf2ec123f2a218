/*
 * Tests reading aloud from the text to the voice: how questions and pages become spoken sentences,
 * how those are cut into phrases, which engine and voice are picked, and when the reader speaks,
 * stops or refuses. A fake speaker records what it was told to say, and the tests move its state
 * by hand to play the end of a sentence or a failure. It reaches the code by two routes, the
 * speaker factory for buttons and fake_source for bare readers, and both are set up before a test
 * and cleared after it. The last test uses a real engine and skips where no voice is found.
 */
#include "content/MediaPlayers.h"
#include "profile/profile_settings.h"
#include "speech/QtSpeaker.h"
#include "shell/ReadAloudButton.h"
#include "shell/ReadAloudOptions.h"
#include "speech/Speakers.h"
#include "speech/read_aloud.h"
#include "speech/speech_engine.h"
#include "speech/speech_text.h"
#include "support/FakeMediaPlayer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// A voice that speaks at once and stays speaking until stopped or finished.
class FakeSpeaker : public Speaker {
    Q_OBJECT
public:
    using Speaker::Speaker;
    // The text is recorded before the state changes, so whoever reacts to the signal already finds
    // it in the list.
    void say(const QString& text) override
    {
        said << text;
        set(Speaking);
    }
    // Counts the call even when nothing is being said, but changes state only from Speaking. An
    // unavailable voice therefore does not turn ready by being stopped.
    void stop() override
    {
        ++stops;
        if (state_ == Speaking)
            set(Ready);
    }
    State state() const override { return state_; }
    // An empty reason stands for a working voice, so setting the reason is what makes the fake
    // unavailable.
    bool available() const override { return reason.isEmpty(); }
    QString unavailable_reason() const override { return reason; }
    void set_rate(double r) override { rate = r; }

    // Plays the voice reaching the end of its text. Unlike stop(), it leaves the count of stops
    // alone.
    void finish() { set(Ready); }
    // The reason is stored before the signal goes out, because a listener may ask for it straight
    // away, as the button does for its tooltip.
    void fail(const QString& why)
    {
        reason = why;
        set(Unavailable);
    }

    QStringList said;
    int stops = 0;
    double rate = 0;
    QString reason;

private:
    // Stores the state before sending the signal, so a listener that calls state() gets the new
    // value. It signals even when the state is the same as before.
    void set(State s)
    {
        state_ = s;
        emit state_changed(s);
    }
    State state_ = Ready;
};

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void question_speech_data();
    void question_speech();
    void page_texts_data();
    void page_texts();
    void phrases_data();
    void phrases();
    void engine_and_voice_data();
    void engine_and_voice();
    void dispatcher_running();

    void press_speaks_and_stops();
    void new_question_stops_and_reads_automatically();
    void leaving_stops();
    void clips_silence_speech();
    void button_key_and_hidden_screen();
    void no_voice_disables_button();
    void missing_engine_is_known_before_the_first_press();
    void choices_kept_per_profile();

    void real_engine_smoke();

private:
    // The fake in use by the running test. One test lets its own factory replace it, so read it
    // afresh and do not keep a copy.
    FakeSpeaker* speaker_ = nullptr;
};

namespace {
// A plain function cannot reach the test object's member, so the same fake is kept here for
// fake_source. Readers made in a test body use this route, and buttons use the factory.
FakeSpeaker* g_fake = nullptr;
Speaker* fake_source()
{
    return g_fake;
}
} // namespace

void TestSpeech::initTestCase()
{
    // Must come before the settings file below is removed, so that the path leads to Qt's test
    // location and not to a user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // As start-up has it: reading keeps quiet while any player plays.
    watch_media_players();
    // Clears choices kept from an earlier run. A file that does not exist is no error; remove just
    // returns false.
    QFile::remove(default_profile_settings_path());
}

// Gives each test function and data row a new fake with an empty record, so counts such as
// said.size() start at zero.
void TestSpeech::init()
{
    // The test object is the parent, so the fake lives until the whole run ends. cleanup drops the
    // pointers without deleting it.
    speaker_ = new FakeSpeaker(this);
    g_fake = speaker_;
    // The lambda reads speaker_ when it is called, not when it is set, so it hands out the fake
    // that is current at that moment.
    set_speaker_factory([this] { return speaker_; });
}

// The hooks are shared by the whole program, so one left set would reach into the next test,
// possibly through a lambda whose test is over.
void TestSpeech::cleanup()
{
    set_speaker_factory({});
    set_media_player_factory({});
    set_read_aloud_profile_source({});
    g_fake = nullptr;
    speaker_ = nullptr;
}

// The rows give the exact spoken sentence. Parts come in a fixed order: a hint about pictures, the
// question, the prompt, then the answers by letter. An empty prompt leaves no gap.
void TestSpeech::question_speech_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("picture_answers");
    QTest::addColumn<QString>("spoken");

    // "Mark 1 answer" and the answers come without a full stop and get one, so the voice pauses
    // between them.
    QTest::newRow("plain, letters in order")
        << "You are following a cyclist. What should you do?"
        << QStringList{"Overtake at once", "Hang back until it is safe"} << "Mark 1 answer" << false << false
        << "You are following a cyclist. What should you do? Mark 1 answer. A: Overtake at once. B: Hang "
           "back "
           "until it is safe.";
    QTest::newRow("sign question looks at the picture first")
        << "What does this sign mean?" << QStringList{"Mini-roundabout", "Ring road"} << QString() << true
        << false << "Look at the picture. What does this sign mean? A: Mini-roundabout. B: Ring road.";
    // The empty answers stand for pictures here, so they are spoken as "picture A" and so on. In
    // the markup row further down, where the picture flag is false, an empty answer is left out.
    QTest::newRow("picture answers named by letter")
        << "Which sign means no entry?" << QStringList{"", "", "", ""} << "Mark 1 answer" << false << true
        << "Look at the pictures. Which sign means no entry? Mark 1 answer. A: picture A. B: picture B. C: "
           "picture C. D: picture D.";
    // A unit is spoken in full whether or not a space stands before it: "60mph" and "70 mph" both
    // end in "miles per hour".
    QTest::newRow("speeds and units in full")
        << "What is the national speed limit for cars on a dual carriageway?"
        << QStringList{"60mph", "70 mph", "1.6mm of tread", "Over 50%"} << QString() << false << false
        << "What is the national speed limit for cars on a dual carriageway? A: 60 miles per hour. B: 70 "
           "miles "
           "per hour. C: 1.6 millimetres of tread. D: Over 50 per cent.";
    // The whole number decides: "1mm" is singular, while "11 mm" and "2.1 m" stay plural although
    // they end in the digit 1.
    QTest::newRow("one of a unit is singular")
        << "How much tread must a motorcycle tyre have?"
        << QStringList{"1mm across three-quarters of the width", "11 mm", "2.1 m"} << QString() << false
        << false
        << "How much tread must a motorcycle tyre have? A: 1 millimetre across three-quarters of the width. "
           "B: 11 millimetres. C: 2.1 metres.";
    QTest::newRow("letters said one by one")
        << "When is an MOT due, and who is an ADI?" << QStringList{"After CBT", "When ABS fails"} << QString()
        << false << false
        << "When is an M O T due, and who is an A D I? A: After C B T. B: When A B S fails.";
    // Square brackets become quotation marks, tags are dropped and the &nbsp; becomes an ordinary
    // space. The second, empty answer is not announced as "B".
    QTest::newRow("bank quotes and markup")
        << "What does [<b>Keep left</b>] mean?" << QStringList{"Pass on&nbsp;the left", ""} << QString()
        << false << false << "What does 'Keep left' mean? A: Pass on the left.";
    // Guards against replacing letters inside words: "moth" holds "mot" and "smph" holds "mph",
    // and both must stay as written.
    QTest::newRow("words that merely contain an abbreviation stay")
        << "Is a moth or a smph sound a hazard?" << QStringList{"Mmm"} << QString() << false << false
        << "Is a moth or a smph sound a hazard? A: Mmm.";
}

void TestSpeech::question_speech()
{
    QFETCH(QString, question);
    QFETCH(QStringList, answers);
    QFETCH(QString, prompt);
    QFETCH(bool, picture);
    QFETCH(bool, picture_answers);
    QFETCH(QString, spoken);
    // The leading :: is needed because this member function has the same name and would hide the
    // free function. The braces fill the fields in order, so the two flags at the end must not be
    // swapped.
    QCOMPARE(::question_speech({question, answers, prompt, picture, picture_answers}), spoken);
}

void TestSpeech::page_texts_data()
{
    // The kind column picks which of three functions a row tests, so one table can serve all
    // three.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("help page with html")
        << "page"
        << QStringList{"Stopping distances", "<p>At 30mph the overall stopping distance is 23 metres.</p>"}
        << "Stopping distances. At 30 miles per hour the overall stopping distance is 23 metres.";
    // An empty title adds no stray full stop, and the line break in the text becomes a single
    // space.
    QTest::newRow("page without a title")
        << "page" << QStringList{"", "Take your time.\r\nRead each question."}
        << "Take your time. Read each question.";
    // With an empty answer the word "Answer:" is left out too, so a page whose answer is still
    // hidden does not hint at one.
    QTest::newRow("show me question only")
        << "showme" << QStringList{"Show me how you would check the brakes.", ""}
        << "Show me how you would check the brakes.";
    QTest::newRow("show me with its answer")
        << "showme" << QStringList{"Tell me how you would check the tyres", "At least 1.6mm of tread"}
        << "Tell me how you would check the tyres. Answer: At least 1.6 millimetres of tread.";
    // Lines without a full stop get one, and the empty third line is skipped.
    QTest::newRow("verdict") << "verdict" << QStringList{"PASS", "You scored 31 out of 35", ""}
                             << "PASS. You scored 31 out of 35.";
}

void TestSpeech::page_texts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, parts);
    QFETCH(QString, spoken);
    // A kind other than "page" or "showme" goes to lines_speech, which takes the whole list and
    // not just two parts.
    if (kind == QLatin1String("page"))
        QCOMPARE(page_speech(parts[0], parts[1]), spoken);
    else if (kind == QLatin1String("showme"))
        QCOMPARE(showme_speech(parts[0], parts[1]), spoken);
    else
        QCOMPARE(lines_speech(parts), spoken);
}

void TestSpeech::phrases_data()
{
    // Long text is cut at sentence ends first, then at commas, then at spaces. The pieces keep
    // their punctuation but not the space at the cut.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("sentences") << "Look at the picture. What does this sign mean? A: No entry."
                               << QStringList{"Look at the picture.", "What does this sign mean?",
                                              "A: No entry."};
    QTest::newRow("a long sentence breaks at its commas")
        << "When you are driving on a wet road in heavy rain, your stopping distance may be doubled."
        << QStringList{"When you are driving on a wet road in heavy rain,",
                       "your stopping distance may be doubled."};
    // The first piece is 48 characters long; taking in "any" as well would make it 52. The cut
    // falls at a space, so no word is split.
    QTest::newRow("a long run of words breaks at a space")
        << "Anyone who drives a car or rides a motorcycle on any public road must hold a licence"
        << QStringList{"Anyone who drives a car or rides a motorcycle on",
                       "any public road must hold a licence"};
    QTest::newRow("decimal points do not end a phrase")
        << "A: 1.6 millimetres." << QStringList{"A: 1.6 millimetres."};
    // Blank text gives an empty list, not a list with one empty phrase.
    QTest::newRow("nothing") << "  " << QStringList{};
}

void TestSpeech::phrases()
{
    QFETCH(QString, text);
    QFETCH(QStringList, phrases);
    QCOMPARE(speech_phrases(text), phrases);
}

// Voices and locales are matched by position, so the two lists in a row must be of equal length.
// The voice column is an index into them, or -1 for none.
void TestSpeech::engine_and_voice_data()
{
    QTest::addColumn<QStringList>("engines");
    QTest::addColumn<bool>("dispatcher");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<QStringList>("locales");
    QTest::addColumn<int>("voice");

    const QStringList flite{"kal", "awb", "slt", "rms", "kal16"};
    const QStringList us(5, QStringLiteral("en_US"));
    // speechd stands first in the list but is passed over because its service is not running. Of
    // the five flite voices, index 2, "slt", is wanted and not the first.
    QTest::newRow("offline voices, clearest first")
        << QStringList{"speechd", "flite"} << false << "flite" << flite << us << 2;
    // With the service running, speechd wins although it is listed second. British English is
    // preferred to American, which gives index 1.
    QTest::newRow("desktop service when it runs")
        << QStringList{"flite", "speechd"} << true << "speechd"
        << QStringList{"English (America)", "English (Great Britain)"} << QStringList{"en_US", "en_GB"} << 1;
    // A running service is of no use without its engine in the list, so the choice falls back to
    // flite.
    QTest::newRow("service not installed")
        << QStringList{"flite"} << true << "flite" << QStringList{"kal"} << QStringList{"en_US"} << 0;
    // The mock engine counts as no engine at all, even when nothing else is there, so the name
    // comes back empty.
    QTest::newRow("never the test engine")
        << QStringList{"mock"} << false << QString() << QStringList{} << QStringList{} << -1;
    // An engine unknown to the rules is still taken when it is the one on offer. The en_US voice
    // at index 1 beats the German one before it.
    QTest::newRow("English over the first")
        << QStringList{"other"} << false << "other" << QStringList{"Anna", "Bob"}
        << QStringList{"de_DE", "en_US"} << 1;
}

void TestSpeech::engine_and_voice()
{
    QFETCH(QStringList, engines);
    QFETCH(bool, dispatcher);
    QFETCH(QString, engine);
    QFETCH(QStringList, voices);
    QFETCH(QStringList, locales);
    QFETCH(int, voice);
    QCOMPARE(choose_speech_engine(engines, dispatcher), engine);
    QCOMPARE(choose_voice(voices, locales), voice);
}

// The first argument is an address for the service and the second the runtime folder where its
// socket would lie.
void TestSpeech::dispatcher_running()
{
    QTemporaryDir runtime;
    // The folder exists but is empty, so a folder alone does not count as a running service.
    QVERIFY(!speech_dispatcher_running(QString(), runtime.path()));
    QVERIFY(!speech_dispatcher_running(QString(), QString()));
    // An address that is given is enough by itself; no folder is needed.
    QVERIFY(speech_dispatcher_running(QStringLiteral("unix_socket:/tmp/x"), QString()));
    QVERIFY(QDir(runtime.path()).mkpath(QStringLiteral("speech-dispatcher")));
    QFile socket(runtime.filePath(QStringLiteral("speech-dispatcher/speechd.sock")));
    // Opening the file for writing creates it. An ordinary file does for the test, since the check
    // goes by the path and does not connect.
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();
    QVERIFY(speech_dispatcher_running(QString(), runtime.path()));
}

void TestSpeech::press_speaks_and_stops()
{
    ReadAloud reader;
    reader.set_speaker_source(&fake_source);
    // Needed before a press can work: a reader whose screen is not shown stays silent.
    reader.set_shown(true);
    reader.set_text(QStringLiteral("Question one."));
    QVERIFY(speaker_->said.isEmpty()); // not automatic: nothing until pressed
    reader.toggle();
    QCOMPARE(speaker_->said, QStringList{"Question one."});
    QVERIFY(reader.speaking());
    reader.toggle();
    QVERIFY(!reader.speaking());
    QCOMPARE(speaker_->state(), Speaker::Ready);
    // The voice reaching the end lets the next press speak again.
    reader.toggle();
    speaker_->finish();
    QVERIFY(!reader.speaking());
    reader.toggle();
    // Four presses but three readings: the second press stopped the first reading. The others
    // found the voice ready and spoke.
    QCOMPARE(speaker_->said.size(), 3);
}

void TestSpeech::new_question_stops_and_reads_automatically()
{
    ReadAloud reader;
    reader.set_speaker_source(&fake_source);
    reader.set_shown(true);
    reader.set_text(QStringLiteral("Question one."));
    reader.toggle();
    // A new text ends the old reading at once, so the voice never goes on about a question that
    // has left the screen. Without the automatic choice the new text waits for a press.
    reader.set_text(QStringLiteral("Question two."));
    QVERIFY(!reader.speaking());
    QCOMPARE(speaker_->state(), Speaker::Ready);
    QCOMPARE(speaker_->said.size(), 1);

    // Turning the choice on does not read the text already there: after "Question three." the
    // record holds two readings, the first and the third.
    reader.set_auto(true);
    reader.set_text(QStringLiteral("Question three."));
    QCOMPARE(speaker_->said.last(), QStringLiteral("Question three."));
    // The same text again (a redraw of the same question) does not restart it.
    reader.set_text(QStringLiteral("Question three."));
    QCOMPARE(speaker_->said.size(), 2);
    QVERIFY(reader.speaking());
    reader.set_text(QStringLiteral("Question four."));
    QCOMPARE(speaker_->said.last(), QStringLiteral("Question four."));
    // Moving from question three to four must stop the voice before the new text begins, and not
    // just queue it behind the old one.
    QVERIFY(speaker_->stops >= 1);

    // A question shown before its screen is read once the screen shows.
    ReadAloud hidden;
    hidden.set_speaker_source(&fake_source);
    hidden.set_auto(true);
    hidden.set_text(QStringLiteral("Question five."));
    // Still three readings, for questions one, three and four. The hidden reader shares the same
    // speaker, so a reading started too early would show up here.
    QCOMPARE(speaker_->said.size(), 3);
    hidden.set_shown(true);
    QCOMPARE(speaker_->said.last(), QStringLiteral("Question five."));
}

void TestSpeech::leaving_stops()
{
    // Made on the heap so that the test can destroy it in the middle of a reading, further down.
    auto* reader = new ReadAloud;
    reader->set_speaker_source(&fake_source);
    reader->set_shown(true);
    reader->set_text(QStringLiteral("A page."));
    reader->toggle();
    reader->set_shown(false);
    QCOMPARE(speaker_->state(), Speaker::Ready);
    // Pressing on a screen that is not shown says nothing.
    reader->toggle();
    // The count stays at one, so the press on the hidden screen was refused and not kept for
    // later.
    QCOMPARE(speaker_->said.size(), 1);
    reader->set_shown(true);
    reader->toggle();
    QCOMPARE(speaker_->state(), Speaker::Speaking);
    // The speaker outlives the reader, so the reader has to stop it on its way out; otherwise a
    // voice would go on with no button left to silence it.
    delete reader; // a screen destroyed while speaking
    QCOMPARE(speaker_->state(), Speaker::Ready);
}

void TestSpeech::clips_silence_speech()
{
    QWidget host;
    // The factory must be in place before the player is created. It ignores the parent widget and
    // passes the owner on to the fake.
    set_media_player_factory([](QWidget*, QObject* owner) { return new FakeMediaPlayer(owner); });
    MediaPlayer* clip = create_media_player(nullptr, &host);

    ReadAloud reader;
    reader.set_speaker_source(&fake_source);
    reader.set_shown(true);
    reader.set_text(QStringLiteral("Question one."));
    reader.toggle();
    clip->setURL(QStringLiteral("/clips/hazard01.mpg"));
    clip->play();
    QCOMPARE(clip->playState(), MediaPlayer::Playing);
    // The reader was never told about the clip: the link is watch_media_players(), called once in
    // initTestCase, which sees players made by create_media_player.
    QVERIFY(!reader.speaking());
    QCOMPARE(speaker_->state(), Speaker::Ready);
    // Refused while the clip plays, automatic or pressed.
    reader.toggle();
    reader.set_auto(true);
    reader.set_text(QStringLiteral("Question two."));
    // Neither the press nor the automatic reading of the new text got through, so the first
    // question is still the single entry.
    QCOMPARE(speaker_->said.size(), 1);
    // The cast holds because the factory above makes nothing but FakeMediaPlayer objects.
    static_cast<FakeMediaPlayer*>(clip)->run_to_end();
    reader.toggle();
    QCOMPARE(speaker_->said.last(), QStringLiteral("Question two."));

    // A player destroyed while playing does not leave speech blocked.
    reader.toggle();
    MediaPlayer* voice_over = create_media_player(nullptr, &host);
    voice_over->setURL(QStringLiteral("/voice/intro.wav"));
    voice_over->play();
    // Playing alone blocks reading. Deleting the player must lift the block, since a destroyed
    // player can no longer report that it has ended.
    QVERIFY(reader.blocked());
    delete voice_over;
    QVERIFY(!reader.blocked());
}

void TestSpeech::button_key_and_hidden_screen()
{
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    // Holds the focus during the key test, to show that F2 works from elsewhere on the screen and
    // not just on the button.
    auto* other = new QWidget(&screen);
    other->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(other);
    auto* button = new ReadAloudButton(&screen);
    layout->addWidget(button);
    button->set_text(QStringLiteral("What does this sign mean?"));
    screen.show();
    // Focus and shortcuts need an active window, so the keys must not be sent before this.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    other->setFocus();
    QVERIFY(button->toolTip().contains(QStringLiteral("F2")));
    QCOMPARE(button->accessibleName(), QStringLiteral("Read aloud"));

    QTest::keyClick(other, Qt::Key_F2);
    QCOMPARE(speaker_->said, QStringList{"What does this sign mean?"});
    // The caption follows the speaker's state: it offers to stop while the voice speaks and
    // returns to "Read aloud" once it is ready again.
    QCOMPARE(button->caption(), QStringLiteral("Stop reading"));
    QTest::keyClick(other, Qt::Key_F2);
    QCOMPARE(speaker_->state(), Speaker::Ready);
    QCOMPARE(button->caption(), QStringLiteral("Read aloud"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(speaker_->state(), Speaker::Speaking);
    // Hiding the screen is enough to stop the voice; nobody tells the button to do so.
    screen.hide(); // leaving the screen
    QCOMPARE(speaker_->state(), Speaker::Ready);
}

void TestSpeech::no_voice_disables_button()
{
    QWidget screen;
    auto* button = new ReadAloudButton(&screen);
    button->resize(150, 40);
    button->set_text(QStringLiteral("Question."));
    // The voice fails before the screen is shown, so the button has to ask for the state on
    // showing and cannot rely on the signal.
    speaker_->fail(QStringLiteral("Read aloud is not available: No audio device available."));
    screen.show();
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Read aloud is not available: No audio device available."));
    // Goes past the disabled button straight to its reader, which must refuse by itself.
    button->read_aloud()->toggle();
    QVERIFY(speaker_->said.isEmpty());

    // Learnt while the screen is up: the button turns off then.
    set_speaker_factory([this] { return speaker_ = new FakeSpeaker; });
    // From here the factory stores the speaker it makes in speaker_, so the later fail() reaches
    // the one most recently handed out.
    g_fake = nullptr;
    QWidget second;
    auto* later = new ReadAloudButton(&second);
    second.show();
    QVERIFY(later->isEnabled());
    speaker_->fail(QStringLiteral("Read aloud is not available: no speech engine is installed."));
    QVERIFY(!later->isEnabled());
    QVERIFY(later->toolTip().contains(QStringLiteral("no speech engine")));
}

void TestSpeech::choices_kept_per_profile()
{
    const QString sam = QStringLiteral("CSam");
    // The name is captured by value because the hook stays set until cleanup, when the local
    // variable is already gone.
    set_read_aloud_profile_source([sam] { return sam; });
    {
        // The inner block destroys the options before the settings are read, so the checks below
        // see what was kept and not what the widgets still show.
        ReadAloudOptions options(sam);
        options.automatic()->setChecked(true);
        options.rate()->setValue(-1);
        QCOMPARE(options.automatic()->accessibleName(), QStringLiteral("Read each new question aloud"));
    }
    const ProfileSettings kept(default_profile_settings_path(), sam);
    QVERIFY(kept.flag(kSettingReadAloudAuto));
    // The slider moves in whole steps while the rate is a fraction: one step below the middle is
    // kept as -0.25.
    QCOMPARE(kept.number(kSettingReadAloudRate), -0.25);

    // Next time, the question screen reads by itself at that pace.
    QWidget screen;
    auto* button = new ReadAloudButton(&screen);
    button->set_text(QStringLiteral("First question."));
    // Showing the screen starts the reading without a press, and the kept rate must have reached
    // the speaker as well.
    screen.show();
    QCOMPARE(speaker_->said, QStringList{"First question."});
    QCOMPARE(speaker_->rate, -0.25);

    // Another learner's choice is their own.
    set_read_aloud_profile_source([] { return QStringLiteral("BAlex"); });
    // This learner has no kept choice and so gets no automatic reading. The count stays at the one
    // reading from the screen before.
    QWidget other;
    auto* quiet = new ReadAloudButton(&other);
    quiet->set_text(QStringLiteral("Another question."));
    other.show();
    QCOMPARE(speaker_->said.size(), 1);
}

// Asks whether an engine is installed without starting one, by pointing Qt's plugin search at a
// temporary folder and changing what lies in it.
void TestSpeech::missing_engine_is_known_before_the_first_press()
{
    // The search paths belong to the whole program, so they are kept here to be put back. Leaving
    // them changed would hide plugins from later tests.
    const QStringList paths = QCoreApplication::libraryPaths();
    QTemporaryDir empty;
    QCoreApplication::setLibraryPaths({empty.path()});
    const QString without = QtSpeaker::missing_before_start();
    // The paths are restored before the comparison, because a failing QCOMPARE leaves the function
    // at once.
    QCoreApplication::setLibraryPaths(paths);
    QCOMPARE(without, QStringLiteral("Read aloud is not available: no speech engine is installed."));
    QDir(empty.path()).mkpath(QStringLiteral("texttospeech"));
    // Files with the right name but no content are enough, as the answer is found from the file
    // names without loading a plugin.
    QFile mock(empty.path() + QStringLiteral("/texttospeech/libqtexttospeech_mock.so"));
    QVERIFY(mock.open(QIODevice::WriteOnly));
    mock.close();
    QCoreApplication::setLibraryPaths({empty.path()});
    const QString only_mock = QtSpeaker::missing_before_start();
    QFile engine(empty.path() + QStringLiteral("/texttospeech/libqtexttospeech_flite.so"));
    QVERIFY(engine.open(QIODevice::WriteOnly));
    engine.close();
    const QString with_engine = QtSpeaker::missing_before_start();
    QCoreApplication::setLibraryPaths(paths);
    // Qt's test engine speaks to nobody.
    QCOMPARE(only_mock, without);
    // An empty text means that nothing is missing; with flite beside the mock there is an engine
    // to use.
    QVERIFY2(with_engine.isEmpty(), qPrintable(with_engine));
}

void TestSpeech::real_engine_smoke()
{
    // The fake is not wanted here, so the factory is cleared and a QtSpeaker is made directly.
    set_speaker_factory({});
    QtSpeaker speaker;
    // The spy must exist before warm_up, or an early signal would be missed and the wait would run
    // its full 20 seconds.
    QSignalSpy started(&speaker, &QtSpeaker::engine_started);
    speaker.warm_up();
    // The signal has to come even when no voice can be had; the reason for that is asked for
    // afterwards and turns into a skip.
    QVERIFY(started.wait(20000));
    if (!speaker.available())
        QSKIP(qPrintable(
            QStringLiteral("no voice here (%1 engine): %2")
                .arg(speaker.engine_name().isEmpty() ? QStringLiteral("no") : speaker.engine_name(),
                     speaker.unavailable_reason())));
    qInfo("engine %s, voice %s", qPrintable(speaker.engine_name()), qPrintable(speaker.voice_name()));
    // Watches for the voice itself and not just the state, so the test knows that speech really
    // began.
    QSignalSpy voice(&speaker, &QtSpeaker::voice_started);
    speaker.say(QStringLiteral("Read aloud works."));
    // A sound system that turns out missing only on playing is a skip too.
    QTRY_VERIFY_WITH_TIMEOUT(voice.count() > 0 || !speaker.available(), 20000);
    if (!speaker.available())
        QSKIP(qPrintable(QStringLiteral("no voice here (%1 engine): %2")
                             .arg(speaker.engine_name(), speaker.unavailable_reason())));
    speaker.stop();
    QCOMPARE(speaker.state(), Speaker::Ready);
    // Stopped mid-sentence, the voice speaks again on the next press.
    voice.clear();
    // The spy was emptied just before, so a count above zero can only come from this second
    // sentence.
    speaker.say(QStringLiteral("And once more."));
    QTRY_VERIFY_WITH_TIMEOUT(voice.count() > 0 || !speaker.available(), 20000);
    // Losing the voice at this point is a failure and not a skip, because it has already spoken
    // once in this test.
    QVERIFY2(speaker.available(), qPrintable(speaker.unavailable_reason()));
    speaker.stop();
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
