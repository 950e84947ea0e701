#!/usr/bin/env python3
"""Writes the word and kanji mazes: the word-chain patterns and tasks, the sound-word maze tasks, the kanji
direction tasks, the verb-for-picture maze's pictures and tasks, the single-kanji mazes' kanji,
categories and tasks, and the works' pattern rows, missions, catalogue rows, menu folders and title
voices. Run again after editing the lists below; rows of these works are replaced, everything else in
the tables is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-
catalogue.py`.

    scripts/maze-works/word-kanji-mazes.py

Every chain is checked against the catalogue before anything is written: each word a picture's name
(the first picture of its group), each word beginning with the kana the one before it ends with, and
enough words for a road through every cell of the largest grid. The work checks them again at load.

The action-word maze draws its grids from the shared grid table; its own grids are ids 3000-3999 there,
laid out as the picture mazes' grids are (paths whose cells touch only their road neighbours). The
manner-word maze uses the same grids.
"""
import importlib.util
import dataclasses
from dataclasses import dataclass
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, header_voice, load, save, script_module, task_ids, title, Work, write_kind_rows, write_shared_kinds, write_work_rows  # noqa: E402

WORD_FOLDER = "word_mazes"
WORD_FOLDER_TITLE = "ことばの\nめいろ"
KANJI_FOLDER = "kanji_mazes"
KANJI_FOLDER_TITLE = "かんじの\nめいろ"

WORD_WORKS = [
    Work("shiritori_maze_1", "shiritori_maze_1_1", "ShiritoriMaze1.template.json", "しりとり\nめいろ",
     "しりとりに  なるように  なぞって  ゴールまで  すすもう", 750, 3),
    Work("sentence_onomatopoeia_find_maze_1", "sentence_onomatopoeia_find_maze_1_1", "SentenceOnomatopoeiaFindMaze1.template.json",
     "おとの  ことばの\nめいろ", "えに  あう  おとや  ようすの  ことばを  じゅんばんに  なぞって  ゴールまで  すすもう", 752, 2),
    Work("verb_maze_1", "verb_maze_1_1", "VerbMaze1.template.json", "うごきの\nことば  めいろ",
     "うごきの  ことばを  なぞって  ゴールまで  すすもう", 753, 2),
    Work("sentence_onomatopoeia_maze_1", "sentence_onomatopoeia_maze_1_1", "SentenceOnomatopoeiaMaze1.template.json", "ようすの\nことば  めいろ",
     "えの  ようすに  あう  ことばを  じゅんに  なぞって  ゴールまで  すすもう", 754, 2),
    Work("sentence_verb_maze_1", "sentence_verb_maze_1_1", "PictureWordMaze1.template.json", "うごきに  あう\nことば  めいろ",
     "えの  うごきに  あう  ことばを  じゅんに  なぞって  ゴールまで  すすもう", 1100, 2),
]
# The word mazes are work rows in Resources/Work/Rows/moji_word_mazes.json, of the kind their template
# names (its controller is the kind's core): work id -> WordMaze. Works of one kind read the same tables.
WORD_ROWS_FILE = "moji_word_mazes.json"
GRIDS = "Master/work_grid_maze_1_pattern"
SOUND_WORD_TABLE = "Master/work_onomatopoeia_1_pattern"
PICTURE_WORD_TABLES = {"tasks": "WorkGridMazeMaster", "patterns": "WorkPictureWordMaze1PatternMaster",
                       "grids": "WorkGridMaze1PatternMasterTableObject, the stored grids"}
# The class name a work row is known by, where it is not its kind's controller (the verb-for-picture maze
# is the picture-word maze's one work).
KNOWN_AS = {"sentence_verb_maze_1": "SentenceVerbMaze1Controller"}


@dataclass(frozen=True)
class WordMaze:
    """A word maze's row: the tables its kind reads (what each holds), the row's tables, its title and the words of its header voice."""
    kind_tables: dict
    tables: dict
    title: str
    voice: str


KIND_COMMENTS = {"PictureWordMaze1": "A picture with a word in every cell: on the road the word fits its picture, elsewhere one that does not.",
                 "SentenceOnomatopoeiaMaze1": "A sound word's picture in every cell: on the road with its own word, elsewhere with one that does not fit it."}
