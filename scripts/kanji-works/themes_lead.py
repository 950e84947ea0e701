"""The kanji-combining work (kind KanjiAdd1), a module of scripts/kanji-works/theme-works.py: its rows of
the shared table work_kanji_add_1 (other works read the table too, each its own task ids), its kind and
row (Resources/Work/Rows/moji_kanji_add.json), missions, catalogue row, folder place and voices. Also the
glyph-check work for testers (kind GlyphCheckerTest1): its own task table, missions and catalogue row,
off the menu.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, add_voices, header_voice, save, spoken, title, write_kind_rows, write_work_rows  # noqa: E402

RANGE = (6001, 6999)
ADD_TABLE = "Master/work_kanji_add_1"
FIRST_TASK = 6001

# (kanji, its two parts, pools of wrong kanji). A pool holds kanji that share a part or a look with the
# answer, so the parts have to be looked at; the work leaves out the answer and the parts themselves.
ADD_PROBLEMS = [
    ("林", ("木", "木"), ["森村本休校", "竹草花米来"]),
    ("森", ("木", "林"), ["村本休校林", "竹草花米来"]),
    ("明", ("日", "月"), ["早朝白百音", "目見貝耳田"]),
    ("男", ("田", "力"), ["町男思画番", "右左名石田"]),
    ("好", ("女", "子"), ["字学妹姉安", "犬太天夫大"]),
    ("岩", ("山", "石"), ["島出炭岸谷", "右左名古台"]),
    ("早", ("日", "十"), ["草白百旧千", "午半平木本"]),
    ("村", ("木", "寸"), ["林森校本休", "町寺対付材"]),
    ("町", ("田", "丁"), ["男思画番畑", "村寺市丁打"]),
    ("音", ("立", "日"), ["暗意章言早", "百白明星春"]),
    ("星", ("日", "生"), ["明早昼昔春", "青晴清性生"]),
    ("思", ("田", "心"), ["男町画番細", "忘志急息悪"]),
    ("百", ("一", "白"), ["白自目日旧", "千万十円二"]),
    ("古", ("十", "口"), ["右石吉台名", "早千午半句"]),
    ("時", ("日", "寺"), ["明晴曜昼暗", "持待特詩等"]),
    ("鳴", ("口", "鳥"), ["島鳥烏馬魚", "名右石吹呼"]),
    ("姉", ("女", "市"), ["妹好始婦姿", "町村市場前"]),
    ("妹", ("女", "未"), ["姉好始婦姿", "末味来米本"]),
    ("計", ("言", "十"), ["話語読記詩", "千午半平針"]),
    ("畑", ("火", "田"), ["男町思番炭", "灯灰炎秋焼"]),
]
TASKS = [{"a": FIRST_TASK + i, "b": [kanji], "c": list(parts), "d": pools, "e": []} for i, (kanji, parts, pools) in enumerate(ADD_PROBLEMS)]
TASK_IDS = [row["a"] for row in TASKS]

TABLE_ROWS = {ADD_TABLE: TASKS}
TABLE_SOURCE = {ADD_TABLE: "written for this project by scripts/kanji-works/theme-works.py: kanji made of two kanji parts, with wrong kanji"}

# Mission m plays every third problem from problem 2m + 1 on: five different problems, and the
# missions together play every problem.
MISSIONS = [[TASK_IDS[(2 * m + i * 3) % len(TASK_IDS)] for i in range(5)] for m in range(10)]

TITLE = "2 つを  <style=em>がったい</style>  すると  どの  <style=em>かんじ</style>が  できるかな？"
# Pinned at its number.
TITLE_VOICE_ROW = {"work_header_2/349_work_header_2": spoken(TITLE)}
add_voices(TITLE_VOICE_ROW)
TITLE_VOICE = header_voice(spoken(TITLE))
KINDS = [{"kind": "KanjiAdd1", "comment": "Two kanji parts and a question mark; the kanji they make picked among up to five.",
          "template": "Work/KanjiAdd1", "tables": {"tasks": "WorkKanjiMissionMaster: the kanji, its two parts and pools of wrong kanji"}}]
ROWS = [{"id": "kanji_add_1_1", "name": "KanjiAdd1Controller", "kind": "KanjiAdd1", "tables": {"tasks": ADD_TABLE},
         "title": title(TITLE, TITLE_VOICE)}]
WORKS = [("kanji_add_1", "kanji_add_1_1", None, "かんじの\nがったい", "2 つの  かんじを  あわせて  できる  かんじを  みつけよう", 1810, 2, MISSIONS)]


# The characters the glyph checker has a rule for; one a task.
GLYPH_CHARACTERS = "いかきけこさにはりオカ円水雨花竹小男学先字赤町村百貝目耳白モ石草天人入犬月日青手力ほあな"
GLYPH_TABLE = "Master/work_glyph_checker_test_1"
GLYPH_TASKS = [{"a": i + 1, "b": c} for i, c in enumerate(GLYPH_CHARACTERS)]
GLYPH_MISSIONS = [[(m * 5 + i) % len(GLYPH_TASKS) + 1 for i in range(5)] for m in range(10)]
GLYPH_KINDS = [{"kind": "GlyphCheckerTest1", "comment": "For testers: a character written on the canvas; each complete press shows the glyph check's report. Never answered.",
                "template": "Work/GlyphCheckerTest1", "title": {"values": ["kanji"]}, "tables": {"tasks": "WorkGlyphCheckerTest1Master: the character to write"}}]
GLYPH_ROWS = [{"id": "glyph_checker_test_1_1", "name": "GlyphCheckerTest1Controller", "kind": "GlyphCheckerTest1", "tables": {"tasks": GLYPH_TABLE},
               "title": title("「{kanji|em}」を  かこう")}]
GLYPH_WORKS = [("glyph_checker_test_1", "glyph_checker_test_1_1", None, "もじの\nチェック", "かいた  もじの  かたちを  しらべる  テスト", 1811, 1, GLYPH_MISSIONS)]


def check():
    for kanji, parts, pools in ADD_PROBLEMS:
        for pool in pools:
            if len(set(pool)) != len(pool) or len({c for c in pool if c != kanji and c not in parts}) < 4:
                raise SystemExit(f"{kanji}: pool {pool} repeats a kanji or has fewer than four wrong kanji")
    if sorted({t for m in MISSIONS for t in m}) != TASK_IDS:
        raise SystemExit("the missions leave a problem out")
    for mission in MISSIONS:
        if len(set(mission)) != len(mission):
            raise SystemExit(f"a mission repeats a problem: {mission}")


def write():
    check()
    write_kind_rows("moji_kanji_add.json", "The kanji-combining work, written by scripts/kanji-works/themes_lead.py through theme-works.py:\n"
                    "a kind whose controller reads the row's task table and title.", KINDS, ROWS)
    write_work_rows(WORKS, "かんじ", "kanji_shape", "かんじの\nかたち", shared_folder=True)
    save(MASTER / (GLYPH_TABLE.removeprefix("Master/") + ".json"),
         {"source": "written for this project by scripts/kanji-works/themes_lead.py: the characters of the glyph checker's rules", "m_all": GLYPH_TASKS})
    write_kind_rows("moji_kanji_glyph_check.json", "The glyph-check work for testers, written by scripts/kanji-works/themes_lead.py through\n"
                    "theme-works.py: off the menu, never answered.", GLYPH_KINDS, GLYPH_ROWS)
    write_work_rows(GLYPH_WORKS, None, None, None, work_type="MOJI")
