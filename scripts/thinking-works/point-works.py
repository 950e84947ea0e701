#!/usr/bin/env python3
"""Writes the point-drawing works: the child joins the dots of a grid with straight lines to draw a
figure. draw_point_1 copies the model shown beside the grid; draw_point_flip_1 draws its mirror image
across the centre line; draw_point_overlap_1 draws the figure two models make laid on top of each other
(a pattern table names the two stages of each pattern). The stage files (Resources/DrawPoint/NNN.bytes,
gzip-compressed JSON: "a" width, "b" random turn, "c" the figure's lines, "d" height, 0 for a square grid,
"e" random swap), the task table (the stages each task draws from), the screen's template
(Resources/Work/Common/DrawPoint/), the kind and row in Resources/Work/Rows/chie_point.json, missions,
catalogue rows, menu folder and title voices (pinned at their numbers in point-voices.json). Run again
after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/point-works.py
"""
import gzip
import json
import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, spoken, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/point-works.py"
VOICES = HERE / "point-voices.json"
FOLDER = "thinking_point"
FOLDER_TITLE = "てんつなぎ"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/DrawPoint"
STAGES = ROOT / "Resources/DrawPoint"
# Stage files from this number on are the dot tests' (scripts/comprehension-tests/draw-point.py).
TEST_STAGES_FROM = 501

COPY_WORK = ("draw_point_1", "みほんと\nおなじ  かたち", "てんと  てんを  つないで  みほんと  おなじ  かたちを  かこう", 1)
COPY_TITLE = "てんと  てんを  つないで\n<style=em>みほんと  おなじ  かたち</style>を  つくってね"
# Per mission: (grid width, lines of the figure, long steps allowed, turned at random). Each mission draws
# its tasks from STAGES_PER_MISSION figures of its own.
COPY_MISSIONS = [(3, 2, False, False), (3, 3, False, False), (3, 4, False, False), (3, 5, False, False), (4, 4, False, False),
                 (4, 5, False, True), (4, 6, True, False), (4, 7, True, True), (5, 7, True, False), (5, 8, True, True)]
FLIP_WORK = ("draw_point_flip_1", "まんなかの  せんで\nはんたいの  かたち", "まんなかの  せんで  はんたいに  なるように  てんを  つなごう", 1)
FLIP_TITLE = "まんなかの  せんで  <style=em>はんたい</style>に  なるように\nてんと  てんを  <style=em>つないで</style>ね"
# The mirror work's figures never turn: each reaches the column at the centre line, so the model and its
# mirror image meet there.
FLIP_MISSIONS = [(3, 2, False, False), (3, 3, False, False), (3, 4, False, False), (4, 3, False, False), (4, 4, False, False),
                 (4, 5, False, False), (4, 5, True, False), (4, 6, True, False), (5, 6, True, False), (5, 7, True, False)]
OVERLAP_WORK = ("draw_point_overlap_1", "2つの  かたちを\nかさねた  かたち", "2つの  かたちを  かさねた  かたちを  てんを  つないで  かこう", 1)
OVERLAP_TITLE = "2 つの  かたちを  <style=em>かさねる</style>と  どんな  かたちに  なるかな？\nてんと  てんを  <style=em>つないで</style>  こたえてね"
# Per mission: (grid width, height, lines of each model, lines both share, turned at random). The screen
# lays out only these five grids; the pair is shown in random order from the third mission on.
OVERLAP_MISSIONS = [(2, 2, 1, 0, False), (2, 2, 2, 0, False), (2, 3, 2, 0, False), (2, 3, 3, 1, False), (3, 3, 2, 0, False),
                    (3, 3, 3, 1, False), (3, 4, 3, 1, False), (3, 4, 4, 1, False), (4, 4, 3, 1, True), (4, 4, 4, 1, True)]
OVERLAP_SWAP_FROM = 3
STAGES_PER_MISSION = 10
# The first figure of all: two lines meeting at a corner.
FIRST_FIGURE = [((0, 0), (1, 0)), ((1, 0), (1, 1))]
SEED = 40101
OVERLAP_SEED = 40103

