#!/usr/bin/env python3
"""The arithmetic test: sums asked with pictures, as a formula, or both, answered with number buttons. Writes
its level table (the results each level asks, the wrong answers it offers, its counting unit), its levels and
the addition folder in the test catalogue, and its question and result-cell templates. The formula rows
are the shared addition table's. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import text  # noqa: E402

FAMILY = "addition"
# One level file per formula table: a file's rows are checked against its table.
LEVEL_TABLE = "comprehension_test_number_addition_1"
SUB_LEVEL_TABLE = "comprehension_test_number_subtract_1"
HUNDRED_LEVEL_TABLE = "comprehension_test_number_addition_up_to_hundred_1"
ADDITIONS = "work_number_addition_1_pattern"
HEAD = "// Written by scripts/comprehension-tests/number-addition.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
FOLDER_NAME = "たしざん  テスト"
CELL = "NumberAdditionResultCell1"
SUBTRACTIONS = "work_number_subtract_1_pattern"
SUB_FAMILY = "subtraction"
SUB_FOLDER_NAME = "ひきざん  テスト"
SUB_CELL = "NumberAdditionSubtractResultCell1"
SUB_DIALOG = "NumberAdditionSubtractResultDialog1"


@dataclass(frozen=True)
class Level:
    """A level: the results asked, the choices, the counting unit, whether it answers on a keypad; a subtraction level
    also names the addition level whose screen it is like and its pictures' columns."""
    results: list
    choices: int = 3
    unit: int = 1
    keypad: bool = False
    like: int = None
    columns: int = None


@dataclass(frozen=True)
class SentenceLevel:
    """A word-problem level: its operation, its buttons and how many."""
    subtract: bool
    button: str
    choices: int = 3


# Subtraction level: the differences asked, the choices, the counting unit; the screen is the addition
# formula screen's with the minuend's pictures and those taken away marked.
SUB_LEVELS = {
    11: Level(results=list(range(1, 10)), like=12, columns=4),
    12: Level(results=list(range(1, 10)), like=13, columns=10),
    14: Level(results=list(range(1, 10)), like=15, columns=7),
    16: Level(results=list(range(10, 19)), like=17, keypad=True, columns=7),
}
TAKEN_AWAY = [0.55, 0.55, 0.6, 0.35]
# The sums up to one hundred: a number of two digits and one of a single digit, from the shared table.
HUNDREDS_SOURCE = "work_number_addition_up_to_hundred_pattern"
HUNDREDS = "comprehension_test_number_addition_up_to_hundred_pattern"
HUNDRED_CELL = "NumberAdditionUpToHundredResultCell1"
HUNDRED_DIALOG = "NumberAdditionAdditionUpToHundredResultDialog1"
HUNDRED_LEVELS = {
    11: Level(results=[19, 23, 35, 47, 52, 64, 76, 88, 91]),
    12: Level(results=[18, 26, 34, 49, 53, 67, 75, 86, 98]),
    16: Level(results=[17, 24, 36, 45, 57, 63, 78, 82, 99], keypad=True),
}
DIALOG = "NumberAdditionAdditionResultDialog1"
# The dialog shell of the one-by-one replays (addition, subtraction); its core plays the result.
REPLAY_DIALOG = "NumberAdditionReplayResultDialog1"
# The differences up to one hundred: a number of two digits less one of a single digit, from the shared table
# (its differences start at 20).
SUB_HUNDREDS_SOURCE = "work_number_subtract_up_to_hundred_pattern"
SUB_HUNDREDS = "comprehension_test_number_subtract_up_to_hundred_pattern"
SUB_HUNDRED_LEVEL_TABLE = "comprehension_test_number_subtract_up_to_hundred_1"
SUB_HUNDRED_CELL = "NumberAdditionSubtractUpToHundredResultCell1"
SUB_HUNDRED_DIALOG = "NumberAdditionSubtractUpToHundredResultDialog1"
SUB_HUNDRED_KINDS = {11: "decomposition", 12: "take_away", 16: "keypad"}
SUB_HUNDRED_LEVELS = {
    11: Level(results=[21, 23, 32, 44, 56, 62, 75, 81, 93]),
    12: Level(results=[24, 27, 33, 42, 55, 61, 74, 86, 92]),
    16: Level(results=[22, 25, 36, 46, 51, 64, 73, 85, 97], keypad=True),
}
# level: the results asked, the choices, the counting unit. Every level asks more results than it has
# questions, so that no sum comes twice in a test.
LEVELS = {
    11: Level(results=list(range(2, 11))),
    12: Level(results=list(range(2, 11))),
    13: Level(results=list(range(5, 21))),
    14: Level(results=list(range(3, 10))),
    15: Level(results=list(range(10, 19))),
    16: Level(results=list(range(10, 19)), keypad=True),
    17: Level(results=list(range(11, 21)), keypad=True),
}
# The screen classes: the addends with their pictures (on panels, or over tens and ones: the row's "pictures") and
# the formula; a level's template names its class and what it turns on, by the level's controller name.
PANEL = "NumberAdditionPanelController"
FORMULA = "NumberAdditionFormulaController"



@dataclass(frozen=True)
class Screen:
    """A level's screen: its class and the switches its template turns on."""
    cls: str
    switches: dict = field(default_factory=dict)


COLUMN = {"m_isVertical": True, "m_isEmptyQuestionText": True}
TAKE_AWAY = {"m_isTakeAway": True}
SCREENS = {
    "NumberAdditionController11": Screen(PANEL),
    "NumberAdditionController12": Screen(FORMULA, COLUMN),
    "NumberAdditionController13": Screen(FORMULA),
    "NumberAdditionController14": Screen(FORMULA, {"m_spriteColumn": 2, "m_spriteLayoutSpacing": 0.96, "m_isPicturePerOne": True}),
    "NumberAdditionController15": Screen(FORMULA),
    "NumberAdditionController16": Screen(PANEL),
    "NumberAdditionController17": Screen(FORMULA),
    "NumberAdditionUpToHundredController11": Screen(PANEL),
    "NumberAdditionUpToHundredController12": Screen(FORMULA, COLUMN),
    "NumberAdditionUpToHundredController16": Screen(PANEL),
    "NumberSubtractController11": Screen(FORMULA, {**COLUMN, "m_isDecomposition": True}),
    "NumberSubtractController12": Screen(FORMULA, {**TAKE_AWAY, "m_isEmptyQuestionText": True}),
    "NumberSubtractController14": Screen(FORMULA, TAKE_AWAY),
    "NumberSubtractController16": Screen(FORMULA, TAKE_AWAY),
    "NumberSubtractUpToHundredController11": Screen(FORMULA, {**COLUMN, "m_isDecomposition": True}),
    "NumberSubtractUpToHundredController12": Screen(FORMULA, {**TAKE_AWAY, "m_isEmptyQuestionText": True}),
    "NumberSubtractUpToHundredController16": Screen(FORMULA, TAKE_AWAY),
}
# The panel levels whose first number is drawn in tens and ones: the up-to-hundred ones.
TENS_AND_ONES_PANELS = {name for name, screen in SCREENS.items() if screen.cls == PANEL and "UpToHundred" in name}
# The wrong answers a level may offer: any sum of the table.
WRONG = list(range(0, 21))
PANEL_TITLE = work_rows.title("{name}の  <style=em>かず</style>を  <style=em>あわせる</style>と\n<style=em>いくつ</style>に  なるかな？",
                              "{name}", work_rows.kazu_header("の  かずを  あわせると  いくつに  なるかな"))
