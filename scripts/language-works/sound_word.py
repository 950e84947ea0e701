#!/usr/bin/env python3
"""Writes the sound-word works (a line from each picture to its word, word cards dragged onto pictures,
the picture of a word, the sentence of a picture, the missing kana of a word written by hand) and the
kana-removal word games: the sound-word rows after the ones the mazes read, their voices, the task
tables, the kinds and rows in Resources/Work/Rows/moji_sound_word.json, missions, catalogue rows, the
two menu folders and the title voices. Run again after editing the lists below; rows of these works are
replaced, everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/language-works/sound_word.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, add_voices, load, save, voice, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_sound_word.json"
PATTERNS = MASTER / "work_onomatopoeia_1_pattern.json"
# The mazes read rows 1 to 12 as they stand; ours follow them.
FIRST_OWN_ROW = 13
ANIMAL, OTHER = 1, 2
SMALL_KANA = set("ぁぃぅぇぉっゃゅょゎ")


# (text before the word, sound word, text right after it, text last, category, catalogue picture id).
# Every word differs from every other, so a word names one row.
SOUND_WORDS = [
    ("あひるが", "があがあ", "", "なく", ANIMAL, "35"),
    ("ことりが", "ちゅんちゅん", "", "なく", ANIMAL, "34"),
    ("にわとりが", "こけこっこー", "", "なく", ANIMAL, "20"),
    ("ねずみが", "ちゅうちゅう", "", "なく", ANIMAL, "16"),
    ("はとが", "くるっくー", "", "なく", ANIMAL, "23"),
    ("ふくろうが", "ほうほう", "", "なく", ANIMAL, "22"),
    ("うまが", "ひひーん", "", "なく", ANIMAL, "11"),
    ("ぞうが", "ぱおーん", "", "なく", ANIMAL, "4"),
    ("さるが", "きいきい", "", "なく", ANIMAL, "8"),
    ("おおかみが", "わおーん", "", "なく", ANIMAL, "37"),
    ("こおろぎが", "ころころ", "", "なく", ANIMAL, "49"),
    ("らいおんが", "がおー", "", "ほえる", ANIMAL, "6"),
    ("でんしゃが", "がたんごとん", "", "はしる", OTHER, "152"),
    ("すずが", "ちりんちりん", "", "なる", OTHER, "213"),
    ("でんわが", "りんりん", "", "なる", OTHER, "181"),
    ("ひこうきが", "びゅーん", "", "とぶ", OTHER, "154"),
    ("かたつむりが", "のろのろ", "", "すすむ", OTHER, "50"),
    ("ふうせんが", "ふわふわ", "", "うかぶ", OTHER, "183"),
    ("めざましどけいが", "じりりりん", "", "なる", OTHER, "174"),
    ("くるまが", "ぶっぶー", "", "はしる", OTHER, "130"),
    ("ぱんを", "もぐもぐ", "", "たべる", OTHER, "73"),
    ("ぎゅうにゅうを", "ごくごく", "", "のむ", OTHER, "80"),
    ("あかちゃんが", "すやすや", "", "ねむる", OTHER, "225"),
    ("はさみで", "ちょきちょき", "", "きる", OTHER, "178"),
    ("ゆびわが", "ぴかぴか", "", "ひかる", OTHER, "207"),
    ("ふねが", "ぷかぷか", "", "うかぶ", OTHER, "155"),
    ("かみを", "びりびり", "", "やぶる", OTHER, "229"),
    ("くまが", "のしのし", "", "あるく", OTHER, "10"),
    ("うさぎが", "ぴょんぴょん", "", "はねる", OTHER, "3"),
    ("ぺんぎんが", "よちよち", "", "あるく", OTHER, "19"),
    ("ちょうが", "ひらひら", "", "とぶ", OTHER, "44"),
    ("おせんべいを", "ばりばり", "", "たべる", OTHER, "99"),
    ("はちが", "ぶんぶん", "", "とぶ", OTHER, "45"),
    ("へびが", "にょろにょろ", "", "すすむ", OTHER, "32"),
    ("らっぱが", "ぱっぱか", "", "なる", OTHER, "186"),
    ("かめが", "のそのそ", "", "あるく", OTHER, "71"),
    ("しんかんせんが", "びゅんびゅん", "", "はしる", OTHER, "153"),
    ("ろうそくが", "ゆらゆら", "", "ゆれる", OTHER, "192"),
]


def spoken(*parts):
    """The words of a sentence with two spaces between them, as the voice reads it."""
    return "  ".join(p.strip() for p in parts if p.strip())


def sound_word_rows():
    rows = []
    for n, (text1, word, text2, text3, category, picture) in enumerate(SOUND_WORDS, start=FIRST_OWN_ROW):
        folder = "animal" if category == ANIMAL else "object"
        rows.append({"a": n, "b": text1, "c": word, "d": text2, "e": text3, "f": category,
                     "g": f"Sprites/onomatopoeia/{folder}/id{picture}.png",
                     "h": f"onomatopoeia_short/{n:03d}_onomatopoeia_short.ogg", "i": f"onomatopoeia/{n:03d}_onomatopoeia.ogg", "j": True,
                     "a1": [1024, 768], "a2": False, "a3": category == ANIMAL, "a5": list(word)})
    return rows


def sound_word_voices():
    voices = {}
    for n, (text1, word, text2, text3, _, _) in enumerate(SOUND_WORDS, start=FIRST_OWN_ROW):
        voices[f"onomatopoeia_short/{n:03d}_onomatopoeia_short"] = word
        voices[f"onomatopoeia/{n:03d}_onomatopoeia"] = spoken(text1, word + text2.strip(), text3)
    return voices


def written_kana(word):
    """The kana the writing work hides: the last that is neither the long vowel mark nor small."""
    return next(c for c in reversed(word) if c != "ー" and c not in SMALL_KANA)


# ---- The sound-word works -------------------------------------------------------------------------

SOUND_FOLDER = "sound_word"
SOUND_FOLDER_TITLE = "おとの\nことば"
SOUND_TASKS = "Master/work_onomatopoeia_1_task"
SOUND_WRITE_TASKS = "Master/work_onomatopoeia_3_task"

CONNECT_TITLES = {
    "animal": {"text": "<style=em>いきもの</style>と  <style=em>なきごえ</style>を  <style=em>すべて</style>  せんで  つなげてね",
               "voices": [voice(header_voice("いきものと  なきごえを  すべて  せんで  つなげてね", "work_header_2", ""))]},
    "other": {"text": "えに  あう  <style=em>ことば</style>を  <style=em>すべて</style>  せんで  つなげてね",
              "voices": [voice(header_voice("えに  あう  ことばを  すべて  せんで  つなげてね", "work_header_2", ""))]},
}
DRAG_TITLES = {
    "animal": {"text": "<style=em>いきもの</style>の  <style=em>なきごえ</style>を  <style=em>すべて</style>  ゆびで  うごかしてね",
               "voices": [voice(header_voice("いきものの  なきごえを  すべて  ゆびで  うごかしてね", "work_header_2", ""))]},
    "other": {"text": "えに  あう  <style=em>ことば</style>を  <style=em>すべて</style>  ゆびで  うごかしてね",
              "voices": [voice(header_voice("えに  あう  ことばを  すべて  ゆびで  うごかしてね", "work_header_2", ""))]},
}
PICTURE_TITLES = {
    "animal": {"text": "<style=em>なきごえ</style>に  あう  <style=em>いきもの</style>を  えらんでね", "voices": [voice(header_voice("なきごえに  あう  いきものを  えらんでね", "work_header_2", ""))]},
    "other": {"text": "<style=em>ことば</style>に  あう  えを  えらんでね", "voices": [voice(header_voice("ことばに  あう  えを  えらんでね", "work_header_2", ""))]},
}
SENTENCE_TITLE = {"text": "えに  あう  <style=em>ぶんしょう</style>を  えらんでね", "voices": [voice(header_voice("えに  あう  ぶんしょうを  えらんでね", "work_header_2", ""))]}
WRITE_TITLE = {"text": "○ に  <style=em>はいる</style>  もじを  <style=em>かいて</style>  こたえてね", "voices": [voice(header_voice("○ に  はいる  もじを  かいて  こたえてね", "work_header_2", ""))]}

SOUND_WORKS = [
    Work("onomatopoeia_1", "onomatopoeia_1_1", None, "おとの  ことばを\nせんで  つなごう", "えと  おとの  ことばを  せんで  つなごう", None, 2),
    Work("onomatopoeia_2", "onomatopoeia_2_1", None, "おとの  ことばを\nうごかそう", "おとの  ことばを  ゆびで  うごかして  えに  あわせよう", None, 2),
    Work("onomatopoeia_3", "onomatopoeia_3_1", None, "おとの  ことばを\nかこう", "おとの  ことばの  たりない  もじを  かいて  こたえよう", None, 3),
    Work("onomatopoeia_4", "onomatopoeia_4_1", None, "おとの  ことばに\nあう  え", "おとの  ことばを  よんで  あう  えを  えらぼう", None, 1),
    Work("onomatopoeia_5", "onomatopoeia_5_1", None, "えに  あう\nぶんしょう", "えを  みて  あう  ぶんしょうを  えらぼう", None, 2),
]
SOUND_TABLES = {"tasks": "the task rows: the sound-word rows a task may draw", "patterns": "the sound-word rows"}
SOUND_KINDS = [
    {"kind": "Onomatopoeia1", "comment": "Two pictures joined by lines to their two sound words; the first drawn row's category picks the title.",
     "template": "Work/Onomatopoeia1", "tables": SOUND_TABLES, "title": {"cases": list(CONNECT_TITLES)}},
    {"kind": "Onomatopoeia2", "comment": "Three word cards dragged onto the three pictures they belong to.",
     "template": "Work/Onomatopoeia2", "tables": SOUND_TABLES, "title": {"cases": list(DRAG_TITLES)}},
    {"kind": "Onomatopoeia3", "comment": "A picture and its sentence with the sound word's last plain kana as a circle, written by hand.",
     "template": "Work/Onomatopoeia3", "tables": SOUND_TABLES},
    {"kind": "Onomatopoeia4", "comment": "A sound word and up to four pictures of the task's rows; the picture it belongs to tapped.",
     "template": "Work/Onomatopoeia4", "tables": SOUND_TABLES, "title": {"cases": list(PICTURE_TITLES)}},
    {"kind": "Onomatopoeia5", "comment": "A picture and two sentences, its own word in one and another row's in the other; the right one tapped.",
     "template": "Work/Onomatopoeia5", "tables": SOUND_TABLES},
]


def sound_row(number, title):
    return {"id": f"onomatopoeia_{number}_1", "name": f"Onomatopoeia{number}Controller", "kind": f"Onomatopoeia{number}",
            "tables": {"tasks": SOUND_WRITE_TASKS if number == 3 else SOUND_TASKS, "patterns": "Master/work_onomatopoeia_1_pattern"},
            "title": title}


SOUND_ROWS = [sound_row(1, CONNECT_TITLES), sound_row(2, DRAG_TITLES), sound_row(3, WRITE_TITLE), sound_row(4, PICTURE_TITLES),
              sound_row(5, SENTENCE_TITLE)]


def sound_task_rows(all_rows):
    """Odd tasks draw from the animals' cries, even ones from the other sound words, so a screen's
    rows share the title's kind; every id of the kind is listed, so a mission repeats none."""
    animals = [r["a"] for r in all_rows if r["f"] == ANIMAL]
    others = [r["a"] for r in all_rows if r["f"] != ANIMAL]
    return {"source": "written for this project by scripts/language-works/sound_word.py: odd tasks the animals' cries, even tasks the other sound words",
            "m_all": [{"a": t, "b": animals if t % 2 else others} for t in range(1, 51)]}


