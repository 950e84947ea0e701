"""The ten missions of a kanji work from its task rows. A core draws one kanji of a row's kanji and one word
of its words, so two rows that share a kanji and a word (or a kanji, neither having words) may show the
same: a mission keeps such rows apart. Mission m takes the five rows nearest round the list from row m
that keep apart; when no five rows of the work do (a theme of three kanji), it asks each row that keeps
apart once and then never one alike the task before it."""
from itertools import combinations

MISSIONS = 10
TASKS = 5


def may_show_alike(a, b):
    kanjis_a, words_a = a[0], a[1]
    kanjis_b, words_b = b[0], b[1]
    if not set(kanjis_a) & set(kanjis_b):
        return False
    return bool(set(words_a) & set(words_b)) or (not words_a and not words_b)


def _apart(rows, picked, alike):
    return all(not alike(rows[i], rows[j]) for i, j in combinations(picked, 2))


def _round_from(start, count):
    return [(start + k) % count for k in range(count)]


def _walked(rows, start, alike):
    """Five rows round from start: none alike the task before it, each row as few times alike a taken
    one and as near the start as can be."""
    picked = []
    for _ in range(TASKS):
        def cost(i):
            return (bool(picked) and rows[i] == rows[picked[-1]], any(rows[i] == rows[j] for j in picked),
                    bool(picked) and alike(rows[i], rows[picked[-1]]),
                    sum(alike(rows[i], rows[j]) for j in picked), i in picked, (i - start) % len(rows))
        picked.append(min(range(len(rows)), key=cost))
    return picked


def missions(task_ids, rows, alike=may_show_alike):
    """The missions as lists of task ids: rows[i] is task_ids[i]'s row, as (kanjis, words, ...) or as its
    table row ({"b": kanjis, "c": words, ...}); alike(a, b) tells two rows that may show the same."""
    if len(task_ids) != len(rows):
        raise SystemExit(f"{len(task_ids)} task ids for {len(rows)} rows")
    # A row's kanji and words are drawn from, not shown in order: a row is alike another in their sets.
    rows = [tuple(tuple(sorted(part)) for part in ((r["b"], r["c"], r["d"], r["e"]) if isinstance(r, dict) else r)) for r in rows]
    out = []
    for m in range(MISSIONS):
        start = m % len(rows)
        order = _round_from(start, len(rows))
        picked = next((list(c) for c in combinations(order, TASKS) if _apart(rows, c, alike)), None)
        out.append([task_ids[i] for i in (picked or _walked(rows, start, alike))])
    return out
