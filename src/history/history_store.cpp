#include "history_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace {

// Each version's statements, applied in order from the one the file has.
// Never change a step that has shipped: add the next one.
const QList<QStringList>& migrations()
{
    static const QList<QStringList> steps = {
        // 1: the first release.
        {
            QStringLiteral("CREATE TABLE profiles(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE)"),
            QStringLiteral(
                "CREATE TABLE answers(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, bank TEXT NOT NULL,"
                " question INTEGER NOT NULL, letters TEXT NOT NULL, correct INTEGER NOT NULL,"
                " kind TEXT NOT NULL, at INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX answers_by_question ON answers(profile, bank, question, at)"),
            QStringLiteral(
                "CREATE TABLE tests(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, bank TEXT NOT NULL,"
                " kind TEXT NOT NULL, topic TEXT NOT NULL, score INTEGER NOT NULL, length INTEGER NOT NULL,"
                " passed INTEGER NOT NULL, finished INTEGER NOT NULL, seconds INTEGER NOT NULL,"
                " at INTEGER NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE clips(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, clip TEXT NOT NULL,"
                " context TEXT NOT NULL, points INTEGER NOT NULL, clicks INTEGER NOT NULL,"
                " void_reason TEXT NOT NULL, detail TEXT NOT NULL, at INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX clips_by_clip ON clips(profile, clip, at)"),
            QStringLiteral("CREATE TABLE hazard_tests(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL,"
                           " total INTEGER NOT NULL, maximum INTEGER NOT NULL, pass_mark INTEGER NOT NULL,"
                           " passed INTEGER NOT NULL, at INTEGER NOT NULL)"),
        },
        // 2: the questions' texts for the mistakes list, tests' pass marks for
        // the chart, each answer's local day for the review schedule, and a
        // running tally per question so the screens need not read every answer.
        {
            QStringLiteral(
                "CREATE TABLE questions(bank TEXT NOT NULL, question INTEGER NOT NULL, topic TEXT NOT NULL,"
                " text TEXT NOT NULL, explanation TEXT NOT NULL, correct_text TEXT NOT NULL,"
                " PRIMARY KEY(bank, question)) WITHOUT ROWID"),
            QStringLiteral("ALTER TABLE tests ADD COLUMN pass_mark INTEGER NOT NULL DEFAULT 0"),
            QStringLiteral("CREATE INDEX tests_by_time ON tests(profile, at)"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN day INTEGER NOT NULL DEFAULT 0"),
            // Julian day numbers as QDate counts them (days start at local midnight).
            QStringLiteral("UPDATE answers SET day ="
                           " CAST(julianday(date(at / 1000, 'unixepoch', 'localtime')) + 0.5 AS INTEGER)"),
            QStringLiteral(
                "CREATE TABLE question_stats(profile INTEGER NOT NULL, bank TEXT NOT NULL,"
                " question INTEGER NOT NULL, answered INTEGER NOT NULL, right INTEGER NOT NULL,"
                " times_wrong INTEGER NOT NULL, last_wrong INTEGER NOT NULL, wrong_letters TEXT NOT NULL,"
                " review_step INTEGER NOT NULL DEFAULT 0, due_day INTEGER NOT NULL DEFAULT 0,"
                " last_right_day INTEGER NOT NULL DEFAULT 0,"
                " PRIMARY KEY(profile, bank, question)) WITHOUT ROWID"),
            QStringLiteral(
                "INSERT INTO question_stats(profile, bank, question, answered, right, times_wrong,"
                " last_wrong, wrong_letters) SELECT profile, bank, question, COUNT(*), SUM(correct),"
                " SUM(1 - correct), MAX(CASE WHEN correct = 0 THEN at ELSE 0 END), '' FROM answers"
                " GROUP BY profile, bank, question"),
            QStringLiteral("UPDATE question_stats SET wrong_letters = (SELECT letters FROM answers a"
                           " WHERE a.profile = question_stats.profile AND a.bank = question_stats.bank"
                           " AND a.question = question_stats.question AND a.correct = 0"
                           " ORDER BY a.at DESC LIMIT 1) WHERE times_wrong > 0"),
        },
    };
    return steps;
}

std::atomic<int> connection_counter{0};

// Text columns are NOT NULL; a null QString would bind as NULL.
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

qint64 stamp(const QDateTime& when)
{
    return (when.isValid() ? when : QDateTime::currentDateTime()).toMSecsSinceEpoch();
}

QDateTime from_stamp(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

QString context_word(ClipContext c)
{
    switch (c) {
    case ClipContext::MockTest:
        return QStringLiteral("mock");
    case ClipContext::Assessment:
        return QStringLiteral("assessment");
    case ClipContext::Library:
        return QStringLiteral("library");
    }
    return QStringLiteral("mock");
}

ClipContext context_of(const QString& word)
{
    if (word == QLatin1String("assessment"))
        return ClipContext::Assessment;
    if (word == QLatin1String("library"))
        return ClipContext::Library;
    return ClipContext::MockTest;
}

QString void_word(HazardVoidReason r)
{
    switch (r) {
    case HazardVoidReason::None:
        return QString();
    case HazardVoidReason::Rhythm:
        return QStringLiteral("rhythm");
    case HazardVoidReason::TooManyClicks:
        return QStringLiteral("too many clicks");
    }
    return QString();
}

HazardVoidReason void_of(const QString& word)
{
    if (word == QLatin1String("rhythm"))
        return HazardVoidReason::Rhythm;
    if (word == QLatin1String("too many clicks"))
        return HazardVoidReason::TooManyClicks;
    return HazardVoidReason::None;
}

template <typename T> QJsonArray json_array(const T& values)
{
    QJsonArray a;
    for (const auto& v : values)
        a.append(v);
    return a;
}

QString clip_detail(const HazardClipRecord& r)
{
    QJsonObject o;
    o[QStringLiteral("pool")] = r.pool_entry;
    o[QStringLiteral("length")] = r.clip_length;
    o[QStringLiteral("start")] = json_array(r.window_start);
    o[QStringLiteral("end")] = json_array(r.window_end);
    o[QStringLiteral("clicks")] = json_array(r.click_times);
    o[QStringLiteral("scoring")] = json_array(r.scoring_click);
    o[QStringLiteral("window_points")] = json_array(r.window_points);
    o[QStringLiteral("max")] = r.max_points;
    o[QStringLiteral("void_clicks")] = r.void_info.clicks;
    o[QStringLiteral("void_span")] = r.void_info.span;
    o[QStringLiteral("problem")] = r.problem;
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void read_clip_detail(const QString& text, HazardClipRecord& r)
{
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    r.pool_entry = o.value(QStringLiteral("pool")).toInt();
    r.clip_length = o.value(QStringLiteral("length")).toDouble();
    for (int i = 0; i < 2; ++i) {
        r.window_start[size_t(i)] = o.value(QStringLiteral("start")).toArray().at(i).toDouble();
        r.window_end[size_t(i)] = o.value(QStringLiteral("end")).toArray().at(i).toDouble();
        r.scoring_click[size_t(i)] = o.value(QStringLiteral("scoring")).toArray().at(i).toInt(-1);
        r.window_points[size_t(i)] = o.value(QStringLiteral("window_points")).toArray().at(i).toInt();
    }
    for (const QJsonValue& v : o.value(QStringLiteral("clicks")).toArray())
        r.click_times << v.toDouble();
    r.max_points = o.value(QStringLiteral("max")).toInt();
    r.void_info.clicks = o.value(QStringLiteral("void_clicks")).toInt();
    r.void_info.span = o.value(QStringLiteral("void_span")).toDouble();
    r.problem = o.value(QStringLiteral("problem")).toString();
}

bool is_damage(const QSqlError& e)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB.
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

bool is_busy(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

ReviewState review_from_columns(int step, qint64 due_day, qint64 last_right_day)
{
    ReviewState r;
    r.on_list = due_day > 0;
    r.step = step;
    if (due_day > 0)
        r.due = QDate::fromJulianDay(due_day);
    if (last_right_day > 0)
        r.last_right = QDate::fromJulianDay(last_right_day);
    return r;
}
} // namespace

bool rebuild_review_states(QSqlDatabase& db)
{
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT profile, bank, question, day, correct FROM answers"
                                  " ORDER BY profile, bank, question, at, id")))
        return false;
    QSqlQuery write(db);
    if (!write.prepare(
            QStringLiteral("UPDATE question_stats SET review_step = ?, due_day = ?, last_right_day = ?"
                           " WHERE profile = ? AND bank = ? AND question = ?")))
        return false;
    struct Key {
        qint64 profile = -1;
        QString bank;
        qint64 question = 0;
        bool operator==(const Key& o) const
        {
            return profile == o.profile && question == o.question && bank == o.bank;
        }
    };
    Key current;
    ReviewState state;
    bool ok = true;
    auto flush = [&] {
        write.addBindValue(state.step);
        write.addBindValue(state.on_list ? state.due.toJulianDay() : qint64(0));
        write.addBindValue(state.last_right.isValid() ? state.last_right.toJulianDay() : qint64(0));
        write.addBindValue(current.profile);
        write.addBindValue(current.bank);
        write.addBindValue(current.question);
        ok = write.exec() && ok;
    };
    while (read.next()) {
        const Key key{read.value(0).toLongLong(), read.value(1).toString(), read.value(2).toLongLong()};
        if (!(key == current)) {
            if (current.profile >= 0)
                flush();
            current = key;
            state = ReviewState{};
        }
        state =
            review_step(state, {QDate::fromJulianDay(read.value(3).toLongLong()), read.value(4).toBool()});
    }
    if (current.profile >= 0)
        flush();
    return ok;
}

