/*
 * Drives the real menu window and its panels through the Qt test framework, sending clicks, keys
 * and mouse movements and then checking visible widgets, the shared program state, the profile
 * file's bytes and the addresses handed to the desktop. Before each test, and before each data
 * row, the state, the temporary home folder and the stored settings are wiped, so a test first
 * fills in the state or the file it needs and then opens the menu. That order matters, because the
 * menu shows the login panel or the home panel according to the profile it finds. Afterwards the
 * forms are unloaded and their pending deletions delivered, so no window reaches the next test.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "shell/app_look.h"
#include "support/test_app.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// The progress of a profile with nothing done: 33 letters, where f stands for not done and t for
// done. The tests use it both as a value stored in the file and as the expected result for a new
// profile.
const QString kFresh(33, QLatin1Char('f'));

// Finishes what closing a form leaves pending, so that a test can check whether the form object is
// really gone.
void settle()
{
    // processEvents() does not deliver deferred deletions by itself, so they are sent explicitly.
    // Without this line a form released with deleteLater() would still exist after settle().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A mouse movement over a widget, as the window system would deliver it.
void move_over(QWidget* widget, QPoint at = QPoint(-1, -1))
{
    // The point (-1, -1) stands for "not given", since a default argument cannot depend on the
    // widget. It is replaced by the centre.
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    // The event carries the position twice, in widget and in screen coordinates, and no button is
    // held, so it counts as hovering and not as dragging.
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent() delivers straight to this widget and returns when it has been handled. What lies
    // on top of the widget on screen plays no part, and the caller can check the effect at once.
    QCoreApplication::sendEvent(widget, &event);
}

// The mouse coming onto a widget.
void enter(QWidget* widget)
{
    // The centre serves as both the local and the window position of the event; only the screen
    // position is worked out separately.
    const QPointF at = widget->rect().center();
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
}

// Gives the exact bytes, with no translation of line ends, so a test can tell \r\n from \n. A
// missing file gives the same empty result as an empty one.
QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a file in place before the program looks at it. The bytes are written as given, and the
// file is closed when the function returns, so the program then reads the full content.
void write_all(const QString& path, const QByteArray& bytes)
{
    // init() removes the home folder, so the folders above the profile file have to be made again
    // before it can be opened for writing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The colour a label's text is really drawn in, used to tell a highlighted caption from a plain
// one.
QColor text_colour(QLabel* label)
{
    // A style sheet reaches the palette when the widget is polished. Without this call a label not
    // yet polished could still report its default colour.
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}
} // namespace

// Holds light tiles the way the progress chart does: a stub hover host.
class TileHost : public QWidget, public HoverHost {
    Q_OBJECT
public:
    // Pointers for reset() to walk through. The list does not own the tiles; they belong to the
    // host as child widgets.
    QList<Ctrl_light*> tiles;
    int resets = 0;
    void reset() override
    {
        // The count shows that a tile really asked its host to reset, which the lamp pictures
        // alone would not prove.
        ++resets;
        for (Ctrl_light* tile : tiles)
            tile->off();
    }
};

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. The temporary folder lives as long as this object, so tests share it and init() has
// to empty its home part.
class TestShell : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Where the profile file belongs during a test. init() sets only the path; the file exists
    // once a test or the program writes it.
    QString path_;
    // The addresses the program asked the desktop to open since init(), in order. Nothing is
    // really opened.
    QList<QUrl> opened_;

public slots:
    // Has to be a slot, because the desktop service calls its handler by name.
    void record_url(const QUrl& url) { opened_ << url; }

private:
    // Loads the menu form and shows it. The profile state and the profile file must be in place
    // before the call, as the form chooses its first panel and fills its list from them.
    FormMenu2* open_menu()
    {
        // The form is not deleted by the test that opens it; cleanup() unloads the loaded forms.
        auto* menu = load_form<FormMenu2>(test_app());
        menu->show();
        // Visibility checks and mouse clicks need a window that is really on screen. If it does
        // not get there the helper only warns, and the checks of the test itself then decide.
        if (!QTest::qWaitForWindowExposed(menu))
            qWarning("menu not exposed");
        return menu;
    }

    // Finds a widget at any depth below root by its object name and type. A widget of that name
    // but another type counts as not found.
    template <class T = QWidget> static T* child(QWidget* root, const QString& name)
    {
        T* found = root->findChild<T*>(name);
        // Callers use the result without checking it, so after a null result this warning is what
        // tells which name was wrong.
        if (!found)
            qWarning("no child named %s", qPrintable(name));
        return found;
    }

    // A menu past the login, as after choosing "Learner - Car".
    FormMenu2* menu_with_profile()
    {
        // The profile is set directly in the state, with no file behind it, and before
        // open_menu(), which therefore shows the home panel.
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = kFresh;
        return open_menu();
    }

    // Goes through the login panel as a user would: choose a type tile, type the name, press
    // Return. Tile 0 makes a Car profile and tile 2 an ADI one. The name may be refused, so the
    // caller checks the outcome.
    void create_profile(FormMenu2* menu, int tile, const QString& name)
    {
        QTest::mouseClick(child(menu, QStringLiteral("Image_new(%1)").arg(tile)), Qt::LeftButton);
        auto* box = child<QLineEdit>(menu, QStringLiteral("Text_Username"));
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    // Runs once before the first test. The redirections come first, so that whatever TestApp and
    // the forms read or write later lands in the temporary folder.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // QSettings looks at this path when an object is created, so it must be set before the
        // first settings object is made.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("settings")));
        // Web and file addresses end in record_url() and no browser starts. File addresses are
        // included because a test stores one as a setting and must notice if it is opened.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "record_url");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "record_url");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "record_url");
        set_wait_time_scale(0);
        init_content_resources();
        // Built last, once paths, address handlers and resources are ready.
        app_ = std::make_unique<TestApp>();
    }

    void cleanupTestCase()
    {
        // The handlers point to this object, so they are taken out while it still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    // Runs before each test and before each row of a data table, so rows cannot influence one
    // another either.
    void init()
    {
        // Replaces the whole state, the profile path included, which is why the path has to be set
        // again below.
        test_state() = AppState{};
        // With the folder gone there is no profile file. Tests rely on this when they expect an
        // empty list or check that nothing was written.
        QDir(dir_.filePath(QStringLiteral("home"))).removeRecursively();
        path_ = dir_.filePath(QStringLiteral("home/kerbo/orvan.ini"));
        test_state().profile.profile_path = path_;
        opened_.clear();
        // Otherwise a test that looks for a reported problem could be satisfied by one from an
        // earlier test.
        clear_reported_problem();
        // Some tests store an address of their own for the web page, and it would still apply in
        // the next test.
        QSettings(QStringLiteral("kerbo"), QStringLiteral("kerbo")).clear();
    }

    // Runs even when a check has failed halfway, so a message box or form left open does not
    // disturb the next test.
    void cleanup()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top))
                box->close();
        // Unloading may leave the form objects waiting for deletion, so settle() follows to finish
        // the job.
        unload_all_forms();
        settle();
    }

    void login_is_all_there_is_before_a_profile()
    {
        auto* menu = open_menu();
        QCOMPARE(menu->windowTitle(), QStringLiteral("Kerbo! with Orvan"));
        QVERIFY(child(menu, QStringLiteral("Ctrl_User_Login1"))->isVisible());
        // Quit is the one navigation button: the user can always leave.
        for (int i = 0; i < FormMenu2::kNavCount; ++i)
            QCOMPARE(child(menu, QStringLiteral("Image_navbuttons(%1)").arg(i))->isVisible(),
                     i == FormMenu2::kNavQuit);
        for (const char* name : {"Ctrl_QuitYesNo1", "Ctrl_Progress_Chart1", "Ctrl_Help_Main1",
                                 "Ctrl_Help_Guidelines", "Ctrl_Driving_Wheel1"})
            QVERIFY(!child(menu, QString::fromLatin1(name))->isVisible());
        // There is no profile file yet, so there are no names to list.
        QCOMPARE(child<QListWidget>(menu, QStringLiteral("List_names"))->count(), 0);

        QTest::mouseClick(menu->nav_button(FormMenu2::kNavQuit), Qt::LeftButton);
        QVERIFY(child(menu, QStringLiteral("Ctrl_QuitYesNo1"))->isVisible());
    }

    void creating_a_profile()
    {
        // A key in the file is one letter for the type followed by the name: BSam is Sam with a
        // Bike profile. The other letters used here are C for Car and A for ADI.
        write_all(path_, "[orvan]\r\nBSam=" + kFresh.toLatin1() + "\r\n");
        auto* menu = open_menu();
        auto* list = child<QListWidget>(menu, QStringLiteral("List_names"));
        QCOMPARE(list->count(), 1);

        QTest::mouseClick(child(menu, QStringLiteral("Image_new(0)")), Qt::LeftButton);
        auto* box = child<QLineEdit>(menu, QStringLiteral("Text_Username"));
        QVERIFY(box->isVisible());
        QVERIFY(box->text().isEmpty());
        QVERIFY(child(menu, QStringLiteral("Label2(0)"))->isVisible());
        // The caption follows the tile that was clicked, and tile 0 is Car.
        QCOMPARE(child<QLabel>(menu, QStringLiteral("Label2(1)"))->text(),
                 QStringLiteral("Creating new Car profile"));

        QTest::keyClick(box, Qt::Key_Return); // an empty box: nothing happens
        // No profile has been chosen. That the empty name also brings up a refusal is checked by
        // names_that_cannot_be_stored().
        QVERIFY(test_state().profile.profile_label.isEmpty());
        QTest::keyClicks(box, QStringLiteral("Learner"));
        QTest::keyClick(box, Qt::Key_Return);

        // The new line goes to the end with the \r\n the file already uses, and Sam's line stays
        // byte for byte as it was.
        QCOMPARE(read_all(path_),
                 "[orvan]\r\nBSam=" + kFresh.toLatin1() + "\r\nCLearner=" + kFresh.toLatin1() + "\r\n");
        // The new profile is added as the last entry, shown as the name followed by its type.
        QCOMPARE(list->item(list->count() - 1)->text(), QStringLiteral("Learner - Car"));
        QCOMPARE(test_state().profile.profile_type, QStringLiteral("Car"));
        QCOMPARE(test_state().profile.profile_label, QStringLiteral("Learner"));
        QCOMPARE(test_state().profile.progress_string, kFresh);
        // Creating a profile also signs in with it: the login panel gives way to the home panel
        // with no second step.
        QVERIFY(!child(menu, QStringLiteral("Ctrl_User_Login1"))->isVisible());
        QVERIFY(child(menu, QStringLiteral("Ctrl_Driving_Wheel1"))->isVisible());
        // Before the login only Quit was visible; now the whole navigation is.
        for (int i = 0; i < FormMenu2::kNavCount; ++i)
            QVERIFY(child(menu, QStringLiteral("Image_navbuttons(%1)").arg(i))->isVisible());
    }

    void another_tile_while_typing_switches_the_type()
    {
        auto* menu = open_menu();
        auto* box = child<QLineEdit>(menu, QStringLiteral("Text_Username"));
        QTest::mouseClick(child(menu, QStringLiteral("Image_new(0)")), Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("Jo"));
        QTest::mouseClick(child(menu, QStringLiteral("Image_new(2)")), Qt::LeftButton);
        // The second tile starts over with an empty box. If the first "Jo" stayed, typing it again
        // would give "JoJo" and the key AJoJo.
        QVERIFY(box->text().isEmpty());
        QCOMPARE(child<QLabel>(menu, QStringLiteral("Label2(1)"))->text(),
                 QStringLiteral("Creating new ADI profile"));
        QTest::keyClicks(box, QStringLiteral("Jo"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(test_state().profile.profile_type, QStringLiteral("ADI"));
        // A for ADI plus the name gives the key AJo. Had the type of the first tile stuck, the key
        // would be CJo and this lookup would fail.
        QCOMPARE(read_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("AJo")), kFresh);
    }

    // Pairs what the file holds with the progress expected in memory, which is 33 letters in each
    // row.
    void choosing_a_profile_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("progress");
        // Two letters and 31 more make the full 33, so this value must come through unchanged. The
        // single f in second place would show a shift or a reversed order.
        const QString done = QStringLiteral("tf") + QString(31, QLatin1Char('t'));
        QTest::newRow("33 letters") << done.toLatin1() << done;
        // The two stored letters stay in front and 31 times f is added behind them, so missing
        // places count as not done.
        QTest::newRow("short value filled up")
            << QByteArray("tt") << QStringLiteral("tt") + QString(31, QLatin1Char('f'));
        QTest::newRow("empty value") << QByteArray() << kFresh;
    }

    void choosing_a_profile()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, progress);
        // Both lines carry the name Learner and differ only in the type letter. Choosing the wrong
        // entry therefore shows up as the wrong type.
        const QByteArray file =
            "[orvan]\r\nBLearner=" + kFresh.toLatin1() + "\r\nCLearner=" + stored + "\r\n";
        write_all(path_, file);
        auto* menu = open_menu();
        auto* list = child<QListWidget>(menu, QStringLiteral("List_names"));
        QCOMPARE(list->count(), 2);
        // The entries appear in the order of the file, so row 0 is the Bike profile and row 1 the
        // Car one.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Learner - Bike"));

        // With nothing selected a double-click chooses nothing.
        list->clearSelection();
        // The handler is called directly, because a real double-click on a name would select that
        // name first.
        qobject_cast<Ctrl_User_Login*>(child(menu, QStringLiteral("Ctrl_User_Login1")))
            ->List_names_DblClick();
        QVERIFY(test_state().profile.profile_label.isEmpty());

        // visualItemRect() answers in coordinates of the viewport, so the clicks are sent to the
        // viewport and not to the list itself.
        const QRect row = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(test_state().profile.profile_label.isEmpty()); // one click only selects
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());

        QCOMPARE(test_state().profile.profile_type, QStringLiteral("Car"));
        QCOMPARE(test_state().profile.profile_label, QStringLiteral("Learner"));
        QCOMPARE(test_state().profile.progress_string, progress);
        // Signing in must not rewrite the file. A short value is filled up in memory only and
        // stays short on disk.
        QCOMPARE(read_all(path_), file);
        QVERIFY(!child(menu, QStringLiteral("Ctrl_User_Login1"))->isVisible());
        QVERIFY(child(menu, QStringLiteral("Ctrl_Driving_Wheel1"))->isVisible());
    }

    // The keyboard starts on the first name: Enter signs in at once, the
    // panel says how to go on, and home shows who is signed in.
    void enter_signs_in_with_the_first_name_data()
    {
        QTest::addColumn<int>("downs"); // Down presses before Enter
        QTest::addColumn<QString>("signed_in");
        // The number of Down presses is also the row that gets chosen: 0 is the Bike entry and 1
        // the Car entry of the file written below.
        QTest::newRow("first name") << 0 << "Signed in: Learner (Bike)";
        QTest::newRow("second name") << 1 << "Signed in: Learner (Car)";
    }

    void enter_signs_in_with_the_first_name()
    {
        QFETCH(int, downs);
        QFETCH(QString, signed_in);
        write_all(path_,
                  "[orvan]\r\nBLearner=" + kFresh.toLatin1() + "\r\nCLearner=" + kFresh.toLatin1() + "\r\n");
        auto* menu = open_menu();
        menu->activateWindow();
        // Without an active window there is no focus widget, and the keyboard checks below would
        // have nothing to work on.
        QVERIFY(QTest::qWaitForWindowActive(menu));
        auto* list = child<QListWidget>(menu, QStringLiteral("List_names"));
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
        auto* hint = child<QLabel>(menu, QStringLiteral("Label_hint"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("Double-click your name or press Enter to sign in."));
        // Nobody is signed in yet, so the label that later names the user must still be empty.
        QVERIFY(child<QLabel>(menu, QStringLiteral("Label_signed_in"))->text().isEmpty());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        // The key goes to whatever holds the focus, not to the list by name, so the test also
        // proves that the focus is still in the right place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(test_state().profile.profile_label, QStringLiteral("Learner"));
        QVERIFY(child(menu, QStringLiteral("Ctrl_Driving_Wheel1"))->isVisible());
        auto* label = child<QLabel>(menu, QStringLiteral("Label_signed_in"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), signed_in);
    }

    // init() leaves no profile file, so the list is empty, and a hint about choosing a name would
    // make no sense.
    void no_names_no_hint()
    {
        auto* menu = open_menu();
        QVERIFY(!child(menu, QStringLiteral("Label_hint"))->isVisible());
    }

    void a_name_already_used_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("tile");
        QTest::addColumn<bool>("refused");
        const QByteArray f = kFresh.toLatin1();
        // Upper and lower case do not make two names: CLEARNER in the file blocks a new CLearner.
        QTest::newRow("same type, other case")
            << QByteArray("[orvan]\r\nCLEARNER=" + f + "\r\n") << 0 << true;
        // The key alone takes the name, even when nothing is stored behind it.
        QTest::newRow("same key with an empty value") << QByteArray("[orvan]\r\nCLearner=\r\n") << 0 << true;
        // BLearner and CLearner are different keys, so a Bike profile does not block a Car profile
        // of the same name.
        QTest::newRow("other type is another profile")
            << QByteArray("[orvan]\r\nBLearner=" + f + "\r\n") << 0 << false;
    }

    void a_name_already_used()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, tile);
        QFETCH(bool, refused);
        write_all(path_, file);
        auto* menu = open_menu();
        create_profile(menu, tile, QStringLiteral("Learner"));
        auto* refusal = child<QLabel>(menu, QStringLiteral("Label_refusal"));
        QCOMPARE(refusal->isVisible(), refused);
        // The accepted row ends here; the checks below hold for a refused name only.
        if (!refused) {
            QCOMPARE(test_state().profile.profile_label, QStringLiteral("Learner"));
            return;
        }
        // Refused inline like every other name, not in a box of its own.
        QCOMPARE(refusal->text(), QStringLiteral("That username already exists"));
        QVERIFY(!menu->findChild<QMessageBox*>());
        // A refusal leaves the stored profile untouched, byte for byte.
        QCOMPARE(read_all(path_), file);
        QVERIFY(test_state().profile.profile_label.isEmpty());
        QVERIFY(test_state().profile.profile_type.isEmpty());
        auto* name_box = child<QLineEdit>(menu, QStringLiteral("Text_Username"));
        QVERIFY(name_box->isVisible());
        // The typed name stays in the box, so the user can correct it without typing it again.
        QCOMPARE(name_box->text(), QStringLiteral("Learner"));
        QCOMPARE(child<QListWidget>(menu, QStringLiteral("List_names"))->count(), 1);
    }

    // Names that would not survive being a key in the file or an entry in the list, or that are
    // too long. The test wants a reason shown for each.
    void names_that_cannot_be_stored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks only") << "   ";
        // The name is refused and not quietly trimmed to "Learner".
        QTest::newRow("trailing blank") << "Learner ";
        // In the file the first equals sign ends the key, so this one would come back as the name
        // "Le".
        QTest::newRow("equals sign") << "Le=arner";
        QTest::newRow("brackets") << "[Learner]";
        // The list puts " - " between name and type, as in "Learner - Car", so a name holding it
        // would be ambiguous there.
        QTest::newRow("dash between blanks") << "Jo - Ann";
        QTest::newRow("empty, Enter pressed") << "";
        QTest::newRow("31 characters") << QString(31, QLatin1Char('x'));
        QTest::newRow("275 characters") << QString(275, QLatin1Char('y'));
    }

    void names_that_cannot_be_stored()
    {
        QFETCH(QString, name);
        auto* menu = open_menu();
        create_profile(menu, 1, name);
        auto* refusal = child<QLabel>(menu, QStringLiteral("Label_refusal"));
        QVERIFY(refusal->isVisible());
        QVERIFY(!refusal->text().isEmpty());
        // There was no file before the attempt, so its mere existence would mean that something
        // had been written.
        QVERIFY(!QFile::exists(path_));
        QVERIFY(test_state().profile.profile_label.isEmpty());
        QVERIFY(child(menu, QStringLiteral("Ctrl_User_Login1"))->isVisible());
        QVERIFY(!menu->findChild<QMessageBox*>());
    }

    void navigation_shows_one_panel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("panel");
        // The numbers are button positions. Buttons 3 and 4 are left out because they open a web
        // page and the quit card and do not switch the panel.
        QTest::newRow("Home") << 0 << "Ctrl_Driving_Wheel1";
        QTest::newRow("Profile") << 1 << "Ctrl_Progress_Chart1";
        QTest::newRow("Help") << 2 << "Ctrl_Help_Main1";
        QTest::newRow("Guidelines") << 5 << "Ctrl_Help_Guidelines";
    }

    void navigation_shows_one_panel()
    {
        QFETCH(int, index);
        QFETCH(QString, panel);
        auto* menu = menu_with_profile();
        // Help is opened first, so the button under test has to replace a panel that is already
        // showing. For Home this matters, as it would otherwise be visible from the start. For
        // Help it checks that a second click keeps the panel open.
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(2)")), Qt::LeftButton);
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(%1)").arg(index)), Qt::LeftButton);
        // The comparison is true for the expected panel and false for the other four, so one check
        // covers both showing and hiding.
        for (const char* name : {"Ctrl_Driving_Wheel1", "Ctrl_Progress_Chart1", "Ctrl_Help_Main1",
                                 "Ctrl_Help_Guidelines", "Ctrl_User_Login1"})
            QCOMPARE(child(menu, QString::fromLatin1(name))->isVisible(), panel == QLatin1String(name));
    }

    void buttons_speak_their_captions_and_take_the_keyboard()
    {
        auto* menu = menu_with_profile();
        // The order is that of the button numbers, so each caption is compared with the button at
        // the same position.
        const QStringList captions{"Home", "Profile", "Help", "Orvan Online", "Quit", "Guidelines"};
        for (int i = 0; i < FormMenu2::kNavCount; ++i)
            QCOMPARE(child(menu, QStringLiteral("Image_navbuttons(%1)").arg(i))->accessibleName(),
                     captions[i]);
        auto* help = child(menu, QStringLiteral("Image_navbuttons(2)"));
        // Strong focus means the button can be reached with Tab as well as with a click.
        QCOMPARE(help->focusPolicy(), Qt::StrongFocus);
        // Return works on one button and Space on the other, so both usual keys are covered.
        QTest::keyClick(help, Qt::Key_Return);
        QVERIFY(child(menu, QStringLiteral("Ctrl_Help_Main1"))->isVisible());
        QTest::keyClick(child(menu, QStringLiteral("Image_navbuttons(0)")), Qt::Key_Space);
        QVERIFY(child(menu, QStringLiteral("Ctrl_Driving_Wheel1"))->isVisible());
    }

    // The focus ring shows plainly on a button of every colour and on the
    // white page around it: it differs from the unfocused button and holds
    // both a light and a dark line.
    void focus_ring_is_plain_on_every_button_data()
    {
        // The style travels as a plain int and is cast back in the test, so the enumeration needs
        // no registration as a test data type.
        QTest::addColumn<int>("style");
        QTest::newRow("blue") << int(ArtStyle::Blue);
        QTest::newRow("orange") << int(ArtStyle::Orange);
        QTest::newRow("green") << int(ArtStyle::Green);
        QTest::newRow("grey") << int(ArtStyle::Grey);
    }

    void focus_ring_is_plain_on_every_button()
    {
        QFETCH(int, style);
        QWidget page;
        page.setStyleSheet(QStringLiteral("background: white;"));
        page.resize(300, 120);
        auto* button = new PictureButton(QStringLiteral("Image_test"), QStringLiteral("Review"), &page);
        button->set_art(button_art(ArtStyle(style), ArtArrow::Right, 12));
        button->setGeometry(40, 30, 200, 48);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Activating the page may already have put the focus on its single button, and the first
        // picture must be taken without it.
        button->clearFocus();
        QVERIFY(!button->hasFocus());
        // Both pictures show the same button at the same size, so they differ only in what the
        // focus adds.
        const QImage plain = button->grab().toImage();
        button->setFocus();
        QVERIFY(button->hasFocus());
        const QImage ringed = button->grab().toImage();
        // Along the left edge, where the ring runs.
        int light = 0, dark = 0;
        // Looks at the middle half of the height and the six leftmost columns. With one picture
        // pixel per unit, a height of 48 gives rows 12 to 35, or 144 pixels. The corners are left
        // out.
        for (int y = ringed.height() / 4; y < ringed.height() * 3 / 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const QColor c = ringed.pixelColor(x, y);
                // Unchanged pixels belong to the button itself. Skipping them keeps a light or
                // dark button from passing for a ring.
                if (c == plain.pixelColor(x, y))
                    continue;
                // Close to white, on a grey scale from 0 to 255. The dark limit below is close to
                // black, so the middle tones of softened edges count for neither.
                if (qGray(c.rgb()) > 220)
                    ++light;
                if (qGray(c.rgb()) < 40)
                    ++dark;
            }
        QVERIFY2(light > 10 && dark > 5,
                 qPrintable(QStringLiteral("light %1, dark %2").arg(light).arg(dark)));
    }

    void bottom_buttons_end_at_the_inner_edge()
    {
        auto* menu = menu_with_profile();
        const QRect quit = child(menu, QStringLiteral("Image_navbuttons(4)"))->geometry();
        const QRect online = child(menu, QStringLiteral("Image_navbuttons(3)"))->geometry();
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so
        // 1 is added to get the edge itself.
        QCOMPARE(quit.bottom() + 1, menu->height());
        // The two buttons touch: the upper one ends exactly where the lower one begins.
        QCOMPARE(online.bottom() + 1, quit.top());
        QCOMPARE(online.height(), quit.height());
    }

    void orvan_online_opens_the_brand_page_and_stays()
    {
        auto* menu = menu_with_profile();
        // Help is opened first because staying on the current panel can be seen best on one that
        // is not the starting panel.
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(2)")), Qt::LeftButton);
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(3)")), Qt::LeftButton);
        // Comparing the whole list also proves that one click opens the page once and not twice.
        QCOMPARE(opened_, QList<QUrl>{web_page_url(WebPage::Brand)});
        QCOMPARE(opened_.first().scheme(), QStringLiteral("https"));
        QVERIFY(child(menu, QStringLiteral("Ctrl_Help_Main1"))->isVisible());

        // The address is changed while the menu is already open. The next click must use it, so
        // the setting may not be remembered from when the form was loaded.
        QSettings(QStringLiteral("kerbo"), QStringLiteral("kerbo"))
            .setValue(QStringLiteral("web/brand_page"), QStringLiteral("https://brand.test/page"));
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(3)")), Qt::LeftButton);
        QCOMPARE(opened_.last(), QUrl(QStringLiteral("https://brand.test/page")));
    }

    void a_setting_that_is_no_web_address_opens_nothing_data()
    {
        QTest::addColumn<QString>("address");
        // A complete address, but one that points to a file on this computer and not to the web.
        QTest::newRow("local file") << "file:///bin/sh";
        QTest::newRow("no scheme") << "orvan.test";
        QTest::newRow("command") << "sh -c reboot";
    }

    void a_setting_that_is_no_web_address_opens_nothing()
    {
        QFETCH(QString, address);
        // Stored before the menu opens, so the address is wrong from the start, unlike in the test
        // above.
        QSettings(QStringLiteral("kerbo"), QStringLiteral("kerbo"))
            .setValue(QStringLiteral("web/brand_page"), address);
        auto* menu = menu_with_profile();
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(3)")), Qt::LeftButton);
        QVERIFY(opened_.isEmpty());
        // The report names the offending text, so the user can find the setting that has to be
        // corrected.
        QVERIFY(last_reported_problem().contains(address));
    }

    void quit_cancel_leaves_the_panel_as_it_was()
    {
        auto* menu = menu_with_profile();
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(1)")), Qt::LeftButton);
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(4)")), Qt::LeftButton);
        auto* confirmation = child(menu, QStringLiteral("Ctrl_QuitYesNo1"));
        QVERIFY(confirmation->isVisible());
        // Label1 is looked up below the confirmation, because the home panel has a label of the
        // same name.
        QCOMPARE(child<QLabel>(confirmation, QStringLiteral("Label1"))->text(),
                 QStringLiteral("Are you sure you want to exit?"));
        // The quit card appears in addition to the current panel, which stays visible. That is why
        // cancelling has nothing to restore.
        QVERIFY(child(menu, QStringLiteral("Ctrl_Progress_Chart1"))->isVisible());

        QTest::mouseClick(child(confirmation, QStringLiteral("Image_cancel(0)")), Qt::LeftButton);
        QVERIFY(!confirmation->isVisible());
        QVERIFY(child(menu, QStringLiteral("Ctrl_Progress_Chart1"))->isVisible());
        QCOMPARE(loaded_forms(), QList<KForm*>{menu});
    }

    // A pass that could not be saved is tried again when the quit card
    // shows; while the file still cannot be written the card says so.
    void the_quit_card_names_progress_that_could_not_be_saved()
    {
        // A plain file takes the place of the home folder, so the folder for the profile file
        // cannot be made and saving fails on every platform alike.
        const QString blocker = dir_.filePath(QStringLiteral("home"));
        write_all(blocker, "a file where the settings folder should be");
        // init() removes a folder, not a plain file, so a blocker left by a failed check would
        // keep the following tests from writing their profile file.
        const auto unblock = qScopeGuard([&] { QFile::remove(blocker); });
        // The retry belongs to the class and not to one card, so it would outlive this test. The
        // guard below takes it out again even if a check fails.
        Ctrl_QuitYesNo::set_progress_retry([] { return retry_unsaved_progress(test_state().profile); });
        const auto no_retry = qScopeGuard([] { Ctrl_QuitYesNo::set_progress_retry({}); });
        auto* menu = menu_with_profile();
        // The pass counts in memory, but saving it fails against the blocker, which leaves it
        // marked as unsaved.
        mark_done(test_state().profile, QStringLiteral("random"));
        QVERIFY(progress_unsaved());

        auto* confirmation = child(menu, QStringLiteral("Ctrl_QuitYesNo1"));
        auto* question = child<QLabel>(confirmation, QStringLiteral("Label1"));
        QTest::mouseClick(menu->nav_button(FormMenu2::kNavQuit), Qt::LeftButton);
        QVERIFY(confirmation->isVisible());
        QVERIFY2(question->text().contains(QStringLiteral("could not be saved")),
                 qPrintable(question->text()));
        // The warning is put in front of the usual question and does not replace it.
        QVERIFY(question->text().endsWith(QStringLiteral("Are you sure you want to exit?")));
        QTest::mouseClick(child(confirmation, QStringLiteral("Image_cancel(0)")), Qt::LeftButton);

        // With the blocker gone, the retry made when the card shows again succeeds, and the card
        // goes back to the plain question.
        QVERIFY(QFile::remove(blocker));
        QTest::mouseClick(menu->nav_button(FormMenu2::kNavQuit), Qt::LeftButton);
        QCOMPARE(question->text(), QStringLiteral("Are you sure you want to exit?"));
        QVERIFY(!progress_unsaved());
        // The pass for "random" is the third letter: "fft" and 30 times f make 33.
        QCOMPARE(read_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CLearner")),
                 QStringLiteral("fft") + QString(30, QLatin1Char('f')));
    }

    // A name no save could store is listed with the reason, and cannot be chosen.
    void an_unusable_name_is_listed_but_not_chosen()
    {
        // The zero byte is added as a single character, because a string literal passed as text
        // would end at it. The second name is a usable one, so the list has something to compare
        // with.
        write_all(path_, QByteArray("[orvan]\r\nCSa") + '\0' + "m=" + kFresh.toLatin1() +
                             "\r\nCJo=" + kFresh.toLatin1() + "\r\n");
        auto* menu = open_menu();
        auto* list = child<QListWidget>(menu, QStringLiteral("List_names"));
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().contains(QStringLiteral("cannot be used")));
        // A disabled entry cannot be selected or activated, which is what keeps the double-click
        // below from choosing it.
        QVERIFY(!(list->item(0)->flags() & Qt::ItemIsEnabled));
        const QRect row = list->visualItemRect(list->item(0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(test_state().profile.profile_label.isEmpty());
        QVERIFY(child(menu, QStringLiteral("Ctrl_User_Login1"))->isVisible());
    }

    void quit_yes_closes_every_window()
    {
        auto* menu = menu_with_profile();
        auto* background = new KForm(QStringLiteral("FormBackground")); // loaded, never shown
        // The pointer turns null when the form is destroyed, so the test can ask about the form
        // without touching freed memory.
        QPointer<KForm> watch(background);
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(4)")), Qt::LeftButton);
        QTest::mouseClick(child(menu, QStringLiteral("Image_yes(0)")), Qt::LeftButton);
        // The form leaves the list of loaded forms at once, while its destruction may wait until
        // settle() has run.
        QVERIFY(loaded_forms().isEmpty());
        settle();
        QVERIFY(!watch);
    }

    void the_close_box_ends_the_program()
    {
        auto* menu = open_menu();
        new KForm(QStringLiteral("FormBackground"));
        // Takes the same path as the window's own close box, with no quit card in between. The
        // hidden second form must go too, or the program would keep running without a visible
        // window.
        menu->close();
        QVERIFY(loaded_forms().isEmpty());
    }

    void moving_over_the_menu_unloads_other_windows_data()
    {
        QTest::addColumn<QString>("over");
        // The number of the button that must light up, or -1 when none may.
        QTest::addColumn<int>("highlighted");
        QTest::newRow("background") << "FormMenu2" << -1;
        QTest::newRow("top bar") << "Image4(0)" << -1;
        QTest::newRow("left column") << "Image4(1)" << -1;
        QTest::newRow("Help button") << "Image_navbuttons(2)" << 2;
        QTest::newRow("Quit button") << "Image_navbuttons(4)" << 4;
    }

    void moving_over_the_menu_unloads_other_windows()
    {
        QFETCH(QString, over);
        QFETCH(int, highlighted);
        auto* menu = menu_with_profile();
        auto* left_over = new KForm(QStringLiteral("FormTheoryTest2"));
        left_over->show();
        // A button is lit beforehand, so the rows without a button show that moving elsewhere also
        // puts a highlight out.
        menu->nav_button(0)->set_highlighted(true);

        // findChild() looks below the menu and never returns the menu itself, so that row is
        // handled separately.
        QWidget* target = over == QLatin1String("FormMenu2") ? menu : child(menu, over);
        move_over(target, over == QLatin1String("FormMenu2") ? QPoint(700, 20) : QPoint(-1, -1));
        // The movement alone is enough to unload the other window; nothing is clicked.
        QCOMPARE(loaded_forms(), QList<KForm*>{menu});
        for (int i = 0; i < FormMenu2::kNavCount; ++i)
            QCOMPARE(menu->nav_button(i)->highlighted(), i == highlighted);
    }

    void home_captions_light_up_and_explain_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The profile of menu_with_profile() is a Car profile.
        QTest::newRow("theory") << "Label_theory(0)"
                                << practice_questions_text(count_bank_questions(*read_resource("Car.txt")));
        QTest::newRow("profile") << "Label_orvanwebsite"
                                 << "Chart your progress throughout the Theory Test course";
        QTest::newRow("hazard") << "Label_hazard(0)"
                                << "Detailed coverage of the Hazard Perception element of the Theory Test";
        QTest::newRow("show me")
            << "Label_showme"
            << "Vehicle safety and maintenance questions - help with this element of the "
               "Practical Test";
        QTest::newRow("signs") << "Label_signs(5)"
                               << "Test your knowledge of UK road signs";
    }

    void home_captions_light_up_and_explain()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        auto* menu = menu_with_profile();
        auto* wheel = child(menu, QStringLiteral("Ctrl_Driving_Wheel1"));
        auto* label = child<QLabel>(wheel, caption);
        auto* line = child<QLabel>(wheel, QStringLiteral("Label1"));
        // Captions start out white, so the orange seen below must come from the mouse.
        QCOMPARE(text_colour(label), vb_colour(kColourWhite));

        move_over(label);
        QCOMPARE(text_colour(label), vb_colour(kColourOrange));
        QCOMPARE(line->text(), text);
        // The explanation is kept in a second widget as well, and both have to agree.
        QCOMPARE(child<QLineEdit>(wheel, QStringLiteral("Text1"))->text(), text);

        // Moving onto the sign takes the place of leaving the caption: it restores the colour and
        // empties the line.
        move_over(child(wheel, QStringLiteral("Image1")));
        QCOMPARE(text_colour(label), vb_colour(kColourWhite));
        QVERIFY(line->text().isEmpty());
    }

    // One highlight (colour and focus ring together) however the pointer
    // jumps and the keyboard moves; none on arrival.
    void one_caption_highlighted_at_a_time_data()
    {
        QTest::addColumn<QStringList>("steps"); // "over <name>", "tab" or "backtab"
        QTest::addColumn<QStringList>("highlighted");
        QTest::newRow("arrival") << QStringList{} << QStringList{};
        QTest::newRow("theory then hazard")
            << QStringList{"over Label_theory(0)", "over Label_hazard(0)"} << QStringList{"Label_hazard(0)"};
        QTest::newRow("show me then signs")
            << QStringList{"over Label_showme", "over Label_signs(5)"} << QStringList{"Label_signs(5)"};
        QTest::newRow("signs then show me")
            << QStringList{"over Label_signs(5)", "over Label_showme"} << QStringList{"Label_showme"};
        // The pointer also decides where the keyboard goes on: Tab moves from hazard to the next
        // caption, not from the start of the panel.
        QTest::newRow("pointer on hazard, Tab moves on from it")
            << QStringList{"over Label_hazard(0)", "tab"} << QStringList{"Label_showme"};
        // The Tab order runs theory, orvanwebsite, hazard, showme, so two steps from theory end on
        // hazard. The back-Tab row below goes one step the other way, from hazard to orvanwebsite.
        QTest::newRow("Tab twice from the pointer on theory")
            << QStringList{"over Label_theory(0)", "tab", "tab"} << QStringList{"Label_hazard(0)"};
        QTest::newRow("Tab, then the pointer elsewhere")
            << QStringList{"over Label_theory(0)", "tab", "over Label_signs(5)"}
            << QStringList{"Label_signs(5)"};
        QTest::newRow("back-Tab") << QStringList{"over Label_hazard(0)", "backtab"}
                                  << QStringList{"Label_orvanwebsite"};
        QTest::newRow("pointer onto the sign clears")
            << QStringList{"over Label_showme", "over Image1"} << QStringList{};
    }

    void one_caption_highlighted_at_a_time()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, highlighted);
        auto* menu = menu_with_profile();
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        auto* wheel = child<Ctrl_Driving_Wheel>(menu, QStringLiteral("Ctrl_Driving_Wheel1"));
        for (const QString& step : steps) {
            // "over " is five characters long, so mid(5) leaves the name of the widget.
            if (step.startsWith(QLatin1String("over ")))
                move_over(child(wheel, step.mid(5)));
            else
                QTest::keyClick(QApplication::focusWidget(), step == "tab" ? Qt::Key_Tab : Qt::Key_Backtab);
        }
        // This is what the panel itself believes to be highlighted. The loop below counts the
        // colours on screen separately, so a caption left orange by mistake would be noticed.
        QCOMPARE(wheel->highlighted_captions(), highlighted);
        int orange = 0;
        for (QLabel* label :
             wheel->findChildren<QLabel*>(QRegularExpression("^Label_(theory|orvan|hazard|showme|signs)")))
            orange += text_colour(label) == vb_colour(kColourOrange) ? 1 : 0;
        QCOMPARE(orange, int(highlighted.size()));
        // After a keyboard step the focus must sit on the highlighted caption. Steps made with the
        // pointer are not held to this.
        if (!highlighted.isEmpty() && steps.last().contains("tab"))
            QCOMPARE(QApplication::focusWidget()->objectName(), highlighted.first());
    }

    // Without a profile only the login panel, Quit and the close box take
    // input: nothing else is under the pointer or on the Tab chain.
    void the_login_gate_lets_nothing_else_through()
    {
        auto* menu = open_menu();
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QWidget* login = child(menu, QStringLiteral("Ctrl_User_Login1"));
        QWidget* quit = menu->nav_button(FormMenu2::kNavQuit);
        QVERIFY(quit->isVisible());
        // A widget belongs to the gate if it is the login panel or the Quit button, or lies inside
        // one of them.
        auto allowed = [&](QWidget* w) {
            return w == login || login->isAncestorOf(w) || w == quit || quit->isAncestorOf(w);
        };
        // The mouse: whatever lies under any point is the gate or plain decoration.
        for (int y = 0; y < menu->height(); y += 8) {
            for (int x = 0; x < menu->width(); x += 8) {
                // Gives the innermost visible child at that point, or null where the form itself
                // shows. Points are tried every 8 pixels in both directions.
                QWidget* under = menu->childAt(x, y);
                if (!under || allowed(under))
                    continue;
                // The Image4 widgets are the top bar and the left column of the menu, the plain
                // decoration meant above.
                QVERIFY2(under->objectName().startsWith(QLatin1String("Image4(")),
                         qPrintable(under->objectName() + QString(" at %1,%2").arg(x).arg(y)));
            }
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("List_names"));
        // The keyboard: a long walk with Tab and back-Tab stays at the gate.
        for (int i = 0; i < 30; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(allowed(focus), qPrintable(focus->objectName()));
            // 15 steps forward and 15 back, each sent to the widget that has the focus at that
            // moment. A way out of the gate at either end would fail the check above on the next
            // round.
            QTest::keyClick(focus, i < 15 ? Qt::Key_Tab : Qt::Key_Backtab);
        }
        // Actions asked for by name do nothing either, except Quit.
        for (int index : {0, 1, 2, 5})
            menu->Image_navbuttons_Click(index);
        // Calling the handler directly goes past the hidden buttons, so the handler has to check
        // for a profile itself.
        QVERIFY(login->isVisible());
        QVERIFY(!child(menu, QStringLiteral("Ctrl_Driving_Wheel1"))->isVisible());
        QVERIFY(!menu->nav_button(FormMenu2::kNavHome)->isVisible());
        QTest::mouseClick(quit, Qt::LeftButton);
        QVERIFY(child(menu, QStringLiteral("Ctrl_QuitYesNo1"))->isVisible());
    }

    void your_profile_opens_the_chart()
    {
        auto* menu = menu_with_profile();
        QTest::mouseClick(child(menu, QStringLiteral("Label_orvanwebsite")), Qt::LeftButton);
        QVERIFY(child(menu, QStringLiteral("Ctrl_Progress_Chart1"))->isVisible());
        QVERIFY(!child(menu, QStringLiteral("Ctrl_Driving_Wheel1"))->isVisible());
    }

    void theory_questions_opens_a_fresh_theory_host()
    {
        auto* menu = menu_with_profile();
        // A theory window left from earlier. The click must replace it and not bring it back to
        // the front.
        QPointer<KForm> stale = new FormTheoryTest2(test_app().theory_values());
        // These values look like the remains of a sign round. If the click did not reset them, the
        // new test would start in the wrong mode or topic.
        test_state().theory.signs_mode = true;
        test_state().theory.random_test = true;
        test_state().theory.current_topic = 3;
        QTest::mouseClick(child(menu, QStringLiteral("Label_theory(0)")), Qt::LeftButton);

        QVERIFY(test_state().bank.question_count > 0);
        QVERIFY(!test_state().theory.signs_mode);
        QVERIFY(!test_state().theory.random_test);
        QCOMPARE(test_state().theory.current_topic, 0);
        const QList<KForm*> forms = loaded_forms();
        QCOMPARE(forms.size(), 1);
        QVERIFY(qobject_cast<FormTheoryTest2*>(forms.first()));
        // Comparing pointers holds in either case: the old form is still waiting for deletion at
        // another address, or the pointer has already turned null.
        QVERIFY(forms.first() != stale);
        QVERIFY(forms.first()->isVisible());
    }

    void sign_checker_closes_every_window_first()
    {
        auto* menu = menu_with_profile();
        new KForm(QStringLiteral("FormBackground"));
        // The caption is used with the keyboard here, so this also checks that Return does the
        // same as a click.
        QTest::keyClick(child(menu, QStringLiteral("Label_signs(5)")), Qt::Key_Return);

        QVERIFY(test_state().theory.signs_mode);
        QVERIFY(test_state().bank.question_count > 0);
        const QList<KForm*> forms = loaded_forms();
        // The menu and the background form are both gone, and the theory window is the one form
        // left.
        QCOMPARE(forms.size(), 1);
        QVERIFY(qobject_cast<FormTheoryTest2*>(forms.first()));
    }

    void a_missing_bank_leaves_the_user_home()
    {
        // A hand-edited profile may name a test type this program has no bank for.
        test_state().profile.profile_type = QStringLiteral("Lorry");
        test_state().profile.profile_label = QStringLiteral("Sam");
        auto* menu = open_menu();
        QTest::mouseClick(child(menu, QStringLiteral("Label_theory(0)")), Qt::LeftButton);
        QCOMPARE(loaded_forms(), QList<KForm*>{menu});
        // init() started with an empty state, so zero shows that no questions from elsewhere were
        // put in place of the missing bank.
        QCOMPARE(test_state().bank.question_count, 0);
        QVERIFY(last_reported_problem().contains(QStringLiteral("Lorry")));
    }

    void previous_next_pages_only_when_active()
    {
        // The control stands alone here, without a menu, so its signals and its state are tested
        // directly.
        Ctrl_prev_next pager;
        pager.show();
        // The starting state suits a first page: nowhere to go back to, but a way forward.
        QVERIFY(!pager.PreviousActive());
        QVERIFY(pager.NextActive());
        auto* previous = child<PictureButton>(&pager, QStringLiteral("Image_previous(0)"));
        auto* next = child<PictureButton>(&pager, QStringLiteral("Image_next(0)"));
        QVERIFY(!previous->isVisible());
        QCOMPARE(previous->accessibleName(), QStringLiteral("Previous"));
        QSignalSpy pclick(&pager, &Ctrl_prev_next::pclick);
        QSignalSpy nclick(&pager, &Ctrl_prev_next::nclick);

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(nclick.count(), 1);
        pager.setPreviousActive(true);
        pager.setNextActive(false);
        QVERIFY(previous->isVisible());
        QVERIFY(!next->isVisible());
        QTest::keyClick(previous, Qt::Key_Return);
        QCOMPARE(pclick.count(), 1);
        // Still 1 from the earlier click, so going back did not also count as going forward.
        QCOMPARE(nclick.count(), 1);

        // Over a button it lights up; over the rest of the control neither.
        move_over(&pager, previous->geometry().center());
        // The movement is sent to the control and not to the button, so the control has to work
        // out from the position which button lies there.
        QVERIFY(previous->highlighted());
        move_over(&pager, QPoint(2, 2));
        QVERIFY(!previous->highlighted());
    }

    void light_tiles_light_up_one_at_a_time()
    {
        TileHost host;
        // The third argument marks the tile as passed. Left out, as for the tile below, the lamp
        // shows "Fail".
        auto* passed = new Ctrl_light(&host, QStringLiteral("Random"), true);
        auto* open = new Ctrl_light(&host, QStringLiteral("Training 1"));
        host.tiles = {passed, open};
        place(open, 1000, 0, 1500, 1200); // placed too large: the tile keeps its size
        // The tile was asked to be 1500 by 1200 units, but keeps its own size of 920 by 900.
        QCOMPARE(open->size(), twips_size(920, 900));
        QCOMPARE(open->Text(), QStringLiteral("Training 1"));
        QCOMPARE(passed->lamp_picture(), QStringLiteral("Pass"));
        QCOMPARE(open->lamp_picture(), QStringLiteral("Fail"));
        QCOMPARE(Ctrl_light().Text(), QStringLiteral("No Text"));

        // The mouse enters the picture inside the tile, so the tile has to notice what happens to
        // its child.
        enter(child(passed, QStringLiteral("Image1")));
        QCOMPARE(passed->lamp_picture(), QStringLiteral("Go"));
        enter(child(open, QStringLiteral("Image1")));
        // Going out does not mean going dark: the tile returns to the lamp that matches its
        // result, here "Pass".
        QCOMPARE(passed->lamp_picture(), QStringLiteral("Pass"));
        QCOMPARE(open->lamp_picture(), QStringLiteral("Go"));
        // Two tiles were entered, and each entry must have asked the host to put the others out at
        // least once.
        QVERIFY(host.resets >= 2);

        QSignalSpy clicks(open, &Ctrl_light::Click);
        host.show();
        // The click lands on the inner picture but has to come out as a click of the tile.
        QTest::mouseClick(child(open, QStringLiteral("Image1")), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        open->setLight(true);
        // The new result shows at once, even though the lamp was still on "Go" from the mouse.
        QCOMPARE(open->lamp_picture(), QStringLiteral("Pass"));
    }

    void a_new_user_comes_back_the_next_day()
    {
        auto* menu = open_menu();
        create_profile(menu, 0, QStringLiteral("Learner"));
        QTest::mouseClick(child(menu, QStringLiteral("Image_navbuttons(4)")), Qt::LeftButton);
        QTest::mouseClick(child(menu, QStringLiteral("Image_yes(0)")), Qt::LeftButton);
        QVERIFY(loaded_forms().isEmpty());
        settle();

        // Stands in for a restart: what was in memory is lost, and only the profile file carries
        // over. The path is part of the state and has to be given again.
        test_state() = AppState{};
        test_state().profile.profile_path = path_;
        menu = open_menu();
        auto* list = child<QListWidget>(menu, QStringLiteral("List_names"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Learner - Car"));
        const QPoint row = list->visualItemRect(list->item(0)).center();
        // A single click selects the name first, as a user's first press would, and the
        // double-click then signs in.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        QCOMPARE(test_state().profile.profile_label, QStringLiteral("Learner"));
        // The program started this file itself, and the lines end in \n. In creating_a_profile()
        // the file already had \r\n, and the added line followed it.
        QCOMPARE(read_all(path_), "[orvan]\nCLearner=" + kFresh.toLatin1() + "\n");
    }
};

// Creates the application object and runs the tests. The test classes are declared in a source
// file and not in a header, so their generated code has to be included below them.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
