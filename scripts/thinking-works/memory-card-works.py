#!/usr/bin/env python3
"""Writes the card memory works: card memory 1 and 2 (catalogue pictures) and playing-card memory 1 and 2,
every one a row of the one card-memory kind whose picker draws its task, and the two memorise-all works,
rows of the memorise-all kind; their task and picture tables, the two screens' templates, their rows in
Resources/Work/Rows/chie_memory_card.json, missions, catalogue rows, menu folder and voices.
Run again after editing the lists below; rows of these works are replaced, everything else is kept.

    scripts/thinking-works/memory-card-works.py
"""
import sys
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, MASTER, ROOT, add_voices, header_voice, load, save, write_kind_rows, write_template, write_work_rows  # noqa: E402

FOLDER = "thinking_memory"
FOLDER_TITLE = "おぼえよう"
# The folder holds every memory game; these are written by memory-curtain-works.py and memory-change-works.py.
OTHER_MEMORY_WORKS = ["memory_illustration_1", "memory_outline_1", "memory_shadow_1", "memory_sprite_1", "memory_pictures_1"]
SOURCE = "written for this project by scripts/thinking-works/memory-card-works.py"

MEMORY_VOICE = "common/032_common.ogg"
# The header voices of these screens, at the numbers the memory works share: written once, then found by
# their words like every header voice.
HEADER_VOICES = {
    "work_header/132_work_header": "えを  おぼえてね",
    "work_header_2/695_work_header_2": "？に  はいる  えは  どれかな？",
    "work_header_2/709_work_header_2": "とらんぷを  おぼえてね",
    "work_header_2/710_work_header_2": "かくれた  とらんぷは  どれかな？",
    "work_header_2/696_work_header_2": "？に  はいる  えを  じゅんばんに  えらんでね",
}


def titles(memorise, question):
    """The two titles of a screen, while memorising and after the turn: (shown text, header voice key)."""
    return {case: {"text": text, "voices": [header_voice(HEADER_VOICES[key], key.split("/")[0])]}
            for case, (text, key) in (("memorise", memorise), ("question", question))}


KIND = {
    "kind": "MemoryCard",
    "comment": "A row of cards to memorise; one turns face down and the child picks what was on it among the choices. "
               "picker: how the task is drawn (card_1 one picture set, card_2 a look-alike group per card, trump_1 one suit, trump_2 one number); "
               "look: catalogue pictures (tinted cards, named choices, the name spoken) or playing cards.",
    "template": "Work/Common/MemoryCard/MemoryCardCore1",
    "params": {
        "picker": {"type": "choice", "choices": ["card_1", "card_2", "trump_1", "trump_2"]},
        "look": {"type": "choice", "choices": ["picture", "trump"]},
        "memory_voice": {"type": "string"},
    },
    "tables": {"tasks": "WorkMemoryCard1Master or WorkMemoryTrump1Master, by picker",
               "pictures": "WorkMemoryCard1PatternMaster, WorkMemoryCard2PatternMaster or WorkTrumpSpriteMaster, by picker"},
    "title": {"values": [], "cases": ["memorise", "question"]},
}

ALL_KIND = {
    "kind": "MemoryCardAll",
    "comment": "Every card turns face down and the child names the pictures card by card from the left, a cursor on the card asked. "
               "task_rows: the task table that names the picture sets (picture: its pattern ids; trump: the playing-card rows, their numbers as pattern ids).",
    "template": "Work/Common/MemoryCard/MemoryCardAll1",
    "params": {
        "task_rows": {"type": "choice", "choices": ["picture", "trump"]},
        "memory_voice": {"type": "string"},
    },
    "tables": {"tasks": "WorkMemoryCard1Master or WorkMemoryTrump1Master, by task_rows",
               "pictures": "WorkMemoryCard1PatternMaster or WorkMemoryTrump1PatternMaster, by task_rows"},
    "title": {"values": [], "cases": ["memorise", "question"]},
}

