#!/usr/bin/env python3
"""The adjective sentence test: three-word sentences of the adjective work's rows (work_sentence_adjective_3_pattern)
with the state word asked. Writes its level rows and their kinds (Resources/ComprehensionTest/Rows/sentence_adjective.json:
a kind per screen, a row per level with its title), its level table, its levels and folder in the test catalogue, its
title voices and its question, result-cell and dialog templates. Every row a level names is checked before anything
is written."""
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Optional

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, SMALL_KANA, load, save  # noqa: E402
from work_rows import ref  # noqa: E402
from comprehension_templates import text_button, text_mesh, pictures_write_core  # noqa: E402
import comprehension_templates as templates  # noqa: E402
import sentence_templates  # noqa: E402
from sentence_templates import catalogue_row, cell_template, dialog_template, folder_row, header_voice_path, picture_sentence_button, sentence_button  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import test_titles  # noqa: E402

FAMILY = "sentence_adjective"
PREFIX = "SentenceAdjective"
LEVELS = MASTER / "comprehension_test_sentence_adjective_level.json"
SENTENCES = MASTER / "work_sentence_adjective_3_pattern.json"
HEAD = "// Written by scripts/comprehension-tests/sentence-adjective.py; edit the script, not this file.\n"

QUESTIONS = 5
ROWS_FILE = "sentence_adjective.json"


@dataclass(frozen=True)
class Title:
    """A title with its pinned header voice and what the voice says (□ is read しかく)."""
    text: str
    voice: int
    said: str


TITLE_BLANK_WORD = Title("<style=em>□</style> に  はいる\n<style=em>ようすの  ことば</style>を  えらんでね", 135,
                         "しかくに  はいる  ようすの  ことばを  えらんでね")
TITLE_SENTENCE = Title("<style=em>ようすの  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 136,
                       "ようすの  ことばが  ただしい  ぶんを  えらんでね")
TITLE_BLANK_KANA = Title("<style=em>□</style> に  はいる\n<style=em>ひらがな</style>を  えらんでね", 137,
                         "しかくに  はいる  ひらがなを  えらんでね")


@dataclass(frozen=True)
class Level:
    """A level (its controller's number): the choices shown (levels 1, 2, 3 and 5 always show two), the number of
    its record's result cell and setup data creator, its screen's kind and what it asks, its title (level 5's
    is the shared write core's) and, on the framed-blank screen, what the blank hides ("word": the adjective,
    "last_kana": its last kana)."""
    number: int
    choices: int
    cell: int
    creator: int
    kind: str
    asks: str
    title: Optional[Title] = None
    blank: Optional[str] = None


LEVELS_SHOWN = [
    Level(number=1, choices=2, cell=1, creator=1, kind="sentence_adjective_word", asks="the sentence with its state word framed; tap the word",
          title=TITLE_BLANK_WORD, blank="word"),
    Level(number=2, choices=2, cell=1, creator=1, kind="sentence_adjective_sentence", asks="the picture and a column of sentences; tap the right one",
          title=TITLE_SENTENCE),
    Level(number=3, choices=2, cell=5, creator=5, kind="sentence_adjective_kana", asks="the sentence with the state word's last kana framed; tap the kana",
          title=TITLE_BLANK_KANA, blank="last_kana"),
    Level(number=4, choices=3, cell=4, creator=4, kind="sentence_adjective_pair", asks="pictures each with a sentence; tap the one whose sentence is right",
          title=TITLE_SENTENCE),
    Level(number=5, choices=2, cell=5, creator=5, kind="sentence_adjective_write", asks="the sentence with the state word's last kana hidden; write it"),
]
BY_NUMBER = {level.number: level for level in LEVELS_SHOWN}
LEVEL_NUMBERS = tuple(BY_NUMBER)
CHOICES = {n: level.choices for n, level in BY_NUMBER.items()}
CELLS = {n: level.cell for n, level in BY_NUMBER.items()}
# The sentence tests' framed-blank screen runs both blank levels, drawn by the level's creator (what the blank hides).
BLANK_CONTROLLER = sentence_templates.BLANK_CONTROLLER
# The pictured sentences run the sentence tests' card screen, drawn by creator 4.
CARDS_LEVEL = 4
# The sentences for the picture run the sentence tests' column screen, drawn by creator 1.
COLUMN_LEVEL = 2
FOLDER_NAME = "ようすの  ことばの\nぶん  テスト"


