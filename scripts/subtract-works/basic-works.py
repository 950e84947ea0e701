#!/usr/bin/env python3
"""Writes the shared subtraction problems and the rows of the picture, difference, within-ten and
less-than subtraction works. Run again after editing; rows of other works are kept.

    scripts/subtract-works/basic-works.py
"""
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import header_voice, kazu_header, title  # noqa: E402


# The picture subtraction screen: per mission (results, first numbers), rising with the mission; the screen
# takes firsts and taken amounts from 1 to 9, so every pair here admits at least two facts.
PICTURE_TASKS = [([0, 1, 2], [2, 3, 4]), ([1, 2, 3], [3, 4, 5]), ([1, 2, 3, 4], [4, 5, 6]), ([2, 3, 4], [5, 6, 7]),
                 ([2, 3, 4, 5], [6, 7, 8]), ([3, 4, 5, 6], [7, 8, 9]), ([0, 1, 2, 3, 4, 5], [5, 6, 7]),
                 ([1, 2, 3, 4, 5, 6, 7, 8], [6, 7, 8, 9]), (list(range(9)), list(range(2, 10))), (list(range(9)), list(range(1, 10)))]


# The works within ten: per mission (left numbers, results); every result has a left number above it,
# so each problem takes at least one and leaves at least one, as the number-line screens need. A mission
# of two results asks one of them three times, so each has three problems at least.
UP_TO_TEN_TASKS = [([2, 3, 4, 5], [1, 2]), ([3, 4, 5], [1, 2, 3]), ([4, 5, 6], [1, 2, 3]), ([5, 6, 7], [2, 3, 4]),
                   ([6, 7, 8], [2, 3, 4, 5]), ([7, 8, 9], [3, 4, 5, 6]), ([5, 6, 7, 8, 9], [1, 2, 3, 4]),
                   ([6, 7, 8, 9], [4, 5, 6, 7]), (list(range(2, 10)), list(range(1, 9))), (list(range(2, 10)), list(range(1, 9)))]
# The within-ten work on the addition split screen keeps its adapter; the others are rows of the
# subtraction cores.
UP_TO_TEN_SCREENS = {
    1: ("NumberAddition1Digit40Controller", "Work/Common/NumberAddition/NumberAdditionCore40", "NumberAdditionCore40Controller"),
}
UP_TO_TEN_TABLES = {"tasks": "Master/work_number_subtract_up_to_ten_1", "problems": worklib.SUBTRACT_PROBLEMS}
TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberSubtract"


