#!/usr/bin/env python3
"""Writes the kana table works: their task rows, missions, catalogue rows, menu folder and title
voices. Run again after editing WORKS; rows of these works are replaced, everything else in the tables
is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/tables.py
"""
import sys
from dataclasses import replace
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, ROOT, Work, load, save, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "kana_tables"
FOLDER_TITLE = "もじの\nひょう"
STROKES = ROOT / "Resources/StrokeData/strokes.json"


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


# The kana a task may ask, by mission: five missions walk through the hiragana table two columns at a
# time, the next five through the same kana in katakana.
BASIC = ["あいうえおかきくけこ", "さしすせそたちつてと", "なにぬねのはひふへほ", "まみむめもやゆよ", "らりるれろわをん"]
VOICED = ["がぎぐげご", "ざじずぜぞ", "だぢづでど", "ばびぶべぼ", "ぱぴぷぺぽ"]

# Work records (voice None: numbered by the library).
WORKS = [
    Work("character_table_select_1", "character_table_select_1_1", "CharacterTableSelect.template.json",
     "ひょうに\nいれよう", "あいた  マスに  はいる  もじを  うごかして  ひょうを  うめよう", None, 2),
    Work("character_table_find_1", "character_table_find_1_1", "CharacterTableFind.template.json",
     "ひょうから\nさがそう", "いわれた  もじを  ひょうから  さがして  えらぼう", None, 2),
    Work("character_table_draw_1", "character_table_draw_1_1", "CharacterTableDraw.template.json",
     "ひょうに\nかこう", "○に  はいる  もじを  かいて  ひょうを  うめよう", None, 2),
    Work("dakuten_handakuten_table_select_1", "dakuten_handakuten_table_select_1_1", "DakutenHandakutenTableSelect.template.json",
     "てんてんの\nひょうに  いれよう", "てんてんや  まるの  つく  もじを  うごかして  ひょうを  うめよう", None, 3),
    Work("dakuten_handakuten_table_find_1", "dakuten_handakuten_table_find_1_1", "DakutenHandakutenTableFind.template.json",
     "てんてんの\nひょうから  さがそう", "てんてんや  まるの  つく  もじを  ひょうから  さがそう", None, 3),
    Work("dakuten_handakuten_table_draw_1", "dakuten_handakuten_table_draw_1_1", "DakutenHandakutenTableDraw.template.json",
     "てんてんの\nひょうに  かこう", "てんてんや  まるの  つく  もじを  かいて  ひょうを  うめよう", None, 3),
    Work("character_table_picture_1", "character_table_picture_1_1", "CharacterTablePicture1.template.json",
     "ひょうで\nえを  つくろう", "もじの  カードを  ひょうに  はめて  えを  かんせいさせよう", None, 2),
]

# The six table works are rows of the three table cores, in Resources/Work/Rows/moji_kana_tables.json:
# "table" says which kana a row's tasks ask (the tables shown and the pool of wrong cards and samples).
ROWS_FILE = "moji_kana_tables.json"
TASK_TABLES = {"basic": "Master/work_character_table_1", "voiced": "Master/work_dakuten_handakuten_table_1"}
TABLE_PARAMS = {"table": {"type": "choice", "choices": ["basic", "voiced"],
                          "comment": "basic: あ to ん (WorkDrawCharacterFillCharacterMaster rows); voiced: が to ぽ (WorkDakutenHandakutenTableMaster rows)"}}


def by_script(hiragana, katakana, voice_hiragana, voice_katakana):
    """voice_*: the words of each script's header voice."""
    return {"cases": ["hiragana", "katakana"],
            "default": {"hiragana": {"text": hiragana, "voices": [header_voice(voice_hiragana, "work_header")]},
                        "katakana": {"text": katakana, "voices": [header_voice(voice_katakana, "work_header")]}}}


# The cores' titles are their kinds' (KanaCoreTitle), by the script of the asked kana.
TABLE_KINDS = [
    {"kind": "CharacterTableDrawCore", "comment": "The kana of the circle in the kana table written by hand.",
     "template": "Work/Common/CharacterTable/CharacterTableDrawCore",
     "title": by_script("○ に  <style=em>はいる</style>  ひらがなを  かいてね", "○ に  <style=em>はいる</style>  カタカナを  かいてね", "まるに  はいる  ひらがなを  かいてね", "まるに  はいる  カタカナを  かいてね")},
    {"kind": "CharacterTableSelectCore", "comment": "The kana of the empty square in the kana table dragged in.",
     "template": "Work/Common/CharacterTable/CharacterTableSelectCore",
     "title": by_script("あいた  □ に  はいる  ひらがなを  <style=em>うごかしてね</style>",
                        "あいた  □ に  はいる  カタカナを  <style=em>うごかしてね</style>", "あいた  しかくに  はいる  ひらがなを  うごかしてね", "あいた  しかくに  はいる  カタカナを  うごかしてね")},
    {"kind": "CharacterTableSelectFindCore", "comment": "The asked kana found in the kana table.",
     "template": "Work/Common/CharacterTable/CharacterTableSelectFindCore",
     "title": {"values": ["kana"], "default": {"text": "「{kana|em}」は  どこかな？\nさがして  えらんでね",
                                               "voices": ["{kana}", header_voice("{は}  どこかな？  さがして  えらんでね", "work_header")]}}},
]
for kind in TABLE_KINDS:
    kind["params"] = TABLE_PARAMS
    kind["tables"] = {"tasks": "the kana a task may ask, by task id"}

