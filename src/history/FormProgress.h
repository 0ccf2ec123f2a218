#pragma once

#include "history_view.h"
#include "shell/FormRegistry.h"

#include <QDate>

#include <functional>

class HistoryStore;
class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

// What the progress window asks of the rest of the program.
struct ProgressActions {
    std::function<void(const QString& topic)> practise_topic;
    std::function<void(const QList<qint64>& due)> practise_mistakes;
    std::function<void()> go_home;
};

// "Your progress": scores over time, accuracy by topic, the summary, and the
// list of questions ever answered wrong.
class FormProgress : public KForm {
    Q_OBJECT
public:
    FormProgress(HistoryStore& store, QString profile, QString profile_name, QString bank,
                 ProgressActions actions);

    void refresh();
    void show_mistakes();
    void show_overview();
    // Writes the report straight to `path` (the Save dialog calls this).
    bool save_report(const QString& path);
    // "Today" as the history counts days; tests move it.
    void set_today(const QDate& today) { today_ = today; }
    const HistoryView& view() const { return view_; }

private:
    QWidget* build_overview();
    QWidget* build_mistakes();
    void fill_topics();
    void fill_mistakes();
    void show_mistake(int row);
    void ask_save_report();
    void ask_clear();

    HistoryStore& store_;
    QString profile_;
    QString profile_name_;
    QString bank_;
    ProgressActions actions_;
    QDate today_;
    HistoryView view_;

    QStackedWidget* pages_ = nullptr;
    QChartView* chart_view_ = nullptr;
    QLabel* no_chart_ = nullptr;
    QLabel* summary_ = nullptr;
    QWidget* topics_box_ = nullptr;
    QVBoxLayout* topics_layout_ = nullptr;
    QPushButton* practise_ = nullptr;
    QPushButton* practise_from_list_ = nullptr;
    QWidget* clear_card_ = nullptr;
    QPushButton* clear_no_ = nullptr;
    QListWidget* mistakes_list_ = nullptr;
    QTextBrowser* mistake_text_ = nullptr;
    QLabel* status_ = nullptr;
    bool mistakes_filled_ = false;
};
