#!/usr/bin/env python3
"""Writes the slide puzzle: coloured blocks on a board of three rows of two cells, slid along tracks until
they stand as in the small sample beside it. Its task table (grade and colours per task), its pattern table
(start and goal arrangements as three lines of two digits, 0 empty, n a block of label n), the screen's
template (Resources/Work/Common/SlidePuzzle/), the kind and row in Resources/Work/Rows/chie_slide.json,
missions, catalogue row, menu folder and title voices (the header voice pinned at its number in
slide-voices.json). Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

Every pattern is checked here: three lines of two digits (stricter than the screen reads), and as the screen
checks it when first read, the same
blocks at the start and the goal, not solved already, and the goal reached by sliding blocks into empty
cells beside them (the fewest slides is what its grade asks).

    scripts/thinking-works/slide-works.py
"""
import itertools
import random
import sys
from collections import deque
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, Work, add_voices, header_voice, load, plain, retry_button, save, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/slide-works.py"
VOICES = HERE / "slide-voices.json"
FOLDER = "thinking_slide"
FOLDER_TITLE = "まるを\nうごかす  パズル"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SlidePuzzle"
SEED = 42112

WORK = Work("slide_puzzle_1", "slide_puzzle_1", None, "いろの  まるを\nうごかそう", "まるを  せんに  そって  うごかして  みほんと  おなじに  しよう", None, 2)
TABLES = {"tasks": "Master/work_slide_puzzle_1", "patterns": "Master/work_slide_puzzle_1_pattern"}
TITLE = "みほんと  <style=em>おなじ</style>に  なるように\n● を  <style=em>ゆびで  うごかしてね</style>"
# The title as spoken: the mark is read as a word.
TITLE_VOICE = "みほんと  おなじに  なるように  まるを  ゆびで  うごかしてね"

ROWS, COLUMNS = 3, 2
CELLS = ROWS * COLUMNS
# Per grade: the block labels and the fewest slides a pattern takes (low, high).
GRADES = {1: ([1, 2], 2, 3), 2: ([1, 1, 2], 3, 4), 3: ([1, 2, 3], 4, 6), 4: ([1, 1, 2, 2], 5, 8), 5: ([1, 2, 3, 4], 7, 12)}
PATTERNS_PER_GRADE = 12
# Per mission: its grade, and whether its tasks name colours of their own (else the screen's list).
MISSIONS = [(1, True), (1, True), (2, True), (2, True), (3, True), (3, True), (4, True), (4, True), (5, False), (5, False)]
# CommonSpriteColorType: RED 1, GREEN 2, BLUE 3, YELLOW 4, ORANGE 5, PURPLE 8.
TASK_COLOURS = [1, 3, 4, 2]
DEFAULT_COLOURS = [1, 3, 4, 2, 8, 5]


# ---- arrangements and slides (the screen's rules, for checking what is written) ----

def neighbours(cell):
    row, column = divmod(cell, COLUMNS)
    out = []
    if row > 0:
        out.append(cell - COLUMNS)
    if row + 1 < ROWS:
        out.append(cell + COLUMNS)
    if column > 0:
        out.append(cell - 1)
    if column + 1 < COLUMNS:
        out.append(cell + 1)
    return out


def slides(board):
    for cell, label in enumerate(board):
        if label:
            for to in neighbours(cell):
                if not board[to]:
                    moved = list(board)
                    moved[cell], moved[to] = 0, label
                    yield tuple(moved)


def distances(goal):
    """The fewest slides from every board reachable from goal (slides run both ways)."""
    seen = {goal: 0}
    queue = deque([goal])
    while queue:
        board = queue.popleft()
        for nxt in slides(board):
            if nxt not in seen:
                seen[nxt] = seen[board] + 1
                queue.append(nxt)
    return seen


def text(board):
    return "\n".join("".join(str(board[r * COLUMNS + c]) for c in range(COLUMNS)) for r in range(ROWS))


def frame(board):
    return tuple(1 if v else 0 for v in board)


def patterns():
    rng = random.Random(SEED)
    rows = []
    for grade, (labels, low, high) in GRADES.items():
        goals = sorted(set(itertools.permutations(labels + [0] * (CELLS - len(labels)))))
        rng.shuffle(goals)
        frames, chosen = set(), []
        for goal in goals:
            if len(chosen) == PATTERNS_PER_GRADE:
                break
            # Goals of a shape not yet shown first, so a mission's tasks look different.
            if frame(goal) in frames and len(frames) < len({frame(g) for g in goals}):
                continue
            far = [b for b, d in distances(goal).items() if low <= d <= high]
            if not far:
                continue
            start = rng.choice(sorted(far))
            frames.add(frame(goal))
            chosen.append((start, goal))
        if len(chosen) < PATTERNS_PER_GRADE:
            raise SystemExit(f"grade {grade}: only {len(chosen)} patterns of {low} to {high} slides")
        for start, goal in chosen:
            assert sorted(start) == sorted(goal) and start != goal and 0 in start
            assert low <= distances(goal)[start] <= high
            rows.append({"a": len(rows) + 1, "b": grade, "c": text(start), "d": text(goal)})
    return rows


