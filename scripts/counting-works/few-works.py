#!/usr/bin/env python3
"""Writes the order-by-count, select-by-count object and ordinal works (folders number_select_order_few,
number_select_number (its last two works) and number_select_order (its first work)): their task tables,
templates (Resources/Work/Common/NumberSelectFew/), kinds and work rows (Resources/Work/Rows/
number_select_order_few.json, number_select_number_object.json, number_select_order.json), catalogue,
pattern, mission, folder and voice rows. Edit the tables below and run it again; then
`master_content_build Resources`, `scripts/counting-works/counting.py` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/few-works.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import ROOT, save, write_kind_rows, write_work_rows  # noqa: E402
from work_rows import by_number  # noqa: E402

import counting  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title
TEMPLATES = ROOT / "Resources/Work/Common/NumberSelectFew"
RED = [0.79, 0.22, 0.18, 1]


def header(words, folder="work_header"):
    return counting.header_voice(words, folder)


def text(name, position, size, font, value="", color=INK, extra=()):
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": font, "m_color": color, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(size), "m_sortingOrder": 12}, *extra]}


def picture_source(name="PictureSource", scale=1.0):
    # A counted picture of the shared catalogue; it hops and shakes with the answer.
    return {"template": "Work/Common/Counting/CountedPicture", "name": name, "active": False, "scale": [scale, scale, 1],
            "components": [{"type": "TweenSpriteCorrect"}]}


def numeral_button(path):
    # The shared numeral button with a checkmark that its answer look shows on the right choice.
    return {"template": "Work/Common/NumberButton/NumberButton", "name": path.rsplit("/", 1)[-1], "active": False, "children": [
        {"name": "Answer", "position": [0.75, 0.7, 0], "scale": [0.4, 0.4, 1], "components": [
            {"type": "SpriteRenderer", "m_sortingOrder": 30},
            {"type": "AnswerButtonAnimationSetting", "m_correctSpriteOff": "Work/Common/Checkmark/checkmark",
             "m_correctSpriteOn": "Work/Common/Checkmark/checkmark", "m_distance": 0},
            {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref(f"{path}/Answer", "SpriteRenderer"),
             "m_setting": ref(f"{path}/Answer", "AnswerButtonAnimationSetting")}]}]}


def task_rows(missions, row):
    """Rows for task ids 1-50: mission m (0-9) gives row(m, k, task id) for its five tasks."""
    return [row(m, k, m * 5 + k + 1) for m in range(10) for k in range(5)]


# ---- Ordinal number (number_select_order_1) --------------------------------------------------------
# Per mission: pictures in the row, the places asked, the numeral buttons and the sides counted from
# (one per task). The buttons may offer every place of the row.
ORDINAL_MISSIONS = [
    (3, [1, 2, 3], 3, "LLLLL"), (4, [1, 2, 3, 4], 3, "LLLLL"), (5, [1, 2, 3, 4, 5], 3, "LLLLL"), (4, [1, 2, 3, 4], 3, "RRRRR"),
    (5, [1, 2, 3, 4, 5], 3, "RRRRR"), (6, [2, 3, 4, 5, 6], 4, "LRLRL"), (7, [2, 3, 4, 5, 6, 7], 4, "RLRLR"),
    (8, [3, 4, 5, 6, 7, 8], 4, "LRLRL"), (9, [3, 4, 5, 6, 7, 8, 9], 4, "RLRLR"), (9, [2, 4, 6, 8, 9], 4, "LRRLR"),
]
ORDINAL_TASKS = "Master/work_number_select_order_1"


def ordinal_rows():
    def row(m, k, task_id):
        count, places, choices, sides = ORDINAL_MISSIONS[m]
        return {"a": task_id, "b": count, "c": places, "d": choices, "e": list(range(1, count + 1)), "f": sides[k] == "R"}
    return task_rows(ORDINAL_MISSIONS, row)


ORDINAL_PATH = "NumberSelectOrder1"
# The row of pictures with its arrow above, the numeral buttons below.
ORDINAL = {
    "name": "NumberSelectOrder1",
    "components": [{
        "type": "NumberSelectOrder1Controller",
        "m_spriteButtonLayout": ref("Row", "NumberSelectOrder1SpriteButtonWithNumberLayout"),
        "m_correctPlayers": [ref("Row/Arrow", "CorrectColorSprite")],
        "m_numberButtonSource": ref("Buttons/Source", "NumberButton"),
        "m_spriteButtonLayoutSpacing": 2.55, "m_numberButtonLayoutSpacing": 2.5}],
    "children": [
        # Nine pictures a row at most: small enough that neighbours never touch and the row fits the area.
        {"name": "Row", "position": [0, 0.5, 0], "scale": [0.75, 0.75, 1], "components": [
            {"type": "NumberSelectOrder1SpriteButtonWithNumberLayout", "m_arrow": ref("Row/Arrow"),
             "m_spriteButtonSource": ref("Row/PictureSource", "SpriteButtonWithNumberSimple")}],
         "children": [picture_source(), text("Arrow", (0, 2.1), (1.6, 1.2), 9, "▼", INK, [{"type": "CorrectColorSprite", "m_color": RED}])]},
        {"name": "Buttons", "position": [0, -2.7, 0], "children": [numeral_button("Buttons/Source")]},
    ]}

# ---- Select-by-count objects (number_select_number_object_1, _2) -----------------------------------
# The totals of both kinds together a task of work 1 may show, per mission: from 3 to 10.
OBJECT_TOTALS = [[3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [5, 6, 7, 8], [6, 7, 8, 9, 10], [3, 4, 5, 6, 7, 8, 9, 10]]
OBJECT_TASKS = {1: "Master/work_number_select_object_1"}


def object_picture_source():
    # The picture scales out when its kind is not asked.
    node = picture_source()
    node["components"].append({"type": "TweenScaleOutOneShot"})
    return node


def checked_numeral_button(path, position):
    # A numeral button with the checkmark of the right choice on its corner.
    return {"template": "Work/Common/NumberButton/NumberButton", "name": path.rsplit("/", 1)[-1], "position": list(position) + [0],
            "children": [{"name": "Checkmark", "active": False, "position": [0.8, 0.75, 0], "scale": [0.4, 0.4, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


# The pictures on the left, three numeral buttons in a column on the right.
OBJECT_1 = {
    "name": "NumberSelectObject1",
    "components": [{
        "type": "NumberSelectObject1Controller",
        "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_numberButtons": [ref(f"Buttons/Button{k}", "NumberButton") for k in range(3)],
        "m_spriteScales": [0.85, 1.0], "m_spriteLayoutSpacings": [1.95, 2.7],
        "m_maxColumnRowDatas": [[5, 4], [3, 3]]}],
    "children": [
        {"name": "Pictures", "position": [-1.6, 0.1, 0], "children": [object_picture_source()]},
        {"name": "Buttons", "position": [6.9, 0, 0], "children": [checked_numeral_button(f"Buttons/Button{k}", (0, 2.5 - 2.5 * k)) for k in range(3)]},
    ]}

# ---- Order by count (number_select_order_few_1, _2) ----------------------------------------------
# The counts a task draws from, per mission: distinct, ascending (the fewest-first order of the cards),
# 1 to 10. The card work lays out every number of a row; the panel work draws two or three of them.
FEW_NUMBERS = {
    1: [[1, 2, 3], [2, 3, 4], [1, 3, 5], [2, 4, 6], [3, 5, 7], [1, 2, 3, 4], [2, 4, 6, 8], [3, 4, 5, 6], [1, 3, 6, 9], [2, 5, 7, 10]],
    2: [[1, 3], [2, 4], [1, 3, 5], [2, 4, 6], [3, 5, 8], [4, 6, 9], [2, 5, 7, 10], [1, 4, 6, 8], [3, 5, 7, 9], [2, 4, 6, 8, 10]],
}
FEW_TASKS = {k: f"Master/work_number_select_order_few_{k}" for k in (1, 2)}
PLATE = [1.0, 0.97, 0.88, 1]
PALE = [1.0, 0.9, 0.75, 1]


def count_panel(path):
    # A plate of pictures with the choice key at its right end; the key shows the count when chosen in turn.
    key = f"{path}/Answer"
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "NumberSelectOrderFew2CountPanel", "m_spriteButtonSource": ref(f"{path}/Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
         "m_spriteButton": ref(f"{path}/Pictures", "ButtonEvent"), "m_answerButton": ref(key, "ButtonEvent"),
         "m_answerButtonAnimation": ref(key, "AnswerButtonAnimation"), "m_correctNumberEffect": ref(f"{key}/Numeral", "CorrectNumberEffect")}],
        "children": [
            {"name": "Plate", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [16.4, 2.3],
                 "m_color": PLATE, "m_sortingOrder": -4}, {"type": "CorrectColorSprite", "m_color": PALE}]},
            # The area's empty renderer sorts it under the pictures, so a tap on a picture counts it and one beside them reads the count.
            {"name": "Pictures", "position": [-1.4, 0, 0], "components": [{"type": "BoxCollider2D", "m_size": [12.6, 2.1]}, {"type": "ButtonEvent"},
                                                                          {"type": "SpriteRenderer", "m_sortingOrder": -5}],
             "children": [picture_source()]},
            {"name": "Answer", "position": [6.7, 0, 0], "components": [
                {"type": "BoxCollider2D", "m_size": [1.9, 1.9]}, {"type": "ButtonEvent"},
                {"type": "AnswerButtonAnimationSetting", "m_defaultSpriteOff": "Work/Common/NumberKeypad/key", "m_defaultSpriteOn": "Work/Common/NumberKeypad/key_clear",
                 "m_correctSpriteOff": "Work/Common/NumberKeypad/key_clear", "m_correctSpriteOn": "Work/Common/NumberKeypad/key_clear", "m_distance": 0.1},
                {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref(f"{key}/Key", "SpriteRenderer"), "m_setting": ref(key, "AnswerButtonAnimationSetting")}],
             "children": [
                 {"name": "Key", "scale": [0.9, 0.9, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 5}]},
                 {**text("Numeral", (0, 0), (2.0, 1.6), 9, "", RED, [{"type": "CorrectNumberEffect"}]), "active": False}]}]}


CARD_PICTURE = 0.36


def order_card(path):
    # A card: its numeral on top, its pictures in rows of five below; it is drawn in front while dragged.
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [3.3, 3.3]}, {"type": "DragComponent"}, {"type": "SortingGroup", "m_sortingOrder": 5},
        {"type": "NumberSelectOrderFew1NumberCard", "m_numberText": ref(f"{path}/Numeral", "TextMesh"), "m_spriteRendererParent": ref(f"{path}/Pictures"),
         "m_spriteRendererSource": ref(f"{path}/Pictures/Picture", "SpriteRenderer"), "m_collider2D": ref(path, "BoxCollider2D"),
         "m_dragComponent": ref(path, "DragComponent"), "m_sortingGroup": ref(path, "SortingGroup"), "m_layoutSpacing": [0.62, 0.62]},
        {"type": "CorrectColorSprite", "m_color": PALE}, {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                                           "m_size": [3.3, 3.3], "m_color": PLATE, "m_sortingOrder": 0}],
        "children": [
            text("Numeral", (0, 0.95), (2.4, 1.2), 8),
            {"name": "Pictures", "position": [0, -0.55, 0], "children": [
                {"name": "Picture", "active": False, "scale": [CARD_PICTURE, CARD_PICTURE, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 2}, {"type": "TweenSpriteCorrect"}]}]}]}


def order_slot(path):
    # A slot: the frame a card settles on.
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [{"type": "NumberSelectOrderFew1NumberPanel"}], "children": [
        {"name": "Drop", "components": [{"type": "BoxCollider2D", "m_size": [3.3, 3.3]}, {"type": "DropComponent"},
                                        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6}],
         "scale": [3.4 / 2.56, 3.4 / 2.56, 1]}]}


def vertical_label(name, x):
    return {**text(name, (x, 0), (1.2, 3.6), 7, "", INK), "active": True}


# The row of slots joined by arrows with a label at each end; the shuffled cards under it.
FEW_1 = {
    "name": "NumberSelectOrderFew1",
    "components": [{
        "type": "NumberSelectOrderFew1Controller", "m_numberPanelSource": ref("Slots/Source", "NumberSelectOrderFew1NumberPanel"),
        "m_arrowSource": ref("Slots/Arrow", "TextMesh"), "m_numberCardSource": ref("Cards/Source", "NumberSelectOrderFew1NumberCard"),
        "m_correctPlayers": [], "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_headerTextBase": ref("Labels"),
        "m_leftHeaderText": ref("Labels/Left", "TextMesh"), "m_rightHeaderText": ref("Labels/Right", "TextMesh"),
        "m_numberPanelLayoutSpacing": 4.1, "m_numberCardLayoutSpacing": 4.1}],
    "children": [
        {"name": "Slots", "position": [0, 1.75, 0], "children": [
            order_slot("Slots/Source"),
            {**text("Arrow", (0, 0), (1.0, 1.0), 8, "▶", INK, [{"type": "CorrectColorSprite", "m_color": RED}]), "active": False}]},
        {"name": "Labels", "position": [0, 1.75, 0], "children": [vertical_label("Left", -8.35), vertical_label("Right", 8.35)]},
        {"name": "Cards", "position": [0, -2.35, 0], "children": [order_card("Cards/Source")]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}

# The panels in one column; each chooses itself with the key at its right end.
FEW_2 = {
    "name": "NumberSelectOrderFew2",
    "components": [{
        "type": "NumberSelectOrderFew2Controller", "m_countPanelSource": ref("Panels/Source", "NumberSelectOrderFew2CountPanel"),
        "m_correctPlayers": [], "m_layoutSpacing": 2.6, "m_spriteScales": [0.62, 0.8], "m_spriteLayoutSpacings": [1.15, 1.5]}],
    "children": [{"name": "Panels", "position": [0, 0.05, 0], "children": [count_panel("Panels/Source")]}]}

# Work 2: the group sizes a task may use, per mission; a colour's count and the other's from one row, at
# most 19 squares of the grid's 24.
SQUARE_NUMBERS = [[1, 2, 3], [2, 3, 4], [3, 4, 5], [2, 4, 6], [4, 5, 6, 7], [3, 5, 7], [5, 6, 7, 8], [4, 6, 8, 9], [6, 7, 8, 9, 10],
                  [2, 4, 6, 8, 10]]
OBJECT_TASKS[2] = "Master/work_number_select_object_2"
COLOR_ROWS = "Master/work_wisdom_draw_square_2_color_pattern"
SQUARE_COUNT, SQUARE_COLUMN = 24, 6


def color_square(path):
    # A square the grid tints; its number shows over it when tapped or counted.
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.3, 1.3]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOutOneShot"},
        {"type": "NumberSelectObject2ColorSquare", "m_colorSpriteRenderer": ref(f"{path}/Fill", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent"),
         "m_correctNumberEffect": ref(f"{path}/Number", "CorrectNumberEffect"), "m_tweenJumpSetting": {"m_endValue": 0.3, "m_duration": 0.15}}],
        "children": [
            {"name": "Fill", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.25, 1.25],
                                             "m_sortingOrder": 2}]},
            {"name": "Number", "active": False, "components": [
                {"type": "TextMesh", "m_text": "", "m_fontSize": 6, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                 "m_enableWordWrapping": False, "m_rectSize": [1.3, 1.2], "m_sortingOrder": 20, "m_outlineWidth": 0.2, "m_outlineColor": INK},
                {"type": "CorrectNumberEffect"}]}]}


def color_button(path, x):
    # A colour key: tinted with its colour, the colour's name on it, the checkmark of the right choice on its corner.
    return {"name": path.rsplit("/", 1)[-1], "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.7]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "AnswerButtonAnimationSetting", "m_defaultSpriteOff": "UI/Common/rounded_panel", "m_defaultSpriteOn": "UI/Common/rounded_panel",
         "m_correctSpriteOff": "UI/Common/rounded_panel", "m_correctSpriteOn": "UI/Common/rounded_panel", "m_distance": 0.1},
        {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref(f"{path}/Key", "SpriteRenderer"), "m_setting": ref(path, "AnswerButtonAnimationSetting")},
        {"type": "NumberSelectObject2AnswerButton", "m_button": ref(path, "ButtonEvent"), "m_nameText": ref(f"{path}/Label", "TextMesh"),
         "m_spriteRenderers": [ref(f"{path}/Key", "SpriteRenderer")], "m_answerButtonAnimation": ref(path, "AnswerButtonAnimation")}],
        "children": [
            {"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [3.8, 1.7],
                                            "m_sortingOrder": 5}]},
            {"name": "Label", "components": [
                {"type": "TextMesh", "m_text": "", "m_fontSize": 6, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                 "m_enableWordWrapping": False, "m_rectSize": [3.6, 1.4], "m_sortingOrder": 12, "m_outlineWidth": 0.2, "m_outlineColor": INK}]},
            {"name": "Checkmark", "active": False, "position": [1.7, 0.65, 0], "scale": [0.4, 0.4, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


# The grid of squares in the middle, centred on the squares shown; the two colour keys under it.
OBJECT_2 = {
    "name": "NumberSelectObject2",
    "components": [{
        "type": "NumberSelectObject2Controller", "m_colorSquareSource": ref("Board/Squares/Source", "NumberSelectObject2ColorSquare"),
        "m_colorSquareParent": ref("Board/Squares"), "m_answerButtons": [ref(f"Buttons/Button{k}", "NumberSelectObject2AnswerButton") for k in range(2)],
        "m_tweenJumpSetting": {"m_endValue": 0.3, "m_duration": 0.15}, "m_layoutSpacing": 1.4375, "m_squareCount": SQUARE_COUNT,
        "m_squareColumn": SQUARE_COLUMN}],
    "children": [
        {"name": "Board", "position": [0, 1.05, 0], "children": [{"name": "Squares", "children": [color_square("Board/Squares/Source")]}]},
        {"name": "Buttons", "position": [0, -3.25, 0], "children": [color_button(f"Buttons/Button{k}", x) for k, x in ((0, -2.6), (1, 2.6))]},
    ]}

# ---- The works -------------------------------------------------------------------------------------
@dataclass(frozen=True, kw_only=True)
class FewWork(counting.RowWork):
    template: dict  # its kind's template body
    folder: str
    rows_file: str  # the rows file under Resources/Work/Rows


WORKS = [
    FewWork("number_select_order_few_1", "NumberSelectOrderFew1", "かずの  じゅんに\nならべよう", "えの  かずが  おおい  じゅんや  すくない  じゅんに  カードを  ならべよう", 1,
            name="NumberSelectOrderFew1Controller", template=FEW_1, folder="number_select_order_few", rows_file="number_select_order_few.json"),
    FewWork("number_select_order_few_2", "NumberSelectOrderFew2", "じゅんばんに\nえらぼう", "えの  かずが  おおい  じゅんや  すくない  じゅんに  えらぼう", 1,
            name="NumberSelectOrderFew2Controller", template=FEW_2, folder="number_select_order_few", rows_file="number_select_order_few.json"),
    FewWork("number_select_number_object_1", "NumberSelectObject1", "どっちの\nかずかな", "2しゅるいの  えが  まざった  なかから  いわれた  ものの  かずを  えらぼう", 1,
            name="NumberSelectObject1Controller", template=OBJECT_1, folder="number_select_number", rows_file="number_select_number_object.json"),
    FewWork("number_select_number_object_2", "NumberSelectObject2", "かずの\nいろは  どれ", "いわれた  かずだけ  ある  いろを  えらぼう", 1,
            name="NumberSelectObject2Controller", template=OBJECT_2, folder="number_select_number", rows_file="number_select_number_object.json"),
    FewWork("number_select_order_1", "NumberSelectOrder1", "なんばんめ\nかな", "ひだりや  みぎから  なんばんめに  あるかを  えらぼう", 1,
            name="NumberSelectOrder1Controller", template=ORDINAL, folder="number_select_order", rows_file="number_select_order.json"),
]
KINDS = {
    "NumberSelectOrder1": {"comment": "Say at which place the marked picture stands, counted from the left or the right "
                                      "({picture}: its name and voice); the case is the side counted from.",
                           "tables": {"tasks": "WorkNumberSelectOrderMaster"}, "title": {"values": ["picture"], "cases": ["left", "right"]}},
}
KINDS["NumberSelectObject1"] = {
    "comment": "Count only the pictures of the thing the title names among two kinds mixed on one layout and choose the numeral "
               "({picture}: its name and voice).",
    "tables": {"tasks": "WorkNumberSelectObject1Master"}, "title": {"values": ["picture"]}}
KINDS["NumberSelectOrderFew1"] = {
    "comment": "Drag the cards of a numeral and as many pictures onto the row of slots in order of their counts; the case is the end the "
               "order starts at, the labels name the ends of the row.",
    "params": {"most_label": {"type": "string"}, "fewest_label": {"type": "string"}},
    "tables": {"tasks": "WorkNumberBeginnerPatternMaster, the numbers of the cards, ascending"},
    "title": {"values": [], "cases": ["most", "fewest"]}}
KINDS["NumberSelectOrderFew2"] = {
    "comment": "Tap the panels of pictures in order of their counts; the case is the end the order starts at.",
    "tables": {"tasks": "WorkNumberBeginnerPatternMaster, the distinct counts a task draws its panels from"},
    "title": {"values": [], "cases": ["most", "fewest"]}}
KINDS["NumberSelectObject2"] = {
    "comment": "Squares of two colours on a grid: choose the colour there are as many squares of as the title says ({count}: the number "
               "and its voice).",
    "tables": {"tasks": "WorkNumberBeginnerPatternMaster, the group sizes a task draws from", "colors": "WorkWisdomDrawSquare2ColorPatternMaster"},
    "title": {"values": ["count"]}}
ROWS = {
    "number_select_number_object_2": {"tables": {"tasks": OBJECT_TASKS[2], "colors": COLOR_ROWS}, "title": title(
        "かずが  「{count|em}」の  ★ の  いろを  えらんでね", header("かずが", "work_header_2"), "{count}", header("の  いろを  えらんでね", "work_header_2"))},
    "number_select_order_few_1": {"params": {"most_label": "お\nお\nい", "fewest_label": "す\nく\nな\nい"}, "tables": {"tasks": FEW_TASKS[1]}, "title": {
        "most": title("かずが  <style=em>おおい</style>  ものから  <style=em>じゅんばん</style>に  ならべてね", header("かずが  おおい  ものから  じゅんばんに  ならべてね", "work_header_2")),
        "fewest": title("かずが  <style=em>すくない</style>  ものから  <style=em>じゅんばん</style>に  ならべてね", header("かずが  すくない  ものから  じゅんばんに  ならべてね", "work_header_2"))}},
    "number_select_order_few_2": {"tables": {"tasks": FEW_TASKS[2]}, "title": {
        "most": title("かずが  <style=em>おおい</style>  ものから  <style=em>じゅんばん</style>に  えらんでね", header("かずが  おおい  ものから  じゅんばんに  えらんでね", "work_header_2")),
        "fewest": title("かずが  <style=em>すくない</style>  ものから  <style=em>じゅんばん</style>に  えらんでね", header("かずが  すくない  ものから  じゅんばんに  えらんでね", "work_header_2"))}},
    "number_select_number_object_1": {"tables": {"tasks": OBJECT_TASKS[1]},
                                      "title": title("{picture|em}の  かずを  えらんでね", "{picture}", header("の  かずを  えらんでね"))},
    "number_select_order_1": {"tables": {"tasks": ORDINAL_TASKS}, "title": {
        "left": title("{picture}は  <style=em>ひだり</style>から  <style=em>なんばんめ</style>かな？", "{picture}", header("{は}  ひだりから  なんばんめかな？")),
        "right": title("{picture}は  <style=em>みぎ</style>から  <style=em>なんばんめ</style>かな？", "{picture}", header("{は}  みぎから  なんばんめかな？"))}},
}
ROWS_FILES = {
    "number_select_order.json": "The ordinal number work",
    "number_select_order_few.json": "The order-by-count works, a kind per screen",
    "number_select_number_object.json": "The select-by-count object works, a kind per screen",
}
# Folders these scripts share with another family: their works are added, the others' kept.
SHARED_FOLDERS = {"number_select_number", "number_select_order"}


def main():
    counting.ensure_category()
    save(ROOT / "Resources" / f"{ORDINAL_TASKS}.json", {
        "source": "written for this project: the tasks of the ordinal number work; pictures in the row (3 to 9), the places that "
                  "may be asked, the numeral buttons and whether the places count from the right (ids 1-50)", "m_all": ordinal_rows()})
    save(ROOT / "Resources" / f"{OBJECT_TASKS[1]}.json", {
        "source": "written for this project: the tasks of select-by-count object work 1; the totals of both kinds together a task "
                  "may show, 3 to 10, rising with the mission (ids 1-50)",
        "m_all": task_rows(OBJECT_TOTALS, lambda m, k, task_id: {"a": task_id, "b": OBJECT_TOTALS[m]})})
    for k in (1, 2):
        save(ROOT / "Resources" / f"{FEW_TASKS[k]}.json", {
            "source": f"written for this project: the tasks of order-by-count work {k}; the distinct counts (1 to 10, ascending) a task "
                      "lays out or draws its panels from, rising with the mission (ids 1-50)",
            "m_all": task_rows(FEW_NUMBERS[k], lambda m, j, task_id: {"a": task_id, "b": FEW_NUMBERS[k][m]})})
    save(ROOT / "Resources" / f"{OBJECT_TASKS[2]}.json", {
        "source": "written for this project: the tasks of select-by-count object work 2; the group sizes (1 to 10, at least two "
                  f"different, the two largest at most {SQUARE_COUNT} squares together) a task draws its two colours' counts from (ids 1-50)",
        "m_all": task_rows(SQUARE_NUMBERS, lambda m, k, task_id: {"a": task_id, "b": SQUARE_NUMBERS[m]})})
    TEMPLATES.mkdir(exist_ok=True)
    for w in WORKS:
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/few-works.py.\n"
        counting.write_template(TEMPLATES / f"{w.kind}.template.json", head, w.template)
    for file, what in ROWS_FILES.items():
        works = [w for w in WORKS if w.rows_file == file]
        kinds = [{"kind": kind, "template": f"Work/Common/NumberSelectFew/{kind}", **KINDS[kind]}
                 for kind in dict.fromkeys(w.kind for w in works)]
        rows = [w.row(**ROWS[w.work_id]) for w in works]
        write_kind_rows(file, f"{what}. Written by scripts/counting-works/few-works.py.", kinds, rows)
    for folder in dict.fromkeys(w.folder for w in WORKS):
        works = [w.menu() for w in WORKS if w.folder == folder]
        write_work_rows(works, counting.CATEGORY, folder, counting.FOLDER_TITLES[folder], shared_folder=folder in SHARED_FOLDERS,
                        folder_order=by_number if folder in SHARED_FOLDERS else None)


if __name__ == "__main__":
    main()
