"""The menu and mission rows of a family of works, shared by the family scripts: pattern rows, ten missions
of five tasks, catalogue rows, one folder on the work order and the title voices. Rows of these works
are replaced, everything else in the tables is kept."""
import copy
import functools
import importlib.util
import itertools
import json
import re
import dataclasses
from dataclasses import dataclass
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MASTER = ROOT / "Resources/Master"
MISSIONS = ROOT / "Resources/MasterSource/work_mission.json"
WORK_ROWS = ROOT / "Resources/Work/Rows"


def ref(node, component=None):
    """A template's reference to the node at `node` (a path under the root, "" the root), or to its
    component of that type."""
    return {"node": node, "component": component} if component else {"node": node}


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def voice(path):
    """A voice as a row names it: its voice-table path and the file's ending."""
    return f"{path}.ogg"


# The folders of the header voices titles name: a voice there is asked for by its words (header_voice).
WORDS_FOLDERS = ("work_header", "work_header_2", "work_header_kazu_1")


def _numbered_key(number, folder):
    return f"{folder}/{number:03d}_{folder}"


def header_voice_name(number, folder):
    """The voice-table key of voice `number` of a series numbered by its table's rows (a screen that plays
    the voice of row n). The title folders are refused: a title names its header voice by its words."""
    if folder in WORDS_FOLDERS:
        raise ValueError(f"{folder} voices are named by their words (header_voice), not by number {number!r}")
    return _numbered_key(number, folder)


HEADER_NAME = re.compile(r"(?P<folder>[^/]+)/(?P<number>\d+)_(?P=folder)")


class HeaderVoices:
    """The header voices of a voice table ({key: words}) found by folder and words. A voice the table has
    keeps its number; one it lacks takes the next free number after the highest in its folder, in the
    order asked, and is handed to write ({key: words}) so that a rerun finds it."""

    def __init__(self, voices, write):
        self.write = write
        self.numbers = {}
        self.highest = {}
        for key, words in voices.items():
            m = HEADER_NAME.fullmatch(key)
            if m:
                folder, number = m["folder"], int(m["number"])
                self.numbers.setdefault((folder, words), []).append(number)
                self.highest[folder] = max(self.highest.get(folder, 0), number)
        for numbers in self.numbers.values():
            numbers.sort()

    def key(self, words, folder, take=1):
        """take: which of the voices saying the same words in the folder (1: the lowest numbered)."""
        if not isinstance(words, str):
            raise TypeError(f"a header voice is named by its words, not {words!r}")
        numbers = self.numbers.setdefault((folder, words), [])
        if take == len(numbers) + 1:
            self.highest[folder] = self.highest.get(folder, 0) + 1
            numbers.append(self.highest[folder])
            self.write({_numbered_key(numbers[-1], folder): words})
        elif not 1 <= take <= len(numbers):
            raise ValueError(f"{folder} has {len(numbers)} voices saying {words!r}, not {take}")
        return _numbered_key(numbers[take - 1], folder)


_header_voices = None


def header_voice(words, folder="work_header_2", ext=".ogg", take=1):
    """The header voice saying `words` (as its voice row says them) in `folder`, as a title names it
    (ext "": its voice-table key); numbered by this tree's voice table (HeaderVoices)."""
    global _header_voices
    if _header_voices is None:
        _header_voices = HeaderVoices(load(VOICE_TABLE)["voices"], lambda rows: add_voices(rows, replace=False))
    return _header_voices.key(words, folder, take) + ext


@functools.cache
def _loanwords():
    return script_module(ROOT / "scripts/picture-maker/catalogue.py").LOANWORDS


def sentence_name(picture):
    """How a sentence writes the name of a catalogue picture (its row of common_sprite): a loanword in katakana,
    any other name as the catalogue spells it."""
    return picture["g"] if picture["c"] in _loanwords() else picture["c"]


def title(text, *voices):
    """A title: its shown text and its voices in the order they play."""
    return {"text": text, "voices": list(voices)}


# The small kana (both scripts): the small-kana test asks them; they are no blank nor look-alike of their own.
SMALL_KANA = frozenset("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ")


def plain(text):
    """A shown text as its voice row says it: no emphasis marks, a line break a gap."""
    return text.replace("<style=em>", "").replace("</style>", "").replace("\n", "  ")


def spoken(text):
    """plain(text) with a number against the counter つ after it: the speech front end reads 「2 つ」, parted
    by its space, as 「に つ」."""
    return re.sub(r"(\d) つ", r"\1つ", plain(text))


