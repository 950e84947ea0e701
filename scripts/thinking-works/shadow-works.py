#!/usr/bin/env python3
"""Writes the sample and shadow works. select_same_sample_1 shows a sample picture beside a board of
pictures of its category holding one or more copies of it; the child taps every copy. shadow_same_1 to
_3 match a picture with a shadow of the same shape: the same or the different button, a card dragged
onto the shadow, and the cards turned to stand like a turned shadow first (the outline-same screens of
scripts/thinking-works/outline-works.py with a shadow for the outline, over its look-alike pairs). Writes their
task tables, templates, kinds and rows in Resources/Work/Rows/chie_shadow.json, their missions,
catalogue, folder rows and title voices (pinned at their numbers in shadow-voices.json). Run again
after editing the lists below; then `master_content_build Resources` and
`scripts/picture-maker/make-catalogue.py` (scripts/generate.py thinking-works runs them so).

    scripts/thinking-works/shadow-works.py
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True
from work_rows import MASTER, ROOT, add_voices, header_voice, load, plain, save, script_module, task_ids, title, write_kind_rows, \
    write_template, write_work_rows  # noqa: E402

SOURCE = "written for this project by scripts/thinking-works/shadow-works.py"
# The header voices at the numbers the screens name; the rows find them by their words.
VOICES = HERE / "shadow-voices.json"
ROWS_FILE = "chie_shadow.json"
FOLDER = "thinking_shadow"
FOLDER_TITLE = "みほんと\nかげ"
CATEGORY = "かたち"

memory = script_module(HERE / "memory-change-works.py")
sprite, label, ref, PLATE = memory.sprite, memory.label, memory.ref, memory.PLATE

# Picture categories of the catalogue.
ANIMALS, INSECTS, SEA, FOODS, FRUIT, VEGETABLES, PLANTS, VEHICLES, THINGS = range(1, 10)

# --- same shadow -------------------------------------------------------------------------------------
OUTLINE = script_module(HERE / "outline-works.py")
SHADOW_TEMPLATES = ROOT / "Resources/Work/Common/ShadowSame"
# The shadow look of the shadow works: the picture's shape in one dark colour.
SILHOUETTE = "Work/Common/PictureMaze/Silhouette"
INK_SHADOW = [0.27, 0.27, 0.33, 1]
SHADOW_TITLES = {
    "buttons": "かげと  <style=em>おなじ  かたち</style>  かな？",
    "drag": "かげと  <style=em>おなじ  かたち</style>の  ものを\nゆびで  うごかしてね",
    "rotate": "えを  <style=em>まわして</style>  かげと  <style=em>おなじ\nかたち</style>に  なるものを  ゆびで  うごかしてね",
}
# id, answer, menu title, description, level.
SHADOW_WORKS = [
    ("shadow_same_1", "buttons", "かげと\nおなじ  かたち", "えと  かげが  おなじ  かたちか  ちがう  かたちか  こたえよう", 2),
    ("shadow_same_2", "drag", "かげに\nあう  え", "かげと  おなじ  かたちの  えを  ゆびで  うごかそう", 2),
    ("shadow_same_3", "rotate", "まわして\nかげに  あわせよう", "えを  まわして  かげと  おなじ  かたちの  えを  うごかそう", 3),
]


def shadowed(node):
    """An outline-same screen with the shadow holder for the outline holder: the same plate, scale node and drop
    place, a silhouette of the picture where the line was."""
    if isinstance(node, list):
        return [shadowed(n) for n in node]
    if not isinstance(node, dict):
        return node
    if node.get("name") == "Line":
        # Under the picture (order 3), over the plate: a picture slid onto its shadow covers it, where a line
        # stayed on top of it.
        return {"name": "Picture", "scale": node["scale"], "components": [
            {"type": "SpriteRenderer", "m_material": SILHOUETTE, "m_color": INK_SHADOW, "m_sortingOrder": 2}]}
    out = {k: shadowed(v) for k, v in node.items()}
    if out.get("type") == "OutlineSameController":
        for field in ("m_splineContainer", "m_lineRenderer", "m_segments", "m_colorTypes"):
            out.pop(field)
        out["m_shadowSpriteRenderer"] = OUTLINE.ref("Shadow/Scale/Picture", "SpriteRenderer")
    if out.get("name") == "Outline":
        out["name"] = "Shadow"
    elif isinstance(out.get("name"), str) and out["name"].startswith("OutlineSame_"):
        out["name"] = out["name"].replace("OutlineSame_", "ShadowSame_")
    if isinstance(out.get("node"), str) and (out["node"] == "Outline" or out["node"].startswith("Outline/")):
        out["node"] = "Shadow" + out["node"][len("Outline"):]
    return out


def shadow_templates():
    head = "// A same-shadow screen in world units: {}. Written by scripts/thinking-works/shadow-works.py.\n"
    write_template(SHADOW_TEMPLATES / "ShadowSame_buttons.template.json", head.format(
        "the picture at the left, its shadow or another's at the right, the same and the different button below"),
        shadowed(OUTLINE.buttons_template()))
    write_template(SHADOW_TEMPLATES / "ShadowSame_drag.template.json", head.format(
        "the shadow at the left, the two cards at the right, copied from the hidden CardSource"), shadowed(OUTLINE.cards_template("drag")))
    write_template(SHADOW_TEMPLATES / "ShadowSame_rotate.template.json", head.format(
        "the turned shadow at the left, the two cards at the right and the rotate button below them"), shadowed(OUTLINE.cards_template("rotate")))


SHADOW_KIND = {
    "kind": "ShadowSame",
    "comment": "A picture's shadow matched with a picture of the same shape, on the outline-same screens: answer buttons (one "
               "picture beside one shadow, the same or the different button), drag (two picture cards, the one the shadow shows "
               "dragged onto it) or rotate (the shadow turned by one to three quarter turns; the cards turned with the rotate button "
               "until they stand like it, then dragged). A wrong answer is a miss.",
    "template": "Work/Common/ShadowSame/ShadowSame_{answer}",
    "params": {"answer": {"type": "choice", "choices": ["buttons", "drag", "rotate"], "comment": "how the child answers, and so the screen"}},
    "tables": {"tasks": "WorkTaskPatternMaster", "patterns": "WorkShadowSame1PatternMaster"},
    "title": {"values": []},
}


def shadow_rows():
    return [{"id": work_id, "name": f"{''.join(p.capitalize() for p in work_id.split('_'))}Controller", "kind": "ShadowSame",
             "params": {"answer": answer_name}, "tables": {"tasks": f"Master/work_{work_id}", "patterns": OUTLINE.PATTERNS},
             "title": title(SHADOW_TITLES[answer_name], header_voice(plain(SHADOW_TITLES[answer_name])))}
            for work_id, answer_name, _, _, _ in SHADOW_WORKS]


# --- two and three shadows ------------------------------------------------------------------------------
MANY_WORKS = [
    # id, class, pairs, menu title, description, level
    ("shadow_same_double_1", "ShadowSameDouble1Controller", 2, "ふたつの\nかげ", "えと  かげが  みんな  おなじ  かたちか  こたえよう", 2),
    ("shadow_same_triple_1", "ShadowSameTriple1Controller", 3, "みっつの\nかげ", "えと  かげが  みんな  おなじ  かたちか  こたえよう", 3),
]
# Per mission a window of the look-alike pairs gives the first pair of each task; the other pairs come from
# outside it.
MANY_POOL, MANY_STEP = 8, 5
MANY_SAMPLE_X, MANY_PAIRS_X, MANY_ANSWERS_X = 2.9, -2.4, 5.8
MANY_PICTURE = 0.75


def many_tasks(pairs, count):
    rows = []
    for m in range(1, 11):
        window = sorted(((m - 1) * MANY_STEP + k) % count + 1 for k in range(MANY_POOL))
        others = [p for p in range(1, count + 1) if p not in window]
        rows += [{"a": t, "b": pairs, "c": window, "d": others} for t in task_ids(m)]
    return rows


def many_template(pairs):
    def renderer(name, shadow):
        component = {"type": "SpriteRenderer", "m_sortingOrder": 3 if shadow else 4}
        if shadow:
            component.update({"m_material": SILHOUETTE, "m_color": INK_SHADOW})
        return {"name": name, "scale": [MANY_PICTURE, MANY_PICTURE, 1], "components": [component, {"type": "TweenSpriteCorrect"}]}

    samples = [renderer(f"Sample{j}", False) for j in range(1, pairs + 1)]
    shadows = [renderer(f"Shadow{j}", True) for j in range(1, pairs + 1)]
    same = OUTLINE.answer("Same", "SameButton", "おなじ", 0)
    different = OUTLINE.answer("Different", "DifferentButton", "ちがう", 0)
    same["position"], different["position"] = [0, 1.2, 0], [0, -1.2, 0]
    height = 2.3 * pairs + 0.4
    body = {"name": f"ShadowSameMany_{pairs}", "components": [{
        "type": "ShadowSameManyController",
        "m_sampleSpriteRenderers": [ref(f"Pairs/Samples/Sample{j}", "SpriteRenderer") for j in range(1, pairs + 1)],
        "m_shadowSpriteRenderers": [ref(f"Pairs/Shadows/Shadow{j}", "SpriteRenderer") for j in range(1, pairs + 1)],
        "m_sameButton": ref("Answers/Same", "SameButton"), "m_differentButton": ref("Answers/Different", "DifferentButton"),
        "m_tweenFadeInOneShot": ref("Pairs/Together", "TweenFadeInOneShot"),
        "m_moveParents": [ref("Pairs/Samples"), ref("Pairs/Shadows")],
        "m_maxColumnRowData": {"column": 1, "row": 3}, "m_layoutSpacing": 2.3, "m_defaultColor": INK_SHADOW}], "children": [
        {"name": "Pairs", "position": [MANY_PAIRS_X, ROW_Y, 0], "children": [
            {"name": "Together", "components": [
                {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [3.8, height],
                 "m_color": [1.0, 0.86, 0.45, 0], "m_sortingOrder": 0}, {"type": "TweenFadeInOneShot"}]},
            {"name": "Samples", "position": [-MANY_SAMPLE_X, 0, 0], "children": [
                sprite("Plate", "UI/Common/rounded_panel", 1, size=(3.6, height), color=OUTLINE.CREAM), *samples]},
            {"name": "Shadows", "position": [MANY_SAMPLE_X, 0, 0], "children": [
                sprite("Plate", "UI/Common/rounded_panel", 1, size=(3.6, height), color=OUTLINE.CREAM), *shadows]}]},
        {"name": "Answers", "position": [MANY_ANSWERS_X, ROW_Y, 0], "children": [same, different]}]}
    write_template(SHADOW_TEMPLATES / f"ShadowSameMany_{pairs}.template.json",
                   f"// The {pairs}-shadow screen, written by scripts/thinking-works/shadow-works.py: the pictures and their shadows side by\n"
                   "// side in two columns that slide together, the same and the different button at the right.\n", body)


MANY_KIND = {
    "kind": "ShadowSameMany",
    "comment": "Two or three pairs of a picture and a shadow; the same button when every picture has its shadow's shape, the "
               "different button when one pair differs. A wrong answer is a miss.",
    "template": "Work/Common/ShadowSame/ShadowSameMany_{pairs}",
    "params": {"pairs": {"type": "int", "min": 2, "max": 3, "comment": "the pairs on the screen, and so the screen"}},
    "tables": {"tasks": "the shadow count, first and other patterns of each task (WorkShadowSameDouble1Master)",
               "patterns": "WorkShadowSame1PatternMaster"},
    "title": {"values": []},
}


def many_rows():
    text = SHADOW_TITLES["buttons"]
    return [{"id": f"{work_id}_1", "name": name, "kind": "ShadowSameMany", "params": {"pairs": pairs},
             "tables": {"tasks": f"Master/work_{work_id}", "patterns": OUTLINE.PATTERNS},
             "title": title(text, header_voice(plain(text)))} for work_id, name, pairs, _, _, _ in MANY_WORKS]


def write_many():
    count = len(load(MASTER / "work_shadow_same_1_pattern.json")["m_all"])
    for work_id, _, pairs, _, _, _ in MANY_WORKS:
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id}, a window of pairs a mission for the first pair",
                                               "m_all": many_tasks(pairs, count)})
        many_template(pairs)


# --- shadow part -------------------------------------------------------------------------------------
PART_WORK = "shadow_part_1"
PART_TITLE = "かげと  <style=em>おなじ  かたち</style>の  ものを\nゆびで  うごかしてね"
# Cards per mission: the part and one wrong part first, up to three wrong parts.
PART_CHOICES = [2, 2, 3, 3, 3, 4, 4, 4, 4, 4]
PART_ILLUSTRATION_X, PART_CARDS_X, PART_Y = -3.2, 5.0, -0.3


def part_template():
    """The illustration at the left with the part's shadow on it (the drop place under the shadow, so it
    follows it), the hop node around both; the part cards at the right, copied from the hidden CardSource. The
    illustration stands at the cards' scale, so a card is as large as the shadow it fits."""
    scale = OUTLINE.PICTURE_SCALE
    body = {"name": "ShadowPart1", "components": [{
        "type": "ShadowPart1Controller", "m_illustrationSpriteRenderer": ref("Correct/Illustration", "SpriteRenderer"),
        "m_shadowSpriteRenderer": ref("Correct/Illustration/Shadow", "SpriteRenderer"),
        "m_draggableSpriteCardSource": ref("Cards/CardSource", "DraggableSpriteCard"), "m_dragTutorial": ref("DragTutorial", "DragTutorial"),
        "m_tweenCheckmark": ref("Checkmark", "TweenCheckmark"), "m_dropComponent": ref("Correct/Illustration/Shadow/Drop", "DropComponent"),
        "m_tweenSpriteCorrect": ref("Correct", "TweenSpriteCorrect")}], "children": [
        {"name": "Correct", "position": [PART_ILLUSTRATION_X, PART_Y, 0], "components": [{"type": "TweenSpriteCorrect"}], "children": [
            {"name": "Illustration", "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}], "children": [
                {"name": "Shadow", "components": [{"type": "SpriteRenderer", "m_material": SILHOUETTE, "m_color": INK_SHADOW, "m_sortingOrder": 3}],
                 "children": [{"name": "Drop", "components": [{"type": "BoxCollider2D", "m_size": [1.2, 1.2]}, {"type": "DropComponent"}]}]}]}]},
        OUTLINE.checkmark((PART_ILLUSTRATION_X + 3.2, PART_Y - 3.2), 0.6),
        {"name": "Cards", "position": [PART_CARDS_X, PART_Y, 0], "children": [OUTLINE.card_source(scale)]},
        {"template": "Work/Common/DragTutorial/DragTutorial", "name": "DragTutorial"}]}
    write_template(ROOT / "Resources/Work/ShadowPart1.template.json",
                   "// The shadow-part task, written by scripts/thinking-works/shadow-works.py: the illustration with a part's shadow at\n"
                   "// the left, the part cards at the right.\n", body)


