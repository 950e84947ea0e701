#!/usr/bin/env python3
"""Writes the listen-to-a-formula works: their task tables, the template of the listening screen, the kind and
its rows (Resources/Work/Rows/number_formula_listen.json), the catalogue, mission, folder and title-voice rows
and the header voices of the screen's two titles. The formulas are the shared problem tables; every value a
task table lists is checked against them here, so a work never draws a number its table cannot ask.

    python3 scripts/formula-works/listen-works.py

Afterwards run `build/master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`
(the thumbnails take their labels from THUMBNAIL_LABELS below).
"""
import json
import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MASTER = ROOT / "Resources/Master"
TEMPLATES = ROOT / "Resources/Work/Common/NumberFormulaListen"
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows as wr  # noqa: E402

KIND = "NumberFormulaListen1"


LISTEN = "<style=em>きいて</style>"
TITLES = {"plus": "たしざんを  " + LISTEN + "  こたえを  えらんでね", "minus": "ひきざんを  " + LISTEN + "  こたえを  えらんでね"}
# What the titles' header voices say.
SPOKEN = {case: text.replace(LISTEN, "きいて") for case, text in TITLES.items()}

PICKERS = ["result", "result_list", "first_number", "filtered"]
TASK_ROWS = {"pattern": "WorkTaskPatternMaster", "addition_of_ten": "WorkNumberAdditionOfTenListen1Master",
             "addition_up_to_twenty": "WorkNumberAdditionUpToTwentyListen1Master",
             "subtract_carry_down": "WorkNumberSubtractCarryDownListen1Master",
             "subtract_up_to_hundred": "WorkNumberSubtractUpToHundredListen1Master",
             "subtract_up_to_nineteen": "WorkNumberSubtractUpToNineteenListen1Master", "subtract_ten": "WorkNumberSubtractTenListen1Master"}
FORMULAS = {"addition": "WorkNumberAddition1PatternMaster", "subtract": "WorkNumberSubtract1PatternMaster",
            "addition_three": "WorkNumberAdditionThree1PatternMaster", "subtract_three": "WorkNumberSubtractThree1PatternMaster"}

KINDS = [{
    "kind": KIND,
    "comment": "Listen to a formula: the listen button speaks it, then two number buttons pop in and the child taps its result.",
    "template": f"Work/Common/NumberFormulaListen/{KIND}",
    # Its core stands first at the root, held by this controller after it: root_class would take the core.
    "class": f"{KIND}Controller",
    "params": {
        "picker": {"type": "choice", "choices": PICKERS,
                   "comment": "result: the pattern ids are results; result_list: the results of a list row, the left number listed; "
                              "first_number: the pattern ids are left numbers; filtered: a formula row the list row lets through"},
        "tasks": {"type": "choice", "choices": list(TASK_ROWS), "comment": "the class of the task rows: pattern for result and first_number"},
        "formulas": {"type": "choice", "choices": list(FORMULAS), "comment": "the class of the formula rows; three numbers for the _three ones"},
        "plus_label": {"type": "string", "default": "たしざんを  きく", "comment": "the listen button's label for an addition"},
        "minus_label": {"type": "string", "default": "ひきざんを  きく", "comment": "the listen button's label for a subtraction"},
    },
    "tables": {"tasks": "the class the row's \"tasks\" names", "formulas": "the class the row's \"formulas\" names"},
    "title": {"cases": ["plus", "minus"], "default": {case: {"text": text, "voices": [wr.header_voice(SPOKEN[case])]} for case, text in TITLES.items()}},
}]

FORMULA_TABLES = {
    "addition": "work_number_addition_1_pattern", "carry_up": "work_number_addition_carry_up_pattern",
    "up_to_hundred": "work_number_addition_up_to_hundred_pattern", "addition_three": "work_number_addition_three_1_pattern",
    "subtract": "work_number_subtract_1_pattern", "carry_down": "work_number_subtract_carry_down_pattern",
    "subtract_up_to_hundred": "work_number_subtract_up_to_hundred_pattern", "subtract_three": "work_number_subtract_three_1_pattern",
}


def r(a, b):
    return list(range(a, b + 1))


