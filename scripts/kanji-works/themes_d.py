"""The kanji works with screens of their own that read, pick or mend kanji in words: the reading two red
kanji share, kanji dragged into a word, the wrong kanji in a word, the okurigana, the kanji for a reading
written by hand and the mirrored kanji. Read by theme-works.py, which writes the shared theme tables from
TABLE_ROWS and calls write() for the rest: the rows file Resources/Work/Rows/moji_kanji_own_b.json, the
works' own tables, missions, catalogue rows, folder places and voices.

Every row is checked here before anything is written, and again by the works at load.
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, ROOT, header_voice, load, save, script_module, write_kind_rows, write_work_rows  # noqa: E402
from kanji_works import KanjiWork  # noqa: E402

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


MISTAKE_TASKS = "Master/work_kanji_mistake_1"
MISTAKE_PATTERNS = "Master/work_kanji_mistake_1_pattern"
# The wrong-kanji problems: (right kanji, words that hold it, look-alike wrong kanji). Every word holds
# another kanji besides, so the tap work always offers a kanji to mistake; every wrong kanji is a
# first-grade kanji, so the handwriting canvas has its patterns to weigh against the right one.
MISTAKES = [
    ("木", ["ぞう木林"], ["本", "休"]), ("大", ["大雨"], ["犬", "天"]), ("王", ["女王さま"], ["玉", "土"]), ("右", ["右手"], ["石", "左"]),
    ("人", ["村人", "名人", "女の人", "男の人"], ["入", "八"]), ("日", ["夕日", "日本", "月よう日"], ["目", "白"]),
    ("子", ["女の子", "男の子", "子犬"], ["字"]), ("手", ["右手", "左手"], ["千"]), ("夕", ["夕日", "夕立"], ["名"]),
    ("天", ["天気", "天の川"], ["大", "犬"]), ("川", ["天の川"], ["小"]), ("目", ["目玉やき"], ["日", "貝"]), ("空", ["青空"], ["字"]),
    ("花", ["花火"], ["草"]), ("村", ["村人"], ["林", "休"]), ("男", ["男の子", "男の人"], ["田"]), ("森", ["森林"], ["木"]),
    ("本", ["日本"], ["木", "休"]), ("犬", ["子犬"], ["大", "天"]), ("玉", ["目玉やき", "お年玉", "十円玉", "百円玉"], ["王"]),
    ("百", ["百円", "百円玉"], ["白"]), ("千", ["千円さつ"], ["十"]), ("十", ["十円玉", "五十円玉"], ["千"]), ("土", ["土よう日"], ["上", "王"]),
    ("見", ["月見"], ["貝", "目"]), ("立", ["夕立"], ["六"]), ("名", ["名人"], ["石", "夕"]), ("青", ["青空"], ["生"]),
    ("生", ["先生", "一年生"], ["王", "土"]), ("火", ["花火", "火山"], ["人"]), ("山", ["火山"], ["出"]), ("月", ["月見", "お正月"], ["日", "目"]),
    ("正", ["お正月"], ["王"]), ("学", ["学校", "小学校"], ["字"]), ("校", ["学校", "小学校"], ["林", "村"]), ("左", ["左手"], ["右", "石"]),
    ("小", ["小学校"], ["水"]), ("水", ["水よう日"], ["小"]), ("五", ["五円玉", "五千円さつ"], ["王"]), ("出", ["日の出"], ["山"]),
]
TASK_COUNT = 10


def first_grade_kanji():
    return {r["a"] for r in load(MASTER / "kanji_voice.json")["m_all"]}


def mistake_tables():
    known, grade = words(), first_grade_kanji()
    patterns = []
    for pattern_id, (right, held, wrongs) in enumerate(MISTAKES, start=1):
        for word in held:
            if word not in known or right not in word:
                raise SystemExit(f"mistake pattern {pattern_id}: {word} has no kanji_word row or lacks {right}")
            if sum(1 for c in word if "\u4e00" <= c <= "\u9fff") < 2:
                raise SystemExit(f"mistake pattern {pattern_id}: {word} holds no other kanji to mistake")
        if right in wrongs or not set(wrongs) <= grade:
            raise SystemExit(f"mistake pattern {pattern_id}: wrong kanji {wrongs} must be first-grade kanji other than {right}")
        patterns.append({"a": pattern_id, "b": [right], "c": held, "d": wrongs})
    # Task t draws from patterns t, t + 10, t + 20 and t + 30: no two tasks share one.
    tasks = [{"a": t, "b": list(range(t, len(patterns) + 1, TASK_COUNT))} for t in range(1, TASK_COUNT + 1)]
    save(MASTER / "work_kanji_mistake_1.json", {"source": f"written for this project by {SCRIPT}: the wrong-kanji tasks", "m_all": tasks})
    save(MASTER / "work_kanji_mistake_1_pattern.json",
         {"source": f"written for this project by {SCRIPT}: words with a kanji and look-alikes written in its place", "m_all": patterns})


OKURIGANA_TASKS = "Master/work_kanji_okurigana_1"
# The okurigana record's table: kept where other screens that ask about okurigana read it too.
OKURIGANA_PATTERNS = "Master/work_kanji_okurigana_1_pattern"


def okurigana_tables():
    """The okurigana maze's words and their wrong forms (none a word of its own), each with its picture."""
    known = words()
    mazes = script_module(ROOT / "scripts/maze-works/kanji-word-mazes.py")
    patterns = []
    for pattern_id, (word, wrongs) in enumerate(mazes.OKURIGANA_WORDS, start=1):
        if word not in known or not known[word]["h"]:
            raise SystemExit(f"okurigana pattern {pattern_id}: {word} has no kanji_word row with a picture")
        forms = wrongs.split()
        if not forms or word in forms:
            raise SystemExit(f"okurigana pattern {pattern_id}: {word} needs wrong forms other than itself")
        patterns.append({"a": pattern_id, "b": word, "c": forms})
    tasks = [{"a": t, "b": list(range(t, len(patterns) + 1, TASK_COUNT))} for t in range(1, TASK_COUNT + 1)]
    save(MASTER / "work_kanji_okurigana_1.json", {"source": f"written for this project by {SCRIPT}: the okurigana tasks", "m_all": tasks})
    save(MASTER / "work_kanji_okurigana_1_pattern.json",
         {"source": f"written for this project by {SCRIPT}: words with okurigana and their wrongly written forms", "m_all": patterns})


