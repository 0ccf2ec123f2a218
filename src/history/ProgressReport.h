#pragma once

#include "history_view.h"

#include <QDate>

// Writes the progress report as a PDF: the scores chart, the topic table,
// the last tests and the mistakes still due. `problem` says why it failed.
bool write_progress_report(const QString& path, const HistoryView& view, const QString& profile_name,
                           const QDate& today, QString* problem = nullptr);