def task_rows():
    return [{"a": t, "b": grade, "c": TASK_COLOURS if own else []} for m, (grade, own) in enumerate(MISSIONS, start=1) for t in task_ids(m)]


# ---- the screen ----

PITCH = 2.2
BOARD_X, BOARD_Y = -3.4, -0.35
SAMPLE_X, SAMPLE_Y, SAMPLE_SCALE = 4.3, 0.9, 0.42
RETRY_X, RETRY_Y = 4.3, -3.2
BLOCK_SCALE = 1.5  # of the 1.28-unit circle picture
# Blocks draw from this order up (lower ones over higher ones), over the plate, lanes, walls and markers.
BLOCK_ORDER = 50
BLOCK_RADIUS, WALL_RADIUS = 1.0, 0.9
PILLAR = 0.3
PANEL = "UI/Common/rounded_panel"
WHITE = "UI/Common/white"
CIRCLE = "UI/Common/circle"
CHECKMARK = "Work/Common/Checkmark/checkmark"
INK = [0.22, 0.18, 0.27, 1]
BOARD_COLOR = [0.96, 0.93, 0.86, 1]
FRAME_COLOR = [0.55, 0.42, 0.3, 1]
TRACK_COLOR = [0.82, 0.75, 0.64, 1]
HOP = {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2}, "m_isIgnoreTimeScale": False}


def renderer(sprite, order, **extra):
    return {"type": "SpriteRenderer", "m_sprite": sprite, "m_sortingOrder": order, **extra}


def place(cell):
    row, column = divmod(cell, COLUMNS)
    return [(column - 0.5) * PITCH, (1 - row) * PITCH, 0]


def tracks():
    """One straight track along each row and each column, through the cells' middles."""
    def line(a, b):
        return {"m_Knots": [{"Position": a, "TangentIn": [0, 0, 0], "TangentOut": [0, 0, 0]},
                            {"Position": b, "TangentIn": [0, 0, 0], "TangentOut": [0, 0, 0]}]}
    splines = [line(place(r * COLUMNS), place(r * COLUMNS + COLUMNS - 1)) for r in range(ROWS)]
    splines += [line(place(c), place((ROWS - 1) * COLUMNS + c)) for c in range(COLUMNS)]
    return splines


def track_pictures():
    """The tracks drawn as bars under the blocks."""
    bars = []
    width = 0.5
    for r in range(ROWS):
        x, y, _ = place(r * COLUMNS)
        bars.append({"name": f"Row{r}", "position": [0, y, 0], "scale": [(PITCH * (COLUMNS - 1) + width) / 0.08, width / 0.08, 1],
                     "components": [renderer(WHITE, 1, m_color=TRACK_COLOR)]})
    for c in range(COLUMNS):
        x = place(c)[0]
        bars.append({"name": f"Column{c}", "position": [x, 0, 0], "scale": [width / 0.08, (PITCH * (ROWS - 1) + width) / 0.08, 1],
                     "components": [renderer(WHITE, 1, m_color=TRACK_COLOR)]})
    return bars


