#!/usr/bin/env python3
"""Writes the chart-copying works: the child moves the handles of a row of sliders until the line through
them is the sample chart's. create_graph_1 copies a line graph, create_chart_1 a radar chart (the sliders
are spokes round a centre, the handles joined into a closed shape). Each has three tables (tasks: the direction and
the patterns; patterns: the chart, the value scale and the sample values; charts: the slider count, offset
and scale), the screen's template (Resources/Work/Common/CreateChart/), the kind and row in
Resources/Work/Rows/chie_chart.json, missions, catalogue rows, menu folder and title voices (pinned at their
numbers in chart-voices.json). Run again after editing the lists below; then `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/chart-works.py
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, save, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/chart-works.py"
VOICES = HERE / "chart-voices.json"
FOLDER = "thinking_chart"
FOLDER_TITLE = "グラフづくり"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/CreateChart"
SEED = 40113

GRAPH_WORK = ("create_graph_1", "みほんと\nおなじ  せん", "まるを  うごかして  みほんと  おなじ  せんを  つくろう", 2)
GRAPH_TITLE = "○ を  <style=em>ゆびで  うごかして</style>\nみほんと  <style=em>おなじ  せん</style>を  つくってね"
# The title as spoken: the ring is said as its name.
GRAPH_VOICE = "まるを  ゆびで  うごかして  みほんと  おなじ  せんを  つくってね"
GRAPH_TABLES = {"tasks": "Master/work_create_graph_1", "patterns": "Master/work_create_graph_1_pattern",
                "charts": "Master/work_create_graph_1_chart"}
# Per mission: (sliders, top of the value scale, direction: "h" side by side, "v" stacked, "mixed" odd tasks
# side by side). Each mission draws its tasks from PATTERNS_PER_MISSION problems of its own.
RADAR_WORK = ("create_chart_1", "みほんと\nおなじ  グラフ", "まるを  うごかして  みほんと  おなじ  かたちの  グラフを  つくろう", 2)
RADAR_TITLE = "○ を  <style=em>ゆびで  うごかして</style>\nみほんと  <style=em>おなじ  かたち</style>を  つくってね"
RADAR_VOICE = "まるを  ゆびで  うごかして  みほんと  おなじ  かたちを  つくってね"
RADAR_TABLES = {"tasks": "Master/work_create_chart_1", "patterns": "Master/work_create_chart_1_pattern",
                "charts": "Master/work_create_chart_1_chart"}
# Per mission: (spokes, top of the value scale); the values start at 1, on the innermost ring.
RADAR_MISSIONS = [(3, 4), (3, 5), (4, 3), (4, 4), (5, 3), (5, 4), (5, 5), (6, 4), (6, 5), (6, 5)]
# Extra turn of the spokes: none, so one spoke points straight up.
RADAR_ANGLE = 0
RADAR_SCALE = {3: 96.0, 4: 96.0, 5: 96.0, 6: 96.0}
RADAR_OFFSET_Y = -40.0
# The rings: pale discs, one a value, laid over each other so that every ring's edge shows as a step of shade.
RING = [0.55, 0.58, 0.66, 0.16]
GRAPH_MISSIONS = [(3, 3, "h"), (3, 4, "h"), (4, 4, "h"), (4, 4, "v"), (4, 5, "mixed"), (5, 5, "h"), (5, 5, "v"), (5, 6, "mixed"),
                  (6, 6, "h"), (6, 6, "mixed")]
PATTERNS_PER_MISSION = 10

# Screen layout in canvas pixels (100 a unit): the sample at the left, the sliders at the right. A chart is
# SLIDER_WIDTH units along its sliders and LAYOUT_WIDTH across, drawn at a chart row's Scale pixels a unit.
CANVAS = (1840, 850)
SAMPLE_X, MAIN_X = -470, 470
SLIDER_WIDTH = 6.0
LAYOUT_WIDTH = 6.0
# Across a slider: the band that takes the finger, and the round handle (the slider stretches the handle
# across its band, so the handle's own height is given less the band's).
SLIDER_HEIGHT = 0.9
HANDLE = 0.6
CHART_SCALE = {3: 78.0, 4: 78.0, 5: 76.0, 6: 74.0}
CHART_OFFSET_Y = -30.0
INK = [0.35, 0.35, 0.4, 1]
TRACK = [0.82, 0.84, 0.88, 1]
# Strong colours that stand out on the pale tracks.
COLOR_TYPES = [1, 2, 3, 5, 8, 10]


def rect(size=(0, 0), position=(0, 0), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_anchoredPosition": [0, 0], "m_sizeDelta": [0, 0],
                "m_pivot": [0.5, 0.5]}
    return {"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5], "m_anchoredPosition": list(position),
            "m_sizeDelta": list(size), "m_pivot": list(pivot)}


def image(sprite, color, raycast=False):
    return {"type": "Image", "m_sprite": sprite, "m_color": color, "m_raycastTarget": raycast}


def panel(base, working):
    """A slider panel: the slider starts at the panel (its left end at the pivot) and runs SLIDER_WIDTH along x;
    a working one has a wide touch area and a handle that grows while held."""
    path = f"{base}/Source"
    slider_path = f"{path}/Slider"
    slider = {"type": "Slider", "m_handleRect": ref(f"{slider_path}/HandleArea/Handle"), "m_minValue": 0, "m_maxValue": 4, "m_value": 0,
              "m_wholeNumbers": False, "m_interactable": working, "m_transition": 0}
    slider_components = [rect((SLIDER_WIDTH, SLIDER_HEIGHT), pivot=(0, 0.5)), slider]
    fields = {"m_sliderRectTransform": ref(slider_path, "RectTransform"), "m_slider": ref(slider_path, "Slider"),
              "m_handleImage": ref(f"{slider_path}/HandleArea/Handle", "Image")}
    if working:
        slider_components += [{"type": "CreateChart::SliderHandleSmoothDampComponent", "m_slider": ref(slider_path, "Slider")},
                              {"type": "SliderHandleScaleComponent", "m_handle": ref(f"{slider_path}/HandleArea/Handle")}]
        fields["m_sliderHandleSmoothDampComponent"] = ref(slider_path, "CreateChart::SliderHandleSmoothDampComponent")
    children = [{"name": "Track", "components": [rect((0, 0.14), stretch=False) | {"m_anchorMin": [0, 0.5], "m_anchorMax": [1, 0.5]},
                                                 image("UI/Common/white", TRACK)]}]
    if working:
        # Nearly clear, so the whole band around the track takes the finger.
        children.insert(0, {"name": "Touch", "components": [rect(stretch=True), image("UI/Common/white", [1, 1, 1, 0.01], raycast=True)]})
    children.append({"name": "HandleArea", "components": [rect(stretch=True)], "children": [
        {"name": "Handle", "components": [rect((HANDLE, HANDLE - SLIDER_HEIGHT)), image("UI/Common/circle", [1, 1, 1, 1], raycast=working)]}]})
    kind = "CreateChart::SliderPanel" if working else "CreateChart::SamplePanel"
    return {"name": "Source", "active": False, "components": [rect(), {"type": kind, **fields}],
            "children": [{"name": "Slider", "components": slider_components, "children": children}]}


def tick():
    # A grid line across the chart at one value; copied along the sliders.
    return {"name": "Source", "active": False, "components": [rect((0.05, LAYOUT_WIDTH + 0.8)), image("UI/Common/white", INK)]}


def ring():
    # A disc whose right edge stands at its anchored x, so it is centred on the chart; the screen sizes it.
    return {"name": "Source", "active": False, "components": [rect((1, 1), pivot=(1, 0.5)), image("UI/Common/circle", RING)]}


def area(name, x, working, mark=tick):
    base = f"Canvas/{name}/Offset/Chart"
    return {"name": name, "components": [rect(position=(x, 0))], "children": [
        {"name": "Offset", "components": [rect()], "children": [
            {"name": "Chart", "components": [rect()], "children": [
                {"name": "Ticks", "components": [rect()], "children": [mark()]},
                {"name": "Panels", "components": [rect()], "children": [panel(f"{base}/Panels", working)]}]}]}]}


def checkmark_node(scale):
    return {"name": "Checkmark", "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def line_source():
    # Under the canvas's own drawing (handles over the line); points in canvas pixels.
    return {"name": "Source", "active": False, "components": [
        {"type": "LineRenderer", "m_useWorldSpace": False, "m_startWidth": 0.09, "m_endWidth": 0.09, "m_numCapVertices": 4,
         "m_startColor": [1, 1, 1, 1], "m_endColor": [1, 1, 1, 1], "m_sortingOrder": 4}]}


def controller_fields():
    return {"m_samplePanelSource": ref("Canvas/SampleArea/Offset/Chart/Panels/Source", "CreateChart::SamplePanel"),
            "m_sliderPanelSource": ref("Canvas/MainArea/Offset/Chart/Panels/Source", "CreateChart::SliderPanel"),
            "m_lineRendererSource": ref("Canvas/Lines/Source", "LineRenderer"),
            "m_sampleScaleImageSource": ref("Canvas/SampleArea/Offset/Chart/Ticks/Source", "Image"),
            "m_sliderScaleImageSource": ref("Canvas/MainArea/Offset/Chart/Ticks/Source", "Image"),
            "m_canvas": ref("Canvas"), "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
            "m_offsetTransforms": [ref(f"Canvas/{a}/Offset") for a in ("SampleArea", "MainArea")],
            "m_colorTypes": COLOR_TYPES, "m_lineRendererAlpha": 0.85}


def screen(name, controller, mark):
    return {"name": name, "components": [controller], "children": [
        {"name": "Canvas", "scale": [0.01, 0.01, 1], "components": [
            rect(CANVAS), {"type": "Canvas", "m_renderMode": "WorldSpace", "m_sortingOrder": 5}, {"type": "GraphicRaycaster"}],
         "children": [area("SampleArea", SAMPLE_X, False, mark), area("MainArea", MAIN_X, True, mark),
                      {"name": "Lines", "children": [line_source()]}]},
        {**checkmark_node(0.6), "position": [8.0, -2.6, 0]}]}


def graph_template():
    controller = {"type": "CreateGraph1Controller", **controller_fields(),
                  "m_chartTransforms": [ref(f"Canvas/{a}/Offset/Chart") for a in ("SampleArea", "MainArea")],
                  "m_layoutWidth": LAYOUT_WIDTH, "m_sliderWidth": SLIDER_WIDTH}
    return screen("CreateGraph1", controller, tick)


def radar_template():
    return screen("CreateChart1", {"type": "CreateChart1Controller", **controller_fields()}, ring)


def patterns(rng, missions, lowest, chart_row):
    """Pattern rows, chart rows and the pattern ids of each mission (missions: (sliders, top, ...)). The sliders
    start at the lowest value, so a sample has a value above it; the sample is shuffled on screen, so the
    problems of a mission never hold the same values."""
    rows, ids_by_mission = [], []
    for sliders, top, *_ in missions:
        seen, ids, tries = set(), [], 0
        while len(ids) < PATTERNS_PER_MISSION:
            tries += 1
            if tries > 100000:
                raise SystemExit(f"{sliders} sliders from {lowest} to {top} have fewer than {PATTERNS_PER_MISSION} different samples")
            values = [rng.randint(lowest, top) for _ in range(sliders)]
            key = tuple(sorted(values))
            if key in seen or max(values) == lowest or len(set(values)) < 2:
                continue
            seen.add(key)
            rows.append({"a": len(rows) + 1, "b": sliders, "c": top, "d": values})
            ids.append(len(rows))
        ids_by_mission.append(ids)
    charts = [chart_row(n) for n in sorted({m[0] for m in missions})]
    return rows, charts, ids_by_mission


def graph_tasks(missions):
    rows = []
    for m, (ids, (_n, _top, direction)) in enumerate(zip(missions, GRAPH_MISSIONS), start=1):
        for k, t in enumerate(task_ids(m)):
            rows.append({"a": t, "b": direction == "h" or (direction == "mixed" and k % 2 == 0), "c": ids})
    return rows


def radar_tasks(missions):
    return [{"a": t, "b": False, "c": ids} for m, ids in enumerate(missions, start=1) for t in task_ids(m)]


def save_tables(work_id, tables, pattern_rows, chart_rows, tasks, task_note):
    save(ROOT / "Resources" / f"{tables['patterns']}.json",
         {"source": SOURCE + f": the problems of {work_id}, ten a mission: the chart, the top of the value scale, the sample values",
          "m_all": pattern_rows})
    save(ROOT / "Resources" / f"{tables['charts']}.json",
         {"source": SOURCE + f": the charts of {work_id} by slider count: offset, angle and scale", "m_all": chart_rows})
    save(ROOT / "Resources" / f"{tables['tasks']}.json",
         {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): {task_note}", "m_all": tasks})


GRAPH_KIND = {
    "kind": "CreateGraph1",
    "comment": "A sample line graph beside a row of sliders; the child moves each handle to copy it. Solved when every slider shows "
               "the sample's value at its place; nothing is a miss.",
    "template": "Work/Common/CreateChart/CreateGraph1",
    "params": {},
    "tables": {"tasks": "WorkCreateChart1Master", "patterns": "WorkCreateChart1PatternMaster", "charts": "WorkCreateChart1ChartMaster"},
    "title": {"values": []},
}


RADAR_KIND = {
    "kind": "CreateChart1",
    "comment": "A sample radar chart beside one made of slider spokes round a centre; the child moves each handle to copy its shape. "
               "Solved when every spoke shows the sample's value at its place; nothing is a miss.",
    "template": "Work/Common/CreateChart/CreateChart1",
    "params": {},
    "tables": dict(GRAPH_KIND["tables"]),
    "title": {"values": []},
}


def radar_row():
    return {"id": RADAR_WORK[0], "name": "CreateChart1Controller", "kind": "CreateChart1", "params": {}, "tables": dict(RADAR_TABLES),
            "title": title(RADAR_TITLE, header_voice(RADAR_VOICE))}


def graph_row():
    return {"id": GRAPH_WORK[0], "name": "CreateGraph1Controller", "kind": "CreateGraph1", "params": {}, "tables": dict(GRAPH_TABLES),
            "title": title(GRAPH_TITLE, header_voice(GRAPH_VOICE))}


def main():
    add_voices(load(VOICES), replace=False)
    rng = random.Random(SEED)
    graph = patterns(rng, GRAPH_MISSIONS, 0, lambda n: {"a": n, "b": n, "c": CHART_OFFSET_Y, "d": 0, "e": CHART_SCALE[n]})
    save_tables(GRAPH_WORK[0], GRAPH_TABLES, graph[0], graph[1], graph_tasks(graph[2]), "the direction and the problems of each")
    radar = patterns(rng, RADAR_MISSIONS, 1, lambda n: {"a": n, "b": n, "c": RADAR_OFFSET_Y, "d": RADAR_ANGLE, "e": RADAR_SCALE[n]})
    save_tables(RADAR_WORK[0], RADAR_TABLES, radar[0], radar[1], radar_tasks(radar[2]), "the problems of each")
    write_template(TEMPLATES / "CreateGraph1.template.json", "// The line-graph copying screen: a world-space canvas (100 pixels a unit) with the "
                   "sample chart at the left and the sliders at the right, their panels and grid lines copied from the hidden Sources.\n"
                   "// Written by scripts/thinking-works/chart-works.py.\n", graph_template())
    write_template(TEMPLATES / "CreateChart1.template.json", "// The radar-chart copying screen: the same canvas with the sample chart at the "
                   "left and the slider spokes at the right, their panels and rings copied from the hidden Sources.\n"
                   "// Written by scripts/thinking-works/chart-works.py.\n", radar_template())
    write_kind_rows("chie_chart.json", "The chart-copying works: move slider handles to copy a sample chart.\n"
                    "Written by scripts/thinking-works/chart-works.py.", [GRAPH_KIND, RADAR_KIND], [graph_row(), radar_row()])
    write_work_rows([(w[0], w[0], None, *w[1:3], None, w[3]) for w in (GRAPH_WORK, RADAR_WORK)], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
