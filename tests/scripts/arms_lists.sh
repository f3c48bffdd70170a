#!/usr/bin/env bash
# Writes the rows of the moved-board check's lists again from what the check finds now:
# tests/duel/arms_check_known.cpp (the movers at the boxes, the hand copies, the run after a
# negated play), tests/duel/arms_window_known.cpp (the movers in the response windows) and
# tests/duel/arms_acting_known.cpp (every mover on the acting boards, whose road is named after
# "an acting board: "). That list has no "not read" rule: a new row of it fails the check until it
# is read and given its rule.
#
#   bash tests/scripts/arms_lists.sh [BUILD_DIR]     (default build/test, already built)
#
# It runs the check's tests with ARMS_ROWS=1, which prints every difference found as a row of its
# list, and puts those rows in place of the list's rows; the lists' rules stay as they are. A row
# keeps the rule its listed row named (same road, mover, side, code and box or window); a new one
# is "not read": read it against its card's rule and give it that rule (a rule of the list, or a
# new one added to the list's rules), or mend the arm. Build and run the check again afterwards.
# Prints the rows of each list by rule; the tests' log stays in BUILD_DIR/arms_lists.log.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/test}
[[ -x "$build/test_duel_arms" ]] || { echo "no $build/test_duel_arms: build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ARMS_LOG names the log of a verbose ctest run with ARMS_ROWS=1 (a whole suite's) to take the rows
# from instead of running the tests again.
log=${ARMS_LOG:-"$build/arms_lists.log"}
if [[ -z "${ARMS_LOG:-}" ]]; then
    (cd "$build" && ARMS_ROWS=1 ctest -j 4 --timeout 900 -V \
         -R 'ArmsMovedBoardGroupTest\.EndsAlike/') > "$log" 2>&1 || true
fi
if grep -qE '\*\*\*(Timeout|Exception)|Segmentation|Not Run' "$log"; then
    echo "a test did not run to its end: see $log" >&2
    exit 1
fi
# A row of these lists: rule, road, mover, side, code, place, text (other tests print rows too).
listRow='^    \{"[^"]*", "[^"]*", "[^"]*", [0-9]+, [0-9]+, [0-9]+, "'
sed -n 's/^[0-9]*: \(    {".*},\)$/\1/p' "$log" | grep -E "$listRow" | LC_ALL=C sort -u > "$work/all.rows"
# The acting boards' rows go to their own list; of the others, the window movers' rows go to the
# windows' list: their mover is the row's third string.
actingRow='^    \{"[^"]*", "an acting board: '
windowRow='^    \{"[^"]*", "[^"]*", "window'
grep -E "$actingRow" "$work/all.rows" > "$work/acting.rows" || true
grep -vE "$actingRow" "$work/all.rows" > "$work/plain.rows" || true
grep -E "$windowRow" "$work/plain.rows" > "$work/windows.rows" || true
grep -vE "$windowRow" "$work/plain.rows" > "$work/boxes.rows" || true

replace() {  # list file, array name, rows
    awk -v head="constexpr PlacedRow $2[] = {" -v rows="$3" '
        $0 == head { print; while ((getline line < rows) > 0) print line; skip = 1; next }
        skip && /^};/ { skip = 0 }
        !skip { print }' "$1" > "$1.new"
    mv "$1.new" "$1"
}

replace tests/duel/arms_check_known.cpp kKnown "$work/boxes.rows"
replace tests/duel/arms_window_known.cpp kWindowKnown "$work/windows.rows"
replace tests/duel/arms_acting_known.cpp kActingKnown "$work/acting.rows"
for list in boxes windows acting; do
    echo "$list: $(wc -l < "$work/$list.rows") rows"
    sed 's/^    {"\([^"]*\)".*/\1/' "$work/$list.rows" | sort | uniq -c | sort -rn
done
