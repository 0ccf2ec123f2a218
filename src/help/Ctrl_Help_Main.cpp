/*
 * Builds the pages that explain the program itself: its five sections, then how to get in touch,
 * then the credits. The constructor names the sequence to the base class and adds the pages in
 * reading order, each as a chain from add_page through its text to finish. Most pages pass their
 * paragraphs as one list; the contact page places its entries one at a time, because web links
 * stand between its paragraphs. The text describes rules that are carried out elsewhere, such as
 * test lengths and pass marks, so it has to be changed along with them.
 */
#include "Ctrl_Help_Main.h"

#include "shell/HelpPage.h"

namespace {
// Appears on all seven pages, the contact page and the credits included; the second text given to
// add_page is what tells one page from the next.
const QString kHeading = QStringLiteral("How to use Kerbo!");
} // namespace

// Page numbers and section numbers do not run together. Section 1 fills pages 1 and 2, page 3
// covers Sections 2 and 3, page 4 covers Sections 4 and 5, and page 5 carries on with Section 5.
// When a section grows or moves, check the titles, the "(continued)" marks and the bold section
// lines inside the paragraphs.
Ctrl_Help_Main::Ctrl_Help_Main(QWidget* parent)
    : HelpSequence(HelpSequenceKind::Main, QStringLiteral("Ctrl_Help_Main"), parent)
{
    // The first paragraph names the five sections in the order in which the later pages take them,
    // so a section added or renamed has to be changed here as well as on its own page. The bold
    // tags are written inside the strings, and an edit must keep each one paired.
    add_page(QStringLiteral("Ctrl_Help_Main_Help1"), kHeading, QStringLiteral("Section 1 - Theory Questions"),
             true)
        ->paragraphs(
            {QStringLiteral(
                 "Kerbo! with Orvan has five sections, each reached from the home screen: <b>Theory "
                 "Questions</b>, <b>Hazard Perception</b>, <b>Show me, Tell me</b>, <b>Sign Checker</b> and "
                 "<b>Your Profile</b>. The buttons down the left of the screen take you home, to your "
                 "profile, "
                 "to these help pages and to the Theory Test guidelines."),
             QStringLiteral(
                 "Theory Questions holds multiple-choice questions for the 2004/2005 theory test for the "
                 "type of test you chose when you made your profile: Car, Bike or ADI (approved driving "
                 "instructor). You can work through them in two ways."),
             QStringLiteral(
                 "<b>By Topic</b> lets you practise one subject at a time, such as Safety Margins or "
                 "Motorway "
                 "Rules. Choose your answer, press Enter and you are told straight away whether you were "
                 "right. When you are wrong, the correct answer is shown with an explanation, so you learn "
                 "from every mistake before moving on with Next."),
             QStringLiteral(
                 "<b>Random</b> mixes questions from every topic, as the real test does. Nothing is marked "
                 "until you finish, and you can change your answers, flag questions to come back to and "
                 "review the ones you have not finished before you end the test.")})
        ->finish();

    // The order of study names other parts of the course by their titles, so a part that is
    // renamed has to be renamed here too. The ADI random test is the exception to the paragraph on
    // the slider: its length is fixed at 100 questions, and by the rule of one minute a question
    // that comes to about 100 minutes.
    add_page(QStringLiteral("Ctrl_Help_Main_Help2"), kHeading,
             QStringLiteral("Section 1 - Theory Questions (continued)"), true)
        ->paragraphs(
            {QStringLiteral(
                 "At the end of a random test you are given your score and told whether it would have been a "
                 "pass or a fail. Review incorrect then takes you back through each question you got wrong, "
                 "showing the right answer and why it is right."),
             QStringLiteral(
                 "<b>A good order of study.</b> Read these help pages and the Theory Test Guidelines first. "
                 "Then read the Test Information and the Theory Training pages, which explain the test and "
                 "how "
                 "to tackle its questions. Work through the topics one by one in the order they are listed, "
                 "and only then take random tests to check that everything has stuck. Use the Sign Checker "
                 "to "
                 "polish your knowledge of signs, and then turn to Hazard Perception: the guidelines, the "
                 "hazard help lesson, the introduction video, the training and its assessments. Show me, "
                 "Tell "
                 "me prepares you for the questions at the start of your practical test."),
             QStringLiteral(
                 "<b>How many questions?</b> Before a test starts you choose its length on the slider at the "
                 "bottom of the page: drag the round handle with the mouse, or use the arrow keys. "
                 "The number on the handle is the number of questions you will be asked. The ADI random test "
                 "is always 100 questions, so it has no slider."),
             QStringLiteral("Allow about one minute for each question, as you would in the real test.")})
        ->finish();

    // Two sections share this page. The title given to add_page covers only Section 2; Section 3
    // starts with a bold paragraph that stands in for a title. The counts describe two different
    // things: four stages with three clips each make 12 assessment clips, while the mock test
    // draws 14 from a set of 24.
    add_page(QStringLiteral("Ctrl_Help_Main_Help3"), kHeading,
             QStringLiteral("Section 2 - Hazard Perception"), true)
        ->paragraphs(
            {QStringLiteral(
                 "The hazard perception part of the theory test shows you video clips filmed from a car and "
                 "asks you to click the mouse as soon as you see a hazard developing. This section trains "
                 "you for it with drives drawn and animated for this program, seen from the driver's seat "
                 "in the same way."),
             QStringLiteral(
                 "Start with the Guidelines, which explain how the real test is scored, and the Hazard Help "
                 "lesson, which talks you through what a developing hazard is. Then watch the Introduction "
                 "video. The training is arranged in four stages. Each has a narrated training section, and "
                 "each ends with an Orvan assessment of three clips scored the way the real test scores "
                 "them; after each clip you watch it again with a commentary."),
             QStringLiteral(
                 "When you feel ready, the Orvan Hazard Test on your profile page gives you a complete mock "
                 "test of 14 different clips, chosen at random from a set of 24."),
             QStringLiteral("<b>Section 3 - Show me, Tell me</b>"),
             QStringLiteral(
                 "At the start of the practical driving test the examiner asks you some vehicle safety "
                 "questions: you may be asked to show how you would carry out a check, or to tell how you "
                 "would do it. This section takes you through these questions one page at a time. Think of "
                 "your own answer first, then press the Answer button to compare it with ours.")})
        ->finish();

    // The examples follow from the 66 per cent mark. Of 10 questions, 6 right is 60 per cent and
    // falls short, while 7 is 70 and passes; of 20, 13 right is 65 per cent and just misses, so 14
    // are needed. The real test's 30 of 35 is 85.7 per cent, given as about 86. If the mark
    // changes, work out both examples again.
    add_page(QStringLiteral("Ctrl_Help_Main_Help4"), kHeading, QStringLiteral("Section 4 - Sign Checker"),
             true)
        ->paragraphs(
            {QStringLiteral(
                 "The Sign Checker tests your knowledge of road signs and markings with questions of their "
                 "own. Choose how many questions you would like and answer them at your own pace; each "
                 "answer is marked as you go. Get at least 66 per cent of your questions right (7 of 10, for "
                 "example, or 14 of 20) and the Sign Checker lights up on your profile. In the real test you "
                 "need 30 of the 35 questions right, "
                 "about 86 per cent, so aim for that here too."),
             QStringLiteral("<b>Section 5 - Your Profile</b>"),
             QStringLiteral(
                 "Your profile page is your progress chart. Every part of the course has a light on it, "
                 "which "
                 "reads Pass once you have completed that part successfully: a topic test passed, a set of "
                 "help pages read to the end, an assessment taken. Your progress is saved as you go, so it "
                 "is there the next time you choose your name."),
             QStringLiteral(
                 "The chart is also a quick way around the course: click any light, or move to it with the "
                 "Tab key and press Enter, and that section opens. The line under the chart suggests what to "
                 "do next.")})
        ->finish();

    // The opening line promises three buttons, and the three paragraphs after it describe one
    // each, so a button added or removed changes the count in words too. The question test has two
    // lengths, ten questions or the full 100 for ADI profiles, whereas the final test is described
    // with ten for everybody.
    add_page(QStringLiteral("Ctrl_Help_Main_Help5"), kHeading,
             QStringLiteral("Section 5 - Your Profile (continued)"), true)
        ->paragraphs(
            {QStringLiteral(
                 "Three buttons at the bottom of the profile page start tests from anywhere in the "
                 "course:"),
             QStringLiteral(
                 "<b>Orvan Question Test</b> gives you ten random questions at once, a quick check "
                 "of where you stand. (For ADI profiles it starts the full ADI random test of 100 "
                 "questions.)"),
             QStringLiteral(
                 "<b>Orvan Hazard Test</b> starts a complete mock hazard perception test of 14 different "
                 "clips on its own."),
             QStringLiteral(
                 "<b>Orvan Final Test</b> is the final assessment. It runs ten random theory questions, then "
                 "the hazard perception test after a short break, just as the real test puts the two parts "
                 "together, and finally shows your result for both parts side by side."),
             QStringLiteral(
                 "Take the final test when every light on your chart reads Pass. If parts of your profile "
                 "are "
                 "still unfinished you may not yet be prepared well enough for the real test, whatever the "
                 "final test says.")})
        ->finish();

    // Entries are added singly with a number each, so that the two links can stand between
    // paragraphs, each after the line that introduces it. The numbers rise in the order of the
    // calls but are not a plain count: they run from 0 to 8 and the last link has 15. The links
    // are given as WebPage values, so the web addresses themselves are not kept here.
    add_page(QStringLiteral("Ctrl_Help_Main_Help6"), kHeading, QStringLiteral("Contact information:"), true)
        ->paragraph(QStringLiteral("<b>Orvan Learning</b>"), 0)
        ->paragraph(QStringLiteral("Unit 4, Station Yard, Anytown AB1 2CD"), 1)
        ->paragraph(QStringLiteral("<b>Customer services</b> (orders and enquiries): telephone 01632 "
                                   "960410, e-mail orders@orvan.example"),
                    2)
        ->paragraph(QStringLiteral("<b>Technical support</b> (installing and running the program): "
                                   "telephone 01632 960420, e-mail support@orvan.example"),
                    3)
        ->paragraph(QStringLiteral("Lines are open Monday to Friday, 9am to 5pm."), 4)
        ->paragraph(QStringLiteral("The publisher on the web:"), 5)
        ->link(WebPage::Publisher, 6)
        ->paragraph(QStringLiteral("When you contact technical support, please tell us the version of Kerbo! "
                                   "you have and any message the program showed. If you think an answer or "
                                   "explanation is wrong, quote the question's text so that we can find it."),
                    7)
        ->paragraph(QStringLiteral("Kerbo! on the web, with news of updates:"), 8)
        ->link(WebPage::Brand, 15)
        ->finish();

    // The syllabus years in the questions paragraph also appear on the first page, so a new
    // edition of the questions means changing both. This page closes the sequence; a page added
    // after it would come after the farewell line.
    add_page(QStringLiteral("Ctrl_Help_Main_Help7"), kHeading, QStringLiteral("Credits"), true)
        ->paragraphs(
            {QStringLiteral("Kerbo! with Orvan was written, drawn and programmed by the Orvan team."),
             QStringLiteral("<b>Questions and explanations:</b> written for this program to the syllabus of "
                            "the 2004/2005 theory test."),
             QStringLiteral("<b>Pictures, signs and hazard clips:</b> drawn and animated for this program."),
             QStringLiteral("<b>Voices:</b> produced with the eSpeak NG speech synthesiser."),
             QStringLiteral("<b>Programming:</b> built with the Qt toolkit."),
             QStringLiteral(
                 "Our thanks go to the learners and instructors who tried early versions and told us "
                 "honestly what confused them, and to everyone who sent in corrections."),
             QStringLiteral("We wish you every success in your test. Drive safely.")})
        ->finish();
}
