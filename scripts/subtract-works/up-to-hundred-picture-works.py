#!/usr/bin/env python3
"""Writes the within-one-hundred subtraction works that show the minuend as tens and ones pictures
(numbers 6, 7, 9 and 11 of the family): their four screen templates, their kinds and rows
(Resources/Work/Rows/number_subtract_up_to_hundred_picture.json) and, through two-digit-works.py, their
catalogue, mission, title-voice and folder rows. Their problems come from the family's picker
"up_to_hundred" over its shared tables. Rows it writes again keep their place.

    scripts/subtract-works/up-to-hundred-picture-works.py

Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.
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
# Template pieces: the sentence words and buttons of the remain screens, the formula parts of the three-number ones.
remain = script_module(HERE / "trump-remain.py")
three = script_module(HERE.parent / "addition-works/three-works.py")

TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberSubtract"
ADDITION = worklib.ROOT / "Resources/Work/Common/NumberAddition"
ADDITION_THREE = worklib.ROOT / "Resources/Work/Common/NumberAdditionThree"
TABLES = two_digit.TABLES["up_to_hundred"]
header = kazu_header

PICKER = {"picker": {"type": "choice", "choices": ["up_to_hundred"]}}
VOICE = {"type": "string"}
TAKE_AWAY_TITLE = {"values": ["left", "right"], "default": title("{left|em} から  {right|em} とると  いくつ  <style=em>のこる</style>  かな？", "{left}", header("から"), "{right}", header("とると  いくつ  のこる  かな？"))}
SUBTRACTION_TITLE = {"default": title("<style=em>ひきざん</style>を  してね", header("ひきざんを  してね"))}
FEWER_TITLE = {"values": ["x", "y"], "default": title("{x}は  {y}より\nいくつ  <style=em>すくない</style>  かな？", "{x}", "common/041_common.ogg", "{y}", header("より  いくつ  すくない  かな？"))}


def kind(n, comment, title, params=None):
    name = f"NumberSubtractUpToHundred{n}"
    return {"kind": name, "comment": comment, "template": f"Work/Common/NumberSubtract/{name}", "params": dict(PICKER, **(params or {})),
            "tables": two_digit.TASK_PROBLEM_TABLES, "title": title}


KINDS = [
    kind(6, "The take-away sentence over the minuend in tens and ones pictures, with three answer buttons.", TAKE_AWAY_TITLE),
    kind(7, "The formula over the minuend in tens and ones pictures, with three answer buttons.", SUBTRACTION_TITLE),
    kind(9, "The take-away sentence over the minuend in tens and ones pictures, the result typed on the keypad.", TAKE_AWAY_TITLE),
    kind(11, "Two things in tens and ones pictures, their ones lined up: how many fewer is the first, with three answer buttons.", FEWER_TITLE,
         {"ha_voice": VOICE, "yori_voice": VOICE, "few_voice": VOICE}),
]

FEWER_VOICES = {"ha_voice": "common/041_common.ogg", "yori_voice": header("より"), "few_voice": header("すくない")}
WORKS = [
    two_digit.work("NumberSubtractUpToHundred6Controller", "NumberSubtractUpToHundred6", TABLES, {"picker": "up_to_hundred"},
                   "100までの  ひきざん\nえを  とって", "じゅうの  たばと  ばらの  えから  とって  のこりを  えらぼう"),
    two_digit.work("NumberSubtractUpToHundred7Controller", "NumberSubtractUpToHundred7", TABLES, {"picker": "up_to_hundred"},
                   "100までの  ひきざん\nえと  しき", "じゅうの  たばと  ばらの  えを  みて  しきの  こたえを  えらぼう"),
    two_digit.work("NumberSubtractUpToHundred9Controller", "NumberSubtractUpToHundred9", TABLES, {"picker": "up_to_hundred"},
                   "100までの  ひきざん\nすうじで  こたえよう", "えから  とって  のこりを  すうじの  ボタンで  こたえよう"),
    two_digit.work("NumberSubtractUpToHundred11Controller", "NumberSubtractUpToHundred11", TABLES, dict({"picker": "up_to_hundred"}, **FEWER_VOICES),
                   "100までの  ひきざん\nいくつ  すくない", "ふたつの  えを  くらべて  いくつ  すくないか  えらぼう"),
]

# Templates, in world units about the origin (the work area is about 19 x 8.5 under the header).
ref = three.ref
find = three.find
text, word = remain.text_node, remain.word_node
HUNDRED9 = three.load_template(ADDITION / "NumberAdditionHundred9.template.json")
# A ten picture is a wide bundle: three to a row, the rows apart by a bundle's height.
TEN_SPACING = [6.9, 1.6]
TEN_FIELDS = {"m_tenSpriteButtonLayoutSpacing": TEN_SPACING, "m_oneSpriteButtonLayoutSpacing": [2.6, 2.6], "m_tenSpriteButtonColumn": 3,
              "m_oneSpriteButtonColumn": 9}


def tray(name, position, size):
    node = find(HUNDRED9, "Tray")
    node["name"] = name
    node["position"] = list(position) + [0]
    node["components"][0]["m_size"] = list(size)
    return node


def group(name, position, scale):
    return {"name": name, "position": list(position) + [0], "scale": [scale, scale, 1]}


def sources():
    return [find(HUNDRED9, "TenSource"), find(HUNDRED9, "OneSource")]


def minuend_block(x, y):
    """The tray with the minuend's tens over its ones, centred at (x, y)."""
    return [tray("Tray", (x, y), (10.4, 5.0)), group("LeftTens", (x, y + 1.2), 0.45), group("LeftOnes", (x, y - 1.2), 0.3)] + sources()


