"""The clock works that are rows of a kind (Resources/Work/Rows/clock.json), shared by the clock family
scripts: the kinds, their default titles and the rows. Each script passes None as the template of these
works, so they get no pattern row."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, title, write_kind_rows  # noqa: E402

ROWS_FILE = "clock.json"
COMMENT = """The clock works that are rows of a clock core. Written by scripts/clock-works/clock_rows.py (through
add-works.py, clock2.py and clock3.py): edit the lists there and run them again."""

TASKS = {"tasks": "WorkClockHour1Master or WorkClockMinute1Master, by times"}
TIMES = {"times": {"type": "choice", "choices": ["hour", "minute"],
                   "comment": "hour: Master/work_clock_hour_1 rows (whole or half hours), minute: Master/work_clock_minute_1 rows"}}
# Title cases of the choice screens: an hour row asks whole or half hours, by its task row.
CASES = ["whole", "half", "minute"]


def cased(asks, tail, voices):
    """The three titles of a screen: what it asks of a whole hour, a half hour and a minute time, then tail."""
    return {case: title(f"<style=em>{asks[case]}</style>  かな？{tail[case]}", header_voice(voices[case])) for case in CASES}


ASKS = {"whole": "なんじ", "half": "なんじ  はん", "minute": "なんじ  なんふん"}
TAP_TO_CHECK = cased(ASKS, {"whole": "  さわって  かくにん  してみよう", "half": "  さわって  かくにん  してみよう",
                            "minute": "\nさわって  かくにん  してみよう"}, {"whole": "なんじ  かな？  さわって  かくにん  してみよう", "half": "なんじ  はん  かな？  さわって  かくにん  してみよう", "minute": "なんじ  なんぷん  かな？  さわって  かくにん  してみよう"})
FIND_THE_TIME = cased(ASKS, {case: "" for case in CASES}, {"whole": "なんじ  かな", "half": "なんじ  はん  かな", "minute": "なんじ  なんぷん  かな"})
SAME_TIME_DIGITAL = cased(ASKS, {case: "  デジタル  どけいを  えらんでね" for case in CASES}, {"whole": "なんじ  かな？  デジタル  どけいを  えらんでね", "half": "なんじ  はん  かな？  デジタル  どけいを  えらんでね", "minute": "なんじ  なんぷん  かな？  デジタル  どけいを  えらんでね"})
FIND_THE_CLOCK = title("「{time|em}」の  とけいは  どれかな？", "{time}", "{minute}", header_voice("の  とけいは  どれかな"))


MATCH_TITLE = title("ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  <style=em>すべて</style>  せんで  つなげてね",
                    header_voice("ただしい  くみあわせに  なるように  てんと  てんを  すべて  せんで  つなげてね", "work_header"))


# The screens drawn both with analog and with digital clocks are one kind each: the row's face names the
# screen, Work/Common/Clock/Clock<face><screen>.
FACE = {"face": {"type": "choice", "choices": ["Analog", "Digital"], "comment": "the clocks the screen shows, and so its template"}}
FACES = FACE["face"]["choices"]


def faced(screen):
    """The template of a screen of both faces."""
    return f"Work/Common/Clock/Clock{{face}}{screen}"


def per_face(k, comments, face_params=None):
    """A screen of both faces whose faces run different controllers, as one kind per face: named after and played
    by that face's template, without the face parameter ("<face>" in its tables' text becomes the face).
    face_params: the parameters only one face's controller reads, by face."""
    return [{**k, "kind": (template := k["template"].replace("{face}", face)).rsplit("/", 1)[1], "comment": comments[face], "template": template,
             "params": {**{name: spec for name, spec in k["params"].items() if name != "face"}, **(face_params or {}).get(face, {})},
             "tables": {name: about.replace("<face>", face) for name, about in k["tables"].items()}} for face in FACES]


def kind(name, comment, params=None, title=None, values=None, screen=None):
    """values None: titles by case; a list: one title with those values. screen: a screen of both faces
    (its template by the row's face), else the kind's template is its name."""
    k = {"kind": name, "comment": comment, "template": faced(screen) if screen else f"Work/Common/Clock/{name}",
         "params": {**(FACE if screen else {}), **TIMES, **(params or {})}, "tables": TASKS}
    k["title"] = {"values": values, "default": title} if values is not None else {"cases": CASES, "default": title}
    return k


