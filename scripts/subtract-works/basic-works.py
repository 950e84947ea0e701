#!/usr/bin/env python3
"""Writes the shared subtraction problems and the rows of the picture, difference, within-ten and
less-than subtraction works. Run again after editing; rows of other works are kept.

    scripts/subtract-works/basic-works.py
"""
import importlib.util
from pathlib import Path

_spec = importlib.util.spec_from_file_location("worklib", Path(__file__).with_name("worklib.py"))
worklib = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(worklib)


# The picture subtraction screen: per mission (results, first numbers), rising with the mission; the screen
# takes firsts and taken amounts from 1 to 9, so every pair here admits at least two facts.
PICTURE_TASKS = [([0, 1, 2], [2, 3, 4]), ([1, 2, 3], [3, 4, 5]), ([1, 2, 3, 4], [4, 5, 6]), ([2, 3, 4], [5, 6, 7]),
                 ([2, 3, 4, 5], [6, 7, 8]), ([3, 4, 5, 6], [7, 8, 9]), ([0, 1, 2, 3, 4, 5], [5, 6, 7]),
                 ([1, 2, 3, 4, 5, 6, 7, 8], [6, 7, 8, 9]), (list(range(9)), list(range(2, 10))), (list(range(9)), list(range(1, 10)))]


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


if __name__ == "__main__":
    main()
