#!/usr/bin/env python3
"""Writes the works that drive the kana cores: their task rows, pattern rows, missions, catalogue rows,
menu folder and title voices. Run again after editing WORKS; rows of these works are replaced,
everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/add-works.py
"""
import sys
from dataclasses import replace
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import SMALL_KANA, MASTER, Work, header_voice, load, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
FOLDER = "kana_core_works"
FOLDER_TITLE = "ひらがなで\nあそぼう"

# Every picture category; the task rows grow the names from two kana to five.
CATEGORIES = list(range(1, 10))
# Name lengths by mission 1 to 10.
FILL_LENGTHS = [[2], [2], [2, 3], [2, 3], [3], [3], [3, 4], [3, 4], [4], [4, 5]]

# The kana order maze: grid (columns, rows) by mission; the starts walk through the table so that a
# road through every cell still ends on a kana.
MAZE_GRIDS = [(3, 2), (3, 2), (3, 2), (4, 2), (4, 2), (3, 3), (3, 3), (4, 3), (4, 3), (5, 3)]
HIRAGANA = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"

# The works as the library's records (voice None: numbered by the library); a work that is a row below plays without its template.
WORKS = [
    Work("character_fill_hiragana_1", "character_fill_hiragana_2_1", "CharacterFillHiragana2.template.json",
         "なまえを\nつくろう", "ひらがなの  カードを  うごかして  えの  なまえを  つくろう", None, 2),
    Work("character_maze_1", "character_maze_1_1", "CharacterMaze1.template.json",
         "あいうえおの\nめいろ", "ひらがなを  じゅんばんに  なぞって  ゴールまで  すすもう", None, 2),
    Work("character_sample_maze_1", "character_sample_maze_1_1", "CharacterSampleMaze1.template.json",
         "みほんと\nおなじ  もじ", "みほんと  おなじ  ひらがなを  なぞって  ゴールまで  すすもう", None, 2),
]

# The three works are work rows, each of a kind of its own, in Resources/Work/Rows/moji_kana_core_works.json;
# the fill work's title is its core's (moji_kana_cores.json).
ROWS_FILE = "moji_kana_core_works.json"
KINDS = [
    {"kind": "CharacterFillHiragana2", "comment": "The fill core over a picture of the task's categories and name length.",
     "template": "Work/CharacterFillHiragana2", "tables": {"tasks": "WorkWisdomFillHiragana1Master"}},
    {"kind": "CharacterMaze1", "template": "Work/CharacterMaze1", "tables": {"tasks": "WorkCharacterMaze1Master"},
     "title": {"values": ["start"]}},
    {"kind": "CharacterSampleMaze1", "template": "Work/CharacterSampleMaze1",
     "tables": {"tasks": "WorkTaskMazeCharactersMaster", "characters": "WorkCharacterSampleMaze1PatternMaster",
                "grids": "WorkGridMaze1PatternMasterTableObject, the stored grids"},
     "title": {"cases": ["hiragana", "katakana", "kanji"]}},
]


def sample_title(script):
    return {"text": f"<style=em>みほんと  おなじ  {script}</style>を  なぞって  <style=em>ゴール</style>まで  すすもう",
            "voices": [header_voice(f"みほんと  おなじ  {script}を  なぞって  ゴールまで  すすもう")]}


ROWS = [
    {"id": "character_fill_hiragana_2_1", "name": "CharacterFillHiragana2Controller", "kind": "CharacterFillHiragana2",
     "tables": {"tasks": "Master/work_wisdom_fill_hiragana_1"}},
    {"id": "character_maze_1_1", "name": "CharacterMaze1Controller", "kind": "CharacterMaze1",
     "tables": {"tasks": "Master/work_character_maze_1"},
     "title": {"text": "「{start|em}」から  <style=em>じゅんばん</style>に  なぞって  <style=em>ゴール</style>まで  すすもう",
               "voices": ["{start}", header_voice("から  じゅんばんに  なぞって  ゴールまで  すすもう")]}},
    {"id": "character_sample_maze_1_1", "name": "CharacterSampleMaze1Controller", "kind": "CharacterSampleMaze1",
     "tables": {"tasks": "Master/work_character_sample_maze_1", "characters": "Master/work_character_sample_maze_1_pattern",
                "grids": "Master/work_grid_maze_1_pattern"},
     "title": {"hiragana": sample_title("ひらがな"), "katakana": sample_title("カタカナ"), "kanji": sample_title("かんじ")}},
]

# The sample maze: stored grids by mission (only sizes the grid table holds), four kana per task row
# walking through the kana that have look-alikes.
SAMPLE_GRIDS = [(3, 3), (3, 3), (4, 3), (4, 3), (4, 4), (4, 4), (5, 4), (5, 4), (5, 5), (5, 5)]
SAMPLE_PER_TASK = 4


def fill_rows():
    # Task id = (mission - 1) * 5 + task, so the hint of task 1 shows on the first task only.
    rows = []
    for mission, lengths in enumerate(FILL_LENGTHS, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": CATEGORIES, "c": lengths, "d": False})
    return {"source": "written for this project: the fill-the-name tasks, one per task of each mission", "m_all": rows}


def maze_rows():
    rows = []
    for mission, (column, row) in enumerate(MAZE_GRIDS, start=1):
        last = len(HIRAGANA) - column * row
        for task in range(1, 6):
            task_id = (mission - 1) * 5 + task
            start = ((task_id - 1) * 7) % (last + 1)
            rows.append({"a": task_id, "b": column, "c": row, "d": HIRAGANA[start], "e": HIRAGANA})
    return {"source": "written for this project: the kana order mazes, one per task of each mission", "m_all": rows}


def sample_patterns():
    # The look-alike kana of the kana tests, hiragana only.
    similar = load(MASTER / "comprehension_test_character_similar.json")["m_all"]
    rows = [{"a": r["a"], "b": [c for c in r["a1"] if c != r["a"]], "c": False, "d": False} for r in similar if not r["a2"] and r["a"] not in SMALL_KANA]
    return {"source": "written for this project: the look-alike hiragana of the kana tests", "m_all": [r for r in rows if r["b"]]}


def sample_rows(patterns):
    kana = [r["a"] for r in patterns["m_all"]]
    rows = []
    for mission, (column, row) in enumerate(SAMPLE_GRIDS, start=1):
        for task in range(1, 6):
            task_id = (mission - 1) * 5 + task
            start = (task_id - 1) * SAMPLE_PER_TASK % len(kana)
            rows.append({"a": task_id, "b": column, "c": row, "d": [kana[(start + k) % len(kana)] for k in range(SAMPLE_PER_TASK)]})
    return {"source": "written for this project: the sample mazes, one per task of each mission", "m_all": rows}


def main():
    save(MASTER / "work_wisdom_fill_hiragana_1.json", fill_rows())
    save(MASTER / "work_character_maze_1.json", maze_rows())
    patterns = sample_patterns()
    save(MASTER / "work_character_sample_maze_1_pattern.json", patterns)
    save(MASTER / "work_character_sample_maze_1.json", sample_rows(patterns))

    write_kind_rows(ROWS_FILE, "The name fill work, the kana order maze and the sample maze of the folder kana_core_works, written by\n"
                    "scripts/kana-works/add-works.py: each is a kind of its own (its controller reads the row's tables and title).", KINDS, ROWS)
    rows = {r["id"] for r in ROWS}
    write_work_rows([replace(w, template=None) if w.pattern_id in rows else w for w in WORKS], "ひらがな", FOLDER, FOLDER_TITLE,
                    shared_folder=True)

if __name__ == "__main__":
    main()
