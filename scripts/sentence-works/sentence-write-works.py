#!/usr/bin/env python3
"""Writes the word problems answered by writing a number or by setting the formula's numbers: their task
tables (Resources/Master/work_number_{addition,subtract}_sentence_write_*.json), the two formula tables
those screens can take (every number they ask within one digit), the kinds and rows
(Resources/Work/Rows/number_sentence_write.json), the templates, and the catalogue, mission and title-voice
rows. The sentences, counting words, header voices and the two menu folders are those of
scripts/sentence-works/sentence-works.py, whose folder function this script calls after its works are written.

    python3 scripts/sentence-works/sentence-write-works.py

Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(the thumbnails take their labels from THUMBNAIL_LABELS below).
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402

sw = wr.script_module(ROOT / "scripts/sentence-works/sentence-works.py")

# The handwriting canvas reads one numeral and the spinners turn from 1 to 9, so these screens draw from
# tables whose numbers they can show: additions of two numbers 1 to 9 (sums 2 to 18), and subtractions
# taking 1 to 9 and leaving 1 to 9 (minuends 2 to 18). A task row's totals or minuends then decide which
# of them a task meets; the cores' load checks refuse a row that would ask more.
ADDITION_FORMULAS = "work_number_addition_sentence_write_pattern"
SUBTRACT_FORMULAS = "work_number_subtract_sentence_write_pattern"


def write_formula_tables():
    additions = [sw.formula_row(left, total - left, total, "plus") for total in range(2, 19) for left in range(1, 10) if 1 <= total - left <= 9]
    wr.save(MASTER / f"{ADDITION_FORMULAS}.json", {
        "source": "written for this project by scripts/sentence-works/sentence-write-works.py: the additions of two numbers "
                  "from 1 to 9, by sum and then by left number, for the word problems answered by one written numeral or by spinners",
        "m_all": additions})
    subtractions = [sw.formula_row(left, right, left - right, "minus") for left in range(2, 19) for right in range(1, 10) if 1 <= left - right <= 9]
    wr.save(MASTER / f"{SUBTRACT_FORMULAS}.json", {
        "source": "written for this project by scripts/sentence-works/sentence-write-works.py: the subtractions that take 1 to 9 "
                  "and leave 1 to 9, by left number and then right number, for the word problems answered by one written numeral or by spinners",
        "m_all": subtractions})


# Mission n of ten (tasks 5n-4 to 5n): the totals (addition) or minuends (subtraction) its tasks draw, rising
# and mixing in the last missions, and the places a written operand may be (0 the first number, 1 the second).
# Writing an operand: one of its operands below 10 in every formula of these tables; the minuend itself is
# asked only where it is below 10, from mission 7 on the subtractions ask the taken number of a minuend
# of ten and more.
WRITE_OPERAND_MISSIONS = {
    "addition": [([3, 4, 5], [1]), ([4, 5, 6], [1]), ([5, 6, 7], [0]), ([6, 7, 8], [0]), ([7, 8, 9, 10], [0, 1]),
                 ([2, 4, 6, 8, 10], [0, 1]), ([11, 12, 13], [0, 1]), ([12, 13, 14], [0, 1]), ([13, 14, 15, 16], [0, 1]),
                 ([10, 11, 12, 13, 14, 15, 16, 17, 18], [0, 1])],
    "subtract": [([3, 4, 5], [1]), ([4, 5, 6], [1]), ([5, 6, 7], [0]), ([6, 7, 8], [0]), ([7, 8, 9], [0, 1]),
                 ([3, 4, 5, 6, 7, 8, 9], [0, 1]), ([10, 11, 12], [1]), ([11, 12, 13], [1]), ([12, 13, 14, 15], [1]),
                 ([10, 11, 12, 13, 14, 15, 16, 17, 18], [1])],
}
# Writing the result: one digit. The subtractions go on to minuends of ten and more that leave one digit.
WRITE_RESULT_MISSIONS = {
    "addition": [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [5, 6, 7, 8, 9], [3, 5, 7, 9], [2, 4, 6, 8],
                 [2, 3, 4, 5, 6, 7, 8, 9]],
    "subtract": [[3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [2, 3, 4, 5, 6, 7, 8, 9], [10, 11, 12], [11, 12, 13],
                 [12, 13, 14, 15], [10, 11, 12, 13, 14, 15, 16, 17, 18]],
}
# The spinners: every number of the formula from 1 to 9, so sums and minuends up to 9.
SPINNER_MISSIONS = {
    "addition": [[2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [4, 5, 6, 7], [6, 7, 8, 9], [3, 5, 7, 9],
                 [2, 3, 4, 5, 6, 7, 8, 9]],
    "subtract": [[3, 4, 5], [4, 5, 6], [5, 6, 7], [6, 7, 8], [7, 8, 9], [3, 5, 7, 9], [4, 6, 8], [5, 6, 7, 8, 9], [6, 7, 8, 9],
                 [3, 4, 5, 6, 7, 8, 9]],
}


# The stories a mission's five tasks tell: the story that grows (or takes away) and the one that puts
# together (or compares) in turn. None tells the result: these screens ask the child for a number the
# story leaves to find, or to set the whole formula.
ASKING = [1, 2, 1, 2, 1]


def task_tables():
    """(table name, rows) of the six works' task tables."""
    tables = {}
    for family in ("addition", "subtract"):
        missions = WRITE_OPERAND_MISSIONS[family]
        tables[f"work_number_{family}_sentence_write_operand"] = sw.task_rows(ASKING, [m[1] for m in missions], [m[0] for m in missions])
        tables[f"work_number_{family}_sentence_write_result"] = sw.task_rows(ASKING, keys=WRITE_RESULT_MISSIONS[family])
        tables[f"work_number_{family}_sentence_spinner"] = sw.task_rows(ASKING, keys=SPINNER_MISSIONS[family])
    return tables


