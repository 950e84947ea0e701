"""The kinds of the addition layouts, declared here and written by add-works.py: the kinds of
Resources/Work/Rows/number_addition.json (ROW_KINDS, under the comment lines HEAD) and those in the shared
kinds.json because rows of the hundred works' files use them too (SHARED_KINDS)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from work_rows import header_voice, kazu_header, title  # noqa: E402,F401

HEAD = [
 "The addition works that are rows of a layout core: the kind is the layout, \"picker\" how a task's",
 "problem is drawn from \"tasks\" and \"problems\", \"speed\" how fast the count runs after the right answer.",
 "The how-many-more screens of their own (NumberAdditionMany1, 5) are kinds of their own rows.",
 "The layouts whose rows stand in the hundred works' files too (26, 27, 32, 34, 41, 42, 43, 44) are kinds of kinds.json.",
]

# The pickers every one-digit layout offers; a layout that takes more lists them after these.
PICKS = [
 "and_totals",
 "lack_totals",
 "make_total_totals",
 "draw_totals",
 "formula_totals",
 "zero_totals",
 "zero_totals_from_zero",
 "of_ten_totals",
 "of_ten_totals_ten_and",
 "pattern_total",
 "pattern_total_left_above_ten",
]

# Parameters, tables and titles that several layouts' kinds share.
PICKER_1 = {"type": "choice", "choices": PICKS}
SPEED = {"type": "choice", "choices": ["default", "fast"], "default": "default"}
CHOICES_BELOW_1 = {"type": "int", "min": 2, "max": 20, "comment": "the buttons offer the total and two more numbers up to this"}
TABLES_1 = {
 "tasks": "the task rows the picker reads (WorkNumberAddition1Master, WorkNumberLack1Master, WorkNumberAddition2Master, WorkNumberAddition3Master, WorkNumberAdditionFormula1Master, WorkNumberAdditionZero1Master, WorkNumberAdditionOfTen1Master or WorkTaskPatternMaster)",
 "problems": "WorkNumberAddition1PatternMaster",
}
TITLE_1 = {
 "values": ["picture"],
 "default": title("{picture}の  かずを  <style=em>あわせる</style>と\nいくつに  なるかな？", "{picture}", kazu_header("の  かずを  あわせると  いくつに  なるかな")),
}
TITLE_2 = {
 "values": ["picture", "total"],
 "default": title("{picture}は  <style=em>あと  いくつ</style>で  {total|em} に  なるかな？", "{picture}",
   kazu_header("{は}  あと  いくつで"),
   "{total}",
   kazu_header("に  なるかな"),),
}
CHOICES_BELOW_2 = {"type": "int", "min": 2, "max": 20, "comment": "10: within ten (a fixed pair for a total of 1), 20: up to twenty"}
CHOICES_BELOW_3 = {"type": "int", "min": 2, "max": 20, "comment": "the buttons offer the right number and two more numbers below this"}
TITLE_3 = {
 "values": ["total"],
 "default": title("{total|em} は  <style=em>いくつと  いくつ</style>に  わけられるかな？", "{total}", header_voice("{は}  いくつと  いくつに  わけられるかな", "work_header")),
}
CHOICES = {
 "type": "choice",
 "choices": ["within_ten", "up_to_twenty"],
 "comment": "the right part and numbers near it below the total: within_ten with its own sets for the smallest parts, up_to_twenty for the smallest totals",
}
TITLE_4 = {"values": [], "default": title("<style=em>たしざん</style>を  してね", header_voice("たしざんを  してね", "work_header"))}
SCREEN_SCALE = {
 "type": "float",
 "min": 0.5,
 "max": 1.0,
 "default": 1.0,
 "comment": "the whole screen drawn this much smaller, so a taller answer row stays inside the work area",
}
SCREEN_RAISE = {"type": "float", "min": 0.0, "max": 2.0, "default": 0.0, "comment": "and raised by this"}
TITLE_5 = {
 "values": ["total", "left"],
 "default": title("{total|em} は  {left|em} より  いくつ  <style=em>おおきい</style>  かな？", "{total}", "common/041_common.ogg", "{left}", kazu_header("より  いくつ  おおきい  かな？")),
}
TABLES_2 = {"tasks": "WorkTaskPatternMaster: the task rows, whose pattern ids are totals", "problems": "WorkNumberAddition1PatternMaster"}
TITLE_6 = {
 "values": ["picture", "other_picture"],
 "default": title("{picture}は  {other_picture}より\nいくつ  <style=em>おおい</style>  かな？", "{picture}", "common/041_common.ogg", "{other_picture}", kazu_header("より  いくつ  おおい  かな？")),
}
PICKER_2 = {"type": "choice", "choices": [*PICKS, "greater_than_totals", "greater_than_totals_first_fixed", "round_number", "up_to_hundred"]}
START_NUMBER = {"type": "int", "min": 0, "max": 19, "default": 0, "comment": "the line's first number; 0 starts it at the left number"}
LINE_START = {
 "type": "choice",
 "choices": ["start_number", "zero", "left_tens", "left_tens_and_one"],
 "default": "start_number",
 "comment": "where the line starts: at \"start_number\", at 0, at the left number's tens, or one above them",
}
STEP_1 = {
 "type": "int",
 "min": 1,
 "max": 10,
 "default": 1,
 "comment": "what one mark of the line and one press or hop stand for; a round-ten row counts in tens",
}
HOP_SECONDS = {"type": "float", "min": 0.1, "max": 1.0, "default": 0.25, "comment": "the time between two hops after the right answer"}
TITLE_7 = {
 "values": ["left", "right"],
 "default": title("{left|em} より  {right|em} おおきい  かずを  えらんでね", "{left}",
   kazu_header("より"),
   "{right}",
   kazu_header("おおきい  かずを  えらんでね"),),
}
PICKER_3 = {"type": "choice", "choices": [*PICKS, "round_number", "up_to_hundred"]}
STEP_2 = {
 "type": "int",
 "min": 1,
 "max": 10,
 "default": 1,
 "comment": "what one picture or one mark of the line stands for; a round-ten row (picker round_number) counts in tens and must give 10",
}
PICTURES = {
 "type": "choice",
 "choices": ["catalogue", "hundred_tens", "hundred_tens_and_ones"],
 "default": "catalogue",
 "comment": "the pictures: the catalogue's number pictures, the hundred works' bundles of ten, or their bundles of ten and single ones (on a screen with single ones)",
}

ROW_KINDS = [
 {
  "kind": "NumberAdditionCore1",
  "comment": "Two groups of one picture with their counts; the child taps the total among number buttons.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore1",
  "params": {"picker": PICKER_1, "speed": SPEED, "choices_below": CHOICES_BELOW_1},
  "tables": TABLES_1,
  "title": TITLE_1,
 },
 {
  "kind": "NumberAdditionCore2",
  "comment": "Yes or no: do the two groups make the asked number together? The groups show the total or a sum one away, on a fair coin.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore2",
  "params": {"picker": PICKER_1, "speed": SPEED},
  "tables": TABLES_1,
  "title": {
   "values": ["picture", "total"],
   "default": title("{picture}の  かずは  <style=em>あわせて</style>  {total|em} になるかな？", "{picture}",
     kazu_header("の  かずは  あわせて"),
     "{total}",
     kazu_header("に  なるかな"),),
  },
 },
 {
  "kind": "NumberAdditionCore3",
  "comment": "Which of two additions, each shown as two numbers over their groups, makes the asked total; the other is a total away.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore3",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "pair_below": {"type": "int", "min": 0, "max": 20, "default": 0, "comment": "both additions have a total below this (0: any)"},
  },
  "tables": TABLES_1,
  "title": {
   "values": ["picture", "total"],
   "default": title("{picture}の  かずが\n<style=em>あわせて</style>  {total|em} になる  ものを  えらんでね", "{picture}",
     kazu_header("の  かずが  あわせて"),
     "{total}",
     kazu_header("に  なる  ものを  えらんでね"),),
  },
 },
 {
  "kind": "NumberAdditionCore5",
  "comment": "Two groups of one picture with their counts; the child writes the total by hand.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore5",
  "params": {"picker": PICKER_1},
  "tables": TABLES_1,
  "title": {
   "values": ["picture"],
   "default": title("{picture}の  かずを  <style=em>あわせる</style>と  いくつに  なるかな？\nすうじを  <style=em>かいて</style>  こたえてね", "{picture}", kazu_header("の  かずを  あわせると  いくつに  なるかな"), kazu_header("すうじを  かいて  こたえてね")),
  },
 },
 {
  "kind": "NumberAdditionCore6",
  "comment": "How many more make the total, set with a plus and a minus button that switch slots on and off.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore6",
  "params": {"picker": PICKER_1, "speed": SPEED},
  "tables": TABLES_1,
  "title": TITLE_2,
 },
 {
  "kind": "NumberAdditionCore7",
  "comment": "How many more make the total, answered by dragging the card of that many pictures onto the target.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore7",
  "params": {"picker": PICKER_1, "speed": SPEED, "choices_below": CHOICES_BELOW_2},
  "tables": TABLES_1,
  "title": {
   "values": ["picture", "total"],
   "default": title("{picture}は  <style=em>あと  いくつ</style>で  {total|em} になるかな？\n<style=em>ゆびで  うごかして</style>  こたえてね", "{picture}",
     kazu_header("{は}  あと  いくつで"),
     "{total}",
     kazu_header("に  なるかな"),
     kazu_header("ゆびで  うごかして  こたえてね"),),
  },
 },
 {
  "kind": "NumberAdditionCore8",
  "comment": "The left number and how many more make the total, answered by buttons that show their number as pictures.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore8",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "choices_below": CHOICES_BELOW_2,
   "large_buttons_from": {
    "type": "int",
    "min": 0,
    "max": 20,
    "default": 0,
    "comment": "the buttons are drawn small for a total below this",
   },
  },
  "tables": TABLES_1,
  "title": {
   "values": ["left", "total"],
   "default": title("{left|em} は  <style=em>あと  いくつ</style>で  {total|em} に  なるかな？", "{left}",
     kazu_header("{は}  あと  いくつで"),
     "{total}",
     kazu_header("に  なるかな"),),
  },
 },
 {
  "kind": "NumberAdditionCore9",
  "comment": "One grid of the total with the missing pictures hidden; the child taps how many more make the total.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore9",
  "params": {"picker": PICKER_1, "speed": SPEED},
  "tables": TABLES_1,
  "title": TITLE_2,
 },
 {
  "kind": "NumberAdditionCore10",
  "comment": "One grid of the total with the right part hidden; the child writes how many more make the total.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore10",
  "params": {"picker": PICKER_1, "speed": SPEED},
  "tables": TABLES_1,
  "title": {
   "values": ["picture", "total"],
   "default": title("{picture}は  <style=em>あと  いくつ</style>で  {total|em} に  なるかな？\nすうじを  <style=em>かいて</style>  こたえてね", "{picture}",
     kazu_header("{は}  あと  いくつで"),
     "{total}",
     kazu_header("に  なるかな"),
     kazu_header("すうじを  かいて  こたえてね"),),
  },
 },
 {
  "kind": "NumberAdditionCore11",
  "comment": "The left number's pictures and the total: the child drags the card that completes the total onto the drop area.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore11",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "choices_below": {
    "type": "int",
    "min": 2,
    "max": 20,
    "comment": "the cards offer the right number and one more number below this",
   },
  },
  "tables": TABLES_1,
  "title": {
   "values": ["picture", "total"],
   "default": title("{picture}の  かずが  <style=em>あわせて</style>  {total|em} になるように\n<style=em>ゆびで  うごかしてね</style>", "{picture}",
     kazu_header("の  かずが  あわせて", take=2),
     "{total}",
     kazu_header("に  なるように  ゆびで  うごかしてね"),),
  },
 },
 {
  "kind": "NumberAdditionCore12",
  "comment": "Three buttons of pictures: the child taps the two that together make the total.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore12",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "choices": {
    "type": "choice",
    "choices": ["within_ten", "up_to_twenty"],
    "comment": "within_ten: the addends and a number below the total; up_to_twenty: the addends and a number near one of them, below choices_below",
   },
   "choices_below": {"type": "int", "min": 2, "max": 20, "comment": "up_to_twenty: the third number is below this", "default": 10},
  },
  "tables": TABLES_1,
  "title": {
   "values": ["total"],
   "default": title("どれと  どれを  <style=em>あわせる</style>と  {total|em} に  なるかな？", kazu_header("どれと  どれを  あわせると"), "{total}", kazu_header("に  なるかな")),
  },
 },
 {
  "kind": "NumberAdditionCore13",
  "comment": "The left number and ? make the total, the right group hidden: the child taps the missing addend.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore13",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "choices_below": CHOICES_BELOW_3,
   "asks": {
    "type": "choice",
    "choices": ["addend", "sum"],
    "default": "addend",
    "comment": "the number the child finds: the missing addend (the right group hidden until it is found) or the sum",
   },
  },
  "tables": TABLES_1,
  "title": {
   "values": ["total"],
   "default": title("<style=em>あわせて</style>  {total|em} になる  すうじを  えらんでね", kazu_header("あわせて"), "{total}", kazu_header("に  なる  すうじを  えらんでね")),
  },
 },
 {
  "kind": "NumberAdditionCore14",
  "comment": "Three number cards and two drop areas: the child drags the two addends onto the drop areas, in either order.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore14",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "choices_below": {"type": "int", "min": 2, "max": 20, "comment": "the third card is a neighbour of an addend below this"},
  },
  "tables": TABLES_1,
  "title": {
   "values": ["total"],
   "default": title("<style=em>あわせて</style>  {total|em} になるように  ゆびで  うごかしてね", kazu_header("あわせて"), "{total}", kazu_header("に  なるように  ゆびで  うごかしてね")),
  },
 },
 {
  "kind": "NumberAdditionCore15",
  "comment": "The formula \"left and ? make the total\" over the left group; the child writes the missing part.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore15",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "grid_places": {"type": "int", "min": 0, "max": 20, "default": 0, "comment": "places of the grid (0: the total's)"},
   "grid_columns": {"type": "int", "min": 1, "max": 10, "comment": "columns of the grid"},
  },
  "tables": TABLES_1,
  "title": {
   "values": ["total"],
   "default": title("<style=em>あわせて</style>  {total|em} になる  すうじを  <style=em>かいて</style>  こたえてね", kazu_header("あわせて"), "{total}", kazu_header("に  なる  すうじを  かいて  こたえてね")),
  },
 },
 {
  "kind": "NumberAdditionCore17",
  "comment": "The total's pictures and its left part: plus and minus step a counter up to the right part, and the pictures split into the two parts.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore17",
  "params": {"picker": PICKER_1, "speed": SPEED},
  "tables": TABLES_1,
  "title": TITLE_3,
 },
 {
  "kind": "NumberAdditionCore19",
  "comment": "The total's pictures in rows of ten and its left part: the child taps the right part on the layout's buttons, and the two parts move apart under the message.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore19",
  "params": {"picker": PICKER_1, "speed": SPEED, "choices": CHOICES},
  "tables": TABLES_1,
  "title": TITLE_3,
 },
 {
  "kind": "NumberAdditionCore20",
  "comment": "The total's pictures and its left part: the child taps the right part among number buttons, and the pictures split into the two parts.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore20",
  "params": {"picker": PICKER_1, "speed": SPEED, "choices": CHOICES},
  "tables": TABLES_1,
  "title": TITLE_3,
 },
 {
  "kind": "NumberAdditionCore22",
  "comment": "Build the formula of a given answer: plus and minus change the second addend, the sum follows.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore22",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "max_number": {"type": "int", "min": 1, "max": 19, "comment": "the stepper goes no higher"},
  },
  "tables": TABLES_1,
  "title": {
   "values": ["total"],
   "default": title("こたえが  {total|em} になる  <style=em>たしざんの  しき</style>を  つくってね", kazu_header("こたえが"), "{total}", kazu_header("に  なる  たしざんの  しきを  つくってね")),
  },
 },
 {
  "kind": "NumberAdditionCore24",
  "comment": "The formula with both picture groups: the child does the addition and taps the total.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore24",
  "params": {
   "picker": PICKER_1,
   "speed": SPEED,
   "choices_below": CHOICES_BELOW_1,
   "asks": {
    "type": "choice",
    "choices": ["addend", "sum"],
    "default": "sum",
    "comment": "the number the child finds: the missing addend (the right group hidden until it is found) or the sum",
   },
  },
  "tables": TABLES_1,
  "title": TITLE_4,
 },
 {
  "kind": "NumberAdditionCore33",
  "comment": "How many more is the total than the left number: the child steps the difference up and down with plus and minus over a number line.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore33",
  "params": {
   "picker": PICKER_1,
   "start_number": {"type": "int", "min": 0, "max": 19, "comment": "the number line's first number"},
   "screen_scale": SCREEN_SCALE,
   "screen_raise": SCREEN_RAISE,
  },
  "tables": TABLES_1,
  "title": TITLE_5,
 },
 {
  "kind": "NumberAdditionMany1",
  "comment": "How many more, with pictures: the total's pictures over the left number's pictures of another kind; each choice button carries the missing pictures, which slide into the second row when right.",
  "template": "Work/Common/NumberAddition/NumberAdditionMany1",
  "params": {},
  "tables": TABLES_2,
  "title": TITLE_6,
 },
 {
  "kind": "NumberAdditionMany5",
  "comment": "How many more, written by hand: the total and the left number above a number line of ten from 1; the right answer hops from the left number to the total.",
  "template": "Work/Common/NumberAddition/NumberAdditionMany5",
  "params": {},
  "tables": TABLES_2,
  "title": {
   "values": ["total", "left"],
   "default": title("{total|em} は  {left|em} より  いくつ  <style=em>おおきい</style>  かな？\nすうじを  <style=em>かいて</style>  こたえてね", "{total}",
     "common/041_common.ogg",
     "{left}",
     kazu_header("より  いくつ  おおきい  かな？"),
     kazu_header("すうじを  かいて  こたえてね"),),
  },
 },
 {
  "kind": "NumberAdditionCore40",
  "comment": "The total's grid split into the left number and the rest; the child writes the rest.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore40",
  "params": {"picker": PICKER_1},
  "tables": TABLES_1,
  "title": {
   "values": ["total", "left"],
   "default": title("{total|em} は  {left|em} と  いくつに  わけられるかな？\nすうじを  <style=em>かいて</style>  こたえてね", "{total}",
     "common/041_common.ogg",
     "{left}",
     kazu_header("と  いくつに  わけられるかな"),
     kazu_header("すうじを  かいて  こたえてね"),),
  },
 },
 {
  "kind": "NumberAddition1Digit25",
  "comment": "A screen of its own for sums up to 10: the formula over two groups in the total's two-column grid; the child writes the total.",
  "template": "Work/Common/NumberAddition/NumberAddition1Digit25",
  "params": {"picker": PICKER_1},
  "tables": TABLES_1,
  "title": TITLE_4,
 },
 {
  "kind": "NumberAddition1Digit30",
  "comment": "A screen of its own for sums up to 10: the number that is the right number more than the left number, on a number line from the start number; the child writes it.",
  "template": "Work/Common/NumberAddition/NumberAddition1Digit30",
  "params": {
   "picker": {"type": "choice", "choices": [*PICKS, "greater_than_totals"]},
   "start_number": {
    "type": "int",
    "min": 0,
    "max": 9,
    "comment": "the line's first number, at most the left number (the line has eleven labels)",
   },
  },
  "tables": {
   "tasks": "the task rows the picker reads (WorkNumberAddition1Master, WorkNumberLack1Master, WorkNumberAddition2Master, WorkNumberAddition3Master, WorkNumberAdditionFormula1Master, WorkNumberAdditionZero1Master, WorkNumberAdditionOfTen1Master, WorkTaskPatternMaster or WorkNumberGreaterThan1Master)",
   "problems": "WorkNumberAddition1PatternMaster",
  },
  "title": {
   "values": ["left", "right"],
   "default": title("{left|em} より  {right|em} おおきい  かずを  <style=em>かいて</style>  こたえてね", "{left}",
     kazu_header("より"),
     "{right}",
     kazu_header("おおきい  かずを  かいて  こたえてね"),),
  },
 },
 {
  "kind": "NumberAdditionAnd4",
  "comment": "Three picture groups over a formula of three empty slots; the child drags the number cards, top first, into the slot whose group has that many.",
  "template": "Work/Common/NumberAddition/NumberAdditionAnd4",
  "tables": {"tasks": "WorkNumberAddition1Master: the totals a task draws from", "problems": "WorkNumberAddition1PatternMaster"},
  "title": {
   "values": [],
   "default": title("かずに  あう  すうじを  <style=em>ゆびで  うごかして</style>\n<style=em>たしざんの  しき</style>を  つくってね", kazu_header("かずに  あう  すうじを  ゆびで  うごかして  たしざんの  しきを  つくってね")),
  },
 },
 {
  "kind": "NumberAdditionFormula1",
  "comment": "Formula buttons of the task's two numbers, more with each task; only the one with the plus is right.",
  "template": "Work/Common/NumberAddition/NumberAdditionFormula1",
  "tables": {
   "tasks": "WorkNumberAdditionFormula1Master: the totals a task draws from (up to 20: the buttons only write the numbers)",
   "problems": "WorkNumberAddition1PatternMaster",
  },
  "title": {
   "values": [],
   "default": title("<style=em>たしざん</style>は  どれかな？", kazu_header("たしざんは  どれかな？")),
  },
 },
 {
  "kind": "NumberAdditionFormula3",
  "comment": "A formula over three drop areas; the child drags picture cards, top first, onto the numbers, then the addends' pictures gather and are counted with the total's.",
  "template": "Work/Common/NumberAddition/NumberAdditionFormula3",
  "tables": {
   "tasks": "WorkNumberAdditionFormula1Master: the totals a task draws from (1 to 9)",
   "problems": "WorkNumberAddition1PatternMaster",
  },
  "title": {
   "values": [],
   "default": title("<style=em>たしざんの  しき</style>に  あう  かずを\nゆびで  うごかしてね", kazu_header("たしざんの  しきに  あう  かずを  ゆびで  うごかしてね")),
  },
 },
 {
  "kind": "NumberAdditionDraw4",
  "comment": "The number larger by the right number, written by hand on screen 30's number line from its start; only problems whose left number is on the line are drawn (a total of the task row not drawn yet, as the picker draw_totals). Screen 30 sets the title.",
  "template": "Work/Common/NumberAddition/NumberAdditionDraw4",
  "params": {
   "start_number": {
    "type": "int",
    "min": 0,
    "max": 9,
    "comment": "the line's first number; the problems drawn have a left number from it",
   },
  },
  "tables": {"tasks": "WorkNumberAddition3Master", "problems": "WorkNumberAddition1PatternMaster"},
 },
 {
  "kind": "NumberAddition2Digit28",
  "comment": "One problem on a number line from the left number to the total, the start marked; the child taps the total and the hops from the left number count up to it.",
  "template": "Work/Common/NumberAddition/NumberAddition2Digit28",
  "params": {
   "left_number": {"type": "int", "min": 1, "max": 19, "comment": "the line's first number"},
   "right_number": {"type": "int", "min": 1, "max": 9, "comment": "the hops; the line holds one place more"},
  },
  "title": {"values": ["left", "right"]},
 },
]

SHARED_KINDS = [
 {
  "kind": "NumberAdditionCore26",
  "comment": "Count on along a number line: plus and minus move an arrow from the left number; reaching the total answers.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore26",
  "class": "NumberAdditionCore26Controller",
  "params": {
   "picker": PICKER_2,
   "start_number": START_NUMBER,
   "line_start": LINE_START,
   "step": STEP_1,
   "hop_seconds": HOP_SECONDS,
  },
  "tables": TABLES_1,
  "title": {
   "values": ["left", "right"],
   "default": title("{left|em} より  {right|em} おおきい  かずに  してね", "{left}",
     kazu_header("より"),
     "{right}",
     kazu_header("おおきい  かずに  してね"),),
  },
 },
 {
  "kind": "NumberAdditionCore27",
  "comment": "Count on along a number line: the child taps the number that is the right number more than the left number among number buttons.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore27",
  "class": "NumberAdditionCore27Controller",
  "params": {
   "picker": PICKER_2,
   "start_number": START_NUMBER,
   "line_start": LINE_START,
   "step": STEP_1,
   "hop_seconds": HOP_SECONDS,
   "choices": {
    "type": "choice",
    "choices": ["near_total", "round_tens"],
    "default": "near_total",
    "comment": "near_total: the total and numbers next to it below \"choices_below\"; round_tens: the total and two more whole steps up to two steps from it",
   },
   "choices_below": {
    "type": "int",
    "min": 2,
    "max": 100,
    "comment": "near_total: the buttons offer the total and more numbers below this",
   },
   "choice_count": {
    "type": "int",
    "min": 3,
    "max": 5,
    "default": 3,
    "comment": "near_total: how many buttons, the total among them",
   },
  },
  "tables": TABLES_1,
  "title": TITLE_7,
 },
 {
  "kind": "NumberAdditionCore32",
  "comment": "How many more: the total's pictures and the left number's pictures of another kind face each other place by place; the child taps how many are left without a partner.",
  "template": "Work/Common/NumberAddition/{screen}",
  "params": {
   "picker": PICKER_3,
   "speed": SPEED,
   "choices_below": {
    "type": "int",
    "min": 2,
    "max": 20,
    "comment": "the buttons offer the right number and two more numbers up to this, counted in steps",
   },
   "screen_scale": SCREEN_SCALE,
   "screen_raise": SCREEN_RAISE,
   "step": STEP_2,
   "pictures": PICTURES,
   "screen": {
    "type": "choice",
    "choices": ["NumberAdditionCore32", "NumberAdditionRoundNumber32", "NumberAdditionUpToHundred32"],
    "default": "NumberAdditionCore32",
    "comment": "the template: the kind's own screen, or one the hundred works build from it (scripts/addition-works/hundred_d.py)",
   },
  },
  "tables": TABLES_1,
  "title": TITLE_6,
 },
 {
  "kind": "NumberAdditionCore34",
  "comment": "How many more is the total than the left number, over a number line: the child taps the difference among number buttons.",
  "template": "Work/Common/NumberAddition/NumberAdditionCore34",
  "class": "NumberAdditionCore34Controller",
  "params": {
   "picker": PICKER_3,
   "start_number": {"type": "int", "min": 0, "max": 19, "comment": "the number line's first number", "default": 1},
   "line_start": LINE_START,
   "choices_below": CHOICES_BELOW_3,
   "screen_scale": SCREEN_SCALE,
   "screen_raise": SCREEN_RAISE,
  },
  "tables": TABLES_1,
  "title": TITLE_5,
 },
 {
  "kind": "NumberAdditionCore44",
  "comment": "Count on along a number line: the child drags an arrow from the left number to the number that is the right number more.",
  "template": "Work/Common/NumberAddition/{screen}",
  "params": {
   "picker": {
    "type": "choice",
    "choices": [*PICKS, "pattern_total_on_line", "greater_than_totals", "round_number", "up_to_hundred", "up_to_hundred_left_ones"],
   },
   "start_number": START_NUMBER,
   "line_start": LINE_START,
   "drag_hint": {"type": "bool", "default": True, "comment": "a hand shows the drag on the first task of missions 1 to 5"},
   "totals_below": {
    "type": "int",
    "min": 0,
    "max": 20,
    "default": 0,
    "comment": "the picker pattern_total_on_line: the totals it draws are below this (0: no bound)",
   },
   "right_numbers_below": {
    "type": "int",
    "min": 0,
    "max": 20,
    "default": 0,
    "comment": "the picker pattern_total_on_line: the right numbers of its problems are below this (0: no bound)",
   },
   "step": STEP_2,
   "hop_seconds": HOP_SECONDS,
   "screen": {
    "type": "choice",
    "choices": ["NumberAdditionCore44", "NumberAdditionRoundNumber44"],
    "default": "NumberAdditionCore44",
    "comment": "the template: the kind's own screen, or one the hundred works build from it (scripts/addition-works/hundred_d.py)",
   },
  },
  "tables": TABLES_1,
  "title": {
   "values": ["left", "right"],
   "default": title("{left|em} より  {right|em} おおきい  かずは  どれかな？\n<style=em>やじるし</style>を  <style=em>ゆびで  うごかして</style>  こたえてね", "{left}",
     kazu_header("より"),
     "{right}",
     kazu_header("おおきい  かずは  どれかな？  やじるしを  ゆびで  うごかして  こたえてね"),),
  },
 },
 {
  "kind": "NumberAddition2Digit41",
  "comment": "The formula left + right = ? with the total typed on the keypad; the right total reads the formula out part by part.",
  "template": "Work/Common/NumberAddition/NumberAddition2Digit41",
  "class": "NumberAddition2Digit41Controller",
  "params": {
   "picker": PICKER_3,
   "plus_voice": {
    "type": "string",
    "default": "common/040_common.ogg",
    "comment": "read with the plus sign after the right total",
   },
   "equal_voice": {
    "type": "string",
    "default": "common/041_common.ogg",
    "comment": "read with the equals sign after the right total",
   },
  },
  "tables": TABLES_1,
  "title": TITLE_4,
 },
 {
  "kind": "NumberAddition2Digit42",
  "comment": "Two groups of one picture on one grid with the total typed on the keypad; the right total gathers and counts them.",
  "template": "Work/Common/NumberAddition/{screen}",
  "params": {
   "picker": PICKER_3,
   "step": STEP_2,
   "pictures": PICTURES,
   "screen": {
    "type": "choice",
    "choices": ["NumberAddition2Digit42", "NumberAdditionRoundNumber42", "NumberAdditionUpToHundred42"],
    "default": "NumberAddition2Digit42",
    "comment": "the template: the kind's own screen, or one the hundred works build from it (scripts/addition-works/hundred_d.py)",
   },
  },
  "tables": TABLES_1,
  "title": TITLE_1,
 },
 {
  "kind": "NumberAddition2Digit43",
  "comment": "A number line of eleven from its start with the left number marked, counting by the row's step; the child types the number the right number's hops reach.",
  "template": "Work/Common/NumberAddition/NumberAddition2Digit43",
  "class": "NumberAddition2Digit43Controller",
  "params": {"picker": PICKER_3, "start_number": START_NUMBER, "step": STEP_2, "line_start": LINE_START},
  "tables": TABLES_1,
  "title": TITLE_7,
 },
]
