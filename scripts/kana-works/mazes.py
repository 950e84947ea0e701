#!/usr/bin/env python3
"""Writes the picture and kana mazes of the character maze family and the transform work: their task
rows, kana rows, missions, catalogue rows, menu folder and title voices. Run again after editing the
tables below; rows of these works are replaced, everything else in the tables is kept. Then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/mazes.py

The kana rows count the catalogue pictures each kana can fill (CommonSpriteCount), so the mazes never
take a grid with more cells than pictures; the work's content test checks every shipped row again.
"""
import sys
import unicodedata
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import SMALL_KANA, MASTER, Work, header_voice, load, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "kana_mazes"
FOLDER_TITLE = "もじの\nめいろ"

@dataclass(frozen=True)
class MazeWork:
    """A character maze: its template (the kind's name), task table, whether it reads a kana table ("pattern") or
    none, menu title and description, title voice (None: numbered by the library) and level."""
    work_id: str
    template: str
    tasks: str
    kana: str | None
    title: str
    description: str
    voice: int | None
    level: int


WORKS = [
    MazeWork("character_capital_maze_1", "CharacterCapitalMaze1", "work_character_capital_maze_1", None,
     "はじめの\nもじの  めいろ", "はじめの  もじが  おなじ  なまえを  なぞって  ゴールまで  すすもう", None, 2),
    MazeWork("character_dakuon_handakuon_maze_1", "CharacterDakuonHandakuonMaze1", "work_character_dakuon_handakuon_maze_1", "pattern",
     "てんてんの\nめいろ", "てんてんや  まるが  ただしい  なまえを  なぞって  ゴールまで  すすもう", None, 2),
    MazeWork("character_long_vowel_maze_1", "CharacterLongVowelMaze1", "work_character_long_vowel_maze_1", None,
     "のばす  おとの\nめいろ", "のばす  おとが  ただしい  なまえを  なぞって  ゴールまで  すすもう", None, 3),
    MazeWork("character_name_empty_maze_1", "CharacterNameEmptyMaze1", "work_character_name_empty_maze_1", None,
     "あなあきの\nめいろ", "○に  もじが  はいる  なまえを  なぞって  ゴールまで  すすもう", None, 2),
    MazeWork("character_name_find_maze_1", "CharacterNameFindMaze1", "work_character_name_find_maze_1", None,
     "なまえを\nさがす  めいろ", "みほんの  えの  なまえを  なぞって  ゴールまで  すすもう", None, 2),
    MazeWork("character_name_sprite_maze_1", "CharacterNameSpriteMaze1", "work_character_name_sprite_maze_1", None,
     "えと  なまえの\nめいろ", "えに  あう  なまえを  なぞって  ゴールまで  すすもう", None, 2),
    MazeWork("character_similar_maze_1", "CharacterSimilarMaze1", "work_character_similar_maze_1", "pattern",
     "にている\nもじの  めいろ", "にている  もじに  きを  つけて  なまえを  なぞって  ゴールまで  すすもう", None, 3),
    MazeWork("character_small_maze_1", "CharacterSmallMaze1", "work_character_small_maze_1", "pattern",
     "ちいさい  もじの\nめいろ", "ちいさい  もじが  ただしい  なまえを  なぞって  ゴールまで  すすもう", None, 3),
    MazeWork("character_transform_1", "CharacterTransform1", "work_character_transform_1", "pattern",
     "もじを\nふやそう", "ひだりの  ことばに  もじを  ひとつ  ふやして  あたらしい  ことばに  しよう", None, 3),
]

# The mazes are work rows, each of a kind of its own (its controller is the kind's core), in
# Resources/Work/Rows/moji_kana_mazes.json, and so is the transform work.
ROWS_FILE = "moji_kana_mazes.json"
GRIDS = "Master/work_grid_maze_1_pattern"
RIGHT_NAME = {"text": "<style=em>ただしい  なまえ</style>を  なぞって  <style=em>ゴール</style>まで  すすもう",
              "voices": [header_voice("ただしい  なまえを  なぞって  ゴールまで  すすもう")]}


def by_script(hiragana, katakana, voice_hiragana, voice_katakana):
    """voice_*: the words of each script's header voice."""
    return {"hiragana": {"text": hiragana, "voices": [header_voice(voice_hiragana)]},
            "katakana": {"text": katakana, "voices": [header_voice(voice_katakana)]}}


