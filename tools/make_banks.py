#!/usr/bin/env python3
"""Writes the question banks CAR.TXT, BIKE.TXT, ADI.TXT and SIGNS.TXT into assets/banks.

The questions are held as data in tools/bank_data, one module a bank. Each bank is written as one byte per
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

from bank_data import adi, bike, car, signs

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BANK_DIR = os.path.join(ROOT, "assets", "banks")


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
    for name, module in (("CAR.TXT", car), ("BIKE.TXT", bike), ("ADI.TXT", adi), ("SIGNS.TXT", signs)):
        write(name, encode(bank_lines(module.SECTIONS, module.GAP_BEFORE, module.TRAILER)))


if __name__ == "__main__":
    main()
