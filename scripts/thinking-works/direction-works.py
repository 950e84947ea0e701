#!/usr/bin/env python3
"""Writes the direction-word works: the child says or shows where a picture stands (left or right). Work 1
answers with the left and the right button. Writes its template, kind and row in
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


LR1 = "wisdom_left_right_1"
KINDS = [{
    "kind": "WisdomLeftRight1",
    "comment": "A picture stands on the left or on the right; the child answers with the left or the right button.",
    "template": "Work/WisdomLeftRight1",
    "params": {"categories": {"type": "ints", "min": 1, "comment": "the picture categories drawn from"}},
    "title": {"values": ["name"]},
}]


def lr1_row():
    return {"id": f"{LR1}_1", "name": "WisdomLeftRight1Controller", "kind": "WisdomLeftRight1", "params": {"categories": LEFT_RIGHT_CATEGORIES},
            "title": {"text": "{name}は  <style=em>ひだり</style>と  <style=em>みぎ</style>の\nどちらに  あるかな？",
                      "voices": ["{name}", header_voice("わ  ひだりと  みぎの  どちらに  あるかな？")]}}


WORKS = [(LR1, f"{LR1}_1", None, "ひだりと\nみぎ", "えが  ひだりと  みぎの  どちらに  あるか  こたえよう", None, 2)]


def main():
    add_voices(load(VOICES), replace=False)
    left_right_1_template()
    write_kind_rows("chie_direction.json", "The direction-word works, rows of their own screens' kinds.\nWritten by scripts/thinking-works/direction-works.py.",
                    KINDS, [lr1_row()])
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
