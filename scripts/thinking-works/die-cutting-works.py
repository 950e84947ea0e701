#!/usr/bin/env python3
"""Writes the block-removal work die_cutting_2: a heap of coloured blocks in a frame beside a target
silhouette; the child taps blocks away, the blocks above fall into the gaps, and the task is answered
once the filled cells are the target's. Writes the heaps as stage files
(Resources/TextAsset/die_cutting_2_stage/NNN.json), the pattern table (each heap's file and target),
the task table, the screen's template (Resources/Work/Common/DieCutting2/), the kind and row in
Resources/Work/Rows/chie_die_cutting.json, missions, catalogue rows, menu folder and the title voice
(pinned at its number in die-cutting-voices.json); the block pictures are listed for the picture
catalogue (block_pictures). Run again after editing the lists below; then `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

A stage file: {"a": columns, "b": rows, "c": [one shape a cell, row by row from the top left]}; a shape
sits at its block's anchor and the other cells the block covers hold 0. A target: digit rows, 0 empty;
blank, the screen removes one random block of the heap itself.

    scripts/thinking-works/die-cutting-works.py
"""
import json
import random
import sys
from collections import deque
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, retry_button, save, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/die-cutting-works.py"
VOICES = HERE / "die-cutting-voices.json"
FOLDER = "thinking_erase_blocks"
FOLDER_TITLE = "ブロックを\nけそう"
CATEGORY = "かたち"
WORK_ID = "die_cutting_2"
TASKS = f"Master/work_{WORK_ID}"
PATTERNS = "Master/work_die_cutting_1_pattern"
STAGE_DIR = ROOT / "Resources/TextAsset/die_cutting_2_stage"
TEMPLATES = ROOT / "Resources/Work/Common/DieCutting2"
WORK = (WORK_ID, WORK_ID, None, "ブロック\nけし", "ブロックを  けして  みほんと  おなじ  かたちに  しよう", None, 2)
TITLE = "ブロックを  <style=em>けして</style>  おなじ  かたちに  しよう"

# The block shapes: the stage number and the cells covered, (dx, dy) from the anchor, y down.
SHAPES = {
    1: ("d_1x1", [(0, 0)]),
    2: ("d_2x1", [(0, 0), (1, 0)]),
    4: ("d_1x2", [(0, 0), (0, 1)]),
    9: ("d_2x2_l1", [(0, 0), (0, 1), (1, 1)]),
    10: ("d_2x2_l2", [(0, 0), (1, 0), (1, 1)]),
    25: ("d_2x2_l3", [(0, 0), (1, 0), (0, 1)]),
    27: ("d_2x2_l4", [(0, 0), (-1, 1), (0, 1)]),
}
TEMPLATE_FIELDS = {1: "m_squareTemplate1x1", 2: "m_squareTemplate2x1", 4: "m_squareTemplate1x2", 9: "m_squareTemplate2x2_L1",
                   10: "m_squareTemplate2x2_L2", 25: "m_squareTemplate2x2_L3", 27: "m_squareTemplate2x2_L4"}
# The nine colours that have block pictures (CommonSpriteColorType): red to pink, no black, brown or grey.
COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "orange", 6: "yellow_green", 7: "aqua", 8: "purple", 10: "pink"}
SPRITE_FIELDS = {1: "m_spriteRed", 2: "m_spriteGreen", 3: "m_spriteBlue", 4: "m_spriteYellow", 5: "m_spriteOrange", 6: "m_spriteYellowGreen",
                 7: "m_spriteAqua", 8: "m_spritePurple", 10: "m_spritePink"}

# Two missions a group, small heaps of dominoes first. Each group: columns, rows, the shortest column's
# height, the shapes it lays (by weight), the taps the target needs (0: blank, the screen removes one
# block at random) and the blocks a heap holds (fewest, most).
GROUPS = [
    (4, 3, 2, {1: 2, 2: 3, 4: 3}, 0, (4, 7)),
    (5, 4, 2, {1: 1, 2: 3, 4: 3, 9: 1, 10: 1, 25: 1, 27: 1}, 0, (6, 10)),
    (5, 4, 2, {1: 1, 2: 3, 4: 3, 9: 2, 10: 2, 25: 2, 27: 2}, 2, (6, 10)),
    (6, 5, 2, {1: 1, 2: 3, 4: 3, 9: 2, 10: 2, 25: 2, 27: 2}, 2, (8, 13)),
    (6, 5, 3, {1: 1, 2: 2, 4: 2, 9: 2, 10: 2, 25: 2, 27: 2}, 3, (9, 14)),
]
# Heaps a task draws from: a mission's five tasks never share one, and a replay finds others.
HEAPS_PER_TASK = 2
SEED = 115


