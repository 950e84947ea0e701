"""The picture-choice core's templates (levels 1, 2 and 5 of the families that choose pictures), its cell and
dialog, and the catalogue and folder rows of such a family. A family names its creator component and its
titles; everything else is the core's."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from comprehension_templates import FONT, INK, WHITE, answer_marks, ref, text_button, text_mesh  # noqa: E402
from test_templates import result_cell, result_dialog  # noqa: E402

QUESTIONS = 5
RESULT_COLUMNS = 5
# A light face behind the pictures of a captioned group; the caption strip takes the strong colour.
PLATE = [0.98, 0.96, 0.9, 1]
SENTENCE_FACE = [0.98, 0.96, 0.9, 1]


def header_voice_path(number):
    return f"comprehension_test_header/{number:03d}_comprehension_test_header.ogg"


def title(text, number, word_first=False):
    """A title record of the core: "{word}" in the text is the asked item, and among the voices its voice."""
    voices = (["{word}"] if word_first else []) + [header_voice_path(number)]
    return {"m_text": text, "m_voices": voices}


def creator_node(creator_type, tables):
    return {"name": "SetupDataCreator", "components": [dict({"type": creator_type}, **tables)]}


def group_button(path, size, picture_scale, spacing, caption=False):
    """A choice of up to four pictures in two columns on a plate; with a caption strip under them."""
    w, h = size
    pictures_y = 0.75 if caption else 0
    plate = [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [w, h], "m_sortingOrder": 8}]
    if caption:
        plate[0]["m_color"] = PLATE
    else:
        plate.append({"type": "SetColorComponent"})
    children = [
        {"name": "Plate", "components": plate},
        {"name": "Pictures", "position": [0, pictures_y, 0], "children": [
            {"name": "Picture", "active": False, "scale": [picture_scale, picture_scale, 1],
             "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}, {"type": "SetSpriteComponent"}, {"type": "TweenSpriteCorrect"}]}]},
    ]
    if caption:
        children.append({"name": "Caption", "position": [0, -h / 2 + 0.95, 0], "components": [
            # Deep as made: the painting gives it the choice's colour.
            {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [w - 0.3, 1.6], "m_color": [0.13, 0.4, 0.7, 1],
             "m_sortingOrder": 11},
            {"type": "SetColorComponent"}],
            "children": [{"name": "Text", "components": [text_mesh(4.2, [w - 0.5, 1.5], 12, WHITE), {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}]}]})
    components = [{"type": "MultipleSpriteChoiceButton", "m_spriteRendererSource": ref(f"{path}/Pictures/Picture", "SpriteRenderer"), "m_column": 2,
                   "m_layoutSpacing": spacing},
                  {"type": "ChoiceButtonComponent"}, {"type": "BoxCollider2D", "m_size": [w, h]}, {"type": "ButtonEvent"},
                  # A row laid by the template's width measures the plate, its first renderer.
                  {"type": "GetSizeComponent"}]
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": components, "children": children + answer_marks(w / 2 - 0.3, h / 2 - 0.3, 14)}


def controller_template(name, level, creator, titles):
    """The question template of a level (1, 2 or 5) on the core; its root carries the family's level name."""
    core = f"PictureChoiceController{level}"
    fields = {"type": core, "m_setupDataCreator": ref("SetupDataCreator", creator["components"][0]["type"])}
    children = [creator]
    if level == 1:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "MultipleSpriteChoiceButton"), "m_layoutSpacing": 5.4,
                       "m_titleTwo": titles["two"], "m_titleMany": titles["many"]})
        children.append({"name": "Choices", "position": [-0.75, -0.5, 0], "children": [group_button("Choices/Choice", [4.9, 4.9], 1.65, 2.2)]})
    elif level == 2:
        group = group_button("Group", [6.4, 6.4], 2.2, 2.9)
        group.update({"active": True, "position": [-5.2, -0.3, 0]})
        # The group is shown, not tapped.
        group["components"] = [c for c in group["components"] if c["type"] in ("MultipleSpriteChoiceButton",)]
        group["components"][0]["m_spriteRendererSource"] = ref("Group/Pictures/Picture", "SpriteRenderer")
        group["children"] = group["children"][:2]
        fields.update({"m_choiceButton": ref("Group", "MultipleSpriteChoiceButton"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"),
                       "m_title": titles["title"]})
        children += [group, {"name": "Choices", "position": [3.6, -3.4, 0], "children": [text_button([7.4, 1.9], 5.5, face=SENTENCE_FACE)]}]
    else:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "MultipleSpriteChoiceButton"), "m_title": titles["title"]})
        children.append({"name": "Choices", "position": [-0.75, -0.6, 0], "children": [group_button("Choices/Choice", [5.0, 6.4], 1.5, 2.0, caption=True)]})
    return {"name": name, "components": [fields], "children": children}


