"""The own-screen kanji theme works of this module (run by scripts/kanji-works/theme-works.py): the verb
works 2 and 4 (rows of work_kanji_color_verb_1), the study work 2 (rows of work_kanji_school_study_1) and
the select work 1 (work_kanji_select_1, which no other work reads); and the kanji word find, whose task and
pattern tables (work_kanji_word_find_1, _pattern) and template write() writes itself. Their rows file is Resources/Work/Rows/moji_kanji_own_a.json;
write() writes it, the missions, catalogue rows, folder places and voices; the task rows go through
TABLE_ROWS. Written for this project; rerun theme-works.py after changing it."""
import json
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, ROOT, KindWork, header_voice, save, title, write_kind_rows, write_work_rows  # noqa: E402

RANGE = (3001, 3999)
SCRIPT = "scripts/kanji-works/themes_c.py"
ROWS_FILE = "moji_kanji_own_a.json"
CATEGORY = "かんじ"
COLOR_VERB = "Master/work_kanji_color_verb_1"
SCHOOL_STUDY = "Master/work_kanji_school_study_1"
SELECT = "Master/work_kanji_select_1"

# The action words a verb task asks, each task its own, with the kanji they share: a mission plays five
# tasks, so no word is asked twice in it. Words of one kanji ask alike and never stand beside each other.
VERB_TASKS = [
    (["見"], ["見る"]), (["見"], ["見える"]), (["出"], ["出る", "出す"]), (["入"], ["入る", "入れる"]), (["立"], ["立つ"]),
    (["休"], ["休む"]), (["上"], ["上がる", "上げる"]), (["下"], ["下がる", "下げる"]), (["生"], ["生まれる", "生きる"]),
    (["学", "足"], ["学ぶ", "足す"]),
]
VERBS = [w for _, words in VERB_TASKS for w in words]


def verb_rows(first):
    """Ten tasks from id first: a task's other words are the next five action words of other kanji round
    the list."""
    rows = []
    for i, (kanjis, words) in enumerate(VERB_TASKS):
        start = VERBS.index(words[-1]) + 1
        ring = VERBS[start:] + VERBS[:start]
        others = [w for w in ring if not any(k in w for k in kanjis)][:5]
        rows.append({"a": first + i, "b": kanjis, "c": words, "d": others, "e": []})
    return rows


def missions(first):
    """Mission m plays five different tasks from task m on."""
    return [[first + (m + k) % 10 for k in range(5)] for m in range(10)]


# The verb works' first task ids; their titles.
VERB_FIRST = {2: 3001, 4: 3011}
VERB_TITLES = {
    2: ("えに  あう  <style=em>うごき</style>の  ことばを  えらんでね", header_voice("えに  あう  うごきの  ことばを  えらんでね", take=2)),
    4: ("<style=em>かんじ</style>と  <style=em>よみかた</style>を  せんで  つなげてね", header_voice("かんじと  よみかたを  せんで  つなげてね", take=2)),
}

# Study work 2: a word of school and study, named among itself and two wrong words (none that its
# picture could show too: 学校 and 小学校, 字 and すう字 never stand together). Tasks 3021-3030.
STUDY_FIRST = 3021
STUDY_TASKS = [
    ("学校", ["本", "先生", "音がく"]), ("先生", ["本", "文ぼうぐ", "すう字"]), ("本", ["先生", "字", "音がく"]),
    ("字", ["本", "学校", "先生"]), ("文ぼうぐ", ["本", "学校", "音がく"]), ("小学校", ["先生", "本", "文ぼうぐ"]),
    ("音がく", ["本", "字", "先生"]), ("一年生", ["本", "音がく", "学校"]), ("すう字", ["先生", "音がく", "文ぼうぐ"]),
    ("名まえ", ["本", "音がく", "学校"]),
]
STUDY_TITLE = ("えに  あう  <style=em>なまえ</style>を  えらんでね", header_voice("えに  あう  なまえを  えらんでね"))


def study_rows():
    """A task asks one word; its kanji is the word's first, as the table's common check wants a kanji."""
    return [{"a": STUDY_FIRST + i, "b": [word[0]], "c": [word], "d": others, "e": []} for i, (word, others) in enumerate(STUDY_TASKS)]


# Select work 1: a task's words are things whose pictures no other word of the task could show; each
# word is in one task only, so no word is asked twice in a mission. Tasks 3031-3040.
SELECT_FIRST = 3031
SELECT_TASKS = [
    ["山", "川", "花", "犬", "車"], ["月", "雨", "貝", "石", "竹"], ["虫", "本", "目", "口", "耳"], ["手", "足", "糸", "玉", "森"],
    ["王さま", "子犬", "花火", "火山", "貝がら"], ["でん車", "雨がさ", "手がみ", "目がね", "天ぷら"],
    ["赤ちゃん", "女の子", "男の子", "先生", "天し"], ["目玉やき", "夕ごはん", "生たまご", "花たば", "竹かご"],
    ["耳たぶ", "口ぶえ", "手ぶくろ", "足あと", "石けん"], ["青空", "夕日", "大雨", "天の川", "ふじ山"],
]
SELECT_TITLE = ("<style=em>かんじ</style>の  なまえに  あう  えを  えらんでね", header_voice("かんじの  なまえに  あう  えを  えらんでね"))


