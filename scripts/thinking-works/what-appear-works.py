#!/usr/bin/env python3
"""Writes the emerging-picture works: what_appear_1 (the picture sharpens out of a mosaic) and what_appear_2
(the squares over the picture vanish one by one); the child taps the button of the picture that emerges.
Both read one task table type (WorkWhatAppear1Master: grade, buttons, squares a side, white squares) and one
table of picture sets by grade (work_what_appear_1_pattern), drawn here from the picture catalogue: grade 1
mixes things of different kinds, grade 2 holds one kind each, grade 3 one kind of things that look much
alike. Writes the tables, the two templates (Resources/Work/WhatAppear<n>; the mosaic material is the
appearing-picture work's), the kinds and rows in Resources/Work/Rows/chie_what_appear.json, missions,
catalogue rows, menu folder and the title voice (pinned at its number in what-appear-voices.json).
scripts/generate.py thinking-works runs it.

    scripts/thinking-works/what-appear-works.py
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, KindWork, load, save, task_ids, write_kind_rows, write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/what-appear-works.py"
VOICES = load(HERE / "what-appear-voices.json")
TITLE_VOICE = "work_title/233_work_title"
ROWS_FILE = "chie_what_appear.json"
FOLDER = "thinking_what_appear"
FOLDER_TITLE = "なにが\nでてくるかな"
CATEGORY = "かたち"
MOSAIC = "Work/AppearIllustration1Mosaic"

CATALOGUE = load(MASTER / "common_sprite.json")["m_all"]
# Kinds (sub-categories of the catalogue) whose things share outline and colour (fruit, vegetables, animals,
# vehicles, sweets, meals), and the rest.
LOOK_ALIKE_KINDS = [6, 7, 1, 10, 8, 9]
OTHER_KINDS = [2, 3, 4, 5, 11, 12, 13, 14]
PER_KIND = 6
MIXED_SETS = 12
MIXED_SIZE = 6
# The sets' pictures are the catalogue's things drawn again under Sprites/what_appear/ (the picture maker reads
# pictures() below), named by their catalogue id.
DIRECTORY = "what_appear"


def catalogue_drawings():
    """Each catalogue id's drawing as the picture maker takes it (an emoji, or a drawing of its own), by the
    catalogue's lines; a thing whose line names another is left out."""
    sys.path.insert(0, str(ROOT / "scripts/picture-maker"))
    from catalogue import ROWS  # noqa: E402
    names = {p["a"]: p["c"] for p in CATALOGUE}
    out = {}
    for n, row in enumerate(ROWS, start=1):
        if names.get(str(n)) == row[1]:
            out[str(n)] = row[0] if isinstance(row[0], dict) else {"emoji": row[0]}
    return out


def chosen():
    """The pictures of each kind, PER_KIND of them in a seeded draw, as catalogue rows."""
    rng = random.Random(233)
    drawn = catalogue_drawings()
    return {k: rng.sample([p for p in CATALOGUE if k in p["i"] and p["a"] in drawn], PER_KIND) for k in OTHER_KINDS + LOOK_ALIKE_KINDS}


def entry(picture):
    return f"{DIRECTORY}/id{picture['a']}"


def pattern_rows():
    rng = random.Random(2330)
    kinds = chosen()
    rows = []
    for _ in range(MIXED_SETS):
        rows.append({"b": 1, "c": [entry(rng.choice(kinds[k])) for k in rng.sample(sorted(kinds), MIXED_SIZE)]})
    rows += [{"b": 2, "c": [entry(p) for p in kinds[k]]} for k in OTHER_KINDS]
    rows += [{"b": 3, "c": [entry(p) for p in kinds[k]]} for k in LOOK_ALIKE_KINDS]
    return [{"a": i, **r} for i, r in enumerate(rows, start=1)]


