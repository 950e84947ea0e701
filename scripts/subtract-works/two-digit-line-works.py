#!/usr/bin/env python3
"""Writes the two-digit subtraction line cores' templates and kinds and the works that are rows of them
(borrowing 3, 4, 5, 8, 13; within nineteen 3, 4, 5; within one hundred 3, 5, 8; with ten 9). Run again
after editing; rows of other works are kept.

    scripts/subtract-works/two-digit-line-works.py

The templates are made from the built line screens of the same interaction (the arrow line, the cards,
the buttons under a line, the written answer), with the core's controller in place of the screen's.
"""
import copy
import importlib.util
import json
from pathlib import Path


def _module(name, file):
    spec = importlib.util.spec_from_file_location(name, Path(__file__).with_name(file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


worklib = _module("worklib", "worklib.py")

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
    save_template("NumberSubtractTwoDigitCore8", [
        "Two-digit subtraction core 8, in world units: \"right は left より ? ちいさい\" over a number line with both",
        "numbers in black, and the number buttons in a row below."], core8)

    written = load_template("NumberSubtract/NumberSubtractCore3")
    core13 = with_controller(written, "NumberSubtractTwoDigitCore13", "NumberSubtractTwoDigitCore13Controller", {
        "m_drawCharacterComponent": {"node": "DrawCharacter", "component": "DrawCharacterComponent"},
        "m_rightNumberText": {"node": "Formula/Right"}, "m_leftNumberText": {"node": "Formula/Left"},
        "m_questionText": {"node": "Formula/Question"},
        "m_numberLine": {"node": "NumberLine", "component": "NumberLineSubtractSmall"}})
    save_template("NumberSubtractTwoDigitCore13", [
        "Two-digit subtraction core 13, in world units: \"right は left より ? ちいさい\" over a number line with both",
        "numbers in black on the left, and the handwriting canvas on the right."], core13)


def main():
    write_templates()


if __name__ == "__main__":
    main()
