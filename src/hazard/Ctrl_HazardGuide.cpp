#include "Ctrl_HazardGuide.h"

#include "shell/HelpPage.h"

namespace {
const QString kHeading = QStringLiteral("Hazard Guidelines");
const QString kSubHeading = QStringLiteral("About the Hazard Perception Test");
} // namespace

Ctrl_HazardGuide::Ctrl_HazardGuide(QWidget* parent)
    : HelpSequence(HelpSequenceKind::HazardGuide, QStringLiteral("Ctrl_HazardGuide"), parent)
{
    add_page(QStringLiteral("Ctrl_Help_Hazard_Guidelines1"), kHeading, kSubHeading)
        ->paragraphs(
            {QStringLiteral(
                 "The hazard perception test is the second part of the theory test. It shows you 14 video "
                 "clips, each about a minute long, filmed from a vehicle on ordinary roads: in towns, in the "
                 "country, on dual carriageways and at junctions, by day and in poor weather."),
             QStringLiteral(
                 "Every clip contains at least one <b>developing hazard</b>, and one clip contains two. A "
                 "developing hazard is something that would make you, as the driver, take action such as "
                 "slowing down, stopping or changing direction: a pedestrian stepping off the kerb, a "
                 "cyclist "
                 "moving out to pass a parked car, a vehicle waiting to emerge that begins to move."),
             QStringLiteral(
                 "Respond by clicking the mouse as soon as you see a hazard beginning to develop. You do not "
                 "point at it; a click anywhere is enough. Watch the whole scene, including the mirrors and "
                 "the edges of the picture, and keep watching after your first click, because the hazard may "
                 "develop further or another may appear."),
             QStringLiteral(
                 "Hazards that never develop, such as a parked car that stays parked, score nothing. They "
                 "are there to be noticed, not clicked.")})
        ->finish();

    add_page(QStringLiteral("Ctrl_Help_Hazard_Guidelines2"), kHeading, kSubHeading)
        ->paragraphs(
            {QStringLiteral(
                 "Each developing hazard is worth up to <b>5 points</b>. Scoring starts at the moment the "
                 "hazard first begins to develop: a response then earns 5, and the later you respond the "
                 "fewer points you get, down to 1. A response before that moment, or after the chance to act "
                 "has passed, earns nothing for that click, but it does not lose you points."),
             QStringLiteral(
                 "Clicking continuously or in a rhythm, hoping to catch every hazard, is detected. A clip "
                 "where that happens scores nothing at all, and a message tells you so. Click when you see "
                 "something developing, and perhaps again as it develops, but no more."),
             QStringLiteral(
                 "The test has 15 hazards in its 14 clips, so the most you can score is 75. Car and "
                 "motorcycle candidates need 44 to pass; candidates for the approved driving instructor "
                 "(ADI) theory test need 57."),
             QStringLiteral(
                 "<b>Orvan assessments.</b> Each stage of the training ends with an assessment of three "
                 "clips "
                 "scored in the same way. After each clip you are given your score and shown the clip again "
                 "with a commentary that points out the hazards and when they began to develop. Use them to "
                 "learn how early you need to respond, then take the full Orvan Hazard Test from your "
                 "profile "
                 "page.")})
        ->finish();
}
