#!/usr/bin/env python3
"""Writes the basic clock works and the clock sentence work: the sentence work's task rows and
sentences, and the works' pattern rows, missions, catalogue rows, menu folder and title voices (the
basic works have no task table: a task follows from its task id and number). Run again after
editing the lists below; rows of these works are replaced, everything else in the tables is kept. Then
run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/clock-works/clock3.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, Work, save, task_ids, write_work_rows  # noqa: E402
import clock_rows  # noqa: E402

BASIC_FOLDER = "clock_works_3"
BASIC_FOLDER_TITLE = "とけいを\nしろう"
MAZE_FOLDER = "clock_mazes"
MAZE_FOLDER_TITLE = "とけいの\nめいろ"

# Template None: a row of clock_rows.py
BASIC_WORKS = [
    Work("clock_basic_1", "clock_basic_1_1", None, "とけいを\nみつけよう",
     "いろいろな  ものの  なかから  とけいを  えらぼう", 850, 1),
    Work("clock_basic_2", "clock_basic_2_1", None, "すうじの\nならび",
     "すうじが  ただしく  ならんだ  とけいを  えらぼう", 851, 2),
    Work("clock_basic_3", "clock_basic_3_1", None, "ただしい\nとけい",
     "おかしな  ところの  ない  とけいを  えらぼう", 852, 2),
    Work("clock_basic_4", "clock_basic_4_1", None, "かくれた\nすうじ",
     "まるに  はいる  とけいの  すうじを  えらぼう", 853, 2),
    Work("clock_basic_5", "clock_basic_5_1", None, "はりの\nうごき",
     "はりが  ただしく  うごく  とけいを  えらぼう", 854, 3),
    Work("clock_sentence_1", "clock_sentence_1_1", None, "なんじに\nなるかな",
     "ぶんしょうを  よんで  あう  とけいを  えらぼう", 855, 4),
]

MAZE_WORKS = [
    Work("clock_analog_maze_1", "clock_analog_maze_1_1", None, "なんじの\nめいろ",
     "いわれた  じかんの  とけいを  なぞろう", 856, 3),
    Work("clock_analog_maze_2", "clock_analog_maze_2_1", None, "なんぷんの\nめいろ",
     "いわれた  なんじ  なんぷんの  とけいを  なぞろう", 857, 4),
    Work("clock_analog_maze_3", "clock_analog_maze_3_1", None, "ながい\nはりの  めいろ",
     "ながい  はりが  おなじ  ところを  さす  とけいを  なぞろう", 858, 4),
    Work("clock_analog_maze_4", "clock_analog_maze_4_1", None, "みじかい\nはりの  めいろ",
     "みじかい  はりが  おなじ  じを  さす  とけいを  なぞろう", 859, 4),
    Work("clock_digital_maze_1", "clock_digital_maze_1_1", None, "デジタル\nなんじ",
     "いわれた  じかんの  デジタルどけいを  なぞろう", 864, 3),
    Work("clock_digital_maze_2", "clock_digital_maze_2_1", None, "デジタル\nなんぷん",
     "いわれた  なんじ  なんぷんの  デジタルどけいを  なぞろう", 865, 4),
    Work("clock_analog_order_maze_1", "clock_analog_order_maze_1_1", None, "じゅんばん\nめいろ",
     "1じかんずつ  すすむ  とけいを  なぞろう", 860, 3),
    Work("clock_analog_order_maze_2", "clock_analog_order_maze_2_1", None, "5ふんずつ\nめいろ",
     "5ふんずつ  すすむ  とけいを  なぞろう", 861, 4),
    Work("clock_digital_order_maze_1", "clock_digital_order_maze_1_1", None, "デジタル\nじゅんばん",
     "1じかんずつ  すすむ  デジタルどけいを  なぞろう", 862, 3),
    Work("clock_digital_order_maze_2", "clock_digital_order_maze_2_1", None, "デジタル\n5ふんずつ",
     "5ふんずつ  すすむ  デジタルどけいを  なぞろう", 863, 4),
]
ALL_HOURS = list(range(1, 13))
ALL_MINUTES = list(range(0, 60, 5))
# The stored grids by mission: 3 by 3, then 4 by 3, then 4 by 4.
MAZE_GRIDS = [(3, 3)] * 3 + [(4, 3)] * 4 + [(4, 4)] * 3
# Hour mazes by mission: (hours asked, half past, only the hours next to it off the road).
HOUR_MAZE_MISSIONS = [([1, 2, 3, 4], False, False), ([5, 6, 7, 8], False, False), ([9, 10, 11, 12], False, False),
                      (ALL_HOURS, False, True), (ALL_HOURS, False, True), ([1, 2, 3, 4, 5, 6], True, False),
                      ([7, 8, 9, 10, 11, 12], True, False), (ALL_HOURS, True, True), (ALL_HOURS, False, True), (ALL_HOURS, True, True)]
# Minute mazes by mission: (minutes asked, only the minutes next to it off the road).
MINUTE_MAZE_MISSIONS = [([5, 10, 15], False), ([20, 25, 30], False), ([35, 40, 45], False), ([50, 55, 0], False),
                        (ALL_MINUTES, False), ([5, 10, 15, 20], True), ([25, 30, 35, 40], True), ([45, 50, 55, 0], True),
                        (ALL_MINUTES, True), (ALL_MINUTES, True)]


def maze_rows(fields_of):
    rows = []
    for mission in range(1, 11):
        column, row = MAZE_GRIDS[mission - 1]
        rows += [dict({"a": t, "b": column, "c": row}, **fields_of(mission)) for t in task_ids(mission)]
    return {"source": "written for this project: the clock maze tasks, one per task of each mission", "m_all": rows}


def hour_maze(mission):
    hours, half, near = HOUR_MAZE_MISSIONS[mission - 1]
    return {"d": hours, "e": half, "f": near}


def minute_maze(mission):
    return {"d": ALL_HOURS, "e": MINUTE_MAZE_MISSIONS[mission - 1][0]}


def hand_maze(mission, asks_minutes):
    minutes, near = MINUTE_MAZE_MISSIONS[mission - 1]
    hours = HOUR_MAZE_MISSIONS[mission - 1][0]
    return {"d": ALL_HOURS, "e": minutes, "f": near} if asks_minutes else {"d": hours, "e": ALL_MINUTES, "f": HOUR_MAZE_MISSIONS[mission - 1][2]}


# Order mazes by mission: (columns, rows, start hour, half past) and (columns, rows, start minute); a
# road through every cell stays within the twelve hours (minutes 0 to 55).
ORDER_HOUR_MISSIONS = [(3, 2, 1, False), (3, 2, 4, False), (3, 2, 6, False), (4, 2, 1, False), (4, 2, 3, False),
                       (3, 2, 1, True), (3, 2, 5, True), (4, 2, 2, True), (3, 3, 1, False), (3, 3, 3, True)]
ORDER_MINUTE_MISSIONS = [(3, 2, 0), (3, 2, 10), (3, 2, 20), (3, 2, 30), (4, 2, 0), (4, 2, 10), (4, 2, 20), (3, 3, 0), (3, 3, 5), (3, 3, 15)]


def order_hour_rows():
    rows = []
    for mission, (column, row, start, half) in enumerate(ORDER_HOUR_MISSIONS, start=1):
        rows += [{"a": t, "b": column, "c": row, "d": start, "e": half} for t in task_ids(mission)]
    return {"source": "written for this project: the clock order maze tasks by hours", "m_all": rows}


def order_minute_rows():
    rows = []
    for mission, (column, row, start) in enumerate(ORDER_MINUTE_MISSIONS, start=1):
        # The hour moves on from task to task, so a mission shows several hours.
        rows += [{"a": t, "b": column, "c": row, "d": (t * 5) % 12 + 1, "e": start} for t in task_ids(mission)]
    return {"source": "written for this project: the clock order maze tasks by five minutes", "m_all": rows}


# Sentences: (id, creator, sentence). Creators: 1 hours later, 2 hours earlier, 3 minutes later,
# 4 minutes earlier, 5 five minutes before the hour. {0} the starting time, {1} the difference, {2}
# the minute reading.
SENTENCES = [
    (1, 1, "いまは  {0}です。\n{1}じかん  たつと  なんじかな？"),
    (2, 1, "{0}に  こうえんへ  いきました。\n{1}じかん  あそんで  かえったのは  なんじかな？"),
    (3, 2, "いまは  {0}です。\n{1}じかん  まえは  なんじかな？"),
    (4, 2, "{0}に  いえに  つきました。\n{1}じかん  まえに  でかけたのは  なんじかな？"),
    (5, 3, "いまは  {0}です。\n{1}{2}  たつと  なんじ  なんぷんかな？"),
    (6, 3, "{0}に  おやつを  たべはじめました。\n{1}{2}で  たべおわったのは  なんじ  なんぷんかな？"),
    (7, 4, "いまは  {0}です。\n{1}{2}  まえは  なんじ  なんぷんかな？"),
    (8, 4, "{0}に  えきに  つきました。\n{1}{2}  まえに  いえを  でたのは  なんじ  なんぷんかな？"),
    (9, 5, "{0}の  5ふん  まえは  なんじ  なんぷんかな？"),
    (10, 5, "{0}に  バスが  きます。\nその  5ふん  まえは  なんじ  なんぷんかな？"),
]
# Tasks by mission: (sentence ids, differences, how far below and above the right value a wrong one may lie).
SENTENCE_MISSIONS = [
    ([1, 2], [1, 2], 2, 2), ([1, 2], [2, 3, 4], 3, 3), ([3, 4], [1, 2], 2, 2), ([3, 4], [2, 3, 4], 3, 3),
    ([1, 2, 3, 4], [1, 2, 3, 4, 5], 3, 3),
    ([5, 6], [5, 10], 10, 10), ([5, 6], [10, 15, 20], 15, 15), ([7, 8], [5, 10, 15], 10, 10), ([9, 10], [], 0, 0),
    ([5, 6, 7, 8, 9, 10], [5, 10, 15, 20], 15, 15),
]


def sentence_rows():
    rows = []
    for mission, (ids, deltas, low, high) in enumerate(SENTENCE_MISSIONS, start=1):
        rows += [{"a": task_id, "b": ids, "c": deltas, "d": low, "e": high} for task_id in task_ids(mission)]
    return {"source": "written for this project: the clock sentence tasks, one per task of each mission", "m_all": rows}


def sentence_patterns():
    return {"source": "written for this project: the clock sentences",
            "m_all": [{"a": i, "b": creator, "c": text} for i, creator, text in SENTENCES]}


def main():
    save(MASTER / "work_clock_sentence_1.json", sentence_rows())
    save(MASTER / "work_clock_sentence_1_sentence_pattern.json", sentence_patterns())
    save(MASTER / "work_clock_analog_maze_1.json", maze_rows(hour_maze))
    save(MASTER / "work_clock_digital_maze_1.json", maze_rows(hour_maze))
    save(MASTER / "work_clock_analog_maze_2.json", maze_rows(minute_maze))
    save(MASTER / "work_clock_analog_maze_3.json", maze_rows(lambda m: hand_maze(m, True)))
    save(MASTER / "work_clock_analog_maze_4.json", maze_rows(lambda m: hand_maze(m, False)))
    save(MASTER / "work_clock_digital_maze_2.json", maze_rows(lambda m: dict(minute_maze(m), f=ALL_MINUTES)))
    for name in ("work_clock_analog_order_maze_1", "work_clock_digital_order_maze_1"):
        save(MASTER / f"{name}.json", order_hour_rows())
    for name in ("work_clock_analog_order_maze_2", "work_clock_digital_order_maze_2"):
        save(MASTER / f"{name}.json", order_minute_rows())
    write_work_rows(BASIC_WORKS, "とけい", BASIC_FOLDER, BASIC_FOLDER_TITLE)
    write_work_rows(MAZE_WORKS, "とけい", MAZE_FOLDER, MAZE_FOLDER_TITLE)
    clock_rows.write()


if __name__ == "__main__":
    main()
