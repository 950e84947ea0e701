"""The one-word sentence tests (a sound word, a subject, a verb asked of a sentence under a picture): the
templates, level rows and their kinds (Resources/ComprehensionTest/Rows/<family id>.json: a kind per screen, a
row per level with its title), catalogue and folder rows their families share. No generator of its own: each
family's module calls write_family with its Family record and table rows."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, ref, save, spoken, write_template  # noqa: E402
from comprehension_templates import FONT, INK, answer_marks, text_button, text_mesh, pictures_write_core  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import test_titles  # noqa: E402
from sentence_templates import BLANK_CONTROLLER, CARDS_CONTROLLER, COLUMN_CONTROLLER, WRITE_CONTROLLER, cards_params, column_params, write_fields  # noqa: E402
from test_titles import Title  # noqa: E402,F401  (the families name their titles with it)
import word_dialog  # noqa: E402
import comprehension_templates as templates  # noqa: E402

CATALOGUE = MASTER / "comprehension_test.json"
FOLDERS = MASTER / "comprehension_test_folder.json"
TEMPLATES = ROOT / "Resources/ComprehensionTest"
QUESTIONS = 5
LEVELS = (1, 2, 4, 5)
SMALL = set("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ")


@dataclass(frozen=True)
class Screen:
    """A level's screen: its kind, after the family id, and what it asks."""
    kind: str
    asks: str


KINDS = {1: Screen("word_of_the_frame", "the sentence with its word framed; tap the word"),
         2: Screen("true_sentence", "the picture and a column of sentences; tap the right one"),
         4: Screen("true_card", "cards of a picture and a sentence; tap the card whose sentence is right"),
         5: Screen("write_word", "the sentence with one character of its word hidden; write it (the shared write core's title)")}


@dataclass(frozen=True)
class Family:
    """A one-word sentence test over the sentence work's table of its source. titles: level -> its Title,
    for the levels that show one; choices: level -> cards a question offers."""
    id: str
    prefix: str
    what: str
    source: str
    labels: list
    choices: dict
    titles: dict
    folder: str

    @property
    def script(self):
        return f"{self.id.replace('_', '-')}.py"

    @property
    def patterns(self):
        return MASTER / f"work_sentence_{self.source}_1_pattern.json"

    @property
    def levels(self):
        return MASTER / f"comprehension_test_{self.id}_level.json"


def said(text):
    """A title as its voice says it: the frame mark □ is read しかく."""
    return spoken(text).replace("□ ", "しかく").replace("□", "しかく")


def hide_positions(word, wrong):
    """The characters the written level may hide: both words have one, neither is small, they differ."""
    return [i for i, c in enumerate(word) if c not in SMALL and i < len(wrong) and wrong[i] not in SMALL and wrong[i] != c]


# --- templates -------------------------------------------------------------------------------------------

def creator(family):
    return {"name": "SetupDataCreator", "components": [
        {"type": "SentenceWordSetupDataCreator", "m_source": family.source, "m_masterTable": f"Master/{family.levels.stem}",
         "m_patternMasterTable": f"Master/{family.patterns.stem}"}]}


def picture(position, scale, backing):
    """The question's picture; with a backing plate (its alpha part) where the level hides it for a picture
    with its own background."""
    children = []
    if backing:
        children.append({"name": "Backing", "components": [
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.15, 1.15], "m_color": [0.96, 0.94, 0.9, 1],
             "m_sortingOrder": 4}, {"type": "SetAlphaComponent"}]})
    return {"name": "Picture", "position": position, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}], "children": children}


def label(name, size):
    return {"name": name, "components": [text_mesh(size, [6.0, 1.6], 12), {"type": "TweenScaleOneShot0To1"},
                                         {"type": "TweenSpriteCorrect"}]}


def card_button(size):
    """A card: a plate (its colour and alpha part), the row's picture and its two-line sentence."""
    w, h = size
    # The plate is the card's own picture: its size spaces the row, its alpha part hides it.
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 8},
                           {"type": "SetAlphaComponent"}, {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"},
                           {"type": "GetSizeComponent"}],
            "children": [
                {"name": "Picture", "position": [0, 0.9, 0], "scale": [2.9, 2.9, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}]},
                {"name": "Text", "position": [0, -h / 2 + 1.05, 0],
                 "components": [text_mesh(4.0, [w - 0.2, 1.9], 12), {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}, {"type": "SetColorComponent"}]},
            ] + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


