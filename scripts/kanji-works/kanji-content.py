#!/usr/bin/env python3
"""Writes the content the kanji cores and the number kanji works share: the second words of the kanji
that had one word only (numbers 250 on in kanji_word, with their voices), the title voices of the kanji
works, and the wrong kanji that compete with each kanji numeral in the handwriting recognition
(work_kanji_crossword_incorrect_pattern). Rows of these numbers and kanji are replaced, everything else
is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py` (the
words' pictures are its KANJI_WORD_PICTURES).

    scripts/kanji-works/kanji-content.py

Every row is checked here before anything is written, and again by the content tests.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, load, save, script_module  # noqa: E402

PICTURE_MAZES = script_module(ROOT / "scripts/maze-works/kanji-picture-mazes.py")

# (number, word, reading of each character). Kanji of later school years are written in kana, as the
# other words do; each word is one a young child knows and its picture shows it.
SECOND_WORDS = [
    (250, "音がく", ["おん", "", ""]), (251, "貝がら", ["かい", "", ""]), (252, "びょう気", ["", "", "", "き"]),
    (253, "青空", ["あお", "ぞら"]), (254, "口ぶえ", ["くち", "", ""]), (255, "小学校", ["しょう", "がっ", "こう"]),
    (256, "け糸", ["", "いと"]), (257, "すう字", ["", "", "じ"]), (258, "耳たぶ", ["みみ", "", ""]),
    (259, "でん車", ["", "", "しゃ"]), (260, "森林", ["しん", "りん"]), (261, "ゆび先", ["", "", "さき"]),
    (262, "早おき", ["はや", "", ""]), (263, "草花", ["くさ", "ばな"]), (264, "村人", ["むら", "びと"]),
    (265, "男の人", ["おとこ", "", "ひと"]), (266, "竹かご", ["たけ", "", ""]), (267, "てんとう虫", ["", "", "", "", "むし"]),
    (268, "町たんけん", ["まち", "", "", "", ""]), (269, "田うえ", ["た", "", ""]), (270, "お年玉", ["", "とし", "だま"]),
    (271, "八つ", ["やっ", ""]), (272, "文ぼうぐ", ["ぶん", "", "", ""]), (273, "日本", ["に", "ほん"]),
    (274, "名人", ["めい", "じん"]), (275, "夕立", ["ゆう", "だち"]), (276, "力もち", ["ちから", "", ""]),
    (277, "六つ", ["むっ", ""]), (278, "ぞう木林", ["", "", "き", "ばやし"]),
    # Further words of the animal kanji, the only three of the first year: their tasks ask other words.
    (279, "犬ごや", ["いぬ", "", ""]), (280, "虫かご", ["むし", "", ""]), (281, "け虫", ["", "むし"]), (282, "二まい貝", ["に", "", "", "がい"]),
]
SECOND_WORD_NUMBERS = range(250, 300)
# Each of these was in one word only; with the words above it is in two at least.
SECOND_WORD_KANJI = "音貝気空口校糸字耳車森先早草村男竹虫町田年八文本名立力林六"

# The kanji numerals' look-alikes: written by a child's hand, these are what the numeral may be taken
# for, so the recognition weighs them against it. All are kanji the recognition knows.
NUMERAL_LOOK_ALIKES = {
    "一": "二三十", "二": "一三上", "三": "二川王", "四": "口田日", "五": "王正玉", "六": "文大八",
    "七": "十九土", "八": "人入六", "九": "力七十", "十": "千土七", "百": "白日目",
}
LOOK_ALIKE_COUNT = 3


def write_words():
    words = PICTURE_MAZES.replace_words(SECOND_WORD_NUMBERS, SECOND_WORDS)
    for kanji in SECOND_WORD_KANJI:
        holding = [w for w in words if kanji in w]
        if len(holding) < 2:
            raise ValueError(f"{kanji}: in {holding} only")


def write_look_alikes():
    known = {c["character"] for c in load(ROOT / "Resources/StrokeData/strokes.json")["characters"]}
    rows = []
    for kanji, others in NUMERAL_LOOK_ALIKES.items():
        others = list(others)
        if len(others) != LOOK_ALIKE_COUNT or len(set(others)) != len(others) or kanji in others:
            raise ValueError(f"{kanji}: {others} are not {LOOK_ALIKE_COUNT} other kanji")
        if not known.issuperset(others + [kanji]):
            raise ValueError(f"{kanji}: {others} holds a kanji the recognition does not know")
        rows.append({"a": kanji, "b": others})
    table = load(MASTER / "work_kanji_crossword_incorrect_pattern.json")
    table["source"] = "written for this project; the numerals' rows by scripts/kanji-works/kanji-content.py"
    table["m_all"] = [r for r in table["m_all"] if r["a"] not in NUMERAL_LOOK_ALIKES] + rows
    save(MASTER / "work_kanji_crossword_incorrect_pattern.json", table)


def main():
    write_words()
    write_look_alikes()


if __name__ == "__main__":
    main()
