#!/usr/bin/env python3
"""Writes the picture-sentence works: their kinds and rows in Resources/Work/Rows/moji_sentence_picture_works.json,
their task tables, missions, catalogue rows, their places in the sentence_picture_* folders, the title voices and
the header voices. rows.py and parts.py write the tables the works draw from; run them first. Then:

    scripts/sentence-picture-works/works.py
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, load, MenuTitled, save, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_sentence_picture_works.json"
CATEGORY = "ひらがな"
SOURCE = "written for this project by scripts/sentence-picture-works/works.py: every row the work can draw, in every task"

FOLDERS = {
    "sentence_picture_combine": "えを  いれて\nぶんに  しよう",
    "sentence_picture_find": "えの  なかから\nみつけよう",
}

KINDS = [
    {
        "kind": "SentenceSpriteCombine1",
        "comment": "A phrase whose picture name is a row of aqua circles, one per character, over picture buttons; the child taps the "
                   "picture whose name fills it. A wrong tap reads that picture's name and is a miss; the right one writes the name in "
                   "red and reads the phrase.",
        "template": "Work/SentenceLevel5/SentenceSpriteCombine1",
        "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSentenceSpriteCombine1PatternMaster: the phrases"},
    },
    {
        "kind": "SentenceSpriteCombine2",
        "comment": "A five-word sentence whose two names hide behind aqua question marks, over picture buttons; the child taps the two "
                   "pictures in the order the sentence names them. A picture out of that order is a miss.",
        "template": "Work/SentenceLevel5/SentenceSpriteCombine2",
        "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSentenceSpriteCombine2PatternMaster: the sentences"},
    },
    {
        "kind": "SentencePart1",
        "comment": "One large picture and, on an underline, a sentence or a word; the child taps the part of the picture it tells of. "
                   "A tap elsewhere on the picture is a miss; a tap on the sentence reads it.",
        "template": "Work/SentenceLevel5/SentencePart1",
        "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSentencePart1PatternMaster: the pictures with their parts"},
        "title": {"cases": ["sentence", "word"]},
    },
    {
        "kind": "PartListenCore1",
        "comment": "A listen button over a hidden large picture; once the word or sentence has been heard to its end the picture fades "
                   "in, and the child taps the part it names. A tap elsewhere on the picture is a miss.",
        "template": "Work/SentenceLevel5/PartListenCore1",
        "params": {
            "source": {"type": "choice", "choices": ["word", "sentence"],
                       "comment": "word: the select-the-part rows, a name longer than max_sentence_length breaking at its double spaces; "
                                  "sentence: the sentence-part rows, broken at every double space"},
            "max_sentence_length": {"type": "int", "min": 1, "max": 40, "default": 8,
                                    "comment": "the longest word (in characters) shown on one line"},
        },
        "tables": {"tasks": "WorkTaskPatternMaster",
                   "patterns": "WorkWisdomSelectPart1PatternMaster (word) or WorkSentencePart1PatternMaster (sentence)"},
    },
]


def header(words):
    return header_voice(words)



TITLES = {
    "SentenceSpriteCombine1": {"text": "<style=em>○</style> に  <style=em>はいる  もの</style>を\nえの  なかから  えらんでね", "voices": [header("まるに  はいる  ものを  えの  なかから  えらんでね")]},
    # Written without a voice: the title is read by nobody.
    "SentenceSpriteCombine2": {"text": "○ に  はいる  <style=em>ものの  なまえ</style>を\nえで  <style=em>じゅんばん</style>に  えらんでね", "voices": []},
    "SentencePart1": {
        "sentence": {"text": "<style=em>ぶんしょうに  あう  もの</style>を\nえの  なかから  さがしてね", "voices": [header("ぶんしょうに  あう  ものを  えの  なかから  さがしてね")]},
        "word": {"text": "<style=em>ことばに  あう  もの</style>を\nえの  なかから  さがしてね", "voices": [header("ことばに  あう  ものを  えの  なかから  さがしてね")]},
    },
    "word": {"text": "ことばを  <style=em>きいて</style>\n<style=em>ことばに  あう  もの</style>を  えの  なかから  さがしてね",
             "voices": [header("ことばを  きいて  ことばに  あう  ものを  えの  なかから  さがしてね")]},
    "sentence": {"text": "ぶんを  <style=em>きいて</style>\n<style=em>ぶんに  あう  もの</style>を  えの  なかから  さがしてね",
                 "voices": [header("ぶんを  きいて  ぶんに  あう  ものを  えの  なかから  さがしてね")]},
}

@dataclass(frozen=True)
class PictureWork(MenuTitled):
    """A picture-sentence work, a row of a kind: the class the row is known by and its namespace, the kind and its
    parameters, the pattern table a task draws from, its title, menu folder, title voice number (None: numbered by the
    library), level, the menu's title and description, and its thumbnail label."""
    work_id: str
    name: str
    namespace: str
    kind: str
    params: dict
    table: str
    title: dict
    folder: str
    voice: int | None
    level: int
    menu_title: str
    description: str
    label: str


