"""The kana fill test (CharacterFill): its question patterns, its levels' pattern pools, its five levels in
the test catalogue and their folder, the level templates, the result cells and the result dialog, and the
title voices its screens name by number.

A pattern asks one kana of the look-alike table and lists catalogue pictures whose names hold it. A
picture serves one pattern only, so two patterns of a level never show the same picture and a level of
QUESTIONS questions, two patterns a question, shows no picture twice."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402
from work_rows import ref  # noqa: E402
from work_rows import MASTER, load, save  # noqa: E402
import comprehension_templates as ct  # noqa: E402
import kana_fill_templates as kana  # noqa: E402
from comprehension_templates import FONT, INK  # noqa: E402

PATTERN_TABLE = "comprehension_test_character_fill_1_pattern"
LEVEL_TABLE = "comprehension_test_character_fill_level"
SIMILAR_TABLE = "comprehension_test_character_similar"
HEAD = "// Written by scripts/comprehension-tests/character-fill.py: do not edit.\n"

FOLDER = "hiragana"
FOLDER_NAME = "ひらがな\nテスト"
FOLDER_VOICE = "001_comprehension_test_folder"
FOLDER_THUMBNAIL = "hiragana_test.png"
QUESTIONS = 5
# Names per pattern at most: enough for a level's draws, the rest left to other kana.
NAMES_PER_PATTERN = 3
# A name is spelled out one kana a cell beside its picture: two to five kana fit.
MAX_NAME = 5
HEADER = "comprehension_test_header"
# The title voices the screens name by number, with the words they say (○ read まる).
HEADER_VOICES = {
    f"{HEADER}/102_{HEADER}": "まるに",
    f"{HEADER}/103_{HEADER}": "が  はいるのは  どちら  かな",
}
# Level 4's title, in its level row: the kana of the right picture goes into {word}; "{word}" among the voices
# is its own.
LEVEL4_TITLE = "<style=em>○</style> に  「{word}」が  <style=em>はいる</style>のは  <style=em>どちら</style>  かな"
ROWS_FILE = "character_fill.json"

@dataclass(frozen=True)
class Level:
    """A level: its number (its controller and core), its kind (one per screen) and what the screen asks, the
    patterns a question draws, whether look-alikes are offered and the level whose drawer (setup-data creator),
    record and result cell it shares (its own by default)."""
    number: int
    kind: str
    says: str
    draws: int = 1
    similar: bool = True
    record_of: int | None = None

    @property
    def controller(self):
        return f"CharacterFillController{self.number}"

    @property
    def core(self):
        return f"CharacterFillControllerCore{self.number}"

    @property
    def creator(self):
        return f"CharacterFillSetupDataCreator{self.record_of or self.number}"

    @property
    def cell(self):
        return f"CharacterFillResultCell{self.record_of or self.number}"


LEVELS = {level.number: level for level in [
    Level(1, kind="character_fill_names", says="a picture and two names; tap the name written right"),
    Level(2, kind="character_fill_captions", says="two captioned pictures; tap the one whose caption is written right", draws=2),
    Level(3, kind="character_fill_circle", says="a name with a ○; tap the kana that goes in"),
    Level(4, kind="character_fill_hidden", says="two captions each hiding a kana; tap the one the asked kana goes in (titled by its row)", draws=2,
          similar=False),
    # Written by hand; its results are level 3's record, shown by level 3's cell.
    Level(5, kind="character_fill_write", says="a name with a ○; write the kana that goes in", record_of=3),
]}

def level_id(level):
    return f"character_fill_{level}"


def is_hiragana(text):
    return all("ぁ" <= c <= "ゖ" for c in text)


# --- patterns -----------------------------------------------------------------------------------------

distinct_pictures = kana.distinct_pictures


def pattern_rows(pictures, similars):
    """One pattern per hiragana of the look-alike table whose pictures can carry it: names of two to five kana
    that a look-alike turns into no other picture's name, that are no loanword (written in katakana in a
    child's book) and that have a voice. Kana with the fewest such names choose first."""
    names = {p["c"] for p in pictures}
    loanwords = work_rows._loanwords()
    candidates = {}
    for kana, others in similars.items():
        # A small kana is never the blank (GetAllHideIndexes); the small-kana test asks those.
        if not is_hiragana(kana) or kana in work_rows.SMALL_KANA:
            continue
        fits = []
        for p in distinct_pictures(pictures):
            name = p["c"]
            if kana not in name or not is_hiragana(name) or name in loanwords or not p["m"] or not 2 <= len(name) <= MAX_NAME:
                continue
            if any(name.replace(kana, o, 1) in names or name.replace(kana, o) in names for o in others):
                continue
            fits.append(name)
        if fits:
            candidates[kana] = fits
    # Level 4 puts the asked kana of one pattern into the other picture's gap: that must spell no name.
    asked = set(candidates)
    for kana, fits in candidates.items():
        fits[:] = [n for n in fits if not any(n.replace(kana, other, 1) in names for other in asked - {kana})]
    taken, rows = set(), []
    for kana in sorted(candidates, key=lambda k: (len(candidates[k]), k)):
        chosen = [n for n in candidates[kana] if n not in taken][:NAMES_PER_PATTERN]
        if not chosen:
            continue
        taken.update(chosen)
        rows.append((kana, chosen))
    rows.sort(key=lambda r: r[0])
    return [{"a": i + 1, "b": kana, "c": chosen} for i, (kana, chosen) in enumerate(rows)]


