#!/usr/bin/env python3
"""Writes the pattern works that ask about identical pictures of one thing drawn in several patterns:
select_pattern_2 (tap every picture identical to the sample, on the pattern tap core), select_pattern_3
(drag the one identical card onto the place, on the pattern drag core) and, on screens of their own
(select_pattern_screens.py), select_pattern_1 (are the left and the right picture the same?), select_pattern_5
(a line from a picture at the left to the same picture at the right), select_pattern_11 (are all the pictures
the same?) and select_pattern_12 (tap the one of two panels whose pictures are all the same).
All read one task table type
(WorkSelectPattern1Master: right counts, picture counts, picture groups); the thing is a group of the pattern
pictures (Master/pattern_sprite_group), its name and voice go into the title. Writes the task tables, the
templates (Resources/Work/SelectPattern<n>, each nesting its core's board), the kinds and rows in
Resources/Work/Rows/chie_select_pattern.json, missions, catalogue rows, menu folder and the title voices
(pinned at their numbers in select-pattern-voices.json). scripts/generate.py thinking-works runs it.

    scripts/thinking-works/select-pattern-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, save, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402
import select_pattern_screens as screens  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/select-pattern-works.py"
VOICES = HERE / "select-pattern-voices.json"
ROWS_FILE = "chie_select_pattern.json"
FOLDER = "thinking_select_pattern"
FOLDER_TITLE = "おなじ  もようを\nさがそう"
CATEGORY = "かたち"
GROUPS = [g["a"] for g in load(ROOT / "Resources/Master/pattern_sprite_group.json")["m_all"]]

# Per mission: (pictures on screen, right pictures among them). A group shows four patterned pictures, so a
# board holds at most three others beside the copies of the right one.
TAP_MISSIONS = [([3], [1]), ([4], [1]), ([4], [2]), ([5], [2]), ([5], [1, 2]), ([6], [3]), ([6], [3]), ([6], [2, 3]),
                ([7], [4]), ([7], [3, 4])]
# Per mission: the cards in the row (at most the group's four).
DRAG_MISSIONS = [[2], [3], [3], [3], [4], [4], [4], [4], [4], [4]]
# Per mission: the pictures at the left of the line screen (one or two; the hint task, 6, has one).
LINE_MISSIONS = [[1], [1], [1, 2], [2], [2], [2], [2], [2], [2], [2]]
# Per mission: the pictures judged all the same or not (a layout of up to 4 by 2).
ALL_SAME_MISSIONS = [[2], [2], [3], [3], [4], [4], [5], [6], [6, 7], [8]]
# Per mission: the pictures in each of the two panels (a panel has places for 3 by 2).
PANEL_MISSIONS = [[2], [2], [3], [3], [3, 4], [4], [4, 5], [5], [5, 6], [6]]


def em(text):
    return f"<style=em>{text}</style>"


def voice(words):
    return header_voice(words)


def tap_title():
    same = voice("みほんと  おなじ")
    return {"one": title(f"みほんと  {em('おなじ')}  {{name}}を  えらんでね", same, "{name}", voice("を  えらんでね")),
            "many": title(f"みほんと  {em('おなじ')}  {{name}}を  {em('すべて')}  えらんでね", same, "{name}", voice("を  すべて  えらんでね"))}


def drag_title():
    return title(f"おなじ  {{name}}を  {em('ゆびで  うごかしてね')}", voice("おなじ"), "{name}", voice("を  ゆびで  うごかしてね"))


def left_right_title():
    return title(f"ひだりと  みぎの  {{name}}は\n{em('おなじ')}  かな？", voice("ひだりと  みぎの"), "{name}", voice("は  おなじ  かな？"))


def line_title():
    return title(f"{em('おなじ')}  {{name}}を  せんで  つなげてね", voice("おなじ"), "{name}", voice("を  せんで  つなげてね"))


def all_same_title():
    # The words かな？ stand twice in the folder; the second is this title's.
    return title(f"すべて  {em('おなじ')}  {{name}}  かな？", voice("すべて  おなじ"), "{name}", header_voice("かな？", take=2))


def panels_title():
    return title(f"すべて  {em('おなじ')}  {{name}}  なのは  どちらかな？", voice("すべて  おなじ"), "{name}", voice("なのは  どちらかな？"))


def counted_tasks(missions):
    """Tasks that read only their picture counts."""
    return [{"a": t, "b": [], "c": total, "d": GROUPS} for m, total in enumerate(missions, start=1) for t in task_ids(m)]


def tap_tasks():
    return [{"a": t, "b": right, "c": total, "d": GROUPS} for m, (total, right) in enumerate(TAP_MISSIONS, start=1) for t in task_ids(m)]


def drag_tasks():
    return counted_tasks(DRAG_MISSIONS)


def panel_tasks():
    return counted_tasks(PANEL_MISSIONS)


def left_right_tasks():
    # Two pictures whatever the counts say.
    return counted_tasks([[]] * 10)


def line_tasks():
    return counted_tasks(LINE_MISSIONS)


def all_same_tasks():
    return counted_tasks(ALL_SAME_MISSIONS)


def template(n):
    core = f"SelectPattern{n}Core"
    return {"name": f"SelectPattern{n}", "components": [
        {"type": f"SelectPattern{n}Controller", "m_coreController": {"node": "Core", "component": f"{core}Controller"}}],
        "children": [{"template": f"Work/Common/SelectPatternCore/{core}", "name": "Core"}]}


def kind(n, comment, cases=None):
    """The kind of work n: its template Work/SelectPattern<n>, the task table and the title's {name}."""
    title_values = {"values": ["name"], **({"cases": cases} if cases else {})}
    return {"kind": f"SelectPattern{n}", "comment": comment + " ({name}: the thing's name and voice" + ("; many: more than one to find)." if cases else ")."),
            "template": f"Work/SelectPattern{n}", "tables": {"tasks": "WorkSelectPattern1Master"}, "title": title_values}


