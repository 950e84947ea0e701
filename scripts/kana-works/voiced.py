#!/usr/bin/env python3
"""Writes the voiced-mark works (the marked kana tapped, dragged into a name, joined to the right name,
traced and written), the wrong-kana works (a kana turned over in one or two names) and the
fill-hiragana work: their kinds and rows, task rows, missions, catalogue rows, menu folders and title
voices. Run again after editing the lists below; rows of these works are replaced, everything else in
the tables is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/voiced.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, add_voices, plain, save, voice, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_kana_voiced.json"


def task_rows(missions, value):
    """One row per task of each mission, value(mission's entry) its stored fields after the task id."""
    rows = []
    for mission, entry in enumerate(missions, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, **value(entry)})
    return rows


def numbered_missions(skip=()):
    """Mission m plays the voiced kana numbered 5m-4 to 5m (1 to 20 が to ぼ, 21 to 25 ぱ to ぽ, then the
    katakana); a skipped number gives its place to the next numbers not played in that mission."""
    missions = []
    for m in range(1, 11):
        tasks = [t for t in range(5 * m - 4, 5 * m + 1) if t not in skip]
        extra = [t for t in range(5 * m + 1, 51) if t not in skip and t not in tasks]
        missions.append(tasks + extra[:5 - len(tasks)])
    return missions


# ---- The voiced-mark works ------------------------------------------------------------------------

VOICED_FOLDER = "kana_voiced"
VOICED_FOLDER_TITLE = "てんてんと\nまる"
# ヂ and ヅ are written in no picture's katakana name a child meets: the works that show a name never ask them.
NO_WORD = (37, 38)
# The kana the review works (the line and the written gap) draw from, by mission 1 to 10.
REVIEW_MISSIONS = ["がぎぐげご", "ざじずぜぞ", "だぢづでど", "ばびぶべぼ", "ぱぴぷぺぽ",
                   "がぎぐげござじずぜぞだぢづでど", "ばびぶべぼぱぴぷぺぽ", "ガギグゲゴザジズゼゾ", "ダデドバビブベボ", "パピプペポ"]
# A name the gap and line screens show has six kana at most.
MAX_VOICED_NAME = 6


def said(text):
    """A title voiced by the header voice that says its text."""
    return {"text": text, "voices": [header_voice(plain(text), "work_header")]}


SELECT1_TITLES = {
    f"{mark}_{script}_{count}": said(f"<style=em>{word}</style>の  ついた  {kana}を  " + ("<style=em>すべて</style>  " if count == "all" else "") + "えらんでね")
    for mark, word in (("voiced", "てんてん"), ("semi_voiced", "まる"))
    for script, kana in (("hiragana", "ひらがな"), ("katakana", "カタカナ"))
    for count in ("all", "one")
}

VOICED_WORKS = [
    Work("dakuten_handakuten_select_1", "dakuten_handakuten_select_1_1", None, "てんてんの\nついた  もじ",
     "てんてんや  まるの  ついた  もじを  ぜんぶ  えらぼう", None, 2),
    Work("dakuten_handakuten_select_2", "dakuten_handakuten_select_2_1", None, "なまえに  あう\nもじを  いれよう",
     "えの  なまえに  あう  もじを  うごかして  いれよう", None, 2, numbered_missions(NO_WORD)),
    Work("dakuten_handakuten_select_3", "dakuten_handakuten_select_3_1", None, "てんてんの\nただしい  なまえ",
     "えと  ただしく  かいた  なまえを  せんで  つなごう", None, 3),
    Work("dakuten_handakuten_trace_1", "dakuten_handakuten_trace_1_1", None, "てんてんの\nもじを  なぞろう",
     "てんてんや  まるの  ついた  もじを  なぞろう", None, 2),
    Work("dakuten_handakuten_trace_sample_1", "dakuten_handakuten_trace_sample_1_1", None, "おてほんを  みて\nなぞろう",
     "おてほんを  みながら  てんてんや  まるの  ついた  もじを  なぞろう", None, 2),
    Work("dakuten_handakuten_draw_sample_1", "dakuten_handakuten_draw_sample_1_1", None, "てんてんの\nもじを  かこう",
     "おてほんを  みながら  てんてんや  まるの  ついた  もじを  かこう", None, 3),
    Work("dakuten_handakuten_draw_1", "dakuten_handakuten_draw_1_1", None, "なまえの\nもじを  かこう",
     "えの  なまえに  はいる  もじを  かいて  いれよう", None, 3),
]

