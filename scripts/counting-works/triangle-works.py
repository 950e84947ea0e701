#!/usr/bin/env python3
"""Writes the triangle-tile works of the folder number_triangle: the stage files
(Resources/TextAsset/number_triangle_stage, one shape each, named by its pattern id in four digits), the task
and pattern tables, the templates (Resources/Work/Common/NumberTriangle), the work rows
(Resources/Work/Rows/number_triangle.json) and, through counting.py and scripts/work_rows.py, the catalogue,
pattern, mission, folder and voice rows. Edit the tables below and run it again; then run
`master_content_build Resources`, `scripts/picture-maker/make-catalogue.py` and counting.py.

    scripts/counting-works/triangle-works.py
"""
import json
import pathlib
import random
import sys

import counting  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, add_voices, header_voice, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title

FOLDER = "number_triangle"
STAGE_DIR = ROOT / "Resources/TextAsset/number_triangle_stage"
TEMPLATES = ROOT / "Resources/Work/Common/NumberTriangle"
TRIANGLE = "Work/Common/NumberTriangle/triangle"

# ---- stages ------------------------------------------------------------------------------------------------

# Cell codes: 0 empty, 1-4 a half-square triangle, 5 a full square. The full sides of each triangle
# (its right angle's two legs): 1 lower left, 2 upper left, 4 upper right, 3 lower right; a clockwise
# quarter turn takes 1 -> 2 -> 4 -> 3 -> 1.
LEGS = {1: ("left", "down"), 2: ("up", "left"), 4: ("up", "right"), 3: ("down", "right")}
STEPS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}
TURN = {0: 0, 1: 2, 2: 4, 4: 3, 3: 1, 5: 5}
# Shapes stay within 5 x 4 cells, so any turn of one fits the boards; the counting grid holds 25.
MAX_COLUMNS, MAX_ROWS, MAX_TRIANGLES = 5, 4, 25
STAGE_COUNTS = range(2, 21)
STAGES_PER_COUNT = 6
TRIES_PER_COUNT = 400


def triangles(cells):
    return sum(0 if c == 0 else 2 if c == 5 else 1 for c in cells)


def turned(width, height, cells):
    """The grid a quarter turn clockwise, its codes turned too."""
    out = [0] * (width * height)
    for y in range(height):
        for x in range(width):
            out[x * height + (height - 1 - y)] = TURN[cells[y * width + x]]
    return height, width, out


def canonical(width, height, cells):
    """The same shape in any turn gives the same key."""
    keys = []
    for _ in range(4):
        keys.append((width, height, tuple(cells)))
        width, height, cells = turned(width, height, cells)
    return min(keys)


