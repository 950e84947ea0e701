"""The first share of the kanji theme works (read by theme-works.py): weather, verb, various, plant and
nature works as rows of the theme kinds (cores_theme.py), the trace-with-model kind and the base-derived
kanji cores. Their task rows go into the shared theme tables through TABLE_ROWS, ten task ids a work;
write() writes the rest: the rows file moji_kanji_theme_a.json, missions, catalogue rows, folders and
voices.

    scripts/kanji-works/theme-works.py

Every task row is checked here against the rules of the kind it is played on before anything is
written, and again by the works at load.
"""
import re
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from work_rows import MASTER, add_voices, header_voice, load, row_work, save, title, write_kind_rows, write_work_rows  # noqa: E402
from kanji_kinds import kinds_in  # noqa: E402
from kanji_missions import missions  # noqa: E402

RANGE = (1001, 1999)
ROWS_FILE = "moji_kanji_theme_a.json"
CATEGORY = "かんじ"
WORDS = {r["a"]: r for r in load(MASTER / "kanji_word.json")["m_all"]}
# Kanji without a kanji_word row of their own as a word: a row that looks a kanji up takes none of them.
NOT_WORDS = set("円王学気休見校子出女小正生夕先早大男天田入年名立")
LETTERS_OF_A_READING = 6  # what kanji core 4's layout holds

NATURE_WEATHER = "work_kanji_nature_weather_1"
COLOR_VERB = "work_kanji_color_verb_1"
VARIOUS = "work_kanji_various_1"
PLANT_ANIMAL = "work_kanji_plant_animal_1"
HUMAN_BODY = "work_kanji_human_body_1"
DRAW_SQUARE = "work_kanji_draw_square_1"
DRAW_SQUARE_PATTERN = "work_kanji_draw_square_1_pattern"
SOURCE = "written for this project by scripts/kanji-works/themes_a.py"


def task(kanjis, words=(), wrong=()):
    return (list(kanjis), list(words), list(wrong))


# --- the task rows of each work: (kanji, words, wrong kanji or wrong words) ---

# A kanji traced in a word: every word holds every kanji of its row.
WEATHER_WORDS = [task("雨", ["雨", "大雨", "雨がさ"]), task("空", ["空", "青空"]), task("天", ["天気", "天の川"]), task("気", ["天気"]),
                 task("夕", ["夕日", "夕立"]), task("日", ["日", "夕日", "日の出"]), task("月", ["月", "月見"]), task("天気", ["天気"]),
                 task("夕日", ["夕日"]), task("青空", ["青空"])]
WEATHER_KANJI = [task("雨"), task("空"), task("天"), task("気"), task("夕"), task("日"), task("月"), task("雨空"), task("天気"), task("夕日")]
# Kanji that are words themselves, no two read alike.
# Two kanji a row: a core joins two, and one of three would be drawn, so that two rows could meet in it.
WEATHER_AS_WORDS = [task(k) for k in ["雨空", "日月", "雨月", "空日", "雨日", "空月", "雨空", "日月", "雨月", "空日"]]
# The kanji written or picked for a word's circle, with wrong kanji of like shape for the samples and buttons.
WEATHER_WRITE = [task("雨", ["大雨", "雨がさ"], "百円"), task("空", ["空", "青空"], "字学"), task("天", ["天気", "天の川"], "大犬"),
                 task("気", ["天気"], "文先"), task("夕", ["夕日", "夕立"], "九名"), task("日", ["夕日", "日の出"], "目白"),
                 task("月", ["月", "月見"], "目円"), task("雨", ["雨", "雨がさ"], "円四"), task("空", ["青空"], "字文"),
                 task("日", ["日", "日の出"], "白百")]
# A word with one kanji in red and wrong readings for it (the readings of other weather kanji).
WEATHER_READ = [task("雨", ["大雨", "雨がさ"], ["そら", "ひ", "つき"]), task("空", ["青空", "空"], ["あめ", "つき", "ひ"]),
                task("天", ["天気", "天の川"], ["そら", "あめ", "ひ"]), task("気", ["天気"], ["ひ", "あめ", "そら"]),
                task("夕", ["夕日", "夕立"], ["ひ", "つき", "あさ"]), task("日", ["夕日", "日の出"], ["ゆう", "つき", "あめ"]),
                task("月", ["月", "月見"], ["ひ", "そら", "ゆう"]), task("雨", ["雨がさ"], ["あめ", "そら", "ひ"]),
                task("空", ["青空"], ["あめ", "ひ", "つき"]), task("天", ["天気"], ["あま", "そら", "き"])]
