#!/usr/bin/env python3
"""Writes the word problems answered by dragging number cards into the formula: their task tables, the
task templates of the three card screens (Resources/Work/Common/NumberSentence/), their work rows
(Resources/Work/Rows/number_sentence_card.json), their catalogue, mission and title-voice rows, and
their places in the word-problem folders (through scripts/sentence-works/sentence-works.py, whose
sentence rows and formula tables they draw from). Run again after editing the tables below; rows of
these works are replaced, everything else is kept.

    scripts/sentence-works/sentence-card-works.py
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows as wr  # noqa: E402

sw = wr.script_module(wr.ROOT / "scripts/sentence-works/sentence-works.py")

MASTER = wr.MASTER

# The shared formula tables take no operand 0 and a subtraction no result 0, which every card screen
# needs: the three-box screen cannot take an addend 0, and the operand cards of a subtraction then
# always differ, so a card dropped on the other box is a real mistake.
# The one-box screen shows both operands as dots too: its amounts stay within ten, where a dot block
# is small enough to count. The other screens rise past ten like the other word problems.
KEYS_TO_TEN = [[3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 10], [5, 6, 7, 8, 9, 10], [3, 4, 5, 6, 7, 8, 9, 10], [2, 3, 4, 5, 6, 7, 8, 9, 10]]
TOLD = [3] * 5


def task_table(work_id):
    family, number = work_id.rsplit("_", 1)
    return f"{family.replace('number_', 'work_number_')}_card_{number}"


W = sw.SentenceWork
WORKS = [
    W(work_id="number_addition_sentence_5", sign="plus", core=7, hide=sw.HIDE, keys=KEYS_TO_TEN, thumbnail="ぶん●+□",
      title="ぶんしょうだい\nかくれた  かずの  カード",
      description="ぶんしょうを  よんで  たしざんの  かくれた  かずの  カードを  うごかそう"),
    W(work_id="number_addition_sentence_12", sign="plus", core=12, thumbnail="ぶん□+□=□",
      title="ぶんしょうだい\nカードで  たしざんの  しき",
      description="ぶんしょうを  よんで  さんまいの  カードで  たしざんの  しきを  つくろう"),
    W(work_id="number_subtract_sentence_4", sign="minus", core=12, thumbnail="ぶん□−□=□",
      title="ひきざんの  ぶんしょうだい\nカードで  しきを  つくろう",
      description="ぶんしょうを  よんで  さんまいの  カードで  ひきざんの  しきを  つくろう"),
    W(work_id="number_subtract_sentence_5", sign="minus", core=5, thumbnail="ぶん□−□=3",
      title="ひきざんの  ぶんしょうだい\nこたえに  あう  カード",
      description="こたえを  みて  ひきざんの  しきに  なる  にまいの  カードを  うごかそう"),
    W(work_id="number_subtract_sentence_6", sign="minus", core=7, hide=sw.HIDE, keys=KEYS_TO_TEN, thumbnail="ぶん●−□",
      title="ひきざんの  ぶんしょうだい\nかくれた  かずの  カード",
      description="ぶんしょうを  よんで  ひきざんの  かくれた  かずの  カードを  うごかそう"),
    # The story tells every amount, the result too: the child turns the whole story into its formula.
    W(work_id="number_subtract_sentence_12", sign="minus", core=12, categories=TOLD, thumbnail="ぶん→□−□=□",
      title="ひきざんの  ぶんしょうを\nそのまま  しきに  しよう",
      description="ぶんしょうに  でてくる  かずの  カードで  ひきざんの  しきを  つくろう"),
]
THUMBNAIL_LABELS = {w.work_id: w.thumbnail for w in WORKS}

KIND_COMMENTS = {
    5: "The word problem with its result shown, built from the two operand cards, each into its own box.",
    7: "The word problem's operands shown with dots, one under a box, filled with one of two cards.",
    12: "The word problem built whole from three cards; an addition's operands go in either order.",
}


# Templates: the shared picture and sentence above, the formula below, the cards in a column on the right
# under the sentence's plate (three cards of 0.8 fit between its foot and the work area's).
INK = [0.23, 0.25, 0.29, 1]
BOX = [1.9, 1.9]


def formula_text(name, x, y, value="", order=8):
    return sw.text(name, (x, y), value, size=12, rect=(1.8, 1.6), order=order)


def box_node(name, x, y, cover=False):
    """A box a card is dropped into; cover: a plate over the number standing under it, with a question mark."""
    children = [{"name": "Frame", "scale": [0.74, 0.74, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/DragAndDrop/drop_area", "m_sortingOrder": 2 if cover else -6}]}]
    if cover:
        children.insert(0, {"name": "Cover", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": BOX,
             "m_color": [1, 1, 1, 1], "m_sortingOrder": 1}]})
        children.append(sw.text("Question", (0, 0), "？", size=9, rect=(1.6, 1.6), order=2))
    return {"name": name, "position": [x, y, 0], "components": [{"type": "BoxCollider2D", "m_size": BOX}, {"type": "DropComponent"}],
            "children": children}


def dots_node(name, x, y):
    return {"template": "Work/Common/NumberDot/NumberDotLayout", "name": name, "position": [x, y, 0], "scale": [1.7, 1.7, 1]}


# The cards' plates at this scale (the card's own scale is the entrance's): three fit under the sentence.
SMALL = [0.8, 0.8, 1]


def card_source():
    """The number card written out, so its numeral can be marked red once placed (a colour marker on it)."""
    at, ref = "Cards/NumberCardSource", sw.ref
    plate = {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.6, 1.6], "m_sortingOrder": 21}
    return {"name": "NumberCardSource", "active": False, "components": [
        {"type": "SortingGroup", "m_sortingOrder": 5}, {"type": "DragComponent"}, {"type": "UITweenJumpOneShot"},
        {"type": "DraggableNumberCard", "m_collider2D": ref(f"{at}/Plate", "BoxCollider2D"), "m_dragComponent": ref(at, "DragComponent"),
         "m_sortingGroup": ref(at, "SortingGroup"), "m_tweenSpriteCorrect": ref(f"{at}/Plate", "TweenSpriteCorrect"),
         "m_numberText": ref(f"{at}/Plate/Number", "TextMesh")}], "children": [
        {"name": "Shadow", "scale": SMALL, "components": [{**plate, "m_color": [0, 0, 0, 0.3], "m_sortingOrder": 20},
                                          {"type": "DragShadow", "m_spriteRenderer": ref(f"{at}/Shadow", "SpriteRenderer")}]},
        {"name": "Plate", "scale": SMALL, "components": [{**plate, "m_color": [1, 1, 1, 1]}, {"type": "BoxCollider2D", "m_size": [1.6, 1.6]}, {"type": "TweenSpriteCorrect"}],
         "children": [{"name": "Number", "components": [
             {"type": "TextMesh", "m_text": "", "m_fontSize": 10, "m_color": [0.2, 0.35, 0.7, 1], "m_horizontalAlignment": "Center",
              "m_verticalAlignment": "Middle", "m_rectSize": [1.6, 1.6], "m_sortingOrder": 22}, {"type": "SetColorComponent"}]}]}]}


def card_template(core):
    ref = sw.ref
    xs = [-6.6, -4.2, -1.8, 0.6, 3.0]
    fields = {"type": f"{sw.kind_name(core)}Controller", **sw.sentence_fields(),
              "m_numberCardSource": ref("Cards/NumberCardSource", "DraggableNumberCard"), "m_symbolText": ref("Formula/Symbol", "TextMesh")}
    if core == 5:
        formula = [box_node("Drop0", xs[0], 0), formula_text("Symbol", xs[1], 0), box_node("Drop1", xs[2], 0), formula_text("Equal", xs[3], 0, "="),
                   formula_text("Result", xs[4], 0)]
        fields.update({"m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(2)],
                       "m_equalText": ref("Formula/Equal", "TextMesh"), "m_resultNumberText": ref("Formula/Result", "TextMesh"),
                       "m_numberCardLayoutSpacings": 2.0})
        comment = ["A word problem with its result shown: boxes for the two operands, the sign, the equals sign and the result",
                   "under the picture and the sentence; the two operand cards in a column on the right."]
    elif core == 7:
        left, right = xs[0] + 0.4, xs[2] + 0.8
        formula = [formula_text("Left", left, 0.5, order=0), dots_node("LeftDots", left, -1.2), formula_text("Symbol", (left + right) / 2, 0.5),
                   formula_text("Right", right, 0.5, order=0), dots_node("RightDots", right, -1.2),
                   box_node("Drop0", left, 0.5, cover=True), box_node("Drop1", right, 0.5, cover=True)]
        fields.update({"m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(2)],
                       "m_leftNumberText": ref("Formula/Left", "TextMesh"), "m_rightNumberText": ref("Formula/Right", "TextMesh"),
                       "m_leftNumberDotLayout": ref("Formula/LeftDots", "NumberDotLayout"),
                       "m_rightNumberDotLayout": ref("Formula/RightDots", "NumberDotLayout"), "m_numberCardLayoutSpacings": 2.0})
        comment = ["A word problem with both operands shown as numbers over their dots, one number under a box with a question",
                   "mark (the core opens one box); the two cards in a column on the right."]
    else:
        formula = [box_node("Drop0", xs[0], 0), formula_text("Symbol", xs[1], 0), box_node("Drop1", xs[2], 0), formula_text("Equal", xs[3], 0, "="),
                   box_node("Drop2", xs[4], 0)]
        fields.update({"m_dropComponents": [ref(f"Formula/Drop{k}", "DropComponent") for k in range(3)],
                       "m_equalText": ref("Formula/Equal", "TextMesh"), "m_numberCardLayoutSpacings": 1.43})
        comment = ["A word problem built whole: boxes for both operands and the result with the sign and the equals sign",
                   "under the picture and the sentence; the three cards in a column on the right."]
    body = {"name": sw.kind_name(core), "components": [fields],
            "children": sw.sentence_nodes() + [{"name": "Formula", "position": [0, -1.7, 0], "children": formula},
                                               {"name": "Cards", "position": [7.4, -2.07, 0], "children": [card_source()]}]}
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/sentence-works/sentence-card-works.py.\n"
    sw.TEMPLATES.mkdir(parents=True, exist_ok=True)
    (sw.TEMPLATES / f"{sw.kind_name(core)}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    for w in WORKS:
        wr.save(MASTER / f"{task_table(w.work_id)}.json", {
            "source": f"written for this project by scripts/sentence-works/sentence-card-works.py: the tasks of {w.work_id}; its amounts "
                      "rise with the mission (ids 1-50)", "m_all": sw.task_rows(w.categories, w.hide, w.keys)})
    cores = sorted({w.core for w in WORKS})
    for core in cores:
        card_template(core)
    wr.write_kind_rows("number_sentence_card.json",
                       "The word problems built from number cards: rows of the three card cores, the sign choosing the family\n"
                       "that draws the task. Written by scripts/sentence-works/sentence-card-works.py.",
                       [sw.kind(core, KIND_COMMENTS[core]) for core in cores], [sw.work_row(w.work_id, w.sign, w.core, task_table(w.work_id)) for w in WORKS])
    for sign in ("plus", "minus"):
        sw.write_works([w for w in WORKS if w.sign == sign], sign)
    sw.write_folders()


if __name__ == "__main__":
    main()
