#!/usr/bin/env python3
"""Writes Resources/Work/Rows/chie_misc.json: the single thinking works as rows of their own controllers
(each has an interaction of its own), with the tables each reads and its title. The menu rows of these
works (catalogue, missions, folders, voices) stay with the family scripts that write them
(hidden-number-works.py, group-works.py, add-works.py, puzzle-works.py, block-works.py), which leave
out their pattern rows and run this too.

    scripts/thinking-works/misc-rows.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, write_kind_rows  # noqa: E402

COMMENT = """The single thinking works, each a row of its own controller: the kind names the tables the controller
reads and the values its title shows. Written by scripts/thinking-works/misc-rows.py."""


def header(words):
    return header_voice(words)


HIDDEN_TABLES = {"tasks": "WorkTaskPatternMaster", "patterns": "WorkWisdomHiddenNumber1PatternMaster"}

# (kind, comment, template, tables the kind reads, title cases or None, values, class name, pattern id, row tables, title
#  [, the kind's params, the row's params])
WORKS = [
    ("HiddenNumber1", "The number hiding in a picture's name, written on the handwriting canvas.", "Work/HiddenNumber1", HIDDEN_TABLES, None, [],
     "HiddenNumber1Controller", "hidden_number_1_1",
     {"tasks": "Master/work_hidden_number_1", "patterns": "Master/work_wisdom_hidden_number_1_pattern"},
     {"text": "なまえに  かくれている  <style=em>すうじ</style>は  なにかな？\nすうじを  <style=em>かいて</style>  こたえてね", "voices": [header("なまえに  かくれている  すうじは  なにかな？  すうじを  かいて  こたえてね")]}),
    ("HiddenNumber2", "A line from a picture's name to the one of two numbers hiding in it.", "Work/HiddenNumber2", HIDDEN_TABLES, None, [],
     "HiddenNumber2Controller", "hidden_number_2_1",
     {"tasks": "Master/work_hidden_number_2", "patterns": "Master/work_wisdom_hidden_number_1_pattern"},
     {"text": "なまえに  <style=em>かくれている  すうじ</style>は  どちらかな？\nてんと  てんを  せんで  <style=em>つなげてね</style>",
      "voices": [header("なまえに  かくれている  すうじは  どちらかな？  てんと  てんを  せんで  つなげてね")]}),
    ("HiddenNumber3", "A tap on the one of three numbers hiding in a picture's name.", "Work/HiddenNumber3", HIDDEN_TABLES, None, [],
     "HiddenNumber3Controller", "hidden_number_3_1",
     {"tasks": "Master/work_hidden_number_3", "patterns": "Master/work_wisdom_hidden_number_1_pattern"},
     {"text": "なまえに  かくれている  <style=em>すうじ</style>は  どれかな？", "voices": [header("なまえに  かくれている  すうじは  どれかな？")]}),
]


# The same-category screens read their task rows and the picture groups; once solved they name the group.
GROUP_TABLES = {"tasks": "WorkWisdomFindSameCategory1Master", "groups": "CommonSpriteSubCategoryMaster"}
GROUP_PARAMS = {"closing": {"type": "string"}}
CLOSING = "{group}の  なかま"


def group_tables(work):
    return {"tasks": f"Master/work_wisdom_find_same_category_{work}", "groups": "Master/common_sprite_sub_category"}


WORKS += [
    ("FindSameCategory1", "Every picture of the five samples' group, or every one not of it (the row's task says which).",
     "Work/FindSameCategory1", GROUP_TABLES, ["same", "other"], [], "FindSameCategory1Controller", "find_same_category_1_1", group_tables(1),
     {"same": {"text": "うえの  えと  <style=em>おなじ  なかま</style>を  えらんでね", "voices": [header("うえの  えと  おなじ  なかまを  えらんでね")]},
      "other": {"text": "うえの  えと  <style=em>なかまでは  ないもの</style>を  えらんでね", "voices": [header("うえの  えと  なかまでは  ないものを  えらんでね")]}}, GROUP_PARAMS,
     {"closing": CLOSING}),
    ("FindSameCategory2", "The one card of the three samples' group dragged onto them; the samples stand away from the child's hand.",
     "Work/FindSameCategory2", GROUP_TABLES, ["samples_left", "samples_right"], [], "FindSameCategory2Controller", "find_same_category_2_1",
     group_tables(2),
     {"samples_left": {"text": "ひだりの  えと  <style=em>おなじ  なかま</style>を  ゆびで  うごかしてね", "voices": [header("ひだりの  えと  おなじ  なかまを  ゆびで  うごかしてね")]},
      "samples_right": {"text": "みぎの  えと  <style=em>おなじ  なかま</style>を  ゆびで  うごかしてね", "voices": [header("みぎの  えと  おなじ  なかまを  ゆびで  うごかしてね")]}}, GROUP_PARAMS,
     {"closing": CLOSING}),
    ("FindSameCategory3", "The one picture not of the others' group.", "Work/FindSameCategory3", GROUP_TABLES, None, [],
     "FindSameCategory3Controller", "find_same_category_3_1", group_tables(3),
     {"text": "<style=em>なかまでは  ないもの</style>を  えらんでね", "voices": [header("なかまでは  ないものを  えらんでね")]}, GROUP_PARAMS, {"closing": CLOSING}),
]


# The thinking puzzles and picture works, each with a play of its own.
TASKS = "WorkTaskPatternMaster"


def tables(**paths):
    return {name: f"Master/{path}" for name, path in paths.items()}


BLOCK_TITLE = {"text": "ブロックを  <style=em>ゆびで  うごかして</style>\nわくを  <style=em>うめよう</style>", "voices": [header("ブロックを  ゆびで  うごかして  わくを  うめよう")]}
WORKS += [
    ("CarTurn1", "How many times the car turns right (or left, as the pattern asks) on its road; a right answer drives it.",
     "Work/CarTurn1", {"tasks": TASKS, "patterns": "WorkCarTurn1PatternMaster", "sprites": "WorkRoadPuzzleSpriteMaster"}, ["right", "left"], [],
     "CarTurn1Controller", "car_turn_1_1",
     tables(tasks="work_car_turn_1", patterns="work_car_turn_1_pattern", sprites="work_road_puzzle_sprite"),
     {"right": {"text": "くるまは  <style=em>みぎ</style>に  なんかい  <style=em>まがる</style>かな？", "voices": [header("くるまは  みぎに  なんかい  まがるかな？")]},
      "left": {"text": "くるまは  <style=em>ひだり</style>に  なんかい  <style=em>まがる</style>かな？", "voices": [header("くるまは  ひだりに  なんかい  まがるかな？")]}}),
    ("RoadPuzzle1", "Two copies of one road map, one with a middle piece swapped; the child taps the map whose road is connected. "
     "A wrong tap is a miss; the right one drives its car to the other end.", "Work/RoadPuzzle1",
     {"tasks": "WorkRoadPuzzle1Master", "sprites": "WorkRoadPuzzleSpriteMaster"}, None, [], "RoadPuzzle1Controller", "road_puzzle_1_1",
     tables(tasks="work_road_puzzle_1", sprites="work_road_puzzle_sprite"),
     {"text": "みちが  <style=em>つながっている</style>のは  どちらかな？", "voices": [header("みちが  つながっているのは  どちらかな？")]}),
    ("RoadPuzzle2", "A road map with some middle pieces missing and a few piece cards; the child drags the right piece into each gap. "
     "A drop on a gap that needs another piece is a miss; the last piece placed drives the car along the road.", "Work/RoadPuzzle2",
     {"tasks": "WorkRoadPuzzle1Master", "sprites": "WorkRoadPuzzleSpriteMaster"}, None, [], "RoadPuzzle2Controller", "road_puzzle_2_1",
     tables(tasks="work_road_puzzle_2", sprites="work_road_puzzle_sprite"),
     {"text": "「<style=em>?</style>」に  はいる  パーツを  ゆびで  うごかして\nみちを  <style=em>すべて  つなげよう</style>",
      "voices": [header("「?」に  はいる  パーツを  ゆびで  うごかして  みちを  すべて  つなげよう")]}),
    ("TraceRoad1", "A toy car driven with a finger along a road map to the flag at the route's far end; walls and the road's edges keep "
     "it on the road, and buttons pick its colour for the rest of the run. No wrong answer.", "Work/TraceRoad1",
     {"tasks": "WorkTraceRoad1Master", "sprites": "WorkRoadPuzzleSpriteMaster"}, None, [], "TraceRoad1Controller", "trace_road_1_1",
     tables(tasks="work_trace_road_1", sprites="work_road_puzzle_sprite"),
     {"text": "くるまが  どうろを  はしるように\n<style=em>ゆびで  うごかして</style>  はたに  つれていこう",
      "voices": [header("くるまが  どうろを  はしるように  ゆびで  うごかして  はたに  つれていこう")]}),
    ("Aha1", "The one place of a picture that slowly changes, tapped.", "Work/Aha1",
     {"tasks": TASKS, "patterns": "WorkSpotTheDifferenceIllustration1PatternMaster"}, None, [], "Aha1Controller", "aha_1_1",
     tables(tasks="work_aha_1", patterns="work_spot_the_difference_illustration_1_pattern"),
     {"text": "えの  どこかが  すこしずつ  <style=em>かわっているよ</style>\nどこが  かわっているかな？", "voices": [header("えの  どこかが  すこしずつ  かわっているよ  どこが  かわっているかな？")]}),
    ("AppearIllustration1", "Which of two pictures a sharpening mosaic shows.", "Work/AppearIllustration1",
     {"tasks": TASKS, "patterns": "WorkAppearIllustration1PatternMaster"}, None, [], "AppearIllustration1Controller", "appear_illustration_1_1",
     tables(tasks="work_appear_illustration_1", patterns="work_appear_illustration_1_pattern"),
     # The header of this work is a title voice, as the catalogue's work titles are.
     {"text": "どちらの  えが  <style=em>でてくる</style>かな？", "voices": ["work_title/358_work_title.ogg"]}),
    ("Gomoku1", "The doughnut dragged onto the one cell that makes two rows of three.", "Work/Gomoku1", {"tasks": TASKS}, None, [],
     "Gomoku1Controller", "gomoku_1_1", tables(tasks="work_gomoku_1"),
     {"text": "<style=em>ドーナツ</style> を  ゆびで  うごかして\n<style=em>3 この  ならび</style>を  <style=em>2 つ</style>  つくってね",
      "voices": [header("ドーナツを  ゆびで  うごかして  3この  ならびを  2つ  つくってね")]}),
    ("BlockPuzzle1", "Blocks dragged into the frame until it is full.", "Work/BlockPuzzle1",
     {"tasks": TASKS, "patterns": "WorkBlockPuzzle1PatternMaster"}, None, [], "BlockPuzzle1Controller", "block_puzzle_1_1",
     tables(tasks="work_block_puzzle_1", patterns="work_block_puzzle_1_pattern"), BLOCK_TITLE),
    ("RotateBlockPuzzle1", "The block puzzle with a button that turns the blocks off the frame.", "Work/RotateBlockPuzzle1",
     {"tasks": TASKS, "patterns": "WorkBlockPuzzle1PatternMaster"}, None, [], "RotateBlockPuzzle1Controller", "rotate_block_puzzle_1_1",
     tables(tasks="work_rotate_block_puzzle_1", patterns="work_rotate_block_puzzle_1_pattern"), BLOCK_TITLE),
    ("Iiroironahikaku1", "Which of three pictures answers the pattern's question; the question is the title.", "Work/Iiroironahikaku1",
     {"tasks": TASKS, "patterns": "WorkIroironahikakuPatternMaster"}, None, ["question"], "IiroironahikakuController", "iiroironahikaku_1_1",
     tables(tasks="work_iiroironahikaku_1", patterns="work_iroironahikaku_pattern"), {"text": "{question}", "voices": ["{question}"]}),
]


def kinds_and_rows():
    kinds, rows = [], []
    for kind, comment, template, tables, cases, values, name, pattern_id, row_tables, title, *params in WORKS:
        kind_title = {"values": values}
        if cases:
            kind_title["cases"] = cases
        entry = {"kind": kind, "comment": comment, "template": template}
        if params:
            entry["params"] = params[0]
        if tables:
            entry["tables"] = tables
        entry["title"] = kind_title
        kinds.append(entry)
        row = {"id": pattern_id, "name": name, "kind": kind}
        if params:
            row["params"] = params[1]
        if row_tables:
            row["tables"] = row_tables
        row["title"] = title
        rows.append(row)
    return kinds, rows


def main():
    write_kind_rows("chie_misc.json", COMMENT, *kinds_and_rows())


if __name__ == "__main__":
    main()
