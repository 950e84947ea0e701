#!/usr/bin/env python3
"""Writes the water works: vessels of water compared by how much they hold. Their task tables, task
templates (Resources/Work/Common/NumberWaterVolume/), work rows (Resources/Work/Rows/number_water.json),
catalogue, mission, folder and title-voice rows (through scripts/work_rows.py and counting.py). Edit the
tables below and run it again; then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/water-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

import counting  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from work_rows import ROOT, add_voices, load, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402
INK, ref, title, header = counting.INK, counting.ref, counting.title, counting.header_voice

FOLDER = "number_water_volume"
TEMPLATES = ROOT / "Resources/Work/Common/NumberWaterVolume"
VOICES = pathlib.Path(__file__).resolve().parent / "water-voices.json"
FRAME = "UI/Common/rounded_frame"
FILL = "Work/Common/DrawSquare/fill"
CHECKMARK = "Work/Common/Checkmark/checkmark"
WATER = [0.36, 0.67, 0.95, 0.85]
GLASS = [0.45, 0.55, 0.65, 1]
MARK = [0.9, 0.22, 0.21, 0]
# The vessel: its frame is tall enough for the largest amount over the water's bottom (local y -2).
FRAME_HEIGHT = 4.5
WATER_BOTTOM = -2.0
# Amounts in world units, at most this much water in a vessel and this wide a row.
MAX_AMOUNT = 4.0
MAX_ROW = 13.0

# By mission: (vessels, amounts a task draws from, the shared value, row spacing).
# One width, the water heights differ: the steps between heights shrink with the missions.
HEIGHTS = [(2, [1.0, 2.0, 3.0], 1.4, 2.4), (2, [1.0, 1.5, 2.0, 2.5, 3.0], 1.4, 2.4), (3, [1.0, 2.0, 3.0, 3.5], 1.4, 2.2),
           (3, [1.0, 1.5, 2.0, 2.5, 3.0], 1.4, 2.2), (3, [1.5, 2.0, 2.5, 3.0, 3.5], 1.4, 2.2),
           (4, [1.0, 1.5, 2.0, 2.5, 3.0, 3.5], 1.3, 2.0), (4, [1.5, 1.75, 2.0, 2.5, 3.0, 3.25], 1.3, 2.0),
           (4, [1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0], 1.3, 2.0), (5, [1.0, 1.5, 2.0, 2.5, 3.0, 3.5], 1.2, 1.9),
           (5, [1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0], 1.2, 1.9)]
# One water height, the widths differ: the height of every row is the level mark's (the mark of these
# screens stays where the template puts it).
WIDTHS_WATER = 2.0
WIDTHS = [(2, [1.0, 2.0, 3.0], WIDTHS_WATER, 0.8), (2, [1.0, 1.5, 2.0, 2.5, 3.0], WIDTHS_WATER, 0.8),
          (3, [1.0, 2.0, 3.0, 3.5], WIDTHS_WATER, 0.7), (3, [1.0, 1.5, 2.0, 2.5, 3.0], WIDTHS_WATER, 0.7),
          (3, [1.5, 2.0, 2.5, 3.0, 3.5], WIDTHS_WATER, 0.7), (4, [1.0, 1.5, 2.0, 2.5, 3.0], WIDTHS_WATER, 0.6),
          (4, [1.0, 1.25, 1.5, 2.0, 2.5, 3.0], WIDTHS_WATER, 0.6), (4, [1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0], WIDTHS_WATER, 0.6),
          (4, [1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75], WIDTHS_WATER, 0.6),
          (4, [1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75], WIDTHS_WATER, 0.6)]
# Two sides of two vessels that share one amount: the sides differ by the other two.
SIDES = [(2, [0.5, 1.5, 2.5, 3.0], 1.2, 1.6), (2, [0.5, 1.0, 2.0, 3.0], 1.2, 1.6), (2, [1.0, 1.5, 2.0, 2.5, 3.0], 1.2, 1.6),
         (2, [0.5, 1.0, 1.5, 2.5, 3.0], 1.2, 1.6), (2, [1.0, 1.5, 2.0, 2.5, 3.0, 3.5], 1.2, 1.6),
         (2, [0.5, 1.0, 1.5, 2.0, 2.5, 3.0], 1.2, 1.6), (2, [1.0, 1.25, 1.5, 2.0, 2.5, 3.0], 1.2, 1.6),
         (2, [1.0, 1.5, 1.75, 2.0, 2.5, 2.75], 1.2, 1.6), (2, [0.75, 1.0, 1.5, 2.0, 2.25, 3.0], 1.2, 1.6),
         (2, [1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0], 1.2, 1.6)]


# The ordering works: two vessels at first, up to four.
ORDER_HEIGHTS = [(2, [1.0, 2.0, 3.0], 1.4, 2.4), (2, [1.0, 1.5, 2.0, 2.5, 3.0], 1.4, 2.4), (3, [1.0, 2.0, 3.0, 3.5], 1.4, 2.2),
                 (3, [1.0, 1.5, 2.0, 2.5, 3.0], 1.4, 2.2), (3, [1.5, 2.0, 2.5, 3.0, 3.5], 1.4, 2.2),
                 (3, [1.0, 1.5, 1.75, 2.0, 2.5, 3.0], 1.4, 2.2), (4, [1.0, 1.5, 2.0, 2.5, 3.0, 3.5], 1.3, 2.0),
                 (4, [1.5, 1.75, 2.0, 2.5, 3.0, 3.25], 1.3, 2.0), (4, [1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 3.5], 1.3, 2.0),
                 (4, [1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0], 1.3, 2.0)]
ORDER_WIDTHS = [(2, [1.0, 2.0, 3.0], 2.0, 0.8), (2, [1.0, 1.5, 2.0, 2.5, 3.0], 2.0, 0.8), (3, [1.0, 2.0, 3.0, 3.5], 2.0, 0.7),
                (3, [1.0, 1.5, 2.0, 2.5, 3.0], 2.0, 0.7), (3, [1.5, 2.0, 2.5, 3.0, 3.5], 1.8, 0.7),
                (3, [1.0, 1.5, 1.75, 2.0, 2.5, 3.0], 1.8, 0.7), (4, [1.0, 1.5, 2.0, 2.5, 3.0], 1.8, 0.6),
                (4, [1.0, 1.25, 1.5, 2.0, 2.5, 3.0], 1.8, 0.6), (4, [1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75], 1.6, 0.6),
                (4, [1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75], 1.6, 0.6)]

SELECT, ORDER = "NumberWaterVolumeSelect", "NumberWaterVolumeOrder"


def task_rows(missions):
    rows = []
    for mission, (count, volumes, shared, spacing) in enumerate(missions, start=1):
        # Most and least take turns, and a mission starts with the other than the one before.
        rows += [{"a": t, "b": count, "c": volumes, "d": shared, "e": spacing, "f": (k + mission) % 2 == 0}
                 for k, t in enumerate(task_ids(mission))]
    return rows


def checkmark(position, scale=0.45):
    return {"name": "Checkmark", "active": False, "position": list(position), "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": CHECKMARK, "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]}


def vessel(path, tappable, hops=False):
    """One vessel: the frame, the water standing on the bottom, the tap area and, when tapped itself, its checkmark
    (an ordered vessel shows its number instead, and hops at the end)."""
    name = path.rsplit("/", 1)[-1]
    fields = {"type": "WaterSpriteRenderer", "m_frameSpriteRenderer": ref(f"{path}/Frame", "SpriteRenderer"),
              "m_waterSpriteRenderer": ref(f"{path}/Water", "SpriteRenderer"), "m_boxCollider2D": ref(path, "BoxCollider2D"),
              "m_waterBottom": WATER_BOTTOM}
    collider = {"type": "BoxCollider2D", "m_size": [1.0, FRAME_HEIGHT]}
    components = [collider]
    children = [{"name": "Water", "position": [0, WATER_BOTTOM + 0.5, 0], "components": [
                    {"type": "SpriteRenderer", "m_sprite": FILL, "m_drawMode": "Sliced", "m_size": [1.0, 1.0], "m_color": WATER,
                     "m_sortingOrder": 5}]},
                {"name": "Frame", "components": [
                    {"type": "SpriteRenderer", "m_sprite": FRAME, "m_drawMode": "Sliced", "m_size": [1.0, FRAME_HEIGHT], "m_color": GLASS,
                     "m_sortingOrder": 6}]}]
    if tappable:
        components += [{"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}]
        if hops:
            components.append({"type": "UITweenJumpOneShot"})
        else:
            fields["m_tweenCheckmark"] = ref(f"{path}/Checkmark", "TweenCheckmark")
            children.append(checkmark((0.5, -FRAME_HEIGHT / 2)))
    else:
        # The side around it takes the tap.
        collider["enabled"] = False
    return {"name": name, "active": False, "components": components + [fields], "children": children}


def level_mark(name, width, x=0.0):
    """A line across the vessels at the right water's surface, faded in with the answer."""
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "SpriteRenderer", "m_sprite": FILL, "m_drawMode": "Sliced", "m_size": [width, 0.08], "m_color": MARK, "m_sortingOrder": 8},
        {"type": "TweenFadeInOneShot"}]}


