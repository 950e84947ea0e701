"""Template pieces the counter-word, time-word and particle sentence tests' generators share: the choice button,
the row's picture with its frame, the card of a picture over its two-line sentence, the result cell of a two-line
sentence under a picture and its dialog, and what a title's pinned voice says. Not a generator."""
import copy
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import ROOT, spoken  # noqa: E402
import comprehension_templates  # noqa: E402

INK = [0.22, 0.18, 0.27, 1]
LIGHT_FACE = [0.98, 0.96, 0.9, 1]

dialog = work_rows.script_module(ROOT / "scripts/comprehension-tests/word_dialog.py")
ref = work_rows.ref


def title_voice_text(title):
    return spoken(title).replace("□ に", "しかくに").replace("□", "しかく")


def text_button(size, font, marks=True, sentence=False):
    """A light button with a dark text; a sentence's text hops while it is read and turns red when right."""
    extra = [{"type": "SetTextComponent"}] + ([{"type": "CharTweenerJump"}, {"type": "SetColorComponent"}] if sentence else [])
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}] + comprehension_templates.face(size, LIGHT_FACE),
            "children": [{"name": "Text", "components": comprehension_templates.text(font, INK, [size[0] - 0.3, size[1] - 0.2], 8, extra)}]
            + (comprehension_templates.answer_mark(size[0] / 2 - 0.3, size[1] / 2 - 0.2) if marks else [])}


def picture(x, y, scale):
    """The row's picture with a frame behind it that hides where the picture brings its own background."""
    node = comprehension_templates.named_picture("Picture", [x, y, 0], scale)
    node["children"] = [{"name": "Frame", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.1, 1.1], "m_color": [0.95, 0.95, 0.97, 1],
         "m_sortingOrder": 0}, {"type": "SetAlphaComponent"}]}]
    return node


def picture_button(font=5, picture_tween=False):
    """A plate with a row's picture and its two-line sentence below; with picture_tween the picture hops or
    shakes by itself."""
    text_components = comprehension_templates.text(font, INK, [5.0, 2.2], 12, [{"type": "SetTextComponent"}, {"type": "CharTweenerJump"}, {"type": "SetColorComponent"}])
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [5.4, 7.4]}, {"type": "ButtonEvent"},
                           {"type": "TweenSpriteCorrect"}, {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                                            "m_size": [5.4, 7.4], "m_color": [0.95, 0.95, 0.97, 1], "m_sortingOrder": 7},
                           {"type": "GetSizeComponent"}],
            "children": [
                {"name": "Frame", "components": [
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [5.0, 4.4], "m_color": [1, 1, 1, 1],
                     "m_sortingOrder": 8}, {"type": "SetAlphaComponent"}], "position": [0, 1.2, 0]},
                {"name": "Picture", "position": [0, 1.2, 0], "scale": [2.9, 2.9, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}] + ([{"type": "TweenSpriteCorrect"}] if picture_tween else [])},
                {"name": "Caption", "position": [0, -2.45, 0], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [5.0, 2.2],
                     "m_color": [1, 1, 1, 1], "m_sortingOrder": 11}],
                 "children": [{"name": "Text", "components": text_components}]},
            ] + comprehension_templates.answer_mark(2.3, 3.3)}


def cell_template(cell, dialog_name):
    """A result cell with a two-line sentence under a smaller picture."""
    base = comprehension_templates.picture_name_cell(cell, cell, dialog_name)
    for child in base["children"]:
        if child["name"] == "Picture":
            child["components"][0] = {"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [150, 150]}
        if child["name"] == "Name":
            child["components"][0] = {"type": "RectTransform", "m_anchoredPosition": [0, -85], "m_sizeDelta": [220, 100]}
            child["components"][1].update({"m_fontSize": 30, "m_fontSizeMax": 30, "m_fontSizeMin": 16})
    return base


def dialog_template(name):
    """The word tests' dialog with room for a two-line sentence under each picture."""
    d = dialog.template(name, 420)
    names = next(c for c in d["children"][1]["children"] if c["name"] == "Names")
    names["components"][0]["m_anchoredPosition"] = [0, -185]
    name = names["children"][0]
    name["components"][0]["m_sizeDelta"] = [400, 130]
    name["components"][1].update({"m_fontSize": 40, "m_enableWordWrapping": False})
    return d
