"""The pictures of the question, reading and long-sentence works (scripts/sentence-question-works/works.py
holds the scenes beside their rows), drawn as emoji scenes, and those works' thumbnail marks.
make-catalogue.py calls pictures() before it draws the thumbnails."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import work_rows  # noqa: E402

_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sentence-question-works", "works.py")
works = work_rows.script_module(_PATH)


def pictures(scene, thumbnail_labels):
    """The scenes as manifest entries (scene(backdrop, *layers) is make-catalogue's helper); the works'
    thumbnail marks are added to thumbnail_labels."""
    thumbnail_labels.update(works.thumbnail_labels())
    out = []
    for path, picture in sorted(works.scenes().items()):
        entry = scene(*picture) if isinstance(picture, tuple) else dict(picture)
        out.append({"path": path, **entry})
    return out