def grow(rng, count):
    """A connected patch of cells in the box holding count triangles: some cells full, the others half
    squares leaning on their neighbours."""
    size = rng.randint((count + 1) // 2, min(count, MAX_COLUMNS * MAX_ROWS))
    full = count - size
    start = (rng.randrange(MAX_COLUMNS), rng.randrange(MAX_ROWS))
    patch = {start}
    while len(patch) < size:
        x, y = rng.choice(sorted(patch))
        dx, dy = rng.choice(list(STEPS.values()))
        if 0 <= x + dx < MAX_COLUMNS and 0 <= y + dy < MAX_ROWS:
            patch.add((x + dx, y + dy))
    cells = sorted(patch)
    # Inner cells (most neighbours) are the full squares, so the half squares lie along the edge.
    def neighbours(c):
        return sum((c[0] + dx, c[1] + dy) in patch for dx, dy in STEPS.values())
    by_inside = sorted(cells, key=lambda c: (-neighbours(c), rng.random()))
    codes = {c: 5 for c in by_inside[:full]}
    for c in by_inside[full:]:
        def leaning(code):
            return sum((c[0] + STEPS[s][0], c[1] + STEPS[s][1]) in patch for s in LEGS[code])
        best = max(leaning(code) for code in LEGS)
        codes[c] = rng.choice([code for code in sorted(LEGS) if leaning(code) == best])
    left, top = min(x for x, _ in cells), min(y for _, y in cells)
    width, height = max(x for x, _ in cells) - left + 1, max(y for _, y in cells) - top + 1
    grid = [0] * (width * height)
    for (x, y), code in codes.items():
        grid[(y - top) * width + (x - left)] = code
    return width, height, grid


def make_stages():
    """Up to STAGES_PER_COUNT different shapes of each count (no two the same in any turn; two triangles make
    few), drawn with a fixed seed so a rerun writes the same files; pattern ids from 1 in count order."""
    rng = random.Random(39)
    stages, seen = [], set()
    for count in STAGE_COUNTS:
        made = 0
        for _ in range(TRIES_PER_COUNT):
            if made == STAGES_PER_COUNT:
                break
            width, height, cells = grow(rng, count)
            key = canonical(width, height, cells)
            if key in seen:
                continue
            seen.add(key)
            stages.append({"a": width, "b": height, "c": cells, "d": count})
            made += 1
    for stage in stages:
        assert triangles(stage["c"]) == stage["d"] <= MAX_TRIANGLES
    return stages


STAGES = make_stages()


def stage_ids(counts):
    return [i for i, s in enumerate(STAGES, start=1) if s["d"] in counts]


def write_stages():
    STAGE_DIR.mkdir(parents=True, exist_ok=True)
    for old in STAGE_DIR.glob("*.json"):
        old.unlink()
    for i, stage in enumerate(STAGES, start=1):
        (STAGE_DIR / f"{i:04d}.json").write_text(json.dumps(stage, separators=(", ", ": ")) + "\n", encoding="utf-8")


# ---- tables --------------------------------------------------------------------------------------------------

# Ten missions of the count work: the triangle counts a task draws from, more triangles later.
COUNT_MISSIONS = [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7, 8], [6, 7, 8, 9], [8, 9, 10, 11], [9, 10, 11, 12],
                  [10, 11, 12, 13, 14], [12, 13, 14, 15, 16], [14, 15, 16, 17, 18]]
# Ten missions of the compare works: the counts a task may set side by side, nearer counts later.
COMPARE_MISSIONS = [[2, 4, 6], [3, 5, 7], [4, 6, 8], [5, 7, 9, 11], [6, 8, 10, 12], [7, 8, 9, 10], [8, 9, 10, 11, 12],
                    [10, 11, 12, 13], [12, 13, 14, 15, 16], [14, 15, 16, 17, 18]]
# Ten missions of the puzzle: the triangle counts of the shapes to fill, more pieces later.
PUZZLE_MISSIONS = [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9, 10], [8, 9, 10, 11], [10, 11, 12],
                   [11, 12, 13, 14], [12, 13, 14, 15, 16]]
# The widest window of candidates around a count reaches four past it; wrong numbers stay below the top.
CANDIDATE_REACH = 4


def write_tables():
    save(MASTER / "work_number_triangle_count_1.json", {
        "source": "written for this project: the triangle count work's tasks (ids 1-50): the turns a shape may be shown in, the "
                  "top of the wrong numbers and the stages a task draws from",
        "m_all": [{"a": t, "b": [0, 1, 2, 3], "c": max(counts) + CANDIDATE_REACH + 1, "d": stage_ids(counts)}
                  for m, counts in enumerate(COUNT_MISSIONS, start=1) for t in task_ids(m)]})
    save(MASTER / "work_number_triangle_compare_1.json", {
        "source": "written for this project: the triangle compare works' tasks (ids 1-50): the triangle counts a task may compare "
                  "(at least two different)",
        "m_all": [{"a": t, "b": counts} for m, counts in enumerate(COMPARE_MISSIONS, start=1) for t in task_ids(m)]})
    save(MASTER / "work_number_triangle_puzzle_1.json", {
        "source": "written for this project: the triangle puzzle's tasks (ids 1-50): the stages a task draws from",
        "m_all": [{"a": t, "b": stage_ids(counts)} for m, counts in enumerate(PUZZLE_MISSIONS, start=1) for t in task_ids(m)]})
    save(MASTER / "work_number_triangle_pattern.json", {
        "source": "written for this project: every triangle stage file and its triangle count",
        "m_all": [{"a": i, "b": s["d"]} for i, s in enumerate(STAGES, start=1)]})


