#!/usr/bin/env python3
"""Writes the two-digit subtraction picture and keypad cores (kinds 6, 7, 9, 10, 11 and 12: their templates
and kind rows) and the works that are rows of them. Run again after editing; rows of other works are kept.

    scripts/subtract-works/two-digit-picture-works.py
"""
import copy
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import kazu_header, script_module, title  # noqa: E402
from work_rows import ref  # noqa: E402
from work_rows import load_template, template_node as find  # noqa: E402
two_digit = script_module(HERE / "two-digit-works.py")

TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberSubtract"
ADDITION_TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberAddition"
ROWS_FILE = "number_subtract_two_digit_picture"
header = kazu_header
TABLES_DOC = two_digit.TASK_PROBLEM_TABLES
REMAIN_TITLE = {"values": ["left", "right"],
                "default": title("{left|em} から  {right|em} とると  いくつ  <style=em>のこる</style>  かな？", "{left}", header("から"), "{right}", header("とると  いくつ  のこる  かな？"))}
FORMULA_TITLE = {"default": title("<style=em>ひきざん</style>を  してね", header("ひきざんを  してね"))}
FEWER_TITLE = {"values": ["x", "y"],
               "default": title("{x}は  {y}より\nいくつ  <style=em>すくない</style>  かな？", "{x}", "common/041_common.ogg", "{y}", header("より  いくつ  すくない  かな？"))}


def kind(n, comment, pickers, title, params=None):
    return {"kind": f"NumberSubtractTwoDigitCore{n}", "comment": comment, "template": f"Work/Common/NumberSubtract/NumberSubtractTwoDigitCore{n}",
            "params": {"picker": {"type": "choice", "choices": pickers}, **(params or {})}, "tables": TABLES_DOC, "title": title}


# The round tens (round-number-works.py) draw one picture of ten a step.
STEP = {"type": "int", "min": 1, "max": 10, "default": 1}
KINDS = [
    kind(6, "The minuend's pictures with the subtrahend's beside them and three number buttons for how many remain.",
         ["carry_down", "up_to_nineteen", "round_number"], REMAIN_TITLE, {"step": STEP}),
    kind(7, "The formula over the minuend's pictures and three number buttons around the result.",
         ["carry_down", "up_to_nineteen", "ten_new", "round_number"], FORMULA_TITLE, {"max_choice": {"type": "int", "min": 3, "max": 99}, "step": STEP}),
    kind(9, "The minuend's pictures; how many remain is keyed in.", ["carry_down", "up_to_nineteen", "ten_new", "round_number"], REMAIN_TITLE,
         {"step": STEP}),
    kind(10, "The formula; the difference is keyed in.", ["carry_down", "up_to_nineteen", "up_to_hundred", "ten_new", "round_number"], FORMULA_TITLE),
    kind(11, "Two kinds of pictures lined up picture for picture and three number buttons for how many fewer.",
         ["carry_down", "ten_new", "round_number"], FEWER_TITLE, {"step": STEP}),
    kind(12, "The formula over the minuend's narrow pictures; the difference is written by hand.",
         ["carry_down", "ten_new_take_ten"], FORMULA_TITLE),
]


# Templates, in world units about the origin (the work area is about 19 x 9 under the header).
INK = [0.23, 0.25, 0.29, 1]


def text_node(name, x, y, text="", size=12, width=1.6):
    # A word or number that hops with its voice, shakes, pops in and turns red.
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "TextMesh", "m_text": text, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [width, 1.6], "m_sortingOrder": 8},
        {"type": "UITweenJumpOneShot"}, {"type": "TweenSpriteCorrect"}, {"type": "SetColorComponent"}, {"type": "TweenScaleOneShot0To1"}]}


def word_node(name, x, y, text):
    return text_node(name, x, y, text, 9, 2.6)


def slot(name, x, y):
    # The frame the answer appears in.
    return {"name": name, "position": [x, y, 0], "scale": [0.62, 0.62, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6}, {"type": "TweenSpriteCorrect"}]}


