"""The title records the number tests' templates carry: a text with its pinned header voice, "{word}" standing
for the asked value, emphasised and read by its own voices first. Shared by the number-test generators; not a
generator itself."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import spoken  # noqa: E402

HEADER = "comprehension_test_header"


def header_voice_path(number):
    return f"{HEADER}/{number:03d}_{HEADER}.ogg"


def voice_text(title):
    """What the pinned voice says: the title without the value that its own voices read."""
    return spoken(title.split("{word}」", 1)[-1] if "{word}" in title else title)


def row_title(title, number):
    """The title as a level row gives it."""
    return {"text": title, "voices": (["{word}"] if "{word}" in title else []) + [header_voice_path(number)]}


def record(title, number):
    given = row_title(title, number)
    return {"m_text": given["text"], "m_voices": given["voices"]}


def voice_rows(titles):
    """{voice-table key: words} of (title, number) pairs, for work_rows.add_voices."""
    return {header_voice_path(number)[:-len(".ogg")]: voice_text(title) for title, number in titles}


@dataclass(frozen=True)
class Title:
    """A level's title and the number of its pinned header voice."""
    text: str
    voice: int

    def row(self):
        return row_title(self.text, self.voice)
