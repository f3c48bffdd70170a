#!/usr/bin/env bash
# Whole self-play duels (vantor_self_play_bench, BM_SelfPlayDuels/0: the checks and the window
# leans off, the duels the rules make) of this tree beside those of older commits, built alike
# and run in turn on one machine, and the ratio of their duels per second pair by pair: a change
# that costs speed says so in the run that makes it. It prints; a slow figure fails nothing
# (shared machines are noisy). It fails only when a side cannot be built or run.
#
#   scripts/bench_pair.sh [--base COMMIT]... [--new BUILD_DIR] [--pairs N]
#
#   --base COMMIT  an older side, taken from this clone's own history; given more than once,
#                  each is paired in turn and its ratio printed. Without it: b45bbc0 (whole
#                  duels before every card move went through src/board/moves.h) and c01a805
#                  (before the speed lost to the card identities was won back)
#   --new DIR      a Release build of this tree holding vantor_self_play_bench (CI passes its
#                  release-check tree); without it the script builds one in build/bench-pair
#   --pairs N      pairs of runs against each base, the order turned each pair (4; about 8 s a
#                  pair)
set -euo pipefail
cd "$(dirname "$0")/.."

bases=()
new=""
pairs=4
while [[ $# -gt 0 ]]; do
    case "$1" in
        --base) bases+=("$2"); shift 2 ;;
        --new) new=$2; shift 2 ;;
        --pairs) pairs=$2; shift 2 ;;
        -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
        *) echo "bench_pair: unknown argument $1" >&2; exit 2 ;;
    esac
done
((${#bases[@]})) || bases=(b45bbc0 c01a805)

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

if [[ -n "$new" && -x "$new/vantor_self_play_bench" ]]; then
    new_bench=$new/vantor_self_play_bench
else
    build_bench . "$work/new" "$(git rev-parse --short HEAD)"
    new_bench=$work/new/vantor_self_play_bench
fi

# The older tree from the clone's own history, laid out as a checkout with its build in
# build/rel, so that a compiler cache shared with such a checkout finds the same relative paths.
# Sets commit and old_bench.
build_base() {
    local base=$1
    if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
        git fetch --quiet --unshallow 2>/dev/null || git fetch --quiet origin "$base" || true
    fi
    if ! commit=$(git rev-parse --verify --quiet "$base^{commit}"); then
        echo "bench_pair: commit $base is not in this clone's history" >&2
        exit 1
    fi
    local src=$work/base-${commit:0:7}
    if [[ "$(cat "$src/.commit" 2>/dev/null)" != "$commit" ]]; then
        rm -rf "$src"
        mkdir -p "$src"
        git archive "$commit" | tar -x -C "$src"
        echo "$commit" >"$src/.commit"
    fi
    mkdir -p "$src/build"
    build_bench "$src" "$src/build/rel" "${commit:0:7}"
    old_bench=$src/build/rel/vantor_self_play_bench
}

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

summaries=()
for base in "${bases[@]}"; do
    build_base "$base"
    echo "bench_pair: BM_SelfPlayDuels/0, ${commit:0:7} (old) against this tree (new)," \
         "$pairs pairs; load before:$(uptime | sed 's/.*load average://')"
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
    line=$(printf '%s\n' "${ratios[@]}" | sort -n |
           awk -v base="${commit:0:7}" -v load="$(uptime | sed 's/.*load average://')" '
        { r[NR] = $1 }
        END {
            m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
            printf "bench_pair: new/%s duels/s median %.3fx (min %.3fx, max %.3fx);" \
                   " load after:%s\n", base, m, r[1], r[NR], load
        }')
    echo "$line"
    summaries+=("$line")
done
# Every base's ratio together, for a reader of a long log.
if ((${#bases[@]} > 1)); then printf '%s\n' "${summaries[@]}"; fi
