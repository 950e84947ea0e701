#!/usr/bin/env python3
"""Writes the readable source of the theme works' stage lists, and builds their gzip-compressed files from it.

    scripts/build-theme-work-data.py                  (a content generator: writes Resources/MasterSource/theme_work_data.json)
    scripts/build-theme-work-data.py SOURCE.json OUT_DIR

Written from COURSES below and the menu's tables: a theme is a course of 40 stages through menu works of
its field, its phases in order (kana before words before kanji, counting before sums), each phase's works
by level, then menu order (the mixed theme takes its fields in turn), every work for as many of its
missions in a row, 1 up, as the 40 stages share out. A work that is not on the enabled menu with ten
missions, or one listed twice in a theme, stops the generator: a stage must be a work a child can start.

SOURCE: {"source": "...", "themes": [{"themeWorkId": "...", "stages": [[workId, missionNumber], ...]}],
         "maps": [{"mapId": 1, "buttons": [[x, y], ...]}]}
Stage n is the n-th pair (from 1). For every theme, OUT_DIR/TextAsset/theme_work_data/<themeWorkId>.json is
one gzip stream of {"a": [{"a": workId, "b": missionNumber}, ...]}, written byte-for-byte the same for the
same source (no time stamp, no file name). Files of themes no longer in the source are removed.
Every map is a stage map's layout, OUT_DIR/TextAsset/theme_work_map_data/<mapId, three digits>.json: one gzip
stream of {"a": [{"x": x, "y": y}, ...ten button places], "b": [ten curves]}: curve i joins button i to the
next (the tenth to the stamp) as a Bezier curve of two knots in the stored spline form, its handles those of
one smooth path through every button and the stamp; the app moves the knots onto the buttons and keeps the
handles, so the handles give the bend.
"""
import gzip
import itertools
import json
import os
import re
import sys
from pathlib import Path

SUBFOLDER = os.path.join("TextAsset", "theme_work_data")
MAP_SUBFOLDER = os.path.join("TextAsset", "theme_work_map_data")
BUTTON_COUNT = 10
# Where the stamp stands in the map content (Resources/Scenes/ThemeWorkStageSelectScene.scene.json):
# the path's last point.
STAMP_PLACE = (3000, 0)
# A handle's length as a share of the path's direction at its knot (a third gives a Catmull-Rom curve).
HANDLE_SHARE = 1 / 3
# Theme ids become file names: nothing that could leave the folder.
SAFE_ID = re.compile(r"^[A-Za-z0-9_]+$")

ROOT = Path(__file__).resolve().parent.parent
SOURCE = ROOT / "Resources/MasterSource/theme_work_data.json"
MASTER = ROOT / "Resources/Master"
MISSIONS = ROOT / "Resources/MasterSource/work_mission.json"
STAGE_COUNT = 40
MISSION_COUNT = 10

