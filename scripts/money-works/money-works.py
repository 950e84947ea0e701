#!/usr/bin/env python3
"""Writes the money works: their task tables, task templates, work rows (Resources/Work/Rows/money.json), catalogue,
pattern, mission, folder and title-voice rows (through scripts/work_rows.py). Edit the tables below and run it again; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/money-works/money-works.py
"""
import itertools
import json
import random
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, header_voice, row_work, save, task_ids, title, write_kind_rows, write_work_rows  # noqa: E402
from work_rows import key_answer_button, ref  # noqa: E402

TEMPLATES = ROOT / "Resources/Work/Common/Money"
FOLDER = "money_works"
FOLDER_TITLE = "おかね"
SELECT_TASKS = "Master/work_money_coin_select"
LARGE1_TASKS = "Master/work_money_coin_select_large_1"
CORRECT1_TASKS = "Master/work_money_coin_select_correct_1"
CORRECT2_TASKS = "Master/work_money_coin_select_correct_2"
SAME_TASKS = "Master/work_money_coin_select_same"
LARGE2_TASKS = "Master/work_money_coin_select_large_2"
MATCH_TASKS = "Master/work_money_coin_match"
MATCH_PRODUCTS = "Master/work_money_coin_match_product"
MAZE_TASKS = "Master/work_money_coin_maze_1"
MATCH_MAZE_TASKS = "Master/work_money_coin_match_maze_1"
MATCH_MAZE_PATTERNS = "Master/work_money_coin_match_maze_1_pattern"
GRIDS = "Master/work_grid_maze_1_pattern"
MONEY_GRIDS_TABLE = "Master/work_money_coin_match_maze_1_grid"
SORT_TASKS = "Master/work_money_coin_large_sort_puzzle_1"
SORT_PATTERNS = "Master/work_money_coin_large_sort_puzzle_1_pattern"
FOLDER_2 = "money_works_2"
FOLDER_2_TITLE = "おかねの\nけいさん"

# Screen limits of the picking screens: coins lie in up to 5 columns and 2 rows, notes (wider) in 3 and 2.
COIN_LIMITS = (5, 2)
BILL_LIMITS = (3, 2)

# Five tasks a mission (values shown, values that may be asked; 0 asks any shown piece). Coins first,
# then repeats that must all be found, then notes, then coins and notes together. The asked value is
# drawn without repeat in a work scene, so no two tasks of a mission ask for the same piece among the
# same pieces: three kinds of money are two tasks with two of them and three with all three.
def two_then_three(first, second, third):
    return [([first, second], [first, second])] * 2 + [([first, second, third], [third])] + [([first, second, third], [first, second])] * 2


SELECT_MISSIONS = [
    two_then_three(1, 5, 10),
    two_then_three(10, 50, 100),
    [([1, 10, 100, 500], [1, 10, 100, 500])] * 4 + [([1, 5, 10, 100, 500], [5])],
    [([1, 1, 5, 10], [1]), ([5, 5, 10, 50], [5]), ([10, 10, 50, 100], [10]), ([50, 50, 100, 500], [50]), ([100, 100, 500, 1], [100])],
    [([1, 1, 1, 5, 10, 50], [1, 5]), ([10, 10, 10, 50, 100, 5], [10]), ([100, 100, 100, 500, 50, 10], [100]),
     ([500, 500, 100, 50, 10, 1], [500]), ([50, 50, 50, 10, 100, 500], [50])],
    [([1, 5, 10, 50, 100, 500], [1, 5, 10, 50, 100, 500])] * 5,
    two_then_three(1000, 5000, 10000),
    [([1000, 1000, 5000, 10000], [1000]), ([5000, 5000, 1000, 10000], [5000]), ([10000, 10000, 1000, 5000], [10000]),
     ([1000, 1000, 1000, 5000, 10000], [1000]), ([5000, 5000, 10000, 1000, 1000], [5000])],
    [([100, 500, 1000, 5000], [100, 500, 1000, 5000])] * 4 + [([100, 500, 1000, 5000, 10000], [10000])],
    [([500, 500, 1000, 5000, 10000, 100], [500, 1000]), ([1000, 1000, 500, 100, 5000, 10000], [1000]),
     ([10, 50, 100, 500, 1000, 5000], [0]), ([5000, 5000, 10000, 500, 1000, 100], [5000]), ([10000, 10000, 5000, 1000, 500, 100], [10000])],
]

# Five tasks a mission (values shown, largest asked). Two coins, then three, then more with the right
# value lying twice, then notes, then coins and notes side by side.
LARGE1_MISSIONS = [
    [([1, 10], True), ([5, 50], True), ([10, 100], True), ([50, 500], True), ([1, 100], True)],
    [([1, 10], False), ([5, 50], False), ([10, 100], False), ([50, 500], False), ([5, 500], False)],
    [([1, 5, 10], True), ([10, 50, 100], True), ([50, 100, 500], True), ([1, 10, 100], True), ([5, 50, 500], True)],
    [([1, 5, 10], False), ([10, 50, 100], False), ([50, 100, 500], False), ([1, 10, 100], False), ([5, 50, 500], False)],
    [([1, 5, 10, 50], True), ([5, 10, 50, 100], False), ([10, 50, 100, 500], True), ([1, 10, 100, 500], False), ([1, 5, 50, 500], True)],
    [([100, 100, 10, 50], True), ([1, 1, 5, 10], False), ([500, 500, 100, 50], True), ([5, 5, 10, 50], False), ([50, 50, 10, 5, 1], True)],
    [([1000, 5000], True), ([1000, 10000], False), ([1000, 5000, 10000], True), ([1000, 5000, 10000], False), ([5000, 10000], True)],
    [([100, 500, 1000], True), ([500, 1000, 5000], False), ([50, 100, 1000], True), ([500, 5000, 10000], False), ([100, 1000, 10000], True)],
    [([10, 100, 500, 1000], False), ([50, 500, 1000, 5000], True), ([1, 500, 1000, 10000], False), ([100, 500, 5000, 10000], True),
     ([500, 500, 1000, 100], True)],
    [([1, 10, 100, 500, 1000, 5000], True), ([5, 50, 500, 1000, 5000, 10000], False), ([10, 100, 500, 1000, 1000, 50], True),
     ([1, 5, 10, 50, 100, 500], False), ([500, 1000, 5000, 10000, 10000, 100], True)],
]

# Task ids (1-15, the values are built in) of each mission of the learn-the-money work: the small coins,
# the large coins, the notes, then all mixed.
BASIC_MISSIONS = [
    [1, 2, 3, 4, 5], [6, 7, 8, 9, 10], [11, 12, 13, 14, 15], [1, 2, 3, 6, 7], [8, 11, 12, 13, 4],
    [4, 9, 14, 5, 10], [3, 6, 9, 12, 15], [2, 5, 8, 11, 14], [1, 4, 7, 10, 13], [4, 9, 14, 10, 15],
]