def row_template(vessels):
    name = f"NumberWaterVolumeSelect_{vessels}"
    source = "Vessels/VesselSource"
    controller = {"type": "NumberWaterVolumeSelectController", "m_waterSpriteRendererSource": ref(source, "WaterSpriteRenderer"),
                  "m_scaleTransform": ref("Vessels/Level")}
    # Vessels of one width move the mark to the right water; of one water height it stands on that height.
    mark = dict(level_mark("Level", MAX_ROW), position=[0, WIDTHS_WATER + WATER_BOTTOM if vessels == "widths" else 0, 0])
    children = [{"name": "Vessels", "position": [0, -0.6, 0], "children": [vessel(source, True), mark]}]
    return name, {"name": name, "components": [controller], "children": children}


# The pick numbers' colours, from 1.
CIRCLE_COLORS = [1, 3, 2, 5, 8]


def number_circle(path):
    """A pick's number in a coloured disc over the vessel, hidden until its vessel is picked."""
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberDot/dot", "m_sortingOrder": 20}, {"type": "SetColorComponent"},
        {"type": "TweenScaleOneShot0To1"}, {"type": "NumberCircle", "m_numberText": ref(f"{path}/Number", "TextMesh")}],
        "scale": [0.6, 0.6, 1],
        "children": [{"name": "Number", "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": 11, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center",
             "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.0, 2.0], "m_sortingOrder": 21}]}]}


def order_template(vessels):
    name = f"NumberWaterVolumeOrder_{vessels}"
    source, circle = "Vessels/VesselSource", "Circles/CircleSource"
    controller = {"type": "NumberWaterVolumeOrderController", "m_waterSpriteRendererSource": ref(source, "WaterSpriteRenderer"),
                  "m_numberCircleSource": ref(circle, "NumberCircle"), "m_colorTypes": CIRCLE_COLORS, "m_interval": 0.2}
    children = [{"name": "Vessels", "position": [0, -1.0, 0], "children": [vessel(source, True, hops=True)]},
                {"name": "Circles", "position": [0, -1.0 + FRAME_HEIGHT / 2 + 0.8, 0], "children": [number_circle(circle)]}]
    return name, {"name": name, "components": [controller], "children": children}


SIDE_X = 4.2


def sides_template():
    name = "NumberWaterVolumeSelect_sides"
    source = "Vessels/VesselSource"
    sides = []
    for k, x in enumerate((-SIDE_X, SIDE_X)):
        sides.append({"name": f"Side{k}", "position": [x, -0.6, 0], "components": [
            {"type": "BoxCollider2D", "m_size": [6.0, FRAME_HEIGHT + 1.0]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}],
            "children": [{"name": "Panel", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [6.0, FRAME_HEIGHT + 1.0],
                 "m_color": [0.87, 0.94, 1.0, 1], "m_sortingOrder": 2}]},
                {"name": "Parent"}, level_mark("Level", 5.4), checkmark((2.6, -FRAME_HEIGHT / 2 - 0.2), 0.55)]})
    controller = {"type": "NumberWaterVolumeSelectController", "m_waterSpriteRendererSource": ref(source, "WaterSpriteRenderer"),
                  "m_buttons": [ref(f"Sides/Side{k}", "ButtonEvent") for k in (0, 1)],
                  "m_parents": [ref(f"Sides/Side{k}/Parent") for k in (0, 1)],
                  "m_scaleTransforms": [ref(f"Sides/Side{k}/Level") for k in (0, 1)]}
    children = [{"name": "Vessels", "children": [vessel(source, False)]}, {"name": "Sides", "children": sides}]
    return name, {"name": name, "components": [controller], "children": children}


