"""Template pieces the word tests' generators share: labels, choice buttons with their answer marks, the
handwriting core and the result dialog's frame."""

import functools
import re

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


def dialog_frame(name, fields, content):
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    return {"name": name, "components": [
        full, dict(fields, type=name, m_workVoicePlayer=ref("", "WorkVoicePlayerComponent"), m_resultDialogComponent=ref("")),
        {"type": "WorkVoicePlayerComponent"},
        {"type": "ResultDialogComponent", "m_dialogAnimation": ref(""), "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
        {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
        "children": [
            {"name": "Fade", "components": [dict(full), {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                                            {"type": "DialogFade"}]},
            {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [1200, 680]},
                                              {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
             "children": content + [
                 {"name": "CloseButton", "components": [
                     {"type": "RectTransform", "m_anchoredPosition": [550, 290], "m_sizeDelta": [100, 100]},
                     {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.386, 0.452, 0.585, 1], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                     {"type": "CloseButton"}],
                  "children": [{"name": "Label", "components": [
                      {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
                      {"type": "Text", "m_text": "×", "m_fontSize": 64, "m_color": WHITE, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                       "m_font": FONT}]}]}]}]}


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
