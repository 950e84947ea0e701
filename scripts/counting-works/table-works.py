#!/usr/bin/env python3
"""Writes the shape-and-colour table works (folder number_table): their task, count-pattern and wired-shape
tables (Resources/Master/work_number_table_1*.json), templates and wire material (Resources/Work/Common/NumberTable/),
work rows (Resources/Work/Rows/number_table.json), catalogue, mission, folder and title-voice rows and the header
voices of their titles. Edit the tables below and run it again; then run `master_content_build Resources`,
`scripts/picture-maker/make-catalogue.py` and `scripts/counting-works/counting.py`.

    scripts/counting-works/table-works.py
"""
import itertools
import json
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import MASTER, ROOT, load, save, write_kind_rows, write_work_rows  # noqa: E402

ref, INK, title, header = counting.ref, counting.INK, counting.title, counting.header_voice
TEMPLATES = ROOT / "Resources/Work/Common/NumberTable"
TEMPLATE_PATH = "Work/Common/NumberTable"


# ---- Task tables ----------------------------------------------------------------------------------
# The totals of missions 1 to 10, one per task. The works with a shape field stay within twelve shapes
# (a 4 x 3 grid); the tables read without shapes go up to twenty. Every total is at least 5: four equal
# counts are no pattern (the colour headings could not be told apart), and 4 allows only 1, 1, 1, 1.
FIELD_TOTALS = [[5, 5, 6, 5, 6], [6, 6, 7, 6, 7], [7, 7, 8, 7, 8], [8, 8, 7, 8, 9], [8, 9, 9, 8, 9],
                [9, 10, 9, 10, 9], [10, 10, 11, 10, 11], [10, 11, 11, 12, 11], [11, 12, 12, 11, 12], [12, 12, 12, 12, 12]]
READ_TOTALS = [[5, 6, 6, 7, 7], [7, 8, 8, 9, 9], [9, 10, 10, 11, 11], [11, 12, 12, 13, 13], [12, 13, 14, 14, 15],
               [14, 15, 15, 16, 16], [15, 16, 17, 17, 18], [16, 17, 18, 18, 19], [17, 18, 19, 19, 20], [18, 19, 20, 20, 20]]
MAX_COUNT = 9  # three different number choices need the count within 1 to 9
MAX_FIELD_COUNT = 6  # no cell outweighs the field


def task_rows(totals):
    return [{"a": m * 5 + k + 1, "b": total} for m, mission in enumerate(totals) for k, total in enumerate(mission)]


def pattern_rows():
    """Every way to share each total among four cells, largest count first (the screens shuffle them), never
    four equal counts; the totals of the shape fields keep each count within MAX_FIELD_COUNT."""
    field = {t for m in FIELD_TOTALS for t in m}
    rows = []
    for total in sorted(field | {t for m in READ_TOTALS for t in m}):
        limit = MAX_FIELD_COUNT if total in field else MAX_COUNT
        for counts in sorted({tuple(sorted(p, reverse=True)) for p in itertools.product(range(1, limit + 1), repeat=4) if sum(p) == total},
                             reverse=True):
            if len(set(counts)) > 1:
                # The derived columns are stored: the counts, those found once, and whether there are any.
                once = [c for c in counts if counts.count(c) == 1]
                rows.append({"a": total, "b": counts[0], "c": counts[1], "d": counts[2], "e": counts[3], "a1": list(counts), "a2": once,
                             "a3": bool(once)})
    return rows


