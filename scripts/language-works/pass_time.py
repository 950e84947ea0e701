#!/usr/bin/env python3
"""Writes the story works (the next picture of a story, the two later pictures, the picture that continues a
story row): their kinds and rows in Resources/Work/Rows/chie_pass_time.json, the task and story picture tables,
missions, catalogue rows, the menu folder and the voices of titles and sentences. Run again after editing the
lists below; rows of these works are replaced, everything else in the tables is kept. Then run
`build/master_content_build Resources work work_folder work_order work_pass_time_1 work_pass_time_1_pattern` and
`scripts/picture-maker/make-catalogue.py` (which draws the pictures,
scripts/picture-maker/question_story_pictures.py).

    scripts/language-works/pass_time.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, add_voices, save, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "かたち"
ROWS_FILE = "chie_pass_time.json"
FOLDER = "pass_time"
FOLDER_TITLE = "つぎは\nどうなる？"
TASKS = "Master/work_pass_time_1"
PICTURES = "Master/work_pass_time_1_pattern"

# Every story has three steps: the first picture, shared by both branches, then two pictures of each branch.
# (file name stem, first sentence, (branch 1 step 2, step 3), (branch 2 step 2, step 3)). Picture files are
# <stem>_1, <stem>_2a, <stem>_3a, <stem>_2b, <stem>_3b (question_story_pictures.py).
STORIES = [
    ("snow", "ゆきが  たくさん\nふったよ", ("ゆきだまを\nころがしたよ", "ゆきだるまが\nできたよ"), ("そりを\nもってきたよ", "さかみちを\nすべったよ")),
    ("rain", "そらが  くもって\nきたよ", ("あめが\nふってきたよ", "かさを\nさしたよ"), ("かみなりが\nなったよ", "いえに\nにげこんだよ")),
    ("meal", "ごはんを\nたべおわったよ", ("はぶらしを\nもったよ", "はが  ぴかぴかに\nなったよ"), ("おさらを\nあらったよ", "おさらを\nしまったよ")),
    ("ice", "アイスを\nかったよ", ("おひさまが\nてりつけたよ", "アイスが\nとけちゃった"), ("すぐに\nなめたよ", "おいしくて\nにっこり")),
    ("balloon", "ふうせんを\nもらったよ", ("てを\nはなしちゃった", "そらの  とおくへ\nとんでいったよ"), ("きの  えだに\nひっかかったよ", "ぱちんと\nわれちゃった")),
    ("castle", "すなで  おしろを\nつくったよ", ("おおきな  なみが\nきたよ", "おしろが\nくずれちゃった"), ("はたを\nたてたよ", "しゃしんを\nとったよ")),
    ("ride", "のりばで\nまっていたよ", ("でんしゃが\nきたよ", "でんしゃに\nのったよ"), ("バスが\nきたよ", "バスに\nのったよ")),
    ("seed", "つちに  たねを\nまいたよ", ("めが\nでてきたよ", "はなが\nさいたよ"), ("とりが  たねを\nたべちゃった", "もういちど\nまいたよ")),
    ("puppy", "こいぬが  ボールを\nみつけたよ", ("ボールを\nおいかけたよ", "つかれて\nねむったよ"), ("ボールが  いけに\nおちたよ", "あひるが\nはこんでくれたよ")),
    ("apple", "きに  りんごが\nなったよ", ("りんごが\nおちたよ", "りすが\nたべにきたよ"), ("りんごを\nもいだよ", "かごに\nいれたよ")),
]
BRANCHES = [1, 2]
# Story-row work: the template shows steps 1 and 2 and holds the "?" slot at step 3.
ASKED_ORDER = 3

TITLE_CARDS = {"text": "<style=em>おはなし</style>に  あう  えを  「<style=em>?</style>」に  うごかしてね", "voices": [header_voice("おはなしに  あう  えを  「はてな」に  うごかしてね")]}
TITLE_ROW = {"text": "<style=em>おはなし</style>の  <style=em>ながれ</style>を  みて\n「<style=em>?</style>」に  はいる  えを  ゆびで  うごかしてね",
             "voices": [header_voice("おはなしの  ながれを  みて  「はてな」に  はいる  えを  ゆびで  うごかしてね")]}
WORKS = [
    Work("pass_time_6", "pass_time_6_1", None, "つぎの  えを\nえらぼう", "おはなしの  つぎに  くる  えを  うごかして  いれよう", None, 1),
    Work("pass_time_5", "pass_time_5_1", None, "おはなしの  えを\nならべよう", "おはなしに  あう  ふたつの  えを  うごかして  いれよう", None, 2),
    Work("pass_time_2", "pass_time_2_1", None, "おはなしの\nつづきを  えらぼう", "おはなしの  ながれを  みて  つづきの  えを  うごかして  いれよう", None, 2),
]
TABLES = {"tasks": "the task rows", "pictures": "the story pictures"}
KINDS = [
    {"kind": "PassTime6", "comment": "The first picture with its sentence and a slot with the next step's sentence; the fitting one of two cards dragged in.",
     "template": "Work/PassTime6", "tables": TABLES},
    {"kind": "PassTime5", "comment": "Two slots with the sentences of a branch's later steps; each of two cards dragged into its own.",
     "template": "Work/PassTime5", "tables": TABLES},
    {"kind": "PassTime2", "comment": "A row of the branch's pictures and a slot for the asked step; the card that continues it dragged in.",
     "template": "Work/PassTime2", "tables": TABLES},
]
ROWS = [
    {"id": f"{work}_1", "name": name, "kind": kind, "tables": {"tasks": TASKS, "pictures": PICTURES}, "title": title}
    for work, name, kind, title in (("pass_time_6", "PassTime6Controller", "PassTime6", TITLE_CARDS),
                                    ("pass_time_5", "PassTime5Controller", "PassTime5", TITLE_CARDS),
                                    ("pass_time_2", "PassTime2Controller", "PassTime2", TITLE_ROW))
]


def voice(pattern_id):
    return f"pass_time/{pattern_id:03d}_pass_time"


def pictures():
    """(pattern row, spoken text) of every story picture, group ids from 1 in story order."""
    out = []
    for group, (stem, first, one, two) in enumerate(STORIES, 1):
        steps = [(1, BRANCHES, "1", first), (2, [1], "2a", one[0]), (2, [2], "2b", two[0]), (3, [1], "3a", one[1]), (3, [2], "3b", two[1])]
        for order, branch, suffix, text in steps:
            pid = len(out) + 1
            out.append(({"a": pid, "b": group, "c": order, "d": branch, "e": f"{stem}_{suffix}", "f": text, "g": voice(pid) + ".ogg"},
                        text.replace("\n", "  ")))
    return out


def task_rows():
    # Mission m tells five stories, the two halves of the list taking turns, so no mission repeats one.
    rows = []
    for m in range(10):
        for t in range(5):
            group = (m % 2) * 5 + t + 1
            rows.append({"a": m * 5 + t + 1, "b": group, "c": ASKED_ORDER, "d": BRANCHES})
    return {"source": "written for this project: the story of a task, the step the story-row work asks and the branches drawn from",
            "m_all": rows}


def main():
    rows = pictures()
    save(MASTER / "work_pass_time_1.json", task_rows())
    save(MASTER / "work_pass_time_1_pattern.json",
         {"source": "written for this project: three-step picture stories that part into two branches after the first step",
          "m_all": [row for row, _ in rows]})
    write_kind_rows(ROWS_FILE, "The story works of scripts/language-works/pass_time.py: each kind is its controller on the work's\n"
                    "template; the three read the same task and story picture tables.", KINDS, ROWS)
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE)
    add_voices({row["g"][:-len(".ogg")]: spoken for row, spoken in rows})


if __name__ == "__main__":
    main()
