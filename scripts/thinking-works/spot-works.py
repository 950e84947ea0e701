#!/usr/bin/env python3
"""Writes the spot-the-difference screens: two panels of the same pictures at the same places, the right one
differing at one place that the child taps on either side. The core's template (Resources/Work/Common/
SpotTheDifference/), its kind in Resources/Work/Rows/chie_spot.json and its title voice (pinned at its
number in spot-voices.json). Run again after editing the lists below; then `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/spot-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import add_voices, header_voice, load, plain, script_module, title, write_kind_rows, write_template, ROOT  # noqa: E402

VOICES = HERE / "spot-voices.json"
TEMPLATES = ROOT / "Resources/Work/Common/SpotTheDifference"
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel = OUTLINE.ref, OUTLINE.panel

CORE_TITLE = "ひだりと  みぎで  <style=em>ちがう</style>ところを  えらんでね"
# The two sides: where each panel stands and the plate behind its pictures (the core draws at most 3 x 3).
SIDE_X, SIDE_Y = 4.4, -0.3
PLATE = (4.6, 4.6)
# The picture inside a button before the core's scale (0.625 up to four pictures, 0.5 above).
PICTURE = 1.0
HIT = 2.0


def button_source(path):
    """The inactive picture button a panel copies: the scale base carries the picture and its touch area, so
    both shrink with the core's scale; the checkmark stays outside it at the place the core sets."""
    return {"name": "ButtonSource", "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(f"{path}/ScaleBase", "ButtonEvent")},
        {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "ScaleBase", "components": [{"type": "BoxCollider2D", "m_size": [HIT, HIT]}, {"type": "ButtonEvent"}],
             "children": [{"name": "Picture", "scale": [PICTURE, PICTURE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]},
            OUTLINE.checkmark((1.0, -1.0), 0.4)]}


def side(name, x):
    return {"name": name, "position": [x, SIDE_Y, 0], "components": [
        {"type": "SpotTheDifferenceSpriteSpritePanel", "m_spriteButtonSource": ref(f"{name}/Buttons/ButtonSource", "SpriteButtonWithCheckmark")}],
        "children": [panel("Plate", PLATE, OUTLINE.CREAM, 1), {"name": "Buttons", "children": [button_source(f"{name}/Buttons/ButtonSource")]}]}


def core_template(name, controllers=()):
    """The screen: a work's controllers (holding the core) first, then the core and its two sides."""
    core = {"type": "SpotTheDifferenceSpriteCoreController", "m_leftSpritePanel": ref("Left", "SpotTheDifferenceSpriteSpritePanel"),
            "m_rightSpritePanel": ref("Right", "SpotTheDifferenceSpriteSpritePanel")}
    return {"name": name, "components": [*controllers, core], "children": [side("Left", -SIDE_X), side("Right", SIDE_X)]}


def core_kind():
    """Its default title is shown whichever work drives it (a voice looked up after the pinned ones are in)."""
    return {
        "kind": "SpotTheDifferenceSpriteCore",
        "comment": "Two panels of the same pictures at the same places, the right one differing at one place; a tap on that place "
                   "on either side answers, any other place is a miss. Works of other kinds draw the pictures and drive it.",
        "template": "Work/Common/SpotTheDifference/SpotTheDifferenceSpriteCore",
        "title": {"default": title(CORE_TITLE, header_voice(plain(CORE_TITLE), "work_header"))},
    }


def main():
    add_voices(load(VOICES), replace=False)
    write_template(TEMPLATES / "SpotTheDifferenceSpriteCore.template.json", "// The spot-the-difference screen in world units: the left and "
                   "the right panel, each copying its hidden ButtonSource once per picture.\n// Written by scripts/thinking-works/spot-works.py.\n",
                   core_template("SpotTheDifferenceSpriteCore"))
    write_kind_rows("chie_spot.json", "The spot-the-difference screens: two panels of pictures differing at one place.\n"
                    "Written by scripts/thinking-works/spot-works.py.", [core_kind()], [])


if __name__ == "__main__":
    main()
