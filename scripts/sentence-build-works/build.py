#!/usr/bin/env python3
"""Writes the sentence-building works: the three works on the verb sentences (build the sentence from
its two parts, the sentence that fits the picture, the picture that fits the sentence) and the two
crosswords of descriptive words (their crossword table and pictures), their task tables, rows, missions, catalogue rows, menu folder, title and header voices. The verb table itself is
read, never written. Then:

    scripts/sentence-build-works/build.py
    build/master_content_build Resources
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, add_voices, header_voice, load, replace_rows, save, Work, write_kind_rows, write_work_rows  # noqa: E402

SOURCE = "written for this project (scripts/sentence-build-works/build.py)"
CATEGORY = "ひらがな"
ROWS_FILE = "moji_sentence_build_create.json"
FOLDER, FOLDER_TITLE = "sentence_build", "ぶんしょうを\nつくろう"
CREATE_TASKS = "work_sentence_create_task"


def plain(title):
    """A title as its header voice reads it: no tags, its lines one after another, the box and the
    number said as words."""
    import re
    return re.sub(r"<[^>]+>", "", title).replace("\n", "  ").replace("□ に", "しかくに").replace("2 つ", "ふたつ")


@dataclass(frozen=True)
class Title:
    """A title voiced by the header voice that says its text (take: which of those saying the same words,
    1 the lowest numbered), or silent (take None)."""
    text: str
    take: int | None = 1

    def row(self):
        return {"text": self.text, "voices": [header_voice(plain(self.text), take=self.take)] if self.take else []}


@dataclass(frozen=True)
class CreateScreen:
    """A sentence-building screen SentenceCreate<number>, the kind of its own row: what it shows, the tables it reads, its title."""
    number: int
    comment: str
    tables: dict
    title: Title


CREATE_SCREENS = [
    CreateScreen(1, "A verb's picture and the two parts of its sentence as word cards; the parts tapped in order build the sentence.",
                 {"tasks": "the task rows: the verb sentences a task may draw"},
                 Title("ただしい  <style=em>ぶんしょう</style>に  なるように\nことばを  <style=em>じゅんばん</style>に  えらんでね")),
    CreateScreen(2, "A verb's picture and two sentences, its own and a wrong verb's; the fitting one tapped.",
                 {"tasks": "the task rows: the verb sentences a task may draw (each with a wrong verb)"},
                 Title("えに  あう  <style=em>ぶんしょう</style>を  えらんでね")),
    CreateScreen(3, "A verb sentence and two pictures, its own and a wrong verb's; the fitting one tapped.",
                 {"tasks": "the task rows: the verb sentences a task may draw (each with a wrong verb)"},
                 Title("<style=em>ぶんしょう</style>に  あう  えを  えらんでね")),
]
CREATE_WORKS = [
    Work("sentence_create_1", "sentence_create_1_1", None, "ことばを  ならべて\nぶんを  つくろう",
     "えを  みて  ことばを  じゅんばんに  えらんで  ぶんしょうを  つくろう", None, 2),
    Work("sentence_create_2", "sentence_create_2_1", None, "えに  あう\nぶんしょう", "えを  みて  あう  ぶんしょうを  えらぼう", None, 2),
    Work("sentence_create_3", "sentence_create_3_1", None, "ぶんしょうに\nあう  え", "ぶんしょうを  よんで  あう  えを  えらぼう", None, 2),
]


def create_tasks():
    """Every verb sentence that names a wrong verb, in each task: the no-repeat picker then shows a
    child no sentence twice in a mission."""
    verbs = load(MASTER / "work_verb_pattern.json")["m_all"]
    ids = {r["a"] for r in verbs}
    usable = [r["a"] for r in verbs if any(i in ids and i != r["a"] for i in r["g"])]
    if len(usable) < 5:
        raise SystemExit(f"{CREATE_TASKS}: only {len(usable)} verb sentences with a wrong verb, five a mission needed")
    return {"source": SOURCE + ": every verb sentence with a wrong verb, each task", "m_all": [{"a": t, "b": usable} for t in range(1, 51)]}


def create_rows():
    kinds, rows = [], []
    for screen in CREATE_SCREENS:
        n = screen.number
        kinds.append({"kind": f"SentenceCreate{n}", "comment": screen.comment, "template": f"Work/Sentence/SentenceCreate{n}", "tables": screen.tables})
        rows.append({"id": f"sentence_create_{n}_1", "name": f"SentenceCreate{n}Controller", "kind": f"SentenceCreate{n}",
                     "comment": f"namespace MyProject.SentenceCreate.SentenceCreate{n}",
                     "tables": {"tasks": f"Master/{CREATE_TASKS}"}, "title": screen.title.row()})
    return kinds, rows


# ---- The descriptive-word crosswords -------------------------------------------------------------------
CROSSWORD_ROWS_FILE = "moji_sentence_build_crossword.json"
CROSSWORD_FOLDER, CROSSWORD_FOLDER_TITLE = "sentence_build_crossword", "ふたつの\nことば"
CROSSWORD_PATTERNS, CROSSWORD_TASKS = "work_sentence_crossword_1_pattern", "work_sentence_crossword_1_task"
CROSSWORD_PICTURES = "sentence_crossword"
# Wrong hiragana for the drag cards: plain ones that make neither word with its neighbours.
CARD_POOL = ["ぬ", "へ", "ゆ", "ほ", "ね", "ふ", "せ", "ろ"]
# (word across, word down, the index in each of the shared hiragana, picture of each: a verb picture's
# file name, or (file name, emoji) of an own picture).
VERB_CROSSWORDS = [
    ("たべる", "のる", 2, 1, "taberu", "noru"),
    ("よむ", "のむ", 1, 1, "yomu", "nomu"),
    ("みがく", "かく", 2, 1, "migaku", "kaku"),
    ("うたう", "あらう", 2, 2, "utau", "arau"),
    ("なげる", "きる", 2, 1, "nageru", "kiru"),
    ("すわる", "たべる", 2, 2, "suwaru", "taberu"),
    ("のむ", "のる", 0, 0, "nomu", "noru"),
    ("うたう", "たべる", 1, 0, "utau", "taberu"),
    ("およぐ", "よむ", 1, 0, "oyogu", "yomu"),
    ("なげる", "のる", 2, 1, "nageru", "noru"),
]
ADJECTIVE_CROSSWORDS = [
    ("あかい", "あおい", 0, 0, ("akai", "🍎"), ("aoi", "🌊")),
    ("あつい", "つめたい", 1, 0, ("atsui", "🔥"), ("tsumetai", "🧊")),
    ("しろい", "くろい", 1, 1, ("shiroi", "☁"), ("kuroi", "🎩")),
    ("あまい", "からい", 2, 2, ("amai", "🍰"), ("karai", "🌶")),
    ("おおきい", "ちいさい", 3, 3, ("ookii", "🐘"), ("chiisai", "🐜")),
    ("はやい", "おそい", 2, 2, ("hayai", "🚀"), ("osoi", "🐢")),
    ("まるい", "かるい", 1, 1, ("marui", "⚽"), ("karui", "🎈")),
    ("ながい", "さむい", 2, 2, ("nagai", "🐍"), ("samui", "⛄")),
    ("おもい", "おいしい", 0, 0, ("omoi", "🏋"), ("oishii", "😋")),
    ("かわいい", "こわい", 1, 1, ("kawaii", "🐰"), ("kowai", "👻")),
]
CROSSWORD_TITLES = {
    1: {"adjective": Title("□ に  はいる  <style=em>ひらがな</style>を  ゆびで  うごかして\n2 つの  <style=em>ようすの  ことば</style>を  つくってね"),
        "verb": Title("□ に  はいる  <style=em>ひらがな</style>を  ゆびで  うごかして\n2 つの  <style=em>うごきの  ことば</style>を  つくってね")},
    2: {"adjective": Title("□ に  はいる  <style=em>ひらがな</style>を  かいて\nえに  あう  <style=em>ようすの  ことば</style>を  2 つ  つくってね", None),
        "verb": Title("□ に  はいる  <style=em>ひらがな</style>を  かいて\nえに  あう  <style=em>うごきの  ことば</style>を  2 つ  つくってね", None)},
}
CROSSWORD_WORKS = [
    Work("sentence_crossword_1", "sentence_crossword_1_1", None, "ことばの\nパズルを  うめよう",
     "2 つの  ことばが  かさなる  □に  はいる  ひらがなを  ゆびで  うごかそう", None, 2),
    Work("sentence_crossword_2", "sentence_crossword_2_1", None, "ことばの\nパズルを  かこう",
     "2 つの  ことばが  かさなる  □に  はいる  ひらがなを  かこう", None, 3),
]


def crossword_grid(across, down, at_across, at_down):
    """The grid text and the empty index: across on the row of the shared hiragana, down in its column,
    cells of neither word a full-width space (trailing ones left off: the core pads the lines)."""
    assert across[at_across] == down[at_down], (across, down)
    width = len(across)
    lines = []
    for row in range(len(down)):
        cells = list(across) if row == at_down else ["　"] * width
        cells[at_across] = down[row]
        lines.append("".join(cells).rstrip("　"))
    return "\n".join(lines), at_down * width + at_across


def crossword_picture(picture):
    if isinstance(picture, str):
        return "ugokino_kotoba", picture
    return CROSSWORD_PICTURES, picture[0]


def crossword_rows():
    rows = []
    for type_name, crosswords, first in (("VERB", VERB_CROSSWORDS, 1), ("ADJECTIVE", ADJECTIVE_CROSSWORDS, 101)):
        for n, (across, down, at_across, at_down, picture1, picture2) in enumerate(crosswords, start=first):
            table, empty = crossword_grid(across, down, at_across, at_down)
            wrong = "".join(c for c in CARD_POOL if c not in across + down)[:4]
            (dir1, file1), (dir2, file2) = crossword_picture(picture1), crossword_picture(picture2)
            height = len(down)
            rows.append({"a": n, "b": dir1, "c": file1, "d": dir2, "e": file2, "f": across, "g": down, "h": across[at_across], "i": table,
                         "j": empty, "k": 2 if height >= 3 else 1, "l": type_name, "m": wrong})
    return {"source": SOURCE, "m_all": rows}


def crossword_tasks(patterns):
    """The verb crosswords in the odd missions, the adjective ones in the even: each mission's title
    stays one word class, and no crossword comes twice in it."""
    verbs = [r["a"] for r in patterns["m_all"] if r["l"] == "VERB"]
    adjectives = [r["a"] for r in patterns["m_all"] if r["l"] == "ADJECTIVE"]
    tasks = []
    for mission in range(1, 11):
        for task in range(1, 6):
            tasks.append({"a": (mission - 1) * 5 + task, "b": verbs if mission % 2 else adjectives})
    return {"source": SOURCE + ": verb crosswords in the odd missions, adjective crosswords in the even", "m_all": tasks}


def crossword_kind_rows():
    kinds, rows = [], []
    comments = {1: "Two descriptive words crossing at their empty cell on the drag crossword core; three hiragana cards.",
                2: "Two descriptive words crossing at their empty cell on the handwriting crossword core."}
    for n in (1, 2):
        kinds.append({"kind": f"SentenceCrossword{n}", "comment": comments[n], "template": f"Work/SentenceLevel5/SentenceCrossword{n}",
                      "tables": {"tasks": "the task rows: the crosswords a task may draw", "patterns": "WorkSentenceCrossword1PatternMaster"},
                      "title": {"cases": ["adjective", "verb"],
                                "default": {case: given.row() for case, given in CROSSWORD_TITLES[n].items()}}})
        rows.append({"id": f"sentence_crossword_{n}_1", "name": f"SentenceCrossword{n}Controller", "kind": f"SentenceCrossword{n}",
                     "comment": f"namespace MyProject.SentenceCrossword.SentenceCrossword{n}",
                     "tables": {"tasks": f"Master/{CROSSWORD_TASKS}", "patterns": f"Master/{CROSSWORD_PATTERNS}"}})
    return kinds, rows


def crossword_pictures():
    out = []
    for *_, picture1, picture2 in ADJECTIVE_CROSSWORDS:
        for name, emoji in (picture1, picture2):
            out.append({"path": f"Sprites/{CROSSWORD_PICTURES}/{name}", "emoji": emoji})
    return out


def write_crosswords():
    patterns = crossword_rows()
    save(MASTER / f"{CROSSWORD_PATTERNS}.json", patterns)
    save(MASTER / f"{CROSSWORD_TASKS}.json", crossword_tasks(patterns))
    kinds, rows = crossword_kind_rows()
    write_kind_rows(CROSSWORD_ROWS_FILE, "The descriptive-word crosswords of scripts/sentence-build-works/build.py: controllers of their own\n"
                    "that draw a crossword of the table and hand it to the drag or the handwriting crossword core.", kinds, rows)
    write_work_rows(CROSSWORD_WORKS, CATEGORY, CROSSWORD_FOLDER, CROSSWORD_FOLDER_TITLE)


# ---- The movement word that fits the picture -----------------------------------------------------------
# Mission m, task t shows the picture PREFIX + "m_t" and asks for the verb whose picture it is. Those
# verbs are rows of the shared verb table, which this script does not write: verb_rows() gives them
# (ids from FIRST_VERB_ID), for the table's writer; the work goes on the menu once the table holds a
# verb of every picture.
UGOKI_ROWS_FILE = "moji_sentence_build_ugokinokotoba.json"
UGOKI_FOLDER, UGOKI_FOLDER_TITLE = "ugokinokotoba", "うごきを\nえらぼう"
UGOKI_PREFIX, UGOKI_DIRECTORY = "ugoki_", "ugokino_kotoba"
FIRST_VERB_ID = 101
# (words before the verb, the verb, the picture's layers: one emoji, or (actor, thing)), mission by mission.
UGOKI_VERBS = [
    ("みちを", "あるく", "🚶"), ("そとを", "はしる", "🏃"), ("ふとんで", "ねる", "🛌"), ("ボールを", "ける", ("🧒", "⚽")), ("えを", "かく", ("🧒", "🎨")),
    ("ほんを", "よむ", ("🧒", "📖")), ("ぎゅうにゅうを", "のむ", ("🧒", "🥛")), ("うたを", "うたう", ("🧒", "🎤")), ("プールで", "およぐ", "🏊"), ("かみを", "きる", ("🧒", "✂")),
    ("てを", "ふる", "👋"), ("てを", "たたく", "👏"), ("ドアを", "あける", ("🧒", "🚪")), ("でんわで", "はなす", ("🧒", "📞")), ("おんがくを", "きく", ("🧒", "🎧")),
    ("じてんしゃに", "のる", "🚴"), ("ふくを", "きる", ("🧒", "👕")), ("くつを", "はく", ("🧒", "👟")), ("ぼうしを", "かぶる", ("🧒", "🧢")), ("はなを", "みる", ("🧒", "🌸")),
    ("ケーキを", "つくる", ("🧒", "🎂")), ("にもつを", "はこぶ", ("🧒", "📦")), ("ボールを", "なげる", ("🧒", "⚾")), ("そらを", "とぶ", "🕊"), ("かさを", "さす", ("🧒", "☂")),
    ("おふろに", "はいる", "🛀"), ("てがみを", "だす", ("🧒", "📮")), ("いぬと", "あそぶ", ("🧒", "🐕")), ("テーブルを", "ふく", ("🧒", "🧽")), ("ゆきだるまを", "つくる", ("🧒", "⛄")),
    ("はなの  においを", "かぐ", ("🧒", "🌹")), ("あかちゃんが", "なく", "😭"), ("にっこり", "わらう", "😄"), ("おかしを", "かう", ("🧒", "🛒")), ("でんしゃを", "まつ", ("🧒", "🚉")),
    ("やまに", "のぼる", ("🧗", "⛰")), ("たいこを", "ならす", ("🧒", "🥁")), ("ピアノを", "ひく", ("🧒", "🎹")), ("しゃしんを", "とる", ("🧒", "📷")), ("ふうせんを", "もつ", ("🧒", "🎈")),
    ("かぎを", "かける", ("🧒", "🔑")), ("ごみを", "すてる", ("🧒", "🗑")), ("あめが", "ふる", "🌧"), ("パンを", "やく", ("🧒", "🍞")), ("さかなを", "つる", ("🧒", "🎣")),
    ("はなを", "つむ", ("🧒", "💐")), ("ろうそくの  ひを", "けす", ("🧒", "🕯")), ("はを", "みがく", ("🧒", "🦷")), ("おちゃわんを", "あらう", ("🧒", "🍵")), ("ごはんを", "たべる", ("🧒", "🍚")),
]
# The wrong verbs of verb i: the first two others from these places on, far from it in the list (their
# words and pictures have nothing to do with it), leaving out those that would make a sentence too:
# verbs that take almost any thing after "を", and ways of going after a way.
UGOKI_WRONG_OFFSETS = (17, 33)
ANY_THING_VERBS = {"かう", "とる", "もつ", "だす", "なげる", "たたく", "すてる", "はこぶ", "みる", "あらう", "ふく", "つくる", "あける", "ける", "かける"}
GOING_VERBS = {"あるく", "はしる", "とぶ", "およぐ", "のぼる"}


def fits_too(sentence, verb):
    if sentence.endswith("を") and verb in ANY_THING_VERBS:
        return True
    if sentence == "はなを" and verb in ("かぐ", "つむ", "みる"):
        return True
    return sentence in ("みちを", "そとを", "そらを", "やまに", "プールで") and verb in GOING_VERBS
UGOKI_TITLE = Title("えに  あう  <style=em>うごきの  ことば</style>を  えらんでね")
UGOKI_WORKS = [Work("ugokinokotoba_1", "ugokinokotoba_1_1", None, "えに  あう\nうごきの  ことば", "えを  みて  あう  うごきの  ことばを  えらぼう",
                None, 1)]


def ugoki_file_name(number):
    mission, task = divmod(number, 5)
    return f"{UGOKI_PREFIX}{mission + 1}_{task + 1}"


def verb_rows():
    """The verb table's rows of the pictures, in the table's stored form (for its writer)."""
    rows = []
    for n, (sentence, verb, _) in enumerate(UGOKI_VERBS):
        wrong = []
        for offset in UGOKI_WRONG_OFFSETS:
            k = (n + offset) % len(UGOKI_VERBS)
            while (UGOKI_VERBS[k][1] == verb or fits_too(sentence, UGOKI_VERBS[k][1])
                   or any(UGOKI_VERBS[k][1] == UGOKI_VERBS[w - FIRST_VERB_ID][1] for w in wrong)):
                k = (k + 1) % len(UGOKI_VERBS)
            wrong.append(FIRST_VERB_ID + k)
        number = FIRST_VERB_ID + n
        rows.append({"a": number, "b": sentence, "c": verb, "d": ugoki_file_name(n), "e": True, "f": 1, "g": wrong, "h": [],
                     "i": f"verb/{number:03d}_verb.ogg", "j": f"verb_sentence/{number:03d}_verb_sentence.ogg",
                     "k": f"verb_long/{number:03d}_verb_long.ogg", "a4": [256, 256]})
    return rows


def verb_voices():
    voices = {}
    for row in verb_rows():
        voices[row["i"][:-len(".ogg")]] = row["c"]
        voices[row["j"][:-len(".ogg")]] = row["b"]
        voices[row["k"][:-len(".ogg")]] = row["b"] + "  " + row["c"]
    return voices


def ugoki_pictures():
    out = []
    for n, (_, _, layers) in enumerate(UGOKI_VERBS):
        path = f"Sprites/{UGOKI_DIRECTORY}/{ugoki_file_name(n)}"
        if isinstance(layers, str):
            out.append({"path": path, "emoji": layers})
        else:
            actor, thing = layers
            out.append({"path": path, "layers": [{"emoji": actor, "at": [0.36, 0.4], "size": [0.66, 0.66]},
                                                 {"emoji": thing, "at": [0.72, 0.72], "size": [0.52, 0.52]}]})
    return out


def ugoki_verbs_shipped():
    """Whether the verb table holds exactly one verb of every picture, each with two wrong verbs of it."""
    verbs = load(MASTER / "work_verb_pattern.json")["m_all"]
    ids = {r["a"] for r in verbs}
    for n in range(len(UGOKI_VERBS)):
        named = [r for r in verbs if r["d"] == ugoki_file_name(n)]
        if len(named) != 1 or sum(1 for i in named[0]["g"] if i in ids) < 2:
            return False
    return True


def write_ugoki_verbs():
    """The verb rows of the pictures into the shared verb table (ids from FIRST_VERB_ID on, replaced where they
    stand; the other verbs are kept), and their voices."""
    table = load(MASTER / "work_verb_pattern.json")
    rows = verb_rows()
    replace_rows(table, "a", rows, {r["a"] for r in rows})
    save(MASTER / "work_verb_pattern.json", table)
    add_voices(verb_voices())


def write_ugokinokotoba():
    write_ugoki_verbs()
    if not ugoki_verbs_shipped():
        raise SystemExit("build.py: the verb table lacks a verb of an ugokinokotoba picture")
    kinds = [{"kind": "Ugokinokotoba", "comment": "The picture of the mission's task, its sentence with a blank and three verb buttons; the "
              "verb of the picture tapped.", "template": "Work/Ugokinokotoba", "tables": {}}]
    rows = [{"id": "ugokinokotoba_1_1", "name": "UgokinokotobaController", "kind": "Ugokinokotoba",
             "comment": "namespace MyProject.Work.UgokinokotobaController", "title": UGOKI_TITLE.row()}]
    write_kind_rows(UGOKI_ROWS_FILE, "The movement-word choice work of scripts/sentence-build-works/build.py: a controller of its own on its\n"
                    "template; the mission and the task name the picture, the picture names the verb.", kinds, rows)
    write_work_rows(UGOKI_WORKS, CATEGORY, UGOKI_FOLDER, UGOKI_FOLDER_TITLE)

# ---- The picture that fits the sentence ----------------------------------------------------------------
# The sentence-and-picture tables of the listening works are read, never written.
PICTURE_ROWS_FILE = "moji_sentence_build_picture.json"
PICTURE_FOLDER, PICTURE_FOLDER_TITLE = "sentence_build_picture", "ぶんしょうに\nあう  え"
PICTURE_TITLE = Title("<style=em>ぶんしょうに  あう  え</style>を  えらんでね", 2)


@dataclass(frozen=True)
class PictureScreen:
    """A sentence-to-picture screen, the kind of its work's own row: its sentence table, task table and what it shows."""
    work_id: str
    kind: str
    patterns: str
    tasks: str
    comment: str


