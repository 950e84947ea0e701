#!/usr/bin/env python3
"""The onomatopoeia test: sound and manner words (animal cries among them) with their pictures, from the
onomatopoeia work rows (work_onomatopoeia_1_pattern). Writes its question and level tables, its levels and
folder in the test catalogue, the look-alike rows of the kana it may hide that had none, its title and folder
voices, and its question, result-cell and dialog templates. Every row is checked before anything is written."""
import copy
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save, spoken  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import Title  # noqa: E402
import test_titles  # noqa: E402

FAMILY = "word_onomatopoeia"
WORD_TABLE = "work_onomatopoeia_1_pattern"
PATTERN_TABLE = "comprehension_test_word_onomatopoeia_1_pattern"
LEVEL_TABLE = "comprehension_test_word_onomatopoeia_level"
SIMILAR_TABLE = "comprehension_test_character_similar"
HEAD = "// Written by scripts/comprehension-tests/word-onomatopoeia.py; edit the script, not this file.\n"
ANIMAL = 1

QUESTIONS = 5
RESULT_COLUMNS = 5


@dataclass(frozen=True)
class Level:
    """A level: its choices (level 4's title asks which of two), its screen's kind and what the screen asks, and its
    titles for an animal's cry and for any other word (the row's title cases "animal" and "other"), each with its
    pinned voice number; "{word}" is the asked word, emphasised, spoken by its own voice first."""
    choices: int
    kind: str
    says: str
    animal: Title = None
    other: Title = None


LEVELS = {
    1: Level(choices=3, kind="word_onomatopoeia_word", says="a picture; pick its word from a column of words",
             animal=Title("<style=em>いきもの</style>の  <style=em>なきごえ</style>を  えらんでね", 57), other=Title("えに  あう  <style=em>ことば</style>を  えらんでね", 60)),
    2: Level(choices=3, kind="word_onomatopoeia_picture", says="the word spoken and shown in the title; pick its picture",
             animal=Title("「{word}」と  <style=em>なく</style>のは  どの  <style=em>いきもの</style>  かな", 152), other=Title("「{word}」は  <style=em>どれ</style>かな", 20)),
    4: Level(choices=2, kind="word_onomatopoeia_true_pair", says="pictures each with a word; pick the one whose word is its own",
             animal=Title("<style=em>なきごえ</style>が  <style=em>ただしい  いきもの</style>は  <style=em>どちら</style>  かな", 59),
             other=Title("<style=em>おとや  ようすの  ことば</style>が\n<style=em>ただしい  もの</style>  は  <style=em>どちら</style>  かな", 61)),
    5: Level(choices=2, kind="word_onomatopoeia_write", says="a picture and its word; write a hidden kana (the shared write core's title)"),
}
ROWS_FILE = "word_onomatopoeia.json"
# The shared screens the levels play, with the family's creators as their sources.
SCREENS = {1: "WordForPictureController", 2: "PictureForWordController", 4: "CaptionedPictureController", 5: "WriteWordController"}
# Words that may fit one another's picture: never offered as wrong beside each other.
ALIKE = [
    ("わんわん", "わおーん"), ("ぴよぴよ", "ちゅんちゅん"), ("きらきら", "ぴかぴか"), ("ちりんちりん", "りんりん", "じりりりん"),
    ("のろのろ", "のしのし", "よちよち", "のそのそ"), ("ふわふわ", "ぷかぷか", "ひらひら", "ゆらゆら"),
    ("びゅーん", "びゅんびゅん", "びゅうびゅう", "がたんごとん"), ("もぐもぐ", "ばりばり", "ごくごく"),
]
# Look-alike kana of the kana this family may hide that the shared table lacks (none at present).
LOOK_ALIKES = {}
SMALL = set("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー")
DIALOG = "WordOnomatopoeiaResultDialog1"
FOLDER_NAME = "おとや  ようすの\nことば  テスト"

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]

dialog = work_rows.script_module(ROOT / "scripts/comprehension-tests/word_dialog.py")
ref = work_rows.ref