def wired_rows():
    """The first picture of each shape type, keyed on its fill so the whole shape takes the tint."""
    colours = {r["path"]: r["color"] for r in load(ROOT / "Resources/Pictures/manifest.json")["pictures"] if "color" in r}
    rows, seen = [], set()
    for r in load(MASTER / "shape_sprite.json")["m_all"]:
        if r["b"] in seen:
            continue
        seen.add(r["b"])
        code = colours[f"Sprites/shape_sprite/{r['c']}"].lstrip("#")
        rgb = [round(int(code[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)]
        rows.append({"a": r["a"], "b": {"r": rgb[0], "g": rgb[1], "b": rgb[2], "a": 1.0}, "c": 0.35})
    return rows


# ---- Templates ------------------------------------------------------------------------------------
CREAM = [1.0, 0.97, 0.88, 1]
FRAME = [0.55, 0.63, 0.78, 1]


def text(name, position, size, rect, value="", extra=(), color=None, order=12, active=True):
    return {"name": name, "active": active, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": color or INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 3,
         "m_fontSizeMax": size, "m_rectSize": list(rect), "m_sortingOrder": order}, *extra]}


def panel(name, size, color, order, position=(0, 0), extra=()):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}, *extra]}


def checkmark(position, scale=0.4):
    return {"name": "Checkmark", "active": False, "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def border():
    # A cream cell in a blue-grey frame, so it shows on the white page.
    return {**panel("Border", (1.85, 1.35), FRAME, 1), "active": False, "children": [panel("Inner", (1.65, 1.15), CREAM, 2)]}


def count_cell(tappable):
    # The number of a cell: its text takes the count, the "？", the red mark and the feedback.
    extra = [{"type": "BoxCollider2D", "m_size": [1.8, 1.3]}, {"type": "ButtonEvent"}] if tappable else []
    cell = text("Count", (0, 0), 9, (1.6, 1.2), extra=[{"type": "SetTextComponent"}, {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"},
                                                     {"type": "TweenScaleOneShot0To1"}, *extra], active=False)
    cell["children"] = [checkmark((0.6, 0.35), 0.3)]
    return cell


def headings():
    return [
        # A shape's name, not a colour's: keyed whole by the wire material, it is drawn in ink.
        {"name": "RowHeading", "active": False, "scale": [0.42, 0.42, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_color": INK, "m_sortingOrder": 3}, {"type": "UITweenJumpOneShot"}]},
        text("ColumnHeading", (0, 0), 8, (1.7, 0.9), extra=[{"type": "UITweenJumpOneShot"}], active=False),
    ]


def table(position, scale, tappable=False, boxes=False):
    children = [border(), count_cell(tappable), *headings()]
    if boxes:
        # The box the colour's card is dropped in, over its column's heading.
        children.append({**panel("Box", (1.9, 1.05), FRAME, 1, extra=[{"type": "BoxCollider2D", "m_size": [1.6, 1.1]}, {"type": "DropComponent"}]),
                         "active": False, "children": [panel("Inner", (1.72, 0.87), [1, 1, 1, 1], 2)]})
    return {"name": "Table", "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "children": children}


def shape():
    # One shape of the field: the wire material keys its fill, so the whole picture takes the colour.
    return {"name": "Shape", "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"},
        {"type": "SetMaterialComponent"}, {"type": "SetColorComponent"}],
        "children": [{"name": "Number", "active": False, "position": [0, 0.2, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": 12, "m_color": [0.85, 0.21, 0.2, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3, 2.5], "m_sortingOrder": 20,
             "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]}, {"type": "CorrectNumberEffect"}]}]}


def field(position):
    # The row's scale goes on Field; the holder sizes the shapes, which pop in to full size.
    return [
        {**panel("FieldArea", (8.8, 8.2), [1.0, 0.98, 0.93, 1], -2, position)},
        {"name": "Field", "position": [position[0], position[1], 0], "children": [{"name": "Holder", "scale": [0.62, 0.62, 1], "children": [shape()]}]},
    ]


def answer_button(path, size, color_setter=False):
    name = path.rsplit("/", 1)[-1]
    label = text("Text", (0, 0), 9, (size[0] - 0.3, size[1] - 0.2), extra=[{"type": "SetColorComponent"}] if color_setter else [])
    return {"name": name, "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": list(size)}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(f"{path}/Text", "TextMesh"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")},
        {"type": "TweenSpriteCorrect"}],
        "children": [panel("Plate", size, CREAM, 1), label, checkmark((size[0] / 2 - 0.25, size[1] / 2 - 0.2), 0.35)]}


def card():
    # A colour's name on a cream plate; every part fades once the card is placed.
    fade = {"type": "TweenFadeOutOneShot"}
    return {"name": "Card", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"},
        {"type": "DraggableTextCard", "m_collider2D": ref("Cards/Card/Plate", "BoxCollider2D"), "m_dragComponent": ref("Cards/Card", "DragComponent"),
         "m_sortingGroup": ref("Cards/Card", "SortingGroup"), "m_tweenSpriteCorrect": ref("Cards/Card/Plate", "TweenSpriteCorrect"),
         "m_baseSpriteRenderer": ref("Cards/Card/Plate", "SpriteRenderer"), "m_boaderSpriteRenderer": ref("Cards/Card/Plate/Border", "SpriteRenderer"),
         "m_shadowSpriteRenderer": ref("Cards/Card/Shadow", "SpriteRenderer"), "m_nameText": ref("Cards/Card/Plate/Name", "TextMesh")}],
        "children": [
            {"name": "Shadow", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2.4, 1.3],
                 "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
                {"type": "DragShadow", "m_spriteRenderer": ref("Cards/Card/Shadow", "SpriteRenderer")}, fade]},
            {"name": "Plate", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2.4, 1.3],
                 "m_color": FRAME, "m_sortingOrder": 21},
                {"type": "BoxCollider2D", "m_size": [2.4, 1.3]}, {"type": "TweenSpriteCorrect"}, fade],
             "children": [
                 {"name": "Border", "components": [
                     {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2.15, 1.05],
                      "m_color": CREAM, "m_sortingOrder": 22}, fade]},
                 {"name": "Name", "components": [
                     {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center",
                      "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 3,
                      "m_fontSizeMax": 7, "m_rectSize": [2.05, 1.0], "m_sortingOrder": 23}, fade]}]}]}