def pictures():
    """Manifest entries of the sets' pictures: each catalogue thing's own drawing, under Sprites/what_appear/."""
    drawings = catalogue_drawings()
    seen = {}
    for pictures_of_kind in chosen().values():
        for p in pictures_of_kind:
            seen[p["a"]] = {"path": f"Sprites/{entry(p)}", **drawings[p["a"]]}
    return [seen[k] for k in sorted(seen, key=int)]


# Per mission: (grade, buttons, squares a side). White squares on every second mission.
MISSIONS = [(1, 2, 3), (1, 2, 3), (1, 3, 4), (2, 3, 4), (2, 3, 5), (2, 3, 5), (2, 4, 6), (3, 4, 6), (3, 4, 8), (3, 4, 8)]


def tasks(squares):
    return [{"a": t, "b": grade, "c": choices, "d": size if squares else 1, "e": squares and m % 2 == 0}
            for m, (grade, choices, size) in enumerate(MISSIONS, start=1) for t in task_ids(m)]


def panel(size, color, order, sprite="UI/Common/rounded_panel"):
    return {"type": "SpriteRenderer", "m_sprite": sprite, "m_drawMode": "Sliced", "m_size": size, "m_color": color, "m_sortingOrder": order}


def button():
    path = "Choices/Choice"
    return {"name": "Choice", "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": {"node": path, "component": "SpriteButton"},
         "m_scaleBase": {"node": f"{path}/ScaleBase"}},
        {"type": "SpriteButton", "m_text": {"node": f"{path}/Label", "component": "Text_TextRuby"},
         "m_spriteRenderer": {"node": f"{path}/ScaleBase/Picture", "component": "SpriteRenderer"},
         "m_button": {"node": path, "component": "ButtonEvent"}},
        {"type": "BoxCollider2D", "m_size": [3.0, 3.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "Plate", "components": [panel([3.0, 3.0], [0.93, 0.95, 0.98, 1], 0)]},
            {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}],
             "children": [{"name": "Picture", "scale": [1.1, 1.1, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]}]},
            {"name": "Label", "position": [0, 1.25, 0], "components": [
                {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 4.0, "m_color": [0.22, 0.18, 0.27, 1],
                 "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.0, 0.7],
                 "m_sortingOrder": 6},
                {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]},
            {"name": "Checkmark", "active": False, "position": [1.0, -1.0, 0], "scale": [0.45, 0.45, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                            {"type": "TweenCheckmark"}]}]}


SHARED = {"m_spriteButtonSource": {"node": "Choices/Choice", "component": "SpriteButtonWithCheckmark"}, "m_layoutSpacing": 3.4,
          "m_maxColumnRowData": {"column": 2, "row": 2}, "m_excludeLayoutNames": ["4_2_2_a1", "4_2_2_a2"]}
CHOICES = {"name": "Choices", "position": [4.2, -0.3, 0], "children": [button()]}
FRAME = {"name": "Frame", "components": [panel([6.2, 6.2], [1, 0.97, 0.9, 1], -1)]}


def mosaic_template():
    return {"name": "WhatAppear1", "components": [
        {"type": "WhatAppear1Controller", **SHARED, "m_mosaicMaterialSource": MOSAIC,
         "m_mosaicSpriteRenderer": {"node": "Picture/Mosaic", "component": "SpriteRenderer"},
         "m_defaultSpriteRenderer": {"node": "Picture/Default", "component": "SpriteRenderer"},
         "m_mosaicPixelSizes": [64, 40, 24, 14, 8, 1], "m_mosaicDuration": 2.0, "m_correctMosaicDuration": 0.25}],
        "children": [
            {"name": "Picture", "position": [-4.4, -0.3, 0], "children": [
                FRAME,
                {"name": "Mosaic", "scale": [2.4, 2.4, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}, {"type": "TweenSpriteCorrect"}]},
                {"name": "Default", "active": False, "scale": [2.4, 2.4, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}, {"type": "TweenSpriteCorrect"}]}]},
            CHOICES]}


