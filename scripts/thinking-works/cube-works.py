#!/usr/bin/env python3
"""Writes the cube-stack works: a small stack of coloured cubes stands on a floor, drawn in 3D, with an
arrow beside it; direction_cube_1 asks which picture shows the stack as seen from the arrow;
direction_cube_draw_1 has the child paint that view on an empty grid. The stack
files (Resources/DirectionCube/NNN.json: a pattern table of one row, WorkDirectionCube1PatternMaster, whose
id is the file's number: the layer grids bottom first, the wrong view of each side, the sides of its own),
the task table (the stacks each task draws from, the sides it asks about, the palette), the screen's
template and materials (Resources/Work/Common/DirectionCube/), the kind and row in
Resources/Work/Rows/chie_cube.json, missions, catalogue rows, menu folder and title voices (pinned at their
numbers in cube-voices.json). Run again after editing the lists below; then `master_content_build
Resources` and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

Every stack is checked here as the screen checks it when first played: each side a task may ask about
gives wrong views unlike the true view and unlike each other.

    scripts/thinking-works/cube-works.py
"""
import json
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, KindWork, add_voices, header_voice, load, plain, save, script_module, task_ids, title, \
    write_kind_rows, write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

# The painting grid's square, hint and checkmark are the square painting works' own.
PAINT = script_module(HERE / "paint-works.py")

SOURCE = "written for this project by scripts/thinking-works/cube-works.py"
VOICES = HERE / "cube-voices.json"
FOLDER = "thinking_cube"
FOLDER_TITLE = "つみきの  みえかた"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/DirectionCube"
STACKS = ROOT / "Resources/DirectionCube"

SIDES = ["FRONT", "BACK", "LEFT", "RIGHT"]
CHOOSE_WORK = KindWork("direction_cube_1", "DirectionCube1", "やじるしから\nみた  つみき", "つみきを  やじるしの  ほうから  みた  えを  えらぼう", None, 1,
                       pattern_id="direction_cube_1")
CHOOSE_TITLE = "<style=em>やじるし</style>の  むきに  みたら  どのように  みえるかな？"
# Per mission: (width, depth, layers, colours, sides asked about, puzzle palette).
CHOOSE_MISSIONS = [(2, 2, 1, 2, ["FRONT"], False), (2, 2, 2, 2, ["FRONT"], False), (2, 2, 2, 3, ["FRONT", "LEFT"], False),
                   (3, 2, 2, 3, ["FRONT", "LEFT", "RIGHT"], False), (3, 3, 2, 3, SIDES, False), (2, 2, 3, 3, SIDES, False),
                   (3, 3, 2, 4, SIDES, False), (3, 3, 3, 4, SIDES, False), (3, 3, 3, 5, SIDES, False), (3, 3, 3, 6, SIDES, True)]
DRAW_WORK = KindWork("direction_cube_draw_1", "DirectionCubeDraw1", "やじるしから  みた\nつみきを  ぬろう",
                     "つみきを  やじるしの  ほうから  みた  かたちに  マスを  ぬろう", None, 1, pattern_id="direction_cube_draw_1")
DRAW_TITLE = "<style=em>やじるし</style>の  むきに  みたら  どのように  みえるかな？\nマスを  ぬって  こたえてね"
# The painting work's stacks are of one colour: every cube seen is a square to paint. Per mission as above.
DRAW_MISSIONS = [(2, 2, 2, 1, ["FRONT"], False), (2, 2, 2, 1, ["FRONT", "LEFT"], False), (3, 2, 2, 1, ["FRONT", "LEFT", "RIGHT"], False),
                 (3, 3, 2, 1, SIDES, False), (2, 2, 3, 1, SIDES, False), (3, 2, 3, 1, SIDES, False), (3, 3, 2, 1, SIDES, False),
                 (3, 3, 3, 1, SIDES, False), (3, 3, 3, 1, SIDES, False), (3, 3, 3, 1, SIDES, False)]
DRAW_SEED = 40109
# The choice screen's answer buttons: the true view and two wrong ones.
CHOOSE_BUTTONS = 3
STACKS_PER_MISSION = 10
# Stacks of the choice work that name their own side: the last of each mission from this one on.
OWN_SIDE_FROM, OWN_SIDE_STACKS = 5, 2
SEED = 40108

