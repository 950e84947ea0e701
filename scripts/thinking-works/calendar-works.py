#!/usr/bin/env python3
"""Writes the calendar works: the date readings, the task rows of the three works, and the works' pattern
rows, missions, catalogue rows, menu folder and voices. Run again after editing the lists below; rows of
these works are replaced, everything else in the tables is kept. Then run `master_content_build Resources`
and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/calendar-works.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, save, write_kind_rows, write_work_rows  # noqa: E402

FOLDER = "thinking_calendar"
FOLDER_TITLE = "カレンダー"
SOURCE = "written for this project by scripts/thinking-works/calendar-works.py"

READINGS = ["ついたち", "ふつか", "みっか", "よっか", "いつか", "むいか", "なのか", "ようか", "ここのか", "とおか",
            "じゅういちにち", "じゅうににち", "じゅうさんにち", "じゅうよっか", "じゅうごにち", "じゅうろくにち", "じゅうしちにち",
            "じゅうはちにち", "じゅうくにち", "はつか", "にじゅういちにち", "にじゅうににち", "にじゅうさんにち", "にじゅうよっか",
            "にじゅうごにち", "にじゅうろくにち", "にじゅうしちにち", "にじゅうはちにち", "にじゅうくにち", "さんじゅうにち", "さんじゅういちにち"]

# Per mission the dates asked (works 1 and 3) and the weekdays (work 2, SUNDAY 1 .. SATURDAY 7). The first
# missions ask the first ten dates, whose readings are the hard ones, later missions the whole month.
FIRST_TEN = list(range(1, 11))
TEENS = list(range(11, 21))
LATE = list(range(20, 32))
DAYS_BY_MISSION = [FIRST_TEN[:5], FIRST_TEN[5:], FIRST_TEN, TEENS, TEENS, LATE, LATE, FIRST_TEN + [14, 20, 24], list(range(1, 32)), list(range(1, 32))]
# Work 2's weekdays, per mission either one list for its five tasks or one list a task: a mission asks
# five weekdays once each, so one that starts on a few days goes on to the others.
WEEKEND, WEEKDAYS, EVERY_DAY = [1, 7], [2, 3, 4, 5, 6], [1, 2, 3, 4, 5, 6, 7]
WEEKDAYS_BY_MISSION = [[WEEKEND] * 2 + [WEEKDAYS] * 3, [WEEKEND] * 2 + [WEEKDAYS] * 3, [[2, 3, 4]] * 3 + [[1, 5, 6, 7]] * 2,
                       [[5, 6]] * 2 + [[1, 2, 3, 4, 7]] * 3, EVERY_DAY] * 2
# Work 3's wrong readings: the first ten dates and the ones read like them (じゅうよっか, じゅうくにち, はつか,
# にじゅうよっか).
WRONG_READINGS = sorted(set(FIRST_TEN + [14, 19, 20, 24]))

WORKS = [
    Work("calendar_1", "calendar_1_1", None, "ひづけを\nさがそう", "いわれた  ひづけを  カレンダーから  みつけよう", None, 2),
    Work("calendar_2", "calendar_2_1", None, "ようびを\nさがそう", "おなじ  ようびの  ひづけを  ぜんぶ  みつけよう", None, 3),
    Work("calendar_3", "calendar_3_1", None, "ひづけの\nよみかた", "あかい  わくの  ひづけの  よみかたを  えらぼう", None, 3),
]

VOICES = {f"calendar_day/{d:03d}_calendar_day": reading for d, reading in enumerate(READINGS, 1)}


# Each work is the kind of its own row (Resources/Work/Rows/calendar.json): its task table and the dates' readings.
DAYS_TABLE = {"days": "WorkCalendarDayMaster, how each date is read"}
KINDS = [
    {"kind": "Calendar1Controller", "comment": "Tap the date the title names, in digits and read.", "template": "Work/Calendar1",
     "tables": {"tasks": "WorkCalendar1Master, the dates asked", **DAYS_TABLE},
     "title": {"values": ["day", "reading"],
               "default": {"text": "<style=em>{day} にち</style>（{reading|em}）を  えらんでね", "voices": ["{reading}", header_voice("を  えらんでね", "work_header", take=2)]}}},
    {"kind": "Calendar2Controller", "comment": "Tap every date of the weekday the title names.", "template": "Work/Calendar2",
     "tables": {"tasks": "WorkCalendar1Master, the weekdays asked", **DAYS_TABLE},
     "title": {"values": ["weekday"],
               "default": {"text": "{weekday|em}の  ひづけを  <style=em>すべて</style>  えらんでね",
                           "voices": ["{weekday}", header_voice("の  ひづけを  すべて  えらんでね")]}}},
    {"kind": "Calendar3Controller", "comment": "Choose how the framed date is read among three readings.", "template": "Work/Calendar3",
     "tables": {"tasks": "WorkCalendar1Master, the dates framed and the wrong readings", **DAYS_TABLE},
     "title": {"values": [], "default": {"text": "<style=em>あかい  わく</style>で  かこまれた\nひづけの  <style=em>よみかた</style>を  えらんでね",
                                         "voices": [header_voice("あかい  わくで  かこまれた  ひづけの  よみかたを  えらんでね")]}}},
]
ROWS = [{"id": f"calendar_{i}_1", "name": f"Calendar{i}Controller", "kind": f"Calendar{i}Controller",
         "tables": {"tasks": f"Master/work_calendar_{i}", "days": "Master/work_calendar_day"}} for i in (1, 2, 3)]


def task_rows(per_mission, key):
    rows = []
    for m, mission in enumerate(per_mission):
        for t in range(5):
            values = mission[t] if isinstance(mission[0], list) else mission
            row = {"a": m * 5 + t + 1, "b": [], "c": [], "d": []}
            if key == "days":
                row["b"] = list(values)
            elif key == "weekdays":
                row["d"] = list(values)
            else:
                row["b"] = list(values)
                row["c"] = WRONG_READINGS
            rows.append(row)
    return rows


def main():
    save(MASTER / "work_calendar_day.json", {"source": f"{SOURCE}: how each date of a month is read",
                                             "m_all": [{"a": d, "b": r, "c": f"calendar_day/{d:03d}_calendar_day.ogg"}
                                                       for d, r in enumerate(READINGS, 1)]})
    save(MASTER / "work_calendar_1.json", {"source": f"{SOURCE}: the dates asked, the first ten first", "m_all": task_rows(DAYS_BY_MISSION, "days")})
    save(MASTER / "work_calendar_2.json", {"source": f"{SOURCE}: the weekdays asked", "m_all": task_rows(WEEKDAYS_BY_MISSION, "weekdays")})
    save(MASTER / "work_calendar_3.json", {"source": f"{SOURCE}: the dates framed and the readings offered as wrong choices",
                                           "m_all": task_rows(DAYS_BY_MISSION, "readings")})
    write_work_rows(WORKS, "かたち", FOLDER, FOLDER_TITLE, VOICES)
    write_kind_rows("calendar.json", "The calendar works, each the kind of its own row. Written by scripts/thinking-works/calendar-works.py:\n"
                    "edit the lists there and run it again.", KINDS, ROWS)


if __name__ == "__main__":
    main()
