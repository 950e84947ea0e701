#!/usr/bin/env python3
"""Writes the weekday kanji works: their task tables (Resources/Master/work_kanji_day_of_week_1*.json),
their kinds and rows (Resources/Work/Rows/moji_kanji_day_of_week.json), missions, catalogue rows, the
folder kanji_day_of_week and the title voices. Written for this project; rerun after changing it."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, header_voice, save, title, Work, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kanji_day_of_week.json"
FOLDER = "kanji_day_of_week"
FOLDER_TITLE = "ようびの\nかんじ"
SCRIPT = "scripts/kanji-works/day-of-week-works.py"

# The weekdays, Sunday first: the kanji, the reading of its first piece and misreadings a child may
# make (its other readings and the readings of the other days).
DAYS = [("日", "にち", ["ひ", "か"]), ("月", "げつ", ["つき", "がつ"]), ("火", "か", ["ひ", "び"]), ("水", "すい", ["みず", "もく"]),
        ("木", "もく", ["き", "すい"]), ("金", "きん", ["かね", "こん"]), ("土", "ど", ["つち", "と"])]
KANJIS = [d[0] for d in DAYS]


def word(kanji):
    return kanji + "よう日"


# Ten tasks: one day each. Tasks 1-7 hide the day's kanji; tasks 8-10 take Monday to Wednesday again and
# hide the 日 of よう日, so a mission of five tasks never shows one day twice (see MISSIONS).
TASK_DAYS = [0, 1, 2, 3, 4, 5, 6, 1, 2, 3]


def task_rows(wrongs_of):
    rows = []
    for task, day in enumerate(TASK_DAYS, start=1):
        kanji = KANJIS[day]
        rows.append({"a": task, "b": [kanji], "c": [word(kanji)], "d": wrongs_of(day), "e": [0] if task <= 7 else [3]})
    return rows


def table(name, comment, rows):
    save(MASTER / f"{name}.json", {"source": f"written for this project by {SCRIPT}: {comment}", "m_all": rows})


def missions():
    """Ten missions of five tasks, five different days each."""
    out = []
    for m in range(10):
        days = [(m * 3 + k) % 7 for k in range(5)]
        # Monday to Wednesday alternate between their two tasks from mission to mission.
        out.append([d + 7 if d in (1, 2, 3) and (m + d) % 2 else d + 1 for d in days])
    return out


TITLES = {
    1: ("<style=em>ようび</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", header_voice("ようびを  あらわす  かんじを  なぞってみよう")),
    2: ("<style=em>○</style> に  はいる  <style=em>かんじ</style>を  えらんでね", header_voice("まるに  はいる  かんじを  えらんでね", take=2)),
    3: ("みほんを  みながら\n<style=em>ようび</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", header_voice("みほんを  みながら  ようびを  あらわす  かんじを  なぞってみよう")),
    4: ("あかで  かこまれた  <style=em>ようび</style>の  <style=em>かんじ</style>を  えらんでね", header_voice("あかで  かこまれた  ようびの  かんじを  えらんでね")),
    5: ("<style=em>あかい  かんじ</style>の  <style=em>よみかた</style>を  えらんでね", header_voice("あかい  かんじの  よみかたを  えらんでね")),
}
# Which table each work reads: the wrong choices differ (kanji, words, readings).
TABLES = {1: "work_kanji_day_of_week_1", 2: "work_kanji_day_of_week_1", 3: "work_kanji_day_of_week_1",
          4: "work_kanji_day_of_week_1_word", 5: "work_kanji_day_of_week_1_reading",
          11: "work_kanji_day_of_week_1_write", 12: "work_kanji_day_of_week_1", 13: "work_kanji_day_of_week_1_reading", 14: "work_kanji_day_of_week_1_pair", 15: "work_kanji_day_of_week_1_reading_pair",
          16: "work_kanji_day_of_week_1_shared"}
KINDS = [
    {"kind": "KanjiDayOfWeek1", "comment": "A weekday word with one piece hidden under the framed day of the calendar strip; the hidden kanji is traced.",
     "template": "Work/KanjiDayOfWeek1", "tables": {"tasks": "WorkKanjiMissionMaster"}},
    {"kind": "KanjiDayOfWeek2", "comment": "The week row with one day's kanji as a circle; the kanji is picked among three.",
     "template": "Work/KanjiDayOfWeek2", "tables": {"tasks": "WorkKanjiMissionMaster"}},
    {"kind": "KanjiDayOfWeek4", "comment": "The framed day's word picked among two word buttons with readings.",
     "template": "Work/KanjiDayOfWeek4", "tables": {"tasks": "WorkKanjiMissionMaster"}},
    {"kind": "KanjiDayOfWeek5", "comment": "A weekday word with its first kanji in red; its reading picked among two.",
     "template": "Work/KanjiDayOfWeek5", "tables": {"tasks": "WorkKanjiMissionMaster"}},
]
KIND_OF = {1: "KanjiDayOfWeek1", 2: "KanjiDayOfWeek2", 3: "KanjiTraceSample", 4: "KanjiDayOfWeek4", 5: "KanjiDayOfWeek5",
           11: "KanjiCore22", 12: "KanjiCore30", 13: "KanjiCore27", 14: "KanjiCore7", 15: "KanjiCore28", 16: "KanjiCore29"}
# The works on the kanji cores: the core sets the title; a parameter where the core takes one.
PARAMS = {14: {"choices": 2}}
# Two days a task for the drag work (each kanji card into its day's word).
PAIRS = [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 0), (0, 3), (1, 4), (2, 5)]
# The day's word and another word of its kanji read otherwise, for joining the red kanji to its readings.
OTHER_READING = {"日": ["夕日", "日の出", "たん生日"], "月": ["月見", "お正月"], "火": ["花火", "火"], "水": ["水"], "木": ["ぞう木林", "木"],
                 "金": ["お金"], "土": ["土"]}


def samples(day):
    """The sample line of the writing works: the day's kanji and the next three days', in week order (a
    line of four fits the sample panel)."""
    return [KANJIS[d] for d in sorted((day + k) % 7 for k in range(4))]


def write_rows():
    """The day's word with its kanji to write, four weekday kanji as the sample line."""
    return task_rows(samples)


