#!/usr/bin/env python3
"""Writes the scratch-to-find work: a catalogue picture hidden under a grid of 19 by 9 coloured squares, each
square the finger rubs disappearing until nothing covers the picture. Its template
(Resources/Work/Common/Scratch/), its kind and row in Resources/Work/Rows/chie_scratch.json, missions,
catalogue row and its place in the picture folder. The title names the picture and has no voice. Run again
after editing the values below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/scratch-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, script_module, title, write_kind_rows, write_template, write_work_rows  # noqa: E402

TEMPLATES = ROOT / "Resources/Work/Common/Scratch"
OUTLINE = script_module(HERE / "outline-works.py")
ref = OUTLINE.ref
# The picture folder of the thinking works (scripts/thinking-works/add-works.py writes it first).
FOLDER = "thinking_pictures"
FOLDER_TITLE = "えを  よく\nみよう"
CATEGORY = "かたち"
WORK = ("wisdom_scratch_1", "こすって\nみつけよう", "いろの  しかくを  ゆびで  こすって  かくれた  えを  みつけよう", 1)
TITLE = "ゆびで  <style=em>なぞって</style>  {name}を  みつけてね"
# Square pitch in world units: 19 columns and 9 rows fill the work area under the title.
SPACING = 0.88
# The square picture is 1.45 units of rounded corners; drawn a little larger than the pitch, neighbours
# overlap so no gap shows the picture, and the collider keeps the whole pitch so a finger moving from
# square to square always enters the next one.
FILL = "Work/Common/DrawSquare/fill"
FILL_SIZE = 1.45
SQUARE_SCALE = round(SPACING * 1.2 / FILL_SIZE, 4)
GRID_Y = 0.0


def template():
    square = "Grid/SquareSource"
    picture = "Grid/Picture"
    controller = {"type": "WisdomScratch1Controller", "m_colorSquareSource": ref(square, "WisdomScratch1ColorSquare"),
                  "m_correctSprite": ref(picture, "WisdomScratch1CorrectSprite"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_layoutSpacing": SPACING}
    pitch = round(SPACING / SQUARE_SCALE, 4)
    square_source = {"name": "SquareSource", "active": False, "scale": [SQUARE_SCALE, SQUARE_SCALE, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": FILL, "m_color": [1, 1, 1, 1], "m_sortingOrder": 5},
        {"type": "BoxCollider2D", "m_size": [pitch] * 2}, {"type": "DrawSquareComponent"},
        {"type": "WisdomScratch1ColorSquare", "m_drawSquareComponent": ref(square, "DrawSquareComponent"),
         "m_colorSpriteRenderer": ref(square, "SpriteRenderer")}]}
    # The picture lies behind the squares, so a finger on a square never lands on the picture's outline.
    picture_node = {"name": "Picture", "position": [0, 0, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 1}, {"type": "PolygonCollider2D", "m_isTrigger": True},
        {"type": "WisdomScratch1CorrectSprite", "m_spriteRenderer": ref(picture, "SpriteRenderer"),
         "m_polygonCollider2D": ref(picture, "PolygonCollider2D")},
        {"type": "TweenSpriteCorrect"}]}
    return {"name": "WisdomScratch1", "components": [controller], "children": [
        {"name": "Grid", "position": [0, GRID_Y, 0], "children": [picture_node, square_source]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


KIND = {
    "kind": "WisdomScratch1",
    "comment": "A catalogue picture hidden under a grid of coloured squares; each square the finger rubs disappears and the task "
               "is solved once no square covers the picture. There is no wrong answer.",
    "template": "Work/Common/Scratch/WisdomScratch1",
    "params": {},
    "tables": {},
    "title": {"values": ["name"]},
}


def row():
    return {"id": WORK[0], "name": "WisdomScratch1Controller", "kind": "WisdomScratch1", "params": {}, "tables": {}, "title": title(TITLE)}


def main():
    write_template(TEMPLATES / "WisdomScratch1.template.json", "// The scratch-to-find screen in world units: the hidden picture behind "
                   "the hidden SquareSource, which is copied 19 x 9 times over it.\n// Written by scripts/thinking-works/scratch-works.py.\n",
                   template())
    write_kind_rows("chie_scratch.json", "The scratch-to-find work: a picture found by rubbing away the squares over it.\n"
                    "Written by scripts/thinking-works/scratch-works.py.", [KIND], [row()])
    write_work_rows([(WORK[0], WORK[0], None, *WORK[1:3], None, WORK[3])], CATEGORY, FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
