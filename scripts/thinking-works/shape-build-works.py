#!/usr/bin/env python3
"""Writes the enclosing-shape work create_shape_1: a picture of a triangular or square thing, turned and
scaled, and three or four handles stacked on one point; the child drags them apart into a triangle or a
quadrilateral that holds the whole picture. Its named pictures (rows of Master/shape_sprite beside the
plain shapes, each drawn as its catalogue picture), its task table, the screen's template
(Resources/Work/Common/CreateShape/), the kind and row in Resources/Work/Rows/chie_create_shape.json,
missions, catalogue rows and menu folder.
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/shape-build-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, load, save, sentence_name, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/shape-build-works.py"
FOLDER = "thinking_create_shape"
FOLDER_TITLE = "かたちづくり"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/CreateShape"
TABLE = "Master/work_create_shape_1"

WORK = ("create_shape_1", "えを  かこむ\nかたち", "まるを  うごかして  えが  はいる  さんかくや  しかくを  つくろう", 2)
CIRCLE, TRIANGLE, SQUARE = 1, 2, 3
# The title names the picture and is shown without a voice.
TITLE_HEAD = "○ を  <style=em>ゆびで  うごかして</style>\n{name}が  <style=em>はいる  おおきさ</style>の  "
TITLES = {"triangle": TITLE_HEAD + "さんかくを  つくってね", "square": TITLE_HEAD + "しかくを  つくってね"}

# Catalogue pictures (common_sprite ids) whose outline is one triangular or square piece. A mission asks at
# most three of one shape, and each picture once, so each shape needs three at least.
# The round things after them are for the shape study's reveal (shape-study-works.py); new ones go last so
# the ids already given stay.
# The star and heart things are for the select-shape works, which show a thing of the asked shape.
STAR, HEART = 4, 5
NAMED = {TRIANGLE: ["74", "77", "94", "76"], SQUARE: ["194", "195", "180", "179", "230"], CIRCLE: ["83", "82", "184", "102"],
         STAR: ["245", "246"], HEART: ["247", "248"]}
# Named pictures take ids from here, apart from the plain shapes numbered from 1.
NAMED_FIRST_ID = 101
NAMED_COLOUR = {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0}

# The handles move within x ±8.125, y ±3.75 (a handle's centre). A picture is 2.56 units square at scale 1:
# its places keep an enclosing shape of twice its size on the screen, clear of the handles' start at
# either side (right, or left for a left-handed child).
START = (6.5, -2.5)
# Per mission: (places x, places y, turns in degrees, scales).
MISSIONS = [([-2.0, 0.0, 2.0], [0.4], [0.0], [1.0]),
            ([-3.0, -1.5, 0.0, 1.5, 3.0], [0.0, 0.4, 0.8], [0.0], [0.9, 1.0]),
            ([-3.0, -1.5, 0.0, 1.5, 3.0], [0.0, 0.4, 0.8], [-15.0, 0.0, 15.0], [0.9, 1.0]),
            ([-3.0, 0.0, 3.0], [0.0, 0.4, 0.8], [-30.0, -15.0, 15.0, 30.0], [1.0]),
            ([-3.0, -1.5, 0.0, 1.5, 3.0], [0.0, 0.4, 0.8], [0.0], [0.7, 0.8]),
            ([-2.0, 0.0, 2.0], [0.2, 0.4, 0.6], [0.0, 10.0], [1.1, 1.2]),
            ([-3.0, -1.5, 0.0, 1.5, 3.0], [0.0, 0.4, 0.8], [-45.0, -30.0, 30.0, 45.0], [0.8, 0.9]),
            ([-3.0, 0.0, 3.0], [0.0, 0.4, 0.8], [60.0, 90.0, 120.0, 180.0], [0.8, 1.0]),
            ([-3.0, -1.5, 0.0, 1.5, 3.0], [0.0, 0.4, 0.8], [-90.0, -45.0, 45.0, 90.0], [0.7, 0.9, 1.1]),
            ([-3.0, -1.5, 0.0, 1.5, 3.0], [0.0, 0.4, 0.8], [-135.0, -90.0, -45.0, 45.0, 90.0, 135.0, 180.0], [0.7, 0.9, 1.1])]
# The shapes of a mission's five tasks, odd and even missions in turn.
SHAPES = [[TRIANGLE, SQUARE, TRIANGLE, SQUARE, TRIANGLE], [SQUARE, TRIANGLE, SQUARE, TRIANGLE, SQUARE]]
# Strong colours that stand out on the background and on the pictures' white.
COLOR_TYPES = [1, 2, 3, 5, 8, 10]


def named_pictures():
    """The named things beside the plain shapes of Master/shape_sprite, each replaced where it stood; the
    plain shapes are picture-choice-mazes.py's and stay as they are."""
    catalogue = {r["a"]: r for r in load(MASTER / "common_sprite.json")["m_all"]}
    table = load(MASTER / "shape_sprite.json")
    rows = []
    for shape, ids in NAMED.items():
        for sprite_id in ids:
            rows.append({"a": NAMED_FIRST_ID + len(rows), "b": shape, "c": f"named_{sprite_id}", "d": sentence_name(catalogue[sprite_id]),
                         "e": NAMED_COLOUR, "a1": f"Sprites/shape_sprite/named_{sprite_id}.png", "b1": True})
    ours = {r["a"] for r in rows}
    table["m_all"] = [r for r in table["m_all"] if r["a"] not in ours and not r["c"].startswith("named_")] + rows
    save(MASTER / "shape_sprite.json", table)


