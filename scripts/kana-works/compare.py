#!/usr/bin/env python3
"""Writes the opposite-word works and the correct-hiragana works: the opposite pairs of the compare
pictures (their words and voices), the correct-hiragana sentences (with their voices), the works' task rows, their work rows (Resources/Work/Rows/moji_kana_compare.json), missions, catalogue
rows, the menu folder and the title and header voices. Run again after editing the lists below; rows
of these works are replaced, everything else in the tables is kept. Then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py` (which draws the pairs).

    scripts/kana-works/compare.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, add_voices, load, save, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
OPPOSITE_FOLDER = "kana_opposite"
OPPOSITE_FOLDER_TITLE = "はんたいの\nことば"

# The opposite pairs, one group each: (group and kind id, picture of side 1, its word, picture of side 2, its word).
# Every word has two different kana at least, so its cards can be scrambled.
PAIRS = [
    (1, "ball_big", "おおきい", "ball_small", "ちいさい"),
    (2, "pencil_long", "ながい", "pencil_short", "みじかい"),
    (3, "tree_tall", "たかい", "tree_low", "ひくい"),
    (4, "tea_hot", "あつい", "ice_cold", "つめたい"),
    (5, "rock_heavy", "おもい", "balloon_light", "かるい"),
    (6, "rabbit_fast", "はやい", "turtle_slow", "おそい"),
    (7, "day_bright", "あかるい", "night_dark", "くらい"),
    (8, "apples_many", "おおい", "apple_few", "すくない"),
    (9, "face_happy", "うれしい", "face_sad", "かなしい"),
    (10, "cake_sweet", "あまい", "pepper_hot", "からい"),
]
TYPE_VOICE = "compare_sprite_type/{0:03d}_compare_sprite_type"

# The groups a task draws from, by mission 1 to 10: the first missions keep to pairs a picture shows
# plainly. Six groups at least, so no pair comes twice in a mission (four tasks of one pair, the fifth of two).
EASY_GROUPS = [1, 2, 3, 4, 6, 8]
ALL_GROUPS = [p[0] for p in PAIRS]
MISSION_GROUPS = [EASY_GROUPS] * 4 + [ALL_GROUPS] * 6

# (work id, pattern id, template, title, description, voice number (None: numbered by the library), level)
WORKS = [
    ("compare_select_1", "compare_select_1_1", None, "はんたいの\nことばを  つなごう",
     "はんたいの  いみの  ことばを  せんで  つなごう", None, 2),
    ("compare_fill_single_1", "compare_fill_single_1_1", None, "はんたいの\nことばを  つくろう",
     "ぬけている  ひらがなを  うごかして  はんたいの  ことばを  つくろう", None, 2),
    ("compare_fill_multiple_1", "compare_fill_multiple_1_1", None, "ならべて\nはんたいの  ことば",
     "ひらがなを  ならべて  はんたいの  ことばを  つくろう", None, 3),
    ("compare_draw_1", "compare_draw_1_1", None, "はんたいの\nことばを  かこう",
     "はんたいの  ことばの  ○に  はいる  ひらがなを  かこう", None, 3),
]

CORRECT_FOLDER = "kana_correct"
CORRECT_FOLDER_TITLE = "ただしい\nひらがな"
# Sentences of two words (two spaces apart: the tap screen leaves only its one space out, twelve kana at
# most), "x" for the blank, the right kana (the sentence's category), a wrong one that looks or sounds
# like it, the picture (catalogue id) and whether the writing work may ask it (two of each category).
SENTENCES = [
    ("xめが  ふる", "あ", "お", "173", True), ("xひるが  およぐ", "あ", "お", "35", True), ("xりが  はこぶ", "あ", "お", "46", False),
    ("xにぎりを  たべる", "お", "あ", "74", True), ("xおかみが  ほえる", "お", "あ", "37", True), ("xかあさんが  わらう", "お", "あ", "222", False),
    ("xがねを  かける", "め", "ぬ", "175", True), ("xろんを  たべる", "め", "ぬ", "106", True), ("xだまやきを  たべる", "め", "ぬ", "98", False),
    ("いxが  はしる", "ぬ", "め", "1", True), ("xいぐるみを  だく", "ぬ", "め", "209", True), ("いxが  ほえる", "ぬ", "め", "42", False),
    ("xこが  ねむる", "ね", "れ", "2", True), ("きつxが  はしる", "ね", "れ", "18", True), ("xずみが  はしる", "ね", "れ", "16", False),
    ("xにが  およぐ", "わ", "ね", "33", True), ("かxで  およぐ", "わ", "ね", "57", True), ("にxとりが  なく", "わ", "ね", "20", False),
    ("xちが  とぶ", "は", "ほ", "45", True), ("xさみで  きる", "は", "ほ", "178", True), ("xぶらしで  みがく", "は", "ほ", "191", False),
    ("xんを  よむ", "ほ", "は", "179", True), ("xうきで  はく", "ほ", "は", "203", True), ("xっとけーきを  たべる", "ほ", "は", "95", False),
    ("xるが  のぼる", "さ", "き", "8", True), ("xかなが  およぐ", "さ", "き", "57", True), ("xくらが  さく", "さ", "ち", "151", False),
    ("xりんが  あるく", "き", "さ", "5", True), ("xのこを  とる", "き", "さ", "127", True), ("xゅうりを  たべる", "き", "さ", "122", False),
    ("くxまが  はしる", "る", "ろ", "130", True), ("いxかが  はねる", "る", "ろ", "59", True), ("かえxが  なく", "る", "ろ", "31", False),
    ("xけっとが  とぶ", "ろ", "る", "163", True), ("xうそくが  もえる", "ろ", "る", "192", True), ("ぶxっこりーを  たべる", "ろ", "る", "125", False),
    # Kana that sound alike, for the sound-alike particle test: は, を and へ as particles against わ, お and え in words.
    ("ねこx  ねる", "は", "わ", "2", False), ("ぞうx  おおきい", "は", "わ", "4", False), ("うさぎx  はねる", "は", "わ", "3", False),
    ("xにが  あるく", "わ", "は", "33", False), ("にxとりが  はしる", "わ", "は", "20", False), ("xにが  ねる", "わ", "は", "33", False),
    ("ほんx  よむ", "を", "お", "179", False), ("おにぎりx  たべる", "を", "お", "74", False), ("りんごx  たべる", "を", "お", "101", False),
    ("xおかみが  ほえる", "お", "を", "37", False), ("xんなのこが  わらう", "お", "を", "220", False), ("xとこのこが  はしる", "お", "を", "219", False),
    ("うみx  いく", "へ", "え", "155", False), ("まちx  いく", "へ", "え", "130", False), ("そとx  でる", "へ", "え", "2", False),
    ("xびが  はねる", "え", "へ", "63", False), ("xんぴつで  かく", "え", "へ", "177", False), ("かxるが  なく", "え", "へ", "31", False),
]
SENTENCE_VOICE = "work_correct_hiragana_1/{0:03d}_work_correct_hiragana_1"
CATEGORIES = "あおめぬねわはほさきるろ"
# The kana a task asks about by mission 1 to 10, pairs that look alike first; the writing work asks
# three kana at once at first, as two sentences of each are marked for writing.
CORRECT_MISSIONS = ["あお", "めぬ", "ねわ", "はほ", "さき", "るろ", "あおめぬ", "ねわはほ", "さきるろ", CATEGORIES]
CORRECT_DRAW_MISSIONS = ["あおめ", "ぬねわ", "はほさ", "きるろ", "あおめぬ", "ねわはほ", "さきるろ", CATEGORIES, CATEGORIES, CATEGORIES]
CORRECT_WORKS = [
    ("correct_hiragana_1", "correct_hiragana_1_1", None, "まちがいを\nみつけよう", "ぶんの  なかの  まちがっている  ひらがなを  みつけよう", None, 2),
    ("correct_hiragana_2", "correct_hiragana_2_1", None, "ただしい\nひらがなを  えらぼう", "ぶんの  ○に  はいる  ひらがなを  えらぼう", None, 2),
    ("correct_hiragana_3", "correct_hiragana_3_1", None, "ただしい\nひらがなを  かこう", "ぶんの  ○に  はいる  ひらがなを  かこう", None, 3),
]
# (pattern id, class name, kind, comment, template, task table, title): the first and the third drive
# the sentence cores, whose kinds give the titles.
CORRECT_ROWS = [
    ("correct_hiragana_1_1", "CorrectHiragana1Controller", "CorrectHiragana1", "The sentence core with the wrong hiragana in the blank, tapped.",
     "Work/CorrectHiragana1", "Master/work_correct_hiragana_1", None),
    ("correct_hiragana_2_1", "CorrectHiragana2Controller", "CorrectHiragana2",
     "A sentence with a circle in the blank, one kana per button, and the two kana for it; the right one tapped.",
     "Work/CorrectHiragana2", "Master/work_correct_hiragana_2",
     {"text": "○ に  <style=em>はいる</style>  ひらがなを  えらんでね", "voices": [header_voice("まるに  はいる  ひらがなを  えらんでね", "work_header")]}),
    ("correct_hiragana_3_1", "CorrectHiragana3Controller", "CorrectHiragana3",
     "The handwriting sentence core: the blank's hiragana written, told apart from the wrong one (sentences marked for writing only).",
     "Work/CorrectHiragana3", "Master/work_correct_hiragana_3", None),
]


def sentence_patterns():
    catalogue = {r["a"]: r for r in load(MASTER / "common_sprite.json")["m_all"]}
    rows = []
    for number, (text, correct, incorrect, picture, is_draw) in enumerate(SENTENCES, start=1):
        assert picture in catalogue, picture
        rows.append({"a": number, "b": text, "c": correct, "d": incorrect, "e": f"common_sprite/sentence/id{picture}.png", "f": is_draw,
                     "g": SENTENCE_VOICE.format(number) + ".ogg", "h": False})
    return {"source": "written for this project: short sentences with one hiragana left open, the right one and one that looks or sounds like it",
            "m_all": rows}


def sentence_voices():
    return {SENTENCE_VOICE.format(n): text.replace("x", correct).replace("  ", " ") for n, (text, correct, *_) in enumerate(SENTENCES, start=1)}


def category_rows(missions):
    rows = [{"a": (mission - 1) * 5 + task, "b": categories} for mission, categories in enumerate(missions, start=1) for task in range(1, 6)]
    return {"source": "written for this project: the hiragana a correct-hiragana task asks about, one row per task of each mission", "m_all": rows}


FILL_TITLE = {"text": "<style=em>はんたいの  ことば</style>に  なるように\nひらがなを  <style=em>うごかしてね</style>",
              "voices": [header_voice("はんたいの  ことばに  なるように  ひらがなを  うごかしてね")]}

# (pattern id, class name, kind, comment, template, task table, title)
KIND_ROWS = [
    ("compare_select_1_1", "CompareSelectController", "CompareSelect",
     "A word on the left joined with a line to its opposite on the right; the fifth task joins two pairs without pictures.",
     "Work/CompareSelect", "Master/work_compare_select",
     {"text": "<style=em>はんたいの  ことば</style>を  せんで  つなげてね", "voices": [header_voice("はんたいの  ことばを  せんで  つなげてね")]}),
    ("compare_fill_single_1_1", "CompareFillSingleController", "CompareFillSingle",
     "The opposite word with one kana open and two cards: that kana and another plain hiragana.",
     "Work/CompareFillSingle", "Master/work_compare_fill_single", FILL_TITLE),
    ("compare_fill_multiple_1_1", "CompareFillMultipleController", "CompareFillMultiple",
     "The opposite word with every kana open and one card per kana, never in the word's order.",
     "Work/CompareFillMultiple", "Master/work_compare_fill_multiple", FILL_TITLE),
    ("compare_draw_1_1", "CompareDrawController", "CompareDraw",
     "The opposite word's circled kana written by hand, told apart from two other plain hiragana ({word}: the given word and its voice).",
     "Work/CompareDraw", "Master/work_compare_draw",
     {"text": "「{word|em}」の  はんたいの  ことばは  なにかな？\n○ に  <style=em>はいる</style>  ひらがなを  かいてね",
      "voices": ["{word}", header_voice("の  はんたいの  ことばは  なにかな  まるに  はいる  ひらがなを  かいてね", "work_header")]}),
]



def compare_sprites():
    rows, types, voices = [], [], {}
    for group, picture1, word1, picture2, word2 in PAIRS:
        for sub, (picture, word) in enumerate(((picture1, word1), (picture2, word2)), start=1):
            rows.append({"a": picture, "b": group, "c": group, "d": sub, "a1": f"Sprites/compare/{picture}.png"})
            voice = TYPE_VOICE.format(len(types))
            types.append({"a": group, "b": sub, "c": word, "d": f"{voice}.ogg"})
            voices[voice] = word
    save(MASTER / "compare_sprite.json",
         {"source": "written for this project: pairs of pictures of opposites (big and small, hot and cold, fast and slow ...)", "m_all": rows})
    save(MASTER / "compare_sprite_type.json", {"source": "written for this project: what a comparison picture shows, with its spoken word",
                                               "m_all": types})
    return voices


def task_rows():
    rows = [{"a": (mission - 1) * 5 + task, "b": groups} for mission, groups in enumerate(MISSION_GROUPS, start=1) for task in range(1, 6)]
    return {"source": "written for this project: the opposite pairs a task draws from, one row per task of each mission", "m_all": rows}


def kind_rows():
    kinds, rows = [], []
    for pattern, name, kind, comment, template, table, title in KIND_ROWS:
        values = {"title": {"values": ["word"]}} if "{word" in title["text"] else {}
        kinds.append({"kind": kind, "comment": comment, "template": template, "tables": {"tasks": "the task rows"}, **values})
        rows.append({"id": pattern, "name": name, "kind": kind, "tables": {"tasks": table}, "title": title})
    for pattern, name, kind, comment, template, table, title in CORRECT_ROWS:
        kinds.append({"kind": kind, "comment": comment, "template": template, "tables": {"tasks": "the task rows", "sentences": "the sentence rows"}})
        rows.append({"id": pattern, "name": name, "kind": kind, "tables": {"tasks": table, "sentences": "Master/work_correct_hiragana_1_pattern"},
                     **({"title": title} if title else {})})
    return kinds, rows


def main():
    voices = compare_sprites()
    for _, _, _, _, _, table, _ in KIND_ROWS:
        save(MASTER / f"{table.removeprefix('Master/')}.json", task_rows())
    save(MASTER / "work_correct_hiragana_1_pattern.json", sentence_patterns())
    for (_, _, _, _, _, table, _), missions in zip(CORRECT_ROWS, (CORRECT_MISSIONS, CORRECT_MISSIONS, CORRECT_DRAW_MISSIONS)):
        save(MASTER / f"{table.removeprefix('Master/')}.json", category_rows(missions))
    kinds, rows = kind_rows()
    write_kind_rows("moji_kana_compare.json", "The opposite-word works, written by scripts/kana-works/compare.py: each is the kind of its own\n"
                    "controller (on the work's template), which reads the row's task table and title.", kinds, rows)
    add_voices(voices)
    write_work_rows(WORKS, CATEGORY, OPPOSITE_FOLDER, OPPOSITE_FOLDER_TITLE, shared_folder=True)
    write_work_rows(CORRECT_WORKS, CATEGORY, CORRECT_FOLDER, CORRECT_FOLDER_TITLE, extra_voices=sentence_voices(),
                    shared_folder=True)


if __name__ == "__main__":
    main()
