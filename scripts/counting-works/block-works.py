#!/usr/bin/env python3
"""Writes the block-shape works of the folder number_block: the block shapes of the box-count pattern table,
their task tables, templates (Resources/Work/Common/NumberBoxCount, NumberBlock, NumberBlockCountMaze), the
work rows (Resources/Work/Rows/number_block.json) and, through counting.py and scripts/work_rows.py, the
catalogue, pattern, mission, folder and voice rows. Edit the tables below and run it again; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/block-works.py
"""
import pathlib
import sys

import counting  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, ROOT, load, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title

FOLDER = "number_block"
PATTERNS = MASTER / "work_number_box_count_1_pattern.json"
GRIDS = "Master/work_grid_maze_1_pattern"

# Shapes the block works need beyond the stored ones, one line per grid row, 1 a square. The 9-square
# shapes are shared with other works: keep their text.
NEW_SHAPES = [
    ("1", 1, False),
    ("1110\n1111", 7, True), ("111\n111\n010", 7, True), ("111\n010\n111", 7, False), ("0110\n1111\n0100", 7, True),
    ("1111\n1111", 8, False), ("111\n101\n111", 8, False), ("111\n111\n011", 8, True), ("1110\n1111\n0001", 8, True),
    ("111\n111\n111", 9, False), ("11111\n01110\n00100", 9, True), ("1110\n1111\n0011", 9, True), ("010\n111\n111\n011", 9, False),
    ("11111\n11111", 10, False), ("1111\n1111\n0110", 10, True), ("111\n111\n111\n010", 10, False), ("0110\n1111\n1111", 10, True),
]


def front_view(sample):
    """A stored stack row (a digit the boxes piled in a place) as the squares seen from the front."""
    out = []
    for line in [line for line in sample.replace("\r\n", "\n").split("\n") if line]:
        digits = [int(c) if c.isdigit() else 0 for c in line]
        height = max(digits)
        out += ["".join("1" if d >= height - r else "0" for d in digits) for r in range(height)]
    return "\n".join(out)


def squares(sample):
    return sum(1 for c in sample if c.isdigit() and c != "0")


def write_patterns():
    table = load(PATTERNS)
    rows = table["m_all"]
    for row in rows:
        # The block panel draws one square per non-zero cell, so piles read as the same piles from the front.
        if any(c.isdigit() and c not in "01" for c in row["a"]):
            row["a"] = front_view(row["a"])
    known = {row["a"] for row in rows}
    rows += [{"a": sample, "b": count, "c": rotate} for sample, count, rotate in NEW_SHAPES if sample not in known]
    for row in rows:
        assert squares(row["a"]) == row["b"], row
    table["source"] = ("written for this project: block shapes, one line per grid row, 1 a square; the count is the number "
                       "of squares")
    save(PATTERNS, table)


# Ten missions of five tasks: the counts each task draws from, fewer and nearer counts first.
BOX_COUNT_MISSIONS = [[3, 4], [3, 4, 5], [4, 5], [4, 5, 6], [5, 6], [5, 6, 7], [6, 7], [6, 7, 8], [7, 8, 9], [8, 9, 10]]
# (counts, more asked) per mission; odd tasks ask more, even ones fewer, from mission 5 on. The first two
# count to 4: the counts 1 to 3 make only four samples with their two cards, fewer than five tasks.
MANY2_MISSIONS = [([1, 2, 3, 4], True), ([1, 2, 3, 4], False), ([2, 3, 4, 5], True), ([2, 3, 4, 5], False), ([3, 4, 5, 6], None),
                  ([4, 5, 6, 7], None), ([5, 6, 7, 8], None), ([3, 5, 7, 9], None), ([6, 7, 8, 9], None), ([7, 8, 9, 10], None)]
# A count listed twice may lie on two panels: when it is the extreme one both are right.
MANY1_MISSIONS = [([1, 2, 3], True), ([1, 2, 3], False), ([2, 3, 4], True), ([2, 3, 4], False), ([2, 3, 3, 4, 4], None),
                  ([3, 4, 5, 6], None), ([4, 5, 6, 7], None), ([5, 6, 7, 8], None), ([6, 7, 8, 9], None), ([7, 8, 9, 10], None)]
