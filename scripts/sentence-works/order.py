#!/usr/bin/env python3
"""Writes the word-order sentence works: their sentence table (work_sentence_word_combine_1_pattern, with the
scenes of its pictures beside the rows, read by the picture maker), their kind and rows in
Resources/Work/Rows/moji_sentence_order.json, their task tables, missions, catalogue rows, their places in the
sentence_word_combine folder, the sentences' voices, the title voices and the two header voices. Run again after
the rows change; rows of these works are replaced, everything else is kept. Then:

    scripts/sentence-works/order.py
    build/master_content_build Resources work work_folder work_order
    scripts/picture-maker/make-catalogue.py
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, MASTER, Work, add_voices, save, write_kind_rows  # noqa: E402
sys.path.insert(0, str(Path(__file__).resolve().parent))
from sentence_folders import write_folder_works  # noqa: E402

ROWS_FILE = "moji_sentence_order.json"
TABLE = "work_sentence_word_combine_1_pattern"
FOLDER = "sentence_word_combine_1"
GAP = "  "

# (scene, word 1, particle 1, word 2, particle 2, word 3, particle 3, word 4). The words of a sentence all
# differ, and so do its particles. A second particle "と" lets the first two words change places, so it
# stands only with a verb two do together (ねこが いぬと あそぶ is いぬが ねこと あそぶ as well).
SENTENCES = [
    (("room", ("🛏", 0.5, 0.7, 0.56), ("🐈", 0.48, 0.5, 0.42), ("💤", 0.8, 0.22, 0.24)), "ねこ", "が", "ねる"),
    (("park", ("🐕", 0.5, 0.58, 0.56), ("💨", 0.14, 0.6, 0.22), ("🌳", 0.86, 0.42, 0.3)), "いぬ", "が", "はしる"),
    (("park", ("🌷", 0.3, 0.64, 0.36), ("🌼", 0.54, 0.56, 0.4), ("🌸", 0.78, 0.66, 0.32), ("☀", 0.82, 0.18, 0.2)), "はな", "が", "さく"),
    (("room", ("👶", 0.5, 0.56, 0.58), ("🧸", 0.82, 0.74, 0.24), ("✨", 0.22, 0.26, 0.18)), "あかちゃん", "が", "わらう"),
    (("table", ("🐈", 0.36, 0.5, 0.5), ("🐟", 0.72, 0.72, 0.3)), "ねこ", "が", "さかな", "を", "たべる"),
    (("park", ("🐕", 0.34, 0.6, 0.46), ("⚽", 0.74, 0.78, 0.22), ("💨", 0.1, 0.6, 0.18)), "いぬ", "が", "ボール", "を", "おいかける"),
    (("room", ("👦", 0.34, 0.46, 0.56), ("🚰", 0.74, 0.7, 0.36)), "ぼく", "は", "みず", "を", "のむ"),
    (("sky", ("🐦", 0.5, 0.42, 0.46), ("☁", 0.18, 0.22, 0.22), ("☁", 0.84, 0.3, 0.2)), "とり", "が", "そら", "を", "とぶ"),
    (("river", ("🐟", 0.4, 0.7, 0.34), ("🐠", 0.72, 0.8, 0.26), ("🌿", 0.12, 0.44, 0.18)), "さかな", "が", "かわ", "で", "およぐ"),
    (("table", ("👩", 0.32, 0.42, 0.52), ("🍎", 0.68, 0.72, 0.3), ("🔪", 0.88, 0.62, 0.2)), "おかあさん", "が", "りんご", "を", "きる"),
    (("room", ("👧", 0.34, 0.46, 0.56), ("📖", 0.72, 0.72, 0.36)), "わたし", "は", "ほん", "を", "よむ"),
    (("forest", ("🐿", 0.42, 0.6, 0.46), ("🌰", 0.72, 0.76, 0.22), ("🌳", 0.86, 0.42, 0.36)), "りす", "が", "きのみ", "を", "たべる"),
    (("park", ("🐈", 0.3, 0.6, 0.42), ("🐕", 0.66, 0.6, 0.46), ("🎾", 0.5, 0.84, 0.14)), "ねこ", "が", "いぬ", "と", "あそぶ"),
    (("field", ("🐇", 0.3, 0.6, 0.4), ("🐢", 0.66, 0.7, 0.34), ("🏁", 0.9, 0.42, 0.2)), "うさぎ", "が", "かめ", "と", "かけっこする"),
    (("forest", ("🐻", 0.34, 0.52, 0.54), ("🐇", 0.7, 0.64, 0.36), ("🎵", 0.52, 0.2, 0.18)), "くま", "が", "うさぎ", "と", "おどる"),
    (("room", ("🪑", 0.5, 0.68, 0.5), ("🐈", 0.5, 0.42, 0.38), ("🧶", 0.84, 0.84, 0.16)), "ねこ", "が", "いす", "の", "うえ", "で", "ねる"),
    (("park", ("👦", 0.34, 0.56, 0.5), ("⚾", 0.7, 0.36, 0.16), ("🌳", 0.88, 0.42, 0.3)), "ぼく", "は", "こうえん", "で", "ボール", "を", "なげる"),
    (("road", ("🚃", 0.56, 0.56, 0.7), ("👨", 0.16, 0.66, 0.3), ("🏙", 0.88, 0.34, 0.24)), "おとうさん", "が", "でんしゃ", "で", "まち", "へ", "いく"),
    (("park", ("👧", 0.3, 0.52, 0.5), ("🌷", 0.7, 0.72, 0.3), ("💧", 0.62, 0.58, 0.12)), "わたし", "は", "はな", "に", "みず", "を", "やる"),
    (("field", ("🐘", 0.44, 0.56, 0.7), ("💦", 0.84, 0.3, 0.24)), "ぞう", "が", "はな", "で", "みず", "を", "かける"),
    (("park", ("👦", 0.28, 0.54, 0.4), ("👧", 0.72, 0.54, 0.4), ("🤝", 0.5, 0.66, 0.16)), "おとこのこ", "が", "おんなのこ", "と", "て", "を", "つなぐ"),
    (("park", ("👦", 0.3, 0.58, 0.42), ("🧒", 0.58, 0.6, 0.38), ("🌳", 0.86, 0.42, 0.32)), "ぼく", "が", "ともだち", "と", "こうえん", "で", "あそぶ"),
]


def voice(name):
    return f"{FOLDER}/{name}_{FOLDER}"


def blank(text):
    return not text.strip()


def sentence(words, particles):
    return GAP.join(w + p for w, p in zip(words, particles + [""]))


def pattern_rows():
    """The rows with what Import derives from them, the voices {path: text} and the scenes {picture: scene}."""
    rows, voices, scenes = [], {}, {}
    for n, (scene, *pieces) in enumerate(SENTENCES, start=1):
        cells = (pieces + [""] * 7)[:7]
        words = [w for w in cells[0::2] if not blank(w)]
        particles = [p for p in cells[1::2] if not blank(p)]
        name = f"{n:03d}"
        stored = voice(name)
        voices[stored] = sentence(words, particles)
        is_multi = cells[3] == "と"
        # Only a "と" sentence can be finished in another order; any other row reads its one sentence.
        swapped_words = swapped_particles = stored
        if is_multi:
            swapped_words, swapped_particles = voice(f"{name}_b"), voice(f"{name}_c")
            voices[swapped_words] = sentence([words[1], words[0]] + words[2:], particles)
            voices[swapped_particles] = sentence(words, [particles[1], particles[0]] + particles[2:])
        rows.append({"a1": f"Sprites/{FOLDER}/{name}.png", "a2": words, "a3": particles + [""], "a4": is_multi, "a": n, "b": FOLDER, "c": name,
                     "d": cells[0], "e": cells[1], "f": cells[2], "g": cells[3], "h": cells[4], "i": cells[5], "j": cells[6],
                     "k": stored + ".ogg", "l": swapped_words + ".ogg", "m": swapped_particles + ".ogg"})
        scenes[f"Sprites/{FOLDER}/{name}"] = scene
    return rows, voices, scenes


def scenes():
    """The scene of each picture (read by the picture maker)."""
    return pattern_rows()[2]


def usable_for_words(row):
    return len(set(row["a2"])) == len(row["a2"]) >= 2


def usable_for_particles(row):
    # With two particles and a "と", both orders are right: such a task could not go wrong, so it teaches nothing.
    particles = row["a3"][:-1]
    return len(set(particles)) == len(particles) >= 2 and not (row["a4"] and len(particles) == 2)


def title(input_kind):
    how = {"drag": "ゆびで  うごかしてね", "tap": "じゅんばんに  えらんでね"}[input_kind]
    return {"text": f"えに  あう  ぶんしょうに  なるように\n<style=em>ことば</style>を  {how}",
            "voices": [header_voice(f"えに  あう  ぶんしょうに  なるように  ことばを  {how}")]}



KIND = {
    "kind": "SentenceWordCombine",
    "comment": "A picture and its sentence as a column of lines, one word and the particle after it on each; the child puts the words "
               "or the particles into their places, by dragging cards into any slot or by tapping buttons that fill the slots from "
               "the top. A wrong one is a miss; a sentence whose second particle is と also takes its first two exchanged. The "
               "finished sentence is read in the order the child built it.",
    "template": "Work/SentenceLevel5/SentenceWordCombine/{place}",
    "params": {
        "place": {"type": "choice", "choices": ["words", "particles"], "comment": "what the child puts in order; the template of that name"},
        "input": {"type": "choice", "choices": ["drag", "tap"],
                  "comment": "drag: cards into any empty slot; tap: buttons, each right one filling the next slot from the top"},
    },
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkSentenceWordCombine1PatternMaster: the sentences"},
}

@dataclass(frozen=True, kw_only=True)
class OrderWork:
    """A word-order work: its controller class, what the child puts in order (place) and how (input); voice None:
    numbered by the library; thumbnail: its card's label."""
    work_id: str
    name: str
    place: str
    input: str
    title: str
    description: str
    thumbnail: str
    voice: int | None = None
    level: int


