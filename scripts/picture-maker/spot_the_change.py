"""The spot-the-change work's pictures, written for this project: each scene twice, the second with one
thing more, which fades in and out over the first. make-catalogue.py draws them; the thinking works'
rows script takes where the change lies from the same lists, so the touch area always covers it."""

DIRECTORY = "spot_the_change"
WIDTH, HEIGHT = 1024, 640
PIXELS_PER_UNIT = 100
# The picture maker's margin (12 at 256 pixels) scaled to the shorter side.
MARGIN = round(12 * min(WIDTH, HEIGHT) / 256)

# (sky, ground, layers of both pictures, the layer only the second has). A layer is (emoji, x, y, w, h)
# in shares of the drawing area, y downward, the emoji fitted into its box.
SCENES = [
    ("#9fd8f7", "#8bc34a", [("🌳", 0.18, 0.52, 0.3, 0.62), ("🏠", 0.68, 0.55, 0.3, 0.5), ("☀", 0.88, 0.14, 0.14, 0.2)],
     ("🐦", 0.42, 0.16, 0.12, 0.18)),
    ("#9fd8f7", "#8bc34a", [("🌳", 0.18, 0.52, 0.3, 0.62), ("🏠", 0.68, 0.55, 0.3, 0.5), ("☀", 0.88, 0.14, 0.14, 0.2)],
     ("🐕", 0.45, 0.82, 0.16, 0.24)),
    ("#bfe6ff", "#3f9ad6", [("🐙", 0.3, 0.75, 0.2, 0.3), ("🐟", 0.72, 0.8, 0.16, 0.22), ("☁", 0.5, 0.16, 0.2, 0.22)],
     ("⛵", 0.14, 0.5, 0.18, 0.3)),
    ("#fff3e0", "#d7a86e", [("🍎", 0.3, 0.72, 0.16, 0.24), ("🍌", 0.5, 0.74, 0.18, 0.24), ("🍇", 0.7, 0.72, 0.16, 0.24)],
     ("🍓", 0.86, 0.76, 0.12, 0.18)),
    ("#9fd8f7", "#8bc34a", [("🌷", 0.12, 0.78, 0.12, 0.2), ("🌷", 0.88, 0.78, 0.12, 0.2), ("🌳", 0.5, 0.5, 0.3, 0.62)],
     ("🍎", 0.5, 0.38, 0.08, 0.12)),
    ("#141a3a", "#8a8fa8", [("🌙", 0.14, 0.16, 0.14, 0.22), ("🚀", 0.78, 0.52, 0.16, 0.34), ("⭐", 0.5, 0.12, 0.08, 0.12)],
     ("👽", 0.32, 0.8, 0.14, 0.22)),
    ("#bfe6ff", "#a9b2b8", [("🏫", 0.25, 0.5, 0.3, 0.5), ("🚗", 0.7, 0.82, 0.2, 0.22), ("☁", 0.75, 0.18, 0.2, 0.22)],
     ("🎈", 0.55, 0.3, 0.1, 0.2)),
    ("#fff3e0", "#d7a86e", [("🧸", 0.25, 0.62, 0.24, 0.42), ("🚂", 0.72, 0.75, 0.26, 0.3)],
     ("⚽", 0.5, 0.85, 0.1, 0.16)),
    # More scenes for the illustration memory work, whose missions draw seven scenes each.
    ("#9fd8f7", "#8bc34a", [("🐄", 0.25, 0.68, 0.24, 0.34), ("🌳", 0.78, 0.5, 0.28, 0.62), ("☁", 0.42, 0.15, 0.2, 0.22)],
     ("🐔", 0.52, 0.82, 0.12, 0.18)),
    ("#bfe6ff", "#3f9ad6", [("🐳", 0.3, 0.72, 0.28, 0.3), ("⛵", 0.76, 0.45, 0.18, 0.3), ("☀", 0.12, 0.14, 0.14, 0.2)],
     ("🐠", 0.62, 0.85, 0.12, 0.16)),
    ("#fff3e0", "#d7a86e", [("🎂", 0.5, 0.68, 0.26, 0.38), ("🎁", 0.18, 0.76, 0.16, 0.24)],
     ("🍰", 0.82, 0.78, 0.14, 0.2)),
    ("#141a3a", "#8a8fa8", [("🌙", 0.82, 0.16, 0.14, 0.22), ("🏠", 0.3, 0.58, 0.3, 0.5), ("⭐", 0.52, 0.12, 0.08, 0.12)],
     ("🐈", 0.64, 0.82, 0.12, 0.18)),
    ("#9fd8f7", "#8bc34a", [("🌻", 0.14, 0.68, 0.14, 0.38), ("🌻", 0.34, 0.68, 0.14, 0.38), ("🏠", 0.76, 0.55, 0.3, 0.5)],
     ("🦋", 0.52, 0.3, 0.1, 0.14)),
    ("#bfe6ff", "#a9b2b8", [("🚌", 0.3, 0.74, 0.3, 0.3), ("🌳", 0.72, 0.5, 0.22, 0.56), ("☁", 0.2, 0.16, 0.2, 0.22)],
     ("🚲", 0.88, 0.82, 0.12, 0.18)),
    ("#fff3e0", "#d7a86e", [("🍩", 0.25, 0.74, 0.14, 0.2), ("🍪", 0.5, 0.74, 0.14, 0.2), ("🍦", 0.75, 0.7, 0.12, 0.28)],
     ("🍬", 0.5, 0.4, 0.1, 0.14)),
    ("#9fd8f7", "#e0c080", [("🏰", 0.5, 0.52, 0.34, 0.56), ("🌳", 0.12, 0.6, 0.2, 0.46), ("☁", 0.8, 0.15, 0.2, 0.22)],
     ("🚩", 0.84, 0.72, 0.1, 0.16)),
]


def path(number, second):
    return f"Sprites/{DIRECTORY}/{number:03d}_{2 if second else 1}"


def pictures():
    """Manifest entries of both pictures of every scene."""
    out = []
    for number, (sky, ground, layers, change) in enumerate(SCENES, start=1):
        for second in (False, True):
            shown = layers + [change] if second else layers
            out.append({"path": path(number, second), "sky": sky, "ground": ground, "width": WIDTH, "height": HEIGHT,
                        "layers": [{"emoji": e, "at": [x, y], "size": [w, h]} for e, x, y, w, h in shown]})
    return out


def change_box(number):
    """Where the change of a scene lies in the picture's own units (centre, y up; size) and the part the hint names."""
    _, _, _, (_, x, y, w, h) = SCENES[number - 1]
    area_w, area_h = WIDTH - 2 * MARGIN, HEIGHT - 2 * MARGIN
    side = min(w * area_w, h * area_h)
    centre = ((MARGIN + x * area_w - WIDTH / 2) / PIXELS_PER_UNIT, (HEIGHT / 2 - MARGIN - y * area_h) / PIXELS_PER_UNIT)
    dx, dy = x - 0.5, 0.5 - y
    part = "CENTER" if abs(dx) < 0.2 and abs(dy) < 0.2 else ("RIGHT" if dx > 0 else "LEFT") if abs(dx) >= abs(dy) else ("UP" if dy > 0 else "DOWN")
    return centre, (side / PIXELS_PER_UNIT, side / PIXELS_PER_UNIT), part
