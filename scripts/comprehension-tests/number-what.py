#!/usr/bin/env python3
"""The ordinal-position test: a row of pictures counted from the left or the right. The place of a marked picture
picked among numbers (level 1) or written by hand (level 5); the picture at a named place tapped (level 2). Writes its level table, its levels and folder in the test catalogue, its title and folder
voices, and its question, result-cell and dialog templates. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402

FAMILY = "number_what"
LEVEL_TABLE = "comprehension_test_number_what_1"
HEAD = "// Written by scripts/comprehension-tests/number-what.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5


@dataclass(frozen=True)
class Level:
    """A level: its controller and result cell, its choices, the pictures in the row, whether the place is counted
    from the right, the question's and the dialog's picture scale, and its titles (from the left, from the right).
    The positions drawn in a test do not repeat until all of 1 to the count are drawn, so a count of QUESTIONS shows
    no repeat."""
    controller: str
    cell: str
    choices: int
    count: int
    right: bool
    left_title: str
    right_title: str
    scale: float = 0.75
    dialog_scale: float = 1.0


# Level 2 offers every place, so its choices are its count.
LEVELS = {1: Level(controller="NumberWhatController1", cell="NumberWhatResultCell1", choices=3, count=5, right=False, left_title="left",
                   right_title="right"),
          2: Level(controller="NumberWhatController2", cell="NumberWhatResultCell2", choices=5, count=5, right=True, left_title="named left",
                   right_title="named right"),
          5: Level(controller="NumberWhatController5", cell="NumberWhatResultCell1", choices=5, count=5, right=True, left_title="written left",
                   right_title="written right", scale=1.0)}
DIALOG = "NumberWhatResultDialog1"
# Levels 1 and 5 share the screen of the marked row; their templates (named after their controllers) hold its
# number buttons or the write core.
MARKED_ROW = "NumberWhatMarkedRowController"
@dataclass(frozen=True)
class Title:
    """A title and its pinned header voice; "{word}" is the marked picture's name, read by its own voice first. The
    pinned voice opens with the particle, spelt as it is said."""
    text: str
    voice: int


@dataclass(frozen=True)
class NamedTitle:
    """Level 2's title, naming the place in its middle: "{word}" is the place's number, set plain inside the
    emphasis it shares with "ばんめ", and read by its number voice between the pinned voices before and after it."""
    text: str
    before: int
    after: int


@dataclass(frozen=True)
class Voice:
    """A pinned header voice and what it says."""
    number: int
    words: str


TITLES = {
    "left": Title("{word}は  <style=em>ひだり</style>から  <style=em>なんばんめ</style>  かな", voice=65),
    "right": Title("{word}は  <style=em>みぎ</style>から  <style=em>なんばんめ</style>  かな", voice=64),
    "written left": Title("{word}は  <style=em>ひだり</style>から  <style=em>なんばんめ</style>  かな\nすうじを  <style=em>かいて</style>  こたえてね", voice=123),
    "written right": Title("{word}は  <style=em>みぎ</style>から  <style=em>なんばんめ</style>  かな？\nすうじを  <style=em>かいて</style>  こたえてね", voice=122),
}
NAMED_TITLES = {
    "named left": NamedTitle("<style=em>ひだり</style>から  <style=em>{word} ばんめ</style>の  ものを  えらんでね", before=67, after=68),
    "named right": NamedTitle("<style=em>みぎ</style>から  <style=em>{word} ばんめ</style>の  ものを  えらんでね", before=66, after=68),
}
# Said after the number of a place tapped in the dialog.
ORDER_VOICE = Voice(number=119, words="ばんめ")
# How a cell words the position from its side ("{side}" one of the side words), and the dialog a tapped place.
ORDER = "{side}から  {number} ばんめ"
SIDES = {"leftSide": "ひだり", "rightSide": "みぎ"}
PLACE = "{number} ばんめ"
FOLDER_NAME = "なんばんめの\nテスト"

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
FONT = "NotoSansCJK-Bold"

titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")
ref = work_rows.ref


def level_id(level):
    return f"{FAMILY}_{level}"


def row_title(key):
    if key in NAMED_TITLES:
        named = NAMED_TITLES[key]
        return {"text": named.text, "voices": [titles.header_voice_path(named.before), "{word}", titles.header_voice_path(named.after)]}
    return titles.row_title(TITLES[key].text, TITLES[key].voice)


def title_voices():
    voices = {}
    for title in TITLES.values():
        words = work_rows.spoken(title.text.replace("{word}", ""))
        voices[titles.header_voice_path(title.voice)[:-len(".ogg")]] = "わ" + words[1:] if words.startswith("は") else words
    for named in NAMED_TITLES.values():
        head, tail = named.text.split("{word}")
        voices[titles.header_voice_path(named.before)[:-len(".ogg")]] = work_rows.spoken(head).strip()
        voices[titles.header_voice_path(named.after)[:-len(".ogg")]] = work_rows.spoken(tail).strip()
    voices[titles.header_voice_path(ORDER_VOICE.number)[:-len(".ogg")]] = ORDER_VOICE.words
    return voices


# --- rows ------------------------------------------------------------------------------------------------

def eligible_pictures():
    """One picture per group, counted by number works, in a category: what a row draws from."""
    seen, out = set(), []
    for p in load(MASTER / "common_sprite.json")["m_all"]:
        if p["b"] in seen:
            continue
        seen.add(p["b"])
        if p.get("j") and p.get("h", -1) != -1:
            out.append(p)
    return out


def level_rows():
    return [{"a": level_id(n), "b": level.choices, "c": level.count, "d": level.right, "e": level.scale, "f": level.dialog_scale}
            for n, level in LEVELS.items()]


def check(levels):
    eligible = len(eligible_pictures())
    for row in levels:
        name = f"number-what: {LEVEL_TABLE} row {row['a']}"
        if not 1 <= row["c"] <= eligible:
            raise SystemExit(f"{name}: Count {row['c']} is outside 1 to the {eligible} pictures a row may show")
        if row["b"] < 2:
            raise SystemExit(f"{name}: fewer than two choices")
        if row["c"] < QUESTIONS:
            raise SystemExit(f"{name}: {row['c']} places repeat within {QUESTIONS} questions")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "kazu", LEVELS[level].controller, LEVELS[level].cell, QUESTIONS, f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


# --- templates -------------------------------------------------------------------------------------------

def slot():
    """A picture of the row; its ring behind it shows only on the marked one."""
    return {"name": "Slot", "active": False, "scale": [1.5, 1.5, 1], "components": [
        {"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Ring", "scale": [2.6, 2.6, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/circle", "m_color": [1.0, 0.86, 0.5, 1], "m_sortingOrder": 1}, {"type": "SetAlphaComponent"}]}]}


def arrow(name, active, rotation=0):
    return {"name": name, "active": active, "rotation": [0, 0, rotation], "scale": [0.35, 0.35, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_color": [0.56, 0.64, 0.75, 1], "m_sortingOrder": 1},
        {"type": "SetFlipComponent"}]}


def picture_button():
    """A light plate with the picture on it; the plate takes a drawn light colour."""
    size = [2.9, 2.9]
    return {"name": "Choice", "active": False, "components": [{"type": "ChoiceButtonComponent"}] + templates.face(size, WHITE, [{"type": "SetColorComponent"}]),
            "children": [{"name": "Picture", "scale": [1.25, 1.25, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "SetSpriteComponent"}]}]
            + templates.answer_mark(size[0] / 2 - 0.3, size[1] / 2 - 0.3)}


def controller_template(level):
    if level == 2:
        return named_template()
    if level == 5:
        return written_template()
    name = LEVELS[level].controller
    spacing = 3.3
    scale = {"name": "Scale", "position": [0, 1.2, 0], "children": [
        templates.row("Slots", [0, 0, 0], slot()),
        # Between neighbouring pictures: the arrows' row is offset by half a place.
        templates.row("Arrows", [0, 0, 0], arrow("Arrow", False)),
        dict(arrow("Target", True, 90), position=[0, -2.7, 0])]}
    root = {"name": name, "components": [{
        "type": MARKED_ROW, "m_scaleTransform": ref("Scale"), "m_spriteRendererSource": ref("Scale/Slots/Slot", "SpriteRenderer"),
        "m_arrowTransformSource": ref("Scale/Arrows/Arrow", "SpriteRenderer"), "m_targetArrowTransform": ref("Scale/Target"),
        "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_setupDataCreator": ref("SetupDataCreator", "NumberWhatSetupDataCreator1"),
        "m_layoutSpacing": spacing}],
        "children": [creator_node(1), scale, templates.row("Choices", [0, -3.2, 0], templates.number_button([2.6, 2.6], 12))]}
    return root


def creator_node(level):
    return {"name": "SetupDataCreator", "components": [{"type": f"NumberWhatSetupDataCreator{level}", "m_masterTable": f"Master/{LEVEL_TABLE}"}]}


def named_template():
    name = LEVELS[2].controller
    spacing = 3.6
    scale = {"name": "Scale", "position": [0, 0.2, 0], "children": [
        templates.row("Choices", [0, 0.4, 0], picture_button()),
        # Under the plates, halfway between neighbours.
        templates.row("Arrows", [0, -1.9, 0], arrow("Arrow", False))]}
    return {"name": name, "components": [{
        "type": name, "m_scaleTransform": ref("Scale"), "m_choiceButtonSource": ref("Scale/Choices/Choice", "ChoiceButtonComponent"),
        "m_arrowTransformSource": ref("Scale/Arrows/Arrow", "SpriteRenderer"), "m_setupDataCreator": ref("SetupDataCreator", "NumberWhatSetupDataCreator2"),
        "m_layoutSpacing": spacing}],
        "children": [creator_node(2), scale]}


def written_template():
    name = LEVELS[5].controller
    core = templates.picture_write_core(name)
    # The write core's sheet and buttons, moved down and right; the row of pictures above it is this level's own.
    core["components"] = core["components"][1:]
    core["children"] = [c for c in core["children"] if c["name"] not in ("Picture", "Sentence")]
    core.update({"position": [0, -2.35, 0], "scale": [0.8, 0.8, 1]})
    target = arrow("Target", True, 90)
    target["components"][0]["m_sortingOrder"] = 3
    row = {"name": "Row", "position": [0, 1.6, 0], "children": [
        templates.row("Slots", [0, 0, 0], dict(slot(), scale=[0.95, 0.95, 1])), dict(target, position=[0, -1.6, 0])]}
    return {"name": name, "components": [{
        "type": MARKED_ROW, "m_coreController": ref("Core", "WriteFillControllerCore1"), "m_spriteRendererSource": ref("Row/Slots/Slot", "SpriteRenderer"),
        "m_targetArrowTransform": ref("Row/Target"), "m_setupDataCreator": ref("SetupDataCreator", "NumberWhatSetupDataCreator5"), "m_layoutSpacing": 2.4}],
        "children": [creator_node(5), row, core]}


def ui_image(name, position, size, extra=(), active=True, sprite=None, color=WHITE):
    image = {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False, "m_color": color}
    if sprite:
        image.update({"m_sprite": sprite, "m_preserveAspect": False})
    return {"name": name, "active": active, "components": [{"type": "RectTransform", "m_anchoredPosition": position, "m_sizeDelta": size}, image] + list(extra)}


def cell_template(cell):
    base = templates.picture_name_cell(cell, cell, DIALOG)
    base["name"] = cell
    keep = [c for c in base["children"] if c["name"] not in ("Picture", "Name")]
    row = {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 20], "m_sizeDelta": [0, 0]}], "children": [
        ui_image("Cursor", [0, 0], [44, 44], sprite="UI/Common/circle", color=[1.0, 0.86, 0.5, 1]),
        ui_image("Picture", [0, 0], [40, 40], [{"type": "SetSpriteComponent"}], active=False)]}
    base["components"][2] = {"type": cell, "m_choiceCursor": ref("Pictures/Cursor", "RectTransform"), "m_imageTransformSource": ref("Pictures/Picture", "Image"),
                             "m_orderText": ref("Order", "Text"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}", "m_layoutSpacing": 42}
    base["children"] = keep + [row, templates.ui_text("Order", [0, -80], [220, 50], 26, INK)]
    return base


def dialog_template():
    d = templates.picture_name_dialog(DIALOG)
    fields = d["components"][1]
    window = d["children"][1]
    row = {"name": "Scale", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 60], "m_sizeDelta": [0, 0]}], "children": [
        ui_image("Cursor", [0, 0], [190, 190], sprite="UI/Common/circle", color=[1.0, 0.86, 0.5, 1]),
        ui_image("Picture", [0, 0], [170, 170], [{"type": "SetSpriteComponent"}, {"type": "ButtonEvent"}], active=False)]}
    row["children"][1]["components"][1]["m_raycastTarget"] = True
    order = templates.ui_text("Order", [0, -190], [600, 110], 72, INK, extra=[{"type": "CharTweenerJump"}])
    window["children"] = [row, order] + [c for c in window["children"] if c["name"] not in ("Pictures", "Names")]
    d["components"][1] = {"type": DIALOG, "m_workVoicePlayer": fields["m_workVoicePlayer"], "m_resultDialogComponent": fields["m_resultDialogComponent"],
                          "m_scaleTransform": ref("Window/Scale"), "m_choiceCursorTransform": ref("Window/Scale/Cursor", "RectTransform"),
                          "m_imageTransformSource": ref("Window/Scale/Picture", "Image"), "m_orderText": ref("Window/Order", "Text"), "m_layoutSpacing": 200}
    return d


# --- level rows ------------------------------------------------------------------------------------------

ROWS_FILE = "number_what.json"
SAYS = {1: "a row with one picture marked; tap the number of its place", 2: "picture buttons in counting order; tap the one at the named place",
        5: "a row with one picture marked; write the number of its place"}
# The question's title counted from each side ("{word}": the marked picture's name or the asked place), and the
# words its result cell and dialog show: the answered place from the side, the side words, a tapped place
# read with its number's voice.
TITLE_CASES = ["left", "right", "order", *SIDES, "place"]


def level_kind(level):
    spec = LEVELS[level]
    return {"kind": level_id(level), "comment": SAYS[level], "template": f"ComprehensionTest/Controller/{spec.controller}", "cellClass": spec.cell,
            "cellTemplate": f"ComprehensionTest/ResultCell/{spec.cell}", "dialogClass": DIALOG,
            "title": {"values": ["word", "side", "number"], "cases": TITLE_CASES}}


def level_row(level):
    spec = LEVELS[level]
    title = {"left": row_title(spec.left_title), "right": row_title(spec.right_title), "order": {"text": ORDER, "voices": []},
             **{side: {"text": word, "voices": []} for side, word in SIDES.items()},
             "place": {"text": PLACE, "voices": ["{number}", titles.header_voice_path(ORDER_VOICE.number)]}}
    assert list(title) == TITLE_CASES
    return {"id": level_id(level), "name": spec.controller, "cell": spec.cell, "questions": QUESTIONS, "kind": level_id(level), "title": title}


def main():
    levels = level_rows()
    check(levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: each ordinal-position level's choices, row length and side", "m_all": levels})


    work_rows.add_voices(title_voices(), replace=False)

    files = []
    for level in LEVELS:
        files.append((f"Controller/{LEVELS[level].controller}", controller_template(level)))
    for cell in sorted({level.cell for level in LEVELS.values()}):
        files.append((f"ResultCell/{cell}", cell_template(cell)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS],
                           [level_row(n) for n in LEVELS], ROWS_FILE,
                           "The ordinal-position test levels: a kind per screen, a row per level with its titles and its cells' words.")


if __name__ == "__main__":
    main()