# The listening screens: the row's pick draws the times, hour picks from Master/work_clock_listen_1 rows,
# minute picks from Master/work_clock_listen_2 rows.
LISTEN_PICKS = {"pick": {"type": "choice", "choices": ["hours", "hours_or_whole_beside_half", "minutes_at_one_hour", "minutes_or_hours"],
                         "comment": "hours: the others any other hour; hours_or_whole_beside_half: beside a half past with two clocks, "
                                    "about every other task the whole hour; minutes_at_one_hour: one hour for every clock; "
                                    "minutes_or_hours: each other clock shares the right hour or the right minute"}}
LISTEN_TASKS = {"tasks": "WorkClockListen1Master for the hour picks, WorkClockListen2Master for the minute ones"}
LISTEN_TITLE = title("じかんを  <style=em>きいて</style>\n<style=em>じかんに  あう  とけい</style>を  えらんでね",
                     header_voice("じかんを  きいて  じかんに  あう  とけいを  えらんでね"))


def listen_kind(name, comment):
    return {"kind": name, "comment": comment, "template": faced("ListenCore1"), "params": {**FACE, **LISTEN_PICKS}, "tables": LISTEN_TASKS,
            "title": {"default": LISTEN_TITLE}}


GOAL = "とけいを  なぞって  <style=em>ゴール</style>まで  すすもう"
MAZE_ASKED = title(f"「{{time|em}}」の  {GOAL}", "{time}", "{minute}", header_voice("の  とけいを  なぞって  ゴールまで  すすもう"))
MAZE_TITLES = {
    "time": MAZE_ASKED,
    "long_hand": title(f"ながい  はりが  「{{minute|em}}」を  さしている\n{GOAL}", header_voice("ながい  はりが"), "{minute}", header_voice("を  さしている  とけいを  なぞって  ゴールまで  すすもう")),
    "short_hand": title(f"みじかい  はりが  「{{time|em}}」を  さしている\n{GOAL}", header_voice("みじかい  はりが"), "{time}", header_voice("を  さしている  とけいを  なぞって  ゴールまで  すすもう")),
}
MAZE_GRIDS = {"grids": "WorkGridMaze1PatternMasterTableObject, the stored grids"}


def maze_kind(name, comment, asks, cases):
    return {"kind": name, "comment": comment, "template": f"Work/Common/Clock/{name}",
            "params": {"asks": {"type": "choice", "choices": list(asks), "comment": "what the road's clocks show; the task table is of that kind"}},
            "tables": {"tasks": " or ".join(asks.values()) + ", by asks", **MAZE_GRIDS},
            "title": {"cases": cases, "values": ["time", "minute"], "default": {case: MAZE_TITLES[case] for case in cases}}}


ORDER_TITLES = {steps: title(f"「{{time|em}}」から  {step}  すすんだ  とけいを\n<style=em>じゅんばん</style>に  なぞって  <style=em>ゴール</style>まで  すすもう",
                             "{time}", "{minute}", header_voice(voice))
                for steps, step, voice in (("hours", "1 じかんずつ", "から  1じかんずつ  すすんだ  とけいを  じゅんばんに  なぞって  ゴールまで  すすもう"), ("five_minutes", "5 ふんずつ", "から  5ふんずつ  すすんだ  とけいを  じゅんばんに  なぞって  ゴールまで  すすもう"))}


def order_kind(name, comment):
    return {"kind": name, "comment": comment, "template": faced("OrderMazeCore"),
            "params": {**FACE, "steps": {"type": "choice", "choices": ["hours", "five_minutes"],
                                         "comment": "hours: one hour a step from the start hour (whole or half hours); five_minutes: within one hour"}},
            "tables": {"tasks": "WorkClock<face>OrderMaze1Master or WorkClock<face>OrderMaze2Master, by steps"},
            "title": {"cases": ["hours", "five_minutes"], "values": ["time", "minute"], "default": ORDER_TITLES}}


HAND_TITLE = title("とけいの  <style=em>はり</style>を  ゆびで  うごかして\n「{time|em}」に  してね",
                   header_voice("とけいの  はりを  ゆびで  うごかして"), "{time}", "{minute}", header_voice("に  してね"))
