#!/usr/bin/env python3
"""Writes the subtraction formula works and the subtraction grid works: their task templates, the
task tables, the carry-down problem table, the catalogue, pattern and mission rows, the title voices
and the two menu folders.

    python3 scripts/subtract-works/formula-grid-works.py

Rows it writes again keep their place. Afterwards run `build/master_content_build Resources
work_number_subtract_carry_down_pattern` (that table is written with its stored fields only) and
`scripts/picture-maker/make-catalogue.py`. The other problems come from the shared subtraction table.
"""
import json
import sys
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import kazu_header, title  # noqa: E402
from work_rows import ref  # noqa: E402
from work_rows import load_template, template_node as find  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
TEMPLATES = ROOT / "Resources/Work/Common/NumberSubtract"
# The grid screens are shared with the addition tables (scripts/addition-works/grid-works.py writes their rows).
GRID_TEMPLATES = ROOT / "Resources/Work/Common/NumberGrid"
ADDITION_TEMPLATES = ROOT / "Resources/Work/Common/NumberAddition"
TASKS = "Master/work_number_subtract_formula"
PROBLEMS = worklib.SUBTRACT_PROBLEMS
FOLDER = "subtract_formula"

# Every formula screen is the kind of its own row: the row names the task table (pattern ids are left numbers) and
# the problems, the kind the title (the answer screen's with the result it asks).
FORMULA_TABLES = {"tasks": TASKS, "problems": PROBLEMS}
FORMULA_TABLES_DOC = {"tasks": "WorkTaskPatternMaster", "problems": "WorkNumberSubtract1PatternMaster"}
SUBTRACT_TITLE = {"default": title("<style=em>ひきざん</style>を  してね", kazu_header("ひきざんを  してね"))}
FORMULA_KINDS = [
    ("NumberSubtractFormula1", "Two to six formula buttons of the problem's two numbers; only the subtraction answers.",
     {"default": title("<style=em>ひきざん</style>は  どれかな？", kazu_header("ひきざんは  どれかな？"))}),
    ("NumberSubtractFormula2", "Plus and minus step the number taken until the formula gives the asked result.",
     {"values": ["result"], "default": title("こたえが  {result|em} になる  <style=em>ひきざんの  しき</style>を  つくってね", kazu_header("こたえが"), "{result}",
                                                   kazu_header("に  なる  ひきざんの  しきを  つくってね"))}),
    ("NumberSubtractFormula3", "Number cards dragged into the formula's three slots over the pictures.",
     {"default": title("<style=em>ひきざんの  しき</style>に  あう  かずを\nゆびで  うごかしてね", kazu_header("ひきざんの  しきに  あう  かずを  ゆびで  うごかしてね"))}),
    ("NumberSubtractFormula4", "The formula over the left number's pictures and three number buttons for the result.", SUBTRACT_TITLE),
    ("NumberSubtractFormula5", "The formula over the left number's pictures; the result written by hand.", SUBTRACT_TITLE),
]

@dataclass(frozen=True)
class FormulaWork:
    """A formula work, the row of its screen's kind (the controller's name). shipped: the work player plays it; a work
    not shipped gets its template only, and no catalogue row, missions or folder place, until it can."""
    work_id: str
    controller: str
    title: str
    description: str
    level: int
    shipped: bool = True


