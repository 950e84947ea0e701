#!/usr/bin/env python3
"""Writes the turning picture works. The rolling picture: a picture rolls right along a row of panels, a
quarter turn clockwise a panel, and the child drags the card with the right angle onto the empty panel.
The turned picture: the child picks the picture turned half a turn from one flipped top to bottom. The
finger turn: the child turns a copy of the sample with a finger until it matches.
The tables, the screens' templates (Resources/Work/Common/WisdomRotateSprite/), the rows in
Resources/Work/Rows/chie_turn.json, missions, catalogue rows, menu folder and title voices. Run again
after editing the lists below.

    scripts/thinking-works/turn-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import Work, MASTER, ROOT, add_voices, load, save, task_ids, write_kind_rows, write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

FOLDER = "thinking_rotate_sprite"
FOLDER_TITLE = "まわる\nえ"
SOURCE = "written for this project by scripts/thinking-works/turn-works.py"
TEMPLATES = ROOT / "Resources/Work/Common/WisdomRotateSprite"
# The title voices at the numbers their screens name: written once, then found by their words.
VOICES = HERE / "turn-voices.json"

WORKS = [
    Work("wisdom_rotate_sprite_1", "wisdom_rotate_sprite_1", None, "ころがる\nえ", "ころがる  えの  むきを  かんがえて  □に  いれよう", None, 3),
    ("wisdom_rotate_sprite_2", "wisdom_rotate_sprite_2", None, "まわした\nえ", "みほんの  えを  まわしたら  どう  なるか  えらぼう", None, 3),
    ("wisdom_rotate_sprite_3", "wisdom_rotate_sprite_3", None, "ゆびで\nまわそう", "みほんと  おなじに  なるように  ゆびで  えを  まわそう", None, 2),
]

# --- the rolling picture ----------------------------------------------------------------------------------

ROLL_TITLE = "{name}が  <style=em>ころがり</style>ました。\n□に  はいる  {name}を  うごかしてね"
ROLL_VOICES = ["{name}", "work_header_2/073_work_header_2.ogg", "{name}", "work_header_2/074_work_header_2.ogg"]
# Pictures that look different at every quarter turn and from their mirror image: animals from the side.
ROLL_PICTURES = ["1", "2", "3", "4", "5", "11", "12", "13", "15", "16", "17", "20", "21", "24", "25", "26", "28", "29", "33", "35",
                 "41", "50", "57", "58", "59", "65", "71"]
ANGLES = [0, 90, 180, 270]
# By mission: panels, cards and the panels that may be empty (numbered from 1).
ROLL_MISSIONS = [(3, 2, [2, 3]), (3, 2, [1, 2, 3]), (3, 3, [2, 3]), (3, 3, [1, 2, 3]), (4, 3, [2, 3, 4]), (4, 3, [1, 2, 3, 4]),
                 (3, 4, [1, 2, 3]), (4, 4, [2, 3, 4]), (4, 4, [1, 2, 3, 4]), (4, 4, [1, 2, 3, 4])]
PANEL_SPACING = 3.0
CARD_SPACING = 2.8


def roll_tasks():
    rows = []
    for mission, (panels, cards, empty) in enumerate(ROLL_MISSIONS, start=1):
        assert 2 <= panels <= 4 and 2 <= cards <= 4 and all(1 <= e <= panels for e in empty), mission
        rows += [{"a": t, "b": panels, "c": cards, "d": empty, "e": ANGLES, "f": ROLL_PICTURES} for t in task_ids(mission)]
    return rows


PANEL = "UI/Common/rounded_panel"
# The panels' face once the right card is in.
PANEL_SOLVED = (1.0, 0.92, 0.62, 1)
PICTURE_SCALE = 0.8
# The cards hold the same picture a little larger in the template, so they are drawn smaller to match.
CARD_SCALE = 0.53


def roll_template():
    panel_path = "Panels/Row/PanelSource"
    panel = {"name": "PanelSource", "active": False, "components": [
        {"type": "RotateSpritePanel", "m_spriteRenderer": ref(f"{panel_path}/Picture", "SpriteRenderer"),
         "m_dropComponent": ref(f"{panel_path}/Drop", "DropComponent"), "m_arrow": ref(f"{panel_path}/Arrow", "SpriteRenderer")}],
        "children": [
            {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": PANEL, "m_color": [0.93, 0.96, 1.0, 1], "m_drawMode": "Sliced",
                                              "m_size": [2.3, 2.3], "m_sortingOrder": 1},
                                             {"type": "CorrectColorSprite", "m_color": list(PANEL_SOLVED)}]},
            {"name": "Picture", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]},
            # Drawn under the cards, so the card dropped on it shows.
            {"template": "Work/Common/DragAndDrop/DropArea", "name": "Drop", "active": False,
             "overrides": [{"component": "SpriteRenderer", "fields": {"m_sortingOrder": 2}}]},
            {"name": "Arrow", "position": [PANEL_SPACING / 2, 0, 0], "scale": [0.45, 0.45, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.55, 0.6, 0.68, 1], "m_sortingOrder": 2},
                {"type": "TweenFadeOutOneShot"}]}]}
    card = {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "CardSource", "active": False,
            "scale": [CARD_SCALE, CARD_SCALE, 1], "components": [{"type": "TweenScaleOutOneShot"}]}
    rolling = {"name": "Rolling", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 40}, {"type": "TweenFadeInOneShot"},
        {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.5, "MoveDuration": 0.2, "MoveLoops": 2}, "m_isIgnoreTimeScale": False}]}
    controller = {"type": "WisdomRotateSprite1Controller", "m_rotateSpritePanelSource": ref(panel_path, "RotateSpritePanel"),
                  "m_rotateSpriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_tweenCorrect": ref("", "WisdomRotateSprite1TweenCorrect"), "m_iconLayoutSpacing": PANEL_SPACING, "m_cardLayoutSpacing": CARD_SPACING}
    tween = {"type": "WisdomRotateSprite1TweenCorrect", "m_rotateSpritePanelParent": ref("Panels/Row"),
             "m_tweenSpriteCorrect": ref("Rolling", "TweenSpriteCorrect"), "m_correctSprite": ref("Rolling", "SpriteRenderer"),
             "m_tweenFadeInOneShot": ref("Rolling", "TweenFadeInOneShot"), "m_moveDuration": 0.6}
    # The row stays where it stands (its own origin): the dropped card sits on it and does not move with it.
    return {"name": "WisdomRotateSprite1", "components": [controller, tween],
            "children": [{"name": "Panels", "position": [0, 1.0, 0], "children": [{"name": "Row", "children": [panel]}]},
                         {"name": "Cards", "position": [0, -2.9, 0], "children": [card]}, rolling,
                         {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


# --- the turned picture and the finger turn ------------------------------------------------------------

TURN_TITLE = "みほんの  えを  <style=em>まわしたら</style>  どちらに  なるかな？"
TURN_VOICE = "work_header_2/075_work_header_2.ogg"
FINGER_TITLE = "みほんの  えと  おなじに  なるように\n<style=em>ゆびで  まわしてね</style>"
FINGER_VOICE = "work_header_2/216_work_header_2.ogg"
# Set 1 (the choice's first half and every finger turn): animals plainly facing one way. Set 2: pictures
# whose top and bottom differ less at a glance. A half turn and a top-to-bottom flip differ only for a
# picture that is not the same mirrored left to right.
PICTURE_SETS = {1: ["1", "2", "3", "4", "5", "11", "12", "13", "15", "16", "17", "20", "21", "24", "25", "26", "28", "29", "33", "41"],
                2: ["35", "50", "54", "57", "58", "59", "65", "71", "64", "68", "34", "23", "31", "36", "40", "32"]}
# The finger turn's start angles and how far the sample stands from them.
START_ANGLES = [0, 45, 90, 135, 180, 225, 270, 315]
OFFSETS = [90, 135, 180, 225, 270]
SAMPLE_SCALE = 1.1


def checkmark(scale=0.8):
    return {"name": "Checkmark", "active": False, "position": [1.0, -1.0, -0.1], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20},
        {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}


def plate(size, colour=(0.93, 0.96, 1.0, 1)):
    return {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": PANEL, "m_color": list(colour), "m_drawMode": "Sliced",
                                             "m_size": [size, size], "m_sortingOrder": 1}]}


HOP = {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2},
       "m_incorrectSetting": {"RotationEndValue": 12, "RotationDuration": 0.15}, "m_isIgnoreTimeScale": False}
SAMPLE_PLATE = (1.0, 0.97, 0.88, 1)


def sample(name, at):
    return {"name": name, "position": list(at), "components": [HOP],
            "children": [plate(3.2, SAMPLE_PLATE), {"name": "Picture", "scale": [SAMPLE_SCALE, SAMPLE_SCALE, 1],
                                                    "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]}


def turn_template():
    buttons = []
    for k, x in enumerate((1.6, 6.0)):
        path = f"Buttons/Button{k}"
        buttons.append({"name": f"Button{k}", "position": [x, 0, 0], "components": [
            {"type": "SpriteButton", "m_spriteRenderer": ref(f"{path}/ScaleBase/Sprite", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
            {"type": "BoxCollider2D", "m_size": [3, 3]}, {"type": "ButtonEvent"}],
            "children": [plate(3.0), {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}, HOP], "children": [
                {"name": "Sprite", "scale": [SAMPLE_SCALE, SAMPLE_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}]}]},
                checkmark()]})
    controller = {"type": "WisdomRotateSprite2Controller", "m_spriteRenderer": ref("Sample/Picture", "SpriteRenderer"),
                  "m_tweenSpriteCorrect": ref("Sample", "TweenSpriteCorrect"),
                  "m_spriteButtons": [ref(f"Buttons/Button{k}", "SpriteButton") for k in range(len(buttons))]}
    return {"name": "WisdomRotateSprite2", "components": [controller],
            "children": [sample("Sample", (-5.0, -0.9, 0)), {"name": "Buttons", "position": [0, -0.9, 0], "children": buttons}]}


def finger_template():
    control = {"name": "Control", "position": [3.6, -0.9, 0], "components": [HOP], "children": [
        plate(3.6), {"name": "Picture", "scale": [SAMPLE_SCALE, SAMPLE_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]},
        {**checkmark(1.0), "position": [1.4, -1.4, -0.1]}]}
    controller = {"type": "WisdomRotateSprite3Controller", "m_singleTouchEvent": ref("", "SingleTouchEvent"),
                  "m_sampleSpriteRenderer": ref("Sample/Picture", "SpriteRenderer"), "m_controlSpriteRenderer": ref("Control/Picture", "SpriteRenderer"),
                  "m_controlArea": ref("Control"), "m_tweenSpriteCorrect": ref("Control", "TweenSpriteCorrect"),
                  "m_tweenCheckmark": ref("Control/Checkmark", "TweenCheckmark"), "m_threshold": 5.0}
    return {"name": "WisdomRotateSprite3", "components": [controller, {"type": "SingleTouchEvent"}],
            "children": [sample("Sample", (-4.4, -0.9, 0)), control]}


# --- rows ---------------------------------------------------------------------------------------------------

KINDS = [
    {"kind": "WisdomRotateSprite1",
     "comment": "A picture rolling right along a row of panels, a quarter turn clockwise a panel, one panel empty; the child drags the card "
                "with the picture at the empty panel's angle onto it. A wrong card is a miss and goes back; the right one sets the picture rolling.",
     "template": "Work/Common/WisdomRotateSprite/WisdomRotateSprite1",
     "tables": {"tasks": "WorkWisdomRotateSprite1Master"},
     "title": {"values": ["name"]}},
    {"kind": "WisdomRotateSprite2",
     "comment": "A sample picture and buttons showing it turned half a turn or flipped top to bottom; the child taps the turned one. A flipped "
                "one is a miss; the right tap turns the sample to match. Tasks 1-25 draw from picture set 1, the rest from set 2.",
     "template": "Work/Common/WisdomRotateSprite/WisdomRotateSprite2",
     "tables": {"patterns": "WorkWisdomRotateSprite2PatternMaster"},
     "title": {"values": []}},
    {"kind": "WisdomRotateSprite3",
     "comment": "A sample picture and a copy turned away from it, which the child turns with a finger round its middle until it matches. "
                "Nothing is wrong; the match ends the task. Pictures from picture set 1.",
     "template": "Work/Common/WisdomRotateSprite/WisdomRotateSprite3",
     "params": {"startAngles": {"type": "ints", "comment": "the copy's start angles, degrees counter-clockwise"},
                "offsets": {"type": "ints", "comment": "how far the sample is turned from the copy, degrees"}},
     "tables": {"patterns": "WorkWisdomRotateSprite2PatternMaster"},
     "title": {"values": []}},
]

ROWS_COMMENT = "The turning picture works. Written by scripts/thinking-works/turn-works.py."


def main():
    # The titles' header voices keep the numbers they were given.
    add_voices(load(VOICES), replace=False)
    save(MASTER / "work_wisdom_rotate_sprite_1.json", {"source": SOURCE + ": the rolling picture's panels, cards and empty panels by mission",
                                                      "m_all": roll_tasks()})
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    write_template(TEMPLATES / "WisdomRotateSprite1.template.json",
                   "// The rolling picture screen, in world units: the row of panels (copied from the hidden source), the cards below, the "
                   "picture that rolls once the right card is in and the hand hint. Written by scripts/thinking-works/turn-works.py.\n",
                   roll_template())
    save(MASTER / "work_wisdom_rotate_sprite_2_pattern.json", {"source": SOURCE + ": the turned picture works' picture sets",
                                                              "m_all": [{"a": k, "b": ids} for k, ids in PICTURE_SETS.items()]})
    write_template(TEMPLATES / "WisdomRotateSprite2.template.json",
                   "// The turned picture screen, in world units: the sample and the two picture buttons. Written by "
                   "scripts/thinking-works/turn-works.py.\n", turn_template())
    write_template(TEMPLATES / "WisdomRotateSprite3.template.json",
                   "// The finger turn screen, in world units: the sample and the copy the finger turns round its middle. Written by "
                   "scripts/thinking-works/turn-works.py.\n", finger_template())
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    rows = [{"id": "wisdom_rotate_sprite_1", "name": "WisdomRotateSprite1Controller", "kind": "WisdomRotateSprite1",
             "tables": {"tasks": "Master/work_wisdom_rotate_sprite_1"}, "title": {"text": ROLL_TITLE, "voices": ROLL_VOICES}},
            {"id": "wisdom_rotate_sprite_2", "name": "WisdomRotateSprite2Controller", "kind": "WisdomRotateSprite2",
             "tables": {"patterns": "Master/work_wisdom_rotate_sprite_2_pattern"}, "title": {"text": TURN_TITLE, "voices": [TURN_VOICE]}},
            {"id": "wisdom_rotate_sprite_3", "name": "WisdomRotateSprite3Controller", "kind": "WisdomRotateSprite3",
             "params": {"startAngles": START_ANGLES, "offsets": OFFSETS},
             "tables": {"patterns": "Master/work_wisdom_rotate_sprite_2_pattern"}, "title": {"text": FINGER_TITLE, "voices": [FINGER_VOICE]}}]
    write_kind_rows("chie_turn.json", ROWS_COMMENT, KINDS, rows)


if __name__ == "__main__":
    main()
