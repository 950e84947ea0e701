"""The kanji cores of the drag group: kanji cards dragged into the gaps of words. Read by kanji_kinds.py."""
from work_rows import header_voice, title

KINDS = [
    {"kind": "KanjiCore7",
     "comment": "Two to four word pictures, one kanji of each word left out; the child drags each kanji card into its word. "
                "The core sets its title; as a work row it reads its task row and the number of words.",
     "template": "Work/Common/KanjiCore7/KanjiCore7",
     "params": {"choices": {"type": "int", "min": 2, "max": 4, "default": 2}},
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (Kanjis and KanjiWords side by side)"},
     "title": {"cases": ["word", "read"],
               "default": {"word": title("えに  あう  <style=em>かんじ</style>を  ゆびで  うごかしてね", header_voice("えに  あう  かんじを  ゆびで  うごかしてね")),
                           "read": title("えに  あう  <style=em>かんじの  よみかた</style>を\nゆびで  うごかしてね", header_voice("えに  あう  かんじの  よみかたを  ゆびで  うごかしてね"))}}},
    {"kind": "KanjiCore28",
     "comment": "Two word pictures with one kanji in red and without its reading, joined by lines to the readings it has in "
                "the words; the core sets its title. As a work row it reads its task row.",
     "template": "Work/Common/KanjiCore28/KanjiCore28",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (at least two words, each holding every kanji of its row)"},
     "title": {"default": title("あかい  <style=em>かんじの  よみかた</style>を\nすべて  せんで  つなげてね", header_voice("あかい  かんじの  よみかたを  すべて  せんで  つなげてね"))}},
    {"kind": "KanjiCore8", "rows_file": "moji_kanji_own_c.json",
     "comment": "One word's picture with gaps in the word; the child drags the cards the driver gives into them. The core sets its title.",
     "template": "Work/Common/KanjiCore8/KanjiCore8",
     "title": {"default": title("えに  あう  <style=em>かんじ</style>を  ゆびで  うごかしてね", header_voice("えに  あう  かんじを  ゆびで  うごかしてね", take=2))}},
    {"kind": "KanjiCore25", "rows_file": "moji_kanji_theme_b.json",
     "comment": "One kanji of the task row into every word of it, on kanji core 7's screen for that many words; the title is core 7's.",
     "template": "Work/Common/KanjiCore25/KanjiCore25",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (2 to 4 words, each holding every kanji of its row)"}},
    {"kind": "KanjiCore26", "rows_file": "moji_kanji_theme_b.json",
     "comment": "Two words under their pictures as rows of character buttons, one kanji swapped for the other word's; the child "
                "taps the wrong kanji. The core sets its title; as a work row it reads its task row.",
     "template": "Work/Common/KanjiCore26/KanjiCore26",
     "tables": {"tasks": "WorkKanjiMissionMaster, the task rows (two different kanji, each with a word that holds it)"},
     "title": {"default": title("まちがっている  <style=em>かんじ</style>を  えらんでね", header_voice("まちがっている  かんじを  えらんでね"))}},
]
# The voices exist with their texts already.
VOICES = {}
