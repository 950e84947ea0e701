#!/usr/bin/env python3
"""Writes the sentence works where the child picks what fits the picture: the one-picture sentence
choice (two sentences, one right), the two-picture sentence choice (two pictures with a sentence each)
and the two picture-and-sentence pairing screens. It writes their task tables, computed from the
pattern tables (every row a work can show, so rows added later are taken when this runs again), the
kinds and rows in Resources/Work/Rows/moji_sentence_pick.json, missions, catalogue rows, their places
in the family folders, the title voices and the pairing screens' header voice. Rows of these works are
replaced, everything else is kept. Then:

    scripts/sentence-works/pick.py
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

ROWS_FILE = "moji_sentence_pick.json"
TASK_COUNT = 50
# A mission draws five distinct rows.
MIN_ROWS = 5


CHOICE_TITLE = {"text": "ただしい  <style=em>ぶんしょう</style>を  えらんでね", "voices": [voice(header_voice("ただしい  ぶんしょうを  えらんでね", "work_header_2", ""))]}
PAIR_TITLE = {"text": "えと  ぶんしょうの  <style=em>くみあわせ</style>が\n<style=em>ただしい</style>  ものを  えらんでね",
              "voices": [voice(header_voice("えと  ぶんしょうの  くみあわせが  ただしい  ものを  えらんでね", "work_header_2", ""))]}
# The time word of the drawn row is read first, then the question.
TIME_TITLE = {"text": "{time|em}の  ことを  かいている\nぶんしょうを  えらんでね",
              "voices": ["{time}", voice(header_voice("の  ことを  かいている  ぶんしょうを  えらんでね", "work_header_2", ""))]}



# ---- Which pattern rows a work can show (the cores refuse the others at load) -----------------------

def rows_of(table):
    return load(MASTER / f"{table}.json")["m_all"]


def differs(right, wrong):
    return bool(wrong) and wrong != right


def usable_adjective_3(row, rows):
    return differs(row["a4"], row["h"])


def usable_particle_1(row, rows):
    return differs(row["e"], row["g"])


def usable_particle_2_exchanged(row, rows):
    return row["e"] != row["g"]


def usable_subject_1(row, rows):
    return differs(row["d"], row["g"])


def usable_subject_2_exchanged(row, rows):
    return row["d"] != row["f"]


def usable_verb_1(row, rows):
    """Wrong verbs (the derived list, without the verb itself), none of them empty."""
    return bool(row["a4"]) and all(row["a4"])


def usable_particle_2_pictures(row, rows):
    """Exchanged particles that change the sentence, and a partner of another picture with the same two."""
    return row["e"] != row["g"] and any(o["a1"] != row["a1"] and o["e"] == row["e"] and o["g"] == row["g"] for o in rows)


def usable_subject_2_pictures(row, rows):
    """Exchanged subjects that change the sentence, and a partner of another picture with the same two particles
    whose own exchange changes its sentence."""
    return usable_subject_2_exchanged(row, rows) and any(
        o["a1"] != row["a1"] and o["e"] == row["e"] and o["g"] == row["g"] and usable_subject_2_exchanged(o, rows) for o in rows)


def usable_adjective_pairs(row, rows):
    """Both pairs whole, with two different adjectives (equal ones would make both pairs right)."""
    return all(row[k] for k in "bcdfhijl") and row["f"] != row["l"]


def usable_verb_pairs(row, rows):
    """A row whose verb is one of this row's wrong verbs, to stand beside it."""
    return any(o["h"] != row["h"] and o["h"] in row["a4"] for o in rows)


# The counter, sound-word and time-word tables.

def counter_readings():
    """(counter type, number): the reading of that number with that counter."""
    return {(r["a"], r["b"]): r["c"] for r in rows_of("how_to_count_type_number")}


READINGS = counter_readings()
TIME_TYPES = range(1, 7)


def has_verb(counter):
    return 1 <= counter <= 10


def wrong_counters(row):
    return [w for w in row["h"] if w != row["g"]]


def counter_row_fine(row):
    """A counter with an existence verb, a reading of the count, and wrong counters that all have a verb."""
    return (has_verb(row["g"]) and (row["g"], row["f"]) in READINGS and bool(wrong_counters(row))
            and all(has_verb(w) for w in wrong_counters(row)))


