#include "Ctrl_Help_Take_a_Test_random.h"

Ctrl_Help_Take_a_Test_random::Ctrl_Help_Take_a_Test_random(QWidget* parent)
    : InstructionPage(QStringLiteral("Ctrl_Help_Take_a_Test_random"), QStringLiteral("Random"), parent)
{
    add_lines({QStringLiteral("Read the questions carefully"),
               QStringLiteral("Select the answer(s) from the choices given"), instruction_next_line(),
               instruction_score_line(), instruction_review_line(),
               QStringLiteral("Allow one minute per question. Good luck!")});
    add_question_line(QStringLiteral("How many questions do you want to answer?"));
}
