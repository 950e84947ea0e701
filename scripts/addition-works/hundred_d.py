#!/usr/bin/env python3
"""Writes the addition works up to a hundred that are rows of the built screens 32, 42, 43 and 44
counting in tens (and the tens-and-ones works of screens 32 and 42): their work rows
(Resources/Work/Rows/number_addition_hundred_d.json), catalogue, mission and title-voice rows, their
places in the two hundred folders, and the template of the arrow line from 10 to 100. Run again after
editing WORKS; rows of these works are replaced, everything else in the tables is kept.

    scripts/addition-works/hundred_d.py
"""
import copy
import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import work_rows  # noqa: E402

add_works = work_rows.script_module(HERE / "add-works.py")
MASTER, TEMPLATES = add_works.MASTER, add_works.TEMPLATES

ROUND_TASKS = "Master/work_number_addition_round_number_1"
HUNDRED_TASKS = "Master/work_number_addition_up_to_hundred_1"
# The additions up to a hundred without carrying; read only, the mazes read it too.
PROBLEMS = "Master/work_number_addition_up_to_hundred_pattern"
ROUND_FOLDER = "addition_hundred_round_number"
HUNDRED_FOLDER = "addition_hundred_up_to_hundred"
ROUND_NAMESPACE = "MyProject.NumberAdditionRoundNumber"
HUNDRED_NAMESPACE = "MyProject.NumberAdditionUpToHundred"
# The arrow line of the round tens: ten marks from 10, so its last mark is 100.
ROUND_LINE_TEMPLATE = "NumberAdditionRoundNumber44"
# Screens 32 and 42 with bundles of ten (a picture of ten in a row, far wider than tall), and with single
# ones beside the bundles.
TENS_32 = "NumberAdditionRoundNumber32"
TENS_42 = "NumberAdditionRoundNumber42"
TENS_AND_ONES_32 = "NumberAdditionUpToHundred32"
TENS_AND_ONES_42 = "NumberAdditionUpToHundred42"
# The screens on templates of their own are rows of the built kind whose "screen" names the template
# (the built kinds, in the shared kinds.json, list these screens among their choices).
SCREEN_KINDS = {TENS_32: "NumberAdditionCore32", TENS_AND_ONES_32: "NumberAdditionCore32", TENS_42: "NumberAddition2Digit42",
                TENS_AND_ONES_42: "NumberAddition2Digit42", ROUND_LINE_TEMPLATE: "NumberAdditionCore44"}
# A bundle is about 5.8 by 0.8 at scale 1 (1.4 high for tall things): the grids of bundles step this far across and down.
BUNDLE_SPACING = [6.9, 1.6]

# (family, layout, kind, params, title, description, title voice number, title voice text)
WORKS = [
    ("round_number", 32, "NumberAdditionCore32",
     {"picker": "round_number", "step": 10, "choices_below": 10, "pictures": "hundred_tens", "screen": TENS_32, "screen_scale": 0.9,
      "screen_raise": 0.45},
     "10の  まとまり\nいくつ  おおい", "10の  まとまりを  くらべて  いくつ  おおいか  ボタンで  えらぼう", 3030,
     "じゅうの  まとまり  いくつ  おおい"),
    ("round_number", 42, "NumberAddition2Digit42", {"picker": "round_number", "step": 10, "pictures": "hundred_tens", "screen": TENS_42},
     "10の  まとまり\nあわせて  うとう", "10の  まとまりを  あわせると  いくつに  なるか  キーで  うとう", 3031,
     "じゅうの  まとまり  あわせて  うとう"),
    ("round_number", 43, "NumberAddition2Digit43", {"picker": "round_number", "step": 10, "line_start": "zero"},
     "10ずつ\nかずのせんで  うとう", "10ずつ  すすむ  かずの  せんを  みて  おおきい  かずを  キーで  うとう", 3032,
     "じゅうずつ  かずのせんで  うとう"),
    ("round_number", 44, "NumberAdditionCore44",
     {"picker": "round_number", "step": 10, "start_number": 10, "hop_seconds": 0.375, "screen": ROUND_LINE_TEMPLATE},
     "10ずつ\nやじるしで  こたえる", "10ずつ  すすむ  かずの  せんで  やじるしを  うごかして  おおきい  かずを  こたえよう", 3033,
     "じゅうずつ  やじるしで  こたえる"),
    ("up_to_hundred", 32, "NumberAdditionCore32",
     {"picker": "up_to_hundred", "step": 10, "choices_below": 10, "pictures": "hundred_tens_and_ones", "screen": TENS_AND_ONES_32,
      "screen_scale": 0.9, "screen_raise": 0.45},
     "100まで\nいくつ  おおい", "10の  まとまりと  ばらを  くらべて  いくつ  おおいか  ボタンで  えらぼう", 3034,
     "ひゃくまで  いくつ  おおい"),
    ("up_to_hundred", 42, "NumberAddition2Digit42",
     {"picker": "up_to_hundred", "step": 10, "pictures": "hundred_tens_and_ones", "screen": TENS_AND_ONES_42},
     "100まで\nあわせて  うとう", "10の  まとまりと  ばらを  あわせると  いくつに  なるか  キーで  うとう", 3035,
     "ひゃくまで  あわせて  うとう"),
]
LEVEL = 3


