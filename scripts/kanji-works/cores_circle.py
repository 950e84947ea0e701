"""The circle group's kanji cores (read by kanji_kinds.py): screens where the child picks kanji, for the
circle in a word, the odd one in a grid, those that match a sample, or the reading of the red one."""
from work_rows import header_voice, title

# Cores 10 and 30 ask the same.
CIRCLE_TITLE = {"default": title("<style=em>○</style> に  はいる  <style=em>かんじ</style>を  えらんでね", header_voice("まるに  はいる  かんじを  えらんでね"))}
KINDS = [
    {"kind": "KanjiCore10", "rows_file": "moji_kanji_theme_b.json", "comment": "The kanji for the circle in a word, from three buttons in a random layout; the core sets its title.",
     "template": "Work/Common/KanjiCore10/KanjiCore10",
     "title": CIRCLE_TITLE},
    {"kind": "KanjiCore30", "comment": "The kanji for the circle in a word of the task row, from up to three coloured buttons in a column; "
                                       "the core sets its title.",
     "template": "Work/Common/KanjiCore30/KanjiCore30", "tables": {"tasks": "WorkKanjiMissionMaster"},
     "title": CIRCLE_TITLE},
    {"kind": "KanjiCore11", "rows_file": "moji_kanji_theme_b.json", "comment": "The different kanji in a grid of one kanji, as many as the title's counter word says; the core "
                                       "sets its title, {count} the counter word of the count.",
     "template": "Work/Common/KanjiCore11/KanjiCore11",
     "title": {"values": ["count"],
               "default": title("<style=em>ちがう  かんじ</style>を  {count|em}  えらんでね", header_voice("ちがう  かんじを"), "{count}", header_voice("えらんでね"))}},
    {"kind": "KanjiCore12", "rows_file": "moji_kanji_theme_b.json", "comment": "Every kanji of five buttons that the driver counts right for a sample; the driver sets the title.",
     "template": "Work/Common/KanjiCore12/KanjiCore12"},
    {"kind": "KanjiCore27", "comment": "The reading of the red kanji in a word of the task row, from up to three coloured buttons in a "
                                       "column; the row's wrong kanji are wrong readings here. The core sets its title.",
     "template": "Work/Common/KanjiCore27/KanjiCore27", "tables": {"tasks": "WorkKanjiMissionMaster"},
     "title": {"default": title("<style=em>あかい  かんじ</style>の  <style=em>よみかた</style>を  えらんでね", header_voice("あかい  かんじの  よみかたを  えらんでね"))}},
]
# Every title voice the kinds name is spoken already.
VOICES = {}
