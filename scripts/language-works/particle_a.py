#!/usr/bin/env python3
"""Writes the particle tables every particle work reads (task rows of both families, the sentences after
the ones already there) and the sentence choice and fill choice works: their kinds and rows in
Resources/Work/Rows/moji_particle_a.json, missions, catalogue rows, the menu folder and the voices.
Run again after editing the lists below; rows of these works are replaced, everything else is kept. Then:

    scripts/language-works/particle_a.py
    cmake --build build --target master_content_build
    build/master_content_build Resources work_particle_1_pattern work_particle_2_pattern work
    scripts/picture-maker/make-catalogue.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import Work, header_voice, MASTER, add_voices, load, save, voice, write_kind_rows, write_work_rows  # noqa: E402

CATEGORY = "ひらがな"
ROWS_FILE = "moji_particle_a.json"
FOLDER = "particle"
FOLDER_TITLE = "ことばを\nつなごう"

# ---- Task rows -------------------------------------------------------------------------------------
# The particles a mission asks, one list per mission 1 to 10; its five tasks share it. Three or more a
# mission, so no particle is asked more than twice in five tasks (the two-sentence line work takes two
# sentences of the particle each time).
PARTICLE_1_MISSIONS = ["がをに", "をでへ", "がにと", "でへと", "がをで", "にへと", "がをと", "にでへ", "がをにで", "がをにでへと"]
PARTICLE_2_MISSIONS = [["が", "を", "で"], ["を", "へ", "に"], ["が", "で", "と"], ["へ", "に", "と"], ["まで", "から", "を"],
                       ["が", "まで", "に"], ["から", "と", "で"], ["へ", "まで", "が"], ["を", "に", "から", "と"],
                       ["が", "を", "に", "で", "へ", "と", "から", "まで"]]


def particle_1_tasks():
    rows = []
    for mission, particles in enumerate(PARTICLE_1_MISSIONS):
        for task in range(5):
            rows.append({"a1": list(particles), "a": mission * 5 + task + 1, "b": particles})
    return {"source": "written for this project: the one-character particles a particle task may ask, one row per task of each mission",
            "m_all": rows}


def particle_2_tasks():
    rows = []
    for mission, particles in enumerate(PARTICLE_2_MISSIONS):
        for task in range(5):
            rows.append({"a": mission * 5 + task + 1, "b": particles})
    return {"source": "written for this project: the particles a particle task may ask, one row per task of each mission", "m_all": rows}


# ---- Sentences -------------------------------------------------------------------------------------
# The one-character family, after the twelve rows already in the table:
# (words before, particle, words after, wrong particle, second wrong particle, scene). Both wrong
# particles make the sentence wrong; the first is the one the works offer.
SENTENCES_1 = [
    ("とり", "が", "なく", "を", "で", ("park", ("🐦", 0.5, 0.46, 0.46), ("🎵", 0.76, 0.24, 0.22), ("🌳", 0.16, 0.46, 0.36))),
    ("あめ", "が", "ふる", "を", "に", ("road", ("🌧", 0.5, 0.22, 0.4), ("☔", 0.4, 0.64, 0.44), ("💧", 0.8, 0.56, 0.16))),
    ("て", "を", "あらう", "が", "に", ("room", ("🙌", 0.44, 0.52, 0.46), ("🚰", 0.78, 0.4, 0.3), ("🧼", 0.8, 0.78, 0.2))),
    ("うみ", "で", "あそぶ", "を", "が", ("sand", ("🌊", 0.5, 0.3, 0.42), ("🧒", 0.36, 0.64, 0.42), ("🏐", 0.72, 0.74, 0.22))),
    ("はし", "で", "たべる", "を", "が", ("table", ("🥢", 0.62, 0.46, 0.4), ("🍜", 0.42, 0.7, 0.44))),
    ("えんぴつ", "で", "かく", "が", "に", ("table", ("✏", 0.6, 0.46, 0.42), ("📝", 0.36, 0.7, 0.4))),
    ("へや", "で", "ねる", "を", "が", ("room", ("🛏", 0.5, 0.68, 0.56), ("🧒", 0.5, 0.46, 0.36), ("🌙", 0.84, 0.2, 0.2))),
    ("うみ", "へ", "いく", "が", "で", ("sand", ("🌊", 0.66, 0.3, 0.44), ("🧒", 0.28, 0.6, 0.44), ("👣", 0.48, 0.84, 0.16))),
    ("いえ", "へ", "かえる", "が", "で", ("road", ("🏠", 0.68, 0.44, 0.5), ("🧒", 0.26, 0.62, 0.42), ("🌇", 0.16, 0.18, 0.2))),
    ("おみせ", "へ", "いく", "が", "で", ("road", ("🏪", 0.68, 0.44, 0.5), ("👧", 0.26, 0.6, 0.44))),
    ("そと", "へ", "でる", "が", "で", ("park", ("🚪", 0.26, 0.5, 0.46), ("🧒", 0.6, 0.6, 0.42), ("☀", 0.84, 0.16, 0.22))),
    ("おふろ", "に", "はいる", "を", "が", ("room", ("🛁", 0.5, 0.66, 0.6), ("🫧", 0.24, 0.3, 0.2), ("🫧", 0.78, 0.26, 0.16))),
    ("ともだち", "に", "あう", "を", "で", ("park", ("👦", 0.3, 0.56, 0.44), ("👧", 0.7, 0.56, 0.44), ("👋", 0.5, 0.3, 0.2))),
    ("じてんしゃ", "に", "のる", "を", "が", ("road", ("🚲", 0.5, 0.64, 0.56), ("🧒", 0.5, 0.38, 0.34))),
    ("いぬ", "と", "あるく", "を", "で", ("park", ("🧒", 0.34, 0.54, 0.46), ("🐕", 0.66, 0.66, 0.34), ("👣", 0.5, 0.86, 0.14))),
    ("おかあさん", "と", "うたう", "を", "で", ("room", ("👩", 0.32, 0.5, 0.5), ("👧", 0.64, 0.58, 0.38), ("🎵", 0.5, 0.2, 0.2))),
    ("ねこ", "と", "ねる", "を", "で", ("room", ("🛏", 0.5, 0.7, 0.56), ("🧒", 0.4, 0.48, 0.34), ("🐈", 0.64, 0.52, 0.28))),
    ("おとうさん", "と", "はしる", "を", "で", ("park", ("👨", 0.36, 0.5, 0.5), ("🧒", 0.66, 0.6, 0.36), ("💨", 0.12, 0.6, 0.2))),
    # The topic particle, for the particle fill test (no particle work asks は): each wrong one breaks the sentence.
    ("ぞう", "は", "おおきい", "を", "に", ("field", ("🐘", 0.5, 0.58, 0.64), ("🐭", 0.84, 0.8, 0.14))),
    ("そら", "は", "あおい", "を", "で", ("sky", ("☀", 0.78, 0.22, 0.26), ("☁", 0.3, 0.36, 0.3), ("🐦", 0.52, 0.6, 0.14))),
    ("ゆき", "は", "しろい", "を", "で", ("field", ("⛄", 0.5, 0.6, 0.5), ("❄", 0.2, 0.22, 0.14), ("❄", 0.8, 0.3, 0.14))),
    ("りんご", "は", "あかい", "を", "で", ("table", ("🍎", 0.5, 0.56, 0.5))),
]
FIRST_NEW_1 = 13

# The family whose particles may be longer: (words on the line above or "", words before, particle,
# words after, wrong particles, scenes). A sentence is short enough to stand as a grid of one kana an icon,
# as many columns as its upper line has kana. The wrong particles are single kana, each of which makes the
# sentence wrong, so a handwriting work can judge them and the fill work offers two of them.
SENTENCES_2 = [
    ("わたしは", "にわ", "で", "あそぶ", ["を", "が"], [("park", ("👧", 0.4, 0.56, 0.46), ("🌷", 0.78, 0.7, 0.24), ("🏡", 0.78, 0.36, 0.34))]),
    ("", "はさみ", "で", "きる", ["が", "に"], [("table", ("✂", 0.46, 0.5, 0.44), ("📄", 0.74, 0.72, 0.3))]),
    ("みんなで", "うた", "を", "うたう", ["が", "に"], [("room", ("👦", 0.24, 0.56, 0.38), ("👧", 0.5, 0.56, 0.38), ("🧒", 0.76, 0.56, 0.38),
                                                         ("🎵", 0.5, 0.2, 0.2))]),
    ("ぼくは", "やま", "へ", "いく", ["が", "で"], [("field", ("⛰", 0.62, 0.4, 0.56), ("👦", 0.22, 0.66, 0.4), ("🎒", 0.36, 0.78, 0.18))]),
    ("おばあちゃんの", "いえ", "へ", "いく", ["が", "で"], [("road", ("👧", 0.34, 0.58, 0.46), ("👣", 0.62, 0.84, 0.16)),
                                                                ("road", ("🏡", 0.56, 0.44, 0.52), ("👵", 0.24, 0.62, 0.36))]),
    ("", "あかちゃん", "が", "なく", ["を", "で"], [("room", ("👶", 0.5, 0.56, 0.5), ("💧", 0.68, 0.36, 0.14))]),
    ("そらに", "にじ", "が", "でる", ["を", "で"], [("sky", ("🌈", 0.5, 0.44, 0.66), ("☁", 0.16, 0.7, 0.22), ("☁", 0.84, 0.7, 0.22))]),
    ("", "こうえん", "まで", "はしる", ["が", "の"], [("road", ("👦", 0.5, 0.56, 0.5), ("💨", 0.18, 0.6, 0.22)),
                                                           ("park", ("🌳", 0.3, 0.46, 0.44), ("🛝", 0.7, 0.6, 0.4))]),
    ("", "がっこう", "まで", "あるく", ["が", "の"], [("road", ("🏫", 0.7, 0.42, 0.5), ("🧒", 0.26, 0.62, 0.42), ("👣", 0.46, 0.84, 0.14))]),
    ("", "いえ", "まで", "かえる", ["が", "の"], [("road", ("🏠", 0.72, 0.44, 0.48), ("👧", 0.28, 0.62, 0.42), ("🌆", 0.2, 0.18, 0.2))]),
    ("", "ゆうがた", "まで", "あそぶ", ["が", "の"], [("park", ("🌇", 0.5, 0.22, 0.36), ("👦", 0.3, 0.62, 0.4), ("👧", 0.68, 0.62, 0.4))]),
    ("", "いえ", "から", "でる", ["が", "の"], [("road", ("🏠", 0.3, 0.44, 0.5), ("🧒", 0.68, 0.62, 0.42), ("👣", 0.86, 0.84, 0.14))]),
    ("", "くるま", "から", "おりる", ["が", "の"], [("road", ("🚗", 0.36, 0.6, 0.5), ("🧒", 0.76, 0.6, 0.38))]),
    ("とりが", "き", "から", "とぶ", ["が", "の"], [("forest", ("🌳", 0.3, 0.5, 0.6), ("🐦", 0.72, 0.28, 0.3))]),
    ("", "すいどう", "から", "みずが  でる", ["を", "が"], [("room", ("🚰", 0.5, 0.36, 0.44), ("💧", 0.5, 0.66, 0.2), ("💧", 0.56, 0.8, 0.14))]),
    ("ぼくは", "うま", "に", "のる", ["を", "が"], [("field", ("🐎", 0.5, 0.6, 0.6), ("👦", 0.5, 0.3, 0.26))]),
    ("ねこが", "はこ", "に", "はいる", ["を", "で"], [("room", ("📦", 0.5, 0.68, 0.46), ("🐈", 0.5, 0.42, 0.36))]),
    ("", "おじいちゃん", "に", "あう", ["を", "で"], [("road", ("👴", 0.34, 0.54, 0.48), ("🧒", 0.7, 0.6, 0.38), ("👋", 0.52, 0.3, 0.18))]),
    ("ぼうしを", "あたま", "に", "かぶる", ["を", "が"], [("park", ("👒", 0.5, 0.3, 0.36), ("👧", 0.5, 0.64, 0.46))]),
    ("ぼくは", "いぬ", "と", "あそぶ", ["を", "が"], [("park", ("👦", 0.34, 0.56, 0.46), ("🐕", 0.68, 0.66, 0.36), ("🎾", 0.52, 0.84, 0.14))]),
    ("", "おねえさん", "と", "うたう", ["を", "で"], [("room", ("👩", 0.34, 0.5, 0.5), ("👧", 0.68, 0.6, 0.38), ("🎵", 0.52, 0.2, 0.2))]),
    ("", "くまさん", "と", "おどる", ["を", "で"], [("forest", ("🐻", 0.34, 0.56, 0.48), ("🧒", 0.7, 0.6, 0.4), ("🎶", 0.52, 0.2, 0.2))]),
    ("", "おかあさん", "と", "でかける", ["を", "で"], [("road", ("👩", 0.32, 0.5, 0.5), ("👧", 0.6, 0.58, 0.38), ("👜", 0.44, 0.72, 0.16),
                                                          ("🏠", 0.84, 0.42, 0.3))]),
    # の and も, which the particle word test asks (no particle work does): を and で break each sentence.
    ("", "うさぎ", "の", "みみは  ながい", ["を", "で"], [("field", ("🐇", 0.5, 0.6, 0.58), ("🌼", 0.16, 0.82, 0.16), ("🌼", 0.86, 0.8, 0.14))]),
    ("", "ぞう", "の", "はなは  ながい", ["を", "で"], [("field", ("🐘", 0.5, 0.58, 0.64), ("🌴", 0.86, 0.4, 0.3))]),
    ("これは", "ぼく", "の", "くつ", ["を", "で"], [("room", ("👟", 0.58, 0.7, 0.4), ("👦", 0.3, 0.44, 0.44))]),
    ("", "きりん", "の", "くびは  ながい", ["を", "で"], [("field", ("🦒", 0.5, 0.5, 0.72), ("🌳", 0.16, 0.56, 0.3))]),
    ("", "ねこ", "も", "ねる", ["を", "に"], [("room", ("🛏", 0.5, 0.7, 0.56), ("🧒", 0.38, 0.48, 0.34), ("🐈", 0.66, 0.52, 0.28),
                                                 ("🌙", 0.84, 0.18, 0.18))]),
    ("", "くじら", "も", "おおきい", ["を", "で"], [("sand", ("🐋", 0.5, 0.34, 0.56), ("🐘", 0.5, 0.74, 0.34))]),
    ("", "ゆき", "も", "ふる", ["を", "で"], [("sky", ("🌧", 0.28, 0.3, 0.36), ("❄", 0.72, 0.32, 0.24), ("⛄", 0.5, 0.74, 0.36))]),
    ("", "いもうと", "も", "およぐ", ["を", "で"], [("sand", ("🌊", 0.5, 0.3, 0.42), ("🧒", 0.3, 0.64, 0.4), ("👧", 0.68, 0.64, 0.36))]),
]
FIRST_NEW_2 = 11


def one_line(text):
    return text.replace("\n", "")


def sentence_1_rows():
    """The new one-character rows, their voices and their scenes."""
    rows, voices, scenes = [], {}, {}
    for n, (before, particle, after, wrong, wrong2, scene) in enumerate(SENTENCES_1, start=FIRST_NEW_1):
        picture = f"Sprites/particle/{n:03d}"
        voice, wrong_voice = f"particle_1/{n:03d}_particle_1", f"particle_1_incorrect/{n:03d}_particle_1_incorrect"
        rows.append({"a": before, "b": particle, "c": after, "d": wrong, "e": wrong2, "f": picture + ".png", "g": voice + ".ogg",
                     "h": wrong_voice + ".ogg", "i": True})
        voices[voice] = f"{before}{particle}  {after}"
        voices[wrong_voice] = f"{before}{wrong}  {after}"
        scenes[picture] = scene
    return rows, voices, scenes


def sentence_2_rows():
    rows, voices, scenes = [], {}, {}
    for n, (top, before, particle, after, wrongs, pictures) in enumerate(SENTENCES_2, start=FIRST_NEW_2):
        paths = [f"Sprites/particle_2/{n:03d}", f"Sprites/particle_2/{n:03d}_b"][:len(pictures)]
        voice = f"particle_2/{n:03d}_particle_2"
        rows.append({"a": f"{top}\n{before}" if top else before, "b": particle, "c": after, "d": top, "e": before, "f": after, "g": wrongs,
                     "h": bool(top), "i": paths[0] + ".png", "j": paths[1] + ".png" if len(paths) > 1 else "", "k": voice + ".ogg"})
        voices[voice] = "  ".join(w for w in (top, before + particle, after) if w)
        scenes.update(zip(paths, pictures))
    return rows, voices, scenes


def with_new_rows(table, rows, voice_column):
    """The table's rows that are not ours, in place, then ours."""
    ours = {r[voice_column] for r in rows}
    data = load(MASTER / table)
    data["m_all"] = [r for r in data["m_all"] if r[voice_column] not in ours] + rows
    save(MASTER / table, data)


