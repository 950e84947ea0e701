#!/usr/bin/env python3
"""Writes the word sort puzzles: a word's kana on shuffled cards, dragged into one place per kana until the places
spell the word; its picture then fades in and the word is read. wisdom_sort_puzzle_1 builds the name of a catalogue
picture, in hiragana (task ids 1 to 25) or in katakana (51 to 75), the title naming only its category;
wisdom_sort_puzzle_2 builds a verb of the verb table (task ids 151 to 200). Both are rows of one kind and share
one task table and one word table. shape_sort_puzzle_1: three shape labels over the pictures of those shapes on
cards, one neighbouring pair exchanged, slid until each picture stands under its shape (its own task table and
template, Resources/Work/Common/ShapeSortPuzzle/). Also the screen's template (Resources/Work/Common/WisdomSortPuzzle/), the kind
and rows in Resources/Work/Rows/chie_sort_puzzle.json, missions, catalogue rows, the menu folder and the title
voices (the header voices pinned at their numbers in sort-puzzle-voices.json). Run again after editing the lists
below; then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py` (scripts/generate.py
thinking-works runs them so).

    scripts/thinking-works/sort-puzzle-works.py
"""
import itertools
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, save, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402
from work_rows import ref  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/sort-puzzle-works.py"
VOICES = HERE / "sort-puzzle-voices.json"
TEMPLATES = ROOT / "Resources/Work/Common/WisdomSortPuzzle"
TEMPLATE = "Work/Common/WisdomSortPuzzle/WisdomSortPuzzle"
TASKS = "Master/work_wisdom_sort_puzzle_1"
PATTERNS = "Master/work_wisdom_sort_puzzle_1_pattern"
CATEGORY = "かたち"
FOLDER = "thinking_word_sort"
FOLDER_TITLE = "もじを  ならべよう"
PICTURE_WORK = "wisdom_sort_puzzle_1"
VERB_WORK = "wisdom_sort_puzzle_2"
WORKS = [
    (PICTURE_WORK, PICTURE_WORK, None, "もじを  ならべて\nなまえを  つくろう", "ばらばらの  もじを  ならべかえて  なかまの  なまえを  つくろう",
     None, 1),
    (VERB_WORK, VERB_WORK, None, "もじを  ならべて\nうごきの  ことば", "ばらばらの  ひらがなを  ならべかえて  うごきの  ことばを  つくろう",
     None, 2),
]

# What the title voices say, pinned at their numbers (sort-puzzle-voices.json). The name's ending is said by
# the voice another title already has for the same words.
HIRAGANA_PROMPT = "ひらがなを  ならべかえて"
KATAKANA_PROMPT = "カタカナを  ならべかえて"
NAME_END = "の  なまえを  つくってね"
VERB_WORDS = "ひらがなを  ならべかえて  うごきの  ことばを  つくってね"

# Per mission the words its five tasks draw from, each at most once a mission. A word needs another order
# than its own; small kana stay out, since a card of one small kana reads as its large one.
HIRAGANA_MISSIONS = [
    ["いぬ", "ねこ", "とら", "さる", "くま", "うま", "ぶた"],
    ["うさぎ", "きりん", "ひつじ", "りんご", "みかん", "いちご", "すいか"],
    ["さかな", "くじら", "いるか", "たまご", "きのこ", "かばん", "めがね"],
    ["にわとり", "ひまわり", "にんじん", "たまねぎ", "えんぴつ", "ふうせん"],
    ["かぶとむし", "かたつむり", "しまうま", "ぬいぐるみ", "さくらんぼ", "てぶくろ"],
]
KATAKANA_MISSIONS = [
    ["パン", "ピザ", "バス", "メロン", "レモン", "トマト"],
    ["バナナ", "ゴリラ", "コアラ", "パンダ", "テレビ", "カメラ"],
    ["ケーキ", "チーズ", "ギター", "ノート", "タクシー", "パトカー"],
    ["ライオン", "ペンギン", "サボテン", "ピーマン", "クレヨン"],
    ["カンガルー", "トラクター", "プレゼント", "ランドセル", "ヘリコプター"],
]
VERB_MISSIONS = [
    ["きく", "よむ", "ねる", "みる", "かく", "のる"],
    ["とぶ", "かう", "とる", "まつ", "もつ", "のむ"],
    ["けす", "やく", "きる", "なく", "ひく", "はく", "つる"],
    ["ふく", "さす", "だす", "かぐ", "つむ", "ふる", "ける"],
    ["たべる", "あそぶ", "およぐ", "なげる", "わらう"],
    ["かぶる", "はなす", "すてる", "うたう", "たたく"],
    ["はこぶ", "はしる", "みがく", "ならす", "あらう"],
    ["すわる", "あける", "つくる", "のぼる", "はいる", "あるく"],
    ["たべる", "およぐ", "はしる", "あるく", "うたう", "かける"],
    ["かける", "みがく", "はこぶ", "のぼる", "わらう", "あそぶ"],
]
# First task ids of the three runs of missions.
HIRAGANA_FIRST, KATAKANA_FIRST, VERB_FIRST = 1, 51, 151
HINTS = {PICTURE_WORK: [HIRAGANA_FIRST, KATAKANA_FIRST], VERB_WORK: [VERB_FIRST]}
KATAKANA_BASE, VERB_BASE = 101, 201
SMALL_KANA = set("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ")

