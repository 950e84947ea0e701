#!/usr/bin/env python3
"""Writes the touch-counting, box-counting and ribbon-length works (folders number_basic and number_create_length):
their task tables, templates (Resources/Work/Common/BasicNumber/, Resources/Work/Common/CreateLength/), work rows
(Resources/Work/Rows/basic_number.json, create_length.json), catalogue, mission, folder and title-voice rows and the
header voices of their titles. Edit the tables below and run it again; then run `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/basic-works.py
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import header_voice, ROOT, save, write_kind_rows, write_work_rows  # noqa: E402

ref, title, header_voice = counting.ref, counting.title, counting.header_voice
BASIC_FOLDER = "number_basic"
LENGTH_FOLDER = "number_create_length"
BASIC_TEMPLATES = ROOT / "Resources/Work/Common/BasicNumber"
LENGTH_TEMPLATES = ROOT / "Resources/Work/Common/CreateLength"

# The readings of the counts 1-10 with the counter こ, as the box work's title ends ("... 7こに  してね").
KO_READINGS = ["いっこ", "にこ", "さんこ", "よんこ", "ごこ", "ろっこ", "ななこ", "はっこ", "きゅうこ", "じゅっこ"]


# ---- touch counting -------------------------------------------------------------------------------------------

# The counting pictures in up to 5 by 3 places: the 12 of the largest task fit the work area beside nothing else.
TOUCH = {
    "name": "BasicNumberCore",
    "components": [{
        "type": "BasicNumberCoreController",
        "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_maxColumn": 5, "m_maxRow": 3,
        "m_layoutSpacing": 2.5}],
    "children": [
        {"name": "Pictures", "position": [0, 0.05, 0], "children": [
            {"template": "Work/Common/Counting/CountedPicture", "name": "PictureSource", "active": False}]},
    ]}

# basic_number_1: task ids 1-10 give that number; 12345 draws one of 1-5, 67890 one of 6-10, none twice in a work
# scene. basic_number_2: the task id is the number, up to 12 (the largest layout of the shared deck).
BASIC_1_MISSIONS = [[1, 2, 3, 2, 3], [3, 4, 5, 4, 5], [12345] * 5, [5, 6, 7, 6, 7], [7, 8, 9, 8, 9], [8, 9, 10, 9, 10],
                    [67890] * 5, [12345, 12345, 67890, 67890, 67890], [6, 7, 8, 9, 10], [67890] * 5]
BASIC_2_MISSIONS = [[1, 2, 3, 4, 5], [2, 3, 4, 5, 6], [3, 4, 5, 6, 7], [4, 5, 6, 7, 8], [5, 6, 7, 8, 9], [6, 7, 8, 9, 10],
                    [7, 8, 9, 10, 11], [8, 9, 10, 11, 12], [6, 8, 10, 11, 12], [12, 11, 10, 9, 8]]
TOUCH_TITLE = title("{name|em}を  ゆびで  さわって  <style=em>かぞえて</style>みよう", "{name}", header_voice("を  ゆびで  さわって  かぞえてみよう", "work_header"))


def touch_kind():
    return {"kind": "BasicNumberCore",
            "comment": "As many pictures of one counting thing as the number; each first touch shows and reads the next counting number, "
                       "the last one ends the task. Nothing is wrong.",
            "template": "Work/Common/BasicNumber/BasicNumberCore",
            "params": {"number": {"type": "choice", "choices": ["basic", "task_id"],
                                  "comment": "basic: task ids 1-10 that number, 12345 one of 1-5 and 67890 one of 6-10 without repeats "
                                             "in a work scene; task_id: the task id"}},
            "title": {"values": ["name"]}}


def touch_rows():
    return [{"id": "basic_number_1", "name": "BasicNumber1Controller", "kind": "BasicNumberCore", "params": {"number": "basic"},
             "title": TOUCH_TITLE},
            {"id": "basic_number_2", "name": "BasicNumber2Controller", "kind": "BasicNumberCore", "params": {"number": "task_id"},
             "title": TOUCH_TITLE}]


# ---- counting in the box --------------------------------------------------------------------------------------

# Fruit with round bodies (catalogue ids), so they roll and stack in the box.
BOX_KINDS = ["101", "102", "105", "111"]
# The box leaves room on the left for an object turned against its wall.
BOX_CENTRE, BOX_SIZE = (-3.1, 0.15), (10.6, 7.5)
WALL = 1.0
INK = counting.INK


def text(name, position, size, value="", color=INK, order=12):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": color, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [12, 8], "m_sortingOrder": order}]}


def wall(name, centre, size):
    return {"name": name, "position": [centre[0], centre[1], 0], "components": [{"type": "BoxCollider2D", "m_size": list(size)}]}


def box_walls():
    (x, y), (w, h) = BOX_CENTRE, BOX_SIZE
    return [wall("WallLeft", (x - (w + WALL) / 2, y), (WALL, h + 2 * WALL)), wall("WallRight", (x + (w + WALL) / 2, y), (WALL, h + 2 * WALL)),
            wall("WallBottom", (x, y - (h + WALL) / 2), (w + 2 * WALL, WALL)), wall("WallTop", (x, y + (h + WALL) / 2), (w + 2 * WALL, WALL))]


def box_object(kind):
    # Asleep in the template; a copy is tossed in by PhysicsSprite.Play.
    base = f"Box/Kind{kind}"
    return {"name": f"Kind{kind}", "active": False, "scale": [0.62, 0.62, 1], "components": [
        {"type": "Rigidbody2D", "m_simulated": False, "m_gravityScale": 1.0, "m_angularDrag": 0.5},
        {"type": "CircleCollider2D", "m_radius": 1.15},
        {"type": "PhysicsSprite", "m_spriteRenderer": ref(base, "SpriteRenderer"), "m_rigidbody2D": ref(base, "Rigidbody2D"),
         "m_commonSpriteId": kind, "m_minAngle": -35.0, "m_maxAngle": 35.0, "m_force": 4.0},
        {"type": "SpriteRenderer", "m_sprite": f"common_sprite/id{kind}", "m_sortingOrder": 2}]}


def key(name, position, label, color):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "BoxCollider2D", "m_size": [1.9, 1.9]}, {"type": "ButtonEvent"},
        {"type": "AddRemoveButton", "m_button": ref(name, "ButtonEvent")}],
        "children": [
            {"name": "Panel", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_color": color, "m_sortingOrder": 9}]},
            text("Sign", (0, 0.05), 10, label, order=12)]}


def frame(name, position, size, color, order=-4, extra=None):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}, *(extra or [])]}


CREAM, TARGET, REACHED = [1.0, 0.97, 0.86, 1], [0.87, 0.94, 1.0, 1], [1.0, 0.86, 0.55, 1]
BOX = {
    "name": "BasicNumber3",
    "components": [{
        "type": "BasicNumber3Controller",
        "m_currentCountText": ref("Count/Numeral", "TextMesh"), "m_currentCountTextTween": ref("Count/Numeral", "UITweenJumpOneShot"),
        "m_addButton": ref("Add", "AddRemoveButton"), "m_removeButton": ref("Remove", "AddRemoveButton"),
        "m_physicsSprites": ref("Box", "PhysicsSprites"), "m_physicsSpriteNumbers": ref("Numbers", "PhysicsSpriteNumbers"),
        "m_targetCountComponent": ref("Target", "TargetCountComponent"),
        "m_correctPlayers": [ref("Count", "CorrectColorSprite")],
        "m_initialPadding": {"m_left": 0.2, "m_right": 0.2, "m_bottom": 0.2, "m_top": 2.2},
        "m_addRemovePadding": {"m_left": 0.4, "m_right": 0.4, "m_bottom": 3.5, "m_top": 0.3},
        "m_answerInterval": 3.0, "m_maxCount": 10}],
    "children": [
        {**frame("Box", BOX_CENTRE, BOX_SIZE, CREAM, extra=[
            {"type": "PhysicsSprites", "m_backgroundSpriteRenderer": ref("Box", "SpriteRenderer"),
             "m_physicsSpriteSources": [ref(f"Box/Kind{k}", "PhysicsSprite") for k in BOX_KINDS]}]),
         "children": [box_object(k) for k in BOX_KINDS]},
        *box_walls(),
        {"name": "Numbers", "components": [
            {"type": "PhysicsSpriteNumbers", "m_physicsSpriteNumberSource": ref("Numbers/Source", "PhysicsSpriteNumber")}], "children": [
            {"name": "Source", "active": False, "components": [
                {"type": "PhysicsSpriteNumber", "m_correctNumberEffect": ref("Numbers/Source/Number", "CorrectNumberEffect")}], "children": [
                {"name": "Number", "active": False, "components": [
                    {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": [0.85, 0.21, 0.2, 1], "m_horizontalAlignment": "Center",
                     "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [12, 8], "m_sortingOrder": 20,
                     "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]},
                    {"type": "CorrectNumberEffect"}]}]}]},
        # The count to reach: its numeral over as many dots.
        {**frame("Target", (6.3, 2.35), (4.2, 3.2), TARGET, extra=[
            {"type": "TargetCountComponent", "m_countText": ref("Target/Numeral", "TextMesh"),
             "m_numberDotLayout": ref("Target/Dots", "NumberDotLayout")}]),
         "children": [text("Numeral", (0, 0.45), 11),
                      {"template": "Work/Common/NumberDot/NumberDotLayout", "name": "Dots", "position": [0, -1.05, 0]}]},
        # The count in the box, which turns orange once it is the target.
        {**frame("Count", (6.3, -0.7), (4.2, 2.3), CREAM, extra=[{"type": "CorrectColorSprite", "m_color": REACHED}]),
         "children": [{**text("Numeral", (0, 0), 11), "components": text("Numeral", (0, 0), 11)["components"] + [
             {"type": "UITweenJumpOneShot", "m_setting": {"m_moveEndValue": 0.5, "m_moveDuration": 0.15, "m_moveEase": 3}}]}]},
        key("Remove", (5.05, -3.05), "−", [0.95, 0.6, 0.6, 1]),
        key("Add", (7.55, -3.05), "+", [0.6, 0.85, 0.65, 1]),
    ]}

# The counts of the box task of each mission (ids 5m-4 to 5m): a start and a different target drawn from them.
BOX_COUNTS = [([1, 2, 3], [2, 3, 4]), ([2, 3, 4], [3, 4, 5]), ([1, 2, 3, 4, 5], [1, 2, 3, 4, 5]), ([3, 4, 5, 6], [4, 5, 6, 7]),
              ([4, 5, 6, 7], [5, 6, 7, 8]), ([5, 6, 7, 8], [6, 7, 8, 9]), ([6, 7, 8, 9, 10], [6, 7, 8, 9, 10]),
              (list(range(6, 11)), list(range(1, 6))), (list(range(1, 6)), list(range(6, 11))), (list(range(1, 11)), list(range(1, 11)))]
BOX_TABLE = "Master/work_number_basic_number_3"
BOX_TITLE = title("{name|em}の  かずを  <style=em>{target} こ</style>に  してね", "{name}", "{target}")


def box_kind():
    return {"kind": "BasicNumber3",
            "comment": "A box of tumbling objects; add and remove buttons change their number until it is the target, then they are numbered "
                       "left to right. Nothing is a miss.",
            "template": "Work/Common/BasicNumber/BasicNumber3",
            "params": {"target_voices": {"type": "strings", "comment": "the title's reading of each target count, 1 first"}},
            "tables": {"tasks": "WorkNumberBasicNumber3Master"},
            "title": {"values": ["name", "target"]}}


def box_row():
    return {"id": "basic_number_3", "name": "BasicNumber3Controller", "kind": "BasicNumber3",
            "params": {"target_voices": [header_voice(f"の  かずを  {reading}に  してね", "work_header") for reading in KO_READINGS]},
            "tables": {"tasks": BOX_TABLE}, "title": BOX_TITLE}


# ---- ribbon length -------------------------------------------------------------------------------------------

# A world-space canvas at 100 pixels a unit. Both areas turn about the canvas centre, so the sample (above) and
# the working set (below) become the left and the right column when the ribbons stand upright (90 degrees).
RULER_WIDTH = 700
SAMPLE_Y, SAMPLE_RULER_Y, MAIN_Y, MAIN_RULER_Y = 260, 100, -140, -300


def rect(size=(0, 0), position=(0, 0), stretch=False):
    if stretch:
        return {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_anchoredPosition": [0, 0], "m_sizeDelta": [0, 0],
                "m_pivot": [0.5, 0.5]}
    return {"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5], "m_anchoredPosition": list(position),
            "m_sizeDelta": list(size), "m_pivot": [0.5, 0.5]}


def image(sprite, color, raycast=False, sliced=False):
    out = {"type": "Image", "m_sprite": sprite, "m_color": color, "m_raycastTarget": raycast}
    if sliced:
        out["m_type"] = 1
    return out


def ruler(name, base, y):
    # The scale's marks are copied along the ruler from the two hidden ones; a line joins them.
    return {"name": name, "components": [
        rect((RULER_WIDTH, 0), (0, y)),
        {"type": "NumberLengthTable", "m_largeScaleImageSource": ref(f"{base}/{name}/Large", "Image"),
         "m_smallScaleImageSource": ref(f"{base}/{name}/Small", "Image"), "m_scaleLayoutSpacing": 1.0, "m_width": RULER_WIDTH}],
        "children": [
            {"name": "Line", "components": [rect((RULER_WIDTH, 4)), image("UI/Common/rounded_panel", INK)]},
            {"name": "Large", "active": False, "components": [rect((6, 44)), image("UI/Common/rounded_panel", INK)]},
            {"name": "Small", "active": False, "components": [rect((4, 22)), image("UI/Common/rounded_panel", INK)]}]}


def ribbon(base, working):
    # A ribbon: the coloured fill over a pale track; a working one has the handle the child drags and
    # settles on whole lengths.
    path = f"{base}/Source"
    slider = {"type": "Slider", "m_fillRect": ref(f"{path}/FillArea/Fill"), "m_minValue": 0, "m_maxValue": 10, "m_value": 1,
              "m_wholeNumbers": False, "m_interactable": working, "m_transition": 0}
    components = [rect((RULER_WIDTH, 44)), slider]
    children = [
        {"name": "Track", "components": [rect(stretch=True), image("UI/Common/rounded_panel", [0.93, 0.93, 0.93, 1], raycast=working, sliced=True)]},
        {"name": "FillArea", "components": [rect(stretch=True)], "children": [
            {"name": "Fill", "components": [rect(stretch=True), image("UI/Common/rounded_panel", [1, 1, 1, 1], sliced=True), {"type": "SetColorComponent"}]}]}]
    if working:
        slider["m_handleRect"] = ref(f"{path}/HandleArea/Handle")
        components.append({"type": "SliderHandleSmoothDampComponent", "m_slider": ref(path, "Slider")})
        # The handle stretches across the ribbon; its extra height keeps it clear of the next ribbon.
        children.append({"name": "HandleArea", "components": [rect(stretch=True)], "children": [
            {"name": "Handle", "components": [rect((40, 14)), image("Work/Common/NumberKeypad/key", [1, 1, 1, 1], raycast=True)]}]})
    return {"name": "Source", "active": False, "components": components, "children": children}


def length_area(name, ribbons_y, ruler_y, working):
    return {"name": name, "components": [rect()], "children": [
        ruler("Ruler", f"Canvas/{name}", ruler_y),
        {"name": "Ribbons", "components": [rect((0, 0), (0, ribbons_y))], "children": [ribbon(f"Canvas/{name}/Ribbons", working)]}]}


def checkmark_node(scale):
    return {"name": "Checkmark", "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


LENGTH = {
    "name": "CreateLength1",
    "components": [{
        "type": "CreateLength1Controller",
        "m_sampleSliderSource": ref("Canvas/SampleArea/Ribbons/Source", "Slider"),
        "m_mainSliderSource": ref("Canvas/MainArea/Ribbons/Source", "Slider"),
        "m_sampleNumberLengthTable": ref("Canvas/SampleArea/Ruler", "NumberLengthTable"),
        "m_mainNumberLengthTable": ref("Canvas/MainArea/Ruler", "NumberLengthTable"),
        "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
        "m_sampleAreaTransform": ref("Canvas/SampleArea"), "m_mainAreaTransform": ref("Canvas/MainArea"),
        "m_scaleTransforms": [ref(f"Canvas/{a}/Ruler/Large", "RectTransform") for a in ("SampleArea", "MainArea")],
        # Strong colours that tell the ribbons apart on the pale track.
        "m_colorTypes": [1, 2, 3, 5, 8, 10],
        "m_horizontalData": {"m_mainAreaScale": 1.0, "m_angle": 0.0, "m_sliderLayoutSpacings": [110, 90, 75], "m_scaleHeight": 44,
                             "m_sliderHeight": 44},
        "m_verticalData": {"m_mainAreaScale": 1.0, "m_angle": 90.0, "m_sliderLayoutSpacings": [120, 100, 80], "m_scaleHeight": 44,
                           "m_sliderHeight": 50}}],
    "children": [
        {"name": "Canvas", "scale": [0.01, 0.01, 1], "components": [
            rect((1840, 850)), {"type": "Canvas", "m_renderMode": "WorldSpace", "m_sortingOrder": 5}, {"type": "GraphicRaycaster"}],
         "children": [length_area("SampleArea", SAMPLE_Y, SAMPLE_RULER_Y, False), length_area("MainArea", MAIN_Y, MAIN_RULER_Y, True)]},
        {**checkmark_node(0.6), "position": [5.0, -1.4, 0]},
    ]}


# Problem groups (pattern ids 1-10, 11-20, 21-30, 31-40): two ribbons on a ruler of 5, then two, three and four on a
# ruler of 10. Sample lengths from 2, so no ribbon is right before the child moves it.
LENGTH_GROUPS = [
    (5, [[2, 4], [3, 5], [5, 2], [4, 3], [5, 4], [3, 2], [2, 2], [4, 4], [5, 5], [3, 3]]),
    (10, [[3, 7], [6, 2], [8, 4], [5, 9], [10, 6], [2, 8], [9, 2], [4, 10], [7, 10], [6, 8]]),
    (10, [[2, 5, 8], [7, 4, 9], [3, 9, 6], [10, 2, 5], [6, 8, 3], [4, 7, 2], [9, 4, 6], [5, 10, 7], [8, 2, 4], [3, 6, 10]]),
    (10, [[2, 5, 7, 9], [8, 3, 6, 4], [10, 4, 2, 7], [3, 9, 5, 6], [7, 2, 10, 5], [5, 8, 3, 2], [9, 6, 4, 8], [4, 10, 7, 3],
          [6, 3, 9, 4], [2, 8, 4, 10]]),
]
# The sample lengths are shuffled on screen, so two problems of a group never hold the same lengths.
for _max, _samples in LENGTH_GROUPS:
    assert len({tuple(sorted(v)) for v in _samples}) == len(_samples), "two problems of a group are the same"


def length_patterns():
    rows, groups = [], {}
    for group, (max_value, samples) in enumerate(LENGTH_GROUPS):
        groups[group] = [group * 10 + k + 1 for k in range(len(samples))]
        rows += [{"a": group * 10 + k + 1, "b": len(values), "c": max_value, "d": values} for k, values in enumerate(samples)]
    return rows, groups


LENGTH_TABLES = {"tasks": "Master/work_number_create_length_1", "patterns": "Master/work_number_create_length_1_pattern"}
# By mission: the problem groups, and the direction (h, v, or mixed: odd tasks horizontal).
LENGTH_MISSIONS = [([0], "h"), ([0], "v"), ([1], "h"), ([0, 1], "v"), ([1], "mixed"), ([2], "h"), ([2], "v"), ([1, 2], "mixed"),
                   ([3], "h"), ([2, 3], "mixed")]


def length_tasks(groups):
    rows = []
    for m, (group_ids, direction) in enumerate(LENGTH_MISSIONS):
        ids = [i for g in group_ids for i in groups[g]]
        for k in range(5):
            horizontal = direction == "h" or (direction == "mixed" and k % 2 == 0)
            rows.append({"a": m * 5 + k + 1, "b": horizontal, "c": ids})
    return rows


def length_kind():
    return {"kind": "CreateLength1",
            "comment": "Two sets of coloured ribbons on rulers; the child drags each working ribbon to the length of the sample of its colour. "
                       "Nothing is a miss.",
            "template": "Work/Common/CreateLength/CreateLength1",
            "tables": {"tasks": "WorkCreateLength1Master", "patterns": "WorkCreateLength1PatternMaster"},
            "title": {"values": [], "cases": ["horizontal", "vertical"]}}


def length_row():
    return {"id": "create_length_1", "name": "CreateLength1Controller", "kind": "CreateLength1", "tables": dict(LENGTH_TABLES),
            "title": {"horizontal": title("リボンの  みぎはしを  <style=em>ゆびで  うごかして</style>\nみほんと  <style=em>おなじ  ながさ</style>に  してね",
                                          header_voice("リボンの  みぎはしを  ゆびで  うごかして  みほんと  おなじ  ながさに  してね")),
                      "vertical": title("リボンの  うえの  はしを  <style=em>ゆびで  うごかして</style>\nみほんと  <style=em>おなじ  ながさ</style>に  してね",
                                        header_voice("リボンの  うえの  はしを  ゆびで  うごかして  みほんと  おなじ  ながさに  してね"))}}


LENGTH_WORKS = [counting.work("create_length_1", None, "おなじ\nながさに  しよう", "リボンを  のばして  みほんと  おなじ  ながさに  しよう", 2)]


BASIC_WORKS = [
    counting.work("basic_number_1", None, "さわって\nかぞえよう", "えを  ひとつずつ  さわって  かずを  かぞえよう", 1, BASIC_1_MISSIONS),
    counting.work("basic_number_2", None, "もっと\nかぞえよう", "たくさんの  えを  さわって  かずを  かぞえよう", 1, BASIC_2_MISSIONS),
    counting.work("basic_number_3", None, "はこの  なかを\nおなじ  かずに", "ボタンで  はこの  なかの  かずを  ふやしたり  へらしたりしよう", 2),
]


def main():
    counting.ensure_category()
    BASIC_TEMPLATES.mkdir(parents=True, exist_ok=True)
    counting.write_template(BASIC_TEMPLATES / "BasicNumberCore.template.json",
                            "// The touch-counting screen, written for this app: copies of the hidden PictureSource at a layout of the\n"
                            "// shared deck. Written by scripts/counting-works/basic-works.py.\n", TOUCH)
    counting.write_template(BASIC_TEMPLATES / "BasicNumber3.template.json",
                            "// The box-counting screen, written for this app: the box of tumbling objects on the left (walls around it),\n"
                            "// the target, the count and the remove and add buttons on the right. Written by scripts/counting-works/basic-works.py.\n", BOX)
    save(ROOT / "Resources" / f"{BOX_TABLE}.json", {
        "source": "written for this project: the tasks of the box-counting work; mission n of ten (ids 5n-4 to 5n) starts and asks "
                  "counts rising with n, the last three missions taking away, adding and both",
        "m_all": [{"a": m * 5 + k + 1, "b": starts, "c": targets} for m, (starts, targets) in enumerate(BOX_COUNTS) for k in range(5)]})
    write_kind_rows("basic_number.json", "The touch-counting and box-counting works as rows. Written by scripts/counting-works/basic-works.py.",
                    [touch_kind(), box_kind()], touch_rows() + [box_row()])
    write_work_rows(BASIC_WORKS, counting.CATEGORY, BASIC_FOLDER, counting.FOLDER_TITLES[BASIC_FOLDER])

    LENGTH_TEMPLATES.mkdir(parents=True, exist_ok=True)
    counting.write_template(LENGTH_TEMPLATES / "CreateLength1.template.json",
                            "// The ribbon-length screen, written for this app: a world-space canvas (100 pixels a unit) with the sample\n"
                            "// ribbons and their ruler above, the working ribbons and theirs below. Written by scripts/counting-works/basic-works.py.\n",
                            LENGTH)
    patterns, groups = length_patterns()
    save(ROOT / "Resources" / f"{LENGTH_TABLES['patterns']}.json", {
        "source": "written for this project: the problems of the ribbon-length work, ten each of two ribbons on a ruler of 5 and of two, "
                  "three and four ribbons on a ruler of 10",
        "m_all": patterns})
    save(ROOT / "Resources" / f"{LENGTH_TABLES['tasks']}.json", {
        "source": "written for this project: the tasks of the ribbon-length work (ids 1-50), by mission the problem groups and the "
                  "direction, from two short ribbons to four, horizontal, upright and mixed",
        "m_all": length_tasks(groups)})
    write_kind_rows("create_length.json", "The ribbon-length work as a row. Written by scripts/counting-works/basic-works.py.",
                    [length_kind()], [length_row()])
    write_work_rows(LENGTH_WORKS, counting.CATEGORY, LENGTH_FOLDER, counting.FOLDER_TITLES[LENGTH_FOLDER])


if __name__ == "__main__":
    main()