# ---- templates -----------------------------------------------------------------------------------------------

SPACING = 1.28
# The triangle picture is 2.56 units across (drawn within its margin); a cell is 1.28.
PIECE_SCALE = 0.5
# The picture's own orientation is code 1; the others are it turned (degrees, counter-clockwise).
ANGLES = {1: 0, 2: -90, 4: 180, 3: 90}


def checkmark(position, scale=0.4):
    return {"name": "Checkmark", "active": False, "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 230}, {"type": "TweenCheckmark"}]}


def piece(name, angle, order, extra=()):
    return {"name": name, "rotation": [0, 0, angle], "scale": [PIECE_SCALE, PIECE_SCALE, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": TRIANGLE, "m_sortingOrder": order}, {"type": "SetColorComponent"}, *extra]}


def hidden_triangle(path, angle):
    # The number stands upright beside the triangle's right angle, where most of it is.
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "NumberTriangle::InvisibleSprite", "m_spriteRenderer": ref(f"{path}/Picture", "SpriteRenderer"),
         "m_correctNumberEffect": ref(f"{path}/Number", "CorrectNumberEffect"),
         "m_tweenJumpSetting": {"m_endValue": 0.3, "m_duration": 0.15, "m_ease": 3}}],
        "children": [piece("Picture", angle, 12),
                     {"name": "Number", "active": False, "position": [-0.18, -0.18, 0], "components": [
                         counting_text(6, (1.2, 1.0), 20), {"type": "CorrectNumberEffect"}]}]}


def counting_text(size, rect, order):
    return {"type": "TextMesh", "m_text": "", "m_fontSize": size, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center",
            "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": order,
            "m_outlineWidth": 0.2, "m_outlineColor": INK}


def shape_source(board, code):
    path = f"{board}/Sources/Code{code}"
    if code == 5:
        halves = [(1, "Triangle1"), (4, "Triangle2")]
        visible = [piece(f"Visible{c}", ANGLES[c], 10, [{"type": "NumberTriangle::VisibleSprite"}]) for c, _ in halves]
        hidden = [hidden_triangle(f"{path}/{name}", ANGLES[c]) for c, name in halves]
    else:
        halves = [(code, "Triangle1")]
        visible = [piece("Visible", ANGLES[code], 10, [{"type": "NumberTriangle::VisibleSprite"}])]
        hidden = [hidden_triangle(f"{path}/Triangle1", ANGLES[code])]
    return {"name": f"Code{code}", "components": [
        {"type": "NumberTriangle::ShapeSprite",
         "m_visibleSprites": [ref(f"{path}/{v['name']}", "NumberTriangle::VisibleSprite") for v in visible],
         "m_invisibleSprites": [ref(f"{path}/{h['name']}", "NumberTriangle::InvisibleSprite") for h in hidden]}],
        "children": visible + hidden}


def board(path, position, scale):
    return {"name": path.rsplit("/", 1)[-1], "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "NumberTriangle::Board", "m_shapeSpriteSources": [ref(f"{path}/Sources/Code{c}", "NumberTriangle::ShapeSprite") for c in range(1, 6)],
         "m_parent": ref(f"{path}/Shape"), "m_layoutSpacing": SPACING}],
        "children": [{"name": "Sources", "children": [shape_source(path, c) for c in range(1, 6)]}, {"name": "Shape"}]}


def number_button(name, position):
    return {"template": "Work/Common/NumberButton/NumberButton", "name": name, "position": [position[0], position[1], 0],
            "children": [{**checkmark((0.9, 0.8))}]}


BUTTON_YS = [2.4, 0.2, -2.0]


