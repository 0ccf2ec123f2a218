#!/usr/bin/env python3
"""Checks every question bank in assets/banks (CAR.TXT, BIKE.TXT, ADI.TXT, SIGNS.TXT).

Loads each bank with a line-by-line copy of the program's bank loader (head
lines found by "/" and "(", answers and letters by position) and checks, for
every bank:

- the byte-level layout (Windows-1252, CR LF, one terminator, one trailer line);
- every letter names an answer the question has, no letter is given twice,
  one to five letters;
- no question repeats another (same text and same picture), nor asks again
  for the same right answer about the same picture in other words (pictures
  compared by content, so one sign drawn under two names counts once);
- every picture named exists in assets/pictures;
- sections stand in rising order, each in one run;
- no explanation is empty;
- how many questions each section holds (and, for ADI, each band of the
  random test);

and, for the car bank, the unusual lines the loader must cope with (a head
line whose letters are mistyped, letters lines with odd spacing, a question
whose explanation is directly followed by the next head line, picture answers).

Run from anywhere: python3 tools/check_banks.py [-v] [bank folder]
Exit status 1 on a fault.
"""

import hashlib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BANK_DIR = os.path.join(ROOT, "assets", "banks")
PICTURE_DIR = os.path.join(ROOT, "assets", "pictures")

TERMINATOR = "END OF LINE"
CAPACITY = 1001
MAX_LINES = 101

# Least questions per section, by bank; sections not named must be empty.
SECTION_MINIMUM = {
    "CAR.TXT": {s: 25 for s in range(1, 15)},
    "BIKE.TXT": {s: 15 for s in range(1, 15)},
    "ADI.TXT": {s: 20 for s in range(1, 11)},
}
# The ADI random test draws from these unions of topics.
ADI_BANDS = [(1, 1), (2, 5), (6, 8), (9, 10)]
ADI_BAND_MINIMUM = 40
SIGNS_MINIMUM = 60

faults = []


def expect(cond, msg):
    if not cond:
        faults.append(msg)
    return cond


# --- the loader ------------------------------------------------------------

def split_lines(data):
    """CR LF, lone CR or lone LF end a line; a last line without an end counts."""
    lines, start, i, n = [], 0, 0, len(data)
    while i < n:
        c = data[i]
        if c in (0x0D, 0x0A):
            lines.append(data[start:i].decode("cp1252"))
            if c == 0x0D and i + 1 < n and data[i + 1] == 0x0A:
                i += 1
            start = i + 1
        i += 1
    if start < n:
        lines.append(data[start:].decode("cp1252"))
    return lines


def is_head(line):
    return "/" in line and "(" in line


class Bank:
    def __init__(self):
        self.records = []
        self.topic_counts = [0] * 21
        self.topic_first = [0] * 21
        self.topic_last = [0] * 21


def parse_head(bank, line, index, rec):
    if line.startswith("\x0c"):
        line = line[1:]
    if "/" in line:
        p = line.index("/")
        rec["number"] = int(line[:p])
        line = line[p + 2:]
    if "(" in line:
        p = line.index("(")
        s = int(line[:p])
        if not 0 <= s <= 20:
            raise ValueError(f"section {s} out of range")
        rec["section"] = s
        bank.topic_counts[s] += 1
        if bank.topic_counts[s] == 1:
            bank.topic_first[s] = index
        bank.topic_last[s] = index
        line = line[p + 1:]
    if ")" in line:
        p = line.index(")")
        rec["number_in_section"] = int(line[:p])
        line = line[p + 2:]
    if " " in line:
        p = line.index(" ")
        line = line[p + 2:]
    return line


def parse_letters(line):
    if "," not in line:
        return [line]
    compact = line.replace(" ", "").replace(",", ", ")
    return [piece for piece in compact.split(", ") if piece != ""]


