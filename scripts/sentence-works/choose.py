#!/usr/bin/env python3
"""Writes the choose-the-word and connect-the-words sentence works: their kinds and rows in
Resources/Work/Rows/moji_sentence_choose.json, each work's task table (computed from its pattern table:
every row the work can take, so rows added later are picked up by a rerun), missions, catalogue rows,
menu places and voices. Rows of these works are replaced, everything else is kept. Run it after
scripts/sentence-works/rows.py, whose pattern tables it reads. Then:

    scripts/sentence-works/choose.py
    cmake --build build --target master_content_build
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import json
import re
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, Work, save, write_kind_rows  # noqa: E402
sys.path.insert(0, str(Path(__file__).resolve().parent))
from sentence_folders import write_folder_works  # noqa: E402

ROWS_FILE = "moji_sentence_choose.json"
MISSIONS, TASKS = 10, 5

CHOOSE_TITLE = {"text": "□ に  はいる  <style=em>ことば</style>を  えらんでね", "voices": [header_voice("しかくに  はいる  ことばを  えらんでね")]}
CONNECT_TITLE = {"text": "えに  あう  <style=em>ことば</style>を  <style=em>すべて</style>  せんで  つなげてね",
                 "voices": [header_voice("えに  あう  ことばを  すべて  せんで  つなげてね")]}
TIME_CONNECT_TITLE = {"text": "<style=em>いつ</style>の  ことを  あらわす  ぶんしょう  かな？\nせんで  つなげて  こたえてね",
                      "voices": [header_voice("いつの  ことを  あらわす  ぶんしょう  かな？  せんで  つなげて  こたえてね")]}


def read_table(name):
    """A pattern table's rows (its // head left out)."""
    text = (MASTER / f"{name}.json").read_text(encoding="utf-8")
    return json.loads(re.sub(r"^//.*\n", "", text, flags=re.M))["m_all"]


def last_kana(word):
    return word[-1:] if word else ""


def differ(right, wrong):
    return bool(right) and bool(wrong) and right != wrong


# What each sentence source can take of its table's rows; the cores refuse the rest at load, naming them.
def adjective_1_rows(rows, _):
    return [r["a"] for r in rows if r["d"] and r["e"] and differ(r["f"], r["g"])]


def adjective_3_word_rows(rows, _):
    return [r["a"] for r in rows if 1 <= r["g"] <= 3 and differ(r["a4"], r["h"])]


def adjective_3_last_kana_rows(rows, _):
    # The adjective is cut inside its word, which must be the first or the second of the three.
    return [r["a"] for r in rows if r["g"] in (1, 2) and differ(last_kana(r["a4"]), last_kana(r["h"]))]


def particle_1_rows(rows, _):
    return [r["a"] for r in rows if r["d"] and r["f"] and differ(r["e"], r["g"])]


def subject_1_rows(rows, _):
    return [r["a"] for r in rows if differ(r["d"], r["g"])]


def verb_1_rows(rows, _):
    # The derived wrong verbs leave out the verb itself; one must remain.
    return [r["a"] for r in rows if r["h"] and any(v and v != r["h"] for v in r["a4"])]


def adjective_2_pair_rows(rows, _):
    return [r["a"] for r in rows if all(r[k] for k in "dejk") and r["f"] and r["l"]]


def verb_1_pair_rows(rows, _):
    # The second sentence is another row whose verb is one of this row's wrong verbs.
    return [r["a"] for r in rows if r["h"] and any(o["h"] != r["h"] and o["h"] in r["a4"] for o in rows)]


# Counter rows: the counters with an existence verb (NIN to TU), and the readings of a counter and a number.
COUNTERS = range(1, 11)


def readings():
    return {(r["a"], r["b"]): r["c"] for r in read_table("how_to_count_type_number")}