def write_template(path, head, body):
    """A generated template: its // head lines, then the body."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(head + json.dumps(body, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def load_template(path):
    """The body of a written template (write_template), its // head passed over."""
    text = Path(path).read_text(encoding="utf-8")
    return json.loads(text[text.index("{"):])


def template_node(node, path):
    """A copy of the node at `path` (names parted by /) under a template's node, to lay out again."""
    for name in path.split("/"):
        node = next(c for c in node["children"] if c["name"] == name)
    return copy.deepcopy(node)


def replace_in_place(old, rows, key_of, ids):
    """old with the rows of ids replaced where they stood (so a rerun moves nothing), the rows that are new appended."""
    new = {key_of(r): r for r in rows}
    out = [new.pop(key_of(r)) if key_of(r) in new else r for r in old if key_of(r) not in ids or key_of(r) in new]
    return out + [r for r in rows if key_of(r) in new]


def replace_rows(table, key, rows, ids):
    table["m_all"] = replace_in_place(table["m_all"], rows, lambda r: r.get(key), ids)


def task_ids(mission):
    return [(mission - 1) * 5 + task for task in range(1, 6)]


WORK_TYPES = {"MOJI": 0, "KAZU": 1, "CHIE": 2}


def family_work_type(category):
    """The work type of a family's works: the type whose colour set its category row wears. The
    achievements count a child's seals by work type, so a family's works must all be of that one type."""
    rows = load(MASTER / "work_category.json")["m_all"]
    row = next((r for r in rows if r["b"] == category), None)
    if row is None:
        raise SystemExit(f"no work category named {category}")
    return WORK_TYPES[row["e"].upper()]


@dataclass(frozen=True)
class Work:
    """A work on the menu. template: its pattern row's template file, None for a work row (its kind's
    template plays it, no pattern row). voice: the number of its title voice, None to have the library
    number it (title_voice_numbers). missions: ten lists of task ids (a work with fewer tasks than 50),
    None for mission m playing task ids 5m-4 to 5m. scene: the host scene that plays it."""
    work_id: str
    pattern_id: str
    template: str | None
    title: str
    description: str
    voice: int | None
    level: int
    missions: list | None = None
    scene: str = "WorkMixScene"


TITLE_VOICES = "work_title"
VOICE_TABLE = ROOT / "Resources/Voice/voice_table.json"


def title_voice_name(number):
    """A title voice's file name without its folder, as the catalogue stores it."""
    return f"{number:03d}_{TITLE_VOICES}"


# Title voices a task's title plays by number beside the works' name voices: no work's name is numbered
# onto them (a work that held one moves to a free number), and the family that plays one writes its words
# (header_title_voice).
HEADER_TITLE_VOICES = {358: "どちらの  えが  でてくるかな？", 611: "なにが  ちがう  かな？"}


def header_title_voice(number):
    """The voice-table row of title voice `number` of HEADER_TITLE_VOICES, for a family's extra voices."""
    return {f"{TITLE_VOICES}/{title_voice_name(number)}": HEADER_TITLE_VOICES[number]}


def title_voice_numbers(works, catalogue, voices):
    """works with every voice None numbered: a work the catalogue already has keeps the number of its
    title voice (its field n, when the voice table has that voice), a new one takes the next free number
    after the highest in the title voice folder, in the order of works, so a rerun gives the same numbers.
    catalogue: the rows of work.json; voices: the voice paths there are."""
    stored = {r["a"]: r.get("n") for r in catalogue}
    pattern = re.compile(rf"{TITLE_VOICES}/(\d+)_{TITLE_VOICES}")
    used = {int(m[1]) for m in map(pattern.fullmatch, voices) if m} | {w.voice for w in works if w.voice is not None}
    out = []
    for w in works:
        if w.voice is None:
            m = re.fullmatch(rf"(\d+)_{TITLE_VOICES}", stored.get(w.work_id) or "")
            if m and f"{TITLE_VOICES}/{m[0]}" in voices and int(m[1]) not in HEADER_TITLE_VOICES:
                w = dataclasses.replace(w, voice=int(m[1]))
            else:
                number = max(used, default=0) + 1
                while number in HEADER_TITLE_VOICES:
                    number += 1
                w = dataclasses.replace(w, voice=number)
            used.add(w.voice)
        out.append(w)
    return out


def numbered_works(works, extra_voices=None):
    """works (Work records or tuples) as Work records, their title voices numbered from this tree's catalogue
    and voice table; for a family that names its works' title voices itself before write_work_rows."""
    works = [w if isinstance(w, Work) else Work(*w) for w in works]
    # A voice the family adds beside its titles is taken too, so no new title lands on it.
    return title_voice_numbers(works, load(MASTER / "work.json")["m_all"], {*load(VOICE_TABLE)["voices"], *(extra_voices or {})})