WRITE_IT = "\nすうじを  <style=em>かいて</style>  こたえてね"
# The written-answer cores are kinds: "picker" how a task's problem is drawn from "tasks" and "problems"
# (NumberSubtractRowPicker), the title the core's sentence with the problem's numbers.
CORE_KINDS = [
    {"kind": "NumberSubtractCore2", "comment": "Write the number right smaller than left on a number line; the answer hops back to it.",
     "template": "Work/Common/NumberSubtract/NumberSubtractCore2",
     "params": {"picker": {"type": "choice", "choices": ["up_to_ten_result_on_line", "less_than", "carry_down"]},
                "line": {"type": "choice", "choices": ["fixed", "minuend"], "default": "fixed"},
                "line_start": {"type": "int", "min": 0, "max": 20, "default": 1}, "line_end": {"type": "int", "min": 0, "max": 20, "default": 9},
                "slot_hops": {"type": "bool", "default": True,
                              "comment": "the written answer hops as it fills the slot; the less-than line's only after the line's hops"},
                "formula_hops": {"type": "bool", "default": False,
                                 "comment": "the whole formula hops with the right answer, as the less-than button screens' does"}},
     "tables": {"tasks": "WorkNumberSubtractUpToTen1Master, WorkNumberSubtractLessThan1Master or WorkTaskPatternMaster, by picker",
                "problems": "WorkNumberSubtract1PatternMaster"},
     "title": {"values": ["left", "right"],
               "default": title("{left|em} より  {right|em} ちいさい  かずを  <style=em>かいて</style>  こたえてね", "{left}", kazu_header("より"), "{right}", kazu_header("ちいさい  かずを  かいて  こたえてね"))}},
    {"kind": "NumberSubtractCore3", "comment": "How much smaller right is than left, on the line from 1 to 9; the answer hops from left to right.",
     "template": "Work/Common/NumberSubtract/NumberSubtractCore3",
     "params": {"picker": {"type": "choice", "choices": ["up_to_ten_both_on_line", "few_on_line"]}},
     "tables": {"tasks": "WorkNumberSubtractUpToTen1Master or WorkTaskPatternMaster, by picker", "problems": "WorkNumberSubtract1PatternMaster"},
     "title": {"values": ["left", "right"],
               "default": title("{right|em} は  {left|em} より  いくつ  <style=em>ちいさい</style>  かな？" + WRITE_IT, "{right}", "common/041_common.ogg", "{left}", kazu_header("より  いくつ  ちいさい  かな？"), kazu_header("すうじを  かいて  こたえてね"))}},
    {"kind": "NumberSubtractCore4", "comment": "Take-away: the start group and the taken group; the child writes what is left.",
     "template": "Work/Common/NumberSubtract/NumberSubtractCore4",
     "params": {"picker": {"type": "choice", "choices": ["up_to_ten", "carry_down"]}},
     "tables": {"tasks": "WorkNumberSubtractUpToTen1Master or WorkTaskPatternMaster, by picker", "problems": "WorkNumberSubtract1PatternMaster"},
     "title": {"values": ["left", "right"],
               "default": title("{left|em} から  {right|em} とると  いくつ  <style=em>のこる</style>  かな？" + WRITE_IT, "{left}", kazu_header("から"), "{right}", kazu_header("とると  いくつ  のこる  かな？"), kazu_header("すうじを  かいて  こたえてね"))}},
    {"kind": "NumberSubtractCore5", "comment": "The formula over a column of the left number's pictures; the child writes the result.",
     "template": "Work/Common/NumberSubtract/NumberSubtractCore5",
     "params": {"picker": {"type": "choice", "choices": ["up_to_ten"]}},
     "tables": {"tasks": "WorkNumberSubtractUpToTen1Master", "problems": "WorkNumberSubtract1PatternMaster"},
     "title": {"default": title("<style=em>ひきざん</style>を  してね", kazu_header("ひきざんを  してね"))}},
]
LINE = {"line_start": 1, "line_end": 9}
# The card screen that the addition greater-than work shares (its row is in number_addition.json, written by
# scripts/addition-works/add-works.py): the row's picker draws the amount and the cards' numbers from its
# tables, "cards" says whether a card is the larger or the smaller of its pair.
# The less-than screens with an interaction of their own are each the kind of their own row: the row names
# the picker and its tables, the kind the title with the problem's numbers.
LINE_PARAMS = {"line_start": {"type": "int", "min": 0, "max": 20}, "line_end": {"type": "int", "min": 0, "max": 20}}
# The number buttons' choices (NumberSubtractRowPicker::ChoiceNumbers): so many numbers within the range of the answer,
# from the least to the largest.
CHOICE_PARAMS = {"choice_range": {"type": "int", "min": 1, "max": 20}, "choice_max": {"type": "int", "min": 1, "max": 20},
                 "choice_count": {"type": "int", "min": 2, "max": 5}, "choice_min": {"type": "int", "min": 0, "max": 20}}
THREE_CHOICES = {"choice_range": 5, "choice_max": 10, "choice_count": 3, "choice_min": 0}
VOICE = {"type": "string"}
# The line kinds the round-ten works also run on (round-number-works.py): their picker, a line up to 90, the amount
# one numeral stands for and the pause between the hops of the explanation.
ROUND_TEN_LINE_PARAMS = {"line_start": {"type": "int", "min": 0, "max": 100}, "line_end": {"type": "int", "min": 0, "max": 100},
                         "step": {"type": "int", "min": 1, "max": 10, "default": 1},
                         "hop_seconds": {"type": "float", "min": 0.1, "max": 1.0, "default": 0.25}}
