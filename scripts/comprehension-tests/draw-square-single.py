#!/usr/bin/env python3
"""The square-painting tests on one frame: their shapes, level and folder rows, and their templates.

Copy: a model shape of coloured squares beside an empty grid of its size; the child paints the same squares
and taps decide. Mirror: the model left of a centre line, the child paints its mirror image right of it.
Overlap: two shapes of one size, the child paints the shape they make laid on each other. The shapes are
drawn from fixed seeds, so a rerun writes the same; every grid has a scale in the templates' tables (copy by
height from 3 rows, overlap by width from 2, either side since a pair turns), which the level's load check
(PaintStageCheck) refuses otherwise."""
import random
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import comprehension_templates as ct  # noqa: E402
import work_rows  # noqa: E402
import draw_square_templates as square_parts  # noqa: E402

ROOT = work_rows.ROOT
MASTER = ROOT / "Resources/Master"
HEAD = "// Written by scripts/comprehension-tests/draw-square-single.py; edit the script, not this file.\n"
# The square pieces of the painting works' screens.
PAINT = work_rows.script_module(ROOT / "scripts/thinking-works/paint-works.py")
ref, sprite, plate, HOP = PAINT.ref, PAINT.sprite, PAINT.plate, PAINT.HOP
# The overlap works' pairs of one grid size that share a square.
OVERLAP = work_rows.script_module(ROOT / "scripts/thinking-works/overlap-works.py")

LEVEL = "draw_square_single_1"
LEVELS = "comprehension_test_draw_square_single_level"
PATTERNS = "comprehension_test_draw_square_single_1_pattern"
CONTROLLER = "DrawSquareSingleController1"
CELL = "DrawSquareSingleResultCell1"
CELL_CLASS = square_parts.CELL_CLASS
QUESTIONS = 5
TITLE = "マスを  <style=em>なぞって</style>\nみほんと  <style=em>おなじ  かたち</style>を  つくってね"
TITLE_VOICE = "work_header_2/031_work_header_2"
FOLDER = ("draw_square", "マスを  ぬる\nテスト", "thinking_paint.png")
# (width, height, squares), a shape each; larger grids later. Scales by height from 3 rows.
SHAPES = [(3, 3, 4), (3, 3, 5), (3, 3, 4), (4, 3, 5), (4, 3, 6), (3, 4, 5), (4, 4, 6), (4, 4, 7), (4, 5, 7), (4, 5, 8)]
SCALES = [1.0, 0.8, 0.66]
SPACING = 1.4375
SEED = 5103
CELL_SPACING = 26
PANEL_SPACING = 112

# The several-colour level (scripts/comprehension-tests/draw-square-multiple.py) shares the painting folder.
MULTIPLE_LEVEL = "draw_square_multiple_1"
FLIP_LEVEL = "draw_square_flip_1"
FLIP_PATTERNS = "comprehension_test_draw_square_flip_1_pattern"
FLIP_CONTROLLER = "DrawSquareFlipController1"
FLIP_CELL = "DrawSquareFlipResultCell1"
FLIP_TITLE_VOICE = "work_header_2/348_work_header_2"
# (width, height, squares): a shape each, never its own mirror image; the grids are not scaled.
FLIP_SHAPES = [(2, 3, 3), (2, 3, 4), (3, 3, 4), (3, 3, 5), (3, 3, 5), (3, 3, 6), (3, 4, 5), (3, 4, 6), (3, 4, 6), (3, 4, 7)]
FLIP_SEED = 5116
FLIP_CELL_SPACING = 32

OVERLAP_LEVEL = "draw_square_overlap_1"
OVERLAP_PATTERNS = "comprehension_test_draw_square_overlap_1_pattern"
OVERLAP_CONTROLLER = "DrawSquareOverlapController1"
OVERLAP_CELL = "DrawSquareOverlapResultCell1"
OVERLAP_TITLE_VOICE = "work_header_2/353_work_header_2"
# Grid sizes of the pairs, each turned by a random quarter turn; scales by width from 2.
OVERLAP_SIZES = [(3, 3), (4, 3)]
OVERLAP_SCALES = [0.9, 0.72, 0.56]
OVERLAP_SPACING = 1.5


