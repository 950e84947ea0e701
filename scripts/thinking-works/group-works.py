#!/usr/bin/env python3
"""Writes the same-category works ("なかま"): the task rows of each screen, and the works' pattern rows,
missions, catalogue rows, menu folder and voices (headers, titles), and through misc-rows.py their work
rows (no pattern rows). The groups themselves and their name
voices come from scripts/picture-maker/sub_categories.py through make-catalogue.py. Run again after
editing the lists below; rows of these works are replaced, everything else in the tables is kept.
Then run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/group-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
from work_rows import Work, MASTER, ROOT, save, script_module, write_work_rows  # noqa: E402
import sub_categories  # noqa: E402

FOLDER = "thinking_groups"
FOLDER_TITLE = "なかまを\nみつけよう"
SOURCE = "written for this project by scripts/thinking-works/group-works.py"

ALL_GROUPS = [g[0] for g in sub_categories.GROUPS]
# The groups a small child knows first: animals, fruit, vegetables, vehicles.
FIRST_GROUPS = [1, 6, 7, 10]

# Work 1, per mission: (choice counts, answer counts, same group or not, groups). The first missions
# ask for the samples' group among few choices; the not-same form comes once the same form is known.
# At most five choices: one row of buttons under the samples.
WORK1 = [
    ([3], [1], True, FIRST_GROUPS),
    ([3], [1, 2], True, FIRST_GROUPS),
    ([4], [2], True, ALL_GROUPS),
    ([4], [1], False, FIRST_GROUPS),
    ([4], [2, 3], True, ALL_GROUPS),
    ([4], [1, 2], False, ALL_GROUPS),
    ([5], [2, 3], True, ALL_GROUPS),
    ([5], [2, 3], False, ALL_GROUPS),
    ([5], [1, 2, 3], True, ALL_GROUPS),
    ([5], [2, 3], False, ALL_GROUPS),
]

# Work 2, per mission: choice counts (a draw above four shows four cards), groups.
WORK2 = [
    ([2], FIRST_GROUPS),
    ([2], FIRST_GROUPS),
    ([3], FIRST_GROUPS),
    ([3], ALL_GROUPS),
    ([4], ALL_GROUPS),
    ([4], ALL_GROUPS),
    ([4, 5], ALL_GROUPS),
    ([4], ALL_GROUPS),
    ([4, 5], ALL_GROUPS),
    ([4], ALL_GROUPS),
]

# Work 3, per mission: choice counts (at most six: the layout grid of three by two), groups.
WORK3 = [
    ([3], FIRST_GROUPS),
    ([3], FIRST_GROUPS),
    ([4], FIRST_GROUPS),
    ([4], ALL_GROUPS),
    ([4, 5], ALL_GROUPS),
    ([5], ALL_GROUPS),
    ([5, 6], ALL_GROUPS),
    ([5, 6], ALL_GROUPS),
    ([6], ALL_GROUPS),
    ([6], ALL_GROUPS),
]

# (work id, pattern id, template, title, description, title voice number (None: numbered by the library), level)
WORKS = [
    Work("find_same_category_1", "find_same_category_1_1", None, "おなじ\nなかま",
     "うえの  えと  おなじ  なかまの  えを  えらぼう", None, 2),
    Work("find_same_category_2", "find_same_category_2_1", None, "なかまを\nうごかそう",
     "おなじ  なかまの  えを  ゆびで  うごかそう", None, 2),
    Work("find_same_category_3", "find_same_category_3_1", None, "なかまでは\nないもの",
     "なかまでは  ない  えを  ひとつ  みつけよう", None, 3),
]



def task_rows(per_mission):
    """per_mission: (choice counts, answer counts, same or not, groups) for each of the ten missions."""
    return [{"a": m * 5 + t + 1, "b": list(choices), "c": list(answers), "d": same, "e": list(groups)}
            for m, (choices, answers, same, groups) in enumerate(per_mission) for t in range(5)]


def drag_or_odd_rows(per_mission):
    # Works 2 and 3 read neither the answer counts nor the form.
    return task_rows([(choices, [], True, groups) for choices, groups in per_mission])


def main():
    save(MASTER / "work_wisdom_find_same_category_1.json",
         {"source": SOURCE + ": same-category work 1, few choices and the same form first", "m_all": task_rows(WORK1)})
    save(MASTER / "work_wisdom_find_same_category_2.json",
         {"source": SOURCE + ": same-category work 2, few cards and known groups first", "m_all": drag_or_odd_rows(WORK2)})
    save(MASTER / "work_wisdom_find_same_category_3.json",
         {"source": SOURCE + ": same-category work 3, few pictures and known groups first", "m_all": drag_or_odd_rows(WORK3)})
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE)
    # Their work rows: the single thinking works' rows file.
    script_module(ROOT / "scripts/thinking-works/misc-rows.py").main()


if __name__ == "__main__":
    main()
