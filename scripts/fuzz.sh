#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang and runs each for a while
# (FUZZ_SECONDS, default 60) from its seed corpus. Usage: scripts/fuzz.sh
# [harness...]; harnesses: question_bank ini_file text_codec.
# An input that breaks a harness is written to build-fuzz/findings/<harness>/;
# once the fault is mended, copy it into fuzz/corpus/<harness>/ so the normal
# test run replays it for good.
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
((${#harnesses[@]})) || harnesses=(question_bank ini_file text_codec)

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKERBO_FUZZ=ON -DKERBO_BUILD_TESTS=OFF
targets=()
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=0"
status=0
for h in "${harnesses[@]}"; do
    work="$build/corpus/$h"
    findings="$build/findings/$h"
    mkdir -p "$work" "$findings"
    echo "== fuzz_$h for ${seconds}s"
    "$build/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/" \
        "$work" "$here/fuzz/corpus/$h" || status=1
done
exit $status
