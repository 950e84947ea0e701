"""The kinds of the kanji cores on which the child writes a kanji by hand (read by kanji_kinds.py)."""
from work_rows import header_voice, title

# The screens whose kanji hides behind a circle ask the same question.
HIDDEN_KANJI_TITLE = "<style=em>○</style> に  はいる  <style=em>かんじ</style>は  なにかな？\n<style=em>かんじ</style>を  かいて  こたえてね"

KINDS = [
    {"kind": "KanjiCore21", "comment": "One kanji of the task row written beside its stroke-order model; the core sets its title.",
     "template": "Work/Common/KanjiCore21/KanjiCore21", "tables": {"tasks": "WorkKanjiMissionMaster"},
     "title": {"default": title("みほんを  みながら  <style=em>かんじ</style>を  かいてみよう", header_voice("みほんを  みながら  かんじを  かいてみよう"))}},
    {"kind": "KanjiCore22", "comment": "A word's hidden kanji written by hand under its picture; the core sets its title.",
     "template": "Work/Common/KanjiCore22/KanjiCore22", "tables": {"tasks": "WorkKanjiMissionMaster"},
     "title": {"default": title(HIDDEN_KANJI_TITLE, header_voice("まるに  はいる  かんじは  なにかな？  かんじを  かいて  こたえてね"))}},
    {"kind": "KanjiCore29", "comment": "The kanji two words share written by hand under their pictures; the core sets its title.",
     "template": "Work/Common/KanjiCore29/KanjiCore29", "tables": {"tasks": "WorkKanjiMissionMaster"},
     "title": {"default": title(HIDDEN_KANJI_TITLE, header_voice("まるに  はいる  かんじは  なにかな？  かんじを  かいて  こたえてね"))}},
]
# The title voices the kinds name, with the texts they speak.
VOICES = {}
