#!/usr/bin/env python3
"""Writes the number review works (folder number_review): their template
(Resources/Work/Common/NumberReview/), work rows (Resources/Work/Rows/number_review.json), catalogue, mission,
folder and title-voice rows. Each review lists the works whose screens it replays; run it after the
scripts of those works, then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/review-works.py
"""
import pathlib
import sys
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "number_review"
TEMPLATE = "Work/Common/NumberReview/NumberReview1"

@dataclass(frozen=True, kw_only=True)
class Review(counting.RowWork):
    name: str | None = "NumberReview1Controller"
    works: list  # the work ids whose screens it replays


REVIEWS = [
    Review("number_1", "NumberReview1", "かずの\nおさらい 1", "かずを  かぞえて  えらぶ  もんだいを  まぜて  おさらいしよう",
           works=["number_select_number_1", "number_select_count_1", "number_connect_count_1", "number_same_count_1"]),
    Review("number_2", "NumberReview1", "かずの\nおさらい 2", "おおきい  かずや  おおい  ほうを  えらぶ  もんだいを  まぜて  おさらいしよう",
           works=["number_select_number_object_1", "number_select_large_number_1", "number_select_order_small_1", "number_select_many_count_1",
                  "number_select_order_few_1"]),
    Review("number_3", "NumberReview1", "かずの\nおさらい 3", "かずを  かぞえて  えらぶ  もんだいを  まぜて  もういちど  おさらいしよう", 3,
           works=["number_select_number_2", "number_select_count_2", "number_connect_count_2", "number_same_count_2"]),
    Review("number_4", "NumberReview1", "かずの\nおさらい 4", "おおきい  かずや  おおい  ほうを  えらぶ  もんだいを  まぜて  もういちど  おさらいしよう", 3,
           works=["number_select_number_object_2", "number_select_large_number_2", "number_select_order_small_2", "number_select_many_count_2",
                  "number_select_order_few_2"]),
]

KIND = {
    "kind": "NumberReview1",
    "comment": "Replays, task by task, a screen of the listed works not shown yet this work scene, with the review's task id; "
               "the screen sets its own title.",
    "template": TEMPLATE,
    "params": {"works": {"type": "strings", "comment": "the work ids whose mission patterns a task draws from"}},
}


def main():
    counting.ensure_category()
    counting.write_template(ROOT / "Resources" / f"{TEMPLATE}.template.json",
                            "// The task of the number review works: the replayed screen is loaded under it. "
                            "Written by scripts/counting-works/review-works.py.\n",
                            {"name": "NumberReview1", "components": [{"type": "NumberReview1Controller"}]})
    rows = [r.row(params={"works": r.works}) for r in REVIEWS]
    write_kind_rows("number_review.json", "The number review works as rows of one kind. Written by scripts/counting-works/review-works.py.",
                    [KIND], rows)
    write_work_rows([r.menu() for r in REVIEWS], counting.CATEGORY, FOLDER,
                    counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
