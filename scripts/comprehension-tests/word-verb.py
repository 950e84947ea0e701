#!/usr/bin/env python3
"""The verb word test: motion words against pictures of the verb work's rows. Writes its pattern table (a
verb and its wrong verbs), its level table, its levels and folder in the test catalogue, its title voices
and its question, result-cell and dialog templates."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, load, save, spoken  # noqa: E402
from work_rows import ref  # noqa: E402
from comprehension_templates import FONT, INK, WHITE, answer_marks, dialog_frame, picture_name_cell, text_button, text_mesh, pictures_write_core  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import Title  # noqa: E402
import test_titles as titles  # noqa: E402

FAMILY = "word_verb"
PREFIX = "WordVerb"
PATTERNS = MASTER / "comprehension_test_word_verb_1_pattern.json"
LEVEL_TABLE = MASTER / "comprehension_test_word_verb_level.json"
VERBS = MASTER / "work_verb_pattern.json"
SIMILAR = MASTER / "comprehension_test_character_similar.json"
HEAD = "// Written by scripts/comprehension-tests/word-verb.py; edit the script, not this file.\n"

QUESTIONS = 5
ROWS_FILE = "word_verb.json"
# The shared screens the levels play, with the family's creators as their sources.
# The picture screen's order of frames and colours (a typed row param).
FRAMES_BEFORE_COLOURS = {"frames_before_colours": {"type": "bool", "default": False}}
SCREENS = {1: "PictureForWordController", 2: "WordForPictureController", 4: "CaptionedPictureController", 5: "WriteWordController"}

TITLE_1_TWO = Title("「{word}」は  <style=em>どちら</style>  かな", 106, "わ  どちら  かな")
TITLE_1_MANY = Title("「{word}」は  <style=em>どれ</style>かな", 20, "わ  どれかな")
TITLE_2 = Title("えに  あう  <style=em>うごきの  ことば</style>を  えらんでね", 19)
TITLE_4 = Title("<style=em>うごきの  ことば</style>が\n<style=em>ただしい  もの</style>は  <style=em>どちら</style>  かな", 21)


@dataclass(frozen=True)
class Level:
    """A level (its controller's number): its screen's kind and what the screen asks, its choices and its title
    (cases by choice count for the screen that picks one; none for the write core's own)."""
    kind: str
    says: str
    choices: int
    titles: dict = None


LEVELS = {
    1: Level(kind="word_verb_picture", says="the title names a verb; tap its picture", choices=3, titles={"two": TITLE_1_TWO, "many": TITLE_1_MANY}),
    2: Level(kind="word_verb_word", says="a picture; tap its verb", choices=3, titles={"": TITLE_2}),
    4: Level(kind="word_verb_true_pair", says="pictures each with a verb; tap the one whose verb is its own", choices=2, titles={"": TITLE_4}),
    5: Level(kind="word_verb_write", says="a picture; write a kana hidden in its verb (the shared write core's title)", choices=2),
}
FOLDER_NAME = "うごきの  ことば\nテスト"


def level_id(level):
    return f"{FAMILY}_{level}"


def pattern_rows(verbs):
    rows = []
    for verb in verbs:
        wrong = []
        for i in verb["g"] + verb["h"]:
            if i != verb["a"] and i not in wrong:
                wrong.append(i)
        rows.append({"a": len(rows) + 1, "b": verb["a"], "c": wrong})
    return rows


def check(patterns, levels, verbs, similars):
    ids = {v["a"]: v for v in verbs}
    for row in patterns:
        if row["b"] not in ids or any(i not in ids for i in row["c"]):
            raise SystemExit(f"{PATTERNS.name}: {row['a']}: a verb not in {VERBS.name}")
        if len(row["c"]) < max(2, max(level.choices for level in LEVELS.values()) - 1):
            raise SystemExit(f"{PATTERNS.name}: {row['a']}: too few wrong verbs")
        if ids[row["b"]]["c"][0] not in similars:
            raise SystemExit(f"{PATTERNS.name}: {row['a']}: {ids[row['b']]['c'][0]} has no look-alike row")


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"{PREFIX}SetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE.stem}",
                                                        "m_patternMasterTable": f"Master/{PATTERNS.stem}", "m_similarMasterTable": f"Master/{SIMILAR.stem}"}]}


