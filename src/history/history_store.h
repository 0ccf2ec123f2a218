#pragma once

#include "history/clip_history.h"
#include "history_records.h"
#include "review_schedule.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QSqlDatabase;
class QSqlQuery;

// The folder the history lives in: $XDG_DATA_HOME/kerbo (~/.local/share/kerbo).
QString default_history_folder();

inline const QString kHistoryFileName = QStringLiteral("history.sqlite");
// The schema this build writes. Each version adds a forward migration.
inline constexpr int kHistorySchemaVersion = 2;

// Every profile's history in one SQLite database per user. Opened when first
// needed; each record is written in a transaction of its own when it happens.
// A damaged file is moved aside and a new one started; a folder that cannot
// be written keeps this run's records in memory; a file from a newer version
// is only read. Each of these is told once through the message handler.
class HistoryStore : public ClipHistory {
public:
    enum class Mode { Closed, File, ReadOnly, Memory };

    explicit HistoryStore(QString folder = default_history_folder());
    ~HistoryStore() override;
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    void set_message_handler(std::function<void(const QString&)> handler);
    Mode mode() const { return mode_; }
    QString file_path() const;
    // Opens the database now if it is not open yet.
    Mode open();
    // Closes it; the next record or look opens it again.
    void close();

    bool record_answer(const QString& profile, const AnswerRecord& answer);
    bool record_test(const QString& profile, const TestRecord& test);
    bool record_hazard_total(const QString& profile, const HazardTotalRecord& total);
    // Forgets everything kept for the profile.
    bool clear_profile(const QString& profile);

    // ClipHistory
    void record_clip(const QString& profile_key, const ClipAttempt& attempt) override;
    int best_points(const QString& profile_key, const QString& clip) const override;
    QList<ClipAttempt> clip_attempts(const QString& profile_key, const QString& clip) const override;

    // Oldest first; `kind` empty for every kind.
    QList<TestRecord> tests(const QString& profile, const QString& kind = QString()) const;
    QList<HazardTotalRecord> hazard_totals(const QString& profile) const;
    // Weakest first.
    QList<TopicAccuracy> topic_accuracy(const QString& profile, const QString& bank) const;
    // The questions due on `today`, the longest overdue first.
    QList<qint64> due_questions(const QString& profile, const QString& bank, const QDate& today) const;
    // Every question ever answered wrong, the latest mistake first.
    QList<MistakeEntry> mistakes(const QString& profile, const QString& bank) const;
    int answer_count(const QString& profile) const;

private:
    bool open_file();
    bool open_memory();
    bool prepare_schema(bool* newer);
    bool write(const std::function<bool()>& body);
    bool run(QSqlQuery& q);
    void tell(const QString& text);
    qint64 profile_id(const QString& profile, bool create) const;
    // A read of one profile's rows: `sql` takes the profile's id as its first
    // value and `values` after it. Null when the store is closed, the profile
    // has no rows yet, or the query fails: the reads then answer "nothing".
    std::unique_ptr<QSqlQuery> profile_query(const QString& profile, const QString& sql,
                                             const QVariantList& values = {}) const;

    QString folder_;
    QString connection_;
    Mode mode_ = Mode::Closed;
    std::function<void(const QString&)> tell_;
    mutable QHash<QString, qint64> profile_ids_;
    QSet<qint64> questions_kept_;
    QSqlError last_error_;
};
