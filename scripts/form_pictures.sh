#!/usr/bin/env bash
# Saves a picture of every window of the game into a folder, for a person to look at.
#
#   scripts/form_pictures.sh [FOLDER]      (default: build/form_pictures)
#
# The windows are those the front-end test of every form opens (tests/qt/every_form_test.cpp),
# each on the small game state the test gives it, with the card and character pictures the build
# draws; a window a test case opens in two ways has a picture of each (DiscardForm-Done.png). It
# builds
# that test (release) and runs it without a display (Qt's offscreen platform); whatever the
# test finds wrong is printed as well. JOBS sets the build's parallel jobs (default: all CPUs).
# VANTOR_PICTURES_DIR names the build tree (default build/pictures); a tree that exists is used
# as it is configured (CI points it at the test build, which has test_qt already).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=${1:-build/form_pictures}
case "$out" in /*) ;; *) out="$root/$out" ;; esac

bash scripts/deps.sh
build=${VANTOR_PICTURES_DIR:-build/pictures}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=ON \
          -DVANTOR_BUILD_QT=ON >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target test_qt card_pictures world_pictures \
      program_folder

mkdir -p "$out"
rm -f "$out"/*.png
status=0
QT_QPA_PLATFORM=offscreen VANTOR_FORM_PICTURES="$out" \
    VANTOR_CARD_PICTURES="$build/game/CARD_PIC" VANTOR_CHAR_PICTURES="$build/game/CHAR_PIC" \
    "$build/test_qt" --gtest_filter='EveryForm.ShowsItsControlsWholeAndCanBeLeft' \
    >"$out/check.log" 2>&1 || status=$?
count=$(find "$out" -maxdepth 1 -name '*.png' | wc -l)
echo "Saved $count pictures of windows to $out"
if ((status != 0)); then
    echo "The check of every window found problems (full output in $out/check.log):" >&2
    grep -A2 ': Failure$' "$out/check.log" | grep -vE ': Failure$|^Failed$|^--$' >&2 || true
    exit 1
fi