def covered(column, row, cells):
    """The cell array of a stage's shapes (block numbers in anchor order), as the screen builds it."""
    out = [0] * (column * row)
    n = 1
    for y in range(row):
        for x in range(column):
            shape = cells[x + y * column]
            if shape:
                for dx, dy in SHAPES[shape][1]:
                    out[x + dx + (y + dy) * column] = n
                n += 1
    return out


def erase(cells, number, column, row):
    """Block number removed, the others falling in the screen's one pass from the second row from the bottom up."""
    copy = [0 if v == number else v for v in cells]
    seen = set()
    for y in range(row - 2, -1, -1):
        for x in range(column):
            b = copy[x + y * column]
            if b == 0 or b in seen:
                continue
            seen.add(b)
            own = sorted(((i % column, i // column) for i, v in enumerate(copy) if v == b), key=lambda p: (p[0], -p[1]))
            fall = row
            last = None
            for cx, cy in own:
                if cx == last:
                    continue
                last = cx
                gap = 0
                below = cy + 1
                while below < row and copy[cx + below * column] == 0:
                    gap += 1
                    below += 1
                fall = min(fall, gap)
            if fall > 0:
                for cx, cy in own:
                    copy[cx + (cy + fall) * column] = b
                    copy[cx + cy * column] = 0
    return copy


def filled(cells):
    return tuple(1 if v else 0 for v in cells)


def fewest_taps(cells, target, column, row, most):
    """The fewest taps that leave exactly the target's filled cells, None beyond most."""
    goal = filled(target)
    todo, seen = deque([(tuple(cells), 0)]), {tuple(cells)}
    while todo:
        state, taps = todo.popleft()
        if filled(state) == goal:
            return taps
        if taps == most:
            continue
        for number in sorted(set(state) - {0}):
            after = tuple(erase(list(state), number, column, row))
            if after not in seen:
                seen.add(after)
                todo.append((after, taps + 1))
    return None


def make_heap(rng, column, row, lowest, weights):
    """A heap standing on the floor: columns of random heights, tiled with random blocks inside them."""
    heights = [rng.randint(lowest, row) for _ in range(column)]
    heights[rng.randrange(column)] = row
    region = {(x, y) for x in range(column) for y in range(row - heights[x], row)}
    taken, cells = set(), [0] * (column * row)
    shapes, weight = list(weights), [weights[s] for s in weights]
    for y in range(row):
        for x in range(column):
            if (x, y) not in region or (x, y) in taken:
                continue
            order = rng.choices(shapes, weight, k=8) + [1]
            for shape in order:
                reach = [(x + dx, y + dy) for dx, dy in SHAPES[shape][1]]
                if all(p in region and p not in taken for p in reach):
                    taken.update(reach)
                    cells[x + y * column] = shape
                    break
    return cells


def make_pattern(rng, group, seen):
    column, row, lowest, weights, taps, (fewest, most) = group
    for _ in range(100000):
        cells = make_heap(rng, column, row, lowest, weights)
        blocks = sum(1 for v in cells if v)
        key = tuple(cells)
        if not fewest <= blocks <= most or key in seen:
            continue
        # Heaps of one shape only say little: at least one block lies on another.
        if len({v for v in cells if v}) < 2:
            continue
        if taps == 0:
            seen.add(key)
            return cells, ""
        heap = covered(column, row, cells)
        order = rng.sample(sorted(set(heap) - {0}), taps)
        target = heap
        for number in order:
            target = erase(target, number, column, row)
        # The target must need every one of its taps, and leave some block standing.
        if not any(target) or fewest_taps(heap, target, column, row, taps) != taps:
            continue
        seen.add(key)
        text = "\n".join("".join("1" if target[x + y * column] else "0" for x in range(column)) for y in range(row))
        return cells, text
    raise ValueError(f"no heap for the group {group}")


def write_stages():
    rng = random.Random(SEED)
    STAGE_DIR.mkdir(parents=True, exist_ok=True)
    for old in STAGE_DIR.glob("*.json"):
        old.unlink()
    patterns, tasks = [], []
    seen = set()
    for mission in range(1, 11):
        group = GROUPS[(mission - 1) // 2]
        for task in task_ids(mission):
            ids = []
            for _ in range(HEAPS_PER_TASK):
                cells, target = make_pattern(rng, group, seen)
                number = len(patterns) + 1
                (STAGE_DIR / f"{number:03d}.json").write_text(json.dumps({"a": group[0], "b": group[1], "c": cells}) + "\n", encoding="utf-8")
                patterns.append({"a": number, "b": number, "c": target})
                ids.append(number)
            tasks.append({"a": task, "b": ids})
    return patterns, tasks


def block_pictures():
    """Each block shape in each colour, filling its canvas at 128 pixels a cell, in the colour's puzzle colour."""
    colours = {r["a"]: r["i"] for r in load(MASTER / "common_sprite_color.json")["m_all"]}
    out = []
    for shape, (name, offsets) in SHAPES.items():
        xs, ys = [dx for dx, _ in offsets], [dy for _, dy in offsets]
        width, height = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
        rows = ["".join("1" if (x + min(xs), y) in offsets else "0" for x in range(width)) for y in range(height)]
        for colour, cname in COLOURS.items():
            c = colours[colour]
            hex_text = "#" + "".join(f"{round(c[k] * 255):02x}" for k in ("r", "g", "b"))
            out.append({"path": block_path(name, cname), "shape": "cellBlock", "color": hex_text, "rows": rows,
                        "width": CELL_PIXELS * width, "height": CELL_PIXELS * height})
    return out


def block_path(name, cname):
    return f"Work/DieCutting2/{name}_{cname}"


CELL_PIXELS = 128
PANEL = "UI/Common/rounded_panel"
WHITE = "UI/Common/white"
HOP = {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2}, "m_isIgnoreTimeScale": False}
INK = [0.23, 0.25, 0.29, 1]
# The heap and the target stand side by side; the retry button under them.
BOARD_Y = 0.35
SIDE_X = 3.5
RETRY_Y = -3.35
FRAME = [0.42, 0.33, 0.25, 1]
BASE = [0.93, 0.92, 0.89, 1]
# One unit a cell for both grids, so the heap and the target line up.
SPACING = 1.0
FRAME_OFFSET = 0.5
MOVE_DURATION = 0.3  # under the shrink's 0.375 s: a fall is over before the next tap's fall begins
OUT_QUAD = 6  # Platform::Ease


def renderer(sprite, order, **extra):
    return {"type": "SpriteRenderer", "m_sprite": sprite, "m_sortingOrder": order, **extra}


def square_template(shape):
    name, offsets = SHAPES[shape]
    xs, ys = [dx for dx, _ in offsets], [dy for _, dy in offsets]
    # The picture's middle, from the anchor cell's middle (y up on screen).
    middle = [(min(xs) + max(xs)) / 2, -(min(ys) + max(ys)) / 2, 0]
    node = f"Board/Heap/Blocks/{name}"
    half = 0.49
    paths = [[[dx - half, -dy - half], [dx + half, -dy - half], [dx + half, -dy + half], [dx - half, -dy + half]] for dx, dy in offsets]
    return {"name": name, "active": False, "components": [
        {"type": "DieCutting2::Square", "m_spriteRenderer": ref(f"{node}/Body/Picture", "SpriteRenderer"),
         "m_spriteSetting": {SPRITE_FIELDS[c]: block_path(name, cname) for c, cname in COLOURS.items()}},
        {"type": "PolygonCollider2D", "m_paths": paths}], "children": [
        {"name": "Body", "position": middle, "components": [{"type": "TweenScaleOneShot1To0"}], "children": [
            {"name": "Picture", "scale": [100 / CELL_PIXELS, 100 / CELL_PIXELS, 1], "components": [renderer(block_path(name, "red"), 3)]}]}]}


def template(stage_count):
    core = {"type": "DieCutting2CoreController", **{field: ref(f"Board/Heap/Blocks/{SHAPES[s][0]}", "DieCutting2::Square")
                                                     for s, field in TEMPLATE_FIELDS.items()},
            "m_squareParent": ref("Board/Heap/Blocks"), "m_correctBase": ref("Board/Target/Base", "SpriteRenderer"),
            "m_correctBlockSource": ref("Board/Target/Cells/Cell", "SpriteRenderer"), "m_frame": ref("Board/Heap/Frame", "SpriteRenderer"),
            "m_tweenSpriteCorrects": [ref("Board/Heap", "TweenSpriteCorrect"), ref("Board/Target", "TweenSpriteCorrect")],
            "m_moveDuration": MOVE_DURATION, "m_moveEase": OUT_QUAD, "m_layoutSpacing": SPACING, "m_frameOffset": FRAME_OFFSET,
            "m_fadeInDuration": 0.5, "m_moveInEndValue": 1.4, "m_moveInDuration": 0.75}
    controller = {"type": "DieCutting2Controller", "m_coreControllerTemplate": ref("Board", "DieCutting2CoreController"),
                  "m_retryButton": ref("RetryButton", "ButtonEvent"), "m_retryButtonTween": ref("RetryButton/Pulse"),
                  "m_textAssetsSetting": {"m_settings": [f"TextAsset/die_cutting_2_stage/{n:03d}" for n in range(1, stage_count + 1)]},
                  "m_colorTypes": list(COLOURS)}
    # The mask covers both grids and their frames; the blocks dropping in from above it stay hidden.
    mask_size = (14.6, 5.9)
    return {"name": "DieCutting2", "components": [controller], "children": [
        {"name": "Mask", "position": [0, BOARD_Y, 0], "scale": [mask_size[0] / 0.08, mask_size[1] / 0.08, 1],
         "components": [{"type": "SpriteMask", "m_sprite": WHITE}]},
        {"name": "Board", "active": False, "position": [0, BOARD_Y, 0], "components": [core], "children": [
            {"name": "Heap", "position": [-SIDE_X, 0, 0], "components": [HOP], "children": [
                {"name": "Frame", "components": [renderer(PANEL, 0, m_drawMode="Sliced", m_size=[1, 1], m_color=FRAME)]},
                {"name": "Blocks", "children": [square_template(s) for s in SHAPES]}]},
            {"name": "Target", "position": [SIDE_X, 0, 0], "components": [HOP], "children": [
                {"name": "Base", "components": [renderer(PANEL, 1, m_drawMode="Sliced", m_size=[1, 1], m_color=BASE)]},
                {"name": "Cells", "children": [
                    {"name": "Cell", "active": False, "scale": [0.94 * SPACING / 0.08, 0.94 * SPACING / 0.08, 1],
                     "components": [renderer(WHITE, 2)]}]}]}]},
        retry_button(0, RETRY_Y, INK)]}


KIND = {
    "kind": "DieCutting2",
    "comment": "A heap of coloured blocks in a frame beside a target silhouette; a tapped block shrinks away and the blocks above fall "
               "into the gap. The task is answered once the filled cells are the target's. Nothing is a miss: the retry button puts "
               "the heap back, and pulses once every block is gone.",
    "template": "Work/Common/DieCutting2/DieCutting2",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkDieCutting1PatternMaster"},
    "title": {"values": []},
}


def main():
    add_voices(load(VOICES), replace=False)
    patterns, tasks = write_stages()
    save(MASTER / "work_die_cutting_1_pattern.json", {"source": SOURCE + ": the heaps (stage file numbers) and the shapes to leave "
                                                                          "(blank: one random block removed)", "m_all": patterns})
    save(MASTER / f"work_{WORK_ID}.json", {"source": SOURCE + ": the tasks of die_cutting_2, heaps of their own for each task, "
                                                              "small heaps of dominoes first", "m_all": tasks})
    write_template(TEMPLATES / "DieCutting2.template.json", "// The block-removal screen: the board template (heap, frame, target and the "
                   "seven block templates), the mask and the retry button.\n// Written by scripts/thinking-works/die-cutting-works.py.\n",
                   template(len(patterns)))
    row = {"id": WORK_ID, "name": "DieCutting2Controller", "kind": "DieCutting2", "params": {},
           "tables": {"tasks": TASKS, "patterns": PATTERNS}, "title": title(TITLE, header_voice(plain(TITLE)))}
    write_kind_rows("chie_die_cutting.json", "The block-removal work: tap blocks away to leave the target's shape.\n"
                    "Written by scripts/thinking-works/die-cutting-works.py.", [KIND], [row])
    write_work_rows([WORK], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
