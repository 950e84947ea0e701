#!/usr/bin/env python3
"""Writes the painting works: the square painting works, copy (paint the sample's shape), mirror (paint
it mirrored across the centre line) and palette (paint it in the sample's colours picked from a palette),
rows of one paint kind; and the colouring work (colour a line drawing freely with a few pens). Their task,
shape and drawing tables, the screens' templates (Resources/Work/Common/WisdomDrawSquare/,
Resources/Work/Common/WisdomPictureColor1/), their rows in Resources/Work/Rows/chie_paint.json, missions,
catalogue rows, menu folder and title voices. The shapes are drawn here from a fixed seed, so a rerun
writes the same; the line drawings and their cell files are the picture maker's
(scripts/picture-maker/colouring_pictures.py). Run again after editing the lists below.

    scripts/thinking-works/paint-works.py
"""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
sys.dont_write_bytecode = True
import colouring_pictures  # noqa: E402
from work_rows import Work, MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, write_template, write_work_rows  # noqa: E402

HERE = Path(__file__).resolve().parent
# The draw-square screens share the overlap grid's pictures and template pieces.
OVERLAP = script_module(HERE / "overlap-works.py")
ref, sprite, HOP = OVERLAP.ref, OVERLAP.sprite, OVERLAP.HOP
FILL, FRAME, CHECKMARK, PANEL, LINE, PLATE = OVERLAP.FILL, OVERLAP.FRAME, OVERLAP.CHECKMARK, OVERLAP.PANEL, OVERLAP.LINE, OVERLAP.PLATE
FOLDER = "thinking_paint"
FOLDER_TITLE = "いろを  ぬろう"
SOURCE = "written for this project by scripts/thinking-works/paint-works.py"
TEMPLATES = ROOT / "Resources/Work/Common/WisdomDrawSquare"
# The header voices keep the numbers the screens name: header_voice then finds them by their words.
VOICES = HERE / "paint-voices.json"

# The header holds about twenty characters a line: a longer title breaks between words itself.
COPY_TITLE = "マスを  <style=em>なぞって</style>  みほんと  <style=em>おなじ  かたち</style>を  つくってね"
PALETTE_TITLE = "みほんと  <style=em>おなじ</style>に  なるように  いろを  <style=em>ぬってね</style>"
MIRROR_TITLE = "まんなかの  せんで  <style=em>はんたい</style>に  なるように\nマスを  <style=em>なぞって</style>  いろを  ぬってね"

WORKS = [
    Work("wisdom_draw_square_1", "wisdom_draw_square_1", None, "おなじ\nかたち", "みほんと  おなじ  かたちに  マスを  ぬろう", None, 2),
    ("wisdom_draw_square_2", "wisdom_draw_square_2", None, "おなじ\nいろ", "みほんと  おなじ  いろで  マスを  ぬろう", None, 3),
    ("wisdom_draw_square_3", "wisdom_draw_square_3", None, "はんたいの\nかたち", "まんなかの  せんで  はんたいに  なるように  ぬろう", None, 3),
    Work("wisdom_picture_color_1", "wisdom_picture_color_1", None, "ぬりえ", "すきな  いろで  えを  ぬろう", None, 1),
]

# By mission: (width, height, squares of the shape). The copy's grids are at least 3 rows (its scales start
# there) and 7 squares (the drag hint crosses seven); the mirror's stay narrow, as the sample stands beside.
COPY_MISSIONS = [(3, 3, 4), (3, 3, 5), (4, 3, 5), (4, 3, 6), (4, 4, 6), (4, 4, 7), (5, 4, 7), (5, 4, 8), (5, 5, 9), (5, 5, 10)]
MIRROR_MISSIONS = [(2, 3, 3), (2, 3, 4), (3, 3, 4), (3, 3, 5), (3, 3, 6), (3, 4, 5), (3, 4, 6), (4, 4, 6), (4, 4, 7), (4, 4, 8)]
# By mission: (width, height, colours besides white, squares painted, turned). The colour table offers
# rows of two and three colours, none of them white.
PALETTE_MISSIONS = [(3, 3, 2, 5, False), (3, 3, 2, 6, False), (4, 3, 2, 7, False), (4, 4, 2, 8, False), (3, 3, 3, 6, False),
                    (4, 4, 3, 9, False), (3, 3, 2, 6, True), (4, 4, 2, 9, True), (4, 4, 3, 10, True), (5, 5, 3, 12, True)]
