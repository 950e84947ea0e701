#!/usr/bin/env python3
"""Writes the counter-word works (folder number_how_to_count) and the colour-to-equal-counts work (folder
number_organize): their task, pattern and wired-shape tables, templates (Resources/Work/Common/NumberHowToCount/,
Resources/Work/Common/NumberOrganize/), work rows (Resources/Work/Rows/number_how_to_count.json,
number_organize.json), catalogue, mission, folder and title-voice rows and the header voices of their titles.
Edit the tables below and run it again; then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/how-to-count-works.py
"""
import itertools
import json
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import MASTER, ROOT, load, save, write_kind_rows, write_work_rows  # noqa: E402

ref, INK = counting.ref, counting.INK
COUNT_TEMPLATES = ROOT / "Resources/Work/Common/NumberHowToCount"
ORGANIZE_TEMPLATES = ROOT / "Resources/Work/Common/NumberOrganize"

# Counter kinds as the counter tables number them.
NIN, KO, HON, MAI, SATU, HIKI, WA, TOU, DAI, TU, KAI = range(1, 12)


header = counting.header_voice




title = counting.title


# ---- Task tables ----------------------------------------------------------------------------------
# (counters, counts) of missions 1 to 10, five tasks each. KAI has no pictures and is never asked; people
# counts stay within the ten person pictures.
TASKS_1 = [([HON], [1, 2, 3]), ([HIKI], [1, 2, 3]), ([KO, MAI], [2, 3, 4, 5]), ([NIN], [1, 2, 3, 4]), ([HON, HIKI], [4, 5, 6]),
           ([WA, DAI], [3, 4, 5, 6]), ([SATU, TOU], [5, 6, 7]), ([NIN, KO], [6, 7, 8]), ([HON, HIKI, TU], [7, 8, 9, 10]),
           ([NIN, KO, HON, MAI, HIKI, WA], list(range(1, 11)))]
# The counts are the number column too, top to bottom: five rows.
LOW, HIGH = [1, 2, 3, 4, 5], [6, 7, 8, 9, 10]
TASKS_2 = [([HON], LOW), ([HIKI], LOW), ([KO], LOW), ([NIN], LOW), ([MAI, DAI], LOW), ([WA, TOU], LOW), ([HON, HIKI], HIGH),
           ([NIN, TU], HIGH), ([KO, SATU], HIGH), ([HON, HIKI, WA, NIN], HIGH)]
# These screens read 1 to 10 whatever the count; the row keeps a count of 10 (the tenth picture).
TASKS_3 = [([HON], [10]), ([HIKI], [10]), ([KO], [10]), ([MAI], [10]), ([NIN], [10]), ([WA], [10]), ([DAI], [10]), ([TOU], [10]),
           ([SATU], [10]), ([HON, HIKI, NIN, KO], [10])]
TASKS_4 = [([HON], [10]), ([KO], [10]), ([HIKI], [10]), ([NIN], [10]), ([DAI], [10]), ([WA], [10]), ([TU], [10]), ([MAI], [10]),
           ([TOU], [10]), ([HON, HIKI, NIN], [10])]


def count_task_rows(missions):
    return [{"a": m * 5 + k + 1, "b": kinds, "c": counts} for m, (kinds, counts) in enumerate(missions) for k in range(5)]


COUNT_TABLES = {
    "1": ("Master/work_number_how_to_count_1", TASKS_1, "counts from 1 to 10 with one or more counters"),
    "2": ("Master/work_number_how_to_count_2", TASKS_2, "the number column 1-5 or 6-10 with one or more counters"),
    "3": ("Master/work_number_how_to_count_3", TASKS_3, "the counters of the numbers 1 to 10"),
    "4": ("Master/work_number_how_to_count_4", TASKS_4, "the counters of ten pictures"),
}


def pattern_rows():
    """The picture work's patterns: the shipped pictures of a counted group (sentence_how_to_count), those
    whose name has a voice."""
    # The name's voice as the app finds it: the picture catalogue first, then the name-voice table.
    voices = {r["a"]: r["b"] for r in load(MASTER / "name_voice.json")["m_all"]}
    for r in reversed(load(MASTER / "common_sprite.json")["m_all"]):
        voices[r["c"]] = r["m"]
    rows = []
    for r in load(MASTER / "work_sentence_how_to_count_1_pattern.json")["m_all"]:
        if r["e"] in voices:
            rows.append({"a": r["a"], "b": r["e"], "c": r["f"], "d": r["g"], "e": r["c"], "f": r["d"],
                         "g": f"Sprites/{r['c']}/{r['d']}.png", "h": voices[r["e"]]})
    return rows


