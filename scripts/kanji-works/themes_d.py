"""The kanji works with screens of their own that read, pick or mend kanji in words: the reading two red
kanji share, kanji dragged into a word, the wrong kanji in a word, the okurigana, the kanji for a reading
written by hand and the mirrored kanji. Read by theme-works.py, which writes the shared theme tables from
TABLE_ROWS and calls write() for the rest: the rows file Resources/Work/Rows/moji_kanji_own_b.json, the
works' own tables, missions, catalogue rows, folder places and voices.

Every row is checked here before anything is written, and again by the works at load.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, load, write_kind_rows, write_work_rows  # noqa: E402

RANGE = (4001, 4999)
ROWS_FILE = "moji_kanji_own_b.json"
CATEGORY = "かんじ"
SCRIPT = "scripts/kanji-works/themes_d.py"
READ_FOLDER = ("kanji_read", "かんじの\nよみかた")
SHAPE_FOLDER = ("kanji_shape", "かんじの\nかたち")
PICK_FOLDER = ("kanji_pick", "かんじを\nみわけよう")
SAME_READ = "Master/work_kanji_same_read_1"
# The multi-kanji words of multi-works.py, which writes these tables: every word there has kanji to drag.
MULTI_TASKS = "Master/work_kanji_multi_1"
MULTI_PATTERNS = "Master/work_kanji_multi_1_pattern"


def words():
    return {r["a"]: r for r in load(MASTER / "kanji_word.json")["m_all"]}


def reading_in(word_row, kanji):
    """The reading of the word's first piece of kanji (the piece a screen marks)."""
    for piece in word_row["c1"]:
        if piece["a1"] == kanji:
            return piece["b1"]
    raise SystemExit(f"{word_row['a']} does not hold {kanji}")


# The reading two red kanji share: (the two kanji, the words of each read that way, other readings a
# child may think of, plainly not both kanji's). Two of the others are offered beside the right one.
SAME_READ_TASKS = [
    (("天", "雨"), (["天の川"], ["雨がさ"]), ["てん", "あめ", "そら"]),
    (("入", "生"), (["入れる"], ["生きる"]), ["はい", "せい", "う"]),
    (("気", "木"), (["天気", "びょう気"], ["木", "ぞう木林"]), ["け", "もく", "こ"]),
    (("三", "山"), (["三"], ["ふじ山"]), ["やま", "み", "さ"]),
    (("正", "小"), (["お正月"], ["小学校"]), ["ちい", "せい", "こ"]),
    (("千", "先"), (["千", "千円さつ"], ["先生"]), ["さき", "ち", "まえ"]),
    (("田", "立"), (["田んぼ", "田うえ"], ["立つ"]), ["りつ", "でん", "だ"]),
    (("二", "日"), (["二"], ["日本"]), ["ふた", "ひ", "にち"]),
    (("日", "火"), (["夕日", "日の出", "日"], ["火"]), ["か", "にち", "び"]),
    (("火", "日"), (["花火"], ["月よう日", "水よう日", "たん生日"]), ["ひ", "にち", "か"]),
]
SAME_READ_BUTTONS = 3


def same_read_rows():
    known = words()
    rows = []
    for task, ((a, b), (words_a, words_b), others) in enumerate(SAME_READ_TASKS, start=RANGE[0]):
        readings = set()
        for kanji, held in ((a, words_a), (b, words_b)):
            for word in held:
                if word not in known:
                    raise SystemExit(f"task {task}: {word} has no kanji_word row")
                readings.add(reading_in(known[word], kanji))
        if len(readings) != 1:
            raise SystemExit(f"task {task}: {a} and {b} read {sorted(readings)}")
        right = readings.pop()
        if right in others or len(set(others)) < SAME_READ_BUTTONS - 1:
            raise SystemExit(f"task {task}: too few other readings beside {right}")
        rows.append({"a": task, "b": [a, b], "c": words_a + words_b, "d": others, "e": []})
    return rows


def missions(first, count=10):
    """Ten missions of five tasks: mission m plays five tasks in a row from task m on, none twice."""
    return [[first + (m + i) % count for i in range(5)] for m in range(10)]


TABLE_ROWS = {SAME_READ: same_read_rows()}
TABLE_SOURCE = {SAME_READ: "written for this project by scripts/kanji-works/theme-works.py: the same-reading kanji tasks"}

KINDS = [
    {"kind": "KanjiSameRead13", "comment": "Two words under their pictures, one kanji of each in red without its reading; the child "
                                           "picks the reading the two share among the template's buttons.",
     "template": "Work/KanjiSameRead13",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows: two kanji read alike, their words, other readings"}},
    {"kind": "KanjiMulti1", "comment": "A word of the task's patterns on kanji core 8's screen with every kanji left out; its kanji as cards "
                                       "in another order than the word's where one exists. The core sets its title.",
     "template": "Work/KanjiMulti1",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the words a task may draw",
                "patterns": "WorkKanjiMulti1PatternMaster, the words (each with a kanji to drag)"}},
]

# (work id, kind, menu title, description, title voice number, level, missions, row tables, title text,
# title voices, class name, folder)
WORKS = [
    ("kanji_same_read_13", "KanjiSameRead13", "おなじ\nよみかたの  かんじ", "ふたつの  あかい  かんじに  おなじ  よみかたを  えらぼう",
     1770, 3, missions(RANGE[0]), {"tasks": SAME_READ},
     "<style=em>あかい  かんじ</style>の  よみかたを  えらんでね", ["work_header_2/357_work_header_2.ogg"],
     "KanjiSameRead13Controller", READ_FOLDER),
    ("kanji_multi_1", "KanjiMulti1", "かんじを\nことばに  いれよう", "えに  あう  かんじを  ゆびで  ことばに  いれよう",
     1771, 2, missions(1), {"tasks": MULTI_TASKS, "patterns": MULTI_PATTERNS}, None, None, "KanjiMulti1Controller", PICK_FOLDER),
]


def write():
    rows = []
    for w in WORKS:
        row = {"id": f"{w[0]}_1", "name": w[10], "kind": w[1], "tables": w[7]}
        if w[8]:  # a work on a core that sets its own title has none
            row["title"] = {"text": w[8], "voices": w[9]}
        rows.append(row)
    write_kind_rows(ROWS_FILE, f"The kanji works with screens of their own that read, pick or mend kanji in words, written by\n{SCRIPT}"
                    " through theme-works.py: each work is a kind whose controller reads the row's tables and title.", KINDS, rows)
    for folder, title in (READ_FOLDER, SHAPE_FOLDER, PICK_FOLDER):
        works = [w for w in WORKS if w[11][0] == folder]
        if works:
            write_work_rows([(w[0], f"{w[0]}_1", None, w[2], w[3], w[4], w[5], w[6]) for w in works], CATEGORY, folder, title,
                            shared_folder=True)