ADDITION_TITLE = work_rows.title("<style=em>たしざん</style>を  してね", work_rows.header_voice("たしざんを  してね", "work_header"))
SUBTRACTION_TITLE = work_rows.title("<style=em>ひきざん</style>を  してね", work_rows.kazu_header("ひきざんを  してね"))
# "{word}" is the minuend, shown in emphasis and read by its number voice.
DECOMPOSITION_TITLE = work_rows.title("{word} は  <style=em>いくつ</style>と  <style=em>いくつ</style>に  <style=em>わけられる</style>  かな",
                                      "{word}", work_rows.header_voice("{は}  いくつと  いくつに  わけられるかな", "work_header"))

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
ACCENT = [0.16, 0.45, 0.78, 1]
titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")
ref = work_rows.ref


def level_id(level):
    return f"number_addition_{level}"


def hundred_level_id(level):
    return f"number_addition_up_to_hundred_{level}"


def hundred_rows():
    return [r for r in load(MASTER / f"{HUNDREDS_SOURCE}.json")["m_all"] if 10 <= r["a"] <= 99 and 1 <= r["b"] <= 9]


def sub_level_id(level):
    return f"number_subtract_{level}"


def sub_hundred_level_id(level):
    return f"number_subtract_up_to_hundred_{level}"


def sub_hundred_rows():
    return [r for r in load(MASTER / f"{SUB_HUNDREDS_SOURCE}.json")["m_all"] if 10 <= r["a"] <= 99 and 1 <= r["b"] <= 9 and r["c"] >= 10]


# --- rows ------------------------------------------------------------------------------------------------

def level_rows():
    return ([{"a": level_id(n), "b": spec.choices, "c": spec.results, "d": WRONG, "e": spec.unit, "f": False, "g": spec.keypad}
             for n, spec in LEVELS.items()] +
            [{"a": sub_level_id(n), "b": spec.choices, "c": spec.results, "d": WRONG, "e": spec.unit, "f": False, "g": spec.keypad}
             for n, spec in SUB_LEVELS.items()] +
            [{"a": hundred_level_id(n), "b": spec.choices, "c": spec.results, "d": list(range(0, 101)), "e": spec.unit, "f": True,
              "g": spec.keypad} for n, spec in HUNDRED_LEVELS.items()] +
            [{"a": sub_hundred_level_id(n), "b": spec.choices, "c": spec.results, "d": list(range(0, 101)), "e": spec.unit, "f": True,
              "g": spec.keypad} for n, spec in SUB_HUNDRED_LEVELS.items()])


def table_of(level):
    """The formula table a level row is checked against, and its level file."""
    if level.startswith("number_subtract_up_to_hundred_"):
        return SUB_HUNDREDS, SUB_HUNDRED_LEVEL_TABLE
    if level.startswith("number_subtract_"):
        return SUBTRACTIONS, SUB_LEVEL_TABLE
    if level.startswith("number_addition_up_to_hundred_"):
        return HUNDREDS, HUNDRED_LEVEL_TABLE
    return ADDITIONS, LEVEL_TABLE


def check(rows, additions, subtractions, hundreds, sub_hundreds):
    for row in rows:
        table, level_table = table_of(row["a"])
        sums = {r["c"] for r in {SUBTRACTIONS: subtractions, HUNDREDS: hundreds, ADDITIONS: additions, SUB_HUNDREDS: sub_hundreds}[table]}
        name = f"number-addition: {level_table} row {row['a']}"
        if row["e"] < 1:
            raise SystemExit(f"{name}: the counting unit is below 1")
        if row["b"] < 2:
            raise SystemExit(f"{name}: fewer than two choices")
        if len(set(row["c"])) < QUESTIONS:
            raise SystemExit(f"{name}: fewer results than questions")
        for result in row["c"]:
            if row["g"] and result < 1:
                raise SystemExit(f"{name}: the keypad takes no lone 0")
            if result not in sums:
                raise SystemExit(f"{name}: the result {result} has no row in {table}")
            window = [v for v in row["d"] if v != result and abs(v - result) <= row["b"] * row["e"]]
            if len(set(window)) < row["b"] - 1:
                raise SystemExit(f"{name}: the result {result} has too few wrong answers near it")


def catalogue_row(level):
    template = f"NumberAdditionController{level}"
    # The name is given, not taken from the id's last digit: the folders number their levels in order.
    return {"a": level_id(level), "b": f"レベル {level - 10}", "c": 1, "d": QUESTIONS, "e": FAMILY, "f": "kazu", "g": template, "h": CELL, "i": RESULT_COLUMNS, "k": True,
            "l": True, "a1": f"ComprehensionTest/Controller/{template}", "a3": list(range(1, QUESTIONS + 1)), "a4": f"ComprehensionTest/ResultCell/{CELL}",
            "a10": f"レベル {level - 10}", "a6": f"レベル {level - 10}"}


def sub_catalogue_row(level):
    row = catalogue_row(level)
    row.update({"a": sub_level_id(level), "e": SUB_FAMILY, "g": f"NumberSubtractController{level}", "h": SUB_CELL,
                "a1": f"ComprehensionTest/Controller/NumberSubtractController{level}", "a4": f"ComprehensionTest/ResultCell/{SUB_CELL}"})
    row["b"] = row["a10"] = row["a6"] = f"レベル {list(SUB_LEVELS).index(level) + 1}"
    return row


def hundred_catalogue_row(level):
    row = catalogue_row(level)
    name = f"NumberAdditionUpToHundredController{level}"
    row.update({"a": hundred_level_id(level), "g": name, "h": HUNDRED_CELL, "a1": f"ComprehensionTest/Controller/{name}",
                "a4": f"ComprehensionTest/ResultCell/{HUNDRED_CELL}"})
    row["b"] = row["a10"] = row["a6"] = f"レベル {len(LEVELS) + list(HUNDRED_LEVELS).index(level) + 1}"
    return row


def sub_hundred_catalogue_row(level):
    row = catalogue_row(level)
    name = f"NumberSubtractUpToHundredController{level}"
    row.update({"a": sub_hundred_level_id(level), "e": SUB_FAMILY, "g": name, "h": SUB_HUNDRED_CELL, "a1": f"ComprehensionTest/Controller/{name}",
                "a4": f"ComprehensionTest/ResultCell/{SUB_HUNDRED_CELL}"})
    row["b"] = row["a10"] = row["a6"] = f"レベル {len(SUB_LEVELS) + list(SUB_HUNDRED_LEVELS).index(level) + 1}"
    return row


