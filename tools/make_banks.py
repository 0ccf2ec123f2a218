#!/usr/bin/env python3
"""Writes the two question banks, assets/banks/CAR.TXT and assets/banks/SIGNS.TXT.

The questions are held below as data. Each bank is written as one byte per
character in Windows-1252 with CR LF line ends, in the layout the bank loader
reads:

    *S<section>(<questions in the full bank's section>)
    <number>/S<section>(<number in section>) <letters>  <question text>
    <four to six answer lines>
    <empty separator line>
    <letters line>
    <explanation line>
    <picture line, empty for none>
    ...
    END OF LINE
    <trailer: date and initials>

Run from anywhere: python3 tools/make_banks.py
The output depends only on the data here, so two runs give identical files.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BANK_DIR = os.path.join(ROOT, "assets", "banks")


def q(n, letters, text, answers, explanation="", picture="", **extra):
    """One question. letters: the correct letters as a list.

    extra may hold:
      head_letters    the compact letters of the head line as written
      letters_line    the letters line as written
      no_picture_line True when the explanation is directly followed by the
                      next head line (the question then has no picture)
    """
    item = dict(n=n, letters=letters, text=text, answers=answers,
                explanation=explanation, picture=picture)
    item.update(extra)
    return item


# ---------------------------------------------------------------------------
# Car bank: 14 topics, three questions each. Section totals are the sizes of
# the sections in the full bank; question numbers run through the full bank in
# section order, so a question's number is its section's first number plus its
# number in the section, less one.
# ---------------------------------------------------------------------------

CAR_SECTIONS = [
    # (section, questions in the full bank's section, questions)
    (1, 34, [  # Alertness
        q(6, ["b"],
          "You are parked at the left-hand kerb and want to move off. This is the view in your right-hand door mirror. What should you do?",
          ["Move off at once, signalling right as you go",
           "Wait until the cyclist has passed, then check again before moving off",
           "Sound your horn to warn the cyclist that you are moving off",
           "Move off slowly so the cyclist has time to swerve round you"],
          "Before moving off, check your mirrors and look over your right shoulder into the blind spot. "
          "A cyclist coming up behind is already on the road, so let them pass, then make your final checks again.",
          "R8022"),
        q(15, ["c"],
          "You want to turn right out of a side road, but a van parked near the junction blocks your view to the right. What should you do?",
          ["Pull out quickly while the road sounds quiet",
           "Sound your horn and pull out",
           "Creep forward slowly, looking both ways, until you can see clearly",
           "Rely on a driver on the main road to flash you out"],
          "When your view is blocked, ease forward a little at a time until you can see properly. "
          "Keep looking both ways and be ready to stop: cyclists and motorcyclists are easily hidden by parked vehicles."),
        q(27, ["c", "d"],
          "You are on a long motorway journey and start to feel sleepy. Which TWO things should you do?",
          ["Turn the radio up loud and keep going",
           "Stop on the hard shoulder for a short sleep",
           "Leave at the next exit or services and take a proper rest",
           "Make sure there is plenty of fresh, cool air in the car until you can stop",
           "Speed up so that the journey ends sooner"],
          "Tiredness causes many serious crashes. Fresh air may help for a short while, but the only cure is to stop "
          "somewhere safe and rest. The hard shoulder is for emergencies only, not for sleeping."),
    ]),
    (2, 38, [  # Attitude
        q(4, ["a"],
          "You see this in your interior mirror. The car behind is following much too closely. What should you do?",
          ["Gradually ease off to leave a bigger gap in front of you",
           "Brake sharply to warn the driver to drop back",
           "Speed up to get away from it",
           "Pull onto the verge at once to let it past"],
          "When someone is too close behind, you need more room in front so that any braking can be gentle. "
          "Easing off keeps you in control; braking sharply or speeding up could cause a crash.",
          "P0545"),
        q(12, ["d"],
          "You are in a queue of traffic. An ambulance with flashing blue lights and its siren sounding comes up behind you. What should you do?",
          ["Stay exactly where you are until it has gone",
           "Mount the pavement at once to make room",
           "Speed up to keep ahead of it",
           "Look for a safe place to pull over and let it pass, without breaking the law"],
          "Help emergency vehicles through, but do it safely and legally. Do not mount the kerb where people may be "
          "walking, go through a red light or stop suddenly; pull in when you safely can."),
        q(29, ["b"],
          "You are waiting to turn right out of this junction. The driver of the oncoming car flashes their headlights. What should you do?",
          ["Pull out at once, because the driver is letting you go",
           "Make sure the flash is meant for you and that the road is clear before you go",
           "Flash your own headlights back to say thank you",
           "Sound your horn and go"],
          "The Highway Code says a headlight flash means only ‘I am here’. Never take it as an invitation: the driver "
          "may be signalling to someone else, and other traffic may be coming. Decide for yourself when it is safe.",
          "P0556"),
    ]),
    (3, 74, [  # Safety and your vehicle
        q(9, ["b"],
          "This warning light comes on while you are driving. What does it mean?",
          ["The handbrake is on",
           "The engine oil pressure is low",
           "The engine coolant is too hot",
           "The battery is not charging"],
          "A red light shaped like an oil can warns of low oil pressure. Stop as soon as it is safe and switch off the "
          "engine: running it without oil pressure can ruin it within minutes. Check the oil level and get help if the light stays on.",
          "VL2006"),
        q(31, ["b"],
          "What is the legal minimum depth of tread for car tyres?",
          ["1 mm", "1.6 mm", "2.5 mm", "4 mm"],
          "Car tyres must have at least 1.6 mm of tread across the central three-quarters of the tread and all the way "
          "round. Grip on wet roads falls away well before that limit, so many drivers change their tyres sooner."),
        q(58, ["c", "d", "e"],
          "Which THREE of these can make your tyres wear unevenly?",
          ["Driving at a steady speed",
           "Keeping the tyres at the correct pressures",
           "Faults in the braking system",
           "Faults in the suspension",
           "Wheels that are out of alignment"],
          "Uneven wear is a warning sign. Worn suspension parts, binding brakes and badly aligned wheels all scrub the "
          "tyres unevenly. Have the car checked by a garage, as these faults also affect steering and braking."),
    ]),
    (4, 62, [  # Safety margins
        q(7, ["b"],
          "How much further should you allow for stopping on a wet road than on a dry one?",
          ["About the same distance",
           "At least double the distance",
           "Half as far again",
           "A quarter as far again"],
          "Tyres grip much less on a wet road. Allow at least twice the dry stopping distance, and keep a gap of at "
          "least four seconds from the vehicle in front."),
        q(22, ["a", "c"],
          "You have to drive along this snow-covered road. Which TWO should you do?",
          ["Drive gently, in as high a gear as you can",
           "Brake firmly whenever you need to slow down",
           "Leave up to ten times your normal stopping distance",
           "Move off in first gear with plenty of engine speed"],
          "On snow and ice, every movement should be gentle. A high gear helps to stop the wheels spinning, and stopping "
          "distances can be ten times as long as on a dry road. Move off in second gear if your car allows it.",
          "P0562"),
        q(40, ["d"],
          "What is the shortest overall stopping distance for a car travelling at 70 mph on a dry road?",
          ["53 metres", "60 metres", "73 metres", "96 metres"],
          "At 70 mph the typical overall stopping distance is 96 metres, about 24 car lengths: 21 metres of thinking "
          "distance and 75 metres of braking distance. On a wet road it will be at least double."),
    ]),
    (5, 90, [  # Hazard awareness
        q(14, ["b"],
          "You are driving along this street. What is the main hazard?",
          ["The van may pull out without warning",
           "Children may run into the road from behind the van",
           "The road narrows ahead",
           "Oncoming traffic may be on your side of the road"],
          "An ice-cream van draws children, and they often dash across the road without looking. Slow right down, be "
          "ready to stop, and watch for feet showing beside and under the van.",
          "R8522"),
        q(36, ["d"],
          "The lorry ahead is signalling left but is moving out to the right. What should you do?",
          ["Overtake on its left while it moves across",
           "Sound your horn to point out the driver’s mistake",
           "Overtake quickly on its right",
           "Hold back and give it room to complete the turn"],
          "Long vehicles often swing out to the right before turning left, so that their rear wheels clear the kerb. "
          "Stay back and do not try to pass on either side until the lorry has completed its turn.",
          "P0602"),
        q(71, ["b", "d", "e", "f"],
          "Which FOUR of these are likely effects of drinking alcohol?",
          ["Quicker reactions",
           "Poor judgement of speed and distance",
           "Better coordination",
           "Reduced concentration",
           "A false sense of confidence",
           "Slower reactions"],
          "Even a small amount of alcohol slows your reactions, weakens your concentration and judgement, and makes "
          "you feel more confident than you should. The safest choice is not to drink at all if you are going to drive."),
    ]),
    (6, 98, [  # Vulnerable road users
        q(11, ["a"],
          "What does this sign warn you of?",
          ["Elderly or frail people may be crossing the road ahead",
           "A pedestrian crossing ahead",
           "A bus stop ahead",
           "A road with no footway"],
          "A red triangle warns of a hazard. This one shows two stooping figures, one with a stick: older people may be "
          "slow to cross and may not judge your speed well, so slow down and be patient.",
          "TS4684"),
        q(45, ["c"],
          "You are turning left into this side road. A pedestrian has already started to cross it. What should you do?",
          ["Sound your horn so that they hurry across",
           "Carry on, because you have priority",
           "Give way to the pedestrian",
           "Drive round behind them"],
          "When you turn into a side road, give way to pedestrians who are already crossing it: they have priority. "
          "Wait patiently and do not hurry them.",
          "J7503"),
        q(80, ["a", "c"],
          "You are about to pass a horse and rider on a narrow country road. Which TWO should you do?",
          ["Pass wide and slowly",
           "Sound your horn to warn the rider",
           "Be ready to stop if the horse becomes nervous",
           "Rev your engine so the horse knows you are there"],
          "Horses are easily frightened by noise and by vehicles passing close. Give them plenty of room, keep your "
          "speed down, never sound your horn or rev the engine, and be ready to stop.",
          letters_line="a,c"),
    ]),
    (7, 36, [  # Other types of vehicle
        q(5, ["c"],
          "You see this sign ahead. What should you look out for?",
          ["A level crossing with barriers",
           "A bus station entrance",
           "Trams crossing the road ahead",
           "A railway station car park"],
          "This red warning triangle shows a tram. Trams move quickly and quietly and cannot steer round you, so look "
          "carefully both ways and never stop on the tram lines.",
          "TS4587"),
        q(18, ["b"],
          "You are behind this long vehicle as it approaches the roundabout. It is in the left-hand lane with its right indicator flashing. What should you do?",
          ["Overtake on the right before the roundabout",
           "Keep well back and give it room to go round",
           "Sound your horn to point out that it is in the wrong lane",
           "Drive alongside it on the left"],
          "A long vehicle may need more than one lane to get round a roundabout, so its driver may approach in the "
          "left-hand lane even when turning right. Stay well back, and do not pass it on either side.",
          "P0612A"),
        q(30, ["a", "c"],
          "You are following a large lorry. Which TWO are good reasons for keeping well back?",
          ["So the lorry driver can see you in their mirrors",
           "So the lorry can stop more quickly",
           "So you can see further along the road ahead",
           "So you stay out of the lorry’s exhaust fumes"],
          "If you can’t see the lorry’s mirrors, its driver can’t see you. Dropping back also opens up your view of "
          "the road ahead, so you can spot hazards and plan any overtaking in good time.",
          letters_line="a , c"),
    ]),
    (8, 68, [  # Vehicle handling
        q(8, ["a"],
          "You see this sign ahead. What should you do?",
          ["Change down to a lower gear before the hill to help control your speed",
           "Select neutral to save fuel",
           "Speed up to carry you over the crest",
           "Hold the clutch down all the way to the bottom"],
          "This sign warns of a steep hill downwards. Change to a lower gear before you start down, so the engine helps "
          "to hold your speed and you need less braking; brakes used all the way down can overheat and fade.",
          "TS4703"),
        q(26, ["b"],
          "You have just driven through a ford like this one. What should you do first?",
          ["Stop and check your tyres",
           "Test your brakes gently as soon as it is safe",
           "Switch on your hazard warning lights",
           "Drive fast to dry out the engine"],
          "Wet brakes do not work well. After a ford or a deep puddle, check that it is safe behind you, then press the "
          "brake pedal lightly while driving slowly to dry the brakes and test them.",
          "P0616"),
        q(51, ["a"],
          "Driving with the clutch pressed down, or in neutral, is called “coasting”. Why should you avoid it?",
          ["It reduces your control of steering and braking",
           "It makes the engine overheat",
           "It wears the tyres more quickly",
           "It drains the battery"],
          "When coasting, the engine is not helping to hold your speed, and the car can run faster than you want, "
          "especially downhill. You have less control, and may be in the wrong gear when you need power."),
    ]),
    (9, 84, [  # Motorway rules
        q(10, ["b"],
          "What does this sign mean?",
          ["Motorway ahead",
           "End of motorway regulations",
           "No entry to the motorway",
           "Motorway closed for repairs"],
          "Blue signs are used on motorways. The motorway symbol crossed by a red bar shows that motorway rules end "
          "here, so look out for the speed limit and the different rules of the road that follows.",
          "TS4693A"),
        q(39, ["d"],
          "You are driving in the right-hand lane of this motorway. The signal above your lane shows a red cross with red lights flashing. What must you do?",
          ["Slow down and carry on in this lane with care",
           "Stop where you are and wait",
           "Move to the hard shoulder and stop",
           "Move safely into another lane and do not go beyond the signal in this lane"],
          "Red flashing lights with a red cross above your lane mean you must not go beyond the signal in that lane. "
          "The other lanes are open: check your mirrors and move across in good time.",
          "R8524"),
        q(66, ["b", "d"],
          "Your car breaks down on a motorway and you stop on the hard shoulder. Which TWO should you do?",
          ["Put a warning triangle on the hard shoulder behind your car",
           "Leave the car by the left-hand doors and wait on the bank, well away from the traffic",
           "Stand behind the car so that other drivers can see you",
           "Walk to an emergency telephone and call for help"],
          "The hard shoulder is a very dangerous place. Get everyone out on the side away from the traffic and keep "
          "well back from the carriageway. Use the free emergency telephone: arrows on the marker posts point to the "
          "nearest one. Do not put a warning triangle on a motorway."),
    ]),
    (10, 90, [  # Rules of the road
        q(13, ["b"],
          "You want to turn right at this box junction. When may you wait inside the yellow box?",
          ["Whenever the traffic lights are green",
           "When your exit is clear and only oncoming traffic stops you turning",
           "When a queue ahead has stopped you going straight on",
           "Never"],
          "You must not enter a box junction unless your exit road is clear. The one exception is turning right: you "
          "may wait in the box when oncoming traffic, or other vehicles waiting to turn right, are all that stop you.",
          "P0632"),
        q(47, ["c"],
          "What do the double yellow lines along this kerb mean?",
          ["Parking for permit holders only",
           "Loading and unloading only",
           "No waiting at any time",
           "Waiting limited to the times shown on a nearby plate"],
          "Double yellow lines mean no waiting at any time, unless plates show seasonal limits. You may stop briefly "
          "to let passengers in or out; yellow marks on the kerb show whether loading is banned too.",
          "P0671"),
        q(82, ["d"],
          "You are approaching this crossroads. There are no road markings and no signs. Who has priority?",
          ["Traffic going straight ahead",
           "Vehicles coming from the right",
           "The larger vehicle",
           "No one has priority"],
          "At unmarked crossroads nobody has priority. Slow down, look carefully in every direction and be ready to "
          "give way, even when you think the way is clear.",
          "J7515"),
    ]),
    (11, 107, [  # Road and traffic signs
        q(21, ["a"],
          "What does this sign mean?",
          ["No entry for vehicles",
           "No through road",
           "One-way traffic",
           "No overtaking"],
          "A red disc with a white bar means no entry for vehicles. You will often see it at the exit of a one-way "
          "street. Do not drive past it.",
          "TS4050"),
        q(64, ["b"],
          "What does this sign mean?",
          ["A level crossing with barriers or gates ahead",
           "A level crossing without barriers or gates ahead",
           "A steam railway museum",
           "A tramway ahead"],
          "A red triangle showing a steam locomotive warns of a level crossing with no barrier or gate. Look and "
          "listen for trains, obey any lights and never stop on the crossing.",
          "TS4715"),
        q(98, ["c"],
          "Which sign means no motor vehicles?",
          ["", "", "", ""],
          "Signs in a red ring tell you what you must not do. The car above a motorcycle bans all motor vehicles. "
          "The others ban only cycles, motorcycles, or buses and coaches.",
          "TS4035C+TS4035F+TS4039+TS4035i"),
    ]),
    (12, 36, [  # Documents
        q(4, ["c"],
          "You want to drive a friend’s car. What must you make sure of first?",
          ["That the owner has a full licence",
           "That the car is taxed until the end of the year",
           "That you are insured to drive it",
           "That the car has been serviced this year"],
          "Never drive a car unless your insurance covers you. Driving uninsured can mean a fine of up to £5,000 and "
          "six to eight penalty points, and you may be disqualified.",
          no_picture_line=True),
        q(11, ["d"],
          "When does a new car first need an MOT test certificate?",
          ["One year after it was first registered",
           "Two years after it was first registered",
           "Five years after it was first registered",
           "Three years after it was first registered"],
          "In Great Britain a car needs its first MOT certificate three years after it was first registered, and every "
          "year after that. The certificate shows that the car met the minimum standards on the day of the test."),
        q(19, ["a", "b", "f"],
          "Which THREE pieces of information are found on a vehicle registration document?",
          ["The name and address of the registered keeper",
           "The make of the vehicle",
           "The name of the insurance company",
           "The date of the next MOT test",
           "The vehicle’s service history",
           "The engine size"],
          "The registration document, form V5C, records who keeps the vehicle and details such as its make, model, "
          "colour, engine size and date of first registration. It is not proof of ownership, and it shows no "
          "insurance or MOT details.",
          head_letters="a,b.f"),
    ]),
    (13, 76, [  # Accidents
        q(16, ["a", "c", "e"],
          "You are the first to arrive at this crash. The driver is still in the car. Which THREE should you do?",
          ["Warn other traffic, for example by switching on your hazard warning lights",
           "Pull the driver out of the car straight away",
           "Call the emergency services",
           "Give the driver a drink to help with the shock",
           "Switch off engines and make sure nobody smokes"],
          "Make the scene safe first: warn other traffic, switch off engines and stop anyone smoking because of the "
          "risk of fire. Call for help, and do not move a casualty who is in a vehicle unless they are in further danger.",
          "R8535"),
        q(42, ["c"],
          "This motorcyclist has been injured in a crash. Unless it is essential, what should you NOT do?",
          ["Talk to them calmly",
           "Keep them warm",
           "Remove their helmet",
           "Stay with them until help arrives"],
          "Taking off a crash helmet can make a neck or spine injury much worse. Leave it on unless it is essential, "
          "for example to clear the airway, and keep the casualty still, warm and reassured.",
          "P0827_1"),
        q(69, ["c"],
          "You break down on a two-way road and need to use your warning triangle. How far behind your car should you place it?",
          ["At least 5 metres",
           "At least 25 metres",
           "At least 45 metres",
           "At least 100 metres"],
          "Put the triangle on the same side of the road at least 45 metres behind your car, further on a bend or the "
          "brow of a hill, so that drivers see it in good time. Never use one on a motorway."),
    ]),
    (14, 22, [  # Vehicle loading
        q(3, ["b"],
          "You are towing a caravan like this. It starts to snake from side to side. What should you do?",
          ["Brake hard at once",
           "Ease off the accelerator and let your speed fall gently",
           "Speed up to pull the caravan straight",
           "Steer firmly against each swing"],
          "Snaking usually starts when you go too fast or meet a strong side wind. Ease off gently and hold the "
          "steering steady until the caravan is back under control; braking hard or steering sharply makes it worse.",
          "P0816"),
        q(12, ["d"],
          "Who is responsible for making sure that a vehicle is not overloaded?",
          ["The owner of the load",
           "The person who loaded it",
           "The licensing authority",
           "The driver of the vehicle"],
          "The driver is responsible for the vehicle and its load. Check the weight limits in the handbook, spread "
          "the load evenly and make sure it is secure before you set off."),
        q(20, ["b", "d"],
          "You have a heavy load on your roof rack. Which TWO will it affect?",
          ["The engine temperature",
           "The way the car handles on bends",
           "The speedometer reading",
           "How the car copes with strong side winds"],
          "A heavy roof load raises the car’s centre of gravity, so it leans more on bends and is pushed about by side "
          "winds. Keep roof loads light, tie them down well and drive more gently."),
    ]),
]

# ---------------------------------------------------------------------------
# Sign bank: section 1 warning signs, section 2 signs giving orders. No
# explanations; every question has one sign picture.
# ---------------------------------------------------------------------------

SIGN_SECTIONS = [
    (1, 24, [
        q(3, ["b"], "What does this sign mean?",
          ["Mini-roundabout", "Roundabout ahead", "One-way system", "Ring road"],
          picture="TS4650"),
        q(9, ["c"], "What does this sign mean?",
          ["School crossing patrol", "Playground ahead", "Children going to or from school", "Pedestrian zone"],
          picture="TS4656"),
        q(17, ["a"], "What does this sign mean?",
          ["Road narrows on both sides", "Dual carriageway ends", "Road narrows on the right", "Bridge ahead"],
          picture="TS4664"),
    ]),
    (2, 61, [
        q(2, ["b"], "What does this sign mean?",
          ["Turn left ahead", "Keep left", "No right turn", "Left lane closed"],
          picture="TS4646"),
        q(7, ["d"], "What does this sign mean?",
          ["Minimum speed 30 mph", "Advised speed 30 mph", "End of 30 mph limit", "Maximum speed 30 mph"],
          picture="TS4647"),
        q(14, ["c"], "What does this sign mean?",
          ["No entry", "No waiting", "No stopping", "No overtaking"],
          picture="TS4669"),
        q(20, ["a"], "What does this sign mean?",
          ["No waiting", "No stopping", "No parking for lorries", "End of clearway"],
          picture="TS4670"),
        q(28, ["b"], "What does this sign mean?",
          ["Stop only if traffic is coming", "Stop and give way", "Stop for a police check", "Bus stop"],
          picture="TS4671"),
        q(36, ["d"], "What does this sign mean?",
          ["Stop at the line in all cases", "Priority over oncoming vehicles", "Road ahead closed",
           "Give way to traffic on the major road"],
          picture="TS4672"),
        q(47, ["c"], "What does this sign mean?",
          ["No through road", "End of motorway", "National speed limit applies", "No overtaking"],
          picture="TS4674"),
    ]),
]

CAR_TRAILER = "14/02/2005 JT"
SIGNS_TRAILER = "21/02/2005 JT"

# Sections whose header line follows an empty line.
CAR_GAP_BEFORE = {2, 4, 6, 8, 10, 12, 14}
SIGNS_GAP_BEFORE = {2}


def fail(msg):
    sys.exit("make_banks: " + msg)


def check_body_line(line, where):
    # Only head lines may hold "/" together with "(": anything else would be
    # taken as the start of a question.
    if "/" in line and "(" in line:
        fail(f"{where}: '/' and '(' together: {line!r}")
    if "END OF LINE" in line:
        fail(f"{where}: holds the terminator text: {line!r}")


def question_lines(section, first_number, item):
    n = item["n"]
    number = first_number + n - 1
    letters = item["letters"]
    if not 1 <= len(letters) <= 5:
        fail(f"{number}: {len(letters)} correct letters")
    compact = item.get("head_letters", ",".join(letters))
    if " " in compact:
        fail(f"{number}: compact letters hold a space")
    head = f"{number}/S{section}({n}) {compact}  {item['text']}"
    if "*" in head:
        fail(f"{number}: head line holds '*'")
    where = f"question {number}"

    answers = item["answers"]
    picture_answers = all(a == "" for a in answers)
    if picture_answers:
        if len(answers) != 4 or item["picture"].count("+") != 3:
            fail(f"{where}: picture answers need four empty answers and four pictures")
    else:
        if not 4 <= len(answers) <= 6 or any(a == "" for a in answers):
            fail(f"{where}: needs four to six non-empty answers")
    allowed = "abcdef"[:len(answers)]
    if any(l not in allowed for l in letters):
        fail(f"{where}: letter outside the answers")

    letters_line = item.get("letters_line", ", ".join(letters))
    if letters_line.replace(" ", "").split(",") != letters:
        fail(f"{where}: letters line {letters_line!r} does not match {letters}")

    body = list(answers) + [""] + [letters_line, item["explanation"]]
    if not item.get("no_picture_line"):
        if "/" in item["picture"]:
            fail(f"{where}: picture line holds '/'")
        body.append(item["picture"])
    elif item["picture"]:
        fail(f"{where}: a question without a picture line cannot have a picture")
    for line in body:
        check_body_line(line, where)
    return [head] + body


def bank_lines(sections, gap_before, trailer):
    lines = []
    first_number = 1
    last_section = -1
    for index, (section, total, items) in enumerate(sections):
        if not 0 <= section <= 20 or section <= last_section:
            fail(f"section {section} out of order or range")
        last_section = section
        ns = [item["n"] for item in items]
        if ns != sorted(set(ns)) or ns[-1] > total:
            fail(f"section {section}: numbers in section must rise and fit in {total}")
        if section in gap_before:
            lines.append("")
        lines.append(f"*S{section}({total})")
        for pos, item in enumerate(items):
            if item.get("no_picture_line") and pos == len(items) - 1:
                # The line after the explanation must be a head line, so the
                # question cannot close its section.
                fail(f"section {section}: a question without picture line must not end the section")
            lines.extend(question_lines(section, first_number, item))
        first_number += total
    lines.append("END OF LINE")
    lines.append(trailer)
    return lines


def encode(lines):
    text = "\r\n".join(lines) + "\r\n"
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError as err:
        fail(f"not encodable in Windows-1252: {err}")


def write(name, data):
    os.makedirs(BANK_DIR, exist_ok=True)
    path = os.path.join(BANK_DIR, name)
    with open(path, "wb") as f:
        f.write(data)
    print(f"wrote {os.path.relpath(path, ROOT)} ({len(data)} bytes)")


def main():
    write("CAR.TXT", encode(bank_lines(CAR_SECTIONS, CAR_GAP_BEFORE, CAR_TRAILER)))
    write("SIGNS.TXT", encode(bank_lines(SIGN_SECTIONS, SIGNS_GAP_BEFORE, SIGNS_TRAILER)))


if __name__ == "__main__":
    main()
