"""The thinking works on a kind whose rule parameter picks the screen, as named records (shape-select-works.py,
trump-compare-works.py)."""
from dataclasses import dataclass

from work_rows import row_work


@dataclass(frozen=True)
class RuleWork:
    """A work that is a row of a kind with rules: the class the row is known by, its rule, the per-mission spec its task
    table is written from (None: the rule's own), the menu's title and description, level and title voice (None:
    numbered by the library). Its row's id is the work's."""
    work_id: str
    name: str
    rule: str
    tasks: object
    title: str
    description: str
    level: int
    voice: int | None = None

    def row(self, kind, row_title, **tables):
        """Its row of kind, which names the rule where the kind has parameters: its task table work_<id> and tables beside it."""
        row = {"id": self.work_id, "name": self.name, "kind": kind["kind"]}
        if "params" in kind:
            row["params"] = {"rule": self.rule}
        return {**row, "tables": {"tasks": f"Master/work_{self.work_id}", **tables}, "title": row_title}

    def work(self):
        return row_work(self.work_id, self.title, self.description, self.level, self.voice, pattern_id=self.work_id)
