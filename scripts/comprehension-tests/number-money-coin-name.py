#!/usr/bin/env python3
"""The money-name test: find the coin or note the title names among pictures (level 1), or tap the name of the one
shown (level 2), or the button of coin or note whose label names it truly (level 5). Writes its level rows and their
kinds (Resources/ComprehensionTest/Rows/number_money_coin_name.json: a kind per screen, a row per level with its
title), its level and pattern tables, its levels and folder in the test catalogue, its title and
folder voices, and its question, result-cell and dialog templates. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, ref, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402

FAMILY = "number_money_coin_name"
LEVEL_TABLE = "comprehension_test_number_money_coin_name_level"
PATTERN_TABLE = "comprehension_test_number_money_coin_name_1_pattern"
HEAD = "// Written by scripts/comprehension-tests/number-money-coin-name.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
MONEY = [1, 5, 10, 50, 100, 500, 1000, 5000, 10000]
COINS = [v for v in MONEY if v < 1000]
# One pattern per kind of money: a coin among the coins, a note among the notes and the 500-yen coin.
PATTERNS = {n: (value, COINS if value < 1000 else [500, 1000, 5000, 10000]) for n, value in enumerate(MONEY, 1)}


@dataclass(frozen=True)
class Level:
    """A level draws no pattern twice until all are drawn, so QUESTIONS patterns show no repeat."""
    number: int
    kind: str
    says: str      # what the screen asks
    cell: str      # level 1 shows the money tapped, level 2 the name tapped, level 5 the money tapped with its label
    choices: int = 3

    @property
    def controller(self):
        return f"NumberMoneyCoinNameController{self.number}"


LEVELS = {level.number: level for level in (
    Level(1, "number_money_coin_name_find", "coins and notes; tap the one the title names", "NumberMoneyCoinNameResultCell2"),
    Level(2, "number_money_coin_name_name", "a coin or note; tap its name", "NumberMoneyCoinNameResultCell1"),
    Level(5, "number_money_coin_name_true_name", "labelled coins and notes; tap the one whose label is its name", "NumberMoneyCoinNameResultCell3",
          choices=2))}
CELL_CLASS = "NumberMoneyCoinNameResultCell"
ROWS_FILE = "number_money_coin_name.json"
DIALOG = "NumberMoneyCoinNameResultDialog1"
# Titles with their pinned voice numbers; "{word}" is the asked money's name, read by its own voice first. A voice
# that follows the name opens with the particle, spelt as it is said.
FIND_TITLES = {"two": templates.Title("「{word}」は  <style=em>どちら</style>  かな", 106),
               "many": templates.Title("「{word}」は  <style=em>どれ</style>かな", 20)}
NAME_TITLE = templates.Title("<style=em>おかね</style>の  <style=em>なまえ</style>を  えらんでね", 42)
TRUE_NAME_TITLE = templates.Title("<style=em>なまえ</style>が  <style=em>ただしい  おかね</style>は  <style=em>どちら</style>  かな", 43)
FOLDER_NAME = "おかねの\nなまえの\nテスト"

INK = [0.22, 0.18, 0.27, 1]

titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")
money_works = work_rows.script_module(ROOT / "scripts/money-works/money-works.py")
MONEY_SPRITES = {"m_moneySpriteSetting": money_works.MONEY_SPRITES}


def level_id(level):
    return f"{FAMILY}_{level}"


def title_voices():
    voices = {}
    for title in list(FIND_TITLES.values()) + [NAME_TITLE, TRUE_NAME_TITLE]:
        words = titles.voice_text(title.shown)
        voices[titles.header_voice_path(title.voice)[:-len(".ogg")]] = "わ" + words[1:] if words.startswith("は") else words
    return voices


# --- rows ------------------------------------------------------------------------------------------------

def pattern_rows():
    return [{"a": n, "b": value, "c": list(values)} for n, (value, values) in PATTERNS.items()]


def level_rows():
    return [{"a": level_id(n), "b": level.choices, "c": [str(p) for p in PATTERNS]} for n, level in LEVELS.items()]


def check(levels, patterns):
    ids = set()
    for row in patterns:
        name = f"number-money-coin-name: {PATTERN_TABLE} row {row['a']}"
        if row["a"] in ids:
            raise SystemExit(f"{name}: the pattern id is used twice")
        ids.add(row["a"])
        for value in [row["b"]] + row["c"]:
            if value not in MONEY:
                raise SystemExit(f"{name}: {value} yen is no coin or note")
        if len(set(row["c"])) != len(row["c"]):
            raise SystemExit(f"{name}: a value is listed twice")
        if not set(row["c"]) - {row["b"]} or len(row["c"]) < 2:
            raise SystemExit(f"{name}: too few values to choose from and to label with")
    for row in levels:
        name = f"number-money-coin-name: {LEVEL_TABLE} row {row['a']}"
        if row["b"] < 2:
            raise SystemExit(f"{name}: fewer than two choices")
        if not row["c"]:
            raise SystemExit(f"{name}: the pattern list is empty")
        if any(int(n) not in ids for n in row["c"]):
            raise SystemExit(f"{name}: a pattern id has no row")
        if len(set(row["c"])) < QUESTIONS:
            raise SystemExit(f"{name}: too few patterns for {QUESTIONS} questions without a repeat")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "kazu", LEVELS[level].controller, LEVELS[level].cell, QUESTIONS, f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


def level_kind(level):
    given = LEVELS[level]
    out = {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/{given.controller}", "cellClass": CELL_CLASS,
           "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}", "dialogClass": DIALOG}
    if level == 1:
        # "{word}": the asked money's name; one title for two choices, one for three or more.
        out["title"] = {"values": ["word"], "cases": list(FIND_TITLES)}
    if level == 2:
        out["params"] = templates.shown_choice_params()
    return out


def level_row(level):
    given = LEVELS[level]
    row = {"id": level_id(level), "name": given.controller, "cell": given.cell, "questions": QUESTIONS, "kind": given.kind}
    if level == 2:
        # The first name on top; a right one is said while its label hops, a wrong one only shakes.
        row["params"] = {"first_at_bottom": False, "read_tapped": "right_only"}
    if level == 1:
        row["title"] = {case: titles.row_title(title.shown, title.voice) for case, title in FIND_TITLES.items()}
    else:
        title = NAME_TITLE if level == 2 else TRUE_NAME_TITLE
        row["title"] = titles.row_title(title.shown, title.voice)
    return row


# --- templates -------------------------------------------------------------------------------------------

def creator(extra=None):
    return {"name": "SetupDataCreator", "components": [{"type": "NumberMoneyCoinNameSetupDataCreator1", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_patternMasterTable": f"Master/{PATTERN_TABLE}", **(extra or {})}]}


def money_picture(name, size, scale):
    """A tappable coin or note that hops or shakes, with its answer mark."""
    return {"name": name, "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}, {"type": "BoxCollider2D", "m_size": list(size)},
        {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": templates.answer_mark(size[0] / 2 - 0.2, size[1] / 2 - 0.2)}


def find_template():
    name = LEVELS[1].controller
    return {"name": name, "components": [{
        "type": name, "m_moneyCoinButtonSource": ref("Choices/Coin", "SpriteRenderer"), "m_moneyBillButtonSource": ref("Choices/Bill", "SpriteRenderer"),
        **MONEY_SPRITES, "m_setupDataCreator": ref("SetupDataCreator", "NumberMoneyCoinNameSetupDataCreator1"), "m_layoutSpacing": 5.0}],
        "children": [creator(), templates.row("Choices", [0, -0.4, 0], money_picture("Coin", (2.0, 2.0), 1.6), money_picture("Bill", (3.8, 2.0), 1.25))]}


def name_button():
    button = templates.number_button([5.4, 1.9], 9)
    label = button["children"][0]["components"]
    label.append({"type": "CharTweenerJump"})
    return button


def name_template():
    name = LEVELS[2].controller
    # The creator dresses the shown money.
    return {"name": name, "components": [templates.shown_choice_fields("Money", "SpriteRenderer", "NumberMoneyCoinNameSetupDataCreator1")],
        "children": [creator(MONEY_SPRITES),
                     {"name": "Money", "position": [-3.8, 0, 0], "scale": [2.0, 2.0, 1], "components": [
                         {"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]},
                     templates.row("Choices", [3.8, -3.0, 0], name_button())]}


def labelled_button():
    """A plate in its money's colour holding the coin or note, with its label on a white caption below."""
    size = [4.6, 4.6]
    label = {"name": "Label", "components": [{"type": "TextMesh", "m_text": "", "m_font": templates.FONT, "m_fontSize": 7, "m_color": INK,
                                              "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
                                              "m_rectSize": [3.9, 1.0], "m_sortingOrder": 14},
                                             {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}]}
    return {"name": "Choice", "active": False, "components": [{"type": "ChoiceButtonComponent"}] + templates.face(size, [1, 1, 1, 1], [{"type": "SetColorComponent"}]),
            "children": [{"name": "Content", "position": [0, 0.55, 0], "components": [{"type": "GetParentComponent"}]},
                         {"name": "Caption", "position": [0, -1.55, 0], "components": [
                             {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [4.1, 1.1],
                              "m_color": [1, 1, 1, 0.95], "m_sortingOrder": 12}], "children": [label]}]
            + templates.answer_mark(size[0] / 2 - 0.3, size[1] / 2 - 0.3)}


