"""Template pieces the test families' generators share: catalogue and folder rows, labels and texts, choice
buttons with their answer marks, the handwriting cores, result cells' frames and the result dialogs' shells,
and the family writer."""

import functools
import re
from dataclasses import dataclass, replace

import paint_canvas
import work_rows
from work_rows import ref

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
FONT = "NotoSansCJK-Bold"


def work_type(category):
    """A row's work type follows its category colour ("moji", "kazu", "chie"): the folder screen files a folder
    under its type's tab and the result cells paint their plates in its colour, so the two can never disagree."""
    return work_rows.WORK_TYPES[category.upper()]


# The work category whose works a level's result screen recommends: the family's folder when it is one, else
# the one that teaches what the family asks, else the type's broadest.
RECOMMENDED = {"kanji_fill": "kanji", "kanji_similar": "kanji", "number_clock": "clock", "number_money_coin_amount": "money",
               "number_money_coin_name": "money", "color_select": "color"}
BROADEST = {"moji": "hiragana", "kazu": "number", "chie": "shape"}


@functools.cache
def work_category_ids():
    return frozenset(row["a"] for row in work_rows.load(work_rows.MASTER / "work_category.json")["m_all"])


def recommended_category(folder, category):
    ids = work_category_ids()
    chosen = folder if folder in ids else RECOMMENDED.get(folder, BROADEST[category])
    assert chosen in ids, f"{folder}: no work category {chosen}"
    return chosen


def catalogue_row(level_id, folder, category, template, cell, questions, name, columns=5, title=""):
    """A level's catalogue row on its question and result-cell templates; `folder` is the family's folder id,
    `category` "moji", "kazu" or "chie"; `name` is the level's label in its folder."""
    return {"a": level_id, "b": title, "c": work_type(category), "d": questions, "e": recommended_category(folder, category), "f": category, "g": template, "h": cell, "i": columns, "k": True,
            "l": True, "a1": f"ComprehensionTest/Controller/{template}", "a3": list(range(1, questions + 1)), "a4": f"ComprehensionTest/ResultCell/{cell}",
            "a10": name, "a6": name}


def folder_voice(name):
    """The voice that says a folder's name, numbered by its words (its voice-table name, without the folder)."""
    return work_rows.header_voice(work_rows.plain(name), folder="comprehension_test_folder", ext="").split("/", 1)[1]


def folder_row(folder, name, level_ids, category, thumbnail=None, voice=None, level=1):
    """A family's folder with its thumbnail and the voice that says its name."""
    thumbnail = thumbnail or f"{folder}_test.png"
    voice = voice or folder_voice(name)
    return {"a": folder, "b": name, "c": work_type(category), "d": thumbnail, "e": level, "f": list(level_ids), "g": category, "h": voice,
            "i": True, "a1": True, "a2": f"work_thumbnail/{thumbnail}", "a3": name.replace("\n", "  "),
            "a4": f"comprehension_test_folder/{voice}.ogg", "a5": True}


def text_mesh(size, rect, sorting, color=None, **extra):
    return {"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": size, "m_color": color or INK, "m_horizontalAlignment": "Center",
            "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": rect, "m_sortingOrder": sorting, **extra}


ANSWER_ICONS = {"m_correctSprite": "ComprehensionTest/AnswerResult/correct",
                "m_partiallyCorrectSprite": "ComprehensionTest/AnswerResult/partially_correct",
                "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}


def answer_marks(x, y, sorting):
    return [
        {"name": "Mark", "position": [x, y, 0], "scale": [0.55, 0.55, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": sorting},
                        {"type": "ComprehensionTestAnswerResultIcon", "m_setting": dict(ANSWER_ICONS)}]},
        {"name": "Checkmark", "active": False, "position": [x, y, 0], "scale": [0.45, 0.45, 1],
         "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": sorting + 1},
                        {"type": "TweenCheckmark"}]},
    ]


