#!/usr/bin/env python3
"""Writes the rows of the playing-card and how-many-remain subtraction works: the playing-card catalogue
(and the deck, its cards without the 0s),
the task tables, the task templates' pattern rows, the catalogue rows, the missions and the title voices.
Edit the tables below and run it again; rows it writes again keep their place."""
import json
import sys
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
import worklib  # noqa: E402
from work_rows import header_voice, kazu_header, title  # noqa: E402
from work_rows import ref  # noqa: E402

TEMPLATES = worklib.ROOT / "Resources/Work/Common/NumberSubtract"
SHARED_PROBLEMS = worklib.SUBTRACT_PROBLEMS
# The vehicles work takes at least one away: the counter table names 1 to 10 vehicles. The number buttons'
# how-many-remain work does too, so a mission takes pictures from the group in every task.
REMAIN_2_PROBLEMS = "Master/work_number_subtract_remain_2_pattern"
TAKE_AT_LEAST_ONE = {"remain_2", "remain_4"}

# Suits as stored (TrumpType), the file name's word and the ink.
SUITS = [(1, "club", "#2b2f36"), (2, "diamond", "#e53935"), (3, "heart", "#e53935"), (4, "spade", "#2b2f36")]
# 0 is offered as an answer where a problem's result is 0.
TRUMP_NUMBERS = range(0, 14)
# The cards a deck holds, for the works that show cards as they are rather than as answers: a 0 of a
# suit is no card a child has seen.
DECK_NUMBERS = range(1, 14)


def colour(hex_text):
    return {"r": int(hex_text[1:3], 16) / 255, "g": int(hex_text[3:5], 16) / 255, "b": int(hex_text[5:7], 16) / 255, "a": 1.0}


def trump_rows(numbers=TRUMP_NUMBERS):
    return [{"a": suit, "b": n, "c": f"{word}_{n}", "d": colour(ink), "a1": f"Sprites/trump_sprite/{word}_{n}.png"}
            for suit, word, ink in SUITS for n in numbers]


