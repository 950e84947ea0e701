"""The dot-to-dot work's figures, written for this project: one closed outline per picture of the common
picture table, in shares of a SIZE-pixel canvas (y down). make-catalogue.py draws each as the faint base
picture the dots stand on (Sprites/common_base/id<id>); scripts/thinking-works/dots-works.py puts the dots
on the same outline, so the finished picture (the table's own) fades in where the figure was."""
import math

SIZE = 256
LINE = "#c3c8d2"
LINE_WIDTH = 5


def ellipse(cx, cy, rx, ry, start=0.0, end=360.0, n=48):
    """Points round an ellipse from start to end degrees (y down, so 90 is the bottom)."""
    full = end - start >= 360
    return [(cx + rx * math.cos(math.radians(start + (end - start) * k / n)), cy + ry * math.sin(math.radians(start + (end - start) * k / n)))
            for k in range(n + (0 if full else 1))]


def heart():
    out = []
    for k in range(64):
        t = 2 * math.pi * k / 64
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((0.5 + x / 40, 0.47 - y / 40))
    return out


def apple():
    # Two lobes with a dip between them at the top and a smaller one at the bottom.
    return [(0.5, 0.38)] + ellipse(0.62, 0.58, 0.26, 0.3, start=-90, end=90, n=24) + [(0.5, 0.84)] + \
        ellipse(0.38, 0.58, 0.26, 0.3, start=90, end=270, n=24)


def fish():
    top = ellipse(0.42, 0.5, 0.3, 0.2, start=180, end=330, n=20)
    bottom = ellipse(0.42, 0.5, 0.3, 0.2, start=30, end=180, n=20)
    return top + [(0.9, 0.3), (0.9, 0.7)] + bottom


def balloon():
    return ellipse(0.5, 0.4, 0.28, 0.33, start=110, end=430, n=40) + [(0.5, 0.92)]


def mushroom():
    cap = ellipse(0.5, 0.52, 0.38, 0.36, start=180, end=360, n=24)
    return cap + [(0.62, 0.52), (0.64, 0.86), (0.36, 0.86), (0.38, 0.52)]


def tree():
    return [(0.5, 0.06), (0.72, 0.32), (0.58, 0.32), (0.82, 0.56), (0.66, 0.56), (0.9, 0.8), (0.58, 0.8), (0.58, 0.95), (0.42, 0.95),
            (0.42, 0.8), (0.1, 0.8), (0.34, 0.56), (0.18, 0.56), (0.42, 0.32), (0.28, 0.32)]


def crown():
    return [(0.14, 0.3), (0.32, 0.5), (0.5, 0.22), (0.68, 0.5), (0.86, 0.3), (0.8, 0.78), (0.2, 0.78)]


def sailboat():
    return [(0.5, 0.1), (0.72, 0.58), (0.92, 0.68), (0.76, 0.86), (0.24, 0.86), (0.08, 0.68), (0.5, 0.68)]


def moon():
    outer = ellipse(0.5, 0.5, 0.38, 0.38, start=70, end=290, n=24)
    inner = ellipse(0.66, 0.47, 0.3, 0.3, start=235, end=125, n=16)
    return outer + inner[1:-1]


def curve(a, control, b, n=12):
    """A quadratic curve from a towards control to b, without its first point."""
    return [((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * control[0] + t * t * b[0], (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * control[1] + t * t * b[1])
            for t in (k / n for k in range(1, n + 1))]


def strawberry():
    top = ellipse(0.5, 0.4, 0.32, 0.2, start=180, end=360, n=20)
    return top + curve((0.82, 0.4), (0.8, 0.72), (0.5, 0.9)) + curve((0.5, 0.9), (0.2, 0.72), (0.18, 0.4))[:-1]


# Picture id of the common picture table: its outline.
FIGURES = {"216": heart, "101": apple, "57": fish, "183": balloon, "127": mushroom, "142": tree, "206": crown, "164": sailboat,
           "235": moon, "105": strawberry}


def outline(sprite_id):
    return FIGURES[sprite_id]()


def along(points, count):
    """count points spaced evenly along the closed outline by its length, from its first point, in its order."""
    edges = [(points[i], points[(i + 1) % len(points)]) for i in range(len(points))]
    lengths = [math.dist(a, b) for a, b in edges]
    total = sum(lengths)
    out, at, i, walked = [], 0.0, 0, 0.0
    for k in range(count):
        target = total * k / count
        while walked + lengths[i] < target:
            walked += lengths[i]
            i += 1
        (ax, ay), (bx, by) = edges[i]
        t = (target - walked) / lengths[i] if lengths[i] else 0.0
        out.append((ax + (bx - ax) * t, ay + (by - ay) * t))
    return out


def base_path(sprite_id):
    return f"Sprites/common_base/id{sprite_id}"


def pictures():
    """The base pictures: each figure's outline, faint, on a clear canvas the size of the table's pictures."""
    return [{"path": base_path(sprite_id), "shape": "lineArt", "width": SIZE, "height": SIZE, "color": LINE, "lineWidth": LINE_WIDTH,
             "paths": [{"points": " ".join(f"{x * SIZE:.1f} {y * SIZE:.1f}" for x, y in outline(sprite_id)), "closed": True}]}
            for sprite_id in FIGURES]
