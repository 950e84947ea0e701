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
import chie_maze_rows  # noqa: E402
from chie_maze_rows import GRIDS, maze  # noqa: E402
from work_rows import header_voice, MASTER, title, ROOT, load, replace_rows, save, task_ids, Work, write_work_rows  # noqa: E402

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

# Catalogue pictures that look alike, two by two.
LOOK_ALIKE_PAIRS = [("7", "6"), ("12", "11"), ("101", "117"), ("102", "111"), ("105", "109"), ("130", "140"), ("135", "134"),
                    ("57", "68"), ("10", "9"), ("3", "16"), ("20", "21"), ("35", "34"), ("122", "120"), ("171", "206"), ("151", "158")]
# Directories of pictures that differ in one way: (directory, file names).
SHAPES = ["circle", "heart", "square", "star", "triangle"]
COLOURS = ["red", "blue", "green", "yellow"]
SAME_PICTURE_SETS = ([("shape_sprite", [f"{shape}_{colour}" for colour in COLOURS]) for shape in SHAPES]
                     + [("shape_sprite", [f"{shape}_{colour}" for shape in SHAPES]) for colour in COLOURS]
                     + [("compare", ["ball_big", "ball_small"]), ("compare", ["pencil_long", "pencil_short"]), ("compare", ["tree_low", "tree_tall"]),
                        ("pattern_sprite", [f"shirt_{p}" for p in ("border", "dot", "none", "star", "stripe")]),
                        ("pattern_sprite", [f"umbrella_{p}" for p in ("border", "dot", "none", "star", "stripe")])])

# Two pictures of a directory to arrange: pictures that differ plainly from each other.
POSITION_SETS = [("shape_sprite", [f"{shape}_{colour}" for shape, colour in zip(SHAPES, COLOURS + ["red"])]),
                 ("shape_sprite", [f"{shape}_{colour}" for shape, colour in zip(SHAPES, ["blue", "green", "yellow", "red", "blue"])]),
                 ("shape_sprite", [f"{shape}_{colour}" for shape, colour in zip(SHAPES, ["green", "yellow", "red", "blue", "green"])]),
                 ("shape_sprite", [f"{shape}_{colour}" for shape, colour in zip(SHAPES, ["yellow", "red", "blue", "green", "yellow"])]),
                 ("wanted_sprite", ["cat_hat", "dog_ribbon"]), ("compare", ["ball_big", "pencil_long", "tree_tall"])]
# Two-item layouts of the shared deck the arrangement maze can use (the side-by-side and the upright
# ones read badly in a cell); added when missing, keyed by name.
DIAGONAL_LAYOUTS = [("2_1_1_a3", [(-0.5, 0.5), (0.5, -0.5)]), ("2_1_1_a4", [(-0.5, -0.5), (0.5, 0.5)])]