def flip_shapes():
    rng = random.Random(FLIP_SEED)
    rows, seen = [], set()
    for width, height, squares in FLIP_SHAPES:
        lines = PAINT.connected_shape(rng, width, height, squares)
        while "\n".join(lines) in seen or PAINT.mirrored(lines) == lines:
            lines = PAINT.connected_shape(rng, width, height, squares)
        seen.add("\n".join(lines))
        rows.append({"a": len(rows) + 1, "b": "\n".join(lines)})
    return rows


def overlap_pairs():
    rows = []
    for width, height in OVERLAP_SIZES:
        for a, b in OVERLAP.overlap_pairs(width, height):
            rows.append({"a": len(rows) + 1, "b": OVERLAP.grid_text(a, width), "c": OVERLAP.grid_text(b, width)})
    return rows


def shapes():
    rng = random.Random(SEED)
    rows, seen = [], set()
    for width, height, squares in SHAPES:
        lines = PAINT.connected_shape(rng, width, height, squares)
        while "\n".join(lines) in seen:
            lines = PAINT.connected_shape(rng, width, height, squares)
        seen.add("\n".join(lines))
        rows.append({"a": len(rows) + 1, "b": "\n".join(lines)})
    return rows


# --- templates ---------------------------------------------------------------------------------------------

def controller():
    component = {"type": CONTROLLER,
                 "m_scaleBases": [ref("Sample/Grid"), ref("Paint/Grid")],
                 "m_sampleArea": ref("Sample"),
                 "m_sampleColorSquareSource": ref("Sample/Grid/SampleSource", "WisdomDrawSquare1SampleColorSquare"),
                 "m_colorSquareSource": ref("Paint/Grid/SquareSource", "WisdomDrawSquare1ColorSquare"),
                 "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                 "m_decideButton": ref("Decide", "ButtonEvent"),
                 "m_setupDataCreator": ref("", "DrawSquareSingleSetupDataCreator1"),
                 "m_layoutSpacing": SPACING, "m_scales": SCALES}
    creator = {"type": "DrawSquareSingleSetupDataCreator1", "m_masterTable": f"Master/{LEVELS}", "m_patternMasterTable": f"Master/{PATTERNS}"}
    return {"name": CONTROLLER, "components": [component, creator, {"type": "DrawSquareStateComponent"}], "children": [
        {"name": "Sample", "position": [-5.6, -0.3, 0], "scale": [0.8, 0.8, 1], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [PAINT.sample_source("Sample/Grid/SampleSource")]}]},
        {"name": "Paint", "position": [0.9, -0.3, 0], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [PAINT.copy_square_source("Paint/Grid/SquareSource")]}]},
        square_parts.decide_button()] + square_parts.marks()}


def flip_controller():
    board = "Board"
    component = {"type": CONTROLLER,
                 "m_sampleArea": ref(board),
                 "m_sampleColorSquareSource": ref(f"{board}/Rotate/SampleSource", "WisdomDrawSquare1SampleColorSquare"),
                 "m_mirrorColorSquareSource": ref(f"{board}/Paint/SquareSource", "DrawSquare3ColorSquare"),
                 "m_rotateBase": ref(f"{board}/Rotate"),
                 "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                 "m_decideButton": ref("Decide", "ButtonEvent"),
                 "m_setupDataCreator": ref("", "DrawSquareSingleSetupDataCreator1"),
                 "m_layoutSpacing": SPACING, "m_scales": [], "m_scaleBy": "NONE", "m_layout": "MIRRORED", "m_answerTween": "NONE"}
    creator = {"type": "DrawSquareSingleSetupDataCreator1", "m_masterTable": f"Master/{LEVELS}", "m_patternMasterTable": f"Master/{FLIP_PATTERNS}",
               "m_patternKind": "MIRROR"}
    children = [
        {"name": board, "position": [-0.9, -0.4, 0], "scale": [0.9, 0.9, 1], "children": [
            plate((12.6, 7.0)),
            {"name": "Rotate", "children": [PAINT.sample_source(f"{board}/Rotate/SampleSource")]},
            {"name": "CentreLine", "components": [sprite(PAINT.PANEL, 8, PAINT.CENTRE_LINE, m_drawMode="Sliced", m_size=[0.14, 6.4])]},
            {"name": "Paint", "children": [PAINT.mirror_square_source(f"{board}/Paint/SquareSource")]}]},
        square_parts.decide_button()] + square_parts.marks()
    return {"name": FLIP_CONTROLLER, "components": [component, creator, {"type": "DrawSquareStateComponent"}], "children": children}


