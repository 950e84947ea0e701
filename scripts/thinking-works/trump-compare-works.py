#!/usr/bin/env python3
"""Writes the playing-card pattern works that compare cards or say their suits. Answered with the same
and the different button (kind TrumpPatternSameOrDifferent): trump_pattern_2 (are the left and the right
card one card?), trump_pattern_3 (is every card of the grid the task card?) and trump_pattern_7 (has every
card of the grid the named suit?). Teaching the suits' names by voice (kind TrumpPatternSpokenSuit):
trump_pattern_6 (the card of the named suit), trump_pattern_8 (the two cards of one suit),
trump_pattern_11 (touch every card to hear its suit) and trump_pattern_12 (the name of the shown card's
suit). Comparing a left and a right side (kind TrumpPatternTwoSided): trump_pattern_4 (lines between the two
equal cards of the sides), trump_pattern_9 (the group of only
the named suit, beside one hiding a card of the other suit of its colour) and trump_pattern_10 (the card
that differs between a group and its copy, on the spot-the-difference core). All are rows on the card pattern task table (WorkTrumpPattern1Master), with their task tables,
templates (Resources/Work/Common/TrumpPattern/<rule>), the kinds and rows in
Resources/Work/Rows/chie_trump_compare.json, missions, catalogue rows, their place in the card works'
folder and title voices (pinned at their numbers in trump-compare-voices.json).

    scripts/thinking-works/trump-compare-works.py
"""
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, plain, save, script_module, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402
from rule_works import RuleWork  # noqa: E402

# The card works' folder, card pieces and task rows.
pattern = script_module(HERE / "trump-pattern-works.py")
cards = pattern.cards
ref, text, span = pattern.ref, pattern.text, pattern.span

SOURCE = "written for this project by scripts/thinking-works/trump-compare-works.py"
VOICES = HERE / "trump-compare-voices.json"
ROWS_FILE = "chie_trump_compare.json"

# Per mission: (cards on screen, the numbers the cards are drawn from). The pair shows two cards whatever
# the count; a card of any number has a similar card. The grid's odd place is drawn by the picker that
# draws the numbers: ten numbers or more leave new ones however the places fall.
PAIR_MISSIONS = [(2, span(2, 6)), (2, span(5, 9)), (2, span(8, 12)), (2, span(2, 9)), (2, span(6, 13)),
                 (2, span(1, 7)), (2, span(7, 13)), (2, span(1, 13)), (2, span(1, 13)), (2, span(1, 13))]
ALL_MISSIONS = [(2, span(2, 11)), (2, span(4, 13)), (3, span(2, 11)), (3, span(4, 13)), (4, span(2, 13)),
                (4, span(1, 13)), (5, span(1, 13)), (6, span(1, 13)), (6, span(1, 13)), (8, span(1, 13))]
# Every suit has each of these numbers, so the grid takes distinct cards of the named suit; two cards at
# least, so an odd card shows beside one of the named suit.
SUIT_MISSIONS = [(2, span(1, 5)), (2, span(6, 10)), (3, span(1, 6)), (3, span(7, 13)), (3, span(1, 13)),
                 (4, span(1, 13)), (4, span(1, 13)), (5, span(1, 13)), (6, span(1, 13)), (6, span(1, 13))]

PAIR_TITLE = "ひだりと  みぎの  とらんぷは  <style=em>おなじ</style>  かな？"
ALL_TITLE = "すべて  <style=em>おなじ</style>  とらんぷ  かな？"
# The named suit between two voices of their own.
SUIT_FIRST, SUIT_REST = "すべて  ", "の  とらんぷ  かな？"
SUIT_TITLE = SUIT_FIRST + "{suit|em}" + SUIT_REST