# Screen, in world units (the work area is about 19 by 9 under the title).
PICTURE_Y = 2.05
SLOTS_Y = -0.55
CARDS_Y = -3.05
SLOT = 1.8
CARD = 1.9
ICON_SPACING = 2.05
CARD_SPACING = 2.2
# The built word's cards close to this pitch, about one kana wide, once their faces have faded.
CLOSED_PITCH = 1.3
TRAY_HEIGHT = 2.5
PLACE_SOUND = "Audio/SE/Motion-Pop11-1.ogg"
FACE = [1.0, 0.86, 0.55, 1]
CLEAR = [1, 1, 1, 0]


def panel(name, size, color, order):
    return {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": color,
            "m_sortingOrder": order}


def word_rows():
    """The word table: hiragana picture names, katakana picture names, verbs, each once."""
    rows = []
    for base, missions, katakana in ((1, HIRAGANA_MISSIONS, False), (KATAKANA_BASE, KATAKANA_MISSIONS, True), (VERB_BASE, VERB_MISSIONS, False)):
        words = list(dict.fromkeys(w for mission in missions for w in mission))
        rows += [{"a": base + i, "b": w, "c": katakana} for i, w in enumerate(words)]
    return rows


def check_words(rows):
    """Every word is in its source and can be dealt: the same rules the screen refuses at load."""
    pictures, groups = {}, set()
    for r in load(MASTER / "common_sprite.json")["m_all"]:
        if r["b"] in groups:
            continue
        groups.add(r["b"])
        if r["h"] != -1 and r["j"]:
            pictures.setdefault((r["c"], False), r)
            pictures.setdefault((r["g"], True), r)
    verbs = {r["c"] for r in load(MASTER / "work_verb_pattern.json")["m_all"]}
    for r in rows:
        word, katakana = r["b"], r["c"]
        source = verbs if r["a"] >= VERB_BASE else pictures
        key = word if r["a"] >= VERB_BASE else (word, katakana)
        if key not in source:
            raise SystemExit(f"sort puzzle word {word}: not in its table")
        if SMALL_KANA & set(word) or (len(word) > 2 and len(set(word)) < 2):
            raise SystemExit(f"sort puzzle word {word}: small kana or no other order")


def task_rows(rows):
    ids = {(r["b"], r["a"] >= KATAKANA_BASE, r["a"] >= VERB_BASE): r["a"] for r in rows}
    out = []
    for first, missions, katakana, verb in ((HIRAGANA_FIRST, HIRAGANA_MISSIONS, False, False), (KATAKANA_FIRST, KATAKANA_MISSIONS, True, False),
                                            (VERB_FIRST, VERB_MISSIONS, True, True)):
        for m, words in enumerate(missions):
            pool = [ids[(w, katakana, verb)] for w in words]
            out += [{"a": first + m * 5 + t, "b": pool} for t in range(5)]
    return out


def missions(first, count):
    return [[first + m * 5 + t for t in range(5)] for m in range(count)]


