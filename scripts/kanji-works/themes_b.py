"""The second share of the kanji theme works (read by theme-works.py): various, study, size, similar,
school, same reading, reading, plant, nature, people, colour, body and animal works on the kanji cores,
with the reading review, the many-kanji writing and the hidden-kanji works. Their task rows are made here
from each theme's kanji and the kanji_word table, ten task ids a work, so that every row keeps the rules
of the core it is played on; theme-works.py writes them into the shared theme tables. write() writes the
rest: the rows file moji_kanji_theme_b.json, the reading-review tables, the hidden-kanji rows of these
works, missions, catalogue rows, folders and voices.

    scripts/kanji-works/theme-works.py
"""
import random
import re
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, add_voices, header_voice, load, row_work, save, title, write_kind_rows, write_work_rows  # noqa: E402
from kanji_kinds import kinds_in  # noqa: E402
from kanji_missions import missions  # noqa: E402

RANGE = (2001, 2999)
ROWS_FILE = "moji_kanji_theme_b.json"
CATEGORY = "かんじ"
SOURCE = "written for this project by scripts/kanji-works/themes_b.py"

WORDS = {r["a"]: r for r in load(MASTER / "kanji_word.json")["m_all"]}
# Kanji that kanji_word has no row for as a word of one character (the rows that look a kanji up as a
# word take none of them).
NOT_WORDS = set("円王学気休見校子出女小正生夕先早大男天田入年名立")


def is_kanji(c):
    return "\u4e00" <= c <= "\u9fff"


def pieces(word):
    return [(p["a1"], p["b1"]) for p in WORDS[word]["c1"]]


def reading_in(word, kanji):
    """The reading of the kanji's first occurrence in the word."""
    return next(r for c, r in pieces(word) if c == kanji)


def words_with(kanji):
    """The words that hold the kanji with a reading over it, in table order."""
    return [w for w in WORDS if any(c == kanji and r for c, r in pieces(w))]


def readings_of(kanji):
    return {reading_in(w, kanji) for w in words_with(kanji)}


ALL_READINGS = sorted({r for w in WORDS for c, r in pieces(w) if r and is_kanji(c)})


def as_word(kanji):
    if kanji in NOT_WORDS or kanji not in WORDS:
        raise SystemExit(f"{kanji} is no word of kanji_word")
    return kanji


class Rows:
    """Task ids handed out ten a work, with their rows per theme table."""

    def __init__(self):
        self.next_id = RANGE[0]
        self.tables = {}

    def add(self, table, rows):
        if len(rows) != 10:
            raise SystemExit(f"{table}: {len(rows)} rows, ten a work")
        ids = list(range(self.next_id, self.next_id + 10))
        self.next_id += 10
        if self.next_id - 1 > RANGE[1]:
            raise SystemExit("themes_b: out of task ids")
        out = self.tables.setdefault(f"Master/{table}", [])
        for task_id, (kanjis, words, wrong, hide) in zip(ids, rows):
            out.append({"a": task_id, "b": kanjis, "c": words, "d": wrong, "e": hide})
        return ids


def cycle(items, count=10):
    return [items[i % len(items)] for i in range(count)]


# A mission plays this many task rows in a row, starting at any row round the ten.
MISSION_TASKS = 5


def mission_rows(items, count=10):
    """count rows of items, none twice in any five rows running round the list: the items first, then each
    row five back again. With fewer than five items the rows only cycle, and a mission meets one twice."""
    if len(items) < MISSION_TASKS:
        return cycle(items, count)
    rows = []
    for i in range(count):
        rows.append(items[i] if i < len(items) else rows[i - MISSION_TASKS])
    return rows


def round_robin(groups):
    """The entries of the groups taken one of each group in turn, the groups' first entries first."""
    out = []
    for i in range(max(map(len, groups), default=0)):
        out.extend(g[i] for g in groups if i < len(g))
    return out


def rng(key):
    return random.Random(key)


# The kanji of each theme (first-grade kanji, each with words in kanji_word).
THEMES = {
    "various": list("玉糸音貝石車字本力金"),
    "study": list("文字本学正見立入出音"),
    "school": list("学校先生年名休正入早"),
    "size": list("大小中"),
    "plant": list("花草木竹林森"),
    "nature": list("山川石土水森林田火月"),
    "human": list("人男女子王先生名力立"),
    "color": list("赤青白"),
    "body": list("目耳口手足"),
    "animal": list("犬虫貝"),
    "read": list("日月火水木金土山人生"),
}
# Kanji easily taken for one another, each group of one shape.
SIMILAR = [list("日目白百"), list("木本林休"), list("人入八"), list("大犬天"), list("土王玉"), list("右石"),
           list("千十"), list("田町男"), list("子字"), list("見貝"), list("力九"), list("口中")]
# Kanji that share a reading in the words of kanji_word.
SAME_READ = [list("日火"), list("木気"), list("日二"), list("山三"), list("先千"), list("一人"), list("小正"),
             list("田立足"), list("生入"), list("雨天")]
# Kanji that look alike in parts: the wrong kanji of a kanji's writing and choices.
LOOK_ALIKES = {k: [o for g in SIMILAR if k in g for o in g if o != k] for g in SIMILAR for k in g}
FILLERS = list("山川田口目日木人")