QString default_history_folder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/kerbo");
}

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
    profile_ids_.clear();
    questions_kept_.clear();
    if (mode_ == Mode::Closed && !QSqlDatabase::contains(connection_))
        return;
    if (QSqlDatabase::contains(connection_)) {
        {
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
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(connection_);
                return false;
            }
        }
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
        if (QFileInfo::exists(aside))
            aside += QStringLiteral("-") + QTime::currentTime().toString(QStringLiteral("HHmmss"));
        if (!QFile::rename(path, aside))
            return false;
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
    const int now = again.value(0).toInt();
    for (int v = now; v < kHistorySchemaVersion; ++v) {
        for (const QString& statement : migrations().at(v)) {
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
        if (is_busy(error))
            continue;
        if (is_damage(error)) {
            close();
            if (open() != Mode::Closed)
                continue;
        }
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
    last_error_ = q.lastError();
    return false;
}

bool HistoryStore::record_answer(const QString& profile, const AnswerRecord& a)
{
    return write([&] {
        const qint64 id = profile_id(profile, true);
        if (id < 0)
            return false;
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery q(db);
        if (!questions_kept_.contains(a.question) && !a.text.isEmpty()) {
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
        const qint64 id = profile_id(profile, false);
        if (id < 0)
            return true;
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        for (const char* table : {"answers", "question_stats", "tests", "clips", "hazard_tests"}) {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE profile = ?").arg(QLatin1String(table)));
            q.addBindValue(id);
            if (!run(q))
                return false;
        }
        return true;
    });
}

int HistoryStore::best_points(const QString& profile_key, const QString& clip) const
{
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return -1;
    const qint64 id = profile_id(profile_key, false);
    if (id < 0)
        return -1;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT MAX(points) FROM clips WHERE profile = ? AND clip = ?"));
    q.addBindValue(id);
    q.addBindValue(clip);
    if (!q.exec() || !q.next() || q.value(0).isNull())
        return -1;
    return q.value(0).toInt();
}

QList<ClipAttempt> HistoryStore::clip_attempts(const QString& profile_key, const QString& clip) const
{
    QList<ClipAttempt> out;
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return out;
    const qint64 id = profile_id(profile_key, false);
    if (id < 0)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT context, points, void_reason, detail, at FROM clips"
                             " WHERE profile = ? AND clip = ? ORDER BY at DESC, id DESC"));
    q.addBindValue(id);
    q.addBindValue(clip);
    if (!q.exec())
        return out;
    while (q.next()) {
        ClipAttempt a;
        a.clip = clip;
        a.context = context_of(q.value(0).toString());
        read_clip_detail(q.value(3).toString(), a.record);
        a.record.played = true;
        a.record.points = q.value(1).toInt();
        a.record.void_info.reason = void_of(q.value(2).toString());
        a.when = from_stamp(q.value(4).toLongLong());
        out << a;
    }
    return out;
}

