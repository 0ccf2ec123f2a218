#include "Ctrl_ADIRandom.h"

Ctrl_ADIRandom::Ctrl_ADIRandom(QWidget* parent)
    : InstructionPage(QStringLiteral("Ctrl_ADIRandom"), QStringLiteral("Random ADI "), parent)
{
    add_lines(
        {QStringLiteral("The ADI Random section consists of 100 questions, 25 from each of the four main "
                        "sections, just like the real test."),
         QStringLiteral(
             "To pass you need to achieve 85% overall with at least 80% in each of the four sections"),
         QStringLiteral("Read the questions carefully"),
         QStringLiteral("Select the answer(s) from the choices given"), instruction_next_line(),
         instruction_score_line(), instruction_review_line(), QStringLiteral("Good luck!")});
    add_question_line(QString());
}
