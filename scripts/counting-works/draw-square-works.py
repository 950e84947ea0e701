#!/usr/bin/env python3
"""Writes the square-painting works of the folder number_draw_square: their task tables and grids, templates
(Resources/Work/Common/NumberDrawSquare), the work rows (Resources/Work/Rows/number_draw_square.json) and,
through counting.py and scripts/work_rows.py, the catalogue, pattern, mission, folder and voice rows. Edit the
tables below and run it again; then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/draw-square-works.py
"""
import copy
import json
import pathlib
import sys
from dataclasses import dataclass

import counting  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, load, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
ref, title = counting.ref, counting.title

FOLDER = "number_draw_square"
TEMPLATES = ROOT / "Resources/Work/Common/NumberDrawSquare"
CORE_TEMPLATE = ROOT / "Resources/Work/Common/DrawSquare/CharacterDrawSquareCore.template.json"


# ---- paint in order --------------------------------------------------------------------------------

def snake(column, row):
    # Row by row, every other row right to left: each square touches the last.
    order = [0] * (column * row)
    v = 1
    for y in range(row):
        xs = range(column) if y % 2 == 0 else range(column - 1, -1, -1)
        for x in xs:
            order[y * column + x] = v
            v += 1
    return order


def spiral(column, row):
    order = [0] * (column * row)
    top, bottom, left, right, v = 0, row - 1, 0, column - 1, 1
    while top <= bottom and left <= right:
        for x in range(left, right + 1):
            order[top * column + x], v = v, v + 1
        for y in range(top + 1, bottom + 1):
            order[y * column + right], v = v, v + 1
        if top < bottom:
            for x in range(right - 1, left - 1, -1):
                order[bottom * column + x], v = v, v + 1
        if left < right:
            for y in range(bottom - 1, top, -1):
                order[y * column + left], v = v, v + 1
        top, bottom, left, right = top + 1, bottom - 1, left + 1, right - 1
    return order


# The in-order grid scales serve 2 to 5 rows; a grid turns only when its columns are served as rows too.
GRID_SCALES = [1.6, 1.4, 1.15, 0.95]
GRID_SIZES = [(2, 2), (3, 2), (3, 3), (4, 3), (4, 4)]


def in_order_grids():
    rows = []
    for column, row in GRID_SIZES:
        for order in (snake, spiral):
            rotate = 2 <= column <= 1 + len(GRID_SCALES)
            rows.append({"a": len(rows) + 1, "b": column, "c": row, "d": order(column, row), "e": rotate, "f": True})
    return rows


def grids_of(rows, column, row):
    return [r["a"] for r in rows if (r["b"], r["c"]) == (column, row)]


# (grid size, start numbers of the five tasks): small grids from 1, then further on, up to 100 in all.
IN_ORDER_MISSIONS = [((2, 2), [1, 1, 1, 1, 1]), ((3, 2), [1, 1, 1, 1, 1]), ((3, 3), [1, 1, 2, 3, 1]), ((3, 3), [5, 6, 7, 8, 10]),
                     ((4, 3), [1, 1, 5, 9, 1]), ((4, 3), [10, 11, 15, 20, 21]), ((4, 4), [1, 1, 5, 10, 1]), ((4, 4), [20, 25, 30, 35, 40]),
                     ((4, 4), [41, 50, 55, 60, 65]), ((4, 4), [70, 75, 80, 84, 85])]


def in_order_tasks(grids):
    rows = []
    for mission, ((column, row), starts) in enumerate(IN_ORDER_MISSIONS, start=1):
        rows += [{"a": t, "b": s, "c": grids_of(grids, column, row)} for t, s in zip(task_ids(mission), starts)]
    return rows


# ---- paint by comparison -------------------------------------------------------------------------------

# (columns, rows, smallest, largest, base numbers, smaller asked: True, False or None for odd tasks)
COMPARE_MISSIONS = [(3, 2, 1, 9, [4, 5, 6], True), (3, 2, 1, 9, [4, 5, 6], False), (3, 3, 1, 10, [5, 6, 7], True),
                    (3, 3, 1, 10, [4, 5, 6], False), (3, 3, 1, 10, [4, 5, 6, 7], None), (4, 3, 1, 20, [8, 10, 12], True),
                    (4, 3, 1, 20, [8, 10, 12], False), (4, 3, 1, 20, [6, 9, 11, 14], None), (4, 3, 10, 30, [15, 18, 20, 22, 25], None),
                    (4, 4, 1, 30, [10, 15, 20], None)]


def compare_tasks():
    rows = []
    for mission, (column, row, low, high, bases, small) in enumerate(COMPARE_MISSIONS, start=1):
        rows += [{"a": t, "b": column, "c": row, "d": low, "e": high, "f": bases, "g": small if small is not None else t % 2 == 1}
                 for t in task_ids(mission)]
    return rows


