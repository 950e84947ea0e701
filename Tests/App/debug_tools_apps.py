#!/usr/bin/env python3
"""The app a family runs has no debug tools; the developer's app, from the same build, has them.

Each program's sources that read the tools' flags carry a mark of the way they were built (cmake/DebugBuild.h.in):
the family's program holds only the mark without the tools, the developer's only the one with them. The
family's program refuses --debug-menu; the developer's opens the menu and runs on. `make run` starts the
family's program, `make run DEBUG=1` the developer's, and each builds that program alone (with what it reads,
its dependencies), not the test programs.
usage: debug_tools_apps.py FAMILY_PROGRAM DEVELOPER_PROGRAM SOURCE_DIR
"""
import os
import pathlib
import subprocess
import sys
import tempfile

WITH, WITHOUT = "kBuiltWithDebugTools", "kBuiltWithoutDebugTools"


def marks(program):
    symbols = subprocess.run(["nm", "-C", str(program)], capture_output=True, text=True, check=True).stdout
    return {mark for mark in (WITH, WITHOUT) if f"Sorvel::DebugBuild::{mark}" in symbols}


def run(program, *args):
    with tempfile.TemporaryDirectory(prefix="debug-tools-apps-") as data:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", MYPROJECT_DATA_DIR=data)
        return subprocess.run([str(program), "--headless", *args], env=env, capture_output=True, text=True, timeout=120)


def make_run(source, *args):
    """The programs `make run` starts and the targets it builds, from its commands."""
    lines = subprocess.run(["make", "-n", "-C", str(source), "run", "BUILD_DIR=the-build", *args], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    started = [line.split()[2] for line in lines if "run-app.sh" in line]
    built = [line.split("--target", 1)[1].split() if "--target" in line else ["everything"] for line in lines if "cmake --build" in line]
    return started, built


def main():
    family, developer, source = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
    faults = []
    for program, expected in ((family, {WITHOUT}), (developer, {WITH})):
        if marks(program) != expected:
            faults.append(f"{program.name} holds the marks {sorted(marks(program))}, not {sorted(expected)}")
    refused = run(family, "--debug-menu", "--frames", "1")
    if refused.returncode != 2 or "without the debug tools" not in refused.stderr:
        faults.append(f"the family's app took --debug-menu: exit {refused.returncode}, {refused.stderr[-1000:]!r}")
    opened = run(developer, "--debug-menu", "--frames", "30")
    if opened.returncode != 0:
        faults.append(f"the developer's app with --debug-menu exited {opened.returncode}: {opened.stderr[-2000:]!r}")
    for args, expected in (((), "the-build/myproject"), (("DEBUG=1",), "the-build/myproject-dev"), (("DEBUG=0",), "the-build/myproject")):
        started, built = make_run(source, *args)
        if started != [expected]:
            faults.append(f"make run {' '.join(args)} starts {started}, not {expected}")
        if built != [[pathlib.Path(expected).name]]:
            faults.append(f"make run {' '.join(args)} builds {built}, not {expected} alone")
    for fault in faults:
        print("FAULT:", fault)
    print("debug tools apps:", "faults" if faults else "ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
