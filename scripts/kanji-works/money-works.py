#!/usr/bin/env python3
"""Writes the money kanji works: their task table work_kanji_money_coin_1, their kinds and rows
(Resources/Work/Rows/moji_kanji_money.json), missions, catalogue rows, the menu folder kanji_money and
the title voices. Run again after editing the lists below; rows of these works are replaced, everything
else is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kanji-works/money-works.py

Every task row is checked here against the money names before anything is written, and again by the
works at load (KanjiNumberTables::CheckMoneyCoinRows).
"""
import dataclasses
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, header_voice, load, save, title, Work, write_kind_rows, write_work_rows  # noqa: E402
from kanji_kinds import kinds_in  # noqa: E402
from kanji_missions import missions  # noqa: E402

ROWS_FILE = "moji_kanji_money.json"
COMMENT = """The money kanji works: each screen a kind of its own, its work a row naming the money task table (the
model tracing is a row of the trace-with-model kind KanjiMoneyTraceSample, declared here too:
scripts/kanji-works/kanji_kinds.py).
Written by scripts/kanji-works/money-works.py."""
TABLE = "work_kanji_money_coin_1"
FOLDER = "kanji_money"
FOLDER_TITLE = "おかねの\nかんじ"

# The kanji names of the moneys by value, piece by piece, as kanji_word holds them. The 10000-yen note has
# none in the money table (万 is a later grade's kanji), so the works never ask or offer it.
NAMES = {1: "一円玉", 5: "五円玉", 10: "十円玉", 50: "五十円玉", 100: "百円玉", 500: "五百円玉",
         1000: "千円さつ", 5000: "五千円さつ"}
ALL = list(NAMES)
UNTRACED = {"万"}
# (task id, kanji, moneys asked, moneys of the wrong choices, places in the name): every work reads the
# same rows, so each task's places are kanji of every name it asks, two different ones first (the
# exchanged-characters work swaps them), and each task asks at least two moneys (the connect work).
# 万 has no tracing field, so no place could fall on it.
TASKS = [
    (1, "円", [1, 5, 10, 100], ALL, [0, 1]),
    (2, "玉", [1, 5, 10, 100], ALL, [0, 2]),
    (3, "十", [10, 50], ALL, [0, 1]),
    (4, "百", [100, 500], ALL, [0, 1]),
    (5, "五", [5, 50, 500, 5000], ALL, [0, 1]),
    (6, "円", [50, 500], ALL, [1, 2]),
    (7, "千", [1000, 5000], ALL, [0, 1]),
    (8, "円", [500, 5000], ALL, [0, 2]),
    (9, "五", [5, 500], ALL, [0, 2]),
    (10, "円", ALL, ALL, [0, 1]),
]
# Mission m plays five tasks in a row from task m on, round the ten: coins first, notes later.
MISSIONS = [[(m + k) % 10 + 1 for k in range(5)] for m in range(10)]
# The works that show less of a task than its row: the model tracing shows its kanji alone, and the
# connect work two of its moneys drawn, so their missions keep apart the tasks that may show the same.
SHOWN = {"kanji_money_coin_3": (lambda task: ([task[1]],), lambda a, b: a == b),
         "kanji_money_coin_5": (lambda task: (task[2],), lambda a, b: len(set(a[0]) & set(b[0])) >= 2)}

