#include "Ctrl_Help_Theory_Information.h"
#include "profile/signed_in_profile.h"

#include "shell/HelpPage.h"
#include "theory/topic_table.h"

namespace {
const QString kHeading = QStringLiteral("Test Information");

struct Topic {
    const char* name; // as on the topic's tile on the By Topic screen
    const char* text;
    const char* points;
};

// The syllabus in the order of the test's topic list.
constexpr Topic kTopics[] = {
    {"Alertness",
     "Driving needs your full attention all the time. This topic is about looking well ahead and all around, "
     "using your mirrors before you signal or change speed or position, and knowing where your blind spots "
     "are. It covers what takes your mind off the road (a mobile phone, loud music, a map read on the move, "
     "passengers) and what dulls it: tiredness on a long journey, a stuffy car, a heavy meal. It is against "
     "the law to use a hand-held mobile phone while driving, and you should stop somewhere safe before "
     "making "
     "or taking any call.",
     "observation; anticipation; mirrors and blind spots; concentration; distractions; tiredness and regular "
     "breaks"},
    {"Attitude",
     "Good drivers are patient and considerate as well as skilful. This topic asks how you treat other road "
     "users: keeping a safe distance instead of driving close behind, giving way where it helps the traffic "
     "flow, not racing or showing off, and staying calm when someone else makes a mistake. It covers the "
     "proper use of the horn and headlights (to let others know you are there, never to rebuke or to give "
     "priority), making way for emergency vehicles, and being tolerant of learners, cyclists, horse riders "
     "and slower vehicles.",
     "courtesy and consideration; following distance; use of horn and headlight flash; emergency vehicles; "
     "patience with others"},
    {"Safety and Your Vehicle",
     "You are responsible for the condition of the vehicle you drive. This topic covers the checks that keep "
     "it safe and legal: tyres (pressures, damage and tread, at least 1.6 mm deep for a car), brakes, "
     "steering, "
     "lights, indicators, wipers and washers, oil and coolant levels, and what the warning lights on the "
     "dashboard are telling you. It also covers seat belts and head restraints, keeping the vehicle secure "
     "against theft, and driving in ways that save fuel and reduce harm to the environment.",
     "vehicle checks and defects; tyres; warning lights; seat belts and head restraints; security; fuel "
     "economy and the environment"},
    {"Safety Margins",
     "Stopping takes more room than most people think. At 30 mph the shortest overall stopping distance is "
     "23 metres (75 feet); at 70 mph it is 96 metres (315 feet). This topic covers how speed, the road "
     "surface "
     "and the weather change those distances: in good conditions keep at least a two-second gap from the "
     "vehicle in front, double it on wet roads and allow up to ten times as much on ice. It also covers "
     "driving in fog, snow and high winds, skidding, and how anti-lock brakes help you steer while braking "
     "but do not shorten the distance on loose or icy surfaces.",
     "stopping distances; the two-second rule; wet, icy and foggy conditions; skids; anti-lock brakes"},
    {"Hazard Awareness",
     "A hazard is anything that might make you change speed or direction. This topic tests whether you spot "
     "hazards early and react in good time: a ball bouncing into the road, a bus at a stop, a driver's door "
     "about to open, a lorry waiting to turn. It also covers what reduces your ability to see danger coming, "
     "such as alcohol, drugs, some medicines, illness and tiredness, and reading the road ahead from signs, "
     "road markings and the behaviour of others.",
     "anticipation; scanning the road; reading signs and markings; alcohol, drugs and medicines; fitness to "
     "drive"},
    {"Vulnerable Road Users",
     "Pedestrians, cyclists, motorcyclists and horse riders have no metal shell to protect them. This topic "
     "covers giving them room and time: children, who may run out without looking; older people, who may be "
     "slow to cross; people who are blind (a white stick) or both deaf and blind (a white stick with red "
     "bands); cyclists, who may wobble or swerve round drains and potholes; riders on horses, which can be "
     "startled. It covers the rules at zebra, pelican, puffin and toucan crossings, and looking out for "
     "motorcycles, which are easy to miss at junctions.",
     "pedestrians and crossings; children and older people; cyclists and motorcyclists; horse riders; "
     "passing slowly and wide"},
    {"Other Types of Vehicle",
     "Large and unusual vehicles behave differently from cars. This topic covers long vehicles that swing "
     "out "
     "or straddle lanes to turn, high-sided vehicles blown about by side winds, the spray thrown up by "
     "lorries "
     "in wet weather, buses moving off from stops, trams, which cannot steer round you, and slow vehicles "
     "such as tractors. A large vehicle's driver cannot see close behind or alongside: if you cannot see the "
     "driver's mirrors, the driver cannot see you. Hang back to see past, and overtake only when you can see "
     "far enough ahead.",
     "large and long vehicles; blind spots; buses and trams; side winds and spray; slow-moving vehicles"},
    {"Vehicle Handling",
     "This topic is about controlling your vehicle in every condition. It covers how the weather and the "
     "road surface affect grip, and what to do about it: on ice, moving off and driving in as high a gear as "
     "you can with gentle use of the controls; in floods and fords, going slowly and testing your brakes "
     "afterwards; going downhill, using a lower gear so the engine helps to hold your speed. It covers "
     "coasting (driving with the clutch down or in neutral), which reduces your control, and traffic-calming "
     "features such as road humps and chicanes.",
     "control in bad weather; ice, snow and water; engine braking; coasting; traffic calming"},
    {"Motorway Rules",
     "Motorways have no sharp bends, crossings or cyclists, but traffic moves fast and mistakes are serious. "
     "Learner drivers, learner motorcyclists and some slow vehicles may not use them. This topic covers "
     "joining from the slip road, keeping to the left-hand lane unless you are overtaking, overtaking only "
     "on "
     "the right, the 70 mph limit for cars and motorcycles, and what the signals above the lanes mean. It "
     "covers breakdowns: using the hard shoulder only in an emergency, getting out on the left side away "
     "from "
     "the traffic, and using the emergency telephone (the marker posts point to the nearest one).",
     "joining and leaving; lane discipline; speed limits; signals; reflective studs; breakdowns and the hard "
     "shoulder"},
    {"Rules of the Road",
     "This topic covers the everyday rules: speed limits (30 mph in a built-up area with street lights "
     "unless "
     "signs say otherwise, 60 mph on single carriageways and 70 mph on dual carriageways and motorways for "
     "cars), giving way at junctions and roundabouts, lane markings, bus lanes, one-way streets, box "
     "junctions and level crossings. It covers where you must not stop or park (on the zigzag lines of a "
     "crossing, for example), where you should not (such as within 10 metres of a junction), and when you "
     "may use your horn and lights.",
     "speed limits; junctions and roundabouts; lanes; overtaking; stopping and parking; level crossings"},
    {"Road and Traffic Signs",
     "Signs follow a simple pattern: circles give orders, triangles warn and rectangles inform. A red ring "
     "tells you what you must not do; a blue circle tells you what you must do. The stop sign is the only "
     "eight-sided sign and the give way sign the only upside-down triangle, so both can be recognised even "
     "when covered in snow. This topic also covers direction signs (blue on motorways, green on primary "
     "routes, white on other roads), road markings, traffic lights and their sequence, and the arm signals "
     "of police officers and other authorised people.",
     "shapes and colours; orders, warnings and information; road markings; traffic lights; signals by "
     "authorised persons"},
    {"Documents",
     "To drive on the road you need a driving licence for the vehicle, insurance (at least third party) and, "
     "for a vehicle more than three years old, a current MOT certificate; the vehicle must also be taxed. "
     "This topic covers these documents and the vehicle registration document. It covers the rules for "
     "learners: a provisional licence, L plates, and a supervisor who is at least 21 and has held a full "
     "licence for that type of vehicle for three years. It also covers penalty points: a driver who gets six "
     "or more within two years of passing loses the licence and must pass both tests again.",
     "licence; insurance; MOT; vehicle tax; registration document; learner rules; penalty points for new "
     "drivers"},
    {"Accidents",
     "This topic covers what to do if you are first at the scene of an accident or are involved in one. Warn "
     "other traffic, with hazard warning lights and, except on a motorway, a warning triangle placed at "
     "least "
     "45 metres behind; switch off engines and keep people away from danger; call the emergency services, "
     "saying clearly where you are. It covers basic first aid until help arrives (checking breathing, "
     "stopping bleeding with firm pressure, not moving casualties unless there is further danger and not "
     "removing a motorcyclist's helmet unless it is essential), and the details you must give and report to "
     "the police.",
     "warning others; calling for help; first aid; hazard warning lights; reporting an accident"},
    {"Vehicle Loading",
     "Whatever you carry, you are responsible for loading it safely. This topic covers not overloading your "
     "vehicle, securing loads so that they cannot move or fall, and how a roof rack or a heavy load changes "
     "the way a vehicle brakes and corners. Tyre pressures may need raising for a heavy load. It covers "
     "towing a trailer or caravan (heavy items low down and over the axle, lower speed limits, and keeping "
     "out of the right-hand lane of a motorway with three or more lanes), and making sure children travel in "
     "a seat belt or a child restraint suited to their size.",
     "overloading; securing loads; roof racks; towing trailers and caravans; carrying passengers and "
     "children"},
};
struct Band {
    const char* text;
    const char* points;
    const char* topics; // the band's tiles on the By Topic screen
};

// The ADI test's four bands, in the order of adi_band_name.
constexpr Band kBands[] = {
    {"Road procedure is the largest part of the syllabus: how a driver should use the road, and how you "
     "would explain it to a pupil. It covers the mirrors, signal, manoeuvre routine, position and lane "
     "discipline, junctions, roundabouts and crossings, overtaking, stopping distances and following gaps, "
     "driving at night and in bad weather, and motorway driving. Many questions are put from the "
     "instructor's side: what your pupil should do, and why.",
     "the mirrors, signal, manoeuvre routine; junctions and roundabouts; overtaking; stopping distances; "
     "motorways; night and bad weather",
     "Road Procedure"},
    {"This band joins four topics. Traffic signs and signals: what signs, road markings, traffic lights and "
     "the signals of police officers mean. Car control: smooth use of the steering, gears, clutch and "
     "brakes, moving off and stopping, skids, and driving economically. Pedestrians: the needs of children, "
     "older people and people with disabilities, and the rules at crossings. Mechanical knowledge: how the "
     "main parts of a car work, and the faults a driver should recognise, such as worn tyres, brakes or "
     "steering.",
     "signs and markings; use of the controls; skids; pedestrians and crossings; how a car works; faults and "
     "checks",
     "Signs, Car Control, Pedestrians and Mechanical"},
    {"Driving test: how the practical test is conducted, what the examiner looks for and which faults lead "
     "to a fail, so that you can prepare your pupils for it. Disabilities: teaching people with a physical "
     "disability, and the adaptations to a car's controls that let them drive. The law: licences, "
     "insurance, the MOT, vehicle registration and tax, the rules for supervising a learner, penalty "
     "points, and the law on drink-driving and speed limits.",
     "the practical test and its faults; drivers with disabilities and adapted controls; licences and "
     "documents; learners and their supervisors; penalties",
     "Driving Test, Mobility and Law"},
    {"Publications: the books a driving instructor is expected to know, above all the Highway Code and the "
     "official guides to driving and to the driving test. Instructional techniques: how people learn and "
     "how to teach them: setting goals for each lesson, giving clear instructions and explanations, "
     "demonstrating, correcting faults, asking questions, and giving feedback that builds a pupil's "
     "confidence.",
     "the Highway Code and the official guides; how people learn; lesson goals; instructions, "
     "demonstrations and questions; correcting faults; feedback",
     "Publications and Instruction"},
};

bool adi_profile_shown(const SignedInProfile& profile)
{
    return profile.profile_type == QLatin1String("ADI");
}
} // namespace

