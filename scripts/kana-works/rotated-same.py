#!/usr/bin/env python3
"""Writes the turned-kana works (a name with kana drawn turned: tapped upright, or the turned kana
written) and the same-kana works (every circle of a name holds one kana: written or picked): their task
and problem rows, work rows, missions, catalogue rows, menu places and voices. Rows of these works are
replaced, everything else in the tables is kept. Then run `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/kana-works/rotated-same.py

The rows are drawn from the catalogue: a turned-kana task asks only kana that some category picture's
name of the task's length holds, and a same-kana problem is a category picture's name with one of its
kana; the works' content tests check every shipped row again.
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, KindWork, header_voice, load, save, task_ids, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_kana_rotated_same.json"
ROTATED_TASKS = "work_hiragana_incorrect_2"
SAME_TASKS = "work_hiragana_same_1"
SAME_PATTERNS = "work_hiragana_same_1_pattern"

WRONG_FOLDER = ("kana_wrong", "へんな  もじを\nみつけよう")
FILL_FOLDER = ("kana_fill", "あなを\nうめよう")

@dataclass(frozen=True)
class KanaWork(KindWork):
    """A turned-kana or same-kana work: its kind (and controller's name), menu title and description, title voice (None:
    numbered by the library), level and folder (id, title)."""
    folder: tuple = ()


WORKS = [
    KanaWork("hiragana_incorrect_3", "HiraganaIncorrect3", "くるっと\nまわそう", "まわっている  もじを  タッチして  まっすぐに  もどそう", None, 2, folder=WRONG_FOLDER),
    KanaWork("hiragana_incorrect_4", "HiraganaIncorrect4", "まわった  もじを\nかこう", "まわっている  もじを  みつけて  ただしく  かこう", None, 3, folder=WRONG_FOLDER),
    KanaWork("hiragana_same_1", "HiraganaSame1", "おなじ  もじを\nかこう", "○に  はいる  おなじ  もじを  かいて  なまえを  つくろう", None, 2, folder=FILL_FOLDER),
    KanaWork("hiragana_same_2", "HiraganaSame2", "おなじ  もじを\nえらぼう", "○に  はいる  おなじ  もじを  えらんで  なまえを  つくろう", None, 1, folder=FILL_FOLDER),
]


def header(words, take=1):
    return header_voice(words, take=take)


# The sort puzzles' titles say these words too, in a lower numbered voice; these titles keep their own.
NAME_END = header("の  なまえを  つくってね", take=2)


def by_script(hiragana, katakana, voices_hiragana, voices_katakana):
    return {"hiragana": {"text": hiragana, "voices": voices_hiragana}, "katakana": {"text": katakana, "voices": voices_katakana}}


SAME_TITLE = by_script("○ の  なかに  <style=em>おなじ  ひらがな</style>を  いれて\n{category}の  なまえを  つくってね",
                       "○ の  なかに  <style=em>おなじ  カタカナ</style>を  いれて\n{category}の  なまえを  つくってね",
                       [header("まるの  なかに  おなじ  ひらがなを  いれて"), "{category}", NAME_END], [header("まるの  なかに  おなじ  カタカナを  いれて"), "{category}", NAME_END])
TITLES = {
    "hiragana_incorrect_3": by_script("<style=em>まちがっている  ひらがな</style>を  えらんで\nただしい  なまえを  つくってね",
                                      "<style=em>まちがっている  カタカナ</style>を  えらんで\nただしい  なまえを  つくってね", [header("まちがっている  ひらがなを  えらんで  ただしい  なまえを  つくってね")], [header("まちがっている  カタカナを  えらんで  ただしい  なまえを  つくってね")]),
    "hiragana_incorrect_4": by_script("<style=em>まちがっている  ひらがな</style>を  みつけて\n<style=em>ただしい  ひらがな</style>を  かいてね",
                                      "<style=em>まちがっている  カタカナ</style>を  みつけて\n<style=em>ただしい  カタカナ</style>を  かいてね",
                                      [header("まちがっている  ひらがなを  みつけて  ただしい  ひらがなを  かいてね")], [header("まちがっている  カタカナを  みつけて  ただしい  カタカナを  かいてね")]),
    "hiragana_same_1": SAME_TITLE,
    "hiragana_same_2": SAME_TITLE,
}

# Kana a task may ask: the plain kana (a small kana is written like its big twin, and を names no picture).
HIRAGANA = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん"
SMALL = set("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ")


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def pictures():
    """The first picture of every group that belongs to a category, as the works draw them."""
    first = {}
    for row in load(MASTER / "common_sprite.json")["m_all"]:
        first.setdefault(row["b"], row)
    return [r for r in first.values() if r["h"] != -1]


def name(row, is_katakana):
    return row["g"] if is_katakana else row["c"]


def table(rows, what):
    return {"source": f"written for this project: {what}", "m_all": rows}


# The turned-kana missions 1 to 10: (katakana, name length, turned kana, quarter turns a turned kana may get).
# Mission 1 turns one kana three quarters, so a single tap sets it upright; later ones turn more kana further.
ROTATED_MISSIONS = [
    (False, 3, 1, [3]), (False, 3, 1, [2, 3]), (False, 4, 2, [3]), (False, 4, 2, [2, 3]), (False, 5, 2, [1, 2, 3]),
    (True, 3, 1, [3]), (True, 3, 1, [2, 3]), (True, 4, 2, [3]), (True, 4, 2, [2, 3]), (True, 5, 2, [1, 2, 3]),
]


def rotated_rows():
    pics = pictures()
    rows = []
    for mission, (is_katakana, length, count, angles) in enumerate(ROTATED_MISSIONS, start=1):
        alphabet = katakana(HIRAGANA) if is_katakana else HIRAGANA
        # Only kana a name of exactly this length holds, so the search never falls back to a shorter name.
        names = [name(p, is_katakana) for p in pics if len(name(p, is_katakana)) == length]
        asked = [k for k in alphabet if sum(k in n for n in names) >= 2]
        for task_id in task_ids(mission):
            rows.append({"a": task_id, "b": asked, "c": length, "d": count, "e": angles})
    return table(rows, "the turned-kana tasks: the kana a task asks (each held by at least two names of its length), "
                       "the name length, how many kana are turned and the quarter turns they get")


def by_category_in_turn(rows):
    """The pictures taken one category after another, so a mission's problems are not all animals."""
    groups = {}
    for r in rows:
        groups.setdefault(r["h"], []).append(r)
    out = []
    while any(groups.values()):
        for category in sorted(groups):
            if groups[category]:
                out.append(groups[category].pop(0))
    return out


