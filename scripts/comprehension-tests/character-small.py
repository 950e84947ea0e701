#!/usr/bin/env python3
"""The small-kana test (CharacterSmall): its pattern rows (a small kana and the wrong kana offered beside it),
its levels' pattern pools, its five levels in the test catalogue and their folder, the look-alike rows of
the small kana it asks, its title voices and its templates. Level 1 is a screen of this family; levels 2 to
5 are the kana fill test's screens (kana_fill_templates.py) with a creator of this family on each. Every row is checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402
from work_rows import MASTER, load, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402
import kana_fill_templates as kana  # noqa: E402
from comprehension_templates import picture  # noqa: E402

PATTERN_TABLE = "comprehension_test_character_small_1_pattern"
LEVEL_TABLE = "comprehension_test_character_small_level"
SIMILAR = MASTER / "comprehension_test_character_similar.json"
HEAD = "// Written by scripts/comprehension-tests/character-small.py; change the script and rerun it.\n"
FAMILY = "character_small"
FOLDER_NAME = "ちいさい  もじの\nテスト"
FOLDER_THUMBNAIL = "small_kana_test.png"
FOLDER_LEVEL = 2
RESULT_COLUMNS = 5
HEADER = "comprehension_test_header"


def header(number):
    return f"{HEADER}/{number:03d}_{HEADER}"


# The titles of level 1 (one per script, its row's cases) and level 5 (the small kana between its two parts,
# its row's "{word}"), with the numbered voices that say them (○ read まる).
@dataclass(frozen=True)
class Title:
    """A title (or a part of one) and the number of the header voice that says it."""
    text: str
    voice: int


LEVEL1_TITLES = {False: Title("<style=em>ちいさい  ひらがな</style>を  えらんでね", 109),
                 True: Title("<style=em>ちいさい  カタカナ</style>を  えらんでね", 108)}
LEVEL1_CASES = {False: "hiragana", True: "katakana"}
LEVEL5_HEAD = Title("<style=em>○</style> に  <style=em>ちいさい</style>  「", 104)
LEVEL5_TAIL = Title("」が  <style=em>はいる</style>のは  <style=em>どちら</style>  かな", 103)
ROWS_FILE = "character_small.json"
TITLE_VOICES = {
    header(LEVEL1_TITLES[False].voice): work_rows.plain(LEVEL1_TITLES[False].text),
    header(LEVEL1_TITLES[True].voice): work_rows.plain(LEVEL1_TITLES[True].text),
    header(LEVEL5_HEAD.voice): "まるに  ちいさい",
    header(LEVEL5_TAIL.voice): work_rows.plain(LEVEL5_TAIL.text.lstrip("」")),
}

# The small kana a level asks and counts: small tsu, ya, yu and yo of both scripts.
SMALL = set("っゃゅょッャュョ")
# The small kana asked and the wrong kana offered beside it: the full-size kana first, then kana a child
# may put in its place. No "う": level 5 would hide it in the few names that hold ゅ.
@dataclass(frozen=True)
class Pattern:
    """A pattern row: its id, the small kana asked and the wrong kana offered beside it."""
    id: int
    kana: str
    wrong: str


PATTERNS = [
    Pattern(1, "っ", "つしく"), Pattern(2, "ゃ", "やゆよ"), Pattern(3, "ゅ", "ゆやよ"), Pattern(4, "ょ", "よやゆ"),
    Pattern(5, "ッ", "ツシク"), Pattern(6, "ャ", "ヤユヨ"), Pattern(7, "ュ", "ユヤヨ"), Pattern(8, "ョ", "ヨヤユ"),
    # Level 5 hides a wrong kana in a second picture's name; few short names hold や, ゆ or よ.
    Pattern(9, "ゃ", "やゆ"), Pattern(10, "ャ", "ヤヨ"),
]
# The look-alike rows of the small kana (the kana tests share the table; only kana without a row get one).
LOOK_ALIKES = {"っ": "つ", "ゃ": "や", "ゅ": "ゆ", "ょ": "よ", "ッ": "ツシ", "ャ": "ヤ", "ュ": "ユ", "ョ": "ヨ"}

@dataclass(frozen=True)
class Level:
    """A level: its number (its controller, creator and cell), its kind (one per screen) with what the screen asks,
    the pattern ids it draws (as many as give every question pictures not shown before in the level,
    check_no_repeat; a kana with few pictures stands in one script only), the wrong kana a pattern needs for it,
    its questions, and the kana fill screen it is laid out as (None: its own screen)."""
    number: int
    kind: str
    says: str
    patterns: tuple
    wrong_needed: int = 1
    questions: int = 5
    screen: int | None = None

    @property
    def controller(self):
        return f"CharacterSmallController{self.number}"

    @property
    def creator(self):
        return f"CharacterSmallSetupDataCreator{self.number}"

    @property
    def cell(self):
        return f"CharacterSmallResultCell{self.number}"


LEVELS = {level.number: level for level in [
    Level(1, kind="character_small_characters", says="a picture and its name's characters; tap the small kana (titled by the name's script)",
          patterns=(1, 2, 3, 4, 5, 6, 7, 8)),
    Level(2, kind="character_small_names", says="a picture and four names; tap the name written right", patterns=(1, 2, 3, 4, 5, 6, 7),
          wrong_needed=3, screen=1),
    Level(3, kind="character_small_captions", says="two captioned pictures; tap the one whose caption is written right", patterns=(1, 2, 3, 5, 6),
          screen=2),
    Level(4, kind="character_small_circle", says="a name with a ○; tap the kana that goes in", patterns=(1, 2, 3, 4, 5, 6, 7), screen=3),
    # Two pictures a question out of the few short names that hold a small kana or its wrong kana: enough for
    # four questions without a repeat.
    Level(5, kind="character_small_hidden", says="two captions each hiding a kana; tap the one the small kana goes in (titled by its row)",
          patterns=(1, 5, 9, 10), wrong_needed=2, questions=4, screen=4),
]}

def level_id(level):
    return f"{FAMILY}_{level}"


def is_katakana(text):
    return all("ァ" <= c <= "ヺ" for c in text)


# --- rows ---------------------------------------------------------------------------------------------

distinct_pictures = kana.distinct_pictures


def name_of(picture, katakana):
    return picture["g"] if katakana else picture["c"]


def candidates(pictures, level, kana, katakana):
    """The pictures a question of the level may show for kana (the creators' filter)."""
    out = []
    for p in pictures:
        name = name_of(p, katakana)
        if level == 1:
            if len(name) < 7 and kana in name and sum(c in SMALL for c in name) == 1:
                out.append(p["b"])
        elif len(name) < 6 and (level == 5 or kana in name):
            out.append(p["b"])
    return out


def draws(pictures, level, kana, wrong, katakana):
    """(pictures drawn, the list drawn from) of one question."""
    own = candidates(pictures, level, kana, katakana)
    if level == 3:
        return [(2, set(own))]
    if level == 5:
        names = {p["b"]: name_of(p, katakana) for p in pictures}
        return [(1, {g for g in own if kana in names[g]})] + [(1, {g for g in own if x in names[g]}) for x in wrong]
    return [(1, set(own))]


def demand(lists, pool):
    """The most pictures of pool one question takes: from its first list, and on level 5 from one other."""
    count, first = lists[0]
    return min(count, len(pool & first)) + max([min(1, len(pool & other)) for _, other in lists[1:]] or [0])


def check_no_repeat(pictures, level, patterns):
    """No picture twice within a level: each list a question draws from holds the question's own draws
    and the most the level's other questions could take from it (a picture group counts once)."""
    faults = []
    by_id = {p["a"]: p for p in patterns}
    ids = LEVELS[level].patterns
    lists = {i: draws(pictures, level, by_id[i]["b"], by_id[i]["a1"], by_id[i]["a2"]) for i in ids}
    for i in ids:
        for _, pool in lists[i]:
            taken = sorted((demand(lists[j], pool) for j in ids if j != i), reverse=True)
            needed = demand(lists[i], pool) + sum(taken[:LEVELS[level].questions - 1])
            if len(pool) < needed:
                faults.append(f"{LEVEL_TABLE}: level {level_id(level)}: pattern {i}: {len(pool)} pictures for {needed} draws of the level")
    return faults


def pattern_rows():
    # a1 (the wrong kana one by one) and a2 (katakana or not) are worked out on every load.
    return [{"a": p.id, "b": p.kana, "c": p.wrong, "a1": list(p.wrong), "a2": is_katakana(p.kana)} for p in PATTERNS]


def level_rows():
    return [{"a": level_id(level.number), "b": [str(i) for i in level.patterns]} for level in LEVELS.values()]


def check(patterns, pictures, names):
    """The rules the levels' load check holds (CharacterSmallRows), so a fault stops here first; and no
    wrong name a level shows is another picture's name."""
    faults = []
    by_id = {p["a"]: p for p in patterns}
    for p in patterns:
        kana, wrong = p["b"], p["a1"]
        if kana not in SMALL:
            faults.append(f"{PATTERN_TABLE}: pattern {p['a']}: {kana} is no small kana")
        if kana in wrong or len(set(wrong)) != len(wrong) or any(is_katakana(x) != p["a2"] for x in wrong):
            faults.append(f"{PATTERN_TABLE}: pattern {p['a']}: wrong kana {p['c']}")
    for level, record in LEVELS.items():
        ids = record.patterns
        if len(set(ids)) < record.questions:
            faults.append(f"{LEVEL_TABLE}: level {level_id(level)}: {len(set(ids))} patterns for {record.questions} questions")
        for i in ids:
            p = by_id[i]
            if len(p["a1"]) < record.wrong_needed:
                faults.append(f"{LEVEL_TABLE}: level {level_id(level)}: pattern {i} has {len(p['a1'])} wrong kana")
            for g in candidates(pictures, level, p["b"], p["a2"]):
                name = name_of(next(q for q in pictures if q["b"] == g), p["a2"])
                if p["b"] not in name:
                    continue
                for x in p["a1"]:
                    for wrong_name in (name.replace(p["b"], x, 1), name.replace(p["b"], x)):
                        if wrong_name in names:
                            faults.append(f"{LEVEL_TABLE}: level {level_id(level)}: pattern {i}: {wrong_name} is a picture's name")
        faults += check_no_repeat(pictures, level, patterns)
    if faults:
        sys.exit("\n".join(sorted(set(faults))))


def similar_rows(existing):
    have = {r["a"] for r in existing}
    asked = sorted({p.kana for p in PATTERNS})
    return [{"a": kana, "b": LOOK_ALIKES[kana], "a1": list(LOOK_ALIKES[kana]), "a2": is_katakana(kana)} for kana in asked if kana not in have]


# --- templates ----------------------------------------------------------------------------------------

ref = work_rows.ref
NAME_CHARACTERS_CORE = "CharacterFillControllerCore6"


def drawer(level):
    return {"type": LEVELS[level].creator, "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}


def level1_template():
    """The kana tests' name-characters screen (core 6) on the root, under the kana families' one controller."""
    controller, creator = LEVELS[1].controller, LEVELS[1].creator
    root = {"type": "KanaFillController", "m_core": ref("", NAME_CHARACTERS_CORE), "m_setupDataCreator": ref("", creator)}
    core = {"type": NAME_CHARACTERS_CORE, "m_spriteRenderer": ref("Picture", "SpriteRenderer"),
            "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent"), "m_layoutSpacing": 2.5}
    # The characters of the name in one centred row under the picture.
    return {"name": controller, "components": [root, core, drawer(1)],
            "children": [picture(0, 1.1, 4.2), {"name": "Choices", "position": [0, -2.9, 0], "children": [kana.text_button([2.2, 2.2], 9, False)]}]}


def core_template(level):
    """A kana fill screen under the kana families' one controller with this family's creator."""
    record = LEVELS[level]
    core = f"CharacterFillControllerCore{record.screen}"
    node = kana.core_node(record.screen, core)
    if level == 2:
        # Four names instead of the fill test's two: lower and slimmer, so the column stays under the title.
        choices = next(c for c in node["children"] if c["name"] == "Choices")
        choices["position"] = [3.4, -3.5, 0]
        choices["children"] = [kana.text_button([6.2, 1.5], 7, True)]
    return kana.controller_template(record.controller, core, drawer(level), node)


def result_cell_template(level):
    return kana.result_cell_template(LEVELS[level].cell)


# --- catalogue ----------------------------------------------------------------------------------------

def catalogue_row(level):
    return templates.catalogue_row(level_id(level), "hiragana", "moji", LEVELS[level].controller, LEVELS[level].cell, LEVELS[level].questions,
                                   f"レベル {level}", columns=RESULT_COLUMNS)


def level_kind(level):
    record = LEVELS[level]
    kind = {"kind": record.kind, "comment": record.says, "template": f"ComprehensionTest/Controller/{record.controller}",
            "cellClass": kana.CELL_CORE, "cellTemplate": f"ComprehensionTest/ResultCell/{record.cell}",
            "dialogClass": "CharacterFillResultDialog1"}
    if level == 1:
        kind["title"] = {"cases": [LEVEL1_CASES[False], LEVEL1_CASES[True]]}
        kind["params"] = {"mirror_asked": {"type": "bool", "default": False}}
    if level == 5:
        # "{word}": the small kana, read by its own voice between the two parts.
        kind["title"] = {"values": ["word"]}
    return kind


def level_row(level):
    record = LEVELS[level]
    row = {"id": level_id(level), "name": record.controller, "cell": record.cell, "questions": record.questions, "kind": record.kind}
    if level == 1:
        row["title"] = {LEVEL1_CASES[katakana]: {"text": title.text, "voices": [work_rows.voice(header(title.voice))]}
                        for katakana, title in LEVEL1_TITLES.items()}
    if level == 5:
        row["title"] = {"text": LEVEL5_HEAD.text + "{word}" + LEVEL5_TAIL.text,
                        "voices": [work_rows.voice(header(LEVEL5_HEAD.voice)), "{word}", work_rows.voice(header(LEVEL5_TAIL.voice))]}
    return row


def folder_row(voice_key):
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(level) for level in LEVELS], "moji", thumbnail=FOLDER_THUMBNAIL,
                                voice=voice_key.split("/", 1)[1], level=FOLDER_LEVEL)


