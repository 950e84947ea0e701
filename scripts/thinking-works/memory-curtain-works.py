#!/usr/bin/env python3
"""Writes the curtain memory works: the illustration memory work (a spot-the-change scene under a
curtain) and the outline and shadow memory works (a look-alike shape under a curtain), their task
tables, the look-alike groups of four (work_select_same_shadow_1_pattern, which the same-shadow works
read too), their rows in Resources/Work/Rows/chie_memory_curtain.json, missions, catalogue rows, menu
folder and voices. Run again after editing the lists below; rows of these works are replaced,
everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/memory-curtain-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
sys.dont_write_bytecode = True
import spot_the_change  # noqa: E402
from work_rows import Work, MASTER, add_voices, save, task_ids, title, write_kind_rows, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/memory-curtain-works.py"

# The header voices these works speak, at their own numbers: each says its title's words.
VOICES = {
    "work_header/132_work_header": "えを  おぼえてね",
    "work_header_2/355_work_header_2": "どこが  かわったかな？",
    "work_header_2/413_work_header_2": "もういちど  みてみよう",
    "work_header_2/739_work_header_2": "かげの  かたちを  おぼえてね",
    "work_header_2/740_work_header_2": "いなくなった  かげの  かたちを  えらんでね",
    "work_header_2/741_work_header_2": "せんの  かたちを  おぼえてね",
    "work_header_2/742_work_header_2": "いなくなった  せんの  かたちを  えらんでね",
}
# Said as the memory button drops the curtain: "おぼえたかな".
MEMORY_VOICE = "common/032_common.ogg"


def voice(key):
    return key + ".ogg"


WORKS = [
    Work("memory_illustration_1", "memory_illustration_1_1", None, "かわったのは\nどこかな",
     "えを  おぼえて  カーテンの  あとで  かわった  ところを  タッチしよう", None, 2),
    Work("memory_outline_1", "memory_outline_1_1", None, "せんの\nかたちを  おぼえよう",
     "せんの  かたちを  おぼえて  いなくなった  かたちを  えらぼう", None, 2),
    Work("memory_shadow_1", "memory_shadow_1_1", None, "かげの\nかたちを  おぼえよう",
     "かげの  かたちを  おぼえて  いなくなった  かげを  えらぼう", None, 2),
]

# Look-alike groups of four catalogue pictures: one kind of thing, much the same outline, yet no two of
# one outline (a panda's head is a bear's, a green apple an apple).
LOOK_ALIKES = [
    ("1", "2", "18", "37"), ("3", "16", "17", "38"), ("4", "24", "25", "41"), ("5", "26", "11", "40"),
    ("6", "7", "10", "8"), ("12", "13", "14", "15"), ("19", "22", "20", "35"), ("23", "34", "244", "36"),
    ("44", "45", "47", "48"), ("57", "64", "65", "63"), ("58", "59", "66", "70"), ("60", "61", "72", "62"),
    ("101", "102", "108", "113"), ("103", "111", "112", "115"), ("104", "105", "109", "116"), ("118", "122", "120", "131"),
    ("130", "134", "135", "152"), ("136", "137", "138", "146"), ("154", "162", "163", "168"), ("174", "232", "217", "234"),
    ("171", "206", "205", "197"), ("185", "186", "187", "213"), ("157", "158", "159", "144"), ("73", "100", "95", "82"),
]

# Outline and shadow tasks by mission: (choices, the groups a task draws from, seconds the curtain stays
# down). Two choices first; every mission draws from eight groups, so no group comes twice in it.
SHAPE_MISSIONS = [(2, 1.0), (2, 1.0), (3, 1.0), (3, 1.0), (3, 0.8), (4, 0.8), (4, 0.8), (4, 0.6), (4, 0.6), (4, 0.5)]
SHAPE_POOL = 8

# Illustration tasks by mission: the scenes (spot_the_change.SCENES, from 1) a task draws from, seven
# each, so no scene comes twice in a mission, and the seconds the curtain stays down after the swap.
ILLUSTRATION_POOL = 7
ILLUSTRATION_DELAYS = [1.0, 1.0, 1.0, 0.8, 0.8, 0.8, 0.6, 0.6, 0.5, 0.5]


def pool(mission, size, count, step):
    """size of the ids 1..count, a window moving by step each mission."""
    return sorted(((mission - 1) * step + k) % count + 1 for k in range(size))


def illustration_tasks():
    scenes = len(spot_the_change.SCENES)
    if scenes < ILLUSTRATION_POOL:
        raise SystemExit(f"{scenes} spot-the-change scenes: a mission draws {ILLUSTRATION_POOL}")
    return [{"a": t, "b": pool(m, ILLUSTRATION_POOL, scenes, 3), "c": delay}
            for m, delay in enumerate(ILLUSTRATION_DELAYS, start=1) for t in task_ids(m)]


def shape_tasks(offset):
    """offset: where the groups' window starts, so the outline and the shadow works draw differently."""
    return [{"a": t, "b": choices, "c": pool(m + offset, SHAPE_POOL, len(LOOK_ALIKES), 3), "d": duration}
            for m, (choices, duration) in enumerate(SHAPE_MISSIONS, start=1) for t in task_ids(m)]