Ctrl_Help_Theory_Information::Ctrl_Help_Theory_Information(const SignedInProfile& profile, QWidget* parent)
    : HelpSequence(adi_profile_shown(profile) ? HelpSequenceKind::AdiInformation
                                              : HelpSequenceKind::TheoryInformation,
                   QStringLiteral("Ctrl_Help_Theory_Information"), parent)
{
    if (adi_profile_shown(profile)) {
        add_adi_pages();
        return;
    }
    add_page(QStringLiteral("Ctrl_Help_Theory_Information1"), kHeading, QStringLiteral("The Facts"))
        ->paragraphs(
            {QStringLiteral(
                 "The theory test has two parts, taken on the same visit to a test centre: 35 "
                 "multiple-choice questions, of which you need 30 right, and the hazard perception test. "
                 "Both must be passed at the same sitting."),
             QStringLiteral(
                 "The questions come from a large official bank for each type of test, and every "
                 "one "
                 "of them belongs to one of fourteen topics. No topic can be left out: the computer picks "
                 "questions from right across them, so a test may ask about motorway breakdowns, the "
                 "documents you "
                 "need and how to help at an accident, all in the same sitting."),
             QStringLiteral(
                 "The pages that follow take you through the syllabus one topic at a time: what each topic "
                 "is about, with a line of the key points it covers. Read a page, then practise that topic "
                 "with Take a Test and By Topic. The same fourteen topics make up the car and the motorcycle "
                 "tests; the questions differ where the vehicles do."),
             QStringLiteral("The answers rest on the Highway Code and the official guides to driving. Keep a "
                            "copy of the "
                            "Highway Code beside you as you study, and look up anything you get wrong.")})
        ->finish();

    int page = 2;
    for (const Topic& topic : kTopics) {
        add_page(QStringLiteral("Ctrl_Help_Theory_Information%1").arg(page++), kHeading,
                 QStringLiteral("The Syllabus: Car and Motorcycle Theory Test Topics"))
            ->title(QString::fromLatin1(topic.name))
            ->paragraph(QString::fromLatin1(topic.text))
            ->key_points(QString::fromLatin1(topic.points))
            ->paragraph(QStringLiteral("<b>Practise it:</b> press Take a Test, then By Topic, and choose "
                                       "<i>%1</i>. Each answer is marked as you go, with an explanation "
                                       "whenever you get one wrong.")
                            .arg(QString::fromLatin1(topic.name)))
            ->finish();
    }
}

