#!/bin/bash
# A fault made in the third action of a work: the run must end non-zero and name the work, the seed
# and a replay of exactly three actions.
program=$1
fault=$2
out=$("$program" --seed 7 --work '^gomoku_1$' --device mouse --actions 6 --fault "$fault" 2>&1)
rc=$?
echo "$out"
[ "$rc" -ne 0 ] || { echo "exit code 0 after a $fault"; exit 1; }
echo "$out" | grep -q "gomoku_1 on mouse.*replay: myproject-monkey --seed 7 --work '^gomoku_1\$' --device mouse --actions 3\$" ||
    { echo "no line naming the work with its replay"; exit 1; }
# The run ends by naming its failures again, so the tail of a long log shows them.
echo "$out" | tail -n 2 | head -n 1 | grep -q "^myproject-monkey: 1 play(s) failed:$" &&
    echo "$out" | tail -n 1 | grep -q "gomoku_1 on mouse.*--actions 3\$" ||
    { echo "the run does not end with its failures"; exit 1; }