# work id -> (what the kind's title takes, the row's title): the kana a title names is filled by the core.
TITLES = {
    "character_capital_maze_1": ({"values": ["capital"]}, {
        "text": "「{capital|em}」から  はじまる  なまえを  なぞって\n<style=em>ゴール</style>まで  すすもう",
        "voices": ["{capital}", header_voice("から  はじまる  なまえを  なぞって  ゴールまで  すすもう")]}),
    "character_dakuon_handakuon_maze_1": ({}, RIGHT_NAME),
    "character_long_vowel_maze_1": ({}, RIGHT_NAME),
    "character_name_empty_maze_1": ({"values": ["kana"]}, {
        "text": "○ に  「{kana|em}」が  はいる  なまえを  なぞって\n<style=em>ゴール</style>まで  すすもう",
        "voices": [header_voice("まるに"), "{kana}", header_voice("が  はいる  なまえを  なぞって  ゴールまで  すすもう")]}),
    "character_name_find_maze_1": ({"cases": ["hiragana", "katakana"]}, by_script(
        "みほんの  えに  あう  <style=em>ひらがなの  なまえ</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう",
        "みほんの  えに  あう  <style=em>カタカナの  なまえ</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう", "みほんの  えに  あう  ひらがなの  なまえを  なぞって  ゴールまで  すすもう", "みほんの  えに  あう  カタカナの  なまえを  なぞって  ゴールまで  すすもう")),
    "character_name_sprite_maze_1": ({}, {"text": "えに  あう  <style=em>なまえ</style>を  なぞって  <style=em>ゴール</style>まで  すすもう",
                                          "voices": [header_voice("えに  あう  なまえを  なぞって  ゴールまで  すすもう")]}),
    "character_similar_maze_1": ({"cases": ["hiragana", "katakana"]}, by_script(
        "ひらがなの  なまえが  <style=em>ただしい</style>  ものを  なぞって\n<style=em>ゴール</style>まで  すすもう",
        "カタカナの  なまえが  <style=em>ただしい</style>  ものを  なぞって\n<style=em>ゴール</style>まで  すすもう", "ひらがなの  なまえが  ただしい  ものを  なぞって  ゴールまで  すすもう", "カタカナの  なまえが  ただしい  ものを  なぞって  ゴールまで  すすもう")),
    "character_small_maze_1": ({}, RIGHT_NAME),
}


# The transform work is the kind of its own row too ({category}: the second picture's category, its name and voice).
TRANSFORM_KIND = {"kind": "CharacterTransform1", "template": "Work/CharacterTransform1",
                  "tables": {"tasks": "WorkTaskPatternMaster", "pairs": "WorkCharacterTransform1PatternMaster"}, "title": {"values": ["category"]}}
TRANSFORM_ROW = {"id": "character_transform_1_1", "name": "CharacterTransform1Controller", "kind": "CharacterTransform1",
                 "tables": {"tasks": "Master/work_character_transform_1", "pairs": "Master/work_character_transform_1_pattern"},
                 "title": {"text": "ひだりの  ことばに  もじを  <style=em>ひとつ  ふやして</style>\n{category}の  ことばに  してね",
                           "voices": ["{category}", header_voice("の  ことばに  なるように  ひだりの  ことばに  もじを  ひとつ  ふやしてね")]}}


def kind_rows():
    kinds, rows = [], []
    for w in WORKS:
        work_id, template, tasks, kana = w.work_id, w.template, w.tasks, w.kana
        if work_id not in TITLES:
            continue
        kind_title, title = TITLES[work_id]
        tables = {"tasks": "the task rows", "grids": "WorkGridMaze1PatternMasterTableObject, the stored grids"}
        paths = {"tasks": f"Master/{tasks}", "grids": GRIDS}
        if kana:
            tables["characters"] = "the kana rows"
            paths["characters"] = f"Master/{tasks}_pattern"
        kinds.append({"kind": template, "template": f"Work/{template}", "tables": tables, **({"title": kind_title} if kind_title else {})})
        rows.append({"id": f"{work_id}_1", "name": f"{template}Controller", "kind": template, "tables": paths, "title": title})
    kinds.append(TRANSFORM_KIND)
    rows.append(TRANSFORM_ROW)
    return kinds, rows


# Smallest grid of the stored layouts (3 by 3): a picture maze needs this many pictures.
MIN_CELLS = 9


def pictures():
    rows = load(MASTER / "common_sprite.json")["m_all"]
    first = {}
    for r in rows:
        first.setdefault(r["b"], r)
    return [r for r in first.values() if r["h"] != -1]


def name(r, katakana):
    return r["g"] if katakana else r["c"]


def named(katakana):
    return [r for r in pictures() if 2 <= len(name(r, katakana)) <= 6]


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def base_kana(kana):
    decomposed = unicodedata.normalize("NFD", kana)
    return decomposed[0] if len(decomposed) > 1 else ""


def per_mission(plan):
    """plan: ten entries, one per mission; each gives the row of all five tasks of that mission."""
    rows = []
    for mission, fields in enumerate(plan, start=1):
        for task_id in task_ids(mission):
            rows.append({"a": task_id, **fields})
    return rows


def table(rows, what):
    return {"source": f"written for this project: {what}", "m_all": rows}


