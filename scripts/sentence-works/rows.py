#!/usr/bin/env python3
"""Writes the sentence pattern tables of the word-class sentence works: the four tables of their own
(adjective sentences with one picture or with two, particle sentences in partner pairs, sentences of two
word-and-particle pairs) and the rows added after those already in the older sentence tables; their
voices; then the find-the-wrong-character work (its row, tasks, missions, menu place and title voice).
The scenes of the pictures stand beside the rows and are read by the picture maker. Then:

    scripts/sentence-works/rows.py
    build/master_content_build Resources
    scripts/picture-maker/make-catalogue.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, add_voices, load, save, write_kind_rows  # noqa: E402
sys.path.insert(0, str(Path(__file__).resolve().parent))
from sentence_folders import write_folder_works  # noqa: E402

SOURCE = "written for this project (scripts/sentence-works/rows.py)"
GAP = "  "


def picture(directory, name):
    return f"Sprites/{directory}/{name}.png"


def voice(folder, name):
    return f"{folder}/{name}_{folder}"


# ---- Adjective sentences, one picture ----------------------------------------------------------------
# (subject, particle, adjective, wrong form, adjective on the first line of the second sentence, what
# follows it there, the noun of its second line, hidden character (from 1, inside both adjectives),
# wrong character, scene). The first sentence is "<subject><particle>  <adjective>", the second
# "<adjective 2><suffix>  <noun>": the colour words split into their stem and い, the な words into
# the word and な, so the hidden character stands in both.
ADJECTIVE_1 = [
    ("りんご", "は", "あかい", "あかく", "あか", "い", "りんご", 2, "が", ("table", ("🍎", 0.5, 0.58, 0.62))),
    ("くも", "は", "しろい", "しろく", "しろ", "い", "くも", 2, "る", ("sky", ("☁", 0.34, 0.36, 0.42), ("☁", 0.74, 0.24, 0.28))),
    ("うみ", "は", "あおい", "あおく", "あお", "い", "うみ", 2, "あ", ("river", ("🌊", 0.34, 0.66, 0.42), ("⛵", 0.72, 0.42, 0.34))),
    ("ぼうし", "は", "くろい", "くろく", "くろ", "い", "ぼうし", 1, "へ", ("room", ("🎩", 0.5, 0.56, 0.6))),
    ("バナナ", "は", "きいろい", "きいろく", "きいろ", "い", "バナナ", 1, "さ", ("table", ("🍌", 0.5, 0.58, 0.6))),
    ("くま", "は", "ちゃいろい", "ちゃいろく", "ちゃいろ", "い", "くま", 1, "さ", ("forest", ("🐻", 0.5, 0.56, 0.64), ("🌳", 0.14, 0.42, 0.3))),
    ("はな", "が", "きれい", "きれいな", "きれい", "な", "はな", 2, "わ", ("park", ("🌷", 0.3, 0.64, 0.36), ("🌸", 0.54, 0.56, 0.4),
                                                                          ("🌼", 0.78, 0.66, 0.32))),
    ("よる", "が", "しずか", "しずかな", "しずか", "な", "よる", 2, "す", ({"sky": "#27306b"}, "sky", ("🌙", 0.74, 0.26, 0.3),
                                                                          ("⭐", 0.3, 0.2, 0.14), ("🏠", 0.42, 0.7, 0.4))),
    ("こいぬ", "が", "げんき", "げんきな", "げんき", "な", "こいぬ", 1, "け", ("park", ("🐕", 0.46, 0.6, 0.5), ("🎾", 0.8, 0.74, 0.16),
                                                                              ("💨", 0.14, 0.62, 0.2))),
    ("まち", "が", "にぎやか", "にぎやかな", "にぎやか", "な", "まち", 2, "き", ("road", ("🏪", 0.22, 0.44, 0.36), ("🎈", 0.52, 0.24, 0.2),
                                                                                ("👨", 0.46, 0.64, 0.3), ("👩", 0.66, 0.64, 0.3),
                                                                                ("🧒", 0.84, 0.7, 0.24))),
    ("ゆき", "が", "まっしろ", "まっしろな", "まっしろ", "な", "ゆき", 4, "る", ({"ground": "#f4f8ff"}, "field", ("⛄", 0.5, 0.6, 0.5),
                                                                                ("❄", 0.2, 0.24, 0.16), ("❄", 0.8, 0.3, 0.14))),
    ("いちご", "が", "まっか", "まっかな", "まっか", "な", "いちご", 3, "が", ("table", ("🍓", 0.5, 0.58, 0.58))),
    ("そら", "が", "まっさお", "まっさおな", "まっさお", "な", "そら", 3, "ち", ({"sky": "#1e88e5"}, "sky", ("☀", 0.76, 0.24, 0.28),
                                                                                ("🐦", 0.3, 0.4, 0.16))),
    ("おつきさま", "が", "まんまる", "まんまるな", "まんまる", "な", "おつきさま", 4, "ろ", ({"sky": "#27306b"}, "sky", ("🌕", 0.5, 0.34, 0.4),
                                                                                          ("🐇", 0.5, 0.76, 0.22))),
    ("ドレス", "が", "すてき", "すてきな", "すてき", "な", "ドレス", 2, "で", ("room", ("👗", 0.5, 0.54, 0.62), ("✨", 0.8, 0.24, 0.2))),
]


def adjective_1_rows():
    rows, voices, scenes = [], {}, {}
    for n, (subject, particle, adjective, wrong, adjective2, suffix, noun, hide, wrong_char, scene) in enumerate(ADJECTIVE_1, start=1):
        name, folder = f"{n:03d}", "sentence_adjective_1"
        first, second = voice(folder, name), voice(folder, f"{name}_b")
        rows.append({"a1": picture(folder, name), "a": n, "b": folder, "c": name, "d": subject, "e": particle, "f": adjective, "g": wrong,
                     "h": adjective2, "i": suffix, "j": noun, "k": hide, "l": wrong_char, "m": first + ".ogg", "n": second + ".ogg", "o": True})
        voices[first] = subject + particle + GAP + adjective
        voices[second] = adjective2 + suffix + GAP + noun
        scenes[f"Sprites/{folder}/{name}"] = scene
    return rows, voices, scenes


# ---- Adjective sentences, two pictures ---------------------------------------------------------------
# Two sentences about two pictures whose adjectives are opposites, so each adjective fits one picture
# only: ((subject, particle, adjective, wrong form, scene), (the same for the second picture)).
ADJECTIVE_2 = [
    (("ぞう", "は", "おおきい", "おおきく", ("field", ("🐘", 0.5, 0.56, 0.76))),
     ("ねずみ", "は", "ちいさい", "ちいさく", ("room", ("🐁", 0.5, 0.72, 0.22), ("🧀", 0.78, 0.76, 0.14)))),
    (("おちゃ", "は", "あつい", "あつく", ("table", ("🍵", 0.5, 0.62, 0.5), ("♨", 0.5, 0.24, 0.26))),
     ("こおり", "は", "つめたい", "つめたく", ("table", ("🧊", 0.4, 0.64, 0.36), ("🧊", 0.64, 0.68, 0.3), ("❄", 0.78, 0.26, 0.18)))),
    (("うさぎ", "は", "はやい", "はやく", ("park", ("🐇", 0.56, 0.6, 0.46), ("💨", 0.18, 0.62, 0.24))),
     ("かめ", "は", "おそい", "おそく", ("park", ("🐢", 0.5, 0.66, 0.44), ("🐌", 0.84, 0.78, 0.14)))),
    (("ビル", "は", "たかい", "たかく", ("road", ("🏢", 0.5, 0.46, 0.8), ("☁", 0.82, 0.16, 0.16))),
     ("いえ", "は", "ひくい", "ひくく", ("road", ("🏠", 0.5, 0.64, 0.36), ("🌳", 0.16, 0.62, 0.22)))),
    (("いし", "は", "おもい", "おもく", ("field", ("🪨", 0.5, 0.64, 0.5), ("🧒", 0.2, 0.6, 0.3))),
     ("はね", "は", "かるい", "かるく", ("sky", ("🪶", 0.5, 0.4, 0.36), ("💨", 0.2, 0.54, 0.2)))),
    (("ひる", "は", "あかるい", "あかるく", ("park", ("☀", 0.74, 0.24, 0.32), ("🌳", 0.3, 0.56, 0.4))),
     ("よる", "は", "くらい", "くらく", ({"sky": "#1b2040", "ground": "#2f4a2a"}, "park", ("🌙", 0.74, 0.22, 0.26), ("🌳", 0.3, 0.56, 0.4)))),
    (("ケーキ", "は", "あまい", "あまく", ("table", ("🍰", 0.5, 0.6, 0.54), ("🍓", 0.82, 0.76, 0.18))),
     ("カレー", "は", "からい", "からく", ("table", ("🍛", 0.5, 0.62, 0.54), ("🌶", 0.82, 0.3, 0.2)))),
    (("ボール", "は", "まるい", "まるく", ("park", ("⚽", 0.5, 0.62, 0.46))),
     ("はこ", "は", "しかくい", "しかくく", ("room", ("📦", 0.5, 0.62, 0.5)))),
    (("なつ", "は", "あつい", "あつく", ("sand", ("☀", 0.76, 0.2, 0.3), ("🏖", 0.4, 0.64, 0.46), ("🍉", 0.8, 0.78, 0.18))),
     ("ふゆ", "は", "さむい", "さむく", ({"ground": "#f4f8ff"}, "field", ("⛄", 0.48, 0.6, 0.48), ("❄", 0.2, 0.24, 0.16),
                                         ("❄", 0.82, 0.3, 0.14)))),
    (("くじら", "は", "おおきい", "おおきく", ("river", ("🐳", 0.5, 0.64, 0.72))),
     ("めだか", "は", "ちいさい", "ちいさく", ("river", ("🐟", 0.5, 0.7, 0.18), ("🌿", 0.16, 0.6, 0.2)))),
    (("レモン", "は", "すっぱい", "すっぱく", ("table", ("🍋", 0.5, 0.6, 0.54))),
     ("いちご", "は", "あまい", "あまく", ("table", ("🍓", 0.44, 0.62, 0.4), ("🍓", 0.68, 0.68, 0.3)))),
    (("おとうと", "は", "うれしい", "うれしく", ("park", ("😄", 0.5, 0.5, 0.5), ("🎁", 0.8, 0.76, 0.2))),
     ("いもうと", "は", "かなしい", "かなしく", ("room", ("😢", 0.5, 0.5, 0.5), ("🎈", 0.18, 0.26, 0.18)))),
]


def adjective_2_rows():
    rows, voices, scenes = [], {}, {}
    for n, sentences in enumerate(ADJECTIVE_2, start=1):
        folder = "sentence_adjective_2"
        names = [f"{n:03d}", f"{n:03d}_b"]
        paths, subjects, particles, adjectives, voice_files, columns = [], [], [], [], [], []
        for name, (subject, particle, adjective, wrong, scene) in zip(names, sentences):
            file = voice(folder, name)
            voices[file] = subject + particle + GAP + adjective
            scenes[f"Sprites/{folder}/{name}"] = scene
            paths.append(picture(folder, name))
            subjects.append(subject)
            particles.append(particle)
            adjectives.append(adjective)
            voice_files.append(file + ".ogg")
            columns += [folder, name, subject, particle, adjective, wrong]
        row = {"a1": paths, "a2": subjects, "a3": particles, "a4": adjectives, "a6": voice_files, "a": n}
        row.update(zip("bcdefghijklm", columns))
        row.update({"n": voice_files[0], "o": voice_files[1]})
        rows.append(row)
    return rows, voices, scenes


# ---- Particle sentences in partner pairs -------------------------------------------------------------
# Two sentences about one picture, each "<subject><particle>  <verb>", with different particles (the
# works that show both ask for the two particles). The wrong particle makes its sentence wrong.
PARTICLE_1 = [
    (("ねこ", "が", "ねる", "を"), ("ベッド", "で", "ねる", "を"),
     ("room", ("🛏", 0.5, 0.7, 0.58), ("🐈", 0.48, 0.5, 0.36), ("💤", 0.8, 0.22, 0.22))),
    (("いぬ", "が", "はしる", "を"), ("こうえん", "で", "はしる", "が"),
     ("park", ("🐕", 0.54, 0.62, 0.46), ("🌳", 0.18, 0.44, 0.4), ("💨", 0.84, 0.64, 0.18))),
    (("とり", "が", "とぶ", "を"), ("そら", "を", "とぶ", "が"),
     ("sky", ("🐦", 0.5, 0.42, 0.4), ("☁", 0.18, 0.2, 0.22), ("☁", 0.84, 0.3, 0.2))),
    (("さかな", "が", "およぐ", "を"), ("かわ", "で", "およぐ", "が"),
     ("river", ("🐟", 0.4, 0.7, 0.3), ("🐠", 0.7, 0.8, 0.24), ("🌿", 0.12, 0.42, 0.18))),
    (("ごはん", "を", "たべる", "が"), ("はし", "で", "たべる", "を"),
     ("table", ("🧒", 0.3, 0.42, 0.46), ("🍚", 0.64, 0.72, 0.34), ("🥢", 0.86, 0.64, 0.22))),
    (("ほん", "を", "よむ", "が"), ("へや", "で", "よむ", "が"),
     ("room", ("👧", 0.34, 0.48, 0.54), ("📖", 0.72, 0.72, 0.34), ("🪟", 0.8, 0.22, 0.22))),
    (("ぎゅうにゅう", "を", "のむ", "が"), ("コップ", "で", "のむ", "を"),
     ("table", ("👦", 0.32, 0.42, 0.48), ("🥛", 0.7, 0.7, 0.34))),
    (("てがみ", "を", "かく", "が"), ("えんぴつ", "で", "かく", "が"),
     ("table", ("👧", 0.3, 0.42, 0.46), ("✉", 0.66, 0.74, 0.3), ("✏", 0.88, 0.62, 0.2))),
    (("はな", "が", "さく", "を"), ("にわ", "に", "さく", "を"),
     ("park", ("🌷", 0.3, 0.66, 0.34), ("🌻", 0.58, 0.6, 0.42), ("🏡", 0.84, 0.42, 0.3))),
    (("でんしゃ", "に", "のる", "を"), ("ともだち", "と", "のる", "を"),
     ("road", ("🚃", 0.56, 0.52, 0.7), ("👦", 0.16, 0.74, 0.24), ("👧", 0.34, 0.76, 0.22))),
    (("おふろ", "に", "はいる", "を"), ("あひる", "と", "はいる", "を"),
     ("room", ("🛁", 0.5, 0.66, 0.6), ("🦆", 0.76, 0.5, 0.18), ("🫧", 0.24, 0.3, 0.16))),
    (("ボール", "を", "なげる", "が"), ("ボール", "で", "あそぶ", "を"),
     ("park", ("🧒", 0.34, 0.56, 0.5), ("⚽", 0.72, 0.4, 0.22), ("🌳", 0.86, 0.5, 0.28))),
    (("いす", "に", "すわる", "を"), ("ねこ", "が", "すわる", "を"),
     ("room", ("🪑", 0.5, 0.66, 0.5), ("🐈", 0.5, 0.38, 0.38))),
    (("うた", "を", "うたう", "が"), ("みんな", "で", "うたう", "を"),
     ("room", ("👦", 0.24, 0.58, 0.36), ("👧", 0.5, 0.58, 0.36), ("🧒", 0.76, 0.58, 0.36), ("🎵", 0.5, 0.2, 0.2))),
    (("あめ", "が", "ふる", "を"), ("かさ", "を", "さす", "が"),
     ("road", ("🌧", 0.5, 0.2, 0.34), ("☂", 0.44, 0.52, 0.36), ("🧒", 0.46, 0.76, 0.28))),
    (("て", "を", "あらう", "が"), ("せっけん", "で", "あらう", "が"),
     ("room", ("🙌", 0.42, 0.52, 0.44), ("🧼", 0.78, 0.72, 0.22), ("🚰", 0.78, 0.36, 0.26))),
]


def particle_1_rows():
    rows, voices, scenes = [], {}, {}
    folder = "sentence_particle_1"
    for pair, (first, second, scene) in enumerate(PARTICLE_1):
        name = f"{pair + 1:03d}"
        scenes[f"Sprites/{folder}/{name}"] = scene
        ids = (2 * pair + 1, 2 * pair + 2)
        for n, partner, (subject, particle, verb, wrong) in ((ids[0], ids[1], first), (ids[1], ids[0], second)):
            file = voice(folder, f"{n:03d}")
            voices[file] = subject + particle + GAP + verb
            rows.append({"a1": picture(folder, name), "a": n, "b": folder, "c": name, "d": subject, "e": particle, "f": verb, "g": wrong,
                         "h": partner, "i": file + ".ogg", "j": True})
    return rows, voices, scenes


# ---- Sentences of two word-and-particle pairs --------------------------------------------------------
# "<word 1><particle 1>  <word 2><particle 2>  <verb>": the two words exchanged make a sentence the
# picture does not show. Rows share their particles with rows of other pictures.
SUBJECT_2 = [
    ("ねこ", "が", "ねずみ", "を", "おいかける", ("room", ("🐈", 0.3, 0.6, 0.44), ("🐁", 0.76, 0.7, 0.22), ("💨", 0.54, 0.66, 0.14))),
    ("いぬ", "が", "ほね", "を", "かじる", ("park", ("🐕", 0.42, 0.58, 0.5), ("🦴", 0.74, 0.76, 0.24))),
    ("くま", "が", "はちみつ", "を", "なめる", ("forest", ("🐻", 0.38, 0.54, 0.56), ("🍯", 0.76, 0.74, 0.26))),
    ("うさぎ", "が", "にんじん", "を", "たべる", ("field", ("🐇", 0.36, 0.6, 0.46), ("🥕", 0.74, 0.72, 0.28))),
    ("さる", "が", "バナナ", "を", "たべる", ("forest", ("🐒", 0.38, 0.54, 0.52), ("🍌", 0.76, 0.7, 0.26))),
    ("とり", "が", "むし", "を", "たべる", ("park", ("🐦", 0.38, 0.54, 0.42), ("🐛", 0.72, 0.78, 0.2))),
    ("おかあさん", "が", "あかちゃん", "を", "だっこする", ("room", ("👩", 0.38, 0.5, 0.56), ("👶", 0.62, 0.62, 0.3), ("🧸", 0.86, 0.8, 0.14))),
    ("こども", "が", "たこ", "を", "あげる", ("sky", ("🧒", 0.32, 0.72, 0.34), ("🪁", 0.7, 0.26, 0.3))),
    ("ぞう", "が", "みず", "を", "あびる", ("field", ("🐘", 0.44, 0.58, 0.6), ("💦", 0.74, 0.26, 0.26))),
    ("パンダ", "が", "ささ", "を", "たべる", ("forest", ("🐼", 0.4, 0.56, 0.54), ("🎋", 0.78, 0.5, 0.4))),
    ("りす", "が", "どんぐり", "を", "あつめる", ("forest", ("🐿", 0.38, 0.58, 0.44), ("🌰", 0.72, 0.78, 0.16), ("🌰", 0.84, 0.74, 0.14))),
    ("ねこ", "が", "けいと", "を", "ころがす", ("room", ("🐈", 0.36, 0.58, 0.44), ("🧶", 0.74, 0.74, 0.24))),
    ("くじら", "が", "しお", "を", "ふく", ("river", ("🐳", 0.5, 0.66, 0.6), ("💦", 0.44, 0.24, 0.26))),
    ("おとこのこ", "が", "ボール", "を", "ける", ("park", ("👦", 0.36, 0.54, 0.5), ("⚽", 0.72, 0.78, 0.2))),
    ("とり", "が", "き", "に", "とまる", ("park", ("🌳", 0.5, 0.46, 0.7), ("🐦", 0.66, 0.3, 0.2))),
    ("ねこ", "が", "はこ", "に", "はいる", ("room", ("📦", 0.5, 0.68, 0.46), ("🐈", 0.5, 0.42, 0.36))),
    ("こども", "が", "うま", "に", "のる", ("field", ("🐎", 0.5, 0.62, 0.6), ("🧒", 0.5, 0.3, 0.26))),
    ("かえる", "が", "はっぱ", "に", "のる", ("pool", ("🍃", 0.5, 0.7, 0.46), ("🐸", 0.5, 0.56, 0.3))),
]


def subject_2_rows():
    rows, voices, scenes = [], {}, {}
    folder = "sentence_subject_2"
    for n, (word1, particle1, word2, particle2, verb, scene) in enumerate(SUBJECT_2, start=1):
        name = f"{n:03d}"
        file = voice(folder, name)
        voices[file] = word1 + particle1 + GAP + word2 + particle2 + GAP + verb
        scenes[f"Sprites/{folder}/{name}"] = scene
        rows.append({"a1": picture(folder, name), "a2": [word1, word2], "a3": [particle1, particle2], "a": n, "b": folder, "c": name,
                     "d": word1, "e": particle1, "f": word2, "g": particle2, "h": verb, "i": file + ".ogg"})
    return rows, voices, scenes


# ---- Rows added to the older sentence tables ---------------------------------------------------------
# Three words with the adjective first or second (the works that cut the adjective inside its word take
# no other), its wrong form another ending of it: (word 1, word 2, word 3, adjective number, wrong form, scene).
ADJECTIVE_3 = [
    ("しろい", "くもが", "うかぶ", 1, "しろく", ("sky", ("☁", 0.4, 0.36, 0.44), ("☁", 0.78, 0.22, 0.24), ("🐦", 0.2, 0.6, 0.14))),
    ("まるい", "ボールが", "ころがる", 1, "まるく", ("park", ("⚽", 0.56, 0.7, 0.34), ("💨", 0.26, 0.72, 0.18), ("🧒", 0.16, 0.5, 0.3))),
    ("ちいさな", "ありが", "あるく", 1, "ちいさく", ("park", ("🐜", 0.5, 0.76, 0.16), ("🐜", 0.66, 0.8, 0.12), ("🌼", 0.24, 0.62, 0.26))),
    ("うさぎが", "はやく", "はしる", 2, "はやい", ("park", ("🐇", 0.56, 0.6, 0.44), ("💨", 0.18, 0.62, 0.24))),
    ("とりが", "たかく", "とぶ", 2, "たかい", ("sky", ("🐦", 0.56, 0.2, 0.22), ("🌳", 0.2, 0.66, 0.4), ("☁", 0.84, 0.36, 0.18))),
    ("おおきな", "くじらが", "およぐ", 1, "おおきく", ("river", ("🐳", 0.5, 0.64, 0.7), ("🐟", 0.12, 0.82, 0.1))),
    ("あまい", "ケーキを", "たべる", 1, "あまく", ("table", ("🧒", 0.3, 0.42, 0.46), ("🍰", 0.68, 0.72, 0.34), ("🍴", 0.88, 0.64, 0.18))),
    ("はなが", "きれいに", "さく", 2, "きれいな", ("park", ("🌸", 0.3, 0.6, 0.36), ("🌷", 0.54, 0.64, 0.34), ("🌼", 0.78, 0.6, 0.34))),
    ("あかるい", "へやで", "あそぶ", 1, "あかるく", ("room", ("🪟", 0.76, 0.28, 0.3), ("☀", 0.9, 0.1, 0.14), ("🧒", 0.36, 0.58, 0.44),
                                                     ("🧸", 0.62, 0.76, 0.2))),
    ("あたらしい", "くつを", "はく", 1, "あたらしく", ("room", ("👟", 0.5, 0.68, 0.46), ("✨", 0.76, 0.36, 0.2), ("✨", 0.26, 0.4, 0.14))),
]

# Two word-and-particle pairs, both particles asked: (word 1, particle 1, word 2, particle 2, verb, wrong
# particle 1, wrong particle 2, scene). Each has a row of another picture with the same two particles.
PARTICLE_2 = [
    ("わたし", "は", "うみ", "で", "およぐ", "を", "が", ("sand", ("🌊", 0.5, 0.3, 0.5), ("🏊", 0.46, 0.56, 0.4), ("⛱", 0.84, 0.72, 0.26))),
    ("いぬ", "が", "こや", "に", "はいる", "を", "を", ("park", ("🏠", 0.62, 0.5, 0.5), ("🐕", 0.3, 0.66, 0.34))),
    ("おかあさん", "と", "おみせ", "へ", "いく", "を", "が", ("road", ("🏪", 0.72, 0.44, 0.44), ("👩", 0.28, 0.54, 0.46),
                                                               ("🧒", 0.5, 0.66, 0.3))),
    ("おじいちゃん", "と", "こうえん", "で", "さんぽする", "を", "が", ("park", ("👴", 0.3, 0.54, 0.46), ("🧒", 0.56, 0.64, 0.3),
                                                                        ("🌳", 0.84, 0.44, 0.36))),
    ("こども", "が", "プール", "で", "およぐ", "を", "が", ("pool", ("🏊", 0.5, 0.58, 0.5), ("🛟", 0.84, 0.32, 0.2))),
]
# Wrong particles of the first rows that made a sentence as right as the shown one (ぼくが  こうえんで
# あそぶ): pattern id -> (wrong particle 1, wrong particle 2).
PARTICLE_2_WRONG_FIXES = {1: ("を", "を"), 2: ("を", "を"), 3: ("を", "が"), 5: ("を", "が"), 6: ("を", "へ"), 7: ("に", "が")}


def adjective_3_rows(first):
    rows, voices, scenes = [], {}, {}
    folder = "sentence_adjective"
    for n, (word1, word2, word3, number, wrong, scene) in enumerate(ADJECTIVE_3, start=first):
        name = f"{n:03d}"
        words = [word1, word2, word3]
        file = voice(folder, name)
        voices[file] = GAP.join(words)
        scenes[f"Sprites/{folder}/{name}"] = scene
        rows.append({"a": n, "b": folder, "c": name, "d": word1, "e": word2, "f": word3, "g": number, "h": wrong, "i": file + ".ogg", "j": True,
                     "a1": picture(folder, name), "a2": words, "a3": number - 1, "a4": words[number - 1]})
    return rows, voices, scenes


def particle_2_rows(first):
    rows, voices, scenes = [], {}, {}
    folder = "sentence_particle"
    for n, (word1, particle1, word2, particle2, verb, wrong1, wrong2, scene) in enumerate(PARTICLE_2, start=first):
        name = f"{n:03d}"
        file = voice(folder, name)
        voices[file] = word1 + particle1 + GAP + word2 + particle2 + GAP + verb
        scenes[f"Sprites/{folder}/{name}"] = scene
        rows.append({"a": n, "b": folder, "c": name, "d": word1, "e": particle1, "f": word2, "g": particle2, "h": verb, "i": wrong1, "j": wrong2,
                     "k": file + ".ogg", "l": True, "a1": picture(folder, name), "a2": [word1, word2], "a3": [particle1, particle2]})
    return rows, voices, scenes


# The first rows of the older tables stay as they are; ours follow them.
OLDER_FIRST_ROWS = {"work_sentence_adjective_3_pattern": 12, "work_sentence_particle_2_pattern": 10}
OLDER_TABLES = {"work_sentence_adjective_3_pattern": adjective_3_rows, "work_sentence_particle_2_pattern": particle_2_rows}


def write_older_tables():
    voices = {}
    for table, make in OLDER_TABLES.items():
        data = load(MASTER / f"{table}.json")
        kept = data["m_all"][:OLDER_FIRST_ROWS[table]]
        rows, table_voices, _ = make(len(kept) + 1)
        data["m_all"] = kept + rows
        if table == "work_sentence_particle_2_pattern":
            for row in kept:
                row["i"], row["j"] = PARTICLE_2_WRONG_FIXES.get(row["a"], (row["i"], row["j"]))
        save(MASTER / f"{table}.json", data)
        voices.update(table_voices)
    # あさごはん is one word: the second line starts with it instead of splitting it over the lines.
    table = load(MASTER / "work_particle_2_pattern.json")
    row = table["m_all"][4]
    if row["e"] == "ごはん":
        row.update({"a": "ぼくは\nあさごはん", "d": "ぼくは", "e": "あさごはん"})
        save(MASTER / "work_particle_2_pattern.json", table)
    voices[row["k"][:-len(".ogg")]] = row["d"] + GAP + row["e"] + row["b"] + GAP + row["c"]
    return voices


NEW_TABLES = {
    "work_sentence_adjective_1_pattern": adjective_1_rows,
    "work_sentence_adjective_2_pattern": adjective_2_rows,
    "work_sentence_particle_1_pattern": particle_1_rows,
    "work_sentence_subject_2_pattern": subject_2_rows,
}


def scenes():
    """Every scene the rows show, by picture path (read by the picture maker): (backdrop, layers...),
    with a dict of backdrop colours first where the scene's differ."""
    out = {}
    for make in NEW_TABLES.values():
        out.update(make()[2])
    for table, make in OLDER_TABLES.items():
        out.update(make(OLDER_FIRST_ROWS[table] + 1)[2])
    return out


