#!/usr/bin/env python3
"""Writes the hidden-part works: a picture with one side hidden, and the picture that joins it.
select_hidden_part_1 (the sample's side under a cover, two buttons showing that side of two pictures),
select_hidden_part_2 (half a picture, two cards showing the other half; the right card is dragged onto
the gap) and select_hidden_part_3 (a left half and a right half: do they join? yes or no). All three draw
from one pattern table (work_select_hidden_part_1_pattern: pictures of one kind that may stand together,
the sides the cover screen may hide, the picture scales of the card and the join screens). Writes the
patterns, the task tables, the three templates (Resources/Work/Common/SelectHiddenPart/), the kinds and
rows in Resources/Work/Rows/chie_hidden_part.json, missions, catalogue rows, menu folder and the header
voices (pinned at their numbers in hidden-part-voices.json). scripts/generate.py thinking-works runs it.

    scripts/thinking-works/hidden-part-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, voice, \
    write_kind_rows, write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/hidden-part-works.py"
VOICES = HERE / "hidden-part-voices.json"
ROWS_FILE = "chie_hidden_part.json"
FOLDER = "thinking_hidden_part"
FOLDER_TITLE = "くっつく  えを\nさがそう"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/SelectHiddenPart"
PATTERNS = "Master/work_select_hidden_part_1_pattern"
# The answers' words of the join screen, as its buttons read and speak them.
YES_VOICE, NO_VOICE = "common/104_common", "common/105_common"

# --- the patterns -------------------------------------------------------------------------------------
SIDES = ["LEFT", "UP", "RIGHT", "DOWN"]
# Per mission band: the missions, how many pictures a pattern holds and the sides the cover may hide. A
# side cut across (left or right half) comes first; the top or bottom half next; then any side among three.
BANDS = [(range(1, 4), 2, ["LEFT", "RIGHT"]), (range(4, 7), 2, ["UP", "DOWN"]), (range(7, 11), 3, SIDES)]
SCALE2, SCALE3 = 1.0, 1.0


def catalogue_kinds():
    """The catalogue pictures of each kind (sub-category), in catalogue order, one picture per name."""
    kinds = {}
    seen = set()
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        if len(row["i"]) != 1 or row["c"] in seen:
            continue
        seen.add(row["c"])
        kinds.setdefault(row["i"][0], []).append(row["a"])
    return [kinds[k] for k in sorted(kinds)]


def patterns():
    """Pictures of one kind stand together (alike enough that the hidden side must be looked at). The pair
    bands split each kind between them, so no picture comes in two pair patterns; the triples take every
    kind again."""
    rows, bands = [], []
    kinds = catalogue_kinds()
    for band, (_, size, sides) in enumerate(BANDS):
        ids = []
        for pictures in kinds:
            own = pictures[band::2] if size == 2 else pictures
            for k in range(0, len(own) - size + 1, size):
                rows.append({"a": len(rows) + 1, "b": own[k:k + size], "c": sides, "d": SCALE2, "e": SCALE3})
                ids.append(len(rows))
        bands.append(ids)
    return rows, bands


# The card screen shows its hand hint on task 51 alone: its tasks are numbered from 51, so the hint comes on
# the first task of its first mission.
FIRST_TASK = {"select_hidden_part_2": 51}


def mission_tasks(work_id):
    offset = FIRST_TASK.get(work_id, 1) - 1
    return [[t + offset for t in task_ids(m)] for m in range(1, 11)]


def tasks(work_id, bands):
    missions = mission_tasks(work_id)
    out = []
    for (band_missions, _, _), ids in zip(BANDS, bands):
        for m in band_missions:
            out += [{"a": t, "b": ids} for t in missions[m - 1]]
    return sorted(out, key=lambda r: r["a"])


# --- the templates ------------------------------------------------------------------------------------
# The outline screens' plates, labels, checkmarks and answer buttons, so the two families' screens look alike.
OUTLINE = script_module(HERE / "outline-works.py")
ref, panel, text, checkmark, answer, CREAM = OUTLINE.ref, OUTLINE.panel, OUTLINE.text, OUTLINE.checkmark, OUTLINE.answer, OUTLINE.CREAM
COVER = [0.74, 0.83, 0.93, 1]
CARD_PLATE = [0.99, 0.98, 0.95, 1]
WHITE = "UI/Common/white"
WHITE_SIZE = 0.08
PICTURE = 2.56  # a catalogue picture at scale 1
SCALE = 1.2
BOX = PICTURE * SCALE + 0.1  # the square a shown picture fills
ROW_Y = -0.6
SIDE_X = 4.3


def half(side, box=BOX):
    """The centre and size of the side's half of a picture's square."""
    x = {"LEFT": -1, "RIGHT": 1}.get(side, 0) * box / 4
    y = {"UP": 1, "DOWN": -1}.get(side, 0) * box / 4
    size = (box / 2, box) if side in ("LEFT", "RIGHT") else (box, box / 2)
    return (x, y), size


# A half of a picture is its own renderer: the quad squeezed to the half and the texture window of a half
# material over it, so nothing is cut by masks (the host clips the task to its work area with one) and a
# half hops, shakes and slides like any picture.
SHOWN = PICTURE * SCALE
HALF_WINDOWS = {"LEFT": ([0.5, 1], [0, 0]), "RIGHT": ([0.5, 1], [0.5, 0]), "UP": ([1, 0.5], [0, 0.5]), "DOWN": ([1, 0.5], [0, 0])}


def material_path(side):
    return f"Work/Common/SelectHiddenPart/Half{side.capitalize()}"


def half_picture(name, side, order, position=(0, 0), extra=()):
    """A renderer that shows the side's half of its picture at `position` (the half's middle)."""
    sx, sy = (SCALE / 2, SCALE) if side in ("LEFT", "RIGHT") else (SCALE, SCALE / 2)
    return {"name": name, "position": [*position, 0], "scale": [sx, sy, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": order, "m_material": material_path(side)}, *extra]}


def cover(side):
    centre, size = half(side)
    return {"name": side, "active": False, "position": [*centre, 0], "components": [{"type": "TweenScaleOneShot1To0"}], "children": [
        {"name": "Panel", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                          "m_size": list(size), "m_color": COVER, "m_sortingOrder": 5}]},
        {"name": "Mark", "components": [text("？", 9, (1.4, 1.4), 6)]}]}


def side_button(side):
    """A choice that shows the side's half of its picture, on a plate of the half's size."""
    path = f"Choices/{side}"
    _, size = half(side)
    return {"name": side, "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"), "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"),
         "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [size[0] + 0.2, size[1] + 0.2]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
        "children": [
            panel("Plate", (size[0] + 0.3, size[1] + 0.3), CREAM, 0),
            {"name": "ScaleBase", "children": [half_picture("Picture", side, 1)]},
            {"name": "Label", "position": [0, -size[1] / 2, 0], "components": [text("", 4.2, (3.0, 0.6), 6), {"type": "Text_TextRuby"}]},
            checkmark((size[0] / 2 - 0.2, -size[1] / 2 + 0.2), 0.45)]}


def cover_template():
    controller = {"type": "SelectHiddenPart1Controller", "m_sampleSpriteRenderer": ref("Sample/Picture", "SpriteRenderer"),
                  "m_spriteButtonSources": [ref(f"Choices/{s}", "SpriteButtonWithCheckmark") for s in SIDES],
                  "m_covers": [ref(f"Sample/Covers/{s}") for s in SIDES], "m_layoutSpacing": [2.6, 2.4]}
    return {"name": "SelectHiddenPart1", "components": [controller], "children": [
        {"name": "Sample", "position": [-SIDE_X, ROW_Y, 0], "components": [{"type": "LeftHandedComponent"}], "children": [
            panel("Plate", (BOX + 0.8, BOX + 0.8), CREAM, 1),
            {"name": "Picture", "scale": [SCALE, SCALE, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 3},
                                                                          {"type": "TweenSpriteCorrect"}]},
            {"name": "Covers", "children": [cover(s) for s in SIDES]}]},
        {"name": "Choices", "position": [SIDE_X, ROW_Y, 0], "components": [{"type": "LeftHandedComponent"}],
         "children": [side_button(s) for s in SIDES]}]}


def card_source():
    """A card showing the right half of its picture; the card's origin is the half's middle, so a card settled on the drop
    place stands where the shape's missing half belongs."""
    path = "Cards/CardSource"
    return {"name": "CardSource", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"},
        {"type": "DraggableSpriteCard", "m_collider2D": ref(f"{path}/Scale/Sprite", "BoxCollider2D"), "m_dragComponent": ref(path, "DragComponent"),
         "m_sortingGroup": ref(path, "SortingGroup"), "m_tweenSpriteCorrect": ref(f"{path}/Scale/Sprite", "TweenSpriteCorrect"),
         "m_spriteRenderer": ref(f"{path}/Scale/Sprite", "SpriteRenderer"), "m_boxCollider2D": ref(f"{path}/Scale/Sprite", "BoxCollider2D"),
         "m_dragShadow": ref(f"{path}/Scale/Shadow", "DragShadow")}],
        "children": [{"name": "Scale", "components": [{"type": "SetLocalScaleComponent"}], "children": [
            # Settled, the card's plate covers the gap it fills.
            panel("Plate", half("RIGHT")[1], CARD_PLATE, 19),
            half_picture("Shadow", "RIGHT", 20, extra=[{"type": "DragShadow", "m_spriteRenderer": ref(f"{path}/Scale/Shadow", "SpriteRenderer")}]),
            half_picture("Sprite", "RIGHT", 21, extra=[{"type": "BoxCollider2D", "m_size": [PICTURE, PICTURE]}, {"type": "TweenSpriteCorrect"}])]}]}


