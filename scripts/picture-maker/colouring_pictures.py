"""The picture-colouring work's line drawings, written for this project: plain outlines of things a
child knows, each part a closed region to colour or an open line (a string, a stalk). make-catalogue.py
draws them (shape "lineArt") with their cell files: the paint layer's cells whose centres lie inside a
region. scripts/thinking-works/paint-works.py names them in the colouring work's pattern rows.

A drawing fills a canvas of SIZE pixels; points are in shares of it (0 to 1, y down). The paint layer's
cells are CELL pixels square (the 8-pixel white picture the tiles show), counted from the canvas's
lower-left corner, rows upwards as the tile map counts them."""
import math

DIRECTORY = "picture_color_1"
SIZE = 600
CELL = 8
LINE = "#3a3f4b"
LINE_WIDTH = 9


def ellipse(cx, cy, rx, ry, turn=0.0, start=0.0, end=360.0, n=48):
    """Points round an ellipse (a part of it from start to end degrees), turned by turn degrees."""
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    out = []
    for k in range(n + (0 if end - start >= 360 else 1)):
        a = math.radians(start + (end - start) * k / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def circle(cx, cy, r, n=40):
    return ellipse(cx, cy, r, r, n=n)


def box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def region(points):
    return {"points": points, "closed": True}


def line(points):
    return {"points": points, "closed": False}


def apple():
    # Two lobes meeting at the top and the bottom: the outline goes round the right half, then the left.
    body = ellipse(0.63, 0.56, 0.23, 0.27, start=-90, end=90, n=24) + ellipse(0.37, 0.56, 0.23, 0.27, start=90, end=270, n=24)
    return [region(body), region(box(0.48, 0.16, 0.53, 0.3)), region(ellipse(0.63, 0.2, 0.11, 0.05, turn=-25))]


def fish():
    return [region(ellipse(0.45, 0.5, 0.3, 0.2)), region([(0.72, 0.5), (0.92, 0.32), (0.92, 0.68)]),
            region([(0.38, 0.31), (0.5, 0.18), (0.56, 0.32)]), region(circle(0.28, 0.46, 0.045)),
            line([(0.52, 0.36), (0.58, 0.5), (0.52, 0.64)])]


def balloon():
    return [region(ellipse(0.5, 0.36, 0.25, 0.3)), region([(0.5, 0.66), (0.44, 0.72), (0.56, 0.72)]),
            line([(0.5, 0.72), (0.46, 0.8), (0.54, 0.87), (0.5, 0.95)])]


def tree():
    # The trunk's top is a chord just inside the crown, so no line crosses the crown.
    return [region(circle(0.5, 0.38, 0.3)), region([(0.43, 0.672), (0.57, 0.672), (0.57, 0.94), (0.43, 0.94)]),
            region(circle(0.38, 0.36, 0.05)), region(circle(0.6, 0.28, 0.05)), region(circle(0.62, 0.5, 0.05))]


def boat():
    hull = [(0.1, 0.66), (0.9, 0.66), (0.76, 0.86), (0.24, 0.86)]
    return [region(hull), region([(0.5, 0.12), (0.5, 0.6), (0.2, 0.6)]), region([(0.54, 0.2), (0.54, 0.6), (0.8, 0.6)]),
            line([(0.52, 0.1), (0.52, 0.66)])]


def mushroom():
    cap = ellipse(0.5, 0.5, 0.38, 0.34, start=180, end=360, n=32)
    return [region(cap), region(box(0.38, 0.5, 0.62, 0.88)), region(circle(0.36, 0.36, 0.06)), region(circle(0.6, 0.28, 0.07)),
            region(circle(0.7, 0.43, 0.045))]


def cherries():
    return [region(circle(0.32, 0.7, 0.15)), region(circle(0.66, 0.74, 0.15)), region(ellipse(0.66, 0.2, 0.14, 0.06, turn=-20)),
            line([(0.34, 0.56), (0.44, 0.32), (0.52, 0.16)]), line([(0.64, 0.6), (0.58, 0.34), (0.52, 0.16)])]


def ladybird():
    return [region(ellipse(0.5, 0.25, 0.16, 0.1, start=180, end=360, n=24)), region(ellipse(0.5, 0.55, 0.3, 0.32)),
            line([(0.5, 0.24), (0.5, 0.87)]), region(circle(0.37, 0.45, 0.06)), region(circle(0.63, 0.45, 0.06)),
            region(circle(0.36, 0.66, 0.05)), region(circle(0.64, 0.66, 0.05))]


def turtle():
    # The shell a dome on its rim line, the feet below the rim, the head touching the shell's edge.
    return [region(ellipse(0.5, 0.62, 0.3, 0.3, start=180, end=360, n=32)), region(circle(0.88, 0.56, 0.08)),
            region(ellipse(0.32, 0.62, 0.07, 0.09, start=0, end=180, n=16)), region(ellipse(0.68, 0.62, 0.07, 0.09, start=0, end=180, n=16)),
            region([(0.21, 0.56), (0.1, 0.62), (0.21, 0.62)]),
            region([(0.44, 0.4), (0.56, 0.4), (0.62, 0.49), (0.56, 0.58), (0.44, 0.58), (0.38, 0.49)])]


def sunflower():
    # Petals round the middle, apart from it and from each other; the stalk starts below the lowest.
    petals = [region(ellipse(0.5 + 0.22 * math.cos(math.radians(a)), 0.36 + 0.22 * math.sin(math.radians(a)), 0.085, 0.05, turn=a, n=24))
              for a in range(0, 360, 45)]
    return petals + [region(circle(0.5, 0.36, 0.13)), region(box(0.47, 0.665, 0.53, 0.95)),
                     region(ellipse(0.62, 0.8, 0.11, 0.045, turn=-30)), region(ellipse(0.38, 0.86, 0.11, 0.045, turn=30))]


# The drawings by the picture catalogue id of the thing they show (Resources/Master/common_sprite.json).
DRAWINGS = {"101": apple, "57": fish, "183": balloon, "160": tree, "155": boat, "127": mushroom, "109": cherries,
            "47": ladybird, "71": turtle, "157": sunflower}


def _pixels(points):
    return " ".join(f"{x * SIZE:.1f} {y * SIZE:.1f}" for x, y in points)


def sprite_path(sprite_id):
    return f"Sprites/{DIRECTORY}/id{sprite_id}"


def cell_path(sprite_id):
    return f"TextAsset/{DIRECTORY}/id{sprite_id}.json"


FINISH_CORRECT = "Work/Common/WisdomPictureColor1/finish_correct"


def pictures():
    """Manifest entries of every drawing (outlines only, clear inside, so the paint shows through) and the
    finish button's face once pressed (shown untinted, 3.2 x 1.6 units)."""
    return [{"path": FINISH_CORRECT, "shape": "panel", "color": "#7cb342", "fill": "#dcedc8", "line": 0.05, "width": 320, "height": 160}] + \
        [{"path": sprite_path(sprite_id), "shape": "lineArt", "width": SIZE, "height": SIZE, "color": LINE, "lineWidth": LINE_WIDTH,
             "paths": [{"points": _pixels(part["points"]), "closed": part["closed"]} for part in draw()],
             "cells": {"path": cell_path(sprite_id), "size": CELL}}
            for sprite_id, draw in DRAWINGS.items()]