SHAPES_PER_MISSION = 8
# Palette grids by their longer side from 2: the sample smaller than the grid it is painted on.
PALETTE_SAMPLE_SCALES = [1.0, 0.8, 0.62, 0.5]
PALETTE_DRAW_SCALES = [1.0, 1.0, 0.8, 0.66]
COLORS_TABLE = "Master/work_wisdom_draw_square_2_color_pattern"
# Copy grid scale by height from 3, so a grid of 5 rows stays inside its plate.
COPY_SCALES = [1.0, 0.8, 0.66]
SPACING = 1.4375


def connected_shape(rng, width, height, squares):
    """A shape of joined squares (side by side) grown from a random square."""
    cells = {(rng.randrange(width), rng.randrange(height))}
    while len(cells) < squares:
        x, y = rng.choice(sorted(cells))
        dx, dy = rng.choice([(1, 0), (-1, 0), (0, 1), (0, -1)])
        if 0 <= x + dx < width and 0 <= y + dy < height:
            cells.add((x + dx, y + dy))
    return ["".join("1" if (x, y) in cells else "0" for x in range(width)) for y in range(height)]


def mirrored(lines):
    return [line[::-1] for line in lines]


def shapes(seed, width, height, squares, mirror):
    """SHAPES_PER_MISSION different shapes; a mirror shape is never its own mirror image."""
    rng = random.Random(seed)
    out = []
    for _ in range(10000):
        lines = connected_shape(rng, width, height, squares)
        if lines not in out and not (mirror and mirrored(lines) == lines):
            out.append(lines)
        if len(out) == SHAPES_PER_MISSION:
            return out
    raise SystemExit(f"only {len(out)} shapes of {squares} squares in {width} x {height}")


def coloured(rng, lines, colours):
    """The painted squares in colours 1 to colours, each used at least once."""
    cells = [(y, x) for y, line in enumerate(lines) for x, c in enumerate(line) if c == "1"]
    picks = list(range(1, colours + 1)) + [rng.randint(1, colours) for _ in range(len(cells) - colours)]
    rng.shuffle(picks)
    out = [list(line) for line in lines]
    for (y, x), colour in zip(cells, picks):
        out[y][x] = str(colour)
    return ["".join(line) for line in out]


def tables(missions, mode, seed):
    patterns, tasks = [], []
    for mission, spec in enumerate(missions, start=1):
        width, height, *rest = spec
        colours, squares, turned = rest if mode == "palette" else (1, rest[0], False)
        rng = random.Random(seed * 7 + mission)
        ids = []
        for lines in shapes(seed + mission, width, height, squares, mode == "mirror"):
            if mode == "palette":
                lines = coloured(rng, lines, colours)
            patterns.append({"a": len(patterns) + 1, "b": "\n".join(lines), "c": turned})
            ids.append(len(patterns))
        tasks += [{"a": t, "b": ids} for t in task_ids(mission)]
    return patterns, tasks


# --- templates ----------------------------------------------------------------------------------------------

CENTRE_LINE = (0.93, 0.45, 0.35, 1)
# Platform::Ease values as the templates store them.
EASE = {"Linear": 1, "InOutSine": 4, "OutCubic": 9}


plate = OVERLAP.plate


def sample_source(path):
    return {"name": "SampleSource", "active": False, "components": [
        {"type": "WisdomDrawSquare1SampleColorSquare", "m_colorSpriteRenderer": ref(f"{path}/Fill", "SpriteRenderer")}], "children": [
        {"name": "Frame", "components": [sprite(FRAME, 4, LINE)]}, {"name": "Fill", "components": [sprite(FILL, 3)]}]}


