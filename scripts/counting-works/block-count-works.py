#!/usr/bin/env python3
"""Writes the block-heap counting work of the folder number_block_count and the colour-erasing work of the
folder number_erase_color: the heap stage files (Resources/TextAsset/block_count_1_stage), the task and
pattern tables, the templates (Resources/Work/Common/BlockCount, EraseColor), the work rows
(Resources/Work/Rows/block_count.json, erase_color.json) and, through counting.py and scripts/work_rows.py,
the catalogue, pattern, mission, folder and voice rows. Edit the tables below and run it again; then run
`master_content_build Resources`, `scripts/picture-maker/make-catalogue.py` and counting.py.

    scripts/counting-works/block-count-works.py
"""
import pathlib
import random
import sys

import counting  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title
header2 = counting.header_voice

STAGE_DIR = ROOT / "Resources/TextAsset/block_count_1_stage"

# ---- heaps ---------------------------------------------------------------------------------------------

# Heap size limits: the floor (columns x depth rows), the layers, and the blocks of one layer (the counted
# rows of a layer must stay large enough to read).
MAX_WIDTH, MAX_DEPTH, MAX_HEIGHT, MAX_LAYER = 4, 3, 4, 7
STAGES_PER_COUNT = 3


def blocks_of(grid):
    return {(x, y, z) for z, line in enumerate(grid) for x, h in enumerate(line) for y in range(h)}


def every_block_shows(grid):
    """A block hides only behind all three of its neighbours over its visible faces: above, the next column
    and the next depth row."""
    cells = blocks_of(grid)
    return all(not ({(x, y + 1, z), (x + 1, y, z), (x, y, z + 1)} <= cells) for x, y, z in cells)


def layers_fit(grid):
    cells = blocks_of(grid)
    return all(sum(1 for c in cells if c[1] == y) <= MAX_LAYER for y in range(MAX_HEIGHT))


def column_rows(width, upper):
    """The depth rows of a floor width whose columns do not grow to the right nor above the row behind."""
    def rec(x, prev, acc):
        if x == width:
            yield tuple(acc)
            return
        for h in range(min(prev, upper[x]), -1, -1):
            yield from rec(x + 1, h, acc + [h])
    yield from rec(0, MAX_HEIGHT, [])


def all_heaps():
    """Every heap within the limits: columns lower toward the viewer, the back row and left column full."""
    for width in range(1, MAX_WIDTH + 1):
        for depth in range(1, MAX_DEPTH + 1):
            def rec(z, upper, acc):
                if z == depth:
                    yield acc
                    return
                for row in column_rows(width, upper):
                    if row[0]:
                        yield from rec(z + 1, row, acc + [row])
            for grid in rec(0, [MAX_HEIGHT] * width, []):
                if all(grid[0]) and every_block_shows(grid) and layers_fit(grid):
                    yield grid


def make_stages():
    """Up to a few heaps of each count from 1 to 15, drawn with a fixed seed so a rerun writes the same files."""
    rng = random.Random(8)
    by_count = {}
    for grid in all_heaps():
        by_count.setdefault(len(blocks_of(grid)), []).append("\n".join("".join(str(h) for h in line) for line in grid))
    stages = []
    for count in range(1, 16):
        texts = by_count[count]
        stages += [(count, text) for text in rng.sample(texts, min(STAGES_PER_COUNT, len(texts)))]
    return stages


STAGES = make_stages()


def stage_files(counts):
    return [i + 1 for i, (c, _) in enumerate(STAGES) if c in counts]


# Ten missions: the block counts a task draws from and the largest number a button shows.
BLOCK_MISSIONS = [([1, 2, 3], 5), ([2, 3, 4], 6), ([3, 4, 5], 8), ([4, 5, 6], 9), ([5, 6, 7], 10),
                  ([6, 7, 8], 11), ([7, 8, 9], 12), ([8, 9, 10], 13), ([10, 11, 12], 15), ([12, 13, 14, 15], 18)]


def write_stages():
    STAGE_DIR.mkdir(parents=True, exist_ok=True)
    for old in STAGE_DIR.glob("*.txt"):
        old.unlink()
    for i, (count, text) in enumerate(STAGES, start=1):
        assert sum(int(c) for c in text if c.isdigit()) == count
        (STAGE_DIR / f"{i:03d}.txt").write_text(text + "\n", encoding="utf-8")


# ---- colour erasing ---------------------------------------------------------------------------------------

