#!/usr/bin/env python3
"""Writes the point-drawing works: the child joins the dots of a grid with straight lines to draw a
figure. draw_point_1 copies the model shown beside the grid. The stage files (Resources/DrawPoint/NNN.bytes,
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
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/point-works.py"
VOICES = HERE / "point-voices.json"
FOLDER = "thinking_point"
FOLDER_TITLE = "てんつなぎ"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/DrawPoint"
STAGES = ROOT / "Resources/DrawPoint"

COPY_WORK = ("draw_point_1", "みほんと\nおなじ  かたち", "てんと  てんを  つないで  みほんと  おなじ  かたちを  かこう", 1)
COPY_TITLE = "てんと  てんを  つないで\n<style=em>みほんと  おなじ  かたち</style>を  つくってね"
# Per mission: (grid width, lines of the figure, long steps allowed, turned at random). Each mission draws
# its tasks from STAGES_PER_MISSION figures of its own.
COPY_MISSIONS = [(3, 2, False, False), (3, 3, False, False), (3, 4, False, False), (3, 5, False, False), (4, 4, False, False),
                 (4, 5, False, True), (4, 6, True, False), (4, 7, True, True), (5, 7, True, False), (5, 8, True, True)]
STAGES_PER_MISSION = 10
# The first figure of all: two lines meeting at a corner.
FIRST_FIGURE = [((0, 0), (1, 0)), ((1, 0), (1, 1))]
SEED = 40101

# Screen layout in world units: the model at the left, the grid at the right, each laid out over
# m_scale units (the model drawn smaller).
SAMPLE_X, GRID_X, ROW_Y = -4.6, 3.6, 0.0
SAMPLE_SCALE = 0.7
GRID_SCALE = 9.0
RIGHT_LINE_SOUND = "Audio/SE/Motion-Pop11-1.ogg"


def ref(node, component=None):
    return {"node": node, "component": component} if component else {"node": node}


def steps(long_steps):
    near = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0)]
    far = [(dx, dy) for dx in (-2, -1, 1, 2) for dy in (-2, -1, 1, 2) if math.gcd(abs(dx), abs(dy)) == 1 and 2 in (abs(dx), abs(dy))]
    return near + (far if long_steps else [])


def line_key(a, b):
    """A line as the stage stores it: the end with the smaller y (then x) first."""
    return (a, b) if (a[1], a[0]) <= (b[1], b[0]) else (b, a)


def figure(rng, width, count, long_steps):
    """A connected figure of `count` primitive lines, drawn as one or two walks over the grid."""
    while True:
        lines = []
        at = (rng.randrange(width), rng.randrange(width))
        tries = 0
        while len(lines) < count and tries < 200:
            tries += 1
            dx, dy = rng.choice(steps(long_steps))
            to = (at[0] + dx, at[1] + dy)
            if not (0 <= to[0] < width and 0 <= to[1] < width):
                continue
            key = line_key(at, to)
            if key in lines:
                continue
            lines.append(key)
            # Now and then the figure branches from a dot it already has.
            at = to if rng.random() < 0.8 else rng.choice([p for line in lines for p in line])
        if len(lines) == count:
            return lines


def stage(width, lines, rotate):
    return {"a": width, "b": rotate, "c": [{"a": {"x": a[0], "y": a[1]}, "b": {"x": b[0], "y": b[1]}} for a, b in lines], "d": 0, "e": False}


def stages():
    """Stage id -> stage, and the stage ids of each mission."""
    rng = random.Random(SEED)
    all_stages, missions, seen = {}, [], set()
    for m, (width, count, long_steps, rotate) in enumerate(COPY_MISSIONS):
        ids = []
        while len(ids) < STAGES_PER_MISSION:
            lines = FIRST_FIGURE if not all_stages else figure(rng, width, count, long_steps)
            shape = (width, frozenset(lines))
            if shape in seen:
                continue
            seen.add(shape)
            stage_id = len(all_stages) + 1
            all_stages[stage_id] = stage(width, lines, rotate)
            ids.append(stage_id)
        missions.append(ids)
    return all_stages, missions


def task_rows(missions):
    """Each task draws from its mission's figures; the very first task always shows the first, simplest
    figure, and the first mission's other tasks draw from the rest."""
    rows = []
    for m, ids in enumerate(missions, start=1):
        for t in task_ids(m):
            rows.append({"a": t, "b": ids[:1] if t == 1 else ids[1:] if m == 1 else ids})
    return rows


def write_stages(all_stages):
    STAGES.mkdir(parents=True, exist_ok=True)
    for old in STAGES.glob("*.bytes"):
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


COPY_KIND = {
    "kind": "DrawPoint1",
    "comment": "A model figure beside a grid of dots; the child joins dots with straight lines to draw the same figure. Every "
               "line that reaches a dot is judged at once: a line with a piece outside the figure is a miss, a right one stays.",
    "template": "Work/Common/DrawPoint/DrawPoint1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster: the stage files each task draws from"},
    "title": {"values": []},
}


def copy_row():
    work_id = COPY_WORK[0]
    return {"id": work_id, "name": "DrawPoint1Controller", "kind": "DrawPoint1", "params": {}, "tables": {"tasks": f"Master/work_{work_id}"},
            "title": title(COPY_TITLE, header_voice(plain(COPY_TITLE)))}


def main():
    add_voices(load(VOICES), replace=False)
    all_stages, missions = stages()
    write_stages(all_stages)
    save(MASTER / f"work_{COPY_WORK[0]}.json", {"source": SOURCE + f": the tasks of {COPY_WORK[0]} (ids 1-50): the stage files of each",
                                                "m_all": task_rows(missions)})
    write_template(TEMPLATES / "DrawPoint1.template.json", "// The copy-the-figure screen in world units: the model at the left, the "
                   "grid at the right with its dots copied from the hidden DotSource, and the hand hint.\n"
                   "// Written by scripts/thinking-works/point-works.py.\n", copy_template())
    write_kind_rows("chie_point.json", "The point-drawing works: join the dots of a grid to draw a figure.\n"
                    "Written by scripts/thinking-works/point-works.py.", [COPY_KIND], [copy_row()])
    write_work_rows([(COPY_WORK[0], COPY_WORK[0], None, *COPY_WORK[1:3], None, COPY_WORK[3])], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
