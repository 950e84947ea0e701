#!/usr/bin/env python3
"""Writes the money, counting and character listening works and their listen-select kin: their kinds and
rows in Resources/Work/Rows/moji_listen_count.json, their task tables (drawn from the listening rows of
work_money_coin_listen_1_pattern, work_character_listen_1_pattern and work_how_to_count_listen_1), missions,
catalogue rows, the two menu folders, the title voices and the header voices. Run again after the listening
rows change; rows of these works are replaced, everything else is kept. Then:

    scripts/listen-works/d.py
    build/master_content_build Resources
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, load, MenuTitled, save, write_kind_rows, write_work_rows  # noqa: E402

ROWS_FILE = "moji_listen_count.json"
CATEGORY = "ひらがな"
MONEY_TABLE = "work_money_coin_listen_1_pattern"
CHARACTER_TABLE = "work_character_listen_1_pattern"
COUNT_TABLE = "work_how_to_count_listen_1"

FOLDERS = {
    "listen_count_money": "きんがくと\nかずを  きこう",
    "listen_count_character": "もじの  おとを\nきこう",
}

# The listen button's caption, by script: hiragana, katakana, kanji.
LISTEN_CAPTIONS = ["ひらがなを  きく", "カタカナを  きく", "かんじの  よみかたを  きく"]
SELECT_CAPTIONS = ["ひらがなを  きく", "カタカナを  きく", "かんじを  きく"]
AMOUNT_SUFFIX = "えん"


def spoken(text):
    """A title as it is read: tags left out, the line break a pause."""
    for tag in ("<style=em>", "</style>"):
        text = text.replace(tag, "")
    return text.replace("\n", "  ")


TITLES = {
    "money": "きんがくを  <style=em>きいて</style>\n<style=em>きんがくに  あう  おかね</style>を  えらんでね",
    "count": "かぞえかたを  <style=em>きいて</style>\n<style=em>かずに  あう  もの</style>を  えらんでね",
    "character": {
        "hiragana": "ひらがなを  <style=em>きいて</style>  <style=em>おなじ  ひらがな</style>を  えらんでね",
        "katakana": "カタカナを  <style=em>きいて</style>  <style=em>おなじ  カタカナ</style>を  えらんでね",
        "kanji": "かんじの  よみかたを  <style=em>きいて</style>\n<style=em>よみかたに  あう  かんじ</style>を  えらんでね",
    },
    "money_select": "きんがくを  <style=em>きいて</style>\n<style=em>おかねに  あう  きんがく</style>を  えらんでね",
    "character_select": {
        "hiragana": "ひらがなを  <style=em>きいて</style>\n<style=em>ひらがなに  あう  よみかた</style>を  えらんでね",
        "katakana": "カタカナを  <style=em>きいて</style>\n<style=em>カタカナに  あう  よみかた</style>を  えらんでね",
        "kanji": "かんじを  <style=em>きいて</style>\n<style=em>かんじに  あう  よみかた</style>を  えらんでね",
    },
}


def title(key):
    """A title or titles by case, each with the header voice that says it as read."""
    given = TITLES[key]
    if isinstance(given, str):
        return {"text": given, "voices": [header_voice(spoken(given))]}
    return {case: {"text": text, "voices": [header_voice(spoken(text))]} for case, text in given.items()}


SCRIPT_CASES = ["hiragana", "katakana", "kanji"]
TASK_TABLES = {"plain": "WorkTaskPatternMaster", "choices": "WorkTaskChoiceCountPatternMaster"}

KINDS = [
    {"kind": "MoneyCoinListen1",
     "comment": "Listen to an amount of money and tap the one of two coin sets that makes it; the sets wait until the amount has been heard, "
                "and the amount shows and is read again after the right tap.",
     "template": "Work/SentenceLevel5/SentenceSpriteListen/MoneyCoinListen1",
     "params": {"amount_suffix": {"type": "string", "comment": "written after the amount on its label"}},
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkMoneyCoinListen1PatternMaster: the coin sets"}},
    {"kind": "HowToCountListen1",
     "comment": "Listen to a number with its counter word and tap the one of two rows of things with that many; people are different "
                "persons, other things one picture repeated.",
     "template": "Work/SentenceLevel5/SentenceSpriteListen/HowToCountListen1",
     "tables": {"tasks": "WorkHowToCountListen1Master: the counter and the counts of each task"}},
    {"kind": "CharacterListen1",
     "comment": "Listen to a character (a kana, or a kanji's reading) and tap the button that shows it; the task's choice count says how many.",
     "template": "Work/SentenceLevel5/SentenceSpriteListen/CharacterListen1",
     "params": {"captions": {"type": "strings", "comment": "the listen button's caption for hiragana, katakana and kanji"}},
     "tables": {"tasks": "WorkTaskChoiceCountPatternMaster", "patterns": "WorkCharacterListen1PatternMaster: the characters"},
     "title": {"cases": SCRIPT_CASES}},
    {"kind": "MoneyCoinListenSelect1",
     "comment": "A set of coins and two amounts to hear; the child taps the answer of the amount the coins make.",
     "template": "Work/SentenceLevel5/SentenceSpriteListenSelect/MoneyCoinListenSelect1",
     "params": {"amount_suffix": {"type": "string", "comment": "written after the amount on its label"}},
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkMoneyCoinListen1PatternMaster: the coin sets"}},
    {"kind": "CharacterListenSelect1",
     "comment": "One character and two readings to hear; the child taps the answer of the reading that fits.",
     "template": "Work/SentenceLevel5/SentenceSpriteListenSelect/CharacterListenSelect1",
     "params": {"captions": {"type": "strings", "comment": "the listen buttons' caption for hiragana, katakana and kanji"}},
     "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkCharacterListen1PatternMaster: the characters"},
     "title": {"cases": SCRIPT_CASES}},
]


def table_rows(name):
    path = MASTER / f"{name}.json"
    if not path.exists():
        raise SystemExit(f"d.py: {path} is missing: the listening rows come first")
    return load(path)["m_all"]


def bands(ids, count=10, least=5):
    """ids in order of difficulty, cut into count overlapping bands of at least `least` each, easiest first."""
    if len(ids) < least:
        raise SystemExit(f"d.py: {len(ids)} rows, a mission of five tasks needs {least}")
    size = max(least, (len(ids) + count - 1) // count * 2)
    out = []
    for m in range(count):
        start = min(len(ids) - size, round(m * (len(ids) - size) / max(1, count - 1))) if len(ids) > size else 0
        out.append(ids[start:start + size])
    return out


def money_bands():
    rows = table_rows(MONEY_TABLE)
    # Fewer coins and smaller amounts first.
    rows = sorted(rows, key=lambda r: (len(r["b"]), sum(r["b"]), r["a"]))
    return bands([r["a"] for r in rows])


def character_bands():
    """Per mission the rows of one script: hiragana first, then katakana, then kanji, the missions shared
    among the scripts the table holds (the earlier scripts take the odd one)."""
    rows = table_rows(CHARACTER_TABLE)
    scripts = [[r["a"] for r in rows if r["b"] == s] for s in (1, 2, 3)]
    scripts = [ids for ids in scripts if ids]
    if not scripts:
        raise SystemExit(f"d.py: {CHARACTER_TABLE} has no rows")
    for ids in scripts:
        if len(ids) < 5:
            raise SystemExit(f"d.py: {CHARACTER_TABLE}: {len(ids)} rows of one script, a mission of five tasks needs 5")
    out = []
    for n, ids in enumerate(scripts):
        out += [ids] * (10 // len(scripts) + (1 if n < 10 % len(scripts) else 0))
    return out


def task_table(work_id, per_mission, choice_counts=None):
    rows = []
    for m, ids in enumerate(per_mission, start=1):
        for task in range((m - 1) * 5 + 1, m * 5 + 1):
            row = {"a": task}
            if choice_counts:
                row.update({"b": choice_counts[m - 1], "c": ids})
            else:
                row["b"] = ids
            rows.append(row)
    return {"source": f"written for this project by scripts/listen-works/d.py from the listening rows: the rows {work_id} may draw, "
                      "easier ones in the earlier missions", "m_all": rows}


def count_missions():
    ids = sorted(r["a"] for r in table_rows(COUNT_TABLE))
    if len(ids) < 50:
        raise SystemExit(f"d.py: {COUNT_TABLE} has {len(ids)} tasks, ten missions of five need 50")
    return [ids[(m - 1) * 5:m * 5] for m in range(1, 11)]


@dataclass(frozen=True)
class CountListenWork(MenuTitled):
    """A money, counting or character listening work, the one row of its kind: the class the row is known by, the key of
    its title, its folder, title voice number (None: numbered by the library), level, the menu's title and description
    and the label on its thumbnail."""
    work_id: str
    name: str
    kind: str
    title_key: str
    folder: str
    voice: int | None
    level: int
    menu_title: str
    description: str
    label: str


WORKS = [
    CountListenWork("money_coin_listen_1", "MoneyCoinListen1Controller", "MoneyCoinListen1", "money", "listen_count_money", None, 2,
     "きんがくを  きいて\nおかねを  えらぼう", "きこえた  きんがくに  なる  おかねを  えらぼう", "10えん？"),
    CountListenWork("how_to_count_listen_1", "HowToCountListen1Controller", "HowToCountListen1", "count", "listen_count_money", None, 1,
     "かぞえかたを  きいて\nえらぼう", "きこえた  かずと  かぞえかたに  あう  えを  えらぼう", "3びき？"),
    CountListenWork("money_coin_listen_select_1", "MoneyCoinListenSelect1Controller", "MoneyCoinListenSelect1", "money_select", "listen_count_money", None, 2,
     "おかねに  あう\nきんがくを  きこう", "おかねを  みて  あう  きんがくを  きいて  えらぼう", "いくら？"),
    CountListenWork("character_listen_1", "CharacterListen1Controller", "CharacterListen1", "character", "listen_count_character", None, 1,
     "もじを  きいて\nえらぼう", "きこえた  もじと  おなじ  もじを  えらぼう", "あ？"),
    CountListenWork("character_listen_select_1", "CharacterListenSelect1Controller", "CharacterListenSelect1", "character_select", "listen_count_character", None, 1,
     "もじに  あう\nよみかたを  きこう", "もじを  みて  あう  よみかたを  きいて  えらぼう", "あ・い"),
]


def thumbnail_labels():
    """The thumbnail label of each work and of the two folders (read by the picture maker)."""
    return {"listen_count_money": "10えん", "listen_count_character": "あ", **{w.work_id: w.label for w in WORKS}}


def main():
    rows = []
    missions = {}
    for w in WORKS:
        work_id, kind = w.work_id, w.kind
        row = {"id": f"{work_id}_1", "name": w.name, "kind": kind, "title": title(w.title_key)}
        if kind == "HowToCountListen1":
            row["tables"] = {"tasks": f"Master/{COUNT_TABLE}"}
            missions[work_id] = count_missions()
        else:
            task_name = f"work_{work_id}_task"
            if kind.startswith("Money"):
                save(MASTER / f"{task_name}.json", task_table(work_id, money_bands()))
                row["tables"] = {"tasks": f"Master/{task_name}", "patterns": f"Master/{MONEY_TABLE}"}
                row["params"] = {"amount_suffix": AMOUNT_SUFFIX}
            else:
                # Three characters to choose from, four in the last three missions.
                choices = [3] * 7 + [4] * 3 if kind == "CharacterListen1" else None
                save(MASTER / f"{task_name}.json", task_table(work_id, character_bands(), choices))
                row["tables"] = {"tasks": f"Master/{task_name}", "patterns": f"Master/{CHARACTER_TABLE}"}
                row["params"] = {"captions": LISTEN_CAPTIONS if kind == "CharacterListen1" else SELECT_CAPTIONS}
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The money, counting and character listening works and their listen-select kin, of\n"
                    "scripts/listen-works/d.py: one kind each, the row's name the class it is known by.", KINDS, rows)
    for folder, folder_title in FOLDERS.items():
        works = [w.work(missions.get(w.work_id)) for w in WORKS if w.folder == folder]
        write_work_rows(works, CATEGORY, folder, folder_title)


if __name__ == "__main__":
    main()