def usable_how_to_count_counter(row, rows):
    """Every wrong counter read with the count, each reading another than the right one (so is the sentence)."""
    return counter_row_fine(row) and all(READINGS.get((w, row["f"]), READINGS[(row["g"], row["f"])]) != READINGS[(row["g"], row["f"])]
                                         for w in wrong_counters(row))


def neighbour_counts(row):
    return [n for n in (row["f"] + 1, row["f"] - 1) if 1 <= n <= 9]


def usable_how_to_count_number(row, rows):
    """A count with a neighbour from 1 to 9, every number read with the counter."""
    return (has_verb(row["g"]) and (row["g"], row["f"]) in READINGS and bool(neighbour_counts(row))
            and all((row["g"], n) in READINGS for n in neighbour_counts(row)))


def usable_how_to_count_pictures(row, rows):
    """Not its own counter among the wrong ones, and a row of its category with one of them to stand beside it."""
    return (counter_row_fine(row) and row["g"] not in row["h"]
            and any(o["a"] != row["a"] and o["b"] == row["b"] and o["g"] in row["h"] for o in rows))


def usable_onomatopoeia_sound(row, rows):
    return differs(row["f"], row["i"])


def usable_onomatopoeia_pictures(row, rows):
    """A wrong sound word that another row has."""
    return differs(row["f"], row["i"]) and any(o["a"] != row["a"] and o["f"] == row["i"] for o in rows)


def wrong_time_row(row, rows):
    """The row IncorrectPatternId names, never the row itself."""
    return next((o for o in rows if o["a"] == row["h"] and o["a"] != row["a"]), None)


def usable_time_verb(row, rows):
    wrong = wrong_time_row(row, rows)
    return row["a2"] in TIME_TYPES and wrong is not None and differs(row["g"], wrong["g"])


def usable_time_word(row, rows):
    wrong = wrong_time_row(row, rows)
    return row["a2"] in TIME_TYPES and wrong is not None and wrong["a2"] in TIME_TYPES and wrong["a2"] != row["a2"]


def usable_time_pictures(row, rows):
    """Another picture with the time word of the wrong row."""
    wrong = wrong_time_row(row, rows)
    return (usable_time_word(row, rows) and any(o["a1"] != row["a1"] and o["a2"] == wrong["a2"] for o in rows))


def task_table(work_id, table, usable, rule):
    rows = rows_of(table)
    ids = [r["a"] for r in rows if usable(r, rows)]
    if len(ids) < MIN_ROWS:
        raise SystemExit(f"{work_id}: only {len(ids)} rows of {table} can be shown, fewer than {MIN_ROWS}")
    name = f"work_{work_id}_task"
    save(MASTER / f"{name}.json", {"source": f"written for this project by scripts/sentence-works/pick.py: every row of {table} {rule}",
                                    "m_all": [{"a": t, "b": ids} for t in range(1, TASK_COUNT + 1)]})
    return f"Master/{name}"


# ---- The works ------------------------------------------------------------------------------------

CHOICE_SOURCES = ["adjective_3_adjective", "particle_1_particle", "particle_2_exchanged", "subject_1_subject", "subject_2_exchanged",
                  "verb_1_verb", "how_to_count_1_counter", "how_to_count_1_number", "onomatopoeia_1_sound", "time_1_verb", "time_1_time"]
PICTURE_SOURCES = ["particle_2_exchanged", "subject_2_exchanged", "how_to_count_1_counter", "onomatopoeia_1_sound"]
PATTERN_TABLES = {"tasks": "the task rows: the pattern rows a task may draw", "patterns": "the sentences, read by the row's source"}

