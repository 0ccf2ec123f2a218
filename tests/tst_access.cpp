// What a learner who cannot see the screen meets: the accessible tree of
// every window, the answer tiles' names and states, Return on the question
// screen and the quit card's hold on the focus.
#include "access/AccessibleWidgets.h"
#include "access/picture_text.h"
#include "access/time_announcement.h"
#include "app/FormMenu2.h"
#include "app/app_state.h"
#include "content/resource_store.h"
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "shell/ConfirmationCard.h"
#include "shell/Ctrl_light.h"
#include "shell/PictureButton.h"
#include "support/FakeMediaPlayer.h"
#include "support/StormDriver.h"
#include "support/StormWindows.h"
#include "support/test_app.h"
#include "theory/AnswerBoard.h"
#include "theory/Ctrl_Image_Slider.h"
#include "theory/Ctrl_Theory_Questions.h"
#include "theory/FormTheoryTest2.h"
#include "theory/RealTestClock.h"
#include "theory/answer_review.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Runs in rounds because an event handled in one round can post another or call deleteLater.
// DeferredDelete is sent by name, since processEvents alone does not deliver it.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Whether the pointer acts on the widget: it shows the pointing hand or
// reports clicks.
bool clickable(const QWidget* w)
{
    // Such a widget lets the mouse through to whatever lies beneath it, so its cursor and signals
    // say nothing about what a click does.
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    // cursor() falls back to the parent's when the widget sets none, so a plain child of a
    // pointing-hand widget counts as clickable too. indexOfSignal gives -1 for a class without the
    // signal.
    return w->cursor().shape() == Qt::PointingHandCursor || w->metaObject()->indexOfSignal("clicked()") >= 0;
}

// Whether the user can act on the widget: Tab reaches it or the pointer acts on it.
bool interactive(const QWidget* w)
{
    // TabFocus is one bit of StrongFocus and WheelFocus, so the mask catches those policies as
    // well; ClickFocus alone does not match.
    return !w->isWindow() && ((w->focusPolicy() & Qt::TabFocus) || clickable(w));
}

// The roles for which walk() also demands a press or toggle action. Sliders, lists and edit fields
// pass proper_role() without one.
bool pressable_role(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
           role == QAccessible::Link || role == QAccessible::PageTab || role == QAccessible::MenuItem;
}

// Something pressed is a button, box or link; a text or picture may take
// the focus only to be read.
bool proper_role(QAccessible::Role role, const QWidget* w)
{
    if (pressable_role(role) || role == QAccessible::Slider || role == QAccessible::EditableText ||
        role == QAccessible::ComboBox || role == QAccessible::SpinBox || role == QAccessible::List ||
        role == QAccessible::ListItem || role == QAccessible::ScrollBar)
        return true;
    const bool read_only = role == QAccessible::StaticText || role == QAccessible::Graphic ||
                           role == QAccessible::Grouping || role == QAccessible::Dialog ||
                           role == QAccessible::Pane;
    // A label that Tab reaches only to be read passes here; the same label with a pointing-hand
    // cursor fails, because a user would be told of text where there is something to press.
    return read_only && !clickable(w);
}

// What one walk finds. Each interactive widget adds either one to proper or one line to faults, so
// interactive equals proper plus the number of faults.
struct TreeCount {
    int interactive = 0;
    int proper = 0;
    QStringList faults;
};

QString widget_label(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName().isEmpty() ? QStringLiteral("<no objectName>")
                                                                   : w->objectName(),
                                         QLatin1String(w->metaObject()->className()));
}