PART_KIND = {
    "kind": "ShadowPart1",
    "comment": "An illustration with one part drawn as a shadow at its place and part cards beside it; the child drags the card of "
               "that part onto the shadow. Another card is a miss and goes home.",
    "template": "Work/ShadowPart1",
    "tables": {"tasks": "the card count and the patterns of each task (WorkTaskChoiceCountPatternMaster)",
               "patterns": "the illustrations with their part, its place, the wrong parts and the card layout (WorkShadowPart1PatternMaster)"},
}


def part_row():
    return {"id": f"{PART_WORK}_1", "name": "ShadowPart1Controller", "kind": "ShadowPart1",
            "tables": {"tasks": f"Master/work_{PART_WORK}", "patterns": "Master/work_shadow_part_1_pattern"},
            "title": title(PART_TITLE, header_voice(plain(PART_TITLE)))}


def write_part():
    patterns = [row["a"] for row in load(MASTER / "work_shadow_part_1_pattern.json")["m_all"]]
    save(MASTER / f"work_{PART_WORK}.json", {"source": SOURCE + f": the tasks of {PART_WORK}, more cards mission by mission, each drawing from every part",
                                             "m_all": [{"a": t, "b": count, "c": patterns} for m, count in enumerate(PART_CHOICES, start=1)
                                                       for t in task_ids(m)]})
    part_template()