WRITE_LEVEL = 5
SHARED_SCREENS = {1: BLANK_CONTROLLER, 2: COLUMN_CONTROLLER, 4: CARDS_CONTROLLER, WRITE_LEVEL: WRITE_CONTROLLER}
SHARED_PARAMS = {2: column_params(), 4: cards_params()}


def controller_template(family, level):
    prefix = family.prefix
    name = f"{prefix}Controller{level}"
    # The template root keeps the level's name; every family's levels run on the shared screens.
    drawer = ref("SetupDataCreator", "SentenceWordSetupDataCreator")
    # Level 1's blank, level 2's column, level 4's cards and level 5's writing are the sentence tests' screens,
    # drawn by the same drawer.
    if level == WRITE_LEVEL:
        fields = write_fields(drawer)
    else:
        fields = {"type": SHARED_SCREENS[level], "m_drawer": drawer}
    children = [creator(family)]
    if level == 1:
        labels = family.labels
        # Every label is a part of the sentence, and the row aligns them all.
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_wordTexts": [ref(f"Sentence/{n}", "TextMesh") for n in labels],
                       "m_alignTexts": [ref(f"Sentence/{n}", "TextMesh") for n in labels],
                       "m_squareSpriteRenderer": ref("Sentence/Frame", "SentenceSquareSpriteRenderer"),
                       "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_alignTextLayoutSpacing": 0.375})
        children += [picture([0, 1.5, 0], 3.0, True),
                     {"name": "Sentence", "position": [0, -1.55, 0], "children": [label(n, 6.5) for n in labels] + [
                         {"name": "Frame", "components": [{"type": "SentenceSquareSpriteRenderer", "m_spriteRenderer": ref("Sentence/Frame/Plate", "SpriteRenderer"),
                                                           "m_sizeOffset": 0.375}],
                          "children": [{"name": "Plate", "components": [
                              {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.4, 1.5],
                               "m_color": [0.86, 0.97, 1, 1], "m_sortingOrder": 2}, {"type": "TweenFadeOutOneShot"}]}]}]},
                     {"name": "Choices", "position": [0, -3.75, 0], "children": [text_button([4.4, 1.5], 6.5)]}]
    elif level == 2:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        children += [picture([-5.2, -0.3, 0], 3.6, False),
                     {"name": "Choices", "position": [3.0, -0.6, 0], "children": [text_button([10.4, 1.6], 5.6, face=[0.97, 0.96, 0.92, 1])]}]
    elif level == 4:
        fields["m_choiceButtonSource"] = ref("Choices/Choice", "ChoiceButtonComponent")
        children.append({"name": "Choices", "position": [-0.9, -0.7, 0], "children": [card_button([4.9, 6.4])]})
    else:
        core = pictures_write_core()
        # One picture: the core's picture row becomes a single renderer.
        core["children"][0] = {"name": "Picture", "position": [-5.4, 1.2, 0], "scale": [3.0, 3.0, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}]}
        core["children"][1]["position"] = [-5.4, -2.9, 0]
        children.append(core)
    return {"name": name, "components": [fields], "children": children}


