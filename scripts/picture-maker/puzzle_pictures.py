"""The thinking puzzles' own pictures (the puzzle and group folders): the rows-of-three work's nine
doughnuts, each a doughnut with a topping of its own (the first plain), at the paths the work names."""

DONUT_NUMBERS = [1, 6, 9, 10, 11, 13, 14, 15, 16]
TOPPINGS = [None, "\U0001F353", "\u2B50", "\U0001F352", "\u2764\uFE0F", "\U0001F338", "\U0001F36B", "\U0001F34B", "\U0001F95D"]


def pictures():
    out = []
    for number, topping in zip(DONUT_NUMBERS, TOPPINGS):
        layers = [{"emoji": "\U0001F369", "at": [0.5, 0.5], "size": [1.0, 1.0]}]
        if topping:
            layers.append({"emoji": topping, "at": [0.5, 0.2], "size": [0.34, 0.34]})
        out.append({"path": f"Sprites/pattern_sprite/donuts/{number}", "layers": layers})
    return out
