#!/usr/bin/env python3
"""Writes the movement-word works Verb1 to Verb5: their kinds and rows in Resources/Work/Rows/moji_verb_works.json,
each work's task table (Resources/Master/work_verb_<n>_task.json, rows of WorkVerb2Master: every task may
draw every verb of the verb table that the work can show), missions, catalogue rows, the folder and the
voices. The verb table (work_verb_pattern) is read, never written. Rows of these works are replaced,
everything else is kept. Then:

    scripts/verb-works/verb.py
    build/master_content_build Resources
    scripts/picture-maker/make-catalogue.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, KindWork, load, save, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_verb_works.json"
CATEGORY = "ひらがな"
FOLDER = "verb_word"
FOLDER_TITLE = "うごきの\nことばで  あそぼう"
TASKS = "WorkVerb2Master, the verbs each task draws from"


def plain(text):
    return text.replace("<style=em>", "").replace("</style>", "").replace("\n", "  ").replace("○ ", "まる").replace("○", "まる")


# The 46 plain hiragana: Verb1 hides only these (a voiced or small kana and ー have no kana row).
PLAIN_HIRAGANA = set("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん")

TITLES = {
    "Verb1": {"text": "○ に  <style=em>はいる</style>  ひらがなを  かいてね", "voices": [header_voice("まるに  はいる  ひらがなを  かいてね", "work_header")]},
    "Verb2": {"text": "<style=em>うごきの  ことば</style>を  えらんでね", "voices": [header_voice("うごきの  ことばを  えらんでね")]},
    "Verb3": {"text": "ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね",
              "voices": [header_voice("ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね", "work_header")]},
    "Verb4": {"text": "ひらがなを  うごかして\n<style=em>うごきの  ことば</style>を  つくってね", "voices": [header_voice("ひらがなを  うごかして  うごきの  ことばを  つくってね")]},
    "Verb5": {"text": "<style=em>うごきの  ことば</style>に  あう  ひらがなを  <style=em>うごかしてね</style>",
              "voices": [header_voice("うごきの  ことばに  あう  ひらがなを  うごかしてね")]},
}

COMMENTS = {
    "Verb1": "The picture of an action and its verb with one plain hiragana as an aqua circle, written on the canvas, which tells it "
             "from the two other kana of its row.",
    "Verb2": "Two picture panels, a verb and a catalogue thing whose name is as long; the child taps the movement word.",
    "Verb3": "Verb pictures and verb words joined by lines: one picture and two words (a wrong verb) on tasks 1 to 4, two pairs on "
             "the fifth task.",
    "Verb4": "Every character slot of the verb blank; the child drags the shuffled cards of its characters into them.",
    "Verb5": "One character slot of the verb blank; of two cards (its character and another plain hiragana) the right one is dragged in.",
}

# Each a row of its own kind (the screen, template Work/<kind>).
WORKS = [
    KindWork("verb_1", "Verb1", "うごきの  ことばの\nひらがなを  かこう", "えを  みて  うごきの  ことばの  まるに  はいる  ひらがなを  かこう", None, 3),
    KindWork("verb_2", "Verb2", "うごきの  ことばは\nどっちかな", "ふたつの  えの  うち  うごきを  あらわす  ことばの  ほうを  えらぼう", None, 1),
    KindWork("verb_3", "Verb3", "うごきの  えと\nことばを  せんで  つなごう", "うごきの  えと  その  ことばを  てんと  てんで  つなごう", None, 2),
    KindWork("verb_4", "Verb4", "ひらがなを  ならべて\nうごきの  ことばを  つくろう", "えを  みて  ひらがなの  カードを  ならべて  うごきの  ことばを  つくろう", None, 2),
    KindWork("verb_5", "Verb5", "うごきの  ことばに\nはいる  ひらがなを  いれよう", "えを  みて  うごきの  ことばに  たりない  ひらがなの  カードを  いれよう", None, 1),
]

THUMBNAIL_LABELS = {"verb_word": "うごく", "verb_1": "た○る", "verb_2": "どっち？", "verb_3": "え ― よむ", "verb_4": "る べ た", "verb_5": "の○"}


def thumbnail_labels():
    """The thumbnail label of each work and of the folder (read by the picture maker)."""
    return THUMBNAIL_LABELS


def shown_verbs(kind, verbs, catalogue):
    """The verb ids a work can show: Verb1 needs a plain hiragana to hide, Verb2 a catalogue thing whose
    name is as long, Verb3 a wrong verb of another text, Verb4 a word whose cards can be shuffled."""
    ids = []
    lengths = {len(r["c"]) for r in catalogue if r.get("h", -1) != -1 and r.get("j")}
    by_id = {v["a"]: v for v in verbs}
    # The table names some verbs twice (ごはんを たべる is 1 and 150): the first stands for the word, so a
    # mission never shows a verb twice.
    seen = set()
    for v in verbs:
        word = v["c"]
        if word in seen:
            continue
        if kind == "Verb1" and not any(c in PLAIN_HIRAGANA for c in word):
            continue
        if kind == "Verb2" and len(word) not in lengths:
            continue
        if kind == "Verb3" and not any(w in by_id and by_id[w]["c"] != word for w in v["g"]):
            continue
        if kind == "Verb4" and len(word) > 2 and len(set(word)) == 1:
            continue
        seen.add(word)
        ids.append(v["a"])
    if len(ids) < 5:
        raise SystemExit(f"{kind}: only {len(ids)} verbs can be shown, fewer than the tasks of a mission")
    return ids


def task_table(work_id, ids):
    return {"source": f"written for this project: the verbs a task of {work_id} draws from, every verb the work can show",
            "m_all": [{"a": task, "b": ids} for task in range(1, 51)]}


def check_titles():
    taken = {r["b"] for r in load(MASTER / "work.json")["m_all"] if r["a"] not in {w.work_id for w in WORKS}}
    for w in WORKS:
        if w.title in taken:
            raise SystemExit(f"{w.work_id}: the title {w.title!r} is another work's")
    folders = {r["b"] for r in load(MASTER / "work_folder.json")["m_all"] if r["a"] != FOLDER}
    if FOLDER_TITLE in folders:
        raise SystemExit(f"{FOLDER}: the title {FOLDER_TITLE!r} is another folder's")


def main():
    check_titles()
    verbs = load(MASTER / "work_verb_pattern.json")["m_all"]
    catalogue = load(MASTER / "common_sprite.json")["m_all"]
    kinds, rows = [], []
    for w in WORKS:
        work_id, kind = w.work_id, w.kind
        table = f"work_{work_id}_task"
        save(MASTER / f"{table}.json", task_table(work_id, shown_verbs(kind, verbs, catalogue)))
        kinds.append({"kind": kind, "comment": COMMENTS[kind], "template": f"Work/{kind}", "tables": {"tasks": TASKS},
                      "title": {"default": TITLES[kind]}})
        rows.append({"id": f"{work_id}_1", "name": f"{kind}Controller", "comment": f"namespace MyProject.{kind}", "kind": kind,
                     "tables": {"tasks": f"Master/{table}"}})
    write_kind_rows(ROWS_FILE, "The movement-word works of scripts/verb-works/verb.py: a kind per screen, one row each; the task\n"
                    "tables are the script's, the verb table is read.", kinds, rows)
    write_work_rows([w.work() for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