# --- hidden in the shadow ------------------------------------------------------------------------------
DOUBLE_WORKS = ("select_which_shadow_double_1", "select_which_shadow_double_2")
LOOK_ALIKES = script_module(HERE / "memory-curtain-works.py").LOOK_ALIKES
# Buttons per mission: two shadows to find among more pictures; one turned shadow among its look-alikes.
DOUBLE1_CHOICES = [3, 3, 4, 4, 5, 5, 6, 6, 6, 6]
DOUBLE2_CHOICES = [2, 2, 3, 3, 3, 4, 4, 4, 4, 4]
DOUBLE1_BOARD, DOUBLE2_BOARD = {"column": 3, "row": 2}, {"column": 2, "row": 2}
SHADOW_PLATE = 2.8
# The tilt the turned shadow stands at until the right tap turns it upright.
DOUBLE2_TILT = 90
DOUBLE_TITLES = {
    # The title and the words of its voice.
    DOUBLE_WORKS[0]: ("かげに  <style=em>かくれている</style>ものを\n<style=em>すべて</style>  えらんでね", "かげに  かくれている  ものを  すべて  えらんでね"),
    # Shown without a voice.
    DOUBLE_WORKS[1]: ("かげに  <style=em>かくれている</style>ものを  えらんでね", None),
}