def shared_rows():
    """The day's kanji in its word and in the other words of it, four weekday kanji as the samples."""
    rows = []
    for task, day in enumerate(TASK_DAYS, start=1):
        kanji = KANJIS[day]
        rows.append({"a": task, "b": [kanji], "c": [word(kanji)] + OTHER_READING[kanji], "d": samples(day), "e": []})
    return rows


def pair_rows():
    return [{"a": task, "b": [KANJIS[a], KANJIS[b]], "c": [word(KANJIS[a]), word(KANJIS[b])], "d": [], "e": [0]}
            for task, (a, b) in enumerate(PAIRS, start=1)]


def reading_pair_rows():
    rows = []
    for task, day in enumerate(TASK_DAYS, start=1):
        kanji = KANJIS[day]
        others = OTHER_READING[kanji]
        # Monday to Wednesday come twice: the second time with their next other word.
        other = others[(task > 7) % len(others)]
        rows.append({"a": task, "b": [kanji], "c": [word(kanji), other], "d": [], "e": []})
    return rows
# (work number, menu title, description, title voice number, level)
WORKS = [
    (1, "かくれた\nようびの  かんじ", "ようびの  ことばに  かくれた  かんじを  なぞろう", 1490, 3),
    (2, "ようびの\nかんじ  えらび", "○に  はいる  ようびの  かんじを  えらぼう", 1491, 3),
    (3, "ようびの\nかんじ  なぞり", "おてほんを  みながら  ようびの  かんじを  なぞろう", 1492, 3),
    (4, "あかい  わくの\nようび", "あかい  わくの  ようびの  ことばを  えらぼう", 1493, 3),
    (5, "ようびの\nかんじの  よみかた", "あかい  かんじの  よみかたを  えらぼう", 1494, 3),
    (11, "かくれた  ようびの\nかんじを  かこう", "えの  ことばに  かくれた  ようびの  かんじを  かこう", 1499, 3),
    (12, "○に  はいる\nようびの  かんじ", "○に  はいる  ようびの  かんじを  いろの  ボタンから  えらぼう", 1497, 3),
    (13, "ようびの  かんじを\nよんでみよう", "あかい  ようびの  かんじの  よみかたを  えらぼう", 1498, 3),
    (14, "ようびの\nかんじを  いれよう", "えに  あう  ようびの  かんじを  ゆびで  うごかそう", 1495, 3),
    (15, "ようびの  かんじの\nよみかた  つなぎ", "あかい  かんじの  よみかたを  せんで  つなごう", 1496, 3),
    (16, "ふたつの  ことばの\nおなじ  かんじ", "ふたつの  ことばに  はいる  おなじ  かんじを  かこう", 1489, 3),
]


def rows():
    out = []
    for number, *_ in WORKS:
        row = {"id": f"kanji_day_of_week_{number}_1", "name": f"KanjiDayOfWeek{number}Controller", "kind": KIND_OF[number]}
        if number in PARAMS:
            row["params"] = PARAMS[number]
        row["tables"] = {"tasks": f"Master/{TABLES[number]}"}
        if number in TITLES:
            text, voice = TITLES[number]
            row["title"] = title(text, voice)
        out.append(row)
    return out


if __name__ == "__main__":
    table("work_kanji_day_of_week_1", "the weekday kanji tasks, the other days' kanji as the wrong choices",
          task_rows(lambda day: [k for k in KANJIS if k != KANJIS[day]]))
    table("work_kanji_day_of_week_1_word", "the weekday kanji tasks, the other days' words as the wrong choices",
          task_rows(lambda day: [word(k) for k in KANJIS if k != KANJIS[day]]))
    table("work_kanji_day_of_week_1_reading", "the weekday kanji tasks, misreadings of the day's kanji as the wrong choices",
          task_rows(lambda day: DAYS[day][2]))
    table("work_kanji_day_of_week_1_write", "the day's word with its kanji to write, four weekday kanji as samples", write_rows())
    table("work_kanji_day_of_week_1_shared", "the day's kanji in two words or more, four weekday kanji as samples", shared_rows())
    table("work_kanji_day_of_week_1_pair", "two days a task, each kanji card into its day's word", pair_rows())
    table("work_kanji_day_of_week_1_reading_pair", "a day's word and another word of its kanji read otherwise", reading_pair_rows())
    write_kind_rows(ROWS_FILE, f"The weekday kanji works, written by {SCRIPT}: four kinds of their own and a row of the\n"
                    "kanji tracing kind and of kanji cores; each reads its task table.", KINDS, rows())
    plays = missions()
    write_work_rows([Work(f"kanji_day_of_week_{n}", f"kanji_day_of_week_{n}_1", None, title, description, voice, level, plays)
                     for n, title, description, voice, level in WORKS], "かんじ", FOLDER, FOLDER_TITLE)
