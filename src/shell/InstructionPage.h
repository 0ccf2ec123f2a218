#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A static page of instructions: a heading, an orange sub-heading and lines
// of guidance. The count screen's instruction panels and the help pages are
// built on it.
class InstructionPage : public QWidget {
    Q_OBJECT
public:
    InstructionPage(const QString& name, const QString& sub_heading, QWidget* parent = nullptr,
                    const QString& heading = QStringLiteral("Take a Test"));

    // The question line at the foot ("How many questions ..."), or null.
    QLabel* question_line() const { return question_line_; }

protected:
    QLabel* add_label(const QString& name, const QString& text, double points, bool bold, const QColor& ink);
    void add_lines(const QStringList& lines);
    void add_question_line(const QString& text);
    // Keeps what was added at the top of the page.
    void add_stretch();
    void add_widget(QWidget* widget);

private:
    QVBoxLayout* column_;
    int line_number_ = 0;
    QLabel* question_line_ = nullptr;
};

// Lines both random panels share.
QString instruction_next_line();
QString instruction_score_line();
QString instruction_review_line();
