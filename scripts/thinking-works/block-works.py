#!/usr/bin/env python3
"""Writes the block puzzles: the boards (each frame is cut into two to four connected blocks by growing
them from random seeds, so the blocks tile it exactly by construction; the work refuses a board that
they do not), the tasks, and the works' missions, catalogue rows, menu folder and voices (their work rows
through misc-rows.py). The board and
task tables are replaced, rows of other works kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/block-works.py
"""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.dont_write_bytecode = True
from work_rows import Work, MASTER, ROOT, save, script_module, write_work_rows  # noqa: E402

PATTERN_TABLE = MASTER / "work_block_puzzle_1_pattern.json"
TASK_TABLE = MASTER / "work_block_puzzle_1.json"
ROTATE_PATTERN_TABLE = MASTER / "work_rotate_block_puzzle_1_pattern.json"
ROTATE_TASK_TABLE = MASTER / "work_rotate_block_puzzle_1.json"
FOLDER = "thinking_puzzles"
FOLDER_TITLE = "ならべて\nかんがえよう"
# (work id, pattern id, template, title, description, title voice number (None: numbered by the library), level)
WORKS = [
    Work("block_puzzle_1", "block_puzzle_1_1", None, "ブロックで\nうめよう",
     "ブロックを  うごかして  わくを  ぴったり  うめよう", None, 2),
    Work("rotate_block_puzzle_1", "rotate_block_puzzle_1_1", None, "まわして\nうめよう",
     "ブロックを  まわして  うごかして  わくを  うめよう", None, 3),
]
# Board groups (indices into SHAPES) each mission draws its five tasks from: two blocks first.
MISSION_SHAPES = [(0, 1), (0, 1), (2,), (2,), (3,), (3,), (3,), (4,), (4,), (4,)]
# The turning work starts on the 3 x 3 frames, where a turned bar or corner matters.
ROTATE_MISSION_SHAPES = [(1,), (1,), (2,), (2,), (2,), (3,), (3,), (3,), (4,), (4,)]
SLOT_SIZE = 1.2
# (columns, rows, cells outside the frame as (x, y), blocks, boards): small frames of two blocks first.
SHAPES = [
    (3, 2, [], 2, 4),
    (3, 3, [], 2, 8),
    (3, 3, [(2, 0)], 3, 8),
    (4, 3, [], 3, 12),
    (4, 4, [(0, 0), (3, 3)], 4, 12),
]


def neighbours(cell, width, height):
    x, y = cell
    for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
        if 0 <= nx < width and 0 <= ny < height:
            yield nx, ny


def cut(width, height, outside, count, rng):
    """Frame cells split into `count` connected groups of at least two cells, or None."""
    frame = [(x, y) for y in range(height) for x in range(width) if (x, y) not in outside]
    owner = {c: i for i, c in enumerate(rng.sample(frame, count))}
    while len(owner) < len(frame):
        edge = [(c, n) for c in owner for n in neighbours(c, width, height) if n in frame and n not in owner]
        if not edge:
            return None
        c, n = rng.choice(edge)
        owner[n] = owner[c]
    groups = [[c for c, o in owner.items() if o == i] for i in range(count)]
    return groups if all(len(g) >= 2 for g in groups) else None


def shape_text(cells):
    xs, ys = [x for x, _ in cells], [y for _, y in cells]
    return "\n".join("".join("1" if (x, y) in cells else "0" for x in range(min(xs), max(xs) + 1))
                     for y in range(min(ys), max(ys) + 1))


def board_text(width, height, outside):
    return "\n".join("".join("1" if (x, y) in outside else "0" for x in range(width)) for y in range(height))


def turned(text, turns):
    """The shape text turned clockwise: (x, y) of a W x H grid goes to (H - 1 - y, x)."""
    lines = text.split("\n")
    for _ in range(turns):
        lines = ["".join(lines[len(lines) - 1 - y][x] for y in range(len(lines))) for x in range(len(lines[0]))]
    return "\n".join(lines)


def tiles(width, height, outside, blocks):
    """Whether the shapes, as given, cover the frame exactly (first empty cell first)."""
    shapes = [[(x, y) for y, line in enumerate(b.split("\n")) for x, c in enumerate(line) if c == "1"] for b in blocks]
    free = {(x, y) for y in range(height) for x in range(width)} - set(outside)

    def fill(free, left):
        if not free:
            return not left
        ex, ey = min(free, key=lambda c: (c[1], c[0]))
        for i in left:
            fx, fy = shapes[i][0]
            cells = {(ex - fx + x, ey - fy + y) for x, y in shapes[i]}
            if cells <= free and fill(free - cells, left - {i}):
                return True
        return False
    return sum(len(c) for c in shapes) == len(free) and fill(free, frozenset(range(len(shapes))))


def boards(rng, turn):
    """Rows of every frame in SHAPES and where each frame's rows start (one past the last at the end).
    turn: each block is shown turned, so that the shown blocks do not fill the frame unturned."""
    rows, seen, starts = [], set(), []
    for width, height, outside, count, wanted in SHAPES:
        starts.append(len(rows) + 1)
        made = 0
        for _ in range(10000):
            if made == wanted:
                break
            groups = cut(width, height, set(outside), count, rng)
            if not groups:
                continue
            # Sorted top-left first so that the same cut is not shipped twice. Unturned, the same blocks cut
            # at other places are the same task too: the child places the blocks, so a frame ships each set
            # of blocks once.
            blocks = [shape_text(set(g)) for g in sorted(groups, key=lambda g: min((y, x) for x, y in g))]
            key = (width, height, tuple(blocks) if turn else tuple(sorted(blocks)))
            if key in seen:
                continue
            if turn:
                blocks = [turned(b, rng.randint(1, 3)) for b in blocks]
                if tiles(width, height, outside, blocks):
                    continue
            seen.add(key)
            rng.shuffle(blocks)
            made += 1
            rows.append({"a": len(rows) + 1, "b": False, "c": SLOT_SIZE, "d": board_text(width, height, set(outside)),
                         "e": blocks[0], "f": blocks[1], "g": blocks[2] if count > 2 else "",
                         "h": blocks[3] if count > 3 else ""})
        if made < wanted:
            sys.exit(f"only {made} different cuts of {width} x {height} into {count} blocks")
    starts.append(len(rows) + 1)
    return rows, starts


def write_tables(pattern_table, task_table, rows, starts, mission_shapes, what):
    save(pattern_table, {"source": f"written for this project by scripts/thinking-works/block-works.py: {what}, small frames first",
                         "m_all": rows})
    tasks = []
    for mission, shapes in enumerate(mission_shapes):
        ids = [i for g in shapes for i in range(starts[g], starts[g + 1])]
        tasks += [{"a": mission * 5 + t + 1, "b": ids} for t in range(5)]
    save(task_table, {"source": "written for this project by scripts/thinking-works/block-works.py: the tasks, "
                                "boards of few blocks first", "m_all": tasks})


def main():
    rows, starts = boards(random.Random(108), False)
    write_tables(PATTERN_TABLE, TASK_TABLE, rows, starts, MISSION_SHAPES, "frames cut into two to four connected blocks")
    rows, starts = boards(random.Random(1081), True)
    write_tables(ROTATE_PATTERN_TABLE, ROTATE_TASK_TABLE, rows, starts, ROTATE_MISSION_SHAPES,
                 "frames cut into two to four connected blocks, each block shown turned")
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, shared_folder=True)
    # Their work rows: the single thinking works' rows file.
    script_module(ROOT / "scripts/thinking-works/misc-rows.py").main()


if __name__ == "__main__":
    main()
