#!/usr/bin/env python3
"""Writes the colour study works on the shared colour pictures: the task rows of each work, and the works'
pattern rows (the colour studies: their rows, written into Resources/Work/Rows/chie_color.json by
color-works.py), missions, catalogue rows, menu folder and voices. Run again after editing the lists below;
rows of these works are replaced, everything else in the tables is kept. Then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/color-study-works.py
"""
import sys
from dataclasses import replace
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import chie_maze_rows  # noqa: E402
from chie_maze_rows import GRIDS, maze  # noqa: E402
from work_rows import Work, header_voice, MASTER, title, ROOT, save, script_module, task_ids, write_work_rows  # noqa: E402

FOLDER = "thinking_color_study"
FOLDER_TITLE = "いろで\nあそぼう"
SOURCE = "written for this project by scripts/thinking-works/color-study-works.py"

RED, GREEN, BLUE, YELLOW, ORANGE, YELLOW_GREEN, AQUA, PURPLE, BLACK, PINK, BROWN, GRAY = range(1, 13)
BASIC = [RED, BLUE, YELLOW, GREEN]
SIX = BASIC + [ORANGE, PINK]
NINE = SIX + [PURPLE, BLACK, BROWN]
ALL = list(range(1, 13))

# Colour maze, per mission: (columns, rows, colours of the way, colours of the other cells). Every way cell
# shows a different thing of the colour and there are six of each, so only the stored grids whose way
# has at most six cells are drawn; of the larger sizes none has.
MAZE = [(3, 2, BASIC, BASIC)] * 2 + [(3, 3, BASIC, SIX)] * 2 + [(3, 3, SIX, NINE)] * 2 + [(4, 3, NINE, ALL)] * 2 + \
    [(4, 4, ALL, ALL)] * 2

# Colour sort puzzle, per mission: (colours, drawn or not). Fixed rows stand in their slot order; the first
# missions give each task its own order of the first colours.
FIRST = [[RED, BLUE, YELLOW], [YELLOW, RED, BLUE], [BLUE, YELLOW, RED], [GREEN, RED, BLUE], [YELLOW, GREEN, RED]]
SECOND = [[BLUE, GREEN, YELLOW], [RED, YELLOW, GREEN], [GREEN, BLUE, RED], [YELLOW, BLUE, GREEN], [RED, GREEN, BLUE]]
SORT = [(FIRST, False), (SECOND, False)] + [([BASIC] * 5, True)] * 2 + [([SIX] * 5, True)] * 2 + [([NINE] * 5, True)] * 2 + \
    [([ALL] * 5, True)] * 2

# The colour studies have no task table: the task id names the colour group (A to D, the first colours
# first). A mission runs through the groups in turn.
STUDY2_TASKS = [1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18]
STUDY1_TASKS = [4, 9, 14, 19]
STUDY4_TASKS = [5, 10, 15, 20, 21, 22, 23, 24]


def study_missions(tasks):
    return [[tasks[(m * 5 + k) % len(tasks)] for k in range(5)] for m in range(10)]


# In the menu as a child meets them: the names first, then using them.
WORKS = [
    Work("basic_study_color_2", "basic_study_color_2_1", None, "いろの\nなまえ",
     "いろを  さわって  なまえを  きこう", None, 1, study_missions(STUDY2_TASKS)),
    Work("basic_study_color_1", "basic_study_color_1_1", None, "まるの\nいろ",
     "まるを  さわって  いろの  なまえを  きこう", None, 1, study_missions(STUDY1_TASKS)),
    Work("basic_study_color_4", "basic_study_color_4_1", None, "ものの\nいろ",
     "えを  さわって  いろの  なまえを  きこう", None, 1, study_missions(STUDY4_TASKS)),
    Work("color_sort_puzzle_1", "color_sort_puzzle_1_1", "ColorSortPuzzle1.template.json", "いろの\nならべかえ",
     "えを  うごかして  おなじ  いろの  なまえの  したに  ならべよう", None, 1),
    Work("color_maze_1", "color_maze_1_1", "ColorMaze1.template.json", "いろの\nめいろ",
     "いわれた  いろの  えを  なぞって  ゴールまで  すすもう", None, 2),
]

# The colour studies are rows of their own controllers: each touches colours in its own way (one patch,
# three circles, three pictures). They share one title.
STUDY_TITLE = {"text": "<style=em>なにいろ</style>かな？\n<style=em>さわって</style>  かくにん  してみよう",
               "voices": [header_voice("なにいろ  かな？  さわって  かくにん  してみよう", "work_header")]}
STUDY_KINDS = [
    {"kind": "BasicStudyColor2", "comment": "One large patch of a colour the task id names; the first touch speaks its name and answers.",
     "template": "Work/BasicStudyColor2", "title": {"values": []}},
    {"kind": "BasicStudyColor1", "comment": "Three circles of a colour group the task id names; each touch speaks its colour.",
     "template": "Work/BasicStudyColor1", "title": {"values": []}},
    {"kind": "BasicStudyColor4", "comment": "Three pictures of a colour group the task id names; each touch speaks its colour.",
     "template": "Work/BasicStudyColor4", "title": {"values": []}},
]
STUDY_ROWS = [{"id": f"basic_study_color_{n}_1", "name": f"BasicStudyColor{n}Controller", "kind": f"BasicStudyColor{n}", "title": STUDY_TITLE}
              for n in (2, 1, 4)]



def maze_task_rows():
    return [{"a": task_id, "b": column, "c": row, "d": list(way), "e": list(other)}
            for mission, (column, row, way, other) in enumerate(MAZE, start=1) for task_id in task_ids(mission)]


def maze_rows():
    """The colour maze as a kind and row of chie_mazes.json (chie_maze_rows.py): the colour's name, in its
    own colour, spoken with its own voice, then the rest."""
    work = next(w for w in WORKS if w.work_id == "color_maze_1")
    return [maze(work, {"tasks": ("WorkColorMaze1Master, the size and the colours", "Master/work_color_maze_1"), "grids": GRIDS},
                 title("{color}の  えを  なぞって  <style=em>ゴール</style>まで  すすもう", "{color}", header_voice("の  えを  なぞって  ゴールまで  すすもう")), values=["color"])]


def sort_rows():
    return [{"a": task_id, "b": list(colours), "c": shuffle}
            for mission, (per_task, shuffle) in enumerate(SORT, start=1) for task_id, colours in zip(task_ids(mission), per_task)]


def main():
    save(MASTER / "work_color_maze_1.json", {"source": SOURCE + ": colour maze tasks, larger grids and more colours mission by mission",
                                             "m_all": maze_task_rows()})
    save(MASTER / "work_color_sort_puzzle_1.json", {"source": SOURCE + ": colour sort tasks, three colours drawn from more colours mission by mission",
                                                    "m_all": sort_rows()})
    chie_maze_rows.write()
    # The sort puzzle is a work row (scripts/kana-works/others.py writes it): no pattern row.
    works = [replace(w, template=None) if w.work_id == "color_sort_puzzle_1" else w for w in chie_maze_rows.as_rows(WORKS, maze_rows())]
    write_work_rows(works, "いろ", FOLDER, FOLDER_TITLE)
    script_module(ROOT / "scripts/thinking-works/color-works.py").write_color_rows()


if __name__ == "__main__":
    main()
