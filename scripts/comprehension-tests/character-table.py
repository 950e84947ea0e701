#!/usr/bin/env python3
"""The kana-table test: its question and table rows, its catalogue and folder rows, title voices, templates and level
rows (Resources/ComprehensionTest/Rows/character_table.json: a kind per screen, a row per level with its titles).

Levels: 1 (tap the kana of the empty cell), 2 (tap the cell holding a wrong kana), 5 (write the kana of
the empty cell). A table is a slice of
the kana table, one consonant line to a row, five cells to a row, a blank cell a space. Every kana of a
table may be asked; the wrong kana of a pattern are its neighbours in the table (same row or column), so
a wrong choice is a kana the child sees standing elsewhere. The rows are checked when the test loads
them (CharacterTable::CheckRows)."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import paint_canvas  # noqa: E402
import work_rows  # noqa: E402
import comprehension_templates as ct  # noqa: E402
from work_rows import ref  # noqa: E402
from comprehension_templates import ICONS  # noqa: E402

ROOT = work_rows.ROOT
MASTER = ROOT / "Resources/Master"
QUESTIONS = "comprehension_test_character_table_1"
PATTERNS = "comprehension_test_character_table_1_pattern"
HEAD = "// Written by scripts/comprehension-tests/character-table.py; edit the script, not this file.\n"

COLUMN = 5
HIRAGANA_TABLES = ["あいうえおかきくけこさしすせそ", "たちつてとなにぬねのはひふへほ", "まみむめもや ゆ よらりるれろ"]


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


TABLES = HIRAGANA_TABLES + [katakana(t) for t in HIRAGANA_TABLES]


def neighbours(table, index):
    """The kana of the cell's row and column, nearest first, without blanks and without the cell's own."""
    row, col = divmod(index, COLUMN)
    cells = [(abs(r - row) + abs(c - col), i) for i, ch in enumerate(table) for r, c in [divmod(i, COLUMN)]
             if (r == row or c == col) and i != index and ch != " " and ch != table[index]]
    return "".join(table[i] for _, i in sorted(cells))


def patterns():
    rows = []
    for t, table in enumerate(TABLES):
        for i, kana in enumerate(table):
            if kana == " ":
                continue
            rows.append({"a": 1000 * (t + 1) + i, "b": kana, "c": neighbours(table, i), "d": table, "e": COLUMN})
    return rows


@dataclass(frozen=True)
class Level:
    number: int
    choices: int
    cell: str
    kind: str
    # What the screen asks, for the kind's comment.
    says: str
    questions: int = 5

    @property
    def id(self):
        return f"character_table_{self.number}"

    @property
    def controller(self):
        return f"CharacterTableController{self.number}"


LEVELS = [
    Level(1, 3, "CharacterTableResultCell1", "character_table_blank", "a kana table with one cell empty; tap the empty cell's kana"),
    Level(2, 3, "CharacterTableResultCell2", "character_table_wrong_cell", "a kana table with one cell wrong; tap that cell (titled by the table's script)"),
    Level(5, 2, "CharacterTableResultCell1", "character_table_write", "a kana table with one cell empty; write its kana (the shared write core's title)"),
]
ROWS_FILE = "character_table.json"
DIALOG = "CharacterTableResultDialog1"
FOLDER = ("character_table", "もじの  ひょう\nテスト", "character_table_test.png")
# The table screen's titles by the table's script.
TITLES = {
    "hiragana": {"text": "<style=em>まちがっている  ひらがな</style>は  <style=em>どれ</style>かな",
                 "voices": ["comprehension_test_header/010_comprehension_test_header.ogg"]},
    "katakana": {"text": "<style=em>まちがっている  カタカナ</style>は  <style=em>どれ</style>かな",
                 "voices": ["comprehension_test_header/009_comprehension_test_header.ogg"]},
}
# The result dialog's caption over the table of each script, shown, not spoken; every level's row gives them.
DIALOG_TITLES = {
    "dialogHiragana": {"text": "ひらがなの  ひょうを  かくにん  しよう！", "voices": []},
    "dialogKatakana": {"text": "カタカナの  ひょうを  かくにん  しよう！", "voices": []},
}
TITLE_VOICES = {
    "comprehension_test_header/009_comprehension_test_header": "まちがっている  カタカナは  どれかな",
    "comprehension_test_header/010_comprehension_test_header": "まちがっている  ひらがなは  どれかな",
}


def questions(pattern_rows):
    """Every question of a level may draw any table of its script: the first three ask hiragana, the last
    two katakana, so a level of five never shows one table and cell twice."""
    hiragana = [r["a"] for r in pattern_rows if r["a"] < 1000 * (len(HIRAGANA_TABLES) + 1)]
    kata = [r["a"] for r in pattern_rows if r["a"] >= 1000 * (len(HIRAGANA_TABLES) + 1)]
    rows = []
    for level in LEVELS:
        for task in range(1, level.questions + 1):
            rows.append({"a": level.id, "b": task, "c": level.choices, "d": hiragana if task <= 3 else kata})
    return rows


# --- templates ---------------------------------------------------------------------------------------------

INK = [0.22, 0.18, 0.27, 1]
DEEP = [0.13, 0.4, 0.7, 1]
FONT = "NotoSansCJK-Bold"


def mark_nodes(size):
    return [
        {"name": "Mark", "active": False, "position": [size * 0.35, size * 0.3, 0], "scale": [0.6, 0.6, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 30}, {"type": "ComprehensionTestAnswerResultIcon",
                        "m_setting": dict(ICONS)}]},
        {"name": "Checkmark", "active": False, "position": [size * 0.35, -size * 0.3, 0], "scale": [0.35, 0.35, 1],
         "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 31},
                        {"type": "TweenCheckmark"}]},
    ]


def choice_button(size, font_size, coloured):
    # A coloured button takes a strong colour when set up; as made it is deep enough for its white label.
    face = [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": size,
             "m_color": DEEP if coloured else [1, 0.98, 0.93, 1], "m_sortingOrder": 1}]
    if coloured:
        face.append({"type": "SetColorComponent"})
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"},
                           {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
            "children": [{"name": "Face", "components": face},
                         {"name": "Text", "components": [{"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": font_size,
                                                          "m_color": [1, 1, 1, 1] if coloured else INK, "m_horizontalAlignment": "Center",
                                                          "m_verticalAlignment": "Middle", "m_rectSize": size, "m_sortingOrder": 5},
                                                         {"type": "SetTextComponent"}]}] + mark_nodes(size[0])}


def controller1():
    return {"name": "CharacterTableController1",
            "components": [{"type": "CharacterTableController1", "m_characterTextSource": ref("Table/Character", "TextMesh"),
                            "m_circleText": ref("Table/Circle"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                            "m_setupDataCreator": ref("", "CharacterTableSetupDataCreator1"), "m_characterTextLayoutSpacing": 1.6},
                           {"type": "CharacterTableSetupDataCreator1", "m_masterTable": f"Master/{QUESTIONS}",
                            "m_patternMasterTable": f"Master/{PATTERNS}"}],
            "children": [
                {"name": "Board", "position": [-2.2, -0.4, 0],
                 "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [8.8, 5.6],
                                 "m_color": [1, 1, 1, 0.85], "m_sortingOrder": 0}]},
                {"name": "Table", "position": [-2.2, -0.4, 0], "children": [
                    {"name": "Character", "active": False,
                     "components": [{"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": 9, "m_color": INK, "m_horizontalAlignment": "Center",
                                     "m_verticalAlignment": "Middle", "m_rectSize": [1.5, 1.5], "m_sortingOrder": 5},
                                    {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}]},
                    {"name": "Circle", "components": [{"type": "TextMesh", "m_text": "○", "m_font": FONT, "m_fontSize": 10,
                                                       "m_color": [0.95, 0.35, 0.3, 1], "m_horizontalAlignment": "Center",
                                                       "m_verticalAlignment": "Middle", "m_rectSize": [1.5, 1.5], "m_sortingOrder": 6}]}]},
                {"name": "Choices", "position": [5.0, -3.2, 0], "children": [choice_button([2.0, 1.6], 8, True)]},
            ]}


def controller2():
    return {"name": "CharacterTableController2",
            "components": [{"type": "CharacterTableController2", "m_choiceButtonSource": ref("Table/Choice", "ChoiceButtonComponent"),
                            "m_setupDataCreator": ref("", "CharacterTableSetupDataCreator2"), "m_characterTextLayoutSpacing": [1.6, 1.6]},
                           {"type": "CharacterTableSetupDataCreator2", "m_masterTable": f"Master/{QUESTIONS}",
                            "m_patternMasterTable": f"Master/{PATTERNS}"}],
            "children": [{"name": "Table", "position": [-0.8, -0.4, 0], "children": [choice_button([1.45, 1.45], 8, False)]}]}


def controller5():
    paint = "Canvas/Paint"
    return {"name": "CharacterTableController5",
            "components": [{"type": "CharacterTableController5", "m_coreController": ref("", "WriteFillControllerCore1"),
                            "m_characterTextSource": ref("Table/Character", "TextMesh"), "m_circleTextController": ref("", "CircleTextController"),
                            "m_setupDataCreator": ref("", "CharacterTableSetupDataCreator1"), "m_characterTextLayoutSpacing": 1.1},
                           {"type": "CharacterTableSetupDataCreator1", "m_masterTable": f"Master/{QUESTIONS}",
                            "m_patternMasterTable": f"Master/{PATTERNS}"},
                           {"type": "WriteFillControllerCore1", **paint_canvas.core_fields(paint, "Canvas/")},
                           {"type": "CircleTextController", "m_circleText": ref("Table/Circle", "CircleText")}],
            "children": [
                {"name": "Board", "position": [-4.6, -0.2, 0],
                 "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [6.2, 4.4],
                                 "m_color": [1, 1, 1, 0.85], "m_sortingOrder": 0}]},
                {"name": "Table", "position": [-4.6, -0.2, 0], "children": [
                    {"name": "Character", "active": False,
                     "components": [{"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": 6.5, "m_color": INK, "m_horizontalAlignment": "Center",
                                     "m_verticalAlignment": "Middle", "m_rectSize": [1.05, 1.05], "m_sortingOrder": 5},
                                    {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}]},
                    {"name": "Circle", "components": [{"type": "TextMesh", "m_text": "○", "m_font": FONT, "m_fontSize": 7.5,
                                                       "m_color": [0.2, 0.7, 0.85, 1], "m_horizontalAlignment": "Center",
                                                       "m_verticalAlignment": "Middle", "m_rectSize": [1.1, 1.1], "m_sortingOrder": 6},
                                                      {"type": "CircleText"}]}]},
                {"name": "Canvas", "position": [3.0, 0.4, 0], "scale": [0.85, 0.85, 1], "children": [
                    paint_canvas.paint_node(paint)] + [
                    paint_canvas.sheet_button(name, [x, -4.35, 0], DEEP, paint_canvas.button_components(paint)[name], (3.4, 1.3), [1, 1, 1, 1], 2)
                    for name, x in (("Delete", -1.9), ("Decide", 1.9), ("Check", 1.9))]},
            ] + [dict(n, position=[5.6, 3.2, 0], scale=[0.9, 0.9, 1]) if n["name"] == "Mark" else dict(n, position=[5.6, 2.2, 0])
                 for n in mark_nodes(2.0)]}


def cell_items():
    return [
        {"name": "Plate", "components": [{"type": "RectTransform", "m_anchoredPosition": [-108, 62], "m_sizeDelta": [64, 64]},
                                         {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.8, 0.1, 0.1, 1], "m_raycastTarget": False},
                                         {"type": "TaskNumberText", "m_base": ref("Plate", "Image"), "m_text": ref("Plate/Number")}],
         "children": [{"name": "Number", "components": [{"type": "RectTransform", "m_sizeDelta": [64, 64]},
                                                        {"type": "Text", "m_fontSize": 38, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": 1,
                                                         "m_verticalAlignment": 1, "m_font": FONT}]}]},
        {"name": "Mark", "components": [{"type": "RectTransform", "m_anchoredPosition": [108, 62], "m_sizeDelta": [80, 80]},
                                        {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                        {"type": "ComprehensionTestAnswerResultIcon",
                                         "m_setting": dict(ICONS)}]},
    ]


def result_cell(name):
    return {"name": name,
            "components": [{"type": "RectTransform", "m_sizeDelta": [300, 200]},
                           {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True},
                           {"type": "ButtonEvent"},
                           {"type": name, "m_characterTextSource": ref("Line/Character", "Text"),
                            "m_resultDialog": "ComprehensionTest/ResultDialog/CharacterTableResultDialog1", "m_characterTextLayoutSpacing": 70}],
            "children": cell_items() + [
                {"name": "Line", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -30], "m_sizeDelta": [0, 0]}],
                 "children": [{"name": "Character", "active": False,
                               "components": [{"type": "RectTransform", "m_sizeDelta": [72, 90]},
                                              {"type": "Text", "m_fontSize": 56, "m_color": INK, "m_horizontalAlignment": 1,
                                               "m_verticalAlignment": 1, "m_font": FONT},
                                              {"type": "SetColorComponent"}]}]}]}


def result_dialog():
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    return {"name": "CharacterTableResultDialog1",
            "components": [full,
                           {"type": "CharacterTableResultDialog1", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
                            "m_resultDialogComponent": ref(""), "m_titleText": ref("Window/Title", "Text"),
                            "m_characterTextSource": ref("Window/Table/Character", "Text"), "m_characterTextLayoutSpacing": [110, 110]},
                           {"type": "WorkVoicePlayerComponent"},
                           {"type": "ResultDialogComponent", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_dialogAnimation": ref(""),
                            "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
                           {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
            "children": [
                {"name": "Fade", "components": [dict(full), {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True},
                                                {"type": "ButtonEvent"}, {"type": "DialogFade"}]},
                {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [1000, 760]},
                                                  {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
                 "children": [
                     {"name": "Title", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 300], "m_sizeDelta": [940, 90]},
                                                      {"type": "Text", "m_fontSize": 44, "m_color": INK, "m_horizontalAlignment": 1,
                                                       "m_verticalAlignment": 1, "m_font": FONT}]},
                     {"name": "Table", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -40], "m_sizeDelta": [0, 0]}],
                      "children": [{"name": "Character", "active": False,
                                    "components": [{"type": "RectTransform", "m_sizeDelta": [100, 100]},
                                                   {"type": "Text", "m_fontSize": 70, "m_color": INK, "m_horizontalAlignment": 1,
                                                    "m_verticalAlignment": 1, "m_font": FONT},
                                                   {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"}]}]},
                     {"name": "CloseButton", "components": [{"type": "RectTransform", "m_anchoredPosition": [450, 330], "m_sizeDelta": [100, 100]},
                                                            {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.75, 0.2, 0.2, 1],
                                                             "m_raycastTarget": True},
                                                            {"type": "ButtonEvent"}, {"type": "CloseButton"}],
                      "children": [{"name": "Cross", "components": [{"type": "RectTransform", "m_sizeDelta": [100, 100]},
                                                                    {"type": "Text", "m_text": "×", "m_fontSize": 64, "m_color": [1, 1, 1, 1],
                                                                     "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT}]}]}]}]}


def level_kind(level):
    out = {"kind": level.kind, "comment": level.says, "template": f"ComprehensionTest/Controller/{level.controller}", "cellClass": level.cell,
           "cellTemplate": f"ComprehensionTest/ResultCell/{level.cell}", "dialogClass": DIALOG}
    out["title"] = {"cases": (list(TITLES) if level.number == 2 else []) + list(DIALOG_TITLES)}
    return out


def level_row(level):
    row = {"id": level.id, "name": level.controller, "cell": level.cell, "questions": level.questions, "kind": level.kind}
    row["title"] = {**(TITLES if level.number == 2 else {}), **DIALOG_TITLES}
    return row


def main():
    pattern_rows = patterns()
    work_rows.save(MASTER / f"{PATTERNS}.json", {"source": "written for this project", "m_all": pattern_rows})
    work_rows.save(MASTER / f"{QUESTIONS}.json", {"source": "written for this project", "m_all": questions(pattern_rows)})

    work_rows.add_voices(TITLE_VOICES, replace=True)
    folder_id, folder_name, thumbnail = FOLDER
    folder_voice = work_rows.header_voice(work_rows.plain(folder_name), folder="comprehension_test_folder", ext="")
    levels = [{"a": level.id, "b": "", "c": 0, "d": level.questions, "e": "hiragana", "f": "moji", "g": level.controller, "h": level.cell, "i": 3,
               "k": True, "l": True} for level in LEVELS]
    folder = {"a": folder_id, "b": folder_name, "c": 0, "d": thumbnail, "e": 1, "f": [r["a"] for r in levels], "g": "moji",
              "h": folder_voice.split("/", 1)[1], "i": True}
    files = [("Controller/CharacterTableController1", controller1()), ("Controller/CharacterTableController2", controller2()),
             ("Controller/CharacterTableController5", controller5())]
    files += [(f"ResultCell/{cell}", result_cell(cell)) for cell in sorted({level.cell for level in LEVELS})]
    files.append((f"ResultDialog/{DIALOG}", result_dialog()))
    ct.write_family(HEAD, levels, [folder], files, [level_kind(level) for level in LEVELS], [level_row(level) for level in LEVELS], ROWS_FILE,
                    "The kana-table levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