WORD_ROWS = {
    "shiritori_maze_1": WordMaze({"tasks": "WorkTaskPatternMaster", "patterns": "WorkShiritoriMaze1PatternMaster"},
                         {"tasks": "Master/work_shiritori_maze_1", "patterns": "Master/work_shiritori_maze_1_pattern"},
                         "<style=em>しりとり</style>に  なるように  なぞって  <style=em>ゴール</style>まで  すすもう", "しりとりに  なるように  なぞって  ゴールまで  すすもう"),
    "sentence_onomatopoeia_find_maze_1": WordMaze({"tasks": "WorkTaskMazeMaster", "patterns": "WorkOnomatopoeia1PatternMaster"},
                                          {"tasks": "Master/work_sentence_onomatopoeia_find_maze_1", "patterns": SOUND_WORD_TABLE},
                                          "えに  あう  <style=em>おとや  ようすの  ことば</style>を\n<style=em>じゅんばん</style>に  なぞって  "
                                          "<style=em>ゴール</style>まで  すすもう", "えに  あう  おとや  ようすの  ことばを  じゅんばんに  なぞって  ゴールまで  すすもう"),
    "verb_maze_1": WordMaze({"tasks": "WorkTaskMazeMaster", "grids": "WorkGridMaze1PatternMasterTableObject, the stored grids"},
                    {"tasks": "Master/work_verb_maze_1", "grids": GRIDS},
                    "<style=em>うごきの  ことば</style>を  なぞって  <style=em>ゴール</style>まで  すすもう", "うごきの  ことばを  なぞって  ゴールまで  すすもう"),
    "sentence_onomatopoeia_maze_1": WordMaze({"tasks": "WorkTaskMazeMaster", "patterns": "WorkSentenceOnomatopoeiaMaze1PatternMaster",
                                      "sounds": "WorkOnomatopoeia1PatternMaster", "grids": "WorkGridMaze1PatternMasterTableObject, the stored grids"},
                                     {"tasks": "Master/work_sentence_onomatopoeia_maze_1", "patterns": "Master/work_sentence_onomatopoeia_maze_1_pattern",
                                      "sounds": SOUND_WORD_TABLE, "grids": GRIDS},
                                     "えの  <style=em>ようす</style>に  あう  ことばを  じゅんに  なぞって\n<style=em>ゴール</style>まで  すすもう", "えの  ようすに  あう  ことばを  じゅんに  なぞって  ゴールまで  すすもう"),
    "sentence_verb_maze_1": WordMaze(PICTURE_WORD_TABLES,
                             {"tasks": "Master/work_sentence_verb_maze_1", "patterns": "Master/work_sentence_verb_maze_1_pattern", "grids": GRIDS},
                             "えの  <style=em>うごき</style>に  あう  ことばを  じゅんに  なぞって\n<style=em>ゴール</style>まで  すすもう", "えの  うごきに  あう  ことばを  じゅんに  なぞって  ゴールまで  すすもう"),
}


def word_kind_rows():
    kinds, rows = {}, []
    for w in WORD_WORKS:
        work_id, pattern_id = w.work_id, w.pattern_id
        kind = w.template[:-len(".template.json")]
        maze = WORD_ROWS[work_id]
        tables = maze.kind_tables
        declared = {"kind": kind, **({"comment": KIND_COMMENTS[kind]} if kind in KIND_COMMENTS else {}), "template": f"Work/{kind}",
                    "tables": tables}
        if kinds.setdefault(kind, declared) != declared:
            raise ValueError(f"{work_id}: kind {kind} declared with other tables by an earlier work")
        rows.append({"id": pattern_id, "name": KNOWN_AS.get(work_id, f"{kind}Controller"), "kind": kind, "tables": maze.tables,
                     "title": title(maze.title, header_voice(maze.voice))})
    return list(kinds.values()), rows


# The kanji grid mazes are work rows on the grid maze frame, one kind per screen (template and controller),
# which reads the row's "tasks", "patterns" and "grids": work id -> GridMaze. The scripts of the other kanji grid mazes write theirs through
# write_kanji_grid_rows as well, each to a file of its own with its screens' kinds. The one kind they once
# shared, which named the screen by a parameter, is taken off the shared kinds file.
RETIRED_GRID_KIND = "KanjiGridMaze"
KANJI_GRID_SCREENS = ["KanjiAnyMaze1", "KanjiReadMaze1", "KanjiCategoryMaze1", "KanjiMistakeMaze1",  # this script
                      "KanjiOkuriganaMaze1", "KanjiWordReadMaze1",  # kanji-word-mazes.py
                      "KanjiSpriteMaze1", "KanjiWordEmptyMaze1", "KanjiWordFindMaze1"]  # kanji-picture-mazes.py
KANJI_ROWS_FILE = "moji_kanji_mazes.json"


@dataclass(frozen=True)
class GridMaze:
    """A kanji grid maze's row: its title, the title's header voice, its pattern table and the values the core fills in."""
    title: str
    voice: str
    patterns: str
    values: tuple = ()


