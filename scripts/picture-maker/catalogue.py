"""The common picture catalogue, written for this project: one line per picture.

(emoji, hiragana name, category id, usable by number works, colour of the thing); the emoji may be a drawing
of its own (layers of emoji, or a shape such as the dango the emoji font cuts, as the manifest takes them).
Categories: 1 animals, 2 insects, 3 water animals, 4 food, 5 fruit, 6 vegetables, 7 plants,
8 vehicles, 9 objects; -1 outside every category (people). A name repeated within a category marks a second picture of one thing.
Ids 130, 134 to 138, 140 and 146 hold vehicles, since the works that show vehicles name them by id; the plants
and vegetables they replaced sit where those vehicles were.
"""

ROWS = [
    # 1 いきもの
    ("🐕", "いぬ", 1, True, "#c8915a"), ("🐈", "ねこ", 1, True, "#e8a64a"), ("🐇", "うさぎ", 1, True, "#e6e1dc"),
    ("🐘", "ぞう", 1, True, "#9aa3ad"), ("🦒", "きりん", 1, True, "#e9b44c"), ("🦁", "らいおん", 1, True, "#e7a33e"),
    ("🐅", "とら", 1, True, "#ee9a32"), ("🐒", "さる", 1, True, "#a0704b"), ("🐼", "ぱんだ", 1, True, "#f2f2f2"),
    ("🐻", "くま", 1, True, "#8a5a36"), ("🐎", "うま", 1, True, "#9c6438"), ("🐄", "うし", 1, True, "#f0f0f0"),
    ("🐖", "ぶた", 1, True, "#f4a9b8"), ("🐑", "ひつじ", 1, True, "#f3efe6"), ("🐐", "やぎ", 1, True, "#eeeae2"),
    ("🐁", "ねずみ", 1, True, "#a9a9a9"), ("🐿", "りす", 1, True, "#c27a3e"), ("🦊", "きつね", 1, True, "#ec8a35"),
    ("🐧", "ぺんぎん", 1, True, "#2f3a48"), ("🐓", "にわとり", 1, True, "#f5f1ea"), ("🐤", "ひよこ", 1, True, "#f8d442"),
    ("🦉", "ふくろう", 1, True, "#9b6b43"), ("🕊", "はと", 1, True, "#e9edf2"), ("🦛", "かば", 1, True, "#a58fa7"),
    ("🦏", "さい", 1, True, "#9ea6ae"), ("🐫", "らくだ", 1, True, "#d4a15f"), ("🐨", "こあら", 1, True, "#a7a9ad"),
    ("🦘", "かんがるー", 1, True, "#c98a4f"), ("🦓", "しまうま", 1, True, "#f2f2f2"), ("🦍", "ごりら", 1, True, "#3d3f45"),
    ("🐸", "かえる", 1, True, "#6cbf4a"), ("🐍", "へび", 1, True, "#7cb342"), ("🐊", "わに", 1, True, "#5d9b4a"),
    ("🐦", "とり", 1, True, "#5aa9e6"), ("🦆", "あひる", 1, True, "#f3efe6"), ("🦚", "くじゃく", 1, True, "#2e8f83"),
    ("🐺", "おおかみ", 1, True, "#8f959d"), ("🦔", "はりねずみ", 1, True, "#9a7552"), ("🦇", "こうもり", 1, True, "#4b4453"),
    ("🦌", "しか", 1, True, "#b9773d"), ("🐗", "いのしし", 1, True, "#8a5d3b"), ("🐶", "いぬ", 1, True, "#d9a066"),
    ("🐱", "ねこ", 1, True, "#f0b556"),
    # 2 むし
    ("🦋", "ちょう", 2, True, "#4d8fe8"), ("🐝", "はち", 2, True, "#f5c231"), ("🐜", "あり", 2, True, "#4a3b36"),
    ("🐞", "てんとうむし", 2, True, "#e53935"), ("🪲", "かぶとむし", 2, True, "#5b4a3a"), ("🦗", "こおろぎ", 2, True, "#7da443"),
    ("🐌", "かたつむり", 2, True, "#d8a15a"), ("🕷", "くも", 2, True, "#3a3a3a"), ("🦂", "さそり", 2, True, "#b5652e"),
    ("🦟", "か", 2, True, "#6b5b4d"), ("🐛", "いもむし", 2, True, "#8bc34a"), ("🪰", "はえ", 2, True, "#4d5d6b"),
    ("🪱", "みみず", 2, False, "#e08a9a"),
    # 3 みずの いきもの
    ("🐟", "さかな", 3, True, "#4f9ad8"), ("🐋", "くじら", 3, True, "#3f7fc1"), ("🐬", "いるか", 3, True, "#5aa6e0"),
    ("🐙", "たこ", 3, True, "#e35d6a"), ("🦑", "いか", 3, True, "#f0a8a0"), ("🦀", "かに", 3, True, "#e0533d"),
    ("🦐", "えび", 3, True, "#f08a5d"), ("🐡", "ふぐ", 3, True, "#e8c25a"), ("🦈", "さめ", 3, True, "#7d93a8"),
    ("🦭", "あざらし", 3, True, "#9aa7b3"), ("🐚", "かい", 3, True, "#f3c9b0"), ("🐠", "ねったいぎょ", 3, True, "#f5b030"),
    ("🦞", "いせえび", 3, True, "#d9412f"), ("🦦", "らっこ", 3, True, "#8c6242"), ("🐢", "かめ", 3, True, "#79a84a"),
    ("🪼", "くらげ", 3, True, "#c9a6e8"),
    # 4 たべもの
    ("🍞", "ぱん", 4, True, "#e0a85a"), ("🍙", "おにぎり", 4, True, "#f4f4f0"), ("🍣", "おすし", 4, True, "#f28a6a"),
    ("🍰", "けーき", 4, True, "#f7e1c8"), ("🍕", "ぴざ", 4, True, "#f0b04a"), ("🍔", "はんばーがー", 4, True, "#c9843f"),
    ("🥚", "たまご", 4, True, "#f5efe3"), ("🥛", "ぎゅうにゅう", 4, False, "#fafafa"), ("🍦", "そふとくりーむ", 4, True, "#f6efe0"),
    ("🍩", "どーなつ", 4, True, "#d99058"), ("🍪", "くっきー", 4, True, "#c98d4e"), ("🍫", "ちょこれーと", 4, True, "#6b3f2a"),
    ("🍮", "ぷりん", 4, True, "#f2c35a"), ("🍜", "らーめん", 4, False, "#f0c060"), ("🍛", "かれーらいす", 4, False, "#d9902f"),
    ({"shape": "dango"}, "おだんご", 4, True, "#f2b8c6"), ("🍚", "ごはん", 4, False, "#fafaf5"), ("🌭", "ほっとどっぐ", 4, True, "#d9783f"),
    ("🍿", "ぽっぷこーん", 4, False, "#f6e6b0"), ("🍱", "おべんとう", 4, False, "#d94a3a"), ("🍤", "えびふらい", 4, True, "#e6a04a"),
    ("🧀", "ちーず", 4, True, "#f6c945"), ("🥞", "ほっとけーき", 4, True, "#d99a4e"), ("🍬", "あめ", 4, True, "#e55d8a"),
    ("🍭", "きゃんでぃー", 4, True, "#f06292"), ("🍳", "めだまやき", 4, True, "#f8d24a"), ("🍘", "おせんべい", 4, True, "#c98a4a"),
    ("🥐", "くろわっさん", 4, True, "#d9953f"),
    # 5 くだもの
    ("🍎", "りんご", 5, True, "#e53935"), ("🍊", "みかん", 5, True, "#f59a23"), ("🍌", "ばなな", 5, True, "#f7d038"),
    ("🍇", "ぶどう", 5, True, "#7b4fa8"), ("🍓", "いちご", 5, True, "#e53950"), ("🍈", "めろん", 5, True, "#a8d46f"),
    ("🍉", "すいか", 5, True, "#4caf50"), ("🍑", "もも", 5, True, "#f7a58a"), ("🍒", "さくらんぼ", 5, True, "#d32f4a"),
    ("🍍", "ぱいなっぷる", 5, True, "#f2c230"), ("🍋", "れもん", 5, True, "#f7e03c"), ("🍐", "ようなし", 5, True, "#c5d64a"),
    ("🥝", "きうい", 5, True, "#8bb34a"), ("🥥", "ここなっつ", 5, True, "#8a5a3a"), ("🥭", "まんごー", 5, True, "#f5a531"),
    ("🫐", "ぶるーべりー", 5, True, "#4a5fa8"), ("🍏", "あおりんご", 5, True, "#8bc34a"),
    # 6 やさい
    ("🥕", "にんじん", 6, True, "#f08a24"), ("🍅", "とまと", 6, True, "#e53935"), ("🍆", "なす", 6, True, "#6a3f8f"),
    ("🌽", "とうもろこし", 6, True, "#f5cf3a"), ("🥒", "きゅうり", 6, True, "#5c9e3a"), ("🥔", "じゃがいも", 6, True, "#c99a5a"),
    ("🧅", "たまねぎ", 6, True, "#d99a5a"), ("🥦", "ぶろっこりー", 6, True, "#4f9a3a"), ("🫑", "ぴーまん", 6, True, "#4caf50"),
    ("🍄", "きのこ", 6, True, "#e0533d"), ("🧄", "にんにく", 6, True, "#f0ebe0"), ("🍠", "やきいも", 6, True, "#a0485a"),
    ("🚗", "くるま", 8, True, "#e53935"), ("🌶", "とうがらし", 6, True, "#e0352b"), ("🫛", "えんどうまめ", 6, True, "#7cb342"),
    ("🌰", "くり", 6, True, "#8a5030"),
    # 7 しょくぶつ
    ("🚌", "ばす", 8, True, "#f5b431"), ("🚚", "とらっく", 8, True, "#4a8fd8"), ("🚒", "しょうぼうしゃ", 8, True, "#e0352b"),
    ("🚑", "きゅうきゅうしゃ", 8, True, "#f2f2f2"), ("🚓", "ぱとかー", 8, True, "#3a3f4b"), ("🌵", "さぼてん", 7, True, "#5c9e3a"),
    ("🚕", "たくしー", 8, True, "#f5c231"), ("🍁", "もみじ", 7, True, "#e0532b"), ("🌲", "もみのき", 7, True, "#2e7d32"),
    ("🌴", "やしのき", 7, True, "#4caf50"), ("🌺", "はいびすかす", 7, True, "#e84a6a"), ("🌾", "いなほ", 7, False, "#d9b44a"),
    ("🚜", "とらくたー", 8, True, "#4caf50"), ("🪴", "はちうえ", 7, True, "#5c9e3a"), ("💐", "はなたば", 7, True, "#f28aa8"),
    ("🪷", "はす", 7, True, "#f2a6c2"),
    # 8 のりもの
    ("🥬", "はくさい", 6, True, "#8bc34a"), ("🌸", "さくら", 7, True, "#f7b6c8"), ("🚃", "でんしゃ", 8, True, "#f2c230"),
    ("🚄", "しんかんせん", 8, True, "#f2f2f2"), ("✈", "ひこうき", 8, True, "#d8e0e8"), ("🚢", "ふね", 8, True, "#3f6fb0"),
    ("🚲", "じてんしゃ", 8, True, "#3a7fd0"), ("🌻", "ひまわり", 7, True, "#f7c531"), ("🌷", "ちゅーりっぷ", 7, True, "#ef5a7a"),
    ("🌹", "ばら", 7, True, "#d32f3a"), ("🌳", "き", 7, True, "#4f9a3a"), ("🍀", "くろーばー", 7, True, "#43a047"),
    ("🚁", "へりこぷたー", 8, True, "#3a8fd8"), ("🚀", "ろけっと", 8, True, "#d8dde3"), ("⛵", "よっと", 8, True, "#f2f2f2"),
    ("🏍", "おーとばい", 8, True, "#3a3f4b"), ("", "かさ", 9, True, "#e53935"), ("🚂", "きかんしゃ", 8, True, "#3a3f4b"),
    ("🛸", "ゆーふぉー", 8, True, "#9aa7b3"), ("🚙", "くるま", 8, True, "#3a7fd0"), ("🛴", "きっくぼーど", 8, True, "#e84a5a"),
    # 9 もの
    ("👒", "ぼうし", 9, True, "#f2d28a"), ("👟", "くつ", 9, True, "#3a7fd0"), ("☂", "かさ", 9, True, "#8e4fb0"),
    ("⏰", "めざましどけい", 9, True, "#e53935"), ("👓", "めがね", 9, True, "#3a3f4b"), ("👜", "かばん", 9, True, "#c9843f"),
    ("✏", "えんぴつ", 9, True, "#f5b431"), ("✂", "はさみ", 9, True, "#e53935"), ("📕", "ほん", 9, True, "#e53935"),
    ("📺", "てれび", 9, True, "#3a3f4b"), ("☎", "でんわ", 9, True, "#e53935"), ("🔑", "かぎ", 9, True, "#f2c230"),
    ("🎈", "ふうせん", 9, True, "#e53935"), ("⚽", "さっかーぼーる", 9, True, "#f2f2f2"), ("🥁", "たいこ", 9, True, "#e0533d"),
    ("🎺", "らっぱ", 9, True, "#f2b830"), ("🎸", "ぎたー", 9, True, "#d9783f"), ("📷", "かめら", 9, True, "#3a3f4b"),
    ("🪑", "いす", 9, True, "#b9773d"), ("🛏", "べっど", 9, True, "#5a8fd8"), ("🪥", "はぶらし", 9, True, "#4fb0e0"),
    ("🕯", "ろうそく", 9, True, "#f5efe0"), ("💡", "でんきゅう", 9, True, "#f7d85a"), ("🎁", "ぷれぜんと", 9, True, "#e53935"),
    ("✉", "てがみ", 9, True, "#f2f2f2"), ("🖍", "くれよん", 9, True, "#e53935"), ("🧤", "てぶくろ", 9, True, "#4a8fd8"),
    ("🧣", "まふらー", 9, True, "#e53935"), ("🧦", "くつした", 9, True, "#e0533d"), ("👕", "しゃつ", 9, True, "#3a7fd0"),
    ("👖", "ずぼん", 9, True, "#3a5fa0"), ("🪣", "ばけつ", 9, True, "#e53935"), ("🧹", "ほうき", 9, True, "#d9a54a"),
    ("🪞", "かがみ", 9, True, "#b0d8f0"), ("🎀", "りぼん", 9, True, "#f06292"), ("👑", "かんむり", 9, True, "#f5c231"),
    ("💍", "ゆびわ", 9, True, "#f2c230"), ("🥄", "すぷーん", 9, True, "#c9ced6"), ("🧸", "ぬいぐるみ", 9, True, "#c98a4f"),
    ("🧩", "ぱずる", 9, True, "#4a8fd8"), ("🎒", "らんどせる", 9, True, "#e53935"), ("📮", "ぽすと", 9, True, "#e53935"),
    ("🔔", "すず", 9, True, "#f5c231"), ("🪀", "よーよー", 9, True, "#e53935"), ("🧲", "じしゃく", 9, True, "#e53935"),
    ("", "はーと", 9, True, "#e53935"), ("⌚", "うでどけい", 9, True, "#3a3f4b"),
    # Added after the first release of the list, so earlier ids stay as they are.
    ("🌈", "にじ", 9, False, "#ef6c8a"),
    # People, outside every category: what the counting works count with にん.
    ("👦", "おとこのこ", -1, False, "#3a7fd0"), ("👧", "おんなのこ", -1, False, "#f06292"), ("👨", "おとうさん", -1, False, "#3a5fa0"),
    ("👩", "おかあさん", -1, False, "#e0533d"), ("👴", "おじいさん", -1, False, "#9aa3ad"), ("👵", "おばあさん", -1, False, "#b39ddb"),
    ("👶", "あかちゃん", -1, False, "#f8d442"), ("👮", "おまわりさん", -1, False, "#3a3f4b"), ("👸", "おひめさま", -1, False, "#f5c231"),
    ("🤴", "おうじさま", -1, False, "#e53935"),
    # Flat things counted with まい and さつ.
    ("📄", "かみ", 9, True, "#f2f2f2"), ("📓", "のーと", 9, True, "#4a8fd8"),
    # Moved here when its place became the umbrella of the colour works.
    ("🌱", "ふたば", 7, True, "#7cb342"),
    # Clocks for the find-the-clock work, beside the alarm clock and the watch.
    ("🕰", "おきどけい", 9, False, "#c9843f"), ("⏳", "すなどけい", 9, False, "#d9a54a"), ("⏱", "すとっぷうぉっち", 9, False, "#9aa3ad"),
    # Names written with づ and ぢ, for the voiced-mark works; the nosebleed is a nose with a drop, outside every category.
    ("🌙", "みかづき", 9, False, "#f5c231"), ("📦", "こづつみ", 9, True, "#c9843f"),
    ({"layers": [{"emoji": "👃", "at": [0.5, 0.45], "size": [0.8, 0.8]}, {"emoji": "🩸", "at": [0.62, 0.8], "size": [0.28, 0.28]}]},
     "はなぢ", -1, False, "#e53935"),
    # A short name beginning with そ, for the word tracing works.
    ("🛷", "そり", 8, False, "#e53935"),
    # Names beginning with セ, ツ, ム and ル, and a second one for ノ and ワ, for the first-katakana work.
    ("🧼", "せっけん", 9, False, "#8fd3e8"), ("🌕", "つき", 9, False, "#f5c231"), ("🌾", "むぎ", 7, False, "#e9c46a"),
    ("🔍", "るーぺ", 9, False, "#9aa3ad"), ("🪚", "のこぎり", 9, False, "#9aa3ad"), ("🦅", "わし", 1, True, "#8a5a36"),
    # Things shaped as a star or a heart, for the shape works: other pictures of foods the catalogue names, drawn,
    # outside every category and with loanword names, so the works that draw from names, kana or categories see
    # nothing new.
    ({"shape": "chocolate", "form": "star"}, "ちょこれーと", -1, False, "#7a4a2e"), ({"shape": "cookie", "form": "star"}, "くっきー", -1, False, "#e2a75e"),
    ({"shape": "cookie", "form": "heart"}, "くっきー", -1, False, "#e2a75e"), ({"shape": "chocolate", "form": "heart"}, "ちょこれーと", -1, False, "#7a4a2e"),
]

