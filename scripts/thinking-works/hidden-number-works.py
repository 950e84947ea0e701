#!/usr/bin/env python3
"""The hidden-number works' rows: one pattern per catalogue picture whose name holds a number word, the
tasks of ten missions, the catalogue, folder and title-voice rows (through scripts/work_rows.py) and, through
misc-rows.py, their work rows."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, MASTER, ROOT, save, script_module, task_ids, write_work_rows  # noqa: E402

# The kana of each number as it may stand inside a name; readings that hide in too many words
# (し, く) are never asked.
NUMBER_WORDS = {1: "いち", 2: "に", 3: "さん", 4: "よん", 5: "ご", 7: "なな", 8: "はち", 9: "きゅう"}
# Other readings a child may find in a name: such a number is never offered as a wrong one.
OTHER_READINGS = {4: ["し"], 6: ["ろく"], 7: ["しち"], 9: ["く"]}
READINGS = {n: ([NUMBER_WORDS[n]] if n in NUMBER_WORDS else []) + OTHER_READINGS.get(n, []) for n in range(1, 10)}
# (picture name, number); a name that holds another number's word too excludes that number.
PICTURES = [
    ("はち", 8), ("ばなな", 7), ("くれよん", 4), ("いちご", 1), ("きゅうり", 9), ("かに", 2), ("わに", 2),
    ("おとうさん", 3), ("たまご", 5), ("ごりら", 5), ("にじ", 2), ("りんご", 5), ("おかあさん", 3),
    ("でんきゅう", 9), ("にわとり", 2), ("おだんご", 5), ("はちうえ", 8), ("おじいさん", 3), ("にんじん", 2),
    ("ごはん", 5), ("きゅうきゅうしゃ", 9), ("おばあさん", 3), ("おにぎり", 2), ("にんにく", 2),
]
# Missions 1-3 deal the first eight pictures (short names), 4-6 the first sixteen, 7-10 all.
MISSION_COUNTS = [8, 8, 8, 16, 16, 16, 24, 24, 24, 24]

FOLDER = "thinking_puzzles"
FOLDER_TITLE = "ならべて\nかんがえよう"
# (work id, pattern id, template, title, description, voice number (None: numbered by the library), level)
WORKS = [
    Work("hidden_number_1", "hidden_number_1_1", None, "かくれた\nすうじを  かこう",
     "なまえに  かくれている  すうじを  みつけて  かいてみよう", None, 2),
    Work("hidden_number_2", "hidden_number_2_1", None, "かくれた\nすうじを  つなごう",
     "なまえに  かくれている  すうじと  せんで  つなごう", None, 2),
    Work("hidden_number_3", "hidden_number_3_1", None, "かくれた\nすうじ",
     "なまえに  かくれている  すうじを  みつけて  タッチしよう", None, 2),
]


def pattern_rows():
    names = {r["c"] for r in json.loads((MASTER / "common_sprite.json").read_text(encoding="utf-8"))["m_all"]}
    rows = []
    for pattern_id, (name, number) in enumerate(PICTURES, start=1):
        if name not in names:
            raise ValueError(f"{name}: no catalogue picture of that name")
        if NUMBER_WORDS[number] not in name:
            raise ValueError(f"{name}: does not hold {NUMBER_WORDS[number]}")
        excluded = [n for n, words in sorted(READINGS.items()) if n != number and any(w in name for w in words)]
        rows.append({"a": pattern_id, "b": name, "c": number, "d": NUMBER_WORDS[number], "e": excluded})
    return rows


def main():
    patterns = pattern_rows()
    tasks = []
    for mission, count in enumerate(MISSION_COUNTS, start=1):
        tasks += [{"a": task_id, "b": [p["a"] for p in patterns[:count]]} for task_id in task_ids(mission)]
    save(MASTER / "work_wisdom_hidden_number_1_pattern.json",
         {"source": "written for this project by scripts/thinking-works/hidden-number-works.py: catalogue pictures whose names hide a number word",
          "m_all": patterns})
    for work, answer in (("1", "write"), ("2", "connect"), ("3", "select")):
        save(MASTER / f"work_hidden_number_{work}.json",
             {"source": f"written for this project by scripts/thinking-works/hidden-number-works.py: the {answer} tasks, more pictures mission by mission",
              "m_all": tasks})
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, shared_folder=True)
    # Their work rows: the single thinking works' rows file.
    script_module(ROOT / "scripts/thinking-works/misc-rows.py").main()


if __name__ == "__main__":
    main()
