#!/usr/bin/env python3
"""Writes the shared tables of the additions up to one hundred: the task rows of the round-ten works and
of the works that add a one-digit number to a two-digit one, the rows of the picture table (a thing
drawn as a bundle of ten and as one) and the two menu folders; and the works of layout 1 of both
families, rows of one kind (Resources/Work/Rows/number_addition_hundred_a.json) with their catalogue,
mission, folder and title-voice rows. Rows it writes again keep their place.

    scripts/addition-works/hundred_a.py
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402
from work_rows import kazu_header, title  # noqa: E402

# The problems both families draw from (never written here: the maze works read it too).
PROBLEMS = "Master/work_number_addition_up_to_hundred_pattern"
ROUND_NUMBER_TASKS = "Master/work_number_addition_round_number_1"
UP_TO_HUNDRED_TASKS = "Master/work_number_addition_up_to_hundred_1"

# Mission n of ten (tasks 5n-4 to 5n) asks these totals: rising through the missions, the last three
# mixing them. Four or more totals a task, so five tasks rarely meet one total twice; 20 (only 10 + 10)
# stays in the first mission and the last.
ROUND_NUMBER_MISSIONS = [
    [20, 30, 40, 50],
    [30, 40, 50, 60],
    [40, 50, 60, 70],
    [50, 60, 70, 80],
    [60, 70, 80, 90],
    [70, 80, 90, 100],
    [30, 50, 70, 90],
    [40, 60, 80, 100],
    [50, 60, 70, 80, 90, 100],
    [20, 30, 40, 50, 60, 70, 80, 90, 100],
]
# The same for the numbers whose tens are the first addend's tens (10 to 99).
UP_TO_HUNDRED_MISSIONS = [
    [10, 20, 30],
    [20, 30, 40],
    [30, 40, 50],
    [40, 50, 60],
    [50, 60, 70],
    [60, 70, 80],
    [70, 80, 90],
    [10, 30, 50, 70, 90],
    [20, 40, 60, 80, 90],
    [10, 20, 30, 40, 50, 60, 70, 80, 90],
]

# The things drawn as ten and one: (id, name shown in the title, the picture table's voice of the name).
# The first five were there before; the voices are the common pictures' names.
PICTURES = [
    ("apple", "りんご", 101),
    ("strawberry", "いちご", 105),
    ("candy", "あめ", 96),
    ("pencil", "えんぴつ", 177),
    ("egg", "たまご", 79),
    ("orange", "みかん", 102),
    ("cherry", "さくらんぼ", 109),
    ("cookie", "クッキー", 83),
    ("chestnut", "くり", 133),
    ("doughnut", "ドーナツ", 82),
]

# The thumbnails' labels of the works and folders (read by scripts/picture-maker/hundred_pictures.py).
THUMBNAIL_LABELS = {
    "addition_hundred_round_number": "20+30", "addition_hundred_up_to_hundred": "34+5",
    "number_addition_round_number_1": "20+30=?", "number_addition_up_to_hundred_1": "34+5=?",
}

CATEGORY = "たしざん"
# The two menu folders (id, title); each group puts its works in them by the folder id.
FOLDERS = [
    ("addition_hundred_round_number", "なんじゅうの\nたしざん"),
    ("addition_hundred_up_to_hundred", "100までの\nたしざん"),
]


def write_folders():
    """The folder rows and their places on the work order; a folder already there keeps its works."""
    folders = wr.load(MASTER / "work_folder.json")
    old = {r["a"]: r for r in folders["m_all"]}
    rows = [{"a": folder, "b": title, "c": [CATEGORY], "d": old.get(folder, {}).get("d", []), "e": f"{folder}.png", "f": 1.0, "g": True,
             "a1": title.replace("\n", "  "), "b1": f"work_thumbnail/{folder}.png", "c1": True} for folder, title in FOLDERS]
    wr.replace_rows(folders, "a", rows, {f[0] for f in FOLDERS})
    wr.save(MASTER / "work_folder.json", folders)
    order = wr.load(MASTER / "work_order.json")
    for folder, _ in FOLDERS:
        if not any(r.get("b") == folder for r in order["m_all"]):
            order["m_all"].append({"a": "", "b": folder, "c": True, "d": True, "a1": True})
    wr.save(MASTER / "work_order.json", order)


def task_table(source, missions):
    rows = [{"a": (m * 5) + t, "b": totals} for m, totals in enumerate(missions) for t in range(1, 6)]
    return {"source": source, "m_all": rows}


def write_task_tables():
    wr.save(MASTER / "work_number_addition_round_number_1.json", task_table(
        "written for this project by scripts/addition-works/hundred_a.py: the round-ten additions' tasks; the totals a task may ask "
        "(20 to 100), rising through missions 1 to 7, mixed in 8 to 10 (ids 1-50)", ROUND_NUMBER_MISSIONS))
    wr.save(MASTER / "work_number_addition_up_to_hundred_1.json", task_table(
        "written for this project by scripts/addition-works/hundred_a.py: the tasks adding a one-digit number to a two-digit one; "
        "each number's tens (10 to 99, divided by 10) are the first addend's tens, rising through missions 1 to 7, mixed in 8 to 10 "
        "(ids 1-50)", UP_TO_HUNDRED_MISSIONS))


def write_pictures():
    """The picture rows: a row already there keeps its fields; a new one takes its colour from the common
    picture whose voice it shares. The content build fills in the picture paths."""
    table = wr.load(MASTER / "up_to_hundred_sprite.json")
    common = {r["m"]: r for r in wr.load(MASTER / "common_sprite.json")["m_all"]}
    old = {r["a"]: r for r in table["m_all"]}
    rows = []
    for key, name, voice in PICTURES:
        voice_file = f"common_sprite/{voice:03d}_common_sprite.ogg"
        if voice_file not in common:
            raise SystemExit(f"no common picture speaks {voice_file}")
        row = dict(old.get(key, {}))
        row.update({"a": key, "b": name, "c": f"{key}_ten", "d": f"{key}_one", "e": voice_file})
        row.setdefault("f", common[voice_file]["o"])
        row.setdefault("a1", f"Sprites/up_to_hundred_sprite/{key}_ten.png")
        row.setdefault("b1", f"Sprites/up_to_hundred_sprite/{key}_one.png")
        rows.append(row)
    wr.replace_rows(table, "a", rows, {p[0] for p in PICTURES})
    wr.save(MASTER / "up_to_hundred_sprite.json", table)


PICKERS = ["round_number", "up_to_hundred"]
KIND_PARAMS = {
    "picker": {"type": "choice", "choices": PICKERS, "comment": "the family: round tens added, or a one-digit number added to a two-digit one"},
    "step": {"type": "int", "min": 1, "max": 100, "comment": "the amount one ten picture stands for; setup refuses any but 10"},
}
KIND_TABLES = {"tasks": "WorkNumberAdditionRoundNumber1Master or WorkNumberAdditionUpToHundred1Master, by the picker",
               "problems": "WorkNumberAddition1PatternMaster"}
KINDS = [{
    "kind": "NumberAdditionRoundNumber1",
    "comment": "The two addends as two groups of pictures; the child taps the total among three number buttons.",
    "template": "Work/Common/NumberAdditionHundred/NumberAdditionRoundNumber1",
    "params": KIND_PARAMS,
    "tables": KIND_TABLES,
    "title": {"values": ["picture"], "default": title("{picture}の  かずを  <style=em>あわせる</style>と\nいくつに  なるかな？", "{picture}", kazu_header("の  かずを  あわせると  いくつに  なるかな"))},
}]
FAMILIES = {
    "round_number": ("NumberAdditionRoundNumber", ROUND_NUMBER_TASKS, "addition_hundred_round_number"),
    "up_to_hundred": ("NumberAdditionUpToHundred", UP_TO_HUNDRED_TASKS, "addition_hundred_up_to_hundred"),
}
LEVEL = 3
# (picker, layout, catalogue title, description, title voice number, the title as spoken)
WORKS = [
    ("round_number", 1, "なんじゅうの  たしざん\nあわせて  いくつ", "10の  まとまりを  あわせると  いくつに  なるかな",
     3000, "なんじゅうの  たしざん  あわせて  いくつ"),
    ("up_to_hundred", 1, "100までの  たしざん\nあわせて  いくつ", "10の  まとまりと  ばらを  あわせると  いくつに  なるかな",
     3001, "ひゃくまでの  たしざん  あわせて  いくつ"),
]


def work_id(picker, layout):
    return f"number_addition_{picker}_{layout}"


def write_works():
    rows = []
    for picker, layout, _, _, _, _ in WORKS:
        family, tasks, _ = FAMILIES[picker]
        rows.append({"id": f"{work_id(picker, layout)}_1", "name": f"{family}{layout}Controller",
                     "comment": f"MyProject.{family}.{family}{layout}", "kind": f"NumberAdditionRoundNumber{layout}",
                     "params": {"picker": picker, "step": 10}, "tables": {"tasks": tasks, "problems": PROBLEMS}})
    wr.write_kind_rows("number_addition_hundred_a.json",
                       "The additions up to one hundred on layout 1: the kind serves both families, its row's \"picker\" says\n"
                       "which (\"round_number\" or \"up_to_hundred\") and \"step\" the amount of one ten picture (10).",
                       KINDS, rows)
    for picker, (_, _, folder) in FAMILIES.items():
        works = [w for w in WORKS if w[0] == picker]
        title = next(t for f, t in FOLDERS if f == folder)
        wr.write_work_rows([wr.Work(work_id(p, n), f"{work_id(p, n)}_1", None, title_text, description, voice, LEVEL)
                            for p, n, title_text, description, voice, _ in works],
                           CATEGORY, folder, title, shared_folder=True,
                           extra_voices={f"work_title/{voice}_work_title": spoken for _, _, _, _, voice, spoken in works})


def main():
    write_task_tables()
    write_pictures()
    write_folders()
    write_works()


if __name__ == "__main__":
    main()
