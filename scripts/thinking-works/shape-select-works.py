#!/usr/bin/env python3
"""Writes the shape-selection works: the child names the shape of a picture (select_shape_1), taps every
picture of a shape (select_shape_6) or puts picture cards on the panels of their shapes (select_shape_2). The
tap works are rows of the kind SelectShapeTap, the drag work a row of its own kind SelectShape2, all on one task table type
(WorkSelectShape1Master: right-answer counts, choice counts, asked shapes, distractor shapes), with their task
tables, templates (Resources/Work/Common/SelectShape/<rule>), the kind and rows in
Resources/Work/Rows/chie_select_shape.json, missions, catalogue rows, menu folder and title voices (the header
voices of whole titles pinned at their numbers in shape-select-voices.json; the pieces of titles that name a
shape are the voices the table already has for those words).
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/shape-select-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, plain, save, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402
from work_rows import by_number, ref  # noqa: E402
from rule_works import RuleWork  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/shape-select-works.py"
VOICES = HERE / "shape-select-voices.json"
ROWS_FILE = "chie_select_shape.json"
FOLDER = "thinking_shape_select"
FOLDER_TITLE = "かたちを\nみつけよう"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SelectShape"
TEMPLATE_PATH = "Work/Common/SelectShape"
PANEL = "UI/Common/rounded_panel"
INK = [0.22, 0.18, 0.27, 1]
FONT = "NotoSansCJK-Bold"

CIRCLE, TRIANGLE, SQUARE, STAR, HEART = 1, 2, 3, 4, 5
ALL = [CIRCLE, TRIANGLE, SQUARE, STAR, HEART]
FIRST = [CIRCLE, TRIANGLE, SQUARE]

# The shape naming screen's buttons, two by two; a task shows at most this many.
ANSWER_BUTTONS = [(-1.65, 1.55), (1.65, 1.55), (-1.65, -1.75), (1.65, -1.75)]
# The tap-all grid: most columns and rows, spacing.
ALL_GRID = (4, 2)
ALL_SPACING = 3.1

# Per mission: (right-answer counts, choice counts, asked shapes, distractor shapes). A mission's five tasks
# show five different pictures (the run's picture picker hands none out twice until a shape's pictures are used).
NAME_MISSIONS = [([1], [2], FIRST, FIRST), ([1], [2], ALL, ALL), ([1], [3], FIRST, FIRST), ([1], [3], ALL, ALL), ([1], [3], ALL, ALL),
                 ([1], [3, 4], ALL, ALL), ([1], [4], ALL, ALL), ([1], [4], ALL, ALL), ([1], [4], ALL, ALL), ([1], [4], ALL, ALL)]
ALL_MISSIONS = [([1], [3], FIRST, FIRST), ([1], [4], ALL, ALL), ([2], [4], FIRST, FIRST), ([2], [4], ALL, ALL), ([2], [5, 6], ALL, ALL),
                ([2, 3], [6], ALL, ALL), ([3], [6], ALL, ALL), ([2, 3], [7], ALL, ALL), ([3], [8], ALL, ALL), ([3, 4], [8], ALL, ALL)]

# Per mission: (choice counts, shapes shown): the pairs of panel and card.
PANEL_MISSIONS = [([2], FIRST), ([2], ALL), ([2, 3], FIRST), ([3], FIRST), ([2, 3], ALL),
                  ([3], ALL), ([3], ALL), ([3], ALL), ([3], ALL), ([3], ALL)]
# Panels in a row at the top, cards in a row below, each on a layout of at most three by one.
PANEL_GRID = (3, 1)
PANEL_SPACING = 3.5
# Layouts whose places stagger: a card beside a panel of the other side would look paired.
PANEL_EXCLUDED_LAYOUTS = ["4_2_2_a1", "4_2_2_a2"]

# Per mission: (right-answer counts, choice counts, asked shapes, distractor shapes) of the card works.
CARDS_MISSIONS = [([1], [3], FIRST, FIRST), ([1], [3], ALL, ALL), ([2], [4], FIRST, FIRST), ([2], [4], ALL, ALL), ([2], [5], ALL, ALL),
                  ([2, 3], [5], ALL, ALL), ([3], [5], ALL, ALL), ([2, 3], [6], ALL, ALL), ([3], [6], ALL, ALL), ([3], [6], ALL, ALL)]
SAMPLES_MISSIONS = [([1], [2], FIRST, FIRST), ([1], [2], ALL, ALL), ([1], [3], FIRST, FIRST), ([1], [3], ALL, ALL), ([1], [3, 4], ALL, ALL),
                    ([1], [4], ALL, ALL), ([1], [4], ALL, ALL), ([1], [4], ALL, ALL), ([1], [4], ALL, ALL), ([1], [4], ALL, ALL)]
CARD_SCALE = 0.75
# Per mission: (pictures at the left, asked shapes, distractor shapes); two shapes besides the asked one.
CONNECT_MISSIONS = [([1], FIRST, FIRST), ([1], ALL, ALL), ([1], ALL, ALL), ([1], ALL, ALL), ([1, 2], FIRST, FIRST),
                    ([1, 2], ALL, ALL), ([2], FIRST, FIRST), ([2], ALL, ALL), ([2], ALL, ALL), ([2], ALL, ALL)]
CONNECT_TITLE = "<style=em>おなじ  かたち</style>の  ものを  せんで  つなげてね"

NAME_TITLE = "<style=em>おなじ  かたち</style>の  ものを  えらんでね"
SAMPLES_TITLE = "<style=em>おなじ  かたち</style>の  ものを  <style=em>ゆびで  うごかしてね</style>"
PANEL_TITLE = "<style=em>かたち</style>に  あう  ものを  <style=em>ゆびで  うごかしてね</style>"


def shape_title(one, many, one_voice, many_voice):
    """A title that names the asked shape, with "すべて" when more than one picture has it."""
    lead = header_voice("かたちが")
    return {"one": {"text": "かたちが  <style=em>{shape}</style>" + one, "voices": [lead, "{shape}", one_voice]},
            "many": {"text": "かたちが  <style=em>{shape}</style>" + many, "voices": [lead, "{shape}", many_voice]}}


def titles():
    name = single_title(NAME_TITLE)
    return {"name": {"one": name, "many": name},
            # An older voice says the one-shape ending too (another family's); these titles keep their own.
            "all": shape_title("の  ものを  えらんでね", "の  ものを  <style=em>すべて</style>  えらんでね",
                               header_voice("の  ものを  えらんでね", take=2), header_voice("の  ものを  すべて  えらんでね"))}


WORKS = [
    RuleWork("select_shape_1", "SelectShape1Controller", "name", NAME_MISSIONS, "なんの\nかたちかな",
     "えと  おなじ  かたちを  ボタンから  えらぼう", 1),
    RuleWork("select_shape_6", "SelectShape6Controller", "all", ALL_MISSIONS, "おなじ\nかたちさがし",
     "いわれた  かたちの  ものを  ぜんぶ  えらぼう", 2),
]


CARD_WORKS = [
    RuleWork("select_shape_3", "SelectShape3Controller", "all", CARDS_MISSIONS, "かたちを\nあつめよう",
     "いわれた  かたちの  ものを  ぜんぶ  ゆびで  うごかそう", 2),
    RuleWork("select_shape_5", "SelectShape5Controller", "samples", SAMPLES_MISSIONS, "みほんと\nおなじ  かたち",
     "みほんと  おなじ  かたちの  ものを  ゆびで  うごかそう", 2),
]

CONNECT_WORK = RuleWork("select_shape_4", "SelectShape4Controller", "connect", CONNECT_MISSIONS, "かたちを\nせんで",
                        "えと  おなじ  かたちを  せんで  つなごう", 1)

PANEL_WORK = RuleWork("select_shape_2", "SelectShape2Controller", "panel", PANEL_MISSIONS, "かたちに\nあわせよう",
                      "えを  おなじ  かたちの  えの  うえに  ゆびで  うごかそう", 1)


def task_rows(missions):
    return [{"a": t, "b": correct, "c": total, "d": asked, "e": wrong}
            for m, (correct, total, asked, wrong) in enumerate(missions, start=1) for t in task_ids(m)]


def panel_task_rows(missions):
    return [{"a": t, "b": [1], "c": total, "d": shown, "e": []} for m, (total, shown) in enumerate(missions, start=1) for t in task_ids(m)]


def connect_task_rows(missions):
    return [{"a": t, "b": [1], "c": total, "d": asked, "e": wrong} for m, (total, asked, wrong) in enumerate(missions, start=1) for t in task_ids(m)]


def sprite(name, x=0.0, y=0.0, scale=1.0, order=1, picture=None, size=None, color=None):
    renderer = {"type": "SpriteRenderer", "m_sortingOrder": order}
    if picture:
        renderer["m_sprite"] = picture
    if size:
        renderer.update({"m_drawMode": "Sliced", "m_size": size})
    if color:
        renderer["m_color"] = color
    return {"name": name, "position": [x, y, 0], "scale": [scale, scale, 1], "components": [renderer]}


def text(name, x, y, value="", size=4.5, width=3.4, extra=()):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_font": FONT, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [width, 0.9], "m_sortingOrder": 6}, *extra]}


def checkmark(x, y, scale=0.45):
    return {"name": "Checkmark", "active": False, "position": [x, y, 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def picture_button(path, name, plate, picture_scale, active=True, at=(0, 0)):
    """A picture on a pale plate with its label above, a hop or shake and the checkmark of a right tap."""
    return {"name": name, "active": active, "position": [*at, 0], "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(path + "/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(path + "/Label", "Text_TextRuby"), "m_spriteRenderer": ref(path + "/ScaleBase/Picture", "SpriteRenderer"),
         "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [plate, plate]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", picture=PANEL, size=[plate, plate], color=[0.93, 0.95, 0.98, 1], order=0),
        {"name": "ScaleBase", "children": [sprite("Picture", scale=picture_scale)]},
        text("Label", 0, plate / 2 - 0.3, extra=({"type": "Text_TextRuby"}, {"type": "TweenTextInOut"})),
        checkmark(plate / 2 - 0.4, -plate / 2 + 0.4)]}


def answer_button(index, x, y):
    """A shape on a plate of its colour with its name: one choice of the naming screen."""
    path = f"Answers/Answer{index}"
    return {"name": f"Answer{index}", "position": [x, y, 0], "components": [
        {"type": "SelectShapeAnswerButton", "m_baseSpriteRenderer": ref(path + "/Base", "SpriteRenderer"),
         "m_shapeSpriteRenderer": ref(path + "/Shape", "SpriteRenderer"), "m_nameText": ref(path + "/Name", "TextMesh"),
         "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [3.0, 3.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Base", picture=PANEL, size=[3.0, 3.0], order=0),
        sprite("Shape", 0, 0.3, 0.55),
        text("Name", 0, -1.0, size=4.2, width=2.8),
        checkmark(1.1, -1.1)]}


def shape_info(x, y):
    """The asked shape on a plate of its colour with its name; a tap says the name."""
    return {"name": "ShapeInfo", "position": [x, y, 0], "components": [
        {"type": "SelectShapeShapeInfoPanel", "m_baseSpriteRenderer": ref("ShapeInfo/Base", "SpriteRenderer"),
         "m_shapeSpriteRenderer": ref("ShapeInfo/Shape", "SpriteRenderer"), "m_colorNameText": ref("ShapeInfo/Name", "TextMesh")},
        {"type": "BoxCollider2D", "m_size": [3.6, 4.4]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Base", picture=PANEL, size=[3.6, 4.4], order=0),
        sprite("Shape", 0, 0.45, 0.8),
        text("Name", 0, -1.5, size=5, width=3.4)]}


def template(rule):
    if rule == "name":
        controller = {"type": "SelectShapeTapController", "m_spriteButton": ref("Thing", "SpriteButtonWithCheckmark"),
                      "m_answerButtons": [ref(f"Answers/Answer{i}", "SelectShapeAnswerButton") for i in range(len(ANSWER_BUTTONS))]}
        children = [picture_button("Thing", "Thing", 4.6, 1.5, at=(-4.6, -0.6)),
                    {"name": "Answers", "position": [4.2, -0.4, 0], "children": [answer_button(i, x, y) for i, (x, y) in enumerate(ANSWER_BUTTONS)]}]
    else:
        columns, rows = ALL_GRID
        controller = {"type": "SelectShapeTapController", "m_shapeInfoButton": ref("ShapeInfo", "ButtonEvent"),
                      "m_shapeInfoPanel": ref("ShapeInfo", "SelectShapeShapeInfoPanel"),
                      "m_spriteButtonSource": ref("Choices/Choice", "SpriteButtonWithCheckmark"),
                      "m_layoutSpacing": ALL_SPACING, "m_maxColumnRowData": {"column": columns, "row": rows}}
        children = [shape_info(-6.6, -0.6),
                    {"name": "Choices", "position": [2.2, -0.8, 0], "children": [picture_button("Choices/Choice", "Choice", 2.8, 0.85, active=False)]}]
    return {"name": f"SelectShapeTap_{rule}", "components": [controller], "children": children}


def panel_template():
    """The base plate and the panels above, the cards below, the checkmark over all."""
    columns, rows = PANEL_GRID
    panel = {"name": "PanelSource", "active": False, "components": [
        {"type": "SelectShapeShapePanel", "m_spriteRenderer": ref("Panels/PanelSource/Picture", "SpriteRenderer"),
         "m_dropComponent": ref("Panels/PanelSource/Drop", "DropComponent")}], "children": [
        {"template": "Work/Common/DragAndDrop/DropArea", "name": "Drop", "scale": [1.1, 1.1, 1]},
        # The panel shows its picture faded, so that a card put on it stands out.
        sprite("Picture", scale=0.6, order=11, color=[1, 1, 1, 0.45])]}
    card = {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "CardSource", "active": False, "scale": [0.8, 0.8, 1]}
    controller = {"type": "SelectShape2Controller", "m_baseSpriteRenderer": ref("Base", "SpriteRenderer"),
                  "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_shapePanelSource": ref("Panels/PanelSource", "SelectShapeShapePanel"),
                  "m_shapeCardSource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_layoutSpacing": PANEL_SPACING, "m_maxColumnRowData": {"column": columns, "row": rows},
                  "m_excludeLayoutNames": PANEL_EXCLUDED_LAYOUTS}
    return {"name": "SelectShape2", "components": [controller], "children": [
        sprite("Base", 0, 0.9, picture=PANEL, size=[11.4, 3.6], order=0),
        {"name": "Panels", "position": [0, 0.9, 0], "children": [panel]},
        {"name": "Cards", "position": [0, -2.9, 0], "children": [card]},
        {"name": "Checkmark", "active": False, "position": [0, -0.8, 0], "scale": [1.2, 1.2, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 40}, {"type": "TweenCheckmark"}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def shape_card(path, name="CardSource"):
    """A picture card over the plain picture of its own shape; the picture carries the collider and the shake."""
    return {"name": name, "active": False, "scale": [CARD_SCALE, CARD_SCALE, 1], "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"},
        {"type": "SelectShapeShapeCard", "m_spriteRenderer": ref(path + "/Sprite", "SpriteRenderer"),
         "m_whiteSpriteRenderer": ref(path + "/White", "SpriteRenderer"), "m_dragShadow": ref(path + "/Shadow", "DragShadow"),
         "m_collider2D": ref(path + "/Sprite", "BoxCollider2D"), "m_dragComponent": ref(path, "DragComponent"),
         "m_sortingGroup": ref(path, "SortingGroup")}], "children": [
        {"name": "Shadow", "components": [
            {"type": "SpriteRenderer", "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
            {"type": "DragShadow", "m_spriteRenderer": ref(path + "/Shadow", "SpriteRenderer")}]},
        # The plain shape stands a little larger behind the picture, pale: the shape to look for.
        sprite("White", scale=1.15, order=20, color=[1, 1, 1, 0.35]),
        {"name": "Sprite", "components": [
            {"type": "SpriteRenderer", "m_sortingOrder": 21}, {"type": "BoxCollider2D", "m_size": [2.4, 2.4]}, {"type": "TweenSpriteCorrect"}]}]}


def cards_template(rule):
    if rule == "all":
        panel = {"name": "PanelSource", "active": False, "components": [
            {"type": "SelectShapeShapePanel", "m_spriteRenderer": ref("Panels/PanelSource/Shape", "SpriteRenderer"),
             "m_dropComponent": ref("Panels/PanelSource/Drop", "DropComponent")}], "children": [
            {"template": "Work/Common/DragAndDrop/DropArea", "name": "Drop", "scale": [1.3, 1.3, 1]},
            sprite("Shape", scale=0.6, order=11, color=[1, 1, 1, 0.5])]}
        controller = {"type": "SelectShapeCardController", "m_baseSpriteRenderer": ref("Base", "SpriteRenderer"),
                      "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_colorPanelSource": ref("Panels/PanelSource", "SelectShapeShapePanel"),
                      "m_colorPanelLayoutSpacing": 3.0, "m_shapeCardSource": ref("Cards/CardSource", "SelectShapeShapeCard"),
                      "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_shapeCardLayoutSpacing": 2.7, "m_maxCardCount": 6}
        children = [sprite("Base", 0, 0.9, picture=PANEL, size=[10.2, 3.4], order=0),
                    {"name": "Panels", "position": [0, 0.9, 0], "children": [panel]},
                    {"name": "Cards", "position": [0, -2.9, 0], "children": [shape_card("Cards/CardSource")]},
                    {"name": "Checkmark", "active": False, "position": [0, -0.8, 0], "scale": [1.2, 1.2, 1], "components": [
                        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 40}, {"type": "TweenCheckmark"}]}]
    else:
        controller = {"type": "SelectShapeCardController", "m_panelSpriteRenderer": ref("Panel/Shape", "SpriteRenderer"),
                      "m_dropComponent": ref("Panel/Drop", "DropComponent"), "m_sampleSpritePanelSource": ref("Samples/SampleSource", "SpriteRenderer"),
                      "m_sampleSpritePanelLayoutSpacing": 2.9, "m_shapeCardSource": ref("Cards/CardSource", "SelectShapeShapeCard"),
                      "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_shapeCardLayoutSpacing": 2.75, "m_shapeCardColumns": 2, "m_maxCardCount": 4}
        sample = {"name": "SampleSource", "active": False, "scale": [0.75, 0.75, 1], "components": [
            {"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}
        children = [{"name": "Panel", "position": [-5.6, -1.2, 0], "children": [
                        sprite("Plate", picture=PANEL, size=[4.2, 4.2], color=[0.93, 0.95, 0.98, 1], order=0),
                        {"template": "Work/Common/DragAndDrop/DropArea", "name": "Drop", "scale": [1.6, 1.6, 1]},
                        sprite("Shape", scale=0.75, order=11, color=[1, 1, 1, 0.5])]},
                    {"name": "SampleBoard", "position": [-0.6, 0.9, 0], "children": [
                        sprite("Plate", picture=PANEL, size=[6.4, 3.2], color=[1.0, 0.96, 0.86, 1], order=0),
                        text("Heading", -2.3, 1.2, "みほん", size=4, width=1.8)]},
                    {"name": "Samples", "position": [-0.6, 0.8, 0], "children": [sample]},
                    {"name": "Cards", "position": [5.5, -1.5, 0], "children": [shape_card("Cards/CardSource")]}]
    children.append({"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"})
    return {"name": f"SelectShapeCard_{rule}", "components": [controller], "children": children}


def connect_panel(name, x, y, picture):
    """A picture (left) or a shape (right) with its line dot: lines start at the pictures and end at the shapes."""
    info = {"name": "Shape", "components": [
        {"type": "SelectShapeShapeInfoPanel", "m_baseSpriteRenderer": ref(name + "/Shape/Base", "SpriteRenderer"),
         "m_shapeSpriteRenderer": ref(name + "/Shape/Picture", "SpriteRenderer"), "m_colorNameText": ref(name + "/Shape/Name", "TextMesh")}], "children": [
        sprite("Base", picture=PANEL, size=[3.2, 3.2], order=0),
        sprite("Picture", 0, 0.35, 0.55, order=2),
        text("Name", 0, -1.1, size=4.2, width=3.0)]}
    panel = {"type": "SelectShape4ShapePanel", "m_button": ref(name, "ButtonEvent"), "m_dragConnectDot": ref(name + "/Dot", "DragConnectDot"),
             "m_nameText": ref(name + "/Label", "TextMesh")}
    children = []
    if picture:
        panel["m_spriteRenderer"] = ref(name + "/Picture", "SpriteRenderer")
        children += [sprite("Plate", picture=PANEL, size=[3.2, 3.2], color=[0.93, 0.95, 0.98, 1], order=0), sprite("Picture", scale=0.8, order=2)]
    else:
        panel["m_shapeInfoPanel"] = ref(name + "/Shape", "SelectShapeShapeInfoPanel")
        children.append(info)
    children.append(text("Label", 0, 1.95, size=4.5, width=3.4, extra=({"type": "TweenTextInOut"},)))
    dot_x = 2.3 if picture else -2.3
    children.append({"name": "Dot", "position": [dot_x, 0, 0], "scale": [0.3, 0.3, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "shape/circle_orange", "m_sortingOrder": 31}, {"type": "CircleCollider2D", "m_radius": 1.5},
        {"type": "DragConnectDotBegin" if picture else "DragConnectDotEnd"}, {"type": "DragConnectDot"},
        {"type": "CorrectColorSprite", "m_color": [0.26, 0.63, 0.28, 1]}]})
    return {"name": name, "position": [x, y, 0], "components": [
        panel, {"type": "BoxCollider2D", "m_size": [3.2, 3.2]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": children}


def connect_template():
    names = [("Left1", -4.6, 1.1, True), ("Left2", -4.6, -2.5, True), ("Right1", 4.6, 1.1, False), ("Right2", 4.6, -2.5, False)]
    controller = {"type": "SelectShape4Controller", "m_dragConnectComponent": ref("Lines", "DragConnectComponent"),
                  "m_leftColorPanels": [ref(n, "SelectShape4ShapePanel") for n, *_ in names[:2]],
                  "m_rightColorPanels": [ref(n, "SelectShape4ShapePanel") for n, *_ in names[2:]],
                  "m_colorPanels": [ref(n, "SelectShape4ShapePanel") for n, *_ in names], "m_dragTutorial": ref("DragTutorial", "DragTutorial")}
    return {"name": "SelectShape4", "components": [controller], "children": [
        {"template": "Work/Common/DragConnect/DragConnect", "name": "Lines"}, *[connect_panel(*n) for n in names],
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


CONNECT_KIND = {
    "kind": "SelectShape4",
    "comment": "One or two pictures at the left, two shapes at the right; the child draws a line from the picture to its shape. "
               "Exactly one pair matches; a line to another shape is one miss.",
    "template": TEMPLATE_PATH + "/connect",
    "tables": {"tasks": "WorkSelectShape1Master"},
    "title": {"values": []},
}


CARD_KIND = {
    "kind": "SelectShapeCard",
    "comment": "Picture cards to drag onto plain shape panels: every card of the named shape, one per panel (all; {shape}: its name "
               "and voice), or the one card of the shape of two samples (samples). A card on a panel that does not take it is one miss.",
    "template": TEMPLATE_PATH + "/cards_{rule}",
    "params": {"rule": {"type": "choice", "choices": ["all", "samples"]}},
    "tables": {"tasks": "WorkSelectShape1Master"},
    "title": {"values": ["shape"], "cases": ["one", "many"]},
}


def card_titles():
    samples = single_title(SAMPLES_TITLE)
    return {"all": shape_title("の  ものを  ゆびで  うごかしてね", "の  ものを  <style=em>すべて</style>  ゆびで  うごかしてね",
                               header_voice("の  ものを  ゆびで  うごかしてね"), header_voice("の  ものを  すべて  ゆびで  うごかしてね")),
            "samples": {"one": samples, "many": samples}}


PANEL_KIND = {
    "kind": "SelectShape2",
    "comment": "Panels showing pictures and cards of the same pictures; the child puts every card on a panel of its shape. "
               "A card dropped on another shape is one miss and goes back.",
    "template": TEMPLATE_PATH + "/panel",
    "tables": {"tasks": "WorkSelectShape1Master"},
    "title": {"values": []},
}


KIND = {
    "kind": "SelectShapeTap",
    "comment": "Shape works answered by tapping: the shape of a thing's picture among buttons of shapes (name), or every picture "
               "of the asked shape in a grid (all; {shape}: its name and voice). A wrong tap is one miss; the task stays open.",
    "template": TEMPLATE_PATH + "/{rule}",
    "params": {"rule": {"type": "choice", "choices": ["name", "all"]}},
    "tables": {"tasks": "WorkSelectShape1Master"},
    "title": {"values": ["shape"], "cases": ["one", "many"]},
}


def single_title(text_):
    return title(text_, header_voice(plain(text_)))


def main():
    add_voices(load(VOICES), replace=False)
    for work in WORKS:
        save(ROOT / "Resources" / f"Master/work_{work.work_id}.json",
             {"source": SOURCE + f": the tasks of {work.work_id} (ids 1-50): right-answer counts, choice counts, asked shapes, distractor shapes",
              "m_all": task_rows(work.tasks)})
    save(ROOT / "Resources" / f"Master/work_{PANEL_WORK.work_id}.json",
         {"source": SOURCE + f": the tasks of {PANEL_WORK.work_id} (ids 1-50): pair counts and the shapes shown", "m_all": panel_task_rows(PANEL_WORK.tasks)})
    for rule, what in (("name", "the thing's picture at the left, a button per shape at the right"),
                       ("all", "the asked shape at the left, the grid of pictures to tap at the right")):
        write_template(TEMPLATES / f"{rule}.template.json", f"// A shape-selection task: {what}.\n"
                       "// Written by scripts/thinking-works/shape-select-works.py.\n", template(rule))
    for work in CARD_WORKS:
        save(ROOT / "Resources" / f"Master/work_{work.work_id}.json",
             {"source": SOURCE + f": the tasks of {work.work_id} (ids 1-50): right-answer counts, choice counts, asked shapes, distractor shapes",
              "m_all": task_rows(work.tasks)})
    for rule, what in (("all", "the shape panels above on a plate of the shape's colour, the picture cards below"),
                       ("samples", "the shape panel at the left, two sample pictures above, the picture cards at the right")):
        write_template(TEMPLATES / f"cards_{rule}.template.json", f"// A shape-selection task: {what}.\n"
                       "// Written by scripts/thinking-works/shape-select-works.py.\n", cards_template(rule))
    save(ROOT / "Resources" / f"Master/work_{CONNECT_WORK.work_id}.json",
         {"source": SOURCE + f": the tasks of {CONNECT_WORK.work_id} (ids 1-50): pictures at the left, asked shapes, distractor shapes",
          "m_all": connect_task_rows(CONNECT_WORK.tasks)})
    write_template(TEMPLATES / "connect.template.json", "// A shape-selection task: one or two pictures at the left, two shapes at the "
                   "right, lines from picture to shape.\n// Written by scripts/thinking-works/shape-select-works.py.\n", connect_template())
    write_template(TEMPLATES / "panel.template.json", "// A shape-selection task: panels showing pictures above, cards of the same pictures "
                   "below.\n// Written by scripts/thinking-works/shape-select-works.py.\n", panel_template())
    by_rule = titles()
    card_by_rule = card_titles()
    write_kind_rows(ROWS_FILE, "The shape-selection works: the shape of a thing, every thing of a shape, a card on each panel of its shape,\n"
                    "the cards of a shape onto its panels, or a line from a picture to its shape.\n"
                    "Written by scripts/thinking-works/shape-select-works.py.", [KIND, PANEL_KIND, CARD_KIND, CONNECT_KIND],
                    [w.row(KIND, by_rule[w.rule]) for w in WORKS] + [PANEL_WORK.row(PANEL_KIND, single_title(PANEL_TITLE))] +
                    [w.row(CARD_KIND, card_by_rule[w.rule]) for w in CARD_WORKS] + [CONNECT_WORK.row(CONNECT_KIND, single_title(CONNECT_TITLE))])
    # The folder shows the works in the order of their numbers.
    works = sorted(WORKS + CARD_WORKS + [PANEL_WORK, CONNECT_WORK], key=lambda w: by_number(w.work_id))
    write_work_rows([w.work() for w in works], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