REVERSE_TASKS = "Master/work_kanji_reverse_1"
REVERSE_PATTERNS = "Master/work_kanji_reverse_1_pattern"
# Kanji that a mirror on their middle line makes whole again (their two halves mirror each other), with
# look-alike wrong kanji to offer. Each pattern's picture is the kanji's right half, drawn by the
# picture maker (make-catalogue.py reads this table).
MIRRORS = [
    ("木", "本林大休水"), ("山", "出川小上田"), ("大", "天犬木人火"), ("天", "大犬王木二"), ("土", "王上十二三"),
    ("王", "玉土三田五"), ("十", "千土七木九"), ("三", "二王川一五"), ("二", "三一十七上"), ("口", "日田目中四"),
    ("日", "目白田口月"), ("田", "日口町男目"), ("目", "日月耳田見"), ("中", "口田虫日千"), ("本", "木休大林天"),
    ("早", "草日十車千"), ("出", "山田土生入"), ("八", "人入六大小"), ("一", "二三十七土"), ("六", "八文大立火"),
]


def reverse_tables():
    patterns = []
    for pattern_id, (kanji, wrongs) in enumerate(MIRRORS, start=1):
        others = [w for w in wrongs if w != kanji]
        if len(kanji) != 1 or len(set(others)) < 4:
            raise SystemExit(f"mirror pattern {pattern_id}: {kanji} needs four wrong kanji other than itself")
        patterns.append({"a": pattern_id, "b": kanji, "c": others, "d": f"Sprites/kanji_mirror/mirror_{pattern_id:02d}.png"})
    tasks = [{"a": t, "b": list(range(t, len(patterns) + 1, TASK_COUNT))} for t in range(1, TASK_COUNT + 1)]
    save(MASTER / "work_kanji_reverse_1.json", {"source": f"written for this project by {SCRIPT}: the mirror kanji tasks", "m_all": tasks})
    save(MASTER / "work_kanji_reverse_1_pattern.json",
         {"source": f"written for this project by {SCRIPT}: kanji made whole by a mirror, their wrong kanji and half pictures",
          "m_all": patterns})


MATCH_READ = "Master/work_kanji_match_read_2"


def match_read_table():
    """The first-grade kanji dealt round into ten groups of eight, no reading twice in a group (火 and 日,
    気 and 木, 九 and 休, 正 and 生, 千 and 先 read alike): the title's reading fits one button only."""
    voices = load(MASTER / "kanji_voice.json")["m_all"]
    rows = []
    for t in range(TASK_COUNT):
        group = voices[t::TASK_COUNT]
        readings = [v["b"] for v in group]
        if len(set(readings)) != len(readings):
            raise SystemExit(f"match-read task {t + 1}: a reading comes twice in {''.join(v['a'] for v in group)}")
        rows.append({"a": t + 1, "b": [v["a"] for v in group], "c": [], "d": [], "e": []})
    save(MASTER / "work_kanji_match_read_2.json",
         {"source": f"written for this project by {SCRIPT}: the kanji-for-a-reading tasks, eight kanji read apart each", "m_all": rows})