def level_id(level):
    return f"{FAMILY}_{level}"


def fits(row, level):
    """Whether a level can ask the row: two different adjectives; for the kana levels different last kana, a kana
    that may be a blank, and (level 3) the adjective first or second."""
    right, wrong = row["a4"], row["h"]
    if not right or not wrong or right == wrong:
        return False
    if level in (3, 5):
        if right[-1] == wrong[-1] or right[-1] in SMALL_KANA or right[-1] == "ー":
            return False
    if level == 3 and row["a3"] not in (0, 1):
        return False
    return True


def level_rows(sentences):
    rows = []
    for level in LEVEL_NUMBERS:
        ids = [str(r["a"]) for r in sentences if fits(r, level)]
        # Level 4 shows several sentences per question: a test of five questions asks none twice.
        if len(ids) < QUESTIONS * (CHOICES[level] if level == 4 else 1):
            raise SystemExit(f"{SENTENCES.name}: level {level} has only {len(ids)} sentences it can ask")
        rows.append({"a": level_id(level), "b": CHOICES[level], "c": ids})
    return rows


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"{PREFIX}SetupDataCreator{number}", "m_masterTable": f"Master/{LEVELS.stem}",
                                                        "m_patternMasterTable": f"Master/{SENTENCES.stem}"}]}


def picture(position, scale, plate):
    """The question picture; its plate behind it is the alpha part, hidden for a picture with its own background."""
    children = []
    if plate:
        children.append({"name": "Plate", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.9, 1.9],
             "m_color": [0.96, 0.94, 0.9, 1], "m_sortingOrder": 3}, {"type": "SetAlphaComponent"}]})
    return {"name": "Picture", "position": position, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}],
            "children": children}


def word_label(name, blank):
    components = [text_mesh(8, [1.0, 1.5], 8)]
    if blank:
        components += [{"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"}]
    return {"name": name, "components": components}


def sentence_row(slots, blank):
    """One centred row of word labels with the square that frames the blank."""
    names = [f"Word{i + 1}" for i in range(slots)]
    square = {"name": "Square", "components": [{"type": "SentenceSquareSpriteRenderer", "m_spriteRenderer": ref("Sentence/Square/Plate", "SpriteRenderer"),
                                                "m_sizeOffset": 0.375}],
              "children": [{"name": "Plate", "components": [
                  {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.4, 1.9],
                   "m_color": [0.86, 0.97, 1, 1], "m_sortingOrder": 6}, {"type": "TweenFadeOutOneShot"}]}]}
    # Every slot may be the blank (the adjective stands anywhere), so each carries the blank's tweens.
    return names, {"name": "Sentence", "position": [0, -1.75, 0], "children": [word_label(n, blank) for n in names] + [square]}