def picture_button(size, with_word):
    """A plate (its colour and alpha part) with a verb's picture, and below it a word where the level shows one."""
    w, h = size
    picture_y = 0.55 if with_word else 0
    # With a word, the caption strip takes the button's colour and the plate is only the alpha part.
    plate_colour = [] if with_word else [{"type": "SetColorComponent"}]
    children = [
        {"name": "Plate", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 8}] +
         plate_colour + [{"type": "SetAlphaComponent"}]},
        {"name": "Picture", "position": [0, picture_y, 0], "scale": [2.9, 2.9, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]},
    ]
    if with_word:
        children.append({"name": "Caption", "position": [0, -h / 2 + 0.85, 0], "components": [
            # Deep as made: the painting gives it the choice's colour.
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w - 0.4, 1.4], "m_color": [0.13, 0.4, 0.7, 1],
             "m_sortingOrder": 11},
            {"type": "SetColorComponent"}],
            "children": [{"name": "Text", "components": [text_mesh(6.5, [w - 0.6, 1.3], 12, WHITE), {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}]}]})
    components = [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}]
    if with_word:
        # The button's first feedback part hops or shakes the whole card.
        components.append({"type": "TweenSpriteCorrect"})
    return {"name": "Choice", "active": False, "components": components, "children": children + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


def controller_template(level):
    name = f"{PREFIX}Controller{level}"
    number = 5 if level == 5 else 1
    fields = {"type": SCREENS[level], "m_setupDataCreator": ref("SetupDataCreator", f"{PREFIX}SetupDataCreator{number}")}
    children = [creator(number)]
    if level == 1:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 5.6})
        children.append({"name": "Choices", "position": [-0.5, -0.3, 0], "children": [picture_button([5.0, 5.0], False)]})
    elif level == 2:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        children += [{"name": "Picture", "position": [-3.8, 0.2, 0], "scale": [4.4, 4.4, 1],
                      "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]},
                     {"name": "Choices", "position": [4.0, -3.6, 0], "children": [text_button([5.0, 1.9], 8)]}]
    elif level == 4:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 7.0})
        children.append({"name": "Choices", "position": [-0.5, -0.6, 0], "children": [picture_button([6.2, 6.6], True)]})
    else:
        core = pictures_write_core()
        # One picture of the verb: the core's picture row becomes a single renderer.
        core["children"][0] = {"name": "Picture", "position": [-5.4, 1.0, 0], "scale": [3.6, 3.6, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}]}
        core["children"][1]["position"] = [-5.4, -3.0, 0]
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_spriteRenderers": [ref("Core/Picture", "SpriteRenderer")],
                       "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")})
        children.append(core)
    return {"name": name, "components": [fields], "children": children}


def cell_template(level):
    name = f"{PREFIX}ResultCell{level}"
    return picture_name_cell(name, name, f"{PREFIX}ResultDialog1")


def dialog_template():
    return dialog_frame(f"{PREFIX}ResultDialog1",
                        {"m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"), "m_layoutSpacing": 360},
                        [{"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 70], "m_sizeDelta": [0, 0]}], "children": [
                            templates.framed_picture(320)]},
                         {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}], "children": [
                             {"name": "Name", "active": False, "components": [
                                 {"type": "RectTransform", "m_sizeDelta": [340, 90]},
                                 {"type": "Text", "m_fontSize": 56, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT},
                                 {"type": "CharTweenerJump"}]}]}])


# --- catalogue -------------------------------------------------------------------------------------------

def folder_voice():
    return work_rows.header_voice(work_rows.plain(FOLDER_NAME), folder="comprehension_test_folder", ext="")


def catalogue_row(level, shown):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", f"{PREFIX}Controller{level}", f"{PREFIX}ResultCell{level}", QUESTIONS, f"レベル {shown}")


def folder_row(levels):
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in levels], "moji", voice=folder_voice().split("/", 1)[1])


def level_kind(level):
    out = {"kind": LEVELS[level].kind, "comment": LEVELS[level].says, "template": f"ComprehensionTest/Controller/{PREFIX}Controller{level}",
           "cellClass": f"{PREFIX}ResultCell{level}", "cellTemplate": f"ComprehensionTest/ResultCell/{PREFIX}ResultCell{level}",
           "dialogClass": f"{PREFIX}ResultDialog1"}
    if SCREENS[level] == "PictureForWordController":
        out["params"] = FRAMES_BEFORE_COLOURS
    cases = [c for c in (LEVELS[level].titles or {}) if c]
    if cases:
        # "{word}": the asked verb; one title for two choices, one for three or more.
        out["title"] = {"values": ["word"], "cases": cases}
    return out


def level_row(level):
    row = {"id": level_id(level), "name": f"{PREFIX}Controller{level}", "cell": f"{PREFIX}ResultCell{level}", "questions": QUESTIONS,
           "kind": LEVELS[level].kind}
    if SCREENS[level] == "PictureForWordController":
        # The verb's picture buttons take their frames before their colours, which show every frame again.
        row["params"] = {"frames_before_colours": True}
    given = {case: titles.row_title(title.shown, title.voice) for case, title in (LEVELS[level].titles or {}).items()}
    if given:
        row["title"] = given.get("", given)
    return row


BUILT_LEVELS = tuple(LEVELS)


def main():
    verbs = load(VERBS)["m_all"]
    similars = {r["a"] for r in load(SIMILAR)["m_all"]}
    patterns = pattern_rows(verbs)
    ids = [str(r["a"]) for r in patterns]
    levels = [{"a": level_id(n), "b": LEVELS[n].choices, "c": ids} for n in BUILT_LEVELS]
    check(patterns, levels, verbs, similars)
    save(PATTERNS, {"source": "written for this project: the verb word test's questions, a verb and the verbs that may stand beside it",
                    "m_all": patterns})
    save(LEVEL_TABLE, {"source": "written for this project: the pattern ids and choice counts of the verb word test's levels", "m_all": levels})

    voices = {}
    for title in (t for level in LEVELS.values() for t in (level.titles or {}).values()):
        voices[titles.header_voice_path(title.voice)[:-len(".ogg")]] = title.said or spoken(title.shown)
    work_rows.add_voices(voices, replace=False)

    files = []
    for level in BUILT_LEVELS:
        files.append((f"Controller/{PREFIX}Controller{level}", controller_template(level)))
        files.append((f"ResultCell/{PREFIX}ResultCell{level}", cell_template(level)))
    files.append((f"ResultDialog/{PREFIX}ResultDialog1", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n, k + 1) for k, n in enumerate(BUILT_LEVELS)], [folder_row(BUILT_LEVELS)], files,
                           [level_kind(n) for n in BUILT_LEVELS], [level_row(n) for n in BUILT_LEVELS], ROWS_FILE,
                           "The verb word test's levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
