#!/usr/bin/env python3
"""Writes the addition works that drive one core layout each: their task templates, catalogue rows,
pattern rows, missions, task rows and title voices, and the layouts' kinds (addition_kinds.py). Run again after editing WORKS; rows of these works
are replaced, everything else in the tables is kept.

    scripts/addition-works/add-works.py
"""
import json
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path[:0] = [str(Path(__file__).resolve().parent), str(Path(__file__).resolve().parent.parent)]
import addition_kinds  # noqa: E402
from work_rows import (MASTER, ROOT, Work, add_voices, by_number, header_voice, load, replace_in_place, save, title,  # noqa: E402,F401
                       write_kind_rows, write_shared_kinds, write_template, write_work_rows)

TEMPLATES = ROOT / "Resources/Work/Common/NumberAddition"
CATEGORY = "たしざん"
SHARED_PROBLEMS = "Master/work_number_addition_1_pattern"
# Layout 6 takes any first press as right when the part to add is 0, so its work asks parts from 1.
NO_ZERO_PROBLEMS = "Master/work_number_addition_no_zero_pattern"
CARRY_PROBLEMS = "Master/work_number_addition_carry_up_pattern"
CARRY_TASKS = "Master/work_number_addition_carry_up"
CARRY_UTILS = "Work/Common/NumberAddition/NumberAdditionCarryUpUtils"
ZERO_TASKS = "Master/work_number_addition_zero_1"
# The additions within ten with a part of 0, so every problem of those works adds zero.
ZERO_PROBLEMS = "Master/work_number_addition_zero_pattern"

# The works with ten: most make ten from two numbers from 1 (10 + 0 leaves nothing to join or split); the layouts of OF_TEN_AND_LAYOUTS show 10 + n
# (their controllers take only such problems) and ask the totals above ten.
MAKE_TEN_TASKS = "Master/work_number_addition_of_ten_1"
OF_TEN_AND_TASKS = "Master/work_number_addition_of_ten_and"
OF_TEN_AND_LAYOUTS = {15, 17, 22, 26, 27}

# The works up to twenty: a number from 10 and one from 1 to 9, totals 12 to 19 (so a left number above
# ten always exists, and the arrow's line from 11 holds every sum).
TWENTY_PROBLEMS = "Master/work_number_addition_up_to_twenty_pattern"
TWENTY_TASKS = "Master/work_number_addition_up_to_twenty"
TWENTY_UTILS = "Work/Common/NumberAddition/NumberAdditionUpToTwentyUtils"
# The two-digit screens that come with their own template (no core layout below the adapter).
OWN_SCREENS = {41, 42, 43}



@dataclass(frozen=True)
class AdditionWork:
    """An addition work on a layout: its controller, the adapter between them, the core layout, and how the
    controller reaches its tables: a task table path (with the shared problems), "carry" (the carrying task and
    problem tables), "utils" (the shared carrying picker asset), "zero" (the zero works' task and problem tables),
    "twenty" (the task and problem tables up to twenty) or "twenty_utils" (their picker asset)."""
    work_id: str
    controller: str
    adapter: str
    layout: int
    tables: str
    title: str
    description: str
    voice: int