WORKS = [
    OrderWork(work_id="sentence_word_combine_1", name="SentenceWordCombine1Controller", place="words", input="drag", level=2, thumbnail="□が □を",
              title="ことばの  じゅんばん\nうごかそう",
              description="えを  みて  ことばの  カードを  うごかして  ぶんを  つくろう"),
    OrderWork(work_id="sentence_word_combine_2", name="SentenceWordCombine2Controller", place="words", input="tap", level=2, thumbnail="？が ？を",
              title="ことばの  じゅんばん\nえらぼう",
              description="えを  みて  ぶんに  なるように  ことばを  うえから  じゅんばんに  えらぼう"),
    OrderWork(work_id="sentence_word_combine_3", name="SentenceWordCombine3Controller", place="particles", input="drag", level=3, thumbnail="ねこ□ いぬ□",
              title="つなぐ  ひらがなを\nうごかそう",
              description="えを  みて  ことばの  あとに  はいる  ひらがなの  カードを  うごかそう"),
    OrderWork(work_id="sentence_word_combine_4", name="SentenceWordCombine4Controller", place="particles", input="tap", level=3, thumbnail="ねこ？ いぬ？",
              title="つなぐ  ひらがなを\nえらぼう",
              description="えを  みて  ことばの  あとに  はいる  ひらがなを  うえから  じゅんばんに  えらぼう"),
]


