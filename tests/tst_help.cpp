/*
 * Tests the help page sequences with Qt Test at two levels. Letter scripts drive a bare
 * PageSequence and check its page number, its arrow states and the words it asks to record; clicks
 * and key presses drive the real panels and check the visible page and the profile's progress
 * string. In the panel tests a finished sequence travels from the part_done signal through
 * mark_done into that string and an ini file in a temporary directory. Test_state, the settings
 * and opened_ are shared by the tests, so init puts them back before each test function and each
 * data row.
 */
#include "history/history_recorder.h"
#include "kerbo_ui.h"
#include "support/test_app.h"

#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Lets the enum travel through QVariant, which QTest::addColumn and QFETCH need for a column type.
// The macro has to stand at global scope and before the first template that uses the type.
Q_DECLARE_METATYPE(HelpSequenceKind)

namespace {
// A progress string with nothing done: 33 flags, one character per part. A finished part turns its
// own flag from f to t, so a test can copy this string, change one character and compare the
// whole, which also catches a mark on the wrong part.
const QString kFresh(33, QLatin1Char('f'));

// Runs a script of moves: s start, n next, p previous, h Home, e End; the
// words each move asks to record, in order.
QStringList run_moves(PageSequence& pages, const QString& script)
{
    // Keeps repeats and order, so a word asked for twice shows up as two entries and the tests can
    // tell one recording from two.
    QStringList recorded;
    for (QChar move : script) {
        QString word;
        switch (move.toLatin1()) {
        case 's':
            word = pages.start();
            break;
        case 'n':
            word = pages.next();
            break;
        case 'p':
            word = pages.previous();
            break;
        case 'h':
            word = pages.first();
            break;
        case 'e':
            word = pages.last();
            break;
        // A letter outside the script alphabet makes no move and skips the check on the word.
        default:
            continue;
        }
        // An empty word means the move has nothing to record. Moves without a recording therefore
        // leave no trace in the list, and a script that records nothing compares equal to an empty
        // list.
        if (!word.isEmpty())
            recorded << word;
    }
    return recorded;
}

using PanelFactory = std::function<HelpSequence*()>;
} // namespace
// Placed after the anonymous namespace closes because the macro specialises a Qt template and must
// be used at global scope; the alias itself is still visible here.
Q_DECLARE_METATYPE(PanelFactory)

class TestHelp : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Addresses handed to record_url since the last init, in the order they were opened.
    QList<QUrl> opened_;

public slots:
    // Receives https addresses in place of the browser. Qt calls the handler by name, so it must
    // be a slot taking a QUrl; it is a public slot because Qt Test runs private slots as tests.
    void record_url(const QUrl& url) { opened_ << url; }

private:
    // The sequence shown on its own, as its host shows it.
    std::unique_ptr<HelpSequence> shown(HelpSequence* panel)
    {
        // The size is in twips, 1440 to the inch. At 96 dpi that is 15 twips per pixel, so 9315 by
        // 7605 comes to 621 by 507 pixels.
        panel->resize(twips_size(9315, 7605));
        // The host's part: a finished sequence is marked for the profile.
        QObject::connect(panel, &HelpSequence::part_done,
                         [](const QString& key_word) { mark_done(test_state().profile, key_word); });
        panel->show();
        // The panel has no parent, so the caller's unique_ptr is its sole owner and deletes it
        // when the test ends, taking the signal connection with it.
        return std::unique_ptr<HelpSequence>(panel);
    }

    // Finds the arrow by object name and sends it a real mouse click, so the step passes through
    // the panel's own input handling and not straight to its PageSequence.
    static void click_next(HelpSequence* panel)
    {
        QTest::mouseClick(panel->findChild<QWidget*>(QStringLiteral("Image_next(0)")), Qt::LeftButton);
    }

    static QStringList visible_pages(HelpSequence* panel)
    {
        // A child widget counts as visible only while its ancestors are shown too, so the list is
        // meaningful only after the panel itself has been shown.
        QStringList names;
        for (HelpPage* page : panel->findChildren<HelpPage*>())
            if (page->isVisible())
                names << page->objectName();
        return names;
    }

