#!/usr/bin/env python3
"""Writes the solid works (folder number_solid): the solids seen from different angles, drawn by cameras of their
own into textures on the screen. Their tables (tasks of each work; the look-alike pairs, the solid templates and the
view angles they share), the four screens (Resources/Work/Common/NumberSolid/), the solid templates (made in code
from a shape and its size, Resources/SolidNodes/), the work rows (Resources/Work/Rows/number_solid.json), and their
catalogue, mission, folder and title-voice rows. The header voices of the titles are in solid-voices.json beside this
script (scripts/add-content-rows.py voice). Edit the tables below and run it again, then `master_content_build
Resources` and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py counting-works runs them so).

    scripts/counting-works/solid-works.py
"""
import json
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, add_voices, load, plain, save, write_kind_rows, write_work_rows  # noqa: E402

ref, title, header_voice = counting.ref, counting.title, counting.header_voice
FOLDER = "number_solid"
FOLDER_TITLE = "かたちを\nみくらべよう"
TEMPLATES = ROOT / "Resources/Work/Common/NumberSolid"
SOLIDS_FOLDER = ROOT / "Resources/SolidNodes"
VOICES = HERE / "solid-voices.json"

TABLES = {"patterns": "Master/work_number_solid_1_pattern", "templates": "Master/work_number_solid_1_template_pattern",
          "angles": "Master/work_number_solid_1_rotate_pattern"}

# The solids: shape and size (world units: width, height, depth; a round or pointed solid's width is across its
# base) and the faces around a prism or pyramid. Sizes keep every solid inside a camera's view at any angle.
SOLIDS = {
    "cube": ("box", [1.25, 1.25, 1.25], 4),
    "cuboid_tall": ("box", [0.95, 1.75, 0.95], 4),
    "cuboid_flat": ("box", [1.75, 0.8, 1.1], 4),
    "cylinder": ("cylinder", [1.35, 1.45, 1.35], 0),
    "hexagonal_prism": ("prism", [1.45, 1.45, 1.45], 6),
    "triangular_prism": ("prism", [1.6, 1.4, 1.6], 3),
    "cone": ("cone", [1.5, 1.6, 1.5], 0),
    "square_pyramid": ("pyramid", [1.7, 1.5, 1.7], 4),
    "triangular_pyramid": ("pyramid", [1.7, 1.5, 1.7], 3),
    "sphere": ("sphere", [1.55, 1.55, 1.55], 0),
}

# View angles (x, y degrees). 1-8 turn the solids every which way; 11-14 are the plain views of the silhouette
# work (front, top, slanted, turned), chosen per solid so that no two give the same outline.
ANGLES = {1: (20, 25), 2: (25, -35), 3: (35, 60), 4: (-15, 30), 5: (40, -15), 6: (15, 115), 7: (30, 160), 8: (-25, -70),
          11: (0, 0), 12: (90, 0), 13: (35, 45), 14: (0, 45)}
TURNED = [1, 2, 3, 4, 5, 6, 7, 8]

# Pairs that look alike (pattern ids 1-12), for the works that compare two solids.
PAIRS = [("cube", "cuboid_tall"), ("cube", "cuboid_flat"), ("cuboid_tall", "cuboid_flat"), ("cylinder", "hexagonal_prism"),
         ("cylinder", "cone"), ("cone", "square_pyramid"), ("square_pyramid", "triangular_pyramid"),
         ("triangular_prism", "triangular_pyramid"), ("triangular_prism", "cube"), ("sphere", "cylinder"),
         ("hexagonal_prism", "triangular_prism"), ("cone", "triangular_pyramid")]
# The silhouette work (pattern ids 101-108): a solid and the views whose outlines differ from each other. Its
# look-alike is never shown there, but a pattern always names two solids.
SHADOWS = [("cube", "cuboid_flat", [11, 13, 14]), ("cuboid_tall", "cube", [11, 12, 13]), ("cuboid_flat", "cube", [11, 12, 13]),
           ("cylinder", "cone", [11, 12, 13]), ("cone", "cylinder", [11, 12, 13]), ("square_pyramid", "cone", [11, 12, 13]),
           ("triangular_prism", "cube", [11, 12, 13]), ("hexagonal_prism", "cylinder", [11, 12, 13])]
for _a, _b in PAIRS:
    assert _a != _b and _a in SOLIDS and _b in SOLIDS
for _a, _b, _views in SHADOWS:
    assert _a != _b and len(set(_views)) >= 2

# Solid colours a task takes (the raw image's tint), strong enough to show the shading.
COLORS = [[0.96, 0.45, 0.42, 1], [0.36, 0.63, 0.95, 1], [0.98, 0.76, 0.25, 1], [0.45, 0.78, 0.46, 1], [0.72, 0.52, 0.9, 1],
          [0.98, 0.6, 0.3, 1]]


