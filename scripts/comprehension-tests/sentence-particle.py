#!/usr/bin/env python3
"""The particle sentence test: sentences with two particles (work_sentence_particle_2_pattern), offered right and
wrong. Writes its level rows and their kinds (Resources/ComprehensionTest/Rows/sentence_particle.json: a kind per
screen, a row per level with its title), its level table (comprehension_test_sentence_particle_1), its levels and
folder in the test catalogue, its title voice and its question, result-cell and dialog templates. Every row is
checked before anything is written."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import work_rows  # noqa: E402
from work_rows import MASTER, load, ref, save, spoken  # noqa: E402
import comprehension_templates as templates  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from test_titles import Title, header_voice_path  # noqa: E402
from sentence_templates import CARDS_CONTROLLER, COLUMN_CONTROLLER, cards_params, column_params, write_fields  # noqa: E402
import sentence_choice_templates as pieces  # noqa: E402

FAMILY = "sentence_particle"
SENTENCE_TABLE = "work_sentence_particle_2_pattern"
LEVEL_TABLE = "comprehension_test_sentence_particle_1"
HEAD = "// Written by scripts/comprehension-tests/sentence-particle.py; edit the script, not this file.\n"
ROWS_FILE = "sentence_particle.json"

QUESTIONS = 5
RESULT_COLUMNS = 5
TITLE = Title("<style=em>くっつき  ことば</style>が\n<style=em>ただしい  ぶん</style>を  えらんでね", 144)


@dataclass(frozen=True)
class Level:
    """A level (its controller's number): the choices, the kind of wrong sentence (1 the row's wrong particles, 2
    the two particles exchanged), its screen's kind and what it asks, and whether it shows TITLE (level 5's title
    is the shared write core's)."""
    number: int
    choices: int
    kind: str
    asks: str
    wrong: int = 1
    titled: bool = True


LEVELS = {level.number: level for level in [
    Level(number=1, choices=2, kind="sentence_particle_sentence", asks="a picture and its sentence with right and wrong particles; tap the right one"),
    Level(number=2, choices=3, wrong=2, kind="sentence_particle_picture",
          asks="pictures each with a sentence, one with its particles exchanged; tap the right one"),
    Level(number=5, choices=2, kind="sentence_particle_write", asks="the sentence with a character of a particle hidden; write it", titled=False),
]}
SMALL = work_rows.SMALL_KANA
DIALOG = "SentenceParticleResultDialog1"
FOLDER_NAME = "くっつき  ことばの\nぶん  テスト"


def level_id(level):
    return f"{FAMILY}_test_{level}"


# --- rows ------------------------------------------------------------------------------------------------

def hide_index(right, wrong):
    """The first place where neither particle has a small kana and the two differ, within both."""
    for i in range(min(len(right), len(wrong))):
        if right[i] in SMALL or wrong[i] in SMALL:
            continue
        if right[i] != wrong[i]:
            return i
    return None


def check(sentences, levels):
    by_id = {s["a"]: s for s in sentences}
    for level in levels:
        where = f"sentence-particle: {LEVEL_TABLE} row {level['a']}"
        if len(level["d"]) < QUESTIONS * level["b"] or any(p not in by_id for p in level["d"]):
            raise SystemExit(f"{where}: too few patterns for {QUESTIONS} questions of {level['b']} pictures, or one without row")
        for p in level["d"]:
            s = by_id[p]
            right = (s["e"], s["g"])
            wrong = (s["i"], s["j"]) if level["c"] == 1 else (s["g"], s["e"])
            if wrong == right:
                raise SystemExit(f"{where}: pattern {p}: its wrong sentence reads like the right one")
            if level["a"] == level_id(5) and hide_index(s["e"], s["i"]) is None:
                raise SystemExit(f"{where}: pattern {p}: no character of {s['e']} to write")


def catalogue_row(level):
    return templates.catalogue_row(level_id(level), FAMILY, "moji", f"SentenceParticleController{level}", f"SentenceParticleResultCell{level}", QUESTIONS,
                                   f"レベル {level}", columns=RESULT_COLUMNS)


def level_kind(level):
    return {"kind": level.kind, "comment": level.asks, "template": f"ComprehensionTest/Controller/SentenceParticleController{level.number}",
            "cellClass": f"SentenceParticleResultCell{level.number}", "cellTemplate": f"ComprehensionTest/ResultCell/SentenceParticleResultCell{level.number}",
            "dialogClass": DIALOG, **SCREEN_PARAMS.get(level.number, {})}


