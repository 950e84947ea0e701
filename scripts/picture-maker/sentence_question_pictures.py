"""The pictures of the question, reading and long-sentence works (scripts/sentence-question-works/works.py
holds the scenes beside their rows), drawn as emoji scenes, and those works' thumbnail marks.
make-catalogue.py calls pictures() before it draws the thumbnails."""
import importlib.util
import os

_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sentence-question-works", "works.py")
_SPEC = importlib.util.spec_from_file_location("sentence_question_works", _PATH)
works = importlib.util.module_from_spec(_SPEC)
_SPEC.loader.exec_module(works)


def pictures(scene, thumbnail_labels):
    """The scenes as manifest entries (scene(backdrop, *layers) is make-catalogue's helper); the works'
    thumbnail marks are added to thumbnail_labels."""
    thumbnail_labels.update(works.thumbnail_labels())
    out = []
    for path, picture in sorted(works.scenes().items()):
        entry = scene(*picture) if isinstance(picture, tuple) else dict(picture)
        out.append({"path": path, **entry})
    return out
