#!/usr/bin/env python3
"""The two-digit subtraction works: their task tables, menu folders, title voices and thumbnails' marks,
and the rows of the works on the two-digit cores 1, 2 and 16, the within-nineteen line screen and the
borrowing works on the written subtraction cores. Run again after editing; rows of other works are kept.

    scripts/subtract-works/two-digit-works.py

The other two-digit scripts import it for what the works share:

    two_digit = script_module(HERE / "two-digit-works.py")
    work = two_digit.work("NumberSubtractCarryDown3Controller", "NumberSubtractTwoDigitCore3", "carry_down",
                          {"picker": "carry_down_no_9", "line": "minuend_8"}, "...", "...")
    two_digit.write(works, kinds, "number_subtract_two_digit_line")

write() writes the works' rows file and, by the library's writer, their catalogue, mission and title-voice
rows and their places in the six folders the scripts share.
"""
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import by_number, header_voice, kazu_header, title  # noqa: E402

ROWS_HEAD = ["The two-digit subtraction works that are rows of a kind (the cores of the family and their pickers).",
             "Written by scripts/subtract-works/two-digit-works.py and the scripts that import it."]


# The menu folders, in menu order, with the works of each in their fixed order.
# The six folders the family's scripts share, by the family a work id names (number_subtract_<family>_<n>):
# each lists its works in the order of their numbers.
FOLDERS = {
    "carry_down": "くりさがりの\nひきざん",
    "up_to_nineteen": "19までの\nひきざん",
    "up_to_hundred": "100までの\nひきざん",
    "ten_new": "10の\nひきざん",
    "round_number": "なんじゅうの\nひきざん",
    "three_new": "3つの  かずの\nひきざん",
}


def family_of(work_id):
    return work_id.removeprefix("number_subtract_").rsplit("_", 1)[0]


def work_id(controller):
    """number_subtract_carry_down_1 for NumberSubtractCarryDown1Controller."""
    name = controller.removesuffix("Controller")
    out = []
    for i, c in enumerate(name):
        if c.isupper() and i:
            out.append("_")
        elif c.isdigit() and i and not name[i - 1].isdigit():
            out.append("_")
        out.append(c.lower())
    return "".join(out)


# The task tables (Resources/Master/<name>.json, task rows WorkTaskPatternMaster: a task id and its
# pattern ids) and the problems they draw from.
CARRY_DOWN = {"tasks": "Master/work_number_subtract_carry_down", "problems": "Master/work_number_subtract_carry_down_pattern"}
UP_TO_NINETEEN = {"tasks": "Master/work_number_subtract_up_to_nineteen", "problems": worklib.SUBTRACT_PROBLEMS}
UP_TO_HUNDRED = {"tasks": "Master/work_number_subtract_up_to_hundred", "problems": "Master/work_number_subtract_up_to_hundred_pattern"}
TEN_NEW = {"tasks": "Master/work_number_subtract_ten_new", "problems": worklib.SUBTRACT_PROBLEMS}
TEN_NEW_TAKE_TEN = {"tasks": "Master/work_number_subtract_ten_new_take_ten", "problems": worklib.SUBTRACT_PROBLEMS}
TEN_NEW_OVER_TEN = {"tasks": "Master/work_number_subtract_ten_new_over_ten", "problems": worklib.SUBTRACT_PROBLEMS}
# Which tables a picker reads.
TABLES = {"carry_down": CARRY_DOWN, "carry_down_no_9": CARRY_DOWN, "carry_down_pair": CARRY_DOWN,
          "up_to_nineteen": UP_TO_NINETEEN, "up_to_nineteen_pair": UP_TO_NINETEEN,
          "up_to_hundred": UP_TO_HUNDRED, "up_to_hundred_on_line": UP_TO_HUNDRED,
          "ten_new": TEN_NEW, "ten_new_pair": TEN_NEW, "ten_new_take_ten": TEN_NEW_TAKE_TEN, "ten_new_over_ten": TEN_NEW_OVER_TEN}

