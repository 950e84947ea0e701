#!/usr/bin/env python3
"""The block-count test: how many blocks a pile has (pick the number, 1) and which pile has the number the title
names (2), on the stage files of the block-count work. Writes its level rows and their kinds
(Resources/ComprehensionTest/Rows/number_block_count.json: a kind per screen, a row per level with its title), its question table, its levels and folder in the
test catalogue, its title and folder voices, and its question, result-cell and dialog templates. Every row is
checked before anything is written."""
import copy
import json
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, ref, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import text  # noqa: E402

FAMILY = "number_block_count"
LEVEL_TABLE = "comprehension_test_number_block_count_1"
STAGES = ROOT / "Resources/TextAsset/block_count_1_stage"
WORK_TEMPLATE = ROOT / "Resources/Work/Common/BlockCount/BlockCount1.template.json"
HEAD = "// Written by scripts/comprehension-tests/number-block-count.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5
CHOICES = 3
# Each question's stage files (1-based places in the stage list), from small piles to large ones.
FILES = [list(range(1, 16)), list(range(4, 22)), list(range(7, 28)), list(range(13, 34)), list(range(19, 41))]


@dataclass(frozen=True)
class Title:
    """A title and its pinned header voice; with an asked count ("{word}") the text before and after it, each with its
    own voice."""
    text: str
    voice: int
    after: str = None
    after_voice: int = None
    said: str = None          # what the first voice says, where it is not the text as spoken

    def row(self):
        if self.after is None:
            return titles.row_title(self.text, self.voice)
        return {"text": self.text + "{word}" + self.after,
                "voices": [titles.header_voice_path(self.voice), "{word}", titles.header_voice_path(self.after_voice)]}

    def voice_texts(self):
        out = {titles.header_voice_path(self.voice)[:-len(".ogg")]: self.said or titles.voice_text(self.text)}
        if self.after is not None:
            out[titles.header_voice_path(self.after_voice)[:-len(".ogg")]] = titles.voice_text("{word}" + self.after)
        return out


@dataclass(frozen=True)
class Level:
    number: int
    kind: str
    says: str     # what the screen asks
    cell: str
    title: Title
    # The pile screens (2 and 6): each pile labelled with its pair's count, and the cards' colours.
    pair_labels: bool = False
    faces: str = "light"
    # The number screen (1): the first number at the bottom.
    first_at_bottom: bool = False

    @property
    def controller(self):
        return f"NumberBlockCountController{self.number}"

    @property
    def piles(self):
        return self.number in (2, 6)


LEVELS = {level.number: level for level in (
    Level(1, "number_block_count_count", "a pile of blocks; tap its number", "NumberBlockCountResultCell1",
          Title("<style=em>つみき</style>の  <style=em>かず</style>を  えらんでね", 27), first_at_bottom=True),
    # The asked number between its two voices.
    Level(2, "number_block_count_pile", "piles of blocks; tap the one of the title's number", "NumberBlockCountResultCell2",
          Title("<style=em>かず</style>が  「", 28, "」の  <style=em>つみき</style>は  <style=em>どちら</style>  かな", 29, said="かずが")),
    Level(5, "number_block_count_write", "a pile of blocks; write its number", "NumberBlockCountResultCell5",
          Title("<style=em>つみき</style>の  <style=em>かず</style>を  <style=em>かいて</style>  こたえてね", 126)),
    Level(6, "number_block_count_true_pile", "labelled piles; tap the one whose label is its count", "NumberBlockCountResultCell3",
          Title("<style=em>かず</style>が  <style=em>ただしい  つみき</style>は  どちらかな", 30), pair_labels=True, faces="strong"))}
