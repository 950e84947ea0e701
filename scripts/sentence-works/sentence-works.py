#!/usr/bin/env python3
"""Writes the word problems of addition and subtraction that pick a formula or a number: the sentence
rows of all twenty word problems (addition and subtraction, with their voice pieces), the counting words
they need beyond 1 to 10, the formula tables they draw from, the task tables of the formula-choice and
number-choice works, the kinds of those four cores with their templates, the works' rows
(Resources/Work/Rows/number_sentence.json), their catalogue, mission and title-voice rows, the header
voices of all word-problem titles and the two menu folders. Rows it writes again keep their place.

    python3 scripts/sentence-works/sentence-works.py

The other word-problem scripts import this one (wr.script_module) for the sentence tables, the titles
(TITLES), the shared row parts and write_folders(), which orders both folders after any of them ran.
Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.
"""
import copy
import json
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
TEMPLATES = ROOT / "Resources/Work/Common/NumberSentence"
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402
from work_rows import ref  # noqa: E402
from work_rows import load_template, template_node as find  # noqa: E402

# ---------------------------------------------------------------------------------------------------
# Counting words: 1 to 10 ship for every counter; the word problems also reach 0 and 11 to 20.
KO, HON, MAI, HIKI, DAI = 2, 3, 4, 6, 9
TENS = ["じゅういち", "じゅうに", "じゅうさん", "じゅうよん", "じゅうご", "じゅうろく", "じゅうなな", "じゅうはち", "じゅうきゅう", "にじゅう"]


def _reading(counter, number):
    """(number part, suffix) of a number read with its counter; the sound changes follow the ones digit."""
    if number == 0:
        base, ones = "ぜろ", None
    else:
        base, ones = TENS[number - 11], number % 10
    if counter in (MAI, DAI):
        return base, {MAI: "まい", DAI: "だい"}[counter]
    if counter == KO:
        if ones in (1, 6, 8, 0) and number != 0:
            return base[:-1] + "っ", "こ"
        return base, "こ"
    # ほん and ひき share their changes: っぽん/っぴき after 1, 6, 8 and 10, ぼん/びき after 3.
    small, voiced, plain = {HON: ("ぽん", "ぼん", "ほん"), HIKI: ("ぴき", "びき", "ひき")}[counter]
    if number != 0 and ones in (1, 6, 8, 0):
        return base[:-1] + "っ", small
    if ones == 3:
        return base, voiced
    return base, plain


COUNTERS = [KO, HON, MAI, HIKI, DAI]
COUNTING_NUMBERS = [0] + list(range(11, 21))
COUNTING_VOICE_START = 200


def counting_rows():
    rows, voices = [], {}
    n = COUNTING_VOICE_START
    for counter in COUNTERS:
        for number in COUNTING_NUMBERS:
            head, suffix = _reading(counter, number)
            text = head + suffix
            voice = f"how_to_count/{n:03d}_how_to_count"
            chars = list(text)
            rows.append({"a": counter, "b": number, "c": text, "d": suffix, "e": voice + ".ogg", "f": len(head), "a1": f"{number} {suffix}",
                         "a2": chars, "a3": list(range(len(head))), "a4": list(range(len(head), len(chars)))})
            voices[voice] = text
            n += 1
    return rows, voices


def write_counting_words():
    rows, voices = counting_rows()
    table = wr.load(MASTER / "how_to_count_type_number.json")
    keep = [r for r in table["m_all"] if (r["a"], r["b"]) not in {(x["a"], x["b"]) for x in rows}]
    table["m_all"] = keep + rows
    wr.save(MASTER / "how_to_count_type_number.json", table)
    return voices


