"""The look-alike kana of the number tests' handwriting levels: the kana a reading of a number or of a number
with its counter may hide, with kana that look like each. The counter-word and the numeral-reading generators
both add the rows of the shared look-alike table from here, only for kana that have none yet. Not a generator."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402

TABLE = "comprehension_test_character_similar"

LOOK_ALIKES = {
    "ご": "こぎ", "じ": "しぐ", "だ": "たぢ", "と": "こ", "な": "たふ", "ひ": "てく", "び": "ひぴ", "ぴ": "びひ",
    "ふ": "ぶな", "ぼ": "ほば", "ぽ": "ぼほ", "み": "かる", "ん": "えわ",
}


def add_rows(similar, asked, script):
    """The table's rows with a row appended for each asked kana that has none."""
    rows = similar["m_all"]
    rows += work_rows.look_alike_rows(asked, rows, LOOK_ALIKES, script)
    return similar
