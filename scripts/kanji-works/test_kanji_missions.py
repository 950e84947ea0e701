"""The kanji works' missions: no two tasks of a mission may show the same, and a theme smaller than a
mission asks each row once before any again, never one alike the task before it."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import kanji_missions  # noqa: E402

IDS = list(range(101, 111))


def row(kanjis, words=()):
    return (list(kanjis), list(words), [], [])


def cycled(items, count=10):
    return [items[i % len(items)] for i in range(count)]


class Missions(unittest.TestCase):
    def rows_of(self, rows):
        by_id = dict(zip(IDS, rows))
        return [[by_id[t] for t in mission] for mission in kanji_missions.missions(IDS, rows)]

    def test_no_mission_holds_two_rows_alike_when_five_keep_apart(self):
        cases = {
            # Seven kanji round ten rows: the rows past the wrap meet the first ones.
            "seven kanji cycled": cycled([row(k) for k in "山川石土水森林"]),
            # A row of two kanji draws one of them, so it meets each of its kanji.
            "kanji and their pairs": [row(k) for k in "雨空天気夕日月"] + [row("雨空"), row("天気"), row("夕日")],
            # One kanji in two rows sharing a word may draw that word twice.
            "a kanji in two rows that share a word": cycled([row("日", ["日", "夕日"]), row("木", ["木"]), row("日", ["夕日", "日の出"]),
                                                                 row("山", ["山"]), row("先", ["先生"]), row("一", ["一つ"])]),
            # Three kanji, each row another word: the words keep them apart.
            "three kanji in their words": [row(k, [w]) for k, w in zip(cycled("犬虫貝"), ["犬", "虫", "貝", "子犬", "毛虫", "貝がら",
                                                                                        "大犬", "虫かご", "ほら貝", "のら犬"])],
        }
        for name, rows in cases.items():
            with self.subTest(name):
                for m, mission in enumerate(self.rows_of(rows), 1):
                    self.assertEqual(len(mission), 5)
                    for a in range(5):
                        for b in range(a + 1, 5):
                            self.assertFalse(kanji_missions.may_show_alike(mission[a], mission[b]), f"mission {m}: tasks {a + 1} and {b + 1}")

    def test_a_theme_smaller_than_a_mission_asks_each_once_then_none_alike_the_one_before(self):
        for name, kanji in {"three kanji": "犬虫貝", "four kanji": "目耳口手"}.items():
            with self.subTest(name):
                for m, mission in enumerate(self.rows_of(cycled([row(k) for k in kanji])), 1):
                    shown = ["".join(r[0]) for r in mission]
                    self.assertEqual(sorted(shown[:len(kanji)]), sorted(kanji), f"mission {m}: {shown}")
                    for k in range(1, 5):
                        self.assertNotEqual(shown[k], shown[k - 1], f"mission {m}: {shown}")

    def test_a_mission_already_apart_keeps_its_rows_in_their_order(self):
        rows = [row(k) for k in "玉糸音貝石車字本力金"]
        self.assertEqual(kanji_missions.missions(IDS, rows), [[IDS[(m + k) % 10] for k in range(5)] for m in range(10)])

    def test_rows_alike_by_a_rule_of_their_own(self):
        # Two moneys drawn of the row's: rows sharing two moneys may show the same pair.
        rows = [([1, 5, 10, 100],), ([1, 5, 10, 100],), ([10, 50],), ([100, 500],), ([5, 50, 500, 5000],), ([50, 500],), ([1000, 5000],),
                ([5000, 10000],), ([1, 10000],), ([1, 5, 10, 50, 100, 500, 1000, 5000],)]
        share_two = lambda a, b: len(set(a[0]) & set(b[0])) >= 2  # noqa: E731
        for m, mission in enumerate(kanji_missions.missions(IDS, rows, share_two), 1):
            picked = [rows[IDS.index(t)] for t in mission]
            for a in range(5):
                for b in range(a + 1, 5):
                    self.assertFalse(share_two(picked[a], picked[b]), f"mission {m}")

    def test_as_many_ids_as_rows(self):
        with self.assertRaises(SystemExit):
            kanji_missions.missions(IDS[:9], [row("山")] * 10)


if __name__ == "__main__":
    unittest.main()
