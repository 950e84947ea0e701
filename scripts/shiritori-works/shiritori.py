#!/usr/bin/env python3
"""Writes the word chain and word finding works: the picture word chain to order, the word chain to fill
in, the movement or describing word to find in a character grid and the movement word to sort from its
hiragana cards. Their kinds and rows go to Resources/Work/Rows/moji_shiritori_works.json, their tables
(the chains are searched here among the catalogue's pictures and checked before they are written),
missions, catalogue rows, the two menu folders and the title voices. The verbs are read from
work_verb_pattern, never written here. Run again after editing the lists below; rows of these works are
replaced, everything else in the tables is kept. Then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py`.

    scripts/shiritori-works/shiritori.py
"""
import itertools
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, add_voices, load, save, voice, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_shiritori_works.json"
CHAIN_FOLDER, CHAIN_FOLDER_TITLE = "shiritori_1", "しりとりで\nあそぼう"
FIND_FOLDER, FIND_FOLDER_TITLE = "verb_find_1", "ことばを\nみつけよう"
# Pictures the letter works leave out (WorkMojiExcludeCommonSpriteIds).
EXCLUDED_PICTURES = {"128", "130", "132", "133", "141"}
# A name ending in one of these starts no chain: ん ends the game, and a long-vowel mark or a small kana
# never begins a word.
NO_CHAIN_END = set("んンーぁぃぅぇぉゃゅょっゎァィゥェォャュョッヮ")
TASKS_PER_MISSION, MISSIONS = 5, 10


# ---- Pictures of the catalogue --------------------------------------------------------------------

def catalogue():
    """name -> (hiragana name, katakana name) of the first picture of each group, as DistinctAll and
    FindByName see them, for the names only one picture group carries."""
    rows = load(MASTER / "common_sprite.json")["m_all"]
    seen_groups, first = set(), {}
    for r in rows:
        if r["b"] in seen_groups:
            continue
        seen_groups.add(r["b"])
        if r["a"] in EXCLUDED_PICTURES or r["c"] in first:
            continue
        first[r["c"]] = r["g"]
    return first


def links(left, right):
    return left[-1] == right[0]


def chain_fault(names):
    if len(set(names)) != len(names):
        return "a name twice"
    for left, right in zip(names, names[1:]):
        if not links(left, right):
            return f"{right} does not follow {left}"
    if any(n[-1] in NO_CHAIN_END or n[0] in NO_CHAIN_END for n in names):
        return "a name that ends the chain"
    return None


def only_order(names):
    """The stored order is the only order of the names that chains, so the row never starts solved."""
    return sum(1 for p in itertools.permutations(names) if chain_fault(list(p)) is None) == 1


def usable(pictures, katakana):
    """The names a chain may hold: their ends join, and the katakana name joins as the hiragana does."""
    out = []
    for name, kata in pictures.items():
        if not (2 <= len(name) <= 5) or name[-1] in NO_CHAIN_END or name[0] in NO_CHAIN_END:
            continue
        if katakana and (len(kata) != len(name) or kata[-1] in NO_CHAIN_END):
            continue
        out.append(name)
    return sorted(out)


def search_chains(pictures, length, katakana, rng, count, avoid=(), one_order=True):
    """count chains of length names, none sharing a name with another or with avoid; with one_order
    each has no order but its own."""
    names = usable(pictures, katakana)
    by_first = {}
    for n in names:
        by_first.setdefault(n[0], []).append(n)
    used, chains = set(avoid), []
    starts = names[:]
    rng.shuffle(starts)
    for start in starts:
        if len(chains) == count:
            break
        if start in used:
            continue

        def extend(chain):
            if len(chain) == length:
                return chain
            nexts = [n for n in by_first.get(chain[-1][-1], []) if n not in chain and n not in used]
            rng.shuffle(nexts)
            for n in nexts:
                found = extend(chain + [n])
                if found:
                    return found
            return None
        chain = extend([start])
        if not chain or (one_order and not only_order(chain)):
            continue
        kata = [pictures[n] for n in chain]
        if chain_fault(chain) or (katakana and chain_fault(kata)):
            continue
        chains.append(chain)
        used.update(chain)
    if len(chains) < count:
        raise SystemExit(f"only {len(chains)} chains of {length} names, {count} asked")
    return chains


