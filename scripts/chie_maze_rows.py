"""The thinking family's mazes as work rows, Resources/Work/Rows/chie_mazes.json. Every family script that
writes one of these works gives its part with maze_rows(); whichever of them runs writes the whole file
again from all of them, so the file never depends on the order the scripts ran in."""
from dataclasses import replace
from pathlib import Path

from work_rows import ROOT, script_module, write_kind_rows

FILE = "chie_mazes.json"
SCRIPTS = ["scripts/maze-works/picture-mazes.py", "scripts/maze-works/picture-choice-mazes.py", "scripts/maze-works/pattern-maze.py",
           "scripts/thinking-works/add-works.py", "scripts/thinking-works/color-study-works.py"]
GRIDS = ("WorkGridMaze1PatternMasterTableObject, the stored grids", "Master/work_grid_maze_1_pattern")


def maze(work, tables, given, values=(), cases=()):
    """The kind and the row of a work that is the kind of its own row. work: the script's Work record; tables:
    name -> (what it holds, resource path); given: the title, or case -> title when the kind's titles go by case."""
    pattern_id, template = work.pattern_id, work.template
    template = template[:-len(".template.json")]
    kind = Path(template).name
    entry = {"kind": kind, "template": f"Work/{template}"}
    if tables:
        entry["tables"] = {name: what for name, (what, _) in tables.items()}
    if values or cases:
        entry["title"] = {**({"values": list(values)} if values else {}), **({"cases": list(cases)} if cases else {})}
    row = {"id": pattern_id, "name": f"{kind}Controller", "kind": kind}
    if tables:
        row["tables"] = {name: path for name, (_, path) in tables.items()}
    row["title"] = given
    return entry, row


def as_rows(works, rows):
    """The works (Work records) for write_work_rows: a work that is one of rows (maze_rows()) has no template there."""
    ids = {row["id"] for _, row in rows}
    return [replace(w, template=None) if w.pattern_id in ids else w for w in works]


def write():
    kinds, rows = [], []
    for script in SCRIPTS:
        for entry, row in script_module(ROOT / script).maze_rows():
            kinds.append(entry)
            rows.append(row)
    write_kind_rows(FILE, "The thinking family's mazes (and the two choice works on the picture-part pairs): each is the kind of its own\n"
                    "row, whose controller reads the row's tables and title. Written by scripts/chie_maze_rows.py from the\n"
                    "lists of " + ", ".join(SCRIPTS) + ".", kinds, rows)
