#!/usr/bin/env python3
"""Writes the fit works: a picture cut into a grid, some panels holes, and the child drags the missing pieces
from a tray that may also hold pieces still in the picture. fit_puzzle_2 cuts its own scenes
(scripts/picture-maker/fit_pictures.py); fit_sprite_1 cuts catalogue pictures and names the finished
picture; fit_wired_sprite_1 makes every piece of a catalogue picture a hole over the picture drawn as lines.
Their task and picture tables, the screens' templates (Resources/Work/Common/FitPuzzle/), the kind and rows
in Resources/Work/Rows/chie_fit.json, missions, catalogue rows, menu folder and title voices (pinned at their
numbers in fit-voices.json). A catalogue picture's bare pieces come from fit-bare-cells.json (measured by
fit-bare-cells.py from the rendered pictures). Run again after editing the lists below; then
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py
thinking-works runs them so).

    scripts/thinking-works/fit-works.py
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parent / "picture-maker"))
sys.dont_write_bytecode = True
import fit_pictures  # noqa: E402
from work_rows import MASTER, ROOT, Work, add_voices, header_voice, load, save, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/fit-works.py"
VOICES = HERE / "fit-voices.json"
FOLDER = "thinking_fit"
FOLDER_TITLE = "ピース\nはめ"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/FitPuzzle"
SEED = 40116

PUZZLE_WORK = Work("fit_puzzle_2", "fit_puzzle_2", None, "ピースで\nえを  つくろう", "あう  ピースを  はめて  えを  かんせいさせよう", None, 2)
PUZZLE_TABLES = {"tasks": "Master/work_wisdom_fit_puzzle_1", "patterns": "Master/work_wisdom_fit_puzzle_1_pattern"}
WIRED_WORK = Work("fit_wired_sprite_1", "fit_wired_sprite_1", None, "せんに\nピースを  はめよう", "せんの  えに  ピースを  ぜんぶ  はめて  えを  かんせいさせよう",
                  None, 2)
WIRED_TABLES = {"tasks": "Master/work_fit_wired_sprite_1", "patterns": "Master/work_fit_wired_sprite_1_pattern"}
SPRITE_WORK = Work("fit_sprite_1", "fit_sprite_1", None, "ピースを\nはめよう", "あう  ピースを  はめて  えを  かんせいさせよう", None, 2)
SPRITE_TABLES = {"tasks": "Master/work_fit_sprite_1", "patterns": "Master/work_fit_sprite_1_pattern"}
HOLE_TITLE = "「<style=em>?</style>」に  あう  ピースを  <style=em>はめて</style>  えを  かんせいさせてね"
# The title as spoken: the question mark is read as its name.
HOLE_VOICE = "はてなに  あう  ピースを  はめて  えを  かんせい  させてね"
LINE_TITLE = "<style=em>せん</style>に  あう  ピースを  <style=em>はめて</style>  えを  かんせいさせてね"
LINE_VOICE = "せんに  あう  ピースを  はめて  えを  かんせい  させてね"

# Per mission: (columns, rows, holes, decoys). Every mission draws its tasks from PICTURES_PER_MISSION pictures.
MISSIONS = [(2, 2, 1, 1), (2, 2, 2, 1), (2, 2, 2, 2), (3, 3, 1, 2), (3, 3, 2, 2), (3, 3, 3, 2), (3, 3, 3, 3), (3, 3, 4, 3),
                   (4, 4, 3, 3), (4, 4, 4, 4)]
PICTURES_PER_MISSION = 10
# The line picture's missions: every cell a hole, no decoys.
LINE_MISSIONS = [(2, 2, 4, 0)] * 4 + [(3, 3, 9, 0)] * 6
# The line material's key: the picture's near-black pixels are drawn filled, besides every edge.
LINE_KEY = {"r": 0.0, "g": 0.0, "b": 0.0, "a": 1.0}
LINE_THRESHOLD = 0.25

# Screen layout in world units: the picture (PICTURE units square, cut into its panels) at the left, the tray
# at the right.
PICTURE = 5.4
PICTURE_X, TRAY_X = -3.4, 4.4
# Tray columns and card spacing per cut: a piece is PICTURE / columns units wide, and the widest card frame
# (fit_puzzle_2's) one and a half pieces.
TRAYS = [{"Width": 2, "Height": 2, "Column": 2, "LayoutSpacing": [4.15, 4.15]},
         {"Width": 3, "Height": 3, "Column": 3, "LayoutSpacing": [2.8, 2.8]},
         {"Width": 4, "Height": 4, "Column": 3, "LayoutSpacing": [2.1, 2.1]}]
# The line screen's tray holds every piece, cards the size of their pieces.
LINE_TRAYS = [{"Width": 2, "Height": 2, "Column": 2, "LayoutSpacing": [3.0, 3.0]},
              {"Width": 3, "Height": 3, "Column": 3, "LayoutSpacing": [2.0, 2.0]}]
# A hole's drop target: a card's collider is a third larger than its piece (two thirds of a piece each side of
# its centre), so a target wider than two thirds of the smallest piece (4 x 4: 1.35) would also lie under a card
# held over the neighbouring hole.
HOLE_DROP = 0.8
INK = [0.23, 0.25, 0.29, 1]
HOLE = [0.86, 0.88, 0.92, 1]
CARD = [1, 0.97, 0.88, 1]




# The bare pieces of each catalogue picture by cut, measured from the rendered pictures by fit-bare-cells.py.
BARE = load(HERE / "fit-bare-cells.json")["pictures"]


def bare(picture, width, height):
    return BARE[picture][f"{width}x{height}"]


def pictures():
    """Catalogue pictures fit to cut: each has its outline and its name's voice, and no two share a name."""
    outlined = {p["path"] for p in load(ROOT / "Resources/Pictures/manifest.json")["pictures"] if p.get("outline")}
    seen, ids = set(), []
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        if f"common_sprite/id{row['a']}" in outlined and row.get("m") and row["c"] not in seen:
            seen.add(row["c"])
            ids.append(row["a"])
    return ids


