#!/usr/bin/env python3
"""The clock test: find the clock of a time, read a clock, and find the clock whose label is true, each with
analog and digital faces. Writes its level table and face-picture table, its levels and folder in the test
catalogue, its title and folder voices, and its question, result-cell and dialog templates. Every row is
checked before anything is written."""
import copy
import dataclasses
import json
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import text  # noqa: E402

FAMILY = "number_clock"
LEVEL_TABLE = "comprehension_test_number_clock_1"
SPRITE_TABLE = "comprehension_test_number_clock_1_sprite"
HEAD = "// Written by scripts/comprehension-tests/number-clock.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
HOURS = list(range(1, 13))
MINUTES = list(range(0, 60, 5))
STYLES = ("Analog", "Digital")


@dataclass(frozen=True)
class Level:
    """A level's choices, its time type, whether it asks half hours and the minutes it asks."""
    choices: int
    time_type: str
    half: bool = False
    minutes: list = dataclasses.field(default_factory=list)


# (question kind, style): its level
LEVELS = {
    (1, "Analog"): Level(3, "HOUR"),
    (1, "Digital"): Level(3, "HOUR_HALF", half=True),
    (2, "Analog"): Level(3, "HOUR_MINUTE", minutes=MINUTES),
    (2, "Digital"): Level(3, "HOUR_MINUTE", minutes=MINUTES),
    (5, "Analog"): Level(2, "HOUR_HALF", half=True),
    (5, "Digital"): Level(2, "HOUR_MINUTE", minutes=MINUTES),
}
# The kind's result cell: the tapped clock with the asked time (1), the shown clock with the tapped time (2),
# the tapped button as it looked (3).
# The cell of each level; its number is what the cell shows (m_kind).
CELLS = {1: 1, 2: 2, 5: 3}
# Titles with their pinned voice numbers; "{word}" is the asked time, emphasised, spoken by its own voices first.
TITLES = {
    "many": templates.Title("「{word}」の  <style=em>とけい</style>は  <style=em>どれ</style>かな", 32),
    "two": templates.Title("「{word}」の  <style=em>とけい</style>は  <style=em>どちら</style>  かな", 107),
    2: templates.Title("<style=em>とけい</style>の  <style=em>じかん</style>を  えらんでね", 31),
    5: templates.Title("<style=em>じかん</style>が  <style=em>ただしい  とけい</style>は  <style=em>どちら</style>  かな", 33),
}
FOLDER_NAME = "とけいの\nテスト"
# Faces the levels draw from: the small analog faces and every digital face.
MAX_SIZE_ID = 1
DIGITAL_FACES = 8

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]

ref = work_rows.ref
titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")


def level_id(kind, style):
    return f"{FAMILY}_{style.lower()}_{kind}"


def controller_name(kind, style):
    return f"NumberClock{style}Controller{kind}"


def cell_name(kind, style):
    return f"NumberClock{style}ResultCell{CELLS[kind]}"


def dialog_name(style):
    return f"NumberClock{style}ResultDialog1"


def row_title(key):
    return titles.row_title(TITLES[key].shown, TITLES[key].voice)


# --- rows ------------------------------------------------------------------------------------------------

def level_rows():
    rows = []
    for (kind, style), level in LEVELS.items():
        rows.append({"a": level_id(kind, style), "b": level.choices, "c": level.time_type, "d": HOURS, "e": level.half, "f": level.minutes,
                     "g": style == "Digital"})
    return rows


def hex_color(text):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def tint(rgb, amount=0.72):
    """A light tint of a face's colour: a level-5 button takes it behind a dark label."""
    return {k: round(c + (1 - c) * amount, 3) for k, c in zip("rgb", rgb)} | {"a": 1.0}


def manifest_colors():
    manifest = load(ROOT / "Resources/Pictures/manifest.json")
    out = {}

    def walk(node):
        if isinstance(node, dict):
            path = node.get("path")
            if isinstance(path, str) and path.startswith("Sprites/") and isinstance(node.get("color"), str):
                out[path[len("Sprites/"):]] = node["color"]
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(manifest)
    return out


def sprite_rows():
    """The analog faces of the clock works (size class and colour of each) and the digital faces."""
    colors = manifest_colors()
    rows = []
    for i, face in enumerate(load(MASTER / "work_clock_sprite.json")["m_all"]):
        path = f"clock/clock_base{i + 1}"
        rows.append({"a": len(rows) + 1, "b": False, "c": path, "d": tint(hex_color(colors[path])), "e": face["a"]})
    for i in range(DIGITAL_FACES):
        path = f"digital_clock/digitalclock{i + 1}"
        rows.append({"a": len(rows) + 1, "b": True, "c": path, "d": tint(hex_color(colors[path])), "e": MAX_SIZE_ID})
    return rows


