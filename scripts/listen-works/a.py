#!/usr/bin/env python3
"""Writes the listening works where the child hears a word, a sound word or a sentence and taps the picture
that fits it, as rows of the listen core: their kinds and rows in Resources/Work/Rows/moji_listen_pictures.json,
task tables, missions, catalogue rows, two menu folders, title voices and the header voices of their titles.
It also writes the listening works' shared tables (what is played and what may stand beside the right answer:
characters, colours, catalogue pictures, counters, coin sets, sound words, shapes, names that sound
alike, verbs) and the two sentence-and-picture tables, with their derived columns and the sentence
voices (with "tables", only these). The pictures of the compare sentences are drawn by
scripts/picture-maker/listen_pictures.py. Then:

    scripts/listen-works/a.py [tables]
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, add_voices, header_voice, load, plain, MenuTitled, save, voice, write_kind_rows, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/listen-works/a.py"


def rows_of(table):
    return load(MASTER / f"{table}.json")["m_all"]


def write_table(name, rows, what):
    save(MASTER / f"{name}.json", {"source": f"{SOURCE}: {what}", "m_all": rows})


def cycle(items, i, offsets):
    return [items[(i + k) % len(items)] for k in offsets]


# ---- Characters ------------------------------------------------------------------------------------

HIRAGANA = list("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん")
KATAKANA = list("アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン")
# First-grade kanji with a voice of their own, played by the last missions of the character works.
KANJI = list("山川花雨空月犬口耳目手足石森竹虫町草糸車赤青白右左水人男女力")
MOJI_HIRAGANA, MOJI_KATAKANA, MOJI_KANJI = 1, 2, 3


def character_rows():
    """Every kana but を and ヲ (read as お), each with four wrong ones from other kana rows; then the
    kanji, each with four other kanji."""
    rows = []
    for moji, chars, first_id, offsets in ((MOJI_HIRAGANA, HIRAGANA, 1, (7, 13, 19, 29)),
                                           (MOJI_KATAKANA, KATAKANA, 101, (7, 13, 19, 29)),
                                           (MOJI_KANJI, KANJI, 146, (3, 7, 11, 17))):
        asked = [c for c in chars if c not in "をヲ"]
        for i, c in enumerate(asked):
            wrong = [w for w in cycle(asked, i, offsets) if w != c]
            rows.append({"a1": wrong, "a": first_id + i, "b": moji, "c": c, "d": "".join(wrong)})
    return rows


# ---- Colours and shapes (task rows) ----------------------------------------------------------------

TASKS = range(1, 51)
RED, GREEN, BLUE, YELLOW, ORANGE, YELLOW_GREEN, AQUA, PURPLE, BLACK, PINK, BROWN, GRAY = range(1, 13)
BASIC_COLORS = [RED, GREEN, BLUE, YELLOW, BLACK]
ALL_COLORS = list(range(1, 13))
CIRCLE, TRIANGLE, SQUARE, STAR, HEART = range(1, 6)
ALL_SHAPES = [CIRCLE, TRIANGLE, SQUARE, STAR, HEART]


def mission_of(task):
    return (task - 1) // 5 + 1


def choice_count(task):
    """Two pictures in missions 1 to 3, three in 4 to 7, four in 8 to 10."""
    m = mission_of(task)
    return 2 if m <= 3 else 3 if m <= 7 else 4


def color_rows():
    """The basic colours first, every colour from mission 6 on."""
    return [{"a": t, "b": choice_count(t), "c": BASIC_COLORS if mission_of(t) <= 5 else ALL_COLORS,
             "d": BASIC_COLORS if mission_of(t) <= 5 else ALL_COLORS} for t in TASKS]


def shape_rows():
    """Circle, triangle and square first, every shape from mission 4 on."""
    early = [CIRCLE, TRIANGLE, SQUARE]
    return [{"a": t, "b": choice_count(t), "c": early if mission_of(t) <= 3 else ALL_SHAPES,
             "d": early if mission_of(t) <= 3 else ALL_SHAPES} for t in TASKS]


# ---- Counters (task rows) --------------------------------------------------------------------------

# The counters with small pictures to count (はい/かい has none): people, things, long things, flat
# things, books, small animals, birds, large animals, machines, and the general counter.
COUNTERS = [1, 2, 3, 4, 6, 7, 5, 8, 9, 10]


def how_to_count_rows():
    """Three tasks of a mission count with one counter and two with the next, up to five in missions 1 to 5,
    up to ten later."""
    rows = []
    for t in TASKS:
        m = mission_of(t)
        counter = COUNTERS[(m - 1 + (t - 1) % 5 // 3) % len(COUNTERS)]
        rows.append({"a": t, "b": counter, "c": list(range(1, 6)) if m <= 5 else list(range(1, 11))})
    return rows


# ---- Catalogue pictures ----------------------------------------------------------------------------

LIVING, FOOD, THINGS = 1, 2, 3
# The catalogue categories each title covers.
CATEGORY_SPRITES = {LIVING: (1, 2, 3), FOOD: (4, 5, 6), THINGS: (8, 9)}
COMMON_SPRITE_ROWS_PER_CATEGORY = 15


def group_firsts():
    """The first catalogue row of each picture group, in catalogue order."""
    seen, out = set(), []
    for r in rows_of("common_sprite"):
        if r["b"] not in seen:
            seen.add(r["b"])
            out.append(r)
    return out


def common_sprite_rows():
    """Per title, every other picture of its categories asked, each beside five others of them."""
    firsts = group_firsts()
    rows = []
    for category, sprite_categories in CATEGORY_SPRITES.items():
        pool = [r for r in firsts if r["h"] in sprite_categories]
        names = {}
        pool = [names.setdefault(r["c"], r) for r in pool if r["c"] not in names]
        asked = pool[::2][:COMMON_SPRITE_ROWS_PER_CATEGORY]
        for i, r in enumerate(asked):
            at = pool.index(r)
            wrong = [w["a"] for w in cycle(pool, at, (1, 3, 5, 8, 11))]
            rows.append({"a": category * 100 + i + 1, "b": category, "c": r["a"], "d": wrong})
    return rows


# ---- Coin sets -------------------------------------------------------------------------------------

# (right set, wrong sets): every set adds up to an amount with a voice (0 to 999, 1000, 5000, 10000),
# no wrong set adds up to the right amount.
MONEY = [
    ([1], [5], [10], []), ([5], [1], [10], []), ([10], [1], [5], [50]), ([50], [5], [10], [100]),
    ([100], [10], [50], [500]), ([500], [50], [100], [1000]), ([1000], [100], [500], [5000]),
    ([5000], [500], [1000], [10000]), ([10000], [1000], [5000], []),
    ([1, 1], [1], [1, 1, 1], []), ([1, 1, 1], [1, 1], [5], []), ([5, 1], [5], [5, 1, 1], []),
    ([10, 1], [10, 5], [10], []), ([10, 5], [10, 1], [10, 10], []), ([10, 10], [10], [10, 5], []),
    ([10, 10, 10], [10, 10], [50], []), ([50, 10], [50], [10, 10], [100]), ([100, 10], [100], [10, 10], [50, 10]),
    ([100, 50], [100], [50], [100, 10]), ([100, 100], [100], [100, 50], [500]),
    ([100, 50, 10], [100, 10], [50, 10], [100, 50]), ([500, 100], [500], [100, 100], [500, 50]),
    ([100, 10, 1], [100, 1], [10, 1], [100, 10]), ([500, 50, 5], [500, 5], [50, 5], [500, 50]),
    ([100, 100, 100], [100, 100], [500], []), ([50, 5, 1], [50, 5], [50, 1], [5, 1]),
    ([10, 10, 1], [10, 1], [10, 10], [10, 10, 5]), ([500, 10], [500], [50, 10], [100, 10]),
]


def money_rows():
    return [{"a1": sum(right), "a": i + 1, "b": right, "c": w1, "d": w2, "e": w3} for i, (right, w1, w2, w3) in enumerate(MONEY)]


# ---- Sound words -----------------------------------------------------------------------------------

def onomatopoeia_rows():
    """Every sound word of the picture table, beside three words of its own kind (animal voices, other sounds)."""
    words = rows_of("work_onomatopoeia_1_pattern")
    rows = []
    for kind in sorted({r["f"] for r in words}):
        pool = [r["c"] for r in words if r["f"] == kind]
        for i, word in enumerate(pool):
            rows.append({"a": len(rows) + 1, "b": word, "c": cycle(pool, i, (3, 7, 11))})
    return rows


# ---- Names that sound alike ------------------------------------------------------------------------

SIMILAR_NAMES = [("かい", "かに"), ("くま", "くも"), ("くつ", "くり"), ("いか", "いす"), ("はと", "はち"), ("かめ", "かみ"),
                 ("さる", "さい"), ("とら", "とり"), ("かば", "かさ"), ("へび", "えび"), ("うし", "うま"), ("たこ", "たいこ"),
                 ("あり", "あめ"), ("ふぐ", "ふね"), ("わに", "かに")]


def similar_name_rows():
    return [{"a1": [a, b], "a": i + 1, "b": a, "c": b} for i, (a, b) in enumerate(SIMILAR_NAMES)]


# ---- Verbs -----------------------------------------------------------------------------------------

def verb_rows():
    """Every verb picture row, beside the verbs of the four rows after it."""
    verbs = rows_of("work_verb_pattern")
    return [{"a": r["a"], "b": r["a"], "c": r["c"], "d": [o["c"] for o in cycle(verbs, i, (1, 2, 3, 4))]}
            for i, r in enumerate(verbs)]


# ---- Sentences with a picture that fits and one that does not ---------------------------------------

def picture(folder, name):
    return f"Sprites/{folder}/{name}.png"


VERB_FOLDER = "ugokino_kotoba"
COUNT_FOLDER = "sentence_how_to_count"
COUNT_FIRST_ID = 1001


def sentence_sprite_rows():
    """The verb sentences (the verbs' ids) and the counted-thing sentences (ids from 1001), each with the picture of
    another sentence of its own kind as the wrong one; the sentence is the one its voice reads."""
    voices = load(MASTER.parent / "Voice/voice_table.json")["voices"]
    rows = []
    verbs = rows_of("work_verb_pattern")
    for i, r in enumerate(verbs):
        # Another verb's picture: one of the same verb would fit the sentence too.
        k = i + 5
        while verbs[k % len(verbs)]["c"] == r["c"]:
            k += 1
        wrong = verbs[k % len(verbs)]
        rows.append((r["a"], VERB_FOLDER, r["d"], wrong["d"], r["a1"], wrong["a"], True, r["k"]))
    counts = rows_of("work_sentence_how_to_count_1_pattern")
    for i, r in enumerate(counts):
        wrong = counts[(i + 3) % len(counts)]
        rows.append((COUNT_FIRST_ID + i, COUNT_FOLDER, r["d"], wrong["d"], voices[r["i"].removesuffix(".ogg")],
                     COUNT_FIRST_ID + counts.index(wrong), False, r["i"]))
    return [{"a1": picture(folder, right), "a2": picture(folder, wrong), "a": n, "b": folder, "c": right, "d": wrong, "e": sentence,
             "f": wrong_id, "g": border, "h": voice} for n, folder, right, wrong, sentence, wrong_id, border, voice in rows]


COMPARE_FOLDER = "sentence_compare"
# (right picture, wrong picture, mirrored, sentence): the two pictures differ in the one detail the
# sentence tells (scripts/picture-maker/listen_pictures.py draws them).
COMPARE = [
    ("cat_hat", "cat", False, "ねこが  ぼうしを  かぶって  いる"),
    ("dog_ball", "dog_bone", True, "いぬの  そばに  ボールが  ある"),
    ("apples_3", "apples_2", False, "おさらに  りんごが  みっつ  ある"),
    ("bird_on_tree", "bird_under_tree", False, "きの  うえに  とりが  いる"),
    ("cat_on_box", "cat_by_box", True, "はこの  うえに  ねこが  いる"),
    ("balloons_2", "balloons_3", False, "ふうせんが  ふたつ  ある"),
    ("boy_umbrella", "boy", False, "おとこのこが  かさを  さして  いる"),
    ("plate_rice_ball", "plate_bread", True, "おさらに  おにぎりが  ある"),
    ("moon_star", "moon", False, "つきと  ほしが  でて  いる"),
    ("rabbit_carrot", "rabbit_apple", True, "うさぎの  まえに  にんじんが  ある"),
    ("tulip_bloom", "tulip_bud", False, "はなが  さいて  いる"),
    ("fish_2", "fish_1", True, "さかなが  にひき  およいで  いる"),
]


def compare_voice(n):
    return f"sentence_compare/{n:03d}_sentence_compare"


def sentence_compare_rows():
    return [{"a1": picture(COMPARE_FOLDER, right), "a2": picture(COMPARE_FOLDER, wrong), "a": i + 1, "b": COMPARE_FOLDER, "c": right,
             "d": wrong, "e": flip, "f": sentence, "g": compare_voice(i + 1) + ".ogg"} for i, (right, wrong, flip, sentence) in enumerate(COMPARE)]


def write_tables():
    write_table("work_character_listen_1_pattern", character_rows(), "every kana but を, with four wrong kana of other rows, then thirty kanji")
    write_table("work_color_listen_1", color_rows(), "the basic colours in missions 1 to 5, all twelve later")
    write_table("work_common_sprite_listen_1_pattern", common_sprite_rows(), "catalogue pictures by title, each beside five of its kind")
    write_table("work_how_to_count_listen_1", how_to_count_rows(), "one counter per mission, counts to five then to ten")
    write_table("work_money_coin_listen_1_pattern", money_rows(), "coin sets whose wrong sets add up to other amounts")
    write_table("work_onomatopoeia_listen_1_pattern", onomatopoeia_rows(), "every sound word beside three of its kind")
    write_table("work_shape_listen_1", shape_rows(), "three shapes in missions 1 to 3, all five later")
    write_table("work_similar_name_listen_1_pattern", similar_name_rows(), "catalogue names a sound apart")
    write_table("work_verb_listen_1_pattern", verb_rows(), "every verb picture beside four other verbs")
    write_table("work_sentence_sprite_1_pattern", sentence_sprite_rows(), "verb and counted-thing sentences with their pictures")
    write_table("work_sentence_compare_1_pattern", sentence_compare_rows(), "sentences with two pictures a detail apart")
    add_voices({compare_voice(i + 1): sentence for i, (_, _, _, sentence) in enumerate(COMPARE)})


# ---- The works ------------------------------------------------------------------------------------

ROWS_FILE = "moji_listen_pictures.json"
CATEGORY = "ひらがな"


def title(text):
    """A title and its header voice, which says it as shown."""
    return {"text": text, "voices": [header_voice(plain(text))]}


SENTENCE_TITLE = title("ぶんを  <style=em>きいて</style>\n<style=em>ぶんに  あう  え</style>を  えらんでね")
VERB_SENTENCE_TITLE = title("うごきの  ことばの  ぶんを  <style=em>きいて</style>\n<style=em>ぶんに  あう  え</style>を  えらんでね")
CATEGORY_TITLES = {
    "living": title("いきものの  なまえを  <style=em>きいて</style>\n<style=em>なまえに  あう  いきもの</style>を  えらんでね"),
    "food": title("たべものの  なまえを  <style=em>きいて</style>\n<style=em>なまえに  あう  たべもの</style>を  えらんでね"),
    "things": title("なまえを  <style=em>きいて</style>\n<style=em>なまえに  あう  もの</style>を  えらんでね"),
}

SOURCE_COMMENT = "the listening work whose problem the row's tables make"
KIND_TEMPLATE = "Work/SentenceLevel5/SentenceListenCore1"


def kind(name, comment, sources, tables, title_cases=None):
    out = {"kind": name, "comment": comment, "template": KIND_TEMPLATE,
           "params": {"source": {"type": "choice", "choices": sources, "comment": SOURCE_COMMENT}}, "tables": tables}
    if title_cases:
        out["title"] = {"cases": title_cases}
    return out


KINDS = [
    kind("SentenceListenCore1", "Listen, then tap the picture that fits: two pictures, or a row of them, from a task table and a pattern table.",
         ["similar_name", "sentence_compare", "sentence_sprite", "sentence_sprite_core", "verb", "adjective", "compare"],
         {"tasks": "WorkTaskPatternMaster, or WorkTaskChoiceCountPatternMaster for verb and adjective",
          "patterns": "the pattern rows of the source: WorkSimilarNameListen1PatternMaster, WorkSentenceCompare1PatternMaster, "
                      "WorkSentenceSprite1PatternMaster, WorkVerbListen1PatternMaster, WorkSentenceSpriteCombine1PatternMaster or "
                      "WorkIroironahikakuPatternMaster"}),
    kind("SentenceListenCore1Pictures", "The listen core whose pattern rows name the rows of a picture table: the sound words.",
         ["onomatopoeia"], {"tasks": "WorkTaskPatternMaster", "patterns": "WorkOnomatopoeiaListen1PatternMaster",
                            "pictures": "WorkOnomatopoeia1PatternMaster"}),
    kind("SentenceListenCore1Tasks", "The listen core whose task rows are the problems: shapes, colours, or the verb picture ids themselves.",
         ["sentence_basic", "shape", "color"], {"tasks": "WorkTaskPatternMaster of verb picture ids, WorkShapeListen1Master or WorkColorListen1Master"}),
    kind("SentenceListenCore1ByCategory", "The listen core of catalogue pictures, titled by the asked picture's category.",
         ["common_sprite"], {"tasks": "WorkTaskChoiceCountPatternMaster", "patterns": "WorkCommonSpriteListen1PatternMaster"},
         list(CATEGORY_TITLES)),
]


def all_tasks(ids):
    return [ids] * 50


def by_mission(ids_of_mission):
    """Task ids of each mission draw from the ids of that mission."""
    return [ids_of_mission(mission_of(t)) for t in TASKS]


def write_task_table(work_id, ids_per_task, counts=None, what=""):
    name = f"work_{work_id}_task"
    rows = [{"a": t, "b": ids} if counts is None else {"a": t, "b": counts(t), "c": ids} for t, ids in zip(TASKS, ids_per_task)]
    write_table(name, rows, what or "every pattern in every task")
    return f"Master/{name}"


def ids(rows):
    return [r["a"] for r in rows]


@dataclass(frozen=True)
class ListenWork(MenuTitled):
    """A listening work, a row of a kind of the listen core: the class the row is known by, the kind, its source
    parameter, its tables and title, its menu folder, the menu's title and description, its title voice number (None:
    numbered by the library) and level."""
    work_id: str
    name: str
    kind: str
    source: str
    tables: dict
    title: dict
    folder: str
    menu_title: str
    description: str
    voice: int | None
    level: int


def works():
    sprites = sentence_sprite_rows()
    verb_sentences = [r["a"] for r in sprites if r["b"] == VERB_FOLDER]
    count_sentences = [r["a"] for r in sprites if r["b"] == COUNT_FOLDER]
    sounds = onomatopoeia_rows()
    animal_words = {r["c"] for r in rows_of("work_onomatopoeia_1_pattern") if r["f"] == 1}
    animal_sounds = [r["a"] for r in sounds if r["b"] in animal_words]
    pictures = common_sprite_rows()
    by_category = {c: [r["a"] for r in pictures if r["b"] == c] for c in CATEGORY_SPRITES}
    verbs = [r["a"] for r in rows_of("work_verb_pattern")]
    two, several = "listen_two_picture", "listen_picture"
    return [
        ListenWork("similar_name_listen_1", "SimilarNameListen1Controller", "SentenceListenCore1", "similar_name",
         {"tasks": write_task_table("similar_name_listen_1", all_tasks(ids(similar_name_rows()))),
          "patterns": "Master/work_similar_name_listen_1_pattern"},
         title("なまえを  <style=em>きいて</style>\n<style=em>なまえに  あう  え</style>を  えらんでね"), two,
         "にている  なまえを\nききわけよう", "よく  にた  なまえを  きいて  あう  えを  えらぼう", None, 2),
        ListenWork("onomatopoeia_listen_1", "OnomatopoeiaListen1Controller", "SentenceListenCore1Pictures", "onomatopoeia",
         {"tasks": write_task_table("onomatopoeia_listen_1", by_mission(lambda m: animal_sounds if m <= 5 else ids(sounds)),
                                    what="the animal voices in missions 1 to 5, every sound word later"),
          "patterns": "Master/work_onomatopoeia_listen_1_pattern", "pictures": "Master/work_onomatopoeia_1_pattern"},
         title("おとや  ようすの  ことばを  <style=em>きいて</style>\n<style=em>ことばに  あう  え</style>を  えらんでね"), two,
         "おとの  ことばを\nきいて  えらぼう", "おとや  ようすの  ことばを  きいて  あう  えを  えらぼう", None, 1),
        ListenWork("sentence_basic_listen_1", "SentenceBasicListen1Controller", "SentenceListenCore1Tasks", "sentence_basic",
         {"tasks": write_task_table("sentence_basic_listen_1", all_tasks(verbs), what="every verb picture id in every task")},
         SENTENCE_TITLE, two, "ぶんを  きいて\nえらぼう", "うごきの  ぶんを  きいて  あう  えを  えらぼう", None, 2),
        ListenWork("sentence_compare_listen_1", "SentenceCompareListen1Controller", "SentenceListenCore1", "sentence_compare",
         {"tasks": write_task_table("sentence_compare_listen_1", all_tasks(ids(sentence_compare_rows()))),
          "patterns": "Master/work_sentence_compare_1_pattern"},
         SENTENCE_TITLE, two, "ぶんを  きいて\nちがいを  みよう", "すこし  ちがう  ふたつの  えから  ぶんに  あう  えを  えらぼう", None, 3),
        ListenWork("sentence_sprite_listen_1", "SentenceSpriteListen1Controller", "SentenceListenCore1", "sentence_sprite",
         {"tasks": write_task_table("sentence_sprite_listen_1", all_tasks(verb_sentences), what="every verb sentence in every task"),
          "patterns": "Master/work_sentence_sprite_1_pattern"},
         VERB_SENTENCE_TITLE, two, "うごきの  ぶんを\nきいて  えらぼう", "うごきの  ことばの  ぶんを  きいて  あう  えを  えらぼう", None, 2),
        ListenWork("sentence_verb_sprite_listen_1", "SentenceVerbSpriteListen1Controller", "SentenceListenCore1", "sentence_sprite_core",
         {"tasks": write_task_table("sentence_verb_sprite_listen_1", all_tasks(verb_sentences), what="every verb sentence in every task"),
          "patterns": "Master/work_sentence_sprite_1_pattern"},
         VERB_SENTENCE_TITLE, two, "ふたつの  ぶんを\nききくらべよう", "うごきの  ことばの  ぶんを  きいて  ふたつの  えから  えらぼう", None, 2),
        ListenWork("sentence_how_to_count_sprite_listen_1", "SentenceHowToCountSpriteListen1Controller", "SentenceListenCore1", "sentence_sprite_core",
         {"tasks": write_task_table("sentence_how_to_count_sprite_listen_1", all_tasks(count_sentences),
                                    what="every counted-thing sentence in every task"),
          "patterns": "Master/work_sentence_sprite_1_pattern"},
         title("かぞえかたの  ぶんを  <style=em>きいて</style>\n<style=em>ぶんに  あう  え</style>を  えらんでね"), two,
         "かぞえかたを\nきいて  えらぼう", "かぞえかたの  ぶんを  きいて  あう  えを  えらぼう", None, 3),
        ListenWork("verb_listen_1", "VerbListen1Controller", "SentenceListenCore1", "verb",
         {"tasks": write_task_table("verb_listen_1", all_tasks(ids(verb_rows())), counts=choice_count,
                                    what="every verb in every task, two pictures in missions 1 to 3, three to 7, four later"),
          "patterns": "Master/work_verb_listen_1_pattern"},
         title("うごきの  ことばを  <style=em>きいて</style>\n<style=em>ことばに  あう  え</style>を  えらんでね"), several,
         "うごきの  ことばを\nきいて  えらぼう", "うごきの  ことばを  きいて  あう  えを  えらぼう", None, 2),
        ListenWork("shape_listen_1", "ShapeListen1Controller", "SentenceListenCore1Tasks", "shape", {"tasks": "Master/work_shape_listen_1"},
         title("かたちの  なまえを  <style=em>きいて</style>\n<style=em>おなじ  かたち</style>を  えらんでね"), several,
         "かたちの  なまえを\nきいて  えらぼう", "かたちの  なまえを  きいて  おなじ  かたちを  えらぼう", None, 1),
        ListenWork("color_listen_1", "ColorListen1Controller", "SentenceListenCore1Tasks", "color", {"tasks": "Master/work_color_listen_1"},
         title("いろの  なまえを  <style=em>きいて</style>\n<style=em>おなじ  いろの  もの</style>を  えらんでね"), several,
         "いろの  なまえを\nきいて  えらぼう", "いろの  なまえを  きいて  おなじ  いろの  ものを  えらぼう", None, 1),
        ListenWork("common_sprite_listen_1", "CommonSpriteListen1Controller", "SentenceListenCore1ByCategory", "common_sprite",
         {"tasks": write_task_table("common_sprite_listen_1", by_mission(lambda m: by_category[(m - 1) % 3 + 1]), counts=choice_count,
                                    what="living things, food and things by turns, one kind a mission; two, three, then four pictures"),
          "patterns": "Master/work_common_sprite_listen_1_pattern"},
         CATEGORY_TITLES, several, "なまえを  きいて\nえらぼう", "いきもの  たべもの  ものの  なまえを  きいて  あう  えを  えらぼう", None, 1),
        ListenWork("adjective_listen_1", "AdjectiveListen1Controller", "SentenceListenCore1", "adjective",
         {"tasks": write_task_table("adjective_listen_1", all_tasks(ids(rows_of("work_sentence_sprite_combine_1_pattern"))), counts=choice_count,
                                    what="every describing phrase in every task, two pictures in missions 1 to 3, three to 7, four later"),
          "patterns": "Master/work_sentence_sprite_combine_1_pattern"},
         title("ようすの  ことばを  <style=em>きいて</style>\n<style=em>ことばに  あう  え</style>を  えらんでね"), several,
         "ようすの  ことばを\nきいて  えらぼう", "ようすの  ことばを  きいて  あう  えを  えらぼう", None, 2),
        ListenWork("compare_listen_1", "CompareListen1Controller", "SentenceListenCore1", "compare",
         {"tasks": write_task_table("compare_listen_1", all_tasks(ids(rows_of("work_iroironahikaku_pattern")))),
          "patterns": "Master/work_iroironahikaku_pattern"},
         SENTENCE_TITLE, several, "くらべる  ぶんを\nきいて  えらぼう", "ながい  おおきいなど  くらべる  ぶんを  きいて  あう  えを  えらぼう", None, 3),
    ]


FOLDERS = {"listen_two_picture": "きいて\nあう  えは  どっち", "listen_picture": "きいて\nあう  えは  どれ"}


def namespace_of(name):
    """The namespace the class a row names is known under: SimilarNameListen1Controller is
    MyProject.SimilarNameListen.SimilarNameListen1."""
    work = name.removesuffix("Controller")
    return f"MyProject.{work.rstrip('0123456789')}.{work}"


def write_works():
    rows, by_folder = [], {}
    for w in works():
        rows.append({"id": f"{w.work_id}_1", "name": w.name, "kind": w.kind, "comment": f"namespace {namespace_of(w.name)}",
                     "params": {"source": w.source}, "tables": w.tables, "title": w.title})
        by_folder.setdefault(w.folder, []).append(w.work())
    write_kind_rows(ROWS_FILE, "The listening works where the child taps the picture that fits what was heard, of\n"
                    "scripts/listen-works/a.py: the kinds of the listen core and its rows.", KINDS, rows)
    for folder, folder_works in by_folder.items():
        write_work_rows(folder_works, CATEGORY, folder, FOLDERS[folder])


# The mark on each work's thumbnail.
THUMBNAILS = {"similar_name_listen_1": "かに？かい？", "onomatopoeia_listen_1": "わんわん？", "sentence_basic_listen_1": "たべる？",
              "sentence_compare_listen_1": "ちがいは？", "sentence_sprite_listen_1": "よむ？", "sentence_verb_sprite_listen_1": "のむ？",
              "sentence_how_to_count_sprite_listen_1": "3びき？", "verb_listen_1": "はしる？", "shape_listen_1": "まる？",
              "color_listen_1": "あか？", "common_sprite_listen_1": "いぬ？", "adjective_listen_1": "あかい？",
              "compare_listen_1": "ながい？"}


def thumbnail_labels():
    """The mark on each work's thumbnail (read by the picture maker)."""
    return dict(THUMBNAILS)


def main():
    """With "tables", only the shared tables and their voices."""
    write_tables()
    if sys.argv[1:] != ["tables"]:
        write_works()


if __name__ == "__main__":
    main()
