#!/usr/bin/env python3
"""Writes the largest-or-smallest work select_large_2: one picture on several panels in different sizes, each
labelled with its size word; the child taps the large one or the small one (with more than two panels the
largest or the smallest). Writes the task table, the template, the kind and row in
Resources/Work/Rows/chie_select_large.json, missions, catalogue row, menu folder and the title voices
(pinned at their numbers in select-large-voices.json). scripts/generate.py thinking-works runs it.

    scripts/thinking-works/select-large-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, save, script_module, task_ids, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/select-large-works.py"
VOICES = HERE / "select-large-voices.json"
ROWS_FILE = "chie_select_large.json"
FOLDER = "thinking_select_large"
FOLDER_TITLE = "おおきい\nちいさい"
CATEGORY = "かたち"
TASKS = "Master/work_select_large_2"

memory = script_module(HERE / "memory-change-works.py")
sprite, label, ref, PLATE = memory.sprite, memory.label, memory.ref, memory.PLATE

NO, YES, RANDOM = 0, 1, 2
SMALL, MIDDLE, LARGE = 0, 1, 2
# Per mission: whether the large one is asked. The first missions ask one way for all five tasks, the
# later ones draw it task by task.
MISSIONS = [YES, NO, YES, NO, RANDOM, RANDOM, RANDOM, RANDOM, RANDOM, RANDOM]
PANELS = 3
# The picture scale of each size, by size number; the largest fills the panel.
SCALES = [0.55, 0.9, 1.3]
PANEL = (4.6, 4.8)
SPACING = 5.4
CORRECT_PLATE = [1.0, 0.93, 0.62, 1]


def task_rows():
    return [{"a": t, "b": asked, "c": [SMALL, MIDDLE, LARGE]} for m, asked in enumerate(MISSIONS, start=1) for t in task_ids(m)]


def panel(path):
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "SelectLarge2SpritePanel", "m_spriteButton": ref(path, "SpriteButtonWithCheckmark")},
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"),
         "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(PANEL)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=PANEL, color=PLATE,
               extra=[{"type": "CorrectColorSprite", "m_color": CORRECT_PLATE}]),
        {"name": "ScaleBase", "position": [0, 0.45, 0], "components": [{"type": "SetLocalScaleComponent"}],
         "children": [sprite("Picture", "common_sprite/id1", 1)]},
        label("Label", (0, -1.8, 0), 4.2, 6, extra=[{"type": "TweenTextInOut"}]),
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(PANEL[0] / 2 - 0.35, PANEL[1] / 2 - 0.3, 0), scale=0.55,
               active=False, extra=[{"type": "TweenCheckmark"}])]}


def template():
    source = "Panels/Panel"
    body = {"name": "SelectLarge2", "components": [{
        "type": "SelectLarge2Controller", "m_spritePanelSource": ref(source, "SelectLarge2SpritePanel"), "m_spritePanelCount": PANELS,
        "m_scales": SCALES, "m_spritePanelLayoutSpacing": SPACING, "m_isOnlySmallCommonSprite": False}], "children": [
        {"name": "Panels", "position": [0, -0.4, 0], "children": [panel(source)]}]}
    write_template(ROOT / "Resources/Work/SelectLarge2.template.json",
                   "// The largest-or-smallest task, written by scripts/thinking-works/select-large-works.py: copies of the inactive\n"
                   "// Panel in one centred row, each the picture at its size's scale with the size word below it.\n", body)


def em(text):
    return f"<style=em>{text}</style>"


def title():
    def case(text):
        return {"text": text, "voices": [header_voice(text.replace("<style=em>", "").replace("</style>", ""))]}
    return {"most_large": case(f"いちばん  {em('おおきい')}のは  どれかな？"), "most_small": case(f"いちばん  {em('ちいさい')}のは  どれかな？"),
            "large": case(f"{em('おおきい')}のは  どちらかな？"), "small": case(f"{em('ちいさい')}のは  どちらかな？")}


KINDS = [{
    "kind": "SelectLarge2",
    "comment": "One picture on several panels in different sizes, each labelled with its size word; the child taps the large one or the small "
               "one (most_: the largest or smallest of more than two). A wrong panel is a miss.",
    "template": "Work/SelectLarge2",
    "tables": {"tasks": "whether the large one is asked and the sizes shown of each task (WorkSelectLarge2Master)"},
    "title": {"values": [], "cases": ["most_large", "most_small", "large", "small"]},
}]

WORKS = [("select_large_2", "select_large_2", None, "おおきい  ものと\nちいさい  もの", "おおきさの  ちがう  えから  いちばん  おおきい  ものや  ちいさい  ものを  えらぼう",
          None, 1)]


def main():
    add_voices(load(VOICES), replace=False)
    save(ROOT / "Resources" / f"{TASKS}.json", {"source": SOURCE + ": the three sizes in every task, the large one or the small one asked",
                                                "m_all": task_rows()})
    template()
    write_kind_rows(ROWS_FILE, "The largest-or-smallest work, a row of its screen's kind.\nWritten by scripts/thinking-works/select-large-works.py.",
                    KINDS, [{"id": "select_large_2", "name": "SelectLarge2Controller", "kind": "SelectLarge2", "tables": {"tasks": TASKS},
                             "title": title()}])
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