def double_pictures():
    """The pictures two shadows may hide: two of each look-alike group, so the two rarely look alike."""
    return [picture for group in LOOK_ALIKES for picture in group[:2]]


def shadow_sprite(path, position, scale, plate=SHADOW_PLATE):
    """A shadow with its picture over it, the picture transparent until it fades in."""
    return {"name": path.rsplit("/", 1)[-1], "position": [*position, 0], "components": [
        {"type": "SelectWhichShadowShadowSprite", "m_shadowRenderer": ref(f"{path}/Shadow", "SpriteRenderer"),
         "m_spriteRenderer": ref(f"{path}/Picture", "SpriteRenderer")}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=(plate, plate), color=OUTLINE.CREAM),
        {"name": "Shadow", "scale": [scale, scale, 1], "components": [
            {"type": "SpriteRenderer", "m_material": SILHOUETTE, "m_color": INK_SHADOW, "m_sortingOrder": 2}]},
        {"name": "Picture", "scale": [scale, scale, 1], "components": [{"type": "SpriteRenderer", "m_color": [1, 1, 1, 0], "m_sortingOrder": 3}]}]}


def double_templates():
    choice = "Choices/Choice"
    one = {"name": "SelectWhichShadowDouble1", "components": [{
        "type": "SelectWhichShadowDouble1Controller", "m_spriteButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
        "m_shadowSprites": [ref("Shadows/Shadow1", "SelectWhichShadowShadowSprite"), ref("Shadows/Shadow2", "SelectWhichShadowShadowSprite")],
        "m_spriteButtonLayoutSpacing": 2.8, "m_spriteButtonMaxColumnRowData": DOUBLE1_BOARD}], "children": [
        {"name": "Shadows", "position": [-5.1, ROW_Y, 0], "children": [
            shadow_sprite("Shadows/Shadow1", (-1.55, 0), 0.95), shadow_sprite("Shadows/Shadow2", (1.55, 0), 0.95)]},
        {"name": "Choices", "position": [4.0, ROW_Y, 0], "children": [choice_button(choice)]}]}
    write_template(ROOT / "Resources/Work/SelectWhichShadowDouble1.template.json",
                   "// The two-shadow task, written by scripts/thinking-works/shadow-works.py: the two shadows side by side on the left and\n"
                   "// the picture buttons laid out from the layout deck, copies of the inactive Choice.\n", one)
    two = {"name": "SelectWhichShadowDouble2", "components": [{
        "type": "SelectWhichShadowDouble2Controller", "m_spriteButtonSource": ref(choice, "SpriteButtonWithCheckmark"),
        "m_shadowSprite": ref("Rotate/Shadow", "SelectWhichShadowShadowSprite"), "m_rotateBase": ref("Rotate"), "m_rotateDuration": 0.5,
        "m_spriteButtonLayoutSpacing": 2.9, "m_spriteButtonMaxColumnRowData": DOUBLE2_BOARD}], "children": [
        {"name": "Rotate", "position": [-4.2, ROW_Y, 0], "rotation": [0, 0, DOUBLE2_TILT], "children": [
            shadow_sprite("Rotate/Shadow", (0, 0), 1.3, 4.0)]},
        {"name": "Choices", "position": [3.6, ROW_Y, 0], "children": [choice_button(choice)]}]}
    write_template(ROOT / "Resources/Work/SelectWhichShadowDouble2.template.json",
                   "// The turned-shadow task, written by scripts/thinking-works/shadow-works.py: the shadow turned a quarter on the left\n"
                   "// and the picture buttons laid out from the layout deck, copies of the inactive Choice.\n", two)