def count_template():
    # The shape stands on the side of the hand that does not tap, as the title says: both sides mirror
    # for a left-handed child.
    buttons = [number_button(f"Button{i + 1}", (0, y)) for i, y in enumerate(BUTTON_YS)]
    shape = board("Board", (-3.2, -0.3), 0.78)
    shape["components"].append({"type": "LeftHandedComponent"})
    return {"name": "NumberTriangleCount1", "components": [
        {"type": "NumberTriangleCount1Controller", "m_board": ref("Board", "NumberTriangle::Board"),
         "m_numberButtons": [ref(f"Buttons/Button{i + 1}", "NumberButton") for i in range(len(BUTTON_YS))],
         "m_textAssetsSetting": STAGE_FILES, "m_colorTypes": COLOURS}],
        "children": [shape, {"name": "Buttons", "position": [5.6, 0, 0], "components": [{"type": "LeftHandedComponent"}], "children": buttons}]}


STAGE_FILES = {"m_settings": [f"TextAsset/number_triangle_stage/{i:04d}" for i in range(1, len(STAGES) + 1)]}
COLOURS = [1, 2, 3, 5, 6, 7, 8, 10]
FRAME = "Work/Common/EraseColor/cell_border"
# The compare boards stand side by side, each on a frame as wide as its counting grid.
PAIR_XS = [-4.6, 4.6]
PAIR_SCALE = 0.6
FRAME_SIZE = 5.0


def paired_board(name, x, y, tappable):
    path = name
    tap = [{"type": "BoxCollider2D", "m_size": [FRAME_SIZE, FRAME_SIZE]}, {"type": "ButtonEvent"}] if tappable else []
    return {"name": name, "position": [x, y, 0], "components": [*tap, {"type": "TweenSpriteCorrect"}], "children": [
        {"name": "Frame", "scale": [FRAME_SIZE, FRAME_SIZE, 1], "components": [{"type": "SpriteRenderer", "m_sprite": FRAME, "m_sortingOrder": 2}]},
        # The boards pop in to their full size: the holder scales them down.
        {"name": "Holder", "scale": [PAIR_SCALE, PAIR_SCALE, 1], "children": [board(f"{path}/Holder/Board", (0, 0), 1.0)]},
        checkmark((FRAME_SIZE / 2 - 0.3, FRAME_SIZE / 2 - 0.3))]}


def compare1_template():
    pairs = [paired_board(f"Pair{i + 1}", x, -0.1, True) for i, x in enumerate(PAIR_XS)]
    return {"name": "NumberTriangleCompare1", "components": [
        {"type": "NumberTriangleCompare1Controller", "m_boards": [ref(f"Pair{i + 1}/Holder/Board", "NumberTriangle::Board") for i in range(2)],
         "m_buttons": [ref(f"Pair{i + 1}", "ButtonEvent") for i in range(2)], "m_textAssetsSetting": STAGE_FILES, "m_colorTypes": COLOURS}],
        "children": pairs}


def answer_key(path, label, x, component):
    # A keypad-key answer: it hops, shakes and shows its checkmark.
    return {"name": path.rsplit("/", 1)[-1], "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"}, {"type": component, "m_button": ref(path, "ButtonEvent")},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     {"name": "Label", "components": [{**counting_text(7, (3.6, 1.6), 12), "m_text": label, "m_color": INK, "m_outlineWidth": 0}]},
                     checkmark((1.6, 0.6))]}


def compare2_template():
    pairs = [paired_board(f"Pair{i + 1}", x, 0.5, False) for i, x in enumerate(PAIR_XS)]
    return {"name": "NumberTriangleCompare2", "components": [
        {"type": "NumberTriangleCompare2Controller", "m_boards": [ref(f"Pair{i + 1}/Holder/Board", "NumberTriangle::Board") for i in range(2)],
         "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton"),
         "m_tweenSpriteCorrects": [ref(f"Pair{i + 1}", "TweenSpriteCorrect") for i in range(2)],
         "m_textAssetsSetting": STAGE_FILES, "m_colorTypes": COLOURS}],
        "children": [*pairs, {"name": "Answers", "position": [0, -3.4, 0], "children": [
            answer_key("Answers/Same", "おなじ", -2.4, "SameButton"), answer_key("Answers/Different", "ちがう", 2.4, "DifferentButton")]}]}