HAND_KIND = {"kind": "ClockHandCore", "comment": "Set the clock: turn the hands until the clock shows the task's time; no miss.",
             "template": "Work/Common/Clock/ClockHandCore",
             "params": {"sets": {"type": "choice", "choices": ["hours", "minutes", "from_twelve"],
                                 "comment": "hours: WorkClockHand1Master rows, minutes: WorkClockMinuteHand1Master rows (only the hour starts off), "
                                            "from_twelve: WorkClockAdjust1Master rows, the hands starting at twelve"}},
             "tables": {"tasks": "WorkClockHand1Master, WorkClockMinuteHand1Master or WorkClockAdjust1Master, by sets"},
             "title": {"values": ["time", "minute"], "default": HAND_TITLE}}


def own_kind(name, comment, title_text, voice, params=None, tables=None):
    """A work with logic of its own: its class is the kind of its one row; its template stays Work/<name>."""
    k = {"kind": name, "comment": comment, "template": f"Work/{name.removesuffix('Controller')}"}
    if params:
        k["params"] = params
    if tables:
        k["tables"] = tables
    k["title"] = {"default": title(title_text, header_voice(voice))}
    return k


# The catalogue's clocks by name; the find-the-clock work's task ids take them in turn.
CLOCK_NAMES = ["めざましどけい", "うでどけい", "おきどけい", "すなどけい", "すとっぷうぉっち"]
RIGHT_CLOCK = "<style=em>ただしい</style>  とけいは  どちらかな？"
OWN_KINDS = [
    own_kind("ClockBasic1Controller", "Among pictures of everyday things, tap the clock.", "<style=em>とけい</style>を  えらんでね", "とけいを  えらんでね",
             params={"clocks": {"type": "strings", "comment": "the catalogue's clocks by picture name, taken in turn by task id"}}),
    own_kind("ClockBasic2Controller", "Of two clocks, the one whose numerals stand right.", RIGHT_CLOCK, "ただしい  とけいは  どちらかな？"),
    own_kind("ClockBasic3Controller", "Of two drawn clocks, the one without a fault.", RIGHT_CLOCK, "ただしい  とけいは  どちらかな？"),
    own_kind("ClockBasic4Controller", "The numeral hidden under the circle, among three.", "<style=em>○</style> に  はいる  すうじを  えらんでね", "まるに  はいる  すうじを  えらんでね"),
    own_kind("ClockBasic5Controller", "Of two moving clocks, the one whose hands move right.",
             "<style=em>はりの  うごき</style>が  ただしい  とけいは  どちらかな？", "はりの  うごきが  ただしい  とけいは  どちらかな？"),
    own_kind("ClockSentence1Controller", "Read a word problem of elapsed time and choose its clock.",
             "<style=em>ぶんしょうに  あう</style>  とけいを  えらんでね", "ぶんしょうに  あう  とけいを  えらんでね",
             tables={"tasks": "WorkClockSentence1Master", "sentences": "WorkClockSentence1SentencePatternMaster, each naming its creator"}),
]
OWN_ROWS = [
    {"id": "clock_basic_1_1", "name": "ClockBasic1Controller", "kind": "ClockBasic1Controller", "params": {"clocks": CLOCK_NAMES}},
    *({"id": f"clock_basic_{i}_1", "name": f"ClockBasic{i}Controller", "kind": f"ClockBasic{i}Controller"} for i in range(2, 6)),
    {"id": "clock_sentence_1_1", "name": "ClockSentence1Controller", "kind": "ClockSentence1Controller",
     "tables": {"tasks": "Master/work_clock_sentence_1", "sentences": "Master/work_clock_sentence_1_sentence_pattern"}},
]


