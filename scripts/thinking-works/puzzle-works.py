#!/usr/bin/env python3
"""Writes the thinking puzzles of the puzzle and group folders: the rows-of-three stage files and tasks,
the comparison work's pattern rows, tasks and question voices (its questions and pictures are listed in
scripts/picture-maker/puzzle_pictures.py), and the works' missions, catalogue rows, menu folders and voices (their work rows through
misc-rows.py). Run again after editing
the lists below; rows of these works are replaced, everything else in the tables is kept. Then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/puzzle-works.py
"""
import json
import random
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
sys.dont_write_bytecode = True
import puzzle_pictures  # noqa: E402
from work_rows import Work, header_voice_name, MASTER, ROOT, save, script_module, write_work_rows  # noqa: E402

PUZZLES_FOLDER = "thinking_puzzles"
PUZZLES_FOLDER_TITLE = "ならべて\nかんがえよう"
STAGE_DIR = ROOT / "Resources/TextAsset/gomoku_1_stage"
GOMOKU_TEMPLATE = ROOT / "Resources/Work/Gomoku1.template.json"

# (work id, pattern id, template, title, description, title voice number (None: numbered by the library), level)
PUZZLE_WORKS = [
    Work("gomoku_1", "gomoku_1_1", None, "3こ  ならべ",
     "ドーナツを  おいて  3この  ならびを  2つ  つくろう", None, 2),
    Work("iiroironahikaku_1", "iiroironahikaku_1_1", None, "くらべて\nみよう",
     "ながさや  おおきさ  かずを  くらべて  こたえよう", None, 1),
]
# Comparison tasks by mission: how many of the questions (easy first) a task draws from.
COMPARE_MISSION_QUESTIONS = [8, 8, 8, 8, 8, 15, 15, 15, 15, 15]

NONE, CIRCLE, CORRECT = 1, 2, 3
HORIZONTAL, DOWN_RIGHT, VERTICAL, UP_RIGHT = 4, 5, 6, 7
# Rows grow downward: "down right" runs from the top-left to the bottom-right.
STEPS = {HORIZONTAL: (1, 0), DOWN_RIGHT: (1, 1), VERTICAL: (0, 1), UP_RIGHT: (1, -1)}
# (columns, rows, stages, extra doughnuts): small boards with no extra doughnut first.
BOARDS = [(3, 3, 12, 0), (4, 4, 12, 1), (5, 5, 12, 2)]
# Missions 1-3 play the 3x3 boards, 4-6 the 4x4 ones, 7-10 the 5x5 ones.
MISSION_BOARDS = [0, 0, 0, 1, 1, 1, 2, 2, 2, 2]


def row_cells(middle, kind, width, height):
    dx, dy = STEPS[kind]
    x, y = middle % width, middle // width
    cells = [(x + k * dx, y + k * dy) for k in (-1, 0, 1)]
    if any(not (0 <= cx < width and 0 <= cy < height) for cx, cy in cells):
        return None
    return [cx + cy * width for cx, cy in cells]


def rows_through(cell, width, height):
    """Every row of three that holds the cell: (middle, kind, cells)."""
    out = []
    for kind, (dx, dy) in STEPS.items():
        for k in (-1, 0, 1):
            x, y = cell % width + k * dx, cell // width + k * dy
            if 0 <= x < width and 0 <= y < height:
                cells = row_cells(x + y * width, kind, width, height)
                if cells:
                    out.append((x + y * width, kind, cells))
    return out


def completed(cells, width, height, cell):
    return sum(all(c == cell or cells[c] == CIRCLE for c in row) for _, _, row in rows_through(cell, width, height))


def any_full_row(cells, width, height):
    return any(all(cells[c] == CIRCLE for c in row) for i in range(width * height) for _, _, row in rows_through(i, width, height))


def is_fair(cells, width, height, correct):
    """The right cell makes exactly the two framed rows, no other empty cell makes two, and no row is full
    before the drop."""
    if any_full_row(cells, width, height) or completed(cells, width, height, correct) != 2:
        return False
    return all(cells[i] != NONE or completed(cells, width, height, i) < 2 for i in range(width * height))