KANJI_GRID_ROWS = {
    "kanji_any_maze_1": GridMaze("<style=em>かんじ</style>を  なぞって  <style=em>ゴール</style>まで  すすもう", header_voice("かんじを  なぞって  ゴールまで  すすもう"),
                         "work_kanji_any_maze_1_pattern"),
    "kanji_read_maze_1": GridMaze("<style=em>よみかた</style>が  ただしい  かんじを  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("よみかたが  ただしい  かんじを  なぞって  ゴールまで  すすもう"),
                          "work_kanji_read_maze_1_pattern"),
    "kanji_category_maze_1": GridMaze("{category|em}を  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("を  なぞって  ゴールまで  すすもう", take=3), "work_kanji_category_1_pattern",
                              ("category",)),
    "kanji_mistake_maze_1": GridMaze("ただしい  <style=em>かんじの  ことば</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう", header_voice("ただしい  かんじの  ことばを  なぞって  ゴールまで  すすもう"),
                             "work_kanji_mistake_maze_1_pattern"),
}


# The way maze in kanji is the kind of its own row too: the shared arrow core reads its own tables.
KANJI_ARROW_KIND = {"kind": "KanjiMaze1", "comment": "The arrow maze core with each way written as its kanji.", "template": "Work/KanjiMaze1"}
KANJI_ARROW_ROW = {"id": "kanji_maze_1_1", "name": "KanjiMaze1Controller", "kind": "KanjiMaze1",
                   "title": title("<style=em>かんじ</style>が  あらわす  <style=em>ほうこう</style>に  すすんで\nゴールを  めざそう", header_voice("かんじが  あらわす  ほうこうに  すすんで  ゴールを  めざそう"))}


def kanji_grid_kind(maze, values):
    """The kind of a kanji grid maze screen; values: those its rows' titles show."""
    return {"kind": maze, "comment": "A kanji grid maze on the grid maze frame.", "template": f"Work/{maze}",
            "tables": {"tasks": "the task rows", "patterns": "the pattern rows",
                       "grids": "WorkGridMaze1PatternMasterTableObject, the stored grids"},
            "title": {"values": values}}


def write_kanji_grid_rows(file, script, works, rows, others=((), ())):
    """works: the family's Work records; rows: work id -> GridMaze;
    others: kinds and rows of the file's works that are no grid mazes."""
    out, kinds = [], {}
    for w in works:
        work_id, pattern_id = w.work_id, w.pattern_id
        if work_id not in rows:
            continue
        maze = w.template[:-len(".template.json")]
        if maze not in KANJI_GRID_SCREENS:
            raise SystemExit(f"{work_id}: {maze} is no kanji grid maze screen")
        grid = rows[work_id]
        voices = [f"{{{v}}}" for v in grid.values] + [grid.voice]
        kinds.setdefault(maze, kanji_grid_kind(maze, list(grid.values)))
        out.append({"id": pattern_id, "name": f"{maze}Controller", "kind": maze,
                    "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/{grid.patterns}", "grids": GRIDS},
                    "title": {"text": grid.title, "voices": voices}})
    write_shared_kinds([], retired={RETIRED_GRID_KIND})
    write_kind_rows(file, f"The kanji grid mazes written by {script}: rows of one kind per maze screen,\n"
                    "each maze's controller reads the row's tables and title.", list(others[0]) + list(kinds.values()), out + list(others[1]))


def kanji_works_as_rows(works, rows):
    """The Work records for write_work_rows: a work that is a row has no template there."""
    return [dataclasses.replace(w, template=None) if w.work_id in rows else w for w in works]


KANJI_WORKS = [
    Work("kanji_maze_1", "kanji_maze_1_1", "KanjiMaze1.template.json", "ほうこうの\nかんじ  めいろ",
     "かんじが  あらわす  ほうこうに  すすんで  ゴールを  めざそう", 751, 3),
    Work("kanji_any_maze_1", "kanji_any_maze_1_1", "KanjiAnyMaze1.template.json", "かんじを\nなぞる  めいろ",
     "かんじを  なぞって  ゴールまで  すすもう", 1101, 3),
    Work("kanji_read_maze_1", "kanji_read_maze_1_1", "KanjiReadMaze1.template.json", "よみかたの\nかんじ  めいろ",
     "よみかたが  ただしい  かんじを  なぞって  ゴールまで  すすもう", 1102, 3),
    Work("kanji_category_maze_1", "kanji_category_maze_1_1", "KanjiCategoryMaze1.template.json", "なかまの\nかんじ  めいろ",
     "おなじ  なかまの  かんじを  なぞって  ゴールまで  すすもう", 1103, 3),
    Work("kanji_mistake_maze_1", "kanji_mistake_maze_1_1", "KanjiMistakeMaze1.template.json", "ただしい\nかんじの  めいろ",
     "ただしい  かんじの  ことばを  なぞって  ゴールまで  すすもう", 1104, 3),
]

