#!/usr/bin/env python3
"""Writes the number mazes: their task templates, task tables, catalogue, pattern, mission and
title-voice rows, and their menu folder. Run again after editing the lists below; rows of these works
are replaced, everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/maze-works/number-mazes.py
"""
import json
from dataclasses import dataclass
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, header_voice, load, replace_in_place, save, task_ids, title, Work, write_kind_rows, write_work_rows  # noqa: E402

TEMPLATES = ROOT / "Resources/Work/Common/NumberMaze"
FOLDER = "number_mazes"
FOLDER_TITLE = "すうじの\nめいろ"
WRITER = "written for this project by scripts/maze-works/number-mazes.py"

WORKS = [
    Work("number_maze_1", "number_maze_1_1", None, "すうじの\nじゅんばん  めいろ",
     "かずが  おなじ  ずつ  ふえたり  へったり  する  じゅんばんに  すうじを  なぞろう", 275, 2),
    Work("number_how_to_count_maze_1", "number_how_to_count_maze_1_1", None,
     "かぞえかた\nめいろ", "ものの  かぞえかたを  1から  じゅんばんに  なぞって  ゴールまで  すすもう", 276, 2),
    Work("number_up_to_ten_maze_1", "number_up_to_ten_maze_1_1", None,
     "くだものの  かず\nめいろ", "くだものの  かずが  おなじ  ばしょを  なぞって  ゴールまで  すすもう", 277, 1),
]


@dataclass(frozen=True)
class NumberMaze:
    """A number maze that is the kind of its own row (its controller holds the logic): the work, the kind's comment,
    its tables (name -> (what it holds, resource path)), the values its title shows and the title (case -> title
    when it goes by direction)."""
    work_id: str
    kind: str
    comment: str
    tables: dict
    values: list
    title: dict


