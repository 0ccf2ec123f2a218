/*
 * Keeps the learning history in an SQLite file and turns to a memory database when the file cannot
 * be used. The recording methods and clear_profile() hand their statements as a function to
 * write(), which opens the database on first use, wraps them in one transaction and deals with
 * failure. open() settles the mode: File, ReadOnly for a file with a newer schema, or Memory.
 * prepare_schema() brings the tables up to date before anything is recorded. The caches of profile
 * ids and kept questions describe the current database, so they are emptied when it is closed or a
 * transaction fails.
 */
#include "history_store.h"

#include "clip_detail.h"
#include "history_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> connection_counter{0};

// Text columns are NOT NULL; a null QString would bind as NULL.
QString text(const QString& s)
{
    // Tests isNull(), not isEmpty(): the empty literal is a non-null string, which binds as '' and
    // satisfies the column.
    return s.isNull() ? QStringLiteral("") : s;
}

qint64 stamp(const QDateTime& when)
{
    // Milliseconds since 1970 in UTC, so sorting by time does not depend on the time zone.
    return (when.isValid() ? when : QDateTime::currentDateTime()).toMSecsSinceEpoch();
}

bool is_damage(const QSqlError& e)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB.
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

bool is_busy(const QSqlError& e)
{
    // 5 is SQLITE_BUSY and 6 is SQLITE_LOCKED: the database or a table is in use, so the same
    // transaction may succeed later.
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}
} // namespace

QString default_history_folder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/kerbo");
}

// Opens nothing yet. Qt registers connections by name for the whole process, and adding a name
// again replaces the first, so each store takes the next number: kerbo_history_0, then
// kerbo_history_1.
HistoryStore::HistoryStore(QString folder)
    : folder_(std::move(folder)),
      connection_(QStringLiteral("kerbo_history_%1").arg(connection_counter.fetch_add(1)))
{
}

HistoryStore::~HistoryStore()
{
    // Past the application's end Qt SQL is gone; the recorder closed us then.
    if (QCoreApplication::instance())
        close();
}

void HistoryStore::set_message_handler(std::function<void(const QString&)> handler)
{
    tell_ = std::move(handler);
}

QString HistoryStore::file_path() const
{
    return folder_ + QLatin1Char('/') + kHistoryFileName;
}

void HistoryStore::tell(const QString& text)
{
    if (tell_)
        tell_(text);
}

void HistoryStore::close()
{
    // Row ids belong to one database; carried over to another, they could file answers under the
    // wrong profile.
    profile_ids_.clear();
    questions_kept_.clear();
    // The mode alone is not enough: a failed open in open_memory() leaves a registered connection
    // while the mode is Closed.
    if (mode_ == Mode::Closed && !QSqlDatabase::contains(connection_))
        return;
    if (QSqlDatabase::contains(connection_)) {
        {
            // The inner block destroys this handle before removeDatabase(), which needs the
            // connection to be out of use. The false keeps database() from opening it again.
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
    mode_ = Mode::Closed;
}

HistoryStore::Mode HistoryStore::open()
{
    if (mode_ != Mode::Closed)
        return mode_;
    // open_file() also returns false after a read-only open, so the mode tells that case from a
    // real failure.
    if (!open_file() && mode_ != Mode::ReadOnly) {
        open_memory();
        tell(QStringLiteral(
                 "Your history cannot be saved in %1, so this session's answers are kept only until "
                 "you quit. Your progress chart is saved as usual.")
                 .arg(QDir::toNativeSeparators(folder_)));
    }
    return mode_;
}

bool HistoryStore::open_file()
{
    if (!QDir().mkpath(folder_))
        return false;
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = file_path();
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!QFileInfo::exists(path)) {
            QFile f(path);
            // Created empty here so that it has owner-only permissions before data is written;
            // SQLite takes an empty file as a new database with user_version 0. NewOnly fails
            // rather than truncate a file another process has just made.
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                return false;
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            if (!db.open()) {
                // Replacing the handle releases the connection, which must happen before its name
                // is removed.
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(connection_);
                return false;
            }
        }
        // Set before prepare_schema(), which reads the mode to decide on write-ahead logging.
        mode_ = Mode::File;
        bool newer = false;
        if (prepare_schema(&newer))
            return true;
        close();
        if (newer) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
            if (db.open()) {
                mode_ = Mode::ReadOnly;
                tell(QStringLiteral("Your history was saved by a newer version of this program. It is shown, "
                                    "but this session's answers are not added to it."));
                return false;
            }
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection_);
            return false;
        }
        if (attempt > 0 || !QFileInfo::exists(path))
            return false;
        // Unreadable as a database: keep it for a closer look and start afresh.
        QString aside = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
        // QFile::rename() does not overwrite, so a second file set aside on the same day gets the
        // time in its name too.
        if (QFileInfo::exists(aside))
            aside += QStringLiteral("-") + QTime::currentTime().toString(QStringLiteral("HHmmss"));
        if (!QFile::rename(path, aside))
            return false;
        // The log and shared-memory files belong to the old database and must not lie beside the
        // new one. They may not exist, so the results are ignored.
        for (const char* suffix : {"-wal", "-shm"})
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
        tell(
            QStringLiteral("Your history file was damaged. It has been kept as %1 and a new history started.")
                .arg(QFileInfo(aside).fileName()));
    }
    return false;
}

