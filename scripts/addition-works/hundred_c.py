"""The tens-and-ones addition screens of layouts 12, 13, 14, 19, 20, 22 and 24 for the round-ten and the
up-to-hundred works: their templates, kinds and work rows, missions, catalogue rows and title voices.
Run it again after a change; it writes its own files whole and its rows in the shared tables in place."""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
import work_rows  # noqa: E402
from work_rows import ref  # noqa: E402
from work_rows import header_voice, kazu_header, title  # noqa: E402

TEMPLATES = ROOT / "Resources/Work/Common/NumberAdditionHundred"
TEMPLATE_PATH = "Work/Common/NumberAdditionHundred/"

INK = [0.23, 0.25, 0.29, 1]
TEXT_TWEENS = [{"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot1To1"},
               {"type": "TweenScaleOneShot0To1"}, {"type": "UITweenJumpOneShot"}]


def text(name, x, label="", size=10, y=0.0):
    return {"name": name, "position": [x, y, 0],
            "components": [{"type": "TextMesh", "m_text": label, "m_fontSize": size, "m_color": INK, "m_horizontalAlignment": "Center",
                            "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [2.4, 1.6], "m_sortingOrder": 12}]
            + [dict(t) for t in TEXT_TWEENS]}


def formula(position, labels):
    """labels: (node name, shown text) from left to right, 2 units apart."""
    start = -(len(labels) - 1) / 2 * 2.0
    return {"name": "Formula", "position": position, "children": [text(n, start + i * 2.0, t) for i, (n, t) in enumerate(labels)]}


TEN_PICTURE = "Work/Common/NumberAdditionHundred/TenPicture"
ONE_PICTURE = "Work/Common/NumberAdditionHundred/OnePicture"
# A bundle of ten stands upright, about 0.5 wide and 1.9 tall; one is about 0.55 square.
TEN_SPACING = [0.62, 2.1]
ONE_SPACING = [0.62, 0.62]


def picture_source(name, template, scale=1.0):
    return {"template": template, "name": name, "active": False, "scale": [scale, scale, 1]}


def node(name, x, y, components=None):
    out = {"name": name, "position": [x, y, 0]}
    if components:
        out["components"] = components
    return out


NUMBER_BUTTON = {"template": "Work/Common/NumberButton/NumberButton", "name": "NumberButtonSource", "active": False,
                 "children": [{"name": "Checkmark", "position": [0.7, -0.7, 0], "active": False,
                               "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 30},
                                              {"type": "TweenCheckmark"}]}]}


def formula_choice_template(layout):
    """Layout 13 (the missing addend) or 24 (the sum): the groups over the formula, buttons in a column."""
    is_sum = layout == 24
    labels = ([("Left", ""), ("Sign", "+"), ("Right", ""), ("Equal", "="), ("Question", "？")] if is_sum else
              [("Left", ""), ("Sign", "と"), ("Question", "？"), ("Equal", "で"), ("Total", "")])
    controller = {"type": "NumberAdditionRoundNumber13Controller",
                  "m_leftNumberText": ref("Formula/Left"), "m_signText": ref("Formula/Sign"), "m_questionText": ref("Formula/Question"),
                  "m_equalText": ref("Formula/Equal"),
                  "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
                  "m_tenSpriteButtonSource": ref("TenSource", "SpriteButtonWithNumberSimple"),
                  "m_oneSpriteButtonSource": ref("OneSource", "SpriteButtonWithNumberSimple"),
                  "m_leftTenSpriteButtonParent": ref("LeftTens"), "m_leftOneSpriteButtonParent": ref("LeftOnes"),
                  "m_rightSpriteButtonParent": ref("Rights"), "m_correctTenSpriteButtonParent": ref("TotalTens"),
                  "m_correctOneSpriteButtonParent": ref("TotalOnes"), "m_tweenSpriteCorrect": ref("Decoration", "TweenSpriteCorrect"),
                  "m_tenSpriteButtonColumn": 10, "m_oneSpriteButtonColumn": 10,
                  "m_tenSpriteButtonLayoutSpacing": TEN_SPACING, "m_oneSpriteButtonLayoutSpacing": ONE_SPACING,
                  "m_numberButtonLayoutSpacing": 3.25 if is_sum else 2.25, "m_numberButtonColumn": 1,
                  "m_correctSpriteButtonColumn": 10, "m_correctTenSpriteButtonLayoutSpacing": TEN_SPACING,
                  "m_correctOneSpriteButtonLayoutSpacing": ONE_SPACING, "m_correctTenSpriteButtonScale": 1.0, "m_correctOneSpriteButtonScale": 1.0}
    controller["m_rightNumberText" if is_sum else "m_totalNumberText"] = ref("Formula/Right" if is_sum else "Formula/Total")
    return {"name": f"NumberAdditionRoundNumber{layout}", "components": [controller],
            "children": [picture_source("TenSource", TEN_PICTURE), picture_source("OneSource", ONE_PICTURE),
                         node("LeftTens", -5.0, 1.6), node("LeftOnes", -5.0, -0.4), node("Rights", 1.0, 1.6),
                         node("TotalTens", -2.0, 1.6), node("TotalOnes", -2.0, -0.4),
                         node("Decoration", -2.0, -2.9, [{"type": "TweenSpriteCorrect"}]),
                         formula([-2.0, -2.9, 0], labels),
                         {"name": "Buttons", "position": [6.4, -0.4, 0], "scale": [1.1, 1.1, 1], "children": [NUMBER_BUTTON]}]}


def stepper_button(name, x, label):
    return {"name": name, "position": [x, -2.0, 0],
            "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key", "m_sortingOrder": 9},
                           {"type": "BoxCollider2D", "m_size": [1.8, 1.8]}, {"type": "ButtonEvent"}, {"type": "TweenScaleOneShot0To1"}],
            "children": [dict(text("Label", 0, label, 9), position=[0, 0.05, 0])]}


