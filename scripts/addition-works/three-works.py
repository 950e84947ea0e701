#!/usr/bin/env python3
"""Writes the works that add three numbers: the two task tables (totals 10 to 18 for the carrying works,
3 to 9 for the others), the templates of the four shared screens and of the two works with a screen of
their own, the kinds and rows (Resources/Work/Rows/number_addition_three.json), the catalogue, mission,
folder and title-voice rows, and the header voices the screens speak. Rows it writes again keep their
place. The problems are the shared three-number table (written by maze-works.py; the mazes read it too).

    scripts/addition-works/three-works.py

Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(the thumbnails take their labels from THUMBNAIL_LABELS below).
"""
import copy
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
TEMPLATES = ROOT / "Resources/Work/Common/NumberAdditionThree"
ADDITION_TEMPLATES = ROOT / "Resources/Work/Common/NumberAddition"
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402
from work_rows import ref  # noqa: E402
from work_rows import load_template, template_node as find  # noqa: E402
from work_rows import header_voice, kazu_header, title  # noqa: E402

PROBLEMS = "Master/work_number_addition_three_1_pattern"
TASKS = {"carry_up": "Master/work_number_addition_three_carry_up_1", "new": "Master/work_number_addition_three_new_1"}

# Mission n of ten (tasks 5n-4 to 5n) asks these totals: rising, the last missions mixing them. Four or
# more totals a mission, so its five tasks seldom meet one total twice.
CARRY_UP_MISSIONS = [
    [10, 11, 12, 13], [11, 12, 13, 14], [12, 13, 14, 15], [13, 14, 15, 16], [14, 15, 16, 17],
    [15, 16, 17, 18], [10, 12, 14, 16, 18], [11, 13, 15, 17], [10, 11, 12, 13, 14], [10, 11, 12, 13, 14, 15, 16, 17, 18],
]
NEW_MISSIONS = [
    [3, 4, 5, 6], [4, 5, 6, 7], [5, 6, 7, 8], [6, 7, 8, 9], [3, 5, 7, 9],
    [4, 6, 8, 9], [3, 4, 5, 6, 7], [5, 6, 7, 8, 9], [4, 5, 6, 7, 8], [3, 4, 5, 6, 7, 8, 9],
]

CATEGORY = "たしざん"
FOLDER = "addition_three"
FOLDER_TITLE = "3つの  かずの\nたしざん"


PICTURE_TOTAL_TITLE = {"values": ["picture"], "default": title("{picture}の  かずを  <style=em>ぜんぶ  あわせる</style>と\nいくつに  なるかな？", "{picture}", header_voice("の  かずを  ぜんぶ  あわせると  いくつに  なるかな"))}
ADDITION_TITLE = {"values": [], "default": title("<style=em>たしざん</style>を  してね", header_voice("たしざんを  してね", "work_header"))}
YES_NO_TITLE = {"values": ["picture", "total"], "default": title("{picture}の  かずは\n<style=em>ぜんぶ  あわせて</style>  {total|em} になるかな？", "{picture}", header_voice("の  かずは  ぜんぶ  あわせて"), "{total}", kazu_header("に  なるかな"))}

PICKER = {"type": "choice", "choices": ["carry_up", "new"],
          "comment": "the task table: carry_up (WorkNumberAdditionThreeCarryUp1Master) or new (WorkNumberAdditionThreeNew1Master)"}
MAX_NUMBER = {"type": "int", "min": 2, "max": 20, "comment": "the choice numbers stay below it"}
TABLES = {"tasks": "WorkNumberAdditionThreeCarryUp1Master or WorkNumberAdditionThreeNew1Master, by the picker",
          "problems": "WorkNumberAdditionThree1PatternMaster"}


def kind(name, comment, params, title):
    return {"kind": name, "comment": comment, "template": f"Work/Common/NumberAdditionThree/{name}", "params": params, "tables": TABLES,
            "title": title}


KINDS = [
    kind("NumberAdditionThreeCore1", "Three groups of one picture with their counts; the total tapped among three number buttons below max_number.",
         {"picker": PICKER, "max_number": MAX_NUMBER}, PICTURE_TOTAL_TITLE),
    kind("NumberAdditionThreeCore2", "The formula of three numbers over their groups; the result tapped among number buttons below max_number.",
         {"picker": PICKER, "max_number": MAX_NUMBER}, ADDITION_TITLE),
    kind("NumberAdditionThreeCore3", "Yes or no: do the three groups make the number the title names? Half the tasks show a total one away.",
         {"picker": PICKER}, YES_NO_TITLE),
    kind("NumberAdditionThreeCore5", "The formula of three numbers with the result typed on the keypad.", {"picker": PICKER}, ADDITION_TITLE),
    kind("NumberAdditionThreeCarryUp4", "Three groups of one picture with their counts; the total typed on the keypad.", {"picker": PICKER},
         PICTURE_TOTAL_TITLE),
    kind("NumberAdditionThreeNew3", "The formula of three numbers over their groups on one grid; the one-digit result written by hand.",
         {"picker": PICKER}, ADDITION_TITLE),
]

