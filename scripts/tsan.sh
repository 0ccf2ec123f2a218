#!/usr/bin/env bash
# Builds the player tests with ThreadSanitizer and runs them: the real players
# on the real clips, where GStreamer's threads call back into the program.
# Qt and GStreamer themselves are not instrumented, so a report inside them
# alone is noise; one naming a frame of ours is a finding.
#   bash scripts/tsan.sh                 the real-player test
#   bash scripts/tsan.sh storm           and the real-player storm of the hazard windows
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
targets=(tst_media_player kerbo_media_engine)
[ "${1:-}" = storm ] && targets+=(tst_storm)
cmake --build "$build" --parallel "${KERBO_JOBS:-2}" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.multimedia*=false"
XDG_CONFIG_HOME="$(mktemp -d)"
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_CONFIG_HOME XDG_RUNTIME_DIR
chmod 0700 "$XDG_RUNTIME_DIR"
log="$build/tsan-report.txt"
trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"' EXIT
# Every report is kept (halt_on_error=0), one file per process.
export TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 log_path=$build/tsan"
rm -f "$build"/tsan.*
status=0
(cd "$build" && tests/tst_media_player) || status=$?
if [ "${1:-}" = storm ]; then
    (cd "$build" && KERBO_STORM_PLAYERS=real KERBO_STORM_SEEDS=5 KERBO_STORM_EVENTS=300 \
        KERBO_STORM_WINDOWS=FormHazard,FormAssessment,Form_HazardHelp,Form_Hazard_Test tests/tst_storm) || status=$?
fi
cat "$build"/tsan.* >"$log" 2>/dev/null || : >"$log"
reports=$(grep -c '^WARNING: ThreadSanitizer' "$log" || true)
ours=$(grep -A40 '^WARNING: ThreadSanitizer' "$log" | grep -cE '/src/(content|hazard|shell)/' || true)
echo "ThreadSanitizer: $reports reports, $ours frames in the program's own code; all in $log"
exit "$status"
