#!/usr/bin/env python3
"""Writes the turned-grid work rotate_grid_1: a sample grid of coloured shapes and answer grids; the child
taps the grid that shows the sample turned to the right (or left) by some quarter turns. The stage table
(Master/work_rotate_grid_1_pattern, WorkRotateGrid1PatternMaster: digit rows, 0 empty, 1 a shape), the task
table (Master/work_rotate_grid_1, WorkRotateGrid1Master: the stages each task draws from, the answer grids,
the kinds, the turn and the wrong-grid maker), the screen's template
(Resources/Work/Common/RotateGrid/RotateGrid1), the kind and row in Resources/Work/Rows/chie_rotate_grid.json,
missions, catalogue row, menu folder and the two title voices (pinned at their numbers in
rotate-grid-voices.json). Then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(scripts/generate.py thinking-works runs them so).

Every stage is checked here as the screen checks it when first played: it is square, holds a shape and
leaves its task's wrong-grid maker room for as many different grids as the task shows.

    scripts/thinking-works/rotate-grid-works.py
"""
import itertools
import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/rotate-grid-works.py"
VOICES = HERE / "rotate-grid-voices.json"
WORK = ("rotate_grid_1", "みほんを\nまわすと", "みほんを  まわした  ときの  かたちを  えらぼう", 1)
FOLDER = "thinking_rotate_grid"
FOLDER_TITLE = "まわした  かたち"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/RotateGrid"
TITLES = {"right": "みほんを  <style=em>みぎ</style>に  <style=em>まわす</style>と  どうなるかな？",
          "left": "みほんを  <style=em>ひだり</style>に  <style=em>まわす</style>と  どうなるかな？"}
SEED = 42130
STAGES_PER_TASK = 3
# Per mission: (grid side, the numbers of shapes a stage may hold, shape kinds, answer grids, quarter turns drawn from, any two cells
# swapped for the wrong grids (else neighbours)).
MISSIONS = [(2, [2, 3], 2, 2, [1], True), (2, [2, 3], 2, 3, [1], True), (3, [3], 2, 3, [1], True), (3, [4], 3, 3, [1, 2], True),
            (3, [4], 3, 4, [1, 2], False), (3, [5], 3, 4, [1, 2, 3], False), (4, [5], 3, 3, [1, 2], True),
            (4, [6], 3, 4, [1, 2, 3], False), (4, [6], 4, 4, [1, 2, 3], True), (4, [7], 4, 4, [1, 2, 3], False)]

# The screen in world units about the work area's centre: the sample at the left, its turning arrow, the answer grids at the right.
CELL_SPACING = 1.4375
GRID_SIZE = 3.3  # the drawn side of every grid, whatever its cells
SCALES = [round(GRID_SIZE / (side * CELL_SPACING), 4) for side in range(1, 5)]
SHAPE_SCALE = 0.42  # of the shape picture (256 px at 100 per unit) in its cell
OUTLINE_SIZES = [0.5] * 4
BORDER_SIZE = CELL_SPACING
SAMPLE_X, SAMPLE_Y = -5.7, 0.0
ARROW_X = -1.9
ANSWERS_X, ANSWERS_Y = 4.7, 0.0
ANSWER_SPACING = [4.1, 3.9]
# Layout names by the number of answer grids.
LAYOUTS = ["1_1_a1", "2_1_1_a1", "3_1_2", "4_2_2_a1"]
PLATE = GRID_SIZE + 0.45
CHECKMARK_OFFSET = 0.35
DARKNESS = 0.3
COLOR_TYPES = [1, 2, 3, 4, 5, 7, 8, 10]  # red, green, blue, yellow, orange, aqua, purple, pink
PANEL_COLOR = [0.97, 0.97, 0.99, 1]
SAMPLE_COLOR = [1.0, 0.96, 0.86, 1]
# Dark enough to read on the light face of an answer grid (4.5 : 1).
LINE_COLOR = [0.36, 0.38, 0.46, 1]
# The hidden shape and outline sources stay dark on the light face; each copy takes its kind's colour.
MARK_COLOR = [0.22, 0.18, 0.27, 1]
ARROW_SCALE = 1.0
PICTURES = "Work/Common/RotateGrid"




# ---- stages and their checks (the screen's rules) ----

def turned(mask, side):
    return tuple(mask[(side - 1 - c) * side + r] for r in range(side) for c in range(side))


def stages_of(side, shape_counts):
    """Every mask with one of shape_counts filled cells that no quarter or half turn leaves as it was, so the
    turn shows."""
    out = []
    for shapes in shape_counts:
        for places in itertools.combinations(range(side * side), shapes):
            mask = tuple(1 if i in places else 0 for i in range(side * side))
            once = turned(mask, side)
            if once != mask and turned(once, side) != mask:
                out.append(mask)
    return out