def write_task_rows(all_rows):
    """Every row, the mazes' too: each word has a plain kana to write."""
    ids = [r["a"] for r in all_rows]
    return {"source": "written for this project by scripts/language-works/sound_word.py: every sound-word row",
            "m_all": [{"a": t, "b": ids} for t in range(1, 51)]}


# ---- The kana-removal word games ------------------------------------------------------------------

REMOVAL_FOLDER = "kana_removal"
REMOVAL_FOLDER_TITLE = "もじを\nぬこう"
REMOVAL_TITLES = {
    1: {"text": "「{kana|em}」を  <style=em>ぬいたら</style>  なにが  でてくるかな？", "voices": ["{kana}", voice(header_voice("を  ぬいたら  なにが  でてくるかな？", "work_header_2", ""))]},
    2: {"text": "どの  もじを  <style=em>ぬいたら</style>  えの  なまえに  なるかな？", "voices": [voice(header_voice("どの  もじを  ぬいたら  えの  なまえに  なるかな？", "work_header_2", ""))]},
    3: {"text": "どの  もじを  <style=em>ぬいたら</style>  えの  なまえに  なるかな？\nもじを  かいて  こたえてね",
        "voices": [voice(header_voice("どの  もじを  ぬいたら  えの  なまえに  なるかな？  もじを  かいて  こたえてね", "work_header_2", ""))]},
}
REMOVAL_WORKS = [
    Work("raccoon_dog_1", "raccoon_dog_1_1", None, "ぬいたら\nなにが  でるかな", "ひとつの  もじを  ぬいて  でてきた  なまえの  えを  えらぼう", None, 2),
    Work("raccoon_dog_2", "raccoon_dog_2_1", None, "よけいな\nもじを  ぬこう", "なまえに  まざった  よけいな  もじを  すべて  えらぼう", None, 2),
    Work("raccoon_dog_3", "raccoon_dog_3_1", None, "よけいな  もじを\nかいて  ぬこう", "なまえに  まざった  よけいな  もじを  かいて  こたえよう", None, 3),
]
REMOVAL_KINDS = [
    {"kind": "RaccoonDog1", "comment": "A name with the title's kana slipped in once per character; the picture whose name comes out tapped.",
     "template": "Work/RaccoonDog1", "tables": {"tasks": "the task rows"}, "title": {"values": ["kana"]}},
    {"kind": "RaccoonDog2", "comment": "A picture and its name with other kana slipped in once each; every slipped-in kana tapped.",
     "template": "Work/RaccoonDog2", "tables": {"tasks": "the task rows"}},
    {"kind": "RaccoonDog3", "comment": "A picture and its name with one kana slipped in, never first or last; that kana written by hand.",
     "template": "Work/RaccoonDog3", "tables": {"tasks": "the task rows"}},
]
REMOVAL_ROWS = [{"id": f"raccoon_dog_{n}_1", "name": f"RaccoonDog{n}Controller", "kind": f"RaccoonDog{n}",
                 "tables": {"tasks": f"Master/work_raccoon_dog_{n}"}, "title": REMOVAL_TITLES[n]} for n in (1, 2, 3)]

