#!/usr/bin/env python3
"""The category test: which pictures are of one category (the picture catalogue's sub-categories). Writes its
level table, its levels and folder in the test catalogue, its title voices and its question, result-cell and
dialog templates on the picture-choice core. The categories' wrong categories are the catalogue's
(scripts/picture-maker/sub_categories.py)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import work_rows  # noqa: E402
from work_rows import MASTER, ROOT, load, save, write_template  # noqa: E402
import picture_choice  # noqa: E402

FAMILY = "category_select"
PREFIX = "CategorySelect"
LEVELS_TABLE = MASTER / "comprehension_test_category_select_level.json"
CATEGORIES = MASTER / "common_sprite_sub_category.json"
CATALOGUE = MASTER / "comprehension_test.json"
FOLDERS = MASTER / "comprehension_test_folder.json"
TEMPLATES = ROOT / "Resources/ComprehensionTest"
HEAD = "// Written by scripts/comprehension-tests/category-select.py; edit the script, not this file.\n"

LEVELS = (1, 2, 5)
CHOICES = {1: 3, 2: 3, 5: 3}
# (shown title, header voice, its words as spoken): は of いるのは is said わ.
TITLE_1_TWO = ("が\n<style=em>あつまって</style>  いるのは  <style=em>どちら</style>  かな", 148, "が  あつまって  いるのわ  どちら  かな")
TITLE_1_MANY = ("が\n<style=em>あつまって</style>  いるのは  <style=em>どれ</style>かな", 149, "が  あつまって  いるのわ  どれかな")
TITLE_2 = ("えに  あう  <style=em>ぶん</style>を  えらんでね", 147, "えに  あう  ぶんを  えらんでね")
TITLE_5 = ("えと  ぶんの  <style=em>くみあわせ</style>が\n<style=em>ただしい</style>  ものを  えらんでね", 132, "えと  ぶんの  くみあわせが  ただしい  ものを  えらんでね")
FOLDER_NAME = "なかまの  テスト"
# The result cells: which group they show and whose name.
CELLS = {1: ("tapped", "right"), 2: ("right", "tapped"), 5: ("tapped", "tappedCaption")}


def creator(level):
    number = 5 if level == 5 else 1
    return picture_choice.creator_node(f"{PREFIX}SetupDataCreator{number}", {"m_masterTable": f"Master/{LEVELS_TABLE.stem}",
                                                                             "m_patternMasterTable": f"Master/{CATEGORIES.stem}"})


def titles(level):
    if level == 1:
        return {"two": picture_choice.title("{word}" + TITLE_1_TWO[0], TITLE_1_TWO[1], word_first=True),
                "many": picture_choice.title("{word}" + TITLE_1_MANY[0], TITLE_1_MANY[1], word_first=True)}
    text, number, _ = TITLE_2 if level == 2 else TITLE_5
    return {"title": picture_choice.title(text, number)}


def check(categories, levels):
    by_id = {row["a"]: row for row in categories}
    for level in levels:
        for pattern in level["c"]:
            row = by_id[int(pattern)]
            wrong = [i for i in dict.fromkeys(row["k"]) if i != row["a"]]
            if row["a"] in row["k"] or any(i not in by_id for i in row["k"]):
                raise SystemExit(f"{CATEGORIES.name}: {row['a']}: a wrong category is itself or unknown")
            if len(wrong) < level["b"] - 1:
                raise SystemExit(f"{CATEGORIES.name}: {row['a']}: fewer wrong categories than {level['a']} needs")
        if len(level["c"]) < level["b"]:
            raise SystemExit(f"{LEVELS_TABLE.name}: {level['a']}: fewer categories than choices")


def main():
    # The catalogue's own rows, as its generator (run after this one) writes them.
    categories = work_rows.script_module(ROOT / "scripts/picture-maker/sub_categories.py").group_rows()
    ids = [str(row["a"]) for row in categories]
    levels = [{"a": f"{FAMILY}_{n}", "b": CHOICES[n], "c": ids} for n in LEVELS]
    check(categories, levels)
    save(LEVELS_TABLE, {"source": "written for this project: the categories and choice counts of the category test's levels", "m_all": levels})

    catalogue = load(CATALOGUE)
    rows = [picture_choice.catalogue_row(FAMILY, n, f"{PREFIX}Controller{n}", f"{PREFIX}ResultCell{n}") for n in LEVELS]
    work_rows.replace_rows(catalogue, "a", rows, {f"{FAMILY}_{n}" for n in range(1, 6)})
    save(CATALOGUE, catalogue)
    folders = load(FOLDERS)
    work_rows.replace_rows(folders, "a", [picture_choice.folder_row(FAMILY, FOLDER_NAME, LEVELS)], {FAMILY})
    save(FOLDERS, folders)

    work_rows.add_voices({picture_choice.header_voice_path(number)[:-len(".ogg")]: said for _, number, said in (TITLE_1_TWO, TITLE_1_MANY, TITLE_2, TITLE_5)},
                         replace=False)

    dialog = f"{PREFIX}ResultDialog1"
    for level in LEVELS:
        write_template(TEMPLATES / f"Controller/{PREFIX}Controller{level}.template.json", HEAD,
                       picture_choice.controller_template(f"{PREFIX}Controller{level}", level, creator(level), titles(level)))
        write_template(TEMPLATES / f"ResultCell/{PREFIX}ResultCell{level}.template.json", HEAD,
                       picture_choice.cell_template(f"{PREFIX}ResultCell{level}", creator(level), *CELLS[level], dialog))
    write_template(TEMPLATES / f"ResultDialog/{dialog}.template.json", HEAD, picture_choice.dialog_template(dialog))


if __name__ == "__main__":
    main()
