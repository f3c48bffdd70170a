#!/usr/bin/env bash
# Builds the game and starts it in a window; the arguments go to the game.
#
#   scripts/run.sh [GAME ARGUMENTS]
#
# VANTOR_RELEASE_DIR names the release build tree (default build/release), shared with the
# other scripts that build the game. QT_QPA_PLATFORM=offscreen runs it without a display, as CI
# does with --screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VANTOR_RELEASE_DIR:-build/release}
bash scripts/deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF \
      -DVANTOR_BUILD_QT=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
    echo "No display found: set DISPLAY (or WAYLAND_DISPLAY) to a running desktop session and" >&2
    echo "run this again. The game was built in $build/game/." >&2
    exit 1
fi
exec "$build/game/vantor" "$@"