# Each theme, in the theme table's order: its phases, each a set of works (ordered by the generator).
# "turns": the mixed theme takes one work of each phase in turn instead of phase after phase.
COURSES = [
    {"themeWorkId": "theme_moji_1", "phases": [
        # kana
        ["hiragana_same_2", "trace_hiragana_1", "trace_hiragana_sample_1", "select_any_hiragana_1", "select_hiragana_1",
         "select_same_hiragana_1", "select_same_hiragana_2", "which_hiragana", "character_listen_1", "character_maze_1",
         "character_table_select_1", "select_capital_hiragana_1"],
        # words
        ["verb_2", "onomatopoeia_4", "character_fill_hiragana_1", "trace_hiragana_word_1", "crossword_1"],
        # first kanji
        ["kanji_number_1", "kanji_number_3", "kanji_various_9"]]},
    {"themeWorkId": "theme_kazu_1", "phases": [
        # counting
        ["basic_number_1", "basic_number_2", "number_how_to_count_4", "number_select_count_1", "number_select_count_2",
         "number_select_number_1", "number_select_many_count_1", "number_select_large_number_1", "number_same_count_1",
         "number_select_order_small_1", "trace_number_sample_1", "number_connect_count_1"],
        # addition
        ["number_select_total_count_1", "number_addition_and_1", "number_addition_and_2", "number_addition_lack_1", "number_decompose_2"],
        # subtraction
        ["number_subtract_1", "number_subtract_up_to_ten_4", "number_subtract_remain_1"]]},
    {"themeWorkId": "theme_moji_2", "phases": [
        # katakana
        ["trace_katakana_sample_1", "trace_katakana_1", "select_katakana", "select_pair_katakana_1", "select_pair_hiragana_1",
         "select_pair_katakana_3", "select_any_katakana_1", "select_any_katakana_2", "select_katakana_name_1",
         "select_katakana_name_4", "select_incorrect_katakana_1", "select_pair_katakana_2", "small_character_select_katakana_1",
         "draw_katakana_sample_1"],
        # katakana words
        ["trace_katakana_word_1", "select_katakana_name_2", "select_katakana_name_3", "select_katakana_name_5",
         "select_any_katakana_3", "select_katakana_name_6"]]},
    {"themeWorkId": "theme_kazu_2", "phases": [
        # sums within ten
        ["number_addition_and_1", "number_addition_and_2", "number_addition_and_3", "number_addition_and_4",
         "number_addition_lack_1", "number_addition_lack_2", "number_addition_lack_3", "number_addition_make_total_1",
         "number_addition_make_total_2", "number_addition_make_total_3", "number_decompose_1", "number_decompose_2",
         "number_addition_zero_1", "number_addition_zero_3", "number_addition_formula_1", "number_addition_formula_2",
         "number_addition_formula_4", "number_addition_many_2", "number_addition_maze_1", "number_addition_result_maze_1"]]},
    {"themeWorkId": "theme_moji_3", "phases": [
        # letters
        ["trace_hiragana_sample_1", "trace_hiragana_1", "character_table_draw_1", "hiragana_same_1", "dakuten_handakuten_trace_1",
         "small_character_trace_1", "draw_hiragana_1", "dakuten_handakuten_draw_sample_1", "similar_character_draw",
         "hiragana_incorrect_4", "correct_hiragana_3"],
        # words
        ["trace_hiragana_word_1", "crossword_2", "dakuten_handakuten_draw_1", "long_vowel_draw_1", "character_overlap_3",
         "compare_draw_1", "draw_character_fill_hiragana_1"],
        # first kanji
        ["kanji_number_2", "kanji_various_3"]]},
    {"themeWorkId": "theme_sougou_1", "turns": True, "phases": [
        # letters
        ["select_hiragana_1", "trace_hiragana_sample_1", "character_listen_1", "verb_2", "common_sprite_listen_1",
         "onomatopoeia_4", "color_listen_1"],
        # numbers
        ["basic_number_1", "number_select_count_1", "number_select_many_count_1", "number_addition_and_1",
         "number_select_order_3", "clock_basic_1", "money_coin_select_1"],
        # thinking
        ["basic_study_color_2", "select_color_1", "janken_1", "shape_maze_1", "sample_sprite_maze_1", "pass_time_6"]]},
    {"themeWorkId": "theme_kazu_3", "phases": [
        # making ten
        ["number_addition_of_ten_1", "number_addition_of_ten_3", "number_addition_of_ten_9", "number_addition_of_ten_12",
         "number_addition_of_ten_24", "number_addition_formula_5", "number_addition_and_5", "number_addition_lack_5",
         "number_addition_draw_1", "number_addition_of_ten_maze_1"],
        # up to twenty, carrying
        ["number_addition_up_to_twenty_1", "number_addition_up_to_twenty_2", "number_addition_up_to_twenty_3",
         "number_addition_up_to_twenty_9", "number_addition_up_to_twenty_24", "number_addition_up_to_twenty_maze_1",
         "number_addition_greater_than_2", "number_addition_carry_up_1", "number_addition_carry_up_2", "number_addition_carry_up_3"]]},
]

