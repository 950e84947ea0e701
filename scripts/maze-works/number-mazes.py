#!/usr/bin/env python3
"""Writes the number mazes: their task templates, task tables, catalogue, pattern, mission and
title-voice rows, and their menu folder. Run again after editing the lists below; rows of these works
are replaced, everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/maze-works/number-mazes.py
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, save, task_ids, write_work_rows  # noqa: E402

TEMPLATES = ROOT / "Resources/Work/Common/NumberMaze"
FOLDER = "number_mazes"
FOLDER_TITLE = "すうじの\nめいろ"
WRITER = "written for this project by scripts/maze-works/number-mazes.py"

# (work id, pattern id, template, title, description, title voice number, level)
WORKS = [
    ("number_maze_1", "number_maze_1_1", "Common/NumberMaze/NumberMaze1.template.json", "すうじの\nじゅんばん  めいろ",
     "かずが  おなじ  ずつ  ふえたり  へったり  する  じゅんばんに  すうじを  なぞろう", 275, 2),
]
HEADER_VOICES = {
    "work_header_2/850_work_header_2": "ずつ  へるように  すうじを  じゅんばんに  なぞって  ゴールまで  すすもう",
    "work_header_2/851_work_header_2": "ずつ  ふえるように  すうじを  じゅんばんに  なぞって  ゴールまで  すすもう",
}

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
        "m_masterTable": "Master/work_number_maze_1", "m_fontSize": STEP_FONT, "m_scales": STEP_SCALES}],
        "children": [{"template": "Work/Common/GridMaze/GridSequenceMazeCore1", "name": "Grid"},
                     number_text_source("NumberMaze1NumberText", {"m_numberText": {"node": "NumberSource/Text", "component": "TextMesh"},
                                                                  "m_tweenScaleOneShot": {"node": "NumberSource", "component": "TweenScaleOneShot1To1"}})]}
    head = ("// The number step maze task, written by scripts/maze-works/number-mazes.py: the generated-path grid maze\n"
            "// core, and one number per grid place copied from the hidden NumberSource onto a trigger the cursor enters.\n")
    return head + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def main():
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    (TEMPLATES / "NumberMaze1.template.json").write_text(step_template(), encoding="utf-8")
    save(MASTER / "work_number_maze_1.json",
         {"source": f"{WRITER}: the number step maze tasks, rising steps first, then falling ones, larger grids mission by mission",
          "m_all": step_rows()})
    write_work_rows(WORKS, "たしざん", FOLDER, FOLDER_TITLE, HEADER_VOICES)


if __name__ == "__main__":
    main()
