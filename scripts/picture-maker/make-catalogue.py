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
from catalogue import COLOUR_VARIANTS, LOANWORDS, ROWS, SMALL, SMALL_WIDTH  # noqa: E402
import appearing_pictures  # noqa: E402
import colouring_pictures  # noqa: E402
import dots_pictures  # noqa: E402
import outline_parts  # noqa: E402
import listen_pictures  # noqa: E402
import listen_select_pictures  # noqa: E402
import puzzle_pictures  # noqa: E402
import sentence_build_pictures  # noqa: E402
import question_story_pictures  # noqa: E402
import sentence_picture_pictures  # noqa: E402
import sentence_question_pictures  # noqa: E402
import spot_the_change  # noqa: E402
import sub_categories  # noqa: E402
import verb_pictures  # noqa: E402
import listen_count_pictures  # noqa: E402
import hundred_pictures  # noqa: E402
import jigsaw_pictures  # noqa: E402
import fit_pictures  # noqa: E402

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
    member_of = sub_categories.memberships()
    for index, (emoji, name, category, use_number, thing_color) in enumerate(ROWS, start=1):
        sprite_id = str(index)
        group = groups.setdefault((category, name), sprite_id)
        kata = katakana(name)
        small_h = small_character_name(name)
        small_k = katakana(small_h) if small_h else ""
        row = {
            "a": sprite_id, "b": group, "c": name, "d": long_vowel_name(name), "e": small_h, "f": small_k, "g": kata,
            "h": category, "i": member_of.get(sprite_id, []), "j": use_number, "k": name in SMALL, "l": name in SMALL_WIDTH,
            "m": voice_file(sprite_id), "n": SPRITE_DIRECTORY, "o": color(thing_color), "p": False, "q": name in LOANWORDS,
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
        if index in COLOUR_VARIANTS:
            shape, pattern, colours = COLOUR_VARIANTS[index]

            def drawn(colour):
                return {"shape": shape, "color": colour, **({"pattern": pattern} if pattern else {})}
            rows[-1] = (row, drawn(colours[0]))
            for k, colour in enumerate(colours[1:], start=1):
                variant = dict(row, a=f"{sprite_id}_{k}", h=-1, j=False, o=color(colour), a1=f"{SPRITE_DIRECTORY}/id{sprite_id}_{k}.png")
                rows.append((variant, drawn(colour)))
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
    # The block works colour their squares in all nine block colours.
    for cname, hex_text in [("yellow_green", "#9ccc3c"), ("aqua", "#4dd0e1")]:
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
    "さる": "🐵", "こあら": "🐨", "ぺんぎん": "🐧", "かえる": "🐸", "うし": "🐮", "うま": "🐴", "ねずみ": "🐭", "きつね": "🦊", "とら": "🐯",
    "ふくろう": "🦉", "はりねずみ": "🦔", "さめ": "🦈", "ねったいぎょ": "🐠", "いか": "🦑", "かたつむり": "🐌", "あり": "🐜", "ぴざ": "🍕", "くっきー": "🍪",
    "きゃんでぃ": "🍭", "ぱん": "🍞", "めだまやき": "🍳", "みかん": "🍊", "もも": "🍑", "さくらんぼ": "🍒", "すいか": "🍉", "ぱいなっぷる": "🍍",
    "とうもろこし": "🌽", "ばら": "🌹", "きのこ": "🍄", "さぼてん": "🌵", "ばす": "🚌", "ろけっと": "🚀", "じてんしゃ": "🚲", "きゅうきゅうしゃ": "🚑",
    "ぷれぜんと": "🎁", "おうかん": "👑", "さっかーぼーる": "⚽", "りぼん": "🎀",
    "ひつじ": "🐑", "りす": "🐿", "しか": "🦌", "いもむし": "🐛", "こおろぎ": "🦗", "くも": "🕷", "みみず": "🪱", "さそり": "🦂",
    "くものす": "🕸", "はえ": "🪰", "か": "🦟", "えび": "🦐", "ざりがに": "🦞", "ふぐ": "🐡", "あざらし": "🦭", "らっこ": "🦦",
    "ざとうくじら": "🐋", "かい": "🐚", "わに": "🐊", "はくちょう": "🦢", "あひる": "🦆", "かき": "🦪", "さんご": "🪸", "はんばーがー": "🍔",
    "ぽてと": "🍟", "かれー": "🍛", "らーめん": "🍜", "おすし": "🍣", "えびふらい": "🍤", "だんご": "🍡", "ほっとけーき": "🥞", "すぱげってぃ": "🍝",
    "おべんとう": "🍱", "ちょこれーと": "🍫", "そふとくりーむ": "🍦", "なし": "🍐", "れもん": "🍋", "きうい": "🥝", "とまと": "🍅", "きゅうり": "🥒",
    "なす": "🍆", "じゃがいも": "🥔", "ぶろっこりー": "🥦", "ぴーまん": "🫑", "たまねぎ": "🧅", "たんぽぽ": "🌼", "はいびすかす": "🌺", "もみのき": "🌲",
    "おおきなき": "🌳", "やしのき": "🌴", "もみじ": "🍁", "おちば": "🍂", "ふたば": "🌱", "ささ": "🎋", "いね": "🌾", "はなたば": "💐",
    "うえきばち": "🪴", "くさ": "🌿", "どんぐり": "🌰", "はっぱ": "🍃", "ぱとかー": "🚓", "たくしー": "🚕", "とらくたー": "🚜", "しんかんせん": "🚅",
    "へりこぷたー": "🚁", "ばいく": "🛵", "きかんしゃ": "🚂", "よっと": "⛵", "ぼーと": "🚤", "とらっく": "🚚", "ゆーふぉー": "🛸", "れーしんぐかー": "🏎",
    "ろーぷうぇい": "🚠", "おんぷ": "🎵", "かさ": "☂", "めざましどけい": "⏰", "べる": "🔔", "くまのぬいぐるみ": "🧸", "たこあげ": "🪁", "ぱれっと": "🎨",
    "えんぴつ": "✏", "ほん": "📚", "らんどせる": "🎒", "おつきさま": "🌙", "たいよう": "☀", "ゆきだるま": "⛄",
}


# Seals drawn by the tool, where no single emoji is the picture: shapes, or emoji laid together.
SEAL_SHAPES = {
    "とんぼ": {"shape": "dragonfly", "color": "#3f8fd8"},
    "あかとんぼ": {"shape": "dragonfly", "color": "#e5533d"},
    "おにやんま": {"shape": "dragonfly", "color": "#7cb342"},
    "しおからとんぼ": {"shape": "dragonfly", "color": "#5c6bc0"},
    "いととんぼ": {"shape": "dragonfly", "color": "#26c6da"},
    "ほたる": {"layers": [{"emoji": "🪲", "at": [0.5, 0.6], "size": [0.8, 0.8]}, {"emoji": "✨", "at": [0.78, 0.22], "size": [0.4, 0.4]}]},
    "すずむし": {"layers": [{"emoji": "🦗", "at": [0.46, 0.6], "size": [0.8, 0.8]}, {"emoji": "🎵", "at": [0.8, 0.2], "size": [0.36, 0.36]}]},
    "はなとちょうちょ": {"layers": [{"emoji": "🌼", "at": [0.36, 0.66], "size": [0.62, 0.62]}, {"emoji": "🦋", "at": [0.66, 0.32], "size": [0.56, 0.56]}]},
}


def theme_silhouette_pictures(sprites):
    # A locked theme card shows the grey cut-out of the catalogue picture its row names, tinted by its folder.
    by_path = {p["path"]: p for p in sprites}
    out, seen = [], set()
    for row in table_rows("theme_work"):
        sprite_id = row["j"]
        if sprite_id in seen:
            continue
        seen.add(sprite_id)
        picture = by_path.get(f"{SPRITE_DIRECTORY}/id{sprite_id}")
        if picture is None or not ("emoji" in picture or "layers" in picture):
            raise SystemExit(f"make-catalogue: the theme work '{row['a']}' names the picture {sprite_id}, which has no emoji to cut out")
        drawing = {k: v for k, v in picture.items() if k not in ("path", "outline", "silhouette", "style")}
        out.append({"path": f"silhouette/{sprite_id}", **drawing, "style": "silhouette"})
    return out


def seal_pictures():
    with open(os.path.join(REPO, "Resources/Master/seal.json"), encoding="utf-8") as f:
        seals = json.load(f)["m_all"]
    out = []
    for seal in seals:
        # The outlined form is the one a seal pops onto a button with, and stays: an earned seal, in colour.
        for folder, name, style in (("seal", seal["c"], "sticker"), ("seal_outline", seal["d"], "sticker")):
            if name in SEAL_SHAPES:
                out.append({"path": f"{folder}/{name}", **SEAL_SHAPES[name], "style": style})
                continue
            emoji = SEALS.get(name)
            if emoji is None:
                print(f"make-catalogue: no picture for the seal '{name}'", file=sys.stderr)
                continue
            out.append({"path": f"{folder}/{name}", "emoji": emoji, "style": style})
    return out


# Achievement cards, collected in the album: the front in the colour of what is counted (gold for rare
# cards, violet for rainbow ones) shows what is counted (the seal the menus show, a medal, a certificate,
# a crown for a whole theme folder), the level's star for a level's seals, and the count to reach; the back
# of every card is one pattern of stars.
ACHIEVEMENT_COLOURS = {1: "#f46a5e", 2: "#f2a93b", 3: "#66bb6a", 4: "#4a90d9", 5: "#f2a93b", 6: "#26a69a",
                       7: "#ec6fa0", 8: "#3f9fc4", 9: "#7e8ce0", 10: "#8d6e63"}
ACHIEVEMENT_COUNTED = {1: "seal", 2: "medal", 3: "seal", 4: "seal", 5: "medal", 6: "seal", 7: "seal", 8: "certificate",
                       9: "seal", 10: "crown"}
ACHIEVEMENT_PICTOGRAMS = {"seal": SEALS["うさぎ"], "medal": "🏅", "certificate": "📜", "crown": "👑"}
ACHIEVEMENT_CARD_SIZE = {"width": 192, "height": 256}


def achievement_card_front(row):
    rare, rainbow = row["h"] == 5, row["g"]
    colour = "#b388ff" if rainbow else "#f2c230" if rare else ACHIEVEMENT_COLOURS.get(row["b"], "#f46a5e")
    layers = [{"emoji": ACHIEVEMENT_PICTOGRAMS[ACHIEVEMENT_COUNTED.get(row["b"], "seal")], "at": [0.5, 0.34], "size": [0.6, 0.4]}]
    if row["b"] == 3:  # a level's seals: the level's star beside the picture
        layers.append({"text": f"★{row['c']}", "color": "#fff59d", "at": [0.78, 0.12], "size": [0.34, 0.14]})
    layers.append({"text": str(row["d"]), "color": "#ffffff", "at": [0.5, 0.74], "size": [0.72, 0.26]})
    if rare or rainbow:
        layers += [{"emoji": "✨", "at": [0.16, 0.1], "size": [0.2, 0.14]}, {"emoji": "✨", "at": [0.84, 0.9], "size": [0.2, 0.14]}]
    if rainbow:
        layers.append({"emoji": "🌈", "at": [0.16, 0.91], "size": [0.2, 0.12]})
    return {"ground": colour, "layers": layers, **ACHIEVEMENT_CARD_SIZE}


ACHIEVEMENT_CARD_BACK = {"ground": "#5c6bc0", "layers": [
    {"emoji": "⭐", "at": [0.5, 0.5], "size": [0.56, 0.42]},
    {"emoji": "✨", "at": [0.2, 0.16], "size": [0.2, 0.14]}, {"emoji": "✨", "at": [0.8, 0.16], "size": [0.2, 0.14]},
    {"emoji": "✨", "at": [0.2, 0.84], "size": [0.2, 0.14]}, {"emoji": "✨", "at": [0.8, 0.84], "size": [0.2, 0.14]}],
    **ACHIEVEMENT_CARD_SIZE}


def achievement_card_pictures():
    with open(os.path.join(REPO, "Resources/Master/achievement.json"), encoding="utf-8") as f:
        rows = json.load(f)["m_all"]
    out = []
    for row in rows:
        number = f"{row['f']:03d}"
        out.append({"path": f"Sprites/achievement_card/f_{number}", **achievement_card_front(row)})
        out.append({"path": f"Sprites/achievement_card/b_{number}", **ACHIEVEMENT_CARD_BACK})
    out.append({"path": "Sprites/achievement_card/dummy", "shape": "card", "color": "#eceff1", "label": "", **ACHIEVEMENT_CARD_SIZE})
    return out


# Work thumbnails by the work's kind (letters, numbers, thinking): a card in the kind's colour.
THUMBNAIL_KINDS = {0: ("#f27a9b", "あ"), 1: ("#4a90d9", "123"), 2: ("#5cb85c", "○△")}
# Rows without a kind column are told by the first word of their picture's name.
THUMBNAIL_KIND_BY_WORD = {"addition": 1, "kazu": 1, "number": 1, "shape": 2, "chie": 2}


