#!/usr/bin/env python3
"""The counter-word test: which counter word counts a group of things, and how a number and its counter are read
together. Writes its level rows and their kinds (Resources/ComprehensionTest/Rows/number_how_to_count.json: a kind per
screen, a row per level with its title), its level and pattern tables, its levels and folder in the test catalogue, the look-alike rows of
the kana its handwriting level may hide, its title and folder voices, and its question, result-cell and dialog
templates. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, ref, save  # noqa: E402
import comprehension_templates as ct  # noqa: E402

titles, kana = (work_rows.script_module(ROOT / f"scripts/comprehension-tests/{name}.py")
                    for name in ("test_titles", "number_reading_kana"))

FAMILY = "number_how_to_count_test"
LEVEL_TABLE = "comprehension_test_number_how_to_count_1"
PATTERN_TABLE = "comprehension_test_number_how_to_count_1_pattern"
HEAD = "// Written by scripts/comprehension-tests/number-how-to-count.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
# A counted group fits within 3 columns and 3 rows.
LARGEST = 9
# Counters by their value: にん こ ほん まい さつ ひき わ とう だい つ (かい has no pictures to count).
COUNTERS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]


@dataclass(frozen=True)
class Level:
    number: int
    kind: str
    says: str                 # what the screen asks
    is_type: bool             # the counter is asked (else the number and counter read together)
    choices: int = 3
    counters: list = field(default_factory=lambda: list(COUNTERS))
    numbers: list = field(default_factory=lambda: list(range(1, LARGEST + 1)))

    @property
    def controller(self):
        return f"NumberHowToCountController{self.number}"

    @property
    def cell(self):
        return f"NumberHowToCountResultCell{self.number}"


LEVELS = {level.number: level for level in (
    Level(1, "number_how_to_count_counter", "a group of things; tap the reading of its counter", True),
    Level(2, "number_how_to_count_group", "groups of things; tap the one the title's reading counts", False),
    Level(5, "number_how_to_count_write", "a group and its reading with one kana hidden; write it (the shared write core's title)", True))}
ROWS_FILE = "number_how_to_count.json"
# (title, pinned voice, what the voice says)
TITLE_1 = ct.Title("「{word}」の  <style=em>かぞえかた</style>を  えらんでね", 34, "の  かぞえかたを  えらんでね")
TITLE_2_TWO = ct.Title("「{word}」は  <style=em>どちら</style>  かな", 106, "わ  どちら  かな")
TITLE_2_MANY = ct.Title("「{word}」は  <style=em>どれ</style>かな", 20, "わ  どれかな")
DIALOG = "NumberHowToCountResultDialog1"
FOLDER_NAME = "かぞえかたの\nテスト"
SMALL = set("ぁぃぅぇぉっゃゅょゎ")


def level_id(level):
    return f"{FAMILY}_{level}"


# --- rows ------------------------------------------------------------------------------------------------

def level_rows():
    return [{"a": level_id(n), "b": level.choices, "c": level.counters, "d": level.numbers, "e": level.is_type} for n, level in LEVELS.items()]


def pattern_rows():
    """Each counter with the counters that may stand beside it as wrong: every other one but those that count the
    same things (the counter table's exclusions, both ways)."""
    excluded = {r["a"]: set(r["b"]) for r in load(MASTER / "how_to_count_type.json")["m_all"]}
    return [{"a": c, "b": [o for o in COUNTERS if o != c and o not in excluded.get(c, set()) and c not in excluded.get(o, set())]} for c in COUNTERS]


def readings():
    return {(r["a"], r["b"]): r for r in load(MASTER / "how_to_count_type_number.json")["m_all"]}


def hidden_kana(levels):
    """The kana the handwriting level may hide: the counter's part of each reading (the number's in a number level), small kana left out."""
    read = readings()
    out = []
    for n, level in zip(LEVELS, levels):
        if n != 5:
            continue
        for c in level["c"]:
            for number in level["d"]:
                row = read[(c, number)]
                part = row["a4"] if level["e"] else row["a3"]
                for i in [i for i in part if row["a2"][i] not in SMALL] or [0]:
                    if row["a2"][i] not in out:
                        out.append(row["a2"][i])
    return out


def check(levels, patterns):
    read = readings()
    pictures = {c for r in load(MASTER / "how_to_count_sprite.json")["m_all"] for c in r["b"]}
    by_counter = {p["a"]: p for p in patterns}
    for level in levels:
        name = f"number-how-to-count: {LEVEL_TABLE} row {level['a']}"
        if level["b"] < 2:
            raise SystemExit(f"{name}: fewer than two choices")
        if len(set(level["d"])) < QUESTIONS or len(set(level["c"])) < QUESTIONS:
            raise SystemExit(f"{name}: too few numbers or counters for {QUESTIONS} questions without a repeat")
        for c in level["c"]:
            if c not in pictures:
                raise SystemExit(f"{name}: counter {c} has no pictures")
            if level["e"] and not [o for o in by_counter[c]["b"] if o in level["c"]]:
                raise SystemExit(f"{name}: counter {c} has no wrong counter")
            for number in level["d"]:
                if not 1 <= number <= LARGEST:
                    raise SystemExit(f"{name}: number {number} is not from 1 to {LARGEST}")
                if (c, number) not in read:
                    raise SystemExit(f"{name}: counter {c} has no reading for {number}")


def catalogue_row(level):
    return ct.catalogue_row(level_id(level), FAMILY, "kazu", LEVELS[level].controller, LEVELS[level].cell, QUESTIONS, f"レベル {level}",
                             columns=RESULT_COLUMNS)


def folder_row():
    return ct.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu", thumbnail=f"{FAMILY}.png")


def level_kind(level):
    given = LEVELS[level]
    out = {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/{given.controller}",
           "cellClass": "NumberHowToCountResultCell" if level != 5 else given.cell, "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}",
           "dialogClass": DIALOG}
    if level == 1:
        # "{word}": the counted thing's name.
        out["title"] = {"values": ["word"]}
    elif level == 2:
        # "{word}": the asked reading; one title for two choices, one for three or more.
        out["title"] = {"values": ["word"], "cases": ["two", "many"]}
        out["params"] = ct.group_choice_params()
    return out


def level_row(level):
    given = LEVELS[level]
    row = {"id": level_id(level), "name": given.controller, "cell": given.cell, "questions": QUESTIONS, "kind": given.kind}
    if level == 1:
        row["title"] = titles.row_title(TITLE_1.shown, TITLE_1.voice)
    elif level == 2:
        row["title"] = {"two": titles.row_title(TITLE_2_TWO.shown, TITLE_2_TWO.voice), "many": titles.row_title(TITLE_2_MANY.shown, TITLE_2_MANY.voice)}
    return row


# --- templates -------------------------------------------------------------------------------------------


def creator(number):
    fields = {"type": f"NumberHowToCountSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}"}
    fields.update({"m_patternMasterTable": f"Master/{PATTERN_TABLE}"} if number == 1 else {"m_similarMasterTable": f"Master/{kana.TABLE}"})
    return {"name": "SetupDataCreator", "components": [fields]}


def reading_button():
    """A reading on a strong face; the face's colour picks the label white or dark."""
    button = ct.text_button([4.8, 1.6], 7, face=None, text_color=ct.WHITE)
    # As made, before a colour is drawn: a strong face under the white label.
    for component in button["components"]:
        if component["type"] == "SpriteRenderer":
            component["m_color"] = [0.16, 0.45, 0.78, 1]
    return button


def group_button():
    size = [4.6, 4.6]
    return {"name": "Choice", "active": False, "components": [
        {"type": "MultipleSpriteChoiceButton", "m_spriteRendererSource": ref("Choices/Choice/Pictures/Picture", "SpriteRenderer"), "m_layoutSpacing": 1.3},
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": size, "m_color": [0.98, 0.93, 0.78, 1]},
        {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "SetColorComponent"},
        {"type": "SetLocalScaleComponent"}],
        "children": [{"name": "Pictures", "children": [
            {"name": "Picture", "active": False, "components": [{"type": "SpriteRenderer", "m_sortingOrder": 4}, {"type": "SetSpriteComponent"},
                                                                {"type": "TweenSpriteCorrect"}]}]}]
        + ct.answer_marks(size[0] / 2 - 0.35, size[1] / 2 - 0.35, 31)}


def things(name, position, scale):
    return {"name": name, "position": position, "children": [
        {"name": "Picture", "active": False, "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}, {"type": "TweenSpriteCorrect"}]}]}


def controller_template(level):
    name = f"NumberHowToCountController{level}"
    if level == 1:
        plate = {"name": "Plate", "position": [-2.6, -0.4, 0], "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [9.6, 7.4], "m_color": ct.WHITE,
             "m_sortingOrder": 0}]}
        fields = {"type": name, "m_thingSource": ref("Group/Picture", "SpriteRenderer"), "m_scaleTransform": ref("Group"),
                  "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_setupDataCreator": ref("SetupDataCreator", "NumberHowToCountSetupDataCreator1"),
                  "m_layoutSpacing": 2.4, "m_scales": [1.0, 1.0, 0.92]}
        children = [creator(1), plate, things("Group", [-2.6, -0.4, 0], 1.4), {"name": "Choices", "position": [5.6, -3.4, 0], "children": [reading_button()]}]
    elif level == 2:
        # The shared group screen, drawn by the level's creator; plain groups on light faces.
        fields = ct.group_choice_fields("NumberHowToCountSetupDataCreator1", 5.4, [1.0, 1.0, 0.95])
        children = [creator(1), {"name": "Choices", "position": [0, -0.6, 0], "children": [group_button()]}]
    else:
        core = ct.pictures_write_core()
        core["children"] = [c for c in core["children"] if c["name"] != "Pictures"]
        for child in core["children"]:
            if child["name"] == "Sentence":
                child["position"] = [-5.0, -3.2, 0]
        fields = {"type": name, "m_coreController": ref("Core", "WriteFillControllerCore1"), "m_scaleTransform": ref("Things"),
                  "m_spriteRendererSource": ref("Things/Picture", "SpriteRenderer"), "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText"),
                  "m_setupDataCreator": ref("SetupDataCreator", "NumberHowToCountSetupDataCreator5"), "m_layoutSpacing": 1.6, "m_scales": [1.0, 1.0, 0.9]}
        children = [creator(5), things("Things", [-5.0, 0.9, 0], 0.95), core]
    return {"name": name, "children": children, "components": [fields]}


def cell_template(level):
    cell = ct.counted_cell(LEVELS[level].cell, DIALOG, ct.picture_name_cell, name_font=40)
    # The choice levels' cells are one class, told what they show (1 the shown group, 2 the tapped one).
    if level != 5:
        cell["components"][2].update({"type": "NumberHowToCountResultCell", "m_kind": level})
    return cell


def dialog_template():
    return ct.group_dialog(DIALOG, ct.INK, label_size=(360, 100), label_font=56)


def main():
    levels = level_rows()
    patterns = pattern_rows()
    check(levels, patterns)
    similar = load(MASTER / f"{kana.TABLE}.json")
    kana.add_rows(similar, hidden_kana(levels), "number-how-to-count")
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices, counters and numbers of each counter-word test level",
                                          "m_all": levels})
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the counters that may stand beside each counter as wrong choices",
                                            "m_all": patterns})
    save(MASTER / f"{kana.TABLE}.json", similar)
    voices = {titles.header_voice_path(title.voice)[:-len(".ogg")]: title.said for title in (TITLE_1, TITLE_2_TWO, TITLE_2_MANY)}
    work_rows.add_voices(voices, replace=False)
    files = []
    for level in LEVELS:
        files.append((f"Controller/{LEVELS[level].controller}", controller_template(level)))
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    ct.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                    ROWS_FILE, "The counter-word levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
