#!/usr/bin/env python3
"""The money-amount test: tell what a handful of coins is worth. Writes its level rows and their kinds
(Resources/ComprehensionTest/Rows/number_money_coin_amount.json: a kind per screen, a row per level with its title), its question table (each question's choices
and the money work's mission whose sets it draws from), its levels and folder in the test catalogue, its title and
folder voices, and its question, result-cell and dialog templates. Every row is checked against the money work's
sets before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import comprehension_templates as ct  # noqa: E402
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, ref, save  # noqa: E402

titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")

FAMILY = "number_money_coin_amount"
LEVEL_TABLE = "comprehension_test_number_money_coin_amount_1"
SET_TABLE = "work_money_coin_select_correct_1"
HEAD = "// Written by scripts/comprehension-tests/number-money-coin-amount.py; edit the script, not this file.\n"
HEADER = "comprehension_test_header"

QUESTIONS = 5
RESULT_COLUMNS = 5
# A set's layout takes at most 3 x 3 places.
LARGEST_PIECES = 9


@dataclass(frozen=True)
class Level:
    number: int
    kind: str
    says: str          # what the screen asks
    cell: str
    missions: tuple    # the money work's mission of each question in order
    title: ct.Title = None
    two_title: ct.Title = None   # the title for two choices, where it differs from the title for more
    choices: int = 3
    # The set screens (not level 1): each set labelled with its pair's amount and the faces' colours; every screen: what a
    # tap reads.
    pair_labels: bool = False
    faces: str = "light"
    read_tapped: str = "always"

    @property
    def controller(self):
        return f"NumberMoneyCoinAmountController{self.number}"

    @property
    def sets(self):
        return self.number != 1


# "{word}" is the amount, read by the amount's own voices.
LEVELS = {level.number: level for level in (
    Level(1, "number_money_coin_amount_amount", "a handful of coins; tap its amount", "NumberMoneyCoinAmountResultCell1", (1, 3, 2, 6, 5),
          ct.Title("<style=em>おかね</style>の  <style=em>きんがく</style>を  えらんでね", 40), read_tapped="right_only"),
    Level(2, "number_money_coin_amount_set", "sets of coins; tap the one worth the title's amount", "NumberMoneyCoinAmountResultCell2", (2, 4, 3, 9, 7),
          ct.Title("「{word}」は  <style=em>どれ</style>かな", 20, "わ  どれかな"), ct.Title("「{word}」は  <style=em>どちら</style>  かな", 106, "わ  どちら  かな")),
    Level(5, "number_money_coin_amount_true_amount", "labelled sets of coins; tap the one whose label is its amount", "NumberMoneyCoinAmountResultCell3",
          (4, 1, 6, 8, 10), ct.Title("<style=em>きんがく</style>が  <style=em>ただしい  おかね</style>は  <style=em>どちら</style>  かな", 41), choices=2,
          pair_labels=True, faces="strong", read_tapped="right_only"))}
CELL_CLASS = "NumberMoneyCoinAmountResultCell"
# The screen of levels 2 and 5: the shared group screen, the drawer dressing each button with its set.
SET_CLASS = ct.GROUP_CHOICE_CLASS
ROWS_FILE = "number_money_coin_amount.json"
DIALOG = "NumberMoneyCoinAmountResultDialog1"
FOLDER_NAME = "おかねの  きんがく\nテスト"
MONEY_VALUES = [1, 5, 10, 50, 100, 500, 1000, 5000, 10000]
# One picture per kind of money, in the order of MONEY_VALUES.
# The money pictures in value order, as the money works set their buttons.
MONEY_SPRITES = work_rows.script_module(ROOT / "scripts/money-works/money-works.py").MONEY_SPRITES

INK = ct.INK
WHITE = ct.WHITE


def level_id(level):
    return f"{FAMILY}_{level}"


def header_voice_path(number):
    return f"{HEADER}/{number:03d}_{HEADER}.ogg"


def row_title(title):
    return titles.row_title(title.shown, title.voice)


def title_voice_texts():
    return {header_voice_path(title.voice)[:-len(".ogg")]: title.said or work_rows.spoken(title.shown)
            for level in LEVELS.values() for title in (level.title, level.two_title) if title}


# --- rows ------------------------------------------------------------------------------------------------

def level_rows():
    return [{"a": level_id(n), "b": task, "c": level.choices, "d": mission}
            for n, level in LEVELS.items() for task, mission in enumerate(level.missions, start=1)]


def check(rows, sets):
    """What the load check refuses, before a row is written: a mission without two totals, a set without a coin
    layout."""
    by_mission = {}
    for s in sets:
        by_mission.setdefault(s["a"], []).append(s)
    for row in rows:
        where = f"number-money-coin-amount: {LEVEL_TABLE} row {row['a']} question {row['b']}"
        mission = by_mission.get(row["d"], [])
        if len({sum(s["b"]) for s in mission}) < 2:
            raise SystemExit(f"{where}: mission {row['d']} has fewer than two totals")
        if row["c"] < 2:
            raise SystemExit(f"{where}: fewer than two choices")
        for s in mission:
            if not s["b"] or len(s["b"]) > LARGEST_PIECES or any(v not in MONEY_VALUES for v in s["b"]):
                raise SystemExit(f"{where}: a set of mission {row['d']} ({s['b']}) shows nothing, no money or more than {LARGEST_PIECES} pieces")
    for n, level in LEVELS.items():
        # A level shows each mission once.
        if len(set(level.missions)) != QUESTIONS:
            raise SystemExit(f"number-money-coin-amount: level {n}: {QUESTIONS} different missions, one a question")


def catalogue_row(level):
    return ct.catalogue_row(level_id(level), FAMILY, "kazu", LEVELS[level].controller, LEVELS[level].cell, QUESTIONS, f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row():
    return ct.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


def level_kind(level):
    given = LEVELS[level]
    out = {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/{given.controller}", "cellClass": CELL_CLASS,
           "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}", "dialogClass": DIALOG}
    out["params"] = ct.group_choice_params() if given.sets else ct.shown_choice_params()
    if given.two_title:
        # "{word}": the asked amount; one title for two choices, one for three or more.
        out["title"] = {"values": ["word"], "cases": ["two", "many"]}
    return out


def level_row(level):
    given = LEVELS[level]
    title = {"two": row_title(given.two_title), "many": row_title(given.title)} if given.two_title else row_title(given.title)
    row = {"id": level_id(level), "name": given.controller, "cell": given.cell, "questions": QUESTIONS, "kind": given.kind}
    if given.sets:
        row["params"] = {"pair_labels": given.pair_labels, "faces": given.faces, "read_tapped": given.read_tapped}
    else:
        # The first amount on top.
        row["params"] = {"first_at_bottom": False, "read_tapped": given.read_tapped}
    row["title"] = title
    return row


# --- templates -------------------------------------------------------------------------------------------

def creator(extra=None):
    return {"name": "SetupDataCreator", "components": [{"type": "NumberMoneyCoinAmountSetupDataCreator1", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_patternMasterTable": f"Master/{SET_TABLE}", **(extra or {})}]}


def piece(scale, tween):
    """One coin of a set, copied at the layout's places."""
    return {"name": "Piece", "active": False, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 12}, {"type": "SetSpriteComponent"}] + ([{"type": "TweenSpriteCorrect"}] if tween else [])}


