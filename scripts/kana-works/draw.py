#!/usr/bin/env python3
"""Writes the work rows of the kana writing works (write with the model, fill the name's circle) to
Resources/Work/Rows/moji_kana_draw.json and drops their pattern rows; their missions and catalogue rows
are kept as they are. Then run `master_content_build Resources`.

    scripts/kana-works/draw.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, load, replace_rows, save, write_kind_rows  # noqa: E402

ROWS_FILE = "moji_kana_draw.json"

KINDS = [
    {"kind": "DrawCharacterCore", "comment": "A kana written by hand beside its stroke-order model: the kana of the row's script whose "
                                             "number is the task id (1 is あ or ア), told apart from every other plain kana of that script.",
     "template": "Work/Common/DrawCharacterCore/DrawCharacterCore",
     "params": {"script": {"type": "choice", "choices": ["hiragana", "katakana"]}},
     "title": {"values": ["kana"]}},
    {"kind": "DrawCharacterFillCharacter", "comment": "A kana of the task row written into the circle of a picture's name, among two more "
                                                      "of its kana row.",
     "template": "Work/DrawCharacterFillCharacter", "tables": {"tasks": "WorkDrawCharacterFillCharacterMaster"}},
]

MODEL_TITLE = {"text": "おてほんを  みながら  「{kana|em}」を  かいてみよう",
               "voices": [header_voice("おてほんを  みながら", "work_header"), "{kana}", header_voice("を  かいてみよう", "work_header")]}

# The fill work's title is its core's, by the kana's script (moji_kana_cores.json).
ROWS = [
    {"id": "draw_hiragana_1", "name": "DrawHiraganaController", "kind": "DrawCharacterCore", "params": {"script": "hiragana"},
     "title": MODEL_TITLE},
    {"id": "draw_katakana_sample_1", "name": "DrawKatakanaSampleController", "kind": "DrawCharacterCore", "params": {"script": "katakana"},
     "title": MODEL_TITLE},
    {"id": "draw_character_fill_character_1", "name": "DrawCharacterFillCharacterController", "kind": "DrawCharacterFillCharacter",
     "tables": {"tasks": "Master/work_draw_character_fill_character"}},
]


def main():
    write_kind_rows(ROWS_FILE, "The kana writing works, written by scripts/kana-works/draw.py: the write-with-model works are rows of\n"
                    "the model core, the fill-the-name work the kind of its own row.", KINDS, ROWS)
    patterns = load(MASTER / "work_pattern.json")
    replace_rows(patterns, "a", [], {r["id"] for r in ROWS})
    save(MASTER / "work_pattern.json", patterns)


if __name__ == "__main__":
    main()
