#!/usr/bin/env python3
"""The kanji fill test and the kanji similar test: their pattern rows, level rows, question, result-cell and
dialog templates, catalogue and folder rows and title voices. Both tests run on the kanji fill screens; the
similar test's patterns pair each kanji with one look-alike, and every look-alike is itself asked (its
partner). Every row is checked against the kanji word table before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import paint_canvas  # noqa: E402
import work_rows  # noqa: E402
from work_rows import ref  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import ICONS  # noqa: E402

ROOT = work_rows.ROOT
MASTER = work_rows.MASTER
titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")
HEAD = "// Written for this app by scripts/comprehension-tests/kanji-fill-tests.py:\n"

FILL_PATTERNS = "comprehension_test_kanji_fill_1_pattern"
SIMILAR_PATTERNS = "comprehension_test_kanji_similar_1_pattern"
FILL_LEVELS = "comprehension_test_kanji_fill_level"
HANDWRITING = "work_handwriting_recognition_pattern"
SIMILAR_LEVELS = "comprehension_test_kanji_similar_level"

@dataclass(frozen=True)
class FillPattern:
    """A fill pattern: its id, the asked kanji, wrong kanji that look like it (none of them the kanji itself,
    none twice) and the words of the kanji word table it is asked in."""
    id: int
    kanji: str
    wrong: str
    words: list


@dataclass(frozen=True)
class LookAlike:
    """A look-alike pattern: its id, the asked kanji, its one look-alike and its words."""
    id: int
    kanji: str
    alike: str
    words: list


@dataclass(frozen=True)
class Title:
    """A screen's title and the number of its voice."""
    text: str
    voice: int


FILL = [
    FillPattern(1, "日", "目白田", ["夕日", "日の出", "日本", "たん生日"]),
    FillPattern(2, "目", "日自月", ["目", "目玉やき", "目ざまし", "目がね"]),
    FillPattern(3, "大", "犬太天", ["大きい", "大きな", "大雨"]),
    FillPattern(4, "王", "玉主正", ["王さま", "女王さま", "王かん"]),
    FillPattern(5, "白", "百日自", ["白", "白い"]),
    FillPattern(6, "貝", "見目具", ["貝", "貝がら", "二まい貝"]),
    FillPattern(7, "石", "右若", ["石", "石けん"]),
    FillPattern(8, "人", "入八", ["人", "村人", "名人", "女の人"]),
    FillPattern(9, "火", "大水", ["火", "花火", "火山"]),
    FillPattern(10, "虫", "中史", ["虫", "け虫", "虫かご", "てんとう虫"]),
    FillPattern(11, "月", "用円", ["月", "月見", "お正月"]),
    FillPattern(12, "木", "本休", ["木", "木よう日", "ぞう木林"]),
    FillPattern(13, "天", "夫大", ["天気", "天の川", "天ぷら"]),
    FillPattern(14, "犬", "大太", ["犬", "子犬", "犬ごや"]),
    FillPattern(15, "右", "石左", ["右", "右手"]),
]

# Each look-alike is asked by another row. No word is a
# kanji alone: at level 4 a lone circle would take any kanji that is a word itself.
SIMILAR = [
    LookAlike(1, "日", "目", ["夕日", "日の出", "日本", "たん生日"]),
    LookAlike(2, "目", "日", ["目玉やき", "目ざまし", "目がね"]),
    LookAlike(3, "大", "犬", ["大きい", "大きな", "大雨"]),
    LookAlike(4, "犬", "大", ["子犬", "犬ごや"]),
    LookAlike(5, "王", "玉", ["王さま", "女王さま", "王かん"]),
    LookAlike(6, "玉", "王", ["お年玉", "十円玉"]),
    LookAlike(7, "白", "百", ["白い"]),
    LookAlike(8, "百", "白", ["百てん", "百円"]),
    LookAlike(9, "貝", "見", ["貝がら", "二まい貝"]),
    LookAlike(10, "見", "貝", ["見る", "見える", "月見"]),
    LookAlike(11, "石", "右", ["石けん"]),
    LookAlike(12, "右", "石", ["右手"]),
]

QUESTIONS = 5
CATEGORY = "moji"

