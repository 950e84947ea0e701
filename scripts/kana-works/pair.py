#!/usr/bin/env python3
"""Writes the same-reading kana works (a hiragana and the katakana of the same reading dragged, paired,
tapped, joined by a line or written): the kinds of their three cores and their own kinds, their rows,
missions, catalogue rows, the menu folder and the title and header voices. The task rows are the shared
katakana rows (work_katakana_level_3, rows 1 to 10 the katakana lines, 11 all 46), which this script does
not write. Run again after editing the lists below; rows of these works are replaced, everything else in
the tables is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/pair.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, Work, header_voice, load, title, voice, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "カタカナ"
ROWS_FILE = "moji_kana_pair.json"
FOLDER = "kana_pair"
FOLDER_TITLE = "ひらがなと\nカタカナ"
TASKS = "Master/work_katakana_level_3"
# The katakana lines of the shared task rows; row 11 (all 46) is left to the works that can take it.
LINES = list(range(1, 11))
KATAKANA_COUNT = 46


def one_line_missions():
    """Mission m asks five times from line m, so the right kana of one mission differ while the line has kana left."""
    return [[line] * 5 for line in LINES]


def line_then_next_missions():
    """Mission m asks from line m while it has kana the mission has not asked, then from the next line: a
    line of three kana (ヤユヨ) asks each once, and no kana comes twice."""
    kana = {r["a"]: len(r["b"]) for r in load(MASTER / "work_katakana_level_3.json")["m_all"]}
    missions = []
    for line in LINES:
        tasks = []
        while len(tasks) < 5:
            tasks += [line] * min(kana[line], 5 - len(tasks))
            line = LINES[(LINES.index(line) + 1) % len(LINES)]
        missions.append(tasks)
    return missions


def rotating_missions():
    """Mission m pairs five lines from line m on, so no mission shows one line twice."""
    return [[LINES[(m + k) % len(LINES)] for k in range(5)] for m in range(len(LINES))]


def numbered_missions():
    """Mission m drags the katakana numbered 5m-4 to 5m; the last mission ends at ン."""
    missions = [list(range(5 * m - 4, 5 * m + 1)) for m in range(1, 10)]
    return missions + [list(range(KATAKANA_COUNT - 4, KATAKANA_COUNT + 1))]


# The header voices the cores and works name.
DRAG1_KATAKANA = header_voice("と  おなじ  よみかたの  カタカナを  ゆびで  うごかしてね")
DRAG1_HIRAGANA = header_voice("と  おなじ  よみかたの  ひらがなを  ゆびで  うごかしてね")
DRAG2_KATAKANA = header_voice("ひらがなと  おなじ  よみかたの  カタカナを  すべて  ゆびで  うごかしてね")
DRAG2_HIRAGANA = header_voice("カタカナと  おなじ  よみかたの  ひらがなを  すべて  ゆびで  うごかしてね")
CHOICE_KATAKANA = header_voice("みほんの  ひらがなと  おなじ  よみかたの  カタカナを  えらんでね", "work_header")
CHOICE_HIRAGANA = header_voice("みほんの  カタカナと  おなじ  よみかたの  ひらがなを  えらんでね", "work_header")
WRITE_KATAKANA = header_voice("みほんの  ひらがなと  おなじ  よみかたの  カタカナを  かいてね", "work_header")
WRITE_HIRAGANA = header_voice("みほんの  カタカナと  おなじ  よみかたの  ひらがなを  かいてね", "work_header")
CONNECT_VOICE = header_voice("ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね", "work_header", "")
# A hiragana name of the line work's pictures has six kana at most.
MAX_CONNECT_NAME = 6


CORE_KINDS = [
    {"kind": "SelectPairCharacter1Core",
     "comment": "A sample kana ({sample}: the kana and its voice) and three cards in the other script; the one of the same reading "
                "dragged onto it. Case: the cards' script.",
     "template": "Work/Common/SelectPairCharacter1Core/SelectPairCharacter1Core",
     "title": {"cases": ["hiragana", "katakana"], "values": ["sample"], "default": {
         "katakana": title("「{sample|em}」と  <style=em>おなじ  よみかた</style>の  カタカナを\nゆびで  うごかしてね", "{sample}",
                           DRAG1_KATAKANA),
         "hiragana": title("「{sample|em}」と  <style=em>おなじ  よみかた</style>の  ひらがなを\nゆびで  うごかしてね", "{sample}",
                           DRAG1_HIRAGANA)}}},
    {"kind": "SelectPairCharacter2Core",
     "comment": "Coloured kana panels and as many cards in the other script, every card dragged onto the panel of its reading. Case: the cards' script.",
     "template": "Work/Common/SelectPairCharacter2Core/SelectPairCharacter2Core",
     "title": {"cases": ["hiragana", "katakana"], "default": {
         "katakana": title("ひらがなと  <style=em>おなじ  よみかた</style>の  カタカナを\n<style=em>すべて</style>  ゆびで  うごかしてね",
                           DRAG2_KATAKANA),
         "hiragana": title("カタカナと  <style=em>おなじ  よみかた</style>の  ひらがなを\n<style=em>すべて</style>  ゆびで  うごかしてね",
                           DRAG2_HIRAGANA)}}},
    {"kind": "SelectCharacterForCore",
     "comment": "A sample kana and character buttons; the one of the same reading in the other script tapped. Case: the answer's script.",
     "template": "Work/Common/SelectCharacterForCore/SelectCharacterForCore",
     "title": {"cases": ["hiragana", "katakana"], "default": {
         "katakana": title("みほんの  ひらがなと  <style=em>おなじ  よみかた</style>の\nカタカナを  えらんでね", CHOICE_KATAKANA),
         "hiragana": title("みほんの  カタカナと  <style=em>おなじ  よみかた</style>の\nひらがなを  えらんでね", CHOICE_HIRAGANA)}}},
]

ANSWER = {"answer": {"type": "choice", "choices": ["hiragana", "katakana"], "comment": "the script of the kana the child moves or taps"}}
ROW_TASKS = {"tasks": "the katakana task rows"}

KINDS = [
    {"kind": "SelectKatakana", "comment": "The drag core: the katakana the task id numbers (1 is ア) among two others of the 46.",
     "template": "Work/SelectKatakana"},
    {"kind": "SelectPairDrag", "comment": "The drag core: a kana of the task row not picked yet and two others of the row.",
     "template": "Work/SelectPairDrag", "params": ANSWER, "tables": ROW_TASKS},
    {"kind": "SelectPairCards", "comment": "The pairs core: every kana of the task row, as many as the core has colours at most.",
     "template": "Work/SelectPairCards", "params": ANSWER, "tables": ROW_TASKS},
    {"kind": "SelectPairChoice", "comment": "The choice core: a kana of the task row not picked yet among two others of the row.",
     "template": "Work/SelectPairChoice", "params": ANSWER, "tables": ROW_TASKS},
    {"kind": "SelectPairHiragana4",
     "comment": "A picture whose katakana name holds a kana of the task row, its name joined by a line to the name in hiragana, "
                "not to the same with one kana changed.",
     "template": "Work/SelectPairHiragana4", "tables": ROW_TASKS,
     "params": {"max_name_length": {"type": "int", "min": 2, "max": 6, "comment": "the longest hiragana name of a picture shown"}}},
    {"kind": "SelectPairHiragana5",
     "comment": "A kana of the task row and the kana of its reading in the other script written by hand, told apart from the row's kana. "
                "Case: the answer's script.",
     "template": "Work/SelectPairHiragana5", "tables": ROW_TASKS, "title": {"cases": ["hiragana", "katakana"]},
     "params": {"hiragana_name": {"type": "string", "comment": "the caption naming hiragana"},
                "katakana_name": {"type": "string", "comment": "the caption naming katakana"}}},
]


def row(work, name, kind, answer=None):
    out = {"id": f"{work}_1", "name": name, "kind": kind}
    if answer:
        out["params"] = {"answer": answer}
        out["tables"] = {"tasks": TASKS}
    return out


ROWS = [
    row("select_katakana", "SelectKatakanaController", "SelectKatakana"),
    row("select_pair_katakana_1", "SelectPairKatakana1Controller", "SelectPairDrag", "katakana"),
    row("select_pair_hiragana_1", "SelectPairHiragana1Controller", "SelectPairDrag", "hiragana"),
    row("select_pair_katakana_2", "SelectPairKatakana2Controller", "SelectPairCards", "katakana"),
    row("select_pair_hiragana_2", "SelectPairHiragana2Controller", "SelectPairCards", "hiragana"),
    row("select_pair_katakana_3", "SelectPairKatakana3Controller", "SelectPairChoice", "katakana"),
    row("select_pair_hiragana_3", "SelectPairHiragana3Controller", "SelectPairChoice", "hiragana"),
    {"id": "select_pair_hiragana_4_1", "name": "SelectPairHiragana4Controller", "kind": "SelectPairHiragana4",
     "params": {"max_name_length": MAX_CONNECT_NAME}, "tables": {"tasks": TASKS},
     "title": title("ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね", voice(CONNECT_VOICE))},
    {"id": "select_pair_hiragana_5_1", "name": "SelectPairHiragana5Controller", "kind": "SelectPairHiragana5",
     "params": {"hiragana_name": "ひらがな", "katakana_name": "カタカナ"}, "tables": {"tasks": TASKS},
     "title": {"katakana": title("みほんの  ひらがなと  おなじ  よみかたの\n<style=em>カタカナ</style>を  かいてね", WRITE_KATAKANA),
               "hiragana": title("みほんの  カタカナと  おなじ  よみかたの\n<style=em>ひらがな</style>を  かいてね", WRITE_HIRAGANA)}},
]

WORKS = [
    Work("select_katakana", "select_katakana_1", None, "アから  ンまでの\nカタカナ",
     "ひらがなと  おなじ  よみかたの  カタカナを  アから  じゅんばんに  うごかそう", None, 2, numbered_missions()),
    Work("select_pair_katakana_1", "select_pair_katakana_1_1", None, "おなじ  よみの\nカタカナ",
     "ひらがなと  おなじ  よみかたの  カタカナを  ゆびで  うごかそう", None, 2, line_then_next_missions()),
    Work("select_pair_hiragana_1", "select_pair_hiragana_1_1", None, "おなじ  よみの\nひらがな",
     "カタカナと  おなじ  よみかたの  ひらがなを  ゆびで  うごかそう", None, 2, line_then_next_missions()),
    Work("select_pair_katakana_2", "select_pair_katakana_2_1", None, "カタカナを\nぜんぶ  ならべよう",
     "ひらがなと  おなじ  よみかたの  カタカナを  ぜんぶ  うごかそう", None, 3, rotating_missions()),
    Work("select_pair_hiragana_2", "select_pair_hiragana_2_1", None, "ひらがなを\nぜんぶ  ならべよう",
     "カタカナと  おなじ  よみかたの  ひらがなを  ぜんぶ  うごかそう", None, 3, rotating_missions()),
    Work("select_pair_katakana_3", "select_pair_katakana_3_1", None, "おなじ  よみの\nカタカナを  えらぼう",
     "みほんの  ひらがなと  おなじ  よみかたの  カタカナを  えらぼう", None, 2, line_then_next_missions()),
    Work("select_pair_hiragana_3", "select_pair_hiragana_3_1", None, "おなじ  よみの\nひらがなを  えらぼう",
     "みほんの  カタカナと  おなじ  よみかたの  ひらがなを  えらぼう", None, 2, line_then_next_missions()),
    Work("select_pair_hiragana_4", "select_pair_hiragana_4_1", None, "カタカナの  なまえを\nひらがなで",
     "カタカナの  なまえと  おなじ  よみかたの  ひらがなの  なまえを  せんで  つなごう", None, 3, one_line_missions()),
    Work("select_pair_hiragana_5", "select_pair_hiragana_5_1", None, "おなじ  よみの\nひらがなを  かこう",
     "みほんの  カタカナと  おなじ  よみかたの  ひらがなを  かこう", None, 3, line_then_next_missions()),
]


def main():
    write_kind_rows(ROWS_FILE, "The same-reading kana works of scripts/kana-works/pair.py: the kinds of the three same-reading cores\n"
                    "(no rows of their own: their default titles, by the script's case, are shown whichever work drives them)\n"
                    "and the works' kinds and rows on the shared katakana task rows.",
                    CORE_KINDS + KINDS, ROWS)
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
