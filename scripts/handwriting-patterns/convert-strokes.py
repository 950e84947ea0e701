#!/usr/bin/env python3
"""Stroke data for handwriting and tracing from the KanjiVG SVG files.

  convert-strokes.py [KANJIVG_DIR] [OUT_FILE]
      KANJIVG_DIR defaults to ../shared/data/kanjivg from the project root, OUT_FILE to
      Resources/StrokeData/strokes.json.
  convert-strokes.py --jittered OUT_FILE [PER_KIND] [SEED] [CHARACTERS]
      Writings made from the converted strokes, as input lines for myproject-recognize (see
      jittered() below); PER_KIND writings of each kind per character, 5 by default; another SEED
      gives a set kept apart from the usual one; CHARACTERS keeps only those.

Every stroke path (read by ../svg_path.py, as the trace templates read it) is sampled evenly along its length,
about one sample per STEP units of the 109-unit box, and written in the unit square with y upward, the
frame the recogniser works in. The centre of each stroke-number label is kept (same frame) for the
stroke-order pictures. Same input, same bytes. Python standard library only.
"""

import glob
import json
import math
import os
import random
import re
import sys

# The shared path reader sits one folder up; no bytecode is left beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svg_path import cubic, parse_path, stroke_paths  # noqa: E402

BOX = 109.0
STEP = 2.0
# The labels' font is 8 units: a digit is about 4.4 wide and 5.8 tall.
LABEL_DIGIT = 4.4
LABEL_HEIGHT = 5.8
SOURCE = ("derived from KanjiVG (http://kanjivg.tagaini.net), copyright Ulrich Apel and the KanjiVG contributors, "
          "under the Creative Commons Attribution-Share Alike 3.0 licence; sampled into points by "
          "scripts/handwriting-patterns/convert-strokes.py")

LABEL = re.compile(r'<text transform="matrix\(1 0 0 1 ([-0-9.]+) ([-0-9.]+)\)">(\d+)</text>')


