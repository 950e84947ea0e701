"""How the pattern pictures are named: an object in a pattern in its own colours, or in a further colour
set ("2", "3" ...). The maze's generator writes the names; the picture catalogue and the same-object test
read the colour set back from them."""


def file_name(kind, pattern, colour_set=""):
    return f"{kind}_{pattern}_{colour_set}" if colour_set else f"{kind}_{pattern}"


def colour_set(name):
    """The colour set of a picture's file name: "" for the object's own colours."""
    last = name.rsplit("_", 1)[-1]
    return last if last.isdigit() else ""
