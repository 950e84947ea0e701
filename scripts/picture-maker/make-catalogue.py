#!/usr/bin/env python3
"""Writes the common picture catalogue and the picture manifest from catalogue.py.

  make-catalogue.py [--voices]   writes Resources/Master/common_sprite.json and
                                 Resources/Pictures/manifest.json; with --voices also adds the
                                 spoken names to the voice table (through add-content-rows.py).

Each catalogue row is built as the app's row constructor builds it: the derived values a1..i1
follow from the stored columns. Python standard library only; the same input gives the same files.
"""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
from catalogue import ROWS, SMALL, SMALL_WIDTH  # noqa: E402

SPRITE_DIRECTORY = "common_sprite"
SMALL_KANA = {"ぁ": "あ", "ぃ": "い", "ぅ": "う", "ぇ": "え", "ぉ": "お", "っ": "つ", "ゃ": "や", "ゅ": "ゆ", "ょ": "よ", "ゎ": "わ"}
O_ROW = set("おこそとのほもよろをごぞどぼぽょ")
U_ROW = set("うくすつぬふむゆるぐずづぶぷゅ")
E_ROW = set("えけせてねへめれげぜでべぺ")
CATEGORY_NAMES = ["いきもの", "むし", "みずの  いきもの", "たべもの", "くだもの", "やさい", "しょくぶつ", "のりもの", "もの"]


def katakana(text):
    return "".join(chr(ord(c) + 0x60) if 0x3041 <= ord(c) <= 0x3096 else c for c in text)


def long_vowel_name(name):
    """The name with its first long vowel written as ー (とけい -> とけー), or "" when it has none."""
    if "ー" in name:
        return ""
    for i in range(1, len(name)):
        prev, c = name[i - 1], name[i]
        if (c == "う" and (prev in O_ROW or prev in U_ROW)) or (c == "い" and prev in E_ROW) or (c == "お" and prev in O_ROW):
            return name[:i] + "ー" + name[i + 1:]
    return ""


def small_character_name(name):
    """The name with its first small kana written large (でんしゃ -> でんしや), or ""."""
    for i, c in enumerate(name):
        if c in SMALL_KANA:
            return name[:i] + SMALL_KANA[c] + name[i + 1:]
    return ""


def color(hex_text):
    return {"r": int(hex_text[1:3], 16) / 255, "g": int(hex_text[3:5], 16) / 255, "b": int(hex_text[5:7], 16) / 255, "a": 1.0}


def voice_file(sprite_id):
    return f"common_sprite/{int(sprite_id):03d}_common_sprite.ogg"


