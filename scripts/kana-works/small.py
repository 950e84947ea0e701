#!/usr/bin/env python3
"""Writes the small kana works (the small kana dragged into a name, the name joined to its picture, the
small kana traced), the different-kana grid and the same-hiragana works: their kinds and rows in
Resources/Work/Rows/moji_kana_small.json, task rows, missions, catalogue rows, menu folders and title
voices. Run again after editing the lists below; rows of these works are replaced, everything else in
the tables is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/small.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, save, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_kana_small.json"


def voice(path):
    return f"{path}.ogg"


def plain(text):
    return text.replace("<style=em>", "").replace("</style>", "")


def task_rows(missions, value, first=1):
    """One row per task of each mission, task ids from first on, value(mission's entry) its stored fields after the task id."""
    rows = []
    for mission, entry in enumerate(missions):
        for task in range(5):
            rows.append({"a": first + mission * 5 + task, **value(entry)})
    return rows


def missions_from(first):
    return [[first + m * 5 + t for t in range(5)] for m in range(10)]


# ---- The small kana works -------------------------------------------------------------------------

SMALL_FOLDER = "kana_small"
SMALL_FOLDER_TITLE = "ちいさい\nもじ"
# The gap and line screens show names of six kana at most.
MAX_SMALL_NAME = 6
# (hiragana name lengths, kana) by mission 1 to 10: short names first, then long ones, the small
# vowels (few names hold them) only among the others.
SMALL_MISSIONS = [([3, 4], "っ"), ([3, 4], "ゃゅょ"), ([3, 4], "っゃゅょ"), ([5, 6], "っ"), ([5, 6], "ゃゅょ"),
                  ([5, 6], "っゃゅょぁぃぅぇぉ"), ([3, 4, 5], "っ"), ([3, 4, 5], "ゃゅょ"), ([4, 5, 6], "っゃゅょぁぃぅぇぉ"),
                  ([3, 4, 5, 6], "っゃゅょぁぃぅぇぉ")]
# Task ids of the one task table both choice works read: hiragana from 1, katakana from 51.
HIRAGANA_FIRST, KATAKANA_FIRST = 1, 51
# The trace task ids number the kana (1 to 40, see SmallCharacterUtils::GetByNumber); the last two
# missions go over the hiragana and the katakana again.
TRACE_MISSIONS = [[m * 5 + t for t in range(1, 6)] for m in range(8)] + [[5, 10, 22, 24, 25], [15, 20, 32, 34, 35]]

SMALL_TRACE_TITLES = {
    "hiragana": {"text": "<style=em>ちいさい  ひらがな</style>を  なぞってみよう", "voices": [voice("work_header/240_work_header")]},
    "katakana": {"text": "<style=em>ちいさい  カタカナ</style>を  なぞってみよう", "voices": [voice("work_header/239_work_header")]},
}

SMALL_WORKS = [
    ("small_character_select_1", "small_character_select_1_1", None, "ちいさい  もじを\nいれよう",
     "えの  なまえに  あう  ちいさい  もじを  うごかして  いれよう", 2010, 2, missions_from(HIRAGANA_FIRST)),
    ("small_character_select_katakana_1", "small_character_select_katakana_1_1", None, "ちいさい  カタカナを\nいれよう",
     "えの  なまえに  あう  ちいさい  カタカナを  うごかして  いれよう", 2011, 3, missions_from(KATAKANA_FIRST)),
    ("small_character_select_2", "small_character_select_2_1", None, "ちいさい  もじの\nただしい  なまえ",
     "えと  ただしく  かいた  なまえを  せんで  つなごう", 2012, 2, missions_from(HIRAGANA_FIRST)),
    ("small_character_select_katakana_2", "small_character_select_katakana_2_1", None, "ちいさい  カタカナの\nただしい  なまえ",
     "えと  ただしく  かいた  カタカナの  なまえを  せんで  つなごう", 2013, 3, missions_from(KATAKANA_FIRST)),
    ("small_character_trace_1", "small_character_trace_1_1", None, "ちいさい  もじを\nなぞろう",
     "ちいさい  ひらがなと  カタカナを  なぞろう", 2014, 2, TRACE_MISSIONS),
]

NAME_LENGTH = {"type": "int", "min": 2, "max": 6, "comment": "the longest hiragana name the screen shows"}
SMALL_KINDS = [
    {"kind": "SmallCharacterSelect1",
     "comment": "The drag core: a picture whose name has a small kana, open at the first place where the name and its small-character form differ.",
     "template": "Work/SmallCharacterSelect1", "params": {"max_name_length": NAME_LENGTH}, "tables": {"tasks": "the task rows"}},
    {"kind": "SmallCharacterSelect2", "comment": "The drag-connect core: the name against its small-character form.",
     "template": "Work/SmallCharacterSelect2", "params": {"max_name_length": NAME_LENGTH}, "tables": {"tasks": "the task rows"}},
    {"kind": "SmallCharacterTrace",
     "comment": "The tracing core: the small kana the task id numbers beside pictures whose names hold it, or a button that speaks it.",
     "template": "Work/SmallCharacterTrace", "title": {"cases": list(SMALL_TRACE_TITLES)}},
]
SMALL_TABLE = "Master/work_small_character_select_1"
SMALL_ROWS = [
    {"id": f"{work}_1", "name": name, "kind": kind, "params": {"max_name_length": MAX_SMALL_NAME}, "tables": {"tasks": SMALL_TABLE}}
    for work, name, kind in (("small_character_select_1", "SmallCharacterSelect1Controller", "SmallCharacterSelect1"),
                             ("small_character_select_katakana_1", "SmallCharacterSelect1Controller", "SmallCharacterSelect1"),
                             ("small_character_select_2", "SmallCharacterSelect2Controller", "SmallCharacterSelect2"),
                             ("small_character_select_katakana_2", "SmallCharacterSelect2Controller", "SmallCharacterSelect2"))
] + [{"id": "small_character_trace_1_1", "name": "SmallCharacterTraceController", "kind": "SmallCharacterTrace", "title": SMALL_TRACE_TITLES}]
SMALL_HEADER_VOICES = {v["voices"][0][:-len(".ogg")]: plain(v["text"]) for v in SMALL_TRACE_TITLES.values()}


def small_rows():
    def row(katakana):
        return lambda entry: {"b": entry[0], "c": entry[1], "d": katakana}
    return {"source": "written for this project: the name lengths and the small kana a small kana choice task may show, "
                      "hiragana tasks from 1, katakana tasks from 51",
            "m_all": task_rows(SMALL_MISSIONS, row(False), HIRAGANA_FIRST) + task_rows(SMALL_MISSIONS, row(True), KATAKANA_FIRST)}


def main():
    save(MASTER / "work_small_character_select_1.json", small_rows())
    write_kind_rows(ROWS_FILE, "The small kana, different-kana and same-hiragana works of scripts/kana-works/small.py: each kind is its\n"
                    "controller on the work's template; the thin ones hand the task to a kana core, whose kind gives the title.",
                    SMALL_KINDS, SMALL_ROWS)
    write_work_rows(SMALL_WORKS, CATEGORY, SMALL_FOLDER, SMALL_FOLDER_TITLE, extra_voices=SMALL_HEADER_VOICES, shared_folder=True)


if __name__ == "__main__":
    main()
