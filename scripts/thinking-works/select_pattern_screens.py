"""The templates of the same-picture pattern works that have screens of their own (select-pattern-works.py
writes them): the left-and-right pair, the lines between identical pictures, the grid judged all the same
or not, the two panels of pictures and the panel itself, which the works that ask which of two groups is
alike nest. World units: the work area is about 19 by 9, centred a little below the origin."""

from work_rows import ref

PLATE = "UI/Common/rounded_panel"
PLATE_COLOUR = [0.93, 0.95, 0.98, 1]
SAMPLE_COLOUR = [1.0, 0.97, 0.9, 1]
LABEL_INK = [0.22, 0.18, 0.27, 1]
DOT_DONE = [0.26, 0.63, 0.28, 1]
PANEL_TEMPLATE = "Work/Common/SelectPattern/PicturePanel"


def plate(size, colour=PLATE_COLOUR, order=0, name="Plate"):
    return {"name": name, "components": [{"type": "SpriteRenderer", "m_sprite": PLATE, "m_drawMode": "Sliced", "m_size": size,
                                          "m_color": colour, "m_sortingOrder": order}]}


def checkmark(position, scale=0.5):
    return {"name": "Checkmark", "active": False, "position": [*position, 0], "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                           {"type": "TweenCheckmark"}]}


def picture(scale, order=2, name="Picture"):
    return {"name": name, "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": order}]}