WORKS = [
    AdditionWork("number_addition_lack_1", "NumberAdditionLack1", "NumberAddition1Digit6", 6, "Master/work_number_lack_1",
     "あと\nいくつ", "あと  いくつで  その  かずに  なるか  ふやしたり  へらしたりして  こたえよう", 60),
    AdditionWork("number_addition_lack_2", "NumberAdditionLack2", "NumberAddition1Digit7", 7, "Master/work_number_lack_1",
     "あと\nいくつかな", "あと  いくつで  その  かずに  なるか  カードを  うごかして  こたえよう", 61),
    AdditionWork("number_addition_lack_3", "NumberAdditionLack3", "NumberAddition1Digit8", 8, "Master/work_number_lack_1",
     "あと  いくつ\nえらぼう", "あと  いくつで  その  かずに  なるか  ボタンで  えらぼう", 62),
    AdditionWork("number_addition_lack_4", "NumberAdditionLack4", "NumberAddition1Digit9", 9, "Master/work_number_lack_1",
     "あと  いくつで\nできるかな", "あと  いくつで  その  かずに  なるか  かずを  えらぼう", 63),
    AdditionWork("number_addition_make_total_1", "NumberAdditionMakeTotal1", "NumberAddition1Digit11", 11, "Master/work_number_addition_2",
     "かずを\nつくろう", "カードを  うごかして  その  かずを  つくろう", 64),
    AdditionWork("number_addition_make_total_2", "NumberAdditionMakeTotal2", "NumberAddition1Digit12", 12, "Master/work_number_addition_2",
     "ふたつで\nつくろう", "ふたつの  かずで  その  かずを  つくろう", 65),
    AdditionWork("number_addition_make_total_3", "NumberAdditionMakeTotal3", "NumberAddition1Digit13", 13, "Master/work_number_addition_2",
     "たりない\nかずは", "その  かずに  なるには  いくつ  たりないかな", 66),
    AdditionWork("number_addition_make_total_4", "NumberAdditionMakeTotal4", "NumberAddition1Digit14", 14, "Master/work_number_addition_2",
     "カードで\nつくろう", "カードを  ならべて  その  かずを  つくろう", 67),
    AdditionWork("number_addition_carry_up_1", "NumberAdditionCarryUp1", "NumberAddition2Digit1", 1, "utils",
     "くりあがり\nあわせて  いくつ", "ふたつの  なかまを  あわせると  10より  おおきい  いくつに  なるかな", 70),
    AdditionWork("number_addition_carry_up_2", "NumberAdditionCarryUp2", "NumberAddition2Digit2", 2, "carry",
     "くりあがり\nいくつかな", "あわせた  かずか  どうか  こたえよう", 71),
    AdditionWork("number_addition_carry_up_3", "NumberAdditionCarryUp3", "NumberAddition2Digit3", 3, "carry",
     "くりあがり\nどっち", "あわせた  かずに  なる  ほうを  えらぼう", 72),
    AdditionWork("number_addition_carry_up_9", "NumberAdditionCarryUp9", "NumberAddition2Digit9", 9, "utils",
     "くりあがり\nあと  いくつ", "あと  いくつで  その  かずに  なるか  えらぼう", 73),
    AdditionWork("number_addition_carry_up_11", "NumberAdditionCarryUp11", "NumberAddition2Digit11", 11, "utils",
     "くりあがり\nかずを  つくろう", "カードを  うごかして  その  かずを  つくろう", 74),
    AdditionWork("number_addition_carry_up_12", "NumberAdditionCarryUp12", "NumberAddition2Digit12", 12, "utils",
     "くりあがり\nふたつで  つくろう", "ふたつの  かずで  その  かずを  つくろう", 75),
    AdditionWork("number_addition_carry_up_14", "NumberAdditionCarryUp14", "NumberAddition2Digit14", 14, "utils",
     "くりあがり\nカードで  つくろう", "カードを  ならべて  その  かずを  つくろう", 76),
    AdditionWork("number_addition_carry_up_22", "NumberAdditionCarryUp22", "NumberAddition2Digit22", 22, "utils",
     "くりあがり\nしきを  つくろう", "ふやしたり  へらしたりして  たしざんの  しきを  つくろう", 77),
    AdditionWork("number_addition_carry_up_24", "NumberAdditionCarryUp24", "NumberAddition2Digit24", 24, "utils",
     "くりあがり\nけいさん", "たしざんの  こたえを  えらぼう", 78),
    AdditionWork("number_addition_carry_up_26", "NumberAdditionCarryUp26", "NumberAddition2Digit26", 26, "utils",
     "くりあがり\nかずのせん", "かずの  せんを  すすんで  こたえに  あわせよう", 79),
    AdditionWork("number_addition_carry_up_27", "NumberAdditionCarryUp27", "NumberAddition2Digit27", 27, "utils",
     "くりあがり\nすすんで  いくつ", "かずの  せんを  すすむと  いくつに  なるかな", 80),
    AdditionWork("number_addition_carry_up_32", "NumberAdditionCarryUp32", "NumberAddition2Digit32", 32, "utils",
     "くりあがり\nいくつ  おおい", "どちらが  いくつ  おおいかな", 81),
    AdditionWork("number_addition_carry_up_44", "NumberAdditionCarryUp44", "NumberAddition2Digit44", 44, "carry",
     "くりあがり\nやじるしで  すすもう", "やじるしを  うごかして  こたえの  かずまで  すすもう", 82),
    AdditionWork("number_addition_carry_up_10", "NumberAdditionCarryUp10", "NumberAddition2Digit10", 10, "utils",
     "くりあがり\nあと  いくつ  かこう", "あと  いくつで  その  かずに  なるか  かいて  こたえよう", 100),
    AdditionWork("number_addition_carry_up_15", "NumberAdditionCarryUp15", "NumberAddition2Digit15", 15, "utils",
     "くりあがり\nたりない  かずを  かこう", "その  かずに  なるには  いくつ  たりないか  かいて  こたえよう", 101),
    AdditionWork("number_addition_carry_up_40", "NumberAdditionCarryUp40", "NumberAddition2Digit40", 40, "utils",
     "くりあがり\nわけて  かこう", "10より  おおきい  かずを  ふたつに  わけて  かこう", 102),
] + [AdditionWork(f"number_addition_of_ten_{n}", f"NumberAdditionOfTen{n}", f"NumberAddition2Digit{n}", n,
      OF_TEN_AND_TASKS if n in OF_TEN_AND_LAYOUTS else MAKE_TEN_TASKS, title, description, voice)
     for n, title, description, voice in [
    (1, "10に  なる\nあわせて  いくつ", "ふたつの  なかまを  あわせると  いくつに  なるかな", 103),
    (3, "10に  なる\nどっち", "あわせて  10に  なる  ほうを  えらぼう", 104),
    (9, "10まで\nあと  いくつ", "あと  いくつで  10に  なるか  えらぼう", 105),
    (12, "10を\nふたつで  つくろう", "ふたつの  かずで  10を  つくろう", 106),
    (14, "10を\nカードで  つくろう", "カードを  ならべて  10を  つくろう", 107),
    (15, "10と\nいくつ  かこう", "10と  いくつで  その  かずに  なるか  かいて  こたえよう", 108),
    (17, "10と\nいくつに  わけよう", "その  かずを  10と  いくつに  わけよう", 109),
    (19, "10は\nいくつと  いくつ", "10を  ふたつに  わけよう", 110),
    (20, "10の  なかまを\nわけよう", "10の  なかまを  ふたつに  わけよう", 111),
    (22, "10と\nしきを  つくろう", "ふやしたり  へらしたりして  10と  いくつの  しきを  つくろう", 112),
    (24, "10に  なる\nけいさん", "たしざんの  こたえを  えらぼう", 113),
    (26, "10から\nかずのせん", "10から  かずの  せんを  すすんで  こたえに  あわせよう", 114),
    (27, "10から\nすすんで  いくつ", "10から  かずの  せんを  すすむと  いくつに  なるかな", 115),
    (32, "10に  なる\nいくつ  おおい", "どちらが  いくつ  おおいかな", 116),
]]