def look_alike_rows():
    for group in LOOK_ALIKES:
        if len(set(group)) != 4:
            raise SystemExit(f"look-alike group {group}: four different pictures")
    return [{"a": n, "b": a, "c": b, "d": c, "e": d} for n, (a, b, c, d) in enumerate(LOOK_ALIKES, start=1)]


def case(text, *voices):
    return title(text, *voices)


ILLUSTRATION_KIND = {
    "kind": "MemoryIllustration1",
    "comment": "A scene to remember; under the curtain one thing changes, and the child taps it. A look-again button drops the curtain again.",
    "template": "Work/MemoryIllustration1",
    "tables": {"tasks": "WorkMemoryIllustration1Master", "patterns": "WorkSpotTheDifferenceIllustration1PatternMaster"},
    "title": {"values": [], "cases": ["memorise", "question", "memory", "look_again"]},
}
SHAPE_KIND = {
    "kind": "MemoryCurtainShape",
    "comment": "A shape of a look-alike group to remember; under the curtain it vanishes, and the child picks it among its group. "
               "look: every shape an outline line or a shadow.",
    "template": "Work/MemoryCurtainShape",
    "params": {"look": {"type": "choice", "choices": ["outline", "shadow"]}},
    "tables": {"tasks": "WorkMemoryOutline1Master", "patterns": "WorkSelectSameShadow1PatternMaster"},
    "title": {"values": [], "cases": ["memorise", "question", "memory"]},
}


def shape_row(work, name, look, word, memorise_voice, question_voice):
    return {"id": f"{work}_1_1", "name": name, "kind": "MemoryCurtainShape", "params": {"look": look},
            "tables": {"tasks": f"Master/work_{work}_1", "patterns": "Master/work_select_same_shadow_1_pattern"},
            "title": {"memorise": case(f"<style=em>{word}</style>の  <style=em>かたち</style>を  <style=em>おぼえて</style>ね", voice(memorise_voice)),
                      "question": case(f"いなくなった  <style=em>{word}</style>の  <style=em>かたち</style>を  えらんでね", voice(question_voice)),
                      "memory": case("", MEMORY_VOICE)}}


ROWS = [
    {"id": "memory_illustration_1_1", "name": "MemoryIllustration1Controller", "kind": "MemoryIllustration1",
     "tables": {"tasks": "Master/work_memory_illustration_1", "patterns": "Master/work_spot_the_difference_illustration_1_pattern"},
     "title": {"memorise": case("えを  <style=em>おぼえて</style>ね", voice("work_header/132_work_header")),
               "question": case("どこが  <style=em>かわった</style>かな？", voice("work_header_2/355_work_header_2")),
               "memory": case("", MEMORY_VOICE),
               "look_again": case("", voice("work_header_2/413_work_header_2"))}},
    shape_row("memory_outline", "MemoryOutline1Controller", "outline", "せん", "work_header_2/741_work_header_2", "work_header_2/742_work_header_2"),
    shape_row("memory_shadow", "MemoryShadow1Controller", "shadow", "かげ", "work_header_2/739_work_header_2", "work_header_2/740_work_header_2"),
]

ROWS_COMMENT = """The curtain memory works, every one a row of a kind: the illustration memory work, and the outline and the
shadow memory works as two rows of one kind (their look the parameter). The titles go by case: what to
remember, the question after the curtain, and the voices of the memory and the look-again buttons.
Written by scripts/thinking-works/memory-curtain-works.py."""


def main():
    add_voices(VOICES, replace=False)
    save(MASTER / "work_memory_illustration_1.json", {"source": SOURCE + ": the illustration memory tasks, the scenes each may show, a shorter curtain later",
                                                      "m_all": illustration_tasks()})
    save(MASTER / "work_memory_outline_1.json", {"source": SOURCE + ": the outline memory tasks, more look-alikes to choose from and a shorter curtain later",
                                                 "m_all": shape_tasks(0)})
    save(MASTER / "work_memory_shadow_1.json", {"source": SOURCE + ": the shadow memory tasks, more look-alikes to choose from and a shorter curtain later",
                                                "m_all": shape_tasks(4)})
    save(MASTER / "work_select_same_shadow_1_pattern.json", {"source": SOURCE + ": groups of four catalogue pictures of one kind that look alike",
                                                             "m_all": look_alike_rows()})
    write_kind_rows("chie_memory_curtain.json", ROWS_COMMENT, [ILLUSTRATION_KIND, SHAPE_KIND], ROWS)
    # memory-card-works.py places every memory game in its folder.
    write_work_rows(WORKS, "かたち", None, None)


if __name__ == "__main__":
    main()