def tables(rng, candidates, row, missions=None):
    """Picture rows and task rows: each mission its own cut of PICTURES_PER_MISSION pictures drawn from
    candidates(width, height, holes); row(picture, width, height) gives a picture row's columns after its id."""
    pattern_rows, task_rows = [], []
    for m, (width, height, holes, decoys) in enumerate(missions or MISSIONS, start=1):
        chosen = rng.sample(candidates(width, height, holes), PICTURES_PER_MISSION)
        first = len(pattern_rows) + 1
        for picture in chosen:
            pattern_rows.append({"a": len(pattern_rows) + 1, **row(picture, width, height)})
        pattern_ids = list(range(first, len(pattern_rows) + 1))
        for t in task_ids(m):
            task_rows.append({"a": t, "b": pattern_ids, "c": holes, "d": decoys})
    return pattern_rows, task_rows


NO_COLOUR = {"r": 0, "g": 0, "b": 0, "a": 0}


def sprite_picture(picture, width, height):
    # A bare piece is never a hole: it would look like any other bare piece on the tray.
    return {"b": "", "c": picture, "d": width, "e": height, "f": bare(picture, width, height), "g": NO_COLOUR, "h": 0.0, "i": NO_COLOUR}


def sprite_candidates(width, height, holes):
    return [p for p in pictures() if width * height - len(bare(p, width, height)) >= holes]


def line_candidates(width, height, holes):
    # Every piece is on the tray: at most one of them bare.
    return [p for p in pictures() if len(bare(p, width, height)) <= 1]


def line_picture(picture, width, height):
    # Every cell is a hole: no cell is kept.
    return {"b": "", "c": picture, "d": width, "e": height, "f": [], "g": LINE_KEY, "h": LINE_THRESHOLD,
            "i": dict(zip("rgba", INK))}


def own_picture(index, width, height):
    # Pieces of bare sky look alike, so none is made a hole.
    return {"b": fit_pictures.path(index) + ".png", "c": "", "d": width, "e": height, "f": fit_pictures.bare_cells(index, width, height),
            "g": NO_COLOUR, "h": 0.0, "i": NO_COLOUR}


