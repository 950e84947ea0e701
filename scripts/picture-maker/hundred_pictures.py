"""The additions up to one hundred: the things drawn from an emoji (their picture of ten, ten of them on a
tray, and of one are made by the up-to-a-hundred rows' loop of make-catalogue.py), and the labels of the
thumbnails of their works and folders, which each generator scripts/addition-works/hundred_*.py keeps in
its THUMBNAIL_LABELS."""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import work_rows  # noqa: E402

EMOJI = {"orange": "🍊", "cherry": "🍒", "cookie": "🍪", "chestnut": "🌰", "doughnut": "🍩"}
GENERATORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "addition-works", "hundred_*.py")


def thumbnail_labels():
    labels = {}
    for path in sorted(glob.glob(GENERATORS)):
        labels.update(getattr(work_rows.script_module(path), "THUMBNAIL_LABELS", {}))
    return labels


def extend(emoji, labels):
    emoji.update(EMOJI)
    labels.update(thumbnail_labels())
