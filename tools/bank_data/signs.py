"""Sign bank."""

from .common import q

# ---------------------------------------------------------------------------
# Sign bank for the sign checker. Every question shows one sign, marking or
# light. Sections: 1 warning signs, 2 signs giving orders, 3 direction and
# information signs, 4 road markings, 5 light signals. Each section's total is
# the count of numbers given out in it: a number whose question was taken out
# (as a repeat of another) is not given out again, so the others keep theirs.
# ---------------------------------------------------------------------------

WHAT = "What does this sign mean?"

SECTIONS = [
    (1, 40, [  # Warning signs
        q(1, ["b"], WHAT,
          ["Mini-roundabout", "Roundabout ahead", "One-way system", "Ring road"],
          "A red triangle warns of a hazard ahead; three arrows in a circle warn of a roundabout. "
          "Slow down and be ready to give way to traffic coming from your right.",
          "TS4650"),
        q(2, ["c"], WHAT,
          ["School crossing patrol", "Playground ahead", "Children going to or from school", "Pedestrian zone"],
          "This triangle warns that children may be crossing on their way to or from school. "
          "Slow down and watch for children stepping out, especially near parked cars.",
          "TS4656"),
        q(3, ["a"], WHAT,
          ["Road narrows on both sides", "Dual carriageway ends", "Road narrows on the right", "Bridge ahead"],
          "Two lines closing in from both edges warn that the road narrows on both sides. "
          "Slow down and take care if a large vehicle is coming the other way.",
          "TS4664"),
        q(4, ["d"], "You see this sign ahead. What does it warn you of?",
          ["A road with priority crossing a one-way street", "A hospital ahead",
           "A junction controlled by traffic lights", "Crossroads ahead"],
          "A cross in a red triangle warns of a crossroads. Slow down and look out for traffic joining or "
          "crossing from both sides.",
          "SG01"),
        q(5, ["a"], WHAT,
          ["T-junction ahead", "No through road", "Side road on the left", "Road narrows ahead"],
          "This triangle warns that the road you are on ends at a T-junction. Be ready to stop and give way "
          "before turning left or right.",
          "SG02"),
        q(6, ["b"], "Which hazard does this sign warn you of?",
          ["A lay-by on the left", "A side road joining from the left",
           "A road narrowing on the left", "A left turn you must take"],
          "A short branch off the main line warns of a side road joining on that side. Watch for vehicles "
          "pulling out of it or slowing to turn in.",
          "SG03"),
        q(7, ["c"], WHAT,
          ["Crossroads ahead", "Double bend ahead", "Staggered junction ahead", "Road works ahead"],
          "Side roads drawn a little apart on opposite sides mean a staggered junction. Watch for traffic "
          "emerging from either side and for vehicles slowing to turn.",
          "SG04"),
        q(8, ["d"], WHAT,
          ["Turn right ahead", "No left turn", "Right turn only for buses", "Bend to the right"],
          "A curved line in a red triangle warns of a bend. Slow down before you reach it, not in it, and "
          "keep well to your side of the road.",
          "SG05"),
        q(9, ["a"], "You see this sign on a country road. What is ahead?",
          ["A double bend, the first to the left", "A double bend, the first to the right",
           "A road that narrows on the left", "A steep hill"],
          "This triangle warns of two bends close together, beginning with one to the left. "
          "Choose a speed for both bends before you reach the first.",
          "SG06"),
        q(10, ["b"], WHAT,
          ["Road narrows on both sides", "Road narrows on the right", "Lane closed ahead", "Dual carriageway ends"],
          "The line that bends inwards shows the side on which the road narrows; here it is the right. "
          "Oncoming traffic may need more room, so keep to your side and slow down.",
          "SG07"),
        q(11, ["c"], WHAT,
          ["Two-way traffic ahead", "Road narrows on the left", "Dual carriageway ends", "Lane for buses ahead"],
          "This triangle warns that the dual carriageway ends and traffic will soon be coming towards you "
          "on the same carriageway. Move back into the left lane in good time.",
          "SG08"),
        q(12, ["d"], WHAT,
          ["One-way traffic", "Priority over oncoming traffic", "Overtaking lane ahead",
           "Two-way traffic straight ahead"],
          "Arrows pointing both ways in a red triangle warn that you will meet traffic coming towards you, "
          "for example where a one-way road ends. Keep left and do not overtake.",
          "SG09"),
        q(13, ["b"], WHAT,
          ["Level crossing with lights", "Traffic signals ahead", "Pelican crossing ahead", "Signals not working"],
          "This triangle warns of traffic lights you may not see until late, for example beyond a bend. "
          "Be ready to stop.",
          "SG10"),
        q(14, ["a"], WHAT,
          ["Slippery road", "Uneven road", "Double bend", "Ford ahead"],
          "A car with skid marks warns of a slippery surface. Slow down and avoid harsh braking, "
          "steering and acceleration.",
          "SG11"),
        q(15, ["c"], "You see this sign ahead. What should you do?",
          ["Change up a gear to keep your speed", "Switch on your dipped headlights",
           "Be ready to change down to a lower gear", "Overtake slow vehicles before the hill"],
          "This sign warns of a steep hill upwards, 10% meaning a rise of one in ten. Select a lower gear in "
          "good time and watch for slow vehicles climbing ahead of you.",
          "SG12"),
        q(16, ["c"], WHAT,
          ["Steep hill upwards", "Ramp ahead", "Steep hill downwards", "Road liable to flooding"],
          "A wedge falling to the right warns of a steep hill downwards. Use a lower gear so the engine helps "
          "you hold your speed and you do not rely on the brakes alone.",
          "TS4703"),
        q(17, ["d"], WHAT,
          ["Pedestrian crossing", "Pedestrians only", "No pedestrians", "Pedestrians in the road ahead"],
          "This triangle warns that people may be walking in the road, often where there is no pavement. "
          "Slow down and give them plenty of room.",
          "SG13"),
        q(18, ["b"], WHAT,
          ["Zoo ahead", "Wild animals", "Horse riders", "Cattle crossing"],
          "A leaping deer warns that wild animals may run into the road. Slow down, particularly at dusk "
          "and at night, and be ready to stop.",
          "SG14"),
        q(19, ["a"], WHAT,
          ["Wild horses or ponies", "Horse riders ahead", "Riding school", "Cattle"],
          "This triangle warns of wild horses or ponies, often loose on open land. Drive slowly, give them "
          "a wide berth and do not sound your horn.",
          "SG15"),
        q(20, ["c"], WHAT,
          ["Wild animals", "Farm shop ahead", "Cattle", "Horse riders"],
          "This triangle warns that cattle may be on or crossing the road. Slow down, be ready to stop and "
          "do not frighten them with your horn or engine.",
          "SG16"),
        q(21, ["d"], WHAT,
          ["Quarry entrance", "Uneven road", "Road works", "Falling or fallen rocks"],
          "This triangle warns that rocks may fall, or may already lie on the road. Keep your speed down and "
          "watch for debris, especially round bends.",
          "SG17"),
        q(22, ["b"], WHAT,
          ["Hump bridge", "Uneven road", "Loose chippings", "Slippery road"],
          "This triangle warns of an uneven road surface. Slow down so that you keep full control.",
          "SG18"),
        q(23, ["a"], WHAT,
          ["Level crossing with barrier or gate ahead", "Level crossing without barrier or gate ahead",
           "Cattle grid", "Road closed"],
          "A gate in a red triangle warns of a level crossing with a barrier or gate. If the lights show "
          "or the barriers come down, stop and wait.",
          "SG19"),
        q(24, ["b"], WHAT,
          ["Level crossing with barrier or gate ahead", "Level crossing without barrier or gate ahead",
           "Railway station", "Tramway ahead"],
          "A steam engine warns of a level crossing with no barrier or gate. Look and listen both ways, "
          "and never stop on the rails.",
          "TS4715"),
        q(25, ["c"], WHAT,
          ["Airport", "Air display", "Low-flying aircraft or sudden aircraft noise", "Helicopter landing site"],
          "This triangle warns that aircraft may fly low over the road with a sudden loud noise. "
          "Do not let it startle you into a sudden move.",
          "SG20"),
        q(26, ["d"], WHAT,
          ["Men at work in a field", "Road closed", "Loose chippings", "Road works"],
          "A figure with a shovel warns of road works. Slow down, obey any temporary signs or speed limits "
          "and watch for workers and plant.",
          "SG21"),
        q(27, ["a"], WHAT,
          ["Opening or swing bridge ahead", "Hump bridge", "Ferry", "Quayside"],
          "This triangle warns of a bridge that opens or swings to let boats through. Obey the lights and "
          "barriers if the bridge is about to open.",
          "SG22"),
        q(28, ["b"], WHAT,
          ["Ford ahead", "Quayside or river bank", "Road liable to flooding", "Slipway for boats"],
          "A car falling into water warns that the road runs beside a quay or river bank with no barrier. "
          "Drive slowly, especially in the dark or in fog.",
          "SG23"),
        q(29, ["c"], WHAT,
          ["Pedestrians in the road ahead", "Pelican crossing ahead", "Zebra crossing ahead",
           "School crossing patrol"],
          "A person on a striped crossing warns of a zebra crossing ahead. Be ready to stop for people "
          "waiting to cross or already on it.",
          "SG24"),
        q(30, ["d"], WHAT,
          ["Level crossing", "Uneven road", "Steep hill", "Hump bridge"],
          "This triangle warns of a humped bridge. Slow down: you may not see oncoming traffic over the hump, "
          "and a fast car can lose contact with the road.",
          "SG25"),
        q(31, ["a"], "This sign warns of side winds. Who is most likely to be affected?",
          ["Motorcyclists, cyclists and high-sided vehicles", "Only learner drivers",
           "Only vehicles going uphill", "Nobody while the road is dry"],
          "A windsock warns that strong gusts may blow across the road, often on open stretches and bridges. "
          "Two-wheelers and high-sided vehicles can be blown off course, so give them room.",
          "SG26"),
        q(32, ["b"], WHAT,
          ["Overhead electric cables", "Trams crossing ahead", "Railway station", "Bus lane ahead"],
          "This triangle warns that trams cross the road ahead. Trams cannot steer round you, so look out "
          "for them and never stop on their tracks.",
          "TS4587"),
        q(33, ["c"], WHAT,
          ["Pedestrian zone", "Hospital ahead", "Frail or elderly pedestrians likely to cross",
           "Pedestrian crossing ahead"],
          "This sign warns that elderly or disabled people may be crossing, for example near a home or a day "
          "centre. Be patient: they may need more time to cross.",
          "TS4684"),
        q(34, ["c"], "What shape are most warning signs?",
          ["Circular", "Octagonal", "Triangular", "Rectangular"],
          "Most warning signs are triangles with a red border pointing upwards. They warn of a hazard, "
          "so adjust your speed and position in good time.",
          "SG11"),
        q(35, ["a", "d"], "You see this sign. What should you do? Mark two answers",
          ["Slow down before the bend", "Move out to the centre of the road", "Change up to a higher gear",
           "Keep well to the left on the approach", "Overtake before the bend"],
          "Bends limit how far you can see. Slow down on the straight before the bend and keep to your own "
          "side of the road so that you are safe from oncoming traffic.",
          "SG05"),
        q(36, ["b"], "You are overtaking in the right-hand lane when you see this sign. What should you do?",
          ["Speed up so that you can pass more vehicles before it ends",
           "Finish your overtaking in good time and move back to the left-hand lane",
           "Stay in the right-hand lane until the road narrows", "Stop on the verge until the traffic clears"],
          "The dual carriageway is about to end and traffic will soon come towards you on the same "
          "carriageway. Finish any overtaking well before the road narrows and move back to the left.",
          "SG08"),
        q(37, ["d"], "You see this sign on an open road. What should you be ready for?",
          ["Traffic lights that are not working", "A police check", "A level crossing",
           "Traffic lights ahead that you cannot see yet"],
          "This sign gives early warning of traffic lights hidden by a bend or a hill. Check your speed so "
          "that you could stop if they show red.",
          "SG10"),
        q(38, ["c"], "You see this sign on a narrow country road at dusk. What should you do?",
          ["Sound your horn to scare the animals", "Switch to main beam and speed up",
           "Slow down and be ready to stop", "Keep to the middle of the road"],
          "This sign warns that cattle may be in the road. Slow down and be ready to stop; a frightened "
          "animal can move suddenly.",
          "SG16"),
        q(39, ["a"], "You see this sign ahead. What is the main hazard?",
          ["Vehicles coming towards you in the same carriageway", "A one-way street",
           "A lane closed for road works", "A narrow bridge"],
          "This sign warns of two-way traffic. Keep to the left and do not overtake where you could meet "
          "oncoming vehicles.",
          "SG09"),
        q(40, ["b"], "You see this sign by the roadside. What should you do?",
          ["Speed up to get past the works quickly", "Slow down and obey any temporary signs",
           "Use the hard shoulder", "Follow the vehicle ahead closely"],
          "Road works change lanes and surfaces, and people may be working close to the traffic. "
          "Slow down, keep to any lower limit and do not change lanes at the last moment.",
          "SG21"),
    ]),
    (2, 30, [  # Signs giving orders
        q(1, ["b"], WHAT,
          ["Turn left ahead", "Keep left", "No right turn", "Left lane closed"],
          "A blue circle gives an order; this arrow tells you to keep to the left of a traffic island "
          "or obstruction.",
          "TS4646"),
        q(2, ["d"], WHAT,
          ["Minimum speed 30 mph", "Advised speed 30 mph", "End of 30 mph limit", "Maximum speed 30 mph"],
          "A number in a red ring is a speed limit you must not exceed. It is a limit, not a target: drive "
          "slower when conditions call for it.",
          "TS4647"),
        q(3, ["c"], WHAT,
          ["No entry", "No waiting", "No stopping", "No overtaking"],
          "A red cross on a blue disc marks a clearway: you must not stop on the main carriageway, even to "
          "set down or pick up passengers.",
          "TS4669"),
        q(4, ["a"], WHAT,
          ["No waiting", "No stopping", "No parking for lorries", "End of clearway"],
          "One red bar on a blue disc means no waiting. Plates or yellow lines nearby show the times "
          "when the rule applies.",
          "TS4670"),
        q(5, ["b"], WHAT,
          ["Stop only if traffic is coming", "Stop and give way", "Stop for a police check", "Bus stop"],
          "The octagonal stop sign means you must stop at the line, even if the road is clear, "
          "and then give way to traffic on the major road.",
          "TS4671"),
        q(6, ["d"], WHAT,
          ["Stop at the line in all cases", "Priority over oncoming vehicles", "Road ahead closed",
           "Give way to traffic on the major road"],
          "The triangle pointing down means give way to traffic on the major road. You need not stop if the "
          "road is clear, but you must not make anyone on it change speed or direction.",
          "TS4672"),
        q(7, ["c"], WHAT,
          ["No through road", "End of motorway", "National speed limit applies", "No overtaking"],
          "A white disc with a black diagonal band means the national speed limit applies. For a car that is "
          "60 mph on a single carriageway and 70 mph on a dual carriageway or motorway.",
          "TS4674"),
        q(8, ["a"], WHAT,
          ["No entry for vehicular traffic", "No stopping", "One-way street", "Road closed for road works"],
          "A red disc with a white bar means no entry. You will find it at the exit end of one-way streets: "
          "you must not drive past it.",
          "TS4050"),
        q(11, ["a"], WHAT,
          ["No right turn", "Turn right ahead", "Right turn only", "Bend to the right"],
          "A red ring prohibits; a right-hand arrow crossed by a red bar means you must not turn right here.",
          "SG32"),
        q(12, ["d"], WHAT,
          ["Turn left ahead", "Bend to the left", "Left turn only", "No left turn"],
          "A red ring prohibits; a left-hand arrow crossed by a red bar means you must not turn left here.",
          "SG33"),
        q(13, ["b"], WHAT,
          ["No right turn", "No U-turns", "Keep right", "Road narrows ahead"],
          "This sign bans U-turns. To go back the way you came, find a safe place further on, such as a "
          "roundabout.",
          "SG34"),
        q(14, ["c"], WHAT,
          ["Two-way traffic", "Priority over oncoming vehicles", "No overtaking", "Queues likely"],
          "Two cars side by side in a red ring mean no overtaking. You must not pass another moving "
          "motor vehicle until you pass the end of the restriction.",
          "SG35"),
        q(16, ["d"], WHAT,
          ["No entry", "Road works", "No stopping", "No vehicles except bicycles being pushed"],
          "A plain red ring with nothing in it means no vehicles, though you may push a bicycle. "
          "Red rings tell you what you must not do.",
          "SG37"),
        q(19, ["c"], WHAT,
          ["One-way traffic", "No U-turns", "Ahead only", "Priority over oncoming vehicles"],
          "A white arrow on a blue circle is an order. Pointing straight up, it means you may only go "
          "straight ahead.",
          "SG40"),
        q(21, ["d"], WHAT,
          ["No left turn", "Keep left", "Bend to the left", "Turn left ahead"],
          "A white arrow bending left on a blue circle is an order to turn left ahead.",
          "SG41"),
        q(23, ["b"], "You see this sign at a junction. What must you do?",
          ["Drive round the middle in either direction", "Give way to traffic from the right at the mini-roundabout",
           "Give way to traffic from the left", "Stop before entering"],
          "A blue circle with three white arrows marks a mini-roundabout. Give way to traffic coming from your "
          "right and go round the centre marking clockwise.",
          "SG43"),
        q(24, ["c"], WHAT,
          ["No cycling", "Cycle hire", "Route for pedal cycles only", "Cycle lane on the left"],
          "A white bicycle on a blue circle marks a route for pedal cycles only. You must not drive "
          "a motor vehicle along it.",
          "SG44"),
        q(25, ["b"], "Where would you be likely to see this sign, and what does it tell you?",
          ["In a town, a 30 mph speed limit", "On some roads, a minimum speed of 30 mph",
           "At road works, an advised speed", "On a bridge, a weight limit"],
          "A number on a blue circle is a minimum speed: you must not go slower unless it is unsafe to keep "
          "it up. A red ring would show a maximum.",
          "SG45"),
        q(26, ["d"], WHAT,
          ["End of 30 mph speed limit", "No vehicles over 30 tonnes", "National speed limit applies",
           "End of minimum speed"],
          "A red bar across a blue minimum-speed sign shows that the minimum speed ends here.",
          "SG46"),
        q(27, ["a"], WHAT,
          ["Buses and cycles only", "Bus stop", "No buses or cycles", "Cycle route ahead"],
          "A blue circle showing a bus and a bicycle means only buses and pedal cycles may use this road.",
          "SG47"),
        q(28, ["c"], WHAT,
          ["Road narrows to 6 feet 6 inches", "Parking for cars under 6 feet 6 inches",
           "No vehicles wider than 6 feet 6 inches", "Minimum width 6 feet 6 inches"],
          "The arrows in this red ring point sideways, so the limit is a width. Vehicles wider than the width "
          "shown must not go past the sign.",
          "SG48"),
        q(29, ["b"], "Which vehicles does this sign ban?",
          ["Pedal cycles only", "All motor vehicles", "Buses and coaches only", "Lorries only"],
          "A car above a motorcycle in a red ring means no motor vehicles. Pedal cycles may still use the road.",
          "SG49"),
        q(30, ["d"], "Signs in a circle with a red ring are mostly of which type?",
          ["Warnings", "Directions", "Information", "Prohibitions: things you must not do"],
          "Circles give orders. A red ring tells you what you must not do; a blue circle tells you what "
          "you must do.",
          "SG32"),
    ]),
    (3, 12, [  # Direction and information signs
        q(1, ["a"], WHAT,
          ["One-way traffic", "Ahead only", "Motorway ahead", "Dual carriageway"],
          "A white arrow on a blue rectangle gives information: traffic flows one way only. A blue circle "
          "with the same arrow would be an order to go ahead only.",
          "SG50"),
        q(2, ["c"], WHAT,
          ["T-junction ahead", "No entry", "No through road", "Road closed"],
          "A blue rectangle with a white upright topped by a red bar means no through road. The road ends ahead "
          "and you will need to turn round to come back.",
          "SG51"),
        q(3, ["b"], WHAT,
          ["First aid post", "Hospital ahead with accident and emergency facilities",
           "Doctor's surgery", "Chemist"],
          "This blue information sign shows a hospital ahead with an accident and emergency department. "
          "Drive carefully near it and look out for ambulances.",
          "SG52"),
        q(4, ["d"], WHAT,
          ["Park and ride", "Police station", "Priority route", "Parking place"],
          "A white P on a blue rectangle marks a parking place. Any plate below shows who may park there "
          "and when.",
          "SG53"),
        q(5, ["a"], "You see these markers on the approach to a motorway exit. What do they show?",
          ["The distance to the start of the exit slip road", "The number of lanes ahead",
           "The number of miles to the next services", "A speed limit of 30, 20 and 10 mph"],
          "Countdown markers stand at 300, 200 and 100 yards before the exit. If you are leaving, you should "
          "already be in the left-hand lane, ready to signal left in good time.",
          "SG54"),
        q(6, ["b"], WHAT,
          ["End of motorway", "Start of motorway regulations", "Bridge ahead", "Low tunnel ahead"],
          "This sign marks the start of a motorway. From here motorway rules apply: learner drivers, "
          "pedestrians, cyclists and slow vehicles are not allowed.",
          "SG55"),
        q(7, ["c"], WHAT,
          ["Motorway ahead", "Road works ahead", "End of motorway", "No through road"],
          "A red bar across the motorway symbol marks the end of the motorway and of motorway regulations. "
          "Watch for the new speed limit and for slower traffic.",
          "TS4693A"),
        q(8, ["d"], "What does a sign with a brown background tell you?",
          ["A primary route", "A motorway", "A local route", "A tourist attraction"],
          "Brown signs point the way to tourist attractions and facilities. Green signs show primary routes "
          "and blue signs motorways.",
          "SG56"),
        q(9, ["b"], "Signs like this one, green with the route number in yellow, show what kind of road?",
          ["A motorway", "A primary route", "A local road", "A route for cycles"],
          "Primary routes have green direction signs with yellow route numbers. Motorway signs are blue and "
          "local route signs are white with black letters.",
          "SG57"),
        q(10, ["a"], "What colour are direction signs on motorways?",
          ["Blue with white letters", "Green with yellow numbers", "White with black letters",
           "Brown with white letters"],
          "Motorway signs are blue with white lettering; this blue sign marks the start of a motorway. "
          "Green signs are for primary routes.",
          "SG55"),
        q(11, ["c"], "You see this sign at the entrance to a road you are about to turn into. What should you expect?",
          ["A motorway entrance", "A one-way street the other way", "The road does not lead through",
           "A T-junction with a major road"],
          "No through road means the road ends ahead. It may still have side roads or turning space, "
          "but you cannot drive out of the far end.",
          "SG51"),
        q(12, ["d"], "What do blue rectangular signs like this usually give?",
          ["Orders you must obey", "Warnings of hazards", "Directions on primary routes", "Information"],
          "Rectangles give information or directions. A blue rectangle on an ordinary road gives information, "
          "such as parking or a one-way street.",
          "SG53"),
    ]),
    (4, 10, [  # Road markings
        q(1, ["b"], "You are driving on the side of the road where the line nearest you is solid. What does this mean?",
          ["You may cross it to overtake if the road is clear",
           "You must not cross or straddle it except in the cases the law allows",
           "You may park on this side", "The road ahead is one-way"],
          "Where the line nearest you is solid you must not cross or straddle it, unless you are turning into a "
          "side road or entrance, or passing a stationary vehicle or a cycle, horse or road works vehicle "
          "going at 10 mph or less.",
          "SG60"),
        q(2, ["a"], "What do these markings across the end of a road mean?",
          ["Give way to traffic on the major road", "Stop at the line in all cases",
           "Pedestrian crossing", "No entry"],
          "Double broken white lines across the road, often with a triangle painted before them, mean give way. "
          "Stop at the lines if needed to let traffic on the major road go first.",
          "SG61"),
        q(3, ["c"], "What do zig-zag lines by a pedestrian crossing mean?",
          ["You may park on them for up to 20 minutes", "Loading is allowed",
           "You must not park or overtake on them", "Bus stop"],
          "You must not park on the zig-zag lines, and you must not overtake the moving vehicle nearest the "
          "crossing or the leading vehicle stopped to let people cross.",
          "SG62"),
        q(4, ["d"], "When may you enter a yellow box junction like this?",
          ["At any time the lights are green", "Only when turning left",
           "Whenever traffic in front is moving", "When your exit road is clear"],
          "Do not enter the box unless your exit road or lane is clear. You may wait in it to turn right "
          "when only oncoming traffic, or others waiting to turn right, hold you up.",
          "SG63"),
        q(5, ["b"], "What do double yellow lines along the edge of the road mean?",
          ["No stopping at any time", "No waiting at any time", "Parking for permit holders only",
           "Loading only"],
          "Double yellow lines mean no waiting at any time, unless signs show seasonal times. Marks on the kerb "
          "or plates would show any loading restriction as well.",
          "SG64"),
        q(6, ["a"], "What are white diagonal stripes painted in the middle of the road for?",
          ["To separate lanes of traffic or protect traffic turning right", "To mark a parking area",
           "To show an overtaking lane", "To mark a place where buses may stop"],
          "Hatched areas keep traffic apart. With a broken border, do not enter unless it is necessary and you "
          "can see it is safe. Chevrons bordered by solid white lines must not be entered except in an emergency.",
          "SG65"),
        q(7, ["c"], "What do these markings outside a school mean?",
          ["Parking for parents only", "Bus stop", "Do not wait or park on them", "Cycle lane"],
          "Zig-zag lines marked SCHOOL KEEP CLEAR show where children need to see and be seen as they cross. "
          "Do not stop on them, not even to drop off or pick up children.",
          "SG66"),
        q(8, ["d"], "You are waiting at a junction with these markings. Where should you stop if you must give way?",
          ["Well past the lines, to see better", "Beside the triangle", "In the middle of the major road",
           "At the broken lines"],
          "Give-way lines show where to stop if you need to give way. Look both ways and go only when it is "
          "safe, without making traffic on the major road slow down.",
          "SG61"),
        q(9, ["b"], "You want to turn right at this box junction. Oncoming traffic is stopping you from turning. What may you do?",
          ["Wait behind the box until the lights change twice", "Wait in the box until you can turn",
           "Drive across the box and turn later", "Reverse out of the box"],
          "You may enter a box junction and wait in it to turn right if only oncoming traffic, or other "
          "vehicles waiting to turn right, prevent you.",
          "SG63"),
        q(10, ["a"], "You are following a slow tractor on a road with these lines, the solid line nearest you. It is going at 15 mph. What should you do?",
          ["Stay behind until the lines allow you to overtake", "Overtake, as it is going slowly",
           "Sound your horn so that it pulls in", "Straddle the lines to see past it"],
          "You may cross a solid line nearest you to pass a cycle, horse or road works vehicle only when it is "
          "going at 10 mph or less. Wait patiently until the line nearest you is broken.",
          "SG60"),
    ]),
    (5, 4, [  # Light signals
        q(1, ["c"], "What do red and amber lights shown together mean?",
          ["Go if the way is clear", "Go, but only to turn left", "Stop: do not go until green shows",
           "The lights are out of order"],
          "Red and amber together also mean stop. Do not pass through or start until the green light shows.",
          "SG70"),
        q(2, ["a"], "What does a flashing amber light at a pelican crossing mean?",
          ["Give way to anyone on the crossing; go on if it is clear", "Stop and wait for green",
           "Speed up to clear the crossing", "The crossing is not working"],
          "During the flashing amber you must give way to pedestrians still on the crossing. If it is clear, "
          "you may go on with care.",
          "SG71"),
        q(3, ["d"], "This signal shows above your lane on a motorway. What does it mean?",
          ["Slow down to 40 mph", "Change lanes only with care", "Leave at the next exit",
           "Do not go on in this lane beyond the signal"],
          "A red cross over a lane means you must not go beyond the signal in that lane. Move to an open lane "
          "in good time, or stop if all lanes are closed.",
          "SG72"),
        q(4, ["b"], "You are approaching traffic lights showing red and amber. What is the next light?",
          ["Red", "Green", "Amber alone", "Flashing amber"],
          "Traffic lights go red, red and amber, green, amber and back to red. Red and amber means stop, "
          "but be ready to go when green shows.",
          "SG70"),
    ]),
]

TRAILER = "21/02/2005 JT"

# Sections whose header line follows an empty line.
GAP_BEFORE = {2, 4}
