#!/usr/bin/env python3
"""Writes the additions up to one hundred that are rows of the built number-line, keypad and
how-much-bigger kinds (declared in Resources/Work/Rows/kinds.json): round-ten 26, 27 and 41,
up-to-hundred 26, 27, 34, 41, 43 and 44. Their work rows (Resources/Work/Rows/number_addition_hundred_e.json),
catalogue, mission and title-voice rows, and their places in the two folders of scripts/addition-works/hundred_a.py.
Run again after editing the tables below; rows of these works are replaced, everything else is kept.

    scripts/addition-works/hundred_e.py
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402

hundred_a = wr.script_module(Path(__file__).resolve().parent / "hundred_a.py")

ROUND_NUMBER = {"picker": "round_number"}
UP_TO_HUNDRED = {"picker": "up_to_hundred"}
TABLES = {
    "round_number": {"tasks": hundred_a.ROUND_NUMBER_TASKS, "problems": hundred_a.PROBLEMS},
    "up_to_hundred": {"tasks": hundred_a.UP_TO_HUNDRED_TASKS, "problems": hundred_a.PROBLEMS},
}
# The lines of eleven numerals: round tens from 0 to 100; a two-digit number from its tens, which hold
# every sum that does not carry (the arrow's line from one above them, so its left number never ends in 0).
ROUND_LINE = {"line_start": "zero", "step": 10}

# (family, layout, kind, parameters, menu title, description, title voice number)
WORKS = [
    ("round_number", 26, "NumberAdditionCore26", {**ROUND_NUMBER, **ROUND_LINE, "hop_seconds": 0.375},
     "じゅうずつ  ふやして\nおおきい  かずに", "プラスと  マイナスの  ボタンで  じゅうずつ  うごかして  おおきい  かずに  しよう", 3040),
    ("round_number", 27, "NumberAdditionCore27",
     {**ROUND_NUMBER, **ROUND_LINE, "hop_seconds": 0.375, "choices": "round_tens", "choices_below": 100},
     "じゅうずつの  せんで\nおおきい  かずを  えらぼう", "じゅうずつの  かずの  せんを  みて  おおきい  かずを  ボタンで  えらぼう", 3041),
    ("round_number", 41, "NumberAddition2Digit41", dict(ROUND_NUMBER),
     "なんじゅうの  たしざん\nすうじで  こたえよう", "なんじゅうの  たしざんの  こたえを  すうじの  ボタンで  いれよう", 3042),
    ("up_to_hundred", 26, "NumberAdditionCore26", {**UP_TO_HUNDRED, "line_start": "left_tens"},
     "ひとつずつ  ふやして\nおおきい  かずに", "プラスと  マイナスの  ボタンで  ひとつずつ  うごかして  おおきい  かずに  しよう", 3043),
    ("up_to_hundred", 27, "NumberAdditionCore27",
     {**UP_TO_HUNDRED, "line_start": "left_tens", "choices_below": 100, "choice_count": 5},
     "かずの  せんで\nおおきい  かずを  えらぼう", "かずの  せんを  みて  おおきい  かずを  ボタンで  えらぼう", 3044),
    ("up_to_hundred", 34, "NumberAdditionCore34",
     {**UP_TO_HUNDRED, "line_start": "left_tens", "choices_below": 10, "screen_scale": 0.9, "screen_raise": 0.45},
     "いくつ  おおきい\nかずの  せんで", "かずの  せんを  みて  いくつ  おおきいか  ボタンで  えらぼう", 3045),
    ("up_to_hundred", 41, "NumberAddition2Digit41", dict(UP_TO_HUNDRED),
     "ひゃくまでの  たしざん\nすうじで  こたえよう", "ふたけたと  ひとけたの  たしざんの  こたえを  すうじの  ボタンで  いれよう", 3046),
    ("up_to_hundred", 43, "NumberAddition2Digit43", {**UP_TO_HUNDRED, "line_start": "left_tens"},
     "かずの  せんを  みて\nすうじで  こたえよう", "かずの  せんを  みて  おおきい  かずを  すうじの  ボタンで  いれよう", 3047),
    ("up_to_hundred", 44, "NumberAdditionCore44",
     {"picker": "up_to_hundred_left_ones", "line_start": "left_tens_and_one", "drag_hint": False},
     "やじるしを  うごかして\nおおきい  かずに", "かずの  せんの  やじるしを  ゆびで  うごかして  おおきい  かずを  こたえよう", 3048),
]
CONTROLLER = {"round_number": "NumberAdditionRoundNumber", "up_to_hundred": "NumberAdditionUpToHundred"}
LEVEL = 3

# The thumbnails' labels (read by scripts/picture-maker/hundred_pictures.py).
THUMBNAIL_LABELS = {
    "number_addition_round_number_26": "30→50", "number_addition_round_number_27": "30+20=?", "number_addition_round_number_41": "30+20=",
    "number_addition_up_to_hundred_26": "34→39", "number_addition_up_to_hundred_27": "34+5=?", "number_addition_up_to_hundred_34": "39-34",
    "number_addition_up_to_hundred_41": "34+5=", "number_addition_up_to_hundred_43": "34+5", "number_addition_up_to_hundred_44": "34→39",
}


def work_id(family, layout):
    return f"number_addition_{family}_{layout}"


def work_row(work):
    family, layout, kind, params, *_ = work
    name = f"{CONTROLLER[family]}{layout}"
    return {"id": f"{work_id(family, layout)}_1", "name": f"{name}Controller", "comment": f"MyProject.{CONTROLLER[family]}.{name}",
            "kind": kind, "params": params, "tables": TABLES[family]}


def layout_order(members):
    # A folder lists its works by layout, whichever group's script ran last.
    def key(member):
        found = re.search(r"_(\d+)$", member)
        return int(found.group(1)) if found else 0
    return sorted(members, key=key)


def main():
    wr.write_kind_rows("number_addition_hundred_e.json",
                       "The additions up to one hundred on the built number-line, keypad and how-much-bigger kinds.\n"
                       "Written by scripts/addition-works/hundred_e.py.", [], [work_row(w) for w in WORKS])
    folders = dict(hundred_a.FOLDERS)
    for family in CONTROLLER:
        folder = f"addition_hundred_{family}"
        works = [wr.Work(work_id(f, layout), f"{work_id(f, layout)}_1", None, title, description, voice, LEVEL)
                 for f, layout, _, _, title, description, voice in WORKS if f == family]
        wr.write_work_rows(works, hundred_a.CATEGORY, folder, folders[folder], shared_folder=True)
        table = wr.load(wr.MASTER / "work_folder.json")
        row = next(r for r in table["m_all"] if r["a"] == folder)
        row["d"] = layout_order(row["d"])
        wr.save(wr.MASTER / "work_folder.json", table)


if __name__ == "__main__":
    main()