def capital_rows():
    counts = {}
    for r in named(False):
        counts[r["c"][0]] = counts.get(r["c"][0], 0) + 1
    # Capitals with enough names for the longest road any 3 by 3 or 4 by 3 layout has.
    capitals = [c for c, n in sorted(counts.items(), key=lambda x: -x[1]) if n >= 8]
    plan = [{"b": 3, "c": 3, "d": capitals, "e": False, "f": 5}] * 4 + [{"b": 4, "c": 3, "d": capitals, "e": False, "f": 7}] * 4 \
        + [{"b": 3, "c": 3, "d": capitals, "e": True, "f": 5}, {"b": 4, "c": 3, "d": capitals, "e": True, "f": 7}]
    return table(per_mission(plan), "the first-kana mazes, one per task of each mission")


def dakuon_patterns():
    rows = []
    for script in (False, True):
        for kana in "がぎぐげござじずぜぞだでどばびぶべぼぱぴぷぺぽ":
            kana = katakana(kana) if script else kana
            base = base_kana(kana)
            pool = named(script)
            with_kana = [r for r in pool if kana in name(r, script)]
            without = [r for r in pool if kana not in name(r, script) and base in name(r, script)]
            count = len(with_kana) + min(len(with_kana), len(without))
            if count >= MIN_CELLS:
                rows.append({"a": kana, "b": count})
    return table(rows, "the voiced kana with enough pictures for a maze, and how many cells their pictures fill")


def dakuon_rows(patterns):
    hiragana = [r["a"] for r in patterns["m_all"] if not "ァ" <= r["a"] <= "ヶ"]
    katakana_ = [r["a"] for r in patterns["m_all"] if "ァ" <= r["a"] <= "ヶ"]
    plan = [{"b": 3, "c": 3, "d": hiragana}] * 4 + [{"b": 4, "c": 3, "d": hiragana}] * 3 + [{"b": 3, "c": 3, "d": katakana_}] * 2 \
        + [{"b": 4, "c": 3, "d": katakana_}]
    return table(per_mission(plan), "the voiced-mark mazes, one per task of each mission")


def long_vowel_rows():
    plan = [{"b": 3, "c": 3, "d": False}] * 3 + [{"b": 4, "c": 3, "d": False}] * 3 + [{"b": 4, "c": 4, "d": False}] * 2 \
        + [{"b": 3, "c": 3, "d": True}, {"b": 4, "c": 3, "d": True}]
    return table(per_mission(plan), "the long vowel mazes, one per task of each mission")


def name_empty_rows():
    plan = [{"b": 3, "c": 3, "d": k, "e": False, "f": 5} for k in "んいかうく"] \
        + [{"b": 4, "c": 3, "d": k, "e": False, "f": 7} for k in "しとらり"] + [{"b": 3, "c": 3, "d": "ン", "e": True, "f": 5}]
    return table(per_mission(plan), "the hole mazes, one per task of each mission")


def name_find_rows():
    plan = [{"b": 3, "c": 3, "d": 4, "e": False}] * 2 + [{"b": 3, "c": 3, "d": 5, "e": False}] * 2 \
        + [{"b": 4, "c": 4, "d": 5, "e": False}] * 2 + [{"b": 4, "c": 3, "d": 6, "e": False}] * 2 \
        + [{"b": 3, "c": 3, "d": 4, "e": True}, {"b": 3, "c": 3, "d": 5, "e": True}]
    return table(per_mission(plan), "the name-find mazes, one per task of each mission")


def name_sprite_rows():
    plan = [{"b": 3, "c": 3, "d": 2, "e": False}] * 2 + [{"b": 3, "c": 3, "d": 3, "e": False}] * 2 \
        + [{"b": 4, "c": 3, "d": 3, "e": False}] * 2 + [{"b": 4, "c": 3, "d": 4, "e": False}] * 2 \
        + [{"b": 3, "c": 3, "d": 3, "e": True}, {"b": 4, "c": 3, "d": 4, "e": True}]
    return table(per_mission(plan), "the name-picture mazes, one per task of each mission")


def similar_patterns():
    # The look-alike kana of the kana tests, kept where enough names hold the kana.
    rows = []
    for r in load(MASTER / "comprehension_test_character_similar.json")["m_all"]:
        # The small kana's rows are the small-kana test's; the small-kana maze asks them.
        if r["a"] in SMALL_KANA:
            continue
        script = r["a2"]
        similar = [c for c in r["a1"] if c != r["a"]]
        count = sum(1 for p in named(script) if r["a"] in name(p, script))
        if similar and count >= MIN_CELLS:
            rows.append({"a": r["a"], "b": similar, "c": count})
    return table(rows, "the look-alike kana of the kana tests that enough names hold, and how many cells their pictures fill")


