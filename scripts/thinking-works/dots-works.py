#!/usr/bin/env python3
"""Writes the dot-to-dot work connect_the_dots_1: the child drags one line through numbered or kana-labelled
dots in order until the figure is closed and the finished picture fades in. Our own figures
(scripts/picture-maker/dots_pictures.py) give the dots: a marker file per figure and dot count, gzip JSON in
Resources/Bundles/marker_data/TextAsset/marker_data/NNN.json (cmake/MarkerData.cmake packs them); the faint
base pictures are drawn by make-catalogue.py from the same outlines, the finished pictures are the common
picture table's. Also the mission table (Master/connect_the_dots_mission), the screen's template
(Resources/Work/Common/ConnectTheDots/), the kind and row in Resources/Work/Rows/chie_dots.json, missions,
catalogue rows, the place in the point-drawing folder and the title voices (the first pinned in
dots-voices.json). Then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/dots-works.py
"""
import gzip
import itertools
import json
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import ROOT, add_voices, header_voice, load, ref, save, script_module, write_kind_rows, write_template, \
    write_work_rows  # noqa: E402

FIGURES = script_module(ROOT / "scripts/picture-maker/dots_pictures.py")
SOURCE = "written for this project by scripts/thinking-works/dots-works.py"
VOICES = HERE / "dots-voices.json"
FOLDER = "thinking_point"
FOLDER_TITLE = "てんつなぎ"
CATEGORY = "かたち"
TEMPLATES = ROOT / "Resources/Work/Common/ConnectTheDots"
MARKERS = ROOT / "Resources/Bundles/marker_data/TextAsset/marker_data"
MISSION_TABLE = "Master/connect_the_dots_mission"

WORK = ("connect_the_dots_1", "てんつなぎ", "じゅんばんに  てんを  つないで  えを  かこう", 2)
NUMBER, HIRAGANA, KATAKANA = 1, 2, 3
# The title's formats; "{0}" is the first dot's label.
TITLE_NUMBER = "<style=em>{0}</style> から  じゅんばんに\nてんを  <style=em>せんで  つないでね</style>"
TITLE_KANA = "「<style=em>{0}</style>」から  じゅんばんに\nてんを  <style=em>せんで  つないでね</style>"
# As spoken, per first label.
SPOKEN = {(NUMBER, 0): "いちから  じゅんばんに  てんを  せんで  つないでね",
          (NUMBER, 10): "じゅういちから  じゅんばんに  てんを  せんで  つないでね",
          (HIRAGANA, 0): "あから  じゅんばんに  てんを  せんで  つないでね",
          (KATAKANA, 0): "あから  じゅんばんに  てんを  せんで  つないでね"}
# Per mission: the labels, the offset added to every dot's number, and the dots of a curved figure (an
# outline of corners keeps one dot a corner).
MISSIONS = [(NUMBER, 0, 6), (NUMBER, 0, 8), (NUMBER, 0, 10), (HIRAGANA, 0, 6), (NUMBER, 0, 12), (HIRAGANA, 0, 8),
            (NUMBER, 10, 10), (KATAKANA, 0, 8), (NUMBER, 0, 16), (HIRAGANA, 0, 12)]
CORNERED = {"142", "206", "164"}
FIGURE_IDS = list(FIGURES.FIGURES)

# World units: the table's pictures are SIZE pixels at 100 a unit, shown PICTURE_SCALE times as large; the
# screen lifts the pictures LIFT above their place, so the dots are lifted as much. The dot lies under its
# labelled circle until it is reached.
PICTURE_SCALE = 2.6
LIFT = 0.09
# The pictures and dots stand this far below the screen's centre, the middle of the drawing area under the header.
OFFSET_Y = -0.45
MARKER_SCALE = 0.42
# A wrong dot swells to this many times its size and back; the dots, badges and lines fade out over FADE seconds.
PULSE = 1.35
FADE = 0.3
# Dots along a curve stand about SPACING apart at most as many as a mission asks; none closer than MIN_APART
# (their hit boxes, the next dot's the larger, then never overlap).
SPACING = 1.1
MIN_APART = 0.85
CIRCLE = "UI/Common/circle"
INK = [0.23, 0.25, 0.29, 1]
DOT = [0.36, 0.4, 0.48, 1]
LARGE = [1.0, 0.97, 0.88, 1]
BADGE = [0.98, 0.55, 0.36, 1]
LINE = [0.95, 0.42, 0.32, 1]