def tray(name, x, y, scale):
    return {"name": name, "position": [x, y, 0], "scale": [scale[0], scale[1], 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberAddition/group_tray", "m_sortingOrder": -10}]}


def group(name, x, y, scale=0.45):
    return {"name": name, "position": [x, y, 0], "scale": [scale, scale, 1]}


PICTURE_SOURCE = {"template": "Work/Common/Counting/CountedPicture", "name": "PictureSource", "active": False,
                  "components": [{"type": "TweenSpriteCorrect"}]}


# The upright picture of ten the round tens show one a step, nine to a row: the hundred works' bundle drawn large
# enough for the groups' small units (its own scale, since the pictures' pop-in ends at scale 1).
TEN_PICTURE = "Work/Common/NumberSubtract/TenPictureInGroup"
TEN_PICTURE_SCALE = 2.0
TEN_PICTURE_SOURCE = {"template": TEN_PICTURE, "name": "TenPictureSource", "active": False}


def write_ten_picture():
    body = load_template(worklib.ROOT / "Resources/Work/Common/NumberAdditionHundred/TenPicture.template.json")
    body["name"] = "TenPictureInGroup"
    for component in body["components"]:
        if component["type"] == "BoxCollider2D":
            component["m_size"] = [round(v * TEN_PICTURE_SCALE, 4) for v in component["m_size"]]
    for child in body["children"]:
        child["scale"] = [round(v * TEN_PICTURE_SCALE, 4) for v in child["scale"][:2]] + [1]
        if "position" in child:
            child["position"] = [round(v * TEN_PICTURE_SCALE, 4) for v in child["position"][:2]] + [0]
    head = ("// The hundred works' upright bundle of ten at twice its size, for the picture groups of the two-digit cores, which\n"
            "// stand in small units. Written by scripts/subtract-works/two-digit-picture-works.py.\n")
    (TEMPLATES / "TenPictureInGroup.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
TEN_FIELDS = {"m_tenPictureSource": ref("TenPictureSource", "SpriteButtonWithNumberSimple"), "m_tenSpriteButtonLayoutSpacing": [1.5, 2.4],
              "m_tenSpriteButtonColumn": 9}


def checkmark():
    return {"name": "Checkmark", "active": False, "position": [0.6, -0.6, 0], "scale": [0.5, 0.5, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def buttons(x, y):
    return {"name": "Buttons", "position": [x, y, 0], "children": [
        {"template": "Work/Common/NumberButton/NumberButton", "name": "NumberButtonSource", "active": False, "children": [checkmark()]}]}


DIGIT41 = load_template(ADDITION_TEMPLATES / "NumberAddition2Digit41.template.json")


def keypad(result_path):
    node = find(DIGIT41, "Keypad")
    node["children"][0]["overrides"][0]["fields"]["m_resultNumber"] = ref(result_path, "ResultNumber")
    return node


def answer_digits(name, x, y):
    node = find(DIGIT41, "Formula/Answer")
    node["name"] = name
    node["position"] = [x, y, 0]
    return node


REMAIN_WORDS = [("LeftNumber", -6.8, ""), ("Kara", -5.2, "から"), ("RightNumber", -3.6, ""), ("Toruto", -1.4, "とると")]


# The subtrahend and the answer leave room for two digits.
def remain_sentence(answer, remain_x=3.0):
    words = [word_node(n, x, 0, t) if t else text_node(n, x, 0) for n, x, t in REMAIN_WORDS]
    return {"name": "Sentence", "position": [-1.0, 2.6, 0], "children": words + answer + [word_node("Remain", remain_x, 0, "のこる")]}


def sentence_refs():
    s = "Sentence/"
    return {"m_leftNumberText": ref(s + "LeftNumber", "TextMesh"), "m_karaText": ref(s + "Kara", "TextMesh"),
            "m_rightNumberText": ref(s + "RightNumber", "TextMesh"), "m_torutoText": ref(s + "Toruto", "TextMesh")}


FORMULA_XS = [("Left", -3.0, ""), ("Minus", -1.5, "−"), ("Right", 0.0, ""), ("Equal", 1.5, "=")]


def formula(y, question=True):
    parts = [text_node(n, x, 0, t) for n, x, t in FORMULA_XS]
    if question:
        parts += [slot("Box", 3.0, 0), text_node("Question", 3.0, 0)]
    return {"name": "Formula", "position": [0, y, 0], "children": parts}


def formula_refs(base="Formula/"):
    return {"m_leftNumberText": ref(base + "Left", "TextMesh"), "m_minusText": ref(base + "Minus", "TextMesh"),
            "m_rightNumberText": ref(base + "Right", "TextMesh"), "m_equalText": ref(base + "Equal", "TextMesh")}


def core6():
    answer = [slot("Box", 1.1, 0), text_node("Question", 1.1, 0)]
    fields = {"type": "NumberSubtractTwoDigitCore6Controller", **sentence_refs(), "m_questionText": ref("Sentence/Question", "TextMesh"),
              "m_remainText": ref("Sentence/Remain", "TextMesh"), "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"), "m_leftSpriteButtonParent": ref("LeftGroup"),
              "m_rightSpriteButtonParent": ref("RightGroup"), "m_spriteButtonLayoutSpacing": [2.4, 2.4], "m_spriteButtonColumn": 5,
              "m_numberButtonLayoutSpacing": 2.3, "m_numberButtonColumn": 1, **TEN_FIELDS}
    # Trays four rows high: twenty pictures, five to a row.
    children = [remain_sentence(answer), tray("LeftTray", -4.2, -1.4, (0.85, 1.35)), group("LeftGroup", -4.2, -1.4, 0.42),
                tray("RightTray", 2.2, -1.4, (0.85, 1.35)), group("RightGroup", 2.2, -1.4, 0.42), PICTURE_SOURCE, TEN_PICTURE_SOURCE,
                buttons(7.7, -0.6)]
    return (["The minuend's pictures and, beside them, the subtrahend's in the same rows under \"left から right とると □ のこる\",",
             "and a column of three number buttons."], fields, children)


def core7():
    fields = {"type": "NumberSubtractTwoDigitCore7Controller", **formula_refs(), "m_questionText": ref("Formula/Question", "TextMesh"),
              "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"), "m_leftSpriteButtonParent": ref("LeftGroup"),
              "m_correctSpriteButtonParent": ref("CorrectGroup"), "m_tweenSpriteCorrect": ref("Formula/Box", "TweenSpriteCorrect"),
              "m_spriteButtonLayoutSpacing": [2.4, 2.4], "m_spriteButtonColumn": 5, "m_numberButtonLayoutSpacing": 2.3, "m_numberButtonColumn": 1,
              "m_correctSpriteButtonLayoutSpacing": [2.2, 2.4], "m_correctSpriteButtonColumn": 10, "m_correctSpriteButtonScale": 0.9, **TEN_FIELDS}
    # The tray holds both arrangements: four rows of five, and two rows of ten after the right answer.
    children = [formula(2.6), tray("LeftTray", -1.0, -1.4, (1.5, 1.35)), group("LeftGroup", -1.0, -1.4, 0.42),
                group("CorrectGroup", -1.0, -1.4, 0.42), PICTURE_SOURCE, TEN_PICTURE_SOURCE, buttons(7.7, -0.6)]
    return (["The formula \"left − right = □\" over the minuend's pictures (spread ten to a row after the right answer)",
             "and a column of three number buttons."], fields, children)


def core9():
    # The digits jump on their own after the count, so their boxes carry a jump of their own.
    answer = [answer_digits("Answer", 1.1, 0)]
    answer[0]["children"] = [worklib.jumping_result_number("Sentence/Answer/Canvas")]
    fields = {"type": "NumberSubtractTwoDigitCore9Controller", **sentence_refs(), "m_remainText": ref("Sentence/Remain", "TextMesh"),
              "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"), "m_leftSpriteButtonParent": ref("LeftGroup"),
              "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"), "m_resultNumber": ref("Sentence/Answer/Canvas/Result", "ResultNumber"),
              "m_spriteButtonLayoutSpacing": [2.4, 2.4], "m_spriteButtonColumn": 5, **TEN_FIELDS}
    children = [remain_sentence(answer, remain_x=3.8), tray("LeftTray", -2.0, -1.4, (0.85, 1.35)), group("LeftGroup", -2.0, -1.4, 0.42), PICTURE_SOURCE,
                TEN_PICTURE_SOURCE,
                keypad("Sentence/Answer/Canvas/Result")]
    return (["The minuend's pictures under \"left から right とると □ のこる\" with the answer digits in the sentence, and the",
             "keypad on the right."], fields, children)


def core10():
    line = formula(0, question=False)
    line["position"] = [-3.0, 0, 0]
    line["children"].append(answer_digits("Answer", 3.7, 0))
    fields = {"type": "NumberSubtractTwoDigitCore10Controller", **formula_refs(), "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"),
              "m_resultNumber": ref("Formula/Answer/Canvas/Result", "ResultNumber")}
    return (["The formula \"left − right =\" with the answer digits on the left, the keypad on the right."],
            fields, [line, keypad("Formula/Answer/Canvas/Result")])


