#!/usr/bin/env python3
"""The long-vowel kana test: its question rows (which questions are asked in katakana), its pattern rows (a
picture, the kana of its long-vowel spot and the wrong kana children write there, or, in the plain set, a
kana that is no long vowel beside the one a child might put there), its levels' catalogue rows, its
folder, its title voices, its templates (the kana-fill cores of the comprehension tests, a creator of
this family on each) and its level rows (Resources/ComprehensionTest/Rows/character_long_vowel.json: a kind per
screen, a row per level; level 4's title in its row). Every row is checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import paint_canvas  # noqa: E402
import work_rows  # noqa: E402
import comprehension_templates as templates  # noqa: E402

MASTER = work_rows.MASTER
QUESTIONS = "comprehension_test_character_long_vowel_1"
PATTERNS = "comprehension_test_character_long_vowel_1_pattern"
FOLDER_ID = "character_long_vowel"
FOLDER_NAME = "のばす  おとの\nテスト"
FOLDER_THUMBNAIL = "long_vowel_test.png"
FOLDER_LEVEL = 2
QUESTION_COUNT = 6
RESULT_COLUMNS = 3
HEADER = "comprehension_test_header"
# The level-4 title: the asked kana stands between the two parts, each with its own voice.
TITLE_HEAD = "<style=em>○</style> に  「"
TITLE_TAIL = "」が  <style=em>はいる</style>のは  <style=em>どちら</style>  かな"
TITLE_VOICES = {102: "まるに", 103: work_rows.plain(TITLE_TAIL.lstrip("」"))}
DIALOG = "ComprehensionTest/ResultDialog/CharacterFillResultDialog1"

@dataclass(frozen=True)
class Spot:
    """A pattern row's picture (its catalogue id), the right kana of its spot and the wrong kana written there."""
    picture: str
    right: str
    wrong: str


# The spots of the long-vowel set and of the plain set, by script. Each asks the first occurrence of its right
# kana in the name; a picture stands in one script only, so a level that asks both scripts never shows it twice.
ROWS = {
    False: {
        True: [Spot("4", "う", "お"), Spot("39", "う", "お"), Spot("47", "う", "お"), Spot("104", "う", "お"), Spot("121", "う", "お"), Spot("154", "う", "お"),
               Spot("183", "う", "お"), Spot("193", "う", "お"), Spot("203", "う", "お"), Spot("228", "う", "お"), Spot("49", "お", "う"),
               Spot("99", "い", "え"), Spot("217", "い", "え"), Spot("233", "い", "え"), Spot("69", "え", "い")],
        False: [Spot("29", "う", "お"), Spot("6", "お", "う"), Spot("31", "え", "い"), Spot("107", "い", "え"), Spot("67", "い", "え"), Spot("129", "い", "え"),
                Spot("209", "い", "え")],
    },
    True: {
        True: [Spot("22", "う", "お"), Spot("44", "う", "お"), Spot("92", "う", "お"), Spot("112", "う", "お"), Spot("122", "う", "お"), Spot("171", "う", "お"),
               Spot("192", "う", "お"), Spot("221", "う", "お"), Spot("174", "い", "え"), Spot("232", "い", "え")],
        False: [Spot("113", "う", "お"), Spot("117", "お", "う"), Spot("147", "え", "い"), Spot("185", "い", "え"), Spot("25", "い", "え"),
                Spot("123", "い", "え"), Spot("150", "い", "え"), Spot("110", "い", "え")],
    },
}
@dataclass(frozen=True)
class Level:
    """A level: its number (its kana-fill core and its question template), its kind (one per screen) with what the
    screen asks, and the level whose creator, record and result cell it shares (its own by default)."""
    number: int
    kind: str
    says: str
    record_of: int | None = None

    @property
    def core(self):
        return self.number

    @property
    def creator(self):
        return self.record_of or self.number

    @property
    def cell(self):
        return f"CharacterLongVowelResultCell{self.creator}"

    @property
    def controller(self):
        return f"CharacterLongVowelController{self.number}"


