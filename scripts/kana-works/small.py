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
from work_rows import Work, header_voice, MASTER, save, voice, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_kana_small.json"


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
# The trace task ids number the kana (1 to 40, see SmallCharacterUtils::GetByNumber): 1 to 4 っゃゅょ,
# 5 one of them at random, 11 to 15 the same in katakana, 21 to 25 ぁぃぅぇぉ and 31 to 35 their
# katakana. A mission traces five different kana, so the random one only goes with the small vowels;
# the last two missions go over the hiragana and the katakana again.
TRACE_MISSIONS = [[1, 2, 3, 4, 21], [22, 23, 24, 25, 1], [2, 3, 4, 21, 22], [23, 24, 25, 1, 2],
                  [11, 12, 13, 14, 31], [32, 33, 34, 35, 11], [12, 13, 14, 31, 32], [33, 34, 35, 11, 12],
                  [5, 21, 22, 24, 25], [15, 31, 32, 34, 35]]

SMALL_TRACE_TITLES = {
    "hiragana": {"text": "<style=em>ちいさい  ひらがな</style>を  なぞってみよう", "voices": [voice(header_voice("ちいさい  ひらがなを  なぞってみよう", "work_header", ""))]},
    "katakana": {"text": "<style=em>ちいさい  カタカナ</style>を  なぞってみよう", "voices": [voice(header_voice("ちいさい  カタカナを  なぞってみよう", "work_header", ""))]},
}

