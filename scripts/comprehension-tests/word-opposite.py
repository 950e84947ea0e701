#!/usr/bin/env python3
"""The opposite-word test: a word and its opposite under a pair of pictures. Writes its word, picture-pair and
level tables from the comparison pictures and their words (compare_sprite, compare_sprite_type), its levels
and folder in the test catalogue, the look-alike rows of the first kana it asks that had none, its title and
folder voices, and its question, result-cell and dialog templates. Every row is checked before anything is
written."""
import copy
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save  # noqa: E402
import comprehension_templates as templates  # noqa: E402
from comprehension_templates import Title, text  # noqa: E402
import test_titles as titles  # noqa: E402

FAMILY = "word_compare"
PATTERN_TABLE = "comprehension_test_word_compare_1_pattern"
SPRITE_TABLE = "comprehension_test_word_compare_1_sprite"
LEVEL_TABLE = "comprehension_test_word_compare_level"
SIMILAR_TABLE = "comprehension_test_character_similar"
HEAD = "// Written by scripts/comprehension-tests/word-opposite.py; edit the script, not this file.\n"

QUESTIONS = 5
RESULT_COLUMNS = 5


@dataclass(frozen=True)
class Level:
    """A level's choices and result cell, its screen's kind and what the screen asks, and its title with its pinned
    voice ("{word}" is the asked word, emphasised, spoken by its own voice first; none for the write core's own)."""
    choices: int
    cell: str
    kind: str
    says: str
    title: Title = None


LEVELS = {1: Level(choices=3, cell="WordCompareResultCell1", kind="word_compare_opposite",
                   says="a word with its picture pair; pick its opposite among word buttons",
                   title=Title("「{word}」の  <style=em>はんたいの  ことば</style>を  えらんでね", 14)),
          2: Level(choices=2, cell="WordCompareResultCell2", kind="word_compare_true_pair",
                   says="two picture pairs with their words; pick the pair whose second word is the opposite",
                   title=Title("<style=em>はんたいの  ことば</style>が\n<style=em>ただしい  もの</style>は  <style=em>どちら</style>  かな", 15)),
          5: Level(choices=2, cell="WordCompareResultCell5", kind="word_compare_write",
                   says="a word with its picture pair; write the opposite's first kana (the shared write core's title)")}
ROWS_FILE = "word_compare.json"
WRITE_SCREEN = "WriteWordController"
DIALOG = "WordCompareResultDialog1"
FOLDER_NAME = "はんたいの  ことば\nテスト"
# Look-alike kana of first kana this family asks that the shared table lacks (none at present).
LOOK_ALIKES = {}

INK = [0.22, 0.18, 0.27, 1]
WHITE = [1, 1, 1, 1]
FONT = "NotoSansCJK-Bold"

dialog = work_rows.script_module(ROOT / "scripts/comprehension-tests/word_dialog.py")


def level_id(level):
    return f"{FAMILY}_{level}"




# --- rows ------------------------------------------------------------------------------------------------

def pattern_rows():
    """Two rows per opposite pair (each word asking for the other) and one picture pair each; the wrong words
    are the words of the other pairs. Only the first direction of each pair is asked, so that a test shows
    no picture pair twice; the second makes every opposite a row's word."""
    words = load(MASTER / "compare_sprite_type.json")["m_all"]
    pictures = load(MASTER / "compare_sprite.json")["m_all"]
    pairs = sorted({w["a"] for w in words})
    word_of = {(w["a"], w["b"]): w for w in words}
    picture_of = {(p["c"], p["d"]): p["a"] for p in pictures}
    scenes = scene_pictures()
    patterns, sprites, asked = [], [], []
    for pair in pairs:
        for first, second in ((1, 2), (2, 1)):
            word, opposite = word_of[(pair, first)], word_of[(pair, second)]
            wrong = [w["c"] for w in words if w["a"] != pair]
            pattern_id = len(patterns) + 1
            patterns.append({"a": pattern_id, "b": word["c"], "c": opposite["c"], "d": wrong, "e": opposite["d"], "f": word["d"]})
            sprites.append({"a": pattern_id, "b": len(sprites) + 1, "c": picture_of[(pair, first)], "d": picture_of[(pair, second)],
                            "e": {picture_of[(pair, first)], picture_of[(pair, second)]} <= scenes})
            if first == 1:
                asked.append(pattern_id)
    return patterns, sprites, asked