def similar_rows(patterns):
    hiragana = [r["a"] for r in patterns["m_all"] if not "ァ" <= r["a"] <= "ヶ"]
    katakana_ = [r["a"] for r in patterns["m_all"] if "ァ" <= r["a"] <= "ヶ"]
    plan = [{"b": 3, "c": 3, "d": hiragana}] * 4 + [{"b": 4, "c": 3, "d": hiragana}] * 4 + [{"b": 3, "c": 3, "d": katakana_}] * 2
    return table(per_mission(plan), "the look-alike mazes, one per task of each mission")


SMALL = {"っ": "つ", "ゃ": "や", "ゅ": "ゆ", "ょ": "よ"}


def small_patterns():
    rows = []
    for script in (False, True):
        for small, large in SMALL.items():
            small, large = (katakana(small), katakana(large)) if script else (small, large)
            variant = "f" if script else "e"
            count = sum(1 for p in named(script) if p[variant] and (small in name(p, script) or large in name(p, script)))
            if count >= MIN_CELLS:
                rows.append({"a": small, "b": large, "c": count, "d": script})
    return table(rows, "the small kana with enough pictures for a maze, and how many cells their pictures fill")


def small_rows(patterns):
    hiragana = [r["a"] for r in patterns["m_all"] if not r["d"]]
    katakana_ = [r["a"] for r in patterns["m_all"] if r["d"]]
    plan = [{"b": 3, "c": 3, "d": hiragana}] * 4 + [{"b": 4, "c": 3, "d": hiragana}] * 3 + [{"b": 4, "c": 4, "d": hiragana}] \
        + [{"b": 3, "c": 3, "d": katakana_}, {"b": 4, "c": 3, "d": katakana_}]
    return table(per_mission(plan), "the small kana mazes, one per task of each mission")


# Kana the transform work offers as wrong choices, before those that would spell another picture.
TRANSFORM_KANA = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん"


def transform_patterns():
    names = {r["c"] for r in pictures()}
    rows = []
    for first in sorted(names, key=lambda n: (len(n), n)):
        if len(first) < 2:
            continue
        for second in sorted(names):
            if len(second) != len(first) + 1:
                continue
            hide = next((i for i in range(len(second)) if second[:i] + second[i + 1:] == first), None)
            # The added kana must be one a button can offer: "ー" alone is no kana to tap.
            if hide is None or second[hide] == "ー":
                continue
            # A wrong kana never makes another picture's name, wherever it would go.
            wrong = [k for k in TRANSFORM_KANA if k != second[hide]
                     and not any(first[:i] + k + first[i:] in names for i in range(len(first) + 1))]
            rows.append({"a": len(rows) + 1, "b": hide + 1, "c": first, "d": second, "e": "", "f": "", "g": "", "h": "".join(wrong)})
    return table(rows, "pairs of catalogue names, the second the first with one kana more")


def transform_rows(patterns):
    ids = [r["a"] for r in patterns["m_all"]]
    return table(per_mission([{"b": ids}] * 10), "the transform tasks: every pair on every task, none twice in a run")


def main():
    save(MASTER / "work_character_capital_maze_1.json", capital_rows())
    dakuon = dakuon_patterns()
    save(MASTER / "work_character_dakuon_handakuon_maze_1_pattern.json", dakuon)
    save(MASTER / "work_character_dakuon_handakuon_maze_1.json", dakuon_rows(dakuon))
    save(MASTER / "work_character_long_vowel_maze_1.json", long_vowel_rows())
    save(MASTER / "work_character_name_empty_maze_1.json", name_empty_rows())
    save(MASTER / "work_character_name_find_maze_1.json", name_find_rows())
    save(MASTER / "work_character_name_sprite_maze_1.json", name_sprite_rows())
    similar = similar_patterns()
    save(MASTER / "work_character_similar_maze_1_pattern.json", similar)
    save(MASTER / "work_character_similar_maze_1.json", similar_rows(similar))
    small = small_patterns()
    save(MASTER / "work_character_small_maze_1_pattern.json", small)
    save(MASTER / "work_character_small_maze_1.json", small_rows(small))
    transform = transform_patterns()
    save(MASTER / "work_character_transform_1_pattern.json", transform)
    save(MASTER / "work_character_transform_1.json", transform_rows(transform))

    kinds, rows = kind_rows()
    write_kind_rows(ROWS_FILE, "The character mazes of the folder kana_mazes, written by scripts/kana-works/mazes.py: each maze is a kind\n"
                    "of its own (its controller reads the row's tables and title).", kinds, rows)
    # A maze with a title is a row of its kind; the transform work is a row written beside them.
    write_work_rows([Work(w.work_id, w.work_id + "_1", None if w.work_id in TITLES or w.work_id == "character_transform_1" else w.template + ".template.json",
                          w.title, w.description, w.voice, w.level) for w in WORKS],
                    "ひらがな", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
