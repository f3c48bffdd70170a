#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and any named as arguments (a
# script's own tools, say xvfb); does nothing when they are all present. Only installing needs
# root: a user goes through sudo, and without sudo is told what to install.
#
#   scripts/deps.sh [PACKAGE]...
set -euo pipefail
packages=(
    build-essential cmake ninja-build clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    fonts-dejavu-core
    "$@"
)
# The fuzzing build (scripts/fuzz.sh) also needs clang and its libFuzzer runtime.
if [[ "${FUZZ:-0}" == 1 ]]; then
    packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
((${#missing[@]})) || exit 0

ask_an_administrator() {
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Ask an administrator to install them:" >&2
    echo "    apt-get install ${missing[*]}" >&2
    exit 1
}
as_root=()
if [[ "$(id -u)" != 0 ]]; then
    # sudo -v asks for the password once, and fails for a user whom sudo refuses.
    command -v sudo >/dev/null 2>&1 && sudo -v || ask_an_administrator
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
