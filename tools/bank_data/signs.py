"""Sign bank."""

from .common import q

# ---------------------------------------------------------------------------
# Sign bank: section 1 warning signs, section 2 signs giving orders. No
# explanations; every question has one sign picture.
# ---------------------------------------------------------------------------

SECTIONS = [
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

TRAILER = "21/02/2005 JT"

# Sections whose header line follows an empty line.
GAP_BEFORE = {2}
