#!/usr/bin/env python3
"""Writes the money works: their task tables, task templates, catalogue, pattern, mission, folder and
title-voice rows (through scripts/work_rows.py). Edit the tables below and run it again; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/money-works/money-works.py
"""
import json
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, save, task_ids, write_work_rows  # noqa: E402

TEMPLATES = ROOT / "Resources/Work/Common/Money"
FOLDER = "money_works"
FOLDER_TITLE = "おかね"
SELECT_TASKS = "Master/work_money_coin_select"
LARGE1_TASKS = "Master/work_money_coin_select_large_1"
CORRECT1_TASKS = "Master/work_money_coin_select_correct_1"
CORRECT2_TASKS = "Master/work_money_coin_select_correct_2"

# Screen limits of the picking screens: coins lie in up to 5 columns and 2 rows, notes (wider) in 3 and 2.
COIN_LIMITS = (5, 2)
BILL_LIMITS = (3, 2)

# Five tasks a mission (values shown, values that may be asked; 0 asks any shown piece). Coins first,
# then repeats that must all be found, then notes, then coins and notes together.
SELECT_MISSIONS = [
    [([1, 5, 10], [1, 5, 10])] * 5,
    [([10, 50, 100], [10, 50, 100])] * 5,
    [([1, 10, 100, 500], [0])] * 5,
    [([1, 1, 5, 10], [1]), ([5, 5, 10, 50], [5]), ([10, 10, 50, 100], [10]), ([50, 50, 100, 500], [50]), ([100, 100, 500, 1], [100])],
    [([1, 1, 1, 5, 10, 50], [1, 5]), ([10, 10, 10, 50, 100, 5], [10]), ([100, 100, 100, 500, 50, 10], [100]),
     ([500, 500, 100, 50, 10, 1], [500]), ([50, 50, 50, 10, 100, 500], [50])],
    [([1, 5, 10, 50, 100, 500], [0])] * 5,
    [([1000, 5000, 10000], [1000, 5000, 10000])] * 5,
    [([1000, 1000, 5000, 10000], [1000]), ([5000, 5000, 1000, 10000], [5000]), ([10000, 10000, 1000, 5000], [10000]),
     ([1000, 1000, 1000, 5000, 10000], [1000]), ([5000, 5000, 10000, 1000, 1000], [5000])],
    [([100, 500, 1000, 5000], [0])] * 5,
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


def ref(node, component=None):
    return {"node": node, "component": component} if component else {"node": node}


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


SELECT = two_sources("MoneyCoinSelect", m_masterTable=SELECT_TASKS)
BASIC = two_sources("MoneyCoinBasic")
LARGE1 = {
    "name": "MoneyCoinSelectLarge1",
    "components": [{"type": "MoneyCoinSelectLarge1Controller", "m_moneyButtonSource": ref("Pieces/Piece", "MoneyButtonCoinOrBill"),
                    "m_masterTable": LARGE1_TASKS, **PIECE_LIMITS}],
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


AMOUNT_BUTTONS = [amount_button(f"Amounts/Amount{k + 1}", x, 0) for k, x in enumerate((-5.0, 0.0, 5.0))]
AMOUNT_REFS = [ref(f"Amounts/Amount{k + 1}", "ClickableCharacterText") for k in range(3)]
CORRECT1 = {
    "name": "MoneyCoinSelectCorrect1",
    "components": [{"type": "MoneyCoinSelectCorrect1Controller", "m_moneyButtonSource": ref("Pieces/Coin", "MoneyButton"), "m_textButtons": AMOUNT_REFS,
                    "m_masterTable": CORRECT1_TASKS, "m_layoutSpacing": [3.0, 2.8], "m_maxColumn": TOTAL_LIMITS[0], "m_maxRow": TOTAL_LIMITS[1]}],
    "children": [{"name": "Pieces", "position": [0, 0.5, 0], "children": [money_button("Coin", 1.0, (2.0, 2.0))]},
                 {"name": "Amounts", "position": [0, -4.3, 0], "children": AMOUNT_BUTTONS}],
}
CORRECT2 = {
    "name": "MoneyCoinSelectCorrect2",
    "components": [{"type": "MoneyCoinSelectCorrect2Controller", "m_moneyButtonSource": ref("Pieces/Coin", "MoneyButton"), "m_textButtons": AMOUNT_REFS,
                    "m_masterTable": CORRECT2_TASKS}],
    "children": [{"name": "Pieces", "position": [0, 0.6, 0], "children": [money_button("Coin", 0.85, (2.2, 2.2))]},
                 {"name": "Amounts", "position": [0, -4.3, 0], "children": AMOUNT_BUTTONS}],
}


# (work id, controller, title, description, voice number, level, template body[, missions])
WORKS = [
    ("money_coin_select_1", "MoneyCoinSelect", "おかねを\nえらぼう", "いわれた  おかねを  ぜんぶ  さわって  えらぼう", 700, 1, SELECT),
    ("money_coin_select_large_1", "MoneyCoinSelectLarge1", "おおきい\nおかね", "いちばん  おおきい  おかねと  ちいさい  おかねを  えらぼう", 701, 2, LARGE1),
    ("money_coin_basic_1", "MoneyCoinBasic", "おかねを\nしろう", "おかねに  さわって  なんえんか  きいてみよう", 702, 1, BASIC, BASIC_MISSIONS),
    ("money_coin_select_correct_1", "MoneyCoinSelectCorrect1", "ぜんぶで\nいくら", "おかねを  かぞえて  ぜんぶで  いくらか  えらぼう", 703, 2, CORRECT1),
    ("money_coin_select_correct_2", "MoneyCoinSelectCorrect2", "いくらに\nなるかな", "ならんだ  おかねを  かぞえて  いくらか  えらぼう", 704, 2, CORRECT2),
]

HEADER_VOICES = {
    "work_header/014_work_header": "を  えらんでね",
    "work_header/121_work_header": "を  すべて  えらんでね",
    "work_header/172_work_header": "なんえんの  おかねかな？  さわって  かくにん  してみよう",
    "work_header/174_work_header": "きんがくが  おおきい  おかねを  えらんでね",
    "work_header/175_work_header": "きんがくが  ちいさい  おかねを  えらんでね",
    "work_header/176_work_header": "きんがくが  いちばん  おおきい  おかねを  えらんでね",
    "work_header/177_work_header": "きんがくが  いちばん  ちいさい  おかねを  えらんでね",
    "work_header/173_work_header": "ぜんぶで  いくらかな",
}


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
    TEMPLATES.mkdir(exist_ok=True)
    for work in WORKS:
        title, controller, body = work[2], work[1], work[6]
        head = f"// The task of the work \"{title.replace(chr(10), ' ')}\". Written by scripts/money-works/money-works.py.\n"
        (TEMPLATES / f"{controller}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")

    rows = []
    for work in WORKS:
        work_id, controller, title, description, voice, level = work[:6]
        missions = [work[7][m] for m in range(10)] if len(work) > 7 else [task_ids(m) for m in range(1, 11)]
        rows.append((work_id, f"{work_id}_1", f"Common/Money/{controller}.template.json", title, description, voice, level, missions))
    write_work_rows(rows, None, FOLDER, FOLDER_TITLE, HEADER_VOICES)


if __name__ == "__main__":
    main()