WORKS = [
    Work("sample_flip_maze_1", "sample_flip_maze_1_1", "Common/PictureMaze/SampleFlipMaze1.template.json", "おなじ  むきの\nえ  めいろ",
     "みほんと  おなじ  むきの  えを  なぞって  ゴールまで  すすもう", 250, 2),
    Work("sample_sprite_maze_1", "sample_sprite_maze_1_1", "Common/PictureMaze/SampleSpriteMaze1.template.json", "みほんと  おなじ\nえ  めいろ",
     "いろや  かたちの  ちがう  えの  なかから  みほんと  おなじ  えを  なぞろう", 251, 1),
    Work("sample_sprite_maze_3", "sample_sprite_maze_3_1", "Common/PictureMaze/SampleSpriteMaze3.template.json", "にている  え\nめいろ",
     "にている  えの  なかから  みほんと  おなじ  えを  なぞって  ゴールまで  すすもう", 252, 2),
    Work("sample_position_maze_1", "sample_position_maze_1_1", "Common/PictureMaze/SamplePositionMaze1.template.json", "おなじ  ならびかた\nめいろ",
     "みほんと  おなじ  ならびかたの  ばしょを  なぞって  ゴールまで  すすもう", 254, 3),
    Work("onomatopoeia_maze_1", "onomatopoeia_maze_1_1", "Common/PictureMaze/OnomatopoeiaMaze1.template.json", "おとの  ことば\nめいろ",
     "わんわん  きらきら  など  おとや  ようすの  ことばを  なぞって  ゴールまで  すすもう", 253, 2),
    Work("order_maze_1", "order_maze_1_1", "Common/PictureMaze/OrderMaze1.template.json", "じゅんばん\nめいろ",
     "みほんの  じゅんばんに  えを  なぞって  ゴールまで  すすもう", 258, 2),
    Work("outline_maze_1", "outline_maze_1_1", "Common/PictureMaze/OutlineMaze1.template.json", "かたちの  せん\nめいろ",
     "みほんの  えに  あう  かたちの  せんを  なぞって  ゴールまで  すすもう", 256, 2),
    Work("order_maze_2", "order_maze_2_1", "Common/PictureMaze/OrderMaze2.template.json", "えの  じゅんばん\nめいろ",
     "みほんの  ふたつの  えの  じゅんばんに  なぞって  ゴールまで  すすもう", 262, 2),
    Work("sample_picture_maze_1", "sample_picture_maze_1_1", "Common/PictureMaze/SamplePictureMaze1.template.json", "えの  ぶぶん\nめいろ",
     "えの  いちぶだけを  みて  みほんと  おなじ  えを  なぞって  ゴールまで  すすもう", 259, 3),
    Work("order_maze_3", "order_maze_3_1", "Common/PictureMaze/OrderMaze3.template.json", "どうぶつの  じゅんばん\nめいろ",
     "みほんの  どうぶつの  じゅんばんに  なぞって  ゴールまで  すすもう", 263, 2),
]
CHOICE_FOLDER = "picture_choice_mazes"
CHOICE_FOLDER_TITLE = "かげと  かたちの\nめいろ"
CHOICE_WORKS = [
    Work("shadow_maze_1", "shadow_maze_1_1", "Common/PictureMaze/ShadowMaze1.template.json", "かげ\nめいろ",
     "みほんと  おなじ  かたちの  かげを  なぞって  ゴールまで  すすもう", 255, 2),
    Work("similar_sprite_maze_1", "similar_sprite_maze_1_1", "Common/PictureMaze/SimilarSpriteMaze1.template.json", "にている  えの\nなまえ  めいろ",
     "にている  えの  なかから  なまえの  えを  なぞって  ゴールまで  すすもう", 257, 2),
]
# The two choice works on the pairs of the same-picture-part maze; not mazes, so in a folder of their own.
SAMPLE_CHOICE_FOLDER = "sample_pictures"
SAMPLE_CHOICE_FOLDER_TITLE = "おなじ  えは\nどれ"
SAMPLE_CHOICE_TASKS = "work_sample_picture_1"
SAMPLE_CHOICE_WORKS = [
    Work("sample_picture_1", "sample_picture_1_1", "Common/PictureMaze/SamplePicture1.template.json", "みほんと  おなじ\nえ  えらび",
     "えの  いちぶだけを  みて  みほんと  おなじ  えを  えらぼう", 260, 2),
    Work("sample_picture_2", "sample_picture_2_1", "Common/PictureMaze/SamplePicture2.template.json", "おなじ？\nちがう？",
     "ひだりと  みぎの  えの  いちぶを  みくらべて  おなじか  ちがうか  こたえよう", 261, 2),
]
# Pairs a choice task of missions 1 to 10 draws from (ids of SAMPLE_PICTURE_PAIRS): colours first, then
# shapes, patterns, lengths and sizes.
SAMPLE_CHOICE_MISSION_PAIRS = [5, 5, 8, 8, 12, 12, 15, 15, 15, 15]
# Catalogue pictures of one kind whose shadows differ plainly, two by two.
SHADOW_PAIRS = [("1", "2"), ("4", "5"), ("101", "103"), ("130", "154"), ("57", "62"), ("3", "31"), ("171", "172"), ("177", "178"),
                ("183", "182"), ("19", "22"), ("104", "105"), ("155", "156")]
# Catalogue pictures whose outlines differ plainly, two by two.
OUTLINE_PAIRS = [("4", "5"), ("103", "107"), ("135", "163"), ("60", "57"), ("19", "31"), ("172", "173"), ("178", "182"), ("101", "103"),
                 ("44", "50"), ("186", "187"), ("139", "158"), ("71", "62")]
# The order maze: two catalogue pictures in turn, and other pictures of their kind for the cells beside the road.
ORDER_SETS = [("101", "103", ["102", "104", "105", "107"]), ("1", "2", ["3", "10", "13", "16"]), ("130", "154", ["135", "152", "155", "156"]),
              ("57", "60", ["58", "62", "71", "72"]), ("171", "172", ["173", "175", "176", "197"]), ("118", "119", ["120", "121", "122", "125"]),
              ("4", "5", ["6", "7", "9", "11"]), ("177", "178", ["179", "182", "196", "208"]), ("19", "20", ["21", "22", "23", "34"]),
              ("44", "47", ["45", "46", "48", "50"])]
# The order maze over a pattern-picture directory: the directory and the pictures a task draws two of,
# the others lying beside the road.
ORDER_DIRECTORY_SETS = [("donuts", ["1", "6", "9", "10", "11"]), ("donuts", ["13", "14", "15", "16", "1"]), ("donuts", ["6", "10", "13", "15"]),
                        ("donuts", ["9", "11", "14", "16"]), ("donuts", ["1", "6", "9", "10", "11", "13", "14", "15", "16"])]
