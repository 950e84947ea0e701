#!/usr/bin/env python3
"""Writes the card-row gap work trump_sevens_1 (the kind TrumpSevens1): rows of playing cards, one suit a
row and the same run of numbers in each, some cells hidden behind question-mark slots; the child drags the
missing cards from the offered ones (the missing cards and decoys) into their slots. Writes its task table
(Resources/Master/work_trump_sevens_1.json, WorkTrumpSevens1Master), its screen
(Resources/Work/Common/TrumpPattern/sevens), the kind and row (Resources/Work/Rows/chie_trump_sevens.json),
missions, catalogue row and its place in the folder of the card works (shared with trump-pattern-works.py),
and its title voice, pinned at its number in trump-sevens-voices.json.

    scripts/thinking-works/trump-sevens-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

# The card size, slots, checkmark and draggable card of the other card screens.
cards = script_module(ROOT / "scripts/subtract-works/trump-remain.py")
pattern = script_module(HERE / "trump-pattern-works.py")

SOURCE = "written for this project by scripts/thinking-works/trump-sevens-works.py"
VOICES = HERE / "trump-sevens-voices.json"
ROWS_FILE = "chie_trump_sevens.json"
WORK_ID = "trump_sevens_1"
TEMPLATE = "sevens"
INK = pattern.INK
TUTORIAL = {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}
# Suits as the card table numbers them: club, diamond, heart, spade.
SUITS = [1, 2, 3, 4]

TITLE = "とらんぷの  <style=em>じゅんばん</style>を  みて\n<style=em>？</style> に  はいる  とらんぷを  ゆびで  うごかしてね"
# The question mark is read out as its name.
TITLE_VOICE = "とらんぷの  じゅんばんを  みて  はてなに  はいる  とらんぷを  ゆびで  うごかしてね"


def span(low, high):
    return list(range(low, high + 1))


# Per mission: (suit rows, cards a row, hidden cells, offered cards, the first numbers of its five tasks).
# The five runs of a mission all differ; every run lies within 1 to 13.
MISSIONS = [(1, 3, 1, 2, [1, 4, 7, 10, 2]), (1, 4, 2, 3, [2, 6, 9, 1, 5]), (2, 3, 2, 3, [3, 8, 1, 11, 6]),
            (2, 4, 2, 4, [5, 1, 9, 3, 7]), (2, 5, 3, 5, [4, 8, 1, 6, 9]), (3, 4, 3, 5, [6, 2, 10, 4, 8]),
            (3, 5, 4, 6, [7, 3, 9, 1, 5]), (4, 4, 4, 6, [4, 9, 1, 7, 10]), (4, 5, 5, 7, [5, 2, 8, 9, 3]),
            (4, 6, 6, 8, [3, 7, 1, 8, 5])]
# The offered cards stand on a grid of at most this many columns and rows.
CHOICE_GRID = (3, 3)


def decoy_numbers(run):
    """The run's own numbers (another suit's card of a hidden number is a near miss) and one beyond each end."""
    return [n for n in [run[0] - 1, *run, run[-1] + 1] if 1 <= n <= 13]


def task_rows():
    rows = []
    for m, (suit_rows, length, hide, choices, starts) in enumerate(MISSIONS, start=1):
        for t, start in zip(task_ids(m), starts):
            run = span(start, start + length - 1)
            rows.append({"a": t, "b": suit_rows, "c": run, "d": decoy_numbers(run), "e": SUITS, "f": SUITS, "g": hide, "h": choices})
    return rows


def panel(name):
    """A visible card of the board."""
    return {"name": name, "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "Sprites/trump_sprite/back", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"}]}


def slot(name):
    """A hidden cell: the frame (shaken by a wrong drop) and the question mark fade once it holds its card."""
    mark = pattern.text("Question", 0, 0, "？", 9)
    mark["components"].append({"type": "TweenFadeOutOneShot"})
    node = cards.drop_node(name, 0, 0, [cards.checkmark(), mark])
    node["active"] = False
    node["children"][0]["components"] += [{"type": "TweenFadeOutOneShot"}, {"type": "TweenSpriteCorrect"}]
    return node


def template():
    columns, rows = CHOICE_GRID
    controller = {"type": "TrumpSevens1Controller", "m_trumpPanelSource": ref("Board/PanelSource", "SetSpriteComponent"),
                  "m_dropComponentSource": ref("Board/DropSource", "DropComponent"),
                  "m_trumpCardSource": ref("Choices/TrumpCardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_trumpPanelLayoutSpacing": [2.05, 2.8], "m_trumpCardMaxColumnRowData": {"column": columns, "row": rows},
                  "m_trumpCardLayoutSpacing": [2.7, 3.1]}
    return {"name": "TrumpSevens1", "components": [controller], "children": [
        {"name": "Board", "position": [-3.3, -0.6, 0], "scale": [0.55, 0.55, 1], "children": [panel("PanelSource"), slot("DropSource")]},
        {"name": "Choices", "position": [4.7, -0.6, 0], "scale": [0.55, 0.55, 1], "children": [cards.trump_card_source()]}, TUTORIAL]}


KIND = {
    "kind": "TrumpSevens1",
    "comment": "Rows of cards of one suit each over the same run of numbers, some cells hidden behind slots; the missing cards are "
               "dragged from the offered ones (with decoys) into their slots. A card dropped on a slot it does not belong to is one miss.",
    "template": f"{pattern.TEMPLATE_PATH}/{TEMPLATE}",
    "tables": {"tasks": "WorkTrumpSevens1Master", "cards": "WorkTrumpSpriteMaster"},
    "title": {"values": []},
}


def main():
    add_voices(load(VOICES), replace=False)
    save(ROOT / "Resources" / f"Master/work_{WORK_ID}.json",
         {"source": SOURCE + f": the tasks of {WORK_ID} (ids 1-50): suit rows, the run of numbers, the decoys' numbers, the rows' and the "
                             "decoys' suits, hidden cells, offered cards", "m_all": task_rows()})
    write_template(pattern.TEMPLATES / f"{TEMPLATE}.template.json", "// A card-row gap task: the board of cards and slots at the left, the "
                   "cards to drag at the right; the copies are made from the hidden sources.\n"
                   "// Written by scripts/thinking-works/trump-sevens-works.py.\n", template())
    row = {"id": WORK_ID, "name": "TrumpSevens1Controller", "kind": KIND["kind"], "params": {},
           "tables": {"tasks": f"Master/work_{WORK_ID}", "cards": pattern.CARD_TABLE}, "title": title(TITLE, header_voice(TITLE_VOICE))}
    write_kind_rows(ROWS_FILE, "The card-row gap work: missing cards dragged into the rows of cards.\n"
                    "Written by scripts/thinking-works/trump-sevens-works.py.", [KIND], [row])
    write_work_rows([(WORK_ID, WORK_ID, None, "トランプの\nすきまを  うめよう", "ならんだ  トランプの  あいている  ところに  はいる  トランプを  うごかそう", None, 2)],
                    pattern.CATEGORY, pattern.FOLDER, pattern.FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