def money_button(name, scale, size, feedback=True, active=True):
    # A money button that pops, marks right or wrong and carries a checkmark on its corner; a note is
    # touched anywhere on its wide picture.
    return {"template": "Work/Common/MoneyButton/MoneyButton", "name": name, "active": active, "scale": [scale, scale, 1],
            "components": [{"type": "TweenSpriteCorrect"}] if feedback else [],
            "overrides": [{"path": "", "component": "BoxCollider2D", "fields": {"m_size": list(size)}}],
            "children": [{"name": "Checkmark", "active": False, "position": [0.9, 0.7, 0], "scale": [0.3, 0.3, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


def coin_or_bill(path, scale):
    # Shows its coin or its note; the outer node hops and shakes, so either looks the same. Its
    # references are paths from the template's root.
    return {"name": path.rsplit("/", 1)[-1], "scale": [scale, scale, 1],
            "components": [{"type": "MoneyButtonCoinOrBill", "m_coin": ref(f"{path}/Coin", "MoneyButton"), "m_bill": ref(f"{path}/Bill", "MoneyButton")},
                           {"type": "TweenSpriteCorrect"}],
            "children": [money_button("Coin", 1.0, (2.0, 2.0), feedback=False), money_button("Bill", 1.0, (3.8, 2.0), feedback=False, active=False)]}


PIECE_LIMITS = {"m_pieceLayout": {
    "m_layoutSpacingWithoutBill": [3.2, 3.6], "m_layoutSpacingWithinBill": [5.2, 3.5],
    "m_maxColumnWithoutBill": COIN_LIMITS[0], "m_maxRowWithoutBill": COIN_LIMITS[1],
    "m_maxColumnWithinBill": BILL_LIMITS[0], "m_maxRowWithinBill": BILL_LIMITS[1]}}


def two_sources(controller, **fields):
    return {"name": controller, "components": [{
        "type": f"{controller}Controller", "m_coinButtonSource": ref("Pieces/Coin", "MoneyButton"),
        "m_billButtonSource": ref("Pieces/Bill", "MoneyButton"), **fields, **PIECE_LIMITS}],
        "children": [{"name": "Pieces", "position": [0, -0.4, 0], "children": [money_button("Coin", 1.2, (2.0, 2.0)), money_button("Bill", 1.2, (3.8, 2.0))]}]}


SELECT = two_sources("MoneyCoinSelect")
BASIC = two_sources("MoneyCoinBasic")
LARGE1 = {
    "name": "MoneyCoinSelectLarge1",
    "components": [{"type": "MoneyCoinSelectLarge1Controller", "m_moneyButtonSource": ref("Pieces/Piece", "MoneyButtonCoinOrBill"),
                    **PIECE_LIMITS}],
    "children": [{"name": "Pieces", "position": [0, -0.4, 0], "children": [coin_or_bill("Pieces/Piece", 1.2)]}],
}

# The total works show coins only, and every group adds up to at most 999 yen or exactly 1000, so that
# every running total a child can count has a voice. The coins each mission counts with:
TOTAL_COINS = [[1], [1, 5], [10], [1, 5, 10], [10, 50], [100], [10, 100], [10, 50, 100], [100, 500], [1, 10, 100, 500]]
TOTAL_LIMITS = (5, 2)
INK = [0.23, 0.25, 0.29, 1]


def group(rng, coins, count, cap=999):
    # count coins of the mission's kinds, largest first, within the cap
    while True:
        values = sorted((rng.choice(coins) for _ in range(count)), reverse=True)
        if sum(values) <= cap:
            return values


def correct1_rows(rng):
    # Six rows a mission of different totals, so a task has two other totals to offer.
    rows = []
    for mission, coins in enumerate(TOTAL_COINS, start=1):
        totals = set()
        while len(totals) < 6:
            values = group(rng, coins, rng.randint(2, 9))
            if sum(values) not in totals:
                totals.add(sum(values))
                rows.append({"a": mission, "b": values})
    return rows


def correct2_rows(rng):
    # Five groups of different sums a task; short groups leave empty places (0) on the grid.
    rows = []
    for mission, coins in enumerate(TOTAL_COINS, start=1):
        for task_id in task_ids(mission):
            groups, sums = [], set()
            width = 10
            while len(groups) < 5:
                values = group(rng, coins, rng.randint(2, 9))
                if sum(values) in sums:
                    continue
                sums.add(sum(values))
                places = values + [0] * (width - len(values))
                if len(values) < width and rng.random() < 0.5:
                    places = [0] + values + [0] * (width - len(values) - 1)
                groups.append(places)
            rows.append({"a": task_id, **dict(zip("bcdef", groups))})
    return rows


def text(path, size, y=0.0, font=6, active=True, extra=()):
    return {"name": path, "position": [0, y, 0], "active": active, "components": [
        {"type": "TextMesh", "m_text": "", "m_fontSize": font, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(size), "m_sortingOrder": 12}, *extra]}


def checkmark(position, scale=0.4):
    return {"name": "Checkmark", "active": False, "position": list(position), "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def amount_button(path, x, y):
    # An answer button that reads an amount, on the key picture of the keypad.
    return {"name": path.rsplit("/", 1)[-1], "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(path, "TextMesh"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")},
        {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
         "m_enableWordWrapping": False, "m_rectSize": [3.6, 1.6], "m_sortingOrder": 12},
        {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     checkmark((1.6, 0.6))]}


# The host sets the task under its header: about 4.3 above and below the task's centre stay in view.
AMOUNTS_Y = -3.25
AMOUNT_BUTTONS = [amount_button(f"Amounts/Amount{k + 1}", x, 0) for k, x in enumerate((-5.0, 0.0, 5.0))]
AMOUNT_REFS = [ref(f"Amounts/Amount{k + 1}", "ClickableCharacterText") for k in range(3)]
CORRECT1 = {
    "name": "MoneyCoinSelectCorrect1",
    "components": [{"type": "MoneyCoinSelectCorrect1Controller", "m_moneyButtonSource": ref("Pieces/Coin", "MoneyButton"), "m_textButtons": AMOUNT_REFS,
                    "m_layoutSpacing": [3.0, 2.8], "m_maxColumn": TOTAL_LIMITS[0], "m_maxRow": TOTAL_LIMITS[1]}],
    "children": [{"name": "Pieces", "position": [0, 0.9, 0], "children": [money_button("Coin", 1.0, (2.0, 2.0))]},
                 {"name": "Amounts", "position": [0, AMOUNTS_Y, 0], "children": AMOUNT_BUTTONS}],
}
CORRECT2 = {
    "name": "MoneyCoinSelectCorrect2",
    "components": [{"type": "MoneyCoinSelectCorrect2Controller", "m_moneyButtonSource": ref("Pieces/Coin", "MoneyButton"), "m_textButtons": AMOUNT_REFS}],
    "children": [{"name": "Pieces", "position": [0, 0.6, 0], "children": [money_button("Coin", 0.85, (2.2, 2.2))]},
                 {"name": "Amounts", "position": [0, AMOUNTS_Y, 0], "children": AMOUNT_BUTTONS}],
}


# The two-panel works: each panel lays out up to 4 x 2 coins, coins only and at most 999 yen a group.
PANEL_LIMITS = (4, 2)
PANEL_COINS = [[1, 5], [1, 5], [1, 5, 10], [5, 10], [10, 50], [5, 10, 50], [10, 50, 100], [50, 100], [100, 500], [1, 10, 100, 500]]
# A coin broken into smaller ones of the same sum.
BREAKS = {5: [1] * 5, 10: [5, 5], 50: [10] * 5, 100: [50, 50], 500: [100] * 5}


def broken(rng, values):
    # the same sum in other pieces, within a panel; None when no coin can be broken
    limit = PANEL_LIMITS[0] * PANEL_LIMITS[1]
    choices = [i for i, v in enumerate(values) if v in BREAKS and len(values) - 1 + len(BREAKS[v]) <= limit]
    if not choices:
        return None
    i = rng.choice(choices)
    return sorted(values[:i] + values[i + 1:] + BREAKS[values[i]], reverse=True)


def same_rows(rng):
    # Tasks 1, 3, 5 of a mission the same total in other pieces, 2 and 4 different totals.
    rows = []
    for mission, coins in enumerate(PANEL_COINS, start=1):
        for task_id in task_ids(mission):
            while True:
                first = group(rng, coins, rng.randint(2, 5))
                if task_id % 2 == 1:
                    second = broken(rng, first)
                else:
                    second = group(rng, coins, rng.randint(2, 6))
                    second = second if sum(second) != sum(first) else None
                if second:
                    break
            rows.append({"a": task_id, "b": first, "c": second})
    return rows


def large2_rows(rng):
    # Two groups of different totals; the one with more pieces is not always the larger.
    rows = []
    for mission, coins in enumerate(PANEL_COINS, start=1):
        for task_id in task_ids(mission):
            while True:
                first, second = group(rng, coins, rng.randint(2, 6)), group(rng, coins, rng.randint(2, 6))
                if sum(first) != sum(second):
                    break
            rows.append({"a": task_id, "b": first, "c": second})
    return rows


def panel_text(path, y, extra=()):
    return {"name": path.rsplit("/", 1)[-1], "position": [0, y, 0], "components": [
        {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
         "m_enableWordWrapping": False, "m_rectSize": [8, 1.6], "m_sortingOrder": 12}, {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}, *extra]}


# Inside a panel's frame (its border 2.4 above and below the centre): the pieces' layouts reach 1.8 of
# their spacing above and below their centre, coins included, and the total sits under them, clear of
# the border.
PIECES_Y, PIECES_SCALE, TOTAL_Y = 0.45, 0.64, -1.85


def frame():
    return {"name": "Frame", "scale": [0.86, 1.0, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberAddition/gather_frame", "m_sortingOrder": 1}]}


def same_panel(name, x):
    return {"name": name, "position": [x, 1.1, 0], "components": [{
        "type": "MoneyCoinSelectSameMoneyCoinPanel", "m_moneyButtonSource": ref(f"{name}/Pieces/Piece", "MoneyButtonCoinOrBill"),
        "m_base": ref(f"{name}/Pieces"), "m_valueText": ref(f"{name}/Total", "Text_TextRuby")}],
        "children": [frame(), {"name": "Pieces", "position": [0, PIECES_Y, 0], "scale": [PIECES_SCALE, PIECES_SCALE, 1],
                                  "children": [coin_or_bill(f"{name}/Pieces/Piece", 1.0)]},
                     panel_text(f"{name}/Total", TOTAL_Y)]}


def answer_button(path, component, label, x):
    # The same and different answers, hopping and marked like the amount buttons.
    return key_answer_button(path, component, label, x, INK, checkmark((1.6, 0.6)))


PANEL_FIELDS = {"m_layoutSpacing": [2.7, 2.7], "m_maxColumn": PANEL_LIMITS[0], "m_maxRow": PANEL_LIMITS[1]}
SAME = {
    "name": "MoneyCoinSelectSame",
    "components": [{"type": "MoneyCoinSelectSameController", "m_panels": [ref("Panel1", "MoneyCoinSelectSameMoneyCoinPanel"),
                                                                           ref("Panel2", "MoneyCoinSelectSameMoneyCoinPanel")],
                    "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton"),
                    **PANEL_FIELDS}],
    "children": [same_panel("Panel1", -4.75), same_panel("Panel2", 4.75),
                 {"name": "Answers", "position": [0, -3.25, 0], "children": [answer_button("Answers/Same", "SameButton", "おなじ", -2.4),
                                                                            answer_button("Answers/Different", "DifferentButton", "ちがう", 2.4)]}],
}


def large2_panel(name, x):
    # The panel's own button lies under its pieces (a touch on a piece counts it) and carries the
    # checkmark; its node sits at the panel's foot, clear of the pieces, where a tap lands on it.
    return {"name": name, "position": [x, -0.2, 0], "components": [{
        "type": "MoneyCoinSelectLarge2MoneyCoinPanel", "m_moneyButtonSource": ref(f"{name}/Pieces/Coin", "MoneyButton"),
        "m_buttonEvent": ref(f"{name}/Answer", "ButtonEvent"), "m_parent": ref(f"{name}/Pieces"), "m_valueText": ref(f"{name}/Total", "Text_TextRuby")},
        {"type": "TweenSpriteCorrect"}],
        "children": [frame(), {"name": "Pieces", "position": [0, PIECES_Y, 0], "scale": [PIECES_SCALE, PIECES_SCALE, 1],
                                  "children": [money_button("Coin", 1.0, (2.0, 2.0))]},
                     {"name": "Answer", "position": [0, -2.5, 0], "components": [
                         {"type": "BoxCollider2D", "m_size": [8.6, 5.6], "m_offset": [0, 2.5]}, {"type": "ButtonEvent"}],
                      "children": [checkmark((3.6, 4.4), 0.6)]},
                     panel_text(f"{name}/Total", TOTAL_Y)]}


LARGE2 = {
    "name": "MoneyCoinSelectLarge2",
    "components": [{"type": "MoneyCoinSelectLarge2Controller", "m_panels": [ref("Panel1", "MoneyCoinSelectLarge2MoneyCoinPanel"),
                                                                             ref("Panel2", "MoneyCoinSelectLarge2MoneyCoinPanel")],
                    **PANEL_FIELDS}],
    "children": [large2_panel("Panel1", -4.75), large2_panel("Panel2", 4.75)],
}


# The match work: the price's coins, then three sets of extra pieces (each may be empty). Every piece on
# the table adds up to at most 999 yen, so every tray total is read aloud.
MATCH_COINS = [[1, 5], [1, 5, 10], [5, 10], [10, 50], [1, 10, 50], [10, 50, 100], [50, 100], [10, 100, 500], [100, 500], [1, 5, 10, 50, 100, 500]]
# Products by price range (picture ids of the shared catalogue); together they cover 1 to 999 yen.
PRODUCTS = [(1, 20, "96"), (15, 60, "102"), (50, 120, "101"), (100, 200, "79"), (180, 300, "80"), (280, 450, "74"), (400, 600, "179"),
            (550, 800, "171"), (750, 999, "209")]
MONEY_VALUES = [1, 5, 10, 50, 100, 500, 1000, 5000, 10000]


def can_overpay(values, extras):
    """Whether some of the price's pieces and these extras, laid on one by one in some order, end above the
    price without making it exactly on the way: the wrong total the work counts as a miss. Three 100 yen
    pieces beside a price of two of them cannot: every way passes 200 first."""
    price = sum(values)
    pieces = values + extras
    for size in range(1, len(pieces) + 1):
        for chosen in itertools.combinations(pieces, size):
            if sum(chosen) <= price:
                continue
            for order in set(itertools.permutations(chosen)):
                if all(total != price for total in itertools.accumulate(order[:-1])):
                    return True
    return False


def match_rows(rng):
    # Tasks of a mission pay with 2 to 5 pieces; extra pieces tempt a wrong total. The first task of a
    # mission, with the hand hint, has one small set; every set the work may draw leaves a wrong total to
    # give. Sets that leave none are drawn again from a generator of the task's own, so the shared one
    # (and the tables after this one) draw as before. A mission asks five prices: a price asked before in
    # it is drawn again, with its pieces, from another generator of the task's own.
    rows = []
    for mission, coins in enumerate(MATCH_COINS, start=1):
        prices = set()
        for task_id in task_ids(mission):
            draw = rng
            while True:
                values = group(draw, coins, draw.randint(2, 5))
                extras = [group(draw, coins, draw.randint(1, 3)) for _ in range(3)]
                if task_id % 5 == 1:
                    extras = [[], [], []]
                elif draw.random() < 0.3:
                    extras[2] = []
                if sum(values) + max(sum(e) for e in extras) > 999:
                    continue
                if sum(values) not in prices:
                    break
                if draw is rng:
                    draw = random.Random(1000 + task_id)
            prices.add(sum(values))
            own = random.Random(task_id)
            wanted = 1 if task_id % 5 == 1 else len([e for e in extras if e])
            for k in range(wanted):
                while not extras[k] or not can_overpay(values, extras[k]):
                    extras[k] = group(own, coins, 1 if task_id % 5 == 1 else own.randint(1, 3), 999 - sum(values))
            rows.append({"a": task_id, "b": values, "c": extras[0], "d": extras[1], "e": extras[2]})
    return rows


def physics_coin(value, index):
    # A piece on the table: no gravity (seen from above), damped so a pushed piece soon stops.
    is_bill = value >= 1000
    picture = f"Work/Common/MoneyButton/bill_{value}" if is_bill else f"coin/{value}"
    name = f"Piece{value}"
    scale = 0.55 if is_bill else 0.75
    return {"name": name, "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": picture, "m_sortingOrder": 10 + index},
        {"type": "Rigidbody2D", "m_gravityScale": 0.0, "m_drag": 8.0, "m_angularDrag": 8.0},
        {"type": "CircleCollider2D", "m_radius": 1.9 if is_bill else 1.0},
        {"type": "MoveObjectCore", "m_rigidbody2D": ref(f"Pieces/{name}", "Rigidbody2D")},
        {"type": "PhysicsMoneyCoin", "m_moveObject": ref(f"Pieces/{name}", "MoveObjectCore"), "m_circleCollider2D": ref(f"Pieces/{name}", "CircleCollider2D")}]}


MATCH = {
    "name": "MoneyCoinMatch",
    "components": [{"type": "MoneyCoinMatchController",
                    "m_moneyCoinSources": [ref(f"Pieces/Piece{v}", "PhysicsMoneyCoin") for v in MONEY_VALUES],
                    "m_productSpriteRenderer": ref("Product", "SpriteRenderer"), "m_dragCoinParent": ref("Pieces"),
                    "m_totalValueText": ref("Tray/Total", "TextMesh"), "m_totalValueTween": ref("Tray/Total", "TweenScaleOneShot1To1"),
                    "m_correctValueText": ref("Product/Price", "TextMesh"), "m_coinLayout": ref("ScatterArea", "BoxCollider2D"),
                    "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_tray": ref("Tray", "Tray")}],
    "children": [
        {"name": "Product", "position": [-7.0, 1.0, 0], "scale": [1.5, 1.5, 1], "components": [
            {"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}],
         "children": [{"name": "Price", "position": [0, -1.5, 0], "scale": [0.667, 0.667, 1], "components": [
             {"type": "TextMesh", "m_text": "", "m_fontSize": 8, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
              "m_enableWordWrapping": False, "m_rectSize": [4, 1.6], "m_sortingOrder": 12}, {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}]}]},
        # Only the box's size is read: pieces are scattered in it around the origin of "Pieces". Its node stays
        # off, so the box takes no touches and meets no piece.
        {"name": "ScatterArea", "active": False, "components": [{"type": "BoxCollider2D", "m_size": [5.0, 5.6], "m_isTrigger": True}]},
        {"name": "Pieces", "position": [-1.6, -0.9, 0], "children": [physics_coin(v, i) for i, v in enumerate(MONEY_VALUES)]},
        {"name": "Tray", "position": [5.2, -0.6, 0], "components": [{"type": "BoxCollider2D", "m_size": [6.6, 5.0], "m_isTrigger": True}, {"type": "Tray"}],
         "children": [{"name": "Picture", "scale": [0.95, 1.45, 1], "components": [
             {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberAddition/group_tray", "m_sortingOrder": 2}]},
             {"name": "Total", "position": [0, -3.3, 0], "components": [
                 {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                  "m_enableWordWrapping": False, "m_rectSize": [5, 1.4], "m_sortingOrder": 12}, {"type": "TweenScaleOneShot1To1"}]}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ],
}


# The mazes. The coin maze runs on the shared stored grids; the heap maze has four right and four
# wrong heaps a pattern, so it runs on grids of its own with at most four road and four other cells
# (a table of their own: small grids in the shared one would be drawn by the other mazes too).
MONEY_GRIDS = [(3, 2, [1, 2, 0, 0, 3, 4]), (3, 2, [0, 3, 4, 1, 2, 0]), (3, 2, [1, 0, 0, 2, 3, 4]), (3, 2, [2, 3, 4, 1, 0, 0]),
               (3, 2, [1, 2, 3, 0, 0, 4]), (3, 2, [0, 0, 4, 1, 2, 3]), (3, 2, [1, 2, 3, 0, 0, 0]), (3, 2, [0, 0, 0, 1, 2, 3]),
               (4, 2, [1, 2, 3, 4, 0, 0, 0, 0]), (4, 2, [0, 0, 0, 0, 1, 2, 3, 4])]
# (columns, rows, road value, other values) per mission, five tasks each with the same size.
MAZE_MISSIONS = [(3, 3, [(1, [5, 10]), (5, [1, 10]), (10, [1, 5]), (1, [10, 50]), (5, [10, 50])]),
                 (3, 3, [(10, [50, 100]), (50, [10, 100]), (100, [10, 50]), (50, [100, 500]), (100, [50, 500])]),
                 (4, 3, [(500, [100, 50]), (100, [500, 10]), (5, [1, 50]), (50, [5, 500]), (10, [100, 1])]),
                 (4, 3, [(1, [5, 10, 50]), (5, [1, 10, 50]), (10, [1, 5, 50]), (50, [10, 100, 500]), (100, [10, 50, 500])]),
                 (4, 4, [(500, [1, 5, 100]), (1, [10, 100, 500]), (10, [5, 50, 100]), (50, [1, 5, 10]), (100, [1, 5, 500])]),
                 (4, 4, [(1000, [5000, 10000]), (5000, [1000, 10000]), (10000, [1000, 5000]), (1000, [100, 500]), (5000, [500, 10000])]),
                 (5, 4, [(1, [5, 10, 50, 100]), (5, [1, 10, 50, 500]), (10, [1, 5, 50, 100]), (50, [5, 10, 100, 500]), (100, [10, 50, 500, 1000])]),
                 (5, 4, [(500, [50, 100, 1000]), (1000, [100, 500, 5000]), (5000, [500, 1000, 10000]), (10000, [1000, 5000]), (10, [1, 5, 50])]),
                 (5, 5, [(1, [5, 10, 50, 100, 500]), (5, [1, 10, 50, 100, 500]), (10, [1, 5, 50, 100, 500]), (50, [1, 5, 10, 100, 500]),
                         (100, [1, 5, 10, 50, 500])]),
                 (5, 5, [(500, [1, 5, 10, 50, 100, 1000]), (1000, [100, 500, 5000, 10000]), (5000, [500, 1000, 10000]),
                         (10000, [500, 1000, 5000]), (50, [5, 10, 100, 500])])]
# Heap maze: (columns, rows, coins, lowest and highest amount) per mission; three amounts a mission that
# four heaps of up to HEAP_MAX coins make, a task draws one of them.
MATCH_MAZE_MISSIONS = [(3, 2, [1, 5, 10], (10, 20)), (3, 2, [1, 5, 10], (15, 30)), (3, 2, [5, 10, 50], (50, 80)),
                       (3, 2, [1, 5, 10, 50], (55, 100)), (4, 2, [10, 50, 100], (100, 200)), (4, 2, [10, 50, 100], (150, 300)),
                       (4, 2, [50, 100, 500], (500, 800)), (4, 2, [10, 50, 100, 500], (500, 999)), (4, 2, [1, 5, 10, 50, 100], (100, 200)),
                       (4, 2, [5, 10, 50, 100, 500], (550, 999))]
HEAP_MAX = 9


def heaps(coins, total):
    # every heap of up to HEAP_MAX coins (largest first) that adds up to total
    out = []

    def walk(rest, start, heap):
        if rest == 0 and heap:
            out.append(list(heap))
        if len(heap) == HEAP_MAX:
            return
        for i in range(start, len(coins)):
            if coins[i] <= rest:
                walk(rest - coins[i], i, heap + [coins[i]])
    walk(total, 0, [])
    return out


def match_maze_rows(rng):
    # One pattern per amount: four heaps that make it, four of nearby amounts that do not.
    tasks, patterns = [], []
    for mission, (columns, rows, coins, (low, high)) in enumerate(MATCH_MAZE_MISSIONS, start=1):
        ids = []
        coins_down = sorted(coins, reverse=True)
        amounts = rng.sample([a for a in range(low, high + 1) if len(heaps(coins_down, a)) >= 4 and a % (coins[0] * 1) == 0], 3)
        for amount in sorted(amounts):
            right = heaps(coins_down, amount)
            # Nearby amounts, a step or two of the smallest coin away.
            step = min(coins)
            wrong = [h for near in sorted({amount + d * step for d in (-2, -1, 1, 2)}) if near > 0 for h in heaps(coins_down, near)[:3]]
            assert len(wrong) >= 4, (amount, wrong)
            pattern = {"a": 100 * mission + len(ids) + 1, "b": amount}
            pattern.update(zip("cdef", rng.sample(right, 4)))
            pattern.update(zip("ghij", rng.sample(wrong, 4)))
            patterns.append(pattern)
            ids.append(pattern["a"])
        tasks += [{"a": task_id, "b": columns, "c": rows, "d": ids} for task_id in task_ids(mission)]
    return tasks, patterns


def maze_rows():
    rows = []
    for mission, (columns, rows_, tasks) in enumerate(MAZE_MISSIONS, start=1):
        rows += [{"a": task_id, "b": columns, "c": rows_, "d": value, "e": others} for task_id, (value, others) in zip(task_ids(mission), tasks)]
    return rows


def grid_rows():
    # d and e name a cell of the start and goal rows
    return [{"a": k, "b": columns, "c": rows, "d": grid.index(1), "e": grid.index(max(grid)), "f": grid}
            for k, (columns, rows, grid) in enumerate(MONEY_GRIDS, start=1)]


MONEY_SPRITES = {"m_sprites": ["coin/1", "coin/5", "coin/10", "coin/50", "coin/100", "coin/500", "Work/Common/MoneyButton/bill_1000",
                               "Work/Common/MoneyButton/bill_5000", "Work/Common/MoneyButton/bill_10000"]}


def maze_cell(cell_type, fields, children, feedback_on_cell=False):
    # The hidden cell every grid place is copied from: a trigger the maze cursor enters, a checkmark.
    return {"name": "CellSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_isTrigger": True, "m_size": [2.5, 2.5]}, {"type": cell_type, **fields},
        *([{"type": "TweenSpriteCorrect"}] if feedback_on_cell else [])],
        "children": children + [checkmark((0.9, 0.9), 0.35)]}


def slot(name, picture, scale):
    return {"name": name, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": picture, "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}


def maze_body(name, fields, cell):
    return {"name": name, "components": [{"type": f"{name}Controller", "m_coreController": ref("Core", "GridMazeCore1Controller"), **fields}],
            "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Core", "scale": [1.45, 1.45, 1]}, cell]}


MAZE = maze_body("MoneyCoinMaze1", {"m_mazeCellSource": ref("CellSource", "MoneyCoinMaze1MazeCell"), "m_moneySpriteSetting": MONEY_SPRITES},
                 maze_cell("MoneyCoinMaze1MazeCell", {"m_coinSpriteRenderer": ref("CellSource/Coin", "SpriteRenderer"),
                                                      "m_billSpriteRenderer": ref("CellSource/Bill", "SpriteRenderer")},
                           [slot("Coin", "coin/1", 0.6), slot("Bill", "Work/Common/MoneyButton/bill_1000", 0.55)]))
MATCH_MAZE = maze_body("MoneyCoinMatchMaze1", {"m_mazeCellSource": ref("CellSource", "MoneyCoinMatchMaze1MazeCell")},
                       maze_cell("MoneyCoinMatchMaze1MazeCell", {"m_spriteRendererSource": ref("CellSource/Piece", "SpriteRenderer"),
                                                                 "m_moneySpriteSetting": MONEY_SPRITES, "m_maxColumn": 3, "m_maxRow": 3,
                                                                 "m_layoutSpacing": 0.58},
                                 [{"name": "Piece", "active": False, "scale": [0.21, 0.21, 1], "components": [
                                     {"type": "SpriteRenderer", "m_sprite": "coin/1", "m_sortingOrder": 5}]}], feedback_on_cell=True))


# The sort puzzle: three groups of different amounts a pattern, up to 3 x 2 coins on a card, five
# patterns a mission (a work scene draws each once).
SORT_COINS = [[1, 5], [1, 5, 10], [5, 10], [10, 50], [1, 10, 50], [10, 50, 100], [50, 100], [10, 100, 500], [100, 500], [1, 5, 10, 50, 100, 500]]
SORT_LIMITS = (3, 2)
SORT_SCALE = 0.3


def sort_rows(rng):
    tasks, patterns = [], []
    for mission, coins in enumerate(SORT_COINS, start=1):
        ids = []
        for k in range(5):
            while True:
                groups = [group(rng, coins, rng.randint(1, SORT_LIMITS[0] * SORT_LIMITS[1])) for _ in range(3)]
                if len({sum(g) for g in groups}) == 3:
                    break
            pattern_id = 100 * mission + k + 1
            patterns.append({"a": pattern_id, "b": groups[0], "c": groups[1], "d": groups[2], "e": SORT_SCALE, "f": SORT_LIMITS[0], "g": SORT_LIMITS[1]})
            ids.append(pattern_id)
        tasks += [{"a": task_id, "b": ids} for task_id in task_ids(mission)]
    return tasks, patterns


def plate(size):
    return [{"path": path, "component": component, "fields": {"m_size": list(size)}}
            for path, component in (("Halo", "SpriteRenderer"), ("Shadow", "SpriteRenderer"), ("Plate", "SpriteRenderer"), ("Plate", "BoxCollider2D"))]


CARD = "ScaleBase/Cards/Card"
SORT = {
    "name": "MoneyCoinLargeSortPuzzle1",
    "components": [{"type": "MoneyCoinLargeSortPuzzle1Controller", "m_numberCardSource": ref(CARD, "SortPuzzleNumberCard"),
                    "m_arrowSpriteRendererSource": ref("ScaleBase/Arrows/Arrow", "SpriteRenderer"), "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
                    "m_dragTutorial": ref("DragTutorial", "DragTutorial"), 
                    "m_layoutSpacing": 4.3, "m_moneyCoinLayoutSpacing": 3.3}],
    "children": [
        {**checkmark((0, 2.6), 0.8)},
        {"name": "ScaleBase", "position": [0, -0.5, 0], "children": [
            {"name": "Arrows", "position": [0, -2.5, 0], "children": [{"name": "Arrow", "active": False, "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_drawMode": "Sliced", "m_size": [0.4, 0.4],
                 "m_color": [0.55, 0.6, 0.68, 1], "m_sortingOrder": 1}, {"type": "TweenFadeOutOneShot"}]}]},
            {"name": "Cards", "children": [{"template": "Work/Common/SortPuzzle/SortPuzzleCard", "name": "Card", "active": False,
                                            "overrides": plate((3.6, 3.9)) + [{"path": "Plate/Grip", "position": [0, -1.7, 0]}], "children": [
                {"name": "Money", "components": [{"type": "MoneyCoinLargeSortPuzzle1MoneyPanel", "m_spriteRendererSource": ref(f"{CARD}/Money/Piece", "SpriteRenderer"),
                                                   "m_amountText": ref(f"{CARD}/Money/Amount", "TextMesh"), "m_moneySpriteSetting": MONEY_SPRITES}],
                 "children": [{"name": "Piece", "active": False, "position": [0, 0.35, 0], "components": [
                     {"type": "SpriteRenderer", "m_sprite": "coin/1", "m_sortingOrder": 24}]},
                     {"name": "Amount", "position": [0, -1.45, 0], "components": [
                         {"type": "TextMesh", "m_text": "", "m_fontSize": 6, "m_color": INK, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                          "m_enableWordWrapping": False, "m_rectSize": [3.4, 0.9], "m_sortingOrder": 25}, {"type": "TweenTextInOut"}]}]}]}]}]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ],
}


@dataclass(frozen=True)
class MoneyWork:
    """A money work on a screen of its own: its controller (the template's and, for a row of its own kind, the kind's
    name), the menu's title and description, title voice number (None: numbered by the library), level, the template's
    body and its missions (None: task ids 5m-4 to 5m)."""
    work_id: str
    controller: str
    title: str
    description: str
    voice: int | None
    level: int
    body: dict
    missions: list | None = None


WORKS = [
    MoneyWork("money_coin_select_1", "MoneyCoinSelect", "おかねを\nえらぼう", "いわれた  おかねを  ぜんぶ  さわって  えらぼう", None, 1, SELECT),
    MoneyWork("money_coin_select_large_1", "MoneyCoinSelectLarge1", "おおきい\nおかね", "いちばん  おおきい  おかねと  ちいさい  おかねを  えらぼう", None, 2, LARGE1),
    MoneyWork("money_coin_basic_1", "MoneyCoinBasic", "おかねを\nしろう", "おかねに  さわって  なんえんか  きいてみよう", None, 1, BASIC, BASIC_MISSIONS),
    MoneyWork("money_coin_select_correct_1", "MoneyCoinSelectCorrect1", "ぜんぶで\nいくら", "おかねを  かぞえて  ぜんぶで  いくらか  えらぼう", None, 2, CORRECT1),
    MoneyWork("money_coin_select_correct_2", "MoneyCoinSelectCorrect2", "いくらに\nなるかな", "ならんだ  おかねを  かぞえて  いくらか  えらぼう", None, 2, CORRECT2),
]
# The second folder: comparing and paying amounts.
WORKS_2 = [
    MoneyWork("money_coin_select_same_1", "MoneyCoinSelectSame", "おなじ\nきんがく", "ふたつの  おかねが  おなじ  きんがくか  くらべよう", None, 2, SAME),
    MoneyWork("money_coin_select_large_2", "MoneyCoinSelectLarge2", "どっちが\nおおい", "ふたつの  おかねの  きんがくを  くらべよう", None, 2, LARGE2),
    MoneyWork("money_coin_match_1", "MoneyCoinMatch", "ちょうど\nはらおう", "おかねを  トレーに  おいて  ちょうど  はらおう", None, 3, MATCH),
    MoneyWork("money_coin_maze_1", "MoneyCoinMaze1", "おかねの\nめいろ", "おなじ  おかねを  なぞって  ゴールまで  すすもう", None, 2, MAZE),
    MoneyWork("money_coin_large_sort_puzzle_1", "MoneyCoinLargeSortPuzzle1", "おおきい\nじゅんに", "おかねの  カードを  きんがくの  おおきい  じゅんに  ならべよう", None, 3, SORT),
    MoneyWork("money_coin_match_maze_1", "MoneyCoinMatchMaze1", "きんがくの\nめいろ", "おなじ  きんがくの  おかねを  なぞって  すすもう", None, 3, MATCH_MAZE),
]



# The works that are rows of their own kind (Resources/Work/Rows/money.json): the kind's core is the
# work's controller at the root of its template, the row holds the title (one, or one per case).
ROWS_FILE = ROOT / "Resources/Work/Rows/money.json"


def header(words):
    return header_voice(words, "work_header")


def large1_title(words, size):
    return title(f"<style=em>きんがく</style>が  {words}<style=em>{size}</style>  おかねを  えらんでね", header(f"きんがくが  {words}{size}  おかねを  えらんでね"))


@dataclass(frozen=True)
class RowKind:
    """The kind of a money work that is its own kind's row: what it is, its title's values and cases, the row's title
    (one, or case -> title)."""
    comment: str
    values: list
    cases: list
    title: dict


ROW_KINDS = {
    "MoneyCoinSelect": RowKind("Pick every piece of the money the title names ({money}: its name and voice).", ["money"], ["one", "several"],
                        {"one": title("{money|em}を  えらんでね", "{money}", header("を  えらんでね")),
                         "several": title("{money|em}を  すべて  えらんでね", "{money}", header("を  すべて  えらんでね"))}),
    "MoneyCoinSelectLarge1": RowKind("Pick a piece of the largest or smallest value; two pieces ask the larger or smaller.", [],
                              ["larger", "smaller", "largest", "smallest"],
                              {"larger": large1_title("", "おおきい"), "smaller": large1_title("", "ちいさい"),
                               "largest": large1_title("いちばん  ", "おおきい"), "smallest": large1_title("いちばん  ", "ちいさい")}),
    "MoneyCoinBasic": RowKind("Touch three pieces to hear them; every touch is right.", [], [],
                       title("<style=em>なんえん</style>の  <style=em>おかね</style>かな？\nさわって  かくにん  してみよう", header("なんえんの  おかねかな？  さわって  かくにん  してみよう"))),
    "MoneyCoinSelectCorrect1": RowKind("Count the pieces of a row of the mission and choose their total.", [], [],
                                title("ぜんぶで  <style=em>いくら</style>かな", header("ぜんぶで  いくらかな"))),
    "MoneyCoinSelectCorrect2": RowKind("Count a group of the task and choose its total.", [], [], title("ぜんぶで  <style=em>いくら</style>かな", header("ぜんぶで  いくらかな"))),
    "MoneyCoinSelectSame": RowKind("Two panels of money: the same total or not.", [], [], title("きんがくは  <style=em>おなじ</style>かな？", header("きんがくは  おなじかな？"))),
    "MoneyCoinSelectLarge2": RowKind("Two panels of money: tap the larger total (odd task ids) or the smaller.", [], ["larger", "smaller"],
                              {"larger": title("きんがくが  <style=em>おおきい</style>ほうを  えらんでね", header("きんがくが  おおきい  ほうを  えらんでね")),
                               "smaller": title("きんがくが  <style=em>ちいさい</style>ほうを  えらんでね", header("きんがくが  ちいさい  ほうを  えらんでね"))}),
    "MoneyCoinMatch": RowKind("Pay a product's price exactly on the tray ({product}: its name and voice).", ["product"], [],
                       title("{product}が  <style=em>ちょうど</style>  かえるように\nおかねを  おいてね", "{product}", header("が  ちょうど  かえるように  おかねを  おいてね"))),
    "MoneyCoinLargeSortPuzzle1": RowKind("Three cards of coins slid into order, the largest total first.", [], [],
                                  title("おかねを  ゆびで  うごかして\nきんがくが  <style=em>おおきい</style>  じゅんばんに  ならべてね",
                                        header_voice("おかねを  ゆびで  うごかして  きんがくが  おおきい  じゅんばんに  ならべてね"))),
    "MoneyCoinMaze1": RowKind("Trace the road of the money the title names ({money}: its name and voice).", ["money"], [],
                       title("{money|em}を  なぞって  <style=em>ゴール</style>まで  すすもう", "{money}", header_voice("を  なぞって  ゴールまで  すすもう"))),
    "MoneyCoinMatchMaze1": RowKind("Trace the heaps that make the title's amount ({amount}: the amount and its reading).", ["amount"], [],
                            title("<style=em>{amount} えん</style>の  ばしょを  なぞって  <style=em>ゴール</style>まで  すすもう", "{amount}",
                                  header_voice("の  ばしょを  なぞって  ゴールまで  すすもう"))),
}
# The tables each kind reads from its row: name -> (the row class it holds, the shipped table).
ROW_TABLES = {
    "MoneyCoinSelect": {"tasks": ("WorkMoneyCoinSelectMaster", SELECT_TASKS)},
    "MoneyCoinSelectLarge1": {"tasks": ("WorkMoneyCoinSelectLarge1Master", LARGE1_TASKS)},
    "MoneyCoinBasic": {},
    "MoneyCoinSelectCorrect1": {"tasks": ("WorkMoneyCoinSelectCorrect1Master, rows by mission", CORRECT1_TASKS)},
    "MoneyCoinSelectCorrect2": {"tasks": ("WorkMoneyCoinSelectCorrect2Master", CORRECT2_TASKS)},
    "MoneyCoinSelectSame": {"tasks": ("WorkMoneyCoinSelectSameMaster", SAME_TASKS)},
    "MoneyCoinSelectLarge2": {"tasks": ("WorkMoneyCoinSelectLarge2Master", LARGE2_TASKS)},
    "MoneyCoinMatch": {"tasks": ("WorkMoneyCoinMatchMaster", MATCH_TASKS), "products": ("WorkMoneyCoinMatchProductMaster, by price range", MATCH_PRODUCTS)},
    "MoneyCoinMaze1": {"tasks": ("WorkMoneyCoinMaze1Master", MAZE_TASKS), "grids": ("WorkGridMaze1PatternMasterTableObject, the stored grids", GRIDS)},
    "MoneyCoinMatchMaze1": {"tasks": ("WorkTaskMazeMaster", MATCH_MAZE_TASKS), "patterns": ("WorkMoneyCoinMatchMaze1PatternMaster, amounts and heaps", MATCH_MAZE_PATTERNS),
                            "grids": ("WorkGridMaze1PatternMasterTableObject, the heap maze's own grids", MONEY_GRIDS_TABLE)},
}


# What a kind takes beside its title: tables and parameters, and what its row gives them.
# The pieces of each basic task: three of one kind, then the three kinds side by side, for the small
# coins, the large coins and the notes.
BASIC_PIECES = [[1, 1, 1], [5, 5, 5], [10, 10, 10], [1, 5, 10], [1, 5, 10],
                [50, 50, 50], [100, 100, 100], [500, 500, 500], [50, 100, 500], [50, 100, 500],
                [1000, 1000, 1000], [5000, 5000, 5000], [10000, 10000, 10000], [1000, 5000, 10000], [1000, 5000, 10000]]
ROW_EXTRAS = {
    "MoneyCoinBasic": ({"params": {"task_pieces": {"type": "ints", "min": 1, "max": 10000,
                                                   "comment": "the values of the three pieces of each task, task after task"}}},
                       {"params": {"task_pieces": [v for task in BASIC_PIECES for v in task]}}),
    "MoneyCoinLargeSortPuzzle1": ({"tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkMoneyCoinLargeSortPuzzle1PatternMaster"},
                                   "params": {"unit": {"type": "string", "comment": "written after each card's total"}}},
                                  {"tables": {"tasks": SORT_TASKS, "patterns": SORT_PATTERNS}, "params": {"unit": "えん"}}),
}


def write_rows(works):
    kinds, rows = [], []
    for work in works:
        work_id, controller = work.work_id, work.controller
        if controller not in ROW_KINDS:
            continue
        row_kind = ROW_KINDS[controller]
        kind_title = {"values": row_kind.values}
        if row_kind.cases:
            kind_title["cases"] = row_kind.cases
        kind_extra, row_extra = ROW_EXTRAS.get(controller, ({}, {}))
        tables = ROW_TABLES.get(controller, {})
        kind = {"kind": controller, "comment": row_kind.comment, "template": f"Work/Common/Money/{controller}", **kind_extra, "title": kind_title}
        row = {"id": f"{work_id}_1", "name": f"{controller}Controller", "kind": controller, **row_extra, "title": row_kind.title}
        if tables:
            kind["tables"] = {name: about for name, (about, _) in tables.items()}
            row["tables"] = {name: path for name, (_, path) in tables.items()}
        kinds.append(kind)
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The money works that are rows of their own controller. Written by scripts/money-works/money-works.py.", kinds, rows)


def select_rows():
    rows = []
    for mission in SELECT_MISSIONS:
        for values, asked in mission:
            rows.append({"a": len(rows) + 1, "b": values, "c": asked})
    return rows


def large1_rows():
    rows = []
    for mission, tasks in enumerate(LARGE1_MISSIONS, start=1):
        rows += [{"a": task_id, "b": values, "c": is_large} for task_id, (values, is_large) in zip(task_ids(mission), tasks)]
    return rows


def main():
    save(ROOT / "Resources" / f"{SELECT_TASKS}.json", {
        "source": "written for this project: the tasks of the money picking work; mission n of ten shows coins, then coins that "
                  "lie more than once, then notes, then coins and notes together (ids 1-50)",
        "m_all": select_rows()})
    save(ROOT / "Resources" / f"{LARGE1_TASKS}.json", {
        "source": "written for this project: the tasks of the largest-or-smallest money work; two coins, then three, then more "
                  "with repeats, then notes, then coins and notes together (ids 1-50)",
        "m_all": large1_rows()})
    # Seeded, so a run writes the same rows again.
    rng = random.Random(17114)
    for path, rows, what in [(CORRECT1_TASKS, correct1_rows(rng), "six rows a mission of different totals (missions 1-10)"),
                             (CORRECT2_TASKS, correct2_rows(rng), "five groups of different sums a task, 0 an empty place (ids 1-50)")]:
        save(ROOT / "Resources" / f"{path}.json", {
            "source": f"written for this project: the tasks of a money total work; coins only, {what}", "m_all": rows})
    rng = random.Random(171142)
    for path, rows, what in [(SAME_TASKS, same_rows(rng), "odd task ids the same total in other pieces, even ids different totals"),
                             (LARGE2_TASKS, large2_rows(rng), "two groups of different totals")]:
        save(ROOT / "Resources" / f"{path}.json", {
            "source": f"written for this project: the tasks of a two-panel money work; coins only, up to 8 a group and 999 yen, {what} "
                      "(ids 1-50)", "m_all": rows})
    save(ROOT / "Resources" / f"{MATCH_TASKS}.json", {
        "source": "written for this project: the tasks of the money match work; the price's coins and three sets of extra pieces, "
                  "at most 999 yen on the table (ids 1-50)", "m_all": match_rows(rng)})
    save(ROOT / "Resources" / f"{MAZE_TASKS}.json", {
        "source": "written for this project: the tasks of the money maze; the grid's size, the money on the road and the money the "
                  "other cells may show (ids 1-50)", "m_all": maze_rows()})
    tasks, patterns = match_maze_rows(rng)
    save(ROOT / "Resources" / f"{MATCH_MAZE_TASKS}.json", {
        "source": "written for this project: the tasks of the money heap maze; the grid's size and the amounts a task draws (ids 1-50)",
        "m_all": tasks})
    save(ROOT / "Resources" / f"{MATCH_MAZE_PATTERNS}.json", {
        "source": "written for this project: an amount, four heaps of coins that make it and four of nearby amounts that do not",
        "m_all": patterns})
    save(ROOT / "Resources" / f"{MONEY_GRIDS_TABLE}.json", {
        "source": "written for this project: the grids of the money heap maze, two rows with at most four road and four other cells",
        "m_all": grid_rows()})
    tasks, patterns = sort_rows(rng)
    save(ROOT / "Resources" / f"{SORT_TASKS}.json", {
        "source": "written for this project: the tasks of the money sort puzzle; five patterns a mission (ids 1-50)", "m_all": tasks})
    save(ROOT / "Resources" / f"{SORT_PATTERNS}.json", {
        "source": "written for this project: three groups of coins of different amounts, up to 3 x 2 on a card", "m_all": patterns})
    save(ROOT / "Resources" / f"{MATCH_PRODUCTS}.json", {
        "source": "written for this project: what the money match work sells, by price range; pictures of the shared catalogue",
        "m_all": [{"a": low, "b": high, "c": picture} for low, high, picture in PRODUCTS]})
    TEMPLATES.mkdir(exist_ok=True)
    for work in WORKS + WORKS_2:
        head = f"// The task of the work \"{work.title.replace(chr(10), ' ')}\". Written by scripts/money-works/money-works.py.\n"
        (TEMPLATES / f"{work.controller}.template.json").write_text(head + json.dumps(work.body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")

    write_rows(WORKS + WORKS_2)
    write_work_rows(catalogue_rows(WORKS), "おかね", FOLDER, FOLDER_TITLE)
    write_work_rows(catalogue_rows(WORKS_2), "おかね", FOLDER_2, FOLDER_2_TITLE)


def catalogue_rows(works):
    rows = []
    for w in works:
        missions = w.missions[:10] if w.missions is not None else [task_ids(m) for m in range(1, 11)]
        # A work row has no pattern row.
        template = None if w.controller in ROW_KINDS else f"Common/Money/{w.controller}.template.json"
        rows.append(row_work(w.work_id, w.title, w.description, w.level, w.voice, missions, template))
    return rows


if __name__ == "__main__":
    main()
