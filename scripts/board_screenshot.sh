#!/usr/bin/env bash
# Takes a screenshot of the duel board in the middle of a duel, so that a person can see what
# the board looks like without playing up to it.
#
#   scripts/board_screenshot.sh [FILE.png]      (default: build/screenshot/board.png)
#
# It builds the Qt front end (release, no tests, in VANTOR_RELEASE_DIR, default build/release)
# and the developer driver tools/board_shot.cpp, which sets a duel up between two fixed decks of
# plain cards from the card table on the real board window, plays the opening of the player's
# turn through the board's own handlers (Done to Main Phase 1, a monster summoned, a card set, a
# field card played), gives the opponent two monsters and a set card, puts cards into both
# Cemeteries, and saves the screen as a PNG.
# Runs without a display (Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=${1:-build/screenshot/board.png}
case "$out" in /*) ;; *) out="$root/$out" ;; esac

if [[ ! -f src/qt/qt_ui.h ]]; then
    echo "board_screenshot: this tree has no Qt front end (src/qt/qt_ui.h); merge it first." >&2
    exit 1
fi
bash scripts/deps.sh

build=${VANTOR_RELEASE_DIR:-build/release}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF \
      -DVANTOR_BUILD_QT=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target vantor_board_shot card_pictures program_folder

mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen "$build/vantor_board_shot" "$build/game" "$out"
echo "Saved the duel board to $out"
