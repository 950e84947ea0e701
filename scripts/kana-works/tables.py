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
    ("character_table_picture_1", "character_table_picture_1_1", "CharacterTablePicture1.template.json",
     "ひょうで\nえを  つくろう", "もじの  カードを  ひょうに  はめて  えを  かんせいさせよう", 636, 2),
]

# The table picture work: (table, cells per row, cards) by mission, both halves of the table in turn
# with more cards; a square picture cut into five or six columns and five rows tiles the square table.
FIRST = "なたさかあにちしきいぬつすくうねてせけえのとそこお"
SECOND = "んわらやまは　　り　みひ　　るゆむふ　　れ　めへ　をろよもほ"
PICTURE_TASKS = [(FIRST if mission % 2 else SECOND, 5 if mission % 2 else 6, 2 + (mission - 1) // 2) for mission in range(1, 11)]
# The pictures, square scenes drawn by the picture maker: (backdrop colour, darkening).
PICTURE_BACKGROUNDS = [("#fff3c4", 0.05), ("#d9f2fe", 0.05), ("#e4f3e4", 0.05), ("#ffe6e9", 0.05),
                       ("#e8e2f4", 0.05), ("#fff6d9", 0.1), ("#d9f2fe", 0.1), ("#e4f3e4", 0.1)]


def task_rows(by_mission, source):
    # Task id = (mission - 1) * 5 + task; every task of a mission asks from the same kana.
    rows = []
    for mission, kana in enumerate(by_mission + [katakana(k) for k in by_mission], start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": kana})
    return {"source": source, "m_all": rows}


def colour(hex_text):
    return {k: round(int(hex_text[i:i + 2], 16) / 255, 4) for k, i in (("r", 1), ("g", 3), ("b", 5))} | {"a": 1.0}


def picture_rows():
    patterns = [{"a": n, "b": f"Sprites/character_table_picture/{n:03d}.png", "c": [], "d": 255, "e": colour(bg), "f": dark}
                for n, (bg, dark) in enumerate(PICTURE_BACKGROUNDS, start=1)]
    ids = [p["a"] for p in patterns]
    tasks = []
    for mission, (table, column, cards) in enumerate(PICTURE_TASKS, start=1):
        for task in range(1, 6):
            tasks.append({"a": (mission - 1) * 5 + task, "b": ids, "c": table, "d": column, "e": cards})
    return ({"source": "written for this project: the table picture tasks, one per task of each mission", "m_all": tasks},
            {"source": "written for this project: the pictures of the table picture work", "m_all": patterns})


def main():
    save(MASTER / "work_character_table_1.json",
         task_rows(BASIC, "written for this project: the kana of the basic kana table asked by the table works, one row per task"))
    save(MASTER / "work_dakuten_handakuten_table_1.json",
         task_rows(VOICED, "written for this project: the voiced kana asked by the voiced table works, one row per task"))
    tasks, patterns = picture_rows()
    save(MASTER / "work_character_table_picture_1.json", tasks)
    save(MASTER / "work_character_table_picture_1_pattern.json", patterns)
    write_work_rows(WORKS, "ひらがな", FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
