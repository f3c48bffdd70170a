#!/usr/bin/env python3
"""Names and groups the allocation call stacks that vantor_bench writes with VANTOR_ALLOC_TRACE.

    VANTOR_ALLOC_TRACE=1 build/rel/vantor_bench --benchmark_filter=OpponentTurnOnAFullBoard \
        2> trace.txt
    python3 bench/alloc_sites.py build/rel/vantor_bench trace.txt [frames]

Build with -g for file and line. Each group is the innermost `frames` (default 3) frames that lie
in the game's own sources, with its count.
"""
import collections
import os
import re
import subprocess
import sys


def main():
    binary, trace = sys.argv[1], sys.argv[2]
    depth = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    own = set()
    for top in ("src", "bench"):
        for _, _, files in os.walk(os.path.join(root, top)):
            own.update(files)
    stacks = []
    for size, body in re.findall(r"ALLOC (\d+)\n(.*?)END\n", open(trace).read(), re.S):
        frames = []
        for line in body.splitlines():
            m = re.match(r"(\S+?)\(\S*?\+0x([0-9a-f]+)\)", line)
            if m and os.path.basename(m.group(1)) == os.path.basename(binary):
                frames.append(int(m.group(2), 16) - 1)  # the call, not the return address
        stacks.append(frames)
    addresses = sorted({a for s in stacks for a in s})
    out = subprocess.run(["addr2line", "-a", "-f", "-C", "-i", "-s", "-e", binary] +
                         [hex(a) for a in addresses], capture_output=True, text=True).stdout
    names, current, lines = {}, None, out.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].startswith("0x"):
            current = int(lines[i], 16)
            names[current] = []
            i += 1
            continue
        function, where = re.sub(r"\(.*", "", lines[i]), lines[i + 1].split(" ")[0]
        names[current].append((function.split("::")[-1], where))
        i += 2
    groups = collections.Counter()
    for frames in stacks:
        chain = [f"{fn}@{where}" for a in frames[1:] for fn, where in names.get(a, [])
                 if where.split(":")[0] in own]
        groups[" <- ".join(chain[:depth]) or "(no frame of the game)"] += 1
    print(f"{len(stacks)} allocations")
    for chain, count in groups.most_common():
        print(f"{count:5} {chain}")


if __name__ == "__main__":
    main()