def panel_source(lines):
    """A panel: its piece, or the hole that takes the drop; on the line screen a faint plate with the lines
    drawn over it, else a plate with a question mark."""
    base = "Picture/PanelSource"
    mark = [] if lines else [{"name": "Mark", "components": [
        {"type": "TextMesh", "m_text": "?", "m_font": "NotoSansCJK-Bold", "m_fontSize": 6, "m_color": INK,
         "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
         "m_rectSize": [1.2, 1.2], "m_sortingOrder": 2}]}]
    return {"name": "PanelSource", "active": False, "components": [
        {"type": "FitSpritePanel", "m_visibleBase": ref(f"{base}/Visible"), "m_invisibleBase": ref(f"{base}/Invisible"),
         "m_spriteRenderer": ref(f"{base}/Visible/Piece", "SpriteRenderer")}],
        "children": [
            {"name": "Visible", "children": [{"name": "Piece", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3 if lines else 1}]}]},
            {"name": "Invisible", "active": False, "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.3, 1.3],
                 "m_color": HOLE[:3] + [0.45] if lines else HOLE, "m_sortingOrder": 1},
                {"type": "SetSizeComponent"},
                {"type": "BoxCollider2D", "m_size": [HOLE_DROP, HOLE_DROP]},
                {"type": "DropComponent"}],
             "children": mark}]}


