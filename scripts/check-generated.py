#!/usr/bin/env python3
"""Reruns every generator on a scratch copy of the tree and fails where its output differs from the
tree's files, so a hand edit of generated content, or a generator that no longer writes what is
committed, is seen.

  check-generated.py [--content-build PROGRAM] [--keep] [SOURCE_ROOT]

Copies Resources/ and scripts/ of SOURCE_ROOT (default: this tree) into a temporary folder, runs
scripts/generate.py there (every generator in its order, the content build after each, the picture
catalogue last) and compares every file under Resources/. A difference names the file and its first
differing line in both versions; a file the rerun adds or removes is named too. --keep leaves the
scratch folder for a look."""
import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
COPIED = ["Resources", "scripts"]


def tree_files(root):
    """The files git keeps under the copied folders (tracked, or new and not ignored), as they stand."""
    listed = subprocess.run(["git", "-c", "core.quotepath=off", "ls-files", "-z", "--cached", "--others", "--exclude-standard", "--"] + COPIED,
                            cwd=root, capture_output=True, text=True, check=True).stdout
    return sorted({p for p in listed.split("\0") if p and (root / p).is_file()})


def copy_tree(root, scratch, files):
    for rel in files:
        target = scratch / rel
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(root / rel, target)


def first_difference(ours, theirs):
    """(line number, committed line, rerun line) of the first line that differs; None for a missing line."""
    a = ours.decode("utf-8", "replace").splitlines()
    b = theirs.decode("utf-8", "replace").splitlines()
    for number, (x, y) in enumerate(zip(a, b), 1):
        if x != y:
            return number, x, y
    number = min(len(a), len(b)) + 1
    return number, a[number - 1] if len(a) >= number else None, b[number - 1] if len(b) >= number else None


def compare(committed_root, rerun_root, committed_files):
    """The differences between the committed files under Resources/ and the rerun's, as report lines."""
    faults = []
    committed = {p for p in committed_files if p.startswith("Resources/")}
    rerun = set()
    for folder, _, names in os.walk(rerun_root / "Resources"):
        for name in names:
            rerun.add(Path(folder, name).relative_to(rerun_root).as_posix())
    for rel in sorted(committed | rerun):
        if rel not in rerun:
            faults.append(f"{rel}: the generators no longer write it (removed by the rerun)")
            continue
        if rel not in committed:
            faults.append(f"{rel}: written by the rerun but not in the tree")
            continue
        ours, theirs = (committed_root / rel).read_bytes(), (rerun_root / rel).read_bytes()
        if ours != theirs:
            number, x, y = first_difference(ours, theirs)
            show = lambda line: "(no line)" if line is None else line.strip()[:200]
            faults.append(f"{rel}:{number}: differs from its generator's output\n  committed: {show(x)}\n  generated: {show(y)}")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--content-build", help="the built master_content_build")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    parser.add_argument("root", nargs="?", default=str(HERE.parent))
    args = parser.parse_args(argv)
    root = Path(args.root).resolve()
    scratch = Path(tempfile.mkdtemp(prefix="check-generated-"))
    start = time.monotonic()
    try:
        files = tree_files(root)
        copy_tree(root, scratch, files)
        spec = importlib.util.spec_from_file_location("generate", scratch / "scripts/generate.py")
        generate = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(generate)
        content_build = generate.find_content_build(args.content_build or next(
            (str(p) for p in [root / "build/master_content_build"] if p.is_file()), None))
        faults = generate.run(content_build, log=lambda line: None)
        faults += compare(root, scratch, files)
    finally:
        if args.keep:
            print(f"scratch folder kept: {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)
    for fault in faults:
        print(fault)
    print(f"{'FAILED' if faults else 'ok'}: {len(faults)} faults, {time.monotonic() - start:.0f} s")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