def neighbour_swaps(side, candidates):
    edges = set()
    for a in candidates:
        c, r = a % side, a // side
        for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            if 0 <= c + dc < side and 0 <= r + dr < side:
                b = c + dc + (r + dr) * side
                edges.add((min(a, b), max(a, b)))
    return edges


def fewest_rearrangements(side, mask, simple):
    """The fewest different grids the maker reaches whatever the kinds (all of one kind reach the fewest)."""
    if simple:
        return math.comb(len(mask), sum(mask))
    group = list(range(len(mask)))

    def root(i):
        while group[i] != i:
            i = group[i]
        return i
    for a, b in neighbour_swaps(side, [i for i, v in enumerate(mask) if v]):
        group[root(a)] = root(b)
    places, shapes = {}, {}
    for i, v in enumerate(mask):
        places[root(i)] = places.get(root(i), 0) + 1
        shapes[root(i)] = shapes.get(root(i), 0) + v
    return math.prod(math.comb(places[g], shapes[g]) for g in places)


def check_stage(mask, side, choices, simple):
    if len(mask) != side * side or not any(mask):
        raise SystemExit(f"stage {mask} is not a square of side {side} with a shape")
    if fewest_rearrangements(side, mask, simple) < choices:
        raise SystemExit(f"stage {mask} leaves no room for {choices} different grids")


def stage_text(mask, side):
    return "\n".join("".join(str(v) for v in mask[r * side:(r + 1) * side]) for r in range(side))


def tables():
    """The stage rows and the task rows: the tasks of a mission draw from stages of their own, so no stage comes
    twice in a mission; turns to the right and to the left alternate through a mission, starting on either side."""
    rng = random.Random(SEED)
    stage_ids, stages, tasks = {}, [], []
    for mission, (side, shape_counts, kinds, choices, turns, simple) in enumerate(MISSIONS, start=1):
        pool = stages_of(side, shape_counts)
        rng.shuffle(pool)
        per_task = min(STAGES_PER_TASK, len(pool) // 5)
        if per_task < 1:
            raise SystemExit(f"mission {mission}: {len(pool)} stages for five tasks")
        first_right = rng.random() < 0.5
        for k, task_id in enumerate(task_ids(mission)):
            ids = []
            for mask in pool[k * per_task:(k + 1) * per_task]:
                check_stage(mask, side, choices, simple)
                text = stage_text(mask, side)
                if text not in stage_ids:
                    stage_ids[text] = len(stages) + 1
                    stages.append({"a": stage_ids[text], "b": text})
                ids.append(stage_ids[text])
            tasks.append({"a": task_id, "b": ids, "c": choices, "d": max(shape_counts), "e": kinds, "f": side,
                          "g": turns[k % len(turns)], "h": (k % 2 == 0) == first_right, "i": simple})
    return stages, tasks


# ---- the screen ----

def sprite(name, picture, color, order, scale=None, size=None, active=False):
    renderer = {"type": "SpriteRenderer", "m_sprite": picture, "m_color": color, "m_sortingOrder": order}
    if size:
        renderer.update({"m_drawMode": "Sliced", "m_size": size})
    node = {"name": name, "active": active, "components": [renderer]}
    if scale:
        node["scale"] = [scale, scale, 1]
    return node


def shape_panel(path):
    """A grid: the ShapePanel's node turns as a whole; the scale base and the hidden sources under it."""
    base = f"{path}/ScaleBase"
    return {"name": path.rsplit("/", 1)[-1], "components": [
        {"type": "RotateGrid1::ShapePanel", "m_scaleBase": ref(base),
         "m_columnBorderSpriteRendererSource": ref(f"{base}/ColumnBorderSource", "SpriteRenderer"),
         "m_rowBorderSpriteRendererSource": ref(f"{base}/RowBorderSource", "SpriteRenderer"),
         "m_shapeSpriteRendererSource": ref(f"{base}/ShapeSource", "SpriteRenderer"),
         "m_outlineSpriteRendererSource": ref(f"{base}/OutlineSource", "SpriteRenderer")}],
        "children": [{"name": "ScaleBase", "children": [
            # A column border is a frame one cell wide, a row border one cell high: side by side they draw every line.
            sprite("ColumnBorderSource", "UI/Common/rounded_frame", LINE_COLOR, 3, size=[CELL_SPACING, CELL_SPACING]),
            sprite("RowBorderSource", "UI/Common/rounded_frame", LINE_COLOR, 3, size=[CELL_SPACING, CELL_SPACING]),
            sprite("OutlineSource", f"{PICTURES}/shape", MARK_COLOR, 4, scale=OUTLINE_SIZES[0]),
            sprite("ShapeSource", f"{PICTURES}/shape", MARK_COLOR, 5, scale=SHAPE_SCALE)]}]}


def plate(color):
    return {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                             "m_size": [PLATE, PLATE], "m_color": color, "m_sortingOrder": 0}]}


