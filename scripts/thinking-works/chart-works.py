#!/usr/bin/env python3
"""Writes the chart-copying works: the child moves the handles of a row of sliders until the line through
them is the sample chart's. create_graph_1 copies a line graph. Its three tables (tasks: the direction and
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


def ref(node, component=None):
    return {"node": node, "component": component} if component else {"node": node}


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


def area(name, x, working):
    base = f"Canvas/{name}/Offset/Chart"
    return {"name": name, "components": [rect(position=(x, 0))], "children": [
        {"name": "Offset", "components": [rect()], "children": [
            {"name": "Chart", "components": [rect()], "children": [
                {"name": "Ticks", "components": [rect()], "children": [tick()]},
                {"name": "Panels", "components": [rect()], "children": [panel(f"{base}/Panels", working)]}]}]}]}


def checkmark_node(scale):
    return {"name": "Checkmark", "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def line_source():
    # Under the canvas's own drawing (handles over the line); points in canvas pixels.
    return {"name": "Source", "active": False, "components": [
        {"type": "LineRenderer", "m_useWorldSpace": False, "m_startWidth": 0.09, "m_endWidth": 0.09, "m_numCapVertices": 4,
         "m_startColor": [1, 1, 1, 1], "m_endColor": [1, 1, 1, 1], "m_sortingOrder": 4}]}


def graph_template():
    controller = {"type": "CreateGraph1Controller",
                  "m_samplePanelSource": ref("Canvas/SampleArea/Offset/Chart/Panels/Source", "CreateChart::SamplePanel"),
                  "m_sliderPanelSource": ref("Canvas/MainArea/Offset/Chart/Panels/Source", "CreateChart::SliderPanel"),
                  "m_lineRendererSource": ref("Canvas/Lines/Source", "LineRenderer"),
                  "m_sampleScaleImageSource": ref("Canvas/SampleArea/Offset/Chart/Ticks/Source", "Image"),
                  "m_sliderScaleImageSource": ref("Canvas/MainArea/Offset/Chart/Ticks/Source", "Image"),
                  "m_canvas": ref("Canvas"), "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
                  "m_offsetTransforms": [ref(f"Canvas/{a}/Offset") for a in ("SampleArea", "MainArea")],
                  "m_chartTransforms": [ref(f"Canvas/{a}/Offset/Chart") for a in ("SampleArea", "MainArea")],
                  "m_colorTypes": COLOR_TYPES, "m_lineRendererAlpha": 0.85, "m_layoutWidth": LAYOUT_WIDTH, "m_sliderWidth": SLIDER_WIDTH}
    return {"name": "CreateGraph1", "components": [controller], "children": [
        {"name": "Canvas", "scale": [0.01, 0.01, 1], "components": [
            rect(CANVAS), {"type": "Canvas", "m_renderMode": "WorldSpace", "m_sortingOrder": 5}, {"type": "GraphicRaycaster"}],
         "children": [area("SampleArea", SAMPLE_X, False), area("MainArea", MAIN_X, True),
                      {"name": "Lines", "children": [line_source()]}]},
        {**checkmark_node(0.6), "position": [8.0, -2.6, 0]}]}


def patterns(rng):
    """Pattern rows, chart rows and the pattern ids of each mission. The sliders start at 0, so a sample has a
    value above 0; the sample is shuffled on screen, so the problems of a mission never hold the same values."""
    rows, missions = [], []
    for sliders, top, _direction in GRAPH_MISSIONS:
        seen, ids = set(), []
        while len(ids) < PATTERNS_PER_MISSION:
            values = [rng.randint(0, top) for _ in range(sliders)]
            key = tuple(sorted(values))
            if key in seen or max(values) == 0 or len(set(values)) < 2:
                continue
            seen.add(key)
            rows.append({"a": len(rows) + 1, "b": sliders, "c": top, "d": values})
            ids.append(len(rows))
        missions.append(ids)
    charts = [{"a": n, "b": n, "c": CHART_OFFSET_Y, "d": 0, "e": CHART_SCALE[n]} for n in sorted({m[0] for m in GRAPH_MISSIONS})]
    return rows, charts, missions


def task_rows(missions):
    rows = []
    for m, (ids, (_n, _top, direction)) in enumerate(zip(missions, GRAPH_MISSIONS), start=1):
        for k, t in enumerate(task_ids(m)):
            rows.append({"a": t, "b": direction == "h" or (direction == "mixed" and k % 2 == 0), "c": ids})
    return rows


GRAPH_KIND = {
    "kind": "CreateGraph1",
    "comment": "A sample line graph beside a row of sliders; the child moves each handle to copy it. Solved when every slider shows "
               "the sample's value at its place; nothing is a miss.",
    "template": "Work/Common/CreateChart/CreateGraph1",
    "params": {},
    "tables": {"tasks": "WorkCreateChart1Master", "patterns": "WorkCreateChart1PatternMaster", "charts": "WorkCreateChart1ChartMaster"},
    "title": {"values": []},
}


def graph_row():
    return {"id": GRAPH_WORK[0], "name": "CreateGraph1Controller", "kind": "CreateGraph1", "params": {}, "tables": dict(GRAPH_TABLES),
            "title": title(GRAPH_TITLE, header_voice(GRAPH_VOICE))}


def main():
    add_voices(load(VOICES), replace=False)
    rng = random.Random(SEED)
    pattern_rows, chart_rows, missions = patterns(rng)
    save(ROOT / "Resources" / f"{GRAPH_TABLES['patterns']}.json",
         {"source": SOURCE + ": the problems of create_graph_1, ten a mission: the chart, the top of the value scale, the sample values",
          "m_all": pattern_rows})
    save(ROOT / "Resources" / f"{GRAPH_TABLES['charts']}.json",
         {"source": SOURCE + ": the charts of create_graph_1 by slider count: offset and scale", "m_all": chart_rows})
    save(ROOT / "Resources" / f"{GRAPH_TABLES['tasks']}.json",
         {"source": SOURCE + ": the tasks of create_graph_1 (ids 1-50): the direction and the problems of each", "m_all": task_rows(missions)})
    write_template(TEMPLATES / "CreateGraph1.template.json", "// The line-graph copying screen: a world-space canvas (100 pixels a unit) with the "
                   "sample chart at the left and the sliders at the right, their panels and grid lines copied from the hidden Sources.\n"
                   "// Written by scripts/thinking-works/chart-works.py.\n", graph_template())
    write_kind_rows("chie_chart.json", "The chart-copying works: move slider handles to copy a sample chart.\n"
                    "Written by scripts/thinking-works/chart-works.py.", [GRAPH_KIND], [graph_row()])
    write_work_rows([(GRAPH_WORK[0], GRAPH_WORK[0], None, *GRAPH_WORK[1:3], None, GRAPH_WORK[3])], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