# Level 4 asks the fill patterns' words that no other asked kanji turns into a word (a lone kanji, 木よう日
# with 日): their own rows, the fill rows' ids plus this.
LEVEL4_IDS = 100
# Level 5 is written by hand: its own rows, the fill rows' ids plus this, keep only the wrong kanji the
# recogniser has patterns for.
LEVEL5_IDS = 200

TITLES = {
    1: Title("<style=em>ただしい  かんじの  ことば</style>を  えらんでね", 118),
    2: Title("<style=em>ただしい  かんじの  ことば</style>は  <style=em>どちら</style>  かな", 12),
    4: Title("みほんの  <style=em>かんじ</style>が\n<style=em>○</style> に  <style=em>はいる</style>のは  <style=em>どちら</style>  かな", 127),
    3: Title("<style=em>○</style> に  はいる  <style=em>かんじ</style>を  えらんでね", 11),
}
# Level 5's title by its count of candidates: two, or more.
LEVEL5_TITLES = [Title("<style=em>○</style> に  はいる  <style=em>かんじ</style>は  <style=em>どちら</style>  かな？\n<style=em>かいて</style>  こたえてね", 156),
                  Title("<style=em>○</style> に  はいる  <style=em>かんじ</style>は  <style=em>どれ</style>かな？\n<style=em>かいて</style>  こたえてね", 153)]


@dataclass(frozen=True)
class Level:
    """A level: its id, controller template (the catalogue's class name, the row's name), result cell, choice
    count, screen number and test ("Fill" or "Similar": which patterns its screen draws from)."""
    id: str
    controller: str
    cell: str
    choices: int
    number: int
    test: str


@dataclass(frozen=True)
class Folder:
    """A folder of the catalogue: its id, name, thumbnail and levels (Level records)."""
    id: str
    name: str
    thumbnail: str
    levels: list


FILL_LEVEL_ROWS = [Level(f"kanji_fill_{n}", f"KanjiFillController{n}", f"KanjiFillResultCell{n}", 2 if n == 2 else 3, n, "Fill") for n in range(1, 6)]
SIMILAR_LEVEL_ROWS = [Level(f"kanji_similar_{n}", f"KanjiSimilarController{n}", f"KanjiFillResultCell{n}", 2, n, "Similar") for n in range(1, 6)]
FOLDERS = [
    Folder("kanji_fill", "かんじの\nテスト", "kanji_fill_test.png", FILL_LEVEL_ROWS),
    Folder("kanji_similar", "にている\nかんじの  テスト", "kanji_similar_test.png", SIMILAR_LEVEL_ROWS),
]

MAX_WORD_CHARACTERS = 6


def kanji_words():
    return {r["a"]: r for r in work_rows.load(MASTER / "kanji_word.json")["m_all"]}


def writable():
    """The characters the recogniser has a right writing for."""
    return {r["a"] for r in work_rows.load(MASTER / f"{HANDWRITING}.json")["m_all"] if r["c"] == "SUCCESS"}


def level5_fill(can_write):
    """The fill rows level 5 asks: those whose kanji can be written, with the wrong kanji that can."""
    rows = []
    for p in FILL:
        kept = "".join(c for c in p.wrong if c in can_write)
        if p.kanji in can_write and kept:
            rows.append(FillPattern(LEVEL5_IDS + p.id, p.kanji, kept, p.words))
    return rows


