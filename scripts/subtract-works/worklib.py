"""Helpers the subtraction work scripts share: reading and writing the tables, task rows per mission,
and the subtraction works as the library's records (work_rows.Work), written by its writer.

    sys.path[:0] = [str(HERE), str(HERE.parent)]
    import worklib

A run writes again only the rows of the works it names; every other row keeps its place and its fields.
"""
import json
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import (MASTER, ROOT, Work, add_voices, load, load_template, replace_in_place, save,  # noqa: E402,F401
                       write_kind_rows, write_shared_kinds, write_work_rows)

# The shared subtraction problems: every fact with a left number from 0 to 20.
SUBTRACT_PROBLEMS = "Master/work_number_subtract_1_pattern"
MISSION_COUNT = 10
TASK_COUNT = 5


def save_table(name, source, rows):
    """Resources/Master/<name>.json with a line saying where its rows come from."""
    save(MASTER / f"{name}.json", {"source": source, "m_all": rows})


def subtract_facts(max_left=20):
    """(left, right, result) of every subtraction with a left number up to max_left, by left then right."""
    return [(left, right, left - right) for left in range(max_left + 1) for right in range(left + 1)]


def task_rows(per_mission, columns):
    """Task ids 1-50: mission m (0-9) gives its five tasks the columns columns(per_mission[m]), a list of
    the row's values after the task id in stored order (b, c, ...)."""
    if len(per_mission) != MISSION_COUNT:
        raise ValueError(f"{len(per_mission)} missions given, {MISSION_COUNT} needed")
    rows = []
    for mission, values in enumerate(per_mission):
        for k in range(TASK_COUNT):
            row = {"a": mission * TASK_COUNT + k + 1}
            for letter, value in zip("bcdefghij", columns(values)):
                row[letter] = value
            rows.append(row)
    return rows


def replace_rows(rows, new, key, ids):
    """rows with those whose key is in ids replaced by new ones of the same key in place; the rows of ids
    not in new are dropped, new keys go to the end."""
    return replace_in_place(rows, new, lambda r: r[key], ids)


def work(work_id, template, title, description, level):
    """A subtraction work: its pattern id is work_id_1, its template Resources/Work/<template>.template.json
    (None for a work that is a row of a kind: it has no pattern row), its title voice numbered by the library."""
    return Work(work_id, f"{work_id}_1", f"{template}.template.json" if template else None, title, description, None, level)


@dataclass(frozen=True)
class RowWork:
    """A subtraction work that is a row of a kind: its menu record and its row's fields (kind_row)."""
    work: Work
    row: dict

    @property
    def work_id(self):
        return self.work.work_id


def row_work(work_id, title, description, level, row):
    """A subtraction work that is a row of a kind (kind_row)."""
    return RowWork(work(work_id, None, title, description, level), row)


def kind_row(name, kind, tables, params=None, title=None):
    """The fields of a work row of kind (the class the work was known by, its tables by name, its
    parameters and its own title if the kind's default is not it)."""
    row = {"name": name, "kind": kind}
    if params:
        row["params"] = params
    row["tables"] = tables
    if title:
        row["title"] = title
    return row


ROWS = ROOT / "Resources/Work/Rows"
ROWS_HEAD = ["The subtraction works that are rows of a kind: the kind is the core that runs them, its parameters and",
             "tables what differed between the works. Written by scripts/subtract-works/*.py."]


def kinds_of_other_rows(name):
    """The kinds that the rows of the other rows files name."""
    named = set()
    for path in ROWS.glob("*.json"):
        if path.stem != name:
            text = path.read_text(encoding="utf-8")
            named |= {r["kind"] for r in json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//"))).get("rows", [])}
    return named


def save_rows(kinds, rows, name="number_subtract", head=ROWS_HEAD, retired_kinds=()):
    """Resources/Work/Rows/<name>.json: head (the comment lines at the top), the kinds replaced by name
    and the works' rows (rows: work id -> kind_row) replaced by id; the kinds and rows of other scripts keep their places.
    A kind that rows of another file name too goes to the shared kinds file instead.
    retired_kinds: names of kinds these works no longer use, dropped."""
    path = ROWS / f"{name}.json"
    doc = {"kinds": [], "rows": []}
    if path.exists():
        text = path.read_text(encoding="utf-8")
        doc = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))
    elsewhere = kinds_of_other_rows(name)
    write_shared_kinds([k for k in kinds if k["kind"] in elsewhere])
    doc["kinds"] = replace_rows(doc["kinds"], [k for k in kinds if k["kind"] not in elsewhere], "kind",
                                {k["kind"] for k in kinds} | set(retired_kinds))
    new = [{"id": f"{work_id}_1", **row} for work_id, row in rows.items()]
    doc["rows"] = replace_rows(doc["rows"], new, "id", {r["id"] for r in new})
    write_kind_rows(path.name, "\n".join(head), doc["kinds"], doc["rows"])


SUBTRACTION_CATEGORY = "subtraction"
SUBTRACTION_CATEGORY_VOICE = "work_category/003_work_category"


def write_category():
    """The work category ひきざん that every subtraction work names (shaped like addition's), with its voice."""
    categories = load(MASTER / "work_category.json")
    if any(r["a"] == SUBTRACTION_CATEGORY for r in categories["m_all"]):
        return
    row = dict(next(r for r in categories["m_all"] if r["a"] == "addition"))
    row.update({"a": SUBTRACTION_CATEGORY, "b": "ひきざん", "c": f"{SUBTRACTION_CATEGORY}.png", "m": f"{SUBTRACTION_CATEGORY_VOICE}.ogg",
                "a1": "ひきざん", "a2": f"work_search_icon/{SUBTRACTION_CATEGORY}.png"})
    categories["m_all"].append(row)
    save(MASTER / "work_category.json", categories)
    add_voices({SUBTRACTION_CATEGORY_VOICE: "ひきざん"})


def write_works(works, folder, title, members=None, shared=False, folder_order=None):
    """The catalogue, pattern, mission and title-voice rows of the works and their menu folder, by the
    library's writer, after the category they name. members: the work ids of the folder in menu order,
    of the works those that are given (all of works by default). shared: other scripts' works stand in the
    folder too, so it keeps its members and gains these at its end; folder_order: the key its works are then sorted by."""
    write_category()
    by_id = {w.work_id: w for w in works}
    in_folder = [by_id[m] for m in members if m in by_id] if members is not None else works
    if in_folder:
        write_work_rows(in_folder, "ひきざん", folder, title, shared_folder=shared, folder_order=folder_order)


def jumping_result_number(at):
    """The keypad's answer boxes (the addition screens' result number) laid in at the path at, with a hop of their own on the
    result node; their references, written from the boxes' own root, are rewritten from the task's."""
    body = load_template(ROOT / "Resources/Work/Common/NumberAddition/NumberAdditionResultNumber.template.json")
    body["name"] = at.rsplit("/", 1)[1]

    def rebase(node):
        if isinstance(node, dict):
            if isinstance(node.get("node"), str):
                node["node"] = f"{at}/{node['node']}" if node["node"] else at
            for value in node.values():
                rebase(value)
        elif isinstance(node, list):
            for value in node:
                rebase(value)
    rebase(body)
    result = next(c for c in body["children"] if c["name"] == "Result")
    result["components"].append({"type": "UITweenJumpOneShot"})
    return body
