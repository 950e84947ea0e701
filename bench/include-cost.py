#!/usr/bin/env python3
"""What the build's units read through their includes, from a built folder's dependency log.

    bench/include-cost.py [BUILD DIR, default build-ci] [--rank N] [--prefix glm/ ...]

Counts, over every C++ object in the folder's last build (`ninja -t deps`): the files each unit reads
(its source and every header) and their lines, summed over the build, and the units that read a header
under each `--prefix` (default `glm/`). The figures do not depend on the machine's load.
`--rank N` then lists the N project headers that cost most: units reading the header times the lines the
header brings in itself (the header preprocessed alone with the build's own flags, `g++ -E`).
"""
import argparse
import collections
import os
import shlex
import subprocess
import sys
import json


def read_deps(build):
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    units, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            obj = line.split(":", 1)[0]
            current = [] if obj.endswith((".cpp.o", ".cc.o")) else None
            if current is not None:
                units[obj] = current
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return units


_lines = {}


def lines_of(path):
    if path not in _lines:
        try:
            with open(path, "rb") as f:
                _lines[path] = f.read().count(b"\n")
        except OSError:
            _lines[path] = 0
    return _lines[path]


def alone_lines(build, header, commands):
    """Lines of `header` preprocessed alone, with the flags of a unit that reads it."""
    cmd = commands.get(header)
    if cmd is None:
        return 0
    words = shlex.split(cmd["command"])
    args = [w for w in words if w.startswith(("-I", "-D", "-std"))]
    args += [w for i, w in enumerate(words) if i and words[i - 1] == "-isystem" for w in ("-isystem", w)]
    r = subprocess.run(["g++", "-E", "-P", "-x", "c++", *args, header], capture_output=True,
                       cwd=cmd["directory"])
    return r.stdout.count(b"\n") if r.returncode == 0 else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build-ci")
    ap.add_argument("--rank", type=int, default=0)
    ap.add_argument("--prefix", action="append")
    a = ap.parse_args()
    prefixes = a.prefix or ["glm/"]
    a.build = os.path.abspath(a.build)
    units = read_deps(a.build)
    if not units:
        sys.exit(f"include-cost: no dependency log in {a.build}; build it first")
    source = os.path.normpath(os.path.abspath(os.path.join(a.build, "..")))
    files = sum(len(d) for d in units.values())
    lines = sum(lines_of(p) for d in units.values() for p in d)
    print(f"units {len(units)}")
    print(f"files read {files} ({files / len(units):.0f} a unit)")
    print(f"lines read {lines} ({lines / len(units):.0f} a unit)")
    for pre in prefixes:
        needle = "/" + pre
        reading = [sum(1 for p in d if needle in p) for d in units.values()]
        n = sum(1 for r in reading if r)
        print(f"{pre}: read by {n} units, {sum(reading)} headers in all "
              f"({sum(reading) / max(n, 1):.0f} a unit that reads any)")
    if not a.rank:
        return
    readers = collections.Counter(p for d in units.values() for p in d
                                  if p.startswith(source + "/") and not p.endswith((".cpp", ".cc")))
    # A unit's compile command gives the flags a header of its is preprocessed with.
    db = json.load(open(os.path.join(a.build, "compile_commands.json")))
    by_obj = {}
    for c in db:
        args = shlex.split(c["command"])
        if "-o" in args:
            by_obj[os.path.normpath(os.path.join(c["directory"], args[args.index("-o") + 1]))] = c
    commands = {}
    for obj, deps in units.items():
        c = by_obj.get(os.path.normpath(os.path.join(a.build, obj)))
        if c:
            for p in deps:
                commands.setdefault(p, c)
    top = [h for h, _ in readers.most_common(max(a.rank * 4, 100))]
    rows = [(readers[h] * alone_lines(a.build, h, commands), readers[h], h) for h in top]
    rows.sort(reverse=True)
    print(f"\nunits x lines alone  units  header")
    for cost, n, h in rows[:a.rank]:
        print(f"{cost:>18}  {n:>5}  {os.path.relpath(h, source)}  ({cost // max(n, 1)} lines)")


if __name__ == "__main__":
    main()
