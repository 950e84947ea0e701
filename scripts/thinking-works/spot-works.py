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
SIDE_SCALE = 1.6
PLATE = (4.4, 4.4)
# The picture inside a button before the core's scale (0.625 up to four pictures, 0.5 above): a catalogue
# picture is 2.56 units square, and the closest places of the core's layouts (0.86 of its spacing, in a
# staggered five) still leave neighbours apart.
PICTURE = 0.6
HIT = 2.0
# The core places the checkmark at (1, -1) or (0.75, -0.75): counted in units of this size it stands on
# the picture's lower right corner.
MARKS = 0.6
CHECKMARK = 1.0


def button_source(path):
    """The inactive picture button a panel copies: the scale base carries the picture, its touch area and the
    checkmark, so all shrink with the core's scale and the checkmark keeps its place by the picture."""
    return {"name": "ButtonSource", "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(f"{path}/ScaleBase", "ButtonEvent")},
        {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "ScaleBase", "components": [{"type": "BoxCollider2D", "m_size": [HIT, HIT]}, {"type": "ButtonEvent"}],
             "children": [{"name": "Picture", "scale": [PICTURE, PICTURE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]},
                          {"name": "Marks", "scale": [MARKS, MARKS, 1], "children": [OUTLINE.checkmark((1.0, -1.0), CHECKMARK)]}]}]}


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


# --- the illustration works -------------------------------------------------------------------------------
SPOT_THE_CHANGE = script_module(ROOT / "scripts/picture-maker/spot_the_change.py")
SCENES = len(SPOT_THE_CHANGE.SCENES)
# A scene picture is 10.24 by 6.4 units; two stand side by side, drawn at this scale.
PICTURE_SIZE = (SPOT_THE_CHANGE.WIDTH / SPOT_THE_CHANGE.PIXELS_PER_UNIT, SPOT_THE_CHANGE.HEIGHT / SPOT_THE_CHANGE.PIXELS_PER_UNIT)
ILLUSTRATION_SCALE = 0.8
ILLUSTRATION_X, ILLUSTRATION_Y = 4.4, -0.6
HINT_BUTTON = (8.3, 2.9)
SHADE = [1, 0.95, 0.45, 0.5]
# The part of a picture each hint position shades: (centre, size) in shares of the picture.
HINT_PARTS = {"UP": ((0, 0.25), (1, 0.5)), "DOWN": ((0, -0.25), (1, 0.5)), "LEFT": ((-0.25, 0), (0.5, 1)), "RIGHT": ((0.25, 0), (0.5, 1)),
              "CENTER": ((0, 0), (0.5, 0.5))}
ILLUSTRATION_TITLE = "ひだりと  みぎで  <style=em>ちがう</style>  ところは  どこかな？"
FLIP_TITLE = "ひだりの  えを  かがみに  うつしました。\nみぎの  えの  <style=em>おかしい</style>  ところは  どこかな？"
ILLUSTRATION_WORKS = [
    # id, class, menu title, description, level
    ("spot_the_difference_illustration_1", "SpotTheDifferenceIllustration", "ちがう\nところは  どこ",
     "ふたつの  えを  くらべて  ちがう  ところを  みつけよう", 2),
    ("spot_the_difference_illustration_flip_1", "SpotTheDifferenceIllustrationFlip1", "かがみの  えの\nおかしい  ところ",
     "かがみに  うつした  えの  おかしい  ところを  みつけよう", 3),
]


def illustration_task_rows():
    """Each mission draws from eight scenes in a row, the next mission's row starting three scenes on; every task
    may show any of its eight."""
    rows = []
    for m in range(1, 11):
        scenes = sorted({(3 * (m - 1) + k) % SCENES + 1 for k in range(8)})
        rows += [{"a": t, "b": scenes} for t in task_ids(m)]
    return rows


def difference_parts():
    """The touch area over the difference above the picture, and the rings popped onto it."""
    return [{"name": "Correct", "position": [0, 0, -0.5], "components": [{"type": "BoxCollider2D", "m_size": [1.5, 1.5]}, {"type": "ButtonEvent"}]},
            {"template": "Work/Common/CircleLineRenderer/RedCircles", "name": "Circle", "scale": [0, 0, 1],
             "components": [{"type": "TweenScaleOneShot0To1"}]}]