# Works of one kind that sit side by side on the menu get a mark of their own, so their cards differ.
THUMBNAIL_LABELS = {"draw_hiragana_1": "あ", "draw_katakana_sample_1": "ア",
                    "draw_character_fill_hiragana_1": "なまえ", "draw_character_fill_katakana_1": "ナマエ",
                    "number_addition_and_1": "2+1", "number_addition_and_2": "3+2",
                    "number_addition_and_3": "4+3", "number_addition_and_5": "5+3",
                    "number_addition_lack_1": "2+□", "number_addition_lack_2": "3+□", "number_addition_lack_3": "4+□", "number_addition_lack_4": "5+□", "number_addition_lack_5": "6+□",
                    "number_addition_make_total_1": "□+□=5", "number_addition_make_total_2": "□+□=6", "number_addition_make_total_3": "□+□=7", "number_addition_make_total_4": "□+□=8", "number_addition_make_total_5": "□+□=9",
                    "number_addition_draw_1": "1+2=", "number_addition_draw_2": "2+3=", "number_addition_draw_3": "3+4=", "number_addition_draw_4": "4+5=", "number_addition_draw_5": "5+6=",
                    "number_addition_carry_up_1": "9+2", "number_addition_carry_up_2": "9+3", "number_addition_carry_up_3": "9+4", "number_addition_carry_up_9": "9+5", "number_addition_carry_up_11": "9+6", "number_addition_carry_up_12": "9+7",
                    "number_addition_carry_up_14": "9+8", "number_addition_carry_up_19": "9+9", "number_addition_carry_up_22": "8+3", "number_addition_carry_up_24": "8+4", "number_addition_carry_up_26": "8+5", "number_addition_carry_up_27": "8+6",
                    "number_addition_carry_up_32": "8+7", "number_addition_carry_up_41": "8+8", "number_addition_carry_up_42": "7+4", "number_addition_carry_up_43": "7+5", "number_addition_carry_up_44": "7+6",
                    "number_addition_2digit_28": "11+8",
                    "addition_lack": "あと□", "addition_make_total": "□と□", "addition_draw": "かく", "addition_carry_up": "9+3",
                    "number_addition_carry_up_10": "6+□", "number_addition_carry_up_15": "7+□=", "number_addition_carry_up_40": "6+6=", "number_addition_of_ten_1": "1+9", "number_addition_of_ten_3": "2+8", "number_addition_of_ten_9": "3+7", "number_addition_of_ten_12": "4+6", "number_addition_of_ten_14": "5+5", "number_addition_of_ten_19": "6+4", "number_addition_of_ten_20": "7+3", "number_addition_of_ten_24": "8+2", "number_addition_of_ten_32": "9+1", "number_addition_of_ten_15": "10+5", "number_addition_of_ten_17": "10+6", "number_addition_of_ten_22": "10+7", "number_addition_of_ten_26": "10+8", "number_addition_of_ten_27": "10+9", "addition_of_ten": "10+□",
                    "number_addition_zero_1": "0+2", "number_addition_zero_3": "2+0", "number_addition_zero_7": "0+□", "number_addition_zero_13": "3+0", "number_addition_zero_17": "0と□", "number_addition_zero_19": "4+0", "number_addition_zero_22": "0+5", "number_addition_zero_24": "5+0", "number_addition_zero_25": "0+6", "number_addition_zero_40": "6+0", "addition_zero": "0+1",
                    "number_addition_up_to_twenty_1": "12+3", "number_addition_up_to_twenty_2": "13+2", "number_addition_up_to_twenty_3": "14+1", "number_addition_up_to_twenty_9": "11+□", "number_addition_up_to_twenty_10": "12+□", "number_addition_up_to_twenty_11": "13+□", "number_addition_up_to_twenty_12": "□+□=15", "number_addition_up_to_twenty_14": "□+□=16", "number_addition_up_to_twenty_15": "15+2=", "number_addition_up_to_twenty_17": "17=□+□", "number_addition_up_to_twenty_19": "□と□", "number_addition_up_to_twenty_20": "18=□+□", "number_addition_up_to_twenty_22": "11+6", "number_addition_up_to_twenty_24": "12+5", "number_addition_up_to_twenty_26": "13+4", "number_addition_up_to_twenty_27": "14+3", "number_addition_up_to_twenty_32": "15+1", "number_addition_up_to_twenty_40": "16+□", "number_addition_up_to_twenty_41": "11+7", "number_addition_up_to_twenty_42": "12+6", "number_addition_up_to_twenty_43": "13+5", "number_addition_up_to_twenty_44": "14+4", "addition_up_to_twenty": "12+5",
                    "number_addition_up_to_twenty_1": "12+3", "number_addition_up_to_twenty_2": "13+2", "number_addition_up_to_twenty_3": "14+1", "number_addition_up_to_twenty_9": "11+□", "number_addition_up_to_twenty_10": "12+□", "number_addition_up_to_twenty_11": "13+□", "number_addition_up_to_twenty_12": "□+□=15", "number_addition_up_to_twenty_14": "□+□=16", "number_addition_up_to_twenty_15": "15+2=", "number_addition_up_to_twenty_19": "□と□", "number_addition_up_to_twenty_22": "11+6", "number_addition_up_to_twenty_24": "12+5", "number_addition_up_to_twenty_26": "13+4", "number_addition_up_to_twenty_27": "14+3", "number_addition_up_to_twenty_32": "15+1", "number_addition_up_to_twenty_40": "16+□", "number_addition_up_to_twenty_41": "11+7", "number_addition_up_to_twenty_42": "12+6", "number_addition_up_to_twenty_43": "13+5", "number_addition_up_to_twenty_44": "14+4", "addition_up_to_twenty": "12+5",
                    "number_decompose_1": "2いろ", "number_decompose_2": "5は□と□", "number_decompose_3": "3と2", "number_decompose_4": "6は□と□", "number_decompose_5": "7は□と□", "number_decompose_11": "4=1+3", "number_decompose_12": "5=2+□", "number_decompose_13": "6=3+3", "number_decompose_14": "□と□", "number_decompose_15": "8=3+□", "addition_decompose": "5=2+3",
                    "character_fill_hiragana_1": "い・ぬ", "character_maze_1": "あ→い", "kana_core_works": "かな",
                    "number_addition_and_4": "□+□=□", "number_addition_formula_1": "2+3?", "number_addition_formula_2": "□+□", "number_addition_formula_3": "2+1=3", "number_addition_formula_4": "3+4=", "number_addition_formula_5": "4+2=", "number_addition_greater_than_1": "2より1", "number_addition_greater_than_2": "3より2", "number_addition_greater_than_4": "4より1", "number_addition_greater_than_5": "5より3", "number_addition_greater_than_6": "6より2", "addition_formula": "1+2",
                    "number_subtract_formula_1": "5-2", "number_subtract_formula_2": "□-□=3", "number_subtract_formula_3": "6-2=4", "number_subtract_formula_4": "7-3", "number_subtract_formula_5": "8-5=□", "subtract_formula": "5-2", "number_subtract_grid_1": "-│?", "number_subtract_grid_2": "-│×", "number_subtract_grid_3": "-│□", "number_subtract_grid_4": "-│□□", "number_subtract_grid_up_to_nineteen_1": "15-│?", "number_subtract_grid_up_to_nineteen_2": "16-│×", "number_subtract_grid_up_to_nineteen_4": "17-│□", "subtract_grid": "-│?",
                    "number_addition_maze_1": "めいろ", "number_addition_carry_up_maze_1": "9+3=12", "number_addition_of_ten_maze_1": "10+4=14", "number_addition_up_to_twenty_maze_1": "13+5=18", "number_addition_result_maze_1": "□+□=7", "addition_maze": "めいろ", "number_addition_many_2": "5は3より", "number_addition_many_3": "6は4より", "number_addition_many_4": "7は5より", "addition_many": "いくつ おおい", "number_addition_three_maze_1": "2+3+4", "number_addition_three_carry_up_maze_1": "5+6+3", "number_addition_three_result_maze_1": "□+□+□",
                    "character_sample_maze_1": "め・ぬ",
                    "character_capital_maze_1": "か…", "character_dakuon_handakuon_maze_1": "か・が", "character_long_vowel_maze_1": "ぞう", "character_name_empty_maze_1": "い○", "character_name_find_maze_1": "い→ぬ", "character_name_sprite_maze_1": "えとな", "character_similar_maze_1": "さ・き", "character_small_maze_1": "っ・つ", "character_transform_1": "くま→くるま", "kana_mazes": "めいろ",
                    "number_subtract_1": "5-2", "number_subtract_up_to_ten_1": "6-□", "number_subtract_up_to_ten_2": "7-3", "number_subtract_up_to_ten_3": "8-5", "number_subtract_up_to_ten_4": "9-4", "number_subtract_up_to_ten_5": "6-2=", "subtract_within_ten": "7-3", "number_subtract_2": "5と3", "subtract_compare": "ちがい", "number_subtract_few_2": "3と5", "number_subtract_few_4": "4は7より", "number_subtract_few_5": "2は6より", "number_subtract_less_than_2": "7より2", "number_subtract_less_than_5": "8より3",
                    "money_coin_select_1": "10えん", "money_works": "えん",
                    "number_subtract_trump_1": "5-2=3", "number_subtract_trump_2": "□-□=□", "number_subtract_trump_3": "6-2=□", "number_subtract_trump_4": "5は□と□", "number_subtract_trump_5": "7-3=?", "subtract_trump": "8-3", "number_subtract_remain_1": "のこり", "number_subtract_remain_2": "3だい", "number_subtract_remain_3": "□-□=□", "number_subtract_remain_4": "5-2", "number_subtract_remain_5": "4-1=", "subtract_remain": "のこり",
                    "clock_analog_2": "3じ", "clock_minute_analog_2": "3じ15ふん", "clock_analog_3": "なんじ", "clock_minute_analog_3": "なんぷん", "clock_analog_1": "きく", "clock_minute_analog_1": "ふんを きく", "clock_works": "とけい",
                    "number_addition_many_1": "3は1より", "number_addition_many_5": "8は5より", "number_addition_up_to_hundred_maze_1": "40+30",
                    "number_subtract_less_than_4": "5→3",
                    "clock_basic_1": "どれ", "clock_basic_2": "1から12", "clock_basic_3": "ただしい", "clock_basic_4": "○", "clock_basic_5": "はり", "clock_sentence_1": "2じかんご", "clock_works_3": "しろう", "clock_analog_order_maze_1": "1じ→2じ", "clock_analog_order_maze_2": "5ふんずつ", "clock_digital_order_maze_1": "1:00→2:00", "clock_digital_order_maze_2": "1:05→1:10", "clock_analog_maze_1": "3じ", "clock_analog_maze_2": "3じ10ぷん", "clock_analog_maze_3": "ながい はり", "clock_analog_maze_4": "みじかい はり", "clock_digital_maze_1": "3:00", "clock_digital_maze_2": "3:10", "clock_mazes": "めいろ",
                    "number_subtract_few_1": "3と5", "number_subtract_few_3": "±2", "number_subtract_less_than_1": "7より−2", "number_subtract_less_than_3": "7→5", "number_subtract_remain_1": "5から2",
                    "character_table_select_1": "あ□う", "character_table_find_1": "「か」", "character_table_draw_1": "あ○う", "dakuten_handakuten_table_select_1": "が□ぐ", "dakuten_handakuten_table_find_1": "「ぱ」", "dakuten_handakuten_table_draw_1": "が○ぐ", "character_table_picture_1": "え・あ", "kana_tables": "あかさ", "character_fit_puzzle_1": "ピース", "kana_puzzles": "パズル",
                    "clock_digital_1": "3:00", "clock_minute_digital_1": "3:15", "clock_digital_2": "4:00", "clock_minute_digital_2": "4:25", "clock_digital_3": "5:30", "clock_minute_digital_3": "5:40", "clock_hand_1": "はり", "clock_minute_hand_1": "はり15", "clock_adjust_1": "12→3", "clock_analog_listen_1": "きく", "clock_digital_listen_1": "きく 3:00", "clock_analog_listen_2": "きく ふん", "clock_digital_listen_2": "きく 3:15", "clock_analog_4": "3じ─", "clock_minute_analog_4": "3じ15ふん─", "clock_digital_4": "─3:00", "clock_minute_digital_4": "─3:15", "clock_works_2": "12:00",
                    "money_coin_select_large_1": "おおきい", "money_coin_basic_1": "1えん", "money_coin_select_correct_1": "いくら", "money_coin_select_correct_2": "10+5",
                    "character_name_sort_puzzle_1": "こね→ねこ", "long_vowel_select_1": "ぞ□", "long_vowel_select_2": "ぞう・ぞー", "kana_long_vowel": "ぞう", "long_vowel_small_character_1": "ただしい ぶん", "long_vowel_small_character_2": "まちがい", "long_vowel_small_character_3": "○を かく", "kana_long_vowel_sentence": "ぶん", "character_overlap_2": "ねこ", "character_overlap_1": "どの え", "kana_overlap": "みつける", "character_find_1": "ね→こ",
                    "arrow_maze_1": "→↑→", "thinking_mazes": "めいろ",
                    "janken_1": "ぐー", "janken_2": "ちょき?", "janken_3": "かつ?", "janken_4": "かつ て", "janken_5": "けっか", "thinking_janken": "じゃんけん",
                    "calendar_1": "20にち", "calendar_2": "もくようび", "calendar_3": "よみかた", "thinking_calendar": "カレンダー",
                    "long_vowel_draw_1": "ぞ○", "character_overlap_3": "あかを かく", "apple_maze_1": "えの みち", "aha_1": "どこ？", "appear_illustration_1": "でてくる え", "thinking_pictures": "みる",
                    "sample_flip_maze_1": "⇄", "sample_sprite_maze_1": "いろ・かたち", "sample_sprite_maze_3": "にてる", "onomatopoeia_maze_1": "わんわん", "sample_position_maze_1": "ならび", "picture_mazes": "えめいろ", "shadow_maze_1": "かげ", "picture_choice_mazes": "かげ",
                    "sample_flip_maze_1": "⇄", "picture_mazes": "えめいろ",
                    "number_maze_1": "2→4→6", "number_how_to_count_maze_1": "1ぽん→2ほん", "number_up_to_ten_maze_1": "3この くだもの", "number_mazes": "1→2→3", "number_subtract_maze_1": "5-2=3", "number_subtract_up_to_nineteen_maze_1": "15-2=13", "number_subtract_up_to_hundred_maze_1": "50-20", "number_subtract_carry_down_maze_1": "12-5=7", "number_subtract_ten_maze_1": "10-4=6", "number_subtract_three_maze_1": "9-2-3", "number_subtract_mazes": "ひきざん",
                    "money_coin_select_same_1": "おなじ?", "money_coin_select_large_2": "どっち", "money_works_2": "くらべる",
                    "sample_flip_maze_1": "⇄", "sample_sprite_maze_1": "いろ・かたち", "sample_sprite_maze_3": "にてる", "onomatopoeia_maze_1": "わんわん", "sample_position_maze_1": "ならび", "picture_mazes": "えめいろ", "shadow_maze_1": "かげ", "picture_choice_mazes": "かげ", "outline_maze_1": "せん", "similar_sprite_maze_1": "とら・らいおん",
                    "number_maze_1": "2→4→6", "number_how_to_count_maze_1": "1ぽん→2ほん", "number_up_to_ten_maze_1": "3この くだもの", "number_mazes": "1→2→3", "number_subtract_maze_1": "5-2=3", "number_subtract_up_to_nineteen_maze_1": "15-2=13", "number_subtract_up_to_hundred_maze_1": "50-20", "number_subtract_carry_down_maze_1": "12-5=7", "number_subtract_ten_maze_1": "10-4=6", "number_subtract_three_maze_1": "9-2-3", "number_subtract_result_maze_1": "こたえ 5", "number_subtract_three_result_maze_1": "9-2-2", "number_subtract_mazes": "ひきざん",
                    "shiritori_maze_1": "りす→すいか", "word_mazes": "しりとり", "kanji_maze_1": "右上下", "kanji_mazes": "かんじ", "sentence_onomatopoeia_find_maze_1": "わん○○",
                    "money_coin_select_same_1": "おなじ?", "money_coin_select_large_2": "どっち", "money_works_2": "くらべる", "money_coin_match_1": "ちょうど", "money_coin_maze_1": "100えん", "money_coin_match_maze_1": "150えん", "money_coin_large_sort_puzzle_1": "100>10",
                    "gomoku_1": "○○○", "thinking_puzzles": "ならべる",
                    "sample_flip_maze_1": "⇄", "sample_sprite_maze_1": "いろ・かたち", "sample_sprite_maze_3": "にてる", "onomatopoeia_maze_1": "わんわん", "sample_position_maze_1": "ならび", "picture_mazes": "えめいろ", "shadow_maze_1": "かげ", "picture_choice_mazes": "かげ", "outline_maze_1": "せん", "similar_sprite_maze_1": "とら・らいおん", "order_maze_1": "じゅんばん",
                    "shiritori_maze_1": "りす→すいか", "word_mazes": "しりとり", "kanji_maze_1": "右上下", "kanji_mazes": "かんじ", "sentence_onomatopoeia_find_maze_1": "わん○○", "verb_maze_1": "たべる",
                    "select_color_1": "なにいろ", "select_color_2": "いろ→え", "select_color_3": "あかを あつめる", "thinking_colors": "いろ",
                    "gomoku_1": "○○○", "iiroironahikaku_1": "くらべる", "thinking_puzzles": "ならべる",
                    "sample_flip_maze_1": "⇄", "sample_sprite_maze_1": "いろ・かたち", "sample_sprite_maze_3": "にてる", "onomatopoeia_maze_1": "わんわん", "sample_position_maze_1": "ならび", "picture_mazes": "えめいろ", "shadow_maze_1": "かげ", "picture_choice_mazes": "かげ", "outline_maze_1": "せん", "similar_sprite_maze_1": "とら・らいおん", "order_maze_1": "じゅんばん", "sample_picture_maze_1": "ぶぶん",
                    "shiritori_maze_1": "りす→すいか", "word_mazes": "しりとり", "kanji_maze_1": "右上下", "kanji_mazes": "かんじ", "sentence_onomatopoeia_find_maze_1": "わん○○", "verb_maze_1": "たべる", "sentence_onomatopoeia_maze_1": "わんわん",
                    "hidden_number_1": "はち→かく", "hidden_number_2": "はち—8", "hidden_number_3": "はち→8",
                    "sample_picture_1": "おなじ え", "sample_picture_2": "おなじ? ちがう?", "sample_pictures": "どれ", "order_maze_2": "ドーナツ",
                    "select_color_4": "え―あか", "select_color_5": "ロケット", "select_color_6": "●▲", "select_color_8": "あおは どれ", "select_color_9": "みほん",
                    "block_puzzle_1": "■■□", "rotate_block_puzzle_1": "まわす",
                    "sentence_verb_maze_1": "えとうごき", "kanji_any_maze_1": "山と川", "kanji_read_maze_1": "やま 山", "kanji_category_maze_1": "なかま",
                    "color_maze_1": "あかの みち", "color_sort_puzzle_1": "あか あお きいろ", "basic_study_color_2": "あか", "basic_study_color_1": "●●●", "basic_study_color_4": "あか?", "thinking_color_study": "いろあそび",
                    "find_same_category_1": "おなじ なかま", "find_same_category_2": "なかま→", "find_same_category_3": "なかまはずれ", "thinking_groups": "なかま",
                    "order_maze_3": "ぼうし→りぼん",
                    "kanji_mistake_maze_1": "右手",
                    "pattern_maze_1": "しましま",
                    "kanji_okurigana_maze_1": "大きい", "kanji_word_read_maze_1": "はなび 花火",
                    "kanji_sprite_maze_1": "え→犬", "kanji_word_empty_maze_1": "○火", "kanji_word_find_maze_1": "花たば",
                    "kanji_money": "十円玉", "kanji_money_coin_1": "○円玉", "kanji_money_coin_2": "十円玉？", "kanji_money_coin_3": "円→円", "kanji_money_coin_4": "十円玉→", "kanji_money_coin_5": "●―十円玉", "kanji_money_coin_6": "□円玉", "kanji_money_coin_7": "円十玉？",
                    "kanji_numbers": "一二三", "kanji_number_change_1": "5→五", "kanji_number_change_2": "五→5", "kanji_number_change_3": "三十○",
                    "kanji_number_2": "●●●三", "kanji_number_3": "●●二?", "kanji_number_5": "○ほん",
                    "kanji_number_6": "5 ？", "kanji_number_4": "3＝三", "kanji_number_1": "なぞる 一", "kanji_number_7": "？→七",
                    "kanji_position": "左 右", "kanji_position_6": "左？右？", "kanji_position_10": "まん中？", "kanji_position_11": "まん中", "kanji_position_7": "左を なぞる", "kanji_position_9": "まん○", "kanji_position_1": "上 みほん", "kanji_position_4": "上―うえ",
                    "kanji_pick": "手右？", "kanji_multi_2": "みぎて 右手", "kanji_hide_2": "■日■",
                    "kanji_add_1": "木+木=？",
                    "kanji_same_read_13": "天 雨 あま", "kanji_multi_1": "□□→ 右手", "kanji_mistake_2": "右千？", "kanji_mistake_3": "右千→手", "kanji_okurigana_1": "大きい？", "kanji_okurigana_2": "大い 大きい", "kanji_match_read_2": "「やま」→山", "kanji_reverse_1": "木|", "kanji_reverse_2": "木|→",
                    "trace_hiragana_1": "あ→", "trace_katakana_1": "ア→", "trace_hiragana_sample_1": "おてほん あ", "trace_katakana_sample_1": "おてほん ア", "trace_hiragana_word_1": "い→ぬ", "trace_katakana_word_1": "イ→ヌ", "empty_character_1": "○に かく",
                    "select_any_hiragana_1": "あ2●", "select_any_hiragana_2": "あ→□", "select_hiragana_1": "あ あ", "select_capital_hiragana_1": "か…", "kana_select": "あ？",
                    "select_any_number_1": "3●7", "select_any_number_2": "3→□", "number_select": "3？",
                    "select_katakana": "あ→ア", "select_pair_katakana_1": "か→カ", "select_pair_hiragana_1": "カ→か", "select_pair_katakana_2": "あいう", "select_pair_hiragana_2": "アイウ", "select_pair_katakana_3": "し→シ", "select_pair_hiragana_3": "シ→し", "select_pair_hiragana_4": "ネコ―ねこ", "select_pair_hiragana_5": "ツ→つ", "kana_pair": "あ・ア",
                    "select_same_hiragana_1": "え→え", "select_same_hiragana_2": "え―え", "kana_same": "おなじ",
                    "select_any_katakana_1": "ア？", "review_katakana_1": "アイウ？", "select_any_katakana_2": "ネコ？", "select_any_katakana_3": "ネコ→", "katakana_select": "ア",
                    "similar_character_select_1": "○ひる", "similar_character_select_2": "ほん―けん", "similar_character_select_3": "み□ん", "similar_character_select_4": "ばら？", "similar_character_draw": "○ば", "kana_similar": "あ・お",
                    "which_hiragana": "いぬ？", "kana_name": "なまえ",
                    "select_katakana_name_1": "○ヌ", "select_katakana_name_2": "イヌ？", "select_katakana_name_3": "セ…", "select_katakana_name_4": "イ□", "select_katakana_name_5": "え―イヌ", "select_katakana_name_6": "ヌイ→イヌ", "select_katakana_name_7": "○ヌ かく", "katakana_name": "ナマエ",
                    "select_incorrect_katakana_1": "ヨ？", "select_incorrect_katakana_2": "ヨ？ヨ？", "select_incorrect_katakana_3": "ヨ→かく", "katakana_wrong": "ヘンナ",
                    "small_character_select_1": "っ・つ", "small_character_select_katakana_1": "ッ・ツ", "small_character_select_2": "っ―つ", "small_character_select_katakana_2": "ッ―ツ", "small_character_trace_1": "っ→", "kana_small": "ちいさい",
                    "spot_the_difference_character": "ぬぬめ", "kana_spot": "ちがう",
                    # particle works (scripts/language-works/particle_a.py)
                    "particle": "を・に", "particle_2": "が？を？", "particle_12": "へ・で", "particle_13": "「？」",
                    # The reading question and story works.
                    "question_1": "よむ？", "question_listen_1": "きく？", "question": "こたえ",
                    "pass_time_6": "1→？", "pass_time_5": "1→？？", "pass_time_2": "12？", "pass_time": "つぎは",
                    }