def build_rows():
    rows, groups = [], {}
    for index, (emoji, name, category, use_number, thing_color) in enumerate(ROWS, start=1):
        sprite_id = str(index)
        group = groups.setdefault((category, name), sprite_id)
        kata = katakana(name)
        small_h = small_character_name(name)
        small_k = katakana(small_h) if small_h else ""
        row = {
            "a": sprite_id, "b": group, "c": name, "d": long_vowel_name(name), "e": small_h, "f": small_k, "g": kata,
            "h": category, "i": [], "j": use_number, "k": name in SMALL, "l": name in SMALL_WIDTH,
            "m": voice_file(sprite_id), "n": SPRITE_DIRECTORY, "o": color(thing_color), "p": False,
        }
        row.update({
            "a1": f"{SPRITE_DIRECTORY}/id{sprite_id}.png",
            "b1": name[-1],
            "c1": name[len(name) // 2],
            "d1": kata[0] if kata else "\u0000",
            "e1": bool(row["d"].strip()),
            "f1": bool(kata.strip()),
            "g1": name[0],
            "h1": list(name),
            "i1": list(kata),
        })
        rows.append((row, emoji))
    return rows


def kana_table():
    basic = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    voiced = "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"
    return list(basic) + ["ゔ"] + list(voiced)


def shape_pictures():
    colours = [("red", "#ef5350"), ("blue", "#42a5f5"), ("yellow", "#ffd54f"), ("green", "#66bb6a"),
               ("orange", "#ffa726"), ("purple", "#ab47bc"), ("pink", "#f48fb1")]
    out = []
    for shape in ("circle", "square", "triangle", "star"):
        for cname, hex_text in colours:
            out.append({"path": f"shape/{shape}_{cname}", "shape": shape, "color": hex_text})
    for cname, hex_text in colours:
        out.append({"path": f"block/{cname}", "shape": "block", "color": hex_text})
    for value in (1, 5, 10, 50, 100, 500):
        out.append({"path": f"coin/{value}", "shape": "coin", "value": value})
    for hour in range(1, 13):
        for minute in (0, 30):
            out.append({"path": f"clock/{hour:02d}_{minute:02d}", "shape": "clock", "hour": hour, "minute": minute})
    return out


# The seals' file names (Master/seal) and the emoji each is drawn from.
SEALS = {
    "うさぎ": "🐰", "いぬ": "🐶", "ねこ": "🐱", "ぱんだ": "🐼", "ぞう": "🐘", "らいおん": "🦁", "きりん": "🦒", "くま": "🐻",
    "ひよこ": "🐤", "ぶた": "🐷", "てんとうむし": "🐞", "ちょうちょ": "🦋", "かぶとむし": "🪲", "みつばち": "🐝",
    "さかな": "🐟", "たこ": "🐙", "くじら": "🐳", "かめ": "🐢", "いるか": "🐬", "かに": "🦀", "おにぎり": "🍙", "けーき": "🍰",
    "どーなつ": "🍩", "あいすくりーむ": "🍨", "ぷりん": "🍮", "りんご": "🍎", "ばなな": "🍌", "いちご": "🍓", "ぶどう": "🍇",
    "にんじん": "🥕", "めろん": "🍈", "ひまわり": "🌻", "ちゅーりっぷ": "🌷", "さくら": "🌸", "くろーばー": "🍀",
    "でんしゃ": "🚃", "くるま": "🚗", "ひこうき": "✈", "ふね": "🚢", "しょうぼうしゃ": "🚒", "ほし": "⭐", "はーと": "❤",
    "ふうせん": "🎈", "おほしさま": "🌟", "にじ": "🌈",
}


# Seals the emoji font has no picture for, drawn by the tool.
SEAL_SHAPES = {"とんぼ": {"shape": "dragonfly", "color": "#3f8fd8"}}


def seal_pictures():
    with open(os.path.join(REPO, "Resources/Master/seal.json"), encoding="utf-8") as f:
        seals = json.load(f)["m_all"]
    out = []
    for seal in seals:
        for folder, name, style in (("seal", seal["c"], "sticker"), ("seal_outline", seal["d"], "silhouette")):
            if name in SEAL_SHAPES:
                out.append({"path": f"{folder}/{name}", **SEAL_SHAPES[name], "style": style})
                continue
            emoji = SEALS.get(name)
            if emoji is None:
                print(f"make-catalogue: no picture for the seal '{name}'", file=sys.stderr)
                continue
            out.append({"path": f"{folder}/{name}", "emoji": emoji, "style": style})
    return out


# Work thumbnails by the work's kind (letters, numbers, thinking): a card in the kind's colour.
THUMBNAIL_KINDS = {0: ("#f27a9b", "あ"), 1: ("#4a90d9", "123"), 2: ("#5cb85c", "○△")}


def thumbnail_pictures():
    paths = {}
    for table, path_field, kind_field in (("work", "e1", "f"), ("work_folder", "b1", None)):
        try:
            with open(os.path.join(REPO, f"Resources/Master/{table}.json"), encoding="utf-8") as f:
                rows = json.load(f)["m_all"]
        except (OSError, KeyError, ValueError):
            continue
        for row in rows:
            path = row.get(path_field, "")
            if not path.startswith("work_thumbnail/") or not path.endswith(".png") or path in paths:
                continue
            kind = row.get(kind_field, 0) if kind_field else 0
            colour, label = THUMBNAIL_KINDS.get(kind, THUMBNAIL_KINDS[0])
            paths[path] = {"path": path[:-len(".png")], "shape": "card", "color": colour, "label": label}
    return [paths[p] for p in sorted(paths)]


def main(argv):
    rows = build_rows()
    source = "generated by scripts/picture-maker/make-catalogue.py from scripts/picture-maker/catalogue.py (written for this project)"
    table = {"source": source, "m_all": [r for r, _ in rows]}
    with open(os.path.join(REPO, "Resources/Master/common_sprite.json"), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")

    pictures = [{"path": f"{SPRITE_DIRECTORY}/id{r['a']}", "emoji": emoji} for r, emoji in rows]
    for i, kana in enumerate(kana_table()):
        pictures.append({"path": f"hiragana_character/{i:03d}", "text": kana, "color": "#3a3f4b"})
        pictures.append({"path": f"katakana_character/{i:03d}", "text": katakana(kana), "color": "#3a3f4b"})
    for n in range(101):
        pictures.append({"path": f"number_character/{n}", "text": str(n), "color": "#3a3f4b"})
    pictures += shape_pictures()
    pictures += seal_pictures()
    pictures += thumbnail_pictures()
    manifest = {
        "source": source + "; kana, numerals and shapes listed there too",
        "size": 256, "margin": 12, "pixelsPerUnit": 100, "pivot": [0.5, 0.5],
        "fonts": {"emoji": "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                  "text": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "textFaceIndex": 0},
        "pictures": pictures,
    }
    with open(os.path.join(REPO, "Resources/Pictures/manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"{len(rows)} catalogue rows, {len(pictures)} pictures")

    if "--voices" in argv:
        voices = {r["m"][:-len(".ogg")]: r["c"] for r, _ in rows}
        for i, name in enumerate(CATEGORY_NAMES):
            voices[f"common_sprite_category/{i:03d}_common_sprite_category"] = name
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, encoding="utf-8") as f:
            json.dump(voices, f, ensure_ascii=False)
            tmp = f.name
        try:
            subprocess.run([sys.executable, os.path.join(REPO, "scripts/add-content-rows.py"), "voice", tmp, "--replace"], check=True)
        finally:
            os.unlink(tmp)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