def tasks_of(missions):
    """One row per task of each mission: the task id and the ids its mission (or, given a list a task, the task) draws from."""
    def of_task(ids, t):
        return ids[t] if ids and isinstance(ids[0], list) else ids
    return [{"a": m * TASKS_PER_MISSION + t + 1, "b": of_task(ids, t)} for m, ids in enumerate(missions) for t in range(TASKS_PER_MISSION)]


# ---- The picture word chain to order --------------------------------------------------------------

ORDER_TITLE = {"text": "えを  ゆびで  うごかして\n<style=em>しりとり</style>の  <style=em>じゅんばん</style>に  ならべてね",
               "voices": [voice(header_voice("えを  ゆびで  うごかして  しりとりの  じゅんばんに  ならべてね", "work_header_2", ""))]}


def order_tables(pictures, rng):
    """Missions 1 to 4 chains of three, 5 to 8 of four, 9 and 10 of three and four in katakana."""
    groups = [(3, False, 14), (4, False, 12), (3, True, 7), (4, True, 5)]
    rows, ids = [], {}
    for length, katakana, count in groups:
        for chain in search_chains(pictures, length, katakana, random.Random(rng.random()), count):
            rows.append({"a": len(rows) + 1, "b": chain[0], "c": chain[1], "d": chain[2], "e": chain[3] if length == 4 else "", "f": katakana})
            ids.setdefault((length, katakana), []).append(len(rows))
    missions = [ids[(3, False)]] * 4 + [ids[(4, False)]] * 4 + [ids[(3, True)] + ids[(4, True)]] * 2
    patterns = {"source": "written for this project by scripts/shiritori-works/shiritori.py: word chains of catalogue pictures, "
                          "each with no order but its own", "m_all": rows}
    tasks = {"source": "written for this project by scripts/shiritori-works/shiritori.py: the chains each task draws from",
             "m_all": tasks_of(missions)}
    return patterns, tasks


# ---- The word chain to fill in --------------------------------------------------------------------

FILL_TITLE = {"text": "<style=em>しりとり</style>の  じゅんばんに  なるように  <style=em>ならべてね</style>",
              "voices": [voice(header_voice("しりとりの  じゅんばんに  なるように  ならべてね", "work_header", ""))]}


def wrong_names(chain, empty, pictures, katakana, rng):
    """Two names that plainly do not fit the hidden place: they neither take the end of the name
    before it nor give the start of the name after it (read as the cards show them)."""
    shown = (lambda n: pictures[n]) if katakana else (lambda n: n)
    before = shown(chain[empty - 1]) if empty > 0 else None
    after = shown(chain[empty + 1]) if empty < 2 else None
    out = [n for n in usable(pictures, katakana) if n not in chain
           and (before is None or not links(before, shown(n))) and (after is None or not links(shown(n), after))]
    return rng.sample(out, 2)


def fill_tasks(pictures, rng):
    """Fifty tasks, one a row: missions 1 to 8 in hiragana, 9 and 10 in katakana; the hidden place
    runs through the three places in each mission."""
    chains, seen = [], set()
    for mission in range(MISSIONS):
        # A mission never shows a picture twice; missions may share pictures, never a whole chain.
        while True:
            found = search_chains(pictures, 3, mission >= 8, random.Random(rng.random()), TASKS_PER_MISSION, one_order=False)
            if not seen & {tuple(c) for c in found}:
                break
        seen |= {tuple(c) for c in found}
        chains += found
    rows = []
    for task, chain in enumerate(chains):
        katakana = task >= 40
        empty = [0, 1, 2, 1, 0][task % 5] if task // 5 % 2 == 0 else [2, 0, 1, 2, 1][task % 5]
        wrong = wrong_names(chain, empty, pictures, katakana, rng)
        rows.append({"a": task + 1, "b": katakana, "c": chain[0], "d": chain[1], "e": chain[2], "f": empty + 1, "g": wrong[0], "h": wrong[1]})
    return {"source": "written for this project by scripts/shiritori-works/shiritori.py: one word chain of catalogue pictures per "
                      "task, its hidden place and two cards that plainly do not fit there", "m_all": rows}