def stepper_template(family):
    """Layout 22: left + right = sum with the plus and minus buttons under it; round tens switch pictures
    of ten, up to a hundred the tens stand and the ones switch."""
    is_round = family == "round_number"
    # A switchable ten is the bundle's strip turned upright with its whole row, so the tens stand side by side.
    halves = {"name": "Halves", "position": [0 if is_round else 2.6, 1.6, 0], "scale": [0.28, 0.28, 1],
              "children": [{"template": "Work/Common/HalfSprite/HalfSprite", "name": "HalfSpriteSource", "active": False}]}
    if is_round:
        halves["rotation"] = [0, 0, 90]
    controller = {"type": "NumberAdditionRoundNumber22Controller",
                  "m_leftNumberText": ref("Formula/Left"), "m_plusText": ref("Formula/Plus"), "m_rightNumberText": ref("Formula/Right"),
                  "m_equalText": ref("Formula/Equal"), "m_totalNumberText": ref("Formula/Total"),
                  "m_rightNumberPlusButton": ref("Formula/PlusButton", "ButtonEvent"),
                  "m_rightNumberMinusButton": ref("Formula/MinusButton", "ButtonEvent"),
                  "m_halfSpriteSource": ref("Halves/HalfSpriteSource", "HalfSprite"),
                  "m_spriteButtonColumn": 1 if is_round else 10, "m_spriteButtonLayoutSpacing": [2.2, 2.2]}
    children = [halves]
    if not is_round:
        controller.update({"m_tenSpriteButtonSource": ref("TenSource", "SpriteButtonWithNumberSimple"), "m_leftTenSpriteButtonParent": ref("Tens"),
                           "m_tenSpriteButtonColumn": 10, "m_tenSpriteButtonLayoutSpacing": TEN_SPACING})
        children = [picture_source("TenSource", TEN_PICTURE), node("Tens", -3.4, 1.6)] + children
    f = formula([0, -1.4, 0], [("Left", ""), ("Plus", "+"), ("Right", ""), ("Equal", "="), ("Total", "")])
    for c in f["children"]:
        c["position"][0] *= 1.1
    f["children"] += [stepper_button("PlusButton", 1.1, "+"), stepper_button("MinusButton", -1.1, "−")]
    return {"name": f"NumberAdditionRoundNumber22_{family}", "components": [controller], "children": children + [f]}


def built_template(name):
    """A built addition layout's template, whose screen a tens-and-ones layout takes over."""
    text_ = (ROOT / f"Resources/Work/Common/NumberAddition/{name}.template.json").read_text(encoding="utf-8")
    return json.loads("\n".join(line for line in text_.splitlines() if not line.lstrip().startswith("//")))


def child(template, name):
    return next(c for c in template["children"] if c.get("name") == name)