# Ten missions: the block count of each task, fewer blocks first.
ERASE_MISSIONS = [[6, 6, 7, 7, 6], [7, 8, 7, 8, 8], [8, 9, 9, 8, 9], [9, 10, 9, 10, 10], [10, 11, 10, 11, 11],
                  [11, 12, 11, 12, 12], [12, 13, 12, 13, 13], [13, 14, 13, 14, 14], [14, 15, 14, 15, 15], [15, 13, 14, 15, 12]]


def erase_patterns():
    """Every split of 6 to 15 blocks into three groups of 1 to 7 of near sizes; any group may be the answer.
    Two equal groups leave the same number (3, 3, 4 asks for 7 either way, and both are right); three
    equal ones would leave no wrong colour, so they are left out."""
    rows = []
    for n in range(6, 16):
        for a in range(1, 8):
            for b in range(1, 8):
                c = n - a - b
                if 1 <= c <= 7 and max(a, b, c) - min(a, b, c) <= 4 and not a == b == c:
                    rows.append({"a": n, "b": a, "c": b, "d": c, "e": [0, 1, 2]})
    return rows


def write_tables():
    save(MASTER / "work_number_block_count_1.json", {
        "source": "written for this project: the block-count work's tasks (ids 1-50): the stage files a task draws from and the largest "
                  "number a button shows",
        "m_all": [{"a": t, "b": stage_files(counts), "c": top} for m, (counts, top) in enumerate(BLOCK_MISSIONS, start=1) for t in task_ids(m)]})
    save(MASTER / "work_number_erase_color_1.json", {
        "source": "written for this project: the colour-erasing work's tasks (ids 1-50): the block count and the groups that may be erased "
                  "(empty: the pattern's)",
        "m_all": [{"a": t, "b": n, "c": []} for m, counts in enumerate(ERASE_MISSIONS, start=1) for t, n in zip(task_ids(m), counts)]})
    save(MASTER / "work_number_erase_color_1_pattern.json", {
        "source": "written for this project: how 6 to 15 blocks split into three colour groups, and the groups that may be erased",
        "m_all": erase_patterns()})


# ---- templates ---------------------------------------------------------------------------------------------

BLOCK_PICTURES = ["Work/Common/BlockCount/block_even", "Work/Common/BlockCount/block_odd"]
KEY = "Work/Common/NumberKeypad/key"
# The heap and the counted rows share one scale; the rows stand right of where the heap goes.
BOARD_SCALE = 0.8
HEAP_AT = (-4.0, 0.2)
COUNT_AT = (2.4, 0.2)
LABEL_AT = (8.0, 0.2)


