#!/usr/bin/env python3
"""Writes the falling-balls works: wisdom_fall_shape_1 (pick the basket) and draw_fall_shape_1 (paint where
the balls of the second colour land). For the first, its ball grids (balls stacked in a basket, one colour to vanish; each grid
lists the wrong baskets its fallen balls allow), its tasks, its template, its kind and row in
Resources/Work/Rows/chie_fall_shape.json, its mission, catalogue and folder rows and its voices. The face
pictures the balls wear are listed by ball_pictures(), which make-catalogue.py reads. Run again after
editing the lists below. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/fall-shape-works.py
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, save, script_module, write_kind_rows, write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/fall-shape-works.py"
WORK = "wisdom_fall_shape_1"
TASK_TABLE = "Master/work_wisdom_fall_shape_1"
PATTERN_TABLE = "Master/work_wisdom_fall_shape_1_pattern"
# The header voice at the number the screen names; the row finds it by its words.
VOICES = HERE / "fall-shape-voices.json"
FOLDER = "thinking_spatial"
FOLDER_TITLE = "かたちを\nそうぞうしよう"

ADD, REMOVE, CHANGE = 1, 2, 3
# The colours that have a ball shadow, blue and aqua not both: they look too alike side by side.
RED, GREEN, BLUE, ORANGE, PURPLE = 1, 2, 3, 5, 8
COLOURS = [RED, GREEN, BLUE, ORANGE, PURPLE]
VANISH_COLOURS = [RED, GREEN, BLUE, ORANGE, PURPLE]

# Per mission: (columns, rows, colours besides the vanishing one, vanishing balls, wrong kinds, a face).
# Small baskets of two colours first, where a missing top ball is the wrong basket; swaps once three
# colours remain.
MISSIONS = [
    (3, 3, 1, (1, 2), [REMOVE], False),
    (3, 3, 1, (2, 3), [REMOVE, ADD], False),
    (3, 3, 2, (2, 3), [REMOVE, ADD], False),
    (3, 3, 2, (2, 3), [REMOVE, ADD, CHANGE], True),
    (4, 3, 2, (2, 3), [REMOVE, ADD, CHANGE], False),
    (4, 3, 2, (3, 4), [REMOVE, ADD, CHANGE], True),
    (4, 4, 2, (3, 4), [REMOVE, ADD, CHANGE], False),
    (4, 4, 3, (3, 4), [REMOVE, ADD, CHANGE], True),
    (5, 4, 3, (3, 5), [REMOVE, ADD, CHANGE], False),
    (5, 4, 3, (4, 5), [REMOVE, ADD, CHANGE], True),
]
PATTERNS_PER_MISSION = 8


def fall(grid, width, height):
    """The balls once the vanishing ones (1) have gone: the rule the screen shows, to check each grid."""
    cells = [row[:] for row in grid]
    for y in range(height):
        for x in range(width):
            if cells[y][x] == 1:
                for r in range(y, 0, -1):
                    cells[r][x] = cells[r - 1][x]
                cells[0][x] = 0
    return cells


def sample(rng, width, height, others, vanishing):
    """Balls stacked from the floor up (none floats), each other colour at least once, at least one ball
    above a vanishing one so that something falls, and a column short of the top so a ball can be added."""
    for _ in range(10000):
        heights = [rng.randint(1, height) for _ in range(width)]
        if min(heights) == height:
            continue
        places = [(x, y) for x in range(width) for y in range(height - heights[x], height)]
        count = rng.randint(*vanishing)
        if len(places) < count + others + 1:
            continue
        grid = [[0] * width for _ in range(height)]
        for x, y in places:
            grid[y][x] = rng.randint(2, others + 1)
        for x, y in rng.sample(places, count):
            grid[y][x] = 1
        values = {grid[y][x] for x, y in places}
        if values != set(range(1, others + 2)):
            continue
        falls = any(grid[y][x] not in (0, 1) and any(grid[b][x] == 1 for b in range(y + 1, height)) for x, y in places)
        left = fall(grid, width, height)
        if falls and any(v > 1 for row in left for v in row):
            return grid
    sys.exit(f"no ball grid of {width} x {height} with {others} other colours")


def pattern_rows():
    rng = random.Random(41101)
    rows, seen = [], set()
    for width, height, others, vanishing, kinds, _ in MISSIONS:
        made = 0
        while made < PATTERNS_PER_MISSION:
            grid = sample(rng, width, height, others, vanishing)
            text = "\n".join("".join(str(v) for v in row) for row in grid)
            if text in seen:
                continue
            seen.add(text)
            made += 1
            rows.append({"a": len(rows) + 1, "b": text, "c": kinds})
    return rows


def task_rows():
    rows = []
    for m, (*_, face) in enumerate(MISSIONS):
        ids = list(range(m * PATTERNS_PER_MISSION + 1, (m + 1) * PATTERNS_PER_MISSION + 1))
        rows += [{"a": m * 5 + t + 1, "b": ids, "c": COLOURS, "d": VANISH_COLOURS, "e": face} for t in range(5)]
    return rows


# --- pictures --------------------------------------------------------------------------------------------

INK = "#3a3f4b"
FACE_PARTS = [  # (eyes, mouth)
    ("●", "∪"), ("^", "∪"), ("●", "○"), ("●", "▽"), ("＞＜", "ω"), ("●", "ω"),
]


def ball_pictures():
    """The faces the balls wear, drawn over the whole ball: 0 a plain shine, 1 to 6 faces."""
    out = [{"path": "Work/WisdomFallShape1/face_0", "layers": [{"text": "●", "color": "#ffffff", "at": [0.32, 0.3], "size": [0.2, 0.2]}]}]
    for n, (eyes, mouth) in enumerate(FACE_PARTS, start=1):
        left, right = (eyes[0], eyes[1]) if len(eyes) == 2 else (eyes, eyes)
        out.append({"path": f"Work/WisdomFallShape1/face_{n}", "layers": [
            {"text": left, "color": INK, "at": [0.34, 0.42], "size": [0.16, 0.16]},
            {"text": right, "color": INK, "at": [0.66, 0.42], "size": [0.16, 0.16]},
            {"text": mouth, "color": INK, "at": [0.5, 0.66], "size": [0.26, 0.22]}]})
    return out


# --- template --------------------------------------------------------------------------------------------

BALL = 1.28       # the circle picture's width in units
SPACING = 0.8     # between ball centres
BALL_SCALE = 0.56
FACE_SCALE = BALL * BALL_SCALE / 2.56
BASKET = "#e9c88e"
UNSET_BALL = [0.23, 0.25, 0.29, 1]
OUT_BOUNCE = 30




# The memory works' sprite node: a renderer (sliced to a size, tinted) on a node of its own.
sprite = script_module(HERE / "memory-change-works.py").sprite


def hex_colour(text):
    return [round(int(text[i:i + 2], 16) / 255, 4) for i in (1, 3, 5)] + [1]


def panel(path, order):
    """A ShapePanel at path: the basket and the inactive ball the panel copies."""
    ball = f"{path}/Ball"
    return {"name": path.rsplit("/", 1)[-1], "components": [
        {"type": "WisdomFallShape1ShapePanel", "m_basketSpriteRenderer": ref(f"{path}/Basket", "WisdomFallShape1BasketSpriteRenderer"),
         "m_shapeSpriteSource": ref(ball, "WisdomFallShape1ShapeSprite")}], "children": [
        sprite("Basket", "UI/Common/rounded_panel", order, size=(3, 3), color=hex_colour(BASKET),
               extra=[{"type": "WisdomFallShape1BasketSpriteRenderer", "m_basketSpriteRenderer": ref(f"{path}/Basket", "SpriteRenderer")}]),
        {"name": "Ball", "active": False, "components": [
            {"type": "WisdomFallShape1ShapeSprite", "m_spriteRenderer": ref(f"{ball}/Sphere", "SpriteRenderer"),
             "m_faceSpriteRenderer": ref(f"{ball}/Face", "SpriteRenderer"), "m_shadowSpriteRenderer": ref(f"{ball}/Shadow", "SpriteRenderer"),
             "m_faceSpriteSetting": {"m_sprites": [f"Work/WisdomFallShape1/face_{n}" for n in range(len(FACE_PARTS) + 1)]}},
            {"type": "TweenScaleOutOneShot"}], "children": [
            # Dark until a ball takes its colours, and no face until it takes one.
            sprite("Shadow", "UI/Common/circle", order + 1, position=(0.03, -0.04, 0), scale=BALL_SCALE * 1.06, color=UNSET_BALL),
            sprite("Sphere", "UI/Common/circle", order + 2, scale=BALL_SCALE, color=UNSET_BALL),
            {"name": "Face", "scale": [FACE_SCALE, FACE_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": order + 3}]}]}]}


def template():
    choice = "Choices/Choice"
    body = {"name": "WisdomFallShape1", "components": [{
        "type": "WisdomFallShape1Controller", "m_sampleShapePanel": ref("Sample", "WisdomFallShape1SampleShapePanel"),
        "m_shapeButtonSource": ref(choice, "WisdomFallShape1ShapeButton"), "m_spriteButtonLayoutSpacing": [8.0, 0.0],
        "m_shapeSpriteLayoutSpacing": [SPACING, SPACING], "m_basketPositionY": -0.1, "m_basketSize": SPACING, "m_basketSizeOffset": [0.5, 0.55],
        "m_moveDuration": 0.4, "m_moveDurationRate": 0.1, "m_moveEase": OUT_BOUNCE, "m_fadeInDuration": 0.3, "m_moveInEndValue": 1.5,
        "m_moveInDuration": 0.5, "m_moveInInterval": 0.04}], "children": [
        {"name": "Sample", "position": [0, 1.9, 0], "components": [
            {"type": "WisdomFallShape1SampleShapePanel", "m_shapePanel": ref("Sample/Panel", "WisdomFallShape1ShapePanel")},
            {"type": "TweenSpriteCorrect"}], "children": [panel("Sample/Panel", 0)]},
        # The two baskets stand in a row about their parent, drawn smaller than the sample.
        {"name": "Choices", "position": [0, -2.4, 0], "children": [
            {"name": "Choice", "active": False, "components": [
                {"type": "WisdomFallShape1ShapeButton", "m_scaleBase": ref(f"{choice}/ScaleBase"),
                 "m_shapePanel": ref(f"{choice}/ScaleBase/Panel", "WisdomFallShape1ShapePanel"), "m_button": ref(choice, "ButtonEvent"),
                 "m_collider": ref(choice, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{choice}/Checkmark", "TweenCheckmark"),
                 "m_checkMarkOffset": [0.6, -0.05]},
                {"type": "BoxCollider2D", "m_size": [3, 3]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
             "children": [
                {"name": "ScaleBase", "scale": [0.8, 0.8, 1], "children": [panel(f"{choice}/ScaleBase/Panel", 10)]},
                sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, scale=0.45, active=False, extra=[{"type": "TweenCheckmark"}])]}]}]}
    write_template(ROOT / "Resources/Work/WisdomFallShape1.template.json",
                   "// The falling-balls task, written by scripts/thinking-works/fall-shape-works.py: the sample basket at the top,\n"
                   "// the two answer baskets in a row below it (copied from the inactive Choice); every basket copies its\n"
                   "// inactive ball once per cell.\n", body)


# --- painting where the balls land -----------------------------------------------------------------------

DRAW_WORK = "draw_fall_shape_1"
DRAW_TASK_TABLE = "Master/work_draw_fall_shape_1"
DRAW_PATTERN_TABLE = "Master/work_draw_fall_shape_1_pattern"
# The second colour (value 2) is painted; 3 and up only stand in the way.
PAINT = 2
# Per mission: (columns, rows, colours besides the vanishing one, vanishing balls, mirrored or shifted).
DRAW_MISSIONS = [
    (3, 3, 1, (1, 2), False),
    (3, 3, 1, (2, 3), False),
    (3, 3, 2, (2, 3), False),
    (3, 3, 2, (2, 3), True),
    (4, 3, 2, (2, 3), False),
    (4, 3, 2, (3, 4), True),
    (4, 4, 2, (3, 4), False),
    (4, 4, 3, (3, 4), True),
    (5, 4, 3, (3, 5), False),
    (5, 4, 3, (4, 5), True),
]
DRAW_SEED = 40110


def draw_sample(rng, width, height, others, vanishing):
    """A grid as sample() makes it in which a ball of the painted colour falls: the answer is never the
    sample's own value-2 places, and some are left to paint."""
    for _ in range(10000):
        grid = sample(rng, width, height, others, vanishing)
        left = fall(grid, width, height)
        if any(v == PAINT for row in left for v in row) and \
                any(grid[y][x] == PAINT and any(grid[b][x] == 1 for b in range(y + 1, height)) for x in range(width) for y in range(height)):
            return grid
    sys.exit(f"no ball grid of {width} x {height} where a ball of colour {PAINT} falls")