def cell_template(name, creator, shown_group, shown_name, dialog):
    """A result cell of the core: up to four pictures of one group and one name under them."""
    cell = {"type": "PictureChoiceResultCell", "m_setupDataCreator": ref("SetupDataCreator", creator["components"][0]["type"]),
            "m_nameText": ref("Name", "Text"), "m_spriteImageSource": ref("Pictures/Picture", "Image"),
            "m_resultDialog": f"ComprehensionTest/ResultDialog/{dialog}", "m_shownGroup": shown_group, "m_shownName": shown_name}
    children = [
        creator,
        {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 30], "m_sizeDelta": [176, 176]},
                                            {"type": "GridLayoutGroup", "m_cellSize": [84, 84], "m_spacing": [6, 6], "m_constraint": "FixedColumnCount",
                                             "m_constraintCount": 2, "m_childAlignment": "MiddleCenter"}],
         "children": [{"name": "Picture", "active": False, "components": [
             {"type": "RectTransform", "m_sizeDelta": [84, 84]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
             {"type": "SetSpriteComponent"}]}]},
        {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -100], "m_sizeDelta": [228, 80]},
                                        {"type": "Text", "m_fontSize": 30, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                         "m_font": FONT, "m_enableWordWrapping": False, "m_enableAutoSizing": True, "m_fontSizeMin": 16,
                                         "m_fontSizeMax": 30}]},
    ]
    return result_cell(name, cell, children)


def dialog_template(name):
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
                 {"type": "RectTransform", "m_sizeDelta": [150, 150]}, {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                 {"type": "SetSpriteComponent"}]}]}]},
        {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -170], "m_sizeDelta": [0, 0]}], "children": [
            {"name": "Name", "active": False, "components": [
                {"type": "RectTransform", "m_sizeDelta": [390, 110]},
                {"type": "Text", "m_fontSize": 44, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT,
                 "m_enableAutoSizing": True, "m_fontSizeMin": 20, "m_fontSizeMax": 44},
                {"type": "CharTweenerJump"}]}]}])


def catalogue_row(family, level, template, cell, work_type="chie"):
    return {"a": f"{family}_{level}", "b": "", "c": 0, "d": QUESTIONS, "e": family, "f": work_type, "g": template, "h": cell, "i": RESULT_COLUMNS, "k": True,
            "l": True, "a1": f"ComprehensionTest/Controller/{template}", "a3": list(range(1, QUESTIONS + 1)), "a4": f"ComprehensionTest/ResultCell/{cell}",
            "a10": f"レベル {level}", "a6": f"レベル {level}"}


def folder_row(family, name, levels, work_type="chie"):
    voice = work_rows.header_voice(work_rows.plain(name), folder="comprehension_test_folder", ext="").split("/", 1)[1]
    # The thumbnail's colour and mark are told by the type word in its name.
    thumbnail = f"{work_type}_{family}_test.png"
    return {"a": family, "b": name, "c": 0, "d": thumbnail, "e": 1, "f": [f"{family}_{n}" for n in levels], "g": work_type, "h": voice,
            "i": True, "a1": True, "a2": f"work_thumbnail/{thumbnail}", "a3": name.replace("\n", "  "),
            "a4": f"comprehension_test_folder/{voice}.ogg", "a5": True}
