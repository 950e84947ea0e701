#!/usr/bin/env python3
"""Writes the katakana selection works (the katakana tapped among hiragana, the picture or the name
written in katakana chosen) and the look-alike kana works: their kinds and work rows in
Resources/Work/Rows/moji_kana_kata.json, missions, catalogue rows, menu folders and title voices. Run
again after editing the lists below; rows of these works are replaced, everything else in the tables is
kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/kata.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, add_voices, voice, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kana_kata.json"
KATAKANA_TASKS = "Master/work_katakana_level_3"
# The lines of the katakana table, task ids 1 to 10 of work_katakana_level_3 (11, all 46, lays out
# more buttons than a screen holds and is played by none of these works).
LINES = ["アイウエオ", "カキクケコ", "サシスセソ", "タチツテト", "ナニヌネノ", "ハヒフヘホ", "マミムメモ", "ヤユヨ", "ラリルレロ", "ワヲン"]


def by_line(left_out, skipped=()):
    """Mission m asks the katakana of line m: as many tasks of that line as it has katakana the work
    asks (those of left_out never are), the rest of its five from the next lines, so no katakana
    repeats within a mission. A skipped line is played by no mission: the next one stands in."""
    missions = []
    for m in range(1, 11):
        tasks = []
        line = m
        while len(tasks) < 5:
            asked = [k for k in LINES[line - 1] if k not in left_out]
            if line not in skipped:
                tasks += [line] * min(len(asked), 5 - len(tasks))
            line = line % 10 + 1
        missions.append(tasks)
    return missions


def rotating():
    """Mission m shows lines m to m+4 (after 10, 1 again): a whole line a task."""
    return [[(m + t - 1) % 10 + 1 for t in range(5)] for m in range(1, 11)]


def title(text, path):
    return {"text": text, "voices": [voice(path)]}


# ---- The katakana selection works -----------------------------------------------------------------

SELECT_FOLDER = "katakana_select"
SELECT_FOLDER_TITLE = "カタカナを\nさがそう"
SELECT_CATEGORY = "カタカナ"

# ナニヌネノ: ぬ is in no picture's name but いぬ, so the two-picture work has no wrong picture for ヌ.
NO_OTHER_PICTURE = (5,)
CORE_TITLES = {
    "one": title("<style=em>カタカナ</style>を  えらんでね", header_voice("カタカナを  えらんでね", "work_header_2", "")),
    "all": title("<style=em>カタカナ</style>を  <style=em>すべて</style>  えらんでね", header_voice("カタカナを  すべて  えらんでね", "work_header_2", "")),
}
TASKS = {"tasks": "the katakana rows (work_katakana_level_3)"}
SELECT_KINDS = [
    {"kind": "SelectAnyKatakana1Core", "comment": "One-character buttons, hiragana and katakana mixed; every katakana tapped.",
     "template": "Work/Common/SelectAnyKatakana1Core/SelectAnyKatakana1Core", "title": {"cases": list(CORE_TITLES), "default": CORE_TITLES}},
    {"kind": "SelectAnyKatakana1", "comment": "The select-all-katakana core: one katakana of the task row among the row's others in hiragana.",
     "template": "Work/SelectAnyKatakana1", "tables": TASKS},
    {"kind": "ReviewKatakana1", "comment": "The select-all-katakana core: every katakana of the task row once in each script, all of them found.",
     "template": "Work/ReviewKatakana1", "tables": TASKS},
    {"kind": "SelectAnyKatakana2", "comment": "Two pictures with names: one for a katakana of the task row (not ユ or ヲ) under its katakana name, "
                                              "one of another group whose hiragana name holds that reading; the katakana one tapped.",
     "template": "Work/SelectAnyKatakana2", "tables": TASKS},
    {"kind": "SelectAnyKatakana3", "comment": "The choose-the-name core: a picture for a katakana of the task row (not ユ or ヲ), its name in "
                                              "katakana dragged onto it, the same name in hiragana the wrong card.",
     "template": "Work/SelectAnyKatakana3", "tables": TASKS,
     "params": {"tutorial_task": {"type": "int", "min": 1, "max": 11, "comment": "the task id whose tasks show the hand hint"}}},
]
SELECT_ROWS = [
    {"id": "select_any_katakana_1_1", "name": "SelectAnyKatakana1Controller", "kind": "SelectAnyKatakana1", "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "review_katakana_1_1", "name": "ReviewKatakana1Controller", "kind": "ReviewKatakana1", "tables": {"tasks": KATAKANA_TASKS}},
    {"id": "select_any_katakana_2_1", "name": "SelectAnyKatakana2Controller", "kind": "SelectAnyKatakana2", "tables": {"tasks": KATAKANA_TASKS},
     "title": title("<style=em>カタカナ</style>の  なまえを  えらんでね", header_voice("カタカナの  なまえを  えらんでね", "work_header_2", ""))},
    {"id": "select_any_katakana_3_1", "name": "SelectAnyKatakana3Controller", "kind": "SelectAnyKatakana3", "tables": {"tasks": KATAKANA_TASKS},
     "params": {"tutorial_task": 3},
     "title": title("<style=em>カタカナ</style>の  なまえを  <style=em>ゆびで  うごかしてね</style>", header_voice("カタカナの  なまえを  ゆびで  うごかしてね", "work_header_2", ""))},
]
SELECT_WORKS = [
    Work("select_any_katakana_1", "select_any_katakana_1_1", None, "カタカナは\nどれかな",
     "ひらがなの  なかから  カタカナを  ひとつ  みつけよう", None, 2, by_line("ヘ")),
    Work("review_katakana_1", "review_katakana_1_1", None, "カタカナを\nぜんぶ  みつけよう",
     "ひらがなと  カタカナの  なかから  カタカナを  ぜんぶ  みつけよう", None, 3, rotating()),
    Work("select_any_katakana_2", "select_any_katakana_2_1", None, "カタカナの\nなまえの  え",
     "ふたつの  えの  なかから  カタカナで  かいた  なまえの  えを  えらぼう", None, 2, by_line("ユヲ", NO_OTHER_PICTURE)),
    Work("select_any_katakana_3", "select_any_katakana_3_1", None, "カタカナの\nなまえを  うごかそう",
     "カタカナで  かいた  なまえを  ゆびで  えに  うごかそう", None, 2, by_line("ユヲ")),
]


# ---- The look-alike kana works ---------------------------------------------------------------------

SIMILAR_FOLDER = "kana_similar"
SIMILAR_FOLDER_TITLE = "にている\nもじ"
SIMILAR_CATEGORY = "ひらがな"
# A task is drawn by its mission from the look-alike names the catalogue holds (the similar-name
# tables); the task ids only number the tasks.
SIMILAR_CIRCLE_TITLES = {
    "hiragana": title("○ に  はいる  <style=em>ひらがな</style>を  えらんでね", header_voice("まるに  はいる  ひらがなを  えらんでね", "work_header", "")),
    "katakana": title("○ に  はいる  <style=em>カタカナ</style>を  えらんでね", header_voice("まるに  はいる  カタカナを  えらんでね", "work_header", "")),
}
SIMILAR_NAME_TITLE = title("<style=em>ただしい  なまえ</style>を  <style=em>ゆびで  うごかしてね</style>", header_voice("ただしい  なまえを  ゆびで  うごかしてね", "work_header_2", ""))
SIMILAR_KINDS = [
    {"kind": "SimilarCharacterSelect1", "comment": "A look-alike task's name with the asked kana as a circle; the kana or its look-alike tapped into it.",
     "template": "Work/SimilarCharacterSelect1", "title": {"cases": list(SIMILAR_CIRCLE_TITLES)},
     "params": {"circle": {"type": "string", "comment": "what stands for the asked kana in the name"},
                "answer_delay": {"type": "float", "min": 0, "max": 3, "comment": "seconds after the name is read before the answer"}}},
    {"kind": "SimilarCharacterSelect2", "comment": "The drag-connect core: the picture joined to its name, not to the name with the look-alike.",
     "template": "Work/SimilarCharacterSelect2"},
    {"kind": "SimilarCharacterSelect3", "comment": "The drag core: the asked kana or its look-alike dragged into the gap of the name.",
     "template": "Work/SimilarCharacterSelect3"},
    {"kind": "SimilarCharacterSelect4", "comment": "The choose-the-name core: the name against the name with its first asked kana as its look-alike.",
     "template": "Work/SimilarCharacterSelect4",
     "params": {"tutorial_mission": {"type": "int", "min": 1, "max": 10, "comment": "the mission of the hand hint"},
                "tutorial_task": {"type": "int", "min": 1, "max": 5, "comment": "the task number of the hand hint in that mission"}}},
    {"kind": "SimilarCharacterDraw", "comment": "The writing fill core: the asked kana written into the name, it and its look-alike the samples.",
     "template": "Work/SimilarCharacterDraw"},
]
SIMILAR_ROWS = [
    {"id": "similar_character_select_1_1", "name": "SimilarCharacterSelect1Controller", "kind": "SimilarCharacterSelect1",
     "params": {"circle": "○", "answer_delay": 0.5}, "title": SIMILAR_CIRCLE_TITLES},
    {"id": "similar_character_select_2_1", "name": "SimilarCharacterSelect2Controller", "kind": "SimilarCharacterSelect2"},
    {"id": "similar_character_select_3_1", "name": "SimilarCharacterSelect3Controller", "kind": "SimilarCharacterSelect3"},
    {"id": "similar_character_select_4_1", "name": "SimilarCharacterSelect4Controller", "kind": "SimilarCharacterSelect4",
     "params": {"tutorial_mission": 1, "tutorial_task": 2}, "title": SIMILAR_NAME_TITLE},
    {"id": "similar_character_draw_1", "name": "SimilarCharacterDrawController", "kind": "SimilarCharacterDraw"},
]
SIMILAR_WORKS = [
    Work("similar_character_select_1", "similar_character_select_1_1", None, "○に  はいる\nにている  もじ",
     "なまえの  ○に  はいる  もじを  にている  もじから  えらぼう", None, 2),
    Work("similar_character_select_2", "similar_character_select_2_1", None, "にている  もじの\nなまえを  つなごう",
     "えと  ただしく  かいた  なまえを  せんで  つなごう", None, 2),
    Work("similar_character_select_3", "similar_character_select_3_1", None, "にている  もじを\nいれよう",
     "なまえに  あう  もじを  にている  もじから  うごかして  いれよう", None, 2),
    Work("similar_character_select_4", "similar_character_select_4_1", None, "ただしい\nなまえを  うごかそう",
     "ただしく  かいた  なまえを  ゆびで  えに  うごかそう", None, 3),
    Work("similar_character_draw", "similar_character_draw_1", None, "にている  もじを\nかこう",
     "なまえに  はいる  もじを  にている  もじと  まちがえずに  かこう", None, 3),
]
# The speech engine reads the circle as まる only when it is written so.
SIMILAR_VOICES = {"work_title/1954_work_title": "まるに  はいる  にている  もじ"}


def main():
    write_kind_rows(ROWS_FILE, "The katakana selection and look-alike kana works of scripts/kana-works/kata.py: the select-all-katakana\n"
                    "core (a kind without rows, its titles by how many are to find) and the works, each kind its controller\n"
                    "on the work's template.",
                    SELECT_KINDS + SIMILAR_KINDS, SELECT_ROWS + SIMILAR_ROWS)
    write_work_rows(SELECT_WORKS, SELECT_CATEGORY, SELECT_FOLDER, SELECT_FOLDER_TITLE, shared_folder=True)
    write_work_rows(SIMILAR_WORKS, SIMILAR_CATEGORY, SIMILAR_FOLDER, SIMILAR_FOLDER_TITLE, extra_voices=SIMILAR_VOICES, shared_folder=True)


if __name__ == "__main__":
    main()