NUMBER_MAZE_KINDS = [
    NumberMaze("number_maze_1", "NumberMaze1", "Trace the numbers rising or falling by the task's step ({step}: its size and voice; case by direction).",
     {"tasks": ("WorkNumberMaze1Master", "Master/work_number_maze_1")}, ["step"],
     {"rising": title("「{step|em}」ずつ  <style=em>ふえる</style>ように  すうじを\n<style=em>じゅんばん</style>に  なぞって<style=em>ゴール</style>まで  すすもう", "{step}", header_voice("ずつ  ふえるように  すうじを  じゅんばんに  なぞって  ゴールまで  すすもう")),
      "falling": title("「{step|em}」ずつ  <style=em>へる</style>ように  すうじを\n<style=em>じゅんばん</style>に  なぞって<style=em>ゴール</style>まで  すすもう", "{step}", header_voice("ずつ  へるように  すうじを  じゅんばんに  なぞって  ゴールまで  すすもう"))}),
    NumberMaze("number_how_to_count_maze_1", "NumberHowToCountMaze1", "Trace a thing's counting words from one upwards ({thing}: its name and voice).",
     {"tasks": ("WorkNumberHowToCountMaze1Master", "Master/work_number_how_to_count_maze_1")}, ["thing"],
     title("{thing}の  <style=em>かぞえかた</style>を  <style=em>じゅんばん</style>に  なぞって\n<style=em>ゴール</style>まで  すすもう", "{thing}", header_voice("の  かぞえかたを  じゅんばんに  なぞって  ゴールまで  すすもう"))),
    NumberMaze("number_up_to_ten_maze_1", "NumberUpToTenMaze1", "Trace the cells holding the asked number of fruits ({count}: the number and its voice).",
     {"tasks": ("WorkNumberUpToTenMaze1Master", "Master/work_number_up_to_ten_maze_1"),
      "grids": ("WorkGridMaze1PatternMasterTableObject, the stored grids", "Master/work_grid_maze_1_pattern")}, ["count"],
     title("くだものの  かずが  「{count|em}」の  ばしょを  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("くだものの  かずが"), "{count}", header_voice("の  ばしょを  なぞって  ゴールまで  すすもう"))),
]
SUBTRACT_FOLDER = "number_subtract_mazes"
SUBTRACT_FOLDER_TITLE = "ひきざん\nめいろ"
SUBTRACT_TEMPLATES = ROOT / "Resources/Work/Common/NumberSubtractMaze"
SUBTRACT_WORKS = [
    Work("number_subtract_maze_1", "number_subtract_maze_1_1", "Common/NumberSubtractMaze/NumberSubtractMaze1.template.json", "ひきざん\nめいろ",
     "こたえが  ただしい  ひきざんを  なぞって  ゴールまで  すすもう", 278, 2),
    Work("number_subtract_up_to_nineteen_maze_1", "number_subtract_up_to_nineteen_maze_1_1",
     "Common/NumberSubtractMaze/NumberSubtractUpToNineteenMaze1.template.json", "19までの  ひきざん\nめいろ",
     "19までの  こたえが  ただしい  ひきざんを  なぞって  ゴールまで  すすもう", 279, 2),
    Work("number_subtract_up_to_hundred_maze_1", "number_subtract_up_to_hundred_maze_1_1",
     "Common/NumberSubtractMaze/NumberSubtractUpToHundredMaze1.template.json", "100までの  ひきざん\nめいろ",
     "100までの  こたえが  ただしい  ひきざんを  なぞって  ゴールまで  すすもう", 280, 3),
    Work("number_subtract_carry_down_maze_1", "number_subtract_carry_down_maze_1_1",
     "Common/NumberSubtractMaze/NumberSubtractCarryDownMaze1.template.json", "くりさがりの  ひきざん\nめいろ",
     "くりさがりの  ある  ひきざんで  こたえが  ただしい  ものを  なぞって  ゴールまで  すすもう", 281, 3),
    Work("number_subtract_ten_maze_1", "number_subtract_ten_maze_1_1", "Common/NumberSubtractMaze/NumberSubtractTenMaze1.template.json",
     "10から  ひく\nひきざん  めいろ", "10や  20から  ひく  ひきざんで  こたえが  ただしい  ものを  なぞって  ゴールまで  すすもう", 282, 2),
    Work("number_subtract_three_maze_1", "number_subtract_three_maze_1_1", "Common/NumberSubtractMaze/NumberSubtractThreeMaze1.template.json",
     "3つの  かずの  ひきざん\nめいろ", "3つの  かずの  ひきざんで  こたえが  ただしい  ものを  なぞって  ゴールまで  すすもう", 283, 3),
    Work("number_subtract_result_maze_1", "number_subtract_result_maze_1_1", "Common/NumberSubtractMaze/NumberSubtractResultMaze1.template.json",
     "こたえが  おなじ\nひきざん  めいろ", "こたえが  いわれた  かずに  なる  ひきざんを  なぞって  ゴールまで  すすもう", 284, 2),
    Work("number_subtract_three_result_maze_1", "number_subtract_three_result_maze_1_1",
     "Common/NumberSubtractMaze/NumberSubtractThreeResultMaze1.template.json", "こたえが  おなじ\n3つの  かずの  ひきざん",
     "3つの  かずの  ひきざんで  こたえが  いわれた  かずに  なる  ものを  なぞって  ゴールまで  すすもう", 285, 3),
]

# Number step maze, mission by mission: (widths, heights, entrance row, exit row, first numbers, step).
# Rising by 1, 2, 5 and 10 first, then falling; a falling path through every cell of the largest grid
# stays above 0.
STEP_MISSIONS = [
    ([3], [2], 0, -1, [1, 2, 3, 4, 5], 1),
    ([3, 4], [2], -1, -1, [1, 3, 5, 7, 10], 1),
    ([3], [2], -1, -1, [2, 4, 6, 8], 2),
    ([3, 4], [2, 3], -1, -1, [1, 3, 5, 7], 2),
    ([3, 4], [2], -1, -1, [5, 10, 15, 20], 5),
    ([3, 4], [2, 3], -1, -1, [10, 20, 30], 10),
    ([3], [2], -1, -1, [10, 12, 15, 20], -1),
    ([3, 4], [2], -1, -1, [20, 24, 30], -2),
    ([3], [2, 3], -1, -1, [30, 33, 36], -3),
    ([3, 4], [2, 3], -1, -1, [60, 70, 80, 100], -5),
]
# Maze scale by grid height from one row: the board fits under the header.
STEP_SCALES = [1.05, 1.05, 0.85, 0.68, 0.56]
STEP_FONT = 6.5

# Counting-word maze, mission by mission: (columns, rows, counter). Counters: 1 people, 2 pieces, 3 long
# things, 4 flat things, 6 small animals, 7 birds, 9 machines, 10 things. The words go up to 10, so a
# grid has at most ten cells (a path may pass every cell).
HOW_TO_COUNT_MISSIONS = [(3, 2, 2), (3, 2, 1), (4, 2, 3), (4, 2, 6), (3, 3, 4), (4, 2, 7), (5, 2, 9), (3, 3, 10), (5, 2, 3), (3, 3, 6)]
HOW_TO_COUNT_FONT = 4.2
# The core's own scales by row count leave the work area mostly empty: the grid is drawn larger.
COUNT_MAZE_SCALE = 1.4

# Count maze, mission by mission: (columns, rows, asked count, other counts, fruit picture). The other
# counts are one or two away; 10 switches every cell to the ten area.
FRUITS = ["101", "102", "104", "105", "108", "109", "107"]
UP_TO_TEN_MISSIONS = [(3, 3, 2, [1, 3]), (3, 3, 3, [2, 4]), (3, 3, 4, [3, 5]), (3, 3, 5, [4, 6]), (3, 3, 6, [5, 7]),
                      (4, 3, 7, [6, 8]), (4, 3, 8, [7, 9]), (4, 3, 9, [8, 10]), (4, 3, 10, [8, 9]), (4, 3, 6, [4, 5, 7, 8])]
# Grid patterns written here, ids 2000-2999: (columns, rows, how many). Several per size the count
# maze uses; the shared table keeps everyone else's rows. No 3 x 2 rows: works that take every
# stored grid within their size would draw them too.
GRID_PATTERN_IDS = range(2000, 3000)
GRID_SIZES = [(3, 3, 4), (4, 3, 4)]


def step_rows():
    rows = []
    for mission, (widths, heights, first, last, starts, step) in enumerate(STEP_MISSIONS, start=1):
        rows += [{"a": t, "b": widths, "c": heights, "d": first, "e": last, "f": starts, "g": step} for t in task_ids(mission)]
    return rows


def number_text_source(component, fields):
    # The source stays hidden beside the grid maze; the work clones it under the maze's parent.
    return {"name": "NumberSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
        dict({"type": component}, **fields),
        {"type": "TweenScaleOneShot1To1"}],
        "children": [{"name": "Text", "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": STEP_FONT, "m_color": [0.23, 0.25, 0.29, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.4, 1.6], "m_sortingOrder": 6}]}]}