def screen_template(lines):
    """The fit screen; lines: the line screen, the whole picture drawn as lines under its holes."""
    controller = {"type": "FitPuzzleController",
                  "m_nameText": ref("Picture/Name", "TextMesh"),
                  **({"m_materialSource": "Work/Common/PictureMaze/WiredLines", "m_spriteRenderer": ref("Picture/Lines", "SpriteRenderer")}
                     if lines else {}),
                  "m_spritePanelSource": ref("Picture/PanelSource", "FitSpritePanel"),
                  "m_spriteCardSource": ref("Tray/Card", "DraggableSpriteCard"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_tweenSpriteCorrect": ref("Picture", "TweenSpriteCorrect"),
                  "m_tweenCheckmark": ref("Picture/Checkmark", "TweenCheckmark"),
                  "m_frameSpriteRenderers": [ref("Tray/Card/Frame", "SpriteRenderer")],
                  "m_spritePanelLayoutSpacing": PICTURE,
                  "m_layoutDatas": LINE_TRAYS if lines else TRAYS,
                  "m_defaultTextureSize": round(PICTURE * 100)}
    card = {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "Card", "active": False,
            "children": [{"name": "Frame", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2, 2], "m_color": CARD,
                 "m_sortingOrder": 19},
                {"type": "SetSizeComponent"},
                {"type": "TweenFadeOutOneShot"}]}]}
    name = {"name": "Name", "position": [0, -PICTURE / 2 - 0.6, 0], "components": [
        {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 5.5, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [5.4, 1.0], "m_sortingOrder": 40},
        {"type": "TweenTextInOut"}]}
    checkmark = {"name": "Checkmark", "position": [PICTURE / 2, -PICTURE / 2, 0], "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}
    board = {"name": "Board", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [PICTURE + 0.4, PICTURE + 0.4],
         "m_color": [1, 1, 1, 0.9], "m_sortingOrder": 0}]}
    drawing = [{"name": "Lines", "components": [{"type": "SpriteRenderer", "m_drawMode": "Sliced", "m_size": [PICTURE, PICTURE],
                                                 "m_sortingOrder": 2}]}] if lines else []
    return {"name": "FitPuzzle", "components": [controller], "children": [
        {"name": "Picture", "position": [PICTURE_X, 0.2, 0], "components": [{"type": "TweenSpriteCorrect"}],
         "children": [board, *drawing, panel_source(lines), name, checkmark]},
        {"name": "Tray", "position": [TRAY_X, 0.0, 0], "children": [card]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


KIND = {
    "kind": "FitPuzzle",
    "comment": "A picture cut into a grid, some panels holes; the child drags each missing piece from a tray that may also hold pieces "
               "still in the picture. A piece on another hole is a miss; the last piece finishes the picture.",
    "template": "Work/Common/FitPuzzle/FitPuzzle_{board}",
    "params": {
        "board": {"type": "choice", "choices": ["holes", "lines"],
                  "comment": "holes: some cells holes, the tray also holding decoys; lines: every cell a hole over the whole picture drawn "
                             "as lines, no decoys, the hint from the first card"},
        "picture": {"type": "choice", "choices": ["own", "catalogue"],
                    "comment": "the picture row's own picture, or a catalogue picture, named and read out once finished"},
        "frame_factor": {"type": "float", "min": 0.5, "max": 2.0, "comment": "the card frames' size, in pieces"},
        "shadow_piece": {"type": "bool", "comment": "a held card's shadow shows its piece"},
        "keep_offset": {"type": "bool", "comment": "a held card keeps where the finger took it"},
        "fit_to_piece": {"type": "bool", "comment": "cards and holes are sized to the piece"},
        "hint": {"type": "choice", "choices": ["task_one", "first_task"],
                 "comment": "the hand hint: every task whose id is 1, or the first task of the first mission only"},
    },
    "tables": {"tasks": "WorkFitPuzzleMaster", "patterns": "WorkFitPuzzlePatternMaster"},
    "title": {"values": []},
}


def puzzle_row():
    return {"id": PUZZLE_WORK.work_id, "name": "FitPuzzle2Controller", "kind": "FitPuzzle",
            "params": {"board": "holes", "picture": "own", "frame_factor": 1.5, "shadow_piece": True, "keep_offset": False, "fit_to_piece": False,
                       "hint": "task_one"},
            "tables": dict(PUZZLE_TABLES), "title": title(HOLE_TITLE, header_voice(HOLE_VOICE))}


def sprite_row():
    return {"id": SPRITE_WORK.work_id, "name": "FitSprite1Controller", "kind": "FitPuzzle",
            "params": {"board": "holes", "picture": "catalogue", "frame_factor": 0.75, "shadow_piece": False, "keep_offset": True, "fit_to_piece": True,
                       "hint": "first_task"},
            "tables": dict(SPRITE_TABLES), "title": title(HOLE_TITLE, header_voice(HOLE_VOICE))}


def wired_row():
    return {"id": WIRED_WORK.work_id, "name": "FitWiredSprite1Controller", "kind": "FitPuzzle",
            "params": {"board": "lines", "picture": "catalogue", "frame_factor": 0.75, "shadow_piece": True, "keep_offset": True,
                       "fit_to_piece": True, "hint": "first_task"},
            "tables": dict(WIRED_TABLES), "title": title(LINE_TITLE, header_voice(LINE_VOICE))}


def main():
    add_voices(load(VOICES), replace=False)
    rng = random.Random(SEED)
    for work, names, (pattern_rows, task_rows), what in [
            (SPRITE_WORK, SPRITE_TABLES, tables(rng, sprite_candidates, sprite_picture), "the catalogue picture and its cut"),
            (PUZZLE_WORK, PUZZLE_TABLES, tables(rng, lambda *_: list(range(len(fit_pictures.SUBJECTS))), own_picture), "the scene's path and its cut"),
            (WIRED_WORK, WIRED_TABLES, tables(rng, line_candidates, line_picture, LINE_MISSIONS),
             "the catalogue picture, its cut and the line drawing's key colour, threshold and ink")]:
        save(ROOT / "Resources" / f"{names['patterns']}.json",
             {"source": SOURCE + f": the pictures of {work.work_id}, ten a mission: {what}", "m_all": pattern_rows})
        save(ROOT / "Resources" / f"{names['tasks']}.json",
             {"source": SOURCE + f": the tasks of {work.work_id} (ids 1-50): the pictures, holes and decoy cards of each", "m_all": task_rows})
    for board, lines in [("holes", False), ("lines", True)]:
        write_template(TEMPLATES / f"FitPuzzle_{board}.template.json",
                       "// The fit screen: the picture's panels copied from the hidden PanelSource at the left (a hole "
                       + ("a faint plate over the whole picture drawn as lines" if lines else "shows a question mark")
                       + " and takes the drop), the tray of piece cards at the right, the finished picture's name under it.\n"
                       "// Written by scripts/thinking-works/fit-works.py.\n", screen_template(lines))
    write_kind_rows("chie_fit.json", "The fit works: drag the missing pieces into a cut picture's holes.\n"
                    "Written by scripts/thinking-works/fit-works.py.", [KIND], [puzzle_row(), sprite_row(), wired_row()])
    write_work_rows([PUZZLE_WORK, SPRITE_WORK, WIRED_WORK], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