def by_number(work_id):
    """A folder's order of works numbered by their ids' ending: sentence_adjective_2 before sentence_adjective_10, each
    stem together (number_select_number_2 before number_select_number_object_1)."""
    match = re.search(r"_(\d+)$", work_id)
    return (work_id[:match.start()], int(match[1])) if match else (work_id, 0)


def write_work_rows(works, category, folder, folder_title, extra_voices=None, shared_folder=False, work_type=None, folder_order=None):
    """works: Work records (or the same fields as a tuple, in their order). category None puts the works
    and the folder under no category.
    shared_folder: the folder holds other families' works too; every work already in it keeps its place and
    these works that are new to it are added at its end, so the scripts can run in any order.
    folder_order: a key the folder's works are then sorted by (by_number), for a folder whose order no one script knows.
    work_type ("MOJI", "KAZU" or "CHIE"): the works' type; by default the category's, and needed without one.
    folder None: no folder row (works for testers, off the menu, or works another script places in its folders)."""
    categories = [category] if category else []
    # header_voice wrote its rows when it was asked: a second writer of them would only hide a spelling that differs.
    if header := [k for k in extra_voices or {} if k.split("/", 1)[0] in WORDS_FOLDERS]:
        raise SystemExit(f"header voices are written by header_voice, not handed in: {header}")
    if work_type is None and category is None:
        raise SystemExit("works under no category need their work_type")
    type_number = WORK_TYPES[work_type] if work_type else family_work_type(category)
    works = numbered_works(works, extra_voices)
    ids = {w.work_id for w in works}
    patterns = load(MASTER / "work_pattern.json")
    # A work row (write_kind_rows) has no pattern row.
    replace_rows(patterns, "a", [{"a": w.pattern_id, "b": w.template, "a1": "Work/" + w.template.removesuffix(".template.json")}
                                 for w in works if w.template], {w.pattern_id for w in works})
    save(MASTER / "work_pattern.json", patterns)

    missions = load(MISSIONS)
    rows = []
    for w in works:
        tasks = w.missions if w.missions is not None else [task_ids(m) for m in range(1, 11)]
        rows.append({"workId": w.work_id, "missions": [[[w.pattern_id, t] for t in mission] for mission in tasks]})
    missions["works"] = replace_in_place(missions["works"], rows, lambda r: r["workId"], ids)
    save(MISSIONS, missions)

    catalogue = load(MASTER / "work.json")
    old = {r["a"]: r for r in catalogue["m_all"]}
    rows = []
    for w in works:
        row = dict(old.get(w.work_id, {}))
        row.update({"a": w.work_id, "b": w.title, "c": categories, "d": categories, "e": "", "f": type_number, "g": w.level, "h": "",
                    "i": "", "j": w.description, "k": f"{w.work_id}.png", "l": 1.0, "m": True, "n": title_voice_name(w.voice), "o": True,
                    "q": w.scene})
        rows.append(row)
    replace_rows(catalogue, "a", rows, ids)
    save(MASTER / "work.json", catalogue)

    # A work for testers (folder None) has its missions and catalogue row but no place on the menu.
    if folder is not None:
        folders = load(MASTER / "work_folder.json")
        members = [w.work_id for w in works]
        if shared_folder:
            old_folder = next((r for r in folders["m_all"] if r.get("a") == folder), None)
            kept = old_folder["d"] if old_folder else []
            members = kept + [m for m in members if m not in kept]
        if folder_order is not None:
            members = sorted(members, key=folder_order)
        replace_rows(folders, "a", [{"a": folder, "b": folder_title, "c": categories, "d": members, "e": f"{folder}.png",
                                     "f": 1.0, "g": True, "a1": folder_title.replace("\n", "  "), "b1": f"work_thumbnail/{folder}.png",
                                     "c1": True}], {folder})
        save(MASTER / "work_folder.json", folders)

        order = load(MASTER / "work_order.json")
        if not any(r.get("b") == folder for r in order["m_all"]):
            order["m_all"].append({"a": "", "b": folder, "c": True, "d": True, "a1": True})
            save(MASTER / "work_order.json", order)

    voices = {f"{TITLE_VOICES}/{title_voice_name(w.voice)}": w.title.replace("\n", "  ") for w in works}
    voices.update(extra_voices or {})
    add_voices(voices)


