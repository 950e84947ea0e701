"""The okurigana test: four levels on the kanji works' okurigana rows (work_kanji_okurigana_1_pattern, read,
never written here), their level table, catalogue and folder rows, templates, title voices and level rows
(Resources/ComprehensionTest/Rows/kanji_okurigana.json: a kind per screen, a row per level with its title and switches).

  one word (levels 1 and 3): the word's picture and reading, its forms on the buttons, one right;
  several words (levels 2 and 4): one word per button, only one written right."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import comprehension_templates as ct  # noqa: E402
import work_rows  # noqa: E402
from work_rows import MASTER, add_voices, load, save, spoken  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from comprehension_templates import INK, dialog_pictures, marks, ref, result_cell, result_dialog, text_mesh  # noqa: E402
from test_titles import row_title  # noqa: E402

FAMILY = "kanji_okurigana"
FOLDER_ID = "kanji_okurigana"
FOLDER_NAME = "おくりがな\nテスト"
LEVEL_TABLE = "comprehension_test_kanji_okurigana_level"
PATTERN_TABLE = "work_kanji_okurigana_1_pattern"
HEAD = "// Written by scripts/comprehension-tests/kanji-okurigana.py: do not edit.\n"
ROWS_FILE = "kanji_okurigana.json"
DIALOG = "KanjiOkuriganaResultDialog1"

# The titles the screens set, with the voices that read them (the screens hold the same words).
TITLE_ONE_WORD = "<style=em>おくりがな</style>が  <style=em>ただしい</style>\n<style=em>かんじの  ことば</style>を  えらんでね"
TITLE_SEVERAL_WORDS = "<style=em>おくりがな</style>が  <style=em>ただしい</style>\n<style=em>かんじの  ことば</style>は  <style=em>どちら</style>  かな"
TITLE_VOICES = {154: TITLE_ONE_WORD, 155: TITLE_SEVERAL_WORDS}

FONT = "NotoSansCJK-Bold"
# Every level's screen; its row's "words" says whether it asks one word or several.
SCREEN = "KanjiOkuriganaController"


def patterns():
    return load(MASTER / f"{PATTERN_TABLE}.json")["m_all"]


def distinct_wrong(row):
    return {w for w in row["c"] if w != row["b"]}


@dataclass(frozen=True)
class Level:
    level: int
    buttons: int = 2
    ids: tuple = ()
    one_word: bool = False
    # The right form marked red once found; otherwise a wrong tap shakes (one word) or the colours are random (several).
    mark_red: bool = False
    # The one-word template's underline under the reading.
    underline: bool = False
    questions: int = 5

    @property
    def controller(self):
        return f"KanjiOkuriganaController{self.level}"

    @property
    def cell(self):
        return "KanjiOkuriganaResultCell1" if self.one_word else "KanjiOkuriganaResultCell2"

    @property
    def words(self):
        return "one" if self.one_word else "several"

    @property
    def kind(self):
        return f"kanji_okurigana_{'one_word' if self.one_word else 'several_words'}_{self.level}"


def levels():
    rows = patterns()
    every = tuple(r["a"] for r in rows)
    # Three forms of one word need two wrong forms of it.
    two_wrong = tuple(r["a"] for r in rows if len(distinct_wrong(r)) >= 2)
    return [
        Level(level=1, buttons=2, ids=every, one_word=True, underline=True),
        Level(level=2, buttons=2, ids=every),
        Level(level=3, buttons=3, ids=two_wrong, one_word=True, mark_red=True),
        # The several-word title asks どちら: two words.
        Level(level=4, buttons=2, ids=every, mark_red=True),
    ]


def level_id(level):
    return f"{FAMILY}_{level}"


def catalogue_row(level, controller, cell, questions):
    return {"a": level_id(level), "b": "", "c": 0, "d": questions, "e": "kanji", "f": "moji", "g": controller, "h": cell, "i": 5,
            "k": True, "l": True}


def form_button(path, size, text_y=0.0, picture=False):
    """A choice button: a coloured plate, its word (jumps when right), feedback, mark; with a picture above the word."""
    w, h = size
    components = [{"type": "ChoiceButtonComponent"},
                  {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 1},
                  {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"},
                  {"type": "GetSizeComponent"}]
    if picture:
        components.append({"type": "SetAlphaComponent"})
    children = [{"name": "Text", "position": [0, text_y, 0],
                 "components": [text_mesh(8, [w, 1.4], 6), {"type": "SetTextComponent"}, {"type": "SetColorComponent"},
                                {"type": "CharTweenerJump"}, {"type": "TweenSpriteCorrect"}]}]
    if picture:
        children.insert(0, {"name": "Picture", "position": [0, 0.6, 0], "scale": [1.5, 1.5, 1],
                            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]})
    children += marks(w / 2 - 0.5, -h / 2 + 0.5)
    return {"name": path.split("/")[-1], "active": False, "components": components, "children": children}


def creator(kind):
    return {"type": f"KanjiOkuriganaSetupDataCreator{kind}", "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}


def one_word_template(controller, underline):
    """Level 1 underlines the reading; level 3 has no underline."""
    fields = {"type": SCREEN, "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_oneWordCreator": ref("", "KanjiOkuriganaSetupDataCreator1"),
              "m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_hiraganaWordText": ref("Reading", "TextMesh"), "m_isSetColorAtRandom": True}
    children = [
        {"name": "Picture", "position": [-4.2, 0.6, 0], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]},
        {"name": "Reading", "position": [-4.2, -2.9, 0], "components": [text_mesh(8, [7, 1.4], 6)]},
    ]
    if underline:
        fields["m_underlineSpriteRenderer"] = ref("Underline", "SentenceUnderlineSpriteRenderer")
        children.append({"name": "Underline", "position": [-4.2, -3.45, 0],
                         "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/white", "m_drawMode": "Sliced", "m_size": [4, 0.35], "m_sortingOrder": 4},
                                        {"type": "SentenceUnderlineSpriteRenderer"}]})
    children.append({"name": "Choices", "position": [3.6, -3.0, 0], "children": [form_button("Choices/Choice", [6, 1.7])]})
    return {"name": controller, "components": [fields, creator(1)], "children": children}


def several_words_template(controller):
    """Levels 2 and 4 lay out alike; their rows say which colours the forms at random and which marks the right one red."""
    fields = {"type": SCREEN, "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
              "m_severalWordsCreator": ref("", "KanjiOkuriganaSetupDataCreator2"), "m_column": 3, "m_layoutSpacing": 5.4}
    return {"name": controller, "components": [fields, creator(2)],
            "children": [{"name": "Choices", "position": [0, -0.6, 0], "children": [form_button("Choices/Choice", [5, 5.6], -1.9, picture=True)]}]}


def level_kind(level):
    says = ("one word's picture and reading; tap its form written with the right okurigana" if level.one_word else
            "a word on each button; tap the one written with the right okurigana")
    params = {"words": {"type": "choice", "choices": ["one", "several"], "default": level.words,
                        "comment": "one: a word's picture and reading over a column of its forms; several: a grid of words, each its picture and form"},
              "mark_red": {"type": "bool", "default": False, "comment": "the right form marked red once tapped, in place of "
                           + ("a wrong form's shake" if level.one_word else "random colours")}}
    return {"kind": level.kind, "comment": says, "template": f"ComprehensionTest/Controller/{level.controller}", "cellClass": level.cell,
            "cellTemplate": f"ComprehensionTest/ResultCell/{level.cell}", "dialogClass": DIALOG, "params": params}


def level_row(level):
    title = row_title(TITLE_ONE_WORD, 154) if level.one_word else row_title(TITLE_SEVERAL_WORDS, 155)
    return {"id": level_id(level.level), "name": level.controller, "cell": level.cell, "questions": level.questions, "kind": level.kind,
            "params": {"words": level.words, "mark_red": level.mark_red}, "title": title}


def result_cell_template(cell):
    return result_cell(cell, {"type": cell, "m_nameText": ref("Name", "Text"), "m_spriteImage": ref("Picture", "Image"),
                              "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}, [
        {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 10], "m_sizeDelta": [150, 150]},
                                           {"type": "Image", "m_raycastTarget": False, "m_preserveAspect": True}, {"type": "SetSpriteComponent"}]},
        {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -110], "m_sizeDelta": [230, 60]},
                                        {"type": "Text", "m_fontSize": 40, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                         "m_font": FONT}]},
    ])


def result_dialog_template():
    return result_dialog(DIALOG, {
        "type": DIALOG, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref(""),
        "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_kanjiRubyTextSource": ref("Window/Words/Word", "UIKanjiRubyText"),
        "m_layoutSpacing": 380}, [
        # Each source in a row of its own: the copies stand centred on their parent.
        dialog_pictures(90),
        {"name": "Words", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}],
         "children": [{"name": "Word", "active": False,
                       "components": [{"type": "RectTransform", "m_sizeDelta": [360, 150]},
                                      {"type": "UIKanjiRubyText", "m_textSource": ref("Window/Words/Word/Text")}],
                       "children": [{"name": "Text", "active": False,
                                     "components": [{"type": "RectTransform", "m_sizeDelta": [90, 150]},
                                                    {"type": "Text", "m_fontSize": 80, "m_color": INK, "m_horizontalAlignment": 1,
                                                     "m_verticalAlignment": 1, "m_font": FONT}]}]}]},
    ])


def folder_row(catalogue):
    folder_voice = work_rows.header_voice(work_rows.plain(FOLDER_NAME), folder="comprehension_test_folder", ext="").split("/", 1)[1]
    return {"a": FOLDER_ID, "b": FOLDER_NAME, "c": 0, "d": f"{FOLDER_ID}_test.png", "e": 3, "f": [r["a"] for r in catalogue], "g": "moji",
            "h": folder_voice, "i": True}


def main():
    known = {r["a"] for r in patterns()}
    shipped = levels()
    for level in shipped:
        missing = [i for i in level.ids if i not in known]
        if missing or len(level.ids) < level.questions * (1 if level.one_word else level.buttons):
            raise SystemExit(f"level {level.level}: pattern ids {level.ids} cannot give {level.questions} questions without a repeat")
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project by scripts/comprehension-tests/kanji-okurigana.py: the okurigana test's levels",
                                          "m_all": [{"a": level_id(level.level), "b": level.buttons, "c": [str(i) for i in level.ids]} for level in shipped]})
    add_voices({f"comprehension_test_header/{n:03d}_comprehension_test_header": spoken(text) for n, text in TITLE_VOICES.items()}, replace=False)

    catalogue = [catalogue_row(level.level, level.controller, level.cell, level.questions) for level in shipped]
    files = [(f"Controller/{level.controller}", one_word_template(level.controller, level.underline) if level.one_word else several_words_template(level.controller))
             for level in shipped]
    files += [(f"ResultCell/{cell}", result_cell_template(cell)) for cell in sorted({level.cell for level in shipped})]
    files.append((f"ResultDialog/{DIALOG}", result_dialog_template()))
    ct.write_family(HEAD, catalogue, [folder_row(catalogue)], files, [level_kind(level) for level in shipped], [level_row(level) for level in shipped],
                    ROWS_FILE, "The okurigana levels: a kind per screen, a row per level.",
                    rows_head="Written by scripts/comprehension-tests/kanji-okurigana.py; edit the script, not this file.\n")


if __name__ == "__main__":
    main()
