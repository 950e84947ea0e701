#!/usr/bin/env python3
"""Writes the three-term subtraction works (first − second − third): their task table, the five screen
templates, the kinds and rows (Resources/Work/Rows/number_subtract_three_new.json), the catalogue,
mission, title-voice and folder rows, and the header voice of the line screen. Rows it writes again keep
their place. The problems are the shared three-term table (written by maze-works.py).

    scripts/subtract-works/three-new-works.py

Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(the thumbnails take their labels from two-digit-works.py).
"""
import copy
import json
import sys
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import header_voice, kazu_header, numbered_works, script_module, title, title_voice_name  # noqa: E402
# The three-number additions' template pieces (formula parts, picture source) and the remain screens' (sentence words, trays).
three = script_module(HERE.parent / "addition-works/three-works.py")
remain = script_module(HERE / "trump-remain.py")
# The subtraction folders' fixed order and members (the three-term folder among them), and the thumbnails' marks.
two_digit = script_module(HERE / "two-digit-works.py")

TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberSubtract"
ADDITION_THREE = worklib.ROOT / "Resources/Work/Common/NumberAdditionThree"
TASKS = "Master/work_number_subtract_three_new_1"
PROBLEMS = "Master/work_number_subtract_three_1_pattern"
TABLES = {"tasks": TASKS, "problems": PROBLEMS}

# Mission n of ten (tasks 5n-4 to 5n): the first numbers and the totals taken away (second + third), rising.
# First numbers up to 10 and totals from 2 leave results from 0 to 8: one digit to write, two choices each.
# The first mission takes away 2 only, so it needs five first numbers for five different tasks.
MISSIONS = [
    ([3, 4, 5, 6, 7], [2]), ([4, 5, 6], [2, 3]), ([5, 6, 7], [2, 3, 4]), ([6, 7, 8], [3, 4, 5]), ([7, 8, 9], [3, 4, 5, 6]),
    ([8, 9, 10], [4, 5, 6, 7]), ([5, 6, 7, 8], [2, 3, 4, 5]), ([7, 8, 9, 10], [3, 4, 5, 6, 7, 8]),
    (list(range(4, 11)), list(range(2, 9))), (list(range(3, 11)), list(range(2, 10))),
]


SUBTRACTION_TITLE = {"default": title("<style=em>ひきざん</style>を  してね", kazu_header("ひきざんを  してね"))}
SENTENCE_TITLE = {"values": ["first", "second", "third"], "default": title("{first|em} から  {second|em} と  {third|em} とると\nいくつ  <style=em>のこる</style>  かな？", "{first}", kazu_header("から"), "{second}", "common/042_common.ogg", "{third}", kazu_header("とると  いくつ  のこる  かな？"))}
LINE_TITLE = {"default": title("<style=em>ひきざん</style>の  こたえを  せんで  つなげてね", header_voice("ひきざんの  こたえを  せんで  つなげてね"))}
TABLES_DOC = {"tasks": "WorkNumberSubtractThreeNew1Master", "problems": "WorkNumberSubtractThree1PatternMaster"}


def kind(variant, comment, title):
    name = f"NumberSubtractThreeNew{variant}"
    return {"kind": name, "comment": comment, "template": f"Work/Common/NumberSubtract/{name}", "params": {}, "tables": TABLES_DOC,
            "title": title}


KINDS = [
    kind(1, "The formula first − second − third = with the result typed on the keypad.", SUBTRACTION_TITLE),
    kind(2, "The formula over pictures of the first number; the result tapped among three number buttons.", SUBTRACTION_TITLE),
    kind(3, "The formula over pictures of the first number in two columns; the one-digit result written by hand.", SUBTRACTION_TITLE),
    kind(4, "The take-away sentence over the first number's pictures, the taken ones as two groups of silhouettes; three number buttons.",
         SENTENCE_TITLE),
    kind(5, "A line from the formula's panel to the one of two number panels that holds its result.", LINE_TITLE),
]

@dataclass(frozen=True)
class ThreeWork:
    """A three-term subtraction on screen NumberSubtractThreeNew<variant>: the menu's title and description and the
    title as its voice says it; the title voices are the fixed block of two-digit-works.py."""
    variant: int
    title: str
    description: str
    spoken: str


