/*
 * Supplies the words of the section: the car and motorcycle question sets, the guide's headings
 * and the guide's pages. The builders are private to this file, and callers reach the lists
 * through showme_questions and showme_guide_pages. Both choose with showme_is_bike, so a profile
 * type of exactly "Bike" gets the motorcycle text and any other value, an empty one included, gets
 * the car text. Each list is built once and then shared by reference. The page limits live in
 * showme_pages, apart from the text, so the list lengths here have to agree with them.
 */
#include "showme_questions.h"

#include "showme_pages.h"

namespace {

// Builds the car set in page order: entry 0 becomes page 1 and entry 12 becomes page 13. The
// length must stay equal to the 13 that showme_page_count gives for cars. With 12 entries the
// paging would still move on to page 13, where page_widget returns null and show_current leaves
// every page hidden. With 14 the last question could not be reached, because go_to clamps to 13.
QList<ShowmeQuestion> car_questions()
{
    // Each entry gives the question, the answer and the picture names, in that order. The number
    // of names picks the page layout: the first question has two, so its pictures go side by side
    // under the text, while the others have one, placed beside the text. Adjacent literals are
    // joined with nothing between them, so the space at the end of a piece is what keeps two words
    // apart. The labels show plain text, so markup typed here would appear as it is written.
    return {
        {QStringLiteral(
             "Open the bonnet, identify where you would check the engine oil level and tell me how "
             "you would check that the engine has sufficient oil."),
         QStringLiteral("Identify dipstick / oil level indicator, describe checking of oil level against the "
                        "minimum/maximum markers. "),
         {QStringLiteral("SMCAR01A"), QStringLiteral("SMCAR01B")}},
        {QStringLiteral("Show me / explain how you would check that the power assisted steering is working "
                        "before starting a journey. "),
         QStringLiteral("If the steering becomes heavy the system may not be working properly.  Before "
                        "starting a journey two simple checks can be made.  Gentle pressure on the steering "
                        "wheel, maintained while the engine is started, should result in a slight but "
                        "noticeable movement as the system begins to operate.  Alternatively turning the "
                        "steering wheel just after moving off will give an immediate indication that the "
                        "power assistance is functioning."),
         {QStringLiteral("SMCAR02")}},
        {QStringLiteral(
             "Open the bonnet, point out where you would check the engine coolant level and tell me "
             "how you would make sure the level is right."),
         QStringLiteral(
             "Point to the coolant expansion tank, the see-through plastic bottle connected to the "
             "radiator (on some cars the level is read at the radiator filler instead). With the "
             "engine cold, the coolant should stand between the MIN and MAX lines on the side of "
             "the tank. Top it up only when the engine has cooled, with the coolant mixture the "
             "handbook gives: the system is under pressure when hot, and opening the cap then can "
             "scald you."),
         {QStringLiteral("SMCAR03")}},
        {QStringLiteral(
             "Show me where the windscreen washer reservoir is and tell me how you would check that "
             "it holds enough fluid."),
         QStringLiteral(
             "Point to the reservoir: its filler cap usually carries a symbol of a windscreen with "
             "a spray of water. See the level through the side of the bottle, or take off the cap "
             "and look in. Fill it with water and a screen wash additive, which cleans better and "
             "in winter helps to stop the fluid freezing."),
         {QStringLiteral("SMCAR04")}},
        {QStringLiteral("Show me where the brake fluid reservoir is and tell me how you would check that the "
                        "brake fluid level is correct."),
         QStringLiteral(
             "Point to the small see-through reservoir, usually high at the back of the engine bay "
             "above the brake master cylinder. The fluid should lie between the MIN and MAX marks "
             "on its side; you can read it without taking off the cap. A level that has fallen may "
             "mean worn brake pads or a leak, so have the brakes checked rather than just topping "
             "it up."),
         {QStringLiteral("SMCAR05")}},
        {QStringLiteral("Show me how you would check that the parking brake is not excessively worn."),
         QStringLiteral(
             "Hold the car on the footbrake, release the parking brake and then apply it firmly. It "
             "should lock on at its ratchet and hold the car, and the lever should come to rest "
             "well short of the end of its travel. A lever that comes up almost as far as it will "
             "go, or will not stay on, needs adjusting or repairing before the car is driven."),
         {QStringLiteral("SMCAR06")}},
        {QStringLiteral("Show me how you would check that the horn is working."),
         QStringLiteral(
             "Switch on the ignition if the car needs it, then press the horn control (on most cars "
             "the pad in the middle of the steering wheel) and listen for a clear note. Keep it to "
             "a short press: the horn is only for letting others know you are there, and it must "
             "not be used while driving in a built-up area between 11.30 pm and 7 am, except to "
             "warn another road user of danger."),
         {QStringLiteral("SMCAR07")}},
        {QStringLiteral("Tell me how you would check that the brakes are working before starting a journey."),
         QStringLiteral("Before moving, press the brake pedal: it should feel firm and stop well above the "
                        "floor, not soft, spongy or slack. Then, soon after moving off and where it is safe "
                        "with nothing close behind, brake gently at low speed: the car should slow smoothly "
                        "and keep a straight line, without pulling to either side."),
         {QStringLiteral("SMCAR08")}},
        {QStringLiteral("Show me how you would check that the direction indicators are working."),
         QStringLiteral(
             "Switch on the ignition if needed and move the indicator switch one way, then the "
             "other, or press the hazard warning switch to flash them all together. Walk round the "
             "car and check that every indicator lamp flashes, front and rear and the side "
             "repeaters where fitted. On many cars a tell-tale that flashes or ticks faster than "
             "usual means a bulb has failed."),
         {QStringLiteral("SMCAR09")}},
        {QStringLiteral("Tell me how you would check that the brake lights are working on this car."),
         QStringLiteral(
             "Switch on the ignition and press the brake pedal, then look for the red glow reflected "
             "in a window, a garage door or a shop front behind the car; or ask someone to stand "
             "behind it and watch while you press the pedal. Every brake light should come on, "
             "the high-level one too where the car has one."),
         {QStringLiteral("SMCAR10")}},
        {QStringLiteral(
             "Tell me where you would find the recommended tyre pressures for this car and how you "
             "would check them."),
         QStringLiteral(
             "They are in the car's handbook, and many cars also carry a label inside a door frame "
             "or the fuel filler flap. Check the pressures with the tyres cold, using an accurate "
             "gauge, and set each tyre to the figure given, which may be higher for a full load. "
             "Include the spare, and screw the valve caps back on afterwards."),
         {QStringLiteral("SMCAR11")}},
        {QStringLiteral(
             "Tell me how you would check the tread depth on the tyres, and what the law requires."),
         QStringLiteral(
             "The tread must be at least 1.6 mm deep across the central three-quarters of the "
             "tyre's breadth, all the way round. Measure it with a tread depth gauge at several "
             "places round each tyre. Most tyres also have small wear bars across the bottom of the "
             "main grooves: once the tread is worn down level with them it is at the legal limit "
             "and the tyre needs replacing."),
         {QStringLiteral("SMCAR12")}},
        {QStringLiteral("Tell me how you would check that the tyres are in a roadworthy condition."),
         QStringLiteral(
             "Look over the whole of each tyre, both side walls as well as the tread, moving the car "
             "or turning the steering to see all of it. There must be no cuts, bulges, lumps or "
             "tears, and no cord showing. Look out for uneven wear, which can point to wrong "
             "pressures or a fault in the steering or suspension, and for stones, glass or nails "
             "caught in the tread."),
         {QStringLiteral("SMCAR13")}},
    };
}

// Builds the motorcycle set, whose length must stay equal to the 10 that showme_page_count gives
// for "Bike". Several subjects, such as the horn, the indicators, the brakes and the oil level,
// are also in the car set but are worded separately, so an edit to one set does not reach the
// other. The horn hours, 11.30 pm to 7 am, therefore stand in both. The tread limits really do
// differ, 1.6 mm for cars and 1 mm here, and should not be made alike.
QList<ShowmeQuestion> bike_questions()
{
    // Every entry names one picture, so each motorcycle page puts it beside the answer and leaves
    // its second label hidden. The order can be changed without other edits: a page takes its
    // number from its place in the list, and the section is marked done by page number 2, not by
    // which question stands there. A picture name has to move together with its question, as
    // nothing else ties the two.
    return {
        {QStringLiteral("Tell me how you would check the tension and condition of the drive chain."),
         QStringLiteral(
             "With the engine off and the gearbox in neutral, push the lower run of the chain up "
             "and down midway between the sprockets. The free movement should match the figure in "
             "the owner's handbook; turn the wheel and check at several points, since a worn chain "
             "can be tight in one place and slack in another. The chain should be clean and "
             "lubricated, with no stiff or rusty links, and the sprocket teeth should not be "
             "hooked or worn to points."),
         {QStringLiteral("SMBIKE01")}},
        {QStringLiteral(
             "Tell me where you would find the recommended tyre pressures for this machine and how "
             "you would check them."),
         QStringLiteral(
             "They are in the owner's handbook, and often on a label on the machine as well. Check "
             "them with the tyres cold, using an accurate gauge. Front and rear usually need "
             "different pressures, and a passenger or luggage may call for higher ones. Screw the "
             "valve caps back on afterwards."),
         {QStringLiteral("SMBIKE02")}},
        {QStringLiteral(
             "Tell me how you would check the tread depth and condition of the tyres, and what the "
             "law requires."),
         QStringLiteral(
             "On a motorcycle over 50 cc the tread must be at least 1 mm deep across at least "
             "three-quarters of its breadth, all the way round. Measure it with a tread depth gauge "
             "at several places. Look over the tread and both side walls too: there must be no "
             "cuts, bulges or cracks and no cord showing, and nothing caught in the tread."),
         {QStringLiteral("SMBIKE03")}},
        {QStringLiteral("Show me how you would check that the lights are working."),
         QStringLiteral(
             "Switch on the ignition and the lights. Check the headlamp on dipped beam and then on "
             "main beam, when the blue tell-tale on the instrument panel should light. Walk round "
             "to the back to check the tail lamp and the number plate lamp. Clean any dirty "
             "lenses, and replace a failed bulb before riding."),
         {QStringLiteral("SMBIKE04")}},
        {QStringLiteral("Show me how you would check that the direction indicators are working."),
         QStringLiteral(
             "Switch on the ignition and move the indicator switch to the left, then to the right. "
             "Check that the front and rear lamps on that side flash, and the tell-tale on the "
             "instrument panel with them, then cancel the signal. Many motorcycle indicators do not "
             "cancel themselves, so make a habit of switching them off after every turn."),
         {QStringLiteral("SMBIKE05")}},
        {QStringLiteral("Tell me how you would check that the brake light is working."),
         QStringLiteral(
             "Switch on the ignition and pull the front brake lever: the brake light should come "
             "on. Release it, press the rear brake pedal and check again. Watch the reflection in a "
             "window or a garage door, or ask someone to look at the lamp for you."),
         {QStringLiteral("SMBIKE06")}},
        {QStringLiteral("Tell me how you would check that the brakes are working before starting a journey."),
         QStringLiteral(
             "Wheel the machine forward a little and apply each brake in turn: the front lever and "
             "the rear pedal should each stop the wheel firmly. Neither should feel spongy, and the "
             "lever should not come back to the handlebar grip. Where the brakes are hydraulic, "
             "check the fluid level against the marks on each reservoir. Then try both brakes "
             "gently at low speed just after moving off."),
         {QStringLiteral("SMBIKE07")}},
        {QStringLiteral("Show me how you would check that the horn is working."),
         QStringLiteral(
             "Switch on the ignition, press the horn button on the handlebar switches and listen for "
             "a clear note. Keep it short: the horn is only for letting others know you are there, "
             "and it must not be used while riding in a built-up area between 11.30 pm and 7 am, "
             "except to warn another road user of danger."),
         {QStringLiteral("SMBIKE08")}},
        {QStringLiteral("Show me where you would check the engine oil level and tell me how you would check "
                        "that the engine has enough oil."),
         QStringLiteral(
             "Stand the machine upright on level ground, on its centre stand or held upright, since "
             "leaning on the side stand gives a false reading. Find the dipstick or the sight glass "
             "on the engine: the oil should show between the upper and lower marks. The handbook "
             "says whether to check it with the engine warm or cold, and whether the dipstick is "
             "screwed in for the reading."),
         {QStringLiteral("SMBIKE09")}},
        {QStringLiteral("Tell me how you would check the steering before starting a journey."),
         QStringLiteral(
             "Turn the handlebars slowly from full lock one way to full lock the other: they should "
             "move freely and smoothly, with no tight spots, and no cable should pull tight or "
             "catch. At each lock the throttle should still snap shut when you let it go. With the "
             "front brake on, rock the machine back and forth: a knock at the top of the forks can "
             "mean loose or worn steering head bearings."),
         {QStringLiteral("SMBIKE10")}},
    };
}

} // namespace

