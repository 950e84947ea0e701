"""Helpers the subtraction work scripts share: reading and writing the tables, task rows per mission,
and the rows that make a work playable (catalogue, pattern, missions, title voice, folder, menu order).

    sys.path[:0] = [str(HERE), str(HERE.parent)]
    import worklib

A run writes again only the rows of the works it names; every other row keeps its place and its fields.
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import (MASTER, MISSIONS, ROOT, add_voices, load, replace_in_place, save, shaped_catalogue_row,  # noqa: E402,F401
                       task_ids, write_shared_kinds)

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


class Work:
    """One playable work: its id, the task template (Resources/Work/<template>.template.json), the
    title shown on the card and spoken (a "\\n" breaks it), the description, the title voice number
    of the engineer's block and the level. A work that is a row of a kind gives row (the row's name,
    kind, params, tables, title) instead of a template: it has no pattern row."""

    def __init__(self, work_id, template, title, description, voice, level, row=None):
        self.work_id, self.template, self.title = work_id, template, title
        self.description, self.voice, self.level = description, voice, level
        self.row = row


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


def save_rows(kinds, works, name="number_subtract", head=ROWS_HEAD, retired_kinds=()):
    """Resources/Work/Rows/<name>.json: head (the comment lines at the top), the kinds replaced by name
    and the rows of the works replaced by id; the kinds and rows of other scripts keep their places.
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
    new = [{"id": f"{w.work_id}_1", **w.row} for w in works if w.row]
    doc["rows"] = replace_rows(doc["rows"], new, "id", {r["id"] for r in new})
    lines = "".join(f"// {line}\n" for line in head)
    path.write_text(lines + json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def catalogue_row(work, shape, rows):
    return shaped_catalogue_row(rows, shape, work.work_id, work.title, work.description, work.voice, work.level, c=["ひきざん"], d=["ひきざん"])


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


def write_works(works):
    """Catalogue, pattern and mission rows and the title voices of the works (one pattern each, the
    five tasks of mission m having task ids 5m+1 to 5m+5), and the category they name."""
    write_category()
    ids = {w.work_id for w in works}
    catalogue = load(MASTER / "work.json")
    shape = next(r for r in catalogue["m_all"] if r["a"] == "number_addition_and_1")
    catalogue["m_all"] = replace_rows(catalogue["m_all"], [catalogue_row(w, shape, catalogue["m_all"]) for w in works], "a", ids)
    save(MASTER / "work.json", catalogue)

    # A work that is a row has no pattern row: the row is its pattern.
    patterns = load(MASTER / "work_pattern.json")
    new = [{"a": f"{w.work_id}_1", "b": f"{w.template}.template.json", "a1": f"Work/{w.template}"} for w in works if not w.row]
    patterns["m_all"] = replace_rows(patterns["m_all"], new, "a", {f"{w.work_id}_1" for w in works})
    save(MASTER / "work_pattern.json", patterns)

    missions = load(MISSIONS)
    new = [{"workId": w.work_id, "missions": [[[f"{w.work_id}_1", t] for t in task_ids(m)] for m in range(1, MISSION_COUNT + 1)]}
           for w in works]
    missions["works"] = replace_rows(missions["works"], new, "workId", ids)
    save(MISSIONS, missions)

    add_voices({f"work_title/{w.voice:03d}_work_title": w.title.replace("\n", "  ") for w in works})


def write_folder(folder_id, title, work_ids):
    """A menu folder holding the works (its row shaped like addition_zero's) and its place at the end of
    the menu order."""
    folders = load(MASTER / "work_folder.json")
    shape = next(r for r in folders["m_all"] if r["a"] == "addition_zero")
    row = dict(next((r for r in folders["m_all"] if r["a"] == folder_id), shape))
    flat = title.replace("\n", "  ")
    row.update({"a": folder_id, "b": title, "c": ["ひきざん"], "d": list(work_ids), "e": f"{folder_id}.png",
                "a1": flat, "b1": f"work_thumbnail/{folder_id}.png"})
    folders["m_all"] = replace_rows(folders["m_all"], [row], "a", {folder_id})
    save(MASTER / "work_folder.json", folders)

    order = load(MASTER / "work_order.json")
    if not any(r["a"] == "" and r["b"] == folder_id for r in order["m_all"]):
        order["m_all"].append({"a": "", "b": folder_id, "c": True, "d": True, "a1": True})
        save(MASTER / "work_order.json", order)