def row_title(text_many, text_few, words_many, words_few):
    # Named at write time, once the pinned header voices are in the table.
    return lambda: {"many": title(text_many, header(words_many)), "few": title(text_few, header(words_few))}


PICK_TITLE = row_title("はいっている  みずが\n<style=em>いちばん  おおい</style>のは  どれかな",
                       "はいっている  みずが\n<style=em>いちばん  すくない</style>のは  どれかな",
                       "はいっている  みずが  いちばん  おおいのは  どれかな",
                       "はいっている  みずが  いちばん  すくないのは  どれかな")
SIDES_TITLE = row_title("はいっている  みずを  あわせると\nどちらが  <style=em>おおい</style>  かな",
                        "はいっている  みずを  あわせると\nどちらが  <style=em>すくない</style>  かな",
                        "はいっている  みずを  あわせると  どちらが  おおい  かな",
                        "はいっている  みずを  あわせると  どちらが  すくない  かな")
ORDER_TITLE = row_title("はいっている  みずが\n<style=em>おおい  じゅん</style>に  えらんでね",
                        "はいっている  みずが\n<style=em>すくない  じゅん</style>に  えらんでね",
                        "はいっている  みずが  おおい  じゅんに  えらんでね",
                        "はいっている  みずが  すくない  じゅんに  えらんでね")

@dataclass(frozen=True, kw_only=True)
class WaterWork(counting.RowWork):
    vessels: str  # what the vessels differ in
    missions: list  # each mission's vessel count, amounts, shared value and spacing
    row_title: object  # its title, made when the rows are written