def main():
    pictures = distinct_pictures(load(MASTER / "common_sprite.json")["m_all"])
    names = {p["c"] for p in pictures} | {p["g"] for p in pictures}
    patterns = pattern_rows()
    check(patterns, pictures, names)
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the small-kana test's patterns (scripts/comprehension-tests/character-small.py)",
                                            "m_all": [{k: v for k, v in p.items() if k in "abc"} for p in patterns]})
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the small-kana test's levels (scripts/comprehension-tests/character-small.py)",
                                          "m_all": level_rows()})
    similar = load(SIMILAR)
    similar["m_all"] = similar["m_all"] + similar_rows(similar["m_all"])
    save(SIMILAR, similar)

    work_rows.add_voices(TITLE_VOICES, replace=False)
    folder_voice = work_rows.header_voice(work_rows.plain(FOLDER_NAME), folder="comprehension_test_folder", ext="")
    files = [(f"Controller/{LEVELS[1].controller}", level1_template())]
    files += [(f"Controller/{LEVELS[level].controller}", core_template(level)) for level in range(2, 6)]
    files += [(f"ResultCell/{LEVELS[level].cell}", result_cell_template(level)) for level in LEVELS]
    templates.write_family(HEAD, [catalogue_row(level) for level in LEVELS], [folder_row(folder_voice)], files, [level_kind(level) for level in LEVELS],
                           [level_row(level) for level in LEVELS], ROWS_FILE, "The small-kana levels: a kind per screen, a row per level.",
                           rows_head="Written by scripts/comprehension-tests/character-small.py; edit the script, not this file.\n")

if __name__ == "__main__":
    main()