# The puzzle: the frame on the left, the panel of loose pieces and the rotate button on the right. A frame
# cell and a piece are one size, so a placed piece fills its cell.
PUZZLE_CELL = 1.4
# Ease.OutCubic, as the engine numbers its eases.
OUT_CUBIC = 9
PUZZLE_FRAME = (-4.4, 0.6)
PUZZLE_PANEL = (4.6, 0.8)
PIECE_PANEL_SCALE = PUZZLE_CELL / 2.56
PANEL_SIZE = (7.6, 6.3)
ROTATE_FACE = [1.0, 0.86, 0.55, 1]
OUTLINE = [0.78, 0.8, 0.84, 1]


def panel_layout(count):
    """The panel's columns and spacing for a count: three columns up to nine pieces, then four, then five."""
    return {"m_triangleCount": count, "m_scale": PIECE_PANEL_SCALE, "m_column": 3 if count <= 9 else 4 if count <= 16 else 5,
            "m_layoutSpacing": 1.7 if count <= 16 else 1.55}


def drop_target(code):
    # A target is its cell's outline; a full square shows both halves. The collider stays inside the cell,
    # so a piece let go over a cell meets no neighbour.
    halves = [1, 4] if code == 5 else [code]
    return {"name": f"Code{code}", "components": [
        {"type": "BoxCollider2D", "m_size": [0.9, 0.9]}, {"type": "DropComponent"}],
        "children": [{"name": f"Outline{c}", "rotation": [0, 0, ANGLES[c]], "scale": [PIECE_SCALE, PIECE_SCALE, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": TRIANGLE, "m_color": OUTLINE, "m_sortingOrder": 2}]} for c in halves]}


def puzzle_piece():
    # The collider is the card's own, unturned, so the loose pieces can be taken the same way in any turn.
    path = "Pieces/Piece"
    return {"name": "Piece", "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"}, {"type": "BoxCollider2D", "m_size": [0.7, 0.7]},
        {"type": "DraggableSpriteCard", "m_collider2D": ref(path, "BoxCollider2D"), "m_dragComponent": ref(path, "DragComponent"),
         "m_sortingGroup": ref(path, "SortingGroup"), "m_tweenSpriteCorrect": ref(f"{path}/Sprite", "TweenSpriteCorrect"),
         "m_spriteRenderer": ref(f"{path}/Sprite", "SpriteRenderer"), "m_boxCollider2D": ref(path, "BoxCollider2D"),
         "m_dragShadow": ref(f"{path}/Shadow", "DragShadow")}],
        "children": [
            {"name": "Shadow", "components": [{"type": "SpriteRenderer", "m_sprite": TRIANGLE, "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
                                              {"type": "DragShadow", "m_spriteRenderer": ref(f"{path}/Shadow", "SpriteRenderer")}]},
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "m_sprite": TRIANGLE, "m_sortingOrder": 21}, {"type": "SetColorComponent"},
                                              {"type": "TweenSpriteCorrect"}]}]}


