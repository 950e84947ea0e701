#!/usr/bin/env python3
"""Writes the works of the additions up to one hundred on the yes-or-no, which-one, how-many-more and
drag-the-card layouts: their kinds and rows (Resources/Work/Rows/number_addition_hundred_b.json), catalogue,
mission and title-voice rows, and their places in the two folders of the family. The task tables, the
pickers and the folders are the family's (hundred_a.py). Rows it writes again keep their place.

    scripts/addition-works/hundred_b.py
"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402
from work_rows import kazu_header  # noqa: E402

PROBLEMS = "Master/work_number_addition_up_to_hundred_pattern"
TASKS = {"round_number": "Master/work_number_addition_round_number_1", "up_to_hundred": "Master/work_number_addition_up_to_hundred_1"}
FOLDERS = {"round_number": "addition_hundred_round_number", "up_to_hundred": "addition_hundred_up_to_hundred"}
FOLDER_TITLES = {"round_number": "なんじゅうの\nたしざん", "up_to_hundred": "100までの\nたしざん"}
CATEGORY = "たしざん"
TASK_TABLE = "the task rows of the family (WorkNumberAdditionRoundNumber1Master or WorkNumberAdditionUpToHundred1Master)"
PROBLEM_TABLE = "WorkNumberAddition1PatternMaster"
STEP = {"type": "int", "min": 1, "max": 50, "default": 10,
        "comment": "the amount one bundle picture stands for; the round-ten works refuse any but 10"}


def picker(*families):
    return {"type": "choice", "choices": list(families)}


def kind(name, comment, families, values, text, voices, template=None):
    """template: the kind's template path; by default its name. A "{picker}" in it gives each family a template of its own."""
    return {"kind": name, "comment": comment, "template": f"Work/Common/NumberAddition/{template or name}",
            "params": {"picker": picker(*families), "step": STEP},
            "tables": {"tasks": TASK_TABLE, "problems": PROBLEM_TABLE},
            "title": {"values": values, "default": {"text": text, "voices": voices}}}


KINDS = [
    kind("NumberAdditionHundred2", "Yes or no: do the two groups of bundles (and singles) make the number the title states? Half the tasks state the real total.",
         ["round_number", "up_to_hundred"], ["picture", "total"],
         "{picture}の  かずは  <style=em>あわせて</style>  {total|em} になるかな？", ["{picture}", kazu_header("の  かずは  あわせて"), "{total}", kazu_header("に  なるかな")]),
    kind("NumberAdditionHundred3", "Which of two additions of round tens, each as two rows of bundles, makes the asked total; the other's total is a step away.",
         ["round_number"], ["picture", "total"],
         "{picture}の  かずが\n<style=em>あわせて</style>  {total|em} になる  ものを  えらんでね", ["{picture}", kazu_header("の  かずが  あわせて"), "{total}", kazu_header("に  なる  ものを  えらんでね")]),
    kind("NumberAdditionHundred8", "The first addend as bundles and singles and the total as a number: the child taps the button of singles that makes the total.",
         ["up_to_hundred"], ["left", "total"],
         "{left|em} は  <style=em>あと  いくつ</style>で  {total|em} に  なるかな？", ["{left}", kazu_header("{は}  あと  いくつで"), "{total}", kazu_header("に  なるかな")]),
    kind("NumberAdditionHundred9", "The total as bundles and singles with the second addend's part hidden: the child taps how many more make the total.",
         ["round_number", "up_to_hundred"], ["picture", "total"],
         "{picture}は  <style=em>あと  いくつ</style>で  {total|em} に  なるかな？", ["{picture}", kazu_header("{は}  あと  いくつで"), "{total}", kazu_header("に  なるかな")]),
    kind("NumberAdditionHundred11", "The first addend as bundles and singles: the child drags the card whose pictures make the total onto the drop area.",
         ["round_number", "up_to_hundred"], ["picture", "total"],
         "{picture}の  かずが  <style=em>あわせて</style>  {total|em} になるように\n<style=em>ゆびで  うごかしてね</style>",
         ["{picture}", kazu_header("の  かずが  あわせて", take=2), "{total}", kazu_header("に  なるように  ゆびで  うごかしてね")], template="NumberAdditionHundred11_{picker}"),
]