JUMP = {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3}
SCALES = [1.0, 1.0, 1.0, 0.9]


def controller(kind, fields):
    return {"type": f"{kind}Controller", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
            "m_borderSpriteRendererSource": ref("Scale/Table/Border", "SpriteRenderer"),
            "m_countTextSource": ref("Scale/Table/Count", "SetTextComponent"),
            "m_headerSpriteRendererSource": ref("Scale/Table/RowHeading", "SpriteRenderer"),
            "m_nameTextSource": ref("Scale/Table/ColumnHeading", "TextMesh"), "m_dummyTransform": ref("Dummy", "UITweenJumpOneShot"),
            "m_scaleParent": ref("Scale"), "m_materialSource": f"{TEMPLATE_PATH}/WiredShape", **fields}


def field_fields():
    return {"m_commonSpriteRendererSource": ref("Field/Holder/Shape", "SetSpriteComponent"),
            "m_scaleTransform": ref("Field"), "m_commonSpriteLayoutSpacing": 3.4, "m_scales": SCALES, "m_tweenJumpSetting": JUMP}


def screen(kind, fields, children, table_node):
    # Scale holds the table while the screen is built; its children move up to the root at the end.
    return {"name": kind, "components": [{"type": "WorkVoicePlayerComponent"}, controller(kind, fields)],
            "children": [{"name": "Dummy", "components": [{"type": "UITweenJumpOneShot"}]},
                         {"name": "Scale", "children": [table_node]}, *children]}


# The shapes on the left, the table on the right with three number buttons under it.
TABLE_1 = screen("NumberTable1", {**field_fields(), "m_textButtonSource": ref("Buttons/Button", "ClickableCharacterText"),
                                  "m_textButtonLayoutSpacing": 2.4},
                 [*field((-4.7, 0.0)), {"name": "Buttons", "position": [4.6, -3.0, 0], "children": [answer_button("Buttons/Button", (2.0, 1.6))]}],
                 table((4.9, 0.9), 1.3))