def box(x):
    return {"name": "Box", "position": [x, 0, 0], "scale": [0.62, 0.62, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6}, {"type": "TweenSpriteCorrect"}]}


def question(x):
    return text("Question", x, 0, "", 12, [{"type": "TweenScaleOneShot0To1"}])


def picture_fields():
    return {"m_tenSpriteButtonSource": ref("TenSource", "SpriteButtonWithNumberSimple"), "m_oneSpriteButtonSource": ref("OneSource", "SpriteButtonWithNumberSimple"),
            "m_leftTenSpriteButtonParent": ref("LeftTens"), "m_leftOneSpriteButtonParent": ref("LeftOnes")}


def buttons_column():
    return {"name": "Buttons", "position": [7.7, -0.4, 0], "children": [remain.number_button_source()]}


def write(name, comment, body):
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/subtract-works/up-to-hundred-picture-works.py.\n"
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def take_away_buttons():
    sentence = [text("LeftNumber", -6.8, 0, "", 12), word("Kara", -5.2, 0, "から"), text("RightNumber", -3.6, 0, "", 12), word("Toruto", -1.9, 0, "とると"),
                question(0.4), box(0.4), word("Remain", 2.4, 0, "のこる")]
    s = "Sentence/"
    fields = {"type": "NumberSubtractUpToHundred6Controller", "m_leftNumberText": ref(s + "LeftNumber", "TextMesh"), "m_karaText": ref(s + "Kara", "TextMesh"),
              "m_rightNumberText": ref(s + "RightNumber", "TextMesh"), "m_torutoText": ref(s + "Toruto", "TextMesh"),
              "m_questionText": ref(s + "Question", "TextMesh"), "m_remainText": ref(s + "Remain", "TextMesh"),
              "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"), **picture_fields(), **TEN_FIELDS,
              "m_numberButtonLayoutSpacing": 2.3, "m_numberButtonColumn": 1}
    write("NumberSubtractUpToHundred6", ["The take-away sentence \"n から m とると □ のこる\" across the top, the minuend's tens over its ones on a tray",
                                         "and a column of three answer buttons on the right."],
          {"name": "NumberSubtractUpToHundred6", "components": [fields],
           "children": [{"name": "Sentence", "position": [-0.6, 2.9, 0], "children": sentence}] + minuend_block(-1.0, -0.6) + [buttons_column()]})


def formula_buttons():
    formula = [text("LeftNumber", -4.8, 0, "", 12), text("Minus", -3.2, 0, "−", 12), text("RightNumber", -1.6, 0, "", 12), text("Equal", 0.0, 0, "=", 12),
               question(1.8), box(1.8)]
    f = "Formula/"
    fields = {"type": "NumberSubtractUpToHundred7Controller", "m_leftNumberText": ref(f + "LeftNumber", "TextMesh"), "m_minusText": ref(f + "Minus", "TextMesh"),
              "m_rightNumberText": ref(f + "RightNumber", "TextMesh"), "m_equalText": ref(f + "Equal", "TextMesh"),
              "m_questionText": ref(f + "Question", "TextMesh"), "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              **picture_fields(), "m_tweenSpriteCorrect": ref(f + "Box", "TweenSpriteCorrect"), **TEN_FIELDS,
              "m_numberButtonLayoutSpacing": 2.3, "m_numberButtonColumn": 1}
    write("NumberSubtractUpToHundred7", ["The formula \"n − m = □\" across the top, the minuend's tens over its ones on a tray and a column of three",
                                         "answer buttons on the right."],
          {"name": "NumberSubtractUpToHundred7", "components": [fields],
           "children": [{"name": "Formula", "position": [-0.6, 2.9, 0], "children": formula}] + minuend_block(-1.0, -0.6) + [buttons_column()]})


