#!/usr/bin/env python3
"""Asset bundles: pack a folder into a bundle file, list or check a bundle, write the bundle index.

  make-bundle.py pack SRC_DIR OUT_FILE [--prefix PREFIX] [--type EXT=TYPE ...]
      Every file under SRC_DIR (hidden files skipped), in path order, as PREFIX/<relative path>.
  make-bundle.py list BUNDLE
      Checks a bundle like the engine does and prints its entries (path, type hint, size).
  make-bundle.py index OUT_FILE BUNDLE... [--base PREFIX]
      The gzip JSON index {"a": [{"a": asset path under PREFIX, "b": bundle file name}, ...]}.

The file format is the one Platform/Resources/AssetBundleFormat.h reads:
  header (32 bytes, little-endian): magic 89 41 42 4E 0D 0A 1A 0A, u32 version 1, u32 entry count,
  u64 table size, u32 CRC-32 of the table, u32 flags 0; then the table, per entry u16 path length,
  path, u16 type hint length, type hint, u64 data offset, u64 data size, u32 CRC-32 of the data;
  then the data. Python standard library only.
"""

import argparse
import gzip
import json
import os
import struct
import sys
import zlib

MAGIC = bytes([0x89, 0x41, 0x42, 0x4E, 0x0D, 0x0A, 0x1A, 0x0A])
VERSION = 1
HEADER = struct.Struct("<8sIIQII")
DEFAULT_PREFIX = "Assets/@Project/Base/AssetInAssetBundle"
META_SUFFIX = ".meta.json"

# Longest first, so ".template.json" wins over ".json".
DEFAULT_TYPES = [
    (META_SUFFIX, ""),
    (".template.json", "TemplateAsset"),
    (".scene.json", "TemplateAsset"),
    (".png", "Sprite"),
    (".jpg", "Sprite"),
    (".jpeg", "Sprite"),
    (".ogg", "AudioClip"),
    (".wav", "AudioClip"),
    (".mp3", "AudioClip"),
]


class BundleError(Exception):
    pass


def type_hint(path, types):
    lower = path.lower()
    for ext, hint in sorted(types, key=lambda t: -len(t[0])):
        if lower.endswith(ext):
            return hint
    return "TextAsset"


def safe_path(path):
    if not path or path.startswith("/") or "\\" in path or "\0" in path:
        return False
    return all(seg not in ("", ".", "..") for seg in path.split("/"))


def collect(src, prefix):
    files = []
    for folder, dirs, names in os.walk(src):
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        for name in names:
            if name.startswith("."):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            path = prefix + "/" + rel if prefix else rel
            if not safe_path(path):
                raise BundleError(f"unsafe asset path '{path}'")
            files.append((path, full))
    # Byte order of the UTF-8 paths: the same bundle on every machine.
    files.sort(key=lambda f: f[0].encode("utf-8"))
    return files


def pack(src, out, prefix, types):
    if not os.path.isdir(src):
        raise BundleError(f"no folder '{src}'")
    files = collect(src, prefix.strip("/"))
    datas = []
    for path, full in files:
        with open(full, "rb") as f:
            datas.append(f.read())
    records = []
    for (path, _), data in zip(files, datas):
        p = path.encode("utf-8")
        h = type_hint(path, types).encode("utf-8")
        if len(p) > 0xFFFF or len(h) > 0xFFFF:
            raise BundleError(f"path too long: '{path}'")
        records.append((p, h, data))
    table_size = sum(2 + len(p) + 2 + len(h) + 8 + 8 + 4 for p, h, _ in records)
    offset = HEADER.size + table_size
    table = bytearray()
    for p, h, data in records:
        table += struct.pack("<H", len(p)) + p + struct.pack("<H", len(h)) + h
        table += struct.pack("<QQI", offset, len(data), zlib.crc32(data) & 0xFFFFFFFF)
        offset += len(data)
    header = HEADER.pack(MAGIC, VERSION, len(records), len(table), zlib.crc32(table) & 0xFFFFFFFF, 0)
    tmp = out + ".tmp"
    with open(tmp, "wb") as f:
        f.write(header)
        f.write(table)
        for _, _, data in records:
            f.write(data)
    os.replace(tmp, out)
    return len(records)


def read(path):
    with open(path, "rb") as f:
        blob = f.read()
    if len(blob) < HEADER.size or blob[:8] != MAGIC:
        raise BundleError(f"{path}: not an asset bundle")
    magic, version, count, table_size, table_crc, flags = HEADER.unpack_from(blob)
    if version != VERSION or flags != 0:
        raise BundleError(f"{path}: unsupported version {version} or flags {flags}")
    table = blob[HEADER.size:HEADER.size + table_size]
    if len(table) != table_size or zlib.crc32(table) & 0xFFFFFFFF != table_crc:
        raise BundleError(f"{path}: damaged table")
    entries, pos = [], 0
    for _ in range(count):
        (n,) = struct.unpack_from("<H", table, pos)
        name = table[pos + 2:pos + 2 + n].decode("utf-8")
        pos += 2 + n
        (n,) = struct.unpack_from("<H", table, pos)
        hint = table[pos + 2:pos + 2 + n].decode("utf-8")
        pos += 2 + n
        offset, size, crc = struct.unpack_from("<QQI", table, pos)
        pos += 20
        data = blob[offset:offset + size]
        if offset < HEADER.size + table_size or len(data) != size or zlib.crc32(data) & 0xFFFFFFFF != crc:
            raise BundleError(f"{path}: damaged entry '{name}'")
        entries.append((name, hint, size))
    return entries


def write_index(out, bundles, base):
    base = base.strip("/") + "/" if base else ""
    rows = []
    for bundle in bundles:
        name = os.path.basename(bundle)
        for path, _, _ in read(bundle):
            if path.endswith(META_SUFFIX) or not path.startswith(base):
                continue
            rows.append({"a": path[len(base):], "b": name})
    text = json.dumps({"a": rows}, ensure_ascii=False, indent=4).encode("utf-8")
    with open(out, "wb") as f:
        # mtime 0: the same index bytes for the same bundles.
        f.write(gzip.compress(text, mtime=0))
    return len(rows)


def parse_types(pairs):
    types = list(DEFAULT_TYPES)
    for pair in pairs or []:
        ext, sep, hint = pair.partition("=")
        if not sep or not ext.startswith("."):
            raise BundleError(f"--type wants .EXT=TYPE, got '{pair}'")
        types = [t for t in types if t[0] != ext.lower()] + [(ext.lower(), hint)]
    return types


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("pack")
    p.add_argument("src")
    p.add_argument("out")
    p.add_argument("--prefix", default=DEFAULT_PREFIX)
    p.add_argument("--type", action="append", metavar=".EXT=TYPE")
    p = sub.add_parser("list")
    p.add_argument("bundle")
    p = sub.add_parser("index")
    p.add_argument("out")
    p.add_argument("bundles", nargs="+")
    p.add_argument("--base", default=DEFAULT_PREFIX)
    args = parser.parse_args(argv)
    try:
        if args.command == "pack":
            n = pack(args.src, args.out, args.prefix, parse_types(args.type))
            print(f"{args.out}: {n} entries")
        elif args.command == "list":
            for name, hint, size in read(args.bundle):
                print(f"{name}\t{hint or '-'}\t{size}")
        else:
            n = write_index(args.out, args.bundles, args.base)
            print(f"{args.out}: {n} rows")
    except (BundleError, OSError, UnicodeDecodeError, struct.error) as e:
        print(f"make-bundle: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
