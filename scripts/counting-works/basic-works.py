#!/usr/bin/env python3
"""Writes the touch-counting, box-counting and ribbon-length works (folders number_basic and number_create_length):
their task tables, templates (Resources/Work/Common/BasicNumber/, Resources/Work/Common/CreateLength/), work rows
(Resources/Work/Rows/basic_number.json, create_length.json), catalogue, mission, folder and title-voice rows and the
header voices of their titles. Edit the tables below and run it again; then run `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/basic-works.py
"""
import importlib.util
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("counting", HERE / "counting.py")
counting = importlib.util.module_from_spec(spec)
spec.loader.exec_module(counting)

sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, save, write_kind_rows, write_work_rows  # noqa: E402

ref, title, header_voice = counting.ref, counting.title, counting.header_voice
BASIC_FOLDER = "number_basic"
LENGTH_FOLDER = "number_create_length"
BASIC_TEMPLATES = ROOT / "Resources/Work/Common/BasicNumber"
LENGTH_TEMPLATES = ROOT / "Resources/Work/Common/CreateLength"

# The readings of the counts 1-10 with the counter こ, as the box work's title ends ("... 7こに  してね").
KO_READINGS = ["いっこ", "にこ", "さんこ", "よんこ", "ごこ", "ろっこ", "ななこ", "はっこ", "きゅうこ", "じゅっこ"]

HEADER_VOICES = {
    "work_header/019_work_header": "を  ゆびで  さわって  かぞえてみよう",
    **{header_voice(100 + n, "work_header", ""): f"の  かずを  {reading}に  してね" for n, reading in enumerate(KO_READINGS, 1)},
}
LENGTH_VOICES = {
    header_voice(469, ext=""): "リボンの  みぎはしを  ゆびで  うごかして  みほんと  おなじ  ながさに  してね",
    header_voice(470, ext=""): "リボンの  うえの  はしを  ゆびで  うごかして  みほんと  おなじ  ながさに  してね",
}

# ---- touch counting -------------------------------------------------------------------------------------------

# The counting pictures in up to 5 by 3 places: the 12 of the largest task fit the work area beside nothing else.
# The holder is scaled, not the copies: their entrance tweens each copy's own scale to 1.
TOUCH = {
    "name": "BasicNumberCore",
    "components": [{
        "type": "BasicNumberCoreController",
        "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_maxColumn": 5, "m_maxRow": 3,
        "m_layoutSpacing": 2.3}],
    "children": [
        {"name": "Pictures", "position": [0, -0.2, 0], "scale": [1.3, 1.3, 1], "children": [
            {"template": "Work/Common/Counting/CountedPicture", "name": "PictureSource", "active": False}]},
    ]}

# basic_number_1: task ids 1-10 give that number; 12345 draws one of 1-5, 67890 one of 6-10, none twice in a work
# scene. basic_number_2: the task id is the number, up to 12 (the largest layout of the shared deck).
BASIC_1_MISSIONS = [[1, 2, 3, 2, 3], [3, 4, 5, 4, 5], [12345] * 5, [5, 6, 7, 6, 7], [7, 8, 9, 8, 9], [8, 9, 10, 9, 10],
                    [67890] * 5, [12345, 12345, 67890, 67890, 67890], [6, 7, 8, 9, 10], [67890] * 5]
BASIC_2_MISSIONS = [[1, 2, 3, 4, 5], [2, 3, 4, 5, 6], [3, 4, 5, 6, 7], [4, 5, 6, 7, 8], [5, 6, 7, 8, 9], [6, 7, 8, 9, 10],
                    [7, 8, 9, 10, 11], [8, 9, 10, 11, 12], [6, 8, 10, 11, 12], [12, 11, 10, 9, 8]]
TOUCH_TITLE = title("{name|em}を  ゆびで  さわって  <style=em>かぞえて</style>みよう", "{name}", "work_header/019_work_header.ogg")


def touch_kind():
    return {"kind": "BasicNumberCore",
            "comment": "As many pictures of one counting thing as the number; each first touch shows and reads the next counting number, "
                       "the last one ends the task. Nothing is wrong.",
            "template": "Work/Common/BasicNumber/BasicNumberCore",
            "params": {"number": {"type": "choice", "choices": ["basic", "task_id"],
                                  "comment": "basic: task ids 1-10 that number, 12345 one of 1-5 and 67890 one of 6-10 without repeats "
                                             "in a work scene; task_id: the task id"}},
            "title": {"values": ["name"]}}


def touch_rows():
    return [{"id": "basic_number_1", "name": "BasicNumber1Controller", "kind": "BasicNumberCore", "params": {"number": "basic"},
             "title": TOUCH_TITLE},
            {"id": "basic_number_2", "name": "BasicNumber2Controller", "kind": "BasicNumberCore", "params": {"number": "task_id"},
             "title": TOUCH_TITLE}]


BASIC_WORKS = [
    counting.work("basic_number_1", None, "さわって\nかぞえよう", "えを  ひとつずつ  さわって  かずを  かぞえよう", 1, BASIC_1_MISSIONS),
    counting.work("basic_number_2", None, "もっと\nかぞえよう", "たくさんの  えを  さわって  かずを  かぞえよう", 1, BASIC_2_MISSIONS),
]


def main():
    counting.ensure_category()
    BASIC_TEMPLATES.mkdir(parents=True, exist_ok=True)
    counting.write_template(BASIC_TEMPLATES / "BasicNumberCore.template.json",
                            "// The touch-counting screen, written for this app: copies of the hidden PictureSource at a layout of the\n"
                            "// shared deck. Written by scripts/counting-works/basic-works.py.\n", TOUCH)
    write_kind_rows("basic_number.json", "The touch-counting and box-counting works as rows. Written by scripts/counting-works/basic-works.py.",
                    [touch_kind()], touch_rows())
    write_work_rows(BASIC_WORKS, counting.CATEGORY, BASIC_FOLDER, counting.FOLDER_TITLES[BASIC_FOLDER], HEADER_VOICES)


if __name__ == "__main__":
    main()