# pattern id -> (the class name it was known by, kind, table)
TABLE_ROWS = {
    "character_table_select_1_1": ("CharacterTableSelectController", "CharacterTableSelectCore", "basic"),
    "character_table_find_1_1": ("CharacterTableSelectFindController", "CharacterTableSelectFindCore", "basic"),
    "character_table_draw_1_1": ("CharacterTableDrawController", "CharacterTableDrawCore", "basic"),
    "dakuten_handakuten_table_select_1_1": ("DakutenHandakutenTableSelectController", "CharacterTableSelectCore", "voiced"),
    "dakuten_handakuten_table_find_1_1": ("DakutenHandakutenTableFindController", "CharacterTableSelectFindCore", "voiced"),
    "dakuten_handakuten_table_draw_1_1": ("DakutenHandakutenTableDrawController", "CharacterTableDrawCore", "voiced"),
}


# The table picture work and the fit puzzle are the kinds of their own rows, on their works' templates.
def fit_title(script):
    return {"text": f"「<style=em>?</style>」に  あう  ピースを  <style=em>はめて</style>  {script}を  かんせい  させてね",
            "voices": [header_voice(f"はてなに  あう  ピースを  はめて  {script}を  かんせい  させてね")]}


PICTURE_KINDS = [
    {"kind": "CharacterTablePicture1", "comment": "A picture cut into the cells of a kana table; the emptied cells' pieces dragged back.",
     "template": "Work/CharacterTablePicture1", "tables": {"tasks": "WorkCharacterTablePicture1Master", "pictures": "WorkCharacterTablePicture1PatternMaster"}},
    {"kind": "CharacterFitPuzzle1", "comment": "A character's stroke-order picture cut into a grid; the holes' pieces found among decoys.",
     "template": "Work/CharacterFitPuzzle1", "tables": {"tasks": "WorkCharacterFitPuzzle1Master", "cuts": "WorkCharacterFitPuzzle1PatternMaster"},
     "title": {"cases": ["hiragana", "katakana", "kanji"]}},
]
PICTURE_ROWS = [
    {"id": "character_table_picture_1_1", "name": "CharacterTablePicture1Controller", "kind": "CharacterTablePicture1",
     "tables": {"tasks": "Master/work_character_table_picture_1", "pictures": "Master/work_character_table_picture_1_pattern"},
     "title": {"text": "ひらがなを  ゆびで  うごかして\n<style=em>ひょう</style>を  かんせいさせてね", "voices": []}},
    {"id": "character_fit_puzzle_1_1", "name": "CharacterFitPuzzle1Controller", "kind": "CharacterFitPuzzle1",
     "tables": {"tasks": "Master/work_character_fit_puzzle_1", "cuts": "Master/work_character_fit_puzzle_1_pattern"},
     "title": {"hiragana": fit_title("ひらがな"), "katakana": fit_title("カタカナ"), "kanji": fit_title("かんじ")}},
]


def table_rows():
    return [{"id": pattern, "name": name, "kind": kind, "params": {"table": table}, "tables": {"tasks": TASK_TABLES[table]}}
            for pattern, (name, kind, table) in TABLE_ROWS.items()] + PICTURE_ROWS


def as_rows(works, rows):
    """The works for write_work_rows: a work that is a row has no template there."""
    return [replace(w, template=None) if w.pattern_id in rows else w for w in works]


# The fit puzzle, in a folder of its own.
PUZZLE_FOLDER = "kana_puzzles"
PUZZLE_FOLDER_TITLE = "もじの\nパズル"
PUZZLES = [
    Work("character_fit_puzzle_1", "character_fit_puzzle_1_1", "CharacterFitPuzzle1.template.json",
     "もじの\nパズル", "あう  ピースを  はめて  もじを  かんせいさせよう", None, 2),
]