def draw_pattern_rows():
    rng = random.Random(DRAW_SEED)
    rows, seen = [], set()
    for width, height, others, vanishing, turned in DRAW_MISSIONS:
        made = 0
        while made < PATTERNS_PER_MISSION:
            grid = draw_sample(rng, width, height, others, vanishing)
            text = "\n".join("".join(str(v) for v in row) for row in grid)
            # A mirror image would show as the same task once the screen mirrors it.
            mirror = "\n".join("".join(str(v) for v in reversed(row)) for row in grid)
            if text in seen or mirror in seen:
                continue
            seen.update((text, mirror))
            made += 1
            rows.append({"a": len(rows) + 1, "b": text, "c": turned, "d": turned})
    return rows


def draw_task_rows():
    rows = []
    for m in range(len(DRAW_MISSIONS)):
        ids = list(range(m * PATTERNS_PER_MISSION + 1, (m + 1) * PATTERNS_PER_MISSION + 1))
        rows += [{"a": m * 5 + t + 1, "b": ids, "c": COLOURS, "d": VANISH_COLOURS} for t in range(5)]
    return rows


# Paint squares and sample balls stand at one spacing, so one basket size fits both grids.
SQUARE = 1.4375
DRAW_SCALE = 0.78
DRAW_X = 4.6
DRAW_Y = -0.75