def make_stage(rng, width, height, extras, seen):
    for _ in range(10000):
        cells = [NONE] * (width * height)
        correct = rng.randrange(width * height)
        rows = rows_through(correct, width, height)
        first, second = rng.sample(rows, 2)
        if first[1] == second[1]:
            continue
        cells[correct] = CORRECT
        for c in first[2] + second[2]:
            if c != correct:
                cells[c] = CIRCLE
        empty = [i for i in range(width * height) if cells[i] == NONE]
        for c in rng.sample(empty, extras):
            cells[c] = CIRCLE
        key = tuple(cells)
        if key in seen or not is_fair(cells, width, height, correct):
            continue
        seen.add(key)
        lines1, lines2 = [NONE] * (width * height), [NONE] * (width * height)
        lines1[first[0]], lines2[second[0]] = first[1], second[1]
        return {"a": width, "b": height, "c": cells, "d": lines1, "e": lines2}
    raise ValueError(f"no fair {width}x{height} stage with {extras} extra doughnuts")


def write_stages():
    rng = random.Random(109)
    for old in STAGE_DIR.glob("*.json"):
        old.unlink()
    pattern_ids, number = [], 1
    for width, height, count, extras in BOARDS:
        seen, ids = set(), []
        for _ in range(count):
            stage = make_stage(rng, width, height, extras, seen)
            (STAGE_DIR / f"{number:03d}.json").write_text(json.dumps(stage, separators=(",", ":")) + "\n", encoding="utf-8")
            ids.append(number)
            number += 1
        pattern_ids.append(ids)
    text = GOMOKU_TEMPLATE.read_text(encoding="utf-8")
    start = text.index('"m_settings": [') + len('"m_settings": [')
    end = text.index("]", start)
    files = ", ".join(f'"TextAsset/gomoku_1_stage/{n:03d}"' for n in range(1, number))
    GOMOKU_TEMPLATE.write_text(text[:start] + files + text[end:], encoding="utf-8")
    return pattern_ids


def comparison_rows():
    patterns, voices = [], {}
    for i, ((mission, task), (question, _)) in enumerate(puzzle_pictures.comparison_slots()):
        # e is the comprehension test's header: the same question, as its voice says it.
        patterns.append({"a": i + 1, "b": mission, "c": task, "d": question, "e": question, "f": i + 1, "g": False})
        # The screen plays the voice numbered by the row (f - 1), so the series follows the rows.
        voices[header_voice_name(i, "work_header_compare")] = re.sub(r"<.*?>", "", question)
    tasks = [{"a": m * 5 + t + 1, "b": list(range(1, n + 1))} for m, n in enumerate(COMPARE_MISSION_QUESTIONS) for t in range(5)]
    return patterns, tasks, voices


def main():
    compare_patterns, compare_tasks, compare_voices = comparison_rows()
    save(MASTER / "work_iroironahikaku_pattern.json",
         {"source": "written for this project by scripts/thinking-works/puzzle-works.py: the comparison questions, pictures i<mission>_<task>_1 to 3 (the first the answer)",
          "m_all": compare_patterns})
    save(MASTER / "work_iiroironahikaku_1.json",
         {"source": "written for this project by scripts/thinking-works/puzzle-works.py: the comparison tasks, the easy questions first",
          "m_all": compare_tasks})
    pattern_ids = write_stages()
    tasks = [{"a": m * 5 + t + 1, "b": pattern_ids[board]} for m, board in enumerate(MISSION_BOARDS) for t in range(5)]
    save(MASTER / "work_gomoku_1.json",
         {"source": "written for this project by scripts/thinking-works/puzzle-works.py: the rows-of-three tasks, small boards first",
          "m_all": tasks})
    write_work_rows(PUZZLE_WORKS, "かたち", PUZZLES_FOLDER, PUZZLES_FOLDER_TITLE, compare_voices, shared_folder=True)
    # Their work rows: the single thinking works' rows file.
    script_module(ROOT / "scripts/thinking-works/misc-rows.py").main()


if __name__ == "__main__":
    main()
