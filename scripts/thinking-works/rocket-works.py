#!/usr/bin/env python3
"""Writes the move-the-rocket works: the child steers a character with a finger and touches every target of a
stage. Rocket 1 flies a rocket to the stars of its stage; rockets 2 and 3 walk an elephant over the fruits laid
along a path (2: one curve, mirrored on some tasks; 3: a group of curves with chosen points left out). The stage and task tables, the screen's template
(Resources/Work/Common/MoveRocket/), the rows in Resources/Work/Rows/chie_rocket.json, missions, catalogue
rows, menu folder and title voices. Run again after editing the lists below.

    scripts/thinking-works/rocket-works.py
"""
import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import Work, MASTER, ROOT, add_voices, header_voice, load, plain, save, task_ids, write_kind_rows, write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

FOLDER = "thinking_move_rocket"
FOLDER_TITLE = "ゆびで\nうごかそう"
SOURCE = "written for this project by scripts/thinking-works/rocket-works.py"
TEMPLATES = ROOT / "Resources/Work/Common/MoveRocket"
# The title voices at the numbers their screens name: written once, then found by their words.
VOICES = HERE / "rocket-voices.json"

ROCKET_TITLE = "ろけっとを  <style=em>ゆびで  うごかして</style>\nほしを  <style=em>すべて</style>  あつめよう"
ELEPHANT_TITLE = "ぞうを  <style=em>ゆびで  うごかして</style>\n{fruit}を  <style=em>すべて</style>  あつめよう"

WORKS = [
    Work("move_rocket_1", "move_rocket_1", None, "ロケットで\nほしあつめ", "ロケットを  ゆびで  うごかして  ほしを  あつめよう", None, 2),
    ("move_rocket_2", "move_rocket_2", None, "ぞうさんの\nくだものあつめ", "ぞうを  ゆびで  うごかして  くだものを  あつめよう", None, 2),
    ("move_rocket_3", "move_rocket_3", None, "ぞうさんの\nくだものあつめ  2", "ぞうを  うごかして  とびとびの  くだものを  あつめよう", None, 3),
    Work("wisdom_arrow_order_1", "wisdom_arrow_order_1", None, "やじるしの\nじゅんばん", "やじるしの  じゅんに  すすんだ  マスを  えらぼう", None, 3),
    Work("wisdom_create_shape_1", "wisdom_create_shape_1", None, "2つで\nできる  かたち", "2つの  かたちを  くみあわせて  みほんを  つくろう", None, 3),
]

# --- the two-piece shape -------------------------------------------------------------------------------------

CREATE_TITLE = "みほんの  かたちは\nどれと  どれを  <style=em>くみあわせる</style>と  できるかな？"
# By mission: the sample's box and how many of its squares are filled (None: all).
CREATE_MISSIONS = [((3, 2), None), ((3, 2), None), ((3, 3), 7), ((3, 3), None), ((4, 2), None), ((4, 3), 10), ((4, 3), None), ((4, 4), 12),
                   ((5, 3), 12), ((5, 4), 15)]
CREATE_PER_MISSION = 6
# The sample's scale by its width from 3 squares.
CREATE_SCALES = [1.2, 1.1, 0.95]
SQUARE_FIT = round(1.1 / 1.45, 4)
# The piece buttons beside the sample (from the sample's middle): two above, one below between them, room for
# a piece four squares high.
CREATE_BUTTONS = [(5.6, 2.0), (10.2, 2.0), (7.9, -2.3)]


def connected(cells):
    cells = set(cells)
    if not cells:
        return False
    seen, todo = set(), [next(iter(cells))]
    while todo:
        c = todo.pop()
        if c in seen:
            continue
        seen.add(c)
        todo += [n for n in ((c[0] + 1, c[1]), (c[0] - 1, c[1]), (c[0], c[1] + 1), (c[0], c[1] - 1)) if n in cells]
    return seen == cells


def box_rows(cells, mark=lambda c: "1"):
    """Digit rows of the cells' box, (row, column) cells."""
    r0, r1 = min(r for r, _ in cells), max(r for r, _ in cells)
    c0, c1 = min(c for _, c in cells), max(c for _, c in cells)
    return "\n".join("".join(mark((r, c)) if (r, c) in cells else "0" for c in range(c0, c1 + 1)) for r in range(r0, r1 + 1))


def normal(cells):
    r0, c0 = min(r for r, _ in cells), min(c for _, c in cells)
    return frozenset((r - r0, c - c0) for r, c in cells)


def turns(cells):
    """The piece turned and mirrored every way: a wrong piece is none of a right one's, so it is plainly another shape."""
    out, shape = set(), set(cells)
    for _ in range(4):
        shape = {(c, -r) for r, c in shape}
        out |= {normal(shape), normal({(r, -c) for r, c in shape})}
    return out


