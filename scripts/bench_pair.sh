#!/usr/bin/env bash
# Whole self-play duels (vantor_self_play_bench, BM_SelfPlayDuels/0: the checks off) of this
# tree beside those of an older commit, built alike and run in turn on one machine, and the
# ratio of their duels per second pair by pair: a change that costs speed says so in the run
# that makes it. It prints; a slow figure fails nothing (shared machines are noisy). It fails
# only when a side cannot be built or run.
#
#   scripts/bench_pair.sh [--base COMMIT] [--new BUILD_DIR] [--pairs N]
#
#   --base COMMIT  the older side (b45bbc0: whole duels before every card move went through
#                  src/board/moves.h), taken from this clone's own history
#   --new DIR      a Release build of this tree holding vantor_self_play_bench (CI passes its
#                  release-check tree); without it the script builds one in build/bench-pair
#   --pairs N      pairs of runs, the order turned each pair (4; about 8 s a pair)
set -euo pipefail
cd "$(dirname "$0")/.."

base=b45bbc0
new=""
pairs=4
while [[ $# -gt 0 ]]; do
    case "$1" in
        --base) base=$2; shift 2 ;;
        --new) new=$2; shift 2 ;;
        --pairs) pairs=$2; shift 2 ;;
        -h | --help) sed -n '2,15p' "$0"; exit 0 ;;
        *) echo "bench_pair: unknown argument $1" >&2; exit 2 ;;
    esac
done

work=build/bench-pair
mkdir -p "$work"
flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_QT=OFF -DVANTOR_BUILD_TESTS=ON
       -DVANTOR_BUILD_BENCH=ON)
build_bench() {  # source dir, build dir, what for
    local started=$SECONDS
    if ! { cmake -S "$1" -B "$2" "${flags[@]}" && cmake --build "$2" -j "$(nproc)" \
            --target vantor_self_play_bench; } >"$2.log" 2>&1; then
        tail -n 40 "$2.log" >&2
        echo "bench_pair: the $3 bench did not build (log: $2.log)" >&2
        exit 1
    fi
    echo "bench_pair: built the $3 bench in $((SECONDS - started)) s"
}

# The older tree from the clone's own history; a shallow clone fetches the history first.
if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    git fetch --quiet --unshallow 2>/dev/null || git fetch --quiet origin "$base" || true
fi
if ! commit=$(git rev-parse --verify --quiet "$base^{commit}"); then
    echo "bench_pair: commit $base is not in this clone's history" >&2
    exit 1
fi
# Laid out as a checkout with its build in build/rel, so a compiler cache shared with such a
# checkout finds the same relative paths.
src=$work/base
if [[ "$(cat "$src/.commit" 2>/dev/null)" != "$commit" ]]; then
    rm -rf "$src"
    mkdir -p "$src"
    git archive "$commit" | tar -x -C "$src"
    echo "$commit" >"$src/.commit"
fi
mkdir -p "$src/build"
build_bench "$src" "$src/build/rel" "${commit:0:7}"
old_bench=$src/build/rel/vantor_self_play_bench

if [[ -n "$new" && -x "$new/vantor_self_play_bench" ]]; then
    new_bench=$new/vantor_self_play_bench
else
    build_bench . "$work/new" "$(git rev-parse --short HEAD)"
    new_bench=$work/new/vantor_self_play_bench
fi

# One run's duels per second, from the benchmark's own counter.
duels_per_second() {
    local out
    out=$("$1" --benchmark_filter='^BM_SelfPlayDuels/0(/|$)' --benchmark_format=json 2>/dev/null)
    local rate
    rate=$(grep -o '"duels/s": [0-9.eE+-]*' <<<"$out" | head -n 1 | awk '{print $2}')
    if [[ -z "$rate" ]]; then
        echo "bench_pair: $1 gave no duels/s" >&2
        exit 1
    fi
    printf '%.1f' "$rate"
}

echo "bench_pair: BM_SelfPlayDuels/0, ${commit:0:7} (old) against this tree (new), $pairs pairs;" \
     "load before:$(uptime | sed 's/.*load average://')"
ratios=()
for ((i = 1; i <= pairs; ++i)); do
    if ((i % 2)); then
        old=$(duels_per_second "$old_bench")
        now=$(duels_per_second "$new_bench")
    else
        now=$(duels_per_second "$new_bench")
        old=$(duels_per_second "$old_bench")
    fi
    ratio=$(awk -v a="$now" -v b="$old" 'BEGIN { printf "%.3f", a / b }')
    ratios+=("$ratio")
    echo "  pair $i: new $now duels/s, old $old duels/s, new/old ${ratio}x"
done
printf '%s\n' "${ratios[@]}" | sort -n | awk -v load="$(uptime | sed 's/.*load average://')" '
    { r[NR] = $1 }
    END {
        m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
        printf "bench_pair: new/old duels/s median %.3fx (min %.3fx, max %.3fx); load after:%s\n",
               m, r[1], r[NR], load
    }'