def paint_square_source(path):
    """The square painting works' square; its frame takes the paint colour's shadow and fades out, the painted fill stays."""
    square = script_module(HERE / "paint-works.py").copy_square_source(path)
    for child in square["children"]:
        if child["name"] == "Frame":
            child["components"] += [{"type": "TweenFadeOutOneShot", "m_isFromCurrent": True}, {"type": "SetColorComponent"}]
    return square


def draw_template():
    paint = script_module(HERE / "paint-works.py")
    grid = "Paint/Grid"
    sample_panel = panel("Sample/Panel", 0)
    ball = next(c for c in sample_panel["children"] if c["name"] == "Ball")
    ball["scale"] = [SQUARE / SPACING, SQUARE / SPACING, 1]
    basket = sprite("Basket", "UI/Common/rounded_panel", 1, size=(3, 3), color=hex_colour(BASKET)[:3] + [0],
                    extra=[{"type": "WisdomFallShape1BasketSpriteRenderer", "m_basketSpriteRenderer": ref(f"{grid}/Basket", "SpriteRenderer")},
                           {"type": "TweenFadeInOneShot"}])
    body = {"name": "DrawFallShape1", "components": [
        {"type": "DrawFallShape1Controller", "m_sampleShapePanel": ref("Sample", "WisdomFallShape1SampleShapePanel"),
         "m_colorSquareSource": ref(f"{grid}/SquareSource", "WisdomDrawSquare1ColorSquare"), "m_hintSquare": ref(f"{grid}/Hint", "HintSquare"),
         "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"), "m_tweenCheckmark": ref(f"{grid}/Checkmark", "TweenCheckmark"),
         "m_tweenSpriteCorrect2": ref("Paint", "TweenSpriteCorrect"), "m_basketSpriteRenderer": ref(f"{grid}/Basket", "WisdomFallShape1BasketSpriteRenderer"),
         "m_shapeSpriteLayoutSpacing": [SQUARE, SQUARE], "m_basketPositionY": -0.1, "m_basketSize": SQUARE,
         "m_basketSizeOffset": [0.9, 1.0], "m_moveDuration": 0.4, "m_moveDurationRate": 0.1, "m_moveEase": OUT_BOUNCE, "m_fadeInDuration": 0.3,
         "m_moveInEndValue": 1.5, "m_moveInDuration": 0.5, "m_moveInInterval": 0.04, "m_colorSquareLayoutSpacing": SQUARE},
        {"type": "DrawSquareStateComponent"}], "children": [
        {"name": "Sample", "position": [-DRAW_X, DRAW_Y, 0], "scale": [DRAW_SCALE, DRAW_SCALE, 1], "components": [
            {"type": "WisdomFallShape1SampleShapePanel", "m_shapePanel": ref("Sample/Panel", "WisdomFallShape1ShapePanel")},
            {"type": "TweenSpriteCorrect"}], "children": [sample_panel]},
        {"name": "Paint", "position": [DRAW_X, DRAW_Y, 0], "scale": [DRAW_SCALE, DRAW_SCALE, 1], "components": [{"type": "TweenSpriteCorrect"}],
         "children": [{"name": "Grid", "children": [
             basket, paint_square_source(f"{grid}/SquareSource"), paint.hint(),
             {"name": "Checkmark", "active": False, "scale": [0.6, 0.6, 1], "components": [
                 {"type": "SpriteRenderer", "m_sprite": paint.CHECKMARK, "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}]}]}
    write_template(ROOT / "Resources/Work/DrawFallShape1.template.json",
                   "// The ball-painting task, written by scripts/thinking-works/fall-shape-works.py: the sample basket at the left\n"
                   "// (its inactive ball copied once per cell), the painting grid at the right (squares copied from the hidden source,\n"
                   "// the hint, the checkmark, and the basket that fades in around the grid once it matches).\n", body)


DRAW_TITLE = ("<color=#{vanish_rgb}>{vanish}の  ●</color> が  きえたら  <color=#{paint_rgb}>{paint}の  ●</color>は\n"
              "どうなるかな？  ○ を  ぬって  こたえてね")
# The title's two spoken pieces, pinned at the numbers the screen names: each follows a colour's name.
DRAW_WORDS = ["の  たまが  きえたら", "の  たまは  どう  なるかな？  まるを  ぬって  こたえてね"]

DRAW_KIND = {
    "kind": "DrawFallShape1",
    "comment": "A basket of coloured balls and an empty grid of its size; the child paints where the balls of the second colour lie "
               "once the vanishing colour has gone and the rest have fallen (the first square of a stroke paints or erases the stroke). "
               "No miss: after a pause a hint marks the first square that differs; the matching grid plays the fall.",
    "template": "Work/DrawFallShape1",
    "tables": {"tasks": "WorkDrawFallShape1Master", "patterns": "WorkDrawFallShape1PatternMaster"},
    "title": {"values": ["vanish", "vanish_rgb", "paint", "paint_rgb"]},
}


def draw_row():
    return {"id": DRAW_WORK, "name": "DrawFallShape1Controller", "kind": "DrawFallShape1",
            "tables": {"tasks": DRAW_TASK_TABLE, "patterns": DRAW_PATTERN_TABLE},
            "title": {"text": DRAW_TITLE, "voices": ["{vanish}", header_voice(DRAW_WORDS[0]), "{paint}", header_voice(DRAW_WORDS[1])]}}


# --- the work ----------------------------------------------------------------------------------------------

TITLE = "<color=#{rgb}>{color}の  ●</color> が  <style=em>きえたら</style>\nのこりの  ● は  どちらに  なるかな？"
HEADER_WORDS = "の  たまが  きえたら、のこりの  たまは  どちらに  なるかな？"

KIND = {
    "kind": "WisdomFallShape1",
    "comment": "A basket of coloured balls; the balls of one colour vanish and the rest fall, and the child picks the basket that shows what remains.",
    "template": "Work/WisdomFallShape1",
    "tables": {"tasks": "WorkWisdomFallShape1Master", "patterns": "WorkWisdomFallShape1PatternMaster"},
    "title": {"values": ["color", "rgb"]},
}

WORKS = [(WORK, f"{WORK}_1", None, "きえたら\nどうなる", "いろの  たまが  きえると、のこりの  たまは  したに  おちるよ。どう  なるかな", None, 3),
         (DRAW_WORK, DRAW_WORK, None, "おちた  ところを\nぬろう", "たまが  きえて  おちたら  どこに  くるかな。その  ばしょを  ぬってね", None, 3)]


def row():
    return {"id": f"{WORK}_1", "name": "WisdomFallShape1Controller", "kind": "WisdomFallShape1",
            "tables": {"tasks": TASK_TABLE, "patterns": PATTERN_TABLE},
            "title": {"text": TITLE, "voices": ["{color}", header_voice(HEADER_WORDS, "work_header_2")]}}


def main():
    # Pinned at the numbers the screens name, so written with replace.
    add_voices(load(VOICES))
    save(ROOT / "Resources" / f"{PATTERN_TABLE}.json", {
        "source": SOURCE + ": ball grids stacked from the floor, 1 the vanishing colour; small baskets of two colours first",
        "m_all": pattern_rows()})
    save(ROOT / "Resources" / f"{TASK_TABLE}.json", {
        "source": SOURCE + ": each mission's tasks draw from its eight grids", "m_all": task_rows()})
    template()
    save(ROOT / "Resources" / f"{DRAW_PATTERN_TABLE}.json", {
        "source": SOURCE + ": ball grids stacked from the floor, 1 the vanishing colour, 2 the balls to paint; in each a ball of 2 falls",
        "m_all": draw_pattern_rows()})
    save(ROOT / "Resources" / f"{DRAW_TASK_TABLE}.json", {
        "source": SOURCE + ": each mission's tasks draw from its eight grids", "m_all": draw_task_rows()})
    draw_template()
    write_kind_rows("chie_fall_shape.json", "The falling-balls works, each a row of its own screen's kind.\nWritten by scripts/thinking-works/fall-shape-works.py.",
                    [KIND, DRAW_KIND], [row(), draw_row()])
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
