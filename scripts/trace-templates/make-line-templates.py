#!/usr/bin/env python3
"""Writes the line pictures of the two line tracing works, drawn here from shapes, not from stroke files.

    python3 scripts/trace-templates/make-line-templates.py

Resources/Work/TraceLine/line_NN.template.json (NN 01 to 50, mission by mission, five a mission): one
stroke each, from an animal or thing at its start to what it goes to at its end, a twinkle beside the
goal; the stroke, its tracer and its events are in the picture, which the first line work puts on its
screen. The start and goal pictures of each come from PAIRS in scripts/kana-works/lines.py, which
writes the titles that name them.
Resources/Work/TraceLine2/NNN.template.json (NNN 001 to 030): a spline group alone, one to three
strokes, which the second line work draws into its renderer; pictures 1-10 have one stroke, 11-20 two,
21-30 three. The files are committed; run this again after changing a shape.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "scripts", "kana-works"))
import lines as works  # noqa: E402

OUT1 = os.path.join(ROOT, "Resources", "Work", "TraceLine")
OUT2 = os.path.join(ROOT, "Resources", "Work", "TraceLine2")
HEADER = "// Written by scripts/trace-templates/make-line-templates.py; do not edit by hand.\n"


# ---- shapes: each a list of points (x, y) in world units, y up, traced from the first point ----

def sample(f, n):
    return [f(i / n) for i in range(n + 1)]


def line(a, b):
    return [a, b]


def wave(x0, x1, y, amp, humps, vertical=False):
    def f(t):
        s = x0 + (x1 - x0) * t
        v = y + amp * math.sin(2 * math.pi * humps * t)
        return (v, s) if vertical else (s, v)
    return sample(f, int(24 * humps))


def zigzag(x0, x1, y, amp, teeth, vertical=False):
    pts = []
    for i in range(2 * teeth + 1):
        s = x0 + (x1 - x0) * i / (2 * teeth)
        v = y + (amp if i % 2 else -amp)
        pts.append((v, s) if vertical else (s, v))
    return pts


def arc(cx, cy, r, a0, a1, ry=None, n=32):
    ry = r if ry is None else ry
    return sample(lambda t: (cx + r * math.cos(math.radians(a0 + (a1 - a0) * t)), cy + ry * math.sin(math.radians(a0 + (a1 - a0) * t))), n)


def bumps(x0, x1, y, h, count, down=False):
    pts = []
    w = (x1 - x0) / count
    for k in range(count):
        seg = arc(x0 + w * (k + 0.5), y, w / 2, 180, 0 if not down else 360, ry=h, n=16)
        if down:
            seg = [(x, 2 * y - yy) for x, yy in arc(x0 + w * (k + 0.5), y, w / 2, 180, 0, ry=h, n=16)]
        pts += seg if not pts else seg[1:]
    return pts


def steps(x0, y0, x1, y1, count):
    pts = [(x0, y0)]
    dx, dy = (x1 - x0) / count, (y1 - y0) / count
    x, y = x0, y0
    for _ in range(count):
        y += dy
        pts.append((x, y))
        x += dx
        pts.append((x, y))
    return pts


def castle(x0, x1, y, h, count):
    pts = [(x0, y)]
    w = (x1 - x0) / (2 * count)
    x = x0
    for k in range(count):
        pts += [(x, y + h), (x + w, y + h), (x + w, y), (x + 2 * w, y)]
        x += 2 * w
    return pts


def loops(x0, x1, y, r, count):
    def f(t):
        a = 2 * math.pi * count * t
        return (x0 + (x1 - x0) * t - r * 0.9 * math.sin(a), y + r * (1 - math.cos(a)) * 0.9 - r * 0.9)
    return sample(f, 28 * count)


def spiral(cx, cy, r0, r1, turns, start=90, inward=True):
    def f(t):
        r = r0 + (r1 - r0) * t
        a = math.radians(start) - 2 * math.pi * turns * t
        return (cx + r * math.cos(a), cy + r * math.sin(a))
    pts = sample(f, int(40 * turns))
    return pts if inward else list(reversed(pts))


def polygon(points):
    return points + [points[0]]


def star(cx, cy, r, inner):
    pts = []
    for k in range(10):
        a = math.radians(90 - 36 * k)
        rr = r if k % 2 == 0 else inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts)


def heart(cx, cy, s):
    def f(t):
        a = math.pi - 2 * math.pi * t
        x = 16 * math.sin(a) ** 3
        y = 13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a)
        return (cx + s * x / 16, cy + s * y / 16)
    return sample(f, 64)


def figure_eight(cx, cy, w, h):
    return sample(lambda t: (cx + w * math.sin(2 * math.pi * t), cy + h * math.sin(4 * math.pi * t) / 2), 64)


def join(*parts):
    out = []
    for p in parts:
        out += p if not out else p[1:]
    return out


# Corner shapes keep their corners; the rest are smoothed through their points.
SHARP = "sharp"
SMOOTH = "smooth"

# The first work, mission by mission (five each): (shape, points). Easy first: straight, slanted,
# curved, waves, zigzags, steps, bumps, rounds, spirals, then longer mixes.
LINES = [
    # 1 straight
    (SHARP, line((-4.5, 0), (4.5, 0))), (SHARP, line((0, 2.4), (0, -2.8))), (SHARP, line((-5.5, 1.2), (5.5, 1.2))),
    (SHARP, line((-2.5, 2.4), (-2.5, -2.8))), (SHARP, line((-6, -1.2), (6, -1.2))),
    # 2 slanted and bent
    (SHARP, line((-4, 2.2), (4, -2.6))), (SHARP, line((-4, -2.6), (4, 2.2))), (SHARP, line((4, 2.2), (-4, -2.6))),
    (SHARP, [(-3.5, 2.4), (-3.5, -2.4), (3.5, -2.4)]), (SHARP, [(-4.5, -2.4), (0, 2.2), (4.5, -2.4)]),
    # 3 curved
    (SMOOTH, arc(0, -2.4, 4.5, 180, 0, ry=4.2)), (SMOOTH, arc(0, 2.2, 4.5, 180, 360, ry=4.2)),
    (SMOOTH, join(arc(-2.5, 0, 2.5, 180, 0, ry=2.2), arc(2.5, 0, 2.5, 180, 360, ry=2.2))),
    (SMOOTH, arc(0.8, -0.2, 2.6, 90, 270)), (SMOOTH, arc(-4, -2.6, 8, 90, 0, ry=4.8)),
    # 4 waves
    (SMOOTH, wave(-5, 5, 0, 1.2, 2)), (SMOOTH, wave(-5.5, 5.5, 0, 1.0, 3)), (SMOOTH, wave(-5.5, 5.5, -0.2, 2.0, 2)),
    (SMOOTH, wave(2.4, -2.8, 0, 1.2, 2, vertical=True)), (SMOOTH, wave(-6, 6, 0, 1.4, 4)),
    # 5 zigzags
    (SHARP, zigzag(-4.5, 4.5, 0, 1.4, 2)), (SHARP, zigzag(-5.5, 5.5, 0, 1.4, 3)), (SHARP, zigzag(-6, 6, 0, 1.2, 4)),
    (SHARP, zigzag(2.4, -2.8, 0, 1.6, 3, vertical=True)), (SHARP, zigzag(-6, 6, 0, 2.2, 3)),
    # 6 steps and walls
    (SHARP, steps(-5, -2.4, 5, 2.2, 4)), (SHARP, steps(-5, 2.2, 5, -2.4, 4)), (SHARP, castle(-5.5, 5.5, -1.0, 2.0, 3)),
    (SHARP, [(-3.5, 2.2), (-3.5, -2.4), (3.5, -2.4), (3.5, 2.2)]), (SHARP, castle(-6, 6, -1.2, 2.4, 4)),
    # 7 bumps
    (SMOOTH, bumps(-5, 5, -1.2, 2.6, 2)), (SMOOTH, bumps(-5.5, 5.5, -1.0, 2.2, 3)), (SMOOTH, bumps(-5.5, 5.5, 1.4, 2.4, 3, down=True)),
    (SHARP, polygon([(0, 2.4), (-3.2, -2.6), (3.2, -2.6)])), (SHARP, polygon([(-2.6, 2.2), (-2.6, -2.8), (2.6, -2.8), (2.6, 2.2)])),
    # 8 rounds and loops
    (SMOOTH, arc(0, -0.2, 2.6, 90, -270)), (SMOOTH, loops(-5, 5, 0, 1.0, 3)), (SMOOTH, arc(0, -0.2, 4.4, 90, -270, ry=2.5)),
    (SMOOTH, loops(-5.5, 5.5, 0, 1.1, 4)), (SMOOTH, figure_eight(0, -0.2, 4.4, 2.6)),
    # 9 spirals
    (SMOOTH, spiral(0, -0.2, 2.7, 0.6, 2)), (SMOOTH, spiral(0, -0.2, 2.7, 0.4, 2.5, start=180)), (SMOOTH, spiral(0, -0.2, 2.7, 0.5, 2, inward=False)),
    (SMOOTH, spiral(0, -0.2, 2.7, 0.5, 1.5, start=0)), (SMOOTH, spiral(0, -0.2, 2.8, 0.3, 3)),
    # 10 long mixes
    (SMOOTH, heart(0, -0.2, 2.7)), (SHARP, star(0, -0.3, 2.9, 1.2)), (SMOOTH, join(wave(-6, 0, 0, 1.2, 1.5), loops(0, 6, 0.9, 1.0, 2))),
    (SHARP, join(zigzag(-6, 0, 0.2, 1.2, 2), castle(0, 6, -0.8, 1.8, 2))), (SMOOTH, join(bumps(-6, 0, -1.2, 2.4, 2), loops(0, 6, -0.3, 1.0, 2))),
]
assert len(LINES) == 50, len(LINES)


def knots(kind, points):
    out = []
    n = len(points)
    for i, (x, y) in enumerate(points):
        if kind == SMOOTH and 0 < i < n - 1:
            tx = (points[i + 1][0] - points[i - 1][0]) / 6
            ty = (points[i + 1][1] - points[i - 1][1]) / 6
        else:
            tx = ty = 0.0
        out.append({"Position": [round(x, 4), round(y, 4), 0], "TangentIn": [round(-tx, 4), round(-ty, 4), 0],
                    "TangentOut": [round(tx, 4), round(ty, 4), 0]})
    return out


def group(name, strokes, at=""):
    """A spline group node; at: its path from the template's root (node references start there)."""
    return {"name": name, "components": [{"type": "SplineGroup", "splineContainers": [{"node": at + "Stroke%d" % (k + 1)} for k in range(len(strokes))]}],
            "children": [{"name": "Stroke%d" % (k + 1), "components": [{"type": "SplineContainer", "m_Splines": [{"m_Knots": knots(kind, pts)}]}]}
                         for k, (kind, pts) in enumerate(strokes)]}


