#!/usr/bin/env python3
"""The wrong-character test: a kana written mirrored in a picture's name. Writes its pattern and level
tables, its levels and folder in the test catalogue, the look-alike rows of the kana it asks that had
none, its title and folder voices, its question, result-cell and dialog templates, and its level rows
(Resources/ComprehensionTest/Rows/character_incorrect.json: a kind per screen, a row per level with its title by script)."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import comprehension_templates  # noqa: E402
import paint_canvas  # noqa: E402
import work_rows  # noqa: E402
from work_rows import ref  # noqa: E402
from comprehension_templates import answer_mark, face, named_picture, picture_name_dialog, row, text  # noqa: E402
from work_rows import MASTER, load, plain, save, spoken  # noqa: E402
from test_titles import Title  # noqa: E402
import comprehension_templates as templates  # noqa: E402

FAMILY = "character_incorrect"
PATTERNS = MASTER / "comprehension_test_character_incorrect_1_pattern.json"
LEVELS = MASTER / "comprehension_test_character_incorrect_level.json"
SIMILAR = MASTER / "comprehension_test_character_similar.json"
HEAD = "// Written by scripts/comprehension-tests/character-incorrect.py; edit the script, not this file.\n"

QUESTIONS = 5
# A mirrored kana must look wrong: kana that read the same (or as another kana) turned about their
# vertical axis are never asked, nor small kana and the long-vowel bar.
NOT_ASKED = set("いこりロエニハートヘへソンシツ") | set("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー")
# A kana is asked where the catalogue has enough pictures of it for a test without repeats.
MIN_PICTURES = 3
MAX_SHORT_NAME = 6

# Look-alike kana of the kana this family asks that the shared table had no row for.
LOOK_ALIKES = {
    "え": "んそ", "せ": "さも", "と": "こ", "な": "たふ", "ひ": "てく", "ふ": "ぶな", "み": "かる", "ん": "えわ",
    "が": "かぎ", "ぎ": "きざ", "ぐ": "くじ", "ご": "こぎ", "じ": "しぐ", "ず": "すむ", "ぞ": "そろ", "だ": "たぢ",
    "ど": "とご", "ば": "はぼ", "び": "ひぴ", "ぶ": "ふぷ", "ぼ": "ほば", "ぱ": "ばぽ", "ぷ": "ぶふ", "ぴ": "びひ",
    "カ": "ガヤ", "ケ": "ク", "サ": "セ", "オ": "ホ", "ト": "ド", "ル": "レ", "ミ": "シ", "モ": "ヒセ", "ネ": "ホ",
    "ホ": "オ", "ギ": "キジ", "ド": "トヂ", "ジ": "シツ", "バ": "ハパ", "ゴ": "コ", "ブ": "フプ", "グ": "クタ",
    "ガ": "カヤ", "プ": "ブフ", "パ": "バハ", "ビ": "ヒピ", "ズ": "スヌ", "ボ": "ホポ", "ダ": "タク", "ム": "ヌ",
    "レ": "ル", "イ": "ト", "ヨ": "ユコ", "ノ": "メ", "デ": "テ",
    "ざ": "さぎ", "で": "てぞ", "べ": "へぺ", "ザ": "サセ", "ピ": "ビヒ", "ベ": "ヘペ",
}


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def is_katakana(text):
    return all("ァ" <= c <= "ヺ" for c in text)


def pictures():
    return load(MASTER / "common_sprite.json")["m_all"]


def name_of(picture, kata):
    return picture["g"] if kata else picture["c"]


def characters_of(picture, kata):
    return picture["i1"] if kata else picture["h1"]


def pattern_rows():
    """One row per kana with enough pictures: hiragana first, then katakana, in the order of the kana table."""
    catalogue = pictures()
    rows = []
    for kata in (False, True):
        counts = {}
        for picture in catalogue:
            for c in characters_of(picture, kata):
                counts.setdefault(c, set()).add(picture["b"])
        for kana in sorted(counts):
            if kana in NOT_ASKED or is_katakana(kana) != kata:
                continue
            holding = [p for p in catalogue if kana in characters_of(p, kata)]
            groups = {p["b"] for p in holding}
            once = [p for p in holding if len(set(characters_of(p, kata))) == len(characters_of(p, kata))]
            short = [p for p in holding if len(characters_of(p, kata)) <= MAX_SHORT_NAME]
            if len(groups) < MIN_PICTURES or not once or not short:
                continue
            names = []
            for p in holding:
                if name_of(p, kata) not in names:
                    names.append(name_of(p, kata))
            rows.append({"a": len(rows) + 1, "b": kana, "c": names})
    return rows


@dataclass(frozen=True)
class Level:
    number: int
    kind: str
    # What the screen asks, for the kind's comment.
    says: str
    # The title over a name in hiragana and over one in katakana.
    hiragana: Title
    katakana: Title
    cell: str
    # The setup-data creator the screen draws its question with.
    creator: int

    @property
    def controller(self):
        return f"CharacterIncorrectController{self.number}"

    def titles(self):
        return {"hiragana": self.hiragana, "katakana": self.katakana}


TITLE_RIGHT_NAME = Title("<style=em>ただしい  なまえ</style>を  えらんでね", 105)
TITLE_RIGHT_PICTURE = Title("<style=em>なまえ</style>が  <style=em>ただしい</style>  ものは  <style=em>どちら</style>  かな", 2)
LEVEL_RECORDS = [
    Level(number=1, kind="character_incorrect_mirrored", says="a picture's name with one kana mirrored; tap that kana",
          hiragana=Title("<style=em>まちがっている  ひらがな</style>を  えらんでね", 6), katakana=Title("<style=em>まちがっている  カタカナ</style>を  えらんでね", 5),
          cell="CharacterIncorrectResultCell1", creator=1),
    Level(number=2, kind="character_incorrect_right_name", says="a picture and names; tap the name written right", hiragana=TITLE_RIGHT_NAME,
          katakana=TITLE_RIGHT_NAME, cell="CharacterIncorrectResultCell2", creator=2),
    Level(number=3, kind="character_incorrect_right_picture", says="pictures each with a name; tap the one whose name is written right",
          hiragana=TITLE_RIGHT_PICTURE, katakana=TITLE_RIGHT_PICTURE, cell="CharacterIncorrectResultCell3", creator=3),
    Level(number=4, kind="character_incorrect_fill", says="a name with a ○ for one kana; tap the kana that goes in",
          hiragana=Title("<style=em>○</style> に  はいる  <style=em>ひらがな</style>を  えらんでね", 1),
          katakana=Title("<style=em>○</style> に  はいる  <style=em>カタカナ</style>を  えらんでね", 0), cell="CharacterIncorrectResultCell4", creator=2),
    Level(number=5, kind="character_incorrect_write", says="a name with one kana mirrored; find it and write it right",
          hiragana=Title("<style=em>まちがっている  ひらがな</style>を  みつけて\n<style=em>ただしい  ひらがな</style>を  かいてね", 8),
          katakana=Title("<style=em>まちがっている  カタカナ</style>を  みつけて\n<style=em>ただしい  カタカナ</style>を  かいてね", 7),
          cell="CharacterIncorrectResultCell1", creator=1),
]
LEVEL = {level.number: level for level in LEVEL_RECORDS}
# A cell template's class: level 4's cell is the names cell of level 2.
CELL_CLASSES = {"CharacterIncorrectResultCell1": "CharacterIncorrectResultCell1", "CharacterIncorrectResultCell2": "CharacterIncorrectResultCell2",
                "CharacterIncorrectResultCell3": "CharacterIncorrectResultCell3", "CharacterIncorrectResultCell4": "CharacterIncorrectResultCell2"}
ROWS_FILE = "character_incorrect.json"
# The dialog template's class: the kana tests' shared picture-and-name dialog.
DIALOG_CLASS = "CharacterFillResultDialog1"
DIALOG = "CharacterIncorrectResultDialog1"


def header_voice_path(number):
    return f"comprehension_test_header/{number:03d}_comprehension_test_header.ogg"


def header_voice_text(title):
    return spoken(title).replace("○ に", "まるに").replace("○", "まる")


# Level 1 is the kana tests' name-characters screen (core 6), its asked kana shown mirrored.
NAME_CHARACTERS_CORE = "CharacterFillControllerCore6"


def level_kind(level):
    out = {"kind": level.kind, "comment": level.says, "template": f"ComprehensionTest/Controller/{level.controller}", "cellClass": CELL_CLASSES[level.cell],
           "cellTemplate": f"ComprehensionTest/ResultCell/{level.cell}", "dialogClass": DIALOG_CLASS, "title": {"cases": ["hiragana", "katakana"]}}
    if level.number == 1:
        out["params"] = {"mirror_asked": {"type": "bool", "default": False}}
    return out


def level_row(level):
    row = {"id": level_id(level.number), "name": level.controller, "cell": level.cell, "questions": QUESTIONS, "kind": level.kind,
           "title": {script: {"text": title.text, "voices": [header_voice_path(title.voice)]} for script, title in level.titles().items()}}
    if level.number == 1:
        row["params"] = {"mirror_asked": True}
    return row


def level_id(level):
    return f"{FAMILY}_{level}"


FOLDER_NAME = "まちがった  もじ\nテスト"


def folder_voice():
    """The folder's voice, numbered by its words among the test folders' voices."""
    return work_rows.header_voice(work_rows.plain(FOLDER_NAME), folder="comprehension_test_folder", ext="")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", LEVEL[level].controller, LEVEL[level].cell, QUESTIONS, f"レベル {level}")


def folder_row(levels):
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in levels], "moji", voice=folder_voice().split("/", 1)[1])


def similar_rows(asked, existing):
    have = {r["a"] for r in existing}
    rows = []
    for kana in asked:
        if kana in have:
            continue
        if kana not in LOOK_ALIKES:
            raise SystemExit(f"character-incorrect: {kana} is asked but has no look-alike kana here")
        look = LOOK_ALIKES[kana]
        rows.append({"a": kana, "b": look, "a1": list(look), "a2": is_katakana(kana)})
    return rows


# --- templates -------------------------------------------------------------------------------------------

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
FONT = "NotoSansCJK-Bold"


def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"CharacterIncorrectSetupDataCreator{number}",
                                                        "m_masterTable": "Master/comprehension_test_character_incorrect_level",
                                                        "m_patternMasterTable": "Master/comprehension_test_character_incorrect_1_pattern"}]}


def name_button(size, font, label_rect, path, deep=True, picture_node=None):
    """A ChoiceButton: a face in a strong colour with a white name (a picture's name on a white plate),
    its name text the one it mirrors."""
    children = []
    if picture_node:
        children.append(picture_node)
        plate_y = -size[1] / 2 + 0.85
        children.append({"name": "Plate", "position": [0, plate_y, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [size[0] - 0.5, 1.3],
             "m_color": WHITE, "m_sortingOrder": 3}]})
        children.append({"name": "Name", "position": [0, plate_y, 0],
                         "components": text(font, INK, label_rect, extra=[{"type": "SetTextComponent"}, {"type": "CharTweenerJump"}])})
    else:
        children.append({"name": "Name", "components": text(font, WHITE if deep else INK, label_rect,
                                                            extra=[{"type": "SetTextComponent"}, {"type": "CharTweenerJump"}])})
    children += answer_mark(size[0] / 2 - 0.35, size[1] / 2 - 0.35)
    extra = [{"type": "SetColorComponent"}] + ([{"type": "SetAlphaComponent"}] if picture_node else [])
    return {"name": "Choice", "active": False,
            "components": [{"type": "CharacterIncorrectChoiceButton", "m_nameText": ref(f"{path}/Choice/Name", "TextMesh")}] +
            face(size, [0.16, 0.45, 0.78, 1] if deep else [0.98, 0.96, 0.9, 1], extra),
            "children": children}


def sheet_children():
    """The sheet the kana is written on, with its three buttons right of it."""
    return [paint_canvas.paint_node("Sheet", [1.4, -0.4, 0], 1.25, 6.4)] + paint_canvas.sheet_buttons("Sheet", 6.0)


def controller_template(level):
    number = LEVEL[level].creator
    root = {"name": f"CharacterIncorrectController{level}", "components": [], "children": [creator(number)]}
    fields = {"type": f"CharacterIncorrectController{level}", "m_setupDataCreator": ref("SetupDataCreator", f"CharacterIncorrectSetupDataCreator{number}")}
    if level == 1:
        # The kana families' controller hands the drawer's record to the core on the root.
        root["components"].append({"type": "KanaFillController", "m_core": ref("", NAME_CHARACTERS_CORE),
                                   "m_setupDataCreator": ref("SetupDataCreator", f"CharacterIncorrectSetupDataCreator{number}")})
        fields = {"type": NAME_CHARACTERS_CORE, "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
                  "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 2.3}
        button = {"name": "Choice", "active": False,
                  "components": [{"type": "ChoiceButtonComponent"}] + face([2.1, 2.1], [0.98, 0.96, 0.9, 1], [{"type": "SetLocalEulerAngleYComponent"}]),
                  "children": [{"name": "Label", "components": text(9, INK, [2, 2], extra=[{"type": "SetTextComponent"}, {"type": "SetColorComponent"}])}]
                  + answer_mark(0.75, 0.75)}
        root["children"] += [named_picture("Picture", [0, 1.2, 0], 3), row("Choices", [0, -3.0, 0], button)]
    elif level == 2:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "CharacterIncorrectChoiceButton")})
        root["children"] += [named_picture("Picture", [-4.3, -0.4, 0], 3.5), row("Choices", [3.0, -2.4, 0], name_button([7, 1.9], 8, [6.6, 1.7], "Choices"))]
    elif level == 3:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "CharacterIncorrectChoiceButton"), "m_layoutSpacing": 6.2})
        inner = {"name": "Picture", "position": [0, 0.75, 0], "scale": [3.2, 3.2, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}]}
        root["children"] += [row("Choices", [0, -0.6, 0], name_button([5.6, 6.4], 7, [5.0, 1.2], "Choices", picture_node=inner))]
    elif level == 5:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_characterTextSource": ref("Name/Character", "TextMesh"),
                       **paint_canvas.core_fields("Sheet")})
        root["children"] += [
            named_picture("Picture", [-5.8, 1.1, 0], 3),
            # The name's characters in a row under the picture; the mirrored one turns on its own node.
            row("Name", [-5.8, -2.9, 0],
                {"name": "Character", "active": False,
                 "components": text(8, INK, [1.1, 1.4], extra=[{"type": "TweenSpriteCorrect"}, {"type": "SetLocalEulerAngleYComponent"}])}),
        ] + sheet_children() + answer_mark(4.0, 2.6)
    else:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_characterTextSource": ref("Name/Character", "TextMesh"),
                       "m_circleText": ref("Name/Circle"), "m_choiceButtonSource": ref("Choices/Choice", "CharacterIncorrectChoiceButton")})
        circle = {"name": "Circle", "components": text(9, [0.16, 0.45, 0.78, 1], [1.5, 1.6])}
        circle["components"][0]["m_text"] = "○"
        root["children"] += [
            named_picture("Picture", [-4.0, 1.1, 0], 3),
            row("Name", [-4.0, -3.0, 0],
                {"name": "Character", "active": False,
                 "components": text(9, INK, [1.5, 1.6], extra=[{"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}])},
                circle),
            row("Choices", [4.2, -3.2, 0], name_button([2.6, 2.6], 10, [2.4, 2.4], "Choices"))]
    root["components"].append(fields)
    return root


def cell_template(level):
    cell = LEVEL[level].cell
    return comprehension_templates.picture_name_cell(cell, CELL_CLASSES[cell], DIALOG)


def dialog_template():
    return picture_name_dialog(DIALOG)


BUILT_LEVELS = tuple(level.number for level in LEVEL_RECORDS)


# The level written by hand reads the writing among the shown name's characters.
WRITTEN_LEVEL = 5


def check_written(patterns):
    """Every kana the written level asks, and every character of a name it may show, has handwriting patterns."""
    written = {r["a"] for r in load(MASTER / "work_handwriting_recognition_pattern.json")["m_all"]}
    for row in patterns:
        shown = [n for n in row["c"] if len(set(n)) == len(n)]
        missing = sorted({c for c in row["b"] + "".join(shown) if c not in written})
        if missing:
            raise SystemExit(f"{PATTERNS.name}: pattern {row['a']}: no handwriting pattern of {''.join(missing)}")


def main():
    patterns = pattern_rows()
    check_written(patterns)
    save(PATTERNS, {"source": "written for this project: the kana of the wrong-character test and the pictures that carry each",
                    "m_all": patterns})
    ids = [str(r["a"]) for r in patterns]
    save(LEVELS, {"source": "written for this project: the pattern ids each wrong-character level draws from",
                  "m_all": [{"a": level_id(n), "b": ids} for n in BUILT_LEVELS]})

    similar = load(SIMILAR)
    own = [r for r in similar["m_all"] if r["a"] in LOOK_ALIKES]
    others = [r for r in similar["m_all"] if r["a"] not in LOOK_ALIKES]
    similar["m_all"] = others + similar_rows([r["b"] for r in patterns], others)
    del own
    save(SIMILAR, similar)

    voices = {}
    for level in BUILT_LEVELS:
        for title in LEVEL[level].titles().values():
            voices[header_voice_path(title.voice)[:-len(".ogg")]] = header_voice_text(title.text)
    work_rows.add_voices(voices, replace=False)

    files = [(f"Controller/CharacterIncorrectController{level}", controller_template(level)) for level in BUILT_LEVELS]
    # The written level shows its results in level 1's cell. Each cell once, by the first level showing it.
    files += [(f"ResultCell/{cell}", cell_template(level)) for cell, level in {LEVEL[n].cell: n for n in reversed(BUILT_LEVELS)}.items()]
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in BUILT_LEVELS], [folder_row(BUILT_LEVELS)], files,
                           [level_kind(LEVEL[n]) for n in BUILT_LEVELS], [level_row(LEVEL[n]) for n in BUILT_LEVELS], ROWS_FILE,
                           "The wrong-character levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