KINDS = [
    kind(1, "A picture of a thing at the left and one at the right, the same picture or two patterns of it; the child answers with the "
            "same or the different button"),
    kind(2, "A sample and pictures of one thing in patterns; the child taps every picture identical to the sample", ["one", "many"]),
    kind(3, "A sample and cards of one thing in patterns; the child drags the identical card onto the place"),
    kind(5, "One or two pictures of a thing at the left, two at the right; the child draws a line between the picture that stands on "
            "both sides"),
    kind(11, "Pictures of a thing, all one picture or one of them another; the child answers with the same or the different button "
             "whether all are the same"),
    kind(12, "Two panels of pictures of one thing, one all the same and one with a picture that differs; the child taps the panel whose "
             "pictures are all the same"),
]
# The templates of the works with screens of their own, and the panel the works asking which of two groups
# is alike nest.
SCREENS = [("Work/SelectPattern1", "a picture at the left and one at the right over the same and the different button", screens.left_right),
           ("Work/SelectPattern5", "two pictures at the left and two at the right with the dots of the lines", screens.lines),
           ("Work/SelectPattern11", "pictures on a layout over the same and the different button", screens.all_same),
           ("Work/SelectPattern12", "two panels of pictures of one thing, copied from the hidden panel", screens.two_panels),
           (screens.PANEL_TEMPLATE, "a panel of pictures tapped as a whole", screens.picture_panel)]

# (work id, row name, kind, tasks, title, catalogue title, description, level)
WORKS = [
    ("select_pattern_1", "SelectPattern1Controller", "SelectPattern1", left_right_tasks, left_right_title, "ひだりと  みぎは\nおなじかな",
     "ひだりと  みぎの  えが  おなじか  ちがうか  こたえよう", 1),
    ("select_pattern_2", "SelectPattern2Controller", "SelectPattern2", tap_tasks, tap_title, "みほんと  おなじ\nもようを  えらぼう",
     "みほんと  おなじ  もようの  えを  すべて  えらぼう", 1),
    ("select_pattern_3", "SelectPattern3Controller", "SelectPattern3", drag_tasks, drag_title, "おなじ  もようを\nうごかそう",
     "みほんと  おなじ  もようの  えを  ゆびで  うごかそう", 1),
    ("select_pattern_5", "SelectPattern5Controller", "SelectPattern5", line_tasks, line_title, "おなじ  えを\nせんで  つなごう",
     "ひだりと  みぎで  おなじ  もようの  えを  せんで  つなごう", 1),
    ("select_pattern_11", "SelectPattern11Controller", "SelectPattern11", all_same_tasks, all_same_title, "すべて  おなじか\nこたえよう",
     "ならんだ  えが  すべて  おなじか  ちがうか  こたえよう", 1),
    ("select_pattern_12", "SelectPattern12Controller", "SelectPattern12", panel_tasks, panels_title, "すべて  おなじなのは\nどっちかな",
     "えが  すべて  おなじ  ほうの  わくを  えらぼう", 1),
]


def main():
    add_voices(load(VOICES), replace=False)
    for work_id, _, kind, tasks, _, _, _, _ in WORKS:
        save(ROOT / "Resources" / f"Master/work_{work_id}.json",
             {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): right counts, picture counts, the picture groups",
              "m_all": tasks()})
    for n, what in ((2, "the tap board of the pattern tap core"), (3, "the drag board of the pattern drag core")):
        write_template(ROOT / f"Resources/Work/SelectPattern{n}.template.json",
                       f"// A same-picture pattern task on {what}, nested as Core.\n"
                       "// Written by scripts/thinking-works/select-pattern-works.py.\n", template(n))
    for path, what, body in SCREENS:
        write_template(ROOT / f"Resources/{path}.template.json",
                       f"// A same-picture pattern screen written for this app: {what}.\n"
                       "// Written by scripts/thinking-works/select-pattern-works.py from select_pattern_screens.py.\n", body())
    rows = [{"id": w[0], "name": w[1], "kind": w[2], "tables": {"tasks": f"Master/work_{w[0]}"}, "title": w[4]()} for w in WORKS]
    write_kind_rows(ROWS_FILE, "The pattern works that ask about identical pictures of one thing.\n"
                    "Written by scripts/thinking-works/select-pattern-works.py.", KINDS, rows)
    write_work_rows([(w[0], w[0], None, w[5], w[6], None, w[7]) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
