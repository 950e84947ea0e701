#!/usr/bin/env python3
"""Writes the question, reading and long-sentence works: their tables (Resources/Master/work_sentence_question_1*,
work_sentence_reading_1*, work_long_sentence_1*), the kinds and rows in
Resources/Work/Rows/moji_sentence_question_works.json, missions, catalogue rows, the two menu folders and
the title and header voices. Rows of these works are replaced, everything else is kept. Then:

    scripts/sentence-question-works/works.py
    build/master_content_build Resources
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import header_voice, MASTER, MenuTitled, save, title, voice, write_kind_rows, write_work_rows  # noqa: E402
sys.path.insert(0, str(HERE))
import question_content  # noqa: E402
import reading_content  # noqa: E402
import long_content  # noqa: E402

ROWS_FILE = "moji_sentence_question_works.json"
CATEGORY = "ひらがな"
SOURCE = "written for this project (scripts/sentence-question-works/works.py)"
TASK_COUNT = 50
QUESTION_FOLDER = ("sentence_question", "しつもんに\nこたえよう")
READING_FOLDER = ("sentence_reading", "ぶんしょうを\nよもう")


# ---- Sentence questions -----------------------------------------------------------------------------

QUESTION_TABLES = {"tasks": "the task rows: the sentences a task draws and the elements it may ask",
                   "patterns": "the sentences with their question words"}
QUESTION_TITLE_1 = title("ぶんしょうを  よんで  <style=em>しつもん</style>に  こたえよう", header_voice("ぶんしょうを  よんで  しつもんに  こたえよう"))
QUESTION_TITLE_2 = title("<style=em>しつもんの  こたえ</style>を\nぶんしょうの  なかから  えらんでね", header_voice("しつもんの  こたえを  ぶんしょうの  なかから  えらんでね"))
# The element numbers a task may ask, by mission: who, what or with whom, where, when, then any.
QUESTION_NUMBERS = [[2], [2, 3], [3], [4], [3, 4], [1], [1, 2], [1, 4], [1, 2, 3, 4], [1, 2, 3, 4]]


def question_pattern_rows():
    rows = []
    for n, s in enumerate(question_content.SENTENCES, start=1):
        times, subject, sp, target1, p1, target2, p2, now, past, now_q, past_q, q1, q2, q3, q4, _ = s
        rows.append({"a": n, "b": "sentence_question_1", "c": f"{n:03d}", "d": times, "e": subject, "f": sp, "g": target1, "h": p1,
                     "i": target2, "j": p2, "k": now, "l": past, "m": now_q, "n": past_q, "o": q1, "p": q2, "q": q3, "r": q4})
    return rows


def question_task_rows(patterns):
    """Every sentence for every task; the element numbers by mission."""
    ids = [r["a"] for r in patterns]
    return [{"a": t, "b": ids, "c": QUESTION_NUMBERS[(t - 1) // 5]} for t in range(1, TASK_COUNT + 1)]


def question_scenes():
    return {f"Sprites/sentence_question_1/{n:03d}": s[-1] for n, s in enumerate(question_content.SENTENCES, start=1)}


def write_question_tables():
    patterns = question_pattern_rows()
    save(MASTER / "work_sentence_question_1_pattern.json", {"source": SOURCE, "m_all": patterns})
    save(MASTER / "work_sentence_question_1.json", {"source": SOURCE, "m_all": question_task_rows(patterns)})


QUESTION_KINDS = [
    {"kind": "SentenceQuestion1", "comment": "A picture, its sentence and a question about one element of it; the answer among three word buttons.",
     "template": "Work/SentenceLevel5/SentenceQuestion1", "tables": QUESTION_TABLES},
    {"kind": "SentenceQuestion2", "comment": "A picture and a question about one element of its sentence; the answer tapped among the "
     "sentence's eight underlined pieces.", "template": "Work/SentenceLevel5/SentenceQuestion2", "tables": QUESTION_TABLES},
]
QUESTION_WORK_TABLES = {"tasks": "Master/work_sentence_question_1", "patterns": "Master/work_sentence_question_1_pattern"}

@dataclass(frozen=True)
class QuestionWork(MenuTitled):
    """A question, reading or long-sentence work, the row of its kind: the class the row is known by and its namespace,
    the kind, its tables and title, the menu's title and description, its title voice number (None: numbered by the
    library), level and menu folder (id, title)."""
    work_id: str
    name: str
    namespace: str
    kind: str
    tables: dict
    title: dict
    menu_title: str
    description: str
    voice: int | None
    level: int
    folder: tuple


WORKS = [
    QuestionWork("sentence_question_1", "SentenceQuestion1Controller", "MyProject.SentenceQuestion.SentenceQuestion1", "SentenceQuestion1",
     QUESTION_WORK_TABLES, QUESTION_TITLE_1, "しつもんに\nこたえよう", "ぶんしょうを  よんで  いつ  だれが  どこで  などの  しつもんに  こたえよう",
     None, 2, QUESTION_FOLDER),
    QuestionWork("sentence_question_2", "SentenceQuestion2Controller", "MyProject.SentenceQuestion.SentenceQuestion2", "SentenceQuestion2",
     QUESTION_WORK_TABLES, QUESTION_TITLE_2, "こたえを\nぶんから  えらぼう", "しつもんの  こたえを  ぶんしょうの  なかから  みつけて  えらぼう",
     None, 3, QUESTION_FOLDER),
]
# ---- Sentence reading -------------------------------------------------------------------------------

READING_TABLES = {"tasks": "the task rows: the passages a task may draw", "patterns": "the passages with their pictures and answers"}
READING_WORK_TABLES = {"tasks": "Master/work_sentence_reading_1_task", "patterns": "Master/work_sentence_reading_1_pattern"}
READ_ALOUD_TITLE = title("つぎの  ぶんしょうを  <style=em>こえに  だして</style>  よんでね", header_voice("つぎの  ぶんしょうを  こえに  だして  よんでね"))
# The question work's title is the drawn passage's question, with its voice.
READING_QUESTION_TITLE = {"text": "{question}", "voices": ["{question}"]}
# A column holds this many characters at the passage's font size; longer lines are broken between words.
COLUMN_CHARACTERS = 12
COLUMN_UNITS = 80
CHOICE_UNITS = 50


def vertical_length(text):
    return len(text.replace("  ", "\u3000"))


def break_lines(sentence):
    """Each line broken between words so that no column holds more than COLUMN_CHARACTERS."""
    out = []
    for line in sentence.split("\n"):
        current = ""
        for word in line.split("  "):
            joined = f"{current}  {word}" if current else word
            if current and vertical_length(joined) > COLUMN_CHARACTERS:
                out.append(current)
                current = word
            else:
                current = joined
        out.append(current)
    return "\n".join(out)


def reading_voice(n):
    return f"sentence_reading_1/{n:03d}_sentence_reading_1"


def reading_pattern_rows():
    rows = []
    for n, (sentence, question, right, wrong1, wrong2, border, scenes) in enumerate(reading_content.PASSAGES, start=1):
        text = break_lines(sentence)
        longest = max(vertical_length(line) for line in text.split("\n"))
        answers = [a for a in (right, wrong1, wrong2) if a]
        rows.append({"a": n, "b": "sentence_reading_1", "c": f"{n:03d}", "d": "sentence_reading_1", "e": f"{n:03d}_2" if len(scenes) > 1 else "",
                     "f": border, "g": min(7.0, round(COLUMN_UNITS / longest, 1)),
                     "h": min(6.5, round(CHOICE_UNITS / max(vertical_length(a) for a in answers), 1)),
                     "i": text, "j": question, "k": right, "l": wrong1, "m": wrong2, "n": voice(reading_voice(n))})
    return rows


def reading_scenes():
    out = {}
    for n, passage in enumerate(reading_content.PASSAGES, start=1):
        for k, scene in enumerate(passage[-1]):
            out[f"Sprites/sentence_reading_1/{n:03d}" + ("_2" if k else "")] = scene
    return out


def write_reading_tables():
    patterns = reading_pattern_rows()
    save(MASTER / "work_sentence_reading_1_pattern.json", {"source": SOURCE, "m_all": patterns})
    # Missions 1 to 5 read the first half of the passages, 6 to 10 the second.
    half = len(patterns) // 2
    ids = [r["a"] for r in patterns]
    save(MASTER / "work_sentence_reading_1_task.json",
         {"source": SOURCE, "m_all": [{"a": t, "b": ids[:half] if t <= TASK_COUNT // 2 else ids[half:]} for t in range(1, TASK_COUNT + 1)]})
    return {reading_voice(n): r["j"] for n, r in enumerate(patterns, start=1)}


READING_KINDS = [
    {"kind": "SentenceReading1", "comment": "A passage in vertical text beside one or two pictures, read aloud; then the read button, which has no wrong answer.",
     "template": "Work/SentenceReading/SentenceReading1", "tables": READING_TABLES},
    {"kind": "SentenceReading2", "comment": "A passage in vertical text and a question about it in the header; the answer among two or three vertical buttons.",
     "template": "Work/SentenceReading/SentenceReading2", "tables": READING_TABLES, "title": {"values": ["question"]}},
]
READING_WORKS = [
    QuestionWork("sentence_reading_1", "SentenceReading1Controller", "MyProject.SentenceReading.SentenceReading1", "SentenceReading1",
     READING_WORK_TABLES, READ_ALOUD_TITLE, "こえに  だして\nよもう", "たてがきの  ぶんしょうを  こえに  だして  よもう", None, 2, READING_FOLDER),
    QuestionWork("sentence_reading_2", "SentenceReading2Controller", "MyProject.SentenceReading.SentenceReading2", "SentenceReading2",
     READING_WORK_TABLES, READING_QUESTION_TITLE, "よんで\nこたえよう", "たてがきの  ぶんしょうを  よんで  しつもんに  こたえよう", None, 3,
     READING_FOLDER),
]
WORKS += READING_WORKS

# ---- Long sentences ---------------------------------------------------------------------------------

LONG_TABLES = {"tasks": "the task rows: the grade of the pictures and how many sentences are shown",
               "patterns": "the pictures with their sentences and wrong twins"}
LONG_WORK_TABLES = {"tasks": "Master/work_long_sentence_1", "patterns": "Master/work_long_sentence_1_pattern"}
LONG_TITLE = title("えに  あう  <style=em>ぶんしょう</style>を  えらんでね", header_voice("えに  あう  ぶんしょうを  えらんでね", take=2))
# (grade, sentences shown) by mission.
LONG_MISSIONS = [(1, 2), (1, 2), (1, 2), (1, 3), (1, 3), (2, 2), (2, 2), (2, 2), (2, 3), (2, 3)]
# A card holds a line of this many characters; a longer sentence is broken in two between words.
CARD_LINE = 18


def two_lines(sentence):
    """The sentence in one line, or broken between the words nearest its middle."""
    if len(sentence) <= CARD_LINE:
        return sentence
    words = sentence.split("  ")
    best = min(range(1, len(words)), key=lambda k: abs(len("  ".join(words[:k])) - len("  ".join(words[k:]))))
    return "  ".join(words[:best]) + "\n" + "  ".join(words[best:])


def long_pattern_rows():
    rows = []
    for n, (grade, _, pairs) in enumerate(long_content.ROWS, start=1):
        rights = [two_lines(r) for r, _ in pairs]
        wrongs = [two_lines(w) for _, w in pairs]
        rows.append({"a": grade, "b": f"Sprites/long_sentence_1/{n:03d}.png", "c": rights[0], "d": rights[1], "e": rights[2],
                     "f": wrongs[0], "g": wrongs[1], "h": wrongs[2]})
    return rows


def long_scenes():
    return {f"Sprites/long_sentence_1/{n:03d}": row[1] for n, row in enumerate(long_content.ROWS, start=1)}


def write_long_tables():
    save(MASTER / "work_long_sentence_1_pattern.json", {"source": SOURCE, "m_all": long_pattern_rows()})
    save(MASTER / "work_long_sentence_1.json",
         {"source": SOURCE, "m_all": [{"a": t, "b": LONG_MISSIONS[(t - 1) // 5][0], "c": LONG_MISSIONS[(t - 1) // 5][1]}
                                      for t in range(1, TASK_COUNT + 1)]})


LONG_KINDS = [{"kind": "LongSentence1", "comment": "A picture and two or three long sentences in a column; the one that fits the picture tapped.",
               "template": "Work/Sentence/LongSentence1", "tables": LONG_TABLES}]
WORKS += [QuestionWork("long_sentence_1", "LongSentence1Controller", "MyProject.LongSentence.LongSentence1", "LongSentence1", LONG_WORK_TABLES, LONG_TITLE,
                       "えに  あう\nながい  ぶん", "えを  よく  みて  えに  あう  ながい  ぶんしょうを  えらぼう", None, 3, READING_FOLDER)]
KINDS = list(QUESTION_KINDS) + READING_KINDS + LONG_KINDS
THUMBNAILS = {"sentence_question_1": "だれが？", "sentence_question_2": "どこで？", "sentence_reading_1": "よもう", "sentence_reading_2": "よんで？",
              "long_sentence_1": "え→ぶん", "sentence_question": "いつ？だれ？", "sentence_reading": "ぶんしょう"}


def thumbnail_labels():
    return dict(THUMBNAILS)


def scenes():
    """Every picture these works' tables name, by path without extension: (backdrop, layers...)."""
    return {**question_scenes(), **reading_scenes(), **long_scenes()}


def main():
    write_question_tables()
    passage_voices = write_reading_tables()
    write_long_tables()
    rows = []
    folders = {}
    for w in WORKS:
        rows.append({"id": f"{w.work_id}_1", "name": w.name, "kind": w.kind, "comment": f"namespace {w.namespace}", "tables": w.tables,
                     "title": w.title})
        folders.setdefault(w.folder, []).append(w.work())
    write_kind_rows(ROWS_FILE, "The question, reading and long-sentence works, of scripts/sentence-question-works/works.py.", KINDS, rows)
    voices = passage_voices
    for (folder, folder_title), works in folders.items():
        write_work_rows(works, CATEGORY, folder, folder_title, extra_voices=voices)
        voices = {}


if __name__ == "__main__":
    main()
