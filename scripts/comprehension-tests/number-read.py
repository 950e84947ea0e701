#!/usr/bin/env python3
"""The numeral-reading test: the kana reading of a numeral, and the numeral of a reading. Writes its level rows and
their kinds (Resources/ComprehensionTest/Rows/number_read.json: a kind per screen, a row per level with its title),
its level table (choice count and pattern ids per level) and pattern table (the numbers a question draws from), its
levels and folder in the test catalogue, the look-alike rows of the kana its handwriting level may hide, its title and
folder voices, and its question, result-cell and dialog templates. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save  # noqa: E402
import comprehension_templates as ct  # noqa: E402


titles, kana = (work_rows.script_module(ROOT / f"scripts/comprehension-tests/{name}.py")
                    for name in ("test_titles", "number_reading_kana"))

FAMILY = "number_read_test"
LEVEL_TABLE = "comprehension_test_number_read_level"
PATTERN_TABLE = "comprehension_test_number_read_1_pattern"
HEAD = "// Written by scripts/comprehension-tests/number-read.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
# Pattern n: the numbers of the n-th ten, 1 to 10, 11 to 20, ... 91 to 100.
PATTERNS = {n: list(range(10 * n - 9, 10 * n + 1)) for n in range(1, 11)}


@dataclass(frozen=True)
class Level:
    """A level: its screen's kind and what the screen asks, its choices, pattern ids and result cell, and its title
    (two_title: the title for two choices, where it differs); level 5's choices are the kana the writing is recognised
    among, its title the shared write core's."""
    kind: str
    says: str
    choices: int
    patterns: list
    cell: str
    title: ct.Title = None
    two_title: ct.Title = None
    cell_kind: int = None    # what the choice levels' one cell class shows (see NumberReadResultCell)
    # The numeral-row screen (levels 1 and 6): each numeral with its pair's reading, the faces, and what a tap reads.
    pair_readings: bool = False
    faces: str = "light"
    read_tapped: str = "always"

    @property
    def numerals(self):
        return self.kind in NUMERALS_KINDS


NUMERALS_KINDS = ("number_read_numeral", "number_read_true_reading")
LEVELS = {1: Level("number_read_numeral", "the title reads a number; tap its numeral", 3, [1, 2, 3, 4, 5], "NumberReadResultCell1",
                   ct.Title("「{word}」は  <style=em>どれ</style>かな", 20, "わ  どれかな"), ct.Title("「{word}」は  <style=em>どちら</style>  かな", 106, "わ  どちら  かな"),
                   cell_kind=1),
          2: Level("number_read_reading", "a numeral; tap its reading", 3, list(PATTERNS), "NumberReadResultCell2",
                   ct.Title("<style=em>すうじ</style>の  <style=em>よみかた</style>を  えらんでね", 46, "すうじの  よみかたを  えらんでね"), cell_kind=2),
          5: Level("number_read_write", "a numeral and its reading with one kana hidden; write it (the shared write core's title)", 3, list(PATTERNS),
                   "NumberReadResultCell5"),
          6: Level("number_read_true_reading", "numerals each with a reading; tap the one whose reading is its own", 2, list(PATTERNS),
                   "NumberReadResultCell6", ct.Title("<style=em>よみかた</style>が  <style=em>ただしい  すうじ</style>は  <style=em>どちら</style>  かな", 47,
                                                     "よみかたが  ただしい  すうじは  どちら  かな"), cell_kind=3, pair_readings=True, faces="strong",
                   read_tapped="right_only")}
ROWS_FILE = "number_read.json"
# The screen of levels 1 and 6, and the cell of the choice levels.
NUMERALS_CLASS = "NumberReadNumeralsController"
CELL_CLASS = "NumberReadResultCell"
UNITS = ["", "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"]
NOT_HIDDEN = work_rows.SMALL_KANA | {"ー"}
DIALOG = "NumberReadResultDialog1"
FOLDER_NAME = "すうじの  よみかた\nテスト"


def level_id(level):
    return f"{FAMILY}_{level}"


def level_rows():
    return [{"a": level_id(n), "b": level.choices, "c": [str(p) for p in level.patterns]} for n, level in LEVELS.items()]


def pattern_rows():
    return [{"a": n, "b": numbers, "c": len(numbers)} for n, numbers in PATTERNS.items()]


def reading(number):
    """The reading the app speaks and shows for 1 to 100."""
    if number == 100:
        return "ひゃく"
    if number < 10:
        return UNITS[number]
    tens, ones = divmod(number, 10)
    return ("" if tens == 1 else UNITS[tens]) + "じゅう" + UNITS[ones]


