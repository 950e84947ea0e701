"""The kanji reading test: its pattern rows (one kanji of a kanji word with wrong readings of it), two levels,
their catalogue and folder rows, templates, title voices and level rows (Resources/ComprehensionTest/Rows/kanji_read.json:
a kind per screen, a row per level with its titles).

  level 1: one word, one kanji red; its reading is picked from a column of readings;
  level 2: words sharing a kanji side by side, each with readings above it; only one reads the kanji right.

The words are the kanji word rows (kanji_word, read, never written here). A word of one character is not
asked: a kanji alone may be read several ways, so a wrong reading there could be right."""
import sys
import unicodedata
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import comprehension_templates as ct  # noqa: E402
from work_rows import MASTER, add_voices, header_voice, load, plain, save, spoken  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from comprehension_templates import INK, FONT, dialog_pictures, marks, ref, result_cell, result_dialog, text_mesh  # noqa: E402
from test_titles import row_title  # noqa: E402

FAMILY = "kanji_read_test"
FOLDER_ID = "kanji_read_test"
FOLDER_NAME = "かんじの  よみ\nテスト"
PATTERN_TABLE = "comprehension_test_kanji_read_1_pattern"
LEVEL_TABLE = "comprehension_test_kanji_read_level"
HEAD = "// Written by scripts/comprehension-tests/kanji-read.py: do not edit.\n"
ROWS_FILE = "kanji_read.json"
DIALOG = "KanjiReadResultDialog1"

# The screens' titles with the voices that read them (the screens hold the same words); the first screen's
# voice is a work title voice already shipped.
ONE_WORD_TITLE = {"text": "<style=em>あかい  かんじ</style>の  <style=em>よみかた</style>を  えらんでね", "voices": ["work_header_2/357_work_header_2.ogg"]}
TITLE_TWO_WORDS = "<style=em>よみかた</style>が  <style=em>ただしい</style>\n<style=em>かんじの  ことば</style>は  <style=em>どちら</style>  かな"
TITLE_MORE_WORDS = "<style=em>よみかた</style>が  <style=em>ただしい</style>\n<style=em>かんじの  ことば</style>は  <style=em>どれ</style>かな"
TITLE_VOICES = {129: TITLE_TWO_WORDS, 157: TITLE_MORE_WORDS}

QUESTIONS = 5
ONE_WORD_CHOICES = 3
WORDS_CHOICES = 3

# Readings of each kanji the words use, besides those the kanji word rows give (on and kun readings a
# first-year child meets). Wrong readings are drawn from these.
READINGS = {
    "一": ["いち", "ひと"], "二": ["に", "ふた"], "三": ["さん", "みっ"], "四": ["し", "よん", "よっ"], "五": ["ご", "いつ"],
    "六": ["ろく", "むっ"], "七": ["しち", "なな"], "八": ["はち", "やっ"], "九": ["きゅう", "く", "ここの"], "十": ["じゅう", "とお"],
    "百": ["ひゃく"], "千": ["せん", "ち"], "万": ["まん", "ばん"], "右": ["みぎ", "う", "ゆう"], "左": ["ひだり", "さ"], "手": ["て", "しゅ"],
    "雨": ["あめ", "あま", "う"], "円": ["えん", "まる"], "王": ["おう"], "音": ["おと", "おん", "ね"], "下": ["した", "さ", "くだ", "か", "げ"],
    "上": ["うえ", "あ", "じょう", "のぼ"], "中": ["なか", "ちゅう"], "花": ["はな", "か"], "火": ["ひ", "か"], "貝": ["かい"],
    "学": ["がく", "まな"], "校": ["こう"], "天": ["てん", "あま"], "気": ["き", "け"], "休": ["やす", "きゅう"], "玉": ["たま", "ぎょく"],
    "金": ["きん", "かね", "こん"], "空": ["そら", "くう", "から"], "月": ["つき", "げつ", "がつ"], "犬": ["いぬ", "けん"],
    "見": ["み", "けん"], "口": ["くち", "こう"], "山": ["やま", "さん"], "子": ["こ", "し"], "糸": ["いと", "し"], "字": ["じ", "あざ"],
    "耳": ["みみ", "じ"], "車": ["くるま", "しゃ"], "出": ["で", "だ", "しゅつ"], "女": ["おんな", "じょ", "め"], "男": ["おとこ", "だん", "なん"],
    "小": ["ちい", "しょう", "こ", "お"], "大": ["おお", "だい", "たい"], "森": ["もり", "しん"], "人": ["ひと", "じん", "にん"],
    "水": ["みず", "すい"], "正": ["ただ", "しょう", "せい", "まさ"], "先": ["さき", "せん"], "生": ["い", "う", "なま", "せい", "しょう", "は"],
    "青": ["あお", "せい"], "夕": ["ゆう", "せき"], "日": ["ひ", "にち", "に", "か", "じつ"], "石": ["いし", "せき"], "赤": ["あか", "せき"],
    "白": ["しろ", "はく"], "川": ["かわ", "せん"], "早": ["はや", "そう"], "草": ["くさ", "そう"], "足": ["あし", "た", "そく"],
    "村": ["むら", "そん"], "竹": ["たけ", "ちく"], "虫": ["むし", "ちゅう"], "町": ["まち", "ちょう"], "田": ["た", "でん"],
    "土": ["つち", "ど", "と"], "木": ["き", "もく", "こ"], "入": ["い", "はい", "にゅう"], "年": ["とし", "ねん"], "文": ["ぶん", "もん", "ふみ"],
    "本": ["ほん", "もと"], "名": ["な", "めい", "みょう"], "目": ["め", "もく"], "立": ["た", "りつ"], "力": ["ちから", "りょく", "りき"],
    "林": ["はやし", "りん"],
}

