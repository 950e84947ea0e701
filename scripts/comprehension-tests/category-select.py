#!/usr/bin/env python3
"""The category test: which pictures are of one category (the picture catalogue's sub-categories). Writes its
level table, its levels and folder in the test catalogue, its title voices and its question, result-cell and
dialog templates on the picture-choice core. The categories' wrong categories are the catalogue's
(scripts/picture-maker/sub_categories.py)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load  # noqa: E402
import picture_choice  # noqa: E402

FAMILY = "category_select"
PREFIX = "CategorySelect"
LEVELS_TABLE = MASTER / "comprehension_test_category_select_level.json"
CATEGORIES = MASTER / "common_sprite_sub_category.json"

LEVELS = (1, 2, 5)
CHOICES = {1: 3, 2: 3, 5: 3}
# (shown title, header voice, its words as spoken): は of いるのは is said わ.
TITLE_1_TWO = picture_choice.Title("が\n<style=em>あつまって</style>  いるのは  <style=em>どちら</style>  かな", 148, "が  あつまって  いるのわ  どちら  かな")
TITLE_1_MANY = picture_choice.Title("が\n<style=em>あつまって</style>  いるのは  <style=em>どれ</style>かな", 149, "が  あつまって  いるのわ  どれかな")
TITLE_2 = picture_choice.Title("えに  あう  <style=em>ぶん</style>を  えらんでね", 147, "えに  あう  ぶんを  えらんでね")
TITLE_5 = picture_choice.Title("えと  ぶんの  <style=em>くみあわせ</style>が\n<style=em>ただしい</style>  ものを  えらんでね", 132, "えと  ぶんの  くみあわせが  ただしい  ものを  えらんでね")
FOLDER_NAME = "なかまの  テスト"


def creator(level):
    number = 5 if level == 5 else 1
    return picture_choice.creator_node(f"{PREFIX}SetupDataCreator{number}", {"m_masterTable": f"Master/{LEVELS_TABLE.stem}",
                                                                             "m_patternMasterTable": f"Master/{CATEGORIES.stem}"})


def check(categories, levels):
    by_id = {row["a"]: row for row in categories}
    for level in levels:
        for pattern in level["c"]:
            row = by_id[int(pattern)]
            wrong = [i for i in dict.fromkeys(row["k"]) if i != row["a"]]
            if row["a"] in row["k"] or any(i not in by_id for i in row["k"]):
                raise SystemExit(f"{CATEGORIES.name}: {row['a']}: a wrong category is itself or unknown")
            if len(wrong) < level["b"] - 1:
                raise SystemExit(f"{CATEGORIES.name}: {row['a']}: fewer wrong categories than {level['a']} needs")
        if len(level["c"]) < level["b"]:
            raise SystemExit(f"{LEVELS_TABLE.name}: {level['a']}: fewer categories than choices")


def main():
    # The catalogue's own rows, as its generator (run after this one) writes them.
    categories = work_rows.script_module(ROOT / "scripts/picture-maker/sub_categories.py").group_rows()
    ids = [str(row["a"]) for row in categories]
    levels = [{"a": f"{FAMILY}_{n}", "b": CHOICES[n], "c": ids} for n in LEVELS]
    check(categories, levels)
    picture_choice.write_family(picture_choice.Family(
        family=FAMILY, prefix=PREFIX, script="category-select.py",
        level_table=LEVELS_TABLE,
        level_source="written for this project: the categories and choice counts of the category test's levels",
        level_rows=levels, folder_name=FOLDER_NAME,
        one_two=TITLE_1_TWO.word_first(), one_many=TITLE_1_MANY.word_first(), two=TITLE_2, five=TITLE_5,
        creators={n: creator(n) for n in LEVELS}))


if __name__ == "__main__":
    main()