def controller_template(level):
    name = f"{PREFIX}Controller{level}"
    shown = BY_NUMBER[level]
    number = shown.creator
    creator_ref = ref("SetupDataCreator", f"{PREFIX}SetupDataCreator{number}")
    if shown.blank:
        fields = {"type": BLANK_CONTROLLER, "m_drawer": creator_ref}
    elif level == CARDS_LEVEL:
        fields = {"type": sentence_templates.CARDS_CONTROLLER, "m_drawer": creator_ref}
    elif level == COLUMN_LEVEL:
        fields = {"type": sentence_templates.COLUMN_CONTROLLER, "m_drawer": creator_ref}
    else:
        fields = sentence_templates.write_fields(creator_ref)
    children = [creator(number)]
    if shown.blank:
        slots = 3 if shown.blank == "word" else 4
        names, sentence = sentence_row(slots, True)
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_wordTexts": [ref(f"Sentence/{n}", "TextMesh") for n in names],
                       "m_alignTexts": [ref(f"Sentence/{n}", "TextMesh") for n in names],
                       "m_squareSpriteRenderer": ref("Sentence/Square", "SentenceSquareSpriteRenderer"),
                       "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_alignTextLayoutSpacing": 0.375})
        children += [picture([0, 1.4, 0], 2.9, True), sentence,
                     {"name": "Choices", "position": [0, -3.75, 0], "children": [text_button([4.4, 1.6], 7)]}]
    elif level == 2:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        children += [picture([-5.2, -0.3, 0], 3.0, False),
                     {"name": "Choices", "position": [2.4, -0.3, 0], "children": [sentence_button([9.6, 1.9], 6)]}]
    elif level == 4:
        fields["m_choiceButtonSource"] = ref("Choices/Choice", "ChoiceButtonComponent")
        children.append({"name": "Choices", "position": [-0.8, -0.5, 0], "children": [picture_sentence_button([5.2, 7.2])]})
    else:
        core = pictures_write_core()
        core["children"][0] = {"name": "Picture", "position": [-5.4, 1.0, 0], "scale": [2.6, 2.6, 1],
                               "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"}]}
        core["children"][1]["position"] = [-5.4, -2.9, 0]
        children.append(core)
    return {"name": name, "components": [fields], "children": children}


# --- catalogue -------------------------------------------------------------------------------------------

def level_kind(level):
    cell = f"{PREFIX}ResultCell{level.cell}"
    kind = {"kind": level.kind, "comment": level.asks, "template": f"ComprehensionTest/Controller/{PREFIX}Controller{level.number}",
            "cellClass": cell, "cellTemplate": f"ComprehensionTest/ResultCell/{cell}", "dialogClass": f"{PREFIX}ResultDialog1"}
    if level.number == CARDS_LEVEL:
        kind["params"] = sentence_templates.cards_params()
    if level.number == COLUMN_LEVEL:
        kind["params"] = sentence_templates.column_params()
    return kind


def level_row(level):
    row = {"id": level_id(level.number), "name": f"{PREFIX}Controller{level.number}", "cell": f"{PREFIX}ResultCell{level.cell}",
           "questions": QUESTIONS, "kind": level.kind}
    if level.number == CARDS_LEVEL:
        row["params"] = {"tween_picture": False}
    if level.number == COLUMN_LEVEL:
        row["params"] = {"from_bottom": False}
    if level.title:
        row["title"] = test_titles.row_title(level.title.text, level.title.voice)
    return row


def level_catalogue_row(level):
    return catalogue_row(FAMILY, level, f"{PREFIX}Controller{level}", f"{PREFIX}ResultCell{CELLS[level]}", QUESTIONS)


def main():
    sentences = load(SENTENCES)["m_all"]
    levels = level_rows(sentences)
    save(LEVELS, {"source": "written for this project: the sentence ids and choice counts of the adjective sentence test's levels", "m_all": levels})

    work_rows.add_voices({header_voice_path(t.voice)[:-len(".ogg")]: t.said for t in (TITLE_BLANK_WORD, TITLE_SENTENCE, TITLE_BLANK_KANA)},
                         replace=False)

    files = [(f"Controller/{PREFIX}Controller{level}", controller_template(level)) for level in LEVEL_NUMBERS]
    files += [(f"ResultCell/{PREFIX}ResultCell{number}", cell_template(f"{PREFIX}ResultCell{number}", f"{PREFIX}ResultDialog1"))
              for number in sorted(set(CELLS.values()))]
    files.append((f"ResultDialog/{PREFIX}ResultDialog1", dialog_template(f"{PREFIX}ResultDialog1")))
    templates.write_family(HEAD, [level_catalogue_row(n) for n in LEVEL_NUMBERS], [folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVEL_NUMBERS])], files,
                           [level_kind(n) for n in LEVELS_SHOWN], [level_row(n) for n in LEVELS_SHOWN], ROWS_FILE,
                           "The adjective sentence test's levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
