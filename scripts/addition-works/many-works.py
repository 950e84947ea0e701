#!/usr/bin/env python3
"""Writes the how-many-more works: their task table, their work rows (Resources/Work/Rows/number_addition.json:
the works on screens 32 to 34 are rows of those layouts' kinds, the screens of their own, SCREEN_WORKS, the
kinds of their own rows; the kinds are addition_kinds.py's), their catalogue, mission and title-voice
rows and their menu folder. Run again after editing the tables below; rows of these works are replaced,
everything else in the tables is kept.

    scripts/addition-works/many-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import MASTER, save, script_module  # noqa: E402

maze_works = script_module(HERE / "maze-works.py")
add_works = maze_works.add_works

TASKS = "Master/work_number_addition_many"
# Both parts from 1: a difference of 0 asks nothing, and left and total stand apart on the line.
PROBLEMS = "Master/work_number_addition_no_zero_pattern"
FOLDER = "addition_many"
# The screens' answer rows reach under the work area's lower edge at full size: drawn a little smaller
# and higher, they stand inside it.
CORE_SCALE = 0.9
CORE_RAISE = 0.45

# (work id, controller, kind, core layout, title, description, voice number)
WORKS = [
    ("number_addition_many_2", "NumberAdditionMany2", "NumberAdditionCore32", 32, "いくつ\nおおい", "どちらが  いくつ  おおいかな  ボタンで  えらぼう", 355),
    ("number_addition_many_3", "NumberAdditionMany3", "NumberAdditionCore33", 33, "いくつ  おおきい\nふやして", "かずの  せんを  みて  いくつ  おおきいか  ふやしたり  へらしたりして  こたえよう", 356),
    ("number_addition_many_4", "NumberAdditionMany4", "NumberAdditionCore34", 34, "いくつ  おおきい\nえらぼう", "かずの  せんを  みて  いくつ  おおきいか  ボタンで  えらぼう", 357),
]
# The works with screens of their own, in the same shape (the kind is the screen, no layout).
SCREEN_WORKS = [
    ("number_addition_many_1", "NumberAdditionMany1", "NumberAdditionMany1", None, "いくつ  おおい\nえで  えらぼう", "えを  くらべて  いくつ  おおいか  えの  ボタンで  えらぼう", 361),
    ("number_addition_many_5", "NumberAdditionMany5", "NumberAdditionMany5", None, "いくつ  おおきい\nかいて", "かずの  せんを  みて  いくつ  おおきいか  すうじを  かいて  こたえよう", 362),
]
# Mission n of ten: totals within ten that rise with n, the last missions mixing them. The first
# mission's two smallest totals make only five problems from 1, too few for five tasks.
TOTALS = [[3, 4, 5], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [3, 4, 5, 6], [6, 7, 8, 9, 10], [3, 4, 5, 6, 7, 8, 9, 10]]


def work_row(work):
    # The layouts' rows: the task row's pattern ids are totals, the choices stay below ten and the lines
    # start at 1, as for the other one-digit works.
    work_id, controller, kind, layout, _, _, _ = work
    params = {}
    if layout is not None:
        params["picker"] = "pattern_total"
        if layout == 32:
            params["speed"] = "fast"
        if layout in (33, 34):
            params["start_number"] = 1
        if layout in (32, 34):
            params["choices_below"] = 10
        params.update({"screen_scale": CORE_SCALE, "screen_raise": CORE_RAISE})
    return {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": kind, "params": params,
            "tables": {"tasks": TASKS, "problems": PROBLEMS}}


def main():
    save(MASTER / "work_number_addition_many.json", {
        "source": "written for this project by scripts/addition-works/many-works.py: the tasks of the how-many-more works; pattern ids are "
                  "totals; mission n of ten asks totals within ten that rise with n, the last missions mixing them (ids 1-50)",
        "m_all": [{"a": m * 5 + k + 1, "b": totals} for m, totals in enumerate(TOTALS) for k in range(5)]})
    add_works.save_row_list([work_row(w) for w in sorted(SCREEN_WORKS + WORKS)])
    # The catalogue, mission, folder and voice rows are written as for the mazes (the works are rows:
    # no pattern rows).
    maze_works.write_menu_rows([(w[0], w[1], None, TASKS, PROBLEMS, w[4], w[5], w[6], 1) for w in sorted(SCREEN_WORKS + WORKS)], FOLDER, "いくつ\nおおい")


if __name__ == "__main__":
    main()
