#!/usr/bin/env python3
"""Writes the shape puzzles: shape_puzzle_1 (every shape tinted a colour of its own) and shape_puzzle_2 (the
shapes keep their own colours), rows of the kind ShapePuzzle. A puzzle is a picture built of basic shapes: its
shadows on the left, the loose shapes on the right; one template a puzzle and look
(Resources/Work/Common/ShapePuzzle/Puzzle1|Puzzle2/<pattern id, three digits>.template.json), the kind's
screen, the task tables (the puzzles each task may draw), the kind and rows in
Resources/Work/Rows/chie_shape_study.json, missions, catalogue rows, menu folder and the title voice (pinned at
its number in shape-study-voices.json). Run again after editing the lists below; then
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py
thinking-works runs them so).

    scripts/thinking-works/shape-study-works.py
"""
import json
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

# The picture button of the other picture-choice screens: plate, picture, name below, checkmark.
ODDONE = script_module(HERE / "oddone-works.py")

SOURCE = "written for this project by scripts/thinking-works/shape-study-works.py"
VOICES = HERE / "shape-study-voices.json"
ROWS_FILE = "chie_shape_study.json"
CATEGORY = "かたち"
PUZZLE_FOLDER = "thinking_shape_puzzle"
PUZZLE_FOLDER_TITLE = "かたちを\nはめよう"
PUZZLE_TEMPLATES = ROOT / "Resources/Work/Common/ShapePuzzle"
PUZZLE_PATH = "Work/Common/ShapePuzzle"
# White shapes, tinted by the cards' colours and, dark, by the shadows.
WHITE_SHAPE = "Work/SelectColor6/{shape}"
SHADOW_COLOUR = [0.28, 0.3, 0.36, 0.6]
# The tints of the coloured puzzle's shapes, strong and far apart.
TINTS = [[0.94, 0.33, 0.31, 1], [0.26, 0.65, 0.96, 1], [1.0, 0.79, 0.16, 1], [0.4, 0.73, 0.42, 1], [0.67, 0.28, 0.74, 1],
         [1.0, 0.6, 0.0, 1], [0.96, 0.56, 0.69, 1], [0.3, 0.82, 0.88, 1]]
SHAPE_TYPES = {"circle": 1, "triangle": 2, "square": 3, "star": 4, "heart": 5}

# Puzzles: the shapes of a picture, (shape, x, y, scale) about the picture's centre. Shapes of one type and
# scale share their shadow's number, so either of them fits either shadow. Few shapes first.
PUZZLES = [
    ("house", [("triangle", 0, 1.1, 0.9), ("square", 0, -0.9, 0.9)]),
    ("snowman", [("circle", 0, 1.05, 0.75), ("circle", 0, -0.85, 0.95)]),
    ("ice_lolly", [("heart", 0, 0.5, 0.95), ("square", 0, -1.3, 0.45)]),
    ("tree", [("triangle", 0, 1.45, 0.8), ("triangle", 0, 0.35, 0.95), ("square", 0, -1.35, 0.5)]),
    ("sun_flower", [("circle", 0, 0.6, 0.8), ("heart", 0, -1.25, 0.6), ("star", 1.45, 1.45, 0.5)]),
    ("rocket", [("triangle", 0, 1.6, 0.7), ("square", 0, 0.1, 0.8), ("triangle", -1.0, -0.95, 0.55), ("triangle", 1.0, -0.95, 0.55)]),
    ("castle", [("square", 0, -0.9, 0.95), ("triangle", -0.75, 0.85, 0.55), ("triangle", 0.75, 0.85, 0.55), ("star", 0, 1.6, 0.5)]),
    ("car", [("square", -0.75, 0.25, 0.8), ("square", 0.95, -0.05, 0.6), ("circle", -0.75, -1.3, 0.5), ("circle", 0.95, -1.3, 0.5)]),
    ("night", [("circle", -0.8, 0.75, 0.95), ("star", 1.1, 1.3, 0.55), ("star", 1.0, -0.3, 0.55), ("star", -0.7, -1.3, 0.55),
               ("heart", 1.35, -1.45, 0.45)]),
    ("train", [("square", -1.2, 0.35, 0.9), ("square", 0.75, -0.05, 0.7), ("triangle", -1.2, 1.75, 0.5), ("circle", -1.65, -1.2, 0.45),
               ("circle", -0.7, -1.2, 0.45), ("circle", 0.75, -1.2, 0.45)]),
]
# Missions 1-3 draw from the first five puzzles, 4-6 from the middle ones, 7-10 from all of them.
PUZZLE_MISSIONS = [range(1, 6)] * 3 + [range(3, 9)] * 3 + [range(1, 11)] * 4
SHADOWS_AT = (-4.6, -0.5)
# The puzzles' places and sizes are drawn this much larger.
PUZZLE_SCALE = 1.2
# Where the loose shapes start, right of the shadows; shuffled per puzzle.
CARD_HOMES = [(1.9, 1.5), (4.7, 1.5), (7.4, 1.5), (1.9, -1.9), (4.7, -1.9), (7.4, -1.9)]
COLOURS = ["red", "blue", "yellow", "green", "purple", "orange", "pink", "aqua"]