def wrong_kanji(kanji, count, key):
    """count kanji other than the kanji, its look-alikes first."""
    pool = [k for k in LOOK_ALIKES.get(kanji, []) if k != kanji]
    others = [k for k in FILLERS if k != kanji and k not in pool]
    rng(key + kanji).shuffle(others)
    return (pool + others)[:count]


def wrong_readings(kanji, words, count, key):
    """Readings of other kanji that are no reading of this kanji in any of its words."""
    own = readings_of(kanji)
    pool = [r for r in ALL_READINGS if r not in own and not any(r in reading_in(w, kanji) or reading_in(w, kanji) in r for w in words)]
    rng(key + kanji).shuffle(pool)
    return pool[:count]


def some_words(kanji, count, shift, distinct_readings=False):
    words = words_with(kanji)
    if distinct_readings:
        seen, chosen = set(), []
        for w in words[shift:] + words[:shift]:
            if reading_in(w, kanji) not in seen:
                seen.add(reading_in(w, kanji))
                chosen.append(w)
        words = chosen + [w for w in words if w not in chosen]
    else:
        words = words[shift % len(words):] + words[:shift % len(words)]
    return words[:count]


# How each sort of row is made from a theme's kanji (one row a kanji; i is the row's place, for variety).
def row_trace(kanji, i):
    return [kanji], some_words(kanji, 3, i // 10), [], []


def row_kanji(kanji, i):
    return [kanji], [], [], []


def row_write(kanji, i):
    """A word's hidden kanji written: the samples are the kanji and three others, in a mixed order."""
    samples = [kanji] + wrong_kanji(kanji, 3, "write")
    rng(f"write{kanji}{i}").shuffle(samples)
    return [kanji], some_words(kanji, 3, i // 10), samples, []


def row_circle(kanji, i):
    return [kanji], some_words(kanji, 3, i // 10), wrong_kanji(kanji, 3, "circle"), []


def row_reading(kanji, i):
    words = some_words(kanji, 3, i // 10)
    return [kanji], words, wrong_readings(kanji, words, 3, "reading"), []


def row_two_words(kanji, i):
    return [kanji], some_words(kanji, 2, i // 10, distinct_readings=True), wrong_kanji(kanji, 3, "two"), []


def row_many_words(kanji, i):
    """One kanji in two to four words (the drag core 25 has screens for two, three and four)."""
    return [kanji], some_words(kanji, 4, i // 10), [], []


KANJI_ROWS = {"trace": row_trace, "kanji": row_kanji, "write": row_write, "circle": row_circle, "reading": row_reading,
              "two_words": row_two_words, "readings": row_two_words, "many_words": row_many_words}


def word_rows(theme_kanji, make, words_of=words_with):
    """Rows of one kanji and one of its words, every row another word while words last: a theme of fewer
    kanji than a mission has tasks still asks each task about another word."""
    pairs = round_robin([[(k, w) for w in words_of(k)] for k in theme_kanji])
    return [make(k, w) for k, w in mission_rows(pairs)]


def few_kanji_many_word_rows(theme_kanji):
    """Rows of one kanji in all its words but one (four at most), another word left out at each of the
    kanji's rows: the two rows of one kanji in a mission differ in a word."""
    rows = []
    for i, k in enumerate(cycle(theme_kanji)):
        words = words_with(k)
        shift = i // len(theme_kanji)
        turned = words[shift % len(words):] + words[:shift % len(words)]
        rows.append(([k], turned[:min(4, max(2, len(words) - 1))], [], []))
    return rows


def single_rows(theme_kanji, how):
    make = KANJI_ROWS[how]
    if how == "readings":
        # The connect core joins each word to its kanji's reading there: two words that read it otherwise.
        theme_kanji = [k for k in theme_kanji if len(readings_of(k)) > 1]
    return [make(k, i) for i, k in enumerate(cycle(theme_kanji))]


def pair_rows(groups, words_at=0):
    """Rows of two or more kanji, Kanjis and KanjiWords side by side (the word at i holds the kanji at i)."""
    rows = []
    for i, group in enumerate(cycle(groups)):
        words = []
        for k in group:
            own = [w for w in words_with(k) if not any(o in w for o in group if o != k)]
            words.append(own[(i // len(groups) + words_at) % len(own)])
        rows.append((list(group), words, [], []))
    return rows


def check_words(table, row):
    for word in row[1]:
        if word not in WORDS:
            raise SystemExit(f"{table}: {word} has no kanji_word row")


TRACE_MODEL = "みほんを  みながら\n"
FAMILY_TABLES = {
    "various": "work_kanji_various_1", "study": "work_kanji_school_study_1", "school": "work_kanji_school_study_1",
    "size": "work_kanji_size_position_1", "similar": "work_kanji_similar_1", "same_read": "work_kanji_same_read_1",
    "read": "work_kanji_read_1", "plant": "work_kanji_plant_animal_1", "animal": "work_kanji_plant_animal_1",
    "nature": "work_kanji_nature_weather_1", "human": "work_kanji_human_body_1", "body": "work_kanji_human_body_1",
    "color": "work_kanji_color_verb_1", "differ": "work_kanji_differ_1", "add": "work_kanji_add_1",
}
CLASS_FAMILY = {"various": "Various", "study": "Study", "school": "School", "size": "Size", "similar": "Similar",
                "same_read": "SameRead", "read": "Read", "plant": "Plant", "animal": "Animal", "nature": "Nature",
                "human": "Human", "body": "Body", "color": "Color", "differ": "Differ", "add": "Add"}
# The theme as the menu names it, and the words the trace titles put in front of it.
MENU_THEME = {"various": "いろいろな", "study": "べんきょうの", "school": "がっこうの", "size": "おおきさの",
              "similar": "にている", "same_read": "おなじ  よみの", "read": "よみかたの", "plant": "しょくぶつの",
              "animal": "いきものの", "nature": "しぜんの", "human": "ひとの", "color": "いろの", "body": "からだの"}
# The title of the trace-with-model works: (text after "みほんを  みながら\n", its header voice's words).
MODEL_TITLES = {
    "various": ("<style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  かんじを  なぞってみよう"),
    "study": ("<style=em>べんきょう</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  べんきょうに  かんけいする  かんじを  なぞってみよう"),
    "size": ("<style=em>おおきさ</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  おおきさを  あらわす  かんじを  なぞってみよう"),
    "school": ("<style=em>がっこう</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  がっこうに  かんけいする  かんじを  なぞってみよう"),
    "plant": ("<style=em>しょくぶつ</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  しょくぶつに  かんけいする  かんじを  なぞってみよう"),
    "nature": ("<style=em>しぜん</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  しぜんに  かんけいする  かんじを  なぞってみよう"),
    "human": ("<style=em>ひと</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  ひとに  かんけいする  かんじを  なぞってみよう"),
    "color": ("<style=em>いろ</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  いろを  あらわす  かんじを  なぞってみよう"),
    "body": ("<style=em>からだ</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  からだに  かんけいする  かんじを  なぞってみよう"),
    "animal": ("<style=em>いきもの</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  いきものに  かんけいする  かんじを  なぞってみよう"),
}
# The various work's model title has no line break after its lead-in.
MODEL_LEAD = {"various": "みほんを  みながら  "}

# The core each core-on-template work runs, with the rows it needs.
CORE_ROWS = {"KanjiCore21": "kanji", "KanjiCore22": "write", "KanjiCore25": "many_words", "KanjiCore27": "reading",
             "KanjiCore28": "readings", "KanjiCore30": "circle", "KanjiCore29": "two_words", "KanjiCore13": "reading"}
CORE_MENU = {
    "KanjiCore21": ("{t}  かんじを\nみほんを  みて  かこう", "みほんを  みながら  {t}  かんじを  かいてみよう", 2),
    "KanjiCore22": ("{t}  かんじを\nことばの  なかに  かこう", "えの  ことばの  まるに  はいる  {t}  かんじを  かこう", 3),
    "KanjiCore25": ("{t}  かんじを\nことばに  うごかそう", "{t}  かんじを  ゆびで  うごかして  ことばを  つくろう", 2),
    "KanjiCore27": ("{t}  かんじの\nよみかたを  えらぼう", "ことばの  なかの  あかい  {t}  かんじの  よみかたを  えらぼう", 2),
    "KanjiCore28": ("{t}  かんじの\nよみかたを  つなごう", "あかい  {t}  かんじの  よみかたを  せんで  つなごう", 3),
    "KanjiCore30": ("{t}  かんじを\nまるに  いれよう", "ことばの  まるに  はいる  {t}  かんじを  えらぼう", 1),
    "KanjiCore29": ("{t}  かんじを\nふたつの  ことばに  かこう", "ふたつの  ことばに  はいる  {t}  かんじを  かこう", 3),
    "KanjiCore13": ("{t}  かんじの\nよみかたを  みつけよう", "えの  ことばの  あかい  {t}  かんじの  よみかたを  えらぼう", 2),
}
# Which core each core-on-template work's row runs (any base-derived core fits the pattern).
TEMPLATE_CORES = {
    "various": ["KanjiCore21", "KanjiCore30", "KanjiCore27"], "study": ["KanjiCore22", "KanjiCore30", "KanjiCore28"],
    "size": ["KanjiCore21", "KanjiCore30", "KanjiCore27"], "school": ["KanjiCore22", "KanjiCore25", "KanjiCore27"],
    "plant": ["KanjiCore21", "KanjiCore30", "KanjiCore25"], "nature": ["KanjiCore22", "KanjiCore30", "KanjiCore27"],
    "human": ["KanjiCore21", "KanjiCore30", "KanjiCore27"], "color": ["KanjiCore22", "KanjiCore30", "KanjiCore27"],
    "body": ["KanjiCore21", "KanjiCore30", "KanjiCore27"], "animal": ["KanjiCore22", "KanjiCore25", "KanjiCore27"],
}


@dataclass
class ThemeWork:
    """A kanji theme work, a row of kind: the class the row is known by, the shared task table its rows (ten task rows)
    go to, or tables of its own (tables) and the task ids its missions play (tasks; for the shared table, the ids its
    rows took there), its parameters and own title (None: none, the kind's), the menu's title and description, level
    and title voice number (given as the share's numbers are handed out)."""
    work_id: str
    name: str
    kind: str
    table: str | None
    rows: list | None
    menu: str
    description: str
    level: int
    params: dict | None = None
    title: dict | None = None
    tables: dict | None = None
    tasks: list | None = None
    voice: int | None = None


def work(family, number, kind, rows, menu, description, level, params=None, title=None, class_family=None, table=None, tables=None, tasks=None):
    """A work of the theme tables (rows: its ten task rows), or with tables of its own and the task ids its missions play."""
    return ThemeWork(f"kanji_{family}_{number}", f"Kanji{class_family or CLASS_FAMILY[family]}{number}Controller", kind,
                     table or FAMILY_TABLES.get(family), rows, menu, description, level, params, title, tables, tasks)


def model_title(family):
    text, voice = MODEL_TITLES[family]
    return title(MODEL_LEAD.get(family, TRACE_MODEL) + text, header_voice(voice))


def theme_works():
    works = []
    for family, cores in TEMPLATE_CORES.items():
        kanji = THEMES[family]
        t = MENU_THEME[family]
        model_number = 2 if family == "size" else 3
        works.append(work(family, model_number, "KanjiTraceSample", single_rows(kanji, "kanji"),
                          f"{t}  かんじを\nみほんを  みて  なぞろう", f"みほんを  みながら  {t}  かんじを  なぞって  かこう", 1,
                          title=model_title(family)))
        for number, core in zip((11, 12, 13), cores):
            menu, description, level = CORE_MENU[core]
            rows = (few_kanji_many_word_rows(kanji) if core == "KanjiCore25" and len(kanji) < MISSION_TASKS else
                    single_rows(kanji, CORE_ROWS[core]))
            works.append(work(family, number, core, rows, menu.format(t=t), description.format(t=t), level))
    # The families with one core-on-template work only.
    for family, number, core, kanji in (("similar", 11, "KanjiCore26", None), ("same_read", 11, "KanjiCore30", None),
                                        ("read", 12, "KanjiCore28", THEMES["read"])):
        menu, description, level = CORE_MENU.get(core, ("", "", 2))
        t = MENU_THEME[family]
        if core == "KanjiCore26":
            rows = pair_rows([g[:2] for g in SIMILAR])
            menu, description = f"{t}  かんじの\nまちがいを  みつけよう", "ことばの  なかで  まちがっている  かんじを  えらぼう"
        elif family == "same_read":
            rows = [([k], some_words(k, 3, i // 10), [o for o in g if o != k] + wrong_kanji(k, 2, "same"), [])
                    for i, (k, g) in enumerate(cycle([(g[0], g) for g in SAME_READ]))]
        else:
            rows = single_rows(kanji, CORE_ROWS[core])
        works.append(work(family, number, core, rows, menu.format(t=t), description.format(t=t), level))
    # The red kanji's reading picked (the row whole to core 13).
    for family, number in (("various", 4), ("various", 7), ("read", 5), ("body", 5), ("animal", 5)):
        kanji = THEMES[family] if number != 7 else THEMES["various"][::-1]
        menu, description, level = CORE_MENU["KanjiCore13"]
        rows = (single_rows(kanji, "reading") if len(kanji) >= MISSION_TASKS else
                word_rows(kanji, lambda k, w: ([k], [w], wrong_readings(k, [w], 3, "reading"), [])))
        works.append(work(family, number, "KanjiCore13", rows, menu.format(t=MENU_THEME[family]),
                          description.format(t=MENU_THEME[family]), level))
    menu, description, level = CORE_MENU["KanjiCore29"]
    works.append(work("read", 11, "KanjiCore29", single_rows(THEMES["read"], "two_words"), menu.format(t=MENU_THEME["read"]),
                      description.format(t=MENU_THEME["read"]), level))
    # Kanji cards dragged onto the pictures of their words (core 7, two words; reading 13 every kanji of the row).
    drag = [("similar", 3, pair_rows([g[:2] for g in SIMILAR]), 2, "word"),
            ("same_read", 3, pair_rows([g[:2] for g in SAME_READ]), 2, "word"),
            ("read", 3, pair_rows([list("日月"), list("火水"), list("木金"), list("土山"), list("人生")]), 2, "word"),
            ("color", 4, pair_rows([list("赤青"), list("青白"), list("白赤")]), 2, "word"),
            ("read", 13, pair_rows([list("日月火水"), list("木金土山"), list("人生川花"), list("上下中大")]), 4, "word")]
    for family, number, rows, choices, _ in drag:
        t = MENU_THEME[family]
        works.append(work(family, number, "KanjiCore7", rows, f"{t}  かんじを\nえに  うごかそう",
                          f"{t}  かんじを  ゆびで  うごかして  えの  ことばに  いれよう", 2, params={"choices": choices}))
    return works


# Kanji easily written for these, for the words written wrongly.
EXCHANGE = {"小": ["少", "水"], "中": ["口", "虫"]}
# Words with a picture whose kanji are none of the animal kanji: the wrong pictures of the animal work.
PICTURE_WORDS = ["花", "車", "山", "木", "月", "石", "本", "竹", "川", "雨"]
# Samples, the kanji they combine from, and wrong kanji texts that hold no part of the sample.
ADD_PROBLEMS = [("男", "田力"), ("休", "人木"), ("早", "日十"), ("音", "立日"), ("名", "夕口"), ("百", "一白"), ("村", "木寸"),
                ("町", "田丁"), ("校", "木交"), ("明", "日月")]
ADD_WRONG = ["山川土", "火水目", "石竹耳", "王玉糸"]
# The hidden-kanji rows of the work that asks what is hidden in a sample: (sample, the kanji hidden in
# it, wrong kanji that are no part of the sample), keyed by these task ids in the hidden-kanji table.
HIDE_SAMPLES = [("男", "田", "山川木火水"), ("休", "木", "山川田火土"), ("林", "木", "山川田火土"), ("早", "日", "山川木火土"),
                ("音", "立", "山川木火土"), ("名", "口", "山川木火土"), ("百", "白", "山川木火土"), ("町", "田", "山川木火土"),
                ("字", "子", "山川木火土"), ("村", "木", "山川田火土")]
HIDE_TASKS = list(range(2990, 3000))
HIDE_PATTERNS = "Master/work_kanji_hide_1_pattern"
MULTI_TABLES = {"tasks": "Master/work_kanji_multi_1", "patterns": "Master/work_kanji_multi_1_pattern"}
MULTI_TASKS = list(range(1, 11))


def animal_wrong_pictures(kanji, turn):
    """Four wrong pictures for the turn-th row of a kanji: the theme has three kanji for a mission's five
    tasks, so a kanji asked again shows four pictures it did not show the time before."""
    words = [w for w in PICTURE_WORDS if kanji not in w]
    return [words[(turn * 4 + j) % len(words)] for j in range(4)]


def header_title(text, words):
    return title(text, header_voice(words))


EXCHANGED_TITLE = header_title("えに  あう  <style=em>かんじ</style>を  えらんでね", "えに  あう  かんじを  えらんでね")


def exchange_rows(kanji_list, wrong_of):
    rows = []
    for i, k in enumerate(cycle(kanji_list)):
        words = words_with(k)
        rows.append(([k], [words[(i // len(kanji_list)) % len(words)]], wrong_of(k), []))
    return rows


def swap_rows(theme_kanji):
    """One word a row, swapped at its first two characters: two kanji of the theme share words (先生), so
    each word is taken once, for the first kanji that holds it."""
    taken = set()

    def swappable(k):
        words = [w for w in words_with(k) if len(pieces(w)) >= 2 and pieces(w)[0][0] != pieces(w)[1][0] and w not in taken]
        taken.update(words)
        return words
    return word_rows(theme_kanji, lambda k, w: ([k], [w], [], [0, 1]), swappable)


def adapter_works():
    works = []
    for family in ("study", "size"):
        t = MENU_THEME[family]
        rows = (single_rows(THEMES[family], "circle") if len(THEMES[family]) >= MISSION_TASKS else
                word_rows(THEMES[family], lambda k, w: ([k], [w], wrong_kanji(k, 3, "circle"), [])))
        works.append(work(family, 4 if family == "study" else 5, "KanjiThemeGapChoice", rows,
                          f"{t}  かんじを\nまるに  えらぼう", f"えの  ことばの  まるに  はいる  {t}  かんじを  えらぼう", 1))
    works.append(work("school", 4, "KanjiThemeSwapPick", swap_rows([k for k in THEMES["school"] if k not in "休早"]),
                      "がっこうの  ことばを\nただしく  えらぼう", "えに  あう  ただしい  じゅんばんの  かんじの  ことばを  えらぼう", 2,
                      title=header_title("えに  あう  <style=em>ただしい  かんじ</style>を  えらんでね", "えに  あう  ただしい  かんじを  えらんでね")))
    works.append(work("animal", 2, "KanjiThemePicture",
                      [([k], [], animal_wrong_pictures(k, i // len(THEMES["animal"])), []) for i, k in enumerate(cycle(THEMES["animal"]))],
                      "いきものの  かんじに\nあう  えを  えらぼう", "いきものの  かんじに  あう  えを  えらぼう", 1, class_family="Animal"))
    exchanged = [("size", 3, THEMES["size"], lambda k: EXCHANGE.get(k, LOOK_ALIKES.get(k, []))[:2], "incorrect_kanjis"),
                 ("similar", 2, [k for g in SIMILAR for k in g[:2]], lambda k: LOOK_ALIKES[k], "incorrect_kanjis")]
    for family, number, kanji, wrong_of, exchange in exchanged:
        t = MENU_THEME[family]
        works.append(work(family, number, "KanjiThemeExchangedPick", exchange_rows(kanji, wrong_of), f"{t}  かんじの\nことばを  えらぼう",
                          f"えに  あう  ことばを  {t}  かんじに  きを  つけて  えらぼう", 2, params={"exchange": exchange}, title=EXCHANGED_TITLE))
    works.append(work("same_read", 2, "KanjiThemeExchangedPick", pair_rows(SAME_READ), "おなじ  よみの  かんじの\nことばを  えらぼう",
                      "えに  あう  ことばを  おなじ  よみの  かんじに  きを  つけて  えらぼう", 2, params={"exchange": "kanjis"}, title=EXCHANGED_TITLE))
    works.append(work("similar", 4, "KanjiThemeOddKanji", [(list(g), [], [], []) for g in cycle(SIMILAR)],
                      "にている  かんじから\nちがう  かんじを  みつけよう", "おなじ  かんじの  なかから  ひとつだけ  ちがう  かんじを  みつけよう", 1,
                      params={"from": "two_kanjis"}))
    works.append(work("differ", 1, "KanjiThemeOddKanji", [([g[1]], [], [g[0]], [1, 2, 3]) for g in cycle(SIMILAR)],
                      "ちがう  かんじを\nぜんぶ  みつけよう", "おなじ  かんじの  なかから  ちがう  かんじを  ぜんぶ  みつけよう", 2,
                      params={"from": "columns"}))
    works.append(work("add", 2, "KanjiAddSample", [([sample], list(parts), [w for w in ADD_WRONG if not set(w) & set(sample + parts)][:2], [])
                                                   for sample, parts in ADD_PROBLEMS],
                      "がったいして  できる\nかんじを  みつけよう", "どの  かんじと  どの  かんじを  あわせると  みほんの  かんじに  なるかな", 3,
                      title=header_title("どれと  どれを  <style=em>がったい</style>  すると\nみほん  <style=em>かんじ</style>が  できるかな？", "どれと  どれを  がったい  すると  みほん  かんじが  できるかな？")))
    works.append(work("hide", 1, "KanjiHideSample", None, "かんじに\nかくれている  かんじ", "みほんの  かんじに  かくれている  かんじを  えらぼう", 2,
                      title=header_title("みほんの  <style=em>かんじ</style>に\nかくれている  <style=em>かんじ</style>を  えらんでね", "みほんの  かんじに  かくれている  かんじを  えらんでね"),
                      class_family="Hide", tables={"patterns": HIDE_PATTERNS}, tasks=HIDE_TASKS))
    for family, groups in (("similar", SIMILAR), ("same_read", SAME_READ)):
        t = MENU_THEME[family]
        rows = [(list(g), [w for k in g for w in some_words(k, 2, 0) if not any(o in w for o in g if o != k)], list(g) + [k for k in wrong_kanji(g[0], 3, "kf") if k not in g][:1], [])
                for g in cycle(groups)]
        works.append(work(family, 12, "KanjiThemeWriteKanjiFirst", rows, f"{t}  かんじを\nことばに  かこう",
                          f"えの  ことばの  まるに  はいる  {t}  かんじを  かこう", 3))
    works.append(work("multi", 3, "KanjiMultiWrite", None, "ことばの  なかの\nかんじを  かこう", "いくつかの  かんじで  できた  ことばの  かんじを  かこう", 3,
                      class_family="Multi", tables=MULTI_TABLES, tasks=MULTI_TASKS))
    return works


# The title of each family's work that traces a kanji in a word: (text, its header voice's words).
TRACE_TITLES = {
    "various": ("<style=em>かんじ</style>を  なぞってみよう", "かんじを  なぞってみよう"),
    "study": ("<style=em>べんきょう</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "べんきょうに  かんけいする  かんじを  なぞってみよう"),
    "size": ("<style=em>おおきさ</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", "おおきさを  あらわす  かんじを  なぞってみよう"),
    "similar": ("○ に  はいる  <style=em>かんじ</style>を  なぞってみよう", "まるに  はいる  かんじを  なぞってみよう"),
    "school": ("<style=em>がっこう</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "がっこうに  かんけいする  かんじを  なぞってみよう"),
    "same_read": ("○ に  はいる  <style=em>かんじ</style>を  なぞってみよう", "まるに  はいる  かんじを  なぞってみよう"),
    "read": ("○ に  はいる  <style=em>かんじ</style>を  なぞってみよう", "まるに  はいる  かんじを  なぞってみよう"),
    "plant": ("<style=em>しょくぶつ</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "しょくぶつに  かんけいする  かんじを  なぞってみよう"),
    "nature": ("<style=em>しぜん</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "しぜんに  かんけいする  かんじを  なぞってみよう"),
    "human": ("<style=em>ひと</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "ひとに  かんけいする  かんじを  なぞってみよう"),
    "color": ("<style=em>いろ</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", "いろを  あらわす  かんじを  なぞってみよう"),
    "body": ("<style=em>からだ</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "からだに  かんけいする  かんじを  なぞってみよう"),
    "animal": ("<style=em>いきもの</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "いきものに  かんけいする  かんじを  なぞってみよう"),
}


def word_kanji(theme):
    """The theme's kanji that are words of their own, each reading apart from the others."""
    out, readings = [], set()
    for k in THEMES[theme]:
        if k not in NOT_WORDS and k in WORDS and WORDS[k]["f1"] not in readings:
            out.append(k)
            readings.add(WORDS[k]["f1"])
    return out


def kanji_pair_rows(theme):
    """Rows of two of the theme's kanji that are words, every row another pair while pairs last (the
    connect cores join two): neighbours first, then kanji further apart, so the rows run through them all."""
    kanji = word_kanji(theme)
    pairs = []
    for apart in range(1, len(kanji) // 2 + 1):
        for i, k in enumerate(kanji):
            pair = [k, kanji[(i + apart) % len(kanji)]]
            if sorted(pair) not in [sorted(p) for p in pairs]:
                pairs.append(pair)
    return [(pair, [], [], []) for pair in mission_rows(pairs)]


def reading_word_rows(theme):
    """Rows of one kanji and its words that read apart (the words joined to their readings)."""
    rows = []
    for i, k in enumerate(cycle(THEMES[theme])):
        words, readings = [], set()
        for w in words_with(k):
            if WORDS[w]["f1"] not in readings:
                words.append(w)
                readings.add(WORDS[w]["f1"])
        rows.append(([k], words[i // len(THEMES[theme]) % 2:][:4], [], []))
    return rows


def theme_kind_works():
    works = []
    for family, (text, voice) in TRACE_TITLES.items():
        t = MENU_THEME[family]
        kanji = THEMES.get(family) or [k for g in (SIMILAR if family == "similar" else SAME_READ) for k in g[:1]]
        # A theme of fewer kanji than a mission asks a kanji again in another word.
        rows = single_rows(kanji, "trace") if len(kanji) >= MISSION_TASKS else word_rows(kanji, lambda k, w: ([k], [w], [], []))
        works.append(work(family, 1, "KanjiTraceInWord", rows, f"{t}  かんじを\nことばの  なかで  なぞろう",
                          f"えの  ことばの  なかの  {t}  かんじを  なぞって  かこう", 1, title=header_title(text, voice)))
    connect = [("various", 8, "Picture", "all_kanjis", kanji_pair_rows("various")), ("body", 2, "Picture", "all_kanjis", kanji_pair_rows("body")),
               ("various", 6, "Reading", "two_kanjis", kanji_pair_rows("various")), ("plant", 5, "Reading", "two_kanjis", kanji_pair_rows("plant")),
               ("nature", 5, "Reading", "two_kanjis", kanji_pair_rows("nature")), ("animal", 4, "Reading", "two_kanjis", kanji_pair_rows("animal")),
               ("read", 4, "Reading", "all_words", reading_word_rows("read"))]
    for family, number, partner, source, rows in connect:
        t = MENU_THEME[family]
        menu, description = ((f"{t}  かんじと\nえを  つなごう", f"{t}  かんじと  えを  せんで  つなごう") if partner == "Picture" else
                             (f"{t}  かんじと\nよみかたを  つなごう", f"{t}  かんじと  よみかたを  せんで  つなごう"))
        works.append(work(family, number, "KanjiThemeWords", rows, menu, description, 2, params={"partner": partner, "from": source}))
    return works


# The reading review: a kanji and words that read it each their own way (two to four). Task t draws from
# patterns t, t + 10 and t + 20, so every task mixes screens of two, three and four words.
READ_REVIEW = [
    ("木", ["木", "木よう日"]), ("水", ["水", "水よう日"]), ("金", ["金", "お金"]), ("土", ["土", "土よう日"]), ("上", ["上", "上がる"]),
    ("下", ["下", "下がる"]), ("花", ["花", "草花"]), ("音", ["音", "音がく"]), ("天", ["天気", "天の川"]), ("森", ["森", "森林"]),
    ("月", ["月", "月よう日", "お正月"]), ("火", ["火", "火よう日", "花火"]), ("山", ["山", "ふじ山", "火山"]), ("人", ["人", "名人", "村人"]),
    ("林", ["林", "森林", "ぞう木林"]), ("学", ["学校", "学ぶ"]), ("年", ["お年玉", "一年生"]), ("先", ["先生", "ゆび先"]), ("小", ["小さい", "小学校"]),
    ("女", ["女の子", "女王さま"]),
    ("日", ["夕日", "日よう日", "日本", "月よう日"]), ("生", ["先生", "生まれる", "生きる", "たん生日"]), ("空", ["空", "青空"]),
    ("雨", ["雨", "雨がさ"]), ("川", ["川", "天の川"]), ("石", ["石", "石けん"]), ("車", ["車", "でん車"]), ("出", ["出る", "出す"]),
    ("入", ["入る", "入れる"]), ("正", ["正しい", "お正月"]),
]
READ_REVIEW_TASKS = list(range(2891, 2901))
READ_REVIEW_TABLES = {"tasks": "Master/work_kanji_read_review_1", "patterns": "Master/work_kanji_read_review_1_pattern"}


def read_review_tables():
    patterns = []
    for pattern_id, (kanji, words) in enumerate(READ_REVIEW, start=1):
        readings = [reading_in(w, kanji) for w in words]
        if not 2 <= len(words) <= 4 or len(set(readings)) != len(readings):
            raise SystemExit(f"reading review pattern {pattern_id}: {kanji} in two to four words, read each its own way")
        patterns.append({"a": pattern_id, "b": kanji, "c": words})
    tasks = [{"a": task, "b": list(range(t, len(patterns) + 1, 10))} for t, task in enumerate(READ_REVIEW_TASKS, start=1)]
    save(MASTER / "work_kanji_read_review_1.json", {"source": f"{SOURCE}: the reading-review tasks, each the patterns it draws", "m_all": tasks})
    save(MASTER / "work_kanji_read_review_1_pattern.json", {"source": f"{SOURCE}: a kanji and words that read it", "m_all": patterns})


def review_works():
    similar_two = [(g[:2], [w for k in g[:2] for w in some_words(k, 2, 0) if not any(o in w for o in g[:2] if o != k)], [], []) for g in cycle(SIMILAR)]
    return [
        work("similar", 13, "KanjiThemeTwoWords", similar_two, "にている  かんじの\nまちがいを  さがそう",
             "ふたつの  ことばの  なかで  まちがっている  にている  かんじを  えらぼう", 2),
        work("read_review", 1, "KanjiReadReview1", None, "かんじの\nよみかたを  おさらい", "ひとつの  かんじの  いろいろな  よみかたを  おさらいしよう", 2,
             class_family="ReadReview", tables=READ_REVIEW_TABLES, tasks=READ_REVIEW_TASKS),
    ]


def voice_text(title):
    """A title as its voice says it: no styles, a line break a pause, ○ said まる."""
    text = re.sub(r"</?style[^>]*>", "", title).replace("\n", "  ")
    return text.replace("○ ", "まる").replace("○", "まる")


WORKS = theme_works() + adapter_works() + theme_kind_works() + review_works()
TITLE_NUMBERS = range(1650, 1750)


def table_rows():
    rows = Rows()
    for w in WORKS:
        if w.tables:
            continue
        for row in w.rows:
            # The add rows' KanjiWords are the kanji a sample combines from, not words.
            if w.kind != "KanjiAddSample":
                check_words(w.table, row)
        w.tasks = rows.add(w.table, w.rows)
    return rows.tables


TABLE_ROWS = table_rows()
TABLE_SOURCE = {path: f"written for this project by scripts/kanji-works/theme-works.py from the theme modules: {path.removeprefix('Master/')}"
                for path in TABLE_ROWS}

FOLDERS = {
    "kanji_various": ("いろいろな\nかんじ", ["various"]),
    "kanji_school_study": ("がっこうと\nべんきょうの  かんじ", ["study", "school", "size"]),
    "kanji_read": ("かんじの\nよみかた", ["read", "same_read", "read_review"]),
    "kanji_shape": ("かんじの\nかたち", ["similar", "differ", "add"]),
    "kanji_plant_animal": ("しょくぶつと\nどうぶつの  かんじ", ["plant", "animal"]),
    "kanji_weather_nature": ("しぜんと\nてんきの  かんじ", ["nature"]),
    "kanji_human_body": ("ひとと\nからだの  かんじ", ["human", "body"]),
    "kanji_color_verb": ("いろと\nうごきの  かんじ", ["color"]),
    "kanji_pick": ("かんじを\nみわけよう", ["multi", "hide"]),
}


def rotating(task_ids):
    """Ten missions of five tasks, mission m starting one task further round the list."""
    return [[task_ids[(m + k) % len(task_ids)] for k in range(5)] for m in range(10)]


def family_of(w):
    return w.work_id.removeprefix("kanji_").rsplit("_", 1)[0]


def hide_rows():
    """The hidden-kanji table with the rows of these works' tasks (the other rows are multi-works.py's)."""
    table = load(MASTER / "work_kanji_hide_1_pattern.json")
    own = [{"a": task, "b": sample, "c": hidden, "d": wrong} for task, (sample, hidden, wrong) in zip(HIDE_TASKS, HIDE_SAMPLES)]
    for row in own:
        if len(row["c"]) != 1 or row["c"] == row["b"] or set(row["d"]) & {row["b"], row["c"]} or len(set(row["d"])) < 4:
            raise SystemExit(f"hidden-kanji pattern {row['a']}: one hidden kanji and four wrong kanji that are neither it nor the sample")
    table["m_all"] = [r for r in table["m_all"] if r["a"] not in HIDE_TASKS] + own
    save(MASTER / "work_kanji_hide_1_pattern.json", table)


def write():
    hide_rows()
    read_review_tables()
    rows = []
    for w in WORKS:
        row = {"id": f"{w.work_id}_1", "name": w.name, "kind": w.kind, "tables": w.tables or {"tasks": f"Master/{w.table}"}}
        if w.params:
            row["params"] = w.params
        if w.title:
            row["title"] = w.title
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The second share of the kanji theme works: rows of the kanji cores and of the theme kinds, and the kinds\n"
                    "only they use (scripts/kanji-works/kanji_kinds.py).\n"
                    "Written by scripts/kanji-works/themes_b.py (through scripts/kanji-works/theme-works.py).", kinds_in(ROWS_FILE), rows)
    numbers = iter(TITLE_NUMBERS)
    voices = {}
    for w in WORKS:
        w.voice = next(numbers)
        if w.title:
            for voice in w.title["voices"]:
                voices[voice.removesuffix(".ogg")] = voice_text(w.title["text"])
    for folder, (title, families) in FOLDERS.items():
        members = [w for w in WORKS if family_of(w) in families]
        if members:
            write_work_rows([row_work(w.work_id, w.menu, w.description, w.level, w.voice,
                                      missions(w.tasks, w.rows) if w.rows else rotating(w.tasks))
                             for w in members], CATEGORY, folder, title, shared_folder=True)
    add_voices(voices, replace=False)