def direction(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy) or 1.0
    return dx / d, dy / d


def dense(points, step=0.1):
    """The polyline sampled every step, for distances to it."""
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / step))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(1, n + 1)]
    return out


def clearance(at, path):
    return min(math.hypot(at[0] - p[0], at[1] - p[1]) for p in path)


# Where the pictures may stand: inside the work area, below the header.
X_LIMIT, Y_LOW, Y_HIGH = 8.0, -3.9, 3.1


def place(end, away, path, avoid=None):
    """A spot near the line's end for a picture: as much along `away` as the line leaves room for, turned
    off it where the line (or the other picture) would be under the picture."""
    best, best_score, best_room = None, -1e9, 0.0
    for turn in (0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180):
        a = math.radians(turn)
        d = (away[0] * math.cos(a) - away[1] * math.sin(a), away[0] * math.sin(a) + away[1] * math.cos(a))
        for distance in (1.35, 1.7, 2.1):
            at = (end[0] + d[0] * distance, end[1] + d[1] * distance)
            if abs(at[0]) > X_LIMIT or not Y_LOW <= at[1] <= Y_HIGH:
                continue
            room = min(clearance(at, path), 1.3)
            if avoid is not None:
                room = min(room, math.hypot(at[0] - avoid[0], at[1] - avoid[1]) / 1.6)
            score = room * 10 - abs(turn) / 60 - distance
            if score > best_score:
                best, best_score, best_room = at, score, room
    # Deep inside a figure (a spiral's heart) nothing is clear: the picture then sits on the end itself.
    if best_room < 0.6:
        best = end
    return [round(best[0], 3), round(best[1], 3), 0]


