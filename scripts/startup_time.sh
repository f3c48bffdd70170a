#!/usr/bin/env bash
# Measures the time from starting the program to its first window shown, under a virtual X
# server, with music off and on: the median of RUNS starts of each, taken in turn.
#
#   scripts/startup_time.sh [--offscreen] [RUNS] [OTHER_PROGRAM]
#
# Builds the release program first (in VANTOR_RELEASE_DIR, default build/release). OTHER_PROGRAM
# (an older build, say) is measured side by side on the same program folder. A start ends at the
# picture taken right after the first window is shown. --offscreen measures on Qt's offscreen
# platform instead of a virtual X server (no X start-up in the times; CI's quick run).
set -euo pipefail
cd "$(dirname "$0")/.."
offscreen=0
if [[ "${1:-}" == --offscreen ]]; then
    offscreen=1
    shift
fi
runs=${1:-15}
other=${2:-}
build=${VANTOR_RELEASE_DIR:-build/release}

if ((offscreen)); then bash scripts/deps.sh; else bash scripts/deps.sh xvfb xauth; fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF \
      -DVANTOR_BUILD_QT=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
programs=("$PWD/$build/game/vantor")
[[ -n $other ]] && programs+=("$(realpath "$other")")

# Program folders with the picture lists filled in, so the start asks nothing before the
# notice; one with music off, one with it on.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for music in 0 1; do
    folder=$work/music$music
    cp -r "$build/game" "$folder"
    rm -f "$folder"/vantor "$folder"/*.so
    printf '0\r\n%.0s' $(seq 0 2096) >"$folder/CARDPIC.DAT"
    printf '0\r\n%.0s' $(seq 0 91) >"$folder/CHARPIC.DAT"
    printf '; settings\r\n; keyword\r\n%s\r\n\r\n' "$music" >"$folder/DEVEDUVI.INI"
done

cat >"$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
runs=$1 work=$2
shift 2
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
declare -A times
for ((r = 0; r < runs; r++)); do
    for p in "$@"; do
        for music in 0 1; do
            start=$(date +%s%N)
            "$p" --folder "$work/music$music" --after-ms 0 --screenshot "$work/shot.png" 2>/dev/null
            end=$(date +%s%N)
            times["$p $music"]+="$(((end - start) / 1000000)) "
        done
    done
done
printf '%-60s %12s %12s\n' program "music off" "music on"
for p in "$@"; do
    off=$(tr ' ' '\n' <<<"${times["$p 0"]}" | grep . | median)
    on=$(tr ' ' '\n' <<<"${times["$p 1"]}" | grep . | median)
    printf '%-60s %9s ms %9s ms\n' "$p" "$off" "$on"
done
INNER
echo "Median of $runs starts to the first window shown:"
if ((offscreen)); then
    QT_QPA_PLATFORM=offscreen bash "$work/measure.sh" "$runs" "$work" "${programs[@]}"
else
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" \
        bash "$work/measure.sh" "$runs" "$work" "${programs[@]}"
fi