def picture_task_rows(patterns):
    # Every mission draws its five tasks from a window of eight pictures, moving on by three.
    ids = [r["a"] for r in patterns]
    rows = []
    for m in range(10):
        window = [ids[(3 * m + k) % len(ids)] for k in range(8)]
        rows += [{"a": m * 5 + k + 1, "b": window} for k in range(5)]
    return rows


# ---- Templates ------------------------------------------------------------------------------------
CREAM = [1.0, 0.97, 0.88, 1]


def text(name, position, size, rect, value="", extra=(), color=None):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": color or INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 3,
         "m_fontSizeMax": size, "m_rectSize": list(rect), "m_sortingOrder": 12}, *extra]}


def checkmark(position, scale=0.45):
    return {"name": "Checkmark", "active": False, "position": [position[0], position[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def plate(size, color=CREAM, order=1):
    return {"name": "Plate", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}]}


def reading_button(path, size=(5.0, 1.7)):
    # A reading to tap: cream plate, the reading, the checkmark on its corner.
    name = path.rsplit("/", 1)[-1]
    return {"name": name, "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": list(size)}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(f"{path}/Text", "TextMesh"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")},
        {"type": "TweenSpriteCorrect"}],
        "children": [plate(size), text("Text", (0, 0), 9, (size[0] - 0.4, size[1] - 0.2)),
                     checkmark((size[0] / 2 - 0.3, size[1] / 2 - 0.2))]}


