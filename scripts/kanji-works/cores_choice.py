"""The choice cores' kinds (read by kanji_kinds.py): screens where the child taps the right picture,
word or reading. Cores that set their own title carry it as the kind's default title."""
from work_rows import header_voice, title

KINDS = [
    {"kind": "KanjiCore6", "comment": "A kanji and up to four word pictures; the child taps the one written with it. The core sets its title.",
     "template": "Work/Common/KanjiCore6/KanjiCore6",
     "title": {"default": title("<style=em>かんじ</style>に  あう  えを  えらんでね", header_voice("かんじに  あう  えを  えらんでね"))}},
    {"kind": "KanjiCore13", "comment": "A word with one kanji in red under its picture; the child taps that kanji's reading. The core sets its title.",
     "template": "Work/Common/KanjiCore13/KanjiCore13", "tables": {"tasks": "WorkKanjiMissionMaster"},
     "title": {"default": title("<style=em>あかい  かんじ</style>の  <style=em>よみかた</style>を  えらんでね", header_voice("あかい  かんじの  よみかたを  えらんでね"))}},
    {"kind": "KanjiCore4", "rows_file": "moji_kanji_theme_a.json", "comment": "A kanji and the circles of its reading; the child taps the reading's letters in order. The core sets its title.",
     "template": "Work/Common/KanjiCore4/KanjiCore4",
     "title": {"default": title("<style=em>かんじ</style>の  <style=em>よみかた</style>を  じゅんばんに  えらんでね", header_voice("かんじの  よみかたを  じゅんばんに  えらんでね"))}},
    {"kind": "KanjiWordPickCore", "rows_file": "moji_kanji_theme_b.json",
     "comment": "A word's picture over the word as written and a wrong form of it: written with a kanji easily taken for it, or with "
                "two characters swapped (wrong, and so the screen); the driver sets the title.",
     "template": "Work/Common/KanjiWordPick/KanjiWordPick{wrong}",
     "params": {"wrong": {"type": "choice", "choices": ["Exchanged", "Swapped"], "comment": "how the wrong form is made, and so the screen"}}},
]
# The title voices the kinds name, with the texts they speak.
VOICES = {
}
