#!/usr/bin/env python3
"""Prints every row of one or more benchmark runs with its target, where it has one, and whether it met it.

    report.py 1x=run.json 2x=run-rows2.json

Each argument names a run (the label printed beside its rows) and the JSON file the benchmark program
wrote with --benchmark_out. A row that was skipped or failed is printed with its message and counts as a
miss when it has a target. The exit status is 0 even when rows miss: the figures are for reading.
"""
import json
import re
import sys

# The targets, one line each: a pattern the row's name must match from its start, the figure (a counter
# of the row, or "real"/"cpu" for its time in milliseconds), the unit shown, the limit (a number, or
# another counter of the same row) and whether the figure must stay under it ("<") or at most reach it
# ("<="). A row may carry several figures.
TARGETS = [
    (r"BM_LoadEveryListedTable$", "real", "ms", 50, "<"),
    (r"BM_WorkTaskSetUp$", "real", "ms", 5, "<"),
    (r"BM_WorkMissionPlayed/", "cpu", "ms", 1000, "<"),
    (r"BM_WorkSecondMissionPlayed/", "cpu", "ms", 1000, "<"),
    (r"BM_StartUpToTitle/", "first_frame_ms", "ms", 200, "<"),
    (r"BM_StartUpToTitle/", "splash_loaded_ms", "ms", "splash_animation_end_ms", "<"),
    (r"BM_StartUpToTitle/", "peak_memory_mib", "MiB", 110, "<"),
    (r"BM_TitleFrame/", "cpu_ms_per_frame", "ms", 6, "<"),
    (r"BM_SealDialogFrame", "cpu", "ms", 6, "<"),
    (r"BM_StillDialogIdle/", "core_percent", "%", 2, "<"),
    (r"BM_TitleWindowIdle/", "core_percent", "%", 10, "<="),
    (r"BM_TitleWindowFrame/1280/720/", "app_core_percent", "%", 10, "<="),
    (r"BM_TitleWindowFrame/1280/720/", "server_ms_per_frame", "ms", 1, "<="),
    (r"BM_CommitBatch1000/100000/", "x_of_1000", "x", 3, "<="),
    (r"BM_EveryMenuWorkOpened/", "worst_left_ms", "ms", 150, "<="),
    (r"BM_EveryWorkTaskChanged/", "worst_left_ms", "ms", 150, "<="),
]

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def figure(row, name):
    if name in ("real", "cpu"):
        return row[name + "_time"] * TO_MS[row.get("time_unit", "ns")]
    return row.get(name)


def shown(value):
    if value is None:
        return "-"
    return f"{value:.3g}" if abs(value) < 100 else f"{value:.0f}"


def time_of(row):
    unit = row.get("time_unit", "ns")
    return f"{shown(row['real_time'])} {unit} (cpu {shown(row['cpu_time'])} {unit})"


def lines_of(label, row):
    name = row["name"]
    skipped = row.get("error_occurred") or row.get("skipped")
    message = row.get("error_message") or row.get("skip_message") or "skipped"
    targets = [t for t in TARGETS if re.match(t[0], name)]
    if not targets:
        yield label, name, f"skipped: {message}" if skipped else time_of(row), "", ""
        return
    for _, counter, unit, limit, relation in targets:
        value = None if skipped else figure(row, counter)
        what = counter if counter not in ("real", "cpu") else counter + " time"
        target = f"{relation} {limit} {unit}"
        if isinstance(limit, str):
            target = f"{relation} {limit} ({shown(row.get(limit))} {unit})"
            limit = row.get(limit)
        if value is None or limit is None:
            got, verdict = f"{what}: " + (f"skipped: {message}" if skipped else "not reported"), "MISS"
        else:
            met = value < limit if relation == "<" else value <= limit
            got, verdict = f"{what} {shown(value)} {unit}", "pass" if met else "MISS"
        yield label, name, got, target, verdict


def rows_of(path):
    try:
        with open(path) as f:
            text = f.read()
    except OSError as e:
        print(f"{path}: {e.strerror}")
        return []
    try:
        rows = json.loads(text)["benchmarks"]
    except json.JSONDecodeError:
        # The program ended in the middle (a crash): the rows written before it stand.
        end = text.rfind("\n    }")
        rows = json.loads(text[:end + 6] + "]}")["benchmarks"] if end > 0 else []
        print(f"{path}: the run ended early, after {rows[-1]['name'] if rows else 'no row'}")
    # Repeated rows are shown by their median alone.
    return [r for r in rows if r.get("run_type") != "aggregate" or r.get("aggregate_name") == "median"]


def main(args):
    table = []
    for arg in args:
        label, _, path = arg.rpartition("=")
        for row in rows_of(path):
            table.extend(lines_of(label or "-", row))
    heads = ("run", "row", "figure", "target", "")
    widths = [max(len(str(line[i])) for line in table + [heads]) for i in range(len(heads))]
    for line in [heads] + table:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)).rstrip())
    misses = sum(1 for line in table if line[4] == "MISS")
    met = sum(1 for line in table if line[4] == "pass")
    print(f"{met} targets met, {misses} missed, {len(table)} lines")


if __name__ == "__main__":
    main(sys.argv[1:])