def cell_template(family, number):
    prefix = family.prefix
    name = f"{prefix}ResultCell{number}"
    cell = {"type": f"SentenceWordResultCell{number}", "m_nameText": ref("Name"), "m_spriteImage": ref("Picture", "Image"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{prefix}ResultDialog1"}
    return templates.result_cell(name, cell, [
        {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 40], "m_sizeDelta": [150, 150]},
                                            {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}, {"type": "SetSpriteComponent"}]},
        {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -90], "m_sizeDelta": [220, 100]},
                                         {"type": "Text", "m_fontSize": 26, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT,
                                          "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 14, "m_fontSizeMax": 26}]}])


def dialog_template(family):
    """The word tests' picture dialog, its labels sized for a two-line sentence."""
    d = word_dialog.template(f"{family.prefix}ResultDialog1", 370, "SentenceWordResultDialog1")
    window = next(c for c in d["children"] if c["name"] == "Window")
    for group in window["children"]:
        for node in group.get("children", []):
            for component in node["components"]:
                if group["name"] == "Pictures" and component["type"] == "RectTransform":
                    component["m_sizeDelta"] = [320, 320]
                if group["name"] == "Names" and component["type"] == "RectTransform":
                    component["m_sizeDelta"] = [360, 130]
                if group["name"] == "Names" and component["type"] == "Text":
                    component.update({"m_fontSize": 36, "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 20, "m_fontSizeMax": 36})
    return d


# --- rows ------------------------------------------------------------------------------------------------

def level_id(family, level):
    return f"{family.id}_{level}"


def cell_number(level):
    return 1 if level in (1, 2) else level


def catalogue_row(family, level, shown):
    template = f"{family.prefix}Controller{level}"
    cell = f"{family.prefix}ResultCell{cell_number(level)}"
    return templates.catalogue_row(level_id(family, level), family.id, "moji", template, cell, QUESTIONS, f"レベル {shown}")


def level_kind(family, level):
    screen = KINDS[level]
    cell = f"{family.prefix}ResultCell{cell_number(level)}"
    return {"kind": f"{family.id}_{screen.kind}", "comment": screen.asks, "template": f"ComprehensionTest/Controller/{family.prefix}Controller{level}",
            "cellClass": f"SentenceWordResultCell{cell_number(level)}", "cellTemplate": f"ComprehensionTest/ResultCell/{cell}",
            "dialogClass": "SentenceWordResultDialog1", **({"params": SHARED_PARAMS[level]} if level in SHARED_PARAMS else {})}


def level_row(family, level):
    row = {"id": level_id(family, level), "name": f"{family.prefix}Controller{level}", "cell": f"{family.prefix}ResultCell{cell_number(level)}",
           "questions": QUESTIONS, "kind": f"{family.id}_{KINDS[level].kind}"}
    if level == 4:
        row["params"] = {"tween_picture": False}
    if level == 2:
        row["params"] = {"from_bottom": False}
    if level in family.titles:
        row["title"] = family.titles[level].row()
    return row


def folder_row(family):
    return templates.folder_row(family.id, family.folder, [level_id(family, n) for n in LEVELS], "moji")


def check(family, rows, levels):
    """The generator's side of the load check: every level's rows qualify for every level."""
    ids = {r["id"] for r in rows}
    for row in rows:
        where = f"{family.patterns.name} row {row['id']}"
        if not row["wrongs"] or row["word"] in row["wrongs"]:
            raise SystemExit(f"{where}: no wrong word, or the word among them")
        for wrong in row["write_wrongs"]:
            if not hide_positions(row["word"], wrong):
                raise SystemExit(f"{where}: no character of {row['word']} can be written against {wrong}")
    for level in levels:
        if any(int(i) not in ids for i in level["c"]):
            raise SystemExit(f"{family.levels.name} row {level['a']}: a pattern id without a row")
        # No question repeats a picture within a test, cards included.
        if len(level["c"]) < QUESTIONS * (level["b"] if level["a"].endswith("_4") else 1):
            raise SystemExit(f"{family.levels.name} row {level['a']}: too few pattern ids for {QUESTIONS} questions")


def write_family(family, rows):
    """family: its Family record; rows: [{"id", "word", "wrongs", "write_wrongs"}] read from the family's table."""
    head = f"// Written by scripts/comprehension-tests/{family.script}; edit the script, not this file.\n"
    ids = [str(r["id"]) for r in rows]
    levels = [{"a": level_id(family, n), "b": family.choices[n], "c": ids} for n in LEVELS]
    check(family, rows, levels)
    save(family.levels, {"source": f"written for this project: the pattern ids and choice counts of the {family.what} sentence test's levels",
                            "m_all": levels})

    catalogue = load(CATALOGUE)
    shipped = [catalogue_row(family, n, k + 1) for k, n in enumerate(LEVELS)]
    work_rows.replace_rows(catalogue, "a", shipped, {r["a"] for r in shipped})
    save(CATALOGUE, catalogue)
    folders = load(FOLDERS)
    work_rows.replace_rows(folders, "a", [folder_row(family)], {family.id})
    save(FOLDERS, folders)

    voices = {}
    for title in family.titles.values():
        voices[test_titles.header_voice_path(title.voice)[:-len(".ogg")]] = said(title.text)
    work_rows.add_voices(voices, replace=False)

    prefix = family.prefix
    for level in LEVELS:
        write_template(TEMPLATES / f"Controller/{prefix}Controller{level}.template.json", head, controller_template(family, level))
    for number in (1, 4, 5):
        write_template(TEMPLATES / f"ResultCell/{prefix}ResultCell{number}.template.json", head, cell_template(family, number))
    write_template(TEMPLATES / f"ResultDialog/{prefix}ResultDialog1.template.json", head, dialog_template(family))
    # After the templates: a kind's class is read off its template's root.
    work_rows.write_kind_rows(f"{family.id}.json", f"Written by scripts/comprehension-tests/{family.script}; edit the script, not this file.\n"
                              f"The {family.what} sentence test's levels: a kind per screen, a row per level.",
                              [level_kind(family, n) for n in LEVELS], [level_row(family, n) for n in LEVELS], folder=work_rows.LEVEL_ROWS)