def pattern_rows():
    rows = [{"a": k + 1, "b": a, "c": b, "d": TURNED} for k, (a, b) in enumerate(PAIRS)]
    rows += [{"a": 101 + k, "b": a, "c": b, "d": views} for k, (a, b, views) in enumerate(SHADOWS)]
    return rows


# By mission: the patterns drawn from, whether the solids spin (None: still; "mixed": every other task the other way
# round) and whether they take the task's colour. Spinning starts in the middle missions.
def missions(patterns):
    still, spin = (False, False), (True, False)
    return [(patterns, still, True), (patterns, still, True), (patterns, still, False), (patterns, spin, True), (patterns, (True, True), True),
            (patterns, spin, False), (patterns, "mixed", True), (patterns, still, True), (patterns, "mixed", False), (patterns, "mixed", True)]


def task_rows(plan):
    rows = []
    for m, (patterns, spin, colour) in enumerate(plan):
        for k in range(5):
            rotate, reverse = (True, k % 2 == 1) if spin == "mixed" else spin
            rows.append({"a": m * 5 + k + 1, "b": patterns, "c": rotate, "d": reverse, "e": colour})
    return rows


# The silhouette work never spins: a turning silhouette would not stay the outline of one view.
def shadow_plan(patterns):
    return [(patterns, (False, False), colour) for colour in (True, True, False, True, True, False, True, True, False, True)]


# ---- screens --------------------------------------------------------------------------------------------------

INK = counting.INK
# Pixels of a raw image on its world-space canvas (100 a unit).
IMAGE = 400
SOLID_LAYER_MASK = 1 << 7  # the layer "3D"


def plate(size, order=0):
    return {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                             "m_size": [size, size], "m_color": [0.95, 0.96, 0.98, 1], "m_sortingOrder": order}]}


def raw_image(path):
    # The texture and the tint come from the work at set-up; the image takes no taps, the panel's collider does.
    return {"name": "Image", "scale": [0.01, 0.01, 1], "components": [
        {"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5], "m_anchoredPosition": [0, 0],
         "m_sizeDelta": [IMAGE, IMAGE], "m_pivot": [0.5, 0.5]},
        {"type": "Canvas", "m_renderMode": "WorldSpace", "m_sortingOrder": 4},
        {"type": "RawImage", "m_raycastTarget": False}]}


def checkmark(position, scale):
    return {"name": "Checkmark", "active": False, "position": position, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                           {"type": "TweenCheckmark"}]}


def label(text, y):
    return {"name": "Label", "position": [0, y, 0], "components": [
        {"type": "TextMesh", "m_text": text, "m_font": "NotoSansCJK-Bold", "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_rectSize": [3, 1], "m_sortingOrder": 6}]}


def panel(name, position, size, button, extra=()):
    components = [{"type": "TweenSpriteCorrect"}]
    if button:
        components = [{"type": "BoxCollider2D", "m_size": [size, size]}, {"type": "ButtonEvent"}] + components
    children = [plate(size), raw_image(name)] + list(extra)
    if button:
        children.append(checkmark([size * 0.36, -size * 0.36, 0], 0.5))
    return {"name": name, "position": position, "components": components, "children": children}


def rig(name, x):
    # A camera of the solid layer, far from the work, looking at the solid's parent: perspective, a transparent
    # background (a black tint makes a silhouette), and the outline pass.
    path = f"Rigs/{name}/Camera"
    return {"name": name, "position": [x, 0, 0], "children": [
        {"name": "Camera", "position": [0, 0, -6.5], "components": [
            {"type": "Camera", "m_orthographic": False, "m_fieldOfView": 25, "m_near": 1, "m_far": 20, "m_background": [0, 0, 0, 0],
             "m_clearFlags": "SolidColor", "m_depth": -10, "m_cullingMask": SOLID_LAYER_MASK},
            {"type": "OutlinePostprocessCamera", "m_material": "Work/Common/NumberSolid/SolidOutline", "m_camera": ref(path, "Camera")}]},
        {"name": "Solid"}]}


def setting():
    return {"m_colors": COLORS, "m_updateRotateDuration": 8.0, "m_correctRotateEndValue": [20, 30, 0], "m_correctRotateDuration": 0.75,
            "m_correctRotateEase": 6}


