#!/usr/bin/env python3
"""Writes the five formula works: their two formula tables (results 0 to 10 for the first work, 11 to 20
for the others), the task templates of their five screens and of the panels those copy, their kinds and
rows (Resources/Work/Rows/number_formula.json), the catalogue, mission, folder and title-voice rows and
the header voices of their titles. Rows it writes again keep their place. The works read no task table:
every task draws its formulas from the table its work id names.

    scripts/formula-works/formula-works.py

Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(the thumbnails take their labels from THUMBNAIL_LABELS below).
"""
import json
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
TEMPLATES = ROOT / "Resources/Work/Common/NumberFormula"
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402
from work_rows import ref  # noqa: E402

CATEGORY = "たしざん"
FOLDER, FOLDER_TITLE = "number_formula", "たしざんと\nひきざんの  しき"
FIRST, SECOND = "work_number_formula_1_formula", "work_number_formula_2_formula"
TABLES = {"formulas_1": f"Master/{FIRST}", "formulas_2": f"Master/{SECOND}"}


def formula(first, second, result, subtract):
    return {"a": first, "b": second, "c": result, "d": subtract}


def first_table():
    """The additions and subtractions of numbers 0 to 10 whose result is 0 to 10, leaving out the
    additions of 0 (x - 0 stays): a formula whose second number is 0 takes either symbol, and the fewer
    such rows, the rarer a screen on which no card is wrong. Each result has a partner of other numbers (0 - 0 beside 1 - 1,
    10 - 0 beside 5 + 5)."""
    adds = [formula(a, b, a + b, False) for a in range(11) for b in range(1, 11) if a + b <= 10]
    subs = [formula(a, b, a - b, True) for a in range(11) for b in range(a + 1)]
    return adds + subs


def second_table():
    """Results 11 to 20: additions of two numbers 1 to 10, and subtractions of 0 to 9 from 11 to 20
    (20 - 0 is the partner of 10 + 10)."""
    adds = [formula(a, b, a + b, False) for a in range(1, 11) for b in range(1, 11) if a + b >= 11]
    subs = [formula(a, b, a - b, True) for a in range(11, 21) for b in range(10) if a - b >= 11]
    return adds + subs


FORMULA_TABLE = "WorkNumberFormula1FormulaMaster"
BOUND = {"type": "int", "min": 0, "max": 100}


@dataclass(frozen=True)
class FormulaWork:
    """A formula work number_formula_<number>, the one row of its screen's kind NumberFormula<number>: the menu's title and
    description, its title voice number (None: numbered by the library), level and thumbnail label; the kind's comment;
    the row's title as shown and as its header voice says it; the kind's parameters and the row's values of them."""
    number: int
    title: str
    description: str
    voice: int | None
    level: int
    label: str
    comment: str
    row_title: str
    spoken: str
    kind_params: dict = field(default_factory=dict)
    row_params: dict | None = None

    @property
    def work_id(self):
        return f"number_formula_{self.number}"

    def work(self):
        return wr.row_work(self.work_id, self.title, self.description, self.level, self.voice)


