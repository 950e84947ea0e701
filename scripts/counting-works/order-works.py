#!/usr/bin/env python3
"""Writes the number order, numbers-to-one-hundred and skip-counting works (folders number_order,
number_hundred, number_skip): their task tables, templates (Resources/Work/Common/NumberOrder/), kinds and
work rows (Resources/Work/Rows/number_order.json), catalogue, pattern, mission, folder and voice rows.
Edit the tables below and run it again; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/order-works.py
"""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import ROOT, by_number, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

import counting  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title

TEMPLATES = ROOT / "Resources/Work/Common/NumberOrder"
CREAM = [1.0, 0.96, 0.84, 1]
EM_RED = [0.79, 0.22, 0.18, 1]
SLOT = 1.6


def header(words, folder="work_header"):
    return counting.header_voice(words, folder)


def text(name, position, size, font, extra=(), color=INK, order=12, active=True, value=""):
    node = {"name": name, "position": list(position) + [0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": font, "m_color": color, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(size), "m_sortingOrder": order}, *extra]}
    if not active:
        node["active"] = False
    return node


def plate(name, size, color, order, extra=()):
    return {"name": name, "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}, *extra]}


# ---- The order cores ------------------------------------------------------------------------------
def slot(path, name, position, active=True):
    """One slot of an order row: a cream face with its number, or a blank drop face a card snaps onto."""
    node = {"name": name, "position": list(position) + [0], "components": [
        {"type": "NumberOrder1CoreNumberPanel", "m_numberText": ref(f"{path}/Visible/Number", "TextMesh"),
         "m_hideBase": ref(f"{path}/Hide"), "m_visibleBase": ref(f"{path}/Visible")}],
        "children": [
            {**plate("Visible", (SLOT, SLOT), CREAM, 2, [{"type": "CorrectColorSprite", "m_color": [1.0, 0.9, 0.6, 1]}]),
             "children": [text("Number", (0, 0), (SLOT, SLOT), 9, order=3)]},
            {"name": "Hide", "scale": [0.62, 0.62, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": 1},
                {"type": "BoxCollider2D", "m_size": [2.56, 2.56]}, {"type": "DropComponent"}]}]}
    if not active:
        node["active"] = False
    return node


def card_source(path):
    # A tinted plate: a white card would vanish on the white page.
    return {"template": "Work/Common/Draggable/DraggableNumberCard", "name": path.rsplit("/", 1)[-1], "active": False,
            "overrides": [{"path": "Plate", "component": "SpriteRenderer", "fields": {"m_color": [0.84, 0.92, 1.0, 1]}}]}


GAP_SLOTS = 10
GAP_SPACING = 1.8
CORE1 = {
    "name": "NumberOrder1Core",
    "components": [{"type": "NumberOrder1CoreWork", "m_coreController": ref("Core", "NumberOrder1CoreController")}],
    "children": [{
        "name": "Core",
        "components": [{"type": "NumberOrder1CoreController",
                        "m_numberPanels": [ref(f"Core/Slots/Slot{k + 1}", "NumberOrder1CoreNumberPanel") for k in range(GAP_SLOTS)],
                        "m_numberCardSource": ref("Core/Cards/CardSource", "DraggableNumberCard"),
                        "m_correctPlayers": [ref("Core/Frame", "CorrectColorSprite")], "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                        "m_layoutSpacing": 2.4}],
        "children": [
            {**plate("Frame", (GAP_SLOTS * GAP_SPACING + 0.4, SLOT + 0.6), [0.86, 0.93, 0.99, 1], -5,
                     [{"type": "CorrectColorSprite", "m_color": [1.0, 0.9, 0.6, 1]}]), "position": [0, 1.4, 0]},
            {"name": "Slots", "position": [0, 1.4, 0],
             "children": [slot(f"Core/Slots/Slot{k + 1}", f"Slot{k + 1}", ((k - (GAP_SLOTS - 1) / 2) * GAP_SPACING, 0)) for k in range(GAP_SLOTS)]},
            {"name": "Cards", "position": [0, -2.3, 0], "children": [card_source("Core/Cards/CardSource")]},
        ]}, {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}],
}

ORDER_COUNT = 5
CORE2_SCREEN = {
    "name": "NumberOrder2CoreScreen",
    "components": [{"type": "NumberOrder2CoreController", "m_numberPanelSource": ref("Slots/SlotSource", "NumberOrder1CoreNumberPanel"),
                    "m_arrowSource": ref("Slots/ArrowSource", "CorrectColorSprite"), "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"),
                    "m_correctPlayers": [ref("Frame", "CorrectColorSprite")], "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                    "m_leftHeaderText": ref("LeftLabel", "TextMesh"), "m_rightHeaderText": ref("RightLabel", "TextMesh"),
                    "m_numberPanelLayoutSpacing": 3.0, "m_numberCardLayoutSpacing": 2.6}],
    "children": [
        {**plate("Frame", (ORDER_COUNT * 3.0 + 0.2, SLOT + 0.6), [0.86, 0.93, 0.99, 1], -5,
                 [{"type": "CorrectColorSprite", "m_color": [1.0, 0.9, 0.6, 1]}]), "position": [0, 1.2, 0]},
        {"name": "Slots", "position": [0, 1.2, 0], "children": [
            slot("Slots/SlotSource", "SlotSource", (0, 0), active=False),
            {"name": "ArrowSource", "active": False, "scale": [0.32, 0.32, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.55, 0.7, 0.9, 1], "m_sortingOrder": 2},
                {"type": "CorrectColorSprite", "m_color": [0.95, 0.55, 0.1, 1]}]}]},
        text("LeftLabel", (-(ORDER_COUNT - 1) / 2 * 3.0, 2.75), (2.8, 0.8), 4.5, color=[0.3, 0.5, 0.8, 1]),
        text("RightLabel", ((ORDER_COUNT - 1) / 2 * 3.0, 2.75), (2.8, 0.8), 4.5, color=[0.9, 0.45, 0.1, 1]),
        {"name": "Cards", "position": [0, -2.4, 0], "children": [card_source("Cards/CardSource")]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}],
}
CORE2 = {
    "name": "NumberOrder2Core",
    "components": [{"type": "NumberOrder2CoreWork", "m_coreController": ref("Core", "NumberOrder2CoreController")}],
    "children": [{"template": "Work/Common/NumberOrder/NumberOrder2CoreScreen", "name": "Core"}],
}


# ---- The keypad works: a row of five and the keypad on the right --------------------------------
ROW_X = -2.7
KEYPAD = {"name": "Keypad", "position": [6.7, -0.5, 0], "scale": [0.0071, 0.0071, 1], "children": [
    {"template": "Work/Common/NumberAddition/NumberAdditionWorldKeypad", "name": "Canvas",
     "overrides": [{"path": "Keypad", "component": "NumberKeypad", "fields": {"m_resultNumber": ref("Answer/Canvas/Result", "ResultNumber")}}]}]}


def answer_boxes(position):
    return {"name": "Answer", "position": list(position) + [0], "scale": [0.011, 0.011, 1],
            "children": [{"template": "Work/Common/NumberAddition/NumberAdditionResultNumber", "name": "Canvas"}]}


def checkmark(position):
    return {"name": "Checkmark", "active": False, "position": list(position) + [0], "scale": [0.45, 0.45, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


ORDER1_SPACING = 2.7
ORDER1 = {
    "name": "NumberOrder1",
    "components": [{"type": "NumberOrder1Controller", "m_numberPanelSource": ref("Row/PanelSource", "SetColorComponent"),
                    "m_arrowSpriteRendererSource": ref("Row/ArrowSource", "SetColorComponent"), "m_addNumberTextSource": ref("Row/StepSource", "TextMesh"),
                    "m_questionText": ref("Question"), "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"),
                    "m_resultNumber": ref("Answer/Canvas/Result", "ResultNumber"), "m_layoutSpacing": ORDER1_SPACING,
                    # Red, blue, green, orange, purple, pink: a colour for each panel and the arrow after it.
                    "m_colorTypes": [1, 3, 2, 5, 8, 10]}],
    "children": [
        {"name": "Row", "position": [ROW_X, 0.2, 0], "children": [
            {"name": "PanelSource", "active": False, "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.7, 1.7], "m_color": [1, 1, 1, 1],
                 "m_sortingOrder": 2}, {"type": "SetColorComponent"}],
             "children": [text("Number", (0, 0), (1.7, 1.7), 8, color=[1, 1, 1, 1], order=4), {"name": "Anchor"}, {"name": "AnswerAnchor", "position": [0, -1.75, 0]},
                          checkmark((0.65, 0.65))]},
            # Sized by the renderer, not the node: the entrance tweens the node's scale to 1.
            {"name": "ArrowSource", "active": False, "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_drawMode": "Sliced", "m_size": [0.75, 0.75], "m_sortingOrder": 2},
                {"type": "SetColorComponent"}]},
            text("StepSource", (0, 1.25), (1.2, 0.8), 4.5, [{"type": "TweenFadeInOneShot"}, {"type": "UITweenJumpOneShot"}],
                 color=[0.9, 0.45, 0.1, 0], active=False)]},
        # Over the answer boxes' canvas, which sorts at 15.
        text("Question", (0, 0), (1.7, 1.7), 8, color=[1, 1, 1, 1], order=30, value="？"),
        answer_boxes((ROW_X, -2.6)),
        KEYPAD,
    ],
}

