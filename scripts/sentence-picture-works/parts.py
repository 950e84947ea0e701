#!/usr/bin/env python3
"""Writes the find-the-part tables: work_sentence_part_1_pattern (a large picture, a sentence or a word that tells of
one thing in it, and that thing's rectangle) and work_wisdom_select_part_1_pattern (the same pictures with each
thing's name), with the derived values their rows compute and the voices they name. The pictures are emoji scenes
drawn by the picture maker (scripts/picture-maker/sentence_picture_pictures.py reads scenes() here), so each
rectangle is worked out from where its emoji stands. Run again after the scenes change; then:

    scripts/sentence-picture-works/parts.py
    scripts/picture-maker/make-catalogue.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, add_voices, header_voice_name, save  # noqa: E402

SOURCE = "written for this project (scripts/sentence-picture-works/parts.py)"
SENTENCE_TABLE = "work_sentence_part_1_pattern"
WORD_TABLE = "work_wisdom_select_part_1_pattern"
FOLDER = "sentence_part"
SENTENCE_VOICES = "sentence_part_1"
WORD_VOICES = "wisdom_select_part_1"

# The pictures: 1024 by 640 pixels, drawn inside the picture maker's margin (12 of 256, scaled to the
# shorter side), 100 pixels a unit.
WIDTH, HEIGHT, PIXELS_PER_UNIT = 1024, 640, 100
MARGIN = round(12 * min(WIDTH, HEIGHT) / 256)
AREA_W, AREA_H = WIDTH - 2 * MARGIN, HEIGHT - 2 * MARGIN

SENTENCE_FONT_SIZE, WORD_FONT_SIZE, UNDERLINE_Y = 9.0, 11.0, -0.7

# By scene: its backdrop and its things (emoji, centre x and y as shares of the drawing area, side in pixels, name,
# a sentence that tells of it). No two things of a scene share a name or overlap, so each sentence points at one.
SCENES = {
    "park": ("park", [
        ("☀", 0.9, 0.14, 120, "たいよう", "そらで  ひかる  たいよう"),
        ("✈", 0.46, 0.14, 130, "ひこうき", "そらを  とぶ  ひこうき"),
        ("🌳", 0.12, 0.52, 230, "き", "みどりの  はっぱの  き"),
        ("🎈", 0.68, 0.36, 120, "ふうせん", "そらに  うかぶ  ふうせん"),
        ("🐕", 0.36, 0.8, 150, "いぬ", "くさの  うえに  いる  いぬ"),
        ("🚲", 0.6, 0.8, 160, "じてんしゃ", "タイヤが  ふたつ  ある  じてんしゃ"),
        ("🌷", 0.86, 0.8, 130, "チューリップ", "ももいろの  チューリップ"),
    ]),
    "river": ("river", [
        ("☁", 0.3, 0.16, 140, "くも", "そらに  ある  しろい  くも"),
        ("⛵", 0.74, 0.44, 140, "ヨット", "かぜで  すすむ  ヨット"),
        ("🦆", 0.48, 0.64, 130, "あひる", "みずに  うかぶ  あひる"),
        ("🐟", 0.28, 0.8, 130, "さかな", "みずの  なかを  およぐ  さかな"),
        ("🐸", 0.88, 0.8, 120, "かえる", "みどりいろの  かえる"),
        ("🐢", 0.08, 0.8, 120, "かめ", "こうらの  ある  かめ"),
    ]),
    "room": ("room", [
        ("🛏", 0.18, 0.72, 220, "ベッド", "ねる  ときに  つかう  ベッド"),
        ("📺", 0.48, 0.48, 170, "テレビ", "おおきな  テレビ"),
        ("⏰", 0.88, 0.22, 120, "めざましどけい", "あさ  おこして  くれる  とけい"),
        ("🪴", 0.68, 0.6, 130, "はちうえ", "はっぱの  ある  はちうえ"),
        ("🧸", 0.44, 0.86, 120, "ぬいぐるみ", "くまの  ぬいぐるみ"),
        ("🐈", 0.8, 0.84, 130, "ねこ", "ゆかに  すわる  ねこ"),
    ]),
    "table": ("table", [
        ("🕰", 0.5, 0.26, 140, "とけい", "じかんが  わかる  とけい"),
        ("🍎", 0.1, 0.8, 130, "りんご", "あかい  りんご"),
        ("🍌", 0.3, 0.8, 140, "バナナ", "きいろい  バナナ"),
        ("🍰", 0.5, 0.78, 140, "ケーキ", "いちごの  ケーキ"),
        ("🥛", 0.7, 0.78, 130, "ぎゅうにゅう", "コップに  はいった  ぎゅうにゅう"),
        ("🍙", 0.9, 0.8, 130, "おにぎり", "のりを  まいた  おにぎり"),
    ]),
    "forest": ("forest", [
        ("🐝", 0.14, 0.22, 110, "はち", "はなの  みつを  あつめる  はち"),
        ("🦋", 0.72, 0.24, 120, "ちょう", "ひらひら  とぶ  ちょう"),
        ("🐘", 0.5, 0.6, 230, "ぞう", "はなの  ながい  ぞう"),
        ("🐇", 0.16, 0.78, 140, "うさぎ", "みみの  ながい  うさぎ"),
        ("🍄", 0.32, 0.9, 100, "きのこ", "ちいさな  きのこ"),
        ("🐿", 0.84, 0.8, 140, "りす", "しっぽの  おおきい  りす"),
    ]),
}

# Scenes of things alike (foods on a table, animals) ask the find-the-part work's title which one (どれ);
# the others ask where the thing is (どこ).
WHICH_SCENES = {"table", "forest"}

# The names written with their describing word for the heard-word work, so a long one breaks into lines.
LONG_NAMES = {"ふうせん": "あかい  ふうせん", "ねこ": "くろい  ねこ", "ケーキ": "いちごの  ケーキ", "ぞう": "おおきな  ぞう"}


def picture_path(scene):
    return f"Sprites/{FOLDER}/{scene}.png"


def layer(emoji, x, y, side):
    return {"emoji": emoji, "at": [x, y], "size": [side / AREA_W, side / AREA_H]}


def scenes():
    """The scene of each picture (read by the picture maker), backdrops by name, layers as the maker reads them."""
    return {picture_path(name)[:-len(".png")]: (backdrop, [layer(*thing[:4]) for thing in things], WIDTH, HEIGHT)
            for name, (backdrop, things) in SCENES.items()}


def rectangle(x, y, side):
    """The thing's centre and size in the picture's local units (y up, the picture's centre at 0)."""
    cx, cy = MARGIN + x * AREA_W, MARGIN + y * AREA_H
    return round((cx - WIDTH / 2) / PIXELS_PER_UNIT, 3), round((HEIGHT / 2 - cy) / PIXELS_PER_UNIT, 3), side / PIXELS_PER_UNIT


def voice(folder, number):
    return header_voice_name(number, folder)


def tables():
    sentences, words, voices = [], [], {}
    for scene, (_, things) in SCENES.items():
        for _, x, y, side, name, sentence in things:
            ox, oy, size = rectangle(x, y, side)
            # Every thing is told of by its sentence and by its bare name.
            for category, text in [(1, sentence), (2, name)]:
                n = len(sentences) + 1
                path = voice(SENTENCE_VOICES, n)
                voices[path] = text
                sentences.append({"a": n, "b": FOLDER, "c": scene, "d": text, "e": ox, "f": oy, "g": size, "h": size,
                                  "i": path + ".ogg", "j": category, "k": SENTENCE_FONT_SIZE if category == 1 else WORD_FONT_SIZE,
                                  "l": UNDERLINE_Y, "a1": picture_path(scene), "b1": text.replace("  ", "\n")})
            n = len(words) + 1
            spoken = LONG_NAMES.get(name, name)
            path = voice(WORD_VOICES, n)
            voices[path] = spoken
            words.append({"a": n, "b": spoken, "c": FOLDER, "d": scene, "e": ox, "f": oy, "g": size, "h": size, "i": path + ".ogg",
                          "j": scene in WHICH_SCENES, "a1": picture_path(scene)})
    return sentences, words, voices


def main():
    sentences, words, voices = tables()
    save(MASTER / f"{SENTENCE_TABLE}.json", {"source": SOURCE, "m_all": sentences})
    save(MASTER / f"{WORD_TABLE}.json", {"source": SOURCE, "m_all": words})
    add_voices(voices)


if __name__ == "__main__":
    main()
