#!/usr/bin/env python3
"""The count-and-pick-the-number test: count a group of pictures and match it with its number. Writes its level
rows and their kinds (Resources/ComprehensionTest/Rows/number_select.json: a kind per screen, a row per level with
its title), its level table (choice count and the numbers each level draws from), its levels and folder in the test
catalogue, its title and folder voices, and its question, result-cell and dialog templates. Every row is checked
before anything is written."""
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, ref, save, spoken  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import answer_mark, text  # noqa: E402


FAMILY = "number_select"
LEVEL_TABLE = "comprehension_test_number_select_level"
HEAD = "// Written by scripts/comprehension-tests/number-select.py; edit the script, not this file.\n"
HEADER = "comprehension_test_header"

QUESTIONS = 5
RESULT_COLUMNS = 5
# A group fits within 3 columns and 3 rows.
LARGEST = 9


@dataclass(frozen=True)
class Title:
    """A title and its voices: "{name}" and "{number}" stand for the picture's and the number's voices, a number for
    a pinned header voice."""
    text: str
    voices: list


@dataclass(frozen=True)
class Level:
    number: int
    kind: str
    says: str                 # what the screen asks
    cell_kind: int            # what the one cell class shows: 1 the shown group, 2 the tapped group, 3 its label
    title: Title = None
    two_title: Title = None   # the title for two choices, where it differs from the title for more
    choices: int = 3
    numbers: list = field(default_factory=lambda: list(range(1, LARGEST + 1)))
    # The group screens (not level 1): each group labelled with its pair's number, and the faces' colours.
    pair_labels: bool = False
    faces: str = "light"

    @property
    def cell(self):
        return f"NumberSelectResultCell{self.number}"

    @property
    def controller(self):
        return f"NumberSelectController{self.number}"

    @property
    def groups(self):
        return self.number != 1


LEVELS = {level.number: level for level in (
    Level(1, "number_select_count", "a group of pictures; tap the number button that says how many", 1,
          Title("{name}の  <style=em>かず</style>を  えらんでね", ["{name}", 48])),
    Level(2, "number_select_group", "groups of pictures; tap the group of the asked number", 2,
          Title("<style=em>かず</style>が  「{number}」の  ものは  <style=em>どれ</style>かな", [28, "{number}", 49]),
          Title("<style=em>かず</style>が  「{number}」の  ものは  <style=em>どちら</style>  かな", [28, "{number}", 151])),
    Level(5, "number_select_labelled", "labelled groups; tap the one whose label is its size", 3,
          Title("<style=em>かず</style>が  <style=em>ただしい  もの</style>は  <style=em>どちら</style>  かな", [50]), choices=2, pair_labels=True,
          faces="strong"))}
ROWS_FILE = "number_select.json"
DIALOG = "NumberSelectResultDialog1"
FOLDER_NAME = "かずを  えらぼう\nテスト"

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
FONT = "NotoSansCJK-Bold"


def level_id(level):
    return f"{FAMILY}_{level}"


def header_voice_path(number):
    return f"{HEADER}/{number:03d}_{HEADER}.ogg"


def pinned_voice_texts():
    """What each pinned voice says: the part of its title between the name or number voices around it."""
    out = {}
    titles = [title for level in LEVELS.values() for title in (level.title, level.two_title) if title]
    for title in titles:
        title, voices = title.text, title.voices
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
    return [{"a": level_id(level.number), "b": level.choices, "c": [str(x) for x in level.numbers]} for level in LEVELS.values()]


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
    return templates.catalogue_row(level_id(level), FAMILY, "kazu", LEVELS[level].controller, LEVELS[level].cell, QUESTIONS, f"レベル {level}",
                             columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


# --- templates -------------------------------------------------------------------------------------------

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


def row_title(title):
    return {"text": title.text, "voices": [header_voice_path(v) if isinstance(v, int) else v for v in title.voices]}


def level_kind(level):
    given = LEVELS[level]
    out = {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/{given.controller}", "cellClass": "NumberSelectResultCell",
           "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}", "dialogClass": DIALOG}
    if given.groups:
        out["params"] = templates.group_choice_params()
    if level == 1:
        out["title"] = {"values": ["name"]}
    elif given.two_title:
        # One title for two groups, one for three or more.
        out["title"] = {"values": ["number"], "cases": ["two", "many"]}
    return out


def level_row(level):
    given = LEVELS[level]
    title = {"two": row_title(given.two_title), "many": row_title(given.title)} if given.two_title else row_title(given.title)
    row = {"id": level_id(level), "name": given.controller, "cell": given.cell, "questions": QUESTIONS, "kind": given.kind}
    if given.groups:
        row["params"] = {"pair_labels": given.pair_labels, "faces": given.faces}
    row["title"] = title
    return row


def group_button(level):
    """A button holding a group of pictures laid out by the question; level 5 adds the number label under it."""
    labelled = LEVELS[level].pair_labels
    size = [4.6, 5.6] if labelled else [4.6, 4.6]
    path = "Choices/Choice"
    face = [0.16, 0.45, 0.78, 1] if LEVELS[level].faces == "strong" else [0.98, 0.93, 0.78, 1]
    children = [{"name": "Pictures", "position": [0, 0.5 if labelled else 0, 0], "children": [
        {"name": "Picture", "active": False, "scale": [1.0, 1.0, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 4}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}]}]
    if labelled:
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
    if LEVELS[level].groups:
        # Levels 2 and 5 on the shared group screen, drawn by the level's creator.
        fields = templates.group_choice_fields("NumberSelectSetupDataCreator1", 5.4, [1.0, 1.0, 0.95])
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
         "m_layoutSpacing": 2.4, "m_scales": [1.0, 1.0, 0.92]}]}
    return root


def cell_template(level):
    cell = templates.counted_cell(LEVELS[level].cell, DIALOG, templates.picture_name_cell)
    cell["components"][2].update({"type": "NumberSelectResultCell", "m_kind": LEVELS[level].cell_kind})
    return cell


def dialog_template():
    return templates.group_dialog(DIALOG, INK)


def main():
    levels = level_rows()
    check(levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and numbers of each count-and-pick-the-number level",
                                          "m_all": levels})
    work_rows.add_voices(pinned_voice_texts(), replace=False)
    files = []
    for level in LEVELS:
        files.append((f"Controller/{LEVELS[level].controller}", controller_template(level)))
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS],
                           [level_row(n) for n in LEVELS], ROWS_FILE, "The count-and-pick-the-number levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
