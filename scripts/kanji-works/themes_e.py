"""Kanji theme works of their own screens: the body and people kanji reading choice, the people pictures
joined to their words, the school and
colour word fill, and the works of the any table (every kanji of two words). Read by
scripts/kanji-works/theme-works.py, which writes the shared theme tables from TABLE_ROWS and runs
write() for the rest: the rows file moji_kanji_own_c.json, missions, catalogue, folders and voices.

    scripts/kanji-works/theme-works.py

Every task row is checked here before anything is written, and again by the works at load.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, header_voice, load, save, title, Work, write_kind_rows, write_work_rows  # noqa: E402
from kanji_kinds import kinds_in  # noqa: E402
from kanji_missions import missions  # noqa: E402

RANGE = (5001, 5999)
ROWS_FILE = "moji_kanji_own_c.json"
COMMENT = """Kanji theme works with screens of their own: each screen a kind, its works rows naming their task tables;
kanji core 8, which only their screens nest, is declared here too (scripts/kanji-works/kanji_kinds.py).
Written by scripts/kanji-works/themes_e.py (through scripts/kanji-works/theme-works.py)."""
CATEGORY = "かんじ"
HUMAN_BODY = "Master/work_kanji_human_body_1"
SCHOOL_STUDY = "Master/work_kanji_school_study_1"
COLOR_VERB = "Master/work_kanji_color_verb_1"
# Read by these works alone, so written here whole.
ANY = "Master/work_kanji_any_1"
FOLDERS = {"kanji_human_body": "ひとと\nからだの  かんじ", "kanji_school_study": "がっこうと\nべんきょうの  かんじ",
           "kanji_color_verb": "いろと\nうごきの  かんじ", "kanji_shape": "かんじの\nかたち"}

# Kanji the rows may look up as words: these are not words of their own.
NOT_WORDS = set("円王学気休見校子出女小正生夕先早大男天田入年名立")


def words():
    return {r["a"]: r for r in load(MASTER / "kanji_word.json")["m_all"]}


def strokes():
    return {c["character"] for c in load(MASTER.parent / "StrokeData/strokes.json")["characters"]}


def rotating(task_ids):
    """Ten missions of five tasks from the rows of the task ids (kanji_missions); round the list, mission m
    starting one task further, for tasks of a table of another kind."""
    rows = {r["a"]: r for table in TABLE_ROWS.values() for r in table}
    if all(t in rows for t in task_ids):
        return missions(task_ids, [rows[t] for t in task_ids])
    return [[task_ids[(m + k) % len(task_ids)] for k in range(5)] for m in range(10)]


def row(task_id, kanjis=(), kanji_words=(), incorrect=(), hide=()):
    return {"a": task_id, "b": list(kanjis), "c": list(kanji_words), "d": list(incorrect), "e": list(hide)}


# The reading choice: (kanji, wrong kanji). Body tasks first offer the other body kanji, then kanji of
# other themes; the people theme has two kanji that are words (人 力), so its tasks take turns.
BODY = "口耳手足目"
BODY_READING = [(k, [o for o in BODY if o != k]) for k in BODY] + [
    ("口", ["山", "川", "木"]), ("耳", ["花", "石", "犬"]), ("手", ["月", "草", "竹"]), ("足", ["虫", "貝", "糸"]), ("目", ["空", "雨", "村"])]
HUMAN_READING = [("人", ["口", "目", "手"]), ("力", ["耳", "足", "山"]), ("人", ["川", "花", "木"]), ("力", ["石", "月", "犬"]),
                 ("人", ["草", "竹", "虫"]), ("力", ["雨", "空", "町"]), ("人", ["森", "林", "村"]), ("力", ["貝", "糸", "車"]),
                 ("人", ["水", "金", "土"]), ("力", ["音", "本", "文"])]
BODY_READING_IDS = range(5001, 5011)
HUMAN_READING_IDS = range(5011, 5021)
# People pictures joined to their words: two words a task in Kanjis (the connect screen has two pairs),
# none in two tasks of one mission but tasks five apart, which no mission plays together.
PEOPLE_WORDS = [["男の人", "女の人"], ["男の子", "女の子"], ["王さま", "女王さま"], ["先生", "一年生"], ["赤ちゃん", "子ども"],
                ["村人", "名人"], ["人", "力もち"], ["王さま", "女王さま"], ["先生", "一年生"], ["赤ちゃん", "子ども"]]
PEOPLE_IDS = range(5071, 5081)


def reading_rows(ids, tasks):
    return [row(t, [kanji], [], wrong) for t, (kanji, wrong) in zip(ids, tasks, strict=True)]


# The word fill: (word, wrong words). A school word has every kanji open and its kanji among four cards,
# the others the first kanji of its wrong words (none of the word's own).
SCHOOL_FILL = [("学校", ["本", "文", "字", "糸"]), ("小学校", ["木", "目", "口", "川"]), ("先生", ["本", "字", "耳", "手"]),
               ("一年生", ["二", "土", "上", "山"]), ("名まえ", ["石", "右", "口", "白"]), ("本", ["木", "休み", "犬", "文"]),
               ("文ぼうぐ", ["六", "火", "大きい", "字"]), ("すう字", ["学校", "子犬", "本", "文"]), ("音がく", ["日", "立つ", "青", "赤"]),
               ("休み", ["木", "本", "人", "花"])]
SCHOOL_CARDS = 4
# A colour word has its first character open and the three colour kanji as cards; the words that come
# twice stand five tasks apart, so no mission shows one twice.
COLOR_CARDS = ["赤", "白", "青"]
COLOR_FILL = ["赤い", "白い", "青い", "赤ちゃん", "青空", "赤しんごう", "白", "青", "赤", "白い"]
SCHOOL_FILL_IDS = range(5021, 5031)
COLOR_FILL_IDS = range(5031, 5041)

# Every kanji of two words: two words a task, kanji and kana mixed, no word in two tasks of one mission.
# Each task pairs a word that begins with its kanji with one whose kanji stand further on or fill it, so
# the kanji to tap stand at other places from task to task.
FIND_WORDS = [["手がみ", "お年玉"], ["足あと", "でん車"], ["雨がさ", "ゆび先"], ["貝がら", "日の出"], ["耳たぶ", "花火"],
              ["山のぼり", "子ねこ"], ["天ぷら", "草花"], ["赤ちゃん", "石けん"], ["夕ごはん", "口ぶえ"], ["目がね", "花たば"]]
FIND_IDS = range(5041, 5051)
# The word written with kanji: two words a task, each with a kanji that has a reading.
WRITTEN_WORDS = [["花火", "子犬"], ["大雨", "月見"], ["火山", "青空"], ["森林", "村人"], ["夕立", "竹かご"],
                 ["田うえ", "早おき"], ["力もち", "耳たぶ"], ["口ぶえ", "貝がら"], ["目玉やき", "足あと"], ["雨がさ", "花たば"]]
WRITTEN_IDS = range(5051, 5061)
# The kanji of a word written by hand: a kanji a task and words that hold it, with kana the child could
# write by mistake; every kanji and kana one the recogniser knows.
WRITE_TASKS = [("手", ["手がみ", "手ぶくろ"]), ("目", ["目がね", "目ざまし"]), ("足", ["足あと"]), ("口", ["口ぶえ"]), ("耳", ["耳たぶ"]),
               ("雨", ["雨がさ"]), ("花", ["花たば", "花よめ"]), ("貝", ["貝がら"]), ("石", ["石けん"]), ("山", ["山のぼり"])]
WRITE_IDS = range(5061, 5071)


def first_kanji(word):
    return next(c for c in word if not "\u3041" <= c <= "\u30ff")


# Kanjis: the first kanji of the first word, which the common check of kanji task rows wants.
ANY_ROWS = [row(t, [first_kanji(words[0])], words) for t, words in zip(FIND_IDS, FIND_WORDS, strict=True)] + [
    row(t, [first_kanji(words[0])], words) for t, words in zip(WRITTEN_IDS, WRITTEN_WORDS, strict=True)] + [
    row(t, [kanji], words) for t, (kanji, words) in zip(WRITE_IDS, WRITE_TASKS, strict=True)]

TABLE_ROWS = {
    HUMAN_BODY: reading_rows(BODY_READING_IDS, BODY_READING) + reading_rows(HUMAN_READING_IDS, HUMAN_READING)
    + [row(t, words) for t, words in zip(PEOPLE_IDS, PEOPLE_WORDS, strict=True)],
    # Kanjis: the word's first kanji, which the common check of kanji task rows finds in the word.
    SCHOOL_STUDY: [row(t, [first_kanji(word)], [word], wrong)
                   for t, (word, wrong) in zip(SCHOOL_FILL_IDS, SCHOOL_FILL, strict=True)],
    COLOR_VERB: [row(t, [word[0]], [word]) for t, word in zip(COLOR_FILL_IDS, COLOR_FILL, strict=True)],
}

TASKS_KIND = {"tasks": "WorkKanjiMissionMaster, the theme tasks"}
KINDS = [
    {"kind": "KanjiHuman2", "comment": "The task's words as pictures and as kanji words with readings, joined by lines.",
     "template": "Work/KanjiHuman2", "tables": TASKS_KIND},
    {"kind": "KanjiBody4", "comment": "A kanji of the task and three readings to choose from: its own and those of two of its wrong kanji.",
     "template": "Work/KanjiBody4", "tables": TASKS_KIND},
    {"kind": "KanjiSchool2", "comment": "A word of the task with every kanji open on kanji core 8 (its title): its kanji and wrong kanji as cards.",
     "template": "Work/KanjiSchool2", "tables": TASKS_KIND,
     "params": {"cardCount": {"type": "int", "min": 2, "max": 5, "comment": "how many cards, the word's kanji and wrong kanji to make them"}}},
    {"kind": "KanjiColor2", "comment": "A word of the task with its first character open on kanji core 8 (its title), the same cards every task.",
     "template": "Work/KanjiColor2", "tables": TASKS_KIND,
     "params": {"cards": {"type": "strings", "comment": "the words whose first pieces are the cards, one of which begins every word"}}},
    {"kind": "KanjiAny2", "comment": "Two words of the task under their pictures; the child taps every kanji of both.",
     "template": "Work/KanjiAny2", "tables": TASKS_KIND},
    {"kind": "KanjiAny1", "comment": "A word's picture and the word written with kanji and in hiragana; the child picks the kanji one.",
     "template": "Work/KanjiAny1", "tables": TASKS_KIND},
    {"kind": "KanjiAny11", "comment": "A word's picture and the word without readings; the child writes its kanji on the canvas.",
     "template": "Work/KanjiAny11", "tables": TASKS_KIND},
]


ROWS = [
    {"id": "kanji_body_4_1", "name": "KanjiBody4Controller", "kind": "KanjiBody4", "tables": {"tasks": HUMAN_BODY},
     "title": title("<style=em>からだ</style>に  かんけいする\n<style=em>かんじ</style>の  よみかたを  えらんでね", header_voice("からだに  かんけいする  かんじの  よみかたを  えらんでね"))},
    {"id": "kanji_human_4_1", "name": "KanjiHuman4Controller", "kind": "KanjiBody4", "tables": {"tasks": HUMAN_BODY},
     "title": title("<style=em>ひと</style>に  かんけいする\n<style=em>かんじ</style>の  よみかたを  えらんでね", header_voice("ひとに  かんけいする  かんじの  よみかたを  えらんでね"))},
    {"id": "kanji_human_2_1", "name": "KanjiHuman2Controller", "kind": "KanjiHuman2", "tables": {"tasks": HUMAN_BODY},
     "title": title("ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね", header_voice("ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね", "work_header"))},
    {"id": "kanji_school_2_1", "name": "KanjiSchool2Controller", "kind": "KanjiSchool2", "tables": {"tasks": SCHOOL_STUDY},
     "params": {"cardCount": SCHOOL_CARDS}},
    {"id": "kanji_color_2_1", "name": "KanjiColor2Controller", "kind": "KanjiColor2", "tables": {"tasks": COLOR_VERB},
     "params": {"cards": COLOR_CARDS}},
    {"id": "kanji_any_2_1", "name": "KanjiAny2Controller", "kind": "KanjiAny2", "tables": {"tasks": ANY},
     "title": title("<style=em>かんじ</style>を  <style=em>すべて</style>  えらんでね", header_voice("かんじを  すべて  えらんでね"))},
    {"id": "kanji_any_1_1", "name": "KanjiAny1Controller", "kind": "KanjiAny1", "tables": {"tasks": ANY},
     "title": title("<style=em>かんじ</style>が  つかわれている  <style=em>ことば</style>を  えらんでね", header_voice("かんじが  つかわれている  ことばを  えらんでね"))},
    {"id": "kanji_any_11_1", "name": "KanjiAny11Controller", "kind": "KanjiAny11", "tables": {"tasks": ANY},
     "title": title("<style=em>かんじ</style>は  どれかな？  <style=em>かんじ</style>を  かいて  こたえてね", header_voice("かんじは  どれかな？  かんじを  かいて  こたえてね"))},
]
# The works by folder.
WORKS = {
    "kanji_human_body": [
        Work("kanji_body_4", "kanji_body_4_1", None, "からだの  かんじの\nよみかたを  えらぼう", "からだに  かんけいする  かんじの  よみかたを  えらぼう",
         1790, 1, rotating(list(BODY_READING_IDS))),
        Work("kanji_human_4", "kanji_human_4_1", None, "ひとの  かんじの\nよみかたを  えらぼう", "ひとに  かんけいする  かんじの  よみかたを  えらぼう",
         1791, 1, rotating(list(HUMAN_READING_IDS))),
        Work("kanji_human_2", "kanji_human_2_1", None, "ひとの  えと\nことばを  つなごう", "ひとの  えと  かんじの  ことばを  せんで  つなごう",
         1797, 1, rotating(list(PEOPLE_IDS))),
    ],
    "kanji_school_study": [
        Work("kanji_school_2", "kanji_school_2_1", None, "がっこうの  ことばに\nかんじを  いれよう", "がっこうの  ことばに  あう  かんじを  ゆびで  うごかして  いれよう",
         1792, 2, rotating(list(SCHOOL_FILL_IDS))),
    ],
    "kanji_color_verb": [
        Work("kanji_color_2", "kanji_color_2_1", None, "いろの  かんじを\nことばに  いれよう", "ことばの  はじめに  あう  いろの  かんじを  ゆびで  うごかして  いれよう",
         1793, 1, rotating(list(COLOR_FILL_IDS))),
    ],
    "kanji_shape": [
        Work("kanji_any_2", "kanji_any_2_1", None, "ことばの  なかの\nかんじを  みつけよう", "ふたつの  ことばの  なかから  かんじを  すべて  えらぼう",
         1794, 1, rotating(list(FIND_IDS))),
        Work("kanji_any_1", "kanji_any_1_1", None, "かんじで  かいた\nことばを  えらぼう", "えに  あう  ことばを  かんじで  かいた  ほうを  えらぼう",
         1795, 1, rotating(list(WRITTEN_IDS))),
        Work("kanji_any_11", "kanji_any_11_1", None, "ことばの  かんじを\nかいてみよう", "えに  あう  ことばの  なかの  かんじを  さがして  かこう",
         1796, 2, rotating(list(WRITE_IDS))),
    ],
}


def check_word(where, kanji, known):
    if kanji in NOT_WORDS or kanji not in known:
        raise SystemExit(f"{where}: {kanji} is not a kanji word")


def check_people_rows(known):
    for r in TABLE_ROWS[HUMAN_BODY]:
        if r["a"] not in PEOPLE_IDS:
            continue
        if len(r["b"]) != 2 or len({known[w]["f1"] for w in r["b"] if w in known}) != 2 or not all(known[w]["e1"] for w in r["b"]):
            raise SystemExit(f"{HUMAN_BODY}: task {r['a']}: two words with pictures that read differently, not {r['b']}")


def check_reading_rows(rows, known):
    for r in rows:
        if r["a"] in PEOPLE_IDS:
            continue
        where = f"{HUMAN_BODY}: task {r['a']}"
        for kanji in r["b"] + r["d"]:
            check_word(where, kanji, known)
        for kanji in r["b"]:
            wrong = [k for k in dict.fromkeys(r["d"]) if k != kanji]
            if len(wrong) < 2:
                raise SystemExit(f"{where}: fewer than two wrong kanji beside {kanji}")
            readings = [known[k]["b"] for k in [kanji] + wrong]
            if len(set(readings)) != len(readings):
                raise SystemExit(f"{where}: two kanji read {readings}")


def is_kanji(piece):
    return not all("\u3041" <= c <= "\u30ff" or c == "ー" for c in piece["a1"])


def check_fill_rows(known):
    for r in TABLE_ROWS[SCHOOL_STUDY]:
        where = f"{SCHOOL_STUDY}: task {r['a']}"
        for word in r["c"]:
            own = {p["a1"] for p in known[word]["c1"] if is_kanji(p)}
            firsts = [known[w]["c1"][0]["a1"] for w in r["d"]]
            usable = [k for k in firsts if k not in own]
            if not own or len(set(usable)) != len(usable) or len(usable) < SCHOOL_CARDS - len(own):
                raise SystemExit(f"{where}: {word} needs {SCHOOL_CARDS - len(own)} different wrong kanji, has {usable}")
    cards = [known[c]["c1"][0] for c in COLOR_CARDS]
    for r in TABLE_ROWS[COLOR_VERB]:
        for word in r["c"]:
            if known[word]["c1"][0] not in cards:
                raise SystemExit(f"{COLOR_VERB}: task {r['a']}: no card begins {word}")


def kanji_places(words):
    """Where a task's kanji stand: each word's length and the places of its kanji, in either order of the words."""
    return sorted((len(w), tuple(i for i, c in enumerate(w) if not "\u3041" <= c <= "\u30ff")) for w in words)


def check_any_rows(known):
    # A mission plays five find tasks running round the list: their kanji must not all stand alike.
    for first in range(len(FIND_WORDS)):
        mission = [FIND_WORDS[(first + k) % len(FIND_WORDS)] for k in range(5)]
        if len({str(kanji_places(words)) for words in mission}) == 1:
            raise SystemExit(f"{ANY}: the find tasks from {FIND_IDS[first]} have their kanji at the same places")
    for r in ANY_ROWS:
        if r["a"] in WRITE_IDS:
            known_strokes = strokes()
            for word in r["c"]:
                if word not in known or r["b"][0] not in word or not set(word) <= known_strokes:
                    raise SystemExit(f"{ANY}: task {r['a']}: {word} does not hold {r['b'][0]} or has a character the recogniser lacks")
            continue
        if r["a"] in WRITTEN_IDS:
            for word in r["c"]:
                if word not in known or known[word]["f1"] == word or not known[word]["e1"]:
                    raise SystemExit(f"{ANY}: task {r['a']}: {word} is no word with a picture written with a kanji")
            continue
        where = f"{ANY}: task {r['a']}"
        if len(set(r["c"])) < 2:
            raise SystemExit(f"{where}: fewer than two different words")
        for word in r["c"]:
            if word not in known or not known[word]["e1"] or not any(is_kanji(p) for p in known[word]["c1"]):
                raise SystemExit(f"{where}: {word} is no word with a picture and a kanji")


def check():
    known = words()
    check_any_rows(known)
    check_reading_rows(TABLE_ROWS[HUMAN_BODY], known)
    check_people_rows(known)
    check_fill_rows(known)
    for works in WORKS.values():
        for work in works:
            played = {t for mission in work.missions for t in mission}
            for mission in work.missions:
                if len(mission) != 5:
                    raise SystemExit(f"{work.work_id}: a mission of {len(mission)} tasks")
            tables = {r["a"] for rows in [*TABLE_ROWS.values(), ANY_ROWS] for r in rows}
            if not played <= tables:
                raise SystemExit(f"{work.work_id}: tasks {sorted(played - tables)} have no row")


def write():
    check()
    save(MASTER / (ANY.removeprefix("Master/") + ".json"),
         {"source": "written for this project by scripts/kanji-works/themes_e.py: the tasks of the any works", "m_all": ANY_ROWS})
    write_kind_rows(ROWS_FILE, COMMENT, KINDS + kinds_in(ROWS_FILE), ROWS)
    for folder, works in WORKS.items():
        write_work_rows(works, CATEGORY, folder, FOLDERS[folder], shared_folder=True)