# Word chains of catalogue pictures, twelve words each: enough for a road through every cell of 4 x 3.
CHAINS = [
    "にわとり りす すなどけい いか かい いのしし しか かさ さくら らっこ こうもり りんご",
    "おせんべい いなほ ほうき きうい いす すいか かに にんにく くつした たいこ こあら らくだ",
    "ぷれぜんと とまと とらっく くじゃく くも もみじ じゃがいも もも もみのき きつね ねこ こおろぎ",
    "かさ さい いもむし しか かば ばす すなどけい いるか かたつむり りんご ごりら らっぱ",
    "あり りす すいか かめ めだまやき きうい いちご ごりら らっこ こあら らっぱ ぱんだ",
    "はーと とまと とらっく くじゃく くも もも もみじ じゃがいも もみのき きつね ねずみ みみず",
    "はち ちょう うでどけい いるか かい いか かに にじ じしゃく くつした たこ ここなっつ",
    "おすし しか かめら らっこ こうもり りす すいか かんむり りんご ごりら らっぱ ぱずる",
    "ひこうき きうい いす すなどけい いるか かい いなほ ほうき きつね ねこ こあら らんどせる",
    "てぶくろ ろけっと とまと とらっく くじゃく くも もも もみじ じしゃく くつした たこ ここなっつ",
]
# The word-chain grid of each mission: small grids first.
WORD_MISSION_SIZES = [(3, 2), (3, 2), (3, 2), (3, 3), (3, 3), (3, 3), (4, 3), (4, 3), (4, 3), (4, 3)]

# The sound words a task of the sound-word maze may ask (rows of work_onomatopoeia_1_pattern): words of
# four kana in the first five missions, all of them after. The grid is 3 wide and 2 or 3 high, so only
# words of 3 to 9 kana have a road of their length.
SOUND_WORDS = "work_onomatopoeia_1_pattern.json"
SOUND_WORD_EARLY_MISSIONS = 5

# Kanji direction tasks by mission: the widths and heights a task draws from and the board's scale (as
# large as the tallest grid of the row allows under the header, so the kanji stay easy to read).
KANJI_MISSIONS = [([3], [2], 0.9), ([3, 4], [2], 0.9), ([4], [2], 0.9), ([3, 4], [3], 0.75), ([4], [3], 0.75),
                  ([4, 5], [3], 0.75), ([5], [3], 0.75), ([4, 5], [4], 0.6), ([5], [4], 0.6), ([5, 6], [4], 0.6)]


# Action-word maze: its grids per size in the shared grid table, and the size of missions 1 to 10. Every
# action word (rows of work_verb_pattern) may stand on the road; the longest road must not outrun them.
GRID_IDS = range(3000, 4000)
VERB_GRID_SIZES = {(3, 2): 4, (3, 3): 6, (4, 3): 8}
VERB_MISSION_SIZES = [(3, 2), (3, 2), (3, 2), (3, 3), (3, 3), (3, 3), (4, 3), (4, 3), (4, 3), (4, 3)]


def table(rows, source):
    return {"source": f"written for this project by scripts/maze-works/word-kanji-mazes.py: {source}", "m_all": rows}


def catalogue_names():
    first = {}
    for r in load(MASTER / "common_sprite.json")["m_all"]:
        first.setdefault(r["b"], r)
    return {r["c"] for r in first.values()}


def check_chains():
    names = catalogue_names()
    most = max(c * r for c, r in WORD_MISSION_SIZES)
    for chain in CHAINS:
        words = chain.split()
        if len(words) < most:
            raise ValueError(f"{chain}: {len(words)} words for a road through {most} cells")
        for before, word in zip([None] + words, words):
            if word not in names:
                raise ValueError(f"{chain}: no catalogue picture is named {word}")
            if before and before[-1] != word[0]:
                raise ValueError(f"{chain}: {before} does not chain to {word}")


def word_rows():
    patterns, tasks = [], []
    sizes = sorted(set(WORD_MISSION_SIZES))
    for size in sizes:
        for chain in CHAINS:
            patterns.append({"a": len(patterns) + 1, "b": size[0], "c": size[1], "d": chain.split()})
    for mission, size in enumerate(WORD_MISSION_SIZES, start=1):
        ids = [p["a"] for p in patterns if (p["b"], p["c"]) == size]
        tasks += [{"a": task_id, "b": ids} for task_id in task_ids(mission)]
    return (table(patterns, "word chains of catalogue pictures, one row per chain and grid size"),
            table(tasks, "the word-chain tasks, larger grids mission by mission"))