def wall():
    """The frame round the lanes and the pillars between them: a block that is not held stays in its lane."""
    half_w = PITCH * (COLUMNS - 1) / 2 + WALL_RADIUS + 0.02
    half_h = PITCH * (ROWS - 1) / 2 + WALL_RADIUS + 0.02
    t = 0.4
    pieces = [("Top", [0, half_h + t / 2], [2 * half_w + 2 * t, t]), ("Bottom", [0, -half_h - t / 2], [2 * half_w + 2 * t, t]),
              ("Left", [-half_w - t / 2, 0], [t, 2 * half_h]), ("Right", [half_w + t / 2, 0], [t, 2 * half_h])]
    pieces += [(f"Pillar{k}", [0, (0.5 - k) * PITCH], [PILLAR, PILLAR]) for k in range(ROWS - 1)]
    children = [{"name": name, "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "m_size": size, "m_usedByComposite": True, "enabled": False}]} for name, (x, y), size in pieces]
    pictures = [{"name": f"{name}Picture", "position": [x, y, 0], "scale": [size[0] / 0.08, size[1] / 0.08, 1],
                 "components": [renderer(WHITE, 2, m_color=FRAME_COLOR)]} for name, (x, y), size in pieces]
    return {"name": "Wall", "components": [
        {"type": "CompositeCollider2D"},
        {"type": "SlidePuzzle1::Wall", "m_compositeCollider2D": ref("Core/Cells/Wall", "CompositeCollider2D"),
         "m_childCollider2Ds": [ref(f"Core/Cells/Wall/{name}", "BoxCollider2D") for name, _, _ in pieces]}],
        "children": children + pictures}


def block(cell):
    path = f"Core/Cells/Block{cell}"
    return {"name": f"Block{cell}", "position": place(cell), "components": [
        {"type": "Rigidbody2D", "m_bodyType": "Dynamic", "m_gravityScale": 0.0, "m_drag": 12.0, "m_constraints": 4},
        {"type": "SlidePuzzle1::Block", "m_blockSpriteRenderer": ref(f"{path}/Picture", "SlidePuzzle1::BlockSpriteRenderer"),
         "m_splineContainerManager": ref("Core/Cells/Tracks", "SlidePuzzle1::SplineContainerManager"),
         "m_wall": ref("Core/Cells/Wall", "SlidePuzzle1::Wall"), "m_collider2DForBlock": ref(f"{path}/ForBlock", "CircleCollider2D"),
         "m_collider2DForWall": ref(f"{path}/ForWall", "CircleCollider2D"), "m_rigidbody2D": ref(path, "Rigidbody2D"),
         "m_parent": ref("Core/Cells"), "m_setting": ref("Core", "SlidePuzzle1::BlockSetting")},
        HOP], "children": [
        {"name": "ForBlock", "components": [{"type": "CircleCollider2D", "m_radius": BLOCK_RADIUS, "m_friction": 0.0, "enabled": False}]},
        {"name": "ForWall", "components": [{"type": "CircleCollider2D", "m_radius": WALL_RADIUS, "m_friction": 0.0, "enabled": False}]},
        {"name": "Picture", "scale": [BLOCK_SCALE, BLOCK_SCALE, 1], "components": [
            renderer(CIRCLE, BLOCK_ORDER), {"type": "SlidePuzzle1::BlockSpriteRenderer", "m_parent": ref(path),
                                            "m_spriteRenderer": ref(f"{path}/Picture", "SpriteRenderer"), "m_sprites": [CIRCLE] * 12,
                                            "m_baseSortingOrder": BLOCK_ORDER}]}]}


def point(cell):
    path = f"Core/Cells/Point{cell}"
    return {"name": f"Point{cell}", "position": place(cell), "components": [
        {"type": "SlidePuzzle1::BlockPoint", "m_spriteRenderer": ref(f"{path}/Ring", "SpriteRenderer")}], "children": [
        {"name": "Ring", "scale": [BLOCK_SCALE * 1.08, BLOCK_SCALE * 1.08, 1], "components": [renderer(CIRCLE, 3)]},
        {"name": "Hole", "scale": [BLOCK_SCALE * 0.8, BLOCK_SCALE * 0.8, 1], "components": [renderer(CIRCLE, 4, m_color=BOARD_COLOR)]}]}


def sample_cell(cell):
    path = f"Core/Sample/Cell{cell}"
    return {"name": f"Cell{cell}", "position": place(cell), "components": [
        {"type": "SlidePuzzle1::SampleBlock", "m_blockSpriteRenderer": ref(f"{path}/Picture", "SlidePuzzle1::BlockSpriteRenderer")}], "children": [
        {"name": "Picture", "scale": [BLOCK_SCALE, BLOCK_SCALE, 1], "components": [
            renderer(CIRCLE, 22), {"type": "SlidePuzzle1::BlockSpriteRenderer", "m_spriteRenderer": ref(f"{path}/Picture", "SpriteRenderer"),
                                   "m_sprites": [CIRCLE] * 12}]}]}


def core():
    half_w = PITCH * (COLUMNS - 1) / 2 + WALL_RADIUS + 0.42
    half_h = PITCH * (ROWS - 1) / 2 + WALL_RADIUS + 0.42
    sample_w = (PITCH * COLUMNS + 0.6) * SAMPLE_SCALE
    sample_h = (PITCH * ROWS + 0.6) * SAMPLE_SCALE
    component = {"type": "SlidePuzzle1Core", "m_wall": ref("Core/Cells/Wall", "SlidePuzzle1::Wall"),
                 "m_sampleBlocks": [ref(f"Core/Sample/Cell{c}", "SlidePuzzle1::SampleBlock") for c in range(CELLS)],
                 "m_blocks": [ref(f"Core/Cells/Block{c}", "SlidePuzzle1::Block") for c in range(CELLS)],
                 "m_blockPoints": [ref(f"Core/Cells/Point{c}", "SlidePuzzle1::BlockPoint") for c in range(CELLS)]}
    return {"name": "Core", "active": False, "components": [component, {"type": "SlidePuzzle1::BlockSetting", "m_smoothTime": 0.1, "m_maxSpeed": 10.0}],
            "children": [
        {"name": "Cells", "position": [BOARD_X, BOARD_Y, 0], "children": [
            {"name": "Plate", "components": [renderer(PANEL, 0, m_drawMode="Sliced", m_size=[2 * half_w, 2 * half_h], m_color=BOARD_COLOR)]},
            {"name": "Lanes", "children": track_pictures()},
            wall(),
            {"name": "Tracks", "components": [{"type": "SlidePuzzle1::SplineContainerManager", "m_splineContainers": [ref("Core/Cells/Tracks", "SplineContainer")],
                                               "m_segmentLength": 0.1}, {"type": "SplineContainer", "m_Splines": tracks()}]},
            *[point(c) for c in range(CELLS)], *[block(c) for c in range(CELLS)],
            {"name": "Checkmark", "active": False, "position": [half_w - 0.3, -half_h + 0.3, 0], "scale": [0.6, 0.6, 1],
             "components": [renderer(CHECKMARK, 100), {"type": "TweenCheckmark"}]}]},
        {"name": "Sample", "position": [SAMPLE_X, SAMPLE_Y, 0], "scale": [SAMPLE_SCALE, SAMPLE_SCALE, 1], "components": [HOP], "children": [
            {"name": "Frame", "scale": [1 / SAMPLE_SCALE, 1 / SAMPLE_SCALE, 1], "components": [
                renderer(PANEL, 19, m_drawMode="Sliced", m_size=[sample_w + 0.3, sample_h + 0.3], m_color=FRAME_COLOR)]},
            {"name": "Plate", "scale": [1 / SAMPLE_SCALE, 1 / SAMPLE_SCALE, 1], "components": [
                renderer(PANEL, 20, m_drawMode="Sliced", m_size=[sample_w, sample_h], m_color=BOARD_COLOR)]},
            # Every cell's place, so the sample shows where on the board its blocks stand.
            *[{"name": f"Slot{c}", "position": place(c), "scale": [BLOCK_SCALE * 0.9, BLOCK_SCALE * 0.9, 1],
               "components": [renderer(CIRCLE, 21, m_color=TRACK_COLOR)]} for c in range(CELLS)],
            *[sample_cell(c) for c in range(CELLS)]]}]}


def template():
    controller = {"type": "SlidePuzzle1Controller", "m_coreTemplate": ref("Core", "SlidePuzzle1Core"),
                  "m_retryButton": ref("RetryButton", "ButtonEvent"), "m_defaultColorTypes": DEFAULT_COLOURS}
    return {"name": "SlidePuzzle1", "components": [controller], "children": [
        {"name": "Mask", "position": [0, 0, 0], "scale": [19.0 / 0.08, 8.6 / 0.08, 1], "components": [{"type": "SpriteMask", "m_sprite": WHITE}]},
        core(),
        retry_button(RETRY_X, RETRY_Y, INK, active=False, pulse_components=[HOP])]}


KIND = {
    "kind": "SlidePuzzle1",
    "comment": "Coloured blocks on a board of three rows of two cells, on tracks along every row and column, and a small sample of the "
               "goal beside it; a held block follows the finger along the tracks and pushes the blocks in its way. Solved once every "
               "block rests on a marker of its own colour with none held. Nothing is a miss: the retry button builds the same board again.",
    "template": "Work/Common/SlidePuzzle/SlidePuzzle1",
    "params": {},
    "tables": {"tasks": "WorkSlidePuzzle1Master: each task's grade and colours",
               "patterns": "WorkSlidePuzzle1PatternMaster: start and goal arrangements by grade"},
    "title": {"values": []},
}


def main():
    add_voices(load(VOICES), replace=False)
    save(MASTER / "work_slide_puzzle_1.json", {"source": SOURCE + ": the tasks of slide_puzzle_1 (ids 1-50): grade and colours; the last "
                                                                   "two missions take the screen's colours", "m_all": task_rows()})
    save(MASTER / "work_slide_puzzle_1_pattern.json", {"source": SOURCE + ": start and goal arrangements, twelve per grade, each goal "
                                                                           "a few slides from its start", "m_all": patterns()})
    write_template(TEMPLATES / "SlidePuzzle1.template.json", "// The slide puzzle screen in world units: the board template (plate, lanes, "
                   "walls, tracks, six markers and six blocks, the sample at the right), the mask and the retry button.\n"
                   "// Written by scripts/thinking-works/slide-works.py.\n", template())
    row = {"id": WORK.work_id, "name": "SlidePuzzle1Controller", "kind": "SlidePuzzle1", "params": {}, "tables": TABLES,
           "title": title(TITLE, header_voice(TITLE_VOICE))}
    write_kind_rows("chie_slide.json", "The slide puzzle: blocks slid along tracks until they stand as in the sample.\n"
                    "Written by scripts/thinking-works/slide-works.py.", [KIND], [row])
    write_work_rows([WORK], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
