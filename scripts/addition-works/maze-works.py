#!/usr/bin/env python3
"""Writes the addition maze works: their task templates, task tables, catalogue, pattern, mission and
title-voice rows, and their menu folder. Run again after editing the tables below; rows of these works
are replaced, everything else in the tables is kept.

    scripts/addition-works/maze-works.py
"""
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import MASTER, ROOT, header_voice, save, script_module, title, write_kind_rows, write_template  # noqa: E402

add_works = script_module(HERE / "add-works.py")

TEMPLATES = ROOT / "Resources/Work/Common/NumberAdditionMaze"
NO_ZERO_PROBLEMS = "Master/work_number_addition_no_zero_pattern"
SHARED_PROBLEMS = "Master/work_number_addition_1_pattern"
CARRY_PROBLEMS = "Master/work_number_addition_carry_up_pattern"
# Three numbers from 1 to 9 with a sum up to 18, written here (stored fields only).
THREE_PROBLEMS = "Master/work_number_addition_three_1_pattern"
# Sums up to a hundred without carrying (stored fields only): tens and tens, and a two-digit number and
# a one-digit one whose ones stay within nine.
HUNDRED_PROBLEMS = "Master/work_number_addition_up_to_hundred_pattern"
FOLDER = "addition_maze"
# Text sizes of the cells: a whole formula of two two-digit addends or three addends fits the first; the text keeps
# clear of the road joints on the cell edges.
CORE_FONT = 4.8
RESULT_FONT = 7
TEXT_WIDTH = 2.0
# The grid maze core's own scales leave the work area mostly empty; the whole core is drawn larger.
CORE_SCALE = 1.5