WORKS = [
    ThreeWork(1, "3つの  かずの\nひきざん  すうじで", "3つの  かずの  ひきざんの  こたえを  すうじの  ボタンで  こたえよう", "みっつの  かずの  ひきざん  すうじで"),
    ThreeWork(2, "3つの  かずの\nひきざん", "3つの  かずの  ひきざんの  こたえを  えらぼう", "みっつの  かずの  ひきざん"),
    ThreeWork(3, "3つの  かずの\nひきざんを  かこう", "3つの  かずの  ひきざんの  こたえを  すうじで  かこう", "みっつの  かずの  ひきざんを  かこう"),
    ThreeWork(4, "3つの  かずの\nのこりは  いくつ", "えを  2かい  とって  のこりの  かずを  えらぼう", "みっつの  かずの  のこりは  いくつ"),
    ThreeWork(5, "3つの  かずの\nひきざんを  つなごう", "ひきざんの  しきと  こたえを  せんで  つなごう", "みっつの  かずの  ひきざんを  つなごう"),
]
LEVEL = 2


def work_id(variant):
    return f"number_subtract_three_new_{variant}"


# Templates, in world units about the origin (the work area is about 19 x 8.5 under the header).
ref = three.ref
at = three.at
find = three.find


def minus_formula(xs, question=None, size=12):
    """The parts first − second − third = (and the answer place "?" when question), at xs."""
    parts = three.formula(xs, question, size)
    for part in parts:
        if part["name"].startswith("Plus"):
            part["name"] = part["name"].replace("Plus", "Minus")
            part["components"][0]["m_text"] = "−"
    return parts


def formula_fields(prefix, question=False):
    fields = {"m_firstNumberText": ref(prefix + "First"), "m_minusText1": ref(prefix + "Minus1"), "m_secondNumberText": ref(prefix + "Second"),
              "m_minusText2": ref(prefix + "Minus2"), "m_thirdNumberText": ref(prefix + "Third"), "m_equalText": ref(prefix + "Equal")}
    if question:
        fields["m_questionText"] = ref(prefix + "Question")
    return fields


def write(name, comment, body):
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/subtract-works/three-new-works.py.\n"
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def keypad_screen():
    core5 = three.load_template(ADDITION_THREE / "NumberAdditionThreeCore5.template.json")
    answer = find(core5, "Formula/Answer")
    line = {"name": "Formula", "position": [-2.4, -0.6, 0], "children": minus_formula([-6.4, -4.9, -3.4, -1.9, -0.4, 1.1]) + [answer]}
    fields = {"type": "NumberSubtractThreeNew1Controller", **formula_fields("Formula/"),
              "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"), "m_resultNumber": ref("Formula/Answer/Canvas/Result", "ResultNumber")}
    write("NumberSubtractThreeNew1", ["The keypad screen of a three-term subtraction: first − second − third = and the answer boxes on the left,",
                                      "the keypad on the right, which repeats each typed digit in the boxes."],
          {"name": "NumberSubtractThreeNew1", "components": [fields], "children": [line, find(core5, "Keypad")]})


def buttons_screen():
    core2 = three.load_template(ADDITION_THREE / "NumberAdditionThreeCore2.template.json")
    xs = [-7.0, -5.25, -3.5, -1.75, 0.0, 1.75, 3.5]
    line = {"name": "Formula", "position": [0, 2.7, 0], "children": minus_formula(xs, question="?", size=11)}
    fields = {"type": "NumberSubtractThreeNew2Controller", **formula_fields("Formula/", question=True),
              "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"), "m_firstSpriteButtonParent": ref("FirstGroup"),
              "m_correctSpriteButtonParent": ref("Gathered"), "m_spriteButtonLayoutSpacing": [2.2, 2.2], "m_spriteButtonColumn": 5,
              "m_numberButtonLayoutSpacing": 3.25, "m_numberButtonColumn": 1, "m_correctSpriteButtonLayoutSpacing": [1.25, 1.25],
              "m_correctSpriteButtonColumn": 5, "m_correctSpriteButtonScale": 0.6}
    write("NumberSubtractThreeNew2", ["The formula first − second − third = ? across the top, the first number's pictures under it, the",
                                      "answer layout's place beside them and the three number buttons in a column on the right."],
          {"name": "NumberSubtractThreeNew2", "components": [fields],
           "children": [line, at(find(core2, "FirstGroup"), "FirstGroup", (-3.6, -1.1)), {"name": "Gathered", "position": [-1.0, -1.1, 0]},
                        find(core2, "PictureSource"), find(core2, "Buttons")]})