def write_tables():
    voices = {}
    for table, make in NEW_TABLES.items():
        rows, table_voices, _ = make()
        save(MASTER / f"{table}.json", {"source": SOURCE, "m_all": rows})
        voices.update(table_voices)
    voices.update(write_older_tables())
    add_voices(voices)


# ---- The find-the-wrong-character work -----------------------------------------------------------------
ROWS_FILE = "moji_sentence_rows.json"
FOLDER = "sentence_adjective"
ADJECTIVE_9_TASKS = "work_sentence_adjective_9_task"
ADJECTIVE_9_TITLE = {"text": "ぶんしょうを  よんで\n<style=em>まちがっている  もじ</style>を  えらんでね",
                     "voices": [header_voice("ぶんしょうを  よんで  まちがっている  もじを  えらんでね")]}
KINDS = [
    {"kind": "SentenceAdjective9", "comment": "A picture and a sentence of three words, one character a button, the adjective's last "
     "character wrong; that character tapped.", "template": "Work/SentenceAdjective9",
     "tables": {"tasks": "the task rows: the sentences a task may draw", "patterns": "the sentences of three words"}},
]
ROWS = [
    {"id": "sentence_adjective_9_1", "name": "SentenceAdjective9Controller", "kind": "SentenceAdjective9",
     "comment": "namespace MyProject.SentenceAdjective.SentenceAdjective9",
     "tables": {"tasks": f"Master/{ADJECTIVE_9_TASKS}", "patterns": "Master/work_sentence_adjective_3_pattern"}, "title": ADJECTIVE_9_TITLE},
]
# (work id, pattern id, template (none: a row), title, description, title voice number (None: numbered by the library), level)
WORKS = [
    ("sentence_adjective_9", "sentence_adjective_9_1", None, "まちがった\nもじを  さがそう",
     "ぶんを  よんで  ようすの  ことばの  まちがった  もじを  みつけよう", None, 3),
]


def adjective_9_tasks():
    """Every sentence of the three-word table in each task: the no-repeat picker then shows a child no
    sentence twice before all have come."""
    ids = [row["a"] for row in load(MASTER / "work_sentence_adjective_3_pattern.json")["m_all"]]
    return {"source": SOURCE + ": every three-word sentence, each task", "m_all": [{"a": task, "b": ids} for task in range(1, 51)]}


def write_works():
    save(MASTER / f"{ADJECTIVE_9_TASKS}.json", adjective_9_tasks())
    write_kind_rows(ROWS_FILE, "The works of scripts/sentence-works/rows.py: the find-the-wrong-character work, a controller of its own\n"
                    "on its template.", KINDS, ROWS)
    write_folder_works(WORKS, FOLDER)


def main():
    write_tables()
    write_works()


if __name__ == "__main__":
    main()
