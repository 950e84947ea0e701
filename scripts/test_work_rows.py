"""Title and header voice numbers: a voice the tables have keeps its number, new ones take the next free
ones in their order, and a rerun over what the first run stored gives the same numbers."""
import dataclasses
import sys
import unittest
from unittest import mock
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402


def work(work_id, voice=None):
    return work_rows.Work(work_id, f"{work_id}_1", None, work_id, "", voice, 1)


def stored(works):
    """The catalogue rows and voice paths write_work_rows leaves for works."""
    return ([{"a": w.work_id, "n": work_rows.title_voice_name(w.voice)} for w in works],
            {f"work_title/{work_rows.title_voice_name(w.voice)}" for w in works})


# The committed tables: "old" has title voice 7; 12 is the highest in the folder (a gap below it stays
# free); "lost" names a voice the table lacks; a header voice of a higher number is another folder.
CATALOGUE = [{"a": "old", "n": "007_work_title"}, {"a": "other", "n": "012_work_title"}, {"a": "lost", "n": "040_work_title"}]
VOICES = {"work_title/007_work_title", "work_title/012_work_title", "work_title/003_work_title", "work_header/090_work_header"}


class TitleVoiceNumbers(unittest.TestCase):
    def numbers(self, works, catalogue=CATALOGUE, voices=VOICES):
        return [w.voice for w in work_rows.title_voice_numbers(works, catalogue, voices)]

    def test_numbers(self):
        cases = [
            ("an existing work keeps its number, new ones follow the highest in order",
             [work("new_a"), work("old"), work("new_b")], [13, 7, 14]),
            ("a number given by hand is kept and counted as taken", [work("new_a"), work("hand", 20), work("new_b")], [21, 20, 22]),
            ("a catalogue number without its voice is not reused", [work("lost")], [13]),
        ]
        for name, works, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.numbers(works), expected)
        # A voice a family adds beside its titles is taken too.
        self.assertEqual(self.numbers([work("new_a")], voices=VOICES | {"work_title/013_work_title"}), [14])

    def test_rerun_gives_the_same_numbers(self):
        works = [work("new_a"), work("old"), work("new_b")]
        first = work_rows.title_voice_numbers(works, CATALOGUE, VOICES)
        rows, paths = stored(first)
        catalogue = [r for r in CATALOGUE if r["a"] not in {w.work_id for w in works}] + rows
        self.assertEqual(work_rows.title_voice_numbers(works, catalogue, VOICES | paths), first)
        # A later family's new work comes after them.
        self.assertEqual(self.numbers([work("later")], catalogue, VOICES | paths), [15])

    def test_title_voices_a_task_plays_are_no_works_numbers(self):
        with mock.patch.dict(work_rows.HEADER_TITLE_VOICES, {7: "ask", 13: "ask"}, clear=True):
            # "old" held 7: it moves on, and the next number skips 13.
            self.assertEqual(self.numbers([work("old"), work("new_a")]), [14, 15])

    def test_empty_folder_starts_at_one(self):
        self.assertEqual(self.numbers([work("a"), work("b")], [], set()), [1, 2])


# A header folder with a gap (2 is free but below the highest), two voices saying the same words, and a
# voice of that number in another folder.
HEADER_TABLE = {"work_header/001_work_header": "を  えらんでね", "work_header/003_work_header": "ばんめ",
                "work_header/007_work_header": "を  えらんでね", "work_header_2/050_work_header_2": "まえの",
                "work_title/090_work_title": "ばんめ"}