KINDS = [
    {"kind": "CorrectSentenceCore",
     "comment": "A picture and two sentence buttons, one right for it and one that differs in the red words; the right one tapped.",
     "template": "Work/SentenceLevel5/CorrectSentenceCore", "tables": PATTERN_TABLES,
     "params": {"source": {"type": "choice", "choices": CHOICE_SOURCES, "comment": "how the pattern table makes the two sentences"},
                "common_font_size": {"type": "bool", "comment": "both buttons take the smaller of their fitted font sizes"},
                "tap_keeps_title_voice": {"type": "bool", "default": False,
                                          "comment": "a tap leaves a title that is still speaking to finish"}}},
    {"kind": "TwoPictureSentenceCore",
     "comment": "Two pictures, each with a sentence, the second row drawn beside the first; the picture whose sentence is right tapped.",
     "template": "Work/SentenceLevel5/TwoPictureSentenceCore", "tables": PATTERN_TABLES,
     "params": {"source": {"type": "choice", "choices": PICTURE_SOURCES, "comment": "how the second row is drawn and the sentences made"}}},
    {"kind": "SentenceVerb5",
     "comment": "Two pictures of two verb rows, both sentences ending in the same red verb; the pair it fits tapped.",
     "template": "Work/SentenceLevel5/SentenceVerb5", "tables": PATTERN_TABLES},
    {"kind": "SentenceAdjective15",
     "comment": "The two pictures of one adjective row, both sentences ending in the same red adjective; the pair it fits tapped.",
     "template": "Work/SentenceLevel5/SentenceAdjective15", "tables": PATTERN_TABLES},
    {"kind": "SentenceTime9",
     "comment": "The title names the drawn row's time word; two pictures with their sentences, the other of the time word of the row "
                "its IncorrectPatternId names; the one of the title's time tapped, no sentence read.",
     "template": "Work/SentenceLevel5/SentenceTime9", "tables": PATTERN_TABLES, "title": {"values": ["time"]}},
]
PAIR_KINDS = {"SentenceVerb5", "SentenceAdjective15"}
TITLES = {"SentenceTime9": TIME_TITLE}

@dataclass(frozen=True)
class PickWork:
    """A pick-what-fits work: its family (its folder is sentence_<family>), controller class, kind and params, the
    pattern table, usable(rows) the rows it can take and the rule they meet in words, menu title and description, title
    voice (None: numbered by the library) and level."""
    family: str
    work_id: str
    name: str
    kind: str
    params: dict | None
    table: str
    usable: object
    rule: str
    title: str
    description: str
    voice: int | None
    level: int