def step_template():
    body = {"name": "NumberMaze1", "components": [{
        "type": "NumberMaze1Controller", "m_coreController": {"node": "Grid", "component": "GridSequenceMazeCore1Controller"},
        "m_numberTextSource": {"node": "NumberSource", "component": "NumberMaze1NumberText"},
        "m_fontSize": STEP_FONT, "m_scales": STEP_SCALES}],
        "children": [{"template": "Work/Common/GridMaze/GridSequenceMazeCore1", "name": "Grid"},
                     number_text_source("NumberMaze1NumberText", {"m_numberText": {"node": "NumberSource/Text", "component": "TextMesh"},
                                                                  "m_tweenScaleOneShot": {"node": "NumberSource", "component": "TweenScaleOneShot1To1"}})]}
    head = ("// The number step maze task, written by scripts/maze-works/number-mazes.py: the generated-path grid maze\n"
            "// core, and one number per grid place copied from the hidden NumberSource onto a trigger the cursor enters.\n")
    return head + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


# Subtraction mazes, mission by mission. A task's pool is every subtraction of its formula table that the
# work's rule keeps; it must hold at least the cells of the largest grid of its size (the load refuses
# it otherwise). Grids: 3 x 3 (9 cells), 4 x 3 (12), 4 x 4 (16).
# Common rows (columns, rows, first numbers): from n there are n + 1 subtractions.
SUBTRACT_MISSIONS = [(3, 3, [5, 6]), (3, 3, [6, 7]), (4, 3, [7, 8]), (4, 3, [8, 9]), (4, 3, [9, 10]), (4, 4, [10, 11]), (4, 4, [11, 12]),
                     (4, 4, [12, 13, 14]), (4, 4, [15, 16, 17]), (4, 4, [17, 18, 19, 20])]
# Up to nineteen (columns, rows, first numbers), results 10 to 19: a one-digit number taken without crossing ten.
UP_TO_NINETEEN_MISSIONS = [(3, 3, [11, 12, 13, 14]), (3, 3, [13, 14, 15, 16]), (4, 3, [14, 15, 16, 17]), (4, 3, [15, 16, 17, 18]),
                           (4, 3, [16, 17, 18, 19]), (4, 3, list(range(11, 20))), (4, 4, list(range(14, 20))), (4, 4, [16, 17, 18, 19]),
                           (4, 4, list(range(11, 20))), (4, 4, [17, 18, 19])]
# Across ten (columns, rows, first numbers), results 2 to 9, from the table of subtractions that cross ten.
CARRY_DOWN_MISSIONS = [(3, 3, [11, 12]), (3, 3, [12, 13]), (3, 3, [13, 14, 15]), (4, 3, [11, 12, 13]), (4, 3, [14, 15, 16, 17, 18]),
                       (4, 3, list(range(11, 19))), (4, 4, [11, 12, 13]), (4, 4, [12, 13, 14, 15]), (4, 4, list(range(13, 19))),
                       (4, 4, list(range(11, 19)))]