# Per mission 1 to 10: (slipped-in kana, name length, answer count). An empty list of kana lets the
# work draw them. Variant 1: the answer count is the number of pictures; variant 2: of drawn kana.
# Variant 1 slips its kana in once per name character, so a name of five would need ten buttons, more
# than one row holds: its names stop at four.
REMOVAL_MISSIONS = {
    1: [(["た"], 2, 2), (["た"], 2, 3), (["た"], 3, 2), (["た"], 3, 3), ([], 2, 3), ([], 3, 3), (["た"], 3, 4), ([], 3, 4), ([], 4, 3),
        ([], 4, 4)],
    2: [(["た"], 2, 1), (["た"], 3, 1), ([], 2, 1), ([], 3, 1), ([], 4, 1), (["た", "ぬ"], 2, 2), ([], 3, 2), ([], 4, 2), ([], 5, 2),
        ([], 4, 3)],
    3: [(["た"], 2, 1), (["た"], 3, 1), ([], 2, 1), ([], 3, 1), (["た"], 4, 1), ([], 4, 1), ([], 2, 1), ([], 3, 1), ([], 4, 1),
        ([], 5, 1)],
}


def removal_rows(variant):
    rows = []
    for mission, (kana, length, count) in enumerate(REMOVAL_MISSIONS[variant]):
        for task in range(1, 6):
            rows.append({"a": mission * 5 + task, "b": kana, "c": length, "d": count})
    return {"source": f"written for this project by scripts/language-works/sound_word.py: the kana-removal game {variant}, "
                      "per mission the slipped-in kana (none: drawn), the name length and the count", "m_all": rows}