def core11():
    words = [text_node("RightNumber", -6.6, 0), word_node("Ha", -5.3, 0, "は"), text_node("LeftNumber", -4.0, 0), word_node("Yori", -2.2, 0, "より"),
             slot("Box", -0.2, 0), text_node("Question", -0.2, 0), word_node("Few", 2.0, 0, "すくない")]
    s = "Sentence/"
    fields = {"type": "NumberSubtractTwoDigitCore11Controller", "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
              "m_rightNumberParent": ref("FewerGroup"), "m_leftNumberParent": ref("MoreGroup"), "m_questionText": ref(s + "Question", "TextMesh"),
              "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"), "m_rightNumberText": ref(s + "RightNumber", "TextMesh"),
              "m_haText": ref(s + "Ha", "TextMesh"), "m_leftNumberText": ref(s + "LeftNumber", "TextMesh"), "m_yoriText": ref(s + "Yori", "TextMesh"),
              "m_fewText": ref(s + "Few", "TextMesh"), "m_spriteButtonLayoutSpacing": 2.2, "m_numberButtonLayoutSpacing": 2.6,
              "m_tenPictureSource": ref("TenPictureSource", "SpriteButtonWithNumberSimple")}
    # The two groups lie one over the other, so each picture of the first kind stands over its partner: the
    # first kind (never more than ten) in one row, the second in one or two rows of ten.
    # Sentence, both trays and the buttons (at four fifths) share the work area's height; the first tray is tall
    # enough for an upright picture of ten.
    choices = buttons(0, -3.2)
    choices["scale"] = [0.8, 0.8, 1]
    children = [{"name": "Sentence", "position": [0.4, 3.35, 0], "children": words},
                tray("FewerTray", 0, 1.42, (1.6, 0.58)), group("FewerGroup", 0, 1.3, 0.4),
                tray("MoreTray", 0, -0.9, (1.6, 0.75)), group("MoreGroup", 0, -0.9, 0.4), PICTURE_SOURCE,
                TEN_PICTURE_SOURCE, choices]
    return (["How many fewer: the subtrahend's pictures of one kind over the minuend's of another, picture for picture ten to a",
             "row, the sentence \"right は left より □ すくない\" and a row of three number buttons."], fields, children)


