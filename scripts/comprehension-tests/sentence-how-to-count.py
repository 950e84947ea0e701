#!/usr/bin/env python3
"""The counter-word sentence test: sentences that count something (the counter sentences of
work_sentence_how_to_count_1_pattern, read with how_to_count_type_number). Writes its level table, its levels and
folder in the test catalogue, its title voices and its question, result-cell and dialog templates. Every row is
checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, load, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import Title  # noqa: E402
import test_titles as titles  # noqa: E402
import sentence_choice_templates as pieces  # noqa: E402
import sentence_templates  # noqa: E402

FAMILY = "sentence_how_to_count"
SENTENCE_TABLE = "work_sentence_how_to_count_1_pattern"
READING_TABLE = "how_to_count_type_number"
LEVEL_TABLE = "comprehension_test_sentence_how_to_count_level"
HEAD = "// Written by scripts/comprehension-tests/sentence-how-to-count.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5


@dataclass(frozen=True)
class Level:
    """A level: its choices (level 5 always offers two characters), its result cell and creator (levels 1 and 2 share
    their question record), its screen's kind and what the screen asks, and the title of a choice level."""
    choices: int
    cell: int
    creator: int
    kind: str
    says: str
    title: Title = None  # □ is read しかく


SLOT_TITLE = Title("<style=em>□</style> に  はいる  <style=em>かぞえかたの  ことば</style>を  えらんでね", 140)
SENTENCE_TITLE = Title("<style=em>かぞえかたの  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 141)
LEVELS = {1: Level(choices=3, cell=1, creator=1, kind="sentence_how_to_count_slot",
                   says="the picture and its sentence with the counted word framed; pick the word for it", title=SLOT_TITLE),
          2: Level(choices=3, cell=1, creator=1, kind="sentence_how_to_count_sentence",
                   says="the picture and a column of sentences, one per counter; pick the one that counts right", title=SENTENCE_TITLE),
          4: Level(choices=3, cell=4, creator=4, kind="sentence_how_to_count_true_pair",
                   says="pictures each with its sentence; pick the one whose sentence counts right", title=SENTENCE_TITLE),
          5: Level(choices=2, cell=5, creator=5, kind="sentence_how_to_count_write",
                   says="the picture and its sentence; write a character of the counted word (the shared write core's title)")}
# Counters with an existence verb (いる for living things, ある for objects); NONE 0 and 回 11 have none.
VERB_COUNTERS = set(range(1, 11))
SMALL = work_rows.SMALL_KANA
DIALOG = "SentenceHowToCountResultDialog1"
FOLDER_NAME = "かぞえかたの  ぶん\nテスト"
ROWS_FILE = "sentence_how_to_count.json"
# The shared screens a level plays, with the family's creator as their source (level 4's as its drawer).
SCREENS = {1: "SentenceGapController", 2: "SentenceChoiceController", 4: sentence_templates.CARDS_CONTROLLER, 5: "WriteWordController"}

INK = pieces.INK
ref = work_rows.ref


def level_id(level):
    return f"{FAMILY}_test_{level}"


# --- rows ------------------------------------------------------------------------------------------------

def hidden_character(right, wrong):
    """The first place where neither reading has a small kana and the two differ, within both."""
    for i in range(min(len(right), len(wrong))):
        if right[i] in SMALL or wrong[i] in SMALL:
            continue
        if right[i] != wrong[i]:
            return i
    return None


def check(sentences, readings, levels):
    reading = {(r["a"], r["b"]): r for r in readings}
    ids = {s["a"] for s in sentences}
    for s in sentences:
        where = f"sentence-how-to-count: {SENTENCE_TABLE} row {s['a']}"
        counters = [s["g"]] + s["h"]
        if not s["h"]:
            raise SystemExit(f"{where}: no wrong counter")
        if s["g"] in s["h"]:
            raise SystemExit(f"{where}: its own counter is listed as wrong")
        for c in counters:
            if c not in VERB_COUNTERS or (c, s["f"]) not in reading:
                raise SystemExit(f"{where}: counter {c} has no existence verb or no reading of {s['f']}")
        right = reading[(s["g"], s["f"])]["a2"]
        if not any(hidden_character(right, reading[(c, s["f"])]["a2"]) is not None for c in s["h"]):
            raise SystemExit(f"{where}: no wrong reading leaves a character to write")
    for level in levels:
        if len(level["c"]) < QUESTIONS or any(int(p) not in ids for p in level["c"]):
            raise SystemExit(f"sentence-how-to-count: {LEVEL_TABLE} row {level['a']}: too few patterns for {QUESTIONS} questions, or one without row")
        for p in level["c"]:
            s = next(x for x in sentences if x["a"] == int(p))
            if len(set(s["h"])) < level["b"] - 1:
                raise SystemExit(f"sentence-how-to-count: {LEVEL_TABLE} row {level['a']}: pattern {p} has too few wrong counters")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", f"SentenceHowToCountController{level}", f"SentenceHowToCountResultCell{LEVELS[level].cell}",
                                   QUESTIONS, f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "moji")


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"SentenceHowToCountSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_patternMasterTable": f"Master/{SENTENCE_TABLE}"}]}


