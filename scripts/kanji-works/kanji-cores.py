#!/usr/bin/env python3
"""Writes Resources/Work/Rows/moji_kanji_cores.json: the kanji cores that kanji works drive, as kinds
without rows of their own. A driver picks the task's kanji and words from its row and hands them over."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import write_kind_rows  # noqa: E402

ROWS_FILE = "moji_kanji_cores.json"
COMMENT = """The kanji cores that kanji works drive: kinds without rows of their own. Written by
scripts/kanji-works/kanji-cores.py."""
KINDS = [
    {"kind": "KanjiCore2", "comment": "A word's hidden kanji traced under its picture; the driver sets the title.",
     "template": "Work/Common/KanjiCore2/KanjiCore2"},
]

if __name__ == "__main__":
    write_kind_rows(ROWS_FILE, COMMENT, KINDS, [])
