"""Template pieces the two square-painting tests' generators share: their one result cell class, the decide
button and the answer mark with its checkmark beside the grid. Not a generator."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from comprehension_templates import FONT, ICONS  # noqa: E402

# The square pieces of the painting works' screens.
PAINT = work_rows.script_module(work_rows.ROOT / "scripts/thinking-works/paint-works.py")
# The square-painting tests' one result cell class.
CELL_CLASS = "DrawSquareResultCell"
DECIDE = "できた"
DEEP = [0.13, 0.4, 0.7, 1]


def decide_button():
    return {"name": "Decide", "position": [6.4, -2.8, 0],
            "components": [PAINT.sprite("UI/Common/rounded_button", 2, DEEP, m_drawMode="Sliced", m_size=[2.6, 1.2]),
                           {"type": "BoxCollider2D", "m_size": [2.6, 1.2]}, {"type": "ButtonEvent"}],
            "children": [{"name": "Label", "components": [{"type": "TextMesh", "m_text": DECIDE, "m_font": FONT, "m_fontSize": 5,
                                                          "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle",
                                                          "m_rectSize": [2.6, 1.2], "m_sortingOrder": 3}]}]}


def marks():
    return [
        {"name": "Mark", "active": False, "position": [6.4, 2.0, 0], "scale": [1.2, 1.2, 1],
         "components": [{"type": "SpriteRenderer", "m_sortingOrder": 30}, {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
        {"name": "Checkmark", "active": False, "position": [6.4, 0.8, 0], "scale": [0.5, 0.5, 1],
         "components": [{"type": "SpriteRenderer", "m_sprite": PAINT.CHECKMARK, "m_sortingOrder": 31}, {"type": "TweenCheckmark"}]},
    ]