def check(levels, sprites):
    for level in levels:
        name = f"number-clock: {LEVEL_TABLE} row {level['a']}"
        faces = [s for s in sprites if s["b"] == level["g"] and s["e"] <= MAX_SIZE_ID]
        if len(faces) < level["b"]:
            raise SystemExit(f"{name}: {len(faces)} faces for {level['b']} choices")
        if len(level["d"]) < QUESTIONS:
            raise SystemExit(f"{name}: too few hours for {QUESTIONS} questions without a repeat")
        if level["c"] == "HOUR_MINUTE" and len(level["f"]) < 2:
            raise SystemExit(f"{name}: fewer than two minutes")


def catalogue_row(kind, style):
    return templates.catalogue_row(level_id(kind, style), FAMILY, "kazu", controller_name(kind, style), cell_name(kind, style), QUESTIONS, f"レベル {kind}",
                                   columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(k, s) for k, s in LEVELS], "kazu")


# The screen of each question kind, as its level kind says it.
SAYS = {1: "the title says a time; tap its clock", 2: "a clock; tap its time", 5: "clocks each with a time; tap the one whose time is its own"}
ROWS_FILE = "number_clock.json"


def kind_name(kind, style):
    return level_id(kind, style)


def level_kind(kind, style):
    cell = cell_name(kind, style)
    out = {"kind": kind_name(kind, style), "comment": f"{style.lower()} faces: {SAYS[kind]}", "template": f"ComprehensionTest/Controller/{controller_name(kind, style)}",
           "cellClass": "NumberClockResultCell", "cellTemplate": f"ComprehensionTest/ResultCell/{cell}", "dialogClass": "NumberClockResultDialog1"}
    if kind == 1:
        # "{word}": the asked time; one title for two clocks in reach, one for more.
        out["title"] = {"values": ["word"], "cases": ["two", "many"]}
    return out


def level_row(kind, style):
    row = {"id": level_id(kind, style), "name": controller_name(kind, style), "cell": cell_name(kind, style), "questions": QUESTIONS,
           "kind": kind_name(kind, style)}
    row["title"] = {"two": row_title("two"), "many": row_title("many")} if kind == 1 else row_title(kind)
    return row


# --- templates -------------------------------------------------------------------------------------------

def clock_button(style, name, active, tappable, scale, mark_at):
    """The shared clock button: the answer's checkmark on its corner, the hop and shake of the whole button."""
    node = {"template": f"Work/Common/Clock/{'ClockWithNumberButton' if style == 'Analog' else 'DigitalClockButton'}", "name": name, "active": active,
            "scale": [scale, scale, 1], "components": [{"type": "TweenSpriteCorrect"}]}
    if tappable:
        node["children"] = templates.answer_mark(*mark_at)
    else:
        # Inside a choice button the choice takes the tap.
        node["overrides"] = [{"component": "BoxCollider2D", "enabled": False}]
    return node


def shared_template(name):
    lines = (ROOT / f"Resources/Work/Common/Clock/{name}.template.json").read_text(encoding="utf-8").splitlines()
    return json.loads("\n".join(line for line in lines if not line.startswith("//")))


def clock_face(style):
    """The face shown alone (read the clock): the shared button's face, which hops or shakes with the answer."""
    # Its references start from the root in both templates: the face stands under the root here too.
    face = copy.deepcopy(next(c for c in shared_template(button_component(style))["children"] if c["name"] == "Clock"))
    face["components"].append({"type": "TweenSpriteCorrect"})
    scale = 0.85 if style == "Analog" else 1.0
    face.update({"position": [-4.6, 0.2, 0], "scale": [scale, scale, 1]})
    return face


def face_component(style):
    return "ClockWithNumberSpriteRenderer" if style == "Analog" else "DigitalClockSpriteRenderer"


def button_component(style):
    return "ClockWithNumberButton" if style == "Analog" else "DigitalClockButton"


def time_button():
    """A time button of the column: a strong face (its colour drawn at random) with a white time that hops."""
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}] + templates.face([6.0, 1.8], [0.16, 0.45, 0.78, 1], [{"type": "SetColorComponent"}]),
            "children": [{"name": "Time", "components": text(8, WHITE, [5.8, 1.6], 8, [{"type": "SetTextComponent"}, {"type": "CharTweenerJump"}])}]
            + templates.answer_mark(2.7, 0.6)}


def true_clock_button(style):
    """A choice of the true-clock level: a light card in the face's tint with its clock and a time label."""
    size = [7.4, 8.0] if style == "Analog" else [7.4, 5.6]
    clock_y = 0.8 if style == "Analog" else 0.6
    label_y = -size[1] / 2 + 0.9
    clock = clock_button(style, "Clock", True, False, 0.8 if style == "Analog" else 0.85, None)
    clock["position"] = [0, clock_y, 0]
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}] + templates.face(size, [0.98, 0.96, 0.9, 1], [{"type": "SetColorComponent"}]),
            "children": [clock, {"name": "Time", "position": [0, label_y, 0],
                                 "components": text(7, INK, [6.8, 1.4], 8, [{"type": "SetTextComponent"}, {"type": "CharTweenerJump"}])}]
            + templates.answer_mark(size[0] / 2 - 0.4, size[1] / 2 - 0.4)}


