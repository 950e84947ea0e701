#!/usr/bin/env python3
"""Writes the playing-card number and card order works (folders number_trump, number_trump_order): their task
tables, templates (Resources/Work/Common/NumberTrumpCard/), work rows (Resources/Work/Rows/number_trump.json,
number_trump_order.json), catalogue, pattern, mission, folder and title-voice rows (through scripts/work_rows.py
and counting.py) and the header voices of their titles. Edit the tables below and run it again; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/trump-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, save, script_module, task_ids, write_kind_rows, write_work_rows  # noqa: E402

import counting  # noqa: E402
# The card, slot, checkmark and text pieces of the card subtraction screens.
cards = script_module(ROOT / "scripts/subtract-works/trump-remain.py")
INK, ref = counting.INK, counting.ref
CARD_SIZE = cards.CARD_SIZE

TEMPLATES = ROOT / "Resources/Work/Common/NumberTrumpCard"
TEMPLATE_PATH = "Work/Common/NumberTrumpCard"
CARD_TABLE = "Master/work_trump_sprite"
PANEL = "UI/Common/rounded_panel"
ARROW = "Work/Common/GridMaze/arrow"
TUTORIAL = {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}


voice = counting.header_voice



NAMED = {"text": "<style=em>すうじ</style>が  {number|em} の  とらんぷは  どれかな？", "voices": [voice("すうじが"), "{number}", voice("の  とらんぷは  どれかな？")]}
SAME = {"text": "みほんの  とらんぷと  <style=em>すうじ</style>が\n<style=em>おなじ</style>  とらんぷは  どれかな？", "voices": [voice("みほんの  とらんぷと  すうじが  おなじ  とらんぷは  どれかな？")]}
LARGEST = {"large": {"text": "すうじが  <style=em>いちばん  おおきい</style>  とらんぷは  どれかな？", "voices": [voice("すうじが  いちばん  おおきい  とらんぷは  どれかな？")]},
           "small": {"text": "すうじが  <style=em>いちばん  ちいさい</style>  とらんぷは  どれかな？", "voices": [voice("すうじが  いちばん  ちいさい  とらんぷは  どれかな？")]}}
LARGER = {"large": {"text": "みほんの  とらんぷ  よりも\n<style=em>すうじ</style>が  <style=em>おおきい</style>  とらんぷは  どれかな？", "voices": [voice("みほんの  とらんぷ  よりも  すうじが  おおきい  とらんぷは  どれかな？")]},
          "small": {"text": "みほんの  とらんぷ  よりも\n<style=em>すうじ</style>が  <style=em>ちいさい</style>  とらんぷは  どれかな？", "voices": [voice("みほんの  とらんぷ  よりも  すうじが  ちいさい  とらんぷは  どれかな？")]}}
GAP = {"text": "とらんぷの  <style=em>じゅんばん</style>を  みて\n<style=em>？</style> に  はいる  とらんぷを  ゆびで  うごかしてね", "voices": [voice("とらんぷの  じゅんばんを  みて  はてなに  はいる  とらんぷを  ゆびで  うごかしてね")]}
ORDER = {"large": {"text": "すうじが  <style=em>おおきい</style>  とらんぷから\n<style=em>じゅんばん</style>に  ならべてね", "voices": [voice("すうじが  おおきい  とらんぷから  じゅんばんに  ならべてね")]},
         "small": {"text": "すうじが  <style=em>ちいさい</style>  とらんぷから\n<style=em>じゅんばん</style>に  ならべてね", "voices": [voice("すうじが  ちいさい  とらんぷから  じゅんばんに  ならべてね")]}}


def both(title):
    """A title that reads the same whichever way the task's numbers run."""
    return {"large": title, "small": title}


# The cards' numbers: 1 to 10 first, the picture cards 11 to 13 in the last missions.
def span(low, high):
    return list(range(low, high + 1))


