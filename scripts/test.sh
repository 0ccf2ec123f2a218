#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KERBO_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
# The run gets configuration and runtime folders of its own, removed at the end.
XDG_CONFIG_HOME="$(mktemp -d)"
XDG_RUNTIME_DIR="$(mktemp -d)"
# The learner's history goes to the data folder: keep the tests' out of the user's.
XDG_DATA_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME XDG_RUNTIME_DIR XDG_DATA_HOME
trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"' EXIT
chmod 0700 "$XDG_RUNTIME_DIR"
(cd "$build" && ctest --output-on-failure --timeout 900 "$@")

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (-O1 keeps the build and the run short; the real-player test stays in the
# plain run). KERBO_SKIP_SANITIZERS=1 leaves it out of a quick local run.
if [ "${KERBO_SKIP_SANITIZERS:-0}" != 1 ]; then
    sanitize="${KERBO_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
    started=$SECONDS
    launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
    fi
    cmake -S "$here" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
        -DKERBO_SANITIZE=ON "${launcher[@]}"
    cmake --build "$sanitize" --parallel "$(nproc)"
    (cd "$sanitize" && ctest --output-on-failure --timeout 900 "$@")
    echo "Sanitizer build and run: $((SECONDS - started)) s"
fi
