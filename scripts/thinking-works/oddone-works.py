#!/usr/bin/env python3
"""Writes the odd-one-out screens: buttons that all share something but one, which the child taps. The
odd-one-out core (a screen other works drive with two pictures and a count: its template in
Resources/Work/Common/SelectDifferentSpriteCore/ and its kind, which has no rows of its own, with the
title it always sets); select_different_color_1, _shape_1 and _sprite_1, rows of the one odd-one-out kind
with the shared property a parameter (template Resources/Work/Common/SelectDifferent/), with their task and
pattern tables; select_different_outline_1 and _shadow_1, rows of the outline kind over the look-alike pairs
outline-works.py writes, with their task tables; select_different_picture_1 (a window of a picture, one button the
other picture's) and select_different_type_1 (what two pictures differ in), screens of their own over the
picture pairs picture-mazes.py writes, with their task tables; their kinds and rows in Resources/Work/Rows/chie_oddone.json, missions, catalogue rows,
menu folder and the title voices, pinned at their numbers in oddone-voices.json. Run again after editing the lists below; then
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py
thinking-works runs them so).

    scripts/thinking-works/oddone-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_title_voice, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/oddone-works.py"
VOICES = HERE / "oddone-voices.json"
ROWS_FILE = "chie_oddone.json"
FOLDER = "thinking_oddone"
FOLDER_TITLE = "ひとつだけ\nちがう"
CATEGORY = "かたち"

memory = script_module(HERE / "memory-change-works.py")
sprite, label, ref, PLATE = memory.sprite, memory.label, memory.ref, memory.PLATE

# --- the odd-one-out core -----------------------------------------------------------------------------
CORE = "SelectDifferentSpriteCore"
CORE_TEMPLATE = f"Work/Common/{CORE}/{CORE}"
CORE_TITLE = "ひとつだけ  <style=em>ちがう</style>  ものを  えらんでね"
# Staggered layouts set a row off by 0.7 of the row spacing: the plates stay clear of each other.
CORE_SPACING = [3.7, 3.9]
CORE_AREA = {"column": 4, "row": 2}
BUTTON = (3.1, 2.55)


def picture_button(path):
    """The inactive picture button the screens copy: plate, picture, name below, checkmark."""
    return memory.picture_button(path, BUTTON, 0.25, 1.0, -0.9, 2.9, (1.05, 0.85, 0), 0.45)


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


# --- odd one out by colour, shape and picture -----------------------------------------------------------
KIND = "SelectDifferent"
TEMPLATE = f"Work/Common/{KIND}/{KIND}"
SPACING = CORE_SPACING
# id, property, menu title, description, level, title.
WORKS = [
    ("select_different_color_1", "color", "いろが\nちがうのは  どれ", "ひとつだけ  いろが  ちがう  ものを  えらぼう", 1,
     "ひとつだけ  <style=em>いろ</style>が  <style=em>ちがう</style>  ものを  えらんでね"),
    ("select_different_shape_1", "shape", "かたちが\nちがうのは  どれ", "ひとつだけ  かたちが  ちがう  ものを  えらぼう", 1,
     "ひとつだけ  <style=em>かたち</style>が  <style=em>ちがう</style>  ものを  えらんでね"),
    ("select_different_sprite_1", "sprite", "ちがう  えは\nどれ", "ひとつだけ  ちがう  えを  えらぼう", 1, CORE_TITLE),
]
# Buttons per mission. A colour has six pictures, so a colour task shows at most seven buttons (six of the
# common colour, each a picture of its own); the area holds eight.
COLOR_COUNTS = [3, 3, 4, 4, 5, 5, 6, 6, 7, 7]
SHAPE_COUNTS = [3, 3, 4, 4, 5, 5, 6, 7, 8, 8]
SPRITE_COUNTS = [3, 4, 4, 5, 5, 6, 6, 7, 8, 8]
# Colour pairs (CommonSpriteColorType): clearly different colours first, near ones (orange and yellow,
# green and yellow green, aqua and blue, pink and purple) from mission 6 on.
RED, GREEN, BLUE, YELLOW, ORANGE, YELLOW_GREEN, AQUA, PURPLE, BLACK, PINK, BROWN, GRAY = range(1, 13)
EASY_COLORS = [(RED, BLUE), (RED, GREEN), (BLUE, YELLOW), (GREEN, PINK), (YELLOW, PURPLE), (ORANGE, BLUE), (BLACK, YELLOW), (BROWN, AQUA),
               (GRAY, RED), (PINK, GREEN)]
NEAR_COLORS = [(ORANGE, YELLOW), (GREEN, YELLOW_GREEN), (AQUA, BLUE), (PINK, PURPLE), (RED, ORANGE), (BROWN, ORANGE), (GRAY, BLACK),
               (PURPLE, BLUE), (YELLOW_GREEN, YELLOW), (RED, PINK)]
CIRCLE, TRIANGLE, SQUARE, STAR, HEART = range(1, 6)
SHAPES = [(CIRCLE, TRIANGLE), (CIRCLE, SQUARE), (CIRCLE, STAR), (CIRCLE, HEART), (TRIANGLE, SQUARE), (TRIANGLE, STAR), (TRIANGLE, HEART),
          (SQUARE, STAR), (SQUARE, HEART), (STAR, HEART)]
# Pictures: level 1 two things of different kinds, level 2 a group of look-alikes (one kind, much the same
# outline). Missions 1 to 5 play level 1, 6 to 10 level 2.
LOOK_ALIKES = script_module(HERE / "memory-curtain-works.py").LOOK_ALIKES


def sprite_patterns():
    half = len(LOOK_ALIKES) // 2
    apart = [[LOOK_ALIKES[i][0], LOOK_ALIKES[(i + half) % len(LOOK_ALIKES)][1]] for i in range(len(LOOK_ALIKES))]
    return [{"a": 1, "b": ids} for ids in apart] + [{"a": 2, "b": list(group)} for group in LOOK_ALIKES]


def pair_patterns(pairs):
    return [{"a": n, "b": a, "c": b} for n, (a, b) in enumerate(pairs, start=1)]


def pair_tasks(counts, ids_of):
    return [{"a": t, "b": n, "c": ids_of(m)} for m, n in enumerate(counts, start=1) for t in task_ids(m)]


def sprite_tasks():
    return [{"a": t, "b": 1 if m <= 5 else 2, "c": n} for m, n in enumerate(SPRITE_COUNTS, start=1) for t in task_ids(m)]


def tables():
    easy, near = len(EASY_COLORS), len(EASY_COLORS) + len(NEAR_COLORS)
    every_shape = list(range(1, len(SHAPES) + 1))
    return {
        "work_select_different_color_1": pair_tasks(COLOR_COUNTS, lambda m: list(range(1, easy + 1)) if m <= 5 else list(range(easy + 1, near + 1))),
        "work_select_different_color_1_pattern": pair_patterns(EASY_COLORS + NEAR_COLORS),
        "work_select_different_shape_1": pair_tasks(SHAPE_COUNTS, lambda m: every_shape),
        "work_select_different_shape_1_pattern": pair_patterns(SHAPES),
        "work_select_different_sprite_1": sprite_tasks(),
        "work_select_different_sprite_1_pattern": sprite_patterns(),
    }


TABLE_NOTES = {
    "work_select_different_color_1": "the tasks of select_different_color_1 (ids 1-50): buttons and the colour pairs each draws from",
    "work_select_different_color_1_pattern": "pairs of colours, clearly different ones first, then near ones",
    "work_select_different_shape_1": "the tasks of select_different_shape_1 (ids 1-50): buttons and the shape pairs each draws from",
    "work_select_different_shape_1_pattern": "every pair of the five shapes",
    "work_select_different_sprite_1": "the tasks of select_different_sprite_1 (ids 1-50): the level of pictures and the buttons",
    "work_select_different_sprite_1_pattern": "catalogue pictures that stand together: level 1 two things of different kinds, level 2 a group "
                                              "of look-alikes",
}


# A rim round the plate: the colour screen draws it in the button's colour; clear on the others.
RIM = 0.14


def template():
    choice = "Choices/Choice"
    button = picture_button(choice)
    rim = sprite("Rim", "UI/Common/rounded_panel", -1, size=(BUTTON[0] + 2 * RIM, BUTTON[1] + 2 * RIM), color=[1, 1, 1, 0],
                 extra=[{"type": "SetColorComponent"}])
    button["children"].insert(0, rim)
    return {"name": KIND, "components": [
        {"type": "SelectDifferentController", "m_choiceButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
         "m_layoutSpacing": SPACING, "m_maxColumnRowData": CORE_AREA}],
        "children": [{"name": "Choices", "position": [0, -0.25, 0], "children": [button]}]}


def kind():
    return {"kind": KIND, "comment": "Choice buttons that all share a colour, a shape or a picture but one; the child taps the odd one. "
                                     "Every tap says the button's name; a common one is a miss.",
            "template": TEMPLATE,
            "params": {"property": {"type": "choice", "choices": ["color", "shape", "sprite"], "comment": "what the buttons share"}},
            "tables": {"tasks": "WorkTaskChoiceCountPatternMaster (color, shape) or WorkSelectDifferentSprite1Master (sprite)",
                       "patterns": "WorkSelectDifferentColor1PatternMaster, WorkSelectDifferentShape1PatternMaster or "
                                   "WorkSelectDifferentSprite1PatternMaster"},
            "title": {"values": []}}


def rows():
    return [{"id": work_id, "name": f"{''.join(p.capitalize() for p in work_id.split('_'))}Controller", "kind": KIND,
             "params": {"property": prop}, "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/work_{work_id}_pattern"},
             "title": title(text, header_voice(plain(text), "work_header" if text == CORE_TITLE else "work_header_2"))}
            for work_id, prop, _, _, _, text in WORKS]


# --- odd one out by outline and by shadow ----------------------------------------------------------------
OUTLINE_KIND = "SelectDifferentOutline"
OUTLINE_TEMPLATE = f"Work/Common/{KIND}/{OUTLINE_KIND}"
OUTLINE_WORKS = [
    ("select_different_outline_1", "outline", "せんが\nちがうのは  どれ", "ひとつだけ  かたちが  ちがう  せんを  えらぼう", 2,
     "ひとつだけ  <style=em>かたち</style>が  <style=em>ちがう  せん</style>を  えらんでね"),
    ("select_different_shadow_1", "shadow", "かげが\nちがうのは  どれ", "ひとつだけ  かたちが  ちがう  かげを  えらぼう", 2,
     "ひとつだけ  <style=em>かたち</style>が  <style=em>ちがう  かげ</style>を  えらんでね"),
]
# The look-alike pairs of the outline works (outline-works.py writes them); buttons per mission.
PAIRS = "Master/work_shadow_same_1_pattern"
OUTLINE_COUNTS = [3, 3, 4, 4, 4, 5, 5, 6, 6, 6]
# Outline colours: red, green, blue, orange, purple, pink, brown.
OUTLINE_COLOURS = [1, 2, 3, 5, 8, 10, 11]
LINE_WIDTH = 0.08


def outline_button(path):
    """A picture button whose picture starts hidden or black: its outline line under the picture (in the
    picture's units, so it scales with it) and the fade-in that shows the picture over it."""
    button = picture_button(path)
    scale_base = next(c for c in button["children"] if c["name"] == "ScaleBase")
    picture = scale_base["children"][0]
    picture["components"].append({"type": "TweenFadeInOneShot"})
    picture["children"] = [{"name": "Line", "components": [
        {"type": "LineRenderer", "m_useWorldSpace": False, "m_loop": True, "m_startWidth": LINE_WIDTH, "m_endWidth": LINE_WIDTH,
         "m_numCapVertices": 2, "m_sortingOrder": 2}]}]
    return button


def outline_template():
    choice = "Choices/Choice"
    return {"name": OUTLINE_KIND, "components": [
        {"type": "SelectDifferentOutlineController", "m_choiceButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
         "m_splineContainer": ref("Spline", "SplineContainer"), "m_layoutSpacing": SPACING, "m_maxColumnRowData": CORE_AREA,
         "m_segments": 192, "m_colorTypes": OUTLINE_COLOURS}],
        "children": [{"name": "Spline", "components": [{"type": "SplineContainer"}]},
                     {"name": "Choices", "position": [0, -0.25, 0], "children": [outline_button(choice)]}]}


def outline_kind():
    return {"kind": OUTLINE_KIND, "comment": "Choice buttons that show one picture of a look-alike pair on all but one button, as its "
                                             "outline (the pictures fade in once the odd one is found) or its shadow (the shadows turn "
                                             "into the pictures); the child taps the odd one. A common one is a miss.",
            "template": OUTLINE_TEMPLATE,
            "params": {"look": {"type": "choice", "choices": ["outline", "shadow"], "comment": "how the pictures are shown"}},
            "tables": {"tasks": "WorkTaskChoiceCountPatternMaster", "patterns": "WorkShadowSame1PatternMaster"},
            "title": {"values": []}}


def outline_tasks(pattern_count):
    # Every task draws from every pair; a scene shows no pair twice before it has shown them all.
    return pair_tasks(OUTLINE_COUNTS, lambda m: list(range(1, pattern_count + 1)))


def outline_rows():
    return [{"id": work_id, "name": f"{''.join(p.capitalize() for p in work_id.split('_'))}Controller", "kind": OUTLINE_KIND,
             "params": {"look": look}, "tables": {"tasks": f"Master/work_{work_id}", "patterns": PAIRS},
             "title": title(text, header_voice(plain(text)))}
            for work_id, look, _, _, _, text in OUTLINE_WORKS]


# --- odd one out by a window of a picture, and what differs -----------------------------------------------
# Both read the picture pairs of the sample picture works (picture-mazes.py writes them): two pictures that
# differ in one way and the window of them shown.
WINDOW_PAIRS = "Master/work_sample_picture_maze_1_pattern"
WINDOW_MATERIAL = {"m_materialSource": "Work/Common/PictureMaze/SamplePictureWindow"}
PICTURE_KIND = "SelectDifferentPicture1"
PICTURE_TEMPLATE = f"Work/Common/{KIND}/{PICTURE_KIND}"
TYPE_KIND = "SelectDifferentType1"
TYPE_TEMPLATE = f"Work/Common/{KIND}/{TYPE_KIND}"
WINDOW_WORKS = [
    ("select_different_picture_1", PICTURE_KIND, "ちがう  ぶぶんは\nどれ", "えの  ぶぶんを  くらべて  ひとつだけ  ちがう  ものを  えらぼう", 2,
     "ひとつだけ  <style=em>ちがう  え</style>を  えらんでね"),
    ("select_different_type_1", TYPE_KIND, "なにが\nちがうかな", "ふたつの  えを  くらべて  なにが  ちがうか  えらぼう", 2,
     "なにが  <style=em>ちがう</style>  かな？"),
]
# How a pair differs (DifferentType) and which kinds each mission's pairs are of: colours first, then
# patterns, then sizes, lengths and shapes.
COLOR_PAIR, SHAPE_PAIR, PATTERN_PAIR, LENGTH_PAIR, SIZE_PAIR = 1, 2, 4, 5, 6
PICTURE_MISSION_KINDS = [{COLOR_PAIR}] * 2 + [{COLOR_PAIR, PATTERN_PAIR}] * 2 + [{COLOR_PAIR, PATTERN_PAIR, SIZE_PAIR, LENGTH_PAIR}] * 2 + [None] * 4
PICTURE_COUNTS = [3, 3, 4, 4, 5, 5, 6, 6, 7, 8]
# The kind work shows two kinds a task: from the first mission the pairs differ in more than one way.
TYPE_MISSION_KINDS = [{COLOR_PAIR, SHAPE_PAIR}] * 3 + [{COLOR_PAIR, SHAPE_PAIR, PATTERN_PAIR}] * 3 + [None] * 4
TYPE_BUTTON = (3.4, 1.5)
TYPE_PICTURE_SPACING = 5.0
PICTURE_PLATE = 4.4
# The window fills more of its plate than a whole picture does.
WINDOW_SCALE = 1.5


def window_pools(pairs, kinds):
    """The pattern ids a mission draws from: the pairs of its kinds (None: every pair)."""
    return [[p["a"] for p in pairs if k is None or p["h"] in k] for k in kinds]


def window_tables(pairs):
    picture = window_pools(pairs, PICTURE_MISSION_KINDS)
    kind = window_pools(pairs, TYPE_MISSION_KINDS)
    assert all(len(pool) >= 5 for pool in picture + kind), "a mission draws five different pairs"
    return {
        "work_select_different_picture_1": [{"a": t, "b": n, "c": picture[m - 1]} for m, n in enumerate(PICTURE_COUNTS, start=1)
                                            for t in task_ids(m)],
        "work_select_different_type_1": [{"a": t, "b": kind[m - 1]} for m in range(1, 11) for t in task_ids(m)],
    }


WINDOW_TABLE_NOTES = {
    "work_select_different_picture_1": "the tasks of select_different_picture_1 (ids 1-50): buttons and the picture pairs each draws from",
    "work_select_different_type_1": "the tasks of select_different_type_1 (ids 1-50): the picture pairs each draws from",
}


def window_button(path):
    """A picture button with no name: the window of the picture larger, in the middle of the plate."""
    button = picture_button(path)
    scale_base = next(c for c in button["children"] if c["name"] == "ScaleBase")
    scale_base["position"] = [0, 0, 0]
    scale_base["children"][0]["scale"] = [WINDOW_SCALE, WINDOW_SCALE, 1]
    return button


def picture_template():
    choice = "Choices/Choice"
    return {"name": PICTURE_KIND, "components": [
        {"type": "SelectDifferentPicture1Controller", "m_choiceButtonSource": ref(choice, "SpriteButtonWithCheckmark"), "m_utils": WINDOW_MATERIAL,
         "m_layoutSpacing": SPACING, "m_maxColumnRowData": CORE_AREA}],
        "children": [{"name": "Choices", "position": [0, -0.25, 0], "children": [window_button(choice)]}]}


def type_button(path):
    """The inactive kind button the screen copies: plate, kind name, checkmark."""
    name = label("Label", (0, 0, 0), TYPE_BUTTON[0] - 0.4, 6)
    name["components"][0]["m_rectSize"] = [TYPE_BUTTON[0] - 0.4, 1.1]
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": list(TYPE_BUTTON)}, {"type": "ButtonEvent"},
        {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 4, size=TYPE_BUTTON, color=PLATE),
        name,
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(1.35, 0.45, 0), scale=0.4, active=False,
               extra=[{"type": "TweenCheckmark"}])]}