def line_picture(number, kind, points, start_id, goal_id):
    name = "line_%02d" % number
    first, last = points[0], points[-1]
    path = dense(points)
    closed = math.hypot(first[0] - last[0], first[1] - last[1]) < 0.01
    if closed:
        # A closed figure starts and ends at one point: both pictures stand outside it there.
        cx, cy = sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points)
        away = direction((cx, cy), first)
        start_at = place(first, away, path)
        goal_at = place(first, away, path, avoid=start_at)
    else:
        start_at = place(first, direction(points[1], points[0]), path)
        goal_at = place(last, direction(points[-2], points[-1]), path, avoid=start_at)
    sparkle = [goal_at[0] + 0.75, goal_at[1] + 0.75, 0]
    ink = "Work/TraceLine/Common/TraceLineInk"
    return {
        "name": name,
        "components": [{"type": "TraceLineTaskController"}],
        "children": [
            {"name": "Start", "position": start_at, "scale": [0.62, 0.62, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "common_sprite/id" + start_id, "m_sortingOrder": 4}]},
            {"name": "Goal", "position": goal_at, "scale": [0.62, 0.62, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "common_sprite/id" + goal_id, "m_sortingOrder": 4}]},
            {"name": "Twinkle", "position": sparkle, "scale": [0.26, 0.26, 1],
             "components": [{"type": "SpriteRenderer", "m_sprite": "shape/star_yellow", "m_sortingOrder": 5},
                            {"type": "SpriteAnimation", "spriteRenderer": {"node": "Twinkle", "component": "SpriteRenderer"},
                             "sprites": ["shape/star_yellow", "shape/star_orange", "shape/star_pink"], "animationSeconds": 0.4}]},
            {"name": "Renderer",
             "components": [
                 {"type": "SplineGroupRenderer", "splineGroup": {"node": "Renderer/Figure", "component": "SplineGroup"},
                  "rendererTemplates": ["Work/TraceLine/Common/TraceLineGuide", ink]},
                 {"type": "SplineGroupTracer", "rendererTemplate": ink, "cursorTemplate": "Work/Common/TraceCharacterSampleCore/TraceCursor",
                  "touchAreaMargin": 1.2, "eventListenerObjects": [{"node": ""}]}],
             "children": [group("Figure", [(kind, points)], "Renderer/Figure/")]},
        ],
    }


