#!/usr/bin/env python3
"""Writes the line-drawing work (select_wired_sprite_1): some catalogue pictures are drawn only in
coloured lines (the picture mazes' line material, Resources/Work/Common/PictureMaze/WiredLines) beside a
set of picture buttons; the child taps every button whose picture is drawn in lines, and each one found
turns its drawing into the picture. Writes the task table (WorkSelectWiredSprite1Master: buttons, line
drawings, the drawings' scale), the pictures that read well in lines
(WorkSelectWiredSprite1SpritePatternMaster: catalogue id, the colour of its own lines and the tolerance),
the template (Resources/Work/Common/SelectWiredSprite/), the kind and row in
Resources/Work/Rows/chie_select_wired.json, missions, catalogue row, menu folder and the title voices (the
header voice pinned at its number in wired-voices.json). scripts/generate.py thinking-works runs it.

    scripts/thinking-works/wired-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, load, save, script_module, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/wired-works.py"
VOICES = HERE / "wired-voices.json"
ROWS_FILE = "chie_select_wired.json"
FOLDER = "thinking_select_wired"
FOLDER_TITLE = "せんで\nかいた  え"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SelectWiredSprite"
WORK = ("select_wired_sprite_1", "SelectWiredSprite1Controller", "SelectWiredSprite1", "せんで\nかいた  え",
        "せんで  かかれている  ものを  すべて  えらぼう", 2)
TITLE = "<style=em>せん</style>で  かかれている  ものを\n<style=em>すべて</style>  えらんでね"
TITLE_VOICE = "work_header_2/279_work_header_2.ogg"

ODDONE = script_module(HERE / "oddone-works.py")
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel = OUTLINE.ref, OUTLINE.panel

# Catalogue pictures whose outlines tell them apart at a glance, one of each group, from animals,
# small creatures, sea creatures, foods, vehicles and things; their own lines are dark.
PICTURES = ["1", "4", "5", "19", "22", "33", "29", "44", "47", "50", "58", "60", "62", "78", "81", "101", "103", "104", "107", "110",
            "118", "121", "130", "154", "155", "156", "162", "163", "166", "172", "175", "178", "186", "187", "189", "192"]
LINE_KEY = {"r": 0.0, "g": 0.0, "b": 0.0, "a": 1.0}
LINE_THRESHOLD = 0.25

# Per mission: (buttons, line drawings). One drawing is drawn larger than two or three side by side.
MISSIONS = [(3, 1), (4, 1), (4, 2), (5, 2), (6, 2), (6, 3), (7, 2), (7, 3), (8, 3), (8, 3)]
SCALES = {1: 1.5, 2: 1.05, 3: 1.05}

# The drawings' line colours: red, green, blue, orange, purple, pink, brown.
LINE_COLOURS = [1, 2, 3, 5, 8, 10, 11]
# Plants (flowers, trees) never stand as wrong buttons: many of them share one round outline.
EXCLUDED_CATEGORIES = [7]


def task_rows():
    return [{"a": t, "b": buttons, "c": drawings, "d": SCALES[drawings]} for m, (buttons, drawings) in enumerate(MISSIONS, start=1)
            for t in task_ids(m)]


def picture_rows():
    return [{"a": picture, "b": LINE_KEY, "c": LINE_THRESHOLD} for picture in PICTURES]


# --- the template -------------------------------------------------------------------------------------
DRAWINGS_X, BUTTONS_X, ROW_Y = -5.3, 3.9, -0.3
BOARD = 6.8
WIRED_SPACING = 3.1
BUTTON_SPACING = 2.55
BUTTON = (2.35, 2.35)
BUTTON_PICTURE = 0.72
INK = [0.27, 0.27, 0.33, 1]


def wired_source():
    path = "Drawings/WiredSource"
    hop = f"{path}/ScaleBase/Hop"
    return {"name": "WiredSource", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5},
        {"type": "WiredSprite", "m_scaleBase": ref(f"{path}/ScaleBase"), "m_shadowRenderer": ref(f"{hop}/Lines", "SpriteRenderer"),
         "m_spriteRenderer": ref(f"{hop}/Picture", "SpriteRenderer")}],
        "children": [{"name": "ScaleBase", "children": [{"name": "Hop", "components": [{"type": "TweenSpriteCorrect"}], "children": [
            {"name": "Lines", "components": [{"type": "SpriteRenderer", "m_color": INK, "m_sortingOrder": -30}]},
            # Transparent until found.
            {"name": "Picture", "components": [{"type": "SpriteRenderer", "m_color": [1, 1, 1, 0], "m_sortingOrder": -20}]}]}]}]}


def button_source():
    button = ODDONE.picture_button("Buttons/ButtonSource")
    for component in button["components"]:
        if component["type"] == "BoxCollider2D":
            component["m_size"] = list(BUTTON)
    plate = next(c for c in button["children"] if c["name"] == "Plate")
    plate["components"][0]["m_size"] = list(BUTTON)
    scale_base = next(c for c in button["children"] if c["name"] == "ScaleBase")
    scale_base["position"] = [0, 0, 0]
    scale_base["children"][0]["scale"] = [BUTTON_PICTURE, BUTTON_PICTURE, 1]
    checkmark = next(c for c in button["children"] if c["name"] == "Checkmark")
    checkmark["position"] = [0.85, 0.8, 0]
    # No names under these buttons: the lines are what the child compares.
    button["children"] = [c for c in button["children"] if c["name"] != "Label"]
    button["components"] = [c for c in button["components"] if c["type"] != "SpriteButton"] + [
        {"type": "SpriteButton", "m_spriteRenderer": ref("Buttons/ButtonSource/ScaleBase/Picture", "SpriteRenderer"),
         "m_button": ref("Buttons/ButtonSource", "ButtonEvent")}]
    return button


def template():
    controller = {"type": "SelectWiredSprite1Controller", "m_materialSource": "Work/Common/PictureMaze/WiredLines",
                  "m_spriteButtonSource": ref("Buttons/ButtonSource", "SpriteButtonWithCheckmark"),
                  "m_wiredSpriteSource": ref("Drawings/WiredSource", "WiredSprite"),
                  "m_wiredSpriteLayoutSpacing": WIRED_SPACING, "m_wiredSpriteMaxColumnRowData": {"column": 2, "row": 2},
                  "m_spriteButtonLayoutSpacing": BUTTON_SPACING, "m_spriteButtonMaxColumnRowData": {"column": 4, "row": 2},
                  "m_colorTypes": LINE_COLOURS, "m_excludeCommonSpriteCategoryIds": EXCLUDED_CATEGORIES}
    return {"name": "SelectWiredSprite1", "components": [controller], "children": [
        {"name": "Drawings", "position": [DRAWINGS_X, ROW_Y, 0], "children": [panel("Board", (BOARD, BOARD), OUTLINE.CREAM, 0), wired_source()]},
        {"name": "Buttons", "position": [BUTTONS_X, ROW_Y, 0], "children": [button_source()]}]}


KIND = {"kind": "SelectWiredSprite1",
        "comment": "Pictures drawn only in coloured lines on a board and picture buttons beside it; the child taps every button whose picture "
                   "is drawn in lines, and each one found turns its drawing into the picture. A wrong tap is a miss.",
        "template": "Work/Common/SelectWiredSprite/SelectWiredSprite1",
        "tables": {"tasks": "WorkSelectWiredSprite1Master", "patterns": "WorkSelectWiredSprite1SpritePatternMaster"},
        "title": {"values": []}}


def main():
    add_voices(load(VOICES), replace=False)
    work_id, name, kind, menu_title, description, level = WORK
    save(ROOT / "Resources" / f"Master/work_{work_id}.json",
         {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): buttons, line drawings, the drawings' scale", "m_all": task_rows()})
    save(ROOT / "Resources/Master/work_select_wired_sprite_1_sprite_pattern.json",
         {"source": SOURCE + ": the catalogue pictures that may be drawn in lines, with the colour of their own lines and its tolerance",
          "m_all": picture_rows()})
    write_template(TEMPLATES / "SelectWiredSprite1.template.json",
                   "// The line-drawing board: up to four line drawings on a plate at the left, up to eight picture buttons at the right.\n"
                   "// Written by scripts/thinking-works/wired-works.py.\n", template())
    row = {"id": work_id, "name": name, "kind": kind,
           "tables": {"tasks": f"Master/work_{work_id}", "patterns": "Master/work_select_wired_sprite_1_sprite_pattern"},
           "title": title(TITLE, TITLE_VOICE)}
    write_kind_rows(ROWS_FILE, "The line-drawing work: tap every picture drawn in lines.\nWritten by scripts/thinking-works/wired-works.py.",
                    [KIND], [row])
    write_work_rows([(work_id, work_id, None, menu_title, description, None, level)], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
