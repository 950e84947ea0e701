#!/usr/bin/env python3
"""Writes the multi-kanji and hidden-kanji works: their kinds and rows (Resources/Work/Rows/moji_kanji_multi.json),
their task and problem tables, the missions, catalogue rows, the folder of kanji find-and-pick works and the
title voices. Run again after editing the lists below; rows of these works are replaced, everything else
is kept. Then run `scripts/picture-maker/make-catalogue.py` for the thumbnails.

    scripts/kanji-works/multi-works.py

Every problem is checked here before anything is written, and again by the works at load.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, header_voice, load, save, write_kind_rows, write_work_rows  # noqa: E402
from kanji_works import KanjiWork  # noqa: E402

ROWS_FILE = "moji_kanji_multi.json"
FOLDER = "kanji_pick"
FOLDER_TITLE = "かんじを\nみわけよう"
CATEGORY = "かんじ"
SOURCE = "written for this project by scripts/kanji-works/multi-works.py"

MULTI_TASKS = "Master/work_kanji_multi_1"
MULTI_PATTERNS = "Master/work_kanji_multi_1_pattern"
HIDE_PATTERNS = "Master/work_kanji_hide_1_pattern"

# Words of kanji_word rows with at least two different kanji; the first two are exchanged for the wrong
# word. Two-kanji words first, then words with kana, then three kanji; task t draws from patterns
# t, t + 10, t + 20 and t + 30, so every task mixes the three.
MULTI_WORDS = [
    "右手", "左手", "百円", "花火", "学校", "天気", "先生", "夕日", "火山", "子犬",
    "大雨", "月見", "青空", "森林", "草花", "村人", "日本", "名人", "夕立", "女の子",
    "男の子", "お正月", "女の人", "男の人", "日の出", "天の川", "お年玉", "目玉やき", "女王さま", "たん生日",
    "一年生", "小学校", "一円玉", "五円玉", "十円玉", "百円玉", "千円さつ", "月よう日", "火よう日", "水よう日",
]
TASK_COUNT = 10


def is_kanji(c):
    return "\u4e00" <= c <= "\u9fff"


def first_two_kanji(word):
    kanjis = []
    for c in word:
        if is_kanji(c) and c not in kanjis:
            kanjis.append(c)
    if len(kanjis) < 2:
        raise SystemExit(f"{word} has no two different kanji to exchange")
    return kanjis[:2]


def multi_tables():
    words = {r["a"] for r in load(MASTER / "kanji_word.json")["m_all"]}
    patterns = []
    for pattern_id, word in enumerate(MULTI_WORDS, start=1):
        if word not in words:
            raise SystemExit(f"{word} has no kanji_word row")
        patterns.append({"a": pattern_id, "b": first_two_kanji(word), "c": word})
    tasks = [{"a": t, "b": list(range(t, len(patterns) + 1, TASK_COUNT))} for t in range(1, TASK_COUNT + 1)]
    return ({"source": f"{SOURCE}: the multi-kanji tasks, each four words of rising length", "m_all": tasks},
            {"source": f"{SOURCE}: the multi-kanji words and the two kanji exchanged for the wrong word", "m_all": patterns})


# Mission m plays five tasks in a row from task m on, so no task comes twice in a mission.
MISSIONS = [[(m + i) % TASK_COUNT + 1 for i in range(5)] for m in range(TASK_COUNT)]

# The hidden-kanji problems, the pattern id a task id: (kanji hidden under the covers, wrong kanji), the
# wrong kanji alike in parts, so a glimpse alone does not tell them apart. Four are shown beside the right one.
HIDE_PROBLEMS = [
    ("日", "目白田口百"), ("木", "本林休体来"), ("大", "犬太天夫人"), ("王", "玉主生三土"), ("石", "右左名古口"),
    ("川", "小水山三竹"), ("人", "入八大火子"), ("見", "貝目足先花"), ("白", "百日目自田"), ("土", "上王工正二"),
]
HIDE_WRONG_COUNT = 4


def hide_table():
    rows = []
    for pattern_id, (kanji, wrongs) in enumerate(HIDE_PROBLEMS, start=1):
        others = {c for c in wrongs if c != kanji}
        if len(kanji) != 1 or len(others) < HIDE_WRONG_COUNT:
            raise SystemExit(f"pattern {pattern_id}: {kanji} has {len(others)} wrong kanji, {HIDE_WRONG_COUNT} needed")
        # CorrectKanji is read by the other hidden-kanji work only.
        rows.append({"a": pattern_id, "b": kanji, "c": "", "d": wrongs})
    return {"source": f"{SOURCE}: the hidden-kanji problems, one a task, with look-alike wrong kanji", "m_all": rows}


KINDS = [
    {"kind": "KanjiMulti2", "comment": "A word's picture and its hiragana; the word written in kanji picked against the word with two kanji exchanged.",
     "template": "Work/KanjiMulti2",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the words a task may draw",
                "patterns": "WorkKanjiMulti1PatternMaster, the words and the kanji exchanged"}},
    {"kind": "KanjiHide2", "comment": "A kanji under gliding black covers; the hidden kanji picked among five.",
     "template": "Work/KanjiHide2",
     "tables": {"patterns": "WorkKanjiHide1PatternMaster, the problems, each keyed by its task id"}},
]

WORKS = [
    KanjiWork("kanji_multi_2", "KanjiMulti2", "ただしい\nかんじの  ことば", "ひらがなに  あう  かんじの  ことばを  えらぼう", 1520, 2, MISSIONS,
              {"tasks": MULTI_TASKS, "patterns": MULTI_PATTERNS},
              "ひらがなの  ことばに  あう\n<style=em>かんじ</style>の  ことばを  えらんでね",
              [header_voice("ひらがなの  ことばに  あう  かんじの  ことばを  えらんでね")]),
    KanjiWork("kanji_hide_2", "KanjiHide2", "かくれている\nかんじ", "かくれている  かんじを  みつけよう", 1521, 2, MISSIONS,
              {"patterns": HIDE_PATTERNS},
              "かくれている  <style=em>かんじ</style>は  どれかな？", [header_voice("かくれている  かんじは  どれかな？")]),
]


def main():
    tasks, patterns = multi_tables()
    save(MASTER / "work_kanji_multi_1.json", tasks)
    save(MASTER / "work_kanji_multi_1_pattern.json", patterns)
    save(MASTER / "work_kanji_hide_1_pattern.json", hide_table())
    rows = [w.row() for w in WORKS]
    write_kind_rows(ROWS_FILE, "The multi-kanji and hidden-kanji works written by scripts/kanji-works/multi-works.py: each work\n"
                    "is a kind whose controller reads the row's tables and title.", KINDS, rows)
    write_work_rows([w.work() for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