bool HistoryStore::open_memory()
{
    // The memory database takes over the same connection name, so the earlier connection has to go
    // first.
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        return false;
    mode_ = Mode::Memory;
    bool newer = false;
    return prepare_schema(&newer);
}

bool HistoryStore::prepare_schema(bool* newer)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return false;
    const int version = q.value(0).toInt();
    // A header that reads but a catalogue that does not is damage too.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
        return false;
    if (version > kHistorySchemaVersion) {
        *newer = true;
        return false;
    }
    // The journal mode cannot switch to WAL inside a transaction, so this comes before the
    // migration. A memory database does not support WAL and skips it.
    if (mode_ == Mode::File) {
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return false;
        // In WAL a commit survives the program being killed; only a power cut
        // may lose the last few.
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    if (version == kHistorySchemaVersion)
        return true;
    if (!db.transaction())
        return false;
    QSqlQuery again(db);
    // Another copy may have migrated meanwhile.
    if (!again.exec(QStringLiteral("PRAGMA user_version")) || !again.next()) {
        db.rollback();
        return false;
    }
    // The version read inside the transaction decides where to begin: 0 starts at the first step,
    // 1 at index 1, and a file already brought up to date runs none.
    const int now = again.value(0).toInt();
    for (int v = now; v < kHistorySchemaVersion; ++v) {
        for (const QString& statement : history_migrations().at(v)) {
            if (!again.exec(statement)) {
                db.rollback();
                return false;
            }
        }
        // The review schedule's state per question, from the answers kept so far.
        if (v == 1 && !rebuild_review_states(db)) {
            db.rollback();
            return false;
        }
    }
    if (!again.exec(QStringLiteral("PRAGMA user_version=%1").arg(kHistorySchemaVersion))) {
        db.rollback();
        return false;
    }
    return db.commit();
}

qint64 HistoryStore::profile_id(const QString& profile, bool create) const
{
    const auto found = profile_ids_.constFind(profile);
    if (found != profile_ids_.constEnd())
        return found.value();
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    // INSERT OR IGNORE leaves an existing key alone, so the SELECT below finds the id of old and
    // new profiles alike. Without create, an unknown profile gives -1 and no row is added.
    if (create) {
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO profiles(key) VALUES(?)"));
        q.addBindValue(profile);
        if (!q.exec())
            return -1;
    }
    q.prepare(QStringLiteral("SELECT id FROM profiles WHERE key = ?"));
    q.addBindValue(profile);
    if (!q.exec() || !q.next())
        return -1;
    const qint64 id = q.value(0).toLongLong();
    profile_ids_.insert(profile, id);
    return id;
}

