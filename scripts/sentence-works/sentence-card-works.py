#!/usr/bin/env python3
"""Writes the word problems answered by dragging number cards into the formula: their task tables, the
subtraction problems they draw from, the task templates of the three card screens, their work rows
(Resources/Work/Rows/number_sentence_card.json), their catalogue, mission and title-voice rows, and
their places in the word-problem folders (through scripts/sentence-works/sentence-works.py). Run again
after editing the tables below; rows of these works are replaced, everything else is kept.

    scripts/sentence-works/sentence-card-works.py
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows as wr  # noqa: E402

sentence = wr.script_module(wr.ROOT / "scripts/sentence-works/sentence-works.py")

MASTER = wr.MASTER
TEMPLATES = wr.ROOT / "Resources/Work/Common/NumberAdditionSubtractSentence"

# Both operands from 1 on every card screen: the three-box screen cannot take an addend 0, and a story
# of 0 things told or taken means nothing to a child. A subtraction also keeps a result from 1, so its
# two operand cards always differ and a card dropped on the other box is a real mistake.
ADDITION_PROBLEMS = "Master/work_number_addition_no_zero_pattern"
SUBTRACTION_PROBLEMS_NAME = "work_number_subtract_sentence_card_pattern"
SUBTRACTION_PROBLEMS = f"Master/{SUBTRACTION_PROBLEMS_NAME}"

# Totals (addition) or left numbers (subtraction) by mission, rising, the last two missions mixing them.
# The addition problems hold totals 2 to 10; the subtraction problems left numbers 2 to 10.
RISING = [[2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [5, 6, 7, 8, 9, 10], [2, 3, 4, 5, 6, 7, 8, 9, 10]]
# Which operand the one-box screen hides, by mission: the second first (the story's first amount stays
# in view), then the first, then either.
HIDE_BY_MISSION = [[1]] * 4 + [[0]] * 3 + [[0, 1]] * 3
NO_HIDE = [[]] * 10
