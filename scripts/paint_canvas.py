"""The handwriting sheet of a generated question template, shared by the families that write by hand:
the paint manager with its surface and writing area, the three buttons beside it, and the write core's
references into both."""

from work_rows import ref

INK = [0.22, 0.18, 0.27, 1]
FONT = "NotoSansCJK-Bold"
ORANGE = [0.96, 0.62, 0.25, 1]
GREY = [0.56, 0.64, 0.75, 1]
# One wording for the sheet's buttons in every test: clear it, take the writing, have it checked.
BUTTON_LABELS = {"Delete": "けす", "Decide": "かけた", "Check": "こたえあわせ"}


def paint_node(paint, position=None, area_scale=1.40625, surface=7.2):
    """The sheet's node at path `paint` (named by its last part): manager, canvas, warning, the area sprite
    and the painted surface."""
    node = {"name": paint.rsplit("/", 1)[-1]}
    if position is not None:
        node["position"] = position
    node["components"] = [{"type": "PaintManager", "m_paintCore": ref(f"{paint}/Surface", "PaintCore"), "m_paintArea": ref(f"{paint}/Area", "SpriteRenderer")},
                          {"type": "PaintCharacterComponent", "m_paintManager": ref(paint, "PaintManager"),
                           "m_paintWarningDialog": ref(paint, "PaintWarningDialog")},
                          {"type": "PaintWarningDialog", "m_paintManager": ref(paint, "PaintManager")}]
    node["children"] = [{"name": "Area", "scale": [area_scale, area_scale, 1],
                         "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/DrawCharacter/paint_area", "m_sortingOrder": -2},
                                        {"type": "PaintDrawArea", "m_spriteRenderer": ref(f"{paint}/Area", "SpriteRenderer")}]},
                        {"name": "Surface", "components": [{"type": "MeshRenderer", "m_sortingOrder": 1}, {"type": "MeshCollider"},
                                                           {"type": "PaintCore", "m_meshRenderer": ref(f"{paint}/Surface", "MeshRenderer"),
                                                            "m_size": [surface, surface]}]}]
    return node


def button_components(paint):
    """Each button's own component by name; Delete clears the sheet at `paint`."""
    return {"Decide": {"type": "PaintDecideButton"}, "Check": {"type": "PaintCheckButton"},
            "Delete": {"type": "PaintDeleteButton", "m_paintManager": ref(paint, "PaintManager")}}


def sheet_button(name, position, face, component, size=(3.2, 1.5), label_color=INK, sorting=10):
    """A rounded button with its dark label (white on a deep face)."""
    size = list(size)
    return {"name": name, "position": position,
            "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": size, "m_color": face,
                            "m_sortingOrder": sorting},
                           {"type": "BoxCollider2D", "m_size": size}, {"type": "ButtonEvent"}, component],
            "children": [{"name": "Label", "components": [{"type": "TextMesh", "m_text": BUTTON_LABELS[name], "m_font": FONT, "m_fontSize": 5,
                                                          "m_color": label_color, "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                                          "m_enableWordWrapping": False, "m_rectSize": [round(size[0] - 0.2, 2), round(size[1] - 0.2, 2)],
                                                          "m_sortingOrder": sorting + 2}]}]}


def sheet_buttons(paint, x, size=(3.2, 1.5)):
    """The column right of the sheet: Decide and Check share one place (one shows at a time), Delete under them."""
    parts = button_components(paint)
    return [sheet_button("Decide", [x, 1.0, 0], ORANGE, parts["Decide"], size),
            sheet_button("Check", [x, 1.0, 0], ORANGE, parts["Check"], size),
            sheet_button("Delete", [x, -1.2, 0], GREY, parts["Delete"], size)]


def core_fields(paint, buttons=""):
    """The write core's references: the sheet at `paint`, its buttons under `buttons` (a path prefix ending in
    "/", or "" for the root)."""
    return {"m_paintDrawArea": ref(f"{paint}/Area", "PaintDrawArea"), "m_paintDeleteButton": ref(f"{buttons}Delete", "PaintDeleteButton"),
            "m_paintDecideButton": ref(f"{buttons}Decide", "PaintDecideButton"), "m_paintCheckButton": ref(f"{buttons}Check", "PaintCheckButton"),
            "m_paintCharacterComponent": ref(paint, "PaintCharacterComponent"), "m_paintWarningDialog": ref(paint, "PaintWarningDialog")}
