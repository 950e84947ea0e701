#!/usr/bin/env python3
"""The square-painting test in several colours: its coloured shapes, level rows and templates.

One level: a model grid whose squares carry up to three colours and white beside a white grid and a column
of palette entries; the child picks a colour, paints, and taps decide. The shapes are the palette works'
coloured shapes from a fixed seed (each of a grid's colours used), some turned by a random quarter turn when
asked; every grid has a scale by its longer side from 2 and an offset by its height, and the shipped colour
rows a row for its colours, which the level's load check refuses otherwise. The level sits in the painting
tests' folder, which scripts/comprehension-tests/draw-square-single.py writes."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import comprehension_templates as ct  # noqa: E402
import work_rows  # noqa: E402
import draw_square_templates as square_parts  # noqa: E402

ROOT = work_rows.ROOT
MASTER = ROOT / "Resources/Master"
HEAD = "// Written by scripts/comprehension-tests/draw-square-multiple.py; edit the script, not this file.\n"
PAINT = work_rows.script_module(ROOT / "scripts/thinking-works/paint-works.py")
ref, sprite, plate, HOP = PAINT.ref, PAINT.sprite, PAINT.plate, PAINT.HOP
# The one-colour tests' screen pieces and their result cell class, which this test's cell is too.

LEVEL = "draw_square_multiple_1"
LEVELS = "comprehension_test_draw_square_multiple_level"
PATTERNS = "comprehension_test_draw_square_multiple_1_pattern"
COLORS = "work_wisdom_draw_square_2_color_pattern"
CONTROLLER = "DrawSquareMultipleController1"
CELL = "DrawSquareMultipleResultCell1"
QUESTIONS = 5
TITLE_VOICE = "work_header_2/055_work_header_2"
SEED = 5115
# Shapes of each palette mission of the works taken for the level.
PER_MISSION = 2
CELL_SPACING = 26
PANEL_SPACING = 112
# By the longer side from 2, as far as the palette works go; by height from 1.
SAMPLE_SCALES = PAINT.PALETTE_SAMPLE_SCALES
DRAW_SCALES = PAINT.PALETTE_DRAW_SCALES
CELL_SCALES = [1.0, 1.0, 0.8, 0.66]
OFFSETS = [0.0] * max(h for _, h, *_ in PAINT.PALETTE_MISSIONS)


def patterns():
    rows, _ = PAINT.tables(PAINT.PALETTE_MISSIONS, "palette", SEED)
    picked = [row for i, row in enumerate(rows) if i % PAINT.SHAPES_PER_MISSION < PER_MISSION]
    return [dict(row, a=n) for n, row in enumerate(picked, start=1)]


def controller():
    component = {"type": CONTROLLER,
                 "m_sampleColorSquareSource": ref("Sample/Grid/SampleSource", "WisdomDrawSquare2SampleColorSquare"),
                 "m_rotationBases": [ref("Sample/Grid"), ref("Paint/Grid")], "m_sampleBase": ref("Sample/Grid"), "m_drawBase": ref("Paint/Grid"),
                 "m_colorSquareSource": ref("Paint/Grid/SquareSource", "WisdomDrawSquare2ColorSquare"),
                 "m_colorPaletteSource": ref("Pots/PotSource", "ColorPalette"),
                 "m_tweenSpriteCorrects": [ref("Sample", "TweenSpriteCorrect"), ref("Paint", "TweenSpriteCorrect")],
                 "m_decideButton": ref("Decide", "ButtonEvent"),
                 "m_setupDataCreator": ref("", "DrawSquareMultipleSetupDataCreator1"),
                 "m_layoutSpacing": PAINT.SPACING, "m_colorPaletteLayoutSpacing": 1.5,
                 "m_sampleScales": SAMPLE_SCALES, "m_drawScales": DRAW_SCALES, "m_offsets": OFFSETS}
    creator = {"type": "DrawSquareMultipleSetupDataCreator1", "m_masterTable": f"Master/{LEVELS}", "m_patternMasterTable": f"Master/{PATTERNS}",
               "m_colorMasterTable": f"Master/{COLORS}"}
    children = [
        {"name": "Sample", "position": [-6.0, -0.4, 0], "scale": [0.75, 0.75, 1], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [PAINT.palette_sample_source("Sample/Grid/SampleSource")]}]},
        {"name": "Paint", "position": [-0.4, -0.4, 0], "scale": [0.9, 0.9, 1], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [PAINT.palette_square_source("Paint/Grid/SquareSource")]}]},
        {"name": "Pots", "position": [4.0, -0.4, 0], "children": [plate((2.2, 6.6)), PAINT.pot_source("Pots/PotSource")]},
        square_parts.decide_button()] + square_parts.marks()
    return {"name": CONTROLLER, "components": [component, creator], "children": children}


def result_cell():
    size = CELL_SPACING - 2
    square = {"name": "Square", "active": False,
              "components": [{"type": "RectTransform", "m_sizeDelta": [size, size]},
                             {"type": "Image", "m_sprite": PAINT.FRAME, "m_color": list(PAINT.LINE), "m_raycastTarget": False},
                             {"type": "DrawSquareResultSquare", "m_fill": ref("Panels/Panel/Square/Fill", "Image")}],
              "children": [{"name": "Fill", "components": [{"type": "RectTransform", "m_sizeDelta": [size - 4, size - 4]},
                                                           {"type": "Image", "m_sprite": PAINT.FILL, "m_raycastTarget": False}]}]}
    panel = {"name": "Panel", "active": False,
             "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]},
                            {"type": "DrawSquareResultPanel", "m_sampleColorSquareSource": ref("Panels/Panel/Square", "DrawSquareResultSquare"),
                             "m_layoutPosition": CELL_SPACING}],
             "children": [square]}
    cell = {"type": square_parts.CELL_CLASS, "m_panelSource": ref("Panels/Panel", "DrawSquareResultPanel"), "m_scales": CELL_SCALES,
            "m_scaleBy": "LONGER_SIDE", "m_panelLayoutSpacing": PANEL_SPACING}
    panels = {"name": "Panels", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -25], "m_sizeDelta": [0, 0]}], "children": [panel]}
    root = ct.result_cell(CELL, cell, [panels])
    # Two grids side by side want a wider cell; no dialog, so the cell takes no tap.
    root["components"][0]["m_sizeDelta"] = [250, 220]
    root["components"] = [c for c in root["components"] if c["type"] != "ButtonEvent"]
    for child in root["children"]:
        if child["name"] == "Plate":
            child["components"][0]["m_anchoredPosition"] = [-90, 75]
        if child["name"] == "Mark":
            child["components"][0]["m_anchoredPosition"] = [85, 75]
    return root


def main():
    rows = patterns()
    work_rows.save(MASTER / f"{PATTERNS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-multiple.py: "
                                                           "joined squares in the palette works' colours", "m_all": rows})
    work_rows.save(MASTER / f"{LEVELS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-multiple.py",
                                               "m_all": [{"a": LEVEL, "b": [str(r["a"]) for r in rows]}]})
    level = {"a": LEVEL, "b": "", "c": 2, "d": QUESTIONS, "e": "shape", "f": "chie", "g": CONTROLLER, "h": CELL, "i": 5, "k": True, "l": True}
    kind = {"kind": "draw_square_multiple", "comment": "a sample of coloured squares; paint the grid the same with the palette",
            "template": f"ComprehensionTest/Controller/{CONTROLLER}", "cellClass": square_parts.CELL_CLASS, "cellTemplate": f"ComprehensionTest/ResultCell/{CELL}"}
    row = {"id": LEVEL, "name": CONTROLLER, "cell": CELL, "questions": QUESTIONS, "kind": "draw_square_multiple",
           "title": {"text": PAINT.PALETTE_TITLE, "voices": [TITLE_VOICE + ".ogg"]}}
    ct.write_family(HEAD, [level], (), [(f"Controller/{CONTROLLER}", controller()), (f"ResultCell/{CELL}", result_cell())], [kind], [row],
                    "draw_square_multiple.json", "The painting level of several colours: one kind, its row.")


if __name__ == "__main__":
    main()
