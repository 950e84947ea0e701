#!/usr/bin/env python3
"""Writes the particle card, handwriting and line works: their kinds and rows in
Resources/Work/Rows/moji_particle_b.json, missions, catalogue rows, their place in the particle folder and
the title voices. The task and sentence tables they read are written by particle_a.py. Run again after
editing the lists below; rows of these works are replaced, everything else is kept. Then:

    scripts/language-works/particle_b.py
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, voice, write_kind_rows, write_work_rows  # noqa: E402
from particle_a import FAMILY  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_particle_b.json"
FOLDER = "particle"
FOLDER_TITLE = "ことばを\nつなごう"

TABLES_1 = {"tasks": "Master/work_particle_1", "patterns": "Master/work_particle_1_pattern"}
TABLES_2 = {"tasks": "Master/work_particle_2", "patterns": "Master/work_particle_2_pattern"}
TABLE_COMMENTS = {"tasks": "the task rows: the particles a task may ask", "patterns": "the sentences, by particle"}


CARD_TITLE = {"text": "<style=em>ただしい  ぶん</style>に  なるように\nひらがなを  <style=em>うごかしてね</style>",
              "voices": [voice(header_voice("ただしい  ぶんに  なるように  ひらがなを  うごかしてね", "work_header_2", ""))]}
WRITE_TITLE = {"text": "○ に  <style=em>はいる</style>  ひらがなは\n「{first}」「{second}」の  どちらかな？",
               "voices": [voice(header_voice("まるに  はいる  ひらがなは", "work_header_2", "")), "{first}", "{second}", voice(header_voice("の  どちらかな", "work_header_2", ""))]}
LINES_TITLE = {"text": "<style=em>え</style>にあう  <style=em>ぶん</style>を  <style=em>すべて</style>  せんで  つなげてね",
               "voices": [voice(header_voice("えに  あう  ぶんを  すべて  せんで  つなげてね", "work_header_2", ""))]}
LINE_TITLE = {"text": "<style=em>え</style>にあう  <style=em>ぶん</style>を  せんで  つなげてね", "voices": [voice(header_voice("えに  あう  ぶんを  せんで  つなげてね", "work_header_2", ""))]}

KINDS = [
    {"kind": "ParticleCards",
     "comment": "Pictures and their sentence as character icons, the particle an empty box; the right one of two cards dragged in.",
     "template": "Work/ParticleCards/{sentence}",
     "params": {
         "family": FAMILY,
         "sentence": {"type": "choice", "choices": ["two_rows", "grid"],
                      "comment": "the screen: two rows under one picture (a tap reads the sentence), the blank ending the upper row; or "
                                 "one grid broken where the sentence breaks, under a row of one or two pictures"},
         "stops_title": {"type": "bool", "comment": "the landing card stops the title's speech"},
     },
     "tables": TABLE_COMMENTS},
    {"kind": "ParticleHandwriting",
     "comment": "Pictures and their sentence with one kana as a circle; that kana written by hand, told apart from one wrong kana. Family 1 "
                "hides its particle in a two-line sentence against the row's wrong particle; family 2 one kana of its particle in a "
                "one-line sentence against a wrong particle of one kana that is neither.",
     "template": "Work/ParticleHandwriting/{pictures}",
     "params": {
         "family": FAMILY,
         "pictures": {"type": "choice", "choices": ["one", "row"],
                      "comment": "the screen: one picture (a tap reads the sentence), or a row of one or two"},
     },
     "tables": TABLE_COMMENTS, "title": {"values": ["first", "second"]}},
    {"kind": "ParticleConnect",
     "comment": "Pictures joined to sentences of one-kana particles by lines.",
     "template": "Work/ParticleConnect/lines_{lines}",
     "params": {
         "lines": {"type": "int", "min": 1, "max": 2,
                   "comment": "the right lines that end the task: 1, one picture against its sentence and the same with the wrong "
                              "particle; 2, two pictures of two sentences with one particle against those sentences in another order"},
     },
     "tables": TABLE_COMMENTS},
]
ROWS = [
    {"id": "particle_1_1", "name": "Particle1Controller", "kind": "ParticleCards",
     "params": {"family": 1, "sentence": "two_rows", "stops_title": False}, "tables": TABLES_1, "title": CARD_TITLE},
    {"id": "particle_11_1", "name": "Particle11Controller", "kind": "ParticleCards",
     "params": {"family": 2, "sentence": "grid", "stops_title": True}, "tables": TABLES_2, "title": CARD_TITLE},
    {"id": "particle_5_1", "name": "Particle5Controller", "kind": "ParticleHandwriting",
     "params": {"family": 1, "pictures": "one"}, "tables": TABLES_1, "title": WRITE_TITLE},
    {"id": "particle_15_1", "name": "Particle15Controller", "kind": "ParticleHandwriting",
     "params": {"family": 2, "pictures": "row"}, "tables": TABLES_2, "title": WRITE_TITLE},
    {"id": "particle_3_1", "name": "Particle3Controller", "kind": "ParticleConnect", "params": {"lines": 2}, "tables": TABLES_1, "title": LINES_TITLE},
    {"id": "particle_4_1", "name": "Particle4Controller", "kind": "ParticleConnect", "params": {"lines": 1}, "tables": TABLES_1, "title": LINE_TITLE},
]
# (work id, pattern id, template, title, description, title voice number (None: numbered by the library), level)
WORKS = [
    Work("particle_1", "particle_1_1", None, "ぶんに  ひらがなを\nいれよう",
     "えに  あう  ぶんに  なるように  ひらがなの  カードを  うごかして  いれよう", None, 2),
    Work("particle_11", "particle_11_1", None, "ぶんに  ことばを\nいれよう",
     "えを  みて  ただしい  ぶんに  なる  ことばの  カードを  うごかして  いれよう", None, 3),
    Work("particle_5", "particle_5_1", None, "ぶんの  ひらがなを\nかこう",
     "えを  みて  まるに  はいる  ひらがなを  かいてみよう", None, 2),
    Work("particle_15", "particle_15_1", None, "ぶんの  もじを\nかこう",
     "ふたつの  ひらがなの  うち  まるに  はいる  ほうを  かいてみよう", None, 3),
    Work("particle_3", "particle_3_1", None, "えと  ぶんを\nつなごう",
     "ふたつの  えを  それぞれ  あう  ぶんと  せんで  つなごう", None, 2),
    Work("particle_4", "particle_4_1", None, "えに  あう\nぶんを  つなごう",
     "えに  あう  ただしい  ぶんを  えらんで  せんで  つなごう", None, 2),
]


def main():
    write_kind_rows(ROWS_FILE, "The particle card, handwriting and line works of scripts/language-works/particle_b.py, each pair on one kind\n"
                    "whose template is its row's screen; the task and sentence tables are particle_a.py's.", KINDS, ROWS)
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
