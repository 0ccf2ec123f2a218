/*
 * Builds starting points for a random input storm by resetting the program's global state, filling
 * it from a seeded generator and opening a window on top of it. storm_windows() pairs names with
 * openers; these go through small helpers that choose a profile first, then set test state or
 * history, then call the program's own entry functions, and finally look the form up by name. The
 * order matters, because choosing a profile replaces the whole state and would wipe anything set
 * earlier. Random draws come from the caller's generator, so the order of draws is part of what a
 * seed reproduces. The profile file outlives these resets and is shared between openings.
 */
#include "StormWindows.h"
#include "test_app.h"

#include "app/FormMenu2.h"
#include "app/FormSplash1.h"
#include "app/SectionEntries.h"
#include "app/app_state.h"
#include "app/frmSplash.h"
#include "content/random_between.h"
#include "profile/ini_file.h"
#include "shell/Dialog1.h"
#include "shell/FormRegistry.h"
#include "shell/UiHelpers.h"
#include "showme/Form_Showme.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/Ctrl_Random_Topic.h"
#include "theory/Ctrl_Test_Topics.h"
#include "theory/FormTheoryTest2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/HazardTestEntry.h"
#include "hazard/FormHazard.h"
#include "hazard/HazardEntries.h"
#include "history/FormProgress.h"
#include "history/ProgressEntry.h"
#include "history/history_recorder.h"
#include "profile/profile_store.h"
#include "replay/ClipLibrary.h"
#include "replay/ReplayWindow.h"
#include "replay/memory_clip_history.h"

