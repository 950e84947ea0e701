#!/usr/bin/env python3
"""Writes the cutting works: cut_sprite_1 lays one or two straight guide lines over a catalogue picture
for the child to trace, cut_sprite_2 has the child move a kitchen knife along one line across the
picture, which then falls apart in two halves. Their pattern tables (picture, place, turn, size and the
lines), task tables (five different pictures a mission), the screens' templates, line layers, knife
cursor and picture material (Resources/Work/Common/CutSprite/), the kinds and rows in
Resources/Work/Rows/chie_cut.json, missions, catalogue rows, menu folder and the title voices (pinned at
their numbers in cut-voices.json). The knife picture is the picture maker's (make-catalogue.py).
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/cut-works.py
"""
import json
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, load, save, task_ids, title, write_kind_rows, write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/cut-works.py"
VOICES = HERE / "cut-voices.json"
FOLDER = "thinking_cut_sprite"
FOLDER_TITLE = "えを  きろう"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/CutSprite"
COMMON = "Work/Common/CutSprite"

TRACE_WORK = ("cut_sprite_1", "cut_sprite_1", None, "せんを\nなぞって  きろう", "せんを  ゆびで  なぞって  えを  きってね", None, 1)
TRACE_TITLE = "せんを  <style=em>なぞって</style>  {name}を  きろう"
TRACE_VOICES = ("work_header_2/277_work_header_2.ogg", "{name}", "work_header_2/278_work_header_2.ogg")
KNIFE_WORK = ("cut_sprite_2", "cut_sprite_2", None, "ほうちょうで\nきろう", "ほうちょうを  ゆびで  うごかして  せんの  とおりに  きってね", None, 1)
KNIFE_TITLE = "ほうちょうを  <style=em>ゆびで  うごかして</style>  {name}を  きろう"
KNIFE_VOICES = ("work_header_2/685_work_header_2.ogg", "{name}", "work_header_2/278_work_header_2.ogg")

# Foods and other things one cuts with a knife (catalogue ids).
PICTURES = ["101", "103", "107", "76", "73", "119", "118", "106", "120", "111", "77", "95", "102", "122", "110", "113", "123",
            "126", "82", "108", "129", "124", "94", "117", "112", "90", "150", "79"]
# The catalogue pictures are 256 pixels square at 100 a unit: 5.6 units across at this scale.
SCALE = 2.2
# Half a guide line: longer than half the picture, so the line starts and ends off it.
HALF_LINE = 3.4
# The line's turn (degrees) for the five tasks of a mission, the list moving on by one each mission.
TURNS = [0, 90, 45, -45, 20]
# Where the line passes the picture's middle, across the line, for the five tasks.
SHIFTS = [0.0, 0.3, -0.3, 0.2, -0.2]
# From this mission on the tracing work has two lines.
TWO_LINES_FROM = 6


def line(cx, cy, turn, shift, half=HALF_LINE):
    """A straight line through (cx, cy) moved `shift` across itself; it runs left to right, or top down
    when upright."""
    a = math.radians(turn)
    dx, dy = math.cos(a), math.sin(a)
    if dx < -1e-9 or (abs(dx) < 1e-9 and dy > 0):
        dx, dy = -dx, -dy
    px, py = cx - dy * shift, cy + dx * shift
    return [round(px - dx * half, 3), round(py - dy * half, 3), round(px + dx * half, 3), round(py + dy * half, 3)]


def pattern_rows(trace):
    rows = []
    for n in range(1, 51):
        mission, k = (n - 1) // 5 + 1, (n - 1) % 5
        picture = PICTURES[(n - 1) % len(PICTURES)]
        turn, shift = TURNS[(k + mission - 1) % len(TURNS)], SHIFTS[k]
        x, y = [0.0, -0.4, 0.4, -0.2, 0.2][k], 0.0
        first = line(x, y, turn, shift)
        if not trace:
            rows.append({"a": n, "b": picture, "c": x, "d": y, "e": 0.0, "f": SCALE, "g": first[0], "h": first[1], "i": first[2], "j": first[3]})
            continue
        count = 2 if mission >= TWO_LINES_FROM else 1
        # The second line crosses the first, so the picture falls in four.
        second = line(x, y, turn + 90, -shift) if count == 2 else [0.0, 0.0, 0.0, 0.0]
        rotation = [0.0, 10.0, -10.0, 0.0, 5.0][k]
        rows.append({"a": n, "b": picture, "c": n % 3 == 0, "d": x, "e": y, "f": rotation, "g": SCALE, "h": count,
                     "i": first[0], "j": first[1], "k": first[2], "l": first[3],
                     "m": second[0], "n": second[1], "o": second[2], "p": second[3]})
    return rows