# The fit puzzle: (script, characters, holes, decoys, cut) by mission; hiragana, then katakana, then
# first-grade kanji, with more holes and decoys.
HIRAGANA, KATAKANA, KANJI = 1, 2, 3
FIT_TASKS = [(HIRAGANA, "あいうえおかきくけこ", 1, 1, 3), (HIRAGANA, "さしすせそたちつてと", 1, 2, 3), (HIRAGANA, "なにぬねのはひふへほ", 2, 1, 3),
             (HIRAGANA, "まみむめもやゆよらりるれろわをん", 2, 2, 3), (KATAKANA, "アイウエオカキクケコ", 1, 2, 3),
             (KATAKANA, "サシスセソタチツテトナニヌネノ", 2, 2, 3), (KATAKANA, "ハヒフヘホマミムメモヤユヨラリルレロワヲン", 2, 2, 3),
             (KANJI, "一二三四五六七八九十", 2, 2, 3), (KANJI, "日月火水木金土山川田", 2, 2, 4), (KANJI, "天気空雨花草林森竹虫", 3, 2, 4)]
# The panels' colours (common colour types), one per character in turn.
FIT_COLOURS = [3, 2, 7, 4, 10, 8, 6, 5]
# The stroke-order picture as the picture maker draws it: the reference strokes in a square of the
# picture less its margin, 5 % of it wide, each stroke's number in a box 13 % of it high.
STROKE_PICTURE, STROKE_MARGIN = 256, 12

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


def inked_pieces(character, strokes, columns, rows):
    """The pieces of a columns x rows cut of the character's stroke-order picture that any stroke or
    number touches."""
    side = STROKE_PICTURE - 2 * STROKE_MARGIN
    reach = side * 0.025

    def pixel(p):
        return STROKE_MARGIN + p[0] * side, STROKE_MARGIN + (1 - p[1]) * side

    inked = set()

    def mark(x, y, r):
        for cx in range(columns):
            for cy in range(rows):
                left, top = cx * STROKE_PICTURE / columns, cy * STROKE_PICTURE / rows
                if left - r <= x <= left + STROKE_PICTURE / columns + r and top - r <= y <= top + STROKE_PICTURE / rows + r:
                    inked.add(cy * columns + cx)

    for stroke in strokes["strokes"]:
        points = [pixel(p) for p in stroke]
        for (x0, y0), (x1, y1) in zip(points, points[1:] or points):
            steps = max(1, int(max(abs(x1 - x0), abs(y1 - y0))))
            for k in range(steps + 1):
                mark(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps, reach)
    for label in strokes.get("labels", []):
        x, y = pixel(label)
        mark(x, y, side * 0.065)
    return inked


def fit_rows():
    data = {c["character"]: c for c in load(STROKES)["characters"]}
    tasks, patterns, seen = [], [], {}
    for mission, (script, characters, holes, decoys, cut) in enumerate(FIT_TASKS, start=1):
        for character in characters:
            if character in seen:
                continue
            inked = inked_pieces(character, data[character], cut, cut)
            excluded = [i for i in range(cut * cut) if i not in inked]
            seen[character] = len(inked)
            patterns.append({"a": character, "b": excluded, "c": cut, "d": cut, "e": FIT_COLOURS[len(patterns) % len(FIT_COLOURS)]})
        # Only characters with enough inked pieces for the holes and the decoys.
        usable = [c for c in characters if seen[c] >= holes + decoys]
        for task in range(1, 6):
            tasks.append({"a": (mission - 1) * 5 + task, "b": script, "c": usable, "d": holes, "e": decoys})
    return ({"source": "written for this project: the fit puzzle tasks, one per task of each mission", "m_all": tasks},
            {"source": "written for this project from the KanjiVG-derived stroke data (CC BY-SA 3.0, see Resources/StrokeData/README.md): "
                       "how the fit puzzle cuts each character, the pieces without ink excluded", "m_all": patterns})


def main():
    save(MASTER / "work_character_table_1.json",
         task_rows(BASIC, "written for this project: the kana of the basic kana table asked by the table works, one row per task"))
    save(MASTER / "work_dakuten_handakuten_table_1.json",
         task_rows(VOICED, "written for this project: the voiced kana asked by the voiced table works, one row per task"))
    tasks, patterns = picture_rows()
    save(MASTER / "work_character_table_picture_1.json", tasks)
    save(MASTER / "work_character_table_picture_1_pattern.json", patterns)
    tasks, patterns = fit_rows()
    save(MASTER / "work_character_fit_puzzle_1.json", tasks)
    save(MASTER / "work_character_fit_puzzle_1_pattern.json", patterns)
    write_kind_rows(ROWS_FILE, "The kana table works, written by scripts/kana-works/tables.py: rows of the three table cores, whose\n"
                    "titles are their kinds' by the script of the asked kana; the table picture work and the fit puzzle, each the kind of\n"
                    "its own row.", TABLE_KINDS + PICTURE_KINDS, table_rows())
    rows = {r["id"] for r in table_rows()}
    write_work_rows(as_rows(WORKS, rows), "ひらがな", FOLDER, FOLDER_TITLE)
    write_work_rows(as_rows(PUZZLES, rows), "ひらがな", PUZZLE_FOLDER, PUZZLE_FOLDER_TITLE)


if __name__ == "__main__":
    main()