def screen(name, about, choices, sample, same_or_different=False):
    """choices: the x, y of each choice panel (and its size); sample: the sample panel's x, y, or None."""
    fields = {"type": "NumberSolidController", "m_setting": setting(),
              "m_renderTextureParameter": {"m_width": 512, "m_height": 512, "m_depth": 24}}
    children, rigs = [], []
    if sample:
        x, y, size = sample
        children.append(panel("Sample", [x, y, 0], size, False, [label("みほん", size * 0.5 + 0.45)]))
        rigs.append(rig("Sample", 1000))
        fields.update({"m_sampleRawImage": ref("Sample/Image", "RawImage"), "m_sampleCamera": ref("Rigs/Sample/Camera", "Camera"),
                       "m_sampleSolidParent": ref("Rigs/Sample/Solid"), "m_sampleTransform": ref("Sample", "TweenSpriteCorrect")})
    names = [f"Choice{i + 1}" for i in range(len(choices))]
    for i, (x, y, size) in enumerate(choices):
        children.append(panel(names[i], [x, y, 0], size, not same_or_different))
        rigs.append(rig(names[i], 1020 + 20 * i))
    fields.update({"m_choiceRawImages": [ref(f"{n}/Image", "RawImage") for n in names],
                   "m_choiceCameras": [ref(f"Rigs/{n}/Camera", "Camera") for n in names],
                   "m_choiceSolidParents": [ref(f"Rigs/{n}/Solid") for n in names]})
    if same_or_different:
        fields.update({"m_solidPanels": [ref(n, "TweenSpriteCorrect") for n in names],
                       "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton")})
        children.append({"name": "Answers", "position": [0, -3.1, 0],
                         "children": [answer("Same", "SameButton", "おなじ", -2.4), answer("Different", "DifferentButton", "ちがう", 2.4)]})
    else:
        fields["m_answerButtons"] = [ref(n, "TweenSpriteCorrect") for n in names]
    children.append({"name": "Rigs", "children": rigs})
    body = {"name": name, "components": [fields], "children": children}
    head = f"// {about} Written by scripts/counting-works/solid-works.py.\n"
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def answer(name, component, text, x):
    path = f"Answers/{name}"
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"}, {"type": component, "m_button": ref(path, "ButtonEvent")},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     {"name": "Label", "components": [
                         {"type": "TextMesh", "m_text": text, "m_font": "NotoSansCJK-Bold", "m_fontSize": 7, "m_color": INK,
                          "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
                          "m_rectSize": [3.6, 1.6], "m_sortingOrder": 12}]},
                     checkmark([1.6, 0.6, 0], 0.4)]}


