#pragma once

#include "history_records.h"

#include <QDate>
#include <QList>
#include <QStringList>

class HistoryStore;

// Everything "Your progress" and the report show of one profile, read at once.
struct HistoryView {
    QString profile;
    QString bank;
    QList<TestRecord> tests;         // oldest first
    QList<HazardTotalRecord> hazard; // oldest first
    QList<TopicAccuracy> topics;     // weakest first
    QStringList summary;
    QList<qint64> due;            // most overdue first
    QList<MistakeEntry> mistakes; // latest first
};

HistoryView load_history_view(const HistoryStore& store, const QString& profile, const QString& bank,
                              const QDate& today);

// The mistakes that are due, in the order they are due.
QList<MistakeEntry> due_mistakes(const HistoryView& view);

// "Mock test", "Topic: Alertness", ... as the tests' table names a test.
QString test_description(const TestRecord& test);