def money_button(level):
    """A set of coins on one button; a labelled level adds the amount label under the coins. What hops on a tap: every
    piece, or the button whose label reads."""
    given = LEVELS[level]
    labelled = given.pair_labels
    pieces_hop = given.read_tapped == "always"
    w, h = (5.0, 6.2) if labelled else (5.0, 5.0)
    path = "Choices/Choice"
    face = [0.16, 0.45, 0.78, 1] if given.faces == "strong" else [0.98, 0.93, 0.78, 1]
    children = [{"name": "Pieces", "position": [0, 0.6 if labelled else 0, 0], "children": [piece(0.8, pieces_hop)]}]
    if labelled:
        # On the face itself: the face's colour picks the label white or dark.
        children.append({"name": "Amount", "position": [0, -2.2, 0],
                         "components": [ct.text_mesh(7, [4.6, 1.3], 13, WHITE), {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}]})
    children += ct.answer_marks(w / 2 - 0.35, h / 2 - 0.35, 30)
    components = [{"type": "NumberMoneyCoinAmountChoiceButton", "m_pictures": ref(path, "MultipleSpriteChoiceButton"), "m_moneySpriteSetting": MONEY_SPRITES},
                  {"type": "MultipleSpriteChoiceButton", "m_spriteRendererSource": ref(f"{path}/Pieces/Piece", "SpriteRenderer"), "m_layoutSpacing": 1.45},
                  {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_color": face,
                   "m_sortingOrder": 10},
                  {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "SetColorComponent"}]
    if not pieces_hop:
        components.append({"type": "TweenSpriteCorrect"})
    return {"name": "Choice", "active": False, "components": components, "children": children}