def load(data):
    bank = Bank()
    lines = split_lines(data)
    pos = 0

    def next_line():
        nonlocal pos
        if pos >= len(lines):
            raise ValueError("ran off the end of the bank: terminator missing")
        pos += 1
        return lines[pos - 1]

    head = next_line()
    count = 0
    while head != TERMINATOR:
        if "*" in head:
            head = next_line()
        if count >= CAPACITY:
            raise ValueError("more than 1001 questions")
        buf = []
        while True:
            if len(buf) >= MAX_LINES:
                raise ValueError(f"question {count + 1} runs over {MAX_LINES} lines")
            line = next_line()
            buf.append(line)
            if is_head(line) or TERMINATOR in line:
                break
        at = lambda i: buf[i] if i < len(buf) else ""
        rec = {"head": head, "answers": [""] * 6, "picture": "", "number": 0, "section": 0,
               "number_in_section": 0}
        rec["text"] = parse_head(bank, head, count, rec)
        for i in range(4):
            rec["answers"][i] = at(i)
        k = 5
        if at(4) != "":
            rec["answers"][4] = at(4)
            k = 6
            if at(5) != "":
                rec["answers"][5] = at(5)
                k = 7
        rec["letters_line"] = at(k)
        rec["letters"] = parse_letters(at(k))
        rec["explanation"] = at(k + 1)
        if "/" not in at(k + 2):
            rec["picture"] = at(k + 2)
        rec["picture_line_is_head"] = is_head(at(k + 2))
        bank.records.append(rec)
        head = buf[-1]
        count += 1
    return bank


# --- checks ----------------------------------------------------------------

def check_bytes(name, data):
    expect(b"\n" not in data.replace(b"\r\n", b""), f"{name}: a line ends without CR LF")
    expect(b"\r" not in data.replace(b"\r\n", b""), f"{name}: a lone CR")
    expect(data.endswith(b"\r\n"), f"{name}: the trailer line has no CR LF")
    lines = data.split(b"\r\n")[:-1]
    expect(lines.count(TERMINATOR.encode()) == 1, f"{name}: terminator line not found exactly once")
    if TERMINATOR.encode() in lines:
        tail = lines[lines.index(TERMINATOR.encode()) + 1:]
        expect(len(tail) == 1 and tail[0] != b"", f"{name}: want one trailer line after the terminator")
    text = data.decode("cp1252")
    for n, line in enumerate(text.split("\r\n"), 1):
        if line == TERMINATOR:
            break
        if line.startswith("*"):
            expect("/" not in line, f"{name} line {n}: a section header holding '/'")


def real_answers(rec):
    return [a for a in rec["answers"] if a != ""]


def picture_catalogue(folder):
    """Picture name (upper case, as resources are looked up) to a digest of its bytes."""
    if not os.path.isdir(folder):
        return {}
    catalogue = {}
    for f in os.listdir(folder):
        with open(os.path.join(folder, f), "rb") as data:
            catalogue[f.upper()] = hashlib.sha1(data.read()).hexdigest()
    return catalogue


# Words that do not change what an answer says.
FILLER = {"a", "an", "the", "to", "of", "on", "at", "in", "for", "and", "you", "your", "must", "should",
          "may", "is", "are", "be", "it", "this", "that", "here"}


def answer_words(text):
    return frozenset(w for w in re.findall(r"[a-z0-9]+", text.lower()) if w not in FILLER)


def same_answer(one, other):
    """Right answers the same: word for word, or the shorter one's words (two
    or more) all within the longer one and making at least half of it, as
    "Keep left" within "Keep to the left of the island"."""
    if len(one) != len(other):
        return False
    if len(one) > 1:
        return sorted(one, key=sorted) == sorted(other, key=sorted)
    short, long = sorted((one[0], other[0]), key=len)
    if short == long:
        return short != frozenset()
    return len(short) >= 2 and short <= long and 2 * len(short) >= len(long)


def right_answers(rec):
    answers = real_answers(rec)
    names = rec["picture"].split("+")
    chosen = []
    for letter in rec["letters"]:
        i = "abcdef".find(letter)
        if answers and 0 <= i < len(answers):
            chosen.append(answer_words(answers[i]))
        elif not answers and 0 <= i < len(names):
            chosen.append(frozenset([names[i].upper()]))
    return chosen


