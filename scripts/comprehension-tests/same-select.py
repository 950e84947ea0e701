#!/usr/bin/env python3
"""The same-object choice test: is it the very same picture? Writes its pattern table (the look-alike pattern
pictures one question sets against each other: one object in one colour set, in each of its patterns), its
level table, its levels and folder in the test catalogue, its title voices and its question and
result-cell templates (same_or_different.py)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(1, str(Path(__file__).resolve().parent.parent))
import pattern_picture_names  # noqa: E402
import same_or_different  # noqa: E402
from same_or_different import MASTER, load  # noqa: E402

FAMILY = same_or_different.Family(
    id="same_select",
    prefix="SameSelect",
    script="same-select.py",
    source="same_object",
    levels=MASTER / "comprehension_test_same_select_level.json",
    patterns=MASTER / "comprehension_test_same_select_1_pattern.json",
    titles={
        1: ("<style=em>おなじ  もの</style>  かな", 74),
        2: ("<style=em>みほん</style>と  <style=em>おなじ  もの</style>を  えらんでね", 73),
        3: ("ひとつだけ  <style=em>ちがう  もの</style>を\nえらんでね", 75),
        4: ("<style=em>すべて  おなじ  もの</style>  かな", 76),
        5: ("<style=em>おなじ  もの</style>で  <style=em>あつまって</style>  いるのは\n<style=em>どちら</style>  かな", 87),
    },
    folder="おなじ  ものの\nテスト",
)
PICTURES = MASTER / "pattern_sprite.json"


def patterns():
    """One pattern per object and colour set: its pictures in table order, plain one included."""
    groups = {}
    for row in load(PICTURES)["m_all"]:
        if row["c"] == "ignore":
            continue
        groups.setdefault((row["b"], pattern_picture_names.colour_set(row["e"])), []).append(row["a"])
    return [{"a": n, "b": ids} for n, ids in enumerate((ids for ids in groups.values() if len(ids) >= 2), start=1)]


def main():
    same_or_different.write_tables(FAMILY, patterns(), "one object in one colour set, in each of its patterns",
                                   "the patterns each level of the same-object choice test draws from")
    same_or_different.write_family(FAMILY)


if __name__ == "__main__":
    main()