WORKS = [
    RuleWork("trump_pattern_2", "TrumpPattern2Controller", "pair", PAIR_MISSIONS, "ひだりと  みぎは\nおなじ  かな？",
     "ひだりと  みぎの  トランプが  おなじか  ちがうか  こたえよう", 1),
    RuleWork("trump_pattern_3", "TrumpPattern3Controller", "all", ALL_MISSIONS, "すべて  おなじ\nトランプ  かな？",
     "ならんだ  トランプが  すべて  おなじか  ちがうか  こたえよう", 2),
    RuleWork("trump_pattern_7", "TrumpPattern7Controller", "suit", SUIT_MISSIONS, "すべて  おなじ\nマーク  かな？",
     "ならんだ  トランプが  すべて  いわれた  マークか  こたえよう", 2),
]

C, D, H, S = 1, 2, 3, 4  # the suits as the task table stores them

# The named card among cards of the other three suits (numbers of the row, every suit has them).
NAMED_MISSIONS = [(2, span(1, 5)), (2, span(6, 10)), (3, span(1, 6)), (3, span(7, 13)), (4, span(1, 13)),
                  (4, span(1, 13)), (5, span(1, 13)), (5, span(1, 13)), (6, span(1, 13)), (6, span(1, 13))]
# Cards of different suits, one suit twice: at most four cards, two numbers or more; three cards at least,
# so a card stands apart from the pair.
PAIR_SUIT_MISSIONS = [(3, span(1, 5)), (3, span(6, 10)), (3, span(1, 6)), (3, span(7, 13)), (3, span(1, 13)),
                      (4, span(1, 6)), (4, span(7, 13)), (4, span(1, 13)), (4, span(1, 13)), (4, span(1, 13))]
# One card a listed suit, in the listed order.
TOUCH_MISSIONS = [([C, H], span(1, 13)), ([D, S], span(1, 13)), ([H, C, D], span(1, 13)), ([S, D, H], span(1, 13)),
                  ([C, D, H, S], span(1, 13)), ([S, H, D, C], span(1, 13)), ([D, C, S, H], span(1, 13)),
                  ([H, S, C, D], span(1, 13)), ([C, S, D, H], span(1, 13)), ([H, D, S, C], span(1, 13))]
# (name buttons, suits to ask and offer): first the two suits of a colour, then of both colours.
NAME_MISSIONS = [(2, [C, S]), (2, [D, H]), (2, [C, D, H, S]), (3, [C, D, H, S]), (3, [C, D, H, S]),
                 (3, [C, D, H, S]), (4, [C, D, H, S]), (4, [C, D, H, S]), (4, [C, D, H, S]), (4, [C, D, H, S])]

NAMED_FIRST, NAMED_REST = "<style=em>まーく</style>が  ", "の  とらんぷは  どれかな"
NAMED_TITLE = NAMED_FIRST + "{suit|em}" + NAMED_REST
PAIR_SUIT_TITLE = "<style=em>まーく</style>が  <style=em>おなじ</style>  とらんぷを  <style=em>2 まい</style>  えらんでね"
TOUCH_TITLE = "とらんぷを  <style=em>さわって</style>  <style=em>まーく</style>を  かくにん  しよう"
NAME_TITLE = "とらんぷの  <style=em>まーく</style>の  <style=em>なまえ</style>は  どれかな？"

SPOKEN_WORKS = [
    RuleWork("trump_pattern_6", "TrumpPattern6Controller", "named", None, "いわれた\nマークの  トランプ",
     "いわれた  マークの  トランプを  えらぼう", 1),
    RuleWork("trump_pattern_8", "TrumpPattern8Controller1", "suit_pair", None, "おなじ  マークを\n2まい  えらぼう",
     "マークが  おなじ  トランプを  2まい  えらぼう", 2),
    RuleWork("trump_pattern_11", "TrumpPattern11Controller", "touch", None, "さわって\nマークを  きこう",
     "トランプを  さわって  マークの  なまえを  きこう", 1),
    RuleWork("trump_pattern_12", "TrumpPattern12Controller", "name", None, "マークの\nなまえは  どれ？",
     "トランプの  マークの  なまえを  えらぼう", 2),
]


