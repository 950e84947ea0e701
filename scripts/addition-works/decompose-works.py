#!/usr/bin/env python3
"""Writes the task tables of the decomposition works, their work rows (Resources/Work/Rows/number_decompose.json)
and kind templates, and for those on screens of their own the catalogue, mission and title-voice rows. The
catalogue and missions of the works on the one-digit adapters (add-works.py's DECOMPOSE_WORKS) are
add-works.py's; run this first, then add-works.py.

    scripts/addition-works/decompose-works.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import add_voices, header_voice, script_module, title, write_kind_rows, write_template  # noqa: E402
from work_rows import ref  # noqa: E402

add = script_module(HERE / "add-works.py")

TEMPLATES = add.ROOT / "Resources/Work/Common/NumberDecompose"
# Every split has both parts from 1: a group with a part of 0 has nothing to drag, colour or count.
PROBLEMS = add.NO_ZERO_PROBLEMS

INK = [0.23, 0.25, 0.29, 1]


def text(name, position, size=10, rect=(2.4, 1.6), extra=()):
    # A numeral or sign that hops, shakes and turns red like the addition core's texts.
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": "", "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": 12},
        {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "UITweenJumpOneShot"}, *extra]}


def sign(name, position, value, size=8):
    node = text(name, position, size)
    node["components"][0]["m_text"] = value
    return node


def dots(name, position):
    return {"template": "Work/Common/NumberDot/NumberDotLayout", "name": name, "position": [position[0], position[1], 0], "scale": [1.6, 1.6, 1]}


def drop(name, position, size=(2.56, 2.56), scale=(1.0, 1.0)):
    return {"name": name, "position": [position[0], position[1], 0], "scale": [scale[0], scale[1], 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6},
        {"type": "BoxCollider2D", "m_size": list(size)}, {"type": "DropComponent"}]}


def card(path, widget, fields, plate, plate_children, size=None, scale=None):
    # A draggable card in the shape of Work/Common/Draggable's cards: a shadow that slides out while
    # the card is held and a plate (or picture) that carries the collider and the feedback.
    shadow = {"type": "SpriteRenderer", "m_sortingOrder": plate[0]["m_sortingOrder"] - 1, "m_color": [0, 0, 0, 0.3]}
    shadow.update({k: v for k, v in plate[0].items() if k in ("m_sprite", "m_drawMode", "m_size")})
    plate_name = "Plate" if size else "Sprite"
    node = {"name": path.rsplit("/", 1)[1], "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"},
        {"type": widget, "m_collider2D": {"node": f"{path}/{plate_name}", "component": "BoxCollider2D"},
         "m_dragComponent": {"node": path, "component": "DragComponent"}, "m_sortingGroup": {"node": path, "component": "SortingGroup"},
         "m_tweenSpriteCorrect": {"node": f"{path}/{plate_name}", "component": "TweenSpriteCorrect"}, **fields}],
        "children": [
        {"name": "Shadow", "components": [
            shadow, {"type": "DragShadow", "m_spriteRenderer": {"node": f"{path}/Shadow", "component": "SpriteRenderer"}},
            {"type": "TweenFadeOutOneShot"}]},
        {"name": plate_name, "components": [*plate, {"type": "BoxCollider2D", "m_size": list(size or (1.6, 1.6))}, {"type": "TweenSpriteCorrect"}],
         "children": plate_children}]}
    if scale:
        node["scale"] = [scale, scale, 1]
    return node


def plate(size, order=21):
    return {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size),
            "m_color": [1, 1, 1, 1], "m_sortingOrder": order}


def number_card(path):
    # A numeral card; its numeral hops in the replays.
    return card(path, "DraggableNumberCard", {"m_numberText": {"node": f"{path}/Plate/Number", "component": "TextMesh"}}, [plate((2.2, 2.2))], [
        {"name": "Number", "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": 10, "m_color": [0.2, 0.35, 0.7, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_rectSize": [2.2, 2.2], "m_sortingOrder": 22},
            {"type": "UITweenJumpOneShot"}]}], size=(2.2, 2.2))



# The missing part: the total and the given part over their dots, the gap after the and sign, and
# the two cards below.
DECOMPOSE_12 = {
    "name": "NumberDecompose12",
    "components": [{
        "type": "NumberDecompose12Controller",
        "m_dropComponent": ref("Gap", "DropComponent"),
        "m_totalNumberText": ref("Total"), "m_totalNumberDotLayout": ref("TotalDots", "NumberDotLayout"),
        "m_leftNumberText": ref("Left"), "m_leftNumberDotLayout": ref("LeftDots", "NumberDotLayout"),
        "m_equalText": ref("Equal"), "m_andText": ref("And"),
        "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"),
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_numberButtonLayoutSpacings": [3.2, 3.2]}],
    "children": [
        text("Total", (-5.4, 2.2)), dots("TotalDots", (-5.4, 0.7)),
        sign("Equal", (-3.0, 2.2), "は"),
        text("Left", (-0.6, 2.2)), dots("LeftDots", (-0.6, 0.7)),
        sign("And", (1.8, 2.2), "と"),
        drop("Gap", (4.4, 2.2), (2.56, 2.56), (1.0, 1.0)),
        {"name": "Cards", "position": [0, -2.6, 0], "children": [number_card("Cards/CardSource")]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}

def checkmark(scale=0.5):
    return {"name": "Checkmark", "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def sprite_card(path, scale):
    # A picture card without its label.
    return card(path, "DraggableSpriteCard", {
        "m_spriteRenderer": {"node": f"{path}/Sprite", "component": "SpriteRenderer"},
        "m_boxCollider2D": {"node": f"{path}/Sprite", "component": "BoxCollider2D"},
        "m_dragShadow": {"node": f"{path}/Shadow", "component": "DragShadow"}},
        [{"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 21}], [], scale=scale)


def box(name, position):
    # A box of two rows of five places, its checkmark on the corner.
    node = drop(name, position, (2.56, 2.56), (3.0, 1.3))
    node["children"] = [{**checkmark(0.25), "position": [1.15, 0.95, 0]}]
    return node


# Two boxes: the pictures on top are dragged into the boxes until each holds its number.
DECOMPOSE_3 = {
    "name": "NumberDecompose3",
    "components": [{
        "type": "NumberDecompose3Controller",
        "m_totalCountParent": ref("Cards"), "m_spriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"),
        "m_dropComponents": [ref("Box0", "DropComponent"), ref("Box1", "DropComponent")],
        "m_numberTexts": [ref("Number0"), ref("Number1")],
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_spriteCardLayoutSpacings": [3.4, 3.4]}],
    "children": [
        {"name": "Cards", "position": [0, 2.8, 0], "scale": [0.44, 0.44, 1], "children": [sprite_card("Cards/CardSource", None)]},
        box("Box0", (-4.0, -1.2)), box("Box1", (4.0, -1.2)),
        text("Number0", (-4.0, -3.6)), text("Number1", (4.0, -3.6)),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}

def picture_source(name="PictureSource"):
    # A counted picture of the shared catalogue; it hops and shakes with the answer.
    return {"template": "Work/Common/Counting/CountedPicture", "name": name, "active": False, "components": [{"type": "TweenSpriteCorrect"}]}


def kind_box(name, position):
    # A box with the picture of the kind it counts above it.
    node = drop(name, position, (2.56, 2.56), (1.0, 1.0))
    return node, {"name": f"{name}Mark", "position": [position[0], position[1] + 1.9, 0], "scale": [0.45, 0.45, 1],
                  "components": [{"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 5}]}


# Two kinds mixed on the left, a box for each kind on the right, the three cards below the boxes.
DECOMPOSE_14 = {
    "name": "NumberDecompose14",
    "components": [{
        "type": "NumberDecompose14Controller",
        "m_spriteButtonParent": ref("Pictures"), "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_spriteRenderers": [ref("Box0Mark", "SpriteRenderer"), ref("Box1Mark", "SpriteRenderer")],
        "m_dropComponents": [ref("Box0", "DropComponent"), ref("Box1", "DropComponent")],
        "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"),
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_spriteButtonLayoutSpacing": [2.4, 2.4], "m_numberCardLayoutSpacings": [2.6, 2.6]}],
    "children": [
        {"name": "Pictures", "position": [-3.8, 0.6, 0], "scale": [0.55, 0.55, 1], "children": [picture_source()]},
        *kind_box("Box0", (2.4, 1.6)), *kind_box("Box1", (5.6, 1.6)),
        {"name": "Cards", "position": [4.0, -2.5, 0], "children": [number_card("Cards/CardSource")]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}

GROUP_SCALE = 0.5
GROUP_X = (-6.0, -1.6, 2.8)


def group(name, x):
    return {"name": name, "position": [x, 1.5, 0], "scale": [GROUP_SCALE, GROUP_SCALE, 1]}


# The total and its two parts as picture groups with a slot under each, the signs between them and
# the column of numeral cards on the right.
DECOMPOSE_13 = {
    "name": "NumberDecompose13",
    "components": [{
        "type": "NumberDecompose13Controller",
        "m_spriteParents": [ref("Group0"), ref("Group1"), ref("Group2")],
        "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
        "m_dropComponents": [ref("Slot0", "DropComponent"), ref("Slot1", "DropComponent"), ref("Slot2", "DropComponent")],
        "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"),
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_equalText": ref("Equal"), "m_andText": ref("And"), "m_leftRightSpriteButtonParent": ref("Gathered"),
        "m_spriteButtonLayoutSpacings": [1.8, 1.8], "m_numberCardLayoutSpacings": 2.5}],
    "children": [
        {**picture_source(), "scale": [GROUP_SCALE, GROUP_SCALE, 1]},
        *[group(f"Group{i}", x) for i, x in enumerate(GROUP_X)],
        *[drop(f"Slot{i}", (x, -2.1), (2.56, 2.56), (1.0, 1.0)) for i, x in enumerate(GROUP_X)],
        sign("Equal", (-3.8, 1.5), "は"), sign("And", (0.6, 1.5), "と"),
        {"name": "Gathered", "position": [0.6, 1.5, 0], "scale": [GROUP_SCALE, GROUP_SCALE, 1]},
        {"name": "Cards", "position": [6.9, 0.2, 0], "children": [number_card("Cards/CardSource")]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}

ROW_SCALE = 0.55


def answer_row(name, y):
    # One answer row on a plate that takes the tap; its pictures and sign are laid out under Base.
    base = f"{name}/Base"
    source = picture_source()
    source["overrides"] = [{"path": "", "component": "BoxCollider2D", "enabled": False}]
    return {"name": name, "position": [0, y, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [16.4, 2.1],
         "m_color": [1, 1, 1, 1], "m_sortingOrder": -4},
        {"type": "BoxCollider2D", "m_size": [16.4, 2.1]}, {"type": "ButtonEvent"},
        {"type": "NumberDecompose1AnswerButton", "m_spriteButtonSource": ref(f"{base}/PictureSource", "SpriteButtonWithNumberSimple"),
         "m_andText": ref(f"{base}/And"), "m_button": ref(name, "ButtonEvent"), "m_base": ref(base)}],
        "children": [
            {"name": "Base", "scale": [ROW_SCALE, ROW_SCALE, 1], "children": [source, sign("And", (0, 0), "と", 14)]},
            {**checkmark(0.35), "position": [7.5, 0.55, 0]}]}


# A two-colour group on top and the two answer rows under it.
DECOMPOSE_1 = {
    "name": "NumberDecompose1",
    "components": [{
        "type": "NumberDecompose1Controller",
        "m_spriteButtonSource": ref("Group/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_answerButtons": [ref("Row0", "NumberDecompose1AnswerButton"), ref("Row1", "NumberDecompose1AnswerButton")],
        "m_sampleSpriteButtonLayoutSpacing": [2.4, 2.6], "m_choiceSpriteButtonLayoutSpacing": 2.4, "m_maxColumn": 10, "m_maxRow": 2}],
    "children": [
        {"name": "Group", "position": [0, 2.3, 0], "scale": [ROW_SCALE, ROW_SCALE, 1], "children": [picture_source()]},
        answer_row("Row0", -1.0), answer_row("Row1", -3.5),
    ]}

# Layouts the colour screen draws that the common table lacked: nine in two rows.
LAYOUTS = [
    ("9_5_4", [(x, 0.5) for x in (-2, -1, 0, 1, 2)] + [(x, -0.5) for x in (-1.5, -0.5, 0.5, 1.5)]),
    ("9_4_5", [(x, 0.5) for x in (-1.5, -0.5, 0.5, 1.5)] + [(x, -0.5) for x in (-2, -1, 0, 1, 2)]),
]
LAYOUT_LETTERS = [chr(c) for c in range(ord("e"), ord("z") + 1)] + ["a4", "a5"]


def layout_row(name, places):
    row = {"a": len(places), "b": name, "c": max(sum(1 for _, y in places if y == level) for level in {y for _, y in places}),
           "d": len({y for _, y in places})}
    flat = [v for place in places for v in place] + [0.0] * (len(LAYOUT_LETTERS) - 2 * len(places))
    row.update({letter: float(v) for letter, v in zip(LAYOUT_LETTERS, flat)})
    return row

def picture_card(path):
    # A card of pictures (DraggableNumberSpriteCard) in five columns, its pictures without colliders.
    return card(path, "DraggableNumberSpriteCard", {
        "m_spriteButtonParent": {"node": f"{path}/Plate/Pictures"},
        "m_spriteButtonSource": {"node": f"{path}/Plate/Pictures/Source", "component": "SpriteButtonWithNumberSimple"},
        "m_layoutSpacing": [0.7, 0.75], "m_column": 5}, [plate((3.8, 2.1), -1), {"type": "UITweenJumpOneShot"}], [
        {"name": "Pictures", "children": [
            {"template": "Work/Common/Counting/CountedPicture", "name": "Source", "active": False, "scale": [0.26, 0.26, 1],
             "overrides": [{"path": "", "component": "BoxCollider2D", "enabled": False}]}]}], size=(3.8, 2.1))


# The numerals of the total and its parts with a slot under each, the signs between them and the
# column of picture cards on the right; the parts gather under the frame between the slots.
DECOMPOSE_11 = {
    "name": "NumberDecompose11",
    "components": [{
        "type": "NumberDecompose11Controller",
        "m_numberTexts": [ref("Number0"), ref("Number1"), ref("Number2")],
        "m_dropComponents": [ref("Slot0", "DropComponent"), ref("Slot1", "DropComponent"), ref("Slot2", "DropComponent")],
        "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberSpriteCard"),
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_equalText": ref("Equal"), "m_andText": ref("And"), "m_leftRightSpriteButtonParent": ref("Gathered"), "m_numberCardLayoutSpacings": 2.5}],
    "children": [
        *[text(f"Number{i}", (x, 2.2)) for i, x in enumerate(GROUP_X)],
        *[drop(f"Slot{i}", (x, -1.4), (2.56, 2.56), (1.55, 0.9)) for i, x in enumerate(GROUP_X)],
        sign("Equal", (-3.8, 2.2), "は"), sign("And", (0.6, 2.2), "と"),
        {"name": "Gathered", "position": [0.6, 0.5, 0], "children": [
            {"name": "Frame", "scale": [0.7, 0.4, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberAddition/gather_frame", "m_color": [1, 1, 1, 0], "m_sortingOrder": -5},
                {"type": "TweenFadeInOneShot"}]}]},
        {"name": "Cards", "position": [7.2, 0.2, 0], "children": [picture_card("Cards/CardSource")]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}


@dataclass(frozen=True)
class ScreenWork:
    """A decomposition work on a screen of its own: its controller (the kind and template name), task table and template body."""
    work_id: str
    controller: str
    tasks: str
    title: str
    description: str
    voice: int
    body: dict


OWN_WORKS = [
    ScreenWork("number_decompose_11", "NumberDecompose11", add.DECOMPOSE_2_TASKS, "すうじに\nあう  かず",
     "すうじに  あう  かずの  カードを  じゅんばんに  うごかそう", 406, DECOMPOSE_11),
    ScreenWork("number_decompose_1", "NumberDecompose1", add.DECOMPOSE_1_TASKS, "いろで\nわけよう",
     "2つの  いろの  なかまを  いろで  わけると  いくつと  いくつに  なるかな", 404, DECOMPOSE_1),
    ScreenWork("number_decompose_13", "NumberDecompose13", add.DECOMPOSE_2_TASKS, "かずに\nあう  すうじ",
     "えの  かずに  あう  すうじの  カードを  じゅんばんに  うごかそう", 408, DECOMPOSE_13),
    ScreenWork("number_decompose_14", "NumberDecompose14", add.DECOMPOSE_2_TASKS, "2しゅるいを\nかぞえよう",
     "まざった  2しゅるいの  えを  かぞえて  カードを  うごかそう", 409, DECOMPOSE_14),
    ScreenWork("number_decompose_3", "NumberDecompose3", add.DECOMPOSE_1_TASKS, "ふたつの\nはこに  わけよう",
     "えを  うごかして  ふたつの  はこに  かずの  とおりに  わけよう", 405, DECOMPOSE_3),
    ScreenWork("number_decompose_12", "NumberDecompose12", add.DECOMPOSE_2_TASKS, "たりない\nかずは  どれ",
     "その  かずを  ふたつに  わけた  たりない  ほうの  カードを  うごかそう", 407, DECOMPOSE_12),
]


# The work rows (Resources/Work/Rows/number_decompose.json): each screen of its own is the kind of its
# work's row; the works on the one-digit adapters are rows of one controller, a kind per layout (its
# template holds the layout's adapter and screen). A row names its tables; the screens fill the values
# of their titles; the equals and and signs say the row's voices.
ROWS_FILE = "number_decompose.json"
SIGN_VOICES = {"equal_voice": "common/041_common.ogg", "and_voice": "common/042_common.ogg"}
SPLIT_TABLES = {"tasks": "WorkNumberDeconstructNew1Master or WorkNumberDeconstructNew2Master, by task_rows",
                "splits": "WorkNumberAddition1PatternMaster"}


def kazu_header(words):
    return header_voice(words, "work_header_kazu_1")


# controller -> (what it is, task row class, sign voices it says, title values, the row's title)
OWN_KINDS = {
    "NumberDecompose1": ("Tap the row that splits a group of one thing in two colours by colour ({thing}: the first colour).",
                         "WorkNumberDeconstructNew1Master", ["and_voice"], ["thing"],
                         title("{thing}を  <style=em>いろ</style>で  わけると\n<style=em>いくつと  いくつ</style>に  なるかな？", "{thing}", kazu_header("を  いろで  わけると  いくつと  いくつに  なるかな"))),
    "NumberDecompose3": ("Drag the pictures into two boxes of the two parts ({thing}, {left}, {right}).",
                         "WorkNumberDeconstructNew1Master", [], ["thing", "left", "right"],
                         title("{thing}の  かずが  {left|em} と  {right|em} になるように\n<style=em>ゆびで  うごかしてね</style>",
                               "{thing}", kazu_header("の  かずが"), "{left}", SIGN_VOICES["and_voice"], "{right}", kazu_header("に  なるように  ゆびで  うごかしてね"))),
    "NumberDecompose11": ("Picture cards onto the numerals of the total and its parts, in column order.",
                          "WorkNumberDeconstructNew2Master", ["equal_voice", "and_voice"], [],
                          title("すうじに  あう  かずを  <style=em>ゆびで  うごかしてね</style>", kazu_header("すうじに  あう  かずを  ゆびで  うごかしてね"))),
    "NumberDecompose12": ("Drop the card of the missing part ({total}: the total).",
                          "WorkNumberDeconstructNew2Master", ["equal_voice", "and_voice"], ["total"],
                          title("{total|em} は  <style=em>いくつと  いくつ</style>に  わけられるかな？", "{total}", header_voice("{は}  いくつと  いくつに  わけられるかな", "work_header"))),
    "NumberDecompose13": ("Numeral cards onto the picture groups of the total and its parts, in column order.",
                          "WorkNumberDeconstructNew2Master", ["equal_voice", "and_voice"], [],
                          title("かずに  あう  すうじを  <style=em>ゆびで  うごかしてね</style>", kazu_header("かずに  あう  すうじを  ゆびで  うごかしてね"))),
    "NumberDecompose14": ("Count two kinds of pictures mixed in one grid and drop their cards.",
                          "WorkNumberDeconstructNew2Master", [], [],
                          title("えに  あう  かずを  <style=em>ゆびで  うごかしてね</style>", kazu_header("えに  あう  かずを  ゆびで  うごかしてね"))),
}
# layout -> what its screen does (add-works.py's DECOMPOSE_WORKS name the works and their layouts)
SPLIT_LAYOUTS = {
    17: "The total split on the counter screen: the child counts the second part up or down.",
    19: "The total split on the choice screen: the child picks the second part.",
    20: "The group of the total split on the choice screen: the child picks the second part.",
    40: "The total split on the writing screen: the child writes the missing part.",
}


def split_kind(layout):
    return f"NumberDecomposeCore{layout}"


def split_template(layout):
    adapter = f"NumberAddition1Digit{layout}Controller"
    return {
        "name": split_kind(layout),
        "components": [
            {"type": "NumberDecomposeSplitController", "m_coreController": {"node": "", "component": adapter}},
            {"type": adapter, "m_coreController": {"node": "Core", "component": f"NumberAdditionCore{layout}Controller"}},
        ],
        "children": [{"template": f"Work/Common/NumberAddition/NumberAdditionCore{layout}", "name": "Core"}],
    }


def write_rows():
    kinds, rows = [], []
    for layout, comment in SPLIT_LAYOUTS.items():
        kinds.append({"kind": split_kind(layout), "comment": comment, "template": f"Work/Common/NumberDecompose/{split_kind(layout)}",
                      "params": {"task_rows": {"type": "choice", "choices": ["one_group", "cards_and_boxes"]}}, "tables": SPLIT_TABLES})
    for w in add.DECOMPOSE_WORKS:
        work_id, controller, layout, tasks = w.work_id, w.controller, w.layout, w.tables
        task_rows = "one_group" if tasks == add.DECOMPOSE_1_TASKS else "cards_and_boxes"
        rows.append({"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": split_kind(layout), "params": {"task_rows": task_rows},
                     "tables": {"tasks": tasks, "splits": PROBLEMS}})
    for w in OWN_WORKS:
        work_id, controller, tasks = w.work_id, w.controller, w.tasks
        comment, task_class, signs, values, row_title = OWN_KINDS[controller]
        kind = {"kind": controller, "comment": comment, "template": f"Work/Common/NumberDecompose/{controller}",
                "tables": {"tasks": task_class, "splits": "WorkNumberAddition1PatternMaster"}}
        if signs:
            kind["params"] = {name: {"type": "string"} for name in signs}
        if values:
            kind["title"] = {"values": values}
        kinds.append(kind)
        row = {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": controller}
        if signs:
            row["params"] = {name: SIGN_VOICES[name] for name in signs}
        row.update({"tables": {"tasks": tasks, "splits": PROBLEMS}, "title": row_title})
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The decomposition works as rows: a kind per screen of their own, and one controller on the one-digit\n"
                               "addition screens, a kind per layout. Written by scripts/addition-works/decompose-works.py.", kinds, rows)


def main():
    tables = [
        (add.DECOMPOSE_1_TASKS, "the tasks of the split works that show one group (variants 1 to 5)"),
        (add.DECOMPOSE_2_TASKS, "the tasks of the split works with cards and boxes (variants 11 to 15)"),
    ]
    for path, what in tables:
        add.save(add.ROOT / "Resources" / f"{path}.json", {
            "source": f"written for this project: {what}; mission n of ten asks totals from 2 to 10 that rise with n, "
                      "the last three missions mixing them (ids 1-50)",
            "m_all": add.task_rows(add.ONE_DIGIT_TOTALS, False)})
    layouts = add.load(add.MASTER / "common_layout.json")
    layouts["m_all"] = add.replace_rows(layouts["m_all"], [layout_row(name, places) for name, places in LAYOUTS], "b", {n for n, _ in LAYOUTS})
    add.save(add.MASTER / "common_layout.json", layouts)
    if not OWN_WORKS:
        return
    for w in OWN_WORKS:
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/addition-works/decompose-works.py.\n"
        write_template(TEMPLATES / f"{w.controller}.template.json", head, w.body)
    for layout in SPLIT_LAYOUTS:
        head = (f"// The decomposition kind on layout {layout}: the controller draws the split, the adapter makes the choices, the\n"
                f"// addition screen lays it out and takes the answer. Written by scripts/addition-works/decompose-works.py.\n")
        write_template(TEMPLATES / f"{split_kind(layout)}.template.json", head, split_template(layout))
    write_rows()

    # The works are rows of number_decompose.json (write_rows): no pattern rows.
    row_of = add.stored_levels()
    add.write_works([add.record(w.work_id, None, w.title, w.description, w.voice, add.level(w.work_id, w.tasks, row_of(w.work_id)))
                     for w in OWN_WORKS])


if __name__ == "__main__":
    main()