def hidden_kana(levels, patterns):
    """Every kana a level's numbers may hide, small kana left out; the load check asks it of every level of the table."""
    by_id = {p["a"]: p for p in patterns}
    out = []
    for level in levels:
        for pattern in level["c"]:
            for number in by_id[int(pattern)]["b"]:
                out += [c for c in reading(number) if c not in NOT_HIDDEN and c not in out]
    return out


def check(levels, patterns):
    by_id = {p["a"]: p for p in patterns}
    for p in patterns:
        if any(not 1 <= n <= 100 for n in p["b"]) or len(set(p["b"])) < 2:
            raise SystemExit(f"number-read: {PATTERN_TABLE} row {p['a']}: numbers outside 1 to 100 or fewer than two different ones")
    for level in levels:
        name = f"number-read: {LEVEL_TABLE} row {level['a']}"
        if level["b"] < 2:
            raise SystemExit(f"{name}: fewer than two choices")
        ids = [int(x) for x in level["c"]]
        if any(i not in by_id for i in ids):
            raise SystemExit(f"{name}: a pattern id without pattern row")
        if len(set(ids)) < QUESTIONS:
            raise SystemExit(f"{name}: too few patterns for {QUESTIONS} questions without a repeat")


def catalogue_row(level):
    return ct.catalogue_row(level_id(level), FAMILY, "kazu", f"NumberReadController{level}", LEVELS[level].cell, QUESTIONS, f"レベル {level}",
                            columns=RESULT_COLUMNS)


def folder_row():
    return ct.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu", thumbnail=f"{FAMILY}.png")


ref = work_rows.ref


def creator(number=1):
    fields = {"type": f"NumberReadSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}
    if number == 5:
        fields["m_similarMasterTable"] = f"Master/{kana.TABLE}"
    return {"name": "SetupDataCreator", "components": [fields]}


def numeral_reading_button():
    """A numeral above a reading; only the reading jumps when read."""
    button = ct.text_button([5.8, 4.4], 6)
    for child in button["children"]:
        if child["name"] == "Text":
            child["position"] = [0, -1.1, 0]
    button["children"].append({"name": "SubText", "position": [0, 0.6, 0],
                               "components": [ct.text_mesh(14, [5.4, 2.6], 12), {"type": "SetSubTextComponent"}]})
    return button


def reading_button():
    """A reading on a strong face; the face's colour picks the label white or dark."""
    button = ct.text_button([5.6, 1.6], 6, face=None, text_color=ct.WHITE)
    for component in button["components"]:
        if component["type"] == "SpriteRenderer":
            component["m_color"] = [0.16, 0.45, 0.78, 1]
    return button


def level_kind(level):
    given = LEVELS[level]
    out = {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/NumberReadController{level}",
           "cellClass": CELL_CLASS if given.cell_kind else given.cell, "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}", "dialogClass": DIALOG}
    if given.numerals:
        out["params"] = {"pair_readings": {"type": "bool", "default": False},
                         "faces": {"type": "choice", "choices": ["light", "strong"], "default": "light"},
                         "read_tapped": {"type": "choice", "choices": ["always", "right_only"], "default": "always"}}
    if given.two_title:
        # "{word}": the asked reading; one title for two choices, one for three or more.
        out["title"] = {"values": ["word"], "cases": ["two", "many"]}
    return out


def level_row(level):
    given = LEVELS[level]
    row = {"id": level_id(level), "name": f"NumberReadController{level}", "cell": given.cell, "questions": QUESTIONS, "kind": given.kind}
    if given.numerals:
        row["params"] = {"pair_readings": given.pair_readings, "faces": given.faces, "read_tapped": given.read_tapped}
    if given.two_title:
        row["title"] = {"two": titles.row_title(given.two_title.shown, given.two_title.voice), "many": titles.row_title(given.title.shown, given.title.voice)}
    elif given.title:
        row["title"] = titles.row_title(given.title.shown, given.title.voice)
    return row


def controller_template(level):
    name = f"NumberReadController{level}"
    if level == 1:
        fields = {"type": NUMERALS_CLASS, "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                  "m_setupDataCreator": ref("SetupDataCreator", "NumberReadSetupDataCreator1"), "m_layoutSpacing": 4.6}
        children = [creator(), {"name": "Choices", "position": [0, -0.6, 0], "children": [ct.text_button([4.0, 3.4], 14)]}]
    elif level == 5:
        core = ct.pictures_write_core()
        core["children"] = [c for c in core["children"] if c["name"] != "Pictures"]
        for child in core["children"]:
            if child["name"] == "Sentence":
                child["position"] = [-5.0, -2.6, 0]
        number = {"name": "Number", "position": [-5.0, 1.2, 0], "components": [ct.text_mesh(16, [6.0, 4.0], 4)]}
        fields = {"type": name, "m_coreController": ref("Core", "WriteFillControllerCore1"), "m_numberText": ref("Number", "TextMesh"),
                  "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText"), "m_setupDataCreator": ref("SetupDataCreator", "NumberReadSetupDataCreator5")}
        children = [creator(5), number, core]
    elif level == 6:
        fields = {"type": NUMERALS_CLASS, "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                  "m_setupDataCreator": ref("SetupDataCreator", "NumberReadSetupDataCreator1"), "m_layoutSpacing": 6.4}
        children = [creator(), {"name": "Choices", "position": [0, -0.6, 0], "children": [numeral_reading_button()]}]
    else:
        plate = {"name": "Plate", "position": [-3.4, -0.4, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [7.0, 6.4], "m_color": ct.WHITE,
             "m_sortingOrder": 0}]}
        number = {"name": "Number", "position": [-3.4, -0.4, 0],
                  "components": [ct.text_mesh(20, [6.6, 5.0], 4), {"type": "SetTextComponent"}, {"type": "TweenSpriteCorrect"}]}
        fields = {"type": name, "m_numberText": ref("Number", "TextMesh"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                  "m_setupDataCreator": ref("SetupDataCreator", "NumberReadSetupDataCreator1")}
        children = [creator(), plate, number, {"name": "Choices", "position": [4.6, -3.4, 0], "children": [reading_button()]}]
    return {"name": name, "children": children, "components": [fields]}


def cell_template(level):
    """The picture-over-name cell with the numeral in place of its picture."""
    cell = LEVELS[level].cell
    base = ct.picture_name_cell(cell, cell, DIALOG)
    kind = {"type": CELL_CLASS, "m_kind": LEVELS[level].cell_kind} if LEVELS[level].cell_kind else {"type": cell}
    base["components"][2] = {**kind, "m_nameText": ref("Name", "Text"), "m_numberText": ref("Number", "Text"),
                             "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}
    number = {"name": "Number", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 20], "m_sizeDelta": [200, 150]},
                                               {"type": "Text", "m_fontSize": 110, "m_color": ct.INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                                "m_font": ct.FONT}]}
    base["children"] = [number if c["name"] == "Picture" else c for c in base["children"]]
    return base


