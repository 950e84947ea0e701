#!/usr/bin/env python3
"""Writes the vanishing-picture and picture-set change memory works: their task rows, the colours of the
catalogue pictures the vanishing picture's colour mode reads (work_common_sprite_color), the picture-set
screen's template with its arrangements for 1 to 10 pictures, the vanishing picture's template, their kinds
and rows in Resources/Work/Rows/chie_memory_change.json, missions, catalogue rows, menu folder and voices.
Run again after editing the lists below. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/memory-change-works.py
"""
import colorsys
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, write_kind_rows, write_template, write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/memory-change-works.py"
SPRITE_WORK = "memory_sprite_1"
PICTURES_WORK = "memory_pictures_1"

# --- the catalogue's colours -------------------------------------------------------------------------------

RED, GREEN, BLUE, YELLOW = 1, 2, 3, 4
# Hue ranges (degrees) of the four simple colours; a picture of weak or dark colour, or between them, has none.
HUES = [(RED, 340, 360), (RED, 0, 15), (YELLOW, 45, 65), (GREEN, 85, 160), (BLUE, 200, 250)]
MIN_SATURATION = 0.5
MIN_VALUE = 0.5


def simple_colour(colour):
    h, s, v = colorsys.rgb_to_hsv(colour["r"], colour["g"], colour["b"])
    if s < MIN_SATURATION or v < MIN_VALUE:
        return None
    degrees = h * 360
    return next((c for c, lo, hi in HUES if lo <= degrees < hi), None)


# Pictures whose main colour is not the colour a child names them by: many colours at once, or a dish.
NOT_ONE_COLOUR = {"にじ", "おすし", "おべんとう", "やきいも", "めだまやき"}


def colour_rows(catalogue):
    """Pictures of people and of the body (outside every category) are named by no colour."""
    return [{"a": p["a"], "b": c} for p in catalogue
            if p["h"] != -1 and p["c"] not in NOT_ONE_COLOUR and (c := simple_colour(p["o"])) is not None]


# --- the vanishing picture ---------------------------------------------------------------------------------

# Per mission: (choice counts, colour or category). Two choices first; the category (pictures that look
# less alike) from mission 2; at most four: two rows of two in place of the picture.
SPRITE_MISSIONS = [
    ([2], True), ([2], False), ([2, 3], True), ([3], False), ([3], True),
    ([3, 4], False), ([4], True), ([4], False), ([3, 4], True), ([4], False),
]
OUT_DELAY = 0.5

SPRITE_KIND = {
    "kind": "MemorySprite1",
    "comment": "One picture to remember; a curtain hides it and pictures of its colour or its category take its place.",
    "template": "Work/MemorySprite1",
    "params": {"memory_voice": {"type": "string"}},
    "tables": {"tasks": "WorkMemorySprite1Master"},
    "title": {"values": ["color", "category"], "cases": ["remember", "color", "category"]},
}


def sprite_rows():
    return [{"a": m * 5 + t + 1, "b": list(counts), "c": colour, "d": OUT_DELAY}
            for m, (counts, colour) in enumerate(SPRITE_MISSIONS) for t in range(5)]


def sprite_row():
    return {"id": f"{SPRITE_WORK}_1", "name": "MemorySprite1Controller", "kind": "MemorySprite1",
            "params": {"memory_voice": "common/032_common.ogg"},
            "tables": {"tasks": "Master/work_memory_sprite_1"},
            "title": {"remember": {"text": "えを  <style=em>おぼえて</style>ね", "voices": [header_voice("えを  おぼえてね", "work_header")]},
                      "color": {"text": "いなくなった  {color}の  ものを  えらんでね",
                                "voices": [header_voice("いなくなった", "work_header"), "{color}",
                                           header_voice("の  ものを  えらんでね", "work_header")]},
                      "category": {"text": "いなくなった  {category|em}を  えらんでね",
                                   "voices": [header_voice("いなくなった", "work_header"), "{category}", "work_header/014_work_header.ogg"]}}}


# --- the picture set -------------------------------------------------------------------------------------

MAX_PICTURES = 10
# Per mission: (set sizes, buttons of a disappear task). A disappear task draws the set and the buttons
# but one from one category, ten pictures at most; an appear task offers its whole set as buttons, which
# stand in one row of six at most.
PICTURES_MISSIONS = [
    ([3], 2), ([3, 4], 3), ([4], 3), ([4, 5], 3), ([5], 3),
    ([5, 6], 4), ([6], 4), ([6, 7], 4), ([7], 4), ([7, 8], 3),
]
MAX_BUTTONS = 6
CATEGORIES = list(range(1, 10))