# Up to a hundred (columns, rows, first numbers), results 10 to 99: tens from tens, then a one-digit number
# from a two-digit one without crossing ten.
UP_TO_HUNDRED_MISSIONS = [(3, 3, [20, 30, 40, 50]), (3, 3, [60, 70, 80]), (4, 3, [80, 90]), (4, 3, [25, 26, 27]), (4, 3, [36, 37, 38]),
                          (4, 4, [47, 48, 49]), (4, 4, [56, 57, 58, 59]), (4, 4, [68, 69, 70, 80]), (4, 4, [77, 78, 79]), (4, 4, [89, 90, 99])]
# With ten (columns, rows, first numbers, second numbers, results): empty lists keep every row.
TEN_MISSIONS = [(3, 3, [10], [], [])] * 3 + [(3, 3, [10], list(range(1, 10)), [])] * 2 + [(4, 3, [20], [], [])] * 2 + \
    [(4, 4, [10, 20], [], [])] * 3
# Three numbers (columns, rows, first numbers): the second and third from 1 to 9.
THREE_MISSIONS = [(3, 3, [5, 6]), (3, 3, [6, 7]), (4, 3, [7, 8]), (4, 3, [8, 9]), (4, 3, [9, 10]), (4, 4, [10, 11]), (4, 4, [11, 12]),
                  (4, 4, [12, 13]), (4, 4, [14, 15]), (4, 4, [16, 17, 18])]
# Result mazes (columns, rows, numbers taken, targets): 3 x 2 grids first, drawn at the override scale.
# With one number taken a target has a single right formula, so the 3 x 2 missions list five targets: a
# target drawn again on the grid's few paths showed the same maze twice.
RESULT_MISSIONS = [(3, 2, [1], [2, 3, 4, 5, 6]), (3, 2, [2], [3, 4, 5, 6, 7]), (3, 3, [1, 2], [4, 5, 6, 7, 8]), (3, 3, [3], [5, 6, 7, 8, 9]),
                   (3, 3, [1, 2, 3], [5, 6, 7, 8, 9]), (4, 3, [4, 5], [5, 6, 7, 8, 9, 10]), (4, 3, [2, 3, 4, 5], [6, 7, 8, 9, 10]),
                   (4, 3, [6, 7], [5, 6, 7, 8, 9, 10]), (4, 3, list(range(1, 10)), [10, 11, 12]), (4, 3, list(range(1, 10)), [5, 6, 7, 8, 9, 10])]
# Three numbers: the second and the third both taken from the row's numbers.
THREE_RESULT_MISSIONS = [(3, 2, [1], [1, 2, 3, 4, 5]), (3, 2, [1, 2], [2, 3, 4, 5, 6]), (3, 3, [1, 2], [3, 4, 5, 6, 7, 8]),
                         (3, 3, [2, 3], [3, 4, 5, 6, 7, 8]), (3, 3, [1, 2, 3], [4, 5, 6, 7, 8, 9]), (4, 3, [3, 4], [2, 3, 4, 5, 6, 7, 8]),
                         (4, 3, [1, 2, 3, 4], [5, 6, 7, 8, 9, 10]), (4, 3, [2, 3, 4, 5], [3, 4, 5, 6, 7, 8, 9]), (4, 3, [4, 5], [3, 4, 5, 6, 7, 8, 9]),
                         (4, 3, [1, 2, 3, 4, 5], [4, 5, 6, 7, 8, 9, 10])]
SUBTRACT_FONT = 4.8
# Formulas of seven or eight characters.
SUBTRACT_LONG_FONT = 3.9
SUBTRACT_CORE_SCALE = 1.5
SUBTRACT_ONE = "Master/work_number_subtract_1_pattern"
SUBTRACT_CARRY_DOWN = "Master/work_number_subtract_carry_down_pattern"
SUBTRACT_HUNDRED = "Master/work_number_subtract_up_to_hundred_pattern"
SUBTRACT_THREE = "Master/work_number_subtract_three_1_pattern"


def mission_rows(missions, row):
    rows = []
    for mission, spec in enumerate(missions, start=1):
        rows += [dict({"a": t}, **row(*spec)) for t in task_ids(mission)]
    return rows


@dataclass(frozen=True)
class SubtractMaze:
    """A subtraction maze screen: its template and controller's name, task table and its rows, formula table, the core
    template its kind is, and what its tasks ask (the table's source)."""
    name: str
    table: str
    rows: list
    formulas: str
    core: str
    about: str