def sample(d):
    """Points evenly spaced along the path, the ends included."""
    fine = []
    for seg in parse_path(d):
        for k in range(0 if not fine else 1, 65):
            fine.append(cubic(*seg, k / 64))
    if not fine:
        raise ValueError("empty path: " + d)
    lengths = [0.0]
    for a, b in zip(fine, fine[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    count = max(2, int(round(total / STEP)) + 1)
    points = []
    j = 0
    for k in range(count):
        target = total * k / (count - 1)
        while j + 1 < len(fine) - 1 and lengths[j + 1] < target:
            j += 1
        span = lengths[j + 1] - lengths[j] if j + 1 < len(fine) else 0.0
        t = 0.0 if span <= 0 else min(1.0, max(0.0, (target - lengths[j]) / span))
        a, b = fine[j], fine[min(j + 1, len(fine) - 1)]
        points.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return points


def to_unit(p):
    # y down in the box, y up in the recogniser.
    return [round(p[0] / BOX, 5), round(1.0 - p[1] / BOX, 5)]


def convert(path):
    text = open(path, encoding="utf-8").read()
    strokes = stroke_paths(text)
    if not strokes or [n for n, _ in strokes] != list(range(1, len(strokes) + 1)):
        raise ValueError(path + ": strokes are not numbered 1..n")
    # A label is placed by its baseline start; its digits are about LABEL_DIGIT wide and LABEL_HEIGHT tall.
    labels = sorted(((int(n), float(x) + LABEL_DIGIT * len(n) / 2, float(y) - LABEL_HEIGHT / 2) for x, y, n in LABEL.findall(text)),
                    key=lambda l: l[0])
    code = os.path.splitext(os.path.basename(path))[0]
    return {
        "character": chr(int(code, 16)),
        "codePoint": code,
        "strokes": [[to_unit(p) for p in sample(d)] for _, d in strokes],
        "labels": [to_unit((x, y)) for _, x, y in labels],
    }


# The jittered set: what a tidy child's hand does to a reference writing. Fixed seed, same bytes.
SEED = 20261227
SCALE = 0.12       # each axis 1 +- this, around the centre
ASPECT = 0.05      # the axes apart by up to this
TURN = math.radians(8)
SHIFT = 0.05
STROKE_SHIFT = 0.02
WOBBLE = 0.008     # a slow wave along each stroke
NOISE = 0.002      # per sample


def jitter(strokes, rnd):
    sx = 1 + rnd.uniform(-SCALE, SCALE)
    sy = sx * (1 + rnd.uniform(-ASPECT, ASPECT))
    turn = rnd.uniform(-TURN, TURN)
    dx, dy = rnd.uniform(-SHIFT, SHIFT), rnd.uniform(-SHIFT, SHIFT)
    cos, sin = math.cos(turn), math.sin(turn)
    out = []
    for stroke in strokes:
        ox, oy = rnd.uniform(-STROKE_SHIFT, STROKE_SHIFT), rnd.uniform(-STROKE_SHIFT, STROKE_SHIFT)
        phase, waves = rnd.uniform(0, 2 * math.pi), rnd.uniform(0.5, 2.0)
        points = []
        for k, (x, y) in enumerate(stroke):
            t = k / max(1, len(stroke) - 1)
            wave = WOBBLE * math.sin(phase + 2 * math.pi * waves * t)
            x, y = (x - 0.5) * sx, (y - 0.5) * sy
            x, y = x * cos - y * sin, x * sin + y * cos
            x += 0.5 + dx + ox + wave + rnd.uniform(-NOISE, NOISE)
            y += 0.5 + dy + oy - wave + rnd.uniform(-NOISE, NOISE)
            # The canvas never hands over a point outside its drawing area.
            points.append([round(min(1.0, max(0.0, x)), 5), round(min(1.0, max(0.0, y)), 5)])
        out.append(points)
    return out


def wrong_orders(count, rnd):
    """A wrong order of count strokes: two neighbours swapped, the last stroke (an enclosure's close)
    drawn early, or any other order; never the right one."""
    order = list(range(count))
    pick = rnd.random()
    if pick < 0.4:
        k = rnd.randrange(count - 1)
        order[k], order[k + 1] = order[k + 1], order[k]
    elif pick < 0.6 and count >= 3:
        last = order.pop()
        order.insert(rnd.randrange(count - 1), last)
    else:
        while order == list(range(count)):
            rnd.shuffle(order)
    return order


def jittered(root, out, per_kind, only=None):
    """Writings of every character with patterns, each with "expect", the verdict meant for it, and
    "kind": "clean" (the reference strokes as they are) and "jittered" right writings; "order" (two
    neighbouring strokes swapped, the last stroke drawn early, or a random order), "backwards" (every
    stroke from its end) and "mirrored" (where the pattern table has the mirror image)."""
    strokes = json.load(open(os.path.join(root, "Resources", "StrokeData", "strokes.json"), encoding="utf-8"))["characters"]
    table = json.load(open(os.path.join(root, "Resources", "Master", "work_handwriting_recognition_pattern.json"), encoding="utf-8"))
    results = {}
    for row in table["m_all"]:
        results.setdefault(row["a"], set()).add(row["c"])
    rnd = random.Random(SEED)
    lines = 0
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        def write(character, kind, expect, writing):
            nonlocal lines
            line = {"char": character, "kind": kind, "expect": expect, "strokes": writing}
            f.write(json.dumps(line, ensure_ascii=False, separators=(",", ":")) + "\n")
            lines += 1

        for c in strokes:
            kinds = results.get(c["character"], set())
            if "SUCCESS" not in kinds or (only and c["character"] not in only):
                continue
            base = c["strokes"]
            write(c["character"], "clean", "SUCCESS", base)
            for _ in range(per_kind):
                write(c["character"], "jittered", "SUCCESS", jitter(base, rnd))
            if len(base) >= 2:
                for _ in range(per_kind):
                    write(c["character"], "order", "ERROR_ORDER", jitter([base[k] for k in wrong_orders(len(base), rnd)], rnd))
            for _ in range(per_kind):
                write(c["character"], "backwards", "ERROR_ORDER", jitter([s[::-1] for s in base], rnd))
            if "ERROR_MIRROR" in kinds:
                for _ in range(per_kind):
                    write(c["character"], "mirrored", "ERROR_MIRROR", jitter([[[1.0 - x, y] for x, y in s] for s in base], rnd))
    print("%d writings -> %s" % (lines, out))
    return 0


def main(argv):
    root = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
    if len(argv) > 1 and argv[1] == "--jittered":
        if len(argv) < 3:
            print(__doc__, file=sys.stderr)
            return 2
        global SEED
        if len(argv) > 4:
            SEED = int(argv[4])
        return jittered(root, argv[2], int(argv[3]) if len(argv) > 3 else 5, set(argv[5]) if len(argv) > 5 else None)
    src = argv[1] if len(argv) > 1 else os.path.join(root, "..", "shared", "data", "kanjivg")
    out = argv[2] if len(argv) > 2 else os.path.join(root, "Resources", "StrokeData", "strokes.json")
    files = sorted(glob.glob(os.path.join(src, "*.svg")))
    if not files:
        print("no SVG files in " + src, file=sys.stderr)
        return 1
    characters = [convert(f) for f in files]
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        # One character per line keeps diffs readable.
        f.write('{\n "source": ' + json.dumps(SOURCE) + ',\n "characters": [\n')
        f.write(",\n".join("  " + json.dumps(c, ensure_ascii=False, separators=(",", ":")) for c in characters))
        f.write("\n ]\n}\n")
    print("%d characters -> %s" % (len(characters), out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