WORKS = [
    FormulaWork(1, "きごうを\nいれよう", "しきが  ただしく  なるように  きごうを  うごかそう", None, 2, "3□2=5",
                "Three formulas with their results, each with a gap; six symbol cards, a card right where it makes the formula true.",
                "<style=em>ただしい  しき</style>に  なるように\n<style=em>きごう</style>を  ゆびで  うごかしてね",
                "ただしい  しきに  なるように  きごうを  ゆびで  うごかしてね"),
    FormulaWork(2, "こたえが  おなじ\nしきを  つなごう", "こたえが  おなじに  なる  しきを  せんで  つなごう", None, 3, "9+3―15-3",
                "Three formulas of different results on the left, their partners (same result, other numbers) on the right, joined by lines.",
                "<style=em>こたえが  おなじ</style>  しきを  せんで  つなげてね", "こたえが  おなじ  しきを  せんで  つなげてね"),
    FormulaWork(3, "おなじに  なるように\nきごうを  いれよう", "ひだりと  みぎの  こたえが  おなじに  なるように  きごうを  うごかそう", None, 3,
                "9□3=15□3",
                "Two pairs of formulas of equal results without them, each with a gap; eight symbol cards, a card right where it makes its formula come out at its result.",
                "ひだりと  みぎの  <style=em>こたえ</style>が  おなじに  なるように\n<style=em>きごう</style>を  ゆびで  うごかしてね",
                "ひだりと  みぎの  こたえが  おなじに  なるように  きごうを  ゆびで  うごかしてね"),
    FormulaWork(4, "こたえの  おおきい\nじゅんに  えらぼう", "こたえが  おおきい  しきから  じゅんばんに  えらぼう", None, 3, "19>14>12",
                "Three formulas of different results, tapped from the largest result down.",
                "こたえが  <style=em>おおきい  しき</style>から\n<style=em>じゅんばん</style>に  えらんでね",
                "こたえが  おおきい  しきから  じゅんばんに  えらんでね"),
    FormulaWork(5, "こたえの  まちがいを\nみつけよう", "こたえが  まちがっている  しきを  みつけよう", None, 3, "9+3=13?",
                "Three formulas, one showing its result one off within the bounds; the child taps that one and it is read out.",
                "こたえが  <style=em>まちがっている  しき</style>を  えらんでね", "こたえが  まちがっている  しきを  えらんでね",
                {"first_table_lower": {**BOUND, "comment": "the first table's wrong result stays above this"},
                 "first_table_upper": {**BOUND, "comment": "and below this"},
                 "lower": {**BOUND, "comment": "the second table's wrong result stays above this"},
                 "upper": {**BOUND, "comment": "and below this"}},
                {"first_table_lower": 0, "first_table_upper": 10, "lower": 11, "upper": 20}),
]
THUMBNAIL_LABELS = {w.work_id: w.label for w in WORKS}
THUMBNAIL_LABELS[FOLDER] = "3+2  5-2"


def kind(w):
    return {"kind": f"NumberFormula{w.number}", "comment": w.comment, "template": f"Work/Common/NumberFormula/NumberFormula{w.number}",
            "params": w.kind_params, "tables": {"formulas_1": FORMULA_TABLE, "formulas_2": FORMULA_TABLE}}


def work_row(w):
    n = w.number
    row = {"id": f"{w.work_id}_1", "name": f"NumberFormula{n}Controller", "kind": f"NumberFormula{n}"}
    if w.row_params:
        row["params"] = w.row_params
    row["tables"] = TABLES
    row["title"] = {"text": w.row_title, "voices": [wr.header_voice(w.spoken)]}
    return row

# Templates, in world units about the centre of the work area (19.2 by 9 under the header).
INK = [0.23, 0.25, 0.29, 1]
FONT = 11


def text_node(name, x, text="", components=()):
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "TextMesh", "m_text": text, "m_font": "NotoSansCJK-Bold", "m_fontSize": FONT, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [1.7, 1.6], "m_sortingOrder": 12}, *components]}


def plate(width, height, frame_components=()):
    return {"name": "Body", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [width, height],
         "m_color": [1, 1, 1, 1], "m_sortingOrder": 10}], "children": [
        {"name": "Frame", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [width + 0.16, height + 0.16],
             "m_color": [0.55, 0.43, 0.39, 1], "m_sortingOrder": 9}, *frame_components]}]}