# (work id, row name, kind, params besides the picker, catalogue title, description, title voice number, the title as spoken, thumbnail)
WORKS = [
    ("number_addition_three_carry_up_1", "NumberAdditionThreeCarryUp1Controller", "NumberAdditionThreeCore1", {"max_number": 19},
     "くりあがり  3つの  かず\nあわせて  いくつ", "3つの  かずを  あわせた  かずを  えらぼう", 3060, "くりあがり  みっつの  かず  あわせて  いくつ", "6+4+3"),
    ("number_addition_three_carry_up_2", "NumberAdditionThreeCarryUp2Controller", "NumberAdditionThreeCore2", {"max_number": 20},
     "くりあがり  3つの  かず\nたしざん", "3つの  かずの  たしざんの  こたえを  えらぼう", 3061, "くりあがり  みっつの  かず  たしざん", "5+4+3="),
    ("number_addition_three_carry_up_3", "NumberAdditionThreeCarryUp3Controller", "NumberAdditionThreeCore3", {},
     "くりあがり  3つの  かず\nなるかな", "3つの  かずを  あわせると  その  かずに  なるか  こたえよう", 3062, "くりあがり  みっつの  かず  なるかな", "4+4+4?"),
    ("number_addition_three_carry_up_4", "NumberAdditionThreeCarryUp4Controller", "NumberAdditionThreeCarryUp4", {},
     "くりあがり  3つの  かず\nすうじで  こたえよう", "3つの  かずを  あわせた  かずを  すうじの  ボタンで  こたえよう", 3063,
     "くりあがり  みっつの  かず  すうじで  こたえよう", "7+2+3"),
    ("number_addition_three_carry_up_5", "NumberAdditionThreeCarryUp5Controller", "NumberAdditionThreeCore5", {},
     "くりあがり  3つの  かず\nしきを  すうじで", "3つの  かずの  たしざんの  こたえを  すうじの  ボタンで  こたえよう", 3064,
     "くりあがり  みっつの  かず  しきを  すうじで", "8+3+4="),
    ("number_addition_three_new_1", "NumberAdditionThreeNew1Controller", "NumberAdditionThreeCore5", {},
     "3つの  かずの\nしきを  すうじで", "3つの  かずの  たしざんの  こたえを  すうじの  ボタンで  こたえよう", 3065, "みっつの  かずの  しきを  すうじで", "2+3+1="),
    ("number_addition_three_new_2", "NumberAdditionThreeNew2Controller", "NumberAdditionThreeCore2", {"max_number": 10},
     "3つの  かずの\nたしざん", "3つの  かずの  たしざんの  こたえを  えらぼう", 3066, "みっつの  かずの  たしざん", "1+2+3="),
    ("number_addition_three_new_3", "NumberAdditionThreeNew3Controller", "NumberAdditionThreeNew3", {},
     "3つの  かずの\nこたえを  かこう", "3つの  かずの  たしざんの  こたえを  すうじで  かこう", 3067, "みっつの  かずの  こたえを  かこう", "1+4+2=?"),
    ("number_addition_three_new_4", "NumberAdditionThreeNew4Controller", "NumberAdditionThreeCore1", {"max_number": 10},
     "3つの  かずを\nあわせて  いくつ", "3つの  かずを  あわせた  かずを  えらぼう", 3068, "みっつの  かずを  あわせて  いくつ", "2+2+3"),
    ("number_addition_three_new_5", "NumberAdditionThreeNew5Controller", "NumberAdditionThreeCore3", {},
     "3つの  かずを\nあわせて  なるかな", "3つの  かずを  あわせると  その  かずに  なるか  こたえよう", 3069, "みっつの  かずを  あわせて  なるかな", "3+1+2?"),
]
LEVELS = {"carry_up": 3, "new": 2}
THUMBNAIL_LABELS = {w[0]: w[8] for w in WORKS}
THUMBNAIL_LABELS[FOLDER] = "1+2+3"


def picker_of(work_id):
    return "carry_up" if "_carry_up_" in work_id else "new"


