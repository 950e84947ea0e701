#!/usr/bin/env python3
"""Writes the coordinate works: their task tables, task templates, work rows (Resources/Work/Rows/number_coordinate.json),
catalogue, pattern, mission, folder and title-voice rows (through scripts/work_rows.py and counting.py) and the header voices
their titles speak. Edit the tables below and run it again; then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/coordinate-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

import counting  # noqa: E402
INK, ref = counting.INK, counting.ref

FOLDER = "number_coordinate"
TEMPLATES = ROOT / "Resources/Work/Common/NumberCoordinate"
PICTURES = "Work/Common/NumberCoordinate"
TREASURES = {"m_sprites": [f"{PICTURES}/treasure_{n}" for n in range(1, 6)]}
# Coordinate types: which labels stand on the rows (left) and on the columns (top).
HN, NH, KN, NK, HK, KH = 1, 2, 3, 4, 5, 6
TYPE_CASES = {HN: "hiragana_number", NH: "number_hiragana", KN: "katakana_number", NK: "number_katakana", HK: "hiragana_katakana",
              KH: "katakana_hiragana"}
LABEL_WORDS = {HN: ("ひらがな", "すうじ"), NH: ("すうじ", "ひらがな"), KN: ("カタカナ", "すうじ"), NK: ("すうじ", "カタカナ"),
               HK: ("ひらがな", "カタカナ"), KH: ("カタカナ", "ひらがな")}


def type_words(t):
    """What the header voice of a position type says."""
    return f"おたからの  ばしょを  {LABEL_WORDS[t][0]}と  {LABEL_WORDS[t][1]}で  こたえてね"


def header2(words):
    return counting.header_voice(words, ext="")


# Ten missions of five tasks: (columns, rows, coordinate types of the five tasks, choice count). Small tables of
# hiragana and numbers first, then the other label sets, then larger tables; a table stays within its labels
# (at most 9 on a number axis, 10 on a kana one) and the choices within the target's row and column.
MIXED = [HN, NH, KN, NK, HK]
MISSIONS_READ = [(3, 3, [HN] * 5, 2), (3, 3, [HN] * 5, 3), (4, 3, [NH] * 5, 3), (3, 4, [HN, NH, HN, NH, HN], 3), (4, 4, [KN] * 5, 3),
                 (4, 4, [NK] * 5, 4), (4, 4, [HK, KH, HK, KH, HK], 4), (5, 4, MIXED, 4), (5, 5, [KH, HN, NK, KN, NH], 4), (5, 5, MIXED, 5)]
MISSIONS_FIND = [(3, 3, [HN] * 5, 2), (3, 3, [HN] * 5, 3), (4, 3, [NH] * 5, 3), (4, 4, [HN, NH, HN, NH, HN], 3), (4, 4, [KN] * 5, 3),
                 (4, 4, [NK] * 5, 4), (5, 4, [HK, KH, HK, KH, HK], 4), (5, 4, MIXED, 4), (5, 5, [KH, HN, NK, KN, NH], 5), (5, 5, MIXED, 5)]
# The two-table work: small panels side by side, at most 4 by 4.
MISSIONS_PANELS = [(3, 3, [HN] * 5, 2), (3, 3, [NH] * 5, 2), (3, 3, [HN, NH, HN, NH, HN], 2), (4, 3, [KN] * 5, 2), (4, 3, [NK] * 5, 2),
                   (3, 4, [HK, KH, HK, KH, HK], 2), (4, 4, [HN] * 5, 2), (4, 4, [NH, KN, NK, HK, KH], 2), (4, 4, MIXED, 2), (4, 4, [KH, HK, NK, KN, HN], 2)]
MISSIONS_CELLS = [(3, 3, [HN] * 5, 0), (3, 3, [NH] * 5, 0), (4, 3, [HN, NH, HN, NH, HN], 0), (4, 4, [KN] * 5, 0), (4, 4, [NK] * 5, 0),
                  (4, 4, [HK, KH, HK, KH, HK], 0), (5, 4, [HN] * 5, 0), (5, 4, MIXED, 0), (5, 5, [KH, HN, NK, KN, NH], 0), (5, 5, MIXED, 0)]
MISSIONS_SELECT = [(3, 3, [HN] * 5, 0), (3, 3, [NH] * 5, 0), (4, 3, [HN, NH, HN, NH, HN], 0), (4, 4, [KN] * 5, 0), (4, 4, [NK] * 5, 0),
                   (4, 4, [HK, KH, HK, KH, HK], 0), (5, 4, [HN] * 5, 0), (5, 4, MIXED, 0), (5, 5, [KH, HN, NK, KN, NH], 0), (5, 5, MIXED, 0)]


def task_rows(missions):
    rows = []
    for mission, (columns, rows_, types, choices) in enumerate(missions, start=1):
        for task_id, coordinate_type in zip(task_ids(mission), types):
            rows.append({"a": task_id, "b": columns, "c": rows_, "d": coordinate_type, "e": choices})
    return rows


def text(name, font, size, active=True, position=(0, 0), extra=(), initial=""):
    return {"name": name, "active": active, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": initial, "m_fontSize": font, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
         "m_enableWordWrapping": False, "m_rectSize": list(size), "m_sortingOrder": 12}, *extra]}


def label_source(spacing):
    # A label that hops, shakes on a wrong tap and turns red on a right one.
    return text("CharacterSource", 7 if spacing >= 1.0 else 5, (spacing, spacing), active=False,
                extra=({"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "UITweenJumpOneShot"}))


def border_source(spacing):
    return {"name": "BorderSource", "active": False, "scale": [spacing, spacing, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": f"{PICTURES}/cell_border", "m_sortingOrder": 2}]}


# The pictures are 2.56 units across; a treasure fills most of its cell.
PICTURE = 2.56


def treasure(name, spacing, active=True):
    size = round(spacing * 0.8 / PICTURE, 3)
    return {"name": name, "active": active, "scale": [size, size, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": f"{PICTURES}/treasure_1", "m_sortingOrder": 8}, {"type": "TweenSpriteCorrect"},
        {"type": "TweenScaleOneShot0To1"}]}


def highlights(path):
    # Element 0 the column band, element 1 the row band, the centre square over the target cell.
    def band(name, vertical):
        return {"name": name, "components": [
            {"type": "SpriteRenderer", "m_sprite": f"{PICTURES}/highlight", "m_color": [0.91, 0.96, 0.99, 0], "m_sortingOrder": -9},
            {"type": "TweenFadeInOneShot"},
            {"type": "NumberCoordinateHighlightSpriteRenderer", "m_spriteRenderer": ref(f"{path}/{name}", "SpriteRenderer"), "m_isVertical": vertical}]}
    return {"name": path.rsplit("/", 1)[-1], "components": [
        {"type": "NumberCoordinateHighlightSpriteRenderers", "m_spriteRenderers": [
            ref(f"{path}/ColumnBand", "NumberCoordinateHighlightSpriteRenderer"), ref(f"{path}/RowBand", "NumberCoordinateHighlightSpriteRenderer")],
         "m_centerSpriteRenderer": ref(f"{path}/Center", "NumberCoordinateHighlightCenterSpriteRenderer")}],
        "children": [band("ColumnBand", False), band("RowBand", True),
                     {"name": "Center", "components": [
                         {"type": "SpriteRenderer", "m_sprite": f"{PICTURES}/highlight", "m_color": [1.0, 0.93, 0.6, 0], "m_sortingOrder": -8},
                         {"type": "TweenFadeInOneShot"},
                         {"type": "NumberCoordinateHighlightCenterSpriteRenderer", "m_spriteRenderer": ref(f"{path}/Center", "SpriteRenderer")}]}]}


def fitting(spacing, room):
    # Entry k for a table whose longer side is k + 1 cells (labels add one): scaled to fit `room` units, shifted
    # by half a cell right and down so the table and its labels stand centred.
    scales = [round(min(1.0, room / ((k + 2) * spacing)), 3) for k in range(10)]
    return {"m_offsets": [round(0.5 * spacing * s, 3) for s in scales], "m_scales": scales}


def table_fields(prefix, spacing):
    return {"m_offsetTransform": ref(prefix), "m_borderSpriteRendererSource": ref(f"{prefix}/BorderSource", "SpriteRenderer"),
            "m_characterTextSource": ref(f"{prefix}/CharacterSource", "TextMesh")}


CELL = 1.4
TABLE_ROOM = 8.0
T = "Table/Offset"


def table_node(x, children):
    # The screen places the table; its offset node is moved and scaled by the table's size.
    return {"name": "Table", "position": [x, -0.9, 0], "children": [{"name": "Offset", "children": children}]}


def read_template():
    # The table on the left, the position buttons in a column on the right, growing upward from the lowest.
    button = "Buttons/ButtonSource"
    return {"name": "NumberCoordinate1", "components": [{
        "type": "NumberCoordinate1Controller", **table_fields(T, CELL), "m_treasureSpriteRenderer": ref(f"{T}/Treasure", "SpriteRenderer"),
        "m_highlightSpriteRenderers": ref(f"{T}/Highlights", "NumberCoordinateHighlightSpriteRenderers"),
        "m_textButtonSource": ref(button, "ClickableCharacterText"), "m_spriteSetting": TREASURES, "m_layoutSpacing": CELL,
        "m_textButtonLayoutSpacing": 1.45, **fitting(CELL, TABLE_ROOM)}],
        "children": [table_node(-2.6, [border_source(CELL), label_source(CELL), treasure("Treasure", CELL), highlights(f"{T}/Highlights")]),
            {"name": "Buttons", "position": [5.0, -3.3, 0], "children": [{
                "name": "ButtonSource", "active": False, "components": [
                    {"type": "BoxCollider2D", "m_size": [3.6, 1.3]}, {"type": "ButtonEvent"},
                    {"type": "ClickableCharacterText", "m_button": ref(button, "ButtonEvent"), "m_text": ref(button, "TextMesh"),
                     "m_boxCollider2D": ref(button, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{button}/Checkmark", "TweenCheckmark")},
                    {"type": "TextMesh", "m_text": "", "m_fontSize": 6, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                     "m_enableWordWrapping": False, "m_rectSize": [3.4, 1.2], "m_sortingOrder": 12},
                    {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}],
                "children": [{"name": "Key", "scale": [1.8, 0.65, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 5}]},
                    checkmark((1.6, 0.45))]}]}]}


def checkmark(position, scale=0.4):
    return {"name": "Checkmark", "active": False, "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def tap_cell(name, spacing, active=False):
    return {"name": name, "active": active, "components": [{"type": "BoxCollider2D", "m_size": [spacing, spacing]}, {"type": "ButtonEvent"}]}


def find_template():
    # Treasure buttons on the asked position's row and column of a centred table.
    source = f"{T}/TreasureSource"
    return {"name": "NumberCoordinate2", "components": [{
        "type": "NumberCoordinate2Controller", **table_fields(T, CELL), "m_treasureButtonSource": ref(source, "ButtonEvent"),
        "m_highlightSpriteRenderers": ref(f"{T}/Highlights", "NumberCoordinateHighlightSpriteRenderers"), "m_spriteSetting": TREASURES,
        "m_layoutSpacing": CELL, **fitting(CELL, TABLE_ROOM)}],
        "children": [table_node(0, [
            border_source(CELL), label_source(CELL), highlights(f"{T}/Highlights"),
            {"name": "TreasureSource", "active": False, "components": [
                {"type": "BoxCollider2D", "m_size": [CELL, CELL]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
             "children": [treasure("Picture", CELL)]}])]}


def cells_template():
    # Every cell a button; the treasure waits hidden on the asked cell.
    return {"name": "NumberCoordinate4", "components": [{
        "type": "NumberCoordinate4Controller", **table_fields(T, CELL), "m_treasureParent": ref(f"{T}/Treasure"),
        "m_answerButtonSource": ref(f"{T}/CellButtonSource", "ButtonEvent"),
        "m_highlightSpriteRenderers": ref(f"{T}/Highlights", "NumberCoordinateHighlightSpriteRenderers"), "m_spriteSetting": TREASURES,
        "m_layoutSpacing": CELL, **fitting(CELL, TABLE_ROOM)}],
        "children": [table_node(0, [
            border_source(CELL), label_source(CELL), highlights(f"{T}/Highlights"), tap_cell("CellButtonSource", CELL),
            {"name": "Treasure", "components": [{"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"}],
             "children": [treasure("Picture", CELL)]}])]}


PANEL_CELL = 0.85
PANEL_ROOM = 4.6


def panels_template():
    # Two table panels side by side; the panel is tapped as a whole.
    panel = "Panels/PanelSource"
    return {"name": "NumberCoordinate3", "components": [{
        "type": "NumberCoordinate3Controller", "m_tablePanelSource": ref(panel, "NumberCoordinateTablePanel"), "m_spriteSetting": TREASURES,
        "m_layoutSpacing": 8.6}],
        "children": [{"name": "Panels", "position": [0, -0.5, 0], "children": [{
            "name": "PanelSource", "active": False, "components": [
                {"type": "BoxCollider2D", "m_size": [6.0, 6.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_drawMode": "Sliced", "m_size": [7.4, 7.0],
                 "m_sortingOrder": 1},
                {"type": "NumberCoordinateTablePanel", **table_fields(f"{panel}/Table", PANEL_CELL),
                 "m_treasureSpriteRenderer": ref(f"{panel}/Table/Treasure", "SpriteRenderer"),
                 "m_tweenCheckmark": ref(f"{panel}/Checkmark", "TweenCheckmark"),
                 "m_highlightSpriteRenderers": ref(f"{panel}/Table/Highlights", "NumberCoordinateHighlightSpriteRenderers"),
                 "m_layoutSpacing": PANEL_CELL, **fitting(PANEL_CELL, PANEL_ROOM)}],
            "children": [{"name": "Table", "children": [border_source(PANEL_CELL), label_source(PANEL_CELL), treasure("Treasure", PANEL_CELL),
                                                        highlights(f"{panel}/Table/Highlights")]},
                         checkmark((2.9, 2.7), 0.7)]}]}]}


def selector(axis, y):
    # The label shown between a back and a forward button; the forward button carries the automatic-play marker.
    def arrow(name, x, mark):
        marker = [{"type": "UIAgingButton"}] if name == "Up" else []
        return {"name": name, "position": [x, 0, 0], "components": [{"type": "BoxCollider2D", "m_size": [1.3, 1.3]}, {"type": "ButtonEvent"}, *marker],
                "children": [{"name": "Key", "scale": [0.65, 0.65, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 5}]},
                    text("Mark", 6, (1.2, 1.2), initial=mark)]}
    return {"name": axis, "position": [0, y, 0], "children": [arrow("Down", -1.6, "\u25c0"), text("Target", 8, (1.6, 1.4)), arrow("Up", 1.6, "\u25b6")]}


def select_template():
    # The table on the left; the column selector above the row selector on the right.
    body = {"name": "NumberCoordinate5", "components": [{
        "type": "NumberCoordinate5Controller", **table_fields(T, CELL), "m_treasureSpriteRenderer": ref(f"{T}/Treasure", "SpriteRenderer"),
        "m_upButtons": [ref("Selectors/Column/Up", "ButtonEvent"), ref("Selectors/Row/Up", "ButtonEvent")],
        "m_targetTexts": [ref("Selectors/Column/Target", "TextMesh"), ref("Selectors/Row/Target", "TextMesh")],
        "m_downButtons": [ref("Selectors/Column/Down", "ButtonEvent"), ref("Selectors/Row/Down", "ButtonEvent")],
        "m_highlightSpriteRenderers": [ref(f"{T}/ColumnBand", "SpriteRenderer"), ref(f"{T}/RowBand", "SpriteRenderer")],
        "m_highlightCenterSpriteRenderer": ref(f"{T}/Center", "SpriteRenderer"),
        "m_agingButtons": [ref("Selectors/Column/Up", "UIAgingButton"), ref("Selectors/Row/Up", "UIAgingButton")],
        "m_spriteSetting": TREASURES, "m_layoutSpacing": CELL, **fitting(CELL, TABLE_ROOM)}],
        "children": [table_node(-2.6, [
            border_source(CELL), label_source(CELL), treasure("Treasure", CELL),
            {"name": "ColumnBand", "components": [{"type": "SpriteRenderer", "m_sprite": f"{PICTURES}/highlight", "m_drawMode": "Sliced",
                                                   "m_color": [0.91, 0.96, 0.99, 1], "m_sortingOrder": -9}]},
            {"name": "RowBand", "components": [{"type": "SpriteRenderer", "m_sprite": f"{PICTURES}/highlight", "m_drawMode": "Sliced",
                                                "m_color": [0.91, 0.96, 0.99, 1], "m_sortingOrder": -9}]},
            {"name": "Center", "components": [{"type": "SpriteRenderer", "m_sprite": f"{PICTURES}/highlight", "m_drawMode": "Sliced",
                                               "m_color": [1.0, 0.93, 0.6, 1], "m_sortingOrder": -8}]}]),
            {"name": "Selectors", "position": [5.2, -0.4, 0], "children": [selector("Column", 1.3), selector("Row", -1.3)]}]}
    return body


def reading():
    return {"text": "{position}", "voices": ["{row}", "common/106_common.ogg", "{column}"]}


def type_titles():
    titles = {case: {"text": f"おたからの  <style=em>ばしょ</style>を\n{LABEL_WORDS[t][0]}と  {LABEL_WORDS[t][1]}で  こたえてね",
                     "voices": [f"{header2(type_words(t))}.ogg"]} for t, case in TYPE_CASES.items()}
    titles["reading"] = reading()
    return titles


def ask_titles(phrase, words=None):
    return {"ask": {"text": "{position|em}" + phrase, "voices": ["{row}", "common/106_common.ogg", "{column}", f"{header2(words or phrase)}.ogg"]},
            "reading": reading()}


PHRASE_FIND = "に  ある  おたからを  えらんでね"
PHRASE_WHERE = "は  どこ  かな？"
PHRASE_WHICH = "に  おたからが  あるのは  どちら  かな？"
# A voice that opens on the particle は marks it {は} (spoken わ), as the other headers write it.
WHERE_WORDS = "{は}" + PHRASE_WHERE[1:]
@dataclass(frozen=True, kw_only=True)
class CoordinateWork(counting.RowWork):
    comment: str  # what its kind does
    cases: list  # its kind's title cases
    row_title: dict  # by case
    missions: list  # what its missions' tasks draw
    template: dict  # its kind's template body


WORKS = [
    CoordinateWork("number_coordinate_1", "NumberCoordinate1", "ばしょを\nこたえよう", "おたからの  ばしょを  もじと  すうじで  こたえよう",
                   name="NumberCoordinate1Controller",
                   comment="Read the treasure's position: pick its position text among positions of its row and column.",
                   cases=list(TYPE_CASES.values()) + ["reading"], row_title=type_titles(), missions=MISSIONS_READ, template=read_template()),
    CoordinateWork("number_coordinate_2", "NumberCoordinate2", "おたからを\nさがそう", "いわれた  ばしょに  ある  おたからを  えらぼう",
                   name="NumberCoordinate2Controller",
                   comment="Tap the treasure at the named position among treasures of its row and column.", cases=["ask", "reading"],
                   row_title=ask_titles(PHRASE_FIND), missions=MISSIONS_FIND, template=find_template()),
    CoordinateWork("number_coordinate_3", "NumberCoordinate3", "どちらの\nひょうかな", "いわれた  ばしょに  おたからが  ある  ひょうを  えらぼう", 3,
                   name="NumberCoordinate3Controller", comment="Tap the one of two tables whose treasure lies at the named position.",
                   cases=["ask", "reading"], row_title=ask_titles(PHRASE_WHICH), missions=MISSIONS_PANELS, template=panels_template()),
    CoordinateWork("number_coordinate_4", "NumberCoordinate4", "ばしょを\nさわろう", "いわれた  ばしょの  マスを  さわって  おたからを  みつけよう",
                   name="NumberCoordinate4Controller", comment="Tap the named cell of an empty table; the treasure pops up there.",
                   cases=["ask", "reading"], row_title=ask_titles(PHRASE_WHERE, WHERE_WORDS), missions=MISSIONS_CELLS,
                   template=cells_template()),
    CoordinateWork("number_coordinate_5", "NumberCoordinate5", "ばしょを\nあわせよう", "やじるしで  もじと  すうじを  えらんで  おたからの  ばしょに  あわせよう", 3,
                   name="NumberCoordinate5Controller",
                   comment="Step the column and row selectors to the treasure's cell; no wrong answer.",
                   cases=list(TYPE_CASES.values()) + ["reading"], row_title=type_titles(), missions=MISSIONS_SELECT,
                   template=select_template()),
]



def main():
    counting.ensure_category()
    TEMPLATES.mkdir(exist_ok=True)
    kinds, rows, catalogue = [], [], []
    for w in WORKS:
        work_id, kind = w.work_id, w.kind
        tasks = f"Master/work_{work_id}"
        save(ROOT / "Resources" / f"{tasks}.json", {
            "source": f"written for this project: the tasks of the coordinate work {work_id}; columns, rows, coordinate type (1-6) and "
                      "choice count (read by works 1 and 2 only), small tables of hiragana and numbers first (ids 1-50)",
            "m_all": task_rows(w.missions)})
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/coordinate-works.py.\n"
        counting.write_template(TEMPLATES / f"{kind}.template.json", head, w.template)
        kinds.append({"kind": kind, "comment": w.comment, "template": f"Work/Common/NumberCoordinate/{kind}",
                      "title": {"values": ["position", "row", "column"], "cases": w.cases},
                      "tables": {"tasks": "WorkNumberCoordinate1Master"}})
        rows.append(w.row(title=w.row_title, tables={"tasks": tasks}))
        catalogue.append(w.menu())
    write_kind_rows("number_coordinate.json", "The coordinate works: a table with labelled rows and columns and a treasure in one cell.\n"
                    "Written by scripts/counting-works/coordinate-works.py.", kinds, rows)
    write_work_rows(catalogue, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