TRACE_TITLES = {
    f"{mark}_{script}": said(f"<style=em>{word}</style>の  ついた  {kana}を  なぞってみよう")
    for mark, word in (("voiced", "てんてん"), ("semi_voiced", "まる"))
    for script, kana in (("hiragana", "ひらがな"), ("katakana", "カタカナ"))
}
TRACE_SAMPLE_TITLES = {script: said(f"おてほんを  みながら  <style=em>{kana}</style>を  なぞってみよう")
                       for script, kana in (("hiragana", "ひらがな"), ("katakana", "カタカナ"))}
DRAW_SAMPLE_TITLE = {"text": "おてほんを  みながら  「{kana|em}」を  かいてみよう",
                     "voices": [voice(header_voice("おてほんを  みながら", "work_header", "")), "{kana}", voice(header_voice("を  かいてみよう", "work_header", ""))]}

NAME_LENGTH = {"type": "int", "min": 2, "max": 6, "comment": "the longest hiragana name of a picture shown"}

VOICED_KINDS = [
    {"kind": "DakutenHandakutenSelect1", "comment": "Kana buttons of the marked kana the task id numbers and its plain kana; every marked one tapped.",
     "template": "Work/DakutenHandakutenSelect1",
     "params": {"min_buttons": {"type": "int", "min": 2, "max": 6, "comment": "the fewest buttons"},
                "max_buttons": {"type": "int", "min": 2, "max": 6, "comment": "the most buttons"},
                "min_marked": {"type": "int", "min": 1, "max": 5, "comment": "the fewest buttons with the mark"},
                "max_marked": {"type": "int", "min": 1, "max": 5, "comment": "the most buttons with the mark"}},
     "title": {"cases": list(SELECT1_TITLES)}},
    {"kind": "DakutenHandakutenSelect2",
     "comment": "The drag core: the marked kana the task id numbers, or its plain kana, left open in a name that holds it.",
     "template": "Work/DakutenHandakutenSelect2", "params": {"max_name_length": NAME_LENGTH}},
    {"kind": "DakutenHandakutenSelect3",
     "comment": "The drag-connect core: a picture's name against the name with the mark of one kana added or left out.",
     "template": "Work/DakutenHandakutenSelect3", "params": {"max_name_length": NAME_LENGTH}, "tables": {"tasks": "the review rows"}},
    {"kind": "DakutenHandakutenTrace",
     "comment": "The tracing core: the marked kana the task id numbers beside pictures whose names hold it, or two buttons of it and its plain kana.",
     "template": "Work/DakutenHandakutenTrace", "title": {"cases": list(TRACE_TITLES)}},
    {"kind": "DakutenHandakutenTraceSample", "comment": "The trace-with-model core: the marked kana the task id numbers.",
     "template": "Work/DakutenHandakutenTraceSample", "title": {"cases": list(TRACE_SAMPLE_TITLES)}},
    {"kind": "DakutenHandakutenDrawSample",
     "comment": "The write-with-model core: the marked kana the task id numbers ({kana}), told apart from every plain kana of its script.",
     "template": "Work/DakutenHandakutenDrawSample", "title": {"values": ["kana"]}},
    {"kind": "DakutenHandakutenDraw",
     "comment": "The writing fill core: a kana of the review row or its plain kana written into a name, the pair the two candidates.",
     "template": "Work/DakutenHandakutenDraw", "params": {"max_name_length": NAME_LENGTH}, "tables": {"tasks": "the review rows"}},
]
VOICED_ROWS = [
    {"id": "dakuten_handakuten_select_1_1", "name": "DakutenHandakutenSelect1Controller", "kind": "DakutenHandakutenSelect1",
     "params": {"min_buttons": 4, "max_buttons": 6, "min_marked": 1, "max_marked": 2}, "title": SELECT1_TITLES},
    {"id": "dakuten_handakuten_select_2_1", "name": "DakutenHandakutenSelect2Controller", "kind": "DakutenHandakutenSelect2",
     "params": {"max_name_length": MAX_VOICED_NAME}},
    {"id": "dakuten_handakuten_select_3_1", "name": "DakutenHandakutenSelect3Controller", "kind": "DakutenHandakutenSelect3",
     "params": {"max_name_length": MAX_VOICED_NAME}, "tables": {"tasks": "Master/work_dakuten_handakuten_hiragana_review"}},
    {"id": "dakuten_handakuten_trace_1_1", "name": "DakutenHandakutenTraceController", "kind": "DakutenHandakutenTrace", "title": TRACE_TITLES},
    {"id": "dakuten_handakuten_trace_sample_1_1", "name": "DakutenHandakutenTraceSampleController", "kind": "DakutenHandakutenTraceSample",
     "title": TRACE_SAMPLE_TITLES},
    {"id": "dakuten_handakuten_draw_sample_1_1", "name": "DakutenHandakutenDrawSampleController", "kind": "DakutenHandakutenDrawSample",
     "title": DRAW_SAMPLE_TITLE},
    {"id": "dakuten_handakuten_draw_1_1", "name": "DakutenHandakutenDrawController", "kind": "DakutenHandakutenDraw",
     "params": {"max_name_length": MAX_VOICED_NAME}, "tables": {"tasks": "Master/work_dakuten_handakuten_hiragana_review"}},
]


