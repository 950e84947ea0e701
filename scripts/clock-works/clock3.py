#!/usr/bin/env python3
"""Writes the basic clock works: their pattern rows, missions, catalogue rows, menu folder and title
voices. These works have no task table: a task follows from its task id and number. Run again after
editing the lists below; rows of these works are replaced, everything else in the tables is kept. Then
run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/clock-works/clock3.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import write_work_rows  # noqa: E402

BASIC_FOLDER = "clock_works_3"
BASIC_FOLDER_TITLE = "とけいを\nしろう"

# (work id, pattern id, template, title, description, voice number, level)
BASIC_WORKS = [
    ("clock_basic_1", "clock_basic_1_1", "ClockBasic1.template.json", "とけいを\nみつけよう",
     "いろいろな  ものの  なかから  とけいを  えらぼう", 850, 1),
    ("clock_basic_2", "clock_basic_2_1", "ClockBasic2.template.json", "すうじの\nならび",
     "すうじが  ただしく  ならんだ  とけいを  えらぼう", 851, 2),
    ("clock_basic_3", "clock_basic_3_1", "ClockBasic3.template.json", "ただしい\nとけい",
     "おかしな  ところの  ない  とけいを  えらぼう", 852, 2),
    ("clock_basic_4", "clock_basic_4_1", "ClockBasic4.template.json", "かくれた\nすうじ",
     "まるに  はいる  とけいの  すうじを  えらぼう", 853, 2),
    ("clock_basic_5", "clock_basic_5_1", "ClockBasic5.template.json", "はりの\nうごき",
     "はりが  ただしく  うごく  とけいを  えらぼう", 854, 3),
]
# The header voices these screens speak.
HEADER_VOICES = {
    "work_header_2/011_work_header_2": "ただしい  とけいは  どちらかな？",
    "work_header_2/012_work_header_2": "まるに  はいる  すうじを  えらんでね",
    "work_header_2/016_work_header_2": "とけいを  えらんでね",
    "work_header_2/017_work_header_2": "はりの  うごきが  ただしい  とけいは  どちらかな？",
}


def main():
    write_work_rows(BASIC_WORKS, "とけい", BASIC_FOLDER, BASIC_FOLDER_TITLE, HEADER_VOICES)


if __name__ == "__main__":
    main()