# Screen layout in world units: the stack's picture at the left, the answer buttons in a column at the right.
PICTURE_X, PICTURE_Y = -2.0, 0.0
PICTURE_SCALE = 0.0142  # of the 768 x 512 render target
BUTTON_X, BUTTON_YS, BUTTON_SIZE = 6.9, [2.75, 0.0, -2.75], 2.4
CELL_SPACING = 1.0
# Scale of a button's cells per view size (its larger side): 1 to 5 cells.
CELL_SCALES = [1.4, 0.95, 0.64, 0.49, 0.39]
# The square picture (1.45 units) drawn at a cell's size, with a gap between neighbours.
CELL_PICTURE_SCALE = 0.64
# The stack's rig, far from the work on the layer its camera alone draws.
RIG_X = 1000.0
SOLID_LAYER = 7
CAMERA_TILT = 28.0
CAMERA_DISTANCE = 14.0
# The pivot's oblique start per side (front, back, left, right): a little turned, so the side faces show.
CAMERA_AXIS_ANGLES = [-32.0, 148.0, 58.0, 238.0]
CUBE_SIZE = 0.96
SKY = [0.86, 0.93, 0.98, 1]
FLOOR_COLOR = [0.78, 0.8, 0.76, 1]
ARROW_COLOR = [0.93, 0.42, 0.16, 1]
PANEL_COLOR = [0.97, 0.97, 0.99, 1]
# The painting screen: the grid's plate at the right (squares 1.4375 apart, up to 3 x 3).
PAINT_X, PAINT_PLATE = 6.5, 5.0
MARK_COLOR = [0.22, 0.18, 0.27, 1]




# ---- stacks and their views (the screen's rules, for checking what is written) ----

def view(side, layers, width, height, depth):
    """The stack from the side: rows top first, the nearest cube of each line of sight; back and right mirrored.
    layers: top first, each depth lines (back first) of width values."""
    across = side in ("FRONT", "BACK")
    cols = width if across else depth
    rows = []
    for r in range(height):
        layer = layers[r]
        row = []
        for c in range(cols):
            if side == "FRONT":
                line = [layer[depth - 1 - s][c] for s in range(depth)]
            elif side == "BACK":
                line = [layer[s][width - 1 - c] for s in range(depth)]
            elif side == "LEFT":
                line = [layer[c][s] for s in range(width)]
            else:
                line = [layer[depth - 1 - c][width - 1 - s] for s in range(width)]
            row.append(next((v for v in line if v), 0))
        rows.append(tuple(row))
    return tuple(rows)


def random_layers(rng, width, depth, height, colours):
    """Cubes stand on the floor or on a cube: each place gets a column 0 to height high, the tallest exactly
    height; every colour is used."""
    while True:
        tall = [[rng.randint(0, height) for _ in range(width)] for _ in range(depth)]
        if max(max(line) for line in tall) != height or sum(map(sum, tall)) < 2:
            continue
        count = sum(map(sum, tall))
        if count < colours:
            continue
        paint = list(range(1, colours + 1)) + [rng.randint(1, colours) for _ in range(count - colours)]
        rng.shuffle(paint)
        bottom_first = [[[0] * width for _ in range(depth)] for _ in range(height)]
        for z in range(depth):
            for x in range(width):
                for y in range(tall[z][x]):
                    bottom_first[y][z][x] = paint.pop()
        return bottom_first[::-1]


def mirrored(v):
    return tuple(tuple(reversed(row)) for row in v)


