#!/usr/bin/env python3
"""Writes the kanji core kinds that rows of several rows files use into the shared
Resources/Work/Rows/kinds.json (the others are written beside their rows, kanji_kinds.py), and the
title voices the kinds name."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import add_voices, write_shared_kinds  # noqa: E402
from kanji_kinds import grouped, shared  # noqa: E402

if __name__ == "__main__":
    write_shared_kinds(shared())
    add_voices(grouped()[1], replace=False)
