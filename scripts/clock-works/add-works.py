#!/usr/bin/env python3
"""Writes the clock works: the shared hour and minute task rows, and the works' rows (clock_rows.py),
missions, catalogue rows, menu folder and title voices. Run again after editing the lists below; rows
of these works are replaced, everything else in the tables is kept. Then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/clock-works/add-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, Work, load, save, task_ids, write_work_rows  # noqa: E402
import clock_rows  # noqa: E402
FOLDER = "clock_works"
FOLDER_TITLE = "とけいを\nよもう"

# Hour tasks by mission 1 to 10: the hours a task draws from, and half past or not. Every list holds
# at least three hours, so each hour screen (tap to check, one of three, two to match) can use it.
HOUR_MISSIONS = [
    ([1, 2, 3, 4], False), ([3, 4, 5, 6], False), ([6, 7, 8, 9], False), ([9, 10, 11, 12], False),
    (list(range(1, 13)), False),
    ([1, 2, 3, 4], True), ([3, 4, 5, 6], True), ([6, 7, 8, 9], True), ([9, 10, 11, 12], True),
    (list(range(1, 13)), True),
]
# Minute tasks by mission: the minutes of the right times; wrong minutes are all five-minute steps.
MINUTE_MISSIONS = [
    [5, 10, 15], [15, 20, 25], [25, 30, 35], [35, 40, 45], [45, 50, 55],
    [5, 10, 15, 20, 25], [30, 35, 40, 45, 50, 55], [10, 20, 30, 40, 50], [5, 15, 25, 35, 45, 55],
    list(range(5, 60, 5)),
]
MINUTE_HOURS = list(range(1, 13))
ALL_MINUTES = list(range(5, 60, 5))

# Template None: a row of clock_rows.py
WORKS = [
    Work("clock_analog_2", "clock_analog_2_1", None, "なんじの\nとけい",
     "いわれた  じかんの  とけいを  みつけよう", 650, 3),
    Work("clock_minute_analog_2", "clock_minute_analog_2_1", None, "なんぷんの\nとけい",
     "いわれた  なんじ  なんぷんの  とけいを  みつけよう", 651, 4),
    Work("clock_analog_3", "clock_analog_3_1", None, "なんじか\nよもう",
     "とけいを  みて  なんじか  えらぼう", 652, 3),
    Work("clock_minute_analog_3", "clock_minute_analog_3_1", None, "なんぷんか\nよもう",
     "とけいを  みて  なんじ  なんぷんか  えらぼう", 653, 4),
    Work("clock_analog_1", "clock_analog_1_1", None, "とけいを\nきこう",
     "とけいに  さわって  なんじか  きいてみよう", 654, 2),
    Work("clock_minute_analog_1", "clock_minute_analog_1_1", None, "なんぷんを\nきこう",
     "とけいに  さわって  なんじ  なんぷんか  きいてみよう", 655, 3),
]


def hour_rows():
    rows = []
    for mission, (hours, half) in enumerate(HOUR_MISSIONS, start=1):
        rows += [{"a": task_id, "b": hours, "c": half} for task_id in task_ids(mission)]
    return {"source": "written for this project: the hour clock tasks, one per task of each mission", "m_all": rows}


def minute_rows():
    rows = []
    for mission, minutes in enumerate(MINUTE_MISSIONS, start=1):
        rows += [{"a": task_id, "b": MINUTE_HOURS, "c": minutes, "d": ALL_MINUTES} for task_id in task_ids(mission)]
    return {"source": "written for this project: the minute clock tasks, one per task of each mission", "m_all": rows}


def main():
    save(MASTER / "work_clock_hour_1.json", hour_rows())
    save(MASTER / "work_clock_minute_1.json", minute_rows())
    if WORKS:
        write_work_rows(WORKS, "とけい", FOLDER, FOLDER_TITLE)
    clock_rows.write()


if __name__ == "__main__":
    main()