# Borrowing: a pattern id is a subtrahend (2 to 9, the shipped borrowing problems' range). Every row keeps
# a subtrahend besides 9 (the line from m - 8) and besides 2 (the pair: 2 is taken from 11 only), and every
# subtrahend but 2 has two minuends.
# The rising rows of the borrowing and ten tables hold three values: two give fewer than five problems at
# times (9 and 8 borrowed, 12 and 13 with ten), and a mission asks none twice. The within-nineteen table's
# first row holds three values for the same reason. The borrowing table's first row holds four: the pair
# screen leaves 2 out, and 3 and 4 alone make four pairs for five tasks (11 and 12 less 3, two of 11 to 13
# less 4).
CARRY_DOWN_TASKS = [[2, 3, 4, 5], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [7, 8, 9], [2, 3, 4, 5], [6, 7, 8, 9], list(range(2, 10))]
# Within nineteen: a pattern id is a minuend, from 12: 11 leaves more than ten only when nothing is taken.
# Every row's minuends share the subtrahend 1, so the pair screen always has one to draw.
UP_TO_NINETEEN_TASKS = [[12, 13, 14, 15], [13, 14, 15], [14, 15, 16], [15, 16, 17], [16, 17], [17, 18], [18, 19], [12, 13, 14, 15], [15, 16, 17, 18, 19],
                        list(range(12, 20))]
# Within one hundred: a pattern id / 10 is the minuend's tens digit.
UP_TO_HUNDRED_TASKS = [[20], [30], [40], [50], [60], [70], [80], [90], [20, 30, 40, 50], [20, 30, 40, 50, 60, 70, 80, 90]]
# Ten: a pattern id is a minuend. 10 taken or 10 left from 11 to 20; 10 taken leaving less than ten from
# 11 to 19, one problem a minuend, so every mission lists five at least; more than ten taken leaving 1 to 9
# from 12 to 19 (both numbers on the line from 11 to 19).
TEN_NEW_TASKS = [[11, 12, 13], [12, 13, 14], [13, 14, 15], [14, 15, 16], [15, 16, 17], [16, 17, 18], [17, 18, 19], [18, 19, 20], [11, 12, 13, 14, 15],
                 list(range(11, 21))]
TEN_NEW_TAKE_TEN_TASKS = [list(range(11, 16)), list(range(12, 17)), list(range(13, 18)), list(range(14, 19)), list(range(15, 20)), list(range(14, 20)),
                          list(range(13, 20)), list(range(12, 20)), list(range(11, 16)), list(range(11, 20))]
TEN_NEW_OVER_TEN_TASKS = [[12, 13, 14], [13, 14], [14, 15], [15, 16], [16, 17], [17, 18], [18, 19], [12, 13, 14, 15], [15, 16, 17, 18, 19],
                          list(range(12, 20))]
TASK_TABLES = [
    ("work_number_subtract_carry_down", CARRY_DOWN_TASKS,
     "the tasks of the borrowing works; a pattern id is a subtrahend of the borrowing problems (2 to 9), every row keeping one "
     "besides 9 and besides 2"),
    ("work_number_subtract_up_to_nineteen", UP_TO_NINETEEN_TASKS,
     "the tasks of the works within nineteen; a pattern id is a minuend from 12 to 19, every row's minuends keeping a result "
     "above ten with the subtrahend 1"),
    ("work_number_subtract_up_to_hundred", UP_TO_HUNDRED_TASKS,
     "the tasks of the works within one hundred; a pattern id divided by ten is the minuend's tens digit"),
    ("work_number_subtract_ten_new", TEN_NEW_TASKS, "the tasks of the works with ten; a pattern id is a minuend from 11 to 20"),
    ("work_number_subtract_ten_new_take_ten", TEN_NEW_TAKE_TEN_TASKS,
     "the tasks of the work that takes 10 away leaving less than ten; a pattern id is a minuend from 11 to 19"),
    ("work_number_subtract_ten_new_over_ten", TEN_NEW_OVER_TEN_TASKS,
     "the tasks of the work that takes more than ten leaving 1 to 9; a pattern id is a minuend from 12 to 19"),
]


def write_task_tables():
    for name, per_mission, what in TASK_TABLES:
        worklib.save_table(name, f"written for this project by scripts/subtract-works/two-digit-works.py: {what}; mission n of ten "
                                 "rising with n, the last missions mixing them (ids 1-50)",
                           worklib.task_rows(per_mission, lambda ids: [ids]))


# The thumbnails' marks (make-catalogue.py reads them).
THUMBNAIL_MARKS = {"subtract_carry_down": "13-5", "subtract_up_to_nineteen": "15-3", "subtract_up_to_hundred": "45-3",
                   "subtract_ten_new": "15-10", "subtract_round_number": "50-20", "subtract_three_new": "9-3-2"}