def puzzle_template():
    frame_scale = PUZZLE_CELL / SPACING
    panel_w, panel_h = PANEL_SIZE
    return {"name": "NumberTrianglePuzzle1", "components": [
        {"type": "NumberTrianglePuzzle1Controller",
         "m_dropComponentSources": [ref(f"Frame/Cells/Code{c}", "DropComponent") for c in range(1, 6)],
         "m_draggableSpriteCardSource": ref("Pieces/Piece", "DraggableSpriteCard"), "m_textAssetsSetting": STAGE_FILES,
         "m_triangleSprite": TRIANGLE, "m_rotateButton": ref("RotateButton", "ButtonEvent"),
         "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_tweenSpriteCorrect": ref("Frame", "TweenSpriteCorrect"),
         "m_trianglePanelParent": ref("Panel"), "m_tweenFadeOutOneShot": ref("Panel", "TweenFadeOutOneShot"), "m_layoutSpacing": SPACING,
         "m_colorTypes": COLOURS, "m_datas": [panel_layout(n) for n in sorted({s["d"] for s in STAGES})],
         "m_rotateDuration": 0.375, "m_rotateEase": OUT_CUBIC}],
        "children": [
            {"name": "Frame", "position": [PUZZLE_FRAME[0], PUZZLE_FRAME[1], 0], "scale": [frame_scale, frame_scale, 1],
             "components": [{"type": "TweenSpriteCorrect"}],
             "children": [{"name": "Cells", "children": [{**drop_target(c), "active": False} for c in range(1, 6)]}]},
            {"name": "Panel", "position": [PUZZLE_PANEL[0], PUZZLE_PANEL[1], 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                 "m_size": [panel_w / PIECE_PANEL_SCALE, panel_h / PIECE_PANEL_SCALE], "m_color": [0.95, 0.95, 0.97, 1], "m_sortingOrder": 1},
                {"type": "TweenFadeOutOneShot"}]},
            {"name": "Pieces", "position": [PUZZLE_PANEL[0], PUZZLE_PANEL[1], 0], "children": [{**puzzle_piece(), "active": False}]},
            {"name": "RotateButton", "position": [PUZZLE_PANEL[0], -3.25, 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [3.2, 1.2],
                 "m_color": ROTATE_FACE, "m_sortingOrder": 5},
                {"type": "BoxCollider2D", "m_size": [3.2, 1.2]}, {"type": "ButtonEvent"}],
             "children": [{"name": "Label", "components": [{**counting_text(7, (3.2, 1.2), 6), "m_text": "まわす", "m_color": INK, "m_outlineWidth": 0}]}]},
            checkmark((PUZZLE_FRAME[0] + 3.2, PUZZLE_FRAME[1] - 2.7), 0.6)]}


def write_templates():
    for name, work_title, body in [("NumberTriangleCount1", "さんかくは  なんこ", count_template()),
                                   ("NumberTriangleCompare1", "さんかくが  おおいのは", compare1_template()),
                                   ("NumberTriangleCompare2", "さんかくの  かずは  おなじ", compare2_template()),
                                   ("NumberTrianglePuzzle1", "さんかくで  わくを  うめよう", puzzle_template())]:
        counting.write_template(TEMPLATES / f"{name}.template.json",
                                f"// The task of the work \"{work_title}\". Written by scripts/counting-works/triangle-works.py.\n", body)


# ---- rows ------------------------------------------------------------------------------------------------------

# The title voices stand at the numbers the screens were made with: written once, then found by their words
# like every header voice. The voice says ⊿ as さんかく.
HEADER_VOICES = {
    "work_header_2/432_work_header_2": "みぎの  かたちは  さんかくが  なんこで  つくられているかな？",
    "work_header_2/433_work_header_2": "さんかくを  ゆびで  うごかして  わくを  うめよう",
    "work_header_2/434_work_header_2": "さんかくの  かずは  おなじ  かな？",
    "work_header_2/435_work_header_2": "さんかくの  かずが  おおいのは  どちらかな？",
    "work_header_2/437_work_header_2": "ひだりの  かたちは  さんかくが  なんこで  つくられているかな？",
}
COUNT_TITLES = {
    "left": ("みぎの  かたちは\n⊿ が  <style=em>なんこ</style>で  つくられているかな？", 432),
    "right": ("ひだりの  かたちは\n⊿ が  <style=em>なんこ</style>で  つくられているかな？", 437),
}
COMPARE1_TITLE = ("⊿ の  かずが  <style=em>おおい</style>のは  どちらかな？", 435)
COMPARE2_TITLE = ("⊿ の  かずは  <style=em>おなじ</style>  かな？", 434)
PUZZLE_TITLE = ("⊿ を  <style=em>ゆびで  うごかして</style>  わくを  <style=em>うめよう</style>", 433)
COMPARE_TABLES = {"tasks": "Master/work_number_triangle_compare_1", "patterns": "Master/work_number_triangle_pattern"}
COMPARE_KIND_TABLES = {"tasks": "WorkNumberTriangleCompare1Master", "patterns": "WorkNumberTrianglePatternMaster"}


