#!/usr/bin/env python3
"""Writes the works about pictures lying on top of each other: select_overlap_1 (three pictures in a pile,
tap the one at the bottom, in the middle or on top) and select_overlap_2 (drag the shape cards onto one
place in the order the title names, so that they pile up). Writes the task tables, the pile's picture sets
(work_select_overlap_1_pattern: each shape picture with its colour and the lowest layer it may lie at), the
two templates (Resources/Work/SelectOverlap<n>), the kinds and rows in Resources/Work/Rows/chie_select_overlap.json,
missions, catalogue rows, menu folder and the title voices (pinned at their numbers in select-overlap-voices.json).
scripts/generate.py thinking-works runs it.

    scripts/thinking-works/select-overlap-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/select-overlap-works.py"
VOICES = HERE / "select-overlap-voices.json"
ROWS_FILE = "chie_select_overlap.json"
FOLDER = "thinking_select_overlap"
FOLDER_TITLE = "かさなりを\nよく  みよう"
CATEGORY = "かたち"
SHAPES = load(MASTER / "shape_sprite.json")["m_all"]
PLAIN = [s for s in SHAPES if not s["b1"]]


def em(text):
    return f"<style=em>{text}</style>"


LAYER_TITLES = {"bottom": f"{em('いちばん  した')}に  あるものを  えらんでね",
                "middle": f"{em('まんなか')}に  あるものを  えらんでね",
                "top": f"{em('いちばん  うえ')}に  あるものを  えらんでね"}
ORDER_TITLE = f"{{order}}の  じゅんばんで\n{em('かさねてね')}"
ORDER_ENDING = "の  じゅんばんで  かさねてね"
# A shape's name is never broken over two lines (nor is it parted from its brackets); between two names the line may break.
SHAPE_FORM = "「<nobr>{shape}</nobr>」"

# The pile's picture sets. Set 1: round and full shapes, any at any layer. Set 2: all five shapes; a
# triangle never lies at the bottom and a star only on top, where their thin points still show.
SET_SHAPES = {1: {1: 0, 3: 0, 5: 0}, 2: {1: 0, 3: 0, 5: 0, 2: 1, 4: 2}}
SET_COLORS = {1: ["red", "blue", "yellow", "green", "orange", "purple", "pink"],
              2: ["red", "blue", "yellow", "green", "orange", "purple", "pink", "aqua", "brown", "gray"]}

# Per mission: (layers that may be asked, picture sets). The first missions ask only the bottom and the top.
PILE_MISSIONS = [([0, 2], [1]), ([0, 2], [1]), ([0, 2], [1, 2]), ([0, 1, 2], [1]), ([0, 1, 2], [1]), ([0, 1, 2], [1, 2]),
                 ([0, 1, 2], [2]), ([0, 1, 2], [1, 2]), ([0, 1, 2], [2]), ([0, 1, 2], [1, 2])]
# Per mission: the counts of shapes to pile.
STACK_MISSIONS = [[2], [2], [2, 3], [3], [3], [3, 4], [4], [4], [4, 5], [5]]


def color_of(shape):
    return shape["c"].split("_", 1)[1]


def pile_pictures():
    rows = []
    for type_id, shapes in SET_SHAPES.items():
        for s in PLAIN:
            if s["b"] in shapes and color_of(s) in SET_COLORS[type_id]:
                rows.append({"a": type_id, "b": s["a1"], "c": color_of(s), "d": shapes[s["b"]]})
    return rows


def pile_tasks():
    return [{"a": t, "b": layers, "c": sets} for m, (layers, sets) in enumerate(PILE_MISSIONS, start=1) for t in task_ids(m)]


def stack_tasks():
    ids = [s["a"] for s in PLAIN]
    return [{"a": t, "b": counts, "c": ids} for m, counts in enumerate(STACK_MISSIONS, start=1) for t in task_ids(m)]


def pile_title():
    return {case: title(text, header_voice(plain(text))) for case, text in LAYER_TITLES.items()}


def stack_title():
    return title(ORDER_TITLE, "{order}", header_voice(ORDER_ENDING))


PLATE = [1.0, 0.95, 0.82, 1]
BUTTON_PLATE = [0.93, 0.95, 0.98, 1]


def panel(size, color, order):
    return {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [size, size],
            "m_color": color, "m_sortingOrder": order}


def choice(name):
    path = f"Choices/{name}"
    return {"name": name, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": {"node": path, "component": "SpriteButton"},
         "m_scaleBase": {"node": f"{path}/ScaleBase"}},
        {"type": "SpriteButton", "m_spriteRenderer": {"node": f"{path}/ScaleBase/Picture", "component": "SpriteRenderer"},
         "m_button": {"node": path, "component": "ButtonEvent"}},
        {"type": "BoxCollider2D", "m_size": [2.9, 2.9]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "Plate", "components": [panel(2.9, BUTTON_PLATE, 0)]},
            {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}],
             "children": [{"name": "Picture", "scale": [0.9, 0.9, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]}]},
            {"name": "Checkmark", "active": False, "position": [1.0, 0.95, 0], "scale": [0.45, 0.45, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                            {"type": "TweenCheckmark"}]}]}


def pile_template():
    buttons = ["Choice1", "Choice2", "Choice3"]
    return {"name": "SelectOverlap1", "components": [
        {"type": "SelectOverlap1Controller", "m_sampleSpriteRendererSource": {"node": "Pile/Picture", "component": "SpriteRenderer"},
         "m_spriteButtons": [{"node": f"Choices/{b}", "component": "SpriteButtonWithCheckmark"} for b in buttons],
         "m_sampleLocalPositionDistance": 0.6, "m_sampleLocalAngles": [-24, -15, -6, 6, 15, 24]}],
        "children": [
            {"name": "Pile", "position": [-4.6, -0.3, 0], "children": [
                {"name": "Plate", "components": [panel(6.4, PLATE, -1)]},
                {"name": "Picture", "active": False, "scale": [1.5, 1.5, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 0}]}]},
            {"name": "Choices", "position": [3.9, -0.3, 0],
             "children": [dict(choice(b), position=[(i - 1) * 3.3, 0, 0]) for i, b in enumerate(buttons)]}]}


def stack_template():
    return {"name": "SelectOverlap2", "components": [
        {"type": "SelectOverlap2Controller", "m_dropComponent": {"node": "Pile/Place", "component": "DropComponent"},
         "m_spriteCardSource": {"node": "Cards/CardSource", "component": "DraggableSpriteCard"},
         "m_dragTutorial": {"node": "DragTutorial", "component": "DragTutorial"},
         "m_tweenCheckmark": {"node": "Pile/Checkmark", "component": "TweenCheckmark"},
         "m_layoutSpacing": 3.1, "m_maxColumnRowData": {"column": 3, "row": 2}, "m_excludeLayoutNames": ["4_2_2_a1", "4_2_2_a2"]}],
        "children": [
            # The placed cards lie at sorting orders 0 and up: the pile's plate and place stay under them.
            {"name": "Pile", "position": [-4.8, -0.3, 0], "children": [
                {"name": "Plate", "components": [panel(5.0, PLATE, -3)]},
                {"name": "Place", "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -2},
                    {"type": "BoxCollider2D", "m_size": [2.4, 2.4]}, {"type": "DropComponent"}]},
                {"name": "Checkmark", "active": False, "position": [1.6, -1.5, 0], "scale": [0.7, 0.7, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 40}, {"type": "TweenCheckmark"}]}]},
            {"name": "Cards", "position": [3.6, -0.3, 0], "children": [
                {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "CardSource", "active": False}]},
            {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


KINDS = [
    {"kind": "SelectOverlap1", "comment": "Three pictures in a pile, each pushed to its own side and turned; the child taps the button of the "
                                          "picture at the asked layer (title cases bottom, middle, top).",
     "template": "Work/SelectOverlap1", "tables": {"tasks": "WorkSelectOverlap1Master", "pictures": "WorkSelectOverlap1PatternMaster"},
     "title": {"cases": list(LAYER_TITLES)}},
    {"kind": "SelectOverlap2", "comment": "The title names shapes in an order ({order}: each in the form of shape, read by its voice); the child "
                                          "drags the shape cards onto one place in that order, piling them up.",
     "template": "Work/SelectOverlap2", "params": {"shape": {"type": "string", "comment": "how the title writes one shape of the order ({shape}: its name)"}},
     "tables": {"tasks": "WorkSelectOverlap2Master"}, "title": {"values": ["order"]}},
]

# (work id, row name, kind, catalogue title, description, level)
WORKS = [
    ("select_overlap_1", "SelectOverlap1Controller", "SelectOverlap1", "いちばん  うえは\nどれかな", "かさなった  えの  いちばん  うえ、まんなか、"
     "いちばん  したに  あるものを  えらぼう", 1),
    ("select_overlap_2", "SelectOverlap2Controller", "SelectOverlap2", "じゅんばんに\nかさねよう", "いわれた  じゅんばんで  かたちを  ゆびで  うごかして  "
     "かさねよう", 2),
]


def main():
    add_voices(load(VOICES), replace=False)
    save(MASTER / "work_select_overlap_1.json", {"source": SOURCE + ": the tasks of select_overlap_1 (ids 1-50): layers to ask, picture sets",
                                                "m_all": pile_tasks()})
    save(MASTER / "work_select_overlap_1_pattern.json", {"source": SOURCE + ": the pile's pictures: set, picture, colour, lowest layer",
                                                        "m_all": pile_pictures()})
    save(MASTER / "work_select_overlap_2.json", {"source": SOURCE + ": the tasks of select_overlap_2 (ids 1-50): shape counts, shape pictures",
                                                "m_all": stack_tasks()})
    write_template(ROOT / "Resources/Work/SelectOverlap1.template.json",
                   "// A pile task, written for this app (work area about 19 by 9 units): the pile on a warm plate at the left (the model\n"
                   "// picture the controller copies three times, hidden), three picture buttons in a row at the right.\n"
                   "// Written by scripts/thinking-works/select-overlap-works.py.\n", pile_template())
    write_template(ROOT / "Resources/Work/SelectOverlap2.template.json",
                   "// A stacking task, written for this app: the place to pile the shapes on at the left (the model the controller copies\n"
                   "// once per shape, one shown at a time), the model of a shape card copied to a layout of up to 3 by 2 at the right.\n"
                   "// Written by scripts/thinking-works/select-overlap-works.py.\n", stack_template())
    rows = [{"id": "select_overlap_1", "name": "SelectOverlap1Controller", "kind": "SelectOverlap1",
             "tables": {"tasks": "Master/work_select_overlap_1", "pictures": "Master/work_select_overlap_1_pattern"}, "title": pile_title()},
            {"id": "select_overlap_2", "name": "SelectOverlap2Controller", "kind": "SelectOverlap2", "params": {"shape": SHAPE_FORM},
             "tables": {"tasks": "Master/work_select_overlap_2"}, "title": stack_title()}]
    write_kind_rows(ROWS_FILE, "The works about pictures lying on top of each other.\n"
                    "Written by scripts/thinking-works/select-overlap-works.py.", KINDS, rows)
    write_work_rows([(w[0], w[0], None, w[3], w[4], None, w[5]) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