def select_rows():
    """Only the words are read; a task's kanji is its first word's first, as the table's common check wants one."""
    return [{"a": SELECT_FIRST + i, "b": [words[0][0]], "c": words, "d": [], "e": []} for i, words in enumerate(SELECT_TASKS)]


# Kanji word find: a word in a grid of as many rows and columns as it has characters, so the patterns are
# words of two to four characters with few kana (every kana of a pattern word is out of the fillers).
# Tasks 1-4 ask words of two characters, 5-8 of three, 9 and 10 of four; each task two words of its own.
WORD_FIND = "Master/work_kanji_word_find_1"
WORD_FIND_PATTERNS = "Master/work_kanji_word_find_1_pattern"
WORD_FIND_WORDS = [
    ["花火", "青空"], ["火山", "子犬"], ["大雨", "先生"], ["夕日", "右手"],
    ["一年生", "小学校"], ["女の子", "男の子"], ["花たば", "手がみ"], ["でん車", "天の川"],
    ["赤ちゃん", "目玉やき"], ["夕ごはん", "文ぼうぐ"],
]
WORD_FIND_TITLE = ("えに  あう  <style=em>かんじの  ことば</style>を  みつけて\n<style=em>じゅんばん</style>に  えらんでね",
                   header_voice("えに  あう  かんじの  ことばを  みつけて  じゅんばんに  えらんでね"))


def word_find_missions():
    """Two tasks of two characters, two of three, one of four: five different tasks, so no word twice."""
    return [[1 + m % 4, 1 + (m + 1) % 4, 5 + m % 4, 5 + (m + 1) % 4, 9 + m % 2] for m in range(10)]


def word_find_template():
    font, ink = "NotoSansCJK-Bold", [0.2, 0.21, 0.24, 1]
    cell = "Grid/ScaleBase/Character"
    return {"name": "KanjiWordFind1", "components": [
        {"type": "KanjiWordFind1Controller", "m_spriteButton": {"node": "Picture", "component": "ButtonEvent"},
         "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"}, "m_kanjiWordText": {"node": "Progress", "component": "TextMesh"},
         "m_characterButtonSource": {"node": cell, "component": "ClickableCharacterText"}, "m_scaleBase": {"node": "Grid/ScaleBase"},
         "m_layoutSpacing": 1.5, "m_rate": 0.875, "m_scales": [1.6, 1.6, 1.25, 1.0]}],
        "children": [
            {"name": "Picture", "position": [-5.0, 0.8, 0], "scale": [2.2, 2.2, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 0}, {"type": "SetSpriteComponent"},
                {"type": "BoxCollider2D", "m_size": [1.6, 1.6]}, {"type": "ButtonEvent"}]},
            {"name": "Progress", "position": [-5.0, -2.6, 0], "components": [
                {"type": "TextMesh", "m_text": "", "m_font": font, "m_fontSize": 9, "m_color": ink, "m_horizontalAlignment": "Center",
                 "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [7.0, 1.6], "m_sortingOrder": 6},
                {"type": "SetColorComponent"}, {"type": "CharTweenerScale"}, {"type": "CharTweenerJump"}]},
            {"name": "Grid", "position": [3.4, -0.6, 0], "children": [{"name": "ScaleBase", "children": [
                {"name": "Character", "active": False, "components": [
                    {"type": "BoxCollider2D", "m_size": [1.4, 1.4]}, {"type": "ButtonEvent"},
                    {"type": "ClickableCharacterText", "m_button": {"node": cell, "component": "ButtonEvent"},
                     "m_text": {"node": f"{cell}/Text", "component": "TextMesh"}, "m_boxCollider2D": {"node": cell, "component": "BoxCollider2D"}},
                    {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOutOneShot"}],
                 "children": [
                     {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                                       "m_size": [1.4, 1.4], "m_color": [0.93, 0.95, 0.98, 1], "m_sortingOrder": 1},
                                                      {"type": "TweenFadeOutOneShot"}]},
                     {"name": "Text", "components": [
                         {"type": "TextMesh", "m_text": "", "m_font": font, "m_fontSize": 7, "m_color": ink, "m_horizontalAlignment": "Center",
                          "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [1.4, 1.4], "m_sortingOrder": 5},
                         {"type": "SetColorComponent"}]}]}]}]}]}


TABLE_ROWS = {COLOR_VERB: [row for first in VERB_FIRST.values() for row in verb_rows(first)], SCHOOL_STUDY: study_rows(), SELECT: select_rows()}
TABLE_SOURCE = {SELECT: "written for this project by scripts/kanji-works/theme-works.py from scripts/kanji-works/themes_c.py: "
                        "the tasks of the picture for a kanji word"}