# Screen layout in world units: the model at the left, the grid at the right, each laid out over
# m_scale units (the model drawn smaller).
SAMPLE_X, GRID_X, ROW_Y = -4.6, 3.6, 0.0
SAMPLE_SCALE = 0.7
GRID_SCALE = 9.0
# The mirror screen: both sides over FLIP_SCALE units, meeting at the centre line (x = 0).
FLIP_SCALE = 8.0
FLIP_ROW_Y = -0.3
CENTER_HEIGHT = 8.4
# The overlap screen: the two models side by side at the left (they slide together to OVERLAP_PAIR_X at
# the finish), the grid at the right; dot spacing per grid as (width, height): spacing.
OVERLAP_PAIR_X, OVERLAP_SAMPLE_DX, OVERLAP_GRID_X = -4.2, 2.1, 4.2
OVERLAP_SAMPLE_SCALE = 0.45
OVERLAP_SPACINGS = {(2, 2): 3.6, (2, 3): 2.4, (3, 3): 2.4, (3, 4): 2.0, (4, 4): 2.0}
RIGHT_LINE_SOUND = "Audio/SE/Motion-Pop11-1.ogg"


def steps(long_steps):
    near = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0)]
    far = [(dx, dy) for dx in (-2, -1, 1, 2) for dy in (-2, -1, 1, 2) if math.gcd(abs(dx), abs(dy)) == 1 and 2 in (abs(dx), abs(dy))]
    return near + (far if long_steps else [])


def line_key(a, b):
    """A line as the stage stores it: the end with the smaller y (then x) first."""
    return (a, b) if (a[1], a[0]) <= (b[1], b[0]) else (b, a)


def figure(rng, width, count, long_steps, height=None):
    """A connected figure of `count` primitive lines, drawn as one or two walks over the grid."""
    height = height or width
    while True:
        lines = []
        at = (rng.randrange(width), rng.randrange(height))
        tries = 0
        while len(lines) < count and tries < 200:
            tries += 1
            dx, dy = rng.choice(steps(long_steps))
            to = (at[0] + dx, at[1] + dy)
            if not (0 <= to[0] < width and 0 <= to[1] < height):
                continue
            key = line_key(at, to)
            if key in lines:
                continue
            lines.append(key)
            # Now and then the figure branches from a dot it already has.
            at = to if rng.random() < 0.8 else rng.choice([p for line in lines for p in line])
        if len(lines) == count:
            return lines


def stage(width, lines, rotate, height=None, swap=False):
    return {"a": width, "b": rotate, "c": [{"a": {"x": a[0], "y": a[1]}, "b": {"x": b[0], "y": b[1]}} for a, b in lines],
            "d": height if height and height != width else 0, "e": swap}


def mirrors_well(width, lines):
    """A figure for the mirror work: it reaches the centre line's column and is not its own mirror image."""
    points = {p for line in lines for p in line}
    flipped = {line_key((width - 1 - a[0], a[1]), (width - 1 - b[0], b[1])) for a, b in lines}
    return any(x == width - 1 for x, _ in points) and flipped != set(lines)


def stages(all_stages, seen, rng, mission_list, accept=lambda width, lines: True):
    """Adds the stages of each mission to all_stages (stage id -> stage); the stage ids of each mission."""
    missions = []
    for m, (width, count, long_steps, rotate) in enumerate(mission_list):
        ids = []
        while len(ids) < STAGES_PER_MISSION:
            lines = FIRST_FIGURE if not all_stages else figure(rng, width, count, long_steps)
            shape = (width, frozenset(lines))
            if shape in seen or not accept(width, lines):
                continue
            seen.add(shape)
            stage_id = len(all_stages) + 1
            all_stages[stage_id] = stage(width, lines, rotate)
            ids.append(stage_id)
        missions.append(ids)
    return missions


def grid_lines(width, height):
    """Every primitive line of the grid, as line_key stores it."""
    points = [(x, y) for y in range(height) for x in range(width)]
    return sorted({line_key(a, b) for a in points for b in points
                   if a != b and math.gcd(abs(a[0] - b[0]), abs(a[1] - b[1])) == 1 and max(abs(a[0] - b[0]), abs(a[1] - b[1])) <= 2})