VERB_WORDS = [task("見", ["見る", "見える"]), task("休", ["休む", "休み"]), task("出", ["出る", "出す"]), task("入", ["入る", "入れる"]),
              task("立", ["立つ"]), task("生", ["生まれる", "生きる"]), task("学", ["学ぶ"]), task("上", ["上がる", "上げる"]),
              task("下", ["下がる", "下げる"]), task("足", ["足す"])]
VERB_KANJI = [task(t[0]) for t in VERB_WORDS]
VERB_WRONG = {"見": "目貝", "休": "木本", "出": "山土", "入": "人八", "立": "六文", "生": "先王", "学": "字子", "上": "土下",
              "下": "上十", "足": "口石"}
VERB_WRITE = [task(t[0], t[1], VERB_WRONG[t[0][0]]) for t in VERB_WORDS]
# A kanji's reading spelt among the letters of a wrong kanji's word; nature's rows list the kanji among
# its wrong ones at times, which that work never draws.
VARIOUS_SPELL = [task("音", wrong="貝玉"), task("貝", wrong="糸本"), task("玉", wrong="車竹"), task("糸", wrong="虫町"), task("字", wrong="村力"),
                 task("車", wrong="金音"), task("竹", wrong="文貝"), task("虫", wrong="玉字"), task("本", wrong="車糸"), task("力", wrong="石竹")]
PLANT_SPELL = [task("花", wrong="草竹"), task("草", wrong="花木"), task("竹", wrong="森花"), task("木", wrong="林草"), task("森", wrong="竹木"),
               task("林", wrong="花森"), task("花草", wrong="竹木"), task("竹木", wrong="森林"), task("森林", wrong="花草"), task("草竹", wrong="木林")]
NATURE_SPELL = [task("山", wrong="川石山"), task("川", wrong="山水"), task("石", wrong="土川"), task("土", wrong="石山"), task("水", wrong="火川水"),
                task("火", wrong="水土"), task("森", wrong="林木"), task("林", wrong="森山"), task("木", wrong="林森木"), task("山川", wrong="石土")]
# The picture of the kanji's word among the pictures of other words, none of which holds it.
VARIOUS_PICTURE = [task("車", wrong="貝玉本"), task("貝", wrong="車糸竹"), task("玉", wrong="石虫本"), task("糸", wrong="車竹金"),
                   task("石", wrong="玉虫貝"), task("竹", wrong="本糸町"), task("虫", wrong="石金車"), task("本", wrong="竹貝村"),
                   task("金", wrong="糸町虫"), task("町", wrong="石本玉")]

# The draw-square grid of each kanji: lines of 0 and 1, the 1s the squares that show it (2 to 8 rows).
GRIDS = {
    "十": ["00100", "00100", "11111", "00100", "00100"],
    "口": ["11111", "10001", "10001", "10001", "11111"],
    "日": ["11111", "10001", "11111", "10001", "11111"],
    "田": ["11111", "10101", "11111", "10101", "11111"],
    "王": ["11111", "00100", "01110", "00100", "11111"],
    "正": ["11111", "00100", "10111", "10100", "11111"],
    "上": ["00100", "00111", "00100", "00100", "11111"],
    "下": ["11111", "00100", "00110", "00101", "00100"],
    "中": ["00100", "11111", "10101", "11111", "00100"],
    "土": ["00100", "00100", "11111", "00100", "11111"],
    "二": ["01110", "00000", "00000", "11111"],
    "三": ["11111", "00000", "01110", "00000", "11111"],
    "山": ["00100", "10101", "10101", "10101", "11111"],
    "川": ["10101", "10101", "10101", "10101", "10101"],
    "木": ["00100", "11111", "01110", "10101", "00100"],
    "目": ["11111", "10001", "11111", "10001", "11111", "10001", "11111"],
    "手": ["00110", "11111", "00100", "11111", "00100", "01100"],
}
# A draw-square task: the kanji that may be asked and the characters of the other squares.
VARIOUS_SQUARES = [task("十", wrong="千土"), task("口", wrong="日目"), task("日", wrong="目白"), task("田", wrong="日男"), task("王", wrong="玉土"),
                   task("上", wrong="下土"), task("下", wrong="上十"), task("中", wrong="口虫"), task("二", wrong="三王"), task("三", wrong="二王")]