def check(patterns, levels, pictures, similars, written):
    """The rows as the levels load them (the app checks them again): every level has patterns enough for its
    questions without a repeat, each pattern's names are pictures that hold its kana."""
    by_name = {p["c"]: p for p in distinct_pictures(pictures)}
    by_id = {p["a"]: p for p in patterns}
    for p in patterns:
        if p["b"] not in similars or not similars[p["b"]]:
            raise SystemExit(f"{PATTERN_TABLE}: pattern {p['a']}: no look-alike of {p['b']}")
        for name in p["c"]:
            if name not in by_name or p["b"] not in name:
                raise SystemExit(f"{PATTERN_TABLE}: pattern {p['a']}: {name} is no picture holding {p['b']}")
    for row in levels:
        level = int(row["a"].rsplit("_", 1)[1])
        ids = [int(i) for i in row["b"]]
        draws = LEVELS[level].draws * QUESTIONS
        if len(set(ids)) < draws:
            raise SystemExit(f"{LEVEL_TABLE}: level {row['a']}: {len(set(ids))} patterns for {draws} draws")
        if any(i not in by_id for i in ids):
            raise SystemExit(f"{LEVEL_TABLE}: level {row['a']}: a pattern id without a row")
        for i in ids:
            for j in ids:
                wrong = [n.replace(by_id[j]["b"], by_id[i]["b"], 1) for n in by_id[j]["c"]]
                if i != j and any(w in by_name for w in wrong):
                    raise SystemExit(f"{LEVEL_TABLE}: level {row['a']}: {by_id[i]['b']} in a gap of pattern {j} spells a name")
        if level == 5:
            for i in ids:
                unknown = [k for k in [by_id[i]["b"]] + similars[by_id[i]["b"]] if k not in written]
                if unknown:
                    raise SystemExit(f"{LEVEL_TABLE}: level {row['a']}: pattern {i}: no handwriting pattern of {''.join(unknown)}")
        shown = [n for i in ids for n in by_id[i]["c"]]
        if len(shown) != len(set(shown)):
            raise SystemExit(f"{LEVEL_TABLE}: level {row['a']}: a picture in two patterns")


# --- templates ----------------------------------------------------------------------------------------


def drawer(level):
    creator, similar = LEVELS[level].creator, LEVELS[level].similar
    d = {"type": creator, "m_masterTable": f"Master/{LEVEL_TABLE}", "m_patternMasterTable": f"Master/{PATTERN_TABLE}"}
    if similar:
        d["m_similarMasterTable"] = f"Master/{SIMILAR_TABLE}"
    return d


def controller_template(level):
    # Every level runs on the kana families' one controller; the template keeps the level's name.
    return kana.controller_template(LEVELS[level].controller, LEVELS[level].core, drawer(level), kana.core_node(level, LEVELS[level].core))