def check(words):
    """The faults the app refuses at load, found before anything is written."""
    faults = []

    def check_words(table, pid, kanji, names):
        if len(kanji) != 1:
            faults.append(f"{table}: patternId {pid}: the asked kanji {kanji!r} is not one character")
        if not names:
            faults.append(f"{table}: patternId {pid}: no words")
        for name in names:
            row = words.get(name)
            if row is None:
                faults.append(f"{table}: patternId {pid}: the word {name} has no kanji_word row")
                continue
            if kanji not in row["a1"]:
                faults.append(f"{table}: patternId {pid}: the word {name} does not hold {kanji}")
            if len(row["a1"]) > MAX_WORD_CHARACTERS:
                faults.append(f"{table}: patternId {pid}: the word {name} is longer than six characters")

    for p in FILL:
        check_words(FILL_PATTERNS, p.id, p.kanji, p.words)
        if not p.wrong or p.kanji in p.wrong or len(set(p.wrong)) != len(p.wrong):
            faults.append(f"{FILL_PATTERNS}: patternId {p.id}: the wrong kanji {p.wrong!r} are not distinct others")
    asked = {p.kanji for p in SIMILAR}
    for p in SIMILAR:
        check_words(SIMILAR_PATTERNS, p.id, p.kanji, p.words)
        if len(p.alike) != 1 or p.alike == p.kanji:
            faults.append(f"{SIMILAR_PATTERNS}: patternId {p.id}: the look-alike {p.alike!r} is not one other character")
        if p.alike not in asked:
            faults.append(f"{SIMILAR_PATTERNS}: patternId {p.id}: no partner asks {p.alike}")
    for table, rows, patterns in ((FILL_LEVELS, FILL_LEVEL_ROWS, FILL), (SIMILAR_LEVELS, SIMILAR_LEVEL_ROWS, SIMILAR)):
        for level in rows:
            if len(patterns) < QUESTIONS:
                faults.append(f"{table}: {level.id}: fewer patterns than questions, a child would see one twice")
    check_level4_similar(words, faults)
    level4 = level4_fill(words)
    if len(level4) < QUESTIONS * 3:
        faults.append(f"{FILL_LEVELS}: kanji_fill_4: {len(level4)} patterns for five questions of three words")
    can_write = writable()
    level5 = level5_fill(can_write)
    if len(level5) < QUESTIONS:
        faults.append(f"{FILL_LEVELS}: kanji_fill_5: {len(level5)} patterns the recogniser can judge, fewer than questions")
    for p in SIMILAR:
        for c in (p.kanji, p.alike):
            if c not in can_write:
                faults.append(f"{SIMILAR_LEVELS}: kanji_similar_5: patternId {p.id}: {c} has no handwriting pattern")
    ids = [r.id for r in FILL + level4 + level5]
    if len(set(ids)) != len(ids):
        faults.append(f"{FILL_PATTERNS}: a patternId twice")
    if faults:
        sys.exit("\n".join(faults))


def level4_fill(words):
    """The fill rows level 4 asks: each pattern's words that no other asked kanji, put in for its own, makes
    a kanji word of (the sample would fit two choices)."""
    kanji = [p.kanji for p in FILL]
    rows = []
    for p in FILL:
        kept = [w for w in p.words if not any(w.replace(p.kanji, other, 1) in words for other in kanji if other != p.kanji)]
        if kept:
            rows.append(FillPattern(LEVEL4_IDS + p.id, p.kanji, p.wrong, kept))
    return rows


def check_level4_similar(words, faults):
    """At similar level 4 the sample is the pattern's kanji: it must not make a word of the partner's words."""
    by_kanji = {p.kanji: p.words for p in reversed(SIMILAR)}
    for p in SIMILAR:
        for w in by_kanji.get(p.alike, []):
            if w.replace(p.alike, p.kanji, 1) in words:
                faults.append(f"{SIMILAR_PATTERNS}: patternId {p.id}: {p.kanji} in the partner's {w} makes a word")


def pattern_rows(words):
    fill = [{"a": p.id, "b": p.kanji, "c": p.wrong, "d": p.words} for p in FILL + level4_fill(words) + level5_fill(writable())]
    similar = [{"a": p.id, "b": p.kanji, "c": p.alike, "d": p.words} for p in SIMILAR]
    return fill, similar


def level_rows(rows, patterns, own=None):
    """Every level lists its family's patterns; levels with rows of their own (own: by level number) those."""
    own = own or {}
    return [{"a": level.id, "b": level.choices, "c": [str(p.id) for p in own.get(level.number, patterns)]} for level in rows]


# --- templates --------------------------------------------------------------------------------------------

DARK = [0.13, 0.14, 0.16, 1]
RUBY = {"m_rubyVoffset": "1em", "m_rubySize": "40%", "m_beforeSpaceBase": 0.75, "m_afterSpaceBase": 0.25}


def world_text(name, font_size, position=(0, 0, 0), active=True, components=(), text=""):
    node = {"name": name, "position": list(position), "components": [
        {"type": "TextMesh", "m_text": text, "m_font": "NotoSansCJK-Bold", "m_fontSize": font_size, "m_color": DARK,
         "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
         "m_rectSize": [font_size * 0.2, font_size * 0.22], "m_sortingOrder": 6}] + [{"type": c} for c in components]}
    if not active:
        node["active"] = False
    return node


