"""The movement-word works' thumbnail labels (scripts/verb-works/verb.py); their verb pictures are the verb
table's, drawn by word_pictures."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import work_rows  # noqa: E402

_VERB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "verb-works", "verb.py")


def thumbnail_labels():
    return work_rows.script_module(_VERB).thumbnail_labels()
