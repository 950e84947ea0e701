#!/usr/bin/env python3
"""Writes the numeral-writing works of the folder number_draw: their task tables, templates
(Resources/Work/Common/DrawNumberFlow), the work rows (Resources/Work/Rows/draw_number.json) and, through
counting.py and scripts/work_rows.py, the catalogue, pattern, mission, folder and voice rows. Edit the
tables below and run it again; then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/draw-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

import counting  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
ref, title, INK = counting.ref, counting.title, counting.INK

FOLDER = "number_draw"
TEMPLATES = ROOT / "Resources/Work/Common/DrawNumberFlow"
CANVAS = {"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [3.6, 0.45, 0], "scale": [0.8, 0.8, 1]}
CANVAS_REF = ref("DrawCharacter", "DrawCharacterComponent")


def header(words, ext=".ogg"):
    return counting.header_voice(words, "work_header", ext)


# ---- task tables -------------------------------------------------------------------------------------

# The numerals of the model-writing work per mission (the task id is the numeral).
SAMPLE_MISSIONS = [[1, 2, 3, 4, 5], [6, 7, 8, 9, 1], [2, 3, 4, 5, 6], [7, 8, 9, 1, 2], [3, 4, 5, 6, 7],
                   [8, 9, 1, 2, 3], [4, 5, 6, 7, 8], [9, 1, 3, 5, 7], [2, 4, 6, 8, 9], [1, 4, 7, 3, 8]]


def subtraction_tasks(smallest_result):
    # Left numbers up to 5, then 7, then 9.
    rows = []
    for mission in range(1, 11):
        largest = 5 if mission <= 3 else 7 if mission <= 6 else 9
        rows += [{"a": t, "b": list(range(smallest_result, largest)), "c": list(range(2, largest + 1))} for t in task_ids(mission)]
    return rows


# The counts per mission of the count-and-write work drawn from its table (0 shows no picture).
COUNT_MISSIONS = [[1, 2, 3], [2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [0, 1, 2, 3], [5, 6, 7, 8, 9],
                  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]]
# The counts of the count-and-write work whose task id is the count.
COUNT_ID_MISSIONS = [[1, 2, 3, 4, 1], [2, 3, 4, 1, 3], [5, 6, 5, 6, 5], [6, 7, 5, 7, 6], [7, 8, 6, 8, 7], [8, 9, 7, 9, 8],
                     [1, 3, 5, 7, 9], [2, 4, 6, 8, 9], [3, 6, 9, 4, 8], [9, 8, 7, 6, 5]]

# (numbers, counts) per mission of the largest-or-smallest work; counts stay within the five colours.
LARGE_MISSIONS = [(range(1, 6), [2]), (range(1, 6), [2, 3]), (range(1, 10), [3]), (range(1, 10), [3]), (range(0, 10), [3, 4]),
                  (range(0, 10), [4]), (range(0, 10), [4, 5]), (range(0, 10), [5]), (range(0, 10), [4, 5]), (range(0, 10), [5])]


def write_tables():
    tables = {
        "work_number_draw_number_subtraction_1": ("the written subtraction work; the results and left numbers of a task (ids 1-50)",
                                                  subtraction_tasks(0)),
        "work_number_draw_number_subtraction_2": ("the written split work; the results and left numbers of a task (ids 1-50)",
                                                  subtraction_tasks(1)),
        "work_number_draw_number_select_count": ("the count-and-write work; the counts of a task (ids 1-50)",
                                                 [{"a": t, "b": counts} for m, counts in enumerate(COUNT_MISSIONS, start=1) for t in task_ids(m)]),
        "work_number_draw_number_select_large_number": (
            "the largest-or-smallest writing work; the numbers and how many are shown (ids 1-50)",
            [{"a": t, "b": list(numbers), "c": counts} for m, (numbers, counts) in enumerate(LARGE_MISSIONS, start=1) for t in task_ids(m)]),
    }
    for name, (what, rows) in tables.items():
        save(MASTER / f"{name}.json", {"source": f"written for this project: {what}", "m_all": rows})


# ---- templates ----------------------------------------------------------------------------------------

def text(name, position, value, size, rect, hops=(), active=True, scale=None, color=None):
    node = {"name": name, "position": position, "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": color or INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": rect, "m_sortingOrder": 12}]
        + [{"type": h} for h in hops]}
    if not active:
        node["active"] = False
    if scale is not None:
        node["scale"] = scale
    return node


def panel(name, position, size, color):
    # A cream card behind the numbers: white would vanish on the page.
    return {"name": name, "position": position, "scale": [size[0], size[1], 1],
            "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_color": color, "m_sortingOrder": 1}]}


CREAM = [1.0, 0.96, 0.84, 1]


def sample_template():
    return {"name": "DrawNumberSample", "components": [{
        "type": "DrawNumberSampleController", "m_drawCharacterComponent": CANVAS_REF,
        "m_sampleButton": ref("SampleButton", "ButtonEvent"), "m_strokeOrderSpriteRenderer": ref("ModelArea/Model", "StrokeOrderSpriteRenderer")}],
        "children": [
            # The renderer sets its own scale and offset, so the model is sized by its parent.
            {"name": "ModelArea", "position": [-4.8, 0.7, 0], "scale": [2.6, 2.6, 1], "children": [
                {"name": "Model", "components": [
                    {"type": "SpriteRenderer", "m_sortingOrder": 0}, {"type": "StrokeOrderSpriteRenderer"},
                    {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.2, "MoveDuration": 0.25, "MoveLoops": 4}}]}]},
            {"name": "SampleButton", "position": [-4.8, -3.0, 0], "scale": [0.65, 0.65, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "work_shell/speaker_on", "m_sortingOrder": 2},
                            {"type": "BoxCollider2D", "m_size": [1.4, 1.4]}, {"type": "ButtonEvent"}]},
            CANVAS]}


def subtraction1_template():
    formula = text("Formula", [-5.4, 0.4, 0], "", 14, [5.6, 2.4], ["CharTweenerJump"])
    # The result pops in from nothing when it is revealed; its "?" shows in the same place until then.
    result = text("Result", [-3.0, 0.4, 0], "", 14, [2.0, 2.4], ["TweenScaleOneShot0To1", "UITweenJumpOneShot"])
    return {"name": "DrawNumberSubtraction1", "components": [
        {"type": "DrawNumberSubtraction1Controller", "m_drawCharacterComponent": CANVAS_REF,
         "m_tweenScaleOneShot2": ref("Board/Result", "TweenScaleOneShot0To1"), "m_defaultFormulaText": ref("Board/Formula"),
         "m_correctFormulaText": ref("Board/Result"), "m_tweenCorrect": ref("", "DrawNumberSubtraction1TweenCorrect")},
        {"type": "DrawNumberSubtraction1TweenCorrect", "m_charTweenerJump": ref("Board/Formula", "CharTweenerJump"),
         "m_tweenJumpOneShot": ref("Board/Result", "UITweenJumpOneShot")}],
        "children": [{"name": "Board", "children": [panel("Card", [-4.6, 0.4, 0], [4.4, 2.0], CREAM), formula, result]}, CANVAS]}


def subtraction2_template():
    # The whole over its two parts, as a split is drawn: 7 over 3 and the missing part.
    whole = text("Whole", [-4.6, 2.0, 0], "", 12, [2.4, 2.2], ["UITweenJumpOneShot"])
    ha = text("Ha", [-2.9, 2.0, 0], "は", 7, [1.6, 1.6], ["UITweenJumpOneShot"])
    left = text("Left", [-6.6, -1.4, 0], "", 12, [2.4, 2.2], ["UITweenJumpOneShot"])
    to = text("To", [-4.6, -1.4, 0], "と", 7, [1.6, 1.6], ["UITweenJumpOneShot"])
    # The answer is written in at setup: it stays at nothing until it pops in.
    right = text("Right", [-2.6, -1.4, 0], "", 12, [2.4, 2.2], ["UITweenJumpOneShot"], scale=[0, 0, 1])
    right["components"].insert(1, {"type": "TweenScaleOneShot0To1"})
    question = text("Question", [-2.6, -1.4, 0], "?", 12, [2.4, 2.2], color=[0.0, 0.62, 0.78, 1])
    lines = [{"name": "Lines", "position": [-4.6, 0.3, 0], "components": [
        {"type": "TextMesh", "m_text": "／      ＼", "m_fontSize": 8, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
         "m_enableWordWrapping": False, "m_rectSize": [5, 2], "m_sortingOrder": 12}]}]
    return {"name": "DrawNumberSubtraction2", "components": [
        {"type": "DrawNumberSubtraction2Controller", "m_drawCharacterComponent": CANVAS_REF, "m_totalNumberText": ref("Board/Whole"),
         "m_leftNumberText": ref("Board/Left"), "m_rightNumberText": ref("Board/Right"), "m_questionText": ref("Board/Question"),
         "m_tweenScaleOneShot": ref("Board/Right", "TweenScaleOneShot0To1"), "m_tweenCorrect": ref("", "DrawNumberSubtraction2TweenCorrect")},
        {"type": "DrawNumberSubtraction2TweenCorrect", "m_totalNumberText": ref("Board/Whole", "UITweenJumpOneShot"),
         "m_haText": ref("Board/Ha", "UITweenJumpOneShot"), "m_leftNumberText": ref("Board/Left", "UITweenJumpOneShot"),
         "m_toText": ref("Board/To", "UITweenJumpOneShot"), "m_rightNumberText": ref("Board/Right", "UITweenJumpOneShot")}],
        "children": [{"name": "Board", "children": [panel("WholeCard", [-4.6, 2.0, 0], [1.5, 1.5], CREAM),
                                                    panel("LeftCard", [-6.6, -1.4, 0], [1.5, 1.5], CREAM),
                                                    panel("RightCard", [-2.6, -1.4, 0], [1.5, 1.5], CREAM),
                                                    whole, ha, left, to, right, question] + lines}, CANVAS]}


def select_count_template():
    return {"name": "DrawNumberSelectCountCore", "components": [
        {"type": "DrawNumberSelectCountCoreController", "m_drawCharacterComponent": CANVAS_REF,
         "m_spriteButtonLayout": ref("Pictures", "DrawNumberSelectCountSpriteButtonWithNumberLayout"), "m_spriteButtonBase": ref("Pictures"),
         "m_scale0To4": 1.0, "m_scale5To9": 1.5, "m_layoutSpacing": 2.5}],
        "children": [{"name": "Pictures", "position": [-4.6, -0.1, 0], "components": [
            {"type": "DrawNumberSelectCountSpriteButtonWithNumberLayout", "m_parent": ref("Pictures"),
             "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple")}],
            "children": [{"template": "Work/Common/Counting/CountedPicture", "name": "PictureSource", "active": False,
                          "components": [{"type": "TweenSpriteCorrect"}]}]}, CANVAS]}


def large_number_template():
    button = {"name": "NumberButtonSource", "active": False, "scale": [1.1, 1.1, 1], "components": [
        {"type": "BoxCollider2D", "m_size": [1.8, 1.8]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "DrawNumberNumberButtonSimple", "m_button": ref("Buttons/NumberButtonSource", "ButtonEvent"),
         "m_backgroundSpriteRenderer": ref("Buttons/NumberButtonSource/Panel", "SpriteRenderer"),
         "m_numberText": ref("Buttons/NumberButtonSource/Numeral")}],
        "children": [{"name": "Panel", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 9}]},
                     text("Numeral", [0, 0, 0], "", 9, [2, 2])]}
    return {"name": "DrawNumberSelectLargeNumber1", "components": [
        {"type": "DrawNumberSelectLargeNumber1Controller", "m_drawCharacterComponent": CANVAS_REF,
         "m_numberButtonSource": ref("Buttons/NumberButtonSource", "DrawNumberNumberButtonSimple"), "m_layoutSpacing": 2.9}],
        "children": [{"name": "Buttons", "position": [-4.8, 0.2, 0], "children": [button]}, CANVAS]}


# ---- works --------------------------------------------------------------------------------------------

WRITE_TAIL = "すうじを  かいて  こたえてね"

SUBTRACTION_TABLE = "WorkNumberDrawNumberSubtraction1Master"
COUNT_TABLE = "WorkNumberDrawNumberSelectCountMaster"

# (kind, comment, template file, title values, title cases, tables {name: row type}, params)
KINDS = [
    ("DrawNumberSample", "One numeral written beside its stroke-order model; the task id is the numeral ({number}: the numeral and its voice).",
     "DrawNumberSample", ["number"], [], {}, {}, sample_template()),
    ("DrawNumberSubtraction1", "A subtraction within 9 shown as a formula with a coloured question mark; the result is written.",
     "DrawNumberSubtraction1", [], [], {"tasks": SUBTRACTION_TABLE}, {}, subtraction1_template()),
    ("DrawNumberSubtraction2", "A number split into a given part and a missing one ({whole}: the number split and its voice); the missing part is written.",
     "DrawNumberSubtraction2", ["whole"], [], {"tasks": SUBTRACTION_TABLE}, {}, subtraction2_template()),
    ("DrawNumberSelectCountCore", "Copies of one counting picture ({name}: its name and voice), tapped to count; the count is written.",
     "DrawNumberSelectCountCore", ["name"], [], {"tasks": COUNT_TABLE},
     {"count": {"type": "choice", "choices": ["table", "task_id"],
                "comment": "table: a count of the task row not yet drawn in the work scene; task_id: the task id itself"}},
     select_count_template()),
    ("DrawNumberSelectLargeNumber1", "A few numbers on coloured buttons; the largest (task ids 1-2, 5-6, ...) or the smallest is written.",
     "DrawNumberSelectLargeNumber1", [], ["largest", "smallest"], {"tasks": "WorkNumberDrawNumberSelectLargeNumberMaster"}, {},
     large_number_template()),
]

COUNT_TITLE = title("{name|em}の  かずは  いくつかな？\nすうじを  <style=em>かいて</style>  こたえてね", "{name}", header("の  かずは  いくつかな？  すうじを  かいて  こたえてね"))

@dataclass(frozen=True, kw_only=True)
class DrawWork(counting.RowWork):
    params: dict
    tables: dict  # {name: path}
    row_title: dict
    missions: list | None  # the task ids of each mission, None for 5m-4 to 5m


WORKS = [
    DrawWork("draw_number_sample", "DrawNumberSample", "おてほんを\nみて  かこう", "おてほんを  みながら  すうじを  かいてみよう", 1, name="DrawNumberSampleController",
             params={}, tables={},
             row_title=title("おてほんを  みながら  「{number|em}」を  <style=em>かいて</style>みよう", header("おてほんを  みながら"), "{number}", header("を  かいてみよう")),
             missions=SAMPLE_MISSIONS),
    DrawWork("draw_number_subtraction_1", "DrawNumberSubtraction1", "ひきざんを\nかこう", "ひきざんの  こたえを  すうじで  かいてみよう",
             name="DrawNumberSubtraction1Controller", params={}, tables={"tasks": "Master/work_number_draw_number_subtraction_1"},
             row_title=title("<style=em>ひきざん</style>の  こたえを  かいてね", header("ひきざんの  こたえを  かいてね")), missions=None),
    DrawWork("draw_number_subtraction_2", "DrawNumberSubtraction2", "わけかたを\nかこう", "かずを  ふたつに  わけて  すうじで  かいてみよう",
             name="DrawNumberSubtraction2Controller", params={}, tables={"tasks": "Master/work_number_draw_number_subtraction_2"},
             row_title=title("「{whole|em}」は  いくつと  いくつに  わけられるかな？\n" + WRITE_TAIL, "{whole}", header("{は}  いくつと  いくつに  わけられるかな？  すうじを  かいて  こたえてね")),
             missions=None),
    DrawWork("draw_number_select_count_1", "DrawNumberSelectCountCore", "かぞえて\nかこう", "えを  かぞえて  かずを  すうじで  かいてみよう", 1,
             name="DrawNumberSelectCount1Controller", params={"count": "table"},
             tables={"tasks": "Master/work_number_draw_number_select_count"}, row_title=COUNT_TITLE, missions=None),
    DrawWork("draw_number_select_count_3", "DrawNumberSelectCountCore", "かぞえて\nかこう  2", "えを  かぞえて  かずを  すうじで  かいてみよう", 1,
             name="DrawNumberSelectCount3Controller", params={"count": "task_id"},
             tables={"tasks": "Master/work_number_draw_number_select_count"}, row_title=COUNT_TITLE, missions=COUNT_ID_MISSIONS),
    DrawWork("draw_number_select_large_number_1", "DrawNumberSelectLargeNumber1", "おおきい\nちいさい", "いちばん  おおきい  すうじや  ちいさい  すうじを  かいてみよう",
             name="DrawNumberSelectLargeNumber1Controller", params={},
             tables={"tasks": "Master/work_number_draw_number_select_large_number"},
             row_title={"largest": title("<style=em>いちばん  おおきい</style>  すうじは  どれかな？\n" + WRITE_TAIL, header("いちばん  おおきい  すうじは  どれかな？  すうじを  かいて  こたえてね")),
             "smallest": title("<style=em>いちばん  ちいさい</style>  すうじは  どれかな？\n" + WRITE_TAIL, header("いちばん  ちいさい  すうじは  どれかな？  すうじを  かいて  こたえてね"))},
             missions=None),
]


def main():
    counting.ensure_category()
    write_tables()
    kinds = []
    for kind, comment, file, values, cases, tables, params, body in KINDS:
        head = f"// The task of the {kind} writing screen, the canvas on the right. Written by scripts/counting-works/draw-works.py.\n"
        counting.write_template(TEMPLATES / f"{file}.template.json", head, body)
        entry = {"kind": kind, "comment": comment, "template": f"Work/Common/DrawNumberFlow/{file}"}
        if params:
            entry["params"] = params
        kind_title = {"values": values}
        if cases:
            kind_title["cases"] = cases
        entry["title"] = kind_title
        if tables:
            entry["tables"] = tables
        kinds.append(entry)
    rows = []
    for w in WORKS:
        rows.append(w.row(**({"params": w.params} if w.params else {}), **({"tables": w.tables} if w.tables else {}), title=w.row_title))
    write_kind_rows("draw_number.json",
                    "The numeral-writing works of the folder number_draw. Written by scripts/counting-works/draw-works.py.", kinds, rows)
    works = []
    for w in WORKS:
        works.append(w.menu([list(m) for m in w.missions] if w.missions else None))
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
