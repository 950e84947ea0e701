#!/usr/bin/env python3
"""Writes the point-drawing works: the child joins the dots of a grid with straight lines to draw a
figure. draw_point_1 copies the model shown beside the grid; draw_point_flip_1 draws its mirror image
across the centre line. The stage files (Resources/DrawPoint/NNN.bytes,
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
FLIP_WORK = ("draw_point_flip_1", "まんなかの  せんで\nはんたいの  かたち", "まんなかの  せんで  はんたいに  なるように  てんを  つなごう", 1)
FLIP_TITLE = "まんなかの  せんで  <style=em>はんたい</style>に  なるように\nてんと  てんを  <style=em>つないで</style>ね"
# The mirror work's figures never turn: each reaches the column at the centre line, so the model and its
# mirror image meet there.
FLIP_MISSIONS = [(3, 2, False, False), (3, 3, False, False), (3, 4, False, False), (4, 3, False, False), (4, 4, False, False),
                 (4, 5, False, False), (4, 5, True, False), (4, 6, True, False), (5, 6, True, False), (5, 7, True, False)]
STAGES_PER_MISSION = 10
# The first figure of all: two lines meeting at a corner.
FIRST_FIGURE = [((0, 0), (1, 0)), ((1, 0), (1, 1))]
SEED = 40101

# Screen layout in world units: the model at the left, the grid at the right, each laid out over
# m_scale units (the model drawn smaller).
SAMPLE_X, GRID_X, ROW_Y = -4.6, 3.6, 0.0
SAMPLE_SCALE = 0.7
GRID_SCALE = 9.0
# The mirror screen: both sides over FLIP_SCALE units, meeting at the centre line (x = 0).
FLIP_SCALE = 8.0
FLIP_ROW_Y = -0.3
CENTER_HEIGHT = 8.4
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
            "title": title(text, header_voice(plain(text)))}


def save_tasks(work, rows):
    save(MASTER / f"work_{work[0]}.json", {"source": SOURCE + f": the tasks of {work[0]} (ids 1-50): the stage files of each", "m_all": rows})


def main():
    add_voices(load(VOICES), replace=False)
    all_stages, seen, rng = {}, set(), random.Random(SEED)
    copy_missions = stages(all_stages, seen, rng, COPY_MISSIONS)
    flip_missions = stages(all_stages, seen, rng, FLIP_MISSIONS, mirrors_well)
    write_stages(all_stages)
    save_tasks(COPY_WORK, copy_task_rows(copy_missions))
    save_tasks(FLIP_WORK, task_rows(flip_missions))
    write_template(TEMPLATES / "DrawPoint1.template.json", "// The copy-the-figure screen in world units: the model at the left, the "
                   "grid at the right with its dots copied from the hidden DotSource, and the hand hint.\n"
                   "// Written by scripts/thinking-works/point-works.py.\n", copy_template())
    write_template(TEMPLATES / "DrawPointFlip1.template.json", "// The mirror screen in world units: the model side and the drawing side "
                   "either side of the centre line, the checkmark and the hand hint.\n"
                   "// Written by scripts/thinking-works/point-works.py.\n", flip_template())
    write_kind_rows("chie_point.json", "The point-drawing works: join the dots of a grid to draw a figure.\n"
                    "Written by scripts/thinking-works/point-works.py.", [COPY_KIND, FLIP_KIND],
                    [work_row(COPY_WORK, "DrawPoint1", COPY_TITLE), work_row(FLIP_WORK, "DrawPointFlip1", FLIP_TITLE)])
    # The dot-to-dot work shares the folder: each generator keeps the others' works in it.
    write_work_rows([(w[0], w[0], None, *w[1:3], None, w[3]) for w in (COPY_WORK, FLIP_WORK)], CATEGORY, FOLDER, FOLDER_TITLE,
                    shared_folder=True)


if __name__ == "__main__":
    main()