def marker_points(sprite_id, count):
    """The dots of a figure: its corners, or up to count dots spaced evenly along a curved outline (fewer where
    the outline is too short or turns too sharply to keep them MIN_APART)."""
    outline = FIGURES.outline(sprite_id)
    if sprite_id in CORNERED:
        return outline
    length = sum(math.dist(world(a), world(b)) for a, b in zip(outline, outline[1:] + outline[:1]))
    for n in range(min(count, int(length / SPACING)), 2, -1):
        points = FIGURES.along(outline, n)
        if all(math.dist(world(a), world(b)) >= MIN_APART for a, b in itertools.combinations(points, 2)):
            return points
    raise SystemExit(f"dots-works: figure {sprite_id} cannot keep three dots apart")


def checked_dots(sprite_id, count):
    """A finger must be able to enter every dot apart from the others: no two closer than MIN_APART."""
    points = [world(p) for p in marker_points(sprite_id, count)]
    for (i, a), (j, b) in itertools.combinations(enumerate(points, start=1), 2):
        if math.dist(a, b) < MIN_APART:
            raise SystemExit(f"dots-works: figure {sprite_id} with {count} dots has dots {i} and {j} {math.dist(a, b):.2f} apart")
    return points


def world(point):
    x, y = point
    unit = FIGURES.SIZE / 100 * PICTURE_SCALE
    return round((x - 0.5) * unit, 3), round((0.5 - y) * unit + OFFSET_Y + LIFT, 3)


def marker_file(sprite_id, count):
    dots = [{"a": n, "b": dict(zip("xy", p))} for n, p in enumerate(checked_dots(sprite_id, count), start=1)]
    return {"a": sprite_id, "b": {"x": 0, "y": OFFSET_Y}, "c": 0, "d": PICTURE_SCALE, "e": 1, "f": True, "g": -1, "h": dots}