def text_button(size, font_size, face=None, text_color=None):
    """A choice with one text: a particle, a sentence or one character."""
    w, h = size
    face_components = [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 10,
                        **({"m_color": face} if face else {})}]
    text_components = [text_mesh(font_size, [w - 0.3, h - 0.2], 12, text_color), {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}]
    if face:
        # A sentence button keeps its face; its text turns red.
        text_components.append({"type": "SetColorComponent"})
    else:
        face_components.append({"type": "SetColorComponent"})
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}] + face_components +
                          [{"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
            "children": [{"name": "Text", "components": text_components}] + answer_marks(w / 2 - 0.2, h / 2 - 0.2, 14)}


def pictures_write_core():
    canvas = "Core/Canvas"
    return {"name": "Core",
            "components": [{"type": "WriteFillControllerCore1", **paint_canvas.core_fields(canvas, "Core/")}],
            "children": [
                pictures([-5.4, 1.2, 0], 2.4),
                {"name": "Sentence", "position": [-5.4, -2.9, 0],
                 "components": [text_mesh(6, [7.0, 2.6], 12), {"type": "CharTweenScale"}, {"type": "CharTweenSpriteCorrect"}, {"type": "WriteSentenceText"}]},
                paint_canvas.paint_node(canvas, [1.2, -0.3, 0], 1.25, 6.4),
            ] + paint_canvas.sheet_buttons(canvas, 6.3) + answer_marks(4.2, 2.6, 14)}


def dialog_shell(name, components, window_size, window_children, close_at, close_size=100, close_font=64):
    """A result dialog's shell: its components, the fade behind it and the window with its rows and the close
    button at its corner."""
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    return {"name": name, "components": components,
            "children": [
                {"name": "Fade", "components": [dict(full), {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                                                {"type": "DialogFade"}]},
                {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": list(window_size)},
                                                  {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
                 "children": window_children + [
                     {"name": "CloseButton", "components": [
                         {"type": "RectTransform", "m_anchoredPosition": list(close_at), "m_sizeDelta": [close_size, close_size]},
                         {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.386, 0.452, 0.585, 1], "m_raycastTarget": True},
                         {"type": "ButtonEvent"}, {"type": "CloseButton"}],
                      "children": [{"name": "Label", "components": [
                          dict(full), {"type": "Text", "m_text": "×", "m_fontSize": close_font, "m_color": list(WHITE), "m_horizontalAlignment": 1,
                                       "m_verticalAlignment": 1, "m_font": FONT}]}]}]}]}


def dialog_frame(name, fields, content):
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    return dialog_shell(name, [
        full, dict(fields, type=name, m_workVoicePlayer=ref("", "WorkVoicePlayerComponent"), m_resultDialogComponent=ref("")),
        {"type": "WorkVoicePlayerComponent"},
        {"type": "ResultDialogComponent", "m_dialogAnimation": ref(""), "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
        {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
        (1200, 680), content, (550, 290))


def pictures(position, scale):
    # The row's pictures are laid in a row around Pictures.
    return {"name": "Pictures", "position": position, "children": [
        {"name": "Picture", "active": False, "scale": [scale, scale, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}]}


def cell_plate(x, y=115, size=56, font=32):
    """A result cell's question number on its round plate."""
    return {"name": "Plate", "components": [{"type": "RectTransform", "m_anchoredPosition": [x, y], "m_sizeDelta": [size, size]},
                                            {"type": "Image", "m_sprite": "UI/Common/circle", "m_raycastTarget": False},
                                            {"type": "TaskNumberText", "m_base": ref("Plate", "Image"), "m_text": ref("Plate/Number")}],
            "children": [{"name": "Number", "components": [{"type": "RectTransform", "m_sizeDelta": [size, size]},
                                                           {"type": "Text", "m_fontSize": font, "m_color": WHITE, "m_horizontalAlignment": 1,
                                                            "m_verticalAlignment": 1, "m_font": FONT}]}]}


def cell_mark(x, y=110, size=70):
    """A result cell's answer mark."""
    return {"name": "Mark", "components": [{"type": "RectTransform", "m_anchoredPosition": [x, y], "m_sizeDelta": [size, size]},
                                           {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                           {"type": "ComprehensionTestAnswerResultIcon", "m_setting": dict(ANSWER_ICONS)}]}


def picture_name_cell(name, cell_type, dialog):
    """A result cell of one picture over its name, tapped anywhere to open `dialog`."""
    return {"name": name, "components": [
        {"type": "RectTransform", "m_sizeDelta": [230, 300]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
        {"type": cell_type, "m_spriteImage": ref("Picture", "Image"), "m_nameText": ref("Name"), "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog}"}],
        "children": [
            {"name": "Button", "components": [{"type": "RectTransform", "m_sizeDelta": [230, 300]},
                                               {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": True}, {"type": "ButtonEvent"}]},
            cell_plate(-80),
            {"name": "Picture", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 25], "m_sizeDelta": [170, 170]},
                                                {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}, {"type": "SetSpriteComponent"}]},
            {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -100], "m_sizeDelta": [220, 56]},
                                             {"type": "Text", "m_fontSize": 40, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                              "m_font": FONT, "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 20,
                                              "m_fontSizeMax": 40}]},
            cell_mark(75)]}


CATALOGUE = work_rows.MASTER / "comprehension_test.json"
FOLDERS = work_rows.MASTER / "comprehension_test_folder.json"
TEMPLATES = work_rows.ROOT / "Resources/ComprehensionTest"
_LEVEL_NUMBER = re.compile(r"(.+)_\d+")


def family_ids(table, ids):
    """The given ids and every id in the table of the same family (a level id is its family and a number), so that a
    level a generator no longer writes leaves the table with it."""
    families = {m.group(1) for m in map(_LEVEL_NUMBER.fullmatch, ids) if m}
    return set(ids) | {r["a"] for r in table["m_all"] if (m := _LEVEL_NUMBER.fullmatch(r["a"])) and m.group(1) in families}


def write_family(head, levels, folders=(), templates=(), kinds=(), rows=(), rows_file=None, about="", rows_head=None):
    """A test family's files: its catalogue rows (in place of the family's rows there), its folder rows (in place of
    theirs), its templates ((path under Resources/ComprehensionTest without ".template.json", body)), then its
    kinds and level rows in Resources/ComprehensionTest/Rows/<rows_file> (a kind's class is read off its
    template's root, so the templates are written first). `head` is the templates' // line (a template given as
    (path, body, head) has its own), `about` the line that says what the rows file holds under `rows_head` (the
    templates' head without its //)."""
    catalogue = work_rows.load(CATALOGUE)
    work_rows.replace_rows(catalogue, "a", list(levels), family_ids(catalogue, [r["a"] for r in levels]))
    work_rows.save(CATALOGUE, catalogue)
    if folders:
        table = work_rows.load(FOLDERS)
        work_rows.replace_rows(table, "a", list(folders), {r["a"] for r in folders})
        work_rows.save(FOLDERS, table)
    for path, body, *own_head in templates:
        work_rows.write_template(TEMPLATES / f"{path}.template.json", own_head[0] if own_head else head, body)
    if rows_file:
        work_rows.write_kind_rows(rows_file, (rows_head or head[3:]) + about, list(kinds), list(rows), folder=work_rows.LEVEL_ROWS)


def picture(x, y, scale):
    # The catalogue's pictures are drawn at half their template scale (SetSpriteAndScale2).
    return {"name": "Picture", "position": [x, y, 0], "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}, {"type": "TweenSpriteCorrect"}]}


def picture_button(jump, scale_chars):
    """A plate with a picture and its caption below; the plate takes the picture's colour."""
    text_components = [text_mesh(6, [5.6, 1.1], 12), {"type": "SetTextComponent"}]
    if scale_chars:
        text_components.append({"type": "CharTweenScale"})
    if jump:
        text_components.append({"type": "CharTweenerJump"})
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [5.8, 6.6]}, {"type": "ButtonEvent"},
                           {"type": "TweenSpriteCorrect"}],
            "children": [
                {"name": "Plate", "components": [
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [5.8, 6.6], "m_sortingOrder": 8},
                    {"type": "SetColorComponent"}, {"type": "SetAlphaComponent"}]},
                {"name": "Picture", "position": [0, 0.75, 0], "scale": [3.6, 3.6, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}]},
                {"name": "Caption", "position": [0, -2.55, 0], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [5.4, 1.2],
                     "m_color": [1, 1, 1, 0.92], "m_sortingOrder": 11}],
                 "children": [{"name": "Text", "components": text_components}]},
            ] + answer_marks(2.35, 2.75, 14)}