def scene_pictures():
    """The comparison pictures drawn as a whole scene (sky and ground): they bring their own background."""
    manifest = load(ROOT / "Resources/Pictures/manifest.json")
    out = set()

    def walk(node):
        if isinstance(node, dict):
            path = str(node.get("path", ""))
            if path.startswith("Sprites/compare/") and node.get("shape") == "scene":
                out.add(path.rsplit("/", 1)[1])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(manifest)
    return out


def check(patterns, sprites, levels, similar):
    by_word = {p["b"] for p in patterns}
    for p in patterns:
        for w in [p["c"]] + p["d"]:
            if w not in by_word:
                raise SystemExit(f"word-opposite: {PATTERN_TABLE} row {p['a']}: {w} is no row's word")
        if p["c"] in p["d"] or p["b"] in p["d"]:
            raise SystemExit(f"word-opposite: {PATTERN_TABLE} row {p['a']}: a wrong word is the word or its opposite")
    with_pictures = {s["a"] for s in sprites}
    for level in levels:
        for pid in level["c"]:
            if int(pid) not in with_pictures:
                raise SystemExit(f"word-opposite: {LEVEL_TABLE} row {level['a']}: pattern {pid} has no picture pair")
    for level, n in zip(levels, LEVELS):
        # Level 2 draws two words a question; no word comes back within a test.
        if len(level["c"]) < QUESTIONS * (2 if n == 2 else 1):
            raise SystemExit(f"word-opposite: {LEVEL_TABLE} row {level['a']}: too few patterns for {QUESTIONS} questions without a repeat")


def first_kana_asked(patterns, levels):
    rows = {p["a"]: p for p in patterns}
    out = []
    for level in levels:
        if level["a"] == level_id(5):
            for pid in level["c"]:
                kana = rows[int(pid)]["c"][0]
                if kana not in out:
                    out.append(kana)
    return out


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", f"WordCompareController{level}", LEVELS[level].cell, QUESTIONS, f"レベル {level}",
                                   columns=RESULT_COLUMNS)


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "moji")


# --- templates -------------------------------------------------------------------------------------------

ref = work_rows.ref


