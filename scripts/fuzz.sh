#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (a clang build in build/fuzz).
#   scripts/fuzz.sh [target] [minutes]  runs one target (or each in turn) for that long, 5 by
#                                        default, and keeps new inputs in tests/fuzz/corpus/
#   scripts/fuzz.sh --ci [runs]          runs each target a fixed number of inputs (CI), the
#                                        targets side by side, corpus untouched
# A crash or broken property leaves its input in build/fuzz/findings/<target>/: copy it to
# tests/fuzz/findings/<target>/, where test_fuzz replays it, and mend the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ=1 bash scripts/deps.sh
targets=(save_file save_list settings read_stamps availability restricted_list dialogue
         opponent_deck story_script story_deck)

ci=0
if [[ "${1:-}" == "--ci" ]]; then
    ci=1
    runs=${2:-20000}
    chosen=("${targets[@]}")
else
    if [[ -n "${1:-}" ]]; then chosen=("$1"); else chosen=("${targets[@]}"); fi
    minutes=${2:-5}
fi

jobs=$(nproc)
((jobs > 8)) && jobs=8
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DVANTOR_FUZZ=ON -DVANTOR_BUILD_QT=OFF -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target "${chosen[@]/#/fuzz_}"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# With --ci the targets run side by side, each its fixed runs from a fixed seed: the same inputs
# as one after another, in about the time of the slowest.
pids=()
for t in "${chosen[@]}"; do
    corpus=tests/fuzz/corpus/$t
    findings=build/fuzz/findings/$t
    mkdir -p "$findings"
    # A slow input is a finding as much as a crash.
    common=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/")
    if ((ci)); then
        scratch=build/fuzz/scratch/$t
        rm -rf "$scratch" && mkdir -p "$scratch"
        echo "fuzz_$t: $runs runs"
        build/fuzz/fuzz_"$t" "${common[@]}" -runs="$runs" -seed=43 "$scratch" "$corpus" \
            2> "build/fuzz/$t.log" &
        pids+=($!)
    else
        echo "fuzz_$t: $minutes minutes"
        build/fuzz/fuzz_"$t" "${common[@]}" -max_total_time=$((minutes * 60)) "$corpus"
    fi
done
failed=0
for i in "${!pids[@]}"; do
    t=${chosen[$i]}
    if ! wait "${pids[$i]}"; then
        echo "fuzz_$t failed:"
        tail -40 "build/fuzz/$t.log"
        failed=1
    fi
done
exit "$failed"
