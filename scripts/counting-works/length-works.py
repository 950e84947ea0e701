#!/usr/bin/env python3
"""Writes the length works (folders number_length and number_length_shift): ribbons on a ruler whose lengths the child
sets or compares in units ("めもり"), from mark 0 or from any mark. Their task tables
(Resources/Master/work_number_length_*.json), templates (Resources/Work/Common/NumberLength/, NumberLengthShift/), work rows (Resources/Work/Rows/number_length.json), catalogue, mission, folder
and title-voice rows, the header voices of their titles, and the readings of the longer
lengths with the counter つ (how_to_count_type_number, which stops at 10 elsewhere). Edit the tables below and run
it again; then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/length-works.py
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import MASTER, ROOT, add_voices, header_voice, load, replace_in_place, save, script_module, title, write_kind_rows, write_work_rows  # noqa: E402

basic = script_module(HERE / "basic-works.py")
rect, image, checkmark_node, ref = basic.rect, basic.image, basic.checkmark_node, counting.ref

FOLDER = "number_length"
FOLDER_TITLE = "ながさを\nはかろう"
TEMPLATES = ROOT / "Resources/Work/Common/NumberLength"
ROWS_FILE = "number_length.json"
TU = 10  # the counter つ of how_to_count_type
VOICES = HERE / "length-voices.json"


# ---- the counter つ beyond 10 ---------------------------------------------------------------------------------
# Lengths past 10 are read as the bare number (as 10 is とお, with no counter), so "めもり  12 ぶん" reads
# "めもり  じゅうに  ぶん".
LONG_READINGS = {11: "じゅういち", 12: "じゅうに", 13: "じゅうさん", 14: "じゅうよん", 15: "じゅうご", 16: "じゅうろく", 17: "じゅうなな",
                 18: "じゅうはち", 19: "じゅうきゅう", 20: "にじゅう"}
LONG_READING_VOICE_START = 255  # how_to_count/255_how_to_count on


def long_readings():
    rows, voices = [], {}
    for k, (number, reading) in enumerate(sorted(LONG_READINGS.items())):
        voice = f"how_to_count/{LONG_READING_VOICE_START + k:03d}_how_to_count"
        chars = list(reading)
        rows.append({"a": TU, "b": number, "c": reading, "d": "", "e": voice + ".ogg", "f": len(chars), "a1": f"{number} ",
                     "a2": chars, "a3": list(range(len(chars))), "a4": []})
        voices[voice] = reading
    return rows, voices


def write_long_readings():
    rows, voices = long_readings()
    table = load(MASTER / "how_to_count_type_number.json")
    key = lambda r: (r["a"], r["b"])  # noqa: E731
    table["m_all"] = replace_in_place(table["m_all"], rows, key, {key(r) for r in rows})
    save(MASTER / "how_to_count_type_number.json", table)
    add_voices(voices)


# ---- the screens -----------------------------------------------------------------------------------------------
# A world-space canvas at 100 pixels a world unit; the ruler and every ribbon are as wide as each other and centred,
# so value v of a ribbon (0 to the ruler's units) lies over mark v.
RULER_WIDTH = 1400
RIBBON_HEIGHT = 56
INK = counting.INK
TRACK = [0.93, 0.93, 0.93, 1]
COLOR_TYPES = [1, 2, 3, 4, 5, 6, 7, 8, 10, 11]


def ruler(y):
    base = "Canvas/Ruler"
    return {"name": "Ruler", "components": [
        rect((RULER_WIDTH, 0), (0, y)),
        {"type": "NumberLengthTable", "m_largeScaleImageSource": ref(f"{base}/Large", "Image"),
         "m_smallScaleImageSource": ref(f"{base}/Small", "Image"), "m_scaleLayoutSpacing": 1.0, "m_width": RULER_WIDTH}],
        "children": [
            {"name": "Line", "components": [rect((RULER_WIDTH, 5)), image("UI/Common/rounded_panel", INK)]},
            {"name": "Large", "active": False, "components": [rect((7, 60)), image("UI/Common/rounded_panel", INK)]},
            {"name": "Small", "active": False, "components": [rect((5, 30)), image("UI/Common/rounded_panel", INK)]}]}


def ribbon_body(takes_touches):
    # The pale track, which takes the ribbon's touches, and the coloured fill over it.
    return [
        {"name": "Track", "components": [rect(stretch=True), image("UI/Common/rounded_panel", TRACK, raycast=takes_touches, sliced=True)]},
        {"name": "FillArea", "components": [rect(stretch=True)], "children": [
            {"name": "Fill", "components": [rect(stretch=True), image("UI/Common/rounded_panel", [1, 1, 1, 1], sliced=True),
                                            {"type": "SetColorComponent"}]}]}]


def ribbon(name, y, dragged, path=None, tapped=False):
    # The coloured fill over a pale track; the dragged one has the handle the child moves, which settles on whole lengths,
    # a tapped one the button event its track takes taps for.
    path = path or f"Canvas/{name}"
    slider = {"type": "Slider", "m_fillRect": ref(f"{path}/FillArea/Fill"), "m_minValue": 0, "m_maxValue": 10, "m_value": 1,
              "m_wholeNumbers": False, "m_interactable": dragged, "m_transition": 0}
    components = [rect((RULER_WIDTH, RIBBON_HEIGHT), (0, y)), slider] + ([{"type": "ButtonEvent"}] if tapped else [])
    children = ribbon_body(dragged or tapped)
    if dragged:
        slider["m_handleRect"] = ref(f"{path}/HandleArea/Handle")
        components.append({"type": "SliderHandleSmoothDampComponent", "m_slider": ref(path, "Slider")})
        children.append({"name": "HandleArea", "components": [rect(stretch=True)], "children": [
            {"name": "Handle", "components": [rect((48, 96)), image("Work/Common/NumberKeypad/key", [1, 1, 1, 1], raycast=True)]}]})
    return {"name": name, "components": components, "children": children}


def canvas(children):
    return {"name": "Canvas", "scale": [0.01, 0.01, 1], "components": [
        rect((1840, 850)), {"type": "Canvas", "m_renderMode": "WorldSpace", "m_sortingOrder": 5}, {"type": "GraphicRaycaster"}],
        "children": children}


def counting_parts(y, arrows=True, number_y=0.75):
    # The numbers that pop up over the counted units of the ribbon's row, and the one-unit arrows laid under them
    # (world units).
    return {"name": "Counting", "position": [0, y, 0], "children": [
        {"name": "NumberSource", "active": False, "position": [0, number_y, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": 10, "m_color": [0.85, 0.21, 0.2, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [1.2, 1], "m_sortingOrder": 20,
             "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]}, {"type": "CorrectNumberEffect"}]}] + ([
        {"name": "ArrowSource", "active": False, "position": [0, -0.6, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.95, 0.5, 0.15, 1], "m_drawMode": "Sliced",
             "m_size": [0.9, 0.45], "m_sortingOrder": 15}, {"type": "TweenFadeInOneShot"}]}] if arrows else [])}


# Heights of the drag screens, in canvas pixels: the sample ribbon, the ruler and the dragged ribbon.
SAMPLE_Y, RULER_Y, MAIN_Y = 170, 40, -110


def drag_layout(sample, make_ribbon, slider, handling):
    # The drag screens of both families: the sample ribbon (when there is one), the ruler, the dragged ribbon with
    # the component that handles its release, and the checkmark past the ruler's end.
    fields = {
        "m_mainSlider": ref("Canvas/Main", slider),
        "m_numberLengthTable": ref("Canvas/Ruler", "NumberLengthTable"),
        "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
        handling[0]: ref("Canvas/Main", handling[1]),
        # Colours that stand out on the pale track (not black, the ink, nor grey); ten, so a mission of two
        # ribbons a task shows no pair twice.
        "m_colorTypes": COLOR_TYPES,
    }
    if sample:
        fields["m_sampleSlider"] = ref("Canvas/Sample", slider)
    children = [canvas(([make_ribbon("Sample", SAMPLE_Y, False)] if sample else []) + [ruler(RULER_Y), make_ribbon("Main", MAIN_Y, True)]),
                {**checkmark_node(0.6), "position": [8.3, MAIN_Y / 100, 0]}]
    return fields, children


def drag_screen(variant):
    sample = variant == 1
    fields, children = drag_layout(sample, ribbon, "Slider", ("m_sliderHandleSmoothDampComponent", "SliderHandleSmoothDampComponent"))
    if sample:
        fields.update({"m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                       "m_dragTutorialStartNode": ref("HintFrom"), "m_dragTutorialEndNode": ref("HintTo"),
                       "m_singleTouchEvent": ref("", "SingleTouchEvent")})
        # The hand slides the dragged ribbon's end from one unit to three.
        children += [{"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
                     {"name": "HintFrom", "position": [-7 + 14 / 8, MAIN_Y / 100, 0]}, {"name": "HintTo", "position": [-7 + 3 * 14 / 8, MAIN_Y / 100, 0]}]
    else:
        fields.update({"m_correctNumberEffectSource": ref("Counting/NumberSource", "CorrectNumberEffect"),
                       "m_arrowSpriteRendererSource": ref("Counting/ArrowSource", "SpriteRenderer"),
                       "m_tweenJumpSetting": {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3}})
        children.append(counting_parts(MAIN_Y / 100))
    components = [{"type": "NumberLengthController", **fields}]
    if sample:
        components.append({"type": "SingleTouchEvent"})
    return {"name": f"NumberLength{variant}", "components": components, "children": children}


# The choice screens: the ruler above a centred column of ribbons (canvas pixels), a number button row under
# the two ribbons of the difference work (world units).
CHOICE_RULER_Y, CHOICE_SPACING = 330, 135
DIFFERENCE_RIBBONS_Y, DIFFERENCE_SPACING, BUTTONS_Y = 120, 150, -2.7
COUNTING = {"m_correctNumberEffectSource": ref("Counting/NumberSource", "CorrectNumberEffect"),
            "m_correctNumberEffectParent": ref("Counting"), "m_tweenJumpSetting": {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3}}


def choice_screen(variant, shiftable=False):
    difference = variant == 5
    ribbons_y = DIFFERENCE_RIBBONS_Y if difference else 0
    make_ribbon, slider = (range_ribbon, "RangeSlider") if shiftable else (ribbon, "Slider")
    fields = {
        "m_sliderSource": ref("Canvas/Ribbons/Source", slider),
        "m_sliderRectTransform": ref("Canvas/Ribbons/Source", "RectTransform"),
        "m_numberLengthTable": ref("Canvas/Ruler", "NumberLengthTable"),
        "m_sliderLayoutSpacing": DIFFERENCE_SPACING if difference else CHOICE_SPACING,
        "m_colorTypes": COLOR_TYPES,
    }
    ribbons = {"name": "Ribbons", "components": [rect((0, 0), (0, ribbons_y))],
               "children": [make_ribbon("Source", 0, False, "Canvas/Ribbons/Source", tapped=not difference)]}
    ribbons["children"][0]["active"] = False
    if shiftable:
        # A staggered ribbon slides to mark 0 once answered: a track as wide as the ruler would slide past the panel.
        ribbons["children"][0]["children"][0]["components"][1]["m_color"] = [1, 1, 1, 0]
    parts = [ruler(CHOICE_RULER_Y), ribbons]
    if not difference:
        # Put at the chosen ribbon's end; a canvas image, so that it is drawn over the ribbons.
        parts.append({"name": "Checkmark", "active": False, "components": [
            rect((80, 80)), image("Work/Common/Checkmark/checkmark", [1, 1, 1, 1]), {"type": "TweenCheckmark"}]})
        fields.update({"m_tweenCheckmark": ref("Canvas/Checkmark", "TweenCheckmark"), "m_checkmarkOffset": [45, RIBBON_HEIGHT / 2]})
    children = [canvas(parts)]
    if variant != 2:
        fields.update(COUNTING)
        # The numbers stand between the chosen ribbon and the one above it, clear of the ruler.
        children.append(counting_parts(0, arrows=difference, number_y=0.68))
    if difference:
        fields.update({"m_arrowSpriteRendererSource": ref("Counting/ArrowSource", "SpriteRenderer"),
                       "m_numberButtonSource": ref("Buttons/Source", "NumberButton"), "m_numberButtonLayoutSpacing": 2.6})
        children.append({"name": "Buttons", "position": [0, BUTTONS_Y, 0], "children": [
            {"template": "Work/Common/NumberButton/NumberButton", "name": "Source", "active": False,
             "children": [{**checkmark_node(0.4), "position": [0.9, 0.8, 0]}]}]})
    family = "NumberLengthShift" if shiftable else "NumberLength"
    return {"name": f"{family}{variant}", "components": [{"type": f"{family}Controller", **fields}], "children": children}


# The two-end ribbons: a range slider whose fill runs between its two values; the dragged one has a handle at
# each end and the snapping beside it, the sample neither.
def range_ribbon(name, y, dragged, path=None, tapped=False):
    path = path or f"Canvas/{name}"
    slider = {"type": "RangeSlider", "m_fillRect": ref(f"{path}/FillArea/Fill"), "m_lowerLimit": 0, "m_upperLimit": 100, "m_lowerValue": 0,
              "m_upperValue": 10, "m_interactable": dragged, "m_transition": 0}
    components = [rect((RULER_WIDTH, RIBBON_HEIGHT), (0, y)), slider] + ([{"type": "ButtonEvent"}] if tapped else [])
    children = ribbon_body(dragged or tapped)
    if dragged:
        slider.update({"m_lowerHandleRect": ref(f"{path}/HandleArea/Lower"), "m_upperHandleRect": ref(f"{path}/HandleArea/Upper")})
        components.append({"type": "RangeSliderEventComponent", "m_rangeSlider": ref(path, "RangeSlider")})
        children.append({"name": "HandleArea", "components": [rect(stretch=True)], "children": [
            {"name": end, "components": [rect((48, 96)), image("Work/Common/NumberKeypad/key", [1, 1, 1, 1], raycast=True)]}
            for end in ("Lower", "Upper")]})
    return {"name": name, "components": components, "children": children}


def shift_drag_screen(variant):
    fields, children = drag_layout(variant == 1, range_ribbon, "RangeSlider", ("m_rangeSliderEventComponent", "RangeSliderEventComponent"))
    if variant != 1:
        fields.update({"m_correctNumberEffectSource": ref("Counting/NumberSource", "CorrectNumberEffect"),
                       "m_arrowSpriteRendererSource": ref("Counting/ArrowSource", "SpriteRenderer"),
                       "m_tweenJumpSetting": {"m_endValue": 0.4, "m_duration": 0.15, "m_ease": 3}})
        children.append(counting_parts(MAIN_Y / 100))
    return {"name": f"NumberLengthShift{variant}", "components": [{"type": "NumberLengthShiftController", **fields}], "children": children}


# ---- the rows --------------------------------------------------------------------------------------------------
# By mission: the ruler's units and the lengths a task may ask. Never 1, the length a dragged ribbon starts at; at
# least five lengths, so no mission asks one twice.
DRAG_MISSIONS = [(6, range(2, 7)), (6, range(2, 7)), (8, range(2, 9)), (8, range(3, 9)), (10, range(3, 11)), (10, range(4, 11)),
                 (12, range(4, 13)), (12, range(5, 13)), (15, range(5, 16)), (15, range(6, 16))]


# The choice works by mission: the ruler's units, the lengths (the longest-ribbon work draws its ribbons from them, the
# named-length work asks one and draws the others from the whole ruler) and how many ribbons.
CHOICE_MISSIONS = [(6, range(1, 7), 2), (6, range(1, 7), 3), (8, range(1, 9), 3), (8, range(2, 9), 3), (10, range(2, 11), 3),
                   (10, range(2, 11), 4), (12, range(3, 13), 4), (12, range(3, 13), 4), (15, range(3, 16), 4), (15, range(4, 16), 4)]
# The difference work by mission: the ruler's units and the differences asked (at most 9, below the ruler's end).
DIFFERENCE_MISSIONS = [(6, range(1, 6)), (6, range(1, 6)), (8, range(1, 8)), (8, range(2, 8)), (10, range(1, 10)), (10, range(2, 10)),
                       (12, range(2, 10)), (12, range(3, 10)), (15, range(3, 10)), (15, range(4, 10))]


# The two-end drag works by mission: a ruler of units that divide the ribbon's 100 slider units, and the lengths
# asked. The named-length work never asks 1, the length its ribbon starts at.
SHIFT_DRAG_MISSIONS = {
    1: [(5, range(1, 6)), (5, range(1, 6)), (10, range(2, 8)), (10, range(3, 9)), (10, range(2, 11)), (10, range(4, 11)), (20, range(3, 11)),
        (20, range(5, 13)), (20, range(6, 16)), (20, range(8, 19))],
    3: [(10, range(2, 7)), (10, range(2, 8)), (10, range(3, 9)), (10, range(3, 10)), (10, range(4, 11)), (20, range(3, 11)), (20, range(5, 13)),
        (20, range(6, 15)), (20, range(8, 17)), (20, range(10, 20))],
}


# The staggered difference work by mission: the ruler's units and the differences asked (a longer ribbon one unit
# short of the ruler's end, at most 9).
SHIFT_DIFFERENCE_MISSIONS = [(7, range(1, 6)), (7, range(1, 6)), (8, range(1, 7)), (8, range(2, 7)), (10, range(1, 9)), (10, range(2, 9)),
                             (12, range(2, 10)), (12, range(3, 10)), (15, range(3, 10)), (15, range(4, 10))]


def shift_tasks(variant):
    if variant in (1, 3):
        missions = [(units, values, 1) for units, values in SHIFT_DRAG_MISSIONS[variant]]
    elif variant == 5:
        missions = [(units, values, 2) for units, values in SHIFT_DIFFERENCE_MISSIONS]
    else:
        missions = CHOICE_MISSIONS
    return [{"a": m * 5 + k + 1, "b": units, "c": list(values), "d": count} for m, (units, values, count) in enumerate(missions) for k in range(5)]


def tasks(variant):
    if variant in (1, 3):
        missions = [(units, lengths, 1) for units, lengths in DRAG_MISSIONS]
    elif variant == 5:
        missions = [(units, differences, 2) for units, differences in DIFFERENCE_MISSIONS]
    else:
        missions = CHOICE_MISSIONS
    return [{"a": m * 5 + k + 1, "b": units, "c": list(values), "d": count} for m, (units, values, count) in enumerate(missions) for k in range(5)]


def table(variant):
    return f"Master/work_number_length_{variant}"


def shift_table(variant):
    return f"Master/work_number_length_shift_{variant}"


KIND = {"kind": "NumberLength",
        "comment": "Coloured ribbons from mark 0 of a ruler. variant 1: drag the ribbon's right end to the sample's length; 3: to the "
                   "length the title names, the units then counted (a ribbon of a wrong length is no miss); 2: tap the longest ribbon; "
                   "4: tap the ribbon of the named length; 5: tap the number of units the longer of two ribbons is longer (a wrong tap "
                   "is a miss).",
        "template": "Work/Common/NumberLength/NumberLength{variant}",
        "params": {"variant": {"type": "choice", "choices": ["1", "2", "3", "4", "5"], "comment": "the work, and so its screen"},
                   "mark": {"type": "string", "comment": "the mark a ribbon's colour is shown by in the title"}},
        "tables": {"tasks": "WorkNumberLength1Master"},
        "title": {"values": ["main", "sample", "length"]}}


SHIFT_KIND = {"kind": "NumberLengthShift",
              "comment": "Coloured ribbons that may start at any mark of a ruler. variant 1: drag both ends of the ribbon to the sample's "
                         "place and length; 3: make the ribbon the named length anywhere, the units then counted (a ribbon that is not "
                         "right yet is no miss); at staggered places, 2: tap the longest ribbon; 4: tap the one of the named length; 5: tap "
                         "the number of units the longer of two is longer (a wrong tap is a miss); then the ribbons slide to mark 0.",
              "template": "Work/Common/NumberLengthShift/NumberLengthShift{variant}",
              "params": {"variant": {"type": "choice", "choices": ["1", "2", "3", "4", "5"], "comment": "the work, and so its screen"},
                         "mark": {"type": "string", "comment": "the mark a ribbon's colour is shown by in the title"}},
              "tables": {"tasks": "WorkNumberLengthShift1Master"},
              "title": {"values": ["main", "sample", "length"]}}


def shift_rows():
    both_ends = "の  ひだりはしと  みぎはしを  ゆびで  うごかして"
    shown = "{main} の  ひだりはしと  みぎはしを  <style=em>ゆびで  うごかして</style>\n"
    return [
        {"id": "number_length_shift_1", "name": "NumberLengthShift1Controller", "kind": "NumberLengthShift",
         "params": {"variant": "1", "mark": "■"}, "tables": {"tasks": shift_table(1)},
         "title": title(shown + "{sample} の  <style=em>いち</style>と  <style=em>ながさ</style>に  あわせてね",
                        "{main}", header_voice(both_ends), "{sample}", header_voice("の  いちと  ながさに  あわせてね"))},
        {"id": "number_length_shift_3", "name": "NumberLengthShift3Controller", "kind": "NumberLengthShift",
         "params": {"variant": "3", "mark": "■"}, "tables": {"tasks": shift_table(3)},
         "title": title(shown + "めもり  <style=em>{length}ぶんの  ながさ</style>に  してね",
                        "{main}", header_voice(both_ends + "  めもり"), "{length}", header_voice("ぶんの  ながさに  してね"))},
    ] + [{**row, "id": row["id"].replace("number_length", "number_length_shift"), "name": row["name"].replace("NumberLength", "NumberLengthShift"),
          "kind": "NumberLengthShift", "tables": {"tasks": shift_table(int(row["params"]["variant"]))}}
         for row in rows() if row["params"]["variant"] in ("2", "4", "5")]


SHIFT_FOLDER = "number_length_shift"
SHIFT_FOLDER_TITLE = "ずらして\nはかろう"
SHIFT_TEMPLATES = ROOT / "Resources/Work/Common/NumberLengthShift"
SHIFT_WORKS = [
    counting.work("number_length_shift_1", None, "みほんと\nおなじ  ばしょに", "リボンの  りょうはしを  うごかして  みほんに  あわせよう", 3),
    counting.work("number_length_shift_2", None, "ずれた  リボンの\nいちばん  ながい", "ずれて  ならんだ  リボンから  いちばん  ながい  リボンを  みつけよう", 3),
    counting.work("number_length_shift_3", None, "どこでも\nめもりの  ながさ", "リボンの  りょうはしを  うごかして  いわれた  ながさに  しよう", 3),
    counting.work("number_length_shift_4", None, "ずれた  リボンを\nめもりで  えらぼう", "ずれて  ならんだ  リボンから  いわれた  ながさの  リボンを  えらぼう", 3),
    counting.work("number_length_shift_5", None, "ずれた  リボンの\nながさの  ちがい", "ずれて  ならんだ  2ほんの  リボンの  ながさの  ちがいを  かぞえよう", 3),
]


def rows():
    return [
        {"id": "number_length_1", "name": "NumberLength1Controller", "kind": "NumberLength", "params": {"variant": "1", "mark": "■"},
         "tables": {"tasks": table(1)},
         "title": title("{main} の  みぎはしを  <style=em>ゆびで  うごかして</style>\n{sample} と  <style=em>おなじ  ながさ</style>に  してね",
                        "{main}", header_voice("の  みぎはしを  ゆびで  うごかして"), "{sample}", header_voice("と  おなじ  ながさに  してね"))},
        {"id": "number_length_3", "name": "NumberLength3Controller", "kind": "NumberLength", "params": {"variant": "3", "mark": "■"},
         "tables": {"tasks": table(3)},
         "title": title("{main} の  みぎはしを  <style=em>ゆびで  うごかして</style>\nめもり  <style=em>{length}ぶんの  ながさ</style>に  してね",
                        "{main}", header_voice("の  みぎはしを  ゆびで  うごかして  めもり"), "{length}",
                        header_voice("ぶんの  ながさに  してね"))},
        {"id": "number_length_2", "name": "NumberLength2Controller", "kind": "NumberLength", "params": {"variant": "2", "mark": "■"},
         "tables": {"tasks": table(2)},
         "title": title("<style=em>いちばん  ながい</style>  リボンは  どれかな？", header_voice("いちばん  ながい  リボンは  どれかな？"))},
        {"id": "number_length_4", "name": "NumberLength4Controller", "kind": "NumberLength", "params": {"variant": "4", "mark": "■"},
         "tables": {"tasks": table(4)},
         "title": title("ながさが  めもり  <style=em>{length}ぶん</style>の  リボンは  どれかな", header_voice("ながさが  めもり"), "{length}",
                        header_voice("ぶんの  リボンは  どれかな"))},
        {"id": "number_length_5", "name": "NumberLength5Controller", "kind": "NumberLength", "params": {"variant": "5", "mark": "■"},
         "tables": {"tasks": table(5)},
         "title": title("ながい  リボンは  みじかい  リボン  よりも\n<style=em>めもり  いくつぶん  ながい</style>  かな？",
                        header_voice("ながい  リボンは  みじかい  リボン  よりも  めもり  いくつぶん  ながい  かな？"))},
    ]


WORKS = [
    counting.work("number_length_1", None, "みほんの\nながさに  しよう", "リボンの  はしを  うごかして  みほんと  おなじ  ながさに  しよう", 2),
    counting.work("number_length_2", None, "いちばん\nながい  リボン", "いちばん  ながい  リボンを  みつけよう", 2),
    counting.work("number_length_3", None, "めもりの\nかずだけ  のばそう", "めもりの  かずを  かぞえて  リボンを  のばそう", 2),
    counting.work("number_length_4", None, "めもりで\nリボンを  えらぼう", "めもりを  かぞえて  いわれた  ながさの  リボンを  えらぼう", 2),
    counting.work("number_length_5", None, "どれだけ\nながいかな", "2ほんの  リボンの  ながさの  ちがいを  めもりで  かぞえよう", 3),
]


def main():
    counting.ensure_category()
    # The titles' header voices keep the numbers their screens name: header_voice then finds them by their words.
    add_voices(load(VOICES), replace=False)
    write_long_readings()
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    SHIFT_TEMPLATES.mkdir(parents=True, exist_ok=True)
    heads = {1: "the drag-to-length screen with a sample: the sample ribbon above the ruler, the ribbon the child drags below",
             3: "the drag-to-length screen: the ruler and the ribbon the child drags",
             2: "the longest-ribbon screen: the ruler above a column of ribbons the child taps",
             4: "the named-length screen: the ruler above a column of ribbons the child taps",
             5: "the difference screen: the ruler above two ribbons, three number buttons below"}
    sources = {1: "the lengths asked, from 2", 3: "the lengths asked, from 2", 2: "the lengths the ribbons are drawn from and how many",
               4: "the lengths asked and how many ribbons", 5: "the differences asked"}
    for variant in range(1, 6):
        counting.write_template(TEMPLATES / f"NumberLength{variant}.template.json",
                                f"// The length work {variant}, written for this app: {heads[variant]}, on a world-space canvas "
                                "(100 pixels a unit).\n// Written by scripts/counting-works/length-works.py.\n",
                                drag_screen(variant) if variant in (1, 3) else choice_screen(variant))
        save(ROOT / "Resources" / f"{table(variant)}.json", {
            "source": f"written for this project: the tasks of the length work {variant} (ids 1-50), by mission a ruler of 6 to 15 "
                      f"units and {sources[variant]}",
            "m_all": tasks(variant)})
    shift_heads = {1: "the two-end drag screen with a sample: the sample ribbon above the ruler, the ribbon whose ends the child drags below",
                   3: "the two-end drag screen: the ruler and the ribbon whose ends the child drags",
                   2: "the staggered longest-ribbon screen: the ruler above a column of ribbons at different marks",
                   4: "the staggered named-length screen: the ruler above a column of ribbons at different marks",
                   5: "the staggered difference screen: the ruler above two ribbons at different marks, three number buttons below"}
    shift_sources = {1: "a ruler of 5, 10 or 20 units and the lengths asked", 3: "a ruler of 10 or 20 units and the lengths asked",
                     2: "a ruler of 6 to 15 units, the lengths the ribbons are drawn from and how many",
                     4: "a ruler of 6 to 15 units, the lengths asked (the other ribbons take others of them) and how many ribbons",
                     5: "a ruler of 7 to 15 units and the differences asked"}
    for variant in range(1, 6):
        counting.write_template(SHIFT_TEMPLATES / f"NumberLengthShift{variant}.template.json",
                                f"// The shiftable-length work {variant}, written for this app: {shift_heads[variant]}, on a world-space canvas "
                                "(100 pixels a unit).\n// Written by scripts/counting-works/length-works.py.\n",
                                shift_drag_screen(variant) if variant in (1, 3) else choice_screen(variant, shiftable=True))
        save(ROOT / "Resources" / f"{shift_table(variant)}.json", {
            "source": f"written for this project: the tasks of the shiftable-length work {variant} (ids 1-50), by mission {shift_sources[variant]}",
            "m_all": shift_tasks(variant)})
    write_kind_rows(ROWS_FILE, "The length works, fixed and shiftable, as rows. Written by scripts/counting-works/length-works.py.",
                    [KIND, SHIFT_KIND], rows() + shift_rows())
    write_work_rows(WORKS, counting.CATEGORY, FOLDER, FOLDER_TITLE)
    write_work_rows(SHIFT_WORKS, counting.CATEGORY, SHIFT_FOLDER, SHIFT_FOLDER_TITLE)


if __name__ == "__main__":
    main()
