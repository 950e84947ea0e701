#!/usr/bin/env python3
"""Writes the two particle tests' levels: their catalogue rows in Resources/Master/comprehension_test.json,
their level rows (the kana each level asks) in one table per family (Resources/Master/comprehension_test_level_<folder>.json:
a drawer checks every row of its level table against its own sentence table),
their folders in comprehension_test_folder.json, the title and folder voices, the templates of the
levels whose screens are built (Resources/ComprehensionTest/: both families' screens, cells and dialog are
the same pieces over their own sentence table) and their level rows (Resources/ComprehensionTest/Rows/word_particle.json:
a kind per family and screen, a row per level with the sentence table its screen asks from and its title). The sentences are rows
of the shared work tables: the particle sentences (は among them) are written by
scripts/language-works/particle_a.py, the sound-alike sentences by scripts/kana-works/compare.py.
Run again after editing the lists below; rows of these tests are replaced, everything else is kept.

    scripts/comprehension-tests/word_particle.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import paint_canvas  # noqa: E402
import work_rows  # noqa: E402
import comprehension_templates as ct  # noqa: E402
from work_rows import MASTER, add_voices, header_voice, load, save  # noqa: E402
from work_rows import ref  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from comprehension_templates import FONT, INK, Title, answer_marks, cell_mark, cell_plate, text_mesh  # noqa: E402
from test_titles import row_title  # noqa: E402
import sentence_templates  # noqa: E402

RETIRED_LEVEL_TABLE = "comprehension_test_level_word_particle.json"
QUESTIONS = 5
# The title voices the levels' screens play, pinned to their numbers, with their words.
TITLE_VOICES = {
    "comprehension_test_header/001_comprehension_test_header": "まるに  はいる  ひらがなを  えらんでね",
    "comprehension_test_header/006_comprehension_test_header": "まちがっている  ひらがなを  えらんでね",
    "comprehension_test_header/017_comprehension_test_header": "ただしい  ぶんは  どちら  かな",
}


@dataclass(frozen=True)
class Family:
    """A particle family: its class prefix, folder id, folder name, its spoken name (the particle は written as it is
    said), the kana asked by levels 1 to 5 and the sentence table its levels ask from (the level rows' "sentences").
    Level 3 shows two pictures of one kana, so each kana has two sentences without a wide picture at least (the load
    checks refuse less); the kana take turns, so a level's kana share its questions, and the sound-alike level 3 asks
    every pair (three sentences of each kana would repeat within two)."""
    family: str
    folder: str
    name: str
    words: str
    levels: list
    sentences: str
    table: str


FAMILIES = [
    Family("WordParticleGaHaWoNiDe", "word_particle_ga_ha_wo_ni_de", "が・は・を・に・で\nテスト", "が  わ  を  に  で  の  テスト",
           [["が", "を"], ["は", "に", "で"], ["が", "は", "を"], ["が", "を", "に", "で"], ["が", "は", "を", "に", "で"]],
           sentences="particles", table="Master/work_particle_1_pattern"),
    Family("WordParticleHaWaOWoEhe", "word_particle_ha_wa_o_wo_ehe", "おなじ  おとの\nひらがな  テスト", "おなじ  おとの  ひらがな  テスト",
           [["は", "わ"], ["お", "を"], ["え", "へ", "は", "わ", "お", "を"], ["は", "を", "へ"], ["は", "わ", "お", "を", "え", "へ"]],
           sentences="sound_alikes", table="Master/work_correct_hiragana_1_pattern"),
]


@dataclass(frozen=True)
class Level:
    """A level screen of both families: its number, its result cell (levels 1 and 2 share the first), what its kind
    says it shows, the title its row gives (None: the kana core's own, levels 1 and 5) and its result screen's
    columns."""
    number: int
    cell: str
    says: str
    title: Title = None
    columns: int = 3


RIGHT_SENTENCE = Title("<style=em>ただしい  ぶん</style>は  <style=em>どちら</style>  かな", 17)
# The levels whose templates ship; a level left out keeps its catalogue row waiting for its screen.
LEVELS = [
    Level(1, "ResultCell1", "the sentence under its picture with a ○ in the gap; tap the kana that fills it"),
    Level(2, "ResultCell1", "two sentences under one picture, apart only in the kana; tap the right one", RIGHT_SENTENCE),
    Level(3, "ResultCell3", "two pictures of one kana, each with its sentence, one kana wrong; tap the right one", RIGHT_SENTENCE),
    Level(4, "ResultCell4", "the sentence with a wrong kana, a button a character; tap the wrong one",
          Title("<style=em>まちがっている  ひらがな</style>を  えらんでね", 6)),
    Level(5, "ResultCell5", "the sentence with a ○ in the gap; write the kana that goes in"),
]
BY_NUMBER = {level.number: level for level in LEVELS}
ROWS_FILE = "word_particle.json"
HEAD = "// Written by scripts/comprehension-tests/word_particle.py: do not edit.\n"


def level_id(folder, level):
    return f"{folder}_{level}"


def catalogue_rows():
    rows = []
    for f in FAMILIES:
        family, folder = f.family, f.folder
        for level in range(1, len(f.levels) + 1):
            rows.append({"a": level_id(folder, level), "b": "", "c": 0, "d": QUESTIONS, "e": "hiragana", "f": "moji",
                         "g": f"{family}Controller{level}", "h": f"{family}{BY_NUMBER[level].cell}", "i": BY_NUMBER[level].columns, "k": True, "l": True})
    return rows


def level_table(folder):
    return f"comprehension_test_level_{folder}"


def level_rows(folder, levels):
    return [{"a": level_id(folder, level), "b": kana} for level, kana in enumerate(levels, start=1)]


def folder_rows():
    rows, voices = [], {}
    for f in FAMILIES:
        folder, name, levels = f.folder, f.name, f.levels
        voice = header_voice(f.words, "comprehension_test_folder", ext="")
        rows.append({"a": folder, "b": name, "c": 0, "d": f"{folder}.png", "e": 1, "f": [level_id(folder, n) for n in range(1, len(levels) + 1)],
                     "g": "moji", "h": voice.split("/", 1)[1], "i": True})
    return rows, voices


# --- templates ----------------------------------------------------------------------------------------


def text_button(size, font_size):
    """A coloured button with one text (a kana), stacked in a column by its size."""
    w, h = size
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 10},
                           {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"},
                           {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
            "children": [{"name": "Text", "components": [text_mesh(font_size, [w - 0.3, h - 0.2], 12), {"type": "SetTextComponent"}]}]
            + answer_marks(w / 2 - 0.2, h / 2 - 0.2, 14)}


def picture(x, y, scale):
    return {"name": "Picture", "position": [x, y, 0], "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}


def family_of(family):
    return next(f for f in FAMILIES if f.family == family)


def creator(family):
    f = family_of(family)
    return {"type": f"{family}SetupDataCreator", "m_masterTable": f"Master/{level_table(f.folder)}", "m_patternMasterTable": f.table}


def sentence_button(size, font_size):
    """A button of one whole sentence; its text turns red when it is the right one."""
    w, h = size
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h],
                            "m_color": [1.0, 0.97, 0.88, 1], "m_sortingOrder": 10},
                           {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "GetSizeComponent"}],
            "children": [{"name": "Text", "components": [text_mesh(font_size, [w - 0.4, h - 0.2], 12), {"type": "SetTextComponent"},
                                                        {"type": "SetColorComponent"}, {"type": "CharTweenerJump"}]}]
            + answer_marks(w / 2 - 0.2, h / 2 - 0.2, 14)}


def picture_button():
    """A plate with a picture and its two-line sentence below."""
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [7.6, 7.6]}, {"type": "ButtonEvent"}],
            "children": [
                {"name": "Plate", "components": [
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [7.6, 7.6], "m_sortingOrder": 8},
                    {"type": "SetAlphaComponent"}]},
                {"name": "Picture", "position": [0, 1.2, 0], "scale": [3.4, 3.4, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]},
                {"name": "Text", "position": [0, -2.6, 0],
                 "components": [text_mesh(6, [7.2, 2.2], 12), {"type": "SetTextComponent"}, {"type": "SetColorComponent"}, {"type": "CharTweenerJump"},
                                {"type": "TweenSpriteCorrect"}]},
            ] + answer_marks(3.3, 3.3, 14)}


def character_button():
    """One character of the sentence; it turns red when it is the wrong one."""
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [1.35, 1.6],
                            "m_color": [1.0, 0.97, 0.88, 1], "m_sortingOrder": 10},
                           {"type": "BoxCollider2D", "m_size": [1.35, 1.6]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
            "children": [{"name": "Text", "components": [text_mesh(7, [1.2, 1.4], 12), {"type": "SetTextComponent"}, {"type": "SetColorComponent"}]}]
            + answer_marks(0.45, 0.6, 14)}


def write_core():
    """The picture with its sentence, the aqua ○ in its gap, and the sheet to write on with its three buttons."""
    canvas = "Core/Canvas"
    return {"name": "Core",
            "components": [{"type": "CharacterFillControllerCore5", "m_coreController": ref("Core", "WriteFillControllerCore1"),
                            "m_spriteRenderer": ref("Core/Picture", "SpriteRenderer"), "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")},
                           {"type": "WriteFillControllerCore1", **paint_canvas.core_fields(canvas, "Core/")}],
            "children": [
                dict(picture(-5.4, 1.0, 3.4), components=[{"type": "SpriteRenderer", "m_sortingOrder": 5}]),
                {"name": "Sentence", "position": [-5.4, -2.9, 0],
                 "components": [text_mesh(7, [7.4, 1.4], 12), {"type": "CharTweenScale"}, {"type": "CharTweenSpriteCorrect"}, {"type": "WriteSentenceText"}]},
                paint_canvas.paint_node(canvas, [1.0, -0.3, 0], 1.25, 6.4),
            ] + paint_canvas.sheet_buttons(canvas, 6.0) + answer_marks(4.0, 2.6, 14)}


# Level 2 is the sentence tests' column, standing on its button, drawn by the family's drawer.
COLUMN_LEVEL = 2
COLUMN_CONTROLLER = sentence_templates.COLUMN_CONTROLLER


def screen_class(level):
    """The level screen, one class over both sentence tables."""
    return COLUMN_CONTROLLER if level == COLUMN_LEVEL else f"ChoiceCharacterController{level}"


# The result dialog, one class over both sentence tables; a cell is one too (ChoiceCharacterResultCell<n>).
DIALOG = "ChoiceCharacterResultDialog1"


def controller_template(family, level):
    name = f"{family}Controller{level}"
    screen = screen_class(level)
    drawer = ref("", f"{family}SetupDataCreator")
    if level == 2:
        root = {"type": screen, "m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                "m_drawer": drawer}
        return {"name": name, "components": [root, creator(family)],
                "children": [picture(-4.6, 0.0, 4.2), {"name": "Choices", "position": [3.4, -2.2, 0], "children": [sentence_button([9.0, 2.0], 7)]}]}
    if level == 3:
        root = {"type": screen, "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_setupDataCreator": drawer, "m_layoutSpacing": 8.5}
        return {"name": name, "components": [root, creator(family)],
                "children": [{"name": "Choices", "position": [0, -0.9, 0], "children": [picture_button()]}]}
    if level == 5:
        root = {"type": screen, "m_core": ref("Core", "CharacterFillControllerCore5"), "m_setupDataCreator": drawer}
        return {"name": name, "components": [root, creator(family)], "children": [write_core()]}
    if level == 4:
        root = {"type": screen, "m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Sentence/Choice", "ChoiceButtonComponent"),
                "m_setupDataCreator": drawer, "m_layoutSpacing": 1.5}
        return {"name": name, "components": [root, creator(family)],
                "children": [picture(0, 1.0, 3.6), {"name": "Sentence", "position": [0, -3.4, 0], "children": [character_button()]}]}
    root = {"type": screen, "m_core": ref("Core", "CharacterFillControllerCore3"), "m_setupDataCreator": drawer}
    # The sentence under its picture, one character a text, a ○ over the gap; the kana in a column beside.
    core = {"name": "Core", "components": [{"type": "CharacterFillControllerCore3", "m_spriteRenderer": ref("Core/Picture", "SpriteRenderer"),
                                            "m_characterTextSource": ref("Core/Sentence/Character", "TextMesh"),
                                            "m_circleText": ref("Core/Sentence/Circle"),
                                            "m_choiceButtonSource": ref("Core/Choices/Choice", "ChoiceButtonComponent")}],
            "children": [picture(-3.2, 1.1, 4.0),
                         {"name": "Sentence", "position": [-3.2, -3.0, 0], "children": [
                             {"name": "Character", "active": False,
                              "components": [text_mesh(8, [1.1, 1.3], 12), {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"},
                                             {"type": "TweenScaleOneShot0To1"}]},
                             {"name": "Circle", "components": [dict(text_mesh(8, [1.1, 1.3], 13), m_text="○", m_color=[0.16, 0.62, 0.86, 1])]}]},
                         {"name": "Choices", "position": [4.2, -1.3, 0], "children": [text_button([2.6, 2.2], 9)]}]}
    return {"name": name, "components": [root, creator(family)], "children": [core]}


def result_cell_template(family, level):
    cell = f"{family}{BY_NUMBER[level].cell}"
    return {"name": cell,
            "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
                           {"type": f"ChoiceCharacter{BY_NUMBER[level].cell}", "m_spriteImage": ref("Picture", "Image"), "m_nameText": ref("Name"),
                            "m_resultDialog": f"ComprehensionTest/ResultDialog/{family}ResultDialog1"}],
            "children": [
                {"name": "Button", "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]},
                                                  {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]},
                {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [140, 140]},
                                                   {"type": "Image", "m_raycastTarget": False, "m_preserveAspect": True}, {"type": "SetSpriteComponent"}]},
                # A line a word group: two or three.
                {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -92], "m_sizeDelta": [230, 110]},
                                                {"type": "Text", "m_fontSize": 28, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                                 "m_font": FONT}]},
                cell_plate(-82, 112, 64, 38),
                cell_mark(78, 108, 80),
            ]}


def dialog_template(family):
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    name = f"{family}ResultDialog1"
    return {"name": name,
            "components": [full,
                           {"type": DIALOG, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref(""),
                            "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"),
                            "m_layoutSpacing": 544},
                           {"type": "WorkVoicePlayerComponent"},
                           {"type": "ResultDialogComponent", "m_dialogAnimation": ref(""), "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
                           {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
            "children": [
                {"name": "Fade", "components": [full, {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                                                {"type": "DialogFade"}]},
                {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [1200, 720]},
                                                  {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
                 "children": [
                     # The pictures in a row under Pictures, each right sentence under its picture.
                     {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 80], "m_sizeDelta": [0, 0]}],
                      # A picture takes the taps; its backing shows only under a picture without a background of its own.
                      "children": [{"name": "Picture", "active": False, "components": [
                          {"type": "RectTransform", "m_sizeDelta": [400, 360]}, {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True},
                          {"type": "ButtonEvent"}],
                          "children": [
                              {"name": "Backing", "components": [
                                  {"type": "RectTransform", "m_sizeDelta": [400, 360]},
                                  {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.93, 0.95, 0.98, 1], "m_raycastTarget": False},
                                  {"type": "SetAlphaComponent"}]},
                              {"name": "Sprite", "components": [
                                  {"type": "RectTransform", "m_sizeDelta": [360, 330]},
                                  {"type": "Image", "m_raycastTarget": False, "m_preserveAspect": True}, {"type": "SetSpriteComponent"}]}]}]},
                     {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -215], "m_sizeDelta": [0, 0]}],
                      "children": [{"name": "Name", "active": False, "components": [
                          {"type": "RectTransform", "m_sizeDelta": [520, 160]},
                          {"type": "Text", "m_fontSize": 60, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT},
                          {"type": "CharTweenJump"}]}]},
                     {"name": "CloseButton", "components": [
                         {"type": "RectTransform", "m_anchoredPosition": [550, 310], "m_sizeDelta": [110, 110]},
                         {"type": "Image", "m_color": [0.56, 0.64, 0.75, 1], "m_raycastTarget": True, "m_sprite": "UI/Common/rounded_button"},
                         {"type": "ButtonEvent"}, {"type": "CloseButton"}],
                      "children": [{"name": "Label", "components": [
                          full, {"type": "Text", "m_text": "×", "m_fontSize": 60, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                 "m_font": FONT}]}]}]}]}


def template_files():
    files = []
    for family in [f.family for f in FAMILIES]:
        files += [(f"Controller/{family}Controller{level.number}", controller_template(family, level.number)) for level in LEVELS]
        for cell in sorted({level.cell for level in LEVELS}):
            level = min(n.number for n in LEVELS if n.cell == cell)
            files.append((f"ResultCell/{family}{cell}", result_cell_template(family, level)))
        files.append((f"ResultDialog/{family}ResultDialog1", dialog_template(family)))
    return files


# --- level rows ---------------------------------------------------------------------------------------


def kind_name(f, level):
    return level_id(f.folder, level)


def level_kind(f, level):
    cell = f"{f.family}{BY_NUMBER[level].cell}"
    out = {"kind": kind_name(f, level), "comment": BY_NUMBER[level].says, "template": f"ComprehensionTest/Controller/{f.family}Controller{level}",
           "cellClass": f"ChoiceCharacter{BY_NUMBER[level].cell}", "cellTemplate": f"ComprehensionTest/ResultCell/{cell}", "dialogClass": DIALOG,
           "params": {"sentences": {"type": "choice", "choices": [g.sentences for g in FAMILIES],
                                    "comment": "the sentence table the level asks from; the template's drawer reads it"}}}
    if level == COLUMN_LEVEL:
        out["params"].update(sentence_templates.column_params())
    return out


def level_row(f, level):
    title = BY_NUMBER[level].title
    row = {"id": level_id(f.folder, level), "name": f"{f.family}Controller{level}", "cell": f"{f.family}{BY_NUMBER[level].cell}", "questions": QUESTIONS,
           "kind": kind_name(f, level), "params": {"sentences": f.sentences}}
    if level == COLUMN_LEVEL:
        row["params"]["from_bottom"] = True
    if title:
        row["title"] = row_title(title.shown, title.voice)
    return row


def main():
    add_voices(TITLE_VOICES, replace=False)
    for f in FAMILIES:
        folder, levels = f.folder, f.levels
        save(MASTER / f"{level_table(folder)}.json", {"source": "written for this project: the kana each level of the particle test asks",
                                                     "m_all": level_rows(folder, levels)})
    (MASTER / RETIRED_LEVEL_TABLE).unlink(missing_ok=True)
    folders, _ = folder_rows()
    built = [(f, level.number) for f in FAMILIES for level in LEVELS]
    ct.write_family(HEAD, catalogue_rows(), folders, template_files(), [level_kind(f, level) for f, level in built],
                    [level_row(f, level) for f, level in built], ROWS_FILE,
                    "The two particle tests' levels: a kind per screen, a row per level with its sentence table and title.",
                    rows_head="Written by scripts/comprehension-tests/word_particle.py; edit the script, not this file.\n")


if __name__ == "__main__":
    main()