def write_marker(marker_id, content):
    MARKERS.mkdir(parents=True, exist_ok=True)
    text = json.dumps(content, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    # mtime 0 so a rerun writes the same bytes.
    (MARKERS / f"{marker_id:03d}.json").write_bytes(gzip.compress(text, mtime=0))


def markers_and_missions():
    """Marker files by (figure, dots) and the mission rows; each mission five different figures."""
    ids, rows = {}, []
    for m, (kind, offset, count) in enumerate(MISSIONS, start=1):
        figures = [FIGURE_IDS[(3 * (m - 1) + k) % len(FIGURE_IDS)] for k in range(5)]
        task_markers = []
        for sprite_id in figures:
            key = (sprite_id, len(marker_points(sprite_id, count)))
            if key not in ids:
                ids[key] = len(ids) + 1
            task_markers.append(ids[key])
        rows.append({"a": WORK[0], "b": m, "c": task_markers, "d": kind, "e": offset,
                     "f": header_voice(SPOKEN[(kind, offset)])})
    return ids, rows


def sprite(name, path, order, color, scale=1.0, active=True, extra=()):
    node = {"name": name, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": path, "m_color": color, "m_sortingOrder": order}, *extra]}
    if not active:
        node["active"] = False
    return node


def label(name, size, order):
    return {"name": name, "components": [
        {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
         "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.0, 1.2], "m_sortingOrder": order}]}


def clear_fade(duration=FADE):
    return {"type": "ConnectTheDots.TweenClearFade", "m_duration": duration}


def marker_source():
    base = "MarkerGroup/MarkerSource"
    return {"name": "MarkerSource", "active": False, "scale": [MARKER_SCALE, MARKER_SCALE, 1], "components": [
        {"type": "SortingGroup", "m_sortingOrder": 0},
        {"type": "DefaultTransform"},
        {"type": "ConnectTheDots::MarkerNumberTexts", "m_texts": [ref(f"{base}/Large/Label", "TextMesh"), ref(f"{base}/Small/Label", "TextMesh")]},
        {"type": "ConnectTheDots::Marker", "m_defaultTransform": ref(base, "DefaultTransform"), "m_sortingGroup": ref(base, "SortingGroup"),
         "m_circle": ref(f"{base}/Circle", "ConnectTheDots::MarkerCircle"), "m_collider": ref(f"{base}/Collider", "ConnectTheDots::MarkerCollider"),
         "m_numberCircleLarge": ref(f"{base}/Large", "ConnectTheDots::MarkerNumberCircleLarge"),
         "m_numberCircleSmall": ref(f"{base}/Small", "ConnectTheDots::MarkerNumberCircleSmall"),
         "m_numberTexts": ref(base, "ConnectTheDots::MarkerNumberTexts"),
         # The pulse ends at this local scale: the marker's own scale, a little larger.
         "m_scaleEndValue": round(MARKER_SCALE * PULSE, 3), "m_scaleDuration": 0.12, "m_onInterval": 0.05}], "children": [
        {"name": "Large", "components": [{"type": "ConnectTheDots::MarkerNumberCircleLarge"}],
         "children": [sprite("Ring", CIRCLE, 1, DOT, 1.3), sprite("Face", CIRCLE, 2, LARGE, 1.15), label("Label", 9, 3)]},
        sprite("Circle", CIRCLE, 0, DOT, 0.35, extra=[
            clear_fade(), {"type": "ConnectTheDots::MarkerCircle", "m_spriteRenderer": ref(f"{base}/Circle", "SpriteRenderer"),
                           "m_tweenClearFade": ref(f"{base}/Circle", "ConnectTheDots.TweenClearFade")}]),
        {"name": "Collider", "components": [
            {"type": "CircleCollider2D", "m_isTrigger": True, "m_radius": 0.75},
            {"type": "ConnectTheDots::MarkerCollider", "m_collider": ref(f"{base}/Collider", "CircleCollider2D")}]},
        {"name": "Small", "active": False, "position": [0.55, 0.55, 0], "components": [
            {"type": "SortingGroup", "m_sortingOrder": 0}, clear_fade(),
            {"type": "ConnectTheDots::MarkerNumberCircleSmall", "m_sortingGroup": ref(f"{base}/Small", "SortingGroup"),
             "m_spriteRenderer": ref(f"{base}/Small/Badge", "SpriteRenderer"), "m_text": ref(f"{base}/Small/Label", "TextMesh"),
             "m_tweenClearFade": ref(f"{base}/Small", "ConnectTheDots.TweenClearFade")}],
         "children": [sprite("Badge", CIRCLE, 0, BADGE, 0.7), label("Label", 5.5, 1)]}]}


def template():
    controller = {"type": "ConnectTheDotsController", "m_markerGroup": ref("MarkerGroup", "ConnectTheDots::MarkerGroup"),
                  "m_baseSprite": ref("BaseSprite", "ConnectTheDots::BaseSprite"), "m_answerSprite": ref("AnswerSprite", "ConnectTheDots::AnswerSprite"),
                  "m_markerLineList": ref("MarkerGroup", "ConnectTheDots::MarkerLineList"), "m_tweenName": ref("Name", "ConnectTheDots::TweenName"),
                  "m_setting": ref("", "ConnectTheDots::WorkConnectTheDotsSetting"),
                  "m_answerEffectPreDelay": 0.5, "m_answerEffectMarkerDelay": 0.5, "m_answerEffectDelay": 1.5}
    setting = {"type": "ConnectTheDots::WorkConnectTheDotsSetting", "m_workAreaWidth": 8.6, "m_workAreaTop": 3.6, "m_workAreaBottom": -4.2,
               "m_titleTextFormatNumber": TITLE_NUMBER, "m_titleTextFormatHiragana": TITLE_KANA}
    # The controller gives a line world points.
    line = {"name": "LineSource", "active": False, "components": [
        {"type": "LineRenderer", "m_useWorldSpace": True, "m_startWidth": 0.14, "m_endWidth": 0.14, "m_numCapVertices": 4,
         "m_startColor": LINE, "m_endColor": LINE, "m_sortingOrder": 0},
        clear_fade(),
        {"type": "ConnectTheDots::MarkerLine", "m_lineRenderer": ref("MarkerGroup/LineSource", "LineRenderer"),
         "m_tweenClearFade": ref("MarkerGroup/LineSource", "ConnectTheDots.TweenClearFade")}]}
    return {"name": "ConnectTheDots", "components": [controller, setting], "children": [
        sprite("BaseSprite", "UI/Common/white", -2, [1, 1, 1, 1], extra=[{"type": "ConnectTheDots::BaseSprite",
                                                                          "m_spriteRenderer": ref("BaseSprite", "SpriteRenderer")}]),
        sprite("AnswerSprite", "UI/Common/white", -1, [1, 1, 1, 1], extra=[{"type": "ConnectTheDots::AnswerSprite",
                                                                            "m_spriteRenderer": ref("AnswerSprite", "SpriteRenderer")}]),
        {"name": "MarkerGroup", "components": [
            {"type": "ConnectTheDots::MarkerGroup", "m_markerSource": ref("MarkerGroup/MarkerSource", "ConnectTheDots::Marker")},
            {"type": "ConnectTheDots::MarkerLineList", "m_markerLineSource": ref("MarkerGroup/LineSource", "ConnectTheDots::MarkerLine"),
             "m_markerGroup": ref("MarkerGroup")}],
         "children": [marker_source(), line]},
        {"name": "Name", "active": False, "position": [5.6, -0.4, 0], "components": [
            {"type": "ConnectTheDots::TweenName", "m_nameText": ref("Name/Text", "TextMesh"), "m_scaleDurationIn": 0.3, "m_scaleEndValue": 1.0,
             "m_rubySetting": {"m_rubyVoffset": "1em", "m_rubySize": "50%", "m_beforeSpaceBase": 0, "m_afterSpaceBase": 0,
                               "m_beforeCharacterSpacingCorrection": 0, "m_afterCharacterSpacingCorrection": 0}}],
         "children": [{"name": "Text", "components": [
             {"type": "TextMesh", "m_text": "", "m_font": "NotoSansCJK-Bold", "m_fontSize": 9, "m_color": INK, "m_horizontalAlignment": "Center",
              "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [5.0, 2.0], "m_sortingOrder": 90}]}]}]}


KIND = {
    "kind": "ConnectTheDots",
    "comment": "A faint picture with labelled dots; the child drags one line through them in label order. A wrong dot is a miss; the last "
               "one closes the figure, fades the finished picture in and names it.",
    "template": "Work/Common/ConnectTheDots/ConnectTheDots",
    "params": {},
    "tables": {"missions": "ConnectTheDotsMissionMaster"},
    "title": {"values": []},
}


def work_row():
    return {"id": WORK[0], "name": "ConnectTheDotsController", "kind": "ConnectTheDots", "params": {}, "tables": {"missions": MISSION_TABLE},
            "title": {"text": "", "voices": []}}


def main():
    add_voices(load(VOICES), replace=False)
    ids, missions = markers_and_missions()
    for old in MARKERS.glob("*.json") if MARKERS.exists() else []:
        old.unlink()
    for (sprite_id, count), marker_id in ids.items():
        write_marker(marker_id, marker_file(sprite_id, count))
    save(ROOT / "Resources" / f"{MISSION_TABLE}.json",
         {"source": SOURCE + ": the missions of connect_the_dots_1: a marker file per task, the labels, their offset and the title's voice",
          "m_all": missions})
    write_template(TEMPLATES / "ConnectTheDots.template.json", "// The dot-to-dot screen: the faint base picture and the finished one over "
                   "it, the dots and lines copied from the hidden sources under the marker group, the picture's name at the right.\n"
                   "// Written by scripts/thinking-works/dots-works.py.\n", template())
    write_kind_rows("chie_dots.json", "The dot-to-dot work: join labelled dots in order to finish a picture.\n"
                    "Written by scripts/thinking-works/dots-works.py.", [KIND], [work_row()])
    # The point-drawing works share the folder: each generator keeps the others' works in it.
    write_work_rows([(WORK[0], WORK[0], None, *WORK[1:3], None, WORK[3])], CATEGORY, FOLDER, FOLDER_TITLE, shared_folder=True)


if __name__ == "__main__":
    main()
