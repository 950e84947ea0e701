#!/usr/bin/env python3
"""Writes the select-alignment works: panels of pictures of one category compared with each other.
wisdom_select_alignment_1 asks whether two panels place the same pictures in the same order (the same
or the different button); wisdom_select_alignment_2 which answer panel places them like the sample;
wisdom_same_sprite_2 which answer panel holds all of the sample's things; wisdom_same_sprite_1 which
thing one panel lacks; wisdom_select_shadow_2 moves picture cards onto the shadows of their shapes; wisdom_same_position_2 puts
cookie cards in the cells of an empty box where the sample has them; wisdom_select_part_1 taps the thing of a
large picture its title names (the pictures and things are the table scripts/sentence-picture-works/parts.py
writes). Their task table, the screens' templates (Resources/Work/Common/SelectAlignment/),
their kinds and rows in Resources/Work/Rows/chie_alignment.json, missions, catalogue rows, menu folder
and title voices (pinned at their numbers in alignment-voices.json). Run again after editing the lists
below; then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/alignment-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/alignment-works.py"
VOICES = HERE / "alignment-voices.json"
FOLDER = "thinking_alignment"
FOLDER_TITLE = "ならびかた"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SelectAlignment"
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel, text, answer = OUTLINE.ref, OUTLINE.panel, OUTLINE.text, OUTLINE.answer

# --- same or different arrangement ------------------------------------------------------------------
SAME_WORK = ("wisdom_select_alignment_1", "ならびかたは\nおなじ？", "ふたつの  えの  ならびかたが  おなじか  ちがうか  こたえよう", 2)
SAME_TITLE = "ならびかたは  <style=em>おなじ</style>かな？"
# Per mission, each task's (pictures, grid columns, grid places): two pictures swap places first, then
# more pictures and empty places among them.
SAME_MISSIONS = [
    [(2, 2, 2)] * 5,
    [(2, 2, 2), (2, 2, 4), (2, 2, 4), (3, 3, 3), (2, 2, 4)],
    [(3, 3, 3)] * 5,
    [(3, 3, 3), (3, 2, 4), (3, 2, 4), (3, 3, 3), (3, 2, 4)],
    [(3, 2, 4)] * 5,
    [(4, 2, 4), (3, 2, 4), (4, 2, 4), (4, 2, 4), (3, 3, 6)],
    [(4, 2, 4), (4, 3, 6), (4, 2, 4), (4, 3, 6), (4, 3, 6)],
    [(4, 3, 6)] * 5,
    [(4, 3, 6), (5, 3, 6), (4, 3, 9), (5, 3, 6), (5, 3, 9)],
    [(5, 3, 6), (5, 3, 9), (5, 3, 9), (6, 3, 9), (5, 3, 9)],
]
# Panel scale by grid columns (entry columns - 1): a wider grid is drawn smaller to stay on its plate.
SAME_SCALES = [1.1, 1.1, 0.85]
PANEL_SPACING = 7.6
CELL_SPACING = 1.8
PLATE = (6.4, 4.8)
ROW_Y = 0.9
CREAM = OUTLINE.CREAM
PICTURE_SCALE = 0.7


def same_task_rows():
    return [{"a": t, "b": n, "c": w, "d": places} for m, tasks in enumerate(SAME_MISSIONS, start=1)
            for t, (n, w, places) in zip(task_ids(m), tasks)]


def cell_source(path):
    """The inactive picture cell: its picture hops and shakes with its panel."""
    return {"name": "CellSource", "active": False, "components": [
        {"type": "WisdomSelectAlignment1SpritePanelSpriteRenderer", "m_spriteRenderer": ref(f"{path}/CellSource/Picture", "SpriteRenderer")},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Picture", "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]}


def same_template():
    source = "Panels/PanelSource"
    controller = {"type": "WisdomSelectAlignment1Controller", "m_spritePanelSource": ref(source, "WisdomSelectAlignment1SpritePanel"),
                  "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton"),
                  "m_spritePanelLayoutSpacing": PANEL_SPACING, "m_spriteLayoutSpacing": CELL_SPACING, "m_scales": SAME_SCALES}
    panel_source = {"name": "PanelSource", "active": False, "components": [
        {"type": "WisdomSelectAlignment1SpritePanel", "m_scaleBase": ref(f"{source}/Scale"),
         "m_spriteRendererSource": ref(f"{source}/Scale/CellSource", "WisdomSelectAlignment1SpritePanelSpriteRenderer")}],
        "children": [panel("Plate", PLATE, CREAM, 1), {"name": "Scale", "children": [cell_source(f"{source}/Scale")]}]}
    return {"name": "WisdomSelectAlignment1", "components": [controller], "children": [
        {"name": "Panels", "position": [0, ROW_Y, 0], "children": [panel_source]},
        {"name": "Answers", "position": [0, -3.1, 0],
         "children": [answer("Same", "SameButton", "おなじ", -2.4), answer("Different", "DifferentButton", "ちがう", 2.4)]}]}


SAME_KIND = {
    "kind": "WisdomSelectAlignment1",
    "comment": "Two panels of the same pictures of one category, placed in the same order or with two of them exchanged; the "
               "child answers with the same or the different button. A wrong answer is a miss.",
    "template": "Work/Common/SelectAlignment/WisdomSelectAlignment1",
    "params": {},
    "tables": {"tasks": "WorkWisdomSelectAlignment1Master"},
    "title": {"values": []},
}


def rows():
    work_id = SAME_WORK[0]
    return [position_row(), part_row(), shadow_row(), missing_row(), *[choice_row(w, name, cases) for w, name, _, _, _, cases in CHOICE_WORKS], {"id": work_id, "name": "WisdomSelectAlignment1Controller", "kind": "WisdomSelectAlignment1", "params": {},
             "tables": {"tasks": f"Master/work_{work_id}"}, "title": title(SAME_TITLE, header_voice(plain(SAME_TITLE)))}]


# --- sample and answer panels ------------------------------------------------------------------------
CHOICE_WORKS = [
    # id, class, menu title, description, level, title cases
    ("wisdom_select_alignment_2", "WisdomSelectAlignment2", "おなじ\nならびかた", "みほんと  おなじ  ならびかたの  えを  えらぼう", 2,
     {"": "みほんと  <style=em>おなじ  ならびかた</style>の  ものを  えらんでね"}),
    ("wisdom_same_sprite_2", "WisdomSameSprite2", "みほんが\nぜんぶ  ある", "みほんの  ものが  ぜんぶ  ある  えを  えらぼう", 2,
     {"living": "みほんの  {category}が\n<style=em>すべて</style>  <style=em>いる</style>ものを  えらんでね",
      "thing": "みほんの  {category}が\n<style=em>すべて</style>  <style=em>ある</style>ものを  えらんでね"}),
]
# Pictures per panel and per row, answer panels and their columns; the sample is the same grid drawn larger.
CHOICE_SPRITES, CHOICE_COLUMN, CHOICE_PANELS, CHOICE_PANEL_COLUMN = 3, 3, 4, 2
CHOICE_PANEL_SPACING = 5.2
CHOICE_CELL_SPACING, SAMPLE_CELL_SPACING = 1.4, 1.75
CHOICE_PICTURE, SAMPLE_PICTURE = 0.6, 0.68
CHOICE_PLATE, SAMPLE_PLATE = (4.6, 2.0), (5.6, 2.4)
SAMPLE_X, CHOICES_X, CHOICE_Y = -6.1, 2.2, -0.1
CORRECT_PLATE = [1.0, 0.9, 0.55, 1]


def choice_cell(path, scale):
    cell = cell_source(path)
    cell["children"][0]["scale"] = [scale, scale, 1]
    return cell


def plate(size, correct_look):
    node = panel("Plate", size, CREAM, 1)
    if correct_look:
        node["components"].append({"type": "CorrectColorSprite", "m_color": CORRECT_PLATE})
    return node


def choice_template(name, checkmark, correct_look):
    source = "Panels/PanelSource"
    controller = {"type": f"{name}Controller", "m_sampleSpritePanel": ref("Sample", "WisdomSelectAlignment2SampleSpritePanel"),
                  "m_spritePanelSource": ref(source, "WisdomSelectAlignment2SpritePanel"), "m_spritePanelCount": CHOICE_PANELS,
                  "m_spritePanelColumn": CHOICE_PANEL_COLUMN, "m_spritePanelLayoutSpacing": CHOICE_PANEL_SPACING,
                  "m_spriteCount": CHOICE_SPRITES, "m_spriteColumn": CHOICE_COLUMN, "m_spriteLayoutSpacing": CHOICE_CELL_SPACING,
                  "m_sampleSpritePanelLayoutSpacing": SAMPLE_CELL_SPACING}
    children = [plate(CHOICE_PLATE, correct_look), choice_cell(source, CHOICE_PICTURE)]
    if checkmark:
        children.append(OUTLINE.checkmark((CHOICE_PLATE[0] / 2 - 0.3, -CHOICE_PLATE[1] / 2 + 0.3), 0.45))
    panel_source = {"name": "PanelSource", "active": False, "components": [
        {"type": "WisdomSelectAlignment2SpritePanel", "m_spriteRendererSource": ref(f"{source}/CellSource", "WisdomSelectAlignment1SpritePanelSpriteRenderer"),
         "m_button": ref(source, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(CHOICE_PLATE)}, {"type": "ButtonEvent"}], "children": children}
    sample = {"name": "Sample", "position": [SAMPLE_X, CHOICE_Y, 0], "components": [
        {"type": "WisdomSelectAlignment2SampleSpritePanel", "m_spriteRendererSource": ref("Sample/CellSource", "WisdomSelectAlignment1SpritePanelSpriteRenderer")}],
        "children": [plate(SAMPLE_PLATE, correct_look), choice_cell("Sample", SAMPLE_PICTURE),
                     {"name": "Label", "position": [0, SAMPLE_PLATE[1] / 2 + 0.55, 0], "components": [text("みほん", 6, (3.0, 0.9), 12)]}]}
    return {"name": name, "components": [controller], "children": [
        sample, {"name": "Panels", "position": [CHOICES_X, CHOICE_Y, 0], "children": [panel_source]}]}


def choice_kind(work_id, name, cases):
    comment = {
        "WisdomSelectAlignment2": "A sample and four answer panels of the same three pictures of one category, every panel in an order of "
                                  "its own; the child taps the one placed like the sample. A wrong tap is a miss.",
        "WisdomSameSprite2": "A sample of three things of one category and four panels of three things; one holds all of the sample's, "
                             "each other lacks one of them and holds another thing of the category. A wrong tap is a miss.",
    }[name]
    title_spec = {"values": ["category"], "cases": list(cases)} if "" not in cases else {"values": []}
    return {"kind": name, "comment": comment, "template": f"Work/Common/SelectAlignment/{name}", "params": {}, "tables": {}, "title": title_spec}


def choice_row(work_id, name, cases):
    def case_title(words):
        head, _, tail = plain(words).partition("{category}")
        if not tail:
            return title(words, header_voice(head))
        return title(words, header_voice(head.strip()), "{category}", header_voice(tail))
    titles = case_title(cases[""]) if "" in cases else {case: case_title(words) for case, words in cases.items()}
    return {"id": work_id, "name": f"{name}Controller", "kind": name, "params": {}, "tables": {}, "title": titles}


# --- missing thing --------------------------------------------------------------------------------------
MISSING_WORK = ("wisdom_same_sprite_1", "なくなった\nものは  どれ", "ふたつの  えを  くらべて  かたほうに  ない  ものを  えらぼう", 2)
MISSING_TITLES = {
    "left": "<style=em>ひだり</style>の  えに  <style=em>あって</style>\n<style=em>みぎ</style>の  えに  <style=em>ない</style>ものを  えらんでね",
    "right": "<style=em>みぎ</style>の  えに  <style=em>あって</style>\n<style=em>ひだり</style>の  えに  <style=em>ない</style>ものを  えらんでね",
}
# Things of the full panel per mission; the other panel shows one fewer.
MISSING_COUNTS = [3, 3, 4, 4, 5, 5, 6, 6, 7, 8]
MISSING_PANEL_SPACING, MISSING_BUTTON_SPACING = 8.6, 1.7
MISSING_PLATE = (8.0, 7.4)
MISSING_PICTURE = 0.62
MISSING_Y = -0.15


def missing_button(path):
    return {"name": "ButtonSource", "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"), "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"),
         "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [1.5, 1.5]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}],
             "children": [{"name": "Picture", "scale": [MISSING_PICTURE, MISSING_PICTURE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]},
            {"name": "Label", "position": [0, -0.9, 0], "components": [text("", 4, (2.0, 0.6), 12), {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]},
            OUTLINE.checkmark((0.55, -0.55), 0.35)]}


def missing_template():
    source = "Panels/PanelSource"
    controller = {"type": "WisdomSameSprite1Controller", "m_spritePanelSource": ref(source, "WisdomSameSprite1SpritePanel"),
                  "m_spritePanelLayoutSpacing": MISSING_PANEL_SPACING, "m_spriteButtonLayoutSpacing": MISSING_BUTTON_SPACING,
                  "m_maxColumnRowData": {"column": 4, "row": 4}}
    panel_source = {"name": "PanelSource", "active": False, "components": [
        {"type": "WisdomSameSprite1SpritePanel", "m_spriteButtonSource": ref(f"{source}/ButtonSource", "SpriteButtonWithCheckmark")}],
        "children": [plate(MISSING_PLATE, True), missing_button(f"{source}/ButtonSource")]}
    return {"name": "WisdomSameSprite1", "components": [controller], "children": [
        {"name": "Panels", "position": [0, MISSING_Y, 0], "children": [panel_source]}]}


MISSING_KIND = {
    "kind": "WisdomSameSprite1",
    "comment": "Two panels of picture buttons of one category, the second lacking one thing; the child taps the thing the second lacks. "
               "The full panel stands on the child's handed side. A wrong tap is a miss.",
    "template": "Work/Common/SelectAlignment/WisdomSameSprite1",
    "params": {},
    "tables": {"tasks": "WorkWisdomSameSprite1Master"},
    "title": {"values": [], "cases": ["left", "right"]},
}


def missing_row():
    work_id = MISSING_WORK[0]
    return {"id": work_id, "name": "WisdomSameSprite1Controller", "kind": "WisdomSameSprite1", "params": {},
            "tables": {"tasks": f"Master/work_{work_id}"},
            "title": {case: title(words, header_voice(plain(words))) for case, words in MISSING_TITLES.items()}}


# --- shadow shape ---------------------------------------------------------------------------------------
SHADOW_WORK = ("wisdom_select_shadow_2", "かげと\nおなじ  かたち", "かげと  おなじ  かたちの  えを  ゆびで  うごかそう", 2)
SHADOW_TITLES = {
    "all": ("かげと  <style=em>おなじかたち</style>の  ものを  <style=em>すべて</style>  うごかしてね", "work_header/244_work_header"),
    "one": ("かげと  <style=em>おなじかたち</style>の  ものを  うごかしてね", "work_header/245_work_header"),
}
# Per mission: (cards, shadows, all of one category).
SHADOW_MISSIONS = [(3, 1, False), (3, 1, True), (4, 1, False), (4, 2, False), (4, 2, True),
                   (5, 2, False), (5, 2, True), (5, 3, False), (6, 3, False), (6, 2, True)]
# Pictures whose outlines look alike (the memory works' look-alike groups) would leave a shadow two right cards.
SHADOW_EXCLUDED = sorted({i for group in script_module(HERE / "memory-curtain-works.py").LOOK_ALIKES for i in group}, key=int)
SHADOW_EXCLUDE_FILE = ROOT / "Resources/TextAsset/wisdom_select_shadow_2_exclude.txt"
SHADOW_SPACING, CARD_SPACING = 3.6, 2.9
SHADOW_Y, CARD_Y = 1.6, -2.5
SHADOW_PICTURE = 0.75
INK_SHADOW = [0.27, 0.27, 0.33, 1]
# The shadow maze's material: the picture's shape in one colour.
SILHOUETTE = "Work/Common/PictureMaze/Silhouette"


def shadow_template():
    shadow = "Shadows/ShadowSource"
    controller = {"type": "WisdomSelectShadow2Controller", "m_spriteShadowSource": ref(shadow, "WisdomSelectShadow2SpriteShadow"),
                  "m_spriteEntitySource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_excludeCommonSpriteIdTextAsset": "TextAsset/wisdom_select_shadow_2_exclude",
                  "m_spriteShadowLayoutSpacing": SHADOW_SPACING, "m_spriteEntityLayoutSpacing": CARD_SPACING}
    shadow_source = {"name": "ShadowSource", "active": False, "components": [
        {"type": "WisdomSelectShadow2SpriteShadow", "m_spriteRenderer": ref(f"{shadow}/Picture", "SpriteRenderer")},
        {"type": "BoxCollider2D", "m_size": [2.6, 2.6]}, {"type": "DropComponent"}],
        "children": [panel("Plate", (3.2, 3.2), CREAM, 1),
                     {"name": "Picture", "scale": [SHADOW_PICTURE, SHADOW_PICTURE, 1], "components": [
                         {"type": "SpriteRenderer", "m_material": SILHOUETTE, "m_color": INK_SHADOW, "m_sortingOrder": 2}]}]}
    card = OUTLINE.card_source()
    card["children"][0]["scale"] = [SHADOW_PICTURE, SHADOW_PICTURE, 1]
    return {"name": "WisdomSelectShadow2", "components": [controller], "children": [
        {"name": "Shadows", "position": [0, SHADOW_Y, 0], "children": [shadow_source]},
        {"name": "Cards", "position": [0, CARD_Y, 0], "children": [card]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


SHADOW_KIND = {
    "kind": "WisdomSelectShadow2",
    "comment": "A row of shadows of pictures and a row of picture cards, some matching no shadow; the child moves every card onto the "
               "shadow of its shape. A wrong drop is a miss and the card goes home.",
    "template": "Work/Common/SelectAlignment/WisdomSelectShadow2",
    "params": {},
    "tables": {"tasks": "WorkWisdomSelectShadow2Master"},
    "title": {"values": [], "cases": ["all", "one"]},
}


def shadow_row():
    work_id = SHADOW_WORK[0]
    return {"id": work_id, "name": "WisdomSelectShadow2Controller", "kind": "WisdomSelectShadow2", "params": {},
            "tables": {"tasks": f"Master/work_{work_id}"},
            "title": {case: title(words, voice + ".ogg") for case, (words, voice) in SHADOW_TITLES.items()}}


# --- same position ----------------------------------------------------------------------------------
POSITION_WORK = ("wisdom_same_position_2", "おなじ\nばしょ", "みほんと  おなじ  ばしょに  クッキーを  おこう", 2)
POSITION_TITLE = ("みほんと  <style=em>おなじ  ばしょ</style>に  <style=em>おなじ  クッキー</style>を  おいてね", "work_header_2/233_work_header_2")
# Per mission: (grid columns, grid rows, cookies).
POSITION_MISSIONS = [(2, 2, 1), (2, 2, 2), (2, 2, 3), (3, 3, 2), (3, 3, 3),
                     (3, 3, 4), (4, 4, 2), (4, 4, 3), (4, 4, 4), (4, 4, 4)]
# Per grid size (4, 9, 16 cells): cell spacing of both boxes, spacing of the card column, cookie scale.
POSITION_CELL_SPACINGS = [1.9, 1.6, 1.3]
POSITION_CARD_SPACINGS = [2.0, 1.8, 1.6]
POSITION_SCALES = [0.55, 0.5, 0.44]
POSITION_CELL = 1.2
POSITION_DROP = 1.0
# In the cookie's own units (2.6 is the whole picture): at the smallest scale it stays 0.9 wide.
POSITION_CARD_COLLIDER = 2.0
POSITION_BOX_X = (-5.6, 1.1)
POSITION_CARD_X = 6.8
POSITION_Y = -0.3
POSITION_BOX_SCALE = 2.4
PICTURES = "Work/WisdomSamePosition"
# Cookies: a shape in a biscuit or a chocolate colour.
COOKIES = [(shape, colour) for colour in ("#d9a066", "#8d5a3b") for shape in ("circle", "star", "heart", "square", "triangle")]
# Trays: 13 rims, each with a light fill of its own colour (two sizes of grid share a colour index).
TRAYS = ["#f4a259", "#5b8e7d", "#e56b6f", "#6d9dc5", "#b388eb", "#f2c14e", "#4f9d69", "#ef8354",
         "#5c7aea", "#d16ba5", "#86bbd8", "#c08552", "#7fb069"]


def same_position_pictures():
    """The cookies and the trays of the same-position work, for the picture manifest."""
    return [{"path": f"{PICTURES}/cookie_{i:02d}", "shape": shape, "color": colour} for i, (shape, colour) in enumerate(COOKIES)] + \
        [{"path": f"{PICTURES}/box_{i:02d}", "shape": "panel", "color": rim, "fill": "#fffaf2", "line": 0.05} for i, rim in enumerate(TRAYS)]


def position_template():
    sample, drop = "Sample/CellSource", "Drop/CellSource"
    controller = {"type": "WisdomSamePosition2Controller", "m_sampleSpritePanelSource": ref(sample, "WisdomSamePosition2SampleSpritePanel"),
                  "m_spritePanelSource": ref(drop, "WisdomSamePosition1SpritePanel"), "m_spriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"),
                  "m_boxSpriteRenderers": [ref("Sample/Box", "SpriteRenderer"), ref("Drop/Box", "SpriteRenderer")],
                  "m_boxSprites": [f"{PICTURES}/box_{i:02d}" for i in range(len(TRAYS))],
                  "m_cookieSprites": [f"{PICTURES}/cookie_{i:02d}" for i in range(len(COOKIES))],
                  "m_spritePanelLayoutSpacings": POSITION_CELL_SPACINGS, "m_spriteCardLayoutSpacings": POSITION_CARD_SPACINGS, "m_scales": POSITION_SCALES}

    def box(name, x, cell):
        return {"name": name, "position": [x, POSITION_Y, 0], "children": [
            {"name": "Box", "scale": [POSITION_BOX_SCALE, POSITION_BOX_SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 0}]},
            cell]}

    sample_cell = {"name": "CellSource", "active": False, "components": [
        {"type": "WisdomSamePosition2SampleSpritePanel", "m_spriteRenderer": ref(f"{sample}/Hop/Picture", "SpriteRenderer")}, {"type": "TweenSpriteCorrect"}],
        "children": [panel("Plate", (POSITION_CELL, POSITION_CELL), CREAM, 1),
                     {"name": "Hop", "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}]}]}]}
    drop_cell = {"name": "CellSource", "active": False, "components": [
        {"type": "WisdomSamePosition1SpritePanel"}, {"type": "BoxCollider2D", "m_size": [POSITION_DROP, POSITION_DROP]}, {"type": "DropComponent"}],
        "children": [panel("Plate", (POSITION_CELL, POSITION_CELL), CREAM, 1)]}
    # The card is drawn at the sample's size; its collider stays inside one cell, as a drop is taken by the
    # first cell it overlaps.
    card = OUTLINE.card_source()
    card["children"][0]["scale"] = [1, 1, 1]
    sprite = card["children"][0]["children"][0]["children"][0]["children"][1]
    next(c for c in sprite["components"] if c["type"] == "BoxCollider2D")["m_size"] = [POSITION_CARD_COLLIDER] * 2
    return {"name": "WisdomSamePosition2", "components": [controller], "children": [
        box("Sample", POSITION_BOX_X[0], sample_cell), box("Drop", POSITION_BOX_X[1], drop_cell),
        {"name": "Cards", "position": [POSITION_CARD_X, POSITION_Y, 0], "children": [card]},
        OUTLINE.checkmark((POSITION_BOX_X[1], POSITION_Y), 0.8),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


POSITION_KIND = {
    "kind": "WisdomSamePosition2",
    "comment": "A sample box with cookies in some cells of a grid of 4, 9 or 16 and an empty box of the same grid; the child drags each "
               "cookie card into the cell matching the sample. A wrong drop is a miss and the card goes home.",
    "template": "Work/Common/SelectAlignment/WisdomSamePosition2",
    "params": {},
    "tables": {"tasks": "WorkWisdomSamePosition1Master"},
    "title": {"values": []},
}


def position_row():
    work_id = POSITION_WORK[0]
    words, voice = POSITION_TITLE
    return {"id": work_id, "name": "WisdomSamePosition2Controller", "kind": "WisdomSamePosition2", "params": {},
            "tables": {"tasks": f"Master/work_{work_id}"}, "title": title(words, voice + ".ogg")}


# --- find the part ----------------------------------------------------------------------------------
PART_WORK = ("wisdom_select_part_1", "えの  なかの\nものを  さがそう", "おおきな  えの  なかから  なまえを  いわれた  ものを  みつけよう", 1)
PART_TITLES = {"which": ("{name}は  <style=em>どれかな？</style>", "work_header_2/242_work_header_2"),
               "where": ("{name}は  <style=em>どこかな？</style>", "work_header_2/185_work_header_2")}
# The pattern table the sentence-picture works write (scripts/sentence-picture-works/parts.py): its
# pictures (1024 by 640 pixels, 100 to a unit) and each thing's box in them.
PART_PATTERNS = "work_wisdom_select_part_1_pattern"
PART_PICTURE = (10.24, 6.4)
PART_BOARD_SCALE, PART_BOARD_Y = 1.2, -0.35
PART_CIRCLE_OFFSET = 0.3


def part_template():
    parent = "Board/SpriteParent"
    controller = {"type": "WisdomSelectPart1Controller", "m_spriteParent": ref(parent), "m_spriteRenderer": ref(f"{parent}/Picture", "SpriteRenderer"),
                  "m_correctButton": ref(f"{parent}/Correct", "ButtonEvent"), "m_correctBoxCollider2D": ref(f"{parent}/Correct", "BoxCollider2D"),
                  "m_incorrectButton": ref(parent, "ButtonEvent"),
                  "m_circleLineRenderers": [ref(f"{parent}/Circles/Outer", "CircleLineRenderer"), ref(f"{parent}/Circles/Inner", "CircleLineRenderer")],
                  "m_tweenScaleOneShot2": ref(f"{parent}/Circles", "TweenScaleOneShot0To1"), "m_circleSizeOffset": PART_CIRCLE_OFFSET}

    def circle(name, colour, width, order):
        return {"name": name, "components": [
            {"type": "LineRenderer", "m_startColor": colour, "m_endColor": colour, "m_sortingOrder": order},
            {"type": "CircleLineRenderer", "m_lineRenderer": ref(f"{parent}/Circles/{name}", "LineRenderer"), "m_radius": 1, "m_lineWidth": width}]}

    # The part's button stands in front of the one over the whole picture, so a tap on it is never a miss.
    sprite_parent = {"name": "SpriteParent", "components": [{"type": "BoxCollider2D", "m_size": list(PART_PICTURE)}, {"type": "ButtonEvent"}],
                     "children": [
                         {"name": "Picture", "scale": [2, 2, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]},
                         {"name": "Correct", "position": [0, 0, -0.5], "components": [{"type": "BoxCollider2D", "m_size": [1.5, 1.5]}, {"type": "ButtonEvent"}]},
                         {"name": "Circles", "scale": [0, 0, 1], "components": [{"type": "TweenScaleOneShot0To1"}],
                          "children": [circle("Outer", [1, 1, 1, 0.9], 0.22, 40), circle("Inner", [0.9, 0.16, 0.16, 1], 0.12, 41)]},
                         {"name": "Corners", "children": [{"name": f"Corner{i + 1}", "position": [x * (PART_PICTURE[0] / 2 - 0.3), y * (PART_PICTURE[1] / 2 - 0.3), 0]}
                                                          for i, (x, y) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]}]}
    return {"name": "WisdomSelectPart1", "components": [controller], "children": [
        {"name": "Board", "position": [0, PART_BOARD_Y, 0], "scale": [PART_BOARD_SCALE, PART_BOARD_SCALE, 1], "children": [sprite_parent]}]}


PART_KIND = {
    "kind": "WisdomSelectPart1",
    "comment": "One large picture; the title names a thing in it and asks which or where it is, and the child taps it. A tap "
               "elsewhere on the picture is a miss; red circles pop onto the thing after the right tap.",
    "template": "Work/Common/SelectAlignment/WisdomSelectPart1",
    "params": {},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkWisdomSelectPart1PatternMaster: the pictures, the things' names and boxes"},
    "title": {"values": ["name"], "cases": list(PART_TITLES)},
}


def part_row():
    work_id = PART_WORK[0]
    return {"id": work_id, "name": "WisdomSelectPart1Controller", "kind": "WisdomSelectPart1", "params": {},
            "tables": {"tasks": f"Master/work_{work_id}_task", "patterns": f"Master/{PART_PATTERNS}"},
            "title": {case: title(words, "{name}", voice + ".ogg") for case, (words, voice) in PART_TITLES.items()}}


def part_task_rows():
    # Every task draws from every thing: a work scene asks each once before any twice.
    ids = [r["a"] for r in load(MASTER / f"{PART_PATTERNS}.json")["m_all"]]
    if len(ids) < 10:
        raise SystemExit(f"{PART_PATTERNS}: {len(ids)} things; ten missions of five tasks want at least ten")
    return [{"a": t, "b": ids} for t in range(1, 51)]


def main():
    add_voices(load(VOICES), replace=False)
    save(MASTER / f"work_{PART_WORK[0]}_task.json", {"source": SOURCE + f": the tasks of {PART_WORK[0]} (ids 1-50): the things each may ask",
                                                    "m_all": part_task_rows()})
    write_template(TEMPLATES / "WisdomSelectPart1.template.json", "// The find-the-part screen in world units: the large picture, over it the "
                   "button of the part in front of the one over the whole picture, and the red circles that pop onto the part.\n"
                   "// Written by scripts/thinking-works/alignment-works.py.\n", part_template())
    save(MASTER / f"work_{SAME_WORK[0]}.json", {"source": SOURCE + f": the tasks of {SAME_WORK[0]} (ids 1-50): pictures, grid columns "
                                                "and grid places", "m_all": same_task_rows()})
    write_template(TEMPLATES / "WisdomSelectAlignment1.template.json", "// The same-or-different arrangement screen in world units: the "
                   "two panels copied from the hidden PanelSource, the same and the different button below.\n"
                   "// Written by scripts/thinking-works/alignment-works.py.\n", same_template())
    save(MASTER / f"work_{MISSING_WORK[0]}.json", {"source": SOURCE + f": the tasks of {MISSING_WORK[0]} (ids 1-50): things of the full panel",
                                                   "m_all": [{"a": t, "b": n} for m, n in enumerate(MISSING_COUNTS, start=1) for t in task_ids(m)]})
    write_template(TEMPLATES / "WisdomSameSprite1.template.json", "// The missing-thing screen in world units: the two panels of picture "
                   "buttons copied from the hidden PanelSource.\n// Written by scripts/thinking-works/alignment-works.py.\n", missing_template())
    save(MASTER / f"work_{SHADOW_WORK[0]}.json", {"source": SOURCE + f": the tasks of {SHADOW_WORK[0]} (ids 1-50): cards, shadows, one category",
                                                  "m_all": [{"a": t, "b": c, "c": k, "d": f} for m, (c, k, f) in enumerate(SHADOW_MISSIONS, start=1)
                                                            for t in task_ids(m)]})
    SHADOW_EXCLUDE_FILE.write_text("".join(f"{i}\n" for i in SHADOW_EXCLUDED), encoding="utf-8")
    write_template(TEMPLATES / "WisdomSelectShadow2.template.json", "// The shadow-shape screen in world units: the shadows copied from the "
                   "hidden ShadowSource above, the cards copied from the hidden CardSource below.\n"
                   "// Written by scripts/thinking-works/alignment-works.py.\n", shadow_template())
    save(MASTER / f"work_{POSITION_WORK[0]}.json", {"source": SOURCE + f": the tasks of {POSITION_WORK[0]} (ids 1-50): grid columns, "
                                                    "grid rows, cookies", "m_all": [{"a": t, "b": w, "c": h, "d": k, "e": ""}
                                                                                   for m, (w, h, k) in enumerate(POSITION_MISSIONS, start=1) for t in task_ids(m)]})
    write_template(TEMPLATES / "WisdomSamePosition2.template.json", "// The same-position screen in world units: the sample box at the left, "
                   "the empty box beside it, each cell copied from its box's hidden CellSource, and the cookie cards at the right.\n"
                   "// Written by scripts/thinking-works/alignment-works.py.\n", position_template())
    for _, name, _, _, _, _ in CHOICE_WORKS:
        write_template(TEMPLATES / f"{name}.template.json", "// A sample-and-panels screen in world units: the sample at the left, the "
                       "answer panels copied from the hidden PanelSource at the right.\n// Written by scripts/thinking-works/alignment-works.py.\n",
                       choice_template(name, name == "WisdomSelectAlignment2", name == "WisdomSameSprite2"))
    write_kind_rows("chie_alignment.json", "The select-alignment works: panels of pictures of one category compared.\n"
                    "Written by scripts/thinking-works/alignment-works.py.", [SAME_KIND, MISSING_KIND, SHADOW_KIND, POSITION_KIND, PART_KIND, *[choice_kind(w, name, cases) for w, name, _, _, _, cases in CHOICE_WORKS]], rows())
    works = [(w, w, None, t, d, None, level) for w, t, d, level in [SAME_WORK]]
    works += [(w, w, None, t, d, None, level) for w, _, t, d, level, _ in CHOICE_WORKS]
    works.append((SHADOW_WORK[0], SHADOW_WORK[0], None, *SHADOW_WORK[1:3], None, SHADOW_WORK[3]))
    works.append((POSITION_WORK[0], POSITION_WORK[0], None, *POSITION_WORK[1:3], None, POSITION_WORK[3]))
    works.append((PART_WORK[0], PART_WORK[0], None, *PART_WORK[1:3], None, PART_WORK[3]))
    works.insert(2, (MISSING_WORK[0], MISSING_WORK[0], None, *MISSING_WORK[1:3], None, MISSING_WORK[3]))
    write_work_rows(works, CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