class HeaderVoiceNumbers(unittest.TestCase):
    def voices(self, table=HEADER_TABLE):
        written = []
        return work_rows.HeaderVoices(table, written.append), written

    def test_numbers(self):
        voices, written = self.voices()
        cases = [
            ("an existing voice keeps its number", ("ばんめ", "work_header"), "work_header/003_work_header"),
            ("the same words in another folder are another voice", ("まえの", "work_header_2"), "work_header_2/050_work_header_2"),
            ("of two voices saying the same words, the first", ("を  えらんでね", "work_header", 1), "work_header/001_work_header"),
            ("and the second", ("を  えらんでね", "work_header", 2), "work_header/007_work_header"),
            ("a new one takes the next after the highest in its folder", ("うえから", "work_header"), "work_header/008_work_header"),
            ("a second new one does not land on the first", ("したから", "work_header"), "work_header/009_work_header"),
            ("asked again, a new one keeps the number it was given", ("うえから", "work_header"), "work_header/008_work_header"),
            ("a new one in a folder the table lacks starts at one", ("まえの", "work_header_kazu_1"), "work_header_kazu_1/001_work_header_kazu_1"),
        ]
        for name, args, expected in cases:
            with self.subTest(name):
                self.assertEqual(voices.key(*args), expected)
        # Only the new voices are written, each once, so that a rerun finds them.
        self.assertEqual(written, [{"work_header/008_work_header": "うえから"}, {"work_header/009_work_header": "したから"},
                                   {"work_header_kazu_1/001_work_header_kazu_1": "まえの"}])

    def test_rerun_gives_the_same_numbers(self):
        asked = [("うえから", "work_header"), ("ばんめ", "work_header"), ("したから", "work_header")]
        voices, written = self.voices()
        first = [voices.key(*a) for a in asked]
        table = {**HEADER_TABLE, **{k: v for rows in written for k, v in rows.items()}}
        again, written_again = self.voices(table)
        self.assertEqual([again.key(*a) for a in asked], first)
        self.assertEqual(written_again, [])

    def test_a_take_beyond_the_next_voice_fails(self):
        voices, _ = self.voices()
        with self.assertRaises(ValueError):
            voices.key("を  えらんでね", "work_header", 4)

    def test_a_number_is_refused(self):
        voices, written = self.voices()
        cases = [
            ("the library's entry", lambda: work_rows.header_voice(52), TypeError),
            ("the number works' entry", lambda: work_rows.kazu_header(52), TypeError),
            ("the allocation itself", lambda: voices.key(3, "work_header"), TypeError),
            ("a title folder through the row series' name", lambda: work_rows.header_voice_name(3, "work_header_2"), ValueError),
        ]
        for name, ask, error in cases:
            with self.subTest(name):
                with self.assertRaises(error):
                    ask()
        self.assertEqual(written, [])


class HeaderVoiceRows(unittest.TestCase):
    def test_extra_voices_in_a_header_folder_are_refused(self):
        # Refused before any table is read or written.
        for folder in work_rows.WORDS_FOLDERS:
            with self.subTest(folder), mock.patch.object(work_rows, "load", side_effect=AssertionError("a table was read")):
                with self.assertRaises(SystemExit) as raised:
                    work_rows.write_work_rows([work("w")], "かず", "f", "f", {"work_title/001_work_title": "w", f"{folder}/001_{folder}": "w"})
                self.assertIn(f"{folder}/001_{folder}", str(raised.exception))


class SharedFolderOrder(unittest.TestCase):
    """A folder two scripts fill: the works already in it stay, a script's new ones follow, and with folder_order the
    whole folder stands in the order of its works' numbers, whichever script ran first."""

    def written_folder(self, members, works, **options):
        tables = {"work_pattern.json": {"m_all": []}, "work_mission.json": {"works": []}, "work.json": {"m_all": []},
                  "work_folder.json": {"m_all": [{"a": "f", "d": members}]}, "work_order.json": {"m_all": [{"b": "f"}]},
                  "voice_table.json": {"voices": {}}}
        with mock.patch.object(work_rows, "load", lambda path: tables[Path(path).name]), \
                mock.patch.object(work_rows, "save", lambda path, data: None), mock.patch.object(work_rows, "add_voices", lambda voices: None):
            work_rows.write_work_rows([work(w, 1) for w in works], "かず", "f", "f", shared_folder=True, work_type="KAZU", **options)
        return tables["work_folder.json"]["m_all"][0]["d"]

    def test_order(self):
        cases = [
            ("new works at the end", {}, ["b_10", "a_1", "b_2", "b_3"]),
            ("by number: 2 before 10, each stem together", {"folder_order": work_rows.by_number}, ["a_1", "b_2", "b_3", "b_10"]),
        ]
        for name, options, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.written_folder(["b_10", "a_1"], ["b_2", "b_3"], **options), expected)
        # A stem that another one begins with comes first, a work without a number before the numbered ones.
        self.assertEqual(sorted(["n_object_1", "n_2", "n", "n_1"], key=work_rows.by_number), ["n", "n_1", "n_2", "n_object_1"])


