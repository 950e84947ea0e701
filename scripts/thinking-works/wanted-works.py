#!/usr/bin/env python3
"""Writes the wanted-picture works and their pictures. The pictures (Master/wanted_sprite) are animal faces
with or without something worn, cut into groups of two animals; inside a group the faces of one animal look
alike (their Tag), the hard distractors. Six works draw a group from one picker of the run:
select_wanted_sprite_1 (a sentence about one picture, tap it), and on the cores select_wanted_sprite_2 (tap the
picture equal to the sample), _3 (drag the equal card), _4 (tap the one that differs), _5 (tap the two that are the
same) and _6 (find the place where two rows differ). Writes the picture rows, the task tables, the templates
(Resources/Work/SelectWantedSprite/, each of works 2 to 6 nesting its core), the kinds and rows in
Resources/Work/Rows/chie_wanted.json, missions, catalogue rows, menu folder and the title voices (pinned at their
numbers in wanted-voices.json). make-catalogue.py draws the pictures from pictures().

    scripts/thinking-works/wanted-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, save, spoken, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/wanted-works.py"
VOICES = HERE / "wanted-voices.json"
ROWS_FILE = "chie_wanted.json"
FOLDER = "thinking_wanted"
FOLDER_TITLE = "よく  みて\nさがそう"
CATEGORY = "かたち"

# The first pictures of the table, read by the order maze of the wanted pictures too: a cat and a dog,
# each plain, in a hat and with a ribbon. Their group is the maze's; the works below draw from their own.
FIRST_ROWS = [
    ("cat_hat", "animal", "ぼうしを かぶった ねこ", "ぼうしを かぶった ねこを さがしてね", "hat", ["cat_plain"]),
    ("cat_plain", "animal", "なにも かぶって いない ねこ", "なにも かぶって いない ねこを さがしてね", "plain", ["cat_hat"]),
    ("cat_ribbon", "animal", "リボンを つけた ねこ", "リボンを つけた ねこを さがしてね", "ribbon", ["cat_plain"]),
    ("dog_hat", "animal", "ぼうしを かぶった いぬ", "ぼうしを かぶった いぬを さがしてね", "hat", ["dog_plain"]),
    ("dog_plain", "animal", "なにも つけて いない いぬ", "なにも つけて いない いぬを さがしてね", "plain", ["dog_hat", "dog_ribbon"]),
    ("dog_ribbon", "animal", "リボンを つけた いぬ", "リボンを つけた いぬを さがしてね", "ribbon", []),
]
FIRST_FACES = {"cat": "🐱", "dog": "🐶"}

# The animals: id, name in a sentence, face.
ANIMALS = {
    "rabbit": ("うさぎ", "🐰"), "mouse": ("ねずみ", "🐭"), "bear": ("くま", "🐻"), "koala": ("コアラ", "🐨"),
    "tiger": ("とら", "🐯"), "lion": ("ライオン", "🦁"), "fox": ("きつね", "🦊"), "wolf": ("おおかみ", "🐺"),
    "pig": ("ぶた", "🐷"), "cow": ("うし", "🐮"), "monkey": ("さる", "🐵"), "frog": ("かえる", "🐸"),
    "panda": ("パンダ", "🐼"), "hamster": ("ハムスター", "🐹"), "puppy": ("いぬ", "🐶"), "kitten": ("ねこ", "🐱"),
}
# Two animals a group, alike enough that a quick look mixes them up.
GROUPS = [("rabbit_mouse", "rabbit", "mouse"), ("bear_koala", "bear", "koala"), ("tiger_lion", "tiger", "lion"),
          ("fox_wolf", "fox", "wolf"), ("pig_cow", "pig", "cow"), ("monkey_frog", "monkey", "frog"),
          ("panda_hamster", "panda", "hamster"), ("puppy_kitten", "puppy", "kitten")]
FACE = {"at": [0.5, 0.58], "size": [0.76, 0.76]}
# What a face wears: id, how the sentence says it, the layer drawn over the face (None: nothing).
WEARS = [
    ("plain", "なにも つけて いない", None),
    ("hat", "ぼうしを かぶった", {"emoji": "🎩", "at": [0.5, 0.2], "size": [0.46, 0.32]}),
    ("ribbon", "リボンを つけた", {"emoji": "🎀", "at": [0.8, 0.22], "size": [0.34, 0.28]}),
    ("glasses", "めがねを かけた", {"emoji": "👓", "at": [0.5, 0.57], "size": [0.56, 0.24]}),
]
FIRST_WEARS = {"plain": None, "hat": {"emoji": "🎩", "at": [0.5, 0.3], "size": [0.46, 0.32]},
               "ribbon": {"emoji": "🎀", "at": [0.78, 0.2], "size": [0.36, 0.3]}}
WORK_GROUPS = [g for g, _, _ in GROUPS]


def picture_rows():
    rows = [{"a": i, "b": g, "c": c, "d": d, "e": True, "f": t, "g": x} for i, g, c, d, t, x in FIRST_ROWS]
    for group, *animals in GROUPS:
        for animal in animals:
            name = ANIMALS[animal][0]
            for wear, says, _ in WEARS:
                rows.append({"a": f"{animal}_{wear}", "b": group, "c": f"{says} {name}", "d": f"{says} {name}を さがしてね", "e": True,
                             "f": animal, "g": []})
    for row in rows:
        row["a1"] = f"Sprites/wanted_sprite/{row['a']}.png"
    return rows


def pictures():
    """The layers of every wanted picture by its id, for make-catalogue.py."""
    out = {}
    for i, *_ in FIRST_ROWS:
        animal, wear = i.split("_")
        face = {"emoji": FIRST_FACES[animal], "at": [0.5, 0.62], "size": [0.76, 0.76]}
        out[i] = [face] + ([FIRST_WEARS[wear]] if FIRST_WEARS[wear] else [])
    for _, *animals in GROUPS:
        for animal in animals:
            for wear, _, layer in WEARS:
                out[f"{animal}_{wear}"] = [{"emoji": ANIMALS[animal][1], **FACE}] + ([layer] if layer else [])
    return out


def em(text):
    return f"<style=em>{text}</style>"


def pinned(text):
    """A title whose one voice says all of it, at the number wanted-voices.json pins."""
    return title(text, header_voice(spoken(text)))


SENTENCE_TITLE = f"{em('ぶんしょうを  よんで')}  ただしい  ものを  えらんでね"
TAP_TITLE = f"みほんと  {em('おなじ')}  ものを  えらんでね"
DRAG_TITLE = f"おなじ  ものを  {em('ゆびで  うごかしてね')}"
PAIR_TITLE = f"{em('2 つ')}ある  ものを  えらんでね"

# Per mission: pictures on screen (and for the drag and pair boards the right pictures). A group holds eight
# pictures, so a board of all of them still leaves the spot screen one to change in.
SENTENCE_MISSIONS = [[2], [3], [3], [4], [4], [4, 5], [5], [5, 6], [6], [6]]
TAP_MISSIONS = [[3], [3], [4], [4], [5], [5], [6], [6], [7], [8]]
DRAG_MISSIONS = [([2], [1]), ([3], [1]), ([3], [1]), ([3], [1]), ([3], [1]), ([4], [1]), ([4], [1]), ([4], [1]), ([4], [1]), ([4], [1])]
ODD_MISSIONS = [[3], [4], [4], [5], [5], [6], [6], [7], [8], [8]]
PAIR_MISSIONS = [([3], [2]), ([4], [2]), ([4], [2]), ([5], [2]), ([5], [2]), ([6], [2]), ([6], [2]), ([7], [2]), ([8], [2]), ([8], [2])]
SPOT_MISSIONS = [[3], [3], [4], [4], [4], [5], [5], [6], [6], [6]]


def sentence_tasks():
    return [{"a": t, "b": total, "c": WORK_GROUPS} for m, total in enumerate(SENTENCE_MISSIONS, start=1) for t in task_ids(m)]


def tasks(missions):
    def rows():
        out = []
        for m, counts in enumerate(missions, start=1):
            total, right = counts if isinstance(counts, tuple) else (counts, [])
            out += [{"a": t, "b": total, "c": right, "d": WORK_GROUPS} for t in task_ids(m)]
        return out
    return rows


CORES = {2: ("SelectPatternCore/SelectPattern2Core", "SelectPattern2CoreController"),
         3: ("SelectPatternCore/SelectPattern3Core", "SelectPattern3CoreController"),
         4: ("SelectDifferentSpriteCore/SelectDifferentSpriteCore", "SelectDifferentSpriteCoreController"),
         5: ("SelectSameSpriteCore/SelectSameSpriteCore", "SelectSameSpriteCoreController"),
         6: ("SpotTheDifference/SpotTheDifferenceSpriteCore", "SpotTheDifferenceSpriteCoreController")}


def core_template(n):
    path, controller = CORES[n]
    return {"name": f"SelectWantedSprite{n}", "components": [
        {"type": f"SelectWantedSprite{n}Controller", "m_coreController": {"node": "Core", "component": controller}}],
        "children": [{"template": f"Work/Common/{path}", "name": "Core"}]}


def sentence_template():
    """The sentence over a speaker button, and the model picture button the layout copies (up to 4 by 2)."""
    text = {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 6, "m_color": [0.22, 0.18, 0.27, 1],
            "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [11.5, 1.4],
            "m_enableAutoSizing": True, "m_fontSizeMin": 3, "m_fontSizeMax": 6, "m_sortingOrder": 6}
    return {"name": "SelectWantedSprite1", "components": [
        {"type": "SelectWantedSprite1Controller",
         "m_descriptionText": {"node": "Sentence/Text", "component": "TextMesh"},
         "m_voiceButton": {"node": "Sentence", "component": "ButtonEvent"},
         "m_spriteButtonSource": {"node": "Choices/Choice", "component": "SpriteButtonWithCheckmark"},
         "m_layoutSpacing": [3.2, 2.8], "m_maxColumnRowData": {"column": 4, "row": 2}, "m_correctSpriteButtonScale": 1.8}],
        "children": [
            {"name": "Sentence", "position": [0, 2.95, 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [14.6, 1.7],
                 "m_color": [0.93, 0.97, 1, 1], "m_sortingOrder": 1},
                {"type": "BoxCollider2D", "m_size": [14.6, 1.7]},
                {"type": "ButtonEvent"}],
             "children": [
                 {"name": "Speaker", "position": [-6.3, 0, 0], "scale": [0.7, 0.7, 1],
                  "components": [{"type": "SpriteRenderer", "m_sprite": "work_shell/speaker_on", "m_sortingOrder": 5}]},
                 {"name": "Text", "position": [0.6, 0, 0], "components": [text]}]},
            {"name": "Choices", "position": [0, -1.05, 0], "children": [
                {"name": "Choice", "active": False, "components": [
                    {"type": "SpriteButtonWithCheckmark", "m_spriteButton": {"node": "Choices/Choice", "component": "SpriteButton"},
                     "m_scaleBase": {"node": "Choices/Choice/ScaleBase"}},
                    {"type": "SpriteButton", "m_spriteRenderer": {"node": "Choices/Choice/ScaleBase/Picture", "component": "SpriteRenderer"},
                     "m_button": {"node": "Choices/Choice", "component": "ButtonEvent"}},
                    {"type": "BoxCollider2D", "m_size": [2.8, 2.6]},
                    {"type": "ButtonEvent"},
                    {"type": "TweenSpriteCorrect"},
                    {"type": "TweenScaleOneShot1To0"},
                    {"type": "TweenFadeOutOneShot"}],
                 "children": [
                     {"name": "Plate", "components": [
                         {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2.8, 2.6],
                          "m_color": [0.93, 0.95, 0.98, 1], "m_sortingOrder": 0}]},
                     {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}],
                      "children": [{"name": "Picture", "scale": [0.95, 0.95, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]}]},
                     {"name": "Checkmark", "active": False, "position": [0.95, 0.85, 0], "scale": [0.45, 0.45, 1],
                      "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                                     {"type": "TweenCheckmark"}]}]}]}]}


DRAW = "a group of the wanted pictures new for the run (one picker for every wanted work)"
KINDS = [
    {"kind": "SelectWantedSprite1", "comment": "A sentence about one picture of " + DRAW + ", spoken from its button, over pictures of the group "
                                               "with look-alikes among them; the child taps the one it describes. A wrong tap is a miss.",
     "template": "Work/SelectWantedSprite/SelectWantedSprite1", "tables": {"tasks": "WorkSelectWantedSprite1Master"}, "title": {"values": []}},
    {"kind": "SelectWantedSprite2", "comment": "The pattern tap board: a sample from " + DRAW + " among look-alikes and others of the group; "
                                               "the child taps the equal one.",
     "template": "Work/SelectWantedSprite/SelectWantedSprite2", "tables": {"tasks": "WorkSelectWantedSprite2Master"}, "title": {"values": []}},
    {"kind": "SelectWantedSprite3", "comment": "The pattern drag board: a sample from " + DRAW + " and cards of the group; the child drags "
                                               "the equal card onto the place.",
     "template": "Work/SelectWantedSprite/SelectWantedSprite3", "tables": {"tasks": "WorkSelectWantedSprite2Master"}, "title": {"values": []}},
    {"kind": "SelectWantedSprite4", "comment": "The odd-one board: one picture of " + DRAW + " on every button but one, which shows a "
                                               "look-alike; the board sets its own title.",
     "template": "Work/SelectWantedSprite/SelectWantedSprite4", "tables": {"tasks": "WorkSelectWantedSprite2Master"}},
    {"kind": "SelectWantedSprite5", "comment": "The same-pair board: one picture of " + DRAW + " twice among look-alikes and others; the "
                                               "child taps both copies. The row's title goes to the board.",
     "template": "Work/SelectWantedSprite/SelectWantedSprite5", "tables": {"tasks": "WorkSelectWantedSprite2Master"}, "title": {"values": []}},
    {"kind": "SelectWantedSprite6", "comment": "The spot-the-difference board: pictures of " + DRAW + " in two rows, the right one changed "
                                               "at one place; the board sets its own title.",
     "template": "Work/SelectWantedSprite/SelectWantedSprite6", "tables": {"tasks": "WorkSelectWantedSprite2Master"}},
]

# (n, task rows, title or None, catalogue title, description, level)
WORKS = [
    (1, sentence_tasks, SENTENCE_TITLE, "ぶんしょうを  よんで\nえを  えらぼう", "ぶんしょうに  あう  えを  えらぼう", 2),
    (2, tasks(TAP_MISSIONS), TAP_TITLE, "みほんと  おなじ\nえを  えらぼう", "みほんと  おなじ  えを  よく  みて  えらぼう", 1),
    (3, tasks(DRAG_MISSIONS), DRAG_TITLE, "おなじ  えを\nうごかそう", "みほんと  おなじ  えを  ゆびで  うごかそう", 1),
    (4, tasks(ODD_MISSIONS), None, "ひとつだけ\nちがう  えは  どれ", "ひとつだけ  ちがう  えを  みつけよう", 1),
    (5, tasks(PAIR_MISSIONS), PAIR_TITLE, "おなじ  えを\nふたつ  みつけよう", "ふたつ  ある  えを  みつけよう", 2),
    (6, tasks(SPOT_MISSIONS), None, "ちがう  ところを\nみつけよう", "ひだりと  みぎで  ちがう  ところを  みつけよう", 2),
]


def work_id(n):
    return f"select_wanted_sprite_{n}"


def main():
    add_voices(load(VOICES), replace=False)
    save(ROOT / "Resources/Master/wanted_sprite.json",
         {"source": "written for this project: pictures the child is asked to find, with the words read aloud (scripts/thinking-works/wanted-works.py)",
          "m_all": picture_rows()})
    for n, rows, *_ in WORKS:
        save(ROOT / f"Resources/Master/work_{work_id(n)}.json",
             {"source": SOURCE + f": the tasks of {work_id(n)} (ids 1-50): picture counts" + (", right counts" if n > 1 else "") + ", the groups",
              "m_all": rows()})
    write_template(ROOT / "Resources/Work/SelectWantedSprite/SelectWantedSprite1.template.json",
                   "// The wanted-picture sentence screen, written for this app (work area about 19 by 9 units): the sentence on a\n"
                   "// button that speaks it, over the model picture button copied to the places of a layout.\n"
                   "// Written by scripts/thinking-works/wanted-works.py.\n", sentence_template())
    for n in CORES:
        write_template(ROOT / f"Resources/Work/SelectWantedSprite/SelectWantedSprite{n}.template.json",
                       f"// A wanted-picture task on the board of {CORES[n][0].split('/')[1]}, nested as Core.\n"
                       "// Written by scripts/thinking-works/wanted-works.py.\n", core_template(n))
    rows = []
    for n, _, text, *_ in WORKS:
        row = {"id": work_id(n), "name": f"SelectWantedSprite{n}Controller", "kind": f"SelectWantedSprite{n}",
               "tables": {"tasks": f"Master/work_{work_id(n)}"}}
        if text:
            row["title"] = pinned(text)
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The wanted-picture works: pictures of a group with look-alikes, on their own screen or on the cores.\n"
                    "Written by scripts/thinking-works/wanted-works.py.", KINDS, rows)
    write_work_rows([(work_id(n), work_id(n), None, name, about, None, level) for n, _, _, name, about, level in WORKS],
                    CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