def double_tasks(choices):
    return [{"a": t, "b": count} for m, count in enumerate(choices, start=1) for t in task_ids(m)]


DOUBLE_KINDS = [{
    "kind": "SelectWhichShadowDouble1",
    "comment": "Two shadows of two different pictures and picture buttons of other groups besides; the child taps both, each "
               "fading in over its shadow. A wrong picture is a miss.",
    "template": "Work/SelectWhichShadowDouble1",
    "tables": {"tasks": "the number of buttons of each task (WorkSelectWhichShadowDouble1Master)",
               "patterns": "the pictures that may hide in a shadow (WorkSelectWhichShadowDouble1PatternMaster)"},
}, {
    "kind": "SelectWhichShadowDouble2",
    "comment": "One turned shadow and buttons of pictures of much the same outline; the right tap turns the shadow upright and "
               "fades its picture in. A wrong picture is a miss.",
    "template": "Work/SelectWhichShadowDouble2",
    "tables": {"tasks": "the number of buttons of each task (WorkSelectWhichShadowDouble1Master)",
               "patterns": "the sets of look-alike pictures (WorkSelectWhichShadowDouble2PatternMaster)"},
}]


def double_rows():
    rows = []
    for n, work_id in enumerate(DOUBLE_WORKS, start=1):
        text, words = DOUBLE_TITLES[work_id]
        voices = [header_voice(words, "work_header")] if words else []
        rows.append({"id": f"{work_id}_1", "name": f"SelectWhichShadowDouble{n}Controller", "kind": f"SelectWhichShadowDouble{n}",
                     "tables": {"tasks": f"Master/work_{work_id}", "patterns": f"Master/work_{work_id}_pattern"},
                     "title": title(text, *voices)})
    return rows


