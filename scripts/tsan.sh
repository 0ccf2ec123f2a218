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
# Everything runs several times slower under the sanitizer.
export QTEST_FUNCTION_TIMEOUT=1800000
status=0
(cd "$build" && tests/tst_player_threads) || status=$?
log="$build/tsan-report.txt"
cat "$build"/tsan.* >"$log" 2>/dev/null || : >"$log"
reports=$(grep -c '^WARNING: ThreadSanitizer' "$log" || true)
# A report is the program's when the access it names is in our sources (not
# only an allocation or a thread start passing through them).
ours=$(grep -c '^SUMMARY: ThreadSanitizer: .* \.\./src/' "$log" || true)
echo "ThreadSanitizer: $reports reports, $ours of them at an access in the program's own code; all in $log"
grep '^SUMMARY: ThreadSanitizer: .* \.\./src/' "$log" | sort | uniq -c || true
exit "$status"