# ---------------------------------------------------------------------------------------------------
# Sentence rows. A format starts with the thing's name ({0}) and gives {1}, {2} (and {3}) in this order, so
# the voices (name, piece, left, piece, right, piece[, result, piece]) read what the text says. Categories:
#   1  the amount grows (addition) or some are taken away (subtraction); the question asks the result
#   2  two groups put together (addition) or compared (subtraction); the question asks the result
#   3  the sentence tells the result too ("... になりました"), for the formula with its result
CATEGORIES = {1: "grows / taken away", 2: "put together / compared", 3: "the result told"}
QUESTION = {KO: "なんこ", HON: "なんぼん", MAI: "なんまい", HIKI: "なんびき", DAI: "なんだい"}
# Pictures of the shared catalogue by what they are told as. The sentence writes a picture's name as the
# catalogue holds it, in hiragana: none is a loanword, which is written in katakana.
FOODS = ["101", "102", "105", "108", "96", "88", "74", "79"]        # りんご みかん いちご もも あめ おだんご おにぎり たまご
ANIMALS = ["1", "2", "16", "17"]                                    # いぬ ねこ ねずみ りす
STICKS = ["177", "192"]                                             # えんぴつ ろうそく
SHEETS = ["195", "229"]                                             # てがみ かみ
CARS = ["130", "136", "156"]                                        # くるま しょうぼうしゃ じてんしゃ


def story(category, counter, pictures, pieces):
    """pieces: the texts between the amounts; the name, piece 0, {1}, piece 1, {2}, piece 2[, {3}, piece 3]."""
    slots = ["{1}", "{2}", "{3}"]
    text = "{0}" + pieces[0]
    for k, piece in enumerate(pieces[1:]):
        text += slots[k] + piece
    return {"category": category, "counter": counter, "pictures": pictures, "format": text, "pieces": pieces}


def _q(counter):
    return QUESTION[counter]


ADDITION_STORIES = [
    story(1, KO, FOODS, ["が  ", "  あります。\n", "  もらうと  ぜんぶで  " + _q(KO) + "に  なるかな？"]),
    story(1, HIKI, ANIMALS, ["が  ", "  います。\n", "  やってくると  ぜんぶで  " + _q(HIKI) + "に  なるかな？"]),
    story(1, HON, STICKS, ["が  ", "  あります。\n", "  もらうと  ぜんぶで  " + _q(HON) + "に  なるかな？"]),
    story(1, MAI, SHEETS, ["が  ", "  あります。\n", "  もらうと  ぜんぶで  " + _q(MAI) + "に  なるかな？"]),
    story(1, DAI, CARS, ["が  ", "  とまっています。\n", "  くると  ぜんぶで  " + _q(DAI) + "に  なるかな？"]),
    story(2, KO, FOODS, ["が  おさらに  ", "、\nかごに  ", "  あります。\nあわせて  " + _q(KO) + "  あるかな？"]),
    story(2, HIKI, ANIMALS, ["が  こうえんに  ", "、\nにわに  ", "  います。\nあわせて  " + _q(HIKI) + "  いるかな？"]),
    story(2, HON, STICKS, ["が  はこに  ", "、\nつくえに  ", "  あります。\nあわせて  " + _q(HON) + "  あるかな？"]),
    story(2, MAI, SHEETS, ["が  はこに  ", "、\nつくえに  ", "  あります。\nあわせて  " + _q(MAI) + "  あるかな？"]),
    story(2, DAI, CARS, ["が  ちゅうしゃじょうに  ", "、\nみちに  ", "  とまっています。\nあわせて  " + _q(DAI) + "  あるかな？"]),
    story(3, KO, FOODS, ["が  ", "  ありました。\n", "  もらったので  ぜんぶで  ", "に  なりました。"]),
    story(3, HIKI, ANIMALS, ["が  ", "  いました。\n", "  やってきたので  ぜんぶで  ", "に  なりました。"]),
    story(3, HON, STICKS, ["が  ", "  ありました。\n", "  もらったので  ぜんぶで  ", "に  なりました。"]),
    story(3, DAI, CARS, ["が  ", "  とまっていました。\n", "  きたので  ぜんぶで  ", "に  なりました。"]),
]
SUBTRACT_STORIES = [
    story(1, KO, FOODS, ["が  ", "  あります。\n", "  たべると  のこりは  " + _q(KO) + "に  なるかな？"]),
    story(1, HIKI, ANIMALS, ["が  ", "  います。\n", "  かえると  のこりは  " + _q(HIKI) + "に  なるかな？"]),
    story(1, HON, STICKS, ["が  ", "  あります。\n", "  つかうと  のこりは  " + _q(HON) + "に  なるかな？"]),
    story(1, MAI, SHEETS, ["が  ", "  あります。\n", "  あげると  のこりは  " + _q(MAI) + "に  なるかな？"]),
    story(1, DAI, CARS, ["が  ", "  とまっています。\n", "  でていくと  のこりは  " + _q(DAI) + "に  なるかな？"]),
    story(2, KO, FOODS, ["が  おおきい  はこに  ", "、\nちいさい  はこに  ", "  あります。\nおおきい  はこの  ほうが  " + _q(KO) + "  おおいかな？"]),
    story(2, HIKI, ANIMALS, ["が  こうえんに  ", "、\nにわに  ", "  います。\nこうえんの  ほうが  " + _q(HIKI) + "  おおいかな？"]),
    story(2, HON, STICKS, ["が  あかい  はこに  ", "、\nあおい  はこに  ", "  あります。\nあかい  はこの  ほうが  " + _q(HON) + "  おおいかな？"]),
    story(2, DAI, CARS, ["が  ちゅうしゃじょうに  ", "、\nみちに  ", "  とまっています。\nちゅうしゃじょうの  ほうが  " + _q(DAI) + "  おおいかな？"]),
    story(3, KO, FOODS, ["が  ", "  ありました。\n", "  たべたので  のこりは  ", "に  なりました。"]),
    story(3, HIKI, ANIMALS, ["が  ", "  いました。\n", "  かえったので  のこりは  ", "に  なりました。"]),
    story(3, HON, STICKS, ["が  ", "  ありました。\n", "  つかったので  のこりは  ", "に  なりました。"]),
    story(3, DAI, CARS, ["が  ", "  とまっていました。\n", "  でていったので  のこりは  ", "に  なりました。"]),
]
ADDITION_SENTENCES = "work_number_addition_sentence_1_pattern"
SUBTRACT_SENTENCES = "work_number_subtract_sentence_1_pattern"
SENTENCE_VOICE = "number_sentence"


