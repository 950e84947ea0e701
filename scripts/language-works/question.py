#!/usr/bin/env python3
"""Writes the reading and listening question works: their kinds and rows in Resources/Work/Rows/moji_question.json,
the task and question tables, missions, catalogue rows, the menu folder and the voices of titles, texts and
questions. Run again after editing the lists below; rows of these works are replaced, everything else in the
tables is kept. Then run
`build/master_content_build Resources work work_folder work_order work_question_1 work_question_1_pattern` and
`scripts/picture-maker/make-catalogue.py`
(which draws the pictures, scripts/picture-maker/question_story_pictures.py).

    scripts/language-works/question.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, add_voices, save, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_question.json"
FOLDER = "question"
FOLDER_TITLE = "よんで\nこたえよう"
TASKS = "Master/work_question_1"
QUESTIONS = "Master/work_question_1_pattern"

# Question categories: who, what, where, how many, which colour.
WHO, WHAT, WHERE, HOW_MANY, COLOUR = 1, 2, 3, 4, 5
# The categories a task draws from, by mission 1 to 10. Each category has six questions, so no mission shows
# one twice.
MISSION_CATEGORIES = [[WHO], [WHO, WHAT], [WHAT], [WHERE], [WHO, WHERE], [HOW_MANY], [WHAT, HOW_MANY], [COLOUR],
                      [WHERE, COLOUR], [WHO, WHAT, WHERE, HOW_MANY, COLOUR]]

# (category, two lines, reading text, question, right answer, wrong answers). Two lines break the text at its
# first gap. The picture of question n is Sprites/question_1/NNN (question_story_pictures.py).
QUESTIONS_ROWS = [
    (WHO, True, "こうえんで  くまさんが  ボールを  なげました。", "だれが  ボールを  なげましたか。", "くまさん", ["うさぎさん", "ねこさん", "いぬさん"]),
    (WHO, True, "うさぎさんが  にんじんを  たべて  います。", "だれが  にんじんを  たべて  いますか。", "うさぎさん", ["りすさん", "くまさん", "ぶたさん"]),
    (WHO, True, "ねこさんが  かおを  あらって  います。", "だれが  かおを  あらって  いますか。", "ねこさん", ["いぬさん", "ぞうさん", "さるさん"]),
    (WHO, True, "ぞうさんが  はなに  みずを  かけました。", "だれが  みずを  かけましたか。", "ぞうさん", ["かばさん", "きりんさん", "くまさん"]),
    (WHO, True, "かめさんが  うみで  およいで  います。", "だれが  うみで  およいで  いますか。", "かめさん", ["かえるさん", "とりさん", "ねこさん"]),
    (WHO, False, "さるさんが  きに  のぼりました。", "だれが  きに  のぼりましたか。", "さるさん", ["りすさん", "ねこさん", "くまさん"]),
    (WHAT, True, "ぼくは  あさ  パンを  たべました。", "ぼくは  なにを  たべましたか。", "パン", ["ごはん", "うどん", "りんご"]),
    (WHAT, True, "わたしは  ママに  はなを  あげました。", "わたしは  なにを  あげましたか。", "はな", ["ほん", "ケーキ", "てがみ"]),
    (WHAT, True, "いぬが  ほねを  くわえて  います。", "いぬは  なにを  くわえて  いますか。", "ほね", ["ボール", "くつ", "ぼうし"]),
    (WHAT, False, "ねこが  さかなを  みつけました。", "ねこは  なにを  みつけましたか。", "さかな", ["ねずみ", "ミルク", "ボール"]),
    (WHAT, True, "きょう  ぼくは  たこを  あげました。", "ぼくは  なにを  あげましたか。", "たこ", ["ふうせん", "ボール", "ひこうき"]),
    (WHAT, True, "おばあちゃんが  セーターを  あみました。", "おばあちゃんは  なにを  あみましたか。", "セーター", ["てぶくろ", "マフラー", "ぼうし"]),
    (WHERE, True, "ぼくは  こうえんで  あそびました。", "ぼくは  どこで  あそびましたか。", "こうえん", ["うみ", "やま", "がっこう"]),
    (WHERE, True, "なつやすみに  うみへ  いきました。", "なつやすみに  どこへ  いきましたか。", "うみ", ["やま", "かわ", "こうえん"]),
    (WHERE, True, "かえるが  いけで  およいで  います。", "かえるは  どこで  およいで  いますか。", "いけ", ["うみ", "プール", "かわ"]),
    (WHERE, True, "ねこは  ベッドの  うえで  ねて  います。", "ねこは  どこで  ねて  いますか。", "ベッド", ["いす", "はこ", "まど"]),
    (WHERE, True, "おとうさんは  やまに  のぼりました。", "おとうさんは  どこに  のぼりましたか。", "やま", ["き", "やね", "はしご"]),
    (WHERE, True, "とりが  やねの  うえに  とまって  います。", "とりは  どこに  とまって  いますか。", "やね", ["き", "でんせん", "まど"]),
    (HOW_MANY, True, "かごに  りんごが  みっつ  あります。", "りんごは  いくつ  ありますか。", "みっつ", ["ふたつ", "よっつ", "いつつ"]),
    (HOW_MANY, True, "さらに  おにぎりが  ふたつ  あります。", "おにぎりは  いくつ  ありますか。", "ふたつ", ["ひとつ", "みっつ", "よっつ"]),
    (HOW_MANY, True, "ケーキに  いちごが  よっつ  のって  います。", "いちごは  いくつ  のって  いますか。", "よっつ", ["みっつ", "いつつ", "むっつ"]),
    (HOW_MANY, False, "ふうせんが  いつつ  あります。", "ふうせんは  いくつ  ありますか。", "いつつ", ["よっつ", "むっつ", "みっつ"]),
    (HOW_MANY, True, "はこに  ボールが  ひとつ  あります。", "ボールは  いくつ  ありますか。", "ひとつ", ["ふたつ", "みっつ", "よっつ"]),
    (HOW_MANY, False, "はなが  みっつ  さいて  います。", "はなは  いくつ  さいて  いますか。", "みっつ", ["ふたつ", "よっつ", "ひとつ"]),
    (COLOUR, True, "あかい  しょうぼうしゃが  はしります。", "しょうぼうしゃは  なにいろですか。", "あか", ["あお", "きいろ", "しろ"]),
    (COLOUR, True, "さるさんが  きいろい  バナナを  もらいました。", "バナナは  なにいろですか。", "きいろ", ["あか", "みどり", "くろ"]),
    (COLOUR, True, "いけに  みどりの  かえるが  います。", "かえるは  なにいろですか。", "みどり", ["ちゃいろ", "あか", "しろ"]),
    (COLOUR, True, "あおい  くじらが  しおを  ふきました。", "くじらは  なにいろですか。", "あお", ["あか", "きいろ", "ピンク"]),
    (COLOUR, True, "おさらに  むらさきの  ぶどうが  あります。", "ぶどうは  なにいろですか。", "むらさき", ["みどり", "あか", "きいろ"]),
    (COLOUR, True, "しろい  くもが  うかんで  います。", "くもは  なにいろですか。", "しろ", ["くろ", "ピンク", "あか"]),
]

TITLES = {
    "question_1": {"text": "ぶんしょうを  よんで  <style=em>しつもん</style>に  こたえよう", "voices": [header_voice("ぶんしょうを  よんで  しつもんに  こたえよう")]},
    "question_listen_1": {"text": "しつもんを  きいて  <style=em>しつもん</style>に  こたえよう", "voices": [header_voice("しつもんを  きいて  しつもんに  こたえよう")]},
}
WORKS = [
    Work("question_1", "question_1_1", None, "ぶんしょうを\nよんで  こたえよう", "えと  ぶんしょうを  よんで  しつもんの  こたえを  えらぼう", None, 2),
    Work("question_listen_1", "question_listen_1_1", None, "しつもんを\nきいて  こたえよう", "ぶんしょうを  よんで  きいた  しつもんの  こたえを  えらぼう", None, 3),
]
TABLES = {"tasks": "the task rows", "questions": "the question rows"}
KINDS = [
    {"kind": "Question", "comment": "A picture, its text to read and a question on it; the right one of three answer buttons tapped.",
     "template": "Work/Question",
     "params": {"question": {"type": "choice", "choices": ["shown", "heard"],
                             "comment": "shown: a written question, read on a tap, and the answers at once; heard: only the listen button, the answers after it"}},
     "tables": TABLES},
]
ROWS = [
    {"id": "question_1_1", "name": "Question1Controller", "kind": "Question", "params": {"question": "shown"},
     "tables": {"tasks": TASKS, "questions": QUESTIONS}, "title": TITLES["question_1"]},
    {"id": "question_listen_1_1", "name": "QuestionListen1Controller", "kind": "Question", "params": {"question": "heard"},
     "tables": {"tasks": TASKS, "questions": QUESTIONS}, "title": TITLES["question_listen_1"]},
]


def sentence_voice(n):
    return f"question_1/{1000 + n}_question_1"


def question_voice(n):
    return f"question_1/{2000 + n}_question_1"


def question_rows():
    rows = []
    for n, (category, multiline, sentence, question, correct, incorrects) in enumerate(QUESTIONS_ROWS, 1):
        wrong = (incorrects + ["", "", "", ""])[:4]
        rows.append({"a": n, "b": category, "c": multiline, "d": sentence, "e": sentence_voice(n) + ".ogg", "f": question_voice(n) + ".ogg",
                     "g": question, "h": f"Sprites/question_1/{n:03d}.png", "i": correct, "j": wrong[0], "k": wrong[1], "l": wrong[2], "m": wrong[3]})
    return {"source": "written for this project: short texts to read with a question on each, its right answer and wrong ones", "m_all": rows}


def task_rows():
    rows = [{"a": m * 5 + t + 1, "b": categories} for m, categories in enumerate(MISSION_CATEGORIES) for t in range(5)]
    return {"source": "written for this project: the question categories a task draws from, one row per task of each mission", "m_all": rows}


def main():
    save(MASTER / "work_question_1.json", task_rows())
    save(MASTER / "work_question_1_pattern.json", question_rows())
    write_kind_rows(ROWS_FILE, "The reading and listening question works of scripts/language-works/question.py: one kind, the\n"
                    "question shown or only heard; both read the same task and question tables.", KINDS, ROWS)
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE)
    voices = {}
    for n, (_, _, sentence, question, *_) in enumerate(QUESTIONS_ROWS, 1):
        voices[sentence_voice(n)] = sentence
        voices[question_voice(n)] = question
    add_voices(voices)


if __name__ == "__main__":
    main()
