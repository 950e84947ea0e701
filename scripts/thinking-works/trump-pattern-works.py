#!/usr/bin/env python3
"""Writes the playing-card pattern works that are answered by tapping one card of a grid: trump_pattern_1
(the card equal to a sample shown apart, among its similar cards) and trump_pattern_5 (the one card that
differs from the copies of the task card). Both are rows of the kind TrumpPatternPick on one task table type
(WorkTrumpPattern1Master: numbers, count, suits), with their task tables, templates
(Resources/Work/Common/TrumpPattern/<rule>), the kind and rows in Resources/Work/Rows/chie_trump_pattern.json,
missions, catalogue rows, menu folder and title voices (pinned at their numbers in trump-pattern-voices.json).
Run again after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/trump-pattern-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

# The card size and the checkmark of the other card screens.
cards = script_module(ROOT / "scripts/subtract-works/trump-remain.py")

SOURCE = "written for this project by scripts/thinking-works/trump-pattern-works.py"
VOICES = HERE / "trump-pattern-voices.json"
ROWS_FILE = "chie_trump_pattern.json"
FOLDER = "thinking_trump"
FOLDER_TITLE = "トランプで\nかんがえよう"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/TrumpPattern"
TEMPLATE_PATH = "Work/Common/TrumpPattern"
CARD_TABLE = "Master/work_trump_deck"
PANEL = "UI/Common/rounded_panel"
INK = [0.22, 0.18, 0.27, 1]


def span(low, high):
    return list(range(low, high + 1))


# Per mission: (cards on screen, the numbers the task card is drawn from). A card has three similar cards
# (its twin of the other suit of its colour and its two neighbours), only two at the table's ends: four
# choices take numbers with both neighbours. The ace is left out, its neighbour below being the 0 card.
# Each mission's numbers are at least five, so its five tasks show five different sample cards.
SAME_MISSIONS = [(2, span(2, 6)), (2, span(6, 11)), (3, span(2, 7)), (3, span(7, 13)), (3, span(2, 13)),
                 (4, span(2, 7)), (4, span(5, 10)), (4, span(7, 12)), (4, span(2, 12)), (4, span(2, 12))]
# The odd card's place is drawn by the same picker as the numbers: ten numbers or more leave new ones however
# the places fall.
ODD_MISSIONS = [(3, span(2, 11)), (3, span(4, 13)), (4, span(2, 11)), (4, span(4, 13)), (5, span(2, 13)),
                (6, span(2, 13)), (6, span(2, 13)), (8, span(2, 13)), (9, span(2, 13)), (9, span(2, 13))]

# The titles as the works were given them: one line each, the odd card's without a question mark.
SAME_TITLE = "みほんの  とらんぷと  <style=em>おなじ</style>  とらんぷは  どれかな？"
ODD_TITLE = "ひとつだけ  <style=em>ちがう</style>  とらんぷは  どれかな"

# (work id, row name, rule, title, missions, catalogue title, description, level)
WORKS = [
    ("trump_pattern_1", "TrumpPattern1Controller", "same", SAME_TITLE, SAME_MISSIONS, "みほんと\nおなじ  トランプ",
     "みほんと  おなじ  トランプを  にている  トランプの  なかから  えらぼう", 1),
    ("trump_pattern_5", "TrumpPattern5Controller", "odd", ODD_TITLE, ODD_MISSIONS, "ひとつだけ\nちがう  トランプ",
     "ならんだ  トランプの  なかから  ひとつだけ  ちがう  トランプを  さがそう", 2),
]


def task_rows(missions):
    return [{"a": t, "b": numbers, "c": count, "d": []} for m, (count, numbers) in enumerate(missions, start=1) for t in task_ids(m)]


def card_button(name):
    """A card of the grid: the picture, its tap, hop and shake, and the checkmark of a right tap."""
    return {"name": name, "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "Sprites/trump_sprite/back", "m_sortingOrder": 5},
        {"type": "SetSpriteComponent"}, {"type": "BoxCollider2D", "m_size": cards.CARD_SIZE}, {"type": "ButtonEvent"},
        {"type": "TweenSpriteCorrect"}], "children": [cards.checkmark(0.7, -1.0)]}


def text(name, x, y, value, size=5):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.4, 1.0], "m_sortingOrder": 8}]}


def sample():
    # The sample card on a base in its colour, apart at the left.
    card = {"name": "Card", "components": [
        {"type": "SpriteRenderer", "m_sprite": "Sprites/trump_sprite/back", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"},
        {"type": "TweenSpriteCorrect"}]}
    base = {"name": "Base", "components": [
        {"type": "SpriteRenderer", "m_sprite": PANEL, "m_drawMode": "Sliced", "m_size": [2.4, 3.2], "m_sortingOrder": 2},
        {"type": "SetColorComponent"}]}
    return {"name": "Sample", "position": [-5.8, -0.3, 0], "children": [base, card, text("Label", 0, 2.25, "みほん")]}


# (choices' place, their scale, spacing in the choices' units, most columns and rows) by rule.
GRIDS = {"same": ([2.0, -0.3], 1.0, [2.6, 3.1], (3, 2)), "odd": ([0, -0.2], 0.8, [2.6, 3.2], (4, 3))}


def template(rule):
    at, scale, spacing, (columns, rows) = GRIDS[rule]
    controller = {"type": "TrumpPatternPickController", "m_trumpButtonSource": ref("Choices/TrumpButtonSource", "SetSpriteComponent"),
                  "m_layoutSpacing": spacing, "m_maxColumnRowData": {"column": columns, "row": rows}}
    children = [{"name": "Choices", "position": [*at, 0], "scale": [scale, scale, 1], "children": [card_button("TrumpButtonSource")]}]
    if rule == "same":
        controller.update({"m_sampleTrumpButton": ref("Sample/Card", "SetSpriteComponent"), "m_bottomBase": ref("Sample/Base", "SetColorComponent")})
        children.insert(0, sample())
    return {"name": "TrumpPatternPick", "components": [controller], "children": children}


KIND = {
    "kind": "TrumpPatternPick",
    "comment": "A grid of playing cards, one to tap: the card equal to the sample among its similar cards (same), or the one card "
               "that differs from the task card's copies (odd). A wrong tap is one miss; the task stays open.",
    "template": TEMPLATE_PATH + "/{rule}",
    "params": {"rule": {"type": "choice", "choices": ["same", "odd"]}},
    "tables": {"tasks": "WorkTrumpPattern1Master", "cards": "WorkTrumpSpriteMaster"},
    "title": {"values": []},
}


def work_row(work):
    work_id, name, rule, text_ = work[:4]
    return {"id": work_id, "name": name, "kind": KIND["kind"], "params": {"rule": rule},
            "tables": {"tasks": f"Master/work_{work_id}", "cards": CARD_TABLE}, "title": title(text_, header_voice(plain(text_)))}


def main():
    add_voices(load(VOICES), replace=False)
    for work in WORKS:
        save(ROOT / "Resources" / f"Master/work_{work[0]}.json",
             {"source": SOURCE + f": the tasks of {work[0]} (ids 1-50): the numbers the task card is drawn from, the cards on screen, "
                                 "no suits (the suit is the run's picker's)", "m_all": task_rows(work[4])})
    for rule, what in (("same", "the sample card on a base of its colour at the left, the choices to tap at the right"),
                       ("odd", "the grid of cards to tap, one of them differing")):
        write_template(TEMPLATES / f"{rule}.template.json", f"// A playing-card pattern task: {what}; the cards are copied from the "
                       "hidden TrumpButtonSource.\n// Written by scripts/thinking-works/trump-pattern-works.py.\n", template(rule))
    write_kind_rows(ROWS_FILE, "The playing-card pattern works: a grid of cards, one to tap.\n"
                    "Written by scripts/thinking-works/trump-pattern-works.py.", [KIND], [work_row(w) for w in WORKS])
    write_work_rows([(w[0], w[0], None, w[5], w[6], None, w[7]) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