def spoken_rows(rule):
    if rule == "touch":
        return [{"a": t, "b": numbers, "c": len(suits), "d": suits} for m, (suits, numbers) in enumerate(TOUCH_MISSIONS, start=1)
                for t in pattern.task_ids(m)]
    if rule == "name":
        return [{"a": t, "b": span(1, 13), "c": count, "d": suits} for m, (count, suits) in enumerate(NAME_MISSIONS, start=1)
                for t in pattern.task_ids(m)]
    return pattern.task_rows(NAMED_MISSIONS if rule == "named" else PAIR_SUIT_MISSIONS)


# (cards per side, numbers the group is drawn from): every suit has as many cards of the numbers; the core
# draws up to nine places.
SPOT_MISSIONS = [(2, span(1, 6)), (2, span(7, 13)), (3, span(1, 7)), (3, span(6, 13)), (4, span(1, 13)),
                 (4, span(1, 13)), (5, span(1, 13)), (5, span(1, 13)), (6, span(1, 13)), (6, span(1, 13))]
SPOT_TITLE = "ひだりと  みぎで  <style=em>ちがう  とらんぷ</style>を  えらんでね"
SPOT_MAX = 9
# (cards per group, numbers): every suit has twice as many cards of the numbers, for two groups.
GROUPS_MISSIONS = [(2, span(1, 6)), (2, span(7, 13)), (2, span(1, 13)), (3, span(1, 7)), (3, span(7, 13)),
                   (3, span(1, 13)), (4, span(1, 13)), (4, span(1, 13)), (5, span(1, 13)), (6, span(1, 13))]
GROUPS_FIRST, GROUPS_REST = "<style=em>まーく</style>が  ", "の  とらんぷ  <style=em>だけ</style>が\nあつまっているのは  どちら  かな？"
GROUPS_TITLE = GROUPS_FIRST + "{suit|em}" + GROUPS_REST
GROUPS_GRID = (3, 2)
# The spot-the-difference core's screen, as its generator lays it out.
spot = script_module(HERE / "spot-works.py")

# (lines to draw, numbers the task card is drawn from): the second pair's line end shows from a count of
# 2; five numbers at least, so a mission's five task cards differ.
LINES_MISSIONS = [(1, span(1, 5)), (1, span(6, 10)), (1, span(9, 13)), (2, span(1, 6)), (2, span(7, 13)),
                  (2, span(1, 13)), (2, span(1, 13)), (2, span(1, 13)), (2, span(1, 13)), (2, span(1, 13))]
LINES_TITLE = "<style=em>おなじ</style>  とらんぷを  せんで  つなげてね"
LINES_PAIRS = 2

TWO_SIDED_WORKS = [
    RuleWork("trump_pattern_4", "TrumpPattern4Controller", "lines", LINES_MISSIONS, "おなじ  トランプを\nせんで  つなごう",
     "ひだりと  みぎの  おなじ  トランプを  せんで  つなげよう", 1),
    RuleWork("trump_pattern_9", "TrumpPattern9Controller", "groups", GROUPS_MISSIONS, "おなじ  マーク\nだけの  なかま",
     "いわれた  マークの  トランプ  だけが  あつまっている  ほうを  えらぼう", 2),
    RuleWork("trump_pattern_10", "TrumpPattern10Controller", "spot", SPOT_MISSIONS, "ひだりと  みぎで\nちがう  トランプ",
     "ひだりと  みぎを  くらべて  ちがう  トランプを  さがそう", 2),
]

TWO_SIDED_KIND = {
    "kind": "TrumpPatternTwoSided",
    "comment": "Playing cards on a left and a right side: a group of one suit and its copy with one card replaced by a similar card, "
               "on the spot-the-difference core (spot); a tap on the odd place of either side answers, any other place is one miss. "
               "Or the task card and a similar card on each side in its own order, a line drawn from each card to its equal, "
               "either way (lines; a count of 1 gives one line end on the left). A line between different cards is one miss. "
               "Or two groups of the named suit, one hiding a card of the other suit of its colour, each with its check button "
               "(groups); a tapped card says its suit.",
    "template": pattern.TEMPLATE_PATH + "/{rule}",
    "params": {"rule": {"type": "choice", "choices": ["groups", "spot", "lines"]}},
    "tables": {"tasks": "WorkTrumpPattern1Master", "cards": "WorkTrumpSpriteMaster"},
    "title": {"values": ["suit"]},
}


