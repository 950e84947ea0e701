"""The pictures of the picture-sentence works (scripts/sentence-picture-works/): the thumbnail labels of their works and
folders, and the large scenes of the find-the-part tables, each drawn from the emoji layers parts.py places (and works
out the parts' rectangles from). make-catalogue.py hands its tables to add()."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import work_rows  # noqa: E402

WORKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sentence-picture-works")


def _script(name):
    return work_rows.script_module(os.path.join(WORKS, f"{name}.py"))


def add(thumbnail_labels, scenes, scene_tables, backdrops):
    """Adds the works' thumbnail labels, the scenes by picture path and the tables whose "a1" names them."""
    thumbnail_labels.update(_script("works").thumbnail_labels())
    parts = _script("parts")
    for path, (backdrop, layers, width, height) in parts.scenes().items():
        scenes[path] = {**backdrops[backdrop], "layers": layers, "width": width, "height": height}
    scene_tables.update({parts.SENTENCE_TABLE: ("a1",), parts.WORD_TABLE: ("a1",)})