SKIP1_SPACING = 2.3


def skip1_panel(k):
    path = f"Row/Panel{k + 1}"
    return {"name": f"Panel{k + 1}", "position": [(k - 2) * SKIP1_SPACING, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [2.0, 2.0]}, {"type": "ButtonEvent"},
        {"type": "NumberSkip1NumberPanel", "m_button": ref(path, "ButtonEvent"), "m_numberText": ref(f"{path}/Visible/Number", "TextMesh"),
         "m_questionText": ref(f"{path}/Question"), "m_tweenScaleOneShot2": ref(f"{path}/Visible")}],
        "children": [
            plate("Plate", (2.0, 2.0), CREAM, 2),
            {"name": "Visible", "children": [text("Number", (0, 0), (2.0, 2.0), 9, order=4)]},
            text("Question", (0, 0), (2.0, 2.0), 9, color=EM_RED, order=4, value="？")]}


SKIP1 = {
    "name": "NumberSkip1",
    "components": [{"type": "NumberSkip1Controller", "m_numberPanels": [ref(f"Row/Panel{k + 1}", "NumberSkip1NumberPanel") for k in range(5)],
                    "m_correctPlayers": [ref("Frame", "CorrectColorSprite")], "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"),
                    "m_resultNumber": ref("Answer/Canvas/Result", "ResultNumber")}],
    "children": [
        {**plate("Frame", (5 * SKIP1_SPACING + 0.3, 2.6), [0.86, 0.93, 0.99, 1], -5, [{"type": "CorrectColorSprite", "m_color": [1.0, 0.9, 0.6, 1]}]),
         "position": [ROW_X, 0.6, 0]},
        {"name": "Row", "position": [ROW_X, 0.6, 0], "children": [skip1_panel(k) for k in range(5)]},
        answer_boxes((ROW_X, 0.6)),
        KEYPAD,
    ],
}


