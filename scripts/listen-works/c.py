#!/usr/bin/env python3
"""Writes the listen-select works: the kind ListenSelectCore1 and its work rows
(Resources/Work/Rows/moji_listen_select.json), their task tables, missions, catalogue rows, menu folders and
title voices. Run again after editing the lists below; rows of these works are replaced, everything else
in the tables is kept. Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/listen-works/c.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, load, MenuTitled, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_listen_select.json"
CATEGORY = "ひらがな"

SCREENS = ["Picture", "DigitalClock", "AnalogClock"]
TEMPLATE = "Work/SentenceLevel5/ListenSelect/{screen}ListenSelect"
SCREEN_PARAM = {"type": "choice", "choices": SCREENS, "comment": "the template: a picture, a digital or an analog clock"}

# One core for all; the kinds differ in the tables their sources read.
KINDS = [{
    "kind": "ListenSelectCore1",
    "comment": "Two listen buttons, each with its answer button shown once heard, and one picture or clock: the answer button of the "
               "voice that fits is tapped, then the hidden word, sentence or time shows and is read. Sources that read their task rows only.",
    "template": TEMPLATE,
    "params": {
        "source": {"type": "choice", "choices": ["clock_hours", "clock_minutes", "sentence_basic", "shape", "color"],
                   "comment": "what the right and the wrong choice are drawn from: clock_hours, whole or half hours of the task "
                              "(WorkClockListen1Master); clock_minutes, two minutes of one hour (WorkClockListen2Master); sentence_basic, "
                              "a verb row's whole sentence and a wrong verb's (WorkTaskPatternMaster of verb ids); shape and color, a shape's or "
                              "a colour's name against another's (WorkShapeListen1Master, WorkColorListen1Master)"},
        "screen": SCREEN_PARAM,
    },
    "tables": {"tasks": "the task rows the source draws from"},
}, {
    "kind": "ListenSelectPatternCore1",
    "comment": "The listen-select screen of ListenSelectCore1 for sources that draw from a task table and a problem table.",
    "template": TEMPLATE,
    "params": {
        "source": {"type": "choice", "choices": ["particle", "sentence_sprite", "verb", "similar_name", "adjective"],
                   "comment": "particle: a particle of the task (WorkParticle1Master) and one of its sentences (WorkParticle1PatternMaster), "
                              "heard with the right and with a wrong particle; sentence_sprite: a sentence-picture row (WorkTaskPatternMaster "
                              "of WorkSentenceSprite1PatternMaster ids) against the wrong sentence it names; verb, a verb picture's word against a "
                              "wrong verb's (WorkVerbListen1PatternMaster); similar_name, one of two names a sound apart "
                              "(WorkSimilarNameListen1PatternMaster); adjective, a describing word against the wrong one "
                              "(WorkSentenceSpriteCombine1PatternMaster)"},
        "screen": SCREEN_PARAM,
    },
    "tables": {"tasks": "the task rows", "patterns": "the problems the source draws from"},
}, {
    "kind": "ListenSelectWordCore1",
    "comment": "The listen-select screen of ListenSelectCore1 for sources that also read a table of words with their pictures.",
    "template": TEMPLATE,
    "params": {
        "source": {"type": "choice", "choices": ["onomatopoeia"],
                   "comment": "onomatopoeia: a sound or manner word (WorkOnomatopoeiaListen1PatternMaster) against a wrong one, their "
                              "pictures and voices in words (WorkOnomatopoeia1PatternMaster)"},
        "screen": SCREEN_PARAM,
    },
    "tables": {"tasks": "the task rows", "patterns": "the problems", "words": "the words' pictures and voices"},
}, {
    "kind": "ListenSelectCategoryCore1",
    "comment": "The listen-select screen of ListenSelectCore1 whose title names the category of the asked picture.",
    "template": TEMPLATE,
    "params": {
        "source": {"type": "choice", "choices": ["common_sprite"],
                   "comment": "common_sprite: a catalogue picture's name (WorkCommonSpriteListen1PatternMaster) against a wrong picture's"},
        "screen": SCREEN_PARAM,
    },
    "tables": {"tasks": "the task rows", "patterns": "the problems"},
    "title": {"cases": ["1", "2", "3"]},
}]

CLOCK_TITLE = "じかんを  <style=em>きいて</style>\n<style=em>とけいに  あう  じかん</style>を  えらんでね"
CLOCK_VOICE = header_voice("じかんを  きいて  とけいに  あう  じかんを  えらんでね", "work_header_2", "")



@dataclass(frozen=True)
class ListenSelectWork(MenuTitled):
    """A listen-select work, a row of a kind: the class the row is known by, the kind, its source and screen parameters,
    its tables (name -> table under Master/), its title and the title's voice (or case -> (title, voice)), the menu's
    title and description, its title voice number (None: numbered by the library) and level."""
    work_id: str
    name: str
    kind: str
    source: str
    screen: str
    tables: dict
    title: str | dict
    title_voice: str | None
    menu_title: str
    description: str
    voice: int | None
    level: int


CLOCK_WORKS = [
    ListenSelectWork("clock_digital_listen_select_1", "ClockDigitalListenSelect1Controller", "ListenSelectCore1", "clock_hours", "DigitalClock", {"tasks": "work_clock_listen_select_1"},
     CLOCK_TITLE, CLOCK_VOICE, "デジタルの\nききわけ", "ふたつの  じかんを  きいて  デジタル  どけいに  あう  ほうを  えらぼう", None, 2),
    ListenSelectWork("clock_analog_listen_select_1", "ClockAnalogListenSelect1Controller", "ListenSelectCore1", "clock_hours", "AnalogClock", {"tasks": "work_clock_listen_select_1"},
     CLOCK_TITLE, CLOCK_VOICE, "とけいを\nききわけ", "ふたつの  じかんを  きいて  とけいに  あう  ほうを  えらぼう", None, 2),
    ListenSelectWork("clock_digital_listen_select_2", "ClockDigitalListenSelect2Controller", "ListenSelectCore1", "clock_minutes", "DigitalClock", {"tasks": "work_clock_listen_select_2"},
     CLOCK_TITLE, CLOCK_VOICE, "なんぷんの\nききわけ", "なんじ  なんぷんを  ふたつ  きいて  デジタル  どけいに  あう  ほうを  えらぼう", None, 3),
    ListenSelectWork("clock_analog_listen_select_2", "ClockAnalogListenSelect2Controller", "ListenSelectCore1", "clock_minutes", "AnalogClock", {"tasks": "work_clock_listen_select_2"},
     CLOCK_TITLE, CLOCK_VOICE, "なんぷんを\nききわけ", "なんじ  なんぷんを  ふたつ  きいて  とけいに  あう  ほうを  えらぼう", None, 3),
]
CLOCK_FOLDER = ("listen_select_clock", "じかんを\nききわけ")

SENTENCE_TITLE = "ぶんを  <style=em>きいて</style>\n<style=em>えに  あう  ぶん</style>を  えらんでね"
SENTENCE_VOICE = header_voice("ぶんを  きいて  えに  あう  ぶんを  えらんでね", "work_header_2", "")
SENTENCE_WORKS = [
    ListenSelectWork("sentence_basic_listen_select_1", "SentenceBasicListenSelect1Controller", "ListenSelectCore1", "sentence_basic", "Picture",
     {"tasks": "work_sentence_basic_listen_select_1_task"}, SENTENCE_TITLE, SENTENCE_VOICE, "ぶんを\nききわけ",
     "ふたつの  ぶんを  きいて  えに  あう  ほうを  えらぼう", None, 3),
    ListenSelectWork("particle_listen_select_1", "ParticleListenSelect1Controller", "ListenSelectPatternCore1", "particle", "Picture",
     {"tasks": "work_particle_1", "patterns": "work_particle_1_pattern"}, SENTENCE_TITLE, SENTENCE_VOICE, "ただしい  ぶんを\nききわけ",
     "「が」や  「を」の  ちがう  ぶんを  きいて  えに  あう  ほうを  えらぼう", None, 3),
    ListenSelectWork("sentence_verb_listen_select_1", "SentenceVerbListenSelect1Controller", "ListenSelectPatternCore1", "sentence_sprite", "Picture",
     {"tasks": "work_sentence_verb_listen_select_1_task", "patterns": "work_sentence_sprite_1_pattern"},
     "うごきの  ことばの  ぶんを  <style=em>きいて</style>\n<style=em>えに  あう  ぶん</style>を  えらんでね", header_voice("うごきの  ことばの  ぶんを  きいて  えに  あう  ぶんを  えらんでね", "work_header_2", ""),
     "うごきの  ぶんを\nききわけ", "うごきの  ことばの  ぶんを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 3),
    ListenSelectWork("sentence_how_to_count_listen_select_1", "SentenceHowToCountListenSelect1Controller", "ListenSelectPatternCore1", "sentence_sprite",
     "Picture", {"tasks": "work_sentence_how_to_count_listen_select_1_task", "patterns": "work_sentence_sprite_1_pattern"},
     "かぞえかたの  ことばの  ぶんを  <style=em>きいて</style>\n<style=em>えに  あう  ぶん</style>を  えらんでね", header_voice("かぞえかたの  ことばの  ぶんを  きいて  えに  あう  ぶんを  えらんでね", "work_header_2", ""),
     "かぞえかたを\nききわけ", "かぞえかたの  ちがう  ぶんを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 4),
]
SENTENCE_FOLDER = ("listen_select_sentence", "ぶんを\nききくらべ")
def listen_title(what, fits):
    return f"{what}を  <style=em>きいて</style>\n<style=em>えに  あう  {fits}</style>を  えらんでね"


WORD_WORKS = [
    ListenSelectWork("verb_listen_select_1", "VerbListenSelect1Controller", "ListenSelectPatternCore1", "verb", "Picture",
     {"tasks": "work_verb_listen_select_1_task", "patterns": "work_verb_listen_1_pattern"},
     listen_title("うごきの  ことば", "うごきの  ことば"), header_voice("うごきの  ことばを  きいて  えに  あう  うごきの  ことばを  えらんでね", "work_header_2", ""),
     "うごきの  ことばを\nききわけ", "ふたつの  うごきの  ことばを  きいて  えに  あう  ほうを  えらぼう", None, 2),
    ListenSelectWork("similar_name_listen_select_1", "SimilarNameListenSelect1Controller", "ListenSelectPatternCore1", "similar_name", "Picture",
     {"tasks": "work_similar_name_listen_select_1_task", "patterns": "work_similar_name_listen_1_pattern"},
     listen_title("なまえ", "なまえ"), header_voice("なまえを  きいて  えに  あう  なまえを  えらんでね", "work_header_2", ""),
     "にている  なまえを\nききわけ", "にている  なまえを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 2),
    ListenSelectWork("shape_listen_select_1", "ShapeListenSelect1Controller", "ListenSelectCore1", "shape", "Picture",
     {"tasks": "work_shape_listen_1"}, listen_title("かたちの  なまえ", "かたちの  なまえ"), header_voice("かたちの  なまえを  きいて  えに  あう  かたちの  なまえを  えらんでね", "work_header_2", ""),
     "かたちを\nききわけ", "かたちの  なまえを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 1),
    ListenSelectWork("onomatopoeia_listen_select_1", "OnomatopoeiaListenSelect1Controller", "ListenSelectWordCore1", "onomatopoeia", "Picture",
     {"tasks": "work_onomatopoeia_listen_select_1_task", "patterns": "work_onomatopoeia_listen_1_pattern", "words": "work_onomatopoeia_1_pattern"},
     listen_title("おとや  ようすの  ことば", "おとや  ようすの  ことば"), header_voice("おとや  ようすの  ことばを  きいて  えに  あう  おとや  ようすの  ことばを  えらんでね", "work_header_2", ""),
     "おとの  ことばを\nききわけ", "おとや  ようすの  ことばを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 2),
    ListenSelectWork("common_sprite_listen_select_1", "CommonSpriteListenSelect1Controller", "ListenSelectCategoryCore1", "common_sprite", "Picture",
     {"tasks": "work_common_sprite_listen_select_1_task", "patterns": "work_common_sprite_listen_1_pattern"},
     {"1": (listen_title("いきものの  なまえ", "なまえ"), header_voice("いきものの  なまえを  きいて  えに  あう  なまえを  えらんでね", "work_header_2", "")),
      "2": (listen_title("たべものの  なまえ", "なまえ"), header_voice("たべものの  なまえを  きいて  えに  あう  なまえを  えらんでね", "work_header_2", "")),
      "3": (listen_title("なまえ", "なまえ"), header_voice("なまえを  きいて  えに  あう  なまえを  えらんでね", "work_header_2", ""))}, None,
     "えの  なまえを\nききわけ", "いきものや  たべものの  なまえを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 1),
    ListenSelectWork("color_listen_select_1", "ColorListenSelect1Controller", "ListenSelectCore1", "color", "Picture",
     {"tasks": "work_color_listen_1"}, listen_title("いろの  なまえ", "いろの  なまえ"), header_voice("いろの  なまえを  きいて  えに  あう  いろの  なまえを  えらんでね", "work_header_2", ""),
     "いろを\nききわけ", "いろの  なまえを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 1),
    ListenSelectWork("adjective_listen_select_1", "AdjectiveListenSelect1Controller", "ListenSelectPatternCore1", "adjective", "Picture",
     {"tasks": "work_adjective_listen_select_1_task", "patterns": "work_sentence_sprite_combine_1_pattern"},
     listen_title("ようすの  ことば", "ようすの  ことば"), header_voice("ようすの  ことばを  きいて  えに  あう  ようすの  ことばを  えらんでね", "work_header_2", ""),
     "ようすの  ことばを\nききわけ", "ようすの  ことばを  ふたつ  きいて  えに  あう  ほうを  えらぼう", None, 3),
]
WORD_FOLDER = ("listen_select_word", "ことばを\nききわけ")
# The word works' task tables: a window of each pattern table's ids per mission.
WORD_TASKS = {"work_verb_listen_select_1_task": "work_verb_listen_1_pattern",
              "work_similar_name_listen_select_1_task": "work_similar_name_listen_1_pattern",
              "work_onomatopoeia_listen_select_1_task": "work_onomatopoeia_listen_1_pattern",
              "work_common_sprite_listen_select_1_task": "work_common_sprite_listen_1_pattern",
              "work_adjective_listen_select_1_task": "work_sentence_sprite_combine_1_pattern"}

# The sentence-picture rows of each work: verb sentences, counted-thing sentences (their folders).
SPRITE_SENTENCES = {"work_sentence_verb_listen_select_1_task": "ugokino_kotoba",
                    "work_sentence_how_to_count_listen_select_1_task": "sentence_how_to_count"}
# The problems a mission draws from; five tasks, no problem twice.
IDS_PER_MISSION = 6

# Hour tasks by mission: the right hours, the wrong hours, half past. The right and the wrong hours of a
# mission share one picker, so lists of six apart (or all twelve) give five tasks without a repeat.
ODD, EVEN = [1, 3, 5, 7, 9, 11], [2, 4, 6, 8, 10, 12]
LOW, HIGH, ALL = list(range(1, 7)), list(range(7, 13)), list(range(1, 13))
HOUR_MISSIONS = [(LOW, HIGH), (HIGH, LOW), (EVEN, ODD), (ODD, EVEN), (ALL, ALL)]
HOUR_MISSIONS = [(r, w, False) for r, w in HOUR_MISSIONS] + [(r, w, True) for r, w in HOUR_MISSIONS]
# Minute tasks by mission: the hours, the right minutes, the wrong minutes (0 reads as the hour alone).
EARLY, LATE = [0, 5, 10, 15, 20, 25], [30, 35, 40, 45, 50, 55]
TENS, FIVES = [0, 10, 20, 30, 40, 50], [5, 15, 25, 35, 45, 55]
MINUTES = list(range(0, 60, 5))
MINUTE_MISSIONS = [
    ([1, 2, 3, 4], EARLY, LATE), ([5, 6, 7, 8], LATE, EARLY), ([9, 10, 11, 12], TENS, FIVES), (ALL, FIVES, TENS), (ALL, EARLY, LATE),
    (ALL, LATE, EARLY), (ALL, TENS, FIVES), (ALL, FIVES, TENS), (ALL, MINUTES, MINUTES), (ALL, MINUTES, MINUTES),
]


def table(source, rows):
    return {"source": f"written for this project: {source}, one per task of each mission", "m_all": rows}


def write_clock_tables():
    save(MASTER / "work_clock_listen_select_1.json", table("the hour listen-select tasks", [
        {"a": t, "b": 2, "c": right, "d": wrong, "e": half} for m, (right, wrong, half) in enumerate(HOUR_MISSIONS, 1) for t in task_ids(m)]))
    save(MASTER / "work_clock_listen_select_2.json", table("the minute listen-select tasks", [
        {"a": t, "b": 2, "c": hours, "d": right, "e": wrong} for m, (hours, right, wrong) in enumerate(MINUTE_MISSIONS, 1) for t in task_ids(m)]))


def rotating_tasks(ids):
    """Task rows of ten missions, each listing its own window of six ids (five tasks, no id twice)."""
    rows = []
    for m in range(1, 11):
        window = sorted({ids[(m * 5 + k) % len(ids)] for k in range(IDS_PER_MISSION)})
        rows += [{"a": t, "b": window} for t in task_ids(m)]
    return rows


def write_sentence_tables():
    verbs = [r["a"] for r in load(MASTER / "work_verb_pattern.json")["m_all"] if r["g"]]
    save(MASTER / "work_sentence_basic_listen_select_1_task.json",
         {"source": "written for this project by scripts/listen-works/c.py: six verb ids of work_verb_pattern with wrong verbs per mission",
          "m_all": rotating_tasks(verbs)})
    sprites = load(MASTER / "work_sentence_sprite_1_pattern.json")["m_all"]
    for table, folder in SPRITE_SENTENCES.items():
        save(MASTER / f"{table}.json",
             {"source": f"written for this project by scripts/listen-works/c.py: six {folder} rows of work_sentence_sprite_1_pattern per mission",
              "m_all": rotating_tasks([r["a"] for r in sprites if r["b"] == folder])})


def write_word_tables():
    for table, patterns in WORD_TASKS.items():
        ids = [r["a"] for r in load(MASTER / f"{patterns}.json")["m_all"]]
        save(MASTER / f"{table}.json",
             {"source": f"written for this project by scripts/listen-works/c.py: six ids of {patterns} per mission", "m_all": rotating_tasks(ids)})


def titles(work):
    """(case, text, voice) of a work: one title, or one per case."""
    title, voice = work.title, work.title_voice
    return [(case, t, v) for case, (t, v) in title.items()] if isinstance(title, dict) else [(None, title, voice)]


def work_row(work):
    given = {case: {"text": t, "voices": [f"{v}.ogg"]} for case, t, v in titles(work)}
    return {"id": f"{work.work_id}_1", "name": work.name, "kind": work.kind, "params": {"source": work.source, "screen": work.screen},
            "tables": {k: f"Master/{v}" for k, v in work.tables.items()}, "title": given.get(None, given)}


def write_folder(works, folder):
    write_work_rows([w.work() for w in works], CATEGORY, folder[0], folder[1])


def main():
    write_clock_tables()
    write_sentence_tables()
    write_word_tables()
    works = CLOCK_WORKS + SENTENCE_WORKS + WORD_WORKS
    write_kind_rows(ROWS_FILE, "The listen-select works, of scripts/listen-works/c.py: two voices heard, the one that fits the\n"
                    "picture or the clock chosen.", KINDS, [work_row(w) for w in works])
    write_folder(CLOCK_WORKS, CLOCK_FOLDER)
    write_folder(SENTENCE_WORKS, SENTENCE_FOLDER)
    write_folder(WORD_WORKS, WORD_FOLDER)


if __name__ == "__main__":
    main()
