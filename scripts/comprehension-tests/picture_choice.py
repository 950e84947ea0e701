"""The picture-choice core's templates (levels 1, 2 and 5 of the families that choose pictures), its cell and
dialog, and the catalogue, folder and level rows of such a family (Resources/ComprehensionTest/Rows/<family>.json:
a kind per level screen, a row per level with its title and the switches of its feedback). A family names its
creator component, its titles and its switches; everything else is the core's."""
import re
import sys
from dataclasses import dataclass
import dataclasses
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save  # noqa: E402
from comprehension_templates import FONT, INK, WHITE, answer_marks, ref, text_button, text_mesh  # noqa: E402
from comprehension_templates import Title, result_cell, result_dialog  # noqa: E402
import comprehension_templates as templates  # noqa: E402

QUESTIONS = 5
RESULT_COLUMNS = 5
# A light face behind the pictures of a captioned group; the caption strip takes the strong colour.
PLATE = [0.98, 0.96, 0.9, 1]
SENTENCE_FACE = [0.98, 0.96, 0.9, 1]
CAPTION_LIGHT = [0.99, 0.88, 0.62, 1]


def header_voice_path(number):
    return f"comprehension_test_header/{number:03d}_comprehension_test_header.ogg"


def title(text, number, word_first=False):
    """A level row's title: "{word}" in the text is the asked item, and among the voices its voice."""
    return {"text": text, "voices": (["{word}"] if word_first else []) + [header_voice_path(number)]}


# The switches of each screen's feedback, read from the level row, with the screen's defaults. A family's
# options name them as the template fields they were (m_speakTappedAlways: speak_tapped_always).
SWITCHES = {1: {"speak_tapped_always": {"type": "bool", "default": False}, "alpha_by_background": {"type": "bool", "default": False},
                "emphasise_word": {"type": "bool", "default": True}},
            2: {"mark_red": {"type": "bool", "default": True}, "shake_wrong_button": {"type": "bool", "default": False},
                "color_by_item": {"type": "bool", "default": False}, "color_at_random": {"type": "bool", "default": False}},
            5: {"color_mode": {"type": "choice", "choices": ["random", "item", "none"], "default": "random"},
                "mark_red": {"type": "bool", "default": False}, "tween_every_picture": {"type": "bool", "default": True},
                "alpha_by_background": {"type": "bool", "default": False}}}
# level: (its kind's name after the family's id, what the screen asks)
SCREENS = {1: ("named_group", "a row of picture groups; tap the one of the item the title names"),
           2: ("group_sentence", "one picture group over sentences; tap its sentence"),
           5: ("captioned_group", "captioned picture groups; tap the one whose caption is its own")}


def switch_name(field):
    return re.sub(r"(?<!^)([A-Z])", r"_\1", field[len("m_"):]).lower()


def switches(level, options):
    """A level's options as its row's params; an option the screen does not have fails."""
    out = {switch_name(field): value for field, value in (options or {}).items()}
    unknown = sorted(set(out) - set(SWITCHES[level]))
    if unknown:
        raise SystemExit(f"picture_choice: level {level}: no switch {unknown[0]}")
    return out


def creator_node(creator_type, tables):
    return {"name": "SetupDataCreator", "components": [dict({"type": creator_type}, **tables)]}