# The same over a wanted-picture kind: one animal wearing different things.
ORDER_WANTED_SETS = [("cat", ["plain", "hat", "ribbon"]), ("dog", ["plain", "hat", "ribbon"])]
# Pairs of pictures that differ in one way, and the window of them every cell shows:
# (directory, file 1, file 2, offset u, offset v, scale, how they differ).
COLOR, SHAPE, PATTERN, LENGTH, SIZE = 1, 2, 4, 5, 6
SAMPLE_PICTURE_PAIRS = [
    ("shape_sprite", "circle_red", "circle_blue", 0.25, 0.25, 0.5, COLOR), ("shape_sprite", "heart_green", "heart_yellow", 0.2, 0.3, 0.5, COLOR),
    ("shape_sprite", "star_red", "star_yellow", 0.25, 0.25, 0.5, COLOR), ("shape_sprite", "square_blue", "square_green", 0.2, 0.2, 0.6, COLOR),
    ("shape_sprite", "triangle_red", "triangle_green", 0.2, 0.1, 0.6, COLOR),
    # A corner of the two: the edge tells them apart, their inside is alike.
    ("shape_sprite", "circle_red", "square_red", 0.0, 0.0, 0.6, SHAPE), ("shape_sprite", "star_blue", "heart_blue", 0.0, 0.4, 0.6, SHAPE),
    ("shape_sprite", "triangle_yellow", "square_yellow", 0.0, 0.0, 0.6, SHAPE),
    ("pattern_sprite", "shirt_dot", "shirt_stripe", 0.15, 0.15, 0.7, PATTERN), ("pattern_sprite", "umbrella_star", "umbrella_dot", 0.1, 0.3, 0.7, PATTERN),
    ("pattern_sprite", "shirt_border", "shirt_none", 0.15, 0.15, 0.7, PATTERN), ("pattern_sprite", "umbrella_stripe", "umbrella_border", 0.1, 0.3, 0.7, PATTERN),
    ("compare", "pencil_long", "pencil_short", 0.0, 0.15, 0.7, LENGTH), ("compare", "tree_tall", "tree_low", 0.15, 0.0, 0.7, LENGTH),
    ("compare", "ball_big", "ball_small", 0.1, 0.1, 0.8, SIZE),
]
# Line colours of the outline maze: dark enough to read on the cell.
OUTLINE_COLOURS = [1, 2, 3, 5, 8, 10, 11]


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


def write_template(name, about, controller, children, core_x=1.5):
    body = {"name": name, "components": [controller],
            "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Core", "position": [core_x, -0.2, 0], "scale": [1.1, 1.1, 1]}]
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
                    "m_sampleSpriteRenderer": {"node": "Sample/Picture", "component": "SpriteRenderer"}},
                   [sample(), cell_source("SampleFlipMaze1MazeCell", {"m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"}},
                                          0.85)])


def sprite_cell_source():
    return cell_source("SpriteRendererMazeCell", {"m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"}}, 0.75)


def sample_template(name, about, controller, table):
    write_template(name, about,
                   {"type": controller, "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "SpriteRendererMazeCell"},
                    "m_sampleSpriteRenderer": {"node": "Sample/Picture", "component": "SpriteRenderer"}},
                   [sample(), sprite_cell_source()])


def pattern_work(table, patterns, about):
    save(MASTER / f"{table}_pattern.json", {"source": f"written for this project by scripts/maze-works/picture-mazes.py: {about}", "m_all": patterns})
    save(MASTER / f"{table}.json", {"source": "written for this project by scripts/maze-works/picture-mazes.py: grids from 3 x 2 to 4 x 4, every pattern",
                                    "m_all": mission_task_rows([p["a"] for p in patterns])})


def same_picture_mazes():
    pattern_work("work_sample_sprite_maze_1", directory_rows(SAME_PICTURE_SETS), "pictures of one directory that differ in colour, shape, size or pattern")
    sample_template("SampleSpriteMaze1", "The same-picture maze of a picture directory: the sample at the left, the stored-grid maze, one picture cell per grid place.",
                    "SampleSpriteMaze1Controller", "work_sample_sprite_maze_1")
    pattern_work("work_sample_sprite_maze_3", [{"a": n, "b": a, "c": b} for n, (a, b) in enumerate(LOOK_ALIKE_PAIRS, start=1)],
                 "pairs of catalogue pictures that look alike")
    sample_template("SampleSpriteMaze3", "The same-picture maze of two look-alike pictures: the sample at the left, the stored-grid maze, one picture cell per grid place.",
                    "SampleSpriteMaze3Controller", "work_sample_sprite_maze_3")


def directory_rows(sets):
    rows = []
    for n, (directory, names) in enumerate(sets, start=1):
        row = {"a": n, "b": directory}
        for k, letter in enumerate("cdefghi"):
            row[letter] = names[k] if k < len(names) else ""
        rows.append(row)
    return rows