def hint(x_of_picture, mirrored=False):
    """The hint button at the top right and, for each position, a shade over that part of each picture
    (x_of_picture: the centres of the pictures; a mirrored picture shades the other side)."""
    w, h = PICTURE_SIZE
    parts = []
    for name, ((cx, cy), (sw, sh)) in HINT_PARTS.items():
        shades = [{"name": f"Shade{i}", "position": [x + ILLUSTRATION_SCALE * (-cx if mirrored else cx) * w, ILLUSTRATION_SCALE * cy * h, 0],
                   "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                   "m_size": [ILLUSTRATION_SCALE * sw * w, ILLUSTRATION_SCALE * sh * h], "m_color": SHADE, "m_sortingOrder": 20}]}
                  for i, x in enumerate(x_of_picture)]
        parts.append({"name": name, "active": False, "children": shades})
    button = {"name": "Button", "position": [*HINT_BUTTON, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [1.8, 1.2]}, {"type": "ButtonEvent"}, {"type": "HintButton", "m_button": ref("Hint/Button", "ButtonEvent")}],
        "children": [panel("Plate", (1.8, 1.2), [1, 0.8, 0.3, 1], 30),
                     {"name": "Text", "components": [dict(OUTLINE.text("ヒント", 5, (1.8, 1.2), 31), m_color=[0.35, 0.2, 0.05, 1])]}]}
    return {"name": "Hint", "position": [0, ILLUSTRATION_Y, 0], "components": [
        {"type": "HintController", "m_hintButton": ref("Hint/Button", "HintButton"), "m_hintSprites": ref("Hint/Sprites", "HintSprites")}],
        "children": [button, {"name": "Sprites", "components": [{"type": "HintSprites", "m_hintObjects": [ref(f"Hint/Sprites/{n}") for n in HINT_PARTS]}],
                              "children": parts}]}


def wrong_area():
    """The wrong-answer button over both pictures, behind their touch areas."""
    w, h = PICTURE_SIZE
    return [{"type": "BoxCollider2D", "m_size": [2 * ILLUSTRATION_X + ILLUSTRATION_SCALE * w, ILLUSTRATION_SCALE * h]}, {"type": "ButtonEvent"}]


def illustration_template():
    sides = [("Left", -ILLUSTRATION_X), ("Right", ILLUSTRATION_X)]
    # The entrance grows each parent to full size: the picture's own scale stands on the child below it.
    controller = {"type": "SpotTheDifferenceIllustrationController",
                  "m_spriteParents": [ref(f"Board/{n}") for n, _ in sides],
                  "m_spriteRenderers": [ref(f"Board/{n}/Picture", "SpriteRenderer") for n, _ in sides],
                  "m_incorrectButton": ref("Board", "ButtonEvent"),
                  "m_correctButtons": [ref(f"Board/{n}/Picture/Correct", "ButtonEvent") for n, _ in sides],
                  "m_correctBoxCollider2Ds": [ref(f"Board/{n}/Picture/Correct", "BoxCollider2D") for n, _ in sides],
                  "m_circleLineRenderers": [ref(f"Board/{n}/Picture/Circle", "RedCircleLineRenderer") for n, _ in sides],
                  "m_hintController": ref("Hint", "HintController")}
    pictures = [{"name": n, "position": [x, 0, 0], "components": [{"type": "SetLocalScaleComponent"}], "children": [
        {"name": "Picture", "scale": [ILLUSTRATION_SCALE, ILLUSTRATION_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}],
         "children": difference_parts()}]} for n, x in sides]
    return {"name": "SpotTheDifferenceIllustration", "components": [controller], "children": [
        {"name": "Board", "position": [0, ILLUSTRATION_Y, 0], "components": wrong_area(), "children": pictures}, hint([x for _, x in sides])]}