def create_pattern(size, filled, rng):
    width, height = size
    box = [(r, c) for r in range(height) for c in range(width)]
    while True:
        sample = set(box)
        while filled is not None and len(sample) > filled:
            cut = rng.choice(sorted(sample))
            if connected(sample - {cut}) and any(r == 0 for r, _ in sample - {cut}) and any(r == height - 1 for r, _ in sample - {cut}) \
                    and any(c == 0 for _, c in sample - {cut}) and any(c == width - 1 for _, c in sample - {cut}):
                sample.discard(cut)
        first = {rng.choice(sorted(sample))}
        # Neither piece is a scrap: each holds at least a third of the sample, and three squares.
        least = max(3, len(sample) // 3)
        want = rng.randint(least, len(sample) - least)
        while len(first) < want:
            grow = [n for r, c in first for n in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)) if n in sample and n not in first]
            first.add(rng.choice(sorted(grow)))
        second = sample - first
        if not connected(second):
            continue
        # The wrong piece: the second with one square moved, a piece of another shape that still holds together.
        wrong = None
        for _ in range(50):
            out = rng.choice(sorted(second))
            rest = second - {out}
            grow = sorted({n for r, c in rest for n in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1))} - second)
            if not rest or not grow:
                continue
            moved = rest | {rng.choice(grow)}
            if connected(moved) and not (turns(moved) & (turns(first) | turns(second))):
                wrong = moved
                break
        if wrong is None:
            continue
        return {"b": box_rows(sample, lambda c: "1" if c in first else "2"), "c": box_rows(first), "d": box_rows(second), "e": box_rows(wrong)}


def create_tables():
    rng = random.Random(41106)
    patterns, tasks = [], []
    for mission, (size, filled) in enumerate(CREATE_MISSIONS, start=1):
        assert size[0] <= 2 + len(CREATE_SCALES)
        ids, seen = [], set()
        while len(ids) < CREATE_PER_MISSION:
            p = create_pattern(size, filled, rng)
            if p["b"] in seen:
                continue
            seen.add(p["b"])
            patterns.append({"a": len(patterns) + 1, **p})
            ids.append(len(patterns))
        tasks += [{"a": t, "b": ids} for t in task_ids(mission)]
    return patterns, tasks


# The sample's hop at the end, and the same hop of the pieces laid on it.
SHAPE_HOP = {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2}, "m_isIgnoreTimeScale": False}


