#!/usr/bin/env python3
"""Writes the pattern-picture maze: the patterned objects (pattern_sprite, pattern_sprite_group and the
groups of pattern_sprite_pattern), the maze's task rows and template, and its catalogue, mission, folder
and voice rows. The work sits in the picture mazes' menu folder beside the works of
scripts/maze-works/picture-mazes.py and keeps theirs. Run again after editing the lists below; then run
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/maze-works/pattern-maze.py
"""
import importlib.util
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import chie_maze_rows  # noqa: E402
import pattern_picture_names  # noqa: E402
from chie_maze_rows import GRIDS, maze  # noqa: E402
from work_rows import add_voices, header_voice, MASTER, title, ROOT, load, replace_rows, save, script_module, task_ids, Work, write_work_rows  # noqa: E402

picture_mazes = script_module(Path(__file__).resolve().parent / "picture-mazes.py")

# The patterns every object is drawn in, in the order of their rows; "none" is the plain object.
PATTERNS = ["stripe", "border", "dot", "star", "none"]
# Further pictures of each object and pattern, in other colour sets (file names ending _2, _3, _4), so the
# works that ask for every picture of a pattern find several; the plain object is drawn once. Appended
# after the first sixty rows, which keep their ids.
COLOUR_SETS = ["2", "3", "4"]
# (picture file kind, group id, name, voice number): the shirt and the umbrella first, as they always were.
# Group ids 10 and 13 to 17 stay empty: the maze never shows those groups beside the road.
OBJECTS = [("shirt", 1, "しゃつ", 0), ("umbrella", 2, "かさ", 1), ("cup", 3, "コップ", 2), ("hat", 4, "ぼうし", 3), ("bag", 5, "かばん", 4),
           ("sock", 6, "くつした", 5), ("mitten", 7, "てぶくろ", 6), ("skirt", 8, "スカート", 7), ("cushion", 9, "クッション", 8),
           ("kite", 11, "たこ", 9), ("ball", 12, "ボール", 10), ("scarf", 18, "マフラー", 11)]
EMPTY_GROUPS = {10, 13, 14, 15, 16, 17}

TASKS = "work_pattern_maze_1"
# The road's pattern of task 1, 2, 3 ...: the two kinds of stripes never follow each other.
TASK_PATTERNS = ["stripe", "dot", "border", "star"]
WORKS = [Work("pattern_maze_1", "pattern_maze_1_1", "Common/PictureMaze/PatternMaze1.template.json", "おなじ  もようの\nえ  めいろ",
              "しましまや  みずたまなど  おなじ  もようの  えを  なぞって  ゴールまで  すすもう", 1305, 2)]


def group_voice(number):
    return f"pattern_sprite_group/{number:03d}_pattern_sprite_group"


def pattern_pictures():
    pictures = load(MASTER / "pattern_sprite.json")
    rows = []
    # SubPatternId names the pattern family: every picture of a pattern, in any colour set, shares it; the
    # plain objects carry none.
    for kind, group, _, _ in OBJECTS:
        assert group not in EMPTY_GROUPS
        for pattern in PATTERNS:
            name = pattern_picture_names.file_name(kind, pattern)
            rows.append({"a": len(rows) + 1, "b": group, "c": pattern, "d": pattern == "none", "e": name,
                         "f": "" if pattern == "none" else pattern, "a1": f"Sprites/pattern_sprite/{name}.png"})
    for kind, group, _, _ in OBJECTS:
        for colours in COLOUR_SETS:
            for pattern in PATTERNS[:-1]:
                name = pattern_picture_names.file_name(kind, pattern, colours)
                rows.append({"a": len(rows) + 1, "b": group, "c": pattern, "d": False, "e": name, "f": pattern,
                             "a1": f"Sprites/pattern_sprite/{name}.png"})
    replace_rows(pictures, "a", rows, {r["a"] for r in rows})
    pictures["source"] = ("written for this project by scripts/maze-works/pattern-maze.py: objects in each pattern and plain, "
                          "and each pattern again in other colours")
    save(MASTER / "pattern_sprite.json", pictures)

    groups = load(MASTER / "pattern_sprite_group.json")
    replace_rows(groups, "a", [{"a": group, "b": name, "c": group_voice(number) + ".ogg"} for _, group, name, number in OBJECTS],
                 {o[1] for o in OBJECTS})
    groups["source"] = "written for this project by scripts/maze-works/pattern-maze.py: kinds of objects that carry patterns"
    save(MASTER / "pattern_sprite_group.json", groups)

    patterns = load(MASTER / "pattern_sprite_pattern.json")
    for row in patterns["m_all"]:
        row["b"] = [o[1] for o in OBJECTS]
    save(MASTER / "pattern_sprite_pattern.json", patterns)
    # A pattern's voice says its name with the particle, as every title that names the pattern shows it.
    return {group_voice(number): name for _, _, name, number in OBJECTS} | {row["e"].removesuffix(".ogg"): row["c"] for row in patterns["m_all"]}


def pattern_maze():
    rows = []
    for mission, (column, row) in enumerate(picture_mazes.MISSION_SIZES, start=1):
        rows += [{"a": t, "b": column, "c": row, "d": TASK_PATTERNS[(t - 1) % len(TASK_PATTERNS)]} for t in task_ids(mission)]
    save(MASTER / f"{TASKS}.json", {"source": "written for this project by scripts/maze-works/pattern-maze.py: grids from 3 x 2 to 4 x 4, "
                                              "the four patterns in turn", "m_all": rows})
    body = {"name": "PatternMaze1",
            "components": [{"type": "PatternMaze1Controller", "m_coreController": {"node": "Core", "component": "GridMazeCore1Controller"},
                            "m_mazeCellSource": {"node": "CellSource", "component": "SpriteRendererMazeCell"}}],
            "children": [{"template": "Work/Common/GridMaze/GridMazeCore1", "name": "Core", "position": [0.4, -0.2, 0], "scale": [1.1, 1.1, 1]},
                         picture_mazes.sprite_cell_source()]}
    head = ("// The pattern-picture maze: the stored-grid maze, one picture cell per grid place; the road's pictures share the "
            "title's pattern. Written by scripts/maze-works/pattern-maze.py.\n")
    (picture_mazes.TEMPLATES / "PatternMaze1.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n",
                                                                        encoding="utf-8")


# The voice after the pattern's, at the number the maze's title names.
REST_VOICE = ("work_header_2/521_work_header_2", "えを  なぞって  ゴールまで  すすもう")


def maze_rows():
    """This script's work as a kind and row of chie_mazes.json (chie_maze_rows.py): the pattern's name with
    its particle, spoken with its own voice, then the rest."""
    add_voices(dict([REST_VOICE]))
    return [maze(WORKS[0], {"tasks": picture_mazes.table("WorkPatternMaze1Master, the pattern of the road", TASKS), "grids": GRIDS},
                 title("{pattern|em}  えを  なぞって  <style=em>ゴール</style>まで  すすもう", "{pattern}", header_voice(REST_VOICE[1])), values=["pattern"])]


def main():
    voices = pattern_pictures()
    pattern_maze()
    chie_maze_rows.write()
    write_work_rows(chie_maze_rows.as_rows(WORKS, maze_rows()), "かたち", picture_mazes.FOLDER, picture_mazes.FOLDER_TITLE, voices, shared_folder=True)


if __name__ == "__main__":
    main()