def task_rows():
    """A pattern a task, each mission going on through the pictures where the last stopped: none twice in a mission."""
    return [{"a": task, "b": [task]} for mission in range(1, 11) for task in task_ids(mission)]


def line_layers():
    """The guide (its pieces marked as the guide, so the works switch them off) and the ink behind the finger."""
    guide = {"name": "CutLineGuide", "components": [
        {"type": "LineRenderer", "m_useWorldSpace": False, "m_startWidth": 0.12, "m_endWidth": 0.12, "m_numCapVertices": 4,
         "m_dashLength": 0.24, "m_gapLength": 0.24,
         "m_startColor": "#5A5F6B", "m_endColor": "#5A5F6B", "m_sortingOrder": 4},
        {"type": "LineRendererController"}, {"type": "CutSprite::DashTemplate"}]}
    ink = {"name": "CutLineInk", "components": [
        {"type": "LineRenderer", "m_useWorldSpace": False, "m_startWidth": 0.22, "m_endWidth": 0.22, "m_numCapVertices": 6,
         "m_startColor": "#F0562E", "m_endColor": "#F0562E", "m_sortingOrder": 5},
        {"type": "LineRendererController"}, {"type": "TweenFadeOutOneShot"}]}
    return guide, ink


def knife_cursor():
    """The knife under the finger: its edge where the finger is, the blade along the line."""
    return {"name": "KnifeCursor", "components": [{"type": "TraceCursorController", "cursorAnimator": ref("Knife", "Animator")}],
            "children": [{"name": "Knife", "scale": [0.62, 0.62, 1], "children": [
                {"name": "Picture", "position": [-0.3, 0.35, 0], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/CutSprite2/knife", "m_sortingOrder": 8}]}],
                "components": [{"type": "Animator", "states": [
                    {"name": "Ready", "localScale": [0.62, 0.62, 1]},
                    {"name": "Tracing", "localScale": [0.68, 0.68, 1], "duration": 0.15, "ease": 9},
                    {"name": "Paused", "localScale": [0.62, 0.62, 1], "duration": 0.15, "ease": 9},
                    {"name": "Done", "localScale": [0, 0, 1], "duration": 0.25, "ease": 26}],
                    "transitions": [{"trigger": "Start", "to": "Tracing"}, {"trigger": "Pause", "to": "Paused"},
                                    {"trigger": "Complete", "to": "Done"}]}]}]}


def field(cursor, picture_components, lines):
    """The renderer and tracer node with the picture under it; the line group's source beside it."""
    tracer = {"type": "SplineGroupTracer", "rendererTemplate": f"{COMMON}/CutLineInk", "touchAreaMargin": 1.2,
              "enableCursorUpsideDown": False, "eventListenerObjects": [ref("Field/Events")], **cursor}
    return [
        {"name": "Field", "components": [
            {"type": "SplineGroupRenderer", "rendererTemplates": [f"{COMMON}/CutLineGuide", f"{COMMON}/CutLineInk"]}, tracer],
         "children": [{"name": "Events", "components": [{"type": "TraceLineTaskController"}]},
                      {"name": "Picture", "components": picture_components}]},
        {"name": "Lines", "components": [{"type": "SplineGroup", "splineContainers": [ref(f"Lines/{n}") for n in lines]}],
         "children": [{"name": n, "components": [{"type": "SplineContainer", "m_Splines": [{"m_Knots": []}]}]} for n in lines]}]


def trace_template():
    controller = {"type": "CutSprite1Controller", "m_splineGroup": ref("Lines", "SplineGroup"),
                  "m_spriteRenderer": ref("Field/Picture", "SpriteRenderer"),
                  "m_splineContainers": [ref("Lines/Line1", "SplineContainer"), ref("Lines/Line2", "SplineContainer")],
                  "m_traceLineTaskController": ref("Field/Events", "TraceLineTaskController"),
                  "m_splineGroupTracer": ref("Field", "SplineGroupTracer"), "m_splineGroupRenderer": ref("Field", "SplineGroupRenderer")}
    return {"name": "CutSprite1", "components": [controller],
            "children": field({"cursorTemplate": "Work/Common/TraceCharacterSampleCore/TraceCursor"},
                              [{"type": "SpriteRenderer", "m_sortingOrder": 2}], ["Line1", "Line2"])}


def knife_template():
    # The field stays at the origin: the row's line is the cut, in the frame of the line's container.
    controller = {"type": "CutSprite2Controller", "m_splineGroup": ref("Lines", "SplineGroup"),
                  "m_meshRenderer": ref("Field/Picture", "MeshRenderer"), "m_splineContainer": ref("Lines/Line", "SplineContainer"),
                  "m_traceLineTaskController": ref("Field/Events", "TraceLineTaskController"),
                  "m_splineGroupTracer": ref("Field", "SplineGroupTracer"), "m_splineGroupRenderer": ref("Field", "SplineGroupRenderer"),
                  "m_materialSource": f"{COMMON}/CutSpritePicture", "m_cursorSource": ref("Field/Knife"),
                  "m_moveEndValue": 0.125, "m_moveDuration": 0.5, "m_moveEase": 9}
    body = {"name": "CutSprite2", "components": [controller],
            "children": field({"cursorTemplate": f"{COMMON}/KnifeCursor"},
                              [{"type": "MeshFilter"}, {"type": "MeshRenderer", "m_sortingOrder": 2}], ["Line"])}
    # The knife as it lies before the child takes it; the tracer's own knife takes over.
    body["children"][0]["children"].append({"name": "Knife", "position": [4.6, -2.6, 0], "scale": [0.62, 0.62, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/CutSprite2/knife", "m_sortingOrder": 8}]})
    return body


TRACE_KIND = {
    "kind": "CutSprite1",
    "comment": "A catalogue picture with one or two straight guide lines over it; the child traces the lines one after the other. "
               "Each finished line rings; the last one is the answer. Nothing is cut on screen and nothing is a miss.",
    "template": f"{COMMON}/CutSprite1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkCutSprite1PatternMaster"},
    "title": {"values": ["name"]},
}
KNIFE_KIND = {
    "kind": "CutSprite2",
    "comment": "A catalogue picture drawn as a mesh with one guide line across it; the child moves the knife along the line, and "
               "when it is done the picture is cut in two along the line and the halves slide apart. Nothing is a miss.",
    "template": f"{COMMON}/CutSprite2",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkCutSprite2PatternMaster"},
    "title": {"values": ["name"]},
}


def write_layer(name, body, comment):
    write_template(TEMPLATES / f"{name}.template.json", f"// {comment}\n// Written by scripts/thinking-works/cut-works.py.\n", body)


def main():
    add_voices(load(VOICES), replace=False)
    rows = []
    for work, trace, kind, text, voices in ((TRACE_WORK, True, TRACE_KIND, TRACE_TITLE, TRACE_VOICES),
                                            (KNIFE_WORK, False, KNIFE_KIND, KNIFE_TITLE, KNIFE_VOICES)):
        work_id = work[0]
        save(MASTER / f"work_{work_id}_pattern.json", {"source": SOURCE + f": the pictures {work_id} cuts (catalogue ids), their place, "
                                                                           "turn and size and the lines to cut along", "m_all": pattern_rows(trace)})
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id}, five different pictures a mission", "m_all": task_rows()})
        rows.append({"id": work_id, "name": kind["kind"] + "Controller", "kind": kind["kind"], "params": {},
                     "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/work_{work_id}_pattern"}, "title": title(text, *voices)})
    guide, ink = line_layers()
    write_layer("CutLineGuide", guide, "The cutting works' guide line, each piece marked as the guide.")
    write_layer("CutLineInk", ink, "The line that grows behind the finger along a cutting work's guide.")
    write_layer("KnifeCursor", knife_cursor(), "The knife the child moves along the line: it swells while it cuts.")
    write_layer("CutSprite1", trace_template(), "The tracing cut's screen: the picture, the guide lines and the tracer.")
    write_layer("CutSprite2", knife_template(), "The knife cut's screen: the picture as a mesh to cut, the line and the knife.")
    (TEMPLATES / "CutSpritePicture.material.json").write_text(json.dumps({"shader": "Sprites/Default", "blend": "Alpha"}, indent=1) + "\n",
                                                              encoding="utf-8")
    write_kind_rows("chie_cut.json", "The cutting works: trace the line, or move the knife along it, to cut the picture.\n"
                    "Written by scripts/thinking-works/cut-works.py.", [TRACE_KIND, KNIFE_KIND], rows)
    write_work_rows([TRACE_WORK, KNIFE_WORK], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
