#!/usr/bin/env python3
"""Writes the kinds of the kana cores that works of several families drive (Resources/Work/Rows/
moji_kana_cores.json): kinds without rows of their own, each with its template, its class and the
default title every driver shows (KanaCoreTitle), by the script of the task's kana where it differs.
Run again after editing the list below.

    scripts/kana-works/cores.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, title, write_kind_rows  # noqa: E402

ROWS_FILE = "moji_kana_cores.json"
COMMENT = ("The kana cores that works of several families drive: kinds without rows of their own, whose default\n"
           "titles every driver shows (KanaCoreTitle), by the script of the task's kana.")


def by_script(hiragana, katakana):
    """A title by the script of the task's kana; each a (text, voice) whose text says ひらがな."""
    (text, hiragana_voice), katakana_voice = hiragana, katakana
    return {"cases": ["hiragana", "katakana"],
            "default": {"hiragana": title(text, hiragana_voice), "katakana": title(text.replace("ひらがな", "カタカナ"), katakana_voice)}}


def kind(name, comment, template, title_):
    return {"kind": name, "comment": comment, "template": template, "title": title_}


KINDS = [
    kind("CharacterFillCore", "Cards of the name's kana slid onto the gaps under a picture.", "Work/Common/CharacterFillCore/CharacterFillCore",
         by_script(("ひらがなを  うごかして  <style=em>なまえ</style>を  つくってね", header_voice("ひらがなを  うごかして  なまえを  つくってね", "work_header")), header_voice("カタカナを  うごかして  なまえを  つくってね", "work_header"))),
    kind("DragCharacterCore", "A picture and its name with one gap; the right or a wrong kana card dragged onto it.",
         "Work/Common/DragCharacterCore/DragCharacterCore",
         by_script(("なまえに  あう  ひらがなを  <style=em>うごかしてね</style>", header_voice("なまえに  あう  ひらがなを  うごかしてね", "work_header")), header_voice("なまえに  あう  カタカナを  うごかしてね", "work_header"))),
    kind("FillCharacterCore", "The kana of the circle chosen among buttons.", "Work/Common/FillCharacterCore/FillCharacterCore",
         by_script(("○ に  <style=em>はいる</style>  ひらがなを  えらんでね", header_voice("まるに  はいる  ひらがなを  えらんでね")), header_voice("まるに  はいる  カタカナを  えらんでね"))),
    kind("CharacterIncorrectCore1", "The kana drawn mirrored chosen among kana.", "Work/Common/CharacterIncorrectCore/CharacterIncorrectCore1",
         by_script(("<style=em>まちがっている  ひらがな</style>を  えらんでね", header_voice("まちがっている  ひらがなを  えらんでね", take=2)), header_voice("まちがっている  カタカナを  えらんでね"))),
    kind("CharacterIncorrectCore2", "The mirrored kana found in two pictures' names.", "Work/Common/CharacterIncorrectCore/CharacterIncorrectCore2",
         by_script(("<style=em>まちがっている  ひらがな</style>を  みつけて  えらんでね", header_voice("まちがっている  ひらがなを  みつけて  えらんでね")), header_voice("まちがっている  カタカナを  みつけて  えらんでね"))),
    kind("DrawCharacterFillCore", "The kana of the circle in a picture's name written by hand.", "Work/Common/DrawCharacterFillCore/DrawCharacterFillCore",
         by_script(("○ に  <style=em>はいる</style>  ひらがなを  かいてね", header_voice("まるに  はいる  ひらがなを  かいてね", "work_header")), header_voice("まるに  はいる  カタカナを  かいてね", "work_header"))),
    kind("Sentence1Core", "A sentence with one wrong kana, tapped.", "Work/Common/SentenceCore/Sentence1Core",
         {"default": title("<style=em>まちがっている  ひらがな</style>を  えらんでね", header_voice("まちがっている  ひらがなを  えらんでね"))}),
    kind("Sentence2Core", "A sentence's circle written by hand, one of two kana ({first} and {second}: the kana and their voices).",
         "Work/Common/SentenceCore/Sentence2Core",
         {"values": ["first", "second"],
          "default": title("○ に  <style=em>はいる</style>  ひらがなは\n「{first}」「{second}」の  どちらかな？", header_voice("まるに  はいる  ひらがなは"), "{first}", "{second}",
                           header_voice("の  どちらかな"))}),
    kind("DrawCharacterOrder", "The canvas's stroke-order lesson of a character ({character}: the character and its voice), traced over its model.",
         "Work/Common/DrawCharacter/DrawCharacter",
         {"values": ["character"],
          "default": title("おてほんを  みながら  「{character|em}」を  なぞってみよう", header_voice("おてほんを  みながら", "work_header"), "{character}",
                           header_voice("を  なぞってみよう", "work_header"))}),
    kind("DragConnectCharacterCore", "Two pictures and two names joined by a line drawn from dot to dot; the long vowel work drives it.",
         "Work/Common/DragConnectCharacterCore/DragConnectCharacterCore",
         {"default": title("ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね", header_voice("ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね", "work_header"))}),
]


def main():
    write_kind_rows(ROWS_FILE, COMMENT, KINDS, [])


if __name__ == "__main__":
    main()