PUZZLE_TITLE = "かげに  あう  ように  かたちを  <style=em>すべて</style>  うごかそう"
# (work id, row name, template folder, tinted, catalogue title, description, level)
PUZZLE_WORKS = [
    ("shape_puzzle_1", "ShapePuzzle1Controller", "Puzzle1", True, "かたちを\nはめよう",
     "いろいろな  いろの  かたちを  かげに  ぴったり  はめよう", 1),
    ("shape_puzzle_2", "ShapePuzzle2Controller", "Puzzle2", False, "かたちで\nえを  つくろう",
     "かたちを  かげに  はめて  えを  つくろう", 1),
]


def plain_shape_pictures():
    """The shipped plain pictures of each shape by colour name (shape_sprite rows that are no named thing)."""
    out = {}
    for row in load(MASTER / "shape_sprite.json")["m_all"]:
        if row["b1"]:
            continue
        shape, colour = row["c"].rsplit("_", 1)
        out[(shape, colour)] = row["a1"].removesuffix(".png")
    return out


def numbers(shapes):
    """A shadow's number: one per shape type and scale, in order of first appearance."""
    keys = []
    for shape, _, _, scale in shapes:
        if (shape, scale) not in keys:
            keys.append((shape, scale))
    return [keys.index((shape, scale)) + 1 for shape, _, _, scale in shapes]


def shadow_panel(k, shape, x, y, scale, number):
    picture = WHITE_SHAPE.format(shape=shape)
    return {"name": f"Panel{k}", "position": [x, y, 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": picture, "m_color": [1, 1, 1, 0.5], "m_sortingOrder": 1},
        # The middle of the shadow takes the drop, so a shape let go over its neighbour is not taken there.
        {"type": "BoxCollider2D", "m_size": [1.2, 1.2]},
        {"type": "DropComponent"},
        {"type": "ShapePuzzleShapePanel", "m_spriteRenderer": ref(f"Shadows/Panel{k}", "SpriteRenderer"),
         "m_dropComponent": ref(f"Shadows/Panel{k}", "DropComponent"), "m_number": number}],
        "children": [{"name": "Shadow", "components": [
            {"type": "SpriteRenderer", "m_sprite": picture, "m_color": SHADOW_COLOUR, "m_sortingOrder": 0}]}]}


def card_source(k, picture, home, scale, number):
    return {"name": f"Source{k}", "position": [*home, 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": picture, "m_sortingOrder": 5},
        {"type": "ShapeCardSource", "m_spriteRenderer": ref(f"Cards/Source{k}", "SpriteRenderer"), "m_number": number}]}


