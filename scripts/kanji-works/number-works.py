#!/usr/bin/env python3
"""Writes the kanji number works: their kinds and rows (Resources/Work/Rows/moji_kanji_number.json), the
number-change task and problem tables, the missions, catalogue rows, the folder of kanji number works
and the title voices. Run again after editing the lists below; rows of these works are replaced,
everything else is kept. Then run `scripts/picture-maker/make-catalogue.py` for the thumbnails.

    scripts/kanji-works/number-works.py

Every problem is checked here before anything is written, and again by the works at load.
"""
import itertools
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, header_voice, save, write_kind_rows, write_work_rows  # noqa: E402
from kanji_kinds import kinds_in  # noqa: E402
from kanji_works import KanjiWork  # noqa: E402

ROWS_FILE = "moji_kanji_number.json"
FOLDER = "kanji_numbers"
FOLDER_TITLE = "かんじの\nかず"
CATEGORY = "かんじ"

CHANGE_TASKS = "Master/work_kanji_number_change_1"
CHANGE_PATTERNS = "Master/work_kanji_number_change_1_pattern"
INCORRECTS = "Master/work_kanji_crossword_incorrect_pattern"

# The number-change problems, one a task, easiest first: (format, numbers, wrong kanji forms, wrong
# number forms). x, y, z are the numbers drawn; the wrong forms are the slips a child makes (digits
# swapped, a place added or lost, digits written side by side). Every draw leaves three wrong words
# and three wrong numbers that differ from the right one.
DIGITS = list(range(1, 10))
CHANGE_PROBLEMS = [
    ("x", list(range(1, 11)), [], []),
    ("1x", DIGITS, ["x十", "x", "百x", "二十x"], ["x", "x0", "10x", "x1"]),
    ("x0", list(range(2, 10)), ["x", "十x", "x百", "x十x"], ["x", "1x", "x00", "xx"]),
    ("xy", list(range(2, 10)), ["y十x", "x十", "x百y", "xy"], ["yx", "x0y", "x0", "x"]),
    ("10x", DIGITS, ["一百x", "十x", "百x十", "x百"], ["1x", "1x0", "x00", "x"]),
    ("1x0", DIGITS, ["x十", "百x", "x百", "一百x十"], ["x0", "10x", "x00", "11x"]),
    ("x00", list(range(2, 10)), ["x十", "百x", "x", "x百x"], ["x0", "10x", "x", "x0x"]),
    ("x0y", DIGITS, ["x百十y", "x十y", "y百x", "x百y十"], ["xy", "y0x", "xy0", "x00"]),
    ("xy0", DIGITS, ["x百y", "x十y", "y百x十", "x百十y"], ["x0y", "xy", "yx0", "x00"]),
    ("xyz", DIGITS, ["x百z十y", "z百y十x", "x百y十", "x百y", "xyz"], ["xzy", "zyx", "xy0", "x0z", "xy"]),
]

NUMERALS = "一二三四五六七八九十"


def kanji_word(n):
    """0 to 999 in kanji numerals, a one written only in the units."""
    hundreds, tens, units = n // 100, n // 10 % 10, n % 10
    word = ""
    if hundreds:
        word += (NUMERALS[hundreds - 1] if hundreds > 1 else "") + "百"
    if tens:
        word += (NUMERALS[tens - 1] if tens > 1 else "") + "十"
    if units:
        word += NUMERALS[units - 1]
    return word


def fill(form, drawn, of):
    return "".join(of(drawn["xyz".index(c)]) if c in "xyz" else c for c in form)


def check_problem(pattern_id, format_, numbers, kanji_forms, number_forms):
    count = sum(c in format_ for c in "xyz")
    for drawn in itertools.product(numbers, repeat=count):
        number = int(fill(format_, drawn, str))
        word = kanji_word(number)
        words = {fill(f, drawn, lambda v: NUMERALS[v - 1]) for f in kanji_forms} if kanji_forms else {NUMERALS[v - 1] for v in numbers}
        others = {int(fill(f, drawn, str)) for f in number_forms} if number_forms else set(numbers)
        words.discard(word)
        others.discard(number)
        if len(words) < 3 or len(others) < 3 or not 0 < number < 1000:
            raise SystemExit(f"pattern {pattern_id}: {number} leaves {len(words)} wrong words and {len(others)} wrong numbers")