WORKS = [
    FormulaWork("number_subtract_formula_1", "NumberSubtractFormula1", "ひきざんの\nしきは  どれ", "ひきざんの  しきを  えらぼう", 1),
    FormulaWork("number_subtract_formula_2", "NumberSubtractFormula2", "ひきざんの\nしきを  つくろう", "こたえに  なる  ひきざんの  しきを  つくろう", 1),
    FormulaWork("number_subtract_formula_3", "NumberSubtractFormula3", "しきに  あう\nかずを  うごかそう", "ひきざんの  しきに  あう  かずを  うごかそう", 1),
    FormulaWork("number_subtract_formula_4", "NumberSubtractFormula4", "ひきざんを\nしよう", "ひきざんの  こたえを  えらぼう", 1),
    FormulaWork("number_subtract_formula_5", "NumberSubtractFormula5", "ひきざんの\nこたえを  かこう", "ひきざんの  こたえを  すうじで  かこう", 2),
]
GRID_FOLDER = "subtract_grid"
# The grid works by task table (the keys name them; no asset is written): every grid work is a row with these tables.
GRID_UTILS = "Work/Common/NumberSubtract/NumberSubtractGridUtils"
GRID_DRAG_UTILS = "Work/Common/NumberSubtract/NumberSubtractGridDragUtils"
GRID_NINETEEN_UTILS = "Work/Common/NumberSubtract/NumberSubtractGridUpToNineteenUtils"
GRID_NINETEEN_DRAG_UTILS = "Work/Common/NumberSubtract/NumberSubtractGridUpToNineteenDragUtils"
CARRY_DOWN_PROBLEMS = "Master/work_number_subtract_carry_down_pattern"
GRID_ROW_TABLES = {
    GRID_UTILS: {"tasks": "Master/work_number_subtract_grid_tap", "problems": PROBLEMS, "later_problems": PROBLEMS, "fallback": PROBLEMS},
    GRID_DRAG_UTILS: {"tasks": "Master/work_number_subtract_grid_drag", "problems": PROBLEMS, "later_problems": PROBLEMS, "fallback": PROBLEMS},
    GRID_NINETEEN_UTILS: {"tasks": "Master/work_number_subtract_grid_nineteen_tap", "problems": PROBLEMS, "later_problems": CARRY_DOWN_PROBLEMS,
                          "fallback": PROBLEMS},
    GRID_NINETEEN_DRAG_UTILS: {"tasks": "Master/work_number_subtract_grid_nineteen_drag", "problems": PROBLEMS, "later_problems": CARRY_DOWN_PROBLEMS,
                               "fallback": PROBLEMS},
}
# The bound of the wrong numbers a grid work's screen offers, by work.
GRID_MAX_NUMBERS = {"number_subtract_grid_1": 10, "number_subtract_grid_2": 10, "number_subtract_grid_4": 9, "number_subtract_grid_up_to_nineteen_1": 20,
                    "number_subtract_grid_up_to_nineteen_2": 20, "number_subtract_grid_up_to_nineteen_4": 19}


def grid_row(work):
    """The row of a grid work: within ten any pattern pair differing in one number; up to nineteen results
    above ten in missions 1 to 5, then the carry-down table, both numbers differing. The written grid is the
    kind of its own row; it offers no wrong numbers."""
    work_id, controller, core, utils = work.work_id, work.controller, work.core, work.utils
    nineteen = utils in (GRID_NINETEEN_UTILS, GRID_NINETEEN_DRAG_UTILS)
    params = {"pair": "both_differ" if nineteen else "one_differs", "first_half_min_result": 11 if nineteen else 0}
    if core is None:
        return worklib.kind_row(f"{controller}Controller", "NumberGrid3", GRID_ROW_TABLES[utils], dict(params, **GRID_SIGN))
    params["max_number"] = GRID_MAX_NUMBERS[work_id]
    return worklib.kind_row(f"{controller}Controller", f"NumberGridCore{core}", GRID_ROW_TABLES[utils], dict(params, **GRID_SIGN))


GRID_LINE = "<style=em>ひだり</style>の  すうじから  <style=em>うえ</style>の  すうじを  "
# The grid kinds serve subtraction ("minus") and the addition tables ("plus"); the sign's picker reads the
# parameters of its own sign and the tables as its family's rows.
GRID_SIGN = {"sign": "minus", "sign_text": "−"}
GRID_PARAMS = {"sign": {"type": "choice", "choices": ["minus", "plus"], "comment": "the operation; its family's picker draws the task"},
               "sign_text": {"type": "string", "comment": "the character in the corner"},
               "pair": {"type": "choice", "choices": ["one_differs", "both_differ"], "default": "one_differs", "comment": "minus: how the two patterns differ"},
               "first_half_min_result": {"type": "int", "min": 0, "max": 20, "default": 0, "comment": "minus: the smallest result in missions 1 to 5"},
               "sum_limit": {"type": "int", "min": 1, "max": 20, "default": 20, "comment": "plus: the crossed sums stay below it"},
               "max_number": {"type": "int", "min": 1, "max": 20}}