def picture_button(path, size, scale, order=2):
    """A picture on a plate that takes no tap (no collider): a SpriteButtonWithCheckmark a work copies."""
    return {"name": path.rsplit("/", 1)[-1], "active": False, "components": [
        {"type": "SpriteButtonWithCheckmark", "m_spriteButton": ref(path, "SpriteButton"), "m_scaleBase": ref(f"{path}/ScaleBase")},
        {"type": "SpriteButton", "m_spriteRenderer": ref(f"{path}/ScaleBase/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "ButtonEvent"},
        {"type": "TweenSpriteCorrect"}],
        "children": [plate(size, order=order - 1),
                     {"name": "ScaleBase", "components": [{"type": "SetLocalScaleComponent"}], "children": [picture(scale, order)]}]}


def answer_button(name, kind, label, x):
    return {"name": name, "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.4, 1.7]}, {"type": "ButtonEvent"},
        {"type": kind, "m_button": ref(f"Answers/{name}", "ButtonEvent")}, {"type": "TweenSpriteCorrect"}],
        "children": [
            {"name": "Key", "scale": [1.3, 1.2, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
            {"name": "Label", "components": [
                {"type": "TextMesh", "m_text": label, "m_fontSize": 6, "m_color": LABEL_INK, "m_horizontalAlignment": "Center",
                 "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.4, 1.0], "m_sortingOrder": 8}]},
            checkmark((1.4, 0.5))]}


def answers(y):
    """おなじ and ちがう side by side under the pictures."""
    return {"name": "Answers", "position": [0, y, 0], "children": [answer_button("Same", "SameButton", "おなじ", -2.6),
                                                                    answer_button("Different", "DifferentButton", "ちがう", 2.6)]}


def answer_refs():
    return {"m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton")}


def left_right():
    """Two pictures on plates, left and right; each holder hops or shakes as a whole. The picture is the
    first renderer under its holder, where the work puts it, so it stands before the plate."""
    def holder(name, x):
        return {"name": name, "position": [x, 0.8, 0], "components": [{"type": "TweenSpriteCorrect"}],
                "children": [picture(1.5), plate([4.6, 4.6], SAMPLE_COLOUR)]}
    return {"name": "SelectPattern1", "components": [
        {"type": "SelectPattern1Controller", "m_spriteParents": [ref("Left"), ref("Right")], **answer_refs()}],
        "children": [holder("Left", -3.4), holder("Right", 3.4), answers(-3.1)]}


def line_panel(name, x, y, begins):
    """A picture with the dot of a line at the edge that faces the other column: lines start at the left."""
    dot_x = 2.3 if begins else -2.3
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "SelectPattern5SpritePanel", "m_spriteRenderer": ref(f"{name}/Picture", "SpriteRenderer"),
         "m_dragConnectDot": ref(f"{name}/Dot", "DragConnectDot")},
        {"type": "TweenSpriteCorrect"}],
        "children": [plate([3.5, 3.5]), picture(1.2),
                     {"name": "Dot", "position": [dot_x, 0, 0], "scale": [0.3, 0.3, 1], "components": [
                         {"type": "SpriteRenderer", "m_sprite": "shape/circle_orange", "m_sortingOrder": 31},
                         {"type": "CircleCollider2D", "m_radius": 1.5},
                         {"type": "DragConnectDotBegin" if begins else "DragConnectDotEnd"},
                         {"type": "DragConnectDot"},
                         {"type": "CorrectColorSprite", "m_color": DOT_DONE}]}]}


def lines():
    panels = [("Left1", -4.6, 2.0, True), ("Left2", -4.6, -2.0, True), ("Right1", 4.6, 2.0, False), ("Right2", 4.6, -2.0, False)]
    panel_refs = {name: ref(name, "SelectPattern5SpritePanel") for name, _, _, _ in panels}
    return {"name": "SelectPattern5", "components": [
        {"type": "SelectPattern5Controller", "m_dragConnectComponent": ref("Lines", "DragConnectComponent"),
         "m_leftSpritePanels": [panel_refs["Left1"], panel_refs["Left2"]],
         "m_rightSpritePanels": [panel_refs["Right1"], panel_refs["Right2"]],
         "m_spritePanels": [panel_refs[n] for n, _, _, _ in panels],
         "m_dragTutorial": ref("DragTutorial", "DragTutorial")}],
        "children": [{"template": "Work/Common/DragConnect/DragConnect", "name": "Lines"},
                     *[line_panel(*p) for p in panels],
                     {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}


def all_same():
    """Pictures on a layout of up to 4 by 2 over the two answers."""
    return {"name": "SelectPattern11", "components": [
        {"type": "SelectPattern11Controller", "m_spriteButtonSource": ref("Pictures/Picture", "SpriteButtonWithCheckmark"), **answer_refs(),
         "m_layoutSpacing": [2.7, 2.4], "m_maxColumnRowData": {"column": 4, "row": 2}}],
        "children": [{"name": "Pictures", "position": [0, 1.1, 0], "children": [picture_button("Pictures/Picture", [2.3, 2.3], 0.8)]},
                     answers(-3.1)]}


def picture_panel():
    """The panel of pictures tapped as a whole: its checkmark first under it, so the panel's own is the one
    played; its pictures have no collider, so a tap anywhere on the plate is the panel's."""
    return {"name": "PicturePanel", "components": [
        {"type": "SelectPattern9SpritePanel", "m_spriteButtonSource": ref("Pictures/Picture", "SpriteButtonWithCheckmark"),
         "m_spriteButtonParent": ref("Pictures"), "m_button": ref("", "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": [7.8, 5.6]}, {"type": "ButtonEvent"}],
        "children": [checkmark((3.5, -2.4), 0.7), plate([7.8, 5.6], SAMPLE_COLOUR),
                     {"name": "Pictures", "children": [picture_button("Pictures/Picture", [1.9, 1.9], 0.68, order=3)]}]}


def two_panels():
    return {"name": "SelectPattern12", "components": [
        {"type": "SelectPattern12Controller", "m_spritePanelSource": ref("Panels/Panel", "SelectPattern9SpritePanel"),
         "m_spritePanelLayoutSpacing": 8.8, "m_spritePanelColumn": 2, "m_spriteButtonLayoutSpacing": [2.05, 2.3],
         "m_maxColumnRowData": {"column": 3, "row": 2}}],
        "children": [{"name": "Panels", "position": [0, -0.6, 0], "children": [{"template": PANEL_TEMPLATE, "name": "Panel", "active": False}]}]}