def written_screen():
    new3 = three.load_template(ADDITION_THREE / "NumberAdditionThreeNew3.template.json")
    board = find(new3, "Board")
    board["position"] = [-4.2, -1.4, 0]
    formula_node = {"name": "Formula", "position": [0, 1.8, 0], "scale": [2, 2, 1],
                    "children": minus_formula([-3.8, -1.9, 0, 1.9, 3.8, 5.2, 6.4], question="?", size=10)}
    board["children"] = [find(new3, "Board/PictureSource"), {"name": "FirstPictures", "position": [0, 0, 0]},
                         {"name": "CorrectPictures", "position": [0, 0, 0]}, {"name": "FormulaBase", "children": [formula_node]}]
    f = "Board/FormulaBase/Formula/"
    fields = {"type": "NumberSubtractThreeNew3Controller", "m_drawCharacterComponent": ref("DrawCharacter", "DrawCharacterComponent"),
              "m_formulaBase": ref("Board/FormulaBase"), **formula_fields(f, question=True),
              "m_spriteButtonSource": ref("Board/PictureSource", "SpriteButtonWithNumberSimple"),
              "m_firstSpriteButtonParent": ref("Board/FirstPictures"), "m_correctSpriteButtonParent": ref("Board/CorrectPictures"),
              "m_spriteButtonLayoutSpacing": [2.4, 2.4], "m_correctSpriteButtonLayoutSpacing": [2.4, 2.4], "m_correctSpriteButtonColumn": 5,
              "m_correctSpriteButtonScale": 1.0}
    write("NumberSubtractThreeNew3", ["Write the result of a three-term subtraction: on a half-scale board the formula first − second − third = ?",
                                      "over the first number's pictures in two columns; the handwriting canvas on the right."],
          {"name": "NumberSubtractThreeNew3", "components": [fields], "children": [board, find(new3, "DrawCharacter")]})


def sentence_screen():
    text, word = remain.text_node, remain.word_node
    sentence = [text("FirstNumber", -7.6, 0, "", 12), word("Kara", -6.1, 0, "から", width=1.6), text("SecondNumber", -4.6, 0, "", 12),
                word("To", -3.4, 0, "と", width=1.0), text("ThirdNumber", -2.2, 0, "", 12), word("Toruto", -0.5, 0, "とると"),
                text("Question", 1.5, 0, "", 12, [{"type": "TweenScaleOneShot0To1"}]),
                {"name": "Box", "position": [1.5, 0, 0], "scale": [0.62, 0.62, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6}]},
                word("Nokoru", 3.4, 0, "のこる")]
    s = "Sentence/"
    fields = {"type": "NumberSubtractThreeNew4Controller",
              "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
              "m_silhouetteButtonSource": ref("SilhouetteSource", "SpriteButtonWithNumberSimple"),
              "m_firstNumberParent": ref("FirstGroup"), "m_secondNumberParent": ref("SecondGroup"), "m_thirdNumberParent": ref("ThirdGroup"),
              "m_firstNumberText": ref(s + "FirstNumber", "TextMesh"), "m_karaText": ref(s + "Kara", "TextMesh"),
              "m_secondNumberText": ref(s + "SecondNumber", "TextMesh"), "m_toText": ref(s + "To", "TextMesh"),
              "m_thirdNumberText": ref(s + "ThirdNumber", "TextMesh"), "m_torutoText": ref(s + "Toruto", "TextMesh"),
              "m_questionText": ref(s + "Question", "TextMesh"), "m_nokoruText": ref(s + "Nokoru", "TextMesh"),
              "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              "m_spriteButtonLayoutSpacing": [2.6, 2.6], "m_spriteButtonColumn": 5, "m_numberButtonLayoutSpacing": 2.6}
    silhouette = {"template": "Work/Common/NumberSubtract/RemainSilhouette", "name": "SilhouetteSource", "active": False,
                  "components": [{"type": "TweenSpriteCorrect"}]}
    group = (-3.0, -1.3)
    # Both silhouette groups lie over the pictures' last cells, so the three groups share one place.
    tray = remain.tray("Tray", *group)
    tray["scale"] = [0.9, 0.95, 1]
    children = [{"name": "Sentence", "position": [0.6, 2.5, 0], "children": sentence}, tray,
                remain.picture_group("FirstGroup", *group), remain.picture_group("SecondGroup", *group), remain.picture_group("ThirdGroup", *group),
                remain.PICTURE_SOURCE, silhouette, {"name": "Buttons", "position": [5.2, -1.3, 0], "children": [remain.number_button_source()]}]
    write("NumberSubtractThreeNew4", ["The three-term take-away sentence \"n から m と k とると □ のこる\" over the first number's pictures, the",
                                      "taken ones' cells dimmed by two groups of silhouettes, and a row of three number buttons on the right."],
          {"name": "NumberSubtractThreeNew4", "components": [fields], "children": children})


def text_panel(name, position, width, dot_x):
    glow = {"name": "Glow", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [width + 0.4, 1.8],
         "m_color": [1.0, 0.86, 0.55, 0], "m_sortingOrder": 8}, {"type": "CorrectColorSprite", "m_color": [1.0, 0.8, 0.35, 1]}]}
    return {"template": "Work/Common/Panel/TextPanel", "name": name, "position": list(position) + [0], "children": [glow], "overrides": [
        {"path": "", "component": "BoxCollider2D", "fields": {"m_size": [width, 1.4]}},
        {"path": "Body", "component": "SpriteRenderer", "fields": {"m_size": [width, 1.4]}},
        {"path": "Body/Frame", "component": "SpriteRenderer", "fields": {"m_size": [width + 0.16, 1.56]}},
        {"path": "Body/Text", "component": "TextMesh", "fields": {"m_rectSize": [width - 0.2, 1.4], "m_fontSize": 6}},
        {"path": "Dot", "position": [dot_x, 0, 0]}]}