# Per mission: (cards, choices, pause in seconds). A picture set holds cards + choices - 1 pictures at least.
CARD1 = [(3, 2, 1.0)] * 2 + [(3, 3, 1.0)] * 2 + [(4, 3, 1.0)] * 2 + [(4, 4, 0.8)] * 2 + [(5, 4, 0.8)] * 2
CARD2 = [(3, 2, 1.0)] * 2 + [(3, 3, 1.0)] * 2 + [(4, 3, 1.0)] * 2 + [(4, 3, 0.8)] * 2 + [(5, 3, 0.8)] * 2
# Per mission: (numbers, cards, choices, pause).
TRUMP1 = [(list(range(1, 6)), 3, 2, 1.0)] * 2 + [(list(range(1, 8)), 3, 3, 1.0)] * 2 + [(list(range(1, 11)), 4, 3, 1.0)] * 2 + \
    [(list(range(1, 11)), 4, 3, 0.8)] * 2 + [(list(range(1, 14)), 5, 3, 0.8)] * 2
TRUMP2 = [(list(range(1, 6)), 2, 2, 1.0)] * 2 + [(list(range(1, 11)), 3, 2, 1.0)] * 3 + [(list(range(1, 14)), 3, 2, 0.8)] * 2 + \
    [(list(range(1, 14)), 4, 2, 0.8)] * 3
# Memorise-all, per mission: (cards, pause). As many choices as cards.
CARD_ALL = [(2, 1.0)] * 2 + [(3, 1.0)] * 2 + [(3, 0.6)] * 2 + [(4, 1.0)] * 2 + [(5, 1.0)] * 2
TRUMP_ALL = [(2, 1.0)] * 2 + [(3, 1.0)] * 3 + [(4, 1.0)] * 3 + [(5, 1.0)] * 2
SUITS = [1, 2, 3, 4]
SET_SIZE = 8
GROUP_SIZE = 4

WORKS = [
    Work("memory_card_1", "memory_card_1", None, "えを\nおぼえよう", "かくれた  えを  あてよう", None, 2),
    ("memory_card_2", "memory_card_2", None, "にている\nえを  おぼえよう", "にている  えの  なかから  かくれた  えを  あてよう", None, 3),
    Work("memory_trump_1", "memory_trump_1", None, "トランプを\nおぼえよう", "かくれた  トランプの  かずを  あてよう", None, 2),
    ("memory_trump_2", "memory_trump_2", None, "トランプの\nしるし", "かくれた  トランプの  しるしを  あてよう", None, 3),
    Work("memory_card_all_1", "memory_card_all_1", None, "ぜんぶ\nおぼえよう", "かくれた  えを  ひだりから  じゅんばんに  あてよう", None, 3),
    Work("memory_trump_all_1", "memory_trump_all_1", None, "いろいろな  えを\nぜんぶ  おぼえよう", "いろいろな  えを  おぼえて  ひだりから  じゅんばんに  えらぼう", None, 3),
]


def catalogue():
    return [r for r in load(MASTER / "common_sprite.json")["m_all"] if r["h"] >= 1]


def picture_sets():
    """Sets of pictures of one category, one picture per picture group, SET_SIZE each."""
    by_category = defaultdict(list)
    seen = set()
    for r in catalogue():
        if (r["h"], r["b"]) not in seen:
            seen.add((r["h"], r["b"]))
            by_category[r["h"]].append(r["a"])
    sets = []
    for category in sorted(by_category):
        ids = by_category[category]
        for i in range(0, len(ids) - SET_SIZE + 1, SET_SIZE):
            sets.append(ids[i:i + SET_SIZE])
    return sets


def look_alike_groups():
    """Groups of GROUP_SIZE pictures of one sub-category (animals, fruits, ...), each picture in one group."""
    by_sub = defaultdict(list)
    used = set()
    for r in catalogue():
        for sub in r["i"][:1]:
            if r["b"] not in used:
                used.add(r["b"])
                by_sub[sub].append(r["a"])
    groups = []
    for sub in sorted(by_sub):
        ids = by_sub[sub]
        for i in range(0, len(ids) - GROUP_SIZE + 1, GROUP_SIZE):
            groups.append(ids[i:i + GROUP_SIZE])
    return groups