def sentence_rows(stories, first_id, voice_start):
    """The rows and their voice pieces; the pieces' voices are spoken as written, without the line breaks."""
    rows, voices = [], {}
    n = voice_start
    for k, s in enumerate(stories):
        files = []
        for piece in s["pieces"]:
            path = f"{SENTENCE_VOICE}/{n:03d}_{SENTENCE_VOICE}"
            voices[path] = piece.replace("\n", "  ").strip()
            files.append(path + ".ogg")
            n += 1
        rows.append({"a": first_id + k, "b": s["category"], "c": s["format"], "d": s["counter"], "e": s["pictures"], "f": files})
    return rows, voices


def write_sentences():
    voices = {}
    for name, stories, first, start in ((ADDITION_SENTENCES, ADDITION_STORIES, 1, 1), (SUBTRACT_SENTENCES, SUBTRACT_STORIES, 101, 101)):
        rows, more = sentence_rows(stories, first, start)
        voices.update(more)
        wr.save(MASTER / f"{name}.json", {
            "source": "written for this project: word-problem sentences; {0} the thing, {1} {2} {3} the amounts with their counter, "
                      "category 1 grows or taken away, 2 put together or compared, 3 tells the result",
            "m_all": rows})
    return voices


# ---------------------------------------------------------------------------------------------------
# Formula tables: no operand 0 (a story never tells of no things) and amounts up to 20 (the counting words).
ADDITION_FORMULAS = "work_number_addition_word_problem_pattern"
SUBTRACT_FORMULAS = "work_number_subtract_word_problem_pattern"


def _number_voice(n):
    return f"number_basic/{n:03d}_number_basic.ogg"


def formula_row(left, right, result, sign):
    symbol, voice = ("+", "common/040_common.ogg") if sign == "plus" else ("-", "common/064_common.ogg")
    spoken = [_number_voice(left), voice, _number_voice(right)]
    return {"a": left, "b": right, "c": result, "a1": [left, right, result], "b1": [left, right], "c1": f"{left}{symbol}{right}",
            "d1": f"{left}{symbol}{right}={result}", "e1": spoken, "f1": spoken + ["common/041_common.ogg", _number_voice(result)]}


def write_formulas():
    additions = [formula_row(l, t - l, t, "plus") for t in range(2, 21) for l in range(1, t)]
    # The subtracted amount stays below the whole: a result of 0 would make "5-5" both buttons of the swapped choice.
    subtractions = [formula_row(l, r, l - r, "minus") for l in range(2, 21) for r in range(1, l)]
    wr.save(MASTER / f"{ADDITION_FORMULAS}.json", {
        "source": "written for this project: the additions of the word problems, both numbers from 1, totals 2 to 20", "m_all": additions})
    wr.save(MASTER / f"{SUBTRACT_FORMULAS}.json", {
        "source": "written for this project: the subtractions of the word problems, minuends 2 to 20, results from 1", "m_all": subtractions})