def addends_template(layout):
    """Layouts 12 (picture buttons) and 14 (cards into two slots) on the screens of the built ones, their
    pictures standing for ten each."""
    template = built_template(f"NumberAdditionCore{layout}")
    built = template["components"][0]
    controller = {"type": "NumberAdditionRoundNumber12Controller"}
    for field in ("m_numberSpriteButtonSource", "m_numberCardSource", "m_dropComponents", "m_dragTutorial", "m_tweenFadeInOneShot",
                  "m_numberButtonLayoutSpacing", "m_numberCardLayoutSpacings", "m_correctSpriteButtonLayoutSpacing", "m_correctSpriteButtonColumn"):
        if field in built:
            controller[field] = built[field]
    controller["m_correctSpriteButtonScale"] = 0.8
    controller["m_correctSpriteButtonLayoutSpacing"] = [0.5, 1.7]
    if layout == 12:
        button = child(child(template, "Buttons"), "ButtonSource")
        button["children"].append(picture_source("TenSource", TEN_PICTURE, 0.8))
        button["overrides"] = [o for o in button["overrides"] if o.get("path") not in ("Pictures", "Pictures/Source") and "component" not in o]
        button["overrides"].append({"component": "NumberSpriteButton",
                                    "fields": {"m_layoutSpacing": [0.5, 1.7], "m_column": 9,
                                               "m_spriteButtonSource": ref("Buttons/ButtonSource/TenSource", "SpriteButtonWithNumberSimple")}})
    else:
        card = child(child(template, "Cards"), "CardSource")
        pictures = child(card, "Pictures")
        # The card is dragged by its plate: its pictures take no touch.
        pictures["children"] = [dict(picture_source("Source", TEN_PICTURE, 0.8), overrides=[{"component": "BoxCollider2D", "enabled": False}])]
        for c in card["components"]:
            if c["type"] == "DraggableNumberSpriteCard":
                c["m_layoutSpacing"], c["m_column"] = [0.3, 1.6], 9
    template["name"] = f"NumberAdditionRoundNumber{layout}"
    template["components"] = [controller]
    return template


def split_template(family):
    """Layout 19 (round tens: the total in rows of ten, its number left of them, three buttons in the
    template) and 20 (up to a hundred: tens and ones over total = left と ?, cloned buttons)."""
    if family == "round_number":
        template = built_template("NumberAdditionCore19")
        template["children"][0] = picture_source("TenSource", TEN_PICTURE)
        controller = {"type": "NumberAdditionRoundNumber19Controller",
                      "m_numberButtons": [ref(f"Buttons/Button{i}", "NumberButton") for i in range(3)],
                      "m_tenSpriteButtonSource": ref("TenSource", "SpriteButtonWithNumberSimple"), "m_totalTenSpriteButtonParent": ref("TotalPictures"),
                      "m_totalNumberText": ref("Total"), "m_leftNumberText": ref("Message/Left"), "m_andText": ref("Message/And"),
                      "m_questionText": ref("Message/Right"), "m_leftTenSpriteButtonParent": ref("LeftPictures"),
                      "m_rightTenSpriteButtonParent": ref("RightPictures"), "m_correctFade": ref("CorrectFade", "TweenFadeInOneShot"),
                      "m_messageTextParent": ref("Message"), "m_tenSpriteButtonLayoutSpacing": TEN_SPACING,
                      "m_correctLeftTenSpriteButtonColumn": 10, "m_correctRightSpriteButtonColumn": 10,
                      "m_correctLeftTenSpriteButtonLayoutSpacing": TEN_SPACING, "m_correctRightSpriteButtonLayoutSpacing": TEN_SPACING,
                      "m_totalTextOffsetX": 1.0, "m_messageTextMoveEndValue": -3.3}
        template["name"] = "NumberAdditionRoundNumber19_round_number"
        template["components"] = [controller]
        return template
    template = built_template("NumberAdditionCore20")
    template["children"][0] = picture_source("TenSource", TEN_PICTURE)
    one = picture_source("OneSource", ONE_PICTURE)
    total = child(template, "TotalPictures")
    left = child(template, "LeftPictures")
    right = child(template, "RightPictures")
    total["name"], total["position"] = "TotalTens", [-3.6, 1.6, 0]
    left["name"], left["position"] = "LeftTens", [-4.8, 1.6, 0]
    right["name"], right["position"] = "RightOnes", [0.4, -0.4, 0]
    template["children"][1:1] = [one, node("TotalOnes", -3.6, -0.4), node("LeftOnes", -4.8, -0.4)]
    controller = {"type": "NumberAdditionRoundNumber19Controller",
                  "m_totalNumberText": ref("Formula/Total"), "m_equalText": ref("Formula/Equal"), "m_leftNumberText": ref("Formula/Left"),
                  "m_andText": ref("Formula/And"), "m_questionText": ref("Formula/Question"),
                  "m_numberButtonSource": ref("Buttons/NumberButtonSource", "NumberButton"),
                  "m_tenSpriteButtonSource": ref("TenSource", "SpriteButtonWithNumberSimple"),
                  "m_oneSpriteButtonSource": ref("OneSource", "SpriteButtonWithNumberSimple"),
                  "m_totalTenSpriteButtonParent": ref("TotalTens"), "m_totalOneSpriteButtonParent": ref("TotalOnes"),
                  "m_leftTenSpriteButtonParent": ref("LeftTens"), "m_leftOneSpriteButtonParent": ref("LeftOnes"),
                  "m_rightOneSpriteButtonParent": ref("RightOnes"), "m_tweenSpriteCorrect": ref("Decoration", "TweenSpriteCorrect"),
                  "m_tenSpriteButtonColumn": 10, "m_oneSpriteButtonColumn": 10, "m_tenSpriteButtonLayoutSpacing": TEN_SPACING,
                  "m_oneSpriteButtonLayoutSpacing": ONE_SPACING, "m_numberButtonLayoutSpacing": 2.3, "m_numberButtonColumn": 1,
                  "m_correctLeftTenSpriteButtonColumn": 10, "m_correctLeftOneSpriteButtonColumn": 5, "m_correctRightSpriteButtonColumn": 3,
                  "m_correctLeftTenSpriteButtonLayoutSpacing": TEN_SPACING, "m_correctLeftOneSpriteButtonLayoutSpacing": ONE_SPACING,
                  "m_correctRightSpriteButtonLayoutSpacing": ONE_SPACING}
    template["name"] = "NumberAdditionRoundNumber19_up_to_hundred"
    template["components"] = [controller]
    return template


