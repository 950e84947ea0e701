#!/bin/bash
# Random input that once broke a work, replayed: each must now play out, every time. The faults were
# races with loading, so each replay runs several times; before its mend each failed about one run
# in two.
program=$1
runs=${2:-6}
finds=(
    # a yes or no answered while the child leaves the work: the buttons were used after they had gone
    "--seed 3 --work ^number_addition_and_2\$ --device touch --actions 19"
    # a date answered while the child leaves the work: the host was called after it had gone
    "--seed 2 --work ^calendar_2\$ --device mouse --actions 378"
    # a word cell of the kanji mazes hopped to its voice with texts gone after the child left
    "--seed 2 --work ^kanji_mistake_maze_1\$ --device mouse --actions 89"
    # a hand answered while the child leaves the work: its checkmark was looked for on a gone button
    "--seed 1 --work ^janken_3\$ --device touch --actions 198"
    # the next task's clock faces decoding on a worker while frames raced by: once taken for a frozen screen
    "--seed 5 --work ^clock_sentence_1\$ --device mouse --actions 499"
)
failed=0
for find in "${finds[@]}"; do
    for ((run = 1; run <= runs; ++run)); do
        # shellcheck disable=SC2086
        out=$("$program" $find 2>&1) || { echo "$out" | tail -20; echo "failed on run $run: $find"; failed=1; break; }
    done
done
exit $failed
