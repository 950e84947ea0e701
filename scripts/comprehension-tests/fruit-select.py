#!/usr/bin/env python3
"""The fruit and vegetable test: name the pictures of the catalogue's fruit and vegetables. Writes its level
table (the pictures each level may ask), its levels and folder in the test catalogue, its title voices and
its question, result-cell and dialog templates on the picture-choice core."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load  # noqa: E402
import picture_choice  # noqa: E402

FAMILY = "fruit_select"
PREFIX = "FruitSelect"
LEVELS_TABLE = MASTER / "comprehension_test_fruit_select_level.json"

LEVELS = (1, 2, 5)
CHOICES = {1: 3, 2: 3, 5: 2}
# The catalogue's picture groups the test asks (scripts/picture-maker/sub_categories.py).
GROUPS = ("くだもの", "やさい")
NAME_LIMIT = 7  # a name of this many characters or more does not fit a button
# (shown title, header voice, its words as spoken): は is said わ.
TITLE_1_TWO = picture_choice.Title("「{word}」は  <style=em>どちら</style>  かな", 106, "わ  どちら  かな")
TITLE_1_MANY = picture_choice.Title("「{word}」は  <style=em>どれ</style>かな", 20, "わ  どれかな")
TITLE_2 = picture_choice.Title("えに  あう  <style=em>なまえ</style>を  えらんでね", 53, "えに  あう  なまえを  えらんでね")
TITLE_5 = picture_choice.Title("<style=em>なまえ</style>が  <style=em>ただしい</style>  ものは  <style=em>どちら</style>  かな", 54, "なまえが  ただしい  ものわ  どちら  かな")
FOLDER_NAME = "くだものと  やさいの\nテスト"
# The core's switches: level 1 reads the tapped picture right or wrong and hides the plate behind a picture
# with its own background; levels 2 and 5 paint the buttons in the items' colours.
OPTIONS = {1: {"m_speakTappedAlways": True, "m_alphaByBackground": True},
           2: {"m_markRed": False, "m_shakeWrongButton": True, "m_colorByItem": True},
           5: {"m_colorMode": "item", "m_markRed": False, "m_tweenEveryPicture": False}}


def pool():
    groups = work_rows.script_module(ROOT / "scripts/picture-maker/sub_categories.py").GROUPS
    pictures = {row["a"]: row for row in load(MASTER / "common_sprite.json")["m_all"]}
    ids = []
    for _, name, _, members in groups:
        if name in GROUPS:
            ids += [str(m) for m in members if str(m) in pictures and str(m) not in ids]
    return ids, pictures


def check(levels, pictures):
    for level in levels:
        fits = {pictures[i]["b"] for i in level["c"] if len(pictures[i]["c"]) < NAME_LIMIT and pictures[i]["m"]}
        if len(fits) < max(level["b"], 5):
            raise SystemExit(f"{LEVELS_TABLE.name}: {level['a']}: too few things to ask")


def main():
    ids, pictures = pool()
    levels = [{"a": f"{FAMILY}_{n}", "b": CHOICES[n], "c": ids} for n in LEVELS]
    check(levels, pictures)
    creator = picture_choice.creator_node(f"{PREFIX}SetupDataCreator1", {"m_masterTable": f"Master/{LEVELS_TABLE.stem}"})
    picture_choice.write_family(picture_choice.Family(
        family=FAMILY, prefix=PREFIX, script="fruit-select.py",
        level_table=LEVELS_TABLE,
        level_source="written for this project: the pictures (catalogue ids) and choice counts of the fruit and vegetable test's levels",
        level_rows=levels, folder_name=FOLDER_NAME,
        one_two=TITLE_1_TWO, one_many=TITLE_1_MANY, two=TITLE_2, five=TITLE_5,
        creators={n: creator for n in LEVELS},
        options=OPTIONS, single=True))


if __name__ == "__main__":
    main()
