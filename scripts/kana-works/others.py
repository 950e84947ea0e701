#!/usr/bin/env python3
"""Writes the name sort puzzle (in the folder of the kana core works), the long vowel works (cards, lines
and writing), the long vowel and small kana sentence works, the overlapped kana works (picture, every
kana, the written coloured kana) and the find-the-name work: their task
rows, pattern rows, missions, catalogue rows, menu folders and title voices (and the sentences'
voices). Run again after editing the lists below; rows of these works are replaced, everything else
in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/others.py
"""
import sys
from dataclasses import replace
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, Work, load, save, voice, write_kind_rows, write_work_rows  # noqa: E402

KANA_FOLDER = "kana_core_works"
KANA_FOLDER_TITLE = "ひらがなで\nあそぼう"

# The sort puzzle by mission 1 to 10: name length (or the lengths of its five tasks) and whether the
# scramble only swaps neighbours. Two cards have one scramble, the swap, so a mission of two-letter
# names ends on three-letter ones, whose cards move this way or that.
TWO_THEN_THREE = [2, 2, 2, 3, 3]
SORT_MISSIONS = [(TWO_THEN_THREE, True), (TWO_THEN_THREE, True), (3, True), (3, True), (3, False), (3, False), (4, True), (4, True), (4, False),
                 (5, False)]
HIRAGANA = 1

# Work records (voice None: numbered by the library).
SORT_WORKS = [
    Work("character_name_sort_puzzle_1", "character_name_sort_puzzle_1_1", "CharacterNameSortPuzzle1.template.json", "なまえを\nならべよう",
     "ひらがなの  カードを  ならべかえて  えの  なまえを  つくろう", None, 2),
]


LONG_VOWEL_FOLDER = "kana_long_vowel"
LONG_VOWEL_FOLDER_TITLE = "のばす\nおと"
# Pictures whose name has a long vowel written with a kana, six kana at most (the gap screen's row);
# the first missions ask the names of four kana at most.
LONG_VOWEL_SHORT = ["4", "22", "37", "39", "44", "49", "104", "112", "122", "154", "171", "183", "192", "203"]
LONG_VOWEL_LONG = ["47", "80", "92", "99", "121", "131", "132", "193", "217", "221", "228"]
LONG_VOWEL_WORKS = [
    Work("long_vowel_select_1", "long_vowel_select_1_1", "LongVowelSelect1.template.json", "のばす  おとの\nひらがな",
     "なまえに  あう  ひらがなを  うごかして  いれよう", None, 3),
    Work("long_vowel_select_2", "long_vowel_select_2_1", "LongVowelSelect2.template.json", "ただしい\nかきかた",
     "えと  ただしく  かいた  なまえを  せんで  つなごう", None, 3),
    Work("long_vowel_draw_1", "long_vowel_draw_1_1", "LongVowelDraw.template.json", "のばす  おとを\nかこう",
     "なまえの  ○に  はいる  ひらがなを  かいて  いれよう", None, 3),
]




def long_vowel_rows():
    rows = []
    for mission in range(1, 11):
        ids = LONG_VOWEL_SHORT if mission <= 5 else LONG_VOWEL_SHORT + LONG_VOWEL_LONG
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": ids})
    return {"source": "written for this project: the pictures of the long vowel works, one row per task of each mission", "m_all": rows}