# One thing drawn in several colours, for the works that split a group by colour: the row of the id
# (its emoji left empty) is the first colour, "<id>_<k>" the k-th other, in the same picture group and
# outside every category, so the collection lists the thing once. (shape, pattern, colours)
COLOUR_VARIANTS = {
    166: ("umbrella", "none", ["#e53935", "#1e88e5", "#fdd835", "#43a047"]),
    216: ("heart", None, ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa", "#ec407a"]),
}

# Sizes the works place differently: small things and narrow things. The pencil, the candle and the egg are
# both, for the screens that stand many pictures in one block.
SMALL = {"あり", "か", "はえ", "みみず", "てんとうむし", "あめ", "くり", "ゆびわ", "かぎ", "すず", "ひよこ", "えんぴつ", "ろうそく", "たまご"}
SMALL_WIDTH = {"きりん", "えんぴつ", "ろうそく", "もみのき", "とうもろこし", "たまご", "ようなし", "ふうせん", "にんじん",
               "かみ", "ほん", "のーと", "りす", "ぺんぎん", "ふくろう", "きっくぼーど", "おとこのこ", "おんなのこ", "おとうさん",
               "おかあさん", "おじいさん", "おばあさん", "あかちゃん", "おまわりさん", "おひめさま", "おうじさま"}
# Upright ones (about half as wide as tall): with the egg and the pear, foods and fruits each give two panels of
# different narrow pictures.
SMALL_WIDTH |= {"そふとくりーむ", "ぱいなっぷる"}

# The names that are loanwords: the catalogue keeps every name in hiragana (the kana works' letters) with its
# katakana form beside it, and a sentence that tells of one of these things writes its katakana form.
LOANWORDS = {
    "らいおん", "ぱんだ", "こあら", "かんがるー", "ごりら", "ぺんぎん",
    "ぱん", "けーき", "ぴざ", "はんばーがー", "そふとくりーむ", "どーなつ", "くっきー", "ちょこれーと", "ぷりん", "らーめん",
    "かれーらいす", "ほっとどっぐ", "ぽっぷこーん", "ちーず", "ほっとけーき", "きゃんでぃー", "くろわっさん",
    "ばなな", "めろん", "ぱいなっぷる", "れもん", "きうい", "ここなっつ", "まんごー", "ぶるーべりー",
    "とまと", "ぶろっこりー", "ぴーまん", "さぼてん", "はいびすかす", "ちゅーりっぷ", "くろーばー",
    "ばす", "とらっく", "ぱとかー", "たくしー", "とらくたー", "へりこぷたー", "ろけっと", "よっと", "おーとばい", "ゆーふぉー",
    "きっくぼーど", "てれび", "さっかーぼーる", "ぎたー", "かめら", "べっど", "ぷれぜんと", "くれよん", "まふらー", "しゃつ",
    "ずぼん", "ばけつ", "すぷーん", "ぱずる", "らんどせる", "ぽすと", "よーよー", "はーと", "のーと", "すとっぷうぉっち", "るーぺ",
    "りぼん", "えびふらい",
}
