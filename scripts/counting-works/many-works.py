#!/usr/bin/env python3
"""Writes the larger-or-smaller and more-or-fewer works (folders number_select_large and number_select_many):
their task tables, templates (Resources/Work/Common/NumberSelectLarge/, NumberSelectMany/), the kinds and
work rows (Resources/Work/Rows/number_select_large.json, number_select_many.json) and, through counting.py and
scripts/work_rows.py, the catalogue, pattern, mission, folder and voice rows. Edit the tables below and run it
again; then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/many-works.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, save, script_module, task_ids, write_kind_rows, write_work_rows  # noqa: E402

import counting  # noqa: E402
count_works = script_module(Path(__file__).with_name("count-works.py"))
block_works = script_module(Path(__file__).with_name("block-works.py"))
INK, ref, title = counting.INK, counting.ref, counting.title
header2 = counting.header_voice
checkmark = block_works.checkmark

COMMON = ROOT / "Resources/Work/Common"

# ---- Task tables -----------------------------------------------------------------------------------
# Per mission: (balloons, the numbers they are drawn from); at most eight balloons (one colour each).
LARGE1_MISSIONS = [(2, range(1, 6)), (2, range(1, 11)), (3, range(1, 6)), (3, range(1, 11)), (3, range(3, 11)),
                   (4, range(1, 11)), (4, range(3, 11)), (5, range(1, 11)), (5, range(2, 11)), (6, range(1, 11))]
# Per mission: (balloons, the numbers of the sample and the balloons); three different numbers at least. The
# balloons show dots: numbers up to 10.
LARGE2_MISSIONS = [(2, range(1, 6)), (3, range(1, 6)), (3, range(1, 8)), (4, range(1, 8)), (4, range(1, 11)),
                   (5, range(1, 11)), (5, range(2, 11)), (6, range(1, 11)), (6, range(1, 11)), (6, range(1, 11))]
# The counts a task's panels draw from: two entries give two panels, three or more three panels.
MANY1_MISSIONS = [[1, 3], [2, 4], [1, 2, 3], [2, 3, 4, 5], [3, 5], [3, 4, 5, 6], [4, 6, 8], [5, 6, 7, 8], [6, 8, 10],
                  [5, 6, 7, 8, 9, 10]]
# The counts the two groups draw from.
MANY2_MISSIONS = [[1, 2, 3], [2, 3, 4], [2, 3, 4, 5], [3, 4, 5], [4, 5, 6], [5, 6, 7], [5, 6, 7, 8], [6, 7, 8, 9], [7, 8, 9, 10],
                  [6, 7, 8, 9, 10]]

TABLES = {
    "large1": "Master/work_number_select_large_1",
    "large1_numbers": "Master/work_number_select_large_1_number",
    "large2": "Master/work_number_select_large_2",
    "many1": "Master/work_number_select_many_1",
    "many2": "Master/work_number_select_many_2",
}


def per_task(missions, row):
    return [row(task_id, entry) for mission, entry in enumerate(missions, start=1) for task_id in task_ids(mission)]


def write_tasks():
    tables = {
        "large1": ("the larger-or-smaller balloon work; how many balloons (2 to 8)",
                   per_task(LARGE1_MISSIONS, lambda t, e: {"a": t, "b": e[0]})),
        "large1_numbers": ("the larger-or-smaller balloon work; the numbers its balloons are drawn from",
                           per_task(LARGE1_MISSIONS, lambda t, e: {"a": t, "b": list(e[1])})),
        "large2": ("the larger-or-smaller-than-the-sample work; how many balloons and the numbers of the sample and balloons, "
                   "three different at least", per_task(LARGE2_MISSIONS, lambda t, e: {"a": t, "b": e[0], "c": list(e[1])})),
        "many1": ("the more-or-fewer count panels; the counts (1 to 10) a task draws two or three panels from",
                  per_task(MANY1_MISSIONS, lambda t, e: {"a": t, "b": e})),
        "many2": ("the more-or-fewer picture groups; the counts (1 to 10) a task draws its two groups from",
                  per_task(MANY2_MISSIONS, lambda t, e: {"a": t, "b": e})),
    }
    for name, (what, rows) in tables.items():
        save(ROOT / "Resources" / f"{TABLES[name]}.json", {"source": f"written for this project: the tasks of {what} (ids 1-50)", "m_all": rows})


# ---- Templates -------------------------------------------------------------------------------------
CREAM, CREAM_LIT = [1.0, 0.97, 0.88, 1], [1.0, 0.93, 0.7, 1]


def frame(size, name="Frame", order=2, color=CREAM):
    return {"name": name, "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
         "m_sortingOrder": order}, {"type": "CorrectColorSprite", "m_color": CREAM_LIT}]}


def text(name, position, size, font, color=INK):
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "TextMesh", "m_text": "", "m_fontSize": font, "m_color": color, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(size), "m_sortingOrder": 12}]}


def dots(name, position, scale=1.0):
    return {"template": "Work/Common/NumberDot/NumberDotLayout", "name": name, "position": list(position) + [0], "scale": [scale, scale, 1]}


BALLOON_SCALE = 1.25


def picture_source(path):
    # Nearer the camera than the group's own collider, so a touch on a picture counts it, not answers.
    return {**count_works.picture_source(path), "position": [0, 0, -0.5]}


# A white disc on every press state, so the tint shows its own colour; a white numeral reads on the strong colours.
BALLOON_SPRITE = "Work/Common/NumberDot/dot"


def balloon_source(path):
    # The shared balloon, hopping or shaking with its answer and taking a checkmark.
    return {"template": "Work/Common/NumberBalloon/NumberBalloon", "name": path.rsplit("/", 1)[-1], "active": False,
            "scale": [BALLOON_SCALE, BALLOON_SCALE, 1], "overrides": [
                {"path": "", "component": "AnswerButtonAnimationSetting", "fields": {
                    f"m_{state}": BALLOON_SPRITE for state in ("defaultSpriteOff", "defaultSpriteOn", "correctSpriteOff", "correctSpriteOn")}},
                {"path": "Face/Balloon", "component": "SpriteRenderer", "fields": {"m_sprite": BALLOON_SPRITE}},
                # Ten dots in two rows inside the round face, under the numeral.
                {"path": "Face/Dots", "position": [0, -0.42, 0], "scale": [0.62, 0.62, 1], "component": "NumberDotLayout",
                 "fields": {"m_interval": 0.38}},
                {"path": "Face/Number", "position": [0, 0.3, 0], "component": "TextMesh",
                 "fields": {"m_color": [1, 1, 1, 1], "m_outlineWidth": 0.05, "m_outlineColor": INK}}],
            "components": [{"type": "TweenSpriteCorrect"}], "children": [checkmark((0.7, 0.8), 0.45)]}


LARGE1 = {
    "name": "NumberSelectLarge1",
    "components": [{"type": "NumberSelectLarge1Controller", "m_numberBalloonSource": ref("Balloons/Source", "NumberSelectOrderSmall2NumberBalloon"),
                    "m_layoutSpacings": [3.6, 3.6], "m_maxColumnRowData": {"column": 4, "row": 2}}],
    "children": [{"name": "Balloons", "position": [0, -0.1, 0], "children": [balloon_source("Balloons/Source")]}],
}

SAMPLE = "Sample"
LARGE2 = {
    "name": "NumberSelectLarge2",
    "components": [{"type": "NumberSelectLarge2Controller", "m_sampleNumberText": ref(f"{SAMPLE}/Number", "TextMesh"),
                    "m_sampleNumberDotLayout": ref(f"{SAMPLE}/Dots", "NumberDotLayout"), "m_sampleNumberButton": ref(SAMPLE, "ButtonEvent"),
                    "m_numberBalloonSource": ref("Balloons/Source", "NumberSelectOrderSmall2NumberBalloon"),
                    "m_layoutSpacings": [3.4, 3.6], "m_maxColumnRowData": {"column": 3, "row": 2}}],
    "children": [
        {"name": SAMPLE, "position": [-6.3, 0, 0], "components": [{"type": "BoxCollider2D", "m_size": [4.6, 5.6]}, {"type": "ButtonEvent"}],
         "children": [frame((4.6, 5.6)), text("Number", (0, 0.7), (4, 2.6), 16), dots("Dots", (0, -1.6), 1.2)]},
        {"name": "Balloons", "position": [2.6, -0.1, 0], "children": [balloon_source("Balloons/Source")]},
    ],
}


def label(words):
    node = text("Label", (0, 0), (2.2, 1.6), 6)
    node["components"][0]["m_text"] = words
    return node


def answer_key(path, position):
    # The panel's answer: a key that sinks while pressed and turns with the answer.
    return {"name": path.rsplit("/", 1)[-1], "position": list(position) + [0], "components": [
        {"type": "BoxCollider2D", "m_size": [2.4, 1.9]}, {"type": "ButtonEvent"},
        {"type": "AnswerButtonAnimationSetting", "m_defaultSpriteOff": "Work/Common/NumberKeypad/key_clear", "m_defaultSpriteOn": "Work/Common/NumberKeypad/key",
         "m_correctSpriteOff": "Work/Common/NumberKeypad/key", "m_correctSpriteOn": "Work/Common/NumberKeypad/key", "m_distance": 0},
        {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref(f"{path}/Key", "SpriteRenderer"), "m_setting": ref(path, "AnswerButtonAnimationSetting")}],
        "children": [{"name": "Key", "scale": [0.7, 1, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
            label("これ"),
            checkmark((0.9, 0.6), 0.4)]}


PANEL = (17.4, 2.5)


def count_panel(path):
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "NumberSelectMany1CountPanel", "m_numberText": ref(f"{path}/Number/Numeral", "TextMesh"),
         "m_numberDotLayout": ref(f"{path}/Number/Dots", "NumberDotLayout"),
         "m_spriteButtonSource": ref(f"{path}/Pictures/Source", "SpriteButtonWithNumberSimple"), "m_numberButton": ref(f"{path}/Number", "ButtonEvent"),
         "m_spriteButton": ref(f"{path}/Pictures", "ButtonEvent"), "m_answerButton": ref(f"{path}/Answer", "ButtonEvent"),
         "m_answerButtonAnimation": ref(f"{path}/Answer", "AnswerButtonAnimation")}],
        "children": [
            frame(PANEL),
            {"name": "Number", "position": [-7.3, 0, 0], "components": [{"type": "BoxCollider2D", "m_size": [2.4, 2.3]}, {"type": "ButtonEvent"}],
             "children": [text("Numeral", (0, 0.35), (2.2, 1.4), 9), dots("Dots", (0, -0.75), 0.8)]},
            {"name": "Pictures", "position": [-0.3, 0, 0], "components": [{"type": "BoxCollider2D", "m_size": [11.6, 2.3]}, {"type": "ButtonEvent"}],
             "children": [picture_source(f"{path}/Pictures/Source")]},
            answer_key(f"{path}/Answer", (7.3, 0)),
        ]}


MANY1 = {
    "name": "NumberSelectMany1",
    "components": [{"type": "NumberSelectMany1Controller", "m_countPanelSource": ref("Panels/Source", "NumberSelectMany1CountPanel"),
                    "m_layoutSpacing": 2.75, "m_spriteScales": [0.42, 0.55], "m_spriteLayoutSpacings": [1.08, 1.55]}],
    "children": [{"name": "Panels", "position": [0, 0, 0], "children": [count_panel("Panels/Source")]}],
}

BUTTON = (8.2, 7.6)


def count_button(path):
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": list(BUTTON)}, {"type": "ButtonEvent"},
        {"type": "AnswerButtonAnimationSetting", "m_defaultSpriteOff": "UI/Common/rounded_panel", "m_defaultSpriteOn": "UI/Common/rounded_panel",
         "m_correctSpriteOff": "UI/Common/rounded_panel", "m_correctSpriteOn": "UI/Common/rounded_panel", "m_distance": 0.1},
        {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref(f"{path}/Frame", "SpriteRenderer"), "m_child": ref(f"{path}/Pictures"),
         "m_setting": ref(path, "AnswerButtonAnimationSetting")},
        {"type": "NumberSelectMany2CountButton", "m_spriteButtonSource": ref(f"{path}/Pictures/Source", "SpriteButtonWithNumberSimple"),
         "m_spriteParent": ref(f"{path}/Pictures"), "m_answerButton": ref(path, "ButtonEvent"), "m_answerButtonAnimation": ref(path, "AnswerButtonAnimation")}],
        "children": [frame(BUTTON), {"name": "Pictures", "children": [picture_source(f"{path}/Pictures/Source")]},
                     checkmark((3.3, 3.0), 0.55)]}


MANY2 = {
    "name": "NumberSelectMany2",
    "components": [{"type": "NumberSelectMany2Controller", "m_countButtonSource": ref("Buttons/Source", "NumberSelectMany2CountButton"),
                    "m_layoutSpacing": 8.8, "m_spriteScales": [0.5, 0.7], "m_spriteLayoutSpacings": [1.75, 2.3],
                    "m_maxColumns": [4, 3], "m_maxRows": [3, 2]}],
    "children": [{"name": "Buttons", "position": [0, 0, 0], "children": [count_button("Buttons/Source")]}],
}

MIXED_SCALE = 0.7  # the pictures' holder: the layout spacing and the sorting move are in its units


def answer_picture(path, position):
    # An answer showing one of the two things; it hops or shakes and takes a checkmark.
    return {"name": path.rsplit("/", 1)[-1], "position": list(position) + [0], "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [3.4, 3.4]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [frame((3.4, 3.4)), {"name": "ScaleBase", "children": [
            {"name": "Picture", "scale": [1.1, 1.1, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 6}]}]},
            checkmark((1.3, -1.3), 0.5)]}


MANY3 = {
    "name": "NumberSelectMany3",
    "components": [{"type": "NumberSelectMany3Controller", "m_spriteButtonSource": ref("Pictures/Source", "SpriteButtonWithNumberSimple"),
                    "m_spriteButtons": [ref(f"Answers/{name}", "SpriteButtonWithCheckmark") for name in ("Top", "Bottom")],
                    "m_tweenCorrect": ref("", "NumberSelectMany3TweenCorrect"), "m_maxColumnData": {"column": 5, "row": 3},
                    "m_spriteButtonLayoutSpacing": 2.6},
                   # Six in two rows above, four in a row below, smaller, in the pictures' units.
                   {"type": "NumberSelectMany3TweenCorrect", "m_moveDuration": 0.5, "m_moveEase": 6, "m_scaleEndValue": 0.8, "m_layoutSpacing": 2.3,
                    "m_layoutPositionOffsets": [[0, 2.0], [0, -2.9]]}],
    "children": [
        {"name": "Pictures", "position": [-3.0, 0.2, 0], "scale": [MIXED_SCALE, MIXED_SCALE, 1],
         "children": [count_works.picture_source("Pictures/Source")]},
        {"name": "Answers", "position": [5.8, 0.05, 0], "children": [answer_picture("Answers/Top", (0, 2.0)), answer_picture("Answers/Bottom", (0, -2.0))]},
    ],
}

CELL = "Work/SelectColor6/square"  # white, so the pair's colours show as they are


def shape_button(path):
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "BoxCollider2D"}, {"type": "ButtonEvent"},
        {"type": "NumberBoxCount1ShapeButton", "m_shape": ref(f"{path}/Shape", "NumberBoxCount1Shape"), "m_button": ref(path, "ButtonEvent"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark"), "m_checkMarkOffset": 0.5},
        {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "Shape", "components": [{"type": "NumberBoxCount1Shape", "m_shapeSpriteSource": ref(f"{path}/Shape/Cell", "NumberBoxCount1ShapeSprite")}],
             # A little smaller than the spacing, so the cells stand apart to be counted.
             "children": [{"name": "Cell", "active": False, "scale": [0.72, 0.72, 1], "components": [
                 {"type": "SpriteRenderer", "m_sprite": CELL, "m_sortingOrder": 5},
                 {"type": "NumberBoxCount1ShapeSprite", "m_spriteRenderer": ref(f"{path}/Shape/Cell", "SpriteRenderer")}],
                 "children": [{"name": "Number", "active": False, "components": [
                     {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center",
                      "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [1.4, 1.4], "m_sortingOrder": 20,
                      "m_outlineWidth": 0.2, "m_outlineColor": INK}, {"type": "CorrectNumberEffect"}]}]}]},
            checkmark((0, 0), 1.0)]}


MANY4 = {
    "name": "NumberSelectMany4",
    "components": [{"type": "NumberSelectMany4Controller", "m_shapeButtonSource": ref("Shapes/Source", "NumberBoxCount1ShapeButton"),
                    "m_shapeSpriteLayoutSpacing": 1.4375, "m_shapeButtonLayoutSpacing": 11.0}],
    # Scaled here: the shapes' entrance brings their own scale to 1.
    "children": [{"name": "Shapes", "position": [0, -0.1, 0], "scale": [0.8, 0.8, 1], "children": [shape_button("Shapes/Source")]}],
}

# ---- Works -----------------------------------------------------------------------------------------
@dataclass(frozen=True, kw_only=True)
class ManyWork(counting.RowWork):
    folder: str
    directory: str  # its template's folder under Resources/Work/Common
    template: dict  # its kind's template body
    comment: str  # what its kind is
    row_title: dict  # by case
    tables: dict  # table name: (what the kind's table holds, the row's table)


WORKS = [
    ManyWork("number_select_large_number_1", "NumberSelectLarge1", "おおきい  すうじ\nちいさい  すうじ", "ふうせんの  すうじを  くらべて  おおきい  ものと  ちいさい  ものを  えらぼう",
             1, name="NumberSelectLarge1Controller", folder="number_select_large", directory="NumberSelectLarge", template=LARGE1,
             comment="Number balloons: odd tasks ask for the larger (largest) number, even ones the smaller (smallest); every balloon of it is right.",
             row_title={"larger": title("すうじが  <style=em>おおきい</style>  ほうを  えらんでね", header2("すうじが  おおきい  ほうを  えらんでね")),
             "smaller": title("すうじが  <style=em>ちいさい</style>  ほうを  えらんでね", header2("すうじが  ちいさい  ほうを  えらんでね")),
             "largest": title("<style=em>いちばん  おおきい</style>  すうじを  えらんでね", header2("いちばん  おおきい  すうじを  えらんでね")),
             "smallest": title("<style=em>いちばん  ちいさい</style>  すうじを  えらんでね", header2("いちばん  ちいさい  すうじを  えらんでね"))},
             tables={"tasks": ("WorkNumberSelectLarge1Master, the balloons of a task", TABLES["large1"]),
             "numbers": ("WorkNumberBeginnerPatternMaster, the numbers a task's balloons are drawn from", TABLES["large1_numbers"])}),
    ManyWork("number_select_large_number_2", "NumberSelectLarge2", "みほんより\nおおきい？  ちいさい？", "みほんの  すうじより  おおきい  すうじと  ちいさい  すうじを  ぜんぶ  えらぼう",
             name="NumberSelectLarge2Controller", folder="number_select_large", directory="NumberSelectLarge", template=LARGE2,
             comment="A sample number and balloons: odd tasks ask for every balloon larger than the sample, even ones every smaller one "
             "({sample}: the number and its voice); the _all cases when two or more are right.",
             row_title={"larger_all": title("{sample|em}  よりも  <style=em>おおきい</style>  すうじを  <style=em>すべて</style>  えらんでね", "{sample}", header2("よりも  おおきい  すうじを  すべて  えらんでね")),
             "smaller_all": title("{sample|em}  よりも  <style=em>ちいさい</style>  すうじを  <style=em>すべて</style>  えらんでね", "{sample}", header2("よりも  ちいさい  すうじを  すべて  えらんでね")),
             "larger": title("{sample|em}  よりも  <style=em>おおきい</style>  すうじを  えらんでね", "{sample}", header2("よりも  おおきい  すうじを  えらんでね")),
             "smaller": title("{sample|em}  よりも  <style=em>ちいさい</style>  すうじを  えらんでね", "{sample}", header2("よりも  ちいさい  すうじを  えらんでね"))},
             tables={"tasks": ("WorkTaskChoiceCountPatternMaster, the balloons of a task and the numbers of the sample and balloons", TABLES["large2"])}),
    ManyWork("number_select_many_count_1", "NumberSelectMany1", "かずが  おおいのは\nどれかな", "えと  すうじを  みて  かずが  おおい  ものと  すくない  ものを  えらぼう", 1,
             name="NumberSelectMany1Controller", folder="number_select_many", directory="NumberSelectMany", template=MANY1,
             comment="Two or three panels of narrow pictures with their counts: odd tasks ask for more (the most), even ones fewer (the fewest).",
             row_title={"more": title("かずが  <style=em>おおい</style>  ほうを  えらんでね", header2("かずが  おおい  ほうを  えらんでね")),
             "fewer": title("かずが  <style=em>すくない</style>  ほうを  えらんでね", header2("かずが  すくない  ほうを  えらんでね")),
             "most": title("<style=em>いちばん</style>  かずが  <style=em>おおい</style>  ものを  えらんでね", header2("いちばん  かずが  おおい  ものを  えらんでね")),
             "fewest": title("<style=em>いちばん</style>  かずが  <style=em>すくない</style>  ものを  えらんでね", header2("いちばん  かずが  すくない  ものを  えらんでね"))},
             tables={"tasks": ("WorkNumberBeginnerPatternMaster, the counts a task's panels are drawn from", TABLES["many1"])}),
    ManyWork("number_select_many_count_2", "NumberSelectMany2", "どっちが\nおおいかな", "えの  かずを  かぞえて  おおい  ほうと  すくない  ほうを  えらぼう", 1,
             name="NumberSelectMany2Controller", folder="number_select_many", directory="NumberSelectMany", template=MANY2,
             comment="Two groups of scattered small pictures without numerals: odd tasks ask for the group with more, even ones fewer.",
             row_title={"more": title("かずが  <style=em>おおい</style>  ほうを  えらんでね", header2("かずが  おおい  ほうを  えらんでね")),
             "fewer": title("かずが  <style=em>すくない</style>  ほうを  えらんでね", header2("かずが  すくない  ほうを  えらんでね"))},
             tables={"tasks": ("WorkNumberBeginnerPatternMaster, the counts a task's two groups are drawn from", TABLES["many2"])}),
    ManyWork("number_select_many_count_3", "NumberSelectMany3", "まざった  えの\nかずくらべ",
             "まざって  いる  ふたつの  えの  かずを  くらべて  おおい  ほうと  すくない  ほうを  えらぼう", name="NumberSelectMany3Controller", folder="number_select_many",
             directory="NumberSelectMany", template=MANY3,
             comment="Ten mixed pictures of two things of one category, six and four: tap the answer of the thing there are more (fewer) of, "
             "by a coin toss ({category}: the category's name and voice).",
             row_title={"more": title("かずが  <style=em>おおい</style>  {category}を  えらんでね"),
             "fewer": title("かずが  <style=em>すくない</style>  {category}を  えらんでね")},
             tables={}),
    ManyWork("number_select_many_count_4", "NumberSelectMany4", "マスが  おおいのは\nどっち", "マスの  かずを  くらべて  おおい  かたちと  すくない  かたちを  えらぼう",
             name="NumberSelectMany4Controller", folder="number_select_many", directory="NumberSelectMany", template=MANY4,
             comment="Two box shapes of nine and eight cells: tap the one with more (fewer) cells, by a coin toss.",
             row_title={"more": title("かずが  <style=em>おおい</style>ほうを  えらんでね"),
             "fewer": title("かずが  <style=em>すくない</style>ほうを  えらんでね")},
             tables={}),
]

ROWS_FILES = {"number_select_large": "number_select_large.json", "number_select_many": "number_select_many.json"}
ROWS_COMMENTS = {"number_select_large": "The larger-or-smaller number works of the folder number_select_large.",
                 "number_select_many": "The more-or-fewer count works of the folder number_select_many."}


def write_templates():
    for w in WORKS:
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/many-works.py.\n"
        counting.write_template(COMMON / w.directory / f"{w.kind}.template.json", head, w.template)


def write_rows():
    for folder, file in ROWS_FILES.items():
        kinds, rows = [], []
        for w in WORKS:
            if w.folder != folder:
                continue
            controller, directory, comment, cases, tables = w.kind, w.directory, w.comment, w.row_title, w.tables
            values = [name for name in ("sample", "category") if any("{" + name in case["text"] for case in cases.values())]
            kinds.append({"kind": controller, "comment": comment, "template": f"Work/Common/{directory}/{controller}",
                          "title": {"values": values, "cases": list(cases)}, "tables": {name: about for name, (about, _) in tables.items()}})
            rows.append(w.row(tables={name: path for name, (_, path) in tables.items()}, title=cases))
        write_kind_rows(file, f"{ROWS_COMMENTS[folder]} Written by scripts/counting-works/many-works.py.", kinds, rows)


def main():
    counting.ensure_category()
    write_tasks()
    write_templates()
    write_rows()
    for folder in ROWS_FILES:
        works = [w.menu() for w in WORKS if w.folder == folder]
        write_work_rows(works, counting.CATEGORY, folder, counting.FOLDER_TITLES[folder])


if __name__ == "__main__":
    main()
