#!/usr/bin/env python3
"""The shape name test: name the shapes of the shape pictures (Master/shape_sprite). Writes its level table
(the shapes each level asks), its levels and folder in the test catalogue, its title voices and its
question, result-cell and dialog templates on the picture-choice core."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load  # noqa: E402
import picture_choice  # noqa: E402

FAMILY = "shape_select"
PREFIX = "ShapeSelect"
LEVELS_TABLE = MASTER / "comprehension_test_shape_select_1.json"

LEVELS = (1, 2, 5)
CHOICES = {1: 3, 2: 3, 5: 2}
# The shapes of ShapeType: まる, さんかく, しかく, ほし, ハート.
SHAPES = [1, 2, 3, 4, 5]
# (shown title, header voice, its words as spoken): は is said わ.
TITLE_1_TWO = picture_choice.Title("「{word}」は  <style=em>どちら</style>  かな", 106, "わ  どちら  かな")
TITLE_1_MANY = picture_choice.Title("「{word}」は  <style=em>どれ</style>かな", 20, "わ  どれかな")
TITLE_2 = picture_choice.Title("えに  あう  <style=em>かたちの  なまえ</style>を  えらんでね", 55, "えに  あう  かたちの  なまえを  えらんでね")
TITLE_5 = picture_choice.Title("<style=em>かたちの  なまえ</style>が\n<style=em>ただしい</style>  ものは  <style=em>どちら</style>  かな", 56,
           "かたちの  なまえが  ただしい  ものわ  どちら  かな")
FOLDER_NAME = "かたちの  なまえ\nテスト"
# The core's switches: level 1 reads the tapped shape right or wrong; level 2 paints its buttons in random
# strong colours, level 5 in the shapes' own.
OPTIONS = {1: {"m_speakTappedAlways": True},
           2: {"m_markRed": False, "m_shakeWrongButton": True, "m_colorAtRandom": True},
           5: {"m_colorMode": "item", "m_markRed": False, "m_tweenEveryPicture": False}}


def check(levels):
    pictures = {row["b"] for row in load(MASTER / "shape_sprite.json")["m_all"]}
    for level in levels:
        if len(set(level["c"])) < 2 or any(shape not in pictures for shape in level["c"]):
            raise SystemExit(f"{LEVELS_TABLE.name}: {level['a']}: fewer than two shapes, or a shape without a picture")


def main():
    levels = [{"a": f"{FAMILY}_{n}", "b": CHOICES[n], "c": SHAPES} for n in LEVELS]
    check(levels)
    creator = picture_choice.creator_node(f"{PREFIX}SetupDataCreator1", {"m_masterTable": f"Master/{LEVELS_TABLE.stem}"})
    picture_choice.write_family(picture_choice.Family(
        family=FAMILY, prefix=PREFIX, script="shape-select.py",
        level_table=LEVELS_TABLE,
        level_source="written for this project: the shapes and choice counts of the shape name test's levels",
        level_rows=levels, folder_name=FOLDER_NAME,
        one_two=TITLE_1_TWO, one_many=TITLE_1_MANY, two=TITLE_2, five=TITLE_5,
        creators={n: creator for n in LEVELS},
        options=OPTIONS, single=True))


if __name__ == "__main__":
    main()
