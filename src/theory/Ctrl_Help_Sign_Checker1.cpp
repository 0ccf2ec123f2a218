#include "Ctrl_Help_Sign_Checker1.h"

Ctrl_Help_Sign_Checker1::Ctrl_Help_Sign_Checker1(QWidget* parent)
    : InstructionPage(QStringLiteral("Ctrl_Help_Sign_Checker1"), QStringLiteral("Know your signs"), parent,
                      QStringLiteral("Road Sign Revision"))
{
    add_lines(
        {QStringLiteral("Road signs give orders, warn of what lies ahead and tell you where you are going. "
                        "You need to recognise them at a glance, long before you can read every word."),
         QStringLiteral("Circles give orders, triangles warn, and rectangles inform. A red ring means "
                        "something is forbidden; a blue circle tells you what you must do."),
         QStringLiteral("Each question shows a sign: choose the answer that says what it means. Your "
                        "answer is marked at once."),
         QStringLiteral("There is no time limit, so take as long as you need.")});
    add_question_line(
        QStringLiteral("Please select how many questions you would like to answer and click Next to begin."));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