// One visit per object; the tree is walked as an assistive tool walks it.
void walk(QAccessibleInterface* iface, TreeCount& count, QSet<QObject*>& seen, int depth = 0)
{
    // The depth limit ends the recursion on a chain of interfaces that have no object, which the
    // seen set cannot recognise.
    if (!iface || !iface->isValid() || depth > 60)
        return;
    QObject* object = iface->object();
    // Returning here skips the children too; they were walked on the first visit. Interfaces
    // without an object are not recorded and are walked each time they are reached.
    if (object && seen.contains(object))
        return;
    if (object)
        seen.insert(object);
    auto* w = qobject_cast<QWidget*>(object);
    // Only visible widgets that the user can act on are judged. Everything else is passed over,
    // but its children are still walked below.
    if (w && w->isVisible() && !iface->state().invisible && interactive(w)) {
        ++count.interactive;
        const QAccessible::Role role = iface->role();
        const QString name = iface->text(QAccessible::Name).trimmed();
        // An interface may have no action interface; the list is then empty, and a button in that
        // state is reported as having no press action.
        QAccessibleActionInterface* actions = iface->actionInterface();
        const QStringList action_names = actions ? actions->actionNames() : QStringList();
        // Checkable controls may offer toggle in place of press, so either one is enough.
        const bool pressable = action_names.contains(QAccessibleActionInterface::pressAction()) ||
                               action_names.contains(QAccessibleActionInterface::toggleAction());
        QStringList wrong;
        if (!proper_role(role, w))
            wrong << QStringLiteral("role %1").arg(int(role));
        if (name.isEmpty())
            wrong << QStringLiteral("no name");
        if (pressable_role(role) && !pressable)
            wrong << QStringLiteral("no press action");
        // All the faults of one widget share a line: a nameless button without an action gives
        // "role"-free text such as "no name, no press action" after its label.
        if (wrong.isEmpty())
            ++count.proper;
        else
            count.faults << widget_label(w) + QStringLiteral(": ") + wrong.join(QStringLiteral(", "));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), count, seen, depth + 1);
}

// Answers of question `q` by index (a = 0).
QList<int> right_answers(const QuestionRecord& q)
{
    // Turns letters into tile indexes: "b" gives 'b' - 'a' = 1, and " C " is trimmed and lowered
    // to give 2. Blank entries are skipped, as at(0) needs a character.
    QList<int> right;
    for (const QString& letter : q.correct_letters)
        if (!letter.trimmed().isEmpty())
            right << letter.trimmed().toLower().at(0).unicode() - 'a';
    return right;
}

// Ten questions of the car bank: one with a sign picture, one with picture
// answers where the bank has them, one asking for two answers, the rest in order.
QList<int> ten_questions()
{
    // The order of the calls below matters, because tests index the result: questions[0] is used
    // as the sign question and questions[2] as the one with two answers.
    const AppState& g = test_state();
    QList<int> chosen;
    auto take_first = [&](const std::function<bool(const QuestionRecord&)>& wanted) {
        // Bank questions are numbered from 1, so entry 0 is not looked at. Questions already
        // chosen are passed over, which lets the same condition be used again to get the next
        // match.
        for (int i = 1; i <= g.bank.question_count && i < kQuestionCapacity; ++i)
            if (!chosen.contains(i) && wanted(g.bank.question_table[size_t(i)])) {
                chosen << i;
                return;
            }
    };
    take_first([](const QuestionRecord& q) {
        return q.picture.trimmed().toUpper().startsWith(QLatin1String("SG"));
    });
    take_first([](const QuestionRecord& q) { return has_picture_answers(q); });
    // Picture answers are excluded because answer_tile_name_and_state() compares the tile's name
    // with the answer's text.
    take_first([](const QuestionRecord& q) { return q.correct_count == 2 && !has_picture_answers(q); });
    // Each pass adds the first unused question that has a right answer. The bank must hold enough
    // of them to reach ten, since that count is what ends the loop.
    while (chosen.size() < 10)
        take_first([](const QuestionRecord& q) { return q.correct_count >= 1; });
    return chosen;
}

// One seen set serves all the windows, so a dialog met both as a child of its parent and as a
// top-level window is counted once.
TreeCount walk_windows()
{
    TreeCount count;
    QSet<QObject*> seen;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            walk(QAccessible::queryAccessibleInterface(top), count, seen);
    return count;
}
} // namespace