def overlap_controller():
    sample = "Samples/SampleSource"
    component = {"type": CONTROLLER,
                 "m_scaleBases": [ref("Samples/Left"), ref("Samples/Right"), ref("Paint/Grid")],
                 "m_sampleParents": [ref("Samples/Left"), ref("Samples/Right")],
                 "m_sampleArea": ref("Samples"),
                 "m_sampleColorSquareSource": ref(sample, "WisdomDrawSquare1SampleColorSquare"),
                 "m_colorSquareSource": ref("Paint/Grid/SquareSource", "WisdomDrawSquare1ColorSquare"),
                 "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                 "m_decideButton": ref("Decide", "ButtonEvent"),
                 "m_setupDataCreator": ref("", "DrawSquareSingleSetupDataCreator1"),
                 "m_layoutSpacing": OVERLAP_SPACING, "m_scales": OVERLAP_SCALES, "m_scaleBy": "WIDTH", "m_answerTween": "ALL"}
    creator = {"type": "DrawSquareSingleSetupDataCreator1", "m_masterTable": f"Master/{LEVELS}", "m_patternMasterTable": f"Master/{OVERLAP_PATTERNS}",
               "m_patternKind": "OVERLAP"}
    # Each shape hops on its own plate; the answer plays every hop of the model area.
    children = [
        {"name": "Samples", "position": [-5.0, -0.4, 0], "children": [
            plate((8.4, 4.6)),
            {"name": "Left", "position": [-2.1, 0, 0], "components": [HOP]},
            {"name": "Right", "position": [2.1, 0, 0], "components": [HOP]},
            PAINT.sample_source(sample)]},
        {"name": "Paint", "position": [2.2, -0.4, 0], "scale": [1.2, 1.2, 1], "children": [
            plate((4.4, 4.4)), {"name": "Grid", "children": [PAINT.copy_square_source("Paint/Grid/SquareSource")]}]},
        square_parts.decide_button()] + square_parts.marks()
    return {"name": OVERLAP_CONTROLLER, "components": [component, creator, {"type": "DrawSquareStateComponent"}], "children": children}


def ui_square(path):
    size = CELL_SPACING - 2
    return {"name": "Square", "active": False,
            "components": [{"type": "RectTransform", "m_sizeDelta": [size, size]},
                           {"type": "Image", "m_sprite": PAINT.FRAME, "m_color": list(PAINT.LINE), "m_raycastTarget": False},
                           {"type": "DrawSquareResultSquare", "m_fill": ref(f"{path}/Fill", "Image")}],
            "children": [{"name": "Fill", "components": [{"type": "RectTransform", "m_sizeDelta": [size, size]},
                                                         {"type": "Image", "m_sprite": PAINT.FILL, "m_raycastTarget": False}]}]}


def result_cell(name=CELL, scales=SCALES, **fields):
    panel = {"name": "Panel", "active": False,
             "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]},
                            {"type": "DrawSquareResultPanel", "m_sampleColorSquareSource": ref("Panels/Panel/Square", "DrawSquareResultSquare"),
                             "m_layoutPosition": CELL_SPACING}],
             "children": [ui_square("Panels/Panel/Square")]}
    cell = {"type": CELL_CLASS, "m_panelSource": ref("Panels/Panel", "DrawSquareResultPanel"), "m_scales": scales,
            "m_panelLayoutSpacing": PANEL_SPACING, **fields}
    panels = {"name": "Panels", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -25], "m_sizeDelta": [0, 0]}], "children": [panel]}
    root = ct.result_cell(name, cell, [panels])
    # Two grids side by side want a wider cell; no dialog, so the cell takes no tap.
    root["components"][0]["m_sizeDelta"] = [250, 220]
    root["components"] = [c for c in root["components"] if c["type"] != "ButtonEvent"]
    for child in root["children"]:
        if child["name"] == "Plate":
            child["components"][0]["m_anchoredPosition"] = [-90, 75]
        if child["name"] == "Mark":
            child["components"][0]["m_anchoredPosition"] = [85, 75]
    return root