def thumbnail_labels():
    """A formula of its family on every work's card, different for works side by side."""
    marks = {
        "carry_down": [f"1{k % 8 + 1}-{k % 8 + 2 + k // 8}" for k in range(15)],
        "up_to_nineteen": [f"{14 + k % 6}-{k % 3 + 1 + k // 6}" for k in range(10)],
        "up_to_hundred": [f"{2 + k % 8}{5 + k // 8}-{1 + k % 4}" for k in range(10)],
        "ten_new": ["15-10", "14-4", "16-10", "17-7", "18-10", "13-3", "15-12"],
        "round_number": [f"{a}0-{b}0" for a, b in [(5, 2), (6, 3), (7, 4), (8, 5), (9, 6), (4, 1), (6, 2), (7, 3), (8, 4), (9, 5)]],
        "three_new": ["9-3-2", "8-2-1", "7-4-1", "6-2-2", "9-5-3"],
    }
    labels = dict(THUMBNAIL_MARKS)
    # A work's mark goes by its place in its folder, as the menu shows it.
    folders = {r["a"]: r["d"] for r in worklib.load(worklib.MASTER / "work_folder.json")["m_all"]}
    for family in FOLDERS:
        for k, wid in enumerate(folders.get(f"subtract_{family}", [])):
            labels[wid] = marks[family][k]
    return labels


def work(controller, kind, tables, params, title, description, level=2, row_title=None):
    """A work of the family as a row of kind (worklib.row_work), its id from the controller name."""
    return worklib.row_work(work_id(controller), title, description, level, worklib.kind_row(controller, kind, tables, params, row_title))


def write_folders(works):
    """The works (records) in the six folders, which the family's scripts share: each folder of the family its
    works' ids name, keeping the other scripts' works, all in the order of their numbers."""
    for family, title in FOLDERS.items():
        members = [w.work_id for w in works if family_of(w.work_id) == family]
        if members:
            worklib.write_works(works, f"subtract_{family}", title, members=members, shared=True, folder_order=by_number)


def write(works, kinds, rows_name):
    """works: (record, row) pairs of work()."""
    worklib.save_rows(kinds, {w.work_id: w.row for w in works}, name=rows_name, head=ROWS_HEAD)
    write_folders([w.work for w in works])


LINE_PARAMS = {"line": {"type": "choice", "choices": ["minuend", "minuend_8", "tens", "fixed"]},
               "line_start": {"type": "int", "min": 0, "max": 99, "default": 0}, "line_end": {"type": "int", "min": 0, "max": 99, "default": 0}}
TASK_PROBLEM_TABLES = {"tasks": "WorkTaskPatternMaster", "problems": "WorkNumberSubtract1PatternMaster"}
SMALLER_TITLE = {"values": ["left", "right"], "default": title("{left|em} より  {right|em} ちいさい  かずに  してね", "{left}", kazu_header("より"), "{right}", kazu_header("ちいさい  かずに  してね"))}
LINE_PICKERS = {"type": "choice", "choices": ["carry_down", "up_to_nineteen", "up_to_hundred_on_line"]}
KINDS = [
    {"kind": "NumberSubtractTwoDigitCore1", "comment": "Plus and minus move a number from left along the number line until it is the result; never a miss.",
     "template": "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore1", "params": {"picker": LINE_PICKERS, **LINE_PARAMS},
     "tables": TASK_PROBLEM_TABLES, "title": SMALLER_TITLE},
    {"kind": "NumberSubtractTwoDigitCore16", "comment": "Two formulas and their differences in another order, joined by lines; no title.",
     "template": "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore16",
     "params": {"picker": {"type": "choice", "choices": ["ten_new_pair"]}}, "tables": TASK_PROBLEM_TABLES,
     "title": {"default": title("")}},
    {"kind": "NumberSubtractUpToNineteen8", "comment": "A formula joined by a line to its difference, one of two; the pictures of the minuend lose the subtrahend's.",
     "template": "Work/Common/NumberSubtract/NumberSubtractUpToNineteen8",
     "params": {"picker": {"type": "choice", "choices": ["up_to_nineteen"]}}, "tables": TASK_PROBLEM_TABLES,
     "title": {"default": title("<style=em>ひきざん</style>の  こたえを  せんで  つなげてね", header_voice("ひきざんの  こたえを  せんで  つなげてね"))}},
    {"kind": "NumberSubtractTwoDigitCore2", "comment": "Number buttons around the result under a number line; the right one hops back from left to it.",
     "template": "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore2",
     "params": {"picker": LINE_PICKERS, **LINE_PARAMS, "choice_max": {"type": "int", "min": 2, "max": 100},
                "choice_count": {"type": "int", "min": 2, "max": 5}},
     "tables": TASK_PROBLEM_TABLES,
     "title": {"values": ["left", "right"], "default": title("{left|em} より  {right|em} ちいさい  かずを  えらんでね", "{left}", kazu_header("より"), "{right}", kazu_header("ちいさい  かずを  えらんでね"))}},
]

