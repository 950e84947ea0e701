"""The marks on the menu cards of the kanji works and folders (read by scripts/picture-maker/make-catalogue.py).

A kanji work's card shows kanji its own tasks ask, in the order its missions ask them; a folder's card
the first kanji of its works. Cards side by side differ: a work takes the first pair of its kanji
(neighbours first, then any two, one, three, two the other way round) that no card of its folder shows yet, a folder the first three of its
folder's kanji no other kanji folder shows. Marks given by hand (`given`) are kept and count as shown.
The kanji are read from what the generators wrote: the catalogue, folders, missions, work rows and the
tables the rows name, so the marks follow the tasks when they change.
"""
import itertools
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "Resources"
CATEGORY = "かんじ"
KANJI = re.compile(r"[\u4e00-\u9fff]")


def _load(path):
    # Row files open with comment lines.
    text = path.read_text(encoding="utf-8")
    return json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from _strings(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from _strings(v)


def _add_kanji(out, values):
    for text in _strings(values):
        for k in KANJI.findall(text):
            if k not in out:
                out.append(k)


def _asked(task):
    """The kanji a task row asks: its first field that holds kanji (the later ones are its words and wrong
    kanji, which a card must not show as the work's)."""
    for key, value in task.items():
        found = []
        if key != "a":
            _add_kanji(found, value)
        if found:
            return found
    return []


class _Content:
    def __init__(self):
        self.rows = {r["id"]: r for path in sorted((ROOT / "Work/Rows").glob("*.json")) for r in _load(path).get("rows", [])}
        self.missions = {w["workId"]: w["missions"] for w in _load(ROOT / "MasterSource/work_mission.json")["works"]}
        self.tables = {}

    def table(self, path):
        if path not in self.tables:
            file = ROOT / f"{path}.json"
            self.tables[path] = _load(file)["m_all"] if file.exists() else []
        return self.tables[path]

    def kanji_of(self, work_id):
        """The kanji of the task rows the work's missions play, in their order; without any (a task row that
        only points at other rows), the kanji of every row of the tables its rows name."""
        out, patterns = [], []
        for mission in self.missions.get(work_id, []):
            for pattern_id, task_id in mission:
                row = self.rows.get(pattern_id)
                if not row:
                    continue
                if row not in patterns:
                    patterns.append(row)
                for path in (row.get("tables") or {}).values():
                    for t in self.table(path):
                        if t.get("a") == task_id:
                            _add_kanji(out, _asked(t))
        if not out:
            for row in patterns:
                for path in (row.get("tables") or {}).values():
                    for t in self.table(path):
                        _add_kanji(out, _asked(t))
        return out


def _stem(picture):
    return picture.rsplit("/", 1)[-1].removesuffix(".png")


def _first_free(choices, taken):
    return next((c for c in choices if c not in taken), None)


def _work_choices(kanji):
    # Neighbours first (often a word of the task, 天気, 夕日), so siblings show different kanji.
    yield from (a + b for a, b in zip(kanji, kanji[1:]))
    yield from ("".join(p) for p in itertools.combinations(kanji, 2))
    yield from kanji
    yield from ("".join(p) for p in itertools.combinations(kanji, 3))
    # A folder of many works on few kanji: the pairs the other way round.
    yield from ("".join(p) for p in itertools.permutations(kanji, 2))


def thumbnail_labels(given):
    """{picture stem: mark} for the kanji works' and folders' cards that `given` names no mark for."""
    content = _Content()
    works = {r["a"]: r for r in _load(ROOT / "Master/work.json")["m_all"] if CATEGORY in r["d"]}
    folders = [r for r in _load(ROOT / "Master/work_folder.json")["m_all"] if CATEGORY in r["c"]]
    labels = {}
    kanji = {work_id: content.kanji_of(work_id) for work_id in works}

    def shown(stem):
        return labels.get(stem, given.get(stem))

    # Works in a folder differ from their siblings; a work outside every folder from nothing.
    placed = set()
    groups = [[w for w in folder["d"] if w in works] for folder in folders]
    groups += [[w] for w in works if not any(w in folder["d"] for folder in folders)]
    for group in groups:
        taken = {shown(_stem(works[w]["e1"])) for w in group} - {None}
        for work_id in group:
            stem = _stem(works[work_id]["e1"])
            if work_id in placed or stem in given or stem in labels:
                continue
            mark = _first_free(_work_choices(kanji[work_id]), taken)
            if mark:
                labels[stem] = mark
                taken.add(mark)
                placed.add(work_id)

    taken = {given[_stem(f["b1"])] for f in folders if _stem(f["b1"]) in given}
    for folder in folders:
        stem = _stem(folder["b1"])
        if stem in given:
            continue
        pool = []
        for work_id in folder["d"]:
            for k in kanji.get(work_id, []):
                if k not in pool:
                    pool.append(k)
        windows = ["".join(pool[i:i + 3]) for i in range(max(len(pool) - 2, 1))]
        mark = _first_free(itertools.chain(windows, ("".join(p) for p in itertools.combinations(pool, 3))), taken)
        if mark:
            labels[stem] = mark
            taken.add(mark)
    return labels