# The works that add zero, on the one-digit adapters (25 is a screen of its own).
ZERO_WORKS = [
    AdditionWork("number_addition_zero_1", "NumberAdditionZero1", "NumberAddition1Digit1", 1, "zero",
     "0の  たしざん\nあわせて  いくつ", "0の  なかまと  あわせると  いくつに  なるかな", 200),
    AdditionWork("number_addition_zero_3", "NumberAdditionZero3", "NumberAddition1Digit3", 3, "zero",
     "0の  たしざん\nどっち", "あわせた  かずに  なる  ほうを  えらぼう", 201),
    AdditionWork("number_addition_zero_7", "NumberAdditionZero7", "NumberAddition1Digit7", 7, "zero",
     "0の  たしざん\nあと  いくつ", "0から  あと  いくつで  その  かずに  なるか  カードを  うごかして  こたえよう", 202),
    AdditionWork("number_addition_zero_13", "NumberAdditionZero13", "NumberAddition1Digit13", 13, "zero",
     "0の  たしざん\nたりない  かずは", "その  かずに  なるには  いくつ  たりないかな", 203),
    AdditionWork("number_addition_zero_17", "NumberAdditionZero17", "NumberAddition1Digit17", 17, "zero",
     "0の  たしざん\n0と  いくつ", "その  かずを  0と  いくつに  わけよう", 204),
    AdditionWork("number_addition_zero_19", "NumberAdditionZero19", "NumberAddition1Digit19", 19, "zero",
     "0の  たしざん\nわけよう", "その  かずを  ふたつに  わけて  ボタンで  えらぼう", 205),
    AdditionWork("number_addition_zero_22", "NumberAdditionZero22", "NumberAddition1Digit22", 22, "zero",
     "0の  たしざん\nしきを  つくろう", "ふやしたり  へらしたりして  0から  はじまる  しきを  つくろう", 206),
    AdditionWork("number_addition_zero_24", "NumberAdditionZero24", "NumberAddition1Digit24", 24, "zero",
     "0の  たしざん\nけいさん", "たしざんの  こたえを  えらぼう", 207),
    AdditionWork("number_addition_zero_25", "NumberAdditionZero25", "NumberAddition1Digit25", 25, "zero",
     "0の  たしざん\nかいて  こたえよう", "あわせた  かずを  すうじで  かこう", 208),
    AdditionWork("number_addition_zero_40", "NumberAdditionZero40", "NumberAddition1Digit40", 40, "zero",
     "0の  たしざん\nたりない  かずを  かこう", "たりない  かずを  すうじで  かこう", 209),
]
WORKS += ZERO_WORKS

# The works up to twenty, on the two-digit adapters (41 to 43 are keypad screens of their own).
TWENTY_WORKS = [
    AdditionWork("number_addition_up_to_twenty_1", "NumberAdditionUpToTwenty1", "NumberAddition2Digit1", 1, "twenty_utils",
     "20まで\nあわせて  いくつ", "ふたつの  なかまを  あわせると  いくつに  なるかな", 160),
    AdditionWork("number_addition_up_to_twenty_2", "NumberAdditionUpToTwenty2", "NumberAddition2Digit2", 2, "twenty",
     "20まで\nいくつかな", "あわせた  かずか  どうか  こたえよう", 161),
    AdditionWork("number_addition_up_to_twenty_3", "NumberAdditionUpToTwenty3", "NumberAddition2Digit3", 3, "twenty",
     "20まで\nどっち", "あわせた  かずに  なる  ほうを  えらぼう", 162),
    AdditionWork("number_addition_up_to_twenty_9", "NumberAdditionUpToTwenty9", "NumberAddition2Digit9", 9, "twenty_utils",
     "20まで\nあと  いくつ", "あと  いくつで  その  かずに  なるか  えらぼう", 163),
    AdditionWork("number_addition_up_to_twenty_10", "NumberAdditionUpToTwenty10", "NumberAddition2Digit10", 10, "twenty_utils",
     "20まで\nあと  いくつ  かこう", "あと  いくつで  その  かずに  なるか  かいて  こたえよう", 164),
    AdditionWork("number_addition_up_to_twenty_11", "NumberAdditionUpToTwenty11", "NumberAddition2Digit11", 11, "twenty_utils",
     "20まで\nかずを  つくろう", "カードを  うごかして  その  かずを  つくろう", 165),
    AdditionWork("number_addition_up_to_twenty_12", "NumberAdditionUpToTwenty12", "NumberAddition2Digit12", 12, "twenty_utils",
     "20まで\nふたつで  つくろう", "ふたつの  かずで  その  かずを  つくろう", 166),
    AdditionWork("number_addition_up_to_twenty_14", "NumberAdditionUpToTwenty14", "NumberAddition2Digit14", 14, "twenty_utils",
     "20まで\nカードで  つくろう", "カードを  ならべて  その  かずを  つくろう", 167),
    AdditionWork("number_addition_up_to_twenty_15", "NumberAdditionUpToTwenty15", "NumberAddition2Digit15", 15, "twenty_utils",
     "20まで\nこたえを  かこう", "あわせた  かずを  かいて  こたえよう", 168),
    AdditionWork("number_addition_up_to_twenty_17", "NumberAdditionUpToTwenty17", "NumberAddition2Digit17", 17, "twenty_utils",
     "20まで\nわけよう", "その  かずを  ふたつに  わけよう", 169),
    AdditionWork("number_addition_up_to_twenty_19", "NumberAdditionUpToTwenty19", "NumberAddition2Digit19", 19, "twenty_utils",
     "20まで\nいくつと  いくつ", "その  かずは  いくつと  いくつかな", 170),
    AdditionWork("number_addition_up_to_twenty_20", "NumberAdditionUpToTwenty20", "NumberAddition2Digit20", 20, "twenty_utils",
     "20まで\nえで  わけよう", "えを  みて  その  かずを  ふたつに  わけよう", 171),
    AdditionWork("number_addition_up_to_twenty_22", "NumberAdditionUpToTwenty22", "NumberAddition2Digit22", 22, "twenty_utils",
     "20まで\nしきを  つくろう", "ふやしたり  へらしたりして  たしざんの  しきを  つくろう", 172),
    AdditionWork("number_addition_up_to_twenty_24", "NumberAdditionUpToTwenty24", "NumberAddition2Digit24", 24, "twenty_utils",
     "20まで\nけいさん", "たしざんの  こたえを  えらぼう", 173),
    AdditionWork("number_addition_up_to_twenty_26", "NumberAdditionUpToTwenty26", "NumberAddition2Digit26", 26, "twenty_utils",
     "20まで\nかずのせん", "かずの  せんを  すすんで  こたえに  あわせよう", 174),
    AdditionWork("number_addition_up_to_twenty_27", "NumberAdditionUpToTwenty27", "NumberAddition2Digit27", 27, "twenty_utils",
     "20まで\nすすんで  いくつ", "かずの  せんを  すすむと  いくつに  なるかな", 175),
    AdditionWork("number_addition_up_to_twenty_32", "NumberAdditionUpToTwenty32", "NumberAddition2Digit32", 32, "twenty_utils",
     "20まで\nいくつ  おおい", "どちらが  いくつ  おおいかな", 176),
    AdditionWork("number_addition_up_to_twenty_40", "NumberAdditionUpToTwenty40", "NumberAddition2Digit40", 40, "twenty_utils",
     "20まで\nたりない  かずを  かこう", "たりない  かずを  かいて  こたえよう", 177),
    AdditionWork("number_addition_up_to_twenty_41", "NumberAdditionUpToTwenty41", "NumberAddition2Digit41", 41, "twenty_utils",
     "20まで\nしきの  こたえ", "しきの  こたえを  キーで  うとう", 178),
    AdditionWork("number_addition_up_to_twenty_42", "NumberAdditionUpToTwenty42", "NumberAddition2Digit42", 42, "twenty_utils",
     "20まで\nあわせて  うとう", "あわせた  かずを  キーで  うとう", 179),
    AdditionWork("number_addition_up_to_twenty_43", "NumberAdditionUpToTwenty43", "NumberAddition2Digit43", 43, "twenty_utils",
     "20まで\nかずのせんで  うとう", "かずの  せんを  すすんだ  かずを  キーで  うとう", 180),
    AdditionWork("number_addition_up_to_twenty_44", "NumberAdditionUpToTwenty44", "NumberAddition2Digit44", 44, "twenty_utils",
     "20まで\nやじるしで  すすもう", "やじるしを  うごかして  こたえの  かずまで  すすもう", 181),
]
WORKS += TWENTY_WORKS