def template():
    controller = {"type": "WisdomSortPuzzleController", "m_coreController": ref("", "SortPuzzleCore1Controller")}
    core = {"type": "SortPuzzleCore1Controller", "m_characterPanelSource": ref("Slots/Slot", "SortPuzzleCharacterPanel"),
            "m_characterCardSource": ref("Cards/Card", "DraggableTextCard"), "m_correctSprite": ref("Picture", "SortPuzzleCorrectSprite"),
            "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_tweenCorrect": ref("", "SortPuzzleTweenCorrect"),
            "m_characterCardBase": ref("Tray", "TweenFadeOutOneShot"), "m_audioClip": PLACE_SOUND,
            "m_iconLayoutSpacing": ICON_SPACING, "m_cardLayoutSpacing": CARD_SPACING}
    # The cards stand in the places, ICON_SPACING apart, when the word is built.
    tween = {"type": "SortPuzzleTweenCorrect", "m_moveEndValue": round(CLOSED_PITCH - ICON_SPACING, 3)}
    picture = {"name": "Picture", "position": [0, PICTURE_Y, 0], "scale": [1.05, 1.05, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 1}, {"type": "TweenFadeInOneShot"}, {"type": "TweenSpriteCorrect"},
        {"type": "SortPuzzleCorrectSprite", "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
         "m_tweenFadeInOneShot": ref("Picture", "TweenFadeInOneShot"), "m_tweenSpriteCorrect": ref("Picture", "TweenSpriteCorrect")}]}
    slot = {"name": "Slot", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [SLOT, SLOT]}, {"type": "DropComponent"},
        {"type": "SortPuzzleCharacterPanel", "m_dropComponent": ref("Slots/Slot", "DropComponent")}], "children": [
        {"name": "Frame", "components": [panel("Frame", (SLOT, SLOT), [0.62, 0.66, 0.72, 1], 2)]},
        {"name": "Inside", "components": [panel("Inside", (SLOT - 0.2, SLOT - 0.2), [0.93, 0.94, 0.96, 1], 3)]}]}
    size = [CARD, CARD]
    card = {"template": "Work/Common/Draggable/DraggableTextCard", "name": "Card", "active": False,
            "components": [{"type": "UITweenJumpOneShot"}],
            # The coloured face is the card's own child, so its fade leaves only the kana of the built word.
            "children": [{"name": "Face", "components": [panel("Face", size, FACE, 21), {"type": "TweenFadeOutOneShot"}]}],
            "overrides": [
                {"path": "Shadow", "component": "SpriteRenderer", "fields": {"m_size": size}},
                {"path": "Plate", "component": "SpriteRenderer", "fields": {"m_size": size, "m_color": CLEAR}},
                {"path": "Plate", "component": "BoxCollider2D", "fields": {"m_size": size}},
                {"path": "Plate/Border", "component": "SpriteRenderer", "fields": {"m_size": [CARD - 0.25] * 2, "m_color": CLEAR}},
                {"path": "Plate/Name", "component": "TextMesh", "fields": {"m_fontSize": 9}}]}
    tray = {"name": "Tray", "position": [0, CARDS_Y, 0], "components": [
        panel("Tray", (CARD_SPACING * 6 + 0.6, TRAY_HEIGHT), [0.96, 0.92, 0.84, 1], 0), {"type": "TweenFadeOutOneShot"}]}
    return {"name": "WisdomSortPuzzle", "components": [controller, core, tween], "children": [
        picture, {"name": "Slots", "position": [0, SLOTS_Y, 0], "children": [slot]}, tray,
        {"name": "Cards", "position": [0, CARDS_Y, 0], "children": [card]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


KIND = {
    "kind": "WisdomSortPuzzle",
    "comment": "A word's kana on shuffled cards, dragged into one place per kana; once the places spell the word its picture fades in, "
               "the cards close up and hop while the word is read. A full wrong row only sounds the placement: no miss. words picture: "
               "a catalogue picture's name in the pattern's script, the title naming its category; verb: a verb of the verb table.",
    "template": TEMPLATE,
    "params": {"words": {"type": "choice", "choices": ["picture", "verb"]},
               "hint_tasks": {"type": "ints", "min": 1, "comment": "the task ids that show the drag hint"}},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkWisdomSortPuzzle1PatternMaster"},
    "title": {"values": ["category"], "cases": ["hiragana", "katakana"]},
}


def rows():
    def picture_title(prompt, text):
        return title(f"{text}を  <style=em>ならべかえて</style>\n「{{category|em}}」の  なまえを  つくってね", header_voice(prompt), "{category}",
                     header_voice(NAME_END))

    verb = title("ひらがなを  <style=em>ならべかえて</style>\n<style=em>うごきの  ことば</style>を  つくってね", header_voice(VERB_WORDS))
    tables = {"tasks": TASKS, "patterns": PATTERNS}
    return [
        {"id": PICTURE_WORK, "name": "SortPuzzle1Controller", "kind": KIND["kind"], "params": {"words": "picture", "hint_tasks": HINTS[PICTURE_WORK]},
         "tables": tables, "title": {"hiragana": picture_title(HIRAGANA_PROMPT, "ひらがな"), "katakana": picture_title(KATAKANA_PROMPT, "カタカナ")}},
        {"id": VERB_WORK, "name": "SortPuzzle2Controller", "kind": KIND["kind"], "params": {"words": "verb", "hint_tasks": HINTS[VERB_WORK]},
         "tables": tables, "title": {"hiragana": verb, "katakana": verb}},
    ]


# --- the shape sort puzzle ------------------------------------------------------------------------------

SHAPE_WORK = ("shape_sort_puzzle_1", "shape_sort_puzzle_1", None, "おなじ  かたちの\nばしょへ", "えを  うごかして  おなじ  かたちの  ばしょに  ならべよう",
              None, 1)
SHAPE_TASKS = "Master/work_shape_sort_puzzle_1"
SHAPE_TEMPLATES = ROOT / "Resources/Work/Common/ShapeSortPuzzle"
SHAPE_FOLDER = "thinking_shape_sort"
SHAPE_FOLDER_TITLE = "かたちを  ならべよう"
SHAPE_TITLE = "<style=em>おなじ  かたち</style>の  ばしょに  えを  <style=em>うごかしてね</style>"
SHAPE_WORDS = "おなじ  かたちの  ばしょに  えを  うごかしてね"
CIRCLE, TRIANGLE, SQUARE, STAR, HEART = 1, 2, 3, 4, 5
# Per mission the shapes its labels are drawn from: the first three at first, then the star and the heart.
SHAPE_POOLS = [[CIRCLE, TRIANGLE, SQUARE]] * 2 + [[CIRCLE, TRIANGLE, STAR], [TRIANGLE, SQUARE, STAR], [CIRCLE, TRIANGLE, SQUARE, STAR],
                                                 [CIRCLE, SQUARE, HEART], [STAR, HEART, TRIANGLE], [CIRCLE, STAR, HEART, SQUARE],
                                                 [TRIANGLE, SQUARE, STAR, HEART], [CIRCLE, TRIANGLE, SQUARE, STAR, HEART]]
# The labels' plain pictures (shape-picture ids, in shape id order): the grey ones, so a card's colour never
# gives its place away.
LABEL_SHAPE_SPRITES = {CIRCLE: "circle_gray", TRIANGLE: "triangle_gray", SQUARE: "square_gray", STAR: "star_gray", HEART: "heart_gray"}
SHAPE_SPACING = 3.2
LABELS_Y, CARDS_Y_SHAPE = 1.85, -1.75
LABEL_SIZE = (2.6, 2.7)
CARD_PICTURE_SCALE = 0.62
LABEL_PICTURE_SCALE = 0.5


def shape_task_rows():
    """Five different label orders a mission: for each pool, its orders of three spread over all of them."""
    rows = []
    for m, pool in enumerate(SHAPE_POOLS):
        orders = list(itertools.permutations(pool, 3))
        step = max(1, len(orders) // 5)
        picked = [list(orders[(m + k * step) % len(orders)]) for k in range(5)]
        if len({tuple(p) for p in picked}) < 5:
            raise SystemExit(f"shape sort mission {m + 1}: fewer than five label orders")
        rows += [{"a": m * 5 + t + 1, "b": shapes} for t, shapes in enumerate(picked)]
    return rows


def shape_sprite_ids():
    rows = {r["c"]: r["a"] for r in load(MASTER / "shape_sprite.json")["m_all"]}
    return [rows[LABEL_SHAPE_SPRITES[s]] for s in (CIRCLE, TRIANGLE, SQUARE, STAR, HEART)]


def shape_template():
    controller = {"type": "ShapeSortPuzzle1Controller", "m_colorTextSource": ref("Labels/Label", "SpriteRenderer"),
                  "m_numberCardSource": ref("Cards/Card", "SortPuzzleNumberCard"), "m_arrowSpriteRendererSource": ref("Cards/Arrow", "SpriteRenderer"),
                  "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
                  "m_shapeSpriteIds": shape_sprite_ids(), "m_layoutSpacing": SHAPE_SPACING}
    label = {"name": "Label", "active": False, "components": [panel("Label", LABEL_SIZE, [0.96, 0.96, 0.98, 1], 2)], "children": [
        {"name": "Picture", "position": [0, 0.35, 0], "scale": [LABEL_PICTURE_SCALE, LABEL_PICTURE_SCALE, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3}, {"type": "SetSpriteComponent"}]},
        {"name": "Name", "position": [0, -0.8, 0], "components": [
            {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 6, "m_color": [0.23, 0.25, 0.29, 1],
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.5, 0.9],
             "m_sortingOrder": 4},
            {"type": "SetTextComponent"}, {"type": "SetColorComponent"}]}]}
    card = {"template": "Work/Common/SortPuzzle/SortPuzzleCard", "name": "Card", "active": False, "children": [
        {"name": "Picture", "position": [0, 0.12, 0], "scale": [CARD_PICTURE_SCALE, CARD_PICTURE_SCALE, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 24}, {"type": "SetSpriteComponent"}]}]}
    arrow = {"name": "Arrow", "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_drawMode": "Sliced", "m_size": [0.4, 0.4],
         "m_color": [0.55, 0.6, 0.68, 1], "m_sortingOrder": -1}, {"type": "TweenFadeOutOneShot"}]}
    checkmark = {"name": "Checkmark", "active": False, "position": [0, (LABELS_Y + CARDS_Y_SHAPE) / 2, 0], "scale": [0.5, 0.5, 1],
                 "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                                {"type": "TweenCheckmark"}]}
    return {"name": "ShapeSortPuzzle1", "components": [controller], "children": [
        {"name": "Labels", "position": [0, LABELS_Y, 0], "children": [label]},
        {"name": "Cards", "position": [0, CARDS_Y_SHAPE, 0], "children": [arrow, card]}, checkmark,
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


SHAPE_KIND = {
    "kind": "ShapeSortPuzzle1",
    "comment": "Three shape labels over the pictures of those shapes on cards, one neighbouring pair exchanged; the child slides the "
               "cards until each picture stands under its shape's label. A wrong order is no miss.",
    "template": "Work/Common/ShapeSortPuzzle/ShapeSortPuzzle1",
    "params": {},
    "tables": {"tasks": "WorkShapeSortPuzzle1Master"},
    "title": {"values": []},
}


def shape_main():
    save(MASTER / "work_shape_sort_puzzle_1.json", {"source": SOURCE + ": the shape sort tasks, the labels' shapes left to right, five "
                                                                     "orders a mission", "m_all": shape_task_rows()})
    write_template(SHAPE_TEMPLATES / "ShapeSortPuzzle1.template.json", "// The shape sort screen in world units: the labels (Labels/Label) over "
                   "the cards (Cards/Card) and the arrows between them, each copied per place.\n"
                   "// Written by scripts/thinking-works/sort-puzzle-works.py.\n", shape_template())
    row = {"id": SHAPE_WORK[0], "name": "ShapeSortPuzzle1Controller", "kind": SHAPE_KIND["kind"], "params": {}, "tables": {"tasks": SHAPE_TASKS},
           "title": title(SHAPE_TITLE, header_voice(SHAPE_WORDS))}
    return row


def main():
    add_voices(load(VOICES))
    words = word_rows()
    check_words(words)
    save(MASTER / "work_wisdom_sort_puzzle_1_pattern.json", {"source": SOURCE + ": the words to build, picture names in hiragana, in "
                                                                              "katakana, and verbs", "m_all": words})
    save(MASTER / "work_wisdom_sort_puzzle_1.json", {"source": SOURCE + ": the tasks of both sort puzzles, each mission's tasks drawing "
                                                                      "from one list of words", "m_all": task_rows(words)})
    write_template(TEMPLATES / "WisdomSortPuzzle.template.json", "// The word sort screen in world units: the hidden picture, one place "
                   "per kana (Slots/Slot) and the kana cards on their tray (Cards/Card), both copied per kana.\n"
                   "// Written by scripts/thinking-works/sort-puzzle-works.py.\n", template())
    shape_row = shape_main()
    write_kind_rows("chie_sort_puzzle.json", "The sort puzzles: picture names and verbs built from shuffled kana cards, shape pictures slid "
                    "under their shapes.\nWritten by scripts/thinking-works/sort-puzzle-works.py.", [KIND, SHAPE_KIND], rows() + [shape_row])
    works = [WORKS[0] + (missions(HIRAGANA_FIRST, 5) + missions(KATAKANA_FIRST, 5),), WORKS[1] + (missions(VERB_FIRST, 10),)]
    write_work_rows(works, CATEGORY, FOLDER, FOLDER_TITLE)
    write_work_rows([SHAPE_WORK], CATEGORY, SHAPE_FOLDER, SHAPE_FOLDER_TITLE)


if __name__ == "__main__":
    main()
