#include "InstructionPage.h"

#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QLabel>
#include <QVBoxLayout>

InstructionPage::InstructionPage(const QString& name, const QString& sub_heading, QWidget* parent,
                                 const QString& heading)
    : QWidget(parent)
{
    setObjectName(name);
    column_ = new QVBoxLayout(this);
    // Margins and gaps grow with the layout, as everything placed in twips does.
    column_->setContentsMargins(twips(420), twips(240), twips(420), twips(90));
    column_->setSpacing(twips(90));
    add_label(QStringLiteral("Label_heading"), heading, 24, true, QColor(16, 70, 160));
    add_label(QStringLiteral("Label_subheading"), sub_heading, 15.75, true, vb_colour(kColourOrange));
}

QLabel* InstructionPage::add_label(const QString& name, const QString& text, double points, bool bold,
                                   const QColor& ink)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(arial(points, bold));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name()));
    column_->addWidget(label);
    return label;
}

void InstructionPage::add_lines(const QStringList& lines)
{
    column_->addSpacing(twips(120));
    for (const QString& line : lines) {
        QLabel* label = add_label(QStringLiteral("Label_line(%1)").arg(line_number_++), line, 10.5, false,
                                  QColor(30, 30, 30));
        label->setIndent(4);
    }
}

void InstructionPage::add_question_line(const QString& text)
{
    column_->addStretch(1);
    if (!text.isEmpty())
        question_line_ = add_label(QStringLiteral("Label_howmany"), text, 12, true, QColor(16, 70, 160));
}

void InstructionPage::add_stretch()
{
    column_->addStretch(1);
}

void InstructionPage::add_widget(QWidget* widget)
{
    column_->addWidget(widget);
}

QString instruction_next_line()
{
    return QStringLiteral("Click 'Next' to move on to the next question.");
}

QString instruction_score_line()
{
    return QStringLiteral(
        "At the end of the test you will be given your score and told whether it would mean a pass "
        "or fail had it been the real thing");
}

QString instruction_review_line()
{
    return QStringLiteral("Then click 'Review incorrect' to see the correct answers and explanations for the "
                          "questions you got wrong.");
}
