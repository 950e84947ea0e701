#!/usr/bin/env python3
"""Writes the card memory works: card memory 1 and 2 (catalogue pictures) and playing-card memory 1 and 2,
every one a row of the one card-memory kind whose picker draws its task; their task and picture tables,
their rows in Resources/Work/Rows/chie_memory_card.json, missions, catalogue rows, menu folder and voices.
Run again after editing the lists below; rows of these works are replaced, everything else is kept.

    scripts/thinking-works/memory-card-works.py
"""
import sys
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, add_voices, header_voice, load, save, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "thinking_memory"
FOLDER_TITLE = "おぼえよう"
SOURCE = "written for this project by scripts/thinking-works/memory-card-works.py"

MEMORY_VOICE = "common/032_common.ogg"
# The header voices of these screens, at the numbers the memory works share: written once, then found by
# their words like every header voice.
HEADER_VOICES = {
    "work_header/132_work_header": "えを  おぼえてね",
    "work_header_2/695_work_header_2": "？に  はいる  えは  どれかな？",
    "work_header_2/709_work_header_2": "とらんぷを  おぼえてね",
    "work_header_2/710_work_header_2": "かくれた  とらんぷは  どれかな？",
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

# Per mission: (cards, choices, pause in seconds). A picture set holds cards + choices - 1 pictures at least.
CARD1 = [(3, 2, 1.0)] * 2 + [(3, 3, 1.0)] * 2 + [(4, 3, 1.0)] * 2 + [(4, 4, 0.8)] * 2 + [(5, 4, 0.8)] * 2
CARD2 = [(3, 2, 1.0)] * 2 + [(3, 3, 1.0)] * 2 + [(4, 3, 1.0)] * 2 + [(4, 3, 0.8)] * 2 + [(5, 3, 0.8)] * 2
# Per mission: (numbers, cards, choices, pause).
TRUMP1 = [(list(range(1, 6)), 3, 2, 1.0)] * 2 + [(list(range(1, 8)), 3, 3, 1.0)] * 2 + [(list(range(1, 11)), 4, 3, 1.0)] * 2 + \
    [(list(range(1, 11)), 4, 3, 0.8)] * 2 + [(list(range(1, 14)), 5, 3, 0.8)] * 2
TRUMP2 = [(list(range(1, 6)), 2, 2, 1.0)] * 2 + [(list(range(1, 11)), 3, 2, 1.0)] * 3 + [(list(range(1, 14)), 3, 2, 0.8)] * 2 + \
    [(list(range(1, 14)), 4, 2, 0.8)] * 3
SUITS = [1, 2, 3, 4]
SET_SIZE = 8
GROUP_SIZE = 4

WORKS = [
    ("memory_card_1", "memory_card_1", None, "えを\nおぼえよう", "かくれた  えを  あてよう", None, 2),
    ("memory_card_2", "memory_card_2", None, "にている\nえを  おぼえよう", "にている  えの  なかから  かくれた  えを  あてよう", None, 3),
    ("memory_trump_1", "memory_trump_1", None, "とらんぷを\nおぼえよう", "かくれた  とらんぷの  かずを  あてよう", None, 2),
    ("memory_trump_2", "memory_trump_2", None, "とらんぷの\nしるし", "かくれた  とらんぷの  しるしを  あてよう", None, 3),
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


def patterns(groups):
    return [{"a": i + 1, "b": ids} for i, ids in enumerate(groups)]


def card_tasks(per_mission, pattern_ids):
    return [{"a": m * 5 + t + 1, "b": pattern_ids, "c": cards, "d": choices, "e": pause}
            for m, (cards, choices, pause) in enumerate(per_mission) for t in range(5)]


def trump_tasks(per_mission):
    return [{"a": m * 5 + t + 1, "b": numbers, "c": SUITS, "d": cards, "e": choices, "f": pause}
            for m, (numbers, cards, choices, pause) in enumerate(per_mission) for t in range(5)]


def row(work_id, picker, look, tasks, pictures, title):
    return {"id": work_id, "name": f"{''.join(p.capitalize() for p in work_id.split('_'))}Controller", "kind": "MemoryCard",
            "params": {"picker": picker, "look": look, "memory_voice": MEMORY_VOICE},
            "tables": {"tasks": tasks, "pictures": pictures}, "title": title}


ROWS_COMMENT = """The card memory works, every one a row of the card-memory kind: the picker draws the task, the look says
what the cards show. Written by scripts/thinking-works/memory-card-works.py."""


def main():
    sets, groups = picture_sets(), look_alike_groups()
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
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    add_voices(HEADER_VOICES, replace=False)
    picture = titles(("えを  <style=em>おぼえて</style>ね", "work_header/132_work_header"),
                     ("<style=em>？</style> に  はいる  えは  どれかな？", "work_header_2/695_work_header_2"))
    trump = titles(("とらんぷを  <style=em>おぼえて</style>ね", "work_header_2/709_work_header_2"),
                   ("<style=em>かくれた</style>  とらんぷは  どれかな？", "work_header_2/710_work_header_2"))
    rows = [row("memory_card_1", "card_1", "picture", "Master/work_memory_card_1", "Master/work_memory_card_1_pattern", picture),
            row("memory_card_2", "card_2", "picture", "Master/work_memory_card_2", "Master/work_memory_card_2_pattern", picture),
            row("memory_trump_1", "trump_1", "trump", "Master/work_memory_trump_1", "Master/work_trump_sprite", trump),
            row("memory_trump_2", "trump_2", "trump", "Master/work_memory_trump_2", "Master/work_trump_sprite", trump)]
    write_kind_rows("chie_memory_card.json", ROWS_COMMENT, [KIND], rows)


if __name__ == "__main__":
    main()