def amount_button():
    """An amount of the right-hand column: a strong face whose label the colour picks white or dark for."""
    w, h = 3.8, 1.9
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h],
                            "m_color": [0.16, 0.45, 0.78, 1], "m_sortingOrder": 10},
                           {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"},
                           {"type": "SetColorComponent"}],
            "children": [{"name": "Text", "components": [ct.text_mesh(7, [w - 0.3, h - 0.2], 12, WHITE), {"type": "SetTextComponent"},
                                                          {"type": "CharTweenerJump"}]}] + ct.answer_marks(w / 2 - 0.2, h / 2 - 0.2, 14)}


def controller_template(level):
    name = LEVELS[level].controller
    if level == 1:
        plate = {"name": "Plate", "position": [-2.4, -0.4, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [9.4, 7.6], "m_color": [0.98, 0.93, 0.78, 1],
             "m_sortingOrder": 0}]}
        money = {"name": "Money", "position": [-2.4, -0.4, 0], "children": [piece(1.4, True)]}
        # The creator lays the shown coins, 2.4 apart, as copies of the piece.
        return {"name": name, "children": [creator({"m_moneySpriteSetting": MONEY_SPRITES, "m_pieceSpacing": 2.4}), plate, money,
                                           {"name": "Choices", "position": [5.6, -3.4, 0], "children": [amount_button()]}],
                "components": [ct.shown_choice_fields("Money/Piece", "SpriteRenderer", "NumberMoneyCoinAmountSetupDataCreator1")]}
    # No scales: a set keeps its button's size.
    fields = {"type": SET_CLASS, "m_choiceButtonSource": ref("Choices/Choice", "NumberMoneyCoinAmountChoiceButton"),
              "m_drawer": ref("SetupDataCreator", "NumberMoneyCoinAmountSetupDataCreator1"), "m_layoutSpacing": 5.6}
    # Left of the progress bar at the right edge.
    return {"name": name, "children": [creator(), {"name": "Choices", "position": [-0.6, -0.6, 0], "children": [money_button(level)]}], "components": [fields]}


def cell_template(level):
    """The shared picture-over-name cell with the set's coins, three a row, in place of its one picture."""
    cell = LEVELS[level].cell
    base = ct.picture_name_cell(cell, cell, DIALOG)
    # One cell class, told what it shows by its number (1 the shown money, 2 the tapped money, 3 the tapped button).
    base["components"][2] = {"type": CELL_CLASS, "m_kind": int(cell[-1]), "m_spriteImageSource": ref("Pieces/Piece", "Image"), "m_nameText": ref("Name", "Text"),
                             "m_moneySpriteSetting": MONEY_SPRITES, "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}
    pieces = {"name": "Pieces", "components": [
        {"type": "RectTransform", "m_anchoredPosition": [0, 15], "m_sizeDelta": [170, 170]},
        {"type": "GridLayoutGroup", "m_cellSize": [50, 50], "m_spacing": [4, 4], "m_constraint": "FixedColumnCount", "m_constraintCount": 3,
         "m_childAlignment": "MiddleCenter"}],
        "children": [{"name": "Piece", "active": False, "components": [
            {"type": "RectTransform", "m_sizeDelta": [50, 50]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
            {"type": "SetSpriteComponent"}]}]}
    base["children"] = [pieces if c["name"] == "Picture" else c for c in base["children"]]
    return base


def dialog_template():
    group = {"name": "Set", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [330, 330]},
        {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.98, 0.93, 0.78, 1], "m_raycastTarget": True},
        {"type": "ButtonEvent"}],
        "children": [{"name": "Piece", "active": False, "components": [
            {"type": "RectTransform", "m_sizeDelta": [80, 80]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
            {"type": "SetSpriteComponent"}]}]}
    label = {"name": "Name", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [340, 100]},
        {"type": "Text", "m_fontSize": 64, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": ct.FONT,
         "m_enableWordWrapping": False},
        {"type": "CharTweenerJump"}]}
    component = {"type": DIALOG, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref("", "ResultDialogComponent"),
                 "m_choiceButtonSource": ref("Window/Sets/Set", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"),
                 "m_moneySpriteSetting": MONEY_SPRITES, "m_layoutSpacing": 380, "m_pieceSpacing": 90}
    return ct.result_dialog(DIALOG, component, [
        {"name": "Sets", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 60], "m_sizeDelta": [0, 0]}], "children": [group]},
        {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}], "children": [label]}])


def main():
    sets = load(MASTER / f"{SET_TABLE}.json")["m_all"]
    rows = level_rows()
    check(rows, sets)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and the money work's mission of each money-amount question",
                                          "m_all": rows})
    work_rows.add_voices(title_voice_texts(), replace=False)
    files = []
    for level in LEVELS:
        files.append((f"Controller/{LEVELS[level].controller}", controller_template(level)))
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    ct.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                    ROWS_FILE, "The money-amount levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
