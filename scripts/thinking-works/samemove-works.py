#!/usr/bin/env python3
"""Writes the same-motion and same-picture works. The same-motion works show copies of one picture that
move in place (slide, turn, spin or pulse): same_move_1 asks which picture moves differently from the
others, same_move_2 whether the left and the right picture move the same way (the same or the different
button), same_move_3 which two pictures move the same way. The same-picture works show one window of the
two pictures of a sample-picture pair (work_sample_picture_maze_1_pattern): same_picture_1 asks whether
the left and the right are the same, same_picture_2 whether all three are, same_picture_3 which of two
panels holds one picture twice. The fit-the-frame works draw a catalogue picture's outline as a frame:
same_outline_1 asks whether the picture beside it fits, same_outline_2 which of three cards to drag into it.
Their task tables, the motion and picture tables, their templates
(Resources/Work/Common/SameMove/), kinds and rows (Resources/Work/Rows/chie_samemove.json), missions,
catalogue rows, menu folders and title voices (pinned at their numbers in samemove-voices.json). The
moving pictures are drawn by scripts/picture-maker/make-catalogue.py from PICTURES. Run again after
editing the lists below (scripts/generate.py thinking-works runs it with the content build and the catalogue).

    scripts/thinking-works/samemove-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/samemove-works.py"
VOICES = HERE / "samemove-voices.json"
FOLDER = "thinking_same_move"
FOLDER_TITLE = "おなじ\nうごき"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SameMove"
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel, answer, checkmark = OUTLINE.ref, OUTLINE.panel, OUTLINE.answer, OUTLINE.checkmark
CREAM = OUTLINE.CREAM

def pinned_voice(words):
    """The title's voice at the number samemove-voices.json pins for its words: another work's voice may say
    the same words at a lower number."""
    said = plain(words)
    pinned = [key for key, text in load(VOICES).items() if text == said]
    return pinned[0] + ".ogg" if pinned else header_voice(said)


MOTIONS_TABLE, PICTURES_TABLE = "work_same_move_1_pattern", "work_same_move_1_sprite_pattern"
TABLES = {"motions": f"Master/{MOTIONS_TABLE}", "pictures": f"Master/{PICTURES_TABLE}"}

# Motions by tag: per group, (seconds of one leg, amplitude) of its rows; the second group of each tag is
# the fast one. Rows of one group differ in how far they go (or, spinning, which way), so a task that
# contrasts within a group asks the finest look.
MOTIONS = {
    "move_x_yoyo": [[(0.6, 0.3), (0.6, 0.6)], [(0.3, 0.3), (0.3, 0.6)]],
    "move_y_yoyo": [[(0.6, 0.3), (0.6, 0.6)], [(0.3, 0.3), (0.3, 0.6)]],
    "rotate_yoyo": [[(0.6, 20), (0.6, 45)], [(0.3, 20), (0.3, 45)]],
    "rotate_restart": [[(2.0, 360), (2.0, -360)], [(1.0, 360), (1.0, -360)]],
    "scale_yoyo": [[(0.6, 0.15), (0.6, 0.3)], [(0.3, 0.15), (0.3, 0.3)]],
}
TAGS = list(MOTIONS)


def motion_rows():
    rows = []
    for tag, groups in MOTIONS.items():
        for g, group in enumerate(groups, start=1):
            for duration, amplitude in group:
                rows.append({"a": len(rows) + 1, "b": tag, "c": duration, "d": amplitude, "e": g == 2, "f": f"{tag}_{g}"})
    return rows


# Pictures (drawn from emoji) and the motion each is never shown with: a turn that a round or
# symmetric picture hides.
PICTURES = [
    ("dog", "🐶", ""), ("cat", "🐱", ""), ("rabbit", "🐰", ""), ("bear", "🐻", ""), ("panda", "🐼", ""), ("frog", "🐸", ""),
    ("pig", "🐷", ""), ("monkey", "🐵", ""), ("penguin", "🐧", ""), ("chick", "🐤", ""), ("fish", "🐟", ""), ("car", "🚗", ""),
    ("apple", "🍎", ""), ("balloon", "🎈", "rotate_restart"), ("rocket", "🚀", ""), ("flower", "🌷", ""),
]
PICTURE_FOLDER = "same_move"


def picture_rows():
    return [{"a": i, "b": f"{PICTURE_FOLDER}/{name}", "c": exclude} for i, (name, _, exclude) in enumerate(PICTURES, start=1)]


def same_move_pictures():
    """The moving pictures' and the numbered shape pictures' manifest entries, at the paths their rows name."""
    return [{"path": f"Sprites/{PICTURE_FOLDER}/{name}", "emoji": emoji} for name, emoji, _ in PICTURES] + shape_pictures()


# Per mission: (pictures, contrast of the same tag, fast motions allowed, contrast of the same group).
# Motions of another kind first; then fast ones; then two motions of one kind, and of one group last.
MISSIONS = [(3, False, False, False), (3, False, False, False), (4, False, False, False), (4, False, True, False),
            (4, True, False, True), (5, False, True, False), (5, True, True, False), (5, True, False, True),
            (6, True, True, True), (6, True, True, False)]
# Pictures of the pair work per mission (its fast flag read for the target only).
PAIR_COUNTS = [3, 3, 4, 4, 4, 5, 5, 5, 6, 6]
LARGEST = (4, 2)


def task_rows(counts=None):
    rows = []
    for m, (count, same_tag, fast, same_group) in enumerate(MISSIONS, start=1):
        for k, t in enumerate(task_ids(m)):
            # Each task of a mission moves by another kind, so no two look alike.
            tag = TAGS[(m + k) % len(TAGS)]
            rows.append({"a": t, "b": tag, "c": same_tag, "d": fast, "e": same_group, "f": counts[m - 1] if counts else count})
    return rows


WORKS = [
    # id, class, menu title, description, level, title
    ("same_move_1", "SameMove1", "うごきが\nちがう  もの", "ひとつだけ  うごきが  ちがう  えを  えらぼう", 2,
     "<style=em>うごき</style>が  <style=em>ちがう</style>  ものは  どれかな？"),
    ("same_move_2", "SameMove2", "うごきは\nおなじ？", "ひだりと  みぎの  えの  うごきが  おなじか  ちがうか  こたえよう", 2,
     "ひだりと  みぎの  <style=em>うごき</style>は  <style=em>おなじ</style>  かな？"),
    ("same_move_3", "SameMove3", "おなじ\nうごきを  2こ", "おなじ  うごきを  する  えを  ふたつ  えらぼう", 2,
     "<style=em>うごき</style>が  <style=em>おなじ</style>  ものを  <style=em>2 こ</style>  えらんでね"),
]
KIND_COMMENTS = {
    "SameMove1": "Copies of one picture, each in a button; all move one way but one, which moves another way. The child taps the "
                 "odd one. A wrong tap is a miss.",
    "SameMove2": "One picture on the left and on the right, moving the same way or each its own way; the child answers with the "
                 "same or the different button. A wrong answer is a miss.",
    "SameMove3": "Copies of one picture, each in a button and moving its own way but two, which move alike; the child taps both. "
                 "A wrong tap is a miss; the task ends with the second of the pair.",
}
BUTTON_SPACING = 2.7
BUTTON_PLATE = 2.4
PICTURE_SCALE = 0.62
BOARD_Y = -0.2


def button_source(path):
    """The inactive picture button: its picture moves inside the plate while the touch area stays."""
    return {"name": "ButtonSource", "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [BUTTON_PLATE, BUTTON_PLATE]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            panel("Plate", (BUTTON_PLATE, BUTTON_PLATE), CREAM, 1),
            {"name": "ScaleBase", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [{"type": "SetLocalScaleComponent"}],
             "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]},
            checkmark((BUTTON_PLATE / 2 - 0.35, -BUTTON_PLATE / 2 + 0.35), 0.4)]}


def buttons_template(name):
    source = "Buttons/ButtonSource"
    controller = {"type": f"{name}Controller", "m_spriteButtonSource": ref(source, "SpriteButtonWithCheckmark"),
                  "m_layoutSpacing": BUTTON_SPACING, "m_maxColumnRowData": {"column": LARGEST[0], "row": LARGEST[1]}}
    return {"name": name, "components": [controller], "children": [
        {"name": "Buttons", "position": [0, BOARD_Y, 0], "children": [button_source(source)]}]}


PAIR_X, PAIR_Y, PAIR_PLATE, PAIR_SCALE = 3.4, 0.9, 4.2, 1.1


def pair_template():
    def side(name, x):
        return {"name": name, "position": [x, PAIR_Y, 0], "children": [
            panel("Plate", (PAIR_PLATE, PAIR_PLATE), CREAM, 1),
            {"name": "Scale", "scale": [PAIR_SCALE, PAIR_SCALE, 1],
             "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]}]}
    controller = {"type": "SameMove2Controller",
                  "m_spriteRenderers": [ref("Left/Scale/Picture", "SpriteRenderer"), ref("Right/Scale/Picture", "SpriteRenderer")],
                  "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton")}
    return {"name": "SameMove2", "components": [controller], "children": [
        side("Left", -PAIR_X), side("Right", PAIR_X),
        {"name": "Answers", "position": [0, -3.1, 0],
         "children": [answer("Same", "SameButton", "おなじ", -2.4), answer("Different", "DifferentButton", "ちがう", 2.4)]}]}


def kind(name):
    return {"kind": name, "comment": KIND_COMMENTS[name], "template": f"Work/Common/SameMove/{name}", "params": {},
            "tables": {"tasks": "WorkSameMove1Master", "motions": "WorkSameMove1PatternMaster", "pictures": "WorkSameMove1SpritePatternMaster"},
            "title": {"values": []}}


def work_row(work_id, name, words):
    return {"id": work_id, "name": f"{name}Controller", "kind": name, "params": {},
            "tables": {"tasks": f"Master/work_{work_id}", **TABLES}, "title": title(words, pinned_voice(words))}


# --- same picture ------------------------------------------------------------------------------------
PICTURE_FOLDER_ID, PICTURE_FOLDER_TITLE = "thinking_same_picture", "よく  みて\nくらべよう"
PAIRS_TABLE = "work_sample_picture_maze_1_pattern"
# Pairs a task of missions 1 to 10 draws from, the first of the table's (colours first, then shapes and
# the finer kinds of difference); every mission has more pairs than tasks.
PICTURE_MISSION_PAIRS = [6, 6, 8, 8, 10, 10, 12, 12, 15, 15]
PICTURE_WORKS = [
    ("same_picture_1", "SamePicture1", "ひだりと  みぎは\nおなじ？", "ひだりと  みぎの  えが  おなじか  ちがうか  こたえよう", 2,
     "ひだりと  みぎの  えは  <style=em>おなじ</style>  かな？"),
    ("same_picture_2", "SamePicture2", "みっつ  とも\nおなじ？", "みっつの  えが  すべて  おなじか  こたえよう", 2,
     "すべて  <style=em>おなじ  え</style>  かな？"),
    ("same_picture_3", "SamePicture3", "おなじ  えの\nくみ", "おなじ  えで  あつまっている  くみを  えらぼう", 2,
     "<style=em>おなじ  え</style>で  あつまっているのは  どちらかな？"),
]
PICTURE_KIND_COMMENTS = {
    "SamePicture1": "The same window of a pair's two pictures on the left and on the right, one picture twice or both; the child "
                    "answers with the same or the different button. A wrong answer is a miss.",
    "SamePicture2": "The same window of a pair's pictures three times, one picture thrice or one of them the other (the first task "
                    "of each fifty all the same); the same or the different button. A wrong answer is a miss.",
    "SamePicture3": "Two panels of two windows of a pair's pictures, one panel one picture twice, the other both; the child taps the "
                    "panel of the same picture. A wrong tap is a miss.",
}
WINDOW_PLATE = [0.93, 0.95, 0.98, 1]
MATERIAL = {"m_utils": {"m_materialSource": "Work/Common/PictureMaze/SamplePictureWindow"}}


def pair_task_rows():
    count = len(load(MASTER / f"{PAIRS_TABLE}.json")["m_all"])
    if count < max(PICTURE_MISSION_PAIRS):
        raise SystemExit(f"{PAIRS_TABLE}: {count} pairs, the missions want {max(PICTURE_MISSION_PAIRS)}")
    return [{"a": t, "b": list(range(1, pairs + 1))} for m, pairs in enumerate(PICTURE_MISSION_PAIRS, start=1) for t in task_ids(m)]


def window_source(scale, plate=None):
    """The inactive picture node: one window of a pair's picture, on its plate unless it stands on a panel; it hops or
    shakes with the answer."""
    node = {"name": "PictureSource", "active": False, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "TweenSpriteCorrect"}]}
    if plate:
        node["children"] = [panel("Plate", (plate / scale, plate / scale), WINDOW_PLATE, 0)]
    return node


def picture_buttons_template(name, fields, scale, plate):
    controller = {"type": f"{name}Controller", **MATERIAL, "m_spriteTransformSource": ref("Pictures/PictureSource", "SpriteRenderer"),
                  "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton"), **fields}
    return {"name": name, "components": [controller], "children": [
        {"name": "Pictures", "position": [0, PAIR_Y, 0], "children": [window_source(scale, plate)]},
        {"name": "Answers", "position": [0, -3.1, 0],
         "children": [answer("Same", "SameButton", "おなじ", -2.4), answer("Different", "DifferentButton", "ちがう", 2.4)]}]}


GROUP_PLATE = (6.6, 4.2)


def groups_template():
    source = "Panels/PanelSource"
    panel_source = {"name": "PanelSource", "active": False, "components": [
        {"type": "SamePicture3SpritePanel", "m_spriteTransformSource": ref(f"{source}/Pictures/PictureSource", "SpriteRenderer"),
         "m_spriteTransformParent": ref(f"{source}/Pictures"), "m_button": ref(source, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(GROUP_PLATE)}, {"type": "ButtonEvent"}],
        "children": [panel("Plate", GROUP_PLATE, CREAM, 0), {"name": "Pictures", "children": [window_source(1.0)]},
                     checkmark((GROUP_PLATE[0] / 2 - 0.4, -GROUP_PLATE[1] / 2 + 0.4), 0.5)]}
    controller = {"type": "SamePicture3Controller", **MATERIAL, "m_spritePanelSource": ref(source, "SamePicture3SpritePanel"),
                  "m_spritePanelLayoutSpacing": 7.4, "m_spriteTransformLayoutSpacing": 3.0, "m_maxColumnRowData": {"column": 2, "row": 1}}
    return {"name": "SamePicture3", "components": [controller], "children": [
        {"name": "Panels", "position": [0, BOARD_Y, 0], "children": [panel_source]}]}


def picture_kind(name):
    return {"kind": name, "comment": PICTURE_KIND_COMMENTS[name], "template": f"Work/Common/SameMove/{name}", "params": {},
            "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSamplePictureMaze1PatternMaster"}, "title": {"values": []}}


def picture_row(work_id, name, words):
    return {"id": work_id, "name": f"{name}Controller", "kind": name, "params": {},
            "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/{PAIRS_TABLE}"}, "title": title(words, pinned_voice(words))}


# --- same as the sample ------------------------------------------------------------------------------
SAMPLE_WORK = ("same_sample_1", "SameSample1", "みほんと\nおなじ  ならび", "みほんと  おなじ  ならびの  かたちを  えらぼう", 2,
               "みほんと  <style=em>おなじ</style>  ものを  えらんでね")
# Per mission: (answer panels, grid size, shapes, shape numbers); more cells, shapes and panels later.
SAMPLE_MISSIONS = [(2, 2, 2, 2), (3, 2, 2, 2), (3, 2, 3, 3), (3, 3, 3, 3), (4, 3, 3, 3),
                   (4, 3, 4, 4), (4, 3, 5, 4), (4, 4, 4, 4), (4, 4, 6, 5), (4, 4, 8, 5)]
# The numbered shape pictures (Sprites/shape_sprite/<n>): a shape and a colour each.
SHAPE_PICTURES = [("circle", "#e85d5d"), ("triangle", "#4a8fe0"), ("square", "#4caf6a"), ("star", "#f5a623"), ("heart", "#e86aa8"),
                  ("circle", "#4a8fe0"), ("triangle", "#4caf6a"), ("square", "#f5a623"), ("star", "#9b6ad6"), ("heart", "#e85d5d")]
# Grid scale by size (entry size - 1) and the panels' layout by count (entry count - 1).
SAMPLE_SCALES = [1.0, 1.0, 0.8, 0.6]
SAMPLE_LAYOUTS = ["1_1_a1", "2_2", "3_1_2", "4_2_2_a1"]
CELL = 1.4375


def sample_task_rows():
    files = list(range(1, len(SHAPE_PICTURES) + 1))
    return [{"a": t, "b": c, "c": n, "d": k, "e": list(range(1, kinds + 1)), "f": files}
            for m, (c, n, k, kinds) in enumerate(SAMPLE_MISSIONS, start=1) for t in task_ids(m)]


def shape_pictures():
    """The numbered shape pictures' manifest entries."""
    return [{"path": f"Sprites/shape_sprite/{n}", "shape": shape, "color": colour} for n, (shape, colour) in enumerate(SHAPE_PICTURES, start=1)]