def answer_button():
    path = "Answers/AnswerSource"
    return {"name": "AnswerSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [GRID_SIZE, GRID_SIZE]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "RotateGrid1::AnswerButton", "m_shapePanel": ref(f"{path}/Panel", "RotateGrid1::ShapePanel"),
         "m_button": ref(path, "ButtonEvent"), "m_boxCollider2D": ref(path, "BoxCollider2D"),
         "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark"), "m_checkmarkOffset": CHECKMARK_OFFSET}],
        "children": [plate(PANEL_COLOR), shape_panel(f"{path}/Panel"),
                     {"name": "Checkmark", "active": False, "scale": [0.5, 0.5, 1], "components": [
                         {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                         {"type": "TweenCheckmark"}]}]}


def template():
    controller = {"type": "RotateGrid1Controller", "m_leftArrowSpriteRenderer": ref("Arrows/Left", "SpriteRenderer"),
                  "m_rightArrowSpriteRenderer": ref("Arrows/Right", "SpriteRenderer"),
                  "m_sampleShapePanel": ref("Sample/Panel", "RotateGrid1::ShapePanel"),
                  "m_answerButtonSource": ref("Answers/AnswerSource", "RotateGrid1::AnswerButton"),
                  "m_tweenSpriteCorrect": ref("Sample", "TweenSpriteCorrect"), "m_shapeSpriteLayoutSpacing": CELL_SPACING,
                  "m_answerButtonLayoutSpacing": ANSWER_SPACING, "m_scales": SCALES, "m_borderSize": BORDER_SIZE,
                  "m_commonLayoutNames": LAYOUTS, "m_colorTypes": COLOR_TYPES, "m_darkness": DARKNESS, "m_outlineSizes": OUTLINE_SIZES}
    sample = {"name": "Sample", "position": [SAMPLE_X, SAMPLE_Y, 0], "components": [{"type": "TweenSpriteCorrect"}],
              "children": [plate(SAMPLE_COLOR), shape_panel("Sample/Panel")]}
    arrows = {"name": "Arrows", "position": [ARROW_X, SAMPLE_Y, 0], "children": [
        sprite("Right", f"{PICTURES}/arrow_right", [1, 1, 1, 1], 6, scale=ARROW_SCALE, active=True),
        sprite("Left", f"{PICTURES}/arrow_left", [1, 1, 1, 1], 6, scale=ARROW_SCALE, active=True)]}
    answers = {"name": "Answers", "position": [ANSWERS_X, ANSWERS_Y, 0], "children": [answer_button()]}
    return {"name": "RotateGrid1", "components": [controller], "children": [sample, arrows, answers]}


def pictures():
    """The screen's own pictures: the shape drawn white so the kinds' colours tint it, with a point so a turn
    shows on it, and the arrows of a right (clockwise) and a left turn. Read by scripts/picture-maker/make-catalogue.py."""
    return [{"path": f"{PICTURES}/shape", "shape": "triangle", "color": "#ffffff"},
            {"path": f"{PICTURES}/arrow_right", "emoji": "\U0001F503"},
            {"path": f"{PICTURES}/arrow_left", "emoji": "\U0001F504"}]


KIND = {
    "kind": "RotateGrid1",
    "comment": "A sample grid of coloured shapes, an arrow for the turn and answer grids showing the sample's cells turned and "
               "rearranged; the child taps the grid that is the sample turned right (or left) by the task's quarter turns. A wrong tap "
               "is a miss and leaves the task open; the right one turns the sample until it matches.",
    "template": "Work/Common/RotateGrid/RotateGrid1",
    "params": {},
    "tables": {"tasks": "WorkRotateGrid1Master: the stages each task draws from, the answer grids, kinds, turn and wrong-grid maker",
               "patterns": "WorkRotateGrid1PatternMaster: the stages"},
    "title": {"values": [], "cases": ["right", "left"]},
}


def main():
    add_voices(load(VOICES), replace=False)
    stages, tasks = tables()
    work_id = WORK[0]
    save(MASTER / f"work_{work_id}_pattern.json", {"source": SOURCE + ": the stages, digit rows of a square grid (0 empty, 1 a shape)",
                                                   "m_all": stages})
    save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50)", "m_all": tasks})
    write_template(TEMPLATES / "RotateGrid1.template.json", "// The turned-grid screen in world units: the sample at the left, "
                   "the turn's arrows, the hidden answer grid copied onto the layout at the right.\n"
                   "// Written by scripts/thinking-works/rotate-grid-works.py.\n", template())
    row = {"id": work_id, "name": "RotateGrid1Controller", "kind": "RotateGrid1", "params": {},
           "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/work_{work_id}_pattern"},
           "title": {case: title(text, header_voice(plain(text))) for case, text in TITLES.items()}}
    write_kind_rows("chie_rotate_grid.json", "The turned-grid work: what the sample looks like turned to the right or the left.\n"
                    "Written by scripts/thinking-works/rotate-grid-works.py.", [KIND], [row])
    write_work_rows([(WORK[0], WORK[0], None, *WORK[1:3], None, WORK[3])], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