# Templates: pieces of the addition screens, laid out again for three groups. World units about the
# origin; the work area is about 19 x 8.5 under the header.
def at(node, name, position, scale=None):
    node = copy.deepcopy(node)
    node["name"] = name
    node["position"] = list(position) + [0]
    if scale:
        node["scale"] = list(scale) + [1]
    return node


def write(name, comment, body):
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/addition-works/three-works.py.\n"
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


CORE1 = load_template(ADDITION_TEMPLATES / "NumberAdditionCore1.template.json")
GREY = [0.23, 0.25, 0.29, 1]
NAMES = ["First", "Second", "Third"]


def formula_text(name, x, value="", size=12):
    # A formula part that hops, shakes, pops in and turns red.
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": GREY, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.4, 1.6], "m_sortingOrder": 12},
        {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot1To1"},
        {"type": "TweenScaleOneShot0To1"}, {"type": "UITweenJumpOneShot"}]}


def formula(xs, question=None, size=12):
    """The seven parts first + second + third = and the answer place ("?" when question), at xs."""
    parts = [("First", ""), ("Plus1", "+"), ("Second", ""), ("Plus2", "+"), ("Third", ""), ("Equal", "=")]
    if question is not None:
        parts.append(("Question", question))
    return [formula_text(name, x, value, size) for (name, value), x in zip(parts, xs)]


def trays(xs, y, width):
    """Three trays with their groups and counts: (nodes, parent paths, count paths)."""
    tray, group, number = find(CORE1, "LeftTray"), find(CORE1, "LeftGroup"), find(CORE1, "LeftNumber")
    nodes = []
    for name, x in zip(NAMES, xs):
        nodes.append(at(tray, f"{name}Tray", (x, y), (width, 1)))
        nodes.append(at(group, f"{name}Group", (x, y), (0.5, 0.5)))
        nodes.append(at(number, f"{name}Number", (x, y - 2.4)))
    return nodes, [f"{n}Group" for n in NAMES], [f"{n}Number" for n in NAMES]


def picture_source():
    return find(CORE1, "PictureSource")


GROUP_FIELDS = {"m_spriteButtonLayoutSpacing": [2.0, 2.0], "m_spriteButtonColumn": 3, "m_correctSpriteButtonLayoutSpacing": [1.0, 1.05],
                "m_correctSpriteButtonColumn": 9, "m_correctSpriteButtonScale": 0.55}


def core1():
    nodes, groups, numbers = trays((-6.2, 0, 6.2), 1.3, 0.72)
    frame = at(find(CORE1, "GatherFrame"), "GatherFrame", (0, 1.3))
    fields = {"type": "NumberAdditionThreeCore1Controller", "m_firstNumberText": ref(numbers[0]), "m_secondNumberText": ref(numbers[1]),
              "m_thirdNumberText": ref(numbers[2]), "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"), "m_firstSpriteButtonParent": ref(groups[0]),
              "m_secondSpriteButtonParent": ref(groups[1]), "m_thirdSpriteButtonParent": ref(groups[2]),
              "m_tweenFadeInOneShot": ref("GatherFrame", "TweenFadeInOneShot"), "m_numberButtonLayoutSpacing": 2.6}
    fields.update(GROUP_FIELDS)
    write("NumberAdditionThreeCore1", ["Three groups of one picture: a tray with a group and its count for each addend, the gather frame over",
                                       "them (transparent until a right answer) and the row of number buttons at the bottom."],
          {"name": "NumberAdditionThreeCore1", "components": [fields], "children": nodes + [frame, picture_source(), find(CORE1, "Buttons")]})


def core3():
    hundred2 = load_template(ADDITION_TEMPLATES / "NumberAdditionHundred2.template.json")
    nodes, groups, numbers = trays((-6.2, 0, 6.2), 1.3, 0.72)
    frame = at(find(CORE1, "GatherFrame"), "GatherFrame", (0, 1.3))
    fields = {"type": "NumberAdditionThreeCore3Controller", "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
              "m_spriteButtonParents": [ref(g) for g in groups], "m_numberTexts": [ref(n) for n in numbers],
              "m_yesButton": ref("Yes", "ButtonEvent"), "m_noButton": ref("No", "ButtonEvent"),
              "m_tweenFadeInOneShot": ref("GatherFrame", "TweenFadeInOneShot")}
    fields.update(GROUP_FIELDS)
    write("NumberAdditionThreeCore3", ["Yes or no over three groups: a tray with a group and its count for each, the gather frame over them",
                                       "and the yes and no buttons at the bottom."],
          {"name": "NumberAdditionThreeCore3", "components": [fields],
           "children": nodes + [frame, picture_source(), find(hundred2, "Yes"), find(hundred2, "No")]})


