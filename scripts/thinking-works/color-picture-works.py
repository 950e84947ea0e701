#!/usr/bin/env python3
"""Writes the colour-to-picture works: one thing drawn in two colours, and the child pairs colours with the
pictures. select_color_picture_1 names a colour and the child taps the picture of it; select_color_picture_2
has a line drawn from each picture to the panel of its colour; select_color_picture_3 shows one picture and
the child taps the button that names its colour; select_color_picture_4 has each colour card dragged onto the
picture of its colour.

The four share the pair and pattern tables: the pairs (Master/work_select_color_picture_1_sprite, rows of
WorkSamplePictureMaze1PatternMaster: the colour pictures of Master/color_sprite, two colours of one thing, the
whole picture shown), the pattern rows (Master/work_select_color_picture_1_pattern: one picture of a pair, its
colour and tint, the other picture as its partner) and the task rows of each work (Master/work_select_color_picture_<n>:
task id to the pattern ids it may draw). Each task of a mission draws from a colour pair of its own, so no
mission shows a pair twice; the first missions keep to the four first colours, later ones bring look-alike
colours side by side. Also writes the templates (Resources/Work/SelectColorPicture<n>), the kinds and rows in
Resources/Work/Rows/chie_color_picture.json, missions, catalogue rows, menu folder and the title voices
(pinned at their numbers in color-picture-voices.json). scripts/generate.py thinking-works runs it.

    scripts/thinking-works/color-picture-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/color-picture-works.py"
VOICES = HERE / "color-picture-voices.json"
ROWS_FILE = "chie_color_picture.json"
FOLDER = "thinking_color_picture"
FOLDER_TITLE = "えと  いろを\nあわせよう"
CATEGORY = "いろ"
SPRITES = "work_select_color_picture_1_sprite"
PATTERNS = "work_select_color_picture_1_pattern"
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel, text, checkmark, INK, CREAM = OUTLINE.ref, OUTLINE.panel, OUTLINE.text, OUTLINE.checkmark, OUTLINE.INK, OUTLINE.CREAM
WINDOW_MATERIAL = "Work/Common/PictureMaze/SamplePictureWindow"

# Colours by their table number, as the colour pictures name them.
COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "orange", 6: "yellow_green", 7: "aqua", 8: "purple", 9: "black",
           10: "pink", 11: "brown", 12: "gray"}
# The things drawn in every colour (Master/color_sprite: color_<colour>_<thing>).
THINGS = ["car", "umbrella", "shirt", "heart", "star"]

# The colour pairs: the four first colours among themselves, then a first colour beside another one, then look-alikes.
FIRST = [(1, 3), (4, 2), (1, 4), (3, 4), (2, 1), (3, 2)]
OTHERS = [(5, 3), (8, 4), (10, 2), (11, 3), (9, 4), (8, 2), (5, 8), (10, 3), (11, 4), (9, 1), (7, 1), (6, 8)]
LOOK_ALIKES = [(1, 10), (3, 7), (2, 6), (4, 5), (9, 12), (11, 5), (8, 10), (7, 2), (1, 5), (6, 4)]
# Per mission: the colour pairs of its five tasks, task by task (five different ones).
MISSIONS = [FIRST[0:5], FIRST[1:6], [FIRST[0], OTHERS[0], FIRST[2], OTHERS[1], FIRST[4]], OTHERS[2:7], OTHERS[7:12],
            [OTHERS[i] for i in (0, 3, 6, 9, 11)], [LOOK_ALIKES[0], OTHERS[1], LOOK_ALIKES[1], OTHERS[4], LOOK_ALIKES[2]],
            LOOK_ALIKES[3:8], LOOK_ALIKES[5:10], [LOOK_ALIKES[i] for i in (0, 2, 4, 6, 8)]]


def em(words):
    return f"<style=em>{words}</style>"


def pairs():
    """Every colour pair a mission names, in order of first use."""
    out = []
    for mission in MISSIONS:
        assert len(mission) == 5 and len(set(mission)) == 5, f"a mission needs five different colour pairs: {mission}"
        out += [p for p in mission if p not in out]
    return out


def colour_rows():
    return {r["a"]: r for r in load(MASTER / "common_sprite_color.json")["m_all"]}


def picture_name(colour, thing):
    return f"color_{COLOURS[colour]}_{thing}"


def tables():
    """(pairs, patterns, tasks): a pair row per colour pair and thing; two pattern rows per pair, each the
    other's partner; per work a task table, a row per task naming the patterns of its colour pair (work n
    takes a mission's pairs in an order turned by n - 1, so the works do not ask the same in step)."""
    pictures = {r["b"] for r in load(MASTER / "color_sprite.json")["m_all"]}
    colours = colour_rows()
    sprite_rows, pattern_rows, by_pair = [], [], {}
    for pair in pairs():
        for thing in THINGS:
            names = [picture_name(c, thing) for c in pair]
            missing = [n for n in names if n not in pictures]
            assert not missing, f"no colour picture {missing}"
            sprite_id = len(sprite_rows) + 1
            # The whole picture: the window starts at its corner and spans it.
            sprite_rows.append({"a": sprite_id, "b": "color", "c": names[0], "d": names[1], "e": 0.0, "f": 0.0, "g": 1.0, "h": 1})
            first = len(pattern_rows) + 1
            for number, colour in enumerate(pair, start=1):
                pattern_id = first + number - 1
                partner = first + (2 - number)
                pattern_rows.append({"a": pattern_id, "b": partner, "c": sprite_id, "d": number, "e": colour, "f": colours[colour]["d"]})
                by_pair.setdefault(pair, []).append(pattern_id)
    task_rows = {n: [{"a": t, "b": by_pair[pair]} for m, mission in enumerate(MISSIONS, start=1)
                     for t, pair in zip(task_ids(m), mission[n - 1:] + mission[:n - 1])] for n, *_ in WORKS}
    return sprite_rows, pattern_rows, task_rows