def folder_row(family=FAMILY, name=FOLDER_NAME, levels=None):
    voice = work_rows.header_voice(work_rows.plain(name), folder="comprehension_test_folder", ext="").split("/", 1)[1]
    levels = levels if levels is not None else [level_id(n) for n in LEVELS] + [hundred_level_id(n) for n in HUNDRED_LEVELS]
    return {"a": family, "b": name, "c": 1, "d": f"{family}_test.png", "e": 1, "f": levels, "g": "kazu", "h": voice,
            "i": True, "a1": True, "a2": f"work_thumbnail/{family}_test.png", "a3": name, "a4": f"comprehension_test_folder/{voice}.ogg", "a5": True}


# --- templates -------------------------------------------------------------------------------------------

def creator(subtract=False):
    c = {"type": "NumberAdditionSetupDataCreator1", "m_masterTable": f"Master/{SUB_LEVEL_TABLE if subtract else LEVEL_TABLE}",
         "m_formulaMasterTable": f"Master/{SUBTRACTIONS if subtract else ADDITIONS}"}
    if subtract:
        c["m_isSubtractTable"] = True
    return {"name": "SetupDataCreator", "components": [c]}


def picture():
    """One counted picture; the grid copies it."""
    return {"name": "Picture", "active": False, "scale": [0.52, 0.52, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 4}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}


def number_button():
    return templates.number_button([2.4, 2.0], 11, label_extra=())


def panel(size=(7.8, 5.6)):
    """An addend's panel: its number above the grid its pictures are laid out in."""
    return {"name": "Panel", "active": False,
            "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size),
                            "m_color": [0.98, 0.96, 0.9, 1], "m_sortingOrder": 1}],
            "children": [{"name": "Number", "position": [0, size[1] / 2 - 0.85, 0], "components": text(9, INK, [3.0, 1.4], 6, [{"type": "SetTextComponent"}])},
                         {"name": "Pictures", "position": [0, -0.65, 0], "components": [{"type": "GetParentComponent"}]}]}


def keypad(result_number=None):
    """The keypad on its world canvas at the right; it shows the typed digits in result_number where given."""
    canvas = {"template": "Work/Common/NumberAddition/NumberAdditionWorldKeypad", "name": "Canvas"}
    if result_number:
        canvas["overrides"] = [{"path": "Keypad", "component": "NumberKeypad", "fields": {"m_resultNumber": ref(result_number, "ResultNumber")}}]
    return {"name": "Keypad", "position": [5.7, -0.6, 0], "scale": [0.0071, 0.0071, 1], "children": [canvas]}


