#!/usr/bin/env python3
"""The rock-paper-scissors test: the hands' names and which hand beats which, over the works' hand table
(Master/janken_type) and hand pictures. Writes its level table, its levels and folder in the test catalogue,
its title voices and its question, result-cell and dialog templates. Every row is checked before anything
is written."""
import dataclasses
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import comprehension_templates as ct  # noqa: E402
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, ref, save  # noqa: E402
import picture_choice  # noqa: E402
from comprehension_templates import result_cell, result_dialog  # noqa: E402

FAMILY = "janken_select"
PREFIX = "JankenSelect"
LEVEL_TABLE = "comprehension_test_janken_select_level"
HAND_TABLE = "janken_type"
HEAD = "// Written by scripts/comprehension-tests/janken-select.py; edit the script, not this file.\n"
HANDS_PICTURES = {"m_gu": "Work/Common/Janken/gu", "m_choki": "Work/Common/Janken/choki", "m_pa": "Work/Common/Janken/pa"}
FOLDER_NAME = "じゃんけん\nテスト"


def header(number):
    return picture_choice.header_voice_path(number)


def work_header(number):
    return f"work_header_2/{number:03d}_work_header_2.ogg"


@dataclass(frozen=True)
class Level:
    """A level: its kind, the screen class at its template's root, its creator, choices, result cell and title
    (with the hand "{word}" names on the hand-row screen); on the hand-row screen also where the buttons stand
    ("row" or a "drawn" layout), whether their plates take light colours and whether the opponent shows the
    hand the right one beats."""
    number: int
    kind: str
    comment: str
    title: str
    voices: list
    screen: str = "JankenSelectHandRowController"
    creator: int = 1
    choices: int = 3
    cell: int = 4
    title_hand: str = None
    layout: str = "row"
    light_colors: bool = True
    show_beaten: bool = False

    @property
    def id(self):
        return level_id(self.number)


# The kinds of the hand-row screen differ by row params: which hand the title names, the buttons' layout and
# colours, the opponent picture.
LEVELS = [
    Level(1, "janken_select_name_hand", "the title names a hand; tap it", "{word}は  <style=em>どれ</style>かな", ["{word}", work_header(255)],
          cell=1, title_hand="right"),
    Level(2, "janken_select_hand_name", "a hand; tap its name", "<style=em>じゃんけん</style>の  <style=em>て</style>の  <style=em>なまえ</style>を  えらんでね",
          [header(150)], screen="JankenSelectController2", cell=2),
    Level(3, "janken_select_winner", "two hands; tap the one that wins", "<style=em>かつ</style>のは  <style=em>どちら</style>  かな", [work_header(256)],
          creator=3, choices=2, cell=3, title_hand="none"),
    Level(4, "janken_select_beats_named", "the title names a hand; tap the one that beats it", "{word}に  <style=em>かつ</style>のは  <style=em>どれ</style>かな",
          ["{word}", work_header(259)], title_hand="beaten"),
    Level(5, "janken_select_beats_shown", "the opponent's hand; tap the one that beats it",
          "<style=em>あいて</style>の  <style=em>て</style>に  <style=em>かつ</style>のは  <style=em>どれ</style>かな", [header(159)],
          title_hand="none", layout="drawn", light_colors=False, show_beaten=True),
]
# The pinned title voices and their words as spoken: は is said わ.
PINNED = {150: "じゃんけんの  ての  なまえを  えらんでね", 159: "あいての  てに  かつのわ  どれかな"}
@dataclass(frozen=True)
class Cell:
    """A result cell: its class and its field values."""
    number: int
    cls: str
    fields: dict = field(default_factory=dict)


CELLS = [Cell(1, "JankenSelectNameCell", {"m_shownPicture": "tapped", "m_shownName": "right"}),
         Cell(2, "JankenSelectNameCell", {"m_shownPicture": "right", "m_shownName": "tapped"}),
         Cell(3, "JankenSelectMatchCell", {"m_sample": "untapped"}),
         Cell(4, "JankenSelectMatchCell", {"m_sample": "beaten"})]
CELL = {c.number: c for c in CELLS}
DIALOG1 = f"{PREFIX}ResultDialog1"
DIALOG2 = f"{PREFIX}ResultDialog2"
PLATE = [0.98, 0.96, 0.9, 1]


def level_id(level):
    return f"{FAMILY}_{level}"