# The sound-word works and the kana-removal word games.
THUMBNAIL_LABELS.update({"onomatopoeia_1": "え―わん", "onomatopoeia_2": "わん→え", "onomatopoeia_3": "わん○", "onomatopoeia_4": "わん？",
                         "onomatopoeia_5": "えの ぶん", "sound_word": "わんわん", "raccoon_dog_1": "たいたぬ", "raccoon_dog_2": "いぬた？",
                         "raccoon_dog_3": "いたぬ→いぬ", "kana_removal": "ぬく"})
# The language puzzles (scripts/language-works/puzzles.py).
THUMBNAIL_LABELS.update({"onomatopoeia_sort_puzzle_1": "わん⇄わん", "picture_drag_1": "え⇄え", "language_puzzle": "ならべて"})
# The particle card, handwriting and line works (scripts/language-works/particle_b.py).
THUMBNAIL_LABELS.update({"particle_1": "いぬ□", "particle_11": "□まで", "particle_5": "いぬ○", "particle_15": "○で かく",
                         "particle_3": "え―ぶん", "particle_4": "え―が？"})
# The sentence choice and pairing works (scripts/sentence-works/pick.py); the family folders are shared.
THUMBNAIL_LABELS.update({"sentence_adjective_8": "あかい？", "sentence_particle_5": "は？を？", "sentence_particle_6": "ええ は？",
                         "sentence_subject_2": "だれが？", "sentence_verb_2": "たべる？", "sentence_verb_5": "え―のむ",
                         "sentence_adjective_15": "え―おおきい", "sentence_particle_2": "が？を？", "sentence_subject_5": "ねこ⇄ねずみ",
                         "sentence_subject_6": "ええ だれが？"})
for folder, label in {"sentence_adjective": "ようす", "sentence_particle": "ぶん", "sentence_subject": "だれが", "sentence_verb": "うごき"}.items():
    THUMBNAIL_LABELS.setdefault(folder, label)
# The drag-the-word sentence works (scripts/sentence-works/drag.py).
THUMBNAIL_LABELS.update({"sentence_adjective_1": "□が □", "sentence_adjective_2": "□い □", "sentence_adjective_4": "え え □",
                         "sentence_particle_3": "□ □", "sentence_particle_4": "ねこ□", "sentence_subject_3": "□が □が",
                         "sentence_subject_4": "□が □を", "sentence_verb_3": "□を □", "sentence_verb_4": "を□ を□"})
# The word-class sentence rows' own work (scripts/sentence-works/rows.py).
THUMBNAIL_LABELS.update({"sentence_adjective_9": "あかく→い"})
# The handwriting fill sentence works (scripts/sentence-works/write.py).
THUMBNAIL_LABELS.update({"sentence_adjective_10": "ち○さい", "sentence_adjective_11": "あ○い", "sentence_adjective_12": "あか○",
                         "sentence_adjective_14": "○さい", "sentence_particle_7": "ねこ○", "sentence_particle_8": "ぼく○", "sentence_particle_9": "さかな○",
                         "sentence_verb_7": "ねこが ○む"})

# The choose-the-word and connect-the-words sentence works (scripts/sentence-works/choose.py).
sys.path.insert(0, os.path.join(REPO, "scripts"))
from work_rows import script_module  # noqa: E402
import pattern_picture_names  # noqa: E402
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/sentence-works/choose.py")).thumbnail_labels())
# The sentence choice works of the counter, sound-word and time-word folders (scripts/sentence-works/pick.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/sentence-works/pick.py")).thumbnail_labels())
for folder, label in {"sentence_how_to_count": "かぞえる", "sentence_onomatopoeia": "おと", "sentence_time": "いつ"}.items():
    THUMBNAIL_LABELS.setdefault(folder, label)
# The drag-the-word works of the counter, sound-word and time-word families (scripts/sentence-works/drag.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/sentence-works/drag.py")).thumbnail_labels())
# The handwriting fill works of the counter, sound-word and time-word families and, unless another
# script names them, their folders (scripts/sentence-works/write.py).
for work, label in script_module(os.path.join(REPO, "scripts/sentence-works/write.py")).thumbnail_labels().items():
    THUMBNAIL_LABELS.setdefault(work, label)
# The word-order sentence works (scripts/sentence-works/order.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/sentence-works/order.py")).thumbnail_labels())
THUMBNAIL_LABELS.update(verb_pictures.thumbnail_labels())
THUMBNAIL_LABELS.update(listen_count_pictures.thumbnail_labels())
# The word chain and word finding works (scripts/shiritori-works/shiritori.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/shiritori-works/shiritori.py")).thumbnail_labels())
# The three-number additions (scripts/addition-works/three-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/addition-works/three-works.py")).THUMBNAIL_LABELS)
# The formula works (scripts/formula-works/formula-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/formula-works/formula-works.py")).THUMBNAIL_LABELS)
# The listen-to-a-formula works (scripts/formula-works/listen-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/formula-works/listen-works.py")).THUMBNAIL_LABELS)
# The word problems that pick a formula or a number, and both word-problem folders (scripts/sentence-works/sentence-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/sentence-works/sentence-works.py")).THUMBNAIL_LABELS)
# The word problems answered by writing a number or by spinners (scripts/sentence-works/sentence-write-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/sentence-works/sentence-write-works.py")).THUMBNAIL_LABELS)
# The number-card word problems (scripts/sentence-works/sentence-card-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/sentence-works/sentence-card-works.py")).THUMBNAIL_LABELS)
# The two-digit subtraction works and their folders (scripts/subtract-works/two-digit-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/subtract-works/two-digit-works.py")).thumbnail_labels())
# The counting and area works and their folders (scripts/counting-works/counting.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/counting-works/counting.py")).thumbnail_labels())
# The same-pair works (scripts/thinking-works/samepair-works.py).
THUMBNAIL_LABELS.update(script_module(os.path.join(REPO, "scripts/thinking-works/samepair-works.py")).thumbnail_labels())
# The arithmetic test folder (scripts/comprehension-tests/number-addition.py).
THUMBNAIL_LABELS.update({"addition_test": "1+2", "subtraction_test": "3-1"})


# The search screen's tile of each work category: the category's own mark (optionally its colour) on a
# card in the category's colour, so no two tiles look alike. A listed category without a mark fails.
CATEGORY_MARKS = {"hiragana": ("あ",), "katakana": ("ア",), "kanji": ("山",),
                  "addition": ("1+2",), "subtraction": ("5-2",), "clock": ("3じ",), "money": ("10えん",), "number": ("123",),
                  "shape": ("○△",), "color": ("●●", "#fff176")}


def work_search_icon_pictures():
    colours = {r["a"]: hex_colour(r["b"]) for r in table_rows("work_category_color")}
    out = []
    for row in table_rows("work_category"):
        if not row.get("c"):
            continue
        mark = CATEGORY_MARKS.get(row["a"])
        if mark is None:
            sys.exit(f"make-catalogue: work category '{row['a']}' has a picture name but no mark in CATEGORY_MARKS")
        if row["e"] not in colours:
            sys.exit(f"make-catalogue: work category '{row['a']}' names the colour '{row['e']}', which has no row")
        picture = {"path": row["a2"][:-len(".png")], "shape": "card", "color": colours[row["e"]], "label": mark[0]}
        if len(mark) > 1:
            picture["labelColor"] = mark[1]
        out.append(picture)
    return out


def thumbnail_kind_by_name(path):
    words = path.rsplit("/", 1)[1][:-len(".png")].split("_")
    return next((THUMBNAIL_KIND_BY_WORD[w] for w in words if w in THUMBNAIL_KIND_BY_WORD), 0)


# A particle closing a title's word reads as half a phrase on a card: "あなを" shows as "あな" (but
# "くるっと" and "100まで" stay whole).
TITLE_PARTICLES = "をのにでとがはへ"
MARK_LENGTH = (6, 10)  # characters a card's mark reads at a glance; at the most, smaller


def _without_particle(word):
    if len(word) >= 2 and word[-1] in TITLE_PARTICLES and word[-2:] not in ("まで", "っと"):
        return word[:-1]
    return word


def title_marks(title):
    """The marks a card can take from its title: each of its words, then each two words side by side,
    short ones first; the whole title last."""
    words = title.split()
    short = [_without_particle(w) for w in words]
    marks = short + [short[i] + " " + short[i + 1] for i in range(len(words) - 1)]
    size = lambda m: len(m.replace(" ", ""))
    yield from (m for m in marks if 2 <= size(m) <= MARK_LENGTH[0])
    yield from (m for m in marks if MARK_LENGTH[0] < size(m) <= MARK_LENGTH[1])
    yield " ".join(words)


def own_title_marks(labels, works, folders):
    """Marks from their titles for the work and folder cards that no script names, or whose mark an earlier
    card beside them shows already: cards side by side (the works of a folder, the folders of a category)
    show a mark of their own, never the bare mark of their kind."""
    out = {}

    def stem(row, field):
        return row[field].rsplit("/", 1)[-1][:-len(".png")]

    def share_out(cards, taken):
        """cards: (row, field) side by side, in menu order; taken: the marks shown beside them elsewhere."""
        waiting = []
        for row, field in cards:
            mark = labels.get(stem(row, field), out.get(stem(row, field)))
            if mark and mark not in taken:
                taken.add(mark)
            else:
                waiting.append((row, field))
        for row, field in waiting:
            mark = next((m for m in title_marks(row.get("a1", "")) if m not in taken), None)
            if mark:
                out[stem(row, field)] = mark
                taken.add(mark)

    for folder in folders:
        share_out([(works[w], "e1") for w in folder["d"] if w in works], set())
    shown = {}
    for folder in folders:
        for name in folder["c"]:
            shown.setdefault(name, []).append(folder)
    for name, side_by_side in shown.items():
        share_out([(folder, "b1") for folder in side_by_side], set())
    return out


# The test folders stand side by side on the tests' folder select: each shows what its tests ask, in
# the colour of its own category (a counting test is not drawn in the letters' colour).
TEST_FOLDER_MARKS = {
    "hiragana_test": "あいう", "long_vowel_test": "おかあさん", "character_incorrect_test": "まちがい", "character_table_test": "あかさた",
    "kanji_fill_test": "山川", "kanji_similar_test": "木・本", "kanji_okurigana_test": "大きい", "character_write_test": "かく",
    "small_kana_test": "っ・ゃ", "kanji_read_test": "山→やま", "word_particle_ga_ha_wo_ni_de": "が・は・を", "word_particle_ha_wa_o_wo_ehe": "は・わ",
    "word_particle_henoto_test": "へ・の・と", "word_verb_test": "はしる", "word_compare_test": "うえ⇔した", "word_onomatopoeia_test": "わんわん",
    "sentence_onomatopoeia_test": "ざあざあ", "sentence_subject_test": "ねこが", "sentence_verb_test": "たべる", "sentence_adjective_test": "あかい",
    "sentence_basic_test": "ぶんと え", "sentence_how_to_count_test": "2ひき", "sentence_particle_test": "ねこを", "sentence_time_test": "きのう",
    "addition_test": "1+2", "subtraction_test": "3-1", "number_order_test": "1・2・3", "number_clock_test": "3じ", "number_large_test": "100",
    "number_block_count_test": "つみき", "number_select_test": "いくつ", "number_what_test": "なんばんめ", "number_money_coin_amount_test": "10えん",
    "number_money_coin_name_test": "おかね", "number_how_to_count_test": "1ぽん", "number_read_test": "1 いち",
    "chie_category_select_test": "なかま", "chie_fruit_select_test": "りんご", "chie_shape_select_test": "○△□", "chie_color_select_test": "あか あお",
    "pattern_select_test": "しましま", "chie_use_thing_select_test": "はさみ", "same_select_test": "おなじ", "shadow_select_test": "かげ",
    "chie_janken_select_test": "ぐー", "chie_comparison_select_test": "くらべる",
}
TEST_FOLDER_KINDS = {"moji": 0, "kazu": 1, "chie": 2}


def thumbnail_pictures():
    # The kanji works and folders without a mark of their own show kanji their tasks ask; the other cards
    # without one words of their titles.
    labels = {**THUMBNAIL_LABELS, **script_module(os.path.join(REPO, "scripts/kanji-works/kanji_thumbnails.py")).thumbnail_labels(THUMBNAIL_LABELS)}
    works = {r["a"]: r for r in table_rows("work")}
    folders = table_rows("work_folder")
    labels.update(own_title_marks(labels, works, folders))
    # A folder is drawn in the colour of the kind most of its works are.
    folder_kinds = {}
    for folder in folders:
        kinds = [works[w].get("f", 0) for w in folder["d"] if w in works]
        if kinds:
            folder_kinds[folder["b1"]] = max(set(kinds), key=kinds.count)
    paths = {}
    labels.update(TEST_FOLDER_MARKS)
    for table, path_field, kind_field in (("work", "e1", "f"), ("work_folder", "b1", None), ("work_override", "d1", None),
                                          ("comprehension_test_folder", "a2", "g"), ("theme_work", "d1", None)):
        try:
            with open(os.path.join(REPO, f"Resources/Master/{table}.json"), encoding="utf-8") as f:
                rows = json.load(f)["m_all"]
        except (OSError, KeyError, ValueError):
            continue
        for row in rows:
            path = row.get(path_field, "")
            if "/" not in path or path.endswith("/") or not path.endswith(".png") or path in paths:
                continue
            kind = row.get(kind_field, 0) if kind_field else folder_kinds.get(path, thumbnail_kind_by_name(path))
            kind = TEST_FOLDER_KINDS.get(kind, kind)
            colour, label = THUMBNAIL_KINDS.get(kind, THUMBNAIL_KINDS[0])
            label = labels.get(path.rsplit("/", 1)[1][:-len(".png")], label)
            paths[path] = {"path": path[:-len(".png")], "shape": "card", "color": colour, "label": label}
    return [paths[p] for p in sorted(paths)]


# The three work types as the widgets name them, with their colour (as the progress bar shows it), a
# stronger tone for marks on white, the medal ribbon letter and the mark on their sheets and folders.
WORK_TYPES = [("moji", "#ff8f85", "#f46a5e", "r", "あ"), ("kazu", "#75d4e5", "#3bb4cf", "b", "123"), ("chie", "#abd442", "#86b82a", "g", "○△")]
LEVEL_COLOURS = ["#66bb6a", "#29b6f6", "#ffa726", "#ec407a", "#ab47bc"]
# Levels 1 and 2 earn bronze, 3 and 4 silver, 5 gold.
MEDAL_METALS = ["bronze", "bronze", "silver", "silver", "gold"]
# The children's avatars (ids 1 to 12): an animal face on a pastel disc each.
AVATARS = [("🐶", "#ffe0b2"), ("🐱", "#fff3c4"), ("🐰", "#fce4ec"), ("🐻", "#ffe8d6"), ("🐼", "#e3f2fd"), ("🦊", "#fff0db"),
           ("🐯", "#fff8d6"), ("🦁", "#ffeccc"), ("🐨", "#e8eaf6"), ("🐷", "#ffe4ec"), ("🐸", "#e6f5d8"), ("🐵", "#f3e5d8")]
AVATAR_RINGS = ["#ffb74d", "#ffd54f", "#f48fb1", "#bcaaa4", "#90caf9", "#ffab91", "#ffe082", "#ffcc80", "#b39ddb", "#f8bbd0", "#a5d6a7", "#d7ccc8"]


# What each work level asks of the child, easiest first; the parents' level detail dialog shows them.
LEVEL_TEXTS = ["はじめて", "なれてきたら", "すこし むずかしい", "むずかしい", "チャレンジ"]


def level_detail_picture():
    """One row per level: the level's badge, then what the level asks, under a title."""
    layers = [{"text": "レベルの めやす", "color": "#3a3f4b", "at": [0.5, 0.09], "size": [0.6, 0.13]}]
    for row, (colour, text) in enumerate(zip(LEVEL_COLOURS, LEVEL_TEXTS)):
        y = 0.27 + row * 0.165
        layers.append({"text": "\u25cf", "color": colour, "at": [0.16, y], "size": [0.12, 0.15]})
        layers.append({"text": str(row + 1), "color": "#ffffff", "at": [0.16, y], "size": [0.07, 0.1]})
        layers.append({"text": text, "color": "#3a3f4b", "at": [0.55, y], "size": [0.6, 0.11]})
    return {"path": "walk_through/wt2-2", "width": 1200, "height": 700, "layers": layers}