def check_bank(name, bank, pictures):
    recs = bank.records
    seen = {}
    asked = {}
    for rec in recs:
        where = f"{name} {rec['number']}/S{rec['section']}({rec['number_in_section']})"
        expect("*" not in rec["head"], f"{where}: head line holds '*'")
        expect(rec["text"] != "" and rec["text"][0].isupper(), f"{where}: question text lost its first letter")
        answers = real_answers(rec)
        if answers:
            expect(all(rec["answers"][i] for i in range(4)), f"{where}: an empty answer among a to d")
        expect(len(answers) in (0, 4, 5, 6), f"{where}: {len(answers)} answers")
        # Picture answers are a to d; text answers are as many as are written.
        allowed = "abcdef"[:max(4, len(answers))]
        letters = rec["letters"]
        expect(1 <= len(letters) <= 5, f"{where}: {len(letters)} letters in {rec['letters_line']!r}")
        for letter in letters:
            expect(letter in allowed, f"{where}: letter {letter!r} names no answer")
        expect(len(set(letters)) == len(letters), f"{where}: a letter given twice in {rec['letters_line']!r}")
        expect(rec["explanation"].strip() != "", f"{where}: empty explanation")
        for field in [rec["text"], rec["explanation"], *answers]:
            expect("[" not in field and "]" not in field, f"{where}: square brackets in {field!r}")
        key = (rec["text"].strip().lower(), rec["picture"].upper())
        expect(key not in seen, f"{where}: repeats question {seen.get(key)} (same text and picture)")
        seen.setdefault(key, where)
        if rec["picture"]:
            # The same picture again with the same right answer is the same question reworded.
            drawn = tuple(pictures.get(p.upper(), p.upper()) for p in rec["picture"].split("+"))
            right = right_answers(rec)
            for other_where, other_right in asked.get(drawn, []):
                expect(not same_answer(right, other_right),
                       f"{where}: asks {other_where} again (same picture, same right answer)")
            asked.setdefault(drawn, []).append((where, right))
        if rec["picture"]:
            names = rec["picture"].split("+")
            for p in names:
                expect(p.upper() in pictures, f"{where}: picture {p!r} not in assets/pictures")
            if len(names) == 1:
                # The question screen shows a single picture only when its name has 4 to 11 characters.
                expect(4 <= len(names[0]) <= 11, f"{where}: picture name {names[0]!r} length")
            if not answers:
                expect(len(names) in (4, 5), f"{where}: picture answers want four pictures")
        else:
            expect(answers != [], f"{where}: picture answers without pictures")

    # Sections in rising order, each in one run.
    sections = [r["section"] for r in recs]
    expect(sections == sorted(sections), f"{name}: sections out of order")
    numbers = [r["number"] for r in recs]
    expect(len(set(numbers)) == len(numbers) and all(1 <= n <= 32767 for n in numbers),
           f"{name}: question numbers not unique or out of range")

    counts = bank.topic_counts
    if name in SECTION_MINIMUM:
        minimum = SECTION_MINIMUM[name]
        for s in range(21):
            if s in minimum:
                expect(counts[s] >= minimum[s], f"{name}: section {s} has {counts[s]} questions, want {minimum[s]}")
            else:
                expect(counts[s] == 0, f"{name}: {counts[s]} questions in section {s}, which the bank has not")
    if name == "ADI.TXT":
        for low, high in ADI_BANDS:
            total = sum(counts[low:high + 1])
            expect(total >= ADI_BAND_MINIMUM,
                   f"{name}: band of topics {low} to {high} has {total} questions, want {ADI_BAND_MINIMUM}")
    if name == "SIGNS.TXT":
        expect(len(recs) >= SIGNS_MINIMUM, f"{name}: {len(recs)} questions, want {SIGNS_MINIMUM}")
        for r in recs:
            expect(r["picture"] != "" and "+" not in r["picture"],
                   f"{name} {r['number']}: want one sign picture, got {r['picture']!r}")