def overlap_pair(rng, width, height, count, shared):
    """Two figures of `count` lines with exactly `shared` lines in common, so their overlap is more than
    either; each is connected on larger grids, any lines on a 2x2 grid (too few for a walk)."""
    while True:
        if width * height <= 4:
            first = rng.sample(grid_lines(width, height), count)
            second = rng.sample(grid_lines(width, height), count)
        else:
            first = figure(rng, width, count, False, height)
            second = figure(rng, width, count, False, height)
        if len(set(first) & set(second)) == shared:
            return first, second


def overlap_stages(all_stages, rng):
    """Adds the two stages of each overlap pattern to all_stages; the pattern rows and each mission's
    pattern ids."""
    patterns, missions, seen = [], [], set()
    for m, (width, height, count, shared, rotate) in enumerate(OVERLAP_MISSIONS, start=1):
        # Two other models laid together can make a figure the mission asked already: each figure once.
        ids, figures = [], set()
        while len(ids) < STAGES_PER_MISSION:
            first, second = overlap_pair(rng, width, height, count, shared)
            pair = (width, height, frozenset((frozenset(first), frozenset(second))))
            if pair in seen or frozenset(first) | frozenset(second) in figures:
                continue
            seen.add(pair)
            figures.add(frozenset(first) | frozenset(second))
            stage_ids = []
            for lines in (first, second):
                stage_ids.append(len(all_stages) + 1)
                all_stages[stage_ids[-1]] = stage(width, sorted(lines), rotate, height, m >= OVERLAP_SWAP_FROM)
            patterns.append({"a": len(patterns) + 1, "b": stage_ids[0], "c": stage_ids[1]})
            ids.append(len(patterns))
        missions.append(ids)
    return patterns, missions


def copy_task_rows(missions):
    """Each task draws from its mission's figures; the very first task always shows the first, simplest
    figure, and the first mission's other tasks draw from the rest."""
    rows = []
    for m, ids in enumerate(missions, start=1):
        for t in task_ids(m):
            rows.append({"a": t, "b": ids[:1] if t == 1 else ids[1:] if m == 1 else ids})
    return rows


def task_rows(missions):
    """Each task draws from its mission's figures."""
    return [{"a": t, "b": ids} for m, ids in enumerate(missions, start=1) for t in task_ids(m)]