def login_method_picture():
    """The three steps of logging in to the account on another device, one row each, under a title."""
    layers = [{"text": "べつの たんまつで ログインするには", "color": "#3a3f4b", "at": [0.5, 0.1], "size": [0.8, 0.12]}]
    steps = [("📱", "アプリの はじめの がめんで「アカウントを もっている」"), ("✉", "とうろくした メールアドレスを いれる"), ("🔑", "パスワードを いれて ログイン")]
    for row, (emoji, text) in enumerate(steps):
        y = 0.33 + row * 0.22
        layers.append({"emoji": emoji, "at": [0.12, y], "size": [0.13, 0.18]})
        layers.append({"text": text, "color": "#3a3f4b", "at": [0.58, y], "size": [0.76, 0.1]})
    return {"path": "login_method_dialog/login_method_dialog", "width": 1200, "height": 700, "layers": layers}


def widget_pictures():
    """The pictures the menu widgets and dialogs load by path: levels, medals, work files, folders, badges, avatars, rest."""
    # The rest dialog's picture: a sleepy face tucked in bed.
    out = [{"path": "rest_start_dialog/kyuukei", "width": 512, "height": 512,
            "layers": [{"emoji": "🛏", "at": [0.5, 0.64], "size": [0.94, 0.6]}, {"emoji": "😴", "at": [0.3, 0.46], "size": [0.4, 0.4]}]}]
    for level, colour in enumerate(LEVEL_COLOURS, start=1):
        out.append({"path": f"level/{level}", "shape": "level", "color": colour, "label": str(level), "width": 192, "height": 96})
    out.append(level_detail_picture())
    out.append(login_method_picture())
    for folder, suffix, size in (("medal", "", 128), ("medal_large", "@3x", 384)):
        for _, colour, strong, letter, _ in WORK_TYPES:
            for level, metal in enumerate(MEDAL_METALS, start=1):
                out.append({"path": f"{folder}/{letter}{level}{suffix}", "shape": "medal", "metal": metal, "color": strong,
                            "label": str(level), "width": size, "height": size})
    # The theme list's count of certificates: a gold rosette with a star, beside the seal count.
    out.append({"path": "certificate/icon", "shape": "medal", "metal": "gold", "color": "#ff9f5a", "label": "★", "width": 128, "height": 128})
    for name, colour, strong, _, mark in WORK_TYPES:
        out.append({"path": f"work_file/work-{name}", "shape": "sheet", "color": strong, "label": mark})
        out.append({"path": f"work_file_large/work-{name}", "shape": "sheet", "color": strong, "label": mark, "width": 512, "height": 512})
        out.append({"path": f"work_file/frame-{name}", "shape": "frame", "color": colour, "width": 480, "height": 560})
        out.append({"path": f"work_folder/work-folder-{name}", "shape": "folder", "color": strong, "label": mark})
        out.append({"path": f"work_folder_dialog_window/work-bg-{name}1", "shape": "panel", "color": colour, "fill": "#fffaf2",
                    "line": 0.05, "width": 512, "height": 384})
        out.append({"path": f"work_folder_dialog_frame/work-bg-{name}2", "shape": "panel", "color": strong, "line": 0.035,
                    "width": 512, "height": 384})
        out.append({"path": f"dekitate/dekitate-{name}", "shape": "badge", "color": strong, "label": "できたて", "width": 240, "height": 96})
        out.append({"path": f"kawattayo/kawattayo-{name}", "shape": "badge", "color": strong, "label": "かわったよ", "width": 240, "height": 96})
    # Mission select's numbered buttons, one per mission and work type.
    for name, colour, strong, _, _ in WORK_TYPES:
        for number in range(1, 11):
            out.append({"path": f"mission_button/{name}_{number:02d}", "width": 256, "height": 256,
                        "layers": [{"text": "\u25cf", "color": colour, "at": [0.5, 0.5], "size": [1.0, 1.0]},
                                   {"text": "\u25cf", "color": strong, "at": [0.5, 0.5], "size": [0.84, 0.84]},
                                   {"text": str(number), "color": "#ffffff", "at": [0.5, 0.52], "size": [0.5, 0.5]}]})
    for icon_id, ((face, ground), ring) in enumerate(zip(AVATARS, AVATAR_RINGS), start=1):
        out.append({"path": f"player_icon/{icon_id}", "shape": "avatar", "face": face, "color": ground})
        out.append({"path": f"player_icon_title/{icon_id}", "shape": "avatar", "face": face, "color": ground, "ring": ring,
                    "width": 384, "height": 384})
    return out


def title_pictures():
    """The title's scenery, which flies, floats and turns, and the train of the panel that ends a rest."""
    out = [{"path": f"title/{name}", "emoji": emoji, "width": 256, "height": 256}
           for name, emoji in (("sun", "☀️"), ("cloud", "☁️"), ("airplane", "✈️"), ("balloon", "🎈"), ("swallow", "🐦"),
                               ("earth", "🌏"), ("moon", "🌙"), ("star", "⭐"))]
    # Kept well inside its picture: the glyph reaches past its own box.
    # The rainbow: six bands of discs, the inner one the title's sky; the ground hides where they end.
    bands = ["#f44336", "#ff9800", "#ffeb3b", "#66bb6a", "#42a5f5", "#7e57c2", "#bfe6ff"]
    out.append({"path": "title/rainbow", "width": 1024, "height": 512,
                "layers": [{"text": "\u25cf", "color": c, "at": [0.5, 0.98], "size": [1.9 - 0.16 * i, 1.9 - 0.16 * i]} for i, c in enumerate(bands)]})
    out.append({"path": "rest_end_panel/train1", "emoji": "🚂", "width": 384, "height": 384})
    out.append({"path": "rest_end_panel/train2", "emoji": "🚃", "width": 384, "height": 384})
    return out


def work_common_pictures():
    """The shared work widgets' pictures: the checkmark a right answer pops in on the chosen picture, the
    frame a drag piece is dropped on and the hand that shows the first drag."""
    return [{"path": "Work/Common/Checkmark/checkmark", "text": "\u2713", "color": "#e53935"},
            {"path": "Work/Common/DragAndDrop/drop_area", "shape": "panel", "color": "#8d6e63", "fill": "#fffaf2", "line": 0.05},
            {"path": "Work/Common/DragTutorial/hand", "emoji": "\U0001F446"}]


def comprehension_test_pictures():
    """The tests' pictures: the answer marks (white, tinted by the result: right, partly right, wrong),
    the three badges of a level's best score and the picture of the way in from work select."""
    marks = [{"path": f"ComprehensionTest/AnswerResult/{name}", "text": glyph, "color": "#ffffff"}
             for name, glyph in (("correct", "\u3007"), ("partially_correct", "\u25b3"), ("incorrect", "\u00d7"))]
    badges = [{"path": f"comprehension_test_badge/{metal}", "shape": "medal", "metal": metal, "color": ribbon}
              for metal, ribbon in (("bronze", "#f46a5e"), ("silver", "#3bb4cf"), ("gold", "#66bb6a"))]
    entry = [{"path": "comprehension_test/entry", "emoji": "\U0001F4DD"}]
    return marks + badges + entry


def counting_pictures():
    """The counting widgets' pictures: the hop of a number line, its base line and ticks, and the dot
    of a dot block (white, so the block takes any colour), and the notes of the money button."""
    return [{"path": "Work/Common/NumberLine/hop", "text": "\u2312", "color": "#fb8c00"},
            {"path": "Work/Common/NumberLine/bar", "shape": "panel", "color": "#6d4c41", "fill": "#6d4c41", "line": 0.02,
             "width": 256, "height": 32},
            {"path": "Work/Common/NumberLine/tick", "shape": "panel", "color": "#6d4c41", "fill": "#6d4c41", "line": 0.02,
             "width": 32, "height": 96},
            {"path": "Work/Common/NumberDot/dot", "shape": "circle", "color": "#ffffff"}] + \
        [{"path": f"Work/Common/MoneyButton/bill_{value}", "shape": "bill", "color": colour, "label": str(value), "width": 384, "height": 192}
         for value, colour in ((1000, "#7cb3d9"), (5000, "#b39ddb"), (10000, "#c8a26a"))]
CLOCK_RIMS = {"red": "#ef5350", "blue": "#42a5f5", "yellow": "#fbc02d", "green": "#66bb6a", "orange": "#ffa726",
              "purple": "#ab47bc", "pink": "#f48fb1", "aqua": "#4dd0e1"}
CLOCK_FACE_SIZE = 800  # 8 units across, the dial 7.2: the number ring sits 2.625 units out, the ticks beyond it


def clock_pictures():
    """The clock widgets' pictures: one analog dial per row of the clock-face table (rim colour from its
    colour id, rim width from its size id), eight digital faces, the two hands (drawn from the picture's
    centre, pointing to 12) and the hour numbers in black and red."""
    out = []
    for i, row in enumerate(table_rows("work_clock_sprite")):
        out.append({"path": f"Sprites/clock/clock_base{i + 1}", "shape": "clockface", "color": CLOCK_RIMS[row["b"]],
                    "rim": 0.02 + 0.01 * row["a"], "width": CLOCK_FACE_SIZE, "height": CLOCK_FACE_SIZE})
    for i, colour in enumerate(CLOCK_RIMS.values()):
        out.append({"path": f"Sprites/digital_clock/digitalclock{i + 1}", "shape": "panel", "color": colour, "fill": "#2f3b45",
                    "line": 0.08, "width": CLOCK_FACE_SIZE, "height": 360})
    out.append({"path": "Work/Common/Clock/long_hand", "shape": "clockhand", "color": "#3b6fd4", "length": 0.66,
                "handWidth": 0.05, "cap": True, "width": CLOCK_FACE_SIZE, "height": CLOCK_FACE_SIZE})
    out.append({"path": "Work/Common/Clock/short_hand", "shape": "clockhand", "color": "#e0524a", "length": 0.45,
                "handWidth": 0.08, "width": CLOCK_FACE_SIZE, "height": CLOCK_FACE_SIZE})
    for n in range(1, 13):
        out.append({"path": f"Work/Common/Clock/number_{n}", "text": str(n), "color": "#33363d", "width": 88, "height": 72})
        out.append({"path": f"Work/Common/Clock/number_red_{n}", "text": str(n), "color": "#e53935", "width": 88, "height": 72})
    return out


# Playing cards: each row of the card table as a white card with its number large, in its suit's ink,
# over the suit; the back a blue card with a lattice of stars.
TRUMP_SUIT_EMOJI = {1: "\u2663\ufe0f", 2: "\u2666\ufe0f", 3: "\u2665\ufe0f", 4: "\u2660\ufe0f"}


def trump_pictures():
    out = []
    for row in table_rows("work_trump_sprite"):
        ink = "#{:02x}{:02x}{:02x}".format(*(round(row["d"][k] * 255) for k in "rgb"))
        suit = TRUMP_SUIT_EMOJI[row["a"]]
        out.append({"path": f"Sprites/trump_sprite/{row['c']}", "ground": "#ffffff", "width": 180, "height": 256,
                    "layers": [{"text": str(row["b"]), "color": ink, "at": [0.5, 0.36], "size": [0.8, 0.42]},
                               {"emoji": suit, "at": [0.5, 0.76], "size": [0.42, 0.3]},
                               {"emoji": suit, "at": [0.17, 0.1], "size": [0.18, 0.13]}]})
    if out:
        out.append({"path": "Sprites/trump_sprite/back", "ground": "#3a6fd0", "width": 180, "height": 256,
                    "layers": [{"emoji": "\u2b50", "at": [x, y], "size": [0.26, 0.2]}
                               for x in (0.3, 0.7) for y in (0.2, 0.5, 0.8)]})
    return out


def grid_maze_pictures():
    """The grid maze cores' pieces: a light cell square, and drawn white so the maze colour tints them the
    road piece joining two cells, the cursor and the start and goal arrows."""
    return [{"path": "Work/Common/GridMaze/cell", "shape": "panel", "color": "#d8cdb8", "fill": "#fffaf0", "line": 0.05},
            {"path": "Work/Common/GridMaze/road", "shape": "circle", "color": "#ffffff"},
            {"path": "Work/Common/GridMaze/cursor", "shape": "circle", "color": "#ffffff"},
            {"path": "Work/Common/GridMaze/arrow", "text": "\u25b6", "color": "#ffffff"}]


def road_puzzle_pictures():
    """The road works' tiles and cars: the bare ground, per look a straight road, a corner joining left and
    top and a piece of scenery, and the car of each colour seen from above facing each way."""
    pictures = [{"path": "Work/Common/RoadPuzzle/ground", "shape": "panel", "color": "#a5d67a", "fill": "#c5e8a0", "line": 0.01}]
    looks = [(1, "#7d8590", "\U0001F333"), (2, "#a1785a", "\U0001F337"), (3, "#6f86a6", "\U0001F3E0"), (4, "#b39262", "\U0001F33B")]
    for group, colour, scenery in looks:
        pictures += [{"path": f"Work/Common/RoadPuzzle/road_straight_{group}", "shape": "road", "piece": "straight", "color": colour},
                     {"path": f"Work/Common/RoadPuzzle/road_corner_{group}", "shape": "road", "piece": "corner", "color": colour},
                     {"path": f"Work/Common/RoadPuzzle/decoration_{group}", "emoji": scenery}]
    for name, colour in [("red", "#e53935"), ("blue", "#1e88e5"), ("pink", "#ec6fa9"), ("orange", "#fb8c00")]:
        for direction in ["left", "right", "down", "up"]:
            pictures.append({"path": f"Work/Common/RoadPuzzle/car_{name}_{direction}", "shape": "car", "color": colour, "direction": direction})
    # The trace-road work's goal.
    pictures.append({"path": "Work/Common/RoadPuzzle/goal_flag", "emoji": "\U0001F6A9"})
    return pictures


def coordinate_pictures():
    """The coordinate works' treasures, the border of one cell (1 unit, scaled to the cell; open, so the bands
    show through) and the band the highlights tint and stretch."""
    treasures = ["\U0001F48E", "\U0001F451", "\U0001F4B0", "\U0001F381", "\U0001F3C6"]
    return [{"path": f"Work/Common/NumberCoordinate/treasure_{n}", "emoji": e} for n, e in enumerate(treasures, start=1)] + \
        [{"path": "Work/Common/NumberCoordinate/cell_border", "shape": "panel", "color": "#8d9aa8", "line": 0.05, "width": 100, "height": 100},
         {"path": "Work/Common/NumberCoordinate/highlight", "shape": "panel", "color": "#ffffff", "fill": "#ffffff", "line": 0.0,
          "width": 100, "height": 100}]


def block_count_pictures():
    """The block-count heaps' toy blocks for even and odd layers (1.75 x 2 units, the heap's block extent), and
    the cream cell frame of the colour-erasing grid (1 unit, scaled to the cell)."""
    return [{"path": "Work/Common/BlockCount/block_even", "shape": "obliqueBlock", "color": "#f5b942", "width": 175, "height": 200},
            {"path": "Work/Common/BlockCount/block_odd", "shape": "obliqueBlock", "color": "#ef8a5b", "width": 175, "height": 200},
            {"path": "Work/Common/EraseColor/cell_border", "shape": "panel", "color": "#c9b48a", "fill": "#fff6e0", "line": 0.05,
             "width": 100, "height": 100}]


def triangle_tile_pictures():
    """The triangle-tile works' piece: a white half square, its right angle at the lower left, for the works to
    tint and turn (2.56 units across, drawn within the margin and short of the diagonal, so pieces side by side and
    the two halves of a full square show their edges)."""
    return [{"path": "Work/Common/NumberTriangle/triangle", "shape": "panel", "color": "#ffffff", "fill": "#ffffff",
             "body": [0, 0, 0, 0], "tail": [[0, 1], [0.94, 1], [0, 0.06]]}]


def calendar_pictures():
    """The calendar works' red frame round one date (1.5 x 1.25 units)."""
    return [{"path": "Work/Common/Calendar/cursor", "shape": "panel", "color": "#e53935", "line": 0.07, "width": 150, "height": 125}]


def janken_pictures():
    """The rock-paper-scissors hands."""
    return [{"path": "Work/Common/Janken/gu", "emoji": "\u270a"}, {"path": "Work/Common/Janken/choki", "emoji": "\u270c\ufe0f"},
            {"path": "Work/Common/Janken/pa", "emoji": "\u270b"}]


def draw_square_pictures():
    """The character draw-square squares at their drawn size (1.45 units): a white fill the square colour
    tints, shown by its scale, and a frame."""
    return [{"path": "Work/Common/DrawSquare/fill", "shape": "panel", "color": "#ffffff", "fill": "#ffffff", "line": 0.0,
             "width": 145, "height": 145},
            {"path": "Work/Common/DrawSquare/frame", "shape": "panel", "color": "#ffffff", "line": 0.07, "width": 145, "height": 145}]


def number_area_pictures():
    """The area works' unit square (1.4 units, a gap to the next at 1.44): a white fill the shape's colour
    tints, its edge a shade darker so neighbouring squares stay apart."""
    return [{"path": "Work/Common/NumberArea/cell", "shape": "panel", "color": "#c8c8c8", "fill": "#ffffff", "line": 0.06,
             "width": 140, "height": 140}]