namespace {
// The first letter of each type starts the profile's key in the file, so the three must stay
// distinct. choose_storm_profile draws an index below 3, which has to match the length of this
// array.
const char* const kTypes[] = {"Car", "Bike", "ADI"};

// Resets the state in place, then hands one draw of the storm's generator to the program's own, so
// the program's random choices follow from the storm's seed too.
void fresh_state(QRandomGenerator& random)
{
    test_state() = AppState{};
    initialise_app_state(test_state());
    seed_random(random.generate());
}

// A negative nav_index leaves the menu without a profile, as before login. Zero or more chooses a
// profile and then presses that navigation button, so 4 brings up the quit card, for example.
bool menu_on(QRandomGenerator& random, int nav_index)
{
    // The state is settled before the form is loaded, so the menu is built on the new profile and
    // not on the previous window's.
    if (nav_index >= 0)
        choose_storm_profile(random);
    else
        fresh_state(random);
    auto* menu = load_form<FormMenu2>(test_app());
    menu->show();
    if (nav_index >= 0)
        menu->Image_navbuttons_Click(nav_index);
    return true;
}

// Draws profiles, at most eight times, until one yields a bank with questions. If none does, it
// returns false and no window is opened.
bool theory_host(QRandomGenerator& random, bool signs)
{
    // A profile whose bank this build holds.
    for (int attempt = 0; attempt < 8 && test_state().bank.question_count <= 0; ++attempt) {
        // This replaces the whole state, so the two theory flags must be set after it; signs_mode
        // also decides which bank name is asked for next.
        choose_storm_profile(random);
        test_state().theory.signs_mode = signs;
        test_state().theory.random_test = false;
        test_state().bank.question_count =
            load_question_bank(test_state().bank, question_bank_name(test_state().profile.profile_type,
                                                                     test_state().theory.signs_mode));
    }
    // A failed attempt above may have left a reported problem behind; it is dropped here so that
    // it does not pass for one raised by the window about to open.
    clear_reported_problem();
    if (test_state().bank.question_count <= 0)
        return false;
    if (signs)
        open_sign_checker(test_app());
    else
        open_theory_section(test_app(), nullptr);
    // The result comes from the form registry, since the entry functions called above give nothing
    // back that is used here.
    return find_form(QStringLiteral("FormTheoryTest2")) != nullptr;
}

// The theory host on the question screen of a random test, or of a practice
// test of a random topic, as its set-up screens start them.
bool theory_test(QRandomGenerator& random, bool mock)
{
    // Walks the set-up panels by calling their click handlers directly: mock goes straight on to
    // the number of questions, practice passes through the topic list first.
    if (!theory_host(random, false))
        return false;
    FormTheoryTest2* host = find_form<FormTheoryTest2>();
    auto* choice = host->findChild<Ctrl_Random_Topic*>();
    if (!choice)
        return false;
    if (mock) {
        choice->Image_random_Click(0);
    } else {
        // The topic list is looked up after this click, and one of its first four entries, 0 to 3,
        // is pressed. If the panel is not found, the step is skipped without failing.
        choice->Image_topic_Click(0);
        if (auto* topics = host->findChild<Ctrl_Test_Topics*>())
            topics->Imgtestbytopic_Click(int(random.bounded(4)));
    }
    if (auto* count = host->findChild<Ctrl_Num_Questions*>())
        count->Image_next_Click();
    // Looks the host up afresh instead of relying on the pointer taken before the clicks.
    return find_form<FormTheoryTest2>() != nullptr;
}

// The state a mock hazard test leaves behind: fourteen clips scored.
void finished_hazard_test(QRandomGenerator& random)
{
    AppState& g = test_state();
    // The two flags are kept exact opposites, so the results screen sees either a hazard test
    // alone or a full final test. The theory score, 0 to 50, is drawn in both cases.
    g.final_flags.hazard_only = random.bounded(2) == 0;
    g.final_flags.final_test = !g.final_flags.hazard_only;
    g.final_flags.final_theory_score = int(random.bounded(51));
    // Starts from zero so that the total equals the sum of the fourteen scores; with 3 on each
    // clip it ends at 42, and it can never pass 70.
    g.hazard.hazard_total = 0;
    // Clips are numbered from 1, so slot 0 of the report arrays is left as it was.
    for (int clip = 1; clip <= 14; ++clip) {
        g.hazard.hazard_report_max[size_t(clip)] = 5;
        g.hazard.hazard_report_scores[size_t(clip)] = int(random.bounded(6));
        g.hazard.hazard_total += g.hazard.hazard_report_scores[size_t(clip)];
    }
}

// "Your progress" of a profile with a few days of answers and tests behind it.
bool your_progress(QRandomGenerator& random, bool mistakes)
{
    // The profile must be chosen before the history key is taken, because the key is derived from
    // it and the records are filed under it.
    choose_storm_profile(random);
    const QString key = history_profile(test_state().profile);
    HistoryStore& store = test_app().history.store();
    // Taken once, so the ages of the records are counted from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList topics{QStringLiteral("Alertness"), QStringLiteral("Attitude"),
                             QStringLiteral("Road signs")};
    for (int i = 0; i < 12; ++i) {
        AnswerRecord a;
        a.bank = test_state().profile.profile_type;
        // Twelve answers over question numbers 1 to 6 are bound to repeat some, which gives the
        // history questions answered more than once, possibly both right and wrong.
        a.question = 1 + random.bounded(6);
        a.letters = QStringLiteral("b");
        a.correct = random.bounded(2) == 0;
        a.test_kind = test_kind::kPractice;
        a.when = now.addDays(-int(random.bounded(5)));
        // The topic follows from the question number, so a repeated question keeps its topic:
        // question 4 gives 4 % 3 = 1, Attitude, and question 3 gives 0, Alertness.
        a.topic = topics.at(int(a.question % topics.size()));
        a.text = QStringLiteral("Storm question %1?").arg(a.question);
        store.record_answer(key, a);
    }
    TestRecord t;
    t.bank = test_state().profile.profile_type;
    t.kind = test_kind::kMock;
    t.length = 35;
    // Scores run from 20 to 35 around a pass mark of 24, so both outcomes occur: 23 fails and 24
    // passes.
    t.score = 20 + int(random.bounded(16));
    t.pass_mark = 24;
    t.passed = t.score >= t.pass_mark;
    t.when = now.addDays(-1);
    store.record_test(key, t);
    FormProgress* form =
        open_your_progress(test_app().history.store(), nullptr,
                           {key, test_state().profile.profile_label, test_state().profile.profile_type});
    if (mistakes)
        form->show_mistakes();
    return find_form(QStringLiteral("FormProgress")) != nullptr;
}