def work_id(work):
    return f"number_addition_{work[0]}_{work[1]}"


def controller(work):
    family = "RoundNumber" if work[0] == "round_number" else "UpToHundred"
    return f"NumberAddition{family}{work[1]}"


def work_row(work):
    family, layout, kind, params, *_ = work
    if "screen" in params and SCREEN_KINDS[params["screen"]] != kind:
        raise SystemExit(f"{work_id(work)}: the screen {params['screen']} is not one of {kind}")
    namespace = ROUND_NAMESPACE if family == "round_number" else HUNDRED_NAMESPACE
    return {"id": f"{work_id(work)}_1", "name": f"{controller(work)}Controller", "kind": kind, "comment": f"{namespace}.{controller(work)}",
            "params": params, "tables": {"tasks": ROUND_TASKS if family == "round_number" else HUNDRED_TASKS, "problems": PROBLEMS}}


def strip_comments(text):
    return "\n".join(line for line in text.split("\n") if not line.startswith("//"))


def round_line_template():
    # The eleven-mark arrow line less its last mark, tick, hop arrow and snap place, closed up about the middle.
    source = json.loads(strip_comments((TEMPLATES / "NumberAdditionCore44.template.json").read_text(encoding="utf-8")))
    body = copy.deepcopy(source)
    body["name"] = ROUND_LINE_TEMPLATE
    line = next(c for c in body["children"] if c["name"] == "NumberLine")
    numbers = line["components"][0]
    last_number, last_arrow = f"NumberLine/Numbers/Number{len(numbers['m_numberTexts']) - 1}", f"NumberLine/Arrows/Arrow{len(numbers['m_numberArrows']) - 1}"
    numbers["m_numberTexts"] = [r for r in numbers["m_numberTexts"] if r["node"] != last_number]
    numbers["m_numberArrows"] = [r for r in numbers["m_numberArrows"] if r["node"] != last_arrow]
    marks = len(numbers["m_numberTexts"])
    for group in line["children"]:
        if group["name"] in ("Ticks", "Numbers", "Arrows"):
            group["children"] = group["children"][:-1]
            for child in group["children"]:
                child["position"][0] = round(child["position"][0] + 0.65, 4)
        if group["name"] == "Underline":
            group["components"][0]["m_size"][0] = round(group["components"][0]["m_size"][0] - 1.3, 4)
        for component in group.get("components", []):
            if component.get("type") == "DraggableArrow":
                component["m_layoutPositionCount"] = marks
    head = ("// Layout 44 counting in round tens: the number line from 10 to 100, ten marks and ten snap places, so the\n"
            "// arrow reaches 100. Written by scripts/addition-works/hundred_d.py from NumberAdditionCore44.\n")
    (TEMPLATES / f"{ROUND_LINE_TEMPLATE}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def read_template(name):
    return json.loads(strip_comments((TEMPLATES / f"{name}.template.json").read_text(encoding="utf-8")))


def write_template(name, head, body):
    (TEMPLATES / f"{name}.template.json").write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def child(body, name):
    return next(c for c in body["children"] if c.get("name") == name)


def tens_32_template():
    # Screen 32 with the bundles five to a row, the left number's under the total's.
    body = read_template("NumberAdditionCore32")
    body["name"] = TENS_32
    for row in ("TotalPictures", "LeftPictures"):
        child(body, row)["scale"] = [0.4, 0.4, 1]
    body["components"][0].update({"m_spriteButtonColumn": 5, "m_wideSpriteButtonLayoutSpacing": BUNDLE_SPACING})
    write_template(TENS_32, "// Layout 32 in round tens: the total's bundles of ten five to a row over the left number's, place facing\n"
                            "// place. Written by scripts/addition-works/hundred_d.py from NumberAdditionCore32.\n", body)


def tens_42_template():
    # Screen 42 with each group's bundles in one column on its tray; gathered two to a row.
    body = read_template("NumberAddition2Digit42")
    body["name"] = TENS_42
    core = body["components"][0]
    spacing = [round(BUNDLE_SPACING[0] * 0.4, 3), round(BUNDLE_SPACING[1] * 0.35, 3)]
    core.update({"m_spriteButtonColumn": 1, "m_spriteButtonLayoutSpacing": spacing, "m_correctSpriteButtonColumn": 2,
                 "m_correctSpriteButtonLayoutSpacing": [spacing[0], round(spacing[1] * 1.25, 3)], "m_correctSpriteButtonScale": 0.4})
    write_template(TENS_42, "// The keypad screen of two groups in round tens: each group's bundles of ten in a column on its tray; the\n"
                            "// right total gathers them two to a row. Written by scripts/addition-works/hundred_d.py from NumberAddition2Digit42.\n", body)


def tens_and_ones_32_template():
    # Screen 32 with each row as its bundles (three to a row, on the left) and its single ones beside them.
    body = read_template("NumberAdditionCore32")
    body["name"] = TENS_AND_ONES_32
    core = body["components"][0]
    source = child(body, "PictureSource")
    one_source = dict(copy.deepcopy(source), name="OnePictureSource")
    body["children"].insert(body["children"].index(source) + 1, one_source)
    rows = []
    for row in ("TotalPictures", "LeftPictures"):
        node = child(body, row)
        y = node["position"][1]
        node["position"] = [-3.6, y, 0]
        node["scale"] = [0.4, 0.4, 1]
        ones = {"name": row.replace("Pictures", "OnePictures"), "position": [4.0, y, 0], "scale": [0.42, 0.42, 1]}
        rows.append(ones)
    at = body["children"].index(child(body, "LeftPictures")) + 1
    body["children"][at:at] = rows
    core.update({"m_oneSpriteButtonSource": {"node": "OnePictureSource", "component": "SpriteButtonWithNumberSimple"},
                 "m_totalOneNumberParent": {"node": "TotalOnePictures"}, "m_leftOneNumberParent": {"node": "LeftOnePictures"},
                 "m_spriteButtonColumn": 3, "m_wideSpriteButtonLayoutSpacing": BUNDLE_SPACING, "m_oneSpriteButtonColumn": 5,
                 "m_oneSpriteButtonLayoutSpacing": core["m_spriteButtonLayoutSpacing"], "m_spriteButtonGroupArea": [8.0, 2.0]})
    write_template(TENS_AND_ONES_32, "// Layout 32 up to a hundred: each row as bundles of ten (five to a row) with its single ones beside them, the\n"
                                     "// left number's over the total's, place facing place. Written by scripts/addition-works/hundred_d.py from NumberAdditionCore32.\n", body)


def tens_and_ones_42_template():
    # Screen 42 with the first number's bundles over its single ones on the left tray, the second number's
    # ones on the right one; the gathered bundles over the gathered ones in the frame.
    body = read_template("NumberAddition2Digit42")
    body["name"] = TENS_AND_ONES_42
    core = body["components"][0]
    source = child(body, "PictureSource")
    body["children"].insert(body["children"].index(source) + 1, dict(copy.deepcopy(source), name="OnePictureSource"))
    source["scale"] = [0.28, 0.28, 1]
    # Each tray (3.26 of it drawn, its middle at 0.6) holds up to nine bundles, five rows from its top, over up to
    # nine ones in two rows at its foot; both trays alike, as the second number may have both too.
    for group, x in (("LeftGroup", -5.7), ("RightGroup", -0.9)):
        child(body, group)["position"] = [x, 1.31, 0]
    child(body, "OnePictureSource")["scale"] = [0.28, 0.28, 1]
    at = body["children"].index(child(body, "RightGroup")) + 1
    frame = child(body, "GatherFrame")["position"]
    body["children"][at:at] = [{"name": "LeftOneGroup", "position": [-5.7, -0.3, 0]}, {"name": "RightOneGroup", "position": [-0.9, -0.3, 0]},
                               {"name": "GatherTens", "position": [frame[0], frame[1] + 1.2, 0]},
                               {"name": "GatherOnes", "position": [frame[0], frame[1] - 0.5, 0]}]
    spacing = [round(BUNDLE_SPACING[0] * 0.28 * 1.05, 3), 0.36]
    core.update({"m_oneSpriteButtonSource": {"node": "OnePictureSource", "component": "SpriteButtonWithNumberSimple"},
                 "m_leftOneSpriteButtonParent": {"node": "LeftOneGroup"}, "m_rightOneSpriteButtonParent": {"node": "RightOneGroup"},
                 "m_correctTenSpriteButtonParent": {"node": "GatherTens"}, "m_correctOneSpriteButtonParent": {"node": "GatherOnes"},
                 "m_oneSpriteButtonColumn": 5, "m_oneSpriteButtonLayoutSpacing": [core["m_spriteButtonLayoutSpacing"][0], 0.66],
                 "m_correctOneSpriteButtonLayoutSpacing": [0.75, 0.75], "m_correctOneSpriteButtonScale": 0.34,
                 # The bundles two to a row on the tray, three when gathered; the gathered ones then three to a row too.
                 "m_spriteButtonColumn": 2, "m_spriteButtonLayoutSpacing": spacing, "m_correctSpriteButtonColumn": 3,
                 "m_correctSpriteButtonLayoutSpacing": spacing, "m_correctSpriteButtonScale": 0.28})
    write_template(TENS_AND_ONES_42, "// The keypad screen of two groups up to a hundred: the first number's bundles of ten over its single ones, the\n"
                                     "// second number's ones; the right total gathers the bundles over the ones. Written by scripts/addition-works/hundred_d.py\n"
                                     "// from NumberAddition2Digit42.\n", body)


def check_screen_kinds():
    """Every screen this script builds is a choice of its built kind's "screen"."""
    built = {k["kind"]: k for k in json.loads(strip_comments((work_rows.WORK_ROWS / work_rows.SHARED_KINDS).read_text(encoding="utf-8")))["kinds"]}
    for name, base in SCREEN_KINDS.items():
        if name not in built[base]["params"].get("screen", {}).get("choices", []):
            raise SystemExit(f"{work_rows.SHARED_KINDS}: the kind {base} does not list the screen {name}")


def layout_of(member):
    found = re.fullmatch(r"number_addition_(?:round_number|up_to_hundred)_(\d+)", member)
    return int(found.group(1)) if found else 0


def place_in_folders():
    # The folders are another script's; these works join them in layout order, whatever ran first.
    folders = add_works.load(MASTER / "work_folder.json")
    for folder_id, family in ((ROUND_FOLDER, "round_number"), (HUNDRED_FOLDER, "up_to_hundred")):
        folder = next((r for r in folders["m_all"] if r["a"] == folder_id), None)
        mine = [work_id(w) for w in WORKS if w[0] == family]
        if folder is None:
            if mine:
                raise SystemExit(f"the menu folder {folder_id} is not there yet")
            continue
        members = folder["d"] + [m for m in mine if m not in folder["d"]]
        folder["d"] = sorted(members, key=layout_of)
    add_works.save(MASTER / "work_folder.json", folders)


def main():
    round_line_template()
    tens_32_template()
    tens_42_template()
    tens_and_ones_32_template()
    tens_and_ones_42_template()
    check_screen_kinds()
    work_rows.write_kind_rows("number_addition_hundred_d.json",
                              "The addition works up to a hundred on the built screens 32, 42, 43 and 44: the round-ten works count in tens\n"
                              "(\"step\" 10), the up-to-hundred works show single ones beside the bundles. Written by\n"
                              "scripts/addition-works/hundred_d.py.", [], [work_row(w) for w in WORKS])
    # The works are rows (no pattern rows); their folders are another script's (place_in_folders).
    add_works.write_works([add_works.record(work_id(w), None, w[4], w[5], w[6], LEVEL) for w in WORKS])
    place_in_folders()
    work_rows.add_voices({f"work_title/{w[6]:03d}_work_title": w[7] for w in WORKS})


if __name__ == "__main__":
    main()
