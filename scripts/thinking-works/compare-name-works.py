#!/usr/bin/env python3
"""Writes the name-comparison works: the child looks at one place of a picture's hiragana name (the first,
the middle or the last character). Work 1 picks the picture whose name has the asked kana there; work 2
joins each top picture with a line to the bottom one whose name shares the character there. Writes
their tasks, template, kind and rows in Resources/Work/Rows/chie_compare_name.json, their mission,
catalogue and folder rows and their voices. The asked kana are drawn from the catalogue pictures by the
rule the screen draws with, so every row passes its check at load. Run again after editing the lists
below, then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/compare-name-works.py
"""
import sys
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, save, script_module, write_kind_rows, write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/compare-name-works.py"
# The header voices at the numbers the screens name; the rows find them by their words.
VOICES = HERE / "compare-name-voices.json"
FOLDER = "thinking_spatial"
FOLDER_TITLE = "かたちを\nそうぞうしよう"
ROWS_FILE = "chie_compare_name.json"

FIRST, CENTER, LAST = 0, 1, 2
# Plain and voiced kana only: a small kana or the long-vowel mark reads badly alone as the asked kana.
KANA = set("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
           "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ")
CHARACTERS_PER_TASK = 8

# Work 1, per mission: (positions, pictures on screen, longest name).
PICK_MISSIONS = [
    ([FIRST], 3, 4), ([LAST], 3, 4), ([FIRST], 4, 4), ([LAST], 4, 4), ([CENTER], 3, 3),
    ([FIRST, LAST], 4, 5), ([CENTER], 4, 5), ([FIRST, LAST], 6, 5), ([CENTER], 6, 5), ([FIRST, CENTER, LAST], 6, 5),
]

# Work 2, per mission: (positions, top pictures, longest name for an asked centre).
JOIN_MISSIONS = [
    ([FIRST], 1, 5), ([LAST], 1, 5), ([FIRST], 2, 5), ([LAST], 2, 5), ([CENTER], 1, 5),
    ([FIRST, LAST], 2, 5), ([CENTER], 2, 5), ([FIRST, LAST], 2, 5), ([CENTER], 2, 5), ([FIRST, CENTER, LAST], 2, 5),
]


def pictures():
    """The catalogue's pictures as the screen draws them: one per group, none without a category."""
    seen, out = set(), []
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        if row["b"] in seen:
            continue
        seen.add(row["b"])
        if row["h"] != -1 and row["h1"]:
            out.append(row["h1"])
    return out