def grid(path, component):
    """A shape grid: its hidden cell border and shape sources under the node the grid's scale goes to."""
    return {"type": component, "m_scaleBase": ref(f"{path}/Scale"), "m_borderSpriteRendererSource": ref(f"{path}/Scale/BorderSource", "SpriteRenderer"),
            "m_shapeSpriteRendererSource": ref(f"{path}/Scale/ShapeSource", "SpriteRenderer")}, {"name": "Scale", "children": [
        {"name": "BorderSource", "active": False, "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [CELL - 0.1, CELL - 0.1],
             "m_color": CREAM, "m_sortingOrder": 1}]},
        {"name": "ShapeSource", "active": False, "scale": [0.42, 0.42, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]}


def sample_template():
    sample_component, sample_scale = grid("Sample", "SameSample1ShapePanel")
    answer_path = "Answers/AnswerSource"
    panel_component, panel_scale = grid(f"{answer_path}/Panel", "SameSample1ShapePanel")
    answer_source = {"name": "AnswerSource", "active": False, "components": [
        {"type": "SameSample1AnswerButton", "m_shapePanel": ref(f"{answer_path}/Panel", "SameSample1ShapePanel"), "m_button": ref(answer_path, "ButtonEvent"),
         "m_boxCollider2D": ref(answer_path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{answer_path}/Checkmark", "TweenCheckmark"), "m_checkmarkOffset": 0.3},
        {"type": "BoxCollider2D", "m_size": [3, 3]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Panel", "components": [panel_component], "children": [panel_scale]}, checkmark((1.2, -1.2), 0.45)]}
    label = {"name": "Label", "position": [0, 2.8, 0], "components": [OUTLINE.text("みほん", 6, (3.0, 0.9), 12)]}
    controller = {"type": "SameSample1Controller", "m_sampleShapePanel": ref("Sample", "SameSample1ShapePanel"),
                  "m_answerButtonSource": ref(answer_path, "SameSample1AnswerButton"), "m_shapeSpriteLayoutSpacing": CELL,
                  "m_answerButtonLayoutSpacing": [4.6, 4.0], "m_scales": SAMPLE_SCALES, "m_commonLayoutNames": SAMPLE_LAYOUTS}
    return {"name": "SameSample1", "components": [controller], "children": [
        {"name": "Sample", "position": [-5.6, BOARD_Y, 0], "components": [sample_component], "children": [sample_scale, label]},
        {"name": "Answers", "position": [3.2, BOARD_Y, 0], "children": [answer_source]}]}


SAMPLE_KIND = {"kind": "SameSample1", "comment": "A sample grid with shapes in some cells and answer grids of the same shapes, all but one with "
               "shapes moved by swaps of neighbouring cells; the child taps the one arranged like the sample. A wrong tap is a miss.",
               "template": "Work/Common/SameMove/SameSample1", "params": {}, "tables": {"tasks": "WorkSameSample1Master"}, "title": {"values": []}}


def sample_row():
    work_id, name, *_, words = SAMPLE_WORK
    return {"id": work_id, "name": f"{name}Controller", "kind": name, "params": {}, "tables": {"tasks": f"Master/work_{work_id}"},
            "title": title(words, pinned_voice(words))}


# --- fit the frame ------------------------------------------------------------------------------------
OUTLINE_WORKS = [
    ("same_outline_1", "SameOutline1", "えは  わくに\nはまる？", "ひだりの  えが  みぎの  わくに  はまるか  こたえよう", 2,
     "ひだりの  えは  みぎの  わくに  <style=em>はまる</style>かな？"),
    ("same_outline_2", "SameOutline2", "わくに  はまる\nものを  うごかそう", "みぎの  わくに  はまる  えを  ゆびで  うごかそう", 2,
     "みぎの  わくに  <style=em>はまる</style>  ものを  <style=em>ゆびで  うごかしてね</style>"),
]
OUTLINE_KIND_COMMENTS = {
    "SameOutline1": "A catalogue picture on the left (never a group drawn before in the run) and a frame on the right, its own outline "
                    "or another group's; the child answers with the same (it fits) or the different button. A wrong answer is a miss; "
                    "the right one slides frame and picture onto each other.",
    "SameOutline2": "A frame, a catalogue picture's outline, on the right and three picture cards of three groups; the child drags the "
                    "one whose outline it is onto it. A wrong card is a miss and slides home; the hand shows the drag on task ids 6, 56, ...",
}
FRAME_LINE = [0.25, 0.42, 0.85, 1]
FRAME_SIDE_X, FRAME_Y, FRAME_PLATE, FRAME_SCALE = 3.8, 0.5, 4.6, 1.2


def frame_line(x, holder_x=0, drop=False, scale=FRAME_SCALE):
    """The frame: a closed line in the picture's units, at x under its holder (at the centre on the buttons screen, so that
    sliding the line to x = 0 lays it on the middle); on the drag screen its plate and drop target beside it."""
    children = [{"name": "Scale", "children": [
        {"name": "Line", "position": [x, 0, 0], "scale": [scale, scale, 1], "components": [
            {"type": "LineRenderer", "m_useWorldSpace": False, "m_loop": True, "m_startWidth": 0.1, "m_endWidth": 0.1, "m_numCapVertices": 2,
             "m_startColor": FRAME_LINE, "m_endColor": FRAME_LINE, "m_sortingOrder": 8}, {"type": "TweenSpriteCorrect"}]}]}]
    if drop:
        children = [panel("Plate", (FRAME_PLATE, FRAME_PLATE), CREAM, 1), *children,
                    {"name": "Drop", "components": [{"type": "BoxCollider2D", "m_size": [FRAME_PLATE - 0.6, FRAME_PLATE - 0.6]}, {"type": "DropComponent"}]}]
    return {"name": "Outline", "position": [holder_x, FRAME_Y, 0], "children": children}


def fading_plate(name, x, fade):
    node = panel(name, (FRAME_PLATE, FRAME_PLATE), CREAM if fade == "TweenFadeOutOneShot" else [1.0, 0.86, 0.45, 0], 1, (x, FRAME_Y))
    node["components"].append({"type": fade})
    return node


def fit_buttons_template():
    controller = {"type": "SameOutline1Controller", "m_outlineLineRenderer": ref("Outline/Scale/Line", "LineRenderer"),
                  "m_spriteRenderer": ref("Sample/Scale/Picture", "SpriteRenderer"), "m_tweenFadeInOneShot": ref("Together", "TweenFadeInOneShot"),
                  "m_tweenFadeOutOneShots": [ref("LeftPlate", "TweenFadeOutOneShot"), ref("RightPlate", "TweenFadeOutOneShot")],
                  "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton")}
    sample = {"name": "Sample", "position": [0, FRAME_Y, 0], "children": [{"name": "Scale", "children": [
        {"name": "Picture", "position": [-FRAME_SIDE_X, 0, 0], "scale": [FRAME_SCALE, FRAME_SCALE, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}, {"type": "TweenSpriteCorrect"}]}]}]}
    return {"name": "SameOutline1", "components": [controller], "children": [
        fading_plate("Together", 0, "TweenFadeInOneShot"), fading_plate("LeftPlate", -FRAME_SIDE_X, "TweenFadeOutOneShot"),
        fading_plate("RightPlate", FRAME_SIDE_X, "TweenFadeOutOneShot"), sample, frame_line(FRAME_SIDE_X),
        {"name": "Answers", "position": [0, -3.4, 0],
         "children": [answer("Same", "SameButton", "おなじ", -2.4), answer("Different", "DifferentButton", "ちがう", 2.4)]}]}


# The cards at the frame's size, so the right one covers the frame once dropped.
CARD_SCALE, CARD_SPACING = 1.0, 3.3


def fit_cards_template():
    card = OUTLINE.card_source()
    card["children"][0]["scale"] = [CARD_SCALE, CARD_SCALE, 1]
    controller = {"type": "SameOutline2Controller", "m_outlineLineRenderer": ref("Outline/Scale/Line", "LineRenderer"),
                  "m_dropComponent": ref("Outline/Drop", "DropComponent"), "m_spriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"),
                  "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_spriteCardMaxColumnRowData": {"column": 2, "row": 2}, "m_spriteCardLayoutSpacing": CARD_SPACING}
    return {"name": "SameOutline2", "components": [controller], "children": [
        frame_line(0, FRAME_SIDE_X, True, CARD_SCALE), checkmark((FRAME_SIDE_X + 1.8, FRAME_Y - 1.8), 0.55),
        {"name": "Cards", "position": [-FRAME_SIDE_X, FRAME_Y - 0.6, 0], "children": [card]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def outline_kind(name):
    return {"kind": name, "comment": OUTLINE_KIND_COMMENTS[name], "template": f"Work/Common/SameMove/{name}", "params": {}, "tables": {},
            "title": {"values": []}}


def outline_row(work_id, name, words):
    """No task table: every task draws from the whole catalogue. The title is shown and not spoken."""
    return {"id": work_id, "name": f"{name}Controller", "kind": name, "params": {}, "tables": {}, "title": title(words)}


def main():
    add_voices(load(VOICES), replace=False)
    save(MASTER / f"{MOTIONS_TABLE}.json", {"source": SOURCE + ": the motions of the same-motion works: tag, seconds of a leg, amplitude, "
                                            "fast, group", "m_all": motion_rows()})
    save(MASTER / f"{PICTURES_TABLE}.json", {"source": SOURCE + ": the pictures of the same-motion works and the motion each is never "
                                             "shown with", "m_all": picture_rows()})
    tables = {"same_move_1": task_rows(), "same_move_2": task_rows([2] * len(MISSIONS)), "same_move_3": task_rows(PAIR_COUNTS)}
    for work_id, rows in tables.items():
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): motion tag, contrast of the same "
                                               "tag, fast motions, contrast of the same group, pictures", "m_all": rows})
    head = "// The {what} screen in world units{more}.\n// Written by scripts/thinking-works/samemove-works.py.\n"
    for name in ("SameMove1", "SameMove3"):
        write_template(TEMPLATES / f"{name}.template.json", head.format(what="same-motion picture", more=": the picture buttons copied "
                       "from the hidden ButtonSource"), buttons_template(name))
    write_template(TEMPLATES / "SameMove2.template.json", head.format(what="left-and-right motion", more=": the two pictures on their "
                   "plates, the same and the different button below"), pair_template())
    for work_id in (w for w, *_ in PICTURE_WORKS):
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): the pairs of {PAIRS_TABLE} each may "
                                               "draw", "m_all": pair_task_rows()})
    write_template(TEMPLATES / "SamePicture1.template.json", head.format(what="left-and-right picture", more=": the two windows copied "
                   "from the hidden PictureSource, the same and the different button below"),
                   picture_buttons_template("SamePicture1", {"m_layoutSpacing": 2 * PAIR_X}, 1.5, PAIR_PLATE))
    write_template(TEMPLATES / "SamePicture2.template.json", head.format(what="three-picture", more=": the three windows copied from the "
                   "hidden PictureSource onto a layout, the same and the different button below"),
                   picture_buttons_template("SamePicture2", {"m_layoutSpacing": 4.2, "m_maxColumnRowData": {"column": 3, "row": 1}}, 1.2, 3.6))
    write_template(TEMPLATES / "SamePicture3.template.json", head.format(what="picture-group", more=": the two panels copied from the "
                   "hidden PanelSource, each making its pictures from its own hidden PictureSource"), groups_template())
    save(MASTER / f"work_{SAMPLE_WORK[0]}.json", {"source": SOURCE + f": the tasks of {SAMPLE_WORK[0]} (ids 1-50): answer panels, grid "
                                                  "size, shapes, shape numbers, shape pictures", "m_all": sample_task_rows()})
    write_template(TEMPLATES / "SameSample1.template.json", head.format(what="same-as-sample", more=": the sample grid at the left, the "
                   "answer grids copied from the hidden AnswerSource at the right, each grid's cells from its hidden sources"), sample_template())
    write_template(TEMPLATES / "SameOutline1.template.json", head.format(what="fit-the-frame", more=": the picture at the left, the frame "
                   "at the right, each on its plate, the same and the different button below"), fit_buttons_template())
    write_template(TEMPLATES / "SameOutline2.template.json", head.format(what="fit-the-frame drag", more=": the frame with its drop target at "
                   "the right, the three cards copied from the hidden CardSource at the left"), fit_cards_template())
    write_kind_rows("chie_samemove.json", "The same-motion works (copies of one picture moving in place) and the same-picture works (windows "
                    "of a pair's pictures), compared.\nWritten by scripts/thinking-works/samemove-works.py.",
                    [kind(name) for _, name, *_ in WORKS] + [picture_kind(name) for _, name, *_ in PICTURE_WORKS] + [SAMPLE_KIND] + [outline_kind(name) for _, name, *_ in OUTLINE_WORKS],
                    [work_row(w, name, words) for w, name, _, _, _, words in WORKS] +
                    [picture_row(w, name, words) for w, name, _, _, _, words in PICTURE_WORKS] + [sample_row()] +
                    [outline_row(w, name, words) for w, name, _, _, _, words in OUTLINE_WORKS])
    write_work_rows([(w, w, None, t, d, None, level) for w, _, t, d, level, _ in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)
    write_work_rows([(w, w, None, t, d, None, level) for w, _, t, d, level, _ in [*PICTURE_WORKS, SAMPLE_WORK, *OUTLINE_WORKS]], CATEGORY, PICTURE_FOLDER_ID,
                    PICTURE_FOLDER_TITLE)


if __name__ == "__main__":
    main()