def header(number):
    key = f"work_header_2/{number:03d}_work_header_2"
    return header_voice(HEADER_VOICES[key])


def titled(text_and_number):
    text, number = text_and_number
    return title(text, header(number))


def write_rows():
    add_voices(HEADER_VOICES, replace=False)
    write_kind_rows("number_triangle.json", "The triangle-tile works. Written by scripts/counting-works/triangle-works.py.",
                    [{"kind": "NumberTriangleCount1", "comment": "A shape of triangle tiles, turned; tap the number button that tells how "
                                                                  "many triangles make it. Title by the child's hand: the shape stands "
                                                                  "on the side of the hand that does not tap.",
                      "template": "Work/Common/NumberTriangle/NumberTriangleCount1", "title": {"values": [], "cases": ["left", "right"]},
                      "tables": {"tasks": "WorkNumberTriangleCount1Master"}},
                     {"kind": "NumberTriangleCompare1", "comment": "Two shapes of triangle tiles with different counts; tap the one made "
                                                                    "of more triangles.",
                      "template": "Work/Common/NumberTriangle/NumberTriangleCompare1", "title": {"values": []}, "tables": COMPARE_KIND_TABLES},
                     {"kind": "NumberTriangleCompare2", "comment": "Two shapes of triangle tiles; tell whether they are made of as many "
                                                                    "triangles (same or different).",
                      "template": "Work/Common/NumberTriangle/NumberTriangleCompare2", "title": {"values": []}, "tables": COMPARE_KIND_TABLES},
                     {"kind": "NumberTrianglePuzzle1", "comment": "The frame of a shape of triangle tiles and a panel of loose pieces in "
                                                                   "one orientation, turned together by the rotate button; drag them "
                                                                   "into the frame until it is full.",
                      "template": "Work/Common/NumberTriangle/NumberTrianglePuzzle1", "title": {"values": []},
                      "tables": {"tasks": "WorkTaskPatternMaster"}}],
                    [{"id": "number_triangle_count_1", "name": "NumberTriangleCount1Controller", "kind": "NumberTriangleCount1",
                      "tables": {"tasks": "Master/work_number_triangle_count_1"},
                      "title": {case: titled(t) for case, t in COUNT_TITLES.items()}},
                     {"id": "number_triangle_compare_1", "name": "NumberTriangleCompare1Controller", "kind": "NumberTriangleCompare1",
                      "tables": COMPARE_TABLES, "title": titled(COMPARE1_TITLE)},
                     {"id": "number_triangle_compare_2", "name": "NumberTriangleCompare2Controller", "kind": "NumberTriangleCompare2",
                      "tables": COMPARE_TABLES, "title": titled(COMPARE2_TITLE)},
                     {"id": "number_triangle_puzzle_1", "name": "NumberTrianglePuzzle1Controller", "kind": "NumberTrianglePuzzle1",
                      "tables": {"tasks": "Master/work_number_triangle_puzzle_1"}, "title": titled(PUZZLE_TITLE)}])


def main():
    counting.ensure_category()
    write_stages()
    write_tables()
    write_templates()
    write_rows()
    write_work_rows([counting.work("number_triangle_count_1", None, "さんかくは\nなんこ", "かたちを  つくる  さんかくの  かずを  かぞえよう", 2),
                     counting.work("number_triangle_compare_1", None, "さんかくが\nおおいのは", "さんかくが  おおい  かたちを  えらぼう", 2),
                     counting.work("number_triangle_compare_2", None, "さんかくの\nかずくらべ", "ふたつの  かたちの  さんかくの  かずが  おなじか  くらべよう", 2),
                     counting.work("number_triangle_puzzle_1", None, "さんかく\nパズル", "さんかくを  まわして  かたちの  わくに  はめよう", 2)],
                    counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