def sentence_row():
    """The subject, the counted word's slot in its square and the verb, laid out in one row."""
    def label(name, extra=()):
        return {"name": name, "components": templates.text(8, INK, [8.0, 1.6], 8, list(extra))}
    square = {"name": "Square", "components": [{"type": "SentenceSquareSpriteRenderer", "m_spriteRenderer": ref("Sentence/Square/Plate", "SpriteRenderer"),
                                                "m_sizeOffset": 0.375}],
              "children": [{"name": "Plate", "components": [
                  {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.4, 1.9], "m_color": [0.86, 0.97, 1, 1],
                   "m_sortingOrder": 2}, {"type": "TweenFadeOutOneShot"}]}]}
    return {"name": "Sentence", "position": [0, -1.7, 0],
            "children": [label("Subject"), label("HowToCount", [{"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"}]), label("Verb"), square]}


def controller_template(level):
    name = f"SentenceHowToCountController{level}"
    number = LEVELS[level].creator
    root = {"name": name, "components": [], "children": [creator(number)]}
    creator_field = "m_drawer" if level == 4 else "m_setupDataCreator"
    fields = {"type": SCREENS[level], creator_field: ref("SetupDataCreator", f"SentenceHowToCountSetupDataCreator{number}")}
    if level == 1:
        # The sentence's parts in the order the creator gives them.
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"),
                       "m_partTexts": [ref("Sentence/Subject", "TextMesh"), ref("Sentence/HowToCount", "TextMesh"), ref("Sentence/Verb", "TextMesh")],
                       "m_alignTexts": [ref("Sentence/Subject", "TextMesh"), ref("Sentence/HowToCount", "TextMesh"), ref("Sentence/Verb", "TextMesh")],
                       "m_squareSpriteRenderer": ref("Sentence/Square", "SentenceSquareSpriteRenderer"),
                       "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_alignTextLayoutSpacing": 0.375})
        root["children"] += [pieces.picture(0, 1.5, 2.6), sentence_row(), templates.row("Choices", [0, -3.9, 0], pieces.text_button([4.0, 1.5], 7))]
    elif level == 2:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        root["children"] += [templates.named_picture("Picture", [-4.9, -0.3, 0], 3.4), templates.row("Choices", [3.4, -0.6, 0], pieces.text_button([9.4, 1.7], 5.5, True, True))]
    elif level == 4:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        root["children"] += [templates.row("Choices", [-0.7, -0.6, 0], pieces.picture_button())]
    else:
        core = templates.picture_write_core(name)
        # The write core's sheet and buttons, the picture and the two-line sentence with its ○.
        core["components"] = core["components"][1:]
        for child in core["children"]:
            if child["name"] == "Sentence":
                child["position"] = [-5.6, -3.0, 0]
                child["components"][0] = templates.text_mesh(6, [7.2, 2.6], 12)
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_spriteRenderers": [ref("Core/Picture", "SpriteRenderer")],
                       "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")})
        root["children"].append(core)
    root["components"].append(fields)
    return root


# --- level rows ------------------------------------------------------------------------------------------

def level_kind(level):
    cell = f"SentenceHowToCountResultCell{LEVELS[level].cell}"
    kind = {"kind": LEVELS[level].kind, "comment": LEVELS[level].says, "template": f"ComprehensionTest/Controller/SentenceHowToCountController{level}",
            "cellClass": cell, "cellTemplate": f"ComprehensionTest/ResultCell/{cell}", "dialogClass": DIALOG}
    if SCREENS[level] == sentence_templates.CARDS_CONTROLLER:
        kind["params"] = sentence_templates.cards_params()
    return kind


def level_row(level):
    row = {"id": level_id(level), "name": f"SentenceHowToCountController{level}", "cell": f"SentenceHowToCountResultCell{LEVELS[level].cell}",
           "questions": QUESTIONS, "kind": LEVELS[level].kind}
    if LEVELS[level].title:
        row["title"] = titles.row_title(LEVELS[level].title.shown, LEVELS[level].title.voice)
    return row


def main():
    sentences = load(MASTER / f"{SENTENCE_TABLE}.json")["m_all"]
    readings = load(MASTER / f"{READING_TABLE}.json")["m_all"]
    ids = [str(s["a"]) for s in sentences]
    levels = [{"a": level_id(n), "b": LEVELS[n].choices, "c": ids} for n in LEVELS]
    check(sentences, readings, levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and pattern ids of each counter-word sentence level",
                                          "m_all": levels})

    work_rows.add_voices({titles.header_voice_path(t.voice)[:-len(".ogg")]: pieces.title_voice_text(t.shown) for t in {level.title for level in LEVELS.values() if level.title}})

    files = [(f"Controller/SentenceHowToCountController{level}", controller_template(level)) for level in LEVELS]
    files += [(f"ResultCell/SentenceHowToCountResultCell{number}", pieces.cell_template(f"SentenceHowToCountResultCell{number}", DIALOG))
              for number in sorted({level.cell for level in LEVELS.values()})]
    files.append((f"ResultDialog/{DIALOG}", pieces.dialog_template(DIALOG)))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                           ROWS_FILE, "The counter-word sentence test's levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
