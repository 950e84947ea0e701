#!/usr/bin/env python3
"""Writes the place-word, place-counting drag and in-order-row works (folders number_position,
number_select_order (its drag works; the folder is shared) and number_select_order_small): their task
tables, templates (Resources/Work/Common/NumberPosition/, NumberSelectOrderGrid/, NumberSelectOrderSmall/),
kinds and work rows (Resources/Work/Rows/number_position.json, number_select_order_grid.json,
number_select_order_small.json), catalogue, pattern, mission, folder and voice rows.
Edit the tables below and run it again; then `python3 scripts/counting-works/counting.py`,
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/position-works.py
"""
import itertools
import json
import random
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import ROOT, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
from work_rows import by_number  # noqa: E402

import counting  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title

CREAM = [1.0, 0.96, 0.84, 1]
FRAME = [0.86, 0.93, 0.99, 1]
GLOW = [1.0, 0.9, 0.6, 1]
EM_RED = [0.79, 0.22, 0.18, 1]


def h2(words):
    return counting.header_voice(words, "work_header_2")


def work_text(key):
    # The shared direction and order words, so the screens say them as the other works do.
    texts = json.loads("\n".join(line for line in (ROOT / "Resources/Work/Texts/work_texts.json").read_text(encoding="utf-8").splitlines()
                                 if not line.lstrip().startswith("//")))
    return next(t["text"] for t in texts["texts"] if t["key"] == key)


def text(name, position, size, font, color=INK, order=12, value="", extra=()):
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": font, "m_color": color, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(size), "m_sortingOrder": order}, *extra]}


def plate(name, size, color, order, position=(0, 0), extra=()):
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}, *extra]}


def frame(size, position):
    return plate("Frame", size, FRAME, -5, position, [{"type": "CorrectColorSprite", "m_color": GLOW}])


# ---- Place words: two or three picture buttons -------------------------------------------------------
BUTTON_SPACING = 5.4
PICTURE_SCALE = 1.5


def picture_button(path, x):
    return {"name": path.rsplit("/", 1)[-1], "position": [x, 0.1, 0], "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"), "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"),
         "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [3.8, 3.8]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            plate("Plate", (4.4, 4.4), CREAM, 0),
            {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}],
             "children": [{"name": "Picture", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}]}]},
            {"name": "Label", "position": [0, -3.0, 0], "components": [
                {"type": "TextMesh", "m_text": "", "m_fontSize": 5.5, "m_color": EM_RED, "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1],
                 "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [4.6, 1.6],
                 "m_sortingOrder": 6}, {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]},
            {"name": "Checkmark", "active": False, "position": [1.5, -1.5, 0], "scale": [0.6, 0.6, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


def message(name, front_left):
    # The way the line faces: an arrow to its front, which the front word names.
    side = -1 if front_left else 1
    return {"name": name, "position": [0, 3.35, 0], "children": [
        plate("Plate", (5.6, 1.3), [1.0, 0.92, 0.8, 1], 1),
        text("Word", (side * -0.7, 0), (2.6, 1.2), 5, [0.85, 0.4, 0.15, 1], 3, work_text("direction.front")),
        {"name": "Arrow", "position": [side * 1.6, 0, 0], "scale": [side * 0.45, 0.45, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.95, 0.55, 0.1, 1], "m_sortingOrder": 3}]}]}


def position_template(count, with_messages):
    paths = [f"Buttons/Button{k + 1}" for k in range(count)]
    body = {"name": "NumberPosition", "components": [
        {"type": "NumberPositionController", "m_spriteButtons": [ref(p, "SpriteButtonWithCheckmark") for p in paths],
         "m_messageBases": [ref("Messages/FrontLeft"), ref("Messages/FrontRight")] if with_messages else []}],
        "children": [{"name": "Buttons", "children": [picture_button(p, (k - (count - 1) / 2) * BUTTON_SPACING) for k, p in enumerate(paths)]}]}
    if with_messages:
        body["children"].append({"name": "Messages", "children": [message("FrontLeft", True), message("FrontRight", False)]})
    return body


PLACES = {"front_back": (2, True), "left_right": (3, False), "front_back_most": (3, True)}


# ---- Place counting: a line of panels and a square grid ---------------------------------------------
# The count's number stands above a panel of the line, and in the top of a grid cell, where the next
# row would hide it.
def icon_panel(path, size, number_y, number_font):
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "NumberSelectOrder7IconPanel", "m_correctNumberEffect": ref(f"{path}/Number", "CorrectNumberEffect")}],
        "children": [
            plate("Plate", (size, size), CREAM, 1),
            {"name": "Drop", "scale": [size / 2.9, size / 2.9, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_color": [0.75, 0.82, 0.92, 1], "m_sortingOrder": 2},
                {"type": "BoxCollider2D", "m_size": [2.56, 2.56]}, {"type": "DropComponent"}]},
            text("Number", (0, number_y), (size, size * 0.6), number_font, [0.9, 0.45, 0.1, 1], 30, "",
                 [{"type": "CorrectNumberEffect"}])]}