# The button line kinds' right answer: the less-than works hop the formula, the round-ten works hop the answer
# slot as it fills.
LINE_ANSWER_PARAMS = {"slot_hops": {"type": "bool", "default": False, "comment": "the answer slot hops as the right number fills it"},
                      "formula_hops": {"type": "bool", "default": True, "comment": "the formula hops with the right answer"}}


def less_than_kind(variant, comment, ending, params=None, pickers=("less_than",), template=None):
    return {"kind": f"NumberSubtractLessThan{variant}", "comment": comment,
            "template": template or f"Work/Common/NumberSubtract/NumberSubtractLessThan{variant}",
            "params": {"picker": {"type": "choice", "choices": list(pickers)}, **(params or {})},
            "tables": {"tasks": "WorkNumberSubtractLessThan1Master" if len(pickers) == 1 else "WorkNumberSubtractLessThan1Master or WorkTaskPatternMaster, by picker",
                       "problems": "WorkNumberSubtract1PatternMaster"},
            "title": {"values": ["left", "right"],
                      "default": title("{left|em} より  {right|em} ちいさい  " + ending, "{left}", kazu_header("より"), "{right}", kazu_header("ちいさい  " + ending))}}


LESS_THAN_KINDS = [
    less_than_kind(1, "A counter from left with plus and minus and an arrow along the line; reaching the answer hops back to it.", "かずに  してね",
                   ROUND_TEN_LINE_PARAMS, ("less_than", "round_number")),
    less_than_kind(2, "Number buttons under the line; the right one hops back from left to it.", "かずを  えらんでね",
                   {**ROUND_TEN_LINE_PARAMS, **CHOICE_PARAMS, **LINE_ANSWER_PARAMS}, ("less_than", "round_number")),
    # The round tens slide it along their own line of nine numerals from 10 (round-number-works.py).
    less_than_kind(3, "An arrow slid from left along a line labelled from its step; a drop elsewhere than the answer is a miss.", "かずを  えらんでね",
                   {"screen": {"type": "choice", "choices": ["NumberSubtractLessThan3", "NumberSubtractRoundNumber3"], "default": "NumberSubtractLessThan3"},
                    "step": ROUND_TEN_LINE_PARAMS["step"], "hop_seconds": ROUND_TEN_LINE_PARAMS["hop_seconds"]},
                   ("less_than", "round_number"), "Work/Common/NumberSubtract/{screen}"),
]
# The how-many-fewer screens are each the kind of its own row: "few" draws the two picture groups' counts, "few_on_line"
# both numbers on the line; the explanation's words are spoken with the row's voices.
FEW_PICTURES_TITLE = {"values": ["x", "y"],
                      "default": title("{x}は  {y}より\nいくつ  <style=em>すくない</style>  かな？", "{x}", "common/041_common.ogg", "{y}", kazu_header("より  いくつ  すくない  かな？"))}
FEW_LINE_TITLE = {"values": ["left", "right"],
                  "default": title("{right|em} は  {left|em} より  いくつ  <style=em>ちいさい</style>  かな？", "{right}", "common/041_common.ogg", "{left}", kazu_header("より  いくつ  ちいさい  かな？"))}
FEW_TABLES_DOC = {"tasks": "WorkTaskPatternMaster", "problems": "WorkNumberSubtract1PatternMaster"}


def few_kind(variant, comment, picker, params, title, pickers=()):
    return {"kind": f"NumberSubtractFew{variant}", "comment": comment, "template": f"Work/Common/NumberSubtract/NumberSubtractFew{variant}",
            "params": {"picker": {"type": "choice", "choices": [picker, *pickers]}, **params}, "tables": FEW_TABLES_DOC, "title": title}