def same_candidates(is_katakana):
    """(kana, name) pairs: every kana of a category picture's name but small kana and "ー", most-repeated first."""
    out = []
    for p in by_category_in_turn(pictures()):
        n = name(p, is_katakana)
        kana = [c for c in dict.fromkeys(n) if c not in SMALL and c != "ー"]
        for k in sorted(kana, key=lambda c: -n.count(c)):
            out.append((k, n, n.count(k)))
    return out


# The same-kana missions 1 to 10: (katakana, how many times the kana stands in the name, name lengths).
# A mission's problems all differ in name, so no picture comes twice in a mission.
SAME_MISSIONS = [
    (False, 2, (2, 3, 4)), (False, 2, (4, 5, 6)), (False, 1, (2,)), (False, 1, (3,)), (False, 1, (3,)),
    (False, 1, (4,)), (False, 1, (5, 6)), (True, 2, (2, 3, 4, 5, 6)), (True, 1, (3,)), (True, 1, (4,)),
]
PER_MISSION = 8


def same_tables():
    patterns, tasks = [], []
    used, shown = set(), set()
    for mission, (is_katakana, times, lengths) in enumerate(SAME_MISSIONS, start=1):
        chosen = []
        # Names not shown in an earlier mission first; then any, so a short list still fills.
        for fresh in (True, False):
            for kana, n, count in same_candidates(is_katakana):
                if len(chosen) == PER_MISSION:
                    break
                repeated = count >= 2
                if (times >= 2) != repeated or len(n) not in lengths or (kana, n) in used or any(c[1] == n for c in chosen):
                    continue
                if fresh and n in shown:
                    continue
                # Spread the circle over the name: a single kana is asked at each place in turn.
                if times == 1 and n.index(kana) != len(chosen) % len(n):
                    continue
                chosen.append((kana, n))
        shown.update(n for _, n in chosen)
        if len(chosen) < 5:
            raise SystemExit(f"same-kana mission {mission}: only {len(chosen)} problems")
        ids = []
        for kana, n in chosen:
            used.add((kana, n))
            patterns.append({"a": len(patterns) + 1, "b": kana, "c": n})
            ids.append(len(patterns))
        for task_id in task_ids(mission):
            tasks.append({"a": task_id, "b": ids})
    return (table(patterns, "the same-kana problems: a category picture's name and one of its kana, in the name's script"),
            table(tasks, "the same-kana tasks: each mission's problems on all of its tasks, none twice in a mission"))


KINDS = [
    {"kind": "HiraganaIncorrect3", "comment": "The turned kana of a name tapped upright, a quarter turn a tap.",
     "template": "Work/HiraganaIncorrect3", "tables": {"tasks": "the task rows"}, "title": {"cases": ["hiragana", "katakana"]}},
    {"kind": "HiraganaIncorrect4", "comment": "The one turned kana of a name written upright on the canvas.",
     "template": "Work/HiraganaIncorrect4", "tables": {"tasks": "the task rows"}, "title": {"cases": ["hiragana", "katakana"]}},
    {"kind": "HiraganaSame1", "comment": "The kana of every circle of a name written by hand ({category}: the picture's category).",
     "template": "Work/HiraganaSame1", "tables": {"tasks": "the task rows", "patterns": "the problems"},
     "title": {"cases": ["hiragana", "katakana"], "values": ["category"]}},
    {"kind": "HiraganaSame2", "comment": "The kana of every circle of a name picked among five kana ({category}: the picture's category).",
     "template": "Work/HiraganaSame2", "tables": {"tasks": "the task rows", "patterns": "the problems"},
     "title": {"cases": ["hiragana", "katakana"], "values": ["category"]}},
]


def work_rows():
    rows = []
    for w in WORKS:
        work_id, kind = w.work_id, w.kind
        tables = {"tasks": f"Master/{ROTATED_TASKS}"} if "incorrect" in work_id else {"tasks": f"Master/{SAME_TASKS}", "patterns": f"Master/{SAME_PATTERNS}"}
        rows.append({"id": f"{work_id}_1", "name": f"{kind}Controller", "kind": kind, "tables": tables, "title": TITLES[work_id]})
    return rows


def main():
    save(MASTER / f"{ROTATED_TASKS}.json", rotated_rows())
    patterns, tasks = same_tables()
    save(MASTER / f"{SAME_PATTERNS}.json", patterns)
    save(MASTER / f"{SAME_TASKS}.json", tasks)
    write_kind_rows(ROWS_FILE, "The turned-kana and same-kana works, written by scripts/kana-works/rotated-same.py: each work is the\n"
                    "kind of its own controller.", KINDS, work_rows())
    for folder in dict.fromkeys(w.folder for w in WORKS):
        works = [w.work() for w in WORKS if w.folder == folder]
        write_work_rows(works, "ひらがな", folder[0], folder[1], shared_folder=True)


if __name__ == "__main__":
    main()