def add_layouts():
    layouts = load(MASTER / "common_layout.json")
    names = {r["b"] for r in layouts["m_all"]}
    letters = [chr(c) for c in range(ord("e"), ord("z") + 1)] + ["a4", "a5"]
    for name, points in DIAGONAL_LAYOUTS:
        if name in names:
            continue
        # Named as the deck names them: one picture on each of two rows.
        row = {"a": len(points), "b": name, "c": 1, "d": 2}
        row.update({letter: 0.0 for letter in letters})
        for k, (x, y) in enumerate(points):
            row[letters[2 * k]], row[letters[2 * k + 1]] = x, y
        layouts["m_all"].append(row)
    save(MASTER / "common_layout.json", layouts)


def sample_position_maze():
    add_layouts()
    pattern_work("work_sample_position_maze_1", directory_rows(POSITION_SETS), "pictures of one directory, two of which are arranged")
    picture = {"name": "PictureSource", "active": False, "scale": [0.42, 0.42, 1],
               "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 5}]}
    source = {"name": "CellSource", "active": False,
              "components": [{"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
                             {"type": "SamplePositionMaze1MazeCell",
                              "m_spriteRendererSource": {"node": "CellSource/PictureSource", "component": "SpriteRenderer"}},
                             {"type": "TweenSpriteCorrect"}],
              "children": [picture, {"name": "Checkmark", "active": False, "position": [0.8, -0.8, 0], "scale": [0.45, 0.45, 1],
                                     "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20},
                                                    {"type": "TweenCheckmark"}]}]}
    sample_node = sample()
    sample_node["children"][1] = dict(picture, scale=[0.6, 0.6, 1], components=[{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 6}])
    sample_node["children"][0]["position"] = [0, 2.1, 0]
    write_template("SamplePositionMaze1", "The same-arrangement maze: the two pictures of the sample at the left, the stored-grid maze, one cell "
                   "with the two pictures per grid place.",
                   {"type": "SamplePositionMaze1Controller", "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "SamplePositionMaze1MazeCell"},
                    "m_sampleSpriteRendererSource": {"node": "Sample/PictureSource", "component": "SpriteRenderer"},
                    "m_sampleLayoutSpacing": 1.5, "m_mazeCellLayoutSpacing": 1.0},
                   [sample_node, source])


def shadow_maze():
    pattern_work("work_shadow_maze_1", [{"a": n, "b": a, "c": b} for n, (a, b) in enumerate(SHADOW_PAIRS, start=1)],
                 "pairs of catalogue pictures of one kind whose shadows differ")
    checkmark = cell_source("ShadowMaze1MazeCell", {}, 0.75)["children"][1]
    picture = {"name": "Picture", "scale": [0.75, 0.75, 1],
               "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}
    # The shadow lies over the picture and fades out on the cursor's entry. The line-drawing shader with
    # a threshold past any colour distance keeps every opaque pixel: the picture's silhouette in the
    # renderer's colour.
    (TEMPLATES / "Silhouette.material.json").write_text(
        json.dumps({"shader": "MyProject/LineDrawing", "blend": "Alpha", "properties": {"_Threshold": 2}}, indent=1) + "\n", encoding="utf-8")
    shadow = {"name": "Shadow", "scale": [0.75, 0.75, 1],
              "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_material": "Work/Common/PictureMaze/Silhouette",
                              "m_color": [0.27, 0.27, 0.33, 1], "m_sortingOrder": 6},
                             {"type": "TweenSpriteCorrect"}, {"type": "TweenFadeOutOneShot"}]}
    source = {"name": "CellSource", "active": False,
              "components": [{"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
                             {"type": "ShadowMaze1MazeCell", "m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"},
                              "m_shadowSpriteRenderer": {"node": "CellSource/Shadow", "component": "SpriteRenderer"}}],
              "children": [picture, shadow, checkmark]}
    write_template("ShadowMaze1", "The shadow maze: the sample picture at the left, the stored-grid maze, one shadowed picture cell per grid place.",
                   {"type": "ShadowMaze1Controller", "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "ShadowMaze1MazeCell"},
                    "m_sampleSpriteRenderer": {"node": "Sample/Picture", "component": "SpriteRenderer"}},
                   [sample(), source])