def type_template():
    half = TYPE_PICTURE_SPACING / 2
    return {"name": TYPE_KIND, "components": [
        {"type": "SelectDifferentType1Controller", "m_spriteTransformSource": ref("Pictures/Picture", "SpriteRenderer"),
         "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": TYPE_PICTURE_SPACING, "m_utils": WINDOW_MATERIAL}],
        "children": [
            # The plates stand where the two copies of the picture go.
            {"name": "Pictures", "position": [-2.3, -0.2, 0], "children": [
                sprite("PlateLeft", "UI/Common/rounded_panel", 0, position=(-half, 0, 0), size=(PICTURE_PLATE, PICTURE_PLATE), color=PLATE),
                sprite("PlateRight", "UI/Common/rounded_panel", 0, position=(half, 0, 0), size=(PICTURE_PLATE, PICTURE_PLATE), color=PLATE),
                sprite("Picture", "", 2, scale=2.4, active=False, extra=[{"type": "TweenSpriteCorrect"}])]},
            # From the bottom up, one button height and a gap apart.
            {"name": "Choices", "position": [5.3, -1.05, 0], "children": [type_button("Choices/Choice")]}]}


def window_kinds():
    return [
        {"kind": PICTURE_KIND, "comment": "Choice buttons that all show one window of a picture of a pair but one, which shows that window of "
                                          "the other picture; no names. A common one is a miss.",
         "template": PICTURE_TEMPLATE, "tables": {"tasks": "WorkTaskChoiceCountPatternMaster", "patterns": "WorkSamplePictureMaze1PatternMaster"},
         "title": {"values": []}},
        {"kind": TYPE_KIND, "comment": "One window of both pictures of a pair side by side and two buttons naming kinds of difference; the "
                                       "child taps the kind the two differ in. Every tap speaks its kind; the other one is a miss.",
         "template": TYPE_TEMPLATE, "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSamplePictureMaze1PatternMaster"},
         "title": {"values": []}},
    ]


