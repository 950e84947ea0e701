#!/usr/bin/env python3
"""The number-order test: a number sequence with a gap to fill. Writes its level rows and their kinds
(Resources/ComprehensionTest/Rows/number_order.json: a kind per screen, a row per level with its title), its sequence and
level tables, its levels
and folder in the test catalogue, its title and folder voices, and its question, result-cell and dialog
templates. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import comprehension_templates as ct  # noqa: E402
from comprehension_templates import Title  # noqa: E402
import paint_canvas  # noqa: E402
import work_rows  # noqa: E402
from work_rows import MASTER, ref, save, spoken  # noqa: E402

FAMILY = "number_order"
PATTERN_TABLE = "comprehension_test_number_order_1_pattern"
LEVEL_TABLE = "comprehension_test_number_order_1"
HEAD = "// Written by scripts/comprehension-tests/number-order.py; edit the script, not this file.\n"
HEADER = "comprehension_test_header"

QUESTIONS = 5
RESULT_COLUMNS = 3
MIN_NUMBERS = 5
# The numbers have voices up to this one.
LARGEST = 100


@dataclass(frozen=True)
class Level:
    number: object    # 1, 2, 4, "5_1", "5_2"
    kind: str
    says: str         # what the screen asks
    choices: int
    cell: str
    title: Title = None   # none on the written level: the shared write core's title
    keypad: bool = False

    @property
    def controller(self):
        return f"NumberOrderController{self.number}"

    @property
    def screen(self):
        """The class at the template's root: the levels of the sequence with a gap share one, on their inputs."""
        return "NumberOrderGapController" if self.kind in GAP_KINDS else self.controller


GAP_KINDS = ("number_order_gap", "number_order_write", "number_order_keypad")


GAP_TITLE = Title("<style=em>○</style> に  はいる  <style=em>すうじ</style>を  えらんでね", 44)
LEVELS = {level.number: level for level in (
    Level(1, "number_order_gap", "a sequence with a gap; tap the number of the gap", 3, "NumberOrderResultCell1", GAP_TITLE),
    Level(2, "number_order_wrong", "a sequence with one number out of order; tap it", 2, "NumberOrderResultCell2",
          Title("<style=em>じゅんばん</style>が  <style=em>まちがっている</style>\n<style=em>すうじ</style>を  えらんでね", 62)),
    Level(4, "number_order_true_sequence", "sequences; tap the one in the right order", 2, "NumberOrderResultCell4",
          Title("<style=em>すうじ</style>の  <style=em>じゅんばん</style>が\n<style=em>ただしい  もの</style>は  <style=em>どちら</style>  かな", 63)),
    Level("5_1", "number_order_write", "a sequence with a gap; write its number (the shared write core's title)", 3, "NumberOrderResultCell1"),
    Level("5_2", "number_order_keypad", "a sequence with a gap; key its number in", 3, "NumberOrderResultCell1", GAP_TITLE, keypad=True))}
ROWS_FILE = "number_order.json"
DIALOG = "NumberOrderResultDialog1"
FOLDER_NAME = "かずの  じゅんばん\nテスト"
# (first, step, count): the sequences, counted up or (negative step) down.
SEQUENCES = [(1, 1, 5), (2, 1, 5), (3, 1, 5), (4, 1, 5), (5, 1, 5), (6, 1, 5), (1, 1, 10), (11, 1, 10),
             (2, 2, 5), (1, 2, 5), (2, 2, 10), (5, 5, 5), (5, 5, 10), (10, 10, 5), (10, 10, 10),
             (10, 1, 10), (5, -1, 5), (10, -1, 5), (20, -2, 5), (50, -10, 5)]

INK = [0.22, 0.18, 0.27, 1]
BLUE = [0.16, 0.45, 0.78, 1]
ARROW = [0.56, 0.64, 0.75, 1]


def level_id(level):
    return f"{FAMILY}_{level}"


def header_voice_path(number):
    return f"{HEADER}/{number:03d}_{HEADER}.ogg"


def title_voice_text(title):
    return spoken(title).replace("○ に", "まるに").replace("○", "まる")


# --- rows ------------------------------------------------------------------------------------------------

