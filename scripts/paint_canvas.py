"""The handwriting canvas of a generated question template, shared by the families that write by hand:
the paint manager with its surface and writing area, which the controllers' references point into."""


def ref(node, component=None):
    return {"node": node, "component": component} if component else {"node": node}


def paint_node(paint):
    """The "Paint" node at path `paint`: manager, canvas, warning, the area sprite and the painted surface."""
    return {"name": "Paint", "components": [{"type": "PaintManager", "m_paintCore": ref(f"{paint}/Surface", "PaintCore"),
                                             "m_paintArea": ref(f"{paint}/Area", "SpriteRenderer")},
                                            {"type": "PaintCharacterComponent", "m_paintManager": ref(paint, "PaintManager"),
                                             "m_paintWarningDialog": ref(paint, "PaintWarningDialog")},
                                            {"type": "PaintWarningDialog", "m_paintManager": ref(paint, "PaintManager")}],
            "children": [{"name": "Area", "scale": [1.40625, 1.40625, 1],
                          "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/DrawCharacter/paint_area", "m_sortingOrder": -2},
                                         {"type": "PaintDrawArea", "m_spriteRenderer": ref(f"{paint}/Area", "SpriteRenderer")}]},
                         {"name": "Surface", "components": [{"type": "MeshRenderer", "m_sortingOrder": 1}, {"type": "MeshCollider"},
                                                            {"type": "PaintCore", "m_meshRenderer": ref(f"{paint}/Surface", "MeshRenderer"),
                                                             "m_size": [7.2, 7.2]}]}]}
