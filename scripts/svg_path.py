"""Path data of the KanjiVG stroke files as cubic segments, shared by the converters in
handwriting-patterns/ and trace-templates/ so that a stroke is read the same way by both.

stroke_paths(text) -> [(number, d), ...]: the stroke paths of a file, by stroke number.
parse_path(d) -> [(p0, c1, c2, p3), ...] in SVG units (y down). M, L, H, V, C, S, Z and their
relative forms; further pairs after M are lines; a line is a cubic whose controls sit at its thirds.
cubic(p0, c1, c2, p3, t) -> the point at t of a segment.
"""
import re

STROKE_PATH = re.compile(r'<path[^>]*\sid="kvg:[0-9a-f]+-s(\d+)"[^>]*\sd="([^"]*)"')
TOKEN = re.compile(r"[MmCcSsLlHhVvZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def stroke_paths(text):
    return sorted(((int(n), d) for n, d in STROKE_PATH.findall(text)), key=lambda s: s[0])


def cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d for a, b, c, d in zip(p0, p1, p2, p3))


def line(a, b):
    return (a, (a[0] + (b[0] - a[0]) / 3, a[1] + (b[1] - a[1]) / 3), (a[0] + 2 * (b[0] - a[0]) / 3, a[1] + 2 * (b[1] - a[1]) / 3), b)


def parse_path(d):
    tokens = TOKEN.findall(d)
    i = 0
    cmd = None
    cur = (0.0, 0.0)
    start = cur
    last_ctrl = None
    segs = []

    def num():
        nonlocal i
        v = float(tokens[i])
        i += 1
        return v

    while i < len(tokens):
        if re.fullmatch(r"[A-Za-z]", tokens[i]):
            cmd = tokens[i]
            i += 1
        if cmd is None:
            raise ValueError("path data does not start with a command: " + d)
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = cur if rel else (0.0, 0.0)
        if c == "M":
            cur = (ox + num(), oy + num())
            start = cur
            last_ctrl = None
            cmd = "l" if rel else "L"
        elif c == "C":
            c1 = (ox + num(), oy + num())
            c2 = (ox + num(), oy + num())
            p3 = (ox + num(), oy + num())
            segs.append((cur, c1, c2, p3))
            last_ctrl, cur = c2, p3
        elif c == "S":
            c1 = (2 * cur[0] - last_ctrl[0], 2 * cur[1] - last_ctrl[1]) if last_ctrl else cur
            c2 = (ox + num(), oy + num())
            p3 = (ox + num(), oy + num())
            segs.append((cur, c1, c2, p3))
            last_ctrl, cur = c2, p3
        elif c in "LHV":
            if c == "L":
                p3 = (ox + num(), oy + num())
            elif c == "H":
                p3 = ((cur[0] if rel else 0.0) + num(), cur[1])
            else:
                p3 = (cur[0], (cur[1] if rel else 0.0) + num())
            segs.append(line(cur, p3))
            last_ctrl, cur = None, p3
        elif c == "Z":
            if cur != start:
                segs.append(line(cur, start))
            cur, last_ctrl = start, None
        else:
            raise ValueError("unsupported path command " + cmd)
    return segs
