#!/bin/bash
# Automatic plays that once failed every time, replayed: each must now play out. A play is drawn from
# the seed over the whole selection, so each replay keeps the selection it was found with, and names the
# play it stands for: when new works move the play behind its number, the replay fails and says so, and
# the find is to be drawn again (over its work alone, with --works).
program=$1
finds=(
    # the next task's balloons, made where the last task's taken balloons stood, were pushed through
    # their walls out of reach, so the task never ended
    "work number_hundred_2 mission 9|--seed 7 --works ^number_hundred_2\$ --device mouse --size 1280x720 --only 5"
    "work number_hundred_2 mission 9|--seed 2347636796 --works ^number_hundred_2\$ --device mouse --size 1280x720 --only 29"
    # a full-size kana written well was taken for the small kana of the same name (ここなっつ, ココナッツ),
    # after a miss and without one
    "work hiragana_incorrect_4 mission 10|--seed 31122026 --works ^hiragana_incorrect_4\$ --device mouse --size 1280x720 --only 8"
    "work hiragana_incorrect_4 mission 10|--seed 31122026 --works ^hiragana_incorrect_4\$ --device mouse --size 1280x720 --only 17"
    "work hiragana_incorrect_4 mission 5|--seed 31122026 --works ^hiragana_incorrect_4\$ --device mouse --size 1280x720 --only 31"
    # after a wrong drop the right answer pressed the dropped block on its glide home, where it passed
    # over another block's home, and took that block instead: the frame stayed unfilled
    "work rotate_block_puzzle_1 mission 9|--seed 1 --works ^rotate_block_puzzle_1\$ --device finger --size 1024x768 --only 51"
    "work rotate_block_puzzle_1 mission 10|--seed 1 --works ^rotate_block_puzzle_1\$ --device finger --size 1024x768 --only 8"
)
failed=0
for find in "${finds[@]}"; do
    play=${find%%|*}
    options=${find#*|}
    # shellcheck disable=SC2086
    if ! out=$("$program" $options 2>&1); then
        echo "$out" | tail -20
        echo "failed: $options"
        failed=1
    elif ! echo "$out" | grep -a -q -E "^play [0-9]+ $play misses "; then
        echo "$out" | grep -a '^play ' || echo "$out" | tail -5
        echo "the find has moved (no longer $play): draw it again; $options"
        failed=1
    fi
done
exit $failed