# Ten missions of the three-card screens: the numbers each task draws from, rising.
SELECT_NUMBERS = [span(1, 5), span(1, 5), span(2, 7), span(3, 8), span(4, 9), span(5, 10), span(1, 10), span(1, 10), span(6, 13), span(1, 13)]
# The runs of the gap screen as stored, left to right: longer runs and higher numbers by mission.
RUNS = [span(1, 3), span(1, 4), span(2, 5), span(3, 6), span(1, 5), span(4, 8), span(6, 10), span(5, 10), span(8, 13), span(1, 6)]
# The cards of the order screens per mission (five tasks each, shuffled here so no row is stored sorted).
ORDER_SETS = [
    [[1, 2, 3], [2, 3, 4], [3, 4, 5], [1, 3, 2], [4, 5, 6]],
    [[1, 3, 5], [2, 4, 6], [5, 3, 1], [6, 4, 2], [3, 5, 7]],
    [[4, 1, 3, 2], [5, 2, 4, 3], [6, 3, 5, 4], [2, 4, 1, 3], [7, 5, 4, 6]],
    [[1, 5, 3, 7], [8, 2, 6, 4], [3, 9, 5, 7], [6, 10, 8, 4], [2, 8, 5, 9]],
    [[3, 8, 5, 1], [4, 9, 2, 6], [7, 1, 10, 5], [2, 6, 9, 3], [10, 4, 7, 1]],
    [[5, 1, 3, 2, 4], [6, 2, 4, 3, 5], [7, 3, 5, 4, 6], [8, 4, 6, 5, 7], [9, 5, 7, 6, 8]],
    [[9, 1, 5, 3, 7], [2, 10, 6, 4, 8], [8, 3, 1, 6, 10], [5, 9, 2, 7, 4], [10, 6, 1, 8, 3]],
    [[11, 7, 9, 8, 10], [12, 8, 10, 9, 11], [13, 9, 11, 10, 12], [7, 13, 10, 12, 9], [11, 6, 13, 8, 10]],
    [[3, 13, 8, 11, 5], [12, 2, 9, 6, 10], [4, 11, 1, 13, 7], [10, 5, 12, 3, 8], [1, 9, 13, 6, 11]],
    [[8, 3, 12, 6, 10], [13, 1, 7, 4, 11], [2, 9, 5, 12, 6], [11, 4, 13, 8, 1], [7, 12, 3, 10, 5]],
]
# The gap screen of the order work: runs of consecutive numbers (so exactly one loose card continues the row),
# stored out of order; three to six cards.
GAP_RUNS = [[span(1, 3), span(2, 4), span(3, 5), span(1, 3), span(4, 6)], [span(1, 4), span(2, 5), span(3, 6), span(4, 7), span(1, 4)],
            [span(2, 5), span(4, 7), span(5, 8), span(3, 6), span(6, 9)], [span(1, 5), span(3, 7), span(5, 9), span(2, 6), span(6, 10)],
            [span(4, 8), span(1, 5), span(6, 10), span(2, 6), span(5, 9)], [span(1, 6), span(3, 8), span(5, 10), span(2, 7), span(4, 9)],
            [span(7, 11), span(8, 12), span(9, 13), span(6, 10), span(7, 11)], [span(6, 11), span(8, 13), span(5, 10), span(7, 12), span(4, 9)],
            [span(1, 6), span(8, 13), span(3, 8), span(6, 11), span(2, 7)], [span(5, 10), span(1, 6), span(8, 13), span(4, 9), span(7, 12)]]


def unsorted(run):
    """The run with its first card moved to the end: never stored in order."""
    return run[1:] + run[:1]


def neighbours(numbers):
    """The wrong loose card's candidates: the numbers up to two beyond either end of the run (one of them may
    stand next to an end, but only the missing card keeps the steps of one)."""
    return [n for n in range(min(numbers) - 2, max(numbers) + 3) if 1 <= n <= 13 and n not in numbers]


def is_large(task_id):
    # Odd tasks ask for the larger side, even tasks for the smaller.
    return task_id % 2 == 1


def trump_rows(kind):
    rows = []
    for mission in range(1, 11):
        for task_id in task_ids(mission):
            if kind == "run":
                run = RUNS[mission - 1]
                rows.append({"a": task_id, "b": run, "c": neighbours(run), "d": False})
            else:
                rows.append({"a": task_id, "b": SELECT_NUMBERS[mission - 1], "c": [], "d": kind == "extreme" and is_large(task_id)})
    return rows


