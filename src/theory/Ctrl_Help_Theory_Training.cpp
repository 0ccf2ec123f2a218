#include "Ctrl_Help_Theory_Training.h"

#include "shell/HelpPage.h"

namespace {
const QString kHeading = QStringLiteral("Theory Training");
const QString kSubHeading = QStringLiteral("How to answer multiple choice questions");

QString answers(const QStringList& lines)
{
    return lines.join(QStringLiteral("<br>"));
}
} // namespace

Ctrl_Help_Theory_Training::Ctrl_Help_Theory_Training(QWidget* parent)
    : HelpSequence(HelpSequenceKind::TheoryTraining, QStringLiteral("Ctrl_Help_Theory_Training"), parent)
{
    // Created in control order; the paging order puts control 6 first.
    add_page(QStringLiteral("Ctrl_Help_Theory_Training2"), kHeading, kSubHeading)
        ->title(QStringLiteral("Example 1: the word MUST"))
        ->paragraph(QStringLiteral("<i>You are driving a car on a provisional licence. Which FOUR of these "
                                   "MUST apply?</i> &nbsp;<b>Mark four answers</b>"))
        ->paragraph(
            answers({QStringLiteral("a) L plates are shown on the front and back of the car"),
                     QStringLiteral("b) Your supervisor is at least 21 and has held a full car licence "
                                    "for at least three years"),
                     QStringLiteral("c) You have had at least ten lessons with an instructor"),
                     QStringLiteral("d) You are insured to drive the car"),
                     QStringLiteral("e) You keep to roads with a 30 mph speed limit"),
                     QStringLiteral("f) Your provisional licence is valid for cars")}))
        ->paragraph(QStringLiteral(
            "<b>MUST</b> means the law requires it. Lessons with an instructor are wise, and quiet roads are "
            "a sensible place to start, but neither is a legal requirement, so c and e are wrong. The "
            "answers "
            "are <b>a, b, d and f</b>. (In Wales, D plates may be shown instead of L plates.)"))
        ->paragraph(QStringLiteral("When a question asks for four answers, mark four: a question is only "
                                   "right when every answer it asks for is right."))
        ->finish();

    add_page(QStringLiteral("Ctrl_Help_Theory_Training3"), kHeading, kSubHeading)
        ->title(QStringLiteral("Example 2: the word NOT"))
        ->paragraph(
            QStringLiteral("<i>When should you NOT use your horn in a built-up area?</i> &nbsp;<b>Mark "
                           "one answer</b>"))
        ->paragraph(answers({QStringLiteral("a) When a pedestrian is about to step out in front of you"),
                             QStringLiteral("b) Between 11.30 pm and 7 am, unless another road user poses a "
                                            "danger"),
                             QStringLiteral("c) When a driver coming out of a side road has not seen you"),
                             QStringLiteral("d) When you are approaching a blind bend on a narrow road")}))
        ->paragraph(QStringLiteral(
            "A question with NOT in it turns the usual question round. Three of these answers describe times "
            "when a warning on the horn is right: to let someone know you are there. The question wants the "
            "one time it is forbidden. In a built-up area you must not sound your horn while moving between "
            "11.30 pm and 7 am, except to warn of danger, so the answer is <b>b</b>."))
        ->paragraph(QStringLiteral("Read the question twice and say it to yourself with the NOT stressed "
                                   "before you look at the answers."))
        ->finish();

    add_page(QStringLiteral("Ctrl_Help_Theory_Training4"), kHeading, kSubHeading)
        ->title(QStringLiteral("Example 3: the word ICY"))
        ->paragraph(QStringLiteral("<i>You are driving on an icy road. How can you avoid wheel spin?</i> "
                                   "&nbsp;<b>Mark one answer</b>"))
        ->paragraph(answers({QStringLiteral("a) Let the clutch up quickly so the tyres bite"),
                             QStringLiteral("b) Move off and drive in the highest gear you can, using the "
                                            "accelerator gently"),
                             QStringLiteral("c) Press the accelerator harder when the wheels start to slip"),
                             QStringLiteral("d) Pump the brake pedal as you move off")}))
        ->paragraph(QStringLiteral(
            "The key word is <b>ICY</b>. On ice the tyres have very little grip, and any sudden or strong "
            "force at the driving wheels makes them spin. A high gear and a gentle foot send the least power "
            "to the wheels, so the answer is <b>b</b>. The other answers would all make the wheels spin or "
            "slide more, not less."))
        ->paragraph(QStringLiteral("Look for the word that sets the scene, such as ice, fog, night or a "
                                   "motorway, and ask what it changes."))
        ->finish();

    add_page(QStringLiteral("Ctrl_Help_Theory_Training5"), kHeading, kSubHeading)
        ->title(QStringLiteral("Example 4: read the whole question"))
        ->paragraph(QStringLiteral("<i>Where may you overtake on a one-way street?</i> &nbsp;<b>Mark one "
                                   "answer</b>"))
        ->paragraph(answers({QStringLiteral("a) Only on the right"),
                             QStringLiteral("b) On either the left or the right"),
                             QStringLiteral("c) Only where there are lane markings"),
                             QStringLiteral("d) Nowhere: overtaking is not allowed in a one-way street")}))
        ->paragraph(QStringLiteral(
            "Someone who reads only \"Where may you overtake\" will pick <b>a</b>, because on most roads you "
            "overtake on the right. But the question is about a <b>one-way street</b>, where traffic may "
            "pass "
            "on either side. The answer is <b>b</b>. Keep a careful lookout, because drivers may not expect "
            "to be passed on their left."))
        ->paragraph(QStringLiteral("Every word of a question is there for a reason. Read to the end before "
                                   "you decide."))
        ->finish();

    add_page(QStringLiteral("Ctrl_Help_Theory_Training6"), kHeading, kSubHeading)
        ->title(QStringLiteral("General advice"))
        ->paragraphs(
            {QStringLiteral(
                 "Each question has a stem (the question itself) and a list of possible answers. Read the "
                 "stem slowly, all the way to the end, and note how many answers it asks for. Look out for "
                 "words that change its meaning, such as <b>NOT</b>, <b>MUST</b>, <b>FIRST</b> or "
                 "<b>MOST</b>, and for words that set the scene, such as wet, icy, night or motorway."),
             QStringLiteral(
                 "Try to answer the question in your own head before you read the choices. Then read every "
                 "choice: more than one may look right at first, and the best one may be the last."),
             QStringLiteral(
                 "If you are not sure, rule out the answers you know are wrong. Answers that would be "
                 "unsafe, "
                 "unkind to other road users or against the law are rarely right. Choose from what is left; "
                 "never leave a question unanswered, because a blank is always wrong."),
             QStringLiteral(
                 "If a question still puzzles you, flag it and come back to it at the end: a later question "
                 "may remind you of the answer."),
             QStringLiteral("The next four pages work through examples of these points.")})
        ->finish();
}
