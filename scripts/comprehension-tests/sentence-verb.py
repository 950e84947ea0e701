#!/usr/bin/env python3
"""The verb sentence test: the verb that ends a sentence under its picture, over the sentence work's verb
table. Writes its level table, its levels and folder in the test catalogue,
its title voices, its level rows and kinds, and its question, result-cell and dialog templates (sentence_word.py)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import sentence_word  # noqa: E402
from sentence_word import Family, Title, load  # noqa: E402

FAMILY = Family(
    id="sentence_verb",
    prefix="SentenceVerb",
    what="verb",
    source="verb",
    # The two words with their particles, the framed verb.
    labels=["Words", "Word"],
    # The verb and two wrong verbs; five questions of two cards take the ten rows.
    choices={1: 3, 2: 3, 4: 2, 5: 2},
    titles={
        1: Title("<style=em>□</style> に  はいる  <style=em>うごきの  ことば</style>を  えらんでね", 130),
        2: Title("<style=em>うごきの  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 131),
        4: Title("<style=em>うごきの  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 131),
    },
    folder="うごきの  ことば\nぶんの  テスト",
)


def main():
    # A wrong verb equal to the verb is no wrong verb (as the row reads them); any of the rest may be written against.
    rows = []
    for r in load(FAMILY.patterns)["m_all"]:
        wrongs = [v for v in r["i"] if v != r["h"]]
        rows.append({"id": r["a"], "word": r["h"], "wrongs": wrongs, "write_wrongs": wrongs})
    sentence_word.write_family(FAMILY, rows)


if __name__ == "__main__":
    main()
