#!/usr/bin/env python3
"""Writes the pattern works that name a pattern drawn on things and ask for the pictures that carry it:
select_pattern_6 (tap every picture with the pattern), select_pattern_7 (drag every card with the pattern
onto a place), select_pattern_8 (do all the pictures carry it?), select_pattern_9 (which panel gathers it?)
and select_pattern_10 (drag the card with the two samples' pattern). They read one task table type (WorkSelectPattern3Master: right counts, picture counts,
patterns); the pattern's name (Master/pattern_sprite_pattern) and the thing's (a group of the pattern
pictures) go into the title. Writes the task tables, the templates (Resources/Work/SelectPattern<n>), the
kinds and rows in Resources/Work/Rows/chie_select_pattern_named.json, missions, catalogue rows and the title
voices (pinned at their numbers in select-pattern-voices-named.json). The works join the menu folder of
select-pattern-works.py, which runs first. scripts/generate.py thinking-works runs it.

    scripts/thinking-works/select-pattern-named-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
import select_pattern_screens as screens  # noqa: E402
from work_rows import ROOT, VOICE_TABLE, add_voices, header_voice, load, ref, save, task_ids, title, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/select-pattern-named-works.py"
VOICES = HERE / "select-pattern-voices-named.json"
ROWS_FILE = "chie_select_pattern_named.json"
# The family's folder, written by select-pattern-works.py; these works are added at its end.
FOLDER = "thinking_select_pattern"
FOLDER_TITLE = "おなじ  もようを\nさがそう"
CATEGORY = "かたち"
PATTERNS = [p["a"] for p in load(ROOT / "Resources/Master/pattern_sprite_pattern.json")["m_all"]]

# Per mission: (pictures on screen, right pictures among them). A thing is drawn four times in each
# pattern; the stripes leave the other stripes out of the wrong pictures, which leaves seven of those
# (three patterns drawn four times, the plain one once). One to find first, then several.
TAP_MISSIONS = [([2], [1]), ([3], [1]), ([3], [1]), ([4], [1, 2]), ([4], [2]), ([5], [1, 2]), ([5], [2, 3]), ([6], [2, 3]), ([6], [3]),
                ([6, 7], [3, 4])]
# The cards stand in one row under their places: at most five.
DRAG_MISSIONS = [([2], [1]), ([3], [1]), ([3], [1]), ([3], [1, 2]), ([4], [2]), ([4], [1, 2]), ([4], [2, 3]), ([5], [2, 3]), ([5], [3]),
                 ([5], [2, 3])]
# Pictures judged all with the pattern or not (at most the four a thing has of a pattern), panels of up to
# four, and cards beside the two samples: (pictures on screen,).
ALL_MISSIONS = [([2],), ([2],), ([3],), ([3],), ([3],), ([3, 4],), ([4],), ([4],), ([4],), ([4],)]
PANEL_MISSIONS = [([2],), ([2],), ([2],), ([3],), ([3],), ([3],), ([3, 4],), ([4],), ([4],), ([4],)]
SAMPLE_MISSIONS = [([2],), ([2],), ([3],), ([3],), ([3],), ([3, 4],), ([4],), ([4],), ([4],), ([4],)]


def em(text):
    return f"<style=em>{text}</style>"


def pinned(words):
    """The voice pinned in VOICES that says words: the lowest number of those words in the folder may be another work's."""
    key = next(k for k, w in load(VOICES).items() if w == words)
    number = int(key.split("/")[1].split("_")[0])
    voices = load(VOICE_TABLE)["voices"]
    take = 1 + sum(1 for k, w in voices.items() if k.startswith("work_header_2/") and w == words and int(k.split("/")[1].split("_")[0]) < number)
    return header_voice(words, take=take)


def tap_title():
    return {"one": title(f"{em('{pattern}')}  {{name}}を  えらんでね", "{pattern}", "{name}", pinned("を  えらんでね")),
            "many": title(f"{em('{pattern}')}  {{name}}を  {em('すべて')}  えらんでね", "{pattern}", "{name}", pinned("を  すべて  えらんでね"))}


def drag_title():
    return {"one": title(f"{em('{pattern}')}  {{name}}を\nゆびで  うごかしてね", "{pattern}", "{name}", pinned("を  ゆびで  うごかしてね")),
            "many": title(f"{em('{pattern}')}  {{name}}を\n{em('すべて')}  ゆびで  うごかしてね", "{pattern}", "{name}",
                          pinned("を  すべて  ゆびで  うごかしてね"))}


