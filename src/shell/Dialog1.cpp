#include "Dialog1.h"

#include "content/question_bank.h"
#include "content/resource_store.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

Dialog1::Dialog1(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Dialog1"));
    setWindowTitle(QStringLiteral("Loading"));
    paint_background(this, Qt::white);
    setStyleSheet(QStringLiteral("#Dialog1 { border: 1px solid #f07600; }"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Loading Questions"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(arial(12, true));
    label->setAlignment(Qt::AlignCenter);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setMinimum(1);
    bar_->setMaximum(kLoadingProgressMax);
    bar_->setTextVisible(false);
    layout->addWidget(label);
    layout->addWidget(bar_);
    setFixedSize(twips_size(4800, 1400));
    if (owner && owner->window()) {
        const QRect frame = owner->window()->geometry();
        move(frame.center() - rect().center());
    }
}

void Dialog1::show_loading_progress(int n)
{
    // Past the bar's maximum the bar simply stays full.
    bar_->setValue(qBound(bar_->minimum(), n, bar_->maximum()));
    repaint();
}

void Dialog1::focusInEvent(QFocusEvent* event)
{
    QDialog::focusInEvent(event);
    move(x() + twips(1490), y());
}

int load_question_bank(QuestionBank& bank, const QString& name, QWidget* screen)
{
    // Whatever happens next, nothing of an earlier bank may be drawn from.
    bank.question_table.fill(QuestionRecord{});
    bank.topic_counts.fill(0);
    bank.question_count = 0;
    if (name.isEmpty()) {
        report_problem(screen,
                       QStringLiteral("Please choose a user (Car, Bike or ADI) before loading questions."));
        return 0;
    }
    const auto bytes = read_resource(name);
    if (!bytes) {
        report_problem(screen,
                       QStringLiteral("The question bank \"%1\" is not part of this program, so these "
                                      "questions cannot be shown.")
                           .arg(name));
        return 0;
    }

    Dialog1 dialog(screen);
    dialog.show();
    dialog.repaint();

    // The bank passes through a scratch copy in the run's private folder.
    const QString scratch = write_scratch_file(QStringLiteral("orvan.tmp"), *bytes);
    QString problem;
    int count = parse_question_bank(
        bank, *bytes, [&](int n) { dialog.show_loading_progress(n); }, &problem);
    if (!scratch.isEmpty())
        QFile::remove(scratch);
    dialog.hide();

    if (!problem.isEmpty()) {
        bank.question_table.fill(QuestionRecord{});
        bank.topic_counts.fill(0);
        report_problem(screen,
                       QStringLiteral("The question bank \"%1\" could not be read: %2.").arg(name, problem));
        return 0;
    }
    bank.question_count = count;
    return count;
}