# The second work: strokes of each picture (straight and gentle ones, a rocket flies them).
ROCKET_LINES = [
    # one stroke
    [(SHARP, line((-5, 0), (5, 0)))], [(SHARP, line((-4.5, -2.2), (4.5, 2.0)))], [(SMOOTH, arc(0, -2.6, 5, 180, 0, ry=4.4))],
    [(SMOOTH, wave(-5.5, 5.5, 0, 1.3, 2))], [(SHARP, zigzag(-5.5, 5.5, 0, 1.3, 3))], [(SMOOTH, join(arc(-2.6, 0, 2.6, 180, 0, ry=2.2), arc(2.6, 0, 2.6, 180, 360, ry=2.2)))],
    [(SHARP, steps(-5, -2.4, 5, 2.0, 3))], [(SMOOTH, bumps(-5.5, 5.5, -1.0, 2.4, 3))], [(SMOOTH, arc(0, -0.3, 2.6, 180, -180))],
    [(SMOOTH, spiral(0, -0.3, 2.7, 0.6, 2, start=180, inward=False))],
    # two strokes
    [(SHARP, line((-5, 1.4), (5, 1.4))), (SHARP, line((-5, -1.8), (5, -1.8)))],
    [(SHARP, line((-3, 2.2), (-3, -2.6))), (SHARP, line((3, 2.2), (3, -2.6)))],
    [(SMOOTH, wave(-5.5, 5.5, 1.3, 0.9, 2)), (SHARP, zigzag(-5.5, 5.5, -1.8, 0.9, 3))],
    [(SMOOTH, arc(-2.8, -2.2, 2.4, 180, 0, ry=3.6)), (SMOOTH, arc(2.8, -2.2, 2.4, 180, 0, ry=3.6))],
    [(SHARP, line((-4.5, 2.2), (4.5, -2.6))), (SHARP, line((-4.5, -2.6), (4.5, 2.2)))],
    [(SMOOTH, arc(-3, -0.3, 2.2, 90, -270)), (SMOOTH, arc(3, -0.3, 2.2, 90, -270))],
    [(SHARP, steps(-5.5, -2.4, -0.5, 2.0, 3)), (SHARP, steps(0.5, 2.0, 5.5, -2.4, 3))],
    [(SMOOTH, bumps(-5.5, 5.5, 0.6, 1.8, 3)), (SMOOTH, bumps(-5.5, 5.5, -2.4, 1.8, 3))],
    [(SHARP, line((0, 2.4), (0, -2.8))), (SMOOTH, arc(0, -0.2, 3.2, 180, 0, ry=2.4))],
    [(SMOOTH, loops(-5.5, 5.5, 1.2, 0.8, 3)), (SMOOTH, wave(-5.5, 5.5, -2.0, 0.8, 3))],
    # three strokes
    [(SHARP, line((-5, 2.0), (5, 2.0))), (SHARP, line((-5, -0.3), (5, -0.3))), (SHARP, line((-5, -2.6), (5, -2.6)))],
    [(SHARP, line((-4, 2.2), (-4, -2.6))), (SHARP, line((0, 2.2), (0, -2.6))), (SHARP, line((4, 2.2), (4, -2.6)))],
    [(SHARP, line((0, 2.4), (-3.4, -2.6))), (SHARP, line((0, 2.4), (3.4, -2.6))), (SHARP, line((-2.2, -0.8), (2.2, -0.8)))],
    [(SMOOTH, wave(-5.5, 5.5, 2.0, 0.6, 3)), (SMOOTH, wave(-5.5, 5.5, -0.3, 0.6, 3)), (SMOOTH, wave(-5.5, 5.5, -2.6, 0.6, 3))],
    [(SHARP, zigzag(-5.5, 5.5, 2.0, 0.6, 4)), (SMOOTH, wave(-5.5, 5.5, -0.3, 0.6, 3)), (SHARP, line((-5.5, -2.6), (5.5, -2.6)))],
    [(SMOOTH, arc(-4, -0.3, 1.6, 90, -270)), (SMOOTH, arc(0, -0.3, 1.6, 90, -270)), (SMOOTH, arc(4, -0.3, 1.6, 90, -270))],
    [(SMOOTH, arc(0, -2.6, 5.4, 180, 0, ry=4.6)), (SMOOTH, arc(0, -2.6, 3.8, 180, 0, ry=3.2)), (SMOOTH, arc(0, -2.6, 2.2, 180, 0, ry=1.8))],
    [(SHARP, line((-5, 2.2), (-1.5, -2.6))), (SHARP, line((-1.5, 2.2), (1.5, -2.6))), (SHARP, line((1.5, 2.2), (5, -2.6)))],
    [(SHARP, castle(-5.5, 5.5, 1.0, 1.2, 3)), (SMOOTH, bumps(-5.5, 5.5, -1.6, 1.2, 4)), (SHARP, line((-5.5, -2.8), (5.5, -2.8)))],
    [(SMOOTH, spiral(-3.2, -0.3, 2.0, 0.4, 1.5)), (SHARP, line((-0.4, 2.2), (-0.4, -2.6))), (SMOOTH, spiral(3.2, -0.3, 2.0, 0.4, 1.5))],
]
assert len(ROCKET_LINES) == 30, len(ROCKET_LINES)


def write(path, comment, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER)
        f.write(comment)
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def main():
    for number, (kind, points) in enumerate(LINES, 1):
        start_id, goal_id = works.line_pair(number)
        write(os.path.join(OUT1, "line_%02d.template.json" % number),
              "// A line picture of the first line work: one stroke from the start picture to the goal.\n",
              line_picture(number, kind, points, start_id, goal_id))
    for number, strokes in enumerate(ROCKET_LINES, 1):
        write(os.path.join(OUT2, "%03d.template.json" % number),
              "// A line picture of the rocket line work: %d stroke(s), a star waits at the end of each.\n" % len(strokes),
              group("%03d" % number, strokes))
    print("wrote %d and %d line pictures" % (len(LINES), len(ROCKET_LINES)))


if __name__ == "__main__":
    main()
