#!/usr/bin/env python3
"""The count-and-pick-the-number test: count a group of pictures and match it with its number. Writes its level
table (choice count and the numbers each level draws from), its levels and folder in the test catalogue, its title
and folder voices, and its question, result-cell and dialog templates. Every row is checked before anything is
written."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save, spoken, write_template  # noqa: E402
import comprehension_templates  # noqa: E402
import comprehension_templates as templates  # noqa: E402

tt = work_rows.script_module(ROOT / "scripts/comprehension-tests/level_templates.py")

FAMILY = "number_select"
LEVEL_TABLE = "comprehension_test_number_select_level"
CATALOGUE = MASTER / "comprehension_test.json"
FOLDERS = MASTER / "comprehension_test_folder.json"
TEMPLATES = ROOT / "Resources/ComprehensionTest"
HEAD = "// Written by scripts/comprehension-tests/number-select.py; edit the script, not this file.\n"
HEADER = "comprehension_test_header"

QUESTIONS = 5
RESULT_COLUMNS = 5
# A group fits within 3 columns and 3 rows.
LARGEST = 9
# level: (choices, numbers, result cell)
LEVELS = {1: (3, list(range(1, LARGEST + 1)), "NumberSelectResultCell1"), 2: (3, list(range(1, LARGEST + 1)), "NumberSelectResultCell2"),
          5: (2, list(range(1, LARGEST + 1)), "NumberSelectResultCell5")}
# Titles with their pinned voices: "{name}" is the picture's name, spoken by its own voice; "{number}" the asked
# number, spoken by its number voice. Each entry: the text and its voices, a number a pinned voice.
TITLES = {
    1: ("{name}の  <style=em>かず</style>を  えらんでね", ["{name}", 48]),
    2: ("<style=em>かず</style>が  「{number}」の  ものは  <style=em>どれ</style>かな", [28, "{number}", 49]),
    "2two": ("<style=em>かず</style>が  「{number}」の  ものは  <style=em>どちら</style>  かな", [28, "{number}", 151]),
    5: ("<style=em>かず</style>が  <style=em>ただしい  もの</style>は  <style=em>どちら</style>  かな", [50]),
}
DIALOG = "NumberSelectResultDialog1"
FOLDER_NAME = "かずを  えらぼう\nテスト"

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
FONT = "NotoSansCJK-Bold"
ref = tt.ref


def level_id(level):
    return f"{FAMILY}_{level}"


def header_voice_path(number):
    return f"{HEADER}/{number:03d}_{HEADER}.ogg"


def pinned_voice_texts():
    """What each pinned voice says: the part of its title between the name or number voices around it."""
    out = {}
    for title, voices in TITLES.values():
        parts = title.replace("{name}", "\0").replace("{number}", "\0").split("\0")
        pinned = [v for v in voices if isinstance(v, int)]
        # The pinned voices and the spoken parts of the title alternate with the name and number voices.
        texts = [part for part in parts if spoken(part).strip()]
        if len(texts) != len(pinned):
            raise SystemExit(f"number-select: title {title!r}: {len(pinned)} pinned voices for {len(texts)} spoken parts")
        for number, part in zip(pinned, texts):
            # The quotes around the number are not read.
            out[header_voice_path(number)[:-len(".ogg")]] = spoken(part.replace("「", "").replace("」", "")).strip()
    return out


# --- rows ------------------------------------------------------------------------------------------------

def level_rows():
    return [{"a": level_id(n), "b": choices, "c": [str(x) for x in numbers]} for n, (choices, numbers, _) in LEVELS.items()]


def check(levels):
    for level in levels:
        numbers = [int(x) for x in level["c"]]
        if level["b"] < 2:
            raise SystemExit(f"number-select: {LEVEL_TABLE} row {level['a']}: fewer than two choices")
        for n in numbers:
            if not 1 <= n <= LARGEST:
                raise SystemExit(f"number-select: {LEVEL_TABLE} row {level['a']}: number {n} is not from 1 to {LARGEST}")
            if not any(m != n and abs(m - n) <= 2 for m in numbers):
                raise SystemExit(f"number-select: {LEVEL_TABLE} row {level['a']}: number {n} has no other number within 2")
        # The asked number never comes back within a test.
        if len(set(numbers)) < QUESTIONS:
            raise SystemExit(f"number-select: {LEVEL_TABLE} row {level['a']}: too few numbers for {QUESTIONS} questions without a repeat")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "kazu", f"NumberSelectController{level}", LEVELS[level][2], QUESTIONS, f"レベル {level}",
                             columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


# --- templates -------------------------------------------------------------------------------------------

def text(size, color, rect, sorting=6, extra=()):
    return [{"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": size, "m_color": color, "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": rect, "m_sortingOrder": sorting}] + list(extra)


def answer_mark(x, y):
    return [
        {"name": "Mark", "position": [x, y, 0], "scale": [0.5, 0.5, 1], "components": [
            {"type": "SpriteRenderer", "m_sortingOrder": 31},
            {"type": "ComprehensionTestAnswerResultIcon", "m_setting": {"m_correctSprite": "ComprehensionTest/AnswerResult/correct",
                                                                         "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}}]},
        {"name": "Checkmark", "position": [x, y, 0], "scale": [0.45, 0.45, 1], "active": False, "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]},
    ]


def number_button():
    """A number button of the column: a strong face whose numeral the colour picks white or dark for."""
    size = [3.2, 1.9]
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": size,
                            "m_color": [0.16, 0.45, 0.78, 1]},
                           {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"},
                           {"type": "SetColorComponent"}],
            "children": [{"name": "Number", "components": text(9, WHITE, [3.0, 1.7], 8, [{"type": "SetTextComponent"}])}]
            + answer_mark(size[0] / 2 - 0.3, size[1] / 2 - 0.3)}


def title_record(key):
    title, voices = TITLES[key]
    return {"m_text": title, "m_voices": [header_voice_path(v) if isinstance(v, int) else v for v in voices]}


def group_button(level):
    """A button holding a group of pictures laid out by the question; level 5 adds the number label under it."""
    size = [4.6, 5.6] if level == 5 else [4.6, 4.6]
    path = "Choices/Choice"
    face = [0.16, 0.45, 0.78, 1] if level == 5 else [0.98, 0.93, 0.78, 1]
    children = [{"name": "Pictures", "position": [0, 0.5 if level == 5 else 0, 0], "children": [
        {"name": "Picture", "active": False, "scale": [1.0, 1.0, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 4}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}]}]
    if level == 5:
        # On the face itself: the face's colour picks the label white or dark.
        children.append({"name": "Number", "position": [0, -2.0, 0], "components": text(8, WHITE, [2.0, 1.2], 6, [{"type": "SetTextComponent"}])})
    children += answer_mark(size[0] / 2 - 0.35, size[1] / 2 - 0.35)
    return {"name": "Choice", "active": False, "components": [
        {"type": "MultipleSpriteChoiceButton", "m_spriteRendererSource": ref(f"{path}/Pictures/Picture", "SpriteRenderer"), "m_layoutSpacing": 1.3},
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": size, "m_color": face},
        {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "SetColorComponent"},
        {"type": "SetLocalScaleComponent"}],
        "children": children}


def controller_template(level):
    name = f"NumberSelectController{level}"
    creator = {"name": "SetupDataCreator", "components": [{"type": "NumberSelectSetupDataCreator1", "m_masterTable": f"Master/{LEVEL_TABLE}"}]}
    if level != 1:
        fields = {"type": name, "m_choiceButtonSource": ref("Choices/Choice", "MultipleSpriteChoiceButton"),
                  "m_setupDataCreator": ref("SetupDataCreator", "NumberSelectSetupDataCreator1"), "m_layoutSpacing": 5.4, "m_scales": [1.0, 1.0, 0.95],
                  "m_title": title_record(level)}
        if level == 2:
            fields["m_twoTitle"] = title_record("2two")
        return {"name": name, "children": [creator, {"name": "Choices", "position": [0, -0.6, 0], "children": [group_button(level)]}], "components": [fields]}
    plate = {"name": "Plate", "position": [-2.2, -0.4, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [9.6, 7.4], "m_color": WHITE, "m_sortingOrder": 0}]}
    group = {"name": "Group", "position": [-2.2, -0.4, 0], "children": [
        {"name": "Picture", "active": False, "scale": [1.4, 1.4, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "TweenSpriteCorrect"}]}]}
    buttons = {"name": "Choices", "position": [5.6, -3.4, 0], "children": [number_button()]}
    root = {"name": name, "children": [creator, plate, group, buttons], "components": [
        {"type": name, "m_spriteRendererSource": ref("Group/Picture", "SpriteRenderer"), "m_scaleTransform": ref("Group"),
         "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_setupDataCreator": ref("SetupDataCreator", "NumberSelectSetupDataCreator1"),
         "m_layoutSpacing": 2.4, "m_scales": [1.0, 1.0, 0.92], "m_title": title_record(level)}]}
    return root


# The one cell class; each level's cell says what it shows (1 the shown group, 2 the tapped group, 3 the tapped group's label).
CELL_KINDS = {1: 1, 2: 2, 5: 3}


def cell_template(level):
    cell = tt.counted_cell(LEVELS[level][2], DIALOG, comprehension_templates.picture_name_cell)
    cell["components"][2].update({"type": "NumberSelectResultCell", "m_kind": CELL_KINDS[level]})
    return cell


def dialog_template():
    return tt.group_dialog(DIALOG, INK)


def main():
    levels = level_rows()
    check(levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and numbers of each count-and-pick-the-number level",
                                          "m_all": levels})
    catalogue = load(CATALOGUE)
    work_rows.replace_rows(catalogue, "a", [catalogue_row(n) for n in LEVELS], {level_id(n) for n in range(1, 6)})
    save(CATALOGUE, catalogue)
    folders = load(FOLDERS)
    work_rows.replace_rows(folders, "a", [folder_row()], {FAMILY})
    save(FOLDERS, folders)
    work_rows.add_voices(pinned_voice_texts(), replace=False)
    for level in LEVELS:
        write_template(TEMPLATES / f"Controller/NumberSelectController{level}.template.json", HEAD, controller_template(level))
        write_template(TEMPLATES / f"ResultCell/{LEVELS[level][2]}.template.json", HEAD, cell_template(level))
    write_template(TEMPLATES / f"ResultDialog/{DIALOG}.template.json", HEAD, dialog_template())


if __name__ == "__main__":
    main()