def picture_write_core(core):
    """One picture with its name, the aqua ○ in its gap, and the sheet to write on with its three buttons."""
    canvas = "Core/Canvas"
    return {"name": "Core",
            "components": [{"type": core, "m_coreController": ref("Core", "WriteFillControllerCore1"), "m_spriteRenderer": ref("Core/Picture", "SpriteRenderer"),
                            "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")},
                           {"type": "WriteFillControllerCore1", **paint_canvas.core_fields(canvas, "Core/")}],
            "children": [
                dict(picture(-5.6, 1.0, 3.6), components=[{"type": "SpriteRenderer", "m_sortingOrder": 5}]),
                {"name": "Sentence", "position": [-5.6, -2.9, 0],
                 "components": [text_mesh(8, [6.0, 1.4], 12), {"type": "CharTweenScale"}, {"type": "CharTweenSpriteCorrect"}, {"type": "WriteSentenceText"}]},
                paint_canvas.paint_node(canvas, [0.6, -0.3, 0], 1.25, 6.4),
            ] + paint_canvas.sheet_buttons(canvas, 5.7) + answer_marks(3.6, 2.6, 14)}


def framed_picture(size):
    """A dialog's picture template: the picture fitted inside a plate that takes the taps; the plate is the alpha part,
    hidden for a picture with its own background."""
    return {"name": "Picture", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [size, size]},
        {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.96, 0.94, 0.9, 1], "m_raycastTarget": True},
        {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}],
        "children": [{"name": "Sprite", "components": [
            {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
            {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}, {"type": "SetSpriteComponent"}]}]}


