#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang and runs each for a while
# (FUZZ_SECONDS, default 60) from its seed corpus. Usage: scripts/fuzz.sh
# [harness...]; harnesses: question_bank ini_file text_codec hazard_windows.
# A harness keeps going after an input breaks it, for its whole time; every
# such input is written to build-fuzz/findings/<harness>/ and listed at the
# end. Once the fault is mended, copy it into fuzz/corpus/<harness>/ so the
# normal test run replays it for good.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KERBO_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Qt and the rest of the build come from the project's own set-up.
dpkg-query -W -f='${Status}' qt6-base-dev 2>/dev/null | grep -q "install ok installed" || "$here/scripts/setup.sh"

harnesses=("$@")
((${#harnesses[@]})) || harnesses=(question_bank ini_file text_codec hazard_windows)

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DKERBO_FUZZ=ON -DKERBO_BUILD_TESTS=OFF
targets=()
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=0"
report=()
for h in "${harnesses[@]}"; do
    work="$build/corpus/$h"
    findings="$build/findings/$h"
    mkdir -p "$work" "$findings"
    started="$build/findings/.started-$h"
    touch "$started"
    echo "== fuzz_$h for ${seconds}s"
    # Fork mode runs the inputs in a child and carries on after a crash, a
    # time-out or running out of memory, each kept as a finding.
    "$build/fuzz/fuzz_$h" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/" \
        "$work" "$here/fuzz/corpus/$h" || true
    while IFS= read -r -d '' found; do
        report+=("$h: $found")
    done < <(find "$findings" -maxdepth 1 -type f -newer "$started" -print0 | sort -z)
    rm -f "$started"
done

if ((${#report[@]})); then
    echo "== ${#report[@]} finding(s):"
    printf '  %s\n' "${report[@]}"
    exit 1
fi
echo "== no findings"