def order_rows(with_choices):
    rows = []
    for mission in range(1, 11):
        sets = [unsorted(run) for run in GAP_RUNS[mission - 1]] if with_choices else ORDER_SETS[mission - 1]
        for task_id, numbers in zip(task_ids(mission), sets):
            rows.append({"a": task_id, "b": numbers, "c": neighbours(numbers) if with_choices else [], "d": 2 if with_choices else 0,
                         "e": is_large(task_id)})
    return rows


# Templates, in world units about the origin (the work area is about x -9.2..9.2, y -4.2..4.3).
def text(name, x, y, value, size=4.5, width=2.0):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [width, 1.0], "m_sortingOrder": 8}]}


def end_labels(y):
    # The labels stand beyond the row's ends; a task from the large end swaps them.
    return [text("SmallHeader", -8.0, y, "ちいさい"), text("LargeHeader", 8.0, y, "おおきい")]


def arrow_source(name="ArrowSource"):
    return {"name": name, "active": False, "position": [0, 0, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": ARROW, "m_drawMode": "Sliced", "m_size": [0.4, 0.4], "m_color": [0.55, 0.6, 0.68, 1],
         "m_sortingOrder": 1}]}


def card_picture(name, with_checkmark=False):
    """A card of a row or of the choices: the picture, its tap, hop, shake and (for a choice) a checkmark."""
    node = {"name": name, "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "Sprites/trump_sprite/back", "m_sortingOrder": 5},
        {"type": "SetSpriteComponent"}, {"type": "BoxCollider2D", "m_size": CARD_SIZE}, {"type": "ButtonEvent"},
        {"type": "UITweenJumpOneShot"}, {"type": "TweenSpriteCorrect"}]}
    if with_checkmark:
        node["children"] = [cards.checkmark(0.7, -1.0)]
    return node


def loose_card():
    card = cards.trump_card_source()
    card["components"] = [{"type": "UITweenJumpOneShot"}]
    return card


def slot(name, x=0.0, y=0.0, active=True, question=False):
    mark = text("Question", 0, 0, "？", 9)
    mark["components"].append({"type": "TweenFadeOutOneShot"})
    node = cards.drop_node(name, x, y, [cards.checkmark()] + ([mark] if question else []))
    node["active"] = active
    # The frame (and the question mark) fade once the slot holds its card.
    node["children"][0]["components"].append({"type": "TweenFadeOutOneShot"})
    return node


ROW_Y, LOOSE_Y = 1.3, -2.5
ROW_SPACING, LOOSE_SPACING = 2.4, 3.2