def group_button(path, size, picture_scale, spacing, caption=False, caption_ink=False):
    """A choice of up to four pictures in two columns on a plate (its alpha part hides it behind a picture
    with its own background); with a caption strip under them."""
    w, h = size
    pictures_y = 0.75 if caption else 0
    plate = [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 8}]
    if caption:
        plate[0]["m_color"] = PLATE
    else:
        plate.append({"type": "SetColorComponent"})
    plate.append({"type": "SetAlphaComponent"})
    children = [
        {"name": "Plate", "components": plate},
        {"name": "Pictures", "position": [0, pictures_y, 0], "children": [
            {"name": "Picture", "active": False, "scale": [picture_scale, picture_scale, 1],
             "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}]},
    ]
    if caption:
        children.append({"name": "Caption", "position": [0, -h / 2 + 0.95, 0], "components": [
            # Deep as made, under a white label, for strong paints; light under a dark one for the items' own colours.
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w - 0.3, 1.6],
             "m_color": CAPTION_LIGHT if caption_ink else [0.13, 0.4, 0.7, 1], "m_sortingOrder": 11},
            {"type": "SetColorComponent"}],
            "children": [{"name": "Text", "components": [text_mesh(4.2, [w - 0.5, 1.5], 12, INK if caption_ink else WHITE), {"type": "SetTextComponent"},
                                                         {"type": "CharTweenerJump"}]}]})
    components = [{"type": "MultipleSpriteChoiceButton", "m_spriteRendererSource": ref(f"{path}/Pictures/Picture", "SpriteRenderer"), "m_column": 2,
                   "m_layoutSpacing": spacing},
                  {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"},
                  # A row laid by the template's width measures the plate, its first renderer.
                  {"type": "GetSizeComponent"}]
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": components, "children": children + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


def controller_template(name, level, creator, options=None, single=False, sentence=False):
    """The question template of a level (1, 2 or 5) on the core; its root carries the family's level name.
    options: the core's switches for the family's feedback (its row's, some shape the template too); single: one picture a choice, drawn larger;
    sentence: level 1 shows the asked item's sentence, underlined, above the row."""
    core = f"PictureChoiceController{level}"
    fields = {"type": core, "m_setupDataCreator": ref("SetupDataCreator", creator["components"][0]["type"])}
    children = [creator]
    if level == 1:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "MultipleSpriteChoiceButton"), "m_layoutSpacing": 5.4})
        choices_y = -0.5
        if sentence:
            fields.update({"m_sentenceText": ref("Sentence", "TextMesh"), "m_underlineSpriteRenderer": ref("Underline", "SentenceUnderlineSpriteRenderer")})
            children += [{"name": "Sentence", "position": [-0.75, 2.6, 0], "components": [text_mesh(6.5, [18, 1.6], 6)]},
                         {"name": "Underline", "position": [-0.75, 2.05, 0],
                          "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/white", "m_drawMode": "Sliced", "m_size": [4, 0.35], "m_sortingOrder": 4},
                                         {"type": "SentenceUnderlineSpriteRenderer"}]}]
            choices_y = -1.6
        children.append({"name": "Choices", "position": [-0.75, choices_y, 0], "children": [group_button("Choices/Choice", [4.9, 4.9], 3.3 if single else 1.65, 2.2)]})
    elif level == 2:
        group = group_button("Group", [6.4, 6.4], 4.2 if single else 2.2, 2.9)
        group.update({"active": True, "position": [-5.2, -0.3, 0]})
        # The group is shown, not tapped.
        group["components"] = [c for c in group["components"] if c["type"] in ("MultipleSpriteChoiceButton",)]
        group["components"][0]["m_spriteRendererSource"] = ref("Group/Pictures/Picture", "SpriteRenderer")
        group["children"] = group["children"][:2]
        fields.update({"m_choiceButton": ref("Group", "MultipleSpriteChoiceButton"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        # Buttons painted in the items' colours keep the colour on their face.
        face = None if (options or {}).get("m_colorByItem") or (options or {}).get("m_colorAtRandom") else SENTENCE_FACE
        children += [group, {"name": "Choices", "position": [3.6, -3.4, 0], "children": [text_button([7.4, 1.9], 5.5, face=face)]}]
    else:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "MultipleSpriteChoiceButton")})
        children.append({"name": "Choices", "position": [-0.75, -0.6, 0], "children": [group_button("Choices/Choice", [5.0, 6.4], 2.9 if single else 1.5, 2.0, caption=True,
                                                                                                         caption_ink=(options or {}).get("m_colorMode") == "item")]})
    return {"name": name, "components": [fields], "children": children}


def cell_template(name, creator, shown_group, shown_name, dialog, single=False):
    """A result cell of the core: up to four pictures of one group (or one larger) and one name under them."""
    side = 170 if single else 84
    cell = {"type": "PictureChoiceResultCell", "m_setupDataCreator": ref("SetupDataCreator", creator["components"][0]["type"]),
            "m_nameText": ref("Name", "Text"), "m_spriteImageSource": ref("Pictures/Picture", "Image"),
            "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog}", "m_shownGroup": shown_group, "m_shownName": shown_name}
    children = [
        creator,
        {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 30], "m_sizeDelta": [176, 176]},
                                            {"type": "GridLayoutGroup", "m_cellSize": [side, side], "m_spacing": [6, 6], "m_constraint": "FixedColumnCount",
                                             "m_constraintCount": 2, "m_childAlignment": "MiddleCenter"}],
         "children": [{"name": "Picture", "active": False, "components": [
             {"type": "RectTransform", "m_sizeDelta": [side, side]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
             {"type": "SetSpriteComponent"}]}]},
        {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -100], "m_sizeDelta": [228, 80]},
                                        {"type": "Text", "m_fontSize": 30, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                         "m_font": FONT, "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 16,
                                         "m_fontSizeMax": 30}]},
    ]
    return result_cell(name, cell, children)


def dialog_template(name, single=False):
    dialog = {"type": "PictureChoiceResultDialog", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref("", "ResultDialogComponent"),
              "m_choiceButtonSource": ref("Window/Groups/Group", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"),
              "m_layoutSpacing": 410, "m_pictureSpacing": 160}
    return result_dialog(name, dialog, [
        {"name": "Groups", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 80], "m_sizeDelta": [0, 0]}], "children": [
            {"name": "Group", "active": False, "components": [
                {"type": "RectTransform", "m_sizeDelta": [360, 360]},
                {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.96, 0.94, 0.9, 1], "m_raycastTarget": True},
                {"type": "ButtonEvent"}],
             "children": [{"name": "Picture", "active": False, "components": [
                 {"type": "RectTransform", "m_sizeDelta": [300, 300] if single else [150, 150]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                 {"type": "SetSpriteComponent"}]}]}]},
        {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -170], "m_sizeDelta": [0, 0]}], "children": [
            {"name": "Name", "active": False, "components": [
                {"type": "RectTransform", "m_sizeDelta": [390, 110]},
                {"type": "Text", "m_fontSize": 44, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT,
                 "m_enableAutoSizing": True, "m_fontSizeMin": 20, "m_fontSizeMax": 44},
                {"type": "CharTweenerJump"}]}]}])


