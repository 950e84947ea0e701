#!/usr/bin/env python3
"""Writes the kana tracing works (a kana beside word pictures, a kana beside its stroke-order model, a
word character by character, each for hiragana and katakana) and the blank-kana writing work (the kana
of three names' blanks written by hand): their work rows in Resources/Work/Rows/moji_kana_trace.json,
the blank-kana work's problems and task rows, missions, catalogue rows, menu folders and title voices. Run
again after editing the lists below; rows of these works are replaced, everything else in the tables
is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/trace.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, load, save, voice, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kana_trace.json"
TRACE_FOLDER = "kana_trace"
TRACE_FOLDER_TITLE = "もじを\nなぞろう"

SCRIPT = {"script": {"type": "choice", "choices": ["hiragana", "katakana"]}}
KINDS = [
    {"kind": "TraceKana", "comment": "The kana of the row's script whose number is the task id (1 is あ or ア) traced beside up to three "
                                     "pictures of words that hold it; a katakana without pictures shows its reading button instead.",
     "template": "Work/TraceKana", "params": SCRIPT, "title": {"values": ["kana"]}},
    {"kind": "TraceKanaSample", "comment": "The kana of the task id traced beside its stroke-order model.",
     "template": "Work/TraceKanaSample", "params": SCRIPT, "title": {"values": ["kana"]}},
    {"kind": "TraceKanaWord", "comment": "A word holding the kana of the task id traced character by character: for hiragana a picture's "
                                         "name of at most four characters, for katakana one of the shortest katakana names holding it.",
     "template": "Work/TraceKanaWord", "params": SCRIPT},
    {"kind": "EmptyCharacter1", "comment": "Three pictures whose names each have one kana, the same in all three, as a circle; the kana "
                                           "written by hand. The task row's patterns are the problems; the title by the kana's script.",
     "template": "Work/EmptyCharacter1", "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkEmptyCharacter1PatternMaster"},
     "title": {"cases": ["hiragana", "katakana"]}},
]


ROWS = [
    {"id": "trace_hiragana_1_1", "name": "TraceHiraganaController", "kind": "TraceKana", "params": {"script": "hiragana"},
     "title": {"text": "<style=em>ひらがな</style>を  なぞってみよう", "voices": [voice(header_voice("ひらがなを  なぞってみよう", "work_header", ""))]}},
    {"id": "trace_katakana_1_1", "name": "TraceKatakanaController", "kind": "TraceKana", "params": {"script": "katakana"},
     "title": {"text": "「{kana|em}」を  なぞってみよう", "voices": ["{kana}", voice(header_voice("を  なぞってみよう", "work_header_2", ""))]}},
    {"id": "trace_hiragana_sample_1_1", "name": "TraceHiraganaSampleController", "kind": "TraceKanaSample", "params": {"script": "hiragana"},
     "title": {"text": "おてほんを  みながら  <style=em>ひらがな</style>を  なぞってみよう", "voices": [voice(header_voice("おてほんを  みながら  ひらがなを  なぞってみよう", "work_header", ""))]}},
    {"id": "trace_katakana_sample_1_1", "name": "TraceKatakanaSampleController", "kind": "TraceKanaSample", "params": {"script": "katakana"},
     "title": {"text": "おてほんを  みながら  「{kana|em}」を  なぞってみよう",
               "voices": [voice(header_voice("おてほんを  みながら", "work_header", "")), "{kana}", voice(header_voice("を  なぞってみよう", "work_header", ""))]}},
    {"id": "trace_hiragana_word_1_1", "name": "TraceHiraganaWordController", "kind": "TraceKanaWord", "params": {"script": "hiragana"},
     "title": {"text": "ひらがなを  <style=em>じゅんばん</style>に  なぞってみよう", "voices": [voice(header_voice("ひらがなを  じゅんばんに  なぞってみよう", "work_header", ""))]}},
    {"id": "trace_katakana_word_1_1", "name": "TraceKatakanaWordController", "kind": "TraceKanaWord", "params": {"script": "katakana"},
     "title": {"text": "カタカナを  <style=em>じゅんばん</style>に  なぞってみよう", "voices": [voice(header_voice("カタカナを  じゅんばんに  なぞってみよう", "work_header", ""))]}},
    {"id": "empty_character_1_1", "name": "EmptyCharacter1Controller", "kind": "EmptyCharacter1",
     "tables": {"tasks": "Master/work_empty_character_1", "patterns": "Master/work_empty_character_1_pattern"},
     "title": {"hiragana": {"text": "<style=em>○</style> に  はいる  ひらがなは  なにかな？\nかいて  こたえてね",
                            "voices": [voice(header_voice("まるに  はいる  ひらがなは  なにかな？  かいて  こたえてね", "work_header_2", ""))]},
               "katakana": {"text": "<style=em>○</style> に  はいる  カタカナは  なにかな？\nかいて  こたえてね",
                            "voices": [voice(header_voice("まるに  はいる  カタカナは  なにかな？  かいて  こたえてね", "work_header_2", ""))]}}},
]


# Task ids are kana numbers 1 to 46 in the order of the kana table (45 is を, 46 ん).
KANA_COUNT = 46
WO = 45
# Kana the picture table gives no word to trace: を and ヲ for both scripts, and for hiragana ぬ,
# whose pictures beginning with it all have names of five characters or more.
NO_HIRAGANA_WORD = {23, WO}
NO_KATAKANA_WORD = {WO}


def missions_over(task_ids):
    """Ten missions of five: the task ids in order, the last mission filled up with kana of the first
    missions that it does not hold yet."""
    ids = list(task_ids)
    filler = [t for t in (23, 24, 33, 34, 2, 6, 8, 11, 20, 26) if t in ids]
    while len(ids) < 50:
        tail = ids[len(ids) - len(ids) % 5:]
        ids.append(next(t for t in filler if t not in tail))
    return [ids[m * 5:m * 5 + 5] for m in range(10)]


ALL_KANA = missions_over(range(1, KANA_COUNT + 1))
HIRAGANA_WORDS = missions_over(t for t in range(1, KANA_COUNT + 1) if t not in NO_HIRAGANA_WORD)
KATAKANA_WORDS = missions_over(t for t in range(1, KANA_COUNT + 1) if t not in NO_KATAKANA_WORD)

# Work records (template None: a work row), each with its missions.
WORKS = [
    Work("trace_hiragana_1", "trace_hiragana_1_1", None, "ひらがなを\nなぞろう", "ゆびで  ひらがなを  なぞってみよう", None, 1, ALL_KANA),
    Work("trace_katakana_1", "trace_katakana_1_1", None, "カタカナを\nなぞろう", "ゆびで  カタカナを  なぞってみよう", None, 2, ALL_KANA),
    Work("trace_hiragana_sample_1", "trace_hiragana_sample_1_1", None, "おてほんの\nひらがな", "おてほんを  みながら  ひらがなを  なぞってみよう",
     None, 1, ALL_KANA),
    Work("trace_katakana_sample_1", "trace_katakana_sample_1_1", None, "おてほんの\nカタカナ", "おてほんを  みながら  カタカナを  なぞってみよう",
     None, 2, ALL_KANA),
    Work("trace_hiragana_word_1", "trace_hiragana_word_1_1", None, "ことばを\nなぞろう", "ことばの  ひらがなを  じゅんばんに  なぞってみよう",
     None, 2, HIRAGANA_WORDS),
    Work("trace_katakana_word_1", "trace_katakana_word_1_1", None, "カタカナの\nことば", "ことばの  カタカナを  じゅんばんに  なぞってみよう",
     None, 2, KATAKANA_WORDS),
]


FILL_FOLDER = "kana_fill"
FILL_FOLDER_TITLE = "あなを\nうめよう"
EMPTY_WORKS = [
    Work("empty_character_1", "empty_character_1_1", None, "ことばの\nあなを  うめよう", "みっつの  ことばの  ○に  はいる  ひらがなを  かいてね",
     None, 3),
]

# The blank-kana problems come from the catalogue: for a plain hiragana (を left out), the usable
# pictures' names of at most five characters that hold it, each name once. A kana whose names begin
# with it three times or more makes a problem of those names (every blank first); one held inside three
# names or more, a problem of those (blanks anywhere else). Each problem deals its names round the three
# pictures, so the three always differ.
HIRAGANA = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
EXCLUDED_PICTURES = {"128", "130", "132", "133", "141"}  # the character works' exclusions (WorkMojiExcludeCommonSpriteIds)
MAX_NAME = 5
MAX_WORDS = 9
BLANK_FIRST_BASE = 1
BLANK_INSIDE_BASE = 101
# Missions 1 to 4 blank the first kana of every name; 5 to 10 a kana inside them.
BLANK_FIRST_MISSIONS = 4


def picture_names():
    names = []
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        name = row["c"]
        if row["a"] not in EXCLUDED_PICTURES and name and len(name) <= MAX_NAME and name not in names:
            names.append(name)
    return names


def empty_character_patterns():
    names = picture_names()
    first, inside = [], []
    for kana in HIRAGANA.replace("を", ""):
        starting = [n for n in names if n.startswith(kana)][:MAX_WORDS]
        holding = [n for n in names if kana in n and not n.startswith(kana)][:MAX_WORDS]
        if len(starting) >= 3:
            first.append((kana, starting))
        if len(holding) >= 3:
            inside.append((kana, holding))
    rows = []
    for base, problems in ((BLANK_FIRST_BASE, first), (BLANK_INSIDE_BASE, inside)):
        for k, (kana, words) in enumerate(problems):
            rows.append({"a": base + k, "b": kana, "c": words[0::3], "d": words[1::3], "e": words[2::3]})
    return rows


def empty_character_tasks(patterns):
    first = [p["a"] for p in patterns if p["a"] < BLANK_INSIDE_BASE]
    inside = [p["a"] for p in patterns if p["a"] >= BLANK_INSIDE_BASE]
    return [{"a": t, "b": first if (t - 1) // 5 < BLANK_FIRST_MISSIONS else inside} for t in range(1, 51)]


def main():
    patterns = empty_character_patterns()
    save(MASTER / "work_empty_character_1_pattern.json",
         {"source": "written for this project from the picture catalogue by scripts/kana-works/trace.py: the blank-kana problems",
          "m_all": patterns})
    save(MASTER / "work_empty_character_1.json",
         {"source": "written for this project by scripts/kana-works/trace.py: the problems each task of the blank-kana work draws from",
          "m_all": empty_character_tasks(patterns)})
    write_kind_rows(ROWS_FILE, "The kana tracing works, written by scripts/kana-works/trace.py: rows of the three tracing kinds (beside\n"
                    "word pictures, beside the stroke-order model, a word character by character), each by the row's script.", KINDS, ROWS)
    write_work_rows(WORKS, "ひらがな", TRACE_FOLDER, TRACE_FOLDER_TITLE, shared_folder=True)
    write_work_rows(EMPTY_WORKS, "ひらがな", FILL_FOLDER, FILL_FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