# ---- kana -----------------------------------------------------------------------------------------------

SHAPES = [
    ("01010\n11111\n11111\n01110\n00100", False),  # heart
    ("00100\n00100\n11111\n00100\n00100", True),  # cross
    ("11111\n10001\n10001\n10001\n11111", False),  # frame
    ("00100\n01110\n11111\n01110\n00100", False),  # diamond
    ("10001\n01010\n00100\n01010\n10001", True),  # x
    ("00100\n01110\n11111\n00100\n00100", True),  # arrow
    ("011110\n100001\n100001\n100001\n100001\n011110", False),  # ring
    ("111111\n000001\n011101\n010001\n011111\n000000", True),  # coil
]

# (asked kana, other kana) per mission; one other kana that is the asked one's other form asks for that form.
KANA_MISSIONS = [
    (["ア", "イ", "ウ", "エ", "オ"], []),
    (["カ", "キ", "ク", "ケ", "コ"], ["サ", "シ", "ス"]),
    (["ソ"], ["ン"]), (["シ"], ["ツ"]),
    (["タ", "チ", "テ", "ト"], ["ナ", "ニ", "ヌ"]),
    (["カ"], ["か"]),
    (["ハ", "ヒ", "フ", "ヘ", "ホ"], ["マ", "ミ", "ム"]),
    (["へ"], ["ヘ"]),
    (["ヤ", "ユ", "ヨ", "ワ", "ヲ"], ["ラ", "リ", "ル"]),
    (["レ", "ロ", "ン", "メ", "モ"], ["ノ", "ソ", "ヌ"]),
]


def kana_tasks():
    rows = []
    ids = [i + 1 for i in range(len(SHAPES))]
    for mission, (asked, others) in enumerate(KANA_MISSIONS, start=1):
        rows += [{"a": t, "b": asked, "c": others, "d": len(others), "e": ids} for t in task_ids(mission)]
    return rows


# ---- templates ----------------------------------------------------------------------------------------

def in_order_template():
    # The squares and the hint of the painting core's screen, with a square of this work's own.
    core = json.loads("".join(l for l in CORE_TEMPLATE.read_text(encoding="utf-8").splitlines(True) if not l.startswith("//")))
    grid = copy.deepcopy(core["children"][0])
    source = next(c for c in grid["children"] if c["name"] == "SquareSource")
    grid["children"] = [source]
    path = "Grid/SquareSource"
    source["components"] = [
        {"type": "BoxCollider2D", "m_size": [1.45, 1.45]}, {"type": "DrawSquareComponent"},
        {"type": "NumberDrawSquareNumberSquare", "m_drawSquareComponent": ref(path, "DrawSquareComponent"),
         "m_frameSpriteRenderer": ref(f"{path}/Frame", "SpriteRenderer"), "m_colorSpriteRenderer": ref(f"{path}/Fill", "SpriteRenderer"),
         "m_numberText": ref(f"{path}/Text", "TextMesh")},
        {"type": "TweenSpriteCorrect"}]
    others = [copy.deepcopy(c) for c in core["children"][1:]]
    return {"name": "NumberDrawSquare1", "components": [{
        "type": "NumberDrawSquare1Controller", "m_scaleBases": [ref("Grid")], "m_numberSquareSource": ref(path, "NumberDrawSquareNumberSquare"),
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
        "m_layoutSpacing": 1.5, "m_scales": GRID_SCALES, "m_checkmarkOffset": 0.6, "m_colorTypes": [1, 2, 3, 4, 5, 7, 8, 10]}],
        "children": [grid] + others}


def on_core(controller, core_component, fields):
    return {"name": controller, "components": [{"type": f"{controller}Controller", "m_coreController": ref("Core", core_component), **fields}],
            "children": [{"template": "Work/Common/DrawSquare/CharacterDrawSquareCore", "name": "Core"}]}


header2 = counting.header_voice


KANA_TAIL = "」の  マスだけを  <style=em>なぞって</style>\nいろを  ぬってね"
@dataclass(frozen=True, kw_only=True)
class DrawSquareWork(counting.KindWork):
    template: dict  # its kind's template body