WORKS = [
    PickWork("adjective", "sentence_adjective_8", "SentenceAdjective8Controller", "CorrectSentenceCore",
     {"source": "adjective_3_adjective", "common_font_size": True}, "work_sentence_adjective_3_pattern", usable_adjective_3,
     "whose wrong adjective differs from the right one", "ようすの  ことばが\nただしい  ぶん",
     "えを  みて  ようすの  ことばが  ただしい  ぶんしょうを  えらぼう", None, 2),
    PickWork("adjective", "sentence_adjective_15", "SentenceAdjective15Controller", "SentenceAdjective15", None,
     "work_sentence_adjective_2_pattern", usable_adjective_pairs, "whose two pairs are whole and end in different adjectives",
     "えと  ようすの\nことばを  あわせよう", "ふたつの  えの  うち  ようすの  ことばが  あう  ほうを  えらぼう", None, 3),
    PickWork("particle", "sentence_particle_2", "SentenceParticle2Controller", "CorrectSentenceCore",
     {"source": "particle_1_particle", "common_font_size": False}, "work_sentence_particle_1_pattern", usable_particle_1,
     "whose wrong particle differs from the right one", "あかい  もじが\nただしい  ぶん", "えを  みて  あかい  もじが  ただしい  ぶんしょうを  えらぼう",
     None, 2),
    PickWork("particle", "sentence_particle_5", "SentenceParticle5Controller", "CorrectSentenceCore",
     {"source": "particle_2_exchanged", "common_font_size": True}, "work_sentence_particle_2_pattern", usable_particle_2_exchanged,
     "whose two particles differ", "ふたつの  もじが\nただしい  ぶん", "えを  みて  ふたつの  あかい  もじが  ただしい  ぶんしょうを  えらぼう", None, 3),
    PickWork("particle", "sentence_particle_6", "SentenceParticle6Controller", "TwoPictureSentenceCore",
     {"source": "particle_2_exchanged"}, "work_sentence_particle_2_pattern", usable_particle_2_pictures,
     "whose two particles differ and that another picture with the same two particles can stand beside",
     "ふたつの  えから\nただしい  ぶん", "ふたつの  えの  うち  ぶんしょうが  ただしい  ほうを  えらぼう", None, 3),
    PickWork("subject", "sentence_subject_2", "SentenceSubject2Controller", "CorrectSentenceCore",
     {"source": "subject_1_subject", "common_font_size": False}, "work_sentence_subject_1_pattern", usable_subject_1,
     "whose wrong subject differs from the right one", "だれが  なにが\nただしい  ぶん", "えを  みて  だれが  なにが  ただしい  ぶんしょうを  えらぼう",
     None, 2),
    PickWork("subject", "sentence_subject_5", "SentenceSubject5Controller", "CorrectSentenceCore",
     {"source": "subject_2_exchanged", "common_font_size": True}, "work_sentence_subject_2_pattern", usable_subject_2_exchanged,
     "whose two subjects differ", "ふたつの  ことばが\nただしい  ぶん", "えを  みて  ふたつの  あかい  ことばが  ただしい  ぶんしょうを  えらぼう",
     None, 3),
    PickWork("subject", "sentence_subject_6", "SentenceSubject6Controller", "TwoPictureSentenceCore",
     {"source": "subject_2_exchanged"}, "work_sentence_subject_2_pattern", usable_subject_2_pictures,
     "whose two subjects differ and that another picture with the same two particles can stand beside",
     "ふたつの  えから\nだれが  なにが", "ふたつの  えの  うち  だれが  なにが  ただしい  ほうを  えらぼう", None, 3),
    PickWork("verb", "sentence_verb_2", "SentenceVerb2Controller", "CorrectSentenceCore",
     {"source": "verb_1_verb", "common_font_size": False}, "work_sentence_verb_1_pattern", usable_verb_1, "that has wrong verbs",
     "うごきの  ことばが\nただしい  ぶん", "えを  みて  うごきの  ことばが  ただしい  ぶんしょうを  えらぼう", None, 2),
    PickWork("verb", "sentence_verb_5", "SentenceVerb5Controller", "SentenceVerb5", None, "work_sentence_verb_1_pattern", usable_verb_pairs,
     "that a row with one of its wrong verbs can stand beside", "えと  うごきの\nことばを  あわせよう",
     "ふたつの  えの  うち  うごきの  ことばが  あう  ほうを  えらぼう", None, 3),
    PickWork("how_to_count", "sentence_how_to_count_2", "SentenceHowToCount2Controller", "CorrectSentenceCore",
     {"source": "how_to_count_1_counter", "common_font_size": True}, "work_sentence_how_to_count_1_pattern", usable_how_to_count_counter,
     "whose wrong counters all have a verb and a reading of its count", "かぞえかたが\nただしい  ぶん",
     "えを  みて  かぞえかたが  ただしい  ぶんしょうを  えらぼう", None, 2),
    PickWork("how_to_count", "sentence_how_to_count_8", "SentenceHowToCount8Controller", "CorrectSentenceCore",
     {"source": "how_to_count_1_number", "common_font_size": True}, "work_sentence_how_to_count_1_pattern", usable_how_to_count_number,
     "whose count has a neighbour from 1 to 9, every number read with its counter", "かずが\nただしい  ぶん",
     "えを  みて  いくつ  あるか  かぞえて  ただしい  ぶんしょうを  えらぼう", None, 2),
    PickWork("onomatopoeia", "sentence_onomatopoeia_2", "SentenceOnomatopoeia2Controller", "CorrectSentenceCore",
     {"source": "onomatopoeia_1_sound", "common_font_size": False}, "work_sentence_onomatopoeia_1_pattern", usable_onomatopoeia_sound,
     "whose wrong sound word differs from the right one", "おとの  ことばが\nただしい  ぶん",
     "えを  みて  おとの  ことばが  ただしい  ぶんしょうを  えらぼう", None, 2),
    PickWork("time", "sentence_time_2", "SentenceTime2Controller", "CorrectSentenceCore",
     {"source": "time_1_verb", "common_font_size": True}, "work_sentence_time_1_pattern", usable_time_verb,
     "whose wrong row has another verb", "いつの  ことかな\nただしい  ぶん",
     "えを  みて  いつの  ことか  かんがえて  ただしい  ぶんしょうを  えらぼう", None, 2),
    PickWork("time", "sentence_time_5", "SentenceTime5Controller", "CorrectSentenceCore",
     {"source": "time_1_time", "common_font_size": True, "tap_keeps_title_voice": True}, "work_sentence_time_1_pattern",
     usable_time_word, "whose wrong row has another time word", "いつの  ことばが\nただしい  ぶん",
     "えを  みて  いつの  ことばが  ただしい  ぶんしょうを  えらぼう", None, 2),
    PickWork("how_to_count", "sentence_how_to_count_5", "SentenceHowToCount5Controller", "TwoPictureSentenceCore",
     {"source": "how_to_count_1_counter"}, "work_sentence_how_to_count_1_pattern", usable_how_to_count_pictures,
     "that a row of its category with one of its wrong counters can stand beside", "ふたつの  えから\nかぞえかた",
     "ふたつの  えの  うち  かぞえかたが  ただしい  ほうを  えらぼう", None, 3),
    PickWork("onomatopoeia", "sentence_onomatopoeia_5", "SentenceOnomatopoeia5Controller", "TwoPictureSentenceCore",
     {"source": "onomatopoeia_1_sound"}, "work_sentence_onomatopoeia_1_pattern", usable_onomatopoeia_pictures,
     "that a row whose sound word is its wrong one can stand beside", "ふたつの  えから\nおとの  ことば",
     "ふたつの  えの  うち  おとの  ことばが  あう  ほうを  えらぼう", None, 3),
    PickWork("time", "sentence_time_9", "SentenceTime9Controller", "SentenceTime9", None, "work_sentence_time_1_pattern", usable_time_pictures,
     "that another picture with the time word of its wrong row can stand beside", "いつの  ことを\nかいた  ぶん",
     "いつの  ことを  かいている  ぶんしょうか  えを  みて  えらぼう", None, 3),
]
# The namespace of each class the rows name, given with the works that came with the counter,
# sound-word and time-word tables.
ROW_NAMESPACES = {
    "sentence_how_to_count_2": "MyProject.SentenceHowToCount.SentenceHowToCount2",
    "sentence_how_to_count_8": "MyProject.SentenceHowToCount.SentenceHowToCount8",
    "sentence_onomatopoeia_2": "MyProject.SentenceOnomatopoeia.SentenceOnomatopoeia2",
    "sentence_time_2": "MyProject.SentenceTime.SentenceTime2",
    "sentence_time_5": "MyProject.SentenceTime.SentenceTime5",
    "sentence_how_to_count_5": "MyProject.SentenceHowToCount.SentenceHowToCount5",
    "sentence_onomatopoeia_5": "MyProject.SentenceOnomatopoeia.SentenceOnomatopoeia5",
    "sentence_time_9": "MyProject.SentenceTime.SentenceTime9",
}
# The thumbnail label of those works (read by the picture maker).
THUMBNAILS = {"sentence_how_to_count_2": "3びき？", "sentence_how_to_count_8": "2こ？3こ？", "sentence_onomatopoeia_2": "ころころ？",
              "sentence_time_2": "いく？", "sentence_time_5": "きのう？", "sentence_how_to_count_5": "ええ 3びき",
              "sentence_onomatopoeia_5": "ええ ざあざあ", "sentence_time_9": "ええ きのう"}
