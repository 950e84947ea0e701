#!/usr/bin/env python3
"""Writes the first counting-selection works: the same-count works (folder number_same_count), the first two
select-the-number works (folder number_select_number, shared) and the select-by-count works (folder
number_select_count). Their task tables, templates (Resources/Work/Common/NumberSameCount, NumberSelect,
NumberSelectCount), kinds and work rows (Resources/Work/Rows/number_same_count.json, number_select_number.json,
number_select_count.json), catalogue, pattern, mission, folder and voice rows. Edit the tables below and run it
again; then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/select-works.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, save, script_module, task_ids, write_kind_rows, write_work_rows  # noqa: E402
from work_rows import by_number  # noqa: E402

import counting  # noqa: E402
count_works = script_module(Path(__file__).with_name("count-works.py"))
INK, ref, title = counting.INK, counting.ref, counting.title
text = count_works.text


picture_source = count_works.picture_source
CREAM = [1.0, 0.97, 0.88, 1]
OUT_CUBIC = 9  # the ease's place in Platform::Ease


def header(words):
    return counting.header_voice(words, "work_header")


header2 = counting.header_voice


def checkmark(position, scale=0.45):
    return {"name": "Checkmark", "active": False, "position": list(position) + [0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def frame(name, position, size, color=CREAM, order=-10, extra=()):
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}, *extra]}


def grid(column, row):
    return {"column": column, "row": row}


def dots(name, position, scale=1.0):
    return {"template": "Work/Common/NumberDot/NumberDotLayout", "name": name, "position": list(position) + [0], "scale": [scale, scale, 1]}


def labelled(node, words):
    node["components"][0]["m_text"] = words
    return node


def answer_key(path, label, x, extra_components=()):
    # A keypad-key answer: it hops, shakes and shows its checkmark.
    return {"name": path.rsplit("/", 1)[-1], "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"}, *extra_components, {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     labelled(text("Label", (0, 0), (3.6, 1.6), 7), label),
                     checkmark((1.6, 0.6), 0.4)]}


def numeral(name, position, font=11):
    # The asked number with its dots below; the numeral hops after the count.
    return {"name": name, "position": list(position) + [0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
        frame("Frame", (0, -0.3), (3.4, 4.0), [1.0, 0.93, 0.78, 1], 1),
        text("Number", (0, 0.5), (3, 2.2), font),
        dots("Dots", (0, -1.4), 1.2)]}


# ---- Same count -----------------------------------------------------------------------------------
SAME_TASKS = {1: "Master/work_number_same_count_1", 2: "Master/work_number_same_count_2"}
SAME_NUMBERS = {1: "Master/work_number_same_count_1_number", 2: "Master/work_number_same_count_2_number"}
# Per mission: (groups, counts a task draws from); at least two different counts, at most ten, each with a
# layout in its screen's grid. Work 1 keeps to two groups, work 2 mixes in three.
SAME_MISSIONS = {
    1: [(2, [1, 2]), (2, [1, 2, 3]), (2, [2, 3, 4]), (2, [3, 4, 5]), (2, [1, 2, 3, 4, 5]),
        (2, [4, 5, 6]), (2, [5, 6, 7]), (2, [6, 7, 8]), (2, [7, 8, 9, 10]), (2, [5, 6, 7, 8, 9, 10])],
    2: [(3, [1, 2]), (3, [1, 2, 3]), (3, [2, 3, 4]), (3, [3, 4, 5]), (3, [1, 2, 3, 4, 5]),
        (3, [4, 5, 6]), (3, [5, 6, 7]), (3, [6, 7, 8]), (3, [6, 7, 8, 9]), (3, [7, 8, 9, 10])],
}
# The four screens: (groups, all counts 5 or less, group x places, grid, spacing, picture scale).
SAME_CORES = [(2, True, (-4.6, 4.6), (3, 3), 2.0, 0.75), (2, False, (-4.6, 4.6), (4, 3), 1.7, 0.6),
              (3, True, (-6.1, 0.0, 6.1), (3, 3), 1.6, 0.6), (3, False, (-6.1, 0.0, 6.1), (4, 3), 1.3, 0.48)]
# The rows of the close: the slot spacing by the pictures' size, the row spacing by the groups.
SAME_ROW_SPACINGS = [(1.9, 2.2), (1.45, 2.2), (1.6, 1.9), (1.3, 1.9)]


def same_rows(work):
    tasks, numbers = [], []
    for mission, (groups, counts) in enumerate(SAME_MISSIONS[work], start=1):
        for task_id in task_ids(mission):
            tasks.append({"a": task_id, "b": groups})
            numbers.append({"a": task_id, "b": counts})
    return tasks, numbers


def same_panel(path, x, width, scale):
    source = picture_source(f"{path}/Source")
    source["children"][0]["scale"] = [scale, scale, 1]
    return {"name": path.rsplit("/", 1)[-1], "position": [x, 0.6, 0], "components": [
        {"type": "NumberSameCount1NumberPanel", "m_spriteButtonSource": ref(f"{path}/Source", "SpriteButtonWithNumberSimple")}],
        # The frame fades out as the pictures glide into their rows.
        "children": [frame("Frame", (0, 0), (width, 6.2), order=-10, extra=[{"type": "TweenFadeOutOneShot"}]), source]}


def same_core(index):
    groups, _small, xs, (column, row), spacing, scale = SAME_CORES[index]
    name = f"Core{index}"
    width = 8.4 if groups == 2 else 5.8
    return {"name": name, "active": False, "components": [{
        "type": "NumberSameCount1CoreController",
        "m_numberPanels": [ref(f"{name}/Panel{i + 1}", "NumberSameCount1NumberPanel") for i in range(groups)],
        "m_tweenCorrect": ref(f"{name}/TweenCorrect", "NumberSameCount1TweenCorrect"), "m_layoutSpacing": spacing,
        "m_maxColumnRowData": grid(column, row)}],
        "children": [same_panel(f"{name}/Panel{i + 1}", x, width, scale) for i, x in enumerate(xs)] + [
            {"name": "TweenCorrect", "components": [{
                "type": "NumberSameCount1TweenCorrect", "m_parent": ref(f"{name}/Rows"),
                "m_tweenFadeInOneShot": ref(f"{name}/Rows/Backdrop", "TweenFadeInOneShot"), "m_moveDuration": 0.4, "m_moveEase": OUT_CUBIC,
                "m_moveDelay": 0.05, "m_layoutSpacing": list(SAME_ROW_SPACINGS[index])}]},
            {"name": "Rows", "position": [0, 0.6, 0], "children": [
                frame("Backdrop", (0, 0), (17.0, 6.4), [0.93, 0.96, 1.0, 0], -20, [{"type": "TweenFadeInOneShot"}])]}]}


SAME = {
    "name": "NumberSameCount1",
    "components": [{"type": "NumberSameCount1Controller", "m_coreControllers": [ref(f"Core{i}", "NumberSameCount1CoreController") for i in range(4)],
                    "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton")}],
    "children": [same_core(i) for i in range(4)] + [
        {"name": "Answers", "position": [0, -3.3, 0], "children": [
            answer_key("Answers/Same", "おなじ", -2.4, [{"type": "SameButton", "m_button": ref("Answers/Same", "ButtonEvent")}]),
            answer_key("Answers/Different", "ちがう", 2.4, [{"type": "DifferentButton", "m_button": ref("Answers/Different", "ButtonEvent")}])]}],
}


# ---- Select the number ----------------------------------------------------------------------------
SELECT_TASKS = {1: "Master/work_number_select_number_1", 2: "Master/work_number_select_number_2"}
# Work 1 (tap the numeral): two choices while a row holds three numbers or fewer, four from four numbers on.
SELECT1_MISSIONS = [[1, 2], [1, 2, 3], [2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4, 5], [3, 4, 5, 6], [4, 5, 6, 7], [5, 6, 7, 8],
                    [6, 7, 8, 9, 10], [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]]
# Work 2 (two groups, two cards): at most ten pictures a group.
SELECT2_MISSIONS = [[1, 2], [1, 2, 3], [2, 3, 4], [3, 4, 5], [1, 2, 3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9, 10],
                    [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]]
# Index 0 six pictures and more, 1 five and fewer.
SELECT1_GRIDS = [grid(5, 3), grid(3, 3)]


def number_button(k, x):
    return {"template": "Work/Common/NumberButton/NumberButton", "name": f"Button{k}", "position": [x, 0, 0],
            "children": [{**checkmark((0.9, -0.8), 0.4)}]}


SELECT1 = {
    "name": "NumberSelect1",
    "components": [{"type": "NumberSelect1Controller", "m_spriteButtonSource": ref("Pictures/Source", "SpriteButtonWithNumberSimple"),
                    "m_numberButtons": [ref(f"Buttons/Button{k}", "NumberButton") for k in range(1, 5)],
                    "m_spriteScales": [0.62, 0.8], "m_spriteLayoutSpacings": [1.6, 2.0], "m_maxColumnRowDatas": SELECT1_GRIDS}],
    "children": [
        frame("Frame", (0, 1.0), (12.4, 6.0)),
        {"name": "Pictures", "position": [0, 1.0, 0], "children": [picture_source("Pictures/Source")]},
        {"name": "Buttons", "position": [0, -3.1, 0], "children": [number_button(k, x) for k, x in ((1, -3.3), (2, -1.1), (3, 1.1), (4, 3.3))]},
    ],
}


def select2_panel():
    path = "Panels/PanelSource"
    return {"name": "PanelSource", "active": False, "components": [
        {"type": "NumberSelect2NumberPanel", "m_spriteButtonSource": ref(f"{path}/Pictures/Source", "SpriteButtonWithNumberSimple"),
         "m_spriteParent": ref(f"{path}/Pictures"), "m_dropComponent": ref(f"{path}/Drop", "DropComponent")}],
        "children": [
            frame("Frame", (1.6, 0), (13.0, 3.6)),
            {"name": "Pictures", "position": [-0.6, 0, 0], "children": [picture_source(f"{path}/Pictures/Source")]},
            # Under the cards (sorted from 5): a card put on the box shows on it, not behind it.
            {"template": "Work/Common/DragAndDrop/DropArea", "name": "Drop", "position": [6.4, 0, 0], "scale": [0.8, 0.8, 1],
             "overrides": [{"component": "SpriteRenderer", "fields": {"m_sortingOrder": 2}}]}]}


def select2_card():
    return {"template": "Work/Common/Draggable/DraggableNumberCard", "name": "CardSource", "active": False,
            "overrides": [{"path": "Plate", "component": "SpriteRenderer", "fields": {"m_color": [1.0, 0.93, 0.78, 1]}}]}


SELECT2 = {
    "name": "NumberSelect2",
    "components": [{"type": "NumberSelect2Controller", "m_numberPanelSource": ref("Panels/PanelSource", "NumberSelect2NumberPanel"),
                    "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                    "m_numberPanelLayoutSpacings": 4.1, "m_numberCardLayoutSpacings": 2.6,
                    "m_spriteButtonScales": [0.5, 0.38], "m_spriteButtonLayoutSpacings": [1.5, 1.15]}],
    "children": [
        {"name": "Panels", "position": [-2.2, 0.1, 0], "children": [select2_panel()]},
        {"name": "Cards", "position": [7.6, 0.1, 0], "children": [select2_card()]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ],
}


# ---- Select by count ------------------------------------------------------------------------------
COUNT1_TASKS = "Master/work_number_select_count_1"
BOX_COUNT_TASKS = "Master/work_number_box_count_1"
COUNT3_TASKS = "Master/work_number_select_count_3"
# Is it this number: the asked number and the shown count come from the row.
COUNT1_MISSIONS = [[1, 2], [1, 2, 3], [2, 3, 4], [3, 4, 5], [1, 2, 3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9, 10],
                   [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]]
# The block shapes: counts with a shape in the box-count pattern table; nearer counts later.
BOX_MISSIONS = [[2, 3], [3, 4], [4, 5], [2, 4], [3, 5], [5, 6], [6, 7], [4, 6, 8], [7, 8, 9], [8, 9, 10]]
# Two kinds of one category: the totals (at least 3, so the kinds can differ).
COUNT3_MISSIONS = [[3], [3, 4], [4, 5], [5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [6, 7, 8, 9, 10]]
# Index 0 six pictures and more, 1 five and fewer.
COUNT_GRIDS = [grid(5, 3), grid(3, 3)]

COUNT1 = {
    "name": "NumberSelectCount2",
    "components": [{"type": "NumberSelectCount2Controller", "m_spriteButtonSource": ref("Pictures/Source", "SpriteButtonWithNumberSimple"),
                    "m_numberText": ref("Asked/Number"), "m_numberDotLayout": ref("Asked/Dots", "NumberDotLayout"),
                    "m_tweenSpriteCorrect": ref("Asked", "TweenSpriteCorrect"),
                    "m_noButton": ref("Answers/No", "ButtonEvent"), "m_yesButton": ref("Answers/Yes", "ButtonEvent"),
                    "m_spriteScales": [0.62, 0.8], "m_spriteLayoutSpacings": [1.6, 2.0], "m_maxColumnRowDatas": COUNT_GRIDS}],
    "children": [
        frame("Frame", (-2.6, 0.9), (11.6, 6.2)),
        {"name": "Pictures", "position": [-2.6, 0.9, 0], "children": [picture_source("Pictures/Source")]},
        numeral("Asked", (6.0, 1.2)),
        {"name": "Answers", "position": [0, -3.3, 0], "children": [answer_key("Answers/Yes", "はい", -2.4), answer_key("Answers/No", "いいえ", 2.4)]},
    ],
}


def shape_button():
    path = "Shapes/ShapeSource"
    return {"name": "ShapeSource", "active": False, "components": [
        {"type": "BoxCollider2D"}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "NumberBoxCount1ShapeButton", "m_shape": ref(f"{path}/Shape", "NumberBoxCount1Shape"), "m_button": ref(path, "ButtonEvent"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark"), "m_checkMarkOffset": 0.5}],
        "children": [
            {"name": "Shape", "components": [{"type": "NumberBoxCount1Shape", "m_shapeSpriteSource": ref(f"{path}/Shape/Block", "NumberBoxCount1ShapeSprite")}],
             # A white square the shape tints with its colour.
             "children": [{"name": "Block", "active": False, "components": [
                 {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [0.94, 0.94], "m_sortingOrder": 5},
                 {"type": "NumberBoxCount1ShapeSprite", "m_spriteRenderer": ref(f"{path}/Shape/Block", "SpriteRenderer")}],
                 "children": [{"name": "Number", "components": [
                     {"type": "TextMesh", "m_text": "", "m_fontSize": 4.5, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center",
                      "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [0.9, 0.9], "m_sortingOrder": 20,
                      "m_outlineWidth": 0.2, "m_outlineColor": INK},
                     {"type": "CorrectNumberEffect"}]}]}]},
            checkmark((0, 0), 0.5)]}


COUNT2 = {
    "name": "NumberSelectCount3",
    "components": [{"type": "NumberSelectCount3Controller", "m_shapeButtonSource": ref("Shapes/ShapeSource", "NumberBoxCount1ShapeButton"),
                    "m_shapeSpriteLayoutSpacing": 1.0, "m_shapeButtonLayoutSpacing": 8.0}],
    "children": [
        frame("Left", (-4.0, -0.2), (7.4, 7.4)), frame("Right", (4.0, -0.2), (7.4, 7.4)),
        {"name": "Shapes", "position": [0, -0.2, 0], "children": [shape_button()]},
    ],
}


def kind_button(k, y):
    path = f"Kinds/Kind{k}"
    return {"name": f"Kind{k}", "position": [0, y, 0], "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [2.8, 2.8]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [frame("Plate", (0, 0), (2.9, 2.9), [1.0, 0.93, 0.78, 1], 1),
                     {"name": "ScaleBase", "children": [{"name": "Picture", "scale": [0.9, 0.9, 1], "components": [
                         {"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 2}]}]},
                     checkmark((1.1, -1.1), 0.45)]}


COUNT3 = {
    "name": "NumberSelectCount4",
    "components": [{"type": "NumberSelectCount4Controller", "m_numberText": ref("Asked/Number"),
                    "m_numberDotLayout": ref("Asked/Dots", "NumberDotLayout"), "m_messageText": ref("Message"), "m_messageFormat": "の  {0}",
                    "m_spriteButtonSource": ref("Pictures/Source", "SpriteButtonWithNumberSimple"),
                    "m_spriteButtons": [ref(f"Kinds/Kind{k}", "SpriteButtonWithCheckmark") for k in (1, 2)],
                    "m_tweenCorrect": ref("TweenCorrect", "NumberSelectCount4TweenCorrect"),
                    "m_spriteScales": [0.62, 0.8], "m_spriteLayoutSpacings": [1.6, 2.0], "m_maxColumnRowDatas": COUNT_GRIDS}],
    "children": [
        frame("Frame", (-0.4, 0.0), (9.8, 8.0)),
        {"name": "Pictures", "position": [-0.4, 0.0, 0], "children": [picture_source("Pictures/Source")]},
        numeral("Asked", (-7.4, 1.2), 10) | {"scale": [0.8, 0.8, 1]},
        text("Message", (-7.4, -1.6), (2.8, 1.6), 4.5, wrap=True),
        {"name": "Kinds", "position": [6.8, 0, 0], "children": [kind_button(1, 1.8), kind_button(2, -1.8)]},
        {"name": "TweenCorrect", "components": [{"type": "NumberSelectCount4TweenCorrect", "m_tweenSpriteCorrect": ref("Asked", "TweenSpriteCorrect"),
                                                  "m_moveDuration": 0.4, "m_moveDelay": 0.05, "m_moveEase": OUT_CUBIC, "m_layoutSpacing": 1.9}]},
    ],
}


# ---- The works ------------------------------------------------------------------------------------
@dataclass(frozen=True, kw_only=True)
class SelectWork(counting.RowWork):
    directory: str  # its template's folder under Resources/Work/Common
    template: dict  # its kind's template body
    tables: dict


# Known by its controller's name; the same-count rows share theirs.
FOLDER_WORKS = {
    "number_same_count": [
        SelectWork("number_same_count_1", "NumberSameCount1", "ふたつの\nかずは  おなじ？", "ふたつの  かずが  おなじか  ちがうか  こたえよう", 1,
                   name="NumberSameCount1Controller", directory="NumberSameCount", template=SAME,
                   tables={"tasks": SAME_TASKS[1], "numbers": SAME_NUMBERS[1]}),
        SelectWork("number_same_count_2", "NumberSameCount1", "みっつの\nかずは  おなじ？", "みっつの  かずが  おなじか  ちがうか  こたえよう", 1,
                   name="NumberSameCount1Controller", directory="NumberSameCount", template=SAME,
                   tables={"tasks": SAME_TASKS[2], "numbers": SAME_NUMBERS[2]}),
    ],
    "number_select_number": [
        SelectWork("number_select_number_1", "NumberSelect1", "かずの\nすうじを  えらぼう", "かぞえて  かずの  すうじを  えらぼう", 1,
                   name="NumberSelect1Controller", directory="NumberSelect", template=SELECT1, tables={"tasks": SELECT_TASKS[1]}),
        SelectWork("number_select_number_2", "NumberSelect2", "すうじを\nうごかそう", "かぞえて  あう  すうじを  うごかそう", 1, name="NumberSelect2Controller",
                   directory="NumberSelect", template=SELECT2, tables={"tasks": SELECT_TASKS[2]}),
    ],
    "number_select_count": [
        SelectWork("number_select_count_1", "NumberSelectCount2", "この  かず\nかな？", "かずが  すうじと  おなじか  こたえよう", 1,
                   name="NumberSelectCount2Controller", directory="NumberSelectCount", template=COUNT1, tables={"tasks": COUNT1_TASKS}),
        SelectWork("number_select_count_2", "NumberSelectCount3", "ブロックを\nえらぼう", "いわれた  かずの  ブロックを  えらぼう", 1,
                   name="NumberSelectCount3Controller", directory="NumberSelectCount", template=COUNT2, tables={}),
        SelectWork("number_select_count_3", "NumberSelectCount4", "どっちが\nその  かず？", "いわれた  かずだけ  ある  ものを  えらぼう",
                   name="NumberSelectCount4Controller", directory="NumberSelectCount", template=COUNT3, tables={"tasks": COUNT3_TASKS}),
    ],
}
KINDS = {
    "NumberSameCount1": {"comment": "Two or three groups of different pictures: same or different counts? Even task ids show equal counts; "
                                    "the screen follows the group count and whether a count is 6 or more.",
                         "tables": {"tasks": "WorkNumberSameCount1Master, the group count", "numbers": "WorkNumberBeginnerPatternMaster, the counts"},
                         "title": {"values": []}},
    "NumberSelect1": {"comment": "Count one group of a picture and tap its numeral ({picture}: the picture's name and voice).",
                      "tables": {"tasks": "WorkNumberBeginnerPatternMaster"}, "title": {"values": ["picture"]}},
    "NumberSelect2": {"comment": "Two groups of two pictures: drag each numeral card onto the group of its count.",
                      "tables": {"tasks": "WorkNumberBeginnerPatternMaster"}, "title": {"values": []}},
    "NumberSelectCount2": {"comment": "A group of a picture and a numeral: is the count this number? ({picture}: the picture's name and voice; "
                                      "{number}: the asked number and its voice).",
                           "tables": {"tasks": "WorkNumberBeginnerPatternMaster"}, "title": {"values": ["picture", "number"]}},
    "NumberSelectCount3": {"comment": "Two block shapes: tap the one of the asked number of blocks ({count}: the number and its voice); the "
                                      "counts come from the box-count task table.",
                           "tables": {}, "title": {"values": ["count"]}},
    "NumberSelectCount4": {"comment": "Two kinds of one category mixed: tap the kind there the asked number of times ({count}: the number and "
                                      "its voice; {category}: the category's name and voice).",
                           "tables": {"tasks": "WorkNumberSelectObject1Master, the totals"}, "title": {"values": ["count", "category"]}},
}
TITLES = {
    "NumberSameCount1": title("かずは  <style=em>おなじ</style>  かな？", header("かずは  おなじ  かな？")),
    "NumberSelect1": title("{picture|em}の  かずを  えらんでね", "{picture}", header("の  かずを  えらんでね")),
    "NumberSelect2": title("かずに  あう  <style=em>すうじ</style>を  うごかしてね", header2("かずに  あう  すうじを  うごかしてね")),
    "NumberSelectCount2": title("{picture|em}の  かずは  「{number|em}」かな？", "{picture}", header2("の  かずは"), "{number}", header2("かな？")),
    "NumberSelectCount3": title("かずが  「{count|em}」の  ものを  えらんでね", header2("かずが"), "{count}", header2("の  ものを  えらんでね")),
    "NumberSelectCount4": title("かずが  「{count|em}」の  {category}を  えらんでね", header("かずが"), "{count}", header("の"), "{category}", header("を  えらんでね")),
}
ROWS_FILES = {"number_same_count": "number_same_count.json", "number_select_number": "number_select_number.json",
              "number_select_count": "number_select_count.json"}


def beginner(missions):
    return [{"a": t, "b": numbers} for m, numbers in enumerate(missions, start=1) for t in task_ids(m)]


def write_tables():
    for work in (1, 2):
        tasks, numbers = same_rows(work)
        save(ROOT / "Resources" / f"{SAME_TASKS[work]}.json", {
            "source": f"written for this project: the group count (2 or 3) of each task of same-count work {work} (ids 1-50)", "m_all": tasks})
        save(ROOT / "Resources" / f"{SAME_NUMBERS[work]}.json", {
            "source": f"written for this project: the counts a task of same-count work {work} draws from, at least two different, 1 to 10 "
                      "(ids 1-50)", "m_all": numbers})
    save(ROOT / "Resources" / f"{SELECT_TASKS[1]}.json", {
        "source": "written for this project: the counts a task of the tap-the-numeral work asks, at least two different, 1 to 10 (ids 1-50)",
        "m_all": beginner(SELECT1_MISSIONS)})
    save(ROOT / "Resources" / f"{SELECT_TASKS[2]}.json", {
        "source": "written for this project: the counts the two groups of a drag-the-numerals task draw from, at least two different, "
                  "1 to 10 (ids 1-50)", "m_all": beginner(SELECT2_MISSIONS)})
    save(ROOT / "Resources" / f"{COUNT1_TASKS}.json", {
        "source": "written for this project: the numbers a task of the is-it-this-number work asks and shows, at least two different, "
                  "1 to 10 (ids 1-50)", "m_all": beginner(COUNT1_MISSIONS)})
    save(ROOT / "Resources" / f"{BOX_COUNT_TASKS}.json", {
        "source": "written for this project: box counts each task draws its answer from; each count has a block shape (ids 1-50)",
        "m_all": beginner(BOX_MISSIONS)})
    save(ROOT / "Resources" / f"{COUNT3_TASKS}.json", {
        "source": "written for this project: the totals of two kinds of pictures a task of the select-the-kind work draws from, "
                  "3 to 10 (ids 1-50)", "m_all": beginner(COUNT3_MISSIONS)})


def main():
    counting.ensure_category()
    write_tables()
    for folder, works in FOLDER_WORKS.items():
        kinds, rows, written = [], [], set()
        for w in works:
            if w.kind not in written:
                written.add(w.kind)
                head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/select-works.py.\n"
                counting.write_template(ROOT / "Resources/Work/Common" / w.directory / f"{w.kind}.template.json", head, w.template)
                kinds.append({"kind": w.kind, "template": f"Work/Common/{w.directory}/{w.kind}", **KINDS[w.kind]})
            rows.append(w.row(tables=w.tables, title=TITLES[w.kind]))
        write_kind_rows(ROWS_FILES[folder], f"The works of the folder {folder} this script writes. Written by scripts/counting-works/select-works.py.",
                        kinds, rows)
        write_work_rows([w.menu() for w in works], counting.CATEGORY, folder, counting.FOLDER_TITLES[folder], shared_folder=folder == "number_select_number",
                        folder_order=by_number if folder == "number_select_number" else None)


if __name__ == "__main__":
    main()
