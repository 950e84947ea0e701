#!/usr/bin/env python3
"""Writes the okurigana maze and the kanji-word reading maze: their pattern rows, tasks, missions,
catalogue rows, their place in the kanji maze folder and their title voices. Run again after editing
the lists below; rows of these works are replaced, everything else is kept (the folder's other works
too). Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/maze-works/kanji-word-mazes.py

Every word must be a row of kanji_word (hand-written, with its picture and voice). The works check
the rows again at load.
"""
import random
import sys
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, header_voice, load, save, script_module, task_ids, Work, write_work_rows  # noqa: E402


SIBLING = script_module(Path(__file__).resolve().parent / "word-kanji-mazes.py")

WORKS = [
    Work("kanji_okurigana_maze_1", "kanji_okurigana_maze_1_1", "KanjiOkuriganaMaze1.template.json", "おくりがなの\nかんじ  めいろ",
     "おくりがなが  ただしい  かんじを  なぞって  ゴールまで  すすもう", 1318, 3),
    Work("kanji_word_read_maze_1", "kanji_word_read_maze_1_1", "KanjiWordReadMaze1.template.json", "ことばの\nよみかた  めいろ",
     "よみかたが  ただしい  かんじの  ことばを  なぞって  ゴールまで  すすもう", 1319, 3),
]
# The two mazes are work rows (see word-kanji-mazes.py) in Resources/Work/Rows/moji_kanji_word_mazes.json.
ROWS_FILE = "moji_kanji_word_mazes.json"
GRID_ROWS = {
    "kanji_okurigana_maze_1": SIBLING.GridMaze("<style=em>おくりがな</style>が  ただしい  かんじを  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("おくりがなが  ただしい  かんじを  なぞって  ゴールまで  すすもう"),
                               "work_kanji_okurigana_maze_1_pattern"),
    "kanji_word_read_maze_1": SIBLING.GridMaze("<style=em>よみかた</style>が  ただしい  かんじの  ことばを  なぞって\n<style=em>ゴール</style>まで  すすもう",
                               header_voice("よみかたが  ただしい  かんじの  ことばを  なぞって  ゴールまで  すすもう"), "work_kanji_word_read_maze_1_pattern"),
}
MAX_WORD = 6
MAX_RUBY = 3
GROUP = 8

# Words with okurigana and spellings a first-grader learns to avoid: the okurigana cut short, or part of
# the kanji's own reading written again in kana. None of them is a word of its own.
OKURIGANA_WORDS = [
    ("大きい", "大い 大おきい"), ("小さい", "小い 小いさい"), ("早い", "早やい"), ("見る", "見みる"), ("出る", "出でる"),
    ("入る", "入いる 入はいる"), ("立つ", "立たつ"), ("休む", "休すむ 休やすむ"), ("正しい", "正い 正だしい"), ("白い", "白ろい"),
    ("赤い", "赤かい"), ("青い", "青おい"), ("上がる", "上あがる"), ("下がる", "下さがる"), ("大きな", "大な 大おきな"),
    ("学ぶ", "学なぶ 学まなぶ"), ("見える", "見みえる"), ("入れる", "入いれる"), ("出す", "出だす"), ("休み", "休すみ 休やすみ"),
    ("一つ", "一とつ"), ("二つ", "二たつ"), ("三つ", "三っつ"), ("四つ", "四っつ"), ("五つ", "五つつ"), ("七つ", "七なつ"),
    ("九つ", "九のつ"), ("生きる", "生いきる"), ("足す", "足たす"), ("上げる", "上あげる"), ("下げる", "下さげる"), ("小さな", "小な"),
]

# Words of the reading maze, each read wrongly at one of its kanji (taken in turn, so words that share
# their first kanji are asked at different ones).
READ_WORDS = (
    "右手 左手 花火 学校 天気 休み お金 先生 夕日 子ども 女の子 男の子 大きい 小さい 早い 見る 出る 入る 立つ 田んぼ 一年生 "
    "名まえ 王さま 百円 お正月 まん中 一円玉 五円玉 十円玉 百円玉 千円さつ 日よう日 月よう日 火よう日 水よう日 木よう日 金よう日 "
    "土よう日 五十円玉 五百円玉 休む 正しい 白い 赤い 青い 上がる 下がる 生まれる 学ぶ 見える 入れる 出す 一つ 二つ 三つ 四つ 五つ 七つ 九つ 生きる "
    "足す 上げる 下げる 小さな"
).split()
WRONG_READINGS = 3


def table(rows, source):
    return {"source": f"written for this project by scripts/maze-works/kanji-word-mazes.py: {source}", "m_all": rows}