def number_addition_pictures():
    """The addition cores: the frame the pictures gather in on a right answer, the tray under each group and
    the yes and no answers."""
    return [{"path": "Work/Common/NumberAddition/gather_frame", "shape": "panel", "color": "#f0a030", "fill": "#fff6e0", "line": 0.02,
             "width": 1024, "height": 560},
            # Wide enough to cover both trays of the side-by-side screens, low enough to leave the numbers under them.
            {"path": "Work/Common/NumberAddition/gather_frame_wide", "shape": "panel", "color": "#f0a030", "fill": "#fff6e0", "line": 0.02,
             "width": 1760, "height": 420},
            {"path": "Work/Common/NumberAddition/group_tray", "shape": "panel", "color": "#b0bec5", "fill": "#f7fbff", "line": 0.03,
             "width": 720, "height": 360},
            {"path": "Work/Common/NumberAddition/yes", "shape": "badge", "color": "#43a047", "label": "はい", "width": 288, "height": 128},
            {"path": "Work/Common/NumberAddition/no", "shape": "badge", "color": "#1e88e5", "label": "いいえ", "width": 288, "height": 128}]


def keypad_pictures():
    """The number keypad's keys and digit places."""
    out = [{"path": "Work/Common/NumberKeypad/key", "shape": "panel", "color": "#42a5f5", "fill": "#ffffff", "line": 0.06,
            "width": 192, "height": 192},
           {"path": "Work/Common/NumberKeypad/key_invalid", "shape": "panel", "color": "#c4c4c4", "fill": "#eeeeee", "line": 0.06,
            "width": 192, "height": 192},
           {"path": "Work/Common/NumberKeypad/key_clear", "shape": "panel", "color": "#fb8c00", "fill": "#fff3e0", "line": 0.06,
            "width": 384, "height": 192},
           {"path": "Work/Common/NumberKeypad/place", "shape": "panel", "color": "#8d6e63", "fill": "#fffaf2", "line": 0.05,
            "width": 192, "height": 224}]
    return out


def draw_character_pictures():
    """The handwriting canvas: the sheet the child writes on, its complete button (up, pressed and right)
    and the cover that hides the switch to stroke-order tracing."""
    return [{"path": "Work/Common/DrawCharacter/paint_area", "shape": "panel", "color": "#8d6e63", "fill": "#ffffff", "line": 0.02,
             "width": 512, "height": 512},
            {"path": "Work/Common/DrawCharacter/complete_button", "shape": "badge", "color": "#43a047", "label": "できた",
             "width": 256, "height": 112},
            {"path": "Work/Common/DrawCharacter/complete_button_down", "shape": "badge", "color": "#2e7d32", "label": "できた",
             "width": 256, "height": 112},
            {"path": "Work/Common/DrawCharacter/complete_button_correct", "shape": "badge", "color": "#fb8c00", "label": "できた",
             "width": 256, "height": 112},
            {"path": "Work/Common/DrawCharacter/cover", "shape": "panel", "color": "#ffffff", "fill": "#ffffff", "line": 0.01,
             "width": 256, "height": 256}]


SHAPE_COLOURS = {"red": "#ef5350", "green": "#66bb6a", "blue": "#42a5f5", "yellow": "#ffd54f", "orange": "#ffa726", "purple": "#ab47bc",
                 "pink": "#f48fb1", "aqua": "#4dd0e1", "brown": "#8d6e63", "gray": "#90a4ae"}
PAINT_COLOURS = {"red": "#e53935", "green": "#43a047", "blue": "#1e88e5", "yellow": "#fdd835", "orange": "#fb8c00",
                 "yellow_green": "#9ccc3c", "aqua": "#4dd0e1", "purple": "#8e24aa", "black": "#37373d", "pink": "#f48fb1",
                 "brown": "#8d5a3b", "gray": "#9e9e9e"}
# The work backgrounds' previews: sky, ground and one thing of the place.
BACKGROUND_PREVIEWS = {
    "そら": ("#a8dcff", "#c5e8a0", "☁"), "もり": ("#cdebc0", "#6fae4f", "🌳"), "うみ": ("#9fd8f7", "#3f9ad6", "🐳"),
    "はらっぱ": ("#bfe6ff", "#8fcf5a", "🌼"), "おはなばたけ": ("#d8efff", "#9ad36a", "🌷"), "ゆきやま": ("#cfe3f5", "#ffffff", "⛄"),
    "うちゅう": ("#2b2f5a", "#6b6f8f", "🚀"), "よぞら": ("#243b6b", "#35507a", "🌙"), "すなはま": ("#aee0fb", "#f2d99a", "🦀"),
    "おかしのくに": ("#ffe0ef", "#f7b5cf", "🍭"), "ゆうやけ": ("#ffc48a", "#c98b5a", "🌇"), "こうえん": ("#c9ecff", "#9ccc65", "🛝"),
}


def table_rows(name):
    try:
        with open(os.path.join(REPO, f"Resources/Master/{name}.json"), encoding="utf-8") as f:
            return json.load(f)["m_all"]
    except (OSError, KeyError, ValueError):
        return []


# A colour picture's file is "color_<colour>" (a paint blot) or "color_<colour>_<thing>", the thing one of
# the shapes drawn in any colour.
COLOUR_THINGS = ("heart", "star", "shirt", "umbrella", "car")


def colour_picture(row):
    name = row["b"][len("color_"):]
    thing = next((t for t in COLOUR_THINGS if name.endswith("_" + t)), None)
    colour = name[:-len(thing) - 1] if thing else name
    return {"path": row["a1"][:-len(".png")], "shape": thing or "blot", "color": PAINT_COLOURS[colour]}


def overlap_shape_pictures():
    """The overlap shapes work's shapes, one picture per row of its picture table (shape_colour)."""
    return [{"path": f"Sprites/overlap_shape/{row['c']}", "shape": row["c"].split("_", 1)[0], "color": SHAPE_COLOURS[row["c"].split("_", 1)[1]]}
            for row in table_rows("work_overlap_shape_sprite")]


def colour_shape_pictures():
    """The white shapes of the colour shape buttons, tinted by nothing: they stand on the coloured base."""
    return [{"path": f"Work/SelectColor6/{shape}", "shape": shape, "color": "#ffffff"} for shape in ("circle", "triangle", "square", "star", "heart")]


def rocket_pictures(folder, file_of):
    """One rocket in each named colour, file_of(colour name) naming its file in the folder."""
    return [{"path": f"{folder}/rocket_{file_of(name)}", "shape": "rocket", "color": paint} for name, paint in PAINT_COLOURS.items()]


def colour_rocket_pictures():
    """The rockets of the colour rocket work, one in each named colour, and its white star, which the work tints."""
    return rocket_pictures("Work/SelectColor5", lambda name: name) + [{"path": "Work/SelectColor5/star", "shape": "star", "color": "#ffffff"}]


# The rocket pens of the rocket line tracing work, among the move-rocket work's pictures, under the
# names the line work looks them up by (its RocketSpriteSetting).
LINE_ROCKET_FILES = {"red": "aka", "green": "midori", "blue": "ao", "yellow": "kiiro", "orange": "daidai", "yellow_green": "kimidori",
                     "aqua": "mizuiro", "purple": "murasaki", "black": "kuro", "pink": "pink", "brown": "chairo", "gray": "haiiro"}


def line_rocket_pictures():
    return rocket_pictures("Work/MoveRocket", LINE_ROCKET_FILES.__getitem__)


def cut_knife_pictures():
    """The knife the child moves along the line in the knife cutting work."""
    return [{"path": "Work/CutSprite2/knife", "shape": "knife", "color": "#c9d1d9", "handle": "#a0663a"}]


def move_rocket_pictures():
    """The elephant works' elephant, two frames in each colour, and their fruits (scripts/thinking-works/rocket-works.py)."""
    rocket = script_module(os.path.join(REPO, "scripts/thinking-works/rocket-works.py"))
    return rocket.elephant_pictures() + [{"path": f"Sprites/move_rocket/{row['d']}", "emoji": rocket.FRUIT_EMOJI[row["d"]]}
                                         for row in table_rows("work_move_rocket_fruit")]


def same_move_pictures():
    """The same-motion works' pictures (scripts/thinking-works/samemove-works.py)."""
    return script_module(os.path.join(REPO, "scripts/thinking-works/samemove-works.py")).same_move_pictures()


def table_pictures(rows):
    """Pictures the thinking and letter tables name that the catalogue already draws."""
    emoji_by_id = {r["a"]: emoji for r, emoji in rows}
    out = []
    for row in table_rows("shape_sprite"):
        kind, colour = row["c"].rsplit("_", 1)
        # A named thing (named_<catalogue id>) is its catalogue picture, drawn with its own outline.
        if kind == "named":
            drawing = emoji_by_id[colour]
            out.append({"path": row["a1"][:-len(".png")], **(drawing if isinstance(drawing, dict) else {"emoji": drawing})})
            continue
        out.append({"path": row["a1"][:-len(".png")], "shape": kind, "color": SHAPE_COLOURS[colour]})
    for row in table_rows("color_sprite"):
        out.append(colour_picture(row))
    animals = sorted({r["e"] for r in table_rows("work_correct_hiragana_1_pattern")})
    for path in animals:
        sprite_id = path.rsplit("/id", 1)[1][:-len(".png")]
        out.append({"path": path[:-len(".png")], "emoji": emoji_by_id[sprite_id]})
    for row in table_rows("work_background"):
        sky, ground, face = BACKGROUND_PREVIEWS[row["a"]]
        out.append({"path": f"work_background_preview/{row['a']}", "shape": "scene", "sky": sky, "ground": ground, "face": face,
                    "width": 384, "height": 256})
    return out


# The work shell: header, progress bar, star, clear effect, task covers, and the backgrounds a work is
# played on (each a calm sky over rolling ground with one small friend, in the preview's colours).
SHELL_NUMBER_COLOUR = "#f57c00"


def work_shell_pictures():
    out = [{"path": "work_shell/star", "shape": "star", "color": "#ffca28"},
           {"path": "work_shell/progress_dot_base", "shape": "circle", "color": "#e3e9ec"},
           {"path": "work_shell/progress_dot_on", "shape": "circle", "color": "#ffb300"},
           {"path": "work_shell/speaker_off", "emoji": "🔈"},
           {"path": "work_shell/speaker_on", "emoji": "🔊"},
           {"path": "work_shell/back_arrow", "shape": "badge", "color": "#4fc3f7", "label": "もどる", "width": 256, "height": 128},
           {"path": "work_shell/clear_center", "shape": "badge", "color": "#f46a5e", "label": "できたね", "width": 512, "height": 256},
           # The bear sits in the upper half of a tall picture: it rises to the same place as the badge and
           # peeks out above it, behind it, so the badge's words stay readable.
           {"path": "work_shell/clear_animal", "width": 256, "height": 512,
            "layers": [{"emoji": "🐻", "at": [0.5, 0.27], "size": [0.9, 0.44]}]},
           {"path": "work_shell/clear_button_off", "shape": "level", "color": "#66bb6a", "label": "おしまい", "width": 384, "height": 160},
           {"path": "work_shell/clear_button_on", "shape": "level", "color": "#388e3c", "label": "おしまい", "width": 384, "height": 160},
           {"path": "work_shell/clear_fade", "shape": "square", "color": "#000000"},
           {"path": "work_shell/task_cover", "shape": "square", "color": "#fffaf2"}]
    for n in range(1, 6):
        out.append({"path": f"work_shell/progress_number_{n}", "text": str(n), "color": SHELL_NUMBER_COLOUR, "width": 128, "height": 128})
    for row in table_rows("work_background"):
        sky, ground, face = BACKGROUND_PREVIEWS[row["a"]]
        out.append({"path": f"work_background/{row['a']}", "shape": "scene", "sky": sky, "ground": ground, "face": face,
                    "width": 960, "height": 540})
    return out


# The compare works' pairs: the same thing drawn big and small, long and short, tall and low, and the
# opposite-word works' pairs of things that show one side of a pair of opposites.
COMPARE_PICTURES = {
    "ball_big": {"layers": [{"emoji": "⚽", "at": [0.5, 0.5], "size": [1.0, 1.0]}]},
    "ball_small": {"layers": [{"emoji": "⚽", "at": [0.5, 0.78], "size": [0.42, 0.42]}]},
    "pencil_long": {"shape": "pencil", "length": 1.0},
    "pencil_short": {"shape": "pencil", "length": 0.45},
    "tree_tall": {"layers": [{"emoji": "🌲", "at": [0.5, 0.5], "size": [0.6, 1.0], "stretch": True}]},
    "tree_low": {"layers": [{"emoji": "🌲", "at": [0.5, 0.78], "size": [0.6, 0.44], "stretch": True}]},
    "tea_hot": {"layers": [{"emoji": "🍵", "at": [0.5, 0.62], "size": [0.7, 0.7]}, {"emoji": "🔥", "at": [0.5, 0.18], "size": [0.3, 0.3]}]},
    "ice_cold": {"layers": [{"emoji": "🧊", "at": [0.5, 0.55], "size": [0.8, 0.8]}]},
    "rock_heavy": {"layers": [{"emoji": "🪨", "at": [0.5, 0.6], "size": [0.9, 0.8]}]},
    "balloon_light": {"layers": [{"emoji": "🎈", "at": [0.5, 0.45], "size": [0.8, 0.9]}]},
    "rabbit_fast": {"layers": [{"emoji": "🐇", "at": [0.5, 0.55], "size": [0.9, 0.9]}]},
    "turtle_slow": {"layers": [{"emoji": "🐢", "at": [0.5, 0.55], "size": [0.9, 0.9]}]},
    "day_bright": {"shape": "scene", "sky": "#9fd8f7", "ground": "#8bc34a", "face": "🌞"},
    "night_dark": {"shape": "scene", "sky": "#1c2447", "ground": "#2f4a2c", "face": "🌙"},
    "apples_many": {"layers": [{"emoji": "🍎", "at": [x, y], "size": [0.3, 0.3]} for y in (0.3, 0.7) for x in (0.2, 0.5, 0.8)]},
    "apple_few": {"layers": [{"emoji": "🍎", "at": [0.5, 0.5], "size": [0.3, 0.3]}]},
    "face_happy": {"layers": [{"emoji": "😊", "at": [0.5, 0.5], "size": [0.9, 0.9]}]},
    "face_sad": {"layers": [{"emoji": "😢", "at": [0.5, 0.5], "size": [0.9, 0.9]}]},
    "cake_sweet": {"layers": [{"emoji": "🍰", "at": [0.5, 0.55], "size": [0.85, 0.85]}]},
    "pepper_hot": {"layers": [{"emoji": "🌶", "at": [0.5, 0.55], "size": [0.85, 0.85]}]},
}
# Shirts and umbrellas in each pattern, for matching patterns.
# The patterned objects: cloth and pattern colour, the same in every pattern, so only the pattern tells them apart.
PATTERN_COLOURS = {"shirt": ("#42a5f5", "#ffffff"), "umbrella": ("#ef5350", "#fff3c4"), "cup": ("#26a69a", "#ffffff"), "hat": ("#ffb300", "#5d4037"),
                   "bag": ("#8d6e63", "#fff3c4"), "sock": ("#ab47bc", "#ffffff"), "mitten": ("#ec407a", "#ffffff"), "skirt": ("#5c6bc0", "#ffffff"),
                   "cushion": ("#7cb342", "#ffffff"), "kite": ("#fdd835", "#e53935"), "ball": ("#ff7043", "#ffffff"), "scarf": ("#26c6da", "#ffffff")}


def pattern_colours(kind, colour_set):
    """The object's own colours, or for a further colour set of a pattern ("2", "3" ...) the colours of
    another object, a quarter of the list on for each: never its own, and each with an ink that shows."""
    kinds = list(PATTERN_COLOURS)
    step = int(colour_set) - 1 if colour_set else 0
    return PATTERN_COLOURS[kinds[(kinds.index(kind) + 3 * step) % len(kinds)]]


# The wanted pictures: faces with what they wear, laid out by scripts/thinking-works/wanted-works.py.
WANTED_PICTURES = script_module(os.path.join(REPO, "scripts/thinking-works/wanted-works.py")).pictures()
# The counting-to-a-hundred things: a tray of ten in a row, and one alone.
HUNDRED_EMOJI = {"apple": "🍎", "strawberry": "🍓", "candy": "🍬", "egg": "🥚"}
hundred_pictures.extend(HUNDRED_EMOJI, THUMBNAIL_LABELS)
TEN_WIDTH, TEN_HEIGHT = 640, 96


def hex_colour(c):
    return "#" + "".join(f"{round(c[k] * 255):02x}" for k in ("r", "g", "b"))


def drawings_by_key(table, key, path_field, drawings, what):
    """One picture per row of the table, drawn as its key says, at the path the row names."""
    out = []
    for row in table_rows(table):
        drawing = drawings.get(row[key])
        if drawing is None:
            print(f"make-catalogue: no picture for {what} '{row[key]}'", file=sys.stderr)
            continue
        out.append({"path": row[path_field][:-len(".png")], **drawing})
    return out


def thinking_pictures():
    """The compare, pattern, wanted and up-to-a-hundred works' pictures, at the paths their tables name, the
    spot-the-change scenes, the appearing pictures, the colouring drawings and the dot-to-dot base pictures."""
    out = drawings_by_key("compare_sprite", "a", "a1", COMPARE_PICTURES, "the compare row")
    for row in table_rows("pattern_sprite"):
        kind = row["e"].split("_", 1)[0]
        if kind not in PATTERN_COLOURS:
            print(f"make-catalogue: no picture for the pattern row '{row['e']}'", file=sys.stderr)
            continue
        colour, ink = pattern_colours(kind, pattern_picture_names.colour_set(row["e"]))
        out.append({"path": row["a1"][:-len(".png")], "shape": kind, "pattern": row["c"], "color": colour, "patternColor": ink})
    for row in table_rows("wanted_sprite"):
        layers = WANTED_PICTURES.get(row["a"])
        if layers is None:
            print(f"make-catalogue: no picture for the wanted row '{row['a']}'", file=sys.stderr)
            continue
        out.append({"path": row["a1"][:-len(".png")], "layers": layers})
    for row in table_rows("up_to_hundred_sprite"):
        ten, one = row["a1"][:-len(".png")], row["b1"][:-len(".png")]
        tray = "#fff8ec"
        if row["a"] == "pencil":
            out.append({"path": ten, "shape": "pencil", "direction": "up", "count": 10, "color": hex_colour(row["f"]),
                        "width": TEN_WIDTH, "height": TEN_HEIGHT * 2})
            out.append({"path": one, "shape": "pencil", "direction": "up", "color": hex_colour(row["f"])})
            continue
        emoji = HUNDRED_EMOJI.get(row["a"])
        if emoji is None:
            print(f"make-catalogue: no picture for the up-to-a-hundred row '{row['a']}'", file=sys.stderr)
            continue
        cells = [{"emoji": emoji, "at": [(i + 0.5) / 10, 0.5], "size": [0.088, 0.8]} for i in range(10)]
        out.append({"path": ten, "layers": cells, "ground": tray, "width": TEN_WIDTH, "height": TEN_HEIGHT})
        out.append({"path": one, "emoji": emoji})
    return out + spot_the_change.pictures() + appearing_pictures.pictures() + outline_parts.pictures() + colouring_pictures.pictures() + \
        dots_pictures.pictures()