def plain_money(name, scale):
    """A coin or note laid on a button: the button takes the tap."""
    return {"name": name, "active": False, "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}]}


def true_name_template():
    name = LEVELS[5].controller
    return {"name": name, "components": [{
        "type": name, "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_moneyCoinButtonSource": ref("Pieces/Coin", "SpriteRenderer"),
        "m_moneyBillButtonSource": ref("Pieces/Bill", "SpriteRenderer"), **MONEY_SPRITES,
        "m_setupDataCreator": ref("SetupDataCreator", "NumberMoneyCoinNameSetupDataCreator1"), "m_layoutSpacing": 5.5}],
        "children": [creator(), templates.row("Choices", [0, -0.3, 0], labelled_button()),
                     templates.row("Pieces", [0, 0, 0], plain_money("Coin", 2.4), plain_money("Bill", 1.7))]}


def cell_template(level):
    cell = LEVELS[level].cell
    base = templates.picture_name_cell(cell, cell, DIALOG)
    # One cell class, told what it shows by its number (1 the shown money, 2 the tapped money, 3 the tapped button's label).
    base["components"][2].update({"type": CELL_CLASS, "m_kind": int(cell[-1]), **MONEY_SPRITES})
    for child in base["children"]:
        if child["name"] == "Picture":
            # A note is twice as wide as it is high: the picture's width follows its height.
            child["components"][0]["m_sizeDelta"] = [110, 110]
    return base


def dialog_template():
    d = templates.picture_name_dialog(DIALOG)
    fields = d["components"][1]
    fields.update({"type": DIALOG, "m_layoutSpacing": 350, **MONEY_SPRITES})
    for child in d["children"][1]["children"]:
        if child["name"] == "Pictures":
            child["children"][0]["components"][0]["m_sizeDelta"] = [170, 170]
    return d


def main():
    levels, patterns = level_rows(), pattern_rows()
    check(levels, patterns)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and patterns of each money-name level", "m_all": levels})
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the money asked and the money to choose from", "m_all": patterns})


    work_rows.add_voices(title_voices(), replace=False)

    files = []
    for level, template in ((1, find_template), (2, name_template), (5, true_name_template)):
        files.append((f"Controller/{LEVELS[level].controller}", template()))
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS],
                           [level_row(n) for n in LEVELS], ROWS_FILE, "The money-name levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