# ---- The word to find in a character grid ---------------------------------------------------------

FIND_TITLES = {
    "VERB": {"text": "えに  あう  <style=em>うごきの  ことば</style>を  みつけて\n<style=em>じゅんばん</style>に  えらんでね",
             "voices": [voice(header_voice("えに  あう  うごきの  ことばを  みつけて  じゅんばんに  えらんでね", "work_header_2", ""))]},
    "ADJECTIVE": {"text": "「い」で  おわる  <style=em>ようすの  ことば</style>を  みつけて\n<style=em>じゅんばん</style>に  えらんでね",
                  "voices": [voice(header_voice("「い」で  おわる  ようすの  ことばを  みつけて  じゅんばんに  えらんでね", "work_header_2", ""))]},
}
# The describing words: (picture folder, picture file, word, particle, word ending in い), from the
# pictures of the describing-word sentences.
ADJECTIVES = [
    ("sentence_adjective_1", "001", "りんご", "は", "あかい"), ("sentence_adjective_1", "002", "くも", "は", "しろい"),
    ("sentence_adjective_1", "003", "うみ", "は", "あおい"), ("sentence_adjective_1", "004", "ぼうし", "は", "くろい"),
    ("sentence_adjective_1", "005", "バナナ", "は", "きいろい"),
    ("sentence_adjective_2", "001", "ぞう", "は", "おおきい"), ("sentence_adjective_2", "001_b", "ねずみ", "は", "ちいさい"),
    ("sentence_adjective_2", "002", "おちゃ", "は", "あつい"), ("sentence_adjective_2", "002_b", "こおり", "は", "つめたい"),
    ("sentence_adjective_2", "003", "うさぎ", "は", "はやい"), ("sentence_adjective_2", "003_b", "かめ", "は", "おそい"),
    ("sentence_adjective_2", "004", "ビル", "は", "たかい"), ("sentence_adjective_2", "004_b", "いえ", "は", "ひくい"),
    ("sentence_adjective_2", "005", "いし", "は", "おもい"), ("sentence_adjective_2", "005_b", "はね", "は", "かるい"),
    ("sentence_adjective_2", "006", "ひる", "は", "あかるい"), ("sentence_adjective_2", "006_b", "よる", "は", "くらい"),
    ("sentence_adjective_2", "007", "ケーキ", "は", "あまい"), ("sentence_adjective_2", "007_b", "カレー", "は", "からい"),
    ("sentence_adjective_2", "008", "ボール", "は", "まるい"), ("sentence_adjective_2", "008_b", "はこ", "は", "しかくい"),
    ("sentence_adjective_2", "009_b", "ふゆ", "は", "さむい"), ("sentence_adjective_2", "011", "レモン", "は", "すっぱい"),
    ("sentence_adjective_2", "012", "おとうと", "は", "うれしい"), ("sentence_adjective_2", "012_b", "いもうと", "は", "かなしい"),
]
# The 71 hiragana of the filler pool: the 46 basic ones, then the voiced and semi-voiced ones.
POOL = list("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
            "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ")
FIND_SCALES = [1.0, 1.0, 0.9, 0.75]