# --- templates (world units) ---------------------------------------------------------------------------------

PICTURE_PLATE = 4.4
CARD = (3.5, 1.8)
NAME_INK = INK


def picture_node(name, scale, order=2, tween=False):
    """A colour picture: set by the work with its window's material, at the picture's own scale."""
    components = [{"type": "SpriteRenderer", "m_sortingOrder": order}, {"type": "SetSpriteComponent"}, {"type": "SetMaterialComponent"}]
    if tween:
        components.append({"type": "TweenSpriteCorrect"})
    return {"name": name, "scale": [scale, scale, 1], "components": components}


def colour_plate(size, order, sized=False):
    """A plate in the colour of its row (SetColorComponent) with a white inner plate and the colour's name on it;
    sized: the plate gives the size copies are stacked by."""
    inner = (size[0] - 0.5, size[1] - 0.5)
    plate = [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size),
              "m_color": [1, 1, 1, 1], "m_sortingOrder": order}, {"type": "SetColorComponent"}]
    if sized:
        plate.append({"type": "GetSizeComponent"})
    return [{"name": "Plate", "components": plate},
            panel("Inner", inner, [1, 1, 1, 1], order + 1),
            {"name": "Name", "components": [{**text("", 7, inner, order + 2), "m_color": NAME_INK}, {"type": "SetTextComponent"}]}]


