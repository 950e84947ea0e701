#!/usr/bin/env python3
"""Writes the counting-by-groups works (folder number_count_group): box carrying, connecting equal counts
and counting by twos, fives and tens. Their task tables, templates (Resources/Work/Common/NumberCountGroup/),
kinds and work rows (Resources/Work/Rows/number_count_group.json), catalogue, pattern, mission, folder and
voice rows. Edit the tables below and run it again; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/count-works.py
"""
import random
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import ROOT, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

import counting  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title

FOLDER = "number_count_group"
TEMPLATES = ROOT / "Resources/Work/Common/NumberCountGroup"
BOX_TASKS = "Master/work_number_box_additional_1"


def text(name, position, size, font, extra=(), wrap=False, color=INK):
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "TextMesh", "m_text": "", "m_fontSize": font, "m_color": color, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": wrap, "m_rectSize": list(size), "m_sortingOrder": 12}, *extra]}


def header(words, take=1):
    return counting.header_voice(words, "work_header", take=take)


# ---- Box carrying ---------------------------------------------------------------------------------
# Boxes of 1 to 6 cubes; at most six boxes on the table (six start places). The target is read with its
# counter word, voiced up to 20. Per mission: (targets, boxes that make it, cubes per box at most).
BOX_MISSIONS = [((3, 5), 2, 3), ((4, 6), 2, 4), ((5, 8), 2, 5), ((6, 9), 2, 6), ((7, 10), 3, 4),
                ((8, 12), 3, 5), ((10, 14), 3, 6), ((12, 16), 4, 5), ((14, 18), 4, 6), ((15, 20), 4, 6)]
CUBE = 0.62
# Cube places in a box of n cubes: rows of up to three, centred.
CUBE_ROWS = {1: [1], 2: [2], 3: [3], 4: [2, 2], 5: [3, 2], 6: [3, 3]}
PIECE_VOICES = {f"common/{n + 43:03d}_common": word for n, word in
                [(11, "じゅういっこ"), (12, "じゅうにこ"), (13, "じゅうさんこ"), (14, "じゅうよんこ"), (15, "じゅうごこ"),
                 (16, "じゅうろっこ"), (17, "じゅうななこ"), (18, "じゅうはっこ"), (19, "じゅうきゅうこ"), (20, "にじゅっこ")]}


def split(rng, total, count, most):
    while True:
        cut = sorted(rng.sample(range(1, total), count - 1)) if count > 1 else []
        parts = [b - a for a, b in zip([0] + cut, cut + [total])]
        if all(1 <= p <= most for p in parts):
            return parts


def box_rows(rng):
    # The first task of a mission shows only the target's boxes; the others add one of three sets of
    # extra boxes, so a box too many can go past the target.
    rows = []
    for mission, ((low, high), count, most) in enumerate(BOX_MISSIONS, start=1):
        for task_id in task_ids(mission):
            target = rng.randint(low, high)
            numbers = split(rng, target, count, most)
            room = 6 - count
            extras = [[], [], []] if task_id % 5 == 1 else [[rng.randint(1, most) for _ in range(rng.randint(1, room))] for _ in range(3)]
            rows.append({"a": task_id, "b": numbers, "c": extras[0], "d": extras[1], "e": extras[2]})
    return rows