def creator():
    return {"name": "SetupDataCreator", "components": [{"type": "NumberClockSetupDataCreator1", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_spriteMasterTable": f"Master/{SPRITE_TABLE}"}]}


def controller_template(kind, style):
    """The level's screen: the core of its kind at the root, given its creator and the widget of its style."""
    name = controller_name(kind, style)
    core = {"type": f"NumberClockCoreController{kind}"}
    children = []
    if kind == 1:
        core["m_layoutSpacing"] = 5.5
        core["m_clockButtonSource"] = ref("Clocks/Clock", button_component(style))
        mark = (2.8, 2.8) if style == "Analog" else (3.0, 1.3)
        children.append(templates.row("Clocks", [0, -0.6 if style == "Analog" else 0, 0], clock_button(style, "Clock", False, True, 0.65, mark)))
    elif kind == 2:
        core["m_choiceButtonSource"] = ref("Choices/Choice", "ChoiceButtonComponent")
        core["m_clockSpriteRenderer"] = ref("Clock", face_component(style))
        children += [clock_face(style), templates.row("Choices", [4.6, -3.0, 0], time_button())]
    else:
        core["m_layoutSpacing"] = 8.5
        core["m_choiceButtonSource"] = ref("Choices/Choice", "ChoiceButtonComponent")
        children.append(templates.row("Choices", [0, -0.4, 0], true_clock_button(style)))
    core["m_setupDataCreator"] = ref("SetupDataCreator", "NumberClockSetupDataCreator1")
    return {"name": name, "components": [core], "children": [creator()] + children}


def ui_clock(style, name, scale, extra_components=(), active=True):
    template = "ClockAnalogImage" if style == "Analog" else "ClockDigitalImage"
    node = {"template": f"Work/Common/Clock/{template}", "name": name, "scale": [scale, scale, 1], "active": active}
    if extra_components:
        node["components"] = list(extra_components)
    return node


def ui_clock_component(style):
    return "ClockAnalogImage" if style == "Analog" else "ClockDigitalImage"


def cell_template(kind, style):
    cell = cell_name(kind, style)
    base = templates.picture_name_cell(cell, cell, dialog_name(style))
    base["name"] = cell
    base["components"][2] = {"type": "NumberClockResultCell", "m_kind": CELLS[kind], "m_nameText": ref("Name"),
                             "m_clockSpriteRenderer": ref("Clock", ui_clock_component(style)),
                             "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog_name(style)}"}
    children = []
    for child in base["children"]:
        if child["name"] == "Picture":
            clock = ui_clock(style, "Clock", 0.22 if style == "Analog" else 0.26)
            # Placed where the picture stood; the clock takes no taps of its own.
            clock["overrides"] = [{"component": "RectTransform", "fields": {"m_anchoredPosition": [0, 25]}}]
            children.append(clock)
        else:
            children.append(child)
    base["children"] = children
    return base


def dialog_template(style):
    d = templates.picture_name_dialog(dialog_name(style))
    fields = d["components"][1]
    d["components"][1] = {"type": "NumberClockResultDialog1", "m_workVoicePlayer": fields["m_workVoicePlayer"],
                          "m_resultDialogComponent": fields["m_resultDialogComponent"],
                          "m_clockSpriteRendererSource": ref("Window/Pictures/Clock", ui_clock_component(style)),
                          "m_nameTextSource": fields["m_nameTextSource"], "m_layoutSpacing": 350}
    # Times with minutes are long: a smaller line keeps three apart.
    names = d["children"][1]["children"][1]["children"][0]
    next(c for c in names["components"] if c["type"] == "Text")["m_fontSize"] = 46
    pictures = d["children"][1]["children"][0]
    # A face speaks its time when tapped: a faint plate over it takes the tap.
    clock = ui_clock(style, "Clock", 0.38 if style == "Analog" else 0.42, active=False)
    size = [800, 800] if style == "Analog" else [720, 360]
    clock["children"] = [{"name": "Tap", "components": [{"type": "RectTransform", "m_sizeDelta": size},
                                                        {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]}]
    pictures["children"][0] = clock
    return d


def main():
    levels = level_rows()
    sprites = sprite_rows()
    check(levels, sprites)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices, question kind, hours, minutes and face style of each clock test level",
                                          "m_all": levels})
    save(MASTER / f"{SPRITE_TABLE}.json", {"source": "written for this project: the clock faces of the clock test, each with the light tint of its colour",
                                           "m_all": sprites})


    work_rows.add_voices(titles.voice_rows((title.shown, title.voice) for title in TITLES.values()), replace=False)

    files = []
    for kind, style in LEVELS:
        files.append((f"Controller/{controller_name(kind, style)}", controller_template(kind, style)))
        files.append((f"ResultCell/{cell_name(kind, style)}", cell_template(kind, style)))
    for style in STYLES:
        files.append((f"ResultDialog/{dialog_name(style)}", dialog_template(style)))
    templates.write_family(HEAD, [catalogue_row(k, s) for k, s in LEVELS], [folder_row()], files, [level_kind(k, s) for k, s in LEVELS],
                           [level_row(k, s) for k, s in LEVELS], ROWS_FILE, "The clock test levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