def kanji_words():
    words = {w["a"]: w for w in load(MASTER / "kanji_word.json")["m_all"]}
    for w in words.values():
        if len(w["a1"]) > MAX_WORD:
            raise ValueError(f"kanji_word {w['a']}: over {MAX_WORD} characters")
    return words


def groups_of(names):
    if len(names) % GROUP or len(names) // GROUP < 2:
        raise ValueError(f"{len(names)} words do not make two or more groups of {GROUP}")
    if 2 * GROUP < max(c * r for c, r in SIBLING.VERB_MISSION_SIZES):
        raise ValueError(f"{2 * GROUP} words a task for the largest grid")
    # Every count-th word, so a group mixes the kinds of word the list keeps together.
    count = len(names) // GROUP
    return [names[g::count] for g in range(count)]


def tasks_of(groups, asked_of):
    rows = []
    for mission, (column, row) in enumerate(SIBLING.VERB_MISSION_SIZES, start=1):
        asked = asked_of(groups[(mission - 1) % len(groups)] + groups[mission % len(groups)])
        rows += [{"a": task_id, "b": column, "c": row, "d": asked} for task_id in task_ids(mission)]
    return rows


def okurigana_rows(words):
    right = set(words) | {w for w, _ in OKURIGANA_WORDS}
    patterns = []
    for word, wrong in OKURIGANA_WORDS:
        if word not in words:
            raise ValueError(f"{word}: not a word of kanji_word")
        for form in wrong.split():
            if form in right:
                raise ValueError(f"{word}: {form} is itself a right word")
            if len(form) > MAX_WORD:
                raise ValueError(f"{word}: {form} over {MAX_WORD} characters")
        patterns.append({"a": word, "b": wrong.split()})
    tasks = tasks_of(groups_of([w for w, _ in OKURIGANA_WORDS]), lambda asked: asked)
    return (table(patterns, "the okurigana maze words: a word and the same word with its okurigana written wrong"),
            table(tasks, "the okurigana maze tasks: two groups of eight words each, larger grids mission by mission"))


def plain(reading):
    # Readings that differ only in voiced marks or small kana are heard as the same one.
    stripped = "".join(c for c in unicodedata.normalize("NFD", reading) if not unicodedata.combining(c))
    return stripped.translate(str.maketrans("ぁぃぅぇぉっゃゅょ", "あいうえおつやゆよ"))


def read_rows(words):
    voices = load(MASTER / "kanji_voice.json")["m_all"]
    own = {}
    for v in voices:
        own.setdefault(v["a"], set()).update([v["b"], *SIBLING.ALSO_READS.get(v["a"], "").split()])
    for w in words.values():
        for piece in w["c1"]:
            if piece["b1"]:
                own.setdefault(piece["a1"], set()).add(piece["b1"])
    pool = sorted({r for readings in own.values() for r in readings if len(r) <= MAX_RUBY})
    rng = random.Random(1319)
    patterns = []
    for n, word in enumerate(READ_WORDS):
        if word not in words:
            raise ValueError(f"{word}: not a word of kanji_word")
        kanjis = [p for p in words[word]["c1"] if p["b1"]]
        piece = kanjis[n % len(kanjis)]
        heard = {plain(r) for r in own[piece["a1"]]}
        wrong = rng.sample([r for r in pool if plain(r) not in heard], WRONG_READINGS)
        patterns.append({"a": word, "b": piece["a1"], "c": wrong})
    kanji_of = {p["a"]: p["b"] for p in patterns}
    tasks = tasks_of(groups_of(READ_WORDS), lambda asked: list(dict.fromkeys(kanji_of[w] for w in asked)))
    return (table(patterns, "the kanji-word reading maze words: a word, one of its kanji and readings that kanji never has"),
            table(tasks, "the kanji-word reading maze tasks: the kanji of two groups of eight words, larger grids mission by mission"))


def main():
    words = kanji_words()
    okurigana_patterns, okurigana_tasks = okurigana_rows(words)
    save(MASTER / "work_kanji_okurigana_maze_1_pattern.json", okurigana_patterns)
    save(MASTER / "work_kanji_okurigana_maze_1.json", okurigana_tasks)
    read_patterns, read_tasks = read_rows(words)
    save(MASTER / "work_kanji_word_read_maze_1_pattern.json", read_patterns)
    save(MASTER / "work_kanji_word_read_maze_1.json", read_tasks)
    SIBLING.write_kanji_grid_rows(ROWS_FILE, "scripts/maze-works/kanji-word-mazes.py", WORKS, GRID_ROWS)
    write_work_rows(SIBLING.kanji_works_as_rows(WORKS, GRID_ROWS), "かんじ", SIBLING.KANJI_FOLDER, SIBLING.KANJI_FOLDER_TITLE,
                    shared_folder=True)


if __name__ == "__main__":
    main()