def carry_up4():
    digit41 = load_template(ADDITION_TEMPLATES / "NumberAddition2Digit41.template.json")
    nodes, groups, numbers = trays((-7.4, -3.2, 1.0), 1.3, 0.58)
    frame = at(find(CORE1, "GatherFrame"), "GatherFrame", (-3.2, 1.3), (0.72, 1))
    keypad = find(digit41, "Keypad")
    keypad["children"][0]["overrides"][0]["fields"]["m_resultNumber"] = ref("Answer/Canvas/Result", "ResultNumber")
    answer = at(find(digit41, "Formula/Answer"), "Answer", (-3.2, -3.4))
    fields = {"type": "NumberAdditionThreeCarryUp4Controller", "m_firstNumberText": ref(numbers[0]), "m_secondNumberText": ref(numbers[1]),
              "m_thirdNumberText": ref(numbers[2]), "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
              "m_firstSpriteButtonParent": ref(groups[0]), "m_secondSpriteButtonParent": ref(groups[1]), "m_thirdSpriteButtonParent": ref(groups[2]),
              "m_tweenFadeInOneShot": ref("GatherFrame", "TweenFadeInOneShot"), "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad")}
    fields.update(GROUP_FIELDS)
    write("NumberAdditionThreeCarryUp4", ["Three groups of one picture answered on the keypad: the trays with their groups and counts on the left,",
                                          "the typed total under them, the keypad on the right."],
          {"name": "NumberAdditionThreeCarryUp4", "components": [fields], "children": nodes + [frame, answer, picture_source(), keypad]})


def core5():
    digit41 = load_template(ADDITION_TEMPLATES / "NumberAddition2Digit41.template.json")
    answer = find(digit41, "Formula/Answer")
    answer["position"] = [3.2, 0, 0]
    line = {"name": "Formula", "position": [-2.4, -0.6, 0], "children": formula([-6.4, -4.9, -3.4, -1.9, -0.4, 1.1]) + [answer]}
    f = "Formula/"
    keypad = find(digit41, "Keypad")
    fields = {"type": "NumberAdditionThreeCore5Controller", "m_firstNumberText": ref(f + "First"), "m_plusText1": ref(f + "Plus1"),
              "m_secondNumberText": ref(f + "Second"), "m_plusText2": ref(f + "Plus2"), "m_thirdNumberText": ref(f + "Third"),
              "m_equalText": ref(f + "Equal"), "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"),
              "m_resultNumber": ref(f + "Answer/Canvas/Result", "ResultNumber")}
    write("NumberAdditionThreeCore5", ["The keypad screen of three numbers: first + second + third = and the answer boxes on the left, the",
                                       "keypad on the right, which repeats each typed digit in the boxes."],
          {"name": "NumberAdditionThreeCore5", "components": [fields], "children": [line, keypad]})


def core2():
    button = find(CORE1, "Buttons/NumberButtonSource")
    xs = [-7.0, -5.25, -3.5, -1.75, 0.0, 1.75, 3.5]
    line = {"name": "Formula", "position": [0, 2.7, 0], "children": formula(xs, question="?", size=11)}
    groups = [at(find(CORE1, "LeftGroup"), f"{name}Group", (x, -0.9), (0.5, 0.5)) for name, x in zip(NAMES, (xs[0], xs[2], xs[4]))]
    f = "Formula/"
    fields = {"type": "NumberAdditionThreeCore2Controller", "m_firstNumberText": ref(f + "First"), "m_minusText1": ref(f + "Plus1"),
              "m_secondNumberText": ref(f + "Second"), "m_minusText2": ref(f + "Plus2"), "m_thirdNumberText": ref(f + "Third"),
              "m_equalText": ref(f + "Equal"), "m_questionText": ref(f + "Question"),
              "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
              "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"), "m_firstSpriteButtonParent": ref("FirstGroup"),
              "m_secondSpriteButtonParent": ref("SecondGroup"), "m_thirdSpriteButtonParent": ref("ThirdGroup"),
              "m_correctSpriteButtonParent": ref("Gathered"), "m_numberButtonLayoutSpacing": 2.6, "m_numberButtonColumn": 1}
    fields.update(GROUP_FIELDS)
    write("NumberAdditionThreeCore2", ["The formula of three numbers: first + second + third = ? across the top, each addend's group under it,",
                                       "the gathered block's place under the middle and the number buttons in a column on the right."],
          {"name": "NumberAdditionThreeCore2", "components": [fields],
           "children": [line] + groups + [{"name": "Gathered", "position": [-1.75, -0.9, 0]}, picture_source(),
                                          {"name": "Buttons", "position": [7.4, -0.6, 0], "children": [button]}]})