def find_tables():
    verbs = load(MASTER / "work_verb_pattern.json")["m_all"]
    rows = []
    for v in verbs:
        directory, file = v["a2"][len("Sprites/"):-len(".png")].rsplit("/", 1)
        rows.append({"a": len(rows) + 1, "b": directory, "c": file, "d": v["b"][:-1], "e": v["b"][-1], "f": v["c"], "g": "VERB", "h": v["i"]})
    voices = {}
    for directory, file, word, particle, adjective in ADJECTIVES:
        number = len(rows) + 1
        path = f"sentence_verb_find_1/{number:03d}_sentence_verb_find_1"
        voices[path] = adjective
        rows.append({"a": number, "b": directory, "c": file, "d": word, "e": particle, "f": adjective, "g": "ADJECTIVE", "h": voice(path)})
    longest = max(len(r["f"]) for r in rows)
    used = {c for r in rows for c in r["f"]}
    fillers = [c for c in POOL if c not in used]
    if len(fillers) < longest * longest:
        raise SystemExit(f"{len(fillers)} filler characters, a grid of {longest} by {longest} needs {longest * longest}")
    if longest > len(FIND_SCALES):
        raise SystemExit(f"a word of {longest} characters has no grid scale")
    verb_ids = [r["a"] for r in rows if r["g"] == "VERB"]
    adjective_ids = [r["a"] for r in rows if r["g"] == "ADJECTIVE"]
    short_verbs = [r["a"] for r in rows if r["g"] == "VERB" and len(r["f"]) <= 3]
    missions = [short_verbs] * 2 + [verb_ids] * 3 + [adjective_ids] * 3 + [verb_ids + adjective_ids] * 2
    patterns = {"source": "written for this project by scripts/shiritori-works/shiritori.py: the movement words of work_verb_pattern and "
                          "describing words ending in い with the pictures of the describing-word sentences", "m_all": rows}
    tasks = {"source": "written for this project by scripts/shiritori-works/shiritori.py: the words each task draws from", "m_all": tasks_of(missions)}
    return patterns, tasks, voices


# ---- The movement word to sort ---------------------------------------------------------------------

SORT_TITLE = {"text": "ひらがなを  ゆびで  うごかして\nえに  あう  <style=em>うごきの  ことば</style>を  つくってね",
              "voices": [voice(header_voice("ひらがなを  ゆびで  うごかして  えに  あう  うごきの  ことばを  つくってね", "work_header_2", ""))]}


def sort_tasks():
    verbs = load(MASTER / "work_verb_pattern.json")["m_all"]
    ids = [v["a"] for v in verbs if len(set(v["c"])) >= 2]
    short = [v["a"] for v in verbs if len(set(v["c"])) >= 2 and len(v["c"]) <= 2]
    three = [v["a"] for v in verbs if len(set(v["c"])) >= 2 and len(v["c"]) <= 3]
    # Two cards have one scramble, the swap: a mission of two-letter verbs ends on three-letter ones.
    only_three = [v["a"] for v in verbs if len(set(v["c"])) >= 2 and len(v["c"]) == 3]
    pool = [short] * 3 + [only_three] * 2 if len(short) >= 5 else three
    missions = [pool] * 3 + [ids] * 7
    return {"source": "written for this project by scripts/shiritori-works/shiritori.py: the verbs (work_verb_pattern) each task draws from",
            "m_all": tasks_of(missions)}


# ---- The works ------------------------------------------------------------------------------------

CHAIN_WORKS = [
    Work("sentence_shiritori_1", "sentence_shiritori_1_1", None, "しりとりの\nじゅんばん", "えの  カードを  うごかして  しりとりの  じゅんばんに  ならべよう", None, 2),
    Work("shiritori", "shiritori_1", None, "しりとりを\nつなごう", "かくれた  えに  あう  カードを  いれて  しりとりを  つなごう", None, 2),
]
FIND_WORKS = [
    Work("sentence_verb_find_1", "sentence_verb_find_1_1", None, "ことばを\nさがそう", "もじの  なかから  えに  あう  うごきや  ようすの  ことばを  みつけよう", None, 3),
    Work("verb_sort_puzzle_1", "verb_sort_puzzle_1_1", None, "うごきの  ことばを\nつくろう", "ひらがなの  カードを  ならべかえて  えに  あう  うごきの  ことばを  つくろう", None, 2),
]
THUMBNAILS = {"sentence_shiritori_1": "しりとり", "shiritori": "しり○り", "sentence_verb_find_1": "たべる", "verb_sort_puzzle_1": "よむ",
              CHAIN_FOLDER: "しりとり", FIND_FOLDER: "みつける"}