def catalogue_row(family, level, template, cell, work_type="chie"):
    return templates.catalogue_row(f"{family}_{level}", family, work_type, template, cell, QUESTIONS, f"レベル {level}", columns=RESULT_COLUMNS)


def folder_row(family, name, levels, work_type="chie"):
    # The thumbnail's colour and mark are told by the type word in its name.
    return templates.folder_row(family, name, [f"{family}_{n}" for n in levels], work_type, thumbnail=f"{work_type}_{family}_test.png")


# The result cells of levels 1, 2 and 5: which group they show and whose name.
CELLS = {1: ("tapped", "right"), 2: ("right", "tapped"), 5: ("tapped", "tappedCaption")}


@dataclass(frozen=True)
class Family:
    """A family on the core: its names, level table and rows, folder, titles (level 1's with two choices and with
    more, level 2's, level 5's), creators (level -> its creator node) and the switches of its levels. sentence:
    level 1 shows the asked item's sentence, and its title names nothing."""
    family: str
    prefix: str
    script: str
    level_table: Path
    level_source: str
    level_rows: list
    folder_name: str
    one_two: Title
    one_many: Title
    two: Title
    five: Title
    creators: dict
    options: dict = dataclasses.field(default_factory=dict)
    single: bool = False
    sentence: bool = False

    @property
    def titles(self):
        return [self.one_two, self.one_many, self.two, self.five]


def titles(level, family):
    """A level row's title: level 1's two cases (two choices, more) name the item unless it shows a sentence."""
    if level == 1:
        word_first = not family.sentence
        return {"two": title(family.one_two.shown, family.one_two.voice, word_first=word_first),
                "many": title(family.one_many.shown, family.one_many.voice, word_first=word_first)}
    shown = family.two if level == 2 else family.five
    return title(shown.shown, shown.voice)


def level_kind(family, prefix, level):
    name, says = SCREENS[level]
    return {"kind": f"{family}_{name}", "comment": says, "template": f"ComprehensionTest/Controller/{prefix}Controller{level}",
            "cellClass": "PictureChoiceResultCell", "cellTemplate": f"ComprehensionTest/ResultCell/{prefix}ResultCell{level}",
            "dialogClass": "PictureChoiceResultDialog", "params": SWITCHES[level],
            # "{word}": the right item's name; level 1 has one title for two choices, one for more.
            "title": {"values": ["word"], **({"cases": ["two", "many"]} if level == 1 else {})}}


def level_row(f, level):
    family, prefix = f.family, f.prefix
    row = {"id": f"{family}_{level}", "name": f"{prefix}Controller{level}", "cell": f"{prefix}ResultCell{level}", "questions": QUESTIONS,
           "kind": f"{family}_{SCREENS[level][0]}"}
    params = switches(level, f.options.get(level))
    if params:
        row["params"] = params
    row["title"] = titles(level, f)
    return row


def write_family(f):
    """A family on the core (a Family): its level table, catalogue and folder rows, title voices (pinned to their
    numbers, said as the titles give) and the templates of its levels, cells and dialog."""
    family, prefix, creators, single = f.family, f.prefix, f.creators, f.single
    level_rows = f.level_rows
    levels = [row["a"].rsplit("_", 1)[1] for row in level_rows]
    numbers = [int(n) for n in levels]
    head = f"// Written by scripts/comprehension-tests/{f.script}; edit the script, not this file.\n"
    save(f.level_table, {"source": f.level_source, "m_all": level_rows})
    rows = [catalogue_row(family, n, f"{prefix}Controller{n}", f"{prefix}ResultCell{n}") for n in numbers]
    work_rows.add_voices({header_voice_path(t.voice)[:-len(".ogg")]: t.said for t in f.titles}, replace=False)
    dialog = f"{prefix}ResultDialog1"
    files = []
    for level in numbers:
        files.append((f"Controller/{prefix}Controller{level}",
                      controller_template(f"{prefix}Controller{level}", level, creators[level], f.options.get(level), single=single,
                                          sentence=f.sentence)))
        files.append((f"ResultCell/{prefix}ResultCell{level}", cell_template(f"{prefix}ResultCell{level}", creators[level], *CELLS[level], dialog,
                                                                              single=single)))
    files.append((f"ResultDialog/{dialog}", dialog_template(dialog, single=single)))
    templates.write_family(head, rows, [folder_row(family, f.folder_name, numbers)], files, [level_kind(family, prefix, n) for n in numbers],
                           [level_row(f, n) for n in numbers], f"{family}.json", f"The {family} levels: a kind per screen, a row per level.")