# Borrowing on a line from m - 9 to m, within nineteen on the line from 11 to 19, within one hundred on
# the line of the minuend's tens.
CARRY_DOWN_LINE = {"picker": "carry_down", "line": "minuend"}
UP_TO_NINETEEN_LINE = {"picker": "up_to_nineteen", "line": "fixed", "line_start": 11, "line_end": 19}
UP_TO_HUNDRED_LINE = {"picker": "up_to_hundred_on_line", "line": "tens"}
WORKS = [
    work("NumberSubtractCarryDown1Controller", "NumberSubtractTwoDigitCore1", CARRY_DOWN, CARRY_DOWN_LINE,
         "くりさがり\nへらして  みよう", "かずの  せんで  ひとつずつ  へらして  ちいさい  かずに  しよう"),
    work("NumberSubtractCarryDown2Controller", "NumberSubtractTwoDigitCore2", CARRY_DOWN, {**CARRY_DOWN_LINE, "choice_max": 19, "choice_count": 3},
         "くりさがり\nえらんで  みよう", "かずの  せんを  みて  ちいさい  かずを  えらぼう"),
    # The written borrowing works are rows of subtraction's written cores.
    work("NumberSubtractCarryDown14Controller", "NumberSubtractCore2", CARRY_DOWN, CARRY_DOWN_LINE,
         "くりさがり\nかいて  みよう", "かずの  せんを  みて  ちいさい  かずを  かこう"),
    work("NumberSubtractCarryDown15Controller", "NumberSubtractCore4", CARRY_DOWN, {"picker": "carry_down"},
         "くりさがり\nのこりを  かこう", "えを  とって  のこりの  かずを  かこう"),
    work("NumberSubtractUpToNineteen1Controller", "NumberSubtractTwoDigitCore1", UP_TO_NINETEEN, UP_TO_NINETEEN_LINE,
         "19までの  ひきざん\nへらして  みよう", "かずの  せんで  ひとつずつ  へらして  ちいさい  かずに  しよう"),
    work("NumberSubtractUpToNineteen2Controller", "NumberSubtractTwoDigitCore2", UP_TO_NINETEEN,
         {**UP_TO_NINETEEN_LINE, "choice_max": 19, "choice_count": 3},
         "19までの  ひきざん\nえらんで  みよう", "かずの  せんを  みて  ちいさい  かずを  えらぼう"),
    work("NumberSubtractTenNew1Controller", "NumberSubtractTwoDigitCore16", TEN_NEW, {"picker": "ten_new_pair"},
         "10の  ひきざん\nせんで  つなごう", "ひきざんの  しきと  こたえを  せんで  つなごう"),
    work("NumberSubtractUpToNineteen8Controller", "NumberSubtractUpToNineteen8", UP_TO_NINETEEN, {"picker": "up_to_nineteen"},
         "19までの  ひきざん\nせんで  つなごう", "ひきざんの  しきと  こたえを  せんで  つなごう"),
    work("NumberSubtractUpToHundred1Controller", "NumberSubtractTwoDigitCore1", UP_TO_HUNDRED, UP_TO_HUNDRED_LINE,
         "100までの  ひきざん\nへらして  みよう", "かずの  せんで  ひとつずつ  へらして  ちいさい  かずに  しよう"),
    work("NumberSubtractUpToHundred2Controller", "NumberSubtractTwoDigitCore2", UP_TO_HUNDRED, {**UP_TO_HUNDRED_LINE, "choice_max": 99, "choice_count": 5},
         "100までの  ひきざん\nえらんで  みよう", "かずの  せんを  みて  ちいさい  かずを  えらぼう"),
]


def main():
    write_task_tables()
    write(WORKS, KINDS, "number_subtract_two_digit")


if __name__ == "__main__":
    main()