TASKS = "Master/work_number_subtract_{}"
LEFT_RISING = [[2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [5, 6, 7, 8, 9, 10], [2, 3, 4, 5, 6, 7, 8, 9, 10]]
# Two buttons of pictures take some and leave some: 2 and 3 make only three problems (2 - 1, 3 - 1, 3 - 2)
# for a mission's five tasks, so the first mission takes from 4 too.
LEFT_RISING_SOME_LEFT = [[2, 3, 4]] + LEFT_RISING[1:]
# The missing-result card offers numbers below 9 besides the answer, so results stay within 9.
LEFT_TO_NINE = [[2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [6, 7, 8, 9], [4, 5, 6, 7, 8, 9], [2, 3, 4, 5, 6, 7, 8, 9]]
# A whole of 2 offers only 1 and 2, which cannot answer 2 - 2: the splits start at 3. The four splits of
# 3 alone are fewer than a mission's five tasks, so the first mission splits 4 too.
LEFT_FROM_THREE = [[3, 4], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [5, 6, 7, 8, 9, 10], [3, 4, 5, 6, 7, 8, 9, 10]]


@dataclass(frozen=True)
class RemainWork:
    """A card or remaining-things subtraction work, the row of its task template's kind: the menu's title and
    description, level, folder, its task table (TASKS) and the left numbers of each mission. shipped: the work player
    plays it; a work not shipped gets its template only."""
    work_id: str
    name: str
    title: str
    description: str
    level: int
    folder: str
    table: str
    lefts: list
    shipped: bool = True


WORKS = [
    RemainWork("number_subtract_trump_1", "NumberSubtractTrump1", "トランプを\nしきに  あわせよう", "ひきざんの  しきに  あう  トランプを  うごかそう",
     2, "subtract_trump", "trump_1", LEFT_RISING),
    RemainWork("number_subtract_trump_2", "NumberSubtractTrump2", "トランプに\nすうじを  あわせよう", "トランプに  あう  すうじで  ひきざんの  しきを  つくろう",
     2, "subtract_trump", "trump_2", LEFT_RISING),
    RemainWork("number_subtract_trump_3", "NumberSubtractTrump3", "トランプで\nひきざん", "こたえの  トランプを  うごかそう",
     2, "subtract_trump", "trump_3", LEFT_TO_NINE),
    RemainWork("number_subtract_trump_4", "NumberSubtractTrump4", "トランプで\nいくつと  いくつ", "かずを  ふたつに  わける  トランプを  さがそう",
     2, "subtract_trump", "trump_4", LEFT_FROM_THREE),
    RemainWork("number_subtract_trump_5", "NumberSubtractTrump5", "うらがえしの\nトランプ", "うらがえしの  トランプの  かずを  こたえよう",
     2, "subtract_trump", "trump_5", LEFT_RISING),
    RemainWork("number_subtract_remain_1", "NumberSubtractRemain1", "のこりを\nえで  えらぼう", "とった  あとに  のこる  えの  ボタンを  えらぼう",
     1, "subtract_remain", "remain_1", LEFT_RISING_SOME_LEFT),
    RemainWork("number_subtract_remain_2", "NumberSubtractRemain2", "のりものが\nいなくなると", "いなくなった  あとに  なんだい  のこるか  こたえよう",
     1, "subtract_remain", "remain_2", LEFT_RISING),
    RemainWork("number_subtract_remain_3", "NumberSubtractRemain3", "のこりの\nしきを  つくろう", "かずに  あう  すうじで  ひきざんの  しきを  つくろう",
     2, "subtract_remain", "remain_3", LEFT_RISING),
    RemainWork("number_subtract_remain_4", "NumberSubtractRemain4", "いくつ\nのこるかな", "とった  あとに  いくつ  のこるか  こたえよう",
     1, "subtract_remain", "remain_4", LEFT_RISING),
    RemainWork("number_subtract_remain_5", "NumberSubtractRemain5", "のこりの  かずを\nかこう", "とった  あとに  のこる  かずを  かいて  こたえよう",
     2, "subtract_remain", "remain_5", LEFT_RISING),
]
FOLDERS = [("subtract_trump", "トランプで\nひきざん"), ("subtract_remain", "いくつ\nのこる")]


# Every screen is the kind of its own row: the row names its tables and gives what differed in code, the
# kind its title. The number buttons' choices are NumberSubtractRowPicker::ChoiceNumbers's.
CHOICE_PARAMS = {"choice_range": {"type": "int", "min": 1, "max": 20}, "choice_max": {"type": "int", "min": 1, "max": 20},
                 "choice_count": {"type": "int", "min": 2, "max": 5}, "choice_min": {"type": "int", "min": 0, "max": 20}}
VOICE = {"type": "string"}
# The explanation's words "から", "とると" and "のこる".
TAKE_AWAY_PARAMS = {"kara_voice": VOICE, "toruto_voice": VOICE, "remain_voice": VOICE}
TAKE_AWAY_VOICES = {"kara_voice": kazu_header("から"), "toruto_voice": kazu_header("とると"), "remain_voice": kazu_header("のこるのは")}
TRUMP_TABLES_DOC = {"tasks": "WorkTaskPatternMaster", "problems": "WorkNumberSubtract1PatternMaster", "cards": "WorkTrumpSpriteMaster"}
REMAIN_TABLES_DOC = {"tasks": "WorkTaskPatternMaster", "problems": "WorkNumberSubtract1PatternMaster"}
REMAIN_TITLE = {"values": ["left", "right"], "default": title("{left|em} から  {right|em} とると  いくつ  <style=em>のこる</style>  かな？", "{left}", kazu_header("から"), "{right}", kazu_header("とると  いくつ  のこる  かな？"))}
MAKE_FORMULA = "<style=em>ゆびで  うごかして</style>\n<style=em>ひきざんの  しき</style>を  つくってね"
TRUMP_SUBTRACT = {"default": title("とらんぷで  <style=em>ひきざん</style>を  してね", header_voice("とらんぷで  ひきざんを  してね"))}


def kind(name, comment, tables, title, params=None):
    return {"kind": name, "comment": comment, "template": f"Work/Common/NumberSubtract/{name}", "params": params or {}, "tables": tables,
            "title": title}


# The formula's card screens 1 to 3 are kinds the card additions share: the row gives the sign (which
# template, which word the sign is read with) and the picker (a left number or a total of the task row).
SHARED_TRUMP_PARAMS = {"sign": {"type": "choice", "choices": ["minus", "plus"]}, "picker": {"type": "choice", "choices": ["left_number", "total"]}}
SHARED_TRUMP_TABLES_DOC = {"tasks": "WorkTaskPatternMaster (picker left_number) or WorkNumberAddition1Master (picker total)",
                           "problems": "WorkNumberSubtract1PatternMaster (sign minus) or WorkNumberAddition1PatternMaster (sign plus)",
                           "cards": "WorkTrumpSpriteMaster"}
SUBTRACT_TRUMP_PARAMS = {"sign": "minus", "picker": "left_number"}


def shared_trump_kind(n, comment, title, params=None):
    k = kind(f"NumberTrump{n}", comment, SHARED_TRUMP_TABLES_DOC, title, {**SHARED_TRUMP_PARAMS, **(params or {})})
    k["template"] = shared_trump_template_path(n)
    return k


def shared_trump_template_path(n, sign="{sign}"):
    return f"Work/Common/NumberTrump/{sign}/NumberTrump{n}"


KINDS = [
    shared_trump_kind(1, "Three playing cards dragged one by one onto the numbers of the formula.",
                      {"default": title("<style=em>ひきざんの  しき</style>に  あう  とらんぷを\nゆびで  うごかしてね", header_voice("ひきざんの  しきに  あう  とらんぷを  ゆびで  うごかしてね"))}),
    shared_trump_kind(2, "Three number cards dragged one by one under the playing cards of the formula.",
                      {"default": title("とらんぷに  あう  すうじを  " + MAKE_FORMULA, header_voice("とらんぷに  あう  すうじを  ゆびで  うごかして  ひきざんの  しきを  つくってね"))}),
    shared_trump_kind(3, "The card of the result, one of the offered, dragged into the formula's slot; the offered cards are the first "
                      "or a random free card of each number.", TRUMP_SUBTRACT,
                      {**CHOICE_PARAMS, "offered_cards": {"type": "choice", "choices": ["first", "random"]}}),
    kind("NumberSubtractTrump4", "The card of the other part, one of two, dragged beside the whole and one part.", TRUMP_TABLES_DOC,
         {"values": ["whole"], "default": title("{whole|em} は  <style=em>いくつと  いくつ</style>に  わけられるかな？", "{whole}", header_voice("{は}  いくつと  いくつに  わけられるかな", "work_header"))},
         {**CHOICE_PARAMS, "and_voice": VOICE}),
    kind("NumberSubtractTrump5", "Number buttons for the face-down card of the result; the right one turns it over.", TRUMP_TABLES_DOC, TRUMP_SUBTRACT),
    kind("NumberSubtractRemain1", "Two picture buttons for what remains of the group; the taken pictures shrink away.", REMAIN_TABLES_DOC, REMAIN_TITLE,
         {"picker": {"type": "choice", "choices": ["few"]}, **TAKE_AWAY_PARAMS}),
    kind("NumberSubtractRemain2", "Vehicles drive in and some leave; number buttons for how many remain.", REMAIN_TABLES_DOC,
         {"values": ["vehicle", "right"], "default": title("{vehicle}が  {right|em} だい  いなくなったら\nいくつ  <style=em>のこる</style>  かな？", "{vehicle}", kazu_header("が"), "{right}", kazu_header("いなくなったら  いくつ  のこる  かな？"))},
         CHOICE_PARAMS),
    kind("NumberSubtractRemain3", "Three number cards dragged under the three groups of the formula.", REMAIN_TABLES_DOC,
         {"default": title("かずに  あう  すうじを  " + MAKE_FORMULA, kazu_header("かずに  あう  すうじを  ゆびで  うごかして  ひきざんの  しきを  つくってね"))}),
    kind("NumberSubtractRemain4", "Number buttons for how many remain; the taking away is played out after the right answer.", REMAIN_TABLES_DOC,
         REMAIN_TITLE, {**CHOICE_PARAMS, **TAKE_AWAY_PARAMS}),
    kind("NumberSubtractRemain5", "How many remain written by hand; the taking away is played out after the right answer.", REMAIN_TABLES_DOC,
         {"values": ["left", "right"], "default": {"text": REMAIN_TITLE["default"]["text"] + "\nすうじを  <style=em>かいて</style>  こたえてね",
                                                   "voices": REMAIN_TITLE["default"]["voices"] + [kazu_header("すうじを  かいて  こたえてね")]}},
         TAKE_AWAY_PARAMS),
]
# What each work's row gives its kind beside its task table.
ROW_PARAMS = {
    "NumberSubtractTrump1": SUBTRACT_TRUMP_PARAMS,
    "NumberSubtractTrump2": SUBTRACT_TRUMP_PARAMS,
    "NumberSubtractTrump3": {**SUBTRACT_TRUMP_PARAMS, "choice_range": 5, "choice_max": 9, "choice_count": 3, "choice_min": 0, "offered_cards": "first"},
    "NumberSubtractTrump4": {"choice_range": 3, "choice_max": 10, "choice_count": 2, "choice_min": 0, "and_voice": "common/042_common.ogg"},
    "NumberSubtractRemain1": {"picker": "few", **TAKE_AWAY_VOICES},
    "NumberSubtractRemain2": {"choice_range": 5, "choice_max": 10, "choice_count": 3, "choice_min": 0},
    "NumberSubtractRemain4": {"choice_range": 5, "choice_max": 10, "choice_count": 3, "choice_min": 0, **TAKE_AWAY_VOICES},
    "NumberSubtractRemain5": TAKE_AWAY_VOICES,
}


def row_of(work):
    name, table = work.name, work.table
    tables = {"tasks": TASKS.format(table), "problems": REMAIN_2_PROBLEMS if table in TAKE_AT_LEAST_ONE else SHARED_PROBLEMS}
    if name.startswith("NumberSubtractTrump"):
        tables["cards"] = "Master/work_trump_sprite"
    kind_name = SHARED_TRUMP_KINDS.get(name, name)
    return worklib.kind_row(f"{name}Controller", kind_name, tables, ROW_PARAMS.get(name))


# The subtraction works whose kind the card additions share.
SHARED_TRUMP_KINDS = {f"NumberSubtractTrump{n}": f"NumberTrump{n}" for n in (1, 2, 3)}


# Task templates, in world units about the origin (the screen is 19.2 by 10.8, the header over its top).
INK = [0.23, 0.25, 0.29, 1]
CARD_SIZE = [1.8, 2.56]


def text_node(name, x, y, text="", size=12, extra=()):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "TextMesh", "m_text": text, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [1.6, 1.6], "m_sortingOrder": 8},
        {"type": "UITweenJumpOneShot"}, {"type": "TweenSpriteCorrect"}, {"type": "SetColorComponent"}, *extra]}


