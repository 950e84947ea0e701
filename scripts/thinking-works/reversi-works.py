#!/usr/bin/env python3
"""Writes the sandwiched-stars work: a board of stones (●) and stars (☆), and the child touches every star
that lies between two stones on a line (along a row, a column or a diagonal, with only stars between), as
stones close around pieces in the board game of turning pieces over. Writes the boards as stage texts
(Resources/TextAsset/wisdom_reversi_1_stage/NNN.txt), the task table, the template, the kind and row in
Resources/Work/Rows/chie_reversi.json, the mission, catalogue and folder rows and the voices; the board
pictures are listed for the picture catalogue (board_pictures). Run again after editing the lists below,
then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

A stage text: the first line 1 (the board may be shown turned a quarter turn or more) or 0, then one line
per row, top first, a digit per cell: 0 empty, 1 a stone, 2 a star between two stones, 3 any other star.

    scripts/thinking-works/reversi-works.py
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, save, script_module, write_kind_rows, write_template, write_work_rows  # noqa: E402

VOICES = HERE / "reversi-voices.json"
FOLDER = "thinking_spatial"
FOLDER_TITLE = "かたちを\nそうぞうしよう"
STAGE_DIR = ROOT / "Resources/TextAsset/wisdom_reversi_1_stage"
TASKS = "work_wisdom_reversi_1"
WORK = "wisdom_reversi_1"

EMPTY, STONE, RIGHT, WRONG = 0, 1, 2, 3
AXES = [(1, 0), (0, 1), (1, 1), (1, -1)]

# Two missions a group: missions 1 and 2 play the first, 3 and 4 the second, and so on. Each group: its board
# size, how many stars lie between stones (fewest, most), whether a diagonal may hold one (the first boards
# keep to rows and columns), and five mixes of stones and stars, one for each task of a mission, so that the
# tasks of a mission differ in what they show. Each mix has a board for each of the group's two missions.
GROUPS = [
    (4, (1, 1), False, [(2, 2), (2, 3), (3, 2), (3, 3), (4, 2)]),
    (4, (2, 2), False, [(2, 3), (3, 3), (3, 4), (4, 3), (4, 4)]),
    (5, (2, 3), True, [(3, 4), (4, 4), (4, 5), (5, 4), (5, 5)]),
    (5, (3, 3), True, [(4, 5), (5, 5), (5, 6), (6, 5), (6, 6)]),
    (6, (3, 4), True, [(5, 6), (6, 6), (6, 7), (7, 6), (7, 7)]),
]
BOARDS_PER_MIX = 2


def held(cells, size, x, y, axes):
    """Whether the star at (x, y) lies between two stones along one of the axes, only stars between."""
    def end(dx, dy):
        i, j = x + dx, y + dy
        while 0 <= i < size and 0 <= j < size and cells[j][i] in (RIGHT, WRONG):
            i, j = i + dx, j + dy
        return 0 <= i < size and 0 <= j < size and cells[j][i] == STONE
    return any(end(dx, dy) and end(-dx, -dy) for dx, dy in axes)


def judged(cells, size):
    """The board with every star marked right or wrong by the rule."""
    out = [row[:] for row in cells]
    for y in range(size):
        for x in range(size):
            if cells[y][x] in (RIGHT, WRONG):
                out[y][x] = RIGHT if held(cells, size, x, y, AXES) else WRONG
    return out


def make_board(rng, size, stones, stars, rights, diagonal, seen):
    for _ in range(100000):
        places = rng.sample([(x, y) for y in range(size) for x in range(size)], stones + stars)
        cells = [[EMPTY] * size for _ in range(size)]
        for x, y in places[:stones]:
            cells[y][x] = STONE
        for x, y in places[stones:]:
            cells[y][x] = WRONG
        board = judged(cells, size)
        right = [(x, y) for y in range(size) for x in range(size) if board[y][x] == RIGHT]
        if not rights[0] <= len(right) <= rights[1] or len(right) == stars:
            continue
        if not diagonal and any(not held(board, size, x, y, AXES[:2]) for x, y in right):
            continue
        key = "".join(str(v) for row in board for v in row)
        if key in seen:
            continue
        seen.add(key)
        return board
    raise ValueError(f"no {size}x{size} board with {stones} stones, {stars} stars and {rights} between stones")


def write_stages():
    rng = random.Random(203)
    STAGE_DIR.mkdir(parents=True, exist_ok=True)
    for old in STAGE_DIR.glob("*.txt"):
        old.unlink()
    groups, number = [], 1
    for size, rights, diagonal, mixes in GROUPS:
        seen, group = set(), []
        for stones, stars in mixes:
            ids = []
            for _ in range(BOARDS_PER_MIX):
                board = make_board(rng, size, stones, stars, rights, diagonal, seen)
                text = "1\n" + "\n".join("".join(str(v) for v in row) for row in board) + "\n"
                (STAGE_DIR / f"{number:03d}.txt").write_text(text, encoding="utf-8")
                ids.append(number)
                number += 1
            group.append(ids)
        groups.append(group)
    return groups, number - 1


def board_pictures():
    """The board square, and the stone and the star in white for the screen to colour."""
    return [{"path": "Work/WisdomReversi1/cell", "shape": "square", "color": "#d9ecd2"},
            {"path": "Work/WisdomReversi1/stone", "shape": "circle", "color": "#ffffff"},
            {"path": "Work/WisdomReversi1/star", "shape": "star", "color": "#ffffff"}]


memory = script_module(HERE / "memory-change-works.py")
sprite, ref = memory.sprite, memory.ref
PITCH = 1.5
# The stone and the star take this much of a square.
PIECE = 0.82
# Board scales by height from three rows: six rows still fit under the header.
SCALES = [1.0, 1.0, 0.9, 0.74]
BOARD_COLOURS = [1, 2, 3, 8, 10]  # red, green, blue, purple, pink
FOUND_COLOUR = 4  # yellow


def template(stage_count):
    body = {"name": "WisdomReversi1", "components": [{
        "type": "WisdomReversi1Controller",
        "m_textAssetsSetting": {"m_settings": [f"TextAsset/wisdom_reversi_1_stage/{n:03d}" for n in range(1, stage_count + 1)]},
        "m_boardParent": ref("Board"), "m_boardUnitSource": ref("Board/UnitSource", "WisdomReversi1BoardUnit"),
        "m_blackStoneSource": ref("Board/StoneSource", "WisdomReversi1BlackStone"),
        "m_whiteStoneSource": ref("Board/StarSource", "WisdomReversi1WhiteStone"),
        "m_tweenSpriteCorrects": [ref("Board", "TweenSpriteCorrect")], "m_layoutSpacing": PITCH, "m_scales": SCALES,
        "m_colorTypes": BOARD_COLOURS, "m_correctColorType": FOUND_COLOUR}], "children": [
        {"name": "Board", "position": [0, -0.2, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
            {"name": "UnitSource", "active": False, "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/WisdomReversi1/cell", "m_sortingOrder": 0}, {"type": "WisdomReversi1BoardUnit"}],
             "scale": [(PITCH - 0.08) / 2.56, (PITCH - 0.08) / 2.56, 1]},
            # The pieces pop in from their root's scale: their pictures' sizes sit on a child.
            {"name": "StoneSource", "active": False, "components": [
                {"type": "WisdomReversi1BlackStone", "m_spriteRenderer": ref("Board/StoneSource/Picture", "SpriteRenderer")}],
             "children": [sprite("Picture", "Work/WisdomReversi1/stone", 2, scale=round(PITCH * PIECE / 2.56, 3))]},
            {"name": "StarSource", "active": False, "components": [
                {"type": "BoxCollider2D", "m_size": [PITCH, PITCH]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
                {"type": "WisdomReversi1WhiteStone", "m_rotateBase": ref("Board/StarSource/RotateBase"),
                 "m_defaultSpriteRenderer": ref("Board/StarSource/RotateBase/Default", "SpriteRenderer"),
                 "m_correctSpriteRenderer": ref("Board/StarSource/RotateBase/Correct", "SpriteRenderer"),
                 "m_button": ref("Board/StarSource", "ButtonEvent")}], "children": [
                {"name": "RotateBase", "children": [
                    sprite("Default", "Work/WisdomReversi1/star", 3, scale=round(PITCH * PIECE * 1.1 / 2.56, 3)),
                    sprite("Correct", "Work/WisdomReversi1/star", 3, scale=round(PITCH * PIECE * 1.1 / 2.56, 3), active=False)]}]}]}]}
    write_template(ROOT / "Resources/Work/WisdomReversi1.template.json",
                   "// The sandwiched-stars task, written by scripts/thinking-works/reversi-works.py: the board with its square,\n"
                   "// stone and star sources (inactive, copied per cell) and the stage texts it reads.\n", body)


KINDS = [{
    "kind": "WisdomReversi1",
    "comment": "A board of stones and stars; the child touches every star that lies between two stones.",
    "template": "Work/WisdomReversi1",
    "tables": {"tasks": "WorkTaskPatternMaster"},
    "title": {"values": [], "cases": ["one", "all"]},
}]


def row():
    return {"id": f"{WORK}_1", "name": "WisdomReversi1Controller", "kind": "WisdomReversi1", "tables": {"tasks": f"Master/{TASKS}"},
            "title": {"one": {"text": "● に  <style=em>はさまれている</style>  ☆ を  さわってね",
                              "voices": [header_voice("まるに  はさまれている  ほしを  さわってね")]},
                      "all": {"text": "● に  <style=em>はさまれている</style>  <style=em>すべて</style>の  ☆ を  さわってね",
                              "voices": [header_voice("まるに  はさまれている  すべての  ほしを  さわってね")]}}}


WORKS = [(WORK, f"{WORK}_1", None, "はさまれた\nほし", "まるに  はさまれた  ほしを  みつけよう", None, 3)]


def main():
    add_voices(load(VOICES), replace=False)
    groups, stage_count = write_stages()
    # Task t of a mission draws among the boards of its group's mix t.
    tasks = [{"a": m * 5 + t + 1, "b": groups[m // 2][t]} for m in range(10) for t in range(5)]
    save(MASTER / f"{TASKS}.json", {"source": "written for this project by scripts/thinking-works/reversi-works.py: the sandwiched-stars tasks, "
                                              "each task the boards of one mix of stones and stars, two missions a group, small boards first", "m_all": tasks})
    template(stage_count)
    write_kind_rows("chie_reversi.json", "The sandwiched-stars work, a row of its own screen's kind.\nWritten by scripts/thinking-works/reversi-works.py.",
                    KINDS, [row()])
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