def copy_square_source(path):
    return {"name": "SquareSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.4, 1.4]}, {"type": "DrawSquareComponent"},
        {"type": "WisdomDrawSquare1ColorSquare", "m_drawSquareComponent": ref(path, "DrawSquareComponent"),
         "m_colorSpriteRenderer": ref(f"{path}/Fill", "SpriteRenderer"), "m_borderSpriteRenderer": ref(f"{path}/Frame", "SpriteRenderer")}],
        "children": [{"name": "Frame", "components": [sprite(FRAME, 4, LINE)]}, {"name": "Fill", "components": [sprite(FILL, 3)]}]}


def mirror_square_source(path):
    # The mirror's square has no border of its own: a frame beneath the fill marks the square.
    return {"name": "SquareSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.4, 1.4]}, {"type": "DrawSquareComponent"},
        {"type": "DrawSquare3ColorSquare", "m_drawSquareComponent": ref(path, "DrawSquareComponent"),
         "m_colorSpriteRenderer": ref(f"{path}/Fill", "SpriteRenderer"), "m_scaleDuration": 0.25, "m_scaleEase": EASE["OutCubic"]}],
        "children": [{"name": "Frame", "components": [sprite(FRAME, 4, LINE)]}, {"name": "Fill", "components": [sprite(FILL, 3)]}]}


def palette_square_source(path):
    return {"name": "SquareSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.4, 1.4]}, {"type": "DrawSquareComponent"},
        {"type": "WisdomDrawSquare2ColorSquare", "m_drawSquareComponent": ref(path, "DrawSquareComponent")}],
        "children": [{"name": "Frame", "components": [sprite(FRAME, 4, LINE)]},
                     {"name": "Fill", "components": [sprite(FILL, 3), {"type": "SetColorComponent"}]}]}


def palette_sample_source(path):
    return {"name": "SampleSource", "active": False, "components": [
        {"type": "WisdomDrawSquare2SampleColorSquare", "m_colorSpriteRenderer": ref(f"{path}/Fill", "SpriteRenderer")}], "children": [
        {"name": "Frame", "components": [sprite(FRAME, 4, LINE)]}, {"name": "Fill", "components": [sprite(FILL, 3)]}]}


def pot_source(path):
    """A paint pot: a ring round the paint that shows its colour, a check mark while chosen."""
    return {"name": "PotSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.4, 1.4]}, {"type": "ButtonEvent"},
        {"type": "ColorPalette", "m_button": ref(path, "ButtonEvent"), "m_iconSpriteRenderer": ref(f"{path}/Icon", "SpriteRenderer"),
         "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark"), "m_iconSprites": []}],
        "children": [{"name": "Ring", "scale": [1.05, 1.05, 1], "components": [sprite("UI/Common/circle", 2, LINE)]},
                     {"name": "Paint", "scale": [0.92, 0.92, 1], "components": [sprite("UI/Common/circle", 3), {"type": "SetColorComponent"}]},
                     {"name": "Icon", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 4}]},
                     {"name": "Checkmark", "active": False, "position": [0.5, -0.25, 0], "scale": [0.45, 0.45, 1], "components": [
                         sprite(CHECKMARK, 10), {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]}


def hint():
    return {"name": "Hint", "components": [sprite(FRAME, 6, (1, 1, 1, 1)), {"type": "HintSquare"}]}


def drag_tutorial():
    return {"name": "DragTutorial", "components": [{"type": "DragTutorial", "m_spriteRenderer": ref("DragTutorial/Hand", "SpriteRenderer")}],
            "children": [{"name": "Hand", "components": [sprite("Work/Common/DragTutorial/hand", 100)]}]}


def copy_template():
    controller = {"type": "WisdomDrawSquareController",
                  "m_hintSquare": ref("Paint/Grid/Hint", "HintSquare"),
                  "m_scaleBases": [ref("Sample/Grid"), ref("Paint/Grid")],
                  "m_sampleColorSquareSource": ref("Sample/Grid/SampleSource", "WisdomDrawSquare1SampleColorSquare"),
                  "m_colorSquareSource": ref("Paint/Grid/SquareSource", "WisdomDrawSquare1ColorSquare"),
                  "m_tweenSpriteCorrects": [ref("Sample", "TweenSpriteCorrect"), ref("Paint", "TweenSpriteCorrect")],
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                  "m_layoutSpacing": [SPACING, SPACING], "m_scales": COPY_SCALES}
    children = [
        {"name": "Sample", "position": [-4.4, -0.5, 0], "scale": [0.8, 0.8, 1], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [sample_source("Sample/Grid/SampleSource")]}]},
        {"name": "Paint", "position": [4.2, -0.5, 0], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [copy_square_source("Paint/Grid/SquareSource"), hint()]}]},
        drag_tutorial()]
    return {"name": "WisdomDrawSquare_copy", "components": [controller, {"type": "DrawSquareStateComponent"}], "children": children}


