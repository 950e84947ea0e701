#!/usr/bin/env python3
"""Scores a writing set (convert-strokes.py --jittered) through myproject-recognize.

  score-writings.py SET.jsonl [RECOGNIZE]

Prints, per kind of writing, the share given its meant verdict, the small kana apart, and the right
writings given ERROR_ORDER (which must be none). RECOGNIZE defaults to build/myproject-recognize.
"""

import collections
import json
import os
import subprocess
import sys

SMALL = set("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ")


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    command = argv[2] if len(argv) > 2 else os.path.join(root, "build", "myproject-recognize")
    lines = open(argv[1], encoding="utf-8").read().splitlines()
    answers = subprocess.run([command], input="\n".join(lines) + "\n", capture_output=True, text=True, encoding="utf-8").stdout.splitlines()
    if len(answers) != len(lines):
        print("%d answers for %d writings" % (len(answers), len(lines)), file=sys.stderr)
        return 1
    hits = collections.Counter()
    counts = collections.Counter()
    misses = collections.defaultdict(collections.Counter)
    right_as_order = 0
    for line, answer in zip(lines, answers):
        writing, verdict = json.loads(line), json.loads(answer)
        if "error" in verdict:
            print(verdict["error"], file=sys.stderr)
            return 1
        group = writing["kind"] + (" (small kana)" if writing["char"] in SMALL else "")
        counts[group] += 1
        if verdict["verdict"] == writing["expect"]:
            hits[group] += 1
        else:
            misses[group][writing["char"] + " " + verdict["verdict"] + " " + str(verdict["best"])] += 1
        if writing["expect"] == "SUCCESS" and verdict["verdict"] == "ERROR_ORDER":
            right_as_order += 1
    for group in sorted(counts):
        print("%-26s %5d writings  %6.2f %%" % (group, counts[group], 100.0 * hits[group] / counts[group]))
    print("right writings given ERROR_ORDER: %d" % right_as_order)
    if "-v" in argv:
        for group, counter in sorted(misses.items()):
            print(group, counter.most_common(12))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