def level_id(level):
    return f"{FAMILY}_{level}"


def title_voice_text(title):
    """What the pinned voice says: the title without the word that its own voice speaks. The speech front end
    reads a particle は standing alone as "ha": it is joined to the word before it, or spelt わ where the
    voice starts with it."""
    text = spoken(title.split("{word}」", 1)[-1] if "{word}" in title else title)
    text = text.replace("  は  ", "は  ")
    return "わ" + text[1:] if text.startswith("は  ") else text


# --- rows ------------------------------------------------------------------------------------------------

def group_of(word):
    for n, group in enumerate(ALIKE):
        if word in group:
            return n
    return None


def pattern_rows(words):
    """One question per word; its wrong words are of its own kind (cries beside cries), never one that may fit
    its picture, and at most one of each group of alike words, so that a wrong picture that carries another
    wrong word is plainly wrong too."""
    rows = []
    for word in words:
        kind = word["f"] == ANIMAL
        seen = {group_of(word["c"])} - {None}
        wrong = []
        for other in words:
            if other["a"] == word["a"] or (other["f"] == ANIMAL) != kind:
                continue
            group = group_of(other["c"])
            if group is not None:
                if group in seen:
                    continue
                seen.add(group)
            wrong.append(other["a"])
        rows.append({"a": len(rows) + 1, "b": word["a"], "c": wrong})
    return rows


def hideable(word):
    return [c for c in word["a5"] if c not in SMALL]


def check(patterns, levels, words):
    by_id = {w["a"]: w for w in words}
    for p in patterns:
        if p["b"] not in by_id or any(w not in by_id for w in p["c"]) or p["b"] in p["c"]:
            raise SystemExit(f"word-onomatopoeia: {PATTERN_TABLE} row {p['a']}: a word id without row, or the right word among the wrong ones")
    for level in levels:
        n = int(level["a"].rsplit("_", 1)[1])
        if len(level["c"]) < QUESTIONS:
            raise SystemExit(f"word-onomatopoeia: {LEVEL_TABLE} row {level['a']}: too few patterns for {QUESTIONS} questions without a repeat")
        for pid in level["c"]:
            p = patterns[int(pid) - 1]
            if len(p["c"]) < max(level["b"] - 1, 2 if n == 4 else 0):
                raise SystemExit(f"word-onomatopoeia: {LEVEL_TABLE} row {level['a']}: pattern {pid} has too few wrong words")


def hidden_kana(patterns, levels, words):
    by_id = {w["a"]: w for w in words}
    out = []
    for level in levels:
        if level["a"] == level_id(5):
            for pid in level["c"]:
                for kana in hideable(by_id[patterns[int(pid) - 1]["b"]]):
                    if kana not in out:
                        out.append(kana)
    return out


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", f"WordOnomatopoeiaController{level}", f"WordOnomatopoeiaResultCell{level}", QUESTIONS,
                                   f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "moji")


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    c = {"type": f"WordOnomatopoeiaSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}",
         "m_onomatopoeiaPatternMasterTable": f"Master/{WORD_TABLE}"}
    if number == 5:
        c["m_similarMasterTable"] = f"Master/{SIMILAR_TABLE}"
    return {"name": "SetupDataCreator", "components": [c]}


def word_button():
    """A word button of the column: a strong face with a white word that hops."""
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}] + templates.face([5.6, 1.7], [0.16, 0.45, 0.78, 1], [{"type": "SetColorComponent"}]),
            "children": [{"name": "Word", "components": templates.text(7, WHITE, [5.4, 1.5], 8, [{"type": "SetTextComponent"}, {"type": "CharTweenerJump"}])}]
            + templates.answer_mark(2.5, 0.6)}


def picture_button(with_word):
    """A picture on its frame (shown only where the picture has no background of its own), with the word it
    carries below on level 4."""
    button = copy.deepcopy(templates.picture_button(True, False))
    if not with_word:
        button["children"] = [c for c in button["children"] if c["name"] != "Caption"]
    return button