# Same or different needs two shapes of every count it repeats: no 1 or 2.
# A count listed more than once may fill every panel even in a different task: the screen judges what it drew.
COUNT2_MISSIONS = [[3, 4, 5], [3, 4, 5], [4, 5, 6], [4, 5, 6], [4, 4, 4, 5], [5, 6, 7], [5, 6, 7, 8], [6, 7, 8], [7, 8, 9], [8, 9, 10]]
# (columns, rows, asked count, other counts)
MAZE_MISSIONS = [(3, 2, 3, [2, 4]), (3, 2, 4, [3, 5]), (3, 3, 3, [2, 4]), (3, 3, 5, [4, 6]), (3, 3, 4, [3, 5]),
                 (4, 3, 6, [5, 7]), (4, 3, 5, [4, 6]), (4, 3, 7, [6, 8]), (4, 4, 8, [7, 9]), (4, 4, 9, [8, 10])]


def many_rows(missions):
    rows = []
    for mission, (numbers, large) in enumerate(missions, start=1):
        rows += [{"a": t, "b": numbers, "c": large if large is not None else t % 2 == 1} for t in task_ids(mission)]
    return rows


def write_tasks():
    tables = {
        "work_number_block_select_count_1": ("the same-count block work; the square counts a task draws from",
                                             [{"a": t, "b": n} for m, n in enumerate(BOX_COUNT_MISSIONS, start=1) for t in task_ids(m)]),
        "work_number_block_select_many_2": ("the more-or-fewer-than-the-sample block work; counts in ascending order, whether more is asked",
                                            many_rows(MANY2_MISSIONS)),
        "work_number_block_select_many_1": ("the most-or-fewest block panels; the counts, whether the most is asked", many_rows(MANY1_MISSIONS)),
        "work_number_block_select_count_2": ("the same-or-different block panels; the counts a task draws from",
                                             [{"a": t, "b": n} for m, n in enumerate(COUNT2_MISSIONS, start=1) for t in task_ids(m)]),
        "work_number_block_count_maze_1": ("the block-count maze; the grid, the count on the path and the counts off it",
                                           [{"a": t, "b": c, "c": r, "d": asked, "e": others}
                                            for m, (c, r, asked, others) in enumerate(MAZE_MISSIONS, start=1) for t in task_ids(m)]),
    }
    for name, (what, rows) in tables.items():
        save(MASTER / f"{name}.json", {"source": f"written for this project: the tasks of {what} (ids 1-50)", "m_all": rows})


# ---- templates -------------------------------------------------------------------------------------

SQUARES = {"m_spriteRed": "block/red", "m_spriteGreen": "block/green", "m_spriteBlue": "block/blue", "m_spriteYellow": "block/yellow",
           "m_spriteOrange": "block/orange", "m_spriteYellowGreen": "block/yellow_green", "m_spriteAqua": "block/aqua",
           "m_spritePurple": "block/purple", "m_spritePink": "block/pink"}


def checkmark(position, scale=0.5):
    return {"name": "Checkmark", "active": False, "position": list(position) + [-1], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def block_panel(path, position=(0, 0), scale=1.0):
    # Squares copied from the hidden Block, each carrying the number it is counted with.
    return {"name": path.rsplit("/", 1)[-1], "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "NumberBoxCount1BlockPanel", "m_spriteRendererSource": ref(f"{path}/Block", "SpriteRenderer"), "m_spriteSetting": SQUARES},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Block", "active": False, "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}], "children": [
            {"name": "Number", "components": [
                {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center",
                 "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [1.4, 1.4], "m_sortingOrder": 20,
                 "m_outlineWidth": 0.2, "m_outlineColor": INK},
                {"type": "CorrectNumberEffect"}]}]}]}


def block_button(path, scale):
    # The hidden button copied twice; its collider takes the shape's size.
    return {"name": path.rsplit("/", 1)[-1], "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "BoxCollider2D"}, {"type": "ButtonEvent"},
        {"type": "NumberBoxCount1BlockButton", "m_blockPanel": ref(f"{path}/Panel", "NumberBoxCount1BlockPanel"), "m_button": ref(path, "ButtonEvent"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark"), "m_checkMarkOffset": 0.4},
        {"type": "TweenSpriteCorrect"}],
        "children": [block_panel(f"{path}/Panel"), checkmark((0, 0), 1.0)]}


def label(text, position, size=5):
    return {"name": "Label", "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": text, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
         "m_enableWordWrapping": False, "m_rectSize": [4, 1], "m_sortingOrder": 12}]}


# Sample scale by width (entry 0 up to 3 squares, then one a square more); buttons a little smaller.
SAMPLE_SCALES = [0.75, 0.6, 0.5]