# The stage maps' layouts (forest, sea, town, space): ten button places each, left to right.
MAPS = [
    {"mapId": 1, "buttons": [[300, 0], [580, 150], [860, -60], [1140, 180], [1420, -120], [1700, 60], [1980, 200], [2260, -40], [2540, 140], [2820, -80]]},
    {"mapId": 2, "buttons": [[300, -150], [580, 40], [860, 200], [1140, -20], [1420, -180], [1700, 80], [1980, 160], [2260, -140], [2540, 60], [2820, 0]]},
    {"mapId": 3, "buttons": [[300, 100], [580, 100], [860, -100], [1140, -100], [1420, 100], [1700, 100], [1980, -100], [2260, -100], [2540, 100], [2820, 0]]},
    {"mapId": 4, "buttons": [[300, -200], [580, 180], [860, -140], [1140, 220], [1420, -60], [1700, 120], [1980, -220], [2260, 160], [2540, -100], [2820, 60]]},
]


def fail(message):
    sys.exit(f"build-theme-work-data: {message}")


def build(theme):
    theme_id = theme.get("themeWorkId")
    if not isinstance(theme_id, str) or not SAFE_ID.match(theme_id):
        fail(f"themeWorkId {theme_id!r} must be letters, digits and underscores")
    rows = []
    for n, stage in enumerate(theme.get("stages", []), start=1):
        if not (isinstance(stage, list) and len(stage) == 2 and isinstance(stage[0], str) and stage[0]
                and isinstance(stage[1], int) and 1 <= stage[1] <= 10):
            fail(f"{theme_id} stage {n}: expected [workId, missionNumber 1 to 10]")
        rows.append({"a": stage[0], "b": stage[1]})
    return theme_id, {"a": rows}


def build_map(entry):
    map_id = entry.get("mapId")
    if not isinstance(map_id, int) or map_id < 0:
        fail(f"mapId {map_id!r} must be a whole number from 0")
    buttons = entry.get("buttons")
    if not (isinstance(buttons, list) and len(buttons) == BUTTON_COUNT
            and all(isinstance(b, list) and len(b) == 2 and all(isinstance(v, int) for v in b) for b in buttons)):
        fail(f"map {map_id}: expected {BUTTON_COUNT} button places [x, y] in whole numbers")
    return f"{map_id:03d}", {"a": [{"x": x, "y": y} for x, y in buttons], "b": path_curves(buttons + [list(STAMP_PLACE)])}


def vector(x, y):
    return {"x": round(x, 3), "y": round(y, 3), "z": 0.0}


def path_curves(points):
    """One curve per pair of neighbouring points. The path's direction at a point is that from its
    neighbour before to its neighbour after (at the ends, towards the only neighbour), so the curves
    meet without a corner."""
    n = len(points)
    directions = []
    for i in range(n):
        before, after = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        span = 2 if 0 < i < n - 1 else 1
        directions.append(((after[0] - before[0]) / span, (after[1] - before[1]) / span))
    curves = []
    for i in range(n - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        out = (directions[i][0] * HANDLE_SHARE, directions[i][1] * HANDLE_SHARE)
        into = (-directions[i + 1][0] * HANDLE_SHARE, -directions[i + 1][1] * HANDLE_SHARE)
        knots = [{"Position": vector(x0, y0), "TangentIn": vector(0, 0), "TangentOut": vector(*out), "Rotation": {"value": {"x": 0.0, "y": 0.0, "z": 0.0, "w": 1.0}}},
                 {"Position": vector(x1, y1), "TangentIn": vector(*into), "TangentOut": vector(0, 0), "Rotation": {"value": {"x": 0.0, "y": 0.0, "z": 0.0, "w": 1.0}}}]
        curves.append({"m_EditModeType": 1, "m_Knots": knots, "m_Length": round(curve_length((x0, y0), out, into, (x1, y1)), 3), "m_Closed": False})
    return curves


def curve_length(start, out, into, end, steps=64):
    """The curve's length, measured along it in short chords."""
    c1 = (start[0] + out[0], start[1] + out[1])
    c2 = (end[0] + into[0], end[1] + into[1])
    def at(t):
        u = 1 - t
        return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d for a, b, c, d in zip(start, c1, c2, end))
    length, last = 0.0, at(0.0)
    for k in range(1, steps + 1):
        here = at(k / steps)
        length += ((here[0] - last[0]) ** 2 + (here[1] - last[1]) ** 2) ** 0.5
        last = here
    return length