def formula_texts(y):
    question = text(14, ACCENT, [2.6, 2.2], 7, [{"type": "TweenSpriteCorrect"}])
    question[0]["m_text"] = "？"
    return [{"name": "Number", "active": False, "position": [0, y, 0],
             "components": text(14, INK, [3.2, 2.2], 6, [{"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}])},
            {"name": "Symbol", "active": False, "position": [0, y, 0], "components": text(14, INK, [1.6, 2.2], 6)},
            {"name": "Question", "position": [0, y, 0], "components": question}]


def controller_template(level):
    name = f"NumberAdditionController{level}"
    fields = {"type": None, "m_setupDataCreator": ref("SetupDataCreator", "NumberAdditionSetupDataCreator1")}
    children = [creator()]
    if level == 11:
        fields.update({"m_spriteTransformSource": ref("Picture", "SetSpriteComponent"), "m_panelSource": ref("Panels/Panel", "SpriteRenderer"),
                       "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        children += [picture(), templates.row("Panels", [0, 0.9, 0], panel()), templates.row("Choices", [0, -3.6, 0], number_button())]
    elif level in (14, 15):
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_numberTextSource": ref("Formula/Number", "TextMesh"),
                       "m_symbolTextSource": ref("Formula/Symbol", "TextMesh"), "m_questionText": ref("Formula/Question", "TextMesh"),
                       "m_circleTextController": ref("", "CircleTextController"), "m_alignLayoutSpacing": 0.6})
        texts = formula_texts(0)
        for node in texts:
            node["components"][0]["m_fontSize"] = 11
        # The ○ stands where the written sum goes.
        texts[-1]["components"] = text(11, [0.16, 0.62, 0.86, 1], [2.2, 2.0], 7) + [{"type": "CircleText"}]
        texts[-1]["components"][0]["m_text"] = "○"
        formula = [*texts]
        if level == 14:
            fields.update({"m_spriteTransformSource": ref("Picture", "SetSpriteComponent"), "m_spriteParentSource": ref("Formula/Group", "GetParentComponent"),
                           "m_alignLayoutSpacing": 1.0})
            small = picture()
            small["scale"] = [0.3, 0.3, 1]
            formula.append({"name": "Group", "active": False, "position": [0, -2.6, 0], "components": [{"type": "GetParentComponent"}]})
            children.append(small)
        core = templates.picture_write_core("NumberAdditionWriteCore")
        core["components"] = core["components"][1:]
        core["children"] = [c for c in core["children"] if c["name"] not in ("Picture", "Sentence")]
        core["position"] = [0.8, 0, 0]
        fields_circle = {"type": "CircleTextController", "m_circleText": ref("Formula/Question", "CircleText")}
        children += [templates.row("Formula", [-5.6, 2.2, 0], *formula), core]
        return {"name": name, "components": [fields, fields_circle], "children": children}
    elif level == 16:
        fields.update({"m_spriteTransformSource": ref("Picture", "SetSpriteComponent"), "m_panelSource": ref("Panels/Panel", "SpriteRenderer"),
                       "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"), "m_panelLayoutSpacing": 6.2,
                       "m_spriteColumn": 5, "m_spriteLayoutSpacing": 0.9})
        small = picture()
        small["scale"] = [0.33, 0.33, 1]
        children += [small, templates.row("Panels", [-3.2, -0.4, 0], panel((5.9, 7.0))), keypad()] + templates.answer_mark(7.6, 3.2)
    elif level == 17:
        fields.update({"m_numberTextSource": ref("Formula/Number", "TextMesh"), "m_symbolTextSource": ref("Formula/Symbol", "TextMesh"),
                       "m_questionText": ref("Formula/Question", "TextMesh"), "m_resultNumber": ref("Formula/Answer/Canvas/Result", "ResultNumber"),
                       "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"), "m_alignLayoutSpacing": 1.0})
        answer = {"name": "Answer", "position": [0, 0, 0], "scale": [0.011, 0.011, 1],
                  "children": [{"template": "Work/Common/NumberAddition/NumberAdditionResultNumber", "name": "Canvas"}]}
        texts = formula_texts(0)
        texts[-1]["active"] = False  # the digit boxes stand where the question mark would
        children += [templates.row("Formula", [-3.0, 0.4, 0], *texts, answer), keypad("Formula/Answer/Canvas/Result")] + templates.answer_mark(7.6, 3.2)
    else:
        fields.update({"m_numberTextSource": ref("Formula/Number", "TextMesh"), "m_symbolTextSource": ref("Formula/Symbol", "TextMesh"),
                       "m_questionText": ref("Formula/Question", "TextMesh"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        if level == 12:
            # Wide gaps: each number's pictures stand in a grid of three columns under it.
            fields.update({"m_spriteTransformSource": ref("Picture", "SetSpriteComponent"), "m_spriteParentSource": ref("Formula/Group", "GetParentComponent"),
                           "m_alignLayoutSpacing": 2.0, "m_spriteColumn": 5, "m_spriteLayoutSpacing": 1.0})
            group = {"name": "Group", "active": False, "position": [0, -2.9, 0], "components": [{"type": "GetParentComponent"}]}
            small = picture()
            small["scale"] = [0.38, 0.38, 1]
            children += [small, templates.row("Formula", [-1.8, 1.8, 0], *formula_texts(0), group),
                         templates.row("Choices", [6.6, -3.9, 0], number_button())]
        else:
            children += [templates.row("Formula", [0, 0.8, 0], *formula_texts(0)), templates.row("Choices", [0, -3.2, 0], number_button())]
    return {"name": name, "components": [fields], "children": children}


def sub_controller_template(level):
    """The addition formula screen the level is like, over the subtraction rows, with the take-away grid."""
    spec = SUB_LEVELS[level]
    root = controller_template(spec.like)
    name = f"NumberSubtractController{level}"
    root["name"] = name
    fields = root["components"][0]
    root["children"][0] = creator(True)
    if level == 11:
        # The decomposition: the groups of level 12's screen, its own title.
        fields.update({"m_spriteColumn": spec.columns, "m_alignLayoutSpacing": 1.5,
                       "m_spriteLayoutSpacing": 0.85})
        root["children"][2]["position"] = [-2.4, 1.8, 0]
        return root
    fields.update({"m_spriteTransformSource": ref("Pictures/Picture", "SetSpriteComponent"), "m_spriteColumn": spec.columns, "m_spriteLayoutSpacing": 0.82,
                   "m_spriteColor": TAKEN_AWAY})
    small = picture()
    small["scale"] = [0.3, 0.3, 1]
    x = {12: 0.0, 14: -5.6, 16: -3.0}[level]
    root["children"].append(templates.row("Pictures", [x, -0.9 if level == 12 else -1.4, 0], small))
    if level == 12:
        root["children"][1]["position"] = [0, 2.2, 0]
        root["children"][2]["position"] = [0, -3.9, 0]
    if level == 16:
        root["children"][1]["position"] = [-3.0, 2.2, 0]
    return root


def ui_text(name, size, color, extra=(), active=False):
    return {"name": name, "active": active, "components": [
        {"type": "RectTransform", "m_sizeDelta": [size * 1.6, size * 1.3]},
        {"type": "Text", "m_fontSize": size, "m_color": color, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": templates.FONT,
         "m_enableWordWrapping": False}] + list(extra)}


def hundred_controller_template(level):
    name = f"NumberAdditionUpToHundredController{level}"
    c = creator()
    c["components"][0].update({"m_masterTable": f"Master/{HUNDRED_LEVEL_TABLE}", "m_formulaMasterTable": f"Master/{HUNDREDS}", "m_isUpToHundred": True})
    x_left, x_right = (-4.6, 4.6) if level == 11 else (-5.6, 0.6)
    fields = {"type": None, "m_setupDataCreator": ref("SetupDataCreator", "NumberAdditionSetupDataCreator1"),
              "m_leftNumberText": ref("Left", "TextMesh"), "m_rightNumberText": ref("Right", "TextMesh"),
              "m_tenSpriteTransformSource": ref("Ten", "SetSpriteComponent"), "m_oneSpriteTransformSource": ref("One", "SetSpriteComponent"),
              "m_firstTenSpriteTransformParent": ref("FirstTens", "GetParentComponent"), "m_firstOneSpriteTransformParent": ref("FirstOnes", "GetParentComponent"),
              "m_secondSpriteButtonParent": ref("SecondOnes", "GetParentComponent"), "m_tenSpriteLayoutSpacing": 0.6, "m_oneSpriteLayoutSpacing": 0.75,
              "m_tenSpriteColumn": 1, "m_oneSpriteColumn": 5}
    ten, one = tens_and_ones()
    holder = lambda n, x, y: {"name": n, "position": [x, y, 0], "components": [{"type": "GetParentComponent"}]}
    children = [c, ten, one,
                {"name": "Left", "position": [x_left, 2.9, 0], "components": text(11, INK, [3.0, 1.8], 6)},
                {"name": "Right", "position": [x_right, 2.9, 0], "components": text(11, INK, [3.0, 1.8], 6)},
                # Nine tens, one above another, stand between the numbers and the buttons.
                holder("FirstTens", x_left - 1.2, -0.4), holder("FirstOnes", x_left + 2.4, -0.4), holder("SecondOnes", x_right, -0.4)]
    if level == 11:
        fields["m_choiceButtonSource"] = ref("Choices/Choice", "ChoiceButtonComponent")
        children.append(templates.row("Choices", [0, -3.6, 0], number_button()))
    else:
        fields["m_numberKeypad"] = ref("Keypad/Canvas/Keypad", "NumberKeypad")
        children += [keypad()] + templates.answer_mark(7.6, 3.2)
    return {"name": name, "components": [fields], "children": children}


def tens_and_ones():
    """A tens picture is a row of ten: the tens stand one above the other."""
    ten, one = picture(), picture()
    ten["name"], one["name"] = "Ten", "One"
    ten["scale"] = [0.75, 0.75, 1]
    one["scale"] = [0.28, 0.28, 1]
    return ten, one


def tens_formula_template(name, subtract, kind):
    """The formula over tens and ones. kind: "groups" (each number's tens and ones under it, a column of
    buttons), "decomposition" (a は b と ？ with the subtrahend's ones and the difference's tens and ones),
    "take_away" (the minuend's tens and ones, those taken tinted, a row of buttons) or "keypad" (the same
    with the keypad). A holder stands under its number, offset as placed here."""
    c = creator(subtract)
    c["components"][0].update({"m_masterTable": f"Master/{SUB_HUNDRED_LEVEL_TABLE if subtract else HUNDRED_LEVEL_TABLE}",
                               "m_formulaMasterTable": f"Master/{SUB_HUNDREDS if subtract else HUNDREDS}", "m_isUpToHundred": True})
    fields = {"type": None, "m_setupDataCreator": ref("SetupDataCreator", "NumberAdditionSetupDataCreator1"),
              "m_numberTextSource": ref("Formula/Number", "TextMesh"), "m_symbolTextSource": ref("Formula/Symbol", "TextMesh"),
              "m_questionText": ref("Formula/Question", "TextMesh"), "m_tenSpriteTransformSource": ref("Ten", "SetSpriteComponent"),
              "m_oneSpriteTransformSource": ref("One", "SetSpriteComponent"), "m_tenSpriteColumn": 1, "m_tenSpriteLayoutSpacing": 0.6,
              "m_oneSpriteColumn": 5, "m_oneSpriteLayoutSpacing": 0.7}
    ten, one = tens_and_ones()
    holder = lambda n, x, y: {"name": n, "position": [x, y, 0], "components": [{"type": "GetParentComponent"}]}
    texts = formula_texts(0)
    children = [c]
    if kind in ("groups", "decomposition"):
        # Smaller labels and pictures: each number's tens and ones share the width of the formula.
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_alignLayoutSpacing": 1.4,
                       "m_tenSpriteLayoutSpacing": 0.42, "m_oneSpriteLayoutSpacing": 0.5})
        for node in texts:
            node["components"][0]["m_fontSize"] = 11
        ten["scale"] = [0.5, 0.5, 1]
        one["scale"] = [0.2, 0.2, 1]
        if kind == "groups":
            fields.update({"m_firstTenSpriteTransformParent": ref("Formula/FirstTens", "GetParentComponent"),
                           "m_firstOneSpriteTransformParent": ref("Formula/FirstOnes", "GetParentComponent"),
                           "m_secondSpriteButtonParent": ref("Formula/SecondOnes", "GetParentComponent")})
            holders = [holder("FirstTens", -0.3, -3.0), holder("FirstOnes", 2.7, -3.0), holder("SecondOnes", 0, -3.0)]
            x = -2.0
        else:
            fields.update({"m_secondSpriteButtonParent": ref("Formula/SecondOnes", "GetParentComponent"),
                           "m_resultTenSpriteTransformParent": ref("Formula/ResultTens", "GetParentComponent"),
                           "m_resultOneSpriteTransformParent": ref("Formula/ResultOnes", "GetParentComponent")})
            # The difference's ones beside its tens, in narrow rows: the buttons stand at its right.
            holders = [holder("SecondOnes", 0, -3.0), holder("ResultTens", -1.6, -3.0), holder("ResultOnes", 1.3, -3.0)]
            fields["m_oneSpriteColumn"] = 3
            x = -2.8
        children += [ten, one, templates.row("Formula", [x, 2.4, 0], *texts, *holders), templates.row("Choices", [6.9, -3.9, 0], number_button())]
    else:
        fields.update({"m_spriteColor": TAKEN_AWAY,
                       "m_tenSpriteTransformSource": ref("Tens/Ten", "SetSpriteComponent"), "m_oneSpriteTransformSource": ref("Ones/One", "SetSpriteComponent")})
        x = -3.0 if kind == "keypad" else 0.0
        pictures = [templates.row("Tens", [x - 2.4, -1.2, 0], ten), templates.row("Ones", [x + 2.2, -1.2, 0], one)]
        if kind == "take_away":
            # Nine tens stay clear of the buttons under them.
            pictures[0]["position"][1] = -0.8
            fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_alignLayoutSpacing": 1.0,
                           "m_tenSpriteLayoutSpacing": 0.5})
            children += [templates.row("Formula", [0, 2.6, 0], *texts), *pictures, templates.row("Choices", [0, -4.2, 0], number_button())]
        else:
            fields.update({"m_resultNumber": ref("Formula/Answer/Canvas/Result", "ResultNumber"), "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"),
                           "m_alignLayoutSpacing": 1.0})
            answer = {"name": "Answer", "position": [0, 0, 0], "scale": [0.011, 0.011, 1],
                      "children": [{"template": "Work/Common/NumberAddition/NumberAdditionResultNumber", "name": "Canvas"}]}
            texts[-1]["active"] = False  # the digit boxes stand where the question mark would
            children += [templates.row("Formula", [-3.0, 2.6, 0], *texts, answer), *pictures,
                         keypad("Formula/Answer/Canvas/Result")] + templates.answer_mark(7.6, 3.2)
    return {"name": name, "components": [fields], "children": children}


