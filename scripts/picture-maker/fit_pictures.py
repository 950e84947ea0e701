"""The own pictures of the fit work that cuts a scene into pieces (scripts/thinking-works/fit-works.py):
square scenes with a subject in the middle and things in the corners, so that no piece of any cut is bare
sky. Drawn as the jigsaw scenes are, with subjects of their own."""
import jigsaw_pictures

PICTURE_DIR = "Work/FitPuzzle/Pictures"
# Pixels a side: the fit screen's picture (5.4 units at 100 pixels a unit).
SIDE = 540
SUBJECTS = ["🐒", "🦓", "🦘", "🐊", "🦩", "🦜", "🐠", "🦈", "🐌", "🐛", "🦕", "🦖", "🐺", "🦝", "🐹", "🐭", "🐮", "🐗", "🦦", "🦭",
            "🍒", "🍑", "🍍", "🥕", "🌽", "🍔", "🍙", "🍩", "🚁", "🚓", "🚕", "🛸", "⚽", "🎸", "🎺", "🧸", "🌋", "🗼", "🎠", "🐉"]


def path(index):
    return f"{PICTURE_DIR}/fit_{index + 1:03d}"


def bare_cells(index, width, height, share=0.25):
    """Cells of a width x height cut (row-major from the top left) that the scene's things cover less than
    share of: plain sky, which the child could not tell apart from another such piece."""
    layers = jigsaw_pictures.scene(index, SUBJECTS[index], SIDE, SIDE)["layers"]
    bare = []
    for cell in range(width * height):
        x0, y0 = (cell % width) / width, (cell // width) / height
        covered = 0.0
        for layer in layers:
            (cx, cy), (w, h) = layer["at"], layer["size"]
            dx = max(0.0, min(x0 + 1 / width, cx + w / 2) - max(x0, cx - w / 2))
            dy = max(0.0, min(y0 + 1 / height, cy + h / 2) - max(y0, cy - h / 2))
            covered += dx * dy * width * height
        if covered < share:
            bare.append(cell)
    return bare


def pictures():
    return [dict(jigsaw_pictures.scene(i, subject, SIDE, SIDE), path=path(i)) for i, subject in enumerate(SUBJECTS)]