def pattern_rows():
    """One row per sequence; the wrong numbers are the neighbours of its numbers and the next steps beyond its
    ends that the sequence does not hold."""
    rows = []
    for first, step, count in SEQUENCES:
        numbers = [first + i * step for i in range(count)]
        low, high = min(numbers), max(numbers)
        near = {n + d for n in numbers for d in (-1, 1)} | {low - 2, high + 2, low - abs(step), high + abs(step)}
        incorrect = sorted(n for n in near - set(numbers) if 1 <= n <= LARGEST)
        rows.append({"a": len(rows) + 1, "b": numbers, "c": incorrect, "d": step})
    return rows


def check(patterns, levels):
    for p in patterns:
        where = f"number-order: {PATTERN_TABLE} row {p['a']}"
        if len(p["b"]) < MIN_NUMBERS:
            raise SystemExit(f"{where}: fewer than {MIN_NUMBERS} numbers")
        if len(set(p["b"])) != len(p["b"]):
            raise SystemExit(f"{where}: a number twice")
        if not set(p["c"]) - set(p["b"]):
            raise SystemExit(f"{where}: no wrong number outside the sequence")
        if any(n < 0 or n > LARGEST for n in p["b"] + p["c"]):
            raise SystemExit(f"{where}: a number without its voice")
    ids = {p["a"] for p in patterns}
    for level in levels:
        if len(level["c"]) < QUESTIONS:
            raise SystemExit(f"number-order: {LEVEL_TABLE} row {level['a']}: too few sequences for {QUESTIONS} questions without a repeat")
        if not set(level["c"]) <= ids:
            raise SystemExit(f"number-order: {LEVEL_TABLE} row {level['a']}: a pattern id without its row")


def catalogue_row(level):
    template, cell = LEVELS[level].controller, LEVELS[level].cell
    name = str(level).replace("_", "-")
    # The catalogue names a level by the last character of its id unless the row names it.
    return ct.catalogue_row(level_id(level), FAMILY, "kazu", template, cell, QUESTIONS, f"レベル {name}", columns=RESULT_COLUMNS,
                             title=f"レベル {name}" if "_" in str(level) else "")


def folder_row():
    return ct.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


def level_kind(level):
    given = LEVELS[level]
    return {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/{given.controller}", "cellClass": given.cell,
            "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}", "dialogClass": DIALOG}


def level_row(level):
    given = LEVELS[level]
    row = {"id": level_id(level), "name": given.controller, "cell": given.cell, "questions": QUESTIONS, "kind": given.kind}
    if given.title:
        row["title"] = {"text": given.title.shown, "voices": [header_voice_path(given.title.voice)]}
    return row


# --- templates -------------------------------------------------------------------------------------------
# The sequence's grid: five numbers a row, an arrow between each two.
SEQUENCE_SPACING = [2.6, 2.4]


def number_label(name="Number", size=10, extra=()):
    return {"name": name, "active": False, "components": [ct.text_mesh(size, [2.2, 1.8], 8), *extra]}


def arrow(size=7):
    return {"name": "Arrow", "active": False, "components": [ct.text_mesh(size, [1.0, 1.2], 7, ARROW, m_text="→")]}