LEVELS = [
    Level(1, "character_long_vowel_names", "a picture and names; tap the name written right"),
    Level(2, "character_long_vowel_captions", "pictures each with a caption; tap the one written right"),
    Level(3, "character_long_vowel_circle", "a name with a ○; tap the kana that goes in"),
    Level(4, "character_long_vowel_hidden", "captions each hiding a kana; tap the one the asked kana goes in (titled by its row)"),
    # The written level keeps level 3's record and so its creator and cell.
    Level(5, "character_long_vowel_write", "a name with a ○; write the kana that goes in", record_of=3),
]
ROWS_FILE = "character_long_vowel.json"


def katakana(kana):
    return chr(ord(kana) + 0x60)


def pattern_rows(pictures):
    rows = []
    for is_katakana, sets in ROWS.items():
        for has_long_vowel, specs in sets.items():
            for spot in specs:
                sprite_id, right, wrong = spot.picture, spot.right, spot.wrong
                picture = pictures[sprite_id]
                name = picture["g"] if is_katakana else picture["c"]
                right, wrong = (katakana(right), katakana(wrong)) if is_katakana else (right, wrong)
                rows.append({"a": sprite_id, "b": has_long_vowel, "c": is_katakana, "d": name.find(right), "e": right, "f": wrong, "g": name})
    return rows


def question_rows():
    # Hiragana and katakana questions take turns.
    return [{"a": level_id(level), "b": task, "c": task % 2 == 0} for level in (record.number for record in LEVELS) for task in range(1, QUESTION_COUNT + 1)]


def level_id(level):
    return f"character_long_vowel_{level}"


def check(rows, questions, pictures, written):
    """The rules the levels' load check holds (CharacterLongVowelRows), so a fault stops here first."""
    faults = []
    candidates = [r for r in rows if not r["g"].startswith(r["e"])]
    scripts = {}
    for r in rows:
        scripts.setdefault(r["a"], set()).add(r["c"])
    faults += [f"{PATTERNS}: picture {sprite_id} in both scripts" for sprite_id, both in scripts.items() if len(both) > 1]
    for n, r in enumerate(rows, 1):
        picture = pictures.get(r["a"])
        if picture is None:
            faults.append(f"{PATTERNS} row {n}: no picture {r['a']}")
            continue
        if r["d"] < 0 or r["g"][r["d"]] != r["e"]:
            faults.append(f"{PATTERNS} row {n}: {r['g']} has no {r['e']}")
        if r["e"] == r["f"] or "ー" in (r["e"], r["f"]):
            faults.append(f"{PATTERNS} row {n}: {r['e']} and {r['f']} are two spoken kana")
        if r["g"].startswith(r["e"]):
            faults.append(f"{PATTERNS} row {n}: {r['g']} starts with its asked kana and is never drawn")
        if not any(o is not r and o["c"] == r["c"] and o["e"] == r["f"] for o in candidates):
            faults.append(f"{PATTERNS} row {n}: {r['g']} has no partner asking {r['f']}")
    for is_katakana in (False, True):
        asked = sum(1 for q in questions if q["c"] == is_katakana and q["a"] == level_id(1))
        for has_long_vowel in (False, True):
            pool = [r for r in candidates if r["c"] == is_katakana and r["b"] == has_long_vowel]
            short = [r for r in pool if len(r["g"]) < 7]
            # A level's questions of one script, two rows each on level 2, all from one set at worst.
            if len(pool) < 2 * asked or len(short) < asked:
                faults.append(f"{PATTERNS}: {'katakana' if is_katakana else 'hiragana'} {'long-vowel' if has_long_vowel else 'plain'} set of "
                              f"{len(pool)} rows ({len(short)} short) for {asked} questions a level")
    # The written level recognises the writing among the row's two kana.
    faults += [f"{PATTERNS} row {n}: no handwriting pattern of {k}" for n, r in enumerate(rows, 1) if not r["g"].startswith(r["e"])
               for k in (r["e"], r["f"]) if k not in written]
    if faults:
        sys.exit("\n".join(faults))


def sprite(name, sprite_path=None, **fields):
    c = {"type": "SpriteRenderer", **fields}
    if sprite_path:
        c["m_sprite"] = sprite_path
    return c


