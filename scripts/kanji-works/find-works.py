#!/usr/bin/env python3
"""Writes the kanji word puzzles: the sort puzzle's task table (Resources/Master/work_kanji_word_sort_puzzle_1.json),
its kind and row (Resources/Work/Rows/moji_kanji_find.json), missions, catalogue row, the folder
kanji_word_puzzle and the voices. Written for this project; rerun after changing it."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, header_voice, load, save, title, Work, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kanji_find.json"
FOLDER = "kanji_word_puzzle"
FOLDER_TITLE = "かんじの\nことば  パズル"
SCRIPT = "scripts/kanji-works/find-works.py"

# The sort puzzle's card row holds four cards at most (the template's m_scales).
MAX_CARDS = 4


def sortable_words():
    """Words of kanji_word with a picture and a voice, one piece per character, two to MAX_CARDS
    characters and an order other than their own, by length then in table order."""
    words = []
    for row in load(MASTER / "kanji_word.json")["m_all"]:
        word, pieces = row["a"], row["c1"]
        if not row["h"] or not row["i"] or len(pieces) != len(word) or not 2 <= len(word) <= MAX_CARDS or len(set(word)) < 2:
            continue
        words.append(word)
    return sorted(words, key=len)


def sort_tasks():
    """Ten tasks: tasks 1-5 share out the words of two characters, 6-8 those of three, 9-10 the longest
    (three and four characters). A mission plays three tasks of the first group, one of each other, so
    no word comes twice in a mission."""
    words = sortable_words()
    two = [w for w in words if len(w) == 2]
    three = [w for w in words if len(w) == 3]
    longer = [w for w in words if len(w) == 4]
    groups = [two[k::5] for k in range(5)] + [three[k::3] for k in range(3)] + [longer[k::2] for k in range(2)]
    if any(not g for g in groups):
        raise SystemExit("too few sortable kanji words")
    return [{"a": task, "b": group} for task, group in enumerate(groups, start=1)]


def sort_missions():
    return [[1 + m % 5, 1 + (m + 1) % 5, 1 + (m + 2) % 5, 6 + m % 3, 9 + m % 2] for m in range(10)]


SORT_TITLE = "もじを  ゆびで  ならべかえて\nえに  あう  <style=em>かんじの  ことば</style>を  つくってね"
SORT_VOICE = header_voice("もじを  ゆびで  ならべかえて  えに  あう  かんじの  ことばを  つくってね")

KINDS = [
    {"kind": "KanjiWordSortPuzzle1", "comment": "A picture and its kanji word's characters with their readings on sort puzzle cards, slid into order.",
     "template": "Work/KanjiWordSortPuzzle1", "tables": {"tasks": "WorkKanjiWordSortPuzzle1Master"}},
]


def rows():
    return [{"id": "kanji_word_sort_puzzle_1_1", "name": "KanjiWordSortPuzzle1Controller", "kind": "KanjiWordSortPuzzle1",
             "tables": {"tasks": "Master/work_kanji_word_sort_puzzle_1"},
             "title": title(SORT_TITLE, SORT_VOICE)}]


WORKS = [
    Work("kanji_word_sort_puzzle_1", "kanji_word_sort_puzzle_1_1", None, "かんじの  ことばを\nならべよう", "カードを  ならべかえて  えに  あう  かんじの  ことばを  つくろう",
     1500, 3, sort_missions()),
]


if __name__ == "__main__":
    save(MASTER / "work_kanji_word_sort_puzzle_1.json",
         {"source": f"written for this project by {SCRIPT}: the kanji words of each sort puzzle task", "m_all": sort_tasks()})
    write_kind_rows(ROWS_FILE, f"The kanji word puzzles, written by {SCRIPT}: a kind of their own each; each reads its task table.",
                    KINDS, rows())
    write_work_rows(WORKS, "かんじ", FOLDER, FOLDER_TITLE, shared_folder=True)