def take_away_keypad():
    core5 = three.load_template(ADDITION_THREE / "NumberAdditionThreeCore5.template.json")
    answer = find(core5, "Formula/Answer")
    answer["position"] = [0.6, 0, 0]
    answer["children"] = [worklib.jumping_result_number("Sentence/Answer/Canvas")]
    sentence = [text("LeftNumber", -6.8, 0, "", 12), word("Kara", -5.2, 0, "から"), text("RightNumber", -3.6, 0, "", 12), word("Toruto", -1.9, 0, "とると"),
                answer, word("Remain", 3.4, 0, "のこる")]
    keypad = find(core5, "Keypad")
    keypad["children"][0]["overrides"][0]["fields"]["m_resultNumber"] = ref("Sentence/Answer/Canvas/Result", "ResultNumber")
    s = "Sentence/"
    fields = {"type": "NumberSubtractUpToHundred9Controller", "m_leftNumberText": ref(s + "LeftNumber", "TextMesh"), "m_karaText": ref(s + "Kara", "TextMesh"),
              "m_rightNumberText": ref(s + "RightNumber", "TextMesh"), "m_torutoText": ref(s + "Toruto", "TextMesh"),
              "m_remainText": ref(s + "Remain", "TextMesh"), **picture_fields(), "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"),
              "m_resultNumber": ref(s + "Answer/Canvas/Result", "ResultNumber"), **TEN_FIELDS}
    write("NumberSubtractUpToHundred9", ["The take-away sentence \"n から m とると □ のこる\" across the top left with the typed answer's boxes in it,",
                                         "the minuend's tens over its ones on a tray under it and the keypad on the right."],
          {"name": "NumberSubtractUpToHundred9", "components": [fields],
           "children": [{"name": "Sentence", "position": [-1.4, 2.9, 0], "children": sentence}] + minuend_block(-3.0, -0.6) + [keypad]})


def fewer():
    sentence = [text("ResultNumber", -7.0, 0, "", 12), word("Ha", -5.6, 0, "は", width=1.0), text("LeftNumber", -4.2, 0, "", 12),
                word("Yori", -2.6, 0, "より", width=1.6), question(-0.9), box(-0.9), word("Few", 1.3, 0, "すくない")]
    s = "Sentence/"
    # The smaller group's row over the larger's; both ones parents share x and scale, so the ones line up place by place.
    rows = [tray("SmallerTray", (0, 0.9), (17.4, 2.1)), group("ResultTens", (-4.2, 0.9), 0.3), group("ResultOnes", (3.6, 0.9), 0.3),
            tray("LargerTray", (0, -1.5), (17.4, 2.1)), group("LeftTens", (-4.2, -1.5), 0.3), group("LeftOnes", (3.6, -1.5), 0.3)] + sources()
    fields = {"type": "NumberSubtractUpToHundred11Controller", "m_tenSpriteButtonSource": ref("TenSource", "SpriteButtonWithNumberSimple"),
              "m_oneSpriteButtonSource": ref("OneSource", "SpriteButtonWithNumberSimple"), "m_resultTenSpriteButtonParent": ref("ResultTens"),
              "m_resultOneSpriteButtonParent": ref("ResultOnes"), "m_leftTenSpriteButtonParent": ref("LeftTens"), "m_leftOneSpriteButtonParent": ref("LeftOnes"),
              "m_questionText": ref(s + "Question", "TextMesh"), "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              "m_resultNumberText": ref(s + "ResultNumber", "TextMesh"), "m_haText": ref(s + "Ha", "TextMesh"), "m_leftNumberText": ref(s + "LeftNumber", "TextMesh"),
              "m_yoriText": ref(s + "Yori", "TextMesh"), "m_fewText": ref(s + "Few", "TextMesh"),
              "m_tenSpriteButtonLayoutSpacing": TEN_SPACING, "m_oneSpriteButtonLayoutSpacing": [2.6, 2.6], "m_tenSpriteButtonColumn": 3,
              "m_oneSpriteButtonColumn": 9, "m_numberButtonLayoutSpacing": 2.6}
    write("NumberSubtractUpToHundred11", ["How many fewer: the sentence \"n は m より □ すくない\" across the top, the smaller number's tens and ones",
                                          "in a row over the larger's, the ones lined up place by place, and a row of three answer buttons at the bottom."],
          {"name": "NumberSubtractUpToHundred11", "components": [fields],
           "children": [{"name": "Sentence", "position": [0.6, 2.9, 0], "children": sentence}] + rows +
                       [{"name": "Buttons", "position": [0, -3.5, 0], "children": [remain.number_button_source()]}]})


def write_templates():
    for make in (take_away_buttons, formula_buttons, take_away_keypad, fewer):
        make()


def main():
    write_templates()
    worklib.save_rows(KINDS, {w.work_id: w.row for w in WORKS}, name="number_subtract_up_to_hundred_picture",
                      head=["The within-one-hundred subtractions with tens and ones pictures, each the kind of its own screen: the row",
                            "names the family's picker and tables. Written by scripts/subtract-works/up-to-hundred-picture-works.py."])
    two_digit.write_folders([w.work for w in WORKS])


if __name__ == "__main__":
    main()
