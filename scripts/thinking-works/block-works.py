#!/usr/bin/env python3
"""Writes the block puzzles' boards: each frame is cut into two to four connected blocks by growing them
from random seeds, so the blocks tile it exactly by construction (the work refuses a board that they do
not). Rows of this table are replaced. Then run `master_content_build Resources`.

    scripts/thinking-works/block-works.py
"""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, save  # noqa: E402

PATTERN_TABLE = MASTER / "work_block_puzzle_1_pattern.json"
SLOT_SIZE = 1.0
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


def main():
    rng = random.Random(108)
    rows, seen = [], set()
    for width, height, outside, count, boards in SHAPES:
        made = 0
        for _ in range(10000):
            if made == boards:
                break
            groups = cut(width, height, set(outside), count, rng)
            if not groups:
                continue
            # Sorted top-left first so that the same cut is not shipped twice.
            blocks = [shape_text(set(g)) for g in sorted(groups, key=lambda g: min((y, x) for x, y in g))]
            key = (width, height, tuple(blocks))
            if key in seen:
                continue
            seen.add(key)
            rng.shuffle(blocks)
            made += 1
            rows.append({"a": len(rows) + 1, "b": False, "c": SLOT_SIZE, "d": board_text(width, height, set(outside)),
                         "e": blocks[0], "f": blocks[1], "g": blocks[2] if count > 2 else "",
                         "h": blocks[3] if count > 3 else ""})
        if made < boards:
            sys.exit(f"only {made} different cuts of {width} x {height} into {count} blocks")
    save(PATTERN_TABLE, {"m_all": rows})


if __name__ == "__main__":
    main()
