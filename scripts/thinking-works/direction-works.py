#!/usr/bin/env python3
"""Writes the direction-word works: the child says or shows where a picture stands (left or right). Work 1
answers with the left and the right button, work 2 carries the picture to the left or the right place,
works 3 and 4 (rows of one screen) carry it before, between or after two pictures in a row: to the far
left, the middle or the far right, and to the very front, the middle or the very back.
Writes their templates, kinds and rows in
Resources/Work/Rows/chie_direction.json, its mission, catalogue and folder rows and its voices. Its pictures
are drawn by the screen from the catalogue, in the categories the row names. Run again after editing the
lists below, then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/direction-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, script_module, write_kind_rows, write_template, write_work_rows  # noqa: E402

# The header voices at the numbers the screens name; the rows find them by their words (the particle は
# after the spoken name written as it is said, わ).
VOICES = HERE / "direction-voices.json"
FOLDER = "thinking_spatial"
FOLDER_TITLE = "かたちを\nそうぞうしよう"
# Picture categories whose things read well as standing on one side.
LEFT_RIGHT_CATEGORIES = [4, 5, 6, 7, 8, 9]

memory = script_module(HERE / "memory-change-works.py")
sprite, label, ref, PLATE = memory.sprite, memory.label, memory.ref, memory.PLATE
BUTTON = [1.0, 0.96, 0.86, 1]
PLACE_X = 3.6


def place(name, x):
    """A place for the picture: a picture button without a name, hidden where the picture does not stand."""
    return {"name": name, "position": [x, 0.9, 0], "components": [
        {"type": "WisdomLeftRight1SpritePanel", "m_spriteButton": ref(f"{name}/Picture", "SpriteButtonWithCheckmark")},
        {"type": "TweenSpriteCorrect"}], "children": [
        {"name": "Picture", "components": [
            {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(f"{name}/Picture", "SpriteButton"), "m_scaleBase": ref(f"{name}/Picture/ScaleBase")},
            {"type": "SpriteButton", "m_text": ref(f"{name}/Picture/Label", "Text_TextRuby"),
             "m_spriteRenderer": ref(f"{name}/Picture/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(f"{name}/Picture", "ButtonEvent")},
            # No collider: the picture takes no tap, the buttons below answer.
            {"type": "ButtonEvent"}], "children": [
            {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}],
             "children": [sprite("Picture", "common_sprite/id1", 2, scale=1.3)]},
            label("Label", (0, -1.6, 0), 3, 4),
            sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(1.4, 1.2, 0), scale=0.45, active=False,
                   extra=[{"type": "TweenCheckmark"}])]}]}


def side_button(name, x, word):
    return {"name": name, "position": [x, -2.9, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.4, 1.5]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 10, size=(3.4, 1.5), color=BUTTON),
        {"name": "Label", "components": [
            {"type": "TextMesh", "m_text": word, "m_font": "NotoSansCJK-Bold", "m_fontSize": 6, "m_color": memory.INK,
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.2, 1.2],
             "m_sortingOrder": 12}]},
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(1.5, 0.5, 0), scale=0.45, active=False,
               extra=[{"type": "TweenCheckmark"}])]}


def left_right_1_template():
    body = {"name": "WisdomLeftRight1", "components": [{
        "type": "WisdomLeftRight1Controller", "m_spritePanels": [ref("Left", "WisdomLeftRight1SpritePanel"), ref("Right", "WisdomLeftRight1SpritePanel")],
        "m_leftButton": ref("LeftButton", "ButtonEvent"), "m_rightButton": ref("RightButton", "ButtonEvent")}], "children": [
        sprite("Floor", "UI/Common/rounded_panel", -1, position=(0, 0.9, 0), size=(12.4, 4.6), color=PLATE),
        sprite("Middle", "UI/Common/rounded_panel", 0, position=(0, 0.9, 0), size=(0.12, 4.0), color=[0.75, 0.78, 0.84, 1]),
        place("Left", -PLACE_X), place("Right", PLACE_X),
        side_button("LeftButton", -PLACE_X, "ひだり"), side_button("RightButton", PLACE_X, "みぎ")]}
    write_template(ROOT / "Resources/Work/WisdomLeftRight1.template.json",
                   "// The left-or-right task, written by scripts/thinking-works/direction-works.py: the left and the right\n"
                   "// place over the floor (the picture stands in one), and the left and right buttons below them.\n", body)


def drop_place(name, x):
    """A place the card is carried to: a drop area over a plate, its checkmark shown when the card lands."""
    return {"name": name, "position": [x, 1.0, 0], "components": [
        {"type": "WisdomLeftRight2SpritePanel", "m_dropComponent": ref(f"{name}/Drop", "DropComponent")}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=(3.6, 3.6), color=[1, 1, 1, 1]),
        {"name": "Drop", "scale": [1.2, 1.2, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_color": [0.75, 0.82, 0.92, 1], "m_sortingOrder": 2},
            {"type": "BoxCollider2D", "m_size": [2.56, 2.56]}, {"type": "DropComponent"}]},
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(1.5, 1.5, 0), scale=0.45, active=False,
               extra=[{"type": "TweenCheckmark"}])]}


def left_right_2_template():
    body = {"name": "WisdomLeftRight2", "components": [{
        "type": "WisdomLeftRight2Controller", "m_spriteCard": ref("Card", "DraggableSpriteCard"),
        "m_spritePanels": [ref("Left", "WisdomLeftRight2SpritePanel"), ref("Right", "WisdomLeftRight2SpritePanel")],
        "m_dragTutorial": ref("DragTutorial", "DragTutorial")}], "children": [
        sprite("Floor", "UI/Common/rounded_panel", -1, position=(0, 1.0, 0), size=(12.4, 4.4), color=PLATE),
        sprite("Middle", "UI/Common/rounded_panel", 0, position=(0, 1.0, 0), size=(0.12, 3.8), color=[0.75, 0.78, 0.84, 1]),
        drop_place("Left", -PLACE_X), drop_place("Right", PLACE_X),
        {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "Card", "position": [0, -2.8, 0], "scale": [0.8, 0.8, 1]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}
    write_template(ROOT / "Resources/Work/WisdomLeftRight2.template.json",
                   "// The carry-to-a-side task, written by scripts/thinking-works/direction-works.py: the left and the right\n"
                   "// place over the floor and the picture card below them.\n", body)


ROW_SPACING = 4.4
ROW_Y = 0.9
MESSAGE_Y = 3.0


def row_picture():
    return {"name": "PictureSource", "active": False, "components": [
        {"type": "WisdomLeftRight3VisibleSpritePanel", "m_spriteRenderer": ref("Row/PictureSource/Picture", "SpriteRenderer")},
        {"type": "TweenSpriteCorrect"}], "children": [sprite("Picture", "common_sprite/id1", 2, scale=0.9)]}


def row_place():
    """A place in the row: a drop area, its word above it hidden until it pops, its checkmark."""
    return {"name": "PlaceSource", "active": False, "components": [
        {"type": "WisdomLeftRight3InvisibleSpritePanel", "m_nameText": ref("Row/PlaceSource/Word", "TextMesh")},
        {"type": "TweenSpriteCorrect"}], "children": [
        {"name": "Drop", "scale": [0.7, 0.7, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_color": [0.75, 0.82, 0.92, 1], "m_sortingOrder": 1},
            {"type": "BoxCollider2D", "m_size": [2.56, 2.56]}, {"type": "DropComponent"}]},
        {"name": "Word", "position": [0, 1.6, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 4, "m_color": memory.INK,
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.4, 1.2],
             "m_sortingOrder": 20}, {"type": "TweenTextInOut"}]},
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(0.8, 0.8, 0), scale=0.4, active=False,
               extra=[{"type": "TweenCheckmark"}])]}


def end_word(name, x, text):
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "TextMesh", "m_text": text, "m_font": "NotoSansCJK-Bold", "m_fontSize": 4.5, "m_color": memory.INK,
         "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.0, 1.0],
         "m_sortingOrder": 12}]}


def front_message(name, left, right):
    """Which end of the row is its front: the end words above the row's two ends."""
    return {"name": name, "position": [0, MESSAGE_Y, 0], "active": False,
            "children": [end_word("LeftEnd", -ROW_SPACING, left), end_word("RightEnd", ROW_SPACING, right)]}