def write_double():
    save(MASTER / f"work_{DOUBLE_WORKS[0]}.json", {"source": SOURCE + ": two-shadow tasks, more buttons mission by mission",
                                                   "m_all": double_tasks(DOUBLE1_CHOICES)})
    save(MASTER / f"work_{DOUBLE_WORKS[1]}.json", {"source": SOURCE + ": turned-shadow tasks, more look-alikes mission by mission",
                                                   "m_all": double_tasks(DOUBLE2_CHOICES)})
    save(MASTER / f"work_{DOUBLE_WORKS[0]}_pattern.json", {"source": SOURCE + ": pictures that may hide in a shadow, two of each look-alike group",
                                                           "m_all": [{"a": picture} for picture in double_pictures()]})
    save(MASTER / f"work_{DOUBLE_WORKS[1]}_pattern.json", {"source": SOURCE + ": the look-alike groups of the memory works, one set a task",
                                                           "m_all": [{"a": list(group)} for group in LOOK_ALIKES]})
    double_templates()


# --- same as the sample -------------------------------------------------------------------------------
SAMPLE_WORK = "select_same_sample_1"
SAMPLE_TASKS = "Master/work_select_same_sample"
# Per mission: board sizes, copy counts and categories. One copy on small boards first, then several
# copies among more pictures; the categories whose pictures look most alike come last.
SAMPLE_MISSIONS = [
    ([3], [1], [ANIMALS, FRUIT, VEHICLES]),
    ([4], [1], [ANIMALS, FOODS, VEHICLES, THINGS]),
    ([4], [2], [ANIMALS, FRUIT, VEHICLES, THINGS]),
    ([5], [1, 2], [SEA, FOODS, VEGETABLES, THINGS]),
    ([6], [2], [ANIMALS, SEA, FOODS, FRUIT, VEHICLES]),
    ([6], [2, 3], [INSECTS, VEGETABLES, PLANTS, THINGS]),
    ([7], [2, 3], [ANIMALS, SEA, FOODS, VEHICLES, THINGS]),
    ([8], [2], [INSECTS, FRUIT, VEGETABLES, PLANTS]),
    ([8], [3], [ANIMALS, SEA, FOODS, VEHICLES, THINGS]),
    ([8], [2, 3, 4], [INSECTS, SEA, FRUIT, VEGETABLES, PLANTS, THINGS]),
]
SAMPLE_BOARD = {"column": 4, "row": 2}
BUTTON = (2.6, 2.7)
BUTTON_SPACING = [2.9, 3.0]
SAMPLE_PLATE = (3.4, 3.6)
SAMPLE_X, BOARD_X, ROW_Y = -6.5, 1.9, -0.3
SAMPLE_PLATE_COLOR = [1.0, 0.95, 0.8, 1]