KINDS = [
    kind("ClockTapCheckCore", "Tap to check: two or three clocks of the task (of the face), every one right.",
         title=TAP_TO_CHECK, screen="1Core"),
    kind("ClockFindCore", "Find the clock: the title names the right time ({time} its text and hour voice, {minute} its minute voice) "
         "among three clocks; on the digital screen the tap cuts the title's voice.", title=FIND_THE_CLOCK, values=["time", "minute"],
         screen="2Core"),
    kind("ClockAnalog3Core", "Find the time: one analog clock, three time texts.",
         params={"text_font_size_max": {"type": "float", "min": 0, "default": 0,
                                        "comment": "the largest font of the time texts; 0 keeps the template's"}},
         title=FIND_THE_TIME),
    kind("ClockDigital3Core", "Analog to digital: one analog clock, three digital clocks.", title=SAME_TIME_DIGITAL),
    # Only the analog screen has time texts to size.
    *per_face(kind("ClockJoinCore", None, title=MATCH_TITLE, values=[], screen="4Core"),
              {"Analog": "Join two analog clocks with lines to the texts of their times.",
               "Digital": "Join two analog clocks with lines to the digital clocks of their times."},
              {"Analog": {"text_font_size": {"type": "float", "min": 0, "default": 0,
                                             "comment": "the font size of the time texts (the analog face's); 0 keeps the template's"}}}),
    *per_face(listen_kind("ClockListenCore", None), {face: f"Listen and choose among {face.lower()} clocks, hidden until the time is heard."
                                                     for face in FACES}),
    maze_kind("ClockAnalogMazeCore", "Trace the analog clocks of the asked time or hand from the start to the goal on a stored grid.",
              {"hours": "WorkClockAnalogMaze1Master", "minutes": "WorkClockAnalogMaze2Master", "long_hand": "WorkClockAnalogMaze3Master",
               "short_hand": "WorkClockAnalogMaze4Master"}, ["time", "long_hand", "short_hand"]),
    maze_kind("ClockDigitalMazeCore", "Trace the digital clocks of the asked time from the start to the goal on a stored grid.",
              {"hours": "WorkClockDigitalMaze1Master", "minutes": "WorkClockDigitalMaze2Master"}, ["time"]),
    *per_face(order_kind("ClockOrderMazeCore", None), {face: f"Trace the {face.lower()} clocks one step apart in order on a generated road."
                                                       for face in FACES}),
    HAND_KIND,
    *OWN_KINDS,
]