# The answer mark's pictures: right, partly right, wrong.
ICONS = ANSWER_ICONS


@dataclass(frozen=True)
class Title:
    """A level's title as shown, its pinned header voice's number and what that voice says (None: the title as
    spoken)."""
    shown: str
    voice: int
    said: str = None

    def word_first(self):
        return replace(self, shown="{word}" + self.shown)


def text(size, color, rect, sorting=6, extra=()):
    """A text mesh's components: the mesh and what goes with it."""
    return [text_mesh(size, rect, sorting, color)] + list(extra)


def label(font_size, value="", color=INK):
    """A UI text centred in its rect."""
    return {"type": "Text", "m_text": value, "m_fontSize": font_size, "m_color": color, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
            "m_font": FONT}


def answer_mark(x, y):
    """A screen's answer mark (right or wrong) and its checkmark at a button's corner."""
    return [
        {"name": "Mark", "position": [x, y, 0], "scale": [0.5, 0.5, 1], "components": [
            {"type": "SpriteRenderer", "m_sortingOrder": 31},
            {"type": "ComprehensionTestAnswerResultIcon", "m_setting": {"m_correctSprite": "ComprehensionTest/AnswerResult/correct",
                                                                         "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}}]},
        {"name": "Checkmark", "position": [x, y, 0], "scale": [0.45, 0.45, 1], "active": False, "components": [
            {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30}, {"type": "TweenCheckmark"}]},
    ]


def face(size, color, extra=()):
    """A tappable button face's components in a colour."""
    return [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": size, "m_color": color},
            {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}] + list(extra)


def row(name, position, *children):
    """A node the copies of a template are laid out around (a row, a column from its bottom)."""
    return {"name": name, "position": position, "children": list(children)}


def named_picture(name, position, scale):
    # The picture's own scale is multiplied by the sprite's default size when it is shown.
    return {"name": name, "position": position, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}, {"type": "TweenSpriteCorrect"}]}


def picture_name_dialog(name):
    """The result dialog of the picture-and-name tests: a row of tappable pictures over their jumping names; a
    family names it and may change its component's type and spacing."""
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    rows = [
        # The copies are laid out around their row's origin.
        {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 50], "m_sizeDelta": [0, 0]}], "children": [
            {"name": "Picture", "active": False, "components": [
                {"type": "RectTransform", "m_sizeDelta": [320, 320]},
                {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": True}, {"type": "SetSpriteComponent"}, {"type": "SetAlphaComponent"},
                {"type": "ButtonEvent"}]}]},
        {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}], "children": [
            {"name": "Name", "active": False, "components": [
                {"type": "RectTransform", "m_sizeDelta": [400, 90]},
                {"type": "Text", "m_fontSize": 60, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT},
                {"type": "CharTweenerJump"}]}]}]
    return dialog_shell(name, [
        full,
        {"type": "CharacterFillResultDialog1", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref(""),
         "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"), "m_layoutSpacing": 420},
        {"type": "WorkVoicePlayerComponent"},
        {"type": "ResultDialogComponent", "m_dialogAnimation": ref(""), "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
        {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
        (1100, 640), rows, (500, 270))


def marks(x, y):
    """The answer mark and its checkmark at a button's corner."""
    return [
        {"name": "Mark", "position": [x, y, 0], "scale": [0.9, 0.9, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 31}, {"type": "ComprehensionTestAnswerResultIcon"}]},
        {"name": "Checkmark", "position": [x, y, 0], "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                                                                   {"type": "TweenCheckmark"}]},
    ]


def result_cell(name, cell, children):
    """A tappable result cell: its panel, the family's cell component, its own children, then the number
    plate and the answer mark the result screen fills."""
    return {
        "name": name,
        "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1}, cell,
                       {"type": "ButtonEvent"}],
        "children": children + [
            {"name": "Plate", "components": [{"type": "RectTransform", "m_anchoredPosition": [-85, 115], "m_sizeDelta": [60, 60]},
                                             {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.86, 0.13, 0.13, 1], "m_raycastTarget": False},
                                             {"type": "TaskNumberText", "m_base": ref("Plate", "Image"), "m_text": ref("Plate/Number")}],
             "children": [{"name": "Number", "components": [{"type": "RectTransform", "m_sizeDelta": [60, 60]},
                                                            {"type": "Text", "m_fontSize": 36, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": 1,
                                                             "m_verticalAlignment": 1, "m_font": FONT}]}]},
            {"name": "Mark", "components": [{"type": "RectTransform", "m_anchoredPosition": [80, 110], "m_sizeDelta": [80, 80]},
                                            {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                            {"type": "ComprehensionTestAnswerResultIcon",
                                             "m_setting": dict(ICONS)}]},
        ],
    }


def result_dialog(name, dialog, window_children):
    """A result dialog: the family's dialog component over the shared shell, its own rows in the window
    before the close button."""
    stretch = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    return dialog_shell(name, [stretch, dialog, {"type": "WorkVoicePlayerComponent"},
                               {"type": "ResultDialogComponent", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_dialogAnimation": ref(""),
                                "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
                               {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
                        (1300, 760), window_children, (590, 320), 110, 72)


def dialog_pictures(y):
    """The dialog's row of pictures: an inactive tappable picture the dialog copies once per word."""
    return {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, y], "m_sizeDelta": [0, 0]}],
            "children": [{"name": "Picture", "active": False,
                          "components": [{"type": "RectTransform", "m_sizeDelta": [300, 300]},
                                         {"type": "Image", "m_raycastTarget": True, "m_preserveAspect": True}, {"type": "SetSpriteComponent"},
                                         {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}]}]}


def counted_cell(cell, dialog, picture_name_cell, name_font=56):
    """The picture-over-name cell (comprehension_templates.picture_name_cell) with a 3-column grid of the counted
    pictures in place of its one picture: the cell copies "Pictures/Picture" once per thing."""
    base = picture_name_cell(cell, cell, dialog)
    base["components"][2] = {"type": cell, "m_spriteImageSource": ref("Pictures/Picture", "Image"), "m_nameText": ref("Name", "Text"),
                             "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog}"}
    pictures = {"name": "Pictures", "components": [
        {"type": "RectTransform", "m_anchoredPosition": [0, 10], "m_sizeDelta": [170, 170]},
        {"type": "GridLayoutGroup", "m_cellSize": [50, 50], "m_spacing": [4, 4], "m_constraint": "FixedColumnCount", "m_constraintCount": 3,
         "m_childAlignment": "MiddleCenter"}],
        "children": [{"name": "Picture", "active": False, "components": [
            {"type": "RectTransform", "m_sizeDelta": [50, 50]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
            {"type": "SetSpriteComponent"}]}]}
    base["children"] = [pictures if c["name"] == "Picture" else c for c in base["children"]]
    for c in base["children"]:
        if c["name"] == "Name":
            c["components"][1]["m_fontSizeMax"] = name_font
            c["components"][1]["m_fontSize"] = name_font
    return base


def group_dialog(dialog, ink, label_size=(300, 100), label_font=72, extra_fields=None):
    """A dialog of counted groups in a row, each a tappable plate whose inactive "Picture" is copied at a layout's
    places, with a jumping label under each group."""
    group = {"name": "Group", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [330, 330]},
        {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.95, 0.95, 0.97, 1], "m_raycastTarget": True},
        {"type": "ButtonEvent"}],
        "children": [{"name": "Picture", "active": False, "components": [
            {"type": "RectTransform", "m_sizeDelta": [92, 92]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
            {"type": "SetSpriteComponent"}]}]}
    label = {"name": "Name", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": list(label_size)},
        {"type": "Text", "m_fontSize": label_font, "m_color": ink, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT},
        {"type": "CharTweenerJump"}]}
    component = {"type": dialog, "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref("", "ResultDialogComponent"),
                 "m_choiceButtonSource": ref("Window/Groups/Group", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"),
                 "m_layoutSpacing": 380, "m_pictureSpacing": 100, **(extra_fields or {})}
    return result_dialog(dialog, component, [
        {"name": "Groups", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 60], "m_sizeDelta": [0, 0]}], "children": [group]},
        {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}], "children": [label]}])


