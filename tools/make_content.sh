#!/usr/bin/env bash
# Makes the whole content set under assets/ (except the question banks):
# window lists, voice-overs, hazard clips, the training video and the question
# pictures. Run twice, it writes the same bytes.
#
#   tools/make_content.sh            regenerate into assets/
#   tools/make_content.sh --verify   regenerate into a scratch folder and
#                                    compare with what assets/ holds
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${KERBO_TOOLS_BUILD:-$root/build-tools}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

verify=0
out="$root/assets"
if [ "${1:-}" = "--verify" ]; then
    verify=1
    out="$work/assets"
fi

need() {
    command -v "$1" >/dev/null 2>&1 || { echo "make_content: '$1' is missing (Debian package: $2)" >&2; exit 1; }
}
need ffmpeg ffmpeg
need ffprobe ffmpeg
need espeak-ng espeak-ng
need python3 python3
need cmake cmake
need ninja ninja-build

echo "== building the generator"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
gen="$build/kerbo_gen"
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

mkdir -p "$out/lists" "$out/voice" "$out/clips" "$out/pictures"
ff=(ffmpeg -nostdin -hide_banner -loglevel error -y)
exact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 -threads 1)
speak=(espeak-ng -v en-gb -s 155)

seconds() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }

# A line of text to a WAV file at 44.1 kHz.
say() {
    "${speak[@]}" -w "$work/raw.wav" "$1"
    "${ff[@]}" -i "$work/raw.wav" -af aresample=44100 -ac 1 "$2"
}

# Narration of a film, one section a line: each line spoken, placed at the
# start of its section; the sections' lengths land in `lengths`.
narrate() { # script, output wav
    lengths=()
    local inputs=() filter="" mix="" start=0 n=0 words length ms
    while IFS= read -r words; do
        case "$words" in '' | \#*) continue ;; esac
        say "$words" "$work/line$n.wav"
        length="$(python3 -c "print(round($(seconds "$work/line$n.wav") + 1.6, 2))")"
        lengths+=("$length")
        inputs+=(-i "$work/line$n.wav")
        ms="$(python3 -c "print(int(round(($start + 0.4) * 1000)))")"
        filter+="[$n:a]adelay=$ms,volume=0.8[n$n];"
        mix+="[n$n]"
        start="$(python3 -c "print($start + $length)")"
        n=$((n + 1))
    done <"$1"
    filter+="${mix}amix=inputs=$n:duration=longest:normalize=0,apad=whole_dur=$start[a]"
    "${ff[@]}" "${inputs[@]}" -filter_complex "$filter" -map "[a]" -t "$start" "$2"
}

echo "== window lists"
python3 "$here/make_lists.py" "$out/lists"
"$gen" record "$out/lists/HAZARDS.JSON"

echo "== voice-overs"
for script in "$here"/voice/*.txt; do
    name="$(basename "$script" .txt)"
    case "$name" in 1_1_8VOX | HT[0-9]) continue ;; esac
    say "$(cat "$script")" "$work/$name.wav"
    "${ff[@]}" -i "$work/$name.wav" -c:a libmp3lame -b:a 64k -ar 44100 -ac 1 -id3v2_version 0 \
        "${exact[@]}" -f mp3 "$out/voice/$name.MP3"
done

# Picture of a drive, raw frames piped into the MPEG-1 encoder, with sound.
# A lossless copy of the same frames goes to the scratch folder, and the
# picture quality of the clip against it is noted in $work/quality.txt.
mpeg_clip() { # drive, sound file, output, [commentary], [video bit rate]
    local rate="${5:-850k}" max
    max="$(( ${rate%k} * 2 + 100 ))k"
    "$gen" frames "$1" ${4:-} |
        "${ff[@]}" -f rawvideo -pix_fmt rgb24 -s 352x288 -r 25 -i - -i "$2" -map 0:v -map 1:a \
            -c:v mpeg1video -pix_fmt yuv420p -b:v "$rate" -maxrate "$max" -bufsize 1000k -g 12 -bf 2 \
            -c:a mp2 -b:a 96k -ar 44100 -ac 1 -shortest "${exact[@]}" -f mpeg -preload 0 "$3" \
            -map 0:v -c:v ffv1 -pix_fmt yuv420p -threads 1 "$work/lossless.mkv" \
            2> >(grep -v -e "buffer underflow" -e "Last message repeated" >&2)
    local psnr
    psnr="$("${ff[@]}" -loglevel info -i "$3" -i "$work/lossless.mkv" -lavfi "[0:v][1:v]psnr" -f null - 2>&1 |
        sed -n 's/.*PSNR.* average:\([0-9.inf]*\).*/\1/p' | tail -n 1)"
    printf '%s\t%s\t%s\n' "$(basename "$3")" "${psnr:-?}" "$rate" >>"$work/quality.txt"
    rm -f "$work/lossless.mkv"
}

