#!/usr/bin/env python3
"""Writes the hazard scoring-window lists assets/lists/ALIST.TXT and
assets/lists/HAZARDLIST.TXT.

Each record is the clip number line and then four time lines (start and end
of window 1, start and end of window 2) written as seconds:frames at 25
frames per second; an empty line stands for no time. Records 5 and 6 of the
assessment list carry only three lines after their number line, as the
program's reader has always been given them. Lines end in CR LF and the list
closes with the line "END OF LINE".
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "lists")

# (clip, lines after the number line), times written exactly as listed.
ALIST = [
    (1, ["11:15", "14:18", "", ""]),
    (2, ["3:22", "17:09", "", ""]),
    (3, ["01:06", "05:20", "", ""]),
    (4, ["21:18", "28:00", "55:14", "60:23"]),
    (5, ["14:20", "19:06", ""]),
    (6, ["17:14", "24:11", ""]),
    (7, ["04:17", "09:09", "", ""]),
    (8, ["09:16", "11:01", "", ""]),
    (9, ["10:06", "13:05", "", ""]),
    (10, ["31:08", "35:21", "", ""]),
    (11, ["08:01", "13:15", "", ""]),
    (12, ["05:16", "13:07", "", ""]),
]

HAZARDLIST = [
    (1, ["13:22", "22:17", "", ""]),
    (2, ["19:01", "26:19", "", ""]),
    (3, ["04:23", "11:24", "", ""]),
    (4, ["26:06", "31:20", "", ""]),
    (5, ["06:16", "14:21", "45:00", "51:06"]),
    (6, ["27:15", "31:22", "39:04", "43:16"]),
    (7, ["20:22", "23:21", "", ""]),
    (8, ["28:17", "33:10", "", ""]),
    (9, ["17:00", "21:05", "", ""]),
    (10, ["18:02", "21:03", "", ""]),
    (11, ["11:17", "17:08", "", ""]),
    (12, ["12:05", "18:14", "", ""]),
    (13, ["19:04", "24:12", "", ""]),
    (14, ["08:14", "15:06", "", ""]),
    (15, ["38:17", "43:10", "", ""]),
    (16, ["25:09", "31:06", "43:07", "49:11"]),
    (17, ["06:05", "12:19", "39:23", "44:17"]),
    (18, ["30:06", "36:20", "", ""]),
    (19, ["04:01", "12:23", "", ""]),
    (20, ["16:04", "25:03", "", ""]),
    (21, ["22:04", "31:02", "", ""]),
    (22, ["31:17", "45:18", "", ""]),
    (23, ["05:06", "13:07", "", ""]),
    (24, ["14:01", "22:11", "", ""]),
]


def write_list(name, records):
    lines = []
    for clip, times in records:
        lines.append(str(clip))
        lines.extend(times)
    lines.append("END OF LINE")
    data = "".join(line + "\r\n" for line in lines).encode("ascii")
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    write_list("ALIST.TXT", ALIST)
    write_list("HAZARDLIST.TXT", HAZARDLIST)