GRID_TABLES = {"tasks": "WorkNumberSubtractGrid1Master or WorkNumberAdditionGrid1Master",
               "problems": "WorkNumberSubtract1PatternMaster or WorkNumberAddition1PatternMaster (missions 1 to 5)",
               "later_problems": "the same (missions 6 to 10)", "fallback": "WorkNumberSubtract1PatternMaster (minus: one pattern shown twice)"}


def grid_kind(core, comment, title):
    return {"kind": f"NumberGridCore{core}", "comment": comment, "template": f"Work/Common/NumberGrid/NumberGridCore{core}",
            "params": GRID_PARAMS, "tables": GRID_TABLES, "title": title}


GRID_KINDS = [
    {"kind": "NumberGrid3", "comment": "The grid table with one cell showing ?; the child writes the missing number.",
     "template": "Work/Common/NumberGrid/NumberGrid3",
     "params": {name: spec for name, spec in GRID_PARAMS.items() if name != "max_number"}, "tables": GRID_TABLES,
     "title": {"default": title(GRID_LINE + "<style=em>ひいた</style>ときに\n「<style=em>?</style>」に  はいる  すうじを  かいて  こたえてね", kazu_header("ひだりの  すうじから  うえの  すうじを  ひいた  ときに  はてなに  はいる  すうじを  かいて  こたえてね"))}},
    grid_kind(1, "The grid table with one cell showing ?; the child taps the missing number among buttons.",
              {"default": title(GRID_LINE + "<style=em>ひいたら</style>\n「<style=em>?</style>」に  はいる  すうじは  どれに  なるかな？", kazu_header("ひだりの  すうじから  うえの  すうじを  ひいたら  はてなに  はいる  すうじは  どれに  なるかな？"))}),
    grid_kind(2, "The grid table with one wrong cell, which the child taps.",
              {"default": title(GRID_LINE + "<style=em>ひいた  こたえ</style>が\n<style=em>まちがっている</style>  すうじは  どれかな？", kazu_header("ひだりの  すうじから  うえの  すうじを  ひいた  こたえが  まちがっている  すうじは  どれかな？"))}),
    grid_kind(4, "The grid table with hidden cells the child fills with number cards; the title by how many are hidden.",
              {"cases": ["one", "all"],
               "default": {"one": title(GRID_LINE + "<style=em>ひいた  こたえ</style>を\nゆびで  うごかしてね", kazu_header("ひだりの  すうじから  うえの  すうじを  ひいた  こたえを  ゆびで  うごかしてね")),
                           "all": title(GRID_LINE + "<style=em>ひいた  こたえ</style>を\n<style=em>すべて</style>  ゆびで  うごかしてね", kazu_header("ひだりの  すうじから  うえの  すうじを  ひいた  こたえを  すべて  ゆびで  うごかしてね"))}}),
]
@dataclass(frozen=True)
class GridWork:
    """A grid work, a row of a grid core (core: its number, None for the screen of its own): its controller's name, the
    utilities its picker reads, its task table, the menu's title and description, its level and whether it is shipped
    (as a formula work)."""
    work_id: str
    controller: str
    core: int | None
    utils: str
    tasks: str
    title: str
    description: str
    level: int
    shipped: bool = True