def hundred_dialog_template(dialog=HUNDRED_DIALOG):
    """The sum in tens and ones: the formula high, a row of tens, a row of ones, each with its count label."""
    core = ""
    def thing(name, size, y, sprite, color):
        return {"name": name, "active": False, "components": [
            {"type": "RectTransform", "m_anchoredPosition": [0, y], "m_sizeDelta": size},
            {"type": "Image", "m_sprite": sprite, "m_type": 1, "m_color": color, "m_raycastTarget": False}, {"type": "SetSpriteComponent"},
            {"type": "TweenScaleOneShot1To0"}, {"type": "TweenScaleOneShot0To1"}],
            "children": [{"name": "Count", "components": [
                {"type": "RectTransform", "m_anchoredPosition": [0, -size[1] / 2 - 22], "m_sizeDelta": [90, 40]}, {"type": "CanvasGroup"},
                {"type": "Text", "m_fontSize": 28, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": templates.FONT},
                {"type": "UITweenNumberText", "m_setting": {"m_moveEndValue": 14}}]}]}
    labels = []
    for name in ("First", "Symbol", "Second", "Equal", "Result"):
        label = ui_text(name, 100, INK, [{"type": "UITweenJumpOneShot"}, {"type": "TweenScaleOneShot0To1"}], active=True)
        label["components"][0]["m_anchoredPosition"] = [0, 210]
        labels.append(label)
    labels[3]["components"][1]["m_text"] = "="
    window = labels + [thing("Ten", [40, 150], 20, "UI/Common/rounded_button", [0.96, 0.55, 0.25, 1]),
                       thing("One", [56, 56], -150, "UI/Common/circle", [0.96, 0.55, 0.25, 1])]
    fields = {"type": dialog, "m_resultDialogComponent": ref("", "ResultDialogComponent"), "m_firstNumberText": ref("Window/First", "Text"),
              "m_symbolText": ref("Window/Symbol", "Text"), "m_secondNumberText": ref("Window/Second", "Text"), "m_equalText": ref("Window/Equal", "Text"),
              "m_resultNumberText": ref("Window/Result", "Text"),
              "m_formulaTexts": [ref(f"Window/{n}", "Text") for n in ("First", "Symbol", "Second", "Equal", "Result")],
              "m_tenThingSource": ref("Window/Ten", "SetSpriteComponent"), "m_oneThingSource": ref("Window/One", "SetSpriteComponent"),
              "m_formulaTextLayoutSpacing": 50, "m_tenThingLayoutSpacing": 70, "m_oneThingLayoutSpacing": 70}
    del core
    return templates.result_dialog(dialog, fields, window)


def sub_dialog_template():
    """The subtraction replay: the formula high in the window, the minuend's things in one grid under it."""
    d = dialog_template()
    d["name"] = SUB_DIALOG
    d["components"][1] = {"type": REPLAY_DIALOG, "m_core": ref("Window/Core", "NumberAdditionSubtractResultDialogCore1")}
    core = d["children"][1]["children"][0]
    fields = core["components"][1]
    core["components"][1] = {"type": "NumberAdditionSubtractResultDialogCore1", "m_resultDialogComponent": fields["m_resultDialogComponent"],
                             "m_numberTextSource": fields["m_numberTextSource"], "m_symbolTextSource": fields["m_symbolTextSource"],
                             "m_thingSource": ref("Window/Core/Things/Thing", "SetSpriteComponent"), "m_thingParent": ref("Window/Core/Things", "GetParentComponent"),
                             "m_fontSize": fields["m_fontSize"], "m_formulaTextLayoutSpacing": fields["m_formulaTextLayoutSpacing"], "m_formulaObjectColumn": 10,
                             "m_formulaObjectLayoutSpacing": 84, "m_thingSprite": fields["m_thingSprite"]}
    thing = next(c for c in core["children"] if c["name"] == "Thing")
    thing["components"].append({"type": "TweenScaleOneShot1To0"})
    core["children"] = [c for c in core["children"] if c["name"] not in ("Holder", "Thing")] + [
        {"name": "Things", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -90], "m_sizeDelta": [0, 0]}, {"type": "GetParentComponent"}],
         "children": [thing]}]
    return d