def core_template():
    controller = {"type": "NumberTrumpCore1Controller", "m_trumpPanelSource": ref("Row/PanelSource", "SetSpriteComponent"),
                  "m_arrowPanelSource": ref("Row/Arrows/ArrowSource", "SpriteRenderer"), "m_smallHeader": ref("Row/SmallHeader"),
                  "m_largeHeader": ref("Row/LargeHeader"), "m_trumpCardSource": ref("Cards/TrumpCardSource", "DraggableSpriteCard"),
                  "m_dropComponent": ref("Row/Drop", "DropComponent"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_trumpPanelLayoutSpacing": ROW_SPACING, "m_trumpCardLayoutSpacing": LOOSE_SPACING}
    # The arrows stand in the gaps between the cards.
    row = [card_picture("PanelSource"), slot("Drop", question=True), {"name": "Arrows", "children": [arrow_source()]}, *end_labels(0)]
    return {"name": "NumberTrumpCore1", "components": [controller], "children": [
        {"name": "Row", "position": [0, ROW_Y, 0], "children": row},
        {"name": "Cards", "position": [0, LOOSE_Y, 0], "children": [loose_card()]}, TUTORIAL]}


def select_template(with_sample):
    controller = {"type": "NumberTrumpSelectController", "m_trumpButtonSource": ref("Choices/TrumpButtonSource", "SetSpriteComponent"),
                  "m_layoutSpacing": [3.0, 3.3], "m_maxColumn": 3, "m_maxRow": 2}
    children = [{"name": "Choices", "position": [2.8 if with_sample else 0, -0.1, 0], "children": [card_picture("TrumpButtonSource", True)]}]
    if with_sample:
        controller.update({"m_sampleTrumpButton": ref("Sample/Card", "SetSpriteComponent"), "m_bottomBase": ref("Sample/Base", "SetColorComponent")})
        sample = card_picture("Card")
        sample["active"] = True
        children.insert(0, {"name": "Sample", "position": [-5.6, -0.1, 0], "children": [
            {"name": "Base", "components": [{"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [2.6, 3.4],
                                             "m_sortingOrder": 2}, {"type": "SetColorComponent"}]},
            sample, text("Label", 0, 2.1, "みほん", 5)]})
    return {"name": "NumberTrumpSelect", "components": [controller], "children": children}


def order2_template():
    controller = {"type": "NumberTrumpOrder2Controller", "m_smallHeader": ref("Slots/SmallHeader"), "m_largeHeader": ref("Slots/LargeHeader"),
                  "m_arrowPanelSource": ref("Slots/Arrows/ArrowSource", "SpriteRenderer"),
                  "m_trumpCardSource": ref("Cards/TrumpCardSource", "DraggableSpriteCard"),
                  "m_dropComponentSource": ref("Slots/DropSource", "DropComponent"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_trumpPanelLayoutSpacing": 2.6, "m_trumpCardLayoutSpacing": 2.6}
    slots = [slot("DropSource", active=False), {"name": "Arrows", "children": [arrow_source()]}, *end_labels(0)]
    return {"name": "NumberTrumpOrder2", "components": [controller], "children": [
        {"name": "Slots", "position": [0, ROW_Y, 0], "children": slots},
        {"name": "Cards", "position": [0, LOOSE_Y, 0], "children": [loose_card()]}, TUTORIAL]}


# The sliding card's node in its template (references are read from the template's root).
CARD = "Row/Cards/CardSource"


def sliding_card():
    """A card of the sliding row: the card picture on a plate that carries the collider and the hop; the halo
    fades and the grip goes once the row is solved."""
    return {"name": "CardSource", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5},
        {"type": "SortPuzzleNumberCard", "m_sortingGroup": ref(CARD, "SortingGroup"), "m_dragShadow": ref(f"{CARD}/Shadow", "DragShadow")},
        {"type": "UITweenJumpOneShot"}], "children": [
        {"name": "Halo", "components": [{"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [2.0, 2.76],
                                         "m_color": [1.0, 0.92, 0.55, 0.9], "m_sortingOrder": 19}, {"type": "TweenFadeOutOneShot"}]},
        {"name": "Shadow", "components": [
            {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": CARD_SIZE, "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
            {"type": "DragShadow", "m_spriteRenderer": ref(f"{CARD}/Shadow", "SpriteRenderer")}]},
        {"name": "Plate", "components": [
            {"type": "SpriteRenderer", "m_sprite": "Sprites/trump_sprite/back", "m_sortingOrder": 21}, {"type": "SetSpriteComponent"},
            {"type": "BoxCollider2D", "m_size": CARD_SIZE}, {"type": "TweenSpriteCorrect"}], "children": [
            {"name": "Grip", "position": [0, -1.45, 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [1.0, 0.16], "m_color": [0.23, 0.25, 0.29, 0.35],
                 "m_sortingOrder": 22}, {"type": "SetActiveComponent"}]}]}]}


SLIDE_SPACING = 2.8
# The bases' colours: at least as many as the longest row has cards.
BASE_COLOURS = [1, 2, 3, 4, 5, 7, 8, 10]


def order3_template():
    controller = {"type": "NumberTrumpOrder3Controller", "m_smallHeader": ref("Row/SmallHeader"), "m_largeHeader": ref("Row/LargeHeader"),
                  "m_numberCardSource": ref("Row/Cards/CardSource", "SortPuzzleNumberCard"),
                  "m_baseTransformSource": ref("Row/Bases/BaseSource", "SetColorComponent"),
                  "m_arrowSpriteRendererSource": ref("Row/Arrows/ArrowSource", "SpriteRenderer"),
                  "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_layoutSpacing": SLIDE_SPACING, "m_colorTypes": BASE_COLOURS}
    base = {"name": "BaseSource", "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [2.5, 3.4], "m_sortingOrder": 2}, {"type": "SetColorComponent"}]}
    arrows = {"name": "Arrows", "position": [0, -2.2, 0], "children": [arrow_source()]}
    row = [{"name": "Bases", "children": [base]}, arrows, {"name": "Cards", "children": [sliding_card()]}, *end_labels(0)]
    checkmark = {"name": "Checkmark", "active": False, "position": [0, 3.0, 0], "scale": [0.8, 0.8, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}
    return {"name": "NumberTrumpOrder3", "components": [controller], "children": [{"name": "Row", "position": [0, -0.3, 0], "children": row},
                                                                                   checkmark, TUTORIAL]}


def write_template(name, body, what):
    head = f"// {what}\n// Written by scripts/counting-works/trump-works.py.\n"
    counting.write_template(TEMPLATES / f"{name}.template.json", head, body)


SIDE = {"values": [], "cases": ["large", "small"]}
TRUMP_TABLES = {"tasks": "WorkNumberTrump1Master", "cards": "WorkTrumpSpriteMaster"}
ORDER_TABLES = {"tasks": "WorkNumberTrumpOrder1Master", "cards": "WorkTrumpSpriteMaster"}
KINDS_TRUMP = [
    {"kind": "NumberTrumpCore1", "comment": "A row of cards of one suit with a gap; the card that fits it, of two loose cards, onto the gap's slot. "
                                            "rows trump: the task's row as stored; trump_order: its cards sorted by the task's direction.",
     "template": f"{TEMPLATE_PATH}/NumberTrumpCore1", "params": {"rows": {"type": "choice", "choices": ["trump", "trump_order"]}},
     "tables": {"tasks": "WorkNumberTrump1Master (rows trump) or WorkNumberTrumpOrder1Master (rows trump_order)", "cards": "WorkTrumpSpriteMaster"}},
    {"kind": "NumberTrumpSelect", "comment": "Three cards, one to tap: the title's number (named), the sample's (same), the largest or smallest "
                                             "(largest) or the one beyond the sample (larger), by the task's direction.",
     "template": TEMPLATE_PATH + "/{rule}", "params": {"rule": {"type": "choice", "choices": ["named", "same", "largest", "larger"]}},
     "tables": TRUMP_TABLES, "title": {"values": ["number"], "cases": ["large", "small"]}},
]
KINDS_ORDER = [
    {"kind": "NumberTrumpOrder2", "comment": "Shuffled cards of one suit onto a row of slots, each onto the slot of its place in the order.",
     "template": f"{TEMPLATE_PATH}/NumberTrumpOrder2", "tables": ORDER_TABLES, "title": SIDE},
    {"kind": "NumberTrumpOrder3", "comment": "A shuffled row of cards of one suit slid sideways into order; an unsolved release costs nothing.",
     "template": f"{TEMPLATE_PATH}/NumberTrumpOrder3", "tables": ORDER_TABLES, "title": SIDE},
]

@dataclass(frozen=True, kw_only=True)
class TrumpWork(counting.RowWork):
    params: dict
    row_title: dict
    tasks: object  # how its task table is drawn: the card rule of a choice work, whether an order work has a gap


TRUMP_WORKS = [
    TrumpWork("number_trump_1", "NumberTrumpSelect", "すうじの\nトランプ", "いわれた  すうじの  トランプを  えらぼう", 1, name="NumberTrump1Controller",
              params={"rule": "named"}, row_title=both(NAMED), tasks="plain"),
    TrumpWork("number_trump_2", "NumberTrumpSelect", "おなじ  すうじの\nトランプ", "みほんと  おなじ  すうじの  トランプを  えらぼう", 1, name="NumberTrump2Controller",
              params={"rule": "same"}, row_title=both(SAME), tasks="plain"),
    TrumpWork("number_trump_3", "NumberTrumpSelect", "いちばんを\nさがそう", "すうじが  いちばん  おおきい  トランプや  ちいさい  トランプを  えらぼう",
              name="NumberTrump3Controller", params={"rule": "largest"}, row_title=LARGEST, tasks="extreme"),
    TrumpWork("number_trump_4", "NumberTrumpSelect", "みほんと\nくらべよう", "みほんより  すうじが  おおきい  トランプや  ちいさい  トランプを  えらぼう",
              name="NumberTrump4Controller", params={"rule": "larger"}, row_title=LARGER, tasks="extreme"),
    TrumpWork("number_trump_5", "NumberTrumpCore1", "トランプの\nじゅんばん", "ならんだ  トランプの  あいだに  はいる  トランプを  うごかそう", name="NumberTrump5Controller",
              params={"rows": "trump"}, row_title=GAP, tasks="run"),
]
ORDER_WORKS = [
    TrumpWork("number_trump_order_1", "NumberTrumpCore1", "あいだの\nトランプ", "おおきい  じゅんや  ちいさい  じゅんに  ならんだ  トランプの  あいだに  はいる  トランプを  うごかそう",
              name="NumberTrumpOrder1Controller", params={"rows": "trump_order"}, row_title=GAP, tasks=True),
    TrumpWork("number_trump_order_2", "NumberTrumpOrder2", "じゅんばんに\nならべよう", "トランプを  すうじの  じゅんばんに  ならべよう",
              name="NumberTrumpOrder2Controller", params={}, row_title=ORDER, tasks=False),
    TrumpWork("number_trump_order_3", "NumberTrumpOrder3", "トランプを\nいれかえよう", "トランプを  よこに  うごかして  すうじの  じゅんばんに  ならべよう", 3,
              name="NumberTrumpOrder3Controller", params={}, row_title=ORDER, tasks=False),
]


def work_row(work):
    return work.row(title=work.row_title, tables={"tasks": f"Master/work_{work.work_id}", "cards": CARD_TABLE},
                    **({"params": work.params} if work.params else {}))


def main():
    counting.ensure_category()
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for work in TRUMP_WORKS:
        save(ROOT / "Resources" / f"Master/work_{work.work_id}.json", {
            "source": f"written for this project by scripts/counting-works/trump-works.py: the tasks of {work.work_id}; the numbers of its cards "
                      "(1-13, rising with the mission), the wrong card's candidates of the gap screen and the larger side (odd tasks of the "
                      "largest and larger screens) (ids 1-50)",
            "m_all": trump_rows(work.tasks)})
    for work in ORDER_WORKS:
        save(ROOT / "Resources" / f"Master/work_{work.work_id}.json", {
            "source": f"written for this project by scripts/counting-works/trump-works.py: the tasks of {work.work_id}; its cards in shuffled "
                      "order (three to six, 1-13), the wrong card's candidates and choice count of the gap screen, and the larger end "
                      "first on odd tasks (ids 1-50)",
            "m_all": order_rows(work.tasks)})
    write_template("NumberTrumpCore1", core_template(), "A card row task: a row of cards of one suit with a slot in its gap, arrows between the "
                                                        "cards, the end labels, and two loose cards under it.")
    for rule in ("named", "same", "largest", "larger"):
        with_sample = rule in ("same", "larger")
        write_template(rule, select_template(with_sample), "A card choice task: three cards to tap one of" +
                       (", and at the left the sample card on a base." if with_sample else "."))
    write_template("NumberTrumpOrder2", order2_template(), "A card order task: a row of slots joined by arrows between the end labels, and the "
                                                           "shuffled cards under it.")
    write_template("NumberTrumpOrder3", order3_template(), "A sliding card task: one shuffled row of cards over coloured bases joined by arrows, "
                                                           "between the end labels; a checkmark over it.")
    write_kind_rows("number_trump.json", "The playing-card number works: three cards to choose from, and the card row with a gap (its kind\n"
                    "serves the card order works too). Written by scripts/counting-works/trump-works.py.",
                    KINDS_TRUMP, [work_row(w) for w in TRUMP_WORKS])
    write_kind_rows("number_trump_order.json", "The playing-card order works: cards onto slots in order, and a row slid into order.\n"
                    "Written by scripts/counting-works/trump-works.py.", KINDS_ORDER, [work_row(w) for w in ORDER_WORKS])
    for folder, works in (("number_trump", TRUMP_WORKS), ("number_trump_order", ORDER_WORKS)):
        write_work_rows([w.menu() for w in works], counting.CATEGORY, folder,
                        counting.FOLDER_TITLES[folder])


if __name__ == "__main__":
    main()