def palette_template():
    controller = {"type": "WisdomDrawSquareController",
                  "m_hintSquare": ref("Paint/Grid/Hint", "HintSquare"),
                  "m_paletteSampleSource": ref("Sample/Grid/SampleSource", "WisdomDrawSquare2SampleColorSquare"),
                  "m_paletteSquareSource": ref("Paint/Grid/SquareSource", "WisdomDrawSquare2ColorSquare"),
                  "m_colorPaletteSource": ref("Pots/PotSource", "ColorPalette"),
                  "m_tweenSpriteCorrects": [ref("Sample", "TweenSpriteCorrect"), ref("Paint", "TweenSpriteCorrect")],
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                  "m_rotationBases": [ref("Sample/Grid"), ref("Paint/Grid")], "m_sampleBase": ref("Sample/Grid"), "m_drawBase": ref("Paint/Grid"),
                  "m_layoutSpacing": [SPACING, SPACING], "m_colorPaletteLayoutSpacing": 1.5,
                  "m_sampleScales": PALETTE_SAMPLE_SCALES, "m_drawScales": PALETTE_DRAW_SCALES,
                  "m_offsets": [0.0] * max(h for _, h, *_ in PALETTE_MISSIONS)}
    children = [
        {"name": "Sample", "position": [-5.6, -0.5, 0], "scale": [0.8, 0.8, 1], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [palette_sample_source("Sample/Grid/SampleSource")]}]},
        {"name": "Paint", "position": [1.2, -0.5, 0], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [palette_square_source("Paint/Grid/SquareSource"), hint()]}]},
        {"name": "Pots", "position": [6.6, -0.5, 0], "children": [plate((2.2, 6.6)), pot_source("Pots/PotSource")]},
        drag_tutorial()]
    return {"name": "WisdomDrawSquare_palette", "components": [controller, {"type": "DrawSquareStateComponent"}], "children": children}


