#!/usr/bin/env python3
"""Writes the number line and combination works: the line works' task tables, the task templates of both
families (Resources/Work/Common/NumberLine/, Resources/Work/Common/NumberPair/), their work rows
(Resources/Work/Rows/number_line.json, number_pair.json), catalogue, pattern, mission, folder and title-voice
rows (through scripts/work_rows.py and counting.py) and the header voices their titles speak. Edit the tables
below and run it again; then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/line-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

import counting  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title

CREAM = [1.0, 0.97, 0.88, 1]
PANEL = "UI/Common/rounded_panel"


header2 = counting.header_voice


def kazu1(words):
    return counting.header_voice(words, "work_header_kazu_1")


def save_template(folder, name, head, body):
    lines = "".join(f"// {line}\n" for line in head + ["Written by scripts/counting-works/line-works.py."])
    counting.write_template(ROOT / "Resources/Work/Common" / folder / f"{name}.template.json", lines, body)


# ---- the number line works ----

# Ten missions of first numbers (the line holds first .. first + 10): from 0 upward, at most 90 so that every
# number on a line has its voice (they stop at 100).
LINE_MISSIONS = [[0], [0, 1, 2], [0, 3, 5], [5, 6, 8], [10], [10, 12, 15], [20, 25, 30], [30, 40, 50], [50, 60, 70], [70, 80, 90]]
# The keypad work types a hidden number, so its lines never hide 0 (the lowest hidden place is first + 1).
# The in-order work shows one line right and one with two neighbours swapped: only its first number makes
# one task another, so each mission lists five of them.
LINE_ORDER_MISSIONS = [[0, 1, 2, 3, 4], [1, 2, 3, 4, 5], [0, 3, 5, 6, 7], [5, 6, 7, 8, 9], [10, 11, 12, 13, 14], [10, 12, 14, 15, 16],
                       [20, 25, 30, 35, 40], [30, 40, 50, 55, 60], [50, 60, 70, 75, 80], [70, 75, 80, 85, 90]]


def line_rows(missions):
    return [{"a": task_id, "b": firsts} for mission, firsts in enumerate(missions, start=1) for task_id in task_ids(mission)]


def text(name, font, size, active=True, position=(0, 0), extra=(), initial="", order=12, color=INK):
    return {"name": name, "active": active, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": initial, "m_fontSize": font, "m_color": color, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
         "m_enableWordWrapping": False, "m_rectSize": list(size), "m_sortingOrder": order}, *extra]}


LABEL_TWEENS = ({"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "UITweenJumpOneShot"}, {"type": "TweenFadeInOneShot"},
                {"type": "TweenScaleOneShot0To1"})


def marks(y=0.0):
    """The tick template (its copies stand in its parent's row) and the underline of a line."""
    return [{"name": "Ticks", "position": [0, y, 0], "children": [{"name": "TickSource", "active": False, "scale": [0.5, 0.5, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberLine/tick", "m_sortingOrder": 3}]}]},
            {"name": "Underline", "position": [0, y, 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberLine/bar", "m_drawMode": "Sliced", "m_size": [10, 0.16], "m_sortingOrder": 2}]}]


def labels(y, source):
    # The label copies stand in this node's row, above the ticks.
    return {"name": "Labels", "position": [0, y, 0], "children": [source]}


def line_fields(path, spacing):
    return {"m_numberTextSource": ref(f"{path}/Labels/LabelSource", "TextMesh"), "m_numberLineSource": ref(f"{path}/Ticks/TickSource", "SpriteRenderer"),
            "m_underline": ref(f"{path}/Underline", "SpriteRenderer")}


def checkmark(position, scale=0.5):
    return {"name": "Checkmark", "active": False, "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


LINE_KEYPAD_SPACING = 1.12
LINE_SPACING = 1.55


def keypad_template():
    # The line on the left, the keypad of the number works on the right.
    line = "Line"
    return {"name": "NumberLine1", "components": [{
        "type": "NumberLine1Controller", **line_fields(line, LINE_KEYPAD_SPACING),
        "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"), "m_layoutSpacing": LINE_KEYPAD_SPACING, "m_underlineSizeOffset": 0.5}],
        "children": [{"name": line, "position": [-2.7, -0.2, 0], "children": [
            labels(0.75, text("LabelSource", 6, (1.1, 1.0), active=False, extra=LABEL_TWEENS)), *marks()]},
            {"name": "Keypad", "position": [6.7, -0.5, 0], "scale": [0.0071, 0.0071, 1],
             "children": [{"template": "Work/Common/NumberAddition/NumberAdditionWorldKeypad", "name": "Canvas"}]}]}


def arrow_template():
    # The arrow under the line: the line node stays at x 0 unscaled, so the arrow's slots are the places.
    line = "Line"
    return {"name": "NumberLine2", "components": [{
        "type": "NumberLine2Controller", **line_fields(line, LINE_SPACING), "m_draggableArrow": ref(f"{line}/Arrow", "DraggableArrow"),
        "m_layoutSpacing": LINE_SPACING, "m_underlineSizeOffset": 0.5}],
        "children": [{"name": line, "position": [0, 0.4, 0], "children": [
            labels(0.9, text("LabelSource", 7, (1.5, 1.2), active=False, extra=LABEL_TWEENS)), *marks(),
            {"name": "Arrow", "position": [0, -1.5, 0], "components": [
                {"type": "BoxCollider2D", "m_size": [1.4, 1.6]},
                {"type": "DraggableArrow", "m_layoutPositionCount": 11, "m_layoutSpacing": LINE_SPACING, "m_distance": 0.5}],
             "children": [{"name": "Picture", "scale": [0.6, 0.6, 1], "rotation": [0, 0, 90], "components": [
                 {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.95, 0.5, 0.15, 1], "m_sortingOrder": 15}]},
                 checkmark((0.7, 0.5))]}]}]}


ROW_SPACING = 1.3


def rows_template():
    # Two line buttons one above the other on cream plates.
    button = "Rows/RowSource"
    return {"name": "NumberLine3", "components": [{
        "type": "NumberLine3Controller", "m_numberLineButtonSource": ref(button, "NumberLineButton"), "m_numberLineButtonLayoutSpacing": 3.6}],
        "children": [{"name": "Rows", "position": [0, -0.3, 0], "children": [{
            "name": "RowSource", "active": False, "components": [
                {"type": "BoxCollider2D", "m_size": [15.4, 3.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
                {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [15.4, 3.0], "m_color": CREAM, "m_sortingOrder": 1},
                {"type": "NumberLineButton", "m_numberTextSource": ref(f"{button}/Labels/LabelSource", "TextMesh"),
                 "m_numberLineSource": ref(f"{button}/Ticks/TickSource", "SpriteRenderer"), "m_underline": ref(f"{button}/Underline", "SpriteRenderer"),
                 "m_button": ref(button, "ButtonEvent"), "m_layoutSpacing": ROW_SPACING, "m_underlineSizeOffset": 0.4}],
            "children": [labels(0.35, text("LabelSource", 6, (1.2, 1.0), active=False)), *marks(-0.55), checkmark((7.0, 1.0))]}]}]}


def swap_template():
    # Tappable labels over the ticks.
    line = "Line"
    label = f"{line}/Labels/LabelSource"
    return {"name": "NumberLine4", "components": [{
        "type": "NumberLine4Controller", "m_numberTextSource": ref(label, "ClickableCharacterText"),
        "m_numberLineSource": ref(f"{line}/Ticks/TickSource", "SpriteRenderer"), "m_underline": ref(f"{line}/Underline", "SpriteRenderer"),
        "m_layoutSpacing": LINE_SPACING, "m_underlineSizeOffset": 0.5}],
        "children": [{"name": line, "position": [0, -0.6, 0], "children": [
            labels(1.0, {"name": "LabelSource", "active": False, "components": [
                {"type": "BoxCollider2D", "m_size": [1.45, 1.6]}, {"type": "ButtonEvent"},
                {"type": "ClickableCharacterText", "m_button": ref(label, "ButtonEvent"), "m_text": ref(label, "TextMesh"),
                 "m_boxCollider2D": ref(label, "BoxCollider2D")},
                {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                 "m_enableWordWrapping": False, "m_rectSize": [1.5, 1.2], "m_sortingOrder": 12},
                {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "UITweenJumpOneShot"}]}),
            *marks()]}]}


@dataclass(frozen=True, kw_only=True)
class LineWork(counting.RowWork):
    template: dict  # its kind's template body
    comment: str  # what its kind is
    values: list  # its kind's title values
    row_title: dict
    missions: list  # what its missions' tasks draw


LINE_WORKS = [
    LineWork("number_line_1", "NumberLine1", "かくれた\nすうじは  なにかな", "かずの  せんで  かくれた  すうじを  こたえよう",
             name="NumberLine1Controller",
             template=keypad_template(),
             comment="Type the hidden number a \"?\" stands on; the line shows only its ends and middle.",
             values=[],
             row_title=title("「<style=em>?</style>」に  はいる  すうじを  えらんでね", kazu1("はてなに  はいる  すうじを  えらんでね")),
             missions=LINE_MISSIONS),
    LineWork("number_line_2", "NumberLine2", "やじるしを\nうごかそう", "いわれた  すうじの  ばしょに  やじるしを  うごかそう",
             name="NumberLine2Controller",
             template=arrow_template(),
             comment="Slide the arrow to the place of the number the title names ({number}, {number_again}: that number, said twice).",
             values=["number", "number_again"],
             row_title=title("{number|em} の  ばしょは  どこかな？\nやじるしを  {number_again|em} の  ばしょに  うごかしてね", "{number}", kazu1("の  ばしょは  どこかな？  やじるしを"), "{number_again}", kazu1("の  ばしょに  うごかしてね")),
             missions=LINE_MISSIONS),
    LineWork("number_line_3", "NumberLine3", "じゅんばんの\nせんは  どっち", "すうじが  じゅんばんに  ならんでいる  せんを  えらぼう",
             name="NumberLine3Controller",
             template=rows_template(),
             comment="Tap the one of two lines whose numbers stand in order.",
             values=[],
             row_title=title("すうじが  <style=em>じゅんばん</style>に  ならんでいる  ものを  えらんでね"),
             missions=LINE_ORDER_MISSIONS),
    LineWork("number_line_4", "NumberLine4", "いれかわった\nすうじ", "じゅんばんに  ならんでいない  すうじを  みつけよう", 3,
             name="NumberLine4Controller",
             template=swap_template(),
             comment="Tap one of the two neighbouring numbers that changed places; they move back.",
             values=[],
             row_title=title("じゅんばんに  <style=em>ならんでいない</style>  すうじを  えらんでね", kazu1("じゅんばんに  ならんでいない  すうじを  えらんでね")),
             missions=LINE_MISSIONS),
]


# ---- the combination works ----

DIGITS = list(range(1, 10))
# Categories with at least three pictures that carry both the work-number and the small-width flags.
PICTURE_CATEGORIES = [1, 9]
PANEL_COLORS = [1, 3, 2]  # RED, BLUE, GREEN


def slot(name, x, y=0.0, size=1.9):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_drawMode": "Sliced", "m_size": [size, size], "m_sortingOrder": 3},
        {"type": "BoxCollider2D", "m_size": [size, size]}, {"type": "DropComponent"}]}


def panel(name, width, slot_x, slot_size=1.9):
    # A cream plate with a coloured band; the guide frame fades out once both places are filled.
    return {"name": name, "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [width, 3.0], "m_color": CREAM, "m_sortingOrder": 1},
        {"type": "UITweenJumpOneShot"}],
        "children": [slot("Tens", -slot_x, 0.15, slot_size), slot("Ones", slot_x, 0.15, slot_size),
                     {"name": "Guide", "position": [0, 0.15, 0], "components": [
                         {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [width - 0.4, slot_size + 0.3],
                          "m_color": [0.93, 0.9, 0.82, 1], "m_sortingOrder": 2}, {"type": "TweenFadeOutOneShot"}]},
                     {"name": "Band", "position": [0, -1.3, 0], "components": [
                         {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [width - 0.6, 0.22], "m_sortingOrder": 2},
                         {"type": "SetColorComponent"}]}]}


def number_card(name):
    return {"template": "Work/Common/Draggable/DraggableNumberCard", "name": name, "active": False, "components": [{"type": "UITweenJumpOneShot"}]}


def drag_tutorial():
    return {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}


def voice_player():
    return {"type": "WorkVoicePlayerComponent"}


def two_digit_template():
    return {"name": "NumberPair1", "components": [voice_player(), {
        "type": "NumberPair1Controller", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
        "m_panelSource": ref("Panels/PanelSource", "SpriteRenderer"), "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"),
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_panelLayoutSpacing": 6.6, "m_numberCardLayoutSpacing": 2.5,
        "m_correctNumberTextLayoutSpacing": 1.3, "m_colorTypes": PANEL_COLORS[:2]}],
        "children": [{"name": "Panels", "position": [0, 1.3, 0], "children": [panel("PanelSource", 5.4, 1.2)]},
                     {"name": "Cards", "position": [0, -2.6, 0], "children": [number_card("CardSource")]}, drag_tutorial()]}


def three_digit_template():
    return {"name": "NumberPair2", "components": [voice_player(), {
        "type": "NumberPair2Controller", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
        "m_dropComponentSource": ref("Slots/SlotSource", "DropComponent"), "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"),
        "m_correctParent": ref("Correct"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_dropComponentLayoutSpacing": 2.4,
        "m_numberCardLayoutSpacing": 2.8, "m_correctNumberTextLayoutSpacing": 1.3}],
        "children": [{"name": "Plate", "position": [0, 1.2, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [8.2, 3.0], "m_color": CREAM, "m_sortingOrder": 1}]},
            {"name": "Slots", "position": [0, 1.2, 0], "children": [dict(slot("SlotSource", 0), active=False)]},
            {"name": "Correct", "position": [0, 1.2, 0]},
            {"name": "Cards", "position": [0, -2.5, 0], "children": [number_card("CardSource")]}, drag_tutorial()]}


def picture_pairs_template():
    return {"name": "NumberPair3", "components": [{
        "type": "NumberPair3Controller", "m_panelSource": ref("Panels/PanelSource", "SpriteRenderer"),
        "m_spriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_panelLayoutSpacing": 5.9, "m_spriteCardLayoutSpacing": 2.6, "m_colorTypes": PANEL_COLORS}],
        "children": [{"name": "Panels", "position": [0, 1.3, 0], "children": [panel("PanelSource", 5.4, 1.2, 2.1)]},
                     {"name": "Cards", "position": [0, -2.6, 0], "children": [
                         {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "CardSource", "active": False, "scale": [0.75, 0.75, 1],
                          "components": [{"type": "UITweenJumpOneShot"}]}]}, drag_tutorial()]}


DIGITS_PARAM = {"digits": {"type": "ints", "min": 1, "max": 9, "comment": "the digits the cards are drawn from, distinct"}}
@dataclass(frozen=True, kw_only=True)
class PairWork(counting.RowWork):
    template: dict  # its kind's template body
    comment: str  # what its kind is
    params: dict  # its kind's parameters
    values: dict  # the row's parameters
    cases: list | None  # its kind's title cases
    row_title: dict


PAIR_WORKS = [
    PairWork("number_pair_1", "NumberPair1", "2けたの\nすうじを  つくろう", "ちがう  すうじを  くみあわせて  2けたの  すうじを  つくろう",
             name="NumberPair1Controller",
             template=two_digit_template(),
             comment="Build two different two-digit numbers from four cards of two digits, each digit once a number.",
             params=DIGITS_PARAM,
             values={"digits": DIGITS},
             cases=None,
             row_title=title("<style=em>ちがう  すうじを  くみあわせて</style>\n2 けたの  すうじを  <style=em>2 つ</style>  つくってね", header2("ちがう  すうじを  くみあわせて  にけたの  すうじを  ふたつ  つくってね"))),
    PairWork("number_pair_2", "NumberPair2", "おおきい  すうじ\nちいさい  すうじ", "3まいの  カードで  いちばん  おおきい  すうじや  ちいさい  すうじを  つくろう", 3,
             name="NumberPair2Controller",
             template=three_digit_template(),
             comment="Build the largest (odd tasks of a mission) or the smallest number from three digit cards.",
             params=DIGITS_PARAM,
             values={"digits": DIGITS},
             cases=["largest", "smallest"],
             row_title={"largest": title("すうじを  くみあわせて\n<style=em>いちばん  おおきい  すうじ</style>を  つくってね", header2("すうじを  くみあわせて  いちばん  おおきい  すうじを  つくってね")),
      "smallest": title("すうじを  くみあわせて\n<style=em>いちばん  ちいさい  すうじ</style>を  つくってね", header2("すうじを  くみあわせて  いちばん  ちいさい  すうじを  つくってね"))}),
    PairWork("number_pair_3", "NumberPair3", "えの\nくみあわせ", "ちがう  えの  くみあわせを  3つ  つくろう",
             name="NumberPair3Controller",
             template=picture_pairs_template(),
             comment="Make three different pairs of two different pictures from six picture cards.",
             params={"categories": {"type": "ints", "min": 1, "max": 100, "comment": "picture categories to draw from, each with three pictures for the cards"}},
             values={"categories": PICTURE_CATEGORIES},
             cases=None,
             row_title=title("<style=em>ちがう  えの  くみあわせ</style>を\n<style=em>3 つ</style>  つくってね", header2("ちがう  えの  くみあわせを  みっつ  つくってね"))),
]


def main():
    counting.ensure_category()
    kinds, rows, catalogue = [], [], []
    for w in LINE_WORKS:
        work_id, kind = w.work_id, w.kind
        tasks = f"Master/work_{work_id}"
        save(ROOT / "Resources" / f"{tasks}.json", {
            "source": f"written for this project: the tasks of the number line work {work_id}; the candidates for the line's leftmost number "
                      "(the line holds it and the ten numbers after it, all within 100), from 0 upward (ids 1-50)",
            "m_all": line_rows(w.missions)})
        save_template("NumberLine", kind, [f"The task of the work \"{w.title.replace(chr(10), ' ')}\", in world units."], w.template)
        kinds.append({"kind": kind, "comment": w.comment, "template": f"Work/Common/NumberLine/{kind}", "title": {"values": w.values},
                      "tables": {"tasks": "WorkNumberLine1Master"}})
        rows.append(w.row(title=w.row_title, tables={"tasks": tasks}))
        catalogue.append(w.menu())
    write_kind_rows("number_line.json", "The number line works: a line of eleven numbers, each over a tick mark.\n"
                    "Written by scripts/counting-works/line-works.py.", kinds, rows)
    write_work_rows(catalogue, counting.CATEGORY, "number_line", counting.FOLDER_TITLES["number_line"])

    kinds, rows, catalogue = [], [], []
    for w in PAIR_WORKS:
        kind = w.kind
        save_template("NumberPair", kind, [f"The task of the work \"{w.title.replace(chr(10), ' ')}\", in world units."], w.template)
        kind_title = {"values": []}
        if w.cases:
            kind_title["cases"] = w.cases
        kinds.append({"kind": kind, "comment": w.comment, "template": f"Work/Common/NumberPair/{kind}", "params": w.params, "title": kind_title})
        rows.append(w.row(params=w.values, title=w.row_title))
        catalogue.append(w.menu())
    write_kind_rows("number_pair.json", "The combination works: cards dragged into places to build numbers or pairs, every drop judged.\n"
                    "Written by scripts/counting-works/line-works.py.", kinds, rows)
    write_work_rows(catalogue, counting.CATEGORY, "number_pair", counting.FOLDER_TITLES["number_pair"])


if __name__ == "__main__":
    main()
