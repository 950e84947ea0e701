#!/usr/bin/env python3
"""Writes the playing-card addition works: their task tables, the task templates of the screens of their
own (4 and 5; screens 1 to 3 are the card kinds they share with subtraction, whose plus templates are
drawn by the subtraction script's layout), their work rows (Resources/Work/Rows/number_addition_trump.json),
their catalogue, mission and title-voice rows and their menu folder. Run again after editing the tables
below; rows of these works are replaced, everything else in the shared tables is kept.

    scripts/addition-works/trump-works.py
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import header_voice, kazu_header, title  # noqa: E402

trump = work_rows.script_module(work_rows.ROOT / "scripts/subtract-works/trump-remain.py")

MASTER = work_rows.MASTER
TEMPLATES = work_rows.ROOT / "Resources/Work/Common/NumberAdditionTrump"
# Both addends from 1: a card of 0 shows no pips to count.
PROBLEMS = "Master/work_number_addition_no_zero_pattern"
CARDS = "Master/work_trump_sprite"
FOLDER, FOLDER_TITLE = "addition_trump", "トランプで\nたしざん"


# Totals by mission (ten lists), rising, the last missions mixing them. The shared problem table holds
# totals 2 to 10, so every screen's limit holds: the result card offers two wrong numbers below 9 only
# up to a total of 9; the right card of screen 4 stays within 10; screen 5 always has an addend within 10.
# The first mission reaches 4: totals 2 and 3 alone give three formulas from 1 (1 + 1, 1 + 2, 2 + 1), too
# few for five different tasks.
TOTALS_TO_TEN = [[2, 3, 4], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [5, 6, 7, 8, 9, 10], [2, 3, 4, 5, 6, 7, 8, 9, 10]]
TOTALS_TO_NINE = [[2, 3, 4], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [6, 7, 8, 9], [4, 5, 6, 7, 8, 9], [2, 3, 4, 5, 6, 7, 8, 9]]

SHARED = {"sign": "plus", "picker": "total"}
# The wrong numbers: two of the right one's neighbours within two, strictly between choice_min and choice_max.
RESULT_CHOICES = {"choice_range": 5, "choice_max": 9, "choice_count": 3, "choice_min": 0}
RIGHT_CHOICES = {"choice_range": 5, "choice_max": 10, "choice_count": 3, "choice_min": 0}
# The third card of the two-addend screen: a neighbour of either addend within these (both included).
NEIGHBOURS = {"neighbour_min": 1, "neighbour_max": 9}

# (work id, row name, kind, params, title, title of the menu, description, voice number, totals)
WORKS = [
    ("number_addition_trump_1", "NumberAdditionTrump1", "NumberTrump1", SHARED,
     title("<style=em>たしざんの  しき</style>に  あう  とらんぷを\nゆびで  うごかしてね", header_voice("たしざんの  しきに  あう  とらんぷを  ゆびで  うごかしてね")),
     "トランプを\nしきに  あわせよう", "たしざんの  しきに  あう  トランプを  うごかそう", 3070, TOTALS_TO_TEN),
    ("number_addition_trump_2", "NumberAdditionTrump2", "NumberTrump2", SHARED,
     title("とらんぷに  あう  すうじを  <style=em>ゆびで  うごかして</style>\n<style=em>たしざんの  しき</style>を  つくってね", header_voice("とらんぷに  あう  すうじを  ゆびで  うごかして  たしざんの  しきを  つくってね")),
     "トランプに\nすうじを  あわせよう", "トランプに  あう  すうじで  たしざんの  しきを  つくろう", 3071, TOTALS_TO_TEN),
    ("number_addition_trump_3", "NumberAdditionTrump3", "NumberTrump3", {**SHARED, **RESULT_CHOICES, "offered_cards": "random"},
     title("とらんぷで  <style=em>たしざん</style>を  してね", header_voice("とらんぷで  たしざんを  してね")),
     "トランプで\nたしざん", "こたえの  トランプを  うごかそう", 3072, TOTALS_TO_NINE),
    ("number_addition_trump_4", "NumberAdditionTrump4", "NumberAdditionTrump4", {"picker": "total", **RIGHT_CHOICES}, None,
     "あわせて  いくつの\nトランプ", "あわせた  かずに  なる  トランプを  うごかそう", 3073, TOTALS_TO_TEN),
    ("number_addition_trump_5", "NumberAdditionTrump5", "NumberAdditionTrump5", {"picker": "total", **NEIGHBOURS}, None,
     "あわせて  いくつ\nふたつの  トランプ", "あわせた  かずに  なる  トランプを  ふたつ  うごかそう", 3074, TOTALS_TO_TEN),
]

TABLES_DOC = {"tasks": "WorkNumberAddition1Master", "problems": "WorkNumberAddition1PatternMaster", "cards": "WorkTrumpSpriteMaster"}
PICKER = {"type": "choice", "choices": ["total"]}
INT = {"type": "int", "min": 0, "max": 20}
KINDS = [
    {"kind": "NumberAdditionTrump4", "comment": "One card shown and the total in the title: the card that makes the total, one of three, into the slot.",
     "template": "Work/Common/NumberAdditionTrump/NumberAdditionTrump4",
     "params": {"picker": PICKER, "choice_range": INT, "choice_max": INT, "choice_count": {"type": "int", "min": 2, "max": 3}, "choice_min": INT},
     "tables": TABLES_DOC,
     "title": {"values": ["total"], "default": title("とらんぷの  かずが  <style=em>あわせて</style>  {total|em} になるように\n<style=em>ゆびで  うごかしてね</style>", header_voice("とらんぷの  かずが  あわせて"), "{total}", kazu_header("に  なるように  ゆびで  うごかしてね"))}},
    {"kind": "NumberAdditionTrump5", "comment": "The total in the title: the two cards that make it, of three, into two slots.",
     "template": "Work/Common/NumberAdditionTrump/NumberAdditionTrump5", "params": {"picker": PICKER, "neighbour_min": INT, "neighbour_max": INT},
     "tables": TABLES_DOC,
     "title": {"values": ["total"], "default": title("<style=em>あわせて</style>  {total|em} になるように\nとらんぷを  ゆびで  うごかしてね", kazu_header("あわせて"), "{total}", header_voice("に  なるように  とらんぷを  ゆびで  うごかしてね"))}},
]


def table_name(work):
    return work[0].replace("number_", "work_number_")


def work_row(work):
    work_id, name, kind, params, title = work[:5]
    row = {"id": f"{work_id}_1", "name": f"{name}Controller", "kind": kind, "params": params,
           "tables": {"tasks": f"Master/{table_name(work)}", "problems": PROBLEMS, "cards": CARDS}}
    if title:
        row["title"] = title
    return row


ref, tutorial = trump.ref, {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}


def template(n):
    """Screens 4 (one card + a slot) and 5 (two slots), a row of three offered cards under them."""
    cards = {"name": "Cards", "position": [0, -2.9, 0], "children": [trump.trump_card_source()]}
    if n == 4:
        controller = {"type": "NumberAdditionTrump4Controller", "m_firstTrumpPanel": ref("Formula/FirstCard", "SetSpriteComponent"),
                      "m_trumpCardSource": ref("Cards/TrumpCardSource", "DraggableSpriteCard"), "m_dropComponent": ref("Formula/Drop", "DropComponent"),
                      "m_parent": ref("Formula/Parent", "UITweenJumpOneShot"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                      "m_tweenCheckmark": ref("Formula/Drop/Checkmark", "TweenCheckmark"), "m_trumpCardLayoutSpacing": 3.25}
        formula = [trump.panel_node("FirstCard", -2.4, 0), trump.text_node("Plus", 0, 0, "+"), trump.drop_node("Drop", 2.4, 0, [trump.checkmark()]),
                   trump.parent_node("Parent", 2.4, 0)]
        head = "one card plus a slot, and a row of three offered cards under them; the total stands in the title"
    else:
        controller = {"type": "NumberAdditionTrump5Controller",
                      "m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(2)],
                      "m_trumpCardSource": ref("Cards/TrumpCardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                      "m_parents": [ref(f"Formula/Parent{k}", "UITweenJumpOneShot") for k in range(2)], "m_trumpCardLayoutSpacings": 3.25}
        formula = [trump.drop_node("Drop0", -2.4, 0, [trump.checkmark()]), trump.text_node("Plus", 0, 0, "+"),
                   trump.drop_node("Drop1", 2.4, 0, [trump.checkmark()]), trump.parent_node("Parent0", -2.4, 0), trump.parent_node("Parent1", 2.4, 0)]
        head = "two slots with a plus between them, and a row of three offered cards under them; the total stands in the title"
    body = {"name": f"NumberAdditionTrump{n}", "components": [controller],
            "children": [{"name": "Formula", "position": [0, 1.3, 0], "children": formula}, cards, tutorial]}
    return f"// A playing-card addition task: {head}.\n// Written by scripts/addition-works/trump-works.py.\n" + \
        json.dumps(body, ensure_ascii=False, indent=1) + "\n"


def main():
    for work in WORKS:
        work_rows.save(MASTER / f"{table_name(work)}.json", {
            "source": f"written for this project by scripts/addition-works/trump-works.py: the tasks of {work[0]}; each lists the totals "
                      "the task may ask, rising with the mission, the last missions mixing them (ids 1-50)",
            "m_all": [{"a": m * 5 + k + 1, "b": totals} for m, totals in enumerate(work[8]) for k in range(5)]})
    for n in (1, 2, 3):
        path = work_rows.ROOT / "Resources" / (trump.shared_trump_template_path(n, "plus") + ".template.json")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(trump.trump_template(n, "plus"), encoding="utf-8")
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for n in (4, 5):
        (TEMPLATES / f"NumberAdditionTrump{n}.template.json").write_text(template(n), encoding="utf-8")
    work_rows.write_kind_rows("number_addition_trump.json", "The playing-card addition works: rows of the card kinds they share with\n"
                              "subtraction (NumberTrump1-3) and of their own two screens. Written by scripts/addition-works/trump-works.py.",
                              KINDS, [work_row(w) for w in WORKS])
    work_rows.write_work_rows([work_rows.Work(w[0], f"{w[0]}_1", None, w[5], w[6], w[7], 2) for w in WORKS], "たしざん", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