// The body must be repeatable, because it can run up to three times, and must return false when a
// statement fails. A true result means its work was committed.
bool HistoryStore::write(const std::function<bool()>& body)
{
    if (open() == Mode::ReadOnly)
        return false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QSqlError error;
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            last_error_ = QSqlError();
            if (db.transaction()) {
                if (body() && db.commit())
                    return true;
                // run() saves a query's own error; a failed commit leaves none there, so the
                // connection is asked. Both are read before rollback() can replace them.
                error = last_error_.isValid() ? last_error_ : db.lastError();
                db.rollback();
            } else {
                error = db.lastError();
            }
        }
        // Ids and kept questions of a rolled-back transaction are not in the file.
        profile_ids_.clear();
        questions_kept_.clear();
        if (mode_ != Mode::File)
            return false;
        // The waiting is done by the connection's busy timeout of 10,000 ms, so the loop adds no
        // pause of its own.
        if (is_busy(error))
            continue;
        if (is_damage(error)) {
            // Closing makes open() examine the file again, which can set it aside and start a new
            // one for the next pass.
            close();
            if (open() != Mode::Closed)
                continue;
        }
        // Other errors, such as a full disk, move the session to memory, where the body is
        // repeated while attempts remain. Rows already in the file stay there and are not copied
        // over.
        open_memory();
        tell(QStringLiteral("Your history could not be saved (%1), so this session's answers are kept only "
                            "until you quit. Your progress chart is saved as usual.")
                 .arg(error.text().isEmpty() ? QStringLiteral("the disk may be full") : error.text()));
    }
    return false;
}

bool HistoryStore::run(QSqlQuery& q)
{
    if (q.exec())
        return true;
    // Saved here because the query is local to the body and is gone by the time write() looks for
    // the reason.
    last_error_ = q.lastError();
    return false;
}

bool HistoryStore::record_answer(const QString& profile, const AnswerRecord& a)
{
    // Question text, answer and tally share one transaction, so a failed statement cannot leave
    // the tally out of step with the answers.
    return write([&] {
        const qint64 id = profile_id(profile, true);
        if (id < 0)
            return false;
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery q(db);
        if (!questions_kept_.contains(a.question) && !a.text.isEmpty()) {
            // On conflict, text and correct_text stay as first stored, since the question's key is
            // computed from them. Topic and explanation are not part of the key and are refreshed.
            q.prepare(QStringLiteral("INSERT INTO questions(bank, question, topic, text, explanation, "
                                     "correct_text) VALUES(?,?,?,?,?,?)"
                                     " ON CONFLICT(bank, question) DO UPDATE SET topic = excluded.topic,"
                                     " explanation = excluded.explanation"));
            q.addBindValue(text(a.bank));
            q.addBindValue(a.question);
            q.addBindValue(text(a.topic));
            q.addBindValue(text(a.text));
            q.addBindValue(text(a.explanation));
            q.addBindValue(text(a.correct_text));
            if (!run(q))
                return false;
            questions_kept_.insert(a.question);
        }
        // Fixed once so that the time and the day come from the same moment; two clock readings
        // around midnight could disagree.
        const QDateTime when = a.when.isValid() ? a.when : QDateTime::currentDateTime();
        q.prepare(
            QStringLiteral("INSERT INTO answers(profile, bank, question, letters, correct, kind, at, day)"
                           " VALUES(?,?,?,?,?,?,?,?)"));
        q.addBindValue(id);
        q.addBindValue(text(a.bank));
        q.addBindValue(a.question);
        q.addBindValue(text(a.letters));
        q.addBindValue(a.correct ? 1 : 0);
        q.addBindValue(text(a.test_kind));
        q.addBindValue(stamp(when));
        q.addBindValue(when.date().toJulianDay());
        if (!run(q))
            return false;
        // Stays blank for a question with no row yet. The old state has to be read before the
        // upsert below overwrites it.
        ReviewState review;
        q.prepare(QStringLiteral("SELECT review_step, due_day, last_right_day FROM question_stats"
                                 " WHERE profile = ? AND bank = ? AND question = ?"));
        q.addBindValue(id);
        q.addBindValue(text(a.bank));
        q.addBindValue(a.question);
        if (!run(q))
            return false;
        if (q.next())
            review =
                review_from_columns(q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toLongLong());
        review = review_step(review, {when.date(), a.correct});
        q.finish();
        // No columns are named, so the values follow the table's order, with the literal 1 as
        // answered. The SET expressions see the old row: with last_wrong 5000, a wrong answer
        // stamped 4000 adds 1 to times_wrong but leaves the letters and 5000 in place. A right
        // answer brings 0 for both times_wrong and last_wrong, so it changes neither.
        q.prepare(QStringLiteral(
            "INSERT INTO question_stats VALUES(?,?,?,1,?,?,?,?,?,?,?) ON CONFLICT(profile, bank, question) "
            "DO UPDATE"
            " SET answered = answered + 1, right = right + excluded.right,"
            " times_wrong = times_wrong + excluded.times_wrong,"
            " wrong_letters = CASE WHEN excluded.last_wrong >= last_wrong AND excluded.times_wrong > 0"
            "  THEN excluded.wrong_letters ELSE wrong_letters END,"
            " last_wrong = MAX(last_wrong, excluded.last_wrong), review_step = excluded.review_step,"
            " due_day = excluded.due_day, last_right_day = excluded.last_right_day"));
        q.addBindValue(id);
        q.addBindValue(text(a.bank));
        q.addBindValue(a.question);
        q.addBindValue(a.correct ? 1 : 0);
        q.addBindValue(a.correct ? 0 : 1);
        q.addBindValue(a.correct ? qint64(0) : stamp(when));
        q.addBindValue(a.correct ? QStringLiteral("") : text(a.letters));
        q.addBindValue(review.step);
        q.addBindValue(review.on_list ? review.due.toJulianDay() : qint64(0));
        q.addBindValue(review.last_right.isValid() ? review.last_right.toJulianDay() : qint64(0));
        return run(q);
    });
}

