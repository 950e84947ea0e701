#!/usr/bin/env python3
"""Runs the content generators in their one order, each followed by the content build, and the picture
catalogue last: the way every generated row, template, mission, catalogue table, voice row and the
picture manifest is written.

  generate.py [--content-build PROGRAM] [FAMILY_OR_SCRIPT ...]

With no names every generator runs; a name is a folder under scripts/ (a family) or a script's path
under scripts/. The content build is the built `master_content_build` (searched in build/ unless
given); it runs over the tables a generator changed after each, since later generators read the
derived fields it stores, and over every table before the catalogue. The generators run in the tree this file sits in: to rerun them elsewhere, copy the
tree's Resources/ and scripts/ there (scripts/check-generated.py does that).

Which files each generator writes is declared in scripts/generators.json, in the order they run. A
file there has one writer, except the shared tables below and the declared shared row files, where each
generator replaces only its own rows: a generator that changes a row another one wrote fails, unless
it is declared that file's (or that row's) owner. A write to an undeclared file fails too."""
import argparse
import json
import os
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPTS = ROOT / "scripts"
DECLARATION = SCRIPTS / "generators.json"
CATALOGUE = "picture-maker/make-catalogue.py"
# Tables every family writes its own rows into (the catalogue, missions, menu folders and voices).
SHARED = {
    "Resources/Master/work.json", "Resources/Master/work_folder.json", "Resources/Master/work_order.json",
    "Resources/Master/work_pattern.json", "Resources/Master/work_category.json", "Resources/MasterSource/work_mission.json",
    "Resources/Voice/voice_table.json", "Resources/Text/text_table.json",
}


def declaration():
    with open(DECLARATION, encoding="utf-8") as f:
        return json.load(f)


def declared():
    """[(script under scripts/, [files it writes])] in the order they run."""
    return [(g["script"], g["writes"]) for g in declaration()["generators"]]


def shared_files():
    """The shared tables and the declared shared row files: the files several generators may write."""
    return SHARED | set(declaration().get("sharedRows", {}))


def check_declaration(generators):
    """A file declared by two generators is a fault unless it is shared."""
    shared = shared_files()
    owner = {}
    faults = []
    for script, writes in generators:
        for path in writes:
            if path in shared:
                continue
            if path in owner:
                faults.append(f"{path} is declared by both {owner[path]} and {script}; give it one writer")
            owner[path] = script
    return faults


def snapshot(root):
    """Every file under Resources/ with its modification time and size: what a generator touched."""
    out = {}
    for folder, _, files in os.walk(root / "Resources"):
        for name in files:
            path = Path(folder, name)
            st = path.stat()
            out[path.relative_to(root).as_posix()] = (st.st_mtime_ns, st.st_size)
    return out


def keyed_rows(path):
    """A shared file's rows by key ({(list, key): row as text}): table rows by their first field, kinds by
    name, work rows by id, missions by work, voices and texts by path."""
    text = "\n".join(line for line in path.read_text(encoding="utf-8").splitlines() if not line.startswith("//"))
    doc = json.loads(text)
    rows = {}
    for name, value in doc.items():
        if isinstance(value, list):
            for index, row in enumerate(value):
                # A menu folder's order row has no work id ("a" is empty): its folder id ("b") keys it.
                key = next((row[k] for k in ("a", "kind", "id", "workId", "b") if isinstance(row, dict) and row.get(k) not in (None, "")), index)
                rows[(name, str(key))] = json.dumps(row, ensure_ascii=False, sort_keys=True)
        elif isinstance(value, dict):
            for key, row in value.items():
                rows[(name, key)] = json.dumps(row, ensure_ascii=False, sort_keys=True)
        else:
            rows[(name, "")] = json.dumps(value, ensure_ascii=False)
    return rows


