#!/usr/bin/env bash
# A long self-play soak under AddressSanitizer (leak checks on) and UndefinedBehaviorSanitizer:
# whole duels in parallel jobs, the computer playing the duelists' and the story decks in turn
# (--opponent-decks), one duel in ten inside a series of ten in one game.
#
#   scripts/soak.sh [duels] [jobs] [first seed]     (100000, the cores, 1)
#
# The other duels take consecutive seeds, so 316 of them or more meet every deck. Prints the
# duels by ending, the failure rate, one replay line per failure, the computer's Magic/Trap
# plays by code, the decks' codes never played, and the time and cores used. Exits non-zero on
# a failure or a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
duels=${1:-100000}
jobs=${2:-$(nproc)}
first=${3:-1}

bash scripts/deps.sh
# The test build of scripts/test.sh, shared with it.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON \
      -DVANTOR_BUILD_BENCH=ON -DVANTOR_WERROR=ON >/dev/null
cmake --build build/test -j "$(nproc)" --target vantor_self_play >/dev/null
program=$PWD/build/test/vantor_self_play

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
series=$((duels / 10))
plain=$((duels - series))
{
    for ((s = first; s < first + plain; s += 100)); do
        echo "--duels $((first + plain - s < 100 ? first + plain - s : 100)) --seed $s"
    done
    for ((k = 0; k < series / 10; k++)); do
        echo "--series 10 --seed $((first + plain + 10 * k))"
    done
    ((series % 10)) && echo "--series $((series % 10)) --seed $((first + plain + series - series % 10))"
} >"$work/chunks"

start=$(date +%s)
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
n=0
while read -r chunk; do
    n=$((n + 1))
    echo "$chunk $n"
done <"$work/chunks" |
    xargs -P "$jobs" -L 1 bash -c \
        'out='"$work"'/run.${@: -1}; "'"$program"'" --opponent-decks "${@:1:$#-1}" >"$out" 2>&1 || true' _
elapsed=$(($(date +%s) - start))

cat "$work"/run.* | awk -v elapsed="$elapsed" -v jobs="$jobs" '
    /^duels [0-9]+, failures [0-9]+/ { d += $2; sub(",", "", $4); f += $4 }
    /^self-play seed / { fail[++nf] = $0 }
    /ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:/ { san++; sanline[san] = $0 }
    /^endings:/ {
        n = split(substr($0, 10), parts, ";")
        for (i = 1; i <= n; i++) {
            e = parts[i]; gsub(/^ +| +$/, "", e); if (e == "") continue
            c = e; sub(/.* /, "", c); sub(/ [0-9]+$/, "", e); ending[e] += c
        }
    }
    /^the computer.s Magic\/Trap plays by code:/ {
        for (i = 7; i <= NF; i++) { split($i, kv, ":"); played[kv[1]] += kv[2]; deck[kv[1]] = 1 }
    }
    /^the decks. Magic\/Trap codes never played:/ { for (i = 7; i <= NF; i++) deck[$i] = 1 }
    END {
        printf "soak: %d duels in %d s on %d jobs, %d failures, %d sanitizer reports\n",
               d, elapsed, jobs, f, san
        printf "endings:"; for (e in ending) printf " %s %d;", e, ending[e]; printf "\n"
        if (d > 0) {
            if (f > 0) printf "failure rate: %.6f per duel\n", f / d
            else printf "failure rate: 0 (below %.6f per duel at 95%% confidence)\n", 3 / d
        }
        for (i = 1; i <= nf; i++) print fail[i]
        for (i = 1; i <= san && i <= 20; i++) print sanline[i]
        printf "the computer'"'"'s Magic/Trap plays by code:"
        for (c = 1; c <= 2000; c++) if (c in played) printf " %d:%d", c, played[c]
        printf "\n"
        printf "the decks'"'"' Magic/Trap codes never played:"
        for (c = 1; c <= 2000; c++) if ((c in deck) && !(c in played)) printf " %d", c
        printf "\n"
        exit (f > 0 || san > 0) ? 1 : 0
    }'