def core12():
    base = load_template(TEMPLATES / "NumberSubtractCore5.template.json")
    fields = copy.deepcopy(base["components"][0])
    fields["type"] = "NumberSubtractTwoDigitCore12Controller"
    del fields["m_tweenSpriteCorrect"]
    fields.update({"m_spriteButtonLayoutSpacing": [2.0, 2.4], "m_spriteButtonColumn": 5, "m_correctSpriteButtonLayoutSpacing": [2.0, 2.4],
                   "m_correctSpriteButtonColumn": 10, "m_correctSpriteButtonScale": 0.9})
    board = find(base, "Board")
    board["position"] = [-3.0, -2.0, 0]
    return (["The formula \"left − right = ?\" half a row above the minuend's narrow pictures, five to a row (ten after the",
             "right answer), on a half-scale board; the handwriting canvas on the right."], fields, [board, find(base, "DrawCharacter")])


def write_template(n, comment, fields, children):
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/subtract-works/two-digit-picture-works.py.\n"
    body = {"name": f"NumberSubtractTwoDigitCore{n}", "components": [fields], "children": children}
    (TEMPLATES / f"NumberSubtractTwoDigitCore{n}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n",
                                                                          encoding="utf-8")


CORES = {6: core6, 7: core7, 9: core9, 10: core10, 11: core11, 12: core12}