PICTURE_KINDS = [
    PictureScreen("sentence_sprite_1", "SentenceSprite1", "work_sentence_sprite_1_pattern", "work_sentence_sprite_1_task",
                  "A sentence underlined in a colour and two pictures, the row saying whether they show borders; the fitting one tapped."),
    PictureScreen("sentence_compare_1", "SentenceCompare1", "work_sentence_compare_1_pattern", "work_sentence_compare_1_task",
                  "A sentence underlined in a colour and two pictures that differ in one detail; the fitting one tapped."),
]
PICTURE_WORKS = [
    Work("sentence_sprite_1", "sentence_sprite_1_1", None, "ぶんしょうに\nあう  えは  どれ", "ぶんしょうを  よんで  あう  えを  えらぼう", None, 2),
    Work("sentence_compare_1", "sentence_compare_1_1", None, "よく  にた\nえを  くらべよう", "ぶんしょうを  よんで  すこし  ちがう  えから  あう  えを  えらぼう", None, 3),
]


def picture_tasks(patterns, table):
    """Every sentence of the table whose two pictures differ, in each task."""
    rows = load(MASTER / f"{patterns}.json")["m_all"]
    ids = [r["a"] for r in rows if r["a1"] != r["a2"]]
    if len(ids) < 5:
        raise SystemExit(f"{table}: only {len(ids)} sentences with two pictures, five a mission needed")
    return {"source": SOURCE + f": every sentence of {patterns} with two different pictures, each task",
            "m_all": [{"a": t, "b": ids} for t in range(1, 51)]}