def review_rows():
    return {"source": "written for this project: the marked kana a voiced-mark review task draws from, one row per task of each mission",
            "m_all": task_rows(REVIEW_MISSIONS, lambda kana: {"b": kana})}


# ---- The wrong-kana works -------------------------------------------------------------------------

WRONG_FOLDER = "kana_wrong"
WRONG_FOLDER_TITLE = "へんな  もじを\nみつけよう"
# Kana by mission 1 to 10, by rows of the kana table. Left out: the kana whose mirror image looks like
# the kana itself (い, こ, へ, り), so the turned one is always plainly wrong, and を.
WRONG_MISSIONS = ["あうえお", "かきくけ", "さしすせそ", "たちつてと", "なにぬねの", "はひふほ", "まみむめも", "やゆよらるれろ", "わんあかさたなはま",
                  "うきすちぬふむゆるん"]
WRONG_NAME = {"min_name_length": 2, "max_name_length": 4}
WRONG_WORKS = [
    Work("hiragana_incorrect_1", "hiragana_incorrect_1_1", None, "へんな\nひらがな",
     "えの  なまえの  なかから  まちがっている  ひらがなを  みつけよう", None, 2),
    Work("hiragana_incorrect_2", "hiragana_incorrect_2_1", None, "ふたつの  なまえの\nへんな  ひらがな",
     "ふたつの  えの  なまえから  まちがっている  ひらがなを  みつけよう", None, 3),
]
SHORT_NAME = {"min_name_length": {"type": "int", "min": 1, "max": 6, "comment": "the shortest hiragana name preferred"},
              "max_name_length": {"type": "int", "min": 1, "max": 6, "comment": "the longest hiragana name preferred"}}
WRONG_KINDS = [
    {"kind": "HiraganaIncorrect1", "comment": "The one-picture wrong-kana core: a kana of the task row turned over in a short name.",
     "template": "Work/HiraganaIncorrect1", "params": SHORT_NAME, "tables": {"tasks": "the task rows"}},
    {"kind": "HiraganaIncorrect2",
     "comment": "The two-picture wrong-kana core: a kana of the task row turned over in one of two names (short ones of category pictures first).",
     "template": "Work/HiraganaIncorrect2", "params": SHORT_NAME, "tables": {"tasks": "the task rows"}},
]
WRONG_ROWS = [
    {"id": "hiragana_incorrect_1_1", "name": "HiraganaIncorrect1Controller", "kind": "HiraganaIncorrect1", "params": WRONG_NAME,
     "tables": {"tasks": "Master/work_incorrect_hiragana_1"}},
    {"id": "hiragana_incorrect_2_1", "name": "HiraganaIncorrect2Controller", "kind": "HiraganaIncorrect2", "params": WRONG_NAME,
     "tables": {"tasks": "Master/work_incorrect_hiragana_2"}},
]