QList<TestRecord> HistoryStore::tests(const QString& profile, const QString& kind) const
{
    QList<TestRecord> out;
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return out;
    const qint64 id = profile_id(profile, false);
    if (id < 0)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT bank, kind, topic, score, length, pass_mark, passed, finished, seconds, at"
                       " FROM tests WHERE profile = ? AND (? = '' OR kind = ?) ORDER BY at, id"));
    q.addBindValue(id);
    q.addBindValue(kind.isNull() ? QStringLiteral("") : kind);
    q.addBindValue(kind.isNull() ? QStringLiteral("") : kind);
    if (!q.exec())
        return out;
    while (q.next()) {
        TestRecord t;
        t.bank = q.value(0).toString();
        t.kind = q.value(1).toString();
        t.topic = q.value(2).toString();
        t.score = q.value(3).toInt();
        t.length = q.value(4).toInt();
        t.pass_mark = q.value(5).toInt();
        t.passed = q.value(6).toBool();
        t.finished = q.value(7).toBool();
        t.seconds = q.value(8).toInt();
        t.when = from_stamp(q.value(9).toLongLong());
        out << t;
    }
    return out;
}

QList<HazardTotalRecord> HistoryStore::hazard_totals(const QString& profile) const
{
    QList<HazardTotalRecord> out;
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return out;
    const qint64 id = profile_id(profile, false);
    if (id < 0)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT total, maximum, pass_mark, passed, at FROM hazard_tests WHERE profile = ? ORDER BY at, id"));
    q.addBindValue(id);
    if (!q.exec())
        return out;
    while (q.next()) {
        HazardTotalRecord t;
        t.total = q.value(0).toInt();
        t.maximum = q.value(1).toInt();
        t.pass_mark = q.value(2).toInt();
        t.passed = q.value(3).toBool();
        t.when = from_stamp(q.value(4).toLongLong());
        out << t;
    }
    return out;
}

