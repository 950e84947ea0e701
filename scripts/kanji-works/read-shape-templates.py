#!/usr/bin/env python3
"""Writes the templates of the kanji works with screens of their own that read, pick or mend kanji in
words (Resources/Work/KanjiSameRead13.template.json and the others listed in TEMPLATES). The text, plate,
word and button pieces are the weekday works' (day-of-week-templates.py). Written for this project;
rerun after changing it."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import ROOT, script_module  # noqa: E402

PIECES = script_module(ROOT / "scripts/kanji-works/day-of-week-templates.py")
text, panel, ruby_word, character_button = PIECES.text, PIECES.panel, PIECES.ruby_word, PIECES.character_button
kanji_ruby_button = PIECES.kanji_ruby_button


def template_node(template, name):
    """A top-level node of a shipped template, to share its look."""
    with open(ROOT / f"Resources/Work/{template}.template.json", encoding="utf-8") as f:
        tree = json.loads("\n".join(line for line in f if not line.lstrip().startswith("//")))
    return next(c for c in tree["children"] if c.get("name") == name)


def picture(path, position, size=3.2, scale=2.1):
    """A word's picture that speaks its word when tapped; its label stays hidden."""
    return {"name": path.rsplit("/", 1)[-1], "position": position, "components": [
        {"type": "SpriteButton", "m_text": {"node": f"{path}/Label", "component": "Text_TextRuby"},
         "m_spriteRenderer": {"node": f"{path}/ScaleBase/Sprite", "component": "SpriteRenderer"},
         "m_button": {"node": path, "component": "ButtonEvent"}},
        {"type": "BoxCollider2D", "m_size": [size, size]}, {"type": "ButtonEvent"}],
        "children": [{"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}, {"type": "TweenSpriteCorrect"}],
                      "children": [{"name": "Sprite", "scale": [scale, scale, 1],
                                    "components": [{"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 5}]}]},
                     {"name": "Label", "active": False, "position": [0, size / 2 + 0.5, 0], "components": [
                         text("Label", "", 5, [4, 1], 6)["components"][0], {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]}]}


def same_read_13():
    """Two pictures side by side, each word under its picture with one kanji in red, the readings in a column."""
    xs = [-7.0, -1.8]
    children = []
    for k, x in enumerate(xs, start=1):
        children.append(picture(f"Picture{k}", [x, 1.4, 0]))
        word = ruby_word(f"Word{k}", [x, -1.9, 0], 9, "KanjiRubyWordText2")
        # The red kanji alone hops or shakes with an answer, so each character carries the feedback.
        word["children"][0]["components"].append({"type": "TweenSpriteCorrect"})
        children.append(word)
    children.append({"name": "Readings", "position": [5.4, 0, 0], "children": [
        character_button(f"Readings/Reading{i}", [4.2, 1.9], True, [0, 2.4 - 2.4 * i, 0], 7) for i in range(3)]})
    return {"name": "KanjiSameRead13", "components": [
        {"type": "KanjiSameRead13Controller",
         "m_spriteButtons": [{"node": f"Picture{k}", "component": "SpriteButton"} for k in (1, 2)],
         "m_words": [{"node": f"Word{k}", "component": "KanjiRubyWordText2"} for k in (1, 2)],
         "m_hiraganaButtons": [{"node": f"Readings/Reading{i}", "component": "ClickableCharacterText"} for i in range(3)]}],
        "children": children}


def multi_1():
    """The picture on the left; on the right the word in columns, a reading over each place and the kana or
    an empty slot under it; the kanji cards in a row below on a tray that fades once the word is whole."""
    spacing = 1.9
    card = "Cards/CardSource"
    slot = {"name": "DropSource", "active": False, "components": [{"type": "BoxCollider2D", "m_size": [1.3, 1.3]}, {"type": "DropComponent"}],
            "children": [panel("Gap", [1.5, 1.5], [0.55, 0.82, 0.93, 0.55], 3)]}
    kanji_card = {"name": "CardSource", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"},
        {"type": "DraggableTextCard", "m_collider2D": {"node": f"{card}/Plate", "component": "BoxCollider2D"},
         "m_dragComponent": {"node": card, "component": "DragComponent"}, "m_sortingGroup": {"node": card, "component": "SortingGroup"},
         "m_tweenSpriteCorrect": {"node": f"{card}/Plate", "component": "TweenSpriteCorrect"},
         "m_baseSpriteRenderer": {"node": f"{card}/Plate", "component": "SpriteRenderer"},
         "m_boaderSpriteRenderer": {"node": f"{card}/Plate/Border", "component": "SpriteRenderer"},
         "m_shadowSpriteRenderer": {"node": f"{card}/Shadow", "component": "SpriteRenderer"},
         "m_nameText": {"node": f"{card}/Plate/Name", "component": "TextMesh"}}],
        "children": [
            # No larger than the white plate, which hides it once the frame has faded in the slot.
            panel("Shadow", [1.45, 1.45], [0, 0, 0, 0.3], 20, extra=(
                {"type": "DragShadow", "m_spriteRenderer": {"node": f"{card}/Shadow", "component": "SpriteRenderer"}},)),
            # A placed card keeps its white plate in the slot: the orange frame fades, the kanji turns red.
            {**panel("Plate", [1.75, 1.75], [0.96, 0.62, 0.3, 1], 21, extra=(
                {"type": "BoxCollider2D", "m_size": [1.3, 1.3]}, {"type": "TweenSpriteCorrect"}, {"type": "TweenFadeOutOneShot"})),
             "children": [panel("Border", [1.5, 1.5], [1, 0.98, 0.94, 1], 22),
                          text("Name", "", 9, [1.5, 1.5], 23, extra=({"type": "SetColorComponent"}, {"type": "UITweenJumpOneShot"}))]}]}
    return {"name": "KanjiMulti1", "components": [
        {"type": "KanjiMulti1Controller", "m_spriteButton": {"node": "Picture", "component": "SpriteButton"},
         "m_rubyTextSource": {"node": "Readings/RubySource", "component": "TextMesh"},
         "m_textSource": {"node": "Word/TextSource", "component": "TextMesh"},
         "m_dropComponentSource": {"node": "Word/DropSource", "component": "DropComponent"},
         "m_kanjiCardSource": {"node": f"{card}", "component": "DraggableTextCard"},
         "m_tweenFadeOutOneShot": {"node": "Cards/Tray", "component": "TweenFadeOutOneShot"},
         "m_iconLayoutSpacing": spacing, "m_cardLayoutSpacing": 2.4}],
        "children": [
            picture("Picture", [-5.2, 0.6, 0], 4.0, 3.0),
            # The copies of a row stand where its model's parent is: readings over the word.
            {"name": "Readings", "position": [2.6, 2.0, 0], "children": [{**text("RubySource", "", 4, [spacing, 0.8], 6), "active": False}]},
            {"name": "Word", "position": [2.6, 0.6, 0], "children": [
                {**text("TextSource", "", 10, [spacing, 2.0], 6, extra=({"type": "UITweenJumpOneShot"},)), "active": False},
                slot]},
            {"name": "Cards", "position": [0, -3.0, 0], "children": [
                panel("Tray", [14, 2.3], [0.98, 0.93, 0.82, 1], 2, extra=({"type": "TweenFadeOutOneShot"},)), kanji_card]}]}


def hiragana_word(position, size=9):
    """The word in hiragana; it shakes with a miss and its characters jump with the word's voice."""
    node = text("Reading", "", size, [8, 1.6], 6, extra=({"type": "TweenSpriteCorrect"}, {"type": "CharTweenerJump"}))
    node["position"] = position
    return node


def hopping_button(path, size, font_size):
    """A character button that can hop, pop in and turn red."""
    node = character_button(path, size, False, None, font_size)
    node["components"] += [{"type": "UITweenJumpOneShot"}, {"type": "TweenScaleOneShot0To1"}]
    return node


def mistake_2():
    """The picture and the hiragana word on the left, the word as character buttons on the right."""
    return {"name": "KanjiMistake2", "components": [
        {"type": "KanjiMistake2Controller", "m_spriteButton": {"node": "Picture", "component": "SpriteButton"},
         "m_hiraganaWordText": {"node": "Reading", "component": "TextMesh"},
         "m_textButtonSource": {"node": "Buttons/ButtonSource", "component": "ClickableCharacterText"},
         "m_textButtonLayoutSpacing": 2.2, "m_scaleRate": 0.75}],
        "children": [picture("Picture", [-4.6, 1.1, 0], 3.6, 2.4), hiragana_word([-4.6, -2.5, 0]),
                     {"name": "Buttons", "position": [4.2, 0, 0], "children": [hopping_button("Buttons/ButtonSource", [2.0, 2.0], 9)]}]}


def mistake_3():
    """The picture, the hiragana word and the word's characters on the left, the canvas on the right."""
    return {"name": "KanjiMistake3", "components": [
        {"type": "KanjiMistake3Controller", "m_spriteButton": {"node": "Picture", "component": "SpriteButton"},
         "m_hiraganaWordText": {"node": "Reading", "component": "TextMesh"},
         "m_characterButtonSource": {"node": "Buttons/ButtonSource", "component": "ClickableCharacterText"},
         "m_characterButtonParent": {"node": "Buttons", "component": "SetLocalScaleComponent"},
         "m_drawCharacterComponent": {"node": "DrawCharacter", "component": "DrawCharacterComponent"}, "m_layoutSpacing": 1.7}],
        "children": [picture("Picture", [-5.0, 1.9, 0], 3.0, 2.0), hiragana_word([-5.0, -0.9, 0], 7),
                     {"name": "Buttons", "position": [-5.0, -2.9, 0], "components": [{"type": "SetLocalScaleComponent"}],
                      "children": [hopping_button("Buttons/ButtonSource", [1.6, 1.6], 8)]},
                     {"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [4.4, 0.45, 0],
                      "scale": [0.8, 0.8, 1]}]}


def okurigana(number):
    """The picture on the left (the hiragana word under it in work 1), the two written forms stacked on the right."""
    if number == 2:
        buttons = template_node("KanjiMulti2", "Buttons")  # plain text buttons that turn red and jump
        source = {"m_kanjiButtonSource": {"node": "Buttons/ButtonSource", "component": "ClickableCharacterText"}}
    else:
        buttons = {"name": "Buttons", "children": [kanji_ruby_button("Buttons/ButtonSource", [5.0, 2.8])]}
        source = {"m_kanjiButtonSource": {"node": "Buttons/ButtonSource", "component": "KanjiRubyButton"},
                  "m_hiraganaWordText": {"node": "Reading", "component": "TextMesh"}}
    buttons["position"] = [3.8, 0, 0]
    children = [picture("Picture", [-4.6, 0.7, 0], 3.6, 2.4), buttons]
    if number == 1:
        children.append(hiragana_word([-4.6, -2.6, 0]))
    return {"name": f"KanjiOkurigana{number}", "components": [
        {"type": f"KanjiOkurigana{number}Controller", "m_spriteButton": {"node": "Picture", "component": "SpriteButton"}, **source,
         "m_textButtonLayoutSpacing": 3.2 if number == 2 else 3.4, "m_textButtonColumn": 1, "m_scaleRate": 0.75}],
        "children": children}


def match_read_2():
    """The kanji buttons dealt on the left, the canvas on the right."""
    return {"name": "KanjiMatchRead2", "components": [
        {"type": "KanjiMatchRead2Controller", "m_kanjiButtonSource": {"node": "Buttons/ButtonSource", "component": "ClickableCharacterText"},
         "m_drawCharacterComponent": {"node": "DrawCharacter", "component": "DrawCharacterComponent"},
         "m_layoutSpacing": 3.0, "m_maxColumn": 3, "m_maxRow": 2}],
        "children": [{"name": "Buttons", "position": [-4.6, 0.2, 0], "children": [hopping_button("Buttons/ButtonSource", [2.0, 2.0], 9)]},
                     {"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [4.4, 0.45, 0],
                      "scale": [0.8, 0.8, 1]}]}


MIRROR_BLUE = [0.55, 0.82, 0.96, 1]


def mirror(position, scale):
    """The light-blue line with a half picture on each side; the left one stands edge-on until the reveal
    turns it over (its mirror image then completes the kanji). A half picture is 1.28 by 2.56 units."""
    def half(name, x, turned):
        node = {"name": name, "position": [x, 0, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}
        if turned:
            node["rotation"] = [0, 90, 0]
        return node
    return {"name": "Mirror", "position": position, "scale": [scale, scale, 1], "children": [
        half("Left", -0.64, True), half("Right", 0.64, False),
        {"name": "Border", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [0.12, 3.0],
             "m_color": MIRROR_BLUE, "m_sortingOrder": 7}, {"type": "TweenFadeOutOneShot"}]}]}


def mirror_fields():
    return {"m_borderSpriteRenderer": {"node": "Mirror/Border", "component": "SpriteRenderer"},
            "m_rightSpriteRenderer": {"node": "Mirror/Right", "component": "SpriteRenderer"},
            "m_leftSpriteRenderer": {"node": "Mirror/Left", "component": "SpriteRenderer"}}


def reverse_1():
    """The mirror on top, the kanji buttons in a row below."""
    return {"name": "KanjiReverse1", "components": [
        {"type": "KanjiReverse1Controller", **mirror_fields(),
         "m_characterButtonSource": {"node": "Buttons/ButtonSource", "component": "ClickableCharacterText"}, "m_layoutSpacing": 3.375}],
        "children": [mirror([0, 1.3, 0], 1.25), {"name": "Buttons", "position": [0, -2.6, 0], "children": [
            hopping_button("Buttons/ButtonSource", [2.4, 2.4], 10)]}]}


def reverse_2():
    """The mirror on the left, the canvas on the right."""
    return {"name": "KanjiReverse2", "components": [
        {"type": "KanjiReverse2Controller", **mirror_fields(),
         "m_drawCharacterComponent": {"node": "DrawCharacter", "component": "DrawCharacterComponent"}}],
        "children": [mirror([-4.6, 0.3, 0], 1.5),
                     {"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [4.4, 0.45, 0],
                      "scale": [0.8, 0.8, 1]}]}


# (template name, builder, what the child does)
TEMPLATES = [
    ("KanjiSameRead13", same_read_13, "two words under their pictures, one red kanji in each; the child picks the reading they share"),
    ("KanjiMulti1", multi_1, "a word with every kanji left out; the child drags each kanji card into its place"),
    ("KanjiMistake2", mistake_2, "a word written with one kanji wrong; the child taps the wrong kanji"),
    ("KanjiMistake3", mistake_3, "a word written with one kanji wrong; the child writes the right kanji"),
    ("KanjiReverse1", reverse_1, "half a kanji beside a mirror line; the child picks the kanji the mirror shows"),
    ("KanjiReverse2", reverse_2, "half a kanji beside a mirror line; the child writes the kanji the mirror shows"),
    ("KanjiMatchRead2", match_read_2, "the title names a reading; the child writes the kanji read that way"),
    ("KanjiOkurigana1", lambda: okurigana(1), "a word's picture and hiragana; the child picks the written form whose okurigana is right"),
    ("KanjiOkurigana2", lambda: okurigana(2), "a word's picture; the child picks the written form whose okurigana is right"),
]

if __name__ == "__main__":
    for name, make, head in TEMPLATES:
        out = ROOT / f"Resources/Work/{name}.template.json"
        with open(out, "w", encoding="utf-8") as f:
            f.write(f"// Written for this app by scripts/kanji-works/read-shape-templates.py:\n// {head}.\n")
            json.dump(make(), f, ensure_ascii=False, indent=1)
            f.write("\n")