def dialog_template():
    """The replay: the formula high in the window, each number's things in a grid under it, each thing with
    the count label it shows when counted."""
    core = "Window/Core"
    thing = {"name": "Thing", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [64, 64]}, {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.96, 0.55, 0.25, 1],
                                                             "m_raycastTarget": False}, {"type": "SetSpriteComponent"}],
        "children": [{"name": "Count", "components": [
            {"type": "RectTransform", "m_anchoredPosition": [0, -44], "m_sizeDelta": [80, 40]}, {"type": "CanvasGroup"},
            {"type": "Text", "m_fontSize": 30, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": templates.FONT},
            {"type": "UITweenNumberText", "m_setting": {"m_moveEndValue": 14}}]}]}
    holder = {"name": "Holder", "active": False,
              "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -60], "m_sizeDelta": [0, 0]}, {"type": "GetParentComponent"}]}
    number = ui_text("Number", 110, INK, [{"type": "UITweenJumpOneShot"}, {"type": "TweenScaleOneShot0To1"}])
    symbol = ui_text("Symbol", 110, INK, [{"type": "UITweenJumpOneShot"}])
    for node in (number, symbol):
        node["components"][0]["m_anchoredPosition"] = [0, 200]
    window = [{"name": "Core", "components": [
        {"type": "RectTransform", "m_sizeDelta": [0, 0]},
        {"type": "NumberAdditionAdditionResultDialogCore1", "m_resultDialogComponent": ref("", "ResultDialogComponent"),
         "m_numberTextSource": ref(f"{core}/Number", "Text"), "m_symbolTextSource": ref(f"{core}/Symbol", "Text"),
         "m_thingParentSource": ref(f"{core}/Holder", "GetParentComponent"), "m_thingSource": ref(f"{core}/Thing", "SetSpriteComponent"),
         "m_fontSize": 110, "m_formulaTextLayoutSpacing": 60, "m_formulaObjectColumn": 3, "m_formulaObjectLayoutSpacing": 92, "m_resultObjectColumn": 5,
         "m_thingSprite": "UI/Common/circle"}],
        "children": [number, symbol, holder, thing]}]
    return templates.result_dialog(DIALOG, {"type": REPLAY_DIALOG, "m_core": ref(core, "NumberAdditionAdditionResultDialogCore1")}, window)


def cell_template(name=CELL, dialog=DIALOG):
    # The cell's text pulls each number's characters 8 units closer, the sign after a number too: the
    # label's own spacing gives that room back, and the size shrinks no further than it still does.
    formula = {"name": "Formula", "components": [
        {"type": "RectTransform", "m_anchoredPosition": [0, -20], "m_sizeDelta": [230, 120]},
        {"type": "Text", "m_fontSize": 56, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": templates.FONT,
         "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 48, "m_fontSizeMax": 56, "m_characterSpacing": 14,
         "m_richText": True}]}
    return templates.result_cell(name, {"type": CELL, "m_formulaText": ref("Formula", "Text"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog}"},
                              [formula])


# --- word problems ---------------------------------------------------------------------------------------

SENTENCE_LEVEL_TABLE = "comprehension_test_number_addition_sentence_1"
SENTENCE_ADDITIONS = "work_number_addition_no_zero_pattern"
SENTENCE_SUBTRACTIONS_SOURCE = SUBTRACTIONS
SENTENCE_SUBTRACTIONS = "comprehension_test_number_subtract_sentence_pattern"
SENTENCE_PATTERNS = {False: "work_number_addition_sentence_1_pattern", True: "work_number_subtract_sentence_1_pattern"}
SENTENCE_CONTROLLER = "NumberAdditionSentenceController1"
SENTENCE_CELL = "NumberAdditionSentenceResultCell1"
SENTENCE_DIALOG = "NumberAdditionSentenceResultDialog1"
# ButtonType: 1 the formula, 2 the formula with its result, 3 the result alone.
FORMULA, FORMULA_WITH_RESULT, RESULT = 1, 2, 3
# level: its operation, its buttons and how many. A story that tells its result (category 3) would give
# away a bare result, so those levels draw the other stories.
SENTENCE_LEVELS = {
    "number_addition_sentence_1": SentenceLevel(subtract=False, button=FORMULA),
    "number_addition_sentence_2": SentenceLevel(subtract=False, button=FORMULA_WITH_RESULT),
    "number_addition_sentence_3": SentenceLevel(subtract=False, button=RESULT),
    "number_subtract_sentence_1": SentenceLevel(subtract=True, button=FORMULA),
    "number_subtract_sentence_2": SentenceLevel(subtract=True, button=FORMULA_WITH_RESULT),
    "number_subtract_sentence_3": SentenceLevel(subtract=True, button=RESULT),
}
SENTENCE_TITLE_VOICES = {
    "comprehension_test_header/023_comprehension_test_header": "ぶんしょう に  あう  ひきざんを  えらんでね",
    "comprehension_test_header/024_comprehension_test_header": "ぶんしょう に  あう  たしざんを  えらんでね",
    "comprehension_test_header/025_comprehension_test_header": "ぶんしょう に  あう  ひきざんの  こたえを  えらんでね",
    "comprehension_test_header/026_comprehension_test_header": "ぶんしょう に  あう  たしざんの  こたえを  えらんでね",
}
@dataclass(frozen=True)
class SentenceTitle:
    """A word-problem level's title, by its operation and whether its buttons show the bare result, with its pinned
    header voice."""
    subtract: bool
    result: bool
    text: str
    voice: int


SENTENCE_TITLES = [
    SentenceTitle(subtract=False, result=False, text="<style=em>ぶんしょう</style> に  あう  <style=em>たしざん</style>を  えらんでね", voice=24),
    SentenceTitle(subtract=True, result=False, text="<style=em>ぶんしょう</style> に  あう  <style=em>ひきざん</style>を  えらんでね", voice=23),
    SentenceTitle(subtract=False, result=True, text="<style=em>ぶんしょう</style> に  あう\n<style=em>たしざん</style>の  <style=em>こたえ</style>を  えらんでね",
                  voice=26),
    SentenceTitle(subtract=True, result=True, text="<style=em>ぶんしょう</style> に  あう\n<style=em>ひきざん</style>の  <style=em>こたえ</style>を  えらんでね",
                  voice=25),
]


def sentence_subtractions():
    """The subtractions a story tells: something there, some taken, some left (no empty count)."""
    return [r for r in load(MASTER / f"{SENTENCE_SUBTRACTIONS_SOURCE}.json")["m_all"] if r["a"] <= 10 and r["b"] >= 1 and r["c"] >= 1]


def sentence_rows(patterns):
    rows = []
    for level, spec in SENTENCE_LEVELS.items():
        ids = [p["a"] for p in patterns[spec.subtract] if spec.button != RESULT or p["b"] != 3]
        rows.append({"a": level, "b": spec.choices, "c": ids, "d": spec.button, "e": spec.subtract})
    return rows


def check_sentences(rows, formulas):
    for row in rows:
        name = f"number-addition: {SENTENCE_LEVEL_TABLE} row {row['a']}"
        if row["d"] not in (FORMULA, FORMULA_WITH_RESULT, RESULT):
            raise SystemExit(f"{name}: the button type {row['d']} shows nothing")
        if row["b"] < 2:
            raise SystemExit(f"{name}: fewer than two choices")
        if len(row["c"]) < QUESTIONS:
            raise SystemExit(f"{name}: fewer sentence patterns than questions")
        if len({r["c"] for r in formulas[row["e"]]}) < 2:
            raise SystemExit(f"{name}: its formulas give a single result")


def sentence_catalogue_row(level, index):
    row = catalogue_row(11)
    family = SUB_FAMILY if SENTENCE_LEVELS[level].subtract else FAMILY
    row.update({"a": level, "e": family, "g": SENTENCE_CONTROLLER, "h": SENTENCE_CELL, "a1": f"ComprehensionTest/Controller/{SENTENCE_CONTROLLER}",
                "a4": f"ComprehensionTest/ResultCell/{SENTENCE_CELL}", "i": 3})
    row["b"] = row["a10"] = row["a6"] = f"レベル {index}"
    return row


def sentence_controller_template():
    c = {"type": "NumberAdditionSentenceSetupDataCreator1", "m_masterTable": f"Master/{SENTENCE_LEVEL_TABLE}",
         "m_additionPatternMasterTable": f"Master/{SENTENCE_PATTERNS[False]}", "m_additionFormulaMasterTable": f"Master/{SENTENCE_ADDITIONS}",
         "m_subtractPatternMasterTable": f"Master/{SENTENCE_PATTERNS[True]}", "m_subtractFormulaMasterTable": f"Master/{SENTENCE_SUBTRACTIONS}"}
    fields = {"type": SENTENCE_CONTROLLER, "m_setupDataCreator": ref("SetupDataCreator", "NumberAdditionSentenceSetupDataCreator1"),
              "m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_sentenceText": ref("Sentence", "TextMesh"),
              "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")}
    size = [5.6, 1.5]
    button = {"name": "Choice", "active": False,
              "components": [{"type": "ChoiceButtonComponent"}] + templates.face(size, ACCENT, [{"type": "SetColorComponent"}]),
              "children": [{"name": "Label", "components": text(8, WHITE, [5.2, 1.3], 8, [{"type": "SetTextComponent"}])}]
              + templates.answer_mark(size[0] / 2 - 0.3, size[1] / 2 - 0.2)}
    sentence = text(6, INK, [11.0, 3.0], 6)
    sentence[0].update({"m_horizontalAlignment": "Left", "m_enableWordWrapping": True})
    picture_node = {"name": "Picture", "position": [-5.4, -1.4, 0], "scale": [1.5, 1.5, 1],
                    "components": [{"type": "SpriteRenderer", "m_sortingOrder": 4}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}
    children = [{"name": "SetupDataCreator", "components": [c]}, picture_node,
                {"name": "Sentence", "position": [1.0, 2.0, 0], "components": sentence},
                templates.row("Choices", [2.4, -4.4, 0], button)]
    return {"name": SENTENCE_CONTROLLER, "components": [fields], "children": children}


def sentence_cell_template():
    def label(name, y, h, size, lo):
        return {"name": name, "components": [
            {"type": "RectTransform", "m_anchoredPosition": [0, y], "m_sizeDelta": [220, h]},
            {"type": "Text", "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": templates.FONT,
             "m_enableWordWrapping": True, "m_enableAutoSizing": True, "m_fontSizeMin": lo, "m_fontSizeMax": size, "m_richText": True}]}
    cell = {"type": SENTENCE_CELL, "m_sentenceText": ref("Sentence", "Text"), "m_formulaText": ref("Formula", "Text"),
            "m_resultDialog": f"ComprehensionTest/ResultDialog/{SENTENCE_DIALOG}"}
    return templates.result_cell(SENTENCE_CELL, cell, [label("Sentence", 10, 150, 22, 12), label("Formula", -105, 60, 40, 20)])


def sentence_dialog_template():
    def button(name, y, h, size):
        return {"name": name, "components": [
            {"type": "RectTransform", "m_anchoredPosition": [0, y], "m_sizeDelta": [1100, h]}, {"type": "Image", "m_color": [1, 1, 1, 0], "m_raycastTarget": True},
            {"type": "ButtonEvent"}],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "m_sizeDelta": [1100, h]},
                {"type": "Text", "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": templates.FONT,
                 "m_enableWordWrapping": True, "m_richText": True}, {"type": "CharTweenerJump"}]}]}
    fields = {"type": SENTENCE_DIALOG, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref("", "ResultDialogComponent"),
              "m_sentenceButton": ref("Window/Sentence", "ButtonEvent"), "m_formulaButton": ref("Window/Formula", "ButtonEvent")}
    return templates.result_dialog(SENTENCE_DIALOG, fields, [button("Sentence", 90, 300, 54), button("Formula", -200, 140, 96)])