def number_change_tables():
    patterns = []
    for pattern_id, problem in enumerate(CHANGE_PROBLEMS, start=1):
        check_problem(pattern_id, *problem)
        format_, numbers, kanji_forms, number_forms = problem
        patterns.append({"a": pattern_id, "b": format_, "c": numbers, "d": kanji_forms, "e": number_forms})
    tasks = [{"a": task, "b": [task]} for task in range(1, len(patterns) + 1)]
    source = "written for this project by scripts/kanji-works/number-works.py"
    return ({"source": f"{source}: the number-change tasks, one problem each, easiest first", "m_all": tasks},
            {"source": f"{source}: the number-change problems, with the slips a child makes as the wrong answers", "m_all": patterns})


# Mission m plays task m five times: the same kind of number, drawn afresh without repeats.
LEVEL_MISSIONS = [[m] * 5 for m in range(1, 11)]

CHANGE_TABLES = {"tasks": "WorkTaskPatternMaster, the task rows: the problems a task may draw",
                 "patterns": "WorkKanjiNumberChange1PatternMaster, the problems"}
KINDS = [
    {"kind": "KanjiNumberChange1", "comment": "A number in digits; its kanji numeral word picked among four.",
     "template": "Work/KanjiNumberChange1", "tables": CHANGE_TABLES},
    {"kind": "KanjiNumberChange2", "comment": "A kanji numeral word; its number in digits picked among four.",
     "template": "Work/KanjiNumberChange2", "tables": CHANGE_TABLES},
    {"kind": "KanjiNumberChange3", "comment": "A number in digits and its kanji word with one kanji hidden, written by hand.",
     "template": "Work/KanjiNumberChange3",
     "tables": {**CHANGE_TABLES, "incorrects": "WorkKanjiCrosswordIncorrectPatternMaster, the kanji the hidden one is told apart from"}},
]

# The counted-picture works: the task id is the number (1 to 10); each mission asks five of them.
NUMBER_MISSIONS = [[1, 2, 3, 4, 5], [6, 7, 8, 9, 10], [3, 1, 4, 2, 5], [8, 6, 10, 7, 9], [1, 3, 5, 7, 9], [2, 4, 6, 8, 10],
                   [5, 8, 2, 10, 4], [9, 3, 7, 1, 6], [4, 10, 1, 8, 5], [7, 2, 9, 6, 3]]
# Counter types (HowToCountType) the counter work draws from: every one with a counting picture; 回 (11)
# has none.
COUNTERS = list(range(1, 11))
PICTURE_TITLE = {"values": ["name"]}
KINDS += [
    {"kind": "KanjiNumber2", "comment": "Counted pictures; the kanji numeral of their count traced.", "template": "Work/KanjiNumber2",
     "title": PICTURE_TITLE},
    {"kind": "KanjiNumber3", "comment": "Counted pictures; the kanji numeral of their count picked among three near numbers.",
     "template": "Work/KanjiNumber3", "title": PICTURE_TITLE,
     "params": {"wrong_within": {"type": "int", "min": 1, "max": 9, "comment": "how far from the count the wrong numbers lie at most"}}},
    {"kind": "KanjiNumber5", "comment": "Counted pictures with a counter word; the kanji numeral of their count traced into it.",
     "template": "Work/KanjiNumber5", "title": PICTURE_TITLE,
     "params": {"counters": {"type": "ints", "min": 1, "max": 11, "comment": "the counter types drawn from, each with a counting picture"}}},
    {"kind": "KanjiNumber4", "comment": "A number in digits; the kanji card that reads the same dragged onto it, among three near numbers.",
     "template": "Work/KanjiNumber4", "title": {"values": ["number"]},
     "params": {"wrong_within": {"type": "int", "min": 1, "max": 9, "comment": "how far from the number the wrong cards lie at most"}}},
    {"kind": "KanjiNumber6", "comment": "The ten number panels, one kanji behind ?; counted pictures; the kanji picked among three.",
     "template": "Work/KanjiNumber6"},
    {"kind": "KanjiNumber7", "comment": "The ten number panels, one kanji behind ?; that kanji traced.", "template": "Work/KanjiNumber7"},
]

# The number kanji task table (works on the shared kanji cores): task n asks the numeral of n in a word
# holding it, the numerals of its near numbers as the wrong kanji.
NUMBER_WORDS = {1: "一つ", 2: "二つ", 3: "三つ", 4: "四つ", 5: "五つ", 6: "六つ", 7: "七つ", 8: "八つ", 9: "九つ", 10: "十円玉"}
NEAR = 3