# Readings that are also right for the word, never offered as wrong: 入る read いる, 日本 read にっぽん.
ALSO_RIGHT = {("入る", "入"): {"い"}, ("日本", "日"): {"にっ"}}


def unvoiced(reading):
    return "".join(c for c in unicodedata.normalize("NFD", reading) if not unicodedata.combining(c))


def close(a, b):
    """The same reading but for a voicing mark or a small っ for its last kana (ひ and び, がく and がっ):
    too near the right one to be offered as wrong."""
    a, b = unvoiced(a), unvoiced(b)
    if a == b:
        return True
    for x, y in ((a, b), (b, a)):
        if x.endswith("っ") and len(y) == len(x) and y[:-1] == x[:-1] and y[-1] in "くちつき":
            return True
    return False


def words():
    return load(MASTER / "kanji_word.json")["m_all"]


def all_readings(rows):
    readings = {k: list(v) for k, v in READINGS.items()}
    for row in rows:
        for piece in row["c1"]:
            if piece["b1"] and piece["b1"] not in readings.setdefault(piece["a1"], []):
                readings[piece["a1"]].append(piece["b1"])
    return readings


def groups_of(count):
    """Sizes splitting count words into groups of two or three."""
    if count < 2:
        return []
    sizes = []
    while count > 0:
        take = 2 if count in (2, 4) else 3
        sizes.append(take)
        count -= take
    return sizes


def patterns():
    """One row per kanji word of two or more characters and each kanji in it (its first place)."""
    rows = words()
    readings = all_readings(rows)
    asked = []
    for row in rows:
        if len(row["c1"]) < 2:
            continue
        seen = set()
        for piece in row["c1"]:
            kanji, right = piece["a1"], piece["b1"]
            if not right or kanji in seen:
                continue
            seen.add(kanji)
            also = ALSO_RIGHT.get((row["a"], kanji), set())
            wrong = []
            # Two wrong readings apart only by a voicing mark would be told apart by that alone.
            for r in readings[kanji]:
                if r != right and r not in also and not any(close(r, other) for other in [right, *wrong]):
                    wrong.append(r)
            if wrong:
                asked.append({"kanji": kanji, "word": row["a"], "wrong": wrong})
    # Words sharing a kanji grouped in twos and threes, in word order; a kanji in one word alone is group 0.
    by_kanji = {}
    for p in asked:
        by_kanji.setdefault(p["kanji"], []).append(p)
    group = 0
    for kanji, same in by_kanji.items():
        at = 0
        for size in groups_of(len(same)):
            group += 1
            for p in same[at:at + size]:
                p["group"] = group
            at += size
    # Only rows a level asks: a group's rows, and rows with a wrong reading for every other button of level 1.
    asked = [p for p in asked if p.get("group") or len(p["wrong"]) >= ONE_WORD_CHOICES - 1]
    return [{"a": i + 1, "b": p.get("group", 0), "c": p["kanji"], "d": p["word"], "e": p["wrong"]} for i, p in enumerate(asked)]