# The theme stages: a sky (gradient top to bottom) and a ground, each with a few things of the place.
def _row(emoji, xs, y, size):
    return [{"emoji": e, "at": [x, y], "size": [size[0], size[1]]} for e, x in zip(emoji, xs)]


STAGES = {
    "forest": (("#8fd3ff", "#e6f7ff", _row("☁☁☁", (0.15, 0.5, 0.82), 0.3, (0.16, 0.2))),
               ("#6fb04f", _row(["🌳", "🌲", "🍄", "🌳", "🌲"], (0.1, 0.32, 0.5, 0.7, 0.9), 0.55, (0.14, 0.5)))),
    "sea": (("#6cc3f2", "#d9f2ff", _row("☀☁☁", (0.12, 0.45, 0.8), 0.3, (0.14, 0.22))),
            ("#3f9ad6", _row(["🐟", "🐠", "🐚", "🐙", "🐟"], (0.1, 0.3, 0.52, 0.72, 0.9), 0.62, (0.1, 0.34)))),
    "town": (("#a8dcff", "#f2f9ff", _row(["☁", "🎈", "☁"], (0.18, 0.55, 0.85), 0.3, (0.14, 0.22))),
             ("#a9b2b8", _row(["🏠", "🏫", "🌳", "🏪", "🏠"], (0.1, 0.3, 0.5, 0.7, 0.9), 0.55, (0.15, 0.5)))),
    "space": (("#141a3a", "#3b2f6e", _row(["⭐", "🌙", "⭐", "🪐", "⭐"], (0.08, 0.3, 0.52, 0.72, 0.92), 0.35, (0.1, 0.2))),
              ("#8a8fa8", _row(["🚀", "🌑", "👽", "🌑"], (0.15, 0.4, 0.65, 0.88), 0.6, (0.12, 0.42)))),
}
STAGE_SKY_SIZE, STAGE_GROUND_SIZE = (1024, 512), (1024, 256)


def stage_pictures():
    out, seen = [], set()
    for row in table_rows("theme_work_background"):
        # Keyed by the place its ground picture names ("forest_ground"); the row's name is the child's word.
        stage = STAGES.get(row["c"].removesuffix("_ground"))
        if stage is None:
            print(f"make-catalogue: no stage pictures for '{row['c']}'", file=sys.stderr)
            continue
        (top, bottom, sky_layers), (ground, ground_layers) = stage
        for path, entry in ((row["b1"], {"part": "sky", "top": top, "bottom": bottom, "layers": sky_layers,
                                         "width": STAGE_SKY_SIZE[0], "height": STAGE_SKY_SIZE[1]}),
                            (row["a1"], {"part": "ground", "color": ground, "layers": ground_layers,
                                         "width": STAGE_GROUND_SIZE[0], "height": STAGE_GROUND_SIZE[1]})):
            if path in seen:
                continue
            seen.add(path)
            out.append({"path": path[:-len(".png")], "shape": "stage", **entry})
    return out


# The verb works' pictures: a child with the thing the verb is done with (swimming shows itself).
VERB_THINGS = {"taberu": "🍚", "yomu": "📖", "nomu": "💧", "kaku": "🖍", "utau": "🎤", "nageru": "⚾", "arau": "🧼",
               "migaku": "🪥", "kiru": "👕", "suwaru": "🪑", "noru": "🚃"}
VERB_ALONE = {"oyogu": "🏊"}
# The sound-word works' things that are not catalogue animals, by file name.
SOUND_THINGS = {"rain": {"emoji": "🌧"}, "star": {"emoji": "🌟"}, "drum": {"emoji": "🥁"}, "wind": {"emoji": "🌬"},
                "clock": {"shape": "clock", "hour": 10, "minute": 10}}


def word_pictures(rows):
    """The verb and sound-word works' pictures, at the paths their tables name."""
    emoji_by_id = {r["a"]: emoji for r, emoji in rows}
    out, seen = [], set()
    for row in table_rows("work_verb_pattern"):
        path, verb = row["a2"][:-len(".png")], row["d"]
        if path in seen:
            continue
        if verb in VERB_ALONE:
            entry = {"emoji": VERB_ALONE[verb]}
        elif verb in VERB_THINGS:
            entry = {"layers": [{"emoji": "🧒", "at": [0.36, 0.4], "size": [0.66, 0.66]},
                                {"emoji": VERB_THINGS[verb], "at": [0.72, 0.72], "size": [0.52, 0.52]}]}
        else:
            print(f"make-catalogue: no picture for the verb '{verb}'", file=sys.stderr)
            continue
        seen.add(path)
        out.append({"path": path, **entry})
    for row in table_rows("work_onomatopoeia_1_pattern"):
        path = row["g"][:-len(".png")]
        name = path.rsplit("/", 1)[1]
        if path in seen:
            continue
        if name.startswith("id") and name[2:] in emoji_by_id:
            entry = {"emoji": emoji_by_id[name[2:]]}
        elif name in SOUND_THINGS:
            entry = SOUND_THINGS[name]
        else:
            print(f"make-catalogue: no picture for the sound word picture '{path}'", file=sys.stderr)
            continue
        seen.add(path)
        out.append({"path": path, **entry})
    return out


# The sentence works' things by their word: the counting words' things, and the subjects that act.
SENTENCE_THINGS = {"いぬ": "🐕", "ねこ": "🐈", "えんぴつ": "✏", "りんご": "🍎", "かみ": "📄", "ほん": "📕", "とり": "🐦",
                   "こども": "🧒", "くるま": "🚗", "ぞう": "🐘", "さかな": "🐟", "うさぎ": "🐇", "かめ": "🐢",
                   "あかちゃん": "👶", "おじいさん": "👴", "はな": "🌷", "くも": "☁", "おかあさん": "👩", "ぼく": "👦",
                   "わたし": "👧", "おとうさん": "👨", "いもうと": "👧", "おばあちゃん": "👵", "ミルク": "🥛", "え": "🖍",
                   "ボール": "⚽", "てがみ": "✉", "うた": "🎤", "セーター": "🧶", "でんしゃ": "🚃", "かえる": "🐸", "あめ": "🌧",
                   "ほし": "🌟", "たいこ": "🥁", "かぜ": "🌬", "おひさま": "☀",
                   "おとこのこ": "👦", "にわとり": "🐓", "きりん": "🦒", "バナナ": "🍌", "ノート": "📓", "じてんしゃ": "🚲",
                   "おさら": "🍽", "かみなり": "🌩", "ひよこ": "🐤", "はち": "🐝", "ちょうちょ": "🦋"}
# A small sign of what the subject does, beside it.
ACTION_MARKS = {"はしる": "💨", "ねる": "💤", "とぶ": "☁", "およぐ": "🌊", "はねる": "💫", "あるく": "👣", "なく": "💧",
                "わらう": "🎵", "さく": "✨", "うかぶ": "☀"}


# The kanji words' pictures, by word: numbers as numerals, coins as coins, the rest as things.
def _number(text):
    return {"text": text, "color": "#3a3f4b"}


def _coin(value):
    return {"shape": "coin", "value": value}


def _two(a, b):
    return {"layers": [{"emoji": a, "at": [0.34, 0.5], "size": [0.6, 0.6]}, {"emoji": b, "at": [0.7, 0.66], "size": [0.5, 0.5]}]}


# A day of the week as a card in the colour of its kanji.
WEEKDAY_COLORS = {"日": "#ef5350", "月": "#f5b431", "火": "#ff7043", "水": "#42a5f5", "木": "#66bb6a", "金": "#d4a017", "土": "#8d6e63"}


def _calendar(kanji):
    return {"shape": "card", "color": WEEKDAY_COLORS[kanji], "label": kanji}


KANJI_WORD_PICTURES = {
    "一": _number("1"), "二": _number("2"), "三": _number("3"), "四": _number("4"), "五": _number("5"), "六": _number("6"),
    "七": _number("7"), "八": _number("8"), "九": _number("9"), "十": _number("10"), "百": _number("100"), "千": _number("1000"),
    "右手": {"emoji": "✋"}, "左手": {"emoji": "🤚"}, "雨": {"emoji": "🌧"}, "百円": _coin(100), "王さま": {"emoji": "🤴"},
    "音": {"emoji": "🎵"}, "下": {"emoji": "⬇"}, "上": {"emoji": "⬆"}, "中": _two("📦", "🧸"), "花火": {"emoji": "🎆"},
    "花": {"emoji": "🌸"}, "貝": {"emoji": "🐚"}, "学校": {"emoji": "🏫"}, "天気": {"emoji": "🌦"}, "休み": {"emoji": "🏖"},
    "玉": {"emoji": "🔴"}, "お金": {"emoji": "💰"}, "空": {"emoji": "☁"}, "月": {"emoji": "🌙"}, "犬": {"emoji": "🐕"},
    "見る": {"emoji": "👀"}, "口": {"emoji": "👄"}, "山": {"emoji": "⛰"}, "子ども": {"emoji": "🧒"}, "糸": {"emoji": "🧵"},
    "字": {"emoji": "✍"}, "耳": {"emoji": "👂"}, "車": {"emoji": "🚗"}, "手": {"emoji": "🙌"}, "出る": _two("🚪", "🏃"),
    "女の子": {"emoji": "👧"}, "男の子": {"emoji": "👦"}, "小さい": _two("🐘", "🐁"), "大きい": _two("🐁", "🐘"), "森": {"emoji": "🌲"},
    "人": {"emoji": "🧑"}, "水": {"emoji": "💧"}, "お正月": {"emoji": "🎍"}, "先生": _two("👩", "📚"), "青": {"shape": "square", "color": "#42a5f5"},
    "夕日": {"emoji": "🌇"}, "石": {"emoji": "🪨"}, "赤": {"shape": "square", "color": "#ef5350"}, "白": {"shape": "square", "color": "#f5f5f5"},
    "川": {"emoji": "🏞"}, "早い": {"emoji": "🐇"}, "草": {"emoji": "🌿"}, "足": {"emoji": "🦶"}, "村": {"emoji": "🏘"}, "竹": {"emoji": "🎋"},
    "虫": {"emoji": "🐛"}, "町": {"emoji": "🏙"}, "田んぼ": {"emoji": "🌾"}, "土": {"emoji": "🪱"}, "日": {"emoji": "☀"}, "火": {"emoji": "🔥"},
    "木": {"emoji": "🌳"}, "入る": _two("🏠", "🚶"), "一年生": {"emoji": "🎒"}, "文": {"emoji": "📝"}, "本": {"emoji": "📕"},
    "名まえ": {"emoji": "📛"}, "目": {"emoji": "👁"}, "立つ": {"emoji": "🧍"}, "力": {"emoji": "💪"}, "林": _two("🌳", "🌳"), "金": {"emoji": "🥇"},
    "一円玉": _coin(1), "五円玉": _coin(5), "十円玉": _coin(10), "五十円玉": _coin(50), "百円玉": _coin(100), "五百円玉": _coin(500),
    "千円さつ": {"emoji": "💴"}, "五千円さつ": {"emoji": "💴"}, "一万円さつ": {"emoji": "💴"},
    "左": _two("⬅", "🐕"), "右": _two("🐕", "➡"), "まん中": {"emoji": "🎯"},
    "日よう日": _calendar("日"), "月よう日": _calendar("月"), "火よう日": _calendar("火"), "水よう日": _calendar("水"),
    "木よう日": _calendar("木"), "金よう日": _calendar("金"), "土よう日": _calendar("土"),
    "休む": {"emoji": "🛌"}, "正しい": {"emoji": "⭕"}, "白い": {"emoji": "⚪"}, "赤い": {"emoji": "🍎"}, "青い": {"emoji": "🔵"},
    "上がる": _two("🎈", "⬆"), "下がる": _two("🍂", "⬇"), "生まれる": {"emoji": "🐣"}, "学ぶ": {"emoji": "📖"}, "見える": {"emoji": "🔭"},
    "入れる": _two("📦", "🍎"), "出す": _two("📮", "✉"), "一つ": _number("1"), "二つ": _number("2"), "三つ": _number("3"),
    "四つ": _number("4"), "五つ": _number("5"), "七つ": _number("7"), "九つ": _number("9"), "生きる": {"emoji": "🌱"},
    "足す": {"emoji": "➕"}, "上げる": {"emoji": "🙋"}, "下げる": {"emoji": "👇"}, "小さな": {"emoji": "🐜"}, "大きな": {"emoji": "🐘"},
    "赤ちゃん": {"emoji": "👶"}, "火山": {"emoji": "🌋"}, "目玉やき": {"emoji": "🍳"}, "足あと": {"emoji": "👣"}, "天の川": {"emoji": "🌌"},
    "女王さま": {"emoji": "👸"}, "子犬": {"emoji": "🐶"}, "大雨": {"emoji": "☔"}, "石けん": {"emoji": "🧼"}, "花たば": {"emoji": "💐"},
    "子ねこ": {"emoji": "🐱"}, "目ざまし": {"emoji": "⏰"}, "手がみ": {"emoji": "✉"}, "手ぶくろ": {"emoji": "🧤"}, "月見": {"emoji": "🎑"},
    "百てん": {"emoji": "💯"}, "夕ごはん": {"emoji": "🍛"}, "赤しんごう": {"emoji": "🚦"}, "ふじ山": {"emoji": "🗻"}, "日の出": {"emoji": "🌅"},
    "王かん": {"emoji": "👑"}, "天し": {"emoji": "👼"}, "生たまご": {"emoji": "🥚"}, "たん生日": {"emoji": "🎂"}, "雨がさ": {"emoji": "☂"},
    "女の人": {"emoji": "👩"}, "山のぼり": {"emoji": "🧗"}, "目がね": {"emoji": "👓"}, "天ぷら": {"emoji": "🍤"}, "花よめ": {"emoji": "👰"},
}


def kanji_mirror_pictures():
    """The mirror kanji works' half pictures: the right half of each kanji, its middle line on the left
    edge, so that the half turned over beside it makes the kanji whole."""
    width, height, margin = 128, 256, 6  # the margin a 128-pixel side takes (12 of 256)
    area_w, area_h = width - 2 * margin, height - 2 * margin
    return [{"path": row["d"][:-len(".png")], "width": width, "height": height,
             "layers": [{"text": row["b"], "color": "#3a3f4b", "at": [-margin / area_w, 0.5], "size": [2 * width / area_w, 0.98]}]}
            for row in table_rows("work_kanji_reverse_1_pattern")]


def kanji_word_pictures():
    return drawings_by_key("kanji_word", "a", "d1", {**KANJI_WORD_PICTURES, **KANJI_SECOND_WORD_PICTURES}, "the kanji word")


# Rows of the counted things on a square drawing, as near a square as they go: 3 as 2 + 1, 7 as 3 + 3 + 1.
COUNTED_ROWS = {1: [1], 2: [2], 3: [2, 1], 4: [2, 2], 5: [3, 2], 6: [3, 3], 7: [3, 3, 1], 8: [3, 3, 2], 9: [3, 3, 3], 10: [4, 3, 3]}


def counted_layers(emoji, count):
    """count copies of one thing spread evenly, each as large as the grid allows, so the child can count
    them in the picture. The drawing stays square: the screens fit their pictures in square boxes."""
    rows = COUNTED_ROWS[count]
    cell = 1 / max(max(rows), len(rows))
    size = round(min(cell * 0.9, 0.6), 4)
    layers = []
    for r, across in enumerate(rows):
        y = 0.5 + (r - (len(rows) - 1) / 2) * cell
        for c in range(across):
            layers.append({"emoji": emoji, "at": [round(0.5 + (c - (across - 1) / 2) * cell, 4), round(y, 4)], "size": [size, size]})
    return layers


def sentence_pictures():
    out = []
    for row in table_rows("work_sentence_how_to_count_1_pattern"):
        emoji = SENTENCE_THINGS.get(row["e"])
        if emoji is None:
            print(f"make-catalogue: no picture for the counted thing '{row['e']}'", file=sys.stderr)
            continue
        out.append({"path": row["a1"][:-len(".png")], "layers": counted_layers(emoji, row["f"])})
    for row in table_rows("work_sentence_subject_1_pattern"):
        emoji, mark = SENTENCE_THINGS.get(row["d"]), ACTION_MARKS.get(row["f"])
        if emoji is None or mark is None:
            print(f"make-catalogue: no picture for '{row['d']}が {row['f']}'", file=sys.stderr)
            continue
        out.append({"path": row["a1"][:-len(".png")],
                    "layers": [{"emoji": emoji, "at": [0.42, 0.56], "size": [0.8, 0.8]}, {"emoji": mark, "at": [0.82, 0.2], "size": [0.34, 0.34]}]})
    # Who does it, with what they do it to.
    for row in table_rows("work_sentence_verb_1_pattern"):
        who, what = SENTENCE_THINGS.get(row["d"]), SENTENCE_THINGS.get(row["f"])
        if who is None or what is None:
            print(f"make-catalogue: no picture for '{row['d']} {row['f']}'", file=sys.stderr)
            continue
        out.append({"path": row["a1"][:-len(".png")],
                    "layers": [{"emoji": who, "at": [0.36, 0.4], "size": [0.66, 0.66]}, {"emoji": what, "at": [0.72, 0.72], "size": [0.5, 0.5]}]})
    # The thing that makes the sound (the word's particle left off).
    for row in table_rows("work_sentence_onomatopoeia_1_pattern"):
        word = row["d"][:-1] if row["d"][-1:] in ("が", "を") else row["d"]
        emoji = SENTENCE_THINGS.get(word)
        if emoji is None:
            print(f"make-catalogue: no picture for the sound maker '{row['d']}'", file=sys.stderr)
            continue
        out.append({"path": row["a3"][:-len(".png")], "emoji": emoji})
    return out


