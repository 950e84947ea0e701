#!/usr/bin/env python3
"""Writes the erasing works. erase_sphere_1: spheres stacked in a basket, tapped away (those above drop a row)
until the rest form the sample; its stages (each target made from its stage by the same erasures), tasks,
template (Resources/Work/Common/EraseSphere1/), kind and row, missions, folder and title voice (pinned in
erase-voices.json). The rub-out silhouette work erase_shadow_1: a catalogue picture under its own silhouette of
coloured tiles, rubbed away with a finger until the picture shows and is named. Its picture table (the
pictures, the silhouettes' colours, the picture group's scale and height), its task table, the screen's
template (Resources/Work/Common/EraseShadow1/), the kind and row in Resources/Work/Rows/chie_erase.json,
missions, catalogue rows, menu folder and title voice (pinned at its number in erase-voices.json). The
silhouette files are the picture maker's: make-catalogue.py names one for each picture the table lists.
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/erase-works.py
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

OVERLAP = script_module(HERE / "overlap-works.py")
ref, sprite, HOP, PANEL, PLATE = OVERLAP.ref, OVERLAP.sprite, OVERLAP.HOP, OVERLAP.PANEL, OVERLAP.PLATE

SOURCE = "written for this project by scripts/thinking-works/erase-works.py"
VOICES = HERE / "erase-voices.json"
FOLDER = "thinking_erase_shadow"
FOLDER_TITLE = "かげを  けそう"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/EraseShadow1"
WORK_ID = "erase_shadow_1"
TASKS = f"Master/work_{WORK_ID}"
PATTERNS = f"Master/work_{WORK_ID}_pattern"
WORK = (WORK_ID, WORK_ID, None, "かげを\nけそう", "かげを  ゆびで  なぞって  けすと  なにかが  でてくるよ", None, 1)
TITLE = "かたちを  <style=em>ゆびで  なぞる</style>と  なにが  でてくる  かな？"

# Catalogue pictures whose outline alone tells the thing: animals, food, vehicles and tools.
PICTURES = ["4", "5", "19", "3", "58", "60", "62", "44", "50", "71", "101", "103", "104", "109", "130", "154", "163", "157",
            "166", "178", "186", "20", "57", "32"]
# Strong colours (CommonSpriteColorType) that read as a shadow and stand apart from the plate.
COLOR_TYPES = [3, 1, 8, 2, 5, 10]
# The catalogue pictures are 256 pixels square at 100 a unit; the silhouette cells are 8 pixels.
PICTURE = 2.56
CELL = 0.08
SCALE = 2.0
OFFSET_Y = 0.0
PEN_SIZE = 3
INK = (0.2, 0.21, 0.24, 1)


def pattern_rows():
    return [{"a": n, "b": COLOR_TYPES[(n - 1) % len(COLOR_TYPES)], "c": sprite_id, "d": SCALE, "e": OFFSET_Y}
            for n, sprite_id in enumerate(PICTURES, start=1)]


def task_rows():
    """Five pictures a mission, each mission going on where the last stopped: none twice in a mission."""
    rows = []
    for mission in range(1, 11):
        for k, task in enumerate(task_ids(mission)):
            rows.append({"a": task, "b": [((mission - 1) * 5 + k) % len(PICTURES) + 1]})
    return rows


def template():
    group = "Picture"
    half = PICTURE / 2
    controller = {"type": "EraseShadow1Controller",
                  "m_spriteRenderer": ref(f"{group}/Sprite", "SpriteRenderer"), "m_tilemap": ref(f"{group}/Shadow", "Tilemap"),
                  "m_tile": "Work/Common/EraseShadow1/shadow", "m_transform": ref(group), "m_lineRendererParent": ref("Marker"),
                  "m_tweenSpriteCorrect": ref(group, "TweenSpriteCorrect"), "m_singleTouchEvent": ref("", "SingleTouchEvent"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_dragTutorialStartNode": ref(f"{group}/HintStart"), "m_dragTutorialEndNode": ref(f"{group}/HintEnd"),
                  "m_tweenTextInOut": ref("Name", "TweenTextInOut"), "m_nameText": ref("Name", "Text_TextRuby"),
                  "m_penSize": PEN_SIZE, "m_clearRate": 0.95, "m_lerpNum": 8}
    # The plate stays put while the picture group takes its row's scale and height.
    marker = round(2 * PEN_SIZE * CELL * SCALE / 1.28, 3)
    return {"name": "EraseShadow1", "components": [controller, {"type": "SingleTouchEvent"}], "children": [
        {"name": "Plate", "position": [0, -0.6, 0], "components": [sprite(PANEL, 0, PLATE, m_drawMode="Sliced", m_size=[6.4, 6.4])]},
        {"name": group, "components": [HOP], "children": [
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}]},
            {"name": "Shadow", "position": [-half, -half, 0], "components": [
                {"type": "Tilemap", "m_cellSize": [CELL, CELL, 0]}, {"type": "TilemapRenderer", "m_sortingOrder": 3},
                {"type": "TweenFadeOutOneShot"}]},
            {"name": "HintStart", "position": [-0.8, 0.2, 0]}, {"name": "HintEnd", "position": [0.8, -0.4, 0]}]},
        {"name": "Marker", "active": False, "scale": [marker, marker, 1], "components": [sprite("UI/Common/circle", 40, (1, 1, 1, 0.45))]},
        {"name": "Name", "position": [0, -3.2, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 6, "m_color": list(INK), "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [8, 1.6], "m_sortingOrder": 20},
            {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]},
        {"name": "DragTutorial", "components": [{"type": "DragTutorial", "m_spriteRenderer": ref("DragTutorial/Hand", "SpriteRenderer")}],
         "children": [{"name": "Hand", "components": [sprite("Work/Common/DragTutorial/hand", 100)]}]}]}


KIND = {
    "kind": "EraseShadow1",
    "comment": "A catalogue picture hidden under its silhouette of coloured tiles; the child rubs the tiles away with a finger. Once "
               "the share rubbed out reaches the clear rate the rest fades and the picture's name pops up and is spoken. Nothing is a miss.",
    "template": "Work/Common/EraseShadow1/EraseShadow1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkEraseShadow1PatternMaster"},
    "title": {"values": []},
}


# --- erase the spheres ---------------------------------------------------------------------------------

SPHERE_WORK = ("erase_sphere_1", "erase_sphere_1", None, "たまを\nけそう", "たまを  けすと  うえの  たまが  おちてくるよ。"
               "おてほんと  おなじ  かたちに  しよう", None, 2)
SPHERE_FOLDER = "thinking_erase_sphere"
SPHERE_FOLDER_TITLE = "たまを  けそう"
SPHERE_TEMPLATES = ROOT / "Resources/Work/Common/EraseSphere1"
SPHERE_TITLE = "○ を  <style=em>けして</style>  おなじ  かたちに  しよう"
# What the title says, pinned at the number the screen names (erase-voices.json).
SPHERE_WORDS = "まるを  けして  おなじ  かたちに  しよう"
# Per mission: (columns, rows, colours, spheres to erase).
SPHERE_MISSIONS = [(3, 3, 2, 1), (3, 3, 2, 2), (3, 3, 3, 2), (4, 3, 2, 2), (4, 3, 3, 2),
                   (4, 3, 3, 3), (4, 4, 2, 3), (4, 4, 3, 3), (5, 4, 3, 3), (5, 4, 3, 4)]
STAGES_PER_MISSION = 8
SPHERE_SEED = 40117
# The stage's scale by its height, 1 to 4 rows.
SPHERE_SCALES = [1.2, 1.2, 1.15, 1.0]
SPHERE_X = 4.4
SPHERE_Y = -0.7


def erase(cells, width, x, y):
    """The stage after erasing (x, y): the cell empties and those above it drop a row, as the screen does."""
    out = [row[:] for row in cells]
    out[y][x] = 0
    for n in range(y, 0, -1):
        out[n][x], out[n - 1][x] = out[n - 1][x], out[n][x]
    return out


def sphere_stage(rng, width, height, colours, erasures):
    for _ in range(10000):
        heights = [rng.randint(1, height) for _ in range(width)]
        cells = [[0] * width for _ in range(height)]
        for x in range(width):
            for y in range(height - heights[x], height):
                cells[y][x] = rng.randint(1, colours)
        if {v for row in cells for v in row if v} != set(range(1, colours + 1)):
            continue
        target = cells
        for _ in range(erasures):
            full = [(x, y) for y in range(height) for x in range(width) if target[y][x]]
            x, y = rng.choice(full)
            target = erase(target, width, x, y)
        # Something is left to match and the target differs from the stage.
        if target != cells and any(v for row in target for v in row):
            return cells, target
    sys.exit(f"no sphere stage of {width} x {height}")


def text(cells):
    return "\n".join("".join(str(v) for v in row) for row in cells)


def sphere_pattern_rows():
    rng = random.Random(SPHERE_SEED)
    rows, seen = [], set()
    for width, height, colours, erasures in SPHERE_MISSIONS:
        made = 0
        while made < STAGES_PER_MISSION:
            stage, target = sphere_stage(rng, width, height, colours, erasures)
            if text(stage) in seen:
                continue
            seen.add(text(stage))
            made += 1
            rows.append({"a": len(rows) + 1, "b": text(stage), "c": text(target)})
    return rows


def sphere_task_rows():
    return [{"a": task, "b": list(range((m - 1) * STAGES_PER_MISSION + 1, m * STAGES_PER_MISSION + 1))}
            for m in range(1, 11) for task in task_ids(m)]


BASKET = (0.91, 0.78, 0.56, 1)
UNSET = (0.23, 0.25, 0.29, 1)
BLOCK = "Work/Common/DrawSquare/fill"
# The white picture's side in units (8 pixels at 100 a unit).
WHITE = 0.08


def sphere_template():
    core = "Core"
    sphere = f"{core}/Stage/Spheres/Sphere"
    basket_extra = lambda path: [{"type": "WisdomFallShape1BasketSpriteRenderer", "m_basketSpriteRenderer": ref(path, "SpriteRenderer")}]
    controller = {"type": "EraseSphere1Controller", "m_coreControllerPrefab": ref(core, "EraseSphere1CoreController"),
                  "m_retryButton": ref("Retry", "ButtonEvent"), "m_retryButtonTween": ref("Retry/Face")}
    core_controller = {
        "type": "EraseSphere1CoreController", "m_spherePrefab": ref(sphere, "EraseSphere1Sphere"), "m_squareParent": ref(f"{core}/Stage/Spheres"),
        "m_correctBlockSource": ref(f"{core}/Sample/BlockSource", "SpriteRenderer"),
        "m_basketSpriteRenderers": [ref(f"{core}/Stage/Basket", "WisdomFallShape1BasketSpriteRenderer"),
                                    ref(f"{core}/Sample/Basket", "WisdomFallShape1BasketSpriteRenderer")],
        "m_tweenSpriteCorrects": [ref(f"{core}/Stage", "TweenSpriteCorrect"), ref(f"{core}/Sample", "TweenSpriteCorrect")],
        "m_scaleBases": [ref(f"{core}/Stage"), ref(f"{core}/Sample")], "m_moveDuration": 0.25, "m_moveEase": 30, "m_layoutSpacing": 1.0,
        "m_fadeInDuration": 0.5, "m_moveInEndValue": 1.4, "m_moveInDuration": 0.75, "m_basketPositionY": -0.05, "m_basketSize": 1.0,
        "m_basketSizeOffset": [0.6, 0.6], "m_scales": SPHERE_SCALES}
    ball = {"name": "Sphere", "active": False, "components": [
        {"type": "EraseSphere1Sphere", "m_spriteRenderer": ref(f"{sphere}/Body", "SpriteRenderer"),
         "m_faceSpriteRenderer": ref(f"{sphere}/Body/Face", "SpriteRenderer"), "m_shadowSpriteRenderer": ref(f"{sphere}/Shadow", "SpriteRenderer"),
         "m_sortingGroup": ref(sphere, "SortingGroup")},
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "BoxCollider2D", "m_size": [0.95, 0.95]}, {"type": "TweenScaleOneShot1To0"}],
        "children": [
            {"name": "Shadow", "position": [0.03, -0.04, 0], "scale": [0.72, 0.72, 1], "components": [sprite("UI/Common/circle", 1, UNSET)]},
            {"name": "Body", "scale": [0.68, 0.68, 1], "components": [sprite("UI/Common/circle", 2, UNSET)], "children": [
                {"name": "Face", "scale": [0.5, 0.5, 1], "components": [sprite("Work/WisdomFallShape1/face_0", 3)]}]}]}
    plate = lambda path: {"name": "Basket", "components": [sprite("UI/Common/rounded_panel", 0, BASKET, m_drawMode="Sliced", m_size=[3, 3])]
                          + basket_extra(path)}
    body = {"name": "EraseSphere1", "components": [controller], "children": [
        {"name": core, "active": False, "components": [core_controller], "children": [
            {"name": "Mask", "position": [0, -0.9, 0], "scale": [19.2 / WHITE, 9.0 / WHITE, 1], "components": [{"type": "SpriteMask", "m_sprite": "UI/Common/white"}]},
            {"name": "Stage", "position": [-SPHERE_X, SPHERE_Y, 0], "components": [HOP], "children": [
                plate(f"{core}/Stage/Basket"), {"name": "Spheres", "children": [ball]}]},
            {"name": "Sample", "position": [SPHERE_X, SPHERE_Y, 0], "components": [HOP], "children": [
                {**plate(f"{core}/Sample/Basket"), "components": [sprite(PANEL, 0, PLATE, m_drawMode="Sliced", m_size=[3, 3])]
                 + basket_extra(f"{core}/Sample/Basket")},
                {"name": "BlockSource", "active": False, "scale": [0.62, 0.62, 1], "components": [sprite(BLOCK, 2)]}]}]},
        {"name": "Retry", "position": [0, -3.4, 0], "components": [{"type": "BoxCollider2D", "m_size": [3.0, 1.3]}, {"type": "ButtonEvent"}],
         "children": [{"name": "Face", "children": [
             {"name": "Panel", "components": [sprite(PANEL, 9, (0.55, 0.8, 0.95, 1), m_drawMode="Sliced", m_size=[3.0, 1.3])]},
             {"name": "Label", "components": [{"type": "TextMesh", "m_text": "もういちど", "m_font": "NotoSansCJK-Bold", "m_fontSize": 5,
                                               "m_color": [0.22, 0.18, 0.27, 1], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                               "m_enableWordWrapping": False, "m_rectSize": [2.8, 1.1], "m_sortingOrder": 12}]}]}]}]}
    write_template(SPHERE_TEMPLATES / "EraseSphere1.template.json", "// The erase-the-spheres screen: the stage template (copied for every "
                   "try: the spheres in their basket at the left, the sample's blocks at the right, the mask), and the retry button.\n"
                   "// Written by scripts/thinking-works/erase-works.py.\n", body)


SPHERE_KIND = {
    "kind": "EraseSphere1",
    "comment": "Coloured spheres stacked in a basket and a sample of blocks; the child taps spheres away (every sphere above drops "
               "one row) until the rest form the sample. Nothing is a miss: a retry button rebuilds the stage, and pulses once every "
               "sphere is gone.",
    "template": "Work/Common/EraseSphere1/EraseSphere1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkEraseSphere1PatternMaster"},
    "title": {"values": []},
}


def main():
    add_voices(load(VOICES))
    sphere_id = SPHERE_WORK[0]
    save(MASTER / f"work_{sphere_id}_pattern.json", {"source": SOURCE + ": the sphere stages and the shapes they are erased to "
                                                                        "(each made from its stage by the same erasures)", "m_all": sphere_pattern_rows()})
    save(MASTER / f"work_{sphere_id}.json", {"source": SOURCE + f": the tasks of {sphere_id}, each mission drawing from its eight stages",
                                             "m_all": sphere_task_rows()})
    sphere_template()
    sphere_row = {"id": sphere_id, "name": "EraseSphere1Controller", "kind": "EraseSphere1", "params": {},
                  "tables": {"tasks": f"Master/work_{sphere_id}", "patterns": f"Master/work_{sphere_id}_pattern"},
                  "title": title(SPHERE_TITLE, header_voice(SPHERE_WORDS))}
    save(MASTER / f"work_{WORK_ID}_pattern.json", {"source": SOURCE + ": the hidden pictures (catalogue ids), their silhouettes' colours, "
                                                                      "scale and height", "m_all": pattern_rows()})
    save(MASTER / f"work_{WORK_ID}.json", {"source": SOURCE + ": the tasks of erase_shadow_1, five different pictures a mission",
                                           "m_all": task_rows()})
    write_template(TEMPLATES / "EraseShadow1.template.json", "// The rub-out screen: the picture under its silhouette tile layer, the "
                   "rubbing cursor, the name and the drag hint.\n// Written by scripts/thinking-works/erase-works.py.\n", template())
    (TEMPLATES / "shadow.tile.json").write_text('{"sprite": "UI/Common/white", "color": [1, 1, 1, 1], "lockColor": false}\n', encoding="utf-8")
    row = {"id": WORK_ID, "name": "EraseShadow1Controller", "kind": "EraseShadow1", "params": {},
           "tables": {"tasks": TASKS, "patterns": PATTERNS}, "title": title(TITLE, header_voice(plain(TITLE)))}
    write_kind_rows("chie_erase.json", "The erasing works: rub the shadow away to find the picture; erase spheres to match the sample.\n"
                    "Written by scripts/thinking-works/erase-works.py.", [KIND, SPHERE_KIND], [row, sphere_row])
    write_work_rows([WORK], CATEGORY, FOLDER, FOLDER_TITLE)
    write_work_rows([SPHERE_WORK], CATEGORY, SPHERE_FOLDER, SPHERE_FOLDER_TITLE)


if __name__ == "__main__":
    main()