def sequence_nodes(y, *marks):
    """The number labels and their arrows, the gap's mark among the labels (it moves onto the hidden one)."""
    label = number_label(extra=[{"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}, {"type": "SetColorComponent"}])
    return [{"name": "Numbers", "position": [0, y, 0], "children": [label, *marks]},
            {"name": "Arrows", "position": [0, y, 0], "children": [arrow()]}]


def number_button(size=(2.4, 2.0)):
    """A number choice; its face and number take a random button colour pair."""
    return ct.text_button(list(size), 10)


def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"NumberOrderSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}]}


def controller_template(level):
    name = LEVELS[level].controller
    number = level if level in (2, 4) else 1
    root = {"name": name, "components": [], "children": [creator(number)]}
    fields = {"type": LEVELS[level].screen, "m_setupDataCreator": ref("SetupDataCreator", f"NumberOrderSetupDataCreator{number}"),
              "m_arrowTransformSource": ref("Arrows/Arrow", "TextMesh"),
              "m_numberTextLayoutSpacing": SEQUENCE_SPACING}
    if level == 4:
        return sequence_choice_template(root, fields)
    if level == "5_1":
        return written_template(root, fields)
    if level == "5_2":
        return keypad_template(root, fields)
    if level != 2:
        fields["m_numberTextSource"] = ref("Numbers/Number", "TextMesh")
    if level == 1:
        question = {"name": "Question", "components": [ct.text_mesh(10, [2.2, 1.8], 9, BLUE, m_text="○"), {"type": "TweenSpriteCorrect"}]}
        fields.update({"m_questionText": ref("Numbers/Question", "TextMesh"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        root["children"] += sequence_nodes(1.6, question) + [{"name": "Choices", "position": [0, -3.4, 0], "children": [number_button()]}]
    elif level == 2:
        # Every number of the sequence is a button.
        fields["m_choiceButtonSource"] = ref("Numbers/Choice", "ChoiceButtonComponent")
        # Narrower faces on a wider grid leave the arrows between the buttons in sight.
        fields["m_numberTextLayoutSpacing"] = [3.0, 2.4]
        root["children"] += [{"name": "Numbers", "position": [0, 0.4, 0], "children": [number_button((2.0, 1.9))]},
                             {"name": "Arrows", "position": [0, 0.4, 0], "children": [arrow()]}]
    root["components"].append(fields)
    return root


def sequence_choice_template(root, fields):
    """Level 4: two whole sequences, each one wide button; ten numbers fit on one row."""
    w, h, spacing = 16.2, 3.4, 1.5
    del fields["m_arrowTransformSource"], fields["m_numberTextLayoutSpacing"]
    fields.update({"m_choiceButtonSource": ref("Choices/Choice", "NumberOrderChoiceButton"), "m_layoutSpacing": 4.4})
    number = {"name": "Number", "active": False, "components": [ct.text_mesh(7, [1.4, 1.5], 12), {"type": "TweenSpriteCorrect"}]}
    seq_arrow = {"name": "Arrow", "active": False, "components": [ct.text_mesh(4, [0.6, 1.0], 12, m_text="→")]}
    button = {"name": "Choice", "active": False, "components": [
        {"type": "NumberOrderChoiceButton", "m_numberButtonSource": ref("Choices/Choice/Numbers/Number", "TextMesh"),
         "m_arrowTransformSource": ref("Choices/Choice/Arrows/Arrow", "TextMesh"),
         "m_numberTextLayoutSpacing": spacing},
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 10},
        {"type": "SetColorComponent"}, {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Numbers", "children": [number]}, {"name": "Arrows", "children": [seq_arrow]}] + ct.answer_marks(w / 2 - 0.2, h / 2 - 0.2, 14)}
    # Left of the progress bar at the right edge.
    root["children"].append({"name": "Choices", "position": [-0.9, -0.8, 0], "children": [button]})
    root["components"].append(fields)
    return root


def written_template(root, fields):
    """Level 5_1: the sequence left with the ○ over its gap, the sheet to write on right; the title is the write
    core's own."""
    # Narrower than the tapped levels' sequence, to leave the sheet its room.
    fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_numberTextSource": ref("Numbers/Number", "TextMesh"),
                   "m_circleTextController": ref("", "CircleTextController"), "m_numberTextLayoutSpacing": [1.7, 2.2]})
    core = ct.pictures_write_core()
    core["position"] = [1.0, 0, 0]
    core["scale"] = [0.85, 0.85, 1]
    core["children"] = [c for c in core["children"] if c["name"] not in ("Pictures", "Sentence")]
    label = number_label(size=7, extra=[{"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}, {"type": "SetColorComponent"}])
    label["components"][0]["m_rectSize"] = [1.6, 1.6]
    circle = {"name": "Circle", "components": [ct.text_mesh(8, [1.6, 1.6], 9, BLUE, m_text="○"), {"type": "CircleText"}]}
    root["children"] += [{"name": "Numbers", "position": [-5.2, 0.2, 0], "children": [label, circle]},
                         {"name": "Arrows", "position": [-5.2, 0.2, 0], "children": [arrow(5)]}, core]
    root["components"] += [fields, {"type": "CircleTextController", "m_circleText": ref("Numbers/Circle", "CircleText")}]
    return root


def keypad_template(root, fields):
    """Level 5_2: the sequence left with its gap, the digit boxes over the gap and the keypad right (the keypad and
    the boxes are the arithmetic tests' shared templates)."""
    result = "Numbers/Answer/Canvas/Result"
    fields.update({"m_numberTextSource": ref("Numbers/Number", "TextMesh"), "m_questionText": ref("Numbers/Question", "TextMesh"),
                   "m_resultNumber": ref(result, "ResultNumber"), "m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"),
                   "m_numberTextLayoutSpacing": [1.9, 2.4]})
    label = number_label(size=8, extra=[{"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}, {"type": "SetColorComponent"}])
    question = {"name": "Question", "components": [ct.text_mesh(8, [1.8, 1.8], 9, BLUE, m_text="○"), {"type": "TweenSpriteCorrect"}]}
    answer = {"name": "Answer", "scale": [0.006, 0.006, 1], "children": [{"template": "Work/Common/NumberAddition/NumberAdditionResultNumber", "name": "Canvas"}]}
    keypad = {"name": "Keypad", "position": [5.7, -0.6, 0], "scale": [0.0071, 0.0071, 1], "children": [
        {"template": "Work/Common/NumberAddition/NumberAdditionWorldKeypad", "name": "Canvas",
         "overrides": [{"path": "Keypad", "component": "NumberKeypad", "fields": {"m_resultNumber": ref(result, "ResultNumber")}}]}]}
    root["children"] += [{"name": "Numbers", "position": [-3.6, 0.4, 0], "children": [label, question, answer]},
                         {"name": "Arrows", "position": [-3.6, 0.4, 0], "children": [arrow(6)]}, keypad] + ct.answer_marks(7.6, 3.2, 30)
    root["components"].append(fields)
    return root


def cell_template(level):
    cell = LEVELS[level].cell
    width = 380
    number = {"name": "Number", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [64, 56]},
        {"type": "Text", "m_fontSize": 34, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": ct.FONT,
         "m_enableWordWrapping": False}, {"type": "SetColorComponent"}]}
    cell_arrow = {"name": "Arrow", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [30, 40]},
        {"type": "Text", "m_text": "→", "m_fontSize": 24, "m_color": ARROW, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": ct.FONT}]}
    return {"name": cell, "components": [
        {"type": "RectTransform", "m_sizeDelta": [width, 230]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
        {"type": cell, "m_numberTextSource": ref("Numbers/Number", "Text"), "m_arrowTransformSource": ref("Arrows/Arrow", "Text"),
         "m_resultDialog2" if level == 2 else "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}", "m_numberTextLayoutSpacing": 70}],
        "children": [
            {"name": "Button", "components": [{"type": "RectTransform", "m_sizeDelta": [width, 230]},
                                               {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]},
            ct.cell_plate(-width / 2 + 45, 75),
            {"name": "Numbers", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -30], "m_sizeDelta": [0, 0]}], "children": [number]},
            {"name": "Arrows", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -30], "m_sizeDelta": [0, 0]}], "children": [cell_arrow]},
            ct.cell_mark(width / 2 - 50, 70)]}


def dialog_template():
    number = {"name": "Number", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [150, 110]},
        {"type": "Text", "m_fontSize": 80, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": ct.FONT,
         "m_enableWordWrapping": False},
        {"type": "ButtonEvent"}, {"type": "CharTweenerJump"}, {"type": "SetColorComponent"}]}
    dialog_arrow = {"name": "Arrow", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [60, 80]},
        {"type": "Text", "m_text": "→", "m_fontSize": 50, "m_color": ARROW, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": ct.FONT}]}
    content = [
        {"name": "Numbers", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [0, 0]}], "children": [number]},
        {"name": "Arrows", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [0, 0]}], "children": [dialog_arrow]}]
    fields = {"m_numberTextSource": ref("Window/Numbers/Number", "Text"), "m_arrowTransformSource": ref("Window/Arrows/Arrow", "Text"),
              "m_numberTextLayoutSpacing": [190, 180]}
    return ct.dialog_frame(DIALOG, fields, content)


def main():
    patterns = pattern_rows()
    ids = [p["a"] for p in patterns]
    levels = [{"a": level_id(n), "b": level.choices, "c": ids, "d": level.keypad} for n, level in LEVELS.items()]
    check(patterns, levels)
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the number-order test's sequences and their wrong numbers", "m_all": patterns})
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and sequences of each number-order level", "m_all": levels})


    work_rows.add_voices({header_voice_path(level.title.voice)[:-len(".ogg")]: title_voice_text(level.title.shown) for level in LEVELS.values() if level.title}, replace=False)

    files = []
    for level in LEVELS:
        files.append((f"Controller/{LEVELS[level].controller}", controller_template(level)))
    # Levels of one cell share its template.
    for level in {LEVELS[n].cell: n for n in reversed(list(LEVELS))}.values():
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    ct.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                    ROWS_FILE, "The number-order levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
