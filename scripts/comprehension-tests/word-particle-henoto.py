#!/usr/bin/env python3
"""The particle word test of へ, の, と, も, から and まで on the particle work's sentence rows. Writes its
level table (the particles each level asks and its number of choices), its levels and folder in the test
catalogue, its title voices, and its question, result-cell and dialog templates."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, load, save, spoken  # noqa: E402
from comprehension_templates import (FONT, INK, WHITE, answer_marks, cell_mark, cell_plate, dialog_frame, pictures, ref, text_button, text_mesh,  # noqa: E402
                                     pictures_write_core)
import comprehension_templates as templates  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import test_titles as titles  # noqa: E402

FAMILY = "word_particle_henoto"
PREFIX = "WordParticleHeNoToMoKaraMade"
LEVELS = MASTER / "comprehension_test_word_particle_henoto_level.json"
PATTERNS = MASTER / "work_particle_2_pattern.json"
HEAD = "// Written by scripts/comprehension-tests/word-particle-henoto.py; edit the script, not this file.\n"

QUESTIONS = 5
# The family's particles; a level asks those the sentence rows carry.
FAMILY_PARTICLES = ["へ", "の", "と", "も", "から", "まで"]


@dataclass(frozen=True)
class Level:
    """A level: its choices, result cell, creator, and title with its pinned header voice (None: the write core's own
    title)."""
    choices: int
    cell: int
    creator: int
    title: str = None
    voice: int = None


LEVEL_ROWS = {
    1: Level(3, 1, 1, "<style=em>○</style> に  はいる  <style=em>ひらがな</style>を  えらんでね", 1),
    2: Level(2, 1, 1, "<style=em>ただしい  ぶん</style>は  <style=em>どちら</style>  かな", 17),
    3: Level(2, 3, 3, "<style=em>ただしい  ぶん</style>は  <style=em>どちら</style>  かな", 17),
    4: Level(2, 4, 4, "<style=em>まちがっている  ひらがな</style>を  えらんでね", 6),
    5: Level(2, 5, 5),
}
# The wrong-character level's row of character buttons: it fits the screen up to this many characters.
CHARACTER_SPACING = 1.1
MAX_CHARACTERS = 14
FOLDER_NAME = "へ  の  と  も  から  まで\nテスト"

AQUA = [0.16, 0.62, 0.86, 1]


def level_id(level):
    return f"{FAMILY}_{level}"


def header_voice_path(number):
    return titles.header_voice_path(number)


def header_voice_text(title):
    return spoken(title).replace("○ に", "まるに").replace("○", "まる")


def asked_particles():
    rows = load(PATTERNS)["m_all"]
    have = {r["b"] for r in rows}
    return [p for p in FAMILY_PARTICLES if p in have]


def check(levels, rows):
    """The generator's own check of what the app checks at load again."""
    for level in levels:
        count = level["b"]
        if count < 2:
            raise SystemExit(f"{LEVELS.name}: {level['a']}: fewer than two choices")
        for particle in level["c"]:
            own = [r for r in rows if r["b"] == particle]
            if len([r for r in own if not r.get("a10")]) < 2:
                raise SystemExit(f"{LEVELS.name}: {level['a']}: {particle} has fewer than two narrow rows")
            for r in own:
                wrong = [w for w in r["g"] if w != particle]
                firsts = {w[0] for w in wrong if w[0] != particle[0]}
                for w in wrong:
                    if len(r["a13"].replace("x", w)) > MAX_CHARACTERS:
                        raise SystemExit(f"{PATTERNS.name}: {r['a13']}: too long for a row of character buttons with {w}")
                if len(wrong) < count - 1 or len(firsts) < count - 1:
                    raise SystemExit(f"{PATTERNS.name}: {r['a13']}: too few wrong particles for {level['a']}")


# --- templates -------------------------------------------------------------------------------------------


def creator(level):
    number = LEVEL_ROWS[level].creator
    return {"name": "SetupDataCreator", "components": [{"type": f"{PREFIX}SetupDataCreator{number}", "m_masterTable": f"Master/{LEVELS.stem}",
                                                        "m_patternMasterTable": f"Master/{PATTERNS.stem}"}]}