def box(number, variant):
    name = f"Box{number}_{variant}"
    path = f"Boxes/{name}"
    cubes, y = [], (len(CUBE_ROWS[number]) - 1) * CUBE / 2
    for row_count in CUBE_ROWS[number]:
        for k in range(row_count):
            cubes.append({"name": f"Cube{len(cubes) + 1}", "position": [(k - (row_count - 1) / 2) * CUBE, y, 0], "scale": [0.27, 0.27, 1],
                          "components": [{"type": "SpriteRenderer", "m_sprite": f"block/{variant}", "m_sortingOrder": 11}, {"type": "NumberCube"}]})
        y -= CUBE
    width, height = 3 * CUBE + 0.5, 2 * CUBE + 0.5
    # The box's own picture sits on its node: a press over the tray then takes the box, drawn in front.
    return {"name": name, "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [width, height],
         "m_color": [0.96, 0.87, 0.68, 1], "m_sortingOrder": 10},
        {"type": "Rigidbody2D", "m_bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "m_size": [width, height], "m_isTrigger": True},
        {"type": "BoundsContainsCollision", "m_collider2D": ref(path, "BoxCollider2D")},
        {"type": "MoveObjectCore", "m_rigidbody2D": ref(path, "Rigidbody2D"), "m_collision": ref(path, "BoundsContainsCollision")},
        {"type": "NumberCubes", "m_core": ref(path, "MoveObjectCore")}],
        "children": cubes}