// Returns the set that matches the profile type, where "Bike" gives 10 entries and "Car", "ADI" or
// an empty string gives 13. The comparison is exact, so "bike" in small letters would get the car
// set. The reference stays valid while the program runs, so a caller may keep it without copying.
// Ctrl_showme::build_pages turns each entry into a page, and asks showme_is_bike about the same
// type to name the pages, so the names and the questions agree.
const QList<ShowmeQuestion>& showme_questions(const QString& profile_type)
{
    // A function-local static is filled on the first call and kept from then on, and the language
    // guarantees that this happens once even if two threads arrive together. Being const, the list
    // cannot be altered through the reference that callers share.
    static const QList<ShowmeQuestion> car = car_questions();
    // Also filled on that first call, even for a car profile, so a later change of profile type
    // only picks the other list.
    static const QList<ShowmeQuestion> bike = bike_questions();
    // Both lists have the same const type, so the conditional yields one of them directly. With
    // differing types it would create a temporary copy, and the returned reference would outlive
    // it.
    return showme_is_bike(profile_type) ? bike : car;
}

// Takes no profile type: car and motorcycle learners get the same heading, so its wording has to
// suit both.
QString showme_guide_heading()
{
    return QStringLiteral("Are you prepared for 'Show me, Tell me'?");
}