# --- level rows ------------------------------------------------------------------------------------------

ROWS_FILE = "word_particle_henoto.json"
WRITE_SCREEN = "WriteWordController"
# What each level's screen asks, as its kind says it.
SAYS = {1: "the sentence with a ○ for its particle; tap the particle that fills it",
        2: "the sentence once per particle; tap the right one",
        3: "two picture cards with their sentences; tap the card whose sentence is right",
        4: "the sentence with a wrong particle, a button a character; tap the wrong character",
        5: "the sentence with a ○ for the particle's first character; write it (the write core's own title)"}


def dialog_name(cell):
    return f"{PREFIX}ResultDialog{2 if cell == 3 else 1}"


# Both dialogs are cards of sentence rows: one row, or the two cards of a card question.
DIALOG_CLASS = f"{PREFIX}ResultDialog1"


def level_kind(level):
    cell = LEVEL_ROWS[level].cell
    return {"kind": level_id(level), "comment": SAYS[level], "template": f"ComprehensionTest/Controller/{PREFIX}Controller{level}",
            "cellClass": f"{PREFIX}ResultCell{cell}", "cellTemplate": f"ComprehensionTest/ResultCell/{PREFIX}ResultCell{cell}",
            "dialogClass": DIALOG_CLASS}


def level_row(level):
    row = {"id": level_id(level), "name": f"{PREFIX}Controller{level}", "cell": f"{PREFIX}ResultCell{LEVEL_ROWS[level].cell}", "questions": QUESTIONS,
           "kind": level_id(level)}
    if LEVEL_ROWS[level].title:
        row["title"] = titles.row_title(LEVEL_ROWS[level].title, LEVEL_ROWS[level].voice)
    return row


def card():
    """A card of one row's pictures with its sentence under them, in white on the card's colour."""
    return {"name": "Card", "active": False,
            "components": [{"type": "MultipleSpriteChoiceButton", "m_spriteRendererSource": ref("Cards/Card/Pictures/Picture", "SpriteRenderer"),
                            "m_layoutSpacing": 3.1},
                           {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [7.6, 7.4]}, {"type": "ButtonEvent"}],
            "children": [
                {"name": "Plate", "components": [
                    # Deep as made: the painting gives it the card's colour.
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [7.6, 7.4],
                     "m_color": [0.13, 0.4, 0.7, 1], "m_sortingOrder": 8},
                    {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}]},
                {"name": "Pictures", "position": [0, 1.0, 0], "children": [
                    {"name": "Picture", "active": False, "scale": [2.6, 2.6, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10},
                                                                                                {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}]},
                {"name": "Text", "position": [0, -2.3, 0],
                 "components": [text_mesh(6, [7.0, 2.4], 12, WHITE), {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}]},
            ] + answer_marks(3.3, 3.2, 14)}


