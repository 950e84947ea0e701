"""The kinds of the kanji cores and of the kanji works that drive them, declared by group in the
cores_*.py modules beside this one (read in name order, so the files come out the same whichever group
changed). A kind whose rows, or whose drivers' rows where it has none, stand in one rows file names it
("rows_file") and is written there by the script that writes that file (kinds_in); the others are the
shared kinds (shared), written to Resources/Work/Rows/kinds.json by kanji-cores.py."""
import importlib
from pathlib import Path

HOME = "rows_file"


def grouped():
    """Every kind of the groups, and the title voices they name with the texts they speak."""
    kinds, voices = [], {}
    for path in sorted(Path(__file__).resolve().parent.glob("cores_*.py")):
        module = importlib.import_module(path.stem)
        kinds += module.KINDS
        voices.update(getattr(module, "VOICES", {}))
    return kinds, voices


def _declared(kind):
    return {key: value for key, value in kind.items() if key != HOME}


def kinds_in(rows_file):
    """The kinds declared in rows_file, as written there."""
    return [_declared(k) for k in grouped()[0] if k.get(HOME) == rows_file]


def shared():
    """The kinds of kinds.json."""
    return [k for k in grouped()[0] if HOME not in k]
