#!/usr/bin/env python3
"""Writes the odd-one-out screens: buttons that all share something but one, which the child taps. The
odd-one-out core (a screen other works drive with two pictures and a count: its template in
Resources/Work/Common/SelectDifferentSpriteCore/ and its kind, which has no rows of its own, with the
title it always sets), their kinds and rows in Resources/Work/Rows/chie_oddone.json and the title voices,
pinned at their numbers in oddone-voices.json. Run again after editing the lists below; then
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py
thinking-works runs them so).

    scripts/thinking-works/oddone-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, plain, script_module, title, write_kind_rows, write_template  # noqa: E402

VOICES = HERE / "oddone-voices.json"
ROWS_FILE = "chie_oddone.json"

memory = script_module(HERE / "memory-change-works.py")
sprite, label, ref, PLATE = memory.sprite, memory.label, memory.ref, memory.PLATE

# --- the odd-one-out core -----------------------------------------------------------------------------
CORE = "SelectDifferentSpriteCore"
CORE_TEMPLATE = f"Work/Common/{CORE}/{CORE}"
CORE_TITLE = "ひとつだけ  <style=em>ちがう</style>  ものを  えらんでね"
CORE_SPACING = [3.7, 3.15]
CORE_AREA = {"column": 4, "row": 2}
BUTTON = (3.3, 3.0)


def picture_button(path):
    """The inactive picture button the core copies: plate, picture, name below, checkmark."""
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"),
         "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(BUTTON)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=BUTTON, color=PLATE),
        {"name": "ScaleBase", "position": [0, 0.3, 0], "components": [{"type": "SetLocalScaleComponent"}],
         "children": [sprite("Picture", "common_sprite/id1", 1, scale=1.1)]},
        label("Label", (0, -1.05, 0), 3.1, 4, extra=[{"type": "TweenTextInOut"}]),
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(1.1, 1.0, 0), scale=0.45, active=False,
               extra=[{"type": "TweenCheckmark"}])]}


def core_template():
    choice = "Choices/Choice"
    return {"name": CORE, "components": [
        {"type": "SelectDifferentSpriteCoreController", "m_spriteButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
         "m_layoutSpacing": CORE_SPACING, "m_maxColumnRowData": CORE_AREA}],
        "children": [{"name": "Choices", "position": [0, -0.25, 0], "children": [picture_button(choice)]}]}


def core_kind():
    return {"kind": CORE, "comment": "Picture buttons that all show one picture but one; the child taps the odd one. A core other works "
                                     "drive with the two pictures, their names and the count; it sets this title whoever drives it.",
            "template": CORE_TEMPLATE, "title": {"default": title(CORE_TITLE, header_voice(plain(CORE_TITLE), "work_header"))}}


def main():
    add_voices(load(VOICES), replace=False)
    write_template(ROOT / "Resources" / f"{CORE_TEMPLATE}.template.json",
                   "// The odd-one-out core, written by scripts/thinking-works/oddone-works.py: the picture buttons laid out from the\n"
                   "// layout deck, each a copy of the inactive Choice with its name below it.\n", core_template())
    write_kind_rows(ROWS_FILE, "The odd-one-out screens: buttons that all share something but one, which the child taps.\n"
                    "Written by scripts/thinking-works/oddone-works.py.", [core_kind()], [])


if __name__ == "__main__":
    main()