# The namespace a row's class is known under where it is not the work's own: the verb pairing screen
# shares the one of the variant before it.
NAMESPACES = {"sentence_verb_5": "MyProject.SentenceVerb.SentenceVerb4"}


def thumbnail_labels():
    """The thumbnail label of each work that has one here (read by the picture maker)."""
    return dict(THUMBNAILS)


def main():
    rows = []
    by_family = {}
    for w in WORKS:
        work_id, name, kind, params, table = w.work_id, w.name, w.kind, w.params, w.table
        if work_id in NAMESPACES:
            name = f"{NAMESPACES[work_id]}.{name}"
        row = {"id": f"{work_id}_1", "name": name, "kind": kind}
        if work_id in ROW_NAMESPACES:
            row["comment"] = f"namespace {ROW_NAMESPACES[work_id]}"
        row.update({"tables": {"tasks": task_table(work_id, table, w.usable, w.rule), "patterns": f"Master/{table}"},
                    "title": TITLES.get(kind, PAIR_TITLE if kind in PAIR_KINDS else CHOICE_TITLE)})
        if params:
            row["params"] = params
        rows.append(row)
        by_family.setdefault(w.family, []).append(Work(work_id, f"{work_id}_1", None, w.title, w.description, w.voice, w.level))
    write_kind_rows(ROWS_FILE, "The sentence works where the child picks what fits the picture, of scripts/sentence-works/pick.py:\n"
                    "the one-picture and the two-picture sentence choice cores and the pairing screens.", KINDS, rows)
    for family, works in by_family.items():
        write_folder_works(works, f"sentence_{family}")


if __name__ == "__main__":
    main()