SENTENCE_FOLDER = "kana_long_vowel_sentence"
SENTENCE_FOLDER_TITLE = "ただしい\nぶんしょう"
# Sentences of two words (two spaces apart: the tap screen leaves only its one space out), "x" for the deciding kana, the right kana, the wrong one and
# the picture (catalogue id). The right kana is the sentence's category.
SENTENCES = [
    ("おとxさんが  わらう", "う", "お", "221"), ("ぞxが  あるく", "う", "お", "4"), ("ひこxきが  とぶ", "う", "お", "154"),
    ("ぶどxを  たべる", "う", "お", "104"), ("ふxせんが  とんでいく", "う", "お", "183"), ("ほxきで  はく", "う", "お", "203"),
    ("おxかみが  ほえる", "お", "う", "37"), ("こxろぎが  なく", "お", "う", "49"),
    ("おせんべxを  たべる", "い", "え", "99"), ("うでどけxを  つける", "い", "え", "217"),
    ("らxこが  うかぶ", "っ", "つ", "70"), ("ろけxとが  とぶ", "っ", "つ", "163"), ("らxぱを  ふく", "っ", "つ", "186"),
    ("とらxくが  はしる", "っ", "つ", "135"),
    ("でんしxが  はしる", "ゃ", "や", "152"), ("じてんしxに  のる", "ゃ", "や", "156"), ("あかちxんが  ねむる", "ゃ", "や", "225"),
    ("きxうりを  たべる", "ゅ", "ゆ", "122"), ("でんきxうが  ひかる", "ゅ", "ゆ", "193"), ("ぎxうにゅうを  のむ", "ゅ", "ゆ", "80"),
    ("ちxうが  とぶ", "ょ", "よ", "44"), ("ちxこれーとを  たべる", "ょ", "よ", "84"),
]
LONG_VOWELS = "うおい"
SMALL = "っゃゅょ"
# Categories by mission 1 to 10: long vowels first, then small kana, then both.
SENTENCE_MISSIONS = ["う", "う", "おい", LONG_VOWELS, "っ", "ゃゅょ", SMALL, LONG_VOWELS + SMALL, LONG_VOWELS + SMALL, LONG_VOWELS + SMALL]
# The handwriting cannot tell a small kana from its full-size twin: the written work asks long vowels only.
SENTENCE_DRAW_MISSIONS = ["う", "う", "お", "い", "おい", LONG_VOWELS, LONG_VOWELS, LONG_VOWELS, LONG_VOWELS, LONG_VOWELS]
SENTENCE_VOICE = "work_long_vowel_small_character_1/{0:03d}_work_long_vowel_small_character_1"
SENTENCE_WORKS = [
    Work("long_vowel_small_character_1", "long_vowel_small_character_1_1", "LongVowelSmallCharacter1.template.json", "ただしい\nぶんを  えらぼう",
     "ただしく  かいた  ぶんしょうを  えらぼう", None, 3),
    Work("long_vowel_small_character_2", "long_vowel_small_character_2_1", "LongVowelSmallCharacter2.template.json", "まちがいを\nみつけよう",
     "ぶんしょうの  まちがっている  ひらがなを  みつけよう", None, 3),
    Work("long_vowel_small_character_3", "long_vowel_small_character_3_1", "LongVowelSmallCharacter3.template.json", "ぶんの  ひらがなを\nかこう",
     "ぶんしょうの  ○に  はいる  ひらがなを  かこう", None, 3),
]


def sentence_patterns():
    catalogue = {r["a"]: r for r in load(MASTER / "common_sprite.json")["m_all"]}
    rows = []
    for number, (text, correct, incorrect, picture) in enumerate(SENTENCES, start=1):
        rows.append({"a": text, "b": correct, "c": incorrect, "d": catalogue[picture]["a1"], "e": SENTENCE_VOICE.format(number) + ".ogg"})
    return {"source": "written for this project: short sentences whose long vowel or small kana decides how they are written", "m_all": rows}


def sentence_voices():
    return {SENTENCE_VOICE.format(n): text.replace("x", correct).replace("  ", " ") for n, (text, correct, _, _) in enumerate(SENTENCES, start=1)}


def task_categories(categories, missions):
    """The kana each of a mission's five tasks decides on: the mission's own, drawn among by the screen,
    when they have five sentences or more; else each task one kana, the mission's in turn while they have
    sentences left, then the kana of the work's other missions, so no sentence comes twice."""
    left = {c: sum(1 for s in SENTENCES if s[1] == c) for c in dict.fromkeys("".join(missions))}
    if sum(left[c] for c in categories) >= 5:
        return [categories] * 5
    order = list(categories) + [c for c in left if c not in categories]
    tasks = []
    while len(tasks) < 5:
        here = [c for c in categories if left[c]] or [next(c for c in order if left[c])]
        for c in here[:5 - len(tasks)]:
            tasks.append(c)
            left[c] -= 1
    return tasks


