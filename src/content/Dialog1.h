#pragma once

#include <QDialog>

class QProgressBar;
class QWidget;

// "Loading Questions" dialog shown while a bank is read.
class Dialog1 : public QDialog {
    Q_OBJECT
public:
    explicit Dialog1(QWidget* owner = nullptr);
    void show_loading_progress(int n);
    QProgressBar* ProgressBar1() const { return bar_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QProgressBar* bar_;
};

// Reads the bank of the current mode into the question table with the
// loading dialog, and returns the number of questions. A missing or malformed
// bank is reported on `screen` and leaves the table empty (returns 0).
int load_question_bank(QWidget* screen = nullptr);
