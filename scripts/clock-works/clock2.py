#!/usr/bin/env python3
"""Writes the digital clock works and the other clock works of the folder clock_works_2: their pattern
rows, missions, catalogue rows, menu folder and title voices (the hour and minute task rows they share
are written by add-works.py). Run again after editing the lists below; rows of these works are
replaced, everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/clock-works/clock2.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import write_work_rows  # noqa: E402

FOLDER = "clock_works_2"
FOLDER_TITLE = "いろいろな\nとけい"

# (work id, pattern id, template, title, description, voice number, level)
WORKS = [
    ("clock_digital_1", "clock_digital_1_1", "ClockDigital1.template.json", "デジタルを\nきこう",
     "デジタル  どけいに  さわって  なんじか  きいてみよう", 830, 2),
    ("clock_minute_digital_1", "clock_minute_digital_1_1", "ClockMinuteDigital1.template.json", "デジタルの\nなんぷん",
     "デジタル  どけいに  さわって  なんじ  なんぷんか  きいてみよう", 831, 3),
    ("clock_digital_2", "clock_digital_2_1", "ClockDigital2.template.json", "なんじの\nデジタル",
     "いわれた  じかんの  デジタル  どけいを  みつけよう", 832, 3),
    ("clock_minute_digital_2", "clock_minute_digital_2_1", "ClockMinuteDigital2.template.json", "なんぷんの\nデジタル",
     "いわれた  なんじ  なんぷんの  デジタル  どけいを  みつけよう", 833, 4),
    ("clock_digital_3", "clock_digital_3_1", "ClockDigital3.template.json", "おなじ\nじかん",
     "とけいと  おなじ  じかんの  デジタル  どけいを  えらぼう", 834, 3),
    ("clock_minute_digital_3", "clock_minute_digital_3_1", "ClockMinuteDigital3.template.json", "おなじ\nなんぷん",
     "とけいと  おなじ  なんじ  なんぷんの  デジタル  どけいを  えらぼう", 835, 4),
]

# The header voices these screens speak.
HEADER_VOICES = {
    "work_header_2/022_work_header_2": "なんじ  かな？  デジタル  どけいを  えらんでね",
    "work_header_2/023_work_header_2": "なんじ  はん  かな？  デジタル  どけいを  えらんでね",
    "work_header_2/026_work_header_2": "なんじ  なんぷん  かな？  デジタル  どけいを  えらんでね",
}


def main():
    write_work_rows(WORKS, "とけい", FOLDER, FOLDER_TITLE, HEADER_VOICES)


if __name__ == "__main__":
    main()
