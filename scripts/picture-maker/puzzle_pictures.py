"""The thinking puzzles' own pictures (the puzzle and group folders): the rows-of-three work's nine
doughnuts, each a doughnut with a topping of its own (the first plain), at the paths the work names, and
the comparison work's questions with their three pictures each (the first the answer), which
scripts/thinking-works/puzzle-works.py turns into pattern rows and voices."""

# (question, pictures): a picture is ("pencil", length), ("one", emoji, width, height[, stretch]) in
# shares of the picture, standing on its bottom, or ("many", emoji, count). Easy questions first.
COMPARISONS = [
    ("いちばん  <style=em>ながい</style>  えんぴつは  どれ？", [("pencil", 1.0), ("pencil", 0.6), ("pencil", 0.35)]),
    ("いちばん  <style=em>おおきい</style>  ボールは  どれ？", [("one", "\u26BD", 1.0, 1.0), ("one", "\u26BD", 0.62, 0.62), ("one", "\u26BD", 0.36, 0.36)]),
    ("いちばん  <style=em>ちいさい</style>  りんごは  どれ？", [("one", "\U0001F34E", 0.36, 0.36), ("one", "\U0001F34E", 0.66, 0.66), ("one", "\U0001F34E", 1.0, 1.0)]),
    ("いちばん  <style=em>たかい</style>  きは  どれ？", [("one", "\U0001F332", 0.6, 1.0, True), ("one", "\U0001F332", 0.6, 0.66, True), ("one", "\U0001F332", 0.6, 0.4, True)]),
    ("いちごが  いちばん  <style=em>おおい</style>のは  どれ？", [("many", "\U0001F353", 6), ("many", "\U0001F353", 3), ("many", "\U0001F353", 1)]),
    ("いちばん  <style=em>みじかい</style>  えんぴつは  どれ？", [("pencil", 0.3), ("pencil", 0.65), ("pencil", 1.0)]),
    ("いちばん  <style=em>ひくい</style>  ビルは  どれ？", [("one", "\U0001F3E2", 0.55, 0.38, True), ("one", "\U0001F3E2", 0.55, 0.7, True), ("one", "\U0001F3E2", 0.55, 1.0, True)]),
    ("あめが  いちばん  <style=em>すくない</style>のは  どれ？", [("many", "\U0001F36C", 1), ("many", "\U0001F36C", 4), ("many", "\U0001F36C", 6)]),
    ("いちばん  <style=em>おおきい</style>  すいかは  どれ？", [("one", "\U0001F349", 1.0, 1.0), ("one", "\U0001F349", 0.8, 0.8), ("one", "\U0001F349", 0.6, 0.6)]),
    ("いちばん  <style=em>ながい</style>  パンは  どれ？", [("one", "\U0001F956", 1.0, 0.4, True), ("one", "\U0001F956", 0.75, 0.4, True), ("one", "\U0001F956", 0.5, 0.4, True)]),
    ("いちばん  <style=em>たかい</style>  きりんは  どれ？", [("one", "\U0001F992", 0.6, 1.0, True), ("one", "\U0001F992", 0.6, 0.8, True), ("one", "\U0001F992", 0.6, 0.6, True)]),
    ("ねこが  いちばん  <style=em>おおい</style>のは  どれ？", [("many", "\U0001F431", 5), ("many", "\U0001F431", 4), ("many", "\U0001F431", 2)]),
    ("いちばん  <style=em>ちいさい</style>  さかなは  どれ？", [("one", "\U0001F41F", 0.5, 0.5), ("one", "\U0001F41F", 0.7, 0.7), ("one", "\U0001F41F", 0.9, 0.9)]),
    ("いちばん  <style=em>みじかい</style>  へびは  どれ？", [("one", "\U0001F40D", 0.55, 0.5, True), ("one", "\U0001F40D", 0.75, 0.5, True), ("one", "\U0001F40D", 1.0, 0.5, True)]),
    ("はなが  いちばん  <style=em>すくない</style>のは  どれ？", [("many", "\U0001F337", 3), ("many", "\U0001F337", 4), ("many", "\U0001F337", 5)]),
]


def comparison_slots():
    """Each question's (mission, task) of its picture names, five to a mission."""
    return [((i // 5 + 1, i % 5 + 1), q) for i, q in enumerate(COMPARISONS)]

DONUT_NUMBERS = [1, 6, 9, 10, 11, 13, 14, 15, 16]
TOPPINGS = [None, "\U0001F353", "\u2B50", "\U0001F352", "\u2764\uFE0F", "\U0001F338", "\U0001F36B", "\U0001F34B", "\U0001F95D"]


def pictures():
    out = []
    for number, topping in zip(DONUT_NUMBERS, TOPPINGS):
        layers = [{"emoji": "\U0001F369", "at": [0.5, 0.5], "size": [1.0, 1.0]}]
        if topping:
            layers.append({"emoji": topping, "at": [0.5, 0.2], "size": [0.34, 0.34]})
        out.append({"path": f"Sprites/pattern_sprite/donuts/{number}", "layers": layers})
    return out + comparison_pictures(comparison_slots())


def _one(emoji, width, height, stretch=False):
    """One thing standing on the bottom of the picture, centred across."""
    layer = {"emoji": emoji, "at": [0.5, 1.0 - height / 2], "size": [width, height]}
    if stretch:
        layer["stretch"] = True
    return {"layers": [layer]}


def _many(emoji, count):
    """count things in rows of three from the top, each a third of the picture."""
    layers = []
    for i in range(count):
        row, column = divmod(i, 3)
        in_row = min(3, count - row * 3)
        layers.append({"emoji": emoji, "at": [0.5 + (column - (in_row - 1) / 2) * 0.32, 0.2 + row * 0.32], "size": [0.3, 0.3]})
    return {"layers": layers}


def comparison_picture(kind):
    """A comparison picture from its kind in the rows script: ("pencil", length), ("one", emoji, width,
    height[, stretch]) or ("many", emoji, count)."""
    if kind[0] == "pencil":
        return {"shape": "pencil", "length": kind[1]}
    if kind[0] == "one":
        return _one(*kind[1:])
    return _many(kind[1], kind[2])


def comparison_pictures(questions):
    """The comparison work's pictures, Sprites/compare/i{mission}_{task}_{1..3}, the first the answer."""
    out = []
    for (mission, task), (_, pictures) in questions:
        for k, kind in enumerate(pictures, start=1):
            out.append({"path": f"Sprites/compare/i{mission}_{task}_{k}", **comparison_picture(kind)})
    return out