// A section entry of the home screen, opened from no window.
// Every clip of the finished test played, with windows and a few clicks, so
// each row of the report can be watched again.
void replayable_report(QRandomGenerator& random)
{
    // Fills the same slots 1 to 14 that finished_hazard_test scores, but does not touch the scores
    // themselves.
    for (int clip = 1; clip <= 14; ++clip) {
        HazardClipRecord& r = test_state().hazard.hazard_report_clips[size_t(clip)];
        // Clears the record first; the clicks below are appended and would otherwise add to those
        // of an earlier fill.
        r = HazardClipRecord{};
        r.played = true;
        // Gives clip 1 an entry from 1 to 11 and clip 14 one from 14 to 24. The ranges overlap, so
        // two clips may share an entry.
        r.pool_entry = clip + int(random.bounded(11));
        // The window opens at a whole second from 10 to 19 and closes five seconds later. The
        // second element of each pair stays 0.
        r.window_start = {10.0 + random.bounded(10), 0};
        r.window_end = {r.window_start[0] + 5.0, 0};
        // Adds none to three clicks at times from 0 up to 25, unsorted, so they may fall before,
        // inside or after the scoring window.
        for (int k = int(random.bounded(4)); k > 0; --k)
            r.click_times.append(random.bounded(25.0));
        r.max_points = 5;
    }
}

// Runs `open` on a new profile and reports whether `form` is loaded afterwards. Anything `open`
// needs in the state must be set inside it, because the state is replaced just before it runs.
bool section(QRandomGenerator& random, const std::function<void()>& open, const QString& form)
{
    choose_storm_profile(random);
    open();
    return find_form(form) != nullptr;
}
} // namespace

// Picks one of nine profiles, three types by three names, with keys such as "CStorm1". A profile
// already in the file keeps its stored progress; a new one gets 33 letters, about a third of them
// t, and is written at once.
void choose_storm_profile(QRandomGenerator& random)
{
    // Must come first: it replaces the state, including the profile path read below.
    fresh_state(random);
    const QString type = QString::fromLatin1(kTypes[random.bounded(3)]);
    const QString name = QStringLiteral("Storm%1").arg(random.bounded(3));
    const QString key = type.left(1) + name;
    QString progress = read_ini_value(test_state().profile.profile_path, QStringLiteral("orvan"), key);
    // A new profile takes 33 more draws than a stored one, so the same seed gives the same
    // sequence only from the same profile file.
    if (progress.isEmpty()) {
        progress = QString(33, QLatin1Char('f'));
        for (int i = 0; i < 33; ++i)
            if (random.bounded(3) == 0)
                progress[i] = QLatin1Char('t');
        write_ini_value(test_state().profile.profile_path, QStringLiteral("orvan"), key, progress);
    }
    // Type, label and progress are set together, so the state agrees with the line in the file.
    test_state().profile.profile_type = type;
    test_state().profile.profile_label = name;
    test_state().profile.progress_string = progress;
}

void start_program_from_splash(QRandomGenerator& random)
{
    // Unlike fresh_state, this leaves the state at its default values and does not call
    // initialise_app_state.
    test_state() = AppState{};
    auto* splash = new frmSplash(test_app());
    // Seeding after the splash is constructed means that a seed set during construction does not
    // last, and what runs from show() on follows the storm's seed.
    seed_random(random.generate());
    splash->show();
}