void Ctrl_Help_Theory_Information::add_adi_pages()
{
    add_page(QStringLiteral("Ctrl_Help_Theory_Information1"), kHeading, QStringLiteral("The Facts"))
        ->paragraphs(
            {QStringLiteral(
                 "The ADI theory test is the first of the three examinations to qualify as an approved "
                 "driving instructor. It has 100 multiple-choice questions, in four bands of 25."),
             QStringLiteral(
                 "To pass you need at least 85 of the 100 right overall, and at least 20 of the 25 "
                 "in every band. A high total cannot make up for a weak band: 24, 24, 24 and 19 "
                 "comes to 91, but fails."),
             QStringLiteral("The four bands are: 1 %1; 2 %2; 3 %3; 4 %4. The pages that follow take you "
                            "through them one band at a time.")
                 .arg(adi_band_name(1), adi_band_name(2).toLower(), adi_band_name(3).toLower(),
                      adi_band_name(4).toLower()),
             QStringLiteral("Practise a band's topics with Take a Test and By Topic, then take Random: 100 "
                            "questions, 25 from each band, marked as the real test is.")})
        ->finish();
    int page = 2;
    for (int band = 1; band <= 4; ++band) {
        const Band& b = kBands[band - 1];
        add_page(QStringLiteral("Ctrl_Help_Theory_Information%1").arg(page++), kHeading,
                 QStringLiteral("The Syllabus: ADI Theory Test Bands"))
            ->title(QStringLiteral("Band %1: %2").arg(band).arg(adi_band_name(band)))
            ->paragraph(QString::fromLatin1(b.text))
            ->key_points(QString::fromLatin1(b.points))
            ->paragraph(QStringLiteral("<b>Practise it:</b> press Take a Test, then By Topic, and choose "
                                       "<i>%1</i>. Each answer is marked as you go, with an explanation "
                                       "whenever you get one wrong.")
                            .arg(QString::fromLatin1(b.topics)))
            ->finish();
    }
}