def text_mesh(size, color, **fields):
    return {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": size, "m_color": color,
            "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, **fields}


INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
# A button's face before the core paints it one of the strong colours.
DEEP = [0.16, 0.4, 0.72, 1]


def marks(x, y, order):
    """The answer mark and its checkmark at a corner of a choice."""
    return [
        {"name": "Mark", "position": [x, y, 0], "scale": [0.55, 0.55, 1],
         "components": [sprite("Mark", m_sortingOrder=order + 2), {"type": "ComprehensionTestAnswerResultIcon", "m_setting": {
             "m_correctSprite": "ComprehensionTest/AnswerResult/correct", "m_partiallyCorrectSprite": "ComprehensionTest/AnswerResult/partially_correct",
             "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}}]},
        {"name": "Checkmark", "active": False, "position": [x, y, 0], "scale": [0.4, 0.4, 1],
         "components": [sprite("Checkmark", "Work/Common/Checkmark/checkmark", m_sortingOrder=order + 3), {"type": "TweenCheckmark"}]},
    ]


def name_button(width, height, font, jump):
    """A coloured button with a text (core 1's names, core 3's kana)."""
    text = [text_mesh(font, WHITE, m_rectSize=[width, height], m_sortingOrder=12), {"type": "SetTextComponent"}]
    if jump:
        text.append({"type": "CharTweenerJump"})
    return {"name": "Choice", "active": False, "components": [
        {"type": "ChoiceButtonComponent"},
        sprite("Choice", "UI/Common/rounded_button", m_drawMode="Sliced", m_size=[width, height], m_color=DEEP, m_sortingOrder=10),
        {"type": "BoxCollider2D", "m_size": [width, height]}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"},
        {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
        "children": [{"name": "Text", "components": text}] + marks(width / 2 - 0.3, height / 2 - 0.3, 12)}


def picture_button(size):
    """A pale plate with a picture and its caption under it (cores 2 and 4)."""
    return {"name": "Choice", "active": False, "position": [0, 0.6, 0], "components": [
        {"type": "ChoiceButtonComponent"},
        sprite("Choice", "UI/Common/rounded_panel", m_drawMode="Sliced", m_size=[size, size], m_sortingOrder=10),
        {"type": "BoxCollider2D", "m_size": [size, size + 1.6], "m_offset": [0, -0.8]}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"},
        {"type": "SetAlphaComponent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "Picture", "scale": [2.6, 2.6, 1], "components": [sprite("Picture", m_sortingOrder=11), {"type": "SetSpriteComponent"}]},
            {"name": "Text", "position": [0, -size / 2 - 0.9, 0], "components": [
                text_mesh(7, INK, m_rectSize=[size + 1, 1.6], m_sortingOrder=12), {"type": "SetTextComponent"}, {"type": "CharTweenScale"},
                {"type": "CharTweenerJump"}]},
        ] + marks(size / 2 - 0.4, size / 2 - 0.4, 12)}


def written_children(picture):
    """The picture, its name with the aqua ○ under it, and the sheet with its three buttons (the written level)."""
    sheet = "Sheet"
    picture["position"] = [-5.4, 1.0, 0]
    picture["components"] = [sprite("Picture", m_sortingOrder=5)]
    return [
        picture,
        {"name": "Sentence", "position": [-5.4, -2.9, 0],
         "components": [text_mesh(8, INK, m_rectSize=[6.4, 1.4], m_sortingOrder=12), {"type": "CharTweenScale"}, {"type": "CharTweenSpriteCorrect"},
                        {"type": "WriteSentenceText"}]},
        paint_canvas.paint_node(sheet, [0.8, -0.3, 0], 1.25, 6.4),
    ] + paint_canvas.sheet_buttons(sheet, 5.6) + marks(3.8, 2.6, 14)


def written_core_components(core):
    at = lambda node, component: {"node": node, "component": component}
    return [{"type": core, "m_coreController": at("", "WriteFillControllerCore1"), "m_spriteRenderer": at("Picture", "SpriteRenderer"),
             "m_writeSentenceText": at("Sentence", "WriteSentenceText")},
            {"type": "WriteFillControllerCore1", **paint_canvas.core_fields("Sheet")}]


def question_template(record):
    level = record.number
    core = f"CharacterFillControllerCore{record.core}"
    creator = f"CharacterLongVowelSetupDataCreator{record.creator}"
    controller = {"type": "KanaFillController", "m_core": {"node": "", "component": core},
                  "m_setupDataCreator": {"node": "", "component": creator}}
    components = [controller, {"type": creator, "m_masterTable": f"Master/{QUESTIONS}", "m_patternMasterTable": f"Master/{PATTERNS}"}]
    picture = {"name": "Picture", "position": [-4.0, 0.2, 0], "scale": [3.2, 3.2, 1],
               "components": [sprite("Picture", m_sortingOrder=5), {"type": "TweenSpriteCorrect"}]}
    if level == 1:
        components.append({"type": core, "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"},
                           "m_choiceButtonSource": {"node": "Column/Choice", "component": "ChoiceButtonComponent"}})
        # The names stand in a column from the bottom up, right of the picture.
        children = [picture, {"name": "Column", "position": [3.4, -2.4, 0], "children": [name_button(6.6, 2.0, 8, True)]}]
    elif level == 3:
        components.append({"type": core, "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"},
                           "m_characterTextSource": {"node": "Name/Character", "component": "TextMesh"}, "m_circleText": {"node": "Name/Circle"},
                           "m_choiceButtonSource": {"node": "Column/Choice", "component": "ChoiceButtonComponent"}})
        picture["position"] = [-3.4, 1.0, 0]
        picture["scale"] = [2.6, 2.6, 1]
        children = [
            picture,
            # The name's characters in a row under the picture; the ○ moves onto the hidden one.
            {"name": "Name", "position": [-3.4, -3.0, 0], "children": [
                {"name": "Character", "active": False, "components": [
                    text_mesh(9, INK, m_rectSize=[1.3, 1.6], m_sortingOrder=8), {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"},
                    {"type": "TweenScaleOneShot0To1"}]},
                {"name": "Circle", "components": [text_mesh(9, [0.0, 0.6, 0.85, 1], m_text="○", m_rectSize=[1.3, 1.6], m_sortingOrder=7)]}]},
            {"name": "Column", "position": [4.2, -2.6, 0], "children": [name_button(2.6, 2.6, 10, False)]},
        ]
    elif level == 5:
        components += written_core_components(core)
        children = written_children(picture)
    else:
        components.append({"type": core, "m_choiceButtonSource": {"node": "Choice", "component": "ChoiceButtonComponent"}, "m_layoutSpacing": 6.2})
        children = [picture_button(5.0)]
    return {"name": record.controller, "components": components, "children": children}


# The kana questions' one cell: one picture or the shown one of two, as the family reads its result.
CELL_CORE = "CharacterFillResultCellCore"


def result_cell_template(cell):
    rect = lambda x, y, w, h: {"type": "RectTransform", "m_anchoredPosition": [x, y], "m_sizeDelta": [w, h]}
    return {"name": cell, "components": [
        {"type": "RectTransform", "m_sizeDelta": [300, 300]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
        {"type": CELL_CORE, "m_nameText": {"node": "Name"}, "m_spriteImage": {"node": "Picture", "component": "Image"}, "m_resultDialog": DIALOG}],
        "children": [
            {"name": "Button", "components": [rect(0, 0, 300, 300), {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True},
                                               {"type": "ButtonEvent"}]},
            {"name": "Picture", "components": [rect(0, 20, 170, 170), {"type": "Image", "m_raycastTarget": False, "m_preserveAspect": True},
                                                {"type": "SetSpriteComponent"}]},
            {"name": "Name", "components": [rect(0, -112, 290, 60), {"type": "Text", "m_fontSize": 40, "m_color": INK, "m_horizontalAlignment": 1,
                                                                       "m_verticalAlignment": 1, "m_font": "NotoSansCJK-Bold"}]},
            {"name": "Plate", "components": [rect(-112, 112, 64, 64), {"type": "Image", "m_sprite": "UI/Common/circle", "m_raycastTarget": False},
                                              {"type": "TaskNumberText", "m_base": {"node": "Plate", "component": "Image"}, "m_text": {"node": "Plate/Number"}}],
             "children": [{"name": "Number", "components": [rect(0, 0, 64, 64), {"type": "Text", "m_fontSize": 38, "m_color": WHITE, "m_horizontalAlignment": 1,
                                                                                  "m_verticalAlignment": 1, "m_font": "NotoSansCJK-Bold"}]}]},
            {"name": "Mark", "components": [rect(100, 100, 90, 90), {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                             {"type": "ComprehensionTestAnswerResultIcon", "m_setting": {
                                                 "m_correctSprite": "ComprehensionTest/AnswerResult/correct",
                                                 "m_partiallyCorrectSprite": "ComprehensionTest/AnswerResult/partially_correct",
                                                 "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}}]},
        ]}


def catalogue_row(level):
    return templates.catalogue_row(level_id(level.number), "hiragana", "moji", level.controller, level.cell, QUESTION_COUNT, f"レベル {level.number}",
                                   columns=RESULT_COLUMNS)


def folder_row(voice_key):
    return templates.folder_row(FOLDER_ID, FOLDER_NAME, [level_id(level.number) for level in LEVELS], "moji", thumbnail=FOLDER_THUMBNAIL,
                                voice=voice_key.split("/", 1)[1], level=FOLDER_LEVEL)


def level_kind(level):
    out = {"kind": level.kind, "comment": level.says, "template": f"ComprehensionTest/Controller/{level.controller}",
           "cellClass": CELL_CORE, "cellTemplate": f"ComprehensionTest/ResultCell/{level.cell}", "dialogClass": "CharacterFillResultDialog1"}
    if level.number == 4:
        # "{word}": the asked kana, read by its own voice between the two parts.
        out["title"] = {"values": ["word"]}
    return out


def level_row(level):
    row = {"id": level_id(level.number), "name": level.controller, "cell": level.cell, "questions": QUESTION_COUNT, "kind": level.kind}
    if level.number == 4:
        row["title"] = {"text": TITLE_HEAD + "{word}" + TITLE_TAIL,
                        "voices": [work_rows.voice(f"{HEADER}/{102:03d}_{HEADER}"), "{word}", work_rows.voice(f"{HEADER}/{103:03d}_{HEADER}")]}
    return row


def main():
    pictures = {r["a"]: r for r in work_rows.load(MASTER / "common_sprite.json")["m_all"]}
    rows = pattern_rows(pictures)
    questions = question_rows()
    written = {r["a"] for r in work_rows.load(MASTER / "work_handwriting_recognition_pattern.json")["m_all"]}
    check(rows, questions, pictures, written)
    head = "// Written by scripts/comprehension-tests/character-long-vowel.py; change the script and rerun it.\n"
    work_rows.save(MASTER / f"{QUESTIONS}.json", {"source": "written for this project", "m_all": questions})
    work_rows.save(MASTER / f"{PATTERNS}.json", {"source": "written for this project", "m_all": rows})
    work_rows.add_voices({f"{HEADER}/{number:03d}_{HEADER}": words for number, words in TITLE_VOICES.items()}, replace=False)
    folder_voice = work_rows.header_voice(work_rows.plain(FOLDER_NAME), folder="comprehension_test_folder", ext="")
    files = [(f"Controller/{level.controller}", question_template(level)) for level in LEVELS]
    files += [(f"ResultCell/{cell}", result_cell_template(cell)) for cell in sorted({level.cell for level in LEVELS})]
    templates.write_family(head, [catalogue_row(level) for level in LEVELS], [folder_row(folder_voice)], files, [level_kind(level) for level in LEVELS],
                           [level_row(level) for level in LEVELS], ROWS_FILE, "The long-vowel levels: a kind per screen, a row per level.",
                           rows_head="Written by scripts/comprehension-tests/character-long-vowel.py; edit the script, not this file.\n")

if __name__ == "__main__":
    main()