# (family, layout, kind, title, description, title voice number, thumbnail label)
WORKS = [
    ("round_number", 2, "NumberAdditionHundred2", "なんじゅう\nいくつかな", "あわせた  かずか  どうか  こたえよう", 3010, "20+30?"),
    ("round_number", 3, "NumberAdditionHundred3", "なんじゅう\nどっち", "あわせた  かずに  なる  ほうを  えらぼう", 3011, "?=50"),
    ("round_number", 9, "NumberAdditionHundred9", "なんじゅう\nあと  いくつ", "あと  いくつで  その  かずに  なるか  えらぼう", 3012, "30+□"),
    ("round_number", 11, "NumberAdditionHundred11", "なんじゅう\nかずを  つくろう", "カードを  うごかして  その  かずを  つくろう", 3013, "40+□"),
    ("up_to_hundred", 2, "NumberAdditionHundred2", "100まで\nいくつかな", "あわせた  かずか  どうか  こたえよう", 3014, "42+5?"),
    ("up_to_hundred", 8, "NumberAdditionHundred8", "100まで\nあと  いくつ", "あと  いくつで  その  かずに  なるか  ボタンで  えらぼう", 3015, "53+□"),
    ("up_to_hundred", 9, "NumberAdditionHundred9", "100まで\nあと  いくつかな", "あと  いくつで  その  かずに  なるか  えらぼう", 3016, "64+□"),
    ("up_to_hundred", 11, "NumberAdditionHundred11", "100まで\nかずを  つくろう", "カードを  うごかして  その  かずを  つくろう", 3017, "75+□"),
]
# Works whose rows and templates exist but that the work player cannot play yet stay off the menu.
SHIPPED = {(w[0], w[1]) for w in WORKS}


def work_id(family, layout):
    return f"number_addition_{family}_{layout}"


def class_name(family, layout):
    return ("NumberAdditionRoundNumber" if family == "round_number" else "NumberAdditionUpToHundred") + f"{layout}Controller"


# The thumbnails' labels (read by scripts/picture-maker/hundred_pictures.py).
THUMBNAIL_LABELS = {work_id(w[0], w[1]): w[6] for w in WORKS}


def rows():
    out = []
    for family, layout, kind_name, *_ in WORKS:
        out.append({"id": work_id(family, layout) + "_1", "name": class_name(family, layout),
                    "comment": "MyProject." + ("NumberAdditionRoundNumber" if family == "round_number" else "NumberAdditionUpToHundred"),
                    "kind": kind_name, "params": {"picker": family, "step": 10},
                    "tables": {"tasks": TASKS[family], "problems": PROBLEMS}})
    return out


def main():
    wr.write_kind_rows("number_addition_hundred_b.json",
                       "The additions up to one hundred on the yes-or-no (2), which-one (3), how-many-more (8, 9) and drag-the-card (11)\n"
                       "layouts: one kind per layout serves both families, the row's \"picker\" naming the family and \"step\" what a bundle\n"
                       "stands for. Written by scripts/addition-works/hundred_b.py.",
                       KINDS, rows())
    for family in ("round_number", "up_to_hundred"):
        works = [wr.Work(work_id(f, n), work_id(f, n) + "_1", None, title, description, voice, 2)
                 for f, n, _, title, description, voice, _ in WORKS if f == family and (f, n) in SHIPPED]
        wr.write_work_rows(works, CATEGORY, FOLDERS[family], FOLDER_TITLES[family], shared_folder=True)


if __name__ == "__main__":
    main()
