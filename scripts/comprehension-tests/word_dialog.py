"""The word tests' result dialog template (PictureWordsResultDialog): pictures in a row, each on a frame that
hides where the picture brings its own background, with its word below. Shared by the word-test families'
generators; not a generator itself."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import comprehension_templates as templates  # noqa: E402


def template(name, layout_spacing=460, component=None):
    """The dialog `name` of component `component` (`name` when not given; its fields those of
    CharacterFillResultDialog1's template)."""
    d = templates.picture_name_dialog(name)
    d["components"][1]["type"] = component or name
    d["components"][1]["m_layoutSpacing"] = layout_spacing
    pictures = d["children"][1]["children"][0]
    # The frame takes the taps and the alpha; the picture inside it is fitted to its height.
    pictures["children"][0] = {"name": "Picture", "active": False, "components": [
        {"type": "RectTransform", "m_sizeDelta": [340, 340]},
        {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.95, 0.95, 0.97, 1], "m_raycastTarget": True},
        {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}],
        "children": [{"name": "Sprite", "components": [{"type": "RectTransform", "m_sizeDelta": [300, 300]},
                                                        {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                                        {"type": "SetSpriteComponent"}]}]}
    return d
