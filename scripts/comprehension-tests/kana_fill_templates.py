"""The kana fill screens and their result cell, shared by the kana tests' generators (the kana fill and the
small-kana tests): the four choice screens on their cores under the kana families' one controller, the
written screen, and the cell of one picture and its marked name on the one cell core."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import ref  # noqa: E402
from comprehension_templates import FONT, INK, answer_marks, cell_mark, cell_plate, picture, picture_button, picture_write_core, text_mesh  # noqa: E402

# Every kana level's result cell is the one cell class, reading the result as its family does; the templates keep
# the catalogue's cell names.
CELL_CORE = "CharacterFillResultCellCore"
DIALOG = "CharacterFillResultDialog1"


def distinct_pictures(pictures):
    """The catalogue's pictures, one of each picture group (the first row of a group stands for it)."""
    seen, out = set(), []
    for p in pictures:
        if p["b"] not in seen:
            seen.add(p["b"])
            out.append(p)
    return out


def text_button(size, font_size, jump):
    """A coloured button with one text (a name, a kana), laid in a column by its size."""
    w, h = size
    text_components = [text_mesh(font_size, [w - 0.3, h - 0.2], 12), {"type": "SetTextComponent"}]
    if jump:
        text_components.append({"type": "CharTweenerJump"})
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 10},
                           {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"},
                           {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
            "children": [{"name": "Text", "components": text_components}] + answer_marks(w / 2 - 0.2, h / 2 - 0.2, 14)}


def core_node(screen, core):
    """The screen's core node: 1 a picture and names, 2 captioned pictures, 3 a name with a ○ and kana,
    4 captions each hiding a kana, 5 a name with a ○ and the sheet to write on."""
    if screen == 1:
        return {"name": "Core", "components": [{"type": core, "m_spriteRenderer": ref("Core/Picture", "SpriteRenderer"),
                                                "m_choiceButtonSource": ref("Core/Choices/Choice", "ChoiceButtonComponent")}],
                "children": [picture(-3.6, 0.2, 5.0), {"name": "Choices", "position": [3.4, -1.1, 0], "children": [text_button([6.2, 1.9], 7, True)]}]}
    if screen in (2, 4):
        return {"name": "Core", "position": [-0.4, 0.1, 0],
                "components": [{"type": core, "m_choiceButtonSource": ref("Core/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 6.6}],
                "children": [picture_button(screen == 2, screen == 4)]}
    if screen == 5:
        return picture_write_core(core)
    return {"name": "Core", "components": [{"type": core, "m_spriteRenderer": ref("Core/Picture", "SpriteRenderer"),
                                            "m_characterTextSource": ref("Core/Name/Character", "TextMesh"),
                                            "m_circleText": ref("Core/Name/Circle"),
                                            "m_choiceButtonSource": ref("Core/Choices/Choice", "ChoiceButtonComponent")}],
            "children": [picture(-3.4, 0.9, 4.2),
                         {"name": "Name", "position": [-3.4, -2.9, 0], "children": [
                             {"name": "Character", "active": False,
                              "components": [text_mesh(9, [1.4, 1.4], 12), {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"},
                                             {"type": "TweenScaleOneShot0To1"}]},
                             {"name": "Circle", "components": [dict(text_mesh(9, [1.4, 1.4], 13), m_text="○", m_color=[0.16, 0.62, 0.86, 1])]}]},
                         {"name": "Choices", "position": [4.2, -1.3, 0], "children": [text_button([2.6, 2.2], 9, False)]}]}


def controller_template(name, core, drawer, node):
    """A level's question template: the kana families' one controller on the core `core` of `node`, drawn by `drawer`
    (the creator's component); the template keeps the level's name."""
    root = {"type": "KanaFillController", "m_core": ref("Core", core), "m_setupDataCreator": ref("", drawer["type"])}
    return {"name": name, "components": [root, drawer], "children": [node]}


def result_cell_template(name):
    """A cell of the picture, the marked name, the question's number and the answer mark; a tap opens the dialog."""
    return {"name": name,
            "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
                           {"type": CELL_CORE, "m_nameText": ref("Name"), "m_spriteImage": ref("Picture", "Image"),
                            "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}],
            "children": [
                {"name": "Button", "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]},
                                                  {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]},
                {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 10], "m_sizeDelta": [170, 170]},
                                                   {"type": "Image", "m_raycastTarget": False, "m_preserveAspect": True}, {"type": "SetSpriteComponent"}]},
                {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -110], "m_sizeDelta": [230, 56]},
                                                {"type": "Text", "m_fontSize": 38, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                                 "m_font": FONT}]},
                cell_plate(-82, 112, 64, 38),
                cell_mark(78, 108, 80),
            ]}
