#!/usr/bin/env python3
"""Adds rows to the shared text or voice table, one writer at a time.

    scripts/add-content-rows.py text ROWS.json   ROWS: [{"category": ..., "key": ..., "text": ...}, ...]
    scripts/add-content-rows.py voice ROWS.json  ROWS: {"folder/name": "text", ...}
    --replace                                    rows that are already there take the new text

A row whose key is already there with the same text is skipped; with another text it is an error
unless --replace is given.
After text rows the generated TextIds sources are rewritten.
"""
import fcntl
import json
import os
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLES = {
    "text": ROOT / "Resources/Text/text_table.json",
    "voice": ROOT / "Resources/Voice/voice_table.json",
}


def fail(message):
    sys.exit(f"add-content-rows: {message}")


def write_atomically(path, data):
    temp = path.with_suffix(path.suffix + ".tmp")
    temp.write_text(data, encoding="utf-8")
    os.replace(temp, path)


def add_text_rows(table, rows, replace):
    existing = {(r["category"], r["key"]): r for r in table["rows"]}
    added = 0
    for row in rows:
        key = (row.get("category"), row.get("key"))
        if not all(isinstance(k, str) for k in key) or not isinstance(row.get("text"), str):
            fail(f"bad row {row!r}")
        if key in existing:
            if existing[key]["text"] != row["text"]:
                if not replace:
                    fail(f"{key[0]}.{key[1]} is already there with another text")
                existing[key]["text"] = row["text"]
                added += 1
            continue
        clean = {"category": key[0], "key": key[1], "text": row["text"]}
        table["rows"].append(clean)
        existing[key] = clean
        added += 1
    return added


def add_voice_rows(table, rows, replace):
    voices = table["voices"]
    added = 0
    for path, text in rows.items():
        if not isinstance(text, str) or not text:
            fail(f"voice {path!r} has no text")
        if path in voices and not replace:
            if voices[path] != text:
                fail(f"voice {path} is already there with another text")
            continue
        voices[path] = text
        added += 1
    table["voices"] = dict(sorted(voices.items()))
    return added


def main():
    args = [a for a in sys.argv[1:] if a != "--replace"]
    replace = len(args) != len(sys.argv) - 1
    if len(args) != 2 or args[0] not in TABLES:
        fail(__doc__.strip())
    kind, rows = args[0], json.loads(Path(args[1]).read_text(encoding="utf-8"))
    path = TABLES[kind]
    with open(ROOT / "scripts/.content-rows.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        table = json.loads(path.read_text(encoding="utf-8"))
        added = add_text_rows(table, rows, replace) if kind == "text" else add_voice_rows(table, rows, replace)
        indent = 2 if kind == "text" else 1
        write_atomically(path, json.dumps(table, ensure_ascii=False, indent=indent) + "\n")
        if kind == "text":
            subprocess.run([sys.executable, str(ROOT / "scripts/generate-text-ids.py")], check=True)
    print(f"add-content-rows: {added} {kind} rows added or changed to {path.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
