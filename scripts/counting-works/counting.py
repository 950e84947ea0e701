"""What the counting, area, order, place-value and number selection works share: the category かず, the menu folders in
menu order, the records of the works that are rows (RowWork, ScreenWork, KindWork), and the marks on the works' and
folders' cards. The family scripts of this folder import it:

    import counting  # the script's own folder is on the path when it runs
    counting.ensure_category()
    write_work_rows([counting.work("number_area_1", template, title, description, level), ...],
                    counting.CATEGORY, "number_area", counting.FOLDER_TITLES["number_area"])
"""
import json
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import MASTER, Work, add_voices, header_voice, load, save, title, write_template  # noqa: E402
from work_rows import ref  # noqa: E402

CATEGORY = "かず"
CATEGORY_ID = "number"
CATEGORY_VOICE = "work_category/009_work_category"

# Menu folders in menu order. A folder lists its works in the order its script writes them; a folder two scripts fill
# (shared_folder) in the order of the works' numbers (work_rows.by_number).
FOLDERS = [
    ("number_area", "ひろさを\nくらべよう"),
    ("number_coordinate", "たからの\nばしょ"),
    ("number_half", "はんぶんこ"),
    ("number_block", "ブロックの\nかず"),
    ("number_count_group", "まとめて\nかぞえよう"),
    ("number_draw_square", "マスを\nぬろう"),
    ("number_order", "すうじの\nじゅんばん"),
    ("number_hundred", "100までの\nかず"),
    ("number_skip", "とびとびに\nかぞえよう"),
    ("number_how_to_count", "かぞえかた"),
    ("number_organize", "おなじ\nかずに  ぬろう"),
    ("number_line", "かずの\nせん"),
    ("number_pair", "くみあわせて\nつくろう"),
    ("number_memory", "すうじを\nおぼえよう"),
    ("number_trump", "トランプの\nかず"),
    ("number_trump_order", "トランプを\nならべよう"),
    ("number_two_digit", "2けたの\nかず"),
    ("number_select_number", "すうじを\nえらぼう"),
    ("number_same_count", "おなじ\nかずかな"),
    ("number_select_count", "かずで\nえらぼう"),
    ("number_select_large", "おおきい\nちいさい"),
    ("number_select_many", "おおい\nすくない"),
    ("number_select_order_few", "かずの\nじゅんに  ならべよう"),
    ("number_select_order", "なんばんめ"),
    ("number_position", "まえと\nうしろ"),
    ("number_select_total", "あわせて\nいくつ"),
    ("number_select_order_small", "じゅんばんに\nならんでいるかな"),
    ("number_review", "かずの\nおさらい"),
    ("number_block_count", "ブロックを\nかぞえよう"),
    ("number_basic", "さわって\nかぞえよう"),
    ("number_create_length", "おなじ\nながさに  しよう"),
    ("number_erase_color", "いろを\nけそう"),
    ("number_draw", "すうじを\nかこう"),
    ("number_table", "かたちの\nひょう"),
    ("number_fruit_table", "くだものの\nひょう"),
    ("number_water_volume", "みずの\nかさ"),
    ("number_triangle", "さんかくの\nかたち"),
]
FOLDER_TITLES = dict(FOLDERS)