def scenes():
    """Every scene the new sentences show, by picture path (read by the picture maker)."""
    return {**sentence_1_rows()[2], **sentence_2_rows()[2]}


def write_tables():
    save(MASTER / "work_particle_1.json", particle_1_tasks())
    save(MASTER / "work_particle_2.json", particle_2_tasks())
    rows_1, voices_1, _ = sentence_1_rows()
    rows_2, voices_2, _ = sentence_2_rows()
    with_new_rows("work_particle_1_pattern.json", rows_1, "g")
    with_new_rows("work_particle_2_pattern.json", rows_2, "k")
    add_voices({**voices_1, **voices_2})


# ---- The sentence choice and fill choice works -----------------------------------------------------


CHOICE_TITLE = {"text": "<style=em>ただしい  ぶん</style>は  どちら かな？", "voices": [voice(header_voice("ただしい  ぶんは  どちら かな？", "work_header_2", ""))]}
FILL_TITLE = {"text": "「<style=em>?</style>」に  <style=em>はいる</style>  ものを  えらんでね", "voices": [voice(header_voice("はてなに  はいる  ものを  えらんでね", "work_header_2", ""))]}

TABLES_1 = {"tasks": "Master/work_particle_1", "patterns": "Master/work_particle_1_pattern"}
TABLES_2 = {"tasks": "Master/work_particle_2", "patterns": "Master/work_particle_2_pattern"}
TABLE_NOTES = {"tasks": "the task rows: the particles a task may ask", "patterns": "the sentences, each asking one particle"}
# The data family: 1 asks one-kana particles (work_particle_1), 2 particles of any length (work_particle_2).
FAMILY = {"type": "int", "min": 1, "max": 2, "comment": "the data family: 1 one-kana particles, 2 particles of any length"}
KINDS = [
    {"kind": "ParticleSentenceChoice",
     "comment": "Pictures and two sentences that differ in the particle; the right one tapped. Family 1 parts particle and words with two "
                "spaces, family 2 shows its sentence on one line.",
     "template": "Work/ParticleSentenceChoice/{pictures}",
     "params": {
         "family": FAMILY,
         "pictures": {"type": "choice", "choices": ["one", "row"],
                      "comment": "the screen: one picture beside the sentences (a tap reads the sentence; it pops in), or a row of one "
                                 "or two above them (the sentences pop in)"},
         "red_particles": {"type": "bool", "comment": "the particles stand in red until the right tap takes the red off both"},
         "stops_title": {"type": "bool", "comment": "a tap stops the title's speech"},
     },
     "tables": TABLE_NOTES},
    {"kind": "ParticleFillChoice",
     "comment": "One or two pictures and a sentence of the second family with a blank for its particle; which of three particles fills it tapped.",
     "template": "Work/ParticleFillChoice", "tables": TABLE_NOTES},
]
ROWS = [
    {"id": "particle_2_1", "name": "Particle2Controller", "kind": "ParticleSentenceChoice",
     "params": {"family": 1, "pictures": "one", "red_particles": False, "stops_title": False}, "tables": TABLES_1, "title": CHOICE_TITLE},
    {"id": "particle_12_1", "name": "Particle12Controller", "kind": "ParticleSentenceChoice",
     "params": {"family": 2, "pictures": "row", "red_particles": True, "stops_title": True}, "tables": TABLES_2, "title": CHOICE_TITLE},
    {"id": "particle_13_1", "name": "Particle13Controller", "kind": "ParticleFillChoice", "tables": TABLES_2, "title": FILL_TITLE},
]
# (work id, pattern id, template (none: a row), title, description, title voice number (None: numbered by the library), level)
WORKS = [
    Work("particle_2", "particle_2_1", None, "ただしい  ぶんを\nえらぼう", "えを  みて  ただしい  ことばの  ぶんを  えらぼう", None, 2),
    Work("particle_12", "particle_12_1", None, "あかい  ことばの\nただしい  ぶん", "あかい  ことばに  きを  つけて  ただしい  ぶんを  えらぼう", None, 3),
    Work("particle_13", "particle_13_1", None, "？に  はいる\nことばを  えらぼう", "ぶんの  ？に  はいる  ことばを  みっつの  なかから  えらぼう", None, 3),
]


def write_works():
    write_kind_rows(ROWS_FILE, "The particle works of scripts/language-works/particle_a.py: the sentence choice works of both particle\n"
                    "families on one kind and the fill choice work; a kind's template is its row's screen.", KINDS, ROWS)
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE, shared_folder=True)


def main():
    write_tables()
    write_works()


if __name__ == "__main__":
    main()