# Per work, ten missions of one task row each (its five tasks share it): pattern ids, or (first numbers,
# results) and for the subtraction with ten (first numbers, right numbers, results).
MISSIONS = {
    "number_addition_listen_1": [r(2, 5), r(3, 6), r(4, 7), r(5, 8), r(6, 9), r(7, 10), [2, 4, 6, 8, 10], [3, 5, 7, 9], r(5, 10), r(2, 10)],
    "number_addition_carry_up_listen_1": [r(10, 13), r(11, 14), r(12, 15), r(13, 16), r(14, 17), r(15, 18), [10, 12, 14, 16, 18],
                                          [11, 13, 15, 17], r(10, 14), r(10, 18)],
    "number_addition_up_to_hundred_listen_1": [[20, 30, 40, 50], [50, 60, 70, 80, 90, 100], [21, 23, 25, 27, 29], [32, 34, 36, 38],
                                               [41, 43, 45, 47, 49], [52, 54, 56, 58], [63, 65, 67, 69], [74, 76, 78, 80],
                                               [85, 87, 89, 95, 97], [30, 45, 60, 75, 99]],
    "number_addition_three_listen_1": [r(3, 6), r(4, 7), r(5, 8), r(6, 9), [3, 5, 7, 9], [4, 6, 8, 9], r(3, 7), r(5, 9), r(4, 8), r(3, 9)],
    "number_addition_three_carry_up_listen_1": [r(10, 13), r(11, 14), r(12, 15), r(13, 16), r(14, 17), r(15, 18), [10, 12, 14, 16, 18],
                                                [11, 13, 15, 17], r(10, 14), r(10, 18)],
    # Ten and one number: each result is one question, so every mission offers five results at least.
    "number_addition_of_ten_listen_1": [([10], r(11, 15)), ([10], r(12, 16)), ([10], r(13, 17)), ([10], r(14, 18)), ([10], r(15, 19)),
                                        ([10], r(11, 19)), ([10], [11, 13, 15, 17, 19]), ([10], [12, 14, 15, 16, 18]), ([10], r(11, 17)),
                                        ([10], r(11, 19))],
    "number_addition_up_to_twenty_listen_1": [([11, 12], r(13, 15)), ([11, 12, 13], r(14, 16)), ([12, 13, 14], r(15, 17)),
                                              ([13, 14, 15], r(16, 18)), ([14, 15, 16], r(17, 19)), ([15, 16, 17], r(18, 20)),
                                              (r(11, 15), [14, 16, 18, 20]), (r(11, 17), [13, 15, 17, 19]), (r(11, 19), r(15, 20)),
                                              (r(11, 19), r(12, 20))],
    "number_subtract_listen_1": [r(2, 4), r(3, 5), r(4, 6), r(5, 7), r(6, 8), r(7, 9), r(8, 10), [2, 4, 6, 8, 10], [3, 5, 7, 9], r(2, 10)],
    "number_subtract_three_listen_1": [r(3, 5), r(4, 6), r(5, 7), r(6, 8), r(7, 9), r(8, 10), r(10, 12), r(12, 14), r(14, 17), r(3, 18)],
    "number_subtract_carry_down_listen_1": [([11, 12], r(2, 9)), ([12, 13], r(3, 9)), ([13, 14], r(4, 9)), ([14, 15], r(5, 9)),
                                            ([15, 16], r(6, 9)), ([16, 17, 18], r(7, 9)), (r(11, 14), r(2, 9)), (r(15, 18), r(6, 9)),
                                            (r(11, 18), [5, 6, 7, 8, 9]), (r(11, 18), r(2, 9))],
    "number_subtract_up_to_hundred_listen_1": [(r(20, 29), r(20, 29)), (r(30, 39), r(30, 39)), ([30, 40, 50, 60], [10, 20, 30, 40]),
                                               (r(40, 49), r(40, 49)), (r(50, 59), r(50, 59)), ([70, 80, 90], [10, 20, 30, 40, 50]),
                                               (r(60, 69), r(60, 69)), (r(70, 79), r(70, 79)), (r(80, 89), r(80, 89)),
                                               (r(20, 99), r(10, 99))],
    "number_subtract_up_to_nineteen_listen_1": [([12, 13, 14], [10, 11]), ([13, 14, 15], [11, 12]), ([14, 15, 16], [12, 13]),
                                                ([15, 16, 17], [13, 14]), ([16, 17, 18], [14, 15]), ([17, 18, 19], [15, 16, 17]), (r(11, 15), r(10, 14)),
                                                (r(15, 19), r(13, 18)), (r(11, 19), r(10, 15)), (r(11, 19), r(10, 18))],
    "number_subtract_ten_listen_1": [(r(11, 15), [10], []), (r(12, 16), [10], []), (r(13, 17), [10], []), (r(15, 19), [10], []),
                                     (r(11, 19), [10], []), (r(11, 15), [], [10]), (r(13, 17), [], [10]), (r(15, 19), [], [10]),
                                     (r(11, 19), [], [10]), (r(11, 19), [10], [])],
}



