"""The pictures of the picture-sentence works (scripts/sentence-picture-works/): the thumbnail labels of their works and
folders, and the large scenes of the find-the-part tables, each drawn from the emoji layers parts.py places (and works
out the parts' rectangles from). make-catalogue.py hands its tables to add()."""
import importlib.util
import os

WORKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sentence-picture-works")


def _script(name):
    spec = importlib.util.spec_from_file_location(f"sentence_picture_{name}", os.path.join(WORKS, f"{name}.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def add(thumbnail_labels, scenes, scene_tables, backdrops):
    """Adds the works' thumbnail labels, the scenes by picture path and the tables whose "a1" names them."""
    thumbnail_labels.update(_script("works").thumbnail_labels())
    parts = _script("parts")
    for path, (backdrop, layers, width, height) in parts.scenes().items():
        scenes[path] = {**backdrops[backdrop], "layers": layers, "width": width, "height": height}
    scene_tables.update({parts.SENTENCE_TABLE: ("a1",), parts.WORD_TABLE: ("a1",)})
