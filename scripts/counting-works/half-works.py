#!/usr/bin/env python3
"""Writes the halves works (folder number_half): their task tables, templates (Resources/Work/Common/NumberHalf/),
work rows (Resources/Work/Rows/number_half.json), catalogue, mission, folder and title-voice rows and the header
voices of their titles. Edit the tables below and run it again; then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/half-works.py
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, save, script_module, write_kind_rows, write_work_rows  # noqa: E402

# The card, drop area, text and checkmark pieces of the decomposition screens, which drag pictures
# into boxes the same way.
pieces = script_module(ROOT / "scripts/addition-works/decompose-works.py")
ref, text, checkmark, drop, sprite_card, picture_source = (pieces.ref, pieces.text, pieces.checkmark, pieces.drop, pieces.sprite_card,
                                                            pieces.picture_source)

FOLDER = "number_half"
TEMPLATES = ROOT / "Resources/Work/Common/NumberHalf"
ROWS_FILE = "number_half.json"
INK = pieces.INK

# The totals of the ten missions, five tasks each (task ids 1-50). Every screen asks totals from 2; the
# drag into one box and the choice and writing screens only even ones (the halves are laid out one
# picture per place); the which-row screen halves from 1 to 6, so a neighbour from 1 to 5 exists.
ANY_TOTALS = [[2, 4], [3, 4, 5], [4, 6], [5, 6, 7], [6, 8], [7, 8, 9], [8, 10], [6, 7, 8, 9, 10], [2, 3, 4, 5, 6], [4, 5, 6, 7, 8, 9, 10]]
EVEN_TOTALS = [[2, 4], [2, 4, 6], [4, 6], [4, 6, 8], [6, 8], [6, 8, 10], [8, 10], [2, 4, 6, 8], [6, 8, 10], [2, 4, 6, 8, 10]]
ROW_TOTALS = [[2, 4], [4, 6], [6, 8], [5, 7, 9], [8, 10], [9, 11], [10, 12], [2, 4, 6, 8], [7, 9, 11], [4, 6, 8, 10, 12]]
TABLES = {
    "any": ("Master/work_number_half_1", ANY_TOTALS, "totals from 2 to 10, odd ones too"),
    "even": ("Master/work_number_half_4", EVEN_TOTALS, "even totals from 2 to 10"),
    "row": ("Master/work_number_half_3", ROW_TOTALS, "totals from 2 to 12, so the half is from 1 to 6"),
}


def kazu_header(words):
    return counting.header_voice(words, "work_header_kazu_1")




title = counting.title


DRAG_TITLE = title("{thing}が  <style=em>はんぶんずつ</style>に  なるように\n<style=em>ゆびで  うごかしてね</style>", "{thing}", kazu_header("が  はんぶんずつに  なるように  ゆびで  うごかしてね"))

# The cards pop in to full size, so their size comes from the area that holds them: every area is
# scaled by CARD_SCALE (evenly, so a card moved between areas keeps its size) and the spacing is in
# the area's own units.
CARD_SCALE = 0.4
CARD_SPACING = [3.6, 3.6]


def area(name, position, size, checked=False):
    # A drop area of the given size in the world; its frame is stretched, the area itself only scaled.
    inner = [size[0] / CARD_SCALE, size[1] / CARD_SCALE]
    frame = {"name": "Frame", "scale": [inner[0] / 2.56, inner[1] / 2.56, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6}]}
    node = {"name": name, "position": [position[0], position[1], 0], "scale": [CARD_SCALE, CARD_SCALE, 1], "components": [
        {"type": "BoxCollider2D", "m_size": inner}, {"type": "DropComponent"}], "children": [frame]}
    if checked:
        node["children"].append({**checkmark(0.75), "position": [inner[0] / 2 - 0.8, inner[1] / 2 - 0.5, 0]})
    return node


def count(name, position):
    node = text(name, position, 10)
    node["components"].append({"type": "TweenScaleOneShot1To1"})
    return node


def group_area():
    # The common area holds the card the group is copied from.
    node = area("Area0", (0.8, 2.4), (15.2, 2.0))
    node["children"].append(sprite_card("Area0/CardSource", None))
    return node


# Three areas: the group on top, two boxes under it, a count under each.
HALF_1 = {
    "name": "NumberHalf1",
    "components": [{
        "type": "NumberHalf1Controller",
        "m_spriteCardSource": ref("Area0/CardSource", "DraggableSpriteCard"),
        "m_dropComponents": [ref(f"Area{k}", "DropComponent") for k in range(3)],
        "m_numberTexts": [ref(f"Number{k}") for k in range(3)],
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_tweenCheckmarks": [ref(f"Area{k}/Checkmark", "TweenCheckmark") for k in (1, 2)],
        "m_spriteCardLayoutSpacings": CARD_SPACING}],
    "children": [
        group_area(),
        area("Area1", (-4.4, -1.2), (7.8, 3.4), checked=True), area("Area2", (4.6, -1.2), (7.8, 3.4), checked=True),
        count("Number0", (-8.2, 2.4)), count("Number1", (-4.4, -3.8)), count("Number2", (4.6, -3.8)),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}

# The group on the left, an arrow, the box on the right; the count of each under it.
HALF_6 = {
    "name": "NumberHalf6",
    "components": [{
        "type": "NumberHalf6Controller",
        "m_totalCountParent": ref("Group"), "m_spriteCardSource": ref("Group/CardSource", "DraggableSpriteCard"),
        "m_dropComponent": ref("Box", "DropComponent"),
        "m_totalNumberText": ref("TotalNumber"), "m_leftNumberText": ref("BoxNumber"),
        "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_tweenCheckmarks": [ref("GroupCheckmark", "TweenCheckmark"), ref("Box/Checkmark", "TweenCheckmark")],
        "m_arrowSpriteRenderer": ref("Arrow", "SpriteRenderer"),
        "m_spriteCardLayoutSpacings": CARD_SPACING}],
    "children": [
        {"name": "GroupFrame", "position": [-4.6, 0.7, 0], "scale": [8.2 / 2.56, 3.5 / 2.56, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6, "m_color": [1, 1, 1, 0.5]}]},
        {"name": "Group", "position": [-4.6, 0.7, 0], "scale": [CARD_SCALE, CARD_SCALE, 1], "children": [sprite_card("Group/CardSource", None)]},
        {**checkmark(0.3), "name": "GroupCheckmark", "position": [-0.8, 2.25, 0]},
        {"name": "Arrow", "position": [0.0, 0.7, 0], "scale": [0.6, 0.6, 1], "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/GridMaze/arrow", "m_sortingOrder": -5}]},
        area("Box", (4.6, 0.7), (7.8, 2.0), checked=True),
        count("TotalNumber", (-4.6, -2.2)), count("BoxNumber", (4.6, -2.2)),
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"},
    ]}


def numeral(name, position, value="", size=12):
    node = text(name, position, size)
    node["components"][0]["m_text"] = value
    node["components"] += [{"type": "TweenScaleOneShot0To1"}]
    return node


PICTURE_SCALE = 0.5


def answer_slot(position):
    # The answer's place: a "?" on a plate until the half shows there.
    return [{"name": "Slot", "position": [position[0], position[1], 0], "scale": [2.4 / 2.56, 2.4 / 2.56, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": -6}]},
        numeral("Question", position, "?")]


def number_button():
    # The checkmark of the right choice on its corner.
    return {"template": "Work/Common/NumberButton/NumberButton", "name": "Source", "active": False,
            "children": [{**checkmark(0.4), "position": [0.9, 0.8, 0]}]}


# The total and its pictures in two rows of the half, the answer's place, three number buttons.
HALF_4 = {
    "name": "NumberHalf4",
    "components": [{
        "type": "NumberHalf4Controller",
        "m_tweenSpriteCorrects": [ref("Sample", "TweenSpriteCorrect")],
        "m_sampleNumberText": ref("Sample"), "m_questionText": ref("Question"),
        "m_numberButtonSource": ref("Buttons/Source", "NumberButton"),
        "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_sampleSpriteButtonParent": ref("Pictures"), "m_correctSpriteButtonParent": ref("CorrectPictures"),
        "m_spriteButtonLayoutSpacing": 2.6, "m_numberButtonLayoutSpacing": 3.2}],
    "children": [
        numeral("Sample", (-7.0, 1.3)),
        {"name": "Pictures", "position": [-0.6, 1.9, 0], "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "children": [picture_source()]},
        {"name": "CorrectPictures", "position": [-0.6, -0.7, 0], "scale": [PICTURE_SCALE, PICTURE_SCALE, 1]},
        *answer_slot((6.4, 1.3)),
        {"name": "Buttons", "position": [0, -3.3, 0], "children": [number_button()]},
    ]}

# The same board on the left, the handwriting canvas on the right.
HALF_5 = {
    "name": "NumberHalf5",
    "components": [{
        "type": "NumberHalf5Controller",
        "m_drawCharacterComponent": ref("DrawCharacter", "DrawCharacterComponent"),
        "m_sampleNumberText": ref("Sample"), "m_questionText": ref("Question"), "m_tweenSpriteCorrect": ref("Sample", "TweenSpriteCorrect"),
        "m_spriteButtonSource": ref("Pictures/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_sampleSpriteButtonParent": ref("Pictures"), "m_correctSpriteButtonParent": ref("CorrectPictures"),
        "m_spriteButtonLayoutSpacing": [2.6, 2.6]}],
    "children": [
        numeral("Sample", (-7.8, 1.6)),
        {"name": "Pictures", "position": [-3.4, 1.8, 0], "scale": [PICTURE_SCALE, PICTURE_SCALE, 1], "children": [picture_source()]},
        {"name": "CorrectPictures", "position": [-3.4, -1.0, 0], "scale": [PICTURE_SCALE, PICTURE_SCALE, 1]},
        *answer_slot((-7.8, -1.0)),
        {"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [5.4, 0.45, 0], "scale": [0.75, 0.75, 1]},
    ]}

ROW_SCALE = 0.42
ROW_SPACING = 2.4
ROW_X = 0.6


def row_button():
    # A choice row: its pictures on the sample's grid (same x and scale), its number on the left.
    base = "Choices/Source"
    source = picture_source()
    source["overrides"] = [{"path": "", "component": "BoxCollider2D", "enabled": False}]
    number = text("Numeral", (-7.8, 0), 10)
    number["components"].append({"type": "TweenScaleOneShot0To1"})
    return {"name": "Source", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [17.4, 2.1]}, {"type": "ButtonEvent"},
        {"type": "NumberSpriteButton", "m_button": ref(base, "ButtonEvent"), "m_spriteButtonParent": ref(f"{base}/Pictures"),
         "m_spriteButtonSource": ref(f"{base}/Pictures/PictureSource", "SpriteButtonWithNumberSimple"), "m_numberText": ref(f"{base}/Numeral"),
         "m_layoutSpacing": [ROW_SPACING, ROW_SPACING], "m_column": 12}],
        "children": [
            {"name": "Plate", "position": [-0.3, 0, 0], "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [17.4, 2.1],
                 "m_color": [1, 1, 1, 1], "m_sortingOrder": -4}]},
            {"name": "Pictures", "position": [ROW_X, 0, 0], "scale": [ROW_SCALE, ROW_SCALE, 1], "children": [source]},
            number,
            {**checkmark(0.35), "position": [8.3, 0.55, 0]}]}


# The sample row with its count on top; the two choice rows under it, one above the other.
HALF_3 = {
    "name": "NumberHalf3",
    "components": [{
        "type": "NumberHalf3Controller",
        "m_spriteButtonSource": ref("TopBase/PictureSource", "SpriteButtonWithNumberSimple"),
        "m_numberSpriteButtonSource": ref("Choices/Source", "NumberSpriteButton"),
        "m_sampleNumberText": ref("Sample"), "m_topBase": ref("TopBase"),
        "m_spriteButtonLayoutSpacing": ROW_SPACING, "m_answerButtonLayoutSpacing": 2.5}],
    "children": [
        numeral("Sample", (-7.8, 2.4), size=10),
        {"name": "TopBase", "position": [ROW_X, 2.4, 0], "scale": [ROW_SCALE, ROW_SCALE, 1], "children": [picture_source()]},
        {"name": "Choices", "position": [0, -1.6, 0], "children": [row_button()]},
    ]}

WORKS = [
    counting.ScreenWork("number_half_1", "NumberHalf1", "ふたつの  はこに\nはんぶんずつ", "えを  うごかして  ふたつの  はこに  はんぶんずつ  わけよう", name="NumberHalf1Controller",
                        table="any", template=HALF_1,
                        comment="Move the pictures between the group and two boxes until both boxes hold half ({thing}: the picture).",
                        row_title=DRAG_TITLE),
    counting.ScreenWork("number_half_3", "NumberHalf3", "はんぶんの\nならびは  どれ", "えの  かずが  はんぶんの  ならびを  えらぼう", name="NumberHalf3Controller", table="row",
                        template=HALF_3, comment="Tap the row of half as many pictures as the sample ({thing}: the picture).",
                        row_title=title("{thing}の  かずが\n<style=em>はんぶん</style>の  ものを  えらんでね", "{thing}", kazu_header("の  かずが  はんぶんの  ものを  えらんでね"))),
    counting.ScreenWork("number_half_4", "NumberHalf4", "はんぶんの\nかずを  えらぼう", "えの  かずの  はんぶんの  かずを  えらぼう", name="NumberHalf4Controller", table="even",
                        template=HALF_4, comment="Choose the half of the total from three number buttons ({total}: the total).",
                        row_title=title("{total|em} の  <style=em>はんぶん</style>の  かずを  えらんでね", "{total}", kazu_header("の  はんぶんの  かずを  えらんでね"))),
    counting.ScreenWork("number_half_5", "NumberHalf5", "はんぶんの\nかずを  かこう", "えの  かずの  はんぶんの  かずを  すうじで  かこう", name="NumberHalf5Controller",
                        table="even", template=HALF_5, comment="Write the half of the total by hand ({total}: the total).",
                        row_title=title("{total|em} の  <style=em>はんぶん</style>の  かずを  <style=em>かいて</style>  こたえてね", "{total}", kazu_header("の  はんぶんの  かずを  かいて  こたえてね"))),
    counting.ScreenWork("number_half_6", "NumberHalf6", "はこに  いれて\nはんぶんこ", "えを  はこに  いれて  のこりと  おなじ  かずに  しよう", name="NumberHalf6Controller",
                        table="even", template=HALF_6,
                        comment="Take pictures into one box until the box and the group hold the same number ({thing}: the picture).",
                        row_title=DRAG_TITLE),
]


def task_rows(totals):
    return [{"a": mission * 5 + k + 1, "b": values} for mission, values in enumerate(totals) for k in range(5)]


def write_rows():
    kinds, rows = [], []
    for w in WORKS:
        values = ["thing"] if "{thing}" in w.row_title["text"] else ["total"]
        kinds.append({"kind": w.kind, "comment": w.comment, "template": f"Work/Common/NumberHalf/{w.kind}",
                      "tables": {"tasks": "WorkNumberHalf1Master"}, "title": {"values": values}})
        rows.append(w.row(tables={"tasks": TABLES[w.table][0]}, title=w.row_title))
    write_kind_rows(ROWS_FILE, "The halves works as rows, a kind per screen. Written by scripts/counting-works/half-works.py.", kinds, rows)


def main():
    counting.ensure_category()
    for path, totals, what in TABLES.values():
        save(ROOT / "Resources" / f"{path}.json", {
            "source": f"written for this project: the tasks of a halves work; mission n of ten asks {what}, rising with n, "
                      "the last three missions mixing them (ids 1-50)",
            "m_all": task_rows(totals)})
    TEMPLATES.mkdir(exist_ok=True)
    for w in WORKS:
        head = f"// The task of the work \"{w.title.replace(chr(10), ' ')}\". Written by scripts/counting-works/half-works.py.\n"
        counting.write_template(TEMPLATES / f"{w.kind}.template.json", head, w.template)
    write_rows()
    works = [w.menu() for w in WORKS]
    write_work_rows(works, counting.CATEGORY, FOLDER, counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