GRID_WORKS = [
    GridWork("number_subtract_grid_1", "NumberSubtractGrid1", 1, GRID_UTILS, "work_number_subtract_grid_tap", "ひきざんの\nひょう", "ひょうの  「?」に  はいる  かずを  えらぼう", 2),
    GridWork("number_subtract_grid_2", "NumberSubtractGrid2", 2, GRID_UTILS, "work_number_subtract_grid_tap", "ひょうの\nまちがいさがし", "ひきざんの  ひょうの  まちがいを  みつけよう", 2),
    GridWork("number_subtract_grid_3", "NumberSubtractGrid3", None, GRID_UTILS, "work_number_subtract_grid_tap", "ひょうに\nかずを  かこう", "ひきざんの  ひょうの  「?」に  かずを  かこう", 2),
    GridWork("number_subtract_grid_4", "NumberSubtractGrid4", 4, GRID_DRAG_UTILS, "work_number_subtract_grid_drag", "ひょうに\nかずを  いれよう", "ひきざんの  ひょうに  かずを  うごかそう", 2),
    GridWork("number_subtract_grid_up_to_nineteen_1", "NumberSubtractGridUpToNineteen1", 1, GRID_NINETEEN_UTILS, "work_number_subtract_grid_nineteen_tap",
     "19までの\nひきざんの  ひょう", "19までの  ひきざんの  ひょうの  「?」を  えらぼう", 3),
    GridWork("number_subtract_grid_up_to_nineteen_2", "NumberSubtractGridUpToNineteen2", 2, GRID_NINETEEN_UTILS, "work_number_subtract_grid_nineteen_tap",
     "19までの\nまちがいさがし", "19までの  ひきざんの  ひょうの  まちがいを  みつけよう", 3),
    GridWork("number_subtract_grid_up_to_nineteen_4", "NumberSubtractGridUpToNineteen4", 4, GRID_NINETEEN_DRAG_UTILS, "work_number_subtract_grid_nineteen_drag",
     "19までの\nひょうに  いれよう", "19までの  ひきざんの  ひょうに  かずを  うごかそう", 3),
]
# Left numbers of the within-ten grids by mission, rising; every task row is a 2 x 2 table.
GRID_LEFT_NUMBERS = [[3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [3, 4, 5, 6], [6, 7, 8, 9, 10], [3, 4, 5, 6, 7, 8, 9, 10]]
# Up to nineteen: missions 1 to 5 take results above ten (left numbers 12 to 19), missions 6 to 10
# the subtractions that cross ten (left numbers 11 to 18).
GRID_NINETEEN_LEFT_NUMBERS = [[12, 13, 14], [13, 14, 15], [14, 15, 16, 17], [15, 16, 17, 18], [16, 17, 18, 19],
                              [11, 12, 13], [12, 13, 14], [13, 14, 15], [14, 15, 16, 17, 18], [11, 12, 13, 14, 15, 16, 17, 18]]

# Left numbers of mission n (1 to 10), rising, the last three mixing them. Every problem is a single
# digit taken from a single digit, so a formula reads as three characters and a written answer is one.
LEFT_NUMBERS = [[2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [2, 3, 4, 5], [5, 6, 7, 8, 9], [2, 3, 4, 5, 6, 7, 8, 9]]


GREY = [0.23, 0.25, 0.29, 1]


load, save = worklib.load, worklib.save


def text(name, position, value="", size=10, rect=(2.4, 1.6), order=12):
    # A formula text that hops, shakes, pulses, pops in and turns red.
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": GREY, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": order},
        {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot1To1"},
        {"type": "TweenScaleOneShot0To1"}, {"type": "UITweenJumpOneShot"}]}


def formula(names, x0, step, values):
    return [text(n, (x0 + k * step, 0), v) for k, (n, v) in enumerate(zip(names, values))]


def checkmark(position):
    return {"name": "Checkmark", "active": False, "position": list(position) + [0], "scale": [0.6, 0.6, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20}, {"type": "TweenCheckmark"}]}


def write(name, comment, body, folder=TEMPLATES):
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/subtract-works/formula-grid-works.py.\n"
    (folder / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def formula1():
    button = {"name": "ButtonSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [5.0, 2.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "NumberAdditionFormula1FormulaButton", "m_button": ref("Buttons/ButtonSource", "ButtonEvent"),
         "m_textSource": ref("Buttons/ButtonSource/Characters/Character"), "m_layoutSpacing": 0.9}],
        "children": [
            {"name": "Panel", "scale": [1.25, 1.35, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}, {"type": "SetColorComponent"}]},
            {"name": "Characters", "children": [text("Character", (0, 0), size=9, rect=(1.2, 1.6))]},
            checkmark((2.0, -0.6))]}
    body = {"name": "NumberSubtractFormula1", "components": [dict({
        "type": "NumberSubtractFormula1Controller", "m_answerButtonSource": ref("Buttons/ButtonSource", "NumberAdditionFormula1FormulaButton")},
        m_layoutSpacing=[6.4, 2.9])],
        "children": [{"name": "Buttons", "position": [0, -0.9, 0], "children": [button]}]}
    write("NumberSubtractFormula1", ["Choose the subtraction: up to six formula buttons of the same two numbers in two columns."], body)