THUMBNAIL_MARKS = {
    "number_area": "□□", "number_coordinate": "あ-1", "number_half": "½", "number_block": "■■", "number_count_group": "2,4,6",
    "number_draw_square": "1→2",
    "number_area_1": "□□□", "number_area_2": "□>□", "number_area_3": "□=□", "number_area_5": "□−□", "number_area_11": "■□",
    "number_area_12": "■>□", "number_area_15": "■−□",
    "number_coordinate_1": "あ-1", "number_coordinate_2": "い-2", "number_coordinate_3": "う-3", "number_coordinate_4": "え-4",
    "number_coordinate_5": "お-5",
    "number_half_1": "4→2", "number_half_3": "6→3", "number_half_4": "8→4", "number_half_5": "10→5", "number_half_6": "2→1",
    "number_box_count_1": "■=■", "number_block_select_many_1": "■■■", "number_block_select_many_2": "■ ■■", "number_block_select_count_2": "■≠■",
    "number_block_count_maze_1": "■→■",
    "number_box_additional_1": "□+□", "number_connect_count_1": "3―3", "number_connect_count_2": "5―5",
    "number_count_by_two_1": "2,4,6", "number_count_by_two_2": "5,10",
    "number_draw_square_1": "1→2", "number_large_draw_square_1": "<5", "katakana_draw_square_1": "カ",
    "number_order": "1 2 3", "number_hundred": "100", "number_skip": "2 4 6", "number_how_to_count": "ほん",
    "number_organize": "■=■", "number_line": "0―10", "number_pair": "1+2", "number_memory": "?", "number_trump": "♠3",
    "number_trump_order": "♠♠", "number_two_digit": "10+3",
    "number_order_1": "1 ? 3", "number_order_2": "3 1 2",
    "number_hundred_1": "?0", "number_hundred_2": "50", "number_hundred_3": "21→25", "number_hundred_4": "100",
    "number_skip_1": "2 4 ?", "number_skip_2": "5 10 ?", "number_skip_3": "10 20",
    "number_how_to_count_1": "ほん", "number_how_to_count_2": "ひき", "number_how_to_count_3": "×まい", "number_how_to_count_4": "1 2 3",
    "number_how_to_count_5": "にん",
    "number_organize_1": "■=■",
    "number_line_1": "0 ? 2", "number_line_2": "↑5", "number_line_3": "1 2 3", "number_line_4": "1 3 2",
    "number_pair_1": "1 2", "number_pair_2": "+", "number_pair_3": "■■",
    "number_memory_1": "? ?",
    "number_trump_1": "♠1", "number_trump_2": "♠2", "number_trump_3": "♠3", "number_trump_4": "♠4", "number_trump_5": "♠5",
    "number_trump_order_1": "♠?♠", "number_trump_order_2": "♠→♠", "number_trump_order_3": "♠⇄♠",
    "number_two_digit_1": "10+3", "number_two_digit_2": "13", "number_two_digit_3": "1と3",
    "number_select_number": "●●→2", "number_same_count": "3=3", "number_select_count": "3?", "number_select_large": "5>2",
    "number_select_many": "●●●>●", "number_select_order_few": "3 2 1", "number_select_order": "3ばん", "number_position": "まえ",
    "number_select_total": "2+1", "number_select_order_small": "1 2 3", "number_review": "1 2 3 ★",
    "number_select_number_1": "●●→2", "number_select_number_2": "●●●→3", "number_select_number_object_1": "●▲→2",
    "number_select_number_object_2": "●▲→3",
    "number_same_count_1": "2=2", "number_same_count_2": "3=3",
    "number_select_count_1": "●●=2?", "number_select_count_2": "■■=2", "number_select_count_3": "●▲=2",
    "number_select_large_number_1": "5>2", "number_select_large_number_2": "2<5",
    "number_select_many_count_1": "●●>●", "number_select_many_count_2": "●<●●", "number_select_many_count_3": "●▲",
    "number_select_many_count_4": "■>■",
    "number_select_order_few_1": "3 2 1", "number_select_order_few_2": "1 2 3",
    "number_select_order_1": "3ばん", "number_select_order_7": "→2", "number_select_order_8": "2-3",
    "number_select_order_3": "まえ", "number_select_order_4": "まんなか", "number_select_order_5": "うしろ",
    "number_select_total_count_1": "2+1", "number_select_total_count_2": "2―1", "number_select_total_count_3": "2+?",
    "number_select_total_count_4": "2+3=",
    "number_select_order_small_1": "1 2 3", "number_select_order_small_2": "3 1 2",
    "number_1": "1 ★", "number_2": "2 ★", "number_3": "3 ★", "number_4": "4 ★",
    "number_block_count": "■■■", "number_basic": "1 2 3", "number_create_length": "ながさ", "number_erase_color": "■×",
    "number_draw": "かく1", "number_table": "●▲", "number_fruit_table": "りんご",
    "block_count_1": "■■■", "basic_number_1": "1 2", "basic_number_2": "1 2 3", "basic_number_3": "●●●",
    "create_length_1": "ながさ", "erase_color_1": "■×",
    "number_solid": "▲●■", "number_solid_1": "■=■", "number_solid_shadow_1": "●→■", "number_solid_2": "■■▲", "number_solid_3": "■?▲",
    "draw_number_sample": "かく1", "draw_number_subtraction_1": "3−1", "draw_number_subtraction_2": "5−2",
    "draw_number_select_count_1": "●●かく", "draw_number_select_count_3": "●▲かく", "draw_number_select_large_number_1": "かく>",
    "number_table_1": "●▲?", "number_table_2": "●▲×", "number_table_3": "●▲2", "number_table_4": "●▲=", "number_table_5": "●▲あか",
    "number_water_volume": "みず", "number_water_volume_1": "たかさ", "number_water_volume_2": "ひろさ", "number_water_volume_3": "1 2 3", "number_water_volume_4": "ひろ 1 2", "number_water_volume_5": "+みず",
    "number_triangle": "◣◥", "number_triangle_count_1": "◣◥=?",
    "number_triangle_compare_1": "◣◥>◣", "number_triangle_compare_2": "◣◥=◣◥", "number_triangle_puzzle_1": "◣◥→■",
    "number_table_11": "りんご+", "number_table_12": "りんご?", "number_table_13": "りんご>", "number_table_14": "りんご<", "number_table_15": "りんご2",
}


