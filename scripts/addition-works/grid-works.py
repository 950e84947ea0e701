#!/usr/bin/env python3
"""Writes the addition-table works: their task tables (one per screen, below ten and up to nineteen),
their rows on the grid kinds shared with the subtraction grids (Resources/Work/Rows/number_addition_grid.json;
the kinds and their templates are written by scripts/subtract-works/formula-grid-works.py), the catalogue,
mission, folder and title-voice rows and the header voices of their titles. Rows it writes again keep
their place.

    python3 scripts/addition-works/grid-works.py

Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.
"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402
from work_rows import kazu_header, title  # noqa: E402

CATEGORY = "たしざん"
FOLDER = ("addition_grid", "たしざんの\nひょう")
# The problems: below ten the additions within ten of two numbers from 1 (no heading of 0); up to nineteen
# the additions of ten and more in missions 1 to 5 and the carrying additions of two digits from mission 6 on.
PROBLEMS = "Master/work_number_addition_no_zero_pattern"
UP_TO_TWENTY = "Master/work_number_addition_up_to_twenty_pattern"
CARRY_UP = "Master/work_number_addition_carry_up_pattern"

TAP, DRAG = "work_number_addition_grid_tap", "work_number_addition_grid_drag"
NINETEEN_TAP, NINETEEN_DRAG = "work_number_addition_grid_nineteen_tap", "work_number_addition_grid_nineteen_drag"

# Totals a task asks by mission, rising, the last missions mixing them. Below ten every total is at most 9:
# the drag screen deals no card of 10 and the written table asks one digit.
TOTALS = [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [5, 6, 7, 8, 9], [3, 5, 7, 9], [2, 4, 6, 8],
          [2, 3, 4, 5, 6, 7, 8, 9]]
# Up to nineteen: missions 1 to 5 the sums of ten and more with a digit (11 to 19), 6 to 10 the carrying sums (10 to 18).
NINETEEN_TOTALS = [[11, 12, 13], [12, 13, 14], [13, 14, 15], [14, 15, 16, 17], [15, 16, 17, 18, 19],
                   [10, 11, 12], [11, 12, 13], [12, 13, 14], [13, 14, 15, 16], [10, 11, 12, 13, 14, 15, 16, 17, 18]]
# (column, row) by mission: the first two missions a table of two cells, then 2 x 2.
SHAPES = [(2, 1), (1, 2)] + [(2, 2)] * 8
# Hidden cells of the drag screen by mission (never more than the table has); a card for each and two
# wrong ones, so no more than four cards stand in the column.
HIDDEN = [1, 1, 1, 1, 1, 2, 2, 2, 2, 2]


def hidden_of(mission, shape):
    return min(HIDDEN[mission], shape[0] * shape[1])


def task_rows(totals, answers):
    rows = []
    for mission in range(10):
        column, row = SHAPES[mission]
        answer = answers(mission, (column, row))
        for task in wr.task_ids(mission + 1):
            rows.append({"a": task, "b": totals[mission], "c": answer, "d": answer + 2, "e": column, "f": row})
    return rows


TABLES = {
    TAP: (TOTALS, lambda m, s: 1, "one asked cell and three buttons (works 1, 2 and 3)"),
    DRAG: (TOTALS, hidden_of, "one hidden cell in missions 1 to 5, two from 6 on, two wrong cards"),
    NINETEEN_TAP: (NINETEEN_TOTALS, lambda m, s: 1, "one asked cell and three buttons"),
    NINETEEN_DRAG: (NINETEEN_TOTALS, hidden_of, "one hidden cell in missions 1 to 5, two from 6 on, two wrong cards"),
}


LINE = "たてと  よこの  すうじを  "
# (shown title, spoken title: its header voice's words): "?" is read as はてな, the corner brackets are not read.
TITLES = {
    "tap": (LINE + "<style=em>たしたら</style>\n「<style=em>?</style>」に  はいる  すうじは  どれに  なるかな？",
            LINE + "たしたら  はてなに  はいる  すうじは  どれに  なるかな？"),
    "one": (LINE + "<style=em>たした  こたえ</style>を\nゆびで  うごかしてね", LINE + "たした  こたえを  ゆびで  うごかしてね"),
    "all": (LINE + "<style=em>たした  こたえ</style>を\n<style=em>すべて</style>  ゆびで  うごかしてね",
            LINE + "たした  こたえを  すべて  ゆびで  うごかしてね"),
    "wrong": (LINE + "<style=em>たした  こたえ</style>が\n<style=em>まちがっている</style>  すうじは  どれかな？",
              LINE + "たした  こたえが  まちがっている  すうじは  どれかな？"),
    "write": (LINE + "<style=em>たした</style>ときに\n「<style=em>?</style>」に  はいる  すうじを  かいて  こたえてね",
              LINE + "たした  ときに  はてなに  はいる  すうじを  かいて  こたえてね"),
}


def grid_title(key):
    text, spoken = TITLES[key]
    return title(text, kazu_header(spoken))


KIND_TITLES = {"NumberGridCore1": grid_title("tap"), "NumberGridCore2": grid_title("wrong"), "NumberGrid3": grid_title("write"),
               "NumberGridCore4": {"one": grid_title("one"), "all": grid_title("all")}}

# (work id, row name, kind, task table, up to nineteen, max number, title, description, title voice, level)
WORKS = [
    ("number_addition_grid_1", "NumberAdditionGrid1Controller", "NumberGridCore1", TAP, False, 10,
     "たしざんの\nひょう", "たしざんの  ひょうの  「?」に  はいる  かずを  えらぼう", 3050, 2),
    ("number_addition_grid_2", "NumberAdditionGrid2Controller", "NumberGridCore2", TAP, False, 10,
     "たしざんの\nまちがいさがし", "たしざんの  ひょうの  まちがいを  みつけよう", 3051, 2),
    ("number_addition_grid_3", "NumberAdditionGrid3Controller", "NumberGrid3", TAP, False, None,
     "たしざんの  ひょうに\nかずを  かこう", "たしざんの  ひょうの  「?」に  かずを  かこう", 3052, 2),
    ("number_addition_grid_4", "NumberAdditionGrid4Controller", "NumberGridCore4", DRAG, False, 9,
     "たしざんの  ひょうに\nかずを  いれよう", "たしざんの  ひょうに  かずを  うごかそう", 3053, 2),
    ("number_addition_grid_up_to_nineteen_1", "NumberAdditionGridUpToNineteen1Controller", "NumberGridCore1", NINETEEN_TAP, True, 20,
     "19までの\nたしざんの  ひょう", "19までの  たしざんの  ひょうの  「?」を  えらぼう", 3054, 3),
    ("number_addition_grid_up_to_nineteen_2", "NumberAdditionGridUpToNineteen2Controller", "NumberGridCore2", NINETEEN_TAP, True, 20,
     "19までの  たしざんの\nまちがいさがし", "19までの  たしざんの  ひょうの  まちがいを  みつけよう", 3055, 3),
    ("number_addition_grid_up_to_nineteen_4", "NumberAdditionGridUpToNineteen4Controller", "NumberGridCore4", NINETEEN_DRAG, True, 19,
     "19までの  たしざんの\nひょうに  いれよう", "19までの  たしざんの  ひょうに  かずを  うごかそう", 3056, 3),
]


def row_of(work):
    work_id, name, kind, tasks, nineteen, max_number = work[:6]
    params = {"sign": "plus", "sign_text": "+", "sum_limit": 20 if nineteen else 10}
    if max_number is not None:
        params["max_number"] = max_number
    first, later = (UP_TO_TWENTY, CARRY_UP) if nineteen else (PROBLEMS, PROBLEMS)
    # "fallback" is read by the subtraction picker only; the addition picker fails the task instead.
    tables = {"tasks": f"Master/{tasks}", "problems": first, "later_problems": later, "fallback": first}
    return {"id": f"{work_id}_1", "name": name, "kind": kind, "params": params, "tables": tables, "title": KIND_TITLES[kind]}


def main():
    for table, (totals, answers, what) in TABLES.items():
        wr.save(MASTER / f"{table}.json", {
            "source": f"written for this project: the tasks of the addition-table works, {what}; the totals rise with the "
                      "mission, the last missions mixing them; the first two missions a table of two cells, then 2 x 2 (ids 1-50)",
            "m_all": task_rows(totals, answers)})
    old = MASTER / "work_number_addition_grid_1.json"
    if old.exists():
        old.unlink()
    wr.write_kind_rows("number_addition_grid.json",
                       "The addition-table works: rows of the grid kinds shared with the subtraction grids (declared in\n"
                       "number_subtract.json); the sign \"plus\" has the addition picker draw the task, \"sum_limit\" bounds\n"
                       "the crossed sums. Written by scripts/addition-works/grid-works.py.",
                       [], [row_of(w) for w in WORKS])
    wr.write_work_rows([wr.Work(w[0], f"{w[0]}_1", None, w[6], w[7], w[8], w[9]) for w in WORKS], CATEGORY, FOLDER[0], FOLDER[1],
                       shared_folder=False)


if __name__ == "__main__":
    main()