# The screen of levels 2 and 6: the shared group screen, the drawer dressing each card with its pile.
PILE_CLASS = templates.GROUP_CHOICE_CLASS
ROWS_FILE = "number_block_count.json"
# The written level's largest count, and its files: the piles of 1 to that many blocks.
MAX_WRITTEN = 10
WRITTEN_FILES = [list(range(1, 10)), list(range(4, 16)), list(range(7, 22)), list(range(10, 28)), list(range(1, 28))]
DIALOG = "NumberBlockCountResultDialog1"
FOLDER_NAME = "つみきの  かずの\nテスト"

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]

titles = work_rows.script_module(ROOT / "scripts/comprehension-tests/test_titles.py")


def level_id(level):
    return f"{FAMILY}_{level}"


def stage_paths():
    return [f"TextAsset/block_count_1_stage/{p.stem}" for p in sorted(STAGES.glob("*.txt"))]


def stage_count(path):
    return sum(int(c) for c in (ROOT / "Resources" / (path + ".txt")).read_text() if c.isdigit())


# --- rows ------------------------------------------------------------------------------------------------

def level_rows():
    rows = []
    for level in LEVELS:
        for task, files in enumerate(WRITTEN_FILES if level == 5 else FILES, 1):
            rows.append({"a": level_id(level), "b": task, "c": CHOICES, "d": files, "e": MAX_WRITTEN if level == 5 else 0})
    return rows


def check(levels, paths):
    counts = [stage_count(p) for p in paths]
    for row in levels:
        name = f"number-block-count: {LEVEL_TABLE} row {row['a']} {row['b']}"
        for n in row["d"]:
            if not 1 <= n <= len(paths):
                raise SystemExit(f"{name}: stage file {n} is not in the list of {len(paths)}")
        if len({counts[n - 1] for n in row["d"]}) < CHOICES:
            raise SystemExit(f"{name}: fewer block counts than {CHOICES} choices")
        if row["a"] == level_id(5) and any(counts[n - 1] > MAX_WRITTEN for n in row["d"]):
            raise SystemExit(f"{name}: a pile of more than {MAX_WRITTEN} blocks on the written level")
        if any(counts[n - 1] > 100 for n in row["d"]):
            raise SystemExit(f"{name}: a pile no number voice counts")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "kazu", LEVELS[level].controller, LEVELS[level].cell, QUESTIONS, f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "kazu")


def level_kind(level):
    given = LEVELS[level]
    out = {"kind": given.kind, "comment": given.says, "template": f"ComprehensionTest/Controller/{given.controller}",
           "cellClass": given.cell if level == 5 else "NumberBlockCountResultCell", "cellTemplate": f"ComprehensionTest/ResultCell/{given.cell}",
           "dialogClass": DIALOG}
    if given.piles:
        out["params"] = templates.group_choice_params()
    if level == 1:
        out["params"] = templates.shown_choice_params()
    if given.title.after is not None:
        # "{word}": the asked number, read between the title's two voices.
        out["title"] = {"values": ["word"]}
    return out


def level_row(level):
    given = LEVELS[level]
    row = {"id": level_id(level), "name": given.controller, "cell": given.cell, "questions": QUESTIONS, "kind": given.kind}
    if given.piles:
        row["params"] = {"pair_labels": given.pair_labels, "faces": given.faces}
    if level == 1:
        # The tapped number reads its count, right or wrong.
        row["params"] = {"first_at_bottom": given.first_at_bottom, "read_tapped": "always"}
    row["title"] = given.title.row()
    return row


# --- templates -------------------------------------------------------------------------------------------

def work_heap():
    """The block-count work's pile (its heap and block), its references moved under this template's root."""
    lines = WORK_TEMPLATE.read_text(encoding="utf-8").splitlines()
    work = json.loads("\n".join(line for line in lines if not line.startswith("//")))
    holder = next(c for c in work["children"] if c["name"] == "HeapHolder")
    return copy.deepcopy(next(c for c in holder["children"] if c["name"] == "Heap"))


