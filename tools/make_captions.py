#!/usr/bin/env python3
"""Writes a WebVTT caption file for every narration of the content set.

Each narration is timed the way make_content.sh builds it:
  - a voice-over (voice/NAME.txt) is the whole text spoken from 0 s;
  - a film narration (voice/HT<n>.txt) is one line for each part of the film,
    each placed 0.4 s into its part, parts as long as their line plus 1.6 s;
  - a commentary (voice/1_1_8VOX.txt, voice/commentary/*.txt) is one line at
    the second written before it.
A line spoken in one go is cut into sentences; each sentence is spoken on its
own and measured, and the line's length shared out in those proportions.

    make_captions.py VOICE_DIR OUT_DIR

writes OUT_DIR/<media name>.VTT (e.g. A1.MP3.VTT, HT1.WMV.VTT, 1_4_26VO.MPG.VTT).
Run twice, it writes the same bytes.
"""
import os
import re
import subprocess
import sys
import tempfile
import wave

SPEAK = ["espeak-ng", "-v", "en-gb", "-s", "155"]
FF = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"]
# Sentences longer than this are cut again at a comma or semicolon, so a cue
# fits two lines of the caption strip.
LONGEST = 96


def spoken_seconds(text, work):
    """Length of the text as make_content.sh's say() makes it (44.1 kHz WAV)."""
    raw = os.path.join(work, "raw.wav")
    out = os.path.join(work, "line.wav")
    subprocess.run(SPEAK + ["-w", raw, text], check=True)
    subprocess.run(FF + ["-i", raw, "-af", "aresample=44100", "-ac", "1", out], check=True)
    with wave.open(out) as w:
        return w.getnframes() / w.getframerate()


def ffprobe_seconds(text, work):
    """The same length as ffprobe reports it, which make_content.sh adds up."""
    spoken_seconds(text, work)
    got = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
                          "csv=p=0", os.path.join(work, "line.wav")],
                         check=True, capture_output=True, text=True)
    return float(got.stdout.strip())


def split_long(sentence):
    if len(sentence) <= LONGEST:
        return [sentence]
    # The comma nearest the middle.
    cuts = [m.end() for m in re.finditer(r"[,;]\s", sentence)]
    if not cuts:
        return [sentence]
    mid = len(sentence) / 2
    cut = min(cuts, key=lambda c: abs(c - mid))
    return split_long(sentence[:cut].strip()) + split_long(sentence[cut:].strip())


def sentences(line):
    parts = [p.strip() for p in re.split(r"(?<=[.!?])\s+", " ".join(line.split())) if p.strip()]
    out = []
    for p in parts:
        out += split_long(p)
    return out


def timed_line(line, start, length, work):
    """Cues of one line spoken from `start` for `length` seconds."""
    parts = sentences(line)
    if len(parts) == 1:
        return [(start, start + length, parts[0])]
    weights = [spoken_seconds(p, work) for p in parts]
    total = sum(weights) or 1.0
    cues, at = [], start
    for p, w in zip(parts, weights):
        end = at + length * w / total
        cues.append((at, end, p))
        at = end
    return cues


def stamp(seconds):
    ms = int(round(seconds * 1000))
    return "%02d:%02d:%02d.%03d" % (ms // 3600000, ms // 60000 % 60, ms // 1000 % 60, ms % 1000)


def write_vtt(path, cues):
    lines = ["WEBVTT", ""]
    for n, (a, b, words) in enumerate(cues, 1):
        lines += [str(n), "%s --> %s" % (stamp(a), stamp(b)), words, ""]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


def script_lines(path):
    with open(path, encoding="utf-8") as f:
        return [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]


def voice_over(path, work):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return timed_line(text, 0.0, spoken_seconds(text, work), work)


def film(path, work):
    cues, start = [], 0.0
    for words in script_lines(path):
        seconds = ffprobe_seconds(words, work)
        cues += timed_line(words, start + 0.4, spoken_seconds(words, work), work)
        start += round(seconds + 1.6, 2)
    return cues


def commentary(path, work):
    cues = []
    for row in script_lines(path):
        at, words = row.split("\t", 1)
        cues += timed_line(words, float(at), spoken_seconds(words, work), work)
    return cues


def main():
    voice, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name in sorted(os.listdir(voice)):
            path = os.path.join(voice, name)
            if not name.endswith(".txt"):
                continue
            stem = name[:-4]
            if re.fullmatch(r"HT\d", stem):
                write_vtt(os.path.join(out, stem + ".WMV.VTT"), film(path, work))
            elif stem == "1_1_8VOX":
                write_vtt(os.path.join(out, stem + ".MPG.VTT"), commentary(path, work))
            else:
                write_vtt(os.path.join(out, stem + ".MP3.VTT"), voice_over(path, work))
        folder = os.path.join(voice, "commentary")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".txt"):
                write_vtt(os.path.join(out, name[:-4] + ".MPG.VTT"),
                          commentary(os.path.join(folder, name), work))


if __name__ == "__main__":
    main()