def subtract_works():
    first_results = lambda results: (lambda c, r, firsts: {"b": c, "c": r, "d": firsts, "e": results})
    common = lambda c, r, firsts: {"b": c, "c": r, "d": firsts}
    return [
        SubtractMaze("NumberSubtractMaze1", "work_number_subtract_maze_1", mission_rows(SUBTRACT_MISSIONS, common), SUBTRACT_ONE, "NumberSubtractMazeCore1",
         "the first numbers (pattern ids) rising mission by mission on grids from 3 x 3 to 4 x 4"),
        SubtractMaze("NumberSubtractUpToNineteenMaze1", "work_number_subtract_up_to_nineteen_maze_1",
         mission_rows(UP_TO_NINETEEN_MISSIONS, first_results(list(range(10, 20)))), SUBTRACT_ONE, "NumberSubtractMazeCore1",
         "first numbers 11 to 19 and results 10 to 19"),
        SubtractMaze("NumberSubtractUpToHundredMaze1", "work_number_subtract_up_to_hundred_maze_1",
         mission_rows(UP_TO_HUNDRED_MISSIONS, first_results(list(range(10, 100)))), SUBTRACT_HUNDRED, "NumberSubtractMazeCore1Long",
         "tens from tens, then a one-digit number from a two-digit one"),
        SubtractMaze("NumberSubtractCarryDownMaze1", "work_number_subtract_carry_down_maze_1",
         mission_rows(CARRY_DOWN_MISSIONS, first_results(list(range(2, 10)))), SUBTRACT_CARRY_DOWN, "NumberSubtractMazeCore1",
         "first numbers 11 to 18 and results 2 to 9 of the subtractions that cross ten"),
        SubtractMaze("NumberSubtractTenMaze1", "work_number_subtract_ten_maze_1",
         mission_rows(TEN_MISSIONS, lambda c, r, firsts, seconds, results: {"b": c, "c": r, "d": firsts, "e": seconds, "f": results}), SUBTRACT_ONE,
         "NumberSubtractMazeCore1", "from 10, then from 20; second numbers limited only where listed"),
        SubtractMaze("NumberSubtractThreeMaze1", "work_number_subtract_three_maze_1", mission_rows(THREE_MISSIONS, common), SUBTRACT_THREE,
         "NumberSubtractMazeCore1Long", "the first numbers (pattern ids) of three-number subtractions, rising mission by mission"),
        SubtractMaze("NumberSubtractResultMaze1", "work_number_subtract_result_maze_1", mission_rows(RESULT_MISSIONS, result_row), SUBTRACT_ONE,
         "NumberSubtractResultMazeCore1", "the numbers taken and the targets, 3 x 2 grids first"),
        SubtractMaze("NumberSubtractThreeResultMaze1", "work_number_subtract_three_result_maze_1", mission_rows(THREE_RESULT_MISSIONS, result_row), SUBTRACT_THREE,
         "NumberSubtractResultMazeCore1", "the numbers taken (second and third) and the targets, 3 x 2 grids first"),
    ]


def result_row(column, row, seconds, targets):
    wrongs = sorted({t + d for t in targets for d in (-1, 1)} - set(targets))
    return {"b": column, "c": row, "d": seconds, "e": targets, "f": wrongs}


def up_to_hundred_formulas():
    rows = [(a, b) for a in range(20, 100, 10) for b in range(10, a, 10)]
    rows += [(a, b) for a in range(21, 100) if a % 10 for b in range(1, a % 10 + 1)]
    return [{"a": a, "b": b, "c": a - b} for a, b in sorted(rows)]


def three_formulas():
    return [{"a": a, "b": b, "c": c, "d": a - b - c} for a in range(3, 21) for b in range(1, 10) for c in range(1, 10) if b + c <= a]


def subtract_core_template(name, font, controller="NumberSubtractMazeCore1Controller", cell="NumberSubtractMazeCore1MazeCell", extra=None):
    source = {"name": "CellSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
        {"type": cell, "m_formulaText": {"node": "CellSource/Text", "component": "TextMesh"}}],
        "children": [{"name": "Text", "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": font, "m_color": [0.23, 0.25, 0.29, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.0, 1.6], "m_sortingOrder": 3},
            {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}]}]}
    body = {"name": name, "scale": [SUBTRACT_CORE_SCALE, SUBTRACT_CORE_SCALE, 1], "components": [dict({
        "type": controller, "m_coreController": {"node": "Maze", "component": "GridMazeCore1Controller"},
        "m_mazeCellSource": {"node": "CellSource", "component": cell},
        "m_gridPatternMasterTable": "Master/work_grid_maze_1_pattern"}, **(extra or {}))],
        "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Maze"}, source]}
    head = ("// The subtraction maze of whole formulas, written by scripts/maze-works/number-mazes.py: the core clones CellSource\n"
            "// into the grid maze Maze, one cell per grid place, and hands them to the grid maze core.\n")
    return head + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


