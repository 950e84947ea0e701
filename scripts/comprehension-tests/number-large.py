#!/usr/bin/env python3
"""The larger-number test: the largest or smallest of several numbers (1), the one number larger or smaller than
a given one (2), and the largest or smallest written by hand (5). Writes its level rows and their kinds
(Resources/ComprehensionTest/Rows/number_large.json: a kind per screen, a row per level with its titles by case), its
question and range tables, its levels
and folder in the test catalogue, its title and folder voices, and its question, result-cell and dialog
templates. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, ref, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import text  # noqa: E402

FAMILY = "number_large"
LEVEL_TABLE = "comprehension_test_number_large_1"
PATTERN_TABLE = "comprehension_test_number_large_1_pattern"
HEAD = "// Written by scripts/comprehension-tests/number-large.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
# The numbers a number voice reads.
HIGHEST = 100
# id: (first number, count)
RANGES = {1: (1, 10), 2: (1, 20), 3: (10, 21), 4: (20, 31), 5: (50, 51)}


@dataclass(frozen=True)
class Question:
    choices: int
    ranges: tuple
    large: bool       # asks the larger side


@dataclass(frozen=True)
class Level:
    number: int
    controller: str
    cell: str
    kind: str
    says: str         # what the screen asks
    titles: dict      # title case: the key of its title in TITLES
    questions: tuple  # in order


LEVELS = {level.number: level for level in (
    Level(1, "NumberLargeController1", "NumberLargeResultCell1", "number_large_extreme", "numbers; tap the largest or the smallest",
          {"large": "large", "small": "small", "largeTwo": "largeTwo", "smallTwo": "smallTwo"},
          (Question(2, (1,), True), Question(3, (1,), False), Question(3, (2,), True), Question(4, (2, 3), False), Question(4, (3, 4), True))),
    Level(2, "NumberLargeController2", "NumberLargeResultCell2", "number_large_than", "a number; tap the one larger or smaller than it",
          {"large": "largeThan", "small": "smallThan"},
          (Question(2, (1,), True), Question(3, (1,), False), Question(3, (2,), True), Question(4, (3,), False), Question(4, (4, 5), True))),
    Level(5, "NumberLargeController5_1", "NumberLargeResultCell1", "number_large_write", "numbers; write the largest or the smallest",
          {"large": "largeWrite", "small": "smallWrite"},
          (Question(2, (1,), True), Question(3, (1,), False), Question(3, (1, 2), True), Question(3, (2,), False), Question(3, (2, 3), True))))}
ROWS_FILE = "number_large.json"
CHOICE_SCREEN = "NumberLargeChoiceController"
DIALOG = "NumberLargeResultDialog1"
# Titles with their pinned voice numbers; "{word}" is the given number, emphasised, read by its own voice first.
TITLES = {
    "large": templates.Title("<style=em>いちばん  おおきい  すうじ</style>を  えらんでね", 36),
    "small": templates.Title("<style=em>いちばん  ちいさい  すうじ</style>を  えらんでね", 37),
    "largeTwo": templates.Title("<style=em>おおきい  すうじ</style>は  <style=em>どちら</style>  かな", 114),
    "smallTwo": templates.Title("<style=em>ちいさい  すうじ</style>は  <style=em>どちら</style>  かな", 115),
    "largeThan": templates.Title("「{word}」より  <style=em>おおきい  すうじ</style>を  えらんでね", 38),
    "smallThan": templates.Title("「{word}」より  <style=em>ちいさい  すうじ</style>を  えらんでね", 39),
    "largeWrite": templates.Title("<style=em>いちばん  おおきい  すうじ</style>は  <style=em>どれ</style>かな？\nすうじを  <style=em>かいて</style>  こたえてね", 124),
    "smallWrite": templates.Title("<style=em>いちばん  ちいさい  すうじ</style>は  <style=em>どれ</style>かな？\nすうじを  <style=em>かいて</style>  こたえてね", 125),
}
# The cells' captions: which side was asked.
CAPTIONS = {1: ("いちばん  おおきい", "いちばん  ちいさい"), 2: ("より  おおきい", "より  ちいさい")}
FOLDER_NAME = "おおきい  すうじの\nテスト"
# Deep faces that a white number reads on.
COLOR_TYPES = [1, 2, 3, 8, 11]

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
RED = [0.87, 0.23, 0.2, 1]
FONT = "NotoSansCJK-Bold"

titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")


def level_id(level):
    return f"{FAMILY}_{level}"


def level_kind(level):
    given = LEVELS[level]
    out = {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/{given.controller}", "cellClass": given.cell,
           "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}", "dialogClass": DIALOG, "title": {"cases": list(given.titles)}}
    if level == 2:
        # "{word}": the given number.
        out["title"]["values"] = ["word"]
    return out


def level_row(level):
    given = LEVELS[level]
    return {"id": level_id(level), "name": given.controller, "cell": given.cell, "questions": QUESTIONS, "kind": given.kind,
            "title": {case: titles.row_title(TITLES[key].shown, TITLES[key].voice) for case, key in given.titles.items()}}


# --- rows ------------------------------------------------------------------------------------------------

def pattern_rows():
    return [{"a": pid, "b": start, "c": count} for pid, (start, count) in RANGES.items()]


def level_rows():
    rows = []
    for n, level in LEVELS.items():
        for task, question in enumerate(level.questions, 1):
            rows.append({"a": level_id(n), "b": task, "c": question.choices, "d": list(question.ranges), "e": question.large})
    return rows


def check(levels, patterns):
    by_id = {p["a"]: p for p in patterns}
    for p in patterns:
        if p["b"] < 0 or p["b"] + p["c"] - 1 > HIGHEST:
            raise SystemExit(f"number-large: {PATTERN_TABLE} row {p['a']}: numbers outside 0 to {HIGHEST} have no voice")
    for row in levels:
        name = f"number-large: {LEVEL_TABLE} row {row['a']} {row['b']}"
        for pid in row["d"]:
            if pid not in by_id:
                raise SystemExit(f"{name}: range {pid} has no row")
            if by_id[pid]["c"] < row["c"]:
                raise SystemExit(f"{name}: range {pid} is shorter than {row['c']} choices")
        if row["c"] > 4:
            raise SystemExit(f"{name}: more choices than a 2 x 2 layout places")
    for level in LEVELS:
        tasks = sorted(r["b"] for r in levels if r["a"] == level_id(level))
        if tasks != list(range(1, QUESTIONS + 1)):
            raise SystemExit(f"number-large: {LEVEL_TABLE}: level {level_id(level)} has tasks {tasks}, not 1 to {QUESTIONS}")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "kazu", LEVELS[level].controller, LEVELS[level].cell, QUESTIONS, f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


# --- templates -------------------------------------------------------------------------------------------

# The ordinal-position test's generator still takes the number button from here; it stands in templates.
number_button = templates.number_button


def creator():
    return {"name": "SetupDataCreator", "components": [{"type": "NumberLargeSetupDataCreator1", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}]}


def controller_template(level):
    name = LEVELS[level].controller
    # The two tapped levels share one screen; the given number and the grid are their templates' own.
    fields = {"type": CHOICE_SCREEN if level in (1, 2) else name, "m_setupDataCreator": ref("SetupDataCreator", "NumberLargeSetupDataCreator1")}
    root = {"name": name, "components": [], "children": [creator()]}
    if level == 1:
        # A row: no grid.
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": [4.4, 0], "m_colorTypes": COLOR_TYPES,
                       "m_choiceButtonFontSizes": [16, 13, 10]})
        root["children"].append(templates.row("Choices", [0, -0.4, 0], templates.number_button([3.8, 3.8], 16)))
    elif level == 2:
        sample = {"name": "Sample", "position": [-5.2, -0.4, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [5.0, 5.0], "m_color": WHITE}],
            "children": [{"name": "Number", "components": text(18, INK, [4.8, 4.8], 6, [{"type": "SetFontSizeComponent"}])}]}
        fields.update({"m_sampleNumberText": ref("Sample/Number", "TextMesh"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                       "m_maxColumn": 2, "m_maxRow": 2, "m_layoutSpacing": [4.0, 3.6], "m_colorTypes": COLOR_TYPES,
                       "m_sampleNumberFontSizes": [18, 15, 12], "m_choiceButtonFontSizes": [14, 11, 9]})
        root["children"] += [sample, templates.row("Choices", [2.6, -0.4, 0], templates.number_button([3.4, 3.0], 14))]
    else:
        core = templates.picture_write_core(name)
        # The write core's sheet and buttons; the numbers are this level's own.
        core["components"] = core["components"][1:]
        core["children"] = [c for c in core["children"] if c["name"] not in ("Picture", "Sentence")]
        core["children"].append(templates.row("Choices", [-4.8, -0.4, 0], templates.number_button([3.0, 2.6], 12, written=True)))
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_choiceButtonSource": ref("Core/Choices/Choice", "ChoiceButtonComponent"),
                       "m_layoutSpacing": [3.4, 3.0]})
        root["children"].append(core)
    root["components"].append(fields)
    return root


def ui_text(name, position, size, font, color, text_value="", active=True, extra=()):
    return {"name": name, "active": active, "components": [
        {"type": "RectTransform", "m_anchoredPosition": position, "m_sizeDelta": size},
        {"type": "Text", "m_text": text_value, "m_fontSize": font, "m_color": color, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT,
         "m_enableWordWrapping": False}] + list(extra)}


def cell_template(cell):
    base = templates.picture_name_cell(cell, cell, DIALOG)
    base["name"] = cell
    keep = [c for c in base["children"] if c["name"] not in ("Picture", "Name")]
    large, small = CAPTIONS[1 if cell.endswith("1") else 2]
    dialog = f"ComprehensionTest/ResultDialog/{DIALOG}"
    if cell.endswith("1"):
        cursor = {"name": "Cursor", "components": [{"type": "RectTransform", "m_sizeDelta": [56, 64]},
                                                    {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [1.0, 0.86, 0.5, 1],
                                                     "m_raycastTarget": False}]}
        numbers = {"name": "Numbers", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 10], "m_sizeDelta": [0, 0]}],
                   "children": [cursor, ui_text("Number", [0, 0], [56, 60], 34, INK, active=False)]}
        base["components"][2] = {"type": cell, "m_largeText": ref("Large", "Text"), "m_smallText": ref("Small", "Text"),
                                 "m_choiceCursor": ref("Numbers/Cursor", "RectTransform"), "m_numberTextSource": ref("Numbers/Number", "Text"),
                                 "m_resultDialog": dialog, "m_layoutSpacing": 54}
        base["children"] = keep + [numbers, ui_text("Large", [0, -90], [220, 50], 24, INK, large), ui_text("Small", [0, -90], [220, 50], 24, INK, small)]
    else:
        base["components"][2] = {"type": cell, "m_sampleNumberText": ref("Sample", "Text"), "m_largeText": ref("Large", "Text"),
                                 "m_smallText": ref("Small", "Text"), "m_choiceNumberText": ref("Choice", "Text"), "m_resultDialog": dialog}
        base["children"] = keep + [ui_text("Sample", [0, 50], [200, 60], 44, INK), ui_text("Large", [0, -5], [220, 44], 26, INK, large),
                                   ui_text("Small", [0, -5], [220, 44], 26, INK, small), ui_text("Choice", [0, -75], [200, 60], 44, RED)]
    return base


def dialog_template():
    d = templates.picture_name_dialog(DIALOG)
    fields = d["components"][1]
    window = d["children"][1]
    row = {"name": "Numbers", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 0], "m_sizeDelta": [0, 0]}], "children": [
        ui_text("Number", [0, 0], [170, 130], 84, INK, active=False, extra=[{"type": "CharTweenerJump"}]),
        ui_text("Arrow", [0, 0], [80, 100], 64, [0.56, 0.64, 0.75, 1], "<", active=False)]}
    # A number is tapped to hear it: a faint plate over it takes the tap.
    row["children"][0]["children"] = [{"name": "Tap", "components": [{"type": "RectTransform", "m_sizeDelta": [170, 130]},
                                                                     {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True},
                                                                     {"type": "ButtonEvent"}]}]
    window["children"] = [row] + [c for c in window["children"] if c["name"] not in ("Pictures", "Names")]
    d["components"][1] = {"type": DIALOG, "m_workVoicePlayer": fields["m_workVoicePlayer"], "m_resultDialogComponent": fields["m_resultDialogComponent"],
                          "m_numberTextSource": ref("Window/Numbers/Number", "Text"), "m_arrowTransformSource": ref("Window/Numbers/Arrow", "RectTransform"),
                          "m_numberTextLayoutSpacing": 190}
    return d


def main():
    patterns = pattern_rows()
    levels = level_rows()
    check(levels, patterns)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: each larger-number question's choices, number ranges and side", "m_all": levels})
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the number ranges of the larger-number test", "m_all": patterns})


    work_rows.add_voices(titles.voice_rows((title.shown, title.voice) for title in TITLES.values()), replace=False)

    files = []
    for level in LEVELS.values():
        files.append((f"Controller/{level.controller}", controller_template(level.number)))
    for cell in sorted({level.cell for level in LEVELS.values()}):
        files.append((f"ResultCell/{cell}", cell_template(cell)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS],
                           [level_row(n) for n in LEVELS], ROWS_FILE,
                           "The larger-number levels: a kind per screen, a row per level with its titles by case.")


if __name__ == "__main__":
    main()
