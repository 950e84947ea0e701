#!/usr/bin/env python3
"""The dot tests: copy the model, draw its mirror image, draw two models laid on top of each other.

One level each. The stage files (Resources/DrawPoint/NNN.bytes from FIRST_STAGE on, below it the
point-drawing works' own) are figures drawn from fixed seeds with the works' figure makers, so a rerun
writes the same; the overlap level's pairs go to its pattern table. Also the level rows, the catalogue
and folder rows and the templates. The mirror level keeps to grids of at most three columns (its result
cell has no spacing for wider ones, and its load check refuses them)."""
import gzip
import json
import random
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import comprehension_templates as ct  # noqa: E402
import work_rows  # noqa: E402
from comprehension_templates import ICONS  # noqa: E402

ROOT = work_rows.ROOT
MASTER = ROOT / "Resources/Master"
STAGES = ROOT / "Resources/DrawPoint"
HEAD = "// Written by scripts/comprehension-tests/draw-point.py; edit the script, not this file.\n"
SOURCE = "written for this project by scripts/comprehension-tests/draw-point.py"
# The works' figure makers and the square works' screen pieces.
POINT = work_rows.script_module(ROOT / "scripts/thinking-works/point-works.py")
PAINT = work_rows.script_module(ROOT / "scripts/thinking-works/paint-works.py")
sprite, plate = PAINT.sprite, PAINT.plate
ref = work_rows.ref

FIRST_STAGE = POINT.TEST_STAGES_FROM
LEVELS = "comprehension_test_draw_point_level"
OVERLAP_PATTERNS = "comprehension_test_draw_point_overlap_1_pattern"
QUESTIONS = 5
DECIDE = "できた"
FOLDER = ("draw_point", "てんを  つなぐ\nテスト", "thinking_point.png")
RIGHT_LINE_SOUND = POINT.RIGHT_LINE_SOUND
SEED = 50102

@dataclass(frozen=True)
class Test:
    """A dot-joining level: its id, its name (the template's and catalogue's), cell template, title with its voice,
    what the child does (its kind's comment) and the row's values for the screen's params."""
    level: str
    controller: str
    cell: str
    title: str
    voice: str
    says: str
    values: dict = field(default_factory=dict)

    @property
    def kind(self):
        return self.level.removesuffix("_1")


# The mirror cell's distance of its two drawings (canvas units) by grid width 1, 2, 3.
FLIP_CELL_SPACINGS = [0, 194, 260]
# The one screen and creator of the three levels; what differs is their rows' params and their templates.
CONTROLLER_CLASS = "DrawPointController"
CREATOR_CLASS = "DrawPointSetupDataCreator"
# The creator's width limit of a stage (0: any; the mirror cell has a spacing for each width up to it); the
# dots' spacing rule; the mirrored layout; the sound of an accepted line; a right answer fading the models and
# the dots; the correct/incorrect tween played on each model.
PARAMS = {"max_width": {"type": "int", "default": 0, "min": 0},
          "spacing": {"type": "choice", "choices": ["width", "longer_side", "grid"], "default": "width"},
          "mirrored": {"type": "bool", "default": False},
          "line_sound": {"type": "choice", "choices": ["clip", "poco", "none"], "default": "clip"},
          "fade_on_right": {"type": "bool", "default": True},
          "model_tween": {"type": "choice", "choices": ["first", "all", "none"], "default": "first"}}

COPY = Test("draw_point_copy_1", "DrawPointController1", "DrawPointResultCell1",
            "<style=em>てん</style>と  <style=em>てん</style>を  <style=em>つないで</style>\n<style=em>みほん</style>と  "
            "<style=em>おなじ  かたち</style>を  つくってね",
            "work_header_2/010_work_header_2", "a model of lines between dots; draw the same")
FLIP = Test("draw_point_mirror_1", "DrawPointFlipController1", "DrawPointFlipResultCell1",
            "まんなかの  せんで  <style=em>はんたい</style>に  なるように\nてんと  てんを  <style=em>つないで</style>ね",
            "work_header_2/398_work_header_2", "a model left of a centre line; draw its mirror image",
            {"max_width": len(FLIP_CELL_SPACINGS), "spacing": "longer_side", "mirrored": True, "line_sound": "none", "model_tween": "none"})
