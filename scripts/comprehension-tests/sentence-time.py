#!/usr/bin/env python3
"""The time-word sentence test: sentences with a time word (work_sentence_time_1_pattern), each with the row it
names as its incorrect row. Writes its level table, its levels and folder in the test catalogue, its title voices
and its question, result-cell and dialog templates. Every row is checked before anything is written."""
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

FAMILY = "sentence_time"
SENTENCE_TABLE = "work_sentence_time_1_pattern"
LEVEL_TABLE = "comprehension_test_sentence_time_level"
HEAD = "// Written by scripts/comprehension-tests/sentence-time.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
TIME_WORDS = {"ASHITA": "あした", "IMAKARA": "いまから", "KONOATO": "このあと", "IMA": "いま", "SAKKI": "さっき", "KINOU": "きのう"}
SMALL = work_rows.SMALL_KANA
DIALOG = "SentenceTimeResultDialog1"
FOLDER_NAME = "じかんの  ことばの\nぶん  テスト"
ROWS_FILE = "sentence_time.json"

ref = work_rows.ref
INK = pieces.INK


@dataclass(frozen=True)
class Level:
    """A level: the controller class at its template's root, whether the time word (not the verb) is asked, its cell
    and the title of a choice level (□ is read しかく)."""
    controller: str
    cell: int
    ask_time: bool = False
    title: Title = None


LEVELS = {1: Level(controller="SentenceGapController", cell=1,
                   title=Title("<style=em>□</style> に  はいる  <style=em>うごきの  ことば</style>を  えらんでね", 130)),
          2: Level(controller="SentenceChoiceController", cell=1,
                   title=Title("<style=em>うごきの  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 131)),
          5: Level(controller="WriteWordController", cell=5),
          6: Level(controller="SentenceGapController", ask_time=True, cell=6,
                   title=Title("<style=em>□</style> に  はいる  <style=em>じかんの  ことば</style>を  えらんでね", 142)),
          7: Level(controller="SentenceChoiceController", ask_time=True, cell=6,
                   title=Title("<style=em>じかん  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 143))}
# What each screen asks, by its controller class.
SAYS = {"SentenceGapController": "the picture and its sentence with the {part} framed and open; pick the word for it",
        "SentenceChoiceController": "the picture and two sentences differing in the red {part}; pick the right one",
        "WriteWordController": "the picture and its sentence; write a character of the time word (the shared write core's title)"}
# The row param of the choice screens: the time word is asked, not the verb.
ASK_TIME = {"ask_time": {"type": "bool", "default": False}}


def level_id(level):
    return f"{FAMILY}_test_{level}"


def cell_name(level):
    return f"SentenceTimeResultCell{LEVELS[level].cell}"


# --- rows ------------------------------------------------------------------------------------------------

def hide_indexes(right, wrong):
    return [i for i in range(min(len(right), len(wrong))) if right[i] not in SMALL and wrong[i] not in SMALL and right[i] != wrong[i]]


def check(sentences, levels):
    by_id = {s["a"]: s for s in sentences}
    for s in sentences:
        where = f"sentence-time: {SENTENCE_TABLE} row {s['a']}"
        wrong = by_id.get(s["h"])
        if s["d"] not in TIME_WORDS or wrong is None or wrong is s or wrong["g"] == s["g"] or wrong["d"] == s["d"]:
            raise SystemExit(f"{where}: no time word, or an incorrect row that is missing or shares its verb or time word")
        if not hide_indexes(TIME_WORDS[s["d"]], TIME_WORDS[wrong["d"]]):
            raise SystemExit(f"{where}: its time word against its incorrect row's leaves no character to write")
    for level in levels:
        if len(level["b"]) < QUESTIONS:
            raise SystemExit(f"sentence-time: {LEVEL_TABLE} row {level['a']}: too few patterns for {QUESTIONS} questions")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", f"SentenceTimeController{level}", cell_name(level), QUESTIONS, f"レベル {level}",
                                   columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "moji")


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"SentenceTimeSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_patternMasterTable": f"Master/{SENTENCE_TABLE}"}]}


def sentence_row():
    """The time word, subject, target and verb, laid out in one row; the square frames the asked one."""
    def label(name, extra=()):
        return {"name": name, "components": templates.text(6, INK, [6.0, 1.4], 8, list(extra))}
    asked = [{"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"}]
    square = {"name": "Square", "components": [{"type": "SentenceSquareSpriteRenderer", "m_spriteRenderer": ref("Sentence/Square/Plate", "SpriteRenderer"),
                                                "m_sizeOffset": 0.375}],
              "children": [{"name": "Plate", "components": [
                  {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.4, 1.6], "m_color": [0.86, 0.97, 1, 1],
                   "m_sortingOrder": 2}, {"type": "TweenFadeOutOneShot"}]}]}
    return {"name": "Sentence", "position": [-0.4, -1.7, 0],
            "children": [label("Time", asked), label("Subject"), label("Target"), label("Verb", asked), square]}


