#!/usr/bin/env python3
"""Writes the kanji category works: their task table (Resources/Master/work_kanji_category_1.json), their
kinds and rows (Resources/Work/Rows/moji_kanji_category.json), templates, missions, catalogue rows, the
folder kanji_theme and the title voices. The categories are the kanji category rows that the category
maze writes (work_kanji_category_1_pattern). Written for this project; rerun after changing it."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, ROOT, header_voice, load, save, Work, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kanji_category.json"
FOLDER = "kanji_category"
FOLDER_TITLE = "なかまの\nかんじ"
SCRIPT = "scripts/kanji-works/category-works.py"
FONT = "NotoSansCJK-Bold"
INK = [0.2, 0.21, 0.24, 1]

CATEGORIES = [r["a"] for r in load(MASTER / "work_kanji_category_1_pattern.json")["m_all"]]


def task_rows():
    """Tasks 1-4: one category each, six buttons, two or three right; 5-8 the same on eight buttons, three
    or four right; 9 and 10 any category, eight buttons."""
    rows = []
    for i, category in enumerate(CATEGORIES):
        rows.append({"a": i + 1, "b": 6, "c": [2, 3], "d": [category]})
    for i, category in enumerate(CATEGORIES):
        rows.append({"a": i + 5, "b": 8, "c": [3, 4], "d": [category]})
    rows += [{"a": 9, "b": 8, "c": [2, 3], "d": CATEGORIES}, {"a": 10, "b": 8, "c": [3, 4], "d": CATEGORIES}]
    return rows


def missions():
    """Ten missions of five tasks: four categories, one each, then a task of any category."""
    out = []
    for m in range(10):
        firsts = [(m + k) % 4 for k in range(4)]
        out.append([c + 1 if (k + m) % 2 == 0 else c + 5 for k, c in enumerate(firsts)] + [9 + m % 2])
    return out


KINDS = [
    {"kind": "KanjiCategory1", "comment": "Kanji buttons, some of one category; every kanji of the category is tapped.",
     "template": "Work/KanjiCategory1",
     "tables": {"tasks": "WorkKanjiCategory1Master", "patterns": "WorkKanjiCategory1PatternMaster"},
     "title": {"values": ["category"]}},
    {"kind": "KanjiCategory2", "comment": "Kanji buttons of one category and one of no such category; the odd one is tapped.",
     "template": "Work/KanjiCategory2",
     "tables": {"tasks": "WorkKanjiCategory1Master", "patterns": "WorkKanjiCategory1PatternMaster"},
     "title": {"values": ["category"]}},
    {"kind": "KanjiCategory3", "comment": "Kanji of one category in a row and two category names; the category's name is tapped.",
     "template": "Work/KanjiCategory3",
     "tables": {"tasks": "WorkKanjiCategory1Master", "patterns": "WorkKanjiCategory1PatternMaster"}},
    {"kind": "KanjiCategory4", "comment": "Five kanji, one of the named category; that one is written by hand.",
     "template": "Work/KanjiCategory4",
     "tables": {"tasks": "WorkKanjiCategory1Master", "patterns": "WorkKanjiCategory1PatternMaster"},
     "title": {"values": ["category"]}},
]
# (work number, menu title, description, title voice number, level)
WORKS = [
    (1, "なかまの  かんじを\nすべて  えらぼう", "おなじ  なかまの  かんじを  ぜんぶ  えらぼう", 1540, 3),
    (2, "なかまでは  ない\nかんじを  えらぼう", "ひとつだけ  なかまでは  ない  かんじを  えらぼう", 1541, 3),
    (3, "どんな  なかまの\nかんじかな", "あつまった  かんじが  どんな  なかまか  えらぼう", 1752, 3),
    (4, "なかまの  かんじを\nかいてみよう", "なかまの  かんじを  えらんで  かいてみよう", 1753, 4),
]
TITLES = {1: ("{category|em}を  <style=em>すべて</style>  えらんでね", ["{category}", header_voice("を  すべて  えらんでね", "work_header")]),
          2: ("<style=em>{category}  ではない  かんじ</style>を  えらんでね", ["{category}", header_voice("ではない  かんじを  えらんでね")]),
          3: ("どんな  <style=em>なかまの  かんじ</style>が  あつまっている  かな？", [header_voice("どんな  なかまの  かんじが  あつまっている  かな")]),
          4: ("{category|em}は  どれかな？\n<style=em>かんじ</style>を  かいて  こたえてね", ["{category}", header_voice("わ  どれかな  かんじを  かいて  こたえてね")])}


def rows():
    out = []
    for number, *_ in WORKS:
        text, voices = TITLES[number]
        out.append({"id": f"kanji_category_{number}_1", "name": f"KanjiCategory{number}Controller", "kind": f"KanjiCategory{number}",
                    "tables": {"tasks": "Master/work_kanji_category_1", "patterns": "Master/work_kanji_category_1_pattern"},
                    "title": {"text": text, "voices": voices}})
    return out


def panel(size, order):
    return {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                              "m_size": size, "m_color": [0.93, 0.95, 0.98, 1], "m_sortingOrder": order}]}


def kanji_button(path, size, font_size=9, hops=False):
    """A kanji on a plate; the text turns red when found, the checkmark pops in its corner. hops: its characters
    hop with its voice."""
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": {"node": path, "component": "ButtonEvent"},
         "m_text": {"node": f"{path}/Text", "component": "TextMesh"}, "m_boxCollider2D": {"node": path, "component": "BoxCollider2D"},
         "m_tweenCheckmark": {"node": f"{path}/Checkmark", "component": "TweenCheckmark"}},
        {"type": "TweenSpriteCorrect"}],
        "children": [panel(size, 1),
                     {"name": "Text", "components": [
                         {"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": font_size, "m_color": INK, "m_horizontalAlignment": "Center",
                          "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": size, "m_sortingOrder": 5},
                         {"type": "SetColorComponent"}] + ([{"type": "CharTweenerJump"}] if hops else [])},
                     {"name": "Checkmark", "active": False, "position": [size[0] / 2 - 0.25, -size[1] / 2 + 0.25, 0], "scale": [0.4, 0.4, 1],
                      "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                                     {"type": "TweenCheckmark"}]}]}


def buttons_template(number):
    """Works 1 and 2: the kanji buttons are the answers."""
    return {"name": f"KanjiCategory{number}", "components": [
        {"type": f"KanjiCategory{number}Controller", "m_kanjiButtonSource": {"node": "Kanjis/Kanji", "component": "ClickableCharacterText"},
         "m_layoutSpacing": 2.6}],
        "children": [{"name": "Kanjis", "position": [0, -0.6, 0], "children": [kanji_button("Kanjis/Kanji", [2.2, 2.2])]}]}


def names_template():
    """Work 3: a row of kanji that only speak, two category names in one column below them."""
    return {"name": "KanjiCategory3", "components": [
        {"type": "KanjiCategory3Controller", "m_kanjiButtonSource": {"node": "Kanjis/Kanji", "component": "ClickableCharacterText"},
         "m_textButtonSource": {"node": "Names/Name", "component": "ClickableCharacterText"},
         "m_kanjiButtonLayoutSpacing": 2.0, "m_textButtonLayoutSpacing": 2.0}],
        "children": [{"name": "Kanjis", "position": [0, 1.8, 0], "children": [kanji_button("Kanjis/Kanji", [1.8, 1.8], 7)]},
                     {"name": "Names", "position": [0, -1.6, 0], "children": [kanji_button("Names/Name", [7.6, 1.7], 5, True)]}]}


def writing_template():
    """Work 4: five kanji on a layout on the left, the handwriting canvas on the right."""
    return {"name": "KanjiCategory4", "components": [
        {"type": "KanjiCategory4Controller", "m_kanjiButtonSource": {"node": "Kanjis/Kanji", "component": "ClickableCharacterText"},
         "m_drawCharacterComponent": {"node": "DrawCharacter", "component": "DrawCharacterComponent"},
         "m_maxColumnRowData": {"column": 3, "row": 2}, "m_layoutSpacing": 2.5}],
        "children": [{"name": "Kanjis", "position": [-4.6, -0.1, 0], "children": [kanji_button("Kanjis/Kanji", [2.2, 2.2])]},
                     {"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [4.4, 0.45, 0],
                      "scale": [0.8, 0.8, 1]}]}


HEAD = {1: "kanji buttons on a layout; the child taps every kanji of the named category",
        2: "kanji buttons on a layout; the child taps the one kanji not of the named category",
        3: "a row of kanji of one category and two category names; the child taps the category's",
        4: "five kanji on a layout and the handwriting canvas; the child writes the one of the named category"}
TEMPLATES = {1: lambda: buttons_template(1), 2: lambda: buttons_template(2), 3: names_template, 4: writing_template}


def write_templates():
    for number, template in TEMPLATES.items():
        with open(ROOT / f"Resources/Work/KanjiCategory{number}.template.json", "w", encoding="utf-8") as f:
            f.write(f"// The kanji category work {number}, written for this app by {SCRIPT}:\n"
                    f"// {HEAD[number]}.\n")
            json.dump(template(), f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    save(MASTER / "work_kanji_category_1.json",
         {"source": f"written for this project by {SCRIPT}: the kanji category tasks", "m_all": task_rows()})
    write_kind_rows(ROWS_FILE, f"The kanji category works, written by {SCRIPT}: kinds of their own, each reading the\n"
                    "category task table and the kanji category rows.", KINDS, rows())
    write_templates()
    write_work_rows([Work(f"kanji_category_{n}", f"kanji_category_{n}_1", None, title, description, voice, level, missions())
                     for n, title, description, voice, level in WORKS], "かんじ", FOLDER, FOLDER_TITLE)
