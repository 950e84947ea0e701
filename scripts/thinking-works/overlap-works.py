#!/usr/bin/env python3
"""Writes the overlap works: the overlap grid (paint the shape two grid shapes make laid on each other) and
the overlap shapes (pick the stack that lays coloured shapes in the shown order). Their task, shape-pair and
picture tables, the two screens' templates (Resources/Work/Common/Overlap/), their rows in
Resources/Work/Rows/chie_overlap.json, missions, catalogue rows, menu folder and title voices.
The shape pictures (Sprites/overlap_shape/) are drawn by scripts/picture-maker/make-catalogue.py from the
picture table. Run again after editing the lists below.

    scripts/thinking-works/overlap-works.py
"""
import itertools
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, MASTER, ROOT, add_voices, header_voice, plain, save, spoken, task_ids, write_kind_rows, write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

FOLDER = "thinking_overlap"
FOLDER_TITLE = "かさねよう"
SOURCE = "written for this project by scripts/thinking-works/overlap-works.py"
TEMPLATES = ROOT / "Resources/Work/Common/Overlap"

GRID_TITLE = ("2 つの  かたちを  <style=em>かさねる</style>と  どんな  かたちに  なるかな？\n"
              "<style=em>いろ</style>を  <style=em>ぬって</style>  こたえてね")
SHAPE_TITLE = "かたちを  じゅんばんに  <style=em>かさねる</style>と\nどんな  かたちが  できるかな？"
# The header voices of these screens, at the numbers their screens name: written once, then found by their words.
HEADER_VOICES = {
    "work_header_2/353_work_header_2": spoken(GRID_TITLE),
    "work_header_2/351_work_header_2": plain(SHAPE_TITLE),
}

WORKS = [
    Work("overlap_grid_1", "overlap_grid_1", None, "かさねた\nかたち", "2 つの  かたちを  かさねた  かたちを  ぬろう", None, 2),
    Work("overlap_shape_1", "overlap_shape_1", None, "かさねる\nじゅんばん", "かたちを  じゅんばんに  かさねた  えを  えらぼう", None, 2),
]

# --- the overlap grid ---------------------------------------------------------------------------------------

# Shapes of one grid size, as digit rows from the top. Pairs are made of two of them that share at least
# one square, so the child sees a square filled in both is filled once, and whose union is neither shape.
SHAPES = {
    (3, 2): ["110011", "011110", "111100", "100111", "010111", "111010", "101111", "111101", "110110", "011011", "110100", "001011"],
    (3, 3): ["110010010", "011010010", "111010000", "010111010", "100110011", "001011110", "100100111", "111001001", "010010111",
             "110011001", "000111010", "011110000", "100111000", "101010101"],
    (4, 3): ["111101000000", "011001100110", "100011100001", "001111000100", "110001100011", "010011110000", "111100000110",
             "000110011100", "100110010001", "011000111000"],
    (4, 4): ["1100010001100010", "0110011000100010", "1000110001100011", "0011001111000100", "1111100000000000", "0100011101000100",
             "0010011011000000", "1000100011110000", "0001001101100100", "0110010001000110"],
}
PAIRS_PER_SIZE = 10
# By mission: (grid size, turned, shown in either order).
GRID_MISSIONS = [((3, 2), False, False), ((3, 2), False, True), ((3, 3), False, False), ((3, 3), False, True), ((3, 3), True, True),
                 ((3, 3), True, True), ((4, 3), False, True), ((4, 3), True, True), ((4, 4), False, True), ((4, 4), True, True)]
SQUARE_SPACING = 1.5
# By grid width from 2: a sample grid stays within its half of the samples' plate.
GRID_SCALES = [0.9, 0.72, 0.56, 0.46]


def grid_text(cells, width):
    return "\n".join(cells[i:i + width] for i in range(0, len(cells), width))