def sample_template(controller):
    return {"name": controller, "components": [{
        "type": f"{controller}Controller", "m_sampleBlockPanel": ref("Sample/Panel", "NumberBoxCount1BlockPanel"),
        "m_blockButtonSource": ref("Choices/Button", "NumberBoxCount1BlockButton"), "m_tweenSpriteCorrect": ref("Sample", "TweenSpriteCorrect"),
        "m_shapeButtonLayoutSpacing": 14.0, "m_scales": SAMPLE_SCALES}],
        "children": [
            {"name": "Sample", "position": [0, 1.3, 0], "components": [{"type": "TweenSpriteCorrect"}],
             "children": [block_panel("Sample/Panel"), label("みほん", (-4.2, 0.0))]},
            # Scaled here: the buttons' entrance brings their own scale to 1.
            {"name": "Choices", "position": [0, -2.5, 0], "scale": [0.5, 0.5, 1], "children": [block_button("Choices/Button", 1.0)]}]}


PANEL_XS = [-6.0, 0.0, 6.0]


def panels_template(controller, extra_fields, answers):
    return {"name": controller, "components": [{
        "type": f"{controller}Controller", "m_blockPanels": [ref(f"Panel{i + 1}/Shape", "NumberBoxCount1BlockPanel") for i in range(len(PANEL_XS))],
        **extra_fields}],
        # Scaled on the holder: the panels' entrance brings their own scale to 1.
        "children": [{"name": f"Panel{i + 1}", "position": [x, 0.9, 0], "scale": [0.5, 0.5, 1], "children": [block_panel(f"Panel{i + 1}/Shape")]}
                     for i, x in enumerate(PANEL_XS)] + answers}


