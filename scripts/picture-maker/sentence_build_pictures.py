"""The sentence-building works' pictures and thumbnail marks (scripts/sentence-build-works/build.py
names the works). make-catalogue.py draws them."""
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "scripts"))
from work_rows import script_module  # noqa: E402


def pictures(thumbnail_labels):
    """The manifest entries of the works' own pictures; their thumbnail marks go into thumbnail_labels,
    so this runs before the thumbnails are drawn."""
    build = script_module(os.path.join(REPO, "scripts/sentence-build-works/build.py"))
    thumbnail_labels.update(build.thumbnail_labels())
    return build.pictures()
