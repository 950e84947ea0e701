#!/usr/bin/env python3
"""The thing works: a picture joined to its own name beside another thing's name of the same length.
Writes their task tables, their kinds and rows (Resources/Work/Rows/chie_thing.json) and, through
scripts/work_rows.py, their missions, catalogue, folder and title-voice rows.

    scripts/thinking-works/thing-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/thing-works.py"
ROWS_FILE = "chie_thing.json"
ROWS_COMMENT = """The thing works, each a row of its own controller: the kind names the tables the controller reads.
Written by scripts/thinking-works/thing-works.py."""

FOLDER = "thinking_things"
FOLDER_TITLE = "ものの\nなまえ"

# Picture categories of the catalogue.
ANIMALS, SEA, FRUIT, VEGETABLES, FOODS, VEHICLES, THINGS = 1, 3, 5, 6, 4, 8, 9

# Choose the name: per mission (categories, name lengths, katakana). Short hiragana names of animals
# first, longer names and more categories later, katakana in the last four missions.
SELECT_NAME_MISSIONS = [
    ([ANIMALS], [2], False),
    ([ANIMALS, SEA], [3], False),
    ([FRUIT, VEGETABLES, THINGS], [3], False),
    ([ANIMALS, THINGS], [4], False),
    ([ANIMALS, SEA, FRUIT, VEGETABLES, THINGS], [2, 3], False),
    ([FOODS, VEGETABLES, VEHICLES, THINGS], [4, 5], False),
    ([FOODS, VEHICLES], [4], True),
    ([FOODS, FRUIT, VEHICLES], [3], True),
    ([FOODS, VEHICLES], [5, 6], True),
    ([ANIMALS, FOODS, FRUIT, VEHICLES, THINGS], [3, 4, 5], True),
]

KINDS = [
    {"kind": "WisdomSelectName1", "comment": "The drag-connect core: a picture of the task row's categories joined to its own name beside "
     "another thing's name of the same length.", "template": "Work/WisdomSelectName1",
     "tables": {"tasks": "the categories, name lengths and script of each task (WorkWisdomSelectName1Master)"}},
]
ROWS = [
    {"id": "wisdom_select_name_1_1", "name": "WisdomSelectName1Controller", "kind": "WisdomSelectName1",
     "tables": {"tasks": "Master/work_wisdom_select_name_1"}},
]

# (work id, pattern id, template (None: a work row), title, description, voice number (None: numbered), level)
WORKS = [
    ("wisdom_select_name_1", "wisdom_select_name_1_1", None, "なまえを\nえらぼう",
     "えと  おなじ  なまえを  せんで  つなごう", None, 2),
]


def select_name_tasks():
    return [{"a": task_id, "b": categories, "c": lengths, "d": katakana}
            for mission, (categories, lengths, katakana) in enumerate(SELECT_NAME_MISSIONS, start=1) for task_id in task_ids(mission)]


def main():
    save(MASTER / "work_wisdom_select_name_1.json",
         {"source": SOURCE + ": choose-the-name tasks, longer names and more kinds of things mission by mission", "m_all": select_name_tasks()})
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    write_kind_rows(ROWS_FILE, ROWS_COMMENT, KINDS, ROWS)


if __name__ == "__main__":
    main()