# The decomposition works on the one-digit adapters: their catalogue rows and missions here; their task
# tables, work rows and kind templates, and the works on screens of their own, are decompose-works.py's.
# A split has both parts from 1.
DECOMPOSE_1_TASKS = "Master/work_number_deconstruct_new_1"
DECOMPOSE_2_TASKS = "Master/work_number_deconstruct_new_2"
DECOMPOSE_WORKS = [
    AdditionWork("number_decompose_2", "NumberDecompose2", "NumberAddition1Digit17", 17, DECOMPOSE_1_TASKS,
     "いくつと\nいくつ", "ボタンで  かずを  かえて  その  かずを  ふたつに  わけよう", 400),
    AdditionWork("number_decompose_4", "NumberDecompose4", "NumberAddition1Digit19", 19, DECOMPOSE_1_TASKS,
     "ふたつに\nわけよう", "その  かずを  ふたつに  わけて  ボタンで  えらぼう", 401),
    AdditionWork("number_decompose_5", "NumberDecompose5", "NumberAddition1Digit20", 20, DECOMPOSE_1_TASKS,
     "なかまを\nわけよう", "えの  なかまを  ふたつに  わけて  ボタンで  えらぼう", 402),
    AdditionWork("number_decompose_15", "NumberDecompose15", "NumberAddition1Digit40", 40, DECOMPOSE_2_TASKS,
     "わけて\nかこう", "その  かずを  ふたつに  わけて  たりない  かずを  すうじで  かこう", 403),
]
WORKS += DECOMPOSE_WORKS
# The formula works on the one-digit adapters (25 is a screen of its own); 1 and 3 have screens of
# their own and their rows come from scripts/addition-works/formula-works.py. Their problems have no
# part of 0: the formula builder cannot step to a second addend of 0.
FORMULA_TASKS = "Master/work_number_addition_formula_1"
FORMULA_WORKS = [
    AdditionWork("number_addition_formula_2", "NumberAdditionFormula2", "NumberAddition1Digit22", 22, FORMULA_TASKS,
     "しきを\nつくろう", "ふやしたり  へらしたりして  たしざんの  しきを  つくろう", 302),
    AdditionWork("number_addition_formula_4", "NumberAdditionFormula4", "NumberAddition1Digit24", 24, FORMULA_TASKS,
     "しきの\nこたえ", "たしざんの  しきの  こたえを  えらぼう", 304),
    AdditionWork("number_addition_formula_5", "NumberAdditionFormula5", "NumberAddition1Digit25", 25, FORMULA_TASKS,
     "しきの  こたえを\nかこう", "たしざんの  しきの  こたえを  すうじで  かこう", 305),
]
WORKS += FORMULA_WORKS