PICTURES_KIND = {
    "kind": "MemoryPictures",
    "comment": "A row of pictures to memorise; after the curtain one is gone or one more is there, and the child taps it.",
    "template": "Work/MemoryPictures1",
    "tables": {"tasks": "MemoryPicturesTaskMaster"},
    "title": {"values": [], "cases": ["remember", "disappear", "appear"]},
}


def pictures_rows():
    rng = random.Random(38130)
    rows = []
    for m, (sizes, answers) in enumerate(PICTURES_MISSIONS, start=1):
        categories = rng.sample(CATEGORIES, 5)
        for t in range(1, 6):
            disappear = (t + m) % 2 == 1
            size = sizes[(t - 1) % len(sizes)]
            rows.append({"a": PICTURES_WORK, "b": m, "c": t, "d": categories[t - 1], "e": disappear,
                         "f": size if disappear else min(size, MAX_BUTTONS), "g": answers})
    return rows


def pictures_row():
    return {"id": f"{PICTURES_WORK}_1", "name": "MemoryPicturesController", "kind": "MemoryPictures",
            "tables": {"tasks": "Master/memory_pictures_task"},
            "title": {"remember": {"text": "なにが  かいてあるか  おぼえてね", "voices": [header_voice("なにが  かいてあるか  おぼえてね", "work_header")]},
                      "disappear": {"text": "いなくなったのは\u3000どれかな", "voices": [header_voice("いなくなったのは　どれかな", "work_header")]},
                      "appear": {"text": "ふえたのは\u3000どれかな", "voices": [header_voice("ふえたのは　どれかな", "work_header")]}}}


# --- templates -------------------------------------------------------------------------------------------

INK = [0.23, 0.25, 0.29, 1]
PLATE = [0.93, 0.95, 0.98, 1]


def sprite(name, path, order, position=(0, 0, 0), scale=None, color=None, size=None, active=True, extra=()):
    renderer = {"type": "SpriteRenderer", "m_sprite": path, "m_sortingOrder": order}
    if size:
        renderer.update({"m_drawMode": "Sliced", "m_size": list(size)})
    if color:
        renderer["m_color"] = list(color)
    node = {"name": name, "position": list(position), "components": [renderer, *extra]}
    if scale:
        node["scale"] = [scale, scale, 1]
    if not active:
        node["active"] = False
    return node


def label(name, position, width, size, extra=()):
    return {"name": name, "position": list(position), "components": [
        {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": size, "m_color": INK,
         "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
         "m_rectSize": [width, 0.7], "m_enableAutoSizing": True, "m_fontSizeMin": 2, "m_fontSizeMax": size, "m_sortingOrder": 6},
        {"type": "Text_TextRuby"}, *extra]}


def memory_button(path, position):
    return {"name": path.rsplit("/", 1)[-1], "position": list(position), "components": [
        {"type": "BoxCollider2D", "m_size": [4.2, 1.5]}, {"type": "ButtonEvent"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 10, size=(4.2, 1.5), color=[0.99, 0.74, 0.35, 1]),
        {"name": "Text", "components": [
            {"type": "TextMesh", "m_text": "おぼえた", "m_font": "NotoSansCJK-Bold", "m_fontSize": 5, "m_color": [0.23, 0.25, 0.29, 1],
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
             "m_rectSize": [4, 1.2], "m_sortingOrder": 11}]}]}


def picture_button(path, size, picture_y, picture_scale, label_y, label_width, mark_position, mark_scale):
    """The inactive picture button the choice screens copy: plate, picture, its name below and a checkmark."""
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"),
         "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(size)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=size, color=PLATE),
        {"name": "ScaleBase", "position": [0, picture_y, 0], "components": [{"type": "SetLocalScaleComponent"}],
         "children": [sprite("Picture", "common_sprite/id1", 1, scale=picture_scale)]},
        label("Label", (0, label_y, 0), label_width, 4, extra=[{"type": "TweenTextInOut"}]),
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=mark_position, scale=mark_scale, active=False,
               extra=[{"type": "TweenCheckmark"}])]}


