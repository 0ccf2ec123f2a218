#pragma once

#include "ProgressEntry.h"

#include <QWidget>

#include <functional>

class HistoryStore;
class PictureButton;
class QLabel;

// The way into "Your progress", with the count of mistakes due beneath it.
// The count is read once the screen is up, so showing the screen never waits
// for the history to open.
class ProgressButton : public QWidget {
    Q_OBJECT
public:
    ProgressButton(QWidget* parent, HistoryStore& store, std::function<ProgressProfile()> who,
                   bool show_due = true);

    // After a sign-in: shown only with a profile; the count read afresh.
    void refresh();
    PictureButton* button() const { return button_; }

private:
    void show_due_count();

    HistoryStore& store_;
    std::function<ProgressProfile()> who_;
    PictureButton* button_ = nullptr;
    QLabel* due_ = nullptr;
};
