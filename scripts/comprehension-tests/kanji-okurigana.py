"""The okurigana test: four levels on the kanji works' okurigana rows (work_kanji_okurigana_1_pattern, read,
never written here), their level rows, catalogue and folder rows, templates and title voices.

  one word (levels 1 and 3): the word's picture and reading, its forms on the buttons, one right;
  several words (levels 2 and 4): one word per button, only one written right."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, add_voices, load, replace_rows, save, spoken, write_template  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from level_templates import DARK, dialog_pictures, marks, ref, result_cell, result_dialog, text_mesh  # noqa: E402
from test_titles import record as title_record  # noqa: E402

FAMILY = "kanji_okurigana"
FOLDER_ID = "kanji_okurigana"
FOLDER_NAME = "おくりがな\nテスト"
LEVEL_TABLE = "comprehension_test_kanji_okurigana_level"
PATTERN_TABLE = "work_kanji_okurigana_1_pattern"
TEMPLATES = ROOT / "Resources/ComprehensionTest"
HEAD = "// Written by scripts/comprehension-tests/kanji-okurigana.py: do not edit.\n"

# The titles the screens set, with the voices that read them (the screens hold the same words).
TITLE_ONE_WORD = "<style=em>おくりがな</style>が  <style=em>ただしい</style>\n<style=em>かんじの  ことば</style>を  えらんでね"
TITLE_SEVERAL_WORDS = "<style=em>おくりがな</style>が  <style=em>ただしい</style>\n<style=em>かんじの  ことば</style>は  <style=em>どちら</style>  かな"
TITLE_VOICES = {154: TITLE_ONE_WORD, 155: TITLE_SEVERAL_WORDS}

FONT = "NotoSansCJK-Bold"


def patterns():
    return load(MASTER / f"{PATTERN_TABLE}.json")["m_all"]


def distinct_wrong(row):
    return {w for w in row["c"] if w != row["b"]}


# (level, controller, result cell, buttons, questions, which pattern rows)
def levels():
    rows = patterns()
    every = [r["a"] for r in rows]
    # Three forms of one word need two wrong forms of it.
    two_wrong = [r["a"] for r in rows if len(distinct_wrong(r)) >= 2]
    return [
        (1, "KanjiOkuriganaController1", "KanjiOkuriganaResultCell1", 2, 5, every),
        (2, "KanjiOkuriganaController2", "KanjiOkuriganaResultCell2", 2, 5, every),
        (3, "KanjiOkuriganaController3", "KanjiOkuriganaResultCell1", 3, 5, two_wrong),
        # The several-word title asks どちら: two words.
        (4, "KanjiOkuriganaController4", "KanjiOkuriganaResultCell2", 2, 5, every),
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
                 "components": [text_mesh(8, [w, 1.4]), {"type": "SetTextComponent"}, {"type": "SetColorComponent"},
                                {"type": "CharTweenerJump"}, {"type": "TweenSpriteCorrect"}]}]
    if picture:
        children.insert(0, {"name": "Picture", "position": [0, 0.6, 0], "scale": [1.5, 1.5, 1],
                            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]})
    children += marks(w / 2 - 0.5, -h / 2 + 0.5)
    return {"name": path.split("/")[-1], "active": False, "components": components, "children": children}


def creator(kind):
    return {"type": f"KanjiOkuriganaSetupDataCreator{kind}", "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}


def one_word_template(controller, underline):
    """Level 1 underlines the reading and shakes a wrong form; level 3 marks the right form red instead."""
    fields = {"type": "KanjiOkuriganaOneWordController", "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_setupDataCreator": ref("", f"KanjiOkuriganaSetupDataCreator1"),
              "m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_hiraganaWordText": ref("Reading", "TextMesh"), "m_isSetColorAtRandom": True,
              "m_isMarkRed": not underline, "m_title": title_record(TITLE_ONE_WORD, 154)}
    children = [
        {"name": "Picture", "position": [-4.2, 0.6, 0], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]},
        {"name": "Reading", "position": [-4.2, -2.9, 0], "components": [text_mesh(8, [7, 1.4])]},
    ]
    if underline:
        fields["m_underlineSpriteRenderer"] = ref("Underline", "SentenceUnderlineSpriteRenderer")
        children.append({"name": "Underline", "position": [-4.2, -3.45, 0],
                         "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/white", "m_drawMode": "Sliced", "m_size": [4, 0.35], "m_sortingOrder": 4},
                                        {"type": "SentenceUnderlineSpriteRenderer"}]})
    children.append({"name": "Choices", "position": [3.6, -3.0, 0], "children": [form_button("Choices/Choice", [6, 1.7])]})
    return {"name": controller, "components": [fields, creator(1)], "children": children}


def several_words_template(controller, mark_red):
    """Level 2 colours the forms at random; level 4 leaves them plain and marks the right one red."""
    fields = {"type": "KanjiOkuriganaSeveralWordsController", "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
              "m_setupDataCreator": ref("", "KanjiOkuriganaSetupDataCreator2"), "m_column": 3, "m_layoutSpacing": 5.4, "m_isSetColorAtRandom": not mark_red,
              "m_isMarkRed": mark_red, "m_title": title_record(TITLE_SEVERAL_WORDS, 155)}
    return {"name": controller, "components": [fields, creator(2)],
            "children": [{"name": "Choices", "position": [0, -0.6, 0], "children": [form_button("Choices/Choice", [5, 5.6], -1.9, picture=True)]}]}


def result_cell_template(cell):
    return result_cell(cell, {"type": cell, "m_nameText": ref("Name", "Text"), "m_spriteImage": ref("Picture", "Image"),
                              "m_resultDialog": "ComprehensionTest/ResultDialog/KanjiOkuriganaResultDialog1"}, [
        {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 10], "m_sizeDelta": [150, 150]},
                                           {"type": "Image", "m_raycastTarget": False, "m_preserveAspect": True}, {"type": "SetSpriteComponent"}]},
        {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -110], "m_sizeDelta": [230, 60]},
                                        {"type": "Text", "m_fontSize": 40, "m_color": DARK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                         "m_font": FONT}]},
    ])


def result_dialog_template():
    return result_dialog("KanjiOkuriganaResultDialog1", {
        "type": "KanjiOkuriganaResultDialog1", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref(""),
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
                                                    {"type": "Text", "m_fontSize": 80, "m_color": DARK, "m_horizontalAlignment": 1,
                                                     "m_verticalAlignment": 1, "m_font": FONT}]}]}]},
    ])


def main():
    rows = patterns()
    known = {r["a"] for r in rows}
    level_rows, catalogue = [], []
    for level, controller, cell, buttons, questions, ids in levels():
        missing = [i for i in ids if i not in known]
        if missing or len(ids) < questions * (buttons if "2" in cell else 1):
            raise SystemExit(f"level {level}: pattern ids {ids} cannot give {questions} questions without a repeat")
        level_rows.append({"a": level_id(level), "b": buttons, "c": [str(i) for i in ids]})
        catalogue.append(catalogue_row(level, controller, cell, questions))
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project by scripts/comprehension-tests/kanji-okurigana.py: the okurigana test's levels",
                                          "m_all": level_rows})

    table = load(MASTER / "comprehension_test.json")
    replace_rows(table, "a", catalogue, {level_id(level) for level, *_ in levels()})
    save(MASTER / "comprehension_test.json", table)

    folders = load(MASTER / "comprehension_test_folder.json")
    folder_voice = work_rows.header_voice(work_rows.plain(FOLDER_NAME), folder="comprehension_test_folder", ext="").split("/", 1)[1]
    replace_rows(folders, "a", [{"a": FOLDER_ID, "b": FOLDER_NAME, "c": 0, "d": f"{FOLDER_ID}_test.png", "e": 3, "f": [r["a"] for r in catalogue], "g": "moji",
                                 "h": folder_voice, "i": True}], {FOLDER_ID})
    save(MASTER / "comprehension_test_folder.json", folders)

    add_voices({f"comprehension_test_header/{n:03d}_comprehension_test_header": spoken(text) for n, text in TITLE_VOICES.items()}, replace=False)

    write_template(TEMPLATES / "Controller/KanjiOkuriganaController1.template.json", HEAD, one_word_template("KanjiOkuriganaController1", True))
    write_template(TEMPLATES / "Controller/KanjiOkuriganaController3.template.json", HEAD, one_word_template("KanjiOkuriganaController3", False))
    write_template(TEMPLATES / "Controller/KanjiOkuriganaController2.template.json", HEAD, several_words_template("KanjiOkuriganaController2", False))
    write_template(TEMPLATES / "Controller/KanjiOkuriganaController4.template.json", HEAD, several_words_template("KanjiOkuriganaController4", True))
    for cell in ("KanjiOkuriganaResultCell1", "KanjiOkuriganaResultCell2"):
        write_template(TEMPLATES / f"ResultCell/{cell}.template.json", HEAD, result_cell_template(cell))
    write_template(TEMPLATES / "ResultDialog/KanjiOkuriganaResultDialog1.template.json", HEAD, result_dialog_template())


if __name__ == "__main__":
    main()