SMALL_WORKS = [
    Work("small_character_select_1", "small_character_select_1_1", None, "ちいさい  もじを\nいれよう",
     "えの  なまえに  あう  ちいさい  もじを  うごかして  いれよう", None, 2, missions_from(HIRAGANA_FIRST)),
    Work("small_character_select_katakana_1", "small_character_select_katakana_1_1", None, "ちいさい  カタカナを\nいれよう",
     "えの  なまえに  あう  ちいさい  カタカナを  うごかして  いれよう", None, 3, missions_from(KATAKANA_FIRST)),
    Work("small_character_select_2", "small_character_select_2_1", None, "ちいさい  もじの\nただしい  なまえ",
     "えと  ただしく  かいた  なまえを  せんで  つなごう", None, 2, missions_from(HIRAGANA_FIRST)),
    Work("small_character_select_katakana_2", "small_character_select_katakana_2_1", None, "ちいさい  カタカナの\nただしい  なまえ",
     "えと  ただしく  かいた  カタカナの  なまえを  せんで  つなごう", None, 3, missions_from(KATAKANA_FIRST)),
    Work("small_character_trace_1", "small_character_trace_1_1", None, "ちいさい  もじを\nなぞろう",
     "ちいさい  ひらがなと  カタカナを  なぞろう", None, 2, TRACE_MISSIONS),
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


def small_rows():
    def row(katakana):
        return lambda entry: {"b": entry[0], "c": entry[1], "d": katakana}
    return {"source": "written for this project: the name lengths and the small kana a small kana choice task may show, "
                      "hiragana tasks from 1, katakana tasks from 51",
            "m_all": task_rows(SMALL_MISSIONS, row(False), HIRAGANA_FIRST) + task_rows(SMALL_MISSIONS, row(True), KATAKANA_FIRST)}


# ---- The different-kana grid ----------------------------------------------------------------------

SPOT_FOLDER = "kana_spot"
SPOT_FOLDER_TITLE = "ちがう  もじを\nみつけよう"
# (kana in the grid, katakana, look-alike pair ids) by mission 1 to 10; the grid grows within a script,
# and task t of a mission fills the grid with the pair's first kana when t is odd. Hiragana pairs are
# 1 to 29, katakana pairs 1 to 25 (SimilarCharacterMasterTable).
SPOT_MISSIONS = [(4, False, [1, 6, 10, 21, 24]), (6, False, [2, 7, 12, 16, 25]), (6, False, [3, 8, 13, 17, 26]),
                 (9, False, [4, 9, 14, 18, 27]), (9, False, [5, 11, 15, 19, 28]), (12, False, [20, 22, 23, 29, 1]),
                 (4, True, [1, 2, 4, 5, 8]), (6, True, [9, 11, 12, 15, 19]), (9, True, [3, 6, 7, 10, 13]), (12, True, [14, 17, 21, 22, 24])]
SPOT_TITLES = {
    "hiragana": {"text": "ひとつだけ  <style=em>ちがう</style>  ひらがなを  えらんでね", "voices": [voice(header_voice("ひとつだけ  ちがう  ひらがなを  えらんでね", "work_header", ""))]},
    "katakana": {"text": "ひとつだけ  <style=em>ちがう</style>  カタカナを  えらんでね", "voices": [voice(header_voice("ひとつだけ  ちがう  カタカナを  えらんでね", "work_header", ""))]},
}
SPOT_WORKS = [
    Work("spot_the_difference_character", "spot_the_difference_character_1", None, "ちがう  もじを\nみつけよう",
     "おなじ  もじの  なかから  ひとつだけ  ちがう  もじを  みつけよう", None, 2),
]
SPOT_KINDS = [
    {"kind": "SpotTheDifferenceCharacter",
     "comment": "A grid of one kana repeated with one look-alike of the task's pair among them; the different one tapped.",
     "template": "Work/SpotTheDifferenceCharacter", "tables": {"tasks": "the task rows"}, "title": {"cases": list(SPOT_TITLES)}},
]
SPOT_ROWS = [
    {"id": "spot_the_difference_character_1", "name": "SpotTheDifferenceCharacterController", "kind": "SpotTheDifferenceCharacter",
     "tables": {"tasks": "Master/work_spot_the_difference_character"}, "title": SPOT_TITLES},
]


def spot_rows():
    rows = []
    for mission, (count, katakana, pairs) in enumerate(SPOT_MISSIONS):
        for task, pair in enumerate(pairs):
            rows.append({"a": mission * 5 + task + 1, "b": count, "c": pair, "d": task % 2 == 0, "e": katakana})
    return {"source": "written for this project: the grid size, the look-alike pair and its kana that fills the grid, "
                      "one row per task of each mission", "m_all": rows}


# ---- The same-hiragana works ----------------------------------------------------------------------

SAME_FOLDER = "kana_same"
SAME_FOLDER_TITLE = "おなじ\nひらがな"
# The hiragana a sample is drawn from, by mission 1 to 10: the rows of the kana table, then all of them.
SAME_KANA = ["あいうえお", "かきくけこ", "さしすせそ", "たちつてと", "なにぬねの", "はひふへほ", "まみむめも", "やゆよわをん", "らりるれろ",
             "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"]
# Cards work: (match counts, card counts) by mission; nine cards at most, one colour each.
SAME_CARD_COUNTS = [([1], [3, 4]), ([1, 2], [4, 5]), ([2], [5, 6]), ([2, 3], [6, 7]), ([3], [7, 8]), ([1, 2], [5, 6]), ([2, 3], [6, 7]),
                    ([3], [8, 9]), ([2, 3], [7, 8]), ([3, 4], [9])]
# Lines work: the numbers of left panels by mission.
SAME_LEFT_COUNTS = [[1], [1], [1, 2], [1, 2], [1, 2], [2], [2], [2], [2], [2]]
SAME_CARD_TITLES = {
    "all": {"text": "<style=em>おなじ  ひらがな</style>を  <style=em>すべて</style>  ゆびで  うごかしてね", "voices": [voice(header_voice("おなじ  ひらがなを  すべて  ゆびで  うごかしてね", "work_header_2", ""))]},
    "one": {"text": "<style=em>おなじ  ひらがな</style>を  ゆびで  うごかしてね", "voices": [voice(header_voice("おなじ  ひらがなを  ゆびで  うごかしてね", "work_header_2", ""))]},
}
SAME_LINE_TITLE = {"text": "<style=em>おなじ  ひらがな</style>を  せんで  つなげてね", "voices": [voice(header_voice("おなじ  ひらがなを  せんで  つなげてね", "work_header_2", ""))]}
SAME_WORKS = [
    Work("select_same_hiragana_1", "select_same_hiragana_1_1", None, "おなじ  ひらがなを\nうごかそう",
     "おてほんと  おなじ  ひらがなを  すべて  うごかして  いれよう", None, 1),
    Work("select_same_hiragana_2", "select_same_hiragana_2_1", None, "おなじ  ひらがなを\nつなごう",
     "おなじ  ひらがなどうしを  せんで  つなごう", None, 1),
]
SAME_KINDS = [
    {"kind": "SelectSameHiragana1", "comment": "The sample hiragana and a row of slots; every card of the sample's hiragana, each in its own colour, dragged in.",
     "template": "Work/SelectSameHiragana1", "tables": {"tasks": "the task rows"}, "title": {"cases": list(SAME_CARD_TITLES)}},
    {"kind": "SelectSameHiragana2", "comment": "One or two hiragana at the left joined by a line to the same hiragana at the right.",
     "template": "Work/SelectSameHiragana2", "tables": {"tasks": "the task rows"}},
]
SAME_ROWS = [
    {"id": "select_same_hiragana_1_1", "name": "SelectSameHiragana1Controller", "kind": "SelectSameHiragana1",
     "tables": {"tasks": "Master/work_character_select_same_hiragana_1"}, "title": SAME_CARD_TITLES},
    {"id": "select_same_hiragana_2_1", "name": "SelectSameHiragana2Controller", "kind": "SelectSameHiragana2",
     "tables": {"tasks": "Master/work_character_select_same_hiragana_2"}, "title": SAME_LINE_TITLE},
]


def same_rows(counts):
    """counts(mission index): (match counts, card or left counts) of that mission's tasks."""
    return {"source": "written for this project: the counts and the hiragana of a same-hiragana task, one row per task of each mission",
            "m_all": task_rows(list(range(10)), lambda m: {"b": counts(m)[0], "c": counts(m)[1], "d": SAME_KANA[m]})}


def main():
    save(MASTER / "work_small_character_select_1.json", small_rows())
    save(MASTER / "work_spot_the_difference_character.json", spot_rows())
    save(MASTER / "work_character_select_same_hiragana_1.json", same_rows(lambda m: SAME_CARD_COUNTS[m]))
    # The lines work reads no match counts.
    save(MASTER / "work_character_select_same_hiragana_2.json", same_rows(lambda m: ([], SAME_LEFT_COUNTS[m])))
    write_kind_rows(ROWS_FILE, "The small kana, different-kana and same-hiragana works of scripts/kana-works/small.py: each kind is its\n"
                    "controller on the work's template; the thin ones hand the task to a kana core, whose kind gives the title.",
                    SMALL_KINDS + SPOT_KINDS + SAME_KINDS, SMALL_ROWS + SPOT_ROWS + SAME_ROWS)
    write_work_rows(SMALL_WORKS, CATEGORY, SMALL_FOLDER, SMALL_FOLDER_TITLE, shared_folder=True)
    write_work_rows(SPOT_WORKS, CATEGORY, SPOT_FOLDER, SPOT_FOLDER_TITLE, shared_folder=True)
    write_work_rows(SAME_WORKS, CATEGORY, SAME_FOLDER, SAME_FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
