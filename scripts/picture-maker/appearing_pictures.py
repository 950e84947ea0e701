"""The appearing-picture work's pictures, written for this project: pairs of things of much the same
outline and colour, so the child has to wait for the mosaic to sharpen. make-catalogue.py draws them;
the thinking works' rows script writes one pattern row per pair from the same list."""

DIRECTORY = "appear_illustration"

# (first, second) emoji of each pair, easy pairs first.
PAIRS = [("🐶", "🐱"), ("🍎", "🍊"), ("🚗", "🚌"), ("🌻", "🌷"), ("🐟", "🐙"), ("⚽", "🏀"), ("🍌", "🍇"), ("🐘", "🦒"),
         ("🍓", "🍒"), ("🐰", "🐻"), ("🐢", "🐸"), ("🍩", "🍪")]


def file_name(number, second):
    return f"{number:03d}_{2 if second else 1}"


def pictures():
    """Manifest entries of both pictures of every pair."""
    return [{"path": f"Sprites/{DIRECTORY}/{file_name(number, second)}", "emoji": pair[1 if second else 0]}
            for number, pair in enumerate(PAIRS, start=1) for second in (False, True)]