def formula2():
    core22 = load_template(ADDITION_TEMPLATES / "NumberAdditionCore22.template.json")
    pictures = find(core22, "Pictures")
    plus, minus = find(core22, "Formula/PlusButton"), find(core22, "Formula/MinusButton")
    plus["position"], minus["position"] = [1.1, -2.0, 0], [-1.1, -2.0, 0]
    body = {"name": "NumberSubtractFormula2", "components": [dict({
        "type": "NumberSubtractFormula2Controller",
        "m_leftNumberText": ref("Formula/Left"), "m_minusText": ref("Formula/Minus"), "m_rightNumberText": ref("Formula/Right"),
        "m_equalText": ref("Formula/Equal"), "m_resultNumberText": ref("Formula/Result"),
        "m_plusButton": ref("Formula/PlusButton", "ButtonEvent"), "m_minusButton": ref("Formula/MinusButton", "ButtonEvent"),
        "m_halfSpriteSource": ref("Pictures/HalfSpriteSource", "HalfSprite")},
        m_spriteButtonLayoutSpacing=[2.6, 2.8], m_spriteButtonColumn=5)],
        "children": [pictures, {"name": "Formula", "position": [0, -2.2, 0], "children":
                                formula(["Left", "Minus", "Right", "Equal", "Result"], -4.4, 2.2, ["", "−", "", "=", ""]) + [plus, minus]}]}
    write("NumberSubtractFormula2", ["Make the subtraction of a given answer: the left number's pictures above the formula, whose",
                                     "number taken away is set with the minus and plus keys under it."], body)


def formula3():
    core14 = load_template(ADDITION_TEMPLATES / "NumberAdditionCore14.template.json")
    cards = find(core14, "Cards")
    cards["position"] = [6.2, -0.9, 0]
    cards["scale"] = [0.8, 0.8, 1]
    tutorial = find(core14, "DragTutorial")
    drops = [{"template": "Work/Common/DragAndDrop/DropArea", "name": f"Drop{k}", "position": [x, -2.0, 0]} for k, x in enumerate((-7.2, -3.6, 0.0))]
    names = ["Left", "Minus", "Right", "Equal", "Result"]
    texts = formula(names, -7.2, 1.8, ["", "−", "", "=", ""])
    body = {"name": "NumberSubtractFormula3", "components": [dict({
        "type": "NumberSubtractFormula3Controller",
        "m_leftNumberText": ref("Formula/Left"), "m_minusText": ref("Formula/Minus"), "m_rightNumberText": ref("Formula/Right"),
        "m_equalText": ref("Formula/Equal"), "m_resultNumberText": ref("Formula/Result"),
        "m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(3)],
        "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_leftRightSpriteButtonParent": ref("Gathered")}, m_numberCardLayoutSpacings=3.4)],
        "children": [{"name": "Formula", "position": [0, 1.4, 0], "children": texts + drops}, cards, {"name": "Gathered"}, tutorial]}
    write("NumberSubtractFormula3", ["Drag the quantities into the formula: the whole subtraction in numerals with a drop area under",
                                     "each number, the three picture cards in a column on the right."], body)