def controller_template(level):
    name = f"{PREFIX}Controller{level}"
    number = LEVEL_ROWS[level].creator
    # Level 5 is the shared written-kana screen, with the family's creator as its source.
    fields = {"type": name if level != 5 else WRITE_SCREEN, "m_setupDataCreator": ref("SetupDataCreator", f"{PREFIX}SetupDataCreator{number}")}
    children = [creator(level)]
    if level == 1:
        fields.update({"m_spriteRendererSource": ref("Pictures/Picture", "SpriteRenderer"), "m_wordText1": ref("Sentence/Word1", "TextMesh"),
                       "m_bottomPanel": ref("Sentence/Bottom"), "m_wordText2": ref("Sentence/Bottom/Word2", "TextMesh"),
                       "m_particleText": ref("Sentence/Bottom/Particle", "TextMesh"), "m_wordText3": ref("Sentence/Bottom/Word3", "TextMesh"),
                       "m_alignTexts": [ref("Sentence/Bottom/Word2", "TextMesh"), ref("Sentence/Bottom/Particle", "TextMesh"),
                                        ref("Sentence/Bottom/Word3", "TextMesh")],
                       "m_circleText": ref("Sentence/Bottom/Circle", "TextMesh"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                       "m_spriteRendererLayoutSpacing": 5.5})
        word = lambda n, x: {"name": n, "position": [x, 0, 0], "components": [text_mesh(8, [6.0, 1.6], 12)]}
        children += [
            pictures([-3.4, 1.6, 0], 2.4),
            {"name": "Sentence", "position": [-3.4, -2.2, 0], "children": [
                {"name": "Word1", "position": [0, 0.4, 0], "components": [text_mesh(8, [9.0, 1.6], 12)]},
                {"name": "Bottom", "position": [0, -1.2, 0], "children": [
                    word("Word2", -2), dict(word("Particle", 0), components=[text_mesh(8, [6.0, 1.6], 12), {"type": "SetColorComponent"},
                                                                              {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}]),
                    word("Word3", 2),
                    {"name": "Circle", "components": [dict(text_mesh(8, [1.6, 1.6], 13, AQUA), m_text="○")]}]}]},
            {"name": "Choices", "position": [5.6, -3.6, 0], "children": [text_button([3.4, 1.9], 9)]}]
    elif level == 2:
        fields.update({"m_spriteRendererSource": ref("Pictures/Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                       "m_spriteRendererLayoutSpacing": 5.15625})
        children += [pictures([0, 1.9, 0], 2.2),
                     {"name": "Choices", "position": [0, -3.9, 0], "children": [text_button([11.0, 1.9], 7, face=[0.98, 0.96, 0.9, 1])]}]
    elif level == 3:
        fields.update({"m_choiceButtonSource": ref("Cards/Card", "MultipleSpriteChoiceButton"), "m_layoutSpacing": 8.5})
        children += [{"name": "Cards", "position": [-0.4, -0.8, 0], "children": [card()]}]
    elif level == 4:
        fields.update({"m_spriteRendererSource": ref("Pictures/Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                       "m_spriteRendererLayoutSpacing": 5.15625, "m_layoutSpacing": CHARACTER_SPACING})
        children += [pictures([0, 1.5, 0], 2.4),
                     {"name": "Choices", "position": [-0.5, -3.4, 0], "children": [text_button([1.02, 1.5], 7, face=[0.98, 0.96, 0.9, 1])]}]
    else:
        # A row has one picture or several: the one renderer is cloned per picture.
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_spriteRenderers": [ref("Core/Pictures/Picture", "SpriteRenderer")],
                       "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText"), "m_pictureSpacing": 3.75})
        children += [pictures_write_core()]
    return {"name": name, "components": [fields], "children": children}


def cell_template(cell):
    name = f"{PREFIX}ResultCell{cell}"
    dialog = dialog_name(cell)
    images = [ref("Pictures/Picture1", "Image"), ref("Pictures/Picture2", "Image")]
    picture = lambda n, x: {"name": n, "components": [{"type": "RectTransform", "m_anchoredPosition": [x, 0], "m_sizeDelta": [100, 100]},
                                                      {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}]}
    return {"name": name, "components": [
        {"type": "RectTransform", "m_sizeDelta": [240, 300]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
        {"type": name, "m_spriteImages": images, "m_nameText": ref("Name"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog}"}],
        "children": [
            {"name": "Button", "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]},
                                               {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]},
            cell_plate(-85),
            {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [0, 0]}],
             "children": [picture("Picture1", -55), picture("Picture2", 55)]},
            {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -75], "m_sizeDelta": [225, 120]},
                                             {"type": "Text", "m_fontSize": 30, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                              "m_font": FONT, "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 14,
                                              "m_fontSizeMax": 30}]},
            cell_mark(80)]}


def dialog1_template():
    """One row's card: no plate of its own, a frame per picture that takes the taps and hides for a picture with its
    own background."""
    return dialog_frame(DIALOG_CLASS,
                        {"m_choiceButtonSource": ref("Window/Pictures/Card", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"),
                         "m_pictureSpacing": 380},
                        [{"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 80], "m_sizeDelta": [0, 0]}], "children": [
                            {"name": "Card", "active": False, "components": [
                                {"type": "RectTransform", "m_sizeDelta": [0, 0]}, {"type": "Image", "m_color": [1, 1, 1, 0], "m_raycastTarget": False}],
                             "children": [templates.framed_picture(340)]}]},
                         {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -210], "m_sizeDelta": [0, 0]}], "children": [
                             {"name": "Name", "active": False, "components": [
                                 {"type": "RectTransform", "m_sizeDelta": [1000, 180]},
                                 {"type": "Text", "m_fontSize": 56, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT},
                                 {"type": "CharTweenerJump"}]}]}])


