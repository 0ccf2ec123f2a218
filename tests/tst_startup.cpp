/*
 * Runs Qt Test checks on program start-up: the hand-over from splash to intro to menu, the
 * registry of loaded forms, window scaling, waits, termination signals, scratch folders and
 * teardown of the media player. One TestApp is built before the first test and kept for the whole
 * run, while init() gives each test a blank state and no loaded forms. The tests drive timer
 * handlers and clicks directly, then look forms up by name to see which window control has passed
 * to. Layout scale and saved settings lie outside that reset, so tests that change them put them
 * back themselves.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "shell/app_look.h"
#include "support/test_app.h"

#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include <csignal>

namespace {
// The id of a process that has come and gone.
qint64 finished_process_id()
{
    // The id is read while the process object still counts as running, because QProcess reports 0
    // once the child has finished. Waiting for the finish then reaps the child, so the returned id
    // no longer belongs to a live process. A failed start gives -1, which the caller rejects with
    // its check for a positive id.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    if (!gone.waitForStarted())
        return -1;
    const qint64 pid = gone.processId();
    gone.waitForFinished();
    return pid;
}
} // namespace

// Qt Test calls the private slots by reflection in declaration order. A slot ending in _data
// supplies the rows that its namesake reads with QFETCH, and init() runs again before every row.
class TestStartup : public QObject {
    Q_OBJECT

private:
    // Deferred deletions are sent explicitly because processEvents() alone does not reliably
    // deliver them when no event loop is running. Without this, widgets released with
    // deleteLater() could linger into the next test.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        // Test mode goes on before the TestApp is built, so standard paths looked up from then on
        // lead to test locations instead of the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        app_ = std::make_unique<TestApp>();
    }

    void init()
    {
        test_state() = AppState{};
        unload_all_forms();
        settle();
    }

    void app_state_starts_empty()
    {
        const AppState fresh;
        QVERIFY(fresh.profile.profile_path.isEmpty());
        QCOMPARE(fresh.bank.question_count, 0);
        QVERIFY(!fresh.theory.random_test);
        // Index 1000 must be a valid element, so both tables need at least 1001 entries.
        QVERIFY(fresh.bank.question_table[1000].text.isEmpty());
        QCOMPARE(fresh.theory.test_slots[1000].question, 0);
    }

    void splash_initialises_the_state_and_hands_over()
    {
        auto* splash = new frmSplash(test_app());
        QCOMPARE(splash->size(), QSize(302, 202));
        QCOMPARE(app_look().theme_colours[0], kColourWhite);
        QCOMPARE(app_look().theme_colours[1], kColourOrange);
        QCOMPARE(app_look().app_title, QStringLiteral("Kerbo! with Orvan"));
        // Only the tail of the path is compared, since the folder in front of it depends on the
        // machine.
        QVERIFY(test_state().profile.profile_path.endsWith(QStringLiteral("/kerbo/orvan.ini")));
        auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);

        // Calling the handler directly avoids the one-second wait. The splash is gone from the
        // registry afterwards, so the test finds the next window by name and does not touch the
        // splash pointer again.
        splash->Timer1_Timer();
        QVERIFY(!find_form(QStringLiteral("frmSplash")));
        auto* intro = qobject_cast<FormSplash1*>(find_form(QStringLiteral("FormSplash1")));
        QVERIFY(intro);
        QCOMPARE(intro->windowTitle(), QStringLiteral("Kerbo! with Orvan"));
        QCOMPARE(intro->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 5000);
        QCOMPARE(intro->findChild<QTimer*>(QStringLiteral("Timer2"))->interval(), 25);
        QVERIFY(intro->findChild<QLabel*>(QStringLiteral("Image1(0)")));
    }

    void animation_runs_ten_frames_then_stops()
    {
        auto* intro = load_form<FormSplash1>(test_app());
        auto* timer2 = intro->findChild<QTimer*>(QStringLiteral("Timer2"));
        // The timer must stay active through step 10; it is the eleventh tick that finds no frame
        // left and stops it. The handler is called by hand, so the count does not depend on
        // timing.
        for (int i = 1; i <= 10; ++i) {
            intro->Timer2_Timer();
            QCOMPARE(intro->animation_step(), i);
            QVERIFY(timer2->isActive());
        }
        intro->Timer2_Timer();
        QVERIFY(!timer2->isActive());
    }

    void intro_leaves_for_the_menu_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on the form") << "form";
        QTest::newRow("click on the animation") << "picture";
        QTest::newRow("five seconds") << "timer";
    }

    void intro_leaves_for_the_menu()
    {
        QFETCH(QString, how);
        auto* intro = load_form<FormSplash1>(test_app());
        intro->show();
        if (how == QLatin1String("form"))
            QTest::mouseClick(intro, Qt::LeftButton, {}, QPoint(5, 300));
        else if (how == QLatin1String("picture"))
            QTest::mouseClick(intro->findChild<QLabel*>(QStringLiteral("Image1(0)")), Qt::LeftButton);
        else
            intro->leave_intro();
        // The timer row calls leave_intro() in place of waiting five seconds. Whichever way out is
        // taken, the intro must already be unloaded and the menu visible when the call returns, as
        // no events are processed in between.
        QVERIFY(!find_form(QStringLiteral("FormSplash1")));
        QWidget* menu = find_form(QStringLiteral("FormMenu2"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->size(), QSize(kFormClientWidth, kFormClientHeight));
        // Nothing on the way to the menu plays a sound: the multimedia
        // library stays unloaded.
        QVERIFY(!QtMediaPlayer::engine_loaded());
    }

    void close_box_of_the_intro_ends_the_program()
    {
        auto* intro = load_form<FormSplash1>(test_app());
        intro->show();
        auto* other = new KForm(QStringLiteral("Other"));
        other->show();
        intro->close(); // as the close box does
        // Closing differs from leaving the intro: the unrelated second form must go too, and no
        // menu may open.
        QVERIFY(loaded_forms().isEmpty());
        QVERIFY(!find_form(QStringLiteral("FormMenu2")));
    }

    void fitted_windows_share_one_size()
    {
        KForm form(QStringLiteral("Laid out large"));
        // The starting size, 857 by 840 pixels at 15 twips each, must not matter: fit_form()
        // imposes the shared client size.
        form.resize(twips(12855), twips(12600));
        fit_form(&form);
        QCOMPARE(form.size(), QSize(795, 570));
        QCOMPARE(twips(12015), 801);
        QCOMPARE(twips(9000), 600);
        QCOMPARE(twips(-15), -1);
        QCOMPARE(to_twips(795), 11925);
    }

    void fitted_windows_follow_the_layout_scale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("client");
        QTest::newRow("laid-out size") << 1.0 << QSize(795, 570);
        // Halves round up: 795 * 1.5 is 1192.5, which gives 1193, while 570 * 1.5 is exactly 855.
        QTest::newRow("one and a half") << 1.5 << QSize(1193, 855);
        QTest::newRow("double") << 2.0 << QSize(1590, 1140);
    }

    void fitted_windows_follow_the_layout_scale()
    {
        QFETCH(double, scale);
        QFETCH(QSize, client);
        set_layout_scale(scale);
        KForm form(QStringLiteral("Scaled"));
        fit_form(&form);
        auto* child = new QLabel(&form);
        place(child, 900, 420, 11100, 600);
        const QFont font = arial(14.25);
        // The scale is restored before the checks because a failing QCOMPARE returns at once and
        // would leave later tests scaled. The form, label and font must keep the sizes they were
        // given under the row's scale.
        set_layout_scale(1.0);
        QCOMPARE(form.size(), client);
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Neighbours stay flush: the right edge lands where the scaled
        // left edge of the next one would.
        QCOMPARE(child->geometry().right() + 1, qRound(12000 * scale / 15));
        // QRect::right() is left + width - 1, hence the added 1 above. At scale 1.5 the edge is
        // (900 + 11100) * 1.5 / 15 = 1200.
        QCOMPARE(font.pointSizeF(), 14.25 * scale);
    }

    void zoom_keys_resize_open_windows_and_are_remembered()
    {
        // Any remembered scale is dropped first, so the value read back later can only come from
        // this test.
        QSettings().remove(QStringLiteral("window/layout_scale"));
        set_layout_scale(0.75);
        auto* menu = load_form<FormMenu2>(test_app());
        const QSize before = menu->size();
        auto* label = menu->findChildren<QLabel*>().value(0);
        QVERIFY(label);
        const int label_width = label->width();

        // One step up adds 0.125, taking 0.75 to 0.875 and the menu to 696 by 499. Unlike
        // set_layout_scale(), this call also resizes forms that are already open and stores the
        // new value.
        change_window_scale(1);
        QCOMPARE(layout_scale(), 0.875);
        QCOMPARE(menu->size(), QSize(qRound(795 * 0.875), qRound(570 * 0.875)));
        QVERIFY(menu->width() > before.width());
        // One pixel of slack is allowed because the label's width was already rounded at the old
        // scale.
        QVERIFY(qAbs(label->width() - qRound(label_width * 0.875 / 0.75)) <= 1);
        QCOMPARE(QSettings().value(QStringLiteral("window/layout_scale")).toDouble(), 0.875);

        change_window_scale(-1);
        QCOMPARE(layout_scale(), 0.75);
        QCOMPARE(menu->size(), before);

        // Back to the screen's own size, and nothing remembered.
        change_window_scale(0);
        QVERIFY(!QSettings().contains(QStringLiteral("window/layout_scale")));
        set_layout_scale(1.0);
    }

    void registry_loads_once_and_unloads_by_name()
    {
        auto* first = load_form<FormMenu2>(test_app());
        // A second load must return the same instance, not a new window.
        QCOMPARE(load_form<FormMenu2>(test_app()), first);
        QSignalSpy gone(first, &KForm::unloaded);
        unload_form(QStringLiteral("FormMenu2"));
        QCOMPARE(gone.count(), 1);
        QVERIFY(!find_form<FormMenu2>());
        auto* second = load_form<FormMenu2>(test_app());
        QVERIFY(second != nullptr);
        unload_other_forms(second);
        QCOMPARE(loaded_forms(), QList<KForm*>{second});
    }

    void waits_stop_when_their_window_goes()
    {
        set_wait_time_scale(1.0);
        auto* form = new KForm(QStringLiteral("Waiting"));
        form->show();
        // The form unloads itself after about 20 ms, so wait_for() has to give up early and return
        // false instead of lasting the full 5000 ms.
        QTimer::singleShot(20, form, [form] { form->unload(); });
        QVERIFY(!wait_for(form, 5000));

        QObject owner;
        bool busy = false;
        ReentryGuard outer(&owner, busy);
        QVERIFY(outer.entered());
        // Both guards share one flag. The outer one holds it, so the inner one must report that it
        // did not enter.
        ReentryGuard inner(&owner, busy);
        QVERIFY(!inner.entered());
    }

    // The window of a waiting handler may be deleted during the wait; the
    // guard's flag went with it (a sanitizer build sees any write).
    void a_guard_outliving_its_owner_touches_nothing()
    {
        struct Owner : QObject {
            bool busy = false;
        };
        auto* owner = new Owner;
        {
            ReentryGuard guard(owner, owner->busy);
            QVERIFY(guard.entered());
            QVERIFY(owner->busy);
            // The owner dies while the guard is still in scope; the guard's destructor runs at the
            // closing brace, when the flag's memory is already freed.
            delete owner;
        }
        auto* kept = new Owner;
        {
            ReentryGuard guard(kept, kept->busy);
        }
        // With the owner still alive, the guard must clear the flag on leaving its scope.
        QVERIFY(!kept->busy);
        delete kept;
    }

    // The usual ways of being told to stop end the program through the quit
    // routine, from the event loop, so its scratch folder goes with it.
    void termination_signals_quit_through_the_event_loop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void termination_signals_quit_through_the_event_loop()
    {
        QFETCH(int, number);
        int quits = 0;
        QVERIFY(quit_on_termination_signals([&quits] { ++quits; }));
        // raise() runs the handler on this thread before it returns, so a count of 0 next shows
        // the callback was put off. QTRY_COMPARE then spins the event loop until it arrives.
        std::raise(number);
        QCOMPARE(quits, 0); // never inside the signal handler
        QTRY_COMPARE(quits, 1);
        // The callback holds a reference to the local quits, so an empty one replaces it before
        // that variable goes out of scope.
        quit_on_termination_signals({});
    }

    void stale_scratch_folders_are_removed_live_ones_kept()
    {
        QTemporaryDir temp;
        const qint64 dead = finished_process_id();
        QVERIFY(dead > 0);
        const QString me = QString::number(QCoreApplication::applicationPid());
        const QStringList stale{"kerbo-" + QString::number(dead) + "-Ab12Cd"};
        // Each kept name fails one condition for removal: the first carries the id of this live
        // process, the second has no id, and the third has a dead id but another prefix.
        const QStringList kept{"kerbo-" + me + "-Xy34Zw", "kerbo-notes",
                               "other-" + QString::number(dead) + "-Ab12Cd"};
        for (const QString& name : stale + kept) {
            // A nested folder holding a file means that removal has to be recursive to succeed.
            QVERIFY(QDir(temp.path()).mkpath(name + "/inner"));
            QFile picture(temp.path() + "/" + name + "/inner/picture.jpg");
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        QCOMPARE(remove_stale_scratch_dirs(temp.path()), 1);
        for (const QString& name : stale)
            QVERIFY2(!QFileInfo::exists(temp.path() + "/" + name), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFileInfo::exists(temp.path() + "/" + name), qPrintable(name));
        // This run's own folder carries its id.
        QVERIFY(QFileInfo(scratch_dir()).fileName().startsWith("kerbo-" + me + "-"));
    }

    // The player's event filter must be off its picture before the picture
    // goes (a sanitizer build sees the filter run on a half-destroyed widget).
    void a_player_with_a_picture_goes_quietly()
    {
        QWidget screen;
        screen.resize(320, 240);
        auto* player = new QtMediaPlayer(&screen);
        player->videoWidget()->setGeometry(0, 0, 320, 240);
        player->videoWidget()->show();
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QSignalSpy moves(player, &QtMediaPlayer::MouseMove);
        QTest::mouseMove(player->videoWidget(), QPoint(10, 10));
        QCoreApplication::processEvents();
        // QPointer turns null when its widget is destroyed, which lets the last check prove that
        // deleting the player also deletes its picture, even though the parent window lives on.
        QPointer<QWidget> picture = player->videoWidget();
        delete player;
        QVERIFY(picture.isNull());
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it for the meta-object code to compile and link.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
