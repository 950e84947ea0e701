#!/usr/bin/env python3
"""Writes the handwriting fill sentence works: the kind and its rows in
Resources/Work/Rows/moji_sentence_write.json, each work's task table (Resources/Master/work_<work>_task.json,
every pattern row of its table that the work can take, computed here from the pattern tables),
missions, catalogue rows, their place in the family folders and the title voices. The pattern tables are
read, never written. Run again after rows are added to a pattern table; rows of these works are
replaced, everything else is kept. Then:

    scripts/sentence-works/write.py
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, Work, load, save, voice, write_kind_rows  # noqa: E402
sys.path.insert(0, str(Path(__file__).resolve().parent))
from sentence_folders import write_folder_works  # noqa: E402

ROWS_FILE = "moji_sentence_write.json"


def characters(text):
    return list(text or "")


def length(text):
    return len(characters(text))


# ---- What each source asks of its pattern rows (the core refuses the others at load) ----------------

def first(word):
    return word[0] if word else None


def last(word):
    return word[-1] if word else None


def nth(word, number):
    return word[number - 1] if word and 1 <= number <= len(word) else None


def takeable(right, wrong=None, has_wrong=True):
    """The right character exists and, when the title names a wrong one, that exists and differs."""
    if right is None:
        return False
    return not has_wrong or (wrong is not None and wrong != right)


def one(text):
    return text if text and len(text) == 1 else None


def blank(text):
    return text is None or not text.strip()


# The reading of each counter and number (how_to_count_type_number: counter type, number, reading).
READINGS = {(r["a"], r["b"]): r["c"] for r in load(MASTER / "how_to_count_type_number.json")["m_all"]}
# The counters that have an existence verb (NIN to TU); NONE and KAI have none.
VERB_COUNTERS = range(1, 11)
TIME_WORDS = {"ASHITA": "あした", "IMAKARA": "いまから", "KONOATO": "このあと", "IMA": "いま", "SAKKI": "さっき", "KINOU": "きのう"}


def reading(r):
    return READINGS.get((r["g"], r["f"])) if r["g"] in VERB_COUNTERS else None


def wrong_time_row(r, rows):
    """The row IncorrectPatternId names, if it is another row."""
    return next((o for o in rows if o["a"] == r["h"] and o["a"] != r["a"]), None)


def time_chars(r, rows, take, word):
    wrong = wrong_time_row(r, rows)
    if wrong is None or r["d"] not in TIME_WORDS:
        return None, None, True
    return take(word(r)), take(word(wrong)), True


SOURCES = {
    # table file, the row's characters (right, wrong, whether the title names a wrong one) from the row and its table
    "adjective_1_adjective": ("work_sentence_adjective_1_pattern", lambda r, _: (nth(r["f"], r["k"]), one(r["l"]), True)),
    "adjective_1_adjective_2": ("work_sentence_adjective_1_pattern", lambda r, _: (nth(r["h"], r["k"]), one(r["l"]), True)),
    # Either sentence of the pair may be the one asked about.
    "adjective_2_adjective": ("work_sentence_adjective_2_pattern", lambda r, _: (first(r["f"]) and first(r["l"]), None, False)),
    "adjective_3_adjective": ("work_sentence_adjective_3_pattern", lambda r, _: (last(r["a4"]), last(r["h"]), True)),
    "particle_1_particle": ("work_sentence_particle_1_pattern", lambda r, _: (first(r["e"]), first(r["g"]), True)),
    "particle_2_particle_1": ("work_sentence_particle_2_pattern", lambda r, _: (first(r["e"]), first(r["i"]), True)),
    "particle_2_particle_2": ("work_sentence_particle_2_pattern", lambda r, _: (first(r["g"]), first(r["j"]), True)),
    "verb_1_verb": ("work_sentence_verb_1_pattern", lambda r, _: (first(r["h"]), None, False)),
    "how_to_count_1_first": ("work_sentence_how_to_count_1_pattern", lambda r, _: (first(reading(r)), None, False)),
    "how_to_count_1_last": ("work_sentence_how_to_count_1_pattern", lambda r, _: (last(reading(r)), None, False)),
    # A blank wrong character asks for the hiragana alone.
    "onomatopoeia_1_first": ("work_sentence_onomatopoeia_1_pattern",
                             lambda r, _: (first(r["f"]), None if blank(r["k"]) else one(r["k"]), not blank(r["k"]))),
    # The wrong row's verb must end, or its time word begin, with another character.
    "time_1_verb_last": ("work_sentence_time_1_pattern", lambda r, rows: time_chars(r, rows, last, lambda o: o["g"])),
    "time_1_time_first": ("work_sentence_time_1_pattern", lambda r, rows: time_chars(r, rows, first, lambda o: TIME_WORDS.get(o["d"]))),
}


def usable_pattern_ids(source):
    table, chars = SOURCES[source]
    ids = []
    rows = load(MASTER / f"{table}.json")["m_all"]
    for row in rows:
        right, wrong, has_wrong = chars(row, rows)
        if takeable(right, wrong, has_wrong):
            ids.append(row["a"])
    if len(ids) < 5:
        raise SystemExit(f"{source}: only {len(ids)} patterns of {table} can be written")
    return ids


def task_table(work_id, source):
    ids = usable_pattern_ids(source)
    return {"source": f"written for this project: the patterns a task of {work_id} draws from, every row of the table the work can take",
            "m_all": [{"a": task, "b": ids} for task in range(1, 51)]}


# ---- Titles ---------------------------------------------------------------------------------------

CHOOSE_TITLE = {"text": "○ に  <style=em>はいる</style>  もじは\n「{first}」と「{second}」の  どちらかな？",
                "voices": [voice(header_voice("まるに  はいる  もじは", "work_header_2", "")), "{first}", voice("common/042_common"), "{second}",
                           voice(header_voice("の  どちらかな", "work_header_2", ""))]}
WRITE_TITLE = {"text": "○ に  <style=em>はいる</style>  ひらがなを  <style=em>かいて</style>  こたえてね",
               "voices": [voice(header_voice("まるに  はいる  ひらがなを  かいて  こたえてね", "work_header_2", ""))]}
OPPOSITE_TITLE = {"text": "<style=em>はんたいの  ことば</style>は  なにかな？\n○ に  はいる  ひらがなを  かいてね",
                  "voices": [voice(header_voice("はんたいの  ことばは  なにかな？  まるに  はいる  ひらがなを  かいてね", "work_header_2", ""))]}
COUNT_TITLE = {"text": "○ に  <style=em>はいる</style>  ひらがなを  かいてね", "voices": [voice(header_voice("まるに  はいる  ひらがなを  かいてね", "work_header", ""))]}


KIND = {
    "kind": "SentenceWrite",
    "comment": "A picture (or two) and a sentence with one hiragana as an aqua circle, written by hand on the canvas; the source builds "
               "the sentence from the drawn pattern row and names the wrong character the title offers, if any.",
    "template": "Work/SentenceWrite",
    "params": {"source": {"type": "choice", "choices": sorted(SOURCES), "comment": "the pattern table and the word a character is taken from"}},
    "tables": {"tasks": "WorkTaskPatternMaster, the patterns each task draws from",
               "patterns": "the pattern rows of the source's table"},
    "title": {"values": ["first", "second"], "cases": ["choose", "write"],
              "default": {"choose": CHOOSE_TITLE, "write": WRITE_TITLE}},
}

@dataclass(frozen=True)
class WriteWork:
    """A handwriting fill work: its controller class, family (its folder is sentence_<family>), sentence source, menu
    title and description, title voice (None: numbered by the library), level, and the row's own header title
    (None: the kind's)."""
    work_id: str
    name: str
    family: str
    source: str
    title: str
    description: str
    voice: int | None
    level: int
    row_title: dict | None = None


WORKS = [
    WriteWork("sentence_adjective_10", "SentenceAdjective10Controller", "adjective", "adjective_1_adjective", "ようすの  ことばの\nもじを  かこう",
     "えを  みて  ようすの  ことばの  まるに  はいる  もじを  ふたつの  うちから  えらんで  かこう", None, 2),
    WriteWork("sentence_adjective_11", "SentenceAdjective11Controller", "adjective", "adjective_1_adjective_2", "ものの  ようすの\nもじを  かこう",
     "えを  みて  ものの  まえに  つく  ようすの  ことばの  もじを  えらんで  かこう", None, 2),
    WriteWork("sentence_adjective_12", "SentenceAdjective12Controller", "adjective", "adjective_3_adjective", "ことばの  おわりの\nもじを  かこう",
     "えを  みて  ようすの  ことばの  おわりに  はいる  もじを  かこう", None, 3),
    WriteWork("sentence_adjective_14", "SentenceAdjective14Controller", "adjective", "adjective_2_adjective", "はんたいの  ことばを\nかこう",
     "ふたつの  えを  みて  はんたいの  ようすの  ことばの  はじめの  ひらがなを  かこう", None, 3,
     {"choose": CHOOSE_TITLE, "write": OPPOSITE_TITLE}),
    WriteWork("sentence_particle_7", "SentenceParticle7Controller", "particle", "particle_1_particle", "えに  あう\nぶんの  もじを  かこう",
     "えを  みて  ぶんの  まるに  はいる  もじを  ふたつの  うちから  えらんで  かこう", None, 2),
    WriteWork("sentence_particle_8", "SentenceParticle8Controller", "particle", "particle_2_particle_1", "ながい  ぶんの\nもじを  かこう",
     "えを  みて  ぶんの  まるに  はいる  もじを  ふたつの  うちから  えらんで  かこう", None, 3),
    WriteWork("sentence_particle_9", "SentenceParticle9Controller", "particle", "particle_2_particle_2", "ながい  ぶんの\nうしろの  もじを  かこう",
     "えを  みて  ぶんの  うしろの  まるに  はいる  もじを  えらんで  かこう", None, 3),
    WriteWork("sentence_verb_7", "SentenceVerb7Controller", "verb", "verb_1_verb", "うごきの  ことばの\nもじを  かこう",
     "えを  みて  うごきの  ことばの  はじめの  ひらがなを  かこう", None, 3),
    WriteWork("sentence_how_to_count_9", "SentenceHowToCount9Controller", "how_to_count", "how_to_count_1_first", "かぞえかたの\nはじめの  もじを  かこう",
     "えを  みて  いくつ  あるかを  かぞえて  かぞえかたの  はじめの  ひらがなを  かこう", None, 2,
     {"choose": CHOOSE_TITLE, "write": COUNT_TITLE}),
    WriteWork("sentence_how_to_count_10", "SentenceHowToCount10Controller", "how_to_count", "how_to_count_1_last", "かぞえかたの\nおわりの  もじを  かこう",
     "えを  みて  いくつ  あるかを  かぞえて  かぞえかたの  おわりの  ひらがなを  かこう", None, 3),
    WriteWork("sentence_onomatopoeia_7", "SentenceOnomatopoeia7Controller", "onomatopoeia", "onomatopoeia_1_first", "おとや  ようすの\nことばの  もじを  かこう",
     "えを  みて  おとや  ようすを  あらわす  ことばの  はじめの  もじを  かこう", None, 2),
    WriteWork("sentence_time_10", "SentenceTime10Controller", "time", "time_1_verb_last", "いつの  ことか  かんがえて\nおわりの  もじを  かこう",
     "いつの  ことかを  かんがえて  うごきの  ことばの  おわりの  もじを  えらんで  かこう", None, 3),
    WriteWork("sentence_time_11", "SentenceTime11Controller", "time", "time_1_time_first", "いつの  ことばの\nはじめの  もじを  かこう",
     "うごきの  ことばを  よんで  いつの  ことばの  はじめの  もじを  えらんで  かこう", None, 3),
]

# The thumbnail labels of the works and folders below, read by the picture maker (the others are its own).
THUMBNAIL_LABELS = {"sentence_how_to_count": "いっぴき", "sentence_onomatopoeia": "わんわん", "sentence_time": "きのう",
                    "sentence_how_to_count_9": "○んびき", "sentence_how_to_count_10": "さんび○", "sentence_onomatopoeia_7": "○らきら",
                    "sentence_time_10": "たべ○", "sentence_time_11": "○のう"}


def thumbnail_labels():
    """The thumbnail label of each work or folder that has one here (read by the picture maker)."""
    return THUMBNAIL_LABELS


def main():
    rows = []
    for w in WORKS:
        work_id, name, source = w.work_id, w.name, w.source
        table = f"work_{work_id}_task"
        save(MASTER / f"{table}.json", task_table(work_id, source))
        family = name.removesuffix("Controller").rstrip("0123456789")
        row = {"id": f"{work_id}_1", "name": name, "comment": f"namespace MyProject.{family}.{name.removesuffix('Controller')}",
               "kind": KIND["kind"], "params": {"source": source},
               "tables": {"tasks": f"Master/{table}", "patterns": f"Master/{SOURCES[source][0]}"}}
        if w.row_title:
            row["title"] = w.row_title
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The handwriting fill sentence works of scripts/sentence-works/write.py: rows of one kind, each naming\n"
                    "its sentence source; the task tables are the script's, the pattern tables are read.", [KIND], rows)
    for family in dict.fromkeys(w.family for w in WORKS):
        write_folder_works([Work(w.work_id, f"{w.work_id}_1", None, w.title, w.description, w.voice, w.level) for w in WORKS if w.family == family],
                           f"sentence_{family}")


if __name__ == "__main__":
    main()
