#!/usr/bin/env python3
"""Writes the rule mazes of the picture choice folder: the shape, sub-category and line-drawing mazes
(task templates, task and pattern tables, the extra colours of the shape pictures, and their
catalogue, mission, folder and title-voice rows). The folder is shared with the mazes of
picture-mazes.py; run again after editing the lists below, then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/maze-works/picture-choice-mazes.py
"""
import importlib.util
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import chie_maze_rows  # noqa: E402
from chie_maze_rows import GRIDS, maze  # noqa: E402
from work_rows import header_voice, MASTER, title, load, save, script_module, task_ids, Work, write_work_rows  # noqa: E402

picture_mazes = script_module(Path(__file__).resolve().parent / "picture-mazes.py")

TEMPLATES = picture_mazes.TEMPLATES
GRID_TABLE = picture_mazes.GRID_TABLE
MISSION_SIZES = picture_mazes.MISSION_SIZES
# The longest road of each size's stored grids.
LONGEST_ROAD = {(3, 2): 5, (3, 3): 6, (4, 3): 8, (4, 4): 10}

WORKS = [
    Work("shape_maze_1", "shape_maze_1_1", "Common/PictureMaze/ShapeMaze1.template.json", "かたち\nめいろ",
     "いわれた  かたちの  えを  なぞって  ゴールまで  すすもう", 1310, 1),
    Work("sub_category_maze_1", "sub_category_maze_1_1", "Common/PictureMaze/SubCategoryMaze1.template.json", "なかまの  え\nめいろ",
     "いわれた  なかまの  えを  なぞって  ゴールまで  すすもう", 1311, 2),
    Work("wired_sprite_maze_1", "wired_sprite_maze_1_1", "Common/PictureMaze/WiredSpriteMaze1.template.json", "せんの  え\nめいろ",
     "みほんの  えに  あう  せんを  なぞって  ゴールまで  すすもう", 1312, 2),
]

# Shape pictures: each shape in every colour, so that the longest road shows no colour twice.
SHAPES = [("circle", 1), ("triangle", 2), ("square", 3), ("star", 4), ("heart", 5)]
SHAPE_COLOURS = [("red", "#ff0000"), ("green", "#2fa84f"), ("blue", "#2d6fd6"), ("yellow", "#f8d21c"), ("orange", "#ffa726"),
                 ("purple", "#ab47bc"), ("pink", "#f48fb1"), ("aqua", "#4dd0e1"), ("brown", "#8d6e63"), ("gray", "#90a4ae")]
# (asked shapes, shapes of the other cells) of the five tasks of a mission: first the shapes far apart,
# then every shape against every other.
CIRCLE, TRIANGLE, SQUARE, STAR, HEART = 1, 2, 3, 4, 5
SHAPE_TASKS_EARLY = [([CIRCLE], [TRIANGLE, SQUARE]), ([TRIANGLE], [CIRCLE, HEART]), ([SQUARE], [CIRCLE, STAR]), ([STAR], [CIRCLE, SQUARE]),
                     ([HEART], [TRIANGLE, SQUARE])]
ALL_SHAPES = [CIRCLE, TRIANGLE, SQUARE, STAR, HEART]

# Sub-categories (ids of common_sprite_sub_category) the tasks ask; the ones with fewer pictures only
# on the grids whose road they fill.
SUB_CATEGORY_PICTURES_NEEDED = LONGEST_ROAD

# Catalogue pictures of one kind whose lines differ plainly, two by two; each drawn as its edges and its
# dark pixels (the lines the picture draws itself).
WIRED_PAIRS = [("1", "2"), ("4", "5"), ("101", "103"), ("130", "154"), ("57", "62"), ("3", "31"), ("171", "172"), ("177", "178"),
               ("183", "182"), ("19", "22"), ("104", "105"), ("155", "156")]
WIRED_LINE_COLOUR = {"r": 0.0, "g": 0.0, "b": 0.0, "a": 1.0}
WIRED_THRESHOLD = 0.25


def hex_colour(text):
    return {k: round(int(text[i:i + 2], 16) / 255, 4) for k, i in (("r", 1), ("g", 3), ("b", 5))} | {"a": 1.0}