# pattern id -> (the class the work was known by, kind, parameters)
ROWS = {
    "clock_analog_1_1": ("ClockAnalog1Controller", "ClockTapCheckCore", {"face": "Analog", "times": "hour"}),
    "clock_minute_analog_1_1": ("ClockMinuteAnalog1Controller", "ClockTapCheckCore", {"face": "Analog", "times": "minute"}),
    "clock_analog_2_1": ("ClockAnalog2Controller", "ClockFindCore", {"face": "Analog", "times": "hour"}),
    "clock_minute_analog_2_1": ("ClockMinuteAnalog2Controller", "ClockFindCore", {"face": "Analog", "times": "minute"}),
    "clock_analog_3_1": ("ClockAnalog3Controller", "ClockAnalog3Core", {"times": "hour"}),
    # The longest minute reading must fit its button.
    "clock_minute_analog_3_1": ("ClockMinuteAnalog3Controller", "ClockAnalog3Core", {"times": "minute", "text_font_size_max": 8.0}),
    "clock_digital_1_1": ("ClockDigital1Controller", "ClockTapCheckCore", {"face": "Digital", "times": "hour"}),
    "clock_minute_digital_1_1": ("ClockMinuteDigital1Controller", "ClockTapCheckCore", {"face": "Digital", "times": "minute"}),
    "clock_digital_2_1": ("ClockDigital2Controller", "ClockFindCore", {"face": "Digital", "times": "hour"}),
    "clock_minute_digital_2_1": ("ClockMinuteDigital2Controller", "ClockFindCore", {"face": "Digital", "times": "minute"}),
    "clock_digital_3_1": ("ClockDigital3Controller", "ClockDigital3Core", {"times": "hour"}),
    "clock_minute_digital_3_1": ("ClockMinuteDigital3Controller", "ClockDigital3Core", {"times": "minute"}),
    "clock_analog_4_1": ("ClockAnalog4Controller", "ClockAnalog4Core", {"times": "hour"}),
    # The longest minute reading must fit its panel.
    "clock_minute_analog_4_1": ("ClockMinuteAnalog4Controller", "ClockAnalog4Core", {"times": "minute", "text_font_size": 10.0}),
    "clock_digital_4_1": ("ClockDigital4Controller", "ClockDigital4Core", {"times": "hour"}),
    "clock_minute_digital_4_1": ("ClockMinuteDigital4Controller", "ClockDigital4Core", {"times": "minute"}),
    "clock_analog_listen_1_1": ("ClockAnalogListen1Controller", "ClockAnalogListenCore1", {"pick": "hours"}),
    "clock_digital_listen_1_1": ("ClockDigitalListen1Controller", "ClockDigitalListenCore1", {"pick": "hours_or_whole_beside_half"}),
    "clock_analog_listen_2_1": ("ClockAnalogListen2Controller", "ClockAnalogListenCore1", {"pick": "minutes_at_one_hour"}),
    "clock_digital_listen_2_1": ("ClockDigitalListen2Controller", "ClockDigitalListenCore1", {"pick": "minutes_or_hours"}),
}
# The mazes and the hand-setting works: pattern id -> (the class the work was known by, kind, parameters, task table)
MAZE_ROWS = {
    "clock_analog_maze_1_1": ("ClockAnalogMaze1Controller", "ClockAnalogMazeCore", {"asks": "hours"}, "work_clock_analog_maze_1"),
    "clock_analog_maze_2_1": ("ClockAnalogMaze2Controller", "ClockAnalogMazeCore", {"asks": "minutes"}, "work_clock_analog_maze_2"),
    "clock_analog_maze_3_1": ("ClockAnalogMaze3Controller", "ClockAnalogMazeCore", {"asks": "long_hand"}, "work_clock_analog_maze_3"),
    "clock_analog_maze_4_1": ("ClockAnalogMaze4Controller", "ClockAnalogMazeCore", {"asks": "short_hand"}, "work_clock_analog_maze_4"),
    "clock_digital_maze_1_1": ("ClockDigitalMaze1Controller", "ClockDigitalMazeCore", {"asks": "hours"}, "work_clock_digital_maze_1"),
    "clock_digital_maze_2_1": ("ClockDigitalMaze2Controller", "ClockDigitalMazeCore", {"asks": "minutes"}, "work_clock_digital_maze_2"),
    "clock_analog_order_maze_1_1": ("ClockAnalogOrderMaze1Controller", "ClockAnalogOrderMazeCore", {"steps": "hours"}, "work_clock_analog_order_maze_1"),
    "clock_analog_order_maze_2_1": ("ClockAnalogOrderMaze2Controller", "ClockAnalogOrderMazeCore", {"steps": "five_minutes"},
                                    "work_clock_analog_order_maze_2"),
    "clock_digital_order_maze_1_1": ("ClockDigitalOrderMaze1Controller", "ClockDigitalOrderMazeCore", {"steps": "hours"},
                                     "work_clock_digital_order_maze_1"),
    "clock_digital_order_maze_2_1": ("ClockDigitalOrderMaze2Controller", "ClockDigitalOrderMazeCore", {"steps": "five_minutes"},
                                     "work_clock_digital_order_maze_2"),
    "clock_hand_1_1": ("ClockHand1Controller", "ClockHandCore", {"sets": "hours"}, "work_clock_hand_1"),
    "clock_minute_hand_1_1": ("ClockMinuteHand1Controller", "ClockHandCore", {"sets": "minutes"}, "work_clock_minute_hand_1"),
    "clock_adjust_1_1": ("ClockAdjust1Controller", "ClockHandCore", {"sets": "from_twelve"}, "work_clock_adjust_1"),
}
TABLES = {"hour": "Master/work_clock_hour_1", "minute": "Master/work_clock_minute_1"}
LISTEN_TABLES = {"hours": "Master/work_clock_listen_1", "hours_or_whole_beside_half": "Master/work_clock_listen_1",
                 "minutes_at_one_hour": "Master/work_clock_listen_2", "minutes_or_hours": "Master/work_clock_listen_2"}


def tables_of(params):
    return {"tasks": TABLES[params["times"]] if "times" in params else LISTEN_TABLES[params["pick"]]}


def write():
    rows = [{"id": pattern, "name": name, "kind": kind_name, "params": params, "tables": tables_of(params)}
            for pattern, (name, kind_name, params) in ROWS.items()]
    for pattern, (name, kind_name, params, table) in MAZE_ROWS.items():
        tables = {"tasks": f"Master/{table}"}
        if "asks" in params:
            tables["grids"] = "Master/work_grid_maze_1_pattern"
        rows.append({"id": pattern, "name": name, "kind": kind_name, "params": params, "tables": tables})
    rows += OWN_ROWS
    write_kind_rows(ROWS_FILE, COMMENT, KINDS, rows)
