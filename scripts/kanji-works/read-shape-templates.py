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
        children.append(ruby_word(f"Word{k}", [x, -1.9, 0], 9, "KanjiRubyWordText2"))
    children.append({"name": "Readings", "position": [5.4, 0, 0], "children": [
        character_button(f"Readings/Reading{i}", [4.2, 1.9], True, [0, 2.4 - 2.4 * i, 0], 7) for i in range(3)]})
    return {"name": "KanjiSameRead13", "components": [
        {"type": "KanjiSameRead13Controller",
         "m_spriteButtons": [{"node": f"Picture{k}", "component": "SpriteButton"} for k in (1, 2)],
         "m_words": [{"node": f"Word{k}", "component": "KanjiRubyWordText2"} for k in (1, 2)],
         "m_hiraganaButtons": [{"node": f"Readings/Reading{i}", "component": "ClickableCharacterText"} for i in range(3)]}],
        "children": children}


def multi_1():
    """Kanji core 8's screen: the word's picture, the word with its kanji left out, the cards below."""
    return {"name": "KanjiMulti1", "components": [
        {"type": "KanjiMulti1Controller", "m_coreController": {"node": "Core", "component": "KanjiCore8Controller"}}],
        "children": [{"template": "Work/Common/KanjiCore8/KanjiCore8", "name": "Core"}]}


# (template name, builder, what the child does)
TEMPLATES = [
    ("KanjiSameRead13", same_read_13, "two words under their pictures, one red kanji in each; the child picks the reading they share"),
    ("KanjiMulti1", multi_1, "a word with every kanji left out; the child drags each kanji card into its place"),
]

if __name__ == "__main__":
    for name, make, head in TEMPLATES:
        out = ROOT / f"Resources/Work/{name}.template.json"
        with open(out, "w", encoding="utf-8") as f:
            f.write(f"// Written for this app by scripts/kanji-works/read-shape-templates.py:\n// {head}.\n")
            json.dump(make(), f, ensure_ascii=False, indent=1)
            f.write("\n")