def moved(node, prefix):
    if isinstance(node, dict):
        if set(node) <= {"node", "component"} and isinstance(node.get("node"), str):
            node["node"] = node["node"].replace("HeapHolder/Heap", prefix, 1)
        for value in node.values():
            moved(value, prefix)
    elif isinstance(node, list):
        for value in node:
            moved(value, prefix)
    return node


def heap(name, prefix, position, scale):
    pile = moved(work_heap(), prefix)
    pile.update({"name": name, "position": position, "scale": [scale, scale, 1]})
    pile["components"].append({"type": "TweenSpriteCorrect"})
    return pile


def pile_button(prefix, labelled=False, strong=False):
    """A pile to tap: the pile itself on a light card in a drawn colour (the card scaled with the pile); the labelled
    level's card is deep with a white number under the pile."""
    scale = 0.6
    size = [4.6 / scale, 5.4 / scale]
    card = heap("Choice", f"{prefix}/Choice", [0, 0, 0], scale)
    card["active"] = False
    card["components"] += [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": size,
                            "m_color": [0.98, 0.96, 0.9, 1], "m_sortingOrder": -5},
                           {"type": "SetColorComponent"}, {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"}]
    card["children"] += templates.answer_mark(size[0] / 2 - 0.6, size[1] / 2 - 0.6)
    if strong:
        card["components"][-4]["m_color"] = [0.16, 0.45, 0.78, 1]
    if labelled:
        card["children"].append({"name": "Label", "position": [0, -size[1] / 2 + 1.1, 0],
                                 "components": text(14, WHITE, [size[0] - 0.6, 1.8], 60, [{"type": "SetTextComponent"}])})
    return card


def creator(level):
    number = 5 if level == 5 else 1
    c = {"type": f"NumberBlockCountSetupDataCreator{number}", "m_textAssetsSetting": {"m_settings": stage_paths()}, "m_masterTable": f"Master/{LEVEL_TABLE}"}
    if LEVELS[level].pair_labels:
        c["m_needsPairs"] = True
    return {"name": "SetupDataCreator", "components": [c]}


def controller_template(level):
    name = LEVELS[level].controller
    fields = {"type": name, "m_setupDataCreator": ref("SetupDataCreator", f"NumberBlockCountSetupDataCreator{5 if level == 5 else 1}")}
    root = {"name": name, "components": [], "children": [creator(level)]}
    if level == 1:
        button = {"name": "Choice", "active": False,
                  "components": [{"type": "ChoiceButtonComponent"}] + templates.face([4.0, 1.8], [0.16, 0.45, 0.78, 1], [{"type": "SetColorComponent"}]),
                  "children": [{"name": "Number", "components": text(9, WHITE, [3.8, 1.6], 8, [{"type": "SetTextComponent"}])}]
                  + templates.answer_mark(1.7, 0.6)}
        fields = templates.shown_choice_fields("Heap", "BlockCount1Blocks", "NumberBlockCountSetupDataCreator1")
        root["children"] += [heap("Heap", "Heap", [-3.6, -0.2, 0], 0.8), templates.row("Choices", [5.0, -3.0, 0], button)]
    elif level == 5:
        core = templates.picture_write_core(name)
        # The write core's sheet and buttons; the pile is this level's own.
        core["components"] = core["components"][1:]
        core["children"] = [c for c in core["children"] if c["name"] not in ("Picture", "Sentence")] + [heap("Heap", "Core/Heap", [-5.4, -0.4, 0], 0.7)]
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"), "m_blocks": ref("Core/Heap", "BlockCount1Blocks")})
        root["children"].append(core)
    else:
        given = LEVELS[level]
        # No scales: a pile keeps its card's size.
        fields = {"type": PILE_CLASS, "m_choiceButtonSource": ref("Choices/Choice", "BlockCount1Blocks"),
                  "m_drawer": ref("SetupDataCreator", "NumberBlockCountSetupDataCreator1"), "m_layoutSpacing": 5.0}
        root["children"].append(templates.row("Choices", [-0.6, -0.4, 0],
                                                    pile_button("Choices", labelled=given.pair_labels, strong=given.faces == "strong")))
    root["components"].append(fields)
    return root


def ui_heap(name, prefix, rate, active=True):
    """A pile on the canvas: copies of one block picture, rate canvas units to a block unit."""
    block = {"name": "BlockSource", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [1.75 * rate, 2.0 * rate]},
        {"type": "Image", "m_sprite": "Work/Common/BlockCount/block_even", "m_raycastTarget": False},
        {"type": "BlockCount1UIBlock", "m_image": ref(f"{prefix}/BlockSource", "Image"), "m_numberText": ref(f"{prefix}/BlockSource/Number", "Text"),
         "m_sprites": ["Work/Common/BlockCount/block_even", "Work/Common/BlockCount/block_odd"]}],
        "children": [{"name": "Number", "components": [{"type": "RectTransform", "m_sizeDelta": [rate, rate]},
                                                       {"type": "Text", "m_text": "", "m_fontSize": 12, "m_color": [1, 1, 1, 0], "m_font": templates.FONT}]}]}
    return {"name": name, "active": active, "components": [
        {"type": "RectTransform", "m_sizeDelta": [0, 0]},
        {"type": "BlockCount1UIBlocks", "m_blockSource": ref(f"{prefix}/BlockSource", "BlockCount1UIBlock"), "m_base": ref(f"{prefix}/Base"), "m_rate": rate}],
        "children": [{"name": "Base", "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]}]}, block]}


def cell_template(level):
    cell = LEVELS[level].cell
    base = templates.picture_name_cell(cell, cell, DIALOG)
    base["name"] = cell
    keep = [c for c in base["children"] if c["name"] != "Picture"]
    pile = ui_heap("Blocks", "Blocks", 22)
    pile["components"][0]["m_anchoredPosition"] = [0, 25]
    # The choice levels' cells are one class; its kind is the cell's number (the written level's is its own).
    kind = {"type": cell} if level == 5 else {"type": "NumberBlockCountResultCell", "m_kind": int(cell[-1])}
    base["components"][2] = {**kind, "m_blocks": ref("Blocks", "BlockCount1UIBlocks"), "m_nameText": ref("Name"),
                             "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}
    base["children"] = keep[:2] + [pile] + keep[2:]
    return base


def dialog_template():
    d = templates.picture_name_dialog(DIALOG)
    fields = d["components"][1]
    pictures = d["children"][1]["children"][0]
    pile = ui_heap("Blocks", "Window/Pictures/Blocks", 40, active=False)
    # A pile says its count when tapped: a faint plate over it takes the tap.
    pile["children"].append({"name": "Tap", "components": [{"type": "RectTransform", "m_sizeDelta": [300, 300]},
                                                           {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]})
    pictures["children"][0] = pile
    d["components"][1] = {"type": DIALOG, "m_workVoicePlayer": fields["m_workVoicePlayer"], "m_resultDialogComponent": fields["m_resultDialogComponent"],
                          "m_choiceButtonSource": ref("Window/Pictures/Blocks", "BlockCount1UIBlocks"), "m_nameTextSource": fields["m_nameTextSource"],
                          "m_layoutSpacing": 340}
    return d


def main():
    paths = stage_paths()
    levels = level_rows()
    check(levels, paths)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: each block-count question's choices and stage files", "m_all": levels})


    voices = {}
    for level in LEVELS.values():
        voices.update(level.title.voice_texts())
    work_rows.add_voices(voices, replace=False)

    files = []
    for level in LEVELS:
        files.append((f"Controller/{LEVELS[level].controller}", controller_template(level)))
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS],
                           [level_row(n) for n in LEVELS], ROWS_FILE, "The block-count levels: a kind per screen, a row per level.")


if __name__ == "__main__":
    main()