// Each test opens the windows it needs and cleanup() unloads them, but the values in test_state()
// last from one test to the next. A test therefore sets the values it depends on before it opens
// anything.
class TestAccess : public QObject {
    Q_OBJECT
public slots:
    // Takes the links that would otherwise open a browser or mail program. QDesktopServices calls
    // it by name, so it must be a slot; it is public because Qt Test runs private slots as tests.
    void swallow_url(const QUrl&) {}

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid() && runtime_.isValid());
        // The environment is redirected before the TestApp or any window exists, so that settings
        // are read and written in the temporary directories and not in the user's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        // The runtime directory is expected to be open to its owner alone, and Qt warns about one
        // with other permissions.
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.filePath("settings"));
        for (const char* scheme : {"https", "http", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "swallow_url");
        init_content_resources();
        set_wait_time_scale(0);
        install_fake_players();
        // Made here and not with the test object, so that the paths, resources and fake players
        // are in place first. From this point test_state() may be called.
        app_ = std::make_unique<TestApp>();
        install_accessibility();
        // Qt normally turns accessibility on when an assistive tool connects. None runs during a
        // test, so it is switched on by hand.
        QAccessible::setActive(true);
    }

    void cleanupTestCase()
    {
        // The windows go while the TestApp still lives and the link handlers still stand; app_
        // itself is destroyed later with the test object.
        unload_all_forms();
        settle();
        for (const char* scheme : {"https", "http", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // Qt Test calls this after each test and each data row, even a failed one. A QVERIFY that
    // returns early therefore leaves no window behind for the next walk to count.
    void cleanup()
    {
        unload_all_forms();
        settle();
    }

    // Every control of every window is a button, box, slider or link with a
    // name, and one that is pressed has a press action.
    void every_control_has_role_and_name_data()
    {
        // The window's name is both the row's title and its data, so a failure names the window
        // and the test can look it up again.
        QTest::addColumn<QString>("window");
        for (const StormWindow& w : storm_windows())
            QTest::newRow(qPrintable(w.name)) << w.name;
    }
    void every_control_has_role_and_name()
    {
        QFETCH(QString, window);
        // A fixed seed, started afresh for each row, gives a window the same random choices
        // whether it is tested alone or with the others.
        QRandomGenerator random(20);
        bool opened = false;
        for (const StormWindow& w : storm_windows())
            if (w.name == window)
                opened = w.open(random);
        // Reached when open() returns false, which counts as a skip and not as a failure.
        if (!opened)
            QSKIP("not in this build");
        settle();
        const TreeCount count = walk_windows();
        qInfo("%s: %d of %d interactive controls with a proper role and name", qPrintable(window),
              count.proper, count.interactive);
        // Checked once after the whole walk, so the message lists the faults of the window
        // together instead of stopping at the first.
        QVERIFY2(count.faults.isEmpty(), qPrintable(count.faults.join(QStringLiteral("\n"))));
    }

    // Return marks the open question whatever has the focus, Next included,
    // on every question of a ten-question practice test.
    void return_marks_with_focus_on_next_data()
    {
        QTest::addColumn<bool>("by_key");
        QTest::newRow("keys through the window, Tab to Next") << true;
        QTest::newRow("tiles pressed by their action") << false;
    }
    void return_marks_with_focus_on_next()
    {
        QFETCH(bool, by_key);
        const QList<int> questions = start_practice();
        Ctrl_Theory_Questions* screen = question_screen();
        QVERIFY(screen);
        // Keys sent to the native window go to whichever widget has the focus, as from a real
        // keyboard. Keys sent to a widget go to that widget wherever the focus is.
        QWindow* window = screen->window()->windowHandle();
        auto* next = screen->findChild<PictureButton*>(QStringLiteral("Image_next"));
        // As a keyboard user reaches it: Tab until Next has the focus.
        auto focus_next = [&] {
            // The limit of 30 ends the loop when Tab never reaches Next; the comparison below then
            // returns false and the test fails instead of hanging.
            for (int tab = 0; tab < 30 && QApplication::focusWidget() != next; ++tab)
                QTest::keyClick(window, Qt::Key_Tab);
            return QApplication::focusWidget() == next;
        };
        for (int n = 1; n <= 10; ++n) {
            // Slots count from 1 and the list from 0, so slot n shows questions[n - 1].
            QCOMPARE(test_state().theory.current_slot, n);
            const QuestionRecord& q = test_state().bank.question_table[size_t(questions[n - 1])];
            if (by_key)
                QVERIFY(focus_next());
            else
                next->setFocus(Qt::TabFocusReason);
            for (int answer : right_answers(q)) {
                if (by_key) {
                    QTest::keyClick(window, Qt::Key(Qt::Key_A + answer));
                } else {
                    // Presses the tile as a screen reader would, through its action, with no key
                    // or mouse event involved.
                    QAccessibleInterface* tile =
                        QAccessible::queryAccessibleInterface(answer_tile(screen, answer));
                    QVERIFY(tile && tile->actionInterface());
                    tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                }
            }
            // Choosing answers must leave the focus on Next. Otherwise the Return that follows
            // would land elsewhere and would not test what the case is about.
            QCOMPARE(QApplication::focusWidget(), next);
            if (by_key)
                QTest::keyClick(window, Qt::Key_Return);
            else
                QTest::keyClick(next, Qt::Key_Return);
            QVERIFY2(marked(screen),
                     qPrintable(QStringLiteral("Return marked nothing on question %1").arg(n)));
            // The first Return only marks. Were it to act as a press on Next as well, the slot
            // would already be n + 1 and the learner would miss the feedback.
            QCOMPARE(test_state().theory.current_slot, n);
            // Marked: Return on Next now moves on.
            if (by_key)
                QVERIFY(focus_next());
            else
                next->setFocus(Qt::TabFocusReason);
            // Marking moves the focus to the feedback, which is why Next was given it again just
            // above.
            QTest::keyClick(window, Qt::Key_Return);
            // After question ten there is no slot 11; the question screen is hidden instead, so
            // either outcome ends the wait.
            QTRY_VERIFY(test_state().theory.current_slot == n + 1 || !screen->isVisible());
        }
    }

    // The results are one group that reads the whole result, with the
    // focus on its main action.
    void results_read_as_one()
    {
        // Every question is answered with its right letters, marked with Return and left with the
        // Right key, which is what makes the expected score 10 out of 10.
        const QList<int> questions = start_practice();
        Ctrl_Theory_Questions* screen = question_screen();
        for (int n = 1; n <= 10; ++n) {
            for (int r : right_answers(test_state().bank.question_table[size_t(questions[n - 1])]))
                QTest::keyClick(screen, Qt::Key(Qt::Key_A + r));
            QTest::keyClick(screen, Qt::Key_Return);
            QTest::keyClick(screen, Qt::Key_Right);
        }
        QWidget* results = child_named(find_form<FormTheoryTest2>(), QStringLiteral("Ctrl_Results1"));
        // Retries for a while, since the results need not be showing as soon as the last key is
        // handled.
        QTRY_VERIFY(results && results->isVisible());
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(results);
        QCOMPARE(group->role(), QAccessible::Grouping);
        const QString reading = group->text(QAccessible::Name);
        QVERIFY2(reading.contains(QStringLiteral("10 out of 10")), qPrintable(reading));
        // The group's name already holds the whole result. A static text among its children would
        // be read out a second time.
        for (int i = 0; i < group->childCount(); ++i)
            QVERIFY(group->child(i)->role() != QAccessible::StaticText);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && (focus == results || results->isAncestorOf(focus)),
                 qPrintable(focus ? focus->objectName() : QString()));
    }

    // Home opens with the keyboard on the sign's first caption.
    void home_starts_on_the_sign()
    {
        QRandomGenerator random(9);
        for (const StormWindow& w : storm_windows())
            if (w.name == QLatin1String("FormMenu2 profile chart"))
                QVERIFY(w.open(random));
        auto* menu = find_form<FormMenu2>();
        QVERIFY(menu);
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // menu must be active before the focus is checked.
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        menu->Image_navbuttons_Click(0);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), QStringLiteral("Label_theory(0)"));
        QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(focus);
        QCOMPARE(caption->role(), QAccessible::Button);
        QVERIFY(
            caption->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // An answer tile says its letter and answer, whether it is chosen, and
    // once marked how.
    void answer_tile_name_and_state_data()
    {
        // choose_right presses both right letters and choose_wrong presses one wrong letter; tile
        // names the answer that is then inspected. The last two columns are its expected state and
        // its description after marking.
        QTest::addColumn<bool>("choose_right");
        QTest::addColumn<bool>("choose_wrong");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("mark");
        QTest::newRow("chosen and right") << true << false << "right" << true << "right";
        QTest::newRow("chosen and wrong") << false << true << "wrong" << true << "wrong";
        // Here the wrong answer and right[1] get chosen, so right[0] stays unchecked, and marking
        // must point it out as the right answer.
        QTest::newRow("right but not chosen") << false << true << "right" << false << "the right answer";
        QTest::newRow("neither chosen nor right") << true << false << "wrong" << false << "";
        QTest::newRow("all marked right") << true << false << "other right" << true << "right";
    }
    void answer_tile_name_and_state()
    {
        QFETCH(bool, choose_right);
        QFETCH(bool, choose_wrong);
        QFETCH(QString, tile);
        QFETCH(bool, checked);
        QFETCH(QString, mark);
        const QList<int> questions = start_practice();
        Ctrl_Theory_Questions* screen = question_screen();
        // The third question asks for two answers.
        for (int n = 0; n < 2; ++n) {
            // Slots one and two are answered only to get past them to the third.
            for (int r : right_answers(test_state().bank.question_table[size_t(questions[n])]))
                QTest::keyClick(screen, Qt::Key(Qt::Key_A + r));
            QTest::keyClick(screen, Qt::Key_Return);
            QTest::keyClick(screen, Qt::Key_Right);
        }
        QCOMPARE(test_state().theory.current_slot, 3);
        const QuestionRecord& q = test_state().bank.question_table[size_t(questions[2])];
        const QList<int> right = right_answers(q);
        QCOMPARE(right.size(), 2);
        int wrong = 0;
        // Finds the lowest index that is not right: right answers 0 and 2 give 1, while 0 and 1
        // give 2.
        while (right.contains(wrong))
            ++wrong;
        const int index = tile == QLatin1String("right")         ? right[0]
                          : tile == QLatin1String("other right") ? right[1]
                                                                 : wrong;
        // Fetched once, before any key is pressed, and asked again after each step, so the same
        // interface must report the tile's present state.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(answer_tile(screen, index));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        // Index 1 gives "B: " and the answer text. simplified() turns line breaks and runs of
        // spaces in the bank's text into single spaces.
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("%1: %2").arg(QChar('A' + index)).arg(q.answers[size_t(index)].simplified()));
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        QVERIFY((answer_tile(screen, index)->focusPolicy() & Qt::TabFocus));

        if (choose_right)
            for (int r : right)
                QTest::keyClick(screen, Qt::Key(Qt::Key_A + r));
        if (choose_wrong)
            QTest::keyClick(screen, Qt::Key(Qt::Key_A + wrong));
        QCOMPARE(bool(iface->state().checked), checked);
        // Before marking the description must be empty, or a screen reader would give away which
        // answers are right.
        QCOMPARE(iface->text(QAccessible::Description), QString());
        // The wrong letter alone is one answer of the two asked for. The key added is right[1] and
        // not right[0], because the row looks at right[0] as the one left unchosen.
        if (!choose_right) {
            // One more, so the count asked is met and the question is marked.
            QTest::keyClick(screen, Qt::Key(Qt::Key_A + right[1]));
        }
        QTest::keyClick(screen, Qt::Key_Return);
        QVERIFY(marked(screen));
        QCOMPARE(iface->text(QAccessible::Description), mark);
        // Marking adds the description but must not alter what the learner chose.
        QCOMPARE(bool(iface->state().checked), checked);
    }

    // A question asking for one answer shows its tiles as radio buttons; the
    // question opens with the focus on its reading.
    void one_answer_is_a_radio_button_and_the_question_is_read()
    {
        const QList<int> questions = start_practice();
        Ctrl_Theory_Questions* screen = question_screen();
        const QuestionRecord& q = test_state().bank.question_table[size_t(questions[0])];
        // ten_questions() picks the first entry by its picture alone, so the test confirms that it
        // asks for one answer before it expects radio buttons.
        QCOMPARE(q.correct_count, 1);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(answer_tile(screen, 0));
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), QStringLiteral("Label_question"));
        const QString reading = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
        // The 10 comes from the test length that start_practice() sets.
        QVERIFY2(reading.startsWith(QStringLiteral("Question 1 of 10")), qPrintable(reading));
        QVERIFY2(reading.contains(QStringLiteral("Picture: ")), qPrintable(reading));
        // The sign question's picture is described, never unnamed.
        QVERIFY2(reading.contains(picture_text(question_pictures(q).question)), qPrintable(reading));
    }

    // After marking, the focus is on the feedback, which says the mark.
    void feedback_takes_the_focus()
    {
        const QList<int> questions = start_practice();
        Ctrl_Theory_Questions* screen = question_screen();
        const QuestionRecord& q = test_state().bank.question_table[size_t(questions[0])];
        // With "a" as the right letter this stops at 1, and with "b" it stays at 0.
        int wrong = 0;
        while (right_answers(q).contains(wrong))
            ++wrong;
        QTest::keyClick(screen, Qt::Key(Qt::Key_A + wrong));
        QTest::keyClick(screen, Qt::Key_Return);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QString said = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
        // The mark has to come first in the text, so that it is heard before the longer
        // explanation.
        QVERIFY2(said.startsWith(QStringLiteral("Wrong. ")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("correct answer")), qPrintable(said));
    }

    // The quit card is a dialog that keeps the keyboard until it is answered.
    void quit_card_keeps_the_focus()
    {
        QRandomGenerator random(5);
        for (const StormWindow& w : storm_windows())
            if (w.name == QLatin1String("FormMenu2 quit card"))
                QVERIFY(w.open(random));
        settle();
        QWidget* menu = QApplication::activeWindow();
        // The platform may not have made any window active yet. The last visible top-level window
        // is then taken and activated below.
        if (!menu)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    menu = top;
        QVERIFY(menu);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        auto* card = menu->findChild<ConfirmationCard*>(QStringLiteral("Ctrl_QuitYesNo1"));
        QVERIFY(card && card->isVisible());
        // Starts inside the card, so each key press below tests whether the focus can leave it.
        card->cancel_button()->setFocus(Qt::OtherFocusReason);
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(card);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QVERIFY2(dialog->text(QAccessible::Name).contains(QStringLiteral("exit")),
                 qPrintable(dialog->text(QAccessible::Name)));
        // Three Tabs and then three Backtabs, so the focus is checked going both ways. Each round
        // confirms that a focus widget exists before the next one sends it a key.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), i < 3 ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(
                focus && card->isAncestorOf(focus),
                qPrintable(
                    QStringLiteral("Tab left the card for %1").arg(focus ? focus->objectName() : QString())));
        }
    }

    // The clock names the time left on every fifth minute; the status
    // that takes the focus after marking names the mark.
    void changes_are_announced()
    {
        RealTestClock clock(test_state().theory);
        test_state().theory.real_clock_running = true;
        // One tick from 301 leaves 300 seconds, exactly five minutes, which is a moment when the
        // clock must speak.
        test_state().theory.real_seconds_left = 301;
        clock.Timer_clock_Timer();
        QCOMPARE(QAccessible::queryAccessibleInterface(&clock)->text(QAccessible::Name),
                 QStringLiteral("5 minutes left"));
        // The clock shares its values with the practice test opened next, which is meant to run
        // without a time limit.
        test_state().theory.real_clock_running = false;

        const QList<int> questions = start_practice();
        Ctrl_Theory_Questions* screen = question_screen();
        const QuestionRecord& q = test_state().bank.question_table[size_t(questions[0])];
        for (int r : right_answers(q))
            QTest::keyClick(screen, Qt::Key(Qt::Key_A + r));
        QTest::keyClick(screen, Qt::Key_Return);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name),
                 QStringLiteral("Right"));
    }

    // A chart light is one button whose name says what its lamp shows.
    void chart_lights_agree_with_their_lamps()
    {
        QRandomGenerator random(4);
        for (const StormWindow& w : storm_windows())
            if (w.name == QLatin1String("FormMenu2 profile chart"))
                QVERIFY(w.open(random));
        auto* menu = find_form<FormMenu2>();
        QVERIFY(menu);
        const QList<Ctrl_light*> lights = menu->findChildren<Ctrl_light*>();
        // With no lights found, the loop below would check nothing and the test would pass.
        QVERIFY(!lights.isEmpty());
        for (Ctrl_light* light : lights) {
            QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(light);
            // A single child means that a screen reader meets one control for each light, not its
            // caption and lamp separately.
            QCOMPARE(tile->childCount(), 1);
            QAccessibleInterface* button = tile->child(0);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name),
                     light->Text().simplified() + QStringLiteral(": ") + light->lamp_picture());
        }
    }

    // The slider reports and takes its value.
    void slider_exposes_its_value()
    {
        test_state().theory.random_test = false;
        Ctrl_Image_Slider slider{test_app().theory_values()};
        // The range is set before init(), and the checks then compare with the slider's own
        // fields, so the test does not depend on which starting value init() picks.
        slider.min = 5;
        slider.max = 30;
        slider.init();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&slider);
        QCOMPARE(iface->role(), QAccessible::Slider);
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), slider.val);
        QCOMPARE(value->minimumValue().toInt(), slider.min);
        QCOMPARE(value->maximumValue().toInt(), slider.max);
        // Sets the value as an assistive tool does. 12 lies between 5 and 30, so it must arrive
        // unchanged both in val and in what the interface reports back.
        value->setCurrentValue(12);
        QCOMPARE(slider.val, 12);
        QCOMPARE(value->currentValue().toInt(), 12);
    }

