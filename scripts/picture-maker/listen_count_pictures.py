"""The thumbnails of the money, counting and character listening works (scripts/listen-works/d.py): their
labels, read from the works' generator."""
import os
import sys

_REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(_REPO, "scripts"))
from work_rows import script_module  # noqa: E402


def thumbnail_labels():
    return script_module(os.path.join(_REPO, "scripts/listen-works/d.py")).thumbnail_labels()
