#!/usr/bin/env bash
# scripts/deps.sh for root, for a user with sudo, for one whom sudo refuses and for one without
# sudo: only missing packages are installed, and apt-get runs as root or not at all. dpkg, id,
# sudo and apt-get are stand-ins; apt-get notes its arguments and whether it ran as root.
set -uo pipefail
deps=$(cd "$(dirname "$0")/../.." && pwd)/scripts/deps.sh
bash=$(command -v bash)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/nosudo"
cat >"$work/bin/dpkg" <<'FAKE'
#!/bin/sh
while read -r p; do [ "$p" = "$2" ] && exit 1; done <"$WORK/missing"
exit 0
FAKE
cat >"$work/bin/id" <<'FAKE'
#!/bin/sh
echo "$FAKE_UID"
FAKE
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
if [ "$FAKE_UID" = 0 ] || [ -n "${SUDOED:-}" ]; then as=root; else as=user; fi
echo "$as: apt-get $*" >>"$WORK/calls"
FAKE
cat >"$work/bin/sudo" <<'FAKE'
#!/bin/sh
if [ "$1" = -v ] || [ "$SUDO_RC" != 0 ]; then exit "$SUDO_RC"; fi
SUDOED=1 exec "$@"
FAKE
chmod +x "$work"/bin/*
for tool in dpkg id apt-get; do ln -s "$work/bin/$tool" "$work/nosudo/$tool"; done
ln -s "$(command -v env)" "$work/bin/env"
ln -s "$(command -v env)" "$work/nosudo/env"

# name | uid | sudo: yes, refuses, none | missing packages | arguments | exit | apt-get calls
cases=(
    "root, nothing missing|0|none|||0|"
    "root, two missing|0|none|cmake qt6-base-dev||0|root: apt-get update -qq;root: apt-get install -y -qq cmake qt6-base-dev"
    "user, nothing missing|1000|refuses|||0|"
    "user with sudo|1000|yes|ninja-build||0|root: apt-get update -qq;root: apt-get install -y -qq ninja-build"
    "user whom sudo refuses|1000|refuses|ninja-build||1|"
    "user without sudo|1000|none|ninja-build||1|"
    "a script's own tools|0|none|xauth|xvfb xauth|0|root: apt-get update -qq;root: apt-get install -y -qq xauth"
)
failed=0
for c in "${cases[@]}"; do
    IFS='|' read -r name uid sudo missing args want_rc want_calls <<<"$c"
    tr ' ' '\n' <<<"$missing" >"$work/missing"
    : >"$work/calls"
    path=$work/bin
    [[ $sudo == none ]] && path=$work/nosudo
    rc=0
    # shellcheck disable=SC2086
    env -i PATH="$path" WORK="$work" FAKE_UID="$uid" SUDO_RC=$([[ $sudo == yes ]] && echo 0 || echo 1) \
        "$bash" "$deps" $args >"$work/out" 2>&1 || rc=$?
    calls=$(paste -sd ';' "$work/calls")
    ok=1
    [[ $rc == "$want_rc" && $calls == "$want_calls" ]] || ok=0
    # Whoever cannot install is told the missing packages and the command for them.
    if ((want_rc)) && ! grep -qx "    apt-get install $missing" "$work/out"; then ok=0; fi
    if ((ok)); then
        echo "ok: $name"
    else
        failed=$((failed + 1))
        echo "FAILED: $name: exit $rc (want $want_rc), calls [$calls]"
        echo "    want [$want_calls]"
        sed 's/^/    | /' "$work/out"
    fi
done
echo "$((${#cases[@]} - failed)) passed, $failed failed"
((failed == 0))