def write_sentences():
    """The word-problem levels' tables and voices written; their catalogue rows, their addition and subtraction level
    ids and their templates returned."""
    patterns = {sub: load(MASTER / f"{table}.json")["m_all"] for sub, table in SENTENCE_PATTERNS.items()}
    subtractions = sentence_subtractions()
    formulas = {False: load(MASTER / f"{SENTENCE_ADDITIONS}.json")["m_all"], True: subtractions}
    rows = sentence_rows(patterns)
    check_sentences(rows, formulas)
    work_rows.add_voices(SENTENCE_TITLE_VOICES, replace=True)
    save(MASTER / f"{SENTENCE_SUBTRACTIONS}.json", {"source": f"written for this project: the subtractions of {SENTENCE_SUBTRACTIONS_SOURCE} a story tells, "
                                                              "from at most ten with something taken and something left", "m_all": subtractions})
    save(MASTER / f"{SENTENCE_LEVEL_TABLE}.json", {"source": "written for this project: the operation, buttons and sentence patterns of each word-problem test level",
                                                   "m_all": rows})
    files = [(f"Controller/{SENTENCE_CONTROLLER}", sentence_controller_template()), (f"ResultCell/{SENTENCE_CELL}", sentence_cell_template()),
             (f"ResultDialog/{SENTENCE_DIALOG}", sentence_dialog_template())]
    adds = [level for level, spec in SENTENCE_LEVELS.items() if not spec.subtract]
    subs = [level for level, spec in SENTENCE_LEVELS.items() if spec.subtract]
    first_add = len(LEVELS) + len(HUNDRED_LEVELS) + 1
    first_sub = len(SUB_LEVELS) + len(SUB_HUNDRED_LEVELS) + 1
    return ([sentence_catalogue_row(level, first_add + i) for i, level in enumerate(adds)] +
            [sentence_catalogue_row(level, first_sub + i) for i, level in enumerate(subs)]), adds, subs, files


def controller_file(template):
    """The level's template on its screen class, with the switches the level turns on."""
    screen = SCREENS[template["name"]]
    cls, switches = screen.cls, screen.switches
    fields = template["components"][0]
    clash = {k for k in switches if k in fields and fields[k] != switches[k]}
    assert not clash, f"{template['name']}: {sorted(clash)} set twice"
    fields.update({"type": cls, **switches})
    return f"Controller/{template['name']}", template