# ---- Sliding cards --------------------------------------------------------------------------------
SLIDE_SPACING = 2.8
ORDER2 = {
    "name": "NumberOrder2",
    "components": [{"type": "NumberOrder2Controller", "m_numberCardSource": ref("Cards/Card", "SortPuzzleNumberCard"), "m_smallText": ref("Labels/Small"),
                    "m_largeText": ref("Labels/Large"), "m_arrowSpriteRendererSource": ref("Arrows/Arrow", "SpriteRenderer"),
                    "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_layoutSpacing": SLIDE_SPACING, "m_colorTypes": [1, 2, 3, 4, 5, 7, 8, 10]}],
    "children": [
        {"name": "Labels", "position": [0, 2.2, 0], "children": [
            text("Small", (0, 0), (2.8, 0.8), 4.5, color=[0.3, 0.5, 0.8, 1], value="ちいさい"),
            text("Large", (0, 0), (2.8, 0.8), 4.5, color=[0.9, 0.45, 0.1, 1], value="おおきい")]},
        {"name": "Arrows", "position": [0, -0.5, 0], "children": [
            {"name": "Arrow", "active": False, "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_drawMode": "Sliced", "m_size": [0.45, 0.45],
                 "m_color": [0.55, 0.6, 0.68, 1], "m_sortingOrder": -1}]}]},
        {"name": "Cards", "position": [0, -0.5, 0], "children": [{"template": "Work/Common/SortPuzzle/SortPuzzleCard", "name": "Card", "active": False}]},
        {**checkmark((0, 3.3)), "scale": [0.8, 0.8, 1]},
    ],
}


# ---- The scrolling line ----------------------------------------------------------------------------
# On a world canvas of 0.01 units a canvas unit: the scroll view's viewport and content are canvas rects,
# the ticks and numbers world pieces under the content, scaled back up.
LINE_SCALE = 0.01
LINE_VIEW = (1800, 520)
LINE_SPACING = 170
LINE_LAST = 100


def rect(anchor_min, anchor_max, size, pivot=(0.5, 0.5), position=(0, 0)):
    return {"type": "RectTransform", "m_anchorMin": list(anchor_min), "m_anchorMax": list(anchor_max), "m_anchoredPosition": list(position),
            "m_sizeDelta": list(size), "m_pivot": list(pivot)}