def create_template():
    # The square pictures are 1.45 units across: a little over a cell, so the white frames of two squares make a thin gap.
    square = {"name": "SquareSource", "active": False, "scale": [SQUARE_FIT, SQUARE_FIT, 1],
              "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/DrawSquare/fill", "m_sortingOrder": 5}],
              "children": [{"name": "Frame", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/DrawSquare/frame", "m_sortingOrder": 6}]}]}

    def shape(path):
        return {"components": [{"type": "WisdomCreateShape1Shape", "m_shapeSpriteSource": ref(f"{path}/SquareSource", "SpriteRenderer")}, SHAPE_HOP],
                "children": [square]}

    buttons = []
    for k, (x, y) in enumerate(CREATE_BUTTONS):
        path = f"Pieces/Button{k}"
        buttons.append({"name": f"Button{k}", "position": [x, y, 0], "components": [
            {"type": "BoxCollider2D", "m_size": [2, 2]}, {"type": "ButtonEvent"},
            {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2},
             "m_incorrectSetting": {"RotationEndValue": 12, "RotationDuration": 0.15}, "m_isIgnoreTimeScale": False},
            {"type": "WisdomCreateShape1ShapeButton", "m_scaleBase": ref(f"{path}/ScaleBase"), "m_shape": ref(f"{path}/ScaleBase/Shape", "WisdomCreateShape1Shape"),
             "m_button": ref(path, "ButtonEvent"), "m_collider": ref(path, "BoxCollider2D"), "m_checkmark": ref(f"{path}/ScaleBase/Checkmark"),
             "m_checkMarkOffset": 0.4}],
            "children": [{"name": "ScaleBase", "children": [
                {"name": "Shape", **shape(f"{path}/ScaleBase/Shape")},
                {"name": "Checkmark", "active": False, "position": [0, 0, -0.1], "scale": [0.8, 0.8, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20},
                    {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]}]})
    controller = {"type": "WisdomCreateShape1Controller", "m_sampleShape": ref("Sample", "WisdomCreateShape1Shape"), "m_pieceParent": ref("Pieces"),
                  "m_shapeButtons": [ref(f"Pieces/Button{k}", "WisdomCreateShape1ShapeButton") for k in range(3)], "m_layoutSpacing": 1.0,
                  "m_scales": CREATE_SCALES, "m_buttonScale": 0.85, "m_tweenSpriteCorrect": ref("Pieces", "TweenSpriteCorrect")}
    sample = shape("Sample")
    sample["components"][0]["m_shapeSpriteSource"] = ref("Sample/SquareSource", "SpriteRenderer")
    return {"name": "WisdomCreateShape1", "components": [controller],
            "children": [{"name": "Sample", "position": [-4.0, -0.6, 0], **sample},
                         {"name": "Pieces", "position": [-4.0, -0.6, 0], "components": [SHAPE_HOP], "children": buttons}]}

# --- the arrow order ------------------------------------------------------------------------------------------

ARROW_TITLE = "{name}が  <style=em>やじるしの  じゅん</style>に  すすんだら\nどこに  いくかな？"
ARROW_VOICE = "work_header_2/054_work_header_2.ogg"
# The walking pictures (common sprite ids); the very first task shows the first alone.
ARROW_FIRST_PICTURE = "24"
ARROW_PICTURES = ["24", "1", "2", "16", "18", "20", "21", "29", "48", "52", "53", "54", "58"]
# By mission: board width, height and arrows. Task 1 is 3 x 3, so it starts on the middle square.
ARROW_MISSIONS = [(3, 3, 2), (2, 2, 3), (3, 3, 3), (3, 2, 4), (3, 3, 4), (3, 3, 5), (4, 3, 4), (4, 3, 5), (4, 4, 5), (4, 4, 6)]
# The board's scale by its height from 2 rows.
ARROW_SCALES = [1.0, 1.0, 0.85]
SQUARE_SPACING = 1.6
PANEL_SPACING = 0.95
# The arrow panels' face once the right square is found: a pale gold the red arrows still read on.
ARROW_PANEL_SOLVED = (1.0, 0.92, 0.62, 1)

# The fruits by the task index modulo their count: the name in the title, the title voice's number (the title
# with that name, in rocket-voices.json), the picture file and the emoji the picture maker draws it from.
FRUITS = [("りんご", 399, "apple", "🍎"), ("もも", 400, "peach", "🍑"), ("ようなし", 401, "pear", "🍐"),
          ("ぱいなっぷる", 402, "pineapple", "🍍"), ("いちご", 403, "strawberry", "🍓"), ("みかん", 404, "mandarin", "🍊"),
          ("れもん", 418, "lemon", "🍋")]
FRUIT_EMOJI = {file: emoji for _, _, file, emoji in FRUITS}
# The elephant's colours: a scarf on the emoji elephant; two frames, the second a little hop up.
ELEPHANT_COLOURS = ["#ef5350", "#42a5f5", "#ffca28"]


def elephant_path(colour, frame):
    return f"Work/MoveRocket/elephant_{colour}_{frame}"


def elephant_pictures():
    return [{"path": elephant_path(c, f), "layers": [{"emoji": "🐘", "at": [0.5, 0.52 - 0.04 * f], "size": [0.86, 0.86]},
                                                      {"text": "●", "color": paint, "at": [0.62, 0.66 - 0.04 * f], "size": [0.2, 0.2]}]}
            for c, paint in enumerate(ELEPHANT_COLOURS) for f in (0, 1)]

# --- stages -------------------------------------------------------------------------------------------------

# By mission: the stars of each stage. A mission draws its five tasks from its own stages.
STAR_COUNTS = [3, 3, 4, 4, 5, 5, 6, 6, 7, 8]
STAGES_PER_MISSION = 6
# The stars stand inside this box (centred on the screen's middle by the core) and this far apart, and as
# far from the rocket's start, so that no two are reached by one touch.
HALF_WIDTH, HALF_HEIGHT = 6.2, 2.6
SPACING = 2.4


def stage_points(star_count, rng):
    """The rocket's start first, then the stars; the start at one side, the stars spread over the rest."""
    start = (-HALF_WIDTH if rng.random() < 0.5 else HALF_WIDTH, round(rng.uniform(-HALF_HEIGHT, HALF_HEIGHT), 2))
    points = [start]
    while len(points) < star_count + 1:
        p = (round(rng.uniform(-HALF_WIDTH, HALF_WIDTH), 2), round(rng.uniform(-HALF_HEIGHT, HALF_HEIGHT), 2))
        if all(math.dist(p, q) >= SPACING for q in points):
            points.append(p)
    return [v for p in points for v in p]


def rocket_tables():
    rng = random.Random(41103)
    stages, tasks = [], []
    for mission, count in enumerate(STAR_COUNTS, start=1):
        ids = []
        for _ in range(STAGES_PER_MISSION):
            stages.append({"a": len(stages) + 1, "b": stage_points(count, rng), "c": 1, "d": 0, "e": False, "f": False, "g": False})
            ids.append(len(stages))
        tasks += [{"a": t, "b": ids} for t in task_ids(mission)]
    return stages, tasks


# --- paths ------------------------------------------------------------------------------------------------

# The fruits lie this far apart along a path.
SEGMENT_LENGTH = 1.375


def curve(fn, steps=400):
    return [fn(i / steps) for i in range(steps + 1)]


def sample(points, segment=SEGMENT_LENGTH):
    """n + 1 points at equal steps of length along a dense polyline, n = ceil(length / segment)."""
    lengths = [0.0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    assert total > 0
    n = math.ceil(total / segment)
    out, j = [], 0
    for i in range(n + 1):
        want = total * i / n
        while j + 1 < len(lengths) - 1 and lengths[j + 1] < want:
            j += 1
        span = lengths[j + 1] - lengths[j]
        t = 0.0 if span == 0 else (want - lengths[j]) / span
        (ax, ay), (bx, by) = points[j], points[j + 1]
        out.append((round(ax + (bx - ax) * t, 3), round(ay + (by - ay) * t, 3)))
    return out


def polyline(*corners):
    """Straight legs through the corners, densely."""
    out = []
    for a, b in zip(corners, corners[1:]):
        out += [(a[0] + (b[0] - a[0]) * k / 50, a[1] + (b[1] - a[1]) * k / 50) for k in range(50)]
    return out + [corners[-1]]


# Work 2's curves, short to long; each fits the work area (x within 6.2, y within 2.6 once centred).
CURVES = [
    ("bend", curve(lambda t: (-5 + 10 * t, 2.4 * t * t - 1.2))),
    ("slope", curve(lambda t: (-5 + 10 * t, -2 + 4 * t))),
    ("arc", curve(lambda t: (5 * math.cos(math.pi * (1 - t)), 2.4 * math.sin(math.pi * t) - 1.2))),
    ("wave", curve(lambda t: (-6 + 12 * t, 1.8 * math.sin(2 * math.pi * t)))),
    ("zigzag", polyline((-6, -2), (-3, 2), (0, -2), (3, 2), (6, -2))),
    ("valley", curve(lambda t: (-5.5 + 11 * t, 2.4 * math.cos(2 * math.pi * t) * 0.9))),
    ("loop", curve(lambda t: (5.2 * math.cos(2 * math.pi * t * 0.92), 2.4 * math.sin(2 * math.pi * t * 0.92)))),
    ("double_wave", curve(lambda t: (-6 + 12 * t, 2.0 * math.sin(4 * math.pi * t)))),
    ("steps", polyline((-6, -2.2), (-6, 0), (-2, 0), (-2, 2.2), (2, 2.2), (2, 0), (6, 0), (6, -2.2))),
    # Three rows joined by round ends: a long walk whose rows stand apart (a spiral this long crowds its middle).
    ("snake", polyline((-5, 2.2), (5, 2.2)) + curve(lambda t: (5 + 1.1 * math.sin(math.pi * t), 1.1 + 1.1 * math.cos(math.pi * t)), 60)
     + polyline((5, 0), (-5, 0)) + curve(lambda t: (-5 - 1.1 * math.sin(math.pi * t), -1.1 + 1.1 * math.cos(math.pi * t)), 60)
     + polyline((-5, -2.2), (5, -2.2))),
]
# Fruits that are not neighbours on the path stand at least this far apart, so the path reads as one line.
FRUIT_CLEARANCE = 1.2


def check_clearance(name, fruits):
    for i, a in enumerate(fruits):
        for j in range(i + 2, len(fruits)):
            assert math.dist(a, fruits[j]) >= FRUIT_CLEARANCE, (name, i, j, math.dist(a, fruits[j]))
# Work 3's groups: curves walked one after another; the join of two curves is a point of each. Every third
# point after the start is left out (and the second of every join), so the fruits stand apart in runs.
GROUPS = [
    ("two_lines", [polyline((-5, 1.5), (5, 1.5)), polyline((5, 1.5), (5, -1.5), (-5, -1.5))]),
    ("arch_and_line", [curve(lambda t: (-5 + 5 * t, 2.2 * math.sin(math.pi * t))), polyline((0, 0), (5, 0), (5, -2.2))]),
    ("waves", [curve(lambda t: (-6 + 6 * t, 1.2 + 1.0 * math.sin(2 * math.pi * t))), curve(lambda t: (6 * t, 1.2 - 2.4 * t))]),
    ("square", [polyline((-4, 2), (4, 2)), polyline((4, 2), (4, -2)), polyline((4, -2), (-4, -2)), polyline((-4, -2), (-4, 1))]),
    ("zigzags", [polyline((-6, 2), (-4, -2), (-2, 2)), polyline((-2, 2), (0, -2), (2, 2)), polyline((2, 2), (4, -2), (6, 2))]),
    ("rings", [curve(lambda t: (-3 + 2.4 * math.cos(2 * math.pi * t), 2.4 * math.sin(2 * math.pi * t))),
               curve(lambda t: (3 + 2.4 * math.cos(math.pi + 2 * math.pi * t), 2.4 * math.sin(math.pi + 2 * math.pi * t)))]),
]


def group_points(splines, skip_every=3):
    points = [p for spline in splines for p in sample(spline)]
    joins, at = set(), 0
    for spline in splines[:-1]:
        at += len(sample(spline))
        joins.add(at)
    skip = {i for i in range(1, len(points)) if i % skip_every == 0} | joins
    return [p for i, p in enumerate(points) if i not in skip], sorted(skip)


def flat(points):
    return [v for p in points for v in p]


def elephant_tables():
    """Work 2's and work 3's stages (ids from 101 and 201) and tasks. Work 2 walks each curve as drawn and
    mirrored; its later missions start at the screen's own place. Work 3 walks the groups."""
    stages, tasks2, tasks3 = [], [], []
    ids = []
    for k, (name, points) in enumerate(CURVES):
        check_clearance(name, sample(points)[1:])
        for flip_x, flip_y in ((False, False), (True, False), (False, True), (True, True)):
            default = k >= 6 and flip_y
            stages.append({"a": 101 + len(ids), "b": flat(sample(points)), "c": 0 if default else 1, "d": 0, "e": flip_x, "f": flip_y, "g": default})
            ids.append(101 + len(ids))
    for mission in range(1, 11):
        # Two neighbouring curves a mission, each drawn four ways: eight stages for five tasks.
        first = min(mission - 1, len(CURVES) - 2)
        tasks2 += [{"a": t, "b": ids[first * 4:first * 4 + 8]} for t in task_ids(mission)]
    ids3 = []
    for name, splines in GROUPS:
        points, _ = group_points(splines)
        check_clearance(name, points[1:])
        for flip_x in (False, True):
            stages.append({"a": 201 + len(ids3), "b": flat(points), "c": 1, "d": 0, "e": flip_x, "f": False, "g": False})
            ids3.append(201 + len(ids3))
    for mission in range(1, 11):
        first = min((mission - 1) // 2, len(GROUPS) - 3)
        tasks3 += [{"a": t, "b": ids3[first * 2:first * 2 + 6]} for t in task_ids(mission)]
    return stages, tasks2, tasks3


# --- the screen ---------------------------------------------------------------------------------------------

ROCKET_COLOURS = ["red", "green", "blue", "yellow", "orange", "yellow_green", "aqua", "purple", "pink"]


def rocket_template():
    rocket = {"name": "Rocket", "components": [
        {"type": "BoxCollider2D", "m_size": [1.6, 1.0], "m_isTrigger": True},
        {"type": "Rigidbody2D", "m_bodyType": "Kinematic"},
        {"type": "TrailRenderer", "enabled": False, "m_time": 0.6, "m_startWidth": 0.6, "m_endWidth": 0.0, "m_minVertexDistance": 0.05,
         "m_sortingOrder": 9},
        {"type": "RocketCore", "m_trailRenderer": ref("Stage/Rocket", "TrailRenderer")},
        {"type": "WisdomMoveRocket1Rocket", "m_spriteRenderer": ref("Stage/Rocket/Picture", "SpriteRenderer"),
         "m_trailRenderer": ref("Stage/Rocket", "TrailRenderer"), "m_rocketCore": ref("Stage/Rocket", "RocketCore"),
         "m_sprites": [f"Work/SelectColor5/rocket_{c}" for c in ROCKET_COLOURS]}],
        "children": [{"name": "Picture", "scale": [0.8, 0.8, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}]}]}
    star = {"name": "StarSource", "active": False, "components": [
        {"type": "CircleCollider2D", "m_radius": 0.6, "m_isTrigger": True},
        {"type": "WisdomMoveRocket1Star", "m_spriteRenderer": ref("Stage/Stars/StarSource/Picture", "SpriteRenderer")}],
        "children": [{"name": "Picture", "scale": [0.5, 0.5, 1],
                      "components": [{"type": "SpriteRenderer", "m_sprite": "Work/SelectColor5/star", "m_sortingOrder": 5}]}]}
    controller = {"type": "MoveRocketCoreController", "m_rocket": ref("Stage/Rocket", "WisdomMoveRocket1Rocket"),
                  "m_starSource": ref("Stage/Stars/StarSource", "WisdomMoveRocket1Star"), "m_starParent": ref("Stage/Stars"),
                  "m_singleTouchEvent": ref("", "SingleTouchEvent")}
    return {"name": "MoveRocket_rocket", "components": [controller, {"type": "SingleTouchEvent"}],
            "children": [{"name": "Stage", "position": [0, -0.9, 0], "children": [rocket, {"name": "Stars", "children": [star]}]}]}


def elephant_template():
    elephant = {"name": "Elephant", "components": [
        {"type": "BoxCollider2D", "m_size": [1.2, 1.0], "m_isTrigger": True},
        {"type": "Rigidbody2D", "m_bodyType": "Kinematic"},
        {"type": "SpriteRenderer", "m_sortingOrder": 20},
        {"type": "ElephantCore", "m_spriteRenderer": ref("Stage/Elephant", "SpriteRenderer")},
        {"type": "Elephant", "m_spriteRenderer": ref("Stage/Elephant", "SpriteRenderer"), "m_elephantCore": ref("Stage/Elephant", "ElephantCore"),
         "m_duration": 0.2}], "scale": [0.7, 0.7, 1]}
    fruit = {"name": "FruitSource", "active": False, "components": [
        {"type": "CircleCollider2D", "m_radius": 0.45, "m_isTrigger": True},
        {"type": "Fruit", "m_spriteRenderer": ref("Stage/Fruits/FruitSource/Picture", "SpriteRenderer"),
         "m_collider2D": ref("Stage/Fruits/FruitSource", "CircleCollider2D"), "m_rotateDuration": 2.0}],
        "children": [{"name": "Picture", "scale": [0.42, 0.42, 1], "components": [{"type": "SpriteRenderer"}]}]}
    controller = {"type": "MoveRocketCoreController", "m_starParent": ref("Stage/Fruits"), "m_singleTouchEvent": ref("", "SingleTouchEvent"),
                  "m_elephant": ref("Stage/Elephant", "Elephant"), "m_fruitSource": ref("Stage/Fruits/FruitSource", "Fruit"),
                  "m_defaultPositionFrom": ref("Stage/DefaultFrom"), "m_defaultPositionTo": ref("Stage/DefaultTo"),
                  "m_elephantSprites": [elephant_path(c, f) for c in range(len(ELEPHANT_COLOURS)) for f in (0, 1)]}
    return {"name": "MoveRocket_elephant", "components": [controller, {"type": "SingleTouchEvent"}],
            "children": [{"name": "Stage", "position": [0, -0.9, 0], "children": [
                elephant, {"name": "Fruits", "children": [fruit]},
                {"name": "DefaultFrom", "position": [-6.8, -2.6, 0]}, {"name": "DefaultTo", "position": [-5.8, -2.6, 0]}]}]}


def text(value, size, colour, order, rect):
    return {"type": "TextMesh", "m_text": value, "m_font": "NotoSansCJK-Bold", "m_fontSize": size, "m_color": list(colour),
            "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_rectSize": list(rect), "m_sortingOrder": order}


PANEL = "UI/Common/rounded_panel"
INK = (0.25, 0.27, 0.32, 1)


def arrow_template():
    square_path = "Board/SquareSource"
    square = {"name": "SquareSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.3, 1.3]}, {"type": "ButtonEvent"},
        {"type": "WisdomArrowOrder1BoardSquare", "m_button": ref(square_path, "ButtonEvent"), "m_star": ref(f"{square_path}/Star"),
         "m_arrowText": ref(f"{square_path}/Arrow", "TextMesh")}],
        "children": [
            {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": PANEL, "m_color": [0.86, 0.93, 1.0, 1], "m_drawMode": "Sliced",
                                              "m_size": [1.3, 1.3], "m_sortingOrder": 2}]},
            {"name": "Star", "scale": [0, 0, 1], "components": [{"type": "TweenScaleOneShot0To1"}], "children": [{"name": "Picture", "scale": [0.4, 0.4, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/SelectColor5/star", "m_color": [1.0, 0.8, 0.2, 1], "m_sortingOrder": 3}]}]},
            {"name": "Arrow", "components": [text("", 7, (0.72, 0.1, 0.1, 1), 4, (1.2, 1.2))]}]}
    road = {"name": "RoadSource", "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": PANEL, "m_color": [0.7, 0.74, 0.8, 1], "m_drawMode": "Sliced", "m_size": [0.6, 0.6],
         "m_sortingOrder": 1}]}
    target = {"name": "Target", "position": [0, 0, -0.1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 30}, {"type": "WisdomArrowOrder1TargetSprite", "m_spriteRenderer": ref("Board/Target", "SpriteRenderer")},
        {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2},
         "m_incorrectSetting": {"RotationEndValue": 12, "RotationDuration": 0.15}, "m_isIgnoreTimeScale": False}], "scale": [0.42, 0.42, 1]}
    panel_path = "Arrows/PanelSource"
    panel = {"name": "PanelSource", "active": False, "components": [
        {"type": "WisdomArrowOrder1ArrowPanel", "m_numberText": ref(f"{panel_path}/Number", "TextMesh"), "m_arrowText": ref(f"{panel_path}/Arrow", "TextMesh")},
        {"type": "TweenScaleOneShot1To1"}],
        "children": [
            {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": PANEL, "m_color": [1.0, 0.98, 0.93, 1], "m_drawMode": "Sliced",
                                              "m_size": [2.0, 0.85], "m_sortingOrder": 2},
                                             {"type": "CorrectColorSprite", "m_color": list(ARROW_PANEL_SOLVED)}]},
            {"name": "Number", "position": [-0.5, 0, 0], "components": [text("", 4, INK, 3, (0.8, 0.8))]},
            {"name": "Arrow", "position": [0.45, 0, 0], "components": [text("", 6, INK, 3, (0.9, 0.8)), {"type": "SetColorComponent"}]}]}
    controller = {"type": "WisdomArrowOrder1Controller", "m_boardParent": ref("Board"), "m_boardSquareSource": ref(square_path, "WisdomArrowOrder1BoardSquare"),
                  "m_arrowPanelSource": ref(panel_path, "WisdomArrowOrder1ArrowPanel"), "m_targetSprite": ref("Board/Target", "WisdomArrowOrder1TargetSprite"),
                  "m_tweenSpriteCorrects": [ref("Arrows", "TweenSpriteCorrect")], "m_tweenCorrect": ref("", "WisdomArrowOrder1TweenCorrect"),
                  "m_roadSpriteRendererSource": ref("Board/RoadSource", "SpriteRenderer"), "m_boardSquareLayoutSpacing": SQUARE_SPACING,
                  "m_arrowPanelLayoutSpacing": PANEL_SPACING, "m_scales": ARROW_SCALES}
    return {"name": "WisdomArrowOrder1", "components": [
        controller, {"type": "WisdomArrowOrder1TweenCorrect", "m_targetSprite": ref("Board/Target", "WisdomArrowOrder1TargetSprite"), "m_moveDuration": 0.4}],
        "children": [{"name": "Board", "position": [-1.8, -0.7, 0], "children": [square, road, target]},
                     {"name": "Arrows", "position": [5.6, -0.7, 0], "children": [panel], "components": [
                         {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.3, "MoveDuration": 0.2, "MoveLoops": 2}, "m_isIgnoreTimeScale": False}]}]}