TABLE_ROWS = {SAME_READ: same_read_rows()}
TABLE_SOURCE = {SAME_READ: "written for this project by scripts/kanji-works/theme-works.py: the same-reading kanji tasks"}

KINDS = [
    {"kind": "KanjiSameRead13", "comment": "Two words under their pictures, one kanji of each in red without its reading; the child "
                                           "picks the reading the two share among the template's buttons.",
     "template": "Work/KanjiSameRead13",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows: two kanji read alike, their words, other readings"}},
    {"kind": "KanjiMulti1", "comment": "A word's picture and the word in columns, the reading over every place and each kanji place an "
                                       "empty slot; the child drags the word's kanji cards (in another order than the word's where one "
                                       "exists) into the slots.",
     "template": "Work/KanjiMulti1",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the words a task may draw",
                "patterns": "WorkKanjiMulti1PatternMaster, the words (each with a kanji to drag)"}},
    {"kind": "KanjiMistake2", "comment": "A word's picture, its hiragana and the word written with one kanji wrong as character buttons; "
                                         "the child taps the wrong kanji.",
     "template": "Work/KanjiMistake2",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the problems a task may draw",
                "patterns": "WorkKanjiMistake1PatternMaster, right kanji, words holding them, wrong kanji"}},
    {"kind": "KanjiMistake3", "comment": "A word's picture, its hiragana and the word written with one kanji wrong; the child writes the "
                                         "right kanji on the canvas.",
     "template": "Work/KanjiMistake3",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the problems a task may draw",
                "patterns": "WorkKanjiMistake1PatternMaster, right kanji, words holding them, wrong kanji"}},
    {"kind": "KanjiReverse1", "comment": "Half a kanji beside a light-blue mirror line; the child picks the kanji the mirror shows "
                                         "among up to five, and the left half turns over into the mirror image.",
     "template": "Work/KanjiReverse1",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the mirror problems a task may draw",
                "patterns": "WorkKanjiReverse1PatternMaster, the kanji, wrong kanji and the half picture"}},
    {"kind": "KanjiReverse2", "comment": "Half a kanji beside a light-blue mirror line; the child writes the kanji the mirror shows.",
     "template": "Work/KanjiReverse2",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the mirror problems a task may draw",
                "patterns": "WorkKanjiReverse1PatternMaster, the kanji, wrong kanji and the half picture"}},
    {"kind": "KanjiMatchRead2", "comment": "The title names the reading of a kanji of the task; the child writes that kanji on the "
                                           "canvas, five kanji of the task as buttons that read themselves.",
     "template": "Work/KanjiMatchRead2",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows: kanji read apart, each with a kanji_voice row"},
     "title": {"values": ["reading"]}},
    {"kind": "KanjiOkurigana1", "comment": "A word's picture and hiragana, and two written forms of it with readings to come; the child "
                                           "picks the one whose okurigana is right, which then shows its readings.",
     "template": "Work/KanjiOkurigana1",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the words a task may draw",
                "patterns": "WorkKanjiOkurigana1PatternMaster, the words and their wrong forms"}},
    {"kind": "KanjiOkurigana2", "comment": "A word's picture and two written forms of it as plain text; the child picks the one whose "
                                           "okurigana is right.",
     "template": "Work/KanjiOkurigana2",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows: the words a task may draw",
                "patterns": "WorkKanjiOkurigana1PatternMaster, the words and their wrong forms"}},
]

@dataclass(frozen=True)
class FolderedWork(KanjiWork):
    """A kanji work of its own screen in one of the shared folders (id, title)."""
    folder: tuple = ()


