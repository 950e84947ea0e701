#!/usr/bin/env python3
"""Writes the food works: the title names a kind of food (a sub-category of the picture catalogue:
くだもの, やさい, おかし, ごはん) and the child finds every picture of it among foods of other kinds.
select_food_1 taps the pictures (buttons with their names), select_food_2 drags them onto a row of places,
one place per picture of the kind. Both read one task table type (WorkSelectFood1Master: picture counts,
counts of the kind, the kinds that may be named, the kinds the other pictures come from) and the
sub-category table (Master/common_sprite_sub_category: the kind's name and voice fill the title's {name}).
Writes the task tables, the templates (Resources/Work/Common/SelectFood/), the kinds and rows in
Resources/Work/Rows/chie_select_food.json, missions, catalogue rows, menu folder and the title voices (the
header voices pinned at their numbers in food-voices.json). scripts/generate.py thinking-works runs it.

    scripts/thinking-works/food-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, load, save, script_module, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/food-works.py"
VOICES = HERE / "food-voices.json"
ROWS_FILE = "chie_select_food.json"
FOLDER = "thinking_select_food"
FOLDER_TITLE = "たべものの\nなかま"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SelectFood"
SUB_CATEGORIES = "Master/common_sprite_sub_category"

ODDONE = script_module(HERE / "oddone-works.py")
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel = OUTLINE.ref, OUTLINE.panel

# The kinds of food (ids of the sub-category rows): fruit and vegetables first, sweets and meals later.
FRUIT, VEGETABLE, SWEET, MEAL = 6, 7, 8, 9
FIRST_KINDS = [FRUIT, VEGETABLE]
ALL_KINDS = [FRUIT, VEGETABLE, SWEET, MEAL]

# Per mission: (pictures shown, pictures of the kind, kinds named and kinds of the other pictures). The
# other pictures are never of the kind named, so a row may list the same kinds for both.
TAP_MISSIONS = [([3], [1], FIRST_KINDS), ([4], [1], FIRST_KINDS), ([4], [2], FIRST_KINDS), ([5], [2], ALL_KINDS),
                ([6], [2], ALL_KINDS), ([6], [3], ALL_KINDS), ([7], [2, 3], ALL_KINDS), ([8], [3], ALL_KINDS),
                ([8], [3, 4], ALL_KINDS), ([10], [4], ALL_KINDS)]
# Per mission: (cards in the row, places for the cards of the kind, kinds). At most six cards in a row.
DRAG_MISSIONS = [([2], [1], FIRST_KINDS), ([3], [1], FIRST_KINDS), ([3], [1], ALL_KINDS), ([4], [1], ALL_KINDS),
                 ([4], [2], FIRST_KINDS), ([5], [2], ALL_KINDS), ([5], [2], ALL_KINDS), ([6], [2], ALL_KINDS),
                 ([6], [3], ALL_KINDS), ([6], [2, 3], ALL_KINDS)]

# The header voices the titles say after the kind's name.
ONE_TAP, MANY_TAP = "work_header/014_work_header.ogg", "work_header/121_work_header.ogg"
MANY_DRAG, ONE_DRAG = "work_header_2/161_work_header_2.ogg", "work_header_2/162_work_header_2.ogg"


def em(text):
    return f"<style=em>{text}</style>"


def tap_title():
    return {"one": title("{name|em}を  えらんでね", "{name}", ONE_TAP),
            "many": title(f"{{name|em}}を  すべて  えらんでね", "{name}", MANY_TAP)}


def drag_title():
    return {"one": title("{name|em}を\nゆびで  うごかしてね", "{name}", ONE_DRAG),
            "many": title(f"{{name|em}}を\n{em('すべて')}  ゆびで  うごかしてね", "{name}", MANY_DRAG)}


def tasks(missions):
    return [{"a": t, "b": total, "c": wanted, "d": kinds, "e": kinds} for m, (total, wanted, kinds) in enumerate(missions, start=1)
            for t in task_ids(m)]


# --- the templates ------------------------------------------------------------------------------------
# Five columns of buttons at most, two rows: ten pictures.
TAP_SPACING = 3.5
TAP_AREA = {"column": 5, "row": 2}
TAP_Y = -0.3
CARD_SPACING, PLACE_SPACING = 3.0, 3.0
PLACE_Y, CARD_Y = 1.7, -2.2
PLACE = 2.7
CARD_PICTURE = 0.8
# A place stands out from the white board: a light blue plate.
PLACE_COLOUR = [0.87, 0.92, 0.97, 1]


def tap_template():
    choice = "Choices/Choice"
    return {"name": "SelectFood1", "components": [
        {"type": "SelectFood1Controller", "m_spriteButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
         "m_layoutSpacing": TAP_SPACING, "m_maxColumnRowData": TAP_AREA}],
        "children": [{"name": "Choices", "position": [0, TAP_Y, 0], "children": [ODDONE.picture_button(choice)]}]}


def card_source():
    """The picture card; its picture fades away once every card of the kind is placed."""
    card = OUTLINE.card_source(CARD_PICTURE)
    picture = card["children"][0]["children"][0]["children"][0]["children"][1]
    picture["components"].append({"type": "TweenFadeOutOneShot"})
    return card


def drag_template():
    controller = {"type": "SelectFood2Controller", "m_dropComponentSource": ref("Places/PlaceSource", "DropComponent"),
                  "m_spriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_spritePanelLayoutSpacing": PLACE_SPACING, "m_spriteCardLayoutSpacing": CARD_SPACING}
    place = {"name": "PlaceSource", "active": False, "components": [{"type": "BoxCollider2D", "m_size": [PLACE - 0.3, PLACE - 0.3]},
                                                                     {"type": "DropComponent"}],
             "children": [panel("Plate", (PLACE, PLACE), PLACE_COLOUR, 1)]}
    return {"name": "SelectFood2", "components": [controller], "children": [
        {"name": "Places", "position": [0, PLACE_Y, 0], "children": [place]},
        {"name": "Cards", "position": [0, CARD_Y, 0], "children": [card_source()]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


KINDS = [
    {"kind": "SelectFood1", "comment": "Pictures of foods as buttons with their names; the child taps every picture of the kind of food the "
                                       "title names ({name}: the kind's name and voice; many: more than one to find). A wrong tap is a miss.",
     "template": "Work/Common/SelectFood/SelectFood1", "tables": {"tasks": "WorkSelectFood1Master", "patterns": "CommonSpriteSubCategoryMaster"},
     "title": {"values": ["name"], "cases": ["one", "many"]}},
    {"kind": "SelectFood2", "comment": "A row of food cards and a row of places, one per picture of the kind of food the title names; the child "
                                       "drags each of them onto a place ({name}: the kind's name and voice; many: more than one). Another card "
                                       "is a miss and goes home.",
     "template": "Work/Common/SelectFood/SelectFood2", "tables": {"tasks": "WorkSelectFood1Master", "patterns": "CommonSpriteSubCategoryMaster"},
     "title": {"values": ["name"], "cases": ["one", "many"]}},
]

# (work id, row name, kind, missions, title, catalogue title, description, level)
WORKS = [
    ("select_food_1", "SelectFood1Controller", "SelectFood1", TAP_MISSIONS, tap_title, "たべものを\nえらぼう",
     "いわれた  なかまの  たべものを  すべて  えらぼう", 1),
    ("select_food_2", "SelectFood2Controller", "SelectFood2", DRAG_MISSIONS, drag_title, "たべものを\nうごかそう",
     "いわれた  なかまの  たべものを  ゆびで  うごかそう", 2),
]


def main():
    add_voices(load(VOICES), replace=False)
    for work_id, _, _, missions, _, _, _, _ in WORKS:
        save(ROOT / "Resources" / f"Master/work_{work_id}.json",
             {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): picture counts, counts of the kind, kinds named, kinds of the others",
              "m_all": tasks(missions)})
    write_template(TEMPLATES / "SelectFood1.template.json",
                   "// The food tap board: picture buttons with their names on a layout of up to 5 by 2.\n"
                   "// Written by scripts/thinking-works/food-works.py.\n", tap_template())
    write_template(TEMPLATES / "SelectFood2.template.json",
                   "// The food drag board: a row of places above a row of picture cards, the hand hint.\n"
                   "// Written by scripts/thinking-works/food-works.py.\n", drag_template())
    rows = [{"id": w[0], "name": w[1], "kind": w[2], "tables": {"tasks": f"Master/work_{w[0]}", "patterns": SUB_CATEGORIES}, "title": w[4]()}
            for w in WORKS]
    write_kind_rows(ROWS_FILE, "The food works: find every picture of the kind of food the title names.\n"
                    "Written by scripts/thinking-works/food-works.py.", KINDS, rows)
    write_work_rows([(w[0], w[0], None, w[5], w[6], None, w[7]) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
