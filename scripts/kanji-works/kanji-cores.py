#!/usr/bin/env python3
"""Writes Resources/Work/Rows/moji_kanji_cores.json: the kanji cores that kanji works drive, as kinds
without rows of their own. A driver picks the task's kanji and words from its row and hands them over."""
import importlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import add_voices, header_voice, title, write_kind_rows  # noqa: E402

ROWS_FILE = "moji_kanji_cores.json"
COMMENT = """The kanji cores that kanji works drive: kinds without rows of their own. Written by
scripts/kanji-works/kanji-cores.py."""
KINDS = [
    {"kind": "KanjiCore2", "comment": "A word's hidden kanji traced under its picture; the driver sets the title.",
     "template": "Work/Common/KanjiCore2/KanjiCore2"},
    {"kind": "KanjiCore3", "comment": "Kanji words joined to their readings by lines; the core sets its title.",
     "template": "Work/Common/KanjiCore3/KanjiCore3",
     "title": {"default": title("<style=em>かんじ</style>と  <style=em>よみかた</style>を  せんで  つなげてね", header_voice("かんじと  よみかたを  せんで  つなげてね"))}},
    {"kind": "KanjiCore5", "comment": "Word pictures joined to their kanji words by lines; the core sets its title.",
     "template": "Work/Common/KanjiCore5/KanjiCore5",
     "title": {"default": title("ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね", header_voice("ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね", "work_header"))}},
]
# The title voices the kinds name, with the texts they speak (scripts/add-content-rows.py voice).
VOICES = {
    "work_header_2/305_work_header_2": "かんじと  よみかたを  せんで  つなげてね",
}



def grouped_kinds():
    """Each group of cores keeps its kinds and voices in a module of its own (cores_*.py beside this
    script), read in name order, so the file comes out the same whichever group changed."""
    kinds, voices = list(KINDS), dict(VOICES)
    for path in sorted(Path(__file__).resolve().parent.glob("cores_*.py")):
        module = importlib.import_module(path.stem)
        kinds += module.KINDS
        voices.update(getattr(module, "VOICES", {}))
    return kinds, voices


if __name__ == "__main__":
    kinds, voices = grouped_kinds()
    write_kind_rows(ROWS_FILE, COMMENT, kinds, [])
    add_voices(voices, replace=False)
