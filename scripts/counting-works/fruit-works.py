#!/usr/bin/env python3
"""Writes the fruit tables (folder number_fruit_table): their task table (Resources/Master/work_number_table_2.json),
the main colours of the fruit pictures (Resources/Master/common_sprite_main_color.json), the templates
(Resources/Work/Common/NumberTable/), the work rows (Resources/Work/Rows/number_fruit_table.json), catalogue,
mission, folder and title-voice rows and the header voices of their titles. Edit the tables below and run it
again; then run `counting.py`, `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/fruit-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, save, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "number_fruit_table"
TEMPLATES = ROOT / "Resources/Work/Common/NumberTable"
ROWS_FILE = "number_fruit_table.json"
TASKS = "Master/work_number_table_2"
COLORS = "Master/common_sprite_main_color"
INK = counting.INK
ref, title = counting.ref, counting.title

# The fruits of the tables (NumberTableUtils2::CommonSpriteIds) and the colour their cells take. The
# catalogue's colours of the three red fruits are nearly one; the strawberry is lighter and the cherry
# darker here, so two rows of any pair stay apart.
MAIN_COLORS = {
    "101": (0.898, 0.224, 0.208),  # りんご
    "102": (0.961, 0.604, 0.137),  # みかん
    "103": (0.969, 0.816, 0.220),  # ばなな
    "105": (0.969, 0.443, 0.557),  # いちご
    "109": (0.620, 0.086, 0.200),  # さくらんぼ
}

# Mission n of ten: the totals its tasks draw and the most fruits of one kind (the cells of a row).
# Every total splits into two different counts of at most MaxCount (T < 2 x MaxCount, T >= 3), so every
# screen can play every row; MaxCount >= 5 leaves two other count choices beside any count.
MISSIONS = [([3, 4], 5), ([4, 5], 5), ([5, 6], 5), ([5, 6, 7], 6), ([6, 7], 6), ([7, 8], 6), ([8, 9], 7), ([8, 9, 10], 7),
            ([9, 10, 11], 8), ([10, 11, 12], 8)]


def task_rows():
    # IsLarge alternates, so the more-or-fewer screens ask both within a mission.
    return [{"a": m * 5 + k + 1, "b": totals, "c": most, "d": k % 2 == 0} for m, (totals, most) in enumerate(MISSIONS) for k in range(5)]


BUILD_TITLE = title("くだものの  かずを  <style=em>かぞえて</style>  <style=em>ひょう</style>を  つくってね", counting.header_voice("くだものの  かずを  かぞえて  ひょうを  つくってね"))
READ_TITLE = title("<style=em>ひょう</style>を  みて  しつもんに  こたえてね", counting.header_voice("ひょうを  みて  しつもんに  こたえてね"))

CELL = 1.0
CREAM = [1.0, 0.96, 0.84, 1]


def text(name, position, size, rect, color=None, extra=()):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": "", "m_fontSize": size, "m_color": color or INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": 12}, *extra]}


def counting_number(name="Number", position=(0, 0.75), active=False):
    # The number that pops up over a counted fruit or cell.
    node = text(name, position, 6, (3, 2), [0.85, 0.21, 0.2, 1], [{"type": "CorrectNumberEffect"}])
    node["components"][0].update({"m_sortingOrder": 20, "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]})
    node["active"] = active
    return node


def cell_source(with_number):
    node = {"name": "CellSource", "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [0.84, 0.84], "m_sortingOrder": -4},
        {"type": "TweenScaleOneShot0To1"}, {"type": "TweenScaleOneShot1To0"}, {"type": "TweenSpriteCorrect"}]}
    if with_number:
        node["children"] = [counting_number(position=(0, 0))]
    return node


def background_source():
    # Cream frames: a white one would vanish on the page.
    return {"name": "BackgroundSource", "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [0.96, 0.96],
         "m_color": CREAM, "m_sortingOrder": -6}]}


def heading(name, y):
    return {"name": name, "position": [-1.4, y, 0], "scale": [0.42, 0.42, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "common_sprite/id101", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}


def number_row(y):
    return {"name": "Numbers", "position": [0, y, 0], "children": [text("NumberSource", (0, 0), 5, (1.0, 0.8), extra=[
        {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}])]}


def table(position, rows_gap, extra=()):
    # The table's rows start at their parents' origins: cells run to the right, headings on the left.
    numbers = number_row(rows_gap)
    numbers["children"][0]["active"] = False
    return {"name": "Table", "position": [position[0], position[1], 0], "children": [
        numbers, {"name": "Row0", "position": [0, 0, 0]}, {"name": "Row1", "position": [0, -rows_gap, 0]},
        heading("Heading0", 0), heading("Heading1", -rows_gap), *extra]}


def key(name, position, label):
    return {"name": name, "position": [position[0], position[1], 0], "scale": [0.62, 0.62, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 9},
        {"type": "BoxCollider2D", "m_size": [1.8, 1.8]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [{**text("Label", (0, 0.05), 9, (2.4, 1.6)), "components": [
            {"type": "TextMesh", "m_text": label, "m_fontSize": 9, "m_color": INK, "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.4, 1.6], "m_sortingOrder": 12}]}]}


def checkmark(scale, position):
    return {"name": "Checkmark", "active": False, "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


JUMP = {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3}
ROW_GAP = 1.25
FIELD_SPACING = 1.6

# The fruit field on top, the table under it; each row's minus and plus keys left of its heading.
TABLE_11 = {
    "name": "NumberTable11",
    "components": [{"type": "WorkVoicePlayerComponent"}, {
        "type": "NumberTable11Controller",
        "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
        "m_shapeSpriteRendererSource": ref("Field/FruitSource", "TweenSpriteCorrect"),
        "m_sampleNumberTextSource": ref("Table/Numbers/NumberSource", "TextMesh"),
        "m_upButtons": [ref(f"Table/Up{k}", "ButtonEvent") for k in range(2)],
        "m_downButtons": [ref(f"Table/Down{k}", "ButtonEvent") for k in range(2)],
        "m_sampleSpriteRenderers": [ref(f"Table/Heading{k}", "SpriteRenderer") for k in range(2)],
        "m_parents": [ref(f"Table/Row{k}") for k in range(2)],
        "m_cellSpriteRendererSource": ref("Table/CellSource", "SpriteRenderer"),
        "m_backgroundSpriteRendererSource": ref("Table/BackgroundSource", "SpriteRenderer"),
        "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
        "m_tweenJumpSetting": JUMP,
        "m_offsetTransform": ref("Table"),
        "m_shapeLayoutSpacing": FIELD_SPACING, "m_cellLayoutSpacing": CELL}],
    "children": [
        {"name": "Field", "position": [0, 2.0, 0], "children": [{"name": "FruitSource", "active": False, "components": [{"type": "TweenSpriteCorrect"}],
                                                                  "children": [{"name": "Picture", "scale": [0.55, 0.55, 1], "components": [
                                                                      {"type": "SpriteRenderer", "m_sprite": "common_sprite/id101", "m_sortingOrder": 5},
                                                                      {"type": "SetSpriteComponent"}]},
                                                                      counting_number(position=(0, 0.75))]}]},
        table((0, -1.65), ROW_GAP, [cell_source(False), background_source(),
                                   key("Down0", (-4.4, 0), "−"), key("Up0", (-3.0, 0), "+"),
                                   key("Down1", (-4.4, -ROW_GAP), "−"), key("Up1", (-3.0, -ROW_GAP), "+")]),
        checkmark(0.6, (8.0, -2.25)),
    ]}


def reading_fields(controller, button_source, extra=None):
    fields = {
        "type": controller,
        "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
        "m_sampleNumberTextSource": ref("Table/Numbers/NumberSource", "TextMesh"),
        "m_sampleSpriteRenderers": [ref(f"Table/Heading{k}", "SpriteRenderer") for k in range(2)],
        "m_parents": [ref(f"Table/Row{k}") for k in range(2)],
        "m_cellSpriteRendererSource": ref("Table/CellSource", "SpriteRenderer"),
        "m_backgroundSpriteRendererSource": ref("Table/BackgroundSource", "SpriteRenderer"),
        "m_questionText": ref("Question", "TextMesh"),
        "m_tweenJumpSetting": JUMP,
        "m_offsetTransform": ref("Table"),
        "m_answerButtonSource": button_source,
        "m_cellLayoutSpacing": CELL}
    fields.update(extra or {})
    return fields


def question():
    node = text("Question", (0, -1.0), 5, (17, 2.2))
    node["components"][0]["m_lineSpacing"] = 0
    return node


def number_key():
    # A numeral key without the dot block of the shared number button: on some key colours the dots
    # would not show.
    return {"name": "Source", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.8, 1.8]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "NumberButton", "m_button": ref("Buttons/Source", "ButtonEvent"), "m_numberText": ref("Buttons/Source/Numeral")}],
        "children": [
            {"name": "Panel", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 9},
                                              {"type": "SetColorComponent"}]},
            {**text("Numeral", (0, 0.05), 8, (12, 8)), "components": [
                {"type": "TextMesh", "m_text": "", "m_fontSize": 8, "m_color": INK, "m_horizontalAlignment": "Center",
                 "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [12, 8], "m_sortingOrder": 12}]},
            checkmark(0.4, (0.9, 0.8))]}


# The table on top, the question under it, the three number keys at the bottom.
FRUIT_NUMBER = {
    "name": "FruitTableNumber",
    "components": [{"type": "WorkVoicePlayerComponent"}, reading_fields(
        "FruitTableNumberCoreController", ref("Buttons/Source", "NumberButton"),
        {"m_correctNumberEffectSource": ref("Table/EffectSource", "CorrectNumberEffect"), "m_textButtonLayoutSpacing": 2.25})],
    "children": [
        table((0, 1.7), ROW_GAP, [cell_source(True), background_source(), counting_number("EffectSource", (0, 0))]),
        question(),
        {"name": "Buttons", "position": [0, -3.0, 0], "children": [number_key()]},
    ]}


def fruit_button():
    return {"name": "Source", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [2.2, 2.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}],
        "children": [
            {"name": "Plate", "scale": [1.2, 1.1, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 9}]},
            {"name": "Picture", "scale": [0.55, 0.55, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "common_sprite/id101", "m_sortingOrder": 12}, {"type": "SetSpriteComponent"}]},
            checkmark(0.4, (0.95, 0.8))]}


# The same table and question; the two fruits as the answer keys.
FRUIT_FRUIT = {
    "name": "FruitTableFruit",
    "components": [{"type": "WorkVoicePlayerComponent"}, reading_fields(
        "FruitTableFruitCoreController", ref("Buttons/Source", "ButtonEvent"), {"m_textButtonLayoutSpacing": 3.0})],
    "children": [
        table((0, 1.7), ROW_GAP, [cell_source(True), background_source()]),
        question(),
        {"name": "Buttons", "position": [0, -3.0, 0], "children": [fruit_button()]},
    ]}

# The kinds: (kind, core, template, what it is, params, template body)
KINDS = [
    ("NumberTable11", "NumberTable11Controller", "NumberTable11", "Build the table of two fruits with each row's plus and minus keys; "
     "judged 1 s after the last change, a wrong table is no miss.", {}, TABLE_11),
    ("FruitTableNumber", "FruitTableNumberCoreController", "FruitTableNumber", "A finished table of two fruits and a number question: how many of one "
     "fruit (count, equal counts allowed) or how many more or fewer (difference, the task row's IsLarge). text: the question, {fruit} the asked "
     "fruit, or {first} {second} {word} with more or fewer as the word.",
     {"question": {"type": "choice", "choices": ["count", "difference"]}, "text": {"type": "string"},
      "more": {"type": "string", "default": ""}, "fewer": {"type": "string", "default": ""}}, FRUIT_NUMBER),
    ("FruitTableFruit", "FruitTableFruitCoreController", "FruitTableFruit", "A finished table of two different counts, answered with a fruit: the one "
     "with more or fewer (more_or_fewer, the task row's IsLarge; {word} in the text) or the one with the count the question names (count; {count} "
     "in the text, shown as the count text).",
     {"question": {"type": "choice", "choices": ["more_or_fewer", "count"]}, "text": {"type": "string"},
      "more": {"type": "string", "default": ""}, "fewer": {"type": "string", "default": ""}, "count": {"type": "string", "default": ""}},
     FRUIT_FRUIT),
]

@dataclass(frozen=True, kw_only=True)
class FruitWork(counting.RowWork):
    params: dict
    row_title: dict


WORKS = [
    FruitWork("number_table_11", "NumberTable11", "くだものの\nひょうを  つくろう", "くだものを  かぞえて  ひょうに  いろを  ぬろう", name="NumberTable11Controller",
              params={}, row_title=BUILD_TITLE),
    FruitWork("number_table_12", "FruitTableNumber", "くだものは\nなんこ", "ひょうを  みて  くだものの  かずを  こたえよう", name="NumberTable12Controller",
              params={"question": "count", "text": "{fruit}は  なんこ？"}, row_title=READ_TITLE),
    FruitWork("number_table_13", "FruitTableFruit", "おおいのは\nどっち", "ひょうを  みて  おおい  くだものや  すくない  くだものを  えらぼう",
              name="NumberTable13Controller",
              params={"question": "more_or_fewer", "text": "{word}のは  どっち？", "more": "おおい", "fewer": "すくない"}, row_title=READ_TITLE),
    FruitWork("number_table_14", "FruitTableFruit", "その  かずの\nくだものは", "ひょうを  みて  いわれた  かずの  くだものを  えらぼう", name="NumberTable14Controller",
              params={"question": "count", "text": "かずが  {count}の  くだものは？", "count": "{count}こ"},
              row_title=READ_TITLE),
    FruitWork("number_table_15", "FruitTableNumber", "いくつ\nちがうかな", "ひょうを  みて  かずの  ちがいを  こたえよう", name="NumberTable15Controller",
             
              params={"question": "difference", "text": "{first}は  {second}より\nなんこ  {word}  かな？", "more": "おおい", "fewer": "すくない"},
              row_title=READ_TITLE),
]


def write_rows():
    kinds = [{"kind": kind, "comment": comment, "template": f"Work/Common/NumberTable/{template}", "params": params,
              "tables": {"tasks": "WorkNumberTable2Master", "colors": "CommonSpriteMainColorMaster"}, "title": {"values": []}}
             for kind, _, template, comment, params, _ in KINDS]
    rows = [w.row(params=w.params, tables={"tasks": TASKS, "colors": COLORS}, title=w.row_title) for w in WORKS]
    write_kind_rows(ROWS_FILE, "The fruit tables as rows: the build screen, and the reading screen answered with a number or with a fruit.\n"
                    "Written by scripts/counting-works/fruit-works.py.", kinds, rows)


def main():
    counting.ensure_category()
    save(ROOT / "Resources" / f"{TASKS}.json", {
        "source": "written for this project: the tasks of the fruit tables; mission n of ten draws totals rising with n, "
                  "each splitting into two different counts of at most the row's largest count (ids 1-50)",
        "m_all": task_rows()})
    save(ROOT / "Resources" / f"{COLORS}.json", {
        "source": "written for this project: the main colour of each fruit picture of the fruit tables",
        "m_all": [{"a": sprite_id, "b": {"r": r, "g": g, "b": b, "a": 1.0}} for sprite_id, (r, g, b) in MAIN_COLORS.items()]})
    TEMPLATES.mkdir(exist_ok=True)
    for kind, _, template, _, _, body in KINDS:
        head = f"// The task of the fruit table kind {kind}. Written by scripts/counting-works/fruit-works.py.\n"
        counting.write_template(TEMPLATES / f"{template}.template.json", head, body)
    write_rows()
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
