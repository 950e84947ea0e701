"""The round-ten subtraction works: minuend, subtrahend and difference are whole tens, the difference 10 to 80.

Their problems are the round-ten rows of the shipped Master/work_number_subtract_up_to_hundred_pattern, drawn by the
picker "round_number" (NumberSubtractRoundNumber::GetPatternMaster) from the task table written here, where a pattern
id is a minuend. The line screens are rows of the built line kinds with a step of ten; the rows go to
Resources/Work/Rows/number_subtract_round_number.json. Run from anywhere; it rewrites only its own rows.
"""
import copy
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import kazu_header, script_module, title  # noqa: E402
# The two-digit module holds the six subtraction folders and the works' title voice numbers.
two_digit = script_module(HERE / "two-digit-works.py")

TASKS = "Master/work_number_subtract_round_number_1"
PROBLEMS = "Master/work_number_subtract_up_to_hundred_pattern"
TABLES = {"tasks": TASKS, "problems": PROBLEMS}
# Minuends by mission: small ones first, then larger, the last missions mixing all of them.
MINUENDS = [[20, 30, 40], [30, 40, 50], [40, 50, 60], [50, 60, 70], [60, 70, 80], [70, 80, 90], [20, 30, 40, 50],
            [50, 60, 70, 80, 90], list(range(20, 100, 10)), list(range(20, 100, 10))]
# The line from 10 to 90, one numeral a ten, the hops 0.375 s apart.
LINE = {"line_start": 10, "line_end": 90, "step": 10, "hop_seconds": 0.375}
# The line kinds require the within-ten choice bounds; with a step of ten the choices are two tens near the answer.
CHOICES = {"choice_range": 5, "choice_max": 20, "choice_count": 3, "choice_min": 0}
# The button screens' right answer hops the answer slot as it fills, not the formula.
SLOT_HOPS = {"slot_hops": True, "formula_hops": False}
LEVEL = 3


def work(variant, title, description, kind, params):
    work_id = f"number_subtract_round_number_{variant}"
    return worklib.row_work(work_id, title, description, LEVEL,
                            worklib.kind_row(f"NumberSubtractRoundNumber{variant}Controller", kind, TABLES, {"picker": "round_number", **params}))


WORKS = [
    work(1, "なんじゅうの  ひきざん\nちいさい  かずに  しよう", "10の  まとまりで  やじるしを  うごかして  ちいさい  かずに  しよう",
         "NumberSubtractLessThan1", LINE),
    work(2, "なんじゅうの  ひきざん\nちいさい  かずは  どれ", "かずの  せんで  10の  まとまりで  ちいさい  かずを  えらぼう",
         "NumberSubtractLessThan2", {**LINE, **CHOICES, **SLOT_HOPS}),
    work(3, "なんじゅうの  ひきざん\nやじるしで  ちいさい  かず", "やじるしを  ひっぱって  10の  まとまりで  ちいさい  かずで  はなそう",
         "NumberSubtractLessThan3", {"screen": "NumberSubtractRoundNumber3", "step": 10, "hop_seconds": 0.375}),
    work(5, "なんじゅうの  ひきざん\nちいさい  かずを  いれよう", "かずの  せんで  10の  まとまりで  ちいさい  かずを  すうじで  いれよう",
         "NumberSubtractRoundNumber5", LINE),
    work(6, "なんじゅうの  ひきざん\nのこりは  いくつ", "10の  まとまりを  とって  のこりは  いくつか  えらぼう",
         "NumberSubtractTwoDigitCore6", {"step": 10}),
    # The choices of a step of ten are tens near the answer; the kind's bound on them is not read then.
    work(7, "なんじゅうの  ひきざん\nしきと  え", "10の  まとまりの  えを  みて  ひきざんの  こたえを  えらぼう",
         "NumberSubtractTwoDigitCore7", {"max_choice": 90, "step": 10}),
    work(8, "なんじゅうの  ひきざん\nいくつ  ちいさいかな", "かずの  せんを  みて  10の  まとまりで  いくつ  ちいさいか  えらぼう",
         "NumberSubtractFew4", {**LINE, **CHOICES, **SLOT_HOPS}),
    work(9, "なんじゅうの  ひきざん\nのこりを  いれよう", "10の  まとまりを  とって  のこりは  いくつか  すうじで  いれよう",
         "NumberSubtractTwoDigitCore9", {"step": 10}),
    work(10, "なんじゅうの  ひきざん\nしきで  こたえよう", "10の  まとまりの  ひきざんの  こたえを  すうじで  いれよう",
         "NumberSubtractTwoDigitCore10", {}),
    work(11, "なんじゅうの  ひきざん\nいくつ  すくない", "10の  まとまりを  くらべて  いくつ  すくないか  えらぼう",
         "NumberSubtractTwoDigitCore11", {"step": 10}),
]


TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberSubtract"
NUMERALS = 9
SPACING = 1.6


def arrow_line_template():
    """The dragged-arrow screen of the within-ten works with a line of nine numerals (10 to 90 once the screen labels
    them), spaced wider for two digits: its numerals, ticks, hops and the arrow's snap places cut and laid out again."""
    text = (TEMPLATES / "NumberSubtractLessThan3.template.json").read_text(encoding="utf-8")
    body = copy.deepcopy(json.loads(text[text.index("{"):]))
    body["name"] = "NumberSubtractRoundNumber3"
    line = body["children"][0]
    x = lambda i: round((i - (NUMERALS - 1) / 2) * SPACING, 4)
    for group in line["children"]:
        if group["name"] in ("Ticks", "Numbers"):
            group["children"] = group["children"][:NUMERALS]
            for i, child in enumerate(group["children"]):
                child["position"][0] = x(i)
        elif group["name"] == "Arrows":
            group["children"] = group["children"][:NUMERALS - 1]
            for i, child in enumerate(group["children"]):
                child["position"][0] = round((x(i) + x(i + 1)) / 2, 4)
        elif group["name"] == "Underline":
            group["components"][0]["m_size"][0] = round((NUMERALS - 1) * SPACING + 0.25, 4)
        elif group["name"] == "Arrow":
            for component in group["components"]:
                if component["type"] == "DraggableArrow":
                    component.update({"m_layoutPositionCount": NUMERALS, "m_layoutSpacing": SPACING})
    component = line["components"][0]
    component["m_numberTexts"] = component["m_numberTexts"][:NUMERALS]
    component["m_numberArrows"] = component["m_numberArrows"][:NUMERALS - 1]
    head = ("// The round-ten screen with a dragged arrow, in world units: a number line of nine numerals (labelled 10 to 90 by the\n"
            "// screen) with an arrow under it that the finger slides from numeral to numeral, and the hand that shows the drag on\n"
            "// the first task. Cut from the within-ten screen by scripts/subtract-works/round-number-works.py.\n")
    (TEMPLATES / "NumberSubtractRoundNumber3.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


# The screens of their own, each the kind of its row (the formula on the keypad is a row of the two-digit core 10).
PICKER = {"picker": {"type": "choice", "choices": ["round_number"]}}
TABLES_DOC = {"tasks": "WorkTaskPatternMaster", "problems": "WorkNumberSubtract1PatternMaster"}
# The line's bounds and step and the pause between its hops, as the line kinds take them.
LINE_PARAMS = {"line_start": {"type": "int", "min": 0, "max": 100}, "line_end": {"type": "int", "min": 0, "max": 100},
               "step": {"type": "int", "min": 1, "max": 10}, "hop_seconds": {"type": "float", "min": 0.1, "max": 1.0}}
KINDS = [
    {"kind": "NumberSubtractRoundNumber5", "comment": "The number right smaller than left typed on the keypad beside the line of tens; the right one hops back to it.",
     "template": "Work/Common/NumberSubtract/NumberSubtractRoundNumber5", "params": {**PICKER, **LINE_PARAMS}, "tables": TABLES_DOC,
     "title": {"values": ["left", "right"],
               "default": title("{left|em} より  {right|em} ちいさい  かずを  えらんでね", "{left}", kazu_header("より"), "{right}", kazu_header("ちいさい  かずを  えらんでね"))}},
]
HEAD = ["The round-ten subtraction works: rows of the subtraction line kinds with a step of ten, of the two-digit formula keypad,",
        "and the screens of their own.",
        "Written by scripts/subtract-works/round-number-works.py."]


def main():
    # A task asks one of its minuends; every minuend has a problem for each result up to it less ten.
    worklib.save_table(TASKS[len("Master/"):],
                       "written for this project: the tasks of the round-ten subtraction works; a pattern id is a minuend, a "
                       "whole ten from 20 to 90; mission n of ten asks minuends that rise with n, the last missions mixing them (ids 1-50)",
                       worklib.task_rows(MINUENDS, lambda minuends: [minuends]))
    arrow_line_template()
    worklib.save_rows(KINDS, {w.work_id: w.row for w in WORKS}, name="number_subtract_round_number", head=HEAD,
                      retired_kinds=("NumberSubtractRoundNumber10",))
    two_digit.write_folders([w.work for w in WORKS])


if __name__ == "__main__":
    main()