def task_rows():
    rows = []
    for m, (xs, ys, angles, scales) in enumerate(MISSIONS, start=1):
        for k, t in enumerate(task_ids(m)):
            rows.append({"a": t, "b": SHAPES[(m - 1) % 2][k], "c": xs, "d": ys, "e": angles, "f": scales})
    return rows


def vertex_source():
    # The ring is white round a coloured face; the collider is the handle's size the screen clamp keeps on screen.
    return {"name": "Source", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 0}, {"type": "BoxCollider2D", "m_size": [0.75, 0.75]},
        {"type": "CreateShapeShapeVertex", "m_sortingGroup": ref("Vertices/Source", "SortingGroup")}],
        "children": [
            {"name": "Ring", "scale": [0.62, 0.62, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/circle", "m_sortingOrder": 0}]},
            {"name": "Face", "scale": [0.48, 0.48, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/circle", "m_sortingOrder": 1}, {"type": "SetColorComponent"}]}]}


def line_source():
    return {"name": "Source", "active": False, "components": [
        {"type": "LineRenderer", "m_useWorldSpace": False, "m_startWidth": 0.12, "m_endWidth": 0.12, "m_numCapVertices": 4,
         "m_startColor": [1, 1, 1, 1], "m_endColor": [1, 1, 1, 1], "m_sortingOrder": -2}, {"type": "SetColorComponent"}]}


def template():
    controller = {"type": "CreateShape1Controller",
                  "m_shapeVertexSource": ref("Vertices/Source", "CreateShapeShapeVertex"),
                  "m_lineRendererSource": ref("Lines/Source", "LineRenderer"),
                  "m_shapeParent": ref("Shape"),
                  "m_shapeSpriteRenderer": ref("Shape/Sprite", "SpriteRenderer"),
                  "m_polygonCollider2D": ref("Shape/Sprite", "PolygonCollider2D"),
                  "m_colorTypes": COLOR_TYPES, "m_shapeVertexStartPosition": list(START)}
    # The handles, the lines and the picture's outline are compared in one space: the parents stand at
    # the origin, unturned and unscaled. The picture sorts below the handles, so a handle over it takes the press.
    return {"name": "CreateShape1", "components": [controller], "children": [
        {"name": "Shape", "children": [{"name": "Sprite", "components": [
            {"type": "SpriteRenderer", "m_sortingOrder": -3}, {"type": "PolygonCollider2D"}]}]},
        {"name": "Lines", "children": [line_source()]},
        {"name": "Vertices", "children": [vertex_source()]}]}


KIND = {
    "kind": "CreateShape1",
    "comment": "A picture of a triangular or square thing and three or four handles stacked on one point; the child drags them "
               "into a triangle or quadrilateral holding the whole picture. Judged at every release; nothing is a miss.",
    "template": "Work/Common/CreateShape/CreateShape1",
    "params": {},
    "tables": {"tasks": "WorkCreateShape1Master"},
    "title": {"values": ["name"], "cases": list(TITLES)},
}


def work_row():
    return {"id": WORK[0], "name": "CreateShape1Controller", "kind": "CreateShape1", "params": {}, "tables": {"tasks": TABLE},
            "title": {case: title(text) for case, text in TITLES.items()}}


def main():
    named_pictures()
    save(ROOT / "Resources" / f"{TABLE}.json",
         {"source": SOURCE + ": the tasks of create_shape_1 (ids 1-50): the shape, and the picture's candidate places, turns and scales",
          "m_all": task_rows()})
    write_template(TEMPLATES / "CreateShape1.template.json", "// The enclosing-shape screen: the picture with its outline collider, the lines "
                   "and the handles copied from the hidden Sources.\n// Written by scripts/thinking-works/shape-build-works.py.\n", template())
    write_kind_rows("chie_create_shape.json", "The enclosing-shape work: drag the handles into a shape that holds the picture.\n"
                    "Written by scripts/thinking-works/shape-build-works.py.", [KIND], [work_row()])
    write_work_rows([(WORK[0], WORK[0], None, *WORK[1:3], None, WORK[3])], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
