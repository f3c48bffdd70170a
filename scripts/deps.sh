#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (run as root); does nothing when
# they are all present.
set -euo pipefail
packages=(
    build-essential cmake ninja-build clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    fonts-dejavu-core
)
# The fuzzing build (scripts/fuzz.sh) also needs clang and its libFuzzer runtime.
if [[ "${FUZZ:-0}" == 1 ]]; then
    packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
fi