def main():
    table = load(PATTERNS)
    kept = [r for r in table["m_all"] if r["a"] < FIRST_OWN_ROW]
    table["m_all"] = kept + sound_word_rows()
    words = [r["c"] for r in table["m_all"]]
    if len(set(words)) != len(words):
        raise SystemExit("sound_word: two rows share a sound word")
    save(PATTERNS, table)
    save(MASTER / "work_onomatopoeia_1_task.json", sound_task_rows(table["m_all"]))
    save(MASTER / "work_onomatopoeia_3_task.json", write_task_rows(table["m_all"]))
    for variant in (1, 2, 3):
        save(MASTER / f"work_raccoon_dog_{variant}.json", removal_rows(variant))
    add_voices(sound_word_voices())
    write_kind_rows(ROWS_FILE, "The sound-word works and the kana-removal word games of scripts/language-works/sound_word.py: each kind is\n"
                    "its controller on the work's template.", SOUND_KINDS + REMOVAL_KINDS, SOUND_ROWS + REMOVAL_ROWS)
    write_work_rows(SOUND_WORKS, CATEGORY, SOUND_FOLDER, SOUND_FOLDER_TITLE)
    write_work_rows(REMOVAL_WORKS, CATEGORY, REMOVAL_FOLDER, REMOVAL_FOLDER_TITLE)


if __name__ == "__main__":
    main()