def overlap_pairs(width, height):
    out = []
    for a, b in itertools.combinations(SHAPES[(width, height)], 2):
        both = [x == "1" and y == "1" for x, y in zip(a, b)]
        union = "".join("1" if x == "1" or y == "1" else "0" for x, y in zip(a, b))
        if any(both) and union not in (a, b) and "0" in union:
            out.append((a, b))
    # Spread the picks over the list rather than taking the first shape's pairs only.
    step = max(1, len(out) // PAIRS_PER_SIZE)
    picked = out[::step][:PAIRS_PER_SIZE]
    assert len(picked) == PAIRS_PER_SIZE, (width, height, len(out))
    return picked


def grid_tables():
    patterns, ids_by_size = [], {}
    for (width, height) in SHAPES:
        for a, b in overlap_pairs(width, height):
            assert len(a) == len(b) == width * height
            patterns.append({"a": len(patterns) + 1, "b": grid_text(a, width), "c": grid_text(b, width)})
            ids_by_size.setdefault((width, height), []).append(len(patterns))
    tasks = []
    for mission, (size, turned, swapped) in enumerate(GRID_MISSIONS, start=1):
        width, height = size
        widths = {width, height} if turned else {width}
        assert all(2 <= w < 2 + len(GRID_SCALES) for w in widths), size
        tasks += [{"a": t, "b": ids_by_size[size], "c": turned, "d": swapped} for t in task_ids(mission)]
    return patterns, tasks


def sprite(path, order, color=(1, 1, 1, 1), **extra):
    return {"type": "SpriteRenderer", "m_sprite": path, "m_color": list(color), "m_sortingOrder": order, **extra}


FILL = "Work/Common/DrawSquare/fill"
FRAME = "Work/Common/DrawSquare/frame"
CHECKMARK = "Work/Common/Checkmark/checkmark"
PANEL = "UI/Common/rounded_panel"
LINE = (0.62, 0.66, 0.72, 1)
PLATE = (1.0, 0.98, 0.93, 1)
HOP = {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2}, "m_isIgnoreTimeScale": False}


def plate(size, order=1):
    return {"name": "Plate", "components": [sprite(PANEL, order, PLATE, m_drawMode="Sliced", m_size=list(size))]}


