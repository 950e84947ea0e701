#!/usr/bin/env python3
"""Writes the template jigsaw: its fifty jigsaw templates (Resources/Work/Jigsaw/, one a mission's task, cut
as scripts/picture-maker/jigsaw_pictures.py says), the task rows naming them (Resources/Master/jigsaw_task.json),
the work's screen template, its kind and row (Resources/Work/Rows/jigsaw.json) and its catalogue, mission,
folder and title-voice rows. Edit jigsaw_pictures.py or the values below and run it again; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/jigsaw-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
sys.dont_write_bytecode = True
import jigsaw_pictures  # noqa: E402
from work_rows import MASTER, ROOT, Work, add_voices, header_voice, save, write_kind_rows, write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/jigsaw-works.py"
TEMPLATES = ROOT / "Resources/Work/Jigsaw"
SCREEN = ROOT / "Resources/Work/WorkJigsaw.template.json"
FOLDER = "thinking_jigsaw"
FOLDER_TITLE = "えあわせ\nパズル"
WORK = Work("jigsaw_1", "jigsaw_1_1", None, "えあわせ\nパズル", "ばらばらの  えを  ゆびで  うごかして  パズルを  かんせいさせよう", None, 1)
# The screen's header voice at the number the jigsaw has always played: written once, then found by its words.
HEADER_VOICES = {"work_header_2/234_work_header_2": "パズルを  かんせいさせよう"}
TITLE_TEXT = "<style=em>パズル</style>を  かんせいさせよう"
LOCK_SOUND = "Audio/SE/Motion-Pop11-1.ogg"
INK = [0.2, 0.21, 0.24, 1]
BUTTON_FACE = [1.0, 0.93, 0.62, 1]
BOARD = [1.0, 1.0, 1.0, 0.9]


def ref(node, component=None):
    return {"node": node, "component": component} if component else {"node": node}


def jigsaw_template(puzzle):
    width, height = puzzle["size"]
    tiles = []
    for k, tile in enumerate(puzzle["tiles"], start=1):
        tiles.append({"name": f"Tile{k}", "position": [tile["start"][0], tile["start"][1], 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": tile["picture"], "m_sortingOrder": k},
            {"type": "PolygonCollider2D", "m_paths": [tile["outline"]]},
            {"type": "JigsawPiece", "CorrectPosition": list(tile["correct"])}]})
    board = [{"name": "Board", "components": [
                 {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                  "m_size": [round(width + 0.4, 3), round(height + 0.4, 3)], "m_color": BOARD, "m_sortingOrder": -2}]},
             {"name": "Ghost", "components": [{"type": "SpriteRenderer", "m_sprite": puzzle["ghost"], "m_color": [1, 1, 1, 0.3],
                                               "m_sortingOrder": 0}]}]
    return {"name": puzzle["name"], "components": [{"type": "JigsawController", "availableArea": list(puzzle["area"])}],
            "children": [{"name": "Picture", "components": [{"type": "TweenSpriteCorrect"}], "children": board + tiles}]}


def screen_template():
    button = {"name": "ClearButton", "position": [7.2, -2.6, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [3.4, 1.6],
         "m_color": BUTTON_FACE, "m_sortingOrder": 200},
        {"type": "BoxCollider2D", "m_size": [3.4, 1.6]},
        {"type": "ButtonEvent"},
        {"type": "AnswerButtonAnimationSetting", "m_defaultSpriteOff": "UI/Common/rounded_panel", "m_defaultSpriteOn": "UI/Common/rounded_panel",
         "m_correctSpriteOff": "UI/Common/rounded_panel", "m_correctSpriteOn": "UI/Common/rounded_panel", "m_distance": 0.1},
        {"type": "AnswerButtonAnimation", "m_spriteRenderer": ref("ClearButton", "SpriteRenderer"), "m_child": ref("ClearButton/Label"),
         "m_setting": ref("ClearButton", "AnswerButtonAnimationSetting")},
        {"type": "TweenScaleOneShot0To1"}],
        "children": [{"name": "Label", "components": [
            {"type": "TextMesh", "m_text": "できた", "m_font": "NotoSansCJK-Bold", "m_fontSize": 5, "m_color": INK,
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.2, 1.4],
             "m_sortingOrder": 201}]}]}
    return {"name": "WorkJigsaw", "components": [
        {"type": "WorkJigsawController", "m_clearButton": ref("ClearButton", "ButtonEvent"), "m_audioClip": LOCK_SOUND,
         "m_templateFolder": "Work/Jigsaw"}], "children": [button]}


KIND = {"kind": "WorkJigsaw",
        "comment": "A picture cut into tiles scattered beside its place: each tile dragged near its place snaps in and locks; once all "
                   "are in, the finish button ends the task. The task row names the jigsaw template of the mission's task.",
        "template": "Work/WorkJigsaw", "tables": {"tasks": "JigsawTaskMaster"}, "title": {"values": []}}


def puzzles():
    return [jigsaw_pictures.jigsaw(index) for index in range(len(jigsaw_pictures.SUBJECTS))]


def main():
    all_puzzles = puzzles()
    assert len(all_puzzles) == 50 and len({(p["mission"], p["task"]) for p in all_puzzles}) == 50
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for puzzle in all_puzzles:
        write_template(TEMPLATES / f"{puzzle['name']}.template.json",
                       f"// A jigsaw of {len(puzzle['tiles'])} parts beside its picture, for mission {puzzle['mission']} task "
                       f"{puzzle['task']}. Written by scripts/thinking-works/jigsaw-works.py.\n", jigsaw_template(puzzle))
    write_template(SCREEN, "// The jigsaw screen: the task's jigsaw is copied under it; the finish button pops in when it is done.\n"
                           "// Written by scripts/thinking-works/jigsaw-works.py.\n", screen_template())
    save(MASTER / "jigsaw_task.json", {"source": SOURCE + ": the jigsaw template of each mission and task, more parts in later missions",
                                      "m_all": [{"a": p["mission"], "b": p["task"], "c": p["name"]} for p in all_puzzles]})
    write_work_rows([WORK], "かたち", FOLDER, FOLDER_TITLE)
    add_voices(HEADER_VOICES, replace=False)
    row = {"id": WORK.pattern_id, "name": "WorkJigsawController", "kind": KIND["kind"], "tables": {"tasks": "Master/jigsaw_task"},
           "title": {"text": TITLE_TEXT, "voices": [header_voice("パズルを  かんせいさせよう")]}}
    write_kind_rows("jigsaw.json", "The template jigsaw: pictures cut into tiles to put together.\nWritten by "
                    "scripts/thinking-works/jigsaw-works.py.", [KIND], [row])


if __name__ == "__main__":
    main()
