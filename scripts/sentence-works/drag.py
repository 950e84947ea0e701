#!/usr/bin/env python3
"""Writes the drag-the-word sentence works: their kind and rows in Resources/Work/Rows/moji_sentence_drag.json,
their task tables (every sentence row a work can take, for every task, read from the sentence tables),
missions, catalogue rows, their places in the family folders and the title voices. Run again
after the sentence tables change; rows of these works are replaced, everything else is kept. Then:

    scripts/sentence-works/drag.py
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, Work, load, save, voice, write_kind_rows  # noqa: E402
sys.path.insert(0, str(Path(__file__).resolve().parent))
from sentence_folders import FOLDERS, write_folder_works  # noqa: E402

ROWS_FILE = "moji_sentence_drag.json"


TITLE = {"text": "□ に  はいる  <style=em>ことば</style>を  ゆびで  うごかしてね", "voices": [voice(header_voice("しかくに  はいる  ことばを  ゆびで  うごかしてね", "work_header_2", ""))]}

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
        "read_sentence": {"type": "bool", "default": True, "comment": "a finished sentence is read aloud with its texts hopping"},
        "cards_in_column": {"type": "bool", "default": False, "comment": "the cards one above the other instead of side by side"},
    },
    "tables": {"tasks": "the task rows: the sentence rows a task draws from", "patterns": "the sentence rows the source reads"},
}

def has_partner(row, table):
    return any(r["a"] == row["h"] and r["a"] != row["a"] for r in table)


@dataclass(frozen=True)
class DragWork:
    """A drag-the-word work: its controller class, folder, the sentence source and table it reads with the source's
    params, its title voice (None: numbered by the library), and usable(row, table), the rows it can take beyond
    the words its source shows (None: every such row); a family work also names its namespace and thumbnail label."""
    work_id: str
    name: str
    folder: str
    source: str
    table: str
    params: dict
    title: str
    description: str
    voice: int | None
    level: int
    usable: object
    namespace: str | None = None
    thumbnail: str | None = None


WORKS = [
    DragWork("sentence_adjective_1", "SentenceAdjective1Controller", "sentence_adjective", "adjective_1_subject_and_adjective",
     "work_sentence_adjective_1_pattern", {},
     "ものと  ようすを\nうごかそう", "えを  みて  ぶんの  □に  はいる  ものと  ようすの  カードを  うごかそう", None, 1, None),
    DragWork("sentence_adjective_2", "SentenceAdjective2Controller", "sentence_adjective", "adjective_1_adjective_and_noun",
     "work_sentence_adjective_1_pattern", {"align_lines": True},
     "ようすと  ものを\nうごかそう", "えを  みて  □に  はいる  ようすと  ものの  カードを  うごかそう", None, 2, None),
    DragWork("sentence_adjective_4", "SentenceAdjective4Controller", "sentence_adjective", "adjective_2_pair", "work_sentence_adjective_2_pattern",
     {"card_hop": False, "kana_voice": True, "text_gap": 0.625},
     "ふたつの  えの\nようすを  いれよう", "ふたつの  えを  みて  それぞれの  ぶんに  あう  ようすの  カードを  うごかそう", None, 2, None),
    DragWork("sentence_particle_3", "SentenceParticle3Controller", "sentence_particle", "particle_1_pair", "work_sentence_particle_1_pattern",
     {"stop_voice": True, "card_hop": False, "kana_voice": True, "card_gap": 2.25},
     "ふたつの  ぶんに\nひらがなを  いれよう", "えを  みて  ふたつの  ぶんの  □に  はいる  ひらがなの  カードを  うごかそう", None, 2, has_partner),
    DragWork("sentence_particle_4", "SentenceParticle4Controller", "sentence_particle", "particle_2_two_particles", "work_sentence_particle_2_pattern",
     {"stop_voice": True, "card_hop": False, "align_lines": True},
     "ぶんに  ひらがなを\nふたつ  いれよう", "えを  みて  ぶんの  □に  はいる  ひらがなの  カードを  うごかそう", None, 2, None),
    DragWork("sentence_subject_3", "SentenceSubject3Controller", "sentence_subject", "subject_1_pair", "work_sentence_subject_1_pattern",
     {"stop_voice": True, "card_hop": False, "card_gap": 5.25},
     "だれが  なにが\nうごかそう", "えを  みて  ふたつの  ぶんの  □に  はいる  ことばの  カードを  うごかそう", None, 2, has_partner),
    DragWork("sentence_subject_4", "SentenceSubject4Controller", "sentence_subject", "subject_2_two_subjects", "work_sentence_subject_2_pattern",
     {"align_lines": True},
     "だれが  なにを\nうごかそう", "えを  みて  ぶんの  □に  はいる  ふたつの  ことばの  カードを  うごかそう", None, 2, None),
    DragWork("sentence_verb_3", "SentenceVerb3Controller", "sentence_verb", "verb_1_word_and_verb", "work_sentence_verb_1_pattern",
     {},
     "ものと  うごきを\nうごかそう", "えを  みて  ぶんの  □に  はいる  ものと  うごきの  カードを  うごかそう", None, 3, None),
    DragWork("sentence_verb_4", "SentenceVerb4Controller", "sentence_verb", "verb_1_pair", "work_sentence_verb_1_pattern",
     {"stop_voice": True, "card_hop": False, "kana_voice": True},
     "ふたつの  えの\nうごきを  いれよう", "ふたつの  えを  みて  それぞれの  ぶんに  あう  うごきの  カードを  うごかそう", None, 2,
     lambda row, table: any(r["h"] != row["h"] and r["h"] in row["i"] for r in table)),
]

def read_rows(name):
    return load(MASTER / f"{name}.json")["m_all"]


READINGS = {(r["a"], r["b"]): r["c"] for r in read_rows("how_to_count_type_number")}
# The counters with an existence verb (います or あります); NONE and 回 have none.
VERB_COUNTERS = range(1, 11)
TIME_WORDS = {"ASHITA", "IMAKARA", "KONOATO", "IMA", "SAKKI", "KINOU"}


def counter_shown(row):
    return row["g"] in VERB_COUNTERS and (row["g"], row["f"]) in READINGS


def counter_pair_usable(row, table):
    """As the counter source checks a row: its counter is shown, it has a wrong one, and every partner the
    draw may take is shown with another word."""
    if not counter_shown(row) or not any(t != row["g"] and t in VERB_COUNTERS for t in row["h"]):
        return False
    partners = [r for r in table if r is not row and r["b"] == row["b"] and r["g"] in row["h"]]
    own = READINGS[(row["g"], row["f"])]
    return bool(partners) and all(counter_shown(r) and READINGS[(r["g"], r["f"])] != own for r in partners)


def sound_words(row):
    return all(row[k] for k in ("a2", "f", "g", "h"))


def sound_and_verb_usable(row, _):
    return sound_words(row) and row["f"] != row["h"]


def sound_pair_usable(row, table):
    partners = [r for r in table if r is not row and r["f"] == row["i"]]
    return sound_words(row) and row["i"] != row["f"] and bool(partners) and all(sound_words(r) for r in partners)


def time_words(row):
    return row["d"] in TIME_WORDS and all(row[k] for k in ("e", "f", "g"))


def incorrect_time_row(row, table):
    return next((r for r in table if r["a"] == row["h"] and r["a"] != row["a"]), None)


def time_pair_usable(column):
    def usable(row, table):
        wrong = incorrect_time_row(row, table)
        return time_words(row) and wrong is not None and time_words(wrong) and wrong[column] != row[column]
    return usable


def time_pictures_usable(row, table):
    wrong = incorrect_time_row(row, table)
    if not time_pair_usable("d")(row, table):
        return False
    partners = [r for r in table if r["a1"] != row["a1"] and r["d"] == wrong["d"]]
    return bool(partners) and all(time_words(r) for r in partners)


# The works of the counter, sound-word and time-word families: as WORKS, with their namespace and
# thumbnail label.
FAMILY_WORKS = [
    DragWork("sentence_how_to_count_4", "SentenceHowToCount4Controller", "sentence_how_to_count", "how_to_count_1_pair",
     "work_sentence_how_to_count_1_pattern", {"stop_voice": True, "card_hop": False, "kana_voice": True, "cards_in_column": True},
     "かずの  ことばを\nうごかそう", "ふたつの  えを  みて  □に  はいる  かずの  ことばの  カードを  うごかそう", None, 2,
     counter_pair_usable, "MyProject.SentenceHowToCount.SentenceHowToCount4", "いぬが□"),
    DragWork("sentence_onomatopoeia_3", "SentenceOnomatopoeia3Controller", "sentence_onomatopoeia", "onomatopoeia_1_sound_and_verb",
     "work_sentence_onomatopoeia_1_pattern", {"text_gap": 0.75, "read_sentence": False},
     "おとの  ことばと\nうごきを  いれよう", "えを  みて  □に  はいる  おとの  ことばと  うごきの  カードを  うごかそう", None, 2,
     sound_and_verb_usable, "MyProject.SentenceOnomatopoeia.SentenceOnomatopoeia3", "□と □"),
    DragWork("sentence_onomatopoeia_4", "SentenceOnomatopoeia4Controller", "sentence_onomatopoeia", "onomatopoeia_1_pair",
     "work_sentence_onomatopoeia_1_pattern", {"stop_voice": True, "card_hop": False, "kana_voice": True},
     "ふたつの  えの\nおとの  ことば", "ふたつの  えを  みて  それぞれの  ぶんに  あう  おとの  ことばの  カードを  うごかそう", None, 2,
     sound_pair_usable, "MyProject.SentenceOnomatopoeia.SentenceOnomatopoeia4", "え え □と"),
    DragWork("sentence_time_3", "SentenceTime3Controller", "sentence_time", "time_1_verb_pair",
     "work_sentence_time_1_pattern", {"card_hop": False, "kana_voice": True},
     "いつの  ぶんかな\nうごきを  いれよう", "えを  みて  ふたつの  ぶんの  □に  はいる  うごきの  カードを  うごかそう", None, 3,
     time_pair_usable("g"), "MyProject.SentenceTime.SentenceTime3", "きのう □"),
    DragWork("sentence_time_6", "SentenceTime6Controller", "sentence_time", "time_1_time_pair",
     "work_sentence_time_1_pattern", {"card_hop": False, "kana_voice": True},
     "いつの  ことばを\nうごかそう", "えを  みて  ふたつの  ぶんの  □に  はいる  いつの  ことばの  カードを  うごかそう", None, 3,
     time_pair_usable("d"), "MyProject.SentenceTime.SentenceTime6", "□ たべた"),
    DragWork("sentence_time_14", "SentenceTime14Controller", "sentence_time", "time_1_time_pictures",
     "work_sentence_time_1_pattern", {"kana_voice": True},
     "ふたつの  えの\nいつの  ことば", "ふたつの  えを  みて  それぞれの  ぶんに  あう  いつの  ことばの  カードを  うごかそう", None, 3,
     time_pictures_usable, "MyProject.SentenceTime.SentenceTime14", "え え □"),
]
NAMESPACES = {w.work_id: w.namespace for w in FAMILY_WORKS}
WORKS += FAMILY_WORKS


def thumbnail_labels():
    """The thumbnail label of each work of the three families (read by the picture maker)."""
    return {w.work_id: w.thumbnail for w in FAMILY_WORKS}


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
    # The family sources' usable-row functions check their own words.
    "how_to_count_1_pair": [],
    "onomatopoeia_1_sound_and_verb": [],
    "onomatopoeia_1_pair": [],
    "time_1_verb_pair": [],
    "time_1_time_pair": [],
    "time_1_time_pictures": [],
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
    for w in WORKS:
        work_id, name, source, table, params = w.work_id, w.name, w.source, w.table, w.params
        save(MASTER / f"work_{work_id}_task.json", task_table(work_id, usable_rows(source, table, w.usable)))
        row = {"id": f"{work_id}_1", "name": name, "kind": KIND["kind"]}
        if work_id in NAMESPACES:
            row["comment"] = f"namespace {NAMESPACES[work_id]}"
        rows.append({**row, "params": {"source": source, **params},
                     "tables": {"tasks": f"Master/work_{work_id}_task", "patterns": f"Master/{table}"}, "title": TITLE})
    write_kind_rows(ROWS_FILE, "The drag-the-word sentence works of scripts/sentence-works/drag.py: one kind, its controller on the work's\n"
                    "template; each row names the sentence source that reads its table.", [KIND], rows)
    for folder in FOLDERS:
        works = [Work(w.work_id, f"{w.work_id}_1", None, w.title, w.description, w.voice, w.level) for w in WORKS if w.folder == folder]
        if works:
            write_folder_works(works, folder)


if __name__ == "__main__":
    main()