def perturbed(rng, v, colours):
    """A view one slip away from v: a cube of another colour, one left out or one too many (standing on a
    cube or the floor), or the mirror image."""
    rows, cols = len(v), len(v[0])
    cells = [(r, c) for r in range(rows) for c in range(cols)]
    kinds = ["colour", "remove", "add", "mirror"]
    while True:
        kind = rng.choice(kinds)
        out = [list(row) for row in v]
        if kind == "colour" and colours > 1:
            r, c = rng.choice([rc for rc in cells if v[rc[0]][rc[1]]])
            out[r][c] = rng.choice([k for k in range(1, colours + 1) if k != v[r][c]])
        elif kind == "remove":
            # A cube with nothing above it, so the view still stands.
            top = [(r, c) for r, c in cells if v[r][c] and (r == 0 or not v[r - 1][c])]
            if sum(1 for r, c in cells if v[r][c]) < 2:
                continue
            r, c = rng.choice(top)
            out[r][c] = 0
        elif kind == "add":
            free = [(r, c) for r, c in cells if not v[r][c] and (r == rows - 1 or v[r + 1][c])]
            if not free:
                continue
            r, c = rng.choice(free)
            out[r][c] = rng.randint(1, colours)
        elif kind == "mirror":
            out = [list(row) for row in mirrored(v)]
        else:
            continue
        result = tuple(tuple(row) for row in out)
        if result != v:
            return result


def slots(side, wrongs, own_sides):
    """The wrong views of the screen's slots, as the screen draws them: a stack with sides of its own shows
    its front and left grids; otherwise the side's own grid, then the other sides' in order."""
    if own_sides:
        return [wrongs["FRONT"], wrongs["LEFT"]][:CHOOSE_BUTTONS - 1]
    order = [side] + [s for s in SIDES if s != side]
    return [wrongs[s] for s in order[:CHOOSE_BUTTONS - 1]]


def wrong_views(rng, layers, size, colours, sides, own_side=None):
    """A wrong grid per side such that every side asked about shows views that all differ. A stack seen
    from a side of its own gets its two wrong views of that side as its front and left grids."""
    width, height, depth = size
    views = {s: view(s, layers, width, height, depth) for s in SIDES}
    for _ in range(500):
        if own_side:
            wrongs = {"FRONT": perturbed(rng, views[own_side], colours), "LEFT": perturbed(rng, views[own_side], colours),
                      "BACK": (), "RIGHT": ()}
            if len({views[own_side], *slots(own_side, wrongs, True)}) == CHOOSE_BUTTONS:
                return wrongs
            continue
        wrongs = {s: perturbed(rng, views[s], colours) for s in SIDES}
        if all(len({views[s], *slots(s, wrongs, False)}) == CHOOSE_BUTTONS for s in sides):
            return wrongs
    return None


def grid_text(rows):
    return "\n".join("".join(str(v) for v in row) for row in rows)


def stack_file(stack_id, layers, size, camera, wrongs, own_side=None):
    width, height, depth = size
    bottom_first = layers[::-1] + [None] * (3 - height)
    return {"a": stack_id, "b": camera, "c": width, "d": height, "e": depth,
            "f": grid_text(bottom_first[0]), "g": grid_text(bottom_first[1]) if bottom_first[1] else "",
            "h": grid_text(bottom_first[2]) if bottom_first[2] else "",
            "i": grid_text(wrongs["FRONT"]), "j": grid_text(wrongs["LEFT"]), "k": grid_text(wrongs["BACK"]),
            "l": grid_text(wrongs["RIGHT"]), "m": [own_side] if own_side else []}


def camera_size(width, depth, height):
    """The orthographic half height that shows the stack and its arrow from any side."""
    return round(0.9 + 0.35 * max(width, depth) + 0.4 * height, 2)


def paintable(layers, size, sides):
    """Every side asked about leaves a square of its view empty, so the grid is never simply all painted."""
    width, height, depth = size
    return all(any(0 in row for row in view(s, layers, width, height, depth)) for s in sides)


def stacks(all_stacks, rng, missions, painted=False):
    """Adds each mission's stacks to all_stacks (id -> file); the stack ids of each mission. Painted stacks
    need no wrong views."""
    seen, ids_of = set(), []
    for mission, (width, depth, height, colours, sides, _) in enumerate(missions, start=1):
        ids, tries = [], 0
        while len(ids) < STACKS_PER_MISSION:
            tries += 1
            if tries > 20000:
                raise SystemExit(f"fewer than {STACKS_PER_MISSION} stacks of {width} x {depth} x {height} fit the rules")
            layers = random_layers(rng, width, depth, height, colours)
            key = (width, depth, tuple(tuple(map(tuple, layer)) for layer in layers))
            if key in seen:
                continue
            # From the fifth mission on, the last stacks of a mission are always seen from one side of their own.
            own_side = None
            if not painted and mission >= OWN_SIDE_FROM and len(ids) >= STACKS_PER_MISSION - OWN_SIDE_STACKS:
                own_side = rng.choice(sides)
            if painted:
                wrongs = {s: () for s in SIDES} if paintable(layers, (width, height, depth), sides) else None
            else:
                wrongs = wrong_views(rng, layers, (width, height, depth), colours, sides, own_side)
            if wrongs is None:
                continue
            seen.add(key)
            stack_id = len(all_stacks) + 1
            all_stacks[stack_id] = stack_file(stack_id, layers, (width, height, depth), camera_size(width, depth, height), wrongs, own_side)
            ids.append(stack_id)
        ids_of.append(ids)
    return ids_of