def dialog2_template():
    """The two cards of a card question: each card's plate takes the taps and hides for pictures with their own background."""
    dialog = dialog_frame(f"{PREFIX}ResultDialog2",
                          {"m_choiceButtonSource": ref("Window/Cards/Card", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"),
                           "m_layoutSpacing": 560, "m_pictureSpacing": 240},
                          [{"name": "Cards", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 80], "m_sizeDelta": [0, 0]}], "children": [
                              # The card's plate is its alpha part: hidden for pictures with their own background.
                              {"name": "Card", "active": False, "components": [
                                  {"type": "RectTransform", "m_sizeDelta": [520, 300]},
                                  {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.96, 0.94, 0.9, 1], "m_raycastTarget": True},
                                  {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}],
                               "children": [{"name": "Picture", "active": False, "components": [
                                   {"type": "RectTransform", "m_sizeDelta": [230, 230]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                   {"type": "SetSpriteComponent"}]}]}]},
                           {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}], "children": [
                               {"name": "Name", "active": False, "components": [
                                   {"type": "RectTransform", "m_sizeDelta": [540, 180]},
                                   {"type": "Text", "m_fontSize": 48, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT},
                                   {"type": "CharTweenerJump"}]}]}])
    dialog["components"][1]["type"] = DIALOG_CLASS
    return dialog


# --- catalogue -------------------------------------------------------------------------------------------

def folder_voice():
    # Said as the particle is said: the engine reads a lone へ as "he".
    return work_rows.header_voice(work_rows.plain(FOLDER_NAME).replace("へ", "え", 1), folder="comprehension_test_folder", ext="")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", f"{PREFIX}Controller{level}", f"{PREFIX}ResultCell{LEVEL_ROWS[level].cell}", QUESTIONS, f"レベル {level}")


def folder_row(levels):
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in levels], "moji", voice=folder_voice().split("/", 1)[1])


BUILT_LEVELS = tuple(LEVEL_ROWS)


def main():
    particles = asked_particles()
    levels = [{"a": level_id(n), "b": LEVEL_ROWS[n].choices, "c": particles} for n in BUILT_LEVELS]
    check(levels, load(PATTERNS)["m_all"])
    save(LEVELS, {"source": "written for this project: the particles and choice counts of the particle word test's levels", "m_all": levels})


    voices = {}
    for level in BUILT_LEVELS:
        title, number = LEVEL_ROWS[level].title, LEVEL_ROWS[level].voice
        if title:
            voices[header_voice_path(number)[:-len(".ogg")]] = header_voice_text(title)
    work_rows.add_voices(voices, replace=False)

    files = []
    for level in BUILT_LEVELS:
        files.append((f"Controller/{PREFIX}Controller{level}", controller_template(level)))
    for cell in sorted({LEVEL_ROWS[n].cell for n in BUILT_LEVELS}):
        files.append((f"ResultCell/{PREFIX}ResultCell{cell}", cell_template(cell)))
    files.append((f"ResultDialog/{PREFIX}ResultDialog1", dialog1_template()))
    files.append((f"ResultDialog/{PREFIX}ResultDialog2", dialog2_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in BUILT_LEVELS], [folder_row(BUILT_LEVELS)], files, [level_kind(n) for n in BUILT_LEVELS],
                           [level_row(n) for n in BUILT_LEVELS], ROWS_FILE,
                           "The particle word test levels: a kind per screen, a row per level with its title.")


if __name__ == "__main__":
    main()
