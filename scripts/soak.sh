#!/usr/bin/env bash
# A long self-play soak under AddressSanitizer (leak checks on) and UndefinedBehaviorSanitizer:
# whole duels in parallel jobs. Half the single duels play the code decks (--code-decks: every
# card with an arm on its side, in a rotation by seed) with a player who plays well in half of
# them; the other half, and one duel in ten inside a series of ten in one game, have the
# computer play the duelists' and the story decks in turn (--opponent-decks). Each duel of a
# series is played again in a fresh game from where it began (--series-check): a cell that
# outlives its duel makes the two differ.
#
#   scripts/soak.sh [duels] [jobs] [first seed]     (100000, the cores, 1)
#
# With --checked first, the soak runs a Release build with the move, cell, source and loop
# checks compiled in (build/checked, VANTOR_CHECKS=ON) and no sanitizer: about ten times as many
# duels a core. The single duels are a third each the plain decks, the opponent decks and the
# code decks with a player who plays well in half of them; one duel in ten is in a series of ten
# with --series-check, the series taking the three kinds in turn.
#
#   scripts/soak.sh --checked [duels] [jobs] [first seed]     (1000000, the cores, 1)
#
# Each kind takes consecutive seeds, so 316 opponent-deck duels meet every deck and
# `vantor_self_play --code-cycle` code-deck duels every code deck. Prints the duels by ending,
# the failure rate, one replay line per failure, the computer's Magic/Trap plays by code, the
# decks' codes never played, the effect codes reached and the ones never reached with why, and
# the time and cores used. Exits non-zero on a failure, a sanitizer report or a run that printed
# no summary.
set -euo pipefail
cd "$(dirname "$0")/.."
checked=0
if [[ ${1:-} == --checked ]]; then
    checked=1
    shift
fi
duels=${1:-$((checked ? 1000000 : 100000))}
jobs=${2:-$(nproc)}
first=${3:-1}

bash scripts/deps.sh
if ((checked)); then
    # Only the self-play program: the core once more, with the checks, and nothing else.
    cmake -S . -B build/checked -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_QT=OFF \
          -DVANTOR_CHECKS=ON -DVANTOR_WERROR=ON >/dev/null
    cmake --build build/checked -j "$(nproc)" --target vantor_self_play >/dev/null
    program=$PWD/build/checked/vantor_self_play
else
    # The test build of scripts/test.sh, shared with it.
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON \
          -DVANTOR_BUILD_BENCH=ON -DVANTOR_WERROR=ON >/dev/null
    cmake --build build/test -j "$(nproc)" --target vantor_self_play >/dev/null
    program=$PWD/build/test/vantor_self_play
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
series=$((duels / 10))
plain=$((duels - series))
cycle=$("$program" --code-cycle)
# Runs of `size` consecutive seeds from `from` up to `to` (not included), with the given flags.
runs() {
    local flags=$1 from=$2 to=$3 size=$4 s
    for ((s = from; s < to; s += size)); do
        echo "$flags --duels $((to - s < size ? to - s : size)) --seed $s"
    done
}
if ((checked)); then
    coded=$((plain / 3))
    kinds=("" "--opponent-decks" "--code-decks --skilled 0.5")
else
    coded=$((plain / 2))
    kinds=("--opponent-decks")
fi
if ((duels >= 1000 && coded < cycle)); then
    echo "soak: $coded code-deck duels do not meet all $cycle code decks" >&2
    exit 1
fi
{
    if ((checked)); then
        # A run of a thousand duels pays for its start and its summary once.
        runs "--code-decks --skilled 0.5" "$first" $((first + coded)) 1000
        runs "--opponent-decks" $((first + coded)) $((first + 2 * coded)) 1000
        runs "" $((first + 2 * coded)) $((first + plain)) 1000
    else
        runs "--code-decks --skilled 0.5" "$first" $((first + coded)) 100
        runs "--opponent-decks" $((first + coded)) $((first + plain)) 100
    fi
    for ((k = 0; k < series / 10; k++)); do
        echo "${kinds[k % ${#kinds[@]}]} --series 10 --series-check --seed $((first + plain + 10 * k))"
    done
    ((series % 10)) && echo "${kinds[0]} --series $((series % 10)) --series-check --seed $((first + plain + series - series % 10))"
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
        'out='"$work"'/run.${@: -1}; "'"$program"'" "${@:1:$#-1}" >"$out" 2>&1 || true' _
elapsed=$(($(date +%s) - start))
# A run that printed no summary (it could not start, or was killed) played none of its seeds.
silent=$( (grep -L '^duels [0-9]*, failures' "$work"/run.* || true) | wc -l)

cat "$work"/run.* | awk -v elapsed="$elapsed" -v jobs="$jobs" -v silent="$silent" '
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
    /^the person who plays well:/ {
        for (i = 6; i <= NF; i += 2) if ($i == "won") skwon += $(i + 1); else if ($i ~ /^(lost|draw)$/) skrest += $(i + 1)
    }
    /^results:/ { for (i = 2; i <= NF; i += 2) if ($i == "won") won += $(i + 1); else if ($i ~ /^(lost|draw)$/) rest += $(i + 1) }
    # The reach: a code is never reached when every run that counted says so.
    /^codes reached: / {
        runs++; all = $5
    }
    /^  [0-9]+ the (player|computer): / {
        key = $1 " " $2 " " $3; sub(/:$/, "", key); nevercount[key]++
        why = $0; sub(/^  [0-9]+ the (player|computer): /, "", why)
        if (!(key in reason) || why ~ /was in play/) reason[key] = why
    }
    END {
        printf "soak: %d duels in %d s on %d jobs, %d failures, %d sanitizer reports\n",
               d, elapsed, jobs, f, san
        if (silent > 0) printf "%d runs printed no summary: their seeds were not played\n", silent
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
        if (won + rest > 0) printf "the player won %d of %d duels (%.1f%%)", won, won + rest, 100 * won / (won + rest)
        if (skwon + skrest > 0) printf "; the person who plays well %d of %d (%.1f%%)", skwon, skwon + skrest, 100 * skwon / (skwon + skrest)
        printf "\n"
        if (runs > 0) {
            n = 0
            for (k in nevercount) if (nevercount[k] == runs) { never[++n] = k }
            printf "codes reached: %d of %d\n", all - n, all
            printf "codes never reached: %d\n", n
            for (c = 1; c <= 9999; c++) for (s = 1; s <= 2; s++) {
                k = c " the " (s == 1 ? "player" : "computer")
                if ((k in nevercount) && nevercount[k] == runs) printf "  %s: %s\n", k, reason[k]
            }
        }
        exit (f > 0 || san > 0 || silent > 0) ? 1 : 0
    }'
