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
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, load, save, write_kind_rows  # noqa: E402
sys.path.insert(0, str(Path(__file__).resolve().parent))
from sentence_folders import write_folder_works  # noqa: E402

ROWS_FILE = "moji_sentence_pick.json"
TASK_COUNT = 50
# A mission draws five distinct rows.
MIN_ROWS = 5



def voice(path):
    return f"{path}.ogg"


def plain(text):
    return text.replace("<style=em>", "").replace("</style>", "").replace("\n", "  ")


CHOICE_TITLE = {"text": "ただしい  <style=em>ぶんしょう</style>を  えらんでね", "voices": [voice("work_header_2/276_work_header_2")]}
PAIR_TITLE = {"text": "えと  ぶんしょうの  <style=em>くみあわせ</style>が\n<style=em>ただしい</style>  ものを  えらんでね",
              "voices": [voice("work_header_2/594_work_header_2")]}
HEADER_VOICES = {"work_header_2/594_work_header_2": plain(PAIR_TITLE["text"])}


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
                  "verb_1_verb"]
PICTURE_SOURCES = ["particle_2_exchanged", "subject_2_exchanged"]
PATTERN_TABLES = {"tasks": "the task rows: the pattern rows a task may draw", "patterns": "the sentences, read by the row's source"}

KINDS = [
    {"kind": "CorrectSentenceCore",
     "comment": "A picture and two sentence buttons, one right for it and one that differs in the red words; the right one tapped.",
     "template": "Work/SentenceLevel5/CorrectSentenceCore", "tables": PATTERN_TABLES,
     "params": {"source": {"type": "choice", "choices": CHOICE_SOURCES, "comment": "how the pattern table makes the two sentences"},
                "common_font_size": {"type": "bool", "comment": "both buttons take the smaller of their fitted font sizes"}}},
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
]
PAIR_KINDS = {"SentenceVerb5", "SentenceAdjective15"}

# (family, work id, class name, kind, params, pattern table, usable, rule, title, description, title voice, level)
WORKS = [
    ("adjective", "sentence_adjective_8", "SentenceAdjective8Controller", "CorrectSentenceCore",
     {"source": "adjective_3_adjective", "common_font_size": True}, "work_sentence_adjective_3_pattern", usable_adjective_3,
     "whose wrong adjective differs from the right one", "ようすの  ことばが\nただしい  ぶん",
     "えを  みて  ようすの  ことばが  ただしい  ぶんしょうを  えらぼう", 2420, 2),
    ("adjective", "sentence_adjective_15", "SentenceAdjective15Controller", "SentenceAdjective15", None,
     "work_sentence_adjective_2_pattern", usable_adjective_pairs, "whose two pairs are whole and end in different adjectives",
     "えと  ようすの\nことばを  あわせよう", "ふたつの  えの  うち  ようすの  ことばが  あう  ほうを  えらぼう", 2429, 3),
    ("particle", "sentence_particle_2", "SentenceParticle2Controller", "CorrectSentenceCore",
     {"source": "particle_1_particle", "common_font_size": False}, "work_sentence_particle_1_pattern", usable_particle_1,
     "whose wrong particle differs from the right one", "あかい  もじが\nただしい  ぶん", "えを  みて  あかい  もじが  ただしい  ぶんしょうを  えらぼう",
     2421, 2),
    ("particle", "sentence_particle_5", "SentenceParticle5Controller", "CorrectSentenceCore",
     {"source": "particle_2_exchanged", "common_font_size": True}, "work_sentence_particle_2_pattern", usable_particle_2_exchanged,
     "whose two particles differ", "ふたつの  もじが\nただしい  ぶん", "えを  みて  ふたつの  あかい  もじが  ただしい  ぶんしょうを  えらぼう", 2422, 3),
    ("particle", "sentence_particle_6", "SentenceParticle6Controller", "TwoPictureSentenceCore",
     {"source": "particle_2_exchanged"}, "work_sentence_particle_2_pattern", usable_particle_2_pictures,
     "whose two particles differ and that another picture with the same two particles can stand beside",
     "ふたつの  えから\nただしい  ぶん", "ふたつの  えの  うち  ぶんしょうが  ただしい  ほうを  えらぼう", 2423, 3),
    ("subject", "sentence_subject_2", "SentenceSubject2Controller", "CorrectSentenceCore",
     {"source": "subject_1_subject", "common_font_size": False}, "work_sentence_subject_1_pattern", usable_subject_1,
     "whose wrong subject differs from the right one", "だれが  なにが\nただしい  ぶん", "えを  みて  だれが  なにが  ただしい  ぶんしょうを  えらぼう",
     2424, 2),
    ("subject", "sentence_subject_5", "SentenceSubject5Controller", "CorrectSentenceCore",
     {"source": "subject_2_exchanged", "common_font_size": True}, "work_sentence_subject_2_pattern", usable_subject_2_exchanged,
     "whose two subjects differ", "ふたつの  ことばが\nただしい  ぶん", "えを  みて  ふたつの  あかい  ことばが  ただしい  ぶんしょうを  えらぼう",
     2425, 3),
    ("subject", "sentence_subject_6", "SentenceSubject6Controller", "TwoPictureSentenceCore",
     {"source": "subject_2_exchanged"}, "work_sentence_subject_2_pattern", usable_subject_2_pictures,
     "whose two subjects differ and that another picture with the same two particles can stand beside",
     "ふたつの  えから\nだれが  なにが", "ふたつの  えの  うち  だれが  なにが  ただしい  ほうを  えらぼう", 2426, 3),
    ("verb", "sentence_verb_2", "SentenceVerb2Controller", "CorrectSentenceCore",
     {"source": "verb_1_verb", "common_font_size": False}, "work_sentence_verb_1_pattern", usable_verb_1, "that has wrong verbs",
     "うごきの  ことばが\nただしい  ぶん", "えを  みて  うごきの  ことばが  ただしい  ぶんしょうを  えらぼう", 2427, 2),
    ("verb", "sentence_verb_5", "SentenceVerb5Controller", "SentenceVerb5", None, "work_sentence_verb_1_pattern", usable_verb_pairs,
     "that a row with one of its wrong verbs can stand beside", "えと  うごきの\nことばを  あわせよう",
     "ふたつの  えの  うち  うごきの  ことばが  あう  ほうを  えらぼう", 2428, 3),
]
# The namespace a row's class is known under where it is not the work's own: the verb pairing screen
# shares the one of the variant before it.
NAMESPACES = {"sentence_verb_5": "MyProject.SentenceVerb.SentenceVerb4"}


def main():
    rows = []
    by_family = {}
    for family, work_id, name, kind, params, table, usable, rule, title, description, number, level in WORKS:
        if work_id in NAMESPACES:
            name = f"{NAMESPACES[work_id]}.{name}"
        row = {"id": f"{work_id}_1", "name": name, "kind": kind,
               "tables": {"tasks": task_table(work_id, table, usable, rule), "patterns": f"Master/{table}"},
               "title": PAIR_TITLE if kind in PAIR_KINDS else CHOICE_TITLE}
        if params:
            row["params"] = params
        rows.append(row)
        by_family.setdefault(family, []).append((work_id, f"{work_id}_1", None, title, description, number, level))
    write_kind_rows(ROWS_FILE, "The sentence works where the child picks what fits the picture, of scripts/sentence-works/pick.py:\n"
                    "the one-picture and the two-picture sentence choice cores and the pairing screens.", KINDS, rows)
    for family, works in by_family.items():
        write_folder_works(works, f"sentence_{family}", HEADER_VOICES)


if __name__ == "__main__":
    main()