# The shapes on the left, the table on the right; its cells are the buttons.
TABLE_2 = screen("NumberTable2", field_fields(), field((-4.7, 0.0)), table((4.9, -0.3), 1.5, tappable=True))
# The table on the left, three number buttons in a column on the right.
TABLE_3 = screen("NumberTable3", {"m_textButtonSource": ref("Buttons/Button", "ClickableCharacterText"), "m_textButtonLayoutSpacing": 2.2},
                 [{"name": "Buttons", "position": [5.2, 0.0, 0], "children": [answer_button("Buttons/Button", (2.2, 1.8))]}],
                 table((-2.2, -0.6), 1.8))
# The table above, the two colour-and-shape buttons in a row under it.
TABLE_4 = screen("NumberTable4", {"m_textButtonSource": ref("Buttons/Button", "ClickableCharacterText"), "m_textButtonLayoutSpacing": 6.8},
                 [{"name": "Buttons", "position": [0.0, -3.1, 0], "children": [answer_button("Buttons/Button", (6.2, 1.6), color_setter=True)]}],
                 table((0.4, 0.9), 1.4))
# The shapes on the left, the table with its two boxes on the right, the two cards under it.
TABLE_5 = screen("NumberTable5", {**field_fields(), "m_dropComponentSource": ref("Scale/Table/Box", "DropComponent"),
                                  "m_textCardSource": ref("Cards/Card", "DraggableTextCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                                  "m_textCardLayoutSpacing": 3.0},
                 [*field((-4.7, 0.0)), {"name": "Cards", "position": [4.6, -3.1, 0], "children": [card()]},
                  {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}],
                 table((4.9, 0.9), 1.3, boxes=True))

# The wired rows key the headings' pictures, and the field's where there is one.
SHAPE_TABLES = {"tasks": "WorkNumberTable1Master", "patterns": "WorkNumberTable1PatternMaster, the four counts of a table by total",
                "wired": "WorkWiredShapeSpritePatternMaster, the fill of each shape picture"}

TABLE_1_TITLE = title("<style=em>ひょう</style>の  <style=em>？</style> に  はいる  すうじを  えらんでね", header("ひょうの  「はてな」に  はいる  すうじを  えらんでね"))
TABLE_2_TITLE = title("<style=em>ひょう</style>の  なかの\n<style=em>まちがっている  すうじ</style>を  えらんでね", header("ひょうの  なかの  まちがっている  すうじを  えらんでね"))
TABLE_3_TITLE = title("{color}の  {shape}は  なんこ  かな？", "{color}", "common/106_common.ogg", "{shape}", header("{は}  なんこ  かな？"))
TABLE_4_TITLE = title("かずが  {count|em} の  いろと  かたちを  えらんでね", header("かずが"), "{count}", header("の  いろと  かたちを  えらんでね"))
TABLE_5_TITLE = title("<style=em>ひょう</style>の  □  に  はいる  <style=em>いろの  なまえ</style>を\nゆびで  うごかしてね", header("ひょうの  しかくに  はいる  いろの  なまえを  ゆびで  うごかしてね"))

# The words of a colour-and-shape button ({color}: the colour's short name, {shape}: the shape's name).
KIND_PARAMS = {"NumberTable4": {"choice": {"type": "string"}}}
ROW_PARAMS = {"NumberTable4": {"choice": "{color}の  {shape}"}}

@dataclass(frozen=True, kw_only=True)
class TableWork(counting.RowWork):
    template: dict  # its kind's template body
    totals: list  # the totals its missions' tasks draw
    row_title: dict
    values: list  # the kind's title values
    comment: str  # what its kind is


WORKS = [
    TableWork("number_table_1", "NumberTable1", "？の  かずを\nえらぼう", "ひょうの  ？に  はいる  かずを  かたちを  かぞえて  えらぼう", name="NumberTable1Controller",
              template=TABLE_1, totals=FIELD_TOTALS, row_title=TABLE_1_TITLE, values=[],
              comment="Count the shapes of the cell showing ？ and pick its number among three."),
    TableWork("number_table_2", "NumberTable2", "まちがいを\nみつけよう", "ひょうの  まちがっている  かずを  みつけよう", name="NumberTable2Controller",
              template=TABLE_2, totals=FIELD_TOTALS, row_title=TABLE_2_TITLE, values=[],
              comment="Tap the cell whose number is one off its shapes."),
    TableWork("number_table_3", "NumberTable3", "ひょうを\nよもう", "いろと  かたちの  かずを  ひょうから  よもう", name="NumberTable3Controller", template=TABLE_3,
              totals=READ_TOTALS, row_title=TABLE_3_TITLE, values=["color", "shape"],
              comment="Read the cell of the named colour and shape and pick its number among three ({color}: the colour, {shape}: the shape)."),
    TableWork("number_table_4", "NumberTable4", "かずから\nさがそう", "かずを  みて  いろと  かたちを  えらぼう", name="NumberTable4Controller", template=TABLE_4,
              totals=READ_TOTALS, row_title=TABLE_4_TITLE, values=["count"],
              comment="Find the cell of a count found once and pick its colour and shape among two ({count}: the count)."),
    TableWork("number_table_5", "NumberTable5", "いろの\nなまえを  いれよう", "ひょうの  マスに  いろの  なまえを  いれよう", name="NumberTable5Controller",
              template=TABLE_5, totals=FIELD_TOTALS, row_title=TABLE_5_TITLE, values=[],
              comment="Drag each colour's name onto the column its counts belong to."),
]


def save_table(name, rows, what):
    save(MASTER / f"{name}.json", {"source": f"written for this project: {what}", "m_all": rows})


def main():
    counting.ensure_category()
    for w in WORKS:
        n = w.work_id.rsplit("_", 1)[1]
        save_table(f"work_number_table_1_{n}", task_rows(w.totals), f"the totals of the tasks of {w.work_id} (ids 1-50), rising with the mission")
    save_table("work_number_table_1_pattern", pattern_rows(), "every way to share a total among the four cells of a table, no four equal")
    save_table("work_number_table_1_wired", wired_rows(), "the fill of the first picture of each shape type, keyed by the wire material")

    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for w in WORKS:
        counting.write_template(TEMPLATES / f"{w.kind}.template.json",
                                f"// The task of the work {w.work_id}. Written by scripts/counting-works/table-works.py.\n", w.template)
    (TEMPLATES / "WiredShape.material.json").write_text(json.dumps({"shader": "MyProject/WiredLines", "blend": "Alpha"}, indent=1) + "\n",
                                                         encoding="utf-8")

    kinds, rows = [], []
    for w in WORKS:
        kind, n = w.kind, w.work_id.rsplit("_", 1)[1]
        tables = {"tasks": f"Master/work_number_table_1_{n}", "patterns": "Master/work_number_table_1_pattern",
                  "wired": "Master/work_number_table_1_wired"}
        kinds.append({"kind": kind, "comment": w.comment, "template": f"{TEMPLATE_PATH}/{kind}", **({"params": KIND_PARAMS[kind]} if kind in KIND_PARAMS else {}),
                      "tables": SHAPE_TABLES, "title": {"values": w.values}})
        rows.append(w.row(**({"params": ROW_PARAMS[kind]} if kind in ROW_PARAMS else {}), tables=tables, title=w.row_title))
    write_kind_rows("number_table.json", "The shape-and-colour table works as rows, a kind per screen. Written by scripts/counting-works/table-works.py.",
                    kinds, rows)
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, "number_table", counting.FOLDER_TITLES["number_table"])
    counting.order_folders()


if __name__ == "__main__":
    main()
