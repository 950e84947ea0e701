#!/usr/bin/env python3
"""Writes the two-digit subtraction line cores' templates and kinds and the works that are rows of them
(borrowing 3, 4, 5, 8, 13; within nineteen 3, 4, 5; within one hundred 3, 5, 8; with ten 9). Run again
after editing; rows of other works are kept.

    scripts/subtract-works/two-digit-line-works.py

The templates are made from the built line screens of the same interaction (the arrow line, the cards,
the buttons under a line, the written answer), with the core's controller in place of the screen's.
"""
import copy
import json
import sys
from pathlib import Path


HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import kazu_header, script_module, title  # noqa: E402
two_digit = script_module(HERE / "two-digit-works.py")
header = kazu_header

TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberSubtract"
SOURCES = worklib.ROOT / "Resources/Work/Common"


def load_template(path):
    text = (SOURCES / f"{path}.template.json").read_text(encoding="utf-8")
    return json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))


def save_template(name, head, body):
    lines = "".join(f"// {line}\n" for line in head + ["Written by scripts/subtract-works/two-digit-line-works.py."])
    (TEMPLATES / f"{name}.template.json").write_text(lines + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def child(node, name):
    return next(c for c in node["children"] if c.get("name") == name)


def with_controller(source, name, controller, fields):
    """The source screen under the name with the controller in place of its own; fields are the
    controller's serialised fields, in declaration order."""
    body = copy.deepcopy(source)
    body["name"] = name
    body["components"] = [{"type": controller, **fields}] + body["components"][1:]
    return body


# The formula's words spaced for two-digit numbers (the built screens were laid out for one digit).
HOW_MUCH_SMALLER_PLACES = {"Right": -6.0, "Ha": -4.5, "Left": -3.0, "Yori": -1.3, "Question": 0.3, "Chiisai": 2.7}
SMALLER_PLACES = {"Left": -5.8, "Yori": -4.0, "Right": -2.3, "Chiisai": 0.2, "Answer": 3.4}


def respace(formula, places):
    for c in formula["children"]:
        c["position"][0] = places[c["name"]]


def arrow_line(count):
    """The arrow line of the less-than screen cut to count numerals, centred: the arrow's places stand
    over them one to one."""
    body = load_template("NumberSubtract/NumberSubtractLessThan3")
    line = child(body, "NumberLine")
    shift = (len(child(line, "Numbers")["children"]) - count) / 2 * 1.3
    for group, keep in (("Ticks", count), ("Numbers", count), ("Arrows", count - 1)):
        node = child(line, group)
        node["children"] = node["children"][:keep]
        for c in node["children"]:
            c["position"][0] = round(c["position"][0] + shift, 3)
    component = line["components"][0]
    component["m_numberTexts"] = component["m_numberTexts"][:count]
    component["m_numberArrows"] = component["m_numberArrows"][:count - 1]
    underline = child(line, "Underline")
    for c in underline["components"]:
        if "m_size" in c:
            c["m_size"][0] = round(c["m_size"][0] - 2 * shift, 3)
    arrow = child(line, "Arrow")
    for c in arrow["components"]:
        if c["type"] == "DraggableArrow":
            c["m_layoutPositionCount"] = count
    return body


def write_templates():
    core3 = with_controller(arrow_line(9), "NumberSubtractTwoDigitCore3", "NumberSubtractTwoDigitCore3Controller", {
        "m_numberLine": {"node": "NumberLine", "component": "NumberLineAddition1"},
        "m_draggableArrow": {"node": "NumberLine/Arrow", "component": "DraggableArrow"},
        "m_dragTutorial": {"node": "DragTutorial", "component": "DragTutorial"}})
    save_template("NumberSubtractTwoDigitCore3", [
        "Two-digit subtraction core 3, in world units: a line of nine numerals (labelled by the core from its first",
        "number) with the arrow under it that the finger slides from numeral to numeral, and the hand of the hint."], core3)

    cards = load_template("NumberCompare/NumberCompareCards")
    core4 = with_controller(cards, "NumberSubtractTwoDigitCore4", "NumberSubtractTwoDigitCore4Controller", {
        "m_numberPanelSource": {"node": "Panels/PanelSource", "component": "DroppableNumberPanel"},
        "m_numberCardSource": {"node": "Cards/CardSource", "component": "DraggableNumberCard"},
        "m_numberLine": {"node": "NumberLine", "component": "NumberLineSubtractLessThan"},
        "m_dragTutorial": {"node": "DragTutorial", "component": "DragTutorial"},
        "m_numberPanelLayoutSpacings": cards["components"][0]["m_numberPanelLayoutSpacings"],
        "m_numberCardLayoutSpacings": cards["components"][0]["m_numberCardLayoutSpacings"]})
    save_template("NumberSubtractTwoDigitCore4", [
        "Two-digit subtraction core 4, in world units: the number line as an aid at the top, the two panels of the",
        "minuends below it and the two cards of the results on the right, and the hand of the hint."], core4)

    # The formula of the less-than buttons screen with the answer boxes in place of its question mark, the
    # line under it and the keypad of the formula keypad screens on the right.
    buttons = load_template("NumberSubtract/NumberSubtractLessThan2")
    keypad_screen = load_template("NumberAddition/NumberAddition2Digit41")
    formula = copy.deepcopy(child(buttons, "Formula"))
    formula["position"] = [-2.6, 2.6, 0]
    formula.pop("components", None)
    question = child(formula, "Question")
    answer = copy.deepcopy(child(child(keypad_screen, "Formula"), "Answer"))
    answer["position"] = [question["position"][0], 0, 0]
    answer["scale"] = [0.0085, 0.0085, 1]
    formula["children"] = [answer if c is question else c for c in formula["children"]]
    respace(formula, SMALLER_PLACES)
    line = copy.deepcopy(child(buttons, "NumberLine"))
    line["position"], line["scale"] = [-2.6, -1.2, 0], [0.72, 0.72, 1]
    keypad = copy.deepcopy(child(keypad_screen, "Keypad"))
    keypad["position"] = [6.9, -0.5, 0]
    core5 = {"name": "NumberSubtractTwoDigitCore5", "components": [{"type": "NumberSubtractTwoDigitCore5Controller",
             "m_leftNumberText": {"node": "Formula/Left"}, "m_rightNumberText": {"node": "Formula/Right"},
             "m_numberLine": {"node": "NumberLine", "component": "NumberLineSubtractLessThan"},
             "m_numberKeypad": {"node": "Keypad/Canvas/Keypad", "component": "NumberKeypad"},
             "m_resultNumber": {"node": "Formula/Answer/Canvas/Result", "component": "ResultNumber"}}],
             "children": [formula, line, keypad]}
    save_template("NumberSubtractTwoDigitCore5", [
        "Two-digit subtraction core 5, in world units: \"left より right ちいさい\" with the answer boxes, the number",
        "line under it with the left number in red, and the keypad on the right, which types into the boxes."], core5)

    few = load_template("NumberSubtract/NumberSubtractFew4")
    core8 = with_controller(few, "NumberSubtractTwoDigitCore8", "NumberSubtractTwoDigitCore8Controller", {
        "m_rightNumberText": {"node": "Formula/Right"}, "m_leftNumberText": {"node": "Formula/Left"},
        "m_questionText": {"node": "Formula/Question"},
        "m_numberButtonSource": {"node": "Buttons/NumberButtonSource", "component": "NumberButton"},
        "m_numberLine": {"node": "NumberLine", "component": "NumberLineSubtractSmall"}, "m_layoutSpacing": 2.4})
    respace(child(core8, "Formula"), HOW_MUCH_SMALLER_PLACES)
    save_template("NumberSubtractTwoDigitCore8", [
        "Two-digit subtraction core 8, in world units: \"right は left より ? ちいさい\" over a number line with both",
        "numbers in black, and the number buttons in a row below."], core8)

    written = load_template("NumberSubtract/NumberSubtractCore3")
    core13 = with_controller(written, "NumberSubtractTwoDigitCore13", "NumberSubtractTwoDigitCore13Controller", {
        "m_drawCharacterComponent": {"node": "DrawCharacter", "component": "DrawCharacterComponent"},
        "m_rightNumberText": {"node": "Formula/Right"}, "m_leftNumberText": {"node": "Formula/Left"},
        "m_questionText": {"node": "Formula/Question"},
        "m_numberLine": {"node": "NumberLine", "component": "NumberLineSubtractSmall"}})
    respace(child(core13, "Formula"), HOW_MUCH_SMALLER_PLACES)
    save_template("NumberSubtractTwoDigitCore13", [
        "Two-digit subtraction core 13, in world units: \"right は left より ? ちいさい\" over a number line with both",
        "numbers in black on the left, and the handwriting canvas on the right."], core13)


# The cores are kinds: "picker" how a task's problem is drawn (NumberSubtractRowPicker), "line" the number
# line's bounds over it, the title the core's sentence with the problem's numbers.
NUMBERS = ["left", "right"]
CHOOSE_SMALLER = {"values": NUMBERS, "default": title("{left|em} より  {right|em} ちいさい  かずを  えらんでね", "{left}", header("より"), "{right}", header("ちいさい  かずを  えらんでね"))}
HOW_MUCH_SMALLER = "{right|em} は  {left|em} より  いくつ  <style=em>ちいさい</style>  かな？"
HOW_MUCH_SMALLER_VOICES = ["{right}", "common/041_common.ogg", "{left}", header("より  いくつ  ちいさい  かな？")]
# Which number stands on the line beside the minuend, where the hops land (NumberSubtractRowPicker::LineProblem).
ON_LINE = {"type": "choice", "choices": ["subtrahend", "result"], "default": "subtrahend"}
CHOICE_PARAMS = {name: {"type": "int", "min": 0, "max": 99} for name in ("choice_range", "choice_max", "choice_count", "choice_min")}
TEMPLATE = "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore{}"
KINDS = [
    {"kind": "NumberSubtractTwoDigitCore3", "comment": "The arrow slides from left along a line of nine numerals to the number right smaller; the line hops back to it.",
     "template": TEMPLATE.format(3),
     "params": {"picker": {"type": "choice", "choices": ["carry_down_no_9", "up_to_nineteen", "up_to_hundred_on_line"]}, **two_digit.LINE_PARAMS,
                "drag_tutorial": {"type": "bool", "default": False}},
     "tables": two_digit.TASK_PROBLEM_TABLES, "title": CHOOSE_SMALLER},
    {"kind": "NumberSubtractTwoDigitCore4", "comment": "Two results of one subtrahend dragged onto their own minuends, over a number line as an aid.",
     "template": TEMPLATE.format(4),
     "params": {"picker": {"type": "choice", "choices": ["carry_down_pair", "up_to_nineteen_pair"]}, **two_digit.LINE_PARAMS},
     "tables": two_digit.TASK_PROBLEM_TABLES,
     "title": {"values": NUMBERS, "default": title("{right|em} ちいさい  かずを  <style=em>すべて</style>  ゆびで  うごかしてね", "{right}", header("ちいさい  かずを  すべて  ゆびで  うごかしてね"))}},
    {"kind": "NumberSubtractTwoDigitCore5", "comment": "The number right smaller than left typed on the keypad over the line; the line hops back to it.",
     "template": TEMPLATE.format(5),
     "params": {"picker": {"type": "choice", "choices": ["carry_down", "up_to_nineteen", "up_to_hundred_on_line"]}, **two_digit.LINE_PARAMS},
     "tables": two_digit.TASK_PROBLEM_TABLES, "title": CHOOSE_SMALLER},
    {"kind": "NumberSubtractTwoDigitCore8", "comment": "How much smaller the number on the line is than left, with number buttons; the line hops back to it.",
     "template": TEMPLATE.format(8),
     "params": {"picker": {"type": "choice", "choices": ["carry_down", "up_to_hundred_on_line"]}, **two_digit.LINE_PARAMS, "on_line": ON_LINE,
                **CHOICE_PARAMS, "hop_interval": {"type": "float", "min": 0.1, "max": 1.0, "default": 0.25}},
     "tables": two_digit.TASK_PROBLEM_TABLES,
     "title": {"values": NUMBERS, "default": {"text": HOW_MUCH_SMALLER, "voices": HOW_MUCH_SMALLER_VOICES}}},
    {"kind": "NumberSubtractTwoDigitCore13", "comment": "How much smaller right is than left on the line, written by hand; the line hops back to right.",
     "template": TEMPLATE.format(13),
     "params": {"picker": {"type": "choice", "choices": ["carry_down", "ten_new_over_ten"]}, **two_digit.LINE_PARAMS,
                "on_line": {"type": "choice", "choices": ["subtrahend"], "default": "subtrahend"}},
     "tables": two_digit.TASK_PROBLEM_TABLES,
     "title": {"values": NUMBERS, "default": {"text": HOW_MUCH_SMALLER + "\nすうじを  <style=em>かいて</style>  こたえてね",
                                              "voices": HOW_MUCH_SMALLER_VOICES + [header("すうじを  かいて  こたえてね")]}}},
]

TEEN_LINE = {"line": "fixed", "line_start": 11, "line_end": 19}
work = two_digit.work
T = two_digit.TABLES
WORKS = [
    work("NumberSubtractCarryDown3Controller", "NumberSubtractTwoDigitCore3", T["carry_down_no_9"],
         {"picker": "carry_down_no_9", "line": "minuend_8", "drag_tutorial": True},
         "くりさがり\nやじるしで  えらぼう", "やじるしを  うごかして  ちいさい  かずを  えらぼう"),
    work("NumberSubtractCarryDown4Controller", "NumberSubtractTwoDigitCore4", T["carry_down_pair"], {"picker": "carry_down_pair", "line": "minuend"},
         "くりさがり\nカードを  うごかそう", "ちいさい  かずの  カードを  もとの  かずへ  うごかそう"),
    work("NumberSubtractCarryDown5Controller", "NumberSubtractTwoDigitCore5", T["carry_down"], {"picker": "carry_down", "line": "minuend"},
         "くりさがり\nすうじを  おそう", "かずの  せんを  みて  ちいさい  かずを  すうじで  こたえよう"),
    work("NumberSubtractCarryDown8Controller", "NumberSubtractTwoDigitCore8", T["carry_down"],
         {"picker": "carry_down", "line": "minuend", "on_line": "subtrahend", "choice_range": 5, "choice_max": 10, "choice_count": 3,
          "choice_min": 0, "hop_interval": 0.25},
         "くりさがり\nいくつ  ちいさいかな", "かずの  せんを  みて  いくつ  ちいさいか  えらぼう"),
    work("NumberSubtractCarryDown13Controller", "NumberSubtractTwoDigitCore13", T["carry_down"], {"picker": "carry_down", "line": "minuend"},
         "くりさがり\nいくつ  ちいさいか  かこう", "かずの  せんを  みて  いくつ  ちいさいか  かこう"),
    work("NumberSubtractUpToNineteen3Controller", "NumberSubtractTwoDigitCore3", T["up_to_nineteen"],
         {"picker": "up_to_nineteen", **TEEN_LINE, "drag_tutorial": True},
         "19までの  ひきざん\nやじるしで  えらぼう", "やじるしを  うごかして  ちいさい  かずを  えらぼう"),
    work("NumberSubtractUpToNineteen4Controller", "NumberSubtractTwoDigitCore4", T["up_to_nineteen_pair"], {"picker": "up_to_nineteen_pair", **TEEN_LINE},
         "19までの  ひきざん\nカードを  うごかそう", "ちいさい  かずの  カードを  もとの  かずへ  うごかそう"),
    work("NumberSubtractUpToNineteen5Controller", "NumberSubtractTwoDigitCore5", T["up_to_nineteen"], {"picker": "up_to_nineteen", **TEEN_LINE},
         "19までの  ひきざん\nすうじを  おそう", "かずの  せんを  みて  ちいさい  かずを  すうじで  こたえよう"),
    work("NumberSubtractUpToHundred3Controller", "NumberSubtractTwoDigitCore3", T["up_to_hundred_on_line"],
         {"picker": "up_to_hundred_on_line", "line": "tens", "drag_tutorial": False},
         "100までの  ひきざん\nやじるしで  えらぼう", "やじるしを  うごかして  ちいさい  かずを  えらぼう"),
    work("NumberSubtractUpToHundred5Controller", "NumberSubtractTwoDigitCore5", T["up_to_hundred_on_line"],
         {"picker": "up_to_hundred_on_line", "line": "tens"},
         "100までの  ひきざん\nすうじを  おそう", "かずの  せんを  みて  ちいさい  かずを  すうじで  こたえよう"),
    work("NumberSubtractUpToHundred8Controller", "NumberSubtractTwoDigitCore8", T["up_to_hundred_on_line"],
         {"picker": "up_to_hundred_on_line", "line": "tens", "on_line": "result", "choice_range": 5, "choice_max": 9, "choice_count": 3,
          "choice_min": 1, "hop_interval": 0.375},
         "100までの  ひきざん\nいくつ  ちいさいかな", "かずの  せんを  みて  いくつ  ちいさいか  えらぼう"),
    work("NumberSubtractTenNew9Controller", "NumberSubtractTwoDigitCore13", T["ten_new_over_ten"], {"picker": "ten_new_over_ten", **TEEN_LINE},
         "10の  ひきざん\nいくつ  ちいさいか  かこう", "かずの  せんを  みて  いくつ  ちいさいか  かこう"),
]


def main():
    write_templates()
    two_digit.write(WORKS, KINDS, "number_subtract_two_digit_line")


if __name__ == "__main__":
    main()
