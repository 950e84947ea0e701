#!/usr/bin/env python3
"""Writes the named-thing works: select_apple_1 (three pictures, the title names one of them, one right tap
ends the task), its copy work_canvas_test_1 played in the canvas host for testers, off the menu (the same screen with a
run-long memory of its own, reading the same task table) and select_apple_2 (a board of pictures of one category holding the
named thing once or several times; the child taps every copy). Writes the task tables, the templates, the
kinds and rows in Resources/Work/Rows/chie_select_apple.json, missions, catalogue rows, the menu folder and
the title voices. scripts/generate.py thinking-works runs it.

    scripts/thinking-works/select-apple-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, Work, header_voice, load, save, script_module, task_ids, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/select-apple-works.py"
ROWS_FILE = "chie_select_apple.json"
FOLDER = "thinking_select_apple"
FOLDER_TITLE = "なまえの  ものを\nえらぼう"
CATEGORY = "かたち"
APPLE1_TASKS = "Master/work_select_apple"
APPLE2_TASKS = "Master/work_select_apple_2"

memory = script_module(HERE / "memory-change-works.py")
sprite, label, ref, PLATE = memory.sprite, memory.label, memory.ref, memory.PLATE

# Picture categories of the catalogue.
ANIMALS, INSECTS, SEA, FOODS, FRUIT, VEGETABLES, PLANTS, VEHICLES, THINGS = range(1, 10)
# What the thinking works never draw (ExcludeCommonSpriteInChieManager).
EXCLUDED = {"216", "51", "41"}


def usable(category):
    """The catalogue ids of a category a task may name: one picture per group, no name shown twice."""
    names, out = set(), []
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        if row["h"] == category and row["a"] == row["b"] and row["a"] not in EXCLUDED and row["c"] not in names:
            names.add(row["c"])
            out.append(row["a"])
    return out


# --- three pictures ---------------------------------------------------------------------------------
# Per mission: the category its five tasks take their three pictures from, and where in the category's
# pictures the first task starts (the later missions of a category go on past the earlier ones).
APPLE1_MISSIONS = [(FRUIT, 0), (ANIMALS, 0), (VEHICLES, 0), (FOODS, 0), (SEA, 0), (VEGETABLES, 0), (PLANTS, 0), (THINGS, 0),
                   (ANIMALS, 15), (THINGS, 15)]
APPLE1_BUTTONS = [(-5.6, -0.4), (0.0, -0.4), (5.6, -0.4)]
APPLE1_PLATE = (4.6, 4.8)


def apple1_task_rows():
    rows = []
    for m, (category, start) in enumerate(APPLE1_MISSIONS, start=1):
        ids = usable(category)
        assert len(ids) >= start + 15, (category, len(ids))
        for k, t in enumerate(task_ids(m)):
            rows.append({"a": t, "b": ids[start + 3 * k:start + 3 * k + 3], "c": ""})
    return rows


def button(name, plate, picture_scale, label_y, label_width, label_size, position=(0, 0), active=True, path=None):
    """A picture button with its name below and a checkmark; path: its path from the template root."""
    path = path or name
    return {"name": name, "position": [position[0], position[1], 0], **({} if active else {"active": False}), "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"),
         "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(plate)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=plate, color=PLATE),
        {"name": "ScaleBase", "position": [0, 0.35 * plate[1] / 2.7, 0], "components": [{"type": "SetLocalScaleComponent"}],
         "children": [sprite("Picture", "common_sprite/id1", 1, scale=picture_scale)]},
        label("Label", (0, label_y, 0), label_width, label_size, extra=[{"type": "TweenTextInOut"}]),
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(plate[0] / 2 - 0.35, plate[1] / 2 - 0.3, 0), scale=0.55,
               active=False, extra=[{"type": "TweenCheckmark"}])]}


def apple1_template(name, controller, host):
    names = [f"Button{i + 1}" for i in range(len(APPLE1_BUTTONS))]
    body = {"name": name, "components": [{"type": controller, "m_spriteButtons": [ref(n, "SpriteButtonWithCheckmark") for n in names]}],
            "children": [button(n, APPLE1_PLATE, 1.3, -1.75, 4.2, 6, position=p) for n, p in zip(names, APPLE1_BUTTONS)]}
    write_template(ROOT / f"Resources/Work/{name}.template.json",
                   f"// The three-picture named-thing task of the {host}, written by scripts/thinking-works/select-apple-works.py:\n"
                   "// three picture buttons in a row, each with its name below it.\n", body)


# --- the board ---------------------------------------------------------------------------------------
# Per mission: board sizes and copy counts; its five tasks take five categories in turn, so no two of a
# mission draw from the same one.
APPLE2_MISSIONS = [([3], [1]), ([4], [1]), ([4], [2]), ([5], [1, 2]), ([5], [2]), ([6], [2, 3]), ([6], [3]), ([7], [2, 3]),
                   ([8], [3]), ([8], [2, 3, 4])]
APPLE2_CATEGORIES = [FRUIT, ANIMALS, VEHICLES, FOODS, SEA, VEGETABLES, PLANTS, THINGS, INSECTS]
APPLE2_BOARD = {"column": 4, "row": 2}
APPLE2_BUTTON = (2.7, 2.8)
APPLE2_SPACING = 3.1


def apple2_task_rows():
    rows = []
    for m, (choices, answers) in enumerate(APPLE2_MISSIONS, start=1):
        assert max(answers) <= min(choices) and max(choices) <= APPLE2_BOARD["column"] * APPLE2_BOARD["row"], (choices, answers)
        for k, t in enumerate(task_ids(m)):
            rows.append({"a": t, "b": answers, "c": choices, "d": APPLE2_CATEGORIES[(m + k) % len(APPLE2_CATEGORIES)]})
    return rows


def apple2_template():
    choice = "Choices/Choice"
    body = {"name": "SelectApple2", "components": [{
        "type": "SelectApple2Controller", "m_spriteButtonSource": ref(choice, "SpriteButtonWithCheckmark"), "m_layoutSpacing": APPLE2_SPACING,
        "m_maxColumnRowData": APPLE2_BOARD}], "children": [
        {"name": "Choices", "position": [0, -0.5, 0], "children": [button("Choice", APPLE2_BUTTON, 0.85, -0.98, 2.5, 4, active=False, path=choice)]}]}
    write_template(ROOT / "Resources/Work/SelectApple2.template.json",
                   "// The named-thing board, written by scripts/thinking-works/select-apple-works.py: the pictures laid out from the\n"
                   "// layout deck, each a copy of the inactive Choice with its name below it.\n", body)


# --- rows ----------------------------------------------------------------------------------------------
def apple1_kind(kind, host):
    return {"kind": kind, "comment": f"Three pictures in a row in the {host}; the title names one of them ({{name}}: its name and voice) and one "
                                     "right tap ends the task. A wrong picture is a miss.",
            "template": f"Work/{kind}", "tables": {"tasks": "the three catalogue ids of each task and the one to ask, blank for any (WorkSelectAppleMaster)"},
            "title": {"values": ["name"]}}


KINDS = [
    apple1_kind("SelectApple1", "mixed host"),
    apple1_kind("WorkCanvasTest1", "canvas host"),
    {"kind": "SelectApple2", "comment": "A board of pictures of one category holding the named thing once or several times ({name}: its name and "
                                        "voice; all: more than one copy); the child taps every copy, a wrong picture is a miss.",
     "template": "Work/SelectApple2", "tables": {"tasks": "the copy counts, board sizes and category of each task (WorkSelectApple2Master)"},
     "title": {"values": ["name"], "cases": ["one", "all"]}},
]


def rows():
    choose = header_voice("を  えらんでね", "work_header")
    apple1_title = {"text": "{name|em}  を  えらんでね", "voices": ["{name}", choose]}
    return [
        {"id": "select_apple_1", "name": "SelectApple1Controller", "kind": "SelectApple1", "tables": {"tasks": APPLE1_TASKS}, "title": apple1_title},
        {"id": "work_canvas_test_1", "name": "SelectApple1Controller", "kind": "WorkCanvasTest1", "tables": {"tasks": APPLE1_TASKS},
         "title": apple1_title},
        {"id": "select_apple_2", "name": "SelectApple2Controller", "kind": "SelectApple2", "tables": {"tasks": APPLE2_TASKS},
         "title": {"one": {"text": "{name|em}を  えらんでね", "voices": ["{name}", choose]},
                   "all": {"text": "{name|em}を  すべて  えらんでね", "voices": ["{name}", header_voice("を  すべて  えらんでね", "work_header")]}}},
    ]


WORKS = [
    Work("select_apple_1", "select_apple_1", None, "なまえの  ものを\nえらぼう", "なまえを  きいて  みっつの  えから  えらぼう", None, 1),
    Work("select_apple_2", "select_apple_2", None, "なまえの  ものを\nすべて  えらぼう", "なまえの  ものを  ぜんぶ  みつけよう", None, 1),
]
# The canvas host's own test work: a copy of select_apple_1 played in that host, for its tests and the
# automatic play only, so it has no folder and no category (off every menu).
TESTER_WORKS = [
    Work("work_canvas_test_1", "work_canvas_test_1", None, "みっつの  えから\nえらぼう", "なまえを  きいて  みっつの  えから  えらぼう", None, 1,
         scene="WorkCanvasScene"),
]


def main():
    save(ROOT / "Resources" / f"{APPLE1_TASKS}.json", {
        "source": SOURCE + ": three-picture tasks, one category a mission, different pictures in every task of it", "m_all": apple1_task_rows()})
    save(ROOT / "Resources" / f"{APPLE2_TASKS}.json", {
        "source": SOURCE + ": named-thing boards, larger boards and more copies mission by mission", "m_all": apple2_task_rows()})
    apple1_template("SelectApple1", "SelectApple1Controller", "mixed host")
    apple1_template("WorkCanvasTest1", "WorkCanvasTest1Controller", "canvas host")
    apple2_template()
    write_kind_rows(ROWS_FILE, "The named-thing works, rows of their own screens' kinds.\nWritten by scripts/thinking-works/select-apple-works.py.",
                    KINDS, rows())
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE)
    write_work_rows(TESTER_WORKS, None, None, None, work_type="CHIE")


if __name__ == "__main__":
    main()