def controller_template(level):
    name = f"WordOnomatopoeiaController{level}"
    number = 5 if level == 5 else 1
    root = {"name": name, "components": [], "children": [creator(number)]}
    fields = {"type": SCREENS[level], "m_setupDataCreator": ref("SetupDataCreator", f"WordOnomatopoeiaSetupDataCreator{number}")}
    if level == 1:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        root["children"] += [templates.picture(-4.2, 0.4, 4.6), templates.row("Choices", [4.4, -3.0, 0], word_button())]
    elif level in (2, 4):
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 6.4 if level == 2 else 7.0})
        choices = templates.row("Choices", [-0.6, 0.0, 0], picture_button(level == 4))
        if level == 2:
            # Three pictures side by side fit beside the progress bar at four fifths of their size.
            choices["scale"] = [0.8, 0.8, 1]
        root["children"] += [choices]
    else:
        core = templates.picture_write_core(name)
        # The write core's sheet and buttons, the picture and the word with its ○; no kana-fill core.
        core["components"] = core["components"][1:]
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_spriteRenderers": [ref("Core/Picture", "SpriteRenderer")],
                       "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")})
        root["children"].append(core)
    root["components"].append(fields)
    return root


def cell_template(level):
    cell = f"WordOnomatopoeiaResultCell{level}"
    return templates.picture_name_cell(cell, cell, DIALOG)


# --- level rows ------------------------------------------------------------------------------------------

def level_kind(level):
    out = {"kind": LEVELS[level].kind, "comment": LEVELS[level].says, "template": f"ComprehensionTest/Controller/WordOnomatopoeiaController{level}",
           "cellClass": f"WordOnomatopoeiaResultCell{level}", "cellTemplate": f"ComprehensionTest/ResultCell/WordOnomatopoeiaResultCell{level}",
           "dialogClass": DIALOG}
    if SCREENS[level] == "PictureForWordController":
        # The picture screen's order of frames and colours: here the frames after the colours.
        out["params"] = {"frames_before_colours": {"type": "bool", "default": False}}
    if LEVELS[level].animal:
        # "{word}": the asked word; one title for an animal's cry, one for any other word.
        out["title"] = {"values": ["word"], "cases": ["animal", "other"]}
    return out


def level_row(level):
    row = {"id": level_id(level), "name": f"WordOnomatopoeiaController{level}", "cell": f"WordOnomatopoeiaResultCell{level}", "questions": QUESTIONS,
           "kind": LEVELS[level].kind}
    if LEVELS[level].animal:
        row["title"] = {case: test_titles.row_title(title.shown, title.voice) for case, title in (("animal", LEVELS[level].animal), ("other", LEVELS[level].other))}
    return row


def main():
    words = load(MASTER / f"{WORD_TABLE}.json")["m_all"]
    patterns = pattern_rows(words)
    ids = [str(p["a"]) for p in patterns]
    levels = [{"a": level_id(n), "b": LEVELS[n].choices, "c": ids} for n in LEVELS]
    check(patterns, levels, words)
    similar = load(MASTER / f"{SIMILAR_TABLE}.json")
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the onomatopoeia test's questions, each word with the words offered beside it",
                                            "m_all": patterns})
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and pattern ids of each onomatopoeia level", "m_all": levels})

    others = [r for r in similar["m_all"] if r["a"] not in LOOK_ALIKES]
    similar["m_all"] = others + work_rows.look_alike_rows(hidden_kana(patterns, levels, words), others, LOOK_ALIKES, "word-onomatopoeia")
    save(MASTER / f"{SIMILAR_TABLE}.json", similar)

    work_rows.add_voices({test_titles.header_voice_path(t.voice)[:-len(".ogg")]: title_voice_text(t.shown)
                          for level in LEVELS.values() if level.animal for t in (level.animal, level.other)})

    files = []
    for level in LEVELS:
        files.append((f"Controller/WordOnomatopoeiaController{level}", controller_template(level)))
        files.append((f"ResultCell/WordOnomatopoeiaResultCell{level}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog.template(DIALOG, 420)))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                           ROWS_FILE, "The onomatopoeia test's levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