def all_title():
    return title(f"すべて  {em('{pattern}')}  {{name}}  かな？", pinned("すべて"), "{pattern}", "{name}", pinned("かな？"))


def panel_title():
    return title(f"{em('{pattern}')}  {{name}}で\nあつまっているのは  どちらかな？", "{pattern}", "{name}",
                 pinned("で  あつまっているのは  どちらかな？"))


def sample_title():
    return title(f"{em('おなじ  もよう')}の  {{name}}を  ゆびで  うごかしてね", pinned("おなじ  もようの"), "{name}", pinned("を  ゆびで  うごかしてね"))


def tasks(missions):
    """The task rows; a mission without right counts (the works that do not read them) stores none."""
    return [{"a": t, "b": m[1] if len(m) > 1 else [], "c": m[0], "d": PATTERNS} for n, m in enumerate(missions, start=1) for t in task_ids(n)]


def plate(size, colour, order=0):
    return {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": size, "m_color": colour,
            "m_sortingOrder": order}


def picture_button(path):
    """The model of a picture button with a checkmark at its corner and the name of its pattern popping under
    it when tapped, copied once per picture."""
    return {
        "name": path.rsplit("/", 1)[-1], "active": False,
        "components": [
            {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": {"node": f"{path}/ScaleBase"}},
            {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"), "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"),
             "m_button": ref(path, "ButtonEvent")},
            {"type": "BoxCollider2D", "m_size": [2.9, 2.9]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "Plate", "components": [plate([2.9, 2.9], [0.93, 0.95, 0.98, 1])]},
            # The picture stands a little high, to leave the label room at the plate's foot.
            {"name": "ScaleBase", "position": [0, 0.22, 0], "components": [{"type": "SetLocalScaleComponent"}],
             "children": [{"name": "Picture", "scale": [0.95, 0.95, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]}]},
            {"name": "Label", "position": [0, -1.1, 0], "components": [
                {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 4, "m_color": [0.22, 0.18, 0.27, 1],
                 "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.0, 0.7],
                 "m_sortingOrder": 6, "m_outlineWidth": 0.2, "m_outlineColor": [1, 1, 1, 1]},
                {"type": "Text_TextRuby"}, {"type": "TweenTextInOut"}]},
            {"name": "Checkmark", "active": False, "position": [1.0, 0.95, 0], "scale": [0.45, 0.45, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                            {"type": "TweenCheckmark"}]}]}


def picture_card(path):
    """The model of a draggable picture card with its shadow, copied once per picture."""
    return {
        "name": path.rsplit("/", 1)[-1], "active": False,
        "components": [
            {"type": "SortingGroup", "m_sortingOrder": 25}, {"type": "DragComponent"},
            {"type": "DraggableSpriteCard", "m_collider2D": ref(f"{path}/Sprite", "BoxCollider2D"), "m_dragComponent": ref(path, "DragComponent"),
             "m_sortingGroup": ref(path, "SortingGroup"), "m_tweenSpriteCorrect": ref(f"{path}/Sprite", "TweenSpriteCorrect"),
             "m_spriteRenderer": ref(f"{path}/Sprite", "SpriteRenderer"), "m_boxCollider2D": ref(f"{path}/Sprite", "BoxCollider2D"),
             "m_dragShadow": ref(f"{path}/Shadow", "DragShadow")}],
        "children": [
            {"name": "Shadow", "scale": [1.2, 1.2, 1], "components": [
                {"type": "SpriteRenderer", "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
                {"type": "DragShadow", "m_spriteRenderer": ref(f"{path}/Shadow", "SpriteRenderer")}]},
            {"name": "Sprite", "scale": [1.2, 1.2, 1], "components": [
                {"type": "SpriteRenderer", "m_sortingOrder": 21}, {"type": "BoxCollider2D", "m_size": [2.2, 2.2]}, {"type": "TweenSpriteCorrect"},
                {"type": "TweenFadeOutOneShot"}]}]}


def drop_place(path):
    """The model of a pale drop place, copied once per right card."""
    return {"name": path.rsplit("/", 1)[-1], "active": False,
            "components": [{"type": "BoxCollider2D", "m_size": [3.0, 3.0]}, {"type": "DropComponent"}],
            "children": [{"name": "Frame", "components": [plate([3.4, 3.4], [0.86, 0.9, 0.96, 1])]}]}


def tap_template():
    # The deck's layouts of five and seven set two places 0.7 of a step apart: the plates must not meet there.
    return {"name": "SelectPattern6", "components": [
        {"type": "SelectPattern6Controller", "m_spriteButtonSource": ref("Choices/Choice", "SpriteButtonWithCheckmark"), "m_layoutSpacing": 4.2,
         "m_maxColumnRowData": {"column": 4, "row": 2}}],
        "children": [{"name": "Choices", "position": [0, -0.3, 0], "children": [picture_button("Choices/Choice")]}]}


def drag_template():
    return {"name": "SelectPattern7", "components": [
        {"type": "SelectPattern7Controller", "m_dropComponentSource": ref("Places/PlaceSource", "DropComponent"),
         "m_spriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
         "m_spritePanelLayoutSpacing": 3.8, "m_spriteCardLayoutSpacing": 3.1}],
        "children": [{"name": "Places", "position": [0, 1.6, 0], "children": [drop_place("Places/PlaceSource")]},
                     {"name": "Cards", "position": [0, -2.5, 0], "children": [picture_card("Cards/CardSource")]},
                     {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def all_template():
    """Pictures on a layout of up to 4 by 2 over the same and the different buttons."""
    return {"name": "SelectPattern8", "components": [
        {"type": "SelectPattern8Controller", "m_spriteButtonSource": ref("Pictures/Picture", "SpriteButtonWithCheckmark"), **screens.answer_refs(),
         "m_layoutSpacing": [2.9, 2.6], "m_maxColumnRowData": {"column": 4, "row": 2}}],
        "children": [{"name": "Pictures", "position": [0, 1.1, 0], "children": [screens.picture_button("Pictures/Picture", [2.5, 2.5], 0.85)]},
                     screens.answers(-3.1)]}


def panel_template():
    """Two panels side by side, each up to 2 by 2 pictures."""
    return {"name": "SelectPattern9", "components": [
        {"type": "SelectPattern9Controller", "m_spritePanelSource": ref("Panels/Panel", "SelectPattern9SpritePanel"),
         "m_spritePanelLayoutSpacing": 8.8, "m_spritePanelColumn": 2, "m_spriteButtonLayoutSpacing": [2.6, 2.4],
         "m_maxColumnRowData": {"column": 2, "row": 2}}],
        "children": [{"name": "Panels", "position": [0, -0.6, 0], "children": [{"template": screens.PANEL_TEMPLATE, "name": "Panel", "active": False}]}]}


def sample(path):
    """A sample picture on a warm plate; it hops and shakes as a whole."""
    return {"name": path.rsplit("/", 1)[-1], "active": False, "scale": [1.1, 1.1, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "TweenSpriteCorrect"}],
            "children": [{"name": "Plate", "components": [plate([2.6, 2.6], screens.SAMPLE_COLOUR, order=1)]}]}


def sample_template():
    """The two samples at the top left, the place under them, the cards in two columns at the right."""
    return {"name": "SelectPattern10", "components": [
        {"type": "SelectPattern10Controller", "m_dropComponent": ref("Place", "DropComponent"),
         "m_sampleSpritePanelSource": ref("Samples/SampleSource", "SpriteRenderer"),
         "m_spriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
         "m_sampleSpritePanelLayoutSpacing": 3.4, "m_spriteCardLayoutSpacing": 3.3}],
        "children": [{"name": "Samples", "position": [-4.2, 1.6, 0], "children": [sample("Samples/SampleSource")]},
                     {"name": "Place", "position": [-4.2, -2.2, 0], "components": [{"type": "BoxCollider2D", "m_size": [3.0, 3.0]},
                                                                                  {"type": "DropComponent"}],
                      "children": [{"name": "Frame", "components": [plate([3.4, 3.4], [0.86, 0.9, 0.96, 1])]}]},
                     {"name": "Cards", "position": [4.4, -0.4, 0], "children": [picture_card("Cards/CardSource")]},
                     {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


TEMPLATES = [
    (6, "the pictures of one thing to tap, on a layout of up to 4 by 2", tap_template),
    (7, "the places for the right cards in a row at the top, the cards of one thing in a row below", drag_template),
    (8, "the pictures of one thing on a layout of up to 4 by 2 over the same and the different buttons", all_template),
    (9, "two panels of pictures of one thing, tapped as a whole", panel_template),
    (10, "two sample pictures over the place, the cards of one thing in two columns", sample_template),
]

TITLE_VALUES = ["pattern", "name"]
KINDS = [
    {"kind": "SelectPattern6", "comment": "Pictures of one thing in patterns; the child taps every picture with the named pattern "
                                          "({pattern}: the pattern's name with its particle, {name}: the thing's, each with its voice; "
                                          "many: more than one to find).",
     "template": "Work/SelectPattern6", "tables": {"tasks": "WorkSelectPattern3Master"}, "title": {"values": TITLE_VALUES, "cases": ["one", "many"]}},
    {"kind": "SelectPattern7", "comment": "Cards of one thing in patterns and one place per right card; the child drags every card with "
                                          "the named pattern onto a place ({pattern}, {name} as above; many: more than one card).",
     "template": "Work/SelectPattern7", "tables": {"tasks": "WorkSelectPattern3Master"}, "title": {"values": TITLE_VALUES, "cases": ["one", "many"]}},
    {"kind": "SelectPattern8", "comment": "Pictures of one thing that all carry the named pattern or all but one; the same or the different "
                                          "button answers ({pattern}, {name} as above).",
     "template": "Work/SelectPattern8", "tables": {"tasks": "WorkSelectPattern3Master"}, "title": {"values": TITLE_VALUES}},
    {"kind": "SelectPattern9", "comment": "Two panels of pictures of one thing; the child taps the one where every picture carries the named "
                                          "pattern ({pattern}, {name} as above).",
     "template": "Work/SelectPattern9", "tables": {"tasks": "WorkSelectPattern3Master"}, "title": {"values": TITLE_VALUES}},
    {"kind": "SelectPattern10", "comment": "Two samples of one thing with one pattern; the child drags the card with that pattern onto the "
                                           "place ({name}: the thing's name with its voice).",
     "template": "Work/SelectPattern10", "tables": {"tasks": "WorkSelectPattern3Master"}, "title": {"values": ["name"]}},
]

# (work id, row name, kind, missions, title, catalogue title, description, level)
WORKS = [
    ("select_pattern_6", "SelectPattern6Controller", "SelectPattern6", TAP_MISSIONS, tap_title, "いわれた  もようを\nえらぼう",
     "いわれた  もようの  えを  すべて  えらぼう", 1),
    ("select_pattern_7", "SelectPattern7Controller", "SelectPattern7", DRAG_MISSIONS, drag_title, "いわれた  もようを\nうごかそう",
     "いわれた  もようの  えを  ゆびで  うごかそう", 1),
    ("select_pattern_8", "SelectPattern8Controller", "SelectPattern8", ALL_MISSIONS, all_title, "ぜんぶ  おなじ\nもようかな？",
     "いわれた  もようが  ぜんぶの  えに  あるか  こたえよう", 1),
    ("select_pattern_9", "SelectPattern9Controller", "SelectPattern9", PANEL_MISSIONS, panel_title, "もようが\nあつまっているのは？",
     "いわれた  もようの  えが  あつまっている  ほうを  えらぼう", 1),
    ("select_pattern_10", "SelectPattern10Controller", "SelectPattern10", SAMPLE_MISSIONS, sample_title, "おなじ  もようを\nさがして  うごかそう",
     "みほんと  おなじ  もようの  えを  ゆびで  うごかそう", 1),
]


def main():
    add_voices(load(VOICES), replace=False)
    for work_id, _, _, missions, _, _, _, _ in WORKS:
        save(ROOT / "Resources" / f"Master/work_{work_id}.json",
             {"source": SOURCE + f": the tasks of {work_id} (ids 1-50): right counts, picture counts, the patterns", "m_all": tasks(missions)})
    for n, what, body in TEMPLATES:
        write_template(ROOT / f"Resources/Work/SelectPattern{n}.template.json",
                       f"// A same-pattern task: {what}.\n// Written by scripts/thinking-works/select-pattern-named-works.py.\n", body())
    rows = [{"id": w[0], "name": w[1], "kind": w[2], "tables": {"tasks": f"Master/work_{w[0]}"}, "title": w[4]()} for w in WORKS]
    write_kind_rows(ROWS_FILE, "The pattern works that name a pattern drawn on things.\n"
                    "Written by scripts/thinking-works/select-pattern-named-works.py.", KINDS, rows)
    write_work_rows([(w[0], w[0], None, w[5], w[6], None, w[7]) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