def work(variant_family, n, core, picker, title, description, params=None):
    controller = f"NumberSubtract{variant_family}{n}Controller"
    return two_digit.work(controller, f"NumberSubtractTwoDigitCore{core}", two_digit.TABLES[picker], {"picker": picker, **(params or {})},
                          title, description)


CHOOSE_REMAIN = "えを  とって  のこりの  かずを  えらぼう"
KEY_REMAIN = "えを  とって  のこりの  かずを  すうじの  ボタンで  こたえよう"
CHOOSE_PICTURES = "えを  みて  ひきざんの  こたえを  えらぼう"
KEY_FORMULA = "ひきざんの  しきの  こたえを  すうじの  ボタンで  こたえよう"
CHOOSE_FEWER = "ふたつの  えを  くらべて  いくつ  すくないか  えらぼう"
WRITE_PICTURES = "えを  みて  ひきざんの  こたえを  かこう"
CARRY = "くりさがり\n"
NINETEEN = "19までの  ひきざん\n"
TEN = "10の  ひきざん\n"
WORKS = [
    work("CarryDown", 6, 6, "carry_down", CARRY + "のこりを  えらぼう", CHOOSE_REMAIN),
    work("CarryDown", 7, 7, "carry_down", CARRY + "えで  ひきざん", CHOOSE_PICTURES, {"max_choice": 19}),
    work("CarryDown", 9, 9, "carry_down", CARRY + "のこりを  すうじで", KEY_REMAIN),
    work("CarryDown", 10, 10, "carry_down", CARRY + "しきの  こたえ", KEY_FORMULA),
    work("CarryDown", 11, 11, "carry_down", CARRY + "いくつ  すくない", CHOOSE_FEWER),
    work("CarryDown", 12, 12, "carry_down", CARRY + "えを  みて  かこう", WRITE_PICTURES),
    work("UpToNineteen", 6, 6, "up_to_nineteen", NINETEEN + "のこりを  えらぼう", CHOOSE_REMAIN),
    work("UpToNineteen", 7, 7, "up_to_nineteen", NINETEEN + "えで  ひきざん", CHOOSE_PICTURES, {"max_choice": 19}),
    work("UpToNineteen", 9, 9, "up_to_nineteen", NINETEEN + "のこりを  すうじで", KEY_REMAIN),
    work("UpToNineteen", 10, 10, "up_to_nineteen", NINETEEN + "しきの  こたえ", KEY_FORMULA),
    work("UpToHundred", 10, 10, "up_to_hundred", "100までの  ひきざん\nしきの  こたえ", KEY_FORMULA),
    work("TenNew", 2, 7, "ten_new", TEN + "えで  ひきざん", CHOOSE_PICTURES, {"max_choice": 10}),
    work("TenNew", 3, 11, "ten_new", TEN + "いくつ  すくない", CHOOSE_FEWER),
    work("TenNew", 4, 12, "ten_new_take_ten", TEN + "えを  みて  かこう", WRITE_PICTURES),
    work("TenNew", 5, 10, "ten_new", TEN + "しきの  こたえ", KEY_FORMULA),
    work("TenNew", 6, 9, "ten_new", TEN + "のこりを  すうじで", KEY_REMAIN),
]


def main():
    write_ten_picture()
    for n, core in CORES.items():
        write_template(n, *core())
    two_digit.write(WORKS, KINDS, ROWS_FILE)


if __name__ == "__main__":
    main()