def gap(x):
    return {"name": "Gap", "position": [x, 0, 0], "components": [{"type": "BoxCollider2D", "m_size": [1.5, 1.5]}, {"type": "DropComponent"}],
            "children": [{"name": "Frame", "scale": [0.7, 0.7, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": 11}]}]}


def checkmark(x):
    return {"name": "Checkmark", "active": False, "position": [x, -0.3, 0], "scale": [0.5, 0.5, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def dot(x, ends):
    return {"name": "Dot", "position": [x, 0, 0], "scale": [0.3, 0.3, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "shape/circle_orange", "m_sortingOrder": 31}, {"type": "CircleCollider2D", "m_radius": 1.5},
        *[{"type": t} for t in ends], {"type": "DragConnectDot"}]}


def panel_template(n, side=None):
    """The formula panel of screen n (side "Left" or "Right" for screen 2's line ends)."""
    hop = [{"type": "UITweenJumpOneShot"}, {"type": "TweenSpriteCorrect"}, {"type": "SetColorComponent"}]
    if n == 1:
        xs = [-3.4, -1.7, 0.0, 1.7, 3.4]
        fields = {"m_leftNumberText": ref("Left", "TextMesh"), "m_dropComponent": ref("Gap", "DropComponent"),
                  "m_rightNumberText": ref("Right", "TextMesh"), "m_resultNumberText": ref("Result", "TextMesh")}
        children = [plate(8.6, 1.9), text_node("Left", xs[0]), gap(xs[1]), text_node("Right", xs[2]), text_node("Equal", xs[3], "="),
                    text_node("Result", xs[4])]
        components, head = [], "a formula with its result and a gap for the symbol"
    elif n == 3:
        xs = [-2.0, 0.0, 2.0]
        fields = {"m_leftNumberText": ref("Left", "TextMesh"), "m_dropComponent": ref("Gap", "DropComponent"),
                  "m_rightNumberText": ref("Right", "TextMesh")}
        children = [plate(6.0, 1.9), text_node("Left", xs[0]), gap(xs[1]), text_node("Right", xs[2])]
        components, head = [], "a formula without its result, with a gap for the symbol"
    elif n == 2:
        xs = [-1.6, 0.0, 1.6]
        fields = {"m_leftNumberText": ref("Body/Left", "TextMesh"), "m_symbolText": ref("Body/Symbol", "TextMesh"),
                  "m_rightNumberText": ref("Body/Right", "TextMesh")}
        body = plate(5.2, 1.8, [{"type": "CorrectColorSprite", "m_color": [1.0, 0.86, 0.55, 1]}])
        body["components"].append({"type": "TweenSpriteCorrect"})
        body["children"] += [text_node("Left", xs[0]), text_node("Symbol", xs[1]), text_node("Right", xs[2])]
        ends = ["DragConnectDotBegin"] if side == "Left" else ["DragConnectDotEnd"]
        children = [body, dot(3.0 if side == "Left" else -3.0, ends)]
        components = []
        head = f"a formula without its result at the {side.lower()} of the lines, its dot on the {'right' if side == 'Left' else 'left'}"
    else:
        xs = [-3.5, -1.75, 0.0, 1.75, 3.5]
        fields = {"m_leftNumberText": ref("Left", "TextMesh"), "m_symbolText": ref("Symbol", "TextMesh"),
                  "m_rightNumberText": ref("Right", "TextMesh"), "m_resultNumberText": ref("Result", "TextMesh")}
        if n == 5:
            fields["m_formulaComponents"] = [ref(p, "TextMesh") for p in ("Left", "Symbol", "Right", "Equal")]
        children = [plate(9.6, 1.9), text_node("Left", xs[0], "", hop), text_node("Symbol", xs[1], "", hop), text_node("Right", xs[2], "", hop),
                    text_node("Equal", xs[3], "=", hop), text_node("Result", xs[4], "", hop + [{"type": "TweenScaleOneShot0To1"}]), checkmark(4.6)]
        components = [{"type": "BoxCollider2D", "m_size": [9.6, 1.9]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}]
        head = "a whole formula on a tappable plate; a right pick checks it and turns its numbers red"
    name = f"NumberFormula{n}{side or ''}FormulaPanel"
    body = {"name": name, "components": [*components, {"type": f"NumberFormula{n}FormulaPanel", **fields}], "children": children}
    return name, f"// The formula panel of a formula work, written for this app in world units: {head}.\n" \
                 "// Written by scripts/formula-works/formula-works.py.\n" + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def panel_source(name, x=0.0):
    return {"template": f"Work/Common/NumberFormula/{name}", "name": "PanelSource", "active": False, "position": [x, 0, 0]}


def card_source():
    """A symbol card; its glow, unseen until then, flashes and fades once the card is in its gap."""
    glow = {"name": "Glow", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2.4, 1.8],
         "m_color": [1.0, 0.93, 0.45, 0], "m_sortingOrder": 19}, {"type": "TweenFadeOutOneShot"}]}
    return {"template": "Work/Common/Draggable/DraggableTextCard", "name": "CardSource", "active": False, "overrides": [
        {"path": "Plate/Name", "component": "TextMesh", "fields": {"m_fontSize": 12}}], "children": [glow]}


def screen_template(n):
    controller = {"type": f"NumberFormula{n}Controller"}
    if n in (1, 3):
        controller.update({"m_formulaPanelSource": ref("Panels/PanelSource", f"NumberFormula{n}FormulaPanel"),
                           "m_symbolCardSource": ref("Cards/CardSource", "DraggableTextCard")})
        if n == 1:
            controller.update({"m_formulaPanelLayoutSpacing": 2.4, "m_symbolCardColumn": 2, "m_symbolCardLayoutSpacing": [2.4, 2.0]})
            children = [{"name": "Panels", "position": [-2.6, -0.2, 0], "children": [panel_source("NumberFormula1FormulaPanel")]},
                        {"name": "Cards", "position": [6.4, -0.2, 0], "children": [card_source()]}]
            head = "three formula panels in a column on the left, six symbol cards in two columns on the right"
        else:
            controller.update({"m_formulaPanelLayoutSpacing": [8.0, 2.3], "m_formulaPanelColumn": 2, "m_symbolCardColumn": 4,
                               "m_symbolCardLayoutSpacing": [2.4, 1.7]})
            equals = [{"name": f"Equal{k}", "position": [0, y, 0], "children": [text_node("Text", 0, "=")]} for k, y in enumerate((3.05, 0.75))]
            children = [{"name": "Panels", "position": [0, 1.9, 0], "children": [panel_source("NumberFormula3FormulaPanel")]}, *equals,
                        {"name": "Cards", "position": [0, -2.6, 0], "children": [card_source()]}]
            head = "two pairs of formula panels, a pair to a row with an equal sign between them, eight symbol cards under them"
    elif n == 2:
        controller.update({"m_dragConnectComponent": ref("DragConnect", "DragConnectComponent"),
                           "m_leftPanelSource": ref("LeftPanels/PanelSource", "NumberFormula2FormulaPanel"),
                           "m_rightPanelSource": ref("RightPanels/PanelSource", "NumberFormula2FormulaPanel"), "m_panelLayoutSpacing": 2.6})
        children = [{"template": "Work/Common/DragConnect/DragConnect", "name": "DragConnect"},
                    {"name": "LeftPanels", "position": [-4.6, -0.2, 0], "children": [panel_source("NumberFormula2LeftFormulaPanel")]},
                    {"name": "RightPanels", "position": [4.6, -0.2, 0], "children": [panel_source("NumberFormula2RightFormulaPanel")]}]
        head = "three formula panels on the left with their line starts, three on the right with their line ends"
    else:
        controller.update({"m_formulaPanelSource": ref("Panels/PanelSource", f"NumberFormula{n}FormulaPanel"), "m_formulaPanelColumn": 1,
                           "m_formulaPanelLayoutSpacing": [0.0, 2.6]})
        children = [{"name": "Panels", "position": [0, -0.2, 0], "children": [panel_source(f"NumberFormula{n}FormulaPanel")]}]
        head = "three tappable formula panels in a column"
    body = {"name": f"NumberFormula{n}", "components": [controller], "children": children}
    return f"// A formula work's task, written for this app in world units: {head}.\n" \
           "// Written by scripts/formula-works/formula-works.py.\n" + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def main():
    wr.save(MASTER / f"{FIRST}.json", {
        "source": "written for this project by scripts/formula-works/formula-works.py: the additions (second number 1 to 10) and "
                  "subtractions of numbers 0 to 10 with a result of 0 to 10 (the first formula work)", "m_all": first_table()})
    wr.save(MASTER / f"{SECOND}.json", {
        "source": "written for this project by scripts/formula-works/formula-works.py: additions of two numbers 1 to 10 and subtractions "
                  "of 0 to 9 from 11 to 20, each with a result of 11 to 20 (the other formula works)", "m_all": second_table()})
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for n, side in ((1, None), (2, "Left"), (2, "Right"), (3, None), (4, None), (5, None)):
        name, text = panel_template(n, side)
        (TEMPLATES / f"{name}.template.json").write_text(text, encoding="utf-8")
    for n in range(1, 6):
        (TEMPLATES / f"NumberFormula{n}.template.json").write_text(screen_template(n), encoding="utf-8")
    wr.write_kind_rows("number_formula.json", "The formula works: five screens of their own, a kind each, one row each. The work\n"
                       "number_formula_1 draws from formulas_1, every other from formulas_2. Written by scripts/formula-works/formula-works.py.",
                       [kind(w) for w in WORKS], [work_row(w) for w in WORKS])
    wr.write_work_rows([w.work() for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
