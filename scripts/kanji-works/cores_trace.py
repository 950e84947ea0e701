"""The tracing cores' kinds (read by kanji_kinds.py): a word's hidden kanji traced under its picture, and the
kanji works that only pick one kanji for the trace-with-model core, where the kanji comes from being the
kind (the task id's numeral, a random kanji of the task row, the money task row's kanji); the rows give
the title."""
TEMPLATE = "Work/Common/KanjiTraceSample/KanjiTraceSample"
KINDS = [
    {"kind": "KanjiCore2", "comment": "A word's hidden kanji traced under its picture; the driver sets the title.",
     "template": "Work/Common/KanjiCore2/KanjiCore2"},
    {"kind": "KanjiNumberTraceSample", "rows_file": "moji_kanji_number.json", "comment": "The numeral of the task id (1 to 10) traced; the title may show and read {number}.",
     "template": TEMPLATE, "title": {"values": ["number"]}},
    {"kind": "KanjiTraceSample", "comment": "A random kanji of the task row traced.",
     "template": TEMPLATE, "tables": {"tasks": "WorkKanjiMissionMaster"}},
    {"kind": "KanjiMoneyTraceSample", "rows_file": "moji_kanji_money.json", "comment": "The money task row's kanji traced.",
     "template": TEMPLATE, "tables": {"tasks": "WorkKanjiMoneyCoin1Master"}},
]
VOICES = {}