def sound_word_rows():
    words = load(MASTER / SOUND_WORDS)["m_all"]
    for w in words:
        if not 3 <= len(w["c"]) <= 9:
            raise ValueError(f"sound word {w['a']} {w['c']}: {len(w['c'])} kana, no road of 3 to 9 cells")
    short = [w["a"] for w in words if len(w["c"]) == 4]
    every = [w["a"] for w in words]
    rows = []
    for mission in range(1, 11):
        ids = short if mission <= SOUND_WORD_EARLY_MISSIONS else every
        rows += [{"a": task_id, "b": 3, "c": 3, "d": ids} for task_id in task_ids(mission)]
    return table(rows, "the sound-word maze tasks: words of four kana first, then every word")


def kanji_rows():
    rows = []
    for mission, (columns, heights, scale) in enumerate(KANJI_MISSIONS, start=1):
        rows += [{"a": task_id, "b": columns, "c": heights, "d": scale} for task_id in task_ids(mission)]
    return table(rows, "the kanji direction maze tasks, larger grids mission by mission")


def grid_paths():
    # The picture mazes' path finder, so both families' grids follow one rule.
    return script_module(Path(__file__).resolve().parent / "picture-mazes.py").paths


def verb_grid_rows():
    paths, rng = grid_paths(), random.Random(753)
    rows, next_id = [], GRID_IDS.start
    for (column, row), count in VERB_GRID_SIZES.items():
        # Long roads first, so most of the grid is words to read; drawn apart from the picture mazes' grids.
        found = sorted(paths(column, row), key=lambda p: (-len(p), p))[:count * 3]
        rng.shuffle(found)
        for path in sorted(found[:count], key=lambda p: -len(p)):
            grid = [0] * (column * row)
            for n, (c, r) in enumerate(path, start=1):
                grid[r * column + c] = n
            rows.append({"a": next_id, "b": column, "c": row, "d": path[0][1] * column + path[0][0],
                         "e": path[-1][1] * column + path[-1][0], "f": grid})
            next_id += 1
    assert next_id <= GRID_IDS.stop
    return rows


def verb_rows(grid_rows):
    verbs = [v["a"] for v in load(MASTER / "work_verb_pattern.json")["m_all"]]
    longest = max(sum(1 for n in g["f"] if n) for g in grid_rows)
    if len(verbs) < longest:
        raise ValueError(f"{len(verbs)} action words for a road of {longest}")
    rows = []
    for mission, (column, row) in enumerate(VERB_MISSION_SIZES, start=1):
        rows += [{"a": task_id, "b": column, "c": row, "d": verbs} for task_id in task_ids(mission)]
    return table(rows, "the action-word maze tasks, every action word, larger grids mission by mission")


# The manner-word maze's words: animal calls and the sounds of weather and things. A picture's wrong
# words are those of the other kind, so none of them can fit it; the shared table's other words mix the
# two (an animal's gait, a thing's sound), where a wrong word could fit (a frog does hop ぴょんぴょん).
MANNER_WORDS = "わんわん にゃあにゃあ もうもう ぶうぶう ぴよぴよ けろけろ めえめえ ざあざあ きらきら どんどん ちくたく びゅうびゅう".split()


def manner_words():
    rows = {w["c"]: w for w in load(MASTER / SOUND_WORDS)["m_all"]}
    missing = [w for w in MANNER_WORDS if w not in rows]
    if missing:
        raise ValueError(f"manner-word maze: {' '.join(missing)} not in {SOUND_WORDS}")
    words = [rows[w] for w in MANNER_WORDS]
    if len({w["f"] for w in words}) < 2:
        raise ValueError("manner-word maze: its words are all of one kind of sound, none has a wrong word")
    return words


def manner_rows():
    # Every cell shows a different picture: the largest grid needs one per cell, and every task lists them all.
    words = manner_words()
    cells = max(c * r for c, r in VERB_MISSION_SIZES)
    if len(words) < cells:
        raise ValueError(f"{len(words)} sound words for {cells} cells")
    patterns = [{"a": n, "b": w["a"], "c": [o["c"] for o in words if o["f"] != w["f"]]} for n, w in enumerate(words, start=1)]
    ids = [p["a"] for p in patterns]
    tasks = [{**t, "d": ids} for t in picture_word_tasks()]
    return (table(patterns, "the manner-word maze rows: a sound word's row (its picture and fitting word) and the words of the other kind of sound"),
            table(tasks, "the manner-word maze tasks on the action-word maze's grids, every row, larger grids mission by mission"))


def picture_word(pattern_id, sprite, word, wrong, voice):
    """A picture-word maze row: the picture (its path Sprites/<directory>/<file>.png), the word that fits
    it, words that do not, and the voice that speaks the fitting word."""
    directory, file = sprite[len("Sprites/"):-len(".png")].rsplit("/", 1)
    return {"a": pattern_id, "b": directory, "c": file, "d": word, "e": wrong, "f": voice}