def outline_maze():
    pattern_work("work_outline_maze_1", [{"a": n, "b": a, "c": b} for n, (a, b) in enumerate(OUTLINE_PAIRS, start=1)],
                 "pairs of catalogue pictures whose outlines differ")
    checkmark = cell_source("OutlineMaze1MazeCell", {}, 0.75)["children"][1]
    # Hidden until the cursor enters: the cell shows only the outline before.
    picture = {"name": "Picture", "scale": [0.75, 0.75, 1],
               "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_color": [1, 1, 1, 0], "m_sortingOrder": 5},
                              {"type": "TweenSpriteCorrect"}, {"type": "TweenFadeInOneShot"}]}
    line = {"name": "Line", "scale": [0.75, 0.75, 1],
            "components": [{"type": "LineRenderer", "m_useWorldSpace": False, "m_loop": True, "m_startWidth": 0.09, "m_endWidth": 0.09,
                            "m_numCapVertices": 2, "m_sortingOrder": 6}, {"type": "TweenSpriteCorrect"}]}
    source = {"name": "CellSource", "active": False,
              "components": [{"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
                             {"type": "OutlineMaze1MazeCell", "m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"},
                              "m_lineRenderer": {"node": "CellSource/Line", "component": "LineRenderer"}}],
              "children": [picture, line, checkmark]}
    # The outlines of the task's two pictures, in the pictures' own units.
    splines = {"name": "Outlines", "children": [{"name": f"Outline{i}", "components": [{"type": "SplineContainer"}]} for i in (1, 2)]}
    write_template("OutlineMaze1", "The outline maze: the sample picture at the left, the stored-grid maze, one outline cell per grid place.",
                   {"type": "OutlineMaze1Controller", "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "OutlineMaze1MazeCell"},
                    "m_sampleSpriteRenderer": {"node": "Sample/Picture", "component": "SpriteRenderer"},
                    "m_splineContainers": [{"node": f"Outlines/Outline{i}", "component": "SplineContainer"} for i in (1, 2)],
                    "m_colorTypes": OUTLINE_COLOURS},
                   [sample(), source, splines])


def order_template(name, about, controller, table):
    order = {"name": "Order", "position": [-7.4, -0.4, 0], "children": [
        {"name": "Label", "position": [0, 2.9, 0], "components": [
            {"type": "TextMesh", "m_text": "みほん", "m_font": "NotoSansCJK-Bold", "m_fontSize": 7, "m_color": [0.2, 0.21, 0.24, 1],
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_rectSize": [3, 1], "m_sortingOrder": 6}]},
        {"name": "PictureSource", "active": False, "scale": [0.6, 0.6, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 6}]},
        # The core's arrow points right: turned to point from the first picture down to the second.
        {"name": "ArrowSource", "active": False, "rotation": [0, 0, -90], "scale": [0.5, 0.5, 1],
         "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.45, 0.45, 0.5, 1], "m_sortingOrder": 6}]}]}
    write_template(name, about,
                   {"type": controller, "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "SpriteRendererMazeCell"},
                    "m_orderSpriteRenderSource": {"node": "Order/PictureSource", "component": "SpriteRenderer"},
                    "m_arrowSpriteRendererSource": {"node": "Order/ArrowSource", "component": "SpriteRenderer"},
                    # The grids of 3 by 2 as large as on the other picture mazes: at 1.25 the goal leaves the screen.
                    "m_layoutSpacing": 2.4, "m_overrideScale": 1.09375},
                   [order, sprite_cell_source()])


def order_maze():
    pattern_work("work_order_maze_1", [{"a": n, "b": a, "c": b, "d": others} for n, (a, b, others) in enumerate(ORDER_SETS, start=1)],
                 "two catalogue pictures in turn and others of their kind")
    order_template("OrderMaze1", "The order maze: the two pictures of the order at the left with an arrow, the stored-grid maze, one picture cell per grid place.",
                   "OrderMaze1Controller", "work_order_maze_1")
    pattern_work("work_order_maze_2", [{"a": n, "b": d, "c": files} for n, (d, files) in enumerate(ORDER_DIRECTORY_SETS, start=1)],
                 "pattern-picture directories, two of whose pictures a task puts in turn")
    order_template("OrderMaze2", "The order maze of a pattern-picture directory: two of its pictures at the left with an arrow, the stored-grid "
                   "maze, one picture cell per grid place.", "OrderMaze2Controller", "work_order_maze_2")
    pattern_work("work_order_maze_3", [{"a": n, "b": d, "c": files} for n, (d, files) in enumerate(ORDER_WANTED_SETS, start=1)],
                 "wanted-picture kinds, two of whose pictures a task puts in turn")
    order_template("OrderMaze3", "The order maze of a wanted-picture kind: two of its pictures at the left with an arrow, the stored-grid "
                   "maze, one picture cell per grid place.", "OrderMaze3Controller", "work_order_maze_3")


def sample_picture_maze():
    pattern_work("work_sample_picture_maze_1", [{"a": n, "b": d, "c": f1, "d": f2, "e": u, "f": v, "g": scale, "h": kind}
                                                for n, (d, f1, f2, u, v, scale, kind) in enumerate(SAMPLE_PICTURE_PAIRS, start=1)],
                 "pairs of pictures that differ in one way, and the part of them shown")
    # The picture through the task's window (offset and scale of its texture coordinates).
    (TEMPLATES / "SamplePictureWindow.material.json").write_text(
        json.dumps({"shader": "MyProject/UVTransform", "blend": "Alpha"}, indent=1) + "\n", encoding="utf-8")
    write_template("SamplePictureMaze1", "The same-picture-part maze: a window of the sample picture at the left, the stored-grid maze, one "
                   "picture cell through the same window per grid place.",
                   {"type": "SamplePictureMaze1Controller", "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "SamplePictureMaze1MazeCell"},
                    "m_sampleSpriteRenderer": {"node": "Sample/Picture", "component": "SpriteRenderer"},
                    "m_utils": {"m_materialSource": "Work/Common/PictureMaze/SamplePictureWindow"},
                    # As on the other picture mazes: at 1.25 a 3 by 2 maze reaches past the screen's side.
                    "m_overrideScale": 1.09375},
                   [sample(), cell_source("SamplePictureMaze1MazeCell", {"m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"}},
                                          0.75)])


def plate(size):
    return {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                             "m_size": [size, size], "m_color": [0.93, 0.95, 0.98, 1], "m_sortingOrder": 0}]}


def window_picture(name, scale):
    # A picture of the pair through the task's window; it hops or wobbles with the answer.
    return {"name": name, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 2}, {"type": "TweenSpriteCorrect"}]}