FEW_KINDS = [
    few_kind(1, "How many fewer X than Y in one row of narrow pictures; the right one of two picture buttons fills X's gap.", "few",
             {"few_voice": VOICE}, FEW_PICTURES_TITLE),
    few_kind(2, "How many fewer X than Y, the groups lined up from the left, with number buttons.", "few",
             {**CHOICE_PARAMS, "ha_voice": VOICE, "yori_voice": VOICE, "few_voice": VOICE}, FEW_PICTURES_TITLE),
    few_kind(3, "How much smaller on the line, with a counter from 0 that cannot pass the answer.", "few_on_line", LINE_PARAMS, FEW_LINE_TITLE),
    few_kind(4, "How much smaller on the line, with number buttons; the right one hops from left to right.", "few_on_line",
             {**ROUND_TEN_LINE_PARAMS, **CHOICE_PARAMS, **LINE_ANSWER_PARAMS}, FEW_LINE_TITLE, ("round_number",)),
]
# The picture subtraction and the difference screens are each the kind of its own row: the row names the task table
# (the results and first numbers a task may draw), the kind the title.
# The within-ten split screen is the kind of its own row: it draws any fact of the row's tables and hands it to the
# addition split screen, which titles it.
UP_TO_TEN_KIND = {"kind": "NumberSubtractUpToTen1", "comment": "The left number split into the number taken and the missing part, which the child writes.",
                  "template": "Work/Common/NumberSubtract/NumberSubtractUpToTen1", "params": {"picker": {"type": "choice", "choices": ["up_to_ten"]}},
                  "tables": {"tasks": "WorkNumberSubtractUpToTen1Master", "problems": "WorkNumberSubtract1PatternMaster"}}
PICTURE_KINDS = [
    {"kind": "NumberSubtract1", "comment": "Pictures of the first number, the formula and three number buttons; the taken pictures shrink away.",
     "template": "Work/Common/NumberSubtract/NumberSubtract1", "params": {}, "tables": {"tasks": "WorkNumberSubtraction1Master"},
     "title": {"default": title("<style=em>ひきざん</style>を  してね", header_voice("ひきざんを  してね", "work_header"))}},
    {"kind": "NumberSubtract2", "comment": "Two rows of pictures lined up from the left and three number buttons for their difference.",
     "template": "Work/Common/NumberSubtract/NumberSubtract2", "params": {}, "tables": {"tasks": "WorkNumberSubtraction2Master"},
     "title": {"default": title("かずの  <style=em>ちがい</style>は  いくつかな？", header_voice("かずの  ちがいは  いくつかな？", "work_header"))}},
]
CARD_KIND = {
    "kind": "NumberCompareCards", "comment": "Two cards onto the two panels their number differs from by the asked amount; a number line as an aid if the row shows it.",
    "template": "Work/Common/NumberCompare/NumberCompareCards",
    "params": {"picker": {"type": "choice", "choices": ["greater_than_cards", "less_than_cards"]},
               "cards": {"type": "choice", "choices": ["larger", "smaller"]},
               "number_line": {"type": "bool", "default": False},
               "line_start": {"type": "int", "min": 0, "max": 20, "default": 1}, "line_end": {"type": "int", "min": 0, "max": 20, "default": 9}},
    "tables": {"tasks": "WorkNumberGreaterThan1Master or WorkNumberSubtractLessThan1Master, by picker",
               "problems": "WorkNumberAddition1PatternMaster or WorkNumberSubtract1PatternMaster, by picker"},
    "title": {"values": ["amount"]},
}

WORKS = [
    worklib.row_work("number_subtract_1", "ひきざん\nえを  みて",
                 "えの  かずから  とると  のこりは  いくつかな", 1,
                 worklib.kind_row("NumberSubtract1Controller", "NumberSubtract1", {"tasks": "Master/work_number_subtraction_1"})),
    worklib.row_work("number_subtract_up_to_ten_1", "ひきざん\nわけて  かこう",
                 "かずを  ふたつに  わけて  たりない  かずを  かこう", 1,
                 worklib.kind_row("NumberSubtractUpToTen1Controller", "NumberSubtractUpToTen1", UP_TO_TEN_TABLES, {"picker": "up_to_ten"})),
    worklib.row_work("number_subtract_up_to_ten_2", "ひきざん\nかずの  せん",
                 "かずの  せんで  ちいさい  かずを  かこう", 1,
                 worklib.kind_row("NumberSubtractUpToTen2Controller", "NumberSubtractCore2", UP_TO_TEN_TABLES, {"picker": "up_to_ten_result_on_line", **LINE})),
    worklib.row_work("number_subtract_up_to_ten_3", "いくつ\nちいさい",
                 "かずの  せんで  いくつ  ちいさいかを  かこう", 1,
                 worklib.kind_row("NumberSubtractUpToTen3Controller", "NumberSubtractCore3", UP_TO_TEN_TABLES, {"picker": "up_to_ten_both_on_line"})),
    worklib.row_work("number_subtract_up_to_ten_4", "のこりは\nいくつ",
                 "えを  とって  のこりの  かずを  かこう", 1,
                 worklib.kind_row("NumberSubtractUpToTen4Controller", "NumberSubtractCore4", UP_TO_TEN_TABLES, {"picker": "up_to_ten"})),
    worklib.row_work("number_subtract_up_to_ten_5", "ひきざんの\nしき",
                 "しきを  みて  こたえを  かこう", 1,
                 worklib.kind_row("NumberSubtractUpToTen5Controller", "NumberSubtractCore5", UP_TO_TEN_TABLES, {"picker": "up_to_ten"})),
]


