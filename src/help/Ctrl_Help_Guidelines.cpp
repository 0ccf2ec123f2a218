/*
 * Builds the help pages about the official theory test, which are content and nothing else. The
 * constructor gives the base class the sequence kind and name, then adds three pages in reading
 * order: the test as a whole, the questions, then the hazard clips. Each page is one chain of
 * calls that starts with add_page, takes its text and closes with finish. The pass marks and times
 * are words for the reader; no code here reads them as values.
 */
#include "Ctrl_Help_Guidelines.h"

#include "shell/HelpPage.h"

namespace {
// Shared by the three pages, so a change here reaches each of them. The unnamed namespace keeps it
// apart from the constant of the same name in Ctrl_Help_Main.cpp, which holds different text.
const QString kHeading = QStringLiteral("Theory Test Guidelines");
} // namespace

// The order of the add_page calls matches the numbers 1 to 3 that end the page names. A page put
// in the middle means renumbering the names after it to keep the two in step.
Ctrl_Help_Guidelines::Ctrl_Help_Guidelines(QWidget* parent)
    : HelpSequence(HelpSequenceKind::Guidelines, QStringLiteral("Ctrl_Help_Guidelines"), parent)
{
    // Each QStringLiteral in the list is one paragraph. The quoted pieces inside it are joined by
    // the compiler with nothing between them, so a piece that stops in mid-sentence has to keep
    // its trailing space.
    add_page(QStringLiteral("Ctrl_Help_Theory_Test_Guidelines1"), kHeading,
             QStringLiteral("What is the Theory Test?"), true)
        ->paragraphs(
            {QStringLiteral(
                 "Before you can book your practical driving test you must pass the theory test. It checks "
                 "that you know the rules of the road and can see danger coming, and it has two parts, taken "
                 "one after the other on the same visit: multiple-choice questions, then hazard perception. "
                 "You must pass both parts at the same sitting."),
             QStringLiteral(
                 "The test is taken on a computer at a theory test centre. You answer by touching the screen "
                 "or clicking, and you do not need to have used a computer before: the screens explain each "
                 "step and you can try them out before the test begins."),
             QStringLiteral(
                 "When you book you choose the test for the vehicle you are learning to drive: <b>Car</b> or "
                 "<b>Bike</b> (motorcycle). Approved driving instructors take their own test, the <b>ADI</b> "
                 "theory test, which has more questions and a higher pass mark."),
             QStringLiteral(
                 "Take your provisional driving licence with you. If it is the older paper kind, take "
                 "photographic identification such as your passport as well: without it you cannot sit the "
                 "test."),
             QStringLiteral(
                 "A theory test pass certificate lasts for two years. If you have not passed your practical "
                 "test by then, you have to take the theory test again.")})
        ->finish();

    // The main help pages repeat the 30 out of 35, so change both together. The ADI paragraph sets
    // two conditions: four bands of 25 make the 100 questions, and 20 right in each band comes to
    // only 80, so the overall mark of 85 asks for five more.
    add_page(QStringLiteral("Ctrl_Help_Theory_Test_Guidelines2"), kHeading,
             QStringLiteral("Part 1 - Multiple-Choice Questions"), true)
        ->paragraphs(
            {QStringLiteral("The first part has 35 questions, chosen by the computer from a large official "
                            "bank. "
                            "You have 40 minutes to answer them, and to pass you need at least 30 right."),
             QStringLiteral(
                 "One question is shown at a time with its possible answers. Each question says how many "
                 "answers to mark; most want one, some want two or more. Some questions show a picture, such "
                 "as a road sign or a traffic situation."),
             QStringLiteral(
                 "You can move back and forth between the questions, change an answer, and flag a question "
                 "you are unsure of so that you can return to it before you finish. Use any time left over "
                 "to "
                 "check your answers: a question you skipped counts as wrong."),
             QStringLiteral(
                 "The questions cover fourteen topics: alertness, attitude, safety and your vehicle, safety "
                 "margins, hazard awareness, vulnerable road users, other types of vehicle, vehicle "
                 "handling, "
                 "motorway rules, rules of the road, road and traffic signs, documents, accidents and "
                 "vehicle "
                 "loading. The Test Information pages of Theory Questions take you through each of them."),
             QStringLiteral("The ADI theory test has 100 questions in four bands. To pass you need 85 out of "
                            "100 overall "
                            "and at least 20 of the 25 in each band.")})
        ->finish();

    // With 14 clips, at least one hazard in each and up to five points a hazard, the highest
    // possible score is at least 14 x 5 = 70. The main help pages give the same 14 for the mock
    // test.
    add_page(QStringLiteral("Ctrl_Help_Theory_Test_Guidelines3"), kHeading,
             QStringLiteral("Part 2 - Hazard Perception"), true)
        ->paragraphs(
            {QStringLiteral("When you have finished the questions you may take a break of up to three "
                            "minutes before the "
                            "hazard perception part begins."),
             QStringLiteral(
                 "First a short film explains how this part works. Then you are shown 14 video clips of "
                 "everyday road scenes, filmed from the driver's seat. Each clip contains at least one "
                 "developing hazard: something that would make you change your speed or direction, such as a "
                 "child running towards the road or a car pulling out. You respond by clicking the mouse as "
                 "soon as you see the hazard developing."),
             QStringLiteral(
                 "The earlier you respond, the more you score, up to five points for each hazard. Each clip "
                 "is shown once only; you cannot go back or change a response. Clicking over and over, or in "
                 "a pattern, scores nothing for that clip."),
             QStringLiteral(
                 "When both parts are over you are given your result at the test centre, shortly after you "
                 "finish. If you have failed either part you are told your scores, so you know where to work "
                 "before you book again.")})
        ->finish();
}
