"""The template jigsaws' pictures and how each is cut: fifty scenes (one a mission's task), each cut
into a grid of puzzle-shaped tiles with round tabs, few and large in the first missions. The tiles'
outlines, their places and where they start are worked out here once; make-catalogue.py draws the
pictures from them and scripts/thinking-works/jigsaw-works.py writes the templates and task rows.
Lengths are world units (100 pixels a unit), y up, the picture centred on the template's origin."""
import math
import random

PIXELS_PER_UNIT = 100
PICTURE_DIR = "Work/Jigsaw/Pictures"
# Tiles across and up, and the side of a tile, by mission.
GRIDS = [(2, 2, 2.9)] * 3 + [(3, 2, 2.5)] * 3 + [(3, 3, 2.3)] * 4
# The work area below the title, centred on the picture.
WORK_AREA = (18.0, 8.4)
# A tab's round head: centre and radius in shares of the edge, its neck where it leaves the edge.
TAB_CENTRE, TAB_RADIUS, NECK = 0.17, 0.11, 0.08
TAB_REACH = TAB_CENTRE + TAB_RADIUS
EDGE_LINE = "#ffffffd9"

SUBJECTS = ["🐕", "🐈", "🐰", "🐼", "🐘", "🦒", "🦁", "🐯", "🐻", "🐨", "🐸", "🐧", "🐢", "🐙", "🐳", "🦋", "🐝", "🐞",
            "🦆", "🐓", "🐴", "🐄", "🐷", "🐑", "🦊", "🐿", "🦔", "🦉", "🐬", "🦀", "🚗", "🚌", "🚒", "🚑", "🚂", "✈",
            "🚀", "⛵", "🚲", "🚜", "🍎", "🍓", "🍉", "🍌", "🍇", "🍰", "🍦", "🎂", "🏠", "⛄"]
SKIES = [("#6cc3f2", "#d9f2ff"), ("#ffb6c8", "#fff0e0"), ("#8fd9a8", "#f0fff0"), ("#ffd36b", "#fff7d6"), ("#b9a7f5", "#f3eeff")]
# (corner emoji, side emoji, small emoji) by sky.
THINGS = [("☀", "🌳", "🌷"), ("☁", "🌈", "🌼"), ("🌞", "🍄", "🌻"), ("⭐", "🎈", "🌸"), ("🌙", "🎁", "🍀")]


def name(index):
    return f"jigsaw_{index + 1:03d}"


def _edge_points(a, b, sign):
    """From a to b (a tab-less edge when sign is 0, else a round tab to the left of a->b times sign)."""
    if sign == 0:
        return [a]
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy * sign, ux * sign

    def at(u, v):
        return (ax + ux * u * length + nx * v * length, ay + uy * u * length + ny * v * length)

    points = [a, at(0.5 - NECK - 0.02, 0.0)]
    # The head's arc from its lower left round over the top to its lower right.
    start, end = math.radians(240), math.radians(-60)
    steps = 10
    for k in range(steps + 1):
        t = start + (end - start) * k / steps
        points.append(at(0.5 + TAB_RADIUS * math.cos(t), TAB_CENTRE + TAB_RADIUS * math.sin(t)))
    points.append(at(0.5 + NECK + 0.02, 0.0))
    return points


def _round(points):
    return [[round(x, 4), round(y, 4)] for x, y in points]


def jigsaw(index):
    mission = index // 5
    columns, rows, side = GRIDS[mission]
    rng = random.Random(index * 7919 + 17)
    width, height = columns * side, rows * side
    # Which way each inner edge's tab bulges: +1 right (vertical edges) or up (horizontal ones).
    vertical = {(c, r): rng.choice((1, -1)) for c in range(1, columns) for r in range(rows)}
    horizontal = {(c, r): rng.choice((1, -1)) for c in range(columns) for r in range(1, rows)}
    tiles = []
    for r in range(rows):
        for c in range(columns):
            cx = -width / 2 + (c + 0.5) * side
            cy = height / 2 - (r + 0.5) * side
            h = side / 2
            bl, br, tr, tl = (-h, -h), (h, -h), (h, h), (-h, h)
            # Counter-clockwise: bottom, right, top, left. An inner edge's value is the side its tab bulges
            # to (+1 right or up); a tile makes a knob where it bulges out of it, a hole where into it.
            bottom = -horizontal[(c, r + 1)] if r + 1 < rows else 0
            right = vertical[(c + 1, r)] if c + 1 < columns else 0
            top = horizontal[(c, r)] if r > 0 else 0
            left = -vertical[(c, r)] if c > 0 else 0
            outline = (_edge_points(bl, br, -bottom) + _edge_points(br, tr, -right) + _edge_points(tr, tl, -top)
                       + _edge_points(tl, bl, -left))
            tiles.append({"correct": (round(cx, 4), round(cy, 4)), "outline": _round(outline)})
    starts = _starts(len(tiles), side, width, area(side), rng)
    for tile, start in zip(tiles, starts):
        tile["start"] = start
    for k, tile in enumerate(tiles, start=1):
        tile["picture"] = f"{PICTURE_DIR}/{name(index)}_{k}"
    return {"name": name(index), "mission": mission + 1, "task": index % 5 + 1, "columns": columns, "rows": rows, "side": side,
            "size": (width, height), "area": area(side), "tiles": tiles, "ghost": f"{PICTURE_DIR}/{name(index)}_whole"}


