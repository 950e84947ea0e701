"""The check's comparison on a small tree: a changed line is named with both versions, an added or a
removed file is named, and a stale-listed file fails once it matches."""
import importlib.util
import tempfile
import unittest
from pathlib import Path

spec = importlib.util.spec_from_file_location("check_generated", Path(__file__).with_name("check-generated.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

ROWS = "Resources/Work/Rows/x.json"


def tree(root, files):
    for rel, text in files.items():
        (root / rel).parent.mkdir(parents=True, exist_ok=True)
        (root / rel).write_text(text, encoding="utf-8")
    return sorted(files)


class Comparison(unittest.TestCase):
    def faults(self, committed, rerun, stale):
        with tempfile.TemporaryDirectory() as folder:
            ours, theirs = Path(folder, "committed"), Path(folder, "rerun")
            tree(theirs, rerun)
            return check.compare(ours, theirs, tree(ours, committed), stale)

    def test_cases(self):
        same = {ROWS: '{\n "a": 1,\n "b": "いぬ"\n}\n'}
        cases = [
            ("same bytes", same, same, None, []),
            ("one line", same, {ROWS: '{\n "a": 1,\n "b": "ねこ"\n}\n'}, None,
             [f'{ROWS}:3: differs from its generator\'s output\n  committed: "b": "いぬ"\n  generated: "b": "ねこ"']),
            ("a line more", same, {ROWS: same[ROWS] + "x\n"}, None,
             [f"{ROWS}:5: differs from its generator's output\n  committed: (no line)\n  generated: x"]),
            ("added", same, {**same, "Resources/y.json": "{}\n"}, None, ["Resources/y.json: written by the rerun but not in the tree"]),
            ("removed", {**same, "Resources/y.json": "{}\n"}, same, None,
             ["Resources/y.json: the generators no longer write it (removed by the rerun)"]),
            ("stale and differing", same, {ROWS: "{}\n"}, {ROWS: "why"}, []),
            ("stale but matching", same, same, {ROWS: "why"},
             [f"{ROWS}: listed as stale but the rerun writes it as committed; take it off the list"]),
        ]
        for name, committed, rerun, stale, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.faults(committed, rerun, stale), expected)


if __name__ == "__main__":
    unittest.main()