def picture_word_tasks():
    # Every picture of the pattern table may stand in a cell.
    rows = []
    for mission, (column, row) in enumerate(VERB_MISSION_SIZES, start=1):
        rows += [{"a": task_id, "b": column, "c": row} for task_id in task_ids(mission)]
    return rows


# Verbs of the action pictures that could be taken for one another; never a wrong verb of each other.
NEAR_VERBS = [{"たべる", "のむ"}, {"あらう", "みがく"}]


def sentence_verb_rows():
    # One row per action picture: its verb, the verbs its action row names as wrong (less near ones), its voice.
    verbs = load(MASTER / "work_verb_pattern.json")["m_all"]
    text = {v["a"]: v["c"] for v in verbs}
    cells = max(c * r for c, r in VERB_MISSION_SIZES)
    if len(verbs) < cells:
        raise ValueError(f"{len(verbs)} action pictures for {cells} cells")
    patterns = []
    for v in verbs:
        wrong = [text[i] for i in v["g"] + v["h"] if text[i] != v["c"] and {text[i], v["c"]} not in NEAR_VERBS]
        if not wrong:
            raise ValueError(f"action {v['a']} {v['c']}: no verb that does not fit")
        patterns.append(picture_word(v["a"], v["a2"], v["c"], list(dict.fromkeys(wrong)), v["i"]))
    return (table(patterns, "the verb-for-picture maze pictures: each action picture's verb and verbs that do not fit it"),
            table(picture_word_tasks(), "the verb-for-picture maze tasks on the action-word maze's grids, larger grids mission by mission"))


# Single-kanji mazes: the kanji of the voice table (one reading each) in groups of eight in table order;
# mission m asks groups m and m + 1, so every task has more kanji than the largest grid has cells.
KANJI_GROUP = 8
# Readings a kanji also has (beside the one the voice table speaks): never offered as a wrong reading.
ALSO_READS = {
    "一": "いつ ひと", "右": "う ゆう", "雨": "あま う", "円": "まる", "音": "おん いん ね", "下": "しも さ くだ お げ か",
    "火": "か ほ", "花": "か", "学": "まな", "気": "け", "九": "く ここの", "休": "やす", "玉": "ぎょく", "金": "かね こん かな",
    "空": "くう あ から", "月": "げつ がつ", "犬": "けん", "見": "み", "五": "いつ", "口": "こう く", "左": "さ", "三": "み みっ",
    "山": "さん", "子": "し す", "四": "し よ", "糸": "し", "耳": "じ", "七": "しち", "車": "しゃ", "手": "しゅ", "十": "とお じっ と",
    "出": "で だ すい", "女": "じょ にょ め", "小": "ちい こ お", "上": "じょう うわ かみ あ のぼ", "森": "しん", "人": "じん にん",
    "水": "すい", "正": "しょう ただ まさ", "生": "しょう い う は なま き", "青": "せい しょう", "夕": "せき",
    "石": "せき しゃく こく", "赤": "せき しゃく", "千": "ち", "川": "せん", "先": "さき", "早": "はや さっ", "草": "そう",
    "足": "そく た", "村": "そん", "大": "おお たい", "男": "だん なん", "竹": "ちく", "中": "ちゅう", "虫": "ちゅう",
    "町": "ちょう", "天": "あま あめ", "田": "でん", "土": "ど と", "二": "ふた", "日": "にち じつ か", "入": "い はい",
    "年": "とし", "白": "はく びゃく しら", "八": "や よう", "文": "もん ふみ", "木": "もく ぼく こ", "本": "もと",
    "名": "めい みょう", "目": "もく", "立": "た りゅう", "力": "りょく りき", "林": "りん",
}
KANJI_WRONG_READINGS = 4


def single_kanji_rows():
    voices = load(MASTER / "kanji_voice.json")["m_all"]
    kanjis = [v["a"] for v in voices]
    if len(kanjis) % KANJI_GROUP or len(kanjis) // KANJI_GROUP < 2:
        raise ValueError(f"{len(kanjis)} kanji do not make groups of {KANJI_GROUP}")
    groups = [kanjis[i:i + KANJI_GROUP] for i in range(0, len(kanjis), KANJI_GROUP)]
    cells = max(c * r for c, r in VERB_MISSION_SIZES)
    if 2 * KANJI_GROUP < cells:
        raise ValueError(f"{2 * KANJI_GROUP} kanji a task for {cells} cells")
    any_rows = [{"a": n, "b": v["a"], "c": v["b"]} for n, v in enumerate(voices, start=1)]
    rng = random.Random(1102)
    read_rows = []
    for n, v in enumerate(voices, start=1):
        own = {v["b"], *ALSO_READS.get(v["a"], "").split()}
        others = sorted({o["b"] for o in voices} - own)
        read_rows.append({"a": n, "b": v["a"], "c": v["b"], "d": rng.sample(others, KANJI_WRONG_READINGS)})
    tasks = []
    for mission, (column, row) in enumerate(VERB_MISSION_SIZES, start=1):
        asked = groups[(mission - 1) % len(groups)] + groups[mission % len(groups)]
        tasks += [{"a": task_id, "b": column, "c": row, "d": asked} for task_id in task_ids(mission)]
    return (table(any_rows, "the kanji maze's kanji: each kanji of kanji_voice with the reading its voice speaks"),
            table(read_rows, "the kanji reading maze's kanji: each kanji of kanji_voice, its reading and readings of other kanji it never has"),
            table(tasks, "the single-kanji maze tasks: two groups of eight kanji each, larger grids mission by mission"))


