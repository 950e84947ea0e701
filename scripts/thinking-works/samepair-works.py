#!/usr/bin/env python3
"""Writes the same-pair works: a board of choice buttons where one key stands twice and every other key
once; the child taps both buttons of the doubled key. select_same_color_1 doubles a colour (two
different pictures of it), select_same_shape_1 a shape. Their task and pattern tables, the board's
template (Resources/Work/Common/SelectSame/), the kind and rows in Resources/Work/Rows/chie_samepair.json,
missions, catalogue rows, menu folder and title voices (pinned at their numbers in samepair-voices.json).
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/samepair-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/samepair-works.py"
VOICES = HERE / "samepair-voices.json"
FOLDER = "thinking_same_pair"
FOLDER_TITLE = "おなじを\nみつけよう"
CATEGORY = "かたち"
TEMPLATE = ROOT / "Resources/Work/Common/SelectSame/SelectSame1.template.json"
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel, text, checkmark = OUTLINE.ref, OUTLINE.panel, OUTLINE.text, OUTLINE.checkmark

# Colours by their table number: あか 1, みどり 2, あお 3, きいろ 4, オレンジ 5, きみどり 6, みずいろ 7,
# むらさき 8, くろ 9, ピンク 10, ちゃいろ 11, はいいろ 12. Early patterns keep colours far apart; later ones
# put look-alikes (みどり and きみどり, あお and みずいろ, あか and ピンク) on one board.
COLOR_PATTERNS = {
    1: [1, 3, 4, 2],
    2: [1, 3, 4, 2, 5, 8],
    3: [10, 11, 9, 12, 7, 5],
    4: list(range(1, 13)),
    5: [2, 6, 3, 7, 1, 10, 5, 4],
}
# Shapes: まる 1, さんかく 2, しかく 3, ほし 4, ハート 5; 0 an empty column.
SHAPE_PATTERNS = {
    1: [1, 2, 3, 0, 0],
    2: [1, 3, 4, 5, 0],
    3: [1, 2, 3, 4, 5],
}

# Per work: (id, menu title, description, level, key, title, its voice, per mission (buttons, patterns)).
WORKS = [
    ("select_same_color_1", "おなじ  いろを\nふたつ  さがそう", "おなじ  いろの  ものを  ふたつ  みつけよう", 1, "color",
     "<style=em>おなじ  いろ</style>の  ものを  <style=em>すべて</style>  えらんでね",
     [(3, [1, 2]), (3, [1, 2, 3]), (4, [1, 2, 3]), (4, [2, 3, 4]), (5, [2, 3, 4]),
      (5, [3, 4, 5]), (6, [2, 3, 4, 5]), (6, [4, 5]), (7, [4, 5]), (8, [4, 5])]),
    ("select_same_shape_1", "おなじ  かたちを\nふたつ  さがそう", "おなじ  かたちの  ものを  ふたつ  みつけよう", 1, "shape",
     "<style=em>おなじ  かたち</style>の  ものを  <style=em>すべて</style>  えらんでね",
     [(3, [1, 2]), (3, [1, 2, 3]), (4, [1, 2, 3]), (4, [1, 2, 3]), (4, [2, 3]),
      (5, [2, 3]), (5, [2, 3]), (5, [3]), (6, [3]), (6, [3])]),
]

# The board: buttons on plates from the layout deck, 3.6 units apart, up to 4 by 2.
SPACING = 3.6
PLATE = (3.2, 3.0)
FRAME = (3.4, 3.2)
CREAM = [1.0, 0.98, 0.93, 1]
FRAME_COLOR = [0.85, 0.82, 0.76, 1]
PICTURE_SCALE = 0.95
BOARD_Y = -0.4


def template():
    choice = "Choices/Choice"
    frame = panel("Frame", FRAME, FRAME_COLOR, 0)
    frame["components"].append({"type": "SetColorComponent"})
    label = {"name": "Label", "position": [0, -1.05, 0], "components": [
        {**text("", 4, (3.0, 0.7), 6), "m_color": [0.22, 0.18, 0.27, 1], "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]},
        {"type": "SetTextComponent"}, {"type": "TweenTextInOut"}]}
    node = {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": list(FRAME)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [frame, panel("Plate", PLATE, CREAM, 1),
                     {"name": "ScaleBase", "position": [0, 0.25, 0], "children": [
                         {"name": "Picture", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1],
                          "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}]}]},
                     label, checkmark((1.2, -1.0), 0.45)]}
    controller = {"type": "SelectSame1Controller", "m_choiceButtonSource": ref(choice, "ChoiceButtonComponent"),
                  "m_layoutSpacing": SPACING, "m_maxColumnRowData": {"column": 4, "row": 2}}
    return {"name": "SelectSame1", "components": [controller], "children": [
        {"name": "Choices", "position": [0, BOARD_Y, 0], "children": [node]}]}


KIND = {
    "kind": "SelectSame1",
    "comment": "A board of choice buttons where one key stands twice and every other once; the child taps both buttons of the doubled "
               "key (key: a colour, two different pictures of it, or a shape, two different pictures of it). A wrong tap is a miss.",
    "template": "Work/Common/SelectSame/SelectSame1",
    "params": {"key": {"type": "choice", "choices": ["color", "shape"]}},
    "tables": {"tasks": "WorkTaskChoiceCountPatternMaster",
               "patterns": "WorkSelectSameColor1PatternMaster (key color) or WorkSelectSameShape1PatternMaster (key shape)"},
    "title": {"values": []},
}


def task_rows(missions):
    return [{"a": t, "b": n, "c": patterns} for m, (n, patterns) in enumerate(missions, start=1) for t in task_ids(m)]


def pattern_rows(key):
    if key == "color":
        return [{"a": p, "b": colors} for p, colors in COLOR_PATTERNS.items()]
    return [{"a": p, **dict(zip("bcdef", shapes))} for p, shapes in SHAPE_PATTERNS.items()]


def rows():
    return [{"id": w, "name": f"SelectSame{key.capitalize()}1Controller", "kind": "SelectSame1", "params": {"key": key},
             "tables": {"tasks": f"Master/work_{w}", "patterns": f"Master/work_{w}_pattern"},
             "title": title(words, header_voice(plain(words)))} for w, _, _, _, key, words, _ in WORKS]


def main():
    add_voices(load(VOICES), replace=False)
    for w, _, _, _, key, _, missions in WORKS:
        save(MASTER / f"work_{w}.json", {"source": SOURCE + f": the tasks of {w} (ids 1-50): buttons and the patterns drawn from",
                                         "m_all": task_rows(missions)})
        save(MASTER / f"work_{w}_pattern.json", {"source": SOURCE + f": the {key}s a board of {w} may show", "m_all": pattern_rows(key)})
    write_template(TEMPLATE, "// The same-pair board in world units: the choice buttons copied from the hidden Choice to the places of a "
                   "layout of up to 4 by 2, each a picture on a plate in a frame that takes the key's colour, its name popping under it.\n"
                   "// Written by scripts/thinking-works/samepair-works.py.\n", template())
    write_kind_rows("chie_samepair.json", "The same-pair works: one key twice among keys shown once.\n"
                    "Written by scripts/thinking-works/samepair-works.py.", [KIND], rows())
    write_work_rows([(w, w, None, name, description, None, level) for w, name, description, level, _, _, _ in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