def puzzle_template(number, puzzle, tinted, pictures):
    name, shapes = puzzle
    rng = random.Random(f"shape_puzzle:{name}")
    homes = CARD_HOMES[:]
    rng.shuffle(homes)
    colours = COLOURS[:]
    rng.shuffle(colours)
    marks = numbers(shapes)
    shapes = [(s, round(x * PUZZLE_SCALE, 3), round(y * PUZZLE_SCALE, 3), round(scale * PUZZLE_SCALE, 3)) for s, x, y, scale in shapes]
    panels = [shadow_panel(k, s, x, y, scale, marks[k]) for k, (s, x, y, scale) in enumerate(shapes)]
    sources = []
    for k, (shape, _, _, scale) in enumerate(shapes):
        picture = WHITE_SHAPE.format(shape=shape) if tinted else pictures[(shape, colours[k % len(colours)])]
        sources.append(card_source(k, picture, homes[k], scale, marks[k]))
    root = {"type": "ShapePuzzle", "m_tweenSpriteCorrects": [ref("Shadows", "TweenSpriteCorrect")],
            "m_shapePanels": [ref(f"Shadows/Panel{k}", "ShapePuzzleShapePanel") for k in range(len(shapes))],
            "m_shapeCardSources": [ref(f"Cards/Source{k}", "ShapeCardSource") for k in range(len(shapes))]}
    return {"name": f"ShapePuzzle{number:03d}", "components": [root], "children": [
        {"name": "Shadows", "position": [*SHADOWS_AT, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": panels},
        {"name": "Cards", "children": sources}]}


def card_template():
    """The card the controller copies once a shape: the picture with its collider and feedback, and its shadow."""
    return {"name": "CardSource", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5},
        {"type": "DragMultipleComponent"},
        {"type": "ShapePuzzle::ShapeCard", "m_spriteRenderer": ref("CardSource/Sprite", "SpriteRenderer"), "m_dragShadow": ref("CardSource/Shadow", "DragShadow"),
         "m_boxCollider2D": ref("CardSource/Sprite", "BoxCollider2D"), "m_dragComponent": ref("CardSource", "DragMultipleComponent"),
         "m_sortingGroup": ref("CardSource", "SortingGroup")}],
        "children": [
            {"name": "Shadow", "components": [
                {"type": "SpriteRenderer", "m_sprite": WHITE_SHAPE.format(shape="circle"), "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
                {"type": "DragShadow", "m_spriteRenderer": ref("CardSource/Shadow", "SpriteRenderer")}]},
            {"name": "Sprite", "components": [
                {"type": "SpriteRenderer", "m_sprite": WHITE_SHAPE.format(shape="circle"), "m_sortingOrder": 21},
                {"type": "BoxCollider2D", "m_size": [1.6, 1.6]},
                {"type": "TweenSpriteCorrect"}]}]}


def puzzle_screen():
    controller = {"type": "ShapePuzzleController", "m_shapeCardSource": ref("CardSource", "ShapePuzzle::ShapeCard"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_colors": TINTS}
    return {"name": "ShapePuzzle", "components": [controller], "children": [
        card_template(), {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


PUZZLE_KIND = {
    "kind": "ShapePuzzle",
    "comment": "A picture of basic shapes as shadows, its shapes loose beside it: every shape dragged into a shadow of its number. "
               "puzzles: the folder of the puzzles' templates, one a pattern id; tinted: each shape takes a colour of its own (else "
               "the pictures keep theirs). A drop on another shadow is a miss; over none the shape goes back.",
    "template": PUZZLE_PATH + "/ShapePuzzle",
    "params": {"puzzles": {"type": "string"}, "tinted": {"type": "bool"}},
    "tables": {"tasks": "WorkTaskPatternMaster"},
    "title": {"values": []},
}


def puzzle_row(work):
    work_id, name, folder, tinted = work[:4]
    return {"id": work_id, "name": name, "kind": PUZZLE_KIND["kind"], "params": {"puzzles": f"{PUZZLE_PATH}/{folder}", "tinted": tinted},
            "tables": {"tasks": f"Master/work_{work_id}"}, "title": title(PUZZLE_TITLE, header_voice(plain(PUZZLE_TITLE)))}


def puzzle_tasks():
    return [{"a": t, "b": list(ids)} for m, ids in enumerate(PUZZLE_MISSIONS, start=1) for t in task_ids(m)]


def write_puzzles():
    pictures = plain_shape_pictures()
    for work_id, _, folder, tinted, *_ in PUZZLE_WORKS:
        directory = PUZZLE_TEMPLATES / folder
        names = set()
        for number, puzzle in enumerate(PUZZLES, start=1):
            path = directory / f"{number:03d}.template.json"
            names.add(path.name)
            write_template(path, f"// Shape puzzle {number} ({puzzle[0]}): its shadows and loose shapes{', tinted by the work' if tinted else ''}.\n"
                           "// Written by scripts/thinking-works/shape-study-works.py.\n", puzzle_template(number, puzzle, tinted, pictures))
        for stale in directory.glob("*.template.json"):
            if stale.name not in names:
                stale.unlink()
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id}, the puzzles each may draw",
                                               "m_all": puzzle_tasks()})
    write_template(PUZZLE_TEMPLATES / "ShapePuzzle.template.json", "// The shape puzzle screen: the card copied once a shape, the drag hint "
                   "and the tints.\n// Written by scripts/thinking-works/shape-study-works.py.\n", puzzle_screen())


# --- basic shape study: a picture of every shape, each touched once ------------------------------------
STUDY_FOLDER = "thinking_shape_study"
STUDY_FOLDER_TITLE = "かたちを\nしろう"
STUDY_TEMPLATES = ROOT / "Resources/Work/Common/BasicStudyShape"
STUDY_PATH = "Work/Common/BasicStudyShape"
STUDY_TITLE = "どんな  <style=em>かたち</style>かな？\n<style=em>さわって</style>  かくにん  してみよう"
STUDY_SPACING = [3.7, 3.9]
STUDY_AREA = {"column": 3, "row": 2}
# (work id, row name, catalogue title, description, level)
STUDY_WORKS = [("basic_study_shape_2", "BasicStudyShape2Controller", "いろいろな\nかたち",
                "いろいろな  かたちを  さわって  なまえを  きこう", 1)]
SHAPE_ORDER = ["circle", "triangle", "square", "star", "heart"]
# The shapes a task shows by mission: three, then four, then all five; the missing one moves task by task.
STUDY_COUNTS = [3, 3, 3, 4, 4, 4, 5, 5, 5, 5]


def study_pictures():
    """The shape pictures of each shape: the plain ones in every colour, then the named things that have it."""
    out = {shape: [] for shape in SHAPE_ORDER}
    for row in load(MASTER / "shape_sprite.json")["m_all"]:
        out[SHAPE_ORDER[row["b"] - 1]].append((row["b1"], row["a"]))
    return {shape: [a for _, a in sorted(rows)] for shape, rows in out.items()}


def study_tasks():
    pictures = study_pictures()
    rng = random.Random("basic_study_shape_2")
    rows = []
    for mission, count in enumerate(STUDY_COUNTS, start=1):
        for k, task in enumerate(task_ids(mission)):
            shown = SHAPE_ORDER if count == 5 else [s for j, s in enumerate(SHAPE_ORDER) if (j - k - mission) % 5 < count]
            row = {"a": task}
            for j, (letter, shape) in enumerate(zip("bcdef", SHAPE_ORDER)):
                # Named things from mission 7 on, where the shape has some.
                pool = pictures[shape]
                named = [i for i in pool if i > 100]
                row[letter] = (rng.choice(named) if mission >= 7 and named and rng.random() < 0.6 else pool[(task * 3 + k + 7 * j) % 10]) \
                    if shape in shown else 0
            rows.append(row)
    return rows


def study_template():
    choice = "Choices/Choice"
    return {"name": "BasicStudyShape2", "components": [
        {"type": "BasicStudyShape2Controller", "m_shapeButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
         "m_layoutSpacing": STUDY_SPACING, "m_maxColumnRowData": STUDY_AREA}],
        "children": [{"name": "Choices", "position": [0, -0.25, 0], "children": [ODDONE.picture_button(choice)]}]}


STUDY_KIND = {
    "kind": "BasicStudyShape2",
    "comment": "A picture of each of the task's shapes; a tap says and shows that shape's name. The task ends once every picture "
               "has been touched; nothing is wrong.",
    "template": STUDY_PATH + "/BasicStudyShape2",
    "tables": {"tasks": "WorkBasicStudyShape2Master"},
    "title": {"values": []},
}


def study_row(work):
    work_id, name = work[:2]
    return {"id": work_id, "name": name, "kind": STUDY_KIND["kind"], "tables": {"tasks": f"Master/work_{work_id}"},
            "title": title(STUDY_TITLE, header_voice(plain(STUDY_TITLE)))}


def write_study():
    for work in STUDY_WORKS:
        save(MASTER / f"work_{work[0]}.json", {"source": SOURCE + f": the tasks of {work[0]}, the picture of each shape shown (0: left out)",
                                               "m_all": study_tasks()})
    write_template(STUDY_TEMPLATES / "BasicStudyShape2.template.json", "// The shape study screen: the picture button copied once a shape.\n"
                   "// Written by scripts/thinking-works/shape-study-works.py.\n", study_template())


# --- basic shape study: the shape hidden in a picture of a thing, revealed by a tap ---------------------
REVEAL_WORK = ("basic_study_shape_1", "BasicStudyShape1Controller", "かたちを\nみつけよう",
               "えに  かくれて  いる  かたちを  さわって  みつけよう", 1)
# The picture of a thing is drawn this much larger than its 2.56 units; the shape laid on it is the plain
# white shape, tinted by the task's colour, drawn at the size of the shape in the thing.
REVEAL_PICTURE_SCALE = 1.8
# The catalogue's things fill about this share of their picture, and the shape is drawn as large.
REVEAL_SHAPE_SHARE = 0.85
# Where the shape lies on each named thing (its picture's name), in the picture's units before its scale:
# measured on the catalogue drawings, whose outline runs round the thing.
REVEAL_PLACES = {
    "named_74": (0.0, -0.18), "named_77": (0.0, 0.05), "named_94": (0.0, -0.12), "named_76": (0.0, 0.0),
    "named_194": (0.0, -0.1), "named_195": (0.0, 0.0), "named_180": (0.0, 0.05), "named_179": (0.0, 0.0),
    "named_230": (0.0, 0.0), "named_83": (0.0, 0.0), "named_82": (0.0, 0.0), "named_184": (0.0, 0.0),
    "named_102": (0.0, -0.08), "named_245": (0.0, 0.0), "named_246": (0.0, 0.0), "named_247": (0.0, 0.0), "named_248": (0.0, 0.0),
}
# Strong colours that stand out on the pictures (CommonSpriteColorType: red, green, blue, orange, purple, pink).
# The outline's ease, by its number in the engine's ease list (in-out sine).
OUTLINE_EASE_IN_OUT_SINE = 4
REVEAL_COLOURS = [1, 2, 3, 5, 8, 10]
REVEAL_KIND = {
    "kind": "BasicStudyShape1",
    "comment": "One picture of a thing; the tap reveals the shape hidden in it (fade, outline drawn, the two slide apart) and "
               "speaks its name, which answers. Nothing is wrong.",
    "template": STUDY_PATH + "/BasicStudyShape1",
    "tables": {"tasks": "WorkBasicStudyShape3Master"},
    "title": {"values": []},
}


def reveal_pictures():
    """The named things of the shape table that have a place for their shape, by shape-picture id."""
    rows = [r for r in load(MASTER / "shape_sprite.json")["m_all"] if r["b1"]]
    missing = sorted(r["c"] for r in rows if r["c"] not in REVEAL_PLACES)
    if missing:
        raise SystemExit(f"shape-study-works: no place for the shape of {', '.join(missing)}")
    return rows


def reveal_tasks():
    """Five things a mission, none twice in it, the shapes taking turns; each with a colour of its own."""
    pictures = reveal_pictures()
    by_shape = {}
    for row in pictures:
        by_shape.setdefault(row["b"], []).append(row)
    rng = random.Random("basic_study_shape_1")
    rows = []
    for mission in range(1, 11):
        pools = {shape: rng.sample(rows_, len(rows_)) for shape, rows_ in sorted(by_shape.items())}
        order = sorted(pools)
        rng.shuffle(order)
        chosen = []
        while len(chosen) < 5:
            for shape in order:
                if pools[shape] and len(chosen) < 5:
                    chosen.append(pools[shape].pop())
        rng.shuffle(chosen)
        colours = rng.sample(REVEAL_COLOURS, 5)
        for task, picture, colour in zip(task_ids(mission), chosen, colours):
            x, y = REVEAL_PLACES[picture["c"]]
            rows.append({"a": task, "b": picture["a"], "c": picture["b"], "d": colour,
                         "e": round(x * REVEAL_PICTURE_SCALE, 3), "f": round(y * REVEAL_PICTURE_SCALE, 3)})
    return rows


def reveal_template():
    shapes = [WHITE_SHAPE.format(shape=s) for s in SHAPE_ORDER]
    controller = {"type": "BasicStudyShape1Controller", "m_spriteParent": ref("Stage/Picture"),
                  "m_spriteRenderer": ref("Stage/Picture/Sprite", "SpriteRenderer"), "m_spriteButton": ref("Stage/Picture", "ButtonEvent"),
                  "m_tweenSpriteCorrect": ref("Stage/Picture", "TweenSpriteCorrect"),
                  "m_shapeSpriteRenderer": ref("Stage/Shape", "SpriteRenderer"), "m_tweenFadeInOneShot": ref("Stage/Shape", "TweenFadeInOneShot"),
                  "m_shapeOutline": ref("Stage/Shape/Outline", "ShapeOutlineSpriteRenderer"),
                  "m_messageText": ref("Name", "TextMesh"), "m_tweenTextInOut": ref("Name", "TweenTextInOut"),
                  "m_tweenSpriteCorrects": [ref("Stage/Shape", "TweenSpriteCorrect")],
                  # The outline is the white shape drawn a little larger behind the shape, so the arc shows as its edge.
                  "m_chieShapeSpriteSetting": shapes, "m_chieShapeSpriteOutlineSetting": shapes}
    size = 2.56 * REVEAL_PICTURE_SCALE
    return {"name": "BasicStudyShape1", "components": [controller], "children": [
        {"name": "Stage", "position": [0, -0.35, 0], "children": [
            # The sequence-in scales the picture's node to one, so the drawing's scale sits on its child.
            {"name": "Picture", "components": [
                {"type": "BoxCollider2D", "m_size": [size * REVEAL_SHAPE_SHARE * 1.15, size * REVEAL_SHAPE_SHARE * 1.15]},
                {"type": "ButtonEvent"},
                {"type": "TweenSpriteCorrect"}],
                "children": [{"name": "Sprite", "scale": [REVEAL_PICTURE_SCALE, REVEAL_PICTURE_SCALE, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": shapes[0], "m_sortingOrder": 1}]}]},
            {"name": "Shape", "scale": [size / 2.56 * REVEAL_SHAPE_SHARE, size / 2.56 * REVEAL_SHAPE_SHARE, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": shapes[0], "m_color": [1, 1, 1, 0], "m_sortingOrder": 4},
                {"type": "TweenFadeInOneShot"},
                {"type": "TweenSpriteCorrect"}],
                "children": [{"name": "Outline", "scale": [1.14, 1.14, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": shapes[0], "m_sortingOrder": 3},
                    {"type": "ShapeOutlineSpriteRenderer", "m_spriteRenderer": ref("Stage/Shape/Outline", "SpriteRenderer"),
                     "m_materialSource": STUDY_PATH + "/ShapeOutline", "m_duration": 0.9, "m_ease": OUTLINE_EASE_IN_OUT_SINE}]}]}]},
        {"name": "Name", "position": [3.5, -3.55, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 8, "m_color": [0.2, 0.21, 0.24, 1],
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [6.0, 1.4],
             "m_sortingOrder": 6},
            {"type": "TweenTextInOut"}]}]}


def reveal_row(work):
    work_id, name = work[:2]
    return {"id": work_id, "name": name, "kind": REVEAL_KIND["kind"], "tables": {"tasks": f"Master/work_{work_id}"},
            "title": title(STUDY_TITLE, header_voice(plain(STUDY_TITLE)))}


def write_reveal():
    work_id = REVEAL_WORK[0]
    save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id}, the thing, its shape, the shape's colour and place",
                                           "m_all": reveal_tasks()})
    write_template(STUDY_TEMPLATES / "BasicStudyShape1.template.json", "// The shape reveal screen: the picture of a thing, the shape laid on "
                   "it with its outline, and the shape's name.\n// Written by scripts/thinking-works/shape-study-works.py.\n", reveal_template())
    (STUDY_TEMPLATES / "ShapeOutline.material.json").write_text(
        json.dumps({"shader": "MyProject/ArcReveal", "blend": "Alpha", "properties": {"_Arc1": 0}}, indent=1) + "\n")


def main():
    add_voices(load(VOICES), replace=False)
    write_puzzles()
    write_study()
    write_reveal()
    write_kind_rows(ROWS_FILE, "The shape study works: shape puzzles, the shape hidden in a thing and the shapes touched one by one.\n"
                    "Written by scripts/thinking-works/shape-study-works.py.",
                    [PUZZLE_KIND, REVEAL_KIND, STUDY_KIND],
                    [puzzle_row(w) for w in PUZZLE_WORKS] + [reveal_row(REVEAL_WORK)] + [study_row(w) for w in STUDY_WORKS])
    write_work_rows([(w[0], w[0], None, w[4], w[5], None, w[6]) for w in PUZZLE_WORKS], CATEGORY, PUZZLE_FOLDER, PUZZLE_FOLDER_TITLE)
    write_work_rows([(w[0], w[0], None, w[2], w[3], None, w[4]) for w in [REVEAL_WORK] + STUDY_WORKS], CATEGORY, STUDY_FOLDER, STUDY_FOLDER_TITLE)


if __name__ == "__main__":
    main()
