"""The connect core's kind (read by kanji_kinds.py): kanji words joined by lines to their readings or to
their pictures, one screen each (the template by partner). The core sets its title, the case its partner."""
from work_rows import header_voice, title

KINDS = [
    {"kind": "KanjiConnectCore", "comment": "Kanji words joined by lines to their readings or to their pictures; the core sets its title.",
     "template": "Work/Common/KanjiConnect/KanjiConnect{partner}",
     "params": {"partner": {"type": "choice", "choices": ["Reading", "Picture"], "comment": "what the words are joined to, and so the screen"}},
     "title": {"cases": ["Reading", "Picture"],
               "default": {"Reading": title("<style=em>かんじ</style>と  <style=em>よみかた</style>を  せんで  つなげてね", header_voice("かんじと  よみかたを  せんで  つなげてね")),
                           "Picture": title("ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね",
                                            header_voice("ただしい  くみあわせに  なるように  てんと  てんを  せんで  つなげてね", "work_header"))}}},
]
# The title voices the kind names, with the texts they speak (scripts/add-content-rows.py voice).
VOICES = {}
