#!/usr/bin/env python3
"""Writes the two tile puzzles, rows of one kind (TilePuzzle, the row's "move"): a picture cut by the app
into a grid of tiles beside the whole picture. rotate_puzzle_1 turns the tapped tile a quarter turn; some
tiles start turned. switch_puzzle_1 swaps two tapped tiles; some start in each other's cells.
Writes both works' task and picture tables (Resources/Master/work_rotate_puzzle_1*.json,
work_switch_puzzle_1*.json), the two screens (Resources/Work/Common/TilePuzzle/rotate and swap), the kind and
rows (Resources/Work/Rows/chie_tile_puzzle.json), missions, catalogue, folder and title voices, the header
voices pinned at their numbers in tile-voices.json. The pictures (tile_pictures, drawn by make-catalogue.py)
are scenes of this project: a thing in the middle and one in each corner on a sky that pales downward, so
that every tile of a 2 x 2, 3 x 2 or 3 x 3 cut shows something of its own and which way is up.

    scripts/thinking-works/tile-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, Work, add_voices, header_voice, load, save, spoken, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

HERE = Path(__file__).resolve().parent
VOICES = HERE / "tile-voices.json"
SOURCE = "written for this project by scripts/thinking-works/tile-works.py"
SCREENS = ROOT / "Resources/Work/Common/TilePuzzle"
FOLDER = "thinking_tile_puzzle"
FOLDER_TITLE = "タイル\nパズル"
ROTATE = Work("rotate_puzzle_1", "rotate_puzzle_1", None, "くるくる\nパズル",
              "タイルを  タッチして  まわし  みほんと  おなじ  えに  しよう", None, 2)
SWAP = Work("switch_puzzle_1", "switch_puzzle_1", None, "いれかえ\nパズル",
            "ふたつの  タイルを  タッチして  いれかえ  みほんと  おなじ  えに  しよう", None, 2)
ROTATE_TITLE = "みほんと  <style=em>おなじ</style>に  なるように\nえを  <style=em>かいてん</style>させてね"
SWAP_TITLE = "みほんと  <style=em>おなじ</style>に  なるように\nえを  <style=em>いれかえてね</style>"

# The pictures: PICTURE_PIXELS square at 100 pixels a unit, the board's extent (2 x LAYOUT_SPACING).
PICTURE_DIR = "Work/TilePuzzle/Pictures"
# A tile's frame and the mark of a first tile: a thin white ring, tinted by its renderer.
FRAME_PICTURE = "Work/TilePuzzle/tile_frame"
PICTURE_PIXELS = 600
LAYOUT_SPACING = 3.0
# By grade: (middle things, corner things). Grade 1 big animals, grade 2 vehicles, grade 3 foods; the
# corner things differ by picture so no two tiles of one board look alike.
GRADES = {
    1: (["🐕", "🐈", "🐰", "🐼", "🐘", "🦁", "🐻", "🐸"], ["☀", "🌳", "🌷", "🍄"]),
    2: (["🚗", "🚌", "🚒", "🚂", "🚀", "⛵", "🚲", "🚜"], ["☁", "🌈", "🌼", "🏠"]),
    3: (["🍎", "🍓", "🍉", "🍌", "🍇", "🍰", "🍦", "🎂"], ["⭐", "🎈", "🌸", "🎁"]),
}
SKIES = [("#6cc3f2", "#e6f6ff"), ("#ffb6c8", "#fff3e6"), ("#8fd9a8", "#f2fff2"), ("#ffd36b", "#fff9e0"), ("#b9a7f5", "#f5f0ff")]
# Corners: top-left, top-right, bottom-left, bottom-right, as shares of the picture (y down).
CORNERS = [(0.17, 0.17), (0.83, 0.17), (0.17, 0.83), (0.83, 0.83)]

# Turning, by mission: tiles across (and down), how many tiles start turned, the quarter turns a turned
# tile needs, the grades.
ROTATE_MISSIONS = [(2, [1], [1, 2, 3], [1]), (2, [2], [1, 2, 3], [1]), (2, [2, 3], [1, 2, 3], [1]), (2, [3, 4], [1, 2, 3], [2]),
                   (3, [2], [1, 2, 3], [2]), (3, [3], [1, 2, 3], [2]), (3, [3, 4], [1, 2, 3], [2, 3]), (3, [4, 5], [1, 2, 3], [3]),
                   (3, [5, 6], [1, 2, 3], [3]), (3, [6, 7], [1, 2, 3], [3])]
# Swapping, by mission: tiles across and down, the scramble swaps, the grades.
SWAP_MISSIONS = [(2, 2, [1], [1]), (2, 2, [2], [1]), (3, 2, [1, 2], [1]), (3, 2, [2, 3], [2]), (3, 3, [2], [2]), (3, 3, [2, 3], [2]),
                 (3, 3, [3], [2, 3]), (3, 3, [3, 4], [3]), (3, 3, [4, 5], [3]), (3, 3, [5, 6], [3])]
# Unsolving moves after which the retry button pops in.
ROTATE_RETRY = 10
SWAP_RETRY = 5

INK = [0.22, 0.18, 0.27, 1]
BUTTON_FACE = [1.0, 0.93, 0.62, 1]
BOARD = [1.0, 1.0, 1.0, 0.95]
TILE_LINE = [1.0, 1.0, 1.0, 0.9]
FRAME = [1.0, 0.55, 0.1, 1.0]
BOARD_AT = (-2.6, -0.7)
SAMPLE_AT = (5.6, 0.9)
SAMPLE_SCALE = 0.45
RETRY_AT = (5.6, -2.9)


def pictures():
    """(pattern id, grade, path) of every picture, grade by grade."""
    out = []
    for grade, (middles, _) in GRADES.items():
        for k in range(len(middles)):
            out.append((len(out) + 1, grade, f"{PICTURE_DIR}/tile_{grade}_{k + 1:02d}"))
    return out


def tile_pictures():
    """The manifest entries of the pictures (make-catalogue.py)."""
    entries = [{"path": FRAME_PICTURE, "shape": "panel", "color": "#ffffff", "line": 0.035}]
    for _, grade, path in pictures():
        middles, corners = GRADES[grade]
        k = int(path.rsplit("_", 1)[1]) - 1
        top, bottom = SKIES[(k + grade) % len(SKIES)]
        # Each picture turns its corner things round by one, so pictures of a grade differ in the corners too.
        turned = corners[k % len(corners):] + corners[:k % len(corners)]
        layers = [{"emoji": e, "at": list(at), "size": [0.26, 0.26]} for e, at in zip(turned, CORNERS)]
        layers.append({"emoji": middles[k], "at": [0.5, 0.52], "size": [0.62, 0.62]})
        entries.append({"path": path, "shape": "stage", "part": "sky", "top": top, "bottom": bottom, "width": PICTURE_PIXELS,
                        "height": PICTURE_PIXELS, "layers": layers})
    return entries


def picture_rows():
    return [{"a": pid, "b": grade, "c": path + ".png"} for pid, grade, path in pictures()]


def rotate_rows():
    return [{"a": t, "b": turned, "c": taps, "d": size, "e": size, "f": 0, "g": grades}
            for m, (size, turned, taps, grades) in enumerate(ROTATE_MISSIONS, start=1) for t in task_ids(m)]


def swap_rows():
    return [{"a": t, "b": swaps, "c": columns, "d": rows, "e": 0, "f": grades}
            for m, (columns, rows, swaps, grades) in enumerate(SWAP_MISSIONS, start=1) for t in task_ids(m)]


def sprite(path, order, color=None, **extra):
    out = {"type": "SpriteRenderer", "m_sortingOrder": order}
    if path:
        out["m_sprite"] = path
    if color:
        out["m_color"] = list(color)
    out.update(extra)
    return out


def screen(move):
    """The screen of one move: the board with its tile template, the sample, the retry button and the
    checkmark (and for swapping the frame that marks the first tile)."""
    name = "Rotate" if move == "rotate" else "Swap"
    tile = "Board/Tiles/TileSource"
    source = {"name": "TileSource", "active": False, "components": [
        {"type": "TilePuzzleSpriteButton", "m_spriteRenderer": ref(f"{tile}/Piece", "SpriteRenderer"),
         "m_borderSpriteRenderer": ref(f"{tile}/Border", "SpriteRenderer"), "m_boxCollider2D": ref(tile, "BoxCollider2D"),
         "m_button": ref(tile, "ButtonEvent"), "m_sortingGroup": ref(tile, "SortingGroup")},
        {"type": "SortingGroup", "m_sortingOrder": 0}, {"type": "BoxCollider2D", "m_size": [1, 1]}, {"type": "ButtonEvent"}],
        "children": [{"name": "Piece", "components": [sprite(None, 1)]},
                     # The frames fade when the board is solved, leaving the whole picture.
                     {"name": "Border", "components": [sprite(FRAME_PICTURE, 2, TILE_LINE, m_drawMode="Sliced", m_size=[1, 1]),
                                                       {"type": "TweenFadeOutOneShot"}]}]}
    board_children = [
        {"name": "Plate", "components": [sprite("UI/Common/rounded_panel", -2, BOARD, m_drawMode="Sliced",
                                                m_size=[2 * LAYOUT_SPACING + 0.4, 2 * LAYOUT_SPACING + 0.4])]},
        {"name": "Tiles", "children": [source]}]
    fields = {"m_sampleSpriteRenderer": ref("Sample/Picture", "SpriteRenderer"), "m_selectedFrame": None,
              "m_spriteButtonSource": ref(tile, "TilePuzzleSpriteButton"), "m_boxCollider2D": ref("Board", "BoxCollider2D"),
              "m_tweenSpriteCorrect": ref("Board", "TweenSpriteCorrect"), "m_retryButton": ref("Retry", "ButtonEvent"),
              "m_tweenCheckmark": ref("Board/Checkmark", "TweenCheckmark"), "m_layoutSpacing": LAYOUT_SPACING,
              "m_retryButtonCount": ROTATE_RETRY if move == "rotate" else SWAP_RETRY}
    if move == "swap":
        board_children.append({"name": "SelectedFrame", "active": False, "components": [
            sprite(FRAME_PICTURE, 20, FRAME, m_drawMode="Sliced", m_size=[1, 1])]})
        fields["m_selectedFrame"] = ref("Board/SelectedFrame", "SpriteRenderer")
    else:
        del fields["m_selectedFrame"]
    board_children.append({"name": "Checkmark", "position": [LAYOUT_SPACING - 0.6, -LAYOUT_SPACING + 0.6, 0], "scale": [0.9, 0.9, 1],
                           "components": [sprite("Work/Common/Checkmark/checkmark", 30), {"type": "TweenCheckmark"}]})
    board = {"name": "Board", "position": [BOARD_AT[0], BOARD_AT[1], 0], "components": [
        {"type": "BoxCollider2D", "enabled": False, "m_size": [LAYOUT_SPACING, LAYOUT_SPACING]}, {"type": "TweenSpriteCorrect"}],
        "children": board_children}
    sample = {"name": "Sample", "position": [SAMPLE_AT[0], SAMPLE_AT[1], 0], "children": [
        {"name": "Plate", "components": [sprite("UI/Common/rounded_panel", -2, BOARD, m_drawMode="Sliced",
                                                m_size=[SAMPLE_SCALE * 2 * LAYOUT_SPACING + 0.3] * 2)]},
        {"name": "Picture", "scale": [SAMPLE_SCALE, SAMPLE_SCALE, 1], "components": [sprite(None, 1), {"type": "TweenSpriteCorrect"}]}]}
    retry = {"name": "Retry", "position": [RETRY_AT[0], RETRY_AT[1], 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.0, 1.3]}, {"type": "ButtonEvent"}, {"type": "TweenScaleOneShot0To1"}],
        "children": [{"name": "Panel", "components": [sprite("UI/Common/rounded_panel", 9, BUTTON_FACE, m_drawMode="Sliced", m_size=[3.0, 1.3])]},
                     {"name": "Label", "components": [{"type": "TextMesh", "m_text": "もういちど", "m_font": "NotoSansCJK-Bold", "m_fontSize": 5,
                                                       "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                                       "m_enableWordWrapping": False, "m_rectSize": [2.8, 1.1], "m_sortingOrder": 12}]}]}
    return {"name": f"TilePuzzle{name}", "components": [{"type": "TilePuzzleController", **fields}], "children": [board, sample, retry]}


KIND = {"kind": "TilePuzzle",
        "comment": "A picture cut by the app into a grid of tiles beside the whole picture. move rotate: a tap turns a tile a quarter "
                   "turn clockwise, some start turned; move swap: a tile tapped, then another, and the two swap places, some start in "
                   "each other's cells. Solved when the board matches the picture. Every tap is a move and nothing is a miss; a retry "
                   "button pops in after some unsolving moves and puts the board back as it started.",
        "template": "Work/Common/TilePuzzle/{move}", "params": {"move": {"type": "choice", "choices": ["rotate", "swap"]}},
        "tables": {"tasks": "WorkRotatePuzzle1Master (move rotate) or WorkSwitchPuzzle1Master (move swap)",
                   "patterns": "WorkRotatePuzzle1PatternMaster (move rotate) or WorkSwitchPuzzle1PatternMaster (move swap)"},
        "title": {"values": []}}


def main():
    add_voices(load(VOICES), replace=False)
    pictures_source = ": the pictures by grade (animals, vehicles, foods), drawn by make-catalogue.py from tile-works.py"
    save(MASTER / "work_rotate_puzzle_1.json", {"source": SOURCE + ": each task's grid, how many tiles start turned and by how much, "
                                                "and the picture grades; more tiles turned in later missions", "m_all": rotate_rows()})
    save(MASTER / "work_rotate_puzzle_1_pattern.json", {"source": SOURCE + pictures_source, "m_all": picture_rows()})
    save(MASTER / "work_switch_puzzle_1.json", {"source": SOURCE + ": each task's grid, how many swaps scramble it, and the picture grades; "
                                                "more swaps in later missions", "m_all": swap_rows()})
    save(MASTER / "work_switch_puzzle_1_pattern.json", {"source": SOURCE + pictures_source, "m_all": picture_rows()})
    for move in ("rotate", "swap"):
        write_template(SCREENS / f"{move}.template.json",
                       f"// The tile puzzle's screen for move {move}: the board (tiles copied from TileSource at the grid's cells), the "
                       "sample picture, the retry button.\n// Written by scripts/thinking-works/tile-works.py.\n", screen(move))
    rows = []
    for work, move, text, name, tasks in ((ROTATE, "rotate", ROTATE_TITLE, "RotatePuzzle1Controller", "rotate_puzzle_1"),
                                          (SWAP, "swap", SWAP_TITLE, "SwitchPuzzle1Controller", "switch_puzzle_1")):
        rows.append({"id": work.pattern_id, "name": name, "kind": KIND["kind"], "params": {"move": move},
                     "tables": {"tasks": f"Master/work_{tasks}", "patterns": f"Master/work_{tasks}_pattern"},
                     "title": title(text, header_voice(spoken(text)))})
    write_kind_rows("chie_tile_puzzle.json", "The tile puzzles: a picture cut by the app into tiles, turned or swapped back into place.\n"
                    "Written by scripts/thinking-works/tile-works.py.", [KIND], rows)
    write_work_rows([ROTATE, SWAP], "かたち", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