# The greater-than works on the number-line layouts, rows of their kinds (their lines start at 1, so no
# problem starts at 0); 4 and 5 come from formula-works.py.
GREATER_TASKS = "Master/work_number_greater_than_1"
GREATER_WORKS = [
    AdditionWork("number_addition_greater_than_1", "NumberAdditionGreaterThan1", "NumberAddition1Digit26", 26, GREATER_TASKS,
     "いくつ  おおきい\nかずを  つくろう", "ふやしたり  へらしたりして  いくつ  おおきい  かずに  しよう", 311),
    AdditionWork("number_addition_greater_than_2", "NumberAdditionGreaterThan2", "NumberAddition1Digit27", 27, GREATER_TASKS,
     "いくつ  おおきい\nかずを  えらぼう", "その  かずより  いくつ  おおきい  かずを  えらぼう", 312),
    AdditionWork("number_addition_greater_than_6", "NumberAdditionGreaterThan6", "NumberAddition1Digit44", 44, GREATER_TASKS,
     "いくつ  おおきい\nやじるしで  すすもう", "やじるしを  うごかして  いくつ  おおきい  かずまで  すすもう", 316),
]
WORKS += GREATER_WORKS
# The formula and greater-than works share one folder with formula-works.py's, all in the order of their numbers.
FORMULA_FOLDER = "addition_formula"
FORMULA_FOLDER_TITLE = "しきと\nおおきい  かず"
# The layouts whose works are rows of the layout's kind in Resources/Work/Rows/number_addition.json (the
# kinds are addition_kinds.py's, there or in kinds.json for the layouts whose rows other files share): no task template and no
# pattern row, the row names the picker, the tables and the choices.
ROWS_FILE = ROOT / "Resources/Work/Rows/number_addition.json"
# The keypad screens of OWN_SCREENS are kinds of their own name (NumberAddition2DigitNN).
ROW_LAYOUTS = {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 20, 22, 24, 25, 26, 27, 32, 40, 44} | OWN_SCREENS
# The works up to twenty that count on from the left number take problems whose left number is above ten.
TWENTY_LEFT_ABOVE_TEN = {9, 10, 12, 15, 17, 22, 26, 27, 32, 40, 43, 44}
# The works that add zero whose screens show 0 + n only.
ZERO_FROM_ZERO = {7, 17, 22}
# The menu level of a new catalogue row (rows already there keep theirs): 1 unless listed.
LEVELS = {"number_addition_zero_25": 2, "number_addition_zero_40": 2}
LEVELS.update({"number_decompose_15": 2})
# Mission n of ten asks totals from 1 to 9 that rise with n, the last three mixing them; below ten so
# the which-addition work always has a wrong formula.
ZERO_TOTALS = [[1, 2, 3], [2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9],
               [1, 2, 3, 4, 5], [5, 6, 7, 8, 9], [1, 2, 3, 4, 5, 6, 7, 8, 9]]

# The works the work player can play through so far; the others get their templates only, and no
# catalogue row or missions, until they can.
SHIPPED = {
    "number_addition_lack_3", "number_addition_lack_4", "number_addition_make_total_3",
    "number_addition_carry_up_1", "number_addition_carry_up_2", "number_addition_carry_up_3", "number_addition_carry_up_9",
    "number_addition_carry_up_24", "number_addition_carry_up_27", "number_addition_carry_up_32",
    "number_addition_lack_1", "number_addition_lack_2", "number_addition_carry_up_22", "number_addition_carry_up_26", "number_addition_carry_up_44",
    "number_addition_make_total_1", "number_addition_make_total_2", "number_addition_make_total_4",
    "number_addition_carry_up_11", "number_addition_carry_up_12", "number_addition_carry_up_14",
    "number_addition_carry_up_10", "number_addition_carry_up_15", "number_addition_carry_up_40",
} | {f"number_addition_of_ten_{n}" for n in (1, 3, 9, 12, 14, 15, 17, 19, 20, 22, 24, 26, 27, 32)} | {w.work_id for w in ZERO_WORKS + FORMULA_WORKS + GREATER_WORKS} | {f"number_addition_up_to_twenty_{n}" for n in (1, 2, 3, 9, 10, 11, 12, 14, 15, 17, 19, 20, 22, 24, 26, 27, 32, 40, 41, 42, 43, 44)}
SHIPPED |= {w.work_id for w in DECOMPOSE_WORKS}


def level(work_id, tables, row):
    # Carrying is level 3, ten and more 2, making ten 1; the other works keep the level their row has.
    if "_carry_up_" in work_id:
        return 3
    if work_id in LEVELS:
        return LEVELS[work_id]
    if "_up_to_twenty_" in work_id:
        return 2
    return {OF_TEN_AND_TASKS: 2, MAKE_TEN_TASKS: 1}.get(tables, row["g"])

# Totals of mission n (1 to 10): five tasks each, task ids 1-50 in every task table.
ONE_DIGIT_TOTALS = [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [8, 9, 10],
                    [5, 6, 7, 8, 9, 10], [2, 3, 4, 5, 6, 7, 8, 9, 10], [6, 7, 8, 9, 10]]
# Choosing two parts of the total needs a third number below it, so those works start at four.
# Ten and more: 10 + n up to 19, rising with the mission, the last three mixing them.
# Ten and one number: ten and a total make one question, so every mission offers five totals at least.
TEN_AND_TOTALS = [[11, 12, 13, 14, 15], [12, 13, 14, 15, 16], [13, 14, 15, 16, 17], [14, 15, 16, 17, 18], [15, 16, 17, 18, 19],
                  [11, 13, 15, 17, 19], [12, 14, 16, 18, 19], [11, 12, 13, 14, 15, 16], [14, 15, 16, 17, 18, 19],
                  [11, 12, 13, 14, 15, 16, 17, 18, 19]]
TWENTY_TOTALS = [[12, 13, 14], [13, 14, 15], [14, 15, 16], [15, 16, 17], [16, 17, 18], [17, 18, 19],
                 [12, 13, 14, 15], [16, 17, 18, 19], [12, 13, 14, 15, 16, 17, 18, 19], [14, 15, 16, 17, 18, 19]]
