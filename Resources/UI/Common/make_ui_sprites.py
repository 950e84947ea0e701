#!/usr/bin/env python3
"""Draws the shared dialog pictures (white shapes, tinted by each image's colour). Written for this app."""
import json, math, os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def inside_depth(x, y, size, radius):
    """How far the pixel's centre lies inside a rounded square's edge, in pixels (negative outside)."""
    cx = min(x + 0.5, size - x - 0.5)
    cy = min(y + 0.5, size - y - 0.5)
    if cx < radius and cy < radius:
        return radius - math.hypot(radius - cx, radius - cy)
    return min(cx, cy)


def rounded(name, size, radius, shade=0):
    """White rounded square; shade: height in pixels of a darker band at the bottom (a pressed-in edge)."""
    px = []
    for y in range(size):
        for x in range(size):
            d = inside_depth(x, y, size, radius)
            a = max(0.0, min(1.0, d))
            v = 255
            if shade and size - y <= shade:
                v = 200
            px += [v, v, v, int(a * 255)]
    write_png(os.path.join(HERE, name + ".png"), size, size, px)
    border = radius + 4
    with open(os.path.join(HERE, name + ".png.meta.json"), "w") as f:
        json.dump({"pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [border, max(border, shade + 4), border, border]}, f)


def frame(name, size, radius, width):
    """White ring along a rounded square's edge, width pixels thick: a frame drawn around something."""
    px = []
    for y in range(size):
        for x in range(size):
            d = inside_depth(x, y, size, radius)
            a = max(0.0, min(1.0, d)) * max(0.0, min(1.0, width - d + 0.5))
            px += [255, 255, 255, int(a * 255)]
    write_png(os.path.join(HERE, name + ".png"), size, size, px)
    with open(os.path.join(HERE, name + ".png.meta.json"), "w") as f:
        json.dump({"pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [radius + 4] * 4}, f)


def disc(name, size):
    r = size / 2
    px = []
    for y in range(size):
        for x in range(size):
            a = max(0.0, min(1.0, r - math.hypot(x + 0.5 - r, y + 0.5 - r)))
            px += [255, 255, 255, int(a * 255)]
    write_png(os.path.join(HERE, name + ".png"), size, size, px)


def arrow(name, size, margin):
    """White triangle pointing right (a way on to the next thing), its edges smoothed over a pixel."""
    corners = [(margin, margin), (size - margin, size / 2), (margin, size - margin)]
    edges = []
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        length = math.hypot(bx - ax, by - ay)
        # Inward normal of an edge of corners listed clockwise in image rows (y down).
        edges.append((ax, ay, -(by - ay) / length, (bx - ax) / length))
    px = []
    for y in range(size):
        for x in range(size):
            d = min((x + 0.5 - ax) * nx + (y + 0.5 - ay) * ny for ax, ay, nx, ny in edges)
            a = max(0.0, min(1.0, d + 0.5))
            px += [255, 255, 255, int(a * 255)]
    write_png(os.path.join(HERE, name + ".png"), size, size, px)


def square(name, size):
    """Plain white square, for filled gauges."""
    write_png(os.path.join(HERE, name + ".png"), size, size, [255] * (size * size * 4))


if __name__ == "__main__":
    rounded("rounded_panel", 128, 48)
    rounded("rounded_button", 96, 36, shade=10)
    frame("rounded_frame", 128, 40, 12)
    disc("circle", 128)
    square("white", 8)
    arrow("arrow_right", 64, 6)