# The what-differs work speaks the title voice its title names by number.
WINDOW_TITLE_VOICES = {"select_different_type_1": "work_title/611_work_title.ogg"}


def window_rows():
    return [{"id": work_id, "name": f"{''.join(p.capitalize() for p in work_id.split('_'))}Controller", "kind": kind,
             "tables": {"tasks": f"Master/work_{work_id}", "patterns": WINDOW_PAIRS}, "title": title(text, WINDOW_TITLE_VOICES.get(work_id) or header_voice(plain(text)))}
            for work_id, kind, _, _, _, text in WINDOW_WORKS]



def main():
    add_voices(load(VOICES), replace=False)
    for name, table in tables().items():
        save(MASTER / f"{name}.json", {"source": f"{SOURCE}: {TABLE_NOTES[name]}", "m_all": table})
    pairs = len(load(ROOT / "Resources" / f"{PAIRS}.json")["m_all"])
    for work_id, *_ in OUTLINE_WORKS:
        save(MASTER / f"work_{work_id}.json", {"source": f"{SOURCE}: the tasks of {work_id} (ids 1-50): buttons and the look-alike pairs "
                                                         "each draws from", "m_all": outline_tasks(pairs)})
    for name, table in window_tables(load(ROOT / "Resources" / f"{WINDOW_PAIRS}.json")["m_all"]).items():
        save(MASTER / f"{name}.json", {"source": f"{SOURCE}: {WINDOW_TABLE_NOTES[name]}", "m_all": table})
    write_template(ROOT / "Resources" / f"{PICTURE_TEMPLATE}.template.json",
                   "// The odd-one-out screen by a window of a picture, written by scripts/thinking-works/oddone-works.py: the choice\n"
                   "// buttons laid out from the layout deck, each a copy of the inactive Choice.\n", picture_template())
    write_template(ROOT / "Resources" / f"{TYPE_TEMPLATE}.template.json",
                   "// The what-differs screen, written by scripts/thinking-works/oddone-works.py: the two pictures, each a copy of\n"
                   "// the inactive Picture on its plate, and the two kind buttons, copies of the inactive Choice.\n", type_template())
    write_template(ROOT / "Resources" / f"{OUTLINE_TEMPLATE}.template.json",
                   "// The odd-one-out screen by outline or shadow, written by scripts/thinking-works/oddone-works.py: the choice\n"
                   "// buttons laid out from the layout deck, each a copy of the inactive Choice, and the scratch spline of the lines.\n",
                   outline_template())
    write_template(ROOT / "Resources" / f"{TEMPLATE}.template.json",
                   "// The odd-one-out screen by colour, shape or picture, written by scripts/thinking-works/oddone-works.py: the\n"
                   "// choice buttons laid out from the layout deck, each a copy of the inactive Choice.\n", template())
    write_template(ROOT / "Resources" / f"{CORE_TEMPLATE}.template.json",
                   "// The odd-one-out core, written by scripts/thinking-works/oddone-works.py: the picture buttons laid out from the\n"
                   "// layout deck, each a copy of the inactive Choice with its name below it.\n", core_template())
    write_kind_rows(ROWS_FILE, "The odd-one-out screens: buttons that all share something but one, which the child taps.\n"
                    "Written by scripts/thinking-works/oddone-works.py.", [core_kind(), kind(), outline_kind()] + window_kinds(),
                    rows() + outline_rows() + window_rows())
    write_work_rows([(w, w, None, t, d, None, level) for w, _, t, d, level, _ in WORKS + OUTLINE_WORKS + WINDOW_WORKS], CATEGORY, FOLDER, FOLDER_TITLE,
                    header_title_voice(611))


if __name__ == "__main__":
    main()
