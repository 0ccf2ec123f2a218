#include "Ctrl_bytopic.h"

#include <QLabel>

Ctrl_bytopic::Ctrl_bytopic(QWidget* parent)
    : InstructionPage(QStringLiteral("Ctrl_bytopic"), QStringLiteral("By Topic"), parent)
{
    subject_ = add_label(QStringLiteral("Label_subject"), QString(), 14, true, QColor(16, 70, 160));
    add_lines({QStringLiteral(
                   "On this test you will be scored as you go. If you get a question wrong,  the answer and "
                   "explanation will be shown to you."),
               QStringLiteral("Select the answer(s) from the choices given"),
               QStringLiteral(
                   "Click 'Enter' to record your choice and see whether it is correct, then click 'Next' "
                   "to move on."),
               instruction_score_line(), QStringLiteral("Allow one minute per question. Good luck!")});
    add_question_line(QStringLiteral("How many questions do you want to answer?"));
}

void Ctrl_bytopic::setsubject(const QString& topic_name)
{
    subject_->setText(topic_name);
}

QString Ctrl_bytopic::subject() const
{
    return subject_->text();
}