def sample_task_rows():
    for choices, answers, _ in SAMPLE_MISSIONS:
        assert all(any(1 <= a < c for a in answers) for c in choices), (choices, answers)
        assert max(choices) <= SAMPLE_BOARD["column"] * SAMPLE_BOARD["row"], choices
    return [{"a": t, "b": answers, "c": choices, "d": categories}
            for m, (choices, answers, categories) in enumerate(SAMPLE_MISSIONS, start=1) for t in task_ids(m)]


def sample_button(path):
    """The sample: a larger plate with the picture and its name; it hops with a right tap and speaks when tapped."""
    return {"name": path.rsplit("/", 1)[-1], "position": [SAMPLE_X, ROW_Y, 0], "components": [
        {"type": "SpriteButton", "m_text": ref(f"{path}/Label", "Text_TextRuby"),
         "m_spriteRenderer": ref(f"{path}/Picture", "SpriteRenderer"), "m_button": ref(path, "ButtonEvent")},
        {"type": "BoxCollider2D", "m_size": list(SAMPLE_PLATE)}, {"type": "ButtonEvent"}, {"type": "TweenSpriteCorrect"}], "children": [
        sprite("Plate", "UI/Common/rounded_panel", 0, size=SAMPLE_PLATE, color=SAMPLE_PLATE_COLOR),
        sprite("Picture", "common_sprite/id1", 1, position=(0, 0.3, 0), scale=1.2),
        label("Label", (0, -1.3, 0), 3.2, 5, extra=[{"type": "TweenTextInOut"}])]}


def choice_button(path):
    return memory.picture_button(path, BUTTON, 0.2, 0.8, -0.95, 2.4, (0.95, 1.05, 0), 0.4)