def level_row(level):
    row = {"id": level_id(level.number), "name": f"SentenceParticleController{level.number}", "cell": f"SentenceParticleResultCell{level.number}",
           "questions": QUESTIONS, "kind": level.kind}
    if level.number == CARDS_LEVEL:
        # Only the picture of the tapped card hops or shakes.
        row["params"] = {"tween_picture": True}
    if level.number == COLUMN_LEVEL:
        row["params"] = {"from_bottom": False}
    if level.titled:
        row["title"] = TITLE.row()
    return row


def folder_row():
    return templates.folder_row(FAMILY, FOLDER_NAME, [level_id(n) for n in LEVELS], "moji")


# --- templates -------------------------------------------------------------------------------------------

def creator(number):
    return {"name": "SetupDataCreator", "components": [{"type": f"SentenceParticleSetupDataCreator{number}", "m_masterTable": f"Master/{LEVEL_TABLE}",
                                                        "m_patternMasterTable": f"Master/{SENTENCE_TABLE}"}]}


# The pictured sentences run the sentence tests' card screen, drawn by creator 2.
CARDS_LEVEL = 2
# The two sentences of one picture run the sentence tests' column screen, drawn by creator 1.
COLUMN_LEVEL = 1


SCREEN_PARAMS = {CARDS_LEVEL: {"params": cards_params()}, COLUMN_LEVEL: {"params": column_params()}}


def controller_template(level):
    name = f"SentenceParticleController{level}"
    root = {"name": name, "components": [], "children": [creator(level)]}
    drawer = ref("SetupDataCreator", f"SentenceParticleSetupDataCreator{level}")
    if level == CARDS_LEVEL:
        fields = {"type": CARDS_CONTROLLER, "m_drawer": drawer}
    elif level == COLUMN_LEVEL:
        fields = {"type": COLUMN_CONTROLLER, "m_drawer": drawer}
    else:
        fields = write_fields(drawer)
    if level == 1:
        fields.update({"m_spriteRenderer": ref("Picture", "SpriteRenderer"), "m_choiceButtonSource": ref("Choices/Choice", "ChoiceButtonComponent")})
        root["children"] += [templates.named_picture("Picture", [-6.3, -0.3, 0], 2.8),
                             templates.row("Choices", [2.3, -0.5, 0], pieces.text_button([11.0, 1.9], 5, True, True))]
    elif level == 2:
        fields["m_choiceButtonSource"] = ref("Choices/Choice", "ChoiceButtonComponent")
        root["children"] += [templates.row("Choices", [-0.7, -0.6, 0], pieces.picture_button(4.4, picture_tween=True))]
    else:
        core = templates.picture_write_core(name)
        # The write core's sheet and buttons, the picture and the two-line sentence with its ○.
        core["components"] = core["components"][1:]
        for child in core["children"]:
            if child["name"] == "Sentence":
                child["position"] = [-5.6, -3.0, 0]
                child["components"][0] = templates.text_mesh(5.5, [7.6, 2.6], 12)
        root["children"].append(core)
    root["components"].append(fields)
    return root


def main():
    sentences = load(MASTER / f"{SENTENCE_TABLE}.json")["m_all"]
    ids = [s["a"] for s in sentences]
    levels = [{"a": level_id(n), "b": level.choices, "c": level.wrong, "d": ids} for n, level in LEVELS.items()]
    check(sentences, levels)
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the pictures, wrong-sentence kind and pattern ids of each particle sentence level",
                                          "m_all": levels})

    work_rows.add_voices({header_voice_path(TITLE.voice)[:-len(".ogg")]: spoken(TITLE.text)})

    files = []
    for level in LEVELS:
        files.append((f"Controller/SentenceParticleController{level}", controller_template(level)))
        files.append((f"ResultCell/SentenceParticleResultCell{level}", pieces.cell_template(f"SentenceParticleResultCell{level}", DIALOG)))
    files.append((f"ResultDialog/{DIALOG}", pieces.dialog_template(DIALOG)))
    templates.write_family(HEAD, [catalogue_row(n) for n in LEVELS], [folder_row()], files, [level_kind(n) for n in LEVELS.values()],
                           [level_row(n) for n in LEVELS.values()], ROWS_FILE, "The particle sentence test's levels: a kind per screen, a row per level.")

if __name__ == "__main__":
    main()
