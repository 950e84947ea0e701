#!/usr/bin/env python3
"""Writes the kanji picture mazes: the kanji words they add to kanji_word (numbers 150 on, with their
voices), the picture-and-word maze's words and wrong words, the hole maze's kanji-and-word rows, the
spelling maze's words and grids, the tasks, missions, catalogue rows, menu place and title voices. Run
again after editing the lists below; rows of these works are replaced, everything else is kept. Then
run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/maze-works/kanji-picture-mazes.py

The works share the folder `kanji_mazes` with the works of word-kanji-mazes.py; run both to check
that neither drops the other's. Every row is checked here before anything is written, and again by
the works at load.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, add_voices, header_voice, load, save, script_module, task_ids, Work, write_work_rows  # noqa: E402


SIBLING = script_module(Path(__file__).resolve().parent / "word-kanji-mazes.py")
# The three mazes are work rows (see word-kanji-mazes.py) in Resources/Work/Rows/moji_kanji_picture_mazes.json.
ROWS_FILE = "moji_kanji_picture_mazes.json"
GRID_ROWS = {
    "kanji_sprite_maze_1": SIBLING.GridMaze("<style=em>えに  あう  かんじ</style>を  なぞって  <style=em>ゴール</style>まで  すすもう", header_voice("えに  あう  かんじを  なぞって  ゴールまで  すすもう"),
                            "work_kanji_sprite_maze_1_pattern"),
    "kanji_word_empty_maze_1": SIBLING.GridMaze("みほんの  かんじが  ○ に  はいる  ことばを  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("みほんの  かんじが  まるに  はいる  ことばを  なぞって  ゴールまで  すすもう"),
                                "work_kanji_word_empty_maze_1_pattern"),
    "kanji_word_find_maze_1": SIBLING.GridMaze("みほんの  えに  あう  <style=em>かんじの  ことば</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("みほんの  えに  あう  かんじの  ことばを  なぞって  ゴールまで  すすもう"),
                               "work_kanji_word_find_maze_1_pattern"),
}

FOLDER = "kanji_mazes"
FOLDER_TITLE = "かんじの\nめいろ"

WORKS = [
    Work("kanji_sprite_maze_1", "kanji_sprite_maze_1_1", "KanjiSpriteMaze1.template.json", "えに  あう\nかんじの  めいろ",
     "えに  あう  かんじを  なぞって  ゴールまで  すすもう", 1324, 3),
    Work("kanji_word_empty_maze_1", "kanji_word_empty_maze_1_1", "KanjiWordEmptyMaze1.template.json", "○に  はいる\nかんじの  めいろ",
     "みほんの  かんじが  ○に  はいる  ことばを  なぞって  ゴールまで  すすもう", 1325, 3),
    Work("kanji_word_find_maze_1", "kanji_word_find_maze_1_1", "KanjiWordFindMaze1.template.json", "かんじの\nことば  めいろ",
     "みほんの  えに  あう  かんじの  ことばを  なぞって  ゴールまで  すすもう", 1326, 3),
]

# Kanji words added to kanji_word: (number, word, reading of each character, picture). Each picture
# looks like no other word's.
NEW_WORDS = [
    (150, "赤ちゃん", ["あか", "", "", ""], "👶"), (151, "火山", ["か", "ざん"], "🌋"),
    (152, "目玉やき", ["め", "だま", "", ""], "🍳"), (153, "足あと", ["あし", "", ""], "👣"),
    (154, "天の川", ["あま", "", "がわ"], "🌌"), (155, "女王さま", ["じょ", "おう", "", ""], "👸"),
    (156, "子犬", ["こ", "いぬ"], "🐶"), (157, "大雨", ["おお", "あめ"], "☔"),
    (158, "石けん", ["せっ", "", ""], "🧼"), (159, "花たば", ["はな", "", ""], "💐"),
    (160, "子ねこ", ["こ", "", ""], "🐱"), (161, "目ざまし", ["め", "", "", ""], "⏰"),
    (162, "手がみ", ["て", "", ""], "✉"), (163, "手ぶくろ", ["て", "", "", ""], "🧤"),
    (164, "月見", ["つき", "み"], "🎑"), (165, "百てん", ["ひゃく", "", ""], "💯"),
    (166, "夕ごはん", ["ゆう", "", "", ""], "🍛"), (167, "赤しんごう", ["あか", "", "", "", ""], "🚦"),
    (168, "ふじ山", ["", "", "さん"], "🗻"), (169, "日の出", ["ひ", "", "で"], "🌅"),
    (170, "王かん", ["おう", "", ""], "👑"), (171, "天し", ["てん", ""], "👼"),
    (172, "生たまご", ["なま", "", "", ""], "🥚"), (173, "たん生日", ["", "", "じょう", "び"], "🎂"),
    (174, "雨がさ", ["あま", "", ""], "☂"), (175, "女の人", ["おんな", "", "ひと"], "👩"),
    (176, "山のぼり", ["やま", "", "", ""], "🧗"), (177, "目がね", ["め", "", ""], "👓"),
    (178, "天ぷら", ["てん", "", ""], "🍤"), (179, "花よめ", ["はな", "", ""], "👰"),
]
NEW_WORD_NUMBERS = range(150, 250)

# Words whose picture another word shares or whose picture shows its own kanji: no maze asks them.
UNASKED = {"百円", "千円さつ", "五千円さつ", "一万円さつ", "日よう日", "月よう日", "火よう日", "水よう日", "木よう日", "金よう日", "土よう日",
           "中", "下", "上", "左", "右", "文", "字"}
# Words whose picture a sample kanji could name though the word lacks it (trees for 木, a river under
# mountains for 山, a medal with 1 for 一): the hole maze leaves them out.
EMPTY_UNASKED = {"森", "林", "川", "金"}

# Picture-and-word maze: words with plainly different pictures; groups of words one may take for another
# by their pictures, never each other's wrong word.
SPRITE_WORDS = ("雨 花火 花 貝 学校 月 犬 口 山 糸 耳 車 女の子 男の子 森 水 夕日 石 川 草 足 竹 虫 田んぼ 火 木 本 目 王さま 音 空 お金 "
                "一年生 手 赤ちゃん 火山 目玉やき 足あと 天の川 女王さま").split()
NEAR = [set(g.split()) for g in ["森 木 林 竹 草", "空 雨 大雨 雨がさ 天気 夕日 日の出 月 天の川 月見", "町 村 学校", "女の子 男の子 子ども 人 一年生 先生 赤ちゃん 女王さま 王さま 女の人 天し",
                                 "山 川 火山", "川 木 森 草 竹", "目 見る 目ざまし", "手 力 右手 左手 手がみ 手ぶくろ", "草 田んぼ 花 花たば", "お金 金 百円玉",
                                 "足 足あと", "火 火山 花火", "犬 子犬", "水 川 雨"]]
SPRITE_WRONG = 5
SPRITE_GROUP = 8
MISSION_SIZES = [(3, 2), (3, 2), (3, 2), (3, 3), (3, 3), (3, 3), (4, 3), (4, 3), (4, 3), (4, 3)]

# Hole maze: the sample kanji of each mission; each has words enough for a road.
EMPTY_KANJI = ["子", "手", "目", "花", "山", "日", "円", "玉", "五", "百", "生", "天"]
# The shortest stored road.
EMPTY_MIN_ROAD = 4
EMPTY_GROUP = 4

# Spelling maze: the grid size of each mission. The stored roads are four to five cells long in 3 by 2
# and four to eight in 3 by 3, so the words of four and five characters are asked.
FIND_SIZES = [(3, 2), (3, 2), (3, 2), (3, 3), (3, 3), (3, 3), (3, 3), (3, 3), (3, 3), (3, 3)]


def table(rows, source):
    return {"source": f"written for this project by scripts/maze-works/kanji-picture-mazes.py: {source}", "m_all": rows}


def is_kanji(c):
    return "\u4e00" <= c <= "\u9fff"


def word_row(number, word, rubies):
    chars = list(word)
    if len(chars) != len(rubies) or len(chars) > 6:
        raise ValueError(f"{word}: {len(rubies)} readings for {len(chars)} characters")
    for c, r in zip(chars, rubies):
        if is_kanji(c) != bool(r):
            raise ValueError(f"{word}: {c} read {r!r}")
    padded = rubies + [""] * (6 - len(rubies))
    return {"a": word, "b": padded[0], "c": padded[1], "d": padded[2], "e": padded[3], "f": padded[4], "g": padded[5],
            "h": f"kanji_word_{number:03d}.png", "i": f"kanji_word/{number:03d}_kanji_word.ogg", "j": False,
            "a1": chars, "b1": rubies, "c1": [{"a1": c, "b1": r} for c, r in zip(chars, rubies)],
            "d1": f"Sprites/kanji_word_{number:03d}.png", "e1": True, "f1": "".join(r or c for c, r in zip(chars, rubies)), "g1": False}


def replace_words(numbers, new_words):
    """kanji_word with its rows of these numbers replaced by new_words ((number, word, readings), ...) and
    their voices written; returns every row by its word."""
    words = load(MASTER / "kanji_word.json")
    mine = {f"kanji_word_{n:03d}.png" for n in numbers}
    kept = [r for r in words["m_all"] if r["h"] not in mine]
    known = {r["a"] for r in kept}
    rows = []
    for number, word, rubies in new_words:
        if number not in numbers or word in known:
            raise ValueError(f"{number} {word}: outside {numbers.start}-{numbers.stop - 1} or already a word")
        known.add(word)
        rows.append(word_row(number, word, rubies))
    # In place, so that scripts writing other numbers of the table leave each other's order alone.
    by_picture = {r["h"]: r for r in rows}
    placed = [by_picture.pop(r["h"], None) if r["h"] in mine else r for r in words["m_all"]]
    words["m_all"] = [r for r in placed if r is not None] + [r for r in rows if r["h"] in by_picture]
    save(MASTER / "kanji_word.json", words)
    add_voices({f"kanji_word/{number:03d}_kanji_word": row["f1"] for (number, _, _), row in zip(new_words, rows)})
    return {r["a"]: r for r in words["m_all"]}


def write_words():
    return replace_words(NEW_WORD_NUMBERS, [(number, word, rubies) for number, word, rubies, _ in NEW_WORDS])


def near(a, b):
    return any(a in g and b in g for g in NEAR) or bool(set(filter(is_kanji, a)) & set(filter(is_kanji, b)))


def sprite_rows(words):
    for w in SPRITE_WORDS:
        if w not in words or w in UNASKED:
            raise ValueError(f"{w}: not an askable word of kanji_word")
    if len(SPRITE_WORDS) // SPRITE_GROUP * SPRITE_GROUP != len(SPRITE_WORDS):
        raise ValueError(f"{len(SPRITE_WORDS)} words do not make groups of {SPRITE_GROUP}")
    if 2 * SPRITE_GROUP < max(c * r for c, r in MISSION_SIZES):
        raise ValueError("too few words a task for the largest grid")
    patterns = []
    for n, w in enumerate(SPRITE_WORDS):
        others = [o for o in SPRITE_WORDS[n + 1:] + SPRITE_WORDS[:n] if not near(w, o)]
        if len(others) < SPRITE_WRONG:
            raise ValueError(f"{w}: {len(others)} words that do not fit its picture")
        patterns.append({"a": w, "b": others[::max(1, len(others) // SPRITE_WRONG)][:SPRITE_WRONG]})
    groups = [SPRITE_WORDS[i:i + SPRITE_GROUP] for i in range(0, len(SPRITE_WORDS), SPRITE_GROUP)]
    tasks = []
    for mission, (column, row) in enumerate(MISSION_SIZES, start=1):
        asked = groups[(mission - 1) % len(groups)] + groups[mission % len(groups)]
        tasks += [{"a": t, "b": column, "c": row, "d": asked} for t in task_ids(mission)]
    return (table(patterns, "the picture-and-word maze's words, each with words that plainly do not name its picture"),
            table(tasks, "the picture-and-word maze tasks: two groups of eight words each, larger grids mission by mission"))


def empty_rows(words, grids):
    pool = [w for w in words if w not in UNASKED and w not in EMPTY_UNASKED]
    patterns = [{"a": k, "b": w} for w in pool for k in dict.fromkeys(filter(is_kanji, w))]
    for k in EMPTY_KANJI:
        road = [p for p in patterns if p["a"] == k]
        if len(road) < EMPTY_MIN_ROAD:
            raise ValueError(f"{k}: {len(road)} words hold it, {EMPTY_MIN_ROAD} needed for a road")
    if len(EMPTY_KANJI) % EMPTY_GROUP:
        raise ValueError(f"{len(EMPTY_KANJI)} kanji do not make groups of {EMPTY_GROUP}")
    groups = [EMPTY_KANJI[i:i + EMPTY_GROUP] for i in range(0, len(EMPTY_KANJI), EMPTY_GROUP)]
    tasks = []
    for mission, (column, row) in enumerate(MISSION_SIZES, start=1):
        asked = groups[(mission - 1) % len(groups)] + groups[mission % len(groups)]
        for k in asked:
            road = sum(1 for p in patterns if p["a"] == k)
            if not any(g["b"] <= column and g["c"] <= row and max(g["f"]) <= road for g in grids):
                raise ValueError(f"mission {mission}: no grid within {column} by {row} with a road of at most {road} for {k}")
        tasks += [{"a": t, "b": column, "c": row, "d": asked} for t in task_ids(mission)]
    return (table(patterns, "the hole maze's rows: every askable kanji word once for each kanji in it"),
            table(tasks, "the hole maze tasks: two groups of four sample kanji each, larger grids mission by mission"))


def find_rows(words, grids):
    pool = [w for w in words if w not in UNASKED and " " not in w and 2 <= len(w) <= 6]
    patterns = [{"a": w} for w in pool]
    tasks = []
    for mission, (column, row) in enumerate(FIND_SIZES, start=1):
        lengths = {max(g["f"]) for g in grids if (g["b"], g["c"]) == (column, row)}
        asked = [w for w in pool if len(w) in lengths]
        if len(asked) < 10:
            raise ValueError(f"mission {mission}: {len(asked)} words with a road of their length in {column} by {row}")
        tasks += [{"a": t, "b": column, "c": row, "d": asked} for t in task_ids(mission)]
    return (table(patterns, "the spelling maze's words: every askable kanji word of two to six characters"),
            table(tasks, "the spelling maze tasks: the words with a stored road of their length, larger grids mission by mission"))


def main():
    words = write_words()
    grids = load(MASTER / "work_grid_maze_1_pattern.json")
    sprite_patterns, sprite_tasks = sprite_rows(words)
    save(MASTER / "work_kanji_sprite_maze_1_pattern.json", sprite_patterns)
    save(MASTER / "work_kanji_sprite_maze_1.json", sprite_tasks)
    empty_patterns, empty_tasks = empty_rows(words, grids["m_all"])
    save(MASTER / "work_kanji_word_empty_maze_1_pattern.json", empty_patterns)
    save(MASTER / "work_kanji_word_empty_maze_1.json", empty_tasks)
    find_patterns, find_tasks = find_rows(words, grids["m_all"])
    save(MASTER / "work_kanji_word_find_maze_1_pattern.json", find_patterns)
    save(MASTER / "work_kanji_word_find_maze_1.json", find_tasks)
    SIBLING.write_kanji_grid_rows(ROWS_FILE, "scripts/maze-works/kanji-picture-mazes.py", WORKS, GRID_ROWS)
    write_work_rows(SIBLING.kanji_works_as_rows(WORKS, GRID_ROWS), "かんじ", FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