def grid_template():
    sample = "Samples/SampleSource"
    square = "Paint/Grid/SquareSource"
    controller = {"type": "OverlapGrid1Controller",
                  "m_hintSquare": ref("Paint/Grid/Hint", "HintSquare"),
                  "m_scaleBases": [ref("Samples/Left"), ref("Samples/Right"), ref("Paint/Grid")],
                  "m_sampleParents": [ref("Samples/Left"), ref("Samples/Right")],
                  "m_sampleColorSquareSource": ref(sample, "WisdomDrawSquare1SampleColorSquare"),
                  "m_colorSquareSource": ref(square, "WisdomDrawSquare1ColorSquare"),
                  "m_tweenSpriteCorrects": [ref("Samples", "TweenSpriteCorrect")],
                  "m_drawTweenSpriteCorrect": ref("Paint", "TweenSpriteCorrect"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                  "m_tweenCheckmark": ref("Paint/Grid/Checkmark", "TweenCheckmark"),
                  "m_layoutSpacing": SQUARE_SPACING, "m_scales": GRID_SCALES, "m_checkMarkOffset": [0.6, -0.6]}
    sample_source = {"name": "SampleSource", "active": False, "components": [
        {"type": "WisdomDrawSquare1SampleColorSquare", "m_colorSpriteRenderer": ref(f"{sample}/Fill", "SpriteRenderer")}], "children": [
        {"name": "Frame", "components": [sprite(FRAME, 4, LINE)]}, {"name": "Fill", "components": [sprite(FILL, 3)]}]}
    square_source = {"name": "SquareSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.45, 1.45]}, {"type": "DrawSquareComponent"},
        {"type": "WisdomDrawSquare1ColorSquare", "m_drawSquareComponent": ref(square, "DrawSquareComponent"),
         "m_colorSpriteRenderer": ref(f"{square}/Fill", "SpriteRenderer"), "m_borderSpriteRenderer": ref(f"{square}/Frame", "SpriteRenderer")}],
        "children": [{"name": "Frame", "components": [sprite(FRAME, 4, LINE)]}, {"name": "Fill", "components": [sprite(FILL, 3)]}]}
    children = [
        {"name": "Samples", "position": [-4.3, -0.5, 0], "components": [HOP], "children": [
            plate((8.8, 4.4)),
            {"name": "Left", "position": [-2.1, 0, 0]}, {"name": "Right", "position": [2.1, 0, 0]}, sample_source]},
        {"name": "Paint", "position": [4.6, -0.5, 0], "scale": [1.2, 1.2, 1], "components": [HOP], "children": [
            plate((4.4, 4.4)),
            {"name": "Grid", "children": [
                square_source,
                {"name": "Hint", "components": [sprite(FRAME, 6, (1, 1, 1, 1)), {"type": "HintSquare"}]},
                {"name": "Checkmark", "active": False, "scale": [0.8, 0.8, 1], "components": [
                    sprite(CHECKMARK, 10), {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]}]},
        {"name": "DragTutorial", "components": [{"type": "DragTutorial", "m_spriteRenderer": ref("DragTutorial/Hand", "SpriteRenderer")}],
         "children": [{"name": "Hand", "components": [sprite("Work/Common/DragTutorial/hand", 100)]}]}]
    return {"name": "OverlapGrid1", "components": [controller, {"type": "DrawSquareStateComponent"}], "children": children}


# --- the overlap shapes -------------------------------------------------------------------------------------

# Shape ids and the picture maker's shapes.
SHAPE_NAMES = {1: "circle", 2: "square", 3: "triangle", 4: "star", 5: "heart"}
# The colours a task draws from (CommonSpriteColorType) and their names in the picture files.
COLOURS = {1: "red", 3: "blue", 4: "yellow", 2: "green", 5: "orange", 8: "purple"}
# By mission: (shapes stacked, the shapes drawn from).
SHAPE_MISSIONS = [(2, [1, 2, 3]), (2, [1, 2, 3, 4]), (2, [1, 2, 3, 4, 5]), (2, [1, 2, 3, 4, 5]), (3, [1, 2, 3]), (3, [1, 2, 3, 4]),
                  (3, [1, 2, 3, 4, 5]), (3, [1, 2, 3, 4, 5]), (4, [1, 2, 3, 4, 5]), (4, [1, 2, 3, 4, 5])]
MAX_SHAPES = max(n for n, _ in SHAPE_MISSIONS)
SAMPLE_SPACING = 2.3
# On a button each shape lies this far right and down of the one before.
STACK_STEP = (0.5, -0.3)


def sprite_rows():
    return [{"a": colour, "b": shape, "c": f"{name}_{COLOURS[colour]}"} for shape, name in SHAPE_NAMES.items() for colour in COLOURS]


def shape_tasks():
    rows = []
    for mission, (count, shapes) in enumerate(SHAPE_MISSIONS, start=1):
        assert 2 <= count <= len(COLOURS)
        rows += [{"a": t, "b": count, "c": shapes} for t in task_ids(mission)]
    return rows


def slots(path, positions, order, scale):
    """The shape slots of a row: the later a slot, the nearer the top."""
    return [{"name": f"Shape{i}", "position": [x, y, 0], "scale": [scale, scale, 1],
             "components": [{"type": "SpriteRenderer", "m_sortingOrder": order + i}]} for i, (x, y) in enumerate(positions)]


def shape_row(path, positions, order, scale, extra=()):
    return {"components": [{"type": "ShapeSpriteRenderers",
                            "m_sampleShapeSpriteRenderers": [ref(f"{path}/Shape{i}", "SpriteRenderer") for i in range(len(positions))]},
                           *extra],
            "children": slots(path, positions, order, scale)}


def shape_template():
    sample_positions = [(i * SAMPLE_SPACING, 0) for i in range(MAX_SHAPES)]
    # Centred for three shapes, so stacks of two and four stand off the middle by a quarter step only.
    half = 1
    stack_positions = [((i - half) * STACK_STEP[0], (i - half) * STACK_STEP[1]) for i in range(MAX_SHAPES)]
    buttons = []
    for k, x in enumerate((-3.4, 3.4)):
        path = f"Buttons/Button{k}"
        buttons.append({"name": f"Button{k}", "position": [x, -2.3, 0], "components": [
            {"type": "BoxCollider2D", "m_size": [4.6, 3.4]}, {"type": "ButtonEvent"}, dict(HOP, m_incorrectSetting={"RotationEndValue": 12, "RotationDuration": 0.15})],
            "children": [{"name": "Plate", "components": [sprite(PANEL, 2, PLATE, m_drawMode="Sliced", m_size=[4.6, 3.4])]},
                         {"name": "Shapes", **shape_row(f"{path}/Shapes", stack_positions, 10, 0.62)},
                         {"name": "Checkmark", "active": False, "position": [1.6, -0.9, 0], "scale": [0.6, 0.6, 1], "components": [
                             sprite(CHECKMARK, 30), {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]})
    controller = {"type": "OverlapShape1Controller",
                  "m_sampleShapeSpriteRenderers": ref("Sample/Row", "ShapeSpriteRenderers"),
                  "m_colorTypes": list(COLOURS),
                  "m_answerButtonSpriteRenderers": [ref(f"Buttons/Button{k}/Shapes", "ShapeSpriteRenderers") for k in (0, 1)],
                  "m_answerButtons": [ref(f"Buttons/Button{k}", "ButtonEvent") for k in (0, 1)]}
    children = [{"name": "Sample", "position": [0, 1.3, 0], "children": [
                    {"name": "Plate", "components": [sprite(PANEL, 1, PLATE, m_drawMode="Sliced", m_size=[10.4, 2.6])]},
                    {"name": "Row", **shape_row("Sample/Row", sample_positions, 5, 0.78, [HOP])}]},
                {"name": "Buttons", "children": buttons}]
    return {"name": "OverlapShape1", "components": [controller], "children": children}


# --- rows ---------------------------------------------------------------------------------------------------

KINDS = [
    {"kind": "OverlapGrid1",
     "comment": "Two grid shapes side by side; the child paints the shape they make laid on each other (a square filled in either). "
                "Wrong painting is no miss: a hint blinks over the first wrong square after a pause.",
     "template": "Work/Common/Overlap/OverlapGrid1",
     "tables": {"tasks": "WorkOverlapGrid1Master", "patterns": "WorkOverlapGrid1PatternMaster"},
     "title": {"values": []}},
    {"kind": "OverlapShape1",
     "comment": "Coloured shapes in the order they are laid on one another and two stacks of them, one with two neighbours exchanged; "
                "the child taps the stack laid in that order.",
     "template": "Work/Common/Overlap/OverlapShape1",
     "tables": {"tasks": "WorkOverlapShape1Master", "pictures": "WorkOverlapShapeSpriteMaster"},
     "title": {"values": []}},
]

ROWS_COMMENT = """The overlap works, each a row of its own screen. Written by scripts/thinking-works/overlap-works.py."""


def main():
    patterns, grid_tasks = grid_tables()
    save(MASTER / "work_overlap_grid_1_pattern.json", {"source": SOURCE + ": shape pairs of one grid size that share a square", "m_all": patterns})
    save(MASTER / "work_overlap_grid_1.json", {"source": SOURCE + ": the overlap grid's tasks, larger grids and turned shapes later",
                                               "m_all": grid_tasks})
    save(MASTER / "work_overlap_shape_1.json", {"source": SOURCE + ": the overlap shapes' tasks, more shapes later", "m_all": shape_tasks()})
    save(MASTER / "work_overlap_shape_sprite.json", {"source": SOURCE + ": one picture of each shape in each colour", "m_all": sprite_rows()})
    head = "// {}, in world units. Written by scripts/thinking-works/overlap-works.py.\n"
    write_template(TEMPLATES / "OverlapGrid1.template.json",
                   head.format("The overlap grid screen: two sample grids and the paint grid, squares copied from the hidden sources"),
                   grid_template())
    write_template(TEMPLATES / "OverlapShape1.template.json",
                   head.format("The overlap shapes screen: the sample row and two buttons of stacked shapes"), shape_template())
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    add_voices(HEADER_VOICES)
    rows = [{"id": "overlap_grid_1", "name": "OverlapGrid1Controller", "kind": "OverlapGrid1",
             "tables": {"tasks": "Master/work_overlap_grid_1", "patterns": "Master/work_overlap_grid_1_pattern"},
             "title": {"text": GRID_TITLE, "voices": [header_voice(spoken(GRID_TITLE))]}},
            {"id": "overlap_shape_1", "name": "OverlapShape1Controller", "kind": "OverlapShape1",
             "tables": {"tasks": "Master/work_overlap_shape_1", "pictures": "Master/work_overlap_shape_sprite"},
             "title": {"text": SHAPE_TITLE, "voices": [header_voice(spoken(SHAPE_TITLE))]}}]
    write_kind_rows("chie_overlap.json", ROWS_COMMENT, KINDS, rows)


if __name__ == "__main__":
    main()
