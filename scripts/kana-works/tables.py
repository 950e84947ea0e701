#!/usr/bin/env python3
"""Writes the kana table works: their task rows, missions, catalogue rows, menu folder and title
voices. Run again after editing WORKS; rows of these works are replaced, everything else in the tables
is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/tables.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, save, write_work_rows  # noqa: E402

FOLDER = "kana_tables"
FOLDER_TITLE = "もじの\nひょう"


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


# The kana a task may ask, by mission: five missions walk through the hiragana table two columns at a
# time, the next five through the same kana in katakana.
BASIC = ["あいうえおかきくけこ", "さしすせそたちつてと", "なにぬねのはひふへほ", "まみむめもやゆよ", "らりるれろわをん"]
VOICED = ["がぎぐげご", "ざじずぜぞ", "だぢづでど", "ばびぶべぼ", "ぱぴぷぺぽ"]

# (work id, pattern id, template, title, description, voice number, level)
WORKS = [
    ("character_table_select_1", "character_table_select_1_1", "CharacterTableSelect.template.json",
     "ひょうに\nいれよう", "あいた  ますに  はいる  もじを  うごかして  ひょうを  うめよう", 630, 2),
    ("character_table_find_1", "character_table_find_1_1", "CharacterTableFind.template.json",
     "ひょうから\nさがそう", "いわれた  もじを  ひょうから  さがして  えらぼう", 631, 2),
    ("character_table_draw_1", "character_table_draw_1_1", "CharacterTableDraw.template.json",
     "ひょうに\nかこう", "○に  はいる  もじを  かいて  ひょうを  うめよう", 632, 2),
    ("dakuten_handakuten_table_select_1", "dakuten_handakuten_table_select_1_1", "DakutenHandakutenTableSelect.template.json",
     "てんてんの\nひょうに  いれよう", "てんてんや  まるの  つく  もじを  うごかして  ひょうを  うめよう", 633, 3),
    ("dakuten_handakuten_table_find_1", "dakuten_handakuten_table_find_1_1", "DakutenHandakutenTableFind.template.json",
     "てんてんの\nひょうから  さがそう", "てんてんや  まるの  つく  もじを  ひょうから  さがそう", 634, 3),
    ("dakuten_handakuten_table_draw_1", "dakuten_handakuten_table_draw_1_1", "DakutenHandakutenTableDraw.template.json",
     "てんてんの\nひょうに  かこう", "てんてんや  まるの  つく  もじを  かいて  ひょうを  うめよう", 635, 3),
]

def task_rows(by_mission, source):
    # Task id = (mission - 1) * 5 + task; every task of a mission asks from the same kana.
    rows = []
    for mission, kana in enumerate(by_mission + [katakana(k) for k in by_mission], start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": kana})
    return {"source": source, "m_all": rows}


def main():
    save(MASTER / "work_character_table_1.json",
         task_rows(BASIC, "written for this project: the kana of the basic kana table asked by the table works, one row per task"))
    save(MASTER / "work_dakuten_handakuten_table_1.json",
         task_rows(VOICED, "written for this project: the voiced kana asked by the voiced table works, one row per task"))
    write_work_rows(WORKS, "ひらがな", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
