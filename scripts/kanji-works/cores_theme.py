"""The kinds of the kanji theme works that prepare a core's input from a theme task row in a way of their
own: the rows (one per work) are the theme modules' (themes_*.py). Read by kanji_kinds.py."""

TASKS = {"tasks": "WorkKanjiMissionMaster, the theme task rows"}
KINDS = [
    {"kind": "KanjiTraceInWord",
     "comment": "A random kanji and a random word of the task row, the kanji traced in the word on kanji core 2; "
                "the row gives the title. Every word of a row holds every kanji of it.",
     "template": "Work/KanjiTraceInWord", "tables": TASKS},
    {"kind": "KanjiThemeWords",
     "comment": "Words of the task row joined by lines on the kanji connect core, to their readings or to their pictures "
                "(partner); the core sets its title. from: every kanji of the row as a word, two kanji at different places of it, "
                "or every word of the row.",
     "template": "Work/KanjiThemeWords", "tables": TASKS,
     "params": {"partner": {"type": "choice", "choices": ["Reading", "Picture"]},
                "from": {"type": "choice", "choices": ["all_kanjis", "two_kanjis", "all_words"]}}},
    {"kind": "KanjiThemeSpell", "rows_file": "moji_kanji_theme_a.json",
     "comment": "A random kanji of the task row, its reading spelt on kanji core 4 among the letters of a wrong kanji's word "
                "(any wrong kanji of the row, or any but the kanji asked); both kanji are words. The core sets its title.",
     "template": "Work/KanjiThemeSpell", "tables": TASKS,
     "params": {"wrong": {"type": "choice", "choices": ["any", "other_than_kanji"]}}},
    {"kind": "KanjiDrawSquare", "rows_file": "moji_kanji_theme_a.json",
     "comment": "A random kanji of the task row on the draw-square core: the squares of its grid (work_kanji_draw_square_1_pattern) "
                "show it, the others the row's wrong kanji; the title names the kanji ({kanji}, read with its kanji voice).",
     "template": "Work/KanjiDrawSquare", "tables": TASKS, "title": {"values": ["kanji"]}},
]
VOICES = {}
