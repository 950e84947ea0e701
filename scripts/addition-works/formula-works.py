#!/usr/bin/env python3
"""Writes the rows of the formula works: their task table, and for the works with screens of their own
(kinds of Resources/Work/Rows/number_addition.json, declared in addition_kinds.py) the work, catalogue, mission and
title-voice rows. The formula works on the core adapters are in add-works.py's FORMULA_WORKS.

    scripts/addition-works/formula-works.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import by_number, script_module  # noqa: E402

aw = script_module(HERE / "add-works.py")

# Mission n of ten asks totals from 2 to 9 that rise with n, the last three mixing them; the screens
# read one-digit numbers.
FORMULA_TOTALS = [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [2, 3, 4, 5],
                  [5, 6, 7, 8, 9], [2, 3, 4, 5, 6, 7, 8, 9], [6, 7, 8, 9]]


@dataclass(frozen=True)
class OwnWork:
    """A work on a screen of its own: controller, the template's and controller's name (a row of that kind has no
    template); the greater-than works read the comparison task table written with the addition-table records."""
    work_id: str
    controller: str
    title: str
    description: str
    voice: int


OWN_WORKS = [
    OwnWork("number_addition_and_4", "NumberAdditionAnd4", "えの  かずで\nしきを  つくろう", "えの  かずに  あう  カードで  たしざんの  しきを  つくろう", 300),
    OwnWork("number_addition_formula_1", "NumberAdditionFormula1", "たしざんは\nどれ", "ふたつの  かずの  たしざんの  しきを  えらぼう", 301),
    OwnWork("number_addition_greater_than_4", "NumberAdditionGreaterThan4", "いくつ  おおきい\nかずを  うごかそう", "いくつ  おおきい  かずの  カードを  うごかそう", 314),
    OwnWork("number_addition_greater_than_5", "NumberAdditionGreaterThan5", "いくつ  おおきい\nかずを  かこう", "その  かずより  いくつ  おおきい  かずを  すうじで  かこう", 315),
    OwnWork("number_addition_formula_3", "NumberAdditionFormula3", "しきに  あう\nかず", "しきの  かずに  あう  カードを  うごかそう", 303),
]


# The works above on screens of their own are rows of those screens' kinds (addition_kinds.py).
OWN_ROWS = [
    {"id": "number_addition_and_4_1", "name": "NumberAdditionAnd4Controller", "kind": "NumberAdditionAnd4",
     "tables": {"tasks": "Master/work_number_addition_1", "problems": aw.SHARED_PROBLEMS}},
    {"id": "number_addition_formula_1_1", "name": "NumberAdditionFormula1Controller", "kind": "NumberAdditionFormula1",
     "tables": {"tasks": aw.FORMULA_TASKS, "problems": aw.NO_ZERO_PROBLEMS}},
    {"id": "number_addition_formula_3_1", "name": "NumberAdditionFormula3Controller", "kind": "NumberAdditionFormula3",
     "tables": {"tasks": aw.FORMULA_TASKS, "problems": aw.NO_ZERO_PROBLEMS}},
]


def main():
    aw.save(aw.MASTER / "work_number_addition_formula_1.json", {
        "source": "written for this project: the tasks of the formula works; mission n of ten asks totals from 2 to 9 "
                  "that rise with n, the last three missions mixing them (ids 1-50)",
        "m_all": aw.task_rows(FORMULA_TOTALS, False)})

    rows = aw.GREATER_ROWS + OWN_ROWS
    is_row = {r["id"] for r in rows}
    row_of = aw.stored_levels()
    works = [aw.record(w.work_id, None if f"{w.work_id}_1" in is_row else w.controller, w.title, w.description, w.voice,
                       aw.level(w.work_id, "own", row_of(w.work_id)))
             for w in OWN_WORKS]
    # The folder keeps the formula and greater-than works of add-works.py; all stand in the order of their numbers.
    aw.write_works(works, aw.FORMULA_FOLDER, aw.FORMULA_FOLDER_TITLE, shared=True, folder_order=by_number)
    aw.save_own_rows(rows)
    # Finding the number some more than another comes after the formulas; add-works.py keeps a row's level.
    catalogue = aw.load(aw.MASTER / "work.json")
    for row in catalogue["m_all"]:
        if row["a"].startswith("number_addition_greater_than_"):
            row["g"] = 2
    aw.save(aw.MASTER / "work.json", catalogue)


if __name__ == "__main__":
    main()