def wrong_rows():
    return {"source": "written for this project: the hiragana a wrong-kana task may turn over, one row per task of each mission",
            "m_all": task_rows(WRONG_MISSIONS, lambda kana: {"b": list(kana)})}


# ---- The fill-hiragana work -----------------------------------------------------------------------

FILL_FOLDER = "kana_fill"
FILL_FOLDER_TITLE = "あなを\nうめよう"
# (button counts, kana) by mission 1 to 10; を asks no name, and へ, ゆ and そ have too few short names.
FILL_MISSIONS = [([2], "あいうえお"), ([2], "かきくけこ"), ([2, 3], "さしすせたちつてと"), ([2, 3], "なにぬねのはひふほ"), ([3], "まみむめもやよ"),
                 ([3], "らりるれろわん"), ([3], "あいうえおかきくけこ"), ([3], "さしすせたちつてとなにぬねの"), ([3], "はひふほまみむめもやよ"),
                 ([3], "らりるれろわんあかさたな")]
# The fill screen's row, right of the picture, holds three buttons.
FILL_MAX_BUTTONS = 3
FILL_WORKS = [
    Work("fill_hiragana_1", "fill_hiragana_1_1", None, "○に  はいる\nひらがな", "なまえの  ○に  はいる  ひらがなを  えらぼう", None, 2),
]
FILL_KINDS = [
    {"kind": "FillHiragana", "comment": "The fill core: a kana of the task row circled in a short name, among one of the row's numbers of buttons.",
     "template": "Work/FillHiragana", "params": {"max_name_length": NAME_LENGTH,
                "max_buttons": {"type": "int", "min": 1, "max": 4, "comment": "the most buttons a task row may ask for"}},
     "tables": {"tasks": "the task rows"}},
]
FILL_ROWS = [
    {"id": "fill_hiragana_1_1", "name": "FillHiraganaController", "kind": "FillHiragana", "params": {"max_name_length": 5, "max_buttons": FILL_MAX_BUTTONS},
     "tables": {"tasks": "Master/work_character_fill_hiragana_1"}},
]


def fill_rows():
    return {"source": "written for this project: the button counts and the hiragana of a fill-hiragana task, one row per task of each mission",
            "m_all": task_rows(FILL_MISSIONS, lambda entry: {"b": entry[0], "c": entry[1]})}


# The catalogue's pictures named with づ and ぢ (scripts/picture-maker/catalogue.py): their names' voices.
NEW_PICTURES = ["みかづき", "こづつみ", "はなぢ"]


def catalogue_voices():
    sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
    from catalogue import ROWS  # noqa: E402
    ids = {row[1]: index for index, row in enumerate(ROWS, start=1)}
    return {f"common_sprite/{ids[name]:03d}_common_sprite": name for name in NEW_PICTURES}


def main():
    save(MASTER / "work_dakuten_handakuten_hiragana_review.json", review_rows())
    save(MASTER / "work_incorrect_hiragana_1.json", wrong_rows())
    save(MASTER / "work_incorrect_hiragana_2.json", wrong_rows())
    save(MASTER / "work_character_fill_hiragana_1.json", fill_rows())
    write_kind_rows(ROWS_FILE, "The voiced-mark, wrong-kana and fill-hiragana works of scripts/kana-works/voiced.py: each kind is its\n"
                    "controller on the work's template; the thin ones hand the task to a kana core, whose kind gives the title.",
                    VOICED_KINDS + WRONG_KINDS + FILL_KINDS, VOICED_ROWS + WRONG_ROWS + FILL_ROWS)
    write_work_rows(VOICED_WORKS, CATEGORY, VOICED_FOLDER, VOICED_FOLDER_TITLE, shared_folder=True)
    write_work_rows(WRONG_WORKS, CATEGORY, WRONG_FOLDER, WRONG_FOLDER_TITLE, shared_folder=True)
    # The speech engine reads the circle as まる only when it is written so.
    write_work_rows(FILL_WORKS, CATEGORY, FILL_FOLDER, FILL_FOLDER_TITLE, extra_voices={"work_title/1889_work_title": "まるに  はいる  ひらがな"},
                    shared_folder=True)
    add_voices(catalogue_voices(), replace=False)


if __name__ == "__main__":
    main()