def mixed_sets():
    """Sets of pictures of different categories: one picture of each, SET_SIZE categories a set."""
    by_category = defaultdict(list)
    seen = set()
    for r in catalogue():
        if r["b"] not in seen:
            seen.add(r["b"])
            by_category[r["h"]].append(r["a"])
    categories = sorted(by_category)
    rounds = min(len(by_category[c]) for c in categories[:SET_SIZE])
    return [[by_category[c][k] for c in categories[:SET_SIZE]] for k in range(rounds)]


def patterns(groups):
    return [{"a": i + 1, "b": ids} for i, ids in enumerate(groups)]


def card_tasks(per_mission, pattern_ids):
    return [{"a": m * 5 + t + 1, "b": pattern_ids, "c": cards, "d": choices, "e": pause}
            for m, (cards, choices, pause) in enumerate(per_mission) for t in range(5)]


def all_tasks(per_mission, pattern_ids, trump):
    if trump:
        return [{"a": m * 5 + t + 1, "b": pattern_ids, "c": SUITS, "d": cards, "e": cards, "f": pause}
                for m, (cards, pause) in enumerate(per_mission) for t in range(5)]
    return [{"a": m * 5 + t + 1, "b": pattern_ids, "c": cards, "d": cards, "e": pause} for m, (cards, pause) in enumerate(per_mission) for t in range(5)]


def trump_tasks(per_mission):
    return [{"a": m * 5 + t + 1, "b": numbers, "c": SUITS, "d": cards, "e": choices, "f": pause}
            for m, (numbers, cards, choices, pause) in enumerate(per_mission) for t in range(5)]


def row(work_id, kind, params, tasks, pictures, title):
    return {"id": work_id, "name": f"{''.join(p.capitalize() for p in work_id.split('_'))}Controller", "kind": kind,
            "params": {**params, "memory_voice": MEMORY_VOICE}, "tables": {"tasks": tasks, "pictures": pictures}, "title": title}


def card_row(work_id, picker, look, tasks, pictures, title):
    return row(work_id, "MemoryCard", {"picker": picker, "look": look}, tasks, pictures, title)


# --- the templates: the two screens share their cards, choices and memory button ---------------------------

TEMPLATES = ROOT / "Resources/Work/Common/MemoryCard"
CARD_SIZE = (2.6, 3.2)
CHOICE_SIZE = (2.4, 2.8)
# Colours a card's tint is drawn from: red, green, blue, yellow, orange, pink, yellow-green, aqua.
CARD_COLOURS = [1, 2, 3, 4, 5, 10, 6, 7]
INK = (0.2, 0.21, 0.24, 1)
WHITE = (1, 1, 1, 1)


def text(words, size, rect, order, color=INK):
    return {"type": "TextMesh", "m_text": words, "m_fontSize": size, "m_color": list(color), "m_horizontalAlignment": "Center",
            "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": order}


def panel(size, color, order):
    return {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": list(color),
            "m_sortingOrder": order}


def card_source():
    """One card: the face (plate and picture) and the back, turned half round, each with its answer hop."""
    return {"name": "CardSource", "active": False,
            "components": [{"type": "MemoryCardComponent", "m_frontBase": {"node": "Cards/CardSource/Front"}, "m_backBase": {"node": "Cards/CardSource/Back"},
                            "m_spriteRenderer": {"node": "Cards/CardSource/Front/Picture", "component": "SpriteRenderer"}},
                           {"type": "TweenSequenceInComponent"}],
            "children": [
                {"name": "Front", "components": [{"type": "TweenSpriteCorrect"}], "children": [
                    {"name": "Plate", "components": [panel(CARD_SIZE, (0.95, 0.95, 0.97, 1), 3)]},
                    {"name": "Picture", "scale": [0.85, 0.85, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}]}]},
                {"name": "Back", "rotation": [0, 180, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
                    {"name": "Plate", "components": [panel(CARD_SIZE, (0.42, 0.55, 0.85, 1), 3)]},
                    {"name": "Mark", "components": [text("？", 14, (2, 2), 6, WHITE)]}]}]}


