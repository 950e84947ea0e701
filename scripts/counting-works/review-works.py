#!/usr/bin/env python3
"""Writes the number review works (folder number_review): their template
(Resources/Work/Common/NumberReview/), work rows (Resources/Work/Rows/number_review.json), catalogue, mission,
folder and title-voice rows. Each review lists the works whose screens it replays; run it after the
scripts of those works, then `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/counting-works/review-works.py
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
import counting  # noqa: E402

sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "number_review"
TEMPLATE = "Work/Common/NumberReview/NumberReview1"

# work id, menu title, description, level, the works it replays
REVIEWS = [
    ("number_1", "かずの\nおさらい 1", "かずを  かぞえて  えらぶ  もんだいを  まぜて  おさらいしよう", 2,
     ["number_select_number_1", "number_select_count_1", "number_connect_count_1", "number_same_count_1"]),
    ("number_2", "かずの\nおさらい 2", "おおきい  かずや  おおい  ほうを  えらぶ  もんだいを  まぜて  おさらいしよう", 2,
     ["number_select_number_object_1", "number_select_large_number_1", "number_select_order_small_1", "number_select_many_count_1",
      "number_select_order_few_1"]),
    ("number_3", "かずの\nおさらい 3", "かずを  かぞえて  えらぶ  もんだいを  まぜて  もういちど  おさらいしよう", 3,
     ["number_select_number_2", "number_select_count_2", "number_connect_count_2", "number_same_count_2"]),
    ("number_4", "かずの\nおさらい 4", "おおきい  かずや  おおい  ほうを  えらぶ  もんだいを  まぜて  もういちど  おさらいしよう", 3,
     ["number_select_number_object_2", "number_select_large_number_2", "number_select_order_small_2", "number_select_many_count_2",
      "number_select_order_few_2"]),
]
assert [r[0] for r in REVIEWS] == next(ids for folder, _, ids in counting.FOLDERS if folder == FOLDER), "works out of the folder's order"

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
    rows = [{"id": work_id, "name": "NumberReview1Controller", "kind": "NumberReview1", "params": {"works": works}}
            for work_id, _, _, _, works in REVIEWS]
    write_kind_rows("number_review.json", "The number review works as rows of one kind. Written by scripts/counting-works/review-works.py.",
                    [KIND], rows)
    write_work_rows([counting.work(w[0], None, w[1], w[2], w[3]) for w in REVIEWS], counting.CATEGORY, FOLDER,
                    counting.FOLDER_TITLES[FOLDER])


if __name__ == "__main__":
    main()
