"""Template pieces the test families' generators share: the answer mark of a choice button, a result cell's
frame with its number plate and mark, and the result dialog's shell (fade, window, close button)."""

from dataclasses import dataclass, replace

from comprehension_templates import ANSWER_ICONS
from work_rows import ref

DARK = [0.22, 0.18, 0.27, 1]
FONT = "NotoSansCJK-Bold"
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


def text_mesh(size, rect, color=DARK, order=6):
    return {"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": size, "m_color": color, "m_horizontalAlignment": "Center",
            "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": rect, "m_sortingOrder": order}


def text(size, color, rect, sorting=6, extra=()):
    """A text mesh's components: the mesh and what goes with it."""
    return [text_mesh(size, rect, color, sorting)] + list(extra)


def label(font_size, value="", color=DARK):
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


def picture(name, position, scale):
    # The picture's own scale is multiplied by the sprite's default size when it is shown.
    return {"name": name, "position": position, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}, {"type": "TweenSpriteCorrect"}]}


def picture_name_dialog(name):
    """The result dialog of the picture-and-name tests: a row of tappable pictures over their jumping names; a
    family names it and may change its component's type and spacing."""
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    return {"name": name, "components": [
        full,
        {"type": "CharacterFillResultDialog1", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_resultDialogComponent": ref(""),
         "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"), "m_nameTextSource": ref("Window/Names/Name", "Text"), "m_layoutSpacing": 420},
        {"type": "WorkVoicePlayerComponent"},
        {"type": "ResultDialogComponent", "m_dialogAnimation": ref(""), "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
        {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
        "children": [
            {"name": "Fade", "components": [dict(full), {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                                            {"type": "DialogFade"}]},
            {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [1100, 640]},
                                              {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
             "children": [
                 # The copies are laid out around their row's origin.
                 {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 50], "m_sizeDelta": [0, 0]}], "children": [
                     {"name": "Picture", "active": False, "components": [
                         {"type": "RectTransform", "m_sizeDelta": [320, 320]},
                         {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": True}, {"type": "SetSpriteComponent"}, {"type": "SetAlphaComponent"},
                         {"type": "ButtonEvent"}]}]},
                 {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}], "children": [
                     {"name": "Name", "active": False, "components": [
                         {"type": "RectTransform", "m_sizeDelta": [400, 90]},
                         {"type": "Text", "m_fontSize": 60, "m_color": DARK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT},
                         {"type": "CharTweenerJump"}]}]},
                 {"name": "CloseButton", "components": [
                     {"type": "RectTransform", "m_anchoredPosition": [500, 270], "m_sizeDelta": [100, 100]},
                     {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.386, 0.452, 0.585, 1], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                     {"type": "CloseButton"}],
                  "children": [{"name": "Label", "components": [
                      {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
                      {"type": "Text", "m_text": "×", "m_fontSize": 64, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                       "m_font": FONT}]}]}]}]}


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
    return {
        "name": name,
        "components": [stretch, dialog, {"type": "WorkVoicePlayerComponent"},
                       {"type": "ResultDialogComponent", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"), "m_dialogAnimation": ref(""),
                        "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
                       {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
        "children": [
            {"name": "Fade", "components": [dict(stretch), {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                                            {"type": "DialogFade"}]},
            {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [1300, 760]},
                                              {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
             "children": window_children + [
                 {"name": "CloseButton", "components": [{"type": "RectTransform", "m_anchoredPosition": [590, 320], "m_sizeDelta": [110, 110]},
                                                        {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.386, 0.452, 0.585, 1],
                                                         "m_raycastTarget": True}, {"type": "ButtonEvent"}, {"type": "CloseButton"}],
                  "children": [{"name": "Label", "components": [dict(stretch), {"type": "Text", "m_text": "×", "m_fontSize": 72, "m_color": [1, 1, 1, 1],
                                                                "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT}]}]},
             ]},
        ],
    }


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
    label = text(font, DARK if written else [1, 1, 1, 1], [round(size[0] - 0.2, 6), round(size[1] - 0.2, 6)], 8,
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
