"""The family folders every sentence generator adds its works to, and how it adds them: each folder
lists its works by their number (sentence_adjective_1, _2, ... _15), whichever script ran first."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import by_number, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
FOLDERS = {
    "sentence_adjective": "ようすの\nことば",
    "sentence_particle": "ぶんを\nつくろう",
    "sentence_subject": "だれが\nなにが",
    "sentence_verb": "うごきの\nことば",
    "sentence_how_to_count": "かずの\nかぞえかた",
    "sentence_onomatopoeia": "おとの\nことば",
    "sentence_time": "いつの\nことば",
    "sentence_word_combine": "ことばの\nじゅんばん",
}


def write_folder_works(works, folder):
    """write_work_rows for works of one family folder, the folder's works in number order."""
    write_work_rows(works, CATEGORY, folder, FOLDERS[folder], shared_folder=True, folder_order=by_number)
