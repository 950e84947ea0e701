#!/usr/bin/env python3
"""Builds the gzip-compressed mission table from its readable source.

    scripts/build-work-mission.py SOURCE.json OUT.gz

SOURCE: {"source": "...", "works": [{"workId": "...", "missions": [[[patternId, taskId], ...], ...]}]}
Mission n is the n-th list (from 1), task n the n-th pair in it; the rows keep that order.
The output is one gzip stream of {"a": [{"a": workId, "b": mission, "c": task, "e": patternId, "f": taskId}]},
written byte-for-byte the same for the same source (no time stamp, no file name).
"""
import gzip
import json
import os
import sys


def fail(message):
    sys.exit(f"build-work-mission: {message}")


def build(source):
    rows = []
    for w, work in enumerate(source.get("works", [])):
        work_id = work.get("workId")
        if not isinstance(work_id, str) or not work_id:
            fail(f"work {w}: workId must be a non-empty text")
        for m, mission in enumerate(work.get("missions", []), start=1):
            for t, task in enumerate(mission, start=1):
                if not (isinstance(task, list) and len(task) == 2 and isinstance(task[0], str) and isinstance(task[1], int)):
                    fail(f"{work_id} mission {m} task {t}: expected [patternId, taskId]")
                rows.append({"a": work_id, "b": m, "c": t, "e": task[0], "f": task[1]})
    return {"a": rows}


def main():
    if len(sys.argv) != 3:
        fail("usage: build-work-mission.py SOURCE.json OUT.gz")
    with open(sys.argv[1], encoding="utf-8") as f:
        source = json.load(f)
    text = json.dumps(build(source), ensure_ascii=False, separators=(",", ":"))
    data = gzip.compress(text.encode("utf-8"), compresslevel=9, mtime=0)
    # Several build folders may write the same file at once: each through its own temporary file.
    temp = f"{sys.argv[2]}.{os.getpid()}.tmp"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, sys.argv[2])


if __name__ == "__main__":
    main()
