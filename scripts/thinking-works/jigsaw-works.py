#!/usr/bin/env python3
"""Writes the two jigsaws.
The template jigsaw: its fifty jigsaw templates (Resources/Work/Jigsaw/, one a mission's task, cut as
scripts/picture-maker/jigsaw_pictures.py says), the task rows naming them (Resources/Master/jigsaw_task.json),
the work's screen template, its kind and row (Resources/Work/Rows/jigsaw.json) and its catalogue, mission,
folder and title-voice rows.
The generated jigsaw (jigsaw_puzzle_1): the app cuts the task's picture (the template jigsaw's whole scenes)
into a grid of pieces itself. Its task and picture tables (Resources/Master/work_jigsaw_puzzle_2*.json), its
screen (Resources/Work/Common/JigsawPuzzle/), kind and row (Resources/Work/Rows/chie_jigsaw.json), catalogue,
mission, folder and title-voice rows, the header voice pinned at its number in jigsaw-voices.json.
Edit jigsaw_pictures.py or the values below and run it again; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/jigsaw-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
sys.dont_write_bytecode = True
import jigsaw_pictures  # noqa: E402
from work_rows import MASTER, ROOT, Work, add_voices, header_voice, load, save, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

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


# The generated jigsaw.
HERE = Path(__file__).resolve().parent
PUZZLE_VOICES = HERE / "jigsaw-voices.json"
PUZZLE_SOURCE = "written for this project by scripts/thinking-works/jigsaw-works.py"
PUZZLE_SCREEN = ROOT / "Resources/Work/Common/JigsawPuzzle/JigsawPuzzle1.template.json"
PUZZLE_FOLDER = "thinking_jigsaw_puzzle"
PUZZLE_FOLDER_TITLE = "ジグソー\nパズル"
PUZZLE_WORK = Work("jigsaw_puzzle_1", "jigsaw_puzzle_1", None, "ジグソー\nパズル", "ピースを  うごかして  ジグソーパズルを  かんせいさせよう",
                   None, 1)
PUZZLE_TITLE = "<style=em>ピース</style>を  うごかして  <style=em>ジグソーパズル</style>を  かんせい  させよう"
PUZZLE_VOICE = "ピースを  うごかして  ジグソーパズルを  かんせい  させよう"
PUZZLE_TABLES = {"tasks": "Master/work_jigsaw_puzzle_2", "patterns": "Master/work_jigsaw_puzzle_2_pattern"}
# Pieces across and up by mission, and whether the mission's pictures are the wide ones (3:2) or the square
# ones. Cells stay near square, so a tab never reaches the tab across its piece.
PUZZLE_MISSIONS = [(2, 2, False), (2, 2, False), (3, 2, True), (3, 2, True), (3, 3, False), (3, 3, False), (4, 3, True), (4, 3, False),
                   (4, 4, False), (4, 4, False)]
# The screen in picture pixels under Root, which scales them into world units. Loose pieces lie around the
# picture within the host's work area below the header (x -9.0 to 9.0, y -4.0 to 4.1 in world units,
# Root in its middle) and are kept there while dragged. At this scale every grid of PUZZLE_MISSIONS
# finds a free place for each piece even when one piece has tabs out on all four sides.
PUZZLE_SCALE = 0.0065
PUZZLE_ROOT_Y = 0.05
PUZZLE_AREA = (18.0, 8.1)
PUZZLE_LAYOUT = [round(PUZZLE_AREA[0] / PUZZLE_SCALE), round(PUZZLE_AREA[1] / PUZZLE_SCALE)]
PUZZLE_RANGE = [PUZZLE_LAYOUT[0] // 2, PUZZLE_LAYOUT[1] // 2]
PIECE_LINE = [1, 1, 1, 0.85]
LINE_WIDTH = 0.04
SLOT_LINE = [0.45, 0.47, 0.55, 0.9]
# A slot takes a piece whose body covers this circle round the slot's middle.
SLOT_RADIUS = 40


def puzzle_pictures():
    """The template jigsaw's whole scenes, the square ones and the wide ones, in a spread order."""
    scenes = [jigsaw_pictures.jigsaw(index) for index in range(len(jigsaw_pictures.SUBJECTS))]
    square = [i for i, p in enumerate(scenes) if p["columns"] == p["rows"]]
    wide = [i for i, p in enumerate(scenes) if p["columns"] != p["rows"]]
    return square[::2] + square[1::2], wide[::2] + wide[1::2]


def puzzle_tables():
    square, wide = puzzle_pictures()
    patterns = [{"a": k + 1, "b": jigsaw_pictures.PICTURE_DIR, "c": f"{jigsaw_pictures.name(i)}_whole", "d": True}
                for k, i in enumerate(square + wide)]
    pattern_of = {i: k + 1 for k, i in enumerate(square + wide)}
    queues = {False: list(square), True: list(wide)}
    tasks = []
    for m, (columns, rows, is_wide) in enumerate(PUZZLE_MISSIONS, start=1):
        for t in task_ids(m):
            tasks.append({"a": t, "b": pattern_of[queues[is_wide].pop(0)], "c": columns, "d": rows})
    return tasks, patterns


def line(name, color, order, extra=None):
    # A line's width is in world units whatever its node's scale.
    return {"name": name, "active": False, "components": [
        {"type": "LineRenderer", "m_startColor": color, "m_endColor": color, "m_startWidth": LINE_WIDTH, "m_endWidth": LINE_WIDTH, "m_loop": True,
         "m_useWorldSpace": False, "m_sortingOrder": order}] + (extra or [])}