def check(levels):
    hands = load(MASTER / f"{HAND_TABLE}.json")["m_all"]
    kinds = sorted(h["a"] for h in hands)
    if kinds != [1, 2, 3]:
        raise SystemExit(f"janken-select: {HAND_TABLE}: not one row for each of the three hands")
    by_kind = {h["a"]: h for h in hands}
    for h in hands:
        if not h["b"] or not h["e"]:
            raise SystemExit(f"janken-select: {HAND_TABLE} row {h['a']}: a hand without name or voice")
        if h["c"] not in by_kind or h["c"] == h["a"] or by_kind[h["c"]]["d"] != h["a"]:
            raise SystemExit(f"janken-select: {HAND_TABLE} row {h['a']}: the hand it beats does not lose to it")
    voices = load(ROOT / "Resources/Voice/voice_table.json")["voices"]
    for level in LEVELS:
        if level.choices < 2:
            raise SystemExit(f"janken-select: {LEVEL_TABLE} row {level.id}: fewer than two choices")
        for voice in level.voices:
            key = voice[:-len(".ogg")]
            if voice != "{word}" and key not in voices and int(key.split("/")[1][:3]) not in PINNED:
                raise SystemExit(f"janken-select: level {level.number}: the title voice {voice} is not in the voice table")
    if [row["a"] for row in levels] != [level.id for level in LEVELS]:
        raise SystemExit("janken-select: a level without its level row")


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    fields = {"m_patternMasterTable": f"Master/{HAND_TABLE}"}
    if number == 1:
        fields = {"m_masterTable": f"Master/{LEVEL_TABLE}", **fields}
    return {"name": "SetupDataCreator", "components": [{"type": f"{PREFIX}SetupDataCreator{number}", **fields}]}


def hand_picture(name, scale, sorting, extra=()):
    return {"name": name, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": sorting}, {"type": "SetSpriteComponent"}, {"type": "SetFlipComponent"}, *extra]}


def hand_button(size=4.6, picture_scale=2.1):
    """A hand choice: a light plate (painted a random light colour) with the hand's picture on it."""
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [size, size], "m_sortingOrder": 8},
                           {"type": "SetColorComponent"}, {"type": "BoxCollider2D", "m_size": [size, size]}, {"type": "ButtonEvent"}],
            "children": [hand_picture("Picture", picture_scale, 10, [{"type": "TweenSpriteCorrect"}])] + ct.answer_marks(size / 2 - 0.3, size / 2 - 0.3, 14)}


