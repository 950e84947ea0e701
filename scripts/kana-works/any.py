#!/usr/bin/env python3
"""Writes the any-character works (every hiragana or numeral found among pictures, tapped or dragged),
the select-hiragana work and the picture-initial work: their kinds and rows, task rows, missions,
catalogue rows, menu folders and title voices. Run again after editing the lists below; rows of these
works are replaced, everything else in the tables is kept. Then run `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/any.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, plain, save, script_module, write_kind_rows, write_work_rows  # noqa: E402

# One task row per task of each mission, as the voiced-mark works write theirs.
_voiced = script_module(Path(__file__).resolve().parent / "voiced.py")
voice, task_rows = _voiced.voice, _voiced.task_rows

ROWS_FILE = "moji_kana_any.json"
HIRAGANA = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"


# ---- The any-hiragana and any-number works --------------------------------------------------------

SELECT_FOLDER = "kana_select"
SELECT_FOLDER_TITLE = "ひらがなを\nさがそう"
NUMBER_FOLDER = "number_select"
NUMBER_FOLDER_TITLE = "すうじを\nさがそう"

# (hiragana counts, item counts, numerals among the others, hiragana) by mission 1 to 10. Nine items at
# most: the screens colour each character and numeral differently, from nine colours. A mission's
# hiragana are enough for its five tasks at their largest count, so none repeats within a mission,
# and the fewest items leave one wrong item at least.
ANY_HIRAGANA_MISSIONS = [
    ([1], [3], False, "あいうえおかきくけこ"),
    ([1, 2], [4], False, "さしすせそたちつてと"),
    ([2], [4, 5], True, "なにぬねのはひふへほ"),
    ([2, 3], [5], True, "まみむめもやゆよらりるれろわん"),
    ([2, 3], [6], True, HIRAGANA),
    ([1, 2, 3], [6, 7], True, HIRAGANA),
    ([2, 3], [7], True, HIRAGANA),
    ([3, 4], [8], True, HIRAGANA),
    ([3, 4], [8, 9], True, HIRAGANA),
    ([4, 5], [9], True, HIRAGANA),
]
# (item count, numeral counts, numerals) by mission 1 to 10.
ANY_NUMBER_MISSIONS = [
    (3, [1], "123"),
    (4, [1, 2], "12345"),
    (5, [2], "12345"),
    (5, [2, 3], "123456789"),
    (6, [2, 3], "123456789"),
    (6, [3], "0123456789"),
    (7, [3, 4], "0123456789"),
    (8, [4], "0123456789"),
    (8, [4, 5], "0123456789"),
    (9, [5], "0123456789"),
]


def any_titles(word, action, voiced):
    """The titles by case: all ("すべて") or one; each voiced by the header voice saying its text, or silent."""
    def title(text):
        return {"text": text, "voices": [header_voice(plain(text))] if voiced else []}
    return {"all": title(f"<style=em>{word}</style>を  <style=em>すべて</style>  {action}"),
            "one": title(f"<style=em>{word}</style>を  {action}")}


ANY_TITLES = {
    "SelectAnyHiragana1Controller": any_titles("ひらがな", "えらんでね", True),
    "SelectAnyHiragana2Controller": any_titles("ひらがな", "ゆびで  うごかしてね", True),
    "SelectAnyNumber1Controller": any_titles("すうじ", "えらんでね", False),
    "SelectAnyNumber2Controller": any_titles("すうじ", "うごかしてね", False),
}

ANY_HIRAGANA_TABLE = "Master/work_character_select_any_hiragana_1"
ANY_NUMBER_TABLE = "Master/work_character_select_any_number_1"
ANY_KINDS = [
    {"kind": f"SelectAny{family}{variant}", "comment": f"The select-any {screen} core: {what}.", "template": f"Work/SelectAny{family}{variant}",
     "tables": {"tasks": "the task rows"}, "title": {"cases": ["all", "one"]}}
    for family, what in (("Hiragana", "hiragana of the task row, not drawn before in the work scene, among pictures and maybe numerals"),
                         ("Number", "numerals of the task row among pictures"))
    for variant, screen in ((1, "tap"), (2, "drag"))
]
ANY_ROWS = [
    {"id": f"select_any_{family.lower()}_{variant}_1", "name": f"SelectAny{family}{variant}Controller", "kind": f"SelectAny{family}{variant}",
     "tables": {"tasks": table}, "title": ANY_TITLES[f"SelectAny{family}{variant}Controller"]}
    for family, table in (("Hiragana", ANY_HIRAGANA_TABLE), ("Number", ANY_NUMBER_TABLE))
    for variant in (1, 2)
]
ANY_HIRAGANA_WORKS = [
    Work("select_any_hiragana_1", "select_any_hiragana_1_1", None, "ひらがなを\nえらぼう", "えや  すうじの  なかから  ひらがなを  ぜんぶ  えらぼう", None, 1),
    Work("select_any_hiragana_2", "select_any_hiragana_2_1", None, "ひらがなを\nうごかそう", "えや  すうじの  なかから  ひらがなを  みつけて  うごかそう",
     None, 2),
]
ANY_NUMBER_WORKS = [
    Work("select_any_number_1", "select_any_number_1_1", None, "すうじを\nえらぼう", "えの  なかから  すうじを  ぜんぶ  えらぼう", None, 1),
    Work("select_any_number_2", "select_any_number_2_1", None, "すうじを\nうごかそう", "えの  なかから  すうじを  みつけて  うごかそう", None, 2),
]


def any_hiragana_rows():
    return {"source": "written for this project: the counts and hiragana of an any-hiragana task, one row per task of each mission",
            "m_all": task_rows(ANY_HIRAGANA_MISSIONS, lambda e: {"b": e[0], "c": e[1], "d": e[3], "e": e[2]})}


def any_number_rows():
    return {"source": "written for this project: the counts and numerals of an any-number task, one row per task of each mission",
            "m_all": task_rows(ANY_NUMBER_MISSIONS, lambda e: {"b": e[0], "c": e[1], "d": e[2]})}


# ---- The select-hiragana work ----------------------------------------------------------------------

# Task id n asks for the n-th of the 46 hiragana; the last mission asks ん and four hiragana of earlier rows.
SELECT_MISSIONS = [list(range(5 * m - 4, 5 * m + 1)) for m in range(1, 10)] + [[46, 2, 17, 32, 40]]
SELECT_TITLES = {
    "all": {"text": "「{kana|em}」を  <style=em>すべて</style>  えらんでね", "voices": ["{kana}", voice(header_voice("を  すべて  えらんでね", "work_header", ""))]},
    "one": {"text": "「{kana|em}」を  えらんでね", "voices": ["{kana}", voice(header_voice("を  えらんでね", "work_header", "", take=2))]},
}
SELECT_KINDS = [
    {"kind": "SelectHiragana", "comment": "Hiragana buttons on a stored layout; every one showing the hiragana the task id numbers (1 to 46) tapped.",
     "template": "Work/SelectHiragana",
     "params": {"buttons": {"type": "int", "min": 2, "max": 8, "comment": "how many buttons"},
                "min_targets": {"type": "int", "min": 1, "max": 7, "comment": "the fewest buttons showing the hiragana"},
                "max_targets": {"type": "int", "min": 1, "max": 7, "comment": "the most buttons showing the hiragana"}},
     "title": {"cases": list(SELECT_TITLES), "values": ["kana"]}},
]
SELECT_ROWS = [
    {"id": "select_hiragana_1_1", "name": "SelectHiraganaController", "kind": "SelectHiragana",
     "params": {"buttons": 5, "min_targets": 1, "max_targets": 4}, "title": SELECT_TITLES},
]

# ---- The picture-initial work ---------------------------------------------------------------------

# Mission m draws from row m of the shared hiragana rows (one kana line each), the last from row 11 (all
# 46); row 10 (わをん) is left out: を and ん begin no picture's name.
CAPITAL_MISSIONS = [[row] * 5 for row in range(1, 10)] + [[11] * 5]
CAPITAL_TITLE = {"text": "「{kana|em}」から  <style=em>はじまる</style>ものを  えらんでね", "voices": ["{kana}", voice(header_voice("から  はじまる  ものを  えらんでね", "work_header", ""))]}
CAPITAL_KINDS = [
    {"kind": "SelectCapitalHiragana",
     "comment": "Three pictures; the one whose name begins with a hiragana of the task row (or the initial that stands in for it) tapped.",
     "template": "Work/SelectCapitalHiragana", "tables": {"tasks": "the task rows"}, "title": {"values": ["kana"]}},
]
CAPITAL_ROWS = [
    {"id": "select_capital_hiragana_1_1", "name": "SelectCapitalHiraganaController", "kind": "SelectCapitalHiragana",
     "tables": {"tasks": "Master/work_character_level_2"}, "title": CAPITAL_TITLE},
]
KANA_SELECT_WORKS = [
    Work("select_hiragana_1", "select_hiragana_1_1", None, "いわれた\nひらがな", "いわれた  ひらがなを  ぜんぶ  みつけて  えらぼう", None, 1,
     SELECT_MISSIONS),
    Work("select_capital_hiragana_1", "select_capital_hiragana_1_1", None, "はじめの\nもじ", "いわれた  ひらがなから  はじまる  えを  えらぼう", None, 2,
     CAPITAL_MISSIONS),
]


def main():
    save(MASTER / "work_character_select_any_hiragana_1.json", any_hiragana_rows())
    save(MASTER / "work_character_select_any_number_1.json", any_number_rows())
    write_kind_rows(ROWS_FILE, "The any-character, select-hiragana and picture-initial works of scripts/kana-works/any.py: the\n"
                    "any-character kinds are the hiragana or the number driver on the tap or the drag select-any core of\n"
                    "their templates; the other two are screens of their own.",
                    ANY_KINDS + SELECT_KINDS + CAPITAL_KINDS, ANY_ROWS + SELECT_ROWS + CAPITAL_ROWS)
    write_work_rows(ANY_HIRAGANA_WORKS + KANA_SELECT_WORKS, "ひらがな", SELECT_FOLDER, SELECT_FOLDER_TITLE,
                    shared_folder=True)
    write_work_rows(ANY_NUMBER_WORKS, "たしざん", NUMBER_FOLDER, NUMBER_FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