def write_stacks(all_stacks):
    STACKS.mkdir(parents=True, exist_ok=True)
    for old in STACKS.glob("*.json"):
        old.unlink()
    for stack_id, row in all_stacks.items():
        (STACKS / f"{stack_id:03d}.json").write_text(json.dumps({"m_all": [row]}, ensure_ascii=False) + "\n", encoding="utf-8")


def task_rows(missions, ids_of):
    return [{"a": t, "b": ids, "c": sides, "d": puzzle}
            for (_, _, _, _, sides, puzzle), ids, m in zip(missions, ids_of, range(1, 11)) for t in task_ids(m)]


# ---- the screen ----

def on_layer(node):
    node["layer"] = SOLID_LAYER
    for child in node.get("children", []):
        on_layer(child)
    return node


def box(name, size, position=(0, 0, 0), color=None, material="Work/Common/DirectionCube/Solid", rotation=None, sides=4, shape="box"):
    renderer = {"type": "MeshRenderer", "m_depthTest": True, "m_material": material}
    if color:
        renderer["m_color"] = color
    node = {"name": name, "position": list(position), "components": [
        renderer, {"type": "SolidShapeMesh", "m_shape": shape, "m_size": list(size), "m_sides": sides}]}
    if rotation:
        node["rotation"] = list(rotation)
    return node


def arrow(name, turn):
    """An arrow on the floor pointing at the stack: a shaft and a head, turned about y to face it."""
    return {"name": name, "active": False, "rotation": [0, turn, 0], "children": [
        box("Shaft", (0.34, 0.12, 0.8), (0, -0.45, -0.3), ARROW_COLOR),
        # A three-sided prism points its first corner at -z: half a turn points it at the stack.
        box("Head", (1.0, 0.12, 0), (0, -0.45, 0.35), ARROW_COLOR, rotation=(0, 180, 0), sides=3, shape="prism")]}


def rig():
    cube = {"name": "CubeSource", "active": False, "components": [
        {"type": "ColorCube", "m_materialSource": "Work/Common/DirectionCube/ColorCube", "m_meshRenderers": [ref("Rig/Stack/CubeSource/Mesh", "MeshRenderer")]}],
        "children": [box("Mesh", (CUBE_SIZE, CUBE_SIZE, CUBE_SIZE), material="Work/Common/DirectionCube/ColorCube")]}
    floor = {"name": "FloorSource", "active": False, "children": [box("Tile", (0.98, 0.06, 0.98), (0, -0.53, 0), FLOOR_COLOR)]}
    camera = {"name": "Camera", "position": [0, 0, -CAMERA_DISTANCE], "components": [
        {"type": "Camera", "m_orthographic": True, "m_orthographicSize": 3.0, "m_near": 0.5, "m_far": 40, "m_background": SKY,
         "m_clearFlags": "SolidColor", "m_depth": -10, "m_cullingMask": 1 << SOLID_LAYER}]}
    return on_layer({"name": "Rig", "position": [RIG_X, 0, 0], "children": [
        {"name": "CameraAxis", "rotation": [CAMERA_TILT, 0, 0], "children": [camera]},
        {"name": "Stack", "children": [cube]},
        {"name": "Floor", "children": [floor]},
        {"name": "ArrowBase", "children": [arrow(f"Arrow{s.title()}", turn) for s, turn in zip(SIDES, (0, 180, 90, 270))]}]})


