#!/usr/bin/env python3
"""Writes the area works: their task tables, the two-colour rows, task templates, work rows
(Resources/Work/Rows/number_area.json), catalogue, pattern, mission, folder and title-voice rows (through
scripts/work_rows.py and counting.py). Edit the tables below and run it again; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/area-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

import counting  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from work_rows import ROOT, key_answer_button, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
INK, ref, title = counting.INK, counting.ref, counting.title

FOLDER = "number_area"
TEMPLATES = ROOT / "Resources/Work/Common/NumberArea"
COLOR_ROWS = "Master/work_wisdom_draw_square_2_color_pattern"
CELL = "Work/Common/NumberArea/cell"
CELL_SPACING = 1.439453
BLOCK_SPACING = 1.6875
BUTTON_SPACING = 2.25
# Colours a shape may take: clear on the light background and told apart by name.
SHAPE_COLORS = [1, 2, 3, 5, 8, 10]
# Scale of a shape by its height (work 1) or by the larger side of the two shapes (two-shape works), 1 upwards.
ONE_SHAPE_SCALES = [1.0, 1.0, 1.0, 0.95, 0.8, 0.68]
TWO_SHAPE_SCALES = [1.0, 1.0, 1.0, 0.9, 0.75, 0.62]


header = counting.header_voice


HA = "common/041_common.ogg"
TO = "common/042_common.ogg"

# Task rows by mission: (columns, rows, shape sizes). The grids grow with the missions.
ONE_SHAPE = [(3, 3, [2, 3, 4, 5]), (3, 3, [3, 4, 5, 6]), (4, 3, [3, 4, 5, 6, 7]), (4, 3, [4, 5, 6, 7, 8]), (4, 4, [4, 5, 6, 7, 8, 9]),
             (4, 4, [5, 6, 7, 8, 9, 10]), (5, 4, [5, 6, 7, 8, 9, 10, 11]), (5, 4, [6, 7, 8, 9, 10, 11, 12]),
             (5, 5, [6, 7, 8, 9, 10, 11, 12, 13]), (5, 5, [8, 9, 10, 11, 12, 13, 14, 15])]
# Two shapes side by side stay on grids up to 4 x 4, so both fit.
# Two sizes a mission asks are a pair of its list: the first missions list four, three sizes making only
# three pairs for five tasks.
TWO_SHAPES = [(3, 3, [1, 2, 3, 4]), (3, 3, [2, 3, 4, 5]), (3, 3, [2, 3, 4, 5]), (4, 3, [3, 4, 5, 6]), (4, 3, [4, 5, 6, 7]),
              (4, 3, [3, 5, 7, 8]), (4, 4, [4, 5, 6, 7, 8]), (4, 4, [5, 6, 7, 8, 9]), (4, 4, [6, 7, 8, 9, 10]), (4, 4, [5, 7, 9, 11])]
# One grid in two colours: the shape never covers half of it (work 15 asks by how much one colour is larger),
# and in every mission it covers less than half in some tasks and more in others, so the larger colour is not always the same.
TWO_COLOURS = [(3, 2, [1, 4, 5]), (3, 2, [1, 2, 4, 5]), (3, 3, [2, 3, 6, 7]), (3, 3, [1, 2, 3, 5, 6]), (4, 3, [2, 3, 4, 8, 9]),
               (4, 3, [3, 4, 5, 7, 8]), (4, 3, [2, 4, 5, 7, 10]), (4, 4, [3, 4, 5, 6, 10, 11]), (4, 4, [5, 6, 7, 9, 10, 11]),
               (4, 4, [4, 6, 7, 9, 10, 12])]
# Grid sizes of the two-colour works and their scale.
TWO_COLOUR_SCALES = [((3, 2), 1.0), ((3, 3), 1.0), ((4, 3), 0.95), ((4, 4), 0.85)]

# The two-colour rows (colour count, three colour slots, whether white is used): pairs that stand apart,
# and three-colour rows for the painting works that read the same table.
COLOR_PATTERNS = [(2, 1, 3, 0, False), (2, 3, 4, 0, False), (2, 2, 8, 0, False), (2, 5, 7, 0, False), (2, 10, 2, 0, False),
                  (2, 4, 8, 0, False), (2, 1, 7, 0, False), (2, 3, 5, 0, False), (3, 1, 3, 4, False), (3, 2, 8, 5, False)]


def number_text(name="Number"):
    return {"name": name, "active": False, "components": [
        {"type": "TextMesh", "m_text": "", "m_fontSize": 6, "m_color": [0.85, 0.21, 0.2, 1], "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [4, 4], "m_sortingOrder": 20, "m_outlineWidth": 0.2,
         "m_outlineColor": [1, 1, 1, 1]}, {"type": "CorrectNumberEffect"}]}


def cell(name="CellSource", active=False):
    # One square: the colour marker tints it, its number pops over it when it is counted.
    return {"name": name, "active": active, "components": [{"type": "SpriteRenderer", "m_sprite": CELL, "m_sortingOrder": 5},
                                                          {"type": "SetColorComponent"}], "children": [number_text()]}


def checkmark(position, scale=0.5):
    return {"name": "Checkmark", "active": False, "position": list(position), "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def number_button(name="AnswerButtonSource"):
    # The numeral alone: a dot block under it would count the squares for the child.
    return {"template": "Work/Common/NumberButton/NumberButton", "name": name, "active": False, "children": [checkmark((0.6, -0.6))],
            "overrides": [{"path": "Dots", "active": False}, {"component": "NumberButton", "fields": {"m_numberDotLayout": None}}]}


def colour_button(name="AnswerButtonSource"):
    # A colour's name on a key; the name takes the colour.
    return {"name": name, "active": False, "components": [{"type": "BoxCollider2D", "m_size": [3.4, 1.8]}, {"type": "ButtonEvent"},
                                                          {"type": "TweenSpriteCorrect"}],
            "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear",
                                                          "m_sortingOrder": 5}], "scale": [1.2, 1.0, 1]},
                         {"name": "Label", "components": [
                             {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center",
                              "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.4, 1.6], "m_sortingOrder": 12},
                             {"type": "SetTextComponent"}, {"type": "SetColorComponent"}]},
                         checkmark((1.4, -0.6))]}


def same_button(path, component, label, x):
    return key_answer_button(path, component, label, x, INK, checkmark((1.6, 0.6), 0.4))


def jump():
    return {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3}


def voice_player():
    return {"type": "WorkVoicePlayerComponent"}


ONE_SHAPE_TEMPLATE = {
    "name": "NumberArea1",
    "components": [voice_player(), {
        "type": "NumberArea1Controller", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
        "m_cellTransformSource": ref("Shape/Scale/CellSource", "SetColorComponent"),
        "m_answerButtonSource": ref("Buttons/AnswerButtonSource", "NumberButton"), "m_tweenJumpSetting": jump(),
        "m_scaleTransform": ref("Shape/Scale"), "m_cellTransformLayoutSpacing": CELL_SPACING, "m_answerButtonLayoutSpacing": BUTTON_SPACING,
        "m_scales": ONE_SHAPE_SCALES, "m_colorTypes": SHAPE_COLORS}],
    "children": [{"name": "Shape", "position": [-2.4, -0.6, 0], "children": [{"name": "Scale", "children": [cell()]}]},
                 {"name": "Buttons", "position": [6.4, -0.6, 0], "children": [number_button()]}],
}


def panel_source(tappable):
    # A shape's panel: the pop-in part holds the scaled squares; a tappable panel is its own answer.
    components = [{"type": "NumberAreaPanel", "m_cellTransformSource": ref("Panels/PanelSource/Tween/Scale/CellSource", "SetColorComponent"),
                   "m_scaleTransform": ref("Panels/PanelSource/Tween/Scale"), "m_tweenTransform": ref("Panels/PanelSource/Tween"),
                   "m_cellTransformLayoutSpacing": CELL_SPACING}, {"type": "TweenSpriteCorrect"}]
    children = [{"name": "Tween", "children": [{"name": "Scale", "children": [cell()]}]}]
    if tappable:
        components = [{"type": "BoxCollider2D", "m_size": [6.4, 6.4]}, {"type": "ButtonEvent"}] + components
        children.append(checkmark((2.6, -2.6), 0.6))
    return {"name": "PanelSource", "active": False, "components": components, "children": children}


def two_shapes_template(question):
    name = f"NumberAreaTwoShapes_{question}"
    fields = {"type": "NumberAreaTwoShapesController", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
              "m_panelSource": ref("Panels/PanelSource", "NumberAreaPanel"), "m_tweenJumpSetting": jump(),
              "m_correctMoveLayoutSpacing": BLOCK_SPACING, "m_scales": TWO_SHAPE_SCALES, "m_colorTypes": SHAPE_COLORS}
    children = []
    if question == "difference":
        fields.update({"m_answerButtonSource": ref("Buttons/AnswerButtonSource", "NumberButton"),
                       "m_correctNumberSource": ref("Panels/CorrectNumberSource", "CorrectNumberEffect"), "m_panelLayoutSpacing": 6.6,
                       "m_answerButtonLayoutSpacing": BUTTON_SPACING})
        panels = {"name": "Panels", "position": [-2.0, -0.6, 0],
                  "children": [panel_source(False), number_text("CorrectNumberSource")]}
        children = [panels, {"name": "Buttons", "position": [7.0, -0.6, 0], "children": [number_button()]}]
    elif question == "same":
        fields.update({"m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton"),
                       "m_panelLayoutSpacing": 8.0})
        children = [{"name": "Panels", "position": [0, 0.5, 0], "children": [panel_source(False)]},
                    {"name": "Answers", "position": [0, -3.4, 0], "children": [same_button("Answers/Same", "SameButton", "おなじ", -2.4),
                                                                              same_button("Answers/Different", "DifferentButton", "ちがう", 2.4)]}]
    else:
        fields.update({"m_panelLayoutSpacing": 8.0})
        children = [{"name": "Panels", "position": [0, -0.6, 0], "children": [panel_source(True)]}]
    return name, {"name": name, "components": [voice_player(), fields], "children": children}


def two_colours_template(question):
    name = f"NumberAreaTwoColors_{question}"
    fields = {"type": "NumberAreaTwoColorsController", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
              "m_cellTransformSource": ref("Grid/Scale/CellSource", "SetColorComponent"), "m_tweenJumpSetting": jump(),
              "m_scaleTransform": ref("Grid/Scale"), "m_cellTransformLayoutSpacing": CELL_SPACING, "m_answerButtonLayoutSpacing": BUTTON_SPACING,
              "m_correctMoveLayoutSpacing": [BLOCK_SPACING, BLOCK_SPACING],
              "m_scaleDatas": [{"m_columnRow": {"m_column": c, "m_row": r}, "m_scale": s} for (c, r), s in TWO_COLOUR_SCALES]}
    grid = {"name": "Grid", "position": [-2.6, -0.6, 0], "children": [{"name": "Scale", "children": [cell()]}]}
    if question == "difference":
        fields.update({"m_answerButtonSource": ref("Buttons/AnswerButtonSource", "ButtonEvent"),
                       "m_correctNumberSource": ref("Grid/Scale/CorrectNumberSource", "CorrectNumberEffect"),
                       "m_correctParents": [ref("Grid/Scale/Larger"), ref("Grid/Scale/Smaller")]})
        grid["children"][0]["children"] += [{"name": "Larger", "position": [0, 1.3, 0]}, {"name": "Smaller", "position": [0, -2.0, 0]},
                                            number_text("CorrectNumberSource")]
        children = [grid, {"name": "Buttons", "position": [6.6, -0.6, 0], "children": [number_button()]}]
    elif question == "larger":
        fields.update({"m_answerButtonSource": ref("Buttons/AnswerButtonSource", "ButtonEvent")})
        children = [grid, {"name": "Buttons", "position": [5.8, -0.6, 0], "children": [colour_button()]}]
    else:
        fields.update({"m_answerButtonSource": ref("Buttons/AnswerButtonSource", "ButtonEvent"),
                       "m_answerButtonParents": [ref("Buttons/Row0"), ref("Buttons/Row1")],
                       "m_sampleCellTransforms": [ref("Buttons/Row0/Sample", "SetColorComponent"), ref("Buttons/Row1/Sample", "SetColorComponent")]})
        rows = [{"name": f"Row{v}", "position": [1.8, 1.4 - 3.0 * v, 0],
                 "children": [dict(cell("Sample", True), position=[-4.0, 0, 0], scale=[0.8, 0.8, 1])]} for v in (0, 1)]
        children = [grid, {"name": "Buttons", "position": [3.4, -0.6, 0], "children": [number_button()] + rows}]
    return name, {"name": name, "components": [voice_player(), fields], "children": children}


@dataclass(frozen=True, kw_only=True)
class AreaWork(counting.RowWork):
    question: str | None  # what its kind's screen asks
    missions: list  # what its missions' tasks draw
    row_title: dict


WORKS = [
    AreaWork("number_area_1", "NumberArea1", "ますめの\nかず", "いろの  ついた  かたちが  ますめ  なんこぶんか  かぞえよう", 1,
             name="NumberArea1Controller", question=None, missions=ONE_SHAPE,
             row_title=title("{first} は  <style=em>なんこぶんの  ひろさ</style>  かな？", "{first}", header("{は}  なんこぶんの  ひろさ  かな？"))),
    AreaWork("number_area_2", "NumberAreaTwoShapes", "どちらが\nひろい？", "ふたつの  かたちの  どちらが  ひろいか  くらべよう",
             name="NumberArea2Controller", question="larger", missions=TWO_SHAPES,
             row_title=title("{first} と  {second} の  どちらが  <style=em>ひろい</style>  かな？", "{first}", TO, "{second}", header("の  どちらが  ひろい  かな？", take=2))),
    AreaWork("number_area_3", "NumberAreaTwoShapes", "おなじ\nひろさ？", "ふたつの  かたちが  おなじ  ひろさか  くらべよう",
             name="NumberArea3Controller", question="same", missions=TWO_SHAPES,
             row_title=title("{first} と  {second} は  <style=em>おなじ  ひろさ</style>  かな？", "{first}", TO, "{second}", header("{は}  おなじ  ひろさ  かな？"))),
    AreaWork("number_area_5", "NumberAreaTwoShapes", "なんこぶん\nひろい？", "ひろい  かたちが  ますめ  なんこぶん  ひろいか  かぞえよう",
             name="NumberArea5Controller", question="difference", missions=TWO_SHAPES,
             row_title=title("{first} は  {second} より  <style=em>なんこぶん  ひろい</style>  かな？", "{first}", HA, "{second}", header("より  なんこぶん  ひろい  かな？"))),
    AreaWork("number_area_11", "NumberAreaTwoColors", "いろごとに\nかぞえよう", "ふたつの  いろの  ますめを  それぞれ  かぞえよう", 3,
             name="NumberArea11Controller", question="each", missions=TWO_COLOURS,
             row_title=title("{first} と  {second} は  それぞれ  <style=em>なんこ</style>  かな？", "{first}", TO, "{second}", header("{は}  それぞれ  なんこ  かな？"))),
    AreaWork("number_area_12", "NumberAreaTwoColors", "どっちの\nいろが  ひろい？", "ふたつの  いろの  どちらが  ひろいか  くらべよう", 3,
             name="NumberArea12Controller", question="larger", missions=TWO_COLOURS,
             row_title=title("{first} と  {second} の  どちらが  <style=em>ひろい</style>  かな？", "{first}", TO, "{second}", header("の  どちらが  ひろい  かな？"))),
    AreaWork("number_area_15", "NumberAreaTwoColors", "いろの\nひろさの  ちがい", "ひろい  いろが  ますめ  なんこぶん  ひろいか  かぞえよう", 3,
             name="NumberArea15Controller", question="difference", missions=TWO_COLOURS,
             row_title=title("{first} は  {second} より  <style=em>なんこぶん  ひろい</style>  かな？", "{first}", HA, "{second}", header("より  なんこぶん  ひろい  かな？"))),
]

QUESTIONS = {"NumberAreaTwoShapes": ["difference", "same", "larger"], "NumberAreaTwoColors": ["difference", "larger", "each"]}
KIND_COMMENTS = {
    "NumberArea1": "One random shape of squares and three numbers: how many squares it covers ({first}: the shape's colour).",
    "NumberAreaTwoShapes": "Two random shapes side by side: by how many squares one is larger, whether they are alike, or which is larger "
                           "({first}, {second}: the colours in the order the title names them).",
    "NumberAreaTwoColors": "One grid in two colours: by how many squares one colour is larger, which is larger, or how many each covers "
                           "({first}, {second}: the colours in the order the title names them).",
}


def task_table(work_id):
    return f"Master/work_{work_id}"


def task_rows(missions):
    rows = []
    for mission, (columns, rows_, sizes) in enumerate(missions, start=1):
        rows += [{"a": t, "b": columns, "c": rows_, "d": sizes} for t in task_ids(mission)]
    return rows


def kinds():
    out = []
    for kind in ["NumberArea1", "NumberAreaTwoShapes", "NumberAreaTwoColors"]:
        entry = {"kind": kind, "comment": KIND_COMMENTS[kind], "template": "Work/Common/NumberArea/" + (f"{kind}_{{question}}" if kind in QUESTIONS else kind),
                 "params": {"mark": {"type": "string", "comment": "the mark a colour is shown by in the title"}},
                 "title": {"values": ["first"] if kind == "NumberArea1" else ["first", "second"]},
                 "tables": {"tasks": "WorkNumberArea1Master"}}
        if kind in QUESTIONS:
            entry["params"]["question"] = {"type": "choice", "choices": QUESTIONS[kind], "comment": "what the screen asks"}
        if kind == "NumberAreaTwoColors":
            entry["tables"]["colors"] = "WorkWisdomDrawSquare2ColorPatternMaster, the two-colour rows"
        out.append(entry)
    return out


def rows():
    out = []
    for w in WORKS:
        params = {"mark": "■"}
        if w.question:
            params["question"] = w.question
        tables = {"tasks": task_table(w.work_id)}
        if w.kind == "NumberAreaTwoColors":
            tables["colors"] = COLOR_ROWS
        out.append(w.row(params=params, title=w.row_title, tables=tables))
    return out


def main():
    counting.ensure_category()
    for w in WORKS:
        save(ROOT / "Resources" / f"{task_table(w.work_id)}.json", {
            "source": f"written for this project: the tasks of the area work {w.work_id}; each mission's grid (columns, rows) and the shape "
                      "sizes its tasks draw from (ids 1-50)", "m_all": task_rows(w.missions)})
    save(ROOT / "Resources" / f"{COLOR_ROWS}.json", {
        "source": "written for this project: colours offered together, two or three, none of them white", "m_all": [
            {"a": n, "b": c1, "c": c2, "d": c3, "e": white, "a1": [c1, c2, c3], "a2": [c for c in (c1, c2, c3) if c]}
            for n, c1, c2, c3, white in COLOR_PATTERNS]})
    TEMPLATES.mkdir(exist_ok=True)
    templates = [("NumberArea1", ONE_SHAPE_TEMPLATE)] + [two_shapes_template(q) for q in QUESTIONS["NumberAreaTwoShapes"]] + \
                [two_colours_template(q) for q in QUESTIONS["NumberAreaTwoColors"]]
    for name, body in templates:
        head = "// An area task screen in world units. Written by scripts/counting-works/area-works.py.\n"
        counting.write_template(TEMPLATES / f"{name}.template.json", head, body)
    write_kind_rows("number_area.json", "The area works: random shapes of squares on a hidden grid.\nWritten by "
                    "scripts/counting-works/area-works.py.", kinds(), rows())
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])




if __name__ == "__main__":
    main()
