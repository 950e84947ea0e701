#!/usr/bin/env python3
"""Writes the kanji theme works: every module scripts/kanji-works/themes_*.py, and the theme task tables
they share. Works of several groups read one theme table (weather and nature, plants and animals), each
work playing task ids of its own, so no group writes a theme table alone: a module gives its rows, and
this script writes each table as its rows from every module, sorted by task id, keeping the rows of
ids outside every module's range (another script's, as the size rows of work_kanji_size_position_1).

    scripts/kanji-works/theme-works.py

A module exposes
  RANGE        (first, last): the task ids its rows may take, apart from every other module's;
  TABLE_ROWS   {resource path "Master/x": [row, ...]}: its rows of the shared tables;
  TABLE_SOURCE {resource path: text}: where a table it starts says it comes from (optional);
  write()      writes what is its own alone (rows file, own tables, missions, catalogue, voices).
Run it after position-works.py, which writes work_kanji_size_position_1 whole.
"""
import importlib.util
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, ROOT, load, save, script_module  # noqa: E402

HERE = Path(__file__).resolve().parent
SOURCE = "written for this project by scripts/kanji-works/theme-works.py from scripts/kanji-works/themes_*.py"


def modules():
    return [script_module(path) for path in sorted(HERE.glob("themes_*.py"))]


def check_ranges(found):
    ranges = sorted((m.RANGE, m.__name__) for m in found)
    for (a, name_a), (b, name_b) in zip(ranges, ranges[1:]):
        if b[0] <= a[1]:
            raise SystemExit(f"{name_a} and {name_b} share task ids {b[0]} to {min(a[1], b[1])}")


def merged_tables(found):
    tables = {}
    for module in found:
        first, last = module.RANGE
        for path, rows in module.TABLE_ROWS.items():
            for row in rows:
                if not first <= row["a"] <= last:
                    raise SystemExit(f"{module.__name__}: {path} task {row['a']} is outside its range {first} to {last}")
            tables.setdefault(path, {"rows": [], "source": None})["rows"].extend(rows)
            tables[path]["source"] = tables[path]["source"] or getattr(module, "TABLE_SOURCE", {}).get(path)
    return tables


def main():
    found = modules()
    check_ranges(found)
    for module in found:
        module.write()
    ranges = [m.RANGE for m in found]
    for path, table in merged_tables(found).items():
        file = MASTER / (path.removeprefix("Master/") + ".json")
        old = load(file) if file.exists() else {"source": table["source"] or SOURCE, "m_all": []}
        kept = [r for r in old["m_all"] if not any(first <= r["a"] <= last for first, last in ranges)]
        rows = kept + table["rows"]
        ids = [r["a"] for r in rows]
        twice = sorted({i for i in ids if ids.count(i) > 1})
        if twice:
            raise SystemExit(f"{path}: tasks {twice} come twice")
        old["m_all"] = sorted(rows, key=lambda r: r["a"])
        save(file, old)
        print(f"{file.relative_to(ROOT)}: {len(table['rows'])} theme rows, {len(kept)} kept")


if __name__ == "__main__":
    main()
