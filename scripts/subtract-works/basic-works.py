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


def main():
    # Only the stored fields; the content build works out the formula texts and voices.
    worklib.save_table("work_number_subtract_1_pattern",
                       "written for this project: every subtraction with a left number from 0 to 20 and a right number "
                       "from 0 to the left number, by left number and then right number",
                       [{"a": left, "b": right, "c": result} for left, right, result in worklib.subtract_facts()])


if __name__ == "__main__":
    main()