def line_number_source():
    path = "Line/Panel/Scroll/Content/Numbers/NumberSource"
    return {"name": "NumberSource", "active": False, "position": [0, 0.4, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [1.5, 2.0], "m_offset": [0, 0.5]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(f"{path}/Label", "TextMesh"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")}],
        "children": [{**text("Label", (0, 0.8), (1.6, 1.2), 6, order=12), "components": [
            *text("Label", (0, 0), (1.6, 1.2), 6, order=12)["components"], {"type": "SetColorComponent"}]},
            checkmark((0.55, 1.3))]}


HUNDRED4 = {
    "name": "NumberHundred4",
    "components": [{"type": "NumberHundred4Controller", "m_numberLineSource": ref("Line/Panel/Scroll/Content/Numbers/TickSource", "SpriteRenderer"),
                    "m_lineBar": ref("Line/Panel/Scroll/Content/Numbers/Bar", "SpriteRenderer"),
                    "m_numberButtonSource": ref("Line/Panel/Scroll/Content/Numbers/NumberSource", "ClickableCharacterText"),
                    "m_scrollRect": ref("Line/Panel/Scroll", "ScrollRect"), "m_dragTutorialStartComponent": ref("HintStart"),
                    "m_dragTutorialEndComponent": ref("HintEnd"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                    "m_numberButtonLayoutSpacing": LINE_SPACING * LINE_SCALE}],
    "children": [
        {**plate("Face", (LINE_VIEW[0] * LINE_SCALE, LINE_VIEW[1] * LINE_SCALE), CREAM, -5), "position": [0, -0.2, 0]},
        {"name": "Line", "position": [0, -0.2, 0], "scale": [LINE_SCALE, LINE_SCALE, 1], "children": [{
            "name": "Panel", "components": [rect((0.5, 0.5), (0.5, 0.5), LINE_VIEW), # Below the numbers, whose press must win over the drag area's.
                                            {"type": "Canvas", "m_renderMode": "WorldSpace", "m_sortingOrder": -10},
                                            {"type": "GraphicRaycaster"}],
            "children": [{
                "name": "Scroll", "components": [
                    rect((0, 0), (1, 1), (0, 0)),
                    # Clear: it only takes the drags; the canvas draws over the world pieces, so the face is a world plate below.
                    {"type": "Image", "m_color": [1, 1, 1, 0], "m_raycastTarget": True, "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
                    {"type": "RectMask2D"},
                    # A wheel notch moves the line by one number.
                    {"type": "ScrollRect", "m_content": ref("Line/Panel/Scroll/Content"), "m_viewport": ref("Line/Panel/Scroll"),
                     "m_horizontal": True, "m_vertical": False, "m_movementType": 2, "m_scrollSensitivity": LINE_SPACING}],
                "children": [{
                    "name": "Content", "components": [rect((0, 0.5), (0, 0.5), (LINE_SPACING * LINE_LAST + 160, LINE_VIEW[1]), pivot=(0, 0.5))],
                    "children": [
                        # World units again below here; the entrance tweens each number's own scale to 1.
                        {"name": "Numbers", "position": [130, 0, 0], "scale": [1 / LINE_SCALE, 1 / LINE_SCALE, 1], "children": [
                            {"name": "Bar", "position": [LINE_SPACING * (LINE_LAST - 1) * LINE_SCALE / 2, 0, 0], "components": [
                                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                 "m_size": [LINE_SPACING * (LINE_LAST - 1) * LINE_SCALE + 0.3, 0.12], "m_color": [0.35, 0.45, 0.6, 1], "m_sortingOrder": 3}]},
                            {"name": "TickSource", "active": False, "position": [0, -0.6, 0], "components": [
                                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [0.1, 0.45],
                                 "m_color": [0.35, 0.45, 0.6, 1], "m_sortingOrder": 4}]},
                            line_number_source()]}]}]}]}]},
        {"name": "HintStart", "position": [5.0, -1.2, 0]},
        {"name": "HintEnd", "position": [-3.0, -1.2, 0]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ],
}


# ---- Balloons ------------------------------------------------------------------------------------
# The walls run just inside the work area under the header (about x -9.2 to 9.2, y -4.2 to 4.3).
WALL = (9.0, -4.0, 4.1)
BALLOON_RADIUS = 0.85
# The walls stand inside the frame by what a balloon shows beyond its circle: the string below, the
# taller face above.
FLOOR, CEILING = WALL[1] + 0.45, WALL[2] - 0.1
# Eighteen light colours the dark numeral reads on.
BALLOON_COLORS = [[1.0, 0.6, 0.6, 1], [0.6, 0.8, 1.0, 1], [0.65, 0.9, 0.6, 1], [1.0, 0.85, 0.45, 1], [0.85, 0.7, 1.0, 1], [1.0, 0.7, 0.85, 1],
                  [0.6, 0.92, 0.9, 1], [1.0, 0.75, 0.5, 1], [0.8, 0.9, 0.5, 1], [0.75, 0.8, 1.0, 1], [1.0, 0.9, 0.7, 1], [0.9, 0.75, 0.65, 1],
                  [0.7, 1.0, 0.8, 1], [1.0, 0.8, 0.95, 1], [0.95, 0.95, 0.55, 1], [0.65, 0.85, 0.85, 1], [1.0, 0.65, 0.75, 1], [0.8, 0.85, 0.95, 1]]


def balloon_source():
    path = "Balloons/BalloonSource"
    return {"name": "BalloonSource", "active": False, "components": [
        # No gravity, no loss at a bounce: the mover keeps the speed, the walls and other balloons only turn it.
        # Out of the physics until it flies: while the next task is made and slides in, the last task's
        # balloons may stand where these do, and a push there would carry one through its walls.
        {"type": "Rigidbody2D", "m_simulated": False, "m_gravityScale": 0.0, "m_drag": 0.0, "m_angularDrag": 0.0, "m_constraints": 4, "m_collisionDetection": 1},
        {"type": "CircleCollider2D", "m_radius": BALLOON_RADIUS, "m_friction": 0.0, "m_bounciness": 1.0},
        {"type": "ButtonEvent"},
        {"type": "NumberHundred2NumberBalloonMover", "m_rigidbody2D": ref(path, "Rigidbody2D")},
        {"type": "NumberHundred2NumberBalloon", "m_mover": ref(path, "NumberHundred2NumberBalloonMover"), "m_button": ref(path, "ButtonEvent"),
         "m_numberText": ref(f"{path}/Face/Number", "TextMesh"),
         "m_spriteRenderers": [ref(f"{path}/Face/Balloon", "SpriteRenderer"), ref(f"{path}/Face/String", "SpriteRenderer")]}],
        "children": [{"name": "Face", "components": [{"type": "TweenSpriteCorrect"}], "children": [
            {"name": "String", "position": [0, -1.05, 0], "scale": [0.3, 0.5, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberLine/tick", "m_sortingOrder": 8}]},
            # A white disc, so the tint shows its own colour.
            {"name": "Balloon", "scale": [1.3, 1.45, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/circle",
                                                                          "m_sortingOrder": 9}]},
            text("Number", (0, 0), (1.6, 1.2), 6.5, order=12),
            checkmark((0.55, 0.55))]}]}


HUNDRED2 = {
    "name": "NumberHundred2",
    "components": [{"type": "NumberHundred2Controller", "m_numberBalloonSource": ref("Balloons/BalloonSource", "NumberHundred2NumberBalloon"),
                    "m_correctPlayers": [ref("Frame", "CorrectColorSprite")], "m_colors": BALLOON_COLORS, "m_minSpeed": 1.2, "m_maxSpeed": 2.4}],
    "children": [
        {**plate("Frame", (2 * WALL[0], WALL[2] - WALL[1]), [0.9, 0.96, 1.0, 1], -20, [{"type": "CorrectColorSprite", "m_color": [1.0, 0.95, 0.8, 1]}]),
         "position": [0, (WALL[1] + WALL[2]) / 2, 0]},
        {"name": "Walls", "components": [
            {"type": "Rigidbody2D", "m_bodyType": 2},
            {"type": "EdgeCollider2D", "m_friction": 0.0, "m_bounciness": 1.0,
             "m_points": [[-WALL[0], FLOOR], [WALL[0], FLOOR], [WALL[0], CEILING], [-WALL[0], CEILING], [-WALL[0], FLOOR]]}]},
        {"name": "Balloons", "position": [0, (WALL[1] + WALL[2]) / 2, 0], "children": [balloon_source()]},
    ],
}


# ---- Task tables ----------------------------------------------------------------------------------
def hundred1_rows(rng):
    # Ten consecutive numbers a mission, from 1-10 up to 91-100; the blanks first inside the row, then anywhere.
    rows = []
    for mission in range(1, 11):
        base = 10 * (mission - 1) + 1
        for k, task_id in enumerate(task_ids(mission)):
            start = base if k < 3 or base == 91 else base + rng.randint(1, min(9, 91 - base))
            hide = [2, 3, 4, 5, 6, 7, 8, 9] if mission <= 2 else list(range(1, 11))
            rows.append({"a": task_id, "b": start, "c": hide})
    return rows


def hundred3_rows():
    # Five consecutive numbers from the mission's tens; from mission 3 on the last two tasks ask the large end first.
    rows = []
    for mission in range(1, 11):
        for k, task_id in enumerate(task_ids(mission)):
            rows.append({"a": task_id, "b": 10 * (mission - 1) + 1, "c": 6, "d": mission >= 3 and k >= 3})
    return rows


def seq(start, step, count):
    return [start + k * step for k in range(count)]


# Skip 2, per mission: (sequence of ten, wrong cards).
SKIP2_MISSIONS = [(seq(2, 2, 10), 0), (seq(2, 2, 10), 1), (seq(5, 5, 10), 1), (seq(5, 5, 10), 2), (seq(10, 10, 10), 2),
                  (seq(1, 2, 10), 2), (seq(12, 2, 10), 2), (seq(15, 5, 10), 3), (seq(10, 10, 10), 3), (None, 3)]
SKIP2_MIXED = [seq(2, 2, 10), seq(5, 5, 10), seq(10, 10, 10), seq(3, 3, 10), seq(4, 4, 10)]


def skip2_rows():
    rows = []
    for mission, (numbers, wrong) in enumerate(SKIP2_MISSIONS, start=1):
        for k, task_id in enumerate(task_ids(mission)):
            rows.append({"a": task_id, "b": numbers or SKIP2_MIXED[k], "c": wrong})
    return rows


# Skip 1 and 3, per mission: the sequences of its five tasks (five or more members, all above 0).
SKIP3_MISSIONS = [[seq(2, 2, 5)] * 5, [seq(2, 2, 7)] * 5, [seq(5, 5, 5)] * 5, [seq(5, 5, 8)] * 5, [seq(10, 10, 5)] * 5,
                  [seq(10, 10, 10)] * 5, [seq(1, 2, 8)] * 5, [seq(2, 2, 10), seq(5, 5, 10), seq(2, 2, 10), seq(5, 5, 10), seq(10, 10, 10)],
                  [seq(3, 3, 8)] * 5, [seq(2, 2, 10), seq(5, 5, 10), seq(10, 10, 10), seq(3, 3, 10), seq(4, 4, 10)]]


# The order work puts a window of five in order, never the one that ends on the last member: a sequence of
# fewer than ten members has fewer than five windows, so its missions count on further.
SKIP_ORDER_MISSIONS = [[seq(2, 2, 10)] * 5, [seq(2, 2, 11)] * 5, [seq(5, 5, 10)] * 5, [seq(5, 5, 11)] * 5, [seq(10, 10, 10)] * 5,
                       [seq(10, 10, 10)] * 5, [seq(1, 2, 10)] * 5, SKIP3_MISSIONS[7], [seq(3, 3, 10)] * 5, SKIP3_MISSIONS[9]]


def skip3_rows(missions=SKIP3_MISSIONS):
    return [{"a": task_id, "b": numbers} for mission, tasks in enumerate(missions, start=1)
            for task_id, numbers in zip(task_ids(mission), tasks)]


def hundred2_rows(rng):
    # Per mission: (balloons, lowest first number, highest); the balloons' numbers stay within 100.
    missions = [(5, 1, 6), (6, 1, 10), (8, 5, 20), (10, 10, 40), (10, 30, 70), (12, 20, 60), (12, 50, 89), (15, 1, 60), (15, 40, 86), (18, 1, 83)]
    rows = []
    for mission, (count, low, high) in enumerate(missions, start=1):
        for task_id in task_ids(mission):
            rows.append({"a": task_id, "b": sorted(rng.sample(range(low, high + 1), 4)), "c": count})
    return rows


def order2_rows():
    # Per mission: (cards, the numbers they are drawn from).
    missions = [(3, range(1, 6)), (3, range(1, 11)), (4, range(1, 11)), (4, range(1, 21)), (5, range(1, 11)), (5, range(1, 21)),
                (5, range(10, 31)), (6, range(1, 21)), (6, range(1, 51)), (6, range(1, 101))]
    return [{"a": task_id, "b": cards, "c": list(pool)} for mission, (cards, pool) in enumerate(missions, start=1) for task_id in task_ids(mission)]


def order1_rows():
    # Per mission: (first numbers, step); rising by 1 and 2 first, then by 5 and 10, then falling rows.
    missions = [([1, 2, 3, 4, 5], 1), ([3, 5, 8, 11, 14], 1), ([2, 4, 6], 2), ([1, 3, 5, 7], 2), ([5, 10, 15], 5), ([10, 20, 30, 40, 50], 10),
                ([3, 5, 7], 3), ([10, 12, 15], -1), ([20, 18, 16], -2), ([60, 80, 100], -10)]
    return [{"a": task_id, "b": firsts, "c": step} for mission, (firsts, step) in enumerate(missions, start=1) for task_id in task_ids(mission)]


TABLES = {
    "order_1": "Master/work_number_order_1", "order_2": "Master/work_number_order_2", "hundred_2": "Master/work_number_hundred_2", "skip_1": "Master/work_number_skip_1",
    "hundred_1": "Master/work_number_hundred_1", "hundred_3": "Master/work_number_hundred_3",
    "skip_2": "Master/work_number_skip_2", "skip_3": "Master/work_number_skip_3",
}


def write_tables(rng):
    save(ROOT / "Resources" / f"{TABLES['order_2']}.json", {
        "source": "written for this project: the tasks of the sliding-card order work; how many cards (3 to 6) and the numbers "
                  "they are drawn from, 1 to 100 (ids 1-50)", "m_all": order2_rows()})
    save(ROOT / "Resources" / f"{TABLES['hundred_2']}.json", {
        "source": "written for this project: the tasks of the balloon work; candidate smallest numbers and how many consecutive "
                  "balloons fly (2 to 18), every number up to 100 (ids 1-50)", "m_all": hundred2_rows(rng)})
    save(ROOT / "Resources" / f"{TABLES['order_1']}.json", {
        "source": "written for this project: the tasks of the row-of-five keypad work; candidate first numbers and the step between "
                  "neighbours (negative: a falling row), every number of the row 1 to 100 (ids 1-50)", "m_all": order1_rows()})
    save(ROOT / "Resources" / f"{TABLES['skip_1']}.json", {
        "source": "written for this project: the tasks of the skip-counting keypad work; a rising sequence of five or more numbers, "
                  "all above 0 and up to 100, five neighbours of it drawn a task (ids 1-50)", "m_all": skip3_rows()})
    save(ROOT / "Resources" / f"{TABLES['hundred_1']}.json", {
        "source": "written for this project: the tasks of the ten-in-a-row gap work; the first number (1 to 91) and the places "
                  "(1 to 10) that may be blank, two of them drawn a task (ids 1-50)", "m_all": hundred1_rows(rng)})
    save(ROOT / "Resources" / f"{TABLES['hundred_3']}.json", {
        "source": "written for this project: the tasks of the five-in-a-row order work; the lowest first number, how many first "
                  "numbers follow it and whether the large end comes first, every number up to 100 (ids 1-50)", "m_all": hundred3_rows()})
    save(ROOT / "Resources" / f"{TABLES['skip_2']}.json", {
        "source": f"written for this project: the tasks of the skip-counting gap work; a sequence of {GAP_SLOTS} (one a slot) "
                  "and how many wrong cards from its gaps join the two blanks (ids 1-50)", "m_all": skip2_rows()})
    save(ROOT / "Resources" / f"{TABLES['skip_3']}.json", {
        "source": "written for this project: the tasks of the skip-counting order and keypad works; a rising sequence of five or "
                  "more numbers, all above 0 and up to 100, five neighbours of it drawn a task (ids 1-50)", "m_all": skip3_rows(SKIP_ORDER_MISSIONS)})


# ---- The works ------------------------------------------------------------------------------------
WORKS = [
    counting.RowWork("number_order_1", "NumberOrder1", "？に  はいる\nすうじ", "じゅんばんに  ならんだ  すうじの  ？に  はいる  すうじを  こたえよう",
                     name="NumberOrder1Controller"),
    counting.RowWork("number_order_2", "NumberOrder2", "すうじを\nならべかえよう", "すうじの  カードを  うごかして  ちいさい  じゅんに  ならべよう",
                     name="NumberOrder2Controller"),
    counting.RowWork("number_hundred_1", "NumberOrder1Core", "あいている\nすうじ", "10こ  ならんだ  すうじの  あいている  ところに  すうじを  いれよう",
                     name="NumberHundred1Controller"),
    counting.RowWork("number_hundred_2", "NumberHundred2", "ふうせんを\nじゅんばんに", "ふうせんの  すうじを  ちいさい  じゅんに  えらぼう", name="NumberHundred2Controller"),
    counting.RowWork("number_hundred_4", "NumberHundred4", "100までの\nすうじを  さがそう", "100までの  すうじを  よこに  うごかして  さがそう",
                     name="NumberHundred4Controller"),
    counting.RowWork("number_hundred_3", "NumberOrder2Core", "5つの  すうじを\nならべよう", "つづいた  5つの  すうじを  じゅんばんに  ならべよう",
                     name="NumberHundred3Controller"),
    counting.RowWork("number_skip_1", "NumberSkip1", "あいている\nところは？", "とびとびの  すうじの  あいている  ところの  すうじを  こたえよう", name="NumberSkip1Controller"),
    counting.RowWork("number_skip_2", "NumberOrder1Core", "とびとびの\nすうじ", "とびとびに  ならんだ  すうじの  あいている  ところに  いれよう", name="NumberSkip2Controller"),
    counting.RowWork("number_skip_3", "NumberOrder2Core", "とびとびに\nならべよう", "とびとびの  すうじを  ちいさい  じゅんに  ならべよう", name="NumberSkip3Controller"),
]
DRAW = {"type": "choice", "choices": ["hundred", "skip"]}
KINDS = {
    "NumberOrder1": {"comment": "Five numbers a step apart joined by arrows, one of the last three asked on the keypad.",
                     "tables": {"tasks": "WorkNumberOrder1Master"}, "title": {"values": []}},
    "NumberOrder2": {"comment": "Coloured number cards in mixed order slid sideways until they rise from left to right.",
                     "tables": {"tasks": "WorkTaskChoiceCountPatternMaster (ChoiceCount cards drawn from PatternIds)"}, "title": {"values": []}},
    "NumberHundred2": {"comment": "Balloons of consecutive numbers fly about inside walls; tapped from the smallest up.",
                       "tables": {"tasks": "WorkNumberHundred2Master"}, "title": {"values": []}},
    "NumberHundred4": {"comment": "The numbers 1 to {last} on a line scrolled sideways; the asked number is found and tapped ({asked}: the number).",
                       "params": {"asked": {"type": "int", "min": 1, "max": 100, "comment": "the number the child looks for"},
                                  "last": {"type": "int", "min": 10, "max": 100, "comment": "the line runs 1 to last"}},
                       "title": {"values": ["asked"]}},
    "NumberSkip1": {"comment": "Five neighbours of a skip sequence, one blank, asked on the keypad.",
                    "tables": {"tasks": "WorkNumberSkip3Master"}, "title": {"values": []}},
    "NumberOrder1Core": {
        "comment": f"Fill the gaps: a row of {GAP_SLOTS} slots, two blank; their cards, with wrong ones, are dragged into the blanks.",
        "params": {"draw": {**DRAW, "comment": "hundred: WorkNumberHundred1Master rows (ten from the first number, two of the places blank); "
                                               "skip: WorkNumberSkip2Master rows (the sequence, two blanks, wrong cards from its gaps)"}},
        "tables": {"tasks": "WorkNumberHundred1Master or WorkNumberSkip2Master, by draw"}, "title": {"values": []}},
    "NumberOrder2Core": {
        "comment": "Order them all: five blank slots joined by arrows and a card for each number, dragged in smallest (or largest) first. "
                   "The core sets its title by the order; works of other kinds call it with their numbers.",
        "params": {"draw": {**DRAW, "comment": "hundred: WorkNumberHundred3Master rows (five from a first number, its order); "
                                               "skip: WorkNumberSkip3Master rows (five neighbours of the sequence, smallest first)"}},
        "tables": {"tasks": "WorkNumberHundred3Master or WorkNumberSkip3Master, by draw"},
        "title": {"cases": ["large", "small"], "default": {
            "large": title("<style=em>おおきい</style>  すうじから  <style=em>じゅんばん</style>に  ならべてね", header("おおきい  すうじから  じゅんばんに  ならべてね")),
            "small": title("<style=em>ちいさい</style>  すうじから  <style=em>じゅんばん</style>に  ならべてね", header("ちいさい  すうじから  じゅんばんに  ならべてね"))}}},
}
ROWS = {
    "number_order_1": {"tables": {"tasks": TABLES["order_1"]},
                       "title": title("すうじの  <style=em>じゅんばん</style>を  みて\n<style=em>？</style> に  はいる  すうじを えらんでね",
                                      header("すうじの  じゅんばんを  みて  はてなに  はいる  すうじを  えらんでね", "work_header_2"))},
    "number_order_2": {"tables": {"tasks": TABLES["order_2"]},
                       "title": title("すうじを  ゆびで  うごかして\n<style=em>ちいさい</style>  すうじから  <style=em>じゅんばん</style>に  ならべてね",
                                      header("すうじを  ゆびで  うごかして  ちいさい  すうじから  じゅんばんに  ならべてね", "work_header_2"))},
    "number_hundred_2": {"tables": {"tasks": TABLES["hundred_2"]},
                         "title": title("いちばん  <style=em>ちいさい</style>  すうじから  <style=em>じゅんばん</style>に  えらんでね", header("いちばん  ちいさい  すうじから  じゅんばんに  えらんでね"))},
    # The line reads nothing aloud in its title: the asked number is shown only.
    "number_hundred_4": {"params": {"asked": 25, "last": LINE_LAST}, "title": title("{asked|em} を  さがして  えらんでね")},
    "number_skip_1": {"tables": {"tasks": TABLES["skip_1"]},
                      "title": title("すうじの  <style=em>じゅんばん</style>を  みて\n<style=em>あいている  ばしょに  はいる</style>  すうじを  えらんでね",
                                     header("すうじの  じゅんばんを  みて  あいている  ばしょに  はいる  すうじを  えらんでね", "work_header_2"))},
    "number_hundred_1": {"params": {"draw": "hundred"}, "tables": {"tasks": TABLES["hundred_1"]},
                         "title": title("すうじを  <style=em>じゅんばん</style>に  ならべてね", header("すうじを  じゅんばんに  ならべてね"))},
    "number_hundred_3": {"params": {"draw": "hundred"}, "tables": {"tasks": TABLES["hundred_3"]}},
    "number_skip_2": {"params": {"draw": "skip"}, "tables": {"tasks": TABLES["skip_2"]},
                      "title": title("すうじの  <style=em>じゅんばん</style>を  みて\n<style=em>あいている  ばしょに</style>  すうじを  ならべてね",
                                     header("すうじの  じゅんばんを  みて  あいている  ばしょに  すうじを  ならべてね", "work_header_2"))},
    "number_skip_3": {"params": {"draw": "skip"}, "tables": {"tasks": TABLES["skip_3"]}},
}


def write_templates():
    TEMPLATES.mkdir(exist_ok=True)
    heads = {
        "NumberOrder1Core": "The fill-the-gaps screen: a row of slots, two blank, and the cards dragged into them.",
        "NumberOrder2Core": "The order-them-all work: the order screen of NumberOrder2CoreScreen, fed from the task row.",
        "NumberOrder1": "A row of five numbers a step apart with the step over each arrow, one of them asked on the keypad on the right.",
        "NumberOrder2": "Number cards in one shuffled row slid sideways into rising order, the small and large ends labelled.",
        "NumberHundred2": "Number balloons inside physics walls round the work area; they fly off once the task has played in.",
        "NumberHundred4": "The numbers 1 to 100 on a line in a sideways scroll view on a world canvas, the drag hint across it.",
        "NumberSkip1": "Five neighbours of a skip sequence, one blank, and the keypad on the right.",
        "NumberOrder2CoreScreen": "The order-them-all screen: blank slots joined by arrows, the end labels and the cards; other works nest it.",
    }
    for name, body in (("NumberOrder1Core", CORE1), ("NumberOrder2Core", CORE2), ("NumberOrder2CoreScreen", CORE2_SCREEN), ("NumberOrder1", ORDER1),
                       ("NumberSkip1", SKIP1), ("NumberHundred2", HUNDRED2), ("NumberOrder2", ORDER2), ("NumberHundred4", HUNDRED4)):
        head = f"// {heads[name]}\n// Written by scripts/counting-works/order-works.py.\n"
        counting.write_template(TEMPLATES / f"{name}.template.json", head, body)


def main():
    counting.ensure_category()
    write_tables(random.Random(35101))
    write_templates()
    kinds, rows, seen = [], [], set()
    for w in WORKS:
        if w.kind not in seen:
            seen.add(w.kind)
            kinds.append({"kind": w.kind, "template": f"Work/Common/NumberOrder/{w.kind}", **KINDS[w.kind]})
        rows.append(w.row(**ROWS[w.work_id]))
    write_kind_rows("number_order.json", "The number order, numbers-to-one-hundred and skip-counting works. Written by scripts/counting-works/order-works.py.",
                    kinds, rows)
    # A work's folder is its id without the number (number_hundred_3: number_hundred), its works in number order.
    folders = {}
    for w in WORKS:
        folders.setdefault(by_number(w.work_id)[0], []).append(w)
    for folder, works in folders.items():
        write_work_rows([w.menu() for w in sorted(works, key=lambda w: by_number(w.work_id))],
                        counting.CATEGORY, folder, counting.FOLDER_TITLES[folder])
    counting.order_folders()


if __name__ == "__main__":
    main()