OVERLAP = Test("draw_point_overlap_test_1", "DrawPointOverlapController1", "DrawPointOverlapResultCell1",
               "2 つの  かたちを  <style=em>かさねる</style>と  どんな  かたちに  なるかな？\nてんと  てんを  <style=em>つないで</style>  こたえてね",
               "work_header_2/409_work_header_2", "two models; draw the shape they make laid on each other",
               {"spacing": "grid", "line_sound": "poco", "fade_on_right": False, "model_tween": "all"})
TESTS = [COPY, FLIP, OVERLAP]
# The one result cell of the three levels; its template says the spacings and the mirroring.
CELL_CLASS = "DrawPointResultCell"

# (width, height, lines, long steps, turned at random), one stage each; the level asks them easiest first
# at random, so every question of a run is a stage of its own.
COPY_STAGES = [(3, 3, 3, False, False), (3, 3, 3, False, True), (3, 3, 4, False, False), (3, 3, 4, False, True), (3, 3, 5, False, False),
               (3, 3, 5, True, True), (4, 4, 4, False, False), (4, 4, 5, False, True), (4, 4, 6, True, False), (4, 4, 6, True, True)]
# Never turned: the centre line stays upright. At most three columns.
FLIP_STAGES = [(3, 3, 3, False), (3, 3, 3, False), (3, 3, 4, False), (3, 3, 4, False), (3, 3, 5, False),
               (3, 4, 4, False), (3, 4, 4, False), (3, 4, 5, False), (3, 4, 5, True), (3, 3, 5, True)]
# (width, height, lines of each model, lines both share, turned, shown in random order); the screen lays
# out only the grids of DrawPointOverlapGrids.
OVERLAP_STAGES = [(2, 2, 2, 0, False, False), (2, 2, 2, 1, False, True), (2, 3, 2, 0, False, True), (2, 3, 3, 1, False, True),
                  (3, 3, 3, 1, False, True), (3, 3, 3, 0, True, True), (3, 4, 3, 1, False, True), (3, 4, 4, 1, True, True),
                  (4, 4, 3, 1, False, True), (4, 4, 4, 1, True, True)]

# Question screens in world units, the root at the origin: the test scene leaves about x -9.4 to 7.9 and
# y -5.0 to 3.6 free between its title, its progress bar and its bottom edge.
COPY_SAMPLE_X, COPY_SAMPLE_SCALE, COPY_GRID_X, ROW_Y = -6.9, 0.62, -0.2, -0.7
SAMPLE_PLATE, GRID_PLATE = 4.8, 8.2
GRID_SCALE = 9.0
FLIP_SCALE = 8.0
OVERLAP_SCALE = 0.62
OVERLAP_SAMPLE_X, OVERLAP_SAMPLE_DY, OVERLAP_SAMPLE_SCALE, OVERLAP_GRID_X = -7.2, 2.05, 0.34, -0.6
OVERLAP_PLATE = 3.9
DECIDE_AT = (5.9, -3.9)
FLIP_DECIDE_AT = (6.7, -3.9)
DEEP = [0.13, 0.4, 0.7, 1]
MARK_AT = (5.9, 1.6)
FLIP_PLATE = (12.0, 8.2)
CENTER_HEIGHT = 7.8
# Result cells in canvas units: the drawings' span before the holder's scale.
CELL_SCALE = 110
FLIP_CELL_SCALE = 390
FLIP_CELL_HOLDER = 0.36
CELL_SPACING = 118


# --- stages --------------------------------------------------------------------------------------------------

def figures():
    """{stage id: stage} and the stage ids of the copy and mirror levels and the overlap pattern rows."""
    rng = random.Random(SEED)
    stages, seen = {}, set()

    def add(data):
        stage_id = FIRST_STAGE + len(stages)
        stages[stage_id] = data
        return stage_id

    def fresh(width, height, count, long_steps, accept=lambda lines: True):
        while True:
            lines = POINT.figure(rng, width, count, long_steps, height)
            key = (width, height, frozenset(lines))
            if key not in seen and accept(lines):
                seen.add(key)
                return lines

    copy = [add(POINT.stage(w, fresh(w, h, n, far), turn, h)) for w, h, n, far, turn in COPY_STAGES]
    flip = [add(POINT.stage(w, fresh(w, h, n, far, lambda lines, w=w: POINT.mirrors_well(w, lines)), False, h)) for w, h, n, far in FLIP_STAGES]
    pairs, seen_pairs = [], set()
    for w, h, n, shared, turn, swap in OVERLAP_STAGES:
        while True:
            first, second = POINT.overlap_pair(rng, w, h, n, shared)
            key = (w, h, frozenset((frozenset(first), frozenset(second))))
            if key not in seen_pairs:
                seen_pairs.add(key)
                break
        ids = [add(POINT.stage(w, sorted(lines), turn, h, swap)) for lines in (first, second)]
        pairs.append({"a": len(pairs) + 1, "b": ids[0], "c": ids[1]})
    return stages, copy, flip, pairs