def puzzle_screen():
    piece = {"name": "PieceSource", "active": False, "components": [
        {"type": "MeshRenderer", "m_sortingOrder": 10},
        {"type": "MeshFilter"},
        {"type": "PolygonCollider2D"},
        {"type": "JigsawPuzzle::PieceComponent", "m_meshRenderer": ref("Root/Pieces/PieceSource", "MeshRenderer"),
         "m_meshFilter": ref("Root/Pieces/PieceSource", "MeshFilter"), "m_polygonCollider2D": ref("Root/Pieces/PieceSource", "PolygonCollider2D"),
         "m_range": PUZZLE_RANGE},
        {"type": "TweenFadeOutOneShot"}]}
    slot = {"name": "SlotSource", "active": False, "components": [
        {"type": "CircleCollider2D", "m_isTrigger": True, "m_radius": SLOT_RADIUS},
        {"type": "DropComponent"}]}
    button = {"name": "ClearButton", "position": [7.2, -3.2, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [3.4, 1.6],
         "m_color": BUTTON_FACE, "m_sortingOrder": 200},
        {"type": "BoxCollider2D", "m_size": [3.4, 1.6]},
        {"type": "ButtonEvent"},
        {"type": "TweenScaleOneShot0To1"}],
        "children": [{"name": "Label", "components": [
            {"type": "TextMesh", "m_text": "できた", "m_font": "NotoSansCJK-Bold", "m_fontSize": 5, "m_color": INK,
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.2, 1.4],
             "m_sortingOrder": 201}]}]}
    root = {"name": "Root", "position": [0, PUZZLE_ROOT_Y, 0], "scale": [PUZZLE_SCALE, PUZZLE_SCALE, 1], "components": [{"type": "TweenSpriteCorrect"}],
            "children": [{"name": "Slots", "children": [slot, line("SlotLineSource", SLOT_LINE, 5)]},
                         {"name": "Pieces", "children": [piece, line("PieceLineSource", PIECE_LINE, 10, [{"type": "TweenFadeOutOneShot"}])]}]}
    return {"name": "JigsawPuzzle1", "components": [
        {"type": "JigsawPuzzle1Controller", "m_parent": ref("Root/Pieces"), "m_pieceComponentSource": ref("Root/Pieces/PieceSource", "JigsawPuzzle::PieceComponent"),
         "m_pieceLineRendererSource": ref("Root/Pieces/PieceLineSource", "LineRenderer"),
         "m_sampleRendererSource": ref("Root/Slots/SlotLineSource", "LineRenderer"),
         "m_dropComponentSource": ref("Root/Slots/SlotSource", "DropComponent"), "m_tweenSpriteCorrect": ref("Root", "TweenSpriteCorrect"),
         "m_clearButton": ref("ClearButton", "ButtonEvent"), "m_root": ref("Root"), "m_maxDistance": 10, "m_layoutSize": PUZZLE_LAYOUT,
         "m_sortingOrderSpacing": 0.1}],
        "children": [root, button]}


PUZZLE_KIND = {"kind": "JigsawPuzzle1",
               "comment": "The task's picture cut by the app into a grid of interlocking pieces scattered around their outlined slots: a piece "
                          "dropped with its own slot nearest under it snaps in for good; once all are in, the finish button ends the task. "
                          "Nothing is a miss.",
               "template": "Work/Common/JigsawPuzzle/JigsawPuzzle1", "params": {},
               "tables": {"tasks": "WorkJigsawPuzzle2Master", "patterns": "WorkJigsawPuzzle2PatternMaster"}, "title": {"values": []}}


def write_puzzle():
    add_voices(load(PUZZLE_VOICES), replace=False)
    tasks, patterns = puzzle_tables()
    save(MASTER / "work_jigsaw_puzzle_2.json", {"source": PUZZLE_SOURCE + ": each task's picture and the pieces across and up it is cut into, "
                                               "more pieces in later missions", "m_all": tasks})
    save(MASTER / "work_jigsaw_puzzle_2_pattern.json", {"source": PUZZLE_SOURCE + ": the pictures to cut, the template jigsaw's whole scenes",
                                                       "m_all": patterns})
    write_template(PUZZLE_SCREEN, "// The generated jigsaw's screen, in picture pixels under Root: the pieces are built under Pieces and the slots\n"
                                  "// copied under Slots, both moved to Root; the finish button pops in when every piece is in.\n"
                                  "// Written by scripts/thinking-works/jigsaw-works.py.\n", puzzle_screen())
    row = {"id": PUZZLE_WORK.pattern_id, "name": "JigsawPuzzle1Controller", "kind": PUZZLE_KIND["kind"], "params": {}, "tables": dict(PUZZLE_TABLES),
           "title": title(PUZZLE_TITLE, header_voice(PUZZLE_VOICE))}
    write_kind_rows("chie_jigsaw.json", "The generated jigsaw: a picture cut by the app into interlocking pieces to put together.\n"
                    "Written by scripts/thinking-works/jigsaw-works.py.", [PUZZLE_KIND], [row])
    write_work_rows([PUZZLE_WORK], "かたち", PUZZLE_FOLDER, PUZZLE_FOLDER_TITLE)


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
    write_puzzle()


if __name__ == "__main__":
    main()
