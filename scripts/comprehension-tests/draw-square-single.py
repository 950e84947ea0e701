#!/usr/bin/env python3
"""The square-painting copy test: its shapes, level and folder rows, and its templates.

One level: each question shows a model shape of coloured squares beside an empty grid of its size; the
child paints the same squares and taps decide. The shapes are joined squares drawn from a fixed seed, so a
rerun writes the same; every grid has a scale in the templates' tables (by height from 3 rows), which the
level's load check (PaintStageCheck) refuses otherwise."""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import test_templates  # noqa: E402
import work_rows  # noqa: E402

ROOT = work_rows.ROOT
MASTER = ROOT / "Resources/Master"
TEMPLATES = ROOT / "Resources/ComprehensionTest"
HEAD = "// Written by scripts/comprehension-tests/draw-square-single.py; edit the script, not this file.\n"
# The square pieces of the painting works' screens.
PAINT = work_rows.script_module(ROOT / "scripts/thinking-works/paint-works.py")
ref, sprite, plate, HOP = PAINT.ref, PAINT.sprite, PAINT.plate, PAINT.HOP

LEVEL = "draw_square_single_1"
LEVELS = "comprehension_test_draw_square_single_level"
PATTERNS = "comprehension_test_draw_square_single_1_pattern"
CONTROLLER = "DrawSquareSingleController1"
CELL = "DrawSquareSingleResultCell1"
QUESTIONS = 5
TITLE = "マスを  <style=em>なぞって</style>\nみほんと  <style=em>おなじ  かたち</style>を  つくってね"
TITLE_VOICE = "work_header_2/031_work_header_2"
DECIDE = "できた"
FOLDER = ("draw_square", "マスを  ぬる\nテスト", "thinking_paint.png")
# (width, height, squares), a shape each; larger grids later. Scales by height from 3 rows.
SHAPES = [(3, 3, 4), (3, 3, 5), (3, 3, 4), (4, 3, 5), (4, 3, 6), (3, 4, 5), (4, 4, 6), (4, 4, 7), (4, 5, 7), (4, 5, 8)]
SCALES = [1.0, 0.8, 0.66]
SPACING = 1.4375
SEED = 5103
CELL_SPACING = 26
PANEL_SPACING = 112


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