def controller_template(level):
    name = f"SentenceTimeController{level}"
    cls = LEVELS[level].controller
    number = 5 if level == 5 else 1
    root = {"name": name, "components": [], "children": [creator(number)]}
    fields = {"type": cls, "m_setupDataCreator": ref("SetupDataCreator", f"SentenceTimeSetupDataCreator{number}")}
    if cls == "SentenceGapController":
        # The sentence's parts in the order the creator gives them.
        parts = ["Time", "Subject", "Target", "Verb"]
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_partTexts": [ref(f"Sentence/{p}", "TextMesh") for p in parts],
                       "m_alignTexts": [ref(f"Sentence/{p}", "TextMesh") for p in parts],
                       "m_squareSpriteRenderer": ref("Sentence/Square", "SentenceSquareSpriteRenderer"),
                       "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_alignTextLayoutSpacing": 0.5})
        root["children"] += [pieces.picture(-0.4, 1.5, 2.6), sentence_row(), templates.row("Choices", [-0.4, -3.9, 0], pieces.text_button([5.0, 1.5], 6.5))]
    elif cls == "SentenceChoiceController":
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        root["children"] += [templates.named_picture("Picture", [-6.5, -0.3, 0], 2.6),
                             templates.row("Choices", [2.2, -0.5, 0], pieces.text_button([11.4, 1.9], 4.6, True, True))]
    else:
        core = templates.picture_write_core(name)
        # The write core's sheet and buttons, the picture and the two-line sentence with its ○.
        core["components"] = core["components"][1:]
        for child in core["children"]:
            if child["name"] == "Sentence":
                child["position"] = [-5.6, -3.0, 0]
                child["components"][0] = templates.text_mesh(5.5, [7.6, 2.6], 12)
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_spriteRenderers": [ref("Core/Picture", "SpriteRenderer")],
                       "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")})
        root["children"].append(core)
    root["components"].append(fields)
    return root


def cell_template(number):
    cell = pieces.cell_template(f"SentenceTimeResultCell{number}", DIALOG)
    if number != 5:
        cell["components"][2]["type"] = "SentenceTimeChoiceResultCell"
        cell["components"][2]["m_markTime"] = number == 6
    return cell


# --- level rows ------------------------------------------------------------------------------------------

def kind_name(level):
    cls = LEVELS[level].controller
    if cls == "WriteWordController":
        return f"{FAMILY}_write"
    return f"{FAMILY}_{'time' if LEVELS[level].ask_time else 'verb'}_{'gap' if cls == 'SentenceGapController' else 'sentence'}"


def level_kind(level):
    """A kind per level: the verb and the time-word levels of a screen share its class but not their cells."""
    out = {"kind": kind_name(level), "comment": SAYS[LEVELS[level].controller].format(part="time word" if LEVELS[level].ask_time else "verb"),
           "template": f"ComprehensionTest/Controller/SentenceTimeController{level}", "cellClass": "SentenceTimeChoiceResultCell" if level != 5 else "SentenceTimeResultCell5",
           "cellTemplate": f"ComprehensionTest/ResultCell/{cell_name(level)}", "dialogClass": DIALOG}
    if LEVELS[level].controller != "WriteWordController":
        out["params"] = ASK_TIME
    return out


def level_row(level):
    row = {"id": level_id(level), "name": f"SentenceTimeController{level}", "cell": cell_name(level), "questions": QUESTIONS, "kind": kind_name(level)}
    if LEVELS[level].ask_time:
        row["params"] = {"ask_time": True}
    if LEVELS[level].title:
        row["title"] = titles.row_title(LEVELS[level].title.shown, LEVELS[level].title.voice)
    return row


def main():
    sentences = load(MASTER / f"{SENTENCE_TABLE}.json")["m_all"]
    ids = [str(s["a"]) for s in sentences]
    levels = [{"a": level_id(n), "b": ids} for n in LEVELS]
    check(sentences, levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the pattern ids of each time-word sentence level", "m_all": levels})

    work_rows.add_voices({titles.header_voice_path(t.voice)[:-len(".ogg")]: pieces.title_voice_text(t.shown) for t in (level.title for level in LEVELS.values() if level.title)})

    files = [(f"Controller/SentenceTimeController{level}", controller_template(level)) for level in LEVELS]
    files += [(f"ResultCell/SentenceTimeResultCell{number}", cell_template(number)) for number in sorted({level.cell for level in LEVELS.values()})]
    files.append((f"ResultDialog/{DIALOG}", pieces.dialog_template(DIALOG)))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                           ROWS_FILE, "The time-word sentence test's levels: a kind per level, a row per level.")

if __name__ == "__main__":
    main()