@dataclass(frozen=True)
class ListenWork:
    """A listen-to-a-formula work, a row of the one kind: the class the row is known by, how a task draws its formula
    (picker), the classes of its task and formula tables, its formula table (a key of FORMULA_TABLES), the menu's
    title and description, its title voice number (None: numbered by the library), the title as its voice says it,
    level and thumbnail label."""
    work_id: str
    name: str
    picker: str
    tasks: str
    formulas: str
    table: str
    title: str
    description: str
    voice: int | None
    spoken: str
    level: int
    label: str

    def work(self):
        return wr.row_work(self.work_id, self.title, self.description, self.level, self.voice)


ADDITIONS = [
    ListenWork("number_addition_listen_1", "NumberAdditionListen1Controller", "result", "pattern", "addition", "addition",
     "たしざんを\nきいて  こたえよう", "きこえた  たしざんの  こたえを  えらぼう", None, "たしざんを  きいて  こたえよう", 2, "3+4=?"),
    ListenWork("number_addition_carry_up_listen_1", "NumberAdditionCarryUpListen1Controller", "result", "pattern", "addition", "carry_up",
     "くりあがりの  たしざんを\nきいて  こたえよう", "きこえた  くりあがりの  たしざんの  こたえを  えらぼう", None,
     "くりあがりの  たしざんを  きいて  こたえよう", 3, "8+5=?"),
    ListenWork("number_addition_up_to_hundred_listen_1", "NumberAdditionUpToHundredListen1Controller", "result", "pattern", "addition", "up_to_hundred",
     "100までの  たしざんを\nきいて  こたえよう", "きこえた  100までの  たしざんの  こたえを  えらぼう", None,
     "ひゃくまでの  たしざんを  きいて  こたえよう", 3, "30+4=?"),
    ListenWork("number_addition_three_listen_1", "NumberAdditionThreeListen1Controller", "result", "pattern", "addition_three", "addition_three",
     "3つの  かずの  たしざんを\nきいて  こたえよう", "きこえた  3つの  かずの  たしざんの  こたえを  えらぼう", None,
     "みっつの  かずの  たしざんを  きいて  こたえよう", 2, "1+2+3=?"),
    ListenWork("number_addition_three_carry_up_listen_1", "NumberAdditionThreeCarryUpListen1Controller", "result", "pattern", "addition_three",
     "addition_three", "くりあがり  3つの  かずの\nたしざんを  きいて  こたえよう",
     "きこえた  3つの  かずの  くりあがりの  たしざんの  こたえを  えらぼう", None,
     "くりあがり  みっつの  かずの  たしざんを  きいて  こたえよう", 3, "6+4+3=?"),
    ListenWork("number_addition_of_ten_listen_1", "NumberAdditionOfTenListen1Controller", "result_list", "addition_of_ten", "addition", "addition",
     "10と  いくつの  たしざんを\nきいて  こたえよう", "きこえた  10と  いくつの  たしざんの  こたえを  えらぼう", None,
     "じゅうと  いくつの  たしざんを  きいて  こたえよう", 3, "10+6=?"),
    ListenWork("number_addition_up_to_twenty_listen_1", "NumberAdditionUpToTwentyListen1Controller", "result_list", "addition_up_to_twenty", "addition",
     "addition", "20までの  たしざんを\nきいて  こたえよう", "きこえた  20までの  たしざんの  こたえを  えらぼう", None,
     "にじゅうまでの  たしざんを  きいて  こたえよう", 3, "13+4=?"),
]
SUBTRACTIONS = [
    ListenWork("number_subtract_listen_1", "NumberSubtractListen1Controller", "first_number", "pattern", "subtract", "subtract",
     "ひきざんを\nきいて  こたえよう", "きこえた  ひきざんの  こたえを  えらぼう", None, "ひきざんを  きいて  こたえよう", 2, "7-3=?"),
    ListenWork("number_subtract_three_listen_1", "NumberSubtractThreeListen1Controller", "first_number", "pattern", "subtract_three", "subtract_three",
     "3つの  かずの  ひきざんを\nきいて  こたえよう", "きこえた  3つの  かずの  ひきざんの  こたえを  えらぼう", None,
     "みっつの  かずの  ひきざんを  きいて  こたえよう", 3, "9-3-2=?"),
    ListenWork("number_subtract_carry_down_listen_1", "NumberSubtractCarryDownListen1Controller", "filtered", "subtract_carry_down", "subtract",
     "carry_down", "くりさがりの  ひきざんを\nきいて  こたえよう", "きこえた  くりさがりの  ひきざんの  こたえを  えらぼう", None,
     "くりさがりの  ひきざんを  きいて  こたえよう", 3, "13-5=?"),
    ListenWork("number_subtract_up_to_hundred_listen_1", "NumberSubtractUpToHundredListen1Controller", "filtered", "subtract_up_to_hundred", "subtract",
     "subtract_up_to_hundred", "100までの  ひきざんを\nきいて  こたえよう", "きこえた  100までの  ひきざんの  こたえを  えらぼう", None,
     "ひゃくまでの  ひきざんを  きいて  こたえよう", 3, "46-3=?"),
    ListenWork("number_subtract_up_to_nineteen_listen_1", "NumberSubtractUpToNineteenListen1Controller", "filtered", "subtract_up_to_nineteen", "subtract",
     "subtract", "19までの  ひきざんを\nきいて  こたえよう", "きこえた  19までの  ひきざんの  こたえを  えらぼう", None,
     "じゅうきゅうまでの  ひきざんを  きいて  こたえよう", 3, "17-4=?"),
    ListenWork("number_subtract_ten_listen_1", "NumberSubtractTenListen1Controller", "filtered", "subtract_ten", "subtract", "subtract",
     "10の  ひきざんを\nきいて  こたえよう", "きこえた  10の  ひきざんの  こたえを  えらぼう", None,
     "じゅうの  ひきざんを  きいて  こたえよう", 3, "15-10=?"),
]
WORKS = ADDITIONS + SUBTRACTIONS
FOLDERS = [(ADDITIONS, "たしざん", "addition_listen", "たしざんを\nきこう", "+?"), (SUBTRACTIONS, "ひきざん", "subtract_listen", "ひきざんを\nきこう", "-?")]
THUMBNAIL_LABELS = {w.work_id: w.label for w in WORKS}
THUMBNAIL_LABELS.update({folder[2]: folder[4] for folder in FOLDERS})