def sample_template():
    choice = "Choices/Choice"
    body = {"name": "SelectSameSample", "components": [{
        "type": "SelectSameSampleController", "m_spriteButtonSample": ref("Sample", "SpriteButton"),
        "m_spriteButtonSource": ref(choice, "SpriteButtonWithCheckmark"), "m_layoutSpacing": BUTTON_SPACING,
        "m_maxColumnRowData": SAMPLE_BOARD}], "children": [
        sample_button("Sample"),
        {"name": "Choices", "position": [BOARD_X, ROW_Y, 0], "children": [choice_button(choice)]}]}
    write_template(ROOT / "Resources/Work/SelectSameSample.template.json",
                   "// The same-as-sample task, written by scripts/thinking-works/shadow-works.py: the sample on the left and the\n"
                   "// board of pictures laid out from the layout deck, each a copy of the inactive Choice with its name below it.\n", body)


KINDS = [SHADOW_KIND, MANY_KIND, PART_KIND, *DOUBLE_KINDS, {
    "kind": "SelectSameSample",
    "comment": "A sample picture and a board of pictures of its category holding one or more copies of it; the child taps every "
               "copy. The sample speaks its name when tapped; a wrong picture is a miss.",
    "template": "Work/SelectSameSample",
    "tables": {"tasks": "the copy counts, board sizes and categories of each task (WorkSelectSameSampleMaster)"},
    "title": {"values": ["category"], "cases": ["one", "all"]},
}]


def sample_row():
    head = header_voice("みほんと  おなじ", "work_header")
    return {"id": f"{SAMPLE_WORK}_1", "name": "SelectSameSampleController", "kind": "SelectSameSample", "tables": {"tasks": SAMPLE_TASKS},
            "title": {"one": {"text": "みほんと  <style=em>おなじ</style>  {category}を  えらんでね",
                              "voices": [head, "{category}", header_voice("を  えらんでね", "work_header")]},
                      "all": {"text": "みほんと  <style=em>おなじ</style>  {category}を  <style=em>すべて</style>  えらんでね",
                              "voices": [head, "{category}", header_voice("を  すべて  えらんでね", "work_header")]}}}


# (work id, pattern id, template (None: a work row), title, description, voice number (None: numbered), level)
WORKS = [(w, w, None, t, d, None, level) for w, _, t, d, level in SHADOW_WORKS] + [
    *[(w, f"{w}_1", None, menu, d, None, level) for w, _, _, menu, d, level in MANY_WORKS],
    (PART_WORK, f"{PART_WORK}_1", None, "かげに\nあう  ぶぶん", "えの  なかの  かげと  おなじ  かたちの  ものを  うごかそう", None, 2),
    (DOUBLE_WORKS[0], f"{DOUBLE_WORKS[0]}_1", None, "かげに\nかくれた  もの", "ふたつの  かげに  かくれている  ものを  みつけよう", None, 2),
    (DOUBLE_WORKS[1], f"{DOUBLE_WORKS[1]}_1", None, "まわった\nかげ", "まわった  かげに  かくれている  ものを  みつけよう", None, 3),
    (SAMPLE_WORK, f"{SAMPLE_WORK}_1", None, "みほんと\nおなじ", "みほんと  おなじ  えを  ぜんぶ  みつけよう", None, 2),
]


def main():
    add_voices(load(VOICES), replace=False)
    save(ROOT / "Resources" / f"{SAMPLE_TASKS}.json", {
        "source": SOURCE + ": same-as-sample tasks, larger boards and more copies mission by mission", "m_all": sample_task_rows()})
    sample_template()
    pairs = load(MASTER / "work_shadow_same_1_pattern.json")["m_all"]
    for work_id, _, _, _, _ in SHADOW_WORKS:
        save(MASTER / f"work_{work_id}.json", {"source": SOURCE + f": the tasks of {work_id} (ids 1-50), each drawing from every look-alike pair",
                                               "m_all": OUTLINE.task_rows(len(pairs))})
    shadow_templates()
    write_double()
    write_part()
    write_many()
    write_kind_rows(ROWS_FILE, "The sample and shadow works, rows of their own screens' kinds.\nWritten by scripts/thinking-works/shadow-works.py.",
                    KINDS, [*shadow_rows(), *many_rows(), part_row(), *double_rows(), sample_row()])
    write_work_rows(WORKS, CATEGORY, FOLDER, FOLDER_TITLE)


if __name__ == "__main__":
    main()