def cube_stack():
    return {"type": "CubeStack", "m_rawImage": ref("Picture/Image", "RawImage"), "m_camera": ref("Rig/CameraAxis/Camera", "Camera"),
            "m_colorCubeSource": ref("Rig/Stack/CubeSource", "ColorCube"), "m_floorSource": ref("Rig/Floor/FloorSource"),
            "m_arrowBase": ref("Rig/ArrowBase"), "m_arrows": [ref(f"Rig/ArrowBase/Arrow{s.title()}") for s in SIDES],
            "m_cameraAxis": ref("Rig/CameraAxis"), "m_cameraAxisAngles": CAMERA_AXIS_ANGLES}


def picture():
    w, h = 768 * PICTURE_SCALE, 512 * PICTURE_SCALE
    return {"name": "Picture", "position": [PICTURE_X, PICTURE_Y, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
        {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                          "m_size": [w + 0.5, h + 0.5], "m_color": PANEL_COLOR, "m_sortingOrder": 0}]},
        {"name": "Image", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [
            {"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5], "m_anchoredPosition": [0, 0],
             "m_sizeDelta": [768, 512], "m_pivot": [0.5, 0.5]},
            {"type": "Canvas", "m_renderMode": "WorldSpace", "m_sortingOrder": 4}, {"type": "RawImage", "m_raycastTarget": False}]}]}