def panel_node(name, x, y):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Sprites/trump_sprite/back", "m_sortingOrder": 5},
        {"type": "SetSpriteComponent"}, {"type": "BoxCollider2D", "m_size": CARD_SIZE}, {"type": "ButtonEvent"},
        {"type": "UITweenJumpOneShot"}, {"type": "TweenSpriteCorrect"}]}


def checkmark(x=0.7, y=-1.0):
    return {"name": "Checkmark", "active": False, "position": [x, y, 0], "scale": [0.5, 0.5, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def drop_node(name, x, y, children=()):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "m_size": CARD_SIZE}, {"type": "DropComponent"}], "children": [
        {"name": "Frame", "scale": [0.78, 1.1, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -60}]}, *children]}


def parent_node(name, x, y):
    return {"name": name, "position": [x, y, 0], "components": [{"type": "UITweenJumpOneShot"}]}


def trump_card_source(name="TrumpCardSource"):
    return {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": name, "active": False, "overrides": [
        {"path": "Sprite", "component": "BoxCollider2D", "fields": {"m_size": CARD_SIZE}},
        {"path": "Sprite", "component": "SpriteRenderer", "fields": {"m_sprite": "Sprites/trump_sprite/back"}},
        {"path": "Shadow", "component": "SpriteRenderer", "fields": {"m_sprite": "Sprites/trump_sprite/back"}}]}


