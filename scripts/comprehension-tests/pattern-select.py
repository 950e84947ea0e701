#!/usr/bin/env python3
"""The pattern choice test: are the pictures of one pattern? Writes its level table (the sub-pattern ids
each level draws two of), its levels and folder in the test catalogue, its title voices and its question and
result-cell templates (same_or_different.py)."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import same_or_different  # noqa: E402
from same_or_different import MASTER, load, save  # noqa: E402

FAMILY = same_or_different.Family(
    id="pattern_select",
    prefix="PatternSelect",
    script="pattern-select.py",
    source="pattern",
    levels=MASTER / "comprehension_test_pattern_select_1.json",
    titles={
        1: ("<style=em>おなじ  もよう</style>  かな", 78),
        2: ("<style=em>みほん</style>と  <style=em>おなじ  もよう</style>の  ものを  えらんでね", 77),
        3: ("ひとつだけ  <style=em>ちがう  もよう</style>の\nものを  えらんでね", 79),
        4: ("<style=em>すべて  おなじ  もよう</style>の  もの  かな", 80),
        5: ("<style=em>おなじ  もよう</style>で  <style=em>あつまって</style>  いるのは\n<style=em>どちら</style>  かな", 88),
    },
    folder="おなじ  もようの\nテスト",
)
PICTURES = MASTER / "pattern_sprite.json"
MIN_PICTURES = 3


def patterns():
    """Every sub-pattern with enough pictures, in table order: the SubPatternId of the patterned pictures,
    each the family of one pattern (the plain pictures carry none)."""
    counts, kinds = {}, {}
    for row in load(PICTURES)["m_all"]:
        if row["d"] or not row["f"]:
            continue
        counts[row["f"]] = counts.get(row["f"], 0) + 1
        kinds.setdefault(row["f"], set()).add(row["c"])
    mixed = [s for s, k in kinds.items() if len(k) > 1]
    if mixed:
        raise SystemExit(f"{PICTURES.name}: sub-pattern {mixed[0]} holds pictures of the patterns {sorted(kinds[mixed[0]])}")
    return [s for s, n in counts.items() if n >= MIN_PICTURES]


def main():
    found = patterns()
    if len(found) < 2:
        raise SystemExit(f"{PICTURES.name}: fewer than two sub-patterns with {MIN_PICTURES} pictures")
    levels = [{"a": same_or_different.level_id(FAMILY, n), "b": found} for n in same_or_different.LEVELS]
    save(FAMILY.levels, {"source": "written for this project by scripts/comprehension-tests/pattern-select.py: the patterns each level of the "
                                      "pattern choice test draws two of (sub-pattern ids)", "m_all": levels})
    same_or_different.write_family(FAMILY)


if __name__ == "__main__":
    main()