MAKE_TOTALS = [[4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [8, 9, 10], [9, 10],
               [4, 5, 6, 7], [7, 8, 9, 10], [4, 5, 6, 7, 8, 9, 10]]
MAKE_TOTALS = [[4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [8, 9, 10], [9, 10],
               [4, 5, 6, 7], [7, 8, 9, 10], [4, 5, 6, 7, 8, 9, 10]]


def task_rows(totals, lack):
    rows = []
    for mission, values in enumerate(totals):
        for k in range(5):
            row = {"a": mission * 5 + k + 1, "b": values}
            if lack:
                row["c"] = []
            rows.append(row)
    return rows


def problems_of(layout, tasks):
    # The problem table of a work that names its task table.
    no_zero = layout == 6 or tasks in (MAKE_TEN_TASKS, DECOMPOSE_1_TASKS, DECOMPOSE_2_TASKS, FORMULA_TASKS, GREATER_TASKS)
    return NO_ZERO_PROBLEMS if no_zero else SHARED_PROBLEMS


def is_row(work):
    # The decomposition works keep their templates and the one-digit adapters.
    return work.layout in ROW_LAYOUTS and work not in DECOMPOSE_WORKS


def has_template(work):
    # The decomposition works are rows of number_decompose.json, written by decompose-works.py.
    return not is_row(work) and work not in DECOMPOSE_WORKS


def work_row(work):
    # The row of a work on a layout kind: its picker and tables, its pace and the layout's choices.
    work_id, controller, adapter, layout, tables = work.work_id, work.controller, work.adapter, work.layout, work.tables
    two_digit = adapter.startswith("NumberAddition2Digit")
    if tables in ("utils", "carry"):
        picker, tasks, problems = "pattern_total", CARRY_TASKS, CARRY_PROBLEMS
    elif tables == "twenty":
        picker, tasks, problems = "pattern_total", TWENTY_TASKS, TWENTY_PROBLEMS
    elif tables == "twenty_utils":
        picker = "pattern_total_left_above_ten" if layout in TWENTY_LEFT_ABOVE_TEN else "pattern_total"
        tasks, problems = TWENTY_TASKS, TWENTY_PROBLEMS
    elif tables == "zero":
        picker = "zero_totals_from_zero" if layout in ZERO_FROM_ZERO else "zero_totals"
        tasks, problems = ZERO_TASKS, ZERO_PROBLEMS
    else:
        picker = {MAKE_TEN_TASKS: "of_ten_totals", OF_TEN_AND_TASKS: "of_ten_totals_ten_and", "Master/work_number_lack_1": "lack_totals",
                  "Master/work_number_addition_2": "make_total_totals", FORMULA_TASKS: "formula_totals",
                  GREATER_TASKS: "greater_than_totals"}[tables]
        tasks, problems = tables, problems_of(layout, tables)
    params = {"picker": picker}
    if layout in OWN_SCREENS:
        # The keypad screens take no pace of the row; the line up to twenty starts at ten.
        if layout == 43:
            params["start_number"] = 10
        return {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": f"NumberAddition2Digit{layout}", "params": params,
                "tables": {"tasks": tasks, "problems": problems}}
    if layout in (25, 40):
        # The handwriting screens take no pace and make no choices; 25 is a screen of its own name.
        kind = "NumberAddition1Digit25" if layout == 25 else f"NumberAdditionCore{layout}"
        return {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": kind, "params": params,
                "tables": {"tasks": tasks, "problems": problems}}
    if layout in (26, 27, 44):
        # The number lines take no pace; the lines of ten and up to twenty start at ten (the arrow's at
        # eleven, the smallest left number), the carrying ones at the left number.
        if layout == 44 and tables == "carry":
            # The line holds the left number and at most eight hops.
            params.update({"picker": "pattern_total_on_line", "totals_below": 18, "right_numbers_below": 9})
        elif tables == GREATER_TASKS:
            # The greater-than lines start at 1 and choose below ten; the first of them opens on 1 more than 2.
            params["start_number"] = 1
            if layout == 26:
                params["picker"] = "greater_than_totals_first_fixed"
        elif tables != "utils":
            params["start_number"] = 11 if layout == 44 else 10
        if layout == 27:
            params["choices_below"] = 10 if tables == GREATER_TASKS else 20
        return {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": f"NumberAdditionCore{layout}", "params": params,
                "tables": {"tasks": tasks, "problems": problems}}
    if two_digit:
        params["speed"] = "fast"
    below = 20 if two_digit else 10
    if layout in (1, 7, 8, 11, 13, 14, 24, 32):
        params["choices_below"] = below
    if layout == 8:
        params["large_buttons_from"] = 6
    elif layout == 15:
        # The one-digit grid has the total's places in two columns; the carrying and ten works ten in two,
        # the works up to twenty twenty in four.
        if two_digit:
            params["grid_places"] = 20 if "_up_to_twenty_" in work_id else 10
        params["grid_columns"] = 4 if "_up_to_twenty_" in work_id else 2
    elif layout == 22:
        params["max_number"] = below - 1
    elif layout == 3 and tables == "zero":
        # Both formulas of the which-one screen below ten, as for the other one-digit works.
        params["pair_below"] = 10
    elif layout in (19, 20):
        # The split screens offer the right part and numbers near it below the total.
        params["choices"] = "up_to_twenty" if two_digit else "within_ten"
    elif layout == 12:
        # The carrying and ten works keep their third number below ten; up to twenty below twenty.
        params["choices"] = "up_to_twenty" if two_digit else "within_ten"
        if two_digit:
            params["choices_below"] = 20 if "_up_to_twenty_" in work_id else 10
    return {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": f"NumberAdditionCore{layout}", "params": params,
            "tables": {"tasks": tasks, "problems": problems}}


def save_rows(works):
    # The rows of these works in the rows file, in place; the other rows stay.
    save_row_list([work_row(w) for w in works])


def save_row_list(new):
    # These rows in the rows file, in place (new ones at its end), under the layouts' kinds; the other
    # scripts' rows stay.
    lines = ROWS_FILE.read_text(encoding="utf-8").split("\n")
    data = json.loads("\n".join(line for line in lines if not line.startswith("//")))
    data["kinds"] = addition_kinds.ROW_KINDS
    data["rows"] = replace_rows(data["rows"], new, "id", {r["id"] for r in new})
    write_kind_rows(ROWS_FILE.name, "\n".join(addition_kinds.HEAD), data["kinds"], data["rows"])


# The greater-than works on screens of other families' works: the card screen (a shared kind declared in
# number_subtract.json by scripts/subtract-works/basic-works.py) and the write-the-larger-number screen 30:
# no template and no pattern row. formula-works.py writes the rest of their rows (catalogue, missions,
# title voice) and then these.
GREATER_ROWS = [
    {"id": "number_addition_greater_than_4_1", "name": "NumberAdditionGreaterThan4Controller", "kind": "NumberCompareCards",
     "params": {"picker": "greater_than_cards", "cards": "larger"},
     "tables": {"tasks": GREATER_TASKS, "problems": NO_ZERO_PROBLEMS},
     "title": title("{amount|em} おおきい  かずを  <style=em>すべて</style>  ゆびで  うごかしてね", "{amount}",
                    header_voice("おおきい  かずを  すべて  ゆびで  うごかしてね", "work_header_kazu_1"))},
    {"id": "number_addition_greater_than_5_1", "name": "NumberAdditionGreaterThan5Controller", "kind": "NumberAddition1Digit30",
     "params": {"picker": "greater_than_totals", "start_number": 1}, "tables": {"tasks": GREATER_TASKS, "problems": NO_ZERO_PROBLEMS}},
]


def save_own_rows(rows):
    # Rows written as they are (GREATER_ROWS, OWN_ROWS, formula-works.py's) in the rows file, in place,
    # and their pattern rows gone (a row is its own pattern).
    save_row_list(rows)
    ids = {r["id"] for r in rows}
    patterns = load(MASTER / "work_pattern.json")
    patterns["m_all"] = [r for r in patterns["m_all"] if r["a"] not in ids]
    save(MASTER / "work_pattern.json", patterns)


# The first joining work, the write-the-answer works on screens 25, 30 and layout 40, and the one-problem line, as rows (their
# catalogue rows and missions written once by hand). Draw 4 and the line of 11 + 8 are kinds of their own
# (in addition_kinds.py); the line from 1 takes only problems whose left number is on it.
DRAW_TASKS = "Master/work_number_addition_3"
OWN_ROWS = [
    # Putting two groups together: both groups hold something, so a mission never joins an empty box.
    {"id": "number_addition_and_1_1", "name": "NumberAdditionAnd1Controller", "kind": "NumberAdditionCore1",
     "params": {"picker": "and_totals", "choices_below": 10}, "tables": {"tasks": "Master/work_number_addition_1", "problems": NO_ZERO_PROBLEMS}},
    {"id": "number_addition_draw_1_1", "name": "NumberAdditionDraw1Controller", "kind": "NumberAddition1Digit25",
     "params": {"picker": "draw_totals"}, "tables": {"tasks": DRAW_TASKS, "problems": SHARED_PROBLEMS}},
    {"id": "number_addition_draw_4_1", "name": "NumberAdditionDraw4Controller", "kind": "NumberAdditionDraw4",
     "params": {"start_number": 1}, "tables": {"tasks": DRAW_TASKS, "problems": SHARED_PROBLEMS}},
    {"id": "number_addition_draw_5_1", "name": "NumberAdditionDraw5Controller", "kind": "NumberAdditionCore40",
     "params": {"picker": "draw_totals"}, "tables": {"tasks": DRAW_TASKS, "problems": SHARED_PROBLEMS}},
    {"id": "number_addition_2digit_28_1", "name": "NumberAddition2Digit28Controller", "kind": "NumberAddition2Digit28",
     "params": {"left_number": 11, "right_number": 8},
     "title": title("{left|em} より  {right|em} おおきい  すうじを  えらんでね")},
]


def template(work):
    controller, adapter, layout, tables, title = work.controller, work.adapter, work.layout, work.tables, work.title
    own_screen = adapter.startswith("NumberAddition2Digit") and layout in OWN_SCREENS
    core = adapter if own_screen else f"NumberAdditionCore{layout}"
    first = {"type": f"{controller}Controller", "m_coreController": {"node": "Core" if own_screen else "", "component": f"{adapter}Controller"}}
    if layout == 25:
        # The screen of its own is the child; the controller feeds it there.
        first["m_coreController"]["node"] = "Core"
        first["m_masterTable"], first["m_patternMasterTable"] = (ZERO_TASKS, ZERO_PROBLEMS) if tables == "zero" else (tables, NO_ZERO_PROBLEMS)
        body = {"name": controller, "components": [first], "children": [{"template": f"Work/Common/NumberAddition/{adapter}", "name": "Core"}]}
        head = f"// The task of the work \"{title.replace(chr(10), ' ')}\": the controller draws the problem, screen 25 of its own\n" \
               f"// lays it out and takes the written answer. Written by scripts/addition-works/add-works.py.\n"
        return head, body
    if tables == "zero":
        first["m_masterTable"], first["m_patternMasterTable"] = ZERO_TASKS, ZERO_PROBLEMS
    elif tables == "utils":
        first["m_utils"] = CARRY_UTILS
    elif tables == "twenty_utils":
        first["m_utils"] = TWENTY_UTILS
    elif tables == "twenty":
        first["m_masterTable"], first["m_patternMasterTable"] = TWENTY_TASKS, TWENTY_PROBLEMS
    elif tables == "carry":
        first["m_masterTable"], first["m_patternMasterTable"] = CARRY_TASKS, CARRY_PROBLEMS
    else:
        first["m_masterTable"], first["m_patternMasterTable"] = tables, problems_of(layout, tables)
    components = [first]
    if not own_screen:
        components.append({"type": f"{adapter}Controller", "m_coreController": {"node": "Core", "component": f"{core}Controller"}})
    body = {
        "name": controller,
        "components": components,
        "children": [{"template": f"Work/Common/NumberAddition/{core}", "name": "Core"}],
    }
    if own_screen:
        head = f"// The task of the work \"{title.replace(chr(10), ' ')}\": the controller draws the problem, the keypad\n" \
               f"// screen {layout} lays it out and takes the typed answer. Written by scripts/addition-works/add-works.py.\n"
    else:
        head = f"// The task of the work \"{title.replace(chr(10), ' ')}\": the controller draws the problem, the adapter\n" \
               f"// makes the choices, core layout {layout} lays out the screen and takes the answer. Written by\n" \
               f"// scripts/addition-works/add-works.py.\n"
    return head, body


def replace_rows(rows, new, key, ids):
    # Rows keep their place, so a run changes only the rows it changes; new works go to the end.
    return replace_in_place(rows, new, lambda r: r[key], ids)


def write_works(works, folder=None, folder_title=None, shared=False, folder_order=None):
    """The catalogue, pattern, mission and title-voice rows of the addition works (Work records) by the
    library's writer; with folder, their menu folder too (shared: it keeps the works other scripts put there;
    folder_order: the key its works are sorted by)."""
    write_work_rows(works, CATEGORY, folder, folder_title, shared_folder=shared, folder_order=folder_order)


def record(work_id, template, title, description, voice, level):
    """An addition work as the library's record: pattern id work_id_1, template under Common/NumberAddition
    (None for a work that is a row of a kind)."""
    return Work(work_id, f"{work_id}_1", f"Common/NumberAddition/{template}.template.json" if template else None, title, description, voice, level)


def stored_levels():
    """The catalogue's level of each work (a work keeps the level its row has unless level() says otherwise),
    and the catalogue's first addition row's for a new one."""
    rows = load(MASTER / "work.json")["m_all"]
    shape = next(r for r in rows if r["a"] == "number_addition_and_1")
    return lambda work_id: next((r for r in rows if r["a"] == work_id), shape)


def main():
    # Task tables of the one-digit families (the carrying tables are written by hand).
    save(MASTER / "work_number_lack_1.json", {
        "source": "written for this project: the tasks of the how-many-more works; mission n of ten asks totals within ten "
                  "that rise with n, the last three missions mixing them (ids 1-50); no work reads the options",
        "m_all": task_rows(ONE_DIGIT_TOTALS, True)})
    save(MASTER / "work_number_addition_2.json", {
        "source": "written for this project: the tasks of the works that make a given total; mission n of ten asks totals "
                  "from 4 to 10 that rise with n, the last three missions mixing them (ids 1-50)",
        "m_all": task_rows(MAKE_TOTALS, False)})
    save(MASTER / "work_number_addition_zero_1.json", {
        "source": "written for this project: the tasks of the works that add zero; mission n of ten asks totals from 1 to 9 "
                  "that rise with n, the last three missions mixing them (ids 1-50)",
        "m_all": task_rows(ZERO_TOTALS, False)})
    # Only the stored fields; the content build works out the rest.
    zero_problems = [(0, 0)] + [p for t in range(1, 11) for p in ((0, t), (t, 0))]
    save(MASTER / "work_number_addition_zero_pattern.json", {
        "source": "written for this project: the additions within ten with a part of 0 (0 + 0, then 0 + n and n + 0 by sum); "
                  "rows as in work_number_addition_1_pattern",
        "m_all": [{"a": left, "b": right, "c": left + right} for left, right in zero_problems]})

    save(MASTER / "work_number_addition_of_ten_1.json", {
        "source": "written for this project: the tasks of the works that make ten; every task asks ten (ids 1-50)",
        "m_all": task_rows([[10]] * 10, False)})
    save(MASTER / "work_number_addition_of_ten_and.json", {
        "source": "written for this project: the tasks of the works that show ten and some more; mission n of ten asks "
                  "five totals from 11 to 19 that rise with n, the sixth and seventh odd and even totals, the last three "
                  "mixing them (ids 1-50)",
        "m_all": task_rows(TEN_AND_TOTALS, False)})

    save(MASTER / "work_number_addition_up_to_twenty.json", {
        "source": "written for this project: the tasks of the works up to twenty; pattern ids are totals; mission n of ten "
                  "asks totals from 12 to 19 that rise with n, the last four missions mixing them (ids 1-50)",
        "m_all": task_rows(TWENTY_TOTALS, False)})
    shared = load(MASTER / "work_number_addition_1_pattern.json")
    save(MASTER / "work_number_addition_up_to_twenty_pattern.json", {
        "source": "written for this project: the additions of a number from 10 and one from 1 to 9 with a sum up to 20, "
                  "by sum and then by left number; rows as in work_number_addition_1_pattern",
        "m_all": [r for r in shared["m_all"] if r["a"] >= 10 and 1 <= r["b"] <= 9 and r["c"] <= 20]})
    (TEMPLATES / "NumberAdditionUpToTwentyUtils.uptotwenty.json").write_text(
        json.dumps({"m_masterTable": TWENTY_TASKS, "m_patternMasterTable": TWENTY_PROBLEMS}, indent=1) + "\n", encoding="utf-8")

    shipped = [w for w in WORKS if w.work_id in SHIPPED]
    for work in WORKS:
        if not has_template(work):
            (TEMPLATES / f"{work.controller}.template.json").unlink(missing_ok=True)
        else:
            write_template(TEMPLATES / f"{work.controller}.template.json", *template(work))
    write_shared_kinds(addition_kinds.SHARED_KINDS)
    save_rows([w for w in shipped if is_row(w)])

    row_of = stored_levels()
    records = [record(w.work_id, w.controller if has_template(w) else None, w.title, w.description, w.voice, level(w.work_id, w.tables, row_of(w.work_id)))
               for w in shipped]
    in_folder = {w.work_id for w in FORMULA_WORKS + GREATER_WORKS}
    write_works([r for r in records if r.work_id not in in_folder])
    write_works([r for r in records if r.work_id in in_folder], FORMULA_FOLDER, FORMULA_FOLDER_TITLE, shared=True, folder_order=by_number)
    save_own_rows(OWN_ROWS)


if __name__ == "__main__":
    main()