def squares_template():
    return {"name": "WhatAppear2", "components": [
        {"type": "WhatAppear2Controller", **SHARED,
         "m_hiddenSpriteRenderer": {"node": "Picture/Hidden", "component": "SpriteRenderer"},
         "m_blackParent": {"node": "Picture/Squares"},
         "m_blackSpriteRendererSource": {"node": "Picture/Squares/Square", "component": "SpriteRenderer"},
         "m_blackDuration": 12.0, "m_correctBlackDuration": 1.0}],
        "children": [
            {"name": "Picture", "position": [-4.4, -0.3, 0], "children": [
                FRAME,
                {"name": "Hidden", "scale": [2.4, 2.4, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}, {"type": "TweenSpriteCorrect"}]},
                # A square is one unit; the controller scales the grid to the picture's width.
                {"name": "Squares", "children": [
                    {"name": "Square", "active": False, "components": [panel([1.02, 1.02], [0, 0, 0, 1], 2, "UI/Common/white")]}]}]},
            CHOICES]}


TITLE = {"text": "どれが  <style=em>でてくる</style>かな？", "voices": [f"{TITLE_VOICE}.ogg"]}
TABLES = {"tasks": "WorkWhatAppear1Master", "patterns": "WorkWhatAppear1PatternMaster"}
KINDS = [
    {"kind": "WhatAppear1", "comment": "A picture that sharpens out of a coarse mosaic beside picture buttons; the child taps the one that emerges.",
     "template": "Work/WhatAppear1", "tables": TABLES},
    {"kind": "WhatAppear2", "comment": "A picture under a grid of black or white squares that vanish one by one beside picture buttons; the child "
                                       "taps the one that emerges.",
     "template": "Work/WhatAppear2", "tables": TABLES},
]

# Each the row of its own kind, its id the work's.
WORKS = [
    KindWork("what_appear_1", "WhatAppear1", "でてくる  えは\nどれかな", "もざいくが  だんだん  はっきりして  でてくる  えを  えらぼう", None, 1,
             pattern_id="what_appear_1"),
    KindWork("what_appear_2", "WhatAppear2", "かくれた  えは\nどれかな", "しかくが  ひとつずつ  きえて  でてくる  えを  えらぼう", None, 2,
             pattern_id="what_appear_2"),
]


def main():
    save(MASTER / "work_what_appear_1_pattern.json", {"source": SOURCE + ": the picture sets by grade, from the picture catalogue",
                                                     "m_all": pattern_rows()})
    for work_id, squares in (("what_appear_1", False), ("what_appear_2", True)):
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): grade, buttons, squares a side, white",
                                               "m_all": tasks(squares)})
    write_template(ROOT / "Resources/Work/WhatAppear1.template.json",
                   "// An emerging-picture task, written for this app (work area about 19 by 9 units): the picture drawn through a copy of\n"
                   "// the mosaic material at the left (its clear copy hidden under it until the mosaic ends), the model of a picture\n"
                   "// button copied to a layout of up to 2 by 2 at the right.\n"
                   "// Written by scripts/thinking-works/what-appear-works.py.\n", mosaic_template())
    write_template(ROOT / "Resources/Work/WhatAppear2.template.json",
                   "// An emerging-picture task, written for this app: the picture at the left under the model square the controller\n"
                   "// copies into a grid over it, the model of a picture button copied to a layout of up to 2 by 2 at the right.\n"
                   "// Written by scripts/thinking-works/what-appear-works.py.\n", squares_template())
    rows = [{"id": w.row_id, "name": f"{w.kind}Controller", "kind": w.kind,
             "tables": {"tasks": f"Master/work_{w.work_id}", "patterns": "Master/work_what_appear_1_pattern"}, "title": TITLE} for w in WORKS]
    write_kind_rows(ROWS_FILE, "The works in which a picture emerges and the child names it.\n"
                    "Written by scripts/thinking-works/what-appear-works.py.", KINDS, rows)
    write_work_rows([w.work() for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE, extra_voices=VOICES)


if __name__ == "__main__":
    main()
