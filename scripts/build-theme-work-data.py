#!/usr/bin/env python3
"""Builds the gzip-compressed stage lists of the theme works from their readable source.

    scripts/build-theme-work-data.py SOURCE.json OUT_DIR

SOURCE: {"source": "...", "themes": [{"themeWorkId": "...", "stages": [[workId, missionNumber], ...]}],
         "maps": [{"mapId": 1, "buttons": [[x, y], ...]}]}
Stage n is the n-th pair (from 1). For every theme, OUT_DIR/TextAsset/theme_work_data/<themeWorkId>.json is
one gzip stream of {"a": [{"a": workId, "b": missionNumber}, ...]}, written byte-for-byte the same for the
same source (no time stamp, no file name). Files of themes no longer in the source are removed.
Every map is a stage map's layout, OUT_DIR/TextAsset/theme_work_map_data/<mapId, three digits>.json: one gzip
stream of {"a": [{"x": x, "y": y}, ...ten button places], "b": [ten curves]}: curve i joins button i to the
next (the tenth to the stamp) as a Bezier curve of two knots in the stored spline form, its handles those of
one smooth path through every button and the stamp; the app moves the knots onto the buttons and keeps the
handles, so the handles give the bend.
"""
import gzip
import json
import os
import re
import sys

SUBFOLDER = os.path.join("TextAsset", "theme_work_data")
MAP_SUBFOLDER = os.path.join("TextAsset", "theme_work_map_data")
BUTTON_COUNT = 10
# Where the stamp stands in the map content (Resources/Scenes/ThemeWorkStageSelectScene.scene.json):
# the path's last point.
STAMP_PLACE = (3000, 0)
# A handle's length as a share of the path's direction at its knot (a third gives a Catmull-Rom curve).
HANDLE_SHARE = 1 / 3
# Theme ids become file names: nothing that could leave the folder.
SAFE_ID = re.compile(r"^[A-Za-z0-9_]+$")


def fail(message):
    sys.exit(f"build-theme-work-data: {message}")


def build(theme):
    theme_id = theme.get("themeWorkId")
    if not isinstance(theme_id, str) or not SAFE_ID.match(theme_id):
        fail(f"themeWorkId {theme_id!r} must be letters, digits and underscores")
    rows = []
    for n, stage in enumerate(theme.get("stages", []), start=1):
        if not (isinstance(stage, list) and len(stage) == 2 and isinstance(stage[0], str) and stage[0]
                and isinstance(stage[1], int) and 1 <= stage[1] <= 10):
            fail(f"{theme_id} stage {n}: expected [workId, missionNumber 1 to 10]")
        rows.append({"a": stage[0], "b": stage[1]})
    return theme_id, {"a": rows}


def build_map(entry):
    map_id = entry.get("mapId")
    if not isinstance(map_id, int) or map_id < 0:
        fail(f"mapId {map_id!r} must be a whole number from 0")
    buttons = entry.get("buttons")
    if not (isinstance(buttons, list) and len(buttons) == BUTTON_COUNT
            and all(isinstance(b, list) and len(b) == 2 and all(isinstance(v, int) for v in b) for b in buttons)):
        fail(f"map {map_id}: expected {BUTTON_COUNT} button places [x, y] in whole numbers")
    return f"{map_id:03d}", {"a": [{"x": x, "y": y} for x, y in buttons], "b": path_curves(buttons + [list(STAMP_PLACE)])}


def vector(x, y):
    return {"x": round(x, 3), "y": round(y, 3), "z": 0.0}


def path_curves(points):
    """One curve per pair of neighbouring points. The path's direction at a point is that from its
    neighbour before to its neighbour after (at the ends, towards the only neighbour), so the curves
    meet without a corner."""
    n = len(points)
    directions = []
    for i in range(n):
        before, after = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        span = 2 if 0 < i < n - 1 else 1
        directions.append(((after[0] - before[0]) / span, (after[1] - before[1]) / span))
    curves = []
    for i in range(n - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        out = (directions[i][0] * HANDLE_SHARE, directions[i][1] * HANDLE_SHARE)
        into = (-directions[i + 1][0] * HANDLE_SHARE, -directions[i + 1][1] * HANDLE_SHARE)
        knots = [{"Position": vector(x0, y0), "TangentIn": vector(0, 0), "TangentOut": vector(*out), "Rotation": {"value": {"x": 0.0, "y": 0.0, "z": 0.0, "w": 1.0}}},
                 {"Position": vector(x1, y1), "TangentIn": vector(*into), "TangentOut": vector(0, 0), "Rotation": {"value": {"x": 0.0, "y": 0.0, "z": 0.0, "w": 1.0}}}]
        curves.append({"m_EditModeType": 1, "m_Knots": knots, "m_Length": round(curve_length((x0, y0), out, into, (x1, y1)), 3), "m_Closed": False})
    return curves


def curve_length(start, out, into, end, steps=64):
    """The curve's length, measured along it in short chords."""
    c1 = (start[0] + out[0], start[1] + out[1])
    c2 = (end[0] + into[0], end[1] + into[1])
    def at(t):
        u = 1 - t
        return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d for a, b, c, d in zip(start, c1, c2, end))
    length, last = 0.0, at(0.0)
    for k in range(1, steps + 1):
        here = at(k / steps)
        length += ((here[0] - last[0]) ** 2 + (here[1] - last[1]) ** 2) ** 0.5
        last = here
    return length


def collect(entries, builder, kind):
    """name -> content of every entry, in source order; a name listed twice fails."""
    contents = {}
    for entry in entries:
        name, content = builder(entry)
        if name in contents:
            fail(f"{kind} {name} is listed twice")
        contents[name] = content
    return contents


def write_all(out, contents):
    """Writes name -> content as gzip JSON files and removes the folder's other files."""
    os.makedirs(out, exist_ok=True)
    for name, content in contents.items():
        text = json.dumps(content, ensure_ascii=False, separators=(",", ":"))
        write(os.path.join(out, name + ".json"), gzip.compress(text.encode("utf-8"), compresslevel=9, mtime=0))
    for name in os.listdir(out):
        if name.endswith(".json") and name[: -len(".json")] not in contents:
            os.remove(os.path.join(out, name))


def write(path, data):
    # Several build folders may write the same file at once: each through its own temporary file.
    temp = f"{path}.{os.getpid()}.tmp"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, path)


def main():
    if len(sys.argv) != 3:
        fail("usage: build-theme-work-data.py SOURCE.json OUT_DIR")
    with open(sys.argv[1], encoding="utf-8") as f:
        source = json.load(f)
    themes = collect(source.get("themes", []), build, "theme")
    maps = collect(source.get("maps", []), build_map, "map")
    write_all(os.path.join(sys.argv[2], SUBFOLDER), themes)
    write_all(os.path.join(sys.argv[2], MAP_SUBFOLDER), maps)


if __name__ == "__main__":
    main()
