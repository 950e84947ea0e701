#!/usr/bin/env python3
"""The sound-word sentence test: a sound or state word asked of a sentence under its picture, over the
sentence work's onomatopoeia table. Writes its level table, its levels and folder in the test catalogue,
its title voices, its level rows and kinds, and its question, result-cell and dialog templates (sentence_word.py)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import sentence_word  # noqa: E402
from sentence_word import Family, Title, load  # noqa: E402

FAMILY = Family(
    id="sentence_onomatopoeia",
    prefix="SentenceOnomatopoeia",
    what="sound-word",
    source="onomatopoeia",
    # The subject with its particle, the framed word, the particle and verb.
    labels=["Subject", "Word", "Rest"],
    # Level 1 and 2 offer the word and both wrong words; five questions of three cards take 15 rows.
    choices={1: 3, 2: 3, 4: 3, 5: 2},
    titles={
        1: Title("<style=em>□</style> に  はいる\n<style=em>おとや  ようすの  ことば</style>を  えらんでね", 133),
        2: Title("<style=em>おとや  ようすの  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 134),
        4: Title("<style=em>おとや  ようすの  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 134),
    },
    folder="おとや  ようすの\nことばの  ぶん  テスト",
)


def main():
    rows = [{"id": r["a"], "word": r["f"], "wrongs": [r["i"], r["j"]], "write_wrongs": [r["i"]]} for r in load(FAMILY.patterns)["m_all"]]
    sentence_word.write_family(FAMILY, rows)


if __name__ == "__main__":
    main()
