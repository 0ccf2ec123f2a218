#!/usr/bin/env bash
# Builds the window-list fuzzer with clang (libFuzzer, ASan, UBSan) against a
# configured build of kerbo_core in ../build, and runs it on its seed corpus:
#   fuzz/build_fuzz_hazard_windows.sh [seconds]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
build="${KERBO_BUILD_DIR:-$root/build}"
out="$build/fuzz"
mkdir -p "$out"
cmake --build "$build" --target kerbo_core >/dev/null
qt_flags=$(pkg-config --cflags --libs Qt6Core)
# The reader and the scoring are compiled here, instrumented; the rest of the
# core comes from the library.
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/src" $qt_flags \
    "$here/fuzz_hazard_windows.cpp" "$root/src/hazard/hazard_windows.cpp" "$root/src/hazard/click_scoring.cpp" \
    "$root/src/content/text_codec.cpp" \
    "$build/libkerbo_core.a" "$build/assets/libkerbo_assets.a" \
    "$build/assets/CMakeFiles/kerbo_assets_resources_1.dir/.rcc/qrc_kerbo_art.cpp.o" $qt_flags \
    -o "$out/fuzz_hazard_windows"
work="$out/corpus_hazard_windows"
mkdir -p "$work"
"$out/fuzz_hazard_windows" -max_total_time="${1:-60}" -max_len=4096 "$work" "$here/corpus/hazard_windows"