def dialog_template():
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    return {"name": "CharacterFillResultDialog1",
            "components": [full,
                           {"type": "CharacterFillResultDialog1", "m_workVoicePlayer": ref("", "WorkVoicePlayerComponent"),
                            "m_resultDialogComponent": ref(""), "m_spriteImageSource": ref("Window/Pictures/Picture", "Image"),
                            "m_nameTextSource": ref("Window/Names/Name", "Text"), "m_layoutSpacing": 420},
                           {"type": "WorkVoicePlayerComponent"},
                           {"type": "ResultDialogComponent", "m_dialogAnimation": ref(""), "m_dialogFade": ref("Fade"), "m_closeButton": ref("Window/CloseButton")},
                           {"type": "DialogAnimation", "m_window": ref("Window", "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
            "children": [
                {"name": "Fade", "components": [full, {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True}, {"type": "ButtonEvent"},
                                                {"type": "DialogFade"}]},
                {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [1100, 680]},
                                                  {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
                 "children": [
                     # The pictures are laid in a row under Pictures, their names under Names.
                     {"name": "Pictures", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 60], "m_sizeDelta": [0, 0]}],
                      "children": [{"name": "Picture", "active": False, "components": [
                          {"type": "RectTransform", "m_sizeDelta": [340, 340]},
                          {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True, "m_preserveAspect": True},
                          {"type": "SetSpriteComponent"}, {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}]}]},
                     {"name": "Names", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -200], "m_sizeDelta": [0, 0]}],
                      "children": [{"name": "Name", "active": False, "components": [
                          {"type": "RectTransform", "m_sizeDelta": [400, 90]},
                          {"type": "Text", "m_fontSize": 64, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": FONT}]}]},
                     {"name": "CloseButton", "components": [
                         {"type": "RectTransform", "m_anchoredPosition": [500, 290], "m_sizeDelta": [110, 110]},
                         {"type": "Image", "m_color": [0.56, 0.64, 0.75, 1], "m_raycastTarget": True, "m_sprite": "UI/Common/rounded_button"},
                         {"type": "ButtonEvent"}, {"type": "CloseButton"}],
                      "children": [{"name": "Label", "components": [
                          full, {"type": "Text", "m_text": "×", "m_fontSize": 60, "m_color": INK, "m_horizontalAlignment": 1, "m_verticalAlignment": 1,
                                 "m_font": FONT}]}]}]}]}


# --- catalogue ----------------------------------------------------------------------------------------

def catalogue_row(level):
    controller, cell = LEVELS[level].controller, LEVELS[level].cell
    return {"a": level_id(level), "b": "", "c": 0, "d": QUESTIONS, "e": "hiragana", "f": "moji", "g": controller, "h": cell, "i": 5, "k": True, "l": True}


def level_kind(level):
    record = LEVELS[level]
    kind = {"kind": record.kind, "comment": record.says, "template": f"ComprehensionTest/Controller/{record.controller}", "cellClass": kana.CELL_CORE,
            "cellTemplate": f"ComprehensionTest/ResultCell/{record.cell}", "dialogClass": "CharacterFillResultDialog1"}
    if level == 4:
        # "{word}": the asked kana, read by its own voice between the two parts.
        kind["title"] = {"values": ["word"]}
    return kind


def level_row(level):
    record = LEVELS[level]
    row = {"id": level_id(level), "name": record.controller, "cell": record.cell, "questions": QUESTIONS, "kind": record.kind}
    if level == 4:
        row["title"] = {"text": LEVEL4_TITLE, "voices": [work_rows.header_voice(HEADER_VOICES[f"{HEADER}/102_{HEADER}"], HEADER), "{word}",
                                                         work_rows.header_voice(HEADER_VOICES[f"{HEADER}/103_{HEADER}"], HEADER)]}
    return row


def folder_row(levels):
    return {"a": FOLDER, "b": FOLDER_NAME, "c": 0, "d": FOLDER_THUMBNAIL, "e": 1, "f": [level_id(n) for n in levels], "g": "moji", "h": FOLDER_VOICE,
            "i": True}


def main():
    pictures = load(MASTER / "common_sprite.json")["m_all"]
    similars = {r["a"]: [c for c in r["b"] if c != r["a"]] for r in load(MASTER / f"{SIMILAR_TABLE}.json")["m_all"]}
    patterns = pattern_rows(pictures, similars)
    ids = [str(p["a"]) for p in patterns]
    levels = [{"a": level_id(n), "b": ids} for n in sorted(LEVELS)]
    written = {r["a"] for r in load(MASTER / "work_handwriting_recognition_pattern.json")["m_all"]}
    check(patterns, levels, pictures, similars, written)
    save(MASTER / f"{PATTERN_TABLE}.json", {"source": "written for this project: the kana fill test's patterns (scripts/comprehension-tests/character-fill.py)",
                                            "m_all": patterns})
    save(MASTER / f"{LEVEL_TABLE}.json", {"source": "written for this project: the kana fill test's levels (scripts/comprehension-tests/character-fill.py)",
                                          "m_all": levels})

    work_rows.add_voices(HEADER_VOICES)
    files = [(f"Controller/{LEVELS[n].controller}", controller_template(n)) for n in sorted(LEVELS)]
    files += [(f"ResultCell/{cell}", kana.result_cell_template(cell)) for cell in sorted({level.cell for level in LEVELS.values()})]
    files.append(("ResultDialog/CharacterFillResultDialog1", dialog_template()))
    ct.write_family(HEAD, [catalogue_row(n) for n in sorted(LEVELS)], [folder_row(sorted(LEVELS))], files, [level_kind(n) for n in sorted(LEVELS)],
                    [level_row(n) for n in sorted(LEVELS)], ROWS_FILE, "The kana fill levels: a kind per screen, a row per level.",
                    rows_head="Written by scripts/comprehension-tests/character-fill.py; edit the script, not this file.\n")

if __name__ == "__main__":
    main()
