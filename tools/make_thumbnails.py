#!/usr/bin/env python3
"""A small picture of each practice drive for the clip library: a frame from
before any of its hazards develops (two seconds in, or half way to the first
hazard when that comes sooner), 176 x 144 JPEG.

    make_thumbnails.py HAZARDS.JSON CLIPS_DIR OUT_DIR
"""
import json
import os
import subprocess
import sys

FF = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"]


def main():
    record, clips, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    for c in json.load(open(record))["clips"]:
        if c["list"] != "HAZARDLIST.TXT" or not 1 <= c["entry"] <= 24:
            continue
        frame = min([50] + [h["onset_frame"] // 2 for h in c["hazards"]])
        name = c["clip"].split(".")[0].upper() + ".THUMB.JPG"
        subprocess.run(FF + ["-i", os.path.join(clips, c["clip"]), "-vf",
                             f"select=eq(n\\,{frame}),scale=176:144", "-frames:v", "1", "-q:v", "6",
                             "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1",
                             "-threads", "1", os.path.join(out, name)], check=True)


main()