def number_button(size, font, written=False, label_extra=None):
    """A number button: a deep face in a drawn colour with a white number; on a written level a light card whose
    number turns aqua, then red (the number is what the child reads, not a button: it takes no taps). label_extra: the
    number's components after its SetTextComponent (by default its font size, and on a written level its colour)."""
    face_color = [0.98, 0.96, 0.9, 1] if written else [0.16, 0.45, 0.78, 1]
    if label_extra is None:
        label_extra = [{"type": "SetFontSizeComponent"}] + ([{"type": "SetColorComponent"}] if written else [])
    label = text(font, INK if written else [1, 1, 1, 1], [round(size[0] - 0.2, 6), round(size[1] - 0.2, 6)], 8,
                 [{"type": "SetTextComponent"}, *label_extra])
    components = [{"type": "ChoiceButtonComponent"}] + face(size, face_color, [] if written else [{"type": "SetColorComponent"}])
    if written:
        components = [c for c in components if c["type"] not in ("BoxCollider2D", "ButtonEvent")]
    return {"name": "Choice", "active": False, "components": components,
            "children": [{"name": "Number", "components": label}] + answer_mark(size[0] / 2 - 0.3, size[1] / 2 - 0.3)}


def ui_text(name, position, size, font, color, text_value="", active=True, extra=()):
    """A one-line UI text, centred in its rectangle."""
    return {"name": name, "active": active, "components": [
        {"type": "RectTransform", "m_anchoredPosition": position, "m_sizeDelta": size},
        {"type": "Text", "m_text": text_value, "m_fontSize": font, "m_color": color, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT,
         "m_enableWordWrapping": False}] + list(extra)}


