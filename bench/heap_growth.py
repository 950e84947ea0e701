#!/usr/bin/env python3
"""Fails when the app's memory grows while a screen stays up.

Runs the program headless twice at a small size, for SETTLE frames and for SETTLE + FRAMES, and compares
the peak resident memory of the two runs: what the longer run holds on top is what the frames added.
usage: heap_growth.py PROGRAM [--settle 300] [--frames 10000] [--limit-mb 5] [-- extra program options]
"""
import argparse
import os
import subprocess
import sys
import tempfile


def peak_kib(program, frames, extra, data_dir):
    # A data folder of its own: a check never touches the user's files.
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", MYPROJECT_DATA_DIR=data_dir)
    args = [program, "--headless", "--frames", str(frames), "--width", "160", "--height", "90", *extra]
    proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    err = proc.stderr.read().decode(errors="replace")
    if proc.returncode != 0:
        sys.exit(f"heap_growth: {' '.join(args)} exited {proc.returncode}\n{err}")
    return usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--settle", type=int, default=300)
    parser.add_argument("--frames", type=int, default=10000)
    parser.add_argument("--limit-mb", type=float, default=5.0)
    parser.add_argument("extra", nargs="*")
    a = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="myproject-heap-") as data_dir:
        short = peak_kib(a.program, a.settle, a.extra, data_dir)
        long = peak_kib(a.program, a.settle + a.frames, a.extra, data_dir)
    growth = (long - short) / 1024.0
    print(f"peak memory: {short / 1024.0:.1f} MiB after {a.settle} frames, {long / 1024.0:.1f} MiB after "
          f"{a.settle + a.frames}: {growth:+.1f} MiB (limit {a.limit_mb} MiB)")
    return 0 if growth < a.limit_mb else 1


if __name__ == "__main__":
    sys.exit(main())