NATURE_SQUARES = [task("山", wrong="川出"), task("川", wrong="山小"), task("土", wrong="十王"), task("田", wrong="男町"), task("木", wrong="本林"),
                  task("山", wrong="火石"), task("川", wrong="水小"), task("土", wrong="上王"), task("田", wrong="町日"), task("木", wrong="本森")]
SHAPE_SQUARES = [task("十", wrong="土千"), task("口", wrong="中日"), task("日", wrong="白百"), task("田", wrong="口町"), task("王", wrong="三土"),
                 task("正", wrong="王上"), task("上", wrong="土十"), task("下", wrong="上十"), task("中", wrong="口虫"), task("土", wrong="十上")]
BODY_SQUARES = [task("口", wrong="日中"), task("目", wrong="日白"), task("手", wrong="千子"), task("口", wrong="四田"), task("目", wrong="見月"),
                task("手", wrong="子九"), task("口", wrong="四石"), task("目", wrong="見白"), task("手", wrong="千王"), task("口", wrong="右中")]


def plain(text):
    return re.sub(r"</?style[^>]*>", "", text).replace("\n", "  ")


def header_title(text, words):
    return title(text, header_voice(words))


WEATHER_TRACE_TITLE = header_title("<style=em>てんき</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "てんきに  かんけいする  かんじを  なぞってみよう")
WEATHER_SAMPLE_TITLE = header_title("みほんを  みながら\n<style=em>てんき</style>に  かんけいする  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  てんきに  かんけいする  かんじを  なぞってみよう")
VERB_TRACE_TITLE = header_title("<style=em>うごき</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", "うごきを  あらわす  かんじを  なぞってみよう")
DRAW_SQUARE_TITLE = title("「{kanji|em}」の  マスだけを  <style=em>なぞって</style>  いろを  ぬってね", "{kanji}", header_voice("マスだけを  なぞって  いろを  ぬってね"))
VERB_SAMPLE_TITLE = header_title("みほんを  みながら\n<style=em>うごき</style>を  あらわす  <style=em>かんじ</style>を  なぞってみよう", "みほんを  みながら  うごきを  あらわす  かんじを  なぞってみよう")

@dataclass(frozen=True)
class ThemeWork:
    """A theme work, a row of a theme kind, the trace-with-model kind or a kanji core: the class the row is known by,
    the kind and its parameters (None: none), the row's own title (None: the kind's), the shared task table its rows
    go to, those rows (kanji, words, wrong ones) a task, the menu's title and description and its level."""
    work_id: str
    name: str
    kind: str
    params: dict | None
    row_title: dict | None
    table: str
    rows: list
    menu_title: str
    description: str
    level: int


WORKS = [
    ThemeWork("kanji_weather_1", "KanjiWeather1Controller", "KanjiTraceInWord", None, WEATHER_TRACE_TITLE, NATURE_WEATHER, WEATHER_WORDS,
     "てんきの  かんじを\nことばで  なぞろう", "てんきに  かんけいする  かんじを  ことばの  なかで  なぞって  かこう", 1),
    ThemeWork("kanji_weather_3", "KanjiWeather3Controller", "KanjiTraceSample", None, WEATHER_SAMPLE_TITLE, NATURE_WEATHER, WEATHER_KANJI,
     "てんきの  かんじを\nみほんを  みて  なぞろう", "みほんを  みながら  てんきに  かんけいする  かんじを  なぞって  かこう", 1),
    ThemeWork("kanji_weather_4", "KanjiWeather4Controller", "KanjiThemeWords", {"partner": "Picture", "from": "all_kanjis"}, None, NATURE_WEATHER,
     WEATHER_AS_WORDS, "てんきの  かんじと\nえを  つなごう", "てんきに  かんけいする  かんじと  えを  せんで  つなごう", 1),
    ThemeWork("kanji_weather_5", "KanjiWeather5Controller", "KanjiThemeWords", {"partner": "Reading", "from": "two_kanjis"}, None, NATURE_WEATHER,
     WEATHER_AS_WORDS, "てんきの  かんじと\nよみかたを  つなごう", "てんきに  かんけいする  かんじと  よみかたを  せんで  つなごう", 2),
    ThemeWork("kanji_weather_11", "KanjiWeather11Controller", "KanjiCore21", None, None, NATURE_WEATHER, WEATHER_KANJI,
     "てんきの  かんじを\nみほんを  みて  かこう", "みほんを  みながら  てんきに  かんけいする  かんじを  かこう", 2),
    ThemeWork("kanji_weather_12", "KanjiWeather12Controller", "KanjiCore22", None, None, NATURE_WEATHER, WEATHER_WRITE,
     "ことばに  はいる\nてんきの  かんじを  かこう", "ことばの  ○に  はいる  てんきの  かんじを  かこう", 3),
    ThemeWork("kanji_weather_13", "KanjiWeather13Controller", "KanjiCore30", None, None, NATURE_WEATHER, WEATHER_WRITE,
     "ことばに  はいる\nてんきの  かんじを  えらぼう", "ことばの  ○に  はいる  てんきの  かんじを  えらぼう", 2),
    ThemeWork("kanji_nature_4", "KanjiNature4Controller", "KanjiThemeSpell", {"wrong": "other_than_kanji"}, None, NATURE_WEATHER, NATURE_SPELL,
     "しぜんの  かんじの\nよみかたを  ならべよう", "しぜんの  かんじの  よみかたを  ひらがなで  じゅんばんに  えらぼう", 2),
    ThemeWork("kanji_verb_1", "KanjiVerb1Controller", "KanjiTraceInWord", None, VERB_TRACE_TITLE, COLOR_VERB, VERB_WORDS,
     "うごきの  かんじを\nことばで  なぞろう", "うごきを  あらわす  かんじを  ことばの  なかで  なぞって  かこう", 1),
    ThemeWork("kanji_verb_3", "KanjiVerb3Controller", "KanjiTraceSample", None, VERB_SAMPLE_TITLE, COLOR_VERB, VERB_KANJI,
     "うごきの  かんじを\nみほんを  みて  なぞろう", "みほんを  みながら  うごきを  あらわす  かんじを  なぞって  かこう", 1),
    ThemeWork("kanji_verb_11", "KanjiVerb11Controller", "KanjiCore21", None, None, COLOR_VERB, VERB_KANJI,
     "うごきの  かんじを\nみほんを  みて  かこう", "みほんを  みながら  うごきを  あらわす  かんじを  かこう", 2),
    ThemeWork("kanji_verb_12", "KanjiVerb12Controller", "KanjiCore22", None, None, COLOR_VERB, VERB_WRITE,
     "ことばに  はいる\nうごきの  かんじを  かこう", "ことばの  ○に  はいる  うごきを  あらわす  かんじを  かこう", 3),
    ThemeWork("kanji_verb_13", "KanjiVerb13Controller", "KanjiCore30", None, None, COLOR_VERB, VERB_WRITE,
     "ことばに  はいる\nうごきの  かんじを  えらぼう", "ことばの  ○に  はいる  うごきを  あらわす  かんじを  えらぼう", 2),
    ThemeWork("kanji_various_5", "KanjiVarious5Controller", "KanjiThemeSpell", {"wrong": "any"}, None, VARIOUS, VARIOUS_SPELL,
     "いろいろな  かんじの\nよみかたを  ならべよう", "いろいろな  かんじの  よみかたを  ひらがなで  じゅんばんに  えらぼう", 2),
    ThemeWork("kanji_various_9", "KanjiVarious9Controller", "KanjiThemePicture", None, None, VARIOUS, VARIOUS_PICTURE,
     "かんじに  あう\nえを  えらぼう", "かんじで  かく  ことばの  えを  えらぼう", 1),
    ThemeWork("kanji_plant_4", "KanjiPlant4Controller", "KanjiThemeSpell", {"wrong": "any"}, None, PLANT_ANIMAL, PLANT_SPELL,
     "しょくぶつの  かんじの\nよみかたを  ならべよう", "しょくぶつの  かんじの  よみかたを  ひらがなで  じゅんばんに  えらぼう", 2),
    ThemeWork("kanji_various_2", "KanjiVarious2Controller", "KanjiDrawSquare", None, DRAW_SQUARE_TITLE, VARIOUS, VARIOUS_SQUARES,
     "かんじの  マスを\nぬって  みよう", "おなじ  かんじの  マスを  なぞって  いろを  ぬろう", 1),
    ThemeWork("kanji_nature_2", "KanjiNature2Controller", "KanjiDrawSquare", None, DRAW_SQUARE_TITLE, NATURE_WEATHER, NATURE_SQUARES,
     "しぜんの  かんじの\nマスを  ぬろう", "しぜんの  かんじの  マスを  なぞって  いろを  ぬろう", 1),
    ThemeWork("kanji_draw_square_1", "KanjiDrawSquare1Controller", "KanjiDrawSquare", None, DRAW_SQUARE_TITLE, DRAW_SQUARE, SHAPE_SQUARES,
     "かんじの  かたちの\nマスを  ぬろう", "かんじの  かたちに  なる  マスを  なぞって  いろを  ぬろう", 1),
    ThemeWork("kanji_body_6", "KanjiBody6Controller", "KanjiDrawSquare", None, DRAW_SQUARE_TITLE, HUMAN_BODY, BODY_SQUARES,
     "からだの  かんじの\nマスを  ぬろう", "からだの  かんじの  マスを  なぞって  いろを  ぬろう", 1),
    ThemeWork("kanji_weather_2", "KanjiWeather2Controller", "KanjiCore13", None, None, NATURE_WEATHER, WEATHER_READ,
     "てんきの  かんじの\nよみかたを  えらぼう", "ことばの  なかの  あかい  てんきの  かんじの  よみかたを  えらぼう", 2),
]
TITLE_NUMBERS = range(1600, 1650)
FOLDERS = {
    "kanji_weather_nature": ("しぜんと\nてんきの  かんじ", ("weather", "nature")),
    "kanji_color_verb": ("いろと\nうごきの  かんじ", ("color", "verb")),
    "kanji_various": ("いろいろな\nかんじ", ("various",)),
    "kanji_plant_animal": ("しょくぶつと\nどうぶつの  かんじ", ("plant", "animal")),
    "kanji_human_body": ("ひとと\nからだの  かんじ", ("human", "body")),
    "kanji_shape": ("かんじの\nかたち", ("similar", "differ", "draw")),
}


def family_of(work_id):
    return work_id.split("_")[1]


def fail(where, fault):
    raise SystemExit(f"themes_a: {where}: {fault}")


def check(work, rows):
    """The rules of the kind each work's rows are played on."""
    work_id, kind, params = work.work_id, work.kind, work.params
    for n, (kanjis, words, wrong) in enumerate(rows, 1):
        where = f"{work_id} task {n}"
        if not kanjis:
            fail(where, "no kanji")
        for word in words:
            if word not in WORDS:
                fail(where, f"{word} has no kanji_word row")
        if kind == "KanjiCore13":
            right = {p["b1"] for w in words for p in WORDS[w]["c1"] if p["a1"] in kanjis}
            if not [r for r in wrong if r not in right]:
                fail(where, "a wrong reading other than the red kanji's")
        if kind in ("KanjiTraceInWord", "KanjiCore13", "KanjiCore22", "KanjiCore30"):
            if not words or any(k not in w for k in kanjis for w in words):
                fail(where, "every word holds every kanji of its row")
        if kind in ("KanjiCore22", "KanjiCore30") and (len(wrong) < 2 or set(wrong) & set(kanjis)):
            fail(where, "two wrong kanji other than the row's")
        looked_up = {"KanjiThemeWords": kanjis, "KanjiThemeSpell": kanjis + wrong, "KanjiThemePicture": kanjis + wrong}.get(kind, [])
        for kanji in looked_up:
            if kanji in NOT_WORDS or kanji not in WORDS:
                fail(where, f"{kanji} is no word")
        if kind == "KanjiThemeWords":
            readings = [WORDS[k]["f1"] for k in kanjis]
            if len(kanjis) < 2 or len(set(readings)) < len(readings):
                fail(where, "two kanji or more, no two read alike")
        if kind == "KanjiThemeSpell":
            if any(len(WORDS[k]["f1"]) > LETTERS_OF_A_READING for k in kanjis):
                fail(where, "a reading longer than the letters the screen holds")
            if any(not [w for w in wrong if w != k or params["wrong"] == "any"] for k in kanjis):
                fail(where, "no wrong kanji to draw")
        if kind == "KanjiDrawSquare" and any(k not in GRIDS for k in kanjis):
            fail(where, "a kanji without a draw-square grid")
        if kind == "KanjiThemePicture" and (not wrong or any(k in WORDS[w]["a"] for k in kanjis for w in wrong)):
            fail(where, "wrong words that do not hold the kanji")
    if len(rows) != 10:
        fail(work_id, f"{len(rows)} tasks, ten a work")


def task_ids():
    """Ten task ids a work, in the order of WORKS."""
    return {work.work_id: list(range(RANGE[0] + 10 * i, RANGE[0] + 10 * i + 10)) for i, work in enumerate(WORKS)}


def check_grids():
    for kanji, lines in GRIDS.items():
        if not 2 <= len(lines) <= 8 or len({len(line) for line in lines}) != 1 or set("".join(lines)) - set("01") or "1" not in "".join(lines):
            fail(f"{DRAW_SQUARE_PATTERN} {kanji}", "2 to 8 lines of one length, of 0 and 1")


def all_rows():
    """Every work's task rows by table; the draw-square table is this module's alone."""
    tables = {}
    ids = task_ids()
    for work in WORKS:
        check(work, work.rows)
        for task_id, (kanjis, words, wrong) in zip(ids[work.work_id], work.rows):
            tables.setdefault(f"Master/{work.table}", []).append({"a": task_id, "b": kanjis, "c": words, "d": wrong, "e": []})
    return tables


check_grids()
TABLE_ROWS = {path: rows for path, rows in all_rows().items() if path != f"Master/{DRAW_SQUARE}"}


def write():
    save(MASTER / f"{DRAW_SQUARE}.json", {"source": SOURCE + ": the kanji draw-square tasks", "m_all": all_rows()[f"Master/{DRAW_SQUARE}"]})
    save(MASTER / f"{DRAW_SQUARE_PATTERN}.json", {"source": SOURCE + ": the draw-square grid of each kanji",
                                                  "m_all": [{"a": kanji, "b": "\n".join(lines)} for kanji, lines in GRIDS.items()]})
    rows = []
    for w in WORKS:
        row = {"id": f"{w.work_id}_1", "name": w.name, "kind": w.kind, "tables": {"tasks": f"Master/{w.table}"}}
        if w.params:
            row["params"] = w.params
        if w.row_title:
            row["title"] = w.row_title
        rows.append(row)
    write_kind_rows(ROWS_FILE, "The first share of the kanji theme works: rows of the theme kinds, the trace-with-model kind and the kanji cores,\n"
                    "and the kinds only they use (scripts/kanji-works/kanji_kinds.py).\n"
                    "Written by scripts/kanji-works/themes_a.py (through scripts/kanji-works/theme-works.py).", kinds_in(ROWS_FILE), rows)
    ids = task_ids()
    numbers = dict(zip((w.work_id for w in WORKS), TITLE_NUMBERS))
    voices = {}
    for work in WORKS:
        if work.row_title:
            for voice in work.row_title["voices"]:
                if not voice.startswith("{"):
                    voices[voice.removesuffix(".ogg")] = plain(work.row_title["text"]).removeprefix("「{kanji|em}」の  ")
    for folder, (folder_title, families) in FOLDERS.items():
        members = [w for w in WORKS if family_of(w.work_id) in families]
        write_work_rows([row_work(w.work_id, w.menu_title, w.description, w.level, numbers[w.work_id], missions(ids[w.work_id], w.rows))
                         for w in members],
                        CATEGORY, folder, folder_title, shared_folder=True)
    add_voices(voices, replace=False)
