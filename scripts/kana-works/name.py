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
from work_rows import add_voices, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kana_name.json"
HIRAGANA_TASKS = "Master/work_character_level_2"
KATAKANA_TASKS = "Master/work_katakana_level_3"


def voice(path):
    return f"{path}.ogg"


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
    ("which_hiragana", "which_hiragana_1", None, "どれの\nなまえかな", "ひらがなの  なまえを  よんで  あう  えを  えらぼう", 1990, 1,
     WHICH_HIRAGANA_MISSIONS),
]

CORE_KINDS = [
    {"kind": "WhichCharacterCore", "comment": "A name and a row of pictures; the child taps the picture it names. Every tap reads the tapped "
                                              "picture's name and pops its label. The core sets its title.",
     "template": "Work/Common/WhichCharacterCore/WhichCharacterCore",
     "title": {"default": {"text": "どれの  <style=em>なまえ</style>かな", "voices": [voice("work_header/127_work_header")]}}},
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

HEADER_VOICES = {
    "work_header/127_work_header": "どれの  なまえかな",
}


def main():
    write_kind_rows(ROWS_FILE, "The name works of scripts/kana-works/name.py: the name-to-picture core (a kind without rows, whose\n"
                    "default title its drivers show) and the works, each the kind of its controller on the work's template.",
                    CORE_KINDS + NAME_KINDS, NAME_ROWS)
    write_work_rows(NAME_WORKS, "ひらがな", NAME_FOLDER, NAME_FOLDER_TITLE, shared_folder=True)
    add_voices(HEADER_VOICES, replace=False)


if __name__ == "__main__":
    main()
