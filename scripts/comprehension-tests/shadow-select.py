#!/usr/bin/env python3
"""The shadow choice test: are the shadows one shape? Writes its pairs of catalogue pictures (seeded from the
shadow maze's pairs: two pictures of one kind whose shadows differ), its level table, its levels and folder
in the test catalogue, its title voices and its question and result-cell templates (same_or_different.py,
pictures drawn as shadows)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import same_or_different  # noqa: E402
from same_or_different import MASTER, load  # noqa: E402

FAMILY = same_or_different.Family(
    id="shadow_select",
    prefix="ShadowSelect",
    script="shadow-select.py",
    source="shadow",
    levels=MASTER / "comprehension_test_shadow_select_level.json",
    patterns=MASTER / "comprehension_test_shadow_select_1_pattern.json",
    shadow=True,
    # Catalogue pictures fill their sprites: smaller on the four-picture layout, clear of the header.
    layout_scale=0.5,
    titles={
        1: ("<style=em>かげ</style>は  <style=em>おなじ  かたち</style>  かな", 71),
        2: ("<style=em>みほん</style>と  <style=em>おなじ  かたち</style>の  <style=em>かげ</style>を  えらんでね", 69),
        3: ("<style=em>ちがう  かたち</style>の  <style=em>かげ</style>を  えらんでね", 70),
        4: ("<style=em>すべて  おなじ  かたち</style>の  <style=em>かげ</style>かな", 72),
        5: ("<style=em>おなじ  かたち</style>の  <style=em>かげ</style>で\n<style=em>あつまって</style>  いるのは  <style=em>どちら</style>  かな", 89),
    },
    folder="おなじ  かげの\nテスト",
)
SEED = MASTER / "work_shadow_maze_1_pattern.json"


def pairs():
    """The seed's pairs of two different pictures, numbered afresh; the layout columns are not read here."""
    out = []
    for row in load(SEED)["m_all"]:
        if row["b"] != row["c"]:
            out.append({"a": len(out) + 1, "b": row["b"], "c": row["c"], "d": 1.0, "e": 1.0, "f": 2, "g": 1.0, "h": 2, "a1": [row["b"], row["c"]]})
    return out


def main():
    same_or_different.write_tables(FAMILY, pairs(), "from the shadow maze's pairs: two catalogue pictures of one kind whose shadows differ",
                                   "the pairs each level of the shadow choice test draws from")
    same_or_different.write_family(FAMILY)


if __name__ == "__main__":
    main()
