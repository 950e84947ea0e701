#!/usr/bin/env python3
"""Writes the position kanji works: their task table work_kanji_size_position_1, their kinds and rows
(Resources/Work/Rows/moji_kanji_position.json), missions, catalogue rows, the menu folder kanji_position
and the title voices. Run again after editing the lists below; rows of these works are replaced,
everything else is kept. Then run `scripts/picture-maker/make-catalogue.py` for the thumbnails.

    scripts/kanji-works/position-works.py

Every task row is checked here before anything is written, and again by the works at load
(KanjiNumberTables::CheckMissionRows).
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, MASTER, header_voice, load, save, title, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kanji_position.json"
COMMENT = """The position kanji works: each screen a kind of its own, its work a row naming the position task table.
Written by scripts/kanji-works/position-works.py."""
TABLE = "work_kanji_size_position_1"
FOLDER = "kanji_position"
FOLDER_TITLE = "いちの\nかんじ"

# The places two animals stand at (side by side, one above the other) and the middle of three.
SIDE_BY_SIDE, STACKED = ["左", "右"], ["上", "下"]
PAIRS = [SIDE_BY_SIDE, STACKED]
THREE_PLACES = ["左", "まん中", "右"]
MIDDLE_KANJI, MIDDLE_WORD = "中", "まん中"
PAIR_PARAMS = {"sideBySide": SIDE_BY_SIDE, "stacked": STACKED}
THREE_PARAMS = {"places": THREE_PLACES}
# (task id, kanji, words, wrong kanji). Tasks 1 to 7 ask about two animals: two or more of 左 右 上 下,
# every one a word of its own (the connect work joins two of them to their readings). Tasks 8 to 10 ask
# about the middle of three: the word まん中 with 中 to hide or to write wrong, a look-alike each time.
PAIR_TASKS = [(1, ["左", "右"]), (2, ["上", "下"]), (3, ["左", "右", "上", "下"]), (4, ["左", "上"]), (5, ["右", "下"]),
              (6, ["左", "下"]), (7, ["右", "上"])]
MIDDLE_TASKS = [(8, ["虫", "口"]), (9, ["申", "円"]), (10, ["口", "申", "虫"])]
# Tasks 11 to 20 give the trace work one place kanji each, all five in turn, so a mission never traces
# one twice.
TRACE_KANJI = ["左", "右", "上", "下", MIDDLE_KANJI]
TRACE_TASKS = [(11 + i, [TRACE_KANJI[i % len(TRACE_KANJI)]]) for i in range(10)]
TASKS = ([(t, kanjis, [], []) for t, kanjis in PAIR_TASKS]
         + [(t, [MIDDLE_KANJI], [MIDDLE_WORD], wrong) for t, wrong in MIDDLE_TASKS]
         + [(t, kanjis, [], []) for t, kanjis in TRACE_TASKS])


def rotating(task_ids):
    """Ten missions of five tasks, mission m starting one task further round the list."""
    return [[task_ids[(m + k) % len(task_ids)] for k in range(5)] for m in range(10)]


PAIR_MISSIONS = rotating([t for t, _ in PAIR_TASKS])
# The connect work joins both kanji of a two-kanji task: its six tasks are six different pairs.
TWO_PAIR_MISSIONS = rotating([t for t, kanjis in PAIR_TASKS if len(kanjis) == 2])
TRACE_MISSIONS = rotating([t for t, _ in TRACE_TASKS])
MIDDLE_MISSIONS = rotating([t for t, _ in MIDDLE_TASKS])

TASKS_TABLE = {"tasks": f"Master/{TABLE}"}
TASKS_KIND = {"tasks": "WorkKanjiMissionMaster, the position tasks"}
ANIMAL_TITLE = {"values": ["animal"]}
PLACES = {"type": "strings", "comment": "the words of the three animals' places, left to right; the middle one is asked"}
PAIR_PLACES = {"sideBySide": {"type": "strings", "comment": "the words of two animals' places side by side, left first"},
               "stacked": {"type": "strings", "comment": "the words of two animals' places one above the other, top first"}}
KINDS = [
    {"kind": "KanjiPosition4", "comment": "Two place kanji of the task row joined to their readings on the kanji connect core (its title).",
     "template": "Work/KanjiPosition4", "tables": TASKS_KIND},
    {"kind": "KanjiPosition6", "comment": "Two animals and the kanji of their places to choose from; the title names one animal.",
     "template": "Work/KanjiPosition6", "tables": TASKS_KIND, "params": PAIR_PLACES, "title": ANIMAL_TITLE},
    {"kind": "KanjiPosition7", "comment": "Two animals; the kanji of the place of the one the title names, traced.",
     "template": "Work/KanjiPosition7", "tables": TASKS_KIND, "params": PAIR_PLACES, "title": ANIMAL_TITLE},
    {"kind": "KanjiPosition9", "comment": "Three animals; the middle's word with its kanji hidden, the kanji traced.",
     "template": "Work/KanjiPosition9", "tables": TASKS_KIND, "params": {"places": PLACES}, "title": ANIMAL_TITLE},
    {"kind": "KanjiPosition10", "comment": "Three animals and the middle's word, rightly and wrongly written, to choose from.",
     "template": "Work/KanjiPosition10", "tables": TASKS_KIND, "params": {"places": PLACES}, "title": ANIMAL_TITLE},
    {"kind": "KanjiPosition11", "comment": "Three animals and the words of their places to choose from; the middle one is asked.",
     "template": "Work/KanjiPosition11", "params": {"places": PLACES}, "title": ANIMAL_TITLE},
]


def animal_title(text, header):
    return title("{animal}" + text, "{animal}", header)


TRACE = "の  <style=em>いち</style>を  あらわす\n<style=em>かんじ</style>を  なぞってみよう"
CHOOSE = "の  <style=em>いち</style>を  あらわす\n<style=em>かんじ</style>を  えらんでね"
ROWS = [
    {"id": "kanji_position_1_1", "name": "KanjiPosition1Controller", "kind": "KanjiTraceSample", "tables": TASKS_TABLE,
     "title": title("みほんを  みながら\n<style=em>いち</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", header_voice("みほんを  みながら  いちを  あらわす  かんじを  なぞってみよう"))},
    {"id": "kanji_position_4_1", "name": "KanjiPosition4Controller", "kind": "KanjiPosition4", "tables": TASKS_TABLE},
    {"id": "kanji_position_6_1", "name": "KanjiPosition6Controller", "kind": "KanjiPosition6", "tables": TASKS_TABLE, "params": PAIR_PARAMS,
     "title": animal_title(CHOOSE, header_voice("の  いちを  あらわす  かんじを  えらんでね"))},
    {"id": "kanji_position_7_1", "name": "KanjiPosition7Controller", "kind": "KanjiPosition7", "tables": TASKS_TABLE, "params": PAIR_PARAMS,
     "title": animal_title(TRACE, header_voice("の  いちを  あらわす  かんじを  なぞってみよう"))},
    {"id": "kanji_position_9_1", "name": "KanjiPosition9Controller", "kind": "KanjiPosition9", "tables": TASKS_TABLE, "params": THREE_PARAMS,
     "title": animal_title(TRACE, header_voice("の  いちを  あらわす  かんじを  なぞってみよう"))},
    {"id": "kanji_position_10_1", "name": "KanjiPosition10Controller", "kind": "KanjiPosition10", "tables": TASKS_TABLE, "params": THREE_PARAMS,
     "title": animal_title("の  <style=em>いち</style>を  あらわす\n<style=em>ただしい  かんじ</style>を  えらんでね", header_voice("の  いちを  あらわす  かんじを  えらんでね"))},
    {"id": "kanji_position_11_1", "name": "KanjiPosition11Controller", "kind": "KanjiPosition11", "params": THREE_PARAMS, "title": animal_title(CHOOSE, header_voice("の  いちを  あらわす  かんじを  えらんでね"))},
]
# (work id, pattern id, template, title, description, title voice number, level, missions)
WORKS = [
    Work("kanji_position_1", "kanji_position_1_1", None, "いちの  かんじを\nみほんを  みて  なぞろう",
     "みほんを  みながら  いちを  あらわす  かんじを  なぞって  かこう", 1435, 1, TRACE_MISSIONS),
    Work("kanji_position_4", "kanji_position_4_1", None, "いちの  かんじと\nよみかたを  つなごう",
     "いちを  あらわす  かんじと  よみかたを  せんで  つなごう", 1436, 2, TWO_PAIR_MISSIONS),
    Work("kanji_position_6", "kanji_position_6_1", None, "どうぶつの  いちを\nかんじで  えらぼう",
     "どうぶつが  いる  ばしょを  あらわす  かんじを  えらぼう", 1430, 2, PAIR_MISSIONS),
    Work("kanji_position_10", "kanji_position_10_1", None, "まんなかの  ことばを\nただしく  えらぼう",
     "まんなかの  どうぶつの  いちを  ただしく  かいた  ことばを  えらぼう", 1431, 2, MIDDLE_MISSIONS),
    Work("kanji_position_7", "kanji_position_7_1", None, "どうぶつの  いちの\nかんじを  なぞろう",
     "どうぶつが  いる  ばしょを  あらわす  かんじを  なぞって  かこう", 1433, 2, PAIR_MISSIONS),
    Work("kanji_position_9", "kanji_position_9_1", None, "まんなかの\nかんじを  なぞろう",
     "まんなかの  どうぶつの  いちを  あらわす  かんじを  なぞって  かこう", 1434, 2, MIDDLE_MISSIONS),
    Work("kanji_position_11", "kanji_position_11_1", None, "まんなかの\nことばを  えらぼう",
     "まんなかの  どうぶつの  いちを  あらわす  ことばを  えらぼう", 1432, 1, rotating(list(range(1, 11)))),
]


def check(task, words):
    task_id, kanjis, task_words, wrong = task
    where = f"{TABLE}: task {task_id}"
    if task_id in dict(TRACE_TASKS):
        if len(kanjis) != 1 or kanjis[0] not in TRACE_KANJI:
            raise SystemExit(f"{where}: one place kanji to trace")
    elif task_words:
        if any(k not in w for k in kanjis for w in task_words):
            raise SystemExit(f"{where}: every word holds every kanji")
        if not wrong or set(wrong) & set(kanjis):
            raise SystemExit(f"{where}: a wrong kanji other than {kanjis} to write")
    else:
        if len(kanjis) < 2 or any(k not in words or not any(k in pair for pair in PAIRS) for k in kanjis):
            raise SystemExit(f"{where}: two or more places of two animals, each a word")
    for word in task_words:
        if word not in words:
            raise SystemExit(f"{where}: {word} has no kanji_word row")


def main():
    words = {r["a"] for r in load(MASTER / "kanji_word.json")["m_all"]}
    for task in TASKS:
        check(task, words)
    save(MASTER / f"{TABLE}.json", {
        "source": "written for this project by scripts/kanji-works/position-works.py: the position kanji tasks",
        "m_all": [{"a": t, "b": kanjis, "c": task_words, "d": wrong, "e": []} for t, kanjis, task_words, wrong in TASKS]})
    write_kind_rows(ROWS_FILE, COMMENT, KINDS, ROWS)
    write_work_rows(WORKS, "かんじ", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