def tap_template():
    """Work 1: the two pictures on choice buttons copied from the hidden Choice, side by side."""
    node = {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [PICTURE_PLATE, PICTURE_PLATE]}, {"type": "ButtonEvent"},
        {"type": "TweenSpriteCorrect"}],
        "children": [panel("Plate", (PICTURE_PLATE, PICTURE_PLATE), CREAM, 1), {"name": "ScaleBase", "children": [picture_node("Picture", 1.7)]},
                     checkmark((1.6, -1.6), 0.55)]}
    controller = {"type": "SelectColorPicture1Controller", "m_utils": {"m_materialSource": WINDOW_MATERIAL},
                  "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 5.6}
    return {"name": "SelectColorPicture1", "components": [controller], "children": [
        {"name": "Choices", "position": [0, -0.6, 0], "children": [node]}]}


def line_template():
    """Work 2: the pictures in a column at the left, each with the dot a line starts at; the colour panels at
    the right, each with the dot a line ends at."""
    def sprite_panel(name, y, children, dot):
        return {"name": name, "position": [-4.2 if dot["x"] > 0 else 4.2, y, 0], "components": [
            {"type": "SelectColorPicture2SpritePanel"}, {"type": "TweenSpriteCorrect"}], "children": children + [dot["node"]]}

    def begin():
        return {"x": 1, "node": {"template": "Work/Common/DragConnect/DragConnectDot", "name": "Dot", "position": [2.5, 0, 0],
                                 "scale": [0.6, 0.6, 1]}}

    def end():
        return {"x": -1, "node": {"name": "Dot", "position": [-2.5, 0, 0], "scale": [0.6, 0.6, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "shape/circle_orange", "m_sortingOrder": 31}, {"type": "CircleCollider2D", "m_radius": 0.45},
            {"type": "DragConnectDotEnd"}, {"type": "DragConnectDot"}]}}

    picture = [panel("Plate", (3.4, 3.4), CREAM, 1)]
    names = ["Picture1", "Picture2", "Color1", "Color2"]
    controller = {"type": "SelectColorPicture2Controller", "m_utils": {"m_materialSource": WINDOW_MATERIAL},
                  "m_dragConnectComponent": ref("DragConnect", "DragConnectComponent"),
                  "m_leftSpritePanels": [ref(n, "SelectColorPicture2SpritePanel") for n in names[:2]],
                  "m_rightSpritePanels": [ref(n, "SelectColorPicture2SpritePanel") for n in names[2:]],
                  "m_spritePanels": [ref(n, "SelectColorPicture2SpritePanel") for n in names], "m_dragTutorial": ref("DragTutorial", "DragTutorial")}
    return {"name": "SelectColorPicture2", "components": [controller], "children": [
        {"template": "Work/Common/DragConnect/DragConnect", "name": "DragConnect",
         "overrides": [{"path": "", "component": "DragConnectComponent", "fields": {"m_dragTutorial": ref("DragTutorial", "DragTutorial")}}]},
        sprite_panel("Picture1", 1.6, picture + [picture_node("Picture", 1.25)], begin()),
        sprite_panel("Picture2", -2.2, picture + [picture_node("Picture", 1.25)], begin()),
        sprite_panel("Color1", 1.6, colour_plate((3.8, 2.2), 1), end()),
        sprite_panel("Color2", -2.2, colour_plate((3.8, 2.2), 1), end()),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def name_template():
    """Work 3: the one picture at the left; the colour buttons copied from the hidden Choice, stacked upward from it."""
    size = (4.8, 2.0)
    node = {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": list(size)}, {"type": "ButtonEvent"},
        {"type": "TweenSpriteCorrect"}], "children": colour_plate(size, 1, sized=True) + [checkmark((2.2, -0.7), 0.5)]}
    picture = {"name": "Sample", "position": [-3.6, -0.6, 0], "children": [
        panel("Plate", (5.6, 5.6), CREAM, 1), picture_node("Picture", 2.0, tween=True)]}
    controller = {"type": "SelectColorPicture3Controller", "m_utils": {"m_materialSource": WINDOW_MATERIAL},
                  "m_spriteTransform": ref("Sample/Picture"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")}
    return {"name": "SelectColorPicture3", "components": [controller], "children": [
        picture, {"name": "Choices", "position": [3.6, -1.7, 0], "children": [node]}]}


def card_template():
    """Work 4: the pictures in a column at the left, a drop target over each (copies of the hidden sources);
    the colour cards in a row at the right, copies of the hidden card."""
    picture = {"name": "PictureSource", "active": False, "components": [{"type": "TweenSpriteCorrect"}], "children": [
        panel("Plate", (3.4, 3.4), CREAM, 1), picture_node("Picture", 1.25)]}
    drop = {"name": "DropSource", "active": False, "components": [{"type": "BoxCollider2D", "m_size": [3.4, 3.4]}, {"type": "DropComponent"}]}
    # The shared card drawn big enough for the longest colour name (むらさき, オレンジ).
    w, h = CARD
    card = {"template": "Work/Common/Draggable/DraggableTextCard", "name": "CardSource", "active": False, "overrides": [
        {"path": "Shadow", "component": "SpriteRenderer", "fields": {"m_size": [w, h]}},
        {"path": "Plate", "component": "SpriteRenderer", "fields": {"m_size": [w, h]}},
        {"path": "Plate", "component": "BoxCollider2D", "fields": {"m_size": [w, h]}},
        {"path": "Plate/Border", "component": "SpriteRenderer", "fields": {"m_size": [w - 0.5, h - 0.5]}}],
        "children": [checkmark((w / 2 - 0.2, -h / 2 + 0.2), 0.45)]}
    controller = {"type": "SelectColorPicture4Controller", "m_utils": {"m_materialSource": WINDOW_MATERIAL},
                  "m_spriteTransformSource": ref("Pictures/PictureSource"), "m_dropComponentSource": ref("Drops/DropSource", "DropComponent"),
                  "m_colorCardSource": ref("Cards/CardSource", "DraggableTextCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_colorPanelLayoutSpacing": 3.8, "m_colorCardLayoutSpacing": 3.9}
    return {"name": "SelectColorPicture4", "components": [controller], "children": [
        {"name": "Pictures", "position": [-3.4, -0.4, 0], "children": [picture]},
        {"name": "Drops", "position": [-3.4, -0.4, 0], "children": [drop]},
        {"name": "Cards", "position": [4.0, -0.4, 0], "children": [card]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


TEMPLATES = [
    (1, "the two pictures on choice buttons side by side, copied from the hidden Choice", tap_template),
    (2, "two pictures at the left whose dots start lines, two colour panels at the right whose dots end them", line_template),
    (3, "the one picture at the left, the colour buttons stacked at the right, copied from the hidden Choice", name_template),
    (4, "two pictures in a column with a drop target over each, two colour cards in a row, copied from the hidden sources", card_template),
]


# --- kinds, rows and works -----------------------------------------------------------------------------------

TABLES = {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSelectColorPicture1PatternMaster", "sprites": "WorkSamplePictureMaze1PatternMaster"}

# (n, comment, title values, title, menu title, description, level)
WORKS = [
    (1, "One thing in two colours on two buttons; the title names one colour ({color}: its name in its tint, and its voice) and the "
        "child taps the picture of it. A wrong tap is a miss.", ["color"],
     # The voice says the particle as it sounds after the colour's name.
     lambda: title("{color}は  どちら  かな？", "{color}", header_voice("わ  どちら  かな？")),
     "いわれた  いろの\nえを  えらぼう", "いわれた  いろの  えを  ふたつの  なかから  えらぼう", 1),
    (2, "One thing in two colours at the left, the two colour names on panels of their colour at the right; the child draws a line "
        "from each picture to its colour. A line to the other colour is a miss; the second right line answers.", [],
     lambda: title(f"えに  あう  いろを  {em('せんで  つなげてね')}", header_voice(plain(f"えに  あう  いろを  {em('せんで  つなげてね')}"))),
     "えと  いろを\nせんで  つなごう", "えと  おなじ  いろの  なまえを  せんで  つなごう", 1),
    (3, "One picture of a thing in a colour and two colour buttons; the child taps the one that names its colour, and every tap "
        "says the colour it names. A wrong tap is a miss.", [],
     lambda: title("これは  なにいろ  かな？", header_voice("これは  なにいろ  かな？")),
     "この  えは\nなにいろ", "えの  いろの  なまえを  ふたつの  なかから  えらぼう", 1),
    (4, "One thing in two colours in a column, the two colour names on cards of their colour; the child drags each card onto the "
        "picture of its colour. A wrong drop is a miss and the card goes home; the second right drop answers.", [],
     lambda: title(f"えに  あう  いろを  {em('ゆびで  うごかしてね')}", header_voice(plain(f"えに  あう  いろを  {em('ゆびで  うごかしてね')}"))),
     "いろの  カードを\nうごかそう", "いろの  なまえの  カードを  おなじ  いろの  えに  うごかそう", 2),
]


def kinds():
    return [{"kind": f"SelectColorPicture{n}", "comment": comment, "template": f"Work/SelectColorPicture{n}", "tables": TABLES,
             "title": {"values": values}} for n, comment, values, *_ in WORKS]


def rows():
    return [{"id": f"select_color_picture_{n}", "name": f"SelectColorPicture{n}Controller", "kind": f"SelectColorPicture{n}",
             "tables": {"tasks": f"Master/work_select_color_picture_{n}", "patterns": f"Master/{PATTERNS}", "sprites": f"Master/{SPRITES}"},
             "title": make_title()} for n, _, _, make_title, *_ in WORKS]


def main():
    add_voices(load(VOICES))
    sprite_rows, pattern_rows, task_rows = tables()
    save(MASTER / f"{SPRITES}.json", {"source": SOURCE + ": one thing in two colours, the whole picture shown", "m_all": sprite_rows})
    save(MASTER / f"{PATTERNS}.json", {"source": SOURCE + ": one picture of a pair, its colour and tint, and its partner (the pair's other picture)",
                                       "m_all": pattern_rows})
    for n, rows_of_work in task_rows.items():
        save(MASTER / f"work_select_color_picture_{n}.json",
             {"source": SOURCE + f": the tasks of select_color_picture_{n} (ids 1-50), each the patterns of one colour pair", "m_all": rows_of_work})
    for n, what, body in TEMPLATES:
        write_template(ROOT / f"Resources/Work/SelectColorPicture{n}.template.json",
                       f"// A colour-to-picture task in world units: {what}.\n"
                       "// Written by scripts/thinking-works/color-picture-works.py.\n", body())
    write_kind_rows(ROWS_FILE, "The colour-to-picture works: one thing drawn in two colours, colours paired with pictures.\n"
                    "Written by scripts/thinking-works/color-picture-works.py.", kinds(), rows())
    write_work_rows([(f"select_color_picture_{n}", f"select_color_picture_{n}", None, name, description, None, level)
                     for n, _, _, _, name, description, level in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
