#!/usr/bin/env python3
"""Writes the picture-sentence tables: work_sentence_sprite_combine_1_pattern (a describing phrase whose name is
left blank, with pictures it plainly does not fit and the voices of the phrase, of its describing word and of a
describing word the picture plainly does not have) and work_sentence_sprite_combine_2_pattern (five words, the two
names hidden), with the derived values their rows compute, and the voices they name. The listening works read
the first table's describing words and their voices too. Run again after the rows change; then:

    scripts/sentence-picture-works/rows.py
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, add_voices, header_voice_name, load, save  # noqa: E402

GAP = "  "
SOURCE = "written for this project (scripts/sentence-picture-works/rows.py)"
TABLE_1 = "work_sentence_sprite_combine_1_pattern"
TABLE_2 = "work_sentence_sprite_combine_2_pattern"
PHRASE_FOLDER = "sentence_sprite_combine_1"
WORD_FOLDER = "sentence_sprite_combine_word"

@dataclass(frozen=True)
class Phrase:
    """A picture and the describing word(s) before its name (its name in katakana where katakana), the wrong
    pictures, and a describing word the picture plainly lacks. Every wrong picture plainly lacks the describing
    word, so it is wrong in the sentence and in the listening works that show the word alone; the other word is
    the other answer the listen-select works offer."""
    picture: str
    katakana: bool
    word: str
    wrong: list
    other: str


PHRASES = [
    Phrase("101", False, "あかい", ["103", "122", "120", "104"], "くろい"),
    Phrase("119", True, "あかい", ["122", "121", "123", "125"], "しろい"),
    Phrase("105", False, "あかい", ["103", "106", "113", "104"], "しろい"),
    Phrase("103", True, "きいろい", ["101", "104", "105", "120"], "あおい"),
    Phrase("21", False, "きいろい", ["10", "13", "31", "9"], "くろい"),
    Phrase("157", False, "きいろい", ["159", "139", "142", "120"], "あおい"),
    Phrase("80", False, "しろい", ["84", "119", "102", "104"], "くろい"),
    Phrase("14", False, "しろい", ["30", "10", "31", "7"], "くろい"),
    Phrase("30", True, "くろい", ["21", "13", "14", "20"], "しろい"),
    Phrase("59", False, "あおい", ["101", "21", "119", "103"], "あかい"),
    Phrase("32", False, "ながい", ["31", "71", "21", "38"], "みじかい"),
    Phrase("5", False, "くびの  ながい", ["13", "24", "16", "3"], "くびの  みじかい"),
    Phrase("4", False, "はなの  ながい", ["6", "10", "8", "2"], "はなの  みじかい"),
    Phrase("3", False, "みみの  ながい", ["71", "57", "32", "20"], "みみの  みじかい"),
    Phrase("81", True, "つめたい", ["86", "129", "87", "98"], "あつい"),
    Phrase("86", True, "あつい", ["81", "107", "109", "113"], "つめたい"),
    Phrase("76", True, "あまい", ["131", "128", "124", "111"], "からい"),
    Phrase("84", True, "あまい", ["131", "128", "124", "111"], "からい"),
    Phrase("111", True, "すっぱい", ["76", "84", "85", "82"], "あまい"),
    Phrase("131", False, "からい", ["76", "82", "85", "105"], "あまい"),
    Phrase("184", True, "まるい", ["177", "203", "178", "182"], "しかくい"),
    Phrase("240", False, "まるい", ["177", "203", "178", "182"], "しかくい"),
    Phrase("180", True, "しかくい", ["183", "184", "240", "102"], "まるい"),
    Phrase("58", False, "おおきい", ["46", "53", "55", "47"], "ちいさい"),
    Phrase("46", False, "ちいさい", ["4", "58", "5", "24"], "おおきい"),
    Phrase("153", False, "はやい", ["50", "71", "54", "56"], "おそい"),
    Phrase("50", False, "おそい", ["153", "154", "163", "162"], "はやい"),
    Phrase("139", False, "とげの  ある", ["102", "101", "183", "208"], "とげの  ない"),
]

@dataclass(frozen=True)
class Sentence:
    """Two pictures with their particles and the verb (each name in katakana where katakana), and the wrong
    pictures. The first picture does what the verb says to the second, never the other way round, and no wrong
    picture could stand in either place."""
    first: str
    particle1: str
    second: str
    particle2: str
    verb: str
    katakana1: bool
    katakana2: bool
    wrong: list


SENTENCES = [
    Sentence("2", "が", "57", "を", "たべる", False, False, ["130", "177", "189", "173"]),
    Sentence("8", "が", "103", "を", "たべる", False, True, ["180", "134", "172", "182"]),
    Sentence("3", "が", "118", "を", "たべる", False, False, ["152", "182", "179", "203"]),
    Sentence("1", "が", "184", "を", "おいかける", False, True, ["155", "160", "180", "189"]),
    Sentence("222", "が", "101", "を", "きる", False, False, ["58", "134", "4", "153"]),
    Sentence("221", "が", "130", "を", "うんてんする", False, False, ["103", "179", "199", "101"]),
    Sentence("220", "が", "179", "を", "よむ", False, False, ["57", "73", "119", "4"]),
    Sentence("219", "が", "183", "を", "ふくらませる", False, False, ["58", "152", "160", "4"]),
    Sentence("10", "が", "101", "を", "たべる", False, False, ["152", "203", "180", "189"]),
    Sentence("17", "が", "133", "を", "たべる", False, False, ["134", "173", "203", "180"]),
    Sentence("225", "が", "80", "を", "のむ", False, False, ["134", "182", "178", "152"]),
    Sentence("223", "が", "175", "を", "かける", False, False, ["107", "134", "152", "122"]),
    Sentence("224", "が", "148", "を", "かざる", False, False, ["152", "58", "4", "134"]),
    Sentence("16", "が", "94", "を", "たべる", False, True, ["152", "189", "172", "180"]),
    Sentence("226", "が", "138", "に", "のる", False, True, ["101", "177", "73", "105"]),
    Sentence("227", "が", "206", "を", "かぶる", False, False, ["152", "4", "122", "58"]),
    Sentence("19", "が", "57", "を", "たべる", False, False, ["180", "172", "203", "134"]),
    Sentence("31", "が", "55", "を", "つかまえる", False, False, ["130", "189", "179", "180"]),
]


def voice(folder, number):
    return header_voice_name(number, folder)


def word_of(sentence):
    """What the row derives: the sentence without the blank and the topic mark after it."""
    return sentence.replace("xは", "").replace(GAP + "x", "")


def catalogue():
    return {r["a"]: r for r in load(MASTER / "common_sprite.json")["m_all"]}


def phrase_rows(pictures):
    rows, voices = [], {}
    words = sorted({p.word for p in PHRASES} | {p.other for p in PHRASES})
    word_voice = {w: voice(WORD_FOLDER, n) for n, w in enumerate(words, start=1)}
    voices.update({word_voice[w]: w for w in words})
    for n, p in enumerate(PHRASES, start=1):
        picture, katakana, word, wrong, other = p.picture, p.katakana, p.word, p.wrong, p.other
        right = pictures[picture]
        name = right["g"] if katakana else right["c"]
        sentence = f"{word}{GAP}x"
        phrase = voice(PHRASE_FOLDER, n)
        voices[phrase] = sentence.replace("x", name)
        rows.append({"a": n, "b": picture, "c": katakana, "d": sentence, "e": wrong, "f": phrase + ".ogg",
                     "g": word_voice[word] + ".ogg", "h": word_voice[other] + ".ogg", "a1": word_of(sentence)})
    return rows, voices


def sentence_rows():
    rows = []
    for n, s in enumerate(SENTENCES, start=1):
        pictures = catalogue()
        names = [pictures[s.first]["g" if s.katakana1 else "c"], pictures[s.second]["g" if s.katakana2 else "c"]]
        rows.append({"a": n, "b": s.first, "c": s.second, "d": names[0], "e": s.particle1, "f": names[1], "g": s.particle2, "h": s.verb,
                     "i": s.katakana1, "j": s.katakana2, "k": s.wrong, "a1": [s.first, s.second],
                     "b1": [names[0], s.particle1, names[1], s.particle2, s.verb]})
    return rows


def check(pictures, phrases, sentences):
    for row in phrases:
        ids = [row["b"]] + row["e"]
        names = {pictures[i]["c"] for i in ids}
        if len(names) != len(ids):
            raise SystemExit(f"phrase {row['a']}: two pictures of one name")
    for row in sentences:
        ids = row["a1"] + row["k"]
        if len({pictures[i]["c"] for i in ids}) != len(ids):
            raise SystemExit(f"sentence {row['a']}: two pictures of one name")


def main():
    pictures = catalogue()
    phrases, voices = phrase_rows(pictures)
    sentences = sentence_rows()
    check(pictures, phrases, sentences)
    save(MASTER / f"{TABLE_1}.json", {"source": SOURCE, "m_all": phrases})
    save(MASTER / f"{TABLE_2}.json", {"source": SOURCE, "m_all": sentences})
    add_voices(voices)


if __name__ == "__main__":
    main()
