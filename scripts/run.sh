#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KERBO_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "kerbo: no display found; run it under a virtual one with: xvfb-run -a $build/kerbo" >&2
    exit 1
fi
exec "$build/kerbo" "$@"