private:
    // Opens the theory section on the car bank, then fills the slots with ten_questions() so that
    // each test knows what it will meet. Returns those questions in slot order, or an empty list
    // when the window is not found or does not become active.
    QList<int> start_practice()
    {
        QRandomGenerator random(3);
        choose_storm_profile(random);
        // Overrides the type that the random profile came with, because the bank loaded next is
        // chosen by it.
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().theory.signs_mode = false;
        test_state().theory.random_test = false;
        test_state().theory.real_conditions = false;
        // The bank is loaded before the section opens, and ten_questions() later reads the same
        // table and count.
        test_state().bank.question_count =
            load_question_bank(test_state().bank, question_bank_name(test_state().profile.profile_type,
                                                                     test_state().theory.signs_mode));
        clear_reported_problem();
        open_theory_section(test_app(), nullptr);
        auto* host = find_form<FormTheoryTest2>();
        if (!host)
            return {};
        host->activateWindow();
        // The tests that follow look at the focus, which exists only in an active window.
        if (!QTest::qWaitForWindowActive(host))
            return {};
        const QList<int> questions = ten_questions();
        AppState& g = test_state();
        g.theory.test_length = int(questions.size());
        // Slot numbers start at 1, so questions[0] goes into test_slots[1] and slot 0 is left
        // alone.
        for (int i = 0; i < questions.size(); ++i)
            g.theory.test_slots[size_t(i + 1)] = TestSlot{questions[i], false, {}};
        g.theory.review_mode = 0;
        // These panels belong to the steps before a test begins. One that does not exist is passed
        // over.
        for (const char* name : {"Ctrl_Random", "Ctrl_Help_Theory_Information1", "Ctrl_Num_Questions1"})
            if (QWidget* w = child_named(host, QLatin1String(name)))
                w->hide();
        host->hide_review();
        host->goquestion();
        // Lets posted events, focus changes among them, finish before the caller looks at the
        // screen.
        settle();
        return questions;
    }

    // Looked up again on each call and null when the theory window is not open.
    static Ctrl_Theory_Questions* question_screen()
    {
        auto* host = find_form<FormTheoryTest2>();
        return host ? host->findChild<Ctrl_Theory_Questions*>(QStringLiteral("Ctrl_theory")) : nullptr;
    }

    // Text and picture answers use separate sets of widgets, so the board is asked which set is in
    // use: index 2 is "Image_click(2)" for text and "Image_pic(2)" for pictures.
    static QWidget* answer_tile(QWidget* screen, int index)
    {
        auto* board = screen->findChild<AnswerBoard*>();
        const QString name =
            QStringLiteral("%1(%2)").arg(board->picture_answers() ? "Image_pic" : "Image_click").arg(index);
        return board->findChild<QWidget*>(name);
    }

    // True once either the right or the wrong mark shows. isVisibleTo(screen) ignores whether the
    // screen itself is on view, so the answer depends only on the mark and what lies between them.
    static bool marked(QWidget* screen)
    {
        for (const char* name : {"Image_right", "Image_wrong"}) {
            QWidget* mark = screen->findChild<QWidget*>(QLatin1String(name));
            if (mark && mark->isVisibleTo(screen))
                return true;
        }
        return false;
    }

    // Both directories are removed from the disk when the test object is destroyed.
    QTemporaryDir config_;
    QTemporaryDir runtime_;
};

// Makes the QApplication, runs the private slots and returns the number of failures. The moc
// output is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