def lines_template():
    """Two cards per side, each with its line end at the edge facing the other side."""
    def side(name, x, dot_x):
        nodes = []
        for i in range(LINES_PAIRS):
            node = card(f"{name}{i + 1}", x, 1.3 - 3.4 * i)
            node["scale"] = [1.2, 1.2, 1]
            node["children"].append({"name": "Panel", "position": [dot_x, 0, 0], "components": [{"type": "EmptyPanel"}], "children": [
                {"template": "Work/Common/DragConnect/DragConnectDot", "name": "Dot", "scale": [0.35, 0.35, 1]}]})
            nodes.append(node)
        return nodes
    left, right = side("Left", -4.2, 1.25), side("Right", 4.2, -1.25)
    controller = {"type": "TrumpPatternTwoSidedController", "m_dragConnectComponent": ref("Lines", "DragConnectComponent"),
                  "m_leftTrumpButtons": [ref(n["name"], "SetSpriteComponent") for n in left],
                  "m_rightTrumpButtons": [ref(n["name"], "SetSpriteComponent") for n in right],
                  "m_leftPanels": [ref(n["name"] + "/Panel", "EmptyPanel") for n in left],
                  "m_rightPanels": [ref(n["name"] + "/Panel", "EmptyPanel") for n in right]}
    return {"name": "TrumpPatternTwoSided", "components": [controller], "children": [
        {"template": "Work/Common/DragConnect/DragConnect", "name": "Lines"}, *left, *right]}


def two_sided_template(rule):
    if rule == "lines":
        return lines_template()
    if rule == "groups":
        source = "Groups/PanelSource"
        check = {"name": "Check", "position": [0, -2.9, 0], "components": [{"type": "BoxCollider2D", "m_size": [3.0, 1.3]}, {"type": "ButtonEvent"}],
                 "children": [{"name": "Key", "scale": [1.1, 0.9, 1], "components": [
                     {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]}, text("Label", 0, 0, "これ", 6)]}
        plate = {"name": "Plate", "position": [0, 0.3, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": pattern.PANEL, "m_drawMode": "Sliced", "m_size": [6.6, 5.4], "m_sortingOrder": 1,
             "m_color": [0.97, 0.95, 0.9, 1]}]}
        cards_node = {"name": "Cards", "position": [0, 0.3, 0], "scale": [0.75, 0.75, 1], "children": [card("TrumpButtonSource", active=False, tap=True)]}
        panel = {"name": "PanelSource", "active": False, "components": [
            {"type": "TrumpPatternSpritePanel", "m_trumpButtonSource": ref(f"{source}/Cards/TrumpButtonSource", "SetSpriteComponent"),
             "m_button": ref(f"{source}/Check", "ButtonEvent")}],
            "children": [plate, cards_node, check, cards.checkmark(2.6, -2.0)]}
        controller = {"type": "TrumpPatternTwoSidedController", "m_spritePanelSource": ref(source, "TrumpPatternSpritePanel"),
                      "m_spritePanelLayoutSpacing": 7.4, "m_spritePanelColumn": 2, "m_spriteButtonLayoutSpacing": [2.2, 3.0],
                      "m_maxColumnRowData": {"column": GROUPS_GRID[0], "row": GROUPS_GRID[1]}}
        return {"name": "TrumpPatternTwoSided", "components": [controller], "children": [{"name": "Groups", "position": [0, 0.2, 0], "children": [panel]}]}
    return spot.core_template("TrumpPatternTwoSided", [{"type": "TrumpPatternTwoSidedController",
                                                         "m_coreController": ref("", "SpotTheDifferenceSpriteCoreController"), "m_maxCards": SPOT_MAX}])


