#!/usr/bin/env python3
"""Writes the name works: the hiragana name tapped on its picture, the katakana name works on the kana
cores (the circle's katakana, the name's picture, the first katakana's picture, the gap dragged, the
name joined, the name built, the circle written) and the wrong-katakana works (a turned letter found,
or found and written): their kinds and rows in Resources/Work/Rows/moji_kana_name.json, missions,
catalogue rows, menu folders, title voices and the voices of the pictures added for them. The task
rows are the shared kana tables (work_character_level_2, work_katakana_level_3); missions pick their
task ids. Run again after editing the lists below; rows of these works are replaced, everything else
in the tables is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/name.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, add_voices, voice, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kana_name.json"
HIRAGANA_TASKS = "Master/work_character_level_2"
KATAKANA_TASKS = "Master/work_katakana_level_3"


def repeated(*rows):
    """Ten missions of five tasks: each entry a task id played five times, or five task ids."""
    return [[r] * 5 if isinstance(r, int) else list(r) for r in rows]


# ---- The hiragana name work -----------------------------------------------------------------------

# work_character_level_2: rows 1 to 9 the lines あ to ら, 10 "わをん", 11 all 46. を begins and holds
# no picture's name, so rows 10 and 11 cannot play. A mission's tasks draw different kana, so a row of
# five kana plays a whole mission; や's row of three shares its mission with ら's.
WHICH_HIRAGANA_MISSIONS = repeated(1, 2, 3, 4, 5, 6, 7, (8, 8, 8, 9, 9), 9, (1, 3, 5, 7, 9))

NAME_FOLDER = "kana_name"
NAME_FOLDER_TITLE = "なまえを\nえらぼう"
NAME_WORKS = [
    Work("which_hiragana", "which_hiragana_1", None, "どれの\nなまえかな", "ひらがなの  なまえを  よんで  あう  えを  えらぼう", None, 1,
     WHICH_HIRAGANA_MISSIONS),
]

CORE_KINDS = [
    {"kind": "WhichCharacterCore", "comment": "A name and a row of pictures; the child taps the picture it names. Every tap reads the tapped "
                                              "picture's name and pops its label. The core sets its title.",
     "template": "Work/Common/WhichCharacterCore/WhichCharacterCore",
     "title": {"default": {"text": "どれの  <style=em>なまえ</style>かな", "voices": [voice(header_voice("どれの  なまえかな", "work_header", ""))]}}},
]

WRONG_PICTURES = {"type": "int", "min": 1, "max": 3, "comment": "the wrong pictures beside the right one (the row holds four pictures)"}
NAME_KINDS = [
    {"kind": "WhichHiragana", "comment": "The name-to-picture core: a hiragana of the task row begins (or, failing that, is held by) the "
                                         "shown name, with readings over its katakana; the other pictures differ in group, first kana and name.",
     "template": "Work/WhichHiragana", "params": {"wrong_pictures_even_task": WRONG_PICTURES, "wrong_pictures_odd_task": WRONG_PICTURES},
     "tables": {"tasks": "the hiragana a task may ask (WorkCharacterLevel2Master)"}},
]
NAME_ROWS = [
    {"id": "which_hiragana_1", "name": "WhichHiraganaController", "kind": "WhichHiragana",
     "params": {"wrong_pictures_even_task": 3, "wrong_pictures_odd_task": 2}, "tables": {"tasks": HIRAGANA_TASKS}},
]

# ---- The katakana name works ----------------------------------------------------------------------

# work_katakana_level_3: rows 1 to 9 the lines ア to ラ, 10 "ワヲン", 11 all 46. The works never ask ユ
# and ヲ (but the name-building work), so ヤ's row gives two letters and ワ's two: they share missions.
KATAKANA_MISSIONS = repeated(1, 2, 3, 4, 5, 6, 7, (8, 8, 9, 9, 9), (10, 10, 11, 11, 11), 11)

KATAKANA_FOLDER = "katakana_name"
KATAKANA_FOLDER_TITLE = "カタカナの\nなまえ"
KATAKANA_NAME_WORKS = [
    Work("select_katakana_name_1", "select_katakana_name_1_1", None, "○に  はいる\nカタカナ", "なまえの  ○に  はいる  カタカナを  えらぼう", None, 2,
     KATAKANA_MISSIONS),
    Work("select_katakana_name_2", "select_katakana_name_2_1", None, "カタカナの\nなまえの  え", "カタカナの  なまえを  よんで  あう  えを  えらぼう",
     None, 2, KATAKANA_MISSIONS),
    Work("select_katakana_name_3", "select_katakana_name_3_1", None, "カタカナから\nはじまる  もの", "カタカナで  はじまる  なまえの  えを  えらぼう",
     None, 2, KATAKANA_MISSIONS),
    Work("select_katakana_name_4", "select_katakana_name_4_1", None, "なまえに  あう\nカタカナ", "えの  なまえに  あう  カタカナを  うごかして  いれよう",
     None, 2, KATAKANA_MISSIONS),
    Work("select_katakana_name_5", "select_katakana_name_5_1", None, "えと  なまえを\nつなごう", "えと  その  なまえの  カタカナを  せんで  つなごう",
     None, 2, KATAKANA_MISSIONS),
    Work("select_katakana_name_6", "select_katakana_name_6_1", None, "カタカナで\nなまえを  つくろう", "カタカナを  うごかして  えの  なまえを  つくろう",
     None, 3, KATAKANA_MISSIONS),
    Work("select_katakana_name_7", "select_katakana_name_7_1", None, "○に  はいる\nカタカナを  かこう", "なまえの  ○に  はいる  カタカナを  かこう",
     None, 3, KATAKANA_MISSIONS),
]
# The speech engine reads the circle as まる only when it is written so.
KATAKANA_TITLE_VOICES = {"work_title/1991_work_title": "まるに  はいる  カタカナ", "work_title/1997_work_title": "まるに  はいる  カタカナを  かこう"}

MAX_NAME = {"type": "int", "min": 2, "max": 7, "comment": "the longest katakana name of a picture shown"}
# A turned letter needs another letter beside it to be told from (and tapped instead of).
MIN_NAME = {"type": "int", "min": 2, "max": 7, "comment": "the shortest katakana name a letter is turned over in"}
KATAKANA_TABLE = {"tasks": "the katakana a task may ask (WorkKatakanaLevel3Master)"}
KATAKANA_NAME_KINDS = [
    {"kind": "SelectKatakanaName1", "comment": "The fill core: a katakana of the task row circled in a name that holds it (no voiced kana "
                                               "first), among other letters of the row.",
     "template": "Work/SelectKatakanaName1", "params": {"max_name_length": MAX_NAME,
                                                       "wrong_letters": {"type": "int", "min": 1, "max": 2, "comment": "the other letters offered"}},
     "tables": KATAKANA_TABLE},
    {"kind": "SelectKatakanaName2", "comment": "The name-to-picture core: the katakana name of a picture that begins with (or holds) a "
                                               "katakana of the task row, without readings, beside pictures of other names.",
     "template": "Work/SelectKatakanaName2", "params": {"wrong_pictures": WRONG_PICTURES}, "tables": KATAKANA_TABLE},
    {"kind": "SelectKatakanaName3", "comment": "A screen of its own: the title names a katakana of the task row (drawn again, bounded, "
                                               "until one begins a name), and the child taps the picture whose name begins with it.",
     "template": "Work/SelectKatakanaName3", "tables": KATAKANA_TABLE, "title": {"values": ["kana"]}},
    {"kind": "SelectKatakanaName4", "comment": "The drag core: a katakana of the task row left open in a name that holds it, against one "
                                               "other of the 46 katakana.",
     "template": "Work/SelectKatakanaName4", "params": {"max_name_length": MAX_NAME}, "tables": KATAKANA_TABLE},
    {"kind": "SelectKatakanaName5", "comment": "The drag-connect core: a picture whose name begins with (or holds) a katakana of the task "
                                               "row, joined to its name beside another name holding that letter.",
     "template": "Work/SelectKatakanaName5", "params": {"max_name_length": MAX_NAME}, "tables": KATAKANA_TABLE},
    {"kind": "SelectKatakanaName6", "comment": "The fill core: a short name holding a letter of the task row (drawn again, bounded, until one "
                                               "has a picture) built from its shuffled letters.",
     "template": "Work/SelectKatakanaName6", "params": {"max_name_length": MAX_NAME,
                                                       "tutorial_task": {"type": "int", "min": 1, "max": 50, "comment": "the task id that shows the hand hint"}},
     "tables": KATAKANA_TABLE},
    {"kind": "SelectKatakanaName7", "comment": "The writing fill core: a katakana of the task row circled in a name that begins with (or "
                                               "holds) it, written among the row's letters.",
     "template": "Work/SelectKatakanaName7", "tables": KATAKANA_TABLE},
]
KATAKANA_NAME_ROWS = [
    {"id": "select_katakana_name_1_1", "name": "SelectKatakanaName1Controller", "kind": "SelectKatakanaName1",
     "params": {"max_name_length": 7, "wrong_letters": 2}, "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_katakana_name_2_1", "name": "SelectKatakanaName2Controller", "kind": "SelectKatakanaName2",
     "params": {"wrong_pictures": 2}, "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_katakana_name_3_1", "name": "SelectKatakanaName3Controller", "kind": "SelectKatakanaName3", "tables": {"tasks": KATAKANA_TASKS},
     "title": {"text": "「{kana|em}」から  <style=em>はじまる</style>ものを  えらんでね", "voices": ["{kana}", voice(header_voice("から  はじまる  ものを  えらんでね", "work_header", ""))]}},
    {"id": "select_katakana_name_4_1", "name": "SelectKatakanaName4Controller", "kind": "SelectKatakanaName4",
     "params": {"max_name_length": 7}, "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_katakana_name_5_1", "name": "SelectKatakanaName5Controller", "kind": "SelectKatakanaName5",
     "params": {"max_name_length": 6}, "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_katakana_name_6_1", "name": "SelectKatakanaName6Controller", "kind": "SelectKatakanaName6",
     "params": {"max_name_length": 4, "tutorial_task": 5}, "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_katakana_name_7_1", "name": "SelectKatakanaName7Controller", "kind": "SelectKatakanaName7", "tables": {"tasks": KATAKANA_TASKS}},
]

# ---- The wrong-katakana works ---------------------------------------------------------------------

# エ, ニ, ハ, ヘ and ロ look like their own mirror image and are never turned over, nor ユ and ヲ, so
# rows 1, 5, 6, 8, 9 and 10 give fewer than five letters: those rows share their missions.
WRONG_MISSIONS = repeated((1, 1, 1, 1, 2), 2, 3, 4, (5, 5, 5, 5, 6), (6, 6, 6, 7, 7), 7, (8, 8, 9, 9, 9), (9, 10, 10, 11, 11), 11)

WRONG_FOLDER = "katakana_wrong"
WRONG_FOLDER_TITLE = "へんな  カタカナを\nみつけよう"
WRONG_WORKS = [
    Work("select_incorrect_katakana_1", "select_incorrect_katakana_1_1", None, "へんな\nカタカナ",
     "えの  なまえの  なかから  まちがっている  カタカナを  みつけよう", None, 2, WRONG_MISSIONS),
    Work("select_incorrect_katakana_2", "select_incorrect_katakana_2_1", None, "ふたつの  なまえの\nへんな  カタカナ",
     "ふたつの  えの  なまえから  まちがっている  カタカナを  みつけよう", None, 3, WRONG_MISSIONS),
    Work("select_incorrect_katakana_3", "select_incorrect_katakana_3_1", None, "へんな  カタカナを\nなおして  かこう",
     "まちがっている  カタカナを  みつけて  ただしく  かこう", None, 3, WRONG_MISSIONS),
]
WRONG_KINDS = [
    {"kind": "SelectIncorrectKatakana1", "comment": "The one-picture wrong-kana core: a plainly wrong letter of the task row turned over in a "
                                                    "name that holds it.",
     "template": "Work/SelectIncorrectKatakana1", "params": {"min_name_length": MIN_NAME, "max_name_length": MAX_NAME}, "tables": KATAKANA_TABLE},
    {"kind": "SelectIncorrectKatakana2", "comment": "The two-picture wrong-kana core: two pictures, one per group, one of whose names holds a "
                                                    "plainly wrong letter of the task row, turned over.",
     "template": "Work/SelectIncorrectKatakana2", "params": {"min_name_length": MIN_NAME, "max_name_length": MAX_NAME}, "tables": KATAKANA_TABLE},
    {"kind": "SelectIncorrectKatakana3", "comment": "A screen of its own: a plainly wrong letter of the task row turned over in a name, "
                                                    "written by hand among the row's letters.",
     "template": "Work/SelectIncorrectKatakana3", "params": {"min_name_length": MIN_NAME, "max_name_length": MAX_NAME}, "tables": KATAKANA_TABLE},
]
WRONG_ROWS = [
    {"id": "select_incorrect_katakana_1_1", "name": "SelectIncorrectKatakana1Controller", "kind": "SelectIncorrectKatakana1",
     "params": {"min_name_length": 2, "max_name_length": 7}, "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_incorrect_katakana_2_1", "name": "SelectIncorrectKatakana2Controller", "kind": "SelectIncorrectKatakana2",
     "params": {"min_name_length": 2, "max_name_length": 7}, "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_incorrect_katakana_3_1", "name": "SelectIncorrectKatakana3Controller", "kind": "SelectIncorrectKatakana3",
     "params": {"min_name_length": 2, "max_name_length": 6}, "tables": {"tasks": KATAKANA_TASKS},
     "title": {"text": "<style=em>まちがっている  カタカナ</style>を  みつけて\n<style=em>ただしい  カタカナ</style>を  かいてね",
               "voices": [voice(header_voice("まちがっている  カタカナを  みつけて  ただしい  カタカナを  かいてね", "work_header_2", ""))]}},
]

# The pictures added for these works (scripts/picture-maker/catalogue.py): their names' voices.
NEW_PICTURES = ["せっけん", "つき", "むぎ", "るーぺ", "のこぎり", "わし"]


def catalogue_voices():
    sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
    from catalogue import ROWS  # noqa: E402
    ids = {row[1]: index for index, row in enumerate(ROWS, start=1)}
    return {f"common_sprite/{ids[name]:03d}_common_sprite": name for name in NEW_PICTURES}




def main():
    write_kind_rows(ROWS_FILE, "The name works of scripts/kana-works/name.py: the name-to-picture core (a kind without rows, whose\n"
                    "default title its drivers show) and the works, each the kind of its controller on the work's template.",
                    CORE_KINDS + NAME_KINDS + KATAKANA_NAME_KINDS + WRONG_KINDS, NAME_ROWS + KATAKANA_NAME_ROWS + WRONG_ROWS)
    write_work_rows(NAME_WORKS, "ひらがな", NAME_FOLDER, NAME_FOLDER_TITLE, shared_folder=True)
    write_work_rows(KATAKANA_NAME_WORKS, "カタカナ", KATAKANA_FOLDER, KATAKANA_FOLDER_TITLE, extra_voices=KATAKANA_TITLE_VOICES, shared_folder=True)
    write_work_rows(WRONG_WORKS, "カタカナ", WRONG_FOLDER, WRONG_FOLDER_TITLE, shared_folder=True)
    # Only the pictures this script added: their names are its own to change.
    add_voices(catalogue_voices())


if __name__ == "__main__":
    main()
