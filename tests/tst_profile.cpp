/*
 * Tests how progress is kept in an INI-style profile file: what is read from damaged files, what a
 * write leaves on disk, how a save merges with letters already stored, and how several running
 * copies of the program share one file. Each test starts from an emptied temporary folder and a
 * fresh TestApp; the profile in memory is the one in test_state(). Where a second copy is needed,
 * the test starts its own executable again with an environment variable set, and main() then runs
 * run_writer(), run_locker() or run_second_copy() instead of the tests.
 */
#include "kerbo_core.h"
#include "support/test_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>

namespace {
QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes go out unchanged, without text mode, so the tests control CR and LF exactly. A failed
// QVERIFY in here returns from this helper alone; the test is marked failed but its caller carries
// on.
void write_all(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Progress is a string of 33 letters, "t" for a part that is done and "f" for one that is not;
// this one has nothing done.
const QString kFresh(33, QLatin1Char('f'));

// The 33 letters with "t" at the given positions.
QString letters_with(const QList<int>& positions)
{
    // Positions count from 1: {4} gives three "f", a "t" and 29 more "f".
    QString s = kFresh;
    for (int p : positions)
        s[p - 1] = QLatin1Char('t');
    return s;
}

// Another copy of the program, as a child run of this test: it writes keys
// of its own and passes one section of a profile both share, again and again.
constexpr int kWritesPerCopy = 200;
// Its value is path|prefix|position, split again in main().
const char kWriterVariable[] = "KERBO_TEST_PROFILE_WRITER";

// Gives up with 1 at the first failed write; the parent accepts just exit code 0.
int run_writer(const QString& path, const QString& prefix, int position)
{
    for (int i = 0; i < kWritesPerCopy; ++i) {
        if (!write_ini_value(path, QStringLiteral("orvan"), prefix + QString::number(i), kFresh))
            return 1;
        // Each copy knows only its own pass, as after signing in before the other saved.
        QString progress = letters_with({position});
        // Both copies save this one key. Were reading the stored letters and writing them back not
        // done as one step, the later save could drop the other copy's letter.
        if (!save_progress(path, QStringLiteral("CShared"), progress))
            return 1;
    }
    return 0;
}

// A copy that takes the profile file's lock and hangs until it is killed.
const char kLockerVariable[] = "KERBO_TEST_PROFILE_LOCKER";

// A later start of the program: how its claim went is its exit code.
const char kSecondCopyVariable[] = "KERBO_TEST_SECOND_COPY";

// The guard lives only until this function returns, so a claim that succeeds here is given up
// again when the child ends.
int run_second_copy(const QString& runtime_dir, const QString& profile_path)
{
    InstanceGuard guard;
    return int(guard.claim(runtime_dir, profile_path));
}

int run_locker(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The lock is taken on the file named by ini_lock_path(), not on the profile itself. fd stays
    // open on purpose: flock() ties the lock to the open file, and the kernel drops it when the
    // process dies.
    const int fd = ::open(QFile::encodeName(ini_lock_path(path)).constData(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        return 1;
    // The parent waits for this line before it kills the child. stdout is a pipe here and fully
    // buffered, so without the flush the line would stay in the process.
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    // Not left by returning: only a kill ends it, so no clean-up code runs that could release the
    // lock.
    for (;;)
        QThread::sleep(60);
}
} // namespace

class TestProfile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The kerbo folder is not created by init(), so the first write to path_ must make it.
    QString path_;
    std::unique_ptr<TestApp> app_;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        app_.reset();
        app_ = std::make_unique<TestApp>();
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        path_ = dir_.filePath(QStringLiteral("kerbo/orvan.ini"));
        test_state().profile.profile_path = path_;
        // A test that fails half-way returns before its own reset. The byte limit must not reach
        // the next test, nor a handler whose lambda refers to a local list that is gone.
        interrupt_file_writes_after(-1);
        set_profile_problem_handler({});
    }

    void read_value_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The first letter of a key is the profile's type, the rest its name: CLearner is the car
        // profile of Learner.
        const QByteArray profile = "[orvan]\r\nCLearner=" + kFresh.toLatin1() + "\r\n";
        QTest::newRow("missing file") << QByteArray() << "orvan"
                                      << "CLearner"
                                      << "";
        QTest::newRow("header only") << QByteArray("[orvan]\r\n") << "orvan"
                                     << "CLearner"
                                     << "";
        QTest::newRow("exact key") << profile << "orvan"
                                   << "CLearner" << kFresh;
        QTest::newRow("key in other case") << profile << "orvan"
                                           << "clEARNER" << kFresh;
        QTest::newRow("section in other case") << profile << "ORVAN"
                                               << "CLearner" << kFresh;
        // Case is ignored but the letter still counts: BLearner is the bike profile of the same
        // name and must not find CLearner.
        QTest::newRow("other type is another key") << profile << "orvan"
                                                   << "BLearner"
                                                   << "";
        QTest::newRow("LF file") << QByteArray("[orvan]\nBSam=tf\nCLearner=ft\n") << "orvan"
                                 << "clearner"
                                 << "ft";
        // A CR without LF ends a line too, and the last line needs no line end.
        QTest::newRow("lone CR file") << QByteArray("[orvan]\rBSam=tf\rCLearner=ft") << "orvan"
                                      << "CLearner"
                                      << "ft";
        // Blanks go on both sides of key and value: "  CLearner = tft " gives key CLearner and
        // value tft.
        QTest::newRow("blanks around the equals sign")
            << QByteArray("[orvan]\r\n  CLearner = tft \r\n") << "orvan"
            << "CLearner"
            << "tft";
        QTest::newRow("equals sign inside the value") << QByteArray("[orvan]\r\nCX=a=b\r\n") << "orvan"
                                                      << "CX"
                                                      << "a=b";
        // Bytes that are not valid text, lines without an equals sign and a line with an empty key
        // are passed over, not taken as the end of the section.
        QTest::newRow("junk lines around the key")
            << QByteArray("[orvan]\r\nnot a profile line\r\n\xA3\xFF junk\r\n\r\nCLearner=tt\r\n=lost\r\n")
            << "orvan"
            << "CLearner"
            << "tt";
        QTest::newRow("key only in another section")
            << QByteArray("[other]\r\nCLearner=tt\r\n[orvan]\r\nBSam=ff\r\n") << "orvan"
            << "CLearner"
            << "";
        QTest::newRow("section after another")
            << QByteArray("junk before\r\n[other]\r\nCLearner=tt\r\n[orvan]\r\n"
                          "CLearner=ff\r\n")
            << "orvan"
            << "CLearner"
            << "ff";
        // The first match wins. Keys equal but for case are one profile, so a read and the login
        // list must settle on the same line.
        QTest::newRow("first of two equal keys")
            << QByteArray("[orvan]\r\nCLearner=tt\r\nCLEARNER=ff\r\n") << "orvan"
            << "clearner"
            << "tt";
        const QByteArray long_value(300, 't');
        QTest::newRow("value cut at 254 characters")
            << QByteArray("[orvan]\r\nCLong=" + long_value + "\r\n") << "orvan"
            << "CLong" << QString(254, 't');
        // The byte EB is not valid UTF-8 here, so the name is read as Windows-1252. The next row
        // has the same name in UTF-8 and must be found under the same key.
        QTest::newRow("Windows-1252 name")
            << QByteArray("[orvan]\r\nCZo\xEB=tf\r\n") << "orvan" << QString::fromUtf8("CZo\xC3\xAB") << "tf";
        QTest::newRow("UTF-8 name") << QByteArray("[orvan]\r\nCZo\xC3\xAB=ft\r\n") << "orvan"
                                    << QString::fromUtf8("CZo\xC3\xAB") << "ft";
        QTest::newRow("byte-order mark before the header")
            << QByteArray("\xEF\xBB\xBF[orvan]\r\nCLearner=tf\r\n") << "orvan"
            << "CLearner"
            << "tf";
    }