# The subtraction mazes are rows of their core (Resources/Work/Rows/number_mazes.json): "rule" which
# subtractions of "formulas" a task row of "tasks" keeps, "formula" two or three numbers.
ROWS_FILE = ROOT / "Resources/Work/Rows/number_mazes.json"
SUBTRACT_RULES = {"NumberSubtractMaze1": "first_of_pattern_ids", "NumberSubtractUpToNineteenMaze1": "first_and_result",
                  "NumberSubtractUpToHundredMaze1": "first_and_result", "NumberSubtractCarryDownMaze1": "first_and_result",
                  "NumberSubtractTenMaze1": "first_second_result", "NumberSubtractThreeMaze1": "first_of_pattern_ids"}
MAZE_TITLE = title("<style=em>こたえが  ただしい  ひきざん</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("こたえが  ただしい  ひきざんを  なぞって  ゴールまで  すすもう"))
FORMULA_PARAM = {"type": "choice", "choices": ["two_numbers", "three_numbers"], "default": "two_numbers"}
MAZE_TABLES = {"tasks": "WorkTaskMazeMaster, WorkNumberSubtractUpToNineteenMaze1Master (first numbers and results) or WorkNumberSubtractTenMaze1Master, by rule",
               "formulas": "WorkNumberSubtract1PatternMaster or WorkNumberSubtractThree1PatternMaster, by formula"}


def maze_kinds():
    kinds = [{"kind": core, "comment": comment, "template": f"Work/Common/NumberSubtractMaze/{core}",
              "params": {"rule": {"type": "choice", "choices": ["first_of_pattern_ids", "first_and_result", "first_second_result"]},
                         "formula": FORMULA_PARAM},
              "tables": MAZE_TABLES, "title": {"default": MAZE_TITLE}}
             for core, comment in (("NumberSubtractMazeCore1", "A grid maze of whole subtractions; the road runs through the true ones."),
                                   ("NumberSubtractMazeCore1Long", "The same maze in a smaller font, for formulas of seven or eight characters."))]
    kinds.append({"kind": "NumberSubtractResultMazeCore1", "comment": "A grid maze of subtractions without results; the road runs through those giving the target.",
                  "template": "Work/Common/NumberSubtractMaze/NumberSubtractResultMazeCore1", "params": {"formula": FORMULA_PARAM},
                  "tables": {"tasks": "WorkNumberSubtractResultMaze1Master", "formulas": MAZE_TABLES["formulas"]},
                  "title": {"values": ["target"], "default": title("こたえが  {target|em} になる  ひきざんを  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("こたえが"), "{target}", header_voice("に  なる  ひきざんを  なぞって  ゴールまで  すすもう"))}})
    return kinds


def maze_row(work, maze):
    row = {"id": work.pattern_id, "name": f"{maze.name}Controller", "kind": maze.core, "params": {},
           "tables": {"tasks": f"Master/{maze.table}", "formulas": maze.formulas}}
    if maze.name in SUBTRACT_RULES:
        row["params"]["rule"] = SUBTRACT_RULES[maze.name]
    if maze.formulas == SUBTRACT_THREE:
        row["params"]["formula"] = "three_numbers"
    return row


def number_maze_kinds():
    kinds, rows = [], []
    works = {w.work_id: w for w in WORKS}
    for maze in NUMBER_MAZE_KINDS:
        kind, tables, title = maze.kind, maze.tables, maze.title
        cases = [c for c in ("rising", "falling") if c in title]
        kinds.append({"kind": kind, "comment": maze.comment, "template": f"Work/Common/NumberMaze/{kind}",
                      "tables": {name: about for name, (about, _) in tables.items()},
                      "title": dict({"values": maze.values}, **({"cases": cases} if cases else {}))})
        rows.append({"id": works[maze.work_id].pattern_id, "name": f"{kind}Controller", "kind": kind,
                     "tables": {name: path for name, (_, path) in tables.items()}, "title": title})
    return kinds, rows


def write_maze_rows(kinds, rows):
    """The rows file: these kinds and rows replaced where they stand (new ones appended), the rest kept."""
    doc = {"kinds": [], "rows": []}
    if ROWS_FILE.exists():
        doc = json.loads("\n".join(line for line in ROWS_FILE.read_text(encoding="utf-8").splitlines() if not line.startswith("//")))
    doc["kinds"] = replace_in_place(doc["kinds"], kinds, lambda k: k["kind"], {k["kind"] for k in kinds})
    doc["rows"] = replace_in_place(doc["rows"], rows, lambda r: r["id"], {r["id"] for r in rows})
    write_kind_rows(ROWS_FILE.name, "The number mazes that are rows of a kind: the kind is the maze core, its parameters and tables what differed\n"
                    "between the works. Written by scripts/maze-works/number-mazes.py.", doc["kinds"], doc["rows"])



def write_subtract_works():
    SUBTRACT_TEMPLATES.mkdir(parents=True, exist_ok=True)
    for name, font in [("NumberSubtractMazeCore1", SUBTRACT_FONT), ("NumberSubtractMazeCore1Long", SUBTRACT_LONG_FONT)]:
        (SUBTRACT_TEMPLATES / f"{name}.template.json").write_text(subtract_core_template(name, font), encoding="utf-8")
    (SUBTRACT_TEMPLATES / "NumberSubtractResultMazeCore1.template.json").write_text(subtract_core_template(
        "NumberSubtractResultMazeCore1", SUBTRACT_FONT, "NumberSubtractResultMazeCore1Controller", "NumberSubtractResultMazeCore1MazeCell",
        {"m_overrideScale": 1.25}), encoding="utf-8")
    work_rows = []
    for maze in subtract_works():
        work = next(w for w in SUBTRACT_WORKS if w.template.endswith(f"/{maze.name}.template.json"))
        work_rows.append(maze_row(work, maze))
        save(MASTER / f"{maze.table}.json", {"source": f"{WRITER}: the subtraction maze tasks, {maze.about}", "m_all": maze.rows})
    # Stored fields only; master_content_build adds the derived ones.
    save(MASTER / "work_number_subtract_up_to_hundred_pattern.json",
         {"source": f"{WRITER}: tens from tens and a one-digit number from a two-digit one without crossing ten, results from 10",
          "m_all": up_to_hundred_formulas()})
    save(MASTER / "work_number_subtract_three_1_pattern.json",
         {"source": f"{WRITER}: every subtraction of two numbers from 1 to 9 from a number from 3 to 20, result from 0",
          "m_all": three_formulas()})
    write_work_rows(SUBTRACT_WORKS, "ひきざん", SUBTRACT_FOLDER, SUBTRACT_FOLDER_TITLE)
    # The rows are their patterns: no pattern rows, no templates of their own.
    patterns = load(MASTER / "work_pattern.json")
    ids = {r["id"] for r in work_rows}
    patterns["m_all"] = [r for r in patterns["m_all"] if r["a"] not in ids]
    save(MASTER / "work_pattern.json", patterns)
    write_maze_rows(maze_kinds(), work_rows)


def how_to_count_rows():
    rows = []
    for mission, (column, row, counter) in enumerate(HOW_TO_COUNT_MISSIONS, start=1):
        rows += [{"a": t, "b": column, "c": row, "d": counter} for t in task_ids(mission)]
    return rows


def up_to_ten_rows():
    rows = []
    for mission, (column, row, asked, others) in enumerate(UP_TO_TEN_MISSIONS, start=1):
        rows += [{"a": t, "b": column, "c": row, "d": asked, "e": others, "f": FRUITS[(t - 1) % len(FRUITS)]} for t in task_ids(mission)]
    return rows


def grid_path(rng, columns, rows):
    """A random self-avoiding path from column 0 of a random row to the last column of a random row,
    at least a cell longer than the grid is wide and leaving at least two cells off it, as cells in row
    order numbered 1..n (0 off the path). No two path
    cells but neighbours on the path share a side: where every path cell shows the same thing, a
    shortcut between them would look open and be walled."""
    while True:
        start, goal = (0, rng.randrange(rows)), (columns - 1, rng.randrange(rows))
        path = [start]

        def walk():
            if path[-1] == goal:
                return columns + 1 <= len(path) <= columns * rows - 2
            x, y = path[-1]
            steps = [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
            rng.shuffle(steps)
            for nx, ny in steps:
                touching = [q for q in [(nx + 1, ny), (nx - 1, ny), (nx, ny + 1), (nx, ny - 1)] if q in path and q != (x, y)]
                if 0 <= nx < columns and 0 <= ny < rows and (nx, ny) not in path and not touching:
                    path.append((nx, ny))
                    if walk():
                        return True
                    path.pop()
            return False

        if walk():
            grid = [0] * (columns * rows)
            for number, (x, y) in enumerate(path, start=1):
                grid[y * columns + x] = number
            return start[1] * columns, goal[1] * columns + columns - 1, grid


def grid_pattern_rows():
    rng = random.Random(2000)
    rows, seen = [], set()
    for columns, height, count in GRID_SIZES:
        made = 0
        while made < count:
            first, last, grid = grid_path(rng, columns, height)
            if tuple(grid) in seen:
                continue
            seen.add(tuple(grid))
            rows.append({"a": GRID_PATTERN_IDS[len(rows)], "b": columns, "c": height, "d": first, "e": last, "f": grid})
            made += 1
    return rows


def write_grid_patterns():
    path = MASTER / "work_grid_maze_1_pattern.json"
    table = json.loads(path.read_text(encoding="utf-8"))
    table["m_all"] = replace_in_place(table["m_all"], grid_pattern_rows(), lambda r: r["a"], set(GRID_PATTERN_IDS))
    save(path, table)


def text_cell_source(component, font):
    return {"name": "CellSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
        {"type": component, "m_text": {"node": "CellSource/Text", "component": "TextMesh"}}],
        "children": [{"name": "Text", "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": font, "m_color": [0.23, 0.25, 0.29, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.5, 1.6], "m_sortingOrder": 6},
            {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}]}]}


def how_to_count_template():
    body = {"name": "NumberHowToCountMaze1", "components": [{
        "type": "NumberHowToCountMaze1Controller", "m_coreController": {"node": "Grid", "component": "GridSequenceMazeCore1Controller"},
        "m_mazeCellSource": {"node": "CellSource", "component": "NumberHowToCountMaze1MazeCell"},
        "m_spriteRenderer": {"node": "Thing", "component": "SpriteRenderer"},
        "m_overrideScale": 0.7}],
        "children": [{"template": "Work/Common/GridMaze/GridSequenceMazeCore1", "name": "Grid", "position": [1.2, -0.5, 0], "scale": [COUNT_MAZE_SCALE, COUNT_MAZE_SCALE, 1]},
                     {"name": "Thing", "position": [-7.6, 1.9, 0], "scale": [1.3, 1.3, 1], "components": [
                         {"type": "SpriteRenderer", "m_sortingOrder": 6}]},
                     text_cell_source("NumberHowToCountMaze1MazeCell", HOW_TO_COUNT_FONT)]}
    head = ("// The counting-word maze task, written by scripts/maze-works/number-mazes.py: the thing to count at the top\n"
            "// left, the generated-path grid maze core, and one counting word per grid place copied from the hidden CellSource.\n")
    return head + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def up_to_ten_template():
    cell = {"name": "CellSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
        {"type": "NumberUpToTenMaze1MazeCell", "m_spriteRendererParent": {"node": "CellSource/Pictures"},
         "m_spriteRendererSource": {"node": "CellSource/Pictures/Picture", "component": "SpriteRenderer"}}],
        "children": [
            {"name": "Pictures", "components": [{"type": "TweenSpriteCorrect"}], "children": [
                {"name": "Picture", "active": False, "components": [{"type": "SpriteRenderer", "m_sortingOrder": 6}]}]},
            {"name": "Checkmark", "active": False, "position": [0.9, -0.9, 0], "scale": [0.45, 0.45, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20}, {"type": "TweenCheckmark"}]}]}
    body = {"name": "NumberUpToTenMaze1", "components": [{
        "type": "NumberUpToTenMaze1Controller", "m_coreController": {"node": "Maze", "component": "GridMazeCore1Controller"},
        "m_mazeCellSource": {"node": "CellSource", "component": "NumberUpToTenMaze1MazeCell"},
        "m_maxColumnRowData": {"column": 3, "row": 3}, "m_maxColumnRowDataTen": {"column": 4, "row": 4},
        "m_layoutSpacing": 0.62, "m_layoutSpacingTen": 0.5, "m_scale": 0.26, "m_scaleTen": 0.21}],
        "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Maze", "position": [0, -0.4, 0], "scale": [COUNT_MAZE_SCALE, COUNT_MAZE_SCALE, 1]}, cell]}
    head = ("// The count maze task, written by scripts/maze-works/number-mazes.py: the grid maze core of a stored layout,\n"
            "// and one group of fruit pictures per grid place copied from the hidden CellSource.\n")
    return head + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def main():
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    (TEMPLATES / "NumberMaze1.template.json").write_text(step_template(), encoding="utf-8")
    save(MASTER / "work_number_maze_1.json",
         {"source": f"{WRITER}: the number step maze tasks, rising steps first, then falling ones, larger grids mission by mission",
          "m_all": step_rows()})
    (TEMPLATES / "NumberHowToCountMaze1.template.json").write_text(how_to_count_template(), encoding="utf-8")
    (TEMPLATES / "NumberUpToTenMaze1.template.json").write_text(up_to_ten_template(), encoding="utf-8")
    save(MASTER / "work_number_how_to_count_maze_1.json",
         {"source": f"{WRITER}: the counting-word maze tasks, one counter a mission on grids of up to ten cells",
          "m_all": how_to_count_rows()})
    save(MASTER / "work_number_up_to_ten_maze_1.json",
         {"source": f"{WRITER}: the count maze tasks, the asked count rising mission by mission, the others one or two away",
          "m_all": up_to_ten_rows()})
    write_grid_patterns()
    write_work_rows(WORKS, "たしざん", FOLDER, FOLDER_TITLE)
    write_maze_rows(*number_maze_kinds())
    write_subtract_works()

if __name__ == "__main__":
    main()
