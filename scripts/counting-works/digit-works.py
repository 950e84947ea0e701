#!/usr/bin/env python3
"""Writes the number memory work (folder number_memory) and the two-digit place-value works (folder
number_two_digit): their task tables, templates (Resources/Work/Common/NumberMemory/ and
Resources/Work/Common/NumberTwoDigit/), work rows (Resources/Work/Rows/number_memory.json and
number_two_digit.json), catalogue, mission, folder and title-voice rows and the header voices of their
titles. Edit the tables below and run it again; then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/digit-works.py
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, save, script_module, write_kind_rows, write_work_rows  # noqa: E402

# A template's tree copied into another with its references moved under the new root.
inline = script_module(ROOT / "scripts/subtract-works/formula-grid-works.py").inline

ref, title, INK = counting.ref, counting.title, counting.INK


header_2 = counting.header_voice



TENS_COLOUR, ONES_COLOUR = "#E72A39", "#0073D1"
CREAM = [1.0, 0.97, 0.88, 1]


def text(name, position, value="", size=10, rect=(2.4, 1.6), extra=()):
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "TextMesh", "m_text": value, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": list(rect), "m_sortingOrder": 12}, *extra]}


def frame(name, position, size, colour=CREAM, order=-6):
    # Cream, not white: a white frame is lost on the white page.
    return {"name": name, "position": [position[0], position[1], 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size),
         "m_color": colour, "m_sortingOrder": order}]}


def keypad(result_path):
    # The keypad of the addition screens in world units; it repeats each typed digit in the answer boxes.
    return {"name": "Keypad", "position": [6.7, -0.5, 0], "scale": [0.0071, 0.0071, 1], "children": [
        {"template": "Work/Common/NumberAddition/NumberAdditionWorldKeypad", "name": "Canvas", "overrides": [
            {"path": "Keypad", "component": "NumberKeypad", "fields": {"m_resultNumber": ref(result_path, "ResultNumber")}}]}]}


def answer_boxes(position):
    return {"name": "Answer", "position": [position[0], position[1], 0], "scale": [0.011, 0.011, 1], "children": [
        {"template": "Work/Common/NumberAddition/NumberAdditionResultNumber", "name": "Canvas"}]}


KEYPAD_FIELDS = {"m_numberKeypad": ref("Keypad/Canvas/Keypad", "NumberKeypad"), "m_resultNumber": ref("Answer/Canvas/Result", "ResultNumber")}

# ---- The memory work

DIGIT_SPACING = 2.2
BUTTON_SPACING = 2.2


def digit_source():
    # A digit on a cream card; the numeral alone turns red when tapped back.
    node = text("DigitSource", (0, 0), size=14, rect=(2.0, 2.4), extra=(
        {"type": "SetColorComponent"}, {"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"}))
    node["active"] = False
    node["children"] = [frame("Card", (0, 0), (1.9, 2.3), order=10)]
    return node


def memory_button():
    return {"name": "MemoryButton", "components": [
        {"type": "BoxCollider2D", "m_size": [4.4, 1.6]}, {"type": "ButtonEvent"}, {"type": "TweenScaleOneShot1To0"}],
        "children": [frame("Panel", (0, 0), (4.4, 1.6), colour=[0.99, 0.74, 0.35, 1], order=9),
                     text("Label", (0, 0), "おぼえたよ", size=6, rect=(4.2, 1.4))]}


MEMORY_1 = {
    "name": "NumberMemory1",
    "components": [{
        "type": "NumberMemory1Controller",
        "m_memoryButton": ref("MemoryButtonBase/MemoryButton", "ButtonEvent"),
        "m_numberTextSource": ref("Digits/DigitSource", "TextMesh"),
        "m_numberButtonSource": ref("NumberButtonBase/ButtonSource", "NumberButton"),
        "m_memoryButtonBase": ref("MemoryButtonBase"), "m_numberButtonBase": ref("NumberButtonBase"),
        "m_numberTextLayoutSpacing": DIGIT_SPACING, "m_numberButtonLayoutSpacing": BUTTON_SPACING}],
    "children": [
        frame("DigitsFrame", (0, 1.7), (13.0, 3.4)),
        {"name": "Digits", "position": [0, 1.7, 0], "children": [digit_source()]},
        {"name": "MemoryButtonBase", "position": [0, -2.2, 0], "children": [memory_button()]},
        {"name": "NumberButtonBase", "position": [0, -2.2, 0], "children": [
            {"template": "Work/Common/NumberButton/NumberButton", "name": "ButtonSource", "active": False,
             "components": [{"type": "TweenScaleOneShot0To1"}]}]},
    ]}

# Mission n of ten: (digits to remember, button numbers, seconds before the buttons come up). More digits
# and more buttons as the missions go on; at most eight buttons (the button colours), no number twice.
MEMORY_MISSIONS = [
    (2, [1, 2, 3, 4], 0.5), (2, [1, 2, 3, 4, 5, 6], 0.5), (3, [1, 2, 3, 4, 5], 0.5), (3, [1, 2, 3, 4, 5, 6, 7], 0.75),
    (3, [0, 1, 2, 3, 4, 5, 6], 0.75), (4, [1, 2, 3, 4, 5, 6], 0.75), (4, [0, 1, 2, 3, 4, 5, 6, 7], 1.0),
    (4, [2, 3, 4, 5, 6, 7, 8, 9], 1.0), (5, [1, 2, 3, 4, 5, 6, 7], 1.0), (5, [0, 1, 2, 3, 4, 5, 6, 7], 1.0),
]
MEMORY_TABLE = "Master/work_number_memory_1"

# ---- The two-digit works

# The dot picture is about 2.3 units across.
DOT_SCALE = 0.36
DOT_SPACING = 1.0


def dot(name, colour):
    # A dot that hops or shakes with the answer and shows its count over it when the dots are counted.
    number = text("Number", (0, 0), size=11, rect=(3.0, 2.4), extra=({"type": "CorrectNumberEffect"},))
    number["active"] = False
    number["components"][0].update({"m_color": [1, 1, 1, 1], "m_sortingOrder": 14, "m_outlineWidth": 0.1, "m_outlineColor": INK})
    return {"name": name, "active": False, "scale": [DOT_SCALE, DOT_SCALE, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberDot/dot", "m_color": colour, "m_sortingOrder": 8},
        {"type": "TweenSpriteCorrect"}], "children": [number]}


TWO_DIGIT_1 = {
    "name": "NumberTwoDigit1",
    "components": [{
        "type": "NumberTwoDigit1Controller",
        "m_tensPlaceCircle": ref("Tens/TenSource", "SpriteRenderer"), "m_onesPlaceCircle": ref("Ones/OneSource", "SpriteRenderer"),
        **KEYPAD_FIELDS,
        "m_tweenJumpSetting": {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3},
        "m_tensPlaceLayoutSpacing": DOT_SPACING, "m_onesPlaceLayoutSpacing": DOT_SPACING, "m_placeColumn": 5}],
    "children": [
        frame("TensFrame", (-6.0, 1.1), (5.4, 3.0)), frame("OnesFrame", (-0.6, 1.1), (5.4, 3.0)),
        {"name": "Tens", "position": [-6.0, 1.1, 0], "children": [dot("TenSource", TENS_COLOUR)]},
        {"name": "Ones", "position": [-0.6, 1.1, 0], "children": [dot("OneSource", ONES_COLOUR)]},
        answer_boxes((-3.3, -2.4)),
        keypad("Answer/Canvas/Result"),
    ]}

TWO_DIGIT_2 = {
    "name": "NumberTwoDigit2",
    "components": [{
        "type": "NumberTwoDigit2Controller", **KEYPAD_FIELDS,
        "m_messageText": ref("Message", "TextMesh"), "m_format": "10が  {0}こ、  1が  {1}こで  ？"}],
    "children": [
        frame("MessageFrame", (-3.3, 1.4), (10.6, 2.2)),
        text("Message", (-3.3, 1.4), size=6, rect=(10.2, 2.0)),
        # The answer boxes are the sentence's "？".
        text("Question", (-5.3, -1.6), "？ は", size=7, rect=(2.4, 1.6)),
        answer_boxes((-2.9, -1.6)),
        keypad("Answer/Canvas/Result"),
    ]}

CARD_SPACING = 1.95


def number_card():
    card = inline("Work/Common/Draggable/DraggableNumberCard", "CardSource", "Cards/CardSource")
    card["active"] = False
    # The numeral turns red once the card sits in its slot; a cream plate shows on the white page.
    for child in card["children"]:
        if child["name"] == "Plate":
            child["components"][0]["m_color"] = [1.0, 0.93, 0.78, 1]
            for grand in child["children"]:
                if grand["name"] == "Number":
                    grand["components"].append({"type": "SetColorComponent"})
    return card


def slot(name, x):
    # A "？" waits in the slot under the card that fills it.
    return {"template": "Work/Common/DragAndDrop/DropArea", "name": name, "position": [x, 0, 0], "scale": [0.8, 0.8, 1],
            "children": [text("Question", (0, 0), "？", size=8, rect=(2.0, 2.0))]}


# "<number> は  10が [ ] こ と  1が [ ] こ": the sentence gives the number, the slots its two digits.
TWO_DIGIT_3 = {
    "name": "NumberTwoDigit3",
    "components": [{
        "type": "NumberTwoDigit3Controller",
        "m_messageText": ref("Message", "TextMesh"), "m_format": "{0}は",
        "m_dropComponents": [ref("Sentence/TensSlot", "DropComponent"), ref("Sentence/OnesSlot", "DropComponent")],
        "m_numberCardSource": ref("Cards/CardSource", "DraggableNumberCard"),
        "m_numberCardLayoutSpacings": [CARD_SPACING, CARD_SPACING], "m_numberCardColumn": 9}],
    "children": [
        frame("SentenceFrame", (0, 1.6), (17.2, 3.0)),
        text("Message", (-5.5, 1.6), size=8, rect=(3.0, 2.0)),
        {"name": "Sentence", "position": [0, 1.6, 0], "children": [
            text("Tens", (-2.3, 0), "10が", size=7, rect=(2.0, 1.6)), slot("TensSlot", -0.5), text("TensCount", (1.2, 0), "こと", size=7, rect=(1.6, 1.6)),
            text("Ones", (2.9, 0), "1が", size=7, rect=(1.4, 1.6)), slot("OnesSlot", 4.5), text("OnesCount", (6.0, 0), "こ", size=7, rect=(1.0, 1.6))]},
        {"name": "Cards", "position": [0, -2.3, 0], "children": [number_card()]},
    ]}

# Mission n of ten: the tens digits and the ones digits a task may draw. The keypad works take ones from
# 0 (a number of whole tens), the card work only from 1 (it has no 0 card); with the tens 1 on the
# first mission it takes ones from 2 (one card a number), five of them for five different tasks.
TENS_MISSIONS = [[1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8, 9], [1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 2, 3, 4, 5, 6, 7, 8, 9]]
KEYPAD_ONES = [[1, 2, 3, 4, 5], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]] + [list(range(10))] * 8
CARD_ONES = [[2, 3, 4, 5, 6], list(range(1, 10))] + [list(range(1, 10))] * 8
TWO_DIGIT_TABLES = {
    "keypad": ("Master/work_number_two_digit_1", KEYPAD_ONES, "tens from 1 to 9 rising with n, ones from 0 to 9"),
    "cards": ("Master/work_number_two_digit_3", CARD_ONES, "tens from 1 to 9 rising with n, ones from 1 to 9 (there is no 0 card)"),
}

# The works of each folder.
WORKS = {
    "number_memory": [
        counting.ScreenWork("number_memory_1", "NumberMemory1", "すうじを\nおぼえよう", "ならんだ  すうじを  おぼえて  ひだりから  えらぼう", name="NumberMemory1Controller",
                            table=None, template=MEMORY_1,
                            comment="Remember a row of digits, then tap them back from the left on the number buttons (titles: remember, recall).",
                            row_title=None),
    ],
    "number_two_digit": [
        counting.ScreenWork("number_two_digit_1", "NumberTwoDigit1", "まるを\nすうじに  しよう", "あかい  まるは  10、  あおい  まるは  1。  いくつに  なるかな",
                            name="NumberTwoDigit1Controller", table="keypad", template=TWO_DIGIT_1,
                            comment="Type the number red dots (tens) and blue dots (ones) make; the right one counts the dots.",
                            row_title=title(f"<color={TENS_COLOUR}>●</color> は 10、<color={ONES_COLOUR}>●</color> は 1 を  あらわしています。\nすうじに  すると  いくつに  なるかな？",
                            header_2("あかい  まるは  10、  あおい  まるは  1を  あらわしています。  すうじに  すると  いくつに  なるかな？"))),
        counting.ScreenWork("number_two_digit_2", "NumberTwoDigit2", "10が  いくつ\n1が  いくつ", "10が  いくつと  1が  いくつで  できる  かずを  こたえよう",
                            name="NumberTwoDigit2Controller", table="keypad", template=TWO_DIGIT_2,
                            comment="Type the number a sentence gives as tens and ones.",
                            row_title=title("ぶんしょうを  よんで\n<style=em>？</style> に  はいる  すうじを  えらんでね", header_2("ぶんしょうを  よんで  はてなに  はいる  すうじを  えらんでね", take=2))),
        counting.ScreenWork("number_two_digit_3", "NumberTwoDigit3", "2けたの  かずを\nわけよう", "かずを  10の  いくつと  1の  いくつに  わけよう",
                            name="NumberTwoDigit3Controller", table="cards", template=TWO_DIGIT_3,
                            comment="Drag the digit cards of a two-digit number into its tens slot and its ones slot.",
                            row_title=title("ぶんしょうを  よんで\n<style=em>？</style> に  はいる  すうじを  ゆびで  うごかしてね", header_2("ぶんしょうを  よんで  はてなに  はいる  すうじを  ゆびで  うごかしてね"))),
    ],
}


def memory_rows():
    return [{"a": mission * 5 + k + 1, "b": numbers, "c": digits, "d": interval}
            for mission, (digits, numbers, interval) in enumerate(MEMORY_MISSIONS) for k in range(5)]


def two_digit_rows(ones):
    return [{"a": mission * 5 + k + 1, "b": TENS_MISSIONS[mission], "c": ones[mission]} for mission in range(10) for k in range(5)]


def write_rows():
    memory_kind = {"kind": "NumberMemory1", "comment": WORKS["number_memory"][0].comment, "template": "Work/Common/NumberMemory/NumberMemory1",
                   "params": {"remembered_voice": {"type": "string", "default": "common/032_common.ogg",
                                                   "comment": "read when the child taps the memory button"}},
                   "tables": {"tasks": "WorkNumberMemory1Master"}, "title": {"values": [], "cases": ["remember", "recall"]}}
    memory_row = {"id": "number_memory_1", "name": "NumberMemory1Controller", "kind": "NumberMemory1", "tables": {"tasks": MEMORY_TABLE},
                  "title": {"remember": title("すうじを  <style=em>おぼえて</style>ね", header_2("すうじを  おぼえてね")),
                            "recall": title("いなくなった  すうじを\n<style=em>ひだり</style>から  <style=em>じゅんばん</style>に  えらんでね",
                                            header_2("いなくなった  すうじを  ひだりから  じゅんばんに  えらんでね"))}}
    write_kind_rows("number_memory.json", "The number memory work as a row. Written by scripts/counting-works/digit-works.py.",
                    [memory_kind], [memory_row])
    kinds, rows = [], []
    for w in WORKS["number_two_digit"]:
        kinds.append({"kind": w.kind, "comment": w.comment, "template": f"Work/Common/NumberTwoDigit/{w.kind}",
                      "tables": {"tasks": "WorkNumberTwoDigit1Master"}, "title": {"values": []}})
        rows.append(w.row(tables={"tasks": TWO_DIGIT_TABLES[w.table][0]}, title=w.row_title))
    write_kind_rows("number_two_digit.json", "The two-digit place-value works as rows, a kind per screen. Written by scripts/counting-works/digit-works.py.",
                    kinds, rows)


def write_template(folder, controller, work_title, body):
    head = f"// The task of the work \"{work_title.replace(chr(10), ' ')}\". Written by scripts/counting-works/digit-works.py.\n"
    counting.write_template(folder / f"{controller}.template.json", head, body)


def main():
    counting.ensure_category()
    save(ROOT / "Resources" / f"{MEMORY_TABLE}.json", {
        "source": "written for this project: the tasks of the number memory work; mission n of ten asks more digits from more "
                  "buttons as n rises (ids 1-50)",
        "m_all": memory_rows()})
    for path, ones, what in TWO_DIGIT_TABLES.values():
        save(ROOT / "Resources" / f"{path}.json", {
            "source": f"written for this project: the tasks of a two-digit place-value work; mission n of ten asks {what} (ids 1-50)",
            "m_all": two_digit_rows(ones)})
    for folder, works in WORKS.items():
        templates = ROOT / "Resources/Work/Common" / ("NumberMemory" if folder == "number_memory" else "NumberTwoDigit")
        for w in works:
            write_template(templates, w.kind, w.title, w.template)
    write_rows()
    for folder, works in WORKS.items():
        write_work_rows([w.menu() for w in works], counting.CATEGORY, folder, counting.FOLDER_TITLES[folder])


if __name__ == "__main__":
    main()