QStringList seed_profile_file(const QString& path, QRandomGenerator& random)
{
    // Removed in every case, so that kind 0 really starts without a file and no earlier profiles
    // leak into the other two.
    QFile::remove(path);
    const quint32 kind = random.bounded(3);
    if (kind == 0)
        return {};
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes = "[orvan]\r\n";
    QStringList kept;
    // Kind 1 stops at the header. Here each profile gets exactly 33 letters, for instance 1 + 32
    // for BRider and 16 + 17 for ATutor.
    if (kind == 2) {
        bytes += "CLearner=" + QByteArray(33, 'f') + "\r\n";
        bytes += "BRider=t" + QByteArray(32, 'f') + "\r\n";
        bytes += "ATutor=" + QByteArray(16, 't') + QByteArray(17, 'f') + "\r\n";
        // This key starts with a small c, unlike the type letters the program's profiles use. The
        // line is returned without its line ending, for comparison with the file later.
        kept << QStringLiteral("cLower=") + QString(33, QLatin1Char('f'));
        bytes += kept.constLast().toLatin1() + "\r\n";
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The file is flushed and closed as `file` goes out of scope on return, so the caller can read
    // it straight away.
    return kept;
}

// The names are labels, and several may share one form in different states. The inner lambdas may
// capture `r` by reference because section() runs them before it returns.
QList<StormWindow> storm_windows()
{
    QList<StormWindow> windows{
        {QStringLiteral("FormSplash1"),
         [](QRandomGenerator& r) {
             fresh_state(r);
             load_form<FormSplash1>(test_app())->show();
             return true;
         }},
        {QStringLiteral("FormMenu2 login"), [](QRandomGenerator& r) { return menu_on(r, -1); }},
        {QStringLiteral("FormMenu2 home"), [](QRandomGenerator& r) { return menu_on(r, 0); }},
        {QStringLiteral("FormMenu2 profile chart"), [](QRandomGenerator& r) { return menu_on(r, 1); }},
        {QStringLiteral("FormMenu2 help"), [](QRandomGenerator& r) { return menu_on(r, 2); }},
        {QStringLiteral("FormMenu2 guidelines"), [](QRandomGenerator& r) { return menu_on(r, 5); }},
        {QStringLiteral("FormMenu2 quit card"), [](QRandomGenerator& r) { return menu_on(r, 4); }},
        {QStringLiteral("FormTheoryTest2"), [](QRandomGenerator& r) { return theory_host(r, false); }},
        {QStringLiteral("FormTheoryTest2 sign checker"),
         [](QRandomGenerator& r) { return theory_host(r, true); }},
        {QStringLiteral("FormTheoryTest2 mock test"),
         [](QRandomGenerator& r) { return theory_test(r, true); }},
        {QStringLiteral("FormTheoryTest2 practice test"),
         [](QRandomGenerator& r) { return theory_test(r, false); }},
        {QStringLiteral("Form_Showme"),
         [](QRandomGenerator& r) {
             return section(
                 r, [] { open_showme_section(test_app(), nullptr); }, QStringLiteral("Form_Showme"));
         }},
    };
    windows << StormWindow{QStringLiteral("FormProgress"),
                           [](QRandomGenerator& r) { return your_progress(r, false); }};
    windows << StormWindow{QStringLiteral("FormProgress mistakes"),
                           [](QRandomGenerator& r) { return your_progress(r, true); }};
    windows << StormWindow{QStringLiteral("FormHazard training menu"), [](QRandomGenerator& r) {
                               return section(
                                   r, [] { open_hazard_host(test_app().hazard_values(), nullptr); },
                                   QStringLiteral("FormHazard"));
                           }};
    windows << StormWindow{
        QStringLiteral("FormHazard introduction video"), [](QRandomGenerator& r) {
            return section(
                r,
                [] { open_hazard_host(test_app().hazard_values(), nullptr, HazardPanel::IntroductionVideo); },
                QStringLiteral("FormHazard"));
        }};
    windows << StormWindow{
        QStringLiteral("FormHazard guidelines"), [](QRandomGenerator& r) {
            return section(
                r, [] { open_hazard_host(test_app().hazard_values(), nullptr, HazardPanel::Guidelines); },
                QStringLiteral("FormHazard"));
        }};
    windows << StormWindow{
        QStringLiteral("FormAssessment"), [](QRandomGenerator& r) {
            // Drawn before section() chooses the profile, so it comes first in the sequence of
            // draws; it gives a stage from 1 to 4.
            const int stage = 1 + int(r.bounded(4));
            return section(
                r, [stage] { open_hazard_assessment(test_app().hazard_values(), nullptr, stage); },
                QStringLiteral("FormAssessment"));
        }};
    windows << StormWindow{QStringLiteral("Form_HazardHelp"), [](QRandomGenerator& r) {
                               return section(
                                   r, [] { open_hazard_help(test_app().hazard_values(), nullptr); },
                                   QStringLiteral("Form_HazardHelp"));
                           }};
    windows << StormWindow{QStringLiteral("Form_Hazard_Test"), [](QRandomGenerator& r) {
                               return section(
                                   r,
                                   [] {
                                       // Set inside the opener because section() has just reset
                                       // the state; set any earlier, the flag would be lost.
                                       test_state().final_flags.hazard_only = true;
                                       start_hazard_test(test_app());
                                   },
                                   QStringLiteral("Form_Hazard_Test"));
                           }};
    // The hazard results appear in the theory form, so that is the name looked up here.
    windows << StormWindow{QStringLiteral("FormTheoryTest2 hazard results"), [](QRandomGenerator& r) {
                               return section(
                                   r,
                                   [&r] {
                                       finished_hazard_test(r);
                                       show_hazard_results(test_app());
                                   },
                                   QStringLiteral("FormTheoryTest2"));
                           }};
    windows << StormWindow{QStringLiteral("Form_results"), [](QRandomGenerator& r) {
                               return section(
                                   r,
                                   [&r] {
                                       finished_hazard_test(r);
                                       show_hazard_results(test_app());
                                       show_hazard_report(test_state().hazard);
                                   },
                                   QStringLiteral("Form_results"));
                           }};
    windows << StormWindow{QStringLiteral("ReplayWindow"), [](QRandomGenerator& r) {
                               return section(
                                   r,
                                   [&r] {
                                       finished_hazard_test(r);
                                       // The clip records must be in place before the report and
                                       // its replay are opened from them.
                                       replayable_report(r);
                                       show_hazard_results(test_app());
                                       show_hazard_report(test_state().hazard);
                                       // The replay needs the report as its parent, so it is
                                       // skipped when the report did not open. The opener's result
                                       // likewise depends on the report form.
                                       if (QWidget* report = find_form(QStringLiteral("Form_results")))
                                           open_report_replay(report, test_state().hazard.hazard_report_clips,
                                                              int(r.bounded(14)));
                                   },
                                   QStringLiteral("Form_results"));
                           }};
    windows << StormWindow{QStringLiteral("ClipLibrary"), [](QRandomGenerator& r) {
                               return section(
                                   r,
                                   [] {
                                       FormHazard* host =
                                           open_hazard_host(test_app().hazard_values(), nullptr);
                                       // Without a host the library is not opened, and the lookup
                                       // of FormHazard then makes the opener return false.
                                       if (host)
                                           open_clip_library(host, session_clip_history(),
                                                             profile_key(test_state().profile.profile_type,
                                                                         test_state().profile.profile_label));
                                   },
                                   QStringLiteral("FormHazard"));
                           }};
    return windows;
}

// Makes three checks in turn, on loaded forms, the last reported problem and keyboard focus, and
// returns the first breach found.
QString storm_program_check()
{

    // An empty label is what counts as having no profile; once one is chosen, none of the rules
    // below apply.
    if (!test_state().profile.profile_label.isEmpty())
        return {};
    // Before a profile is chosen, just the two splash forms and the menu may be loaded, hidden or
    // not, since visibility is not looked at.
    for (KForm* form : loaded_forms()) {
        const QString name = form->objectName();
        if (name != QLatin1String("frmSplash") && name != QLatin1String("FormSplash1") &&
            name != QLatin1String("FormMenu2"))
            return QStringLiteral("%1 opened without a profile").arg(name);
    }
    // This message shows that some action got as far as needing a user, even if no window opened.
    if (last_reported_problem().startsWith(QLatin1String("Please choose a user")))
        return QStringLiteral("the home screen acted without a profile: ") + last_reported_problem();
    auto* menu = find_form<FormMenu2>();
    QWidget* focus = QApplication::focusWidget();
    // Focus on nothing, on the menu itself or in another window is accepted; the check concerns
    // children of the menu.
    if (menu && focus && focus != menu && focus->window() == menu) {
        // The login panel, the Quit button and the quit card it opens are all
        // the user may reach before choosing a profile.
        QWidget* login = child_named(menu, QStringLiteral("Ctrl_User_Login1"));
        QWidget* quit = child_named(menu, QStringLiteral("Image_navbuttons(4)"));
        QWidget* card = child_named(menu, QStringLiteral("Ctrl_QuitYesNo1"));
        // isAncestorOf does not count a widget as its own ancestor, hence the separate comparison.
        // A panel that was not found holds nothing, so it cannot excuse the focus.
        const auto holds = [focus](QWidget* w) { return w && (w == focus || w->isAncestorOf(focus)); };
        if (!holds(login) && !holds(quit) && !holds(card))
            return QStringLiteral("without a profile the focus reached %1").arg(focus->objectName());
    }
    return {};
}