TABLE_SOURCES = {
    "write_operand": "the operand written by hand is one numeral; the amounts rise with the mission and pass ten from mission 7, where "
                     "the subtractions ask only the number taken away",
    "write_result": "the result written by hand is one numeral; the subtractions' minuends pass ten from mission 7",
    "spinner": "every number of the formula from 1 to 9, for the spinners",
}


def write_task_tables():
    for name, rows in task_tables().items():
        what = next(v for k, v in TABLE_SOURCES.items() if name.endswith(k))
        wr.save(MASTER / f"{name}.json", {"source": f"written for this project by scripts/sentence-works/sentence-write-works.py: the tasks of a "
                                                      f"word problem; {what} (ids 1-50)", "m_all": rows})


# ---------------------------------------------------------------------------------------------------
# Templates: world units about the origin (the work area is about 19 x 8.5 under the header).
ref, text = sw.ref, sw.text


def moved(node, position, **changes):
    node = json.loads(json.dumps(node))
    node["position"] = list(position) + [0]
    for key, value in changes.items():
        node[key] = value
    return node


# The sentence across the left part at the top (the canvas takes the right), the picture under it on
# the left, the bubble's tail pointing down at it.
WRITE_RECT = [12.3, 3.0]
WRITE_PICTURE_AT, WRITE_PICTURE_SHOWN = (-7.8, -1.9), 1.9
WRITE_SENTENCE_AT = (-2.6, 2.3)
BELOW = sw.bubble("bubble_above", WRITE_SENTENCE_AT, (WRITE_RECT[0] + 0.5, WRITE_RECT[1] + 0.8),
                  (WRITE_PICTURE_AT[0] - 0.2, WRITE_PICTURE_AT[1] + WRITE_PICTURE_SHOWN / 2 + 0.1))


def bubble_pictures():
    """The bubble of these screens, for the picture catalogue."""
    return [BELOW[1]]


def handwriting_sentence_nodes():
    picture, sentence = sw.sentence_nodes()
    scale = round(2 * WRITE_PICTURE_SHOWN / sw.PICTURE_SIZE, 4)
    picture = moved(picture, WRITE_PICTURE_AT, scale=[scale, scale, 1])
    sentence = moved(sentence, WRITE_SENTENCE_AT)
    for component in sentence["components"]:
        if component["type"] == "TextMesh":
            component["m_rectSize"] = WRITE_RECT
            component["m_fontSize"] = 5
        if component["type"] == "BoxCollider2D":
            component["m_size"] = WRITE_RECT
    sentence["children"] = [BELOW[0]]
    return [picture, sentence]


def canvas():
    return {"template": "Work/Common/DrawCharacter/DrawCharacter", "name": "DrawCharacter", "position": [6.3, 0.2, 0], "scale": [0.72, 0.72, 1]}


# Both written screens put the formula right of the picture, its parts 2 units apart, the answer left of the canvas.
FORMULA_AT = [-1.6, -1.9, 0]


