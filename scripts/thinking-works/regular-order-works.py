#!/usr/bin/env python3
"""Writes the regular-order works: six small square patterns in a row, joined by arrows, repeat a cycle;
one of them is covered by a "?" panel and the child paints it on an empty grid. regular_order_1 paints
in one colour, regular_order_2 in several colours taken from a palette; both are rows of one kind,
RegularOrder, whose mode names the screen. The pattern tables (WorkRegularOrder1PatternMaster: up to
eight digit grids of one size per cycle), the task tables, the two templates
(Resources/Work/Common/RegularOrder/), the kind and rows in Resources/Work/Rows/chie_regular_order.json,
missions, catalogue rows, menu folder and the title voices (the header voice pinned in
regular-order-voices.json). The cycles are drawn here from a fixed seed, so a rerun writes the same.

A cycle of three always shows its covered pattern a second time among the six; a longer cycle is a
quarter turn per step, a rule the child can follow from the patterns around the cover.

    scripts/thinking-works/regular-order-works.py
"""
import random
import sys
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, row_work, save, script_module, title, task_ids, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

# The paint grid's squares, pots, hint and the picture helpers are the square painting works' own.
PAINT = script_module(HERE / "paint-works.py")
ref, sprite, HOP = PAINT.ref, PAINT.sprite, PAINT.HOP

SOURCE = "written for this project by scripts/thinking-works/regular-order-works.py"
VOICES = HERE / "regular-order-voices.json"
FOLDER = "thinking_regular_order"
FOLDER_TITLE = "きまりを\nみつけよう"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/RegularOrder"
COLORS_TABLE = "Master/work_wisdom_draw_square_2_color_pattern"

TITLE = "やじるしの  <style=em>じゅんばん</style>に  ならんでいる  かたちを  みて\n<style=em>？</style> に  はいる  かたちを  <style=em>ぬってね</style>"
# Per mission: (side of the square grid, colours, rule, squares painted). rule "three": three different
# patterns in turn; "turn": one pattern turned a quarter to the right at each step (four a cycle);
# "swap" (colours only): one layout whose colours move on by one at each step.
# A 2 x 2 grid turned makes too few cycles for a mission, so the small grids take three in turn.
SHAPE_MISSIONS = [(2, 1, "three", 1), (2, 1, "three", 2), (2, 1, "three", 2), (2, 1, "three", 3), (3, 1, "three", 3),
                  (3, 1, "three", 4), (3, 1, "turn", 3), (3, 1, "turn", 4), (3, 1, "turn", 5), (3, 1, "three", 5)]
PALETTE_MISSIONS = [(2, 2, "three", 2), (2, 2, "three", 3), (2, 3, "swap", 3), (3, 2, "three", 4), (3, 2, "turn", 4),
                    (3, 3, "swap", 5), (3, 3, "three", 5), (3, 3, "turn", 4), (3, 3, "turn", 5), (3, 3, "swap", 6)]


@dataclass(frozen=True)
class OrderWork:
    """A regular-order work, a row of the RegularOrder kind: its mode (shape or palette), its missions' cycles (per mission, as above), the seed
    they are drawn with and the class the row is known by; its row's id is the work's."""
    work_id: str
    mode: str
    cycles: list
    seed: int
    name: str
    title: str
    description: str
    level: int
    voice: int | None = None

    def work(self):
        return row_work(self.work_id, self.title, self.description, self.level, self.voice, pattern_id=self.work_id)


WORKS = [
    OrderWork("regular_order_1", "shape", SHAPE_MISSIONS, 1, "RegularOrder1Controller", "じゅんばんの\nきまり",
              "ならびかたの  きまりを  みつけて  マスを  ぬろう", 3),
    OrderWork("regular_order_2", "palette", PALETTE_MISSIONS, 2, "RegularOrder2Controller", "いろの\nじゅんばん",
              "いろの  ならびかたの  きまりを  みつけて  ぬろう", 4),
]
CYCLES_PER_MISSION = 8
# Board distances by pattern width from 2: the controller's default spacings.
BOARD_SPACINGS = [5.0, 5.5]
SQUARE = 1.22
SPACING = 1.4375
# The one-colour work's paint colours, handed out without repeats over the app's run.
COLOR_TYPES = [4, 7, 10, 6, 5, 3, 1, 8]  # YELLOW AQUA PINK YELLOW_GREEN ORANGE BLUE RED PURPLE


def turned(grid):
    """A quarter turn to the right of a square grid of digit rows."""
    n = len(grid)
    return ["".join(grid[n - 1 - c][r] for c in range(n)) for r in range(n)]