def task_table(work_id):
    return f"work_{work_id}"


def formulas_of(table):
    rows = wr.load(MASTER / f"{table}.json")["m_all"]
    out = []
    for row in rows:
        if "e" in row and "d" in row:  # three numbers added: a + b + c = d
            out.append((row["a"], row["b"], row["d"]))
        else:  # a two-number row, or three numbers subtracted (a - b - c = d)
            out.append((row["a"], row["b"], row["d"] if "a2" in row else row["c"]))
    return out


def check(work, missions):
    """The limits the works' load checks hold the tables to, so a table that breaks them fails here first."""
    work_id, picker = work.work_id, work.picker
    formulas = formulas_of(FORMULA_TABLES[work.table])
    for m, mission in enumerate(missions, 1):
        where = f"{work_id} mission {m}"
        if picker == "result":
            assert len(set(mission)) >= 2, where
            for result in mission:
                assert any(f[2] == result for f in formulas), f"{where}: no formula with the result {result}"
        elif picker == "first_number":
            for first in mission:
                assert first >= 1 and any(f[0] == first for f in formulas), f"{where}: no formula from {first}"
        elif picker == "result_list":
            firsts, results = mission
            assert len(set(results)) >= 2, where
            for result in results:
                assert any(f[2] == result and f[0] in firsts for f in formulas), f"{where}: no formula with the result {result}"
        else:
            firsts, *rest = mission
            if len(rest) == 2:
                seconds, results = rest
                ok = [f for f in formulas if f[0] in firsts and (not seconds or f[1] in seconds) and (not results or f[2] in results)]
            else:
                ok = [f for f in formulas if f[0] in firsts and f[2] in rest[0]]
            assert len(ok) >= 5, f"{where}: {len(ok)} formulas pass, fewer than its five tasks"
            assert all(0 <= f[2] + 1 <= 100 for f in ok), where
        for f in formulas:
            assert all(0 <= n <= 100 for n in f), f"{FORMULA_TABLES[table]}: {f} has no number voice"


def write_task_tables():
    for work in WORKS:
        work_id, tasks = work.work_id, work.tasks
        missions = MISSIONS[work_id]
        assert len(missions) == 10, work_id
        check(work, missions)
        rows = []
        for m, mission in enumerate(missions, 1):
            for task in wr.task_ids(m):
                if tasks == "pattern":
                    rows.append({"a": task, "b": mission})
                else:
                    rows.append(dict(zip("abcd", [task, *mission])))
        what = {"pattern": "the pattern ids a task draws from", "result_list": "the left numbers and results a task draws from"}
        wr.save(MASTER / f"{task_table(work_id)}.json", {
            "source": f"written for this project by scripts/formula-works/listen-works.py: the tasks of {work_id} ({TASK_ROWS[tasks]}), "
                      "one row a mission rising through the numbers, the last missions mixing them (ids 1-50)",
            "m_all": rows})


