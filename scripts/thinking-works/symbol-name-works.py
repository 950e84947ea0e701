#!/usr/bin/env python3
"""Writes the symbol-name works symbol_name_1 and symbol_name_2: every kana of some picture names written as
a symbol, the same kana always as the same symbol within a task; hint pictures show their names in symbols,
a question panel a further name in symbols beside a "?", and the child taps the picture of the hidden name
(symbol_name_1) or spells it with kana buttons (symbol_name_2). Both draw from one pattern table. Writes the
pattern table (work_symbol_name_1_pattern: a hidden catalogue name and the candidate names of each hint,
every candidate of hint i holding kana i of the hidden name, so any draw of hints codes it), the task
tables, the templates (Resources/Work/Common/SymbolName/), the kinds and rows in
Resources/Work/Rows/chie_symbol_name.json, missions, catalogue rows and menu folder. The titles are shown
without a voice. scripts/generate.py thinking-works runs it.

    scripts/thinking-works/symbol-name-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, load, save, script_module, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/symbol-name-works.py"
ROWS_FILE = "chie_symbol_name.json"
FOLDER = "thinking_symbol_name"
FOLDER_TITLE = "きごうの\nなまえ"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SymbolName"
PATTERNS = "Master/work_symbol_name_1_pattern"
TITLE1 = "どれの  なまえが  <style=em>かくれている</style>かな？\n「<style=em>?</style>」に  はいる  ものを  えらんでね"
TITLE2 = "どれの  なまえが  <style=em>かくれている</style>かな？\n「<style=em>?</style>」に  はいる  ものの  なまえを  えらんでね"

# The plain, voiced and half-voiced hiragana: a hidden name is spelt of these alone, so the kana screen
# to come can offer its kana as buttons.
PLAIN = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
VOICED = "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"
KANA = set(PLAIN + VOICED)
HINT_LENGTHS = (2, 3, 4)
HINTS_PER_KANA = 3
# Per mission: the hidden name's length and the picture buttons (three stand in one row; the layouts of four are two rows).
MISSIONS = [(2, 3)] * 5 + [(3, 3)] * 5
# Per mission of the kana screen: the name's length, the kana buttons and their columns.
KANA_MISSIONS = [(2, 6, 3)] * 2 + [(2, 8, 4)] * 3 + [(3, 8, 4)] * 2 + [(3, 10, 5)] * 3


def catalogue_names():
    names = []
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        if row["c"] and row["c"] not in names:
            names.append(row["c"])
    return names


def patterns():
    """Each name of 2 or 3 plain kana that every kana of it can be hinted for: hint i draws from up to three other names
    holding kana i, no name in two hints of one pattern."""
    names = catalogue_names()
    rows = []
    for hidden in names:
        if len(hidden) not in (2, 3) or not set(hidden) <= KANA:
            continue
        used = {hidden}
        lists = []
        for kana in hidden:
            candidates = [n for n in names if kana in n and n not in used and len(n) in HINT_LENGTHS][:HINTS_PER_KANA]
            used.update(candidates)
            lists.append(candidates)
        if all(lists):
            lists += [[]] * (3 - len(lists))
            rows.append({"a": len(rows) + 1, "b": hidden, "c": lists[0], "d": lists[1], "e": lists[2]})
    return rows


def tasks():
    return [{"a": t, "b": length, "c": choices, "d": choices} for m, (length, choices) in enumerate(MISSIONS, start=1) for t in task_ids(m)]


def kana_tasks():
    return [{"a": t, "b": length, "c": choices, "d": columns} for m, (length, choices, columns) in enumerate(KANA_MISSIONS, start=1)
            for t in task_ids(m)]


# --- the template -------------------------------------------------------------------------------------
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel, text, checkmark, CREAM = OUTLINE.ref, OUTLINE.panel, OUTLINE.text, OUTLINE.checkmark, OUTLINE.CREAM
QUESTION_FACE = [1.0, 0.95, 0.78, 1]
HINT_SPACING = 3.3
CHOICE_SPACING = 3.0
PICTURE = 0.75


def picture_button(path, name, plate, label):
    """A picture button: its plate, the picture, a label under it and the checkmark."""
    return {"name": name, "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"), "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"),
         "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [plate, plate]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            panel("Plate", (plate, plate), CREAM, 0),
            {"name": "ScaleBase", "position": [0, 0.2 if label else 0, 0], "children": [
                {"name": "Picture", "scale": [PICTURE, PICTURE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]}]},
            {"name": "Label", "position": [0, -plate / 2 + 0.35, 0], "components": [
                {**text("", 4.2, (plate, 0.6), 6), "m_enableAutoSizing": True, "m_fontSizeMin": 2, "m_fontSizeMax": 4.2},
                {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]},
            checkmark((plate / 2 - 0.35, -plate / 2 + 0.35), 0.45)]}


def hint_panel():
    path = "ScaleBase/HintPanel"
    return {"name": "HintPanel", "active": False, "components": [
        {"type": "SymbolNameHintPanel", "m_spriteButton": ref(f"{path}/Button", "SpriteButtonWithCheckmark"), "m_nameText": ref(f"{path}/Name", "TextMesh")}],
        "children": [{**picture_button(f"{path}/Button", "Button", 2.4, False), "active": True, "position": [0, 0.5, 0]},
                     {"name": "Name", "position": [0, -1.35, 0], "components": [text("", 6, (3.2, 1.0), 6)]}]}


def question_panel():
    path = "ScaleBase/QuestionPanel"
    return {"name": "QuestionPanel", "components": [
        {"type": "SymbolNameQuestionPanel", "m_questionText": ref(f"{path}/Question", "TextMesh"),
         "m_spriteRenderer": ref(f"{path}/PictureBase/Picture", "SpriteRenderer"), "m_nameText": ref(f"{path}/Name", "TextMesh")}],
        "children": [
            {**panel("Plate", (2.4, 2.4), QUESTION_FACE, 0), "position": [0, 0.5, 0]},
            {"name": "Question", "position": [0, 0.5, 0], "components": [text("？", 12, (2.2, 2.2), 3), {"type": "TweenSpriteCorrect"}]},
            # The picture pops from 0 to its own scale 1 inside a node of the pictures' size.
            {"name": "PictureBase", "position": [0, 0.5, 0], "scale": [PICTURE, PICTURE, 1], "children": [
                {"name": "Picture", "scale": [0, 0, 1], "components": [
                    {"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"}]}]},
            {"name": "Name", "position": [0, -1.35, 0], "components": [text("", 6, (3.2, 1.0), 6), {"type": "TweenSpriteCorrect"}]}]}


def template():
    controller = {"type": "SymbolName1Controller", "m_scaleBase": ref("ScaleBase"), "m_hintPanelSource": ref("ScaleBase/HintPanel", "SymbolNameHintPanel"),
                  "m_questionPanel": ref("ScaleBase/QuestionPanel", "SymbolNameQuestionPanel"),
                  "m_choiceSpriteButtonSource": ref("Choices/Choice", "SpriteButtonWithCheckmark"), "m_hintColumn": 4,
                  "m_hintLayoutSpacing": HINT_SPACING, "m_choiceLayoutSpacing": CHOICE_SPACING, "m_maxColumnRowData": {"column": 4, "row": 1},
                  "m_scales": [1.0, 0.95]}
    return {"name": "SymbolName1", "components": [controller], "children": [
        {"name": "ScaleBase", "position": [0, 1.5, 0], "children": [hint_panel(), question_panel()]},
        {"name": "Choices", "position": [0, -2.4, 0], "children": [picture_button("Choices/Choice", "Choice", 2.5, True)]}]}


KANA_SPACING = 1.45
SLOT_SPACING = 1.3


def kana_button():
    path = "Kana/KanaSource"
    return {"name": "KanaSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [1.3, 1.3]}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(path, "TextMesh"),
         "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(f"{path}/Checkmark", "TweenCheckmark")},
        text("", 7, (1.3, 1.3), 12), {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "scale": [0.65, 0.65, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 5}]}, checkmark((0.45, -0.45), 0.3)]}


def kana_template():
    controller = {"type": "SymbolName2Controller", "m_scaleBase": ref("ScaleBase"), "m_hintPanelSource": ref("ScaleBase/HintPanel", "SymbolNameHintPanel"),
                  "m_questionPanel": ref("ScaleBase/QuestionPanel", "SymbolNameQuestionPanel"),
                  "m_characterButtonSource": ref("Kana/KanaSource", "ClickableCharacterText"),
                  "m_correctCharacterTextSource": ref("Slots/SlotSource", "TextMesh"), "m_hintColumn": 4, "m_hintLayoutSpacing": HINT_SPACING,
                  "m_choiceLayoutSpacing": KANA_SPACING, "m_correctCharacterTextLayoutSpacing": SLOT_SPACING, "m_scales": [0.85, 0.8]}
    slot = {"name": "SlotSource", "active": False, "components": [text("", 8, (1.3, 1.3), 12), {"type": "TweenScaleOneShot0To1"},
                                                                {"type": "UITweenJumpOneShot"}]}
    return {"name": "SymbolName2", "components": [controller], "children": [
        {"name": "ScaleBase", "position": [0, 1.9, 0], "children": [hint_panel(), question_panel()]},
        {"name": "Slots", "position": [0, -0.5, 0], "children": [slot]},
        {"name": "Kana", "position": [0, -2.6, 0], "children": [kana_button()]}]}


KIND = {"kind": "SymbolName1", "comment": "Hint pictures with their names in symbols (one symbol a kana) and a further name in symbols beside "
                                          "a \"?\"; the child taps the picture button of the hidden name. The title has no voice.",
        "template": "Work/Common/SymbolName/SymbolName1", "params": {},
        "tables": {"tasks": "WorkSymbolName1Master", "patterns": "WorkSymbolName1PatternMaster"}, "title": {"values": []}}
KANA_KIND = {"kind": "SymbolName2", "comment": "The hints and the question of SymbolName1; the child spells the hidden name with kana buttons, "
                                               "one kana after another into its slots. The title has no voice.",
             "template": "Work/Common/SymbolName/SymbolName2", "params": {},
             "tables": {"tasks": "WorkSymbolName1Master", "patterns": "WorkSymbolName1PatternMaster"}, "title": {"values": []}}
# (work id, class name, kind, tasks, title, catalogue title, description, level)
WORKS = [("symbol_name_1", "SymbolName1Controller", "SymbolName1", tasks, TITLE1, "きごうの\nなまえ", "きごうで  かいた  なまえの  ものを  えらぼう", 3),
         ("symbol_name_2", "SymbolName2Controller", "SymbolName2", kana_tasks, TITLE2, "きごうの\nなまえを  かこう",
          "きごうで  かいた  なまえを  もじで  こたえよう", 3)]


def main():
    save(MASTER / "work_symbol_name_1_pattern.json", {"source": SOURCE + ": hidden catalogue names of 2 or 3 kana and, for each kana, "
                                                                        "up to three other names holding it", "m_all": patterns()})
    for work_id, _, _, rows, *_ in WORKS:
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): name length, picture or kana "
                                                                 "buttons, kana button columns", "m_all": rows()})
    write_template(TEMPLATES / "SymbolName1.template.json", "// The symbol-name picture screen in world units: the hints and the question in a "
                   "row above, the picture buttons below.\n// Written by scripts/thinking-works/symbol-name-works.py.\n", template())
    write_template(TEMPLATES / "SymbolName2.template.json", "// The symbol-name kana screen in world units: the hints and the question in a "
                   "row above, the answer slots, the kana buttons below.\n// Written by scripts/thinking-works/symbol-name-works.py.\n",
                   kana_template())
    rows = [{"id": w[0], "name": w[1], "kind": w[2], "params": {}, "tables": {"tasks": f"Master/work_{w[0]}", "patterns": PATTERNS},
             "title": title(w[4])} for w in WORKS]
    write_kind_rows(ROWS_FILE, "The symbol-name works: a picture name written in symbols, decoded with the hints' names.\n"
                    "Written by scripts/thinking-works/symbol-name-works.py.", [KIND, KANA_KIND], rows)
    write_work_rows([(w[0], w[0], None, w[5], w[6], None, w[7]) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