def choice_source():
    """One choice: its picture, the name that pops up when tapped, and the checkmark."""
    return {"name": "ChoiceSource", "active": False,
            "components": [{"type": "BoxCollider2D", "m_size": list(CHOICE_SIZE)}, {"type": "ButtonEvent"},
                           {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.5, "MoveDuration": 0.25, "MoveLoops": 4},
                            "m_incorrectSetting": {"RotationEndValue": 20, "RotationDuration": 0.18}, "m_isIgnoreTimeScale": False},
                           {"type": "TweenScaleOneShot0To1"}],
            "children": [
                {"name": "Plate", "components": [panel(CHOICE_SIZE, (1, 0.97, 0.9, 1), 3)]},
                {"name": "Picture", "position": [0, 0.2, 0], "scale": [0.65, 0.65, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}]},
                {"name": "Name", "position": [0, -1.0, 0], "components": [text("", 6, (2.4, 0.7), 7), {"type": "TweenTextInOut"}]},
                {"name": "Checkmark", "active": False, "position": [0.8, -0.6, 0], "scale": [0.8, 0.8, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 10},
                    {"type": "TweenCheckmark", "m_isIgnoreTimeScale": False}]}]}


def screen(name, controller, fields, cards_extra=()):
    controller = {"type": controller,
                  "m_memoryButton": {"node": "MemoryButtonBase/MemoryButton", "component": "ButtonEvent"},
                  "m_memoryCardSource": {"node": "Cards/CardSource", "component": "MemoryCardComponent"},
                  "m_choiceButtonSource": {"node": "ChoiceButtonBase/ChoiceSource", "component": "ButtonEvent"},
                  "m_memoryButtonBase": {"node": "MemoryButtonBase"}, "m_choiceButtonBase": {"node": "ChoiceButtonBase"},
                  **fields,
                  "m_memoryCardLayoutSpacing": 3.0, "m_choiceButtonLayoutSpacing": 2.8,
                  "m_hideRotateDuration": 0.5, "m_hideRotateEase": 3, "m_showRotateDuration": 0.5, "m_showRotateEase": 3,
                  "m_colorTypes": CARD_COLOURS}
    return {"name": name, "components": [controller], "children": [
        {"name": "Cards", "position": [0, 1.5, 0], "children": [card_source(), *cards_extra]},
        {"name": "MemoryButtonBase", "position": [0, -2.8, 0], "children": [
            {"name": "MemoryButton", "components": [panel((4.4, 1.6), (0.99, 0.74, 0.35, 1), 3), {"type": "BoxCollider2D", "m_size": [4.4, 1.6]},
                                                    {"type": "ButtonEvent"}, {"type": "TweenScaleOneShot1To0"}],
             "children": [{"name": "Label", "components": [text("おぼえた！", 8, (4.2, 1.4), 6, (0.23, 0.25, 0.29, 1))]}]}]},
        {"name": "ChoiceButtonBase", "position": [0, -2.6, 0], "children": [choice_source()]}]}


# The mark under the asked card: it pulses and moves on card by card.
CURSOR = {"name": "Cursor", "children": [
    {"name": "Mark", "position": [0, -1.8, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.8, 0.4], "m_color": [1.0, 0.62, 0.25, 1],
         "m_sortingOrder": 4},
        {"type": "SetAlphaComponent"}, {"type": "TweenFadeInOneShot"}, {"type": "TweenFadeOutOneShot"}]}]}


def write_templates():
    write_template(TEMPLATES / "MemoryCardCore1.template.json",
                   "// The card memory screen: a row of cards to memorise, the memory button that turns one face down, and the\n"
                   "// choices that pop in after the pause. Cards and choices are copies of the two inactive sources.\n"
                   "// Written by scripts/thinking-works/memory-card-works.py.\n",
                   screen("MemoryCardCore1", "MemoryCardCore1Controller", {}))
    write_template(TEMPLATES / "MemoryCardAll1.template.json",
                   "// The memorise-all screen: every card turns face down and the cursor marks the card asked, left to right.\n"
                   "// Written by scripts/thinking-works/memory-card-works.py.\n",
                   screen("MemoryCardAll1", "MemoryCardAll1Controller",
                          {"m_cursorSpriteRenderer": {"node": "Cards/Cursor"}, "m_moveCursorDuration": 0.3, "m_moveCursorEase": 3}, [CURSOR]))


ROWS_COMMENT = """The card memory works, every one a row of the card-memory kind: the picker draws the task, the look says
what the cards show. Written by scripts/thinking-works/memory-card-works.py."""