def random_grid(rng, side, colours, squares):
    cells = rng.sample(range(side * side), squares)
    values = list(range(1, colours + 1)) + [rng.randint(1, colours) for _ in range(squares - colours)]
    rng.shuffle(values)
    flat = ["0"] * (side * side)
    for cell, value in zip(cells, values):
        flat[cell] = str(value)
    return ["".join(flat[r * side:(r + 1) * side]) for r in range(side)]


def cycle(rng, side, colours, rule, squares):
    for _ in range(10000):
        first = random_grid(rng, side, colours, squares)
        if rule == "three":
            stages = [first] + [random_grid(rng, side, colours, squares) for _ in range(2)]
        elif rule == "turn":
            stages = [first]
            while len(stages) < 4:
                stages.append(turned(stages[-1]))
        else:
            stages = [first]
            while len(stages) < colours:
                stages.append(["".join(str(int(c) % colours + 1) if c != "0" else "0" for c in row) for row in stages[-1]])
        if len({tuple(s) for s in stages}) == len(stages):
            return stages
    raise SystemExit(f"no cycle of {rule} for {side} x {side}, {colours} colours, {squares} squares")


def tables(missions, seed):
    patterns, tasks = [], []
    for mission, (side, colours, rule, squares) in enumerate(missions, start=1):
        rng = random.Random(seed * 100 + mission)
        ids, seen = [], set()
        for _ in range(100000):
            if len(ids) == CYCLES_PER_MISSION:
                break
            stages = cycle(rng, side, colours, rule, squares)
            # The screen starts a cycle anywhere: one turned round is the same cycle.
            key = min(tuple(tuple(s) for s in stages[k:] + stages[:k]) for k in range(len(stages)))
            if key in seen:
                continue
            seen.add(key)
            texts = ["\n".join(s) for s in stages] + [""] * (8 - len(stages))
            patterns.append({"a": len(patterns) + 1, **{chr(ord("b") + k): t for k, t in enumerate(texts)}})
            ids.append(len(patterns))
        if len(ids) < CYCLES_PER_MISSION:
            raise SystemExit(f"mission {mission}: only {len(ids)} cycles of {rule} for {side} x {side}")
        tasks += [{"a": t, "b": ids} for t in task_ids(mission)]
    return patterns, tasks


# --- templates ----------------------------------------------------------------------------------------------

ARROW = "Work/Common/GridMaze/arrow"
ARROW_COLOR = (0.55, 0.6, 0.68, 1)
PANEL_COLOR = (1.0, 0.86, 0.45, 1)
INK = (0.2, 0.21, 0.24, 1)
SAMPLES_Y, SAMPLES_SCALE = 1.55, 0.5
PAINT_Y, PAINT_SCALE = -1.95, 0.8


def board_source(path):
    square = [0.85, 0.85, 1]
    return {"name": "BoardSource", "active": False, "components": [
        {"type": "RegularOrderSampleBoard", "m_borderSource": ref(f"{path}/BorderSource", "SpriteRenderer"),
         "m_squareSource": ref(f"{path}/SquareSource", "SpriteRenderer"), "m_layoutSpacing": SQUARE},
        HOP, {"type": "TweenScaleOneShot0To1"}],
        "children": [{"name": "BorderSource", "active": False, "scale": square, "components": [sprite(PAINT.FRAME, 4, PAINT.LINE)]},
                     {"name": "SquareSource", "active": False, "scale": square, "components": [sprite(PAINT.FILL, 3)]}]}


def samples():
    path = "Samples"
    return {"name": path, "position": [0, SAMPLES_Y, 0], "scale": [SAMPLES_SCALE, SAMPLES_SCALE, 1], "children": [
        {"name": "Plate", "components": [sprite(PAINT.PANEL, 1, PAINT.PLATE, m_drawMode="Sliced", m_size=[33.0, 5.2])]},
        board_source(f"{path}/BoardSource"),
        {"name": "ArrowSource", "active": False, "scale": [0.9, 0.9, 1], "components": [sprite(ARROW, 3, ARROW_COLOR)]},
        {"name": "HidePanel", "active": False, "components": [sprite(PAINT.PANEL, 6, PANEL_COLOR, m_drawMode="Sliced", m_size=[3.66, 3.66])],
         "children": [{"name": "Mark", "components": [
             {"type": "TextMesh", "m_text": "？", "m_font": "NotoSansCJK-Bold", "m_fontSize": 9, "m_color": list(INK),
              "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.0, 3.0],
              "m_sortingOrder": 7}]}]}]}


