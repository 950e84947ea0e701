"""The outline-part work's pictures, written for this project: small scenes of emoji and, apart, one or two
of their things drawn alone at the same size, whose outline the child lays back onto the scene.
make-catalogue.py draws them; the thinking works' rows script writes one pattern row per part, with where
the part stands in its scene, from the same lists."""

DIRECTORY = "outline_part_1"
SIZE = 512
PIXELS_PER_UNIT = 100
# The picture maker's margin: 12 at its 256-pixel size, scaled to a picture's shorter side.
BASE_MARGIN, BASE_SIZE = 12, 256


def margin(width, height):
    return round(BASE_MARGIN * min(width, height) / BASE_SIZE)


# (name, sky, ground, layers, parts). A layer is (emoji, x, y, w, h) in shares of the drawing area, y
# downward, the emoji fitted into its box; a part is the layers drawn alone, apart from one another so
# that each is an outline of its own.
SCENES = [
    ("park", "#bfe6ff", "#9ccc65", [("🌳", 0.25, 0.55, 0.4, 0.5), ("🏠", 0.7, 0.62, 0.36, 0.36), ("☀️", 0.82, 0.15, 0.22, 0.22)],
     [[2], [0]]),
    ("lake", "#bfe6ff", "#64b5f6", [("⛵", 0.3, 0.5, 0.35, 0.35), ("🐳", 0.72, 0.72, 0.34, 0.3), ("☁️", 0.62, 0.15, 0.3, 0.2)],
     [[0], [2]]),
    ("farm", "#d6f0ff", "#aed581", [("🐄", 0.3, 0.64, 0.38, 0.35), ("🐔", 0.75, 0.72, 0.24, 0.24), ("🌾", 0.72, 0.3, 0.2, 0.3)],
     [[0], [1]]),
    ("fruit", "#fff3d6", "#d7b58a", [("🍎", 0.22, 0.6, 0.26, 0.26), ("🍌", 0.52, 0.6, 0.28, 0.28), ("🍇", 0.8, 0.6, 0.24, 0.28)],
     [[1], [0, 2]]),
    ("balloons", "#bfe6ff", "#9ccc65", [("🎈", 0.2, 0.3, 0.2, 0.28), ("🎈", 0.45, 0.22, 0.2, 0.28), ("🐦", 0.76, 0.5, 0.24, 0.24)],
     [[0, 1], [2]]),
    ("road", "#cfe8ff", "#b0bec5", [("🚗", 0.28, 0.72, 0.34, 0.28), ("🚌", 0.72, 0.7, 0.38, 0.32), ("🚦", 0.52, 0.28, 0.16, 0.34)],
     [[0], [2]]),
    ("night", "#3f51b5", "#5c6bc0", [("🌙", 0.22, 0.2, 0.24, 0.24), ("⭐", 0.58, 0.14, 0.14, 0.14), ("⭐", 0.85, 0.3, 0.14, 0.14),
                                   ("🏠", 0.5, 0.7, 0.38, 0.38)],
     [[0], [1, 2]]),
    ("sea", "#81d4fa", "#4fc3f7", [("🐠", 0.28, 0.45, 0.28, 0.25), ("🐙", 0.7, 0.55, 0.32, 0.32), ("🦀", 0.42, 0.82, 0.22, 0.18)],
     [[1], [2]]),
    ("garden", "#d6f0ff", "#9ccc65", [("🌷", 0.22, 0.7, 0.2, 0.3), ("🌻", 0.5, 0.65, 0.22, 0.4), ("🦋", 0.78, 0.32, 0.24, 0.22)],
     [[2], [0, 1]]),
    ("snow", "#e3f2fd", "#ffffff", [("⛄", 0.33, 0.6, 0.4, 0.5), ("🌲", 0.76, 0.55, 0.3, 0.5)],
     [[0], [1]]),
]


def scene_path(name):
    return f"Sprites/{DIRECTORY}/{name}"


def part_name(name, part):
    return f"{name}_{'_'.join(str(k) for k in part)}"


def part_path(name, part):
    return f"Sprites/shadow_part_1/{DIRECTORY}/{part_name(name, part)}"


def _box(layer):
    """A layer's drawing box in the scene's pixels (centre x, centre y downward, width, height)."""
    _, x, y, w, h = layer
    m = margin(SIZE, SIZE)
    area = SIZE - 2 * m
    return m + x * area, m + y * area, w * area, h * area


def _part_canvas(boxes):
    """The part's canvas: its layers' boxes with the margin round them; (width, height, centre x, centre y)."""
    left = min(cx - w / 2 for cx, _, w, _ in boxes)
    right = max(cx + w / 2 for cx, _, w, _ in boxes)
    top = min(cy - h / 2 for _, cy, _, h in boxes)
    bottom = max(cy + h / 2 for _, cy, _, h in boxes)
    width, height = right - left, bottom - top
    m = 0
    for _ in range(8):
        w, h = int(width) + 2 + 2 * m, int(height) + 2 + 2 * m
        m = margin(w, h)
    w, h = int(width) + 2 + 2 * m, int(height) + 2 + 2 * m
    return w, h, (left + right) / 2, (top + bottom) / 2


def part_position(name, part):
    """Where the part's centre stands in its scene's own units (pivot at the centre, y up)."""
    layers = next(s[3] for s in SCENES if s[0] == name)
    _, _, cx, cy = _part_canvas([_box(layers[k]) for k in part])
    return round((cx - SIZE / 2) / PIXELS_PER_UNIT, 4), round((SIZE / 2 - cy) / PIXELS_PER_UNIT, 4)


def pictures():
    """Manifest entries of every scene and of every part of it, each part drawn as large as in its scene."""
    out = []
    for name, sky, ground, layers, parts in SCENES:
        out.append({"path": scene_path(name), "sky": sky, "ground": ground, "width": SIZE, "height": SIZE,
                    "layers": [{"emoji": e, "at": [x, y], "size": [w, h]} for e, x, y, w, h in layers]})
        for part in parts:
            boxes = [_box(layers[k]) for k in part]
            width, height, cx, cy = _part_canvas(boxes)
            m = margin(width, height)
            area_w, area_h = width - 2 * m, height - 2 * m
            out.append({"path": part_path(name, part), "width": width, "height": height, "layers": [
                {"emoji": layers[k][0], "at": [round(0.5 + (bx - cx) / area_w, 5), round(0.5 + (by - cy) / area_h, 5)],
                 "size": [round(bw / area_w, 5), round(bh / area_h, 5)]} for k, (bx, by, bw, bh) in zip(part, boxes)]})
    return out
