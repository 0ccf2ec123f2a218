#!/usr/bin/env bash
# Builds the real players with ThreadSanitizer (the player's own sources and
# its engine, nothing else) and runs them on the real clips, where GStreamer's
# threads call back into the program while screens come and go.
# Qt and GStreamer themselves are not instrumented, so a report inside them
# alone is noise; one naming a frame of ours is a finding.
#   bash scripts/tsan.sh      (KERBO_THREAD_ROUNDS=200 for a longer run)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KERBO_TSAN_BUILD_DIR:-$here/build-tsan}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DKERBO_TSAN=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "${KERBO_JOBS:-2}" --target tst_player_threads kerbo_media_engine

export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.multimedia*=false"
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
chmod 0700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Every report is kept (halt_on_error=0), one file per process.
rm -f "$build"/tsan.*
export TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 log_path=$build/tsan"
status=0
(cd "$build" && tests/tst_player_threads) || status=$?
log="$build/tsan-report.txt"
cat "$build"/tsan.* >"$log" 2>/dev/null || : >"$log"
reports=$(grep -c '^WARNING: ThreadSanitizer' "$log" || true)
ours=$(awk '/^WARNING: ThreadSanitizer/{r=1; hit=0} r && /\/src\/content\//{hit=1} /^SUMMARY/{if (r && hit) n++; r=0} END{print n+0}' "$log")
echo "ThreadSanitizer: $reports reports, $ours of them through the program's own code; all in $log"
exit "$status"