def counter_ok(r, read):
    """The row's counter has its verb and its reading, and one of its wrong counters is another one."""
    return r["g"] in COUNTERS and (r["g"], r["f"]) in read and any(t != r["g"] and t in COUNTERS for t in r["h"])


def wrong_counters_ok(r, read):
    """Every wrong counter is one of these sentences' counters and reads the count otherwise."""
    return all(t in COUNTERS and (t == r["g"] or read.get((t, r["f"])) not in (None, read[(r["g"], r["f"])])) for t in r["h"])


def how_to_count_counter_rows(rows, _):
    read = readings()
    return [r["a"] for r in rows if counter_ok(r, read) and wrong_counters_ok(r, read)]


def how_to_count_number_rows(rows, _):
    # The wrong count is a neighbour from 1 to 9.
    read = readings()
    return [r["a"] for r in rows if counter_ok(r, read) and any(1 <= n <= 9 and (r["g"], n) in read for n in (r["f"] + 1, r["f"] - 1))]


def how_to_count_verb_rows(rows, _):
    read = readings()
    return [r["a"] for r in rows if counter_ok(r, read)]


def how_to_count_pair_rows(rows, _):
    # The partner is another row of the category whose counter is one of this row's wrong ones.
    read = readings()

    def partners(r):
        return [o for o in rows if o is not r and o["b"] == r["b"] and o["g"] in r["h"]]
    return [r["a"] for r in rows if counter_ok(r, read) and all(t in COUNTERS for t in r["h"]) and partners(r)
            and all((o["g"], o["f"]) in read and read[(o["g"], o["f"])] != read[(r["g"], r["f"])] for o in partners(r))]


def onomatopoeia_rows(rows, _):
    return [r["a"] for r in rows if r["d"] and r["h"] and differ(r["f"], r["i"])]


def onomatopoeia_pair_rows(rows, _):
    # The partner is another row whose sound word is this row's wrong one.
    return [r["a"] for r in rows if r["d"] and r["h"] and differ(r["f"], r["i"])
            and any(o is not r and o["f"] == r["i"] for o in rows)]


TIME_WORDS = range(1, 7)


def wrong_time_row(r, rows):
    """The row this row's IncorrectPatternId names (never itself), or None."""
    return next((o for o in rows if o["a"] == r["h"] and o is not r), None)


def time_verb_rows(rows, _):
    return [r["a"] for r in rows if r["a2"] in TIME_WORDS and (w := wrong_time_row(r, rows)) and differ(r["g"], w["g"])]


def time_word_ok(r, rows):
    """The row and its wrong row have time words, and they differ."""
    w = wrong_time_row(r, rows)
    return r["a2"] in TIME_WORDS and w is not None and w["a2"] in TIME_WORDS and w["a2"] != r["a2"]


def time_word_rows(rows, _):
    return [r["a"] for r in rows if time_word_ok(r, rows)]


def time_pair_rows(rows, _):
    # The partner has another picture and the time word of the wrong row.
    return [r["a"] for r in rows if time_word_ok(r, rows)
            and any(o["a1"] != r["a1"] and o["a2"] == wrong_time_row(r, rows)["a2"] for o in rows)]


@dataclass(frozen=True)
class ChooseWork:
    """A choose-the-word or connect-the-words work: its controller class and namespace, its kind, the sentence source and
    pattern table it reads, usable(rows, table) the pattern ids it can take, its folder, title voice (None: numbered by
    the library), level, menu title and description, the kind's params and its thumbnail label."""
    work_id: str
    name: str
    namespace: str
    kind: str
    source: str
    table: str
    usable: object
    folder: str
    voice: int | None
    level: int
    title: str
    description: str
    params: dict
    thumbnail: str