def number_tasks():
    rows = []
    for n, word in NUMBER_WORDS.items():
        if word[0] != NUMERALS[n - 1]:
            raise SystemExit(f"{word} does not start with the numeral of {n}")
        wrong = [NUMERALS[m - 1] for m in range(1, 11) if m != n and abs(m - n) <= NEAR]
        rows.append({"a": n, "b": [NUMERALS[n - 1]], "c": [word], "d": wrong, "e": [0]})
    return {"source": "written for this project by scripts/kanji-works/number-works.py: the number kanji tasks, the task id's numeral "
                      "in a word with it, the near numerals as wrong kanji", "m_all": rows}


# Misreadings of each numeral's first piece in its word (ひと of 一つ read いち, say), the wrong choices of
# the red-kanji reading work.
WRONG_READINGS = {1: ["いち", "ふた"], 2: ["に", "ひと"], 3: ["さん", "よっ"], 4: ["し", "よん", "みっ"], 5: ["ご", "むっ"], 6: ["ろく", "いつ"],
                  7: ["しち", "やっ"], 8: ["はち", "なな"], 9: ["きゅう", "やっ"], 10: ["とお", "じっ"]}


def number_reading_tasks():
    rows = [dict(row, d=WRONG_READINGS[row["a"]]) for row in number_tasks()["m_all"]]
    return {"source": "written for this project by scripts/kanji-works/number-works.py: the number kanji tasks with misreadings of "
                      "the numeral in its word as the wrong choices", "m_all": rows}


NUMBER_TASKS = {"tasks": "Master/work_kanji_number_1"}

