#!/usr/bin/env python3
"""Writes the line tracing works (a line picture per mission and task; a rocket flown along random line
pictures to its stars), the picture outline tracing works (a picture's outline shown or hidden) and the
numeral tracing works (beside the model; beside pictures to count, in the number folder): their work rows in Resources/Work/Rows/moji_kana_lines.json, their tables,
missions, catalogue rows, menu folder and voices. Run again after editing the lists below; rows of these
works are replaced, everything else in the tables is kept. Then run
`scripts/trace-templates/make-line-templates.py` (the line pictures name the PAIRS below),
`master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/lines.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, Work, add_voices, load, replace_rows, save, sentence_name, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kana_lines.json"
LINE_FOLDER = "line_trace"
LINE_FOLDER_TITLE = "せんを\nなぞろう"

# Who goes where along a line of the first work (catalogue ids): the line starts at the first and ends
# at the second. Mission m, task t draws pair (5(m-1) + t - 1) mod 20, so no pair comes twice in a mission.
PAIRS = [
    ("3", "118"), ("2", "57"), ("8", "103"), ("16", "94"), ("17", "133"),
    ("44", "158"), ("45", "157"), ("70", "67"), ("10", "101"), ("21", "20"),
    ("31", "149"), ("54", "150"), ("4", "107"), ("50", "105"), ("14", "161"),
    ("154", "218"), ("27", "160"), ("219", "184"), ("220", "194"), ("1", "219"),
]


def pair_index(number):
    """The pair of line picture number (1 to 50, mission by mission)."""
    return (number - 1) % len(PAIRS)


def line_pair(number):
    return PAIRS[pair_index(number)]


def names():
    catalogue = {r["a"]: r for r in load(MASTER / "common_sprite.json")["m_all"]}
    return [(sentence_name(catalogue[a]), sentence_name(catalogue[b])) for a, b in PAIRS]


def line_tasks():
    rows = []
    pair_names = names()
    for number in range(1, 51):
        start, goal = pair_names[pair_index(number)]
        rows.append({"a": (number - 1) // 5 + 1, "b": (number - 1) % 5 + 1,
                     "c": f"せんを  なぞって  <style=em>{start}</style>を  <style=em>{goal}</style>まで  つれていこう",
                     "d": header_voice(f"せんを  なぞって  {start}を  {goal}まで  つれていこう"), "e": "line_%02d" % number})
    return {"source": "written for this project: the line picture and title of each mission and task of the first line work", "m_all": rows}


# The rocket pictures: 1-10 one stroke, 11-20 two, 21-30 three; missions move from the first to the last.
ROCKET_MISSIONS = [range(1, 11), range(1, 11), range(1, 16), range(6, 21), range(11, 21), range(11, 26), range(16, 31), range(21, 31),
                   range(1, 31), range(11, 31)]


def rocket_tasks():
    rows = []
    for mission, ids in enumerate(ROCKET_MISSIONS, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": list(ids)})
    return {"source": "written for this project: the rocket line pictures each task of the second line work draws from", "m_all": rows}


# The outline works' pictures (catalogue ids), plain shapes first; each is one piece, so its first outline
# is the whole picture. Tall ones lie on a card turned upright in the first outline work.
OUTLINE_PICTURES = ["101", "107", "57", "71", "62", "31", "19", "4", "103", "50", "60", "44", "158", "5", "139", "163",
                    "173", "172", "135", "186", "182", "178", "187"]
PORTRAIT = {"5", "139", "158", "163", "173", "187"}
# Patterns by mission 1 to 10: a window over the list above, moving to the harder pictures.
OUTLINE_MISSIONS = [(1, 10), (1, 10), (5, 15), (5, 15), (9, 19), (9, 19), (13, 23), (13, 23), (1, 23), (1, 23)]
# Slight turns that keep the pictures easy to name.
OUTLINE_ANGLES = [0, 0, 8, 0, -8, 0]


def outline_patterns():
    catalogue = {r["a"]: r for r in load(MASTER / "common_sprite.json")["m_all"]}
    rows = []
    for number, picture in enumerate(OUTLINE_PICTURES, start=1):
        colour = catalogue[picture]["o"]
        rows.append({"a": number, "b": picture, "c": 0.0, "d": 0.0, "e": float(OUTLINE_ANGLES[number % len(OUTLINE_ANGLES)]), "f": 2.3,
                     "g": 0.26, "h": {k: round(colour[k], 4) for k in "rgba"}, "i": 0.25, "j": picture in PORTRAIT})
    return {"source": "written for this project: how each picture of the outline tracing works is laid out and its line drawn", "m_all": rows}


def outline_tasks():
    rows = []
    for mission, (first, last) in enumerate(OUTLINE_MISSIONS, start=1):
        for task in range(1, 6):
            rows.append({"a": (mission - 1) * 5 + task, "b": list(range(first, last + 1))})
    return {"source": "written for this project: the outline patterns each task of the outline tracing works draws from", "m_all": rows}


KINDS = [
    {"kind": "TraceLine", "comment": "A line picture of its own for each mission and task, from a start picture to a goal, traced with a finger; "
                                     "the title and its voice are the task row's.",
     "template": "Work/TraceLine", "tables": {"tasks": "TraceLineTaskMaster, the line picture and title of each mission and task"}},
    {"kind": "TraceLine2", "comment": "A line picture drawn from the task's patterns, traced with a rocket of one colour as the pen; a star of "
                                      "that colour at the end of every stroke jumps away when the stroke is done.",
     "template": "Work/TraceLine2", "tables": {"tasks": "WorkTaskPatternMaster, the line pictures (NNN) a task may draw"}},
    {"kind": "TraceLine3", "comment": "A picture on a card with its outline to trace from a random corner in a random direction; the card "
                                      "turns for a picture in portrait format. Traced, the picture hops.",
     "template": "Work/TraceLine3", "tables": {"tasks": "WorkTaskPatternMaster, the outline patterns a task may draw (repeats allowed)",
                                               "patterns": "TraceLine3PatternMaster, the picture, its place, turn, size and line"},
     "title": {"values": ["name"]}},
    {"kind": "TraceLine4", "comment": "A hidden picture's outline to trace from a random corner in a random direction; traced, the picture "
                                      "fades in and its name pops up as it is read. No pattern comes twice while others remain.",
     "template": "Work/TraceLine4", "tables": {"tasks": "WorkTaskPatternMaster, the outline patterns a task may draw",
                                               "patterns": "TraceLine3PatternMaster, the picture, its place, turn, size and line"}},
]

ROWS = [
    {"id": "trace_line_1_1", "name": "TraceLineController", "kind": "TraceLine", "tables": {"tasks": "Master/trace_line_task"}},
    {"id": "trace_line_2_1", "name": "TraceLine2Controller", "kind": "TraceLine2", "tables": {"tasks": "Master/work_trace_line_2"},
     "title": {"text": "せんを  <style=em>なぞって</style>  ロケットを  ほしまで  つれていこう", "voices": [header_voice("せんを  なぞって  ロケットを  ほしまで  つれていこう", "work_header")]}},
    {"id": "trace_line_3_1", "name": "TraceLine3Controller", "kind": "TraceLine3",
     "tables": {"tasks": "Master/work_trace_line_3", "patterns": "Master/trace_line_3_pattern"},
     "title": {"text": "{name|em}を  <style=em>なぞろう</style>", "voices": ["{name}", header_voice("を  なぞろう")]}},
    {"id": "trace_line_4_1", "name": "TraceLine4Controller", "kind": "TraceLine4",
     "tables": {"tasks": "Master/work_trace_line_3", "patterns": "Master/trace_line_3_pattern"},
     "title": {"text": "せんを  <style=em>なぞる</style>と  なにが  <style=em>でてくる</style>かな？", "voices": [header_voice("せんを  なぞると  なにが  でてくるかな")]}},
]


NUMBER_FOLDER = "number_trace"
NUMBER_FOLDER_TITLE = "すうじを\nなぞろう"
NUMBER_KINDS = [
    {"kind": "TraceNumberSample", "comment": "The numeral of the task id traced beside its stroke-order model, which a button reads.",
     "template": "Work/TraceNumberSample", "title": {"values": ["number"]}},
    {"kind": "TraceNumberCore", "comment": "As many pictures of one counting thing as the number, tapped to count, beside the numeral to trace; "
                                           "traced, the number is read and the pictures hop or are counted aloud.",
     "template": "Work/TraceNumberCore",
     "params": {"number": {"type": "choice", "choices": ["task_id", "basic"],
                           "comment": "the task id, or basic: 1 to 10, 12345 one of 1-5 and 67890 one of 6-10 without repeats in a work scene"},
                "is_only_fade_out": {"type": "bool", "comment": "the host's short transition after the answer"},
                "is_play_sequence": {"type": "bool", "comment": "the pictures are counted aloud after the trace"}},
     "title": {"values": ["name"]}},
]
NUMBER_ROWS = [
    {"id": "trace_number_sample_1_1", "name": "TraceNumberSampleController", "kind": "TraceNumberSample",
     "title": {"text": "おてほんを  みながら  「{number|em}」を  <style=em>なぞって</style>みよう",
               "voices": [header_voice("おてほんを  みながら", "work_header"), "{number}", header_voice("を  なぞってみよう", "work_header")]}},
    {"id": "trace_number_1_1", "name": "TraceNumber1Controller", "kind": "TraceNumberCore",
     "params": {"number": "basic", "is_only_fade_out": False, "is_play_sequence": False},
     "title": {"text": "{name|em}の  かずを  なぞってみよう", "voices": ["{name}", header_voice("の  かずを  なぞってみよう", "work_header")]}},
    {"id": "trace_number_2_1", "name": "TraceNumber2Controller", "kind": "TraceNumberCore",
     "params": {"number": "task_id", "is_only_fade_out": True, "is_play_sequence": True},
     "title": {"text": "{name|em}の  かずは  いくつかな？\nすうじを  <style=em>なぞって</style>  こたえてね",
               "voices": ["{name}", header_voice("の  かずは  いくつかな  すうじを  なぞって  こたえてね", "work_header")]}},
]
# The numbers each mission traces, five a mission: small ones first, then large, then mixed. The counting
# work's 12345 and 67890 each give 1 to 5 or 6 to 10 once in a mission.
SAMPLE_MISSIONS = [[1, 2, 3, 1, 2], [3, 4, 5, 4, 5], [1, 2, 3, 4, 5], [6, 7, 8, 6, 7], [8, 9, 10, 9, 10], [6, 7, 8, 9, 10], [1, 3, 5, 7, 9],
                   [2, 4, 6, 8, 10], [5, 4, 3, 2, 1], [10, 9, 8, 7, 6]]
COUNT_MISSIONS = [[1, 2, 3, 2, 1], [3, 4, 5, 4, 3], [12345] * 5, [6, 7, 8, 7, 6], [8, 9, 10, 9, 8], [67890] * 5, [12345] * 5, [67890] * 5,
                  [1, 4, 7, 10, 5], [2, 5, 8, 10, 3]]
# The model work traces each number once a mission: small ones first, then large, then mixed.
MODEL_MISSIONS = [[1, 2, 3, 4, 5], [2, 3, 4, 5, 6], [4, 5, 6, 7, 8], [6, 7, 8, 9, 10], [5, 6, 7, 8, 9], [3, 5, 7, 9, 10],
                  [1, 3, 5, 7, 9], [2, 4, 6, 8, 10], [5, 4, 3, 2, 1], [10, 9, 8, 7, 6]]
NUMBER_WORKS = [
    Work("trace_number_sample_1", "trace_number_sample_1_1", None, "おてほんを\nみて  なぞろう", "おてほんを  みながら  すうじを  なぞろう", None, 1,
     MODEL_MISSIONS),
    Work("trace_number_1", "trace_number_1_1", None, "かずを\nなぞろう", "えの  かずの  すうじを  なぞろう", None, 1, COUNT_MISSIONS),
    Work("trace_number_2", "trace_number_2_1", None, "いくつかな\nなぞろう", "えを  かぞえて  その  かずの  すうじを  なぞろう", None, 2,
     SAMPLE_MISSIONS),
]

# Work records (voice None: numbered by the library).
WORKS = [
    Work("trace_line_1", "trace_line_1_1", None, "せんを\nなぞろう", "いろいろな  せんを  ゆびで  なぞって  ゴールまで  いこう", None, 1),
    Work("trace_line_2", "trace_line_2_1", None, "ロケットで\nほしまで", "せんを  なぞって  ロケットを  ほしまで  つれていこう", None, 1),
    Work("trace_line_3", "trace_line_3_1", None, "えの  まわりを\nなぞろう", "えの  まわりの  せんを  ゆびで  なぞろう", None, 2),
    Work("trace_line_4", "trace_line_4_1", None, "なにが\nでてくるかな", "せんを  なぞって  かくれている  えを  みつけよう", None, 2),
]


def main():
    save(MASTER / "trace_line_task.json", line_tasks())
    save(MASTER / "work_trace_line_2.json", rocket_tasks())
    save(MASTER / "trace_line_3_pattern.json", outline_patterns())
    save(MASTER / "work_trace_line_3.json", outline_tasks())
    write_kind_rows(ROWS_FILE, "The line tracing works, written by scripts/kana-works/lines.py: each work is a kind with a screen\n"
                    "of its own that reads the row's tables; the counting numeral works are rows of the numeral tracing core.",
                    KINDS + NUMBER_KINDS, ROWS + NUMBER_ROWS)
    patterns = load(MASTER / "work_pattern.json")
    replace_rows(patterns, "a", [], {r["id"] for r in ROWS + NUMBER_ROWS})
    save(MASTER / "work_pattern.json", patterns)
    write_work_rows(WORKS, "ひらがな", LINE_FOLDER, LINE_FOLDER_TITLE, shared_folder=True)
    write_work_rows(NUMBER_WORKS, "たしざん", NUMBER_FOLDER, NUMBER_FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