def shape_pictures():
    table = load(MASTER / "shape_sprite.json")
    kept = {(r["b"], r["c"]) for r in table["m_all"]}
    next_id = max(r["a"] for r in table["m_all"]) + 1
    for name, shape in SHAPES:
        for colour, value in SHAPE_COLOURS:
            file_name = f"{name}_{colour}"
            if (shape, file_name) in kept:
                continue
            table["m_all"].append({"a": next_id, "b": shape, "c": file_name, "d": "", "e": hex_colour(value),
                                   "a1": f"Sprites/shape_sprite/{file_name}.png", "b1": False})
            next_id += 1
    table["source"] = "written for this project: the five shapes in ten colours"
    save(MASTER / "shape_sprite.json", table)


def write_template(name, about, controller, children, core_x=1.5):
    body = {"name": name, "components": [controller],
            "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Core", "position": [core_x, -0.2, 0], "scale": [1.1, 1.1, 1]}]
            + children}
    head = f"// {about} Written by scripts/maze-works/picture-choice-mazes.py.\n"
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def fields(controller, cell, **more):
    return dict({"type": controller, "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                 "m_mazeCellSource": {"node": "CellSource", "component": cell}}, **more)


def shape_maze():
    shape_pictures()
    rows = []
    for mission, (column, row) in enumerate(MISSION_SIZES, start=1):
        for n, task_id in enumerate(task_ids(mission)):
            asked, others = SHAPE_TASKS_EARLY[n] if mission <= 3 else (ALL_SHAPES, ALL_SHAPES)
            rows.append({"a": task_id, "b": column, "c": row, "d": asked, "e": others})
    save(MASTER / "work_shape_maze_1.json",
         {"source": "written for this project by scripts/maze-works/picture-choice-mazes.py: grids from 3 x 2 to 4 x 4, the shapes asked "
                    "and those of the other cells", "m_all": rows})
    write_template("ShapeMaze1", "The shape maze: the stored-grid maze, one shape picture cell per grid place; the title names the road's shape.",
                   fields("ShapeMaze1Controller", "SpriteRendererMazeCell"), [picture_mazes.sprite_cell_source()], core_x=0.4)


def sub_category_maze():
    pictures = {}
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        for group in row["i"]:
            pictures.setdefault(group, set()).add(row["a"])
    groups = [g["a"] for g in load(MASTER / "common_sprite_sub_category.json")["m_all"]]
    rows = []
    for mission, (column, row) in enumerate(MISSION_SIZES, start=1):
        fitting = [g for g in groups if len(pictures.get(g, ())) >= SUB_CATEGORY_PICTURES_NEEDED[(column, row)]]
        rows += [{"a": task_id, "b": column, "c": row, "d": fitting} for task_id in task_ids(mission)]
    save(MASTER / "work_sub_category_maze_1.json",
         {"source": "written for this project by scripts/maze-works/picture-choice-mazes.py: grids from 3 x 2 to 4 x 4, every sub-category "
                    "with pictures for the road", "m_all": rows})
    cell = picture_mazes.cell_source("SubCategoryMaze1MazeCell", {"m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"}}, 0.75)
    write_template("SubCategoryMaze1", "The sub-category maze: the stored-grid maze, one catalogue picture cell per grid place; the title names "
                   "the road's sub-category.",
                   fields("SubCategoryMaze1Controller", "SubCategoryMaze1MazeCell"), [cell], core_x=0.4)


def wired_sprite_maze():
    patterns = [{"a": n, "b": a, "c": WIRED_LINE_COLOUR, "d": WIRED_THRESHOLD, "e": b, "f": WIRED_LINE_COLOUR, "g": WIRED_THRESHOLD}
                for n, (a, b) in enumerate(WIRED_PAIRS, start=1)]
    picture_mazes.pattern_work("work_wired_sprite_maze_1", patterns, "pairs of catalogue pictures of one kind whose lines differ")
    for name in ("work_wired_sprite_maze_1", "work_wired_sprite_maze_1_pattern"):
        table = load(MASTER / f"{name}.json")
        table["source"] = table["source"].replace("picture-mazes.py", "picture-choice-mazes.py")
        save(MASTER / f"{name}.json", table)
    checkmark = picture_mazes.cell_source("WiredSpriteMaze1MazeCell", {}, 0.75)["children"][1]
    # Hidden until the cursor enters; the lines show before.
    picture = {"name": "Picture", "scale": [0.75, 0.75, 1],
               "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_color": [1, 1, 1, 0], "m_sortingOrder": 5},
                              {"type": "TweenSpriteCorrect"}, {"type": "TweenFadeInOneShot"}]}
    lines = {"name": "Lines", "scale": [0.75, 0.75, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_color": [0.27, 0.27, 0.33, 1], "m_sortingOrder": 4},
                            {"type": "TweenSpriteCorrect"}]}
    source = {"name": "CellSource", "active": False,
              "components": [{"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
                             {"type": "WiredSpriteMaze1MazeCell", "m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"},
                              "m_shadowSpriteRenderer": {"node": "CellSource/Lines", "component": "SpriteRenderer"}}],
              "children": [picture, lines, checkmark]}
    (TEMPLATES / "WiredLines.material.json").write_text(
        json.dumps({"shader": "MyProject/WiredLines", "blend": "Alpha"}, indent=1) + "\n", encoding="utf-8")
    write_template("WiredSpriteMaze1", "The line-drawing maze: the sample picture at the left, the stored-grid maze, one line-drawn picture "
                   "cell per grid place.",
                   fields("WiredSpriteMaze1Controller", "WiredSpriteMaze1MazeCell",
                          m_sampleSpriteRenderer={"node": "Sample/Picture", "component": "SpriteRenderer"},
                          m_materialSource="Work/Common/PictureMaze/WiredLines"),
                   [picture_mazes.sample(), source])