def sentence_rows(missions):
    rows = []
    for mission, categories in enumerate(missions, start=1):
        for task, asked in enumerate(task_categories(categories, missions), start=1):
            rows.append({"a": (mission - 1) * 5 + task, "b": asked})
    return {"source": "written for this project: the kana a sentence task decides on, one row per task of each mission", "m_all": rows}


OVERLAP_FOLDER = "kana_overlap"
OVERLAP_FOLDER_TITLE = "ひらがなを\nみつけよう"
# The overlapped kana by mission 1 to 10: how many kana lie on one another and how many buttons.
OVERLAP_MISSIONS = [(2, 4), (2, 4), (2, 6), (2, 6), (3, 6), (3, 6), (3, 8), (3, 8), (4, 8), (4, 8)]
# The which-picture screen holds one row of four pictures at most.
OVERLAP_CHOICE_MISSIONS = [(2, 3), (2, 3), (2, 4), (2, 4), (3, 3), (3, 4), (3, 4), (3, 4), (4, 4), (4, 4)]
OVERLAP_WORKS = [
    Work("character_overlap_1", "character_overlap_1_1", "CharacterOverlap1.template.json", "かくれた\nなまえ",
     "かさなっている  ひらがなに  かくれている  なまえの  えを  えらぼう", None, 3),
    Work("character_overlap_2", "character_overlap_2_1", "CharacterOverlap2.template.json", "かさなった\nひらがな",
     "かさなっている  ひらがなを  ぜんぶ  みつけよう", None, 3),
    Work("character_overlap_3", "character_overlap_3_1", "CharacterOverlap3.template.json", "いろの\nひらがなを  かこう",
     "かさなっている  ひらがなから  いわれた  いろの  ひらがなを  かこう", None, 3),
]