def solid_template(solid_id):
    shape, size, sides = SOLIDS[solid_id]
    mesh = {"type": "SolidShapeMesh", "m_shape": shape, "m_size": size, "m_sides": sides}
    body = {"name": solid_id, "components": [
        {"type": "SolidNode", "m_meshRenderer": ref("Axis/Spin/Mesh", "MeshRenderer"), "m_rotateForeverTransform": ref("Axis/Spin"),
         "m_axisTransform": ref("Axis"), "m_material": "Work/Common/NumberSolid/SolidBody",
         # One upright axis: a tilt drawn at random would turn the silhouette work's sample away from its own view.
         "m_axisAngles": [[0, 0, 0]]}],
        "children": [{"name": "Axis", "children": [{"name": "Spin", "children": [
            {"name": "Mesh", "components": [{"type": "MeshRenderer", "m_depthTest": True}, mesh]}]}]}]}
    head = f"// The solid {solid_id}: a {shape} made in code, spun about its axis. Written by scripts/counting-works/solid-works.py.\n"
    (SOLIDS_FOLDER / f"{solid_id}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def write_materials():
    save(TEMPLATES / "SolidBody.material.json", {"shader": "Sprites/Default", "blend": "Opaque"})
    save(TEMPLATES / "SolidOutline.material.json", {"shader": "MyProject/SolidOutline", "blend": "Opaque",
                                                    "properties": {"_OutlineColor": [0.17, 0.18, 0.22, 1], "_OutlineWidth": 2.5,
                                                                   "_NormalThreshold": 0.35, "_DepthThreshold": 0.04}})


# ---- rows -----------------------------------------------------------------------------------------------------

SCREENS = ["NumberSolid1", "NumberSolidShadow1", "NumberSolid2", "NumberSolid3"]
SAME_TITLE = "みほんと  <style=em>おなじ  かたち</style>を  えらんでね"
TITLES = {"NumberSolid1": SAME_TITLE, "NumberSolidShadow1": SAME_TITLE, "NumberSolid2": "ひとつだけ  <style=em>ちがう  かたち</style>は  どれかな？",
          "NumberSolid3": "おなじ  <style=em>かたち</style>  かな？"}
@dataclass(frozen=True, kw_only=True)
class SolidWork(counting.RowWork):
    kind: str = "NumberSolid"
    screen: str  # the kind's screen it plays
    tasks: str  # its task table


WORKS = [
    SolidWork("number_solid_1", title="おなじ\nかたちは  どれ", description="みほんと  おなじ  かたちを  えらぼう", name="NumberSolid1Controller", screen="NumberSolid1",
              tasks="Master/work_number_solid_1"),
    SolidWork("number_solid_shadow_1", title="かげと\nおなじ  むき", description="くろい  かげと  おなじ  むきの  かたちを  えらぼう", name="NumberSolidShadow1Controller", screen="NumberSolidShadow1",
              tasks="Master/work_number_solid_shadow_1"),
    SolidWork("number_solid_2", title="ちがう\nかたちは  どれ", description="ひとつだけ  ちがう  かたちを  みつけよう", name="NumberSolid2Controller", screen="NumberSolid2",
              tasks="Master/work_number_solid_2"),
    SolidWork("number_solid_3", title="おなじ\nかたちかな", description="ふたつの  かたちが  おなじか  ちがうか  こたえよう", name="NumberSolid3Controller", screen="NumberSolid3",
              tasks="Master/work_number_solid_3"),
]


def kind():
    return {"kind": "NumberSolid",
            "comment": "Solids seen from different angles, drawn into pictures by cameras of their own and tinted with the task's colour; "
                       "the screen asks which is the sample's solid, which shows the silhouette's view, which is the odd one, or whether two "
                       "are the same. A wrong answer is a miss.",
            "template": "Work/Common/NumberSolid/{screen}",
            "params": {"screen": {"type": "choice", "choices": SCREENS, "comment": "the question, and so the screen's template"}},
            "tables": {"tasks": "WorkNumberSolid1Master", "patterns": "WorkNumberSolid1PatternMaster",
                       "templates": "WorkNumberSolid1TemplatePatternMaster", "angles": "WorkNumberSolid1RotatePatternMaster"},
            "title": {"values": []}}


def rows():
    out = []
    for w in WORKS:
        text = TITLES[w.screen]
        out.append(w.row(params={"screen": w.screen}, tables={"tasks": w.tasks, **TABLES}, title=title(text, header_voice(plain(text)))))
    return out


def main():
    # The titles' header voices keep the numbers they were given: header_voice then finds them by their words.
    add_voices(load(VOICES), replace=False)
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    SOLIDS_FOLDER.mkdir(parents=True, exist_ok=True)
    write_materials()
    for solid_id in SOLIDS:
        solid_template(solid_id)
    screen("NumberSolid1", "The pick-the-same-solid screen: the sample at the left, two choices at the right, each solid drawn by a camera "
           "of its own far off to the side.", [(1.4, -0.4, 4.2), (6.0, -0.4, 4.2)], (-5.2, -0.4, 4.2))
    screen("NumberSolidShadow1", "The silhouette screen: the sample drawn black at the left, its solid at two angles on the choices at the "
           "right.", [(1.4, -0.4, 4.2), (6.0, -0.4, 4.2)], (-5.2, -0.4, 4.2))
    screen("NumberSolid2", "The odd-one-out screen: three solids in a row, two of them alike.",
           [(-5.0, -0.2, 4.4), (0.0, -0.2, 4.4), (5.0, -0.2, 4.4)], None)
    screen("NumberSolid3", "The same-or-different screen: two solids side by side, the same and the different button below.",
           [(-3.2, 1.1, 4.4), (3.2, 1.1, 4.4)], None, same_or_different=True)

    patterns = pattern_rows()
    pair_ids = [p["a"] for p in patterns if p["a"] < 100]
    shadow_ids = [p["a"] for p in patterns if p["a"] > 100]
    save(ROOT / "Resources" / f"{TABLES['patterns']}.json", {
        "source": "written for this project: pairs of solids that look alike (ids 1-12), and for the silhouette work a solid with the "
                  "views whose outlines differ (ids 101-108)", "m_all": patterns})
    save(ROOT / "Resources" / f"{TABLES['templates']}.json", {
        "source": "written for this project: the solid templates, made in code", "m_all": [{"a": s} for s in SOLIDS]})
    save(ROOT / "Resources" / f"{TABLES['angles']}.json", {
        "source": "written for this project: the view angles of the solids, degrees about x and y",
        "m_all": [{"a": k, "b": x, "c": y} for k, (x, y) in ANGLES.items()]})
    for w in WORKS:
        plan = shadow_plan(shadow_ids) if w.screen == "NumberSolidShadow1" else missions(pair_ids)
        save(ROOT / "Resources" / f"{w.tasks}.json", {
            "source": f"written for this project: the tasks of {w.work_id} (ids 1-50), by mission whether the solids spin and take a colour",
            "m_all": task_rows(plan)})
    write_kind_rows("number_solid.json", "The solid works as rows of one kind. Written by scripts/counting-works/solid-works.py.", [kind()], rows())
    write_work_rows([w.menu() for w in WORKS], counting.CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