# ---------------------------------------------------------------------------------------------------
# Titles by core, (addition, subtraction): (shown text, spoken text: its header voice's words). "？" is read as はてな.
CHOOSE_FORMULA = ("ぶんしょうに  あう  <style=em>{}の  しき</style>を  えらんでね", "ぶんしょうに  あう  {}の  しきを  えらんでね")
MAKE_FORMULA = ("ぶんしょうに  あう  <style=em>{}の  しき</style>を  つくってね", "ぶんしょうに  あう  {}の  しきを  つくってね")
PICK_NUMBER = ("ぶんしょうを  よんで\n<style=em>？</style> に  はいる  すうじを  <style=em>えらんでね</style>",
               "ぶんしょうを  よんで  はてなに  はいる  すうじを  えらんでね")
WRITE_NUMBER = ("ぶんしょうを  よんで\n<style=em>？</style> に  はいる  すうじを  <style=em>かいてね</style>",
                "ぶんしょうを  よんで  はてなに  はいる  すうじを  かいてね")


def _both(pair):
    return {"plus": (pair[0].format("たしざん"), pair[1].format("たしざん")),
            "minus": (pair[0].format("ひきざん"), pair[1].format("ひきざん"))}


def _same(pair):
    return {"plus": pair, "minus": pair}


TITLES = {}
for _core in (1, 11):
    TITLES[_core] = _both(CHOOSE_FORMULA)
for _core in (5, 7, 12, 13):
    TITLES[_core] = _both(MAKE_FORMULA)
for _core in (3, 6):
    TITLES[_core] = _same(PICK_NUMBER)
for _core in (2, 15):
    TITLES[_core] = _same(WRITE_NUMBER)


def title(core, sign):
    text, spoken = TITLES[core][sign]
    return {"text": text, "voices": [wr.header_voice(spoken)]}


def kind_name(core):
    return f"NumberAdditionSubtractSentenceCore{core}"


def template_path(core):
    return f"Work/Common/NumberSentence/{kind_name(core)}"


SIGN_PARAM = {"type": "choice", "choices": ["plus", "minus"],
              "comment": "the family that draws the task: plus the addition word problems, minus the subtraction ones"}
TABLES_DOC = {"tasks": "WorkNumberAdditionSentence1Master (plus) or WorkNumberSubtractSentence1Master (minus)",
              "sentences": "WorkNumberAdditionSentence1PatternMaster or WorkNumberSubtractSentence1PatternMaster",
              "formulas": "WorkNumberAddition1PatternMaster or WorkNumberSubtract1PatternMaster"}


def kind(core, comment):
    """A word-problem core's kind; its rows give their own titles (the addition or subtraction form)."""
    return {"kind": kind_name(core), "comment": comment, "template": template_path(core), "params": {"sign": copy.deepcopy(SIGN_PARAM)},
            "tables": dict(TABLES_DOC), "title": {"default": title(core, "plus")}}


def sentence_tables(sign, tasks, formulas=None):
    """The row's tables: its task table, the family's sentence rows and the family's formula table (or one of its own)."""
    sentences = ADDITION_SENTENCES if sign == "plus" else SUBTRACT_SENTENCES
    formulas = formulas or (ADDITION_FORMULAS if sign == "plus" else SUBTRACT_FORMULAS)
    return {"tasks": f"Master/{tasks}", "sentences": f"Master/{sentences}", "formulas": f"Master/{formulas}"}


def work_row(work_id, sign, core, tasks, formulas=None):
    name = "".join(p.capitalize() for p in work_id.split("_")) + "Controller"
    return {"id": f"{work_id}_1", "name": name, "kind": kind_name(core), "params": {"sign": sign}, "tables": sentence_tables(sign, tasks, formulas),
            "title": title(core, sign)}