    void read_value()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        if (!file.isEmpty())
            write_all(path_, file);
        QCOMPARE(read_ini_value(path_, section, key), expected);
    }

    void write_value_data()
    {
        QTest::addColumn<QByteArray>("before");  // empty: no file at all
        QTest::addColumn<QStringList>("writes"); // key=value pairs, written in turn
        QTest::addColumn<QByteArray>("after");
        // A new file gets LF line ends; a file that has CR LF keeps it for the added lines, as the
        // next row shows.
        QTest::newRow("creates the file and the section")
            << QByteArray() << QStringList{"CLearner=fff"} << QByteArray("[orvan]\nCLearner=fff\n");
        QTest::newRow("header only") << QByteArray("[orvan]\r\n") << QStringList{"CLearner=fff"}
                                     << QByteArray("[orvan]\r\nCLearner=fff\r\n");
        QTest::newRow("new keys appended in creation order")
            << QByteArray() << QStringList{"CZed=f", "BAmy=f", "AMo=f"}
            << QByteArray("[orvan]\nCZed=f\nBAmy=f\nAMo=f\n");
        QTest::newRow("existing value replaced in place")
            << QByteArray("[orvan]\r\nCA=f\r\nCB=f\r\nCC=f\r\n") << QStringList{"CB=t"}
            << QByteArray("[orvan]\r\nCA=f\r\nCB=t\r\nCC=f\r\n");
        // The file's own spelling of the key stays; just the value changes. Adding CLEARNER as a
        // second line would lose the write, since a read takes the first match.
        QTest::newRow("key matched ignoring case keeps its spelling")
            << QByteArray("[orvan]\r\nCLearner=ff\r\n") << QStringList{"CLEARNER=tt"}
            << QByteArray("[orvan]\r\nCLearner=tt\r\n");
        QTest::newRow("LF file stays LF") << QByteArray("[orvan]\nCA=f\n") << QStringList{"CB=f", "CA=t"}
                                          << QByteArray("[orvan]\nCA=t\nCB=f\n");
        // The byte A3 must come out as it went in. Decoding and encoding the whole file again
        // would turn it into other bytes.
        QTest::newRow("junk lines kept byte for byte")
            << QByteArray("[orvan]\r\n; note\r\n\xA3 pounds\r\nxLower=ff\r\n") << QStringList{"CNew=f"}
            << QByteArray("[orvan]\r\n; note\r\n\xA3 pounds\r\nxLower=ff\r\nCNew=f\r\n");
        // CA=f first gets the missing line end, in the file's own style; otherwise the new line
        // would run on into its value: CA=fCB=f.
        QTest::newRow("file without a final line end") << QByteArray("[orvan]\r\nCA=f") << QStringList{"CB=f"}
                                                       << QByteArray("[orvan]\r\nCA=f\r\nCB=f\r\n");
        // The new line goes above the blank one that separates the sections; below [other] it
        // would not be found again.
        QTest::newRow("new key stays inside its section")
            << QByteArray("[orvan]\nCA=f\n\n[other]\nx=y\n") << QStringList{"CB=f"}
            << QByteArray("[orvan]\nCA=f\nCB=f\n\n[other]\nx=y\n");
        QTest::newRow("missing section added at the end")
            << QByteArray("[other]\nx=y\n") << QStringList{"CA=f"}
            << QByteArray("[other]\nx=y\n[orvan]\nCA=f\n");
        // With the mark taken as part of the header, the write would not find the section and
        // would append a second [orvan].
        QTest::newRow("byte-order mark kept, no second section")
            << QByteArray("\xEF\xBB\xBF[orvan]\r\nCA=f\r\n") << QStringList{"CA=t", "CB=f"}
            << QByteArray("\xEF\xBB\xBF[orvan]\r\nCA=t\r\nCB=f\r\n");
        QTest::newRow("non-ASCII name written as UTF-8")
            << QByteArray() << QStringList{QString::fromUtf8("CZo\xC3\xAB=f")}
            << QByteArray("[orvan]\nCZo\xC3\xAB=f\n");
    }

    void write_value()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, writes);
        QFETCH(QByteArray, after);
        if (!before.isEmpty())
            write_all(path_, before);
        for (const QString& pair : writes) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            QVERIFY(write_ini_value(path_, QStringLiteral("orvan"), pair.left(eq), pair.mid(eq + 1)));
        }
        QCOMPARE(read_all(path_), after);
        for (const QString& pair : writes) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            QVERIFY(ini_key_exists(path_, QStringLiteral("orvan"), pair.left(eq)));
        }
    }

    void write_refuses_what_would_break_the_layout_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Stored as CA=B=f, this would be read back as key CA with the value B=f.
        QTest::newRow("equals sign in the key") << "orvan"
                                                << "CA=B"
                                                << "f";
        QTest::newRow("line break in the key") << "orvan"
                                               << "CA\nCB"
                                               << "f";
        // The value would end its line and open a section of its own, hiding the keys after it.
        QTest::newRow("line break in the value") << "orvan"
                                                 << "CA"
                                                 << "f\r\n[evil]";
        QTest::newRow("key opening a section") << "orvan"
                                               << "[CA"
                                               << "f";
        QTest::newRow("empty key") << "orvan"
                                   << ""
                                   << "f";
        // The header would seem to end at the first bracket, so the section written could not be
        // found again.
        QTest::newRow("bracket in the section") << "or]van"
                                                << "CA"
                                                << "f";
    }

    void write_refuses_what_would_break_the_layout()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QByteArray before("[orvan]\r\nCKeep=tt\r\n");
        write_all(path_, before);
        // Refused as a whole: nothing is trimmed and stored in another form, and the file stays
        // byte for byte.
        QVERIFY(!write_ini_value(path_, section, key, value));
        QCOMPARE(read_all(path_), before);
    }

    void write_is_atomic()
    {
        const QByteArray before =
            "[orvan]\r\nCFirst=" + kFresh.toLatin1() + "\r\nBSecond=" + kFresh.toLatin1() + "\r\n";
        write_all(path_, before);
        // The write stops half-way, as a full disk or a crash would stop it.
        interrupt_file_writes_after(20);
        QVERIFY(!write_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CThird"), kFresh));
        interrupt_file_writes_after(-1);
        QCOMPARE(read_all(path_), before);
        // The half-written copy must be gone too. QDir::Hidden is needed to see names that begin
        // with a dot.
        QCOMPARE(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("orvan.ini")});
        // The next write goes through.
        QVERIFY(write_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CThird"), kFresh));
        QCOMPARE(read_all(path_), before + "CThird=" + kFresh.toLatin1() + "\r\n");
    }

    // A full disk: the bytes do not all reach the file. Provoked with a file
    // size limit (the signal it raises ignored, as a full disk raises none).
    void a_write_cut_short_keeps_the_old_file_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("one page fits") << 4096;
        // -1 stands for one byte less than the file. Its 300 users make 13099 bytes, so the limit
        // is 13098 and only the last byte is refused.
        QTest::newRow("all but the last byte fits") << -1;
    }

    void a_write_cut_short_keeps_the_old_file()
    {
        QFETCH(int, limit);
        QByteArray before = "[orvan]\r\n";
        for (int i = 0; i < 300; ++i)
            before += "CUser" + QByteArray::number(i) + '=' + kFresh.toLatin1() + "\r\n";
        write_all(path_, before);
        const rlim_t cap = limit < 0 ? rlim_t(before.size() - 1) : rlim_t(limit);

        struct sigaction ignore = {}, previous = {};
        ignore.sa_handler = SIG_IGN;
        // By default SIGXFSZ ends the process. Once it is ignored, the write returns an error that
        // the code under test can see.
        sigaction(SIGXFSZ, &ignore, &previous);
        rlimit saved = {};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit low = saved;
        // Just the soft limit is lowered: a process may raise it again up to the hard limit
        // without special rights, which the restore below depends on.
        low.rlim_cur = cap;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &low), 0);
        // The new value is as long as the old, so the new file needs the same size and a limit one
        // byte lower does cut it. The result is checked after the restore: a failing QVERIFY here
        // would return with the limit still in force for later tests and the log.
        const bool stored =
            write_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CUser7"), letters_with({1}));
        setrlimit(RLIMIT_FSIZE, &saved);
        sigaction(SIGXFSZ, &previous, nullptr);

        QVERIFY(!stored);
        QCOMPARE(read_all(path_), before);
        QCOMPARE(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("orvan.ini")});
    }

    // The file holds every user's name and progress.
    void a_new_profile_file_is_private_and_an_old_one_keeps_its_mode()
    {
        // permissions() can also report the rights of the current user as bits of their own, so
        // the comparisons mask out what is not meant.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QVERIFY(write_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CA"), kFresh));
        QCOMPARE(QFileInfo(path_).permissions() & others, QFile::Permissions());
        QVERIFY(QFileInfo(path_).permissions() & QFile::WriteOwner);

        const QFile::Permissions shared =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(path_, shared));
        QVERIFY(write_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CB"), kFresh));
        QCOMPARE(QFileInfo(path_).permissions() & (shared | others), shared);
    }

    // A run killed mid-write leaves its copy beside the profile; the next
    // start removes it, but never the copy of a run still writing.
    void copies_left_by_killed_runs_are_removed()
    {
        write_all(path_, "[orvan]\r\n");
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        // Read before waitForFinished(), since processId() is 0 once the process has ended.
        const qint64 dead = gone.processId();
        // Waiting also collects the child; until then its number would still belong to a process
        // entry and look alive.
        QVERIFY(gone.waitForFinished());
        // A copy's name carries the process number of its writer; this test's own number stands
        // for a run that is still writing.
        const QString live_copy =
            temp_copy_prefix(path_) + QString::number(QCoreApplication::applicationPid()) + "-a1B2c3";
        const QString dead_copy = temp_copy_prefix(path_) + QString::number(dead) + "-x9Y8z7";
        write_all(live_copy, "[orvan]\r\n");
        write_all(dead_copy, "[orvan]\r\n");
        QCOMPARE(remove_stale_temp_copies(path_), 1);
        QVERIFY(!QFile::exists(dead_copy));
        QVERIFY(QFile::exists(live_copy));
        QVERIFY(QFile::exists(path_));
    }

    void write_fails_cleanly_when_the_folder_cannot_be_made()
    {
        // A plain file named like the folder makes the folder impossible to create even for root,
        // whom missing rights would not stop.
        write_all(dir_.filePath(QStringLiteral("blocker")), "a file, not a folder");
        const QString path = dir_.filePath(QStringLiteral("blocker/orvan.ini"));
        QVERIFY(!write_ini_value(path, QStringLiteral("orvan"), QStringLiteral("CA"), kFresh));
        QCOMPARE(read_ini_value(path, QStringLiteral("orvan"), QStringLiteral("CA")), QString());
    }

    void login_list_from_file_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("items");
        const QByteArray f = kFresh.toLatin1();
        QTest::newRow("missing file") << QByteArray() << QStringList{};
        QTest::newRow("empty file") << QByteArray("\r\n") << QStringList{};
        QTest::newRow("header only") << QByteArray("[orvan]\r\n") << QStringList{};
        // Keys outside the [orvan] section are not profiles: no read or
        // write would find them.
        QTest::newRow("no [orvan] header, nothing listed")
            << QByteArray("CFirst=" + f + "\r\nCSecond=" + f + "\r\n") << QStringList{};
        // An entry reads name, dash, type: CIn becomes "In - Car". Keys in the sections before and
        // after are left out.
        QTest::newRow("other sections left out")
            << QByteArray("[other]\r\nCOut=" + f + "\r\n[orvan]\r\nCIn=" + f + "\r\n[more]\r\nBOut=" + f +
                          "\r\n")
            << QStringList{"In - Car"};
        QTest::newRow("only the first [orvan] section")
            << QByteArray("[orvan]\nCOne=" + f + "\n[Orvan]\nCTwo=" + f + "\n") << QStringList{"One - Car"};
        // CSAM repeats CSam and is dropped, with the first spelling kept. BSAM has another type
        // and so is a profile of its own.
        QTest::newRow("names that differ in case are one profile")
            << QByteArray("[orvan]\r\nCSam=" + f + "\r\nCSAM=" + f + "\r\nBSAM=" + f + "\r\n")
            << QStringList{"Sam - Car", "SAM - Bike"};
        // The NUL is added as a char because a literal would end there when made into a
        // QByteArray. In the expected text the literal is split before "bed": b is a hex digit and
        // would be read as part of the escape. Such entries do not vanish; they are listed with
        // the reason and a replacement character.
        QTest::newRow("control characters listed as unusable")
            << QByteArray(QByteArray("[orvan]\r\nCSa") + '\0' + "m=" + f + "\r\nBTab\tbed=" + f +
                          "\r\nCFine=" + f + "\r\n")
            << QStringList{
                   QString::fromUtf8("Sa\xEF\xBF\xBDm - Car (cannot be used: control character in the name)"),
                   QString::fromUtf8("Tab\xEF\xBF\xBD"
                                     "bed - Bike (cannot be used: control character in the name)"),
                   "Fine - Car"};
        // The name has 5 << 20 = 5242880 letters; 12 of them and an ellipsis are shown. The entry
        // after it must still be listed, so the long line may not end the reading.
        QTest::newRow("a 5 MB name listed cut and unusable")
            << QByteArray("[orvan]\r\nC" + QByteArray(5 << 20, 'x') + "=" + f + "\r\nCNext=" + f + "\r\n")
            << QStringList{QString(12, QLatin1Char('x')) + QChar(0x2026) +
                               " - Car (cannot be used: name too long)",
                           "Next - Car"};
        QTest::newRow("three types in file order")
            << QByteArray("[orvan]\r\nCLearner=" + f + "\r\nBLearner=" + f + "\r\nALearner=" + f + "\r\n")
            << QStringList{"Learner - Car", "Learner - Bike", "Learner - ADI"};
        // The type letter is C, B or A in upper case, unlike the names, where case does not
        // matter.
        QTest::newRow("lower-case letter, other letters and lines without = left out")
            << QByteArray("[orvan]\ncLow=" + f + "\nXOther=" + f + "\nno equals\n\nBSam=" + f + "\n")
            << QStringList{"Sam - Bike"};
        QTest::newRow("name up to the first =")
            << QByteArray("[orvan]\r\nCA=b=c\r\n") << QStringList{"A - Car"};
        QTest::newRow("lone CR lines")
            << QByteArray("[orvan]\rCOne=f\rATwo=f") << QStringList{"One - Car", "Two - ADI"};
    }

    void login_list_from_file()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, items);
        if (!file.isEmpty())
            write_all(path_, file);
        QStringList listed;
        for (const ProfileEntry& entry : read_profile_list(path_))
            listed << entry.item_text();
        QCOMPARE(listed, items);
    }

    void names_that_cannot_be_stored_are_refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Learner" << true;
        QTest::newRow("blank inside") << "Anne Marie" << true;
        QTest::newRow("hyphen and apostrophe") << "Mary-Jane O'Neil" << true;
        QTest::newRow("accented") << QString::fromUtf8("Zo\xC3\xAB") << true;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("leading blank") << " Learner" << false;
        // Reading trims blanks around a key, so the trailing one would be lost: "CLearner =" reads
        // as CLearner.
        QTest::newRow("trailing blank") << "Learner " << false;
        QTest::newRow("equals sign") << "Lea=rner" << false;
        QTest::newRow("opening bracket") << "[Learner" << false;
        QTest::newRow("closing bracket") << "Learner]" << false;
        QTest::newRow("line break") << "Lea\nrner" << false;
        QTest::newRow("carriage return") << "Lea\rrner" << false;
        QTest::newRow("tab") << "Lea\trner" << false;
        QTest::newRow("NUL") << QStringLiteral("Lea") + QChar(0) + QStringLiteral("rner") << false;
        QTest::newRow("delete") << "Lea\x7frner" << false;
        // " - " separates name and type in the list, where this name would show as "Jo - Car -
        // Car".
        QTest::newRow("dash between blanks") << "Jo - Car" << false;
        QTest::newRow("30 characters") << QString(30, QLatin1Char('x')) << true;
        QTest::newRow("31 characters") << QString(31, QLatin1Char('x')) << false;
        QTest::newRow("empty") << "" << false;
    }

    void names_that_cannot_be_stored_are_refused()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // profile_name_problem() returns the reason as text, and an empty text means that the name
        // is accepted.
        QCOMPARE(profile_name_problem(name).isEmpty(), accepted);
    }

    void short_progress_is_filled_up()
    {
        // Letters present keep their places and "f" fills up to 33: 3 letters get 30 more. A full
        // string comes back unchanged.
        QCOMPARE(complete_progress(QString()), kFresh);
        QCOMPARE(complete_progress(QStringLiteral("tft")),
                 QStringLiteral("tft") + QString(30, QLatin1Char('f')));
        QCOMPARE(complete_progress(letters_with({33})), letters_with({33}));
    }

    void mark_done_sets_its_letter_data()
    {
        QTest::addColumn<QString>("key_word");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QList<int>>("positions");
        // The places in the string are fixed, because stored files depend on them: theory topic n
        // is letter 3 + n (topic 14 is 17), hazardtrain stage n is 20 + n with 0 for the
        // introduction, hazardass stage n is 24 + n.
        QTest::newRow("theoryinfo, the first") << "theoryinfo" << 0 << 0 << QList<int>{1};
        QTest::newRow("theorytrain") << "theorytrain" << 0 << 0 << QList<int>{2};
        QTest::newRow("random") << "random" << 0 << 0 << QList<int>{3};
        QTest::newRow("theory, topic 1") << "theory" << 1 << 0 << QList<int>{4};
        QTest::newRow("theory, topic 5") << "theory" << 5 << 0 << QList<int>{8};
        QTest::newRow("theory, topic 14") << "theory" << 14 << 0 << QList<int>{17};
        QTest::newRow("hazardhelp") << "hazardhelp" << 0 << 0 << QList<int>{18};
        QTest::newRow("hazardguide") << "hazardguide" << 0 << 0 << QList<int>{19};
        QTest::newRow("hazardtrain, introduction") << "hazardtrain" << 0 << 0 << QList<int>{20};
        QTest::newRow("hazardtrain, stage 4") << "hazardtrain" << 0 << 4 << QList<int>{24};
        QTest::newRow("hazardass, stage 1") << "hazardass" << 0 << 1 << QList<int>{25};
        QTest::newRow("hazardass, stage 4") << "hazardass" << 0 << 4 << QList<int>{28};
        QTest::newRow("howtouse") << "howtouse" << 0 << 0 << QList<int>{29};
        QTest::newRow("showme") << "showme" << 0 << 0 << QList<int>{30};
        QTest::newRow("signs") << "signs" << 0 << 0 << QList<int>{31};
        QTest::newRow("theoryguide, the last") << "theoryguide" << 0 << 0 << QList<int>{33};
        QTest::newRow("endtest matches nothing") << "endtest" << 0 << 0 << QList<int>{};
        QTest::newRow("key words are exact-case") << "Random" << 0 << 0 << QList<int>{};
        QTest::newRow("unknown word") << "theoryinf" << 0 << 0 << QList<int>{};
        // 3 + 0 is letter 3, which belongs to random, so a topic outside the range has to be
        // refused, not just computed.
        QTest::newRow("topic 0 does not touch random") << "theory" << 0 << 0 << QList<int>{};
        QTest::newRow("stage 0 does not touch hazardguide") << "hazardass" << 0 << 0 << QList<int>{};
    }

    void mark_done_sets_its_letter()
    {
        QFETCH(QString, key_word);
        QFETCH(int, topic);
        QFETCH(int, stage);
        QFETCH(QList<int>, positions);
        write_all(path_,
                  "[orvan]\r\nBOther=" + kFresh.toLatin1() + "\r\nCLearner=" + kFresh.toLatin1() + "\r\n");
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = kFresh;
        // The place of a part with several letters: its topic or its stage.
        const int place = key_word == QLatin1String("theory") ? topic : stage;

        mark_done(test_state().profile, key_word, place);
        QCOMPARE(test_state().profile.progress_string, letters_with(positions));
        // Written through at once, also when nothing changed; the other
        // profile is untouched.
        QCOMPARE(read_all(path_), "[orvan]\r\nBOther=" + kFresh.toLatin1() +
                                      "\r\nCLearner=" + letters_with(positions).toLatin1() + "\r\n");
        mark_done(test_state().profile, key_word, place);
        QCOMPARE(test_state().profile.progress_string, letters_with(positions));
    }

    void mark_done_keeps_earlier_letters_and_fills_a_short_string()
    {
        test_state().profile.profile_type = QStringLiteral("ADI");
        test_state().profile.profile_label = QStringLiteral("Pat");
        // The string is short and letter 33 lies beyond its end, so it has to be filled to 33
        // first. Its "t" at 1 and 3 stay: {1, 3, 33}. The file does not exist yet, and the save
        // creates it.
        test_state().profile.progress_string = QStringLiteral("tft");
        mark_done(test_state().profile, QStringLiteral("theoryguide"));
        QCOMPARE(test_state().profile.progress_string, letters_with({1, 3, 33}));
        QCOMPARE(read_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("APat")),
                 letters_with({1, 3, 33}));
    }

    void mark_done_without_a_profile_writes_nothing()
    {
        test_state().profile.progress_string = kFresh;
        // Type and label were not set after init() made a fresh TestApp, so there is no key to
        // save under. The letter is not set in memory either.
        mark_done(test_state().profile, QStringLiteral("random"));
        QCOMPARE(test_state().profile.progress_string, kFresh);
        QVERIFY(!QFile::exists(path_));
    }

    void set_progress_letter_ignores_positions_off_the_string()
    {
        test_state().profile.progress_string = kFresh;
        // Positions run from 1 to 33; 0, -1 and 34 lie just outside, where an unchecked index
        // would write off the string.
        set_progress_letter(test_state().profile.progress_string, 0);
        set_progress_letter(test_state().profile.progress_string, 34);
        set_progress_letter(test_state().profile.progress_string, -1);
        QCOMPARE(test_state().profile.progress_string, kFresh);
        set_progress_letter(test_state().profile.progress_string, 32);
        QCOMPARE(test_state().profile.progress_string, letters_with({32}));
    }

    void failed_save_is_reported_once_and_kept_in_memory()
    {
        QStringList reports;
        set_profile_problem_handler([&](const QString& text) { reports << text; });
        write_all(dir_.filePath(QStringLiteral("blocker")), "a file, not a folder");
        test_state().profile.profile_path = dir_.filePath(QStringLiteral("blocker/orvan.ini"));
        test_state().profile.profile_type = QStringLiteral("Bike");
        test_state().profile.profile_label = QStringLiteral("Sam");
        test_state().profile.progress_string = kFresh;

        // Both saves fail and one report comes: the second failure follows the first with no
        // success between.
        mark_done(test_state().profile, QStringLiteral("random"));
        mark_done(test_state().profile, QStringLiteral("signs"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().contains(QStringLiteral("could not be saved")));
        QCOMPARE(test_state().profile.progress_string, letters_with({3, 31}));

        // Once the file can be written, the next mark saves everything so far.
        test_state().profile.profile_path = path_;
        // The whole string is written, not just the new letter: random (3) and signs (31) from the
        // failed saves go out with showme (30).
        mark_done(test_state().profile, QStringLiteral("showme"));
        QCOMPARE(read_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("BSam")),
                 letters_with({3, 30, 31}));
        QCOMPARE(reports.size(), 1);

        // A new failure after a success is news again.
        test_state().profile.profile_path = dir_.filePath(QStringLiteral("blocker/orvan.ini"));
        mark_done(test_state().profile, QStringLiteral("howtouse"));
        QCOMPARE(reports.size(), 2);
    }

    // Two copies of the program on one profile file, each writing its own
    // keys and its own pass of a shared profile at the same time: every key
    // and both passes are kept.
    void two_copies_writing_at_once_lose_nothing()
    {
        write_all(path_, "[orvan]\r\nCShared=" + kFresh.toLatin1() + "\r\n");
        const QList<QPair<QString, int>> copies{{QStringLiteral("CFirst"), 4},
                                                {QStringLiteral("BSecond"), 5}};
        std::vector<std::unique_ptr<QProcess>> children;
        for (const auto& [prefix, position] : copies) {
            auto child = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kWriterVariable),
                       QStringLiteral("%1|%2|%3").arg(path_, prefix).arg(position));
            child->setProcessEnvironment(env);
            child->setProcessChannelMode(QProcess::ForwardedChannels);
            child->start(QCoreApplication::applicationFilePath(), {});
            // Both are started before either is waited for, or they would run one after the other
            // and never meet.
            QVERIFY(child->waitForStarted());
            children.push_back(std::move(child));
        }
        for (auto& child : children) {
            QVERIFY(child->waitForFinished(300000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        }
        // All 400 keys are counted before the check, so a failure says how many were lost.
        int lost = 0;
        for (const auto& copy : copies)
            for (int i = 0; i < kWritesPerCopy; ++i)
                lost +=
                    read_ini_value(path_, QStringLiteral("orvan"), copy.first + QString::number(i)) != kFresh;
        QCOMPARE(lost, 0);
        QCOMPARE(read_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CShared")),
                 letters_with({4, 5}));
    }

    void progress_merges_with_the_file_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("merged");
        QTest::newRow("nothing stored") << QString() << letters_with({3}) << letters_with({3});
        // A letter is "t" when it is "t" in either string: {4, 33} and {5} give {4, 5, 33}.
        QTest::newRow("passes of both kept")
            << letters_with({4, 33}) << letters_with({5}) << letters_with({4, 5, 33});
        QTest::newRow("a pass is never undone") << letters_with({1}) << kFresh << letters_with({1});
        QTest::newRow("short stored value")
            << QStringLiteral("ft") << letters_with({1}) << letters_with({1, 2});
        // Only a small "t" counts as done; T, 1, x and ? come out as "f".
        QTest::newRow("hand-edited letters count as not done")
            << QStringLiteral("T1x?") + QString(29, QLatin1Char('f')) << kFresh << kFresh;
        QTest::newRow("short string of ours filled up")
            << letters_with({9}) << QStringLiteral("t") << letters_with({1, 9});
    }

    void progress_merges_with_the_file()
    {
        QFETCH(QString, stored);
        QFETCH(QString, ours);
        QFETCH(QString, merged);
        QCOMPARE(merge_progress(stored, ours), merged);
    }

    // Copy 1 signed in before copy 2 saved its pass: copy 1's next save
    // keeps that pass, and copy 1 then shows it too.
    void a_save_keeps_a_pass_saved_by_another_copy()
    {
        write_all(path_, "[orvan]\r\nCLearner=" + letters_with({5}).toLatin1() + "\r\n");
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = kFresh; // read before the other copy's pass
        // Topic 1 is letter 4. The save finds letter 5 in the file, writes both and also takes it
        // over into memory.
        mark_done(test_state().profile, QStringLiteral("theory"), 1);
        QCOMPARE(read_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CLearner")),
                 letters_with({4, 5}));
        QCOMPARE(test_state().profile.progress_string, letters_with({4, 5}));
    }

    // A copy killed while it held the lock does not stop later saves.
    void a_lock_held_by_a_killed_copy_is_released()
    {
        QProcess holder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kLockerVariable), path_);
        holder.setProcessEnvironment(env);
        holder.start(QCoreApplication::applicationFilePath(), {});
        // Without waiting for the line, the kill could come before the lock was taken and the test
        // would show nothing.
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readAll(), QByteArray("locked\n"));
        // On Unix kill() sends SIGKILL, which the child cannot catch; the kernel drops the lock,
        // and once the child has ended the write can take it.
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(write_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CA"), kFresh));
        QCOMPARE(read_ini_value(path_, QStringLiteral("orvan"), QStringLiteral("CA")), kFresh);
    }

    // A pass that could not be saved is kept in memory; quitting once the
    // file can be written again saves it.
    void quitting_saves_a_pass_that_could_not_be_saved()
    {
        QStringList reports;
        set_profile_problem_handler([&](const QString& text) { reports << text; });
        // A file where the folder should be: nothing below it can be written.
        const QString blocker = dir_.filePath(QStringLiteral("blocker"));
        write_all(blocker, "a file, not a folder");
        test_state().profile.profile_path = dir_.filePath(QStringLiteral("blocker/orvan.ini"));
        test_state().profile.profile_type = QStringLiteral("Car");
        test_state().profile.profile_label = QStringLiteral("Learner");
        test_state().profile.progress_string = kFresh;
        QVERIFY(retry_unsaved_progress(test_state().profile)); // nothing to do yet

        // Topic 2 is letter 5. The failed save leaves it in memory and marked as unsaved, which
        // lasts until a save succeeds.
        mark_done(test_state().profile, QStringLiteral("theory"), 2);
        QVERIFY(progress_unsaved());
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().contains(QStringLiteral("when you quit")));
        QVERIFY(!retry_unsaved_progress(test_state().profile)); // still blocked: the quit card says so
        QVERIFY(progress_unsaved());
        // The retry's failure goes back as the return value, not as a second report.
        QCOMPARE(reports.size(), 1);

        QVERIFY(QFile::remove(blocker));
        QVERIFY(retry_unsaved_progress(test_state().profile));
        QVERIFY(!progress_unsaved());
        QCOMPARE(read_ini_value(test_state().profile.profile_path, QStringLiteral("orvan"),
                                QStringLiteral("CLearner")),
                 letters_with({5}));
    }

    // A second start on the same profile file brings the first copy to the
    // front and ends; one whose first copy does not answer is told so; a
    // copy on other profiles runs on its own; after the first ends, the
    // next start runs.
    void a_second_copy_is_sent_to_the_first()
    {
        const QString runtime = dir_.filePath(QStringLiteral("runtime"));
        // Starts a child with the same runtime folder and returns its claim as a number, or -1 if
        // it did not start or crashed.
        auto second_copy = [&](const QString& profile, bool run_events) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kSecondCopyVariable), runtime + QLatin1Char('|') + profile);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            if (!child.waitForStarted())
                return -1;
            // qWait() runs this process's event loop, so the first guard can receive and answer
            // the child's request. waitForFinished() blocks without running it, which makes this
            // copy look hung.
            if (run_events) {
                QElapsedTimer waited;
                waited.start();
                while (child.state() != QProcess::NotRunning && waited.elapsed() < 60000)
                    QTest::qWait(20);
            }
            child.waitForFinished(60000);
            return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        };
        auto first = std::make_unique<InstanceGuard>();
        int raised = 0;
        connect(first.get(), &InstanceGuard::raise_requested, this, [&] { ++raised; });
        QCOMPARE(first->claim(runtime, path_), InstanceGuard::Claim::First);

        QCOMPARE(second_copy(path_, true), int(InstanceGuard::Claim::RaisedOther));
        QCOMPARE(raised, 1);
        // Without this copy's event loop running, nobody answers.
        QCOMPARE(second_copy(path_, false), int(InstanceGuard::Claim::OtherNotAnswering));
        // The runtime folder is the same, so the profile path alone keeps the two apart.
        QCOMPARE(second_copy(dir_.filePath(QStringLiteral("other/orvan.ini")), false),
                 int(InstanceGuard::Claim::First));

        // Ending the guard gives up the claim, with no leftover that would block the next start.
        first.reset();
        QCOMPARE(second_copy(path_, false), int(InstanceGuard::Claim::First));
    }

    // A file without the header: nothing in it is a profile, and the first
    // save adds the section once, keeping every line there was.
    void a_save_into_a_file_without_the_header_keeps_its_lines()
    {
        const QByteArray file = "CSam=" + letters_with({1}).toLatin1() + "\r\nnotes\r\n";
        write_all(path_, file);
        QString progress = kFresh;
        // The CSam line above the header is not in the section, so its letter 1 is not merged: the
        // new entry has nothing done.
        QVERIFY(save_progress(test_state().profile.profile_path, QStringLiteral("CSam"), progress));
        QCOMPARE(read_all(path_), file + "[orvan]\r\nCSam=" + kFresh.toLatin1() + "\r\n");
        QCOMPARE(read_profile_list(path_).size(), 1);
        // csam is the same key in another case; it must update the entry, not add a second.
        QVERIFY(save_progress(test_state().profile.profile_path, QStringLiteral("csam"), progress));
        QCOMPARE(read_profile_list(path_).size(), 1);
    }

    // Each profile sees only its own choices, whatever its name holds, and
    // the profile file is never touched.
    void profile_settings_are_kept_apart()
    {
        const QString settings = dir_.filePath(QStringLiteral("kerbo/profile-settings.ini"));
        write_all(path_, "[orvan]\r\nCSam=ff\r\n");
        const QByteArray profile_before = read_all(path_);
        ProfileSettings sam(settings, QStringLiteral("CSam"));
        // The name holds a slash and text like that of a setting. If names and settings were
        // simply joined, this profile's values could land among those of CSam.
        ProfileSettings odd(settings, QStringLiteral("CSam/read_aloud_auto"));
        ProfileSettings bike(settings, QStringLiteral("BSam"));
        QVERIFY(!sam.flag(kSettingCaptions));
        sam.set_flag(kSettingCaptions, true);
        sam.set_number(kSettingReadAloudRate, 0.25);
        odd.set_flag(kSettingReadAloudAuto, true);
        QVERIFY(sam.saved());
        // A new object on the same file shows that the values were stored, not just held by sam.
        ProfileSettings again(settings, QStringLiteral("CSam"));
        QVERIFY(again.flag(kSettingCaptions));
        QCOMPARE(again.number(kSettingReadAloudRate), 0.25);
        QVERIFY(!again.flag(kSettingReadAloudAuto));
        QVERIFY(!bike.flag(kSettingCaptions));
        // The second argument comes back when nothing is stored; -1 tells that from a rate of 0 or
        // 0.25.
        QCOMPARE(bike.number(kSettingReadAloudRate, -1.0), -1.0);
        QCOMPARE(read_all(path_), profile_before);
    }

    void profile_settings_unwritable_folder_keeps_the_choice_for_the_run()
    {
        write_all(dir_.filePath(QStringLiteral("blocker")), "a file, not a folder");
        ProfileSettings sam(dir_.filePath(QStringLiteral("blocker/profile-settings.ini")),
                            QStringLiteral("CSam"));
        // set_flag() is called without a result to check; saved() tells that the choice did not
        // reach the disk.
        sam.set_flag(kSettingCaptions, true);
        QVERIFY(!sam.saved());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The child roles are checked before the tests are set up; without this a child would run the
    // whole test and start children of its own.
    if (qEnvironmentVariableIsSet(kWriterVariable)) {
        const QStringList parts = qEnvironmentVariable(kWriterVariable).split(QLatin1Char('|'));
        return parts.size() == 3 ? run_writer(parts[0], parts[1], parts[2].toInt()) : 2;
    }
    if (qEnvironmentVariableIsSet(kSecondCopyVariable)) {
        const QStringList parts = qEnvironmentVariable(kSecondCopyVariable).split(QLatin1Char('|'));
        return parts.size() == 2 ? run_second_copy(parts[0], parts[1]) : 100;
    }
    if (qEnvironmentVariableIsSet(kLockerVariable))
        return run_locker(qEnvironmentVariable(kLockerVariable));
    TestProfile test;
    // main() is written out because of the child roles, so what QTEST_MAIN would add is done by
    // hand, here the path of the source for finding test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_profile.moc"
