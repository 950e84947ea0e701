#!/usr/bin/env python3
"""Writes the rub-out silhouette work erase_shadow_1: a catalogue picture under its own silhouette of
coloured tiles, rubbed away with a finger until the picture shows and is named. Its picture table (the
pictures, the silhouettes' colours, the picture group's scale and height), its task table, the screen's
template (Resources/Work/Common/EraseShadow1/), the kind and row in Resources/Work/Rows/chie_erase.json,
missions, catalogue rows, menu folder and title voice (pinned at its number in erase-voices.json). The
silhouette files are the picture maker's: make-catalogue.py names one for each picture the table lists.
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/erase-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

OVERLAP = script_module(HERE / "overlap-works.py")
ref, sprite, HOP, PANEL, PLATE = OVERLAP.ref, OVERLAP.sprite, OVERLAP.HOP, OVERLAP.PANEL, OVERLAP.PLATE

SOURCE = "written for this project by scripts/thinking-works/erase-works.py"
VOICES = HERE / "erase-voices.json"
FOLDER = "thinking_erase_shadow"
FOLDER_TITLE = "かげを  けそう"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/EraseShadow1"
WORK_ID = "erase_shadow_1"
TASKS = f"Master/work_{WORK_ID}"
PATTERNS = f"Master/work_{WORK_ID}_pattern"
WORK = (WORK_ID, WORK_ID, None, "かげを\nけそう", "かげを  ゆびで  なぞって  けすと  なにかが  でてくるよ", None, 1)
TITLE = "かたちを  <style=em>ゆびで  なぞる</style>と  なにが  でてくる  かな？"

# Catalogue pictures whose outline alone tells the thing: animals, food, vehicles and tools.
PICTURES = ["4", "5", "19", "3", "58", "60", "62", "44", "50", "71", "101", "103", "104", "109", "130", "154", "163", "157",
            "166", "178", "186", "20", "57", "32"]
# Strong colours (CommonSpriteColorType) that read as a shadow and stand apart from the plate.
COLOR_TYPES = [3, 1, 8, 2, 5, 10]
# The catalogue pictures are 256 pixels square at 100 a unit; the silhouette cells are 8 pixels.
PICTURE = 2.56
CELL = 0.08
SCALE = 2.0
OFFSET_Y = 0.0
PEN_SIZE = 3
INK = (0.2, 0.21, 0.24, 1)


def pattern_rows():
    return [{"a": n, "b": COLOR_TYPES[(n - 1) % len(COLOR_TYPES)], "c": sprite_id, "d": SCALE, "e": OFFSET_Y}
            for n, sprite_id in enumerate(PICTURES, start=1)]


def task_rows():
    """Five pictures a mission, each mission going on where the last stopped: none twice in a mission."""
    rows = []
    for mission in range(1, 11):
        for k, task in enumerate(task_ids(mission)):
            rows.append({"a": task, "b": [((mission - 1) * 5 + k) % len(PICTURES) + 1]})
    return rows


def template():
    group = "Picture"
    half = PICTURE / 2
    controller = {"type": "EraseShadow1Controller",
                  "m_spriteRenderer": ref(f"{group}/Sprite", "SpriteRenderer"), "m_tilemap": ref(f"{group}/Shadow", "Tilemap"),
                  "m_tile": "Work/Common/EraseShadow1/shadow", "m_transform": ref(group), "m_lineRendererParent": ref("Marker"),
                  "m_tweenSpriteCorrect": ref(group, "TweenSpriteCorrect"), "m_singleTouchEvent": ref("", "SingleTouchEvent"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_dragTutorialStartNode": ref(f"{group}/HintStart"), "m_dragTutorialEndNode": ref(f"{group}/HintEnd"),
                  "m_tweenTextInOut": ref("Name", "TweenTextInOut"), "m_nameText": ref("Name", "Text_TextRuby"),
                  "m_penSize": PEN_SIZE, "m_clearRate": 0.95, "m_lerpNum": 8}
    # The plate stays put while the picture group takes its row's scale and height.
    marker = round(2 * PEN_SIZE * CELL * SCALE / 1.28, 3)
    return {"name": "EraseShadow1", "components": [controller, {"type": "SingleTouchEvent"}], "children": [
        {"name": "Plate", "position": [0, -0.6, 0], "components": [sprite(PANEL, 0, PLATE, m_drawMode="Sliced", m_size=[6.4, 6.4])]},
        {"name": group, "components": [HOP], "children": [
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}]},
            {"name": "Shadow", "position": [-half, -half, 0], "components": [
                {"type": "Tilemap", "m_cellSize": [CELL, CELL, 0]}, {"type": "TilemapRenderer", "m_sortingOrder": 3},
                {"type": "TweenFadeOutOneShot"}]},
            {"name": "HintStart", "position": [-0.8, 0.2, 0]}, {"name": "HintEnd", "position": [0.8, -0.4, 0]}]},
        {"name": "Marker", "active": False, "scale": [marker, marker, 1], "components": [sprite("UI/Common/circle", 40, (1, 1, 1, 0.45))]},
        {"name": "Name", "position": [0, -3.2, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 6, "m_color": list(INK), "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [8, 1.6], "m_sortingOrder": 20},
            {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]},
        {"name": "DragTutorial", "components": [{"type": "DragTutorial", "m_spriteRenderer": ref("DragTutorial/Hand", "SpriteRenderer")}],
         "children": [{"name": "Hand", "components": [sprite("Work/Common/DragTutorial/hand", 100)]}]}]}


KIND = {
    "kind": "EraseShadow1",
    "comment": "A catalogue picture hidden under its silhouette of coloured tiles; the child rubs the tiles away with a finger. Once "
               "the share rubbed out reaches the clear rate the rest fades and the picture's name pops up and is spoken. Nothing is a miss.",
    "template": "Work/Common/EraseShadow1/EraseShadow1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkEraseShadow1PatternMaster"},
    "title": {"values": []},
}


def main():
    add_voices(load(VOICES), replace=False)
    save(MASTER / f"work_{WORK_ID}_pattern.json", {"source": SOURCE + ": the hidden pictures (catalogue ids), their silhouettes' colours, "
                                                                      "scale and height", "m_all": pattern_rows()})
    save(MASTER / f"work_{WORK_ID}.json", {"source": SOURCE + ": the tasks of erase_shadow_1, five different pictures a mission",
                                           "m_all": task_rows()})
    write_template(TEMPLATES / "EraseShadow1.template.json", "// The rub-out screen: the picture under its silhouette tile layer, the "
                   "rubbing cursor, the name and the drag hint.\n// Written by scripts/thinking-works/erase-works.py.\n", template())
    (TEMPLATES / "shadow.tile.json").write_text('{"sprite": "UI/Common/white", "color": [1, 1, 1, 1], "lockColor": false}\n', encoding="utf-8")
    row = {"id": WORK_ID, "name": "EraseShadow1Controller", "kind": "EraseShadow1", "params": {},
           "tables": {"tasks": TASKS, "patterns": PATTERNS}, "title": title(TITLE, header_voice(plain(TITLE)))}
    write_kind_rows("chie_erase.json", "The rub-out silhouette work: rub the shadow away to find the picture.\n"
                    "Written by scripts/thinking-works/erase-works.py.", [KIND], [row])
    write_work_rows([WORK], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