def _starts(count, side, width, area, rng):
    """Places beside the picture, left and right in turn, shuffled; each a little off its grid."""
    half_x, half_y = area[0] / 2 - 0.2, area[1] / 2 - 0.2
    inner = width / 2 + side * (0.5 + TAB_REACH) + 0.2
    per_side = math.ceil(count / 2)
    columns = 1 if per_side <= 2 else 2
    rows = math.ceil(per_side / columns)

    def spread(lo, hi, n):
        return [(lo + hi) / 2] if n == 1 else [lo + (hi - lo) * k / (n - 1) for k in range(n)]

    places = [(sign * x, y) for y in spread(half_y, -half_y, rows) for x in spread(inner, half_x, columns) for sign in (-1, 1)]
    rng.shuffle(places)
    return [(round(x + rng.uniform(-0.15, 0.15), 3), round(y + rng.uniform(-0.15, 0.15), 3)) for x, y in places[:count]]


def area(side):
    """The area a tile's middle is kept in: the work area less half a tile and a tab, so a tile let go at its edge still shows whole."""
    reach = side / 2 + TAB_REACH * side
    return (round(WORK_AREA[0] - 2 * reach, 3), round(WORK_AREA[1] - 2 * reach, 3))


def _scene(index, width_px, height_px, pad):
    """The stage picture drawn under the cut: the board's scene, with pad pixels of the same sky around it."""
    return scene(index, SUBJECTS[index], width_px, height_px, pad)


def scene(index, subject, width_px, height_px, pad=0):
    """A scene of one subject in the middle, with the index's sky and a thing in three corners (no part of it
    is bare), pad pixels of the same sky around it."""
    sky = SKIES[index % len(SKIES)]
    corner, beside, small = THINGS[(index // len(SKIES)) % len(THINGS)]
    full_w, full_h = width_px + 2 * pad, height_px + 2 * pad

    def layer(emoji, x, y, size):
        return {"emoji": emoji, "at": [round((pad + x * width_px) / full_w, 4), round((pad + y * height_px) / full_h, 4)],
                "size": [round(size * min(width_px, height_px) / full_w, 4), round(size * min(width_px, height_px) / full_h, 4)]}

    layers = [layer(corner, 0.16, 0.17, 0.24), layer(beside, 0.83, 0.68, 0.3), layer(small, 0.16, 0.82, 0.22),
              layer(subject, 0.5, 0.5, 0.58)]
    return {"shape": "stage", "part": "sky", "top": sky[0], "bottom": sky[1], "width": full_w, "height": full_h, "layers": layers}


def pictures():
    out = []
    for index in range(len(SUBJECTS)):
        puzzle = jigsaw(index)
        width, height = puzzle["size"]
        wpx, hpx = round(width * PIXELS_PER_UNIT), round(height * PIXELS_PER_UNIT)
        reach = TAB_REACH * puzzle["side"] * PIXELS_PER_UNIT
        pad = math.ceil(reach) + 2
        scene = _scene(index, wpx, hpx, pad)

        def to_px(x, y):
            return [round(x * PIXELS_PER_UNIT + wpx / 2, 1), round(hpx / 2 - y * PIXELS_PER_UNIT, 1)]

        def outline_text(points):
            # One string, not a list of pairs: the manifest stays a readable size.
            return " ".join(f"{x:g} {y:g}" for x, y in points)

        out.append(dict(scene, path=puzzle["ghost"], cut={"offset": [pad, pad], "box": [0, 0, wpx, hpx],
                                                         "outline": outline_text([(0, 0), (wpx, 0), (wpx, hpx), (0, hpx)])}))
        half = puzzle["side"] / 2 + TAB_REACH * puzzle["side"]
        for tile in puzzle["tiles"]:
            cx, cy = tile["correct"]
            x0, y0 = to_px(cx - half, cy + half)
            x1, y1 = to_px(cx + half, cy - half)
            outline = outline_text(to_px(cx + x, cy + y) for x, y in tile["outline"])
            out.append(dict(path=tile["picture"], cut={"from": puzzle["ghost"], "offset": [pad, pad], "box": [x0, y0, x1, y1], "outline": outline,
                                                              "line": EDGE_LINE, "lineWidth": 3}))
    return out