def write_template(core, comment, body):
    head = "".join(f"// {line}\n" for line in comment) + "// Written by scripts/sentence-works/sentence-write-works.py.\n"
    sw.TEMPLATES.mkdir(parents=True, exist_ok=True)
    (sw.TEMPLATES / f"{sw.kind_name(core)}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def write_operand_template(core):
    # The family's question box, moved over the asked operand by the core.
    formula = {"name": "Formula", "position": FORMULA_AT, "children": [
        text("Left", (-4.0, 0), size=12), text("Symbol", (-2.0, 0), size=12), text("Right", (0, 0), size=12), sw.question_box("QuestionBase", -4.0)]}
    f = "Formula/"
    fields = dict({"type": f"{sw.kind_name(core)}Controller", "m_drawCharacterComponent": ref("DrawCharacter", "DrawCharacterComponent"),
                   "m_leftNumberText": ref(f + "Left"), "m_symbolText": ref(f + "Symbol"), "m_rightNumberText": ref(f + "Right"),
                   "m_questionBase": ref(f + "QuestionBase"), "m_questionText": ref(f + "QuestionBase/Question"), "m_minusText": ref(f + "Symbol")},
                  **sw.sentence_fields())
    write_template(core, ["A word problem answered by writing one operand: the picture and the sentence at the top left (a tap on the",
                          "sentence reads it), the formula with the question box over the asked operand below them, the canvas on the right."],
                   {"name": sw.kind_name(core), "components": [fields], "children": handwriting_sentence_nodes() + [formula, canvas()]})


def write_result_template(core):
    # The result's place is the family's question box; its "?" fades on the right answer and the result shows over it.
    place = sw.question_box("AnswerPlace", 4.0)
    place["children"][1]["components"].append({"type": "TweenFadeOutOneShot", "m_isFromCurrent": True})
    formula = {"name": "Formula", "position": FORMULA_AT, "children": [
        text("Left", (-4.0, 0), size=12), text("Symbol", (-2.0, 0), size=12), text("Right", (0, 0), size=12), text("Equal", (2.0, 0), "=", size=12),
        place, text("Result", (4.0, 0), size=12, order=16)]}
    f = "Formula/"
    fields = dict({"type": f"{sw.kind_name(core)}Controller", "m_drawCharacterComponent": ref("DrawCharacter", "DrawCharacterComponent"),
                   "m_leftNumberText": ref(f + "Left"), "m_symbolText": ref(f + "Symbol"), "m_rightNumberText": ref(f + "Right"),
                   "m_equalText": ref(f + "Equal"), "m_resultNumberText": ref(f + "Result"),
                   "m_tweenFadeOutOneShot": ref(f + "AnswerPlace/Question", "TweenFadeOutOneShot")}, **sw.sentence_fields())
    write_template(core, ["A word problem answered by writing the result: the picture and the sentence at the top left (a tap on the",
                          "sentence reads it), the formula below them with a \"?\" in the result's box that fades when the result is",
                          "written, the canvas on the right."],
                   {"name": sw.kind_name(core), "components": [fields], "children": handwriting_sentence_nodes() + [formula, canvas()]})


def step_button(name, position, label):
    return {"name": name, "position": list(position) + [0], "scale": [0.7, 0.7, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 9}, {"type": "BoxCollider2D", "m_size": [1.8, 1.8]},
        {"type": "ButtonEvent"}, {"type": "TweenScaleOneShot0To1"}],
        "children": [text("Label", (0, 0.05), label, size=11, order=10)]}


