#!/usr/bin/env python3
"""A second start on a data folder in use ends at once, says so, and leaves the first run's files alone.

The program runs headless on a data folder of its own; once its stores are open and the folder is quiet, a
second run on the same folder must end non-zero with a message naming the folder, change no file there,
and the first run must still end cleanly on SIGTERM. A run after the first ended (and one after the first was killed) starts; a run whose lock file does not open
ends non-zero saying why and writes nothing.
usage: second_start.py PROGRAM
"""
import hashlib
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time


def snapshot(folder):
    # Every file's size, time and bytes: what "touching nothing" means.
    files = {}
    for path in sorted(folder.rglob("*")):
        if path.is_file():
            stat = path.stat()
            files[str(path.relative_to(folder))] = (stat.st_size, stat.st_mtime_ns, stat.st_mode,
                                                    hashlib.sha256(path.read_bytes()).hexdigest())
    return files


def start(program, env):
    return subprocess.Popen([str(program), "--headless"], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def wait_until_quiet(folder, first):
    # The first run writes while it starts (its stores, the title's records); once its stores are open and
    # nothing in the folder changed for a while, a change is the second run's.
    deadline = time.monotonic() + 120
    last, since = None, time.monotonic()
    while time.monotonic() < deadline:
        if first.poll() is not None:
            raise SystemExit("the first run ended by itself: " + first.communicate()[1])
        now = snapshot(folder)
        if now != last:
            last, since = now, time.monotonic()
        elif "documents.db" in now and "accounts.db" in now and time.monotonic() - since >= 3:
            return
        time.sleep(0.2)
    raise SystemExit("the first run never settled")


def second_run(program, env):
    return subprocess.run([str(program), "--headless", "--frames", "30"], env=env, capture_output=True, text=True, timeout=120)


def main():
    program = pathlib.Path(sys.argv[1]).resolve()
    faults = []
    with tempfile.TemporaryDirectory(prefix="second-start-") as work:
        folder = pathlib.Path(work) / "data"
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", MYPROJECT_DATA_DIR=str(folder))
        for end in ("SIGTERM", "SIGKILL"):
            first = start(program, env)
            try:
                wait_until_quiet(folder, first)
                before = snapshot(folder)
                second = second_run(program, env)
                if second.returncode == 0:
                    faults.append(f"{end}: the second run on a folder in use ended with 0")
                if "already running" not in second.stderr or str(folder) not in second.stderr:
                    faults.append(f"{end}: the second run did not say the folder is in use: {second.stderr!r}")
                changed = sorted(name for name, state in snapshot(folder).items() if before.get(name) != state)
                if changed:
                    faults.append(f"{end}: the second run changed files of the first: {changed}")
            finally:
                first.send_signal(getattr(signal, end))
                _, err = first.communicate(timeout=120)
            if end == "SIGTERM" and first.returncode != 0:
                faults.append(f"the first run did not end cleanly after the second start: {first.returncode} {err[-2000:]!r}")
            after = second_run(program, env)
            if after.returncode != 0:
                faults.append(f"after the first run ended by {end}, the next did not start: {after.returncode} {after.stderr[-2000:]!r}")
        # A lock file that does not open (here a folder in its place): no start unlocked, and the reason said.
        unlockable = pathlib.Path(work) / "unlockable"
        (unlockable / "app.lock").mkdir(parents=True)
        refused = second_run(program, dict(env, MYPROJECT_DATA_DIR=str(unlockable)))
        if refused.returncode == 0:
            faults.append("a start whose lock file does not open ended with 0")
        if str(unlockable / "app.lock") not in refused.stderr or "does not start" not in refused.stderr:
            faults.append(f"a start whose lock file does not open did not say why: {refused.stderr[-2000:]!r}")
        if sorted(p.name for p in unlockable.iterdir()) != ["app.lock"]:
            faults.append(f"a start whose lock file does not open wrote into the folder: {sorted(p.name for p in unlockable.iterdir())}")
    for fault in faults:
        print("FAULT:", fault)
    print("second start:", "faults" if faults else "ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