# The groups-on-buttons screen several counting families share; its row params and its fields on a template.
GROUP_CHOICE_CLASS = "GroupChoiceController"


def group_choice_params():
    """Each group labelled with its pair's number, the faces' colours (a strong face picks its label white or dark), and
    what a tap reads (the tapped group's voices, or a right group's only while its label hops)."""
    return {"pair_labels": {"type": "bool", "default": False}, "faces": {"type": "choice", "choices": ["light", "strong"], "default": "light"},
            "read_tapped": {"type": "choice", "choices": ["always", "right_only"], "default": "always"}}


def group_choice_fields(drawer_type, layout_spacing, scales):
    return {"type": GROUP_CHOICE_CLASS, "m_choiceButtonSource": ref("Choices/Choice", "MultipleSpriteChoiceButton"),
            "m_drawer": ref("SetupDataCreator", drawer_type), "m_layoutSpacing": layout_spacing, "m_scales": scales}


# The shown-thing screen several counting families share: a thing shown and a column of answer buttons.
SHOWN_CHOICE_CLASS = "ShownChoiceController"


def shown_choice_params():
    """Whether the first choice stands at the bottom (else on top), and what a tap reads (the tapped button's voices, or a
    right one's only while its label hops)."""
    return {"first_at_bottom": {"type": "bool", "default": False},
            "read_tapped": {"type": "choice", "choices": ["always", "right_only"], "default": "always"}}


def shown_choice_fields(shown_path, shown_type, drawer_type):
    return {"type": SHOWN_CHOICE_CLASS, "m_shown": ref(shown_path, shown_type), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
            "m_drawer": ref("SetupDataCreator", drawer_type)}
