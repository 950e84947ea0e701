#!/usr/bin/env python3
"""Writes the rock-paper-scissors works: the hand table, the task rows of works 3 to 5, and the works'
pattern rows, missions, catalogue rows, menu folder and voices (hand names, headers, titles). Run again
after editing the lists below; rows of these works are replaced, everything else in the tables is kept.
Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/janken-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, save, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "thinking_janken"
FOLDER_TITLE = "じゃんけん"
GU, CHOKI, PA = 1, 2, 3
LOSE, WIN, DRAW = 1, 2, 3

# (hand, name, the hand it beats, the hand that beats it, voice)
HANDS = [(GU, "ぐー", CHOKI, PA, "janken/001_janken.ogg"),
         (CHOKI, "ちょき", PA, GU, "janken/002_janken.ogg"),
         (PA, "ぱー", GU, CHOKI, "janken/003_janken.ogg")]

# Per mission the results a task draws from (works 3 and 4) or the words offered (work 5): the first
# missions ask one kind, later ones mix them. One kind asks about each of the three hands once, so a
# mission of one kind gives its last two tasks to another: five tasks never ask the same twice.
def one_kind_first(first, then):
    return [first] * 3 + [then] * 2


WORK3 = [one_kind_first([WIN], [LOSE])] * 2 + [one_kind_first([LOSE], [WIN])] * 2 + [[WIN, LOSE]] * 6
WORK4 = ([one_kind_first([WIN], [LOSE])] * 2 + [one_kind_first([LOSE], [WIN])] * 2 + [one_kind_first([DRAW], [WIN, LOSE])]
         + [[WIN, LOSE]] * 2 + [[WIN, LOSE, DRAW]] * 3)
WORK5 = [[WIN, LOSE]] * 4 + [[WIN, LOSE, DRAW]] * 6

# (work id, pattern id, template, title, description, title voice number (None: numbered by the library), level)
WORKS = [
    Work("janken_1", "janken_1_1", None, "じゃんけんの\nて", "ぐー  ちょき  ぱーを  さわって  なまえを  きこう", None, 1),
    Work("janken_2", "janken_2_1", None, "じゃんけん\nどれかな", "いわれた  じゃんけんの  てを  みつけよう", None, 1),
    Work("janken_3", "janken_3_1", None, "かつのは\nどっち", "ふたつの  てから  かつ  てや  まける  てを  えらぼう", None, 2),
    Work("janken_4", "janken_4_1", None, "なにを\nだせばいい", "あいての  てに  かつ  てや  まける  てを  えらぼう", None, 3),
    Work("janken_5", "janken_5_1", None, "じゃんけんの\nけっか", "じゃんけんを  みて  かつか  まけるか  あいこか  こたえよう", None, 3),
]

VOICES = {
    "janken/001_janken": "ぐー",
    "janken/002_janken": "ちょき",
    "janken/003_janken": "ぱー",
}


# Each work is the kind of its own row (Resources/Work/Rows/janken.json): the hands and, from work 3, its task table.
HANDS_TABLE = {"hands": "JankenTypeMaster, the three hands"}
TASKS_TABLE = {"tasks": "WorkJanken1Master, the results a task may ask"}


def fixed(text, words):
    return {"text": text, "voices": [header_voice(words)]}


def named(text, words):
    return {"text": text, "voices": ["{hand}", header_voice(words)]}


KINDS = [
    {"kind": "Janken1Controller", "comment": "Touch every hand and hear its name.", "template": "Work/Janken1", "tables": HANDS_TABLE,
     "title": {"default": fixed("<style=em>じゃんけん</style>の  てを  さわってみよう", "じゃんけんの  てを  さわってみよう")}},
    {"kind": "Janken2Controller", "comment": "Find the hand the title names.", "template": "Work/Janken2", "tables": HANDS_TABLE,
     "title": {"values": ["hand"], "default": named("{hand|em}は  どれかな？", "{は}  どれかな？")}},
    {"kind": "Janken3Controller", "comment": "Of two hands, the one that wins or loses.", "template": "Work/Janken3", "tables": {**HANDS_TABLE, **TASKS_TABLE},
     "title": {"cases": ["win", "lose"], "default": {"win": fixed("<style=em>かつ</style>のは  どちらかな？", "かつのは  どちらかな？"),
                                                      "lose": fixed("<style=em>まける</style>のは  どちらかな？", "まけるのは  どちらかな？")}}},
    {"kind": "Janken4Controller", "comment": "Against the opponent's hand, the one of three that wins, loses or draws.", "template": "Work/Janken4",
     "tables": {**HANDS_TABLE, **TASKS_TABLE},
     "title": {"cases": ["lose", "win", "draw"], "values": ["hand"],
               "default": {"lose": named("{hand|em}に  <style=em>まける</style>のは  どれかな", "に  まけるのは  どれかな"),
                           "win": named("{hand|em}に  <style=em>かつ</style>のは  どれかな", "に  かつのは  どれかな"),
                           "draw": named("{hand|em}と  <style=em>あいこ</style>になるのは  どれかな", "と  あいこになるのは  どれかな")}}},
    {"kind": "Janken5Controller", "comment": "Two hands: choose the first hand's result word.", "template": "Work/Janken5",
     "tables": {**HANDS_TABLE, **TASKS_TABLE}, "title": {"default": fixed("じゃんけんの  <style=em>けっか</style>は  どうなるかな？", "じゃんけんの  けっかは  どうなるかな？")}},
]
ROWS = [{"id": f"janken_{i}_1", "name": f"Janken{i}Controller", "kind": f"Janken{i}Controller",
         "tables": {"hands": "Master/janken_type", **({"tasks": f"Master/work_janken_{i}"} if i >= 3 else {})}} for i in range(1, 6)]


def task_rows(per_mission):
    """A mission's entry is the results of all its five tasks, or a list of five, one for each task."""
    def of_task(results, t):
        return results[t] if isinstance(results[0], list) else results
    return [{"a": m * 5 + t + 1, "b": list(of_task(results, t))} for m, results in enumerate(per_mission) for t in range(5)]


def main():
    save(MASTER / "janken_type.json", {"source": "written for this project by scripts/thinking-works/janken-works.py: the three hands",
                                       "m_all": [{"a": h, "b": n, "c": w, "d": l, "e": v} for h, n, w, l, v in HANDS]})
    for work, rows in [(3, WORK3), (4, WORK4), (5, WORK5)]:
        save(MASTER / f"work_janken_{work}.json",
             {"source": f"written for this project by scripts/thinking-works/janken-works.py: rock-paper-scissors work {work}, one kind of result first",
              "m_all": task_rows(rows)})
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, VOICES)
    write_kind_rows("janken.json", "The rock-paper-scissors works, each the kind of its own row. Written by\n"
                    "scripts/thinking-works/janken-works.py: edit the lists there and run it again.", KINDS, ROWS)


if __name__ == "__main__":
    main()