# Backdrops of the sentence scenes: sky (or wall) over ground (or floor).
BACKDROPS = {
    "park": {"sky": "#a8dcff", "ground": "#8fd16a"},
    "sky": {"sky": "#8fd3ff", "ground": "#a5d86f", "horizon": 0.84},
    "room": {"sky": "#fff1d6", "ground": "#e2b47e", "flat": True},
    "road": {"sky": "#b9e3ff", "ground": "#cfc7b8"},
    "river": {"sky": "#a8dcff", "ground": "#5fb8ea", "horizon": 0.5},
    "pool": {"sky": "#c9ecff", "ground": "#62cdee", "horizon": 0.45, "flat": True},
    "sand": {"sky": "#a8dcff", "ground": "#f0d28c"},
    "field": {"sky": "#bfe6ff", "ground": "#d8c37c"},
    "forest": {"sky": "#bfe6ff", "ground": "#6fb04f"},
    "table": {"sky": "#fff6e8", "ground": "#f4c9a0", "horizon": 0.7, "flat": True},
}


def _scene(backdrop, *layers):
    """A scene of emoji layers (emoji, x, y, size) over one of the backdrops."""
    return {**BACKDROPS[backdrop], "layers": [{"emoji": e, "at": [x, y], "size": [size, size]} for e, x, y, size in layers]}


# The second words of the kanji that had one word only (scripts/kanji-works/kanji-content.py): each
# unlike the picture of the kanji's first word, so the two can stand side by side.
KANJI_SECOND_WORD_PICTURES = {
    "音がく": {"emoji": "🎼"}, "貝がら": _scene("sand", ("🐚", 0.28, 0.72, 0.36), ("🐚", 0.72, 0.76, 0.3), ("🐚", 0.52, 0.5, 0.26)),
    "びょう気": {"emoji": "🤒"}, "青空": _scene("sky", ("☀", 0.72, 0.28, 0.36), ("🐦", 0.3, 0.5, 0.24)),
    "口ぶえ": _two("😗", "🎵"), "小学校": _two("🏫", "🎒"), "け糸": {"emoji": "🧶"},
    "すう字": {"layers": [{"text": "1", "color": "#ef5350", "at": [0.2, 0.5], "size": [0.3, 0.6]},
                          {"text": "2", "color": "#42a5f5", "at": [0.5, 0.5], "size": [0.3, 0.6]},
                          {"text": "3", "color": "#66bb6a", "at": [0.8, 0.5], "size": [0.3, 0.6]}]},
    "耳たぶ": {"layers": [{"emoji": "👂", "at": [0.46, 0.42], "size": [0.72, 0.72]}, {"emoji": "🤏", "at": [0.46, 0.8], "size": [0.34, 0.34]}]}, "でん車": {"emoji": "🚃"},
    "森林": _scene("forest", ("🌲", 0.2, 0.5, 0.4), ("🌳", 0.5, 0.44, 0.44), ("🌲", 0.8, 0.5, 0.4), ("🌳", 0.34, 0.72, 0.36),
                   ("🌲", 0.66, 0.74, 0.36)),
    "ゆび先": _two("☝", "✨"), "早おき": _two("🌄", "🐓"), "草花": _scene("park", ("🌿", 0.22, 0.7, 0.34), ("🌼", 0.5, 0.62, 0.34),
                                                                                   ("🌿", 0.78, 0.7, 0.34), ("🌼", 0.32, 0.84, 0.22)),
    "村人": _scene("field", ("🏘", 0.66, 0.46, 0.46), ("🧑", 0.3, 0.64, 0.46)), "男の人": {"emoji": "👨"}, "竹かご": {"emoji": "🧺"},
    "犬ごや": _two("🏠", "🐕"), "虫かご": _two("🧺", "🦗"), "け虫": {"emoji": "🐛"}, "二まい貝": {"emoji": "🦪"},
    "てんとう虫": {"emoji": "🐞"}, "町たんけん": _scene("road", ("🏪", 0.7, 0.44, 0.44), ("🧒", 0.3, 0.6, 0.46), ("🗺", 0.5, 0.82, 0.24)),
    "田うえ": _scene("river", ("🌱", 0.18, 0.72, 0.2), ("🌱", 0.4, 0.72, 0.2), ("🌱", 0.62, 0.72, 0.2), ("🌱", 0.3, 0.88, 0.2),
                     ("🌱", 0.52, 0.88, 0.2), ("🧑", 0.8, 0.5, 0.4)),
    "お年玉": {"emoji": "🧧"}, "八つ": _number("8"), "文ぼうぐ": {"layers": [{"emoji": "✏", "at": [0.26, 0.5], "size": [0.44, 0.44]},
                                                                              {"emoji": "📏", "at": [0.64, 0.34], "size": [0.44, 0.44]},
                                                                              {"emoji": "✂", "at": [0.66, 0.74], "size": [0.4, 0.4]}]},
    "日本": {"emoji": "🗾"}, "名人": _two("🧒", "🏆"), "夕立": {"emoji": "⛈"}, "力もち": {"emoji": "🏋"}, "六つ": _number("6"),
    "ぞう木林": _scene("forest", ("🌳", 0.2, 0.5, 0.4), ("🌳", 0.5, 0.44, 0.44), ("🌳", 0.8, 0.5, 0.4), ("🐿", 0.5, 0.8, 0.26)),
}


# The particle and sentence works' scenes, by picture path: the sentence the row says, drawn.
SCENES = {
    # いぬが はしる / ほんを よむ / こうえんで あそぶ / がっこうへ いく / おかしを たべる / ねこが ねる
    "Sprites/particle/001": _scene("park", ("🐕", 0.52, 0.56, 0.6), ("💨", 0.14, 0.56, 0.24)),
    "Sprites/particle/002": _scene("room", ("🧒", 0.36, 0.46, 0.58), ("📖", 0.7, 0.72, 0.38)),
    "Sprites/particle/003": _scene("park", ("🌳", 0.2, 0.44, 0.42), ("🧒", 0.56, 0.56, 0.5), ("⚽", 0.84, 0.8, 0.2)),
    "Sprites/particle/004": _scene("road", ("🏫", 0.7, 0.42, 0.5), ("🧒", 0.28, 0.6, 0.46), ("🎒", 0.44, 0.78, 0.2)),
    "Sprites/particle/005": _scene("room", ("🧒", 0.34, 0.46, 0.56), ("🍪", 0.72, 0.74, 0.34), ("🍬", 0.86, 0.52, 0.2)),
    "Sprites/particle/006": _scene("room", ("🛏", 0.5, 0.7, 0.56), ("🐈", 0.46, 0.5, 0.42), ("💤", 0.8, 0.22, 0.26)),
    # いすに すわる / みずを のむ / でんしゃに のる / ともだちと あそぶ / そらを とぶ / はなが さく
    "Sprites/particle/007": _scene("room", ("🧒", 0.34, 0.5, 0.54), ("🪑", 0.72, 0.64, 0.44)),
    "Sprites/particle/008": _scene("room", ("🧒", 0.34, 0.46, 0.56), ("🚰", 0.74, 0.7, 0.36)),
    "Sprites/particle/009": _scene("road", ("🚃", 0.56, 0.56, 0.76), ("🧒", 0.16, 0.74, 0.28)),
    "Sprites/particle/010": _scene("park", ("👦", 0.3, 0.54, 0.44), ("👧", 0.7, 0.54, 0.44), ("⚽", 0.5, 0.82, 0.18)),
    "Sprites/particle/011": _scene("sky", ("🐦", 0.5, 0.42, 0.5), ("☁", 0.18, 0.2, 0.24), ("☁", 0.84, 0.3, 0.2)),
    "Sprites/particle/012": _scene("park", ("🌷", 0.3, 0.64, 0.38), ("🌻", 0.68, 0.56, 0.46), ("✨", 0.46, 0.24, 0.2)),
    # こうえんで あそぶ / ぼくは ほんを よむ / わたしは がっこうへ いく (and the school)
    "Sprites/particle_2/001": _scene("park", ("🧒", 0.4, 0.56, 0.5), ("🌳", 0.8, 0.44, 0.4), ("🪁", 0.18, 0.22, 0.24)),
    "Sprites/particle_2/002": _scene("room", ("👦", 0.34, 0.46, 0.56), ("📖", 0.72, 0.72, 0.36)),
    "Sprites/particle_2/003": _scene("road", ("👧", 0.46, 0.54, 0.56), ("🎒", 0.76, 0.72, 0.26), ("👣", 0.16, 0.82, 0.16)),
    "Sprites/particle_2/003_b": _scene("road", ("🏫", 0.5, 0.48, 0.66), ("🌸", 0.14, 0.64, 0.2), ("🌸", 0.86, 0.64, 0.2)),
    # いぬが ほえる / あさ ごはんを たべる / えきまで あるく (and the station) / かわで およぐ
    "Sprites/particle_2/004": _scene("park", ("🐕", 0.42, 0.58, 0.56), ("💬", 0.8, 0.26, 0.3)),
    "Sprites/particle_2/005": _scene("room", ("🌞", 0.86, 0.16, 0.2), ("🧒", 0.32, 0.46, 0.52), ("🍚", 0.64, 0.74, 0.3), ("🍳", 0.86, 0.74, 0.22)),
    "Sprites/particle_2/006": _scene("road", ("🚶", 0.5, 0.54, 0.58), ("👣", 0.2, 0.82, 0.18)),
    "Sprites/particle_2/006_b": _scene("road", ("🚉", 0.5, 0.5, 0.64), ("🕒", 0.84, 0.2, 0.2)),
    "Sprites/particle_2/007": _scene("river", ("🏊", 0.5, 0.6, 0.56), ("🐟", 0.84, 0.84, 0.18)),
    # いもうとは えほんが すき / てがみを かく (and the letter) / おとうとと こうえんへ いく
    "Sprites/particle_2/008": _scene("room", ("👧", 0.32, 0.5, 0.52), ("📚", 0.72, 0.7, 0.36), ("💗", 0.72, 0.34, 0.2)),
    "Sprites/particle_2/009": _scene("table", ("🧒", 0.34, 0.42, 0.52), ("✏", 0.74, 0.72, 0.32)),
    "Sprites/particle_2/009_b": _scene("table", ("✉", 0.46, 0.56, 0.56), ("✏", 0.82, 0.76, 0.26), ("💌", 0.82, 0.24, 0.2)),
    "Sprites/particle_2/010": _scene("park", ("🧒", 0.28, 0.56, 0.42), ("👦", 0.54, 0.62, 0.32), ("🌳", 0.82, 0.44, 0.36)),
    # あかい りんごが ある / おおきな ぞうが いる / ねこが ちいさく なく / そらが とても あおい
    "Sprites/sentence_adjective/001": _scene("table", ("🍎", 0.5, 0.56, 0.6)),
    "Sprites/sentence_adjective/002": _scene("field", ("🐘", 0.46, 0.54, 0.8), ("🐁", 0.88, 0.82, 0.12)),
    "Sprites/sentence_adjective/003": _scene("room", ("🐈", 0.44, 0.6, 0.54), ("🎵", 0.78, 0.3, 0.14)),
    "Sprites/sentence_adjective/004": {**_scene("sky", ("☀", 0.78, 0.24, 0.26), ("☁", 0.26, 0.36, 0.2)), "sky": "#3fa9f5"},
    # つめたい みずを のむ / あつい おちゃを のむ / くまは とても おおきい / ながい はなの ぞう
    "Sprites/sentence_adjective/005": _scene("table", ("🚰", 0.4, 0.54, 0.52), ("🧊", 0.76, 0.7, 0.28)),
    "Sprites/sentence_adjective/006": _scene("table", ("🍵", 0.5, 0.62, 0.5), ("♨", 0.5, 0.22, 0.26)),
    "Sprites/sentence_adjective/007": _scene("forest", ("🐻", 0.46, 0.5, 0.76), ("🐿", 0.88, 0.82, 0.14)),
    "Sprites/sentence_adjective/008": _scene("field", ("🐘", 0.44, 0.56, 0.74), ("💦", 0.84, 0.3, 0.24)),
    # この ケーキは あまい / たかい やまに のぼる / はやい でんしゃに のる / やわらかい パンを たべる
    "Sprites/sentence_adjective/009": _scene("table", ("🍰", 0.48, 0.6, 0.56), ("🍓", 0.82, 0.76, 0.2)),
    "Sprites/sentence_adjective/010": _scene("sky", ("🏔", 0.5, 0.52, 0.82), ("🧗", 0.26, 0.74, 0.24)),
    "Sprites/sentence_adjective/011": _scene("road", ("🚄", 0.54, 0.56, 0.84), ("💨", 0.1, 0.56, 0.18)),
    "Sprites/sentence_adjective/012": _scene("table", ("🧒", 0.28, 0.44, 0.44), ("🍞", 0.66, 0.64, 0.48)),
    # ぼくは こうえんで あそぶ / ねこが いすに すわる / わたしは ほんを よむ / いぬと こうえんへ いく
    "Sprites/sentence_particle/001": _scene("park", ("👦", 0.42, 0.56, 0.5), ("🌳", 0.16, 0.44, 0.34), ("🪁", 0.8, 0.22, 0.26)),
    "Sprites/sentence_particle/002": _scene("room", ("🪑", 0.5, 0.66, 0.5), ("🐈", 0.5, 0.38, 0.4)),
    "Sprites/sentence_particle/003": _scene("room", ("👧", 0.34, 0.46, 0.56), ("📖", 0.72, 0.72, 0.36)),
    "Sprites/sentence_particle/004": _scene("park", ("🧒", 0.34, 0.54, 0.48), ("🐕", 0.68, 0.7, 0.34), ("🌳", 0.86, 0.42, 0.3)),
    # おかあさんが りんごを きる / ぼくは みずを のむ / とりが そらを とぶ
    "Sprites/sentence_particle/005": _scene("table", ("👩", 0.32, 0.42, 0.52), ("🍎", 0.68, 0.72, 0.3), ("🔪", 0.88, 0.62, 0.2)),
    "Sprites/sentence_particle/006": _scene("room", ("👦", 0.34, 0.46, 0.56), ("🚰", 0.74, 0.7, 0.36)),
    "Sprites/sentence_particle/007": _scene("sky", ("🕊", 0.5, 0.42, 0.52), ("☁", 0.16, 0.22, 0.22), ("☁", 0.86, 0.66, 0.2)),
    # おとうとと すなで あそぶ / わたしは てがみを かく / さかなが かわで およぐ
    "Sprites/sentence_particle/008": _scene("sand", ("🧒", 0.28, 0.52, 0.42), ("👦", 0.56, 0.58, 0.34), ("🪣", 0.84, 0.8, 0.2)),
    "Sprites/sentence_particle/009": _scene("table", ("👧", 0.32, 0.42, 0.52), ("✉", 0.7, 0.72, 0.3), ("✏", 0.88, 0.6, 0.18)),
    "Sprites/sentence_particle/010": _scene("river", ("🐟", 0.36, 0.7, 0.32), ("🐠", 0.7, 0.8, 0.26), ("🌿", 0.14, 0.44, 0.18)),
    # あした えんそくに いく / きのう プールで およいだ / いま ごはんを たべている / さっき ケーキを たべた
    "Sprites/sentence_time/001": _scene("park", ("👦", 0.32, 0.56, 0.48), ("🎒", 0.58, 0.7, 0.26), ("🍙", 0.8, 0.76, 0.2), ("🌞", 0.84, 0.18, 0.2)),
    "Sprites/sentence_time/002": _scene("pool", ("🏊", 0.5, 0.62, 0.56), ("🌞", 0.84, 0.16, 0.2)),
    "Sprites/sentence_time/003": _scene("table", ("👧", 0.32, 0.42, 0.52), ("🍚", 0.68, 0.72, 0.32), ("🥢", 0.88, 0.66, 0.2)),
    "Sprites/sentence_time/004": _scene("table", ("👦", 0.32, 0.42, 0.52), ("🍰", 0.7, 0.72, 0.32), ("🍴", 0.9, 0.66, 0.18)),
    # いまから しゅくだいを する / このあと おふろに はいる / きのう おかあさんと こうえんで あそんだ
    "Sprites/sentence_time/005": _scene("table", ("👦", 0.32, 0.42, 0.52), ("📝", 0.7, 0.72, 0.32), ("✏", 0.88, 0.6, 0.18)),
    "Sprites/sentence_time/006": _scene("room", ("🛁", 0.5, 0.66, 0.62), ("🧼", 0.84, 0.3, 0.2), ("💧", 0.2, 0.3, 0.16)),
    "Sprites/sentence_time/007": _scene("park", ("👩", 0.3, 0.5, 0.5), ("🧒", 0.58, 0.62, 0.34), ("🌳", 0.86, 0.44, 0.3)),
    # あした おばあちゃんの いえに いく / いま しんぶんを よんでいる / さっき さんぽから かえってきた
    "Sprites/sentence_time/008": _scene("park", ("🏡", 0.64, 0.5, 0.56), ("👵", 0.24, 0.6, 0.4)),
    "Sprites/sentence_time/009": _scene("room", ("👨", 0.34, 0.46, 0.56), ("📰", 0.72, 0.7, 0.36)),
    "Sprites/sentence_time/010": _scene("road", ("🐕", 0.34, 0.66, 0.42), ("🏠", 0.74, 0.46, 0.44), ("👣", 0.12, 0.84, 0.14)),
    # きのう えを かいた / あした うみで あそぶ / いま へやで ねている
    "Sprites/sentence_time/011": _scene("room", ("👦", 0.3, 0.5, 0.5), ("🖼", 0.68, 0.4, 0.34), ("🖍", 0.66, 0.78, 0.2)),
    "Sprites/sentence_time/012": _scene("sand", ("👧", 0.34, 0.56, 0.46), ("🏖", 0.72, 0.42, 0.36), ("🐚", 0.74, 0.84, 0.16)),
    "Sprites/sentence_time/013": _scene("room", ("🐈", 0.46, 0.7, 0.4), ("💤", 0.72, 0.42, 0.22), ("🛋", 0.2, 0.58, 0.34)),
    # さっき てを あらった / このあと かいものに いく / きのう サッカーを した
    "Sprites/sentence_time/014": _scene("room", ("👦", 0.3, 0.5, 0.5), ("🚰", 0.7, 0.46, 0.3), ("🧼", 0.74, 0.8, 0.18)),
    "Sprites/sentence_time/015": _scene("road", ("👨", 0.28, 0.52, 0.5), ("🧒", 0.48, 0.64, 0.32), ("🛒", 0.76, 0.68, 0.34)),
    "Sprites/sentence_time/016": _scene("park", ("👦", 0.32, 0.52, 0.5), ("⚽", 0.62, 0.8, 0.22), ("🥅", 0.8, 0.54, 0.34)),
}
# The table picture work's pictures: square scenes with one large friend, cut into the table's cells.
TABLE_PICTURE_SCENES = {
    "Sprites/character_table_picture/001": _scene("park", ("🐕", 0.5, 0.58, 0.62), ("☀", 0.82, 0.16, 0.22)),
    "Sprites/character_table_picture/002": _scene("river", ("🐳", 0.5, 0.64, 0.6), ("⛵", 0.2, 0.3, 0.24)),
    "Sprites/character_table_picture/003": _scene("forest", ("🐻", 0.5, 0.58, 0.6), ("🌳", 0.16, 0.42, 0.3)),
    "Sprites/character_table_picture/004": _scene("sky", ("🎈", 0.5, 0.4, 0.56), ("🐦", 0.18, 0.2, 0.2)),
    "Sprites/character_table_picture/005": _scene("room", ("🐈", 0.5, 0.6, 0.58), ("🧶", 0.82, 0.8, 0.22)),
    "Sprites/character_table_picture/006": _scene("field", ("🐘", 0.5, 0.58, 0.62), ("🌻", 0.14, 0.74, 0.24)),
    "Sprites/character_table_picture/007": _scene("pool", ("🐢", 0.5, 0.62, 0.56), ("🐟", 0.8, 0.34, 0.22)),
    "Sprites/character_table_picture/008": _scene("sand", ("🦀", 0.5, 0.64, 0.54), ("🌴", 0.18, 0.36, 0.34)),
}
SCENES.update({path: {**scene, "width": 600, "height": 600} for path, scene in TABLE_PICTURE_SCENES.items()})
# Particle sentences (scripts/language-works/particle_a.py): the scenes stand beside their rows there.
sys.path.insert(0, os.path.join(REPO, "scripts"))
from work_rows import script_module  # noqa: E402
SCENES.update({path: _scene(*scene) for path, scene in script_module(os.path.join(REPO, "scripts/language-works/particle_a.py")).scenes().items()})
SCENE_TABLES = {"work_particle_1_pattern": ("f",), "work_character_table_picture_1_pattern": ("b",), "work_particle_2_pattern": ("i", "j"), "work_sentence_adjective_3_pattern": ("a1",),
                "work_sentence_particle_2_pattern": ("a1",), "work_sentence_time_1_pattern": ("a1",)}