def plate_button(path, size, components, text, face_y=0.0):
    """A choice on a coloured plate: the random colour, the hop and shake, the mark and its checkmark. face_y:
    the plate's height above the node, whose origin is the text's row."""
    w, h = size
    face = [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h],
             "m_color": [0.93, 0.95, 0.98, 1], "m_sortingOrder": 4}, {"type": "SetColorComponent"}]
    children = [text,
                {"name": "Mark", "position": [-w / 2 + 0.2, face_y, 0], "scale": [0.5, 0.5, 1], "components": [
                    {"type": "SpriteRenderer", "m_sortingOrder": 21}, {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
                {"name": "Checkmark", "active": False, "position": [w / 2 - 0.35, face_y - h / 2 + 0.35, 0], "scale": [0.5, 0.5, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20},
                    {"type": "TweenCheckmark"}]}]
    if face_y:
        children.insert(0, {"name": "Plate", "position": [0, face_y, 0], "components": face})
        face = []
    return {
        "name": path.rsplit("/", 1)[-1], "active": False,
        "components": face + [
            {"type": "ChoiceButtonComponent"}, {"type": "TweenSpriteCorrect"},
            {"type": "BoxCollider2D", "m_size": [w, h], "m_offset": [0, face_y]}, {"type": "ButtonEvent"}, {"type": "GetSizeComponent"},
        ] + components,
        "children": children,
    }


def word_button(path, size):
    """A spelling with its readings."""
    return plate_button(path, size, [{"type": "KanjiRubyChoiceButton", "m_textSource": ref(path + "/TextSource", "TextMesh"), "m_rubySettingAsset": RUBY}],
                        world_text("TextSource", 8, (0, -0.2, 0), active=False, components=("UITweenJumpOneShot",)))


def kanji_button(path, size):
    """One kanji."""
    return plate_button(path, size, [], world_text("Text", 8, (0, -0.1, 0), components=("SetTextComponent",)))


def picture(name, position, scale):
    return {"name": name, "position": position, "components": [{"type": "TweenSpriteCorrect"}], "children": [
        {"name": "Sprite", "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 5},
                                                                      {"type": "TweenSpriteCorrect"}]}]}


# The screens by level: levels 1, 2 and 4 are kanji word buttons over the family's drawer, the row's "question"
# says which record it draws.
WORD_CHOICE = "KanjiWordChoiceController"
WORD_CHOICE_DRAWER = "KanjiFillWordChoiceDrawer"
SCREEN_CLASSES = {1: WORD_CHOICE, 2: WORD_CHOICE, 3: "KanjiFillControllerCore3", 4: WORD_CHOICE, 5: "KanjiFillControllerCore5"}
QUESTIONS_ASKED = {1: "spelling", 2: "written", 4: "sample"}


def level_root(name, level, core_fields, children):
    """A level's question: its screen, which draws its record from the level row's tables."""
    components = [{"type": SCREEN_CLASSES[level], **core_fields}]
    if SCREEN_CLASSES[level] == WORD_CHOICE:
        components = [{"type": WORD_CHOICE, "m_setupDataCreator": ref("", WORD_CHOICE_DRAWER), **core_fields}, {"type": WORD_CHOICE_DRAWER}]
    return {
        "name": name,
        "components": components,
        "children": children,
    }


def core1(name):
    """Level 1: the word's picture on the left, the spellings stacked on the right from the bottom."""
    return level_root(name, 1, {"m_spriteRenderer": ref("Picture/Sprite", "SpriteRenderer"),
                                                           "m_choiceButtonSource": ref("Buttons/ButtonSource", "KanjiRubyChoiceButton")}, [
            picture("Picture", [-4.2, 0.2, 0], 3.0),
            {"name": "Buttons", "position": [3.6, -3.0, 0], "children": [word_button("Buttons/ButtonSource", (6.4, 2.0))]},
    ])


def pictured_word_button(path, size):
    """A word on the coloured plate under its picture; the light plate behind the picture goes for a picture
    with a background of its own."""
    w, h = size
    face_y = h / 2 - 1.2
    button = plate_button(path, size, [{"type": "KanjiRubyChoiceButton", "m_textSource": ref(path + "/TextSource", "TextMesh"),
                                        "m_rubySettingAsset": RUBY}],
                          world_text("TextSource", 7, (0, -0.35, 0), active=False, components=("UITweenJumpOneShot",)), face_y)
    picture_y = face_y + h / 2 - 0.25 - (w - 1.4) / 2
    button["children"][1:1] = [
        {"name": "Back", "position": [0, picture_y, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w - 1.4, w - 1.4],
             "m_color": [1, 1, 1, 1], "m_sortingOrder": 5}, {"type": "SetAlphaComponent"}]},
        {"name": "Picture", "position": [0, picture_y, 0], "scale": [1.9, 1.9, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 6}, {"type": "SetSpriteComponent"}]},
    ]
    return button