def sprite1_template():
    choice = "Choices/Choice"
    choice_node = {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"},
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(choice, "SpriteButton"), "m_scaleBase": ref(f"{choice}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{choice}/Label", "Text_TextRuby"),
         "m_spriteRenderer": ref(f"{choice}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(choice, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [3.6, 3.2]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=(3.6, 3.2), color=PLATE),
        {"name": "ScaleBase", "position": [0, 0.3, 0], "children": [sprite("Picture", "common_sprite/id1", 1, scale=0.85)]},
        label("Label", (0, -1.2, 0), 3.4, 4, extra=[{"type": "TweenTextInOut"}]),
        sprite("Checkmark", "Work/Common/Checkmark/checkmark", 30, position=(1.3, -0.8, 0), scale=0.45, active=False,
               extra=[{"type": "TweenCheckmark"}])]}
    correct = "Correct"
    body = {"name": "MemorySprite1", "components": [{
        "type": "MemorySprite1Controller", "m_correctSprite": ref(correct, "MemorySprite1CorrectSprite"),
        "m_curtainSprite": ref("Curtain", "CurtainSprite"), "m_memoryButton": ref("MemoryButton", "ButtonEvent"),
        "m_spriteButtonBase": ref("Choices"), "m_choiceButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
        "m_layoutSpacing": 3.8, "m_answerIntervalAfterPlayVoice": 0.25, "m_answerIntervalAfterPlayIn": 0.75}], "children": [
        sprite("Stage", "UI/Common/rounded_panel", -1, position=(0, 0.2, 0), size=(8.4, 8.0), color=[1.0, 0.95, 0.8, 1]),
        {"name": correct, "position": [0, 0.6, 0], "components": [
            {"type": "MemorySprite1CorrectSprite", "m_spriteButton": ref(correct, "SpriteButton"),
             "m_spriteRenderer": ref(f"{correct}/Picture", "SpriteRenderer"), "m_fadeDuration": 0.4, "m_scaleDuration": 0.5, "m_inEase": 3},
            {"type": "SpriteButton", "m_text": ref(f"{correct}/Label", "Text_TextRuby"),
             "m_spriteRenderer": ref(f"{correct}/Picture", "SpriteRenderer"), "m_button": ref(correct, "ButtonEvent")},
            {"type": "BoxCollider2D", "m_size": [4.5, 4.5]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
            sprite("Picture", "common_sprite/id1", 2, scale=1.5),
            label("Label", (0, -2.9, 0), 5, 5, extra=[{"type": "TweenTextInOut"}])]},
        {"name": "Choices", "position": [-1.9, -1.7, 0], "active": False, "children": [choice_node]},
        sprite("Curtain", "UI/Common/rounded_panel", 20, position=(0, 10, 0), size=(8.8, 8.4), color=[0.55, 0.35, 0.6, 1], active=False,
               extra=[{"type": "CurtainSprite"}]),
        memory_button("MemoryButton", (6.9, -2.6, 0))]}
    write_template(ROOT / "Resources/Work/MemorySprite1.template.json",
                   "// The vanishing-picture task, written by scripts/thinking-works/memory-change-works.py: the picture to\n"
                   "// remember in the middle with its curtain, the memory button at the right; the choices stand in the\n"
                   "// picture's place in rows of two from the bottom, so nothing leaves a side empty while asking.\n", body)


# A set fits half the band: after the right pick the memorised set comes back beside the changed one.
SET_X = 4.25


def arrangement(count):
    """Slot positions for count pictures: one row up to four, two rows (the upper one fuller) beyond,
    closer together the more a row holds so that a set stays within half the band."""
    rows = [count] if count <= 4 else [count - count // 2, count // 2]
    slot = 2.3 if max(rows) <= 3 else 1.9 if max(rows) == 4 else 1.55
    out = []
    for r, n in enumerate(rows):
        y = 0 if len(rows) == 1 else (0.9 if r == 0 else -0.9)
        out += [((i - (n - 1) / 2) * slot, y) for i in range(n)]
    return out


def slot_scale(count):
    """Few pictures in one row stand larger; two rows keep them apart."""
    return 0.7 if count <= 3 else 0.6 if count == 4 else 0.5


def picture_set(name, position, active):
    groups = []
    for count in range(1, MAX_PICTURES + 1):
        group = f"{name}/Group{count}"
        slots = [sprite(f"Slot{i + 1}", "common_sprite/id1", 2, position=(x, y, 0), scale=slot_scale(count))
                 for i, (x, y) in enumerate(arrangement(count))]
        groups.append({"name": f"Group{count}", "active": False, "components": [
            {"type": "MemoryPicturesSpriteGroup", "spriteRenderers": [ref(f"{group}/Slot{i + 1}", "SpriteRenderer") for i in range(count)]}],
            "children": slots})
    node = {"name": name, "position": list(position), "components": [
        {"type": "MemoryPicturesSpritePictures", "m_spriteGroups": [ref(f"{name}/Group{c}", "MemoryPicturesSpriteGroup") for c in range(1, MAX_PICTURES + 1)]}],
        "children": groups}
    if not active:
        node["active"] = False
    return node


def pictures_template():
    button = "AnswerPhase/AnswerButton"
    body = {"name": "MemoryPictures1", "components": [{
        "type": "MemoryPicturesController", "sourcePictures": ref("SourcePictures", "MemoryPicturesSpritePictures"),
        "destPictures": ref("DestPictures", "MemoryPicturesSpritePictures"), "memoryPhase": ref("MemoryPhase"),
        "memoryButton": ref("MemoryPhase/MemoryButton", "ButtonEvent"), "answerPhase": ref("AnswerPhase"),
        "curtain": ref("CurtainBase/Curtain", "SpriteRenderer"), "answerButtonSource": ref(button, "MemoryPicturesAnswerButton")}], "children": [
        sprite("Band", "UI/Common/rounded_panel", -1, position=(0, 1.375, 0), size=(18.4, 4.4), color=[1.0, 0.95, 0.8, 1]),
        # The set to remember in the middle; the changed one on the right, leaving the left half for the
        # memorised set to come back to (the controller brings it to x -SET_X).
        picture_set("SourcePictures", (0, 1.375, 0), True),
        picture_set("DestPictures", (SET_X, 1.375, 0), False),
        {"name": "MemoryPhase", "children": [memory_button("MemoryPhase/MemoryButton", (0, -2.75, 0))]},
        # The buttons are laid out in a row about their parent.
        {"name": "AnswerPhase", "position": [0, -2.75, 0], "active": False, "children": [
            {"name": "AnswerButton", "active": False, "components": [
                {"type": "MemoryPicturesAnswerButton", "buttonEvent": ref(button, "ButtonEvent"),
                 "spriteRenderer": ref(f"{button}/Picture", "SpriteRenderer")},
                {"type": "BoxCollider2D", "m_size": [2.5, 2.5]}, {"type": "ButtonEvent"}], "children": [
                sprite("Plate", "UI/Common/rounded_panel", 0, size=(2.5, 2.5), color=PLATE),
                sprite("Picture", "common_sprite/id1", 1, scale=0.65)]}]},
        # The curtain moves about the band's height: local y 0 covers it.
        {"name": "CurtainBase", "position": [0, 1.375, 0], "children": [
            sprite("Curtain", "UI/Common/rounded_panel", 20, position=(0, 9, -4), size=(18.8, 4.8), color=[0.55, 0.35, 0.6, 1], active=False)]}]}
    write_template(ROOT / "Resources/Work/MemoryPictures1.template.json",
                   "// The picture-set change task, written by scripts/thinking-works/memory-change-works.py: the set on a band\n"
                   "// at the top (an arrangement for each count of 1 to 10 pictures), the memory button below it, and in the\n"
                   "// answer phase the changed set on the band's right half with a row of answer buttons; the curtain drops\n"
                   "// over the band.\n", body)


# --- the works -----------------------------------------------------------------------------------------------

WORKS = [
    (SPRITE_WORK, f"{SPRITE_WORK}_1", None, "きえた\nえは  どれ", "おぼえた  えが  きえるよ。おなじ  えを  えらぼう", None, 2),
    (PICTURES_WORK, f"{PICTURES_WORK}_1", None, "なにが\nかわったかな", "えの  ならびを  おぼえて、きえた  えや  ふえた  えを  みつけよう", None, 3),
]

ROWS_COMMENT = """The vanishing-picture and picture-set change memory works, each a row of its own screen's kind.
Written by scripts/thinking-works/memory-change-works.py."""


# The screens' header voices at the numbers their screens name; the rows find them by their words.
HEADER_VOICES = {
    "work_header/026_work_header": "なにが  かいてあるか  おぼえてね",
    "work_header/027_work_header": "いなくなったのは　どれかな",
    "work_header/028_work_header": "ふえたのは　どれかな",
    "work_header/133_work_header": "いなくなった",
    "work_header/135_work_header": "の  ものを  えらんでね",
}


def main():
    add_voices(HEADER_VOICES, replace=False)
    catalogue = load(MASTER / "common_sprite.json")["m_all"]
    save(MASTER / "work_common_sprite_color.json",
         {"source": SOURCE + ": the simple colour of each catalogue picture whose own colour is clearly one",
          "m_all": colour_rows(catalogue)})
    save(MASTER / "work_memory_sprite_1.json",
         {"source": SOURCE + ": vanishing picture, two choices first and four at most", "m_all": sprite_rows()})
    save(MASTER / "memory_pictures_task.json",
         {"source": SOURCE + ": picture set, three pictures first and eight at most", "m_all": pictures_rows()})
    sprite1_template()
    pictures_template()
    write_kind_rows("chie_memory_change.json", ROWS_COMMENT, [SPRITE_KIND, PICTURES_KIND], [sprite_row(), pictures_row()])
    # memory-card-works.py places every memory game in its folder.
    write_work_rows(WORKS, "かたち", None, None)


if __name__ == "__main__":
    main()
