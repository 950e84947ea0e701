#!/usr/bin/env python3
"""The thing works: the picture of a kind of thing tapped among everyday things, and a picture joined to
its own name beside another thing's name of the same length. Writes the kinds of thing and their
pictures (work_thing_pattern, work_thing_common_sprite) with the kinds' voices, their task tables, their kinds and rows (Resources/Work/Rows/chie_thing.json) and, through
scripts/work_rows.py, their missions, catalogue, folder and title-voice rows.

    scripts/thinking-works/thing-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, MASTER, add_voices, header_voice, load, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

HERE = Path(__file__).resolve().parent
# The header voices these works name, at the numbers they were given.
VOICES = HERE / "thing-voices.json"
SOURCE = "written for this project by scripts/thinking-works/thing-works.py"
ROWS_FILE = "chie_thing.json"
ROWS_COMMENT = """The thing works, each a row of its own controller: the kind names the tables the controller reads.
Written by scripts/thinking-works/thing-works.py."""

FOLDER = "thinking_things"
FOLDER_TITLE = "ものの\nなまえ"

# Picture categories of the catalogue.
ANIMALS, SEA, FRUIT, VEGETABLES, FOODS, VEHICLES, THINGS = 1, 3, 5, 6, 4, 8, 9

# Choose the name: per mission (categories, name lengths, katakana). Short hiragana names of animals
# first, longer names and more categories later, katakana in the last four missions.
SELECT_NAME_MISSIONS = [
    ([ANIMALS], [2], False),
    ([ANIMALS, SEA], [3], False),
    ([FRUIT, VEGETABLES, THINGS], [3], False),
    ([ANIMALS, THINGS], [4], False),
    ([ANIMALS, SEA, FRUIT, VEGETABLES, THINGS], [2, 3], False),
    ([FOODS, VEGETABLES, VEHICLES, THINGS], [4, 5], False),
    ([FOODS, VEHICLES], [4], True),
    ([FOODS, FRUIT, VEHICLES], [3], True),
    ([FOODS, VEHICLES], [5, 6], True),
    ([ANIMALS, FOODS, FRUIT, VEHICLES, THINGS], [3, 4, 5], True),
]

# Kinds of thing: (description, catalogue pictures of the kind, catalogue pictures never offered beside
# it: everyday things that could pass for it, and pictures of other kinds it fits too). The
# description is the title ("... を  えらんでね") and a choice; its voice is work_thing/NNN by kind.
THING_KINDS = [
    ("そらを  とぶ  いきもの", ["34", "23", "22", "244", "39", "44", "45"], ["183", "47", "48", "53", "55", "154", "162", "163", "168"]),
    ("みずの  なかに  すむ  いきもの", ["57", "58", "59", "60", "61", "64", "65", "68", "72"], ["31", "71", "66", "70"]),
    ("ちいさな  むし", ["46", "47", "48", "49", "53", "55", "54"], ["44", "45"]),
    ("ひとが  のる  のりもの", ["130", "134", "152", "155", "154", "156", "153"], []),
    ("きれいに  さく  はな", ["157", "158", "159", "151", "144"], ["148"]),
    ("よつあしで  あるく  どうぶつ", ["1", "2", "4", "5", "6", "11", "12", "13", "29"], ["209"]),
]
# Which kinds each mission of the picture choice draws from: three first, all from mission 3.
SELECT_THING_KINDS = [[1, 2, 6], [1, 4, 6]] + [[1, 2, 3, 4, 5, 6]] * 8


def thing_voice(kind):
    return f"work_thing/{kind:03d}_work_thing"


def kind_rows():
    # The title's description (g) carries its own emphasis; the title adds only "を  えらんでね".
    return [{"a": kind, "b": kind, "c": text, "d": text, "e": text, "f": text, "g": f"<style=em>{text}</style>", "h": excluded, "i": thing_voice(kind) + ".ogg"}
            for kind, (text, _, excluded) in enumerate(THING_KINDS, start=1)]


def picture_rows():
    rows = []
    for kind, (_, pictures, _) in enumerate(THING_KINDS, start=1):
        rows += [{"a": len(rows) + n, "b": picture, "c": kind} for n, picture in enumerate(pictures, start=1)]
    return rows


def select_thing_tasks(pictures):
    return [{"a": task_id, "b": [p["a"] for p in pictures if p["c"] in kinds]}
            for mission, kinds in enumerate(SELECT_THING_KINDS, start=1) for task_id in task_ids(mission)]


# Pattern order: the row's length and group length by group mark (the template draws each mark for
# its row), and per mission the (pattern, hidden numbers) of its five tasks. A pattern spells its
# pictures A, B, C, D; every letter stands inside the row too, so any may be hidden.
ORDER_MARKS = [(6, 2), (7, 2), (8, 2), (9, 3), (8, 4)]
ORDER_MISSIONS = [
    [("ABABAB", 1)] * 5,
    [("ABABABA", 1), ("ABABAB", 1), ("ABABABA", 1), ("BABABA", 1), ("ABABABA", 1)],
    [("ABABABAB", 1), ("ABABABA", 2), ("ABABABAB", 2), ("ABABAB", 2), ("ABABABAB", 2)],
    [("ABCABCABC", 1)] * 5,
    [("ABCABCABC", 2), ("AABAABAAB", 1), ("ABCABCABC", 1), ("ABBABBABB", 1), ("ABCABCABC", 2)],
    [("AABAABAAB", 2), ("ABBABBABB", 2), ("ABCABCABC", 3), ("AABAABAAB", 2), ("ABCABCABC", 3)],
    [("ABCDABCD", 1), ("ABCDABCD", 2), ("ABCDABCD", 1), ("ABCDABCD", 2), ("ABCDABCD", 2)],
    [("AABBAABB", 2), ("ABCDABCD", 2), ("ABACABAC", 2), ("AABBAABB", 1), ("ABCDABCD", 3)],
    [("ABCDABCD", 3), ("ABACABAC", 3), ("ABCABCABC", 3), ("AABCAABC", 2), ("ABBCABBC", 3)],
    [("ABCDABCD", 4), ("AABCAABC", 3), ("ABCABCABC", 3), ("ABACABAC", 3), ("ABCDABCD", 4)],
]
ORDER_SIZE = 1
# Picture sets of four things of one kind that a child tells apart at a glance.
ORDER_SETS = [
    ["101", "103", "104", "105"], ["102", "107", "108", "106"], ["1", "2", "3", "4"], ["6", "9", "5", "13"],
    ["130", "134", "152", "154"], ["136", "155", "156", "163"], ["57", "60", "62", "58"], ["118", "119", "120", "121"],
    ["76", "82", "83", "85"], ["157", "158", "159", "151"], ["44", "47", "50", "45"], ["171", "172", "175", "197"],
    ["183", "184", "185", "187"], ["19", "20", "21", "22"],
]


def order_mark(pattern):
    group = next(g for g in (2, 3, 4) if all(pattern[i] == pattern[i % g] for i in range(len(pattern))))
    return ORDER_MARKS.index((len(pattern), group))


def order_tasks():
    rows = []
    for mission, tasks in enumerate(ORDER_MISSIONS, start=1):
        for task_id, (letters, hide) in zip(task_ids(mission), tasks):
            pattern = [ord(letter) - ord("A") + 1 for letter in letters]
            assert set(pattern[1:-1]) == set(pattern) == set(range(1, max(pattern) + 1)), letters
            assert 1 <= hide <= max(pattern), letters
            rows.append({"a": task_id, "b": pattern, "c": hide, "d": ORDER_SIZE, "e": order_mark(pattern)})
    return rows


# Category carry: per mission (pictures on screen, pictures of the category, the category of each of its
# five tasks). The other pictures come from three sub-categories the category's row names as unlike it.
CARRY_MISSIONS = [
    ([4], [1], [1, 6, 10, 2, 7]),
    ([5], [2], [6, 1, 10, 4, 8]),
    ([6], [2], [10, 3, 6, 1, 9]),
    ([6], [3], [1, 7, 11, 4, 6]),
    ([7], [3], [2, 6, 10, 12, 8]),
    ([8], [3, 4], [1, 9, 13, 4, 7]),
    ([8], [4], [6, 10, 3, 11, 1]),
    ([9], [4], [12, 1, 7, 14, 4]),
    ([9], [4, 5], [10, 6, 2, 13, 8]),
    ([10], [5], [1, 6, 10, 11, 9]),
]


def carry_tasks():
    unlike = {row["a"]: row["j"] for row in load(MASTER / "common_sprite_sub_category.json")["m_all"]}
    rows = []
    for mission, (totals, counts, categories) in enumerate(CARRY_MISSIONS, start=1):
        for task_id, category in zip(task_ids(mission), categories):
            others = unlike[category]
            rows.append({"a": task_id, "b": totals, "c": counts, "d": [category], "e": [others[0], others[len(others) // 2], others[-1]]})
    return rows


THING_TABLES = {"kinds": "Master/work_thing_pattern", "pictures": "Master/work_thing_common_sprite"}
KINDS = [
    {"kind": "WisdomSelectThing1", "comment": "Picture buttons: the one picture of the title's kind of thing among everyday things, two more "
     "of them every ten task ids.", "template": "Work/WisdomSelectThing1",
     "tables": {"tasks": "the thing pictures each task may show (WorkTaskPatternMaster)", "kinds": "the kinds of thing (WorkThingPatternMaster)",
                "pictures": "the thing pictures (WorkThingCommonSpriteMaster)"},
     "title": {"values": ["thing"]}},
    {"kind": "WisdomSelectName1", "comment": "The drag-connect core: a picture of the task row's categories joined to its own name beside "
     "another thing's name of the same length.", "template": "Work/WisdomSelectName1",
     "tables": {"tasks": "the categories, name lengths and script of each task (WorkWisdomSelectName1Master)"}},
]
KINDS += [
    {"kind": "WisdomHiddenName1", "comment": "A picture whose name hides another thing's name; the card of that thing dragged onto it "
     "(pairs from the catalogue, five by five and then all twenty, katakana after task id 25).", "template": "Work/WisdomHiddenName1",
     "title": {"values": ["category"]}},
    {"kind": "WisdomSelectOrder1", "comment": "A row of pictures repeating a short group with some hidden behind empty slots; a card "
     "per slot and one more dragged into them, then the groups marked and hopping.", "template": "Work/WisdomSelectOrder1",
     "tables": {"tasks": "the pattern, hidden numbers, size class and group mark of each task (WorkWisdomSelectOrder1Master)",
                "sets": "the picture sets by size class (WorkWisdomSelectOrder1PatternMaster)"}},
    {"kind": "WisdomSelectCategory1", "comment": "Pictures to carry into a tray: every picture of the named category, the tray's "
     "counter showing how many lie in it; a wrong picture only sounds wrong.", "template": "Work/WisdomSelectCategory1",
     "tables": {"tasks": "the picture counts, category and other sub-categories of each task (WorkWisdomSelectCategory1Master)",
                "categories": "the picture sub-categories (CommonSpriteSubCategoryMaster)"},
     "title": {"values": ["category"], "cases": ["one", "all"]}},
    {"kind": "WisdomSelectThing2", "comment": "A thing picture and two descriptions to tap: its own kind and another kind that fits it not.",
     "template": "Work/WisdomSelectThing2",
     "tables": {"tasks": "the thing pictures each task may show (WorkTaskPatternMaster)", "kinds": "the kinds of thing (WorkThingPatternMaster)",
                "pictures": "the thing pictures (WorkThingCommonSpriteMaster)"},
     "title": {"values": ["thing"]}},
]


def rows():
    """The work rows; the header voices are looked up by their words once the pinned ones are in."""
    return [
        {"id": "wisdom_select_thing_1_1", "name": "WisdomSelectThing1Controller", "kind": "WisdomSelectThing1",
         "tables": {"tasks": "Master/work_wisdom_select_thing_1", **THING_TABLES},
         "title": {"text": "{thing}を  えらんでね", "voices": ["{thing}", header_voice("を  えらんでね")]}},
        {"id": "wisdom_select_thing_2_1", "name": "WisdomSelectThing2Controller", "kind": "WisdomSelectThing2",
         "tables": {"tasks": "Master/work_wisdom_select_thing_2", **THING_TABLES},
         "title": {"text": "<style=em>{thing}</style>は どんな もの かな？", "voices": ["{thing}", header_voice("わ  どんな  もの  かな？")]}},
        {"id": "wisdom_hidden_name_1_1", "name": "WisdomHiddenName1Controller", "kind": "WisdomHiddenName1",
         "title": {"text": "なまえの  なかに  <style=em>かくれている</style>  {category}を\nゆびで  うごかしてね",
                   "voices": [header_voice("なまえの  なかに  かくれている"), "{category}", header_voice("を  ゆびで  うごかしてね")]}},
        {"id": "wisdom_select_order_1_1", "name": "WisdomSelectOrder1Controller", "kind": "WisdomSelectOrder1",
         "tables": {"tasks": "Master/work_wisdom_select_order_1", "sets": "Master/work_wisdom_select_order_1_pattern"},
         "title": {"text": "<style=em>じゅんばん</style>を  かんがえて  ものを  ならべてね",
                   "voices": [header_voice("じゅんばんを  かんがえて  ものを  ならべてね")]}},
        {"id": "wisdom_select_category_1_1", "name": "WisdomSelectCategory1Controller", "kind": "WisdomSelectCategory1",
         "tables": {"tasks": "Master/work_wisdom_select_category_1", "categories": "Master/common_sprite_sub_category"},
         "title": {"one": {"text": "<style=em>{category}</style>を  はこんでね",
                           "voices": ["{category}", header_voice("を  はこんでね", folder="work_header")]},
                   "all": {"text": "<style=em>{category}</style>を  <style=em>すべて</style>  はこんでね",
                           "voices": ["{category}", header_voice("を  すべて  はこんでね", folder="work_header")]}}},
        {"id": "wisdom_select_name_1_1", "name": "WisdomSelectName1Controller", "kind": "WisdomSelectName1",
         "tables": {"tasks": "Master/work_wisdom_select_name_1"}},
    ]

# (work id, pattern id, template (None: a work row), title, description, voice number (None: numbered), level)
WORKS = [
    Work("wisdom_select_thing_1", "wisdom_select_thing_1_1", None, "どんな\nものかな",
     "いわれた  なかまの  えを  えらんでみよう", None, 2),
    Work("wisdom_select_thing_2", "wisdom_select_thing_2_1", None, "なんの\nなかまかな",
     "えを  みて  あてはまる  ことばを  えらぼう", None, 2),
    Work("wisdom_hidden_name_1", "wisdom_hidden_name_1_1", None, "かくれた\nなまえ",
     "なまえの  なかに  かくれている  ものを  みつけよう", None, 2),
    Work("wisdom_select_name_1", "wisdom_select_name_1_1", None, "なまえを\nえらぼう",
     "えと  おなじ  なまえを  せんで  つなごう", None, 2),
    Work("wisdom_select_order_1", "wisdom_select_order_1_1", None, "じゅんばんに\nならべよう",
     "きまりを  みつけて  えを  ならべよう", None, 2),
    Work("wisdom_select_category_1", "wisdom_select_category_1_1", None, "なかまを\nはこぼう",
     "いわれた  なかまの  えを  かごに  はこぼう", None, 2),
]


def select_name_tasks():
    return [{"a": task_id, "b": categories, "c": lengths, "d": katakana}
            for mission, (categories, lengths, katakana) in enumerate(SELECT_NAME_MISSIONS, start=1) for task_id in task_ids(mission)]


def main():
    # The titles' header voices keep the numbers they were given: header_voice then finds them by their words.
    add_voices(load(VOICES), replace=False)
    add_voices({thing_voice(kind): text for kind, (text, _, _) in enumerate(THING_KINDS, start=1)}, replace=True)
    pictures = picture_rows()
    save(MASTER / "work_thing_pattern.json", {"source": SOURCE + ": kinds of thing, each with the pictures never offered beside it",
                                              "m_all": kind_rows()})
    save(MASTER / "work_thing_common_sprite.json", {"source": SOURCE + ": the catalogue pictures of each kind of thing", "m_all": pictures})
    save(MASTER / "work_wisdom_select_thing_1.json",
         {"source": SOURCE + ": thing picture choice tasks, more kinds from mission 3", "m_all": select_thing_tasks(pictures)})
    save(MASTER / "work_wisdom_select_thing_2.json",
         {"source": SOURCE + ": thing description choice tasks, more kinds from mission 3", "m_all": select_thing_tasks(pictures)})
    save(MASTER / "work_wisdom_select_name_1.json",
         {"source": SOURCE + ": choose-the-name tasks, longer names and more kinds of things mission by mission", "m_all": select_name_tasks()})
    save(MASTER / "work_wisdom_select_order_1.json",
         {"source": SOURCE + ": pattern order tasks, longer groups and more hidden pictures mission by mission", "m_all": order_tasks()})
    save(MASTER / "work_wisdom_select_order_1_pattern.json",
         {"source": SOURCE + ": picture sets of the pattern order work", "m_all": [{"a": ids, "b": ORDER_SIZE} for ids in ORDER_SETS]})
    save(MASTER / "work_wisdom_select_category_1.json",
         {"source": SOURCE + ": category carry tasks, more pictures mission by mission", "m_all": carry_tasks()})
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    write_kind_rows(ROWS_FILE, ROWS_COMMENT, KINDS, rows())


if __name__ == "__main__":
    main()