def dialog_template():
    numeral = {"name": "Number", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [300, 220]},
        {"type": "Text", "m_fontSize": 150, "m_color": ct.INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": ct.FONT},
        {"type": "ButtonEvent"}]}
    label = {"name": "Name", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [360, 100]},
        # Eight kana (ななじゅうきゅう) on one line.
        {"type": "Text", "m_fontSize": 42, "m_color": ct.INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": ct.FONT},
        {"type": "CharTweenerJump"}]}
    component = {"type": DIALOG, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref("", "ResultDialogComponent"),
                 "m_numberTextSource": ref("Window/Numbers/Number", "Text"), "m_nameTextSource": ref("Window/Names/Name", "Text"), "m_layoutSpacing": 380}
    return ct.result_dialog(DIALOG, component, [
        {"name": "Numbers", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 60], "m_sizeDelta": [0, 0]}], "children": [numeral]},
        {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -160], "m_sizeDelta": [0, 0]}], "children": [label]}])


def main():
    levels, patterns = level_rows(), pattern_rows()
    check(levels, patterns)
    similar = kana.add_rows(load(MASTER / f"{kana.TABLE}.json"), hidden_kana(levels, patterns), "number-read")
    save(MASTER / f"{kana.TABLE}.json", similar)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and number patterns of each numeral-reading level",
                                          "m_all": levels})
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the numbers each numeral-reading question draws from", "m_all": patterns})
    work_rows.add_voices({titles.header_voice_path(title.voice)[:-len(".ogg")]: title.said
                          for level in LEVELS.values() for title in (level.title, level.two_title) if title}, replace=False)
    files = []
    for level in LEVELS:
        files.append((f"Controller/NumberReadController{level}", controller_template(level)))
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    ct.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                    ROWS_FILE, "The numeral-reading levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
