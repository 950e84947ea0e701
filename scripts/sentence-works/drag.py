#!/usr/bin/env python3
"""Writes the drag-the-word sentence works: their kind and rows in Resources/Work/Rows/moji_sentence_drag.json,
their task tables (every sentence row a work can take, for every task, read from the sentence tables),
missions, catalogue rows, their places in the four word-class folders and the title voices. Run again
after the sentence tables change; rows of these works are replaced, everything else is kept. Then:

    scripts/sentence-works/drag.py
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, load, save, write_kind_rows  # noqa: E402
sys.path.insert(0, str(Path(__file__).resolve().parent))
from sentence_folders import FOLDERS, write_folder_works  # noqa: E402

ROWS_FILE = "moji_sentence_drag.json"


def voice(path):
    return f"{path}.ogg"


TITLE = {"text": "□ に  はいる  <style=em>ことば</style>を  ゆびで  うごかしてね", "voices": [voice("work_header_2/480_work_header_2")]}
# The box is read as its name.
HEADER_VOICES = {"work_header_2/480_work_header_2": "しかくに  はいる  ことばを  ゆびで  うごかしてね"}

KIND = {
    "kind": "SentenceAdjectiveCore1",
    "comment": "One or two pictures and one or two sentences with two blanks in all, and one word card per blank; each card dragged "
               "into the blank of its word, a wrong blank a miss. The task comes from the row's sentence source.",
    "template": "Work/SentenceAdjectiveCore1",
    "params": {
        "source": {"type": "string", "comment": "the registered sentence source: which table it reads and which words are the blanks"},
        "stop_voice": {"type": "bool", "default": False, "comment": "a right drop stops the task's voice first"},
        "card_hop": {"type": "bool", "default": True, "comment": "a placed card hops"},
        "kana_voice": {"type": "bool", "default": False, "comment": "a picked-up card of one kana reads it"},
        "card_gap": {"type": "float", "min": 0, "max": 8, "default": 0.25, "comment": "between the cards"},
        "text_gap": {"type": "float", "min": 0, "max": 2, "default": 0.5, "comment": "between the words of a line"},
        "align_lines": {"type": "bool", "default": False,
                        "comment": "the first line of a two-line sentence starts where the second does"},
    },
    "tables": {"tasks": "the task rows: the sentence rows a task draws from", "patterns": "the sentence rows the source reads"},
}

def has_partner(row, table):
    return any(r["a"] == row["h"] and r["a"] != row["a"] for r in table)


# (work id, class name, folder, source, sentence table, params, title, description, title voice, level, usable(row, table))
WORKS = [
    ("sentence_adjective_1", "SentenceAdjective1Controller", "sentence_adjective", "adjective_1_subject_and_adjective",
     "work_sentence_adjective_1_pattern", {},
     "ものと  ようすを\nうごかそう", "えを  みて  ぶんの  □に  はいる  ものと  ようすの  カードを  うごかそう", 2384, 1, None),
    ("sentence_adjective_2", "SentenceAdjective2Controller", "sentence_adjective", "adjective_1_adjective_and_noun",
     "work_sentence_adjective_1_pattern", {"align_lines": True},
     "ようすと  ものを\nうごかそう", "えを  みて  □に  はいる  ようすと  ものの  カードを  うごかそう", 2385, 2, None),
    ("sentence_adjective_4", "SentenceAdjective4Controller", "sentence_adjective", "adjective_2_pair", "work_sentence_adjective_2_pattern",
     {"card_hop": False, "kana_voice": True, "text_gap": 0.625},
     "ふたつの  えの\nようすを  いれよう", "ふたつの  えを  みて  それぞれの  ぶんに  あう  ようすの  カードを  うごかそう", 2386, 2, None),
    ("sentence_particle_3", "SentenceParticle3Controller", "sentence_particle", "particle_1_pair", "work_sentence_particle_1_pattern",
     {"stop_voice": True, "card_hop": False, "kana_voice": True, "card_gap": 2.25},
     "ふたつの  ぶんに\nひらがなを  いれよう", "えを  みて  ふたつの  ぶんの  □に  はいる  ひらがなの  カードを  うごかそう", 2387, 2, has_partner),
    ("sentence_particle_4", "SentenceParticle4Controller", "sentence_particle", "particle_2_two_particles", "work_sentence_particle_2_pattern",
     {"stop_voice": True, "card_hop": False, "align_lines": True},
     "ぶんに  ひらがなを\nふたつ  いれよう", "えを  みて  ぶんの  □に  はいる  ひらがなの  カードを  うごかそう", 2380, 2, None),
    ("sentence_subject_3", "SentenceSubject3Controller", "sentence_subject", "subject_1_pair", "work_sentence_subject_1_pattern",
     {"stop_voice": True, "card_hop": False, "card_gap": 5.25},
     "だれが  なにが\nうごかそう", "えを  みて  ふたつの  ぶんの  □に  はいる  ことばの  カードを  うごかそう", 2381, 2, has_partner),
    ("sentence_subject_4", "SentenceSubject4Controller", "sentence_subject", "subject_2_two_subjects", "work_sentence_subject_2_pattern",
     {"align_lines": True},
     "だれが  なにを\nうごかそう", "えを  みて  ぶんの  □に  はいる  ふたつの  ことばの  カードを  うごかそう", 2388, 2, None),
    ("sentence_verb_3", "SentenceVerb3Controller", "sentence_verb", "verb_1_word_and_verb", "work_sentence_verb_1_pattern",
     {},
     "ものと  うごきを\nうごかそう", "えを  みて  ぶんの  □に  はいる  ものと  うごきの  カードを  うごかそう", 2382, 3, None),
    ("sentence_verb_4", "SentenceVerb4Controller", "sentence_verb", "verb_1_pair", "work_sentence_verb_1_pattern",
     {"stop_voice": True, "card_hop": False, "kana_voice": True},
     "ふたつの  えの\nうごきを  いれよう", "ふたつの  えを  みて  それぞれの  ぶんに  あう  うごきの  カードを  うごかそう", 2383, 2,
     lambda row, table: any(r["h"] != row["h"] and r["h"] in row["i"] for r in table)),
]

# The columns a source shows, by source: a sentence with one of them empty is left off its work.
WORDS = {
    "adjective_1_subject_and_adjective": ["d", "e", "f"],
    "adjective_1_adjective_and_noun": ["h", "i", "j"],
    "adjective_2_pair": ["d", "e", "f", "j", "k", "l"],
    "particle_1_pair": ["d", "e", "f"],
    "particle_2_two_particles": ["d", "e", "f", "g", "h"],
    "subject_1_pair": ["d", "e", "f"],
    "subject_2_two_subjects": ["d", "e", "f", "g", "h"],
    "verb_1_word_and_verb": ["d", "e", "f", "g", "h"],
    "verb_1_pair": ["d", "e", "f", "g", "h"],
}


def usable_rows(source, table_name, usable):
    rows = load(MASTER / f"{table_name}.json")["m_all"]
    out = [r["a"] for r in rows if all(r[k] for k in WORDS[source]) and (usable is None or usable(r, rows))]
    if len(out) < 10:
        raise SystemExit(f"{table_name}: {len(out)} usable sentences, a mission of five tasks needs ten without a repeat")
    return out


def task_table(work_id, ids):
    return {"source": f"written for this project by scripts/sentence-works/drag.py: every sentence {work_id} can take, in every task",
            "m_all": [{"a": task, "b": ids} for task in range(1, 51)]}


def main():
    rows = []
    for work_id, name, _, source, table, params, *_rest, usable in WORKS:
        save(MASTER / f"work_{work_id}_task.json", task_table(work_id, usable_rows(source, table, usable)))
        rows.append({"id": f"{work_id}_1", "name": name, "kind": KIND["kind"], "params": {"source": source, **params},
                     "tables": {"tasks": f"Master/work_{work_id}_task", "patterns": f"Master/{table}"}, "title": TITLE})
    write_kind_rows(ROWS_FILE, "The drag-the-word sentence works of scripts/sentence-works/drag.py: one kind, its controller on the work's\n"
                    "template; each row names the sentence source that reads its table.", [KIND], rows)
    for folder in FOLDERS:
        works = [(w[0], f"{w[0]}_1", None, w[6], w[7], w[8], w[9]) for w in WORKS if w[2] == folder]
        if works:
            write_folder_works(works, folder, HEADER_VOICES)


if __name__ == "__main__":
    main()