def answer_screen(name, controller, extra_fields, extra_children, comment):
    digit25 = load_template(ADDITION_TEMPLATES / "NumberAddition1Digit25.template.json")
    board = find(digit25, "Board")
    formula_node = {"name": "Formula", "position": [0, 1.8, 0], "scale": [2, 2, 1], "components": [{"type": "TweenSpriteCorrect"}],
                    "children": formula(["Left", "Minus", "Right", "Equal", "Question"], -3.0, 1.5, ["", "−", "", "=", "?"])}
    pictures_y = -2.6 if name == "NumberSubtractFormula4" else 0
    board["children"] = [find(digit25, "Board/PictureSource"), {"name": "LeftPictures", "position": [0, pictures_y, 0]},
                         {"name": "CorrectPictures", "position": [0, pictures_y, 0]},
                         {"name": "FormulaBase", "children": [formula_node]}]
    f = "Board/FormulaBase/Formula/"
    fields = {"type": f"{controller}Controller", "m_leftNumberText": ref(f + "Left"), "m_minusText": ref(f + "Minus"),
              "m_rightNumberText": ref(f + "Right"), "m_equalText": ref(f + "Equal"), "m_questionText": ref(f + "Question"),
              "m_spriteButtonSource": ref("Board/PictureSource", "SpriteButtonWithNumberSimple"),
              "m_leftSpriteButtonParent": ref("Board/LeftPictures"), "m_correctSpriteButtonParent": ref("Board/CorrectPictures"),
              "m_tweenSpriteCorrect": ref("Board/FormulaBase/Formula", "TweenSpriteCorrect"),
              "m_spriteButtonLayoutSpacing": [2.4, 2.4], "m_correctSpriteButtonLayoutSpacing": [2.4, 2.4], "m_correctSpriteButtonColumn": 5,
              "m_correctSpriteButtonScale": 1.0}
    fields.update(extra_fields)
    body = {"name": name, "components": [fields], "children": [board] + extra_children}
    write(name, comment, body)


def formula4():
    core19 = load_template(ADDITION_TEMPLATES / "NumberAdditionCore19.template.json")
    button = find(core19, "Buttons/Button0")
    button.update({"name": "ButtonSource", "active": False, "position": [0, 0, 0]})
    answer_screen("NumberSubtractFormula4", "NumberSubtractFormula4",
                  {"m_spriteButtonColumn": 5, "m_numberButtonSource": ref("Buttons/ButtonSource", "NumberButton"), "m_numberButtonLayoutSpacing": 2.5,
                   "m_numberButtonColumn": 1},
                  [{"name": "Buttons", "position": [6.8, -0.9, 0], "scale": [1.15, 1.15, 1], "children": [button]}],
                  ["Answer the subtraction: on a half-scale board the formula over the left number's pictures, three number",
                   "buttons in a column on the right."])


def formula5():
    digit25 = load_template(ADDITION_TEMPLATES / "NumberAddition1Digit25.template.json")
    answer_screen("NumberSubtractFormula5", "NumberSubtractFormula5",
                  {"m_drawCharacterComponent": ref("DrawCharacter", "DrawCharacterComponent"), "m_formulaBase": ref("Board/FormulaBase")},
                  [find(digit25, "DrawCharacter")],
                  ["Write the subtraction's answer: on a half-scale board the formula over the left number's pictures in two",
                   "columns, the handwriting canvas on the right."])


def inline(template_path, name, prefix):
    # A template's tree copied into another one: its references start at the new root.
    node = load_template(ROOT / "Resources" / f"{template_path}.template.json")
    node["name"] = name

    def walk(value):
        if isinstance(value, dict):
            if set(value) <= {"node", "component"} and "node" in value:
                value["node"] = prefix if value["node"] == "" else f"{prefix}/{value['node']}"
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
    walk(node.get("components", []))
    for child in node.get("children", []):
        walk(child)
    return node


def square_source():
    return {"name": "SquareSource", "active": False, "scale": [1.45, 1.45, 1],
            "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/DrawSquare/fill", "m_sortingOrder": 2}]}