# --- level rows ------------------------------------------------------------------------------------------

ROWS_FILE = "number_addition.json"
SENTENCE_KIND = "number_addition_sentence"
# The cell class every formula cell template holds, and the dialog each cell opens (its template's root class).
CELL_CLASS = {CELL: CELL, SUB_CELL: CELL, HUNDRED_CELL: CELL, SUB_HUNDRED_CELL: CELL, SENTENCE_CELL: SENTENCE_CELL}
DIALOG_CLASS = {CELL: REPLAY_DIALOG, SUB_CELL: REPLAY_DIALOG, HUNDRED_CELL: HUNDRED_DIALOG, SUB_HUNDRED_CELL: SUB_HUNDRED_DIALOG,
                SENTENCE_CELL: SENTENCE_DIALOG}


def screen_title(controller):
    """The title a level's screen shows: the panels ask for the sum of the named pictures, the decomposition splits the
    minuend, the other formula screens ask for the level's operation."""
    cls, switches = SCREENS[controller].cls, SCREENS[controller].switches
    if cls == PANEL:
        return PANEL_TITLE
    if switches.get("m_isDecomposition"):
        return DECOMPOSITION_TITLE
    return SUBTRACTION_TITLE if controller.startswith("NumberSubtract") else ADDITION_TITLE


def title_values(title):
    return [v for v in ("name", "word") if "{" + v + "}" in title["text"]]


def level_kind(row, kind, says, title):
    out = {"kind": kind, "comment": says, "template": row["a1"], "cellClass": CELL_CLASS[row["h"]], "cellTemplate": row["a4"],
           "dialogClass": DIALOG_CLASS[row["h"]]}
    if row["g"] in SCREENS and SCREENS[row["g"]].cls == PANEL:
        out["params"] = {"pictures": {"type": "choice", "choices": ["units", "tensAndOnes"], "default": "units"}}
    if title_values(title):
        out["title"] = {"values": title_values(title)}
    return out


def level_row(row, kind, title):
    out = {"id": row["a"], "name": row["g"], "cell": row["h"], "questions": row["d"], "kind": kind, "title": title}
    if row["g"] in TENS_AND_ONES_PANELS:
        out["params"] = {"pictures": "tensAndOnes"}
    return out


def kinds_and_rows(catalogue_rows):
    """A kind per question template (each formula and panel level has its own, the word problems share one) and a row
    per level, with the title its screen shows."""
    kinds, rows = [], []
    for row in catalogue_rows:
        if row["g"] == SENTENCE_CONTROLLER:
            spec = SENTENCE_LEVELS[row["a"]]
            title = next(t for t in SENTENCE_TITLES if (t.subtract, t.result) == (spec.subtract, spec.button == RESULT))
            rows.append(level_row(row, SENTENCE_KIND, titles.row_title(title.text, title.voice)))
            if not any(k["kind"] == SENTENCE_KIND for k in kinds):
                kinds.append(level_kind(row, SENTENCE_KIND, "a story with its picture; tap the formula or the result it tells", {"text": ""}))
            continue
        title = screen_title(row["g"])
        kinds.append(level_kind(row, row["a"], f"{SCREENS[row['g']].cls} as {row['g']} lays it out", title))
        rows.append(level_row(row, row["a"], title))
    return kinds, rows


def main():
    additions = load(MASTER / f"{ADDITIONS}.json")["m_all"]
    subtractions = load(MASTER / f"{SUBTRACTIONS}.json")["m_all"]
    hundreds = hundred_rows()
    sub_hundreds = sub_hundred_rows()
    rows = level_rows()
    check(rows, additions, subtractions, hundreds, sub_hundreds)
    save(MASTER / f"{HUNDREDS}.json", {"source": f"written for this project: the sums of {HUNDREDS_SOURCE} of a number of two digits and one of a single digit",
                                       "m_all": hundreds})
    save(MASTER / f"{SUB_HUNDREDS}.json", {"source": f"written for this project: the differences of {SUB_HUNDREDS_SOURCE} of a number of two digits less "
                                                     "one of a single digit", "m_all": sub_hundreds})
    for table in (LEVEL_TABLE, SUB_LEVEL_TABLE, HUNDRED_LEVEL_TABLE, SUB_HUNDRED_LEVEL_TABLE):
        own = [r for r in rows if table_of(r["a"])[1] == table]
        save(MASTER / f"{table}.json", {"source": "written for this project: the results, wrong answers and counting unit of each arithmetic test level",
                                        "m_all": own})
    sentence_catalogue, sentence_adds, sentence_subs, files = write_sentences()
    catalogue_rows = ([catalogue_row(n) for n in LEVELS] + [hundred_catalogue_row(n) for n in HUNDRED_LEVELS] +
                      [sub_catalogue_row(n) for n in SUB_LEVELS] + [sub_hundred_catalogue_row(n) for n in SUB_HUNDRED_LEVELS] + sentence_catalogue)
    adds = [level_id(n) for n in LEVELS] + [hundred_level_id(n) for n in HUNDRED_LEVELS] + sentence_adds
    subs = [sub_level_id(n) for n in SUB_LEVELS] + [sub_hundred_level_id(n) for n in SUB_HUNDRED_LEVELS] + sentence_subs
    folders = [folder_row(levels=adds), folder_row(SUB_FAMILY, SUB_FOLDER_NAME, subs)]
    files += [controller_file(controller_template(level)) for level in LEVELS]
    files += [(f"ResultCell/{CELL}", cell_template()), (f"ResultDialog/{DIALOG}", dialog_template())]
    files += [controller_file(sub_controller_template(level)) for level in SUB_LEVELS]
    files += [(f"ResultCell/{SUB_CELL}", cell_template(SUB_CELL, SUB_DIALOG)), (f"ResultDialog/{SUB_DIALOG}", sub_dialog_template())]
    for level in HUNDRED_LEVELS:
        name = f"NumberAdditionUpToHundredController{level}"
        files.append(controller_file(tens_formula_template(name, False, "groups") if level == 12 else hundred_controller_template(level)))
    files += [controller_file(tens_formula_template(f"NumberSubtractUpToHundredController{level}", True, kind)) for level, kind in SUB_HUNDRED_KINDS.items()]
    files += [(f"ResultCell/{SUB_HUNDRED_CELL}", cell_template(SUB_HUNDRED_CELL, SUB_HUNDRED_DIALOG)),
              (f"ResultDialog/{SUB_HUNDRED_DIALOG}", hundred_dialog_template(SUB_HUNDRED_DIALOG)),
              (f"ResultCell/{HUNDRED_CELL}", cell_template(HUNDRED_CELL, HUNDRED_DIALOG)), (f"ResultDialog/{HUNDRED_DIALOG}", hundred_dialog_template())]
    kinds, rows = kinds_and_rows(catalogue_rows)
    templates.write_family(HEAD, catalogue_rows, folders, files, kinds, rows, ROWS_FILE,
                           "The arithmetic test levels: a kind per question template, a row per level with its title.")

if __name__ == "__main__":
    main()