KINDS = [
    {"kind": "SentenceShiritori1",
     "comment": "Three or four picture cards with their names in a shuffled row, slid until the names make a word chain.",
     "template": "Work/SentenceShiritori1",
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSentenceShiritori1PatternMaster, the word chains"}},
    {"kind": "Shiritori",
     "comment": "Three pictures of a word chain, one hidden, and three cards below: the card that completes the chain is dragged in.",
     "template": "Work/Shiritori",
     "tables": {"tasks": "WorkShiritoriMaster, one chain a task"}},
    {"kind": "SentenceVerbFind1",
     "comment": "A picture, its subject and a square grid of hiragana: the characters of the word that fits are tapped in order.",
     "template": "Work/SentenceVerbFind1",
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSentenceVerbFind1PatternMaster, the hidden words"},
     "title": {"cases": ["VERB", "ADJECTIVE"]}},
    {"kind": "VerbSortPuzzle1",
     "comment": "An action's picture and its verb's hiragana on coloured cards in a shuffled row, slid until they spell the verb.",
     "template": "Work/VerbSortPuzzle1",
     "tables": {"tasks": "WorkTaskPatternMaster, the verbs of work_verb_pattern"}},
]
ROWS = [
    {"id": "sentence_shiritori_1_1", "name": "SentenceShiritori1Controller", "kind": "SentenceShiritori1",
     "tables": {"tasks": "Master/work_sentence_shiritori_1_task", "patterns": "Master/work_sentence_shiritori_1_pattern"}, "title": ORDER_TITLE},
    {"id": "shiritori_1", "name": "ShiritoriController", "kind": "Shiritori", "tables": {"tasks": "Master/work_shiritori"}, "title": FILL_TITLE},
    {"id": "sentence_verb_find_1_1", "name": "SentenceVerbFind1Controller", "kind": "SentenceVerbFind1",
     "tables": {"tasks": "Master/work_sentence_verb_find_1_task", "patterns": "Master/work_sentence_verb_find_1_pattern"},
     "title": dict(FIND_TITLES)},
    {"id": "verb_sort_puzzle_1_1", "name": "VerbSortPuzzle1Controller", "kind": "VerbSortPuzzle1",
     "tables": {"tasks": "Master/work_verb_sort_puzzle_1"}, "title": SORT_TITLE},
]


def thumbnail_labels():
    """The thumbnail label of each work and folder (read by the picture maker)."""
    return dict(THUMBNAILS)


def main():
    rng = random.Random(57)
    pictures = catalogue()
    patterns, tasks = order_tables(pictures, rng)
    save(MASTER / "work_sentence_shiritori_1_pattern.json", patterns)
    save(MASTER / "work_sentence_shiritori_1_task.json", tasks)
    save(MASTER / "work_shiritori.json", fill_tasks(pictures, rng))
    find_patterns, find_task_rows, find_voices = find_tables()
    save(MASTER / "work_sentence_verb_find_1_pattern.json", find_patterns)
    save(MASTER / "work_sentence_verb_find_1_task.json", find_task_rows)
    save(MASTER / "work_verb_sort_puzzle_1.json", sort_tasks())
    write_kind_rows(ROWS_FILE, "The word chain and word finding works of scripts/shiritori-works/shiritori.py: each kind is its controller on "
                               "the work's template.", KINDS, ROWS)
    write_work_rows(CHAIN_WORKS, CATEGORY, CHAIN_FOLDER, CHAIN_FOLDER_TITLE)
    write_work_rows(FIND_WORKS, CATEGORY, FIND_FOLDER, FIND_FOLDER_TITLE)
    add_voices(find_voices)


if __name__ == "__main__":
    main()