class SentenceName(unittest.TestCase):
    def test_a_loanword_is_written_in_katakana(self):
        cases = [
            ("a loanword", {"c": "ばなな", "g": "バナナ"}, "バナナ"),
            ("a loanword with a long vowel", {"c": "さっかーぼーる", "g": "サッカーボール"}, "サッカーボール"),
            ("a Japanese word keeps its hiragana", {"c": "いぬ", "g": "イヌ"}, "いぬ"),
            ("and so does one only spelt like a loanword's start", {"c": "ぱ", "g": "パ"}, "ぱ"),
        ]
        for name, picture, expected in cases:
            with self.subTest(name):
                self.assertEqual(work_rows.sentence_name(picture), expected)


class FamilyIds(unittest.TestCase):
    """The catalogue rows a test family's generator replaces: its own and the levels it no longer writes, never
    another family's whose name starts the same."""

    def test_a_family_takes_its_retired_levels_and_no_other_familys(self):
        import comprehension_templates
        table = {"m_all": [{"a": i} for i in ("number_addition_1", "number_addition_6", "number_addition_up_to_hundred_1",
                                              "number_order_5_1", "number_order_5_2", "number_order_1", "kanji_fill_3")]}
        cases = [(["number_addition_1"], {"number_addition_1", "number_addition_6"}),
                 (["number_order_5_1"], {"number_order_5_1", "number_order_5_2"}),
                 (["number_order_2"], {"number_order_1", "number_order_2"}),
                 (["draw_square_multiple"], {"draw_square_multiple"})]
        for ids, expected in cases:
            with self.subTest(ids=ids):
                self.assertEqual(comprehension_templates.family_ids(table, ids), expected)


class KindWorkRecords(unittest.TestCase):
    """A family's record extends KindWork with fields of its own, given by place after the missions."""

    @dataclasses.dataclass(frozen=True)
    class Extended(work_rows.KindWork):
        tables: dict = dataclasses.field(default_factory=dict)

    def test_menu_work_and_row_id(self):
        missions = [[1, 2, 3, 4, 5]] * 10
        cases = [
            ("a row takes <work id>_1", work_rows.KindWork("a", "K", "t", "d", None, 2), "a_1", None),
            ("or the id it is given", work_rows.KindWork("b", "K", "t", "d", 9, 1, missions, pattern_id="b"), "b", missions),
            ("a field added by place is no row id", self.Extended("c", "K", "t", "d", None, 1, None, {"tasks": "x"}), "c_1", None),
        ]
        for name, record, row_id, plays in cases:
            with self.subTest(name):
                work = record.work()
                self.assertEqual((record.row_id, work.pattern_id, work.template, work.missions), (row_id, row_id, None, plays))
                self.assertEqual((work.work_id, work.title, work.description, work.voice, work.level),
                                 (record.work_id, record.title, record.description, record.voice, record.level))

    def test_an_added_field_keeps_its_value(self):
        self.assertEqual(self.Extended("c", "K", "t", "d", None, 1, None, {"tasks": "x"}).tables, {"tasks": "x"})


if __name__ == "__main__":
    unittest.main()