@dataclass(frozen=True)
class Level:
    level: int
    kind: str
    # What the screen asks, for the kind's comment.
    says: str = ""
    choices: int = 2
    ids: tuple = ()
    questions: int = QUESTIONS

    @property
    def controller(self):
        return f"KanjiReadController{self.level}"

    @property
    def cell(self):
        return f"KanjiReadResultCell{self.level}"


def levels(rows):
    return [
        Level(level=1, kind="kanji_read_one_word", says="one word with one kanji red; tap the red kanji's reading", choices=ONE_WORD_CHOICES,
              ids=tuple(r["a"] for r in rows if len(r["e"]) >= ONE_WORD_CHOICES - 1)),
        Level(level=2, kind="kanji_read_shared_kanji", says="words sharing a kanji, each with a reading; tap the one read right", choices=WORDS_CHOICES,
              ids=tuple(r["a"] for r in rows if r["b"] > 0)),
    ]


def level_kind(level):
    out = {"kind": level.kind, "comment": level.says, "template": f"ComprehensionTest/Controller/{level.controller}", "cellClass": level.cell,
           "cellTemplate": f"ComprehensionTest/ResultCell/{level.cell}", "dialogClass": DIALOG}
    if level.level == 2:
        # "which of the two" over two words, "which" over more.
        out["title"] = {"cases": ["two", "many"]}
    return out


def level_row(level):
    row = {"id": level_id(level.level), "name": level.controller, "cell": level.cell, "questions": level.questions, "kind": level.kind}
    if level.level == 1:
        row["title"] = ONE_WORD_TITLE
    else:
        row["title"] = {"two": row_title(TITLE_TWO_WORDS, 129), "many": row_title(TITLE_MORE_WORDS, 157)}
    return row


def level_id(level):
    return f"{FAMILY}_{level}"


RUBY = {"m_rubyVoffset": "1em", "m_rubySize": "45%", "m_beforeSpaceBase": 0.75, "m_afterSpaceBase": 0.25}


def plate(w, h):
    return [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 1},
            {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}]


def creator(kind):
    return {"type": f"KanjiReadSetupDataCreator{kind}", "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}


def one_word_template():
    w, h = 5.0, 1.8
    button = {"name": "Choice", "active": False, "components": [{"type": "ChoiceButtonComponent"}, *plate(w, h), {"type": "GetSizeComponent"}],
              "children": [{"name": "Text", "components": [text_mesh(9, [w, 1.6], 6), {"type": "SetTextComponent"}, {"type": "TweenSpriteCorrect"}]},
                           *marks(w / 2 - 0.5, -h / 2 + 0.5)]}
    return {"name": "KanjiReadController1",
            "components": [{"type": "KanjiReadController1", "m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_kanjiWordText": ref("Word", "TextMesh"),
                            "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                            "m_setupDataCreator": ref("", "KanjiReadSetupDataCreator1")},
                           creator(1)],
            "children": [
                {"name": "Picture", "position": [-4.0, 0.9, 0], "scale": [3.4, 3.4, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]},
                {"name": "Word", "position": [-4.0, -3.1, 0], "components": [text_mesh(11, [8, 2], 6)]},
                {"name": "Choices", "position": [4.2, -3.2, 0], "children": [button]},
            ]}


def words_template():
    w, h = 5.0, 6.2
    button = {"name": "Choice", "active": False,
              "components": [{"type": "KanjiRubyChoiceButton", "m_textSource": ref("Choices/Choice/Word/TextSource", "TextMesh"), "m_rubySettingAsset": RUBY},
                             {"type": "ChoiceButtonComponent"}, *plate(w, h), {"type": "SetAlphaComponent"}],
              "children": [
                  {"name": "Picture", "position": [0, 1.0, 0], "scale": [2.5, 2.5, 1],
                   "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]},
                  # The pieces are laid out centred on their parent: the word's place under the picture.
                  {"name": "Word", "position": [0, -2.1, 0],
                   "children": [{"name": "TextSource", "active": False, "components": [text_mesh(7, [0.95, 2.0], 6), {"type": "TweenSpriteCorrect"}]}]},
                  *marks(w / 2 - 0.5, -h / 2 + 0.5)]}
    # The kanji word buttons' screen over the family's shared-kanji drawer.
    return {"name": "KanjiReadController2",
            "components": [{"type": "KanjiWordChoiceController", "m_setupDataCreator": ref("", "KanjiReadSetupDataCreator2"),
                            "m_choiceButtonSource": ref("Choices/Choice", "KanjiRubyChoiceButton"), "m_layoutSpacing": 5.5},
                           creator(2)],
            # Clear of the mark column on the right.
            "children": [{"name": "Choices", "position": [-0.5, -0.6, 0], "children": [button]}]}


def ruby_text(path, font_size, piece_width, size, at=(0, 0), active=False):
    """A word in canvas texts, a piece per character with its reading above (its piece source inactive)."""
    return {"name": path.split("/")[-1], "active": active,
            "components": [{"type": "RectTransform", "m_anchoredPosition": list(at), "m_sizeDelta": size},
                           {"type": "UIKanjiRubyText", "m_textSource": ref(f"{path}/Text"), "m_rubySettingAsset": RUBY}],
            "children": [{"name": "Text", "active": False,
                          "components": [{"type": "RectTransform", "m_sizeDelta": [piece_width, size[1]]},
                                         {"type": "Text", "m_fontSize": font_size, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                          "m_font": FONT}]}]}


def result_cell_template(cell):
    return result_cell(cell, {"type": cell, "m_kanjiRubyText": ref("Word", "UIKanjiRubyText"), "m_spriteImage": ref("Picture", "Image"),
                              "m_resultDialog": "ComprehensionTest/ResultDialog/KanjiReadResultDialog1"}, [
        {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 20], "m_sizeDelta": [140, 140]},
                                           {"type": "Image", "m_raycastTarget": False, "m_preserveAspect": True}, {"type": "SetSpriteComponent"}]},
        ruby_text("Word", 34, 40, [230, 90], at=(0, -100), active=True),
    ])