def left_right_3_template():
    body = {"name": "WisdomLeftRight3", "components": [{
        "type": "WisdomLeftRight3Controller", "m_messageBases": [ref("FrontOnRight"), ref("FrontOnLeft")],
        "m_visibleSpritePanelSource": ref("Row/PictureSource", "WisdomLeftRight3VisibleSpritePanel"),
        "m_invisibleSpritePanelSource": ref("Row/PlaceSource", "WisdomLeftRight3InvisibleSpritePanel"),
        "m_spriteCard": ref("Card", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_agingButtons": [ref("Card", "UIAgingButton")], "m_layoutSpacing": ROW_SPACING}], "children": [
        sprite("Floor", "UI/Common/rounded_panel", -1, position=(0, ROW_Y, 0), size=(12.8, 3.6), color=PLATE),
        {"name": "Row", "position": [0, ROW_Y, 0], "children": [row_picture(), row_place()]},
        front_message("FrontOnRight", "← うしろ", "まえ →"), front_message("FrontOnLeft", "← まえ", "うしろ →"),
        {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "Card", "position": [0, -2.8, 0], "scale": [0.8, 0.8, 1],
         "components": [{"type": "UIAgingButton"}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}
    write_template(ROOT / "Resources/Work/WisdomLeftRight3.template.json",
                   "// The carry-into-a-row task, written by scripts/thinking-works/direction-works.py: two pictures in a row with\n"
                   "// a place before, between and after them (copies of the inactive sources), the front words of a front-back\n"
                   "// row above its ends, and the picture card below.\n", body)


LR1 = "wisdom_left_right_1"
LR2 = "wisdom_left_right_2"
LR3 = "wisdom_left_right_3"
LR4 = "wisdom_left_right_4"
# Missions from this one on turn the front-back row round: the front on the right.
FRONT_RIGHT_FROM_MISSION = 8
KINDS = [{
    "kind": "WisdomLeftRight1",
    "comment": "A picture stands on the left or on the right; the child answers with the left or the right button.",
    "template": "Work/WisdomLeftRight1",
    "params": {"categories": {"type": "ints", "min": 1, "comment": "the picture categories drawn from"}},
    "title": {"values": ["name"]},
}, {
    "kind": "WisdomLeftRight2",
    "comment": "The child carries a picture to the left or to the right place.",
    "template": "Work/WisdomLeftRight2",
    "title": {"values": ["name"], "cases": ["left", "right"]},
}, {
    "kind": "WisdomLeftRight3",
    "comment": "Two pictures in a row; the child carries a third before, between or after them, to the place the title asks.",
    "template": "Work/WisdomLeftRight3",
    "params": {"directions": {"type": "choice", "choices": ["left_right", "front_back"],
                              "comment": "far left, middle, far right; or very front, middle, very back"},
               "frontRightFromMission": {"type": "int", "min": 1, "max": 11, "default": 11,
                                         "comment": "front-back rows: from this mission on the front is on the right (11: never)"}},
    "title": {"values": ["name"], "cases": ["first", "center", "last"]},
}]


def lr1_row():
    return {"id": f"{LR1}_1", "name": "WisdomLeftRight1Controller", "kind": "WisdomLeftRight1", "params": {"categories": LEFT_RIGHT_CATEGORIES},
            "title": {"text": "{name}は  <style=em>ひだり</style>と  <style=em>みぎ</style>の\nどちらに  あるかな？",
                      "voices": ["{name}", header_voice("わ  ひだりと  みぎの  どちらに  あるかな？")]}}


def lr2_row():
    def case(word, voice):
        return {"text": f"{{name}}を  <style=em>{word}</style>に  はこんでね", "voices": ["{name}", header_voice(voice)]}
    return {"id": f"{LR2}_1", "name": "WisdomLeftRight2Controller", "kind": "WisdomLeftRight2",
            "title": {"left": case("ひだり", "お  ひだりに  はこんでね"), "right": case("みぎ", "お  みぎに  はこんでね")}}


def row_case(word, voice):
    return {"text": f"{{name}}を  <style=em>{word}</style>に  はこんでね", "voices": ["{name}", header_voice(voice)]}


def lr3_row():
    return {"id": f"{LR3}_1", "name": "WisdomLeftRight3Controller", "kind": "WisdomLeftRight3", "params": {"directions": "left_right"},
            "title": {"first": row_case("いちばん  ひだり", "お  いちばん  ひだりに  はこんでね"),
                      "center": row_case("まんなか", "お  まんなかに  はこんでね"),
                      "last": row_case("いちばん  みぎ", "お  いちばん  みぎに  はこんでね")}}


def lr4_row():
    return {"id": f"{LR4}_1", "name": "WisdomLeftRight4Controller", "kind": "WisdomLeftRight3",
            "params": {"directions": "front_back", "frontRightFromMission": FRONT_RIGHT_FROM_MISSION},
            "title": {"first": row_case("いちばん  まえ", "お  いちばん  まえに  はこんでね"),
                      "center": row_case("まんなか", "お  まんなかに  はこんでね"),
                      "last": row_case("いちばん  うしろ", "お  いちばん  うしろに  はこんでね")}}


WORKS = [(LR1, f"{LR1}_1", None, "ひだりと\nみぎ", "えが  ひだりと  みぎの  どちらに  あるか  こたえよう", None, 2),
         (LR2, f"{LR2}_1", None, "ひだりと  みぎに\nはこぼう", "えを  ひだりか  みぎに  はこぼう", None, 2),
         (LR3, f"{LR3}_1", None, "いちばん\nひだり", "えを  いちばん  ひだりか  まんなか、いちばん  みぎに  はこぼう", None, 2),
         (LR4, f"{LR4}_1", None, "いちばん\nまえ", "えを  いちばん  まえか  まんなか、いちばん  うしろに  はこぼう", None, 2)]


def main():
    add_voices(load(VOICES), replace=False)
    left_right_1_template()
    left_right_2_template()
    left_right_3_template()
    write_kind_rows("chie_direction.json", "The direction-word works, rows of their own screens' kinds.\nWritten by scripts/thinking-works/direction-works.py.",
                    KINDS, [lr1_row(), lr2_row(), lr3_row(), lr4_row()])
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
