#!/usr/bin/env python3
"""The sentence and picture test: the short sentences of the verb work's rows (work_verb_pattern) matched with their
pictures. Writes its level rows and their kinds (Resources/ComprehensionTest/Rows/sentence_basic.json: a kind per
screen, a row per level with its title), its level table, its levels and folder in the test catalogue, its title
voices and its question, result-cell and dialog templates. Every row a level names is checked before anything is
written."""
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
import comprehension_templates as ct  # noqa: E402
from work_rows import MASTER, load, save  # noqa: E402
from work_rows import ref  # noqa: E402
from comprehension_templates import answer_marks, text_mesh  # noqa: E402
from sentence_templates import CARDS_CONTROLLER, COLUMN_CONTROLLER, cards_params, column_params, catalogue_row, cell_template, dialog_template, folder_row, header_voice_path, picture_sentence_button, sentence_button  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import test_titles  # noqa: E402

FAMILY = "sentence_basic"
PREFIX = "SentenceBasic"
LEVELS = MASTER / "comprehension_test_sentence_basic_level.json"
VERBS = MASTER / "work_verb_pattern.json"
HEAD = "// Written by scripts/comprehension-tests/sentence-basic.py; edit the script, not this file.\n"

QUESTIONS = 5
ROWS_FILE = "sentence_basic.json"


@dataclass(frozen=True)
class Title:
    """A title with its pinned header voice and what the voice says (a particle は is said わ)."""
    text: str
    voice: int
    said: str


@dataclass(frozen=True)
class Level:
    """A level (its controller's number): the choices shown (a verb row offers two wrong sentences), its
    screen's kind and what it asks, and its titles by case ("" when it has one)."""
    number: int
    choices: int
    kind: str
    asks: str
    titles: dict = field(default_factory=dict)


LEVELS_SHOWN = [
    Level(1, 3, "sentence_basic_picture", "a sentence; tap its picture", {
        "two": Title("<style=em>ぶん</style>に  あう  えは  <style=em>どちら</style>  かな", 145, "ぶんに  あう  えわ  どちら  かな"),
        "many": Title("<style=em>ぶん</style>に  あう  えは  <style=em>どれ</style>かな", 146, "ぶんに  あう  えわ  どれかな")}),
    Level(2, 3, "sentence_basic_sentence", "a picture; tap its sentence",
          {"": Title("えに  あう  <style=em>ぶん</style>を  えらんでね", 147, "えに  あう  ぶんを  えらんでね")}),
    Level(5, 2, "sentence_basic_pair", "pictures each with a sentence; tap the one whose sentence is its own",
          {"": Title("えと  ぶんの  <style=em>くみあわせ</style>が\n<style=em>ただしい</style>  ものを  えらんでね", 132,
                     "えと  ぶんの  くみあわせが  ただしい  ものを  えらんでね")}),
]
LEVEL_NUMBERS = tuple(level.number for level in LEVELS_SHOWN)
CHOICES = {level.number: level.choices for level in LEVELS_SHOWN}
FOLDER_NAME = "ぶんと  え\nテスト"


def level_id(level):
    return f"{FAMILY}_{level}"


def sentence(row):
    return row["b"] + row["c"]


def asked_rows(verbs):
    """The rows a question can ask: wrong sentences that exist and read otherwise than the row's own."""
    ids = {v["a"]: v for v in verbs}
    rows = []
    for verb in verbs:
        wrong = verb["h"]
        if not wrong:
            continue
        for i in wrong:
            if i not in ids:
                raise SystemExit(f"{VERBS.name}: {verb['a']}: wrong verb {i} is not in the table")
            if sentence(ids[i]) == sentence(verb):
                raise SystemExit(f"{VERBS.name}: {verb['a']}: wrong verb {i} reads the same sentence")
        rows.append(verb)
    return rows


def level_rows(verbs):
    ids = [str(r["a"]) for r in asked_rows(verbs)]
    rows = []
    for level in LEVEL_NUMBERS:
        # Level 5 shows several rows per question: a test of five questions asks none twice.
        if len(ids) < QUESTIONS * (CHOICES[level] if level == 5 else 1):
            raise SystemExit(f"{VERBS.name}: level {level} has only {len(ids)} sentences it can ask")
        rows.append({"a": level_id(level), "b": CHOICES[level], "c": ids})
    return rows


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"{PREFIX}SetupDataCreator{number}", "m_masterTable": f"Master/{LEVELS.stem}"}]}


def picture_button(size):
    """A picture on a plate; the plate takes a light colour of its own and hides for a picture with its own background."""
    w, h = size
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}],
            "children": [
                {"name": "Plate", "components": [
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 8},
                    {"type": "SetColorComponent"}, {"type": "SetAlphaComponent"}]},
                {"name": "Picture", "scale": [2.9, 2.9, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]},
            ] + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


