#!/usr/bin/env python3
"""Writes the total-count works (folder number_select_total): joining two groups, connecting two groups to
a target, how many more make a target, and the addition introduction. Their task tables, templates
(Resources/Work/Common/NumberSelectTotalCount/), kinds and work rows (Resources/Work/Rows/number_select_total.json),
catalogue, pattern, mission, folder and voice rows. Edit the tables below and run it again; then
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/total-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import ROOT, save, script_module, task_ids, write_kind_rows, write_work_rows  # noqa: E402

import counting  # noqa: E402
pieces = script_module(ROOT / "scripts/addition-works/decompose-works.py")
ref, title = counting.ref, counting.title
INK = counting.INK

FOLDER = "number_select_total"
TEMPLATES = ROOT / "Resources/Work/Common/NumberSelectTotalCount"
ROWS_FILE = "number_select_total.json"
CREAM = [1.0, 0.96, 0.86, 1]


def header(words):
    return counting.header_voice(words, "work_header")


# ---- Task tables ----------------------------------------------------------------------------------
# Per mission: (totals, left counts); each screen caps both addends (1 to 8 for joining, 1 to 9 for the
# addition introduction) and every row admits at least two pairs, so a task never meets only the pair
# of the one before. The review works replay task ids 1 to 50.
JOIN_MISSIONS = [([2, 3], [1, 2]), ([3, 4], [1, 2, 3]), ([4, 5], [1, 2, 3, 4]), ([5, 6], [1, 2, 3, 4, 5]), ([6, 7], [1, 2, 3, 4, 5, 6]),
                 ([7, 8], list(range(1, 8))), ([8, 9], list(range(1, 9))), ([9, 10], list(range(1, 9))), ([10, 11], list(range(2, 9))),
                 (list(range(5, 12)), list(range(1, 9)))]
ADDITION_MISSIONS = [([2, 3], [1, 2]), ([3, 4], [1, 2, 3]), ([4, 5], [1, 2, 3, 4]), ([5, 6], [1, 2, 3, 4, 5]), ([6, 7], list(range(1, 7))),
                     ([7, 8], list(range(1, 8))), ([8, 9], list(range(1, 9))), ([9, 10], list(range(1, 10))), ([10, 11], list(range(1, 10))),
                     (list(range(2, 12)), list(range(1, 10)))]
# Per mission: (totals, left counts of the right line, whether the second left group shows); addends 1 to 6.
CONNECT_MISSIONS = [([2, 3, 4], [1, 2], False), ([3, 4, 5], [1, 2, 3], False), ([4, 5, 6], [1, 2, 3, 4], False), ([5, 6, 7], [2, 3, 4], True),
                    ([6, 7, 8], [2, 3, 4, 5], True), ([7, 8], list(range(2, 7)), True), ([8, 9], list(range(3, 7)), True),
                    ([9, 10], list(range(3, 7)), True), ([10, 11], [4, 5, 6], True), (list(range(4, 12)), list(range(1, 7)), True)]
MORE_MISSIONS = [([3, 4], [1, 2]), ([4, 5], [1, 2, 3]), ([5, 6], [2, 3, 4]), ([6, 7], [2, 3, 4, 5]), ([7, 8], [3, 4, 5, 6]),
                 ([8, 9], list(range(3, 8))), ([9, 10], list(range(4, 9))), ([10], list(range(1, 10))), ([10, 11], list(range(2, 10))),
                 (list(range(5, 12)), list(range(1, 10)))]
TABLES = {
    "join": ("Master/work_number_select_total_count_1", JOIN_MISSIONS, "joining two groups; totals 2 to 11, left counts 1 to 8"),
    "connect": ("Master/work_number_select_total_count_2", CONNECT_MISSIONS,
                "connecting two groups to a target; targets 2 to 11, the right line's left counts 1 to 6 and whether a second left group shows"),
    "more": ("Master/work_number_select_total_count_3", MORE_MISSIONS, "how many more make a target; targets 3 to 11, given groups 1 to 9"),
    "addition": ("Master/work_number_addition", ADDITION_MISSIONS, "the addition introduction; totals 2 to 11, first addends 1 to 9"),
}


def pair_rows(missions):
    # A third column is the connect screen's second left group.
    return [{"a": task_id, "b": m[0], "c": m[1], **({"d": m[2]} if len(m) > 2 else {})}
            for mission, m in enumerate(missions, start=1) for task_id in task_ids(mission)]


# ---- Pieces ---------------------------------------------------------------------------------------
def text(name, position, size=9, value="", color=INK, extra=()):
    node = pieces.text(name, position, size, (2.4, 1.8), extra)
    node["components"][0]["m_text"] = value
    node["components"][0]["m_color"] = color
    return node


def frame(name, position, size, fade, alpha=1.0):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size),
         "m_color": CREAM[:3] + [alpha], "m_sortingOrder": -8}, {"type": fade}]}


def picture_source():
    return pieces.picture_source("PictureSource")


def number_button():
    return {"template": "Work/Common/NumberButton/NumberButton", "name": "Source", "active": False,
            "children": [{**pieces.checkmark(0.4), "position": [0.9, 0.8, 0]}]}


# ---- Join the groups ------------------------------------------------------------------------------
# Two groups side by side, their counts under them; the counts slide into the formula row, whose middle
# lies one unit left of the centre: left ends at -GROUP_X + SLIDE - 1, right at GROUP_X - 1 - SLIDE.
GROUP_X, GROUP_Y, FORMULA_Y = 4.8, 1.7, -1.3
SLIDE = 3.0
PICTURE_SCALE = 0.6


def group(name):
    x = -GROUP_X if name == "Left" else GROUP_X
    path = f"{name}Group"
    return {"name": path, "position": [x, GROUP_Y, 0], "components": [
        {"type": "NumberSelectTotalCountSpriteButtonWithNumberLayout", "m_countText": ref(f"{name}Count/Number", "TextMesh"),
         "m_parent": ref(f"{path}/Pictures"), "m_spriteButtonSource": ref(f"{path}/Pictures/PictureSource", "SpriteButtonWithNumberSimple")}],
        "children": [frame("Frame", (0, 0), (7.4, 4.4), "TweenFadeOutOneShot"),
                     {"name": "Pictures", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "children": [picture_source()]}]}


def count_holder(name):
    x = -GROUP_X if name == "Left" else GROUP_X
    return {"name": f"{name}Count", "position": [x, FORMULA_Y, 0], "children": [text("Number", (0, 0), 10)]}


JOIN = {
    "name": "NumberSelectTotalCount1",
    "components": [
        {"type": "NumberSelectTotalCount1Controller",
         "m_leftSpriteButtonLayout": ref("LeftGroup", "NumberSelectTotalCountSpriteButtonWithNumberLayout"),
         "m_rightSpriteButtonLayout": ref("RightGroup", "NumberSelectTotalCountSpriteButtonWithNumberLayout"),
         "m_numberButtonSource": ref("Buttons/Source", "NumberButton"), "m_tweenCorrect": ref("", "NumberSelectTotalCount1TweenCorrect"),
         "m_spriteButtonLayoutSpacing": 2.6, "m_numberButtonLayoutSpacing": 3.2, "m_answerDelay1": 0.5, "m_answerDelay3": 1.0},
        {"type": "NumberSelectTotalCount1TweenCorrect", "m_parent": ref("Gathered"),
         "m_leftNumber": ref("LeftCount/Number", "UITweenJumpOneShot"), "m_rightNumber": ref("RightCount/Number", "UITweenJumpOneShot"),
         "m_plusTextJump": ref("Plus", "UITweenJumpOneShot"), "m_equalTextJump": ref("Equal", "UITweenJumpOneShot"),
         "m_leftFrame": ref("LeftGroup/Frame", "TweenFadeOutOneShot"), "m_rightFrame": ref("RightGroup/Frame", "TweenFadeOutOneShot"),
         "m_centerFrame": ref("CenterFrame", "TweenFadeInOneShot"), "m_plusText": ref("Plus", "TweenFadeInOneShot"),
         "m_equalText": ref("Equal", "TweenFadeInOneShot"), "m_totalText": ref("Total", "TextMesh"),
         "m_totalTextScale": ref("Total", "TweenScaleOneShot0To1"), "m_moveDuration": 0.5, "m_moveNumberEndValue": SLIDE, "m_moveDelay": 0.04,
         "m_scaleEndValue": 0.1, "m_jumpInterval": 0.6, "m_endInterval": 0.4, "m_layoutSpacing": 1.45}],
    "children": [
        frame("CenterFrame", (0.8, GROUP_Y), (8.4, 4.4), "TweenFadeInOneShot", alpha=0.0),
        {"name": "Gathered", "position": [0.8, GROUP_Y, 0]},
        group("Left"), group("Right"), count_holder("Left"), count_holder("Right"),
        text("Plus", (-1.0, FORMULA_Y), 9, "+", INK[:3] + [0], [{"type": "TweenFadeInOneShot"}]),
        text("Equal", (2.6, FORMULA_Y), 9, "=", INK[:3] + [0], [{"type": "TweenFadeInOneShot"}]),
        text("Total", (4.4, FORMULA_Y), 10, "", [0.9, 0.25, 0.2, 1], [{"type": "TweenScaleOneShot0To1"}]),
        {"name": "Buttons", "position": [0, -3.3, 0], "children": [number_button()]},
    ]}

# ---- Addition introduction ----------------------------------------------------------------------
# The two groups over the formula row "first + second = ?"; the pictures gather into one frame over both.
ADD_GROUP_Y, ADD_ROW_Y = 1.7, -1.0
FIRST_X, SECOND_X, PLUS_X, EQUAL_X, RESULT_X = -5.4, 1.0, -2.2, 4.2, 6.6
ADD_SCALE = 0.55


def addend_group(name, x):
    source = picture_source()
    source["components"] = source["components"] + [{"type": "SortingGroup", "m_sortingOrder": 10}]
    return {"name": name, "position": [x, ADD_GROUP_Y, 0], "scale": [ADD_SCALE, ADD_SCALE, 1], "components": [
        {"type": "NumberSelectTotalCount4SpriteButtonLayout", "m_spriteButtonSource": ref(f"{name}/PictureSource", "SpriteButtonWithNumberSimple"),
         "m_layoutSpacing": [2.2, 2.2], "m_maxColumn": 5}], "children": [source]}


def fixed_button(k, x):
    node = number_button()
    node.update({"name": f"Button{k}", "active": True, "position": [x, 0, 0]})
    return node


ADDITION = {
    "name": "NumberSelectTotalCount4",
    "components": [
        {"type": "NumberSelectTotalCount4Controller", "m_numberButtons": [ref(f"Buttons/Button{k}", "NumberButton") for k in (1, 2, 3)],
         "m_firstText": ref("First", "TextMesh"), "m_firstSpriteButtonLayout": ref("FirstGroup", "NumberSelectTotalCount4SpriteButtonLayout"),
         "m_secondText": ref("Second", "TextMesh"), "m_secondSpriteButtonLayout": ref("SecondGroup", "NumberSelectTotalCount4SpriteButtonLayout"),
         "m_totalText": ref("Total", "TextMesh"), "m_questionText": ref("Question", "TextMesh"), "m_totalBase": ref("ResultBase", "TweenFadeOutOneShot"),
         "m_tweenCorrect": ref("", "NumberSelectTotalCount4TweenCorrect"), "m_answerDelay": 1.0},
        {"type": "NumberSelectTotalCount4TweenCorrect", "m_outFrame": ref("OutFrame", "TweenFadeOutOneShot"), "m_inFrame": ref("InFrame", "TweenFadeInOneShot"),
         "m_fade": ref("FormulaBand", "TweenFadeInOneShot"), "m_parent": ref("Gathered"),
         "m_firstTextTween": ref("First", "UITweenJumpOneShot"), "m_plusTextTween": ref("Plus", "UITweenJumpOneShot"),
         "m_secondTextTween": ref("Second", "UITweenJumpOneShot"), "m_equalTextTween": ref("Equal", "UITweenJumpOneShot"),
         "m_tweenSpriteCorrect": ref("Gathered", "TweenSpriteCorrect"), "m_layoutSpacing": 1.35, "m_moveDuration": 0.5, "m_moveDelay": 0.04,
         "m_scaleEndValue": 0.1, "m_jumpInterval": 0.6, "m_numberDelay": 0.25}],
    "children": [
        frame("OutFrame", ((FIRST_X + SECOND_X) / 2, ADD_GROUP_Y), (13.0, 4.2), "TweenFadeOutOneShot"),
        frame("InFrame", ((FIRST_X + SECOND_X) / 2, ADD_GROUP_Y), (9.0, 4.2), "TweenFadeInOneShot", alpha=0.0),
        {"name": "FormulaBand", "position": [0.6, ADD_ROW_Y, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [15.4, 2.2],
             "m_color": [0.88, 0.94, 1.0, 0.0], "m_sortingOrder": -9}, {"type": "TweenFadeInOneShot"}]},
        {"name": "Gathered", "position": [(FIRST_X + SECOND_X) / 2, ADD_GROUP_Y, 0], "components": [{"type": "TweenSpriteCorrect"}]},
        addend_group("FirstGroup", FIRST_X), addend_group("SecondGroup", SECOND_X),
        text("First", (FIRST_X, ADD_ROW_Y), 10), text("Plus", (PLUS_X, ADD_ROW_Y), 9, "+"),
        text("Second", (SECOND_X, ADD_ROW_Y), 10), text("Equal", (EQUAL_X, ADD_ROW_Y), 9, "="),
        {"name": "ResultBase", "position": [RESULT_X, ADD_ROW_Y, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2.4, 2.1],
             "m_color": [0.85, 0.92, 0.98, 1], "m_sortingOrder": -6}, {"type": "TweenFadeOutOneShot"}]},
        text("Question", (RESULT_X, ADD_ROW_Y), 9, "?"),
        {**text("Total", (RESULT_X, ADD_ROW_Y), 10, "", [0.9, 0.25, 0.2, 1], [{"type": "TweenScaleOneShot0To1"}]), "scale": [0, 0, 1]},
        {"name": "Buttons", "position": [0, -3.3, 0], "children": [fixed_button(k, x) for k, x in ((1, -3.2), (2, 0.0), (3, 3.2))]},
    ]}

# ---- Connect to the total ------------------------------------------------------------------------
PANEL_X, PANEL_Y = 4.8, (2.05, -2.05)
PANEL_SIZE = (6.6, 3.6)


def connect_panel(name, position, dot_x):
    path = name
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "NumberSelectTotalCount2Panel", "m_spriteButtonSource": ref(f"{path}/Base/PictureSource", "SpriteButtonWithNumberSimple"),
         "m_base": ref(f"{path}/Base")}],
        "children": [
            {"name": "Frame", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(PANEL_SIZE), "m_color": CREAM,
                 "m_sortingOrder": -8}]},
            {"name": "Base", "scale": [0.55, 0.55, 1], "children": [picture_source()]},
            {"template": "Work/Common/DragConnect/DragConnectDot", "name": "Dot", "position": [dot_x, 0, 0], "scale": [0.3, 0.3, 1],
             "overrides": [{"path": "", "component": "CircleCollider2D", "fields": {"m_radius": 1.5}}]}]}


CONNECT = {
    "name": "NumberSelectTotalCount2",
    "components": [
        {"type": "NumberSelectTotalCount2Controller", "m_dragConnectComponent": ref("DragConnect", "DragConnectComponent"),
         "m_panels": [ref(n, "NumberSelectTotalCount2Panel") for n in ("Left1", "Left2", "Right1", "Right2")],
         "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_tweenCorrect": ref("", "NumberSelectTotalCount2TweenCorrect"), "m_layoutSpacing": 2.3},
        {"type": "NumberSelectTotalCount2TweenCorrect", "m_frame": ref("Joined", "TweenFadeInOneShot"), "m_fade": ref("Shade", "TweenFadeInOneShot"),
         "m_moveXEndValue": 6.0, "m_moveDuration": 0.5, "m_scaleEndValue": 0.6, "m_layoutSpacing": [1.35, 1.35]}],
    "children": [
        {"template": "Work/Common/DragConnect/DragConnect", "name": "DragConnect",
         "overrides": [{"path": "", "component": "DragConnectComponent", "fields": {"m_dragTutorial": ref("DragTutorial", "DragTutorial")}}]},
        connect_panel("Left1", (-PANEL_X, PANEL_Y[0]), PANEL_SIZE[0] / 2 + 0.35), connect_panel("Left2", (-PANEL_X, PANEL_Y[1]), PANEL_SIZE[0] / 2 + 0.35),
        connect_panel("Right1", (PANEL_X, PANEL_Y[0]), -PANEL_SIZE[0] / 2 - 0.35), connect_panel("Right2", (PANEL_X, PANEL_Y[1]), -PANEL_SIZE[0] / 2 - 0.35),
        # When the right pair gathers the other groups pale away under the shade, the dots and the line
        # staying over it; the joined group is drawn over both as one.
        {"name": "Shade", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [18.2, 8.3], "m_color": [1, 1, 1, 0],
             "m_sortingOrder": 25}, {"type": "TweenFadeInOneShot"}]},
        {"name": "Joined", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [8.0, 4.4], "m_color": [1.0, 0.9, 0.72, 0],
             "m_sortingOrder": -6}, {"type": "TweenFadeInOneShot"}, {"type": "SortingGroup", "m_sortingOrder": 40}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}


# ---- How many more -------------------------------------------------------------------------------
# The given group on top with its count on the left and the target on the right; the drop place under it;
# the two answers on the right, one over the other. The joined frame holds both groups after a right drop.
MORE_X, TOP_Y, DROP_Y = -3.4, 2.1, -1.7
ANSWER_X, ANSWER_Y = 4.4, (-0.4, -3.0)
ANSWER_SIZE = (5.4, 2.2)
ANSWER_SCALE = 0.42


def still(source):
    # The pictures are dragged with their panel, never tapped.
    source["overrides"] = [{"path": "", "component": "BoxCollider2D", "enabled": False}]
    return source


def answer_panel(k):
    path = f"Answers/Answer{k}"
    return {"name": f"Answer{k}", "position": [ANSWER_X, ANSWER_Y[k - 1], 0], "components": [
        {"type": "BoxCollider2D", "m_size": list(ANSWER_SIZE)}, {"type": "DragComponent"}, {"type": "SortingGroup", "m_sortingOrder": -40},
        {"type": "NumberSelectTotalCount3AnswerPanel", "m_spriteButtonSimple": ref(f"{path}/Base/PictureSource", "SpriteButtonWithNumberSimple"),
         "m_base": ref(f"{path}/Base"), "m_countText": ref(f"{path}/Count", "TextMesh"), "m_collider2D": ref(path, "BoxCollider2D"),
         "m_dragComponent": ref(path, "DragComponent"), "m_sortingGroup": ref(path, "SortingGroup")}],
        "children": [
            {"name": "Frame", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(ANSWER_SIZE), "m_color": CREAM,
                 "m_sortingOrder": -8}, {"type": "CorrectColorSprite", "m_color": [1.0, 0.88, 0.6, 1]}]},
            {"name": "Base", "position": [-0.5, 0, 0], "scale": [ANSWER_SCALE, ANSWER_SCALE, 1], "children": [still(picture_source())]},
            text("Count", (2.15, 0), 7, color=[0.9, 0.45, 0.1, 1])]}


MORE = {
    "name": "NumberSelectTotalCount3",
    "components": [
        {"type": "NumberSelectTotalCount3Controller", "m_topPanel": ref("Top", "NumberSelectTotalCount3TopPanel"), "m_bottomPanel": ref("Drop"),
         "m_answerPanels": [ref(f"Answers/Answer{k}", "NumberSelectTotalCount3AnswerPanel") for k in (1, 2)],
         "m_correctPlayers": [ref("Target", "CorrectColorSprite")], "m_countText": ref("Count", "TextMesh"), "m_targetText": ref("Target", "TextMesh"),
         "m_tweenCorrect": ref("", "NumberSelectTotalCount3TweenCorrect"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_layoutSpacing": 2.1},
        {"type": "NumberSelectTotalCount3TweenCorrect", "m_base": ref("Joined", "TweenFadeInOneShot"), "m_tweenSpriteCorrect": ref("Joined", "TweenSpriteCorrect"),
         "m_layoutSpacing": [1.3, 1.3], "m_moveDuration": 0.5, "m_moveDelay": 0.04, "m_scaleEndValue": 0.55}],
    "children": [
        {"name": "Joined", "position": [MORE_X, (TOP_Y + DROP_Y) / 2, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [8.4, 7.6], "m_color": [1.0, 0.9, 0.72, 0],
             "m_sortingOrder": -7}, {"type": "TweenFadeInOneShot"}, {"type": "TweenSpriteCorrect"}]},
        {"name": "Top", "position": [MORE_X, TOP_Y, 0], "components": [
            {"type": "NumberSelectTotalCount3TopPanel", "m_spriteButtonSource": ref("Top/Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
             "m_parent": ref("Top/Pictures"), "m_layoutSpacing": [2.3, 2.3]}],
         "children": [frame("Frame", (0, 0), (7.4, 3.0), "TweenFadeOutOneShot"),
                      {"name": "Pictures", "scale": [0.55, 0.55, 1], "children": [still(picture_source())]}]},
        text("Count", (-8.1, TOP_Y), 9),
        {**text("Target", (5.6, TOP_Y), 10, color=[0.9, 0.45, 0.1, 1], extra=[{"type": "CorrectColorSprite", "m_color": [0.9, 0.25, 0.2, 1]}])},
        {"name": "Drop", "position": [MORE_X, DROP_Y, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_frame", "m_drawMode": "Sliced", "m_size": list(ANSWER_SIZE),
             "m_color": [0.6, 0.75, 0.9, 1], "m_sortingOrder": -50},
            {"type": "BoxCollider2D", "m_size": list(ANSWER_SIZE)}, {"type": "DropComponent"}]},
        {"name": "Answers", "children": [answer_panel(k) for k in (1, 2)]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}

# ---- The works ------------------------------------------------------------------------------------
WORKS = [
    counting.ScreenWork("number_select_total_count_1", "NumberSelectTotalCount1", "あわせて\nいくつ", "ふたつの  まとまりを  あわせた  かずを  えらぼう", 1,
                        name="NumberSelectTotalCount1Controller", table="join", template=JOIN,
                        comment="Two groups of one picture with their counts; tap the number they make together ({picture}: the picture's name and voice).",
                        row_title=title("{picture|em}の  かずを  <style=em>あわせる</style>と\nいくつに  なるかな？", "{picture}", header("の  かずを  あわせると  いくつに  なるかな？"))),
    counting.ScreenWork("number_select_total_count_2", "NumberSelectTotalCount2", "あわせて\nつなごう", "あわせると  いわれた  かずに  なる  ふたつを  せんで  つなごう",
                        name="NumberSelectTotalCount2Controller", table="connect", template=CONNECT,
                        comment="Up to four groups of one picture in two columns; join the two that make the target with a line "
                        "({picture}: the picture's name and voice; {total}: the target and its voice).",
                        row_title=title("{picture|em}の  かずが  「{total|em}」に  なるように\nてんと  てんを  せんで  つなげてね", "{picture}", header("の  かずが"), "{total}", header("に  なるように  てんと  てんを  せんで  つなげてね"))),
    counting.ScreenWork("number_select_total_count_3", "NumberSelectTotalCount3", "あと\nいくつかな", "いわれた  かずに  するには  あと  いくつ  いるか  えらぼう",
                        name="NumberSelectTotalCount3Controller", table="more", template=MORE,
                        comment="A group with its count and a target; drag the one of two small groups that makes the target onto the drop place "
                        "({picture}: the picture's name and voice; {target}: the target and its piece voice; target_label: the label, {target} the number).",
                        row_title=title("{picture}は  <style=em>あと  なんこ</style>で  <style=em>{target} こ</style>に  なるかな？\nゆびで  うごかして  こたえてね",
                        "{picture}", header("{は}  あと  なんこで"), "{target}", header("に  なるかな？  ゆびで  うごかして  こたえてね"))),
    counting.ScreenWork("number_select_total_count_4", "NumberSelectTotalCount4", "たしざんを\nしてみよう", "ふたつの  まとまりを  たす  しきの  こたえを  えらぼう", 1,
                        name="NumberSelectTotalCount4Controller", table="addition", template=ADDITION,
                        comment="An addition of two groups of one picture; tap its total among three numbers.",
                        row_title=title("<style=em>たしざん</style>を  してね", header("たしざんを  してね"))),
]
# The label under the target: the number at full size, "make it" at half size, a little raised.
PARAMS = {"number_select_total_count_3": {"target_label": "{target}<voffset=0.1875em><size=50%> に してね</size></voffset>"}}
PARAM_SPECS = {"NumberSelectTotalCount3": {"target_label": {"type": "string", "comment": "the target's label; {target} is the number"}}}


def main():
    counting.ensure_category()
    for path, missions, what in TABLES.values():
        save(ROOT / "Resources" / f"{path}.json", {
            "source": f"written for this project: the tasks of {what}; both lists rise with the mission and every row admits at least two "
                      "addition pairs (ids 1-50)", "m_all": pair_rows(missions)})
    kinds, rows = [], []
    for w in WORKS:
        work_id, controller, table, row_title = w.work_id, w.kind, w.table, w.row_title
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/total-works.py.\n"
        counting.write_template(TEMPLATES / f"{controller}.template.json", head, w.template)
        row_type = {"join": "WorkNumberSelectTotalCount1Master", "connect": "WorkNumberSelectTotalCount2Master", "more": "WorkNumberSelectTotalCount3Master", "addition": "WorkNumberAdditionMaster"}[table]
        values = [name for name in ("picture", "total", "target") if "{" + name in row_title["text"]]
        kind = {"kind": controller, "comment": w.comment, "template": f"Work/Common/NumberSelectTotalCount/{controller}", "tables": {"tasks": row_type},
                "title": {"values": values}}
        if controller in PARAM_SPECS:
            kind["params"] = PARAM_SPECS[controller]
        kinds.append(kind)
        row = w.row(tables={"tasks": TABLES[table][0]}, title=row_title)
        if work_id in PARAMS:
            row["params"] = PARAMS[work_id]
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The total-count works as rows, a kind per screen. Written by scripts/counting-works/total-works.py.", kinds, rows)
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
