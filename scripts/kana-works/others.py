#!/usr/bin/env python3
"""Writes the name sort puzzle (in the folder of the kana core works) and the long vowel works: their
task rows, pattern rows, missions, catalogue rows, menu folders and title voices. Run again after
editing the lists below; rows of these works are replaced, everything else in the tables is kept.
Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/others.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, save, write_work_rows  # noqa: E402

KANA_FOLDER = "kana_core_works"
KANA_FOLDER_TITLE = "ひらがなで\nあそぼう"

# The sort puzzle by mission 1 to 10: name length and whether the scramble only swaps neighbours.
SORT_MISSIONS = [(2, True), (2, True), (3, True), (3, True), (3, False), (3, False), (4, True), (4, True), (4, False), (5, False)]
HIRAGANA = 1

# (work id, pattern id, template, title, description, voice number, level)
SORT_WORKS = [
    ("character_name_sort_puzzle_1", "character_name_sort_puzzle_1_1", "CharacterNameSortPuzzle1.template.json", "なまえを\nならべよう",
     "ひらがなの  カードを  ならべかえて  えの  なまえを  つくろう", 870, 2),
]


LONG_VOWEL_FOLDER = "kana_long_vowel"
LONG_VOWEL_FOLDER_TITLE = "のばす\nおと"
# Pictures whose name has a long vowel written with a kana, six kana at most (the gap screen's row);
# the first missions ask the names of four kana at most.
LONG_VOWEL_SHORT = ["4", "22", "37", "39", "44", "49", "104", "112", "122", "154", "171", "183", "192", "203"]
LONG_VOWEL_LONG = ["47", "80", "92", "99", "121", "131", "132", "193", "217", "221", "228"]
LONG_VOWEL_WORKS = [
    ("long_vowel_select_1", "long_vowel_select_1_1", "LongVowelSelect1.template.json", "のばす  おとの\nひらがな",
     "なまえに  あう  ひらがなを  うごかして  いれよう", 871, 3),
    ("long_vowel_select_2", "long_vowel_select_2_1", "LongVowelSelect2.template.json", "ただしい\nかきかた",
     "えと  ただしく  かいた  なまえを  せんで  つなごう", 872, 3),
]


LONG_VOWEL_HEADER_VOICES = {
    "work_header/212_work_header": "なまえに  あう  ひらがなを  うごかしてね",
    "work_header/216_work_header": "ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね",
}


def long_vowel_rows():
    rows = []
    for mission in range(1, 11):
        ids = LONG_VOWEL_SHORT if mission <= 5 else LONG_VOWEL_SHORT + LONG_VOWEL_LONG
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": ids})
    return {"source": "written for this project: the pictures of the long vowel works, one row per task of each mission", "m_all": rows}


SORT_HEADER_VOICES = {
    "work_header_2/550_work_header_2": "ひらがなを  ゆびで  ならべかえて  えに  あう  なまえを  つくってね",
    "work_header_2/551_work_header_2": "カタカナを  ゆびで  ならべかえて  えに  あう  なまえを  つくってね",
}


def sort_rows():
    rows = []
    for mission, (length, is_easy) in enumerate(SORT_MISSIONS, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": HIRAGANA, "c": length, "d": is_easy})
    return {"source": "written for this project: the name sort puzzles, one per task of each mission", "m_all": rows}


def main():
    save(MASTER / "work_character_name_sort_puzzle_1.json", sort_rows())
    write_work_rows(SORT_WORKS, "ひらがな", KANA_FOLDER, KANA_FOLDER_TITLE, extra_voices=SORT_HEADER_VOICES, shared_folder=True)
    save(MASTER / "work_long_vowel_select_2.json", long_vowel_rows())
    write_work_rows(LONG_VOWEL_WORKS, "ひらがな", LONG_VOWEL_FOLDER, LONG_VOWEL_FOLDER_TITLE, extra_voices=LONG_VOWEL_HEADER_VOICES)


if __name__ == "__main__":
    main()