WORKS = [
    FolderedWork("kanji_same_read_13", "KanjiSameRead13", "おなじ\nよみかたの  かんじ", "ふたつの  あかい  かんじに  おなじ  よみかたを  えらぼう",
     1770, 3, missions(RANGE[0]), {"tasks": SAME_READ},
     "<style=em>あかい  かんじ</style>の  よみかたを  えらんでね", [header_voice("あかい  かんじの  よみかたを  えらんでね")], folder=READ_FOLDER),
    FolderedWork("kanji_multi_1", "KanjiMulti1", "かんじを\nことばに  いれよう", "えに  あう  かんじを  ゆびで  ことばに  いれよう",
     1771, 2, missions(1), {"tasks": MULTI_TASKS, "patterns": MULTI_PATTERNS},
     "えに  あう  <style=em>かんじ</style>を  ゆびで  うごかしてね", [header_voice("えに  あう  かんじを  ゆびで  うごかしてね", take=2)], folder=PICK_FOLDER),
    FolderedWork("kanji_mistake_2", "KanjiMistake2", "まちがった\nかんじ  さがし", "ことばの  なかの  まちがった  かんじを  えらぼう",
     1772, 2, missions(1), {"tasks": MISTAKE_TASKS, "patterns": MISTAKE_PATTERNS},
     "まちがっている  <style=em>かんじ</style>を  えらんでね", [header_voice("まちがっている  かんじを  えらんでね")], folder=SHAPE_FOLDER),
    FolderedWork("kanji_mistake_3", "KanjiMistake3", "まちがった  かんじを\nなおそう", "まちがった  かんじを  みつけて  ただしい  かんじを  かこう",
     1773, 3, missions(1), {"tasks": MISTAKE_TASKS, "patterns": MISTAKE_PATTERNS},
     "<style=em>まちがっている  かんじ</style>を  みつけて\n<style=em>ただしい  かんじ</style>を  かいてね",
     [header_voice("まちがっている  かんじを  みつけて  ただしい  かんじを  かいてね")], folder=SHAPE_FOLDER),
    FolderedWork("kanji_reverse_1", "KanjiReverse1", "かがみに\nうつる  かんじ", "かがみを  おくと  できる  かんじを  えらぼう",
     1777, 2, missions(1), {"tasks": REVERSE_TASKS, "patterns": REVERSE_PATTERNS},
     "みずいろの  ばしょに  <style=em>かがみ</style>を  おくと\nどの  <style=em>かんじ</style>に  なるかな？", [header_voice("みずいろの  ばしょに  かがみを  おくと  どの  かんじに  なるかな？")], folder=SHAPE_FOLDER),
    FolderedWork("kanji_reverse_2", "KanjiReverse2", "かがみの\nかんじを  かこう", "かがみを  おくと  できる  かんじを  かこう",
     1778, 3, missions(1), {"tasks": REVERSE_TASKS, "patterns": REVERSE_PATTERNS},
     "みずいろの  ばしょに  <style=em>かがみ</style>を  おくと\nどんな  <style=em>かんじ</style>に  なるかな？", [header_voice("みずいろの  ばしょに  かがみを  おくと  どんな  かんじに  なるかな？")], folder=SHAPE_FOLDER),
    FolderedWork("kanji_match_read_2", "KanjiMatchRead2", "よみかたに  あう\nかんじを  かこう", "よみかたを  きいて  その  かんじを  かこう",
     1776, 3, missions(1), {"tasks": MATCH_READ},
     "「{reading|em}」と  よむ  <style=em>かんじ</style>は  どれかな？\n<style=em>かんじ</style>を  かいて  こたえてね",
     ["{reading}", header_voice("と  よむ  かんじは  どれかな？  かんじを  かいて  こたえてね")], folder=READ_FOLDER),
    FolderedWork("kanji_okurigana_1", "KanjiOkurigana1", "ただしい\nおくりがな", "えと  ひらがなを  みて  おくりがなの  ただしい  ほうを  えらぼう",
     1774, 2, missions(1), {"tasks": OKURIGANA_TASKS, "patterns": OKURIGANA_PATTERNS},
     "かんじの  <style=em>おくりがな</style>が\n<style=em>ただしい</style>  ほうを  えらんでね", [header_voice("かんじの  おくりがなが  ただしい  ほうを  えらんでね")], folder=READ_FOLDER),
    FolderedWork("kanji_okurigana_2", "KanjiOkurigana2", "おくりがな\nえらび", "えを  みて  おくりがなの  ただしい  ほうを  えらぼう",
     1775, 2, missions(1), {"tasks": OKURIGANA_TASKS, "patterns": OKURIGANA_PATTERNS},
     "かんじの  <style=em>おくりがな</style>が\n<style=em>ただしい</style>  ほうを  えらんでね", [header_voice("かんじの  おくりがなが  ただしい  ほうを  えらんでね")], folder=READ_FOLDER),
]


def write():
    mistake_tables()
    okurigana_tables()
    match_read_table()
    reverse_tables()
    rows = [w.row() for w in WORKS]
    write_kind_rows(ROWS_FILE, f"The kanji works with screens of their own that read, pick or mend kanji in words, written by\n{SCRIPT}"
                    " through theme-works.py: each work is a kind whose controller reads the row's tables and title.", KINDS, rows)
    for folder, title in (READ_FOLDER, SHAPE_FOLDER, PICK_FOLDER):
        works = [w.work() for w in WORKS if w.folder[0] == folder]
        if works:
            write_work_rows(works, CATEGORY, folder, title, shared_folder=True)
