"""Template pieces the sentence tests' generators share: a sentence choice, a pictured sentence choice, the result
cell of one picture and a sentence, the dialog of the question's pictures with their sentences, and a level's
catalogue row and a family's folder row. Not a generator."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from comprehension_templates import FONT, INK, WHITE, answer_marks, dialog_frame, ref, text_button, text_mesh  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import ICONS  # noqa: E402


def sentence_button(size, font_size):
    """A sentence choice: its face keeps its colour, its text turns red."""
    return text_button(size, font_size, face=[1, 1, 1, 1], text_color=INK)


def picture_sentence_button(size, picture_tween=False):
    """A pictured sentence: a plate (alpha part) with the row's picture and its two-line sentence below; with
    picture_tween the picture hops or shakes by itself."""
    w, h = size
    children = [
        {"name": "Plate", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_color": [0.96, 0.94, 0.9, 1],
             "m_sortingOrder": 8}, {"type": "SetAlphaComponent"}]},
        {"name": "Picture", "position": [0, 1.0, 0], "scale": [2.3, 2.3, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}] + ([{"type": "TweenSpriteCorrect"}] if picture_tween else [])},
        {"name": "Caption", "position": [0, -h / 2 + 1.05, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w - 0.3, 1.9], "m_color": [1, 1, 1, 1],
             "m_sortingOrder": 11}],
         "children": [{"name": "Text", "components": [text_mesh(4.6, [w - 0.5, 1.8], 12), {"type": "SetTextComponent"}, {"type": "CharTweenerJump"},
                                                      {"type": "SetColorComponent"}]}]},
    ]
    components = [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
                  {"type": "GetSizeComponent"}]
    return {"name": "Choice", "active": False, "components": components, "children": children + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


def cell_template(name, dialog):
    """A result cell `name` whose tap opens the dialog template `dialog`."""
    return {"name": name, "components": [
        {"type": "RectTransform", "m_sizeDelta": [230, 300]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
        {"type": name, "m_nameText": ref("Name"), "m_spriteImage": ref("Picture", "Image"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog}"}],
        "children": [
            {"name": "Button", "components": [{"type": "RectTransform", "m_sizeDelta": [230, 300]},
                                               {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]},
            {"name": "Plate", "components": [{"type": "RectTransform", "m_anchoredPosition": [-80, 115], "m_sizeDelta": [56, 56]},
                                              {"type": "Image", "m_sprite": "UI/Common/circle", "m_raycastTarget": False},
                                              {"type": "TaskNumberText", "m_base": ref("Plate", "Image"), "m_text": ref("Plate/Number")}],
             "children": [{"name": "Number", "components": [{"type": "RectTransform", "m_sizeDelta": [56, 56]},
                                                            {"type": "Text", "m_fontSize": 32, "m_color": WHITE, "m_horizontalAlignment": 1,
                                                             "m_verticalAlignment": 1, "m_font": FONT}]}]},
            {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [150, 150]},
                                                {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}, {"type": "SetSpriteComponent"}]},
            {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -95], "m_sizeDelta": [220, 90]},
                                             {"type": "Text", "m_fontSize": 30, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                              "m_font": FONT, "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 16,
                                              "m_fontSizeMax": 30}]},
            {"name": "Mark", "components": [{"type": "RectTransform", "m_anchoredPosition": [75, 110], "m_sizeDelta": [70, 70]},
                                             {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                             {"type": "ComprehensionTestAnswerResultIcon",
                                              "m_setting": dict(ICONS)}]}]}


def dialog_template(name):
    return dialog_frame(name,
                        {"m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"), "m_layoutSpacing": 370},
                        [{"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 80], "m_sizeDelta": [0, 0]}], "children": [
                            # The plate behind a picture is its alpha part: hidden for a picture with its own background.
                            {"name": "Picture", "active": False, "components": [
                                {"type": "RectTransform", "m_sizeDelta": [320, 320]},
                                {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.96, 0.94, 0.9, 1], "m_raycastTarget": True},
                                {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}],
                             "children": [{"name": "Sprite", "components": [
                                 {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
                                 {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}, {"type": "SetSpriteComponent"}]}]}]},
                         {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -190], "m_sizeDelta": [0, 0]}], "children": [
                             {"name": "Name", "active": False, "components": [
                                 {"type": "RectTransform", "m_sizeDelta": [350, 130]},
                                 {"type": "Text", "m_fontSize": 36, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT,
                                  "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 22, "m_fontSizeMax": 36},
                                 {"type": "CharTweenerJump"}]}]}])


# --- catalogue -------------------------------------------------------------------------------------------

def header_voice_path(number):
    return f"comprehension_test_header/{number:03d}_comprehension_test_header.ogg"


def catalogue_row(family, level, template, cell, questions):
    """The catalogue row of level `level` of a family, `<family>_<level>`, on its question and result-cell templates."""
    return templates.catalogue_row(f"{family}_{level}", family, "moji", template, cell, questions, f"レベル {level}")


def folder_row(family, name, level_ids):
    """A family's folder with its thumbnail and the voice that says its name (numbered by its words)."""
    return templates.folder_row(family, name, level_ids, "moji")


# The card screen the sentence tests share (pictured sentences, tap the right one) and its row switch.
CARDS_CONTROLLER = "SentenceCardsController"
# The sentence with a framed blank, drawn by the level's creator: its template names the word labels, the
# ones aligned, the frame and the choice button.
BLANK_CONTROLLER = "SentenceBlankController"


# The column screen the sentence tests share (a picture and its sentences, tap the right one) and its row switch.
COLUMN_CONTROLLER = "SentenceColumnController"


def column_params():
    return {"from_bottom": {"type": "bool", "default": False, "comment": "the column stands on the template's button (the last sentence in its place) instead of centred on it"}}


def cards_params():
    return {"tween_picture": {"type": "bool", "default": False, "comment": "only the tapped card's picture hops or shakes, not the whole card"}}


# The written screen the sentence tests share with the word tests (a picture and its sentence with a ○ to
# write), its question from the family's creator.
WRITE_CONTROLLER = "WriteWordController"


def write_fields(creator):
    """The written screen's fields over a write core: the family's creator, the core's picture and sentence."""
    return {"type": WRITE_CONTROLLER, "m_setupDataCreator": creator, "m_coreController": ref("Core", "WriteFillControllerCore1"),
            "m_spriteRenderers": [ref("Core/Picture", "SpriteRenderer")], "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")}
