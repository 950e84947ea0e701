#!/usr/bin/env python3
"""Measures which pieces of the catalogue pictures are bare, for fit-works.py: for each catalogue picture
with an outline and each cut the fit works use (2 x 2, 3 x 3, 4 x 4), the cells (row-major from the top left)
where fewer than one pixel in twenty is opaque. Reads the pictures the build rendered and writes
fit-bare-cells.json beside this file; run it again after the catalogue's pictures change (the fit content
test fails on a bare piece the tables do not account for).

    scripts/thinking-works/fit-bare-cells.py [build/GeneratedResources]
"""
import json
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = HERE / "fit-bare-cells.json"
CUTS = [2, 3, 4]


def alpha_rows(path):
    """The alpha of every pixel of an 8-bit RGBA PNG, row by row."""
    data = path.read_bytes()
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise SystemExit(f"{path}: not an 8-bit RGBA PNG without interlace")
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, previous = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[3::4])
        previous = line
    return width, height, rows


def bare_cells(width, height, rows, cut):
    bare = []
    for cell in range(cut * cut):
        x0, x1 = cell % cut * width // cut, (cell % cut + 1) * width // cut
        y0, y1 = cell // cut * height // cut, (cell // cut + 1) * height // cut
        opaque = sum(1 for y in range(y0, y1) for a in rows[y][x0:x1] if a >= 128)
        if opaque * 20 < (x1 - x0) * (y1 - y0):
            bare.append(cell)
    return bare


def main():
    built = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/GeneratedResources"
    manifest = json.loads((ROOT / "Resources/Pictures/manifest.json").read_text(encoding="utf-8"))
    out = {}
    for picture in manifest["pictures"]:
        if not picture["path"].startswith("common_sprite/id") or not picture.get("outline"):
            continue
        width, height, rows = alpha_rows(built / (picture["path"] + ".png"))
        out[picture["path"].removeprefix("common_sprite/id")] = {f"{c}x{c}": bare_cells(width, height, rows, c) for c in CUTS}
    # One picture a line: the file stays short enough to read.
    lines = [f" {json.dumps(k)}: {json.dumps(v)}" for k, v in out.items()]
    OUT.write_text('{"source": "measured by scripts/thinking-works/fit-bare-cells.py from the rendered catalogue pictures",\n'
                   ' "pictures": {\n' + ",\n".join(lines) + "}}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