def spinner_template(core):
    xs = {"Left": -4.4, "Symbol": -2.2, "Right": 0.0, "Equal": 2.2, "Result": 4.4}
    numbers = ["Left", "Right", "Result"]
    parts = [text(name, (x, 0), "=" if name == "Equal" else "", size=12) for name, x in xs.items()]
    buttons = []
    for name in numbers:
        buttons.append(step_button(f"{name}Plus", (xs[name], 1.7), "+"))
        buttons.append(step_button(f"{name}Minus", (xs[name], -1.7), "−"))
    formula = {"name": "Formula", "position": [0, -2.65, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": parts + buttons}
    f = "Formula/"
    fields = dict({"type": f"{sw.kind_name(core)}Controller", "m_symbolText": ref(f + "Symbol"),
                   "m_numberTexts": [ref(f + n) for n in numbers], "m_plusButtons": [ref(f + n + "Plus", "ButtonEvent") for n in numbers],
                   "m_minusButtons": [ref(f + n + "Minus", "ButtonEvent") for n in numbers],
                   "m_formulaComponents": [ref(f + name, "TextMesh") for name in xs], "m_tweenSpriteCorrect": ref("Formula", "TweenSpriteCorrect")},
                  **sw.sentence_fields())
    write_template(core, ["A word problem answered by setting its formula: the picture and the sentence at the top (a tap on the sentence",
                          "reads it), below them left, sign, right, = and result, a plus button over and a minus button under each number."],
                   {"name": sw.kind_name(core), "components": [fields], "children": sw.sentence_nodes() + [formula]})


TEMPLATE_WRITERS = {2: write_operand_template, 15: write_result_template, 13: spinner_template}
KIND_COMMENTS = {
    2: "The word problem answered by writing the operand its formula hides, among the task's hide indexes; one numeral.",
    15: "The word problem answered by writing its formula's result; one numeral.",
    13: "The word problem answered by setting its formula's three numbers with plus and minus buttons, each 1 to 9.",
}

W = sw.SentenceWork
WORKS = [
    W(work_id="number_addition_sentence_2", sign="plus", core=2, tasks="work_number_addition_sentence_write_operand", thumbnail="ぶん?+□",
      title="たしざんの  ぶんしょうだい\nかくれた  かずを  かこう",
      description="ぶんしょうを  よんで  たしざんの  ？に  はいる  かずを  かこう"),
    W(work_id="number_addition_sentence_15", sign="plus", core=15, tasks="work_number_addition_sentence_write_result", thumbnail="ぶん□+□=?",
      title="たしざんの  ぶんしょうだい\nこたえを  かこう",
      description="ぶんしょうを  よんで  たしざんの  こたえを  かこう"),
    W(work_id="number_addition_sentence_13", sign="plus", core=13, tasks="work_number_addition_sentence_spinner", thumbnail="ぶん▲+▲",
      title="たしざんの  ぶんしょうだい\nしきを  つくろう",
      description="ぶんしょうを  よんで  たしざんの  しきの  かずを  ボタンで  あわせよう"),
    W(work_id="number_subtract_sentence_2", sign="minus", core=2, tasks="work_number_subtract_sentence_write_operand", thumbnail="ぶん?−□",
      title="ひきざんの  ぶんしょうだい\nかくれた  かずを  かこう",
      description="ぶんしょうを  よんで  ひきざんの  ？に  はいる  かずを  かこう"),
    W(work_id="number_subtract_sentence_15", sign="minus", core=15, tasks="work_number_subtract_sentence_write_result", thumbnail="ぶん□−□=?",
      title="ひきざんの  ぶんしょうだい\nこたえを  かこう",
      description="ぶんしょうを  よんで  ひきざんの  こたえを  かこう"),
    W(work_id="number_subtract_sentence_13", sign="minus", core=13, tasks="work_number_subtract_sentence_spinner", thumbnail="ぶん▲−▲",
      title="ひきざんの  ぶんしょうだい\nしきを  つくろう",
      description="ぶんしょうを  よんで  ひきざんの  しきの  かずを  ボタンで  あわせよう"),
]
THUMBNAIL_LABELS = {w.work_id: w.thumbnail for w in WORKS}


def formulas_of(sign):
    return ADDITION_FORMULAS if sign == "plus" else SUBTRACT_FORMULAS


def main():
    write_formula_tables()
    write_task_tables()
    for core, write in TEMPLATE_WRITERS.items():
        write(core)
    wr.write_kind_rows("number_sentence_write.json",
                       "The word problems answered by writing a number by hand or by setting the formula with spinners: rows of the\n"
                       "word-problem cores 2, 15 and 13, the sign choosing the family that draws the task, their formula tables\n"
                       "within what the canvas and the spinners can take. Written by scripts/sentence-works/sentence-write-works.py.",
                       [sw.kind(core, KIND_COMMENTS[core]) for core in TEMPLATE_WRITERS],
                       [sw.work_row(w.work_id, w.sign, w.core, w.tasks, formulas_of(w.sign)) for w in WORKS])
    for sign in ("plus", "minus"):
        sw.write_works([w for w in WORKS if w.sign == sign], sign)
    sw.write_folders()


if __name__ == "__main__":
    main()
