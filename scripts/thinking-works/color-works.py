#!/usr/bin/env python3
"""Writes the colour works: the colour pictures (six things in each named colour), the task rows of each
work, and the works' rows in Resources/Work/Rows/chie_color.json (with the colour studies' of
color-study-works.py), missions,
catalogue rows, menu folder and voices. Run again after editing the lists below; rows of these works are
replaced, everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/color-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, ROOT, save, script_module, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "thinking_colors"
FOLDER_TITLE = "いろ"
SOURCE = "written for this project by scripts/thinking-works/color-works.py"

RED, GREEN, BLUE, YELLOW, ORANGE, YELLOW_GREEN, AQUA, PURPLE, BLACK, PINK, BROWN, GRAY = range(1, 13)
COLOURS = {RED: "red", GREEN: "green", BLUE: "blue", YELLOW: "yellow", ORANGE: "orange", YELLOW_GREEN: "yellow_green",
           AQUA: "aqua", PURPLE: "purple", BLACK: "black", PINK: "pink", BROWN: "brown", GRAY: "gray"}
# The picture maker draws each of these in any colour; "" is the paint blot.
THINGS = ["", "heart", "star", "shirt", "umbrella", "car"]

BASIC = [RED, BLUE, YELLOW, GREEN]
SIX = BASIC + [ORANGE, PINK]
NINE = SIX + [PURPLE, BLACK, BROWN]
ALL = list(COLOURS)

# Work 1, per mission: (choice counts, colours asked, colours shown as wrong). The first missions ask the
# colours children name first, among few choices.
WORK1 = [([2], BASIC, BASIC)] * 2 + [([3], SIX, SIX)] * 2 + [([3, 4], NINE, NINE)] * 2 + [([4], ALL, ALL)] * 2 + [([4, 5, 6], ALL, ALL)] * 2

# Work 2, per mission: (colours asked, colours of the other picture).
WORK2 = [(BASIC, BASIC)] * 2 + [(SIX, SIX)] * 3 + [(NINE, NINE)] * 2 + [(ALL, ALL)] * 3

# Work 3, per mission: (cards of the asked colour, cards in all, colours asked, colours of the other cards).
# At most six cards: the row's width, and six pictures of a colour.
WORK3 = [([1], [3], BASIC, BASIC)] * 2 + [([2], [4], SIX, SIX)] * 2 + [([1, 2], [4], NINE, NINE)] * 2 + [([2, 3], [5], ALL, ALL)] * 2 + \
    [([2, 3], [6], ALL, ALL)] * 2

# Works 8 and 9, per mission: (pictures of the asked colour, pictures in all, colours asked, colours of the
# others). At most eight pictures (the four by two grid); the wrong ones may all draw one colour, so at most
# six of them, and work 9 keeps a sixth picture of the asked colour for its sample.
WORK8 = [([1], [3], BASIC, BASIC)] * 2 + [([2], [4], SIX, SIX)] * 2 + [([1, 2], [5], NINE, NINE)] * 2 + [([2, 3], [6], ALL, ALL)] * 2 + \
    [([2, 3], [7, 8], ALL, ALL)] * 2
WORK9 = WORK8

# Work 4, per mission: (pictures shown, colours asked, colours of the other picture and name). One picture
# first; a second picture of a colour no name matches later.
WORK4 = [([1], BASIC, BASIC)] * 2 + [([1], SIX, SIX)] * 2 + [([1, 2], NINE, NINE)] * 2 + [([2], ALL, ALL)] * 4

# Work 5, per mission: (colours of the asked rocket, colours of the other rocket). Every colour has a
# rocket picture.
WORK5 = [(BASIC, BASIC)] * 2 + [(SIX, SIX)] * 3 + [(NINE, NINE)] * 2 + [(ALL, ALL)] * 3

# Work 6, per mission: (buttons of the asked colour, buttons in all, colours asked, colours of the others).
# At most five buttons (one per shape); every wrong button takes a colour of its own.
WORK6 = [([1], [2], BASIC, BASIC)] * 2 + [([1], [3], SIX, SIX)] * 2 + [([1, 2], [4], NINE, NINE)] * 2 + [([2], [4, 5], ALL, ALL)] * 2 + \
    [([2, 3], [5], ALL, ALL)] * 2

WORKS = [
    Work("select_color_1", "select_color_1_1", None, "なにいろ\nかな", "えの  いろの  なまえを  えらぼう", None, 1),
    Work("select_color_2", "select_color_2_1", None, "いろを\nあわせよう", "えと  おなじ  いろの  なまえを  ゆびで  うごかそう", None, 1),
    Work("select_color_3", "select_color_3_1", None, "おなじ\nいろあつめ", "いわれた  いろの  ものを  ぜんぶ  あつめよう", None, 2),
    Work("select_color_4", "select_color_4_1", None, "いろを\nせんで", "えと  おなじ  いろの  なまえを  せんで  つなごう", None, 1),
    Work("select_color_5", "select_color_5_1", None, "ロケット\nいろあわせ", "ロケットを  おなじ  いろの  ほしに  つれていこう", None, 1),
    Work("select_color_6", "select_color_6_1", None, "いろと\nかたち", "いわれた  いろの  かたちを  ぜんぶ  えらぼう", None, 2),
    Work("select_color_8", "select_color_8_1", None, "いろの\nものさがし", "いわれた  いろの  ものを  ぜんぶ  えらぼう", None, 2),
    Work("select_color_9", "select_color_9_1", None, "みほんと\nおなじいろ", "みほんと  おなじ  いろの  ものを  ぜんぶ  えらぼう", None, 3),
]

# Works 8 and 9 are rows of one kind: the grid of pictures in which the child finds every one of a colour,
# named by a swatch and its caption or by a sample picture. Their titles go by one or more to find.
FIND_KIND = {
    "kind": "SelectColorFind",
    "comment": "A grid of colour pictures; the child taps every picture of the colour a swatch or a sample shows.",
    "template": "Work/Common/SelectColor/SelectColorFind",
    "params": {
        "sample": {"type": "bool"},
        "caption": {"type": "string", "default": ""},
        "column_spacing": {"type": "float", "min": 2.6, "max": 6.0},
        "row_spacing": {"type": "float", "min": 2.6, "max": 6.0},
    },
    "tables": {"tasks": "WorkSelectColor6Master"},
    "title": {"values": ["color"], "cases": ["one", "many"]},
}
FIND_ROWS = [
    {"id": "select_color_8_1", "name": "SelectColor8Controller", "kind": "SelectColorFind",
     "params": {"sample": False, "caption": "{color}の  ものは  どれかな", "column_spacing": 3.4, "row_spacing": 3.8},
     "tables": {"tasks": "Master/work_select_color_8"},
     "title": {"one": {"text": "{color}の  ものを  えらんでね", "voices": ["{color}", header_voice("の  ものを  えらんでね", take=2)]},
               "many": {"text": "{color}の  ものを  <style=em>すべて</style>  えらんでね",
                        "voices": ["{color}", header_voice("の  ものを  すべて  えらんでね")]}}},
    {"id": "select_color_9_1", "name": "SelectColor9Controller", "kind": "SelectColorFind",
     "params": {"sample": True, "column_spacing": 3.8, "row_spacing": 3.8},
     "tables": {"tasks": "Master/work_select_color_9"},
     "title": {"one": {"text": "みほんと  <style=em>おなじいろ</style>の  ものを  えらんでね", "voices": [header_voice("みほんと  おなじいろの  ものを  えらんでね", "work_header")]},
               "many": {"text": "みほんと  <style=em>おなじいろ</style>の  ものを  <style=em>すべて</style>  えらんでね",
                        "voices": [header_voice("みほんと  おなじいろの  ものを  すべて  えらんでね", "work_header")]}}},
]

# Works 1 to 6 are rows of their own controllers, each with its own way to answer; their task tables are
# rows of one class. (kind, comment, title cases or None, title or titles by case)
TASKS = {"tasks": "WorkSelectColor6Master"}


def header(words, take=1):
    return header_voice(words, take=take)


def by_count(one, many, one_voice, many_voice):
    """The titles of a work whose title names the colour and says "すべて" when more than one is of it."""
    return {"one": {"text": one, "voices": ["{color}", one_voice]}, "many": {"text": many, "voices": ["{color}", many_voice]}}


OWN_KINDS = [
    ("SelectColor1", "One picture; the child taps the name of its colour.", None,
     {"text": "これは  なにいろ  かな？", "voices": [header("これは  なにいろ  かな？")]}),
    ("SelectColor2", "Two pictures; the child drags each colour-name card onto the picture of its colour.", None,
     {"text": "えに  あう  いろを  <style=em>ゆびで  うごかしてね</style>", "voices": [header("えに  あう  いろを  ゆびで  うごかしてね")]}),
    ("SelectColor3", "A named colour; the child drags every picture card of it into the slots ({color}: its name and voice).", ["one", "many"],
     by_count("{color}の  ものを  ゆびで  うごかしてね", "{color}の  ものを  <style=em>すべて</style>  ゆびで  うごかしてね",
              header("の  ものを  ゆびで  うごかしてね"), header("の  ものを  すべて  ゆびで  うごかしてね"))),
    ("SelectColor4", "Pictures and colour names; the child draws a line from each picture to the name of its colour.", None,
     {"text": "えに  あう  いろを  <style=em>せんで  つなげてね</style>", "voices": [header("えに  あう  いろを  せんで  つなげてね")]}),
    ("SelectColor5", "Two rockets and two spinning stars; the child flies each rocket into the star of its colour.", None,
     {"text": "ろけっとを  <style=em>ゆびで  うごかして</style>\n<style=em>おなじ  いろ</style>の  ほしに  つれていこう", "voices": [header("ろけっとを  ゆびで  うごかして  おなじ  いろの  ほしに  つれていこう")]}),
    ("SelectColor6", "Shape buttons on coloured bases; the child taps every one of the named colour ({color}: its name and voice).", ["one", "many"],
     by_count("{color}を  えらんでね", "{color}を  <style=em>すべて</style>  えらんでね", header("を  えらんでね", take=2), header("を  すべて  えらんでね"))),
]


def own_kinds_and_rows():
    kinds, rows = [], []
    for kind, comment, cases, title in OWN_KINDS:
        kind_title = {"values": ["color"] if cases else []}
        if cases:
            kind_title["cases"] = cases
        kinds.append({"kind": kind, "comment": comment, "template": f"Work/{kind}", "tables": TASKS, "title": kind_title})
        number = kind.removeprefix("SelectColor")
        rows.append({"id": f"select_color_{number}_1", "name": f"{kind}Controller", "kind": kind,
                     "tables": {"tasks": f"Master/work_select_color_{number}"}, "title": title})
    return kinds, rows


ROWS_COMMENT = """The colour works and colour studies, every one a row of a kind: the kind is the core that runs it, its
parameters what differed between the works it runs. Written by scripts/thinking-works/color-works.py."""



def colour_pictures():
    rows = []
    for thing in THINGS:
        for colour, name in COLOURS.items():
            rows.append({"a": colour, "b": f"color_{name}" + (f"_{thing}" if thing else "")})
    return rows


def task_rows(per_mission):
    return [{"a": m * 5 + t + 1, "b": list(correct), "c": list(total), "d": list(asked), "e": list(wrong)}
            for m, (correct, total, asked, wrong) in enumerate(per_mission) for t in range(5)]


def main():
    save(MASTER / "color_sprite.json", {"source": SOURCE + ": a paint blot, a heart, a star, a shirt, an umbrella and a car in each named colour",
                                        "m_all": colour_pictures()})
    save(MASTER / "work_select_color_1.json", {"source": SOURCE + ": colour selection work 1, the first colours among few choices",
                                               "m_all": task_rows([([1], total, asked, wrong) for total, asked, wrong in WORK1])})
    save(MASTER / "work_select_color_2.json", {"source": SOURCE + ": colour selection work 2, two pictures of two colours",
                                               "m_all": task_rows([([], [], asked, wrong) for asked, wrong in WORK2])})
    save(MASTER / "work_select_color_3.json", {"source": SOURCE + ": colour selection work 3, more cards and more of the asked colour later",
                                               "m_all": task_rows(WORK3)})
    save(MASTER / "work_select_color_4.json", {"source": SOURCE + ": colour selection work 4, a second picture without its name later",
                                               "m_all": task_rows([([], total, asked, wrong) for total, asked, wrong in WORK4])})
    save(MASTER / "work_select_color_5.json", {"source": SOURCE + ": colour selection work 5, two rockets of two colours",
                                               "m_all": task_rows([([], [], asked, wrong) for asked, wrong in WORK5])})
    save(MASTER / "work_select_color_6.json", {"source": SOURCE + ": colour selection work 6, more shapes and more of the asked colour later",
                                               "m_all": task_rows(WORK6)})
    save(MASTER / "work_select_color_8.json", {"source": SOURCE + ": colour selection work 8, more pictures and more of the named colour later",
                                               "m_all": task_rows(WORK8)})
    save(MASTER / "work_select_color_9.json", {"source": SOURCE + ": colour selection work 9, more pictures and more of the sample's colour later",
                                               "m_all": task_rows(WORK9)})
    write_work_rows(WORKS, "いろ", FOLDER, FOLDER_TITLE)
    write_color_rows()


def write_color_rows():
    """Resources/Work/Rows/chie_color.json: these works' rows and the colour studies'."""
    study = script_module(ROOT / "scripts/thinking-works/color-study-works.py")
    own_kinds, own_rows = own_kinds_and_rows()
    write_kind_rows("chie_color.json", ROWS_COMMENT, own_kinds + [FIND_KIND] + study.STUDY_KINDS, own_rows + FIND_ROWS + study.STUDY_ROWS)


if __name__ == "__main__":
    main()
