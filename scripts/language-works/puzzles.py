#!/usr/bin/env python3
"""Writes the language puzzles: the sound-word sort puzzle (the sound words' rows are read, never
written here) and the picture strip puzzle: their kinds and rows in
Resources/Work/Rows/moji_language_puzzles.json, task rows, the strip puzzle's pictures table,
missions, catalogue rows, the menu folder and title voices. Run again after editing the lists below;
rows of these works are replaced, everything else in the tables is kept. Then run
`scripts/picture-maker/make-catalogue.py`.

    scripts/language-works/puzzles.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, load, save, voice, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_language_puzzles.json"
FOLDER = "language_puzzle"
FOLDER_TITLE = "ならべて\nパズル"


def task_rows(missions, value):
    """One row per task of each mission (task ids 1 to 50), value(mission's entry) its stored fields after the task id."""
    return [{"a": mission * 5 + task + 1, **value(entry)} for mission, entry in enumerate(missions) for task in range(5)]


# ---- The sound-word sort puzzle -------------------------------------------------------------------

# The card row holds two to six cards; a word of one repeated character has no other order.
SOUND_WORD_MAX = 6
# Missions 1 to 5 ask the words of four characters at most, missions 6 to 10 every word.
SOUND_WORD_SHORT = 4
SOUND_WORD_TITLE = {"text": "ひらがなを  ゆびで  うごかして\nえに  あう  <style=em>おとや  うごきの  ことば</style>を  つくってね",
                    "voices": [voice(header_voice("ひらがなを  ゆびで  うごかして  えに  あう  おとや  うごきの  ことばを  つくってね", "work_header_2", ""))]}


def sound_word_ids(longest):
    rows = load(MASTER / "work_onomatopoeia_1_pattern.json")["m_all"]
    return [r["a"] for r in rows if 2 <= len(r["c"]) <= longest and len(set(r["c"])) >= 2]


def sound_word_rows():
    short, every = sound_word_ids(SOUND_WORD_SHORT), sound_word_ids(SOUND_WORD_MAX)
    return {"source": "written for this project: the sound words a sort puzzle task draws from (work_onomatopoeia_1_pattern), "
                      "one row per task of each mission",
            "m_all": task_rows([short] * 5 + [every] * 5, lambda ids: {"b": ids})}


# ---- The picture strip puzzle -------------------------------------------------------------------

PICTURE_COUNT = 12  # Sprites/picture_drag/001 to 012 (make-catalogue.py's PICTURE_DRAG_SCENES)
# (strips, every strip shuffled) by mission 1 to 10; without all, two neighbouring strips stand swapped.
PICTURE_MISSIONS = [(3, False), (3, False), (3, True), (4, False), (4, True), (4, True), (5, False), (5, True), (6, True), (6, True)]
PICTURE_TITLE = {"text": "えを  <style=em>ゆびで  うごかして</style>  えを  かんせい  させてね",
                 "voices": [voice(header_voice("えを  ゆびで  うごかして  えを  かんせい  させてね", "work_header_2", ""))]}


def picture_patterns():
    return {"source": "written for this project: the pictures of the picture strip puzzle, drawn by scripts/picture-maker",
            "m_all": [{"a": n, "b": f"Sprites/picture_drag/{n:03d}.png"} for n in range(1, PICTURE_COUNT + 1)]}


def picture_rows():
    ids = list(range(1, PICTURE_COUNT + 1))
    return {"source": "written for this project: the strips of a picture strip task, one row per task of each mission",
            "m_all": task_rows(PICTURE_MISSIONS, lambda entry: {"b": ids, "c": entry[0], "d": entry[1]})}


# ---- The works ------------------------------------------------------------------------------------

WORKS = [
    Work("onomatopoeia_sort_puzzle_1", "onomatopoeia_sort_puzzle_1_1", None, "おとの  ことばを\nならべよう",
     "ひらがなの  カードを  ならべかえて  えに  あう  おとや  うごきの  ことばを  つくろう", None, 2),
    Work("picture_drag_1", "picture_drag_1_1", None, "えを\nかんせい  させよう",
     "たてに  きった  えを  うごかして  もとの  えに  もどそう", None, 1),
]
KINDS = [
    {"kind": "OnomatopoeiaSortPuzzle1",
     "comment": "A picture and its sound word's hiragana on cards in a shuffled row, slid until they spell the word.",
     "template": "Work/OnomatopoeiaSortPuzzle1",
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkOnomatopoeia1PatternMaster, the sound words"}},
    {"kind": "PictureDrag1",
     "comment": "A sample picture and the same picture cut into upright strips, some out of place, slid until the picture is whole.",
     "template": "Work/PictureDrag1",
     "tables": {"tasks": "WorkPictureDrag1Master", "patterns": "WorkPictureDrag1PatternMaster, the pictures"}},
]
ROWS = [
    {"id": "onomatopoeia_sort_puzzle_1_1", "name": "OnomatopoeiaSortPuzzle1Controller", "kind": "OnomatopoeiaSortPuzzle1",
     "tables": {"tasks": "Master/work_onomatopoeia_sort_puzzle_1", "patterns": "Master/work_onomatopoeia_1_pattern"}, "title": SOUND_WORD_TITLE},
    {"id": "picture_drag_1_1", "name": "PictureDrag1Controller", "kind": "PictureDrag1",
     "tables": {"tasks": "Master/work_picture_drag_1", "patterns": "Master/work_picture_drag_1_pattern"}, "title": PICTURE_TITLE},
]


def main():
    save(MASTER / "work_onomatopoeia_sort_puzzle_1.json", sound_word_rows())
    save(MASTER / "work_picture_drag_1.json", picture_rows())
    save(MASTER / "work_picture_drag_1_pattern.json", picture_patterns())
    write_kind_rows(ROWS_FILE, "The language puzzles of scripts/language-works/puzzles.py: each kind is its controller on the work's template.",
                    KINDS, ROWS)
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