DEEP = [0.13, 0.4, 0.7, 1]
ICONS = {"m_correctSprite": "ComprehensionTest/AnswerResult/correct",
         "m_partiallyCorrectSprite": "ComprehensionTest/AnswerResult/partially_correct",
         "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}


def controller():
    component = {"type": CONTROLLER,
                 "m_scaleBases": [ref("Sample/Grid"), ref("Paint/Grid")],
                 "m_sampleArea": ref("Sample"),
                 "m_sampleColorSquareSource": ref("Sample/Grid/SampleSource", "WisdomDrawSquare1SampleColorSquare"),
                 "m_colorSquareSource": ref("Paint/Grid/SquareSource", "WisdomDrawSquare1ColorSquare"),
                 "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
                 "m_decideButton": ref("Decide", "ButtonEvent"),
                 "m_setupDataCreator": ref("", "DrawSquareSingleSetupDataCreator1"),
                 "m_layoutSpacing": SPACING, "m_scales": SCALES,
                 "m_titleText": TITLE, "m_titleVoices": [TITLE_VOICE + ".ogg"]}
    creator = {"type": "DrawSquareSingleSetupDataCreator1", "m_masterTable": f"Master/{LEVELS}", "m_patternMasterTable": f"Master/{PATTERNS}"}
    return {"name": CONTROLLER, "components": [component, creator, {"type": "DrawSquareStateComponent"}], "children": [
        {"name": "Sample", "position": [-5.6, -0.3, 0], "scale": [0.8, 0.8, 1], "components": [HOP], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [PAINT.sample_source("Sample/Grid/SampleSource")]}]},
        {"name": "Paint", "position": [0.9, -0.3, 0], "children": [
            plate((6.6, 6.6)), {"name": "Grid", "children": [PAINT.copy_square_source("Paint/Grid/SquareSource")]}]},
        {"name": "Decide", "position": [6.4, -2.8, 0],
         "components": [sprite("UI/Common/rounded_button", 2, DEEP, m_drawMode="Sliced", m_size=[2.6, 1.2]),
                        {"type": "BoxCollider2D", "m_size": [2.6, 1.2]}, {"type": "ButtonEvent"}],
         "children": [{"name": "Label", "components": [{"type": "TextMesh", "m_text": DECIDE, "m_font": test_templates.FONT, "m_fontSize": 5,
                                                       "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                                       "m_rectSize": [2.6, 1.2], "m_sortingOrder": 3}]}]},
        {"name": "Mark", "active": False, "position": [6.4, 2.0, 0], "scale": [1.2, 1.2, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 30}, {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
        {"name": "Checkmark", "active": False, "position": [6.4, 0.8, 0], "scale": [0.5, 0.5, 1],
         "components": [{"type": "SpriteRenderer", "m_sprite": PAINT.CHECKMARK, "m_sortingOrder": 31}, {"type": "TweenCheckmark"}]},
    ]}


def ui_square(path):
    size = CELL_SPACING - 2
    return {"name": "Square", "active": False,
            "components": [{"type": "RectTransform", "m_sizeDelta": [size, size]},
                           {"type": "Image", "m_sprite": PAINT.FRAME, "m_color": list(PAINT.LINE), "m_raycastTarget": False},
                           {"type": "DrawSquareSingleResultSquare", "m_fill": ref(f"{path}/Fill", "Image")}],
            "children": [{"name": "Fill", "components": [{"type": "RectTransform", "m_sizeDelta": [size, size]},
                                                         {"type": "Image", "m_sprite": PAINT.FILL, "m_raycastTarget": False}]}]}


def result_cell():
    panel = {"name": "Panel", "active": False,
             "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]},
                            {"type": "DrawSquareSingleResultPanel", "m_sampleColorSquareSource": ref("Panels/Panel/Square", "DrawSquareSingleResultSquare"),
                             "m_layoutPosition": CELL_SPACING}],
             "children": [ui_square("Panels/Panel/Square")]}
    cell = {"type": CELL, "m_panelSource": ref("Panels/Panel", "DrawSquareSingleResultPanel"), "m_scales": SCALES,
            "m_panelLayoutSpacing": PANEL_SPACING}
    panels = {"name": "Panels", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -25], "m_sizeDelta": [0, 0]}], "children": [panel]}
    root = test_templates.result_cell(CELL, cell, [panels])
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
    rows = shapes()
    work_rows.save(MASTER / f"{PATTERNS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-single.py: joined squares",
                                                 "m_all": rows})
    work_rows.save(MASTER / f"{LEVELS}.json", {"source": "written for this project by scripts/comprehension-tests/draw-square-single.py",
                                               "m_all": [{"a": LEVEL, "b": [str(r["a"]) for r in rows]}]})
    folder_id, folder_name, thumbnail = FOLDER
    folder_voice = work_rows.header_voice(work_rows.plain(folder_name), folder="comprehension_test_folder", ext="")
    catalogue = work_rows.load(MASTER / "comprehension_test.json")
    level = {"a": LEVEL, "b": "", "c": 2, "d": QUESTIONS, "e": "shape", "f": "chie", "g": CONTROLLER, "h": CELL, "i": 5, "k": True, "l": True}
    work_rows.replace_rows(catalogue, "a", [level], {LEVEL})
    work_rows.save(MASTER / "comprehension_test.json", catalogue)
    folders = work_rows.load(MASTER / "comprehension_test_folder.json")
    folder = {"a": folder_id, "b": folder_name, "c": 2, "d": thumbnail, "e": 1, "f": [LEVEL], "g": "chie",
              "h": folder_voice.split("/", 1)[1], "i": True}
    work_rows.replace_rows(folders, "a", [folder], {folder_id})
    work_rows.save(MASTER / "comprehension_test_folder.json", folders)

    work_rows.write_template(TEMPLATES / f"Controller/{CONTROLLER}.template.json", HEAD, controller())
    work_rows.write_template(TEMPLATES / f"ResultCell/{CELL}.template.json", HEAD, result_cell())


if __name__ == "__main__":
    main()