def word_row(name, level, y, extra_fields=None, extra_children=()):
    """Levels 2 and 4: a centred row of pictured words."""
    return level_root(name, level,
                      {"m_choiceButtonSource": ref("Buttons/ButtonSource", "KanjiRubyChoiceButton"), "m_layoutSpacing": 4.8, **(extra_fields or {})}, [
        {"name": "Buttons", "position": [-0.6, y, 0], "children": [pictured_word_button("Buttons/ButtonSource", (4.3, 4.9))]},
        *extra_children,
    ])


def core2(name):
    return word_row(name, 2, -1.3)


def core4(name):
    sample = {"name": "Sample", "position": [-0.6, 2.5, 0], "children": [
        {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                          "m_size": [2.0, 2.0], "m_color": [1, 1, 1, 1], "m_sortingOrder": 4}]},
        world_text("Kanji", 9, (0, -0.05, 0))]}
    return word_row(name, 4, -1.9, {"m_sampleCharacterText": ref("Sample/Kanji", "TextMesh")}, [sample])


def core3(name):
    """Level 3: the picture over the word, one kanji under a circle with its reading above; kanji buttons on the right."""
    return level_root(name, 3, {
        "m_spriteRenderer": ref("Picture/Sprite", "SpriteRenderer"), "m_rubyTextSource": ref("Word/RubySource", "TextMesh"), "m_characterTextSource": ref("Word/KanjiSource", "TextMesh"),
        "m_circleText": ref("Word/Circle"), "m_choiceButtonSource": ref("Buttons/ButtonSource", "ChoiceButtonComponent")}, [
            picture("Picture", [-3.2, 1.3, 0], 2.4),
            {"name": "Word", "position": [-3.2, -2.2, 0], "children": [
                world_text("RubySource", 4, (0, 1.2, 0), active=False, components=("TweenSpriteCorrect",)),
                world_text("KanjiSource", 10, (0, 0, 0), active=False,
                           components=("SetColorComponent", "TweenSpriteCorrect", "TweenScaleOneShot0To1")),
                world_text("Circle", 10, (0, 0, 0), text="○"),
            ]},
            {"name": "Buttons", "position": [4.6, -3.2, 0], "children": [kanji_button("Buttons/ButtonSource", (2.6, 2.0))]},
    ])