def controller_template(level):
    name = f"{PREFIX}Controller{level}"
    number = 5 if level == 5 else 1
    creator_ref = ref("SetupDataCreator", f"{PREFIX}SetupDataCreator{number}")
    # The pictured sentences run the sentence tests' card screen, drawn by creator 5.
    # The sentences for the picture run their column screen, drawn by creator 1.
    if level == 5:
        fields = {"type": CARDS_CONTROLLER, "m_drawer": creator_ref}
    elif level == 2:
        fields = {"type": COLUMN_CONTROLLER, "m_drawer": creator_ref}
    else:
        fields = {"type": name, "m_setupDataCreator": creator_ref}
    children = [creator(number)]
    if level == 1:
        fields.update({"m_sentenceText": ref("Sentence", "TextMesh"), "m_underlineSpriteRenderer": ref("Underline", "SentenceUnderlineSpriteRenderer"),
                       "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 5.4})
        children += [{"name": "Choices", "position": [-0.6, 0.9, 0], "children": [picture_button([5.0, 5.0])]},
                     {"name": "Sentence", "position": [-0.6, -2.9, 0],
                      "components": [text_mesh(8, [12, 1.5], 12), {"type": "SetColorComponent"}, {"type": "CharTweenerJump"}]},
                     {"name": "Underline", "position": [-0.6, -3.55, 0],
                      "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/white", "m_drawMode": "Sliced", "m_size": [4, 0.35], "m_sortingOrder": 4},
                                     {"type": "SentenceUnderlineSpriteRenderer"}]}]
    elif level == 2:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        children += [{"name": "Picture", "position": [-4.9, 0.0, 0], "scale": [4.0, 4.0, 1],
                      "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]},
                     {"name": "Choices", "position": [3.0, -2.6, 0], "children": [sentence_button([8.4, 1.8], 6.5)]}]
    else:
        fields["m_choiceButtonSource"] = ref("Choices/Choice", "ChoiceButtonComponent")
        children.append({"name": "Choices", "position": [-0.6, -0.5, 0], "children": [picture_sentence_button([5.6, 7.2], picture_tween=True)]})
    return {"name": name, "components": [fields], "children": children}


# --- catalogue -------------------------------------------------------------------------------------------

def level_kind(level):
    out = {"kind": level.kind, "comment": level.asks, "template": f"ComprehensionTest/Controller/{PREFIX}Controller{level.number}",
           "cellClass": f"{PREFIX}ResultCell{level.number}", "cellTemplate": f"ComprehensionTest/ResultCell/{PREFIX}ResultCell{level.number}",
           "dialogClass": f"{PREFIX}ResultDialog1"}
    if "" not in level.titles:
        out["title"] = {"cases": list(level.titles)}
    if level.number == 5:
        out["params"] = cards_params()
    if level.number == 2:
        out["params"] = column_params()
    return out


def level_row(level):
    given = {case: test_titles.row_title(t.text, t.voice) for case, t in level.titles.items()}
    row = {"id": level_id(level.number), "name": f"{PREFIX}Controller{level.number}", "cell": f"{PREFIX}ResultCell{level.number}",
           "questions": QUESTIONS, "kind": level.kind}
    if level.number == 5:
        # Only the picture of the tapped card hops or shakes.
        row["params"] = {"tween_picture": True}
    if level.number == 2:
        # The sentences stack up from the bottom one.
        row["params"] = {"from_bottom": True}
    row["title"] = given.get("", given)
    return row


def level_catalogue_row(level):
    return catalogue_row(FAMILY, level, f"{PREFIX}Controller{level}", f"{PREFIX}ResultCell{level}", QUESTIONS)


def main():
    verbs = load(VERBS)["m_all"]
    levels = level_rows(verbs)
    save(LEVELS, {"source": "written for this project: the verb ids and choice counts of the sentence and picture test's levels", "m_all": levels})

    work_rows.add_voices({header_voice_path(t.voice)[:-len(".ogg")]: t.said for level in LEVELS_SHOWN for t in level.titles.values()}, replace=False)

    files = []
    for level in LEVEL_NUMBERS:
        files.append((f"Controller/{PREFIX}Controller{level}", controller_template(level)))
        files.append((f"ResultCell/{PREFIX}ResultCell{level}", cell_template(f"{PREFIX}ResultCell{level}", f"{PREFIX}ResultDialog1")))
    files.append((f"ResultDialog/{PREFIX}ResultDialog1", dialog_template(f"{PREFIX}ResultDialog1")))
    ct.write_family(HEAD, [level_catalogue_row(n) for n in LEVEL_NUMBERS], [folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVEL_NUMBERS])], files,
                    [level_kind(n) for n in LEVELS_SHOWN], [level_row(n) for n in LEVELS_SHOWN], ROWS_FILE,
                    "The sentence and picture test's levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