def two_sided_title(rule):
    if rule == "lines":
        return title(LINES_TITLE, header_voice(plain(LINES_TITLE)))
    if rule == "groups":
        return title(GROUPS_TITLE, header_voice(plain(GROUPS_FIRST).strip()), "{suit}", header_voice(plain(GROUPS_REST)))
    return title(SPOT_TITLE, header_voice(plain(SPOT_TITLE)))


# (cards' place, their scale, spacing in the cards' units, most columns and rows) of the grids.
GRIDS = {"all": ([0, 0.5], 0.75, [2.6, 3.1], (4, 2)), "suit": ([0, 0.6], 0.7, [2.6, 3.6], (3, 2)),
         "named": ([0, -0.2], 0.8, [2.6, 3.6], (3, 2)), "suit_pair": ([0, -0.2], 0.85, [2.8, 3.6], (2, 2)),
         "touch": ([0, -0.2], 1.0, [2.8, 0], (4, 1))}
ANSWERS_Y = -3.05
LABEL_SIZE = 5


def answer(name, component, words, x):
    """An answer button: its key, its word, its hop or shake and the checkmark of a right press."""
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.4, 1.7]}, {"type": "ButtonEvent"}, {"type": component, "m_button": ref(f"Answers/{name}", "ButtonEvent")},
        {"type": "TweenSpriteCorrect"}], "children": [
        {"name": "Key", "scale": [1.3, 1.2, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
        text("Label", 0, 0, words, 6), cards.checkmark(1.4, 0.5)]}


def answers():
    return {"name": "Answers", "position": [0, ANSWERS_Y, 0],
            "children": [answer("Same", "SameButton", "おなじ", -2.6), answer("Different", "DifferentButton", "ちがう", 2.6)]}


def card(name, x=0, y=0, active=True, tap=False, label=False, checked=False):
    """A card picture with its hop and shake; a tapped grid card also its suit label, hidden until a tap."""
    components = [{"type": "SpriteRenderer", "m_sprite": "Sprites/trump_sprite/back", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"},
                  {"type": "TweenSpriteCorrect"}]
    if tap:
        components[2:2] = [{"type": "BoxCollider2D", "m_size": cards.CARD_SIZE}, {"type": "ButtonEvent"}]
    node = {"name": name, "position": [x, y, 0], "components": components, "children": []}
    if not active:
        node["active"] = False
    if checked:
        node["children"].append(cards.checkmark(0.7, -0.9))
    if label:
        suit = text("Label", 0, -1.75, "", LABEL_SIZE)
        suit["components"] += [{"type": "SetTextComponent"}, {"type": "SetColorComponent"}, {"type": "TweenTextInOut"}]
        node["children"].append(suit)
    return node


def template(rule):
    controller = {"type": "TrumpPatternSameOrDifferentController", "m_sameButton": ref("Answers/Same", "SameButton"),
                  "m_differentButton": ref("Answers/Different", "DifferentButton")}
    if rule == "pair":
        controller["m_spriteParents"] = [ref("Cards/Left", "SetSpriteComponent"), ref("Cards/Right", "SetSpriteComponent")]
        shown = {"name": "Cards", "position": [0, 0.6, 0], "scale": [1.2, 1.2, 1], "children": [card("Left", -2.4), card("Right", 2.4)]}
        return {"name": "TrumpPatternSameOrDifferent", "components": [controller], "children": [shown, answers()]}
    at, scale, spacing, (columns, rows) = GRIDS[rule]
    suit = rule == "suit"
    controller.update({"m_trumpButtonSource": ref("Cards/TrumpButtonSource", "SetSpriteComponent"), "m_layoutSpacing": spacing,
                       "m_maxColumnRowData": {"column": columns, "row": rows}})
    grid = {"name": "Cards", "position": [*at, 0], "scale": [scale, scale, 1],
            "children": [card("TrumpButtonSource", active=False, tap=suit, label=suit)]}
    return {"name": "TrumpPatternSameOrDifferent", "components": [controller], "children": [grid, answers()]}


def spoken_template(rule):
    """The spoken-suit screens: a grid or a row of labelled cards, or the shown card beside name buttons."""
    controller = {"type": "TrumpPatternSpokenSuitController"}
    if rule == "name":
        shown = card("TrumpButton", tap=True)
        shown.update({"position": [-3.2, -0.4, 0], "scale": [1.5, 1.5, 1]})
        source = {"name": "ChoiceButtonSource", "active": False, "components": [
            {"type": "BoxCollider2D", "m_size": [4.2, 1.4]}, {"type": "ButtonEvent"}, {"type": "ChoiceButtonComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
            "children": [{"name": "Key", "scale": [1.6, 1.0, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                text("Label", 0, 0, "", 6), cards.checkmark(1.8, 0.4)]}
        source["children"][1]["components"] += [{"type": "SetTextComponent"}, {"type": "SetColorComponent"}]
        controller.update({"m_trumpButton": ref("TrumpButton", "SetSpriteComponent"),
                           "m_choiceButtonSource": ref("Choices/ChoiceButtonSource", "ChoiceButtonComponent"), "m_maxChoices": 4})
        return {"name": "TrumpPatternSpokenSuit", "components": [controller],
                "children": [shown, {"name": "Choices", "position": [3.4, -2.9, 0], "scale": [0.9, 0.9, 1], "children": [source]}]}
    at, scale, spacing, (columns, rows) = GRIDS[rule]
    controller.update({"m_trumpButtonSource": ref("Cards/TrumpButtonSource", "SetSpriteComponent"), "m_layoutSpacing": spacing,
                       "m_maxColumnRowData": {"column": columns, "row": rows}})
    grid = {"name": "Cards", "position": [*at, 0], "scale": [scale, scale, 1],
            "children": [card("TrumpButtonSource", active=False, tap=True, label=True, checked=True)]}
    return {"name": "TrumpPatternSpokenSuit", "components": [controller], "children": [grid]}


SPOKEN_KIND = {
    "kind": "TrumpPatternSpokenSuit",
    "comment": "Playing cards that teach the suits' names: each answer tap says the suit of what was tapped. Tap the card of the "
               "named suit (named), the two cards of one suit (suit_pair), every card once with nothing wrong (touch), or the name of the "
               "shown card's suit among name buttons (name). A wrong tap is one miss; the task stays open.",
    "template": pattern.TEMPLATE_PATH + "/{rule}",
    "params": {"rule": {"type": "choice", "choices": ["named", "suit_pair", "touch", "name"]}},
    "tables": {"tasks": "WorkTrumpPattern1Master", "cards": "WorkTrumpSpriteMaster"},
    "title": {"values": ["suit"]},
}


def spoken_title(rule):
    if rule == "named":
        return title(NAMED_TITLE, header_voice(plain(NAMED_FIRST).strip()), "{suit}", header_voice(plain(NAMED_REST)))
    text_ = {"suit_pair": PAIR_SUIT_TITLE, "touch": TOUCH_TITLE, "name": NAME_TITLE}[rule]
    return title(text_, header_voice(spoken_words(text_)))


def spoken_words(text_):
    # 「2 まい」 parted by its space is read wrong, as 「2 つ」 is.
    return re.sub(r"(\d) まい", r"\1まい", plain(text_))


KIND = {
    "kind": "TrumpPatternSameOrDifferent",
    "comment": "Playing cards judged with the same and the different button: are the left and the right card one card (pair), is every "
               "card of the grid the task card (all), has every card the suit the title names (suit; a tapped card shows and says "
               "its suit). The right button is drawn at even odds; a wrong press is one miss and the task stays open.",
    "template": pattern.TEMPLATE_PATH + "/{rule}",
    "params": {"rule": {"type": "choice", "choices": ["pair", "all", "suit"]}},
    "tables": {"tasks": "WorkTrumpPattern1Master", "cards": "WorkTrumpSpriteMaster"},
    "title": {"values": ["suit"]},
}


def work_title(rule):
    if rule == "suit":
        # The word すべて stands twice in the folder; the second (691) is this family's.
        return title(SUIT_TITLE, header_voice(plain(SUIT_FIRST).strip(), take=2), "{suit}", header_voice(plain(SUIT_REST)))
    text_ = PAIR_TITLE if rule == "pair" else ALL_TITLE
    return title(text_, header_voice(plain(text_)))


def main():
    add_voices(load(VOICES), replace=False)
    for work in WORKS:
        save(ROOT / "Resources" / f"Master/work_{work.work_id}.json",
             {"source": SOURCE + f": the tasks of {work.work_id} (ids 1-50): the numbers the cards are drawn from, the cards on screen, "
                                 "no suits (the suit is the run's picker's)", "m_all": pattern.task_rows(work.tasks)})
    for rule, what in (("pair", "the left and the right card"), ("all", "a grid of cards copied from the hidden TrumpButtonSource"),
                       ("suit", "a grid of cards copied from the hidden TrumpButtonSource, each with its suit label")):
        write_template(pattern.TEMPLATES / f"{rule}.template.json", f"// A playing-card task answered with the same or the different "
                       f"button: {what}.\n// Written by scripts/thinking-works/trump-compare-works.py.\n", template(rule))
    for work in SPOKEN_WORKS:
        save(ROOT / "Resources" / f"Master/work_{work.work_id}.json",
             {"source": SOURCE + f": the tasks of {work.work_id} (ids 1-50): the numbers the cards are drawn from, the cards or name buttons "
                                 "on screen, the suits to show or ask", "m_all": spoken_rows(work.rule)})
    for rule, what in (("named", "labelled cards to tap, one of the named suit"), ("suit_pair", "labelled cards to tap, two of one suit"),
                       ("touch", "a row of labelled cards to touch"), ("name", "the shown card beside the name buttons to tap")):
        write_template(pattern.TEMPLATES / f"{rule}.template.json", f"// A playing-card task that says the suits: {what}.\n"
                       "// Written by scripts/thinking-works/trump-compare-works.py.\n", spoken_template(rule))
    for work in TWO_SIDED_WORKS:
        save(ROOT / "Resources" / f"Master/work_{work.work_id}.json",
             {"source": SOURCE + f": the tasks of {work.work_id} (ids 1-50): the numbers the group is drawn from, the cards per side, no "
                                 "suits (the suit is the run's picker's)", "m_all": pattern.task_rows(work.tasks)})
    for rule, what in (("spot", "on the spot-the-difference core: a group of cards on the left, its copy with one card replaced on the right"),
                       ("groups", "two card groups copied from the hidden PanelSource, each with its check button"),
                       ("lines", "answered by lines: two cards on the left, the same two on the right, each with its line end")):
        write_template(pattern.TEMPLATES / f"{rule}.template.json", f"// A playing-card task {what}.\n"
                       "// Written by scripts/thinking-works/trump-compare-works.py.\n", two_sided_template(rule))
    write_kind_rows(ROWS_FILE, "The playing-card pattern works that compare cards with the same or the different button, those that "
                    "say the suits, and those that compare two sides.\nWritten by scripts/thinking-works/trump-compare-works.py.", [KIND, SPOKEN_KIND, TWO_SIDED_KIND],
                    [w.row(KIND, work_title(w.rule), cards=pattern.CARD_TABLE) for w in WORKS] +
                    [w.row(SPOKEN_KIND, spoken_title(w.rule), cards=pattern.CARD_TABLE) for w in SPOKEN_WORKS] +
                    [w.row(TWO_SIDED_KIND, two_sided_title(w.rule), cards=pattern.CARD_TABLE) for w in TWO_SIDED_WORKS])
    write_work_rows([w.work() for w in WORKS + SPOKEN_WORKS + TWO_SIDED_WORKS], pattern.CATEGORY, pattern.FOLDER,
                    pattern.FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