def core5(name):
    """Level 5: the picture over the word, one kanji under a circle with its reading above; the candidate kanji
    in a column beside the sheet the child writes on, with its three buttons."""
    write = "Write"
    canvas = f"{write}/Canvas"
    candidate = world_text("CandidateSource", 8, (0, 0, 0), active=False)
    candidate["components"].append({"type": "GetSizeComponent"})
    candidate["children"] = [{"name": "Plate", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.9, 1.9], "m_color": [1, 1, 1, 1], "m_sortingOrder": 4}]}]
    root = level_root(name, 5, {
        "m_coreController": ref(write, "WriteFillControllerCore1"), "m_spriteRenderer": ref("Picture/Sprite", "SpriteRenderer"),
        "m_rubyTextSource": ref("Word/RubySource", "TextMesh"), "m_characterTextSource": ref("Word/KanjiSource", "TextMesh"),
        "m_choiceCharacterTextSource": ref("Candidates/CandidateSource", "TextMesh"), "m_circleTextController": ref("", "CircleTextController")}, [
            picture("Picture", [-5.6, 1.4, 0], 2.2),
            {"name": "Word", "position": [-5.6, -2.3, 0], "children": [
                world_text("RubySource", 4, (0, 1.2, 0), active=False),
                world_text("KanjiSource", 10, (0, 0, 0), active=False, components=("SetColorComponent", "TweenSpriteCorrect", "TweenScaleOneShot0To1")),
                dict(world_text("Circle", 10, (0, 0, 0), text="○"), components=world_text("Circle", 10, text="○")["components"] + [{"type": "CircleText"}]),
            ]},
            {"name": "Candidates", "position": [-2.3, -0.3, 0], "children": [candidate]},
            {"name": write, "components": [{"type": "WriteFillControllerCore1", **paint_canvas.core_fields(canvas, f"{write}/")}],
             "children": [paint_canvas.paint_node(canvas, [1.6, -0.3, 0], 1.2, 6.4)] + paint_canvas.sheet_buttons(canvas, 6.3, (3.0, 1.5)) + [
                 {"name": "Mark", "position": [4.4, 2.7, 0], "scale": [0.55, 0.55, 1], "components": [
                     {"type": "SpriteRenderer", "m_sortingOrder": 14}, {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
                 {"name": "Checkmark", "active": False, "position": [4.4, 2.7, 0], "scale": [0.45, 0.45, 1], "components": [
                     {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 15}, {"type": "TweenCheckmark"}]},
             ]},
    ])
    root["components"].append({"type": "CircleTextController", "m_circleText": ref("Word/Circle", "CircleText")})
    return root


def ui_text(name, size, font_size, position=(0, 0), active=True):
    node = {"name": name, "components": [
        {"type": "RectTransform", "m_anchoredPosition": list(position), "m_sizeDelta": list(size)},
        {"type": "Text", "m_fontSize": font_size, "m_color": DARK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
         "m_font": "NotoSansCJK-Bold"}]}
    if not active:
        node["active"] = False
    return node


def kanji_ruby_text(path, position, font_size, active=True):
    """path: the node's path from the template's root."""
    node = {"name": path.rsplit("/", 1)[-1], "components": [
        {"type": "RectTransform", "m_anchoredPosition": list(position), "m_sizeDelta": [font_size * 6, font_size * 2]},
        {"type": "UIKanjiRubyText", "m_textSource": ref(path + "/Text", "Text"), "m_rubySettingAsset": RUBY}],
        "children": [ui_text("Text", (font_size * 1.1, font_size * 1.8), font_size, active=False)]}
    # A reading of three kana is wider than its kanji: it stays on one line.
    node["children"][0]["components"][1]["m_enableWordWrapping"] = False
    if not active:
        node["active"] = False
    return node


def result_cell(cls):
    """A cell of the result grid: number plate, picture, the word as answered and the mark."""
    return {
        "name": cls,
        "components": [
            {"type": "RectTransform", "m_sizeDelta": [240, 300]},
            {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
            {"type": cls, "m_kanjiRubyText": ref("Word", "UIKanjiRubyText"), "m_spriteImage": ref("Picture", "Image"),
             "m_resultDialog": "ComprehensionTest/ResultDialog/KanjiFillResultDialog1"},
            {"type": "ButtonEvent"},
        ],
        "children": [
            {"name": "Plate", "components": [
                {"type": "RectTransform", "m_anchoredPosition": [-85, 115], "m_sizeDelta": [56, 56]},
                {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.8, 0.1, 0.1, 1], "m_raycastTarget": False},
                {"type": "TaskNumberText", "m_base": ref("Plate", "Image"), "m_text": ref("Plate/Number")}],
             "children": [{"name": "Number", "components": [
                 {"type": "RectTransform", "m_sizeDelta": [56, 56]},
                 {"type": "Text", "m_fontSize": 34, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                  "m_font": "NotoSansCJK-Bold"}]}]},
            {"name": "Picture", "components": [
                {"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [150, 150]},
                {"type": "Image", "m_raycastTarget": False}, {"type": "SetSpriteComponent"}]},
            kanji_ruby_text("Word", (0, -85), 36),
            {"name": "Mark", "components": [
                {"type": "RectTransform", "m_anchoredPosition": [80, 110], "m_sizeDelta": [80, 80]},
                {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
        ],
    }


def result_dialog():
    name = "KanjiFillResultDialog1"
    return {
        "name": name,
        "components": [
            {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
            {"type": name, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref(""),
             "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_kanjiRubyTextSource": ref("Window/Words/Word", "UIKanjiRubyText"),
             "m_layoutSpacing": 420},
            {"type": "WorkVoicePlayerComponent"},
            {"type": "ResultDialogComponent", "m_dialogAnimation": ref(""), "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
            {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")},
        ],
        "children": [
            {"name": "Fade", "components": [
                {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
                {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True}, {"type": "ButtonEvent"}, {"type": "DialogFade"}]},
            {"name": "Window", "components": [
                {"type": "RectTransform", "m_sizeDelta": [1300, 760]},
                {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
             "children": [
                # The row clones stand where their template stands in its row node.
                {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 90], "m_sizeDelta": [1200, 340]}],
                 "children": [{"name": "Picture", "active": False, "components": [
                     {"type": "RectTransform", "m_sizeDelta": [340, 340]},
                     {"type": "Image", "m_raycastTarget": True, "m_preserveAspect": True}, {"type": "SetSpriteComponent"},
                     {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}]}]},
                {"name": "Words", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -215], "m_sizeDelta": [1200, 160]}],
                 "children": [kanji_ruby_text("Window/Words/Word", (0, 0), 64, active=False)]},
                {"name": "CloseButton", "components": [
                    {"type": "RectTransform", "m_anchoredPosition": [590, 320], "m_sizeDelta": [110, 110]},
                    {"type": "Image", "m_color": [0.386, 0.452, 0.585, 1], "m_sprite": "UI/Common/circle", "m_raycastTarget": True},
                    {"type": "ButtonEvent"}, {"type": "CloseButton"}],
                 "children": [{"name": "Label", "components": [
                     {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
                     {"type": "Text", "m_text": "×", "m_fontSize": 72, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": 1,
                      "m_verticalAlignment": 1, "m_font": "NotoSansCJK-Bold"}]}]},
             ]},
        ],
    }


SCREENS = {
    1: (core1, "a kanji word's picture and its spellings; the child taps the right one."),
    2: (core2, "pictured words, one written right; the child taps it."),
    3: (core3, "a kanji word's picture and the word with one kanji under a circle; the child taps the kanji of the circle."),
    4: (core4, "a sample kanji over pictured words, each with a circle; the child taps the word it fits."),
    5: (core5, "a kanji word's picture and the word with one kanji under a circle; the child writes the kanji of the circle."),
}


def template_files():
    files = []
    for level in FILL_LEVEL_ROWS + SIMILAR_LEVEL_ROWS:
        make, about = SCREENS[level.number]
        files.append((f"Controller/{level.controller}", make(level.controller), HEAD + f"// {about}\n"))
    for cell in ("KanjiFillResultCell1", "KanjiFillResultCell2", "KanjiFillResultCell3", "KanjiFillResultCell4", "KanjiFillResultCell5"):
        files.append((f"ResultCell/{cell}", result_cell(cell), HEAD + "// a kanji question's picture and the word as the child answered it.\n"))
    files.append(("ResultDialog/KanjiFillResultDialog1", result_dialog(), HEAD + "// the question's words written right, each picture speaking its word.\n"))
    return files


# --- level rows ------------------------------------------------------------------------------------------

ROWS_FILE = "kanji_fill.json"
DIALOG = "KanjiFillResultDialog1"
# What each test's screens draw from: the level rows, and the fill patterns (several wrong kanji each) or the
# look-alike pairs (one look-alike each, asked itself by its partner).
TABLES = {
    "Fill": {"levels": ("ComprehensionTestLevelChoiceCountMaster", FILL_LEVELS), "patterns": ("ComprehensionTestKanjiFill1PatternMaster", FILL_PATTERNS)},
    "Similar": {"levels": ("ComprehensionTestLevelChoiceCountMaster", SIMILAR_LEVELS),
                "look_alikes": ("ComprehensionTestKanjiSimilar1PatternMaster", SIMILAR_PATTERNS)},
}


def kind_name(level):
    return f"kanji_{level.test.lower()}_{level.number}"


def level_kind(level):
    kind = {"kind": kind_name(level), "comment": SCREENS[level.number][1] + (" The wrong kanji are the asked one's look-alike." if level.test == "Similar" else ""),
            "template": f"ComprehensionTest/Controller/{level.controller}", "cellClass": level.cell,
            "cellTemplate": f"ComprehensionTest/ResultCell/{level.cell}", "dialogClass": DIALOG,
            "tables": {name: row_class for name, (row_class, _) in TABLES[level.test].items()}}
    if level.number in QUESTIONS_ASKED:
        kind["params"] = {"question": {"type": "choice", "choices": list(QUESTIONS_ASKED.values()), "default": QUESTIONS_ASKED[level.number],
                                       "comment": "spelling: the spellings of one pictured word; written: pictured words, one written right; "
                                                  "sample: pictured words each with a circle, under the sample kanji"}}
    if level.number == 5:
        kind["title"] = {"cases": ["two", "many"]}
    return kind


def level_row(level):
    row = {"id": level.id, "name": level.controller, "cell": level.cell, "questions": QUESTIONS, "kind": kind_name(level),
           "tables": {name: f"Master/{table}" for name, (_, table) in TABLES[level.test].items()}}
    if level.number in QUESTIONS_ASKED:
        row["params"] = {"question": QUESTIONS_ASKED[level.number]}
    if level.number == 5:
        row["title"] = {case: titles.row_title(title.text, title.voice) for case, title in zip(("two", "many"), LEVEL5_TITLES)}
    else:
        row["title"] = titles.row_title(TITLES[level.number].text, TITLES[level.number].voice)
    return row


# --- catalogue -------------------------------------------------------------------------------------------

def catalogue_row(level, template, cell, folder, number):
    return templates.catalogue_row(level, folder, CATEGORY, template, cell, QUESTIONS, f"レベル {number}")


def write_family():
    rows = [catalogue_row(level.id, level.controller, level.cell, folder.id, level.number) for folder in FOLDERS for level in folder.levels]
    folders = []
    for f in FOLDERS:
        folder, name, thumbnail, levels = f.id, f.name, f.thumbnail, [level.id for level in f.levels]
        voice = work_rows.header_voice(work_rows.spoken(name), "comprehension_test_folder", ext="")
        short = voice.split("/", 1)[1]
        folders.append({
            "a": folder, "b": name, "c": templates.work_type(CATEGORY), "d": thumbnail, "e": 1, "f": levels, "g": CATEGORY, "h": short, "i": True,
            "a1": True, "a2": f"work_thumbnail/{thumbnail}", "a3": work_rows.plain(name), "a4": f"{voice}.ogg", "a5": True,
        })
    levels = FILL_LEVEL_ROWS + SIMILAR_LEVEL_ROWS
    templates.write_family(HEAD, rows, folders, template_files(), [level_kind(level) for level in levels], [level_row(level) for level in levels],
                           ROWS_FILE, "The kanji fill and kanji look-alike levels: a kind per level template, a row per level.",
                           rows_head="Written by scripts/comprehension-tests/kanji-fill-tests.py; edit the script, not this file.\n")


def write_voices():
    """The titles' voices at the numbers the screens name."""
    work_rows.add_voices({f"comprehension_test_header/{number:03d}_comprehension_test_header": work_rows.spoken(text).replace("○ ", "まる").replace("○", "まる")
                          for text, number in ((t.text, t.voice) for t in list(TITLES.values()) + LEVEL5_TITLES)}, replace=True)


def main():
    words = kanji_words()
    check(words)
    fill, similar = pattern_rows(words)
    work_rows.save(MASTER / f"{FILL_PATTERNS}.json", {"source": "written for this project", "m_all": fill})
    work_rows.save(MASTER / f"{SIMILAR_PATTERNS}.json", {"source": "written for this project", "m_all": similar})
    work_rows.save(MASTER / f"{FILL_LEVELS}.json", {"source": "written for this project",
                                                    "m_all": level_rows(FILL_LEVEL_ROWS, FILL, {4: level4_fill(words), 5: level5_fill(writable())})})
    work_rows.save(MASTER / f"{SIMILAR_LEVELS}.json", {"source": "written for this project", "m_all": level_rows(SIMILAR_LEVEL_ROWS, SIMILAR)})
    write_voices()
    write_family()


if __name__ == "__main__":
    main()