def clickable_source(path):
    node = text("NumberSource", (0, 0), size=9, rect=(2.0, 2.0))
    node["active"] = False
    node["components"] += [{"type": "BoxCollider2D", "m_size": [2.0, 2.0]}, {"type": "ButtonEvent"},
                           {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(path, "TextMesh"),
                            "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(path + "/Checkmark", "TweenCheckmark")}]
    node["children"] = [checkmark((0.7, -0.6))]
    return node


GRID_SPACING = 2.2
GRID_COLORS = {"m_plusSquareColor": [0.99, 0.85, 0.45, 1], "m_horizontalSquareColor": [0.72, 0.87, 0.98, 1],
               "m_verticalSquareColor": [0.78, 0.93, 0.78, 1], "m_answerSquareColor": [1, 1, 1, 1]}


def grid_table(clickable):
    # The sign's character is the row's (sign_text); the template's is the subtraction's.
    source = clickable_source("Table/NumberSource") if clickable else dict(text("NumberSource", (0, 0), size=9, rect=(2.0, 2.0)), active=False)
    return {"name": "Table", "position": [-3.2, -0.9, 0], "children": [
        square_source(), text("Sign", (0, 0), "−", size=9), source, text("Equal", (3.6, -1.1), "=", size=9)]}


def grid_fields():
    return dict({"m_squareSource": ref("Table/SquareSource", "SpriteRenderer"), "m_signText": ref("Table/Sign", "TextMesh"),
                 "m_equalText": ref("Table/Equal", "TextMesh")}, **GRID_COLORS)


def grid_cores():
    core19 = load_template(ADDITION_TEMPLATES / "NumberAdditionCore19.template.json")
    button = find(core19, "Buttons/Button0")
    button.update({"name": "ButtonSource", "active": False, "position": [0, 0, 0]})
    fields = grid_fields()
    fields.update({"type": "NumberGridCore1Controller", "m_numberTextSource": ref("Table/NumberSource", "TextMesh"),
                   "m_numberButtonSource": ref("Buttons/ButtonSource", "NumberButton"), "m_numberTextLayoutSpacing": GRID_SPACING,
                   "m_numberButtonLayoutSpacing": 2.3})
    write("NumberGridCore1", ["The grid with a missing number: the 2 x 2 table on the left, the number buttons in a column",
                              "on the right."],
          {"name": "NumberGridCore1", "components": [fields],
           "children": [grid_table(False), {"name": "Buttons", "position": [5.6, -0.9, 0], "children": [button]}]}, GRID_TEMPLATES)
    fields = grid_fields()
    fields.update({"type": "NumberGridCore2Controller", "m_numberTextSource": ref("Table/NumberSource", "ClickableCharacterText"),
                   "m_numberTextLayoutSpacing": GRID_SPACING})
    table = grid_table(True)
    table["position"] = [0, -0.9, 0]
    write("NumberGridCore2", ["The grid with a wrong cell: the 2 x 2 table in the middle, its inner cells tappable."],
          {"name": "NumberGridCore2", "components": [fields], "children": [table]}, GRID_TEMPLATES)
    core14 = load_template(ADDITION_TEMPLATES / "NumberAdditionCore14.template.json")
    card = inline("Work/Common/Draggable/DraggableNumberCard", "CardSource", "Cards/CardSource")
    card["active"] = False
    for child in card["children"]:
        if child["name"] == "Plate":
            for grand in child["children"]:
                if grand["name"] == "Number":
                    grand["components"].append({"type": "SetColorComponent"})
    fields = grid_fields()
    fields.update({"type": "NumberGridCore4Controller", "m_numberTextSource": ref("Table/NumberSource", "ClickableCharacterText"),
                   "m_hideNumberPanelSource": ref("Table/HideSource", "DropComponent"),
                   "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                   "m_numberTextLayoutSpacing": GRID_SPACING, "m_numberCardLayoutSpacing": 2.1})
    table = grid_table(True)
    table["children"].append({"template": "Work/Common/DragAndDrop/DropArea", "name": "HideSource", "active": False, "scale": [0.85, 0.85, 1]})
    write("NumberGridCore4", ["The grid with hidden cells: the 2 x 2 table on the left, a drop area over each hidden cell,",
                              "the number cards in a column on the right."],
          {"name": "NumberGridCore4", "components": [fields],
           "children": [table, {"name": "Cards", "position": [5.6, -0.9, 0], "children": [card]}, find(core14, "DragTutorial")]}, GRID_TEMPLATES)


def grid_work_templates():
    # The written grid lays out its own table beside the handwriting canvas; the others are rows of the grid cores.
    digit25 = load_template(ADDITION_TEMPLATES / "NumberAddition1Digit25.template.json")
    fields = grid_fields()
    fields.update({"type": "NumberGrid3Controller", "m_drawCharacterComponent": ref("DrawCharacter", "DrawCharacterComponent"),
                   "m_numberTextSource": ref("Table/NumberSource", "ClickableCharacterText"),
                   "m_numberTextLayoutSpacing": GRID_SPACING})
    write("NumberGrid3", ["The grid with a cell to write: the 2 x 2 table on the left with one cell asked, the",
                          "handwriting canvas on the right."],
          {"name": "NumberGrid3", "components": [fields], "children": [grid_table(True), find(digit25, "DrawCharacter")]}, GRID_TEMPLATES)


def grid_task_rows(lefts, answer_counts, wrong_count):
    # Every table 2 x 2, a card or button for each asked cell and wrong_count more.
    return worklib.task_rows(list(zip(lefts, answer_counts)), lambda v: [v[0], v[1], v[1] + wrong_count, 2, 2])


def main():
    shipped = [w for w in WORKS + GRID_WORKS if w.shipped]
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for make in (formula1, formula2, formula3, formula4, formula5):
        make()

    GRID_TEMPLATES.mkdir(parents=True, exist_ok=True)
    grid_cores()
    grid_work_templates()
    one_then_two = [1] * 5 + [2] * 5
    for table, lefts, answers, what in (
            ("work_number_subtract_grid_tap", GRID_LEFT_NUMBERS, [1] * 10, "one asked cell and three buttons"),
            ("work_number_subtract_grid_drag", GRID_LEFT_NUMBERS, one_then_two, "one hidden cell in missions 1 to 5, two from 6 on, two wrong cards"),
            ("work_number_subtract_grid_nineteen_tap", GRID_NINETEEN_LEFT_NUMBERS, [1] * 10, "one asked cell and three buttons"),
            ("work_number_subtract_grid_nineteen_drag", GRID_NINETEEN_LEFT_NUMBERS, one_then_two,
             "one hidden cell in missions 1 to 5, two from 6 on, two wrong cards")):
        save(MASTER / f"{table}.json", {
            "source": f"written for this project: the tasks of the subtraction grid works, 2 x 2 tables, {what}; the left numbers "
                      "rise with the mission, the last missions mixing them (ids 1-50)",
            "m_all": grid_task_rows(lefts, answers, 2)})
    # Only the stored fields; the content build works out the rest.
    save(MASTER / "work_number_subtract_carry_down_pattern.json", {
        "source": "written for this project: the subtractions from 11 to 18 of a single digit that cross ten (by left number, "
                  "then by the number taken); rows as in work_number_subtract_1_pattern",
        "m_all": [{"a": left, "b": right, "c": left - right} for left in range(11, 19) for right in range(left - 9, 10)]})

    save(MASTER / "work_number_subtract_formula.json", {
        "source": "written for this project: the tasks of the subtraction formula works; pattern ids are left numbers; mission n "
                  "of ten asks left numbers from 2 to 9 that rise with n, the last three missions mixing them (ids 1-50)",
        "m_all": worklib.task_rows(LEFT_NUMBERS, lambda lefts: [lefts])})
    rows = {w.work_id: grid_row(w) for w in GRID_WORKS}
    rows.update({w.work_id: worklib.kind_row(f"{w.controller}Controller", w.controller, FORMULA_TABLES) for w in WORKS})
    works = [worklib.work(w.work_id, None, w.title, w.description, w.level) for w in shipped]
    kinds = [{"kind": name, "comment": comment, "template": f"Work/Common/NumberSubtract/{name}", "params": {}, "tables": FORMULA_TABLES_DOC,
              "title": title} for name, comment, title in FORMULA_KINDS]
    # The grid kinds took operation-neutral names when the addition tables came to share them.
    worklib.save_rows(kinds + GRID_KINDS, {w.work_id: rows[w.work_id] for w in works},
                      retired_kinds=("NumberSubtractGridCore1", "NumberSubtractGridCore2", "NumberSubtractGridCore4", "NumberSubtractGrid3"))
    for folder, title, members in ((FOLDER, "ひきざんの\nしき", WORKS), (GRID_FOLDER, "ひきざんの\nひょう", GRID_WORKS)):
        worklib.write_works(works, folder, title, members=[w.work_id for w in members])


if __name__ == "__main__":
    main()
