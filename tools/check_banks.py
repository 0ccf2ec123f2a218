#!/usr/bin/env python3
"""Checks assets/banks/CAR.TXT and assets/banks/SIGNS.TXT.

Loads both banks with a line-by-line copy of the program's bank loader (head
lines found by "/" and "(", answers and letters by position) and checks what
the program and its tests rely on: question and section counts, the special
letters lines, the question without a picture line, the picture names against
the picture catalogue, and the byte-level layout (Windows-1252, CR LF).

Run from anywhere: python3 tools/check_banks.py   (exit status 1 on a fault)
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BANK_DIR = os.path.join(ROOT, "assets", "banks")

TERMINATOR = "END OF LINE"
CAPACITY = 1001
MAX_LINES = 101

CATALOGUE = [
    "J7503", "J7515", "P0545", "P0556", "P0562", "P0602", "P0612A", "P0616", "P0632", "P0671",
    "P0816", "P0827_1", "R8022", "R8522", "R8524", "R8535", "TS4035C", "TS4035F", "TS4035I",
    "TS4039", "TS4050", "TS4578", "TS4587", "TS4646", "TS4647", "TS4650", "TS4656", "TS4664",
    "TS4669", "TS4670", "TS4671", "TS4672", "TS4674", "TS4684", "TS4693A", "TS4703", "TS4715",
    "VL2006",
]
UNUSED = {"TS4578"}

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
        rec = {"head": head, "answers": [""] * 6, "picture": ""}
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
        if len(rec["letters"]) > 5:
            raise ValueError(f"question {count + 1}: more than five letters")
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


def check_common(name, bank, data):
    text = data.decode("cp1252")
    body = text.split(TERMINATOR)[0]
    for rec in bank.records:
        where = f"{name} {rec['number']}/S{rec['section']}({rec['number_in_section']})"
        expect("*" not in rec["head"], f"{where}: head line holds '*'")
        expect(rec["text"] and rec["text"][0].isupper(), f"{where}: question text lost its first letter")
        answers = real_answers(rec)
        if answers:
            expect(all(rec["answers"][i] for i in range(4)), f"{where}: an empty answer among a to d")
        expect(len(answers) in (0, 4, 5, 6), f"{where}: {len(answers)} answers")
        allowed = "abcdef"[:max(4, len(answers))]
        expect(all(l in allowed for l in rec["letters"]) and 1 <= len(rec["letters"]) <= 5,
               f"{where}: bad letters {rec['letters']!r}")
        expect(len(set(rec["letters"])) == len(rec["letters"]), f"{where}: a letter twice")
        for field in [rec["text"], rec["explanation"], *answers]:
            expect("[" not in field and "]" not in field, f"{where}: square brackets in {field!r}")
    return body


def check_car(bank, data):
    name = "CAR.TXT"
    recs = bank.records
    body = check_common(name, bank, data)
    expect(len(recs) == 42, f"{name}: {len(recs)} questions, want 42")
    for s in range(1, 15):
        expect(bank.topic_counts[s] == 3, f"{name}: section {s} has {bank.topic_counts[s]} questions")
        expect(bank.topic_first[s] == 3 * (s - 1) and bank.topic_last[s] == 3 * s - 1,
               f"{name}: section {s} spans {bank.topic_first[s]}..{bank.topic_last[s]}")
    expect(bank.topic_counts[0] == 0 and all(c == 0 for c in bank.topic_counts[15:]),
           f"{name}: questions outside sections 1 to 14")
    expect([r["section"] for r in recs] == sorted(r["section"] for r in recs), f"{name}: sections out of order")
    numbers = [r["number"] for r in recs]
    expect(len(set(numbers)) == len(numbers) and all(1 <= n <= 1000 for n in numbers),
           f"{name}: question numbers not unique or out of 1..1000")
    for r in recs:
        expect(r["explanation"] != "", f"{name} {r['number']}: no explanation")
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
        expect(pic["text"].startswith("Which sign means"), f"{name}: picture-answer question text")
    find(lambda r: r["picture"] == "R8522", "question with picture R8522")
    cde = find(lambda r: r["letters_line"] == "c, d, e", "letters line 'c, d, e'")
    if cde:
        expect(len(real_answers(cde)) >= 5, f"{name}: 'c, d, e' question has fewer than five answers")
    find(lambda r: len(real_answers(r)) == 5, "five-answer question")
    six = [r for r in recs if len(real_answers(r)) == 6]
    expect(six, f"{name}: no six-answer question")
    v5c = find(lambda r: r["head"] == "800/S12(19) a,b.f  Which THREE pieces of information are found "
                                      "on a vehicle registration document?", "V5C head line")
    if v5c:
        expect(v5c["number"] == 800 and v5c["section"] == 12 and v5c["number_in_section"] == 19,
               f"{name}: V5C numbers")
        expect(v5c["text"].startswith("Which"), f"{name}: V5C text {v5c['text']!r}")
        expect(v5c["letters_line"] == "a, b, f" and v5c["letters"] == ["a", "b", "f"], f"{name}: V5C letters")
        expect(len(real_answers(v5c)) == 6, f"{name}: V5C question wants six answers")
    nopic = find(lambda r: r["picture_line_is_head"], "question whose explanation is followed by a head line")
    if nopic:
        expect(nopic["picture"] == "", f"{name}: question without picture line got a picture")
        expect(nopic is not recs[-1], f"{name}: question without picture line is the last")
    for line in ("a, c", "a,c", "a , c"):
        hit = find(lambda r, line=line: r["letters_line"] == line, f"letters line {line!r}")
        if hit:
            expect(hit["letters"] == ["a", "c"], f"{name}: {line!r} gives {hit['letters']}")
    bdef = find(lambda r: r["letters_line"] == "b, d, e, f", "letters line 'b, d, e, f'")
    if bdef:
        expect(bdef["letters"] == ["b", "d", "e", "f"], f"{name}: 'b, d, e, f' letters")
    find(lambda r: r["letters_line"] == "c" and r["letters"] == ["c"], "single letters line 'c'")
    # The letters of every head line but the V5C one agree with its letters line.
    for r in recs:
        if r is v5c:
            continue
        compact = r["head"].split(") ", 1)[1].split(" ", 1)[0]
        expect(compact == ",".join(r["letters"]), f"{name} {r['number']}: head letters {compact!r}")
    return recs


def check_signs(bank, data):
    name = "SIGNS.TXT"
    recs = bank.records
    check_common(name, bank, data)
    expect(len(recs) == 10, f"{name}: {len(recs)} questions, want 10")
    expect(bank.topic_counts[1] == 3 and bank.topic_counts[2] == 7, f"{name}: section counts")
    expect(sum(bank.topic_counts) == 10, f"{name}: questions outside sections 1 and 2")
    for r in recs:
        where = f"{name} {r['number']}"
        expect(r["explanation"] == "", f"{where}: explanation not empty")
        expect(r["picture"] != "" and "+" not in r["picture"], f"{where}: want one picture, got {r['picture']!r}")
        expect(len(real_answers(r)) == 4, f"{where}: want four text answers")
        expect(len(r["letters"]) == 1, f"{where}: want one correct letter")
    return recs


def check_pictures(car, signs):
    names = []
    for r in car + signs:
        if r["picture"]:
            names.extend(r["picture"].split("+"))
    upper = [n.upper() for n in names]
    expect(len(upper) == len(set(upper)), f"pictures named twice: {sorted(n for n in set(upper) if upper.count(n) > 1)}")
    want = set(CATALOGUE) - UNUSED
    expect(set(upper) == want, f"pictures missing {sorted(want - set(upper))}, unknown {sorted(set(upper) - want)}")
    for r in car + signs:
        p = r["picture"]
        if p and "+" not in p:
            # The question screen shows a single picture only when its name has 4 to 11 characters.
            expect(4 <= len(p) <= 11, f"picture name {p!r} length")


def main():
    banks = {}
    for name in ("CAR.TXT", "SIGNS.TXT"):
        path = os.path.join(BANK_DIR, name)
        with open(path, "rb") as f:
            data = f.read()
        check_bytes(name, data)
        try:
            banks[name] = (load(data), data)
        except ValueError as err:
            faults.append(f"{name}: {err}")
    if len(banks) == 2:
        car = check_car(*banks["CAR.TXT"])
        signs = check_signs(*banks["SIGNS.TXT"])
        check_pictures(car, signs)
        if "-v" in sys.argv:
            for label, recs in (("CAR", car), ("SIGNS", signs)):
                for i, r in enumerate(recs):
                    print(f"{label} {i:2} {r['number']:3}/S{r['section']}({r['number_in_section']}) "
                          f"letters={','.join(r['letters'])} answers={len(real_answers(r))} pic={r['picture']!r}")
    if faults:
        for f in faults:
            print("FAULT:", f)
        sys.exit(1)
    print("banks OK: CAR.TXT 42 questions, 3 in each of sections 1 to 14; SIGNS.TXT 10 questions (3 + 7); "
          "37 pictures named once each")


if __name__ == "__main__":
    main()
