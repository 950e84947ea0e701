#!/usr/bin/env python3
"""Writes the how-many-more works on the one-digit screens 32 to 34: their task templates, task table,
catalogue, pattern, mission and title-voice rows, and their menu folder; for the works with screens of
their own (SCREEN_WORKS, templates written by hand) the rows only. Run again after editing the
tables below; rows of these works are replaced, everything else in the tables is kept.

    scripts/addition-works/many-works.py
"""
import importlib.util
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("maze_works", HERE / "maze-works.py")
maze_works = importlib.util.module_from_spec(spec)
spec.loader.exec_module(maze_works)
add_works = maze_works.add_works
ROOT, MASTER, load, save, replace_rows = add_works.ROOT, add_works.MASTER, add_works.load, add_works.save, add_works.replace_rows

TEMPLATES = ROOT / "Resources/Work/Common/NumberAddition"
TASKS = "Master/work_number_addition_many"
# Both parts from 1: a difference of 0 asks nothing, and left and total stand apart on the line.
PROBLEMS = "Master/work_number_addition_no_zero_pattern"
FOLDER = "addition_many"
# The screens' answer rows reach under the work area's lower edge at full size: drawn a little smaller
# and higher, they stand inside it.
CORE_SCALE = 0.9
CORE_RAISE = 0.45

# (work id, controller, adapter, core layout, title, description, voice number)
WORKS = [
    ("number_addition_many_2", "NumberAdditionMany2", "NumberAddition1Digit32", 32, "いくつ\nおおい", "どちらが  いくつ  おおいかな  ボタンで  えらぼう", 355),
    ("number_addition_many_3", "NumberAdditionMany3", "NumberAddition1Digit33", 33, "いくつ  おおきい\nふやして", "かずの  せんを  みて  いくつ  おおきいか  ふやしたり  へらしたりして  こたえよう", 356),
    ("number_addition_many_4", "NumberAdditionMany4", "NumberAddition1Digit34", 34, "いくつ  おおきい\nえらぼう", "かずの  せんを  みて  いくつ  おおきいか  ボタンで  えらぼう", 357),
]
# The works with screens of their own, in the same shape (no adapter, no layout).
SCREEN_WORKS = [
    ("number_addition_many_1", "NumberAdditionMany1", None, None, "いくつ  おおい\nえで  えらぼう", "えを  くらべて  いくつ  おおいか  えの  ボタンで  えらぼう", 361),
    ("number_addition_many_5", "NumberAdditionMany5", None, None, "いくつ  おおきい\nかいて", "かずの  せんを  みて  いくつ  おおきいか  すうじを  かいて  こたえよう", 362),
]
# Mission n of ten: totals within ten that rise with n, the last missions mixing them.
TOTALS = [[3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [3, 4, 5, 6], [6, 7, 8, 9, 10], [3, 4, 5, 6, 7, 8, 9, 10]]


def template(work):
    _, controller, adapter, layout, title, _, _ = work
    body = {"name": controller,
            "components": [{"type": f"{controller}Controller", "m_coreController": {"node": "", "component": f"{adapter}Controller"},
                            "m_masterTable": TASKS, "m_patternMasterTable": PROBLEMS},
                           {"type": f"{adapter}Controller", "m_coreController": {"node": "Core", "component": f"NumberAdditionCore{layout}Controller"}}],
            "children": [{"template": f"Work/Common/NumberAddition/NumberAdditionCore{layout}", "name": "Core",
                          "position": [0, CORE_RAISE, 0], "scale": [CORE_SCALE, CORE_SCALE, 1]}]}
    head = (f"// The task of the work \"{title.replace(chr(10), ' ')}\": the controller draws the problem, the adapter hands it\n"
            f"// on, core layout {layout} lays out the screen and takes the answer. Written by scripts/addition-works/many-works.py.\n")
    return head + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def main():
    save(MASTER / "work_number_addition_many.json", {
        "source": "written for this project by scripts/addition-works/many-works.py: the tasks of the how-many-more works; pattern ids are "
                  "totals; mission n of ten asks totals within ten that rise with n, the last missions mixing them (ids 1-50)",
        "m_all": [{"a": m * 5 + k + 1, "b": totals} for m, totals in enumerate(TOTALS) for k in range(5)]})
    for work in WORKS:
        (TEMPLATES / f"{work[1]}.template.json").write_text(template(work), encoding="utf-8")
    # The catalogue, pattern, mission, folder and voice rows are written as for the mazes.
    maze_works.write_menu_rows([(w[0], w[1], None, TASKS, PROBLEMS, w[4], w[5], w[6], 1) for w in sorted(SCREEN_WORKS + WORKS)], "Common/NumberAddition", FOLDER,
                               "いくつ\nおおい", "いくつ  おおい", {})


if __name__ == "__main__":
    main()
