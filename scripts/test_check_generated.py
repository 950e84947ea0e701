"""The check on a small tree: a changed line is named with both versions, an added or a removed file is
named, and a generator that changes a row another one wrote in a shared file fails unless it owns that
file or row."""
import importlib.util
import tempfile
import unittest
from pathlib import Path

spec = importlib.util.spec_from_file_location("check_generated", Path(__file__).with_name("check-generated.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)
spec = importlib.util.spec_from_file_location("generate", Path(__file__).with_name("generate.py"))
generate = importlib.util.module_from_spec(spec)
spec.loader.exec_module(generate)

ROWS = "Resources/Work/Rows/x.json"


def tree(root, files):
    for rel, text in files.items():
        (root / rel).parent.mkdir(parents=True, exist_ok=True)
        (root / rel).write_text(text, encoding="utf-8")
    return sorted(files)


class Comparison(unittest.TestCase):
    def faults(self, committed, rerun):
        with tempfile.TemporaryDirectory() as folder:
            ours, theirs = Path(folder, "committed"), Path(folder, "rerun")
            tree(theirs, rerun)
            return check.compare(ours, theirs, tree(ours, committed))

    def test_cases(self):
        same = {ROWS: '{\n "a": 1,\n "b": "いぬ"\n}\n'}
        cases = [
            ("same bytes", same, same, []),
            ("one line", same, {ROWS: '{\n "a": 1,\n "b": "ねこ"\n}\n'},
             [f'{ROWS}:3: differs from its generator\'s output\n  committed: "b": "いぬ"\n  generated: "b": "ねこ"']),
            ("a line more", same, {ROWS: same[ROWS] + "x\n"},
             [f"{ROWS}:5: differs from its generator's output\n  committed: (no line)\n  generated: x"]),
            ("added", same, {**same, "Resources/y.json": "{}\n"}, ["Resources/y.json: written by the rerun but not in the tree"]),
            ("removed", {**same, "Resources/y.json": "{}\n"}, same,
             ["Resources/y.json: the generators no longer write it (removed by the rerun)"]),
        ]
        for name, committed, rerun, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.faults(committed, rerun), expected)


class SharedRows(unittest.TestCase):
    TABLE = "Resources/Master/t.json"

    def test_cases(self):
        first = '{"m_all": [{"a": 1, "b": "x"}]}'
        changed = '{"m_all": [{"a": 1, "b": "y"}]}'
        added = '{"m_all": [{"a": 1, "b": "x"}, {"a": 2, "b": "z"}]}'
        cases = [
            ("another's row changed", changed, {}, [f"b.py changes m_all 1 of {self.TABLE}, which a.py wrote"]),
            ("another's row removed", '{"m_all": []}', {}, [f"b.py removes m_all 1 of {self.TABLE}, which a.py wrote"]),
            ("a row of its own added", added, {}, []),
            ("the file's owner", changed, {self.TABLE: "b.py"}, []),
            ("the row's owner", changed, {f"{self.TABLE}#1": "b.py"}, []),
            ("another row's owner", changed, {f"{self.TABLE}#2": "b.py"}, [f"b.py changes m_all 1 of {self.TABLE}, which a.py wrote"]),
            ("one of the row's owners", changed, {f"{self.TABLE}#1": ["c.py", "b.py"]}, []),
            ("not among the row's owners", changed, {f"{self.TABLE}#1": ["c.py", "d.py"]}, [f"b.py changes m_all 1 of {self.TABLE}, which a.py wrote"]),
        ]
        for name, second, owners, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                tree(root, {self.TABLE: '{"m_all": []}'})
                writers = generate.RowWriters(root, {self.TABLE}, owners)
                tree(root, {self.TABLE: first})
                self.assertEqual(writers.written("a.py", [self.TABLE]), [])
                tree(root, {self.TABLE: second})
                self.assertEqual(writers.written("b.py", [self.TABLE]), expected)


if __name__ == "__main__":
    unittest.main()