# The difference screen: per mission (differences, first numbers); the same limits as the picture screen.
DIFFERENCE_TASKS = PICTURE_TASKS
# How many fewer: per mission the left numbers (the larger group); the shared problems with something in
# each group and something fewer are drawn for them.
FEW_TASKS = [[3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [3, 4, 5, 6], [6, 7, 8, 9, 10], [3, 4, 5, 6, 7, 8, 9, 10]]
# The same on the number line from 1 to 9.
FEW_LINE_TASKS = [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [3, 4, 5, 6], [6, 7, 8, 9], list(range(2, 10)), list(range(2, 10))]
# Less than on the number line from 1 to 9: per mission (left numbers, amounts taken); the line screens
# read the left numbers and draw any problem that leaves at least 1.
LESS_THAN_TASKS = [([3, 4, 5], [1, 2]), ([4, 5, 6], [1, 2, 3]), ([5, 6, 7], [1, 2, 3]), ([6, 7, 8], [2, 3, 4]), ([7, 8, 9], [2, 3, 4, 5]),
                   ([2, 3, 4, 5], [1, 2, 3]), ([5, 6, 7, 8, 9], [1, 2, 3, 4]), ([6, 7, 8, 9], [3, 4, 5]), (list(range(2, 10)), list(range(1, 9))),
                   (list(range(2, 10)), list(range(1, 9)))]
# The card screen: per mission (left numbers, amounts); each amount leaves at least 1 from two or more of
# the left numbers, since both cards of a task need a panel of their own. The first mission's one amount
# takes four left numbers: three make only three pairs of cards, fewer than its five tasks.
LESS_THAN_CARD_TASKS = [([3, 4, 5, 6], [1]), ([3, 4, 5], [1, 2]), ([4, 5, 6], [1, 2, 3]), ([5, 6, 7], [2, 3]), ([6, 7, 8], [2, 3, 4]),
                        ([7, 8, 9], [3, 4, 5]), ([4, 5, 6, 7, 8], [1, 2, 3]), ([6, 7, 8, 9], [2, 3, 4, 5]), (list(range(3, 10)), list(range(1, 7))),
                        (list(range(3, 10)), list(range(1, 8)))]
FEW_LINE_TABLES = {"tasks": "Master/work_number_subtract_few_line", "problems": worklib.SUBTRACT_PROBLEMS}
FEW_TABLES = {"tasks": "Master/work_number_subtract_few", "problems": worklib.SUBTRACT_PROBLEMS}
FEW_VOICE = kazu_header("すくない")
LESS_THAN_TABLES = {"tasks": "Master/work_number_subtract_less_than_1", "problems": worklib.SUBTRACT_PROBLEMS}
COMPARE_WORKS = [
    worklib.row_work("number_subtract_2", "かずの\nちがい",
                 "ふたつの  ならびを  くらべて  かずの  ちがいを  えらぼう", 1,
                 worklib.kind_row("NumberSubtract2Controller", "NumberSubtract2", {"tasks": "Master/work_number_subtraction_2"})),
    worklib.row_work("number_subtract_few_1", "いくつ\nすくないか  ならべよう",
                 "えを  すきまに  ならべて  いくつ  すくないか  えらぼう", 1,
                 worklib.kind_row("NumberSubtractFew1Controller", "NumberSubtractFew1", FEW_TABLES, {"picker": "few", "few_voice": FEW_VOICE})),
    worklib.row_work("number_subtract_few_2", "いくつ\nすくない",
                 "ふたつの  えを  くらべて  いくつ  すくないか  えらぼう", 1,
                 worklib.kind_row("NumberSubtractFew2Controller", "NumberSubtractFew2", FEW_TABLES,
                                      {"picker": "few", **THREE_CHOICES, "ha_voice": "common/041_common.ogg", "yori_voice": kazu_header("より"),
                                       "few_voice": FEW_VOICE})),
    worklib.row_work("number_subtract_few_3", "いくつ\nちいさいか  かぞえよう",
                 "かずの  せんを  みて  いくつ  ちいさいか  かぞえよう", 1,
                 worklib.kind_row("NumberSubtractFew3Controller", "NumberSubtractFew3", FEW_LINE_TABLES, {"picker": "few_on_line", **LINE})),
    worklib.row_work("number_subtract_few_4", "いくつ\nちいさいかな",
                 "かずの  せんを  みて  いくつ  ちいさいか  えらぼう", 1,
                 worklib.kind_row("NumberSubtractFew4Controller", "NumberSubtractFew4", FEW_LINE_TABLES,
                                      {"picker": "few_on_line", **LINE, **THREE_CHOICES})),
    worklib.row_work("number_subtract_few_5", "いくつ\nちいさいか  かこう",
                 "かずの  せんを  みて  いくつ  ちいさいか  かこう", 1,
                 worklib.kind_row("NumberSubtractFew5Controller", "NumberSubtractCore3", FEW_LINE_TABLES, {"picker": "few_on_line"})),
    worklib.row_work("number_subtract_less_than_1", "ちいさい\nかずに  しよう",
                 "かずの  せんで  やじるしを  うごかして  ちいさい  かずに  しよう", 1,
                 worklib.kind_row("NumberSubtractLessThan1Controller", "NumberSubtractLessThan1", LESS_THAN_TABLES, {"picker": "less_than", **LINE})),
    worklib.row_work("number_subtract_less_than_2", "ちいさい\nかずは  どれ",
                 "かずの  せんで  その  かずより  ちいさい  かずを  えらぼう", 1,
                 worklib.kind_row("NumberSubtractLessThan2Controller", "NumberSubtractLessThan2", LESS_THAN_TABLES,
                                      {"picker": "less_than", **LINE, **THREE_CHOICES})),
    worklib.row_work("number_subtract_less_than_3", "やじるしで\nちいさい  かず",
                 "やじるしを  ひっぱって  ちいさい  かずで  はなそう", 1,
                 worklib.kind_row("NumberSubtractLessThan3Controller", "NumberSubtractLessThan3", LESS_THAN_TABLES, {"picker": "less_than"})),
    worklib.row_work("number_subtract_less_than_5", "ちいさい\nかずを  かこう",
                 "かずの  せんで  その  かずより  ちいさい  かずを  かこう", 1,
                 worklib.kind_row("NumberSubtractLessThan5Controller", "NumberSubtractCore2", LESS_THAN_TABLES, {"picker": "less_than", **LINE, "slot_hops": False, "formula_hops": True})),
    worklib.row_work("number_subtract_less_than_4", "ちいさい\nかずを  うごかそう",
                 "ちいさい  かずの  カードを  おおきい  かずへ  うごかそう", 1,
                 worklib.kind_row("NumberSubtractLessThan4Controller", "NumberCompareCards",
                                      {"tasks": "Master/work_number_subtract_less_than_4", "problems": worklib.SUBTRACT_PROBLEMS},
                                      {"picker": "less_than_cards", "cards": "smaller", "number_line": True, **LINE},
                                      title("{amount|em} ちいさい  かずを  <style=em>すべて</style>  ゆびで  うごかしてね", "{amount}", kazu_header("ちいさい  かずを  すべて  ゆびで  うごかしてね")))),
]


def up_to_ten_template(variant):
    screen, core_template, core = UP_TO_TEN_SCREENS[variant]
    controller = {"type": f"NumberSubtractUpToTen{variant}Controller", "m_coreController": {"node": "" if core else "Core", "component": screen}}
    components = [controller]
    if core:
        components.append({"type": screen, "m_coreController": {"node": "Core", "component": core}})
    body = {"name": f"NumberSubtractUpToTen{variant}", "components": components, "children": [{"template": core_template, "name": "Core"}]}
    head = (f"// The task of the work within ten number {variant}: the controller draws the problem and the screen under\n"
            f"// it lays it out and takes the written answer. Written by scripts/subtract-works/basic-works.py.\n")
    return head + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def main():
    # Only the stored fields; the content build works out the formula texts and voices.
    worklib.save_table("work_number_subtract_1_pattern",
                       "written for this project: every subtraction with a left number from 0 to 20 and a right number "
                       "from 0 to the left number, by left number and then right number",
                       [{"a": left, "b": right, "c": result} for left, right, result in worklib.subtract_facts()])

    worklib.save_table("work_number_subtraction_1",
                       "written for this project: the tasks of the picture subtraction screen; mission n of ten asks results "
                       "and first numbers that rise with n, the last missions mixing them (ids 1-50)",
                       worklib.task_rows(PICTURE_TASKS, lambda lists: [lists[0], lists[1]]))

    worklib.save_table("work_number_subtract_up_to_ten_1",
                       "written for this project: the tasks of the works within ten; mission n of ten asks left numbers and "
                       "results that rise with n, each result below a left number of its row (ids 1-50)",
                       worklib.task_rows(UP_TO_TEN_TASKS, lambda lists: [lists[0], lists[1]]))
    for variant in UP_TO_TEN_SCREENS:
        (TEMPLATES / f"NumberSubtractUpToTen{variant}.template.json").write_text(up_to_ten_template(variant), encoding="utf-8")

    worklib.save_table("work_number_subtraction_2",
                       "written for this project: the tasks of the difference screen; mission n of ten asks differences "
                       "and first numbers that rise with n, the last missions mixing them (ids 1-50)",
                       worklib.task_rows(DIFFERENCE_TASKS, lambda lists: [lists[0], lists[1]]))
    worklib.save_table("work_number_subtract_few",
                       "written for this project: the tasks of the how-many-fewer works; a pattern id is the larger group's "
                       "count; mission n of ten asks counts that rise with n, the last missions mixing them (ids 1-50)",
                       worklib.task_rows(FEW_TASKS, lambda lefts: [lefts]))
    worklib.save_table("work_number_subtract_few_line",
                       "written for this project: the tasks of the how-much-smaller works on the number line from 1 to 9; a "
                       "pattern id is the larger number, from 2 so something is smaller; rising with the mission (ids 1-50)",
                       worklib.task_rows(FEW_LINE_TASKS, lambda lefts: [lefts]))
    worklib.save_table("work_number_subtract_less_than_1",
                       "written for this project: the tasks of the less-than works; mission n of ten asks left numbers and "
                       "amounts taken that rise with n, the last missions mixing them (ids 1-50)",
                       worklib.task_rows(LESS_THAN_TASKS, lambda lists: [lists[0], lists[1]]))
    worklib.save_table("work_number_subtract_less_than_4",
                       "written for this project: the tasks of the less-than card screen; mission n of ten asks left numbers and "
                       "amounts that rise with n, every amount leaving at least 1 from two left numbers of its row (ids 1-50)",
                       worklib.task_rows(LESS_THAN_CARD_TASKS, lambda lists: [lists[0], lists[1]]))
    worklib.save_rows(CORE_KINDS + LESS_THAN_KINDS + FEW_KINDS + [CARD_KIND] + PICTURE_KINDS + [UP_TO_TEN_KIND],
                      {w.work_id: w.row for w in WORKS + COMPARE_WORKS})
    worklib.write_works([w.work for w in WORKS], "subtract_within_ten", "10までの\nひきざん")
    worklib.write_works([w.work for w in COMPARE_WORKS], "subtract_compare", "ひきざんで\nくらべよう")


if __name__ == "__main__":
    main()