def number_button_source():
    return {"template": "Work/Common/NumberButton/NumberButton", "name": "NumberButtonSource", "active": False, "children": [checkmark(0.6, -0.6)]}


def trump_template(n, sign="minus"):
    """Task template n; 1 to 3 also for the card additions (sign "plus")."""
    sign_text, sign_node = ("+", "Plus") if sign == "plus" else ("−", "Minus")
    xs = [-6.4, -3.2, 0.0, 3.2, 6.4]
    tutorial = {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}
    if n == 1:
        names = ["LeftNumber", sign_node, "RightNumber", "Equal", "TotalNumber"]
        slots = [0, 2, 4]
        controller = {"type": "NumberTrump1Controller", **{f: ref(f"Formula/{names[i]}", "TextMesh") for f, i in
                      (("m_leftNumberText", 0), ("m_symbolText", 1), ("m_rightNumberText", 2), ("m_equalText", 3), ("m_totalNumberText", 4))},
                      "m_numberTexts": [ref(f"Formula/{names[i]}", "TextMesh") for i in slots],
                      "m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(3)],
                      "m_parents": [ref(f"Formula/Parent{k}", "UITweenJumpOneShot") for k in range(3)],
                      "m_trumpCardSource": ref("Cards/TrumpCardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                      "m_numberCardLayoutSpacings": 0.375}
        formula = [text_node(names[i], xs[i], 0, "" if i in slots else (sign_text if i == 1 else "="), 12) for i in range(5)]
        formula += [drop_node(f"Drop{k}", xs[i], 0, [checkmark()]) for k, i in enumerate(slots)]
        formula += [parent_node(f"Parent{k}", xs[i], 0) for k, i in enumerate(slots)]
        children = [{"name": "Formula", "position": [0, 1.7, 0], "children": formula},
                    {"name": "Cards", "position": [0, -2.2, 0], "children": [trump_card_source()]}, tutorial]
        head = "the formula in numbers over three card slots, and a pile of three playing cards dragged onto them one by one"
    elif n == 2:
        controller = {"type": "NumberTrump2Controller",
                      "m_trumpPanels": [ref(f"Formula/Card{k}", "SetSpriteComponent") for k in range(3)],
                      "m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(3)],
                      "m_numberCardSource": ref("Cards/NumberCardSource", "DraggableNumberCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                      "m_symbolText": ref(f"Formula/{sign_node}", "TextMesh"), "m_equalText": ref("Formula/Equal", "TextMesh"),
                      "m_numberCardLayoutSpacings": 0.375}
        formula = [panel_node(f"Card{k}", xs[i], 1.2) for k, i in enumerate((0, 2, 4))]
        formula += [text_node(sign_node, xs[1], 1.2, sign_text), text_node("Equal", xs[3], 1.2, "=")]
        formula += [{"name": f"Drop{k}", "position": [xs[i], -1.3, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6},
            {"type": "BoxCollider2D", "m_size": [2.56, 2.56]}, {"type": "DropComponent"}], "scale": [0.7, 0.7, 1]} for k, i in enumerate((0, 2, 4))]
        card = {"template": "Work/Common/Draggable/DraggableNumberCard", "name": "NumberCardSource", "active": False,
                "components": [{"type": "UITweenJumpOneShot"}]}
        children = [{"name": "Formula", "position": [-1.4, 0.4, 0], "children": formula},
                    {"name": "Cards", "position": [7.4, -0.6, 0], "children": [card]}, tutorial]
        head = "three playing cards as the formula with a slot under each, and a pile of three number cards dragged under them one by one"
    elif n == 3:
        controller = {"type": "NumberTrump3Controller", "m_firstTrumpPanel": ref("Formula/FirstCard", "SetSpriteComponent"),
                      "m_symbolText": ref(f"Formula/{sign_node}", "TextMesh"), "m_secondTrumpPanel": ref("Formula/SecondCard", "SetSpriteComponent"),
                      "m_equalText": ref("Formula/Equal", "TextMesh"),
                      "m_trumpPanels": [ref("Formula/FirstCard", "SetSpriteComponent"), ref("Formula/SecondCard", "SetSpriteComponent")],
                      "m_trumpCardSource": ref("Cards/TrumpCardSource", "DraggableSpriteCard"), "m_dropComponent": ref("Formula/Drop", "DropComponent"),
                      "m_parent": ref("Formula/Parent", "UITweenJumpOneShot"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                      "m_tweenCheckmark": ref("Formula/Drop/Checkmark", "TweenCheckmark"), "m_trumpCardLayoutSpacing": 2.6}
        formula = [panel_node("FirstCard", xs[0], 0), text_node(sign_node, xs[1], 0, sign_text), panel_node("SecondCard", xs[2], 0),
                   text_node("Equal", xs[3], 0, "="), drop_node("Drop", xs[4], 0, [checkmark()]), parent_node("Parent", xs[4], 0)]
        children = [{"name": "Formula", "position": [0, 1.3, 0], "children": formula},
                    {"name": "Cards", "position": [0, -2.9, 0], "children": [trump_card_source()]}, tutorial]
        head = f"the first card {'plus' if sign == 'plus' else 'minus'} the second card equals a slot, and a row of three offered cards under them"
    elif n == 4:
        controller = {"type": "NumberSubtractTrump4Controller", "m_dropComponent": ref("Formula/Drop", "DropComponent"),
                      "m_trumpPanels": [ref("Formula/Whole", "SetSpriteComponent"), ref("Formula/Part", "SetSpriteComponent")],
                      "m_equalText": ref("Formula/Is", "TextMesh"), "m_andText": ref("Formula/And", "TextMesh"),
                      "m_trumpCardSource": ref("Cards/TrumpCardSource", "DraggableSpriteCard"),
                      "m_parent": ref("Formula/Parent", "UITweenJumpOneShot"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                      "m_tweenCheckmark": ref("Formula/Drop/Checkmark", "TweenCheckmark"), "m_trumpCardLayoutSpacings": 3.2}
        # The shown part stands first for a right-handed child; the template keeps that order.
        formula = [panel_node("Whole", xs[0], 0), text_node("Is", xs[1], 0, "は", 9), panel_node("Part", xs[2], 0),
                   text_node("And", xs[3], 0, "と", 9), drop_node("Drop", xs[4], 0, [checkmark()]), parent_node("Parent", xs[4], 0)]
        children = [{"name": "Formula", "position": [0, 1.3, 0], "children": formula},
                    {"name": "Cards", "position": [0, -2.9, 0], "children": [trump_card_source()]}, tutorial]
        head = "the whole, one part and a slot for the other part as cards, and a row of two offered cards under them"
    else:
        controller = {"type": "NumberSubtractTrump5Controller",
                      "m_trumpPanels": [ref("Formula/FirstCard", "SetSpriteComponent"), ref("Formula/SecondCard", "SetSpriteComponent")],
                      "m_minusText": ref("Formula/Minus", "TextMesh"), "m_equalText": ref("Formula/Equal", "TextMesh"),
                      "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
                      "m_resultParent": ref("Formula/ResultCard", "MemoryCardComponent"),
                      "m_numberButtonLayoutSpacing": 2.3, "m_numberButtonColumn": 1,
                      "m_correctRotateEndValue": 0, "m_correctRotateDuration": 0.6, "m_correctRotateEase": 4}
        formula = [panel_node("FirstCard", -4.8, 0), text_node("Minus", -2.4, 0, "−"), panel_node("SecondCard", 0, 0), text_node("Equal", 2.4, 0, "="),
                   {"template": "Work/Common/MemoryCard/TrumpMemoryCard", "name": "ResultCard", "position": [4.8, 0, 0], "rotation": [0, 180, 0]}]
        children = [{"name": "Formula", "position": [-2.2, -0.4, 0], "children": formula},
                    {"name": "Buttons", "position": [7.0, -0.4, 0], "children": [number_button_source()]}]
        head = "two face-up cards minus a face-down one and a column of number buttons; the right answer turns the card over"
    shared = n <= 3
    body = {"name": f"NumberTrump{n}" if shared else f"NumberSubtractTrump{n}", "components": [controller], "children": children}
    what = ("A playing-card addition task" if sign == "plus" else "A playing-card subtraction task")
    return f"// {what}: {head}.\n// Written by scripts/subtract-works/trump-remain.py.\n" + \
        json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def word_node(name, x, y, text, size=9, width=2.6):
    node = text_node(name, x, y, text, size)
    node["components"][0]["m_rectSize"] = [width, 1.6]
    return node


def tray(name, x, y):
    return {"name": name, "position": [x, y, 0], "scale": [0.85, 0.75, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberAddition/group_tray", "m_sortingOrder": -10}]}


def picture_group(name, x, y):
    return {"name": name, "position": [x, y, 0], "scale": [0.45, 0.45, 1]}


PICTURE_SOURCE = {"template": "Work/Common/Counting/CountedPicture", "name": "PictureSource", "active": False,
                  "components": [{"type": "TweenSpriteCorrect"}]}


def remain_template(n):
    sentence = [text_node("LeftNumber", -6.8, 0, "", 12), word_node("Kara", -5.2, 0, "から"), text_node("RightNumber", -3.6, 0, "", 12),
                word_node("Toruto", -1.9, 0, "とると"),
                text_node("Question", 0.6, 0, "", 12, [{"type": "TweenScaleOneShot0To1"}]),
                {"name": "Box", "position": [0.6, 0, 0], "scale": [0.62, 0.62, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6},
                    {"type": "TweenSpriteCorrect"}]},
                word_node("Remain", 2.6, 0, "のこる")]
    controller = {"type": f"NumberSubtractRemain{n}Controller",
                  "m_leftNumberText": ref("Sentence/LeftNumber", "TextMesh"), "m_karaText": ref("Sentence/Kara", "TextMesh"),
                  "m_rightNumberText": ref("Sentence/RightNumber", "TextMesh"), "m_torutoText": ref("Sentence/Toruto", "TextMesh"),
                  "m_questionText": ref("Sentence/Question", "TextMesh"), "m_remainText": ref("Sentence/Remain", "TextMesh"),
                  "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
                  "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
                  "m_leftSpriteButtonParent": ref("LeftGroup"), "m_rightSpriteButtonParent": ref("RightGroup"),
                  "m_tweenSpriteCorrect": ref("Sentence/Box", "TweenSpriteCorrect"),
                  "m_spriteButtonLayoutSpacing": [2.6, 2.6], "m_spriteButtonColumn": 5, "m_numberButtonLayoutSpacing": 2.3, "m_numberButtonColumn": 1}
    children = [{"name": "Sentence", "position": [-1.0, 2.4, 0], "children": sentence},
                tray("LeftTray", -4.0, -1.2), picture_group("LeftGroup", -4.0, -1.2), tray("RightTray", 2.4, -1.2),
                picture_group("RightGroup", 2.4, -1.2), PICTURE_SOURCE,
                {"name": "Buttons", "position": [7.7, -0.6, 0], "children": [number_button_source()]}]
    head = "the sentence \"n から m とると □ のこる\", the group and the pictures taken from it, and a column of number buttons"
    body = {"name": f"NumberSubtractRemain{n}", "components": [controller], "children": children}
    return f"// A how-many-remain task: {head}.\n// Written by scripts/subtract-works/trump-remain.py.\n" + \
        json.dumps(body, ensure_ascii=False, indent=1) + "\n"


# A taken picture's place: the counted picture, dimmed.
SILHOUETTE_TINT = [0.15, 0.17, 0.22, 0.6]


def silhouette_template():
    text = (worklib.ROOT / "Resources/Work/Common/Counting/CountedPicture.template.json").read_text(encoding="utf-8")
    picture = json.loads(text[text.index("{"):])
    picture["name"] = "RemainSilhouette"
    picture["children"][0]["children"][0]["components"][0]["m_color"] = SILHOUETTE_TINT
    return "// The place of a taken picture: the counted picture, its sprite drawn dim.\n" \
        "// Written by scripts/subtract-works/trump-remain.py.\n" + json.dumps(picture, ensure_ascii=False, indent=1) + "\n"


def picture_button_source(column):
    """A choice button that shows its number as pictures on the group's grid (NumberSpriteButton), the number and
    "のこる" at its left."""
    base = "Choices/Source"
    label = text_node("Remain", 0, 0, "のこる", 5)
    label["components"] = [label["components"][0], {"type": "TweenSpriteCorrect"}]
    label["components"][0]["m_rectSize"] = [2.4, 1.2]
    return {"name": "Source", "components": [
        {"type": "BoxCollider2D", "m_size": [7.2, 2.3]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
        {"type": "NumberSpriteButton", "m_button": ref(base, "ButtonEvent"), "m_spriteButtonParent": ref(f"{base}/Pictures"),
         "m_spriteButtonSource": ref(f"{base}/Pictures/Source", "SpriteButtonWithNumberSimple"), "m_numberText": ref(f"{base}/Numeral"),
         "m_layoutSpacing": [2.6, 2.6], "m_column": column}],
        "children": [
            {"name": "Plate", "position": [0.9, 0, 0], "scale": [0.72, 0.52, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberAddition/group_tray", "m_sortingOrder": -8, "m_color": [1, 1, 1, 1]}]},
            {"name": "Pictures", "position": [0.9, 0, 0], "scale": [0.33, 0.33, 1], "children": [dict(PICTURE_SOURCE, name="Source")]},
            text_node("Numeral", -2.6, 0.3, "", 9),
            {"name": "Button", "position": [-2.6, -0.6, 0], "children": [label]},
            {"name": "Checkmark", "active": False, "position": [-3.3, -0.6, 0], "scale": [0.5, 0.5, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


def remain1_template():
    column = 5
    sentence = [text_node("LeftNumber", -6.8, 0, "", 12), word_node("Kara", -5.2, 0, "から"), text_node("RightNumber", -3.6, 0, "", 12),
                word_node("Toruto", -1.6, 0, "とると")]
    controller = {"type": "NumberSubtractRemain1Controller",
                  "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
                  "m_silhouetteButtonSource": ref("SilhouetteSource", "SpriteButtonWithNumberSimple"),
                  "m_leftNumberParent": ref("LeftGroup"), "m_rightNumberParent": ref("RightGroup"),
                  "m_leftNumberText": ref("Sentence/LeftNumber", "TextMesh"), "m_karaText": ref("Sentence/Kara", "TextMesh"),
                  "m_rightNumberText": ref("Sentence/RightNumber", "TextMesh"), "m_torutoText": ref("Sentence/Toruto", "TextMesh"),
                  "m_numberSpriteButtonSource": ref("Choices/Source", "NumberSpriteButton"),
                  "m_spriteButtonLayoutSpacing": [2.6, 2.6], "m_spriteButtonColumn": column, "m_numberSpriteButtonLayoutSpacing": 2.7}
    silhouette = {"template": "Work/Common/NumberSubtract/RemainSilhouette", "name": "SilhouetteSource", "active": False,
                  "components": [{"type": "TweenSpriteCorrect"}]}
    # The silhouettes lie over the group's last places, so both groups share one place.
    children = [{"name": "Sentence", "position": [0.3, 2.4, 0], "children": sentence},
                tray("LeftTray", -4.0, -1.2), picture_group("LeftGroup", -4.0, -1.2), picture_group("RightGroup", -4.0, -1.2),
                PICTURE_SOURCE, silhouette,
                {"name": "Choices", "position": [5.0, -1.2, 0], "children": [picture_button_source(column)]}]
    body = {"name": "NumberSubtractRemain1", "components": [controller], "children": children}
    return "// A how-many-remain task with picture buttons: the sentence \"n から m とると\", the group with the taken pictures'\n" \
        "// places dimmed, and a column of two buttons that show their number as pictures on the group's grid.\n" \
        "// Written by scripts/subtract-works/trump-remain.py.\n" + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def remain3_template():
    xs = [-5.6, -3.2, -0.8, 1.6, 4.0]
    controller = {"type": "NumberSubtractRemain3Controller",
                  "m_spriteParents": [ref(f"Groups/Group{k}") for k in range(3)],
                  "m_spriteButtonSource": ref("PictureSource", "SpriteButtonWithNumberSimple"),
                  "m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(3)],
                  "m_numberCardSource": ref("Cards/NumberCardSource", "DraggableNumberCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_minusText": ref("Formula/Minus", "TextMesh"), "m_equalText": ref("Formula/Equal", "TextMesh"),
                  "m_spriteButtonLayoutSpacings": [2.6, 2.6], "m_numberCardLayoutSpacings": 0.375}
    groups = [tray(f"Tray{k}", xs[2 * k], 0) for k in range(3)]
    for t in groups:
        t["scale"] = [0.5, 1.05, 1]
    groups += [{"name": f"Group{k}", "position": [xs[2 * k], 0, 0], "scale": [0.33, 0.33, 1]} for k in range(3)]
    formula = [{"name": f"Drop{k}", "position": [xs[2 * k], 0, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6},
        {"type": "BoxCollider2D", "m_size": [2.56, 2.56]}, {"type": "DropComponent"}], "scale": [0.7, 0.7, 1]} for k in range(3)]
    formula += [text_node("Minus", xs[1], 0, "−"), text_node("Equal", xs[3], 0, "=")]
    card = {"template": "Work/Common/Draggable/DraggableNumberCard", "name": "NumberCardSource", "active": False,
            "components": [{"type": "UITweenJumpOneShot"}]}
    children = [{"name": "Groups", "position": [0, 1.5, 0], "children": groups}, PICTURE_SOURCE,
                {"name": "Formula", "position": [0, -2.7, 0], "children": formula},
                {"name": "Cards", "position": [7.8, -1.0, 0], "children": [card]},
                {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]
    body = {"name": "NumberSubtractRemain3", "components": [controller], "children": children}
    return "// A how-many-remain task: three groups for the first number, the number taken and the rest over the slots of a\n" \
        "// subtraction, and a pile of three number cards dragged into them one by one.\n// Written by scripts/subtract-works/trump-remain.py.\n" + \
        json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def remain2_template():
    controller = {"type": "NumberSubtractRemain2Controller",
                  "m_spriteButtonSource": ref("Vehicles/PictureSource", "SpriteButtonWithNumberSimple"),
                  "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
                  # In the vehicles' own units (half the world's): they drive 12 world units in and out.
                  "m_spriteButtonLayoutSpacing": [3.0, 2.8], "m_spriteButtonColumn": 3, "m_numberSpriteButtonLayoutSpacing": 2.6,
                  "m_moveEndValue": 24.0, "m_moveDuration": 1.2, "m_leftEdge": -18.0}
    children = [{"name": "Vehicles", "position": [0, 0.9, 0], "scale": [0.5, 0.5, 1], "children": [PICTURE_SOURCE]},
                {"name": "Buttons", "position": [0, -3.0, 0], "children": [number_button_source()]}]
    body = {"name": "NumberSubtractRemain2", "components": [controller], "children": children}
    return "// A how-many-remain task: vehicles drive in, the title says how many leave, and a row of number buttons.\n" \
        "// Written by scripts/subtract-works/trump-remain.py.\n" + json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def remain5_template():
    body = json.loads(remain_template(5).split("\n", 2)[2])
    controller = body["components"][0]
    for field in ("m_numberButtonSource", "m_tweenSpriteCorrect", "m_numberButtonLayoutSpacing", "m_numberButtonColumn"):
        controller.pop(field)
    controller["m_drawCharacterComponent"] = ref("DrawCharacter", "DrawCharacterComponent")
    # One grid: the taken pictures lie over the first places of the group.
    body["children"] = [c for c in body["children"] if c["name"] not in ("Buttons", "RightTray")]
    for c in body["children"]:
        if c["name"] in ("LeftTray", "LeftGroup", "RightGroup"):
            c["position"] = [-3.2, -1.2, 0]
        if c["name"] == "Sentence":
            c["position"] = [-1.4, 2.4, 0]
    body["children"].append({"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [5.4, 0.45, 0],
                             "scale": [0.75, 0.75, 1]})
    return "// A how-many-remain task written by hand: the sentence, the group with the pictures taken from it laid over its\n" \
        "// first places, and the handwriting canvas. Written by scripts/subtract-works/trump-remain.py.\n" + \
        json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def main():
    worklib.save_table("work_trump_sprite", "written for this project by scripts/subtract-works/trump-remain.py: every suit with the "
                       "numbers 0 to 13; pictures drawn by scripts/picture-maker/make-catalogue.py", trump_rows())
    worklib.save_table("work_trump_deck", "written for this project by scripts/subtract-works/trump-remain.py: the cards of a deck, "
                       "every suit with the numbers 1 to 13; the pictures are those of work_trump_sprite", trump_rows(DECK_NUMBERS))
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for n in range(1, 6):
        path = worklib.ROOT / "Resources" / (shared_trump_template_path(n, "minus") + ".template.json") if n <= 3 else \
            TEMPLATES / f"NumberSubtractTrump{n}.template.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(trump_template(n), encoding="utf-8")
        if n <= 3:
            (TEMPLATES / f"NumberSubtractTrump{n}.template.json").unlink(missing_ok=True)
    (TEMPLATES / "RemainSilhouette.template.json").write_text(silhouette_template(), encoding="utf-8")
    (TEMPLATES / "NumberSubtractRemain1.template.json").write_text(remain1_template(), encoding="utf-8")
    (TEMPLATES / "NumberSubtractRemain3.template.json").write_text(remain3_template(), encoding="utf-8")
    (TEMPLATES / "NumberSubtractRemain2.template.json").write_text(remain2_template(), encoding="utf-8")
    (TEMPLATES / "NumberSubtractRemain5.template.json").write_text(remain5_template(), encoding="utf-8")
    shared = worklib.load(worklib.MASTER / "work_number_subtract_1_pattern.json")["m_all"]
    worklib.save_table("work_number_subtract_remain_2_pattern", "written for this project by scripts/subtract-works/trump-remain.py: the "
                       "subtractions of work_number_subtract_1_pattern from 2 to 10 that take at least one away",
                       [r for r in shared if 2 <= r["a"] <= 10 and r["b"] >= 1])
    (TEMPLATES / "NumberSubtractRemain4.template.json").write_text(remain_template(4), encoding="utf-8")
    for work in WORKS:
        worklib.save_table(f"work_number_subtract_{work.table}", "written for this project by scripts/subtract-works/trump-remain.py: the tasks "
                           f"of {work.work_id}; pattern ids are left numbers, rising with the mission, the last two mixing them (ids 1-50)",
                           worklib.task_rows(work.lefts, lambda lefts: [lefts]))
    shipped = [w for w in WORKS if w.shipped]
    worklib.save_rows(KINDS, {w.work_id: row_of(w) for w in shipped}, retired_kinds=SHARED_TRUMP_KINDS.keys())
    for folder, title in FOLDERS:
        worklib.write_works([worklib.work(w.work_id, None, w.title, w.description, w.level) for w in shipped if w.folder == folder], folder, title)


if __name__ == "__main__":
    main()