def picture(name, position, scale, sorting=2):
    return {"name": name, "position": position, "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "m_sortingOrder": sorting}, {"type": "TweenSpriteCorrect"}]}


def backing(name, position, size, sorting=1):
    """A white plate behind a picture; hidden where the picture brings its own background."""
    return {"name": name, "position": position, "components": [
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": size, "m_color": WHITE, "m_sortingOrder": sorting},
        {"type": "SetAlphaComponent"}]}


def creator(number):
    c = {"type": f"WordCompareSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}",
         "m_spriteMasterTable": f"Master/{SPRITE_TABLE}"}
    if number == 5:
        c["m_similarMasterTable"] = f"Master/{SIMILAR_TABLE}"
    return {"name": "SetupDataCreator", "components": [c]}


def pair_nodes(x_word, x_opposite, y, scale, plate=3.6):
    """The word's picture and the opposite's, each on its plate."""
    return [backing("WordPlate", [x_word, y, 0], [plate, plate]), picture("WordPicture", [x_word, y, 0], scale),
            backing("OppositePlate", [x_opposite, y, 0], [plate, plate]), picture("OppositePicture", [x_opposite, y, 0], scale)]


def word_button():
    """A word button of the column: a strong face with a white word that hops."""
    return {"name": "Choice", "active": False,
            "components": [{"type": "ChoiceButtonComponent"}] + templates.face([5.0, 1.7], [0.16, 0.45, 0.78, 1], [{"type": "SetColorComponent"}]),
            "children": [{"name": "Word", "components": text(7, WHITE, [4.8, 1.5], 8, [{"type": "SetTextComponent"}, {"type": "CharTweenerJump"}])}]
            + templates.answer_mark(2.2, 0.6)}


def pair_button():
    """A button of two pictures with their words: the word on the left, the second word on the right."""
    path = "Choices/Choice"
    children = []
    for i, x in enumerate((-1.8, 1.8)):
        # The plate runs under the word too: one card per picture.
        children += [backing(f"Plate{i + 1}", [x, -0.05, 0], [3.4, 4.9], 3), picture(f"Picture{i + 1}", [x, 0.7, 0], 2.4, 4),
                     {"name": f"Word{i + 1}", "position": [x, -1.8, 0], "components": text(6, INK, [3.4, 1.2], 6)}]
    return {"name": "Choice", "active": False,
            "components": [{"type": "WordCompareChoiceButton",
                            "m_spriteRenderers": [ref(f"{path}/Picture1", "SpriteRenderer"), ref(f"{path}/Picture2", "SpriteRenderer")],
                            "m_wordTexts": [ref(f"{path}/Word1", "TextMesh"), ref(f"{path}/Word2", "TextMesh")]},
                           {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [7.6, 5.4],
                            "m_color": [0.98, 0.93, 0.78, 1]},
                           {"type": "BoxCollider2D", "m_size": [7.6, 5.4]}, {"type": "ButtonEvent"}],
            "children": children + templates.answer_mark(3.4, 2.3)}


def controller_template(level):
    name = f"WordCompareController{level}"
    root = {"name": name, "components": [], "children": [creator(level)]}
    fields = {"type": name, "m_setupDataCreator": ref("SetupDataCreator", f"WordCompareSetupDataCreator{level}")}
    if level == 1:
        fields.update({"m_spriteRenderers": [ref("WordPicture", "SpriteRenderer"), ref("OppositePicture", "SpriteRenderer")],
                       "m_wordText": ref("Word", "TextMesh"), "m_correctWordText": ref("Opposite", "TextMesh"), "m_questionText": ref("Question", "TextMesh"),
                       "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        question = text(8, [0.16, 0.45, 0.78, 1], [3.4, 1.4], 7)
        question[0]["m_text"] = "？"
        root["children"] += pair_nodes(-6.4, -2.2, 0.9, 2.6) + [
            {"name": "Word", "position": [-6.4, -1.9, 0], "components": text(7, INK, [3.8, 1.4], 7)},
            {"name": "Opposite", "position": [-2.2, -1.9, 0],
             "components": text(7, INK, [3.8, 1.4], 7, [{"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}])},
            {"name": "Question", "position": [-2.2, -1.9, 0], "components": question},
            templates.row("Choices", [4.6, -3.4, 0], word_button())]
    elif level == 2:
        fields.update({"m_choiceButtonSource": ref("Choices/Choice", "WordCompareChoiceButton"), "m_layoutSpacing": 8.2})
        root["children"] += [templates.row("Choices", [-0.6, -0.6, 0], pair_button())]
    else:
        core = templates.picture_write_core("WordCompareController5")
        # The write core's sheet and buttons; the pictures, the word and the opposite with its ○ are this level's own.
        core["components"] = core["components"][1:]
        keep = [c for c in core["children"] if c["name"] not in ("Picture", "Sentence")]
        sentence = next(c for c in core["children"] if c["name"] == "Sentence")
        sentence = copy.deepcopy(sentence)
        sentence["position"] = [-4.5, -1.6, 0]
        sentence["components"][0]["m_rectSize"] = [3.2, 1.4]
        sentence["components"][0]["m_fontSize"] = 7
        word = {"name": "Word", "position": [-7.6, -1.6, 0], "components": text(7, INK, [3.2, 1.4], 12)}
        core["children"] = pair_nodes(-7.6, -4.5, 1.2, 2.2, 2.9) + [word, sentence] + keep
        # The shared written-kana screen, with the family's creator as its source.
        fields["type"] = WRITE_SCREEN
        fields.update({"m_coreController": ref("Core", "WriteFillControllerCore1"),
                       "m_spriteRenderers": [ref("Core/WordPicture", "SpriteRenderer"), ref("Core/OppositePicture", "SpriteRenderer")],
                       "m_wordText": ref("Core/Word", "TextMesh"), "m_writeSentenceText": ref("Core/Sentence", "WriteSentenceText")})
        root["children"].append(core)
    root["components"].append(fields)
    return root


def cell_template(level):
    cell = LEVELS[level].cell
    base = templates.picture_name_cell(cell, cell, DIALOG)
    base["components"][2] = {"type": cell, "m_wordTexts": [ref("Word"), ref("Answer")], "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}
    children = [c for c in base["children"] if c["name"] not in ("Picture", "Name")]
    name = next(c for c in base["children"] if c["name"] == "Name")
    word, answer = copy.deepcopy(name), copy.deepcopy(name)
    word["name"], answer["name"] = "Word", "Answer"
    word["components"][0]["m_anchoredPosition"] = [0, 20]
    answer["components"][0]["m_anchoredPosition"] = [0, -80]
    arrow = copy.deepcopy(name)
    arrow["name"] = "Arrow"
    arrow["components"][0]["m_anchoredPosition"] = [0, -30]
    arrow["components"][1]["m_text"] = "↓"
    arrow["components"][1]["m_color"] = [0.56, 0.64, 0.75, 1]
    base["children"] = children + [word, arrow, answer]
    return base


def dialog_template():
    return dialog.template(DIALOG)


# --- level rows ------------------------------------------------------------------------------------------

def level_kind(level):
    out = {"kind": LEVELS[level].kind, "comment": LEVELS[level].says, "template": f"ComprehensionTest/Controller/WordCompareController{level}",
           "cellClass": LEVELS[level].cell, "cellTemplate": f"ComprehensionTest/ResultCell/{LEVELS[level].cell}", "dialogClass": DIALOG}
    if LEVELS[level].title and "{word}" in LEVELS[level].title.shown:
        out["title"] = {"values": ["word"]}
    return out


def level_row(level):
    row = {"id": level_id(level), "name": f"WordCompareController{level}", "cell": LEVELS[level].cell, "questions": QUESTIONS, "kind": LEVELS[level].kind}
    if LEVELS[level].title:
        row["title"] = titles.row_title(LEVELS[level].title.shown, LEVELS[level].title.voice)
    return row


def main():
    patterns, sprites, asked = pattern_rows()
    ids = [str(i) for i in asked]
    levels = [{"a": level_id(n), "b": LEVELS[n].choices, "c": ids} for n in LEVELS]
    similar = load(MASTER / f"{SIMILAR_TABLE}.json")
    check(patterns, sprites, levels, similar)
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the opposite-word test's words, each with its opposite and words that are not",
                                            "m_all": patterns})
    save(MASTER / f"{SPRITE_TABLE}.json", {"source": "written for this project: the picture pairs of the opposite-word test's words", "m_all": sprites})
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the choices and pattern ids of each opposite-word level", "m_all": levels})

    others = [r for r in similar["m_all"] if r["a"] not in LOOK_ALIKES]
    similar["m_all"] = others + work_rows.look_alike_rows(first_kana_asked(patterns, levels), others, LOOK_ALIKES, "word-opposite")
    save(MASTER / f"{SIMILAR_TABLE}.json", similar)

    work_rows.add_voices(titles.voice_rows((level.title.shown, level.title.voice) for level in LEVELS.values() if level.title), replace=False)

    files = []
    for level in LEVELS:
        files.append((f"Controller/WordCompareController{level}", controller_template(level)))
        files.append((f"ResultCell/{LEVELS[level].cell}", cell_template(level)))
    files.append((f"ResultDialog/{DIALOG}", dialog_template()))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS], [level_row(n) for n in LEVELS],
                           ROWS_FILE, "The opposite-word test's levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