def save_template(name, comment, template):
    with open(TEMPLATES / f"{name}.template.json", "w", encoding="utf-8") as f:
        for line in comment.splitlines():
            f.write(f"// {line}\n")
        json.dump(template, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_templates():
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    save_template("NumberAdditionRoundNumber13", "Layout 13 of tens and ones: the groups of the left number and the hidden missing addend over\n"
                  "left と ? で total; the answer buttons in a column on the right.", formula_choice_template(13))
    save_template("NumberAdditionRoundNumber24", "Layout 24 of tens and ones: the groups of both addends over left + right = ?; the answer\n"
                  "buttons in a column on the right.", formula_choice_template(24))
    save_template("NumberAdditionRoundNumber12", "Layout 12 of round tens: three picture buttons of tens in a column; the found ones gather\n"
                  "in the frame on the right.", addends_template(12))
    save_template("NumberAdditionRoundNumber14", "Layout 14 of round tens: three cards of tens in a row, dragged into the two slots of\n"
                  "? + ?; the placed ones gather in the frame over the slots.", addends_template(14))
    save_template("NumberAdditionRoundNumber19_round_number", "Layout 19 of round tens: the total's pictures of ten in rows of ten with its number on\n"
                  "their left, left と ? under them and three buttons on the right.", split_template("round_number"))
    save_template("NumberAdditionRoundNumber19_up_to_hundred", "Layout 20 up to a hundred: the total's tens and ones over total は left と ?, the\n"
                  "buttons in a column on the right.", split_template("up_to_hundred"))
    save_template("NumberAdditionRoundNumber22_round_number", "Layout 22 of round tens: a switchable picture of ten per ten of the total over\n"
                  "left + right = sum, with the plus and minus buttons under the right number.", stepper_template("round_number"))
    save_template("NumberAdditionRoundNumber22_up_to_hundred", "Layout 22 up to a hundred: the total's tens and a switchable one per one of the\n"
                  "total over left + right = sum, with the plus and minus buttons under the right number.", stepper_template("up_to_hundred"))


# The shared tables of both families: the task rows and the problems every layout draws from.
TABLES = {"round_number": {"tasks": "Master/work_number_addition_round_number_1", "problems": "Master/work_number_addition_up_to_hundred_pattern"},
          "up_to_hundred": {"tasks": "Master/work_number_addition_up_to_hundred_1", "problems": "Master/work_number_addition_up_to_hundred_pattern"}}
FOLDERS = {"round_number": "addition_hundred_round_number", "up_to_hundred": "addition_hundred_up_to_hundred"}
ROWS_FILE = "number_addition_hundred_c.json"
CATEGORY = "たしざん"

PICKER = {"type": "choice", "choices": ["round_number", "up_to_hundred"],
          "comment": "round_number: round tens, every amount as pictures of ten; up_to_hundred: a two-digit number and ones"}
STEP = {"type": "int", "min": 0, "max": 100, "default": 10,
        "comment": "the amount one picture of ten stands for; the screens refuse any but 10"}
TABLE_NOTES = {"tasks": "the family's task rows (WorkNumberAdditionRoundNumber1Master or WorkNumberAdditionUpToHundred1Master)",
               "problems": "WorkNumberAddition1PatternMaster"}


TITLE_13 = title("<style=em>あわせて</style>  {total|em} になる  すうじを  えらんでね", kazu_header("あわせて"), "{total}",
                 kazu_header("に  なる  すうじを  えらんでね"))
TITLE_24 = title("<style=em>たしざん</style>を  してね", header_voice("たしざんを  してね", "work_header"))
TITLE_12 = title("どれと  どれを  <style=em>あわせる</style>と  {total|em} に  なるかな？", kazu_header("どれと  どれを  あわせると"), "{total}",
                 kazu_header("に  なるかな"))
TITLE_14 = title("<style=em>あわせて</style>  {total|em} になるように  ゆびで  うごかしてね", kazu_header("あわせて"), "{total}",
                 kazu_header("に  なるように  ゆびで  うごかしてね"))
TITLE_19 = title("{total|em} は  <style=em>いくつと  いくつ</style>に  わけられるかな？", "{total}", header_voice("{は}  いくつと  いくつに  わけられるかな", "work_header"))
TITLE_22 = title("こたえが  {total|em} になる  <style=em>たしざんの  しき</style>を  つくってね", kazu_header("こたえが"), "{total}",
                 kazu_header("に  なる  たしざんの  しきを  つくってね"))


def kind(name, comment, template, params, default_title):
    return {"kind": name, "comment": comment, "template": TEMPLATE_PATH + template, "params": params, "tables": TABLE_NOTES,
            "title": {"values": ["total"], "default": default_title}}


KINDS = [
    kind("NumberAdditionRoundNumber13", "Layout 13 (left と ? で total, the missing group hidden; the child taps the missing addend) or 24 "
         "(left + right = ?; the child taps the sum), in tens and ones.", "NumberAdditionRoundNumber{layout}",
         {"picker": PICKER, "step": STEP, "layout": {"type": "choice", "choices": ["13", "24"]}}, TITLE_13),
    kind("NumberAdditionRoundNumber22", "left + right = sum, the right number stepped with plus and minus until the sum is the total; "
         "round tens step by ten.", "NumberAdditionRoundNumber22_{picker}", {"picker": PICKER, "step": STEP}, TITLE_22),
    kind("NumberAdditionRoundNumber12", "Which two round tens make the total: picture buttons tapped (layout 12) or cards dragged into "
         "two slots (layout 14).", "NumberAdditionRoundNumber{layout}",
         {"picker": {"type": "choice", "choices": ["round_number"]}, "step": STEP, "layout": {"type": "choice", "choices": ["12", "14"]}},
         TITLE_12),
    kind("NumberAdditionRoundNumber19", "Into which two parts the total splits: the total's pictures and its first part shown, the "
         "child taps the other part.", "NumberAdditionRoundNumber19_{picker}", {"picker": PICKER, "step": STEP}, TITLE_19),
]

# (family, layout, kind, layout parameter, own title, work title, description, title voice number)
WORKS = [
    ("round_number", 12, "NumberAdditionRoundNumber12", "12", None, "なんじゅう\nふたつで  つくろう",
     "ふたつの  かずで  その  かずを  つくろう", 3020),
    ("round_number", 13, "NumberAdditionRoundNumber13", "13", None, "なんじゅう\nあと  いくつ",
     "あわせて  その  かずに  なる  かずを  えらぼう", 3021),
    ("round_number", 14, "NumberAdditionRoundNumber12", "14", TITLE_14, "なんじゅう\nカードで  つくろう",
     "カードを  ならべて  その  かずを  つくろう", 3022),
    ("round_number", 19, "NumberAdditionRoundNumber19", None, None, "なんじゅう\nいくつと  いくつ",
     "その  かずは  いくつと  いくつかな", 3023),
    ("round_number", 22, "NumberAdditionRoundNumber22", None, None, "なんじゅう\nしきを  つくろう",
     "ふやしたり  へらしたりして  たしざんの  しきを  つくろう", 3024),
    ("round_number", 24, "NumberAdditionRoundNumber13", "24", TITLE_24, "なんじゅう\nけいさん",
     "たしざんの  こたえを  えらぼう", 3025),
    ("up_to_hundred", 13, "NumberAdditionRoundNumber13", "13", None, "100まで\nあと  いくつ",
     "あわせて  その  かずに  なる  かずを  えらぼう", 3026),
    ("up_to_hundred", 20, "NumberAdditionRoundNumber19", None, None, "100まで\nえで  わけよう",
     "えを  みて  その  かずを  ふたつに  わけよう", 3027),
    ("up_to_hundred", 22, "NumberAdditionRoundNumber22", None, None, "100まで\nしきを  つくろう",
     "ふやしたり  へらしたりして  たしざんの  しきを  つくろう", 3028),
    ("up_to_hundred", 24, "NumberAdditionRoundNumber13", "24", TITLE_24, "100まで\nけいさん",
     "たしざんの  こたえを  えらぼう", 3029),
]
LEVELS = {"round_number": 2, "up_to_hundred": 3}
CLASS_PREFIX = {"round_number": "NumberAdditionRoundNumber", "up_to_hundred": "NumberAdditionUpToHundred"}
# Pictures on the menu tiles.
THUMBNAILS = {12: "□+□=50", 13: "20と□", 14: "□+□", 19: "50は□と□", 20: "35は□と□", 22: "20+□", 24: "30+20"}


def work_id(family, layout):
    return f"number_addition_{family}_{layout}"


# Read by scripts/picture-maker/hundred_pictures.py.
THUMBNAIL_LABELS = {work_id(family, layout): THUMBNAILS[layout] for family, layout, *_ in WORKS}


def write_rows():
    rows = []
    for family, layout, kind_name, layout_param, own_title, *_ in WORKS:
        prefix = CLASS_PREFIX[family]
        row = {"id": f"{work_id(family, layout)}_1", "name": f"{prefix}{layout}Controller", "comment": f"MyProject.{prefix}.{prefix}{layout}",
               "kind": kind_name, "params": {"picker": family, "step": 10}, "tables": TABLES[family]}
        if layout_param:
            row["params"]["layout"] = layout_param
        if own_title:
            row["title"] = own_title
        rows.append(row)
    work_rows.write_kind_rows(ROWS_FILE, "The tens-and-ones addition works of scripts/addition-works/hundred_c.py on the layouts 12, 13, 14,\n"
                              "19, 20, 22 and 24 of both families (the row's picker), step 10 throughout.", KINDS, rows)
    for family in FOLDERS:
        works = [work_rows.Work(work_id(f, layout), f"{work_id(f, layout)}_1", None, name, description, voice, LEVELS[f])
                 for f, layout, _, _, _, name, description, voice in WORKS if f == family]
        folders = work_rows.load(work_rows.MASTER / "work_folder.json")["m_all"]
        folder = next((r for r in folders if r.get("a") == FOLDERS[family]), None)
        if folder is None:
            raise SystemExit(f"hundred_c: the folder {FOLDERS[family]} is not there yet")
        work_rows.write_work_rows(works, CATEGORY, FOLDERS[family], folder["b"], shared_folder=True)
        # The folder lists its works in layout order, whoever added them.
        folders = work_rows.load(work_rows.MASTER / "work_folder.json")
        for r in folders["m_all"]:
            if r.get("a") == FOLDERS[family]:
                r["d"].sort(key=lambda w: int(w.rsplit("_", 1)[1]) if w.rsplit("_", 1)[1].isdigit() else 0)
        work_rows.save(work_rows.MASTER / "work_folder.json", folders)


def main():
    write_templates()
    if "--templates" not in sys.argv:
        write_rows()


if __name__ == "__main__":
    main()