WORKS = [
    PictureWork("sentence_sprite_combine_1", "SentenceSpriteCombine1Controller", "MyProject.SentenceSpriteCombine.SentenceSpriteCombine1",
     "SentenceSpriteCombine1", {}, "work_sentence_sprite_combine_1_pattern", TITLES["SentenceSpriteCombine1"], "sentence_picture_combine",
     None, 2, "○に  はいる\nえを  えらぼう", "ことばに  あう  えを  えらんで  ○に  いれよう", "あかい ○○"),
    PictureWork("sentence_sprite_combine_2", "SentenceSpriteCombine2Controller", "MyProject.SentenceSpriteCombine.SentenceSpriteCombine2",
     "SentenceSpriteCombine2", {}, "work_sentence_sprite_combine_2_pattern", TITLES["SentenceSpriteCombine2"], "sentence_picture_combine",
     None, 3, "？に  はいる\nえを  じゅんばんに", "ぶんに  あう  えを  ぶんの  じゅんばんに  えらぼう", "？が ？を"),
]

PART_WORKS = [
    PictureWork("sentence_part_1", "SentencePart1Controller", "MyProject.SentencePart.SentencePart1", "SentencePart1", {},
     "work_sentence_part_1_pattern", TITLES["SentencePart1"], "sentence_picture_find", None, 2,
     "えの  なかから\nさがそう", "ぶんや  ことばに  あう  ものを  おおきな  えの  なかから  みつけよう", "どこ？"),
    PictureWork("word_part_listen_1", "WordPartListen1Controller", "MyProject.WordPartListen.WordPartListen1", "PartListenCore1",
     {"source": "word", "max_sentence_length": 8}, "work_wisdom_select_part_1_pattern", TITLES["word"], "sentence_picture_find", None, 2,
     "ことばを  きいて\nさがそう", "ことばを  きいて  その  ものを  おおきな  えの  なかから  みつけよう", "♪ どこ？"),
    PictureWork("sentence_part_listen_1", "SentencePartListen1Controller", "MyProject.SentencePartListen.SentencePartListen1", "PartListenCore1",
     {"source": "sentence"}, "work_sentence_part_1_pattern", TITLES["sentence"], "sentence_picture_find", None, 3,
     "ぶんを  きいて\nさがそう", "ぶんを  きいて  あう  ものを  おおきな  えの  なかから  みつけよう", "♪ ぶん"),
]


def thumbnail_labels():
    """The thumbnail label of each work and of each folder (read by the picture maker)."""
    return {"sentence_picture_combine": "○に え", "sentence_picture_find": "えの なか", **{w.work_id: w.label for w in WORKS + PART_WORKS}}


def task_table(work_id, ids):
    if len(ids) < 10:
        raise SystemExit(f"{work_id}: {len(ids)} rows to draw from; ten missions of five tasks want at least ten")
    return {"source": SOURCE, "m_all": [{"a": task, "b": ids} for task in range(1, 51)]}


def pattern_ids(work_id, table):
    rows = load(MASTER / f"{table}.json")["m_all"]
    # The heard-sentence work asks for sentences: the title says so, so it leaves out the bare words.
    if work_id == "sentence_part_listen_1":
        rows = [r for r in rows if r["j"] == 1]
    return [r["a"] for r in rows]


def main(works):
    rows, by_folder = [], {}
    for w in works:
        work_id = w.work_id
        save(MASTER / f"work_{work_id}_task.json", task_table(work_id, pattern_ids(work_id, w.table)))
        row = {"id": f"{work_id}_1", "name": w.name, "kind": w.kind, "comment": f"namespace {w.namespace}"}
        if w.params:
            row["params"] = w.params
        row["tables"] = {"tasks": f"Master/work_{work_id}_task", "patterns": f"Master/{w.table}"}
        row["title"] = w.title
        rows.append(row)
        by_folder.setdefault(w.folder, []).append(w.work())
    used_kinds = {r["kind"] for r in rows}
    write_kind_rows(ROWS_FILE, "The picture-sentence works of scripts/sentence-picture-works/works.py: a picture put into a sentence,\n"
                    "and the part of a large picture that a sentence, a word or a heard word tells of.",
                    [k for k in KINDS if k["kind"] in used_kinds], rows)
    for folder, folder_works in by_folder.items():
        write_work_rows(folder_works, CATEGORY, folder, FOLDERS[folder])


if __name__ == "__main__":
    main(WORKS + PART_WORKS)
