"""The kanji works that are rows of a kind, as named records: the work row and the menu work of each,
shared by the kanji work scripts (number-works.py, multi-works.py, themes_d.py)."""
from dataclasses import dataclass, field

from work_rows import KindWork


@dataclass(frozen=True)
class KanjiWork(KindWork):
    """A kanji work that is the one row of its kind. title, description: the menu's; row_title, row_voices: the
    row's own title, None for the core's. name: the class the row is known by, None for the kind's controller
    (<kind>Controller). voice None: numbered by the library."""
    tables: dict = field(default_factory=dict)
    row_title: str | None = None
    row_voices: list | None = None
    params: dict = field(default_factory=dict)
    name: str | None = None

    def row(self):
        row = {"id": self.row_id, "name": self.name or f"{self.kind}Controller", "kind": self.kind}
        if self.params:
            row["params"] = self.params
        if self.tables:
            row["tables"] = self.tables
        if self.row_title:
            row["title"] = {"text": self.row_title, "voices": self.row_voices}
        return row