# Kanji categories of the category maze (name, its kanji, other kanji; its header voice says the name): the
# other kanji belong plainly to none of the category's kind.
KANJI_CATEGORIES = [
    ("かずの  かんじ", "一二三四五六七八九十百千", "山川田口目耳手足花犬車石竹虫貝"),
    ("からだの  かんじ", "口目耳手足", "一二三山川田花犬車石竹虫空雨"),
    ("しぜんの  かんじ", "山川森林空雨天石土田花草竹", "一二三四五口目耳手足人男女子"),
    ("ひとの  かんじ", "人男女子王", "山川田花犬車石竹虫貝空雨一二"),
]


def kanji_category_rows():
    voiced = {v["a"] for v in load(MASTER / "kanji_voice.json")["m_all"]}
    rows = []
    ids = list(range(1, len(KANJI_CATEGORIES) + 1))
    for n, (name, kanjis, others) in zip(ids, KANJI_CATEGORIES):
        for k in kanjis + others:
            if k not in voiced:
                raise ValueError(f"{name}: no voice reads {k}")
        if set(kanjis) & set(others):
            raise ValueError(f"{name}: {set(kanjis) & set(others)} both in and out of the category")
        rows.append({"a": n, "b": name, "c": header_voice(name), "d": kanjis, "e": others, "f": [i for i in ids if i != n]})
    tasks = []
    for mission, (column, row) in enumerate(VERB_MISSION_SIZES, start=1):
        tasks += [{"a": task_id, "b": column, "c": row, "d": ids} for task_id in task_ids(mission)]
    return (table(rows, "kanji categories of the first school year's kanji, each with kanji of no category of its kind"),
            table(tasks, "the kanji category maze tasks: every category, larger grids mission by mission"))


# Miswritten-kanji maze: words of the kanji word table, the kanji that is miswritten off the road and kanji
# that look or sound like it but are wrong in that word. Mission m asks groups m and m + 1 of eight words.
MISTAKE_WORDS = [
    ("右手", "右", "石若"), ("左手", "左", "在友"), ("雨", "雨", "両雪"), ("花火", "花", "化芽"), ("学校", "学", "字覚"),
    ("天気", "気", "汽記"), ("休み", "休", "体木"), ("お金", "金", "全今"), ("空", "空", "究穴"), ("見る", "見", "貝目"),
    ("子ども", "子", "了予"), ("耳", "耳", "取聞"), ("車", "車", "東軍"), ("出る", "出", "山世"), ("女の子", "女", "安好"),
    ("男の子", "男", "田思"), ("小さい", "小", "少水"), ("大きい", "大", "犬太"), ("森", "森", "林茶"), ("水", "水", "氷永"),
    ("先生", "生", "牛主"), ("夕日", "日", "目白"), ("石", "石", "右岩"), ("早い", "早", "草昼"), ("足", "足", "走是"),
    ("村", "村", "林材"), ("虫", "虫", "中史"), ("田んぼ", "田", "由甲"), ("土", "土", "士上"), ("入る", "入", "人八"),
    ("一年生", "年", "午牛"), ("本", "本", "木末"), ("名まえ", "名", "各多"), ("目", "目", "日自"), ("立つ", "立", "位泣"),
    ("力", "力", "刀九"), ("玉", "玉", "王主"), ("王さま", "王", "玉主"), ("犬", "犬", "大太"), ("白", "白", "百日"),
    ("貝", "貝", "見具"), ("口", "口", "日田"), ("千", "千", "干午"), ("百円", "百", "白日"), ("音", "音", "章意"),
    ("青", "青", "晴清"), ("草", "草", "早章"), ("糸", "糸", "系米"),
]
MISTAKE_GROUP = 8