# (work id, controller, core, task table, formula table, title, description, voice number, level); the three-number
# maze's number is the library's (358 is a title voice a task's title plays)
WORKS = [
    ("number_addition_maze_1", "NumberAdditionMaze1", "NumberAdditionMazeCore1", "Master/work_number_addition_maze_1", NO_ZERO_PROBLEMS,
     "たしざん\nめいろ", "こたえが  ただしい  たしざんを  なぞって  ゴールまで  すすもう", 350, 1),
    ("number_addition_carry_up_maze_1", "NumberAdditionCarryUpMaze1", "NumberAdditionMazeCore1", "Master/work_number_addition_carry_up_maze_1",
     CARRY_PROBLEMS, "くりあがり\nめいろ", "くりあがりの  たしざんで  こたえが  ただしい  ものを  なぞろう", 351, 3),
    ("number_addition_of_ten_maze_1", "NumberAdditionOfTenMaze1", "NumberAdditionMazeCore1", "Master/work_number_addition_of_ten_maze_1",
     SHARED_PROBLEMS, "10の  たしざん\nめいろ", "10と  いくつや  10に  なる  たしざんで  ただしい  ものを  なぞろう", 352, 2),
    ("number_addition_up_to_twenty_maze_1", "NumberAdditionUpToTwentyMaze1", "NumberAdditionMazeCore1",
     "Master/work_number_addition_up_to_twenty_maze_1", SHARED_PROBLEMS, "20まで\nめいろ", "20までの  たしざんで  こたえが  ただしい  ものを  なぞろう", 353, 2),
    ("number_addition_result_maze_1", "NumberAdditionResultMaze1", "NumberAdditionResultMazeCore1", "Master/work_number_addition_result_maze_1",
     NO_ZERO_PROBLEMS, "こたえの\nめいろ", "こたえが  その  かずに  なる  たしざんを  なぞって  ゴールまで  すすもう", 354, 1),
    ("number_addition_three_maze_1", "NumberAdditionThreeMaze1", "NumberAdditionMazeCore1", "Master/work_number_addition_three_maze_1",
     THREE_PROBLEMS, "みっつの  たしざん\nめいろ", "みっつの  かずの  たしざんで  こたえが  ただしい  ものを  なぞろう", None, 2),
    ("number_addition_three_carry_up_maze_1", "NumberAdditionThreeCarryUpMaze1", "NumberAdditionMazeCore1",
     "Master/work_number_addition_three_carry_up_maze_1", THREE_PROBLEMS, "みっつの  くりあがり\nめいろ",
     "みっつの  かずの  くりあがりの  たしざんで  ただしい  ものを  なぞろう", 359, 3),
    ("number_addition_three_result_maze_1", "NumberAdditionThreeResultMaze1", "NumberAdditionResultMazeCore1",
     "Master/work_number_addition_three_result_maze_1", THREE_PROBLEMS, "みっつの  こたえの\nめいろ",
     "こたえが  その  かずに  なる  みっつの  かずの  たしざんを  なぞろう", 360, 2),
    ("number_addition_up_to_hundred_maze_1", "NumberAdditionUpToHundredMaze1", "NumberAdditionMazeCore1",
     "Master/work_number_addition_up_to_hundred_maze_1", HUNDRED_PROBLEMS, "100まで\nめいろ",
     "100までの  おおきな  かずの  たしざんで  こたえが  ただしい  ものを  なぞろう", 363, 3),
]
# The addition mazes are rows of their core (Resources/Work/Rows/number_mazes.json, beside the number
# mazes): "rule" which formula rows a task row keeps, "formula" two or three addends.
ROWS_FILE = ROOT / "Resources/Work/Rows/number_mazes.json"
FIRST_AND_TOTALS = {"NumberAdditionOfTenMaze1", "NumberAdditionUpToTwentyMaze1"}
FORMULA_PARAM = {"type": "choice", "choices": ["two_numbers", "three_numbers"], "default": "two_numbers"}
FORMULA_TABLES = "WorkNumberAddition1PatternMaster or WorkNumberAdditionThree1PatternMaster, by formula"
MAZE_KINDS = [
    {"kind": "NumberAdditionMazeCore1", "comment": "A grid maze of whole additions; the road runs through the right ones.",
     "template": "Work/Common/NumberAdditionMaze/NumberAdditionMazeCore1",
     "params": {"rule": {"type": "choice", "choices": ["pattern_totals", "first_and_totals"]}, "formula": FORMULA_PARAM},
     "tables": {"tasks": "WorkTaskMazeMaster, or WorkNumberAdditionOfTenMaze1Master (first addends and totals), by rule", "formulas": FORMULA_TABLES},
     "title": {"default": title("<style=em>こたえが  ただしい  たしざん</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう",
                                header_voice("こたえが  ただしい  たしざんを  なぞって  ゴールまで  すすもう"))}},
    {"kind": "NumberAdditionResultMazeCore1", "comment": "A grid maze of additions without totals; the road runs through those making the total.",
     "template": "Work/Common/NumberAdditionMaze/NumberAdditionResultMazeCore1", "params": {"formula": FORMULA_PARAM},
     "tables": {"tasks": "WorkTaskMazeMaster", "formulas": FORMULA_TABLES},
     "title": {"values": ["total"], "default": title("こたえが  {total|em} になる  たしざんを  なぞって\n<style=em>ゴール</style>まで  すすもう",
                                                      header_voice("こたえが"), "{total}", header_voice("に  なる  たしざんを  なぞって  ゴールまで  すすもう"))}},
]


