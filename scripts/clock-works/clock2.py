#!/usr/bin/env python3
"""Writes the digital clock works and the other clock works of the folder clock_works_2: the task rows
of the hand-setting and listening works, and the works' pattern rows, missions, catalogue rows, menu folder and title
voices (the hour and minute task rows the choice works share are written by add-works.py). Run again after editing the lists below; rows of these works are
replaced, everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/clock-works/clock2.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, Work, save, task_ids, write_work_rows  # noqa: E402
import clock_rows  # noqa: E402

FOLDER = "clock_works_2"
FOLDER_TITLE = "いろいろな\nとけい"

# Template None: a row of clock_rows.py
WORKS = [
    Work("clock_digital_1", "clock_digital_1_1", None, "デジタルを\nきこう",
     "デジタル  どけいに  さわって  なんじか  きいてみよう", 830, 2),
    Work("clock_minute_digital_1", "clock_minute_digital_1_1", None, "デジタルの\nなんぷん",
     "デジタル  どけいに  さわって  なんじ  なんぷんか  きいてみよう", 831, 3),
    Work("clock_digital_2", "clock_digital_2_1", None, "なんじの\nデジタル",
     "いわれた  じかんの  デジタル  どけいを  みつけよう", 832, 3),
    Work("clock_minute_digital_2", "clock_minute_digital_2_1", None, "なんぷんの\nデジタル",
     "いわれた  なんじ  なんぷんの  デジタル  どけいを  みつけよう", 833, 4),
    Work("clock_digital_3", "clock_digital_3_1", None, "おなじ\nじかん",
     "とけいと  おなじ  じかんの  デジタル  どけいを  えらぼう", 834, 3),
    Work("clock_minute_digital_3", "clock_minute_digital_3_1", None, "おなじ\nなんぷん",
     "とけいと  おなじ  なんじ  なんぷんの  デジタル  どけいを  えらぼう", 835, 4),
    Work("clock_hand_1", "clock_hand_1_1", None, "はりを\nうごかそう",
     "とけいの  はりを  うごかして  いわれた  じかんに  しよう", 836, 3),
    Work("clock_minute_hand_1", "clock_minute_hand_1_1", None, "なんぷんに\nあわせよう",
     "とけいの  はりを  うごかして  なんじ  なんぷんに  しよう", 837, 4),
    Work("clock_adjust_1", "clock_adjust_1_1", None, "とけいを\nあわせよう",
     "１２じから  はりを  まわして  とけいを  あわせよう", 838, 4),
    Work("clock_analog_listen_1", "clock_analog_listen_1_1", None, "きいて\nえらぼう",
     "じかんを  きいて  あう  とけいを  えらぼう", 839, 2),
    Work("clock_digital_listen_1", "clock_digital_listen_1_1", None, "きいて\nデジタル",
     "じかんを  きいて  あう  デジタル  どけいを  えらぼう", 840, 3),
    Work("clock_analog_listen_2", "clock_analog_listen_2_1", None, "なんぷんを\nきいて",
     "なんじ  なんぷんを  きいて  あう  とけいを  えらぼう", 841, 4),
    Work("clock_digital_listen_2", "clock_digital_listen_2_1", None, "きいて\nなんぷん",
     "なんじ  なんぷんを  きいて  あう  デジタル  どけいを  えらぼう", 842, 4),
    Work("clock_analog_4", "clock_analog_4_1", None, "とけいと\nじかん",
     "とけいと  じかんを  せんで  つなごう", 843, 3),
    Work("clock_minute_analog_4", "clock_minute_analog_4_1", None, "なんぷんを\nつなごう",
     "とけいと  なんじ  なんぷんを  せんで  つなごう", 844, 4),
    Work("clock_digital_4", "clock_digital_4_1", None, "デジタルと\nつなごう",
     "とけいと  デジタル  どけいを  せんで  つなごう", 845, 3),
    Work("clock_minute_digital_4", "clock_minute_digital_4_1", None, "なんぷんの\nデジタル2",
     "とけいと  なんじ  なんぷんの  デジタル  どけいを  せんで  つなごう", 846, 4),
]

# Hand-setting tasks by mission: the right hours, how wide the window of start hours is, half past.
HAND_MISSIONS = [
    ([1, 2, 3, 4], 3, False), ([3, 4, 5, 6], 3, False), ([6, 7, 8, 9], 3, False), ([9, 10, 11, 12], 3, False),
    (list(range(1, 13)), 5, False),
    ([1, 2, 3, 4], 3, True), ([3, 4, 5, 6], 3, True), ([6, 7, 8, 9], 3, True), ([9, 10, 11, 12], 3, True),
    (list(range(1, 13)), 5, True),
]
# Minute hand-setting tasks by mission: the minutes of the right time, and the start window.
MINUTE_HAND_MISSIONS = [
    ([5, 10, 15], 3), ([15, 20, 25], 3), ([25, 30, 35], 3), ([35, 40, 45], 3), ([45, 50, 55], 3),
    ([5, 10, 15, 20, 25], 5), ([30, 35, 40, 45, 50, 55], 5), ([10, 20, 30, 40, 50], 5), ([5, 15, 25, 35, 45, 55], 5),
    (list(range(5, 60, 5)), 5),
]
# Set-from-twelve tasks by mission: hours, minutes, half past. Twelve o'clock is never asked, as the
# hands start there.
ADJUST_MISSIONS = [
    ([1, 2, 3, 4, 5, 6], [0], False), ([6, 7, 8, 9, 10, 11], [0], False), (list(range(1, 12)), [0], False),
    ([1, 2, 3, 4, 5, 6], [0], True), (list(range(1, 13)), [0], True),
    (list(range(1, 13)), [15, 30, 45], False), (list(range(1, 13)), [5, 10, 15, 20, 25], False),
    (list(range(1, 13)), [30, 35, 40, 45, 50, 55], False), (list(range(1, 13)), list(range(5, 60, 5)), False),
    (list(range(1, 12)), list(range(0, 60, 5)), False),
]
# Listening tasks on hours by mission: clocks, the right hours, half past. The other clocks take any
# other hour.
LISTEN_MISSIONS = [
    (2, [1, 2, 3, 4], False), (2, [5, 6, 7, 8], False), (3, [9, 10, 11, 12], False), (3, list(range(1, 13)), False),
    (2, [1, 2, 3, 4], True), (2, [5, 6, 7, 8], True), (3, [9, 10, 11, 12], True), (3, list(range(1, 13)), True),
    (3, list(range(1, 13)), False), (3, list(range(1, 13)), True),
]
# Listening tasks on minutes by mission: clocks and the right minutes; the others take any other step.
LISTEN_MINUTE_MISSIONS = [
    (2, [5, 10, 15]), (2, [15, 20, 25]), (2, [25, 30, 35]), (3, [35, 40, 45]), (3, [45, 50, 55]),
    (3, [5, 10, 15, 20, 25]), (3, [30, 35, 40, 45, 50, 55]), (3, [10, 20, 30, 40, 50]), (3, [5, 15, 25, 35, 45, 55]),
    (3, list(range(5, 60, 5))),
]



def table(source, rows):
    return {"source": f"written for this project: {source}, one per task of each mission", "m_all": rows}


def main():
    save(MASTER / "work_clock_hand_1.json", table("the hour hand-setting tasks", [
        {"a": t, "b": hours, "c": width, "d": half} for m, (hours, width, half) in enumerate(HAND_MISSIONS, 1) for t in task_ids(m)]))
    save(MASTER / "work_clock_minute_hand_1.json", table("the minute hand-setting tasks", [
        {"a": t, "b": list(range(1, 13)), "c": minutes, "d": width} for m, (minutes, width) in enumerate(MINUTE_HAND_MISSIONS, 1) for t in task_ids(m)]))
    save(MASTER / "work_clock_adjust_1.json", table("the set-from-twelve tasks", [
        {"a": t, "b": hours, "c": minutes, "d": half} for m, (hours, minutes, half) in enumerate(ADJUST_MISSIONS, 1) for t in task_ids(m)]))
    save(MASTER / "work_clock_listen_1.json", table("the hour listening tasks", [
        {"a": t, "b": count, "c": hours, "d": list(range(1, 13)), "e": half}
        for m, (count, hours, half) in enumerate(LISTEN_MISSIONS, 1) for t in task_ids(m)]))
    save(MASTER / "work_clock_listen_2.json", table("the minute listening tasks", [
        {"a": t, "b": count, "c": list(range(1, 13)), "d": minutes, "e": list(range(5, 60, 5))}
        for m, (count, minutes) in enumerate(LISTEN_MINUTE_MISSIONS, 1) for t in task_ids(m)]))
    write_work_rows(WORKS, "とけい", FOLDER, FOLDER_TITLE)
    clock_rows.write()


if __name__ == "__main__":
    main()
