"""The movement-word works' thumbnail labels (scripts/verb-works/verb.py); their verb pictures are the verb
table's, drawn by word_pictures."""
import importlib.util
import os

_VERB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "verb-works", "verb.py")


def thumbnail_labels():
    spec = importlib.util.spec_from_file_location("verb_works", _VERB)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.thumbnail_labels()