BOX_VARIANTS = ["orange", "blue"]
BOX = {
    "name": "NumberBoxAdditional1",
    "components": [{"type": "NumberBoxAdditional1Controller",
                    **{f"m_numberCubesSources{n}": [ref(f"Boxes/Box{n}_{v}", "NumberCubes") for v in BOX_VARIANTS] for n in range(1, 7)},
                    "m_dragCoinParent": ref("Boxes"), "m_totalValueText": ref("Tray/Total", "TextMesh"),
                    "m_totalValueTween": ref("Tray/Total", "TweenScaleOneShot1To1"), "m_correctValueText": ref("Target", "TextMesh"),
                    "m_correctPlayers": [ref("Target", "CorrectColorSprite")], "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                    "m_tray": ref("Tray", "Tray"), "m_circleCountText": ref("Circles", "CircleCountText"), "m_layoutSpacing": [3.4, 2.5]}],
    "children": [
        {"name": "Boxes", "position": [-5.2, -1.0, 0], "children": [box(n, v) for n in range(1, 7) for v in BOX_VARIANTS]},
        {"name": "Tray", "position": [4.6, -1.5, 0], "components": [{"type": "BoxCollider2D", "m_size": [7.6, 5.0], "m_isTrigger": True}, {"type": "Tray"}],
         "children": [{"name": "Picture", "scale": [1.1, 1.45, 1], "components": [
             {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberAddition/group_tray", "m_sortingOrder": 2}]},
             text("Total", (0, -3.2), (4, 1.2), 6, [{"type": "TweenScaleOneShot1To1"}])]},
        text("Target", (4.6, 2.75), (4, 1.3), 8, [{"type": "CorrectColorSprite", "m_color": [0.9, 0.25, 0.2, 1]}]),
        {"name": "Circles", "position": [4.6, 1.6, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": 4.5, "m_color": [0.95, 0.55, 0.1, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": True, "m_rectSize": [7.4, 1.0], "m_sortingOrder": 12},
            {"type": "CircleCountText", "m_text": ref("Circles", "TextMesh")}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ],
}


# ---- Connect equal counts -------------------------------------------------------------------------
# Two works of one kind: pictures to pictures up to 5, then pictures, numerals and readings up to 10.
CONNECT_TASKS = {1: "Master/work_number_connect_count_1", 2: "Master/work_number_connect_count_2"}
CONNECT_NUMBERS = {1: "Master/work_number_connect_count_1_number", 2: "Master/work_number_connect_count_2_number"}
# Per mission: (left panels shown, left type, right type, numbers the task may use).
CONNECT_MISSIONS = {
    1: [(1, "SPRITE", "SPRITE", [1, 2, 3]), (1, "SPRITE", "SPRITE", [1, 2, 3, 4]), (1, "SPRITE", "SPRITE", [2, 3, 4, 5]),
        (2, "SPRITE", "SPRITE", [1, 2, 3, 4]), (2, "SPRITE", "SPRITE", [1, 2, 3, 4, 5]), (1, "SPRITE", "NUMBER", [1, 2, 3, 4, 5]),
        (1, "NUMBER", "SPRITE", [1, 2, 3, 4, 5]), (2, "SPRITE", "NUMBER", [1, 2, 3, 4, 5]), (2, "NUMBER", "SPRITE", [2, 3, 4, 5]),
        (2, "SPRITE", "SPRITE", [1, 2, 3, 4, 5])],
    2: [(1, "SPRITE", "SPRITE", [4, 5, 6, 7]), (1, "SPRITE", "NUMBER", [5, 6, 7, 8]), (1, "SPRITE", "HIRAGANA", [3, 4, 5, 6]),
        (2, "SPRITE", "SPRITE", [5, 6, 7, 8, 9]), (2, "SPRITE", "NUMBER", [6, 7, 8, 9, 10]), (1, "HIRAGANA", "SPRITE", [4, 5, 6, 7, 8]),
        (2, "SPRITE", "HIRAGANA", [5, 6, 7, 8, 9, 10]), (2, "NUMBER", "SPRITE", [6, 7, 8, 9, 10]), (2, "HIRAGANA", "SPRITE", [1, 3, 5, 7, 9]),
        (2, "SPRITE", "SPRITE", [6, 7, 8, 9, 10])],
}


def connect_rows(work):
    tasks, numbers = [], []
    for mission, (shown, left, right, counts) in enumerate(CONNECT_MISSIONS[work], start=1):
        for task_id in task_ids(mission):
            tasks.append({"a": task_id, "b": shown, "c": left, "d": right})
            numbers.append({"a": task_id, "b": counts})
    return tasks, numbers


def picture_source(path):
    # A counted picture: touched it shows its touch number; it hops or shakes with the panel's answer.
    return {"name": "Source", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [2.2, 2.2]}, {"type": "ButtonEvent"}, {"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"},
        {"type": "SpriteButtonWithNumberSimple", "m_buttonEvent": ref(path, "ButtonEvent"), "m_spriteRenderer": ref(f"{path}/Holder/Picture", "SpriteRenderer"),
         "m_correctNumberEffect": ref(f"{path}/Number", "CorrectNumberEffect"), "m_sortingOrderComponent": ref(f"{path}/Holder", "NumberSpriteSortingOrderComponent"),
         "m_scaleBase": ref(path)}],
        "children": [{"name": "Holder", "components": [{"type": "NumberSpriteSortingOrderComponent"}],
                      "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 14}]}]},
                     {"name": "Number", "active": False, "position": [0, 0.9, 0], "components": [
                         {"type": "TextMesh", "m_text": "", "m_fontSize": 5, "m_color": [0.85, 0.21, 0.2, 1], "m_horizontalAlignment": "Center",
                          "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3, 2], "m_sortingOrder": 20,
                          "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]}, {"type": "CorrectNumberEffect"}]}]}


PANEL_SIZE = (6.6, 3.6)


def count_panel(path, position, dot_x):
    return {"name": path.rsplit("/", 1)[-1], "position": list(position) + [0], "components": [
        {"type": "NumberConnectCount1CountPanel", "m_spriteButtonSource": ref(f"{path}/Pictures/Source", "SpriteButtonWithNumberSimple"),
         "m_spriteButtonParent": ref(f"{path}/Pictures"), "m_button": ref(f"{path}/Button", "ButtonEvent"),
         "m_numberOrHiraganaText": ref(f"{path}/Number", "NumberNumberOrHiraganaText"), "m_numberDotLayout": ref(f"{path}/Dots", "NumberDotLayout"),
         "m_tweenSpriteCorrect": ref(f"{path}/Frame", "TweenSpriteCorrect"), "m_dragConnectDot": ref(f"{path}/Dot", "DragConnectDot")}],
        "children": [
            {"name": "Frame", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(PANEL_SIZE),
                 "m_color": [1.0, 0.97, 0.88, 1], "m_sortingOrder": 4}, {"type": "TweenSpriteCorrect"},
                {"type": "CorrectColorSprite", "m_color": [1.0, 0.93, 0.7, 1]}]},
            {"name": "Pictures", "children": [picture_source(f"{path}/Pictures/Source")]},
            {"name": "Button", "components": [{"type": "BoxCollider2D", "m_size": list(PANEL_SIZE)}, {"type": "ButtonEvent"}]},
            {"template": "Work/Common/NumberOrHiraganaText/NumberOrHiraganaText", "name": "Number", "position": [0, 0.45, 0], "scale": [0.9, 0.9, 1]},
            {"template": "Work/Common/NumberDot/NumberDotLayout", "name": "Dots", "position": [0, -1.1, 0], "scale": [1.1, 1.1, 1]},
            {"template": "Work/Common/DragConnect/DragConnectDot", "name": "Dot", "position": [dot_x, 0, 0], "scale": [0.3, 0.3, 1],
             "overrides": [{"path": "", "component": "CircleCollider2D", "fields": {"m_radius": 1.5}}]}]}


PANEL_X, PANEL_Y = 4.8, (2.1, -2.0)  # inside the work area, about y -4.2 to 4.3
CONNECT = {
    "name": "NumberConnectCount1",
    "components": [{"type": "NumberConnectCount1Controller", "m_dragConnectComponent": ref("DragConnect", "DragConnectComponent"),
                    "m_leftCountPanels": [ref(f"Left{k}", "NumberConnectCount1CountPanel") for k in (1, 2)],
                    "m_rightCountPanels": [ref(f"Right{k}", "NumberConnectCount1CountPanel") for k in (1, 2)],
                    "m_countPanels": [ref(f"{side}{k}", "NumberConnectCount1CountPanel") for side in ("Left", "Right") for k in (1, 2)],
                    "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_scales": [0.42, 0.6], "m_layoutSpacings": [[1.2, 1.15], [1.75, 1.6]]}],
    "children": [
        {"template": "Work/Common/DragConnect/DragConnect", "name": "DragConnect",
         "overrides": [{"path": "", "component": "DragConnectComponent", "fields": {"m_dragTutorial": ref("DragTutorial", "DragTutorial")}}]},
        count_panel("Left1", (-PANEL_X, PANEL_Y[0]), PANEL_SIZE[0] / 2 + 0.35), count_panel("Left2", (-PANEL_X, PANEL_Y[1]), PANEL_SIZE[0] / 2 + 0.35),
        count_panel("Right1", (PANEL_X, PANEL_Y[0]), -PANEL_SIZE[0] / 2 - 0.35), count_panel("Right2", (PANEL_X, PANEL_Y[1]), -PANEL_SIZE[0] / 2 - 0.35),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ],
}


# ---- Counting by twos, fives and tens -------------------------------------------------------------
# A dropped panel is drawn at its index - 50, so the drop area lies further back.
BY_TASKS = {1: "Master/work_number_count_by_two_1", 2: "Master/work_number_count_by_two_2"}
BY_PANELS = 5  # panels on the make-the-number screen
BY_PLACES = 10  # places of the groups on the how-many screen
# Work 1, per mission: (group size, targets); every target a multiple of the size within five panels.
BY1_MISSIONS = [(2, [4, 6]), (2, [6, 8, 10]), (5, [10, 15]), (5, [15, 20, 25]), (10, [20, 30]), (10, [30, 40, 50]),
                (2, [4, 6, 8, 10]), (5, [10, 15, 20, 25]), (10, [20, 30, 40, 50]), (None, None)]
# Work 2, per mission: (numbers of groups, group sizes).
BY2_MISSIONS = [([2, 3, 4], [2]), ([3, 4, 5, 6], [2]), ([2, 3, 4], [5]), ([3, 4, 5, 6], [5]), ([2, 3, 4], [10]), ([3, 4, 5], [10]),
                ([4, 5, 6, 7], [2]), ([2, 3, 4, 5], [2, 5]), ([2, 3, 4, 5], [5, 10]), ([3, 4, 5, 6, 7], [2, 5, 10])]


# The last mission of work 1 mixes the sizes, one a task.
BY1_MIXED_UNITS = [2, 5, 10, 5, 2]


def by1_rows():
    rows = []
    for mission, (unit, targets) in enumerate(BY1_MISSIONS, start=1):
        for k, task_id in enumerate(task_ids(mission)):
            if unit is None:
                mixed = BY1_MIXED_UNITS[k]
                rows.append({"a": task_id, "b": [mixed * n for n in range(2, BY_PANELS + 1)], "c": mixed})
            else:
                rows.append({"a": task_id, "b": targets, "c": unit})
    return rows


def by2_rows():
    return [{"a": task_id, "b": groups, "c": units} for mission, (groups, units) in enumerate(BY2_MISSIONS, start=1) for task_id in task_ids(mission)]


def slots(path, unit, scale, spacing, columns):
    rows = (unit + columns - 1) // columns
    out = []
    for k in range(unit):
        r, c = divmod(k, columns)
        out.append({"name": f"Picture{k + 1}", "position": [(c - (columns - 1) / 2) * spacing, ((rows - 1) / 2 - r) * spacing, 0], "scale": [scale, scale, 1],
                    "components": [{"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 3}, {"type": "TweenSpriteCorrect"}]})
    return out


# The three arrangements of a make-the-number panel: (size, picture scale, spacing, columns).
PANEL_LAYOUTS = [(2, 0.3, 0.9, 2), (5, 0.2, 0.55, 5), (10, 0.2, 0.55, 5)]
# The work area runs from about y -4.2 to 4.3 under the header: five panels fit with their drop places.
BY_PANEL_SIZE = (3.8, 1.5)
BY_PANEL_Y = [3.35 - 1.65 * k for k in range(BY_PANELS)]


def answer_panel(k):
    path = f"Panels/Panel{k}"
    layouts = [{"name": f"Layout{unit}", "position": [-0.3, 0, 0], "children": slots(f"{path}/Layout{unit}", unit, scale, spacing, columns)}
               for unit, scale, spacing, columns in PANEL_LAYOUTS]
    return {"name": f"Panel{k}", "position": [-6.6, BY_PANEL_Y[k - 1], 0], "components": [
        {"type": "BoxCollider2D", "m_size": list(BY_PANEL_SIZE)}, {"type": "DragComponent"}, {"type": "SortingGroup", "m_sortingOrder": 20},
        {"type": "NumberCountByTwoAnswerPanel",
         "m_spriteRenderers": [ref(f"{path}/Layout{unit}/Picture{i + 1}", "SpriteRenderer") for unit, *_ in PANEL_LAYOUTS for i in range(unit)],
         "m_layouts": [ref(f"{path}/Layout{unit}") for unit, *_ in PANEL_LAYOUTS], "m_countText": ref(f"{path}/Count", "TextMesh"),
         "m_collider2D": ref(path, "BoxCollider2D"), "m_dragComponent": ref(path, "DragComponent"), "m_sortingGroup": ref(path, "SortingGroup")}],
        "children": [{"name": "Frame", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(BY_PANEL_SIZE), "m_color": [1.0, 0.97, 0.88, 1],
             "m_sortingOrder": 1}, {"type": "CorrectColorSprite", "m_color": [1.0, 0.93, 0.7, 1]}]},
            *layouts, text("Count", (1.55, 0), (0.8, 1.0), 4, color=[0.9, 0.45, 0.1, 1])]}


BY1 = {
    "name": "NumberCountByTwo1",
    "components": [{"type": "NumberCountByTwo1Controller", "m_droppedPanel": ref("Drops"),
                    "m_answerPanels": [ref(f"Panels/Panel{k}", "NumberCountByTwoAnswerPanel") for k in range(1, BY_PANELS + 1)],
                    "m_correctPlayers": [ref("Count", "CorrectColorSprite")], "m_countText": ref("Count", "TextMesh"),
                    "m_countTextTween": ref("Count", "TweenScaleOneShot1To1"), "m_dragTutorial": ref("DragTutorial", "DragTutorial")}],
    "children": [
        {"name": "DropArea", "position": [0.6, 0.05, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [4.4, 8.5], "m_color": [0.85, 0.92, 0.98, 1],
             "m_sortingOrder": -90}]},
        {"name": "Drops", "position": [0.6, 0, 0], "children": [
            {"name": f"Drop{k}", "position": [0, BY_PANEL_Y[k - 1], 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_frame", "m_drawMode": "Sliced", "m_size": list(BY_PANEL_SIZE),
                 "m_color": [0.6, 0.75, 0.9, 1], "m_sortingOrder": -80},
                {"type": "BoxCollider2D", "m_size": list(BY_PANEL_SIZE)}, {"type": "DropComponent"}]} for k in range(1, BY_PANELS + 1)]},
        {"name": "Panels", "children": [answer_panel(k) for k in range(1, BY_PANELS + 1)]},
        text("Count", (6.6, 0.05), (4, 2.4), 14, [{"type": "TweenScaleOneShot1To1"}, {"type": "CorrectColorSprite", "m_color": [0.9, 0.25, 0.2, 1]}]),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ],
}

# The groups of the how-many screen: (size, frame, columns).
GROUP_LAYOUTS = [(2, (1.6, 1.0), 2), (5, (3.3, 1.0), 5), (10, (3.3, 1.6), 5)]
PLACES = [[(c - 2) * 3.6, 2.6 - r * 2.3] for r in range(2) for c in range(5)]


def sprite_group(unit, size, columns):
    path = f"Groups/Group{unit}"
    return {"name": f"Group{unit}", "active": False, "components": [
        {"type": "NumberCountByTwoSpritePanel", "m_spriteRenderers": [ref(f"{path}/Body/Picture{i + 1}", "SpriteRenderer") for i in range(unit)],
         "m_tweenJumpTarget": ref(f"{path}/Body"), "m_tweenJumpSetting": {"m_endValue": 0.5, "m_duration": 0.15}}],
        "children": [{"name": "Body", "children": [
            {"name": "Frame", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": [1.0, 0.97, 0.88, 1],
                 "m_sortingOrder": 1}, {"type": "CorrectColorSprite", "m_color": [1.0, 0.93, 0.7, 1]}]},
            *slots(f"{path}/Body", unit, 0.2, 0.6, columns)]}]}


def number_button(k, x):
    path = f"Buttons/Button{k}"
    return {"name": f"Button{k}", "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.2, 1.9]}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(f"{path}/Label", "TextMesh"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")},
        {"type": "AnswerButtonAnimationSetting", "m_defaultSpriteOff": "Work/Common/NumberKeypad/key_clear", "m_defaultSpriteOn": "Work/Common/NumberKeypad/key",
         "m_correctSpriteOff": "Work/Common/NumberKeypad/key", "m_correctSpriteOn": "Work/Common/NumberKeypad/key", "m_distance": 0},
        {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref(f"{path}/Key", "SpriteRenderer"), "m_setting": ref(path, "AnswerButtonAnimationSetting")},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     text("Label", (0, 0), (3.0, 1.6), 8),
                     {"name": "Checkmark", "active": False, "position": [1.4, 0.6, 0], "scale": [0.4, 0.4, 1], "components": [
                         {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


BY2 = {
    "name": "NumberCountByTwo2",
    "components": [{"type": "NumberCountByTwo2Controller",
                    "m_spritePanelSources": [ref(f"Groups/Group{unit}", "NumberCountByTwoSpritePanel") for unit, *_ in GROUP_LAYOUTS],
                    "m_spritePanelTargets": [ref(f"Places/Place{k + 1}") for k in range(BY_PLACES)],
                    "m_numberButtons": [ref(f"Buttons/Button{k}", "ClickableCharacterText") for k in (1, 2, 3)],
                    "m_correctPlayers": [ref("Count", "CorrectColorSprite")], "m_countText": ref("Count", "TextMesh"),
                    "m_countTextTween": ref("Count", "TweenScaleOneShot1To1"), "m_jumpInterval": 0.6}],
    "children": [
        {"name": "Places", "position": [0, 0.1, 0], "children": [{"name": f"Place{k + 1}", "position": PLACES[k] + [0]} for k in range(BY_PLACES)]},
        {"name": "Groups", "position": [0, 0.1, 0], "children": [sprite_group(*layout) for layout in GROUP_LAYOUTS]},
        {"name": "Buttons", "position": [0.0, -3.0, 0], "children": [number_button(k, x) for k, x in ((1, -4.0), (2, 0.0), (3, 4.0))]},
        text("Count", (7.4, -3.9), (3, 2), 12, [{"type": "TweenScaleOneShot1To1"}, {"type": "CorrectColorSprite", "m_color": [0.9, 0.25, 0.2, 1]}]),
    ],
}

# ---- The works ------------------------------------------------------------------------------------
@dataclass(frozen=True, kw_only=True)
class CountWork(counting.RowWork):
    template: dict  # its kind's template body


# The second connect work is a row of the first one's kind: no class of its own.
WORKS = [
    CountWork("number_box_additional_1", "NumberBoxAdditional1", "はこを\nはこぼう", "はこの  つみきを  あわせて  いわれた  かずに  しよう",
              name="NumberBoxAdditional1Controller", template=BOX),
    CountWork("number_connect_count_1", "NumberConnectCount1", "おなじ  かずを\nつなごう", "おなじ  かずの  ものを  せんで  つなごう", 1,
              name="NumberConnectCount1Controller", template=CONNECT),
    CountWork("number_connect_count_2", "NumberConnectCount1", "かずと  すうじを\nつなごう", "10までの  おなじ  かずを  せんで  つなごう",
              template=CONNECT),
    CountWork("number_count_by_two_1", "NumberCountByTwo1", "2ずつ  5ずつ\nあつめよう", "2こ  5こ  10こずつの  まとまりを  うごかして  かずを  つくろう",
              name="NumberCountByTwo1Controller", template=BY1),
    CountWork("number_count_by_two_2", "NumberCountByTwo2", "まとめて\nかぞえよう", "2こ  5こ  10こずつ  まとめて  かぞえよう",
              name="NumberCountByTwo2Controller", template=BY2),
]
KINDS = {
    "NumberBoxAdditional1": {"comment": "Carry boxes of cubes onto the tray until they hold the target ({target}: the number and its piece voice).",
                             "tables": {"tasks": "WorkNumberBoxAdditional1Master"}, "title": {"values": ["target"]}},
    "NumberConnectCount1": {"comment": "Join each left panel to the right panel that shows the same count, as pictures, a numeral or its reading.",
                            "tables": {"tasks": "WorkNumberConnectCount1Master", "numbers": "WorkNumberBeginnerPatternMaster, the counts a task uses"},
                            "title": {"values": []}},
    "NumberCountByTwo1": {"comment": "Drag panels of two, five or ten pictures onto the drop area until the count makes the target "
                                     "({picture}: the picture's name and voice; {target}: the number and its voice).",
                          "tables": {"tasks": "WorkNumberCountByTwo1Master"}, "title": {"values": ["picture", "target"]}},
    "NumberCountByTwo2": {"comment": "Count groups of two, five or ten pictures by the group size and choose the total "
                                     "({picture}: the picture's name and voice); the case is the group size.",
                          "tables": {"tasks": "WorkNumberCountByTwo2Master"}, "title": {"values": ["picture"], "cases": ["by2", "by5", "by10"]}},
}
ROWS = {
    "number_box_additional_1": {"tables": {"tasks": BOX_TASKS},
                                "title": title("「<style=em>{target} こ</style>」に  なるように  はこを  はこんでね", "{target}", header("に  なるように  はこを  はこんでね"))},
    **{f"number_connect_count_{k}": {"tables": {"tasks": CONNECT_TASKS[k], "numbers": CONNECT_NUMBERS[k]},
                                     "title": title("<style=em>おなじ  かず</style>の  ものを  せんで  つなげてね", header("おなじ  かずの  ものを  せんで  つなげてね"))} for k in (1, 2)},
    "number_count_by_two_1": {"tables": {"tasks": BY_TASKS[1]},
                              "title": title("{picture|em}の  かずが  「{target|em}」に  なるように\nゆびで  うごかしてね",
                                             "{picture}", header("の  かずが", take=2), "{target}", header("に  なるように  ゆびで  うごかしてね"))},
    "number_count_by_two_2": {"tables": {"tasks": BY_TASKS[2]},
                              "title": {case: title(f"{{picture|em}}は  いくつ  あるかな？\n<style=em>{unit} ずつ</style>  かぞえてね", "{picture}", header(words))
                                        for case, unit, words in (("by2", 2, "{は}  いくつ  あるかな？  に  ずつ  かぞえてね"), ("by5", 5, "{は}  いくつ  あるかな？  ご  ずつ  かぞえてね"), ("by10", 10, "{は}  いくつ  あるかな？  じゅう  ずつ  かぞえてね"))}},
}


def main():
    counting.ensure_category()
    rng = random.Random(34117)
    save(ROOT / "Resources" / f"{BOX_TASKS}.json", {
        "source": "written for this project: the tasks of the box carrying work; the boxes that make the target (1 to 6 cubes each, "
                  "targets up to 20) and three sets of extra boxes, none in the first task of a mission, at most six boxes (ids 1-50)",
        "m_all": box_rows(rng)})
    for k in (1, 2):
        tasks, numbers = connect_rows(k)
        save(ROOT / "Resources" / f"{CONNECT_TASKS[k]}.json", {
            "source": f"written for this project: the tasks of connect-equal-counts work {k}; how many left panels (1 or 2) and how "
                      "each side shows its counts (SPRITE, NUMBER, HIRAGANA) (ids 1-50)", "m_all": tasks})
        save(ROOT / "Resources" / f"{CONNECT_NUMBERS[k]}.json", {
            "source": f"written for this project: the counts a task of connect-equal-counts work {k} draws from, at least three "
                      "different, 1 to 10 (ids 1-50)", "m_all": numbers})
    save(ROOT / "Resources" / f"{BY_TASKS[1]}.json", {
        "source": "written for this project: the tasks of the make-the-number work; the targets a task may ask and the group size "
                  f"(2, 5 or 10), every target a multiple of it within {BY_PANELS} panels (ids 1-50)", "m_all": by1_rows()})
    save(ROOT / "Resources" / f"{BY_TASKS[2]}.json", {
        "source": "written for this project: the tasks of the how-many-by-groups work; the numbers of groups and the group sizes "
                  f"(2, 5 or 10) a task may draw, at most {BY_PLACES} groups (ids 1-50)", "m_all": by2_rows()})
    TEMPLATES.mkdir(exist_ok=True)
    written = set()
    for w in WORKS:
        if w.kind in written:
            continue
        written.add(w.kind)
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/count-works.py.\n"
        counting.write_template(TEMPLATES / f"{w.kind}.template.json", head, w.template)
    kinds, rows, seen = [], [], set()
    for w in WORKS:
        if w.kind not in seen:
            seen.add(w.kind)
            kinds.append({"kind": w.kind, "template": f"Work/Common/NumberCountGroup/{w.kind}", **KINDS[w.kind]})
        rows.append(w.row(**ROWS[w.work_id]))
    write_kind_rows("number_count_group.json", "The counting-by-groups works. Written by scripts/counting-works/count-works.py.", kinds, rows)
    write_work_rows([w.menu() for w in WORKS], counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER], PIECE_VOICES)


if __name__ == "__main__":
    main()
