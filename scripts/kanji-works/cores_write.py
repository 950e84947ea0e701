"""The kinds of the kanji cores on which the child writes a kanji by hand (read by kanji-cores.py)."""

KINDS = [
    {"kind": "KanjiCore21", "comment": "One kanji of the task row written beside its stroke-order model; the core sets its title.",
     "template": "Work/Common/KanjiCore21/KanjiCore21",
     "title": {"default": {"text": "みほんを  みながら  <style=em>かんじ</style>を  かいてみよう",
                           "voices": ["work_header_2/363_work_header_2.ogg"]}}},
]
# The title voices the kinds name, with the texts they speak.
VOICES = {}
