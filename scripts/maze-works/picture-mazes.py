#!/usr/bin/env python3
"""Writes the picture mazes on the grid maze work frame: their stored grids (ids 1000-1999 of the
shared grid table), task templates, task and pattern tables, and their catalogue, pattern, mission,
folder and title-voice rows. Run again after editing the lists below; rows of these works are replaced,
everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/maze-works/picture-mazes.py
"""
import json
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, load, save, task_ids, write_work_rows  # noqa: E402

TEMPLATES = ROOT / "Resources/Work/Common/PictureMaze"
GRID_TABLE = "Master/work_grid_maze_1_pattern"
FOLDER = "picture_mazes"
FOLDER_TITLE = "えの\nめいろ"
GRID_IDS = range(1000, 2000)

# Grids written per size, drawn from every path whose cells touch only their neighbours on the path.
GRID_SIZES = {(3, 2): 4, (3, 3): 6, (4, 3): 8, (4, 4): 8}
# Grid size of missions 1 to 10.
MISSION_SIZES = [(3, 2), (3, 2), (3, 2), (3, 3), (3, 3), (3, 3), (4, 3), (4, 3), (4, 4), (4, 4)]

# Catalogue pictures that look plainly different turned the other way (side views, a face to one side).
FLIP_PICTURES = ["3", "4", "5", "11", "19", "20", "21", "23", "33", "35", "50", "57", "59", "60", "65", "71", "135", "136", "137",
                 "146", "154", "155", "162", "167", "172"]

# (work id, pattern id, template file, title, description, title voice number, level)
WORKS = [
    ("sample_flip_maze_1", "sample_flip_maze_1_1", "Common/PictureMaze/SampleFlipMaze1.template.json", "おなじ  むきの\nえ  めいろ",
     "みほんと  おなじ  むきの  えを  なぞって  ゴールまで  すすもう", 250, 2),
]
HEADER_VOICES = {
    "work_header_2/800_work_header_2": "みほんと  おなじ  えを  なぞって  ゴールまで  すすもう",
}


def paths(column, row):
    """Every simple path from column 0 to the last column whose cells share a side only with the
    cells before and after them on the path."""
    out = []

    def neighbours(cell):
        c, r = cell
        return [(c + dc, r + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)) if 0 <= c + dc < column and 0 <= r + dr < row]

    def walk(path):
        cell = path[-1]
        if cell[0] == column - 1:
            out.append(list(path))
        for nb in neighbours(cell):
            if nb in path:
                continue
            # Touching an earlier cell would leave two ways between them on the screen.
            if any(other in path[:-1] for other in neighbours(nb)):
                continue
            path.append(nb)
            walk(path)
            path.pop()

    for start in range(row):
        walk([(0, start)])
    return out


def grid_rows():
    rng = random.Random(21)
    rows, next_id = [], GRID_IDS.start
    for (column, row), count in GRID_SIZES.items():
        found = paths(column, row)
        # Long paths first: a short one leaves the maze nearly empty of choices.
        found.sort(key=lambda p: (-len(p), p))
        pool = found[:max(count * 3, count)]
        rng.shuffle(pool)
        for path in sorted(pool[:count], key=lambda p: -len(p)):
            grid = [0] * (column * row)
            for n, (c, r) in enumerate(path, start=1):
                grid[r * column + c] = n
            start, goal = path[0], path[-1]
            rows.append({"a": next_id, "b": column, "c": row, "d": start[1] * column + start[0], "e": goal[1] * column + goal[0], "f": grid})
            next_id += 1
    assert next_id <= GRID_IDS.stop
    return rows


def mission_task_rows(patterns):
    rows = []
    for mission, (column, row) in enumerate(MISSION_SIZES, start=1):
        rows += [{"a": task_id, "b": column, "c": row, "d": patterns} for task_id in task_ids(mission)]
    return rows


def cell_source(cell, fields, picture_scale):
    # Hidden beside the maze; the work clones it under the core's parent, one per grid place.
    return {"name": "CellSource", "active": False,
            "components": [{"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]}, dict({"type": cell}, **fields)],
            "children": [
                {"name": "Picture", "scale": [picture_scale, picture_scale, 1],
                 "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]},
                {"name": "Checkmark", "active": False, "position": [0.8, -0.8, 0], "scale": [0.45, 0.45, 1],
                 "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20},
                                {"type": "TweenCheckmark"}]}]}


def sample(label_y=1.6):
    return {"name": "Sample", "position": [-7.0, 0, 0], "children": [
        {"name": "Label", "position": [0, label_y, 0], "components": [
            {"type": "TextMesh", "m_text": "みほん", "m_font": "NotoSansCJK-Bold", "m_fontSize": 7, "m_color": [0.2, 0.21, 0.24, 1],
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_rectSize": [3, 1], "m_sortingOrder": 6}]},
        {"name": "Picture", "scale": [0.8, 0.8, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 6}]}]}


def write_template(name, about, controller, children):
    body = {"name": name, "components": [controller],
            "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Core", "position": [1.5, -0.2, 0], "scale": [1.1, 1.1, 1]}]
            + children}
    head = f"// {about} Written by scripts/maze-works/picture-mazes.py.\n"
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def sample_flip_maze():
    patterns = [{"a": n, "b": sprite} for n, sprite in enumerate(FLIP_PICTURES, start=1)]
    save(MASTER / "work_sample_flip_maze_1_pattern.json",
         {"source": "written for this project by scripts/maze-works/picture-mazes.py: catalogue pictures that look different mirrored",
          "m_all": patterns})
    save(MASTER / "work_sample_flip_maze_1.json",
         {"source": "written for this project by scripts/maze-works/picture-mazes.py: grids from 3 x 2 to 4 x 4, every picture",
          "m_all": mission_task_rows([p["a"] for p in patterns])})
    write_template("SampleFlipMaze1", "The flipped-picture maze: the sample picture at the left, the stored-grid maze, one picture cell per grid place.",
                   {"type": "SampleFlipMaze1Controller",
                    "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "SampleFlipMaze1MazeCell"},
                    "m_sampleSpriteRenderer": {"node": "Sample/Picture", "component": "SpriteRenderer"},
                    "m_masterTable": "Master/work_sample_flip_maze_1", "m_patternMasterTable": "Master/work_sample_flip_maze_1_pattern",
                    "m_gridPatternMasterTable": GRID_TABLE},
                   [sample(), cell_source("SampleFlipMaze1MazeCell", {"m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"}},
                                          0.85)])


def main():
    grids = load(MASTER / "work_grid_maze_1_pattern.json")
    grids["m_all"] = [r for r in grids["m_all"] if r["a"] not in GRID_IDS] + grid_rows()
    save(MASTER / "work_grid_maze_1_pattern.json", grids)
    sample_flip_maze()
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, HEADER_VOICES)


if __name__ == "__main__":
    main()