def counted_picture():
    # The pictures pop in to full size, so the node that holds them sets their size.
    return {"template": "Work/Common/Counting/CountedPicture", "name": "PictureSource", "active": False,
            "components": [{"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}]}


# The count in digits on the left, the pictures in the middle, three readings in a column on the right.
HOW_1 = {
    "name": "NumberHowToCount1",
    "components": [{"type": "NumberHowToCount1Controller", "m_numberText": ref("Number", "TextMesh"),
                    "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
                    "m_textButtonSource": ref("Readings/Reading", "ClickableCharacterText"),
                    "m_spriteButtonLayoutSpacing": 3.2, "m_textButtonLayoutSpacing": 2.125}],
    "children": [
        plate((2.6, 2.6)) | {"name": "NumberPlate", "position": [-7.7, 0.3, 0]},
        text("Number", (-7.7, 0.3), 16, (2.4, 2.2)),
        {"name": "Pictures", "position": [-1.3, 0.3, 0], "scale": [0.6, 0.6, 1], "children": [counted_picture()]},
        {"name": "Readings", "position": [6.3, 0.0, 0], "children": [reading_button("Readings/Reading")]},
    ]}


def number_panel(path):
    # One row of the number column: the number on its coloured base, the reading beside it.
    name = path.rsplit("/", 1)[-1]
    return {"name": name, "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [6.2, 1.3]}, {"type": "ButtonEvent"},
        {"type": "NumberHowToCount2NumberPanel", "m_button": ref(path, "ButtonEvent"), "m_numberText": ref(f"{path}/Number", "TextMesh"),
         "m_howToCountText": ref(f"{path}/Reading", "TextMesh"), "m_numberBase": ref(f"{path}/Base", "SpriteRenderer")}],
        "children": [
            plate((6.2, 1.3)),
            {"name": "Base", "position": [-2.45, 0, 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.1, 1.1],
                 "m_sortingOrder": 2}]},
            text("Number", (-2.45, 0), 7, (1.0, 1.0)),
            text("Reading", (0.65, 0), 7, (4.6, 1.1), extra=[{"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}]),
        ]}


PANEL_COLORS = [[0.96, 0.55, 0.53, 1], [0.99, 0.74, 0.42, 1], [0.99, 0.87, 0.45, 1], [0.62, 0.84, 0.51, 1], [0.49, 0.8, 0.85, 1],
                [0.51, 0.67, 0.93, 1], [0.71, 0.6, 0.9, 1], [0.95, 0.6, 0.8, 1], [0.73, 0.62, 0.52, 1], [0.65, 0.7, 0.75, 1]]

# The number column on the left, the pictures of the hidden number on the right, two readings under them.
HOW_2 = {
    "name": "NumberHowToCount2",
    "components": [{"type": "NumberHowToCount2Controller", "m_spriteRendererSource": ref("Pictures/Picture", "SpriteRenderer"),
                    "m_numberPanelSource": ref("Column/Panel", "NumberHowToCount2NumberPanel"),
                    "m_textButtonSource": ref("Readings/Reading", "ClickableCharacterText"),
                    "m_colors": PANEL_COLORS, "m_spriteLayoutSpacing": [2.85, 2.85], "m_numberPanelLayoutSpacing": [0.0, 1.5],
                    "m_textButtonLayoutSpacing": 5.6}],
    "children": [
        {"name": "Column", "position": [-5.6, 0.0, 0], "children": [number_panel("Column/Panel")]},
        # The holder sizes the pictures: a people task scales each picture itself.
        {"name": "Pictures", "position": [3.3, 1.6, 0], "scale": [0.6, 0.6, 1], "children": [
            {"name": "Picture", "active": False, "components": [
                {"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}]},
        {"name": "Readings", "position": [3.3, -2.9, 0], "children": [reading_button("Readings/Reading")]},
    ]}


def text_button(path):
    # One numbered reading of the ten: the number on its coloured base, the reading on a cream plate.
    name = path.rsplit("/", 1)[-1]
    return {"name": name, "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [6.4, 1.35]}, {"type": "ButtonEvent"},
        {"type": "NumberHowToCount3TextButton", "m_numberBase": ref(f"{path}/Base", "SpriteRenderer"), "m_numberText": ref(f"{path}/Number", "TextMesh"),
         "m_nameText": ref(f"{path}/Reading", "TextMesh"), "m_button": ref(path, "ButtonEvent")}],
        "children": [
            {**plate((6.4, 1.35)), "components": [{**plate((6.4, 1.35))["components"][0]}, {"type": "TweenSpriteCorrect"}]},
            {"name": "Base", "position": [-2.55, 0, 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.15, 1.15],
                 "m_sortingOrder": 2}]},
            text("Number", (-2.55, 0), 7, (1.0, 1.0)),
            text("Reading", (0.7, 0), 7, (4.6, 1.15), extra=[{"type": "SetColorComponent"}]),
            checkmark((2.9, 0.45), 0.35),
        ]}


# The picture on the left, the ten readings in two columns of five on the right.
HOW_3 = {
    "name": "NumberHowToCount3",
    "components": [{"type": "NumberHowToCount3Controller", "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
                    "m_textButtonSource": ref("Buttons/Button", "NumberHowToCount3TextButton"),
                    "m_textButtonColors": PANEL_COLORS, "m_textButtonLayoutSpacing": [6.9, 1.55]}],
    "children": [
        {"name": "Picture", "position": [-6.6, 0.0, 0], "scale": [1.3, 1.3, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]},
        {"name": "Buttons", "position": [2.4, -0.1, 0], "children": [text_button("Buttons/Button")]},
    ]}

# Ten pictures in two rows, the reading of the last count under them.
HOW_4 = {
    "name": "NumberHowToCount4",
    "components": [{"type": "NumberHowToCount4Controller", "m_howToCountText": ref("Reading", "TextMesh"),
                    "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
                    "m_defaultSpriteButtonLayoutSpacing": 2.75, "m_ninSpriteButtonLayoutSpacing": 2.75,
                    "m_defaultSpriteButtonScale": 1.0, "m_ninSpriteButtonScale": 0.8,
                    "m_defaultSpriteButtonFontSize": 7, "m_ninSpriteButtonFontSize": 6}],
    "children": [
        {"name": "Pictures", "position": [0.0, 1.1, 0], "scale": [0.85, 0.85, 1], "children": [counted_picture()]},
        plate((7.0, 2.0)) | {"name": "ReadingPlate", "position": [0.0, -3.0, 0]},
        text("Reading", (0.0, -3.0), 11, (6.6, 1.8), extra=[{"type": "TweenSpriteCorrect"}, {"type": "UITweenJumpOneShot"}]),
    ]}

# The pattern's picture on the left, three readings in a column on the right.
HOW_5 = {
    "name": "NumberHowToCount5",
    "components": [{"type": "NumberHowToCount5Controller", "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
                    "m_textButtonSource": ref("Readings/Reading", "ClickableCharacterText"), "m_textButtonLayoutSpacing": 2.125}],
    "children": [
        {"name": "Picture", "position": [-3.2, 0.0, 0], "scale": [2.6, 2.6, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]},
        {"name": "Readings", "position": [5.6, 0.0, 0], "children": [reading_button("Readings/Reading")]},
    ]}

NAME_TITLE = "{thing|em}の  かずを  <style=em>かぞえて</style>ね"
@dataclass(frozen=True, kw_only=True)
class HowToCountWork(counting.RowWork):
    template: dict  # its kind's template body
    table: str  # its key in COUNT_TABLES
    row_title: dict


COUNT_WORKS = [
    HowToCountWork("number_how_to_count_1", "NumberHowToCount1", "かずと\nかぞえかた", "えを  かぞえて  かずの  かぞえかたを  えらぼう",
                   name="NumberHowToCount1Controller", template=HOW_1, table="1",
                   row_title=title(NAME_TITLE, "{thing}", header("の  かずを  かぞえてね"))),
    HowToCountWork("number_how_to_count_2", "NumberHowToCount2", "かくれた\nかぞえかた", "ならんだ  かぞえかたの  かくれた  ところを  えらぼう",
                   name="NumberHowToCount2Controller", template=HOW_2, table="2",
                   row_title=title("{thing|em}の  かずが  「{number|em}」の  ときの\n<style=em>かぞえかた</style>を  えらんでね", "{thing}", header("の  かずが"), "{number}", header("の  ときの  かぞえかたを  えらんでね"))),
    HowToCountWork("number_how_to_count_3", "NumberHowToCount3", "まちがいを\nみつけよう", "まちがった  かぞえかたを  みつけよう",
                   name="NumberHowToCount3Controller", template=HOW_3, table="3",
                   row_title=title("{thing}の  <style=em>かぞえかた</style>が\n<style=em>まちがっている</style>ものを  えらんでね", "{thing}", header("の  かぞえかたが  まちがっている  ものを  えらんでね"))),
    HowToCountWork("number_how_to_count_4", "NumberHowToCount4", "さわって\nかぞえよう", "えを  さわって  10まで  かぞえよう", 1,
                   name="NumberHowToCount4Controller", template=HOW_4, table="4",
                   row_title=title("{thing|em}を  さわって  かずを  <style=em>かぞえて</style>ね", "{thing}", header("を  さわって  かずを  かぞえてね"))),
    HowToCountWork("number_how_to_count_5", "NumberHowToCount5", "えを  みて\nかぞえよう", "えの  かずの  かぞえかたを  えらぼう",
                   name="NumberHowToCount5Controller", template=HOW_5, table="5",
                   row_title=title(NAME_TITLE, "{thing}", header("の  かずを  かぞえてね", take=2))),
]

KIND_COMMENTS = {
    "NumberHowToCount1": "Count the pictures (taps read the counts with the counter) and pick the count's reading among three ({thing}: the picture).",
    "NumberHowToCount2": "Pick the hidden reading of the number column among two ({thing}: the picture, {number}: the hidden number).",
    "NumberHowToCount3": "Find the one number of 1 to 10 read with a wrong counter ({thing}: the picture).",
    "NumberHowToCount4": "Tap ten pictures, each count read with the counter; no miss ({thing}: the picture).",
    "NumberHowToCount5": "Pick the reading of the count a picture shows among three ({thing}: the pictured thing).",
}

# ---- The colour-to-equal-counts work -----------------------------------------------------------------
# (kinds, cells per column, shapes, scale) of missions 1 to 10; at most twelve shapes, the scatter grid 4 x 4.
ORGANIZE_TASKS = [(2, 3, 4, 1.0), (2, 4, 5, 0.9), (3, 3, 6, 1.0), (3, 4, 7, 0.9), (3, 4, 8, 0.9), (4, 4, 9, 0.9), (4, 4, 10, 0.9),
                  (4, 5, 11, 0.78), (5, 4, 12, 0.85), (5, 5, 12, 0.78)]
SHAPE_IDS = sorted({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 17, 21, 30, 34, 40, 45, 26, 31})


def organize_rows():
    tasks = [{"a": m * 5 + k + 1, "b": s, "c": c, "d": t, "e": scale, "f": 4, "g": 4}
             for m, (s, c, t, scale) in enumerate(ORGANIZE_TASKS) for k in range(5)]
    patterns = []
    for s, c, t in sorted({(s, c, t) for s, c, t, _ in ORGANIZE_TASKS}):
        # Every way to share the shapes among the kinds, largest count first (the screen shuffles them).
        for counts in sorted({tuple(sorted(p, reverse=True)) for p in itertools.product(range(1, c + 1), repeat=s) if sum(p) == t}, reverse=True):
            patterns.append({"a": s, "b": c, "c": t, "d": list(counts)})
    # The outline only: no shape picture holds black, so the key colour draws nothing but the edges.
    wired = [{"a": i, "b": {"r": 0.0, "g": 0.0, "b": 0.0, "a": 1.0}, "c": 0.05} for i in SHAPE_IDS]
    return tasks, patterns, wired


def cell():
    path = "Table/Cell"
    return {"name": "Cell", "active": False, "scale": [0.62, 0.62, 1], "components": [
        {"type": "BoxCollider2D", "m_size": [2.7, 2.7]}, {"type": "DrawSquareComponent"}, {"type": "TweenScaleOneShot1To0"},
        {"type": "WiredSpriteRenderer", "m_normalSpriteRenderer": ref(f"{path}/Normal", "SpriteRenderer"),
         "m_wiredSpriteRenderer": ref(f"{path}/Wired", "SpriteRenderer"), "m_drawSquareComponent": ref(path, "DrawSquareComponent"),
         "m_scaleDuration": 0.15, "m_scaleEase": 27}],
        "children": [
            {"name": "Frame", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                              "m_size": [2.8, 2.8], "m_color": CREAM, "m_sortingOrder": 1}]},
            {"name": "Wired", "components": [{"type": "SpriteRenderer", "m_color": [0.3, 0.32, 0.38, 1],
                                              "m_sortingOrder": 3}]},
            {"name": "Normal", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 4}]},
            {"name": "Number", "active": False, "position": [0, 0, 0], "components": [
                {"type": "TextMesh", "m_text": "", "m_fontSize": 11, "m_color": [0.85, 0.21, 0.2, 1], "m_horizontalAlignment": "Center",
                 "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3, 3], "m_sortingOrder": 20, "m_outlineWidth": 0.2,
                 "m_outlineColor": [1, 1, 1, 1]}, {"type": "CorrectNumberEffect"}]},
        ]}


ORGANIZE = {
    "name": "NumberOrganize1",
    "components": [
        {"type": "WorkVoicePlayerComponent"}, {"type": "DrawSquareStateComponent"},
        {"type": "NumberOrganize1Controller", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
         "m_materialSource": "Work/Common/NumberOrganize/WiredShape",
         "m_shapeSpriteRendererSource": ref("Shapes/Holder/PictureSource", "SpriteButtonWithNumberSimple"),
         "m_wiredSpriteRendererSource": ref("Table/Cell", "WiredSpriteRenderer"), "m_drawSquareStateComponent": ref("", "DrawSquareStateComponent"),
         "m_scaleTransforms": [ref("Shapes"), ref("Table")], "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
         "m_shapeSpriteLayoutSpacing": 3.1, "m_wiredSpriteLayoutSpacing": 1.84, "m_tableLayoutSpacing": 1.84, "m_correctLayoutSpacing": 1.84}],
    "children": [
        plate((8.6, 8.2), [1.0, 0.98, 0.93, 1], -2) | {"name": "ShapesArea", "position": [-4.7, 0.0, 0]},
        # The row's scale goes on Shapes; the holder sizes the shapes, which pop in to full size.
        {"name": "Shapes", "position": [-4.7, 0.0, 0], "children": [{"name": "Holder", "scale": [0.6, 0.6, 1], "children": [counted_picture()]}]},
        {"name": "Table", "position": [4.7, -0.2, 0], "children": [cell()]},
        checkmark((8.4, 3.6), 0.5),
    ]}


def save_template(folder, name, body, what):
    head = f"// {what} Written by scripts/counting-works/how-to-count-works.py.\n"
    counting.write_template(folder / f"{name}.template.json", head, body)


def main():
    counting.ensure_category()
    for path, missions, what in COUNT_TABLES.values():
        save(ROOT / "Resources" / f"{path}.json", {
            "source": f"written for this project: the tasks of a counter-word work, {what}, rising with the mission (ids 1-50)",
            "m_all": count_task_rows(missions)})
    patterns = pattern_rows()
    save(ROOT / "Resources/Master/work_number_how_to_count_5_pattern.json", {
        "source": "written for this project: the shipped pictures of a counted group, each with its count and counter", "m_all": patterns})
    save(ROOT / "Resources/Master/work_number_how_to_count_5_task.json", {
        "source": "written for this project: the pictures each task of the counter-word picture work may draw (ids 1-50)",
        "m_all": picture_task_rows(patterns)})
    tasks, organize_patterns, wired = organize_rows()
    for name, rows, what in (("work_number_organize_1", tasks, "the tasks of the colour-to-equal-counts work (ids 1-50), twelve shapes at most"),
                             ("work_number_organize_1_pattern", organize_patterns, "every way to share a task's shapes among its kinds"),
                             ("work_number_organize_1_wired", wired, "the outline of each shape picture the colour-to-equal-counts work draws")):
        save(ROOT / "Resources/Master" / f"{name}.json", {"source": f"written for this project: {what}", "m_all": rows})

    for w in COUNT_WORKS:
        save_template(COUNT_TEMPLATES, w.kind, w.template, f"The task of the work {w.work_id}.")
    save_template(ORGANIZE_TEMPLATES, "NumberOrganize1", ORGANIZE, "The task of the work number_organize_1.")
    (ORGANIZE_TEMPLATES / "WiredShape.material.json").write_text(
        json.dumps({"shader": "MyProject/WiredLines", "blend": "Alpha"}, indent=1) + "\n", encoding="utf-8")

    kinds, rows = [], []
    for w in COUNT_WORKS:
        kind, table, row_title = w.kind, w.table, w.row_title
        tables = {"tasks": "WorkNumberHowToCount1Master"} if table != "5" else {
            "tasks": "WorkTaskPatternMaster, a task and the pictures it may draw", "patterns": "WorkNumberHowToCount5PatternMaster"}
        values = ["thing", "number"] if "{number" in row_title["text"] else ["thing"]
        kinds.append({"kind": kind, "comment": KIND_COMMENTS[kind], "template": f"Work/Common/NumberHowToCount/{kind}", "tables": tables,
                      "title": {"values": values}})
        row_tables = {"tasks": COUNT_TABLES[table][0]} if table != "5" else {
            "tasks": "Master/work_number_how_to_count_5_task", "patterns": "Master/work_number_how_to_count_5_pattern"}
        rows.append(w.row(tables=row_tables, title=row_title))
    write_kind_rows("number_how_to_count.json", "The counter-word works as rows, a kind per screen. Written by scripts/counting-works/how-to-count-works.py.",
                    kinds, rows)
    write_kind_rows("number_organize.json", "The colour-to-equal-counts work as a row. Written by scripts/counting-works/how-to-count-works.py.", [{
        "kind": "NumberOrganize1", "comment": "Colour cells of the graph until each column holds as many as there are shapes of its kind; no miss.",
        "template": "Work/Common/NumberOrganize/NumberOrganize1",
        "tables": {"tasks": "WorkNumberOrganize1Master", "patterns": "WorkNumberOrganize1PatternMaster, the counts of each kind",
                   "wired": "WorkWiredShapeSpritePatternMaster, the outline of each shape picture"},
        "title": {"values": []}}], [{
            "id": "number_organize_1", "name": "NumberOrganize1Controller", "kind": "NumberOrganize1",
            "tables": {"tasks": "Master/work_number_organize_1", "patterns": "Master/work_number_organize_1_pattern",
                       "wired": "Master/work_number_organize_1_wired"},
            "title": title("かたちが  <style=em>おなじ  かず</style>に  なるように\nいろを  ぬってね", header("かたちが  おなじ  かずに  なるように  いろを  ぬってね"))}])

    works = [w.menu() for w in COUNT_WORKS]
    write_work_rows(works, counting.CATEGORY, "number_how_to_count", counting.FOLDER_TITLES["number_how_to_count"])
    write_work_rows([counting.work("number_organize_1", None, "おなじ  かずに\nぬろう", "かたちの  かずだけ  マスを  ぬって  くらべよう", 2)],
                    counting.CATEGORY, "number_organize", counting.FOLDER_TITLES["number_organize"])
    counting.order_folders()


if __name__ == "__main__":
    main()