def mirror_template():
    board = "Board"
    controller = {"type": "WisdomDrawSquareController",
                  "m_hintSquare": ref(f"{board}/Paint/Hint", "HintSquare"),
                  "m_sampleColorSquareSource": ref(f"{board}/Move/Rotate/SampleSource", "WisdomDrawSquare1SampleColorSquare"),
                  "m_mirrorColorSquareSource": ref(f"{board}/Paint/SquareSource", "DrawSquare3ColorSquare"),
                  "m_tweenSpriteCorrects": [ref(board, "TweenSpriteCorrect")],
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                  "m_tweenCheckmark": ref(f"{board}/Paint/Checkmark", "TweenCheckmark"),
                  "m_rotateBase": ref(f"{board}/Move/Rotate"), "m_leftMoveBase": ref(f"{board}/Move"),
                  "m_borderSpriteRenderer": ref(f"{board}/CentreLine", "SpriteRenderer"),
                  "m_layoutSpacing": [SPACING, SPACING], "m_checkMarkOffset": [0.6, -0.6],
                  "m_rotateEndValue": 180.0, "m_rotateDuration": 0.6, "m_rotateEase": EASE["InOutSine"],
                  "m_fadeDuration": 0.3, "m_fadeEase": EASE["Linear"], "m_moveEndValue": 0.0, "m_moveDuration": 0.6, "m_moveEase": EASE["InOutSine"]}
    children = [
        {"name": board, "position": [0, -0.6, 0], "scale": [0.95, 0.95, 1], "components": [HOP], "children": [
            plate((12.6, 6.8)),
            {"name": "Move", "children": [{"name": "Rotate", "children": [sample_source(f"{board}/Move/Rotate/SampleSource")]}]},
            {"name": "CentreLine", "components": [sprite(PANEL, 8, CENTRE_LINE, m_drawMode="Sliced", m_size=[0.14, 6.2])]},
            {"name": "Paint", "children": [
                mirror_square_source(f"{board}/Paint/SquareSource"), hint(),
                {"name": "Checkmark", "active": False, "scale": [0.8, 0.8, 1], "components": [
                    sprite(CHECKMARK, 10), {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]}]},
        drag_tutorial()]
    return {"name": "WisdomDrawSquare_mirror", "components": [controller, {"type": "DrawSquareStateComponent"}], "children": children}


# --- the colouring work -------------------------------------------------------------------------------------

COLOURING = "wisdom_picture_color_1"
COLOURING_TEMPLATES = ROOT / "Resources/Work/Common/WisdomPictureColor1"
COLOURING_TITLE = "{name}を  <style=em>すきな  いろ</style>で  <style=em>ぬってね</style>"
WHITE = (1.0, 1.0, 1.0, 1.0)
# Pen colours by drawing (the catalogue id of colouring_pictures.DRAWINGS), the thing's own colours first.
PENS = {"101": ["#e53935", "#43a047", "#8d6e63", "#fdd835"], "57": ["#1e88e5", "#fb8c00", "#fdd835", "#e53935"],
        "183": ["#e53935", "#1e88e5", "#fdd835", "#8e24aa"], "160": ["#43a047", "#8d6e63", "#e53935", "#fdd835"],
        "155": ["#1e88e5", "#e53935", "#fdd835", "#8d6e63"], "127": ["#e53935", "#fdd835", "#8d6e63", "#43a047"],
        "109": ["#e53935", "#43a047", "#8e24aa", "#fb8c00"], "47": ["#e53935", "#212121", "#fdd835", "#43a047"],
        "71": ["#43a047", "#8d6e63", "#fdd835", "#1e88e5"], "157": ["#fdd835", "#8d6e63", "#43a047", "#fb8c00"]}
# Missions 1 to 5 give three pens, the later ones four: pattern ids by drawing, first the three-pen ones.
THREE_PENS_UP_TO = 5
PEN_SIZE = 6
CELL = colouring_pictures.CELL / 100  # world units: the drawings are at 100 pixels a unit
DRAWING = colouring_pictures.SIZE / 100
# The drawing as large as the space under the header allows; the pen's marker is the pen's disc.
DRAWING_SCALE = 1.2
MARKER_SCALE = round(2 * PEN_SIZE * CELL * DRAWING_SCALE / 1.28, 3)


def colour(hex_text):
    value = hex_text.lstrip("#")
    return {k: round(int(value[i:i + 2], 16) / 255, 4) for k, i in zip("rgb", (0, 2, 4))} | {"a": 1.0}


def colouring_tables():
    drawings = list(colouring_pictures.DRAWINGS)
    patterns = []
    for three in (True, False):
        for sprite_id in drawings:
            pens = [colour(c) for c in PENS[sprite_id][:3 if three else 4]]
            pens += [dict(zip("rgba", WHITE))] * (4 - len(pens))
            patterns.append({"a": len(patterns) + 1, "b": sprite_id, "c": pens[0], "d": pens[1], "e": pens[2], "f": pens[3], "g": 0.0})
    tasks = []
    for mission in range(1, 11):
        first = 0 if mission <= THREE_PENS_UP_TO else len(drawings)
        # Five different drawings a mission, each mission starting two further on.
        for k, task in enumerate(task_ids(mission)):
            tasks.append({"a": task, "b": [first + (2 * (mission - 1) + k) % len(drawings) + 1]})
    return patterns, tasks


def text(name, position, value, size, rect, order, **extra):
    return {"name": name, "position": position, "components": [
        {"type": "TextMesh", "m_text": value, "m_font": "NotoSansCJK-Bold", "m_fontSize": size, "m_color": list(INK),
         "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": rect,
         "m_sortingOrder": order, **extra}]}


INK = (0.2, 0.21, 0.24, 1)
BUTTON_FACE = (1.0, 0.93, 0.62, 1)
ERASER_FACE = (1.0, 0.86, 0.9, 1)
PEN_SPACING = 1.3


def pen_source(path):
    return {"name": "PenSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.2, 1.2]}, {"type": "ButtonEvent"},
        {"type": "WisdomPictureColor1PenButton", "m_button": ref(path, "ButtonEvent"), "m_spriteRenderer": ref(f"{path}/Paint", "SpriteRenderer"),
         "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")}],
        "children": [{"name": "Ring", "scale": [0.95, 0.95, 1], "components": [sprite("UI/Common/circle", 22, LINE)]},
                     {"name": "Paint", "scale": [0.84, 0.84, 1], "components": [sprite("UI/Common/circle", 23)]},
                     {"name": "Checkmark", "active": False, "position": [0.45, -0.3, 0], "scale": [0.42, 0.42, 1], "components": [
                         sprite(CHECKMARK, 30), {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]}


def eraser(path):
    return {"name": "Eraser", "components": [
        {"type": "BoxCollider2D", "m_size": [1.2, 1.2]}, {"type": "ButtonEvent"},
        {"type": "WisdomPictureColor1EraseButton", "m_button": ref(path, "ButtonEvent"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")}],
        "children": [{"name": "Face", "components": [sprite(PANEL, 22, ERASER_FACE, m_drawMode="Sliced", m_size=[1.15, 1.0])]},
                     text("Label", [0, 0, 0], "けす", 3.2, [1.1, 0.9], 24),
                     {"name": "Checkmark", "active": False, "position": [0.45, -0.3, 0], "scale": [0.42, 0.42, 1], "components": [
                         sprite(CHECKMARK, 30), {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]}


def colouring_template():
    drawing = "Position/Drawing"
    half = DRAWING / 2
    controller = {"type": "WisdomPictureColor1Controller",
                  "m_spriteRenderer": ref(f"{drawing}/Line", "SpriteRenderer"), "m_tilemap": ref(f"{drawing}/Paint", "Tilemap"),
                  "m_eraseButton": ref("Pens/Eraser", "WisdomPictureColor1EraseButton"),
                  "m_penButtonSource": ref("Pens/PenSource", "WisdomPictureColor1PenButton"), "m_positionParent": ref("Position"),
                  "m_tile": "Work/Common/WisdomPictureColor1/paint", "m_lineRendererParent": ref("Marker"),
                  "m_tweenSpriteCorrect": ref(drawing, "TweenSpriteCorrect"), "m_nameText": ref("Name", "TextMesh"),
                  "m_tweenScaleOneShot2": ref("Finish", "TweenScaleOneShot0To1"), "m_clearButton": ref("Finish/ClearButton", "ButtonEvent"),
                  "m_clearButtonSpriteRenderer": ref("Finish/ClearButton", "SpriteRenderer"),
                  "m_clearButtonAnimation": ref("Finish/ClearButton", "AnswerButtonAnimation"),
                  "m_singleTouchEvent": ref("", "SingleTouchEvent"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_dragTutorialStartNode": ref(f"{drawing}/HintStart"), "m_dragTutorialEndNode": ref(f"{drawing}/HintEnd"),
                  "m_penSize": PEN_SIZE, "m_clearRate": 0.95, "m_lerpNum": 8, "m_layoutSpacing": PEN_SPACING}
    button = "Finish/ClearButton"
    children = [
        {"name": "Position", "children": [{"name": "Drawing", "position": [-0.7, -0.1, 0], "scale": [DRAWING_SCALE, DRAWING_SCALE, 1], "components": [HOP], "children": [
            {"name": "Paper", "components": [sprite(PANEL, 1, (1, 1, 1, 1), m_drawMode="Sliced", m_size=[DRAWING + 0.3, DRAWING + 0.3])]},
            {"name": "Paint", "position": [-half, -half, 0], "components": [
                {"type": "Tilemap", "m_cellSize": [CELL, CELL, 0]}, {"type": "TilemapRenderer", "m_sortingOrder": 2}]},
            {"name": "Line", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]},
            {"name": "HintStart", "position": [-1.2, -0.4, 0]}, {"name": "HintEnd", "position": [1.2, -0.4, 0]}]}]},
        {"name": "Pens", "position": [5.9, -0.55, 0], "children": [
            {"name": "Plate", "components": [sprite(PANEL, 20, PLATE, m_drawMode="Sliced", m_size=[1.8, 6.8])]}, eraser("Pens/Eraser"), pen_source("Pens/PenSource")]},
        {"name": "Marker", "active": False, "scale": [MARKER_SCALE, MARKER_SCALE, 1], "components": [sprite("UI/Common/circle", 40, (0.2, 0.21, 0.24, 0.25))]},
        text("Name", [-7.0, 1.4, 0], "", 5, [3.6, 1.4], 20),
        {"name": "Finish", "position": [-7.0, -1.8, 0], "components": [{"type": "TweenScaleOneShot0To1"}], "children": [
            {"name": "ClearButton", "components": [
                sprite(PANEL, 200, BUTTON_FACE, m_drawMode="Sliced", m_size=[3.2, 1.6]), {"type": "BoxCollider2D", "m_size": [3.2, 1.6]},
                {"type": "ButtonEvent"},
                {"type": "AnswerButtonAnimationSetting", "m_defaultSpriteOff": PANEL, "m_defaultSpriteOn": PANEL,
                 "m_correctSpriteOff": colouring_pictures.FINISH_CORRECT, "m_correctSpriteOn": colouring_pictures.FINISH_CORRECT,
                 "m_distance": 0.1},
                {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref(button, "SpriteRenderer"), "m_child": ref(f"{button}/Label"),
                 "m_setting": ref(button, "AnswerButtonAnimationSetting")}],
                "children": [text("Label", [0, 0, 0], "できた", 5, [3.0, 1.4], 201)]}]},
        drag_tutorial()]
    return {"name": "WisdomPictureColor1", "components": [controller, {"type": "SingleTouchEvent"}], "children": children}


# --- rows ---------------------------------------------------------------------------------------------------

KINDS = [
    {"kind": "WisdomDrawSquare",
     "comment": "A sample shape and a grid of squares; the child slides a finger over the squares to paint the shape: as it stands (copy) "
                "or mirrored across the centre line (mirror), both in one colour, the first square of a stroke deciding paint or erase; or in "
                "the sample's colours taken from a palette (palette), the sample and grid turned alike when the pattern says so. Wrong "
                "painting is no miss: a hint blinks over the first wrong square after a pause, and the grid equal to the answer finishes the task.",
     "template": "Work/Common/WisdomDrawSquare/WisdomDrawSquare_{mode}",
     "params": {"mode": {"type": "choice", "choices": ["copy", "mirror", "palette"], "comment": "how the painting answers the sample, and so the screen"}},
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkDrawSquare2PatternMaster", "colors": "WorkWisdomDrawSquare2ColorPatternMaster"},
     "title": {"values": []}},
    {"kind": "WisdomPictureColor1",
     "comment": "A line drawing to colour freely with a few pens and an eraser; paint lands only on the drawing's cells. Once a share of "
                "them holds paint the finish button pops in, and pressing it ends the task: there is no wrong answer ({name}: the "
                "drawing's name and voice).",
     "template": "Work/Common/WisdomPictureColor1/WisdomPictureColor1",
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "PictureColorPatternMaster"},
     "title": {"values": ["name"]}},
]

ROWS_COMMENT = """The square painting works, rows of one paint kind, and the colouring work. Written by scripts/thinking-works/paint-works.py."""


def main():
    add_voices(load(VOICES), replace=False)
    rows = []
    for work_id, mode, missions, seed, text, name in (("wisdom_draw_square_1", "copy", COPY_MISSIONS, 100, COPY_TITLE, "WisdomDrawSquare1Controller"),
                                                       ("wisdom_draw_square_2", "palette", PALETTE_MISSIONS, 200, PALETTE_TITLE, "WisdomDrawSquare2Controller"),
                                                       ("wisdom_draw_square_3", "mirror", MIRROR_MISSIONS, 300, MIRROR_TITLE, "WisdomDrawSquare3Controller")):
        patterns, tasks = tables(missions, mode, seed)
        save(MASTER / f"work_{work_id}_pattern.json", {"source": SOURCE + f": the {mode} shapes, joined squares, larger grids later",
                                                       "m_all": patterns})
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the {mode} work's tasks, each drawing from its mission's shapes",
                                               "m_all": tasks})
        rows.append({"id": work_id, "name": name, "kind": "WisdomDrawSquare", "params": {"mode": mode},
                     "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/work_{work_id}_pattern", "colors": COLORS_TABLE},
                     "title": title(text, header_voice(plain(text)))})
    head = "// {}, in world units. Written by scripts/thinking-works/paint-works.py.\n"
    write_template(TEMPLATES / "WisdomDrawSquare_copy.template.json",
                   head.format("The copy screen: the sample grid and the paint grid, squares copied from the hidden sources"), copy_template())
    write_template(TEMPLATES / "WisdomDrawSquare_palette.template.json",
                   head.format("The palette screen: the sample grid, the paint grid and the column of paint pots"), palette_template())
    write_template(TEMPLATES / "WisdomDrawSquare_mirror.template.json",
                   head.format("The mirror screen: the sample left of the centre line, the paint grid right of it"), mirror_template())
    patterns, tasks = colouring_tables()
    save(MASTER / f"work_{COLOURING}_pattern.json", {"source": SOURCE + ": the colouring drawings (their catalogue ids) and their pens, "
                                                                       "three pens, then four", "m_all": patterns})
    save(MASTER / f"work_{COLOURING}.json", {"source": SOURCE + ": the colouring work's tasks, five drawings a mission", "m_all": tasks})
    rows.append({"id": COLOURING, "name": "WisdomPictureColor1Controller", "kind": "WisdomPictureColor1",
                 "tables": {"tasks": f"Master/work_{COLOURING}", "patterns": f"Master/work_{COLOURING}_pattern"},
                 "title": title(COLOURING_TITLE, "{name}", header_voice(plain(COLOURING_TITLE).removeprefix("{name}")))})
    write_template(COLOURING_TEMPLATES / "WisdomPictureColor1.template.json",
                   head.format("The colouring screen: the drawing over its paint layer, the pens, the name and the finish button"),
                   colouring_template())
    (COLOURING_TEMPLATES / "paint.tile.json").write_text(
        '{"sprite": "UI/Common/white", "color": [1, 1, 1, 1], "lockColor": false}\n', encoding="utf-8")
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    write_kind_rows("chie_paint.json", ROWS_COMMENT, KINDS, rows)


if __name__ == "__main__":
    main()
