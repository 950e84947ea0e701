#!/usr/bin/env python3
"""The use-of-things test: match everyday things with what they are used for. Writes its uses (a sentence
and voice each, about one thing), the catalogue pictures of each thing, its level table, its levels and
folder in the test catalogue, its title voices and its question, result-cell and dialog templates on the
picture-choice core."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402
from work_rows import MASTER, load, save  # noqa: E402
import picture_choice  # noqa: E402

FAMILY = "use_thing_select"
PREFIX = "UseThingSelect"
LEVELS_TABLE = MASTER / "comprehension_test_use_thing_select_level.json"
USES_TABLE = MASTER / "comprehension_test_use_thing_select_pattern.json"
PICTURES_TABLE = MASTER / "comprehension_test_use_thing_select_common_sprite.json"
VOICE_FOLDER = "comprehension_test_use_thing"
SOURCE = "written for this project by scripts/comprehension-tests/use-thing-select.py"

LEVELS = (1, 2, 5)
CHOICES = {1: 3, 2: 3, 5: 2}
QUESTIONS = 5
# (catalogue picture, the use before its line break, after it, the words marked): one thing a use, so no
# two choices of a question show the same thing.
USES = [
    ("166", "あめの  ひに", "さす  もの", "さす"),
    ("178", "かみを", "きる  もの", "きる"),
    ("177", "じや  えを", "かく  もの", "かく"),
    ("191", "はみがきの", "ときに  つかう  もの", "つかう"),
    ("203", "ごみを", "はく  もの", "はく"),
    ("182", "ドアを", "あける  もの", "あける"),
    ("181", "とおくの  ひとと", "おはなしする  もの", "おはなしする"),
    ("175", "よく  みえるように", "かける  もの", "かける"),
    ("171", "あたまに", "かぶる  もの", "かぶる"),
    ("172", "あしに", "はく  もの", "はく"),
    ("197", "さむい  ひに", "てに  はめる  もの", "はめる"),
    ("208", "スープを", "すくって  のむ  もの", "すくって"),
    ("204", "じぶんの  かおを", "うつす  もの", "うつす"),
    ("188", "しゃしんを", "とる  もの", "とる"),
    ("174", "あさ  じかんに", "おこして  くれる  もの", "おこして"),
    ("189", "すわる  ときに", "つかう  もの", "すわる"),
    ("202", "みずを  いれて", "はこぶ  もの", "はこぶ"),
    ("239", "てを  あらう  ときに", "つかう  もの", "あらう"),
    ("243", "きを", "きる  もの", "きる"),
    ("196", "えを", "ぬる  もの", "ぬる"),
]
# (shown title, header voice, its words as spoken): は is said わ.
TITLE_1_TWO = picture_choice.Title("<style=em>ぶん</style>に  あう  えは  <style=em>どちら</style>  かな", 145, "ぶんに  あう  えわ  どちら  かな")
TITLE_1_MANY = picture_choice.Title("<style=em>ぶん</style>に  あう  えは  <style=em>どれ</style>かな", 146, "ぶんに  あう  えわ  どれかな")
TITLE_2 = picture_choice.Title("えに  あう  <style=em>ぶん</style>を  えらんでね", 147, "えに  あう  ぶんを  えらんでね")
TITLE_5 = picture_choice.Title("えと  ぶんの  <style=em>くみあわせ</style>が\n<style=em>ただしい</style>  ものを  えらんでね", 132, "えと  ぶんの  くみあわせが  ただしい  ものを  えらんでね")
FOLDER_NAME = "ものの  つかいかたの\nテスト"
# Level 1 reads the tapped picture's name right or wrong; levels 1 and 5 hide the plate behind a picture
# with its own background; level 5 leaves its buttons unpainted and marks a right caption red.
OPTIONS = {1: {"m_speakTappedAlways": True, "m_alphaByBackground": True},
           2: {},
           5: {"m_colorMode": "none", "m_markRed": True, "m_tweenEveryPicture": False, "m_alphaByBackground": True}}


def voice(n):
    return f"{VOICE_FOLDER}/{n:03d}_{VOICE_FOLDER}"


def tag(words, marked):
    """The marked words of a use in the emphasis style."""
    if marked not in words:
        raise SystemExit(f"{USES_TABLE.name}: {marked} is not in {words}")
    return words.replace(marked, f"<style=em>{marked}</style>", 1)


def use_rows():
    rows = []
    for n, (_, head, tail, marked) in enumerate(USES, start=1):
        one_line = f"{head}  {tail}"
        tagged_head, tagged_tail = (tag(head, marked), tail) if marked in head else (head, tag(tail, marked))
        rows.append({"a": n, "b": n, "c": one_line, "d": f"{tagged_head}  {tagged_tail}", "e": f"{head}\n{tail}", "f": f"{tagged_head}\n{tagged_tail}",
                     "g": one_line, "h": [], "i": voice(n) + ".ogg"})
    return rows


def picture_rows():
    return [{"a": n, "b": picture, "c": n} for n, (picture, _, _, _) in enumerate(USES, start=1)]


def check(pictures):
    catalogue = {row["a"]: row for row in load(MASTER / "common_sprite.json")["m_all"]}
    for picture, *_ in USES:
        if picture not in catalogue or not catalogue[picture]["m"]:
            raise SystemExit(f"{PICTURES_TABLE.name}: picture {picture} is not in the catalogue or has no voice")
    if len({p["b"] for p in pictures}) != len(pictures):
        raise SystemExit(f"{PICTURES_TABLE.name}: two things share a picture")
    for level in LEVELS:
        # Five questions draw their choices (and level 5 its wrong sentences) without a repeat.
        if len(USES) < QUESTIONS * CHOICES[level] * (2 if level == 5 else 1):
            raise SystemExit(f"{USES_TABLE.name}: too few uses for level {level}")


def main():
    pictures = picture_rows()
    check(pictures)
    uses = use_rows()
    save(USES_TABLE, {"source": SOURCE + ": the uses of everyday things, each a sentence and its voice about one thing", "m_all": uses})
    save(PICTURES_TABLE, {"source": SOURCE + ": the catalogue picture of each thing", "m_all": pictures})
    work_rows.add_voices({voice(row["a"]): row["c"] for row in uses}, replace=True)
    ids = [str(row["b"]) for row in uses]
    levels = [{"a": f"{FAMILY}_{n}", "b": CHOICES[n], "c": ids} for n in LEVELS]
    tables = {"m_masterTable": f"Master/{LEVELS_TABLE.stem}", "m_patternMasterTable": f"Master/{USES_TABLE.stem}",
              "m_commonSpriteMasterTable": f"Master/{PICTURES_TABLE.stem}"}
    creators = {n: picture_choice.creator_node(f"{PREFIX}SetupDataCreator{5 if n == 5 else 1}", tables) for n in LEVELS}
    picture_choice.write_family(picture_choice.Family(
        family=FAMILY, prefix=PREFIX, script="use-thing-select.py",
        level_table=LEVELS_TABLE,
        level_source=SOURCE + ": the uses (pattern ids) and choice counts of the use-of-things test's levels",
        level_rows=levels, folder_name=FOLDER_NAME,
        one_two=TITLE_1_TWO, one_many=TITLE_1_MANY, two=TITLE_2, five=TITLE_5,
        creators=creators,
        options=OPTIONS, single=True, sentence=True))


if __name__ == "__main__":
    main()
