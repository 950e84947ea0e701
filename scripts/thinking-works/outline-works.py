#!/usr/bin/env python3
"""Writes the outline works: a picture's outline drawn as a coloured line, matched with a picture of the
same shape. outline_same_1 to _3 are rows of the one outline-same kind (same or different buttons, drag
the matching card, turn the cards and drag); outline_part_1, the row of the outline-part kind, lays the
outline of one thing of a scene back onto it. Their task tables, the pairs of pictures of similar shape
(work_shadow_same_1_pattern), the scenes and their parts (work_shadow_part_1_pattern, from
scripts/picture-maker/outline_parts.py, which make-catalogue.py draws), the screens' templates
(Resources/Work/Common/OutlineSame/, .../OutlinePart/), their rows in Resources/Work/Rows/chie_outline.json,
missions, catalogue rows, menu folder and title voices. Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/outline-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parent / "picture-maker"))
sys.dont_write_bytecode = True
import outline_parts  # noqa: E402
from work_rows import MASTER, ROOT, add_voices, header_voice, plain, save, script_module, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/outline-works.py"
FOLDER = "thinking_outline"
FOLDER_TITLE = "せんの\nかたち"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/OutlineSame"

# The header voices of these screens, at the numbers their titles are known by: written once, then found
# by their words like every header voice.
HEADER_VOICES = {
    "work_header_2/407_work_header_2": "せんと  おなじ  かたち  かな？",
    "work_header_2/408_work_header_2": "せんと  おなじ  かたちの  ものを  ゆびで  うごかしてね",
    "work_header_2/411_work_header_2": "えを  まわして  せんと  おなじ  かたちに  なるものを  ゆびで  うごかしてね",
    "work_header_2/467_work_header_2": "せんを  おなじ  かたちの  ものに  うごかしてね",
}
PART_TITLE = "せんを  <style=em>おなじ  かたち</style>の  ものに  うごかしてね"
PART_WORK = ("outline_part_1", "せんを\nえに  あわせよう", "えの  なかの  おなじ  かたちの  ところに  せんを  うごかそう", 2)
TITLES = {
    "buttons": "せんと  <style=em>おなじ  かたち</style>  かな？",
    "drag": "せんと  <style=em>おなじ  かたち</style>の  ものを\nゆびで  うごかしてね",
    "rotate": "えを  <style=em>まわして</style>  せんと  <style=em>おなじ\nかたち</style>に  なるものを  ゆびで  うごかしてね",
}

# id, answer, menu title, description, level.
SAME_WORKS = [
    ("outline_same_1", "buttons", "せんと\nおなじ  かたち", "えと  せんが  おなじ  かたちか  ちがう  かたちか  こたえよう", 2),
    ("outline_same_2", "drag", "せんに\nあう  え", "せんと  おなじ  かたちの  えを  ゆびで  うごかそう", 2),
    ("outline_same_3", "rotate", "まわして\nせんに  あわせよう", "えを  まわして  せんと  おなじ  かたちの  えを  うごかそう", 3),
]

# Pairs of pictures of similar shape: the look-alike groups of the memory works (one kind of thing, much
# the same outline, yet no two of one outline), two pairs a group.
LOOK_ALIKES = script_module(HERE / "memory-curtain-works.py").LOOK_ALIKES
# Scale of the pictures and outlines on the button screen, on the two card screens, and the card columns.
SCALE1, SCALE2, COLUMN2, SCALE3, COLUMN3 = 1.0, 1.0, 2, 1.0, 2
# Outline colours: red, green, blue, orange, purple, pink, brown.
OUTLINE_COLOURS = [1, 2, 3, 5, 8, 10, 11]


def pairs():
    return [pair for group in LOOK_ALIKES for pair in (group[:2], group[2:])]


def pattern_rows():
    return [{"a": n, "b": a, "c": b, "d": SCALE1, "e": SCALE2, "f": COLUMN2, "g": SCALE3, "h": COLUMN3}
            for n, (a, b) in enumerate(pairs(), start=1)]


def task_rows(pattern_count):
    # Every task draws from every pair; the scene never shows one pair twice.
    ids = list(range(1, pattern_count + 1))
    return [{"a": t, "b": ids} for m in range(1, 11) for t in task_ids(m)]


# --- the templates ------------------------------------------------------------------------------------
INK = [0.23, 0.25, 0.29, 1]
CREAM = [0.97, 0.96, 0.92, 1]
PLATE = 4.6
PICTURE_SCALE = 1.2
LINE_WIDTH = 0.1
SIDE_X = 3.8
ROW_Y = 0.5


def panel(name, size, color, order, position=(0, 0)):
    return {"name": name, "position": [*position, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}]}


def text(words, size, rect, order):
    return {"type": "TextMesh", "m_text": words, "m_font": "NotoSansCJK-Bold", "m_fontSize": size, "m_color": INK,
            "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect),
            "m_sortingOrder": order}


def checkmark(position, scale=0.5):
    return {"name": "Checkmark", "active": False, "position": [*position, 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def outline(x, drop):
    """The outline holder: a plate, the scalable line (its spline beside it, in the picture's units) and, on
    the card screens, the drop target."""
    children = [panel("Plate", (PLATE, PLATE), CREAM, 1),
                {"name": "Scale", "components": [{"type": "SetLocalScaleComponent"}], "children": [
                    {"name": "Line", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [
                        {"type": "SplineContainer"},
                        {"type": "LineRenderer", "m_useWorldSpace": False, "m_loop": True, "m_startWidth": LINE_WIDTH, "m_endWidth": LINE_WIDTH,
                         "m_numCapVertices": 2, "m_sortingOrder": 8}]}]}]
    if drop:
        children.append({"name": "Drop", "components": [{"type": "BoxCollider2D", "m_size": [PLATE - 0.6, PLATE - 0.6]}, {"type": "DropComponent"}]})
    return {"name": "Outline", "position": [x, ROW_Y, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": children}


def outline_fields():
    return {"m_splineContainer": ref("Outline/Scale/Line", "SplineContainer"), "m_lineRenderer": ref("Outline/Scale/Line", "LineRenderer"),
            "m_outlineParent": ref("Outline"), "m_segments": 192, "m_colorTypes": OUTLINE_COLOURS}


def sample():
    path = "Sample"
    return {"name": path, "position": [-SIDE_X, ROW_Y, 0], "components": [
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"), "m_spriteRenderer": ref(f"{path}/Scale/Picture", "SpriteRenderer"),
         "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [PLATE - 0.4, PLATE - 0.4]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            panel("Plate", (PLATE, PLATE), CREAM, 1),
            {"name": "Scale", "components": [{"type": "SetLocalScaleComponent"}], "children": [
                {"name": "Picture", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]},
            {"name": "Label", "position": [0, -PLATE / 2 + 0.45, 0], "components": [
                text("", 5.5, (4.4, 1.0), 12), {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]}]}


def answer(name, component, words, x):
    path = f"Answers/{name}"
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"}, {"type": component, "m_button": ref(path, "ButtonEvent")},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     {"name": "Label", "components": [text(words, 7, (3.6, 1.6), 12)]},
                     checkmark((1.6, 0.6), 0.4)]}


def buttons_template():
    controller = {"type": "OutlineSameController", **outline_fields(),
                  "m_sampleSpriteButton": ref("Sample", "SpriteButton"),
                  "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton"),
                  "m_tweenFadeInOneShot": ref("Together", "TweenFadeInOneShot"),
                  "m_setLocalScaleComponents": [ref("Sample/Scale", "SetLocalScaleComponent"), ref("Outline/Scale", "SetLocalScaleComponent")]}
    together = {"name": "Together", "position": [0, ROW_Y, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [PLATE + 0.6, PLATE + 0.6],
         "m_color": [1.0, 0.86, 0.45, 0], "m_sortingOrder": 0}, {"type": "TweenFadeInOneShot"}]}
    return {"name": "OutlineSame_buttons", "components": [controller], "children": [
        together, sample(), outline(SIDE_X, False),
        {"name": "Answers", "position": [0, -3.4, 0],
         "children": [answer("Same", "SameButton", "おなじ", -2.4), answer("Different", "DifferentButton", "ちがう", 2.4)]}]}


def card_source(scale=PICTURE_SCALE):
    """A picture card: the scalable node, the hop (above the turn, so the card hops up however it is turned), the node
    the rotate button turns, and under it the shadow and the picture."""
    path = "Cards/CardSource"
    hop = f"{path}/Scale/Hop"
    turn = f"{hop}/Turn"
    return {"name": "CardSource", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"},
        {"type": "DraggableSpriteCard", "m_collider2D": ref(f"{turn}/Sprite", "BoxCollider2D"), "m_dragComponent": ref(path, "DragComponent"),
         "m_sortingGroup": ref(path, "SortingGroup"), "m_tweenSpriteCorrect": ref(hop, "TweenSpriteCorrect"),
         "m_spriteRenderer": ref(f"{turn}/Sprite", "SpriteRenderer"), "m_boxCollider2D": ref(f"{turn}/Sprite", "BoxCollider2D"),
         "m_dragShadow": ref(f"{turn}/Shadow", "DragShadow")}],
        "children": [{"name": "Scale", "scale": [scale, scale, 1], "components": [{"type": "SetLocalScaleComponent"}], "children": [
            {"name": "Hop", "components": [{"type": "TweenSpriteCorrect"}], "children": [
                {"name": "Turn", "components": [{"type": "SetLocalEulerAngleZComponent"}], "children": [
                    {"name": "Shadow", "components": [
                        {"type": "SpriteRenderer", "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
                        {"type": "DragShadow", "m_spriteRenderer": ref(f"{turn}/Shadow", "SpriteRenderer")}]},
                    {"name": "Sprite", "components": [
                        {"type": "SpriteRenderer", "m_sortingOrder": 21}, {"type": "BoxCollider2D", "m_size": [2.6, 2.6]}]}]}]}]}]}


def cards_template(answer_name):
    rotate = answer_name == "rotate"
    controller = {"type": "OutlineSameController", **outline_fields(),
                  "m_draggableSpriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"),
                  "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_dropComponent": ref("Outline/Drop", "DropComponent"),
                  "m_setLocalScaleComponent": ref("Outline/Scale", "SetLocalScaleComponent"), "m_spriteEntityLayoutSpacing": [4.0, 4.0]}
    children = [outline(-SIDE_X, True), checkmark((-SIDE_X + 1.8, ROW_Y - 1.8), 0.55),
                {"name": "Cards", "position": [SIDE_X, ROW_Y, 0], "children": [card_source()]}]
    if rotate:
        controller.update({"m_rotateButton": ref("Rotate", "ButtonEvent"), "m_rotateDuration": 0.375, "m_rotateEase": 9})
        children.append({"name": "Rotate", "position": [SIDE_X, -3.4, 0], "components": [
            {"type": "BoxCollider2D", "m_size": [3.8, 1.5]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
            "children": [panel("Panel", (3.8, 1.5), [0.99, 0.82, 0.5, 1], 5), {"name": "Label", "components": [text("まわす", 7, (3.6, 1.4), 12)]}]})
    else:
        controller["m_dragTutorial"] = ref("DragTutorial", "DragTutorial")
        children.append({"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"})
    return {"name": f"OutlineSame_{answer_name}", "components": [controller], "children": children}


def write_templates():
    head = "// An outline-same screen in world units: {}. Written by scripts/thinking-works/outline-works.py.\n"
    write_template(TEMPLATES / "OutlineSame_buttons.template.json", head.format("the picture at the left, its outline or another's at the right, "
                   "the same and the different button below"), buttons_template())
    write_template(TEMPLATES / "OutlineSame_drag.template.json", head.format("the outline at the left, the two cards at the right, copied "
                   "from the hidden CardSource"), cards_template("drag"))
    write_template(TEMPLATES / "OutlineSame_rotate.template.json", head.format("the turned outline at the left, the two cards at the right "
                   "and the rotate button below them"), cards_template("rotate"))


PART_TEMPLATES = ROOT / "Resources/Work/Common/OutlinePart"
PART_LINE = [0.9, 0.22, 0.21, 1]
ILLUSTRATION_SCALE = 1.5
ILLUSTRATION_X, CARD_X = -3.2, 5.0


def part_template():
    """The illustration at the left (the drop target moved onto the part, the hop node around both), the card
    of lines at the right on a plate of its own (the plate stays when the card goes)."""
    card = "Card"
    controller = {"type": "OutlinePart1Controller", "m_illustrationSpriteRenderer": ref("Correct/Illustration", "SpriteRenderer"),
                  "m_draggableSpriteCard": ref(card, "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_dropComponent": ref("Correct/Illustration/Drop", "DropComponent"),
                  "m_tweenSpriteCorrect": ref("Correct", "TweenSpriteCorrect"),
                  "m_splineContainerSource": ref(f"{card}/Lines/SplineSource", "SplineContainer"),
                  "m_lineRendererSource": ref(f"{card}/Lines/LineSource", "LineRenderer"), "m_segments": 192}
    size = outline_parts.SIZE / outline_parts.PIXELS_PER_UNIT * ILLUSTRATION_SCALE
    return {"name": "OutlinePart1", "components": [controller], "children": [
        {"name": "Correct", "position": [ILLUSTRATION_X, -0.3, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
            {"name": "Illustration", "scale": [ILLUSTRATION_SCALE, ILLUSTRATION_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}],
             "children": [{"name": "Drop", "components": [{"type": "BoxCollider2D", "m_size": [1.2, 1.2]}, {"type": "DropComponent"}]}]}]},
        checkmark((ILLUSTRATION_X + size / 2 - 0.3, -0.3 - size / 2 + 0.3), 0.6),
        panel("Tray", (4.8, 4.8), CREAM, 1, (CARD_X, -0.3)),
        {"name": card, "position": [CARD_X, -0.3, 0], "scale": [ILLUSTRATION_SCALE, ILLUSTRATION_SCALE, 1], "components": [
            {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"},
            {"type": "DraggableSpriteCard", "m_collider2D": ref(f"{card}/Sprite", "BoxCollider2D"), "m_dragComponent": ref(card, "DragComponent"),
             "m_sortingGroup": ref(card, "SortingGroup"), "m_tweenSpriteCorrect": ref(f"{card}/Sprite", "TweenSpriteCorrect"),
             "m_spriteRenderer": ref(f"{card}/Sprite", "SpriteRenderer"), "m_boxCollider2D": ref(f"{card}/Sprite", "BoxCollider2D"),
             "m_dragShadow": ref(f"{card}/Shadow", "DragShadow")}],
         "children": [
             {"name": "Shadow", "components": [{"type": "SpriteRenderer", "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
                                               {"type": "DragShadow", "m_spriteRenderer": ref(f"{card}/Shadow", "SpriteRenderer")}]},
             {"name": "Sprite", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 21}, {"type": "BoxCollider2D", "m_size": [2.4, 2.4]},
                                               {"type": "TweenSpriteCorrect"}]},
             {"name": "Lines", "children": [
                 {"name": "SplineSource", "active": False, "components": [{"type": "SplineContainer"}]},
                 {"name": "LineSource", "active": False, "components": [
                     {"type": "LineRenderer", "m_useWorldSpace": False, "m_loop": True, "m_startWidth": 0.08, "m_endWidth": 0.08,
                      "m_numCapVertices": 2, "m_startColor": PART_LINE, "m_endColor": PART_LINE, "m_sortingOrder": 22}]}]}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


# The shadow-part work's cards: the parts of the other scenes stand as its wrong cards, laid out in up
# to two columns and two rows beside the illustration.
PART_CARD_SPACING, PART_CARD_COLUMNS, PART_CARD_ROWS = 2.9, 2, 2


def part_rows():
    names = [(name, outline_parts.part_name(name, part)) for name, _, _, _, parts in outline_parts.SCENES for part in parts]
    rows = []
    for name, _, _, _, parts in outline_parts.SCENES:
        for part in parts:
            x, y = outline_parts.part_position(name, part)
            wrong = [other for scene, other in names if scene != name]
            rows.append({"a": len(rows) + 1, "b": outline_parts.DIRECTORY, "c": name, "d": outline_parts.part_name(name, part), "e": x, "f": y,
                         "g": wrong, "h": PART_CARD_SPACING, "i": PART_CARD_COLUMNS, "j": PART_CARD_ROWS})
    return rows


# --- rows ---------------------------------------------------------------------------------------------
SAME_KIND = {
    "kind": "OutlineSame",
    "comment": "A picture's outline drawn as a coloured line, matched with a picture of the same shape. answer: buttons (one picture "
               "beside one outline, the same or the different button), drag (two picture cards, the one the outline shows dragged onto "
               "it) or rotate (the outline turned by one to three quarter turns; the cards turned with the rotate button until they "
               "stand like it, then dragged). A wrong answer is a miss.",
    "template": "Work/Common/OutlineSame/OutlineSame_{answer}",
    "params": {"answer": {"type": "choice", "choices": ["buttons", "drag", "rotate"], "comment": "how the child answers, and so the screen"}},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkShadowSame1PatternMaster"},
    "title": {"values": []},
}
PATTERNS = "Master/work_shadow_same_1_pattern"
PART_KIND = {
    "kind": "OutlinePart",
    "comment": "An illustration and a card that carries the outline of one of its things, a line for each outline of the thing's own "
               "picture; the child drags the card onto that thing. Every drop on it is right.",
    "template": "Work/Common/OutlinePart/OutlinePart1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkShadowPart1PatternMaster"},
    "title": {"values": []},
}
PART_PATTERNS = "Master/work_shadow_part_1_pattern"


def same_rows():
    return [{"id": work_id, "name": f"{''.join(p.capitalize() for p in work_id.split('_'))}Controller", "kind": "OutlineSame",
             "params": {"answer": answer_name}, "tables": {"tasks": f"Master/work_{work_id}", "patterns": PATTERNS},
             "title": title(TITLES[answer_name], header_voice(plain(TITLES[answer_name])))}
            for work_id, answer_name, _, _, _ in SAME_WORKS] + [
        {"id": PART_WORK[0], "name": "OutlinePart1Controller", "kind": "OutlinePart", "params": {},
         "tables": {"tasks": f"Master/work_{PART_WORK[0]}", "patterns": PART_PATTERNS}, "title": title(PART_TITLE, header_voice(plain(PART_TITLE)))}]


def main():
    add_voices(HEADER_VOICES, replace=False)
    patterns = pattern_rows()
    save(MASTER / "work_shadow_same_1_pattern.json", {"source": SOURCE + ": pairs of catalogue pictures of one kind with much the same "
                                                      "outline, and the picture scale and card columns of each outline screen",
                                                      "m_all": patterns})
    for work_id, _, _, _, _ in SAME_WORKS:
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50), each drawing from every pair",
                                               "m_all": task_rows(len(patterns))})
    parts = part_rows()
    save(MASTER / "work_shadow_part_1_pattern.json", {"source": SOURCE + ": the scenes of scripts/picture-maker/outline_parts.py, one row a "
                                                      "part, with where the part's centre stands in its scene", "m_all": parts})
    save(MASTER / f"work_{PART_WORK[0]}.json", {"source": SOURCE + f": the tasks of {PART_WORK[0]} (ids 1-50), each drawing from every part",
                                                "m_all": task_rows(len(parts))})
    write_templates()
    write_template(PART_TEMPLATES / "OutlinePart1.template.json", "// The outline-part screen in world units: the illustration at the left, "
                   "the card of outline lines at the right.\n// Written by scripts/thinking-works/outline-works.py.\n", part_template())
    write_kind_rows("chie_outline.json", "The outline works: a picture's outline matched with a picture of the same shape.\n"
                    "Written by scripts/thinking-works/outline-works.py.", [SAME_KIND, PART_KIND], same_rows())
    works = [(w, w, None, t, d, None, level) for w, _, t, d, level in SAME_WORKS]
    works.insert(0, (PART_WORK[0], PART_WORK[0], None, *PART_WORK[1:3], None, PART_WORK[3]))
    write_work_rows(works, CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