def answer_button(k, y):
    name = f"Choice{k}"
    return {"name": name, "position": [BUTTON_X, y, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [BUTTON_SIZE, BUTTON_SIZE]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "DirectionCube1::AnswerButton", "m_spriteRendererSource": ref(f"{name}/ScaleBase/CellSource", "SpriteRenderer"),
         "m_button": ref(name, "ButtonEvent"), "m_layoutSpacing": CELL_SPACING, "m_scaleBase": ref(f"{name}/ScaleBase"),
         "m_scales": CELL_SCALES}],
        "children": [
            {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                              "m_size": [BUTTON_SIZE, BUTTON_SIZE], "m_color": PANEL_COLOR, "m_sortingOrder": 0}]},
            {"name": "ScaleBase", "children": [
                {"name": "CellSource", "active": False, "scale": [CELL_PICTURE_SCALE, CELL_PICTURE_SCALE, 1], "components": [
                    # Each copy takes its cube's colour; the source stays dark on the light face.
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/DrawSquare/fill", "m_color": MARK_COLOR, "m_sortingOrder": 5}]}]},
            {"name": "Checkmark", "active": False, "position": [BUTTON_SIZE * 0.36, -BUTTON_SIZE * 0.36, 0], "scale": [0.5, 0.5, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                            {"type": "TweenCheckmark"}]}]}


def draw_template():
    grid = "Paint/Grid"
    controller = {"type": "DirectionCubeDraw1Controller", "m_cubeStack": ref("", "CubeStack"),
                  "m_colorSquareSource": ref(f"{grid}/SquareSource", "WisdomDrawSquare1ColorSquare"),
                  "m_hintSquare": ref(f"{grid}/Hint", "HintSquare"), "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                  "m_tweenCheckmark": ref(f"{grid}/Checkmark", "TweenCheckmark"),
                  "m_tweenSpriteCorrect": ref("Picture", "TweenSpriteCorrect"), "m_tweenSpriteCorrect2": ref("Paint", "TweenSpriteCorrect")}
    paint = {"name": "Paint", "position": [PAINT_X, 0, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
        {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                          "m_size": [PAINT_PLATE, PAINT_PLATE], "m_color": PANEL_COLOR, "m_sortingOrder": 0}]},
        {"name": "Grid", "children": [
            PAINT.copy_square_source(f"{grid}/SquareSource"), PAINT.hint(),
            {"name": "Checkmark", "active": False, "scale": [0.6, 0.6, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": PAINT.CHECKMARK, "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}]}
    return {"name": "DirectionCubeDraw1", "components": [controller, cube_stack(), {"type": "DrawSquareStateComponent"}],
            "children": [picture(), paint, rig()]}


def choose_template():
    controller = {"type": "DirectionCube1Controller", "m_cubeStack": ref("", "CubeStack"),
                  "m_answerButtons": [ref(f"Choice{k}", "DirectionCube1::AnswerButton") for k in range(1, CHOOSE_BUTTONS + 1)],
                  "m_tweenSpriteCorrect": ref("Picture", "TweenSpriteCorrect")}
    return {"name": "DirectionCube1", "components": [controller, cube_stack()], "children": [
        picture(), *[answer_button(k, y) for k, y in zip(range(1, CHOOSE_BUTTONS + 1), BUTTON_YS)], rig()]}


CHOOSE_KIND = {
    "kind": "DirectionCube1",
    "comment": "A stack of coloured cubes drawn in 3D with an arrow beside it, and answer buttons with small pictures of coloured "
               "squares; the child picks the picture of the stack seen straight from the arrow. The other buttons show the stack's "
               "wrong views, each unlike the true view and the others. A wrong pick is a miss; a right one turns the camera to the "
               "arrow's side.",
    "template": "Work/Common/DirectionCube/DirectionCube1",
    "params": {},
    "tables": {"tasks": "WorkDirectionCube1Master: the stack files each task draws from, the sides it asks about and its palette"},
    "title": {"values": []},
}


DRAW_KIND = {
    "kind": "DirectionCubeDraw1",
    "comment": "A stack of cubes of one colour drawn in 3D with an arrow beside it, and an empty grid of the view's size; the "
               "child paints the stack as seen from the arrow by sliding a finger over the squares (the first square of a stroke "
               "paints or erases the whole stroke). No miss: after a pause a hint marks the first square that differs; the grid "
               "matching turns the camera to the arrow's side.",
    "template": "Work/Common/DirectionCube/DirectionCubeDraw1",
    "params": {},
    "tables": {"tasks": "WorkDirectionCube1Master: the stack files each task draws from and the sides it asks about"},
    "title": {"values": []},
}


def work_row(work, text):
    return {"id": work.row_id, "name": f"{work.kind}Controller", "kind": work.kind, "params": {}, "tables": {"tasks": f"Master/work_{work.work_id}"},
            "title": title(text, header_voice(plain(text)))}


def main():
    add_voices(load(VOICES), replace=False)
    all_stacks = {}
    choose_ids = stacks(all_stacks, random.Random(SEED), CHOOSE_MISSIONS)
    draw_ids = stacks(all_stacks, random.Random(DRAW_SEED), DRAW_MISSIONS, painted=True)
    write_stacks(all_stacks)
    for work, missions, ids in ((CHOOSE_WORK, CHOOSE_MISSIONS, choose_ids), (DRAW_WORK, DRAW_MISSIONS, draw_ids)):
        save(MASTER / f"work_{work.work_id}.json",
             {"source": SOURCE + f": the tasks of {work.work_id} (ids 1-50): the stack files, sides and palette of each",
              "m_all": task_rows(missions, ids)})
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    (TEMPLATES / "ColorCube.material.json").write_text(json.dumps({"shader": "MyProject/Tint", "blend": "Opaque"}, indent=1) + "\n")
    (TEMPLATES / "Solid.material.json").write_text(json.dumps({"shader": "Sprites/Default", "blend": "Opaque"}, indent=1) + "\n")
    write_template(TEMPLATES / "DirectionCube1.template.json", "// The choose-the-view screen in world units: the stack's picture at the "
                   "left, three answer buttons at the right, and the stack's rig far off on the solid layer (cubes and floor tiles "
                   "copied from the hidden sources, one arrow per side, the camera on its pivot).\n"
                   "// Written by scripts/thinking-works/cube-works.py.\n", choose_template())
    write_template(TEMPLATES / "DirectionCubeDraw1.template.json", "// The paint-the-view screen in world units: the stack's picture at "
                   "the left, the painting grid at the right (squares copied from the hidden source, the hint and the checkmark), and "
                   "the stack's rig far off on the solid layer.\n"
                   "// Written by scripts/thinking-works/cube-works.py.\n", draw_template())
    write_kind_rows("chie_cube.json", "The cube-stack works: what a stack of cubes looks like from the arrow's side.\n"
                    "Written by scripts/thinking-works/cube-works.py.", [CHOOSE_KIND, DRAW_KIND],
                    [work_row(CHOOSE_WORK, CHOOSE_TITLE), work_row(DRAW_WORK, DRAW_TITLE)])
    write_work_rows([w.work() for w in (CHOOSE_WORK, DRAW_WORK)], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