# A commentary: each line of a script (second, tab, words) spoken at its
# second over the drive's own sound, turned down.
commentary_sound() { # drive sound, script, output
    local inputs=(-i "$1") filter="[0:a]volume=0.4[e];" mix="[e]" n=0 last_end=0 at words ms
    while IFS=$'\t' read -r at words; do
        case "$at" in '' | \#*) continue ;; esac
        n=$((n + 1))
        say "$words" "$work/vox$n.wav"
        python3 - "$at" "$(seconds "$work/vox$n.wav")" "$last_end" "$2" <<'PY'
import sys
at, length, last = map(float, sys.argv[1:4])
if at < last:
    sys.exit(f"make_content: {sys.argv[4]}: line at {at} s starts before the last one ends ({last:.2f} s)")
PY
        last_end="$(python3 -c "print($at + $(seconds "$work/vox$n.wav"))")"
        inputs+=(-i "$work/vox$n.wav")
        ms="$(python3 -c "print(int(round($at * 1000)))")"
        filter+="[$n:a]adelay=$ms,volume=0.8[v$n];"
        mix+="[v$n]"
    done <"$2"
    filter+="${mix}amix=inputs=$((n + 1)):duration=first:normalize=0[a]"
    "${ff[@]}" "${inputs[@]}" -filter_complex "$filter" -map "[a]" "$3"
}

echo "== hazard clips"
"$gen" sound assessment "$work/drive08.wav"
mpeg_clip assessment "$work/drive08.wav" "$out/clips/08.MPG"

commentary_sound "$work/drive08.wav" "$here/voice/1_1_8VOX.txt" "$work/vox08.wav"
mpeg_clip assessment "$work/vox08.wav" "$out/clips/1_1_8VOX.MPG" commentary

# The drives of the table: the mock test's pool and the stage clips, each
# with its commentary version where it has one. Drawn pictures need far less
# than 850 kbit/s; rain and its wiper need more than the rest.
"$gen" drives >"$work/drives.txt"
while IFS=$'\t' read -r clip review <&3; do
    rate=380k
    case "$clip" in 0_004.* | 0_012.* | 0_023.* | 075.*) rate=450k ;; esac
    "$gen" sound "$clip" "$work/drive.wav"
    mpeg_clip "$clip" "$work/drive.wav" "$out/clips/$clip" "" "$rate"
    if [ "$review" != - ]; then
        commentary_sound "$work/drive.wav" "$here/voice/commentary/${review%.MPG}.txt" "$work/review.wav"
        mpeg_clip "$clip" "$work/review.wav" "$out/clips/$review" commentary "$rate"
    fi
done 3<"$work/drives.txt"

echo "== clip library pictures"
python3 "$here/make_thumbnails.py" "$out/lists/HAZARDS.JSON" "$out/clips" "$out/thumbs"

echo "== training video"
narrate "$here/voice/HT0.txt" "$work/narration.wav"
[ "${#lengths[@]}" -eq 6 ] || { echo "make_content: HT0.txt needs six lines of narration" >&2; exit 1; }
"$gen" intro "${lengths[@]}" |
    "${ff[@]}" -f rawvideo -pix_fmt rgb24 -s 352x288 -r 25 -i - -i "$work/narration.wav" -map 0:v -map 1:a \
        -c:v wmv2 -pix_fmt yuv420p -b:v 420k -g 50 -c:a wmav2 -b:a 48k -ar 44100 -ac 1 -shortest \
        "${exact[@]}" -f asf "$out/clips/HT0.WMV"

# The four training sections: one part of the film for each line of HT<n>.txt.
echo "== training sections"
for section in 1 2 3 4; do
    narrate "$here/voice/HT$section.txt" "$work/narration$section.wav"
    "$gen" training "$section" "${lengths[@]}" |
        "${ff[@]}" -f rawvideo -pix_fmt rgb24 -s 352x288 -r 25 -i - -i "$work/narration$section.wav" \
            -map 0:v -map 1:a -c:v wmv2 -pix_fmt yuv420p -b:v 240k -g 125 -mbd rd -trellis 1 \
            -c:a wmav2 -b:a 32k -ar 44100 -ac 1 -shortest "${exact[@]}" -f asf "$out/clips/HT$section.WMV"
done

echo "== captions"
python3 "$here/make_captions.py" "$here/voice" "$out/captions"

echo "== question pictures"
"$gen" pictures "$out/pictures"

echo "== start-up picture"
mkdir -p "$out/art"
"$gen" splash "$out/art/splash.png"

echo "== checks"
status=0
echo "picture quality of each clip against its lossless render (mean PSNR, dB; video bit rate):"
if ! python3 - "$work/quality.txt" <<'PY'; then
import sys
rows = [line.split("\t") for line in open(sys.argv[1]).read().splitlines() if line]
for r in rows:
    print(f"    {r[0]:<14} {r[1]:>10}  {r[2]}")
def value(r):
    try:
        return float(r[1])
    except ValueError:
        return 0.0
worst = min(rows, key=value)
print(f"worst: {worst[0]} at {worst[1]} dB")
sys.exit(0 if value(worst) >= 32 else 1)
PY
    echo "make_content: a clip is below 32 dB" >&2
    status=1
fi
for clip in "$out"/clips/*.MPG; do
    start_time="$(ffprobe -v error -show_entries format=start_time -of csv=p=0 "$clip")"
    if ! python3 -c "import sys; sys.exit(0 if float('$start_time') < 0.05 else 1)"; then
        echo "make_content: $(basename "$clip") starts at $start_time s, not at 0" >&2
        status=1
    fi
done
if [ "$verify" -eq 1 ]; then
    for f in $(cd "$out" && find lists voice clips captions thumbs pictures art/splash.png -type f | sort); do
        if ! cmp -s "$out/$f" "$root/assets/$f"; then
            echo "differs: assets/$f" >&2
            status=1
        fi
    done
    [ "$status" -eq 0 ] && echo "every generated file matches assets/"
fi
du -ch "$out"/lists "$out"/voice "$out"/clips "$out"/pictures | tail -n 1
exit "$status"