WORKS = [
    DrawSquareWork("number_draw_square_1", "NumberDrawSquare1", "じゅんばんに\nぬろう", "すうじの  じゅんばんに  マスを  ぬろう",
                   name="NumberDrawSquare1Controller",
                   comment="Numbered squares painted strictly in counting order from the row's start number ({start}: the number and its voice).",
                   values=["start"], cases=[],
                   row_title=title("{start|em} から  <style=em>じゅんばん</style>に  マスを  なぞって  いろを  ぬってね", "{start}", header2("から  じゅんばんに  マスを  なぞって  いろを  ぬってね")),
                   tables={"tasks": ("WorkNumberDrawSquare2Master", "Master/work_number_draw_square_2"),
                   "grids": ("WorkNumberDrawSquare2PatternMaster, sizes and painting orders", "Master/work_number_draw_square_2_pattern")},
                   template=in_order_template()),
    DrawSquareWork("number_large_draw_square_1", "NumberLargeDrawSquare1", "おおきい？\nちいさい？", "きまった  かずより  ちいさい  すうじや  おおきい  すうじの  マスを  ぬろう",
                   name="NumberLargeDrawSquare1Controller",
                   comment="Squares of numbers from a range: paint those smaller (larger) than the base ({base}: the number and its voice).",
                   values=["base"], cases=["smaller", "larger"],
                   row_title={"smaller": title("{base|em} よりも  <style=em>ちいさい</style>  すうじの  マスだけ  <style=em>なぞって</style>\nいろを  ぬってね", "{base}", header2("よりも  ちいさい  すうじの  マスだけ  なぞって  いろを  ぬってね")),
                   "larger": title("{base|em} よりも  <style=em>おおきい</style>  すうじの  マスだけ  <style=em>なぞって</style>\nいろを  ぬってね", "{base}", header2("よりも  おおきい  すうじの  マスだけ  なぞって  いろを  ぬってね"))},
                   tables={"tasks": ("WorkNumberLargeDrawSquare1Master", "Master/work_number_large_draw_square_1")},
                   template=on_core("NumberLargeDrawSquare1", "CharacterDrawSquareCore1Controller", {"m_colorTypes": [1, 2, 3, 4, 5, 7, 8, 10]})),
    DrawSquareWork("katakana_draw_square_1", "KatakanaDrawSquare1", "カタカナの\nマス", "カタカナの  マスを  ぬって  かたちを  みつけよう",
                   name="KatakanaDrawSquare1Controller",
                   comment="Kana squares: paint where the asked kana stands ({kana}: the kana and its voice); an only other kana of the same sound names the form.",
                   values=["kana"], cases=["plain", "hiragana", "katakana"],
                   row_title={"plain": title("「{kana|em}" + KANA_TAIL, "{kana}", header2("マスだけを  なぞって  いろを  ぬってね")),
                   "hiragana": title("ひらがなの  「{kana|em}" + KANA_TAIL, header2("ひらがなの"), "{kana}", header2("マスだけを  なぞって  いろを  ぬってね")),
                   "katakana": title("カタカナの  「{kana|em}" + KANA_TAIL, header2("カタカナの"), "{kana}", header2("マスだけを  なぞって  いろを  ぬってね"))},
                   tables={"tasks": ("WorkNumberDrawSquare1Master", "Master/work_number_draw_square_1"),
                   "shapes": ("WorkNumberDrawSquare1PatternMaster, shapes of 0 and 1", "Master/work_number_draw_square_1_pattern")},
                   template=on_core("KatakanaDrawSquare1", "CharacterDrawSquareCore2Controller", {})),
]



def write_tables():
    grids = in_order_grids()
    tables = {
        "work_number_draw_square_2": ("the paint-in-order work; the start number and the grids of a task (ids 1-50)", in_order_tasks(grids)),
        "work_number_draw_square_2_pattern": ("the grids of the paint-in-order work; size and painting order, row by row from the top left",
                                              grids),
        "work_number_large_draw_square_1": ("the paint-by-comparison work; the grid, the range, the base numbers and whether the smaller "
                                            "are painted (ids 1-50)", compare_tasks()),
        "work_number_draw_square_1": ("the kana painting work; the kana asked, the other kana and the shapes (ids 1-50)", kana_tasks()),
        "work_number_draw_square_1_pattern": ("the shapes of the kana painting work; lines of 0 and 1",
                                              [{"a": i + 1, "b": s, "c": r} for i, (s, r) in enumerate(SHAPES)]),
    }
    for name, (what, rows) in tables.items():
        save(MASTER / f"{name}.json", {"source": f"written for this project: {what}", "m_all": rows})


def main():
    counting.ensure_category()
    write_tables()
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    kinds, rows = [], []
    for w in WORKS:
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/draw-square-works.py.\n"
        counting.write_template(TEMPLATES / f"{w.kind}.template.json", head, w.template)
        kinds.append(w.kind_entry(f"Work/Common/NumberDrawSquare/{w.kind}"))
        rows.append(w.kind_row())
    write_kind_rows("number_draw_square.json",
                    "The square-painting works of the folder number_draw_square. Written by scripts/counting-works/draw-square-works.py.",
                    kinds, rows)
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