def controller_template(level):
    screen, number = level.screen, level.creator
    name = f"{PREFIX}Controller{level.number}"
    fields = {"type": screen, "m_setupDataCreator": ref("SetupDataCreator", f"{PREFIX}SetupDataCreator{number}"), "m_spriteSetting": dict(HANDS_PICTURES)}
    children = [creator(number)]
    if screen == "JankenSelectHandRowController" and not level.show_beaten:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 5.4,
                       "m_patternMasterTable": f"Master/{HAND_TABLE}"})
        children.append({"name": "Choices", "position": [-0.75, -0.5, 0], "children": [hand_button()]})
    elif level.number == 2:
        fields.update({"m_spriteRenderer": ref("Hand", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        children += [{"name": "Plate", "position": [-4.6, -0.3, 0], "components": [
                         {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [6.4, 6.4], "m_color": PLATE,
                          "m_sortingOrder": 6}]},
                     dict(hand_picture("Hand", 2.3, 8, [{"type": "TweenSpriteCorrect"}]), position=[-4.6, -0.3, 0]),
                     # The lowest name stands at the parent's origin; three names rise above it.
                     {"name": "Choices", "position": [3.4, -3.0, 0], "children": [ct.text_button([6.0, 1.9], 6.5)]}]
    else:
        fields.update({"m_sampleSpriteRenderer": ref("Opponent", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                       "m_patternMasterTable": f"Master/{HAND_TABLE}", "m_maxColumn": 2, "m_maxRow": 2, "m_layoutSpacing": 4.1})
        children += [{"name": "OpponentPlate", "position": [-5.4, -0.3, 0], "components": [
                         {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [5.6, 5.6], "m_color": [0.9, 0.93, 0.98, 1],
                          "m_sortingOrder": 6}]},
                     dict(hand_picture("Opponent", 2.0, 8), position=[-5.4, -0.3, 0]),
                     {"name": "Choices", "position": [3.2, -0.6, 0], "children": [hand_button(3.8, 1.7)]}]
    return {"name": name, "components": [fields], "children": children}


def level_kind(level):
    cell_class = CELL[level.cell].cls
    out = {"kind": level.kind, "comment": level.comment, "template": f"ComprehensionTest/Controller/{PREFIX}Controller{level.number}",
           "cellClass": cell_class, "cellTemplate": f"ComprehensionTest/ResultCell/{PREFIX}ResultCell{level.cell}",
           # The name cells open the picture-choice core's dialog.
           "dialogClass": "PictureChoiceResultDialog" if cell_class == "JankenSelectNameCell" else DIALOG2}
    if level.screen == "JankenSelectHandRowController":
        # "{word}": the hand the title names, the right one or the one it beats.
        out["params"] = {"title_hand": {"type": "choice", "choices": ["right", "beaten", "none"], "default": "none"},
                         "layout": {"type": "choice", "choices": ["row", "drawn"], "default": "row"},
                         "light_colors": {"type": "bool", "default": True}, "show_beaten": {"type": "bool", "default": False}}
        out["title"] = {"values": ["word"]}
    return out


def level_row(level):
    row = {"id": level.id, "name": f"{PREFIX}Controller{level.number}", "cell": f"{PREFIX}ResultCell{level.cell}", "questions": picture_choice.QUESTIONS,
           "kind": level.kind}
    if level.screen == "JankenSelectHandRowController":
        row["params"] = {"title_hand": level.title_hand}
        defaults = {f.name: f.default for f in dataclasses.fields(Level)}
        row["params"].update({name: getattr(level, name) for name in ("layout", "light_colors", "show_beaten") if getattr(level, name) != defaults[name]})
    row["title"] = {"text": level.title, "voices": level.voices}
    return row


def cell_image(name, position, side):
    return {"name": name, "components": [{"type": "RectTransform", "m_anchoredPosition": position, "m_sizeDelta": [side, side]},
                                         {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}, {"type": "SetSpriteComponent"},
                                         {"type": "UIFlip"}, {"type": "SetFlipComponent"}]}


def cell_template(cell):
    cell_type, options = cell.cls, cell.fields
    name = f"{PREFIX}ResultCell{cell.number}"
    fields = {"type": cell_type, "m_spriteSetting": dict(HANDS_PICTURES), **options}
    if cell_type == "JankenSelectNameCell":
        fields.update({"m_nameText": ref("Name", "Text"), "m_spriteImage": ref("Picture", "Image"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG1}"})
        children = [cell_image("Picture", [0, 25], 160),
                    {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -100], "m_sizeDelta": [220, 60]},
                                                    {"type": "Text", "m_fontSize": 38, "m_color": ct.INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                                     "m_font": ct.FONT, "m_enableWordWrapping": False}]}]
    else:
        fields.update({"m_sampleSpriteImage": ref("Sample", "Image"), "m_choiceSpriteImage": ref("Choice", "Image"),
                       "m_patternMasterTable": f"Master/{HAND_TABLE}", "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG2}"})
        children = [cell_image("Sample", [-56, 0], 96), cell_image("Choice", [56, 0], 104)]
    return result_cell(name, fields, children)


def dialog2_template():
    def place(side, x):
        return [cell_image(f"{side}Picture", [x, 60], 300),
                {"name": f"{side}Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [x, -160], "m_sizeDelta": [360, 110]},
                                                       {"type": "Text", "m_fontSize": 56, "m_color": ct.INK, "m_horizontalAlignment": 1,
                                                        "m_verticalAlignment": 1, "m_font": ct.FONT}]}]
    dialog = {"type": DIALOG2, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref("", "ResultDialogComponent"),
              "m_losePicture": ref("Window/LosePicture", "Image"), "m_loseName": ref("Window/LoseName", "Text"),
              "m_winPicture": ref("Window/WinPicture", "Image"), "m_winName": ref("Window/WinName", "Text")}
    return result_dialog(DIALOG2, dialog, place("Lose", -300) + place("Win", 300))


def main():
    levels = [{"a": level.id, "b": level.choices, "c": []} for level in LEVELS]
    check(levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices of each rock-paper-scissors test level", "m_all": levels})

    rows = [picture_choice.catalogue_row(FAMILY, level.number, f"{PREFIX}Controller{level.number}", f"{PREFIX}ResultCell{level.cell}")
            for level in LEVELS]
    folder = picture_choice.folder_row(FAMILY, FOLDER_NAME, [level.number for level in LEVELS])
    work_rows.add_voices({header(n)[:-len(".ogg")]: words for n, words in PINNED.items()}, replace=False)

    templates = ([(f"Controller/{PREFIX}Controller{level.number}", controller_template(level)) for level in LEVELS]
                 + [(f"ResultCell/{PREFIX}ResultCell{cell.number}", cell_template(cell)) for cell in CELLS]
                 + [(f"ResultDialog/{DIALOG1}", picture_choice.dialog_template(DIALOG1, single=True)),
                    (f"ResultDialog/{DIALOG2}", dialog2_template())])
    ct.write_family(HEAD, rows, [folder], templates, [level_kind(level) for level in LEVELS], [level_row(level) for level in LEVELS],
                    f"{FAMILY}.json", "The rock-paper-scissors levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