def card_template():
    left, _ = half("LEFT", SHOWN)
    right, size = half("RIGHT")
    controller = {"type": "SelectHiddenPart2Controller", "m_draggableSpriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"),
                  "m_dragTutorial": ref("DragTutorial", "DragTutorial"), "m_shadowSpriteRenderer": ref("Shape/Scale/Picture", "SpriteRenderer"),
                  "m_tweenCheckmark": ref("Shape/Checkmark", "TweenCheckmark"), "m_dropComponent": ref("Shape/Scale/Drop", "DropComponent"),
                  "m_setLocalScaleComponent": ref("Shape/Scale", "SetLocalScaleComponent"), "m_spriteEntityLayoutSpacing": [2.4, 2.4]}
    shadow = half_picture("Picture", "LEFT", 2, left, extra=[{"type": "TweenSpriteCorrect"}])
    shadow["components"][0]["m_color"] = [1, 1, 1, 1]
    gap = {"name": "Gap", "position": [*right, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": list(size), "m_color": COVER,
         "m_sortingOrder": 1}], "children": [{"name": "Mark", "components": [text("？", 9, (1.4, 1.4), 2)]}]}
    # The drop place is the gap's middle, where a right card settles.
    drop = {"name": "Drop", "position": [*right, 0], "components": [{"type": "BoxCollider2D", "m_size": list(size)}, {"type": "DropComponent"}]}
    return {"name": "SelectHiddenPart2", "components": [controller], "children": [
        {"name": "Shape", "position": [-SIDE_X + 0.4, ROW_Y, 0], "components": [{"type": "LeftHandedComponent"}], "children": [
            panel("Plate", (BOX + 0.8, BOX + 0.8), CREAM, 0),
            {"name": "Scale", "components": [{"type": "SetLocalScaleComponent"}], "children": [shadow, gap, drop]},
            checkmark((BOX / 2, -BOX / 2), 0.55)]},
        {"name": "Cards", "position": [SIDE_X, ROW_Y, 0], "components": [{"type": "LeftHandedComponent"}], "children": [card_source()]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


JOIN_X = 3.6


def join_template(yes, no):
    """The halves stand at their plates; each sits in a slot at its place in the whole picture, so sliding it to the slot's
    middle (local x 0) joins the two."""
    controller = {"type": "SelectHiddenPart3Controller", "m_sampleSpriteRenderer": ref("Pair/LeftSlot/Left", "SpriteRenderer"),
                  "m_shadowSpriteRenderer": ref("Pair/RightSlot/Right", "SpriteRenderer"), "m_sameButton": ref("Answers/Same", "SameButton"),
                  "m_differentButton": ref("Answers/Different", "DifferentButton"), "m_tweenFadeInOneShot": ref("Pair/Together", "TweenFadeInOneShot")}
    together = {"name": "Together", "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [BOX + 0.8, BOX + 0.8],
         "m_color": [1.0, 0.86, 0.45, 0], "m_sortingOrder": 0}, {"type": "TweenFadeInOneShot"}]}
    _, size = half("LEFT")
    plates = [panel(f"{name}Plate", (size[0] + 0.6, size[1] + 0.6), CREAM, -1, (x, 0)) for name, x in (("Left", -JOIN_X), ("Right", JOIN_X))]
    quarter = SHOWN / 4
    picture = [{"type": "SetLocalScaleComponent"}, {"type": "TweenSpriteCorrect"}]
    return {"name": "SelectHiddenPart3", "components": [controller], "children": [
        {"name": "Pair", "position": [0, 0.9, 0], "children": [
            *plates, together,
            {"name": "LeftSlot", "position": [-quarter, 0, 0], "children": [half_picture("Left", "LEFT", 2, (-JOIN_X + quarter, 0), picture)]},
            {"name": "RightSlot", "position": [quarter, 0, 0], "children": [half_picture("Right", "RIGHT", 3, (JOIN_X - quarter, 0), picture)]}]},
        {"name": "Answers", "position": [0, -3.2, 0],
         "children": [answer("Same", "SameButton", yes, -2.4), answer("Different", "DifferentButton", no, 2.4)]}]}


def write_materials():
    for side, (scale, offset) in HALF_WINDOWS.items():
        path = ROOT / "Resources" / f"{material_path(side)}.material.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        save(path, {"shader": "MyProject/UVTransform", "blend": "Alpha", "properties": {"_UVScale": scale, "_UVOffset": offset}})


# --- rows ---------------------------------------------------------------------------------------------
TITLE1 = {"right_handed": "ひだりの  えと  <style=em>くっつく</style>  ものを  えらんでね",
          "left_handed": "みぎの  えと  <style=em>くっつく</style>  ものを  えらんでね"}
TITLE2 = {"right_handed": "ひだりの  えと  <style=em>くっつく</style>  ものを\nゆびで  うごかしてね",
          "left_handed": "みぎの  えと  <style=em>くっつく</style>  ものを\nゆびで  うごかしてね"}
TITLE3 = "ひだりの  えと  みぎの  えは  <style=em>くっつく</style>  かな？"
# Each title's header voice at the number it is known by.
PINNED = {TITLE1["right_handed"]: "work_header/137_work_header", TITLE1["left_handed"]: "work_header/145_work_header",
          TITLE2["right_handed"]: "work_header_2/428_work_header_2", TITLE2["left_handed"]: "work_header_2/429_work_header_2",
          TITLE3: "work_header_2/430_work_header_2"}


def pinned_title(text):
    key = PINNED[text]
    found = header_voice(plain(text), folder=key.split("/", 1)[0], ext="")
    if found != key:
        raise SystemExit(f"{plain(text)!r} is voice {found}, not {key}")
    return title(text, voice(key))


KINDS = [
    {"kind": "SelectHiddenPart1", "comment": "A picture with one side under a cover; the child taps the one of two buttons, each showing that "
                                             "side of a picture, that belongs to it. The cover shrinks away on the right tap.",
     "template": "Work/Common/SelectHiddenPart/SelectHiddenPart1", "params": {},
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSelectHiddenPart1PatternMaster"},
     "title": {"values": [], "cases": ["right_handed", "left_handed"]}},
    {"kind": "SelectHiddenPart2", "comment": "Half a picture beside a gap; the child drags the one of two cards, each the other half of a "
                                             "picture, that completes it. The picture stands away from the child's hand.",
     "template": "Work/Common/SelectHiddenPart/SelectHiddenPart2", "params": {},
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSelectHiddenPart1PatternMaster"},
     "title": {"values": [], "cases": ["right_handed", "left_handed"]}},
    {"kind": "SelectHiddenPart3", "comment": "The left half of one picture and the right half of one picture; the child answers whether they "
                                             "join with the yes (same) or the no (different) button, whose voice is spoken either way. "
                                             "On a right answer the halves slide together.",
     "template": "Work/Common/SelectHiddenPart/SelectHiddenPart3",
     "params": {"yes_voice": {"type": "string", "comment": "spoken when the yes button is pressed"},
                "no_voice": {"type": "string", "comment": "spoken when the no button is pressed"}},
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSelectHiddenPart1PatternMaster"},
     "title": {"values": []}},
]

# (work id, class name, kind, params, catalogue title, description, level)
WORKS = [
    ("select_hidden_part_1", "SelectHiddenPart1Controller", "SelectHiddenPart1", {},
     "くっつく  えを\nえらぼう", "かくれた  ところに  くっつく  えを  えらぼう", 2),
    ("select_hidden_part_2", "SelectHiddenPart2Controller", "SelectHiddenPart2", {},
     "くっつく  えを\nうごかそう", "えの  たりない  ところに  くっつく  えを  ゆびで  うごかそう", 2),
    ("select_hidden_part_3", "SelectHiddenPart3Controller", "SelectHiddenPart3", {"yes_voice": voice(YES_VOICE), "no_voice": voice(NO_VOICE)},
     "くっつくか\nこたえよう", "ひだりの  えと  みぎの  えが  くっつくか  こたえよう", 2),
]


def titles():
    return {"select_hidden_part_1": {case: pinned_title(text) for case, text in TITLE1.items()},
            "select_hidden_part_2": {case: pinned_title(text) for case, text in TITLE2.items()},
            "select_hidden_part_3": pinned_title(TITLE3)}


def main():
    voices = load(VOICES)
    add_voices(voices, replace=False)
    rows, bands = patterns()
    save(MASTER / "work_select_hidden_part_1_pattern.json",
         {"source": SOURCE + ": pictures of one kind that may stand together, the sides the cover may hide, the card and join "
                             "screens' picture scales", "m_all": rows})
    for work_id, *_ in WORKS:
        first = FIRST_TASK.get(work_id, 1)
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids {first}-{first + 49}), each mission band "
                                                                 "drawing from its own patterns", "m_all": tasks(work_id, bands)})
    write_materials()
    head = "// A hidden-part screen in world units: {}.\n// Written by scripts/thinking-works/hidden-part-works.py.\n"
    write_template(TEMPLATES / "SelectHiddenPart1.template.json", head.format(
        "the sample with a cover for each side, a choice button source for each side"), cover_template())
    write_template(TEMPLATES / "SelectHiddenPart2.template.json", head.format(
        "half a picture beside its gap and the drop place, the card source"), card_template())
    write_template(TEMPLATES / "SelectHiddenPart3.template.json", head.format(
        "two half pictures that slide together, the yes and the no button"), join_template(voices[YES_VOICE], voices[NO_VOICE]))
    named = titles()
    work_rows = [{"id": w[0], "name": w[1], "kind": w[2], "params": w[3], "tables": {"tasks": f"Master/work_{w[0]}", "patterns": PATTERNS},
                  "title": named[w[0]]} for w in WORKS]
    write_kind_rows(ROWS_FILE, "The hidden-part works: the picture that joins a picture with one side hidden.\n"
                    "Written by scripts/thinking-works/hidden-part-works.py.", KINDS, work_rows)
    write_work_rows([(w[0], w[0], None, w[4], w[5], None, w[6], mission_tasks(w[0])) for w in WORKS], CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