def kanji_mistake_rows():
    words = {w["a"]: w for w in load(MASTER / "kanji_word.json")["m_all"]}
    if len(MISTAKE_WORDS) % MISTAKE_GROUP:
        raise ValueError(f"{len(MISTAKE_WORDS)} words do not make groups of {MISTAKE_GROUP}")
    if 2 * MISTAKE_GROUP < max(c * r for c, r in VERB_MISSION_SIZES):
        raise ValueError(f"{2 * MISTAKE_GROUP} words a task for the largest grid")
    patterns = []
    for word, kanji, wrong in MISTAKE_WORDS:
        if word not in words:
            raise ValueError(f"{word}: not a word of kanji_word")
        if kanji not in [p["a1"] for p in words[word]["c1"]]:
            raise ValueError(f"{word}: has no kanji {kanji}")
        if kanji in wrong:
            raise ValueError(f"{word}: {kanji} listed as its own wrong kanji")
        patterns.append({"a": word, "b": kanji, "c": list(wrong)})
    names = [w[0] for w in MISTAKE_WORDS]
    groups = [names[i:i + MISTAKE_GROUP] for i in range(0, len(names), MISTAKE_GROUP)]
    tasks = []
    for mission, (column, row) in enumerate(VERB_MISSION_SIZES, start=1):
        asked = groups[(mission - 1) % len(groups)] + groups[mission % len(groups)]
        tasks += [{"a": task_id, "b": column, "c": row, "d": asked} for task_id in task_ids(mission)]
    return (table(patterns, "the miswritten-kanji maze words: a word, its kanji and kanji that look or sound like it"),
            table(tasks, "the miswritten-kanji maze tasks: two groups of eight words each, larger grids mission by mission"))


def main():
    check_chains()
    patterns, tasks = word_rows()
    save(MASTER / "work_shiritori_maze_1_pattern.json", patterns)
    save(MASTER / "work_shiritori_maze_1.json", tasks)
    save(MASTER / "work_sentence_onomatopoeia_find_maze_1.json", sound_word_rows())
    grids = load(MASTER / "work_grid_maze_1_pattern.json")
    mine = verb_grid_rows()
    grids["m_all"] = [r for r in grids["m_all"] if r["a"] not in GRID_IDS] + mine
    save(MASTER / "work_grid_maze_1_pattern.json", grids)
    save(MASTER / "work_verb_maze_1.json", verb_rows(mine))
    manner_patterns, manner_tasks = manner_rows()
    save(MASTER / "work_sentence_onomatopoeia_maze_1_pattern.json", manner_patterns)
    save(MASTER / "work_sentence_onomatopoeia_maze_1.json", manner_tasks)
    verb_patterns, verb_tasks = sentence_verb_rows()
    save(MASTER / "work_sentence_verb_maze_1_pattern.json", verb_patterns)
    save(MASTER / "work_sentence_verb_maze_1.json", verb_tasks)
    kinds, rows = word_kind_rows()
    write_kind_rows(WORD_ROWS_FILE, "The word mazes of the folder word_mazes, written by scripts/maze-works/word-kanji-mazes.py: each maze is\n"
                    "a kind of its own (its controller reads the row's tables and title).", kinds, rows)
    write_work_rows([dataclasses.replace(w, template=None) for w in WORD_WORKS], "ひらがな", WORD_FOLDER, WORD_FOLDER_TITLE)
    save(MASTER / "work_kanji_maze_1.json", kanji_rows())
    any_patterns, read_patterns, kanji_tasks = single_kanji_rows()
    save(MASTER / "work_kanji_any_maze_1_pattern.json", any_patterns)
    save(MASTER / "work_kanji_read_maze_1_pattern.json", read_patterns)
    save(MASTER / "work_kanji_any_maze_1.json", kanji_tasks)
    save(MASTER / "work_kanji_read_maze_1.json", kanji_tasks)
    categories, category_tasks = kanji_category_rows()
    save(MASTER / "work_kanji_category_1_pattern.json", categories)
    save(MASTER / "work_kanji_category_maze_1.json", category_tasks)
    mistake_patterns, mistake_tasks = kanji_mistake_rows()
    save(MASTER / "work_kanji_mistake_maze_1_pattern.json", mistake_patterns)
    save(MASTER / "work_kanji_mistake_maze_1.json", mistake_tasks)
    write_kanji_grid_rows(KANJI_ROWS_FILE, "scripts/maze-works/word-kanji-mazes.py", KANJI_WORKS, KANJI_GRID_ROWS,
                          ([KANJI_ARROW_KIND], [KANJI_ARROW_ROW]))
    write_work_rows(kanji_works_as_rows(KANJI_WORKS, {**KANJI_GRID_ROWS, "kanji_maze_1": None}), "かんじ", KANJI_FOLDER, KANJI_FOLDER_TITLE,
                    shared_folder=True)


if __name__ == "__main__":
    main()