def checkmark():
    return {"name": "Checkmark", "active": False, "scale": [0.7, 0.7, 1], "components": [
        sprite(PAINT.CHECKMARK, 30), {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}


def controller(mode):
    grid = "Paint/Grid"
    out = {"type": "RegularOrderController", "m_hintSquare": ref(f"{grid}/Hint", "HintSquare"),
           "m_sampleBoardSource": ref("Samples/BoardSource", "RegularOrderSampleBoard"),
           "m_arrowSource": ref("Samples/ArrowSource", "SpriteRenderer"), "m_hidePanel": ref("Samples/HidePanel", "SpriteRenderer"),
           "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
           "m_tweenSpriteCorrect": ref("Paint", "TweenSpriteCorrect"), "m_tweenCheckmark": ref(f"{grid}/Checkmark", "TweenCheckmark"),
           "m_tweenCheckmarkOffset": [0.6, -0.6], "m_layoutSpacing": SPACING, "m_sampleBoardLayoutSpacings": BOARD_SPACINGS,
           "m_sampleBoardBorderLayoutSpacing": SQUARE, "m_colorPaletteLayoutSpacing": 1.5}
    if mode == "shape":
        out |= {"m_colorSquareSource": ref(f"{grid}/SquareSource", "WisdomDrawSquare1ColorSquare"), "m_colorTypes": COLOR_TYPES}
    else:
        out |= {"m_paletteSquareSource": ref(f"{grid}/SquareSource", "WisdomDrawSquare2ColorSquare"),
                "m_colorPaletteSource": ref("Pots/PotSource", "ColorPalette")}
    return out


def template(mode):
    grid = "Paint/Grid"
    source = PAINT.copy_square_source if mode == "shape" else PAINT.palette_square_source
    paint_x = 0.0 if mode == "shape" else -1.2
    children = [samples(),
                {"name": "Paint", "position": [paint_x, PAINT_Y, 0], "scale": [PAINT_SCALE, PAINT_SCALE, 1], "components": [HOP], "children": [
                    PAINT.plate((5.4, 5.4)), {"name": "Grid", "children": [source(f"{grid}/SquareSource"), PAINT.hint(), checkmark()]}]}]
    if mode == "palette":
        children.append({"name": "Pots", "position": [3.2, PAINT_Y, 0], "scale": [0.8, 0.8, 1], "children": [
            PAINT.plate((2.2, 5.4)), PAINT.pot_source("Pots/PotSource")]})
    return {"name": f"RegularOrder_{mode}", "components": [controller(mode), {"type": "DrawSquareStateComponent"}], "children": children}


KIND = {
    "kind": "RegularOrder",
    "comment": "Six small square patterns in a row, joined by arrows, follow a repeating rule; one of them (never the first two) is "
               "covered by a \"?\" panel and the child paints it on an empty grid: in one colour by strokes (shape: the first square of a "
               "stroke paints or erases it all) or in colours picked from a palette whose first pot is white (palette). A wrong grid is "
               "no miss: after a pause a hint blinks over the first wrong square; the grid equal to the covered pattern reveals it and answers.",
    "template": "Work/Common/RegularOrder/RegularOrder_{mode}",
    "params": {"mode": {"type": "choice", "choices": ["shape", "palette"], "comment": "one colour by strokes or colours from a palette, and so the screen"}},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkRegularOrder1PatternMaster",
               "colors": "WorkWisdomDrawSquare2ColorPatternMaster"},
    "title": {"values": []},
}


def main():
    add_voices(load(VOICES), replace=False)
    rows = []
    for w in WORKS:
        work_id, mode = w.work_id, w.mode
        patterns, tasks = tables(w.cycles, w.seed)
        save(MASTER / f"work_{work_id}_pattern.json",
             {"source": SOURCE + f": the {mode} cycles, three patterns in turn or a quarter turn a step, larger grids later", "m_all": patterns})
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the {mode} work's tasks, each drawing from its mission's cycles",
                                               "m_all": tasks})
        rows.append({"id": work_id, "name": w.name, "kind": "RegularOrder", "params": {"mode": mode},
                     "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/work_{work_id}_pattern", "colors": COLORS_TABLE},
                     "title": title(TITLE, header_voice(plain(TITLE)))})
        write_template(TEMPLATES / f"RegularOrder_{mode}.template.json",
                       f"// The regular-order screen ({mode}), in world units: the six patterns and their arrows copied from the hidden "
                       "sources along the top, the \"?\" panel, the paint grid below.\n// Written by scripts/thinking-works/regular-order-works.py.\n",
                       template(mode))
    write_kind_rows("chie_regular_order.json", "The regular-order works: paint the pattern the row's rule puts under the \"?\".\n"
                    "Written by scripts/thinking-works/regular-order-works.py.", [KIND], rows)
    write_work_rows([w.work() for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