def key_button(path, component_fields, text, x, y):
    # An answer on the key picture: it hops, shakes and takes a checkmark.
    return {"name": path.rsplit("/", 1)[-1], "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"}, *component_fields, {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     {"name": "Label", "components": [
                         {"type": "TextMesh", "m_text": text, "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center",
                          "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.6, 1.6], "m_sortingOrder": 12}]},
                     {**checkmark((1.6, 0.6), 0.4)}]}


MANY1 = panels_template("NumberBlockSelectMany1", {"m_answerButtons": [ref(f"Answers/Answer{i + 1}", "ButtonEvent") for i in range(len(PANEL_XS))]},
                        [{"name": "Answers", "position": [0, -3.3, 0], "children": [
                            key_button(f"Answers/Answer{i + 1}", [], "これ", x, 0) for i, x in enumerate(PANEL_XS)]}])
COUNT2 = panels_template("NumberBlockSelectCount2", {"m_sameButton": ref("Answers/Same", "SameButton"),
                                                     "m_differentButton": ref("Answers/Different", "DifferentButton")},
                         [{"name": "Answers", "position": [0, -3.3, 0], "children": [
                             key_button("Answers/Same", [{"type": "SameButton", "m_button": ref("Answers/Same", "ButtonEvent")}], "おなじ", -2.4, 0),
                             key_button("Answers/Different", [{"type": "DifferentButton", "m_button": ref("Answers/Different", "ButtonEvent")}], "ちがう", 2.4, 0)]}])

# Cell shapes by their largest side (entry side - 2): every shape of a grid fits a cell.
MAZE_SCALES = [0.75, 0.52, 0.4, 0.31]
MAZE = {"name": "NumberBlockCountMaze1", "components": [{
    "type": "NumberBlockCountMaze1Controller", "m_coreController": ref("Maze", "GridMazeCore1Controller"),
    "m_mazeCellSource": ref("CellSource", "NumberBlockCountMaze1MazeCell"),
    "m_colorTypes": [1, 2, 3, 5, 8, 10, 7], "m_scales": MAZE_SCALES}],
    "children": [
        {"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Maze", "position": [0, -0.4, 0], "scale": [1.4, 1.4, 1]},
        {"name": "CellSource", "active": False, "components": [
            {"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]},
            {"type": "NumberBlockCountMaze1MazeCell", "m_blockPanel": ref("CellSource/Shape", "NumberBoxCount1BlockPanel")}],
         "children": [block_panel("CellSource/Shape"), checkmark((0.9, -0.9), 0.45)]}]}

TEMPLATES = {
    "NumberBoxCount1": ("NumberBoxCount", sample_template("NumberBoxCount1")),
    "NumberBlockSelectMany2": ("NumberBlock", sample_template("NumberBlockSelectMany2")),
    "NumberBlockSelectMany1": ("NumberBlock", MANY1),
    "NumberBlockSelectCount2": ("NumberBlock", COUNT2),
    "NumberBlockCountMaze1": ("NumberBlockCountMaze", MAZE),
}


header2 = counting.header_voice


WORKS = [
    counting.KindWork("number_box_count_1", "NumberBoxCount1", "おなじ  かずの\nブロック", "みほんと  おなじ  かずの  ブロックを  えらぼう", name="NumberBoxCount1Controller",
                      comment="A sample block shape and two shape buttons: tap the other shape with as many squares.", values=[], cases=[],
                      row_title=title("みほんと  <style=em>おなじ  かず</style>の  ものを  えらんでね", header2("みほんと  おなじ  かずの  ものを  えらんでね")),
                      tables={"tasks": ("WorkNumberBlockSelectCount1Master", "Master/work_number_block_select_count_1")}),
    counting.KindWork("number_block_select_many_1", "NumberBlockSelectMany1", "おおい？\nすくない？", "ブロックが  いちばん  おおい  ものと  すくない  ものを  えらぼう",
                      name="NumberBlockSelectMany1Controller",
                      comment="Three block panels: tap the one with the most (fewest) squares; every panel of that count is right.", values=[],
                      cases=["more", "fewer"],
                      row_title={"more": title("かずが  <style=em>おおい</style>  ほうを  えらんでね", header2("かずが  おおい  ほうを  えらんでね")),
                      "fewer": title("かずが  <style=em>すくない</style>  ほうを  えらんでね", header2("かずが  すくない  ほうを  えらんでね"))},
                      tables={"tasks": ("WorkNumberBlockSelectMany1Master", "Master/work_number_block_select_many_1")}),
    counting.KindWork("number_block_select_many_2", "NumberBlockSelectMany2", "みほんより\nおおい？", "みほんより  ブロックが  おおい  ものと  すくない  ものを  えらぼう",
                      name="NumberBlockSelectMany2Controller",
                      comment="A sample shape and two shape buttons: tap the one with more (fewer) squares than the sample.", values=[],
                      cases=["more", "fewer"],
                      row_title={"more": title("みほん  よりも  かずが  <style=em>おおい</style>  ものを  えらんでね", header2("みほん  よりも  かずが  おおい  ものを  えらんでね")),
                      "fewer": title("みほん  よりも  かずが  <style=em>すくない</style>  ものを  えらんでね", header2("みほん  よりも  かずが  すくない  ものを  えらんでね"))},
                      tables={"tasks": ("WorkNumberBlockSelectMany1Master", "Master/work_number_block_select_many_2")}),
    counting.KindWork("number_block_select_count_2", "NumberBlockSelectCount2", "おなじ？\nちがう？", "ブロックの  かずが  おなじか  ちがうか  こたえよう",
                      name="NumberBlockSelectCount2Controller",
                      comment="Three block panels and a same and a different button: do all hold as many squares?", values=[], cases=[],
                      row_title=title("かずは  <style=em>おなじ</style>  かな？", header_voice("かずは  おなじ  かな？", "work_header")),
                      tables={"tasks": ("WorkNumberBlockSelectCount1Master", "Master/work_number_block_select_count_2")}),
    counting.KindWork("number_block_count_maze_1", "NumberBlockCountMaze1", "ブロックの\nめいろ", "ブロックの  かずを  かぞえて  めいろを  すすもう",
                      name="NumberBlockCountMaze1Controller",
                      comment="Trace the cells whose block shapes have the asked square count ({count}: the number and its voice).",
                      values=["count"], cases=[],
                      row_title=title("ぶろっくの  かずが  「{count|em}」の  ばしょを  なぞって\n<style=em>ゴール</style>まで  すすもう", header2("ぶろっくの  かずが"), "{count}", header2("の  ばしょを  なぞって  ゴールまで  すすもう")),
                      tables={"tasks": ("WorkNumberBlockCountMaze1Master", "Master/work_number_block_count_maze_1"),
                      "grids": ("WorkGridMaze1PatternMasterTableObject, the stored grids", GRIDS)}),
]



def write_templates():
    for w in WORKS:
        folder, body = TEMPLATES[w.kind]
        out = ROOT / "Resources/Work/Common" / folder
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/block-works.py.\n"
        counting.write_template(out / f"{w.kind}.template.json", head, body)


def write_rows():
    kinds, rows = [], []
    for w in WORKS:
        kinds.append(w.kind_entry(f"Work/Common/{TEMPLATES[w.kind][0]}/{w.kind}"))
        rows.append(w.kind_row())
    write_kind_rows("number_block.json", "The block-shape works of the folder number_block. Written by scripts/counting-works/block-works.py.",
                    kinds, rows)


def main():
    counting.ensure_category()
    write_patterns()
    write_tasks()
    write_templates()
    write_rows()
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
