#!/usr/bin/env python3
"""Writes the spot-the-difference screens: two panels of the same pictures at the same places, the right one
differing at one place that the child taps on either side. The core's template (Resources/Work/Common/
SpotTheDifference/), its kind and the picture works that drive it (shapes, colours, pattern groups) in
Resources/Work/Rows/chie_spot.json, their task tables, missions, catalogue rows, menu folder and the core's
title voice (pinned at its number in spot-voices.json). Run again after editing the lists below; then `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/spot-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/spot-works.py"
FOLDER = "thinking_spot_difference"
FOLDER_TITLE = "ちがいを\nみつけよう"
CATEGORY = "かたち"

VOICES = HERE / "spot-voices.json"
TEMPLATES = ROOT / "Resources/Work/Common/SpotTheDifference"
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel = OUTLINE.ref, OUTLINE.panel

CORE_TITLE = "ひだりと  みぎで  <style=em>ちがう</style>ところを  えらんでね"
# The two sides: where each panel stands, how large its board is drawn (the core places its pictures about
# a unit apart) and the plate behind its pictures (the core draws at most 3 x 3).
SIDE_X, SIDE_Y = 4.6, -0.4
SIDE_SCALE = 1.45
PLATE = (4.4, 4.4)
# The picture inside a button before the core's scale (0.625 up to four pictures, 0.5 above): a catalogue
# picture is about two units wide, so neighbours keep a gap at the core's spacing.
PICTURE = 0.75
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
    return {"name": name, "position": [x, SIDE_Y, 0], "scale": [SIDE_SCALE, SIDE_SCALE, 1], "components": [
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


# --- the picture works ------------------------------------------------------------------------------
SHAPES = [1, 2, 3, 4, 5]  # circle, triangle, square, star, heart
COLORS = list(range(1, 13))
PATTERN_GROUPS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 18]
# Per mission: pictures per side and, task by task, whether the odd picture shares the value (S) or not (D).
# A shape has 10 pictures, a colour 6, a pattern group 5: a shared odd picture needs one more than the count.
SHAPE_MISSIONS = [(3, "DDDDD"), (3, "DSDSD"), (4, "DDSDD"), (4, "SDSDS"), (5, "DDSDD"), (5, "SDSDS"), (6, "DSDDS"), (7, "SDSDS"),
                  (8, "DSDSD"), (9, "SDSDS")]
COLOR_MISSIONS = [(2, "DDDDD"), (3, "DDDDD"), (3, "DSDSD"), (4, "DDSDD"), (4, "SDSDS"), (5, "DDSDD"), (5, "SDSDS"), (5, "SSDSS"),
                  (6, "DDDDD"), (6, "DDDDD")]
PATTERN_MISSIONS = [(2, "DDDDD"), (3, "DDDDD"), (3, "DSDSD"), (4, "DDDDD"), (4, "DSDSD"), (4, "SDSDS"), (5, "DDDDD"), (4, "SSDSS"),
                    (5, "DDDDD"), (4, "SSSSS")]
SAME_PATTERN_COUNTS = [2, 2, 3, 3, 3, 3, 4, 4, 4, 4]
PICTURE_WORKS = [
    # id, class, picture, menu title, description, level, rates (scale, spacing), missions
    ("spot_the_difference_shape_sprite_1", "SpotTheDifferenceShapeSprite1Controller", "shape", "ちがう\nかたちは  どこ",
     "ひだりと  みぎを  くらべて  ちがう  かたちを  みつけよう", 1, (1.0, 1.0), SHAPE_MISSIONS),
    ("spot_the_difference_color_sprite_1", "SpotTheDifferenceColorSprite1Controller", "color", "ちがう\nいろは  どこ",
     "ひだりと  みぎを  くらべて  ちがう  えを  みつけよう", 1, (0.9, 0.95), COLOR_MISSIONS),
    ("spot_the_difference_pattern_sprite_1", "SpotTheDifferencePatternSprite1Controller", "pattern", "ちがう\nもようは  どこ",
     "ひだりと  みぎを  くらべて  ちがう  もようを  みつけよう", 2, (1.0, 1.0), PATTERN_MISSIONS),
    ("spot_the_difference_pattern_sprite_2", "SpotTheDifferencePatternSprite2Controller", "pattern_same", "にている\nもようの  ちがい",
     "にている  もようの  なかから  ちがう  ところを  みつけよう", 2, (1.0, 1.0), None),
]


def picture_task_rows(picture, missions):
    lists = {"shape": ("c", SHAPES), "color": ("e", COLORS), "pattern": ("d", PATTERN_GROUPS)}
    key, values = lists[picture]
    rows = []
    for m, (count, odds) in enumerate(missions, start=1):
        for t, odd in zip(task_ids(m), odds):
            row = {"a": t, "b": count, "c": [], "d": [], "e": [], "f": odd == "S"}
            row[key] = values
            rows.append(row)
    return rows


def same_pattern_task_rows():
    return [{"a": t, "b": count, "c": PATTERN_GROUPS} for m, count in enumerate(SAME_PATTERN_COUNTS, start=1) for t in task_ids(m)]


PICTURE_KIND = {
    "kind": "SpotTheDifferenceSprite1",
    "comment": "The spot-the-difference core driven by pictures sharing one value: a shape, a colour or a pattern group, the shared "
               "value new for the run. The odd picture has another value (for colours neither the shared one nor the one easily taken "
               "for it) or, where the task says so, is another picture of the same value; pattern_same: always of the same group.",
    "template": "Work/Common/SpotTheDifference/SpotTheDifferenceSprite1",
    "params": {
        "picture": {"type": "choice", "choices": ["shape", "color", "pattern", "pattern_same"]},
        "scale_rate": {"type": "float", "min": 0.5, "max": 1.5, "default": 1.0, "comment": "times the core's button scale"},
        "spacing_rate": {"type": "float", "min": 0.5, "max": 1.5, "default": 1.0, "comment": "times the core's layout spacing"},
    },
    "tables": {"tasks": "WorkSpotTheDifferenceSprite1Master, WorkSpotTheDifferencePatternSprite1Master for pattern_same"},
}


def picture_rows():
    rows = []
    for work_id, name, picture, _, _, _, (scale, spacing), _ in PICTURE_WORKS:
        params = {"picture": picture}
        if (scale, spacing) != (1.0, 1.0):
            params.update({"scale_rate": scale, "spacing_rate": spacing})
        rows.append({"id": work_id, "name": name, "kind": PICTURE_KIND["kind"], "params": params, "tables": {"tasks": f"Master/work_{work_id}"}})
    return rows


def main():
    add_voices(load(VOICES), replace=False)
    for work_id, _, picture, _, _, _, _, missions in PICTURE_WORKS:
        rows = same_pattern_task_rows() if picture == "pattern_same" else picture_task_rows(picture, missions)
        fields = "pictures per side, pattern groups" if picture == "pattern_same" else "pictures per side, shapes, pattern groups, colours, odd picture of the same value"
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): {fields}", "m_all": rows})
    write_template(TEMPLATES / "SpotTheDifferenceSprite1.template.json", "// The spot-the-difference picture works: their controller, which draws "
                   "the pictures, on the core's screen.\n// Written by scripts/thinking-works/spot-works.py.\n",
                   core_template("SpotTheDifferenceSprite1", [{"type": "SpotTheDifferenceSprite1Controller",
                                                               "m_coreController": ref("", "SpotTheDifferenceSpriteCoreController")}]))
    write_template(TEMPLATES / "SpotTheDifferenceSpriteCore.template.json", "// The spot-the-difference screen in world units: the left and "
                   "the right panel, each copying its hidden ButtonSource once per picture.\n// Written by scripts/thinking-works/spot-works.py.\n",
                   core_template("SpotTheDifferenceSpriteCore"))
    write_kind_rows("chie_spot.json", "The spot-the-difference screens: two panels of pictures differing at one place.\n"
                    "Written by scripts/thinking-works/spot-works.py.", [core_kind(), PICTURE_KIND], picture_rows())
    write_work_rows([(w, w, None, t, d, None, level) for w, _, _, t, d, level, _, _ in PICTURE_WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
