#!/usr/bin/env python3
"""Every narrated file of the content set has its captions, and no caption
outlasts its file or runs backwards."""
import os
import re
import shutil
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
assets = os.path.join(root, "assets")
voice = os.path.join(root, "tools", "voice")


def narrated():
    names = []
    for name in os.listdir(voice):
        if not name.endswith(".txt"):
            continue
        stem = name[:-4]
        if re.fullmatch(r"HT\d", stem):
            names.append(("clips", stem + ".WMV"))
        elif stem == "1_1_8VOX":
            names.append(("clips", stem + ".MPG"))
        else:
            names.append(("voice", stem + ".MP3"))
    for name in os.listdir(os.path.join(voice, "commentary")):
        if name.endswith(".txt"):
            names.append(("clips", name[:-4] + ".MPG"))
    return sorted(names)


def seconds(stamp):
    h, m, s = stamp.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def main():
    faults = []
    probe = shutil.which("ffprobe")
    for folder, media in narrated():
        path = os.path.join(assets, folder, media)
        vtt = os.path.join(assets, "captions", media + ".VTT")
        if not os.path.exists(path):
            faults.append(f"{media}: narrated but not in assets/{folder}")
            continue
        if not os.path.exists(vtt):
            faults.append(f"{media}: no captions")
            continue
        text = open(vtt, encoding="utf-8").read()
        if not text.startswith("WEBVTT"):
            faults.append(f"{media}: captions are not WebVTT")
        cues = re.findall(r"^(\S+) --> (\S+)\n(.+)$", text, re.M)
        if not cues:
            faults.append(f"{media}: captions hold no cue")
            continue
        last = 0.0
        for a, b, words in cues:
            a, b = seconds(a), seconds(b)
            if a < last - 1e-6 or b <= a:
                faults.append(f"{media}: cue '{words}' is out of order")
            last = b
        if probe:
            length = float(subprocess.run([probe, "-v", "error", "-show_entries", "format=duration",
                                           "-of", "csv=p=0", path], capture_output=True, text=True,
                                          check=True).stdout)
            if last > length:
                faults.append(f"{media}: captions run to {last:.3f} s, the file ends at {length:.3f} s")
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


main()
