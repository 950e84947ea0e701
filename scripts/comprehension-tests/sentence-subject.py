#!/usr/bin/env python3
"""The subject sentence test: the subject asked of a sentence under its picture, over the sentence work's
subject table. Writes its level table, its levels and folder in the test catalogue,
its title voices, its level rows and kinds, and its question, result-cell and dialog templates (sentence_word.py)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import sentence_word  # noqa: E402
from sentence_word import Family, Title, load  # noqa: E402

FAMILY = Family(
    id="sentence_subject",
    prefix="SentenceSubject",
    what="subject",
    source="subject",
    # The framed subject, its particle, the verb.
    labels=["Word", "Particle", "Verb"],
    # Two subjects to choose from; five questions of two cards take the ten rows.
    choices={1: 2, 2: 2, 4: 2, 5: 2},
    titles={
        1: Title("<style=em>□</style> に  はいる  <style=em>なまえ</style>を  えらんでね", 138),
        2: Title("<style=em>なまえ</style>が  <style=em>ただしい  ぶん</style>を  えらんでね", 139),
        4: Title("<style=em>ただしい  ぶん</style>を  えらんでね", 158),
    },
    folder="なまえの  ことば\nぶんの  テスト",
)


def main():
    rows = [{"id": r["a"], "word": r["d"], "wrongs": [r["g"]], "write_wrongs": [r["g"]]} for r in load(FAMILY.patterns)["m_all"]]
    sentence_word.write_family(FAMILY, rows)


if __name__ == "__main__":
    main()