def add_voices(voices, replace=True):
    """Voice rows {path: text} through scripts/add-content-rows.py; without replace a path already there
    with another text stops the script."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, encoding="utf-8") as f:
        json.dump(voices, f, ensure_ascii=False)
    try:
        subprocess.run([sys.executable, str(ROOT / "scripts/add-content-rows.py"), "voice", f.name] + (["--replace"] if replace else []),
                       check=True)
    finally:
        Path(f.name).unlink()
    # Header voices are found in the table as it now stands (a voice pinned at its number after a first lookup).
    global _header_voices
    _header_voices = None


VOICE_PLAYER = "WorkVoicePlayerComponent"


def root_class(template):
    """The controller at the root of a template (a resource path without its ending), the component the
    host hands a row to: the first root component, or, where the shell's voice player stands first, the
    last one past it that no other root component holds (the controller holds its voice player and the
    parts beside it, such as a sentence core). This library sees no C++ types: the work content test
    (WorkKindClasses) holds each kind's class to the host's rule, and a kind whose template this reads
    wrong gets its "class" from its generator."""
    text = (ROOT / "Resources" / f"{template}.template.json").read_text(encoding="utf-8")
    body = json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))
    components = [c for c in body.get("components") or [] if isinstance(c, dict)]
    if not components or components[0].get("type") != VOICE_PLAYER:
        return components[0].get("type") if components else None
    held = {v["component"] for c in components for v in c.values() if isinstance(v, dict) and v.get("node") == "" and "component" in v}
    free = [c.get("type") for c in components[1:] if c.get("type") not in held]
    return free[-1] if free else None


def kind_class(kind, rows):
    """The class a kind's rows run: its template's controller (root_class). A template named by parameters
    is read for each of the rows' values (for a kind without rows here, each of its choices' values);
    None when they differ (the kind then names no class)."""
    template = kind["template"]
    if "{" not in template:
        return root_class(template)
    params = kind.get("params", {})
    defaults = {name: spec.get("default") for name, spec in params.items()}
    given = [{**defaults, **row.get("params", {})} for row in rows if row.get("kind") == kind["kind"]]
    named = re.findall(r"\{(\w+)\}", template)
    if not given and all(params.get(name, {}).get("type") == "choice" for name in named):
        # A shared kind, whose rows stand in other files: every template its choices name.
        given = [dict(zip(named, values)) for values in itertools.product(*(params[name]["choices"] for name in named))]
    classes = set()
    for values in given:
        path = re.sub(r"\{(\w+)\}", lambda m: str(values[m[1]]), template)
        if (ROOT / "Resources" / f"{path}.template.json").is_file():
            classes.add(root_class(path))
    return classes.pop() if len(classes) == 1 else None


def with_class(kind, rows):
    """The kind with its "class" after its template, as the rows loader checks it."""
    if "class" in kind:
        return kind
    found = kind_class(kind, rows)
    if found is None:
        return kind
    out = {}
    for key, value in kind.items():
        out[key] = value
        if key == "template":
            out["class"] = found
    return out


LEVEL_ROWS = ROOT / "Resources/ComprehensionTest/Rows"


def write_kind_rows(file, comment, kinds, rows=None, folder=WORK_ROWS):
    """Resources/Work/Rows/<file>: the kinds and the work rows of works that are rows, the whole file
    written again (rows None: a file of kinds only). comment: the lines of its // head, saying what the file holds.
    folder LEVEL_ROWS: the kinds and rows of test levels, read by the same loader with the level fields."""
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / file, "w", encoding="utf-8") as f:
        for line in comment.splitlines():
            f.write(f"// {line}\n")
        json.dump({"kinds": [with_class(k, rows or []) for k in kinds], **({"rows": rows} if rows is not None else {})}, f,
                  ensure_ascii=False, indent=1)
        f.write("\n")


SHARED_KINDS = "kinds.json"


def write_shared_kinds(kinds, retired=()):
    """Resources/Work/Rows/kinds.json: the kinds whose rows stand in several rows files. Each script
    replaces its own kinds there by name; the others' stay where they stood. retired: names of kinds the
    script no longer shares, dropped."""
    path = WORK_ROWS / SHARED_KINDS
    old = json.loads("".join(l for l in path.read_text(encoding="utf-8").splitlines(True) if not l.startswith("//")))["kinds"] if path.exists() else []
    names = {k["kind"] for k in kinds} | set(retired)
    write_kind_rows(SHARED_KINDS, "The kinds whose rows stand in more than one rows file. A family script replaces its own kinds here by name\n"
                    "and keeps the others; the addition layouts' kinds (NumberAddition*) are declared in scripts/addition-works/addition_kinds.py.",
                    replace_in_place(old, kinds, lambda k: k["kind"], names), None)


def script_module(path):
    """A family script read as a module (its file name has dashes), to share its lists and functions."""
    spec = importlib.util.spec_from_file_location(Path(path).stem.replace("-", "_"), path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def kazu_header(words, ext=".ogg", take=1):
    """The header voice saying `words` of the number works (addition, subtraction, counting)."""
    return header_voice(words, "work_header_kazu_1", ext, take)


def retry_button(x, y, ink, active=True, pulse_components=None):
    """The もういちど button of the board screens: a pale blue plate under its word, both in a node "Pulse"
    that the screen hops or pulses (pulse_components); hidden at first unless active."""
    label = {"type": "TextMesh", "m_text": "もういちど", "m_font": "NotoSansCJK-Bold", "m_fontSize": 5.5, "m_color": ink,
             "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
             "m_rectSize": [3.4, 1.1], "m_sortingOrder": 12}
    plate = {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_sortingOrder": 11, "m_drawMode": "Sliced",
             "m_size": [3.6, 1.3], "m_color": [0.55, 0.8, 0.95, 1]}
    pulse = {"name": "Pulse"}
    if pulse_components is not None:
        pulse["components"] = pulse_components
    pulse["children"] = [{"name": "Plate", "components": [plate]}, {"name": "Label", "components": [label]}]
    node = {"name": "RetryButton"}
    if not active:
        node["active"] = False
    node.update({"position": [x, y, 0], "components": [{"type": "BoxCollider2D", "m_size": [3.6, 1.3]}, {"type": "ButtonEvent"}],
                 "children": [pulse]})
    return node


def key_answer_button(path, component, label, x, ink, mark):
    """An answer button on the number keypad's key picture (the same and different answers of the number works), its
    label in ink, hopping when right and marked by mark (the family's checkmark node)."""
    return {"name": path.rsplit("/", 1)[-1], "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "m_size": [3.8, 1.9]}, {"type": "ButtonEvent"}, {"type": component, "m_button": ref(path, "ButtonEvent")},
        {"type": "TweenSpriteCorrect"}],
        "children": [{"name": "Key", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/NumberKeypad/key_clear", "m_sortingOrder": 5}]},
                     {"name": "Label", "components": [
                         {"type": "TextMesh", "m_text": label, "m_fontSize": 7, "m_color": ink, "m_horizontalAlignment": "Center",
                          "m_verticalAlignment": "Middle", "m_enableWordWrapping": False, "m_rectSize": [3.6, 1.6], "m_sortingOrder": 12}]},
                     mark]}


def look_alike_rows(asked, existing, look_alikes, script):
    """Rows of the shared look-alike table (comprehension_test_character_similar) for the asked kana that
    `existing` has no row for, from a family's own look_alikes {kana: look-alike kana}."""
    have = {r["a"] for r in existing}
    rows = []
    for kana in asked:
        if kana in have:
            continue
        if kana not in look_alikes:
            raise SystemExit(f"{script}: {kana} is asked but has no look-alike kana here")
        look = look_alikes[kana]
        rows.append({"a": kana, "b": look, "a1": list(look), "a2": all("ァ" <= c <= "ヺ" for c in kana)})
        have.add(kana)
    return rows


def row_work(work_id, title, description, level, voice=None, missions=None, template=None, pattern_id=None):
    """The Work of a work that is a row of a kind: its pattern id <work_id>_1 unless given and no pattern template
    (template: the template file of a work that has a pattern row); voice None numbered by the library."""
    return Work(work_id, pattern_id or f"{work_id}_1", template, title, description, voice, level, missions)


@dataclass(frozen=True)
class KindWork:
    """A work that is the one row of its kind: the kind, the menu's title and description, its title voice (None:
    numbered by the library), level, missions (None: task ids 5m-4 to 5m) and its row's id (None: <work_id>_1). A
    family's record with more fields extends it; work() is its menu work."""
    work_id: str
    kind: str
    title: str
    description: str
    voice: int | None
    level: int
    missions: list | None = None
    # Given by name only, so a family's record may add fields after missions.
    pattern_id: str | None = dataclasses.field(default=None, kw_only=True)

    def work(self):
        return row_work(self.work_id, self.title, self.description, self.level, self.voice, self.missions, pattern_id=self.pattern_id)

    @property
    def row_id(self):
        return self.pattern_id or f"{self.work_id}_1"


class MenuTitled:
    """For a family's record of a work row whose own title is its row's: the menu's title is menu_title beside
    work_id, description, level and voice (None: numbered by the library); work() is its menu work."""

    def work(self, missions=None):
        return row_work(self.work_id, self.menu_title, self.description, self.level, self.voice, missions)