def card(position, scale):
    return {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "Card", "position": list(position) + [0], "scale": [scale, scale, 1]}


LINE_SPACING = 1.75
LINE_COLUMNS = 10
ORDER7 = {
    "name": "NumberSelectOrder7",
    "components": [{"type": "NumberSelectOrder7Controller", "m_iconPanelSource": ref("Line/PanelSource", "NumberSelectOrder7IconPanel"),
                    "m_iconCard": ref("Card", "DraggableSpriteCard"), "m_correctPlayers": [ref("Frame", "CorrectColorSprite")],
                    "m_isVertical": False, "m_layoutSpacing": [LINE_SPACING, LINE_SPACING], "m_maxColumn": LINE_COLUMNS,
                    "m_frame": ref("Frame", "SpriteRenderer"), "m_framePadding": 0.3}],
    "children": [
        frame((LINE_COLUMNS * LINE_SPACING + 0.3, 2.2), (0, 1.4)),
        {"name": "Line", "position": [0, 1.4, 0], "children": [icon_panel("Line/PanelSource", 1.55, 1.25, 6.5)]},
        card((0, -2.4), 0.8),
    ],
}

GRID_SPACING = 1.5
GRID_X = -2.6
ORDER8 = {
    "name": "NumberSelectOrder8",
    "components": [{"type": "NumberSelectOrder8Controller", "m_iconPanelSource": ref("Grid/PanelSource", "NumberSelectOrder7IconPanel"),
                    "m_iconCard": ref("Card", "DraggableSpriteCard"), "m_leftTextBase": ref("Grid/Left"), "m_rightTextBase": ref("Grid/Right"),
                    "m_upTextBase": ref("Grid/Up"), "m_downTextBase": ref("Grid/Down"), "m_correctPlayers": [ref("Frame", "CorrectColorSprite")],
                    "m_layoutSpacing": GRID_SPACING, "m_offsetText": [1.55, 1.15]}],
    "children": [
        frame((5 * GRID_SPACING + 0.4, 5 * GRID_SPACING + 0.4), (GRID_X, -0.1)),
        {"name": "Grid", "position": [GRID_X, -0.1, 0], "children": [
            icon_panel("Grid/PanelSource", 1.35, 0.45, 5),
            text("Left", (0, 0), (1.4, 1.0), 4.5, [0.3, 0.5, 0.8, 1], 12, work_text("direction.left")),
            text("Right", (0, 0), (1.4, 1.0), 4.5, [0.3, 0.5, 0.8, 1], 12, work_text("direction.right")),
            text("Up", (0, 0), (1.4, 1.0), 4.5, [0.9, 0.45, 0.1, 1], 12, work_text("direction.up")),
            text("Down", (0, 0), (1.4, 1.0), 4.5, [0.9, 0.45, 0.1, 1], 12, work_text("direction.down"))]},
        card((5.9, -0.1), 0.8),
    ],
}


# ---- In-order rows ----------------------------------------------------------------------------------
ROW_SPACING = 2.45


