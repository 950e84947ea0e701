#!/usr/bin/env python3
"""Writes the weekday kanji works' templates (Resources/Work/KanjiDayOfWeek{1,2,4,5}.template.json): a
one-week calendar strip, Sunday first, with the weekday kanji over the dates, and each work's own parts.
Written for this project; rerun after changing it."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FONT = "NotoSansCJK-Bold"
INK = [0.2, 0.21, 0.24, 1]
DAYS = ["日", "月", "火", "水", "木", "金", "土"]
# Sunday red and Saturday blue, as a child's calendar shows them.
DAY_INK = {0: [0.85, 0.2, 0.25, 1], 6: [0.2, 0.4, 0.85, 1]}
DAY_TILE = {0: [1.0, 0.9, 0.91, 1], 6: [0.88, 0.93, 1.0, 1]}
PLAIN_TILE = [0.96, 0.96, 0.94, 1]


def text(name, value, size, rect, order, colour=INK, position=None, extra=()):
    node = {"name": name, "components": [{"type": "TextMesh", "m_text": value, "m_font": FONT, "m_fontSize": size, "m_color": colour,
                                           "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                           "m_enableWordWrapping": False, "m_rectSize": rect, "m_sortingOrder": order}, *extra]}
    if position:
        node["position"] = position
    return node


def panel(name, size, colour, order, position=None, extra=()):
    node = {"name": name, "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                           "m_size": size, "m_color": colour, "m_sortingOrder": order}, *extra]}
    if position:
        node["position"] = position
    return node


def calendar(path, position, spacing, with_cursor):
    """The strip: a board, seven day tiles with the kanji over the date, and the blinking frame."""
    days = []
    for i, day in enumerate(DAYS):
        days.append({"name": f"Day{i}", "position": [round(spacing * (i - 3), 4), 0, 0], "children": [
            panel("Tile", [spacing - 0.12, 2.1], DAY_TILE.get(i, PLAIN_TILE), 1),
            text("Kanji", day, 6, [spacing, 1], 4, DAY_INK.get(i, INK), [0, 0.45, 0], ({"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"})),
            text("Date", str(i + 1), 4, [spacing, 0.8], 4, DAY_INK.get(i, INK), [0, -0.5, 0]),
        ]})
    children = [panel("Board", [spacing * 7 + 0.3, 2.5], [1, 1, 1, 1], 0)] + days
    if with_cursor:
        children.append({"name": "Cursor", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_frame", "m_drawMode": "Sliced", "m_size": [spacing + 0.05, 2.35],
             "m_color": [0.9, 0.15, 0.2, 1], "m_sortingOrder": 8},
            {"type": "CalendarCursor", "m_spriteRenderer": {"node": f"{path}/Cursor", "component": "SpriteRenderer"}, "m_layoutSpacing": spacing}]})
    return {"name": path, "position": position, "components": [{"type": "TweenSpriteCorrect"}], "children": children}


def ruby_word(path, position, size, component):
    """A kanji word one text per piece with its reading above."""
    return {"name": path.rsplit("/", 1)[-1], "position": position, "components": [
        {"type": component, "m_word": {"node": path, "component": "KanjiRubyChoiceButton"}},
        {"type": "KanjiRubyChoiceButton", "m_textSource": {"node": f"{path}/TextSource", "component": "TextMesh"},
         "m_rubySettingAsset": {"m_rubyVoffset": "1em", "m_rubySize": "40%", "m_beforeSpaceBase": 0.75, "m_afterSpaceBase": 0.25}},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "TextSource", "active": False, "components": [
            {"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2, 3], "m_sortingOrder": 6},
            {"type": "UITweenJumpOneShot"}, {"type": "TweenScaleOneShot0To1"}, {"type": "SetColorComponent"}]}]}


def checkmark(path, at):
    return {"name": "Checkmark", "active": False, "position": at, "scale": [0.4, 0.4, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def character_button(path, size, active=False, position=None, font_size=8):
    """A tappable text on a plate; the text is what turns red."""
    node = {"name": path.rsplit("/", 1)[-1], "components": [
        {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"},
        {"type": "ClickableCharacterText", "m_button": {"node": path, "component": "ButtonEvent"},
         "m_text": {"node": f"{path}/Text", "component": "TextMesh"}, "m_boxCollider2D": {"node": path, "component": "BoxCollider2D"},
         "m_tweenCheckmark": {"node": f"{path}/Checkmark", "component": "TweenCheckmark"}},
        {"type": "TweenSpriteCorrect"}],
        "children": [panel("Plate", size, [0.93, 0.95, 0.98, 1], 1),
                     text("Text", "", font_size, size, 5, extra=({"type": "SetColorComponent"},)),
                     checkmark(path, [size[0] / 2 - 0.25, -size[1] / 2 + 0.25, 0])]}
    if not active:
        node["active"] = False
    if position:
        node["position"] = position
    return node


def trace_field(path, position):
    return {"name": path, "position": position, "scale": [0.95, 0.95, 1], "components": [
        {"type": "TraceComponent", "m_splineGroupRenderer": {"node": f"{path}/Renderer", "component": "SplineGroupRenderer"},
         "m_traceLineTaskController": {"node": f"{path}/Renderer/Events", "component": "TraceLineTaskController"}}],
        "children": [{"name": "Renderer", "scale": [0.71875, 0.71875, 1], "components": [
            {"type": "SplineGroupRenderer", "rendererTemplates": ["Work/Common/TraceCharacterSampleCore/TraceGuideLine",
                                                                   "Work/Common/TraceCharacterSampleCore/TraceInkLine"]},
            {"type": "SplineGroupTracer", "rendererTemplate": "Work/Common/TraceCharacterSampleCore/TraceInkLine",
             "cursorTemplate": "Work/Common/TraceCharacterSampleCore/TraceCursor", "eventListenerObjects": [{"node": f"{path}/Renderer/Events"}]}],
            "children": [{"name": "Events", "components": [{"type": "TraceLineTaskController"}]}]}]}


def work1():
    return {"name": "KanjiDayOfWeek1", "components": [
        {"type": "KanjiDayOfWeek1Controller", "m_calendar": {"node": "Calendar"},
         "m_calendarCursor": {"node": "Calendar/Cursor", "component": "CalendarCursor"},
         "m_kanjiRubyWordText": {"node": "Word", "component": "KanjiRubyWordText"},
         "m_traceComponent": {"node": "Field", "component": "TraceComponent"}}],
        "children": [calendar("Calendar", [-4.6, 2.0, 0], 1.2, True), ruby_word("Word", [-4.6, -2.3, 0], 13, "KanjiRubyWordText"),
                     trace_field("Field", [4.4, -0.2, 0])]}


def work2():
    return {"name": "KanjiDayOfWeek2", "components": [
        {"type": "KanjiDayOfWeek2Controller",
         "m_dayOfWeekTexts": [{"node": f"Calendar/Day{i}/Kanji", "component": "TextMesh"} for i in range(7)],
         "m_textButtonSource": {"node": "Choices/Choice", "component": "ClickableCharacterText"}, "m_textButtonLayoutSpacing": 2.3}],
        "children": [calendar("Calendar", [0, 2.1, 0], 1.6, False),
                     {"name": "Choices", "position": [0, -2.3, 0], "children": [character_button("Choices/Choice", [1.9, 1.9])]}]}


def kanji_ruby_button(path, size):
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"},
        {"type": "KanjiRubyButton", "m_button": {"node": path, "component": "ButtonEvent"},
         "m_word": {"node": path, "component": "KanjiRubyChoiceButton"}},
        {"type": "KanjiRubyChoiceButton", "m_textSource": {"node": f"{path}/TextSource", "component": "TextMesh"},
         "m_rubySettingAsset": {"m_rubyVoffset": "1em", "m_rubySize": "40%", "m_beforeSpaceBase": 0.75, "m_afterSpaceBase": 0.25}},
        {"type": "TweenSpriteCorrect"}],
        "children": [panel("Plate", size, [0.93, 0.95, 0.98, 1], 1),
                     {"name": "TextSource", "active": False, "components": [
                         {"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": 9, "m_color": INK, "m_horizontalAlignment": "Center",
                          "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [1.4, 2.4], "m_sortingOrder": 6},
                         {"type": "UITweenJumpOneShot"}, {"type": "SetColorComponent"}]},
                     checkmark(path, [size[0] / 2 - 0.3, -size[1] / 2 + 0.3, 0])]}


def work4():
    return {"name": "KanjiDayOfWeek4", "components": [
        {"type": "KanjiDayOfWeek4Controller", "m_calendarCursor": {"node": "Calendar/Cursor", "component": "CalendarCursor"},
         "m_kanjiRubyButtonSource": {"node": "Choices/Choice", "component": "KanjiRubyButton"}, "m_textButtonLayoutSpacing": 6.0}],
        "children": [calendar("Calendar", [0, 2.1, 0], 1.6, True),
                     {"name": "Choices", "position": [0, -2.4, 0], "children": [kanji_ruby_button("Choices/Choice", [5.4, 2.8])]}]}


def work5():
    return {"name": "KanjiDayOfWeek5", "components": [
        {"type": "KanjiDayOfWeek5Controller", "m_calendarCursor": {"node": "Calendar/Cursor", "component": "CalendarCursor"},
         "m_kanjiRubyWordText": {"node": "Word", "component": "KanjiRubyWordText2"},
         "m_rubyButtons": [{"node": f"Readings/Reading{i}", "component": "ClickableCharacterText"} for i in range(2)]}],
        "children": [calendar("Calendar", [-4.4, 2.0, 0], 1.2, True), ruby_word("Word", [-4.4, -2.4, 0], 13, "KanjiRubyWordText2"),
                     {"name": "Readings", "position": [4.6, -0.3, 0], "children": [
                         character_button(f"Readings/Reading{i}", [3.6, 1.9], True, [0, 1.4 - 2.8 * i, 0], 7) for i in range(2)]}]}


HEAD = {1: "traces the hidden kanji of a weekday word", 2: "picks the kanji that fills the week row's circle",
        4: "picks the word of the framed day", 5: "picks the reading of the red kanji"}

if __name__ == "__main__":
    for number, make in ((1, work1), (2, work2), (4, work4), (5, work5)):
        out = ROOT / f"Resources/Work/KanjiDayOfWeek{number}.template.json"
        with open(out, "w", encoding="utf-8") as f:
            f.write(f"// The weekday kanji work {number}, written for this app by scripts/kanji-works/day-of-week-templates.py:\n"
                    f"// a one-week calendar strip; the child {HEAD[number]}.\n")
            json.dump(make(), f, ensure_ascii=False, indent=1)
            f.write("\n")