KINDS = [
    {"kind": "KanjiMoneyCoin1", "comment": "A money's kanji name with one kanji hidden, traced under its picture.",
     "template": "Work/KanjiMoneyCoin1",
     "tables": {"tasks": "WorkKanjiMoneyCoin1MasterTableObject, the money tasks"}},
    {"kind": "KanjiMoneyCoin2", "comment": "A money's picture and three kanji names with readings to choose from.",
     "template": "Work/KanjiMoneyCoin2",
     "tables": {"tasks": "WorkKanjiMoneyCoin1MasterTableObject, the money tasks"}},
    {"kind": "KanjiMoneyCoin4", "comment": "A money on its panel and two name cards: the money's own is dragged onto it.",
     "template": "Work/KanjiMoneyCoin4",
     "tables": {"tasks": "WorkKanjiMoneyCoin1MasterTableObject, the money tasks"}},
    {"kind": "KanjiMoneyCoin5", "comment": "Two moneys' pictures joined to their kanji names by lines.",
     "template": "Work/KanjiMoneyCoin5",
     "tables": {"tasks": "WorkKanjiMoneyCoin1MasterTableObject, the money tasks"}},
    {"kind": "KanjiMoneyCoin6", "comment": "A money's kanji name with gaps, and one card per missing character to drag in.",
     "template": "Work/KanjiMoneyCoin6",
     "tables": {"tasks": "WorkKanjiMoneyCoin1MasterTableObject, the money tasks"}},
    {"kind": "KanjiMoneyCoin7", "comment": "A money's picture, its kanji name and the name with two characters exchanged.",
     "template": "Work/KanjiMoneyCoin7",
     "tables": {"tasks": "WorkKanjiMoneyCoin1MasterTableObject, the money tasks"}},
]
TASKS_TABLE = {"tasks": f"Master/{TABLE}"}
ROWS = [
    {"id": "kanji_money_coin_1_1", "name": "KanjiMoneyCoin1Controller", "kind": "KanjiMoneyCoin1", "tables": TASKS_TABLE,
     "title": title("<style=em>おかね</style>の  <style=em>かんじ</style>を  なぞってみよう", header_voice("おかねの  かんじを  なぞってみよう"))},
    {"id": "kanji_money_coin_2_1", "name": "KanjiMoneyCoin2Controller", "kind": "KanjiMoneyCoin2", "tables": TASKS_TABLE,
     "title": title("<style=em>おかね</style>の  <style=em>かんじ</style>を  えらんでね", header_voice("おかねの  かんじを  えらんでね"))},
    {"id": "kanji_money_coin_3_1", "name": "KanjiMoneyCoin3Controller", "kind": "KanjiMoneyTraceSample", "tables": TASKS_TABLE,
     "title": title("おてほんを  みながら\n<style=em>おかね</style>の  <style=em>かんじ</style>を  なぞってみよう", header_voice("おてほんを  みながら  おかねの  かんじを  なぞってみよう"))},
    {"id": "kanji_money_coin_4_1", "name": "KanjiMoneyCoin4Controller", "kind": "KanjiMoneyCoin4", "tables": TASKS_TABLE,
     "title": title("<style=em>おかね</style>の  <style=em>かんじ</style>を  ゆびで  うごかしてね", header_voice("おかねの  かんじを  ゆびで  うごかしてね"))},
    {"id": "kanji_money_coin_5_1", "name": "KanjiMoneyCoin5Controller", "kind": "KanjiMoneyCoin5", "tables": TASKS_TABLE,
     "title": title("ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね", header_voice("ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね", "work_header"))},
    {"id": "kanji_money_coin_6_1", "name": "KanjiMoneyCoin6Controller", "kind": "KanjiMoneyCoin6", "tables": TASKS_TABLE,
     "title": title("<style=em>おかね</style>の  <style=em>かんじ</style>を  ゆびで  うごかしてね", header_voice("おかねの  かんじを  ゆびで  うごかしてね"))},
    {"id": "kanji_money_coin_7_1", "name": "KanjiMoneyCoin7Controller", "kind": "KanjiMoneyCoin7", "tables": TASKS_TABLE,
     "title": title("<style=em>おかね</style>の  <style=em>ただしい  かんじ</style>を  えらんでね", header_voice("おかねの  ただしい  かんじを  えらんでね"))},
]
# The works' missions are their tasks' (missions_of).
WORKS = [
    Work("kanji_money_coin_1", "kanji_money_coin_1_1", None, "おかねの\nかんじを  なぞろう",
     "おかねの  なまえの  かくれた  かんじを  なぞって  かこう", 1470, 3),
    Work("kanji_money_coin_2", "kanji_money_coin_2_1", None, "おかねの\nかんじを  えらぼう",
     "えの  おかねの  なまえを  かんじで  えらぼう", 1471, 3),
    Work("kanji_money_coin_3", "kanji_money_coin_3_1", None, "おてほんで\nおかねの  かんじ",
     "おてほんを  みながら  おかねの  かんじを  なぞろう", 1472, 3),
    Work("kanji_money_coin_4", "kanji_money_coin_4_1", None, "おかねに\nかんじを  のせよう",
     "おかねの  なまえの  カードを  おかねに  のせよう", 1473, 3),
    Work("kanji_money_coin_5", "kanji_money_coin_5_1", None, "おかねと\nかんじを  つなごう",
     "おかねの  えと  かんじの  なまえを  せんで  つなごう", 1474, 3),
    Work("kanji_money_coin_6", "kanji_money_coin_6_1", None, "おかねの  なまえを\nかんじで  うめよう",
     "たりない  かんじの  カードを  おかねの  なまえに  いれよう", 1475, 3),
    Work("kanji_money_coin_7", "kanji_money_coin_7_1", None, "ただしい\nおかねの  かんじ",
     "ただしく  かいてある  おかねの  なまえを  えらぼう", 1476, 3),
]


def characters(value):
    return list(NAMES[value])


def check(task):
    task_id, kanji, asked, wrong, places = task
    where = f"{TABLE}: task {task_id}"
    if len(asked) < 2 or len(set(asked)) != len(asked):
        raise SystemExit(f"{where}: ask two or more different moneys")
    for value in asked:
        name = characters(value)
        if kanji not in name:
            raise SystemExit(f"{where}: {NAMES[value]} does not hold {kanji}")
        if len([v for v in wrong if v != value]) < 2:
            raise SystemExit(f"{where}: fewer than two wrong moneys beside {value}")
        if any(p >= len(name) or not "\u4e00" <= name[p] <= "\u9fff" or name[p] in UNTRACED for p in places):
            raise SystemExit(f"{where}: a place of {places} is no kanji of {NAMES[value]}")
        if name[places[0]] == name[places[1]]:
            raise SystemExit(f"{where}: {NAMES[value]} holds the same character at {places[:2]}")


def main():
    for task in TASKS:
        check(task)
    save(MASTER / f"{TABLE}.json", {
        "source": "written for this project by scripts/kanji-works/money-works.py: the money kanji tasks",
        "m_all": [{"a": t, "b": k, "c": asked, "d": wrong, "e": places} for t, k, asked, wrong, places in TASKS]})
    write_kind_rows(ROWS_FILE, COMMENT, KINDS + kinds_in(ROWS_FILE), ROWS)
    def missions_of(work_id):
        if work_id not in SHOWN:
            return MISSIONS
        shown, alike = SHOWN[work_id]
        return missions([t[0] for t in TASKS], [shown(t) for t in TASKS], alike)
    write_work_rows([dataclasses.replace(w, missions=missions_of(w.work_id)) for w in WORKS], "かんじ", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