def number_panel(path):
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "NumberSelectOrderSmall1NumberPanel", "m_base": ref(f"{path}/Base", "SpriteRenderer"),
         "m_numberCardSource": ref(f"{path}/Parent/CardSource", "NumberSelectOrderSmall1NumberCard"),
         "m_arrowSource": ref(f"{path}/Parent/ArrowSource", "SpriteRenderer"), "m_parent": ref(f"{path}/Parent", "SetLocalScaleComponent"),
         "m_answerButton": ref(path, "ButtonEvent"), "m_layoutSpacing": ROW_SPACING},
        {"type": "BoxCollider2D", "m_size": [13.6, 2.9]}, {"type": "ButtonEvent"}],
        "children": [
            # A pale strip of the row's colour behind a cream face: the colour tells the rows apart.
            {"name": "Base", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                             "m_size": [13.8, 3.1], "m_color": [1, 1, 1, 1], "m_sortingOrder": 0}]},
            plate("Face", (13.4, 2.7), CREAM, 1),
            {"name": "Parent", "components": [{"type": "SetLocalScaleComponent"}], "children": [
                {"name": "CardSource", "active": False, "components": [
                    {"type": "NumberSelectOrderSmall1NumberCard", "m_numberText": ref(f"{path}/Parent/CardSource/Number", "TextMesh"),
                     "m_numberDotLayout": ref(f"{path}/Parent/CardSource/Dots", "NumberDotLayout")}, {"type": "TweenSpriteCorrect"}],
                 "children": [plate("Plate", (1.7, 2.3), [1, 1, 1, 1], 2),
                              text("Number", (0, 0.35), (1.6, 1.2), 8, order=4),
                              {"template": "Work/Common/NumberDot/NumberDotLayout", "name": "Dots", "position": [0, -0.7, 0], "scale": [0.9, 0.9, 1]}]},
                {"name": "ArrowSource", "active": False, "scale": [0.28, 0.28, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.55, 0.6, 0.68, 1], "m_sortingOrder": 2}]}]},
            {"name": "Checkmark", "active": False, "position": [6.2, -0.9, 0], "scale": [0.55, 0.55, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


SMALL1 = {
    "name": "NumberSelectOrderSmall1",
    "components": [{"type": "NumberSelectOrderSmall1Controller", "m_leftTextBase": ref("LeftLabel"), "m_rightTextBase": ref("RightLabel"),
                    "m_leftText": ref("LeftLabel/Text", "TextMesh"), "m_rightText": ref("RightLabel/Text", "TextMesh"),
                    "m_numberPanelSource": ref("Rows/PanelSource", "NumberSelectOrderSmall1NumberPanel"),
                    "m_correctPlayers": [ref("Frame", "CorrectColorSprite")], "m_layoutSpacings": 3.6, "m_textScales": [0.85, 1.15]}],
    "children": [
        frame((14.6, 7.8), (0, -0.2)),
        {"name": "Rows", "position": [0, -0.2, 0], "children": [number_panel("Rows/PanelSource")]},
        {"name": "LeftLabel", "position": [-8.1, -0.2, 0], "children": [text("Text", (0, 0), (1.2, 5.0), 5.5, [0.3, 0.5, 0.8, 1], 12)]},
        {"name": "RightLabel", "position": [8.1, -0.2, 0], "children": [text("Text", (0, 0), (1.2, 5.0), 5.5, [0.9, 0.45, 0.1, 1], 12)]},
    ],
}
SMALL4 = {
    "name": "NumberSelectOrderSmall4",
    "components": [{"type": "NumberSelectOrderSmall4Controller", "m_coreController": ref("Core", "NumberOrder2CoreController")}],
    "children": [{"template": "Work/Common/NumberOrder/NumberOrder2CoreScreen", "name": "Core"}],
}


# ---- Task tables ------------------------------------------------------------------------------------
TABLES = {"order_7": "Master/work_number_select_order_7", "order_8": "Master/work_number_select_order_8",
          "small_1": "Master/work_number_select_order_small_1", "small_2": "Master/work_number_select_order_small_2"}


def order7_rows():
    # Per mission: panels and the side counted from (None: left and right by turns).
    missions = [(3, False), (3, True), (4, False), (4, True), (5, False), (5, True), (6, None), (7, None), (8, None), (10, None)]
    rows = []
    for mission, (count, right) in enumerate(missions, start=1):
        for k, task_id in enumerate(task_ids(mission)):
            rows.append({"a": task_id, "b": count, "c": right if right is not None else k % 2 == 1, "d": False})
    return rows


def order8_rows():
    # Per mission: the grid's size and the sides (None: all four pairs by turns).
    missions = [(2, (False, False)), (2, (False, True)), (3, (False, False)), (3, (False, True)), (3, (True, False)), (3, (True, True)),
                (3, None), (4, None), (4, None), (5, None)]
    pairs = [(False, False), (False, True), (True, False), (True, True)]
    rows = []
    for mission, (count, sides) in enumerate(missions, start=1):
        for k, task_id in enumerate(task_ids(mission)):
            right, up = sides if sides else pairs[k % 4]
            rows.append({"a": task_id, "b": count, "c": right, "d": up})
    return rows


def small_rows(rng, missions):
    # Per mission: how many numbers and the range they come from; every row different values.
    rows = []
    for mission, (count, low, high) in enumerate(missions, start=1):
        for task_id in task_ids(mission):
            rows.append({"a": task_id, "b": sorted(rng.sample(range(low, high + 1), count))})
    return rows


def distinct_small_rows(rng, missions):
    # As small_rows, with no set of numbers twice in a mission while its range holds five; a range of fewer
    # repeats the set of the second task, which is asked the other way round.
    rows = []
    for mission, (count, low, high) in enumerate(missions, start=1):
        sets = [list(c) for c in itertools.combinations(range(low, high + 1), count)]
        rng.shuffle(sets)
        order = sets + sets[1:] * 5
        rows += [{"a": task_id, "b": order[k]} for k, task_id in enumerate(task_ids(mission))]
    return rows


SMALL1_MISSIONS = [(3, 1, 3), (3, 1, 5), (3, 1, 6), (4, 1, 5), (4, 1, 8), (4, 2, 10), (5, 1, 6), (5, 1, 9), (5, 3, 10), (5, 1, 10)]
SMALL2_MISSIONS = [(3, 1, 4), (3, 1, 5), (3, 1, 8), (4, 1, 5), (4, 1, 8), (4, 1, 10), (5, 1, 6), (5, 1, 8), (5, 2, 10), (5, 1, 10)]


def write_tables():
    rng = random.Random(36119)
    save(ROOT / "Resources" / f"{TABLES['order_7']}.json", {
        "source": "written for this project: the tasks of the line drag work; how many panels (3 to 10) and whether the place is "
                  "counted from the right (ids 1-50)", "m_all": order7_rows()})
    save(ROOT / "Resources" / f"{TABLES['order_8']}.json", {
        "source": "written for this project: the tasks of the grid drag work; rows and columns of the grid (2 to 5), whether the "
                  "place across counts from the right and the place down from the top (ids 1-50)", "m_all": order8_rows()})
    save(ROOT / "Resources" / f"{TABLES['small_1']}.json", {
        "source": "written for this project: the tasks of the in-order-row work; the numbers of both rows, 3 to 5 different ones "
                  "from 1 to 10 (ids 1-50)", "m_all": small_rows(rng, SMALL1_MISSIONS)})
    save(ROOT / "Resources" / f"{TABLES['small_2']}.json", {
        "source": "written for this project: the tasks of the small-numbers order work; 3 to 5 different numbers from 1 to 10 "
                  "dragged into order, no set twice in a mission (ids 1-50)", "m_all": distinct_small_rows(rng, SMALL2_MISSIONS)})


# ---- Kinds and rows ---------------------------------------------------------------------------------
def place_title(words):
    return title(f"<style=em>{words}</style>の  {{category}}を  えらんでね", h2(words + "の"), "{category}", h2("を  えらんでね"))


def line_title(side):
    return title(f"<style=em>{side}</style>から  <style=em>{{place}}ばんめ</style>に  {{picture}}を  うごかしてね",
                 h2(side + "から"), "{place}", h2("ばんめに"), "{picture}", h2("を  うごかしてね"))


def grid_title(across, down):
    return title(f"<style=em>{across}</style>から <style=em>{{across}} ばんめ</style>、<style=em>{down}</style>から "
                 f"<style=em>{{down}} ばんめ</style>に\n{{picture}}を  うごかしてね",
                 h2(across + "から"), "{across}", h2("ばんめ"), h2(down + "から"), "{down}", h2("ばんめに"), "{picture}", h2("を  うごかしてね"))


KINDS = {
    "NumberPosition": {
        "comment": "Pictures of one category side by side, labelled with their places; the one the title names by place is tapped "
                   "(places: front_back two pictures, front and back turned round from mission 8; left_right three, leftmost, middle, "
                   "rightmost, any category; front_back_most three, frontmost, middle, backmost, turned round from mission 8).",
        "template": "Work/Common/NumberPosition/NumberPosition_{places}",
        "params": {"places": {"type": "choice", "choices": list(PLACES), "comment": "the place words of the row"}},
        "title": {"values": ["category"], "cases": ["front", "back", "most_front", "most_back", "most_left", "most_right", "center"], "default": {
            "front": place_title("まえ"), "back": place_title("うしろ"), "most_front": place_title("いちばん  まえ"),
            "most_back": place_title("いちばん  うしろ"), "most_left": place_title("いちばん  ひだり"),
            "most_right": place_title("いちばん  みぎ"), "center": place_title("まんなか")}}},
    "NumberSelectOrder7": {
        "comment": "A line of empty panels; the picture card is dragged onto the place the title counts from one end.",
        "template": "Work/Common/NumberSelectOrderGrid/NumberSelectOrder7",
        "tables": {"tasks": "WorkNumberSelectOrder3Master (panels, from the right)"},
        "title": {"values": ["place", "picture"], "cases": ["left", "right", "top", "bottom"]}},
    "NumberSelectOrder8": {
        "comment": "A square grid of empty cells; the picture card is dragged onto the cell the title names by two places.",
        "template": "Work/Common/NumberSelectOrderGrid/NumberSelectOrder8",
        "tables": {"tasks": "WorkNumberSelectOrder3Master (rows and columns, across from the right, down from the top)"},
        "title": {"values": ["across", "down", "picture"], "cases": ["left_top", "left_bottom", "right_top", "right_bottom"]}},
    "NumberSelectOrderSmall1": {
        "comment": "Two rows of the same numbers, one in order and one mixed; the row in order is tapped (largest first on the "
                   "even places of each five task ids).",
        "template": "Work/Common/NumberSelectOrderSmall/NumberSelectOrderSmall1",
        "tables": {"tasks": "WorkNumberSelectOrderSmall1Master (the numbers, two or more different)"},
        "title": {"values": [], "cases": ["large", "small"]}},
    "NumberSelectOrderSmall4": {
        "comment": "The task's numbers dragged into order on the order-them-all screen, which sets its own title (largest first on "
                   "the even places of each five task ids).",
        "template": "Work/Common/NumberSelectOrderSmall/NumberSelectOrderSmall4",
        "tables": {"tasks": "WorkNumberBeginnerPatternMaster (the numbers, two or more different)"}},
}

@dataclass(frozen=True, kw_only=True)
class PositionWork(counting.RowWork):
    rows_file: str  # the rows file under Resources/Work/Rows
    folder: str


WORKS = [
    PositionWork("number_select_order_3", "NumberPosition", "まえと\nうしろ", "ならんだ  えの  まえと  うしろを  えらぼう", 1,
                 name="NumberSelectOrder3Controller", rows_file="number_position.json", folder="number_position"),
    PositionWork("number_select_order_4", "NumberPosition", "ひだり  みぎ\nまんなか", "ならんだ  えの  いちばん  ひだり  まんなか  いちばん  みぎを  えらぼう", 1,
                 name="NumberSelectOrder4Controller", rows_file="number_position.json", folder="number_position"),
    PositionWork("number_select_order_5", "NumberPosition", "いちばん\nまえと  うしろ", "ならんだ  えの  いちばん  まえ  まんなか  いちばん  うしろを  えらぼう", 1,
                 name="NumberSelectOrder5Controller", rows_file="number_position.json", folder="number_position"),
    PositionWork("number_select_order_7", "NumberSelectOrder7", "なんばんめに\nうごかそう", "ひだりや  みぎから  かぞえて  えを  うごかそう",
                 name="NumberSelectOrder7Controller", rows_file="number_select_order_grid.json", folder="number_select_order"),
    PositionWork("number_select_order_8", "NumberSelectOrder8", "マスの\nばしょ", "よこと  たての  なんばんめかを  かぞえて  えを  うごかそう",
                 name="NumberSelectOrder8Controller", rows_file="number_select_order_grid.json", folder="number_select_order"),
    PositionWork("number_select_order_small_1", "NumberSelectOrderSmall1", "じゅんばんに\nならんでいるのは", "じゅんばんに  ならんでいる  すうじの  ほうを  えらぼう", 1,
                 name="NumberSelectOrderSmall1Controller", rows_file="number_select_order_small.json", folder="number_select_order_small"),
    PositionWork("number_select_order_small_2", "NumberSelectOrderSmall4", "すうじを\nじゅんばんに", "すうじの  カードを  うごかして  じゅんばんに  ならべよう", 1,
                 name="NumberSelectOrderSmall4Controller", rows_file="number_select_order_small.json", folder="number_select_order_small"),
]
ROWS = {
    "number_select_order_3": {"params": {"places": "front_back"}},
    "number_select_order_4": {"params": {"places": "left_right"}},
    "number_select_order_5": {"params": {"places": "front_back_most"}},
    "number_select_order_7": {"tables": {"tasks": TABLES["order_7"]}, "title": {
        "left": line_title("ひだり"), "right": line_title("みぎ"), "top": line_title("うえ"), "bottom": line_title("した")}},
    "number_select_order_8": {"tables": {"tasks": TABLES["order_8"]}, "title": {
        "left_top": grid_title("ひだり", "うえ"), "left_bottom": grid_title("ひだり", "した"),
        "right_top": grid_title("みぎ", "うえ"), "right_bottom": grid_title("みぎ", "した")}},
    "number_select_order_small_1": {"tables": {"tasks": TABLES["small_1"]}, "title": {
        "large": title("<style=em>おおきい</style>  すうじから\n<style=em>じゅんばん</style>に  ならんでいるほうを  えらんでね", h2("おおきい  すうじから  じゅんばんに  ならんでいるほうを  えらんでね")),
        "small": title("<style=em>ちいさい</style>  すうじから\n<style=em>じゅんばん</style>に  ならんでいるほうを  えらんでね", h2("ちいさい  すうじから  じゅんばんに  ならんでいるほうを  えらんでね"))}},
    "number_select_order_small_2": {"tables": {"tasks": TABLES["small_2"]}},
}
FILES = {
    "number_position.json": "The place-word works: pictures in a row, the one at the named place tapped.",
    "number_select_order_grid.json": "The place-counting drag works: a picture card dragged onto a counted place of a line or a grid.",
    "number_select_order_small.json": "The in-order-row works: the row in order tapped, or small numbers dragged into order.",
}


def write_templates():
    def head(what):
        return f"// {what}\n// Written by scripts/counting-works/position-works.py.\n"

    for places, (count, with_messages) in PLACES.items():
        counting.write_template(ROOT / f"Resources/Work/Common/NumberPosition/NumberPosition_{places}.template.json",
                                head(f"{count} picture buttons in a row, labelled with their place words ({places})"
                                     + (", and the two panels of the way the row faces." if with_messages else ".")),
                                position_template(count, with_messages))
    counting.write_template(ROOT / "Resources/Work/Common/NumberSelectOrderGrid/NumberSelectOrder7.template.json",
                            head("A line of up to ten empty panels (the inactive source copied per panel) and the picture card below."),
                            ORDER7)
    counting.write_template(ROOT / "Resources/Work/Common/NumberSelectOrderGrid/NumberSelectOrder8.template.json",
                            head("A square grid of up to 5 x 5 empty cells with the direction words round it, the picture card on the right."),
                            ORDER8)
    counting.write_template(ROOT / "Resources/Work/Common/NumberSelectOrderSmall/NumberSelectOrderSmall1.template.json",
                            head("Two tappable rows of number cards with dots, joined by arrows, and the upright end labels."), SMALL1)
    counting.write_template(ROOT / "Resources/Work/Common/NumberSelectOrderSmall/NumberSelectOrderSmall4.template.json",
                            head("The order-them-all screen of NumberOrder2CoreScreen, fed with the task's small numbers."), SMALL4)


def main():
    counting.ensure_category()
    write_tables()
    write_templates()
    for file, comment in FILES.items():
        kinds, rows, seen = [], [], set()
        for w in WORKS:
            if w.rows_file != file:
                continue
            if w.kind not in seen:
                seen.add(w.kind)
                kinds.append({"kind": w.kind, **KINDS[w.kind]})
            rows.append(w.row(**ROWS[w.work_id]))
        write_kind_rows(file, comment + "\nWritten by scripts/counting-works/position-works.py.", kinds, rows)
    for folder in dict.fromkeys(w.folder for w in WORKS):
        works = [w.menu() for w in WORKS if w.folder == folder]
        write_work_rows(works, counting.CATEGORY, folder, counting.FOLDER_TITLES[folder],
                        shared_folder=folder == "number_select_order", folder_order=by_number if folder == "number_select_order" else None)
    counting.order_folders()


if __name__ == "__main__":
    main()