bool HistoryStore::record_test(const QString& profile, const TestRecord& t)
{
    return write([&] {
        const qint64 id = profile_id(profile, true);
        if (id < 0)
            return false;
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        // The columns are named because pass_mark was added by a later step and stands last in the
        // table, not after length as here.
        q.prepare(
            QStringLiteral("INSERT INTO tests(profile, bank, kind, topic, score, length, pass_mark, passed,"
                           " finished, seconds, at) VALUES(?,?,?,?,?,?,?,?,?,?,?)"));
        q.addBindValue(id);
        q.addBindValue(text(t.bank));
        q.addBindValue(text(t.kind));
        q.addBindValue(text(t.topic));
        q.addBindValue(t.score);
        q.addBindValue(t.length);
        q.addBindValue(t.pass_mark);
        q.addBindValue(t.passed ? 1 : 0);
        q.addBindValue(t.finished ? 1 : 0);
        q.addBindValue(t.seconds);
        q.addBindValue(stamp(t.when));
        return run(q);
    });
}

bool HistoryStore::record_hazard_total(const QString& profile, const HazardTotalRecord& t)
{
    return write([&] {
        const qint64 id = profile_id(profile, true);
        if (id < 0)
            return false;
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        // A missing time is replaced by stamp(), and the pass mark is stored with the total so
        // that a later change of mark does not alter old results.
        q.prepare(QStringLiteral(
            "INSERT INTO hazard_tests(profile, total, maximum, pass_mark, passed, at) VALUES(?,?,?,?,?,?)"));
        q.addBindValue(id);
        q.addBindValue(t.total);
        q.addBindValue(t.maximum);
        q.addBindValue(t.pass_mark);
        q.addBindValue(t.passed ? 1 : 0);
        q.addBindValue(stamp(t.when));
        return run(q);
    });
}

void HistoryStore::record_clip(const QString& profile_key, const ClipAttempt& a)
{
    write([&] {
        const qint64 id = profile_id(profile_key, true);
        if (id < 0)
            return false;
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.prepare(QStringLiteral(
            "INSERT INTO clips(profile, clip, context, points, clicks, void_reason, detail, at)"
            " VALUES(?,?,?,?,?,?,?,?)"));
        q.addBindValue(id);
        q.addBindValue(text(a.clip));
        q.addBindValue(context_word(a.context));
        q.addBindValue(a.record.points);
        // Counts every click, including those that earned nothing, so a voided clip still shows
        // how often the user clicked.
        q.addBindValue(int(a.record.click_times.size()));
        q.addBindValue(text(void_word(a.record.void_info.reason)));
        q.addBindValue(clip_detail(a.record));
        q.addBindValue(stamp(a.when));
        return run(q);
    });
}

bool HistoryStore::clear_profile(const QString& profile)
{
    return write([&] {
        // Looked up without create, so clearing a profile that has no history adds no row and
        // counts as success.
        const qint64 id = profile_id(profile, false);
        if (id < 0)
            return true;
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        // Table names cannot be bound, so they come from this fixed list. The profiles row stays,
        // which keeps the cached id valid, and so does the questions table, whose rows belong to
        // no single profile.
        for (const char* table : {"answers", "question_stats", "tests", "clips", "hazard_tests"}) {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE profile = ?").arg(QLatin1String(table)));
            q.addBindValue(id);
            if (!run(q))
                return false;
        }
        return true;
    });
}
