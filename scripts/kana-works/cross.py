#!/usr/bin/env python3
"""Writes the crossword works (kana and kanji words, dragged or written): their task rows, the
crosswords, the layout rows of the written crosswords, the wrong kanji the written kanji crossword
tells its answer from (rows of work_kanji_crossword_incorrect_pattern for the answers that have none),
missions, catalogue rows, menu folder, work rows and voices. Run again after editing the lists below;
rows of these works are replaced, everything else in the tables is kept. Then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/cross.py

Every crossword is checked here before anything is written, and again by the content tests.
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, Work, add_voices, header_voice, load, save, write_kind_rows, write_work_rows  # noqa: E402

HOLE = "\u3000"
BASIC_HIRAGANA = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
# Kana kept off every word: they need a word of their own to be asked.
KEPT_OFF = "をぢづヲヂヅ"
# The screens hold words of four characters at most.
MAX_LENGTH = 4

# Kana crosswords by grade: (across word, down word, the shared kana). Words are the catalogue's
# picture names; one answer per crossword of a grade, so a mission never repeats one.
KANA_GRADES = {
    # Two words of two kana.
    1: [("あり", "あめ", "あ"), ("さい", "いか", "い"), ("ぞう", "うし", "う"), ("はえ", "えび", "え"), ("かめ", "しか", "か"),
        ("くま", "くつ", "く"), ("ねこ", "たこ", "こ"), ("さる", "かさ", "さ"), ("うし", "しか", "し"), ("りす", "ばす", "す"),
        ("はと", "とら", "と"), ("わに", "にじ", "に"), ("ふね", "ねこ", "ね"), ("はち", "はと", "は"), ("ふぐ", "ふね", "ふ"),
        ("くま", "うま", "ま"), ("さめ", "あめ", "め"), ("くも", "もも", "も"), ("とら", "ばら", "ら"), ("とり", "くり", "り"),
        ("ぱん", "ほん", "ん")],
    # Two kana and three.
    2: [("あり", "こあら", "あ"), ("いぬ", "すいか", "い"), ("うま", "うさぎ", "う"), ("えび", "かえる", "え"), ("かに", "さかな", "か"),
        ("くま", "らくだ", "く"), ("ねこ", "ひよこ", "こ"), ("さる", "はさみ", "さ"), ("ぶた", "たまご", "た"), ("くつ", "きつね", "つ"),
        ("はと", "とまと", "と"), ("ふね", "めがね", "ね"), ("うま", "くるま", "ま"), ("かめ", "めろん", "め"), ("とら", "さくら", "ら"),
        ("とり", "きりん", "り"), ("ほん", "みかん", "ん")],
    # Two words of three kana.
    3: [("いるか", "たいこ", "い"), ("ぶどう", "ぼうし", "う"), ("すいか", "かばん", "か"), ("きりん", "きつね", "き"), ("くじら", "さくら", "く"),
        ("ひよこ", "きのこ", "こ"), ("さそり", "はさみ", "さ"), ("ひつじ", "ばけつ", "つ"), ("さかな", "ばなな", "な"), ("ねずみ", "めがね", "ね"),
        ("はさみ", "みかん", "み"), ("らくだ", "ごりら", "ら"), ("かえる", "くるま", "る")],
    # A word of four kana.
    4: [("らいおん", "いるか", "い"), ("ふくろう", "ぞう", "う"), ("おおかみ", "こおろぎ", "お"), ("おおかみ", "さかな", "か"),
        ("てぶくろ", "くじら", "く"), ("しまうま", "おすし", "し"), ("たまねぎ", "ぶた", "た"), ("どーなつ", "くつした", "つ"),
        ("にわとり", "とまと", "と"), ("いのしし", "きのこ", "の"), ("しまうま", "くま", "ま"), ("おおかみ", "はさみ", "み"),
        ("にわとり", "ごりら", "り"), ("ふくろう", "めろん", "ろ"), ("ひまわり", "でんわ", "わ")],
}

# Kanji crosswords by grade: (across word, down word, the shared kanji, three kanji that plainly do not
# fit, offered as wrong cards). Words are kanji_word rows.
KANJI_GRADES = {
    11: [("花火", "火山", "火", ["犬", "足", "耳"]), ("花火", "草花", "花", ["石", "耳", "足"]), ("火山", "ふじ山", "山", ["目", "足", "犬"]),
         ("夕日", "日の出", "日", ["耳", "犬", "足"]), ("子犬", "女の子", "子", ["竹", "川", "石"]), ("右手", "手がみ", "手", ["竹", "雨", "石"]),
         ("村人", "名人", "人", ["犬", "目", "空"]), ("天気", "天の川", "天", ["竹", "耳", "石"]), ("月見", "お正月", "月", ["犬", "足", "竹"]),
         ("夕日", "夕立", "夕", ["耳", "竹", "犬"])],
    12: [("先生", "生たまご", "生", ["耳", "竹", "石"]), ("大雨", "雨がさ", "雨", ["竹", "耳", "足"]), ("女の子", "女王さま", "女", ["犬", "竹", "石"]),
         ("目玉やき", "目がね", "目", ["耳", "竹", "足"]), ("学校", "小学校", "学", ["竹", "石", "犬"]), ("天気", "びょう気", "気", ["竹", "犬", "石"]),
         ("森林", "ぞう木林", "林", ["竹", "犬", "石"]), ("百円", "千円さつ", "円", ["竹", "耳", "足"]), ("お年玉", "百円玉", "玉", ["竹", "耳", "足"]),
         ("王さま", "王かん", "王", ["竹", "耳", "石"])],
}

# The kanji that compete with an answer in the handwriting recognition (answers the table lacks).
KANJI_LOOK_ALIKES = {
    "火": ["水", "大", "人"], "花": ["草", "早", "竹"], "子": ["字", "千", "手"], "手": ["子", "千", "字"], "人": ["入", "八", "大"],
    "天": ["大", "王", "木"], "月": ["日", "目", "円"], "夕": ["名", "口", "千"], "生": ["王", "先", "年"], "雨": ["空", "百", "田"],
    "女": ["子", "文", "大"], "目": ["日", "白", "月"], "学": ["字", "子", "校"], "気": ["文", "九", "水"], "林": ["森", "木", "休"],
    "円": ["月", "田", "四"], "玉": ["王", "五", "正"], "王": ["玉", "五", "正"],
}

# Layout rows of the written crosswords: small grids under the two pictures, larger ones beside them.
LAYOUT_SMALL, LAYOUT_LARGE = 1, 2
LAYOUTS = [
    {"a": LAYOUT_SMALL, "b": -4.8, "c": -1.9, "d": -7.0, "e": 2.2, "f": -2.6, "g": 2.2},
    {"a": LAYOUT_LARGE, "b": -2.8, "c": -0.5, "d": -7.4, "e": 2.1, "f": -7.4, "g": -1.9},
]

# Kana tasks 1 to 50: (grade, katakana) by mission; kanji tasks 101 to 150: grade by mission.
KANA_MISSIONS = [(1, False), (1, False), (2, False), (2, False), (3, False), (4, False), (1, True), (2, True), (3, True), (4, True)]
KANJI_MISSIONS = [11, 11, 11, 11, 11, 12, 12, 12, 12, 12]
KANJI_FIRST_TASK = 101

FOLDER = "kana_crossword"
FOLDER_TITLE = "ことばの\nクロスワード"
TASKS = "Master/work_crossword_1"
PATTERNS = "Master/work_crossword_pattern"
INCORRECTS = "Master/work_kanji_crossword_incorrect_pattern"

@dataclass(frozen=True)
class CrossWork:
    """A crossword work: its row's id and controller class, its kind, the words it asks (kana or kanji), menu title
    and description, title voice (None: numbered by the library) and level."""
    work_id: str
    pattern_id: str
    name: str
    kind: str
    words: str
    title: str
    description: str
    voice: int | None
    level: int


WORKS = [
    CrossWork("crossword_1", "crossword_1_1", "Crossword1Controller", "Crossword1", "kana", "なまえの\nクロスワード",
     "□に  はいる  もじを  うごかして  2つの  なまえを  つくろう", None, 2),
    CrossWork("crossword_2", "crossword_2_1", "Crossword2Controller", "Crossword2", "kana", "かいて  とく\nクロスワード",
     "□に  はいる  もじを  かいて  2つの  なまえを  つくろう", None, 2),
    CrossWork("kanji_crossword_1", "kanji_crossword_1_1", "KanjiCrossword1Controller", "Crossword1", "kanji", "かんじの\nクロスワード",
     "□に  はいる  かんじを  うごかして  2つの  ことばを  つくろう", None, 3),
    CrossWork("kanji_crossword_2", "kanji_crossword_2_1", "KanjiCrossword2Controller", "Crossword2", "kanji", "かんじを  かく\nクロスワード",
     "□に  はいる  かんじを  かいて  2つの  ことばを  つくろう", None, 3),
]


def spoken(text):
    text = text.replace("<style=em>", "").replace("</style>", "").replace("\n", "  ")
    return text.replace("□ に", "しかくに").replace("2 つ", "ふたつ")


def title(text):
    """A title and its header voice, which says its spoken form."""
    return {"text": text, "voices": [header_voice(spoken(text))]}


# The titles by case and their spoken forms ("□" read as a square, "2 つ" as two).
TITLES = {
    "Crossword1": {
        "hiragana": title("□ に  はいる  <style=em>ひらがな</style>を  ゆびで  うごかして\n2 つの  なまえを  つくってね"),
        "katakana": title("□ に  はいる  <style=em>カタカナ</style>を  ゆびで  うごかして\n2 つの  なまえを  つくってね"),
        "kanji": title("□ に  はいる  <style=em>かんじ</style>を  ゆびで  うごかして\n2 つの  ことばを  つくってね"),
    },
    "Crossword2": {
        "hiragana": title("□ に  はいる  <style=em>ひらがな</style>を  かいて\n2 つの  なまえを  つくってね"),
        "katakana": title("□ に  はいる  <style=em>カタカナ</style>を  かいて\n2 つの  なまえを  つくってね"),
        "kanji": title("□ に  はいる  <style=em>かんじ</style>を  かいて\n2 つの  ことばを  つくってね"),
    },
}


def grid(across, down, shared):
    """The grid text and empty index of the across word crossing the down word at their shared character."""
    column, row = across.index(shared), down.index(shared)
    lines = [across if r == row else HOLE * column + down[r] for r in range(len(down))]
    return "\n".join(lines), row * len(across) + column


def check_words(words, known, where):
    for word in words:
        if word not in known:
            raise ValueError(f"{where}: {word} has no picture")
        if len(word) > MAX_LENGTH or any(c in KEPT_OFF for c in word):
            raise ValueError(f"{where}: {word} is longer than {MAX_LENGTH} or holds a kana kept off the words")


def pattern(grade, across, down, shared, incorrect):
    text, empty = grid(across, down, shared)
    layout = LAYOUT_SMALL if max(len(across), len(down)) <= 2 else LAYOUT_LARGE
    return {"a": grade, "b": across, "c": down, "d": shared, "e": text, "f": empty, "g": layout, "h": incorrect}


def patterns():
    pictures = {r["c"] for r in load(MASTER / "common_sprite.json")["m_all"]}
    words = {r["a"] for r in load(MASTER / "kanji_word.json")["m_all"]}
    rows = []
    for grades, known, is_kanji in ((KANA_GRADES, pictures, False), (KANJI_GRADES, words, True)):
        for grade, crosswords in grades.items():
            answers = [c[2] for c in crosswords]
            if len(set(answers)) != len(answers) or len(answers) < 5:
                raise ValueError(f"grade {grade}: answers {answers} are not five or more different ones")
            for across, down, shared, *rest in crosswords:
                where = f"grade {grade} {across} {down}"
                check_words([across, down], known, where)
                if across == down or shared not in across or shared not in down:
                    raise ValueError(f"{where}: the words do not share {shared}")
                if not is_kanji and shared not in BASIC_HIRAGANA:
                    raise ValueError(f"{where}: {shared} is not a basic kana")
                incorrect = rest[0] if rest else []
                if shared in incorrect or len(set(incorrect)) != len(incorrect) or (is_kanji and len(incorrect) < 2):
                    raise ValueError(f"{where}: wrong kanji {incorrect}")
                rows.append(pattern(grade, across, down, shared, incorrect))
    return {"source": "written for this project: two words crossing at one shared character, by grade", "m_all": rows}


def tasks():
    rows = []
    for mission, (grade, katakana) in enumerate(KANA_MISSIONS, start=1):
        rows += [{"a": (mission - 1) * 5 + task, "b": grade, "c": katakana} for task in range(1, 6)]
    for mission, grade in enumerate(KANJI_MISSIONS):
        rows += [{"a": KANJI_FIRST_TASK + mission * 5 + task, "b": grade, "c": False} for task in range(5)]
    return {"source": "written for this project: the grade and script of each crossword task (kana 1 to 50, kanji 101 to 150)", "m_all": rows}


def write_look_alikes():
    known = {c["character"] for c in load(ROOT / "Resources/StrokeData/strokes.json")["characters"]}
    table = load(MASTER / "work_kanji_crossword_incorrect_pattern.json")
    have = {r["a"] for r in table["m_all"]}
    answers = [c[2] for crosswords in KANJI_GRADES.values() for c in crosswords]
    for kanji in answers:
        if kanji in have:
            continue
        others = KANJI_LOOK_ALIKES.get(kanji)
        if not others or kanji in others or not known.issuperset(others + [kanji]):
            raise ValueError(f"{kanji}: no look-alikes the recognition knows")
        table["m_all"].append({"a": kanji, "b": others})
    for row in table["m_all"]:
        if row["a"] in KANJI_LOOK_ALIKES and row["a"] in answers and row["b"] != KANJI_LOOK_ALIKES[row["a"]]:
            row["b"] = KANJI_LOOK_ALIKES[row["a"]]
    save(MASTER / "work_kanji_crossword_incorrect_pattern.json", table)


def kinds_and_rows():
    words = {"type": "choice", "choices": ["kana", "kanji"], "comment": "catalogue picture names or kanji_word rows"}
    tables = {"tasks": "WorkCrossword1Master", "patterns": "WorkCrosswordPatternMaster"}
    cases = ["hiragana", "katakana", "kanji"]
    kinds = [
        {"kind": "Crossword1", "comment": "A crossword of the task's grade on the drag core.", "template": "Work/Crossword1",
         "params": {"words": words, "tutorialTask": {"type": "int", "min": 1, "comment": "the task id that shows the hand hint"}},
         "tables": tables, "title": {"cases": cases, "default": TITLES["Crossword1"]}},
        {"kind": "Crossword2", "comment": "A crossword of the task's grade on the handwriting core.", "template": "Work/Crossword2",
         "params": {"words": words}, "tables": {**tables, "incorrects": "WorkKanjiCrosswordIncorrectPatternMaster"},
         "title": {"cases": cases, "default": TITLES["Crossword2"]}},
    ]
    rows = []
    for w in WORKS:
        pattern_id, name, kind, kind_words = w.pattern_id, w.name, w.kind, w.words
        params = {"words": kind_words}
        if kind == "Crossword1":
            params["tutorialTask"] = 1 if kind_words == "kana" else KANJI_FIRST_TASK
        rows.append({"id": pattern_id, "name": name, "kind": kind, "params": params,
                     "tables": {"tasks": TASKS, "patterns": PATTERNS, **({"incorrects": INCORRECTS} if kind == "Crossword2" else {})}})
    return kinds, rows


def missions(words):
    first = 1 if words == "kana" else KANJI_FIRST_TASK
    return [[first + m * 5 + t for t in range(5)] for m in range(10)]


def main():
    save(MASTER / "work_crossword_pattern.json", patterns())
    save(MASTER / "work_crossword_1.json", tasks())
    save(MASTER / "work_crossword_layout_position.json",
         {"source": "written for this project: where the written crosswords put their grid and pictures", "m_all": LAYOUTS})
    write_look_alikes()
    kinds, rows = kinds_and_rows()
    write_kind_rows("moji_kana_cross.json", "The crossword works of scripts/kana-works/cross.py: rows of the two crossword kinds, whose\n"
                    "controllers hand a crossword of the task's grade to the drag or the handwriting core.", kinds, rows)
    works = [Work(w.work_id, w.pattern_id, None, w.title, w.description, w.voice, w.level, missions(w.words)) for w in WORKS]
    write_work_rows(works, "ひらがな", FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