WORKS = [
    # A row of the shared trace-with-model kind: the task id's numeral traced beside its model.
    KanjiWork("kanji_number_1", "KanjiNumberTraceSample", "おてほんを  みて\nかずの  かんじ", "おてほんを  みながら  かずの  かんじを  なぞろう", 1459, 1,
     NUMBER_MISSIONS, {}, "おてほんを  みながら\n「{number|em}」を  あらわす  <style=em>かんじ</style>を  なぞってみよう",
     [header_voice("おてほんを  みながら"), "{number}", header_voice("を  あらわす  かんじを  なぞってみよう")], name="KanjiNumber1Controller"),
    KanjiWork("kanji_number_change_1", "KanjiNumberChange1", "すうじを\nかんじに", "すうじに  あう  かんじを  えらぼう", 1450, 2, LEVEL_MISSIONS,
     {"tasks": CHANGE_TASKS, "patterns": CHANGE_PATTERNS},
     "すうじに  あう  <style=em>かんじ</style>を  えらんでね", [header_voice("すうじに  あう  かんじを  えらんでね")]),
    KanjiWork("kanji_number_change_2", "KanjiNumberChange2", "かんじを\nすうじに", "かんじに  あう  すうじを  えらぼう", 1451, 2, LEVEL_MISSIONS,
     {"tasks": CHANGE_TASKS, "patterns": CHANGE_PATTERNS},
     "かんじに  あう  <style=em>すうじ</style>を  えらんでね", [header_voice("かんじに  あう  すうじを  えらんでね")]),
    KanjiWork("kanji_number_change_3", "KanjiNumberChange3", "かずの\nかんじを  かこう", "すうじを  かんじに  して  ○に  はいる  かんじを  かこう", 1452, 3,
     LEVEL_MISSIONS, {"tasks": CHANGE_TASKS, "patterns": CHANGE_PATTERNS, "incorrects": INCORRECTS},
     "すうじを  かんじに  したら  <style=em>○</style> に  はいる  <style=em>かんじ</style>は\nなにかな？  <style=em>かんじ</style>を  かいて  こたえてね",
     [header_voice("すうじを  かんじに  したら  まるに  はいる  かんじは  なにかな？  かんじを  かいて  こたえてね")]),
    KanjiWork("kanji_number_2", "KanjiNumber2", "かずの\nかんじを  なぞろう", "えの  かずを  あらわす  かんじを  なぞろう", 1453, 1, NUMBER_MISSIONS, {},
     "{name}の  <style=em>かず</style>を  あらわす\n<style=em>かんじ</style>を  なぞってみよう", ["{name}", header_voice("の  かずを  あらわす  かんじを  なぞってみよう")]),
    KanjiWork("kanji_number_3", "KanjiNumber3", "かずの\nかんじを  えらぼう", "えの  かずを  あらわす  かんじを  えらぼう", 1454, 1, NUMBER_MISSIONS, {},
     "{name}の  <style=em>かず</style>を  あらわす\n<style=em>かんじ</style>を  えらんでね", ["{name}", header_voice("の  かずを  あらわす  かんじを  えらんでね")],
     params={"wrong_within": 3}),
    KanjiWork("kanji_number_5", "KanjiNumber5", "かぞえかたと\nかずの  かんじ", "えの  かずを  あらわす  かんじを  なぞろう", 1455, 2, NUMBER_MISSIONS, {},
     "{name|em}の  かずを  あらわす\n<style=em>かんじ</style>を  なぞってみよう", ["{name}", header_voice("の  かずを  あらわす  かんじを  なぞってみよう")],
     params={"counters": COUNTERS}),
    KanjiWork("kanji_number_4", "KanjiNumber4", "おなじ  よみかたの\nかずの  かんじ", "すうじと  おなじ  よみかたの  かんじを  うごかそう", 1458, 1,
     NUMBER_MISSIONS, {}, "「{number|em}」と  <style=em>おなじ  よみかた</style>の  かんじを\nゆびで  うごかしてね",
     ["{number}", header_voice("と  おなじ  よみかたの  かんじを  ゆびで  うごかしてね")], params={"wrong_within": 3}),
    KanjiWork("kanji_number_6", "KanjiNumber6", "？に  はいる\nかずの  かんじ", "？に  はいる  かんじを  えらぼう", 1456, 1, NUMBER_MISSIONS, {},
     "「<style=em>?</style>」に  はいる  <style=em>かんじ</style>を  えらんでね", [header_voice("はてなに  はいる  かんじを  えらんでね")]),
    KanjiWork("kanji_number_7", "KanjiNumber7", "？の  かんじを\nなぞろう", "？に  はいる  かんじを  なぞろう", 1457, 1, NUMBER_MISSIONS, {},
     "「<style=em>?</style>」に  はいる  <style=em>かんじ</style>を  なぞってみよう", [header_voice("はてなに  はいる  かんじを  なぞってみよう")]),
    # Rows of the kanji cores that take a whole task row: the core sets the title.
    KanjiWork("kanji_number_11", "KanjiCore21", "おてほんを  みて\nかずの  かんじを  かこう", "おてほんを  みながら  かずの  かんじを  かこう", 1460, 2,
     NUMBER_MISSIONS, NUMBER_TASKS, name="KanjiNumber11Controller"),
    KanjiWork("kanji_number_12", "KanjiCore30", "○に  はいる\nかずの  かんじ", "○に  はいる  かずの  かんじを  えらぼう", 1461, 1, NUMBER_MISSIONS,
     NUMBER_TASKS, name="KanjiNumber12Controller"),
    KanjiWork("kanji_number_13", "KanjiCore22", "かくれた\nかずの  かんじを  かこう", "えの  ことばに  かくれた  かずの  かんじを  かこう", 1462, 2,
     NUMBER_MISSIONS, NUMBER_TASKS, name="KanjiNumber13Controller"),
    KanjiWork("kanji_number_14", "KanjiCore27", "かずの  かんじの\nよみかた", "あかい  かずの  かんじの  よみかたを  えらぼう", 1463, 2, NUMBER_MISSIONS,
     {"tasks": "Master/work_kanji_number_1_reading"}, name="KanjiNumber14Controller"),
]


def main():
    tasks, patterns = number_change_tables()
    save(MASTER / "work_kanji_number_change_1.json", tasks)
    save(MASTER / "work_kanji_number_change_1_pattern.json", patterns)
    save(MASTER / "work_kanji_number_1.json", number_tasks())
    save(MASTER / "work_kanji_number_1_reading.json", number_reading_tasks())
    rows = [w.row() for w in WORKS]
    write_kind_rows(ROWS_FILE, "The kanji number works written by scripts/kanji-works/number-works.py: each work with a screen of its own\n"
                    "is a kind whose controller reads the row's tables and title; the numeral tracing is a kind of the kanji cores\n"
                    "(scripts/kanji-works/kanji_kinds.py).", KINDS + kinds_in(ROWS_FILE), rows)
    write_work_rows([w.work() for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