def collect(entries, builder, kind):
    """name -> content of every entry, in source order; a name listed twice fails."""
    contents = {}
    for entry in entries:
        name, content = builder(entry)
        if name in contents:
            fail(f"{kind} {name} is listed twice")
        contents[name] = content
    return contents


def write_all(out, contents):
    """Writes name -> content as gzip JSON files and removes the folder's other files."""
    os.makedirs(out, exist_ok=True)
    for name, content in contents.items():
        text = json.dumps(content, ensure_ascii=False, separators=(",", ":"))
        write(os.path.join(out, name + ".json"), gzip.compress(text.encode("utf-8"), compresslevel=9, mtime=0))
    for name in os.listdir(out):
        if name.endswith(".json") and name[: -len(".json")] not in contents:
            os.remove(os.path.join(out, name))


def write(path, data):
    # Several build folders may write the same file at once: each through its own temporary file.
    temp = f"{path}.{os.getpid()}.tmp"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, path)


def rows(name):
    with open(MASTER / f"{name}.json", encoding="utf-8") as f:
        return json.load(f)["m_all"]


def menu_works():
    """work id -> (level, place on the menu) of every work on the enabled menu with all its missions."""
    with open(MISSIONS, encoding="utf-8") as f:
        complete = {w["workId"] for w in json.load(f)["works"] if len(w["missions"]) == MISSION_COUNT and all(w["missions"])}
    levels = {row["a"]: row["g"] for row in rows("work")}
    folders = {row["a"]: row["d"] for row in rows("work_folder")}
    places = {}
    for row in rows("work_order"):
        if not row["c"]:
            continue
        for work_id in folders.get(row["b"], []) if row["a1"] else [row["a"]]:
            if work_id in levels and work_id in complete:
                places.setdefault(work_id, (levels[work_id], len(places)))
    return places


def course_stages(course, menu):
    theme_id = course["themeWorkId"]
    phases = []
    for phase in course["phases"]:
        missing = [w for w in phase if w not in menu]
        if missing:
            fail(f"{theme_id}: {', '.join(missing)} not on the enabled menu with {MISSION_COUNT} missions")
        phases.append(sorted(phase, key=lambda w: menu[w]))
    if course.get("turns"):
        works = [w for turn in itertools.zip_longest(*phases) for w in turn if w]
    else:
        works = [w for phase in phases for w in phase]
    twice = sorted({w for w in works if works.count(w) > 1})
    if twice:
        fail(f"{theme_id}: {', '.join(twice)} listed twice")
    if STAGE_COUNT % len(works) or STAGE_COUNT // len(works) > MISSION_COUNT:
        fail(f"{theme_id}: {len(works)} works do not share {STAGE_COUNT} stages evenly")
    return [[w, mission] for w in works for mission in range(1, STAGE_COUNT // len(works) + 1)]


def write_source():
    menu = menu_works()
    source = {"source": "written by scripts/build-theme-work-data.py: the stage lists of the shipped theme works, "
                        "each a course through menu works of its field; the layouts of the four stage maps (forest, sea, town, space)",
              "themes": [{"themeWorkId": c["themeWorkId"], "stages": course_stages(c, menu)} for c in COURSES],
              "maps": MAPS}
    write(SOURCE, (json.dumps(source, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))


def main():
    if len(sys.argv) == 1:
        write_source()
        return
    if len(sys.argv) != 3:
        fail("usage: build-theme-work-data.py [SOURCE.json OUT_DIR]")
    with open(sys.argv[1], encoding="utf-8") as f:
        source = json.load(f)
    themes = collect(source.get("themes", []), build, "theme")
    maps = collect(source.get("maps", []), build_map, "map")
    write_all(os.path.join(sys.argv[2], SUBFOLDER), themes)
    write_all(os.path.join(sys.argv[2], MAP_SUBFOLDER), maps)


if __name__ == "__main__":
    main()