def checkmark(position, scale=0.4, fade=()):
    return {"name": "Checkmark", "active": False, "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 230}, {"type": "TweenCheckmark"}, *fade]}


def text_mesh(text, size, rect, order, color=INK, extra=None):
    return {"type": "TextMesh", "m_text": text, "m_fontSize": size, "m_color": color, "m_horizontalAlignment": "Center",
            "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": order, **(extra or {})}


def text_button(path, position, size, key_scale, font, fades):
    """A tappable text on a key picture; fades, when given, lists the fade-out of its key and text."""
    fade = [{"type": "TweenFadeOutOneShot"}] if fades else []
    return {"name": path.rsplit("/", 1)[-1], "position": [position[0], position[1], 0], "components": [
        {"type": "BoxCollider2D", "m_size": list(size)}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(path, "TextMesh"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")},
        text_mesh("", font, (size[0] - 0.2, size[1] - 0.2), 220), *fade, {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "scale": [key_scale[0], key_scale[1], 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": KEY, "m_sortingOrder": 210}, *fade]},
            checkmark((size[0] / 2 - 0.2, size[1] / 2 - 0.3), fade=fade)]}


def heap(path):
    # The block copies go under the heap beside the hidden source; the base spans the heap (nothing drawn).
    return {"name": "Heap", "components": [{"type": "BlockCount1Blocks", "m_blockSource": ref(f"{path}/BlockSource", "BlockCount1Block"),
                                            "m_base": ref(f"{path}/Base"), "m_duration": 0.35, "m_delay": 0.06, "m_moveYFromValue": 1.5}],
            "children": [{"name": "Base"},
                         {"name": "BlockSource", "active": False, "components": [
                             {"type": "BlockCount1Block", "m_spriteRenderer": ref(f"{path}/BlockSource/Picture", "SpriteRenderer"),
                              "m_numberText": ref(f"{path}/BlockSource/Number", "TextMesh"), "m_sprites": BLOCK_PICTURES},
                             {"type": "TweenSpriteCorrect"}],
                          "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "m_sprite": BLOCK_PICTURES[0]}]},
                                       # The number sits on the block's front face; kept clear until it is counted.
                                       {"name": "Number", "position": [-0.2, -0.1, 0], "components": [
                                           text_mesh("", 5, (1.2, 1.0), 1, [1, 1, 1, 0], {"m_outlineWidth": 0.15, "m_outlineColor": [0.35, 0.2, 0.1, 1]})]}]}]}


BUTTON_YS = [2.4, 0.2, -2.0]


def block_count_template():
    root = "BlockCount1"
    buttons = [text_button(f"Buttons/Button{i + 1}", (0, y), (2.4, 1.8), (1.2, 0.9), 9, True) for i, y in enumerate(BUTTON_YS)]
    fades = [ref(f"Buttons/Button{i + 1}", "TweenFadeOutOneShot") for i in range(3)] + \
        [ref(f"Buttons/Button{i + 1}/{part}", "TweenFadeOutOneShot") for i in range(3) for part in ("Key", "Checkmark")]
    label = "CorrectCount"
    return {"name": root, "components": [
        {"type": "BlockCount1Controller", "m_textAssetsSetting": {"m_settings": [f"TextAsset/block_count_1_stage/{i:03d}" for i in range(1, len(STAGES) + 1)]},
         "m_blocks": ref("HeapHolder/Heap", "BlockCount1Blocks"),
         "m_numberButtons": [ref(f"Buttons/Button{i + 1}", "ClickableCharacterText") for i in range(3)],
         "m_tweenCorrect": ref("", "BlockCount1TweenCorrect"),
         "m_correctNumberTexts": [ref(f"{label}/Digit1", "TextMesh"), ref(f"{label}/Digit2", "TextMesh")],
         "m_tweenScaleOneShot2s": [ref(f"{label}/Frame", "TweenScaleOneShot0To1")]},
        {"type": "BlockCount1TweenCorrect", "m_blocks": ref("HeapHolder/Heap", "BlockCount1Blocks"), "m_blockParent": ref("Count"),
         "m_tweenFadeInOneShots": [ref(f"{label}/Digit1", "TweenFadeInOneShot"), ref(f"{label}/Digit2", "TweenFadeInOneShot")],
         "m_tweenFadeOutOneShots": fades, "m_tweenSpriteCorrects": [ref(label, "TweenSpriteCorrect")],
         "m_correctCountTextBase": ref(label), "m_layoutSpacing": [1.9, 2.3], "m_moveDuration": 0.35, "m_moveEase": 6,
         "m_moveDelay1": 0.45, "m_moveDelay2": 0.6, "m_scaleEndValue": 1.0, "m_scaleEase": 6, "m_interval": 0.3,
         "m_moveEndValue": [-4.2, -3.6], "m_maxWidth": 9.0}],
        "children": [
            {"name": "HeapHolder", "position": [HEAP_AT[0], HEAP_AT[1], 0], "scale": [BOARD_SCALE, BOARD_SCALE, 1], "children": [heap("HeapHolder/Heap")]},
            {"name": "Count", "position": [COUNT_AT[0], COUNT_AT[1], 0], "scale": [BOARD_SCALE, BOARD_SCALE, 1]},
            {"name": "Buttons", "position": [5.6, 0, 0], "children": buttons},
            # The answer: a key that pops in on a right answer, its number fading in as the counting starts.
            {"name": label, "position": [LABEL_AT[0], LABEL_AT[1], 0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
                {"name": "Frame", "scale": [0, 0, 1], "components": [{"type": "SpriteRenderer", "m_sprite": KEY, "m_sortingOrder": 210},
                                                                      {"type": "TweenScaleOneShot0To1"}]},
                {"name": "Digit1", "components": [text_mesh("", 10, (2.0, 1.6), 220, [0.9, 0.22, 0.2, 0]), {"type": "TweenFadeInOneShot"}]},
                {"name": "Digit2", "components": [text_mesh("", 9, (2.0, 1.6), 220, [0.9, 0.22, 0.2, 0]), {"type": "TweenFadeInOneShot"}]}]}]}


CELL = 1.40625
SQUARES = {"m_spriteRed": "block/red", "m_spriteGreen": "block/green", "m_spriteBlue": "block/blue", "m_spriteYellow": "block/yellow",
           "m_spriteOrange": "block/orange", "m_spriteYellowGreen": "block/yellow_green", "m_spriteAqua": "block/aqua",
           "m_spritePurple": "block/purple", "m_spritePink": "block/pink"}
# The square pictures are 2.56 units across; a block fills most of its cell.
SQUARE_SCALE = 0.5


def erase_color_template():
    root = "EraseColor1"
    block = "Grid/BlockSource"
    button = "Buttons/ButtonSource"
    return {"name": root, "components": [
        {"type": "EraseColor1Controller", "m_blockSource": ref(block, "SpriteRenderer"), "m_borderSource": ref("Grid/BorderSource", "SpriteRenderer"),
         "m_answerButtonSource": ref(button, "ClickableCharacterText"), "m_spriteSetting": SQUARES,
         "m_tweenJumpSetting": {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3}, "m_answerButtonLayoutSpacing": 2.2}],
        "children": [
            {"name": "Grid", "position": [-2.6, -0.1, 0], "children": [
                {"name": "BorderSource", "active": False, "scale": [CELL, CELL, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/EraseColor/cell_border", "m_sortingOrder": 2}]},
                {"name": "BlockSource", "active": False, "scale": [SQUARE_SCALE, SQUARE_SCALE, 1], "components": [
                    {"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenScaleOneShot1To0"}],
                 "children": [{"name": "Number", "active": False, "components": [
                     text_mesh("", 9, (2.4, 2.4), 20, [1, 1, 1, 1], {"m_outlineWidth": 0.2, "m_outlineColor": INK}),
                     {"type": "CorrectNumberEffect"}]}]}]},
            {"name": "Buttons", "position": [5.4, -0.1, 0], "children": [
                {**text_button(button, (0, 0), (3.6, 1.8), (1.8, 0.9), 7, False), "active": False}]}]}


def write_templates():
    for folder, name, body, work_title in [("BlockCount", "BlockCount1", block_count_template(), "つみきを  かぞえよう"),
                                           ("EraseColor", "EraseColor1", erase_color_template(), "いろを  けそう")]:
        out = ROOT / "Resources/Work/Common" / folder
        head = f"// The task of the work \"{work_title}\". Written by scripts/counting-works/block-count-works.py.\n"
        counting.write_template(out / f"{name}.template.json", head, body)


# ---- rows --------------------------------------------------------------------------------------------------

BLOCK_TITLE = "<style=em>つみき</style>は  いくつ  あるかな？\nすうじを  えらんで  こたえてね"
ERASE_TITLE = "どの  いろの  ブロックが  <style=em>きえたら</style>  のこりの  ブロックが\n<style=em>{count} こ</style>に  なるかな？"



def write_rows():
    write_kind_rows("block_count.json", "The block-heap counting work. Written by scripts/counting-works/block-count-works.py.",
                    [{"kind": "BlockCount1", "comment": "A heap of blocks from a stage file falls in; tap the number button that counts it.",
                      "template": "Work/Common/BlockCount/BlockCount1", "title": {"values": []},
                      "tables": {"tasks": "WorkNumberBlockCount1Master"}}],
                    [{"id": "block_count_1", "name": "BlockCount1Controller", "kind": "BlockCount1",
                      "tables": {"tasks": "Master/work_number_block_count_1"}, "title": title(BLOCK_TITLE, header2("つみきは  いくつ  あるかな？  すうじを  えらんで  こたえてね"))}])
    write_kind_rows("erase_color.json", "The colour-erasing count work. Written by scripts/counting-works/block-count-works.py.",
                    [{"kind": "EraseColor1", "comment": "Blocks of three colours on a grid; tap the colour whose blocks must go so that {count} "
                                                        "blocks remain ({count}: the number and its voice with the counter こ).",
                      "template": "Work/Common/EraseColor/EraseColor1", "title": {"values": ["count"]},
                      "tables": {"tasks": "WorkNumberEraseColor1Master", "patterns": "WorkNumberEraseColor1PatternMaster"}}],
                    [{"id": "erase_color_1", "name": "EraseColor1Controller", "kind": "EraseColor1",
                      "tables": {"tasks": "Master/work_number_erase_color_1", "patterns": "Master/work_number_erase_color_1_pattern"},
                      "title": title(ERASE_TITLE, header2("どの  いろの  ブロックが  きえたら  のこりの  ブロックが"), "{count}", header2("に  なるかな？"))}])


def main():
    counting.ensure_category()
    write_stages()
    write_tables()
    write_templates()
    write_rows()
    write_work_rows([counting.work("block_count_1", None, "つみきを\nかぞえよう", "つみきの  かずを  かぞえて  すうじを  えらぼう", 2)],
                    counting.CATEGORY, "number_block_count", counting.FOLDER_TITLES["number_block_count"])
    write_work_rows([counting.work("erase_color_1", None, "いろを\nけそう", "ブロックを  けして  のこりの  かずに  しよう", 2)],
                    counting.CATEGORY, "number_erase_color", counting.FOLDER_TITLES["number_erase_color"])


if __name__ == "__main__":
    main()
