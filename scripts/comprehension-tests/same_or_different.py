"""The same-or-different picture tests (a pattern, an object, a shadow): the templates, catalogue, folder,
title-voice and level rows their families share (Resources/ComprehensionTest/Rows/<family>.json: a kind per
level screen, a row per level with its title). No generator of its own: each family's module calls
write_family with its Family record."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save, spoken  # noqa: E402
from comprehension_templates import FONT, INK, answer_marks, ref, text_mesh  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import test_titles  # noqa: E402
import comprehension_templates as templates  # noqa: E402

QUESTIONS = 5
LEVELS = (1, 2, 3, 4, 5)
# The answer buttons of levels 1 and 4, in answer order (0 same, 1 different).
SAME_DIFFERENT = ("おなじ", "ちがう")
# The largest layout a level's four or three pictures are drawn on.
MAX_LAYOUT = {"column": 3, "row": 2}
PICTURE_SCALE = 2.0
# A shadow family's pictures start in this colour (the picture drawn dark in its own shape) and are tweened
# back to white, their own colours, after the answer.
SHADOW = [0.06, 0.06, 0.1, 1]


@dataclass
class Family:
    """id: the family's id (its levels are <id>_<n>); prefix: its template names' start; script: its generator;
    source: the drawer's source; levels: its level table's path; titles: {level: (text, header voice number)};
    folder: the folder's name. patterns: its pattern table's path, where it has one; shadow: pictures drawn
    as shadows and revealed after the answer; layout_scale: the pictures' scale on level 4's layout (smaller
    for pictures that fill more of their sprite)."""
    id: str
    prefix: str
    script: str
    source: str
    levels: Path
    titles: dict
    folder: str
    patterns: Path = None
    shadow: bool = False
    layout_scale: float = 0.6


# The screen class of each level, its kind's name (after the family's id) and what it asks; one drawer class
# and one cell class for every family; the level's template keeps the family's own name.
SCREENS = {1: ("SameOrDifferentAnswerButtonsController", "pair", "two pictures; tap same or different"),
           2: ("SameOrDifferentPictureButtonsController", "sample", "a sample over pictures; tap the one like it"),
           3: ("SameOrDifferentPictureButtonsController", "odd_one", "three pictures; tap the one that differs"),
           4: ("SameOrDifferentAnswerButtonsController", "layout", "pictures on a layout; tap whether all are the same"),
           5: ("SameOrDifferentGroupButtonsController", "group", "two groups of three; tap the one of one kind")}
# The switches a screen class reads from its row (bools, off unless a level turns them on): {class: {name: {level: on}}}.
PARAMS = {"SameOrDifferentAnswerButtonsController": {"on_layout": {4: True}},
          "SameOrDifferentPictureButtonsController": {"with_sample": {2: True}}}
CREATOR = "SameOrDifferentSetupDataCreator"
CELL = "SameOrDifferentResultCell"


def level_id(family, level):
    return f"{family.id}_{level}"


# --- templates -------------------------------------------------------------------------------------------

def picture(name, position=(0, 0, 0), scale=PICTURE_SCALE, active=True, sorting=5):
    return {"name": name, "active": active, "position": list(position), "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": sorting}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}


def answer_button(name, label, x):
    w, h = 4.2, 1.7
    return {"name": name, "position": [x, 0, 0],
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 10},
                           {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
            "children": [{"name": "Text", "components": [dict(text_mesh(7.0, [w - 0.3, h - 0.2], 12), m_text=label)]}]
            + answer_marks(w / 2 - 0.2, h / 2 - 0.2, 14)}


def picture_button(size):
    w, h = size
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 8},
                           {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
            "children": [picture("Picture", scale=PICTURE_SCALE * 0.75, sorting=10)] + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


def group_button(size, spacing):
    w, h = size
    return {"name": "Group", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "MultipleSpriteChoiceButton", "m_spriteRendererSource": ref("Choices/Group/Picture", "SpriteRenderer"), "m_layoutSpacing": spacing},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 8},
                           {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}],
            "children": [picture("Picture", scale=PICTURE_SCALE * 0.9, active=False, sorting=10)] + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


def creator(family, level):
    fields = {"type": CREATOR, "m_source": family.source, "m_masterTable": f"Master/{family.levels.stem}",
              "m_maxColumnRowData": dict(MAX_LAYOUT)}
    if family.patterns:
        fields["m_patternMasterTable"] = f"Master/{family.patterns.stem}"
    return {"name": "SetupDataCreator", "components": [fields]}


def shadowed(node):
    """Every picture of a question template drawn as a shadow, with the colour marker the reveal tweens."""
    types = [c["type"] for c in node.get("components", [])]
    if "SetSpriteComponent" in types and "SpriteRenderer" in types:
        node = dict(node, components=[dict(c, m_color=SHADOW) if c["type"] == "SpriteRenderer" else c for c in node["components"]]
                    + [{"type": "SetColorComponent"}])
    if "children" in node:
        node = dict(node, children=[shadowed(child) for child in node["children"]])
    return node


def controller_template(family, level):
    name = f"{family.prefix}Controller{level}"
    fields = {"type": SCREENS[level][0], "m_setupDataCreator": ref("SetupDataCreator", CREATOR)}
    children = [creator(family, level)]
    if level in (1, 4):
        spacing = 8.5 if level == 1 else 3.0
        fields.update({"m_spriteRendererSource": ref("Pictures/Picture", "SpriteRenderer"),
                       "m_choiceButtons": [ref("Answers/Same", "ChoiceButtonComponent"), ref("Answers/Different", "ChoiceButtonComponent")],
                       "m_layoutSpacing": spacing})
        scale = PICTURE_SCALE if level == 1 else PICTURE_SCALE * family.layout_scale
        children += [{"name": "Pictures", "position": [0, 0.6 if level == 1 else 0.9, 0], "children": [picture("Picture", scale=scale, active=False)]},
                     {"name": "Answers", "position": [0, -3.6, 0],
                      "children": [answer_button("Same", SAME_DIFFERENT[0], -2.6), answer_button("Different", SAME_DIFFERENT[1], 2.6)]}]
    elif level in (2, 3):
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 5.6})
        if level == 2:
            fields["m_sampleSpriteRenderer"] = ref("Sample/Picture", "SpriteRenderer")
            children.append({"name": "Sample", "position": [0, 1.2, 0], "children": [
                {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [4.0, 3.4],
                                                  "m_color": [0.86, 0.97, 1, 1], "m_sortingOrder": 2}]},
                {"name": "Label", "position": [-2.9, 1.2, 0], "components": [dict(text_mesh(4.0, [1.8, 0.8], 12), m_text="みほん")]},
                picture("Picture", scale=PICTURE_SCALE * 1.3)]})
        children.append({"name": "Choices", "position": [0, -2.6 if level == 2 else -0.6, 0], "children": [picture_button([5.0, 4.2])]})
    else:
        fields.update({"m_choiceButtonSource": ref("Choices/Group", "MultipleSpriteChoiceButton"), "m_layoutSpacing": 8.5})
        children.append({"name": "Choices", "position": [0, -0.6, 0], "children": [group_button([7.6, 6.0], 2.4)]})
    if family.shadow:
        children = [shadowed(child) for child in children]
    return {"name": name, "components": [fields], "children": children}


def image(name, x, y, size=100):
    return {"name": name, "components": [{"type": "RectTransform", "m_anchoredPosition": [x, y], "m_sizeDelta": [size, size]},
                                         {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}, {"type": "SetSpriteComponent"}]}


def choice_text():
    return {"name": "Choice", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -95], "m_sizeDelta": [200, 60]},
                                              {"type": "Text", "m_fontSize": 40, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                               "m_font": FONT}]}


def cell_template(family, level):
    name = f"{family.prefix}ResultCell{level}"
    cell = {"type": CELL, "m_level": level}
    if level == 1:
        children = [image("Picture1", -55, 20), image("Picture2", 55, 20), choice_text()]
        cell.update({"m_spriteImages": [ref("Picture1", "Image"), ref("Picture2", "Image")], "m_choiceText": ref("Choice")})
    elif level == 2:
        children = [image("Sample", 0, 40, 95), image("Chosen", 0, -75, 95)]
        if family.shadow:
            children[0]["components"][1]["m_color"] = SHADOW
        cell.update({"m_shadowImage": ref("Sample", "Image"), "m_spriteImage": ref("Chosen", "Image")})
    elif level == 3:
        children = [{"name": "Cursor", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 0], "m_sizeDelta": [84, 100]},
                                                      {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.75, 0.3, 0, 1],
                                                       "m_raycastTarget": False}]}]
        children += [image(f"Picture{i + 1}", x, 0, 70) for i, x in enumerate((-75, 0, 75))]
        cell.update({"m_spriteImages": [ref(f"Picture{i + 1}", "Image") for i in range(3)], "m_choiceCursor": ref("Cursor", "Image")})
    elif level == 4:
        children = [image(f"Picture{i + 1}", x, y, 80) for i, (x, y) in enumerate(((-45, 65), (45, 65), (-45, -20), (45, -20)))] + [choice_text()]
        cell.update({"m_spriteImages": [ref(f"Picture{i + 1}", "Image") for i in range(4)], "m_choiceText": ref("Choice")})
    else:
        children = [image(f"Picture{i + 1}", x, y, 85) for i, (x, y) in enumerate(((-50, 40), (50, 40), (0, -60)))]
        cell.update({"m_spriteImages": [ref(f"Picture{i + 1}", "Image") for i in range(3)]})
    return templates.result_cell(name, cell, children)


# --- rows ------------------------------------------------------------------------------------------------

def catalogue_row(family, level):
    return templates.catalogue_row(level_id(family, level), family.id, "chie", f"{family.prefix}Controller{level}", f"{family.prefix}ResultCell{level}",
                                   QUESTIONS, f"レベル {level}")


def folder_row(family):
    return templates.folder_row(family.id, family.folder, [level_id(family, n) for n in LEVELS], "chie")


def level_kind(family, level):
    screen, name, says = SCREENS[level]
    params = {"reveal": {"type": "bool", "default": False}}
    params.update({param: {"type": "bool", "default": False} for param in PARAMS.get(screen, {})})
    return {"kind": f"{family.id}_{name}", "comment": says, "template": f"ComprehensionTest/Controller/{family.prefix}Controller{level}",
            "cellClass": CELL, "cellTemplate": f"ComprehensionTest/ResultCell/{family.prefix}ResultCell{level}", "params": params}


def level_row(family, level):
    screen, name, _ = SCREENS[level]
    params = {param: True for param, on in PARAMS.get(screen, {}).items() if on.get(level)}
    if family.shadow:
        params["reveal"] = True
    row = {"id": level_id(family, level), "name": f"{family.prefix}Controller{level}", "cell": f"{family.prefix}ResultCell{level}",
           "questions": QUESTIONS, "kind": f"{family.id}_{name}"}
    if params:
        row["params"] = params
    row["title"] = test_titles.row_title(*family.titles[level])
    return row


def write_tables(family, pattern_rows, patterns_about, levels_about):
    """A family's pattern table and its level table, every level drawing from every pattern."""
    if len(pattern_rows) < QUESTIONS:
        raise SystemExit(f"{family.patterns.name}: fewer patterns than a level has questions")
    note = f"written for this project by scripts/comprehension-tests/{family.script}: "
    save(family.patterns, {"source": note + patterns_about, "m_all": pattern_rows})
    ids = [str(r["a"]) for r in pattern_rows]
    save(family.levels, {"source": note + levels_about, "m_all": [{"a": level_id(family, n), "b": ids} for n in LEVELS]})


def write_family(family):
    """A family's catalogue and folder rows, title voices, templates and level rows."""
    head = f"// Written by scripts/comprehension-tests/{family.script}; edit the script, not this file.\n"
    work_rows.add_voices({test_titles.header_voice_path(number)[:-len(".ogg")]: spoken(text) for text, number in family.titles.values()}, replace=False)
    files = [(f"{folder}/{family.prefix}{folder}{level}", make(family, level))
             for level in LEVELS for folder, make in (("Controller", controller_template), ("ResultCell", cell_template))]
    templates.write_family(head, [catalogue_row(family, n) for n in LEVELS], [folder_row(family)], files, [level_kind(family, n) for n in LEVELS],
                           [level_row(family, n) for n in LEVELS], f"{family.id}.json", f"The {family.id} levels: a kind per screen, a row per level.")