// Shared by both kinds of profile, like the heading. The text ends in a space, which is returned
// with it, so a comparison with this string has to include that space.
QString showme_guide_sub_heading()
{
    return QStringLiteral("A brief guide to the new part of the Practical Test - Show me, Tell me ");
}

namespace {

// Builds the car guide with one inner list for each page and one string for each paragraph or line
// on it. There must be four inner lists, because GuidePaging::kLastPage is 4 and does not look at
// this list. With three, the paging would still reach page 4 with no text behind it; a fifth would
// never be reached.
QList<QStringList> car_guide_pages()
{
    // Strings that begin with "# " are section titles, and those that begin with "- " are the
    // checks under them; the rest are plain paragraphs. Nothing here removes the marks, so they
    // reach the caller as part of the text. The first page promises 4 sections, which are the two
    // titles on page 2 and the two on page 3, so adding or dropping a title means changing that
    // sentence. The 15 checks cover the 13 questions: opening the bonnet goes with the oil
    // question, and the two tyre pressure lines share one question.
    return {
        {QStringLiteral(
             "These oral questions are intended to ensure that drivers know how to check their "
             "vehicle is safe for use. While candidates will be expected to open the car's bonnet, "
             "they won't be expected to have the knowledge of a garage mechanic."),
         QStringLiteral("Candidates will be asked two of these questions."),
         QStringLiteral("One or both questions answered incorrectly will result in one driving fault being "
                        "recorded before the candidate has even got into the driving seat."),
         QStringLiteral(
             "The areas to be covered by this part of the Test can be summarised under 4 sections.")},
        {QStringLiteral("# Under the bonnet"),
         QStringLiteral("- How to open the bonnet, lift it and secure it"),
         QStringLiteral("- How to check the oil level against the minimum / maximum markers"),
         QStringLiteral("- How to check the engine coolant level"),
         QStringLiteral("- How to check the windscreen washer reservoir level"),
         QStringLiteral("- How to check the hydraulic brake fluid reservoir level"),
         QStringLiteral("# Inside the car"),
         QStringLiteral(
             "- How to check that the power assisted steering is working before starting a journey"),
         QStringLiteral("- How to check the parking brake for excessive wear"),
         QStringLiteral("- How to check the horn is working"),
         QStringLiteral("- How to check the brakes are working before starting a journey")},
        {QStringLiteral("# Lights"), QStringLiteral("- How to check the direction indicators are working"),
         QStringLiteral("- How to check the brake lights are working"), QStringLiteral("# Tyres"),
         QStringLiteral("- Where to find information on recommended tyre pressures"),
         QStringLiteral("- How to check tyre pressures"),
         QStringLiteral("- How to check tread depth on tyres"),
         QStringLiteral("- How to check that the general condition of the tyres is roadworthy")},
        {QStringLiteral("Make sure that your driving lessons include these checks: ask your instructor to go "
                        "through each of them with you on the car you will take your test in."),
         QStringLiteral("In this part of the application we recommend you revise the complete selection of "
                        "questions as presented."),
         QStringLiteral("Select Start on the left to begin.")},
    };
}

// Builds the motorcycle guide in the same shape as the car guide: four pages, with the same
// leading marks for titles and checks. Its first page promises 4 sections too, here Tyres and
// Chain and engine on page 2, then Lights and horn and Brakes and steering on page 3. The sections
// are grouped by subject, so their order differs from that of the questions.
QList<QStringList> bike_guide_pages()
{
    // The ten checks on pages 2 and 3 match the ten entries of bike_questions one for one, so a
    // question added or removed there needs its line here. The closing page tells the learner to
    // select Start on the left, which is the button Form_Showme puts in its navigation column. If
    // that button is renamed or moved, this sentence and its twin in the car guide have to follow.
    return {
        {QStringLiteral(
             "These questions are meant to show that a rider knows how to check that their machine "
             "is safe to use. You will not be expected to have the knowledge of a motorcycle "
             "mechanic, but you should be able to find each part named here on your own machine "
             "and say how you would check it."),
         QStringLiteral("Questions like these about your machine can be asked before the riding part of "
                        "the test begins."),
         QStringLiteral("Practise each check on your own machine until you can do it, and explain it, "
                        "without thinking."),
         QStringLiteral(
             "The areas to be covered by this part of the Test can be summarised under 4 sections.")},
        {QStringLiteral("# Tyres"),
         QStringLiteral("- Where to find the recommended tyre pressures, and how to check them"),
         QStringLiteral("- How to check the tread depth and the general condition of the tyres"),
         QStringLiteral("# Chain and engine"),
         QStringLiteral("- How to check the tension and condition of the drive chain"),
         QStringLiteral("- How to check the engine oil level")},
        {QStringLiteral("# Lights and horn"), QStringLiteral("- How to check the lights are working"),
         QStringLiteral("- How to check the direction indicators are working"),
         QStringLiteral("- How to check the brake light is working"),
         QStringLiteral("- How to check the horn is working"), QStringLiteral("# Brakes and steering"),
         QStringLiteral("- How to check the brakes are working before starting a journey"),
         QStringLiteral("- How to check the steering before starting a journey")},
        {QStringLiteral("Make sure that your riding lessons include these checks: ask your instructor to go "
                        "through each of them with you on the machine you will take your test on."),
         QStringLiteral("In this part of the application we recommend you revise the complete selection of "
                        "questions as presented."),
         QStringLiteral("Select Start on the left to begin.")},
    };
}

} // namespace

// Returns all the guide pages for the profile type, not a single page. The outer list counts from
// 0 while GuidePaging counts from 1, so guide page 3 is entry 2. As with the questions, any type
// other than "Bike" gets the car guide, and the reference stays valid while the program runs.
const QList<QStringList>& showme_guide_pages(const QString& profile_type)
{
    // Filled once, on the first call, and kept apart from the list of the same name in
    // showme_questions, as each function owns its statics.
    static const QList<QStringList> car = car_guide_pages();
    // Filled together with the car guide, whichever of the two is asked for.
    static const QList<QStringList> bike = bike_guide_pages();
    // Uses the same test as showme_questions, so the guide and the question pages describe the
    // same kind of vehicle for a given profile type.
    return showme_is_bike(profile_type) ? bike : car;
}