class RowWriters:
    """Who wrote each row of the shared files: a generator that changes or removes a row another one
    wrote is a second writer of it."""

    def __init__(self, root, shared, owners):
        self.root = root
        self.owners = owners
        self.rows = {p: keyed_rows(root / p) for p in sorted(shared) if (root / p).is_file()}
        self.writer = {}

    def written(self, script, touched):
        faults = []
        for path in touched:
            if path not in self.rows:
                continue
            old, new = self.rows[path], keyed_rows(self.root / path)
            for key in sorted(set(old) | set(new)):
                if old.get(key) == new.get(key):
                    continue
                first = self.writer.get((path, key))
                owner = self.owners.get(f"{path}#{key[1]}", self.owners.get(path))
                # A row several scripts add to (a folder of several families) names them all.
                owners = owner if isinstance(owner, list) else [owner]
                if first and first != script and script not in owners:
                    what = "removes" if key not in new else "changes"
                    faults.append(f"{script} {what} {key[0]} {key[1]} of {path}, which {first} wrote")
                self.writer[(path, key)] = script
            self.rows[path] = new
        return faults

    def rebuilt(self, written):
        """After the content build: the derived fields it stored are nobody's rows."""
        for path in written:
            if path in self.rows:
                self.rows[path] = keyed_rows(self.root / path)


def find_content_build(given):
    for candidate in [given] if given else [ROOT / "build/master_content_build"]:
        if candidate and Path(candidate).is_file():
            return str(Path(candidate).resolve())
    raise SystemExit("no master_content_build: build it (cmake --build build --target master_content_build) or pass --content-build")


def selected(generators, names):
    if not names:
        return generators
    wanted = [n.removeprefix("scripts/").rstrip("/") for n in names]
    chosen = [g for g in generators if any(g[0] == w or g[0].startswith(w + "/") for w in wanted)]
    unknown = [w for w in wanted if not any(g[0] == w or g[0].startswith(w + "/") for g in generators)]
    if unknown:
        raise SystemExit(f"no generator named {', '.join(unknown)} in {DECLARATION.name}")
    return chosen


class ContentBuild:
    """master_content_build over the tables a generator changed; over every table the first time (which
    names the tables it builds) and once more before the catalogue, for derived fields read across tables."""

    def __init__(self, program):
        self.program = program
        self.known = None

    def __call__(self, touched=None):
        """The files it wrote, or a fault text."""
        tables = None if self.known is None or touched is None else sorted({Path(p).stem for p in touched if p in self.known})
        if tables == []:
            return []
        built = subprocess.run([self.program, str(ROOT / "Resources"), *(tables or [])], cwd=ROOT, capture_output=True, text=True)
        if built.returncode != 0:
            return f"master_content_build failed:\n{built.stderr[-3000:]}"
        written = [Path(line).resolve().relative_to(ROOT).as_posix() for line in built.stdout.splitlines() if line]
        if tables is None:
            self.known = set(written)
        return written


def run(content_build, names=(), log=print):
    """Runs the chosen generators, the content build after each and the catalogue last. Returns the
    faults: a failed script, a write to a file its generator does not declare, a row two generators write."""
    generators = declared()
    faults = check_declaration(generators)
    if faults:
        return faults
    shared = shared_files()
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1", PYTHONHASHSEED="0")
    build = ContentBuild(content_build)
    before = snapshot(ROOT)
    rows = RowWriters(ROOT, shared, declaration().get("rowOwners", {}))
    for script, writes in selected(generators, names) + [(CATALOGUE, None)]:
        if writes is None:
            written = build()
            if isinstance(written, str):
                return faults + [written]
            rows.rebuilt(written)
            before = snapshot(ROOT)
        start = time.monotonic()
        done = subprocess.run([sys.executable, str(SCRIPTS / script)], cwd=ROOT, env=env, capture_output=True, text=True)
        if done.returncode != 0:
            return faults + [f"{script} failed ({done.returncode}):\n{done.stderr[-3000:]}"]
        after = snapshot(ROOT)
        touched = sorted(p for p in after if before.get(p) != after[p])
        touched += sorted(f"{p} (removed)" for p in before if p not in after)
        if writes is not None:
            allowed = set(writes) | shared
            faults += [f"{script} writes {p}, which it does not declare in {DECLARATION.name}" for p in touched if p not in allowed]
            faults += rows.written(script, touched)
        log(f"{script}: {len(touched)} files, {time.monotonic() - start:.1f} s")
        if writes is not None and any(p.startswith("Resources/Master/") for p in touched):
            written = build(touched)
            if isinstance(written, str):
                return faults + [f"after {script}: {written}"]
            rows.rebuilt(written)
            after = snapshot(ROOT)
        before = after
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--content-build", help="the built master_content_build")
    parser.add_argument("names", nargs="*", help="families (folders under scripts/) or scripts to run; all when none")
    args = parser.parse_args(argv)
    faults = run(find_content_build(args.content_build), args.names)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
