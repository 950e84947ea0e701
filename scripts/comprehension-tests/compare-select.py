#!/usr/bin/env python3
"""The comparison test: three pictures under a question that compares them, over the comparison work's rows
(Master/work_iroironahikaku_pattern; the first picture of a row is the right one). Writes its level table, its
level and folder in the test catalogue and its question, result-cell and dialog templates. Every row is
checked before anything is written. Its level row and kind (Resources/ComprehensionTest/Rows/comparison_select.json)
carry no title: the question a row of the work's table asks is the title."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import comprehension_templates as ct  # noqa: E402
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save  # noqa: E402
import picture_choice  # noqa: E402
from comprehension_templates import result_cell, result_dialog  # noqa: E402

FAMILY = "comparison_select"
PREFIX = "CompareSelect"
LEVEL_TABLE = "comprehension_test_comparison_select_level"
PATTERN_TABLE = "work_iroironahikaku_pattern"
HEAD = "// Written by scripts/comprehension-tests/compare-select.py; edit the script, not this file.\n"
FOLDER_NAME = "くらべっこ\nテスト"
LEVELS = (1,)
PICTURES = 3
# A cell holds the question and its three pictures: wider cells, three a row.
RESULT_COLUMNS = 3
CELL_SIZE = [420, 300]
CURSOR = [0.95, 0.45, 0.4, 0.45]
PLATE = [0.98, 0.96, 0.9, 1]
CONTROLLER = f"{PREFIX}Controller1"
CELL = f"{PREFIX}ResultCell1"
DIALOG = f"{PREFIX}ResultDialog1"


def check(patterns, levels):
    voices = load(ROOT / "Resources/Voice/voice_table.json")["voices"]
    for row in patterns:
        where = f"compare-select: {PATTERN_TABLE} row {row['a']}"
        if len(row["a1"]) != PICTURES or len(set(row["a1"])) != PICTURES:
            raise SystemExit(f"{where}: not three different pictures")
        if not row["d"] or row["a2"][:-len(".ogg")] not in voices:
            raise SystemExit(f"{where}: no question or its voice is not in the voice table")
    for level in levels:
        if len(level["c"]) < picture_choice.QUESTIONS:
            raise SystemExit(f"compare-select: {LEVEL_TABLE} row {level['a']}: too few rows for {picture_choice.QUESTIONS} questions without a repeat")


ref = work_rows.ref


def picture_button(size=4.9, picture_scale=3.2):
    """A picture choice: a plate (its alpha part hidden behind a picture with its own ground, painted a light
    colour otherwise) under the picture."""
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [size, size]}, {"type": "ButtonEvent"}],
            "children": [{"name": "Plate", "components": [
                             {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [size, size], "m_sortingOrder": 8},
                             {"type": "SetColorComponent"}, {"type": "SetAlphaComponent"}]},
                         {"name": "Picture", "scale": [picture_scale, picture_scale, 1],
                          "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}]
            + ct.answer_marks(size / 2 - 0.3, size / 2 - 0.3, 14)}


def controller_template():
    creator = {"name": "SetupDataCreator", "components": [{"type": f"{PREFIX}SetupDataCreator1", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                           "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}]}
    fields = {"type": CONTROLLER, "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
              "m_setupDataCreator": ref("SetupDataCreator", f"{PREFIX}SetupDataCreator1"), "m_layoutSpacing": 5.6}
    return {"name": CONTROLLER, "components": [fields], "children": [creator, {"name": "Choices", "position": [-0.75, -0.5, 0], "children": [picture_button()]}]}


def ui_image(name, position, size, extra=(), sprite=None, color=None):
    image = {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}
    if sprite:
        image.update({"m_sprite": sprite, "m_type": 1, "m_preserveAspect": False})
    if color:
        image["m_color"] = color
    return {"name": name, "components": [{"type": "RectTransform", "m_anchoredPosition": position, "m_sizeDelta": size}, image, *extra]}


def cell_template():
    xs = [-125, 0, 125]
    fields = {"type": CELL, "m_nameText": ref("Name", "Text"), "m_spriteImages": [ref(f"Picture{i + 1}", "Image") for i in range(PICTURES)],
              "m_choiceCursor": ref("Cursor", "Image"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}
    children = [ui_image("Cursor", [xs[0], 10], [118, 118], sprite="UI/Common/rounded_panel", color=CURSOR)]
    children += [ui_image(f"Picture{i + 1}", [x, 10], [104, 104], [{"type": "SetSpriteComponent"}]) for i, x in enumerate(xs)]
    children.append({"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -100], "m_sizeDelta": [400, 56]},
                                                    {"type": "Text", "m_fontSize": 26, "m_color": ct.INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                                     "m_font": ct.FONT, "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 14,
                                                     "m_fontSizeMax": 26}]})
    cell = result_cell(CELL, fields, children)
    # The shared frame is a narrow cell: widen it and move its number and mark to the corners.
    half = CELL_SIZE[0] / 2
    cell["components"][0]["m_sizeDelta"] = CELL_SIZE
    for child in cell["children"]:
        for component in child["components"]:
            if component["type"] == "RectTransform" and child["name"] in ("Plate", "Mark"):
                x, y = component["m_anchoredPosition"]
                component["m_anchoredPosition"] = [x - 120 + half if x > 0 else x + 120 - half, y]
    return cell


def dialog_template():
    dialog = {"type": DIALOG, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref("", "ResultDialogComponent"),
              "m_choiceCursor": ref("Window/Pictures/Cursor", "Image"), "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"),
              "m_nameText": ref("Window/Name", "Text"), "m_layoutSpacing": 380}
    picture = ui_image("Picture", [0, 0], [340, 340], [{"type": "SetAlphaComponent"}], sprite="UI/Common/rounded_panel", color=PLATE)
    picture["active"] = False
    picture["children"] = [ui_image("Sprite", [0, 0], [300, 300], [{"type": "SetSpriteComponent"}])]
    return result_dialog(DIALOG, dialog, [
        # The marker stands behind the pictures, where the plate of the right one is hidden.
        {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 60], "m_sizeDelta": [0, 0]}],
         "children": [ui_image("Cursor", [0, 0], [360, 360], sprite="UI/Common/rounded_panel", color=CURSOR), picture]},
        {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -220], "m_sizeDelta": [1100, 100]},
                                        {"type": "Text", "m_fontSize": 52, "m_color": ct.INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                         "m_font": ct.FONT}]}])


def level_kind():
    return {"kind": FAMILY, "comment": "three pictures under a comparing question; tap the one it asks for",
            "template": f"ComprehensionTest/Controller/{CONTROLLER}", "cellClass": CELL, "cellTemplate": f"ComprehensionTest/ResultCell/{CELL}",
            "dialogClass": DIALOG}


def level_row(level):
    return {"id": f"{FAMILY}_{level}", "name": CONTROLLER, "cell": CELL, "questions": picture_choice.QUESTIONS, "kind": FAMILY}


def main():
    patterns = load(MASTER / f"{PATTERN_TABLE}.json")["m_all"]
    levels = [{"a": f"{FAMILY}_{n}", "b": PICTURES, "c": [str(row["a"]) for row in patterns]} for n in LEVELS]
    check(patterns, levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the comparison rows the comparison test asks", "m_all": levels})

    rows = [dict(picture_choice.catalogue_row(FAMILY, n, CONTROLLER, CELL), i=RESULT_COLUMNS) for n in LEVELS]
    ct.write_family(HEAD, rows, [picture_choice.folder_row(FAMILY, FOLDER_NAME, list(LEVELS))],
                    [(f"Controller/{CONTROLLER}", controller_template()), (f"ResultCell/{CELL}", cell_template()),
                     (f"ResultDialog/{DIALOG}", dialog_template())],
                    [level_kind()], [level_row(n) for n in LEVELS], f"{FAMILY}.json", "The comparison levels: one kind, a row per level.")


if __name__ == "__main__":
    main()
