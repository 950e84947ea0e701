"""The pictures of the listening works' compare sentences (Sprites/sentence_compare/<file>, the file names of
work_sentence_compare_1_pattern, written by scripts/listen-works/a.py): two emoji scenes per sentence that
differ in the one detail it tells. make-catalogue.py adds them to the manifest; scene(backdrop, *(emoji, x,
y, size)) is its scene helper. It also hands the picture maker the marks of the listening works' thumbnails."""
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "scripts"))
from work_rows import script_module  # noqa: E402


COMPARE = {
    "cat_hat": ("room", [("🐈", 0.5, 0.62, 0.56), ("🎩", 0.52, 0.3, 0.3)]),
    "cat": ("room", [("🐈", 0.5, 0.62, 0.56)]),
    "dog_ball": ("park", [("🐕", 0.4, 0.58, 0.5), ("⚽", 0.8, 0.72, 0.24)]),
    "dog_bone": ("park", [("🐕", 0.4, 0.58, 0.5), ("🦴", 0.8, 0.72, 0.26)]),
    "apples_3": ("table", [("🍽", 0.5, 0.72, 0.7), ("🍎", 0.3, 0.62, 0.22), ("🍎", 0.5, 0.6, 0.22), ("🍎", 0.7, 0.62, 0.22)]),
    "apples_2": ("table", [("🍽", 0.5, 0.72, 0.7), ("🍎", 0.38, 0.62, 0.22), ("🍎", 0.62, 0.62, 0.22)]),
    "bird_on_tree": ("park", [("🌳", 0.5, 0.5, 0.7), ("🐦", 0.52, 0.14, 0.22)]),
    "bird_under_tree": ("park", [("🌳", 0.5, 0.5, 0.7), ("🐦", 0.84, 0.82, 0.22)]),
    "cat_on_box": ("room", [("📦", 0.5, 0.72, 0.44), ("🐈", 0.5, 0.36, 0.36)]),
    "cat_by_box": ("room", [("📦", 0.36, 0.72, 0.44), ("🐈", 0.78, 0.74, 0.36)]),
    "balloons_2": ("sky", [("🎈", 0.36, 0.4, 0.3), ("🎈", 0.64, 0.36, 0.3)]),
    "balloons_3": ("sky", [("🎈", 0.24, 0.4, 0.28), ("🎈", 0.5, 0.34, 0.28), ("🎈", 0.76, 0.4, 0.28)]),
    "boy_umbrella": ("park", [("👦", 0.5, 0.66, 0.44), ("☂", 0.5, 0.28, 0.46)]),
    "boy": ("park", [("👦", 0.5, 0.66, 0.44)]),
    "plate_rice_ball": ("table", [("🍽", 0.5, 0.7, 0.7), ("🍙", 0.5, 0.6, 0.34)]),
    "plate_bread": ("table", [("🍽", 0.5, 0.7, 0.7), ("🍞", 0.5, 0.6, 0.34)]),
    "moon_star": ("sky", [("🌙", 0.36, 0.34, 0.4), ("⭐", 0.74, 0.26, 0.24)]),
    "moon": ("sky", [("🌙", 0.36, 0.34, 0.4)]),
    "rabbit_carrot": ("park", [("🐇", 0.36, 0.6, 0.46), ("🥕", 0.78, 0.72, 0.28)]),
    "rabbit_apple": ("park", [("🐇", 0.36, 0.6, 0.46), ("🍎", 0.78, 0.72, 0.26)]),
    "tulip_bloom": ("park", [("🌷", 0.5, 0.56, 0.56)]),
    "tulip_bud": ("park", [("🌱", 0.5, 0.64, 0.4)]),
    "fish_2": ("river", [("🐟", 0.34, 0.7, 0.3), ("🐟", 0.68, 0.8, 0.3)]),
    "fish_1": ("river", [("🐟", 0.5, 0.74, 0.3)]),
}


def pictures(scene, thumbnail_labels):
    """The compare pictures; the works' thumbnail marks go into thumbnail_labels."""
    thumbnail_labels.update(script_module(os.path.join(REPO, "scripts/listen-works/a.py")).thumbnail_labels())
    return [{"path": f"Sprites/sentence_compare/{name}", **scene(backdrop, *layers)} for name, (backdrop, layers) in COMPARE.items()]