def arrow_tasks():
    rows = []
    for mission, (width, height, count) in enumerate(ARROW_MISSIONS, start=1):
        assert 2 <= height < 2 + len(ARROW_SCALES) and count < width * height, (mission, width, height, count)
        rows += [{"a": t, "b": width, "c": height, "d": count} for t in task_ids(mission)]
    assert rows[0]["b"] == rows[0]["c"] == 3
    return rows


# --- rows ---------------------------------------------------------------------------------------------------

KINDS = [
    {"kind": "MoveRocket",
     "comment": "A character steered with one finger and the targets of a stage (Master/work_move_rocket_stage rows, drawn from the task "
                "row's pattern ids); touching the last target ends the task as right. Nothing is wrong and nothing is a miss.",
     "template": "Work/Common/MoveRocket/MoveRocket_rocket",
     "tables": {"tasks": "WorkTaskPatternMaster", "stages": "WorkMoveRocketStageMaster"},
     "title": {"values": []}},
    {"kind": "MoveRocketElephant",
     "comment": "The same core with an elephant and fruits along the stage's path, which pop in after the play-in and only then can be "
                "touched; the fruit (Master/work_move_rocket_fruit) and the elephant's colour go by the task index.",
     "template": "Work/Common/MoveRocket/MoveRocket_elephant",
     "tables": {"tasks": "WorkTaskPatternMaster", "stages": "WorkMoveRocketStageMaster", "fruits": "WorkMoveRocketFruitMaster"},
     "title": {"values": ["fruit"]}},
    {"kind": "WisdomArrowOrder1",
     "comment": "A picture on a board of squares joined by roads and a numbered column of arrows, one move a square; the child taps the square "
                "the picture reaches. A wrong square is a miss; the right one shows the walk.",
     "template": "Work/Common/WisdomArrowOrder/WisdomArrowOrder1",
     "params": {"pictures": {"type": "strings", "comment": "the common sprite ids the walking picture is drawn from"},
                "firstPicture": {"type": "string", "comment": "the picture of the work's very first task"}},
     "tables": {"tasks": "WorkWisdomArrowOrder1Master"},
     "title": {"values": ["name"]}},
    {"kind": "WisdomCreateShape1",
     "comment": "A sample shape of squares made of two pieces and three pieces offered; the child taps the two that make it. A wrong piece is a "
                "miss; both right ones fly onto the sample and grow to its size.",
     "template": "Work/Common/WisdomCreateShape/WisdomCreateShape1",
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkWisdomCreateShape1PatternMaster"},
     "title": {"values": []}},
]