KINDS = [
    {"kind": "KanjiVerb2", "comment": "An action word's picture and three action words with readings; the one that fits is tapped.",
     "template": "Work/KanjiVerb2",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (words to ask, at least two other words beside each)"}},
    {"kind": "KanjiVerb4", "comment": "An action word's picture, the word in kanji and two readings; the kanji is joined to its reading.",
     "template": "Work/KanjiVerb4",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (words to ask, another word reading otherwise beside each)"}},
    {"kind": "KanjiStudy2", "comment": "A word's picture and three kanji words in one column; its name is tapped.",
     "template": "Work/KanjiStudy2",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (words to ask, at least two wrong words beside each)"}},
    {"kind": "KanjiSelect1", "comment": "A kanji word and up to four pictures of its task's words; the one it names is tapped.",
     "template": "Work/KanjiSelect1",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (the words, each of a picture no other word of the row shows)"}},
    {"kind": "KanjiWordFind1", "comment": "A word's picture and a square grid of characters; the word's characters are tapped in order.",
     "template": "Work/KanjiWordFind1",
     "tables": {"tasks": "WorkTaskPatternMaster, the task rows (patterns)", "patterns": "WorkKanjiWordFind1PatternMaster, the words"}},
]


@dataclass(frozen=True)
class ScreenWork(KindWork):
    """An own-screen theme work, the one row of its kind: the tables its row names, its title (text, header voice) and
    its menu folder (id, title), which other scripts' works share."""
    tables: dict = field(default_factory=dict)
    row_title: tuple = ()
    folder: tuple = ()

    def row(self):
        return {"id": self.row_id, "name": f"{self.kind}Controller", "kind": self.kind, "tables": self.tables, "title": title(*self.row_title)}


COLOR_VERB_FOLDER = ("kanji_color_verb", "いろと\nうごきの  かんじ")
WORKS = [
    ScreenWork("kanji_verb_2", "KanjiVerb2", "えに  あう\nうごきの  ことば", "えに  あう  うごきの  ことばを  えらぼう", 1750, 3,
               missions(VERB_FIRST[2]), {"tasks": COLOR_VERB}, VERB_TITLES[2], COLOR_VERB_FOLDER),
    ScreenWork("kanji_verb_4", "KanjiVerb4", "かんじと\nよみかたを  つなごう", "うごきの  ことばの  かんじと  よみかたを  せんで  つなごう", 1751, 3,
               missions(VERB_FIRST[4]), {"tasks": COLOR_VERB}, VERB_TITLES[4], COLOR_VERB_FOLDER),
    ScreenWork("kanji_study_2", "KanjiStudy2", "えに  あう\nなまえを  えらぼう", "えに  あう  かんじの  なまえを  えらぼう", 1754, 2,
               missions(STUDY_FIRST), {"tasks": SCHOOL_STUDY}, STUDY_TITLE, ("kanji_school_study", "がっこうと\nべんきょうの  かんじ")),
    ScreenWork("kanji_select_1", "KanjiSelect1", "かんじに  あう\nえを  えらぼう", "かんじの  なまえに  あう  えを  えらぼう", 1755, 2,
               missions(SELECT_FIRST), {"tasks": SELECT}, SELECT_TITLE, ("kanji_shape", "かんじの\nかたち")),
    ScreenWork("kanji_word_find_1", "KanjiWordFind1", "かんじの  ことばを\nみつけよう", "えに  あう  かんじの  ことばを  じゅんばんに  みつけよう",
               1756, 3, word_find_missions(), {"tasks": WORD_FIND, "patterns": WORD_FIND_PATTERNS}, WORD_FIND_TITLE,
               ("kanji_word_puzzle", "かんじの\nことば  パズル")),
]


def write_word_find():
    source = f"written for this project by {SCRIPT}"
    patterns, tasks = [], []
    for i, words in enumerate(WORD_FIND_WORDS):
        ids = [len(patterns) + k + 1 for k in range(len(words))]
        patterns += [{"a": pid, "b": word} for pid, word in zip(ids, words)]
        tasks.append({"a": i + 1, "b": ids})
    save(MASTER / "work_kanji_word_find_1.json", {"source": f"{source}: the kanji word find's tasks", "m_all": tasks})
    save(MASTER / "work_kanji_word_find_1_pattern.json", {"source": f"{source}: the kanji word find's words", "m_all": patterns})
    with open(ROOT / "Resources/Work/KanjiWordFind1.template.json", "w", encoding="utf-8") as f:
        f.write(f"// The kanji word find, written for this app by {SCRIPT} (work area about 19 by 9 units): the word's\n"
                "// picture on the left with the line of circles under it, the square grid of characters on the right.\n")
        json.dump(word_find_template(), f, ensure_ascii=False, indent=1)
        f.write("\n")


def write():
    write_kind_rows(ROWS_FILE, f"The own-screen kanji theme works, written by {SCRIPT} through scripts/kanji-works/theme-works.py:\n"
                    "kinds of their own, each reading its task rows of a shared theme table.", KINDS, [w.row() for w in WORKS])
    write_word_find()
    by_folder = {}
    for w in WORKS:
        by_folder.setdefault(w.folder, []).append(w.work())
    for (folder, folder_title), works in by_folder.items():
        write_work_rows(works, CATEGORY, folder, folder_title, shared_folder=True)
