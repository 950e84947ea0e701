#!/usr/bin/env python3
"""Writes the money works: their task tables, task templates, catalogue, pattern, mission, folder and
title-voice rows. Edit the tables below and run it again; then run `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py`.

    scripts/money-works/money-works.py
"""
import importlib.util
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
module_spec = importlib.util.spec_from_file_location("add_works", HERE.parent / "addition-works" / "add-works.py")
add = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(add)

TEMPLATES = add.ROOT / "Resources/Work/Common/Money"
FOLDER = "money_works"
SELECT_TASKS = "Master/work_money_coin_select"

# Screen limits of the picking screen: coins lie in up to 5 columns and 2 rows, notes (wider) in 3 and 2.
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

INK = [0.23, 0.25, 0.29, 1]


def ref(node, component=None):
    return {"node": node, "component": component} if component else {"node": node}


def money_button(name, scale, size):
    # A money button that pops, marks right or wrong and carries a checkmark on its corner; a note is
    # touched anywhere on its wide picture.
    return {"template": "Work/Common/MoneyButton/MoneyButton", "name": name, "active": True, "scale": [scale, scale, 1],
            "components": [{"type": "TweenSpriteCorrect"}],
            "overrides": [{"path": "", "component": "BoxCollider2D", "fields": {"m_size": list(size)}}],
            "children": [{"name": "Checkmark", "active": False, "position": [0.9, 0.7, 0], "scale": [0.3, 0.3, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}]}


SELECT = {
    "name": "MoneyCoinSelect",
    "components": [{
        "type": "MoneyCoinSelectController",
        "m_coinButtonSource": ref("Pieces/Coin", "MoneyButton"),
        "m_billButtonSource": ref("Pieces/Bill", "MoneyButton"),
        "m_masterTable": SELECT_TASKS,
        "m_layoutSpacingWithoutBill": [3.2, 3.6], "m_layoutSpacingWithinBill": [5.2, 3.5],
        "m_maxColumnWithoutBill": COIN_LIMITS[0], "m_maxRowWithoutBill": COIN_LIMITS[1],
        "m_maxColumnWithinBill": BILL_LIMITS[0], "m_maxRowWithinBill": BILL_LIMITS[1]}],
    "children": [{"name": "Pieces", "position": [0, -0.4, 0], "children": [money_button("Coin", 1.2, (2.0, 2.0)), money_button("Bill", 1.2, (3.8, 2.0))]}],
}

# (work id, controller, title, description, voice number, template body)
WORKS = [
    ("money_coin_select_1", "MoneyCoinSelect", "おかねを\nえらぼう", "いわれた  おかねを  ぜんぶ  さわって  えらぼう", 700, SELECT),
]

HEADER_VOICES = {
    "work_header/014_work_header": "を  えらんでね",
    "work_header/121_work_header": "を  すべて  えらんでね",
}


def select_rows():
    rows = []
    for mission in SELECT_MISSIONS:
        for values, asked in mission:
            rows.append({"a": len(rows) + 1, "b": values, "c": asked})
    return rows


def main():
    add.save(add.ROOT / "Resources" / f"{SELECT_TASKS}.json", {
        "source": "written for this project: the tasks of the money picking work; mission n of ten shows coins, then coins that "
                  "lie more than once, then notes, then coins and notes together (ids 1-50)",
        "m_all": select_rows()})
    TEMPLATES.mkdir(exist_ok=True)
    for work_id, controller, title, _, _, body in WORKS:
        head = f"// The task of the work \"{title.replace(chr(10), ' ')}\". Written by scripts/money-works/money-works.py.\n"
        (TEMPLATES / f"{controller}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")

    ids = {w[0] for w in WORKS}
    catalogue = add.load(add.MASTER / "work.json")
    shape = dict(next(r for r in catalogue["m_all"] if r["a"] == "number_addition_and_1"), c=[], d=[], g=1)
    rows = [add.catalogue_row((w[0], w[1], "", 0, "", w[2], w[3], w[4]), shape, catalogue["m_all"]) for w in WORKS]
    catalogue["m_all"] = add.replace_rows(catalogue["m_all"], rows, "a", ids)
    add.save(add.MASTER / "work.json", catalogue)

    add.save_pattern_and_mission_rows([(w[0], f"Common/Money/{w[1]}") for w in WORKS])

    add.save_folder(FOLDER, "おかね", [w[0] for w in WORKS], categories=[])
    add.save_voice_rows({**{f"work_title/{w[4]:03d}_work_title": w[2].replace("\n", "  ") for w in WORKS}, **HEADER_VOICES})


if __name__ == "__main__":
    main()