# The picture strip puzzle's pictures (scripts/language-works/puzzles.py): wide scenes with something
# different from left to right, so every upright strip can be told from its neighbours.
PICTURE_DRAG_SCENES = {
    "Sprites/picture_drag/001": _scene("park", ("🌳", 0.12, 0.46, 0.5), ("🐕", 0.34, 0.66, 0.4), ("🧒", 0.55, 0.56, 0.5), ("⚽", 0.72, 0.8, 0.2),
                                       ("🌷", 0.88, 0.78, 0.26), ("☀", 0.86, 0.18, 0.26)),
    "Sprites/picture_drag/002": _scene("river", ("⛵", 0.14, 0.4, 0.42), ("🐟", 0.36, 0.76, 0.26), ("🐳", 0.6, 0.7, 0.46), ("🦆", 0.86, 0.56, 0.28),
                                       ("☁", 0.48, 0.16, 0.24)),
    "Sprites/picture_drag/003": _scene("forest", ("🌲", 0.1, 0.46, 0.56), ("🐻", 0.32, 0.6, 0.5), ("🍄", 0.5, 0.82, 0.2), ("🐿", 0.66, 0.7, 0.3),
                                       ("🌳", 0.88, 0.44, 0.56)),
    "Sprites/picture_drag/004": _scene("sky", ("🎈", 0.12, 0.32, 0.4), ("🐦", 0.34, 0.2, 0.24), ("☁", 0.54, 0.3, 0.3), ("✈", 0.74, 0.22, 0.3),
                                       ("🏠", 0.88, 0.74, 0.36), ("🌻", 0.3, 0.84, 0.22)),
    "Sprites/picture_drag/005": _scene("room", ("🛏", 0.16, 0.7, 0.44), ("🐈", 0.4, 0.72, 0.32), ("🧸", 0.58, 0.72, 0.3), ("🪑", 0.76, 0.68, 0.36),
                                       ("🕰", 0.9, 0.26, 0.24), ("🖼", 0.5, 0.22, 0.26)),
    "Sprites/picture_drag/006": _scene("field", ("🐘", 0.16, 0.56, 0.56), ("🦒", 0.42, 0.46, 0.62), ("🦓", 0.66, 0.64, 0.42), ("🦁", 0.88, 0.68, 0.38),
                                       ("☀", 0.6, 0.14, 0.22)),
    "Sprites/picture_drag/007": _scene("pool", ("🐢", 0.14, 0.68, 0.36), ("🏊", 0.38, 0.6, 0.42), ("🦩", 0.62, 0.42, 0.44), ("🐠", 0.86, 0.78, 0.26),
                                       ("🌴", 0.86, 0.26, 0.34)),
    "Sprites/picture_drag/008": _scene("sand", ("🌴", 0.12, 0.42, 0.54), ("🦀", 0.34, 0.8, 0.26), ("🏰", 0.56, 0.64, 0.4), ("🐚", 0.74, 0.84, 0.2),
                                       ("⛱", 0.88, 0.56, 0.42)),
    "Sprites/picture_drag/009": _scene("road", ("🏫", 0.16, 0.44, 0.52), ("🚌", 0.44, 0.66, 0.44), ("🚦", 0.66, 0.46, 0.4), ("🚗", 0.86, 0.74, 0.32),
                                       ("🌞", 0.9, 0.14, 0.2)),
    "Sprites/picture_drag/010": _scene("table", ("🍙", 0.12, 0.76, 0.3), ("🍰", 0.32, 0.74, 0.34), ("🍎", 0.5, 0.78, 0.26), ("🍉", 0.7, 0.76, 0.34),
                                       ("🍓", 0.88, 0.8, 0.24), ("🌸", 0.5, 0.26, 0.26)),
    "Sprites/picture_drag/011": _scene("park", ("🏠", 0.14, 0.46, 0.5), ("🐓", 0.36, 0.72, 0.32), ("🐄", 0.6, 0.64, 0.46), ("🐖", 0.84, 0.74, 0.34),
                                       ("🌈", 0.56, 0.18, 0.34)),
    "Sprites/picture_drag/012": _scene("sky", ("🚀", 0.12, 0.36, 0.44), ("⭐", 0.32, 0.16, 0.22), ("🌙", 0.54, 0.24, 0.3), ("🛸", 0.76, 0.34, 0.34),
                                       ("🌳", 0.9, 0.7, 0.36), ("🐇", 0.36, 0.8, 0.26)),
}
# 960 pixels wide: two to six strips cut it into whole pixels.
SCENES.update({path: {**scene, "width": 960, "height": 576} for path, scene in PICTURE_DRAG_SCENES.items()})
SCENE_TABLES["work_picture_drag_1_pattern"] = ("b",)

# The word-class sentence rows (scripts/sentence-works/rows.py): the scenes stand beside their rows there,
# a dict of backdrop colours first where a scene's differ from its backdrop's.
def _sentence_scene(scene):
    colours = scene[0] if isinstance(scene[0], dict) else {}
    return {**_scene(*scene[1 if colours else 0:]), **colours}


SCENES.update({path: _sentence_scene(scene) for path, scene in
               script_module(os.path.join(REPO, "scripts/sentence-works/rows.py")).scenes().items()})
SCENE_TABLES.update({"work_sentence_adjective_1_pattern": ("a1",), "work_sentence_adjective_2_pattern": ("a1",),
                     "work_sentence_particle_1_pattern": ("a1",), "work_sentence_subject_2_pattern": ("a1",)})
# The word-order sentences (scripts/sentence-works/order.py), their scenes beside their rows there.
SCENES.update({path: _scene(*scene) for path, scene in script_module(os.path.join(REPO, "scripts/sentence-works/order.py")).scenes().items()})
SCENE_TABLES["work_sentence_word_combine_1_pattern"] = ("a1",)
sentence_picture_pictures.add(THUMBNAIL_LABELS, SCENES, SCENE_TABLES, BACKDROPS)


def scene_pictures():
    out, seen = [], set()
    for table, columns in SCENE_TABLES.items():
        for row in table_rows(table):
            for column in columns:
                # A column may hold a list of pictures (a row of two pictures).
                for value in row[column] if isinstance(row[column], list) else [row[column]]:
                    if not value:
                        continue
                    path = value[:-len(".png")]
                    if path in seen:
                        continue
                    if path not in SCENES:
                        print(f"make-catalogue: no scene for '{path}'", file=sys.stderr)
                        continue
                    seen.add(path)
                    out.append({"path": path, **SCENES[path]})
    return out


# Stroke-order pictures: kana by romanisation (no small kana), digits, the first-grade kanji by number.
# The same names as StrokeOrderSpriteLoader; a content test checks every one it names is drawn.
STROKE_ORDER_KANA = ("あa いi うu えe おo かka きki くku けke こko さsa しsi すsu せse そso たta ちti つtu てte とto "
                     "なna にni ぬnu ねne のno はha ひhi ふhu へhe ほho まma みmi むmu めme もmo やya ゆyu よyo らra りri "
                     "るru れre ろro わwa をwo んn がga ぎgi ぐgu げge ごgo ざza じzi ずzu ぜze ぞzo だda ぢdi づdu でde "
                     "どdo ばba びbi ぶbu べbe ぼbo ぱpa ぴpi ぷpu ぺpe ぽpo").split()
STROKE_ORDER_KANJI = "一二三四五六七八九十百千円玉日月火水木金土山川石田天気空雨夕花草林森竹虫貝犬大中小上下左右男女子人目耳口手足力学校年生先文字本名正赤白青入出立休見早王糸車音町村"


def stroke_order_pictures():
    out = []
    for entry in STROKE_ORDER_KANA:
        out.append({"path": f"Sprites/stroke_order/hiragana/{entry[1:]}", "shape": "strokeOrder", "character": entry[0]})
    for entry in STROKE_ORDER_KANA:
        out.append({"path": f"Sprites/stroke_order/katakana/{entry[1:]}", "shape": "strokeOrder", "character": katakana(entry[0])})
    for digit in "0123456789":
        out.append({"path": f"Sprites/stroke_order/number/{digit}", "shape": "strokeOrder", "character": digit})
    for number, kanji in enumerate(STROKE_ORDER_KANJI, start=1):
        out.append({"path": f"Sprites/stroke_order/kanji/{number}", "shape": "strokeOrder", "character": kanji})
    return out


def main(argv):
    rows = build_rows()
    source = "generated by scripts/picture-maker/make-catalogue.py from scripts/picture-maker/catalogue.py (written for this project)"
    table = {"source": source, "m_all": [r for r, _ in rows]}
    with open(os.path.join(REPO, "Resources/Master/common_sprite.json"), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")
    groups = {"source": "generated by scripts/picture-maker/make-catalogue.py from scripts/picture-maker/sub_categories.py (written for this project)",
              "m_all": sub_categories.group_rows()}
    with open(os.path.join(REPO, "Resources/Master/common_sprite_sub_category.json"), "w", encoding="utf-8") as f:
        json.dump(groups, f, ensure_ascii=False, indent=1)
        f.write("\n")

    # A colour variant is drawn from a shape; every other picture is its emoji.
    pictures = [{"path": f"{SPRITE_DIRECTORY}/id{r['a']}", **(emoji if isinstance(emoji, dict) else {"emoji": emoji})} for r, emoji in rows]
    # The collection draws a hidden picture as its outline; pictures outside every category are not listed.
    for (r, _), picture in zip(rows, pictures):
        if r["h"] != -1:
            picture["outline"] = f"TextAsset/common_sprite_outline_data/{r['a']}.bytes"
    # The rub-out work's silhouettes, one for each picture its table hides.
    with open(os.path.join(REPO, "Resources/Master/work_erase_shadow_1_pattern.json"), encoding="utf-8") as f:
        hidden = {row["c"] for row in json.load(f)["m_all"]}
    for (r, _), picture in zip(rows, pictures):
        if r["a"] in hidden:
            picture["silhouette"] = {"path": f"TextAsset/erase_shadow_1/id{r['a']}.json", "size": 8}
    for i, kana in enumerate(kana_table()):
        pictures.append({"path": f"hiragana_character/{i:03d}", "text": kana, "color": "#3a3f4b"})
        pictures.append({"path": f"katakana_character/{i:03d}", "text": katakana(kana), "color": "#3a3f4b"})
    for n in range(101):
        pictures.append({"path": f"number_character/{n}", "text": str(n), "color": "#3a3f4b"})
    pictures += sentence_question_pictures.pictures(_scene, THUMBNAIL_LABELS)
    pictures += shape_pictures()
    pictures += seal_pictures()
    pictures += theme_silhouette_pictures(pictures)
    pictures += listen_pictures.pictures(_scene, THUMBNAIL_LABELS)
    pictures += sentence_build_pictures.pictures(THUMBNAIL_LABELS)
    pictures += thumbnail_pictures()
    pictures += work_search_icon_pictures()
    pictures += widget_pictures()
    pictures += title_pictures()
    pictures += work_common_pictures()
    pictures += comprehension_test_pictures()
    pictures += keypad_pictures()
    pictures += draw_character_pictures()
    pictures += counting_pictures()
    pictures += clock_pictures()
    pictures += trump_pictures()
    pictures += grid_maze_pictures()
    pictures += road_puzzle_pictures()
    pictures += janken_pictures()
    pictures += calendar_pictures()
    pictures += coordinate_pictures()
    pictures += block_count_pictures()
    pictures += triangle_tile_pictures()
    pictures += draw_square_pictures()
    pictures += script_module(os.path.join(REPO, "scripts/thinking-works/rotate-grid-works.py")).pictures()
    pictures += script_module(os.path.join(REPO, "scripts/thinking-works/what-appear-works.py")).pictures()
    for script in ("sentence-works.py", "sentence-write-works.py"):
        pictures += script_module(os.path.join(REPO, "scripts/sentence-works", script)).bubble_pictures()
    pictures += number_area_pictures()
    pictures += number_addition_pictures()
    pictures += table_pictures(rows)
    pictures += thinking_pictures()
    pictures += puzzle_pictures.pictures()
    pictures += jigsaw_pictures.pictures()
    pictures += script_module(os.path.join(REPO, "scripts/thinking-works/tile-works.py")).tile_pictures()
    pictures += fit_pictures.pictures()
    pictures += stage_pictures()
    pictures += word_pictures(rows)
    pictures += sentence_pictures()
    pictures += question_story_pictures.pictures(_scene, BACKDROPS)
    pictures += kanji_word_pictures()
    pictures += kanji_mirror_pictures()
    pictures += scene_pictures()
    pictures += work_shell_pictures()
    pictures += achievement_card_pictures()
    pictures += stroke_order_pictures()
    pictures += colour_shape_pictures()
    pictures += overlap_shape_pictures()
    pictures += colour_rocket_pictures()
    pictures += line_rocket_pictures()
    pictures += cut_knife_pictures()
    pictures += script_module(os.path.join(REPO, "scripts/thinking-works/fall-shape-works.py")).ball_pictures()
    pictures += move_rocket_pictures()
    pictures += same_move_pictures()
    pictures += script_module(os.path.join(REPO, "scripts/thinking-works/reversi-works.py")).board_pictures()
    pictures += script_module(os.path.join(REPO, "scripts/thinking-works/die-cutting-works.py")).block_pictures()
    pictures += listen_select_pictures.pictures()
    pictures += script_module(os.path.join(REPO, "scripts/thinking-works", "alignment-works.py")).same_position_pictures()
    manifest = {
        "source": source + "; kana, numerals, shapes, the menu widgets' pictures and the pictures the work tables name listed there too",
        "size": 256, "margin": 12, "pixelsPerUnit": 100, "pivot": [0.5, 0.5],
        # The collection card's outline box (Resources/Scenes/SpriteCollectionScene.scene.json).
        "outlineSize": 220,
        "fonts": {"emoji": "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                  "text": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "textFaceIndex": 0},
        # The stroke-order pictures draw from it (KanjiVG, CC BY-SA 3.0: see Resources/StrokeData/README.md).
        "strokeData": "../StrokeData/strokes.json",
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
        # A group's name alone, and as "…の なかま".
        for group in sub_categories.group_rows():
            voices[group["h"][:-len(".ogg")]] = group["b"]
            voices[group["i"][:-len(".ogg")]] = group["c"]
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
