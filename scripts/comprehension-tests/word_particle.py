#!/usr/bin/env python3
"""Writes the two particle tests' levels: their catalogue rows in Resources/Master/comprehension_test.json,
their level rows (the kana each level asks) in Resources/Master/comprehension_test_level_word_particle.json,
their folders in comprehension_test_folder.json, and the title and folder voices. The sentences are rows
of the shared work tables: the particle sentences (は among them) are written by
scripts/language-works/particle_a.py, the sound-alike sentences by scripts/kana-works/compare.py.
Run again after editing the lists below; rows of these tests are replaced, everything else is kept.

    scripts/comprehension-tests/word_particle.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, add_voices, header_voice, load, replace_rows, save  # noqa: E402

LEVEL_TABLE = "comprehension_test_level_word_particle.json"
QUESTIONS = 5
# The title voices the levels' screens play, pinned to their numbers, with their words.
TITLE_VOICES = {
    "comprehension_test_header/001_comprehension_test_header": "まるに  はいる  ひらがなを  えらんでね",
    "comprehension_test_header/006_comprehension_test_header": "まちがっている  ひらがなを  えらんでね",
    "comprehension_test_header/017_comprehension_test_header": "ただしい  ぶんは  どちら  かな",
}

# (family, folder id, folder name, its spoken name (the particle は written as it is said), [kana asked by level 1 to 5]). Level 3 shows two pictures of one kana, so
# each kana has two sentences without a wide picture at least (the load checks refuse less).
FAMILIES = [
    ("WordParticleGaHaWoNiDe", "word_particle_ga_ha_wo_ni_de", "が・は・を・に・で\nテスト", "が  わ  を  に  で  の  テスト",
     [["が", "を"], ["は", "に", "で"], ["が", "は", "を"], ["が", "を", "に", "で"], ["が", "は", "を", "に", "で"]]),
    ("WordParticleHaWaOWoEhe", "word_particle_ha_wa_o_wo_ehe", "おなじ  おとの\nひらがな  テスト", "おなじ  おとの  ひらがな  テスト",
     [["は", "わ"], ["お", "を"], ["え", "へ"], ["は", "を", "へ"], ["は", "わ", "お", "を", "え", "へ"]]),
]
# The result cell of each level: levels 1 and 2 share the first.
CELLS = {1: "ResultCell1", 2: "ResultCell1", 3: "ResultCell3", 4: "ResultCell4", 5: "ResultCell5"}
COLUMNS = {1: 3, 2: 3, 3: 3, 4: 3, 5: 3}


def level_id(folder, level):
    return f"{folder}_{level}"


def catalogue_rows():
    rows = []
    for family, folder, _, _, levels in FAMILIES:
        for level in range(1, len(levels) + 1):
            rows.append({"a": level_id(folder, level), "b": "", "c": 0, "d": QUESTIONS, "e": "hiragana", "f": "moji",
                         "g": f"{family}Controller{level}", "h": f"{family}{CELLS[level]}", "i": COLUMNS[level], "k": True, "l": True})
    return rows


def level_rows():
    return [{"a": level_id(folder, level), "b": kana} for _, folder, _, _, levels in FAMILIES for level, kana in enumerate(levels, start=1)]


def folder_rows():
    rows, voices = [], {}
    for _, folder, name, words, levels in FAMILIES:
        voice = header_voice(words, "comprehension_test_folder", ext="")
        rows.append({"a": folder, "b": name, "c": 0, "d": f"{folder}.png", "e": 1, "f": [level_id(folder, n) for n in range(1, len(levels) + 1)],
                     "g": "moji", "h": voice.split("/", 1)[1], "i": True})
    return rows, voices


def ids():
    return {level_id(folder, n) for _, folder, _, _, levels in FAMILIES for n in range(1, len(levels) + 1)}


def main():
    add_voices(TITLE_VOICES, replace=False)
    catalogue = load(MASTER / "comprehension_test.json")
    replace_rows(catalogue, "a", catalogue_rows(), ids())
    save(MASTER / "comprehension_test.json", catalogue)
    save(MASTER / LEVEL_TABLE, {"source": "written for this project: the kana each level of the particle tests asks", "m_all": level_rows()})
    folders, _ = folder_rows()
    table = load(MASTER / "comprehension_test_folder.json")
    replace_rows(table, "a", folders, {f for _, f, _, _, _ in FAMILIES})
    save(MASTER / "comprehension_test_folder.json", table)


if __name__ == "__main__":
    main()