private:
    // The program's values and history recorder, tied to the sections as start-up ties them.
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase()
    {
        // Test mode and the settings path come before TestApp is built, because setPath has no
        // effect on QSettings objects that already exist.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("settings")));
        // From here on an https address opened through QDesktopServices goes to record_url; other
        // schemes are not redirected.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "record_url");
        app_ = std::make_unique<TestApp>();
    }

    // The handler points at this object, so it is taken back before the object is destroyed.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    void init()
    {
        // Replaces the whole state first, since this wipes the profile that the following lines
        // fill in.
        test_state() = AppState{};
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = kFresh;
        test_state().profile.profile_path = dir_.filePath(QStringLiteral("orvan.ini"));
        // Removes what an earlier row saved, so a mark read back from the file must come from the
        // current row.
        QFile::remove(test_state().profile.profile_path);
        // Drops stored values such as the web addresses one test writes, which would otherwise
        // carry over to the tests after it.
        QSettings(QStringLiteral("kerbo"), QStringLiteral("kerbo")).clear();
        opened_.clear();
    }

    void paging_rules_data()
    {
        QTest::addColumn<HelpSequenceKind>("kind");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QStringList>("recorded");
        const auto main = HelpSequenceKind::Main;
        const auto info = HelpSequenceKind::TheoryInformation;
        const QStringList none;
        const QStringList howtouse{QStringLiteral("howtouse")};

        QTest::newRow("start shows page 1 with Next only") << main << "s" << 1 << false << true << none;
        // The s lands on page 1 and each n adds one until the last page, so s and five n give page
        // 6.
        QTest::newRow("page N-1 records nothing") << main << "snnnnn" << 6 << true << true << none;
        QTest::newRow("reaching page 7 records howtouse once")
            << main << "snnnnnn" << 7 << true << false << howtouse;
        // The sixth n reaches page 7 and records; the seventh stays there and records again.
        // Adding the two one-word lists gives a list of two entries, not one joined word.
        QTest::newRow("Next on the last page clamps and records again")
            << main << "snnnnnnn" << 7 << true << false << QStringList{howtouse + howtouse};
        QTest::newRow("Previous from page 2 hides Previous") << main << "snp" << 1 << false << true << none;
        QTest::newRow("Previous on page 1 clamps") << main << "sp" << 1 << false << true << none;
        QTest::newRow("Previous from the last page offers Next")
            << main << "snnnnnnp" << 6 << true << true << howtouse;
        QTest::newRow("a later start returns to page 1") << main << "snnns" << 1 << false << true << none;
        QTest::newRow("End records as reaching the last page")
            << main << "se" << 7 << true << false << howtouse;
        // Unlike Next, a second End on the last page records nothing: the single howtouse comes
        // from the first e.
        QTest::newRow("End on the last page is no move") << main << "see" << 7 << true << false << howtouse;
        QTest::newRow("Home returns to page 1") << main << "snnnh" << 1 << false << true << none;
        QTest::newRow("Home on page 1 is no move") << main << "sh" << 1 << false << true << none;
        QTest::newRow("guidelines: page 3 records theoryguide")
            << HelpSequenceKind::Guidelines << "snn" << 3 << true << false << QStringList{"theoryguide"};
        QTest::newRow("training: page 5 records theorytrain")
            << HelpSequenceKind::TheoryTraining << "snnnn" << 5 << true << false
            << QStringList{"theorytrain"};
        QTest::newRow("hazard guide: page 2 records hazardguide")
            << HelpSequenceKind::HazardGuide << "sn" << 2 << true << false << QStringList{"hazardguide"};
        // The fourth n is one more than the four pages need, so this row covers both the clamp and
        // the absence of a recording at the end.
        QTest::newRow("show me guide: page 4 records nothing")
            << HelpSequenceKind::ShowmeGuide << "snnnn" << 4 << true << false << none;
        QTest::newRow("show me guide: End and back")
            << HelpSequenceKind::ShowmeGuide << "sep" << 3 << true << true << none;
        QTest::newRow("information: pages 2 and 3 record nothing")
            << info << "snn" << 3 << true << true << none;
        QTest::newRow("information: onto page 4 records theoryinfo")
            << info << "snnn" << 4 << true << true << QStringList{"theoryinfo"};
        // The pages run 1, 2, 3, 4, 5, 4, 5. The three forward moves that land beyond page 3
        // record; the step back to 4 does not.
        QTest::newRow("information: every forward move after 3 records again")
            << info << "snnnnpn" << 5 << true << true
            << QStringList{"theoryinfo", "theoryinfo", "theoryinfo"};
        QTest::newRow("information: back onto page 3 and forward again")
            << info << "snnnpn" << 4 << true << true << QStringList{"theoryinfo", "theoryinfo"};
        // Fourteen n lead to page 15. Landing on pages 4 to 15 records once each, which makes 12
        // entries.
        QTest::newRow("information: Next hides on page 15")
            << info << "snnnnnnnnnnnnnn" << 15 << true << false
            << QStringList(12, QStringLiteral("theoryinfo"));
        // A jump counts as one move, so passing over pages 4 to 14 adds nothing and one word is
        // recorded.
        QTest::newRow("information: End from page 1 records")
            << info << "se" << 15 << true << false << QStringList{"theoryinfo"};
        // This kind ends at page 5, so only the landings on pages 4 and 5 record.
        QTest::newRow("ADI information: Next hides on the fourth band's page")
            << HelpSequenceKind::AdiInformation << "snnnn" << 5 << true << false
            << QStringList(2, QStringLiteral("theoryinfo"));
    }

    void paging_rules()
    {
        QFETCH(HelpSequenceKind, kind);
        QFETCH(QString, moves);
        PageSequence pages(kind);
        // Before start the sequence is on no page and reports 0; page numbers count from 1.
        QCOMPARE(pages.page(), 0);
        const QStringList recorded = run_moves(pages, moves);
        QTEST(pages.page(), "page");
        QTEST(pages.previous_active(), "previous");
        QTEST(pages.next_active(), "next");
        QTEST(recorded, "recorded");
    }

    void page_controls_in_paging_order_data()
    {
        QTest::addColumn<HelpSequenceKind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("help") << HelpSequenceKind::Main << 7 << "Ctrl_Help_Main_Help1"
                              << "Ctrl_Help_Main_Help7";
        QTest::newRow("guidelines") << HelpSequenceKind::Guidelines << 3
                                    << "Ctrl_Help_Theory_Test_Guidelines1"
                                    << "Ctrl_Help_Theory_Test_Guidelines3";
        QTest::newRow("information") << HelpSequenceKind::TheoryInformation << 15
                                     << "Ctrl_Help_Theory_Information1"
                                     << "Ctrl_Help_Theory_Information15";
        // Uses the same page controls as the longer information sequence but stops after the
        // fifth.
        QTest::newRow("ADI information")
            << HelpSequenceKind::AdiInformation << 5 << "Ctrl_Help_Theory_Information1"
            << "Ctrl_Help_Theory_Information5";
        // The number at the end of a control's name is not its page number here: page 1 shows
        // control 6 and page 5 shows control 5.
        QTest::newRow("training: the general advice first, the one-way street last")
            << HelpSequenceKind::TheoryTraining << 5 << "Ctrl_Help_Theory_Training6"
            << "Ctrl_Help_Theory_Training5";
        QTest::newRow("hazard guidelines")
            << HelpSequenceKind::HazardGuide << 2 << "Ctrl_Help_Hazard_Guidelines1"
            << "Ctrl_Help_Hazard_Guidelines2";
        QTest::newRow("show me guide") << HelpSequenceKind::ShowmeGuide << 4 << "Ctrl_Help_Show_me11"
                                       << "Ctrl_Help_Show_me41";
    }

    void page_controls_in_paging_order()
    {
        QFETCH(HelpSequenceKind, kind);
        PageSequence pages(kind);
        QTEST(pages.page_count(), "count");
        pages.start();
        QTEST(pages.page_name(), "first");
        pages.last();
        QTEST(pages.page_name(), "last");
    }

    void each_sequence_marks_its_page_data()
    {
        // Rows hold a factory and not a panel because the data function runs once, before init
        // resets the state for a row. Building inside the test gives each row a new panel that
        // sees the reset profile.
        QTest::addColumn<PanelFactory>("make");
        // The flag's place in the progress string, counted from 1.
        QTest::addColumn<int>("position");
        // Clicks on Next after the panel opens on page 1, so the page reached is clicks plus one.
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("marked");
        QTest::newRow("help, page 6") << PanelFactory([] { return new Ctrl_Help_Main; }) << 29 << 5 << false;
        QTest::newRow("help, page 7") << PanelFactory([] { return new Ctrl_Help_Main; }) << 29 << 6 << true;
        QTest::newRow("guidelines, page 3")
            << PanelFactory([] { return new Ctrl_Help_Guidelines; }) << 33 << 2 << true;
        QTest::newRow("information, page 3")
            << PanelFactory([] { return new Ctrl_Help_Theory_Information(test_state().profile); }) << 1 << 2
            << false;
        QTest::newRow("information, page 4")
            << PanelFactory([] { return new Ctrl_Help_Theory_Information(test_state().profile); }) << 1 << 3
            << true;
        QTest::newRow("training, page 5")
            << PanelFactory([] { return new Ctrl_Help_Theory_Training; }) << 2 << 4 << true;
        QTest::newRow("hazard guidelines, page 2")
            << PanelFactory([] { return new Ctrl_HazardGuide; }) << 19 << 1 << true;
    }

    void each_sequence_marks_its_page()
    {
        QFETCH(PanelFactory, make);
        QFETCH(int, position);
        QFETCH(int, clicks);
        auto panel = shown(make());
        for (int i = 0; i < clicks; ++i)
            click_next(panel.get());
        QFETCH(bool, marked);
        QString expected = kFresh;
        // Position counts from 1 and string indexes from 0, so help at position 29 changes index
        // 28.
        if (marked)
            expected[position - 1] = QLatin1Char('t');
        QCOMPARE(test_state().profile.progress_string, expected);
        // Every mark is saved at once.
        if (marked)
            QCOMPARE(read_ini_value(test_state().profile.profile_path, QStringLiteral("orvan"),
                                    QStringLiteral("CLearner")),
                     expected);
    }

    void one_page_on_show_and_a_fresh_start_each_showing()
    {
        auto panel = shown(new Ctrl_Help_Theory_Training);
        QCOMPARE(visible_pages(panel.get()), QStringList{"Ctrl_Help_Theory_Training6"});
        QVERIFY(!panel->prev_next()->previous_button()->isVisible());
        QVERIFY(panel->prev_next()->next_button()->isVisible());
        click_next(panel.get());
        QCOMPARE(visible_pages(panel.get()), QStringList{"Ctrl_Help_Theory_Training2"});
        QVERIFY(panel->prev_next()->previous_button()->isVisible());

        // Hidden and shown again by the host: page 1 with Next only.
        panel->hide();
        // Showing the same panel again must restart the sequence, so the page 2 reached above may
        // not survive the hide.
        panel->show();
        QCOMPARE(panel->sequence().page(), 1);
        QCOMPARE(visible_pages(panel.get()), QStringList{"Ctrl_Help_Theory_Training6"});
        QVERIFY(!panel->prev_next()->previous_button()->isVisible());
    }

    void keys_step_and_jump_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("marked");
        QTest::newRow("Right and Page Down step")
            << QList<int>{Qt::Key_Right, Qt::Key_PageDown} << 3 << false;
        QTest::newRow("Left on page 1 does nothing") << QList<int>{Qt::Key_Left} << 1 << false;
        QTest::newRow("Page Up steps back")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp} << 2 << false;
        QTest::newRow("End records howtouse") << QList<int>{Qt::Key_End} << 7 << true;
        QTest::newRow("Right on the last page stays") << QList<int>{Qt::Key_End, Qt::Key_Right} << 7 << true;
        // The mark stays true although the sequence ends on page 1: End recorded it on the way,
        // and going back does not undo it.
        QTest::newRow("Home returns to page 1") << QList<int>{Qt::Key_End, Qt::Key_Home} << 1 << true;
    }

    void keys_step_and_jump()
    {
        QFETCH(QList<int>, keys);
        auto panel = shown(new Ctrl_Help_Main);
        for (int key : keys)
            QTest::keyClick(panel.get(), Qt::Key(key));
        QTEST(panel->sequence().page(), "page");
        // Index 28 is position 29, the flag the help sequence sets when it reaches page 7.
        QTEST(test_state().profile.progress_string.at(28) == QLatin1Char('t'), "marked");
        QCOMPARE(visible_pages(panel.get()).size(), 1);
    }

    void contact_page_links_open_the_set_addresses()
    {
        QSettings settings(QStringLiteral("kerbo"), QStringLiteral("kerbo"));
        // The addresses are stored before the panel is built, so they are in place whenever its
        // pages read them.
        settings.setValue(QStringLiteral("web/publisher_page"), QStringLiteral("https://publisher.test/"));
        settings.setValue(QStringLiteral("web/brand_page"), QStringLiteral("https://brand.test/"));
        settings.sync();
        auto panel = shown(new Ctrl_Help_Main);
        // Five clicks from page 1 lead to page 6, the one that holds the links.
        for (int i = 0; i < 5; ++i)
            click_next(panel.get());
        QCOMPARE(visible_pages(panel.get()), QStringList{"Ctrl_Help_Main_Help6"});
        QWidget* page = panel->current_page();
        auto* publisher = page->findChild<QLabel*>(QStringLiteral("Label1(6)"));
        auto* brand = page->findChild<QLabel*>(QStringLiteral("Label1(15)"));
        QVERIFY(publisher && brand);
        QCOMPARE(publisher->text(), QStringLiteral("https://publisher.test/"));
        QTest::mouseClick(publisher, Qt::LeftButton);
        QTest::keyClick(brand, Qt::Key_Return);
        // A click on this label must open nothing; the comparison below would show a third address
        // if it did.
        QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("Label1(5)")), Qt::LeftButton);
        // The inner parentheses keep the comma between the two addresses from splitting the
        // macro's arguments. The order also matters: the mouse click on the publisher comes first,
        // then Return on the brand.
        QCOMPARE(opened_, (QList<QUrl>{QUrl(QStringLiteral("https://publisher.test/")),
                                       QUrl(QStringLiteral("https://brand.test/"))}));
    }

    void pointer_over_menu_help_restores_the_menu_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("button");
        QTest::newRow("help") << "Ctrl_Help_Main1" << 2;
        QTest::newRow("guidelines") << "Ctrl_Help_Guidelines" << 5;
    }

    void pointer_over_menu_help_restores_the_menu()
    {
        QFETCH(QString, panel);
        QFETCH(int, button);
        auto* menu = new FormMenu2(test_app());
        menu->show();
        menu->Image_navbuttons_Click(button);
        // A second open form, held through a QPointer that turns null if the form is deleted, so
        // the check below can read it either way.
        QPointer<KForm> other = new FormTheoryTest2(test_app().theory_values());
        // Lit by hand so that the later check proves the pointer move put the highlight out.
        menu->nav_button(button)->set_highlighted(true);
        auto* sequence = menu->findChild<HelpSequence*>(panel);
        QVERIFY(sequence && sequence->isVisible());
        const QPoint at(30, sequence->height() / 2); // over a page, which lets the pointer through
        QMouseEvent event(QEvent::MouseMove, at, sequence->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        // Delivers the move directly and at once, without touching the real cursor. Since
        // sendEvent takes no ownership, the event can live on the stack.
        QCoreApplication::sendEvent(sequence, &event);
        QVERIFY(!menu->nav_button(button)->highlighted());
        // The other form may already be deleted or still be on its way out; both count as closed.
        QVERIFY(!other || other->is_unloading());
        unload_all_forms();
        // Runs deletions still queued by deleteLater now, so that forms from this row do not
        // linger into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Supplies main, which creates the application object the widgets need and runs the test class.
// The moc output is included afterwards because the Q_OBJECT class is defined in this source file
// and the generated code needs its full definition.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
