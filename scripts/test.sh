#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON \
      -DVANTOR_BUILD_BENCH=ON -DVANTOR_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300
