"""The kinds of the kanji theme works of the second share that prepare a core's input in their own way
(read by kanji_kinds.py): one kind a way, the core nested whole in its template. The cores set their
titles where the kinds give none. All but the picture kind have their rows in the second theme share alone."""

THEME_B = "moji_kanji_theme_b.json"
TASKS = {"tasks": "WorkKanjiMissionMaster, the theme task rows"}
KINDS = [
    {"kind": "KanjiThemePicture", "comment": "The picture of a kanji of the task row that is a word, among its wrong words' pictures (kanji core 6).",
     "template": "Work/KanjiThemePicture", "tables": TASKS},
    {"kind": "KanjiThemeGapChoice", "rows_file": THEME_B, "comment": "A kanji and, apart from it, a word of the task row on kanji core 10; every word holds every kanji.",
     "template": "Work/KanjiThemeGapChoice", "tables": TASKS},
    {"kind": "KanjiThemeSwapPick", "rows_file": THEME_B, "comment": "A word of the task row against it with the characters at the row's first two places exchanged "
                                              "(kanji core 9); the row's title.",
     "template": "Work/KanjiThemeSwapPick", "tables": TASKS},
    {"kind": "KanjiThemeExchangedPick", "rows_file": THEME_B, "comment": "A kanji of the task row not drawn before, its word against the word with the kanji exchanged "
                                                   "(kanji core 1); the row's title.",
     "template": "Work/KanjiThemeExchangedPick", "tables": TASKS,
     "params": {"exchange": {"type": "choice", "choices": ["incorrect_kanjis", "kanjis"],
                             "comment": "where the other kanji comes from: the row's wrong kanji, or its other kanji"}}},
    {"kind": "KanjiThemeOddKanji", "rows_file": THEME_B, "comment": "A grid of one kanji with odd cells of another (kanji core 11).",
     "template": "Work/KanjiThemeOddKanji", "tables": TASKS,
     "params": {"from": {"type": "choice", "choices": ["two_kanjis", "columns"],
                         "comment": "two of the row's kanji, one odd cell; or the grid's kanji from IncorrectKanjis, the odd one from Kanjis, "
                                    "the count from HideIndexes"}}},
    {"kind": "KanjiHideSample", "rows_file": THEME_B, "comment": "A sample kanji and the one kanji hidden in it among wrong ones (kanji core 12); the row's title.",
     "template": "Work/KanjiThemeSample",
     "tables": {"patterns": "WorkKanjiHide1PatternMaster, the problems, each keyed by its task id"}},
    {"kind": "KanjiAddSample", "rows_file": THEME_B, "comment": "A sample kanji and the kanji that combine into it among wrong ones (kanji core 12); the row's title.",
     "template": "Work/KanjiThemeSample",
     "tables": {"tasks": "WorkKanjiMissionMaster, the samples (Kanjis), their parts (KanjiWords) and wrong kanji texts"}},
    {"kind": "KanjiThemeWriteKanjiFirst", "rows_file": THEME_B, "comment": "A kanji of the task row not drawn before, then a word holding it; its hidden kanji written "
                                                     "by hand (kanji core 22).",
     "template": "Work/KanjiThemeWrite", "tables": TASKS},
    {"kind": "KanjiMultiWrite", "rows_file": THEME_B, "comment": "A kanji of a word of several kanji, written by hand (kanji core 22), the word's kanji as samples.",
     "template": "Work/KanjiThemeWrite",
     "tables": {"tasks": "WorkTaskPatternMaster, the patterns a task draws", "patterns": "WorkKanjiMulti1PatternMaster, the words and their kanji"}},
    {"kind": "KanjiThemeTwoWords", "rows_file": THEME_B, "comment": "The task row's first two kanji, each with a word of the row holding it drawn without repeats, "
                                              "one swapped into the other's word (kanji core 26).",
     "template": "Work/KanjiThemeTwoWords", "tables": TASKS},
    {"kind": "KanjiReadReview1", "rows_file": THEME_B, "comment": "One kanji read in each of two to four words of a pattern not drawn before, on the screen for that "
                                            "many words (joined to readings or dragged under pictures); the screen sets the title.",
     "template": "Work/KanjiReadReview1",
     "tables": {"tasks": "WorkTaskPatternMaster, the patterns a task draws",
                "patterns": "WorkKanjiReadReview1PatternMaster, a kanji and the words that read it"}},
]
VOICES = {}