@dataclass(frozen=True)
class Screen:
    """A painting level: its kind and what the child does, its id, classes, title and title voice."""
    kind: str
    says: str
    level: str
    controller: str
    cell: str
    title: str
    voice: str


def main():
    rows = shapes()
    work_rows.save(MASTER / f"{PATTERNS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-single.py: joined squares",
                                                 "m_all": rows})
    flips = flip_shapes()
    work_rows.save(MASTER / f"{FLIP_PATTERNS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-single.py: "
                                                                "joined squares, none its own mirror image", "m_all": flips})
    pairs = overlap_pairs()
    work_rows.save(MASTER / f"{OVERLAP_PATTERNS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-single.py: "
                                                                   "the overlap works' pairs of 3 rows and more", "m_all": pairs})
    ids = lambda table: [str(r["a"]) for r in table]  # noqa: E731
    work_rows.save(MASTER / f"{LEVELS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-single.py",
                                               "m_all": [{"a": LEVEL, "b": ids(rows)}, {"a": FLIP_LEVEL, "b": ids(flips)},
                                                         {"a": OVERLAP_LEVEL, "b": ids(pairs)}]})
    folder_id, folder_name, thumbnail = FOLDER
    folder_voice = work_rows.header_voice(work_rows.plain(folder_name), folder="comprehension_test_folder", ext="")
    level = {"a": LEVEL, "b": "", "c": 2, "d": QUESTIONS, "e": "shape", "f": "chie", "g": CONTROLLER, "h": CELL, "i": 5, "k": True, "l": True}
    levels = [level, dict(level, a=FLIP_LEVEL, g=FLIP_CONTROLLER, h=FLIP_CELL), dict(level, a=OVERLAP_LEVEL, g=OVERLAP_CONTROLLER, h=OVERLAP_CELL)]
    folder = {"a": folder_id, "b": folder_name, "c": 2, "d": thumbnail, "e": 1, "f": [r["a"] for r in levels] + [MULTIPLE_LEVEL], "g": "chie",
              "h": folder_voice.split("/", 1)[1], "i": True}
    templates = [(f"Controller/{CONTROLLER}", controller()), (f"ResultCell/{CELL}", result_cell()),
                 (f"Controller/{FLIP_CONTROLLER}", flip_controller()),
                 (f"ResultCell/{FLIP_CELL}", result_cell(FLIP_CELL, [], m_scaleBy="NONE", m_isMirrored=True, m_squareLayoutSpacing=FLIP_CELL_SPACING)),
                 (f"Controller/{OVERLAP_CONTROLLER}", overlap_controller()),
                 (f"ResultCell/{OVERLAP_CELL}", result_cell(OVERLAP_CELL, OVERLAP_SCALES, m_scaleBy="WIDTH"))]
    screens = [Screen("draw_square_copy", "a sample of squares; paint the same shape", LEVEL, CONTROLLER, CELL, TITLE, TITLE_VOICE),
               Screen("draw_square_flip", "a model left of a centre line; paint its mirror image right of it", FLIP_LEVEL, FLIP_CONTROLLER, FLIP_CELL,
                      PAINT.MIRROR_TITLE, FLIP_TITLE_VOICE),
               Screen("draw_square_overlap", "two shapes of one size; paint the shape they make laid on each other", OVERLAP_LEVEL, OVERLAP_CONTROLLER,
                      OVERLAP_CELL, OVERLAP.GRID_TITLE, OVERLAP_TITLE_VOICE)]
    # Every cell is played by the copy level's cell class.
    kinds = [{"kind": screen.kind, "comment": screen.says, "template": f"ComprehensionTest/Controller/{screen.controller}", "cellClass": CELL_CLASS,
              "cellTemplate": f"ComprehensionTest/ResultCell/{screen.cell}"} for screen in screens]
    level_rows = [{"id": screen.level, "name": screen.controller, "cell": screen.cell, "questions": QUESTIONS, "kind": screen.kind,
                   "title": {"text": screen.title, "voices": [screen.voice + ".ogg"]}} for screen in screens]
    ct.write_family(HEAD, levels, [folder], templates, kinds, level_rows, "draw_square_single.json",
                    "The one-colour painting levels: a kind per level, its row.")


if __name__ == "__main__":
    main()