def write_pictures():
    kinds, rows = [], []
    for screen in PICTURE_KINDS:
        kind, patterns, tasks = screen.kind, screen.patterns, screen.tasks
        save(MASTER / f"{tasks}.json", picture_tasks(patterns, tasks))
        kinds.append({"kind": kind, "comment": screen.comment, "template": f"Work/SentenceLevel5/{kind}",
                      "tables": {"tasks": "the task rows: the sentences a task may draw", "patterns": "the sentences, each with the picture that fits it and one that does not"}})
        family = kind[:-1]
        rows.append({"id": f"{screen.work_id}_1", "name": f"{kind}Controller", "kind": kind,
                     "comment": f"namespace MyProject.{family}.{kind}",
                     "tables": {"tasks": f"Master/{tasks}", "patterns": f"Master/{patterns}"}, "title": PICTURE_TITLE.row()})
    write_kind_rows(PICTURE_ROWS_FILE, "The sentence-to-picture works of scripts/sentence-build-works/build.py: controllers of their own on\n"
                    "their templates, drawing the sentence-and-picture rows of the listening works.", kinds, rows)
    write_work_rows(PICTURE_WORKS, CATEGORY, PICTURE_FOLDER, PICTURE_FOLDER_TITLE)


def thumbnail_labels():
    """The thumbnail label of each work and folder here (read by the picture maker)."""
    return {"sentence_create_1": "ほんを→よむ", "sentence_create_2": "えと ぶん", "sentence_create_3": "ぶんと え", FOLDER: "ぶんしょう",
            "sentence_crossword_1": "あ□い", "sentence_crossword_2": "あ□い かく", CROSSWORD_FOLDER: "□",
            "ugokinokotoba_1": "○を  たべる", UGOKI_FOLDER: "うごき",
            "sentence_sprite_1": "ぶん→え", "sentence_compare_1": "え・え", PICTURE_FOLDER: "ぶんと え"}


def pictures():
    """The manifest entries of the pictures these works draw themselves (the verb pictures come with the
    verb table)."""
    return crossword_pictures() + ugoki_pictures()


def main():
    save(MASTER / f"{CREATE_TASKS}.json", create_tasks())
    kinds, rows = create_rows()
    write_kind_rows(ROWS_FILE, "The sentence-building works of scripts/sentence-build-works/build.py: controllers of their own on\n"
                    "their templates, drawing the verb sentences of the verb table.", kinds, rows)
    write_work_rows(CREATE_WORKS, CATEGORY, FOLDER, FOLDER_TITLE)
    write_crosswords()
    write_pictures()
    write_ugokinokotoba()


if __name__ == "__main__":
    main()