def main():
    sets, groups, mixed = picture_sets(), look_alike_groups(), mixed_sets()
    save(MASTER / "work_memory_card_1_pattern.json", {"source": SOURCE + f": picture sets of {SET_SIZE} pictures of one category",
                                                     "m_all": patterns(sets)})
    save(MASTER / "work_memory_card_2_pattern.json", {"source": SOURCE + f": look-alike groups of {GROUP_SIZE} pictures of one kind",
                                                     "m_all": patterns(groups)})
    save(MASTER / "work_memory_card_1.json", {"source": SOURCE + ": card memory 1, more cards and choices and a shorter pause later",
                                             "m_all": card_tasks(CARD1, list(range(1, len(sets) + 1)))})
    save(MASTER / "work_memory_card_2.json", {"source": SOURCE + ": card memory 2, more cards and a shorter pause later",
                                             "m_all": card_tasks(CARD2, list(range(1, len(groups) + 1)))})
    save(MASTER / "work_memory_trump_1.json", {"source": SOURCE + ": playing-card memory 1, more numbers and cards later",
                                              "m_all": trump_tasks(TRUMP1)})
    save(MASTER / "work_memory_trump_2.json", {"source": SOURCE + ": playing-card memory 2, more numbers and suits later",
                                              "m_all": trump_tasks(TRUMP2)})
    save(MASTER / "work_memory_trump_1_pattern.json", {"source": SOURCE + f": picture sets of {SET_SIZE} pictures, one of each of {SET_SIZE} categories",
                                                      "m_all": patterns(mixed)})
    save(MASTER / "work_memory_card_all_1.json", {"source": SOURCE + ": memorise-all over the picture sets, more cards later",
                                                 "m_all": all_tasks(CARD_ALL, list(range(1, len(sets) + 1)), False)})
    save(MASTER / "work_memory_trump_all_1.json", {"source": SOURCE + ": memorise-all over the mixed sets, their ids as numbers, more cards later",
                                                  "m_all": all_tasks(TRUMP_ALL, list(range(1, len(mixed) + 1)), True)})
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    folders = load(MASTER / "work_folder.json")
    members = next(r for r in folders["m_all"] if r["a"] == FOLDER)["d"]
    members += [w for w in OTHER_MEMORY_WORKS if w not in members]
    save(MASTER / "work_folder.json", folders)
    add_voices(HEADER_VOICES, replace=False)
    picture = titles(("えを  <style=em>おぼえて</style>ね", "work_header/132_work_header"),
                     ("<style=em>？</style> に  はいる  えは  どれかな？", "work_header_2/695_work_header_2"))
    all_titles = titles(("えを  <style=em>おぼえて</style>ね", "work_header/132_work_header"),
                        ("<style=em>？</style> に  はいる  えを  <style=em>じゅんばん</style>に  えらんでね", "work_header_2/696_work_header_2"))
    trump = titles(("とらんぷを  <style=em>おぼえて</style>ね", "work_header_2/709_work_header_2"),
                   ("<style=em>かくれた</style>  とらんぷは  どれかな？", "work_header_2/710_work_header_2"))
    rows = [card_row("memory_card_1", "card_1", "picture", "Master/work_memory_card_1", "Master/work_memory_card_1_pattern", picture),
            card_row("memory_card_2", "card_2", "picture", "Master/work_memory_card_2", "Master/work_memory_card_2_pattern", picture),
            card_row("memory_trump_1", "trump_1", "trump", "Master/work_memory_trump_1", "Master/work_trump_deck", trump),
            card_row("memory_trump_2", "trump_2", "trump", "Master/work_memory_trump_2", "Master/work_trump_deck", trump),
            row("memory_card_all_1", "MemoryCardAll", {"task_rows": "picture"}, "Master/work_memory_card_all_1", "Master/work_memory_card_1_pattern",
                all_titles),
            row("memory_trump_all_1", "MemoryCardAll", {"task_rows": "trump"}, "Master/work_memory_trump_all_1", "Master/work_memory_trump_1_pattern",
                all_titles)]
    write_templates()
    write_kind_rows("chie_memory_card.json", ROWS_COMMENT, [KIND, ALL_KIND], rows)


if __name__ == "__main__":
    main()