# ---------------------------------------------------------------------------------------------------
# Task tables. The amounts grow with the mission; missions 8 to 10 go past ten.
KEYS = [[3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [8, 9, 10], [5, 6, 7, 8, 9, 10], [11, 12, 13], [12, 13, 14, 15],
        [11, 12, 13, 14, 15, 16, 17, 18]]
# The stories of a mission's five tasks: growing (or taken away) and putting together (or comparing) in turn.
ASKING = [1, 2, 1, 2, 1]
# The hidden operand of the number-choice core: the right number first, then the left, then either.
HIDE = [[1]] * 3 + [[0]] * 3 + [[0, 1]] * 4


def task_rows(categories, hide=None, keys=KEYS):
    rows = []
    for mission in range(10):
        for k, task in enumerate(wr.task_ids(mission + 1)):
            rows.append({"a": task, "b": categories[k], "c": keys[mission], "d": hide[mission] if hide else [0, 1]})
    return rows


@dataclass(frozen=True, kw_only=True)
class SentenceWork:
    """A word problem: its sign (plus or minus) chooses the family that draws the task, its core the screen. tasks: its
    task table; categories: the story kinds of a mission's five tasks; hide: the hidden operands by mission (None: either);
    keys: the amounts by mission (None tasks: the script names the table from the id). voice None: numbered by the library.
    thumbnail None: the core's mark."""
    work_id: str
    sign: str
    core: int
    tasks: str | None = None
    title: str
    description: str
    categories: list = field(default_factory=lambda: ASKING)
    hide: list | None = None
    keys: list = field(default_factory=lambda: KEYS)
    voice: int | None = None
    level: int = 2
    thumbnail: str | None = None

    def menu_work(self):
        return wr.Work(self.work_id, f"{self.work_id}_1", None, self.title, self.description, self.voice, self.level)


WORKS = [
    SentenceWork(work_id="number_addition_sentence_1", sign="plus", core=1, tasks="work_number_addition_sentence_1",
                 title="ぶんしょうに  あう\nたしざんの  しき", description="ぶんしょうを  よんで  たしざんの  しきを  えらぼう"),
    SentenceWork(work_id="number_addition_sentence_3", sign="plus", core=3, tasks="work_number_addition_sentence_3", hide=HIDE,
                 title="たしざんの  ぶんしょうだい\nかくれた  かずを  えらぼう", description="ぶんしょうを  よんで  たしざんの  ？に  はいる  かずを  えらぼう"),
    SentenceWork(work_id="number_addition_sentence_6", sign="plus", core=6, tasks="work_number_addition_sentence_6",
                 title="たしざんの  ぶんしょうだい\nこたえを  えらぼう", description="ぶんしょうを  よんで  たしざんの  こたえを  えらぼう"),
    SentenceWork(work_id="number_addition_sentence_11", sign="plus", core=11, tasks="work_number_addition_sentence_11", categories=[3] * 5,
                 title="ぶんしょうに  あう\nこたえの  ある  しき", description="ぶんしょうを  よんで  こたえの  ある  たしざんの  しきを  えらぼう"),
    SentenceWork(work_id="number_subtract_sentence_1", sign="minus", core=1, tasks="work_number_subtract_sentence_1",
                 title="ぶんしょうに  あう\nひきざんの  しき", description="ぶんしょうを  よんで  ひきざんの  しきを  えらぼう"),
    SentenceWork(work_id="number_subtract_sentence_3", sign="minus", core=3, tasks="work_number_subtract_sentence_3", hide=HIDE,
                 title="ひきざんの  ぶんしょうだい\nかくれた  かずを  えらぼう", description="ぶんしょうを  よんで  ひきざんの  ？に  はいる  かずを  えらぼう"),
    SentenceWork(work_id="number_subtract_sentence_7", sign="minus", core=6, tasks="work_number_subtract_sentence_7",
                 title="ひきざんの  ぶんしょうだい\nこたえを  えらぼう", description="ぶんしょうを  よんで  ひきざんの  こたえを  えらぼう"),
    SentenceWork(work_id="number_subtract_sentence_11", sign="minus", core=11, tasks="work_number_subtract_sentence_11", categories=[3] * 5,
                 title="ひきざんの  ぶんしょうに\nあう  こたえの  ある  しき", description="ぶんしょうを  よんで  こたえの  ある  ひきざんの  しきを  えらぼう"),
]

# A folder lists the word problems by how they are answered, then by their numbers: picking a formula, picking a number,
# writing a number, moving cards, setting the spinners.
ANSWER_ORDER = [(1, 11), (3, 6), (2, 15), (5, 7, 12), (13,)]
ROW_FILES = ["number_sentence.json", "number_sentence_write.json", "number_sentence_card.json"]
FOLDERS = {"plus": ("addition_sentence", "たしざんの\nぶんしょうだい", "たしざん"),
           "minus": ("subtract_sentence", "ひきざんの\nぶんしょうだい", "ひきざん")}
THUMBNAIL_LABELS = {"addition_sentence": "ぶん＋", "subtract_sentence": "ぶん−"}
for _w in WORKS:
    THUMBNAIL_LABELS[_w.work_id] = {1: "ぶん□+□", 3: "ぶん?+□", 6: "ぶん□+□=?", 11: "ぶん□+□=□"}[_w.core].replace("+", "+" if _w.sign == "plus" else "−")


def write_works(works, sign):
    """works: SentenceWork records of one family, into its folder."""
    folder, folder_title, category = FOLDERS[sign]
    wr.write_work_rows([w.menu_work() for w in works], category, folder, folder_title, shared_folder=True)


def written_cores():
    """{work id: core} of every word problem the three scripts wrote rows for."""
    cores = {}
    for file in ROW_FILES:
        path = wr.WORK_ROWS / file
        if path.exists():
            text = "".join(line for line in path.read_text(encoding="utf-8").splitlines(True) if not line.startswith("//"))
            for row in json.loads(text)["rows"]:
                cores[row["id"].removesuffix("_1")] = int(row["kind"].removeprefix(kind_name("")))
    return cores


def folder_place(work_id, cores):
    rank = next(k for k, group in enumerate(ANSWER_ORDER) if cores[work_id] in group)
    return rank, int(work_id.rsplit("_", 1)[1])


def write_folders():
    """Both folders' members in the answering order, those in the catalogue only, whichever script ran last."""
    catalogue = {r["a"] for r in wr.load(MASTER / "work.json")["m_all"]}
    cores = written_cores()
    folders = wr.load(MASTER / "work_folder.json")
    for sign, (folder, _, _) in FOLDERS.items():
        stem = f"number_{'addition' if sign == 'plus' else 'subtract'}_sentence_"
        members = sorted((w for w in cores if w.startswith(stem) and w in catalogue), key=lambda w: folder_place(w, cores))
        for row in folders["m_all"]:
            if row.get("a") == folder:
                row["d"] = members
    wr.save(MASTER / "work_folder.json", folders)


def write_templates():
    for core, write in TEMPLATE_WRITERS.items():
        write(core)


# ---------------------------------------------------------------------------------------------------
# Templates: the picture on the left, the sentence beside it (the tap area that reads it), the answer below.
GREY = [0.23, 0.25, 0.29, 1]


def text(name, position, value="", size=10, rect=(2.4, 1.6), order=12, align="Center"):
    return {"name": name, "position": list(position) + [0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": GREY, "m_horizontalAlignment": align,
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": order},
        {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot1To1"},
        {"type": "TweenScaleOneShot0To1"}, {"type": "UITweenJumpOneShot"}]}


def checkmark(position):
    return {"name": "Checkmark", "active": False, "position": list(position) + [0], "scale": [0.6, 0.6, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20}, {"type": "TweenCheckmark"}]}


SENTENCE_RECT = (13.5, 3.0)
SENTENCE_Y = 1.7
# The fill square is 1.3 units at scale 1.
SQUARE = 1.3
BUBBLE_PICTURES = "Work/Common/NumberSentence/"
PICTURE_SIZE = 2.56  # units: a catalogue picture (256 pixels at 100 a unit) at scale 1


def bubble(name, centre, size, tip):
    """The sentence's speech bubble: a rounded body of `size` units about the sentence's `centre`, its tail
    to `tip` (world units). Returns the plate node (a child of the sentence) and the catalogue's picture,
    drawn at its shown size (100 pixels a unit) so nothing of it is stretched."""
    half = (size[0] / 2, size[1] / 2)
    left, right = min(centre[0] - half[0], tip[0]), max(centre[0] + half[0], tip[0])
    bottom, top = min(centre[1] - half[1], tip[1]), max(centre[1] + half[1], tip[1])
    width, height = right - left, top - bottom
    frac = lambda x, y: [round((x - left) / width, 4), round((top - y) / height, 4)]
    # The tail's base sits inside the body on the side facing the tip, 0.8 units wide.
    if tip[0] < centre[0] - half[0]:
        inner = centre[0] - half[0] + 0.3
        base = [frac(inner, tip[1] + 0.4), frac(inner, tip[1] - 0.4)]
    else:
        inner = centre[1] - half[1] + 0.3
        base = [frac(tip[0] - 0.1, inner), frac(tip[0] + 0.7, inner)]
    # The picture maker draws inside a margin of 12/256 of the picture's shorter side: the canvas takes it on.
    side = min(width, height) * 100
    margin = 12 / 256 * side / (1 - 24 / 256)
    picture = {"path": BUBBLE_PICTURES + name, "shape": "panel", "color": "#c9d3de", "fill": "#ffffff", "line": 0.03,
               "width": round(width * 100 + 2 * margin), "height": round(height * 100 + 2 * margin),
               "body": frac(centre[0] - half[0], centre[1] + half[1]) + frac(centre[0] + half[0], centre[1] - half[1]),
               "tail": base + [frac(*tip)]}
    plate = {"name": "Plate", "position": [round((left + right) / 2 - centre[0], 4), round((bottom + top) / 2 - centre[1], 4), 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": BUBBLE_PICTURES + name, "m_sortingOrder": 3}]}
    return plate, picture


# The picture left of the sentence, the bubble's tail pointing at it.
PICTURE_AT, PICTURE_SHOWN = (-7.55, SENTENCE_Y), 2.5
SENTENCE_AT = (1.65, SENTENCE_Y)
BESIDE = bubble("bubble_beside", SENTENCE_AT, (SENTENCE_RECT[0] + 1.2, SENTENCE_RECT[1] + 0.8), (PICTURE_AT[0] + PICTURE_SHOWN / 2 + 0.1, SENTENCE_Y))


def bubble_pictures():
    """The bubble of these screens, for the picture catalogue."""
    return [BESIDE[1]]


def sentence_nodes():
    # A catalogue picture shows at half the node's scale (the core halves it for 100 pixels a unit).
    scale = round(2 * PICTURE_SHOWN / PICTURE_SIZE, 4)
    picture = {"name": "Picture", "position": [PICTURE_AT[0], PICTURE_AT[1], 0], "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 4}, {"type": "TweenSpriteCorrect"}]}
    sentence = text("Sentence", SENTENCE_AT, size=5, rect=SENTENCE_RECT, order=6, align="Left")
    sentence["components"] += [{"type": "BoxCollider2D", "m_size": list(SENTENCE_RECT)}, {"type": "ButtonEvent"}]
    sentence["children"] = [BESIDE[0]]
    return [picture, sentence]


def sentence_fields():
    return {"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_sentenceText": ref("Sentence", "TextMesh"),
            "m_sentenceButton": ref("Sentence", "ButtonEvent")}


def formula_button():
    path = "Buttons/ButtonSource"
    node = text("ButtonSource", (0, 0), size=9, rect=(5.2, 2.0))
    node["active"] = False
    node["components"] += [{"type": "BoxCollider2D", "m_size": [5.6, 2.4]}, {"type": "ButtonEvent"},
                           {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(path, "TextMesh"),
                            "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(path + "/Checkmark", "TweenCheckmark")}]
    node["children"] = [{"name": "Panel", "scale": [1.8, 1.4, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]}, checkmark((2.4, -0.7))]
    return node


def write_template(core, comment, body):
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/sentence-works/sentence-works.py.\n"
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    (TEMPLATES / f"{kind_name(core)}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def formula_choice_template(core):
    fields = dict({"type": f"{kind_name(core)}Controller", "m_answerButtonSource": ref("Buttons/ButtonSource", "ClickableCharacterText"),
                   "m_textButtonLayoutSpacing": 7.2, "m_textButtonColumn": 2}, **sentence_fields())
    what = "the formula" if core == 1 else "the formula with its result"
    write_template(core, [f"A word problem answered by {what}: the picture and the sentence above (a tap on the sentence",
                          "reads it), two formula buttons side by side below."],
                   {"name": kind_name(core), "components": [fields],
                    "children": sentence_nodes() + [{"name": "Buttons", "position": [0, -2.4, 0], "children": [formula_button()]}]})


def number_button():
    core19 = load_template(ROOT / "Resources/Work/Common/NumberAddition/NumberAdditionCore19.template.json")
    button = find(core19, "Buttons/Button0")
    button.update({"name": "ButtonSource", "active": False, "position": [0, 0, 0]})
    return button


FORMULA_X, FORMULA_STEP = -7.6, 1.7


def question_box(name, x):
    return {"name": name, "position": [x, 0, 0], "children": [
        # Over the formula's texts: the hidden operand's number stays under it.
        {"name": "Box", "scale": [1.35, 1.35, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/DrawSquare/fill", "m_color": [0.82, 0.94, 0.98, 1], "m_sortingOrder": 14}]},
        text("Question", (0, 0), "?", order=15)]}


def number_choice_template(core):
    names = ["Left", "Symbol", "Right"] + (["Equal"] if core == 6 else [])
    values = ["", "+", "", "="]
    formula = [text(n, (FORMULA_X + k * FORMULA_STEP, 0), values[k]) for k, n in enumerate(names)]
    f = "Formula/"
    fields = dict({"type": f"{kind_name(core)}Controller", "m_leftNumberText": ref(f + "Left", "TextMesh"), "m_symbolText": ref(f + "Symbol", "TextMesh"),
                   "m_rightNumberText": ref(f + "Right", "TextMesh"), "m_numberButtonSource": ref("Buttons/ButtonSource", "NumberButton"),
                   "m_numberButtonLayoutSpacing": 2.4, "m_numberButtonColumn": 3}, **sentence_fields())
    if core == 3:
        # The box moves over the hidden operand; the question mark sits on it.
        formula.append(question_box("QuestionBase", FORMULA_X))
        fields.update({"m_questionText": ref(f + "QuestionBase/Question", "TextMesh"), "m_questionBase": ref(f + "QuestionBase")})
        what = "the left or the right number"
    else:
        formula.append(question_box("Result", FORMULA_X + 4 * FORMULA_STEP))
        fields.update({"m_equalText": ref(f + "Equal", "TextMesh"), "m_questionText": ref(f + "Result/Question", "TextMesh")})
        what = "the result"
    write_template(core, [f"A word problem whose formula shows ? for {what}: the picture and the sentence above (a tap on the",
                          "sentence reads it), the formula below on the left, three number buttons in a row on the right."],
                   {"name": kind_name(core), "components": [fields],
                    "children": sentence_nodes() + [{"name": "Formula", "position": [0, -2.4, 0], "children": formula},
                                                    {"name": "Buttons", "position": [4.6, -2.4, 0], "children": [number_button()]}]})


TEMPLATE_WRITERS = {1: formula_choice_template, 11: formula_choice_template, 3: number_choice_template, 6: number_choice_template}
KIND_COMMENTS = {1: "The word problem answered by the formula that fits it, among two buttons.",
                 11: "The word problem answered by the formula with its result that fits it, among two buttons.",
                 3: "The word problem whose formula hides an operand (one of the task row's hide indexes), picked among number buttons.",
                 6: "The word problem whose formula asks its result, picked among number buttons."}


def main():
    voices = write_counting_words()
    voices.update(write_sentences())
    write_formulas()
    for work in WORKS:
        wr.save(MASTER / f"{work.tasks}.json", {
            "source": "written for this project: the tasks of a word problem; its amounts rise with the mission and pass ten from "
                      "mission 8 (ids 1-50)", "m_all": task_rows(work.categories, work.hide, work.keys)})
    write_templates()
    cores = sorted({w.core for w in WORKS})
    wr.write_kind_rows("number_sentence.json",
                       "The word problems answered by picking a formula or a number: rows of the word-problem cores, the\n"
                       "sign choosing the family that draws the task. Written by scripts/sentence-works/sentence-works.py.",
                       [kind(core, KIND_COMMENTS[core]) for core in cores],
                       [work_row(w.work_id, w.sign, w.core, w.tasks) for w in WORKS])
    wr.add_voices(voices)
    for sign in ("plus", "minus"):
        write_works([w for w in WORKS if w.sign == sign], sign)
    write_folders()


if __name__ == "__main__":
    main()
