#!/usr/bin/env bash
# Breaks the product on purpose, one kept break at a time, and runs the every-arm check
# (test_duel_arms) on each: a check that guards a rule must fail when that rule is broken.
#
#   scripts/check_breaks.sh [--full] [NAME ...]   every break in scripts/breaks/, or those named
#
# A break is scripts/breaks/NAME.patch: a `git diff` of one product line under src/, after
# leading "# " lines saying what rule it breaks and the road a real duel takes to it (git apply
# skips the text before the first "diff --git"). An optional "# Check: FILTER" line names the
# check's tests that guard the rule (a gtest filter): only they run for the break, unless
# --full is given; a break without it runs every test of test_duel_arms. (The whole check takes
# many minutes per break on a shared machine.) Each is applied to the committed tree (HEAD) in
# a scratch worktree, test_duel_arms is built there and run. Per break the script prints the
# check's tests that failed; it exits non-zero when a break passes the check, does not apply or
# does not build. Not in CI: it builds once per break (one scratch build tree for all of them, so
# only the touched file rebuilds; ccache from the environment's launcher when set).
#
# Environment: BREAKS_JOBS (build and test jobs, default 4), BREAKS_DIR (scratch folder, default
# build/breaks, removed at the end), BREAKS_TIMEOUT (seconds per test, default 1200).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${BREAKS_JOBS:-4}
scratch=${BREAKS_DIR:-$root/build/breaks}
per_test=${BREAKS_TIMEOUT:-1200}
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-$(command -v ccache || true)}

full=0
if [ "${1:-}" = --full ]; then
    full=1
    shift
fi
breaks=()
if [ $# -gt 0 ]; then
    for name in "$@"; do
        name=${name%.patch}
        f=scripts/breaks/$name.patch
        [ -f "$f" ] || { echo "no break $f" >&2; exit 2; }
        breaks+=("$f")
    done
else
    for f in scripts/breaks/*.patch; do [ -f "$f" ] && breaks+=("$f"); done
fi
[ ${#breaks[@]} -gt 0 ] || { echo "no breaks in scripts/breaks/" >&2; exit 2; }

if ! git diff --quiet HEAD -- src tests cmake CMakeLists.txt; then
    echo "note: uncommitted changes are not in the scratch tree; it is HEAD $(git rev-parse --short HEAD)" >&2
fi

# The scratch worktree keeps the layout of the worktree (its build tree in build/test inside it),
# so ccache's relative paths match those of an ordinary build.
work=$scratch/src
build=$work/build/test
cleanup() {
    git worktree remove --force "$work" >/dev/null 2>&1 || rm -rf "$work"
    git worktree prune >/dev/null 2>&1
    rmdir "$scratch" 2>/dev/null || true
}
trap cleanup EXIT
mkdir -p "$scratch"
git worktree remove --force "$work" >/dev/null 2>&1 || rm -rf "$work"
git worktree prune >/dev/null 2>&1
git worktree add --quiet --detach "$work" HEAD || exit 2
base=$(git -C "$work" rev-parse HEAD)
cmake -S "$work" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON \
      -DVANTOR_BUILD_BENCH=ON -DVANTOR_WERROR=ON >"$scratch/configure.log" 2>&1 ||
    { cat "$scratch/configure.log"; exit 2; }

summary=()
bad=0
for f in "${breaks[@]}"; do
    name=$(basename "$f" .patch)
    echo "=== $name"
    sed -n '/^diff --git/q;s/^# \{0,1\}/    /p' "$f"
    git -C "$work" reset --quiet --hard "$base"
    git -C "$work" clean --quiet -fd -e build
    if ! git -C "$work" apply "$root/$f"; then
        echo "    DOES NOT APPLY"
        summary+=("$name: does not apply")
        bad=1
        continue
    fi
    git -C "$work" diff --stat | sed 's/^/    /'
    started=$(date +%s)
    if ! cmake --build "$build" -j "$jobs" --target test_duel_arms >"$scratch/build.log" 2>&1; then
        tail -30 "$scratch/build.log" | sed 's/^/    /'
        echo "    DOES NOT BUILD"
        summary+=("$name: does not build")
        bad=1
        continue
    fi
    built=$(date +%s)
    program=$(find "$build" -name test_duel_arms -type f -perm -u+x | head -1)
    filter=$(sed -n '/^diff --git/q;s/^# Check: *//p' "$f" | head -1)
    ((full)) && filter=
    tests=$("$program" --gtest_list_tests ${filter:+--gtest_filter="$filter"} |
        awk '/^[^ ]/{suite=$1} /^  /{print suite $1}')
    if [ -z "$tests" ]; then
        echo "    NO TEST of the check matches \"$filter\""
        summary+=("$name: no test to run")
        bad=1
        continue
    fi
    failed=$(cd "$build" && printf '%s\n' $tests | QT_QPA_PLATFORM=offscreen xargs -P "$jobs" -I{} \
        sh -c 'timeout --foreground '"$per_test"' "$0" --gtest_filter="$1" >/dev/null 2>&1 || echo "$1"' \
        "$program" {} | sort)
    ran=$(date +%s)
    count=$(printf '%s\n' $tests | wc -l)
    all=$("$program" --gtest_list_tests | grep -c '^  ')
    echo "    built in $((built - started)) s; ran $count of the check's $all tests" \
        "${filter:+(its Check line) }in $((ran - built)) s"
    if [ -z "$failed" ]; then
        echo "    PASSES THE CHECK: none of the $count tests run failed"
        summary+=("$name: PASSES the check")
        bad=1
    else
        echo "    failing tests of the check:"
        printf '      %s\n' $failed
        summary+=("$name: caught by $(printf '%s\n' $failed | wc -l) test(s)")
    fi
done

echo "=== summary (HEAD $(git rev-parse --short HEAD), ${#breaks[@]} breaks)"
printf '  %s\n' "${summary[@]}"
exit $bad
