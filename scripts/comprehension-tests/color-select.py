#!/usr/bin/env python3
"""The colour name test: name the colours of the colour pictures (Master/color_sprite). Writes its level
table (the colours each level asks), its pattern table (the colours easily taken for each), its levels and
folder in the test catalogue, its title voices and its question, result-cell and dialog templates on the
picture-choice core."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from work_rows import MASTER, load, save  # noqa: E402
import picture_choice  # noqa: E402

FAMILY = "color_select"
PREFIX = "ColorSelect"
LEVELS_TABLE = MASTER / "comprehension_test_color_select_1.json"
PATTERNS_TABLE = MASTER / "comprehension_test_color_select_1_pattern.json"

LEVELS = (1, 2, 5)
CHOICES = {1: 3, 2: 3, 5: 2}
# CommonSpriteColorType: 1 あか 2 みどり 3 あお 4 きいろ 5 オレンジ 6 きみどり 7 みずいろ 8 むらさき 9 くろ 10 ピンク
# 11 ちゃいろ 12 はいいろ. Each colour with the colours a child may take for it.
CONFUSED = {1: [5, 10, 11, 8], 2: [6, 7, 3], 3: [7, 8, 2], 4: [5, 6, 11], 5: [1, 4, 11], 6: [2, 4, 7], 7: [3, 2, 6], 8: [10, 3, 1],
            9: [12, 11, 3], 10: [1, 8, 5], 11: [5, 9, 1], 12: [9, 11, 8]}
COLORS = sorted(CONFUSED)
# (shown title, header voice, its words as spoken): は is said わ.
TITLE_1_TWO = picture_choice.Title("「{word}」は  <style=em>どちら</style>  かな", 106, "わ  どちら  かな")
TITLE_1_MANY = picture_choice.Title("「{word}」は  <style=em>どれ</style>かな", 20, "わ  どれかな")
TITLE_2 = picture_choice.Title("えに  あう  <style=em>いろの  なまえ</style>を  えらんでね", 51, "えに  あう  いろの  なまえを  えらんでね")
TITLE_5 = picture_choice.Title("<style=em>いろの  なまえ</style>が  <style=em>ただしい</style>  ものは  <style=em>どちら</style>  かな", 52,
           "いろの  なまえが  ただしい  ものわ  どちら  かな")
FOLDER_NAME = "いろの  なまえ\nテスト"
# The core's switches: level 1 names the colour in its own colour and reads the tapped picture right or
# wrong; levels 2 and 5 paint the buttons in the colours' own.
OPTIONS = {1: {"m_speakTappedAlways": True, "m_emphasiseWord": False},
           2: {"m_markRed": False, "m_shakeWrongButton": True, "m_colorByItem": True},
           5: {"m_colorMode": "item", "m_markRed": False, "m_tweenEveryPicture": False}}


def check(levels):
    pictures = {row["a"] for row in load(MASTER / "color_sprite.json")["m_all"]}
    for level in levels:
        for color in level["c"]:
            confused = [c for c in CONFUSED[color] if c != color and c in level["c"]]
            if color not in pictures or any(c not in pictures for c in CONFUSED[color]) or len(confused) < level["b"] - 1:
                raise SystemExit(f"{PATTERNS_TABLE.name}: {color}: a colour without a picture, or too few colours taken for it")


def main():
    levels = [{"a": f"{FAMILY}_{n}", "b": CHOICES[n], "c": COLORS} for n in LEVELS]
    check(levels)
    save(PATTERNS_TABLE, {"source": "written for this project: each colour of the colour name test with the colours easily taken for it",
                          "m_all": [{"a": color, "b": CONFUSED[color]} for color in COLORS]})
    creator = picture_choice.creator_node(f"{PREFIX}SetupDataCreator1", {"m_masterTable": f"Master/{LEVELS_TABLE.stem}",
                                                                          "m_patternMasterTable": f"Master/{PATTERNS_TABLE.stem}"})
    picture_choice.write_family(picture_choice.Family(
        family=FAMILY, prefix=PREFIX, script="color-select.py",
        level_table=LEVELS_TABLE,
        level_source="written for this project: the colours and choice counts of the colour name test's levels",
        level_rows=levels, folder_name=FOLDER_NAME,
        one_two=TITLE_1_TWO, one_many=TITLE_1_MANY, two=TITLE_2, five=TITLE_5,
        creators={n: creator for n in LEVELS},
        options=OPTIONS, single=True))


if __name__ == "__main__":
    main()