def at(name, position):
    return name[0] if position == FIRST else name[-1] if position == LAST else name[len(name) // 2]


def with_character(names, character, position, name_length):
    return [n for n in names if (position != CENTER or (len(n) % 2 == 1 and len(n) <= name_length)) and at(n, position) == character]


def characters(names, positions, name_length, needed):
    """The kana with at least `needed` pictures at every position, those with the most pictures first."""
    counts = Counter()
    for kana in KANA:
        found = [len(with_character(names, kana, p, name_length)) for p in positions]
        if min(found) >= needed:
            counts[kana] = min(found)
    chosen = sorted(counts, key=lambda k: (-counts[k], k))[:CHARACTERS_PER_TASK]
    if len(chosen) < 5:
        sys.exit(f"only {len(chosen)} kana with {needed} pictures at positions {positions}: a mission asks five")
    return "".join(chosen)


def pick_rows(names):
    rows = []
    for m, (positions, count, name_length) in enumerate(PICK_MISSIONS):
        kana = characters(names, positions, name_length, 1)
        rows += [{"a": m * 5 + t + 1, "b": kana, "c": positions, "d": count, "e": name_length} for t in range(5)]
    return rows


def join_rows(names):
    rows = []
    for m, (positions, count, name_length) in enumerate(JOIN_MISSIONS):
        kana = characters(names, positions, name_length, 2)
        rows += [{"a": m * 5 + t + 1, "b": kana, "c": positions, "d": count, "e": name_length} for t in range(5)]
    return rows


# --- template --------------------------------------------------------------------------------------------

memory = script_module(HERE / "memory-change-works.py")
sprite, label, ref, INK, PLATE = memory.sprite, memory.label, memory.ref, memory.INK, memory.PLATE


def pick_template():
    choice = "Choices/Choice"
    body = {"name": "WisdomCompareName1", "components": [{
        "type": "WisdomCompareName1Controller", "m_spriteButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
        "m_layoutSpacing": [3.7, 3.15], "m_maxColumnRowData": {"column": 3, "row": 2}}], "children": [
        {"name": "Choices", "position": [0, -0.25, 0], "children": [
            {"name": "Choice", "active": False, "components": [
                {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(choice, "SpriteButton"), "m_scaleBase": ref(f"{choice}/ScaleBase")},
                {"type": "SpriteButton", "m_text": ref(f"{choice}/Label", "Text_TextRuby"),
                 "m_spriteRenderer": ref(f"{choice}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(choice, "ButtonEvent")},
                {"type": "BoxCollider2D", "m_size": [3.3, 3.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
                sprite("Plate", "UI/Common/rounded_panel", 0, size=(3.3, 3.0), color=PLATE),
                {"name": "ScaleBase", "position": [0, 0.3, 0], "components": [{"type": "SetLocalScaleComponent"}],
                 "children": [sprite("Picture", "common_sprite/id1", 1, scale=1.1)]},
                label("Label", (0, -1.05, 0), 3.1, 4, extra=[{"type": "TweenTextInOut"}]),
                sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(1.1, 1.0, 0), scale=0.45, active=False,
                       extra=[{"type": "TweenCheckmark"}])]}]}]}
    write_template(ROOT / "Resources/Work/WisdomCompareName1.template.json",
                   "// The pick-by-name task, written by scripts/thinking-works/compare-name-works.py: the pictures laid out\n"
                   "// from the layout deck, each a copy of the inactive Choice with its name below it.\n", body)


PANEL = (3.6, 2.8)
PANEL_X, TOP_Y, BOTTOM_Y = 3.4, 2.3, -2.6


def join_panel(name, position, dot_y):
    """A picture panel with its name below the picture and one line dot at the edge facing the other row.
    Every dot both starts and ends lines: a line drawn upwards counts, and one between two pictures of a
    row is judged like any other (their characters differ, so it is a miss)."""
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "CompareNameSpritePanel", "m_spriteRenderer": ref(f"{name}/Picture", "SpriteRenderer"),
         "m_nameText": ref(f"{name}/Label", "TextMesh"), "m_button": ref(name, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(PANEL)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=PANEL, color=PLATE),
        sprite("Picture", "common_sprite/id1", 1, position=(0, 0.3, 0), scale=0.75),
        label("Label", (0, -0.95, 0), 3.3, 4, extra=[{"type": "TweenTextInOut"}]),
        {"name": "Dot", "position": [0, dot_y, 0], "scale": [0.3, 0.3, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "shape/circle_orange", "m_sortingOrder": 31},
            {"type": "CircleCollider2D", "m_radius": 1.6}, {"type": "DragConnectDotBegin"}, {"type": "DragConnectDotEnd"},
            {"type": "DragConnectDot"}]}]}


def join_template():
    dot_y = PANEL[1] / 2 + 0.3
    body = {"name": "WisdomCompareName2", "components": [{
        "type": "WisdomCompareName2Controller", "m_dragConnectComponent": ref("DragConnect", "DragConnectComponent"),
        "m_spritePanels1": [ref(n, "CompareNameSpritePanel") for n in ("Top1", "Top2")],
        "m_spritePanels2": [ref(n, "CompareNameSpritePanel") for n in ("Bottom1", "Bottom2")]}], "children": [
        {"template": "Work/Common/DragConnect/DragConnect", "name": "DragConnect"},
        join_panel("Top1", (-PANEL_X, TOP_Y), -dot_y), join_panel("Top2", (PANEL_X, TOP_Y), -dot_y),
        join_panel("Bottom1", (-PANEL_X, BOTTOM_Y), dot_y), join_panel("Bottom2", (PANEL_X, BOTTOM_Y), dot_y)]}
    write_template(ROOT / "Resources/Work/WisdomCompareName2.template.json",
                   "// The join-by-name task, written by scripts/thinking-works/compare-name-works.py: two picture panels on top\n"
                   "// (the second hidden when the task has one) and two below, each with its name and one line dot facing the\n"
                   "// other row.\n", body)


# --- the works ---------------------------------------------------------------------------------------------

PICK = "wisdom_compare_name_1"
PICK_TASKS = "Master/work_wisdom_compare_name_1"

KINDS = [{
    "kind": "WisdomCompareName1",
    "comment": "Pictures with their names; the child taps the one whose name has the asked kana at the asked place (first, middle or last).",
    "template": "Work/WisdomCompareName1",
    "tables": {"tasks": "WorkWisdomCompareName1Master"},
    "title": {"values": ["character"], "cases": ["first", "center", "last"]},
}, {
    "kind": "WisdomCompareName2",
    "comment": "One or two pictures on top and two below; the child joins each top picture with a line to the bottom one whose name has the same character at the asked place.",
    "template": "Work/WisdomCompareName2",
    "tables": {"tasks": "WorkWisdomCompareName2Master"},
    "title": {"values": [], "cases": ["first", "center", "last"]},
}]


def pick_row():
    def case(place, before, after, tail):
        return {"text": "なまえの  <style=em>" + place + "</style>" + before + "  「{character}」" + after + "\nえらんでね",
                "voices": [header_voice(f"なまえの  {place}が"), "{character}", header_voice(tail)]}
    return {"id": f"{PICK}_1", "name": "WisdomCompareName1Controller", "kind": "WisdomCompareName1", "tables": {"tasks": PICK_TASKS},
            "title": {"first": case("さいしょ", "が", "で  はじまる  ものを", "で  はじまる  ものを  えらんでね"),
                      "center": case("まんなか", "が", "の  ものを", "の  ものを  えらんでね。"),
                      "last": case("さいご", "が", "で  おわる  ものを", "で  おわる  ものを  えらんでね")}}


JOIN = "wisdom_compare_name_2"
JOIN_TASKS = "Master/work_wisdom_compare_name_2"


def join_row():
    def case(place):
        return {"text": "なまえの  <style=em>" + place + "</style>の  もじが  おなじ  ものを\n  せんで  つなげてね",
                "voices": [header_voice(f"なまえの  {place}の  もじが  おなじ  ものを  せんで  つなげてね")]}
    return {"id": f"{JOIN}_1", "name": "WisdomCompareName2Controller", "kind": "WisdomCompareName2", "tables": {"tasks": JOIN_TASKS},
            "title": {"first": case("さいしょ"), "center": case("まんなか"), "last": case("さいご")}}


WORKS = [(PICK, f"{PICK}_1", None, "なまえの\nもじ", "なまえの  さいしょ、まんなか、さいごの  もじを  よく  きいて  えを  えらぼう", None, 3),
         (JOIN, f"{JOIN}_1", None, "おなじ  もじを\nつなげよう", "なまえの  おなじ  ところに  おなじ  もじが  ある  えを  せんで  つなげよう", None, 3)]


def main():
    add_voices(load(VOICES), replace=False)
    names = pictures()
    save(ROOT / "Resources" / f"{PICK_TASKS}.json", {
        "source": SOURCE + ": kana with a picture at every asked place, the name's first or last place before its middle",
        "m_all": pick_rows(names)})
    save(ROOT / "Resources" / f"{JOIN_TASKS}.json", {
        "source": SOURCE + ": kana with two pictures at every asked place, one top picture before two",
        "m_all": join_rows(names)})
    pick_template()
    join_template()
    write_kind_rows(ROWS_FILE, "The name-comparison works, rows of their own screens' kinds.\nWritten by scripts/thinking-works/compare-name-works.py.",
                    KINDS, [pick_row(), join_row()])
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