def maze_row(work):
    work_id, controller, core, tasks, formulas = work[:5]
    params = {}
    if core == "NumberAdditionMazeCore1":
        params["rule"] = "first_and_totals" if controller in FIRST_AND_TOTALS else "pattern_totals"
    if formulas == THREE_PROBLEMS:
        params["formula"] = "three_numbers"
    return {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": core, "params": params, "tables": {"tasks": tasks, "formulas": formulas}}


def write_maze_rows(works):
    """The rows file: these kinds and rows replaced, the number mazes' kept."""
    doc = json.loads("\n".join(line for line in ROWS_FILE.read_text(encoding="utf-8").splitlines() if not line.startswith("//")))
    head = "\n".join(line.removeprefix("// ") for line in ROWS_FILE.read_text(encoding="utf-8").splitlines() if line.startswith("//"))
    # Both in place, so a rerun after the number mazes' script keeps the file's order.
    ours = {k["kind"]: k for k in MAZE_KINDS}
    doc["kinds"] = [ours.pop(k["kind"]) if k["kind"] in ours else k for k in doc["kinds"]] + list(ours.values())
    rows = {r["id"]: r for r in (maze_row(w) for w in works)}
    doc["rows"] = [rows.pop(r["id"]) if r["id"] in rows else r for r in doc["rows"]] + list(rows.values())
    write_kind_rows(ROWS_FILE.name, head, doc["kinds"], doc["rows"])


# Controllers whose formula table is not shipped yet: their templates are written, with no task table,
# catalogue row or missions.
TEMPLATE_ONLY = []

# Mission n (1 to 10) of each table: (column, row, totals) or, with first addends, (column, row, firsts,
# totals). The formula rows kept must be at least the grid's cells (maze core 1 shows each once).
MAZE_TASKS = [(3, 3, [4, 5, 6]), (3, 3, [5, 6, 7]), (4, 3, [6, 7, 8]), (4, 3, [7, 8, 9]), (4, 4, [8, 9, 10]),
              (4, 3, [4, 5, 6, 7]), (4, 4, [6, 7, 8, 9]), (4, 4, [5, 6, 7, 8, 9, 10]), (4, 4, [3, 4, 5, 6, 7, 8, 9, 10]),
              (4, 4, [2, 3, 4, 5, 6, 7, 8, 9, 10])]
CARRY_TASKS = [(3, 3, [10, 11, 12]), (3, 3, [11, 12, 13]), (4, 3, [12, 13, 14]), (4, 3, [13, 14, 15]), (4, 3, [14, 15, 16]),
               (4, 4, [10, 11, 12, 13]), (4, 4, [13, 14, 15, 16]), (4, 4, [10, 11, 12, 13, 14]), (4, 3, [14, 15, 16, 17, 18]),
               (4, 4, [10, 11, 12, 13, 14, 15, 16, 17, 18])]
TEN_AND = (3, 3, [10], list(range(11, 20)))
MAKE_TEN = (4, 4, list(range(1, 10)), [9, 10, 11])
OF_TEN_TASKS = [TEN_AND, TEN_AND, TEN_AND, MAKE_TEN, MAKE_TEN, MAKE_TEN, TEN_AND, MAKE_TEN, TEN_AND, MAKE_TEN]
TWENTY_TASKS = [(3, 3, [11, 12, 13], [14, 15, 16]), (3, 3, [11, 12, 13], [15, 16, 17]), (3, 3, [12, 13, 14], [16, 17, 18]),
                (3, 3, [13, 14, 15], [17, 18, 19]), (4, 3, [11, 12, 13, 14], [15, 16, 17, 18]), (4, 4, [11, 12, 13, 14], [15, 16, 17, 18]),
                (4, 4, [12, 13, 14, 15], [16, 17, 18, 19]), (4, 4, [11, 12, 13, 14, 15], [16, 17, 18, 19]),
                (4, 4, [10, 11, 12, 13, 14], [15, 16, 17, 18, 19]), (4, 4, [11, 12, 13, 14, 15, 16], [17, 18, 19, 20])]
# The result maze asks one total; its road may repeat formulas, the cells off it need totals a step away.
RESULT_TASKS = [(3, 3, [4, 5]), (3, 3, [5, 6]), (3, 3, [6, 7]), (4, 3, [7, 8]), (4, 3, [8, 9]), (4, 3, [4, 5, 6]),
                (4, 3, [6, 7, 8]), (4, 4, [7, 8, 9]), (4, 4, [4, 5, 6, 7, 8, 9]), (4, 4, [3, 4, 5, 6, 7, 8, 9])]

THREE_TASKS = [(3, 3, [4, 5, 6]), (3, 3, [5, 6, 7]), (4, 3, [6, 7, 8]), (4, 3, [7, 8, 9]), (4, 4, [8, 9, 10]),
               (4, 4, [5, 6, 7, 8]), (4, 4, [7, 8, 9, 10]), (4, 4, [4, 5, 6, 7, 8, 9, 10]), (4, 4, [6, 7, 8, 9, 10]),
               (4, 4, [3, 4, 5, 6, 7, 8, 9, 10])]
THREE_CARRY_TASKS = [(3, 3, [11, 12, 13]), (3, 3, [12, 13, 14]), (4, 3, [13, 14, 15]), (4, 3, [14, 15, 16]), (4, 4, [15, 16, 17]),
                     (4, 4, [11, 12, 13, 14]), (4, 4, [14, 15, 16, 17, 18]), (4, 4, [11, 12, 13, 14, 15, 16]),
                     (4, 4, [13, 14, 15, 16, 17, 18]), (4, 4, list(range(11, 19)))]
THREE_RESULT_TASKS = [(3, 3, [5, 6]), (3, 3, [6, 7]), (3, 3, [7, 8]), (4, 3, [8, 9]), (4, 3, [9, 10]), (4, 3, [5, 6, 7]),
                      (4, 3, [7, 8, 9]), (4, 4, [8, 9, 10]), (4, 4, [5, 6, 7, 8, 9, 10]), (4, 4, [4, 5, 6, 7, 8, 9, 10])]

# Tens and tens first, then tens and ones, then both mixed; every total keeps at least the grid's cells.
HUNDRED_TASKS = [(3, 3, [30, 40, 50]), (3, 3, [50, 60, 70]), (4, 3, [70, 80, 90]), (4, 4, [80, 90, 100]), (3, 3, [23, 24, 25, 26]),
                 (4, 3, [35, 36, 37, 38]), (4, 4, [46, 47, 48, 49]), (4, 4, [57, 58, 59, 67, 68, 69]), (4, 4, [60, 70, 80, 90, 100]),
                 (4, 4, [36, 37, 38, 47, 48, 49, 57, 58, 59])]

TASK_TABLES = {
    "work_number_addition_maze_1": (MAZE_TASKS, "the additions within ten of two numbers from 1; mission n of ten asks totals that "
                                                "rise with n on grids from 3 x 3 to 4 x 4, the last missions mixing them"),
    "work_number_addition_carry_up_maze_1": (CARRY_TASKS, "the carrying additions; mission n of ten asks totals from 10 to 18 that rise "
                                                          "with n on grids from 3 x 3 to 4 x 4, the last missions mixing them"),
    "work_number_addition_of_ten_maze_1": (OF_TEN_TASKS, "the additions with ten: ten and one more number (first addend 10, totals "
                                                         "11 to 19) in turn with making ten (first addends 1 to 9, totals 9 to 11)"),
    "work_number_addition_up_to_twenty_maze_1": (TWENTY_TASKS, "the additions up to twenty of a number from 10 and a small one; "
                                                               "mission n of ten asks first addends and totals that rise with n"),
    "work_number_addition_three_maze_1": (THREE_TASKS, "the additions of three numbers from 1 within ten; mission n of ten "
                                                       "asks totals that rise with n on grids from 3 x 3 to 4 x 4"),
    "work_number_addition_three_carry_up_maze_1": (THREE_CARRY_TASKS, "the additions of three numbers from 1 to 9 with totals from 11 "
                                                                      "to 18; mission n of ten asks totals that rise with n"),
    "work_number_addition_three_result_maze_1": (THREE_RESULT_TASKS, "the totals the three-number result maze asks, within ten; "
                                                                     "every total has additions and additions a step away"),
    "work_number_addition_up_to_hundred_maze_1": (HUNDRED_TASKS, "the additions up to a hundred without carrying; mission n of ten "
                                                                 "asks tens and tens, then tens and ones, then both mixed"),
    "work_number_addition_result_maze_1": (RESULT_TASKS, "the totals the result maze asks, within ten; every total has additions "
                                                         "of two numbers from 1 and additions a step away"),
}


def hundred_problems():
    out = []
    for total in range(11, 101):
        if total % 10 == 0:
            out += [(a, total - a) for a in range(total - 10, 9, -10)]
        else:
            out += [(total - b, b) for b in range(1, total % 10 + 1)]
    return out


def task_rows(missions):
    rows = []
    for mission, task in enumerate(missions):
        for k in range(5):
            row = {"a": mission * 5 + k + 1, "b": task[0], "c": task[1]}
            if len(task) == 4:
                row["d"], row["e"] = task[2], task[3]
            else:
                row["d"] = task[2]
            rows.append(row)
    return rows


def template(controller, core, tables):
    first = {"type": f"{controller}Controller", "m_coreController": {"node": "Core", "component": f"{core}Controller"}}
    if tables:
        first["m_masterTable"], first["m_formulaMasterTable"] = tables
    body = {"name": controller, "components": [first], "children": [{"template": f"Work/Common/NumberAdditionMaze/{core}", "name": "Core"}]}
    head = (f"// The task of the maze work {controller}: the controller keeps the formula rows its task allows, the\n"
            f"// core {core} lays out the maze. Written by scripts/addition-works/maze-works.py.\n")
    return head, body


def core_template(core, cell, font, extra, about):
    # The cell source stays hidden beside the grid maze; the core clones it under the maze's parent.
    source = {"name": "CellSource", "active": False,
              "components": [{"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
                             {"type": cell, "m_formulaText": {"node": "CellSource/Text", "component": "TextMesh"}}],
              "children": [{"name": "Text", "components": [
                  {"type": "TextMesh", "m_text": "", "m_fontSize": font, "m_color": [0.23, 0.25, 0.29, 1], "m_horizontalAlignment": "Center",
                   "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [TEXT_WIDTH, 1.6], "m_sortingOrder": 3},
                  {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}]}]}
    body = {"name": core, "scale": [CORE_SCALE, CORE_SCALE, 1],
            "components": [dict({"type": f"{core}Controller", "m_coreController": {"node": "Maze", "component": "GridMazeCore1Controller"},
                                 "m_mazeCellSource": {"node": "CellSource", "component": cell},
                                 "m_gridPatternMasterTable": "Master/work_grid_maze_1_pattern"}, **extra)],
            "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Maze"}, source]}
    head = (f"// {about}: the core clones CellSource into the grid maze Maze, one cell per grid place, and hands them to\n"
            f"// the grid maze core. Written by scripts/addition-works/maze-works.py.\n")
    return head, body


def main():
    for name, (missions, source) in TASK_TABLES.items():
        save(MASTER / f"{name}.json", {"source": f"written for this project by scripts/addition-works/maze-works.py: {source} (ids 1-50)",
                                       "m_all": task_rows(missions)})
    write_template(TEMPLATES / "NumberAdditionMazeCore1.template.json",
                   *core_template("NumberAdditionMazeCore1", "NumberAdditionMazeCore1MazeCell", CORE_FONT, {}, "The addition maze of whole formulas"))
    write_template(TEMPLATES / "NumberAdditionResultMazeCore1.template.json",
                   *core_template("NumberAdditionResultMazeCore1", "NumberAdditionResultMazeCore1MazeCell", RESULT_FONT, {"m_overrideScale": 1.25},
                                  "The addition maze of one total"))
    save(MASTER / "work_number_addition_three_1_pattern.json", {
        "source": "written for this project by scripts/addition-works/maze-works.py: the additions of three numbers from 1 to 9 "
                  "with a sum up to 18, by first, second and third number",
        "m_all": [{"a": a, "b": b, "c": c, "d": a + b + c, "e": [a, b, c], "f": [a, b, c, a + b + c]}
                  for a in range(1, 10) for b in range(1, 10) for c in range(1, 10) if a + b + c <= 18]})
    save(MASTER / "work_number_addition_up_to_hundred_pattern.json", {
        "source": "written for this project by scripts/addition-works/maze-works.py: the additions up to a hundred without carrying, "
                  "by sum: tens and tens, and a two-digit number and a one-digit one; rows as in work_number_addition_1_pattern",
        "m_all": [{"a": a, "b": b, "c": a + b} for a, b in hundred_problems()]})
    for controller, core in TEMPLATE_ONLY:
        write_template(TEMPLATES / f"{controller}.template.json", *template(controller, core, None))

    write_menu_rows(WORKS, FOLDER, "たしざん\nめいろ")
    write_maze_rows(WORKS)


def write_menu_rows(works, folder_id, folder_title):
    """The catalogue, mission, folder and title-voice rows of works (rows of the WORKS shape) by the
    library's writer; the works are rows (write_maze_rows), so they have no pattern rows."""
    add_works.write_works([add_works.record(w[0], None, w[5], w[6], w[7], w[8]) for w in works], folder_id, folder_title)


if __name__ == "__main__":
    main()
