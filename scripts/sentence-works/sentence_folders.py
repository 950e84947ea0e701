"""The family folders every sentence generator adds its works to, and how it adds them: each folder
lists its works by their number (sentence_adjective_1, _2, ... _15), whichever script ran first."""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, load, save, write_work_rows  # noqa: E402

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


def _number(work_id):
    match = re.search(r"_(\d+)$", work_id)
    return (work_id[:match.start()], int(match.group(1))) if match else (work_id, 0)


def write_folder_works(works, folder):
    """write_work_rows for works of one family folder, then the folder's works put in number order."""
    write_work_rows(works, CATEGORY, folder, FOLDERS[folder], shared_folder=True)
    folders = load(MASTER / "work_folder.json")
    row = next(r for r in folders["m_all"] if r.get("a") == folder)
    row["d"] = sorted(row["d"], key=_number)
    save(MASTER / "work_folder.json", folders)
