#!/usr/bin/env python3
"""Writes the same-pair works: a board of choice buttons where one key stands twice and every other key
once; the child taps both buttons of the doubled key. select_same_color_1 doubles a colour (two
different pictures of it), select_same_shape_1 a shape, select_same_sprite_1 a picture of a category
(the same picture twice among others of its category); select_same_outline_1 and select_same_shadow_1
hide the pictures of a pattern of four behind their outlines or shadows and double one of them (the
patterns are the shared table of work_select_same_shadow_1_pattern). select_same_picture_1 shows one
picture of a pair of work_sample_picture_maze_1_pattern through the pair's window as the sample, and
both through it on two buttons: the child taps the one that matches; select_same_picture_2 shows the
sample at the left and both pictures at the right, and the child draws a line to the same one;
select_same_picture_3 shows two cards under the sample, and the child drags the same one onto it. Their task and pattern tables, the
boards' templates (Resources/Work/Common/SelectSame/), the kinds and rows in Resources/Work/Rows/chie_samepair.json,
missions, catalogue rows, menu folder and title voices (pinned at their numbers in samepair-voices.json).
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/samepair-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/samepair-works.py"
VOICES = HERE / "samepair-voices.json"
FOLDER = "thinking_same_pair"
FOLDER_TITLE = "おなじを\nみつけよう"
CATEGORY = "かたち"
TEMPLATE = ROOT / "Resources/Work/Common/SelectSame/SelectSame1.template.json"
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel, text, checkmark = OUTLINE.ref, OUTLINE.panel, OUTLINE.text, OUTLINE.checkmark

# Colours by their table number: あか 1, みどり 2, あお 3, きいろ 4, オレンジ 5, きみどり 6, みずいろ 7,
# むらさき 8, くろ 9, ピンク 10, ちゃいろ 11, はいいろ 12. Early patterns keep colours far apart; later ones
# put look-alikes (みどり and きみどり, あお and みずいろ, あか and ピンク) on one board.
COLOR_PATTERNS = {
    1: [1, 3, 4, 2],
    2: [1, 3, 4, 2, 5, 8],
    3: [10, 11, 9, 12, 7, 5],
    4: list(range(1, 13)),
    5: [2, 6, 3, 7, 1, 10, 5, 4],
}
# Shapes: まる 1, さんかく 2, しかく 3, ほし 4, ハート 5; 0 an empty column.
SHAPE_PATTERNS = {
    1: [1, 2, 3, 0, 0],
    2: [1, 3, 4, 5, 0],
    3: [1, 2, 3, 4, 5],
}

# Per work: (id, menu title, description, level, key, title, its voice, per mission (buttons, patterns)).
WORKS = [
    ("select_same_color_1", "おなじ  いろを\nふたつ  さがそう", "おなじ  いろの  ものを  ふたつ  みつけよう", 1, "color",
     "<style=em>おなじ  いろ</style>の  ものを  <style=em>すべて</style>  えらんでね",
     [(3, [1, 2]), (3, [1, 2, 3]), (4, [1, 2, 3]), (4, [2, 3, 4]), (5, [2, 3, 4]),
      (5, [3, 4, 5]), (6, [2, 3, 4, 5]), (6, [4, 5]), (7, [4, 5]), (8, [4, 5])]),
    ("select_same_shape_1", "おなじ  かたちを\nふたつ  さがそう", "おなじ  かたちの  ものを  ふたつ  みつけよう", 1, "shape",
     "<style=em>おなじ  かたち</style>の  ものを  <style=em>すべて</style>  えらんでね",
     [(3, [1, 2]), (3, [1, 2, 3]), (4, [1, 2, 3]), (4, [1, 2, 3]), (4, [2, 3]),
      (5, [2, 3]), (5, [2, 3]), (5, [3]), (6, [3]), (6, [3])]),
]
# The picture work: the same board, its pictures from one category of the catalogue; only its task rows are
# its own (buttons per task), so it is a kind of its own on the same controller.
SPRITE_WORK = ("select_same_sprite_1", "おなじ  えを\nふたつ  さがそう", "おなじ  えを  ふたつ  みつけよう", 1,
               "<style=em>2 つ</style>ある  ものを  <style=em>すべて</style>  えらんでね", [3, 3, 4, 4, 5, 5, 6, 6, 7, 8])

# The board: buttons on plates from the layout deck, 3.6 units apart, up to 4 by 2.
SPACING = 3.6
PLATE = (3.2, 3.0)
FRAME = (3.4, 3.2)
CREAM = [1.0, 0.98, 0.93, 1]
FRAME_COLOR = [0.85, 0.82, 0.76, 1]
PICTURE_SCALE = 0.95
BOARD_Y = -0.4


# Outline and shadow works: (id, menu title, description, level, look, title, buttons per mission).
LOOK_PATTERNS = "work_select_same_shadow_1_pattern"
LOOK_WORKS = [
    ("select_same_outline_1", "おなじ  せんを\nふたつ  さがそう", "おなじ  かたちの  せんを  ふたつ  みつけよう", 2, "Outline",
     "おなじ  かたちの  <style=em>2 つ</style>の  <style=em>せん</style>を  <style=em>すべて</style>  えらんでね",
     [3, 3, 3, 4, 4, 4, 5, 5, 5, 5]),
    ("select_same_shadow_1", "おなじ  かげを\nふたつ  さがそう", "おなじ  かたちの  かげを  ふたつ  みつけよう", 2, "Shadow",
     "おなじ  かたちの  <style=em>2 つ</style>の  <style=em>かげ</style>を  <style=em>すべて</style>  えらんでね",
     [3, 3, 3, 4, 4, 4, 5, 5, 5, 5]),
]
# The colours an outline may be drawn in: strong ones that stand out on the plate.
OUTLINE_COLORS = [1, 2, 3, 5, 8, 10, 11]
LOOK_PICTURE_SCALE = 0.9
OUTLINE_WIDTH = 0.1


def template():
    choice = "Choices/Choice"
    frame = panel("Frame", FRAME, FRAME_COLOR, 0)
    frame["components"].append({"type": "SetColorComponent"})
    label = {"name": "Label", "position": [0, -1.05, 0], "components": [
        {**text("", 4, (3.0, 0.7), 6), "m_color": [0.22, 0.18, 0.27, 1], "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]},
        {"type": "SetTextComponent"}, {"type": "TweenTextInOut"}]}
    node = {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": list(FRAME)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [frame, panel("Plate", PLATE, CREAM, 1),
                     {"name": "ScaleBase", "position": [0, 0.25, 0], "children": [
                         {"name": "Picture", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1],
                          "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}]}]},
                     label, checkmark((1.2, -1.0), 0.45)]}
    controller = {"type": "SelectSame1Controller", "m_choiceButtonSource": ref(choice, "ChoiceButtonComponent"),
                  "m_layoutSpacing": SPACING, "m_maxColumnRowData": {"column": 4, "row": 2}}
    return {"name": "SelectSame1", "components": [controller], "children": [
        {"name": "Choices", "position": [0, BOARD_Y, 0], "children": [node]}]}


def look_template(look):
    choice = "Choices/Choice"
    outline = look == "Outline"
    # The outline's picture starts see-through and fades in at the reveal; the shadow's is drawn black
    # by its colour slot and takes its colours back.
    picture = {"name": "Picture", "scale": [LOOK_PICTURE_SCALE, LOOK_PICTURE_SCALE, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 2, "m_color": [1, 1, 1, 0 if outline else 1]}, {"type": "SetSpriteComponent"},
        {"type": "SetColorComponent"}, {"type": "TweenFadeInOneShot"}]}
    if outline:
        picture["children"] = [{"name": "Outline", "components": [
            {"type": "LineRenderer", "m_useWorldSpace": False, "m_loop": True, "m_startWidth": OUTLINE_WIDTH, "m_endWidth": OUTLINE_WIDTH,
             "m_numCapVertices": 2, "m_sortingOrder": 4}]}]
    node = {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": list(FRAME)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [panel("Plate", FRAME, CREAM, 1), {"name": "ScaleBase", "children": [picture]}, checkmark((1.2, -1.0), 0.45)]}
    controller = {"type": "SelectSameLook1Controller", "m_choiceButtonSource": ref(choice, "ChoiceButtonComponent"),
                  "m_maxColumnRowData": {"column": 4, "row": 2}, "m_layoutSpacing": SPACING}
    children = [{"name": "Choices", "position": [0, BOARD_Y, 0], "children": [node]}]
    if outline:
        controller.update({"m_splineContainer": ref("Outline", "SplineContainer"), "m_segments": 192, "m_colorTypes": OUTLINE_COLORS})
        children.insert(0, {"name": "Outline", "components": [{"type": "SplineContainer"}]})
    return {"name": f"SelectSame{look}1", "components": [controller], "children": children}


LOOK_KIND = {
    "kind": "SelectSameLook1",
    "comment": "A board of hidden pictures of a pattern of four shown by their form, one of them twice; the child taps both copies and "
               "the pictures come up (look: each an outline line in one colour of the board, or a black shadow). A wrong tap is a miss.",
    "template": "Work/Common/SelectSame/SelectSame{look}1",
    "params": {"look": {"type": "choice", "choices": ["Outline", "Shadow"]}},
    "tables": {"tasks": "WorkTaskChoiceCountPatternMaster", "patterns": "WorkSelectSameShadow1PatternMaster"},
    "title": {"values": []},
}


KIND = {
    "kind": "SelectSame1",
    "comment": "A board of choice buttons where one key stands twice and every other once; the child taps both buttons of the doubled "
               "key (key: a colour, two different pictures of it, or a shape, two different pictures of it). A wrong tap is a miss.",
    "template": "Work/Common/SelectSame/SelectSame1",
    "params": {"key": {"type": "choice", "choices": ["color", "shape"]}},
    "tables": {"tasks": "WorkTaskChoiceCountPatternMaster",
               "patterns": "WorkSelectSameColor1PatternMaster (key color) or WorkSelectSameShape1PatternMaster (key shape)"},
    "title": {"values": []},
}


SPRITE_KIND = {
    "kind": "SelectSameSprite1",
    "comment": "The same-pair board of one picture twice among other pictures of its category, each once with its name; the child taps "
               "both copies. The category differs from the one any work drew last. A wrong tap is a miss.",
    "template": "Work/Common/SelectSame/SelectSame1",
    "params": {},
    "tables": {"tasks": "WorkSelectSameSprite1Master"},
    "title": {"values": []},
}


# The sample-picture work: the pairs of the shared table, more of them mission by mission (colours
# first, then shapes, patterns, lengths and sizes, as the table orders them).
PAIRS = "work_sample_picture_maze_1_pattern"
PAIRS_PER_MISSION = [5, 5, 8, 8, 12, 12, 15, 15, 15, 15]
PICTURE_WORK = ("select_same_picture_1", "みほんと  おなじ\nえを  えらぼう", "みほんと  おなじ  えを  ふたつの  なかから  えらぼう", 1,
                "みほんと  <style=em>おなじ  え</style>を  えらんでね")
CONNECT_WORK = ("select_same_picture_2", "おなじ  えを\nせんで  つなごう", "みほんと  おなじ  えを  せんで  つなごう", 1,
                "<style=em>おなじ  え</style>を  せんで  つなげてね")
DRAG_WORK = ("select_same_picture_3", "おなじ  えを\nうごかそう", "みほんと  おなじ  えの  カードを  ゆびで  うごかそう", 1,
             "<style=em>おなじ  え</style>を  ゆびで  うごかしてね")
DECOMPOSE = script_module(ROOT / "scripts/addition-works/decompose-works.py")
WINDOW_MATERIAL = "Work/Common/PictureMaze/SamplePictureWindow"
SAMPLE_PLATE = 4.6
PICTURE_PLATE = 3.6

PICTURE_KIND = {
    "kind": "SelectSamePicture1",
    "comment": "A sample: one picture of a pair through the pair's window, and the same window of both pictures on two choice buttons; "
               "the child taps the one that matches. A wrong tap is a miss.",
    "template": "Work/Common/SelectSame/SelectSamePicture1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSamplePictureMaze1PatternMaster"},
    "title": {"values": []},
}

CONNECT_KIND = {
    "kind": "SelectSamePicture2",
    "comment": "A sample at the left, one picture of a pair through the pair's window, and both through it at the right in random order; "
               "the child draws a line from the sample to the same picture. A line that arrives at the other is a miss.",
    "template": "Work/Common/SelectSame/SelectSamePicture2",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSamplePictureMaze1PatternMaster"},
    "title": {"values": []},
}

DRAG_KIND = {
    "kind": "SelectSamePicture3",
    "comment": "A sample, one picture of a pair through the pair's window, and two cards under it showing both through it; the child "
               "drags the same one onto the sample. The other card dropped there is a miss and goes home.",
    "template": "Work/Common/SelectSame/SelectSamePicture3",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSamplePictureMaze1PatternMaster"},
    "title": {"values": []},
}


def window_picture(name, scale):
    """A picture through the pair's window: it takes the picture at the picture's scale and hops or wobbles with the answer."""
    return {"name": name, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}


def picture_template():
    choice = "Choices/Choice"
    sample = {"name": "Sample", "position": [-4.6, BOARD_Y, 0], "children": [
        {"name": "Label", "position": [0, 2.9, 0], "components": [text("みほん", 7, (3, 1), 6)]},
        panel("Plate", (SAMPLE_PLATE, SAMPLE_PLATE), CREAM, 1), window_picture("Picture", 1.5)]}
    node = {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [PICTURE_PLATE, PICTURE_PLATE]}, {"type": "ButtonEvent"},
        {"type": "TweenSpriteCorrect"}],
        "children": [panel("Plate", (PICTURE_PLATE, PICTURE_PLATE), CREAM, 1),
                     {"name": "ScaleBase", "children": [window_picture("Picture", 1.15)]}, checkmark((1.3, -1.3), 0.5)]}
    controller = {"type": "SelectSamePicture1Controller", "m_utils": {"m_materialSource": WINDOW_MATERIAL},
                  "m_sampleTransform": ref("Sample/Picture"), "m_choiceButtonSource": ref(choice, "ChoiceButtonComponent"),
                  "m_maxColumnRowData": {"column": 2, "row": 1}, "m_layoutSpacing": 4.4}
    return {"name": "SelectSamePicture1", "components": [controller], "children": [
        sample, {"name": "Choices", "position": [3.6, BOARD_Y, 0], "children": [node]}]}


def connect_template():
    """The sample's panel at the left, its dot (where lines start) at its right edge; the two right panels take
    lines only, their dots at their left edges."""
    def sprite_panel(name, position, plate, picture_scale, dot):
        return {"name": name, "position": [*position, 0], "components": [{"type": "SelectSamePicture2SpritePanel"}],
                "children": [panel("Plate", (plate, plate), CREAM, 1), window_picture("Picture", picture_scale), dot]}
    begin = {"template": "Work/Common/DragConnect/DragConnectDot", "name": "Dot", "position": [SAMPLE_PLATE / 2 + 0.4, 0, 0], "scale": [0.5, 0.5, 1]}
    def end():
        return {"name": "Dot", "position": [-PICTURE_PLATE / 2 - 0.4, 0, 0], "scale": [0.5, 0.5, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "shape/circle_orange", "m_sortingOrder": 31}, {"type": "CircleCollider2D", "m_radius": 0.45},
            {"type": "DragConnectDotEnd"}, {"type": "DragConnectDot"}]}
    panels = ["Left", "Right1", "Right2"]
    controller = {"type": "SelectSamePicture2Controller", "m_utils": {"m_materialSource": WINDOW_MATERIAL},
                  "m_dragConnectComponent": ref("DragConnect", "DragConnectComponent"),
                  "m_leftSpritePanel": ref("Left", "SelectSamePicture2SpritePanel"),
                  "m_rightSpritePanels": [ref(p, "SelectSamePicture2SpritePanel") for p in panels[1:]],
                  "m_spritePanels": [ref(p, "SelectSamePicture2SpritePanel") for p in panels], "m_dragTutorial": ref("DragTutorial", "DragTutorial")}
    return {"name": "SelectSamePicture2", "components": [controller], "children": [
        {"template": "Work/Common/DragConnect/DragConnect", "name": "DragConnect",
         "overrides": [{"path": "", "component": "DragConnectComponent", "fields": {"m_dragTutorial": ref("DragTutorial", "DragTutorial")}}]},
        sprite_panel("Left", (-4.4, BOARD_Y), SAMPLE_PLATE, 1.5, begin),
        sprite_panel("Right1", (4.6, BOARD_Y + 2.2), PICTURE_PLATE, 1.15, end()),
        sprite_panel("Right2", (4.6, BOARD_Y - 1.8), PICTURE_PLATE, 1.15, end()),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def drag_template():
    """The sample on top takes the drop; the two cards are copies of the hidden source in a row under it. The
    checkmark stands first under the screen's own node, where the answer looks for it."""
    path = "Cards/CardSource"
    picture = window_picture("Picture", 1.0)
    picture["components"] += [{"type": "TweenFadeOutOneShot"}]
    picture["components"][0]["m_sortingOrder"] = 22
    plate = [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [PICTURE_PLATE - 0.4] * 2,
              "m_color": CREAM, "m_sortingOrder": 21}, {"type": "TweenFadeOutOneShot"}]
    card = DECOMPOSE.card(path, "DraggableSpriteCard", {
        "m_spriteRenderer": ref(f"{path}/Plate/Picture", "SpriteRenderer"), "m_boxCollider2D": ref(f"{path}/Plate", "BoxCollider2D"),
        "m_dragShadow": ref(f"{path}/Shadow", "DragShadow")}, plate, [picture], size=(PICTURE_PLATE - 0.4, PICTURE_PLATE - 0.4))
    sample_picture = window_picture("Picture", 1.2)
    sample_picture["components"] += [{"type": "TweenFadeOutOneShot"}]
    sample = {"name": "Sample", "position": [0, 1.7, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [PICTURE_PLATE + 0.4] * 2}, {"type": "DropComponent"}],
        "children": [panel("Plate", (PICTURE_PLATE + 0.4, PICTURE_PLATE + 0.4), CREAM, 1), sample_picture]}
    controller = {"type": "SelectSamePicture3Controller", "m_utils": {"m_materialSource": WINDOW_MATERIAL},
                  "m_sampleTransform": ref("Sample/Picture"), "m_dropComponent": ref("Sample", "DropComponent"),
                  "m_spriteCardSource": ref(path, "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_spriteCardLayoutSpacing": 4.2}
    return {"name": "SelectSamePicture3", "components": [controller], "children": [
        checkmark((1.7, 0.2), 0.6), sample, {"name": "Cards", "position": [0, -2.4, 0], "children": [card]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def thumbnail_labels():
    """The picture work's card mark: its title's words are "ふたつ" and a one-letter "え"."""
    return {"select_same_sprite_1": "おなじ え"}


def task_rows(missions):
    return [{"a": t, "b": n, "c": patterns} for m, (n, patterns) in enumerate(missions, start=1) for t in task_ids(m)]


def pattern_rows(key):
    if key == "color":
        return [{"a": p, "b": colors} for p, colors in COLOR_PATTERNS.items()]
    return [{"a": p, **dict(zip("bcdef", shapes))} for p, shapes in SHAPE_PATTERNS.items()]


def spoken(words):
    """The title as its voice says it: the counted "2 つ" read out."""
    return plain(words).replace("2 つ", "ふたつ")


def rows():
    return [{"id": w, "name": f"SelectSame{key.capitalize()}1Controller", "kind": "SelectSame1", "params": {"key": key},
             "tables": {"tasks": f"Master/work_{w}", "patterns": f"Master/work_{w}_pattern"},
             "title": title(words, header_voice(plain(words)))} for w, _, _, _, key, words, _ in WORKS] + \
        [{"id": SPRITE_WORK[0], "name": "SelectSameSprite1Controller", "kind": "SelectSameSprite1", "params": {},
          "tables": {"tasks": f"Master/work_{SPRITE_WORK[0]}"},
          "title": title(SPRITE_WORK[4], header_voice(spoken(SPRITE_WORK[4]), "work_header"))}] + \
        [{"id": PICTURE_WORK[0], "name": "SelectSamePicture1Controller", "kind": "SelectSamePicture1", "params": {},
          "tables": {"tasks": f"Master/work_{PICTURE_WORK[0]}", "patterns": f"Master/{PAIRS}"},
          # Two voices say these words; this work's is the later one.
          "title": title(PICTURE_WORK[4], header_voice(plain(PICTURE_WORK[4]), take=2))}] + \
        [{"id": CONNECT_WORK[0], "name": "SelectSamePicture2Controller", "kind": "SelectSamePicture2", "params": {},
          "tables": {"tasks": f"Master/work_{CONNECT_WORK[0]}", "patterns": f"Master/{PAIRS}"},
          "title": title(CONNECT_WORK[4], header_voice(plain(CONNECT_WORK[4])))}] + \
        [{"id": DRAG_WORK[0], "name": "SelectSamePicture3Controller", "kind": "SelectSamePicture3", "params": {},
          "tables": {"tasks": f"Master/work_{DRAG_WORK[0]}", "patterns": f"Master/{PAIRS}"},
          "title": title(DRAG_WORK[4], header_voice(plain(DRAG_WORK[4])))}] + \
        [{"id": w, "name": f"SelectSame{look}1Controller", "kind": "SelectSameLook1", "params": {"look": look},
          "tables": {"tasks": f"Master/work_{w}", "patterns": f"Master/{LOOK_PATTERNS}"},
          "title": title(words, header_voice(spoken(words)))} for w, _, _, _, look, words, _ in LOOK_WORKS]


def main():
    add_voices(load(VOICES), replace=False)
    for w, _, _, _, key, _, missions in WORKS:
        save(MASTER / f"work_{w}.json", {"source": SOURCE + f": the tasks of {w} (ids 1-50): buttons and the patterns drawn from",
                                         "m_all": task_rows(missions)})
        save(MASTER / f"work_{w}_pattern.json", {"source": SOURCE + f": the {key}s a board of {w} may show", "m_all": pattern_rows(key)})
    sprite, counts = SPRITE_WORK[0], SPRITE_WORK[5]
    save(MASTER / f"work_{sprite}.json", {"source": SOURCE + f": the tasks of {sprite} (ids 1-50): buttons per board",
                                         "m_all": [{"a": t, "b": n} for m, n in enumerate(counts, start=1) for t in task_ids(m)]})
    pairs = [r["a"] for r in load(MASTER / f"{PAIRS}.json")["m_all"]]
    assert PAIRS_PER_MISSION[-1] == len(pairs), "the last missions draw from every pair"
    for picture in (PICTURE_WORK[0], CONNECT_WORK[0], DRAG_WORK[0]):
        save(MASTER / f"work_{picture}.json", {"source": SOURCE + f": the tasks of {picture} (ids 1-50): the pairs drawn from",
                                              "m_all": [{"a": t, "b": pairs[:k]} for m, k in enumerate(PAIRS_PER_MISSION, start=1) for t in task_ids(m)]})
    write_template(TEMPLATE.parent / "SelectSamePicture2.template.json", "// The sample-picture lines in world units: the sample's panel "
                   "at the left, whose dot starts a line, the two panels it may join at the right.\n"
                   "// Written by scripts/thinking-works/samepair-works.py.\n", connect_template())
    write_template(TEMPLATE.parent / "SelectSamePicture3.template.json", "// The sample-picture cards in world units: the sample on top, "
                   "where a card is dropped, the two cards copied from the hidden source in a row under it.\n"
                   "// Written by scripts/thinking-works/samepair-works.py.\n", drag_template())
    write_template(TEMPLATE.parent / "SelectSamePicture1.template.json", "// The sample-picture board in world units: the sample's window "
                   "at the left, the two choice buttons copied from the hidden Choice to the places of a layout of 2 by 1 at the right.\n"
                   "// Written by scripts/thinking-works/samepair-works.py.\n", picture_template())
    write_template(TEMPLATE, "// The same-pair board in world units: the choice buttons copied from the hidden Choice to the places of a "
                   "layout of up to 4 by 2, each a picture on a plate in a frame that takes the key's colour, its name popping under it.\n"
                   "// Written by scripts/thinking-works/samepair-works.py.\n", template())
    # Every task draws from every pattern: a work scene shows each once before any twice.
    look_patterns = [r["a"] for r in load(MASTER / f"{LOOK_PATTERNS}.json")["m_all"]]
    for w, _, _, _, look, _, counts in LOOK_WORKS:
        save(MASTER / f"work_{w}.json", {"source": SOURCE + f": the tasks of {w} (ids 1-50): buttons and the patterns drawn from",
                                         "m_all": task_rows([(n, look_patterns) for n in counts])})
        write_template(TEMPLATE.parent / f"SelectSame{look}1.template.json", "// A same-form board in world units: the choice buttons copied "
                       "from the hidden Choice to the places of a layout of up to 4 by 2, each a hidden picture shown by its "
                       f"{look.lower()}.\n// Written by scripts/thinking-works/samepair-works.py.\n", look_template(look))
    write_kind_rows("chie_samepair.json", "The same-pair works: one key twice among keys shown once.\n"
                    "Written by scripts/thinking-works/samepair-works.py.", [KIND, SPRITE_KIND, LOOK_KIND, PICTURE_KIND, CONNECT_KIND, DRAG_KIND], rows())
    sprite_work = (SPRITE_WORK[0], *SPRITE_WORK[1:4], None, SPRITE_WORK[4], None)
    picture_work, connect_work, drag_work = (*PICTURE_WORK, None, None), (*CONNECT_WORK, None, None), (*DRAG_WORK, None, None)
    works = [(w, w, None, name, description, None, level)
             for w, name, description, level, _, _, _ in WORKS + [sprite_work] + LOOK_WORKS + [picture_work, connect_work, drag_work]]
    write_work_rows(works, CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
