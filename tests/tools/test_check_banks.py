"""The bank checker rejects each fault it is meant to catch, in a small bank of its own."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_banks.py")

GOOD = [
    "*S1(2)",
    "1/S1(1) b  What does this sign mean?",
    "Crossroads", "Roundabout ahead", "One-way system", "Ring road",
    "",
    "b",
    "Three arrows in a circle warn of a roundabout.",
    "TS4650",
    "2/S1(2) a,c  Which TWO are warning signs? Mark two answers",
    "A red triangle", "A blue circle", "A red triangle pointing up", "A blue rectangle", "A green rectangle",
    "",
    "a, c",
    "Warning signs are mostly red triangles.",
    "",
    "",
    "*S2(1)",
    "3/S2(1) d  What does this sign mean?",
    "Minimum speed 30 mph", "Advised speed 30 mph", "End of 30 mph limit", "Maximum speed 30 mph",
    "",
    "d",
    "A number in a red ring is a speed limit.",
    "TS4647",
    "END OF LINE",
    "21/02/2005 JT",
]


def with_line(old, new, nth=1):
    lines = list(GOOD)
    hits = [i for i, line in enumerate(lines) if line == old]
    lines[hits[nth - 1]] = new
    return lines


def with_lines(changes):
    lines = list(GOOD)
    for old, new in changes.items():
        lines[lines.index(old)] = new
    return lines


# Question 3 turned into question 1 asked again in other words: the same
# roundabout sign, its right answer reworded.
ROUNDABOUT_AGAIN = {
    "3/S2(1) d  What does this sign mean?": "3/S2(1) d  You see this sign ahead. What is it warning you of?",
    "Maximum speed 30 mph": "A roundabout ahead",
    "TS4647": "TS4650",
}
# Two names that draw the same sign: TS4646 and SG42 (keep left).
KEEP_LEFT_TWICE = {
    "Roundabout ahead": "Keep left",
    "TS4650": "TS4646",
    "Maximum speed 30 mph": "Keep to the left of the island",
    "TS4647": "SG42",
}

FAULTS = {
    "letter naming no answer": with_line("b", "e"),
    "letter past the fifth answer": with_line("a, c", "a, f"),
    "repeated letter": with_line("a, c", "a, a"),
    "empty explanation": with_line("A number in a red ring is a speed limit.", ""),
    "missing picture": with_line("TS4647", "TS9999"),
    "section out of order": with_line("3/S2(1) d  What does this sign mean?", "3/S0(1) d  What does this sign mean?"),
    # Same text as question 1, now with the same picture.
    "duplicate question": with_line("TS4647", "TS4650"),
    "no terminator": [line for line in GOOD if line != "END OF LINE"],
    "same picture, same right answer reworded": with_lines(ROUNDABOUT_AGAIN),
    "same sign under another name, same right answer": with_lines(KEEP_LEFT_TWICE),
}

# The same picture asked about again with a different right answer is a
# different question.
DIFFERENT_ANSWER = dict(ROUNDABOUT_AGAIN, **{"A roundabout ahead": "Give way to traffic from the right"})


def run_checker(lines):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "FIXTURE.TXT"), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
        return subprocess.run([sys.executable, CHECKER, folder], capture_output=True, text=True)


class CheckBanks(unittest.TestCase):
    def test_good_fixture_passes(self):
        result = run_checker(GOOD)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_same_picture_with_another_answer_passes(self):
        result = run_checker(with_lines(DIFFERENT_ANSWER))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_fault_is_rejected(self):
        for what, lines in FAULTS.items():
            with self.subTest(what):
                result = run_checker(lines)
                self.assertEqual(result.returncode, 1, f"{what}: {result.stdout}{result.stderr}")
                self.assertIn("FAULT", result.stdout)

    def test_shipped_banks_pass(self):
        result = subprocess.run([sys.executable, CHECKER], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