WORKS = [
    ChooseWork("sentence_adjective_3", "SentenceAdjective3Controller", "MyProject.SentenceAdjective.SentenceAdjective3", "SentenceChooseWord",
     "adjective_1_adjective", "work_sentence_adjective_1_pattern", adjective_1_rows, "sentence_adjective", None, 1,
     "ぶんに  あう\nようすの  ことば", "えを  みて  □に  はいる  ようすの  ことばを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "りんごは□"),
    ChooseWork("sentence_adjective_7", "SentenceAdjective7Controller", "MyProject.SentenceAdjective.SentenceAdjective7", "SentenceChooseWord",
     "adjective_3_word", "work_sentence_adjective_3_pattern", adjective_3_word_rows, "sentence_adjective", None, 2,
     "ようすの  ことばを\nえらぼう", "えを  みて  □に  はいる  ようすの  ことばを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "あかい□"),
    ChooseWork("sentence_adjective_13", "SentenceAdjective13Controller", "MyProject.SentenceAdjective.SentenceAdjective13", "SentenceChooseWord",
     "adjective_3_last_kana", "work_sentence_adjective_3_pattern", adjective_3_last_kana_rows, "sentence_adjective", None, 3,
     "さいごの  もじを\nえらぼう", "ようすの  ことばの  さいごの  もじを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "あか□"),
    ChooseWork("sentence_particle_1", "SentenceParticle1Controller", "MyProject.SentenceParticle.SentenceParticle1", "SentenceChooseWord",
     "particle_1_particle", "work_sentence_particle_1_pattern", particle_1_rows, "sentence_particle", None, 1,
     "ぶんに  あう\nひらがなを  えらぼう", "えを  みて  □に  はいる  ひらがなを  えらぼう",
     {"spacing": 0.375, "buttonSpacing": 5.6}, "ねこ□ねる"),
    ChooseWork("sentence_subject_1", "SentenceSubject1Controller", "MyProject.SentenceSubject.SentenceSubject1", "SentenceChooseWord",
     "subject_1_subject", "work_sentence_subject_1_pattern", subject_1_rows, "sentence_subject", None, 2,
     "だれが  なにが\nことばを  えらぼう", "えを  みて  □に  はいる  ことばを  えらぼう",
     {"spacing": 0.375, "buttonSpacing": 5.6}, "□が はしる"),
    ChooseWork("sentence_verb_1", "SentenceVerb1Controller", "MyProject.SentenceVerb.SentenceVerb1", "SentenceChooseWord",
     "verb_1_verb", "work_sentence_verb_1_pattern", verb_1_rows, "sentence_verb", None, 2,
     "うごきの  ことばを\nえらぼう", "えを  みて  □に  はいる  うごきの  ことばを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "ほんを□"),
    ChooseWork("sentence_adjective_5", "SentenceAdjective5Controller", "MyProject.SentenceAdjective.SentenceAdjective5", "SentenceConnectWords",
     "adjective_2_pair", "work_sentence_adjective_2_pattern", adjective_2_pair_rows, "sentence_adjective", None, 2,
     "えと  ようすの\nことばを  つなごう", "ふたつの  えを  みて  ぶんに  あう  ようすの  ことばを  せんで  つなごう",
     {}, "ぞうは―おおきい"),
    ChooseWork("sentence_verb_6", "SentenceVerb6Controller", "MyProject.SentenceVerb.SentenceVerb6", "SentenceConnectWords",
     "verb_1_pair", "work_sentence_verb_1_pattern", verb_1_pair_rows, "sentence_verb", None, 2,
     "えと  うごきの\nことばを  つなごう", "ふたつの  えを  みて  ぶんに  あう  うごきの  ことばを  せんで  つなごう",
     {"sameFontSize": True}, "ほんを―よむ"),
    ChooseWork("sentence_how_to_count_1", "SentenceHowToCount1Controller", "MyProject.SentenceHowToCount.SentenceHowToCount1", "SentenceChooseWord",
     "how_to_count_1_counter", "work_sentence_how_to_count_1_pattern", how_to_count_counter_rows, "sentence_how_to_count", None, 1,
     "かぞえかたを\nえらぼう", "えを  みて  □に  はいる  かぞえかたを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "いぬが□います"),
    ChooseWork("sentence_how_to_count_3", "SentenceHowToCount3Controller", "MyProject.SentenceHowToCount.SentenceHowToCount3", "SentenceChooseWord",
     "how_to_count_1_verb", "work_sentence_how_to_count_1_pattern", how_to_count_verb_rows, "sentence_how_to_count", None, 1,
     "います  あります\nどちらかな", "かぞえる  ものに  あう  ことばを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "さんびき□"),
    ChooseWork("sentence_how_to_count_7", "SentenceHowToCount7Controller", "MyProject.SentenceHowToCount.SentenceHowToCount7", "SentenceChooseWord",
     "how_to_count_1_number", "work_sentence_how_to_count_1_pattern", how_to_count_number_rows, "sentence_how_to_count", None, 2,
     "いくつ  あるかな\nかずを  えらぼう", "えを  みて  かずを  かぞえて  □に  はいる  ことばを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "りんごが□"),
    ChooseWork("sentence_onomatopoeia_1", "SentenceOnomatopoeia1Controller", "MyProject.SentenceOnomatopoeia.SentenceOnomatopoeia1", "SentenceChooseWord",
     "onomatopoeia_1_onomatopoeia", "work_sentence_onomatopoeia_1_pattern", onomatopoeia_rows, "sentence_onomatopoeia", None, 1,
     "おとや  ようすの\nことばを  えらぼう", "えを  みて  □に  はいる  おとや  ようすの  ことばを  えらぼう",
     {"spacing": 0.375, "buttonSpacing": 5.6}, "あめが□ふる"),
    ChooseWork("sentence_time_1", "SentenceTime1Controller", "MyProject.SentenceTime.SentenceTime1", "SentenceChooseWord",
     "time_1_verb", "work_sentence_time_1_pattern", time_verb_rows, "sentence_time", None, 2,
     "いつの  ことかな\nうごきを  えらぼう", "いつの  ことか  かんがえて  □に  はいる  うごきの  ことばを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "きのう□"),
    ChooseWork("sentence_time_4", "SentenceTime4Controller", "MyProject.SentenceTime.SentenceTime4", "SentenceChooseWord",
     "time_1_time", "work_sentence_time_1_pattern", time_word_rows, "sentence_time", None, 2,
     "いつの  ことばを\nえらぼう", "うごきの  ことばを  よんで  □に  はいる  いつの  ことばを  えらぼう",
     {"spacing": 0.5, "buttonSpacing": 5.6}, "□およいだ"),
    ChooseWork("sentence_how_to_count_6", "SentenceHowToCount6Controller", "MyProject.SentenceHowToCount.SentenceHowToCount6", "SentenceConnectWords",
     "how_to_count_1_pair", "work_sentence_how_to_count_1_pattern", how_to_count_pair_rows, "sentence_how_to_count", None, 2,
     "えと  かぞえかたを\nつなごう", "ふたつの  えを  みて  あう  かぞえかたを  せんで  つなごう",
     {"spacing": 0.375}, "いぬ―さんびき"),
    ChooseWork("sentence_onomatopoeia_6", "SentenceOnomatopoeia6Controller", "MyProject.SentenceOnomatopoeia.SentenceOnomatopoeia6", "SentenceConnectWords",
     "onomatopoeia_1_pair", "work_sentence_onomatopoeia_1_pattern", onomatopoeia_pair_rows, "sentence_onomatopoeia", None, 2,
     "えと  おとの\nことばを  つなごう", "ふたつの  えを  みて  あう  おとや  ようすの  ことばを  せんで  つなごう",
     {"spacing": 0.375}, "あめ―ざあざあ"),
    ChooseWork("sentence_time_15", "SentenceTime15Controller", "MyProject.SentenceTime.SentenceTime15", "SentenceConnectWords",
     "time_1_pair", "work_sentence_time_1_pattern", time_pair_rows, "sentence_time", None, 3,
     "いつの  ことかな\nせんで  つなごう", "ぶんしょうを  よんで  いつの  ことか  せんで  つなごう",
     {"spacing": 0.375}, "きのう―およいだ"),
]

# The works' own header titles; the others take the title of their kind.
TITLES = {"sentence_time_15": TIME_CONNECT_TITLE}

KINDS = [
    {"kind": "SentenceChooseWord",
     "comment": "A picture and a sentence with one word missing; the right of two word buttons fills it, and the sentence is read with its texts hopping.",
     "template": "Work/SentenceLevel5/SentenceChooseWord",
     "params": {
         "source": {"type": "choice", "choices": sorted({w.source for w in WORKS if w.kind == "SentenceChooseWord"}),
                    "comment": "the sentence source: which pattern table it reads and which word it asks"},
         "spacing": {"type": "float", "min": 0, "max": 2, "default": 0.5, "comment": "the gap between the sentence's words"},
         "buttonSpacing": {"type": "float", "min": 0, "max": 12, "default": 5.6, "comment": "the distance between the buttons' centres"},
     },
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "the rows the source reads"}},
    {"kind": "SentenceConnectWords",
     "comment": "Two pictures, each with its sentence (its beginning, all of it, or with a blank for its word), and the two words shuffled on "
                "the other side; a line from each sentence to its word, a wrong line a miss, each right line read with its texts hopping.",
     "template": "Work/SentenceLevel5/SentenceConnectWords",
     "params": {
         "source": {"type": "choice", "choices": sorted({w.source for w in WORKS if w.kind == "SentenceConnectWords"}),
                    "comment": "the sentence source: which pattern table it reads and how the two sentences are found"},
         "sameFontSize": {"type": "bool", "default": False, "comment": "every text of the screen takes the smallest font size among them"},
         "spacing": {"type": "float", "min": 0, "max": 2, "default": 0.375, "comment": "the gap between a sentence's words"},
     },
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "the rows the source reads"}},
]


def task_table(work_id, pattern_ids):
    if len(pattern_ids) < TASKS:
        raise SystemExit(f"{work_id}: only {len(pattern_ids)} usable pattern rows, {TASKS} needed")
    # Every task may draw any usable row; the scene's no-repeat picker keeps a mission free of repeats.
    rows = [{"a": task, "b": list(pattern_ids)} for task in range(1, MISSIONS * TASKS + 1)]
    return {"source": "written for this project by scripts/sentence-works/choose.py: every pattern row the work can take, "
                      "for each task of its ten missions",
            "m_all": rows}


def thumbnail_labels():
    """The thumbnail label of each work (read by the picture maker)."""
    return {w.work_id: w.thumbnail for w in WORKS}


def main():
    rows, works = [], {}
    for w in WORKS:
        work_id, kind, table = w.work_id, w.kind, w.table
        save(MASTER / f"work_{work_id}_task.json", task_table(work_id, w.usable(read_table(table), table)))
        rows.append({"id": f"{work_id}_1", "name": w.name, "kind": kind, "comment": f"namespace {w.namespace}",
                     "params": {"source": w.source, **w.params},
                     "tables": {"tasks": f"Master/work_{work_id}_task", "patterns": f"Master/{table}"},
                     "title": TITLES.get(work_id, CHOOSE_TITLE if kind == "SentenceChooseWord" else CONNECT_TITLE)})
        works.setdefault(w.folder, []).append(Work(work_id, f"{work_id}_1", None, w.title, w.description, w.voice, w.level))
    write_kind_rows(ROWS_FILE, "The choose-the-word and connect-the-words sentence works of scripts/sentence-works/choose.py: rows of two\n"
                    "kinds, each with the sentence source that builds its sentences, blanks and words from its pattern table.", KINDS, rows)
    for folder, folder_works in works.items():
        write_folder_works(folder_works, folder)


if __name__ == "__main__":
    main()