def check_car_oddities(bank, data):
    """The car bank keeps the unusual lines the loader's tests rely on."""
    name = "CAR.TXT"
    recs = bank.records
    body = data.decode("cp1252").split(TERMINATOR)[0]
    for ch in "£’“”":
        expect(ch in body, f"{name}: no {ch!r} in the questions")

    def find(pred, what):
        hits = [r for r in recs if pred(r)]
        expect(len(hits) >= 1, f"{name}: no {what}")
        return hits[0] if hits else None

    pic = find(lambda r: r["picture"] == "TS4035C+TS4035F+TS4039+TS4035i", "picture-answer question")
    if pic:
        expect(real_answers(pic) == [], f"{name}: picture-answer question has text answers")
        expect(pic["letters"] == ["c"], f"{name}: picture-answer letters {pic['letters']}")
    find(lambda r: r["picture"] == "R8522", "question with picture R8522")
    find(lambda r: len(real_answers(r)) == 5, "five-answer question")
    find(lambda r: len(real_answers(r)) == 6, "six-answer question")
    odd = find(lambda r: r["head"].split(") ", 1)[-1].startswith("a,b.f  "), "head line with letters 'a,b.f'")
    if odd:
        expect(odd["letters"] == ["a", "b", "f"], f"{name}: 'a,b.f' question letters {odd['letters']}")
        expect(len(real_answers(odd)) == 6, f"{name}: 'a,b.f' question wants six answers")
    nopic = find(lambda r: r["picture_line_is_head"], "question whose explanation is followed by a head line")
    if nopic:
        expect(nopic["picture"] == "", f"{name}: question without picture line got a picture")
        expect(nopic is not recs[-1], f"{name}: question without picture line is the last")
    for line in ("a,c", "a , c"):
        hit = find(lambda r, line=line: r["letters_line"] == line, f"letters line {line!r}")
        if hit:
            expect(hit["letters"] == ["a", "c"], f"{name}: {line!r} gives {hit['letters']}")
    # The letters of every other head line agree with its letters line.
    for r in recs:
        if r is odd:
            continue
        compact = r["head"].split(") ", 1)[1].split(" ", 1)[0]
        expect(compact == ",".join(r["letters"]), f"{name} {r['number']}: head letters {compact!r}")


def summary(name, bank):
    used = [(s, c) for s, c in enumerate(bank.topic_counts) if c]
    text = ", ".join(f"S{s} {c}" for s, c in used)
    if name == "ADI.TXT":
        bands = [sum(bank.topic_counts[low:high + 1]) for low, high in ADI_BANDS]
        text += "; bands " + " ".join(str(b) for b in bands)
    return f"{name}: {len(bank.records)} questions ({text})"


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    bank_dir = args[0] if args else BANK_DIR
    pictures = picture_catalogue(PICTURE_DIR)
    expect(pictures != {}, f"no pictures found in {PICTURE_DIR}")
    names = sorted(f for f in os.listdir(bank_dir) if f.upper().endswith(".TXT"))
    expect(names != [], f"no banks in {bank_dir}")
    lines = []
    for name in names:
        with open(os.path.join(bank_dir, name), "rb") as f:
            data = f.read()
        check_bytes(name, data)
        try:
            bank = load(data)
        except (ValueError, UnicodeDecodeError) as err:
            faults.append(f"{name}: {err}")
            continue
        check_bank(name.upper(), bank, pictures)
        if name.upper() == "CAR.TXT":
            check_car_oddities(bank, data)
        lines.append(summary(name.upper(), bank))
        if "-v" in sys.argv:
            for i, r in enumerate(bank.records):
                print(f"{name} {i:3} {r['number']:3}/S{r['section']}({r['number_in_section']}) "
                      f"letters={','.join(r['letters'])} answers={len(real_answers(r))} pic={r['picture']!r}")
    if faults:
        for f in faults:
            print("FAULT:", f)
        sys.exit(1)
    print("banks OK")
    for line in lines:
        print("  " + line)


if __name__ == "__main__":
    main()