def write_stages(all_stages):
    if max(all_stages) >= TEST_STAGES_FROM:
        raise SystemExit(f"stage {max(all_stages)} reaches the dot tests' numbers ({TEST_STAGES_FROM} on)")
    STAGES.mkdir(parents=True, exist_ok=True)
    for old in STAGES.glob("*.bytes"):
        if not old.stem.isdigit() or int(old.stem) < TEST_STAGES_FROM:
            old.unlink()
    for stage_id, data in all_stages.items():
        text = json.dumps(data, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
        (STAGES / f"{stage_id:03d}.bytes").write_bytes(gzip.compress(text, compresslevel=9, mtime=0))


def dot_source():
    return {"name": "DotSource", "active": False, "template": "Work/Common/DrawPoint/DrawPointDot"}


def copy_template():
    controller = {"type": "DrawPoint1Controller", "m_drawPointComponent": ref("Grid/Lines", "DrawPointComponent"),
                  "m_sampleArea": ref("Sample", "DrawPoint::SampleArea"), "m_dotSource": ref("Grid/Dots/DotSource", "DrawPointDot"),
                  "m_dotParent": ref("Grid/Dots"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_audioClip": RIGHT_LINE_SOUND, "m_scale": GRID_SCALE}
    return {"name": "DrawPoint1", "components": [controller], "children": [
        {"name": "Sample", "template": "Work/Common/DrawPoint/DrawPointSample", "position": [SAMPLE_X, ROW_Y, 0],
         "scale": [SAMPLE_SCALE, SAMPLE_SCALE, 1], "components": [{"type": "TweenSpriteCorrect"}]},
        {"name": "Grid", "position": [GRID_X, ROW_Y, 0], "children": [
            {"name": "Lines", "template": "Work/Common/DrawPoint/DrawPointGrid"},
            {"name": "Dots", "children": [dot_source()]}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def shared_template(name):
    """A shared widget template's body, without its // head."""
    text = (TEMPLATES / f"{name}.template.json").read_text(encoding="utf-8")
    return json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))


def moved_refs(value, prefix):
    """value with every node reference inside it taken down to prefix."""
    if isinstance(value, dict):
        return {k: (prefix + "/" + v if k == "node" and isinstance(v, str) else moved_refs(v, prefix)) for k, v in value.items()}
    if isinstance(value, list):
        return [moved_refs(v, prefix) for v in value]
    return value


def flip_template():
    """The model side and the drawing side stand at -d and +d (the controller moves them); inside each,
    Rotate is the node the controller turns half a turn about y, so only the right side's content shows
    mirrored and the sides do not swap places."""
    sample = moved_refs(shared_template("DrawPointSample"), "Sample/Rotate")
    sample_area = sample["components"]
    controller = {"type": "DrawPointFlip1Controller", "m_drawPointComponent": ref("Draw/Rotate/Lines", "DrawPointComponent"),
                  "m_sampleArea": ref("Sample", "DrawPoint::SampleArea"), "m_dotSource": ref("Draw/Rotate/Dots/DotSource", "DrawPointDot"),
                  "m_dotParent": ref("Draw/Rotate/Dots"), "m_drawArea": ref("Draw"), "m_sampleAreaRotate": ref("Sample/Rotate"),
                  "m_drawAreaRotate": ref("Draw/Rotate"), "m_center": ref("Center", "TweenFadeOutOneShot"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
                  "m_tweenSpriteCorrects": [ref("Sample", "TweenSpriteCorrect"), ref("Draw", "TweenSpriteCorrect")], "m_scale": FLIP_SCALE}
    return {"name": "DrawPointFlip1", "position": [0, FLIP_ROW_Y, 0], "components": [controller], "children": [
        {"name": "Center", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [0.12, CENTER_HEIGHT],
             "m_color": [0.55, 0.6, 0.7, 1], "m_sortingOrder": 20}, {"type": "TweenFadeOutOneShot"}]},
        {"name": "Sample", "components": [*sample_area, {"type": "TweenSpriteCorrect"}],
         "children": [{"name": "Rotate", "children": sample["children"]}]},
        {"name": "Draw", "components": [{"type": "TweenSpriteCorrect"}], "children": [{"name": "Rotate", "children": [
            {"name": "Lines", "template": "Work/Common/DrawPoint/DrawPointGrid"},
            {"name": "Dots", "children": [dot_source()]}]}]},
        {"name": "Checkmark", "active": False, "position": [0, 0, 0], "scale": [1.6, 1.6, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 40}, {"type": "TweenCheckmark"}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def overlap_template():
    controller = {"type": "DrawPointOverlap1Controller", "m_drawPointComponent": ref("Grid/Lines", "DrawPointComponent"),
                  "m_sampleAreas": [ref("Samples/Sample1", "DrawPoint::SampleArea"), ref("Samples/Sample2", "DrawPoint::SampleArea")],
                  "m_dotSource": ref("Grid/Dots/DotSource", "DrawPointDot"), "m_dotParent": ref("Grid/Dots"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  **{f"m_scale_{w}_{h}": spacing for (w, h), spacing in OVERLAP_SPACINGS.items()}}
    sample = [{"name": f"Sample{k}", "template": "Work/Common/DrawPoint/DrawPointSample", "position": [x, ROW_Y, 0],
               "scale": [OVERLAP_SAMPLE_SCALE, OVERLAP_SAMPLE_SCALE, 1], "components": [{"type": "TweenSpriteCorrect"}]}
              for k, x in ((1, -OVERLAP_SAMPLE_DX), (2, OVERLAP_SAMPLE_DX))]
    return {"name": "DrawPointOverlap1", "components": [controller], "children": [
        {"name": "Samples", "position": [OVERLAP_PAIR_X, ROW_Y, 0], "children": sample},
        {"name": "Grid", "position": [OVERLAP_GRID_X, ROW_Y, 0], "children": [
            {"name": "Lines", "template": "Work/Common/DrawPoint/DrawPointGrid"},
            {"name": "Dots", "children": [dot_source()]}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


OVERLAP_KIND = {
    "kind": "DrawPointOverlap1",
    "comment": "Two model figures side by side beside a grid of dots; the child joins dots to draw the figure the two make laid "
               "on top of each other, every line of either once. Every line that reaches a dot is judged at once; at the end the "
               "models slide onto each other.",
    "template": "Work/Common/DrawPoint/DrawPointOverlap1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster: the patterns each task draws from",
               "patterns": "WorkDrawPointOverlap1PatternMaster: the two stage files of each pattern"},
    "title": {"values": []},
}

FLIP_KIND = {
    "kind": "DrawPointFlip1",
    "comment": "A model figure on one side of a centre line and a grid of dots on the other; the child joins dots to draw the "
               "model's mirror image. The side on the right shows its content mirrored, so the answer is the model's own lines "
               "on the grid; every line that reaches a dot is judged at once.",
    "template": "Work/Common/DrawPoint/DrawPointFlip1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster: the stage files each task draws from"},
    "title": {"values": []},
}

COPY_KIND = {
    "kind": "DrawPoint1",
    "comment": "A model figure beside a grid of dots; the child joins dots with straight lines to draw the same figure. Every "
               "line that reaches a dot is judged at once: a line with a piece outside the figure is a miss, a right one stays.",
    "template": "Work/Common/DrawPoint/DrawPoint1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster: the stage files each task draws from"},
    "title": {"values": []},
}


def work_row(work, kind, text):
    work_id = work[0]
    return {"id": work_id, "name": f"{kind}Controller", "kind": kind, "params": {}, "tables": {"tasks": f"Master/work_{work_id}"},
            "title": title(text, header_voice(spoken(text)))}


def overlap_work_row():
    row = work_row(OVERLAP_WORK, "DrawPointOverlap1", OVERLAP_TITLE)
    row["tables"]["patterns"] = f"Master/work_{OVERLAP_WORK[0]}_pattern"
    return row


def save_tasks(work, rows):
    save(MASTER / f"work_{work[0]}.json", {"source": SOURCE + f": the tasks of {work[0]} (ids 1-50): the stage files of each", "m_all": rows})


def main():
    add_voices(load(VOICES))
    all_stages, seen, rng = {}, set(), random.Random(SEED)
    copy_missions = stages(all_stages, seen, rng, COPY_MISSIONS)
    flip_missions = stages(all_stages, seen, rng, FLIP_MISSIONS, mirrors_well)
    patterns, overlap_missions = overlap_stages(all_stages, random.Random(OVERLAP_SEED))
    write_stages(all_stages)
    save_tasks(COPY_WORK, copy_task_rows(copy_missions))
    save_tasks(FLIP_WORK, task_rows(flip_missions))
    save_tasks(OVERLAP_WORK, task_rows(overlap_missions))
    save(MASTER / f"work_{OVERLAP_WORK[0]}_pattern.json",
         {"source": SOURCE + f": the patterns of {OVERLAP_WORK[0]}: the two stage files of each", "m_all": patterns})
    write_template(TEMPLATES / "DrawPoint1.template.json", "// The copy-the-figure screen in world units: the model at the left, the "
                   "grid at the right with its dots copied from the hidden DotSource, and the hand hint.\n"
                   "// Written by scripts/thinking-works/point-works.py.\n", copy_template())
    write_template(TEMPLATES / "DrawPointFlip1.template.json", "// The mirror screen in world units: the model side and the drawing side "
                   "either side of the centre line, the checkmark and the hand hint.\n"
                   "// Written by scripts/thinking-works/point-works.py.\n", flip_template())
    write_template(TEMPLATES / "DrawPointOverlap1.template.json", "// The overlap screen in world units: the two models side by side "
                   "at the left, the grid at the right with its dots copied from the hidden DotSource, and the hand hint.\n"
                   "// Written by scripts/thinking-works/point-works.py.\n", overlap_template())
    write_kind_rows("chie_point.json", "The point-drawing works: join the dots of a grid to draw a figure.\n"
                    "Written by scripts/thinking-works/point-works.py.", [COPY_KIND, FLIP_KIND, OVERLAP_KIND],
                    [work_row(COPY_WORK, "DrawPoint1", COPY_TITLE), work_row(FLIP_WORK, "DrawPointFlip1", FLIP_TITLE), overlap_work_row()])
    # The dot-to-dot work shares the folder: each generator keeps the others' works in it.
    write_work_rows([(w[0], w[0], None, *w[1:3], None, w[3]) for w in (COPY_WORK, FLIP_WORK, OVERLAP_WORK)], CATEGORY, FOLDER, FOLDER_TITLE,
                    shared_folder=True)


if __name__ == "__main__":
    main()
