#!/usr/bin/env python3
"""Builds the gzip-compressed stage lists of the theme works from their readable source.

    scripts/build-theme-work-data.py SOURCE.json OUT_DIR

SOURCE: {"source": "...", "themes": [{"themeWorkId": "...", "stages": [[workId, missionNumber], ...]}],
         "maps": [{"mapId": 1, "buttons": [[x, y], ...]}]}
Stage n is the n-th pair (from 1). For every theme, OUT_DIR/TextAsset/theme_work_data/<themeWorkId>.json is
one gzip stream of {"a": [{"a": workId, "b": missionNumber}, ...]}, written byte-for-byte the same for the
same source (no time stamp, no file name). Files of themes no longer in the source are removed.
Every map is a stage map's layout, OUT_DIR/TextAsset/theme_work_map_data/<mapId, three digits>.json: one gzip
stream of {"a": [{"x": x, "y": y}, ...ten button places], "b": [ten curves, null: the straight path]}.
"""
import gzip
import json
import os
import re
import sys

SUBFOLDER = os.path.join("TextAsset", "theme_work_data")
MAP_SUBFOLDER = os.path.join("TextAsset", "theme_work_map_data")
BUTTON_COUNT = 10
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
    return f"{map_id:03d}", {"a": [{"x": x, "y": y} for x, y in buttons], "b": [None] * BUTTON_COUNT}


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