def write_stages(stages):
    STAGES.mkdir(parents=True, exist_ok=True)
    for old in STAGES.glob("*.bytes"):
        if old.stem.isdigit() and int(old.stem) >= FIRST_STAGE and int(old.stem) not in stages:
            old.unlink()
    for stage_id, data in stages.items():
        text = json.dumps(data, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
        (STAGES / f"{stage_id:03d}.bytes").write_bytes(gzip.compress(text, compresslevel=9, mtime=0))


# --- question templates ----------------------------------------------------------------------------------------

def dot_source():
    return {"name": "DotSource", "active": False, "template": "Work/Common/DrawPoint/DrawPointDot"}


def grid(name, x, scale=1.0):
    return {"name": name, "position": [x, ROW_Y, 0], "scale": [scale, scale, 1], "children": [
        {"name": "Lines", "template": "Work/Common/DrawPoint/DrawPointGrid"},
        {"name": "Dots", "children": [dot_source()]}]}


def sample(name, position, scale, extra=()):
    return {"name": name, "template": "Work/Common/DrawPoint/DrawPointSample", "position": [*position, 0], "scale": [scale, scale, 1],
            "components": [{"type": "TweenSpriteCorrect"}, *extra]}


def decide_button(at=DECIDE_AT):
    """The decide button of the drawing tests: a deep face with a white label."""
    w, h = 2.6, 1.2
    return {"name": "Decide", "position": [*at, 0],
            "components": [sprite("UI/Common/rounded_button", 2, DEEP, m_drawMode="Sliced", m_size=[w, h]), {"type": "BoxCollider2D", "m_size": [w, h]},
                           {"type": "ButtonEvent"}],
            "children": [{"name": "Label", "components": [{"type": "TextMesh", "m_text": DECIDE, "m_font": ct.FONT, "m_fontSize": 5,
                                                          "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                                          "m_rectSize": [w, h], "m_sortingOrder": 3}]}]}


def answer_marks(x=MARK_AT[0]):
    return [
        {"name": "Mark", "active": False, "position": [x, MARK_AT[1], 0], "scale": [1.2, 1.2, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 40}, {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
        {"name": "Checkmark", "active": False, "position": [x, MARK_AT[1] - 1.2, 0], "scale": [0.5, 0.5, 1],
         "components": [{"type": "SpriteRenderer", "m_sprite": PAINT.CHECKMARK, "m_sortingOrder": 41}, {"type": "TweenCheckmark"}]},
    ]


def controller_component(**fields):
    return {"type": CONTROLLER_CLASS, **fields, "m_decideButton": ref("Decide", "ButtonEvent"), "m_setupDataCreator": ref("", CREATOR_CLASS)}


def creator(**tables):
    return {"type": CREATOR_CLASS, "m_masterTable": f"Master/{LEVELS}", **tables}


def copy_controller():
    component = controller_component(m_drawPointComponent=ref("Grid/Lines", "DrawPointComponent"),
                                     m_sampleAreas=[ref("Sample", "DrawPoint::SampleArea")], m_dotSource=ref("Grid/Dots/DotSource", "DrawPointDot"),
                                     m_dotParent=ref("Grid/Dots"), m_audioClip=RIGHT_LINE_SOUND, m_scale=GRID_SCALE)
    return {"name": COPY.controller, "components": [component, creator()], "children": [
        {"name": "Backs", "children": [{**plate((SAMPLE_PLATE, SAMPLE_PLATE)), "position": [COPY_SAMPLE_X, ROW_Y, 0]},
                                       {**plate((GRID_PLATE, GRID_PLATE)), "name": "GridPlate", "position": [COPY_GRID_X, ROW_Y, 0]}]},
        sample("Sample", (COPY_SAMPLE_X, ROW_Y), COPY_SAMPLE_SCALE),
        grid("Grid", COPY_GRID_X),
        decide_button(), *answer_marks()]}


def flip_controller():
    """Sample and Draw stand at -d and +d (the controller moves them); inside each, Rotate is what turns
    half a turn about y, so only the right-hand side shows mirrored."""
    body = POINT.moved_refs(POINT.shared_template("DrawPointSample"), "Sample/Rotate")
    component = controller_component(m_drawPointComponent=ref("Draw/Rotate/Lines", "DrawPointComponent"),
                                     m_sampleAreas=[ref("Sample", "DrawPoint::SampleArea")], m_dotSource=ref("Draw/Rotate/Dots/DotSource", "DrawPointDot"),
                                     m_dotParent=ref("Draw/Rotate/Dots"), m_drawArea=ref("Draw"), m_sampleAreaRotate=ref("Sample/Rotate"),
                                     m_drawAreaRotate=ref("Draw/Rotate"), m_scale=FLIP_SCALE)
    return {"name": FLIP.controller, "components": [component, creator()], "children": [
        {**plate(FLIP_PLATE), "position": [0, ROW_Y, 0]},
        {"name": "Center", "position": [0, ROW_Y, 0],
         "components": [sprite("UI/Common/rounded_panel", 20, (0.93, 0.45, 0.35, 1), m_drawMode="Sliced", m_size=[0.12, CENTER_HEIGHT]),
                        {"type": "TweenFadeOutOneShot"}]},
        {"name": "Sample", "position": [0, ROW_Y, 0], "components": [*body["components"]], "children": [{"name": "Rotate", "children": body["children"]}]},
        {"name": "Draw", "position": [0, ROW_Y, 0], "children": [{"name": "Rotate", "children": [
            {"name": "Lines", "template": "Work/Common/DrawPoint/DrawPointGrid"},
            {"name": "Dots", "children": [dot_source()]}]}]},
        decide_button(FLIP_DECIDE_AT), *answer_marks(FLIP_DECIDE_AT[0])]}


def overlap_controller():
    spacings = {f"m_scale_{w}_{h}": s for (w, h), s in {(2, 2): 4.5, (2, 3): 3.0, (3, 3): 3.0, (3, 4): 3.0, (4, 4): 3.0}.items()}
    component = controller_component(m_drawPointComponent=ref("Grid/Lines", "DrawPointComponent"),
                                     m_sampleAreas=[ref("Samples/Sample1", "DrawPoint::SampleArea"), ref("Samples/Sample2", "DrawPoint::SampleArea")],
                                     m_dotSource=ref("Grid/Dots/DotSource", "DrawPointDot"), m_dotParent=ref("Grid/Dots"), **spacings)
    samples = [sample(f"Sample{k}", (0, y), OVERLAP_SAMPLE_SCALE) for k, y in ((1, OVERLAP_SAMPLE_DY), (2, -OVERLAP_SAMPLE_DY))]
    return {"name": OVERLAP.controller, "components": [component, creator(m_patternMasterTable=f"Master/{OVERLAP_PATTERNS}")],
            "children": [
                {"name": "Backs", "children": [
                    {**plate((OVERLAP_PLATE, OVERLAP_PLATE)), "name": "Plate1", "position": [OVERLAP_SAMPLE_X, ROW_Y + OVERLAP_SAMPLE_DY, 0]},
                    {**plate((OVERLAP_PLATE, OVERLAP_PLATE)), "name": "Plate2", "position": [OVERLAP_SAMPLE_X, ROW_Y - OVERLAP_SAMPLE_DY, 0]},
                    {**plate((GRID_PLATE, GRID_PLATE)), "name": "GridPlate", "position": [OVERLAP_GRID_X, ROW_Y, 0]}]},
                {"name": "Samples", "position": [OVERLAP_SAMPLE_X, ROW_Y, 0], "children": samples},
                grid("Grid", OVERLAP_GRID_X, OVERLAP_SCALE),
                decide_button(), *answer_marks()]}


# --- result cells ----------------------------------------------------------------------------------------------

def area(path, dot, thickness):
    """One small drawing: the area's inactive dot and line copied into Model, which the question's turn turns."""
    return {"name": "Area", "active": False,
            "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]},
                           {"type": "DrawPointResultArea", "m_dotSource": ref(f"{path}/Model/Dot", "DrawPointResultDot"),
                            "m_lineSource": ref(f"{path}/Model/Line", "DrawPointResultLine"), "m_parent": ref(f"{path}/Model")}],
            "children": [{"name": "Model", "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]}], "children": [
                {"name": "Dot", "active": False, "components": [{"type": "RectTransform", "m_sizeDelta": [dot, dot]},
                                                                {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": list(PAINT.LINE),
                                                                 "m_raycastTarget": False},
                                                                {"type": "DrawPointResultDot"}]},
                {"name": "Line", "active": False, "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]},
                                                                 {"type": "UILineRenderer", "m_lineThickness": thickness, "m_raycastTarget": False},
                                                                 {"type": "DrawPointResultLine", "m_lineRenderer": ref(f"{path}/Model/Line", "UILineRenderer")}]}]}]}


def result_cell(test, fields, holder=1.0):
    dot, thickness = 14 / holder, 6 / holder
    areas = {"name": "Areas", "scale": [holder, holder, 1], "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -30], "m_sizeDelta": [0, 0]}],
             "children": [area("Areas/Area", dot, thickness)]}
    cell = {"type": CELL_CLASS, "m_areaSource": ref("Areas/Area", "DrawPointResultArea"), **fields}
    root = ct.result_cell(test.cell, cell, [areas])
    # Two drawings side by side want a wider cell; no dialog, so the cell takes no tap.
    root["components"][0]["m_sizeDelta"] = [250, 220]
    root["components"] = [c for c in root["components"] if c["type"] != "ButtonEvent"]
    for child in root["children"]:
        if child["name"] == "Plate":
            child["components"][0]["m_anchoredPosition"] = [-90, 75]
        if child["name"] == "Mark":
            child["components"][0]["m_anchoredPosition"] = [85, 75]
    return root


# --- rows ------------------------------------------------------------------------------------------------------

def catalogue_row(test):
    return {"a": test.level, "b": "", "c": 2, "d": QUESTIONS, "e": "shape", "f": "chie", "g": test.controller, "h": test.cell, "i": 5,
            "k": True, "l": True}


def main():
    stages, copy, flip, pairs = figures()
    write_stages(stages)
    work_rows.save(MASTER / f"{OVERLAP_PATTERNS}.json", {"source": SOURCE + ": the two stage files of each overlap pattern", "m_all": pairs})
    work_rows.save(MASTER / f"{LEVELS}.json", {"source": SOURCE + ": the stage files (copy, mirror) and the patterns (overlap) of each level",
                                               "m_all": [{"a": COPY.level, "b": [str(i) for i in copy]},
                                                         {"a": FLIP.level, "b": [str(i) for i in flip]},
                                                         {"a": OVERLAP.level, "b": [str(p["a"]) for p in pairs]}]})
    tests = TESTS
    work_rows.add_voices({t.voice: work_rows.spoken(t.title) for t in tests}, replace=False)
    folder_id, folder_name, thumbnail = FOLDER
    folder_voice = work_rows.header_voice(work_rows.plain(folder_name), folder="comprehension_test_folder", ext="")
    folder = {"a": folder_id, "b": folder_name, "c": 2, "d": thumbnail, "e": 1, "f": [t.level for t in tests], "g": "chie",
              "h": folder_voice.split("/", 1)[1], "i": True}
    templates = [(f"Controller/{test.controller}", body) for test, body in ((COPY, copy_controller()), (FLIP, flip_controller()),
                                                                             (OVERLAP, overlap_controller()))]
    templates += [(f"ResultCell/{COPY.cell}", result_cell(COPY, {"m_scale": CELL_SCALE, "m_areaLayoutSpacings": [CELL_SPACING]})),
                  (f"ResultCell/{FLIP.cell}", result_cell(FLIP, {"m_scale": FLIP_CELL_SCALE, "m_areaLayoutSpacings": FLIP_CELL_SPACINGS, "m_isMirrored": True},
                                                          FLIP_CELL_HOLDER)),
                  (f"ResultCell/{OVERLAP.cell}", result_cell(OVERLAP, {"m_scale": CELL_SCALE, "m_areaLayoutSpacings": [CELL_SPACING]}))]
    # A kind per level, each its template on the one screen.
    kinds = [{"kind": t.kind, "comment": t.says, "template": f"ComprehensionTest/Controller/{t.controller}",
              "cellClass": CELL_CLASS, "cellTemplate": f"ComprehensionTest/ResultCell/{t.cell}", "params": PARAMS}
             for t in tests]
    rows = [{"id": t.level, "name": t.controller, "cell": t.cell, "questions": QUESTIONS, "kind": t.kind,
             **({"params": t.values} if t.values else {}), "title": {"text": t.title, "voices": [t.voice + ".ogg"]}} for t in tests]
    ct.write_family(HEAD, [catalogue_row(t) for t in tests], [folder], templates, kinds, rows, "draw_point.json",
                    "The dot-joining levels: a kind per level, its row.")


if __name__ == "__main__":
    main()