# Template pieces the family scripts share: the ink of texts, a reference to a node (or one of its
# components), and a title case (text and voices) of a work row.
INK = [0.23, 0.25, 0.29, 1]


def work(work_id, template, title, description, level=2, missions=None):
    """A work whose pattern id is its work id, its title voice numbered by the library (template None: a work row)."""
    return Work(work_id, work_id, template, title, description, None, level, missions)


@dataclass(frozen=True)
class RowWork:
    """A work of the family that is a row: its id (the pattern id its missions name), its kind, its menu title, description
    and level. name: the class it is known by, given only where one is fixed (a row of a kind that another work's class
    plays names none). A script adds the fields of its own works as keywords (kw_only subclasses)."""
    work_id: str
    kind: str
    title: str
    description: str
    level: int = 2
    name: str | None = None

    def menu(self, missions=None):
        """Its catalogue record (Work)."""
        return work(self.work_id, None, self.title, self.description, self.level, missions)

    def row(self, **fields):
        """Its work row: id, name where it has one, kind, then fields."""
        return {"id": self.work_id, **({"name": self.name} if self.name else {}), "kind": self.kind, **fields}


@dataclass(frozen=True, kw_only=True)
class ScreenWork(RowWork):
    """A row of a kind of its own on its own screen: the key of its task table in the script's tables (None: one table),
    its kind's template body, what the kind is and the row's title."""
    table: str | None
    template: dict
    comment: str
    row_title: dict | None


@dataclass(frozen=True, kw_only=True)
class KindWork(RowWork):
    """A row of a kind of its own, declared with it: what the kind is, its title values and cases, the row's title, and
    its tables ({name: (what the kind's table holds, the row's table)})."""
    comment: str
    values: list
    cases: list | None = None
    row_title: dict
    tables: dict

    def kind_entry(self, template):
        title = {"values": self.values, **({"cases": self.cases} if self.cases else {})}
        return {"kind": self.kind, "comment": self.comment, "template": template, "title": title,
                "tables": {name: about for name, (about, _) in self.tables.items()}}

    def kind_row(self):
        return self.row(tables={name: path for name, (_, path) in self.tables.items()}, title=self.row_title)


def ensure_category():
    """The category かず of the counting works, first of the number categories (shaped like them), with its voice."""
    categories = load(MASTER / "work_category.json")
    rows = categories["m_all"]
    if sum(r["a"] == CATEGORY_ID for r in rows) == 1 and next(r for r in rows if r["e"] == "kazu")["a"] == CATEGORY_ID:
        return
    row = dict(next(r for r in rows if r["a"] == "addition"))
    row.update({"a": CATEGORY_ID, "b": CATEGORY, "c": f"{CATEGORY_ID}.png", "m": f"{CATEGORY_VOICE}.ogg",
                "a1": CATEGORY, "a2": f"work_search_icon/{CATEGORY_ID}.png"})
    rows[:] = [r for r in rows if r["a"] != CATEGORY_ID]
    first_number = next(i for i, r in enumerate(rows) if r["e"] == "kazu")
    rows.insert(first_number, row)
    save(MASTER / "work_category.json", categories)
    add_voices({CATEGORY_VOICE: CATEGORY})


def order_folders():
    """The folders on the work order in the order above, wherever the family scripts appended them."""
    order = load(MASTER / "work_order.json")
    rows = order["m_all"]
    ranks = {folder: k for k, (folder, _) in enumerate(FOLDERS)}
    places = [i for i, r in enumerate(rows) if r.get("b") in ranks]
    ours = sorted((rows[i] for i in places), key=lambda r: ranks[r["b"]])
    for i, row in zip(places, ours):
        rows[i] = row
    save(MASTER / "work_order.json", order)


def thumbnail_labels():
    return dict(THUMBNAIL_MARKS)


if __name__ == "__main__":
    # Run after the family scripts, review-works.py among them.
    ensure_category()
    order_folders()