def line_screen():
    core2 = three.load_template(ADDITION_THREE / "NumberAdditionThreeCore2.template.json")
    fields = {"type": "NumberSubtractThreeNew5Controller", "m_dragConnectComponent": ref("DragConnect", "DragConnectComponent"),
              "m_leftPanel": ref("Formula", "TextPanel"), "m_rightPanels": [ref(f"Numbers/Panel{k}", "TextPanel") for k in (1, 2)],
              "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"), "m_spriteButtonColumn": 5,
              "m_spriteButtonLayoutSpacing": [2.4, 2.4]}
    pictures = {"name": "Pictures", "position": [0, -2.6, 0], "scale": [0.42, 0.42, 1], "children": [find(core2, "PictureSource")]}
    children = [{"template": "Work/Common/DragConnect/DragConnect", "name": "DragConnect"}, text_panel("Formula", (-4.6, 0.9), 4.0, 2.25),
                {"name": "Numbers", "position": [4.6, 0.9, 0], "children": [text_panel("Panel1", (0, 1.15), 2.0, -1.25),
                                                                             text_panel("Panel2", (0, -1.15), 2.0, -1.25)]},
                pictures]
    write("NumberSubtractThreeNew5", ["Connect a three-term subtraction to its result: the formula's panel on the left with its line end on",
                                      "its right, two number panels on the right, the first number's pictures along the bottom."],
          {"name": "NumberSubtractThreeNew5", "components": [fields], "children": children})


def write_templates():
    for make in (keypad_screen, buttons_screen, written_screen, sentence_screen, line_screen):
        make()


def write_task_table():
    worklib.save_table(TASKS.split("/")[1],
                       "written for this project by scripts/subtract-works/three-new-works.py: the tasks of the three-term subtractions, "
                       "first numbers 3 to 10 and totals taken away from 2, rising through the missions and mixed in the last ones (ids 1-50)",
                       worklib.task_rows(MISSIONS, lambda lists: [lists[0], lists[1]]))


def works():
    return [worklib.row_work(work_id(w.variant), w.title, w.description, LEVEL,
                             worklib.kind_row(f"NumberSubtractThreeNew{w.variant}Controller", f"NumberSubtractThreeNew{w.variant}", TABLES))
            for w in WORKS]


def main():
    write_task_table()
    write_templates()
    all_works = works()
    worklib.save_rows(KINDS, {w.work_id: w.row for w in all_works}, name="number_subtract_three_new",
                      head=["The three-term subtractions, each the kind of its own screen: the row names the task table (first numbers",
                            "and totals taken away) and the three-term problems. Written by scripts/subtract-works/three-new-works.py."])
    records = [w.work for w in all_works]
    two_digit.write_folders(records)
    # The catalogue titles are read as spoken ("3つ" as みっつ).
    spoken = {work_id(w.variant): w.spoken for w in WORKS}
    worklib.add_voices({f"work_title/{title_voice_name(w.voice)}": spoken[w.work_id] for w in numbered_works(records)})


if __name__ == "__main__":
    main()
