#!/usr/bin/env python3
"""Writes the move-the-rocket works: the child steers a character with a finger and touches every target of a
stage. Rocket 1 flies a rocket to the stars of its stage. The stage and task tables, the screen's template
(Resources/Work/Common/MoveRocket/), the rows in Resources/Work/Rows/chie_rocket.json, missions, catalogue
rows, menu folder and title voices. Run again after editing the lists below.

    scripts/thinking-works/rocket-works.py
"""
import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, task_ids, write_kind_rows, write_template, write_work_rows  # noqa: E402

FOLDER = "thinking_move_rocket"
FOLDER_TITLE = "ゆびで\nうごかそう"
SOURCE = "written for this project by scripts/thinking-works/rocket-works.py"
TEMPLATES = ROOT / "Resources/Work/Common/MoveRocket"
# The title voices at the numbers their screens name: written once, then found by their words.
VOICES = HERE / "rocket-voices.json"

ROCKET_TITLE = "ろけっとを  <style=em>ゆびで  うごかして</style>\nほしを  <style=em>すべて</style>  あつめよう"

WORKS = [
    ("move_rocket_1", "move_rocket_1", None, "ろけっとで\nほしあつめ", "ろけっとを  ゆびで  うごかして  ほしを  あつめよう", None, 2),
]

# --- stages -------------------------------------------------------------------------------------------------

# By mission: the stars of each stage. A mission draws its five tasks from its own stages.
STAR_COUNTS = [3, 3, 4, 4, 5, 5, 6, 6, 7, 8]
STAGES_PER_MISSION = 6
# The stars stand inside this box (centred on the screen's middle by the core) and this far apart, and as
# far from the rocket's start, so that no two are reached by one touch.
HALF_WIDTH, HALF_HEIGHT = 6.2, 2.6
SPACING = 2.4


def stage_points(star_count, rng):
    """The rocket's start first, then the stars; the start at one side, the stars spread over the rest."""
    start = (-HALF_WIDTH if rng.random() < 0.5 else HALF_WIDTH, round(rng.uniform(-HALF_HEIGHT, HALF_HEIGHT), 2))
    points = [start]
    while len(points) < star_count + 1:
        p = (round(rng.uniform(-HALF_WIDTH, HALF_WIDTH), 2), round(rng.uniform(-HALF_HEIGHT, HALF_HEIGHT), 2))
        if all(math.dist(p, q) >= SPACING for q in points):
            points.append(p)
    return [v for p in points for v in p]


def rocket_tables():
    rng = random.Random(41103)
    stages, tasks = [], []
    for mission, count in enumerate(STAR_COUNTS, start=1):
        ids = []
        for _ in range(STAGES_PER_MISSION):
            stages.append({"a": len(stages) + 1, "b": stage_points(count, rng), "c": 1, "d": 0, "e": False, "f": False, "g": False})
            ids.append(len(stages))
        tasks += [{"a": t, "b": ids} for t in task_ids(mission)]
    return stages, tasks


# --- the screen ---------------------------------------------------------------------------------------------

ROCKET_COLOURS = ["red", "green", "blue", "yellow", "orange", "yellow_green", "aqua", "purple", "pink"]


def ref(node, component=None):
    return {"node": node, "component": component} if component else {"node": node}


def rocket_template():
    rocket = {"name": "Rocket", "components": [
        {"type": "BoxCollider2D", "m_size": [1.6, 1.0], "m_isTrigger": True},
        {"type": "Rigidbody2D", "m_bodyType": "Kinematic"},
        {"type": "TrailRenderer", "enabled": False, "m_time": 0.6, "m_startWidth": 0.6, "m_endWidth": 0.0, "m_minVertexDistance": 0.05,
         "m_sortingOrder": 9},
        {"type": "RocketCore", "m_trailRenderer": ref("Stage/Rocket", "TrailRenderer")},
        {"type": "WisdomMoveRocket1Rocket", "m_spriteRenderer": ref("Stage/Rocket/Picture", "SpriteRenderer"),
         "m_trailRenderer": ref("Stage/Rocket", "TrailRenderer"), "m_rocketCore": ref("Stage/Rocket", "RocketCore"),
         "m_sprites": [f"Work/SelectColor5/rocket_{c}" for c in ROCKET_COLOURS]}],
        "children": [{"name": "Picture", "scale": [0.8, 0.8, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}]}]}
    star = {"name": "StarSource", "active": False, "components": [
        {"type": "CircleCollider2D", "m_radius": 0.6, "m_isTrigger": True},
        {"type": "WisdomMoveRocket1Star", "m_spriteRenderer": ref("Stage/Stars/StarSource/Picture", "SpriteRenderer")}],
        "children": [{"name": "Picture", "scale": [0.5, 0.5, 1],
                      "components": [{"type": "SpriteRenderer", "m_sprite": "Work/SelectColor5/star", "m_sortingOrder": 5}]}]}
    controller = {"type": "MoveRocketCoreController", "m_rocket": ref("Stage/Rocket", "WisdomMoveRocket1Rocket"),
                  "m_starSource": ref("Stage/Stars/StarSource", "WisdomMoveRocket1Star"), "m_starParent": ref("Stage/Stars")}
    return {"name": "MoveRocket_rocket", "components": [controller],
            "children": [{"name": "Stage", "position": [0, -0.9, 0], "children": [rocket, {"name": "Stars", "children": [star]}]}]}


# --- rows ---------------------------------------------------------------------------------------------------

KINDS = [
    {"kind": "MoveRocket",
     "comment": "A character steered with one finger and the targets of a stage (Master/work_move_rocket_stage rows, drawn from the task "
                "row's pattern ids); touching the last target ends the task as right. Nothing is wrong and nothing is a miss.",
     "template": "Work/Common/MoveRocket/MoveRocket_{mover}",
     "params": {"mover": {"type": "choice", "choices": ["rocket"], "comment": "the character and its targets (rocket: stars of its colour), and so the screen"}},
     "tables": {"tasks": "WorkTaskPatternMaster", "stages": "WorkMoveRocketStageMaster"},
     "title": {"values": []}},
]

ROWS_COMMENT = "The move-the-rocket works, rows of one kind. Written by scripts/thinking-works/rocket-works.py."


def main():
    # The titles' header voices keep the numbers they were given: header_voice then finds them by their words.
    add_voices(load(VOICES), replace=False)
    stages, tasks = rocket_tables()
    save(MASTER / "work_move_rocket_stage.json", {"source": SOURCE + ": the rocket's start, then its stars, more stars later",
                                                 "m_all": stages})
    save(MASTER / "work_move_rocket_1.json", {"source": SOURCE + ": the rocket work's tasks, each drawing from its mission's stages",
                                             "m_all": tasks})
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    write_template(TEMPLATES / "MoveRocket_rocket.template.json",
                   "// The rocket screen, in world units: the rocket and the hidden star the stage's stars are copied from. "
                   "Written by scripts/thinking-works/rocket-works.py.\n", rocket_template())
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    rows = [{"id": "move_rocket_1", "name": "MoveRocket1Controller", "kind": "MoveRocket", "params": {"mover": "rocket"},
             "tables": {"tasks": "Master/work_move_rocket_1", "stages": "Master/work_move_rocket_stage"},
             "title": {"text": ROCKET_TITLE, "voices": [header_voice(plain(ROCKET_TITLE))]}}]
    write_kind_rows("chie_rocket.json", ROWS_COMMENT, KINDS, rows)


if __name__ == "__main__":
    main()