def maze_rows():
    """This script's works as kinds and rows of chie_mazes.json (chie_maze_rows.py)."""
    works = {w.work_id: w for w in WORKS}
    tasks = picture_mazes.table
    # The sub-category's name is spoken with its own voice; a long name puts the goal on a line of its own.
    category_tail = "{category|em}の  えを  なぞって"
    return [
        maze(works["shape_maze_1"], {"tasks": tasks("WorkShapeMaze1Master, the shapes asked and those of the other cells", "work_shape_maze_1"),
                                     "grids": GRIDS},
             title("かたちが  {shape|em}の  えを  なぞって  <style=em>ゴール</style>まで  すすもう", header_voice("かたちが"), "{shape}", header_voice("の  えを  なぞって  ゴールまで  すすもう", take=2)), values=["shape"]),
        maze(works["sub_category_maze_1"], {"tasks": tasks("WorkTaskMazeMaster", "work_sub_category_maze_1"),
                                            "patterns": tasks("CommonSpriteSubCategoryMaster, the sub-categories", "common_sprite_sub_category"),
                                            "grids": GRIDS},
             {"short": title(category_tail + "  <style=em>ゴール</style>まで  すすもう", "{category}", header_voice("の  えを  なぞって  ゴールまで  すすもう", take=2)),
              "long": title(category_tail + "\n<style=em>ゴール</style>まで  すすもう", "{category}", header_voice("の  えを  なぞって  ゴールまで  すすもう", take=2))},
             values=["category"], cases=["short", "long"]),
        maze(works["wired_sprite_maze_1"], {"tasks": tasks("WorkTaskMazeMaster", "work_wired_sprite_maze_1"),
                                            "patterns": tasks("WorkWiredSpriteMaze1PatternMaster", "work_wired_sprite_maze_1_pattern"),
                                            "grids": GRIDS},
             title("みほんの  えに  あう  <style=em>せん</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("みほんの  えに  あう  せんを  なぞって  ゴールまで  すすもう"))),
    ]


def main():
    shape_maze()
    sub_category_maze()
    wired_sprite_maze()
    chie_maze_rows.write()
    write_work_rows(chie_maze_rows.as_rows(WORKS, maze_rows()), "かたち", picture_mazes.CHOICE_FOLDER, picture_mazes.CHOICE_FOLDER_TITLE,
                    shared_folder=True)


if __name__ == "__main__":
    main()
