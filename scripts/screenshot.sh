#!/usr/bin/env bash
# Builds the game (release) and saves a picture of its screen shortly after start-up.
#
#   scripts/screenshot.sh OUT.png [--offscreen] [--folder PATH] [--press NAME]... [--after-ms N]
#
# Runs the game under a virtual X server (Xvfb, installed when missing) or, with --offscreen,
# on Qt's offscreen platform. --press clicks a box's button or a control of the active window
# (e.g. --press OK --press cmdContinue) before the picture is taken; the program folder
# defaults to the one the build lays out (build/release/game). VANTOR_RELEASE_DIR names another
# release build tree.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 1)) || [[ $1 == -* ]]; then
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
out=$(realpath -m "$1")
shift
offscreen=0
args=()
for a in "$@"; do
    if [[ $a == --offscreen ]]; then offscreen=1; else args+=("$a"); fi
done

tools=()
((offscreen)) || tools=(xvfb xauth)
bash scripts/deps.sh "${tools[@]}"
build=${VANTOR_RELEASE_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF \
      -DVANTOR_BUILD_QT=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
game=$build/game/vantor
mkdir -p "$(dirname "$out")"
rm -f "$out"

if ((offscreen)); then
    QT_QPA_PLATFORM=offscreen "$game" "${args[@]}" --screenshot "$out"
else
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" \
        "$game" "${args[@]}" --screenshot "$out"
fi
[[ -s $out ]] || { echo "No screenshot was saved." >&2; exit 1; }
echo "Saved $out"