WORKS = [
    WaterWork("number_water_volume_1", SELECT, "みずの\nたかさ", "おなじ  いれものの  みずを  くらべて  おおい  ほうを  えらぼう", 1, name="NumberWaterVolume1Controller",
              vessels="heights", missions=HEIGHTS, row_title=PICK_TITLE),
    WaterWork("number_water_volume_2", SELECT, "いれものの\nひろさ", "ひろさの  ちがう  いれものの  みずを  くらべよう", name="NumberWaterVolume2Controller",
              vessels="widths", missions=WIDTHS, row_title=PICK_TITLE),
    WaterWork("number_water_volume_3", ORDER, "みずの\nじゅんばん", "みずの  たかさを  くらべて  じゅんばんに  えらぼう", name="NumberWaterVolume3Controller",
              vessels="heights", missions=ORDER_HEIGHTS, row_title=ORDER_TITLE),
    WaterWork("number_water_volume_4", ORDER, "ひろさで\nならべよう", "ひろさの  ちがう  いれものの  みずを  じゅんばんに  えらぼう", 3, name="NumberWaterVolume4Controller",
              vessels="widths", missions=ORDER_WIDTHS, row_title=ORDER_TITLE),
    WaterWork("number_water_volume_5", SELECT, "あわせた\nみず", "ふたつの  いれものの  みずを  あわせて  くらべよう", 3, name="NumberWaterVolume5Controller",
              vessels="sides", missions=SIDES, row_title=SIDES_TITLE),
]


def task_table(work_id):
    return f"Master/work_{work_id}"


def kinds():
    return [{"kind": SELECT,
             "comment": "Vessels of water, one to tap: the one holding the most or the least, by its water height (one width), by its "
                        "width (one water height), or the side of two vessels whose water put together is the most or the least. "
                        "Equal amounts count alike.",
             "template": "Work/Common/NumberWaterVolume/NumberWaterVolumeSelect_{vessels}",
             "params": {"vessels": {"type": "choice", "choices": ["heights", "widths", "sides"], "comment": "how the vessels differ"}},
             "tables": {"tasks": "WorkNumberWaterVolume1Master"},
             "title": {"values": [], "cases": ["many", "few"]}},
            {"kind": ORDER,
             "comment": "Vessels of water tapped in order, the most water first or the least first, by their water heights (one width) "
                        "or their widths (one water height); each pick shows its number, and the vessels slide into the picked order. "
                        "Vessels holding the same amount may be picked in either order.",
             "template": "Work/Common/NumberWaterVolume/NumberWaterVolumeOrder_{vessels}",
             "params": {"vessels": {"type": "choice", "choices": ["heights", "widths"], "comment": "how the vessels differ"}},
             "tables": {"tasks": "WorkNumberWaterVolume1Master"},
             "title": {"values": [], "cases": ["many", "few"]}}]


def rows():
    return [w.row(params={"vessels": w.vessels}, title=w.row_title(), tables={"tasks": task_table(w.work_id)}) for w in WORKS]


def check(work_id, vessels, missions):
    for count, volumes, shared, spacing in missions:
        amounts = volumes + ([shared] if vessels != "widths" else [])
        if vessels == "widths":
            widest = sum(sorted(volumes)[-count:]) + (count - 1) * spacing
            assert widest <= MAX_ROW and shared <= MAX_AMOUNT, work_id
        else:
            assert max(volumes) <= MAX_AMOUNT and (count - 1) * spacing + shared <= MAX_ROW, work_id
        assert len(set(amounts)) > 1 and len(volumes) >= (3 if vessels == "sides" else count), work_id


def main():
    counting.ensure_category()
    # The titles' header voices keep the numbers their screens name: header_voice then finds them by their words.
    add_voices(load(VOICES), replace=False)
    for w in WORKS:
        check(w.work_id, w.vessels, w.missions)
        save(ROOT / "Resources" / f"{task_table(w.work_id)}.json", {
            "source": f"written for this project: the tasks of the water work {w.work_id} (ids 1-50); each mission's vessel count, the "
                      "amounts its tasks draw from, the value the vessels share and the row spacing, in world units",
            "m_all": task_rows(w.missions)})
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    for name, body in [row_template("heights"), row_template("widths"), sides_template(), order_template("heights"),
                       order_template("widths")]:
        head = "// A water task screen in world units: vessels copied from the hidden VesselSource. Written by scripts/counting-works/water-works.py.\n"
        counting.write_template(TEMPLATES / f"{name}.template.json", head, body)
    write_kind_rows("number_water.json", "The water works: vessels of water compared by how much they hold.\nWritten by "
                    "scripts/counting-works/water-works.py.", kinds(), rows())
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
