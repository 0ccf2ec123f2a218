#pragma once

#include <QDialog>

struct QuestionBank;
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

// Reads the bank named `name` (question_bank_name()) into `bank` with the
// loading dialog, and returns the number of questions, which is also
// bank.question_count. A missing or malformed bank is reported on `screen`
// and leaves the bank empty (returns 0).
int load_question_bank(QuestionBank& bank, const QString& name, QWidget* screen = nullptr);