def flip_template():
    mirror = "Board/RotateBase2/Mirror"
    controller = {"type": "SpotTheDifferenceIllustrationFlip1Controller",
                  "m_spriteRenderers": [ref("Board/Left", "SpriteRenderer"), ref(mirror, "SpriteRenderer")],
                  "m_incorrectButton": ref("Board", "ButtonEvent"), "m_correctButton": ref(f"{mirror}/Correct", "ButtonEvent"),
                  "m_correctBoxCollider2D": ref(f"{mirror}/Correct", "BoxCollider2D"),
                  "m_circleLineRenderer": ref(f"{mirror}/Circle", "RedCircleLineRenderer"), "m_hintController": ref("Hint", "HintController"),
                  "m_rotateBase2": ref("Board/RotateBase2"), "m_rotateDuration": 0.6, "m_rotateEase": 3, "m_rotateDelay2": 0.6,
                  "m_rotateDuration2": 1.2, "m_rotateEase2": 3}
    left = {"name": "Left", "position": [-ILLUSTRATION_X, 0, 0], "scale": [ILLUSTRATION_SCALE, ILLUSTRATION_SCALE, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]}
    # Turned half way round a mirror shows the picture as it is; the turn back to 0 shows its mirror image.
    right = {"name": "RotateBase2", "position": [ILLUSTRATION_X, 0, 0], "rotation": [0, 180, 0], "children": [
        {"name": "Mirror", "scale": [-ILLUSTRATION_SCALE, ILLUSTRATION_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}],
         "children": difference_parts()}]}
    return {"name": "SpotTheDifferenceIllustrationFlip1", "components": [controller], "children": [
        {"name": "Board", "position": [0, ILLUSTRATION_Y, 0], "components": wrong_area(), "children": [left, right]},
        hint([ILLUSTRATION_X], mirrored=True)]}


def illustration_kind(name, comment):
    return {"kind": name, "comment": comment, "template": f"Work/Common/SpotTheDifference/{name}",
            "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSpotTheDifferenceIllustration1PatternMaster"}}


def illustration_kinds():
    return [illustration_kind("SpotTheDifferenceIllustration", "Two illustrations side by side differing in one place; a tap on it on "
                              "either picture rings it on both, a tap elsewhere on them is a miss. A hint shades the part it lies in."),
            illustration_kind("SpotTheDifferenceIllustrationFlip1", "An illustration and its mirror image; after the play-in the mirror image "
                              "turns and shows one thing changed, which the child taps; taps before the turn has ended do nothing.")]


def illustration_rows():
    titles = {"SpotTheDifferenceIllustration": title(ILLUSTRATION_TITLE, header_voice(plain(ILLUSTRATION_TITLE), "work_header")),
              "SpotTheDifferenceIllustrationFlip1": title(FLIP_TITLE, header_voice(plain(FLIP_TITLE)))}
    return [{"id": work_id, "name": f"{name}Controller", "kind": name, "params": {},
             "tables": {"tasks": f"Master/work_{work_id}", "patterns": "Master/work_spot_the_difference_illustration_1_pattern"},
             "title": titles[name]} for work_id, name, _, _, _ in ILLUSTRATION_WORKS]


def main():
    add_voices(load(VOICES), replace=False)
    for work_id, _, _, _, _ in ILLUSTRATION_WORKS:
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): the spot-the-change scenes a task draws from",
                                                "m_all": illustration_task_rows()})
    for name, body, what in [("SpotTheDifferenceIllustration", illustration_template(), "the two pictures side by side, each with the touch "
                              "area over the difference and its rings"),
                             ("SpotTheDifferenceIllustrationFlip1", flip_template(), "the picture and beside it the one that turns and "
                              "mirrors it, with the touch area over the difference and its rings")]:
        write_template(TEMPLATES / f"{name}.template.json", f"// The spot-the-difference illustration screen in world units: {what}, "
                       "the wrong-answer area behind them over both, and the hint button with a shade over each part.\n"
                       "// Written by scripts/thinking-works/spot-works.py.\n", body)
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
                    "Written by scripts/thinking-works/spot-works.py.", [core_kind(), PICTURE_KIND, *illustration_kinds()],
                    picture_rows() + illustration_rows())
    works = [(w, w, None, t, d, None, level) for w, _, _, t, d, level, _, _ in PICTURE_WORKS]
    works += [(w, w, None, t, d, None, level) for w, _, t, d, level in ILLUSTRATION_WORKS]
    write_work_rows(works, CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