# The template: the listen button with its label over the row of the two answer buttons. World units about the
# origin; the work area is about 19 x 8.5 under the header.
GREY = [0.23, 0.25, 0.29, 1]


def answer_button():
    # Drawn at full size by its parts: the pop-in scales the button itself from 0 to 1.
    return {"name": "AnswerSource", "active": False, "components": [
        {"type": "BoxCollider2D", "m_size": [3.9, 2.8]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}],
        "children": [
            {"name": "Panel", "scale": [2.2, 1.6, 1], "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 9}]},
            {"name": "Numeral", "components": [
                {"type": "TextMesh", "m_text": "", "m_fontSize": 13, "m_color": GREY, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                 "m_enableWordWrapping": False, "m_rectSize": [3.9, 2.7], "m_sortingOrder": 12},
                {"type": "SetTextComponent"}, {"type": "SetColorComponent"}]},
            {"name": "Checkmark", "active": False, "position": [1.5, -0.9, 0], "scale": [0.75, 0.75, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20}, {"type": "TweenCheckmark"}]}]}


def listen_button():
    return {"name": "Listen", "position": [0, 1.7, 0], "scale": [2.0, 2.0, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "work_shell/speaker_on", "m_sortingOrder": 5},
        {"type": "BoxCollider2D", "m_size": [1.2, 1.2]}, {"type": "ButtonEvent"}, {"type": "WorkVoicePlayerComponent"},
        {"type": "ListenButton", "m_button": {"node": "Listen", "component": "ButtonEvent"},
         "m_workVoicePlayer": {"node": "Listen", "component": "WorkVoicePlayerComponent"}}],
        "children": [{"name": "Label", "position": [0, -1.3, 0], "scale": [0.55, 0.55, 1], "components": [
            {"type": "TextMesh", "m_text": "", "m_fontSize": 7, "m_color": GREY, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
             "m_enableWordWrapping": False, "m_rectSize": [10, 1.4], "m_sortingOrder": 6},
            {"type": "SetTextComponent"}]}]}


def write_template():
    body = {"name": KIND, "components": [
        {"type": "NumberFormulaListenCore1Controller", "m_textButtonSource": {"node": "Buttons/AnswerSource", "component": "ButtonEvent"},
         "m_listenButton": {"node": "Listen", "component": "ListenButton"},
         # The listen button's own player: a tap on an answer cuts the formula.
         "m_workVoicePlayer": {"node": "Listen", "component": "WorkVoicePlayerComponent"}, "m_layoutSpacing": 6.0},
        {"type": "NumberFormulaListen1Controller", "m_coreController": {"node": "", "component": "NumberFormulaListenCore1Controller"}}],
        "children": [listen_button(), {"name": "Buttons", "position": [0, -2.4, 0], "children": [answer_button()]}]}
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    head = ("// The listen-to-a-formula screen: the listen button with its label at the top, the row of the two answer buttons\n"
            "// (copies of Buttons/AnswerSource, hidden until the formula is heard) below.\n"
            "// Written by scripts/formula-works/listen-works.py.\n")
    (TEMPLATES / f"{KIND}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def write_works():
    rows = [{"id": f"{w.work_id}_1", "name": w.name, "kind": KIND, "params": {"picker": w.picker, "tasks": w.tasks, "formulas": w.formulas},
             "tables": {"tasks": f"Master/{task_table(w.work_id)}", "formulas": f"Master/{FORMULA_TABLES[w.table]}"}} for w in WORKS]
    wr.write_kind_rows("number_formula_listen.json",
                       "The listen-to-a-formula works: rows of one kind. A row's \"picker\" says how a task draws its formula and its\n"
                       "wrong result, \"tasks\" and \"formulas\" the classes of its two tables.\n"
                       "Written by scripts/formula-works/listen-works.py.",
                       KINDS, rows)
    for works, category, folder, folder_title, _ in FOLDERS:
        numbered = wr.numbered_works([w.work() for w in works])
        # A title voice says the title as it is spoken, not as it is shown.
        voices = {f"work_title/{wr.title_voice_name(n.voice)}": w.spoken for n, w in zip(numbered, works)}
        wr.write_work_rows(numbered, category, folder, folder_title, extra_voices=voices)


def main():
    write_task_tables()
    write_template()
    write_works()


if __name__ == "__main__":
    main()