ROWS_COMMENT = "The move-the-rocket works (rows of one core on two screens), the arrow-order work and the two-piece shape work. Written by scripts/thinking-works/rocket-works.py."


def main():
    # The titles' header voices keep the numbers they were given: header_voice then finds them by their words.
    add_voices(load(VOICES), replace=False)
    stages, tasks = rocket_tables()
    elephant_stages, tasks2, tasks3 = elephant_tables()
    save(MASTER / "work_move_rocket_stage.json", {
        "source": SOURCE + ": ids 1-60 the rocket's start, then its stars, more stars later; from 101 work 2's curves sampled "
                  f"{SEGMENT_LENGTH} apart, drawn four ways; from 201 work 3's groups of curves, points left out", "m_all": stages + elephant_stages})
    save(MASTER / "work_move_rocket_1.json", {"source": SOURCE + ": the rocket work's tasks, each drawing from its mission's stages",
                                             "m_all": tasks})
    save(MASTER / "work_move_rocket_2.json", {"source": SOURCE + ": the elephant work's tasks, longer curves later", "m_all": tasks2})
    save(MASTER / "work_move_rocket_3.json", {"source": SOURCE + ": the second elephant work's tasks, more curves later", "m_all": tasks3})
    save(MASTER / "work_move_rocket_fruit.json", {"source": SOURCE + ": the fruits by task index, their title voices and pictures",
                                                 "m_all": [{"a": i, "b": name, "c": f"work_header_2/{number:03d}_work_header_2.ogg", "d": file}
                                                           for i, (name, number, file, _) in enumerate(FRUITS)]})
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    write_template(TEMPLATES / "MoveRocket_rocket.template.json",
                   "// The rocket screen, in world units: the rocket and the hidden star the stage's stars are copied from. "
                   "Written by scripts/thinking-works/rocket-works.py.\n", rocket_template())
    write_template(TEMPLATES / "MoveRocket_elephant.template.json",
                   "// The elephant screen, in world units: the elephant, the hidden fruit the path's fruits are copied from and the "
                   "screen's own start. Written by scripts/thinking-works/rocket-works.py.\n", elephant_template())
    save(MASTER / "work_wisdom_arrow_order_1.json", {"source": SOURCE + ": the arrow order's boards and arrows by mission, larger later",
                                                    "m_all": arrow_tasks()})
    write_template(ROOT / "Resources/Work/Common/WisdomArrowOrder/WisdomArrowOrder1.template.json",
                   "// The arrow-order screen, in world units: the board (squares and roads copied from the hidden sources, the walking "
                   "picture) and the column of arrows. Written by scripts/thinking-works/rocket-works.py.\n", arrow_template())
    patterns, create_tasks = create_tables()
    save(MASTER / "work_wisdom_create_shape_1_pattern.json", {"source": SOURCE + ": samples split into two pieces, with a wrong piece of another shape",
                                                             "m_all": patterns})
    save(MASTER / "work_wisdom_create_shape_1.json", {"source": SOURCE + ": the two-piece shape's tasks, larger samples later", "m_all": create_tasks})
    write_template(ROOT / "Resources/Work/Common/WisdomCreateShape/WisdomCreateShape1.template.json",
                   "// The two-piece shape screen, in world units: the sample and the three piece buttons, which share the sample's place so "
                   "a right piece flies onto its cells. Written by scripts/thinking-works/rocket-works.py.\n", create_template())
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    rows = [{"id": "move_rocket_1", "name": "MoveRocket1Controller", "kind": "MoveRocket",
             "tables": {"tasks": "Master/work_move_rocket_1", "stages": "Master/work_move_rocket_stage"},
             "title": {"text": ROCKET_TITLE, "voices": [header_voice(plain(ROCKET_TITLE))]}}]
    rows += [{"id": f"move_rocket_{n}", "name": f"MoveRocket{n}Controller", "kind": "MoveRocketElephant",
              "tables": {"tasks": f"Master/work_move_rocket_{n}", "stages": "Master/work_move_rocket_stage", "fruits": "Master/work_move_rocket_fruit"},
              "title": {"text": ELEPHANT_TITLE, "voices": ["{fruit}"]}} for n in (2, 3)]
    rows.append({"id": "wisdom_arrow_order_1", "name": "WisdomArrowOrder1Controller", "kind": "WisdomArrowOrder1",
                 "params": {"pictures": ARROW_PICTURES, "firstPicture": ARROW_FIRST_PICTURE},
                 "tables": {"tasks": "Master/work_wisdom_arrow_order_1"}, "title": {"text": ARROW_TITLE, "voices": ["{name}", ARROW_VOICE]}})
    rows.append({"id": "wisdom_create_shape_1", "name": "WisdomCreateShape1Controller", "kind": "WisdomCreateShape1",
                 "tables": {"tasks": "Master/work_wisdom_create_shape_1", "patterns": "Master/work_wisdom_create_shape_1_pattern"},
                 "title": {"text": CREATE_TITLE, "voices": [header_voice(plain(CREATE_TITLE))]}})
    write_kind_rows("chie_rocket.json", ROWS_COMMENT, KINDS, rows)


if __name__ == "__main__":
    main()
