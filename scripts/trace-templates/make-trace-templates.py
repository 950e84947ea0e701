#!/usr/bin/env python3
"""Writes the trace templates (one spline group per traceable character or numeral) from the KanjiVG
stroke files.

    python3 scripts/trace-templates/make-trace-templates.py [KANJIVG_DIR]

KANJIVG_DIR defaults to ../shared/data/kanjivg beside the project. Output goes to
Resources/Templates/spline_group/, one <Category>/<name>.template.json per row of the trace template
table, whose kana and kanji lists it reads from SplineGroupTemplateUtils.cpp (one list for both);
each stroke of the SVG (read by ../svg_path.py, as the handwriting stroke data reads it) becomes one
spline container in stroke order. The files are committed: neither
the build nor the tests read the SVG folder.
"""
import json
import math
import os
import re
import sys

# The shared path reader sits one folder up; no bytecode is left beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svg_path import cubic, parse_path, stroke_paths  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "Resources", "Templates", "spline_group")
BOX = 109.0          # the SVG box, y down
SIZE = 8.0           # the template's square, world units, y up, centred on the origin
HEADER = ("// Derived from KanjiVG (http://kanjivg.tagaini.net), copyright Ulrich Apel and the KanjiVG contributors,\n"
          "// under the Creative Commons Attribution-Share Alike 3.0 licence. Written by\n"
          "// scripts/trace-templates/make-trace-templates.py; do not edit by hand.\n")

def strokes_of(svg_path):
    with open(svg_path, encoding="utf-8") as f:
        text = f.read()
    return [without_return(parse_path(d)) for _, d in stroke_paths(text)]


# A dot or short dash (the first stroke of う, え, ら, the dots of ふ, な, む, た's short stroke) is
# drawn in the stroke files as a brush dab that hooks back beside itself. Under a child's pen that
# hook lies inside the ink already laid and shows as a wedge with a spike at its tip, and the finger
# would have to run back over its own ink: such a stroke ends where it is farthest from its start.
# A long stroke's flick (い, け, は) stays.
DOT_LENGTH = 45.0   # SVG units (the box is 109): longer strokes keep their ends
PEN = 8.0           # SVG units, about the width of the line laid under a traced stroke
BACK = 1.5          # SVG units the end may come back toward the start before it counts as a hook


def cubic_head(seg, t):
    """The part of a cubic from 0 to t (de Casteljau)."""
    p0, c1, c2, p3 = seg
    mix = lambda a, b: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    a, b, c = mix(p0, c1), mix(c1, c2), mix(c2, p3)
    d, e = mix(a, b), mix(b, c)
    return (p0, a, d, mix(d, e))


def without_return(segs, steps=64):
    samples = [(n, k / steps, cubic(*seg, k / steps)) for n, seg in enumerate(segs) for k in range(0 if n == 0 else 1, steps + 1)]
    points = [p for _, _, p in samples]
    length = sum(math.dist(a, b) for a, b in zip(points, points[1:]))
    far = max(range(len(points)), key=lambda i: math.dist(points[i], points[0]))
    back = math.dist(points[far], points[0]) - math.dist(points[-1], points[0])
    if length >= DOT_LENGTH or back <= BACK:
        return segs
    beside = max(min(math.dist(q, p) for p in points[:far + 1]) for q in points[far:])
    if beside >= PEN:
        return segs
    n, t, _ = samples[far]
    return segs[:n] + ([cubic_head(segs[n], t)] if t > 0 else [])


def to_world(p, scale=1.0, dx=0.0):
    k = SIZE / BOX
    return ((p[0] - BOX / 2) * k * scale + dx, (BOX / 2 - p[1]) * k * scale)


def knots(segs, scale, dx):
    """Bezier knots with handles relative to their knot."""
    out = []
    for n, (p0, c1, c2, p3) in enumerate(segs):
        w0, w1, w2, w3 = (to_world(p, scale, dx) for p in (p0, c1, c2, p3))
        if n == 0:
            out.append({"Position": w0, "TangentIn": (0.0, 0.0), "TangentOut": (w1[0] - w0[0], w1[1] - w0[1])})
        else:
            out[-1]["TangentOut"] = (w1[0] - w0[0], w1[1] - w0[1])
        out.append({"Position": w3, "TangentIn": (w2[0] - w3[0], w2[1] - w3[1]), "TangentOut": (0.0, 0.0)})
    return out


def vec(v):
    return [round(v[0], 4), round(v[1], 4), 0]


def template(name, strokes):
    children = []
    refs = []
    for n, ks in enumerate(strokes, 1):
        knots_json = [{"Position": vec(k["Position"]), "TangentIn": vec(k["TangentIn"]), "TangentOut": vec(k["TangentOut"])} for k in ks]
        children.append({"name": "Stroke%d" % n, "components": [{"type": "SplineContainer", "m_Splines": [{"m_Knots": knots_json}]}]})
        refs.append({"node": "Stroke%d" % n})
    return {"name": name, "components": [{"type": "SplineGroup", "splineContainers": refs}], "children": children}


TABLE_SOURCE = os.path.join(ROOT, "Base", "Scripts", "System", "SplineGroup", "Trace", "SplineGroupTemplateUtils.cpp")


def table_rows():
    """(key, file name) in the table's order, built by the same rules as the C++ table."""
    with open(TABLE_SOURCE, encoding="utf-8") as f:
        text = f.read()

    def block(name):
        body = re.search(r"constexpr Row " + name + r"\[\] = \{(.*?)\n\};", text, re.S).group(1)
        return re.findall(r'\{"([^"]+)", "([^"]+)"\}', body)

    kana, kanji = block("kKana"), block("kKanji")
    rows = [(str(n), "Number/number_%d" % n) for n in range(11)]
    rows += [(k, "Hiragana/hiragana_" + r) for k, r in kana]
    rows.append(("ー", "Symbol/symbol_prolonged_sound"))
    rows += [(chr(ord(k) + 0x60), "Katakana/katakana_" + r) for k, r in kana]
    rows += [(k, "Kanji/kanji_%03d_%s" % (n, r)) for n, (k, r) in enumerate(kanji, 1)]
    return rows


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "shared", "data", "kanjivg")
    table = table_rows()
    assert len(table) == 252, len(table)
    missing = []
    written = 0
    for key, file_name in table:
        # "10" is not in the set: its 1 and 0 stand side by side at two thirds of the size.
        parts = [key] if len(key) == 1 else list(key)
        strokes = []
        ok = True
        for n, ch in enumerate(parts):
            svg = os.path.join(src, "%05x.svg" % ord(ch))
            if not os.path.exists(svg):
                ok = False
                break
            scale = 1.0 if len(parts) == 1 else 2.0 / 3.0
            dx = 0.0 if len(parts) == 1 else (n - (len(parts) - 1) / 2) * SIZE * 0.42
            strokes += [knots(segs, scale, dx) for segs in strokes_of(svg)]
        if not ok:
            missing.append(key)
            continue
        out = os.path.join(OUT, file_name + ".template.json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            f.write(HEADER)
            f.write("// Strokes of " + key + ", in stroke order.\n")
            json.dump(template(os.path.basename(file_name), strokes), f, ensure_ascii=False, separators=(",", ":"))
            f.write("\n")
        written += 1
    print("wrote %d templates to %s" % (written, os.path.relpath(OUT, ROOT)))
    if missing:
        print("no stroke data for: " + " ".join(missing))


if __name__ == "__main__":
    main()