def new3():
    digit25 = load_template(ADDITION_TEMPLATES / "NumberAddition1Digit25.template.json")
    board = find(digit25, "Board")
    board["position"] = [-4.2, -1.4, 0]
    formula_node = {"name": "Formula", "position": [0, 1.8, 0], "scale": [2, 2, 1],
                    "children": formula([-3.8, -1.9, 0, 1.9, 3.8, 5.2, 6.4], question="?", size=10)}
    board["children"] = [find(digit25, "Board/PictureSource")] + [{"name": f"{name}Pictures", "position": [x, 0, 0]} for name, x in
                                                                  zip(NAMES, (-7.6, 0.0, 7.6))] + [
        {"name": "CorrectPictures", "position": [0, 0, 0]}, {"name": "FormulaBase", "children": [formula_node]}]
    f = "Board/FormulaBase/Formula/"
    fields = {"type": "NumberAdditionThreeNew3Controller", "m_drawCharacterComponent": ref("DrawCharacter", "DrawCharacterComponent"),
              "m_formulaBase": ref("Board/FormulaBase"), "m_firstNumberText": ref(f + "First"), "m_plusText1": ref(f + "Plus1"),
              "m_secondNumberText": ref(f + "Second"), "m_plusText2": ref(f + "Plus2"), "m_thirdNumberText": ref(f + "Third"),
              "m_equalText": ref(f + "Equal"), "m_questionText": ref(f + "Question"),
              "m_spriteButtonSource": ref("Board/PictureSource", "SpriteButtonWithNumberSimple"),
              "m_firstSpriteButtonParent": ref("Board/FirstPictures"), "m_secondSpriteButtonParent": ref("Board/SecondPictures"),
              "m_thirdSpriteButtonParent": ref("Board/ThirdPictures"), "m_correctSpriteButtonParent": ref("Board/CorrectPictures"),
              "m_spriteButtonLayoutSpacing": [2.4, 2.4], "m_spriteButtonColumn": 2, "m_correctSpriteButtonLayoutSpacing": [2.4, 2.4],
              "m_correctSpriteButtonColumn": 5, "m_correctSpriteButtonScale": 1.0}
    write("NumberAdditionThreeNew3", ["Write the sum of three numbers: on a half-scale board the formula first + second + third = ? over the",
                                      "three groups, which share one top-aligned grid; the handwriting canvas on the right."],
          {"name": "NumberAdditionThreeNew3", "components": [fields], "children": [board, find(digit25, "DrawCharacter")]})


def write_templates():
    for make in (core1, core2, core3, core5, carry_up4, new3):
        make()


def write_task_tables():
    for picker, missions, what in (("carry_up", CARRY_UP_MISSIONS, "totals 10 to 18, which carry"), ("new", NEW_MISSIONS, "totals 3 to 9")):
        rows = [{"a": m * 5 + t, "b": totals} for m, totals in enumerate(missions) for t in range(1, 6)]
        wr.save(MASTER / f"work_number_addition_three_{picker}_1.json", {
            "source": f"written for this project by scripts/addition-works/three-works.py: the tasks of the three-number additions, {what}; "
                      "the totals rise through the missions and mix in the last ones (ids 1-50)",
            "m_all": rows})


def write_works():
    rows = []
    for work_id, name, kind_name, params, *_ in WORKS:
        picker = picker_of(work_id)
        rows.append({"id": f"{work_id}_1", "name": name, "kind": kind_name, "params": dict({"picker": picker}, **params),
                     "tables": {"tasks": TASKS[picker], "problems": PROBLEMS}})
    wr.write_kind_rows("number_addition_three.json",
                       "The works that add three numbers: four shared screens (Core1 to Core5) and two works with a screen of their own.\n"
                       "A row's \"picker\" names its task table: carry_up (totals 10 to 18) or new (totals 3 to 9).\n"
                       "Written by scripts/addition-works/three-works.py.",
                       KINDS, rows)
    wr.write_work_rows([wr.Work(w[0], f"{w[0]}_1", None, w[4], w[5], w[6], LEVELS[picker_of(w[0])]) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE,
                       extra_voices={f"work_title/{w[6]}_work_title": w[7] for w in WORKS})


def main():
    write_task_tables()
    write_templates()
    write_works()


if __name__ == "__main__":
    main()