def write_choice_template(name, about, controller, children):
    body = {"name": name, "components": [controller], "children": children}
    head = f"// {about} Written by scripts/maze-works/picture-mazes.py.\n"
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def sample_choice_fields():
    return {"m_utils": {"m_materialSource": "Work/Common/PictureMaze/SamplePictureWindow"}}


def sample_choice_works():
    rows = []
    for mission, pairs in enumerate(SAMPLE_CHOICE_MISSION_PAIRS, start=1):
        rows += [{"a": task_id, "b": list(range(1, pairs + 1))} for task_id in task_ids(mission)]
    assert SAMPLE_CHOICE_MISSION_PAIRS[-1] == len(SAMPLE_PICTURE_PAIRS)
    save(MASTER / f"{SAMPLE_CHOICE_TASKS}.json",
         {"source": "written for this project by scripts/maze-works/picture-mazes.py: the pairs of work_sample_picture_maze_1_pattern, "
                    "more kinds of difference mission by mission", "m_all": rows})
    label = {"type": "TextMesh", "m_text": "みほん", "m_font": "NotoSansCJK-Bold", "m_fontSize": 7, "m_color": [0.2, 0.21, 0.24, 1],
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_rectSize": [3, 1], "m_sortingOrder": 6}
    sample_node = {"name": "Sample", "position": [-4.8, -0.3, 0],
                   "children": [{"name": "Label", "position": [0, 2.9, 0], "components": [label]}, plate(4.6), window_picture("Picture", 1.5)]}
    # Hidden; the work clones it into a centred row, one per picture of the pair.
    source = "Choices/ChoiceSource"
    choice = {"name": "ChoiceSource", "active": False,
              "components": [{"type": "SpriteButtonWithCheckmark", "m_spriteButton": {"node": source, "component": "SpriteButton"},
                              "m_scaleBase": {"node": f"{source}/ScaleBase"}},
                             {"type": "SpriteButton", "m_spriteRenderer": {"node": f"{source}/ScaleBase/Picture", "component": "SpriteRenderer"},
                              "m_button": {"node": source, "component": "ButtonEvent"}},
                             {"type": "BoxCollider2D", "m_size": [3.6, 3.6]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
              "children": [plate(3.6), {"name": "ScaleBase", "children": [
                  {"name": "Picture", "scale": [1.15, 1.15, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 2}]}]},
                  {"name": "Checkmark", "active": False, "position": [1.3, -1.3, 0], "scale": [0.5, 0.5, 1],
                   "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                                  {"type": "TweenCheckmark"}]}]}
    write_choice_template("SamplePicture1", "The pick-the-same-picture work: a window of the sample at the left, the same window of both "
                          "pictures of the pair on two buttons at the right.",
                          dict({"type": "SamplePicture1Controller", "m_sampleSpriteRenderer": {"node": "Sample/Picture", "component": "SpriteRenderer"},
                                "m_spriteButtonSource": {"node": source, "component": "SpriteButtonWithCheckmark"}, "m_layoutSpacing": 4.2},
                               **sample_choice_fields()),
                          [sample_node, {"name": "Choices", "position": [3.6, -0.3, 0], "children": [choice]}])

    def side(name, x):
        return {"name": name, "position": [x, 1.2, 0], "children": [plate(4.6), window_picture("Picture", 1.5)]}

    def answer(name, component, text, x):
        path = f"Answers/{name}"
        return {"name": name, "position": [x, 0, 0], "components": [
            {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"}, {"type": component, "m_button": {"node": path, "component": "ButtonEvent"}},
            {"type": "TweenSpriteCorrect"}],
            "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                         {"name": "Label", "components": [
                             {"type": "TextMesh", "m_text": text, "m_font": "NotoSansCJK-Bold", "m_fontSize": 7, "m_color": [0.23, 0.25, 0.29, 1],
                              "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
                              "m_rectSize": [3.6, 1.6], "m_sortingOrder": 12}]},
                         {"name": "Checkmark", "active": False, "position": [1.6, 0.6, 0], "scale": [0.4, 0.4, 1],
                          "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                                         {"type": "TweenCheckmark"}]}]}

    write_choice_template("SamplePicture2", "The same-or-different work: the same window of two pictures side by side, the same and the "
                          "different button below.",
                          dict({"type": "SamplePicture2Controller",
                                "m_spriteRenderers": [{"node": f"{n}/Picture", "component": "SpriteRenderer"} for n in ("Left", "Right")],
                                "m_sameButton": {"node": "Answers/Same", "component": "SameButton"},
                                "m_differentButton": {"node": "Answers/Different", "component": "DifferentButton"}},
                               **sample_choice_fields()),
                          [side("Left", -3.2), side("Right", 3.2),
                           {"name": "Answers", "position": [0, -2.9, 0],
                            "children": [answer("Same", "SameButton", "おなじ", -2.4), answer("Different", "DifferentButton", "ちがう", 2.4)]}])


def similar_sprite_maze():
    # The task rows name the pairs by their catalogue names: a row per task, the pairs in turn.
    names = {}
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        names.setdefault(row["a"], row["c"])
    pairs = [(names[a], names[b]) for a, b in LOOK_ALIKE_PAIRS]
    rows = []
    for mission, (column, row) in enumerate(MISSION_SIZES, start=1):
        for task_id in task_ids(mission):
            first, second = pairs[(task_id - 1) % len(pairs)]
            rows.append({"a": task_id, "b": column, "c": row, "d": first, "e": second})
    save(MASTER / "work_similar_sprite_maze_1.json",
         {"source": "written for this project by scripts/maze-works/picture-mazes.py: grids from 3 x 2 to 4 x 4, pairs of catalogue pictures "
                    "that look alike", "m_all": rows})
    write_template("SimilarSpriteMaze1", "The look-alike picture maze: the stored-grid maze, one picture cell per grid place; the title names the road's picture.",
                   {"type": "SimilarSpriteMaze1Controller", "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "SpriteRendererMazeCell"}},
                   [sprite_cell_source()], core_x=0.4)


def onomatopoeia_maze():
    words = load(MASTER / "work_onomatopoeia_1_pattern.json")["m_all"]
    save(MASTER / "work_onomatopoeia_maze_1.json",
         {"source": "written for this project by scripts/maze-works/picture-mazes.py: grids from 3 x 2 to 4 x 4, every word of "
                    "work_onomatopoeia_1_pattern", "m_all": mission_task_rows([w["a"] for w in words])})
    text = {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 3.4, "m_color": [0.2, 0.21, 0.24, 1],
            "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.6, 0.6],
            "m_sortingOrder": 6}
    source = {"name": "CellSource", "active": False,
              "components": [{"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
                             {"type": "OnomatopoeiaMaze1MazeCell", "m_spriteRenderer": {"node": "CellSource/Picture", "component": "SpriteRenderer"},
                              "m_nameText": {"node": "CellSource/Name", "component": "TextMesh"}}],
              "children": [
                  {"name": "Picture", "position": [0, 0.3, 0], "scale": [1.3, 1.3, 1],
                   "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"},
                                  {"type": "TweenSpriteCorrect"}]},
                  {"name": "Name", "position": [0, -0.78, 0],
                   "components": [text, {"type": "SetColorComponent"}, {"type": "CharTweenerJump"}]}]}
    write_template("OnomatopoeiaMaze1", "The sound-and-manner-word maze: the stored-grid maze, one picture cell with its word per grid place.",
                   {"type": "OnomatopoeiaMaze1Controller", "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                    "m_mazeCellSource": {"node": "CellSource", "component": "OnomatopoeiaMaze1MazeCell"}},
                   [source], core_x=0.4)


def table(what, name):
    return (what, f"Master/{name}")


# The title of the mazes whose road runs through the pictures that are the same as the sample.
SAME_PICTURE_TITLE = title("みほんと  <style=em>おなじ</style>  えを  なぞって  <style=em>ゴール</style>まで  すすもう", header_voice("みほんと  おなじ  えを  なぞって  ゴールまで  すすもう"))


def maze_rows():
    """This script's works as kinds and rows of chie_mazes.json (chie_maze_rows.py)."""
    works = {w.work_id: w for w in WORKS + CHOICE_WORKS + SAMPLE_CHOICE_WORKS}

    def pattern_maze(work_id, pattern_row, given, tasks=None, patterns=None):
        return maze(works[work_id], {"tasks": table("WorkTaskMazeMaster", tasks or f"work_{work_id}"),
                                     "patterns": table(pattern_row, patterns or f"work_{work_id}_pattern"), "grids": GRIDS}, given)

    order = title("みほんの  <style=em>じゅんばん</style>に  なぞって  <style=em>ゴール</style>まで  すすもう", header_voice("みほんの  じゅんばんに  なぞって  ゴールまで  すすもう"))
    choice_tables = {"tasks": table("WorkTaskPatternMaster, a task and the pairs it may draw", SAMPLE_CHOICE_TASKS),
                     "patterns": table("WorkSamplePictureMaze1PatternMaster", "work_sample_picture_maze_1_pattern")}
    return [
        pattern_maze("sample_flip_maze_1", "WorkSampleFlipMaze1PatternMaster", SAME_PICTURE_TITLE),
        pattern_maze("sample_sprite_maze_1", "WorkSampleSpriteMaze1PatternMaster", SAME_PICTURE_TITLE),
        pattern_maze("sample_sprite_maze_3", "WorkSampleSpriteMaze3PatternMaster", SAME_PICTURE_TITLE),
        pattern_maze("sample_position_maze_1", "WorkSamplePositionMaze1PatternMaster",
                     title("みほんと  <style=em>おなじ  ならびかた</style>の  ばしょを  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("みほんと  おなじ  ならびかたの  ばしょを  なぞって  ゴールまで  すすもう"))),
        pattern_maze("onomatopoeia_maze_1", "WorkOnomatopoeia1PatternMaster, the sound and manner words",
                     title("<style=em>おとや  ようすの  ことば</style>を  なぞって  <style=em>ゴール</style>まで  すすもう", header_voice("おとや  ようすの  ことばを  なぞって  ゴールまで  すすもう")),
                     patterns="work_onomatopoeia_1_pattern"),
        pattern_maze("order_maze_1", "WorkOrderMaze1PatternMaster", order),
        pattern_maze("outline_maze_1", "WorkOutlineMaze1PatternMaster",
                     title("みほんの  えに  あう  <style=em>かたち</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("みほんの  えに  あう  かたちを  なぞって  ゴールまで  すすもう"))),
        pattern_maze("order_maze_2", "WorkOrderMaze2PatternMaster", order),
        pattern_maze("sample_picture_maze_1", "WorkSamplePictureMaze1PatternMaster", SAME_PICTURE_TITLE),
        pattern_maze("order_maze_3", "WorkOrderMaze3PatternMaster", order),
        pattern_maze("shadow_maze_1", "WorkShadowMaze1PatternMaster",
                     title("みほんと  <style=em>おなじ  かたち</style>の  かげを  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("みほんと  おなじ  かたちの  かげを  なぞって  ゴールまで  すすもう"))),
        maze(works["similar_sprite_maze_1"], {"tasks": table("WorkSimilarSpriteMaze1Master, the pair by catalogue names", "work_similar_sprite_maze_1"),
                                              "grids": GRIDS},
             title("{picture|em}を  なぞって  <style=em>ゴール</style>まで  すすもう", "{picture}", header_voice("を  なぞって  ゴールまで  すすもう")), values=["picture"]),
        maze(works["sample_picture_1"], choice_tables, title("みほんと  <style=em>おなじ</style>  えを  えらんでね", header_voice("みほんと  おなじ  えを  えらんでね"))),
        maze(works["sample_picture_2"], choice_tables, title("ひだりと  みぎの  えは  <style=em>おなじ</style>  かな？", header_voice("ひだりと  みぎの  えは  おなじ  かな？"))),
    ]


def main():
    grids = load(MASTER / "work_grid_maze_1_pattern.json")
    replace_rows(grids, "a", grid_rows(), set(GRID_IDS))
    save(MASTER / "work_grid_maze_1_pattern.json", grids)
    sample_flip_maze()
    same_picture_mazes()
    onomatopoeia_maze()
    sample_position_maze()
    outline_maze()
    order_maze()
    shadow_maze()
    similar_sprite_maze()
    sample_picture_maze()
    sample_choice_works()
    chie_maze_rows.write()
    rows = maze_rows()
    write_work_rows(chie_maze_rows.as_rows(WORKS, rows), "かたち", FOLDER, FOLDER_TITLE, shared_folder=True)
    write_work_rows(chie_maze_rows.as_rows(CHOICE_WORKS, rows), "かたち", CHOICE_FOLDER, CHOICE_FOLDER_TITLE, shared_folder=True)
    write_work_rows(chie_maze_rows.as_rows(SAMPLE_CHOICE_WORKS, rows), "かたち", SAMPLE_CHOICE_FOLDER, SAMPLE_CHOICE_FOLDER_TITLE)


if __name__ == "__main__":
    main()