def overlap_rows(missions):
    rows = []
    for mission, (count, choices) in enumerate(missions, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": count, "c": choices, "d": False})
    return {"source": "written for this project: the overlapped kana tasks, one per task of each mission", "m_all": rows}


# The find-the-name work by mission 1 to 10: name lengths and grid sizes; in the overlap folder.
FIND_MISSIONS = [([2], [3]), ([2], [3]), ([2, 3], [3]), ([3], [3, 4]), ([3], [4]), ([3, 4], [4]), ([4], [4]), ([3, 4], [4, 5]), ([4], [5]), ([4, 5], [5])]
FIND_WORKS = [
    Work("character_find_1", "character_find_1_1", "CharacterFind.template.json", "なまえを\nさがそう",
     "ひらがなの  なかから  えの  なまえを  さがそう", None, 3),
]


def find_rows():
    rows = []
    for mission, (lengths, sizes) in enumerate(FIND_MISSIONS, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": lengths, "c": sizes, "d": False})
    return {"source": "written for this project: the find-the-name tasks, one per task of each mission", "m_all": rows}


# The works of this script that are rows, each the kind of its own controller, in
# Resources/Work/Rows/moji_kana_others.json.
ROWS_FILE = "moji_kana_others.json"
BY_SCRIPT = {"cases": ["hiragana", "katakana"]}


def by_script(hiragana, katakana, voice_hiragana, voice_katakana, before=()):
    return {"hiragana": {"text": hiragana, "voices": [*before, voice(voice_hiragana)]},
            "katakana": {"text": katakana, "voices": [*before, voice(voice_katakana)]}}


# (pattern id, class name, kind, comment, its kind's title, tables, the row's title)
KIND_ROWS = [
    # The long vowel works drive the kana cores, whose kinds give the titles (moji_kana_cores.json).
    ("long_vowel_select_1_1", "LongVowelSelect1Controller", "LongVowelSelect1",
     "The drag core's gap at the first kana where the name and its long vowel form differ.", None,
     {"tasks": "Master/work_long_vowel_select_2"}, None),
    ("long_vowel_select_2_1", "LongVowelSelect2Controller", "LongVowelSelect2",
     "The drag-connect core: the name against the name written as it sounds.", None, {"tasks": "Master/work_long_vowel_select_2"}, None),
    ("long_vowel_draw_1_1", "LongVowelDrawController", "LongVowelDraw",
     "The writing fill core: the long vowel kana written by hand, told apart from the \"ー\" it sounds like.", None,
     {"tasks": "Master/work_long_vowel_select_2"}, None),
    # The sentence works: the first a screen of its own, the other two drivers of the sentence cores (whose kinds give the titles).
    ("long_vowel_small_character_1_1", "LongVowelSmallCharacter1Controller", "LongVowelSmallCharacter1", "Two sentence buttons: the one written right.",
     None, {"tasks": "Master/work_long_vowel_small_character_1", "sentences": "Master/work_long_vowel_small_character_1_pattern"},
     {"text": "ただしい  <style=em>ぶんしょう</style>を  えらんでね", "voices": [voice(header_voice("ただしい  ぶんしょうを  えらんでね", "work_header_2", ""))]}),
    ("long_vowel_small_character_2_1", "LongVowelSmallCharacter2Controller", "LongVowelSmallCharacter2",
     "The sentence core with the wrong kana tapped.", None,
     {"tasks": "Master/work_long_vowel_small_character_1", "sentences": "Master/work_long_vowel_small_character_1_pattern"}, None),
    ("long_vowel_small_character_3_1", "LongVowelSmallCharacter3Controller", "LongVowelSmallCharacter3",
     "The writing sentence core: the circle's long vowel written by hand.", None,
     {"tasks": "Master/work_long_vowel_small_character_3", "sentences": "Master/work_long_vowel_small_character_1_pattern"}, None),
    ("character_overlap_1_1", "CharacterOverlap1Controller", "CharacterOverlap1", "The picture the overlapped kana name, among picture buttons.",
     BY_SCRIPT, {"tasks": "Master/work_character_overlap_1_choice"},
     by_script("<style=em>かさなっている</style>  ひらがなに  かくれているのは\nどれの  なまえかな？",
               "<style=em>かさなっている</style>  カタカナに  かくれているのは\nどれの  なまえかな？",
               header_voice("かさなっている  ひらがなに  かくれているのは  どれの  なまえかな", "work_header_2", ""), header_voice("かさなっている  カタカナに  かくれているのは  どれの  なまえかな", "work_header_2", ""))),
    ("character_overlap_2_1", "CharacterOverlap2Controller", "CharacterOverlap2", "Every overlapped kana tapped among kana buttons.",
     BY_SCRIPT, {"tasks": "Master/work_character_overlap_1"},
     by_script("<style=em>かさなっている</style>  ひらがなを\n<style=em>すべて</style>  えらんでね",
               "<style=em>かさなっている</style>  カタカナを\n<style=em>すべて</style>  えらんでね",
               header_voice("かさなっている  ひらがなを  すべて  えらんでね", "work_header_2", ""), header_voice("かさなっている  カタカナを  すべて  えらんでね", "work_header_2", ""))),
    ("character_overlap_3_1", "CharacterOverlap3Controller", "CharacterOverlap3",
     "The overlapped kana of the colour the title names ({colour}: the colour's name in its colour and its voice), written by hand.",
     {**BY_SCRIPT, "values": ["colour"]}, {"tasks": "Master/work_character_overlap_1"},
     by_script("{colour}の  ひらがなを  <style=em>かいてね</style>", "{colour}の  カタカナを  <style=em>かいてね</style>",
               header_voice("の  ひらがなを  かいてね", "work_header_2", ""), header_voice("の  カタカナを  かいてね", "work_header_2", ""), before=["{colour}"])),
    ("character_name_sort_puzzle_1_1", "CharacterNameSortPuzzle1Controller", "CharacterNameSortPuzzle1",
     "The picture's name's kana on the sort puzzle cards, slid into order.", BY_SCRIPT, {"tasks": "Master/work_character_name_sort_puzzle_1"},
     by_script("ひらがなを  ゆびで  ならべかえて\nえに  あう  <style=em>なまえ</style>を  つくってね",
               "カタカナを  ゆびで  ならべかえて\nえに  あう  <style=em>なまえ</style>を  つくってね",
               header_voice("ひらがなを  ゆびで  ならべかえて  えに  あう  なまえを  つくってね", "work_header_2", ""), header_voice("カタカナを  ゆびで  ならべかえて  えに  あう  なまえを  つくってね", "work_header_2", ""))),
    # The colour work of the thinking family's folder (scripts/thinking-works/color-study-works.py writes its missions
    # and catalogue row) is one of the sort puzzles.
    ("color_sort_puzzle_1_1", "ColorSortPuzzle1Controller", "ColorSortPuzzle1", "Pictures slid under the names of their colours.",
     None, {"tasks": "Master/work_color_sort_puzzle_1"},
     {"text": "<style=em>おなじ  いろ</style>の  ばしょに  えを  <style=em>うごかしてね</style>", "voices": [voice(header_voice("おなじ  いろの  ばしょに  えを  うごかしてね", "work_header_2", ""))]}),
    ("character_find_1_1", "CharacterFindController", "CharacterFind", "A picture's name found in a square grid of kana.",
     None, {"tasks": "Master/work_character_find"},
     {"text": "えに  あう  <style=em>なまえ</style>を  みつけて  えらんでね", "voices": [voice(header_voice("えに  あう  なまえを  みつけて  えらんでね", "work_header", ""))]}),
]


def kind_rows():
    kinds, rows = [], []
    for pattern, name, kind, comment, kind_title, tables, title in KIND_ROWS:
        kinds.append({"kind": kind, "comment": comment, "template": f"Work/{kind}", "tables": {t: "the task rows" for t in tables},
                      **({"title": kind_title} if kind_title else {})})
        rows.append({"id": pattern, "name": name, "kind": kind, "tables": tables, **({"title": title} if title else {})})
    return kinds, rows


def as_rows(works):
    """The works for write_work_rows: a work that is a row has no template there."""
    ids = {r[0] for r in KIND_ROWS}
    return [replace(w, template=None) if w.pattern_id in ids else w for w in works]




def sort_rows():
    rows = []
    for mission, (length, is_easy) in enumerate(SORT_MISSIONS, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": HIRAGANA, "c": length[task - 1] if isinstance(length, list) else length, "d": is_easy})
    return {"source": "written for this project: the name sort puzzles, one per task of each mission", "m_all": rows}


def main():
    save(MASTER / "work_character_name_sort_puzzle_1.json", sort_rows())
    write_work_rows(as_rows(SORT_WORKS), "ひらがな", KANA_FOLDER, KANA_FOLDER_TITLE, shared_folder=True)
    save(MASTER / "work_long_vowel_select_2.json", long_vowel_rows())
    write_work_rows(as_rows(LONG_VOWEL_WORKS), "ひらがな", LONG_VOWEL_FOLDER, LONG_VOWEL_FOLDER_TITLE)
    save(MASTER / "work_long_vowel_small_character_1_pattern.json", sentence_patterns())
    save(MASTER / "work_long_vowel_small_character_1.json", sentence_rows(SENTENCE_MISSIONS))
    save(MASTER / "work_long_vowel_small_character_3.json", sentence_rows(SENTENCE_DRAW_MISSIONS))
    save(MASTER / "work_character_overlap_1.json", overlap_rows(OVERLAP_MISSIONS))
    save(MASTER / "work_character_overlap_1_choice.json", overlap_rows(OVERLAP_CHOICE_MISSIONS))
    save(MASTER / "work_character_find.json", find_rows())
    kinds, rows = kind_rows()
    write_kind_rows(ROWS_FILE, "The kana works of scripts/kana-works/others.py that are rows: each is the kind of its own controller\n"
                    "(on the work's template), which reads the row's tables and title.", kinds, rows)
    write_work_rows(as_rows(OVERLAP_WORKS + FIND_WORKS), "ひらがな", OVERLAP_FOLDER, OVERLAP_FOLDER_TITLE)
    write_work_rows(as_rows(SENTENCE_WORKS), "ひらがな", SENTENCE_FOLDER, SENTENCE_FOLDER_TITLE, extra_voices=sentence_voices())


if __name__ == "__main__":
    main()