QList<TopicAccuracy> HistoryStore::topic_accuracy(const QString& profile, const QString& bank) const
{
    QList<TopicAccuracy> out;
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return out;
    const qint64 id = profile_id(profile, false);
    if (id < 0)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT s.topic, SUM(t.answered), SUM(t.right) FROM question_stats t"
                             " JOIN questions s ON s.bank = t.bank AND s.question = t.question"
                             " WHERE t.profile = ? AND t.bank = ? GROUP BY s.topic"));
    q.addBindValue(id);
    q.addBindValue(bank);
    if (!q.exec())
        return out;
    while (q.next()) {
        TopicAccuracy t;
        t.topic = q.value(0).toString();
        t.answered = q.value(1).toInt();
        t.right = q.value(2).toInt();
        if (!t.topic.isEmpty())
            out << t;
    }
    std::stable_sort(out.begin(), out.end(), [](const TopicAccuracy& a, const TopicAccuracy& b) {
        return a.percent() < b.percent() || (a.percent() == b.percent() && a.topic < b.topic);
    });
    return out;
}

QList<qint64> HistoryStore::due_questions(const QString& profile, const QString& bank,
                                          const QDate& today) const
{
    QList<qint64> out;
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return out;
    const qint64 id = profile_id(profile, false);
    if (id < 0)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT question FROM question_stats WHERE profile = ? AND bank = ?"
                             " AND due_day > 0 AND due_day <= ? ORDER BY due_day, last_wrong"));
    q.addBindValue(id);
    q.addBindValue(bank);
    q.addBindValue(today.toJulianDay());
    if (!q.exec())
        return out;
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

QList<MistakeEntry> HistoryStore::mistakes(const QString& profile, const QString& bank) const
{
    QList<MistakeEntry> out;
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return out;
    const qint64 id = profile_id(profile, false);
    if (id < 0)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT t.question, t.last_wrong, t.wrong_letters, t.times_wrong, s.topic, s.text,"
                       " s.explanation, s.correct_text FROM question_stats t"
                       " LEFT JOIN questions s ON s.bank = t.bank AND s.question = t.question"
                       " WHERE t.profile = ? AND t.bank = ? AND t.times_wrong > 0"
                       " ORDER BY t.last_wrong DESC"));
    q.addBindValue(id);
    q.addBindValue(bank);
    if (!q.exec())
        return out;
    while (q.next()) {
        MistakeEntry m;
        m.question = q.value(0).toLongLong();
        m.bank = bank;
        m.when = from_stamp(q.value(1).toLongLong());
        m.letters = q.value(2).toString();
        m.times_wrong = q.value(3).toInt();
        m.topic = q.value(4).toString();
        m.text = q.value(5).toString();
        m.explanation = q.value(6).toString();
        m.correct_text = q.value(7).toString();
        out << m;
    }
    return out;
}

int HistoryStore::answer_count(const QString& profile) const
{
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return 0;
    const qint64 id = profile_id(profile, false);
    if (id < 0)
        return 0;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM answers WHERE profile = ?"));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}