def result_dialog_template():
    return result_dialog("KanjiReadResultDialog1", {
        "type": "KanjiReadResultDialog1", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref(""),
        "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_kanjiRubyTextSource": ref("Window/Words/Word", "UIKanjiRubyText"),
        "m_layoutSpacing": 400}, [
        # Each source in a row of its own: the copies stand centred on their parent.
        dialog_pictures(100),
        {"name": "Words", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}],
         "children": [ruby_text("Window/Words/Word", 72, 84, [420, 160])]},
    ])


def catalogue_row(level):
    return {"a": level_id(level.level), "b": "", "c": 0, "d": level.questions, "e": "kanji", "f": "moji", "g": level.controller, "h": level.cell, "i": 5,
            "k": True, "l": True}


def folder_row(catalogue):
    folder_voice = header_voice(plain(FOLDER_NAME), folder="comprehension_test_folder", ext="").split("/")[1]
    return {"a": FOLDER_ID, "b": FOLDER_NAME, "c": 0, "d": f"{FOLDER_ID}.png", "e": 3, "f": [r["a"] for r in catalogue], "g": "moji", "h": folder_voice,
            "i": True}


def main():
    rows = patterns()
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project by scripts/comprehension-tests/kanji-read.py: kanji of the kanji words to read",
                                           "m_all": rows})
    shipped = levels(rows)
    for level in shipped:
        if len(level.ids) < level.questions:
            raise SystemExit(f"level {level.level}: {len(level.ids)} pattern rows cannot give {level.questions} questions without a repeat")
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project by scripts/comprehension-tests/kanji-read.py: the kanji reading test's levels",
                                         "m_all": [{"a": level_id(level.level), "b": level.choices, "c": [str(i) for i in level.ids]} for level in shipped]})
    add_voices({f"comprehension_test_header/{n:03d}_comprehension_test_header": spoken(text) for n, text in TITLE_VOICES.items()}, replace=False)

    catalogue = [catalogue_row(level) for level in shipped]
    files = [("Controller/KanjiReadController1", one_word_template()), ("Controller/KanjiReadController2", words_template())]
    files += [(f"ResultCell/{level.cell}", result_cell_template(level.cell)) for level in shipped]
    files.append((f"ResultDialog/{DIALOG}", result_dialog_template()))
    ct.write_family(HEAD, catalogue, [folder_row(catalogue)], files, [level_kind(level) for level in shipped], [level_row(level) for level in shipped],
                    ROWS_FILE, "The kanji reading levels: a kind per screen, a row per level.",
                    rows_head="Written by scripts/comprehension-tests/kanji-read.py; edit the script, not this file.\n")


if __name__ == "__main__":
    main()