def thumbnail_labels():
    """The thumbnail label of each work and of the folder (read by the picture maker)."""
    return {"sentence_word_combine": "じゅんばん", **{w.work_id: w.thumbnail for w in WORKS}}


def task_table(work_id, ids):
    if len(ids) < 10:
        raise SystemExit(f"{work_id}: {len(ids)} usable sentences, a mission of five tasks needs ten to choose from")
    return {"source": f"written for this project by scripts/sentence-works/order.py: every sentence {work_id} can take, in every task",
            "m_all": [{"a": task, "b": ids} for task in range(1, 51)]}


def main():
    rows, voices, _ = pattern_rows()
    save(MASTER / f"{TABLE}.json", {"source": "written for this project (scripts/sentence-works/order.py)", "m_all": rows})
    work_rows = []
    for w in WORKS:
        work_id, name, place, input_kind = w.work_id, w.name, w.place, w.input
        usable = usable_for_words if place == "words" else usable_for_particles
        save(MASTER / f"work_{work_id}_task.json", task_table(work_id, [r["a"] for r in rows if usable(r)]))
        namespace = "MyProject.SentenceWordCombine." + name.removesuffix("Controller")
        work_rows.append({"id": f"{work_id}_1", "name": name, "kind": KIND["kind"], "comment": f"namespace {namespace}",
                          "params": {"place": place, "input": input_kind},
                          "tables": {"tasks": f"Master/work_{work_id}_task", "patterns": f"Master/{TABLE}"}, "title": title(input_kind)})
    write_kind_rows(ROWS_FILE, "The word-order sentence works of scripts/sentence-works/order.py: one kind, the words or the particles\n"
                    "of a sentence put in order by dragging or by tapping.", [KIND], work_rows)
    add_voices(voices)
    write_folder_works([Work(w.work_id, f"{w.work_id}_1", None, w.title, w.description, w.voice, w.level) for w in WORKS], "sentence_word_combine")


if __name__ == "__main__":
    main()
