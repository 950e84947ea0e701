#!/usr/bin/env python3
"""Writes the templates of the question, reading and long-sentence works (Resources/Work/SentenceLevel5/
SentenceQuestion*.template.json, Resources/Work/SentenceReading/*.template.json and
Resources/Work/Sentence/LongSentence1.template.json). The work area is about 19 by 9 units."""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
from work_rows import ref  # noqa: E402,F401
INK = [0.23, 0.25, 0.29, 1]
PLATE = [1, 0.97, 0.88, 1]


def text(name, size, rect, align="Center", position=(0, 0, 0), extra=None, order=5):
    component = {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": size, "m_color": INK,
                 "m_horizontalAlignment": align, "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
                 "m_rectSize": list(rect), "m_sortingOrder": order}
    component.update(extra or {})
    return {"name": name, "position": list(position), "components": [component]}


def picture(name, position, scale, order=0, extra_components=None):
    return {"name": name, "position": list(position), "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sprite": "common_sprite/id1", "m_sortingOrder": order},
                           {"type": "TweenSpriteCorrect"}] + (extra_components or [])}


def checkmark(position, scale=0.45):
    return {"name": "Checkmark", "active": False, "position": list(position), "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                           {"type": "TweenCheckmark"}]}


def text_button(path, size, font_size, plate=True, auto=True, checkmark_at=None):
    """An inactive ClickableCharacterText at path (parent/name): a tap box, an optional plate, its text and checkmark."""
    name = path.rsplit("/", 1)[-1]
    label = {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": font_size, "m_color": INK,
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
             "m_rectSize": [size[0] - 0.4, size[1] - 0.1], "m_sortingOrder": 5}
    if auto:
        label.update({"m_enableAutoSizing": True, "m_fontSizeMin": font_size / 2, "m_fontSizeMax": font_size})
    children = []
    if plate:
        children.append({"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                                           "m_size": list(size), "m_color": PLATE, "m_sortingOrder": 1}]})
    children.append({"name": "Text", "components": [label, {"type": "SetColorComponent"}, {"type": "CharTweenerJump"}]})
    children.append(checkmark(checkmark_at or (size[0] / 2 - 0.4, -size[1] / 4, 0)))
    return {"name": name, "active": False,
            "components": [{"type": "BoxCollider2D", "m_size": list(size)}, {"type": "ButtonEvent"},
                           {"type": "ClickableCharacterText", "m_button": ref(path, "ButtonEvent"), "m_text": ref(path + "/Text", "TextMesh"),
                            "m_boxCollider2D": ref(path, "BoxCollider2D"), "m_tweenCheckmark": ref(path + "/Checkmark", "TweenCheckmark")},
                           {"type": "TweenSpriteCorrect"}],
            "children": children}


def save(path, comment, template):
    with open(ROOT / path, "w", encoding="utf-8") as f:
        for line in comment.splitlines():
            f.write(f"// {line}\n")
        json.dump(template, f, ensure_ascii=False, indent=1)
        f.write("\n")


UNDERLINES = [[0.94, 0.33, 0.31, 1], [0.26, 0.65, 0.96, 1], [1.0, 0.65, 0.15, 1], [0.4, 0.73, 0.42, 1],
              [0.67, 0.28, 0.74, 1], [0.15, 0.78, 0.85, 1], [0.93, 0.25, 0.48, 1], [0.55, 0.43, 0.39, 1]]


def sentence_question_1():
    save("Resources/Work/SentenceLevel5/SentenceQuestion1.template.json",
         "The question work answered by buttons: the picture on the left, the question and the three-line\n"
         "sentence on the right, three word buttons in a row below, cloned from the inactive one.",
         {"name": "SentenceLevel5/SentenceQuestion1",
          "components": [{"type": "SentenceQuestion1Controller", "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
                          "m_sentenceText": ref("Sentence", "TextMesh"), "m_questionText": ref("Question", "TextMesh"),
                          "m_textButtonSource": ref("Buttons/Button", "ClickableCharacterText"), "m_textButtonLayoutSpacing": 5.4}],
          "children": [picture("Picture", (-5.4, 0.9, 0), 2.3),
                       text("Question", 6.5, (10.5, 1.3), position=(3.6, 3.2, 0)),
                       text("Sentence", 6.5, (10.5, 3.2), align="Left", position=(3.6, 0.5, 0)),
                       {"name": "Buttons", "position": [0, -3.35, 0], "children": [text_button("Buttons/Button", (5.0, 1.7), 6.5)]}]})


def sentence_question_2():
    lines = [{"name": name, "position": [3.6, y, 0]} for name, y in (("Line1", 1.9), ("Line2", 0.2), ("Line3", -1.5))]
    save("Resources/Work/SentenceLevel5/SentenceQuestion2.template.json",
         "The question work answered in the sentence: the picture on the left, the question on top, the\n"
         "sentence as eight underlined pieces on three lines, cloned from the inactive piece.",
         {"name": "SentenceLevel5/SentenceQuestion2",
          "components": [{"type": "SentenceQuestion2Controller", "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
                          "m_questionText": ref("Question", "TextMesh"), "m_textButtonSource": ref("Piece", "ClickableCharacterText"),
                          "m_firstParent": {"node": "Line1"}, "m_secondParent": {"node": "Line2"}, "m_thirdParent": {"node": "Line3"},
                          "m_firstTextButtonLayoutSpacings": [], "m_secondTextButtonLayoutSpacings": [0.15, 0.7, 0.15],
                          "m_thirdTextButtonLayoutSpacings": [0.15, 0.7], "m_textButtonBoxCollider2DSizeOffset": [0.2, 0.5],
                          "m_textButtonTweenCheckmarkLocalPositionOffset": [0.1, 0.0], "m_underlineColors": UNDERLINES}],
          "children": [picture("Picture", (-5.4, 0.2, 0), 2.3), text("Question", 6.5, (11.5, 1.3), position=(3.6, 3.4, 0))] + lines +
                      [text_button("Piece", (2.0, 1.4), 7, plate=False, auto=False, checkmark_at=(0.6, -0.3, 0))]})


def vertical_text(name, size, rect, position, align="Left", valign="Top"):
    """Horizontal text turned a quarter clockwise: its lines become columns read from the right, and the
    vertical layout (ToVertical) turns each character back upright. rect: (column length, block width)."""
    node = text(name, size, rect, align=align, position=position, extra={"m_verticalAlignment": valign})
    node["rotation"] = [0, 0, -90]
    return node


def framed_picture(name, position, scale, frame):
    """A picture with its border (a frame of `frame` units around it) under a node of its own."""
    return {"name": name, "position": list(position), "children": [
        {"name": "Border", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_frame", "m_drawMode": "Sliced",
                                           "m_size": [frame, frame], "m_color": [0.55, 0.43, 0.39, 1], "m_sortingOrder": 2}]},
        picture("Picture", (0, 0, 0), scale, extra_components=[{"type": "TweenScaleOneShot1To0"}])]}


OFFSETS = "TextAsset/vertical_text_offsets"


def sentence_reading_1():
    one = {"name": "Panel1", "position": [-4.6, 0, 0], "children": [framed_picture("Frame", (0, 0.2, 0), 2.6, 7.2)]}
    two = {"name": "Panel2", "position": [-4.6, 0, 0], "children": [framed_picture("Frame1", (-2.0, 0.2, 0), 1.45, 4.0),
                                                                      framed_picture("Frame2", (2.0, 0.2, 0), 1.45, 4.0)]}
    button = {"name": "ReadButton", "position": [0, 0, 0],
              "components": [{"type": "BoxCollider2D", "m_size": [3.6, 1.5]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
              "children": [{"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced",
                                                              "m_size": [3.6, 1.5], "m_color": [1, 0.72, 0.3, 1], "m_sortingOrder": 10},
                                                             {"type": "TweenFadeInOneShot"}]},
                           {"name": "Text", "components": [{"type": "TextMesh", "m_text": "よんだよ", "m_font": "NotoSansCJK-Bold", "m_fontSize": 6,
                                                             "m_color": [0.13, 0.14, 0.16, 1], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                                             "m_enableWordWrapping": False, "m_rectSize": [3.4, 1.3], "m_sortingOrder": 11},
                                                            {"type": "TweenFadeInOneShot"}]},
                           checkmark((1.5, -0.4, 0))]}
    save("Resources/Work/SentenceReading/SentenceReading1.template.json",
         "The read-aloud work: one or two framed pictures on the left, the passage in vertical text on the\n"
         "right, and the read button below the pictures, shown after a pause.",
         {"name": "SentenceReading/SentenceReading1",
          "components": [{"type": "SentenceReading1Controller", "m_sentenceText": ref("Sentence", "TextMesh"),
                          "m_borders": [ref("Panel1/Frame/Border", "SpriteRenderer"), ref("Panel2/Frame1/Border", "SpriteRenderer"),
                                        ref("Panel2/Frame2/Border", "SpriteRenderer")],
                          "m_panels": [{"node": "Panel1"}, {"node": "Panel2"}],
                          "m_spriteRenderers1": [ref("Panel1/Frame/Picture", "SpriteRenderer")],
                          "m_spriteRenderers2": [ref("Panel2/Frame1/Picture", "SpriteRenderer"), ref("Panel2/Frame2/Picture", "SpriteRenderer")],
                          "m_readButton": ref("ReadButtonParent/ReadButton", "ButtonEvent"), "m_jsonOffsetsTextAsset": OFFSETS, "m_delay": 2.0}],
          "children": [one, two, vertical_text("Sentence", 7, (8.4, 9.0), (4.6, 0.0, 0), valign="Middle"),
                       {"name": "ReadButtonParent", "position": [-4.6, -3.7, 0], "components": [{"type": "TweenScaleOneShot1To0"}],
                        "children": [button]}]})


def sentence_reading_2():
    choice = {"name": "Choice", "active": False,
              "components": [{"type": "BoxCollider2D", "m_size": [2.2, 5.6]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
                             {"type": "TweenScaleOneShot1To0"}],
              "children": [{"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                                              "m_size": [2.2, 5.6], "m_color": PLATE, "m_sortingOrder": 1}]},
                           {"name": "Text", "position": [0, 0, 0], "rotation": [0, 0, -90],
                            "components": [{"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 6.5, "m_color": INK,
                                            "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
                                            "m_rectSize": [5.2, 2.0], "m_sortingOrder": 5},
                                           {"type": "SetTextComponent"}, {"type": "SetFontSizeComponent"}, {"type": "SetVerticalTextComponent"}]},
                           checkmark((0.7, -2.3, 0))]}
    save("Resources/Work/SentenceReading/SentenceReading2.template.json",
         "The reading question work: the passage in vertical text on the right, the answers as vertical\n"
         "buttons in a row on the left, cloned from the inactive one; the question is the header title.",
         {"name": "SentenceReading/SentenceReading2",
          "components": [{"type": "SentenceReading2Controller", "m_sentenceText": ref("Sentence", "TextMesh"),
                          "m_choiceButtonSource": ref("Choices/Choice", "ButtonEvent"), "m_jsonOffsetsTextAsset": OFFSETS, "m_layoutSpacing": 2.9}],
          "children": [vertical_text("Sentence", 7, (8.4, 10.0), (4.0, 0.0, 0), valign="Middle"),
                       {"name": "Choices", "position": [-4.4, 0.2, 0], "children": [choice]}]})


def long_sentence_1():
    save("Resources/Work/Sentence/LongSentence1.template.json",
         "The long-sentence choice: the picture on the left, two or three sentence cards in a column on the\n"
         "right, cloned from the inactive one.",
         {"name": "Sentence/LongSentence1",
          "components": [{"type": "LongSentence1Controller", "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
                          "m_textButtonSource": ref("Sentences/Sentence", "ClickableCharacterText"), "m_textButtonLayoutSpacing": 2.3}],
          "children": [picture("Picture", (-5.6, 0.2, 0), 2.4),
                       {"name": "Sentences", "position": [2.8, 0.2, 0], "children": [text_button("Sentences/Sentence", (11.2, 2.0), 6)]}]})


if __name__ == "__main__":
    (ROOT / "Resources/Work/SentenceReading").mkdir(exist_ok=True)
    (ROOT / "Resources/Work/Sentence").mkdir(exist_ok=True)
    sentence_question_1()
    sentence_question_2()
    sentence_reading_1()
    sentence_reading_2()
    long_sentence_1()
